/*
 * Exercises the database layer end to end: reading results, folding letter case, binding values,
 * transactions, drawing numbers, per-workstation rows, schema upgrades and failures to open. The
 * fixture's tests take their connection from database(), build scratch tables with the dialect's
 * own column types so that one test suits SQLite and PostgreSQL, write through exec and read back
 * through query or scalar. Where two desks must meet on one database, a second connection is
 * opened beside the first. The audit tests also depend on the shared G() state, which has to be
 * filled before writeAudit is called.
 */
#include "core/audit.h"
#include "core/db.h"
#include "core/money.h"
#include "core/schema.h"
#include "core/typedprefix.h"
#include "support/testdb.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <thread>

using namespace hotel;
using hotel::test::DbTest;

// The trailing underscore keeps the fixture apart from hotel::Database, which the tests use by its
// short name.
class Database_ : public DbTest {};

// Walks one cursor over both ends of a two-row result and back. Stepping off an end is allowed and
// shows in eof() or bof(); only reading a value there throws.
TEST_F(Database_, RecordSetReadsByPositionAndNameWithMoves)
{
    Database& d = database();
    d.exec("CREATE TABLE tmove (a INTEGER, b " + d.dialect().textType() + ", c " + d.dialect().dateType() + ")");
    d.exec("INSERT INTO tmove VALUES(?,?,?)", {1, "one", QDate(2021, 3, 2)});
    // The empty variant becomes a NULL date, which must read back as null and as an invalid QDate
    // rather than as some default day.
    d.exec("INSERT INTO tmove VALUES(?,?,?)", {2, "two", QVariant()});
    RecordSet rs = d.query("SELECT a, b, c FROM tmove ORDER BY a");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.columnCount(), 3);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.integer(0), 1);
    EXPECT_EQ(rs.text("B"), "one");  // names ignore letter case
    EXPECT_EQ(rs.date(2), QDate(2021, 3, 2));
    rs.moveNext();
    EXPECT_EQ(rs.text(1), "two");
    EXPECT_TRUE(rs.isNull("c"));
    EXPECT_FALSE(rs.date("c").isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(0), DbError);
    // A cursor that ran past the end is not spent: moveLast and moveFirst put it back on a row.
    rs.moveLast();
    EXPECT_EQ(rs.integer("a"), 2);
    // From row 2 the first step lands on row 1 and the second before it, where bof() turns true.
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.moveFirst();
    EXPECT_EQ(rs.integer("a"), 1);
    EXPECT_THROW(rs.value("nosuch"), DbError);

    // With no rows the cursor is at both ends at once, so a loop that runs until eof() never
    // enters its body.
    RecordSet empty = d.query("SELECT a FROM tmove WHERE a > ?", {10});
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.rowCount(), 0);
    // An aggregate over no rows still returns one row, holding NULL, so callers must expect a null
    // scalar here rather than 0.
    EXPECT_TRUE(d.scalar("SELECT MAX(a) FROM tmove WHERE a > ?", {10}).isNull());
}

TEST_F(Database_, TextComparesWithoutRegardToCase)
{
    Database& d = database();
    addUser("Admin", "secret", "Administrator");
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblUser WHERE user_id = ?", {"ADMIN"}));
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblUser WHERE user_id = ?", {"admin"}));
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblUser WHERE user_id LIKE ?", {"adm%"}));
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblUser WHERE status IN (?)", {"administrator"}));
    // The key is unique whatever the case.
    EXPECT_THROW(addUser("ADMIN", "other", "User"), DbError);
    // Ordering ignores case too.
    addUser("bob", "x", "User");
    addUser("Carl", "x", "User");
    // A plain byte order puts capitals first and would give Admin, Carl, bob.
    RecordSet rs = d.query("SELECT user_id FROM tblUser ORDER BY user_id");
    QStringList ids;
    for (const auto& row : rs.rows())
        ids << row[0].toString();
    EXPECT_EQ(ids, QStringList({"Admin", "bob", "Carl"}));
}

