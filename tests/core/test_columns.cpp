// A read declares its columns once and reads them back by name: the SELECT
// list comes from the declaration, the names are checked against the
// registered schema before anything is sent, and the values come back by name
// on either database (PostgreSQL folds unquoted names to lower case). The
// reads declared in the sources are checked the same way.

#include "core/db.h"
#include "core/rows.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace hotel;
using hotel::test::DbTest;

class ReadColumns : public DbTest {};

TEST_F(ReadColumns, TheListComesFromTheDeclarationAndValuesAreReadByName)
{
    Database& d = database();
    test::addRoom(d, {.no = 305, .type = "SUITE", .rentTaka = 7500.25_tk});
    const QString rcard = test::addStay(d, {.room = 305, .taka = 4500.5_tk});

    // Names as the schema writes them, an expression and an alias of a column.
    const Columns stay("Master", {"rcard", "Passport_No", "roomno", "taka", "COALESCE(taka, 0) * 2 AS twice",
                                  "roomno AS RoomOfStay"});
    EXPECT_EQ(stay.list(), "rcard, Passport_No, roomno, taka, COALESCE(taka, 0) * 2 AS twice, roomno AS RoomOfStay");
    EXPECT_EQ(stay.names(), QStringList({"rcard", "Passport_No", "roomno", "taka", "twice", "RoomOfStay"}));
    RecordSet rs = d.query("SELECT " + stay.list() + " FROM Master WHERE rcard = ? AND gust = 1", {rcard});
    ASSERT_EQ(rs.rowCount(), 1);
    for (const QString& name : stay.names())
        EXPECT_GE(rs.columnIndex(name), 0) << qPrintable(name);
    EXPECT_EQ(rs.text("rcard"), rcard);
    EXPECT_EQ(rs.integer("RoomOfStay"), 305);
    EXPECT_EQ(rs.money("taka"), *Money::parse("4500.5"));
    EXPECT_EQ(rs.moneyAt(0, "twice"), *Money::parse("9001"));
    EXPECT_EQ(rs.at(0, "roomno").toInt(), 305);
    EXPECT_THROW(rs.at(0, "rate"), DbError);  // not in the read

    // Two tables: each plain column goes under the statement's name for its table.
    const Columns joined = Columns("Master", "m", {"rcard", "roomno"}).join("rlist", "r", {"Room_Type", "r.Rent_taka"});
    EXPECT_EQ(joined.list(), "m.rcard, m.roomno, r.Room_Type, r.Rent_taka");
    EXPECT_EQ(joined.names(), QStringList({"rcard", "roomno", "Room_Type", "Rent_taka"}));
    rs = d.query("SELECT " + joined.list() + " FROM Master m JOIN rlist r ON r.Room_No = m.roomno WHERE m.rcard = ?",
                 {rcard});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("Room_Type"), "SUITE");
    EXPECT_EQ(rs.money("rent_taka"), *Money::parse("7500.25"));

    // One table twice: a column renamed keeps its table's name, an expression stays as written.
    const Columns twice = Columns("Master", "a", {"rcard AS first", "roomno"})
                              .join("Master", "b", {"rcard AS second", "COALESCE(b.taka, 0) AS rent"});
    EXPECT_EQ(twice.list(), "a.rcard AS first, a.roomno, b.rcard AS second, COALESCE(b.taka, 0) AS rent");
    rs = d.query(twice.select("FROM Master a JOIN Master b ON b.rcard = a.rcard WHERE a.rcard = ?"), {rcard});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("second"), rcard);
    EXPECT_EQ(rs.money("rent"), *Money::parse("4500.5"));
}

TEST_F(ReadColumns, AWrongNameIsRefusedBeforeAnythingIsSent)
{
    Database& d = database();
    const struct {
        Columns columns;
        QString message;
    } cases[] = {
        {Columns("Master", {"rcard", "lnam"}), "The table Master has no column 'lnam'"},
        {Columns("Master", {"rcard", "lnam AS LastName"}), "The table Master has no column 'lnam'"},
        {Columns("Master", "m", {"m.rcard", "m.romno"}), "The table Master has no column 'romno'"},
        {Columns("Master", "m", {"rcard"}).join("rlist", "r", {"Room_Typ"}), "The table rlist has no column 'Room_Typ'"},
        {Columns("tblNoSuchTable", {"a"}), "No module declares the table tblNoSuchTable: its columns cannot be read by name"},
        // Read back by name, two entries under one name would hide one of them.
        {Columns("Master", "m", {"roomno"}).join("rlist", "r", {"Room_No AS ROOMNO"}),
         "The read of rlist takes two columns named 'ROOMNO'"},
        {Columns("Master", {"COUNT(*)"}), "The read of Master gives 'COUNT(*)' no name to read it by"},
    };
    const qint64 before = d.statementCount();
    for (const auto& c : cases) {
        try {
            (void)c.columns.list();
            ADD_FAILURE() << "accepted: " << qPrintable(c.message);
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Still refused the next time: a failed check is not taken as passed.
        EXPECT_THROW((void)c.columns.list(), DbError);
    }
    EXPECT_EQ(d.statementCount(), before);
}

// Every read declared in src/ with literal names, checked as its first use
// would check it: a misspelt column in a window no test opens fails here, not
// in front of a clerk.
TEST_F(ReadColumns, EveryReadDeclaredInTheSourcesNamesColumnsItsTablesHave)
{
    static const QRegularExpression part(QStringLiteral(
        "(?:Columns\\s*\\(|\\.join\\s*\\(|\\bk\\w+\\s*\\()\\s*QStringLiteral\\(\"(\\w+)\"\\)\\s*,\\s*"
        "(?:QStringLiteral\\(\"(\\w+)\"\\)\\s*,\\s*)?\\{([^}]*)\\}"));
    static const QRegularExpression literal(QStringLiteral("(?<!QStringLiteral\\()\"((?:[^\"\\\\]|\\\\.)*)\""));
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    int reads = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = part.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            QStringList entries;
            for (auto l = literal.globalMatch(match.captured(3)); l.hasNext();)
                entries << l.next().captured(1);
            if (entries.isEmpty())
                continue;
            ++reads;
            try {
                (void)Columns(match.captured(1), match.captured(2), entries).list();
            } catch (const DbError& e) {
                ADD_FAILURE() << qPrintable(src.relativeFilePath(path)) << ": " << qPrintable(e.message());
            }
        }
    }
    EXPECT_GT(reads, 0) << "no declared read found under " HOTEL_SOURCE_DIR "/src";
}
