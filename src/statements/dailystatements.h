#pragma once
// The other three statements of the revenue report window: the service-charge
// and VAT statements (each head's service charge or VAT for the three periods)
// and the night audit's daily sales (each head's day with service charge and
// VAT, and the day's room statistics). Each runs on the head engine into the
// workstation's tblAdminRev and fills its print request.

#include "headengine.h"
#include "revenuestatement.h"

#include "reportengine/report.h"

namespace hotel::reports {

// The service-charge (vat false) or VAT statement of a report date.
void runServiceVatStatement(Database& db, const QDate& reportDate, bool vat);
report::ReportRequest serviceVatRequest(const Database& db, const QDate& reportDate, bool vat);

struct NightAudit {
    QDate day;
    std::vector<HeadFigures> heads;
    PeriodStatistics stats;  // the day's
};

// The night audit report: the heads of the service-charge statement for the
// day, then the day's covers, guests and rooms of `roomCount` rooms.
NightAudit runNightAudit(Database& db, const QDate& reportDate, int roomCount);
report::ReportRequest nightAuditRequest(const Database& db, const NightAudit& a, Money dollarRate);

}  // namespace hotel::reports