// Letters beyond ASCII fold as ASCII ones do, on both databases: a text
// column compares, orders, groups and matches them whatever their case, and
// UPPER, LOWER and the typed-prefix test fold them. LIKE is SQLite's own
// there, which folds ASCII letters only where no index answers it.
TEST_F(Database_, LettersBeyondAsciiCompareWithoutRegardToCase)
{
    Database& d = database();
    d.exec("CREATE TABLE tfold (id INTEGER, name " + d.dialect().textType() + ")");
    // The index affects the answer, not just the speed: the "like a start" case expects both
    // spellings on SQLite too, where É and é match only when an index answers the LIKE.
    d.exec("CREATE INDEX ix_tfold_name ON tfold (name)");
    // The ids follow the list: 1 ÉCOLE, 2 école, 3 Ölçer, 4 ZED, 5 Çay, 6 abc. The expected
    // strings below are these numbers joined by commas.
    int id = 0;
    for (const char* name : {"ÉCOLE", "école", "Ölçer", "ZED", "Çay", "abc"})
        d.exec("INSERT INTO tfold VALUES(?, ?)", {++id, QString::fromUtf8(name)});
    // In the "not like" case the underscore must stand for one whole letter, though É takes two
    // bytes in UTF-8; ids 1 and 2 then match _COLE and drop out. In the "ordered" case abc and ZED
    // come first, then Ç, É and Ö by rising code point, and the two spellings of ÉCOLE tie and
    // fall back to id order.
    const struct {
        const char* what;
        const char* sql;
        const char* value;   // bound
        const char* found;   // the ids found, in order
        // Left null, SQLite is held to the same answer as PostgreSQL.
        const char* onSqlite = nullptr;  // where SQLite finds otherwise
    } cases[] = {
        {"equal", "SELECT id FROM tfold WHERE name = ? ORDER BY id", "École", "1,2"},
        {"in a list", "SELECT id FROM tfold WHERE name IN (?) ORDER BY id", "ölçer", "3"},
        {"like a part", "SELECT id FROM tfold WHERE name LIKE ? ORDER BY id", "%LÇ%", "3", ""},
        {"like a start", "SELECT id FROM tfold WHERE name LIKE ? ORDER BY id", "éc%", "1,2"},
        {"not like", "SELECT id FROM tfold WHERE name NOT LIKE ? ORDER BY id", "_COLE", "3,4,5,6"},
        {"upper", "SELECT id FROM tfold WHERE UPPER(name) = CAST(? AS VARCHAR(20)) ORDER BY id", "ÉCOLE", "1,2"},
        {"lower", "SELECT id FROM tfold WHERE LOWER(name) = CAST(? AS VARCHAR(20)) ORDER BY id", "çay", "5"},
        {"typed prefix", nullptr, "öL", "3"},
        // Folded, in the order of their letters' code points.
        {"ordered", "SELECT id FROM tfold WHERE name <> ? ORDER BY name, id", "", "6,4,5,1,2,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString value = QString::fromUtf8(c.value);
        // A case without SQL of its own tests the condition built by typedPrefixSql, whose
        // parameters must come from typedPrefixParams to fit its markers.
        const RecordSet rs = c.sql ? d.query(QString::fromUtf8(c.sql), {value})
                                   : d.query("SELECT id FROM tfold WHERE " + typedPrefixSql("name") + " ORDER BY id",
                                             typedPrefixParams(value));
        QStringList ids;
        for (const RecordRow& row : rs.each())
            ids << row.text("id");
        const bool sqlite = d.backend() == Backend::SQLite;
        EXPECT_EQ(ids.join(','), QString::fromLatin1(sqlite && c.onSqlite ? c.onSqlite : c.found));
    }
    EXPECT_EQ(variantText(d.scalar("SELECT UPPER(CAST(? AS VARCHAR(20)))", {QString::fromUtf8("école")})),
              QString::fromUtf8("ÉCOLE"));
    // Six names are stored, but ÉCOLE and école count as one.
    EXPECT_EQ(d.scalar("SELECT COUNT(DISTINCT name) FROM tfold").toInt(), 5);
}

// A match on a typed start (the company and name searches) is answered by
// the column's index on SQLite, whose own LIKE alone the planner turns into
// a range; a LIKE of the program's would scan every row.
TEST_F(Database_, ALikeOnATypedStartSearchesTheIndex)
{
    Database& d = database();
    if (d.backend() != Backend::SQLite)
        GTEST_SKIP() << "the plan checked is SQLite's";
    d.exec("CREATE TABLE tlikeplan (id INTEGER, name " + d.dialect().textType() + ")");
    d.exec("CREATE INDEX ix_tlikeplan_name ON tlikeplan (name)");
    for (const char* typed : {"ab%", "AB%", "éc%"}) {
        SCOPED_TRACE(typed);
        // EXPLAIN QUERY PLAN returns the planner's steps instead of running the query, one row a
        // step, with the wording in the detail column.
        const RecordSet rs =
            d.query("EXPLAIN QUERY PLAN SELECT id FROM tlikeplan WHERE name LIKE ?", {QString::fromUtf8(typed)});
        QStringList plan;
        for (const RecordRow& row : rs.each())
            plan << row.text("detail");
        // The two bounds on name show that the typed start became a range in the index. The whole
        // plan is compared, so an added step such as a sort or a scan fails too.
        EXPECT_EQ(plan.join(" / "), "SEARCH tlikeplan USING INDEX ix_tlikeplan_name (name>? AND name<?)");
    }
}

// A file whose text indexes SQLite's own NOCASE put in order (a file of an
// older program, or one an administrator's plain tool wrote) holds letters
// beyond ASCII out of the order the program's collation gives them, which
// its searches would walk wrongly; the core schema's rebuild puts them in
// order, and the file then checks whole from the program's connection.
TEST_F(Database_, AFileIndexedInSqlitesOwnLetterOrderChecksWholeAfterTheUpgrade)
{
    // Builds an index in the wrong order on purpose, shows that SQLite notices, then lets the
    // upgrade repair it.
    Database& d = database();
    if (d.backend() != Backend::SQLite)
        GTEST_SKIP() << "a SQLite file's indexes";
    d.exec("CREATE TABLE tfoldfile (name " + d.dialect().textType() + ")");
    d.exec("CREATE INDEX ix_tfoldfile_name ON tfoldfile (name)");
    const QString plainName = QStringLiteral("tfoldfile-plain");
    {
        // This connection is opened straight through Qt on the same file, so its inserts order the
        // index by SQLite's own NOCASE. That puts Éb before éa, because it compares the unfolded
        // bytes of É and é, while the program's collation puts éa first.
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), plainName);
        plain.setDatabaseName(d.settings().sqlitePath);
        ASSERT_TRUE(plain.open());
        QSqlQuery q(plain);
        for (const char* name : {"éa", "Éb", "ÖZ", "öa", "abc", "Zed"}) {
            q.prepare(QStringLiteral("INSERT INTO tfoldfile VALUES(?)"));
            q.addBindValue(QString::fromUtf8(name));
            ASSERT_TRUE(q.exec());
        }
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before its name is removed,
    // hence the inner block around them.
    QSqlDatabase::removeDatabase(plainName);
    // integrity_check returns the single row "ok" for a sound file, otherwise a row for each
    // problem found.
    const auto check = [&] {
        QStringList found;
        const RecordSet rs = d.query("PRAGMA integrity_check");
        for (const RecordRow& row : rs.each())
            found << row.text("integrity_check");
        return found.join(" / ");
    };
    // Without this the test would prove nothing: the index has to be out of order before the
    // upgrade for the later "ok" to mean it was rebuilt.
    ASSERT_NE(check(), "ok");
    // Setting the recorded core version back to 2 makes upgrade run the later steps again, the
    // index rebuild among them.
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 2 WHERE fldModule = 'core'");
    schema::upgrade(d);
    EXPECT_EQ(check(), "ok");
    // An equality search by the other letter case must find the row éa in the reordered index.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM tfoldfile WHERE name = ?", {QString::fromUtf8("ÉA")}).toInt(), 1);
}

