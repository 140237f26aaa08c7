#pragma once
// The front-office collection: what the cashiers took in over a range of
// days, by kind (cash, card, company credit, bank cheque, foreign currency,
// M-banking) with the refunds beside them, built into this workstation's
// rows of front_cash from the folio's payment and refund lines and the
// reservation advances (vwReseR1). One transaction of three statements,
// whatever the number of lines, so two workstations building at once each
// keep their own rows, in the order they were built (fldLine). The print
// adds the range's adjustments and paid-outs.
//
// Logic only.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace hotel::accounts {

inline QString allUsers() { return QStringLiteral("All User"); }
// "All", "Morning", "Evening", "Night": the shift box's fixed list.
const QStringList& shiftNames();

struct FrontCashFilter {
    // The period comes from DT1, DT2 (the newer form: an Administrator; the
    // older one: the user's "Front Office Cash" level 2); else the business date.
    bool administrator = false;
    QDate from, to;               // DT1, DT2: read only when the above holds
    QDate businessDate;
    QString shift = QStringLiteral("All");
    QString user = allUsers();
    // The older form's "Date && Time Range": the folio's payments and refunds
    // (cheques and M-banking payments aside) only between these times of day.
    std::optional<QTime> timeFrom, timeTo;
};

struct FrontCashResult {
    QDate from, to;       // the range built
    int rows = 0;
    Money total;          // cash, card, company credit and cheques
    Money refunds;
    Money net() const { return total - refunds; }
};

bool isAdministrator(Database& db, const QString& userId);
FrontCashResult buildFrontCash(Database& db, const FrontCashFilter& f);

// "Transiant" .. "CheckNo": the grid reads this workstation's rows in order.
RecordSet frontCashRows(Database& db);

// rptFrontOfficeCash.rpt for the range built, with the adjustments and the
// paid-outs of the range (voided lines left out unless the older form asks
// for every line).
report::ReportRequest frontCashReport(Database& db, const QDate& from, const QDate& to, bool withVoided = false);

}  // namespace hotel::accounts
