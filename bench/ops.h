#pragma once
// The operations a benchmark measures on a generated hotel, each as the
// program runs it (the logic unit a window calls, or the window's load), and
// each beside its floor: the least SQL that reads the same result or writes
// the same rows. The statement-count tests run the operations; the benchmark
// times them and their floors.
//
// A screen or report added later adds one row to `operationTable()`.

#include "hotelgen.h"

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "core/settings.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"

#include <functional>
#include <QString>
#include <vector>

namespace hotel::bench {

// The benchmark's and the soak's database: a SQLite file, or the PostgreSQL
// server HOTEL_TEST_PG_HOST, _PORT, _DATABASE and _USER name (`database`,
// when given, instead of _DATABASE), without a statement time-out.
ConnectionSettings benchConnection(bool postgres, const QString& file, const QString& database = {});

// A laundry charge to a room's folio on the day, with its service charge and
// VAT, as the posting tab gathers it; and the cash payment of an amount.
folio::PostingData laundryCharge(int room, const QDate& day, Money amount, Money service = {}, Money vat = {});
folio::PostingData cashPayment(int room, const QDate& day, Money amount);
// A walk-in guest's check-in for the nights from the day, as the
// registration form gathers it.
frontoffice::CheckInData walkIn(int room, const QString& roomType, const QDate& day, int nights, const QString& lastName,
                                Money rent);

// The benchmark's clerk on the business date, at the connection's workstation.
ClerkContext clerkOf(Database& db);
// The card of the stay in house in a room.
QString inHouseCard(Database& db, int room);
// The floors' audit rows: `rows` of them in one statement, numbered after
// the last.
void writeAuditRow(Database& db, const QString& details, int rows);

// A dinner ordered from the room, priced and settled to the room's folio, as
// the restaurant's order and bill tabs do it. Whatever open bill the room has
// is the one settled (a workstation killed before may have left one).
bool dineInRoom(Database& db, const ClerkContext& clerk, int room, const Money& price);

// Empties the tables a generation writes and those the operations write, so
// that a hotel can be generated again in the same database.
void clearHotel(Database& db);

// On PostgreSQL, the generated hotel as a running server keeps it: the rows
// the generation changed after writing them (every stay's lines closed, say)
// leave dead index entries that a server's vacuum would have taken away and
// that a bitmap scan still walks; and fresh statistics. Nothing on SQLite.
void settleGeneratedHotel(Database& db);

// On PostgreSQL, the statistics of the generated hotel's tables as a running
// server keeps them, the rows left as they are: a generation writes a table
// from empty within seconds, and statistics the server's own vacuum took
// while it was empty would have it plan for none (a join of every bill
// with every order line). Nothing on SQLite.
void analyzeGeneratedHotel(Database& db);

// On PostgreSQL, the dead rows and index entries a rolled-back run left,
// taken away before the next run, so that each run starts from the hotel as
// it was: the reports' work tables after every run (each print empties and
// refills this workstation's rows), and the folio lines after a run that
// writes them (`writes`: a day close writes a line for every room in house,
// dated the day the next run reads by). Outside any transaction.
void vacuumAfterRun(Database& db, bool writes);

// The program-wide values a clerk's session holds after the login: the
// business date of the hotel, the user, the shift, the connection.
void prepareProgramValues(Database& db, const GeneratedHotel& hotel);

class Operations {
public:
    Operations(Database& db, const GeneratedHotel& hotel) : m_db(db), m_hotel(hotel) {}

