// The shared test tools themselves: the round-trip check catches an operation
// that sends a statement per item, test users share one hash per password,
// every test starts from the prepared tables of the run, the builders write
// what they promise by column name, and a printed text differing from its
// reference fails and leaves the new text for review.

#include "core/businessdate.h"
#include "core/db.h"
#include "core/password.h"
#include "core/rows.h"
#include "core/schema.h"
#include "support/builders.h"
#include "support/reference.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::expectSameStatementCount;

class TestTools : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        Database& d = database();
        d.exec(schema::createSql(schema::workTable("tblWorkLines", {schema::integer("fldNo"), schema::text("fldText")}),
                                 d.dialect()));
    }
    // The work table holds n lines of this workstation.
    void lines(int n)
    {
        WorkTable w(database(), "tblWorkLines");
        w.clear();
        database().exec("INSERT INTO tblWorkLines(fldNo, fldText, fldWorkstation) "
                        "SELECT k, 'line', ? FROM (" + numbers(n) + ") AS n",
                        {database().workstation()});
    }
    static QString numbers(int n)
    {
        QStringList rows;
        for (int i = 1; i <= n; ++i)
            rows << QStringLiteral("SELECT %1 AS k").arg(i);
        return rows.join(" UNION ALL ");
    }
};

TEST_F(TestTools, ASetBasedReadSendsAsManyStatementsForFewLinesAsForMany)
{
    WorkTable w(database(), "tblWorkLines");
    qint64 total = 0;
    const qint64 sent = expectSameStatementCount(
        database(), [&](int n) { lines(n); },
        [&] {
            total = 0;
            RecordSet rs = w.select("fldNo", "fldNo");
            total += rs.rowCount();
            total += w.count();
        },
        3, 40);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(total, 80);  // the second run saw the large data
}

TEST_F(TestTools, AStatementPerLineIsCaught)
{
    WorkTable w(database(), "tblWorkLines");
    auto perLine = [&] {
        RecordSet rs = w.select("fldNo");
        for (const QVariantList& row : rs.rows())
            database().exec("UPDATE tblWorkLines SET fldText = ? WHERE fldNo = ?", {"seen", row.value(0)});
    };
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        expectSameStatementCount(database(), [&](int n) { lines(n); }, perLine, 2, 5);
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("3 statements for 2 items and 6 for 5"), std::string::npos) << message;
}

TEST_F(TestTools, TestUsersWithOnePasswordShareOneHash)
{
    addUser("ann", "secret", "User");
    addUser("ben", "secret", "User");
    addUser("cid", "other", "User");
    RecordSet rs = database().query("SELECT password FROM tblUser ORDER BY user_id");
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.at(0, 0), rs.at(1, 0));
    EXPECT_NE(rs.at(0, 0), rs.at(2, 0));
    EXPECT_TRUE(verifyPassword("secret", rs.at(1, 0).toString()));
    EXPECT_TRUE(verifyPassword("other", rs.at(2, 0).toString()));
}

TEST_F(TestTools, EachTestStartsFromThePreparedTablesAndNothingOfTheTestBefore)
{
    // Two tests in a row write here; each finds the table as the upgrade left it.
    for (const schema::Module& mod : schema::modules())
        if (!mod.versions.empty()) {
            EXPECT_EQ(schema::installedVersion(database(), mod.name), mod.versions.back().number) << qPrintable(mod.name);
        }
    EXPECT_EQ(test::rowCount(database(), "rlist"), 0);
    EXPECT_EQ(test::rowCount(database(), "tblDepartment"), 3);  // seed rows come with the tables
    test::addRoom(database(), {});
}

TEST_F(TestTools, TheTestAfterFindsTheRoomsOfTheOneBeforeGone)
{
    EXPECT_EQ(test::rowCount(database(), "rlist"), 0);
    test::addRoom(database(), {});
}

