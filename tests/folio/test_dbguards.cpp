// The database's own refusals, on every connection and whatever the
// statement's spelling: no row is written into a day already closed, in any
// table whose business days the schema declares, and no folio line changes
// past its one writer. Each is tried on the program's own connection (in a
// save's transaction and outside one) and on a plain connection of the
// driver that knows nothing of the program, and each leaves the rows as
// they were.

#include "foliofixture.h"
#include "core/businessdate.h"
#include "core/schema.h"
#include "support/pastdaypermits.h"
#include "support/plainconnection.h"
#include "folio/foliolines.h"
#include "shell/schemas.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace hotel;
using namespace hotel::folio;

namespace {

using hotel::test::PlainConnection;

class DbGuards : public FolioTest {
protected:
    const QDate today{2026, 12, 17};  // the folio fixture's business date
    const QDate closed{2026, 12, 16};
    // From here every statement is held as at a workstation, outside a
    // save too: the fixture's rows of earlier days are written.
    void asAtAWorkstation() { Database::setFixtureSeeding(database(), false); }
    // A value a not-null column takes, by its type.
    static QVariant filler(const schema::Column& c, int n)
    {
        switch (c.type) {
        case schema::Type::Date: return QDate(2026, 12, 18);
        case schema::Type::DateTime: return QDateTime(QDate(2026, 12, 18), QTime(10, 0));
        case schema::Type::Text: return QStringLiteral("T%1").arg(n);
        default: return n;
        }
    }
    // An insert of a row of `table` with `dated` on `day` and every other
    // column that must have a value given one.
    std::pair<QString, QVariantList> insertOf(const QString& table, const QString& dated, const QDate& day, int n)
    {
        QStringList names, marks;
        QVariantList values;
        for (const schema::Column& c : schema::declaredColumns(table)) {
            const bool isDated = c.name.compare(dated, Qt::CaseInsensitive) == 0;
            if (!isDated && !(c.notNull && c.defaultSql.isEmpty() && c.type != schema::Type::Serial))
                continue;
            names << c.name;
            marks << QStringLiteral("?");
            if (isDated)
                values << day;
            else if (c.name == QLatin1String("fldWorkstation"))
                values << database().workstation();
            else
                values << filler(c, n);
        }
        return {QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, names.join(','), marks.join(',')), values};
    }
    qint64 rowsOf(const QString& table) { return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)); }
    Params params(const QVariantList& v) { return Params(v.begin(), v.end()); }
};

}  // namespace

