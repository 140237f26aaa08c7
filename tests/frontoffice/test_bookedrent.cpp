// A booking's rent per night under one rule: the save and the update store
// it to the cent (a negative rent is refused, tests/reservations), and every
// check-in takes a stored rent to the cent before its Taka is worked out, so
// a rent that an older save kept as 85.125 gives the Taka of 85.12 whether
// or not the booking was ever updated.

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

TEST(BookedRentRule, TheRentIsTakenToTheCentThenItsTakaToThePoisa)
{
    const struct {
        const char* rate;
        const char* perDollar;
        const char* usd;
        const char* taka;
    } cases[] = {
        {"85.125", "80", "85.12", "6809.6"},      // a half cent to the even cent
        {"85.12", "80", "85.12", "6809.6"},       // as the update stored it
        {"85.135", "80", "85.14", "6811.2"},
        {"62.5", "117.2575", "62.5", "7328.59"},  // 7328.59375: the Taka to the poisa
        {"0", "80", "0", "0"},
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

// The single check-in's take-over and the group check-in's rooms give one
// Taka rent for a stored 85.125 and a stored 85.12 (srt2's 80 Taka per US$).
TEST_F(BookedRent, EveryCheckInGivesTheTakaOfTheRentToTheCent)
{
    for (int r : {301, 302, 303})
        addRoom(r);
    addReservation(15, 1, 301, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.125);
    addReservation(15, 2, 302, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.125);
    addReservation(15, 3, 303, QDate(2024, 3, 30), QDate(2024, 4, 1), 85.12);
    for (const char* proof : {"00000015-01", "00000015-03"}) {
        SCOPED_TRACE(proof);
        const ReservationTakeOver t = reservationTakeOver(database(), clerk(), QString::fromLatin1(proof));
        EXPECT_EQ(t.rent.taka.value_or(""), "6809.6");
        EXPECT_EQ(t.rent.newDollar.value_or(""), "85.12");
    }

    CheckInData d;
    d.stay.set("date", QDate(2024, 3, 30));
    d.stay.set("taka", amount("6809.6"));
    d.guestType = "RESERVATION";
    d.roomNo = 301;
    d.roomType = "DELUXE";
    d.checkIn = QDate(2024, 3, 30);
    d.checkOut = QDate(2024, 4, 1);
    d.nights = 2;
    d.dollarRate = Money::fromTaka(80);
    d.reservationNo = "15";
    d.regProof = "00000015-01";
    for (const auto& [room, proof] : {std::pair{302, "00000015-02"}, std::pair{303, "00000015-03"}})
        d.groupEntries << QStringLiteral("%1    62.5       DELUXE").arg(room) + QString(50, ' ') + QString::fromLatin1(proof);
    ASSERT_EQ(saveGroupCheckIn(database(), clerk(), d).kind, CheckInResult::Saved);
    for (int room : {302, 303}) {
        SCOPED_TRACE(room);
        EXPECT_EQ(Money::fromSql(database().scalar("SELECT taka FROM Master WHERE roomno = ? AND gust = 1", {room})),
                  amount("6809.6"));
    }
}
