#pragma once
// A generated hotel: rooms with their types and rates, a history of stays
// with their guests, folio lines (room rent each night, restaurant, laundry,
// mini bar and transport charges, a payment to settle each stay), money
// receipts, city-ledger rows of the company payments, settled restaurant
// bills and banquet functions with their items, bills and settlements,
// written into the program's own tables of an upgraded database.
//
// The same seed gives the same hotel on either database: every value comes
// from one pseudo-random sequence drawn in a fixed order. Rows go in through
// the tables' writers in multi-row inserts (as many rows per statement as the
// bound-value limit allows), one transaction per table.
//
// Days 0 .. days-1 are closed: their stays are checked out or still in house,
// their room rent posted. The business date is the day after the last closed
// one; the stays whose nights run past it are in house, with their lines open.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace hotel::bench {

struct HotelSize {
    int rooms = 500;
    int days = 365;
    quint64 seed = 1;
    QDate firstDay = QDate(2025, 1, 1);
    QDate businessDate() const { return firstDay.addDays(days); }
};

// `size` dated so that its business date is at least a week before `today`
// (the machine's date): a day is closed only while the computer's date is
// past it ("Day already close...!!!" else), so a hotel whose days would run
// up to or past today is moved back, as a whole, to end a week before it; a
// hotel measured days after it was generated closes all the same. Its first
// day is left where its business date already lies that far back.
HotelSize datedBefore(HotelSize size, const QDate& today);

struct TableFill {
    QString table;
    qint64 rows = 0;
    qint64 ms = 0;
};

struct GeneratedHotel {
    HotelSize size;
    QVector<TableFill> tables;
    QVector<int> rooms;            // every room number, ascending
    QVector<int> inHouseRooms;     // rooms with a stay in house, ascending
    QVector<int> vacantRooms;      // rooms free and clean, ascending
    int longStayRoom = 0;          // the in-house room whose folio has the most lines
    QString busiestCompany;        // the company account with the most city-ledger rows
    qint64 openFunction = 0;       // the registered function of the business date, its bill not printed
    qint64 stays = 0, folioLines = 0;
};

// Room numbers as the generator gives them: fifty to a floor, 101 upwards.
int roomNumber(int index);

// Fills an upgraded, empty database. `progress` hears each table as it is done.
GeneratedHotel generateHotel(Database& db, const HotelSize& size,
                             const std::function<void(const TableFill&)>& progress = {});

// The in-house, vacant and long-stay rooms of a database generated before;
// its days dated from the business date it holds.
GeneratedHotel describeHotel(Database& db, const HotelSize& size);

}  // namespace hotel::bench
