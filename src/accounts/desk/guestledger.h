#pragma once
// The guest ledger report: room by room what the in-house stays owe, for
// the current day from vwGuestLedger or a closed day from its snapshot
// tblGuestLedger, all rooms, one company's or by balance; the guests' names
// come from this workstation's tblGuestName, rebuilt (set-based) before the
// print. The house account (room 2000) is never counted as occupied and is
// left out today when its balance rounds to 0.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::accounts {

enum class LedgerDay { Current, Previous };
enum class LedgerList { All, CompanyWise, RevenueWise };

struct GuestLedgerChoice {
    LedgerDay day = LedgerDay::Current;
    QDate closedDay;        // dtpFirst
    LedgerList list = LedgerList::All;
    QString company;        // cboCompany, used as typed
    QDate businessDate;
};

// The companies of the chosen day, distinct, by name.
QStringList guestLedgerCompanies(Database& db, LedgerDay day, const QDate& closedDay);

// Rebuilds tblGuestName for the day, counts the occupied rooms and returns
// the print: rptGuestLedger.rpt or rptGuestLedgerPrv.rpt.
report::ReportRequest guestLedgerReport(Database& db, const GuestLedgerChoice& c);

}  // namespace hotel::accounts
