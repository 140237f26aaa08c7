/*
 * Supplies the choice lists, the SELECT statements and a title for two log reports. The two
 * selection functions turn a filter into SQL text plus the values to bind, and leave running the
 * query to their caller. Values are matched to the question marks by position, so a condition and
 * its value must be added in the same order.
 */
#include "logreports.h"

#include "core/helpers.h"

namespace hotel::admin {

const QStringList& auditFormNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList names = {
        "LogIn Form",         "User Management Form", "Marketing Form",        "Booking Form",
        "Multi Reservation Form", "Registration Form", "Duplicate Bill Form",  "Service Entry Form",
        "Service Delete Form", "Guest Bill Split",    "Group Guest Edit Form", "Add New Sub Room Form",
        "Room Status Entry",  "City Delete/Update Form", "Rest. Item Edit",    "Rest. Table Cancel",
        "Rest. Bill Preview", "Rest. Bill Receive",   "Restaurant Bill Edit",  "Restaurant Bill Split",
        "Database Backup Form", "Data Delete Form",   "Foreign Currency Form", "LogOut MDI Form"};
    return names;
}

// The range is not put in order: with from on 15 March and to on 1 March no row can meet both
// conditions.
LogSelection auditSelection(const QDate& from, const QDate& to, AuditFilter filter, const QString& text)
{
    switch (filter) {
    case AuditFilter::User:
        return {QStringLiteral("SELECT * FROM tblAudit WHERE fldUser = ? AND fldDate >= ? AND fldDate <= ? ORDER BY fldId"),
                {text.trimmed(), from, to}};
    case AuditFilter::Form:
        // The form is compared with the whole of fldDetails, so a name spelt differently there
        // finds nothing.
        return {QStringLiteral("SELECT * FROM tblAudit WHERE fldDetails = ? AND fldDate >= ? AND fldDate <= ? ORDER BY "
                               "fldDate, fldUser, fldId"),
                {text.trimmed(), from, to}};
    // Leaves the switch for the return below, where text is ignored.
    case AuditFilter::All: break;
    }
    return {QStringLiteral("SELECT * FROM tblAudit WHERE fldDate >= ? AND fldDate <= ? ORDER BY fldId"), {from, to}};
}

const QStringList& editModules()
{
    static const QStringList m = {QStringLiteral("Reservation Front"), QStringLiteral("Registration Front")};
    return m;
}

QStringList editFieldNames(const QString& module)
{
    // An exact, case-sensitive match: "reservation front" falls through to the empty list. Keep
    // these literals equal to those in editModules.
    if (module == QLatin1String("Reservation Front"))
        return {"Arrival Date", "Discount",      "Dollar",        "Drop",           "No of Night",    "No of Room",
                "Room Type",    "Room No",       "Payment",       "Person",         "Pick Up",        "Refund Amount",
                "Segregation",  "Service Charge", "Smoking Status", "Upgrade",      "Govt. VAT",      "Reservation Cancel"};
    if (module == QLatin1String("Registration Front"))
        return {"Discount",    "Drop",    "Dollar",         "Male/Female", "No of Night", "Person",       "Room Change",
                "Segregation", "Service Charge", "Govt. VAT", "Taka",      "Travel Agent", "Type of Guest",
                "Check Out Date"};
    return {};
}

LogSelection dataEditSelection(const QDate& from, const QDate& to, EditFilter filter, const QString& first,
                               const QString& second)
{
    QString where = QStringLiteral("fldDate >= ? AND fldDate <= ?");
    // Both dates come first because their marks open the condition; each case then appends as many
    // values as it adds marks.
    Params p = {from, to};
    // An empty box selects the rows whose column is the empty text: bound as
    // a text, never as the NULL an unset string would bind as.
    switch (filter) {
    case EditFilter::User:
        where += QStringLiteral(" AND fldUserId = ?");
        p << first;
        break;
    case EditFilter::Module:
        where += QStringLiteral(" AND fldModule = ?");
        p << first;
        break;
    case EditFilter::UserInModule:
        where += QStringLiteral(" AND fldUserId = ? AND fldModule = ?");
        p << first << second;
        break;
    // The module is bound before the field here, but after the user in the case above.
    case EditFilter::FieldInModule:
        where += QStringLiteral(" AND fldModule = ? AND fldFieldName = ?");
        p << first << second;
        break;
    case EditFilter::All: break;
    }
    // For UserInModule the four marks receive from, to, first and second.
    return {QStringLiteral("SELECT * FROM tblDataEditReport WHERE ") + where + QStringLiteral(" ORDER BY AuditID"), p};
}

QString dataEditTitle(const QDate& from, const QDate& to)
{
    return QStringLiteral("Report Date From ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to);
}

}  // namespace hotel::admin