// Every business-day column the schema declares, found from the schema:
// a row dated the closed day is refused on the program's connection (in a
// save and outside one) and on a plain one, with nothing written, and is
// told as the closed day's refusal with the business date; the same row
// dated today goes in, and cannot then be moved into the closed day.
TEST_F(DbGuards, NoRowIsWrittenIntoAClosedDayInAnyTableWithBusinessDays)
{
    const QStringList dated = schema::businessDayColumns();
    // The tables the day close, the day's reports and lists read by their day.
    for (const char* t : {"s1.date", "r1.date", "tblMoneyReceipt.date", "tblAudit.fldDate", "reseSub.entry",
                          "tblstatus.sdate", "PreviusMaster.SDATE", "CurrencyEntry.Date", "tblfunreceive.date",
                          "tblRestaurantAdvance.fldToday", "city.DATE"})
        EXPECT_TRUE(dated.contains(QString::fromLatin1(t), Qt::CaseInsensitive)) << t;
    const QStringList oneWriter = schema::oneWriterTables();
    asAtAWorkstation();
    PlainConnection plain(settings());
    int n = 100;
    for (const QString& tc : dated) {
        SCOPED_TRACE(tc.toStdString());
        const QString table = tc.section('.', 0, 0), column = tc.section('.', 1);
        const qint64 before = rowsOf(table);
        {
            const auto [sql, values] = insertOf(table, column, closed, ++n);
            Transaction t(database());
            try {
                database().exec(sql, params(values));
                ADD_FAILURE() << "written in a save";
            } catch (const DayClosedError& e) {
                EXPECT_EQ(e.businessDate(), today);
                EXPECT_EQ(e.message(), "A row of this save is dated a day that is already closed; the business date "
                                       "is 17-Dec-2026. Nothing was saved.");
            }
        }
        {
            const auto [sql, values] = insertOf(table, column, closed, ++n);
            EXPECT_THROW(database().exec(sql, params(values)), DayClosedError) << "outside a save";
            const QString refused = plain.run(sql, values);
            EXPECT_TRUE(refused.contains(QLatin1String(schema::kClosedDayRefusal))) << refused.toStdString();
        }
        EXPECT_EQ(rowsOf(table), before);

        const auto [sql, values] = insertOf(table, column, today, ++n);
        database().exec(sql, params(values));
        EXPECT_EQ(rowsOf(table), before + 1);
        // A table with one writer may refuse the move as that before its day does.
        const QString moved = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column);
        EXPECT_ANY_THROW(database().exec(moved, {closed, today}));
        const QString refused = plain.run(moved, {closed, today});
        EXPECT_TRUE(refused.contains(QLatin1String(schema::kClosedDayRefusal))
                    || (oneWriter.contains(table, Qt::CaseInsensitive)
                        && refused.contains(QLatin1String(schema::kOneWriterRefusal))))
            << refused.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {today}), 1);
        // "No date" (the tables' 1900) and a later day pass.
        const auto [none, noneValues] = insertOf(table, column, QDate(1900, 1, 1), ++n);
        database().exec(none, params(noneValues));
        const auto [ahead, aheadValues] = insertOf(table, column, today.addDays(30), ++n);
        EXPECT_EQ(plain.run(ahead, aheadValues), QString());
    }
}

