#include "core/db.h"
#include "core/schema.h"
#include "frontoffice/frontofficeschema.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

class FrontOfficeSchema : public DbTest {};

TEST_F(FrontOfficeSchema, StayTablesKeepTheirStoredColumnOrder)
{
    Database& d = database();
    RecordSet m = d.query("SELECT * FROM Master");
    ASSERT_EQ(m.columnCount(), 65);
    EXPECT_EQ(m.columnName(0).toLower(), "date");
    EXPECT_EQ(m.columnName(18).toLower(), "roomno");
    EXPECT_EQ(m.columnName(30).toLower(), "rcard");
    EXPECT_EQ(m.columnName(56).toLower(), "dd");
    EXPECT_EQ(m.columnName(64).toLower(), "fldstatus");
    RecordSet s = d.query("SELECT * FROM MasterSub");
    ASSERT_EQ(s.columnCount(), 66);
    EXPECT_EQ(s.columnName(48).toLower(), "droptime");
    EXPECT_EQ(s.columnName(49).toLower(), "newregno");
    EXPECT_EQ(s.columnName(50).toLower(), "designation");
    for (int c = 0; c < 49; ++c)
        EXPECT_EQ(m.columnName(c).toLower(), s.columnName(c).toLower());
    EXPECT_EQ(masterColumns().size(), 65);
    EXPECT_EQ(masterSubColumns().size(), 66);
    EXPECT_EQ(d.query("SELECT * FROM PreviousGuest").columnCount(), 67);
    // The day close's copies are the closed day followed by a whole stay or
    // guest row, column for column in the stored order.
    const struct {
        const char* copy;
        const RecordSet& whole;
    } copies[] = {{"PreviusMaster", m}, {"PreviousGuest", s}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.copy);
        RecordSet p = d.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c.copy)));
        ASSERT_EQ(p.columnCount(), c.whole.columnCount() + 1);
        EXPECT_EQ(p.columnName(0).toLower(), "sdate");
        for (int col = 0; col < c.whole.columnCount(); ++col)
            EXPECT_EQ(p.columnName(col + 1).toLower(), c.whole.columnName(col).toLower()) << col;
    }
    EXPECT_EQ(d.query("SELECT * FROM s1").columnCount(), 35);
    EXPECT_EQ(d.query("SELECT * FROM r1").columnCount(), 16);
    EXPECT_EQ(d.query("SELECT * FROM tblRaseControl").columnCount(), 35);
}

TEST_F(FrontOfficeSchema, NationalityAndProfessionListsComeWithTheDatabase)
{
    Database& d = database();
    EXPECT_GT(d.scalar("SELECT COUNT(*) FROM tblCountry").toInt(), 100);
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblCountry WHERE Nat = ?", {"BANGLADESH"}));
    EXPECT_GT(d.scalar("SELECT COUNT(*) FROM tblProfession").toInt(), 20);
    EXPECT_TRUE(d.exists("SELECT 1 FROM tblProfession WHERE Occuption = ?", {"BUSINESS"}));
}

TEST_F(FrontOfficeSchema, TheGuestListsLookupsByDateHaveTheirIndexesFromTheSecondVersion)
{
    Database& d = database();
    // The fourth version keys the room nights and the chart months, the
    // fifth the companies' names, the sixth indexes the open lines and the
    // stays in house, the seventh adds the company of private guests, the
    // eighth indexes the day's bookings and departures, the ninth the
    // bookings still to come.
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    const QStringList indexes = {"ix_s1_date_sname", "ix_s1_date_scode", "ix_PreviousGuest_sdate"};
    // A database of the first version gets them at its next start; dropping
    // an index that is not there fails. (The later version's code columns go
    // too, as a first-version database has none.)
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    d.exec("DROP VIEW vwPreviousGuest");  // the police export's view reads the codes
    d.exec("ALTER TABLE tblCountry DROP COLUMN CountryCode");
    d.exec("ALTER TABLE tblProfession DROP COLUMN ProCode");
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 1 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}

TEST_F(FrontOfficeSchema, TheDayCloseLookupsHaveTheirIndexesFromTheSixthVersion)
{
    Database& d = database();
    const QStringList indexes = {"ix_s1_close", "ix_Master_gust", "ix_Master_doar", "ix_MasterSub_gust"};
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 5 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}

TEST_F(FrontOfficeSchema, TheChartsDayLookupsHaveTheirIndexesFromTheEighthVersion)
{
    Database& d = database();
    const QStringList indexes = {"ix_reseSub_arrival", "ix_MasterSub_left", "ix_Master_dod"};
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 7 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}

TEST_F(FrontOfficeSchema, TheBookingsStillToComeHaveTheirIndexesFromTheNinthVersion)
{
    Database& d = database();
    const QStringList indexes = {"ix_reseSub_due_room", "ix_reseSub_due", "ix_reseSub_pending"};
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 8 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}

TEST_F(FrontOfficeSchema, TheAdvancesOfADayHaveTheirIndexesFromTheTenthVersion)
{
    Database& d = database();
    const QStringList indexes = {"ix_r1_date", "ix_r1_refunded"};
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 9 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "frontoffice"), 10);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}

TEST_F(FrontOfficeSchema, EveryDatabaseHasTheCompanyOfPrivateGuestsOnce)
{
    Database& d = database();
    auto companies = [&] { return d.scalar("SELECT COUNT(*) FROM MKTVendors").toInt(); };
    EXPECT_EQ(companies(), 1);
    EXPECT_TRUE(d.exists("SELECT 1 FROM MKTVendors WHERE FullName = 'N/A' AND IDName = 'N/A' AND Service IS NULL "
                         "AND VAT IS NULL"));
    // A database of the sixth version gets it at its next start ...
    d.exec("DELETE FROM MKTVendors");
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 6 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(companies(), 1);
    EXPECT_TRUE(d.exists("SELECT 1 FROM MKTVendors WHERE FullName = 'N/A'"));
    // ... and one whose users made it by hand keeps theirs.
    d.exec("DELETE FROM MKTVendors");
    d.exec("INSERT INTO MKTVendors(IDName, FullName, Fax) VALUES('PRIVATE', 'n/a', '029901')");
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 6 WHERE fldModule = 'frontoffice'");
    schema::upgrade(d);
    EXPECT_EQ(companies(), 1);
    EXPECT_TRUE(d.exists("SELECT 1 FROM MKTVendors WHERE IDName = 'PRIVATE' AND Fax = '029901'"));
}
