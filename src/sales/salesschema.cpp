#include "salesschema.h"

#include "core/schema.h"

namespace hotel::sales {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// The reservations create the contact persons where they are missing (they
// read them before this folder existed), so this module does too: whichever
// runs first creates the table, the other finds it.
Step createIfMissing(const Table& t)
{
    return Step(std::function<QString(const Dialect&)>([t](const Dialect& d) {
        QString sql = createSql(t, d);
        sql.replace(0, int(qstrlen("CREATE TABLE ")), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
        return sql;
    }));
}

// A day sheet: the serial within its entry date, the sheet's own columns,
// the entry date and the user whose save inserted the row. The pair
// (EntryDate, SlNo) is the entry's key.
Table sheet(const char* name, std::vector<Column> data)
{
    std::vector<Column> cols = {notNull(i("SlNo"))};
    cols.insert(cols.end(), data.begin(), data.end());
    cols.push_back(notNull(d("EntryDate")));
    cols.push_back(t("UserId", 20));
    return table(QString::fromLatin1(name), cols, {QStringLiteral("EntryDate"), QStringLiteral("SlNo")});
}

}  // namespace

void registerSalesSchema()
{
    // A company's contact persons. The reservation entry reads the mobile and
    // e-mail by position (3 and 5), so the stored order is part of the format.
    Table contacts = table(QStringLiteral("MKTVendorsContactPerson"),
                           {serial(QStringLiteral("ID")),  // 0
                            t("Name", 100),                // 1
                            t("Desig", 50),                // 2
                            t("Mobile", 50),               // 3
                            t("HPhone", 50),               // 4
                            t("Email", 100),               // 5
                            d("DOB"),                      // 6
                            i("VID")});                    // 7 the company

    // One row per sales call, read whole and by position.
    Table calls = table(QStringLiteral("tblMAct"),
                        {serial(QStringLiteral("fldId")),  // 0  call number
                         i("Com_Id"),                      // 1  the company's VID
                         t("comIdName", 150),              // 2  register full name
                         t("Com_name"),                    // 3  name and address as shown
                         t("ContactPerson", 250),          // 4  "name, designation"
                         d("Vdate"),                       // 5  date of the call
                         t("Pvisit"),                      // 6  brief result of the meeting
                         t("Vreport"),                     // 7  next course of action
                         d("NVDate"),                      // 8  date of the next visit
                         t("NVReport"),                    // 9  visit report
                         t("Remarks"),                     // 10
                         t("CName", 30),                   // 11 "Sales Calls", "Tele-Sales Calls", "Entertainment"
                         t("UserId", 20)});                // 12 the user who saved it

    Table reservations = sheet("tblMActReservation", {t("RegNo", 50), t("Com_Name", 150), d("ArrivalDate"),
                                                      d("DepartureDate"), t("NoOfRooms", 20), t("NoOfNights", 20)});
    Table banquetLeads = sheet("tblMActBanquetLeads",
                               {t("QueryReceivedFrom"), t("BsrefOfTheQuery"), t("NextActionFollow"), t("Types", 100)});
    Table comments = sheet("tblMActComments", {t("Comments")});
    Table offerLetters = sheet("tblMActOfferLetters", {t("PersonAndDesignation"), t("CompanyName", 150),
                                                       t("DiscountOffered"), t("NextFollowup")});
    Table entertainments = sheet("tblMActGuestEntertainment",
                                 {t("PersonAndDesignation"), t("CompanyName", 150), t("EntertainmentType"),
                                  t("NoOfGuest", 20), t("NextFollowup")});
    Table otherActivities = sheet("tblMActOtherActivities",
                                  {t("PersonAndDesignation"), t("CompanyName", 150), t("ActivitiesType"),
                                   t("BriefResult"), t("NextFollowup")});

    // The company list's texts, rebuilt per workstation before each print:
    // a company's contacts, and its offers, each joined into one line.
    Table contactTexts = workTable(QStringLiteral("tblContactPerson"), {i("VID"), t("ContactPerson")});
    Table offerTexts = workTable(QStringLiteral("tblContactDis"), {i("VID"), t("Discount")});

    // Every company with each of its offers (a company without offers once,
    // its offer columns empty): the company discount list.
    const char* vendorView =
        "CREATE VIEW vwMKTvandor AS SELECT v.VID, v.IDName, v.FullName, v.Addr1, v.Addr11, v.Post1, v.Country1, "
        "v.City1, v.Phone, v.Fax, v.Email, v.Web, v.BusinessType, v.ComOwner, v.Service, v.VAT, d.DisID, d.SType, "
        "d.DisPct, d.DisAmount, d.FromDate, d.ToDate, d.Desription "
        "FROM MKTVendors v LEFT JOIN MKTDiscount d ON d.VID = v.VID";
    // The company view with contacts and offers, vwMKTvandorInfo, is the
    // reservations' (a company without either still has its row); the sales
    // calls look a company up there by its register name.
    // Every company for each workstation that rebuilt the list's texts, with
    // that workstation's texts; a print selects its own workstation's rows.
    const char* listView =
        "CREATE VIEW vwMKTvandorNew AS SELECT w.fldWorkstation, v.VID, v.IDName, v.FullName, v.Addr1, v.Addr11, "
        "v.Post1, v.Country1, v.City1, v.Phone, v.Fax, v.Email, v.Web, v.BusinessType, v.ComOwner, v.Service, "
        "v.VAT, cp.ContactPerson, cd.Discount "
        "FROM (SELECT fldWorkstation FROM tblContactPerson UNION SELECT fldWorkstation FROM tblContactDis) w "
        "CROSS JOIN MKTVendors v "
        "LEFT JOIN tblContactPerson cp ON cp.VID = v.VID AND cp.fldWorkstation = w.fldWorkstation "
        "LEFT JOIN tblContactDis cd ON cd.VID = v.VID AND cd.fldWorkstation = w.fldWorkstation";

    registerModule(Module{
        QStringLiteral("sales"),
        {Version{1,
                 {createIfMissing(contacts), calls, reservations, banquetLeads, comments, offerLetters, entertainments,
                  otherActivities, contactTexts, offerTexts, vendorView, listView,
                  "CREATE INDEX IF NOT EXISTS ix_MKTVendorsContactPerson_vid ON MKTVendorsContactPerson (VID)",
                  "CREATE INDEX ix_MKTVendorsContactPerson_mobile ON MKTVendorsContactPerson (Mobile)",
                  "CREATE INDEX ix_tblMAct_nvdate ON tblMAct (NVDate)",
                  "CREATE INDEX ix_tblMAct_company ON tblMAct (comIdName, CName)",
                  "CREATE INDEX ix_tblMAct_vdate ON tblMAct (Vdate, UserId)"}}}});
}

}  // namespace hotel::sales
