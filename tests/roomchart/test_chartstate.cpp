// The chart's colour classes and counters, on plain rows, and their reading.

#include "chartfixture.h"
#include "roomchart/chartstate.h"

#include <vector>

using namespace hotel;
using namespace hotel::roomchart;

namespace {

// Feeds hand-made rooms, stays and bookings to buildChart and checks the class, the counters and
// the label position it gives back for a room. The dates in these inputs are offsets from one
// fixed day, so no result depends on the clock. The last test takes the longer path: it fills the
// database tables, lets readChart turn them into the same kind of input, and passes that to
// buildChart. The remaining tests call the helpers for occupancy text, room numbers and colours
// directly, without a chart.
const QDate kToday(2024, 3, 30);

// The defaults describe an empty, usable room of an ordinary type, so a case spells out only what
// makes its room different.
ChartRoom room(int no, int gust = 0, const QString& status = QStringLiteral("Ok"),
               const QString& type = QStringLiteral("DELUXE"))
{
    return ChartRoom{no, gust, status, type};
}

ChartStay stay(int no, const QDate& arrival, const QDate& departure, const QString& type = QStringLiteral("DELUXE"))
{
    return ChartStay{no, type, arrival, departure};
}

// Turns a class into words so that a failed comparison prints a readable name. The switch has no
// default, which lets a compiler warn when a new class is not listed; such a class would read "?".
const char* nameOf(RoomClass c)
{
    switch (c) {
    case RoomClass::Vacant: return "vacant";
    case RoomClass::InHouse: return "in house";
    case RoomClass::ArrivalToday: return "arrival today";
    case RoomClass::Occupied: return "occupied";
    case RoomClass::DueOut: return "due out";
    case RoomClass::OutOfService: return "out of service";
    case RoomClass::OutOfOrder: return "out of order";
    case RoomClass::CheckedInToday: return "checked in today";
    case RoomClass::HouseUse: return "house use";
    case RoomClass::VacantDirty: return "vacant dirty";
    case RoomClass::DirtyWithArrival: return "vacant dirty with an arrival";
    }
    return "?";
}

}  // namespace

