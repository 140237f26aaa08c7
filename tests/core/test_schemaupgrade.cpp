// The schema set-up at start: many workstations at once on a new database, a
// database that a newer program has already upgraded, and one that the
// program before this one left.

#include "core/db.h"
#include "reportengine/reportschema.h"
#include "core/schema.h"
#include "core/sitesettings.h"
#include "support/testdb.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <latch>
#include <mutex>
#include <thread>

using namespace hotel;
using hotel::test::DbTest;

class SchemaUpgrade : public DbTest {};

TEST_F(SchemaUpgrade, TwentyWorkstationsStartingTogetherOnANewDatabaseAllSucceed)
{
    QTemporaryDir dir;
    ConnectionSettings s = settings();
    if (s.backend == Backend::SQLite)
        s.sqlitePath = dir.filePath("new.db");
    else
        s.schema = settings().schema + "_new";  // one schema for all twenty, not there yet

    const int desks = 20;
    std::latch start(desks);
    std::mutex m;
    QStringList failures;
    std::vector<std::thread> threads;
    for (int w = 0; w < desks; ++w) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            try {
                auto db = Database::open(s);
                schema::upgrade(*db);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(m);
                failures << QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failed: " << qPrintable(failures.join("\n"));

    auto db = Database::open(s);
    int withVersions = 0;
    for (const schema::Module& mod : schema::modules()) {
        if (mod.versions.empty())
            continue;
        ++withVersions;
        EXPECT_EQ(schema::installedVersion(*db, mod.name), mod.versions.back().number) << qPrintable(mod.name);
    }
    // And the database's own refusals and the kept day sums' triggers
    // (schema::installGuards), each recorded once as a pseudo-module beside
    // the modules' versions, and nothing else.
    QStringList others;
    db->forEach("SELECT fldModule FROM tblSchemaVersion ORDER BY fldModule", {}, [&](const RowView& r) {
        const QString name = variantText(r.value("fldModule"));
        bool isModule = false;
        for (const schema::Module& mod : schema::modules())
            isModule = isModule || (!mod.versions.empty() && mod.name == name);
        if (!isModule)
            others << name;
        return true;
    });
    EXPECT_EQ(others.join(',').toStdString(), "daysums,guards");
    // Seed rows went in once.
    EXPECT_EQ(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDepartment")), 3);
    if (s.backend == Backend::PostgreSQL)
        db->exec("DROP SCHEMA " + s.schema + " CASCADE");
}

TEST_F(SchemaUpgrade, ADatabaseSetUpByANewerProgramIsRefusedNamingBothVersions)
{
    Database& d = database();
    int known = 0;
    for (const schema::Module& mod : schema::modules())
        if (mod.name == "core")
            known = mod.versions.back().number;
    ASSERT_GT(known, 0);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?", {known + 5, "core"});
    try {
        schema::upgrade(d);
        FAIL() << "an older program should not work on this database";
    } catch (const DbError& e) {
        const QString m = e.message();
        EXPECT_TRUE(m.contains(QStringLiteral("version %1").arg(known + 5))) << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("version %1").arg(known))) << qPrintable(m);
        EXPECT_TRUE(m.contains("'core'")) << qPrintable(m);
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(schema::installedVersion(d, "core"), known + 5);
}

TEST_F(SchemaUpgrade, ALongUpgradeStepIsNotCutShortByTheStatementTimeOut)
{
    if (settings().backend != Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite's time-out is only the wait for the write lock";
    ConnectionSettings s = settings();
    s.statementTimeoutSeconds = 1;
    auto desk = Database::open(s);
    using namespace schema;
    registerModule(Module{"slowdemo", {Version{1, {Step(std::function<QString(const Dialect&)>(
                                                       [](const Dialect&) { return QString("SELECT pg_sleep(1.5)"); }))}}}});
    struct Unregister {
        ~Unregister() { registerModule(Module{"slowdemo", {}}); }
    } leaveTheRegistryAsItWas;
    EXPECT_NO_THROW(upgrade(*desk));
    EXPECT_EQ(installedVersion(*desk, "slowdemo"), 1);
    // Only the upgrade went untimed.
    EXPECT_EQ(desk->scalar("SHOW statement_timeout").toString(), "1s");
    EXPECT_THROW(desk->query("SELECT pg_sleep(?)", {1.5}), DbError);
}

// ---- a database of the previous program

// A database as the program before this one left it: every table, view and
// index of its module versions, with a clerk, rooms, a reservation and its
// advance, a walk-in checked in and the rate settings (previous/hotel.*.sql,
// dumped from that program's own database on each backend).
class PreviousDatabase : public DbTest {
protected:
    bool preparedSchema() const override { return false; }

    void load(const QString& stem = QStringLiteral("hotel"))
    {
        Database& d = database();
        QFile f(QStringLiteral(HOTEL_SOURCE_DIR "/tests/core/previous/%1.%2.sql").arg(stem, backendName(d.backend())));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(f.fileName());
        if (d.backend() == Backend::PostgreSQL)
            d.exec("CREATE EXTENSION IF NOT EXISTS citext");
        Transaction t(d);
        QString statement;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (statement.isEmpty() && (line.startsWith(QLatin1String("--")) || line.trimmed().isEmpty()))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.endsWith(QLatin1Char(';'))) {
                d.exec(statement);
                statement.clear();
            }
        }
        ASSERT_TRUE(statement.trimmed().isEmpty()) << "a statement without its semicolon";
        t.commit();
    }

    QStringList tables()
    {
        Database& d = database();
        const RecordSet rs = d.backend() == Backend::SQLite
            ? d.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")
            : d.query("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                      "AND table_type = 'BASE TABLE' ORDER BY table_name");
        QStringList out;
        for (const QVariantList& row : rs.rows())
            out << variantText(row.value(0));
        return out;
    }

    QHash<QString, qint64> rowCounts()
    {
        QHash<QString, qint64> counts;
        for (const QString& t : tables())
            counts.insert(t.toLower(), qint64(variantNumber(database().scalar("SELECT COUNT(*) FROM " + t))));
        return counts;
    }
};

TEST_F(PreviousDatabase, AnUpgradeBringsEveryModuleUpToDateAndKeepsEveryRowAndAmount)
{
    load();
    if (HasFatalFailure())
        return;
    Database& d = database();
    ASSERT_EQ(schema::installedVersion(d, "core"), 1);  // before amounts were kept to the millionth
    // The administration's settings and the hotel's header as the previous
    // program kept them, in tables of their own.
    d.exec("INSERT INTO tblAdminSetting(fldName, fldValue) VALUES('PoliceCode', '4711'), ('BackupFolder', '/srv/backup')");
    d.exec("INSERT INTO tblInstallation(fldId, fldHotelName, fldAddress1, fldPhone) "
           "VALUES(1, 'Hotel Meghna View', '12 River Road', '+880 2 555 0100')");
    const QHash<QString, qint64> before = rowCounts();
    ASSERT_GT(before.value("master"), 0);
    ASSERT_GT(before.value("cto1"), 0);

    schema::upgrade(d);

    for (const schema::Module& mod : schema::modules())
        if (!mod.versions.empty()) {
            EXPECT_EQ(schema::installedVersion(d, mod.name), mod.versions.back().number) << qPrintable(mod.name);
        }
    // No row is lost (later versions may add seed rows of their own). The
    // tables merged into the installation's settings are gone, their rows
    // there: one per setting, one per header line given.
    const QHash<QString, qint64> after = rowCounts();
    const QHash<QString, qint64> mergedIntoSettings = {{"tbladminsetting", 2}, {"tblinstallation", 3}};
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (mergedIntoSettings.contains(it.key()))
            EXPECT_FALSE(after.contains(it.key())) << qPrintable(it.key());
        else
            EXPECT_GE(after.value(it.key(), -1), it.value()) << "rows of " << qPrintable(it.key());
    }
    EXPECT_GE(after.value("tblsetting"), before.value("tblsetting") + 2 + 3);
    EXPECT_EQ(siteSetting(d, "PoliceCode"), "4711");
    EXPECT_EQ(siteSetting(d, "BackupFolder"), "/srv/backup");
    const report::HotelHeader header = report::hotelHeader(d);
    EXPECT_EQ(header.name, "Hotel Meghna View");
    EXPECT_EQ(header.address, "12 River Road");
    EXPECT_EQ(header.address2, "");
    EXPECT_EQ(header.phone, "+880 2 555 0100");
    EXPECT_EQ(after.value("master"), before.value("master"));
    EXPECT_EQ(after.value("s1"), before.value("s1"));
    EXPECT_EQ(after.value("rlist"), before.value("rlist"));

    // The amounts as they were written, to the last place they had.
    RecordSet room = d.query("SELECT Drate, Rent_taka, Room_Type, status FROM rlist WHERE Room_No = ?", {102});
    ASSERT_FALSE(room.isEmpty());
    EXPECT_EQ(room.money("Drate"), *Money::parse("80.25"));
    EXPECT_EQ(room.money("Rent_taka"), *Money::parse("7500.1234"));
    EXPECT_EQ(room.text("Room_Type"), "SUITE");
    EXPECT_EQ(d.scalarMoney("SELECT amount FROM r1 WHERE RegProof = ?", {"00001234-01"}), *Money::parse("1234.5678"));
    RecordSet rates = d.query("SELECT service, tax, rate FROM srt2");
    EXPECT_EQ(rates.money("service"), Money::fromTaka(10));
    EXPECT_EQ(rates.money("tax"), Money::fromTaka(15));
    EXPECT_EQ(rates.money("rate"), *Money::parse("117.2525"));
    RecordSet stay = d.query("SELECT lname, fname, roomno, taka, gust FROM Master WHERE rcard = ?", {"202403300001"});
    ASSERT_FALSE(stay.isEmpty());
    EXPECT_EQ(stay.text("lname"), "SMITH");
    EXPECT_EQ(stay.integer("roomno"), 101);
    EXPECT_EQ(stay.money("taka"), Money::fromTaka(5000));
    EXPECT_EQ(stay.integer("gust"), 1);

    // The views over the changed columns answer as before.
    EXPECT_EQ(variantNumber(d.scalar("SELECT COUNT(*) FROM vwLastRoomStatusDurty WHERE Rcard = ?", {"202403300001"})), 1);
    EXPECT_NO_THROW(d.query("SELECT * FROM vwGroupDetails"));
    EXPECT_NO_THROW(d.query("SELECT * FROM vwPreviousGuest"));

    // From now on an unrounded amount is kept to the millionth.
    const Money vat = *Money::parse("54.99945");
    d.exec("UPDATE Master SET taka = ? WHERE rcard = ?", {vat.toSql(), "202403300001"});
    EXPECT_EQ(d.scalarMoney("SELECT taka FROM Master WHERE rcard = ?", {"202403300001"}), vat);
    if (d.backend() == Backend::PostgreSQL) {
        EXPECT_EQ(variantNumber(d.scalar("SELECT numeric_scale FROM information_schema.columns WHERE table_schema = "
                                         "current_schema() AND table_name = 'rlist' AND column_name = 'rent_taka'")),
                  6);
    }
}

