#pragma once
// The business date a save books its dated rows on (check-ins, folio
// postings and payments, transfers, settlements).
//
// The day close holds the business date row (tblDate) for the whole of its
// transaction. A save that writes rows dated with the business date reads
// the date first inside its own transaction with businessDateForSave: on
// PostgreSQL under a shared lock, so that the close waits for saves already
// running and a save begun during the close waits for the close (SQLite's
// write lock, taken when the transaction begins, already does both). The
// save then books on the date it read, and a workstation still showing a
// day that has been closed meanwhile is refused instead of adding a line to
// a day whose snapshots and ledger balance are taken.
//
// The date comes before every other lock: the business date, then rooms by
// number, then the number series, as the close takes them.

#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace hotel {

// The one reader of the business date as it stands (tblDate.SDATE), read
// without a hold: the day a window shows and offers by default, the login's
// date and the main window's beat. Every window reads it here, so that what
// it shows is the date a save then holds with businessDateForSave (a save
// never books on this read). An invalid date when none is stored.
QDate storedBusinessDate(Database& db);
// The same, `otherwise` when none is stored (the day a window offers
// before a date was ever stored).
QDate storedBusinessDate(Database& db, const QDate& otherwise);
// The same, a DbError naming the missing row or value when none is stored.
QDate readBusinessDate(Database& db);

// "The day 18-Dec-2026 is closed; the business date is 19-Dec-2026."; for
// a date that is behind the one shown (a database put back from a backup),
// "The business date is 17-Dec-2026, not 18-Dec-2026."
QString dayClosedMessage(const QDate& shownDay, const QDate& businessDate);

// A save refused because the business date is no longer the day the
// workstation showed. message() is dayClosedMessage(); the workstation
// moves its own date to businessDate() (the window layer's guarded() does).
class DayClosedError : public DbError {
public:
    DayClosedError(const QDate& shownDay, const QDate& businessDate);
    QDate shownDay() const { return m_shown; }
    QDate businessDate() const { return m_current; }

private:
    QDate m_shown;
    QDate m_current;
};

class HeldBusinessDate;
// Inside the caller's transaction, before any other lock: the business date
// as it stands, held against a day close until the transaction ends. Throws
// DayClosedError when it is not `shownDay` (the date the clerk's workstation
// showed), and std::logic_error when no transaction is open.
HeldBusinessDate businessDateForSave(Database& db, const QDate& shownDay);
// The same hold as the first part of a statement that holds more in the same
// round trip (a settlement's date, room and bill): the statement is
// "WITH day AS (the date under the close's lock), `parts` SELECT `columns`",
// each of `parts` naming "day" (or a part after it) as the part it follows,
// so that the date is held before the statement's other holds. The date is
// the one that statement read, checked as businessDateForSave checks it;
// `rows` is what `columns` read.
struct HeldRows;
HeldRows businessDateForSaveWith(Database& db, const QDate& shownDay, const QStringList& parts, const QString& columns,
                                 const Params& params);
// The same hold and the next number of a series (Database::nextNumber's
// draw of `key`, its largest in use read by `maxSql`) drawn in the one
// statement on PostgreSQL, the draw taken only once the date's part has run,
// so that the lock order stays the date, then the number series; SQLite,
// which takes no write in a WITH clause and pays no round trip for a
// statement, holds the date and then draws. A save refused for its day
// (DayClosedError) leaves its draw to the rollback of its transaction.
struct HeldNumber;
HeldNumber businessDateForSaveAndNumber(Database& db, const QDate& shownDay, const QString& key, const QString& maxSql,
                                        const Params& params = {});
// Before a save reads what the clerk typed, outside its transaction: the
// business date as it stands, unheld, and DayClosedError when it is no
// longer `shownDay` (an invalid `shownDay`, or no date stored, passes to the
// save). A save that refused a box first would send the clerk to mend what
// the closed day then refuses anyway. The save still holds the date in its
// own transaction (businessDateForSave): that hold, not this read, keeps a
// closed day unwritten.
void refuseClosedDay(Database& db, const QDate& shownDay);
// The select of the date under the close's lock (an audit row written
// outside a save reads its date so; it holds no save's date).
QString businessDateHoldSql(const Dialect& dialect);