// One room in each case, with whatever stays and bookings it has; the later
// step wins.
TEST(ChartClasses, TheLaterStepWins)
{
    const QDate earlier = kToday.addDays(-3), later = kToday.addDays(2);
    struct Case {
        const char* what;
        ChartRoom room;
        std::vector<ChartStay> stays;
        int arrivalsToday;
        RoomClass expected;
    };
    // The rows pair situations that compete for one label. A stay from today to today is both due
    // out and checked in today, and ends as CheckedInToday; with the status HOUSE USE the same
    // dates end as HouseUse. A booking turns a vacant dirty room into DirtyWithArrival but leaves
    // an out-of-order room OutOfOrder. The premium type and room 4000 are exceptions: premium
    // stays InHouse in house and Vacant when out of order, and 4000 stays Occupied although its
    // stay is overdue.
    const std::vector<Case> cases = {
        {"a vacant room", room(101), {}, 0, RoomClass::Vacant},
        {"an occupied room", room(101, 1, "WALK-IN"), {stay(101, earlier, later)}, 0, RoomClass::Occupied},
        {"an arrival on a vacant room", room(101), {}, 1, RoomClass::ArrivalToday},
        {"an arrival on an occupied room", room(101, 1, "WALK-IN"), {stay(101, earlier, later)}, 1, RoomClass::Occupied},
        {"a stay due out today", room(101, 1, "WALK-IN"), {stay(101, earlier, kToday)}, 0, RoomClass::DueOut},
        {"a stay overdue", room(101, 1, "WALK-IN"), {stay(101, earlier, earlier)}, 0, RoomClass::DueOut},
        {"a stay that arrived today and leaves today", room(101, 1, "WALK-IN"), {stay(101, kToday, kToday)}, 0,
         RoomClass::CheckedInToday},
        {"a house-use stay due out", room(101, 1, "HOUSE USE"), {stay(101, kToday, kToday)}, 0, RoomClass::HouseUse},
        {"out of service", room(101, 0, "Out Of Service"), {}, 0, RoomClass::OutOfService},
        {"an arrival on an out-of-order room", room(101, 0, "Out Of Order"), {}, 1, RoomClass::OutOfOrder},
        {"vacant dirty", room(101, 0, "Vacant Dust"), {}, 0, RoomClass::VacantDirty},
        {"vacant dirty in another letter case", room(101, 0, "VACANT DUST"), {}, 0, RoomClass::VacantDirty},
        {"an arrival on a vacant dirty room", room(101, 0, "Vacant Dust"), {}, 1, RoomClass::DirtyWithArrival},
        {"an in-house premium room keeps the first red", room(101, 1, "WALK-IN", "PREMIUM ROOM-E"),
         {stay(101, kToday, kToday, "PREMIUM ROOM-E")}, 0, RoomClass::InHouse},
        {"a premium room out of order", room(101, 0, "Out Of Order", "PREMIUM ROOM-E"), {}, 0, RoomClass::Vacant},
        {"a premium room vacant dirty", room(101, 0, "Vacant Dust", "PREMIUM ROOM-E"), {}, 0, RoomClass::VacantDirty},
        {"the cash room in house", room(4000, 1, "CASH ENTRY"), {stay(4000, earlier, earlier)}, 0, RoomClass::Occupied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartInput in;
        in.loadDate = kToday;
        in.rooms = {c.room};
        in.stays = QVector<ChartStay>(c.stays.begin(), c.stays.end());
        // Each count becomes one booking row for the case's own room, so 0 leaves the list of
        // arrivals empty.
        for (int i = 0; i < c.arrivalsToday; ++i)
            in.arrivals.push_back({c.room.roomNo, QStringLiteral("DELUXE")});
        const Chart chart = buildChart(in);
        // Stops the test here if the sizes differ, because the next line indexes the first class.
        ASSERT_EQ(chart.classes.size(), 1);
        EXPECT_STREQ(nameOf(chart.classes[0]), nameOf(c.expected));
    }
}

// A counter is not a tally of the final classes: a room may add to several counters, or to one
// that its last colour no longer shows. Room 105 ends as DirtyWithArrival, yet counts as an
// arrival, a dirty arrival and a vacant dirty room.
TEST(ChartClasses, TheCountersFollowEachStepsOwnRows)
{
    ChartInput in;
    in.loadDate = kToday;
    // 101 occupied, 102 due out, 103 checked in today, 104 house use, 105 and
    // 106 vacant dirty, 107 out of order, 108 out of service, 109 and 110
    // vacant, 111 a premium room in house, 4000 the cash room in house.
    in.rooms = {room(101, 1, "WALK-IN"),         room(102, 1, "WALK-IN"),     room(103, 1, "RESERVATION"),
                room(104, 1, "HOUSE USE"),       room(105, 0, "Vacant Dust"), room(106, 0, "Vacant Dust"),
                room(107, 0, "Out Of Order"),    room(108, 0, "Out Of Service"), room(109), room(110),
                room(111, 1, "WALK-IN", "PREMIUM ROOM-E"), room(4000, 1, "CASH ENTRY")};
    // 104 and 111 arrive and leave today, so their dates alone would fit both due out and checked
    // in today; the house-use status and the premium type decide what they add. The stay of 999
    // has no room in the list and must change no counter.
    in.stays = {stay(101, kToday.addDays(-2), kToday.addDays(3)), stay(102, kToday.addDays(-2), kToday),
                stay(103, kToday, kToday.addDays(2)),             stay(104, kToday, kToday),
                stay(111, kToday, kToday, "PREMIUM ROOM-E"),      stay(4000, kToday.addDays(-9), kToday),
                stay(999, kToday, kToday)};
    // Two bookings of 109 today (counted twice), one on the occupied 101, one
    // on the dirty 105, one on a room not on the chart.
    in.arrivals = {{109, "DELUXE"}, {109, "DELUXE"}, {101, "DELUXE"}, {105, "DELUXE"}, {555, "DELUXE"}};
    const Chart c = buildChart(in);
    const ChartCounts& n = c.counts;
    EXPECT_EQ(n.occupied, 5);          // 101 to 104 and 111; not the cash room
    EXPECT_EQ(n.outOfOrder, 1);
    EXPECT_EQ(n.freeRooms, 3);         // 108 (out of service counts), 109, 110
    EXPECT_EQ(n.arrivals, 4);          // 109 twice, 101, and the dirty 105 before step 14
    EXPECT_EQ(n.dirtyArrivals, 1);
    // The figure is not held at zero: more bookings than free rooms may take it below.
    EXPECT_EQ(n.vacant(), -2);
    EXPECT_EQ(n.dueOut, 1);            // 102; not the house-use 104, the premium 111, the cash room
    EXPECT_EQ(n.checkedInToday, 2);    // 103 and 104 (premium 111 left out)
    EXPECT_EQ(n.houseUse, 1);
    EXPECT_EQ(n.vacantDirty, 2);
    EXPECT_EQ(n.outOfService, 1);
    EXPECT_EQ(c.firstInHouse, 101);
    // The divisor does not come from the twelve rooms listed. roomCount is left at its default
    // here, and 59 is 60 less the one room out of order.
    EXPECT_EQ(occupancyText(n.occupancy), "8.47");  // 5 x 100 / 59
    // labelOf gives the position of a room number in classes, so these checks do not rely on the
    // order in which the rooms were added.
    EXPECT_EQ(c.classes[c.labelOf.value(104)], RoomClass::HouseUse);
    EXPECT_EQ(c.classes[c.labelOf.value(109)], RoomClass::ArrivalToday);
    EXPECT_EQ(c.classes[c.labelOf.value(105)], RoomClass::DirtyWithArrival);
}

TEST(ChartClasses, EveryRoomTakesPartHowEverManyThereAre)
{
    ChartInput in;
    in.loadDate = kToday;
    // Rooms 1 to 30 are in house, 31 to 240 are vacant and 241 to 250 are out of order. Only room
    // 30 gets a stay below, yet the occupancy expected counts all 30, so the occupied counter
    // rests on gust and not on the stay rows.
    for (int no = 1; no <= 250; ++no)
        in.rooms.push_back(room(no, no <= 30 ? 1 : 0, no > 240 ? QStringLiteral("Out Of Order") : QStringLiteral("Ok")));
    in.stays.push_back(stay(30, kToday, kToday.addDays(1)));
    in.arrivals.push_back({200, "DELUXE"});
    // Differs from the 250 rooms on purpose: occupancy must use this number, while every room in
    // the list still gets its class.
    in.roomCount = 60;
    const Chart c = buildChart(in);
    EXPECT_EQ(c.rooms.size(), 250);
    EXPECT_EQ(c.classes[c.labelOf.value(245)], RoomClass::OutOfOrder);
    EXPECT_EQ(c.classes[c.labelOf.value(200)], RoomClass::ArrivalToday);
    EXPECT_EQ(c.classes[c.labelOf.value(30)], RoomClass::CheckedInToday);
    EXPECT_EQ(c.counts.outOfOrder, 10);
    EXPECT_EQ(c.counts.arrivals, 1);
    EXPECT_EQ(occupancyText(c.counts.occupancy), "60");  // 30 x 100 / (60 - 10)
}

TEST(ChartClasses, OccupancyIsZeroWhenEveryRoomIsOutOfOrder)
{
    ChartInput in;
    in.loadDate = kToday;
    // Two rooms less two out of order leaves a divisor of 0, and roomCount 1 further down gives 1
    // - 2 = -1. Neither may reach the text as a division result; both read "0".
    in.roomCount = 2;
    in.rooms = {room(101, 0, "Out Of Order"), room(102, 0, "Out Of Order")};
    EXPECT_EQ(occupancyText(buildChart(in).counts.occupancy), "0");
    in.roomCount = 1;  // more out of order than the count of rooms
    EXPECT_EQ(occupancyText(buildChart(in).counts.occupancy), "0");
}

TEST(ChartClasses, OccupancyShowsAtMostTwoDecimalsWithoutTrailingZeros)
{
    // 8.125 is exact in binary and so a true tie between 8.12 and 8.13; the text expected is 8.12.
    // 66.67 shows that other values are rounded and not cut off.
    const struct {
        float value;
        const char* text;
    } cases[] = {{100.0f / 3.0f, "33.33"}, {50.0f, "50"}, {12.5f, "12.5"}, {200.0f / 3.0f, "66.67"}, {0.0f, "0"},
                 {8.125f, "8.12"}};
    for (const auto& c : cases)
        EXPECT_EQ(occupancyText(c.value), c.text) << c.value;
}

TEST(ChartClasses, ARoomNumberIsAWholeNumberOfAtMostFiveDigits)
{
    // 0 stands for "no room". Reading stops at the first character after the digits, so "101 To
    // 205" gives 101 and "12.7" gives 12, and leading zeros do not matter. The twenty-digit text
    // is larger than a 64-bit integer holds and must give 0, not a wrapped number.
    const struct {
        const char* text;
        int room;
    } cases[] = {{"101", 101}, {"0101", 101}, {" 205 ", 205}, {"101 To 205", 101}, {"", 0}, {"N/A", 0},
                 {"-5", 0}, {"99999", 99999}, {"100000", 0}, {"99999999999999999999", 0}, {"12.7", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(roomNumberOf(c.text), c.room) << c.text;
}

TEST(ChartClasses, APanelIsChosenByTheBackgroundALabelEndedWith)
{
    // The panel is found from the colour alone, so a changed background in coloursOf can also
    // change which panel opens. Classes with a guest in the room lead to Stay.
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::InHouse).background), Panel::Stay);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::Occupied).background), Panel::Stay);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::DueOut).background), Panel::Stay);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::CheckedInToday).background), Panel::Stay);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::HouseUse).background), Panel::Stay);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::Vacant).background), Panel::Room);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::VacantDirty).background), Panel::Room);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::OutOfOrder).background), Panel::Room);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::OutOfService).background), Panel::Room);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::ArrivalToday).background), Panel::Arrival);
    EXPECT_EQ(panelOfBackground(coloursOf(RoomClass::DirtyWithArrival).background), Panel::None);
    // The number holds blue, green and red from the high byte down: 0x71 is blue 113, 0xAA is
    // green 170 and 0xB3 is red 179. QColor takes red first, hence the reversed order in the next
    // check.
    EXPECT_EQ(bgrOf(vbColour(0x71AAB3)), 0x71AAB3u);
    EXPECT_EQ(vbColour(0x71AAB3), QColor(179, 170, 113));
}