TEST_F(Database_, ValuesAreBoundNeverPastedIntoSql)
{
    Database& d = database();
    const QString evil = "x'); DROP TABLE tblAudit; --";
    // The user name comes from G() and not from an argument, so the hostile text reaches the
    // statement by both routes.
    G().UserId = evil;
    G().BusinessDate = QDate(2026, 12, 19);
    writeAudit(d, "O'Brien's form", evil, "it's");
    RecordSet rs = d.query("SELECT fldDetails, fldAction, fldUser, fldWhat FROM tblAudit");
    // That the table can still be read, with exactly one row, shows that the DROP inside the text
    // was stored and not run.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "O'Brien's form");
    EXPECT_EQ(rs.text(1), evil);
    EXPECT_EQ(rs.text(2), evil);
    EXPECT_EQ(rs.text(3), "it's");
}

// A text the program never gave a value (a pick-only list with nothing
// chosen reads as a null QString) is stored as the empty text, by every
// statement and in every bulk write; only a null variant stores NULL.
TEST_F(Database_, ATextNeverGivenIsStoredEmptyAndOnlyANullVariantIsNull)
{
    Database& d = database();
    d.exec("CREATE TABLE tnull (n INTEGER, t " + d.dialect().textType() + ")");
    d.exec("INSERT INTO tnull VALUES(?,?)", {1, QString()});
    d.exec("INSERT INTO tnull VALUES(?,?)", {2, QStringLiteral("")});
    d.exec("INSERT INTO tnull VALUES(?,?)", {3, QVariant()});
    // A variant that has the type QString but holds no value counts as null, unlike a variant
    // holding a null QString as in row 1.
    d.exec("INSERT INTO tnull VALUES(?,?)", {4, QVariant(QMetaType::fromType<QString>())});
    // Rows 5 and 6 go in by one statement, so the rule is checked for several rows at once as
    // well.
    d.exec("INSERT INTO tnull VALUES(?,?),(?,?)", {5, QString(), 6, QVariant()});
    d.exec("UPDATE tnull SET t = COALESCE(?, t) WHERE n = 2", {QVariant(QMetaType::fromType<QString>())});
    RecordSet rs = d.query("SELECT n, t FROM tnull ORDER BY n");
    QStringList stored;
    // The brackets make an empty text, shown as [], distinct from NULL in the compared list.
    for (; !rs.eof(); rs.moveNext())
        stored << (rs.isNull("t") ? QStringLiteral("NULL") : QLatin1Char('[') + rs.text("t") + QLatin1Char(']'));
    EXPECT_EQ(stored, (QStringList{"[]", "[]", "NULL", "NULL", "[]", "NULL"}));
}