// The business date as businessDateForSave read it, in one save's
// transaction. Only businessDateForSave makes one, so a writer of dated rows
// that takes it (the money receipts' numbering, a reservation advance's row,
// a refund's date) cannot be given the workstation's own idea of the day:
// the save had to read the date under the close's lock first. It reads as
// the QDate it holds; dateFor() also checks that it is used in the save that
// held it and not kept for a later one.
class HeldBusinessDate {
public:
    const QDate& date() const { return m_date; }
    operator const QDate&() const { return m_date; }  // NOLINT: read as the date it holds
    friend bool operator==(const HeldBusinessDate& a, const QDate& b) { return a.m_date == b; }
    // The date, for a row written on `db` in the transaction that held it;
    // std::logic_error otherwise.
    const QDate& dateFor(const Database& db) const;

private:
    friend class HeldDateRead;
    HeldBusinessDate(const QDate& d, const Database& db) : m_date(d), m_db(&db), m_transaction(db.transactionSerial()) {}
    QDate m_date;
    const Database* m_db = nullptr;
    quint64 m_transaction = 0;
};
struct HeldRows {
    HeldBusinessDate date;
    RecordSet rows;
};
struct HeldNumber {
    HeldBusinessDate date;
    qint64 number = 0;
};
// The clerk's context with that date: businessDateForSave of its own date.
ClerkContext clerkForSave(Database& db, const ClerkContext& clerk);

// The writers let write a row dated a day already closed, or move a row into
// one, each for what its own task is: the database refuses every other such
// row (schema::installGuards, Column::businessDay) on every connection, and
// these only for the tables their task writes (pastDayTables) on the days it
// names (the bill's own date, the line's own date), never their audit row.
enum class PastDayRight {
    AdvancesMoved,       // a booking's advances posted to the stay on the days they were taken
    Rebill,              // a desk's settled bill written again on its own date (the "Back Date" rebill)
    ServiceModify,       // a folio line dated by the service modify before the business date (the date right)
    OlderServiceUpdate,  // the same at the older service update form
    FrontOfficeRebill,   // the older front-office rebill's transfer to a room, on the payment line's own date
    EarlierBillToRoom,   // a desk's bill of an earlier day settled to a room, posted on the bill's own date
    OlderExchangeEntry,  // the older exchange entry, on the day its date picker gives
    CashierEntry,        // the cashier's debit or credit entry, on the day its date picker gives
    OpeningRow,          // a new city-ledger account's opening row, on the day before the business date
    TableAdvanceDay,     // an outlet's table-booking advance, its ledger rows on the day its "Today" picker gives
    EarlierBillToLedger, // a desk's bill of an earlier day settled to an account, its ledger rows on the bill's own date
};
// Every right, for the tests that walk them.
QList<PastDayRight> everyPastDayRight();
// "the service modify", ... for the error log and the tests.
QString pastDayRightName(PastDayRight why);
// The tables whose rows of a closed day the right's writer may write: of
// the tables with business days, each right writes only the folio lines
// (s1) and the city-ledger rows (city) of its task on a past day, the older
// exchange entry only its exchange row (CurrencyEntry); its audit row,
// receipts and the rest are dated by the business date it held.
QStringList pastDayTables(PastDayRight why);

// Tests: told of every past-day permit as it is opened, with its right, its
// table and its days, so that a writer whose permit the hotel's books do not
// allow is found wherever a test runs it. Empty: none.
void setPastDayPermitHook(std::function<void(PastDayRight, const QString& table, const QDate& from, const QDate& to)> hook);

// The writers each right is for, declared here so that their keys can name
// them: only these functions make a right's key (PastDayKey below).
namespace frontoffice {
struct AdvanceTarget;
int moveAdvances(Database& db, const HeldBusinessDate& today, const ClerkContext& clerk,
                 const QVector<AdvanceTarget>& targets, const QString& guestName);
}  // namespace frontoffice
namespace pos {
struct Desk;
struct Rebill;
struct RebillResult;
struct Settlement;
struct SettlementResult;
RebillResult rebillBill(Database& db, const Desk& d, const Rebill& r, const ClerkContext& clerk);
SettlementResult settleBill(Database& db, const Desk& d, const Settlement& s, const ClerkContext& clerk);
}  // namespace pos
namespace folio {
struct LineCorrection;
struct CorrectionResult;
struct Rebill;
struct RebillStyle;
struct RebillResult;
CorrectionResult updateLine(Database& db, const ClerkContext& clerk, const LineCorrection& c);
CorrectionResult recodeAsMeal(Database& db, const ClerkContext& clerk, const LineCorrection& c);
RebillResult saveRebill(Database& db, const ClerkContext& clerk, const Rebill& r, const RebillStyle& style);
}  // namespace folio
namespace accounts {
struct CashierEntry;
struct CashierEntryResult;
struct AccountDetails;
struct AccountSaveResult;
CashierEntryResult saveCashierEntry(Database& db, const CashierEntry& e, const QDate& shownDay);
AccountSaveResult createAccount(Database& db, const AccountDetails& d);
}  // namespace accounts
namespace outlets {
struct Outlet;
struct Booking;
struct BookingResult;
BookingResult saveBooking(Database& db, const Outlet& o, const Booking& b, const ClerkContext& clerk);
}  // namespace outlets
namespace exchange {
struct OlderEntryData;
struct OlderEntryResult;
OlderEntryResult saveOlderEntry(Database& db, const OlderEntryData& d, const ClerkContext& clerk);
}  // namespace exchange
namespace test {
struct PastDayWriteForTests;  // tests/support/pastdaypermits.h: a test opens any right
}

