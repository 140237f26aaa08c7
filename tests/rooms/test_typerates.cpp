#include "roomfixture.h"

#include "core/dollarrate.h"
#include "core/money.h"

using namespace hotel;

// The Taka rents are the US$ rates times the dollar rate, exactly: a double
// product stores 33.33 x 84.15 as 2804.7194999999997 on a NUMERIC column.
TEST_F(RoomTest, TypeRatesPushExactTakaRents)
{
    addType("DELUXE", QStringLiteral("33.33"), "DLX", QStringLiteral("45.07"));
    addRoom(101, "DELUXE");
    database().exec("UPDATE srt2 SET rate = '84.15'");
    const Money rate = hotel::dollarRate(database());
    EXPECT_EQ(rate, *Money::parse("84.15"));
    rooms::pushAllTypeRates(database(), rate);
    RecordSet r = database().query("SELECT Drate, Drate2, Rent_taka, Rent2, Rent3 FROM rlist WHERE Room_No = 101");
    EXPECT_EQ(Money::fromSql(r.value("Drate")), *Money::parse("33.33"));
    EXPECT_EQ(Money::fromSql(r.value("Rent_taka")), *Money::parse("2804.7195"));
    EXPECT_EQ(Money::fromSql(r.value("Rent2")), *Money::parse("3792.6405"));
    EXPECT_EQ(Money::fromSql(r.value("Rent3")), *Money::parse("3792.6405"));
    EXPECT_EQ(r.text("Rent_taka").left(9), "2804.7195");
}