TEST_F(Database_, DatesAndMoneyRoundTrip)
{
    Database& d = database();
    d.exec("CREATE TABLE tdm (d " + d.dialect().dateType() + ", m " + d.dialect().moneyType() + ")");
    d.exec("INSERT INTO tdm VALUES(?,?)", {QDate(2026, 12, 19), 85.5});
    d.exec("INSERT INTO tdm VALUES(?,?)", {QDate(2026, 12, 20), 0.1});
    d.exec("INSERT INTO tdm VALUES(?,?)", {QDate(2027, 1, 2), 0.2});
    // Both ends are included and the span crosses a year end: 20 December and 2 January are found,
    // 19 December is not. Dates compared as day-first text would fail here.
    EXPECT_EQ(d.query("SELECT d FROM tdm WHERE d >= ? AND d <= ? ORDER BY d", {QDate(2026, 12, 20), QDate(2027, 1, 2)})
                  .rowCount(),
              2);
    EXPECT_DOUBLE_EQ(variantNumber(d.scalar("SELECT m FROM tdm WHERE d = ?", {QDate(2026, 12, 19)})), 85.5);
    // 0.1 and 0.2 have no exact binary form, so the sum of 85.5, 0.1 and 0.2 is compared within a
    // small tolerance.
    EXPECT_NEAR(variantNumber(d.scalar("SELECT SUM(m) FROM tdm")), 85.8, 1e-9);
}