namespace {
// A fixture that writes a row of a closed day as it stood, in its set-up.
class SeedingEnds : public TestTools {
protected:
    const QDate today{2026, 12, 17};
    void prepare() override
    {
        TestTools::prepare();
        setBusinessDate(today);
        audit(1);
    }
    void audit(qint64 id)
    {
        database().exec("INSERT INTO tblAudit(fldId, fldDetails, fldDate) VALUES(?, 'as it stood', ?)",
                        {id, today.addDays(-1)});
    }
};
}  // namespace

// The fixture's rows of earlier days are written as they stood; from the
// body on, a statement meets the database's refusals as at a workstation,
// unless the body says it writes as a fixture does.
TEST_F(SeedingEnds, FixtureSeedingEndsWhenTheTestsBodyStarts)
{
    EXPECT_FALSE(Database::fixtureSeeding());
    EXPECT_EQ(test::rowCount(database(), "tblAudit", "fldId = 1"), 1);
    EXPECT_THROW(audit(2), DayClosedError);
    {
        const test::FixtureRows rows(database());
        audit(3);
        {
            const test::FixtureRows inner(database());
        }
        audit(4);  // the outer one decides
    }
    EXPECT_FALSE(Database::fixtureSeeding());
    EXPECT_THROW(audit(5), DayClosedError);
    {
        // Opened inside a transaction it would let that transaction's own
        // rows past the refusals: it is refused there.
        Transaction t(database());
        EXPECT_THROW({ const test::FixtureRows rows(database()); }, std::logic_error);
        EXPECT_FALSE(Database::fixtureSeeding());
        EXPECT_THROW(audit(8), DayClosedError);
    }
    seed("INSERT INTO tblAudit(fldId, fldDetails, fldDate) VALUES(6, 'as it stood', ?)", {today.addDays(-1)});
    EXPECT_THROW(audit(7), DayClosedError);
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 4);
}

TEST_F(TestTools, BuildersWriteTheirRowsByColumnName)
{
    Database& d = database();
    test::addRoom(d, {.no = 305, .type = "SUITE", .rentTaka = 7500.25_tk});
    EXPECT_EQ(d.scalarMoney("SELECT Rent_taka FROM rlist WHERE Room_No = 305"), *Money::parse("7500.25"));
    EXPECT_EQ(test::rowCount(d, "Cto1", "ROOMNO = ?", {305}), 29);  // every service group routed to the guest

    const QString rcard = test::addStay(d, {.room = 305, .taka = 4500.5_tk});
    EXPECT_EQ(rcard, "202403300305");
    EXPECT_EQ(d.scalarMoney("SELECT taka FROM Master WHERE rcard = ? AND gust = 1", {rcard}), *Money::parse("4500.5"));
    EXPECT_EQ(test::rowCount(d, "MasterSub", "rcard = ?", {rcard}), 1);
    EXPECT_EQ(variantText(d.scalar("SELECT status FROM rlist WHERE Room_No = 305")), "WALK-IN");
    test::addStay(d, {.room = 306});
    EXPECT_EQ(test::rowCount(d, "MasterSub", "NewRegNo = ?", {"000000000002"}), 1);  // guest numbers follow on

    EXPECT_EQ(test::addReservation(d, {.regno = 1234, .counter = 2, .room = 305}), "00001234-02");
    EXPECT_EQ(test::rowCount(d, "reseSub", "RegProof = ? AND ar = 0 AND fldCondition = 'Y'", {"00001234-02"}), 1);

    EXPECT_EQ(test::addFolioLine(d, {.room = 305, .ammount = 1000, .service = 100}), 1);
    EXPECT_EQ(test::addFolioLine(d, {.room = 305, .credit = 54.99945_tk}), 2);
    EXPECT_EQ(d.scalarMoney("SELECT SUM(credit) FROM s1 WHERE roomno = 305"), *Money::parse("54.99945"));
}

