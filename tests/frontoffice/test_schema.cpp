#include "common/db.h"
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