// The release before this one, holding a small generated hotel: every module
// moves up from the version that release shipped, no row or amount is lost,
// and every view, old or recreated, still answers.
TEST_F(PreviousDatabase, TheLastReleaseUpgradesWithEveryRowAmountAndViewKept)
{
    load(QStringLiteral("release2"));
    if (HasFatalFailure())
        return;
    Database& d = database();
    ASSERT_EQ(schema::installedVersion(d, "core"), 2);
    const QHash<QString, qint64> before = rowCounts();
    ASSERT_GT(before.value("master"), 0);
    ASSERT_GT(before.value("s1"), 0);
    ASSERT_GT(before.value("sales"), 0);
    ASSERT_GT(before.value("city"), 0);
    const auto sums = [&d] {
        return QStringList{
            d.scalarMoney("SELECT SUM(ammount) FROM s1").toString(),
            d.scalarMoney("SELECT SUM(credit) FROM s1").toString(),
            d.scalarMoney("SELECT SUM(dr) FROM city").toString(),
            d.scalarMoney("SELECT SUM(taka) FROM Master").toString(),
        };
    };
    const QStringList amounts = sums();

    schema::upgrade(d);

    for (const schema::Module& mod : schema::modules())
        if (!mod.versions.empty()) {
            EXPECT_EQ(schema::installedVersion(d, mod.name), mod.versions.back().number) << qPrintable(mod.name);
        }
    const QHash<QString, qint64> after = rowCounts();
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_GE(after.value(it.key(), -1), it.value()) << "rows of " << qPrintable(it.key());
    for (const char* t : {"master", "mastersub", "s1", "city", "sales", "tblmoneyreceipt", "rlist"})
        EXPECT_EQ(after.value(t), before.value(t)) << t;
    EXPECT_EQ(sums(), amounts);
    // The city ledger's balances are filled from every row the release held:
    // each account's balance is the sum of its rows.
    const auto ledger = [&d](const char* sql) {
        QStringList out;
        const RecordSet rs = d.query(QString::fromLatin1(sql));
        for (int r = 0; r < rs.rowCount(); ++r)
            out << variantText(rs.at(r, "CA_NO")) + QLatin1Char(' ') + Money::fromSql(rs.at(r, "DR")).toString()
                       + QLatin1Char(' ') + Money::fromSql(rs.at(r, "CR")).toString();
        return out;
    };
    EXPECT_GT(variantNumber(d.scalar("SELECT COUNT(*) FROM tblCityBalance")), 0);
    EXPECT_EQ(ledger("SELECT CA_NO, DR, CR FROM vwCityLedger ORDER BY CA_NO"),
              ledger("SELECT a.CA_NO, COALESCE(SUM(c.DR), 0) AS DR, COALESCE(SUM(c.CR), 0) AS CR FROM ca_list a "
                     "LEFT JOIN city c ON c.AC_NO = a.CA_NO GROUP BY a.CA_NO ORDER BY a.CA_NO"));

    const RecordSet views = d.backend() == Backend::SQLite
        ? d.query("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name")
        : d.query("SELECT table_name FROM information_schema.views WHERE table_schema = current_schema() "
                  "ORDER BY table_name");
    ASSERT_GT(views.rowCount(), 0);
    for (const QVariantList& row : views.rows()) {
        const QString view = variantText(row.value(0));
        EXPECT_NO_THROW(d.query("SELECT COUNT(*) FROM " + view)) << qPrintable(view);
    }
}