// A writer let write a past day does so only in the save that held the
// business date, only for its own tables (every business-day table tried,
// for every right) and only on the days it names, while its permit is open:
// its audit row, another table and another closed day are refused as at any
// save, and the permit is gone for every later statement and for every
// other connection, committed or rolled back.
TEST_F(DbGuards, APastDayPermitLetsThroughOnlyItsOwnTablesOnItsOwnDaysWhileOpen)
{
    const QDate earlier = closed.addDays(-3);
    asAtAWorkstation();
    EXPECT_THROW(businessDateForSave(database(), today), std::logic_error);  // no transaction
    const QStringList dated = schema::businessDayColumns();
    int n = 500;
    // One insert in a save of its own, which holds the date and opens the
    // right's permit for the closed day: whether the database took it.
    const auto takes = [&](PastDayRight why, const QString& table, const QString& column, const QDate& day) {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), today);
        const PastDayWrite w = test::PastDayWriteForTests::open(database(), held, why, closed);
        EXPECT_TRUE(w.open());
        const auto [sql, values] = insertOf(table, column, day, ++n);
        try {
            database().exec(sql, params(values));
            return true;
        } catch (const DayClosedError&) {
            return false;
        }  // rolled back: nothing stays
    };
    // Every right the program knows is one the permits' table declares, and
    // its own tables are the table's, not the program's.
    ASSERT_EQ(everyPastDayRight().size(), qsizetype(test::declaredPastDayPermits().size()));
    for (const PastDayRight why : everyPastDayRight()) {
        SCOPED_TRACE(pastDayRightName(why).toStdString());
        const test::DeclaredPastDayPermit* declared = test::declaredPastDayPermit(why);
        ASSERT_TRUE(declared) << "a right the permits' table does not declare";
        const QStringList own = declared->tables;
        ASSERT_FALSE(own.isEmpty());
        EXPECT_FALSE(own.contains("tblAudit", Qt::CaseInsensitive));
        for (const QString& tc : dated) {
            SCOPED_TRACE(tc.toStdString());
            const QString table = tc.section('.', 0, 0), column = tc.section('.', 1);
            const bool ours = own.contains(table, Qt::CaseInsensitive);
            EXPECT_EQ(takes(why, table, column, closed), ours);
            if (ours) {
                EXPECT_FALSE(takes(why, table, column, earlier)) << "another closed day";
            }
        }
    }
    // Each right's own table takes its day, and the audit row of the same
    // save does not.
    {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), today);
        {
            const PastDayWrite w = test::PastDayWriteForTests::open(database(), held, PastDayRight::ServiceModify, closed);
            const auto [line, lineValues] = insertOf("s1", "date", closed, ++n);
            database().exec(line, params(lineValues));
            const auto [audit, auditValues] = insertOf("tblAudit", "fldDate", closed, ++n);
            EXPECT_THROW(database().exec(audit, params(auditValues)), DayClosedError);
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {closed}), 0);  // rolled back with its save
    {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), today);
        {
            const PastDayWrite w = test::PastDayWriteForTests::open(database(), held, PastDayRight::ServiceModify, closed);
            const auto [line, lineValues] = insertOf("s1", "date", closed, ++n);
            database().exec(line, params(lineValues));
        }
        // Its scope closed, the permit is gone.
        const auto [line, lineValues] = insertOf("s1", "date", closed, ++n);
        EXPECT_THROW(database().exec(line, params(lineValues)), DayClosedError);
    }
    {
        Transaction t(database());
        const HeldBusinessDate held = businessDateForSave(database(), today);
        // The business date and later need no permit: none is opened.
        EXPECT_FALSE(test::PastDayWriteForTests::open(database(), held, PastDayRight::Rebill, today).open());
        const PastDayWrite w = test::PastDayWriteForTests::open(database(), held, PastDayRight::AdvancesMoved, earlier, today.addDays(5));
        EXPECT_EQ(w.from(), earlier);
        EXPECT_EQ(w.to(), closed);
        const auto [line, lineValues] = insertOf("s1", "date", closed, ++n);
        database().exec(line, params(lineValues));
        t.commit();  // the writer still open: its permit ends with the commit
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {closed}), 1);
    PlainConnection plain(settings());
    const auto [line, lineValues] = insertOf("s1", "date", closed, ++n);
    EXPECT_TRUE(plain.run(line, lineValues).contains(QLatin1String(schema::kClosedDayRefusal)));
    EXPECT_THROW(database().exec(line, params(lineValues)), DayClosedError);
    // A date held for one save does not open a permit in the next.
    std::optional<HeldBusinessDate> kept;
    {
        Transaction t(database());
        kept = businessDateForSave(database(), today);
        t.commit();
    }
    {
        Transaction t(database());
        EXPECT_THROW(test::PastDayWriteForTests::open(database(), *kept, PastDayRight::Rebill, closed), std::logic_error);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {closed}), 1);
    if (database().backend() == Backend::SQLite) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblWritePermit"), 0);
    }
}

// Every spelling of a change of a folio line past its writer, sent in a
// save and outside one, on the program's connection and on a plain one:
// each is refused, and the line is as it was.
// A save that holds the business date with its other holds in one
// statement (the desks' settlement) gets its held date only from the date
// that statement read, in one round trip; a workstation showing another day
// is refused, and a date held in no statement is never made.
TEST_F(DbGuards, AHeldDateComesOnlyFromTheStatementThatHeldIt)
{
    asAtAWorkstation();
    EXPECT_THROW(businessDateForSaveWith(database(), today, {}, "1 AS one", {}), std::logic_error);  // no transaction
    {
        Transaction t(database());
        int statements = 0;
        database().setStatementObserver([&](const QString&, const Params&) { ++statements; });
        const HeldRows held =
            businessDateForSaveWith(database(), today, {"two AS (SELECT ? AS n FROM day)"}, "(SELECT n FROM two) AS n", {2});
        database().setStatementObserver(nullptr);
        EXPECT_EQ(statements, 1);
        EXPECT_EQ(held.date.dateFor(database()), today);
        EXPECT_EQ(held.rows.integer("n"), 2);
        EXPECT_TRUE(database().businessDateHeld());
    }
    {
        Transaction t(database());
        try {
            businessDateForSaveWith(database(), closed, {}, "1 AS one", {});
            ADD_FAILURE() << "a stale workstation's day held";
        } catch (const DayClosedError& e) {
            EXPECT_EQ(e.businessDate(), today);
        }
        EXPECT_FALSE(database().businessDateHeld());
    }
}