// ---------------------------------------------------------------- reading

class ChartReading : public ChartTest {};

TEST_F(ChartReading, TheRowsComeFromTheRoomStayAndBookingTables)
{
    addRoom(101);
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(2000);
    database().exec("INSERT INTO rlist(Room_No, Room_Type, extra, gust, status) VALUES(300, 'FOLIO', 1, 0, 'Ok')");
    Stay s = stayIn(101);
    // Arriving on the chart's day is what makes 101 CheckedInToday below.
    s.arrival = QDate(2024, 3, 30);
    addStay(s);
    // Only this booking may be read. The second arrives a day later and is also set to condition
    // N, and the third arrives today but has ar set to 1.
    addReservation(1, 1, 102, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addReservation(2, 1, 102, QDate(2024, 3, 31), QDate(2024, 4, 1));
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 2");
    addReservation(3, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 1));
    database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 3");

    const ChartInput in = readChart(database(), QDate(2024, 3, 30), QDate(2024, 3, 30), 60);
    ASSERT_EQ(in.rooms.size(), 2);  // neither the house account nor a row that is no room
    EXPECT_EQ(in.rooms[0].roomNo, 101);
    EXPECT_EQ(in.rooms[0].gust, 1);
    EXPECT_EQ(in.rooms[1].status, "Vacant Dust");
    ASSERT_EQ(in.stays.size(), 1);
    EXPECT_EQ(in.stays[0].arrival, QDate(2024, 3, 30));
    ASSERT_EQ(in.arrivals.size(), 1);  // the active booking of today that has not arrived
    EXPECT_EQ(in.arrivals[0].roomNo, 102);
    const Chart c = buildChart(in);
    // The classes stand in the order of the rooms read, 101 and then 102.
    EXPECT_EQ(c.classes[0], RoomClass::CheckedInToday);
    EXPECT_EQ(c.classes[1], RoomClass::DirtyWithArrival);
}
