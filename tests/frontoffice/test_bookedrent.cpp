// A booking's rent per night as the check-ins take it: the save and the
// update store the rent typed (a negative rent is refused,
// tests/reservations); the reservation take-over shows it to the cent and
// its Taka, the stored rent times the dollar rate, to the poisa; the group
// check-in's rooms take the stored rent times the dollar rate.

#include "fofixture.h"

#include "frontoffice/checkin.h"
#include "frontoffice/ratecalc.h"
#include "frontoffice/takeover.h"
#include "support/readers.h"

using namespace hotel;
using namespace hotel::frontoffice;
using hotel::test::amount;

namespace {

class BookedRent : public FrontOfficeTest {};

}  // namespace

TEST(BookedRentRule, TheTakaIsTheStoredRentTimesTheDollarRateToThePoisa)
{
    const struct {
        const char* rate;
        const char* perDollar;
        const char* usd;
        const char* taka;
    } cases[] = {
        {"85.125", "80", "85.12", "6810"},        // a half cent to the even cent; the Taka of 85.125
        {"85.12", "80", "85.12", "6809.6"},
        {"49.995", "80", "50", "3999.6"},
        {"40.125", "80", "40.12", "3210"},
        {"62.5", "117.2575", "62.5", "7328.59"},  // 7328.59375: the Taka to the poisa
        {"0", "80", "0", "0"},
        // 1499999.9 + 0.014999999: short of the half, though its millionths are on it.
        {"100.000001", "14999.999", "100", "1499999.91"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(bookedRentUsd(amount(c.rate)), amount(c.usd));
        EXPECT_EQ(bookedRentTaka(amount(c.rate), amount(c.perDollar)), amount(c.taka));
        const TakeOverRent t = takeOverRent(amount(c.rate), QString(), amount(c.perDollar), std::nullopt);
        EXPECT_EQ(t.newDollar.value_or(""), amount(c.usd).toString());
        EXPECT_EQ(t.taka.value_or(""), amount(c.taka).toString());
    }
}

// The single check-in's take-over and the group check-in's rooms each give
// the Taka of the rent as stored (srt2's 80 Taka per US$): 85.125 is 6810,
// 85.12 is 6809.6, 40.125 is 3210.
TEST_F(BookedRent, EveryCheckInGivesTheTakaOfTheStoredRent)
{
    for (int r : {301, 302, 303, 304})
        addRoom(r);
    addReservation(15, 1, 301, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.125_tk);
    addReservation(15, 2, 302, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.125_tk);
    addReservation(15, 3, 303, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.12_tk);
    addReservation(15, 4, 304, QDate(2024, 3, 30), QDate(2024, 4, 1), 40.125_tk);
    const struct {
        const char* proof;
        const char* taka;
        const char* usd;
    } takeOvers[] = {{"00000015-01", "6810", "85.12"}, {"00000015-03", "6809.6", "85.12"}, {"00000015-04", "3210", "40.12"}};
    for (const auto& c : takeOvers) {
        SCOPED_TRACE(c.proof);
        const ReservationTakeOver t = reservationTakeOver(database(), clerk(), QString::fromLatin1(c.proof));
        EXPECT_EQ(t.rent.taka.value_or(""), c.taka);
        EXPECT_EQ(t.rent.newDollar.value_or(""), c.usd);
    }

    CheckInData d;
    d.stay.set("date", QDate(2024, 3, 30));
    d.stay.set("taka", amount("6810"));
    d.guestType = "RESERVATION";
    d.roomNo = 301;
    d.roomType = "DELUXE";
    d.checkIn = QDate(2024, 3, 30);
    d.checkOut = QDate(2024, 4, 1);
    d.nights = 2;
    d.dollarRate = Money::fromTaka(80);
    d.reservationNo = "15";
    d.regProof = "00000015-01";
    for (const auto& [room, proof] :
         {std::pair{302, "00000015-02"}, std::pair{303, "00000015-03"}, std::pair{304, "00000015-04"}})
        d.groupEntries << QStringLiteral("%1    62.5       DELUXE").arg(room) + QString(50, ' ') + QString::fromLatin1(proof);
    ASSERT_EQ(saveGroupCheckIn(database(), clerk(), d).kind, CheckInResult::Saved);
    for (const auto& [room, taka] : {std::pair{302, "6810"}, std::pair{303, "6809.6"}, std::pair{304, "3210"}}) {
        SCOPED_TRACE(room);
        EXPECT_EQ(Money::fromSql(database().scalar("SELECT taka FROM Master WHERE roomno = ? AND gust = 1", {room})),
                  amount(taka));
    }
}