// A right's key: PastDayWrite opens a right only with its key, and only the
// writers the right is for can make one (the friends of its class; a copy
// may be handed down to a step of the same save). A new writer that opens
// a right does not compile until it is named here as one of that right's
// writers. Each key is made where its writer opens its permit:
//     const PastDayWrite w(db, held, PastDayKey<PastDayRight::Rebill>(), bill.date);
template <PastDayRight R>
class PastDayKey;

template <>
class PastDayKey<PastDayRight::AdvancesMoved> {
    PastDayKey() = default;
    friend int frontoffice::moveAdvances(Database&, const HeldBusinessDate&, const ClerkContext&,
                                         const QVector<frontoffice::AdvanceTarget>&, const QString&);
};
template <>
class PastDayKey<PastDayRight::Rebill> {
    PastDayKey() = default;
    friend pos::RebillResult pos::rebillBill(Database&, const pos::Desk&, const pos::Rebill&, const ClerkContext&);
};
template <>
class PastDayKey<PastDayRight::ServiceModify> {
    PastDayKey() = default;
    friend folio::CorrectionResult folio::updateLine(Database&, const ClerkContext&, const folio::LineCorrection&);
    friend folio::CorrectionResult folio::recodeAsMeal(Database&, const ClerkContext&, const folio::LineCorrection&);
};
template <>
class PastDayKey<PastDayRight::OlderServiceUpdate> {
    PastDayKey() = default;
    friend folio::CorrectionResult folio::updateLine(Database&, const ClerkContext&, const folio::LineCorrection&);
    friend folio::CorrectionResult folio::recodeAsMeal(Database&, const ClerkContext&, const folio::LineCorrection&);
};
template <>
class PastDayKey<PastDayRight::FrontOfficeRebill> {
    PastDayKey() = default;
    friend folio::RebillResult folio::saveRebill(Database&, const ClerkContext&, const folio::Rebill&,
                                                 const folio::RebillStyle&);
};
template <>
class PastDayKey<PastDayRight::EarlierBillToRoom> {
    PastDayKey() = default;
    friend pos::SettlementResult pos::settleBill(Database&, const pos::Desk&, const pos::Settlement&,
                                                 const ClerkContext&);
};
template <>
class PastDayKey<PastDayRight::EarlierBillToLedger> {
    PastDayKey() = default;
    friend pos::SettlementResult pos::settleBill(Database&, const pos::Desk&, const pos::Settlement&,
                                                 const ClerkContext&);
};
template <>
class PastDayKey<PastDayRight::OlderExchangeEntry> {
    PastDayKey() = default;
    friend exchange::OlderEntryResult exchange::saveOlderEntry(Database&, const exchange::OlderEntryData&,
                                                               const ClerkContext&);
};
template <>
class PastDayKey<PastDayRight::CashierEntry> {
    PastDayKey() = default;
    friend accounts::CashierEntryResult accounts::saveCashierEntry(Database&, const accounts::CashierEntry&,
                                                                   const QDate&);
};
template <>
class PastDayKey<PastDayRight::OpeningRow> {
    PastDayKey() = default;
    friend accounts::AccountSaveResult accounts::createAccount(Database&, const accounts::AccountDetails&);
};
template <>
class PastDayKey<PastDayRight::TableAdvanceDay> {
    PastDayKey() = default;
    friend outlets::BookingResult outlets::saveBooking(Database&, const outlets::Outlet&, const outlets::Booking&,
                                                       const ClerkContext&);
};

// Open while such a writer sends its statements, in the save that held the
// business date: the rows of its tables (pastDayTables) dated from `from` to
// `to`, days before the date held, pass the database's refusal; every other
// row of a closed day is refused as at any save. Days from the date held on
// need no permit, and none is opened for them. std::logic_error when `held`
// is not this save's.
class PastDayWrite {
public:
    template <PastDayRight R>
    PastDayWrite(Database& db, const HeldBusinessDate& held, PastDayKey<R>, const QDate& day)
        : PastDayWrite(db, held, R, day, day)
    {
    }
    template <PastDayRight R>
    PastDayWrite(Database& db, const HeldBusinessDate& held, PastDayKey<R>, const QDate& from, const QDate& to)
        : PastDayWrite(db, held, R, from, to)
    {
    }
    PastDayWrite(const PastDayWrite&) = delete;
    PastDayWrite& operator=(const PastDayWrite&) = delete;
    PastDayRight right() const { return m_why; }
    // Whether a permit was opened, and for which days.
    bool open() const { return !m_permits.empty(); }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }

private:
    friend struct test::PastDayWriteForTests;
    PastDayWrite(Database& db, const HeldBusinessDate& held, PastDayRight why, const QDate& from, const QDate& to);
    std::vector<std::unique_ptr<Database::Permit>> m_permits;
    PastDayRight m_why;
    QDate m_from, m_to;
};

}  // namespace hotel
