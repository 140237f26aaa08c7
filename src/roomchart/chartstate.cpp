/*
 * Gives every room on the chart a class, and the whole chart its totals. readChart loads rooms,
 * stays and arrivals into a ChartInput, and buildChart turns that into a Chart without using the
 * database. buildChart works in ordered steps: a later step overwrites the class an earlier one
 * set, but counters already raised stay raised, so one room can count in several totals. coloursOf
 * then gives a class its colours, and panelOfBackground goes from a background colour to the panel
 * that belongs to it.
 */
#include "chartstate.h"

#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::roomchart {

// The first value of each pair is the background, which panelOfBackground matches literally, so a
// change here must be made there too. InHouse and Occupied share 0xC0 and differ only in the
// second colour.
ClassColours coloursOf(RoomClass c)
{
    switch (c) {
    case RoomClass::Vacant: return {0x808000, 0xE0E0E0};
    case RoomClass::InHouse: return {0xC0, 0xE0E0E0};
    case RoomClass::ArrivalToday: return {0x80FF, 0x0};
    case RoomClass::Occupied: return {0xC0, 0xFFFFFF};
    case RoomClass::DueOut: return {0xAB8FFC, 0x0};
    case RoomClass::OutOfService: return {0xFFFF80, 0x0};
    case RoomClass::OutOfOrder: return {0xFFFF, 0x0};
    case RoomClass::CheckedInToday: return {0xFF00FF, 0x0};
    case RoomClass::HouseUse: return {0xC000, 0x0};
    case RoomClass::VacantDirty: return {0x71AAB3, 0x0};
    case RoomClass::DirtyWithArrival: return {0x80C0FF, 0x0};
    }
    return {0x808000, 0xE0E0E0};
}

