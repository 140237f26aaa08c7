/*
 * Checks the conditions that decide whether a room is ready, by writing a status into rlist and
 * counting whether the rule's SQL selects that room. One test goes through the statuses under four
 * rules, the other through an occupied and an unknown room. Rooms are created as OK and get their
 * status by an UPDATE afterwards.
 */
#include "roomfixture.h"

#include "rooms/readiness.h"

using namespace hotel;

// Each window's rule over every status a clerk can give a room, typed in
// the cases found in real data: the status is compared case-blind, so a
// "House use" room is house use on SQLite too.
TEST_F(RoomTest, ReadinessRulesOverEveryStatusInAnyCase)
{
    struct Case {
        const char* status;
        bool takeOver, groupCheckIn, freeList, roomChange;  // ready under each rule
    };
    const Case cases[] = {
        {"Ok", true, true, true, true},
        {"OK", true, true, true, true},
        {"Vacant Dust", false, false, false, false},
        {"vacant dust", false, false, false, false},
        {"Out Of Order", false, false, false, false},
        {"Out of order", false, false, false, false},
        {"House Use", false, false, false, true},
        {"House use", false, false, false, true},
        {"Block", false, true, true, true},
        {"Out Of Service", true, true, false, true},
    };
    addType("STD", 50, "STD", 60);
    int no = 100;
    for (const Case& c : cases) {
        // Each case gets a room of its own, 101 for the first and 110 for the last, so no status
        // carries over.
        addRoom(++no, "STD");
        database().exec("UPDATE rlist SET status = ? WHERE Room_No = ?", {QString::fromLatin1(c.status), no});
        auto ready = [&](const rooms::ReadyRule& rule) {
            return count("SELECT COUNT(*) FROM rlist WHERE Room_No = ? AND " + rooms::readyStatusSql(rule), {no}) == 1;
        };
        auto notReady = [&](const rooms::ReadyRule& rule) {
            return count("SELECT COUNT(*) FROM rlist WHERE Room_No = ? AND " + rooms::notReadyStatusSql(rule), {no})
                == 1;
        };
        EXPECT_EQ(ready(rooms::kTakeOverRule), c.takeOver) << c.status;
        EXPECT_EQ(ready(rooms::kGroupCheckInRule), c.groupCheckIn) << c.status;
        EXPECT_EQ(ready(rooms::kFreeRoomListRule), c.freeList) << c.status;
        EXPECT_EQ(ready(rooms::kRoomChangeRule), c.roomChange) << c.status;
        // The two conditions must be opposites: for Block takeOver is false, so notReady has to be
        // true, and vacantRoomNotReady as well.
        EXPECT_NE(notReady(rooms::kTakeOverRule), c.takeOver) << c.status;
        EXPECT_EQ(rooms::vacantRoomNotReady(database(), no), !c.takeOver) << c.status;
    }
}

TEST_F(RoomTest, AnOccupiedOrUnknownRoomIsNotRefusedAsNotReady)
{
    addType("STD", 50, "STD", 60);
    // gust = 1 makes the room occupied, so its Vacant Dust, refused in a vacant room, must not
    // count; 999 has no row.
    addRoom(201, "STD", 0, 1);
    database().exec("UPDATE rlist SET status = 'Vacant Dust' WHERE Room_No = 201");
    EXPECT_FALSE(rooms::vacantRoomNotReady(database(), 201));
    EXPECT_FALSE(rooms::vacantRoomNotReady(database(), 999));
}