TEST_F(TestTools, ARowNamingAColumnTheTableDoesNotHaveIsRefusedBeforeAnythingIsSent)
{
    Database& d = database();
    const qint64 before = d.statementCount();
    EXPECT_THROW(insertRow(d, "rlist", Row{{"Room_No", 1}, {"Room_Typ", "DELUXE"}}), DbError);
    EXPECT_THROW(insertRow(d, "tblNoSuchTable", Row{{"a", 1}}), DbError);
    EXPECT_THROW(updateRows(d, "rlist", Row{{"Rent_tk", 1}}, "Room_No = ?", {1}), DbError);
    EXPECT_EQ(d.statementCount(), before);
    try {
        insertRow(d, "Master", Row{{"rcard", "1"}, {"lnam", "X"}});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "The table Master has no column 'lnam'");
    }
    // Letter case of the names does not matter; the work table's own column counts.
    EXPECT_NO_THROW(insertRow(d, "RLIST", Row{{"room_no", 2}}));
    EXPECT_NO_THROW(insertRow(d, "tblRoomControlPesk", Row{{"roomno", 2}, {"fldWorkstation", d.workstation()}}));
}

TEST_F(TestTools, ManyRowsByNameGoInAFewStatements)
{
    Database& d = database();
    QVector<Row> rows;
    for (int i = 1; i <= 450; ++i)
        rows << Row{{"Room_No", i}, {"Room_Type", "DELUXE"}, {"Rent_taka", Money::fromTaka(i).toSql()}};
    const qint64 before = d.statementCount();
    insertRows(d, "rlist", rows);
    EXPECT_EQ(d.statementCount() - before, 1);  // 450 rows of three columns in one statement
    EXPECT_EQ(test::rowCount(d, "rlist"), 450);
    EXPECT_EQ(d.scalarMoney("SELECT SUM(Rent_taka) FROM rlist"), Money::fromTaka(450 * 451 / 2));
    // Rows that set other columns go in a statement of their own; one unknown
    // column refuses them all.
    const qint64 mixed = d.statementCount();
    insertRows(d, "rlist", {Row{{"Room_No", 1000}}, Row{{"status", "Ok"}, {"Room_No", 1001}}, Row{{"Room_No", 1002}}});
    EXPECT_EQ(d.statementCount() - mixed, 4);  // two inserts in one transaction
    EXPECT_EQ(variantText(d.scalar("SELECT status FROM rlist WHERE Room_No = 1001")), "Ok");
    EXPECT_EQ(test::rowCount(d, "rlist", "Room_No >= 1000"), 3);
    EXPECT_THROW(insertRows(d, "rlist", {Row{{"Room_No", 2000}}, Row{{"Room_No", 2001}, {"stat", "Ok"}}}), DbError);
    EXPECT_EQ(test::rowCount(d, "rlist", "Room_No >= 2000"), 0);
}

