#pragma once
// The two company lists printed from the Company tab: the company discount
// list (rptMarketingComDis.rpt, from vwMKTvandor: every company or the one
// brought onto the tab) and the company list with its contacts and offers
// (rptMarketingComList.rpt, from vwMKTvandorNew: every company by reference
// user, or all companies of one reference user). Before the second, this
// workstation's rows of the work tables tblContactPerson and tblContactDis
// are rebuilt: per company, its contacts ("Name (Designation)") and its offers
// ("ROOM TYPE  (10 %)") each joined into one line by ", ".

#include "core/db.h"
#include "reportengine/report.h"

namespace hotel::sales {

// What the rebuild wrote: companies with contacts, companies with offers.
struct ContactTexts {
    int contacts = 0;
    int offers = 0;
};
// Empties and refills this workstation's rows of both work tables, for all
// companies, in one transaction of a fixed number of statements however many
// companies there are. A contact whose name or designation is empty (NULL)
// gives an empty part of its entry, never a lost line.
ContactTexts rebuildContactTables(Database& db);

// A print the window runs, or the refusal "Please select a company ...!!!"
// when "Single" is chosen and no company was brought onto the tab.
struct ListPrint {
    bool refused = false;
    report::ReportRequest request;
};
QString noCompanyText();

// rptMarketingComDis.rpt: every company by short name, or company `vid`.
ListPrint companyDiscountList(bool single, qint64 vid);
// rptMarketingComList.rpt after rebuildContactTables (whose counts say
// whether this workstation has rows in the view): every company by reference
// user, or the companies of reference user `owner`; "Single" needs a company
// brought onto the tab (`vid`).
ListPrint companyList(Database& db, bool single, qint64 vid, const QString& owner, const ContactTexts& written);

}  // namespace hotel::sales
