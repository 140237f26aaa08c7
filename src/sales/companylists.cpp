/*
 * Rebuilds the texts the company list prints beside each company, and builds the print requests
 * for the discount list and the company list. Nothing is printed here: the list functions only
 * fill in a template, a title, a query and its parameters, or mark the request refused. The
 * company list depends on the rebuild having run first, because the counts it returns decide which
 * source is queried. The discount list needs no rebuild and no database access to be built.
 */
#include "companylists.h"

namespace hotel::sales {

namespace {

const QString kTitle = QStringLiteral("Eompany List");

// The company columns vwMKTvandorNew carries, for the print of a workstation
// whose rebuild found no contact and no offer at all (it then has no rows in
// the view, yet every company is listed).
const QString kListColumns = QStringLiteral(
    "VID, IDName, FullName, Addr1, Addr11, Post1, Country1, City1, Phone, Fax, Email, Web, BusinessType, ComOwner, "
    "Service, VAT");

}  // namespace

ContactTexts rebuildContactTables(Database& db)
{
    const Dialect& d = db.dialect();
    const QString ws = db.workstation();
    ContactTexts c;
    db.retrying([&] {
        // A repeated attempt starts from zero counts, so the result describes only the attempt
        // that committed.
        c = ContactTexts{};
        Transaction t(db);
        WorkTable(db, QStringLiteral("tblContactDis")).clear();
        WorkTable(db, QStringLiteral("tblContactPerson")).clear();
        // The inner query makes one text per contact and the grouping joins them, so one row is
        // inserted per company and the statement's row count is the number of companies with
        // contacts. COALESCE is needed because joining NULL to a text gives NULL: a contact "Ann"
        // without a designation becomes "Ann ()".
        c.contacts = db.exec(
            QStringLiteral("INSERT INTO tblContactPerson(VID, ContactPerson, fldWorkstation) "
                           "SELECT VID, %1, ? FROM (SELECT c.VID, c.ID, "
                           "COALESCE(c.Name, '') || ' (' || COALESCE(c.Desig, '') || ')' AS cpName "
                           "FROM MKTVendorsContactPerson c WHERE c.VID IN (SELECT VID FROM MKTVendors) "
                           "ORDER BY c.VID, c.ID) e GROUP BY VID")
                .arg(d.stringAgg(QStringLiteral("cpName"), QStringLiteral("', '"), QStringLiteral("ID"))),
            {ws});
        // Both placeholders are filled by a single arg call. The percent sign before the closing
        // bracket has no digit after it, so arg leaves it as text.
        c.offers = db.exec(
            QStringLiteral("INSERT INTO tblContactDis(VID, Discount, fldWorkstation) "
                           "SELECT VID, %1, ? FROM (SELECT o.VID, o.DisID, "
                           "COALESCE(o.SType, '') || '  (' || COALESCE(%2, '') || ' %)' AS cpName "
                           "FROM MKTDiscount o WHERE o.VID IN (SELECT VID FROM MKTVendors) "
                           "ORDER BY o.VID, o.DisID) e GROUP BY VID")
                .arg(d.stringAgg(QStringLiteral("cpName"), QStringLiteral("', '"), QStringLiteral("DisID")),
                     d.numberText(QStringLiteral("o.DisPct"))),
            {ws});
        t.commit();
    });
    return c;
}

QString noCompanyText() { return QStringLiteral("Please select a company ...!!!"); }

ListPrint companyDiscountList(bool single, qint64 vid)
{
    ListPrint p;
    p.request.templateName = QStringLiteral("rptMarketingComDis.rpt");
    p.request.windowTitle = kTitle;
    if (!single) {
        p.request.selection = QStringLiteral("SELECT * FROM vwMKTvandor ORDER BY FullName ASC, DisID");
        return p;
    }
    // Reached only for a single company; the print of every company ignores vid.
    if (vid <= 0) {
        p.refused = true;
        return p;
    }
    p.request.selection = QStringLiteral("SELECT * FROM vwMKTvandor WHERE VID = ? ORDER BY DisID");
    p.request.params = {vid};
    return p;
}

ListPrint companyList(Database& db, bool single, qint64 vid, const QString& owner, const ContactTexts& written)
{
    ListPrint p;
    p.request.templateName = QStringLiteral("rptMarketingComList.rpt");
    p.request.windowTitle = kTitle;
    // vid only proves that a company was chosen. The rows are picked by owner, so a single print
    // can list several companies.
    if (single && vid <= 0) {
        p.refused = true;
        return p;
    }
    const QString ws = db.workstation();
    const QString where = single ? QStringLiteral(" AND ComOwner = ?") : QString();
    // One count is enough: 0 contacts and 3 offers still read the view, while 0 and 0 read the
    // company table directly.
    if (written.contacts + written.offers > 0) {
        p.request.selection = QStringLiteral("SELECT * FROM vwMKTvandorNew WHERE fldWorkstation = ?") + where
            + QStringLiteral(" ORDER BY ComOwner ASC, FullName");
        p.request.params = {ws};
    } else {
        // The columns missing from the table are supplied as a parameter and two NULLs, under the
        // names the view uses. "WHERE 1 = 1" lets the owner condition, which begins with AND, be
        // appended here as it is to the view's query.
        p.request.selection = QStringLiteral("SELECT ? AS fldWorkstation, ") + kListColumns
            + QStringLiteral(", NULL AS ContactPerson, NULL AS Discount FROM MKTVendors WHERE 1 = 1") + where
            + QStringLiteral(" ORDER BY ComOwner ASC, FullName");
        p.request.params = {ws};
    }
    // In both queries the workstation is the first question mark and the owner the second, so the
    // owner must be appended last.
    if (single)
        p.request.params << owner;
    return p;
}

}  // namespace hotel::sales