    // ---- as the program runs them
    void registrationFormOpen();
    void vacantRoomList();
    void inHouseList();
    // The windows of the screens measured open: closed before (untimed), so
    // that the open is a first one, and opened with the events they post
    // delivered, as the event loop delivers them before a window shows.
    void closeAllWindows();     // before a window's open: none open, nothing posted pending
    void roomChartRefresh();    // the chart opened
    void openRoomChart();       // before roomChartRefreshOpen: the chart open, as a clerk keeps it
    void roomChartRefreshOpen();  // "Refresh" on the open chart: its labels brought up to date
    void checkIn();
    void folioLoad();         // the bill of the longest folio in house
    void postCharge();
    void settleForCheckOut(); // before checkOut: the leaving room's balance paid
    void checkOut();          // the final bill, then the check-out
    void dayClose();
    void annexGuestList();        // the daily guest list (annex), in its preview
    void guestListWithoutRate();  // the daily guest list without rate, in its preview
    void policeReport();          // the police report of the foreign guests, in its preview
    void localPoliceReport();     // the local police report, in its preview
    void guestLedger();       // today's guest ledger, every room, in its preview
    void frontCash();         // the day's front-office collection, built and laid out
    void revenueStatement();  // the day, month and year to date of the last closed day, in its preview
    void roomControlFill();   // the month chart, all types, the business month
    void ledgerControlSheet();  // the control sheet of the business date, in its preview
    void inHouseBill();         // the in-house summary bill of every stay, in its preview
    void availabilityChart(); // "Reservation Control" over 31 days, all types
    void fnbRevenueYear();    // the room and F & B revenue of the year ending on the business date
    void outletSettlement();  // a dinner ordered from a room and its bill settled to the room's folio
    void cityStatement();     // the busiest company's statement of the year, laid out
    // The launcher open on the room revenue of the last thirty closed days,
    // as the night-audit centre's any-dates opening leaves it (untimed);
    // then its Preview, whose window is left open as a clerk leaves it.
    void openLauncher();
    void launcherMonth();
    void availabilityYear();  // "Reservation Control" over a year from the business date, all types
    void functionBill();      // the first print of the business date's function bill, laid out

    // ---- their floors
    void registrationFormFloor();
    void vacantRoomFloor();
    void inHouseFloor();
    void roomChartFloor();
    void checkInFloor();
    void folioFloor();
    void postChargeFloor();
    void checkOutFloor();
    void dayCloseFloor();
    void annexGuestListFloor();
    void guestListWithoutRateFloor();
    void policeReportFloor();
    void localPoliceReportFloor();
    void guestLedgerFloor();
    void frontCashFloor();
    void revenueStatementFloor();
    void roomControlFloor();
    void ledgerControlFloor();
    void inHouseBillFloor();
    void availabilityChartFloor();
    void fnbRevenueYearFloor();
    void outletSettlementFloor();
    void cityStatementFloor();
    void launcherMonthFloor();
    void availabilityYearFloor();
    void functionBillFloor();

    Database& db() const { return m_db; }
    const GeneratedHotel& hotel() const { return m_hotel; }
    int leavingRoom() const;
    int arrivingRoom() const;
    int diningRoom() const;   // an in-house room neither the long stay nor the leaving one

private:
    Database& m_db;
    const GeneratedHotel& m_hotel;
};

// One row of the benchmark's table.
struct Operation {
    QString name;
    QString goal;                                  // printed beside the figures
    bool writes = false;                           // run inside a transaction that is rolled back
    std::function<void(Operations&)> prepare;      // before each run, not timed (inside the transaction)
    std::function<void(Operations&)> run;
    std::function<void(Operations&)> floor;
    // A save a clerk waits on at the desk: measured again with a delay at
    // every round trip, as over the hotel's network.
    bool lan = false;
    // The window the clerk opens for the save, by its registered name: its
    // first save after the program starts is measured in a new process,
    // after the start, the login and this window's open.
    QString window = {};
    // A desk's bill is three saves: 0 the row times the whole bill; 1, 2 or
    // 3 it times only its order line, its print or its settlement, the
    // saves before it made untimed in the same run (its `prepare`).
    int step = 0;
    // The goal of its first save through the benchmark's relay.
    QString relayedGoal = QStringLiteral("under 100 ms");
};

// Every report's goal, as the clerk's wait and as its print: within 1.5x its
// floor or within 5 ms of it, whichever is larger (five milliseconds is a
// third of one screen frame; at 2,000 rooms the floors are large enough for
// the ratio to govern).
inline const QString kReportGoal = QStringLiteral("within 1.5x or 5 ms");

const std::vector<Operation>& operationTable();

}  // namespace hotel::bench
