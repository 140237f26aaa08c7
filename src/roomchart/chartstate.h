#pragma once
// What the room control chart shows of the hotel: every room's colour class
// and the counters beneath the map. The classes are applied in a fixed order
// and a later one wins (step 1 in house, then 6 arrival today, 7 occupied,
// 8 due out, 9 out of service, 10 out of order, 11 checked in today, 12 house
// use, 13 vacant dirty, 14 vacant dirty with an arrival today); each step keeps
// the exclusions of its own query (the pseudo rooms, the "PREMIUM ROOM-E" type).
//
// buildChart() is the rule, on plain rows; readChart() reads those rows with a
// fixed number of statements, whatever the number of rooms. Every room takes
// part, each found through a map from its number.
//
// Logic only: the window turns classes into label colours.

#include "core/db.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace hotel::roomchart {

enum class RoomClass {
    Vacant,            // the base colour of a label
    InHouse,           // step 1: red background, base text (an in-house room no later step claims)
    ArrivalToday,      // 6
    Occupied,          // 7
    DueOut,            // 8
    OutOfService,      // 9
    OutOfOrder,        // 10
    CheckedInToday,    // 11
    HouseUse,          // 12
    VacantDirty,       // 13
    DirtyWithArrival,  // 14
};

// The colours of a class as the program has always written them (&HBBGGRR).
struct ClassColours {
    quint32 background;
    quint32 text;
};
ClassColours coloursOf(RoomClass c);
// A colour written &HBBGGRR as a QColor.
QColor vbColour(quint32 bgr);
// The colour back as &HBBGGRR.
quint32 bgrOf(const QColor& c);

// Which panel a label's background chooses (the stay classes share red).
enum class Panel { None, Stay, Room, Arrival };
Panel panelOfBackground(quint32 bgr);

// The rooms the chart labels: rlist rows other than 2000 and not extra.
struct ChartRoom {
    int roomNo = 0;
    int gust = 0;       // -1 when NULL
    QString status;     // a null text when NULL
    QString roomType;
};
// The in-house stays (Master rows with gust 1).
struct ChartStay {
    int roomNo = 0;
    QString roomType;
    QDate arrival;
    QDate departure;
};
// Today's active bookings not yet arrived (one row per booking).
struct ChartArrival {
    int roomNo = 0;
    QString roomType;
};

struct ChartInput {
    QVector<ChartRoom> rooms;  // in ascending room order
    QVector<ChartStay> stays;
    QVector<ChartArrival> arrivals;
    QDate loadDate;            // the business date read at load (due out, checked in today)
    int roomCount = 60;        // the base of the occupancy
};

struct ChartCounts {
    int occupied = 0;         // "Occupied RM": rooms in house
    int checkedInToday = 0;   // "T.CheckIn"
    int freeRooms = 0;        // step 4: vacant rooms, before today's arrivals are taken off
    int houseUse = 0;
    int dueOut = 0;           // "Exp. Depar."
    int vacantDirty = 0;      // "V. D "
    int outOfOrder = 0;       // "O Of O"
    int arrivals = 0;         // "E. Arrival": on a room of the chart
    int dirtyArrivals = 0;    // the second box: on a vacant dirty room
    int outOfService = 0;
    float occupancy = 0;      // percent, single precision

    // "V. C ": free rooms less today's arrivals (it can fall below 0).
    int vacant() const { return freeRooms - arrivals - dirtyArrivals; }
};

struct Chart {
    QVector<int> rooms;            // label order: ascending room number
    QVector<RoomClass> classes;    // one per room
    QHash<int, int> labelOf;       // room number -> label index
    int firstInHouse = 0;          // 0 when no room is in house
    ChartCounts counts;
};

Chart buildChart(const ChartInput& in);

// The occupancy as the counter shows it: two decimals at most, halves to the
// even digit, no trailing zeros (33.33, 50, 12.5).
QString occupancyText(float occupancy);

// The room number a text names: its leading whole number, 0 when it has none
// or when it is no room number at all (negative, or more than five digits).
int roomNumberOf(const QString& text);

// The pseudo rooms that the counts and most steps leave out.
bool isPseudoRoom(int room);

// Reads the rows of buildChart's input in three statements. `arrivalDate` is
// the program-wide business date the two arrival steps use.
ChartInput readChart(Database& db, const QDate& loadDate, const QDate& arrivalDate, int roomCount);

}  // namespace hotel::roomchart