// More rows than one statement binds (2,133 rows of 15 columns) go in
// one statement all the same, as one array the database turns back into
// rows; each value reads back as it does from a row bound value by value.
TEST_F(TestTools, RowsPastOneStatementGoInOneStatementAndReadBackAsBound)
{
    Database& d = database();
    const auto line = [](qint64 id) {
        Row r;
        r.set("itemid", id)
            .set("date", QDate(2024, 3, 30))
            .set("billno", QStringLiteral("O'Brien \"Ü\" \\ – %1").arg(id))
            .set("roomno", int(id % 400) + 101)
            .set("name", QString())
            .set("passno", QStringLiteral(""))
            .set("Sname", QStringLiteral("null"))
            .set("ammount", *Money::parse("54.99945"))
            .set("credit", Money::fromTaka(-1234567890))
            .set("DollarRate", 83.125)
            .set("CheckoRate", QVariant())
            .set("cto", 7)
            .set("close", 1)
            .set("scode", QStringLiteral("0012"))
            .set("tax", QStringLiteral("7"));
        return r;
    };
    QVector<Row> many;
    for (qint64 id = 1; id <= 2500; ++id)
        many << line(id);
    const qint64 before = d.statementCount();
    insertRows(d, "s1", many);
    EXPECT_EQ(d.statementCount() - before, 1);
    insertRows(d, "s1", {line(6001), line(6002)});  // bound value by value
    EXPECT_EQ(test::rowCount(d, "s1"), 2502);

    const QString columns = "date, billno, roomno, name, passno, Sname, ammount, credit, DollarRate, CheckoRate, "
                            "cto, close, scode, tax";
    const RecordSet bound = d.query("SELECT " + columns + " FROM s1 WHERE itemid = 6001");
    // Line 1601 carries the room of line 6001 (the room varies with the number).
    const RecordSet arrayed = d.query("SELECT " + columns + " FROM s1 WHERE itemid = 1601");
    ASSERT_EQ(bound.rowCount(), 1);
    ASSERT_EQ(arrayed.rowCount(), 1);
    for (int c = 0; c < bound.columnCount(); ++c) {
        SCOPED_TRACE(bound.columnName(c).toStdString());
        if (bound.columnName(c) == "billno")
            continue;  // carries the line's own number
        EXPECT_EQ(arrayed.value(c), bound.value(c));
        EXPECT_EQ(arrayed.value(c).typeId(), bound.value(c).typeId());
    }
    EXPECT_EQ(variantText(arrayed.value("billno")), QStringLiteral("O'Brien \"Ü\" \\ – 1601"));
    EXPECT_EQ(d.scalarMoney("SELECT SUM(ammount) FROM s1 WHERE itemid <= 2500"), *Money::parse("137498.625"));
    EXPECT_EQ(d.scalarMoney("SELECT MIN(credit) FROM s1"), Money::fromTaka(-1234567890));
    EXPECT_EQ(test::rowCount(d, "s1", "name IS NULL AND CheckoRate IS NULL AND itemid <= 2500"), 2500);
    EXPECT_EQ(qint64(variantNumber(d.scalar("SELECT MAX(itemid) FROM s1 WHERE itemid <= 2500"))), 2500);
    // In the array's order.
    EXPECT_EQ(variantText(d.scalar("SELECT billno FROM s1 WHERE itemid = 1")), QStringLiteral("O'Brien \"Ü\" \\ – 1"));

    // A value the array cannot carry as bound sends the rows value by value.
    QVector<Row> bytes;
    for (qint64 id = 3001; id <= 5200; ++id)
        bytes << line(id).set("passno", QByteArray("B"));
    const qint64 chunks = d.statementCount();
    insertRows(d, "s1", bytes);
    EXPECT_GT(d.statementCount() - chunks, 1);
    EXPECT_EQ(test::rowCount(d, "s1", "itemid BETWEEN 3001 AND 5200"), 2200);
}

TEST(ReferenceTexts, AMatchingTextPassesAndADifferentOneFailsLeavingItForReview)
{
    QTemporaryDir dir;
    const std::string testFile = dir.filePath("test_print.cpp").toStdString();
    {
        QFile ref(dir.filePath("card.txt"));
        ASSERT_TRUE(ref.open(QIODevice::WriteOnly));
        ref.write("REGISTRATION CARD\nRoom 305\n");
    }
    test::expectMatchesReference("REGISTRATION CARD   \nRoom 305\n\n", "card.txt", testFile.c_str());
    EXPECT_FALSE(QFile::exists(dir.filePath("card.txt.actual")));
    EXPECT_NONFATAL_FAILURE(
        test::expectMatchesReference("REGISTRATION CARD\nRoom 306\n", "card.txt", testFile.c_str()),
        "at line 2");
    QFile actual(dir.filePath("card.txt.actual"));
    ASSERT_TRUE(actual.open(QIODevice::ReadOnly));
    EXPECT_EQ(actual.readAll(), "REGISTRATION CARD\nRoom 306\n");
    EXPECT_NONFATAL_FAILURE(test::expectMatchesReference("x", "missing.txt", testFile.c_str()), "no reference");
    EXPECT_TRUE(QFile::exists(dir.filePath("missing.txt.actual")));
}