// The outlets' views, now made from the outlets' descriptions (the item
// lists' mark from a table of marks, the sales views as unions over the
// outlets, the stock issues over every outlet's lines), give the main
// restaurant's rows as they gave them before the upgrade.
TEST_F(PreviousDatabase, TheOutletsViewsGiveTheRowsTheyGaveBefore)
{
    load(QStringLiteral("release2"));
    if (HasFatalFailure())
        return;
    Database& d = database();
    d.exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) VALUES "
           "('R0002', 'Dish 2', 1580, 600, 'Bangladeshi', 'FOOD', 'Restaurant', 'Restaurant'), "
           "('R0003', 'Dish 3', 1705, 0, 'Bangladeshi', 'FOOD', 'Restaurant', 'RESTAURANT'), "
           "('K0001', 'Lager', 400, 0, 'Hard Drink', 'BEVERAGE', 'Cocktail', 'BAR'), "
           "('X0001', 'Nameless', 10, 0, 'Others', 'FOOD', 'Others', NULL)");
    d.exec("INSERT INTO bill1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, discount, "
           "paid, disamount, time, scode, userid) VALUES "
           "('0', 101, '101', '2025-01-03', 1, 'W2', 1580, 1975, 'Room Transfer', 0, 'Y', 0, 'RESTAURANT(LUNCH)', "
           "'SLA01', 'FRONT'), ('4', 0, '', '2025-01-04', 2, 'W3', 3410, 3410, 'Cash', 0, 'Y', 0, "
           "'ROOM SERVICE(DINNER)', 'SDA02', 'FRONT')");
    d.exec("INSERT INTO tbldiscount(date, tableno, kotno, damount, service, tax, ttotal, PAX) VALUES "
           "('2025-01-03', '0', 1, 0, 158, 237, 1975, 2)");
    d.exec("INSERT INTO AllResDiscount(kotno, Food, Beverage, Tips) VALUES(1, 0, 0, 25.5)");
    d.exec("INSERT INTO tblStock_Ledger(item_code, item_name, RUnit, RUnitprice, RTQuantity) VALUES('RC01', 'Rice', 'KG', 80, 9)");
    d.exec("INSERT INTO tblStock_Recipe(repid, repname, itemcode, itemname, gquentity) VALUES('R0002', 'Dish 2', 'RC01', "
           "'Rice', 0.25)");
    d.exec("INSERT INTO ParaDate(Fdate, Ldate, fldWorkstation) VALUES('2025-01-01', '2025-01-31', 'desk-1')");
    // Each row as the columns the view had before the upgrade, by name: a
    // column a later release adds to a view keeps the rows it gave before.
    QHash<QString, QStringList> columnsBefore;
    const auto rows = [&d, &columnsBefore](const char* view, const char* order) {
        QStringList out;
        const RecordSet rs = d.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(view), QLatin1String(order)));
        const QString key = QString::fromLatin1(view);
        if (!columnsBefore.contains(key))
            columnsBefore.insert(key, rs.columns());
        for (const QVariantList& row : rs.rows()) {
            QStringList cells;
            for (const QString& column : columnsBefore.value(key)) {
                const QVariant v = row.value(rs.columnIndex(column));
                cells << column + QLatin1Char('=') + (v.isNull() ? QStringLiteral("NULL") : variantText(v));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    const std::pair<const char*, const char*> views[] = {
        {"vwRestMenuAll", "repid"}, {"vwAllSalesTips", "itemid"}, {"vwRestaurantSales", "Kotno"},
        {"vwBarStock04", "Item_code"}};
    QHash<QString, QStringList> before;
    for (const auto& [view, order] : views)
        before.insert(QString::fromLatin1(view), rows(view, order));
    ASSERT_EQ(before.value("vwRestMenuAll").size(), 4);
    ASSERT_EQ(before.value("vwAllSalesTips").size(), 2);
    ASSERT_EQ(before.value("vwBarStock04").size(), 1);

    schema::upgrade(d);

    for (const auto& [view, order] : views)
        EXPECT_EQ(rows(view, order), before.value(QString::fromLatin1(view))) << view;
    EXPECT_EQ(variantText(d.scalar("SELECT MenuByPesk FROM vwRestMenuAll WHERE repid = 'R0003'")), "Dish 3   _RST   R0003");
    EXPECT_EQ(variantText(d.scalar("SELECT MenuByPesk FROM vwRestMenuAll WHERE repid = 'K0001'")), "Lager   _   K0001");
}
