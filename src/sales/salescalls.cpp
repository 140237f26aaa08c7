/*
 * Stores, changes and lists sales calls in tblMAct and looks up the company a call is made with. A
 * new call is tied to a company through vwMKTvandorInfo, whose VID goes into the row; a later
 * update leaves that VID and the user as they were. Outcomes come back as a CallResult kind, so
 * the caller does the talking to the user. The functions share no state beyond the database passed
 * in.
 */
#include "salescalls.h"

#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::sales {

const QStringList& callKinds()
{
    static const QStringList k = {QStringLiteral("Sales Calls"), QStringLiteral("Tele-Sales Calls"),
                                  QStringLiteral("Entertainment")};
    return k;
}

// Checks for empty fields before the company lookup, so an incomplete call costs no query. Nothing
// is written unless both checks pass, and `id` stays 0 on a refusal.
CallResult saveCall(Database& db, const CallFields& f, const QString& userId)
{
    CallResult r;
    if (f.kind.isEmpty() || f.company.isEmpty() || f.briefResult.isEmpty() || f.nextAction.isEmpty()) {
        r.kind = CallResult::Empty;
        return r;
    }
    const RecordSet listed = db.query(QStringLiteral("SELECT VID FROM vwMKTvandorInfo WHERE IDName = ? ORDER BY VID"),
                                      {f.company.trimmed()});
    if (listed.isEmpty()) {
        r.kind = CallResult::NotListed;
        return r;
    }
    // The view is joined with contacts and offers, so one company may fill several rows; ordering
    // by VID makes the first row's VID a fixed choice.
    const qint64 vid = listed.integer("VID");
    db.exec(QStringLiteral("INSERT INTO tblMAct(Com_Id, comIdName, Com_name, ContactPerson, Vdate, Pvisit, Vreport, "
                           "NVDate, NVReport, Remarks, CName, UserId) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {vid, f.company.trimmed(), f.nameAndAddress.trimmed(), f.contactPerson.trimmed(), f.visitDate,
             f.briefResult.trimmed(), f.nextAction.trimmed(), f.nextVisit, f.visitReport.trimmed(),
             f.remarks.trimmed(), f.kind.trimmed(), userId});
    // fldId is a serial, so the user's highest number is taken as that of the row just inserted.
    r.id = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(fldId) FROM tblMAct WHERE UserId = ?"), {userId})));
    return r;
}

CallResult updateCall(Database& db, qint64 id, const CallFields& f)
{
    CallResult r;
    r.id = id;
    if (f.company.isEmpty() || f.briefResult.isEmpty() || f.nextAction.isEmpty()) {
        r.kind = CallResult::Empty;
        return r;
    }
    // The next visit date, the visit report and the remarks the form shows are
    // written too: a correction of them would otherwise be dropped with no word
    // while the window says the call was updated.
    const int n = db.exec(QStringLiteral("UPDATE tblMAct SET comIdName = ?, Com_name = ?, ContactPerson = ?, Vdate = ?, "
                                         "Pvisit = ?, Vreport = ?, NVDate = ?, NVReport = ?, Remarks = ?, CName = ? "
                                         "WHERE fldId = ?"),
                          {f.company, f.nameAndAddress, f.contactPerson, f.visitDate, f.briefResult, f.nextAction,
                           f.nextVisit, f.visitReport, f.remarks, f.kind, id});
    // The row count of the UPDATE tells whether the call still existed: 0 rows means it is gone.
    r.kind = n > 0 ? CallResult::Updated : CallResult::Vanished;
    return r;
}

// Call 42 starts its line with 00042, while 123456 keeps all six digits. The date and company go
// in with one arg call, so a percent sign in a company name is not taken for a placeholder.
QString callListLine(qint64 id, const QDate& visitDate, const QString& company)
{
    return QStringLiteral("%1  %2  %3").arg(id, 5, 10, QLatin1Char('0')).arg(LongDate(visitDate), company);
}

// A visit due on the business date itself is left out, as is a call without a next visit date.
RecordSet followUps(Database& db, const QDate& businessDate)
{
    return db.query(QStringLiteral("SELECT fldId, Vdate, comIdName FROM tblMAct WHERE NVDate > ? ORDER BY fldId"),
                    {businessDate});
}

RecordSet callsOf(Database& db, const QString& company, const QString& kind)
{
    static const Columns kCall(QStringLiteral("tblMAct"), {"fldId", "comIdName", "Vdate"});
    return db.query(kCall.select("FROM tblMAct WHERE comIdName = ? AND CName = ? ORDER BY fldId"),
                    {company.trimmed(), kind.trimmed()});
}

RecordSet callById(Database& db, qint64 id)
{
    static const Columns kCall(QStringLiteral("tblMAct"), {"fldId", "Com_Id", "comIdName", "Com_name", "ContactPerson",
                                                           "Vdate", "Pvisit", "Vreport", "NVDate", "NVReport", "Remarks",
                                                           "CName", "UserId"});
    return db.query(kCall.select("FROM tblMAct WHERE fldId = ?"), {id});
}

// Two separate lookups: the view sets `listed`, the address, the VID and the contacts, the company
// master sets `known` and the post code. Either may fail alone, leaving its fields at their
// defaults.
CompanyPick pickCompany(Database& db, const QString& regName)
{
    CompanyPick p;
    const RecordSet info = db.query(
        QStringLiteral("SELECT FullName, Addr1, Addr11, VID FROM vwMKTvandorInfo WHERE IDName = ? ORDER BY VID"),
        {regName.trimmed()});
    if (!info.isEmpty()) {
        p.listed = true;
        p.nameAndAddress = info.text("FullName") + QStringLiteral(", ") + info.text("Addr1") + QStringLiteral(", ")
            + info.text("Addr11");
        p.vid = info.integer("VID");
        const RecordSet people = db.query(
            QStringLiteral("SELECT Name, Desig FROM MKTVendorsContactPerson WHERE VID = ? ORDER BY Name, ID"), {p.vid});
        for (const RecordRow& row : people.each())
            p.contacts << row.text("Name") + QStringLiteral(", ") + row.text("Desig");
    }
    const RecordSet company = db.query(QStringLiteral("SELECT Post1 FROM MKTVendors WHERE IDName = ?"), {regName.trimmed()});
    if (!company.isEmpty()) {
        p.known = true;
        p.postCode = company.text("Post1");
    }
    return p;
}

bool isNumericText(const QString& text) { return Money::parse(text).has_value(); }

}  // namespace hotel::sales
