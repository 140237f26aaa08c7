/*
 * Sets up bookings 7 to 12 in rooms of differing state, then checks which kind of result and which
 * room number readReservedRoom gives for each key, arrival bound and condition. All the bookings
 * are in place before the first read, so the table's rows share one set of data. A last read
 * checks the guest's name, rate and departure.
 */
#include "fofixture.h"

#include "frontoffice/takeover.h"

using namespace hotel;
using frontoffice::ReservedRoom;
using frontoffice::ReservedRoomCondition;
using frontoffice::ReservedRoomKey;

// The one read of a reserved room that the three take-overs share: the key it
// selects on, the arrival bound, the bookings and rooms it refuses.
class ReservedRoomTest : public FrontOfficeTest {};

TEST_F(ReservedRoomTest, KeysBoundsAndRefusals)
{
    addRoom(101);
    addRoom(102, QStringLiteral("DELUXE"), 62.5_tk, 5000, QStringLiteral("Vacant Dust"));
    addRoom(103);
    // Booking 7: its second room (103) due today, its first (101) yesterday.
    addReservation(7, 1, 101, QDate(2024, 3, 29), QDate(2024, 4, 2), 55);
    addReservation(7, 2, 103, QDate(2024, 3, 30), QDate(2024, 4, 2), 60);
    addReservation(8, 1, 102, QDate(2024, 3, 30), QDate(2024, 4, 1));
    // Room 0 stands for no room chosen yet. The read still answers Found with room 0, so only the
    // kind tells this from NotFound.
    addReservation(9, 1, 0, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addReservation(10, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 1));
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 10");
    addReservation(11, 1, 103, QDate(2024, 3, 30), QDate(2024, 4, 1));
    // A booking with ar = 1 counts as arrived. AnyCondition lifts the test on fldCondition alone,
    // so this one stays NotFound where booking 10 is found.
    database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 11");
    // A room marked "Vacant Dust" while a guest is in it is no vacant room
    // that is not ready: the take-over passes it.
    addRoom(104, QStringLiteral("DELUXE"), 62.5_tk, 5000, QStringLiteral("Vacant Dust"), 1);
    addReservation(12, 1, 104, QDate(2024, 3, 30), QDate(2024, 4, 1));

    struct Case {
        const char* name;
        ReservedRoomKey by;
        QString key;
        // The earliest arrival accepted, that day included: from 30 March, booking 7 loses room
        // 101, due on the 29th, and gives 103. Without a value there is no bound.
        std::optional<QDate> from;
        ReservedRoom::Kind kind;
        int room;
        ReservedRoomCondition condition = ReservedRoomCondition::ActiveOnly;
    };
    const Case cases[] = {
        {"room key", ReservedRoomKey::RoomKey, "00000007-01", std::nullopt, ReservedRoom::Found, 101},
        {"room key due before the bound", ReservedRoomKey::RoomKey, "00000007-01", QDate(2024, 3, 30),
         ReservedRoom::NotFound, 0},
        {"number: first room by key", ReservedRoomKey::ReservationNo, "7", std::nullopt, ReservedRoom::Found, 101},
        {"number: first room still due", ReservedRoomKey::ReservationNo, "7", QDate(2024, 3, 30), ReservedRoom::Found,
         103},
        {"dusty room", ReservedRoomKey::RoomKey, "00000008-01", std::nullopt, ReservedRoom::RoomNotReady, 102},
        {"no room chosen", ReservedRoomKey::RoomKey, "00000009-01", std::nullopt, ReservedRoom::Found, 0},
        {"cancelled", ReservedRoomKey::RoomKey, "00000010-01", std::nullopt, ReservedRoom::NotFound, 0},
        {"cancelled, any condition asked", ReservedRoomKey::RoomKey, "00000010-01", std::nullopt, ReservedRoom::Found,
         101, ReservedRoomCondition::AnyCondition},
        {"arrived, any condition asked", ReservedRoomKey::RoomKey, "00000011-01", std::nullopt, ReservedRoom::NotFound,
         0, ReservedRoomCondition::AnyCondition},
        {"unknown", ReservedRoomKey::RoomKey, "00000099-01", std::nullopt, ReservedRoom::NotFound, 0},
        {"dusty but occupied room", ReservedRoomKey::RoomKey, "00000012-01", std::nullopt, ReservedRoom::Found, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReservedRoom r = frontoffice::readReservedRoom(database(), c.by, c.key, c.from, c.condition);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.room, c.room);
    }

    const ReservedRoom r = frontoffice::readReservedRoom(database(), ReservedRoomKey::RoomKey, "00000007-02");
    EXPECT_EQ(r.lastName, QStringLiteral("LAST2"));
    EXPECT_EQ(r.rateAmount, Money::fromTaka(60));
    EXPECT_EQ(r.departure, QDate(2024, 4, 2));
}