TEST_F(DbGuards, AFolioLineChangesOnlyThroughItsWriterWhateverTheSpelling)
{
    addGuestRoom(305);
    ASSERT_EQ(postToFolio(database(), clerk(), charge(305, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
    const qint64 line = database().scalar("SELECT itemid FROM s1 WHERE roomno = 305").toLongLong();
    const bool lite = database().backend() == Backend::SQLite;
    const QString id = QString::number(line);
    QStringList spellings = {
        "UPDATE s1 SET ammount = 5 WHERE itemid = " + id,
        "WITH x AS (SELECT 1 AS one) UPDATE s1 SET ammount = 5 WHERE itemid = " + id,
        "/* a note */ UPDATE s1 SET ammount = 5 WHERE itemid = " + id,
        "-- a note\nDELETE FROM s1 WHERE itemid = " + id,
        "INSERT INTO s1(itemid, date, roomno, ammount) VALUES(" + id
            + ", '2026-12-17', 305, 7) ON CONFLICT(itemid) DO UPDATE SET ammount = 5",
        "DELETE FROM s1",
    };
    if (lite)
        spellings << "UPDATE main.s1 SET ammount = 5 WHERE itemid = " + id
                  << "REPLACE INTO s1(itemid, date, roomno, ammount) VALUES(" + id + ", '2026-12-17', 305, 5)"
                  << "INSERT OR REPLACE INTO s1(itemid, date, roomno, ammount) VALUES(" + id + ", '2026-12-17', 305, 5)"
                  << "UPDATE OR REPLACE s1 SET ammount = 5 WHERE itemid = " + id
                  << "UPDATE [s1] SET ammount = 5 WHERE itemid = " + id
                  << "UPDATE `s1` SET ammount = 5 WHERE itemid = " + id;
    else
        spellings << "UPDATE ONLY s1 SET ammount = 5 WHERE itemid = " + id << "TRUNCATE s1";
    if (!lite && settings().schema.isEmpty())
        spellings << "UPDATE public.s1 SET ammount = 5 WHERE itemid = " + id;
    asAtAWorkstation();
    const auto unchanged = [&] {
        const RecordSet s = row("s1", "itemid = ?", {line});
        return !s.isEmpty() && s.money("ammount") == M("1000");
    };
    PlainConnection plain(settings());
    for (const QString& sql : spellings) {
        SCOPED_TRACE(sql.toStdString());
        {
            Transaction t(database());
            EXPECT_ANY_THROW(database().exec(sql));
        }
        EXPECT_TRUE(unchanged());
        EXPECT_ANY_THROW(database().exec(sql));
        EXPECT_TRUE(unchanged());
        EXPECT_NE(plain.run(sql), QString());
        EXPECT_TRUE(unchanged());
        plain.run(QStringLiteral("BEGIN"));
        EXPECT_NE(plain.run(sql), QString());
        plain.run(QStringLiteral("ROLLBACK"));
        EXPECT_TRUE(unchanged());
    }
    // Through a statement read row by row.
    EXPECT_ANY_THROW(database().forEach("UPDATE s1 SET ammount = 5 WHERE itemid = " + id + " RETURNING itemid", {},
                                        [](const RowView&) { return true; }));
    EXPECT_TRUE(unchanged());
    // The writer itself changes it, and leaves no permit behind.
    {
        Transaction t(database());
        const HeldLines held = holdOpenLines(database(), {line});
        EXPECT_EQ(changeLines(database(), held, QStringLiteral("ammount = ?"), {M("900").toSql()}), 1);
        t.commit();
    }
    EXPECT_NE(plain.run("UPDATE s1 SET ammount = 5 WHERE itemid = " + id), QString());
    EXPECT_EQ(row("s1", "itemid = ?", {line}).money("ammount"), M("900"));
    if (lite) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblWritePermit"), 0);
    }
    // The permit is closed again as soon as the writer's change (or removal)
    // has run, inside the same transaction: the next statement past the
    // writer is refused by the database, where PostgreSQL gives and takes
    // the permit back inside the writer's one statement.
    ASSERT_EQ(postToFolio(database(), clerk(), charge(305, "SR002", "TRANS", "700")).kind, PostingResult::Saved);
    const QString other = database().scalar("SELECT MAX(itemid) FROM s1 WHERE roomno = 305").toString();
    ASSERT_NE(other, id);
    const QString pastTheWriter = "WITH x AS (SELECT 1 AS one) UPDATE s1 SET ammount = 5 WHERE itemid = " + other;
    for (const bool removing : {false, true}) {
        SCOPED_TRACE(removing ? "removed" : "changed");
        {
            Transaction t(database());
            const HeldLines held = holdOpenLines(database(), {line});
            EXPECT_EQ(removing ? removeLines(database(), held)
                               : changeLines(database(), held, QStringLiteral("ammount = ?"), {M("800").toSql()}),
                      1);
            if (!lite) {
                EXPECT_EQ(database().scalar("SELECT COALESCE(current_setting('hotel.permit_s1', true), '')").toString(),
                          QString());
            }
            EXPECT_ANY_THROW(database().exec(pastTheWriter));
        }
        EXPECT_EQ(row("s1", "itemid = ?", {line}).money("ammount"), M("900"));
    }
}

// Two programs starting one after the other on a file: the second finds the
// guards the first made and makes none again. Each start recorded a
// fingerprint of its own for the same guards, so that every start of every
// workstation dropped and made the triggers of the busiest tables again in
// its upgrade's transaction. Each program is this test program run again
// (the Start test below, which does nothing unless it is started so).
namespace {
constexpr char kGuardsFile[] = "HOTEL_TEST_GUARDS_FILE";
}

TEST(GuardsOnStart, Start)
{
    const QString path = qEnvironmentVariable(kGuardsFile);
    if (path.isEmpty())
        GTEST_SKIP() << "started by the test below as a program of its own";
    shell::registerSchemas();
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = path;
    auto db = Database::open(s);
    int made = 0;
    db->setStatementObserver([&](const QString& sql, const Params&) {
        made += sql.startsWith(QLatin1String("CREATE TRIGGER trg_guard_")) ? 1 : 0;
    });
    schema::upgrade(*db);
    std::printf("made %d\n", made);
    std::fflush(stdout);
}

TEST(GuardsOnStart, ASecondProgramsStartMakesNoGuardsAgain)
{
    if (!qEnvironmentVariable(kGuardsFile).isEmpty())
        GTEST_SKIP() << "a program started by this test starts no others";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hotel.db"));
    const auto start = [&] {
        QProcess p;
        QProcessEnvironment env = test::ownProgramEnvironment();
        env.insert(QString::fromLatin1(kGuardsFile), path);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=GuardsOnStart.Start")});
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
        const qsizetype at = out.indexOf(QLatin1String("made "));
        return at < 0 ? -1 : out.mid(at + 5, out.indexOf(QLatin1Char('\n'), at) - at - 5).toInt();
    };
    EXPECT_GT(start(), 0);
    EXPECT_EQ(start(), 0);
}
