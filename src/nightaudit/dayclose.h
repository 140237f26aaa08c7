#pragma once
// The day close: the checks, then in one transaction the day's rent, the
// snapshots and the move of the business date to the next day; after the
// commit the dated backup and the guest-name list.
//
// The question is asked by the window before closeDay opens its
// transaction, and the success message shown after the commit. The window
// hands closeDay the business date it showed; inside, the business date is
// locked and read again, and the close runs only when it still is that day
// and is not the computer's date. A workstation that kept a day another one
// has closed is refused with both dates named (dayClosedMessage), and told
// the new date, instead of closing the next day before it has begun. The
// date moves with "UPDATE tblDate SET SDATE = D + 1 WHERE SDATE = D", so
// that two workstations closing at once move it exactly once. The checks
// are made again under that lock.
//
// Every step is set-based: the close sends as many statements for 500 rooms
// as for 5.
//
// Logic only.

#include "admin/backup.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace hotel::nightaudit {

enum class CloseRunner {
    ServiceEntry,  // "Day Closing" of the service entry form
    NightAudit,    // "Day Close" of the administrator's window
};

struct DayCloseRefusal {
    enum Kind {
        None,
        AlreadyClosed,   // the business date is today, or another workstation closed it
        CashPending,
        CashOver,
        PendingBill,
        DueDepartures,
        DamagedFile,     // the embedded file failed its check: nothing was written (the message names the file and the way back)
    };
    Kind kind = None;
    QString message;     // as the "Warning" box shows it
    QDate businessDate;  // AlreadyClosed by another workstation: the date tblDate holds now
    explicit operator bool() const { return kind != None; }
};

// The first refusal: the business date equal to the workstation's date.
DayCloseRefusal dayCloseGuard(const QDate& businessDate, const QDate& today);

// The day the window showed against the business date tblDate holds: another
// workstation closed it (the dates named, `businessDate` set), or it is the
// computer's date ("Day already close...!!!"). The window asks it before its
// question; closeDay asks it again under the lock.
DayCloseRefusal closedDayRefusal(const QDate& shownDay, const QDate& businessDate, const QDate& today);

// The cash-entry, pending-bill and due-departure checks for the day, in the
// order and with the messages of the runner; a few statements whatever the
// data.
DayCloseRefusal checkDayClose(Database& db, const QDate& day, CloseRunner who);

// An outlet's pending-bill test for the day close: true when an order line of
// the day is neither paid, closed nor cancelled. The outlets are asked in the
// close's order, one statement each: the installed outlets that registered a
// test with the folio together with the close's messages
// (`folio::PendingBillCheck`, in the order they registered, the main
// restaurant first), then the bar, the housekeeping, the gift shop, the SPA
// and the functions. For each: a test set here, else the one registered with
// the folio under the same key (`pendingOnDay`), else its lines' table
// (salesK, salesHK, salesGF, salesSPA, tblfun_dtl_dtl); one whose table is
// not installed has none pending.
using OutletDayTest = std::function<bool(Database& db, const QDate& day)>;
// Keys: "restaurant", "bar", "housekeeping", "giftshop", "spa", "function".
void setOutletDayTest(const QString& outlet, OutletDayTest test);

// "Are you sure to close the day for  01-Mar-2024 ...???"
QString dayCloseQuestion(const QDate& day);

// Folds the city ledger's balance deltas logged since the last fold into the
// per-account balances (tblCityBalance), inside the caller's transaction. The
// close does it before it keeps the ledger's snapshot; the balances plus the
// deltas not folded are always the sums of the ledger's rows (vwCityLedger
// reads them so), so a fold at any time changes no figure.
void foldCityBalance(Database& db);

struct DayCloseResult {
    DayCloseRefusal refusal;  // set: nothing was written
    QDate closedDay;
    QDate newDay;
    int roomsCharged = 0;
    int transfers = 0;
    // The embedded file's check, made once at the start of the close before
    // it writes anything (empty: whole); the close's backup takes it
    // (backupAfterClose). None on a server database, which has no file.
    std::optional<QString> fileCheck;
};

// The confirmed close of `shownDay` (the business date the window showed),
// by the clerk of `clerk` (user in tbldayclose and the audit rows), on the
// computer's date `today`. The caller moves its own business date to newDay
// on success, and to refusal.businessDate when another workstation closed
// the day.
DayCloseResult closeDay(Database& db, const ClerkContext& clerk, const QDate& shownDay, CloseRunner who,
                        Money dollarRate, const QDate& today = QDate::currentDate());

// The dated backup after a close (or a declined one): `businessDate` (the
// new date after a close, the unchanged one after a No) less one day in the
// file name, in the BackupFolder setting. The close stands whatever happens
// here. First the statements' kept sums of the month before are checked
// against their rows (reports::checkDaySums), and days found kept again.
struct DayCloseBackup {
    QString folder;              // "Location = " + folder on Label1
    admin::BackupResult result;
    QString failureMessage() const;  // empty when the backup was made
};
// `fileCheck`: the close's own check of the file (DayCloseResult), reused
// instead of a second read of every page; none after a declined close.
DayCloseBackup backupAfterClose(Database& db, const QDate& businessDate,
                                const std::optional<QString>& fileCheck = std::nullopt);

// The refusal of a close on a damaged file: the file, what the check found,
// that nothing was written, and the way back to its newest backup.
QString damagedCloseText(const QString& file, const QString& found);

}  // namespace hotel::nightaudit