TEST_F(Database_, AFailedSaveLeavesNothingHalfWritten)
{
    Database& d = database();
    d.exec("CREATE TABLE tx (a INTEGER PRIMARY KEY)");
    // The third insert throws, so commit() is never reached and the Transaction's destructor, run
    // as the exception leaves the block, undoes the first two.
    try {
        Transaction t(d);
        d.exec("INSERT INTO tx VALUES(?)", {1});
        d.exec("INSERT INTO tx VALUES(?)", {2});
        d.exec("INSERT INTO tx VALUES(?)", {1});  // duplicate key
        t.commit();
        FAIL() << "the duplicate should have failed";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(d.query("SELECT a FROM tx").rowCount(), 0);

    // An inner scope that gives up undoes the outer one too.
    {
        Transaction outer(d);
        d.exec("INSERT INTO tx VALUES(?)", {5});
        {
            Transaction inner(d);
            d.exec("INSERT INTO tx VALUES(?)", {6});
        }  // no commit
        // The inner scope ended without a commit, so the outer one can no longer succeed: its
        // commit throws rather than storing row 5 without row 6.
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(d.query("SELECT a FROM tx").rowCount(), 0);

    {
        Transaction outer(d);
        d.exec("INSERT INTO tx VALUES(?)", {7});
        // Scopes close in reverse order of declaration, so inner must commit before outer. Its
        // commit alone does not end the transaction; the rows stay with the outer commit.
        Transaction inner(d);
        d.exec("INSERT INTO tx VALUES(?)", {8});
        inner.commit();
        outer.commit();
    }
    EXPECT_EQ(d.query("SELECT a FROM tx").rowCount(), 2);
}

// A statement with many values (a multi-row insert, a long IN list) stores
// and reads back exactly what the same rows one statement each do, fails
// whole on a duplicate key, and counts the rows it changed.
TEST_F(Database_, ManyBoundValuesWriteWhatFewDo)
{
    // Writes the same rows twice, one statement each into tfew and all in one statement into
    // tmany, then compares the two tables cell by cell.
    Database& d = database();
    const Dialect& x = d.dialect();
    for (const char* t : {"tfew", "tmany"})
        d.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, t %2, n %3, b %4, m %5, r %6, d %7, dt %8, f %3)")
                   .arg(t, x.textType(), x.integerType(), x.bigintType(), x.moneyType(), x.realType(), x.dateType(),
                        x.dateTimeType()));
    const int rows = 300;  // 2,700 values in one statement
    QStringList marks;
    Params all;
    for (int i = 0; i < rows; ++i) {
        // The remainders mix in special values: an empty text at every 7th row, a NULL number at
        // every 5th, an invalid date at every 11th, and all three at row 0. The value from
        // 5,000,000,000 upwards does not fit in 32 bits.
        const Params row{i,
                         i % 7 == 0 ? QVariant(QString()) : QVariant(QStringLiteral("Guest's room %1 \u00e9").arg(i)),
                         i % 5 == 0 ? QVariant() : QVariant(i * 3),
                         qint64(5000000000LL) + i,
                         Money::fromTaka(i).toSql(),
                         0.1 * i,
                         i % 11 == 0 ? QVariant(QDate()) : QVariant(QDate(2026, 1, 1).addDays(i)),
                         QDateTime(QDate(2026, 12, 19), QTime(8, 30, 15)).addSecs(i * 61),
                         i % 2};
        d.exec("INSERT INTO tfew VALUES(?,?,?,?,?,?,?,?,?)", row);
        all += row;
        marks << "(?,?,?,?,?,?,?,?,?)";
    }
    EXPECT_EQ(d.exec("INSERT INTO tmany VALUES" + marks.join(','), all), rows);
    const RecordSet few = d.query("SELECT * FROM tfew ORDER BY id");
    const RecordSet many = d.query("SELECT * FROM tmany ORDER BY id");
    ASSERT_EQ(many.rowCount(), rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < few.columnCount(); ++c) {
            const QVariant a = few.rows()[r].value(c), b = many.rows()[r].value(c);
            // Null state and type are compared separately because QVariant's == can also hold
            // between numbers of different types.
            EXPECT_EQ(a.isNull(), b.isNull()) << "row " << r << " column " << c;
            EXPECT_EQ(a.typeId(), b.typeId()) << "row " << r << " column " << c;
            EXPECT_EQ(a, b) << "row " << r << " column " << c;
        }

    // A long IN list: the rows it changed.
    QStringList in;
    // The new text goes in first because its marker stands before the id list in the statement.
    Params ids{QStringLiteral("changed")};
    for (int i = 0; i < rows; i += 2) {
        in << "?";
        ids << i;
    }
    // The even ids 0 to 298 are 150 rows, half of the 300.
    EXPECT_EQ(d.exec("UPDATE tmany SET t = ? WHERE id IN (" + in.join(',') + ")", ids), rows / 2);

    // A duplicate in the middle: nothing of the statement, nor of its
    // transaction, stays.
    Params again;
    QStringList twice;
    for (int i = 0; i < rows; ++i) {
        // Ids run from 1000 to 1299, except that row 150 takes 1000 again. The clash is therefore
        // within the statement itself and not with the ids 0 to 299 already stored.
        again << 1000 + (i == rows / 2 ? 0 : i) << QVariant() << QVariant() << QVariant() << QVariant() << QVariant()
              << QVariant() << QVariant() << QVariant();
        twice << "(?,?,?,?,?,?,?,?,?)";
    }
    try {
        Transaction t(d);
        // This row is valid on its own, but it must vanish with the failed statement after it: the
        // count below stays at 300.
        d.exec("INSERT INTO tmany(id) VALUES(?)", {5000});
        d.exec("INSERT INTO tmany VALUES" + twice.join(','), again);
        t.commit();
        FAIL() << "the duplicate should have failed";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(variantNumber(d.scalar("SELECT COUNT(*) FROM tmany")), rows);
}

TEST_F(Database_, NumbersFollowTheLargestInUse)
{
    Database& d = database();
    EXPECT_EQ(d.nextId("tblAudit", "fldId"), 1);
    EXPECT_EQ(d.nextId("tblAudit", "fldId"), 2);  // drawn numbers are not handed out again
    // A number stored without being drawn pushes the series on: the next is one above the larger
    // of the last drawn number (2) and the largest stored (40), so 41.
    d.exec("INSERT INTO tblAudit(fldId) VALUES(?)", {40});
    EXPECT_EQ(d.nextId("tblAudit", "fldId"), 41);
    // A series of its own, with its own "largest in use" query.
    d.exec("CREATE TABLE tcard (Rcard " + d.dialect().textType() + ")");
    d.exec("INSERT INTO tcard VALUES(?)", {"202612190007"});
    // The query reads the four digits after the eight of the date: 202612190007 gives 7, so the
    // next number is 8.
    const QString maxSql = "SELECT MAX(CAST(SUBSTR(Rcard, 9, 4) AS INTEGER)) FROM tcard WHERE Rcard LIKE ?";
    EXPECT_EQ(d.nextNumber("Rcard:20261219", maxSql, {"20261219%"}), 8);
    // The other day is a series under its own name with no cards, so MAX is NULL and counting
    // starts at 1.
    EXPECT_EQ(d.nextNumber("Rcard:20261220", maxSql, {"20261220%"}), 1);
    // A block is one draw: its first number, the series moved to its last.
    EXPECT_EQ(d.nextNumbers("tblAudit.fldId", 5, "SELECT MAX(fldId) FROM tblAudit"), 42);
    // The block of five covered 42 to 46. nextId goes on at 47 because it draws from the same
    // series, named by table and column.
    EXPECT_EQ(d.nextId("tblAudit", "fldId"), 47);
    // A largest value that is no number (a card typed by hand) counts as
    // none in use: the series goes on from its own last number.
    d.exec("INSERT INTO tcard VALUES(?)", {"P-17"});
    // Rcard is text and P sorts after the digits, so MAX returns P-17 and hides the numeric card.
    EXPECT_EQ(d.nextNumber("tcard.Rcard", "SELECT MAX(Rcard) FROM tcard"), 1);
    EXPECT_EQ(d.nextNumber("tcard.Rcard", "SELECT MAX(Rcard) FROM tcard"), 2);
    d.exec("DELETE FROM tcard WHERE Rcard = ?", {"P-17"});
    // With P-17 gone the largest is 202612190007 again, far above the series' own 2. The result
    // needs 64 bits.
    EXPECT_EQ(d.nextNumber("tcard.Rcard", "SELECT MAX(Rcard) FROM tcard"), 202612190008);
}

// Two threads stand in for two desks, each drawing and storing 25 numbers at the same time.
TEST_F(Database_, TwoWorkstationsNeverDrawTheSameNumber)
{
    database().exec("CREATE TABLE tnum (n INTEGER, who INTEGER)");
    const int perThread = 25;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int w = 0; w < 2; ++w) {
        // The desk number w is copied into the thread because the loop goes on changing it; the
        // rest is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, w] {
            try {
                // Each thread opens its own connection, since Qt allows a connection to be used
                // only in the thread that created it.
                auto other = Database::open(settings());
                for (int i = 0; i < perThread; ++i) {
                    // The draw and the insert that uses it share one transaction, so a number is
                    // not committed without its row.
                    Transaction t(*other);
                    qint64 n = other->nextNumber("tnum", "SELECT MAX(n) FROM tnum");
                    other->exec("INSERT INTO tnum VALUES(?, ?)", {n, w});
                    t.commit();
                }
            } catch (const std::exception& e) {
                // The exception must be caught inside the thread, because one that escaped would
                // end the whole test program.
                ++failures;
                ADD_FAILURE() << e.what();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    ASSERT_EQ(failures, 0);
    RecordSet rs = database().query("SELECT n FROM tnum");
    QSet<qint64> seen;
    for (const auto& row : rs.rows())
        seen.insert(row[0].toLongLong());
    EXPECT_EQ(rs.rowCount(), 2 * perThread);
    EXPECT_EQ(seen.size(), 2 * perThread);
    // 50 rows, 50 distinct numbers and a largest of 50 together mean 1 to 50 without a gap.
    EXPECT_EQ(variantNumber(database().scalar("SELECT MAX(n) FROM tnum")), 2 * perThread);
}

TEST_F(Database_, WorkRowsStayWithTheirWorkstation)
{
    Database& d = database();
    schema::Table t = schema::workTable("tblWorkDemo", {schema::text("fldName"), schema::integer("fldNo")});
    d.exec(schema::createSql(t, d.dialect()));
    auto other = connectAgain();
    // Both connections use the same table; only the workstation name set here separates their
    // rows.
    other->setWorkstation("other-desk");
    ASSERT_NE(other->workstation(), d.workstation());

    WorkTable mine(d, "tblWorkDemo"), theirs(*other, "tblWorkDemo");
    // The inserts name no workstation: WorkTable keeps the rows apart by the connection it was
    // built on.
    mine.insert({"fldName", "fldNo"}, {"mine", 1});
    mine.insert({"fldName", "fldNo"}, {"mine", 2});
    theirs.insert({"fldName", "fldNo"}, {"theirs", 9});
    EXPECT_EQ(mine.count(), 2);
    EXPECT_EQ(theirs.count(), 1);
    // Clearing one desk's rows must leave the other's alone, or one clerk would wipe out another's
    // work in progress.
    mine.clear();
    EXPECT_EQ(mine.count(), 0);
    RecordSet rs = theirs.select("fldName, fldNo");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "theirs");
}

TEST_F(Database_, SchemaUpgradesRunOnceAndFailWhole)
{
    Database& d = database();
    using namespace schema;
    // Registering a module again under the same name replaces its list of versions, which lets the
    // test play three successive states of one program.
    registerModule(Module{"demo", {Version{1, {table("tblDemo1", {text("a")})}}}});
    schema::upgrade(d);
    EXPECT_EQ(installedVersion(d, "demo"), 1);
    upgrade(d);  // nothing left to do
    EXPECT_EQ(installedVersion(d, "demo"), 1);

    // Version 2 now creates its table first and then hits a statement that cannot run, so the
    // failure comes with work already done.
    registerModule(Module{"demo",
                          {Version{1, {table("tblDemo1", {text("a")})}},
                           Version{2, {table("tblDemo2", {text("b")}), "THIS IS NOT SQL"}}}});
    EXPECT_THROW(upgrade(d), DbError);
    EXPECT_EQ(installedVersion(d, "demo"), 1);
    // The table created before the bad statement must be gone as well, not only the version number
    // unchanged.
    EXPECT_THROW(d.query("SELECT * FROM tblDemo2"), DbError);

    registerModule(Module{"demo",
                          {Version{1, {table("tblDemo1", {text("a")})}},
                           Version{2, {table("tblDemo2", {text("b")}), "CREATE INDEX ix_demo2 ON tblDemo2 (b)"}}}});
    // The repeat would fail on an existing tblDemo2 had the first attempt left it behind; success
    // shows that a failed upgrade can simply be run again.
    schema::upgrade(d);
    EXPECT_EQ(installedVersion(d, "demo"), 2);
    d.exec("INSERT INTO tblDemo2 VALUES(?)", {"x"});
    // Leave the registry as the program has it.
    registerModule(Module{"demo", {}});
}

TEST_F(Database_, CoreTablesKeepTheirColumnOrder)
{
    // SELECT * returns columns in table order, so adding or moving a column in the declaration
    // shows up here. Names are lowered because PostgreSQL folds them.
    RecordSet rs = database().query("SELECT * FROM tblUser");
    ASSERT_EQ(rs.columnCount(), 31);
    EXPECT_EQ(rs.columnName(0).toLower(), "user_id");
    EXPECT_EQ(rs.columnName(6).toLower(), "department");
    EXPECT_EQ(rs.columnName(28).toLower(), "mnudailygst");
    EXPECT_EQ(rs.columnName(30).toLower(), "mnudlygst");
    RecordSet dept = database().query("SELECT fldDeptName, fldShiftId FROM tblDepartment ORDER BY fldDeptId");
    ASSERT_EQ(dept.rowCount(), 3);
    EXPECT_EQ(dept.text(0), "Front Office");
}

TEST_F(Database_, AuditRowsCarryDateTimeAndUser)
{
    G().UserId = "CLERK";
    G().BusinessDate = QDate(2026, 12, 19);
    // writeAudit returns the number given to the row, counting from 1 in an empty table.
    EXPECT_EQ(writeAudit(database(), "LogIn Form", "User LogIn", "Software LogIn"), 1);
    EXPECT_EQ(writeAudit(database(), "LogIn Form", "User LogOut", "Software LogOut"), 2);
    RecordSet rs = database().query("SELECT * FROM tblAudit ORDER BY fldId");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text("fldDetails"), "LogIn Form");
    EXPECT_EQ(rs.text("fldAction"), "User LogIn");
    // The date is the business date from G(), which need not be the computer's own.
    EXPECT_EQ(rs.date("fldDate"), QDate(2026, 12, 19));
    EXPECT_FALSE(rs.text("fldTime").isEmpty());
    EXPECT_EQ(rs.text("fldUser"), "CLERK");
    EXPECT_EQ(rs.text("fldWhat"), "Software LogIn");
}

TEST(DatabaseOpen, FailuresNameTheTargetAndTheReason)
{
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = "/nonexistent-folder-xyz/hotel.db";
    // Database::open reports failure by throwing, so FAIL() is reached only if the open wrongly
    // succeeds.
    try {
        Database::open(s);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("/nonexistent-folder-xyz")) << qPrintable(e.message());
    }
    // A failed open must not leave an empty database file behind.
    EXPECT_FALSE(QFile::exists(s.sqlitePath));

    ConnectionSettings pg;
    pg.backend = Backend::PostgreSQL;
    pg.host = "127.0.0.1";
    pg.port = 1;  // nothing listens there
    pg.database = "hotel";
    // Bounds the wait, so that a connection left unanswered instead of refused does not hold up
    // the run.
    pg.connectTimeoutSeconds = 2;
    try {
        Database::open(pg);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("server '127.0.0.1' port 1")) << qPrintable(e.message());
    }

    ConnectionSettings bad = pg;
    bad.schema = "x; DROP TABLE y";
    EXPECT_THROW(Database::open(bad), DbError);
}