// Red sits in the lowest byte: 0x80C0FF gives red 255, green 192 and blue 128. Bits above the 24th
// are ignored.
QColor vbColour(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The inverse of vbColour, so a colour taken from a QColor can be compared with the constants
// here: red 0xB3, green 0xAA, blue 0x71 give 0x71AAB3.
quint32 bgrOf(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

Panel panelOfBackground(quint32 bgr)
{
    switch (bgr) {
    case 0xC0:
    case 0xAB8FFC:
    case 0xFF00FF:
    case 0xC000:
        return Panel::Stay;
    case 0x808000:
    case 0x71AAB3:
    case 0xFFFF:
    case 0xFFFF80:
        return Panel::Room;
    case 0x80FF:
        return Panel::Arrival;
    default:
        return Panel::None;
    }
}

int roomNumberOf(const QString& text)
{
    const double n = LeadingNumber(text.trimmed());
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. Negative numbers and those from 100000 up become 0, and a fraction is cut off.
    return n >= 0 && n < 100000 ? int(n) : 0;
}

bool isPseudoRoom(int room) { return room == 2000 || room == 4000 || room == 6000 || room == 7000 || room == 8000; }

namespace {

// The statement texts compare without regard to letter case, and a NULL value
// never equals nor differs from a word: both tests are false for it.
bool is(const QString& v, const char* word)
{
    return !v.isNull() && v.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
bool isNot(const QString& v, const char* word)
{
    return !v.isNull() && v.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) != 0;
}

constexpr const char* kPremium = "PREMIUM ROOM-E";

}  // namespace

Chart buildChart(const ChartInput& in)
{
    Chart c;
    ChartCounts& n = c.counts;
    const int count = int(in.rooms.size());
    c.rooms.reserve(count);
    c.classes.fill(RoomClass::Vacant, count);
    for (int i = 0; i < count; ++i) {
        c.rooms << in.rooms[i].roomNo;
        // The index i is the same in in.rooms, c.rooms and c.classes. A room number that is not on
        // the chart looks up as -1, which the later steps skip.
        c.labelOf.insert(in.rooms[i].roomNo, i);
    }
    auto label = [&c](int room) { return c.labelOf.value(room, -1); };

    // 1 and 2: every in-house room red; the first of them is selected.
    for (int i = 0; i < count; ++i) {
        const ChartRoom& r = in.rooms[i];
        // Neither type nor number is tested here. Step 7 turns these rooms into Occupied except
        // the premium ones and those with a null type, so InHouse lasts only on such rooms.
        // firstInHouse stays 0 when there are none.
        if (r.gust == 1) {
            c.classes[i] = RoomClass::InHouse;
            if (c.firstInHouse == 0)
                c.firstInHouse = r.roomNo;
        }
    }
    // 3 and 4: occupied, out of order, free rooms.
    for (const ChartRoom& r : in.rooms) {
        if (isPseudoRoom(r.roomNo))
            continue;
        if (r.gust == 1)
            ++n.occupied;
        if (is(r.status, "Out Of Order") && isNot(r.roomType, kPremium))
            ++n.outOfOrder;
        // gust must be exactly 0, so the -1 that readChart stores for NULL is neither free nor
        // occupied. A null status or type fails isNot and keeps the room out as well.
        if (r.gust == 0 && isNot(r.status, "Out Of Order") && isNot(r.status, "Vacant Dust")
            && isNot(r.roomType, kPremium))
            ++n.freeRooms;
    }
    // roomCount is the caller's figure, not the number of rows read. With 50 rooms, 5 out of order
    // and 18 occupied, the base is 45 and the occupancy 40.
    const int base = in.roomCount - n.outOfOrder;
    // With every room out of order nothing can be occupied: 0, not a division by zero.
    n.occupancy = base > 0 ? float(n.occupied) * 100.0f / float(base) : 0.0f;

    // 6: arrivals today, counted once per booking on a room of the chart.
    for (const ChartArrival& a : in.arrivals) {
        const int i = label(a.roomNo);
        // !isNot differs from is for a null type: it is true there, so a booking without a type is
        // skipped just like a premium one.
        if (i < 0 || isPseudoRoom(a.roomNo) || !isNot(a.roomType, kPremium))
            continue;
        c.classes[i] = RoomClass::ArrivalToday;
        ++n.arrivals;
    }
    // 7: occupied.
    for (int i = 0; i < count; ++i)
        if (in.rooms[i].gust == 1 && isNot(in.rooms[i].roomType, kPremium))
            c.classes[i] = RoomClass::Occupied;
    // 8: due out, not for house-use rooms nor the pseudo rooms.
    for (const ChartStay& s : in.stays) {
        // Stays that should have ended before loadDate count as due out too. The validity test is
        // needed because an invalid QDate sorts before any valid one and would pass as overdue.
        const int i = label(s.roomNo);
        if (i < 0 || isPseudoRoom(s.roomNo) || !isNot(s.roomType, kPremium) || !s.departure.isValid()
            || s.departure > in.loadDate || is(in.rooms[i].status, "house use"))
            continue;
        c.classes[i] = RoomClass::DueOut;
        ++n.dueOut;
    }
    // 9 and 10: out of service, out of order.
    auto statusStep = [&](const char* status, RoomClass cls, int* counter) {
        for (int i = 0; i < count; ++i) {
            const ChartRoom& r = in.rooms[i];
            if (isPseudoRoom(r.roomNo) || !is(r.status, status) || !isNot(r.roomType, kPremium))
                continue;
            c.classes[i] = cls;
            if (counter)
                ++*counter;
        }
    };
    statusStep("Out Of Service", RoomClass::OutOfService, &n.outOfService);
    statusStep("Out Of Order", RoomClass::OutOfOrder, nullptr);  // its counter is the count of step 3
    // 11: checked in today.
    for (const ChartStay& s : in.stays) {
        // Two invalid dates compare equal, hence the test on loadDate. An ordinary room whose stay
        // both starts and ends today goes from Occupied through DueOut to CheckedInToday, and
        // counts in all three totals.
        const int i = label(s.roomNo);
        if (i < 0 || isPseudoRoom(s.roomNo) || !isNot(s.roomType, kPremium) || s.arrival != in.loadDate
            || !in.loadDate.isValid())
            continue;
        c.classes[i] = RoomClass::CheckedInToday;
        ++n.checkedInToday;
    }
    // 12: house use.
    statusStep("House Use", RoomClass::HouseUse, &n.houseUse);
    // 13: vacant dirty, whatever the type or pseudo room.
    for (int i = 0; i < count; ++i) {
        if (!is(in.rooms[i].status, "Vacant Dust"))
            continue;
        c.classes[i] = RoomClass::VacantDirty;
        ++n.vacantDirty;
    }
    // 14: an arrival today on a vacant dirty room.
    for (const ChartArrival& a : in.arrivals) {
        // Has to follow step 13, which would otherwise repaint these rooms as VacantDirty. The
        // booking's type is not tested here. An ordinary booking was already counted in arrivals,
        // and its room in vacantDirty.
        const int i = label(a.roomNo);
        if (i < 0 || isPseudoRoom(a.roomNo) || !is(in.rooms[i].status, "Vacant Dust"))
            continue;
        c.classes[i] = RoomClass::DirtyWithArrival;
        ++n.dirtyArrivals;
    }
    return c;
}

QString occupancyText(float occupancy)
{
    // Two decimals are always written first, so the point stops the loop before it reaches zeros
    // of the whole number: "40.00" shrinks to "40." and then "40", and "37.50" to "37.5".
    QString s = QString::number(RoundHalfEven(double(occupancy), 2), 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

ChartInput readChart(Database& db, const QDate& loadDate, const QDate& arrivalDate, int roomCount)
{
    ChartInput in;
    in.loadDate = loadDate;
    in.roomCount = roomCount;
    static const Columns kRoom(QStringLiteral("rlist"), {"Room_No", "gust", "status", "Room_Type"});
    // The order by Room_No fixes the label positions and makes firstInHouse the lowest in-house
    // number. Pseudo rooms other than 2000 are still read, which is why buildChart tests for them.
    RecordSet rooms = db.query(kRoom.select("FROM rlist WHERE Room_No <> 2000 AND extra <> 1 ORDER BY Room_No"));
    in.rooms.reserve(rooms.rowCount());
    for (rooms.moveFirst(); !rooms.eof(); rooms.moveNext())
        in.rooms.push_back({int(rooms.integer("Room_No")), rooms.isNull("gust") ? -1 : int(rooms.integer("gust")),
                            rooms.text("status"), rooms.text("Room_Type")});
    static const Columns kStay(QStringLiteral("Master"), {"roomno", "room", "doar", "dod"});
    RecordSet stays = db.query(kStay.select("FROM Master WHERE gust = 1"));
    for (stays.moveFirst(); !stays.eof(); stays.moveNext())
        in.stays.push_back({int(stays.integer("roomno")), stays.text("room"), stays.date("doar"), stays.date("dod")});
    // Arrivals are selected by arrivalDate here and buildChart does not test their date again;
    // loadDate serves the stays.
    RecordSet arrivals = db.query(QStringLiteral("SELECT roomno, RoomType FROM reseSub "
                                                 "WHERE Arrival_Date = ? AND fldCondition = 'Y' AND ar = 0"),
                                  {arrivalDate});
    for (arrivals.moveFirst(); !arrivals.eof(); arrivals.moveNext())
        in.arrivals.push_back({int(arrivals.integer(QStringLiteral("roomno"))), arrivals.text(QStringLiteral("RoomType"))});
    return in;
}

}  // namespace hotel::roomchart
