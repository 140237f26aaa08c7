#pragma once
// The two log reports: the audit trail (frmUserReport, rptAudit.rpt) and the
// field-edit log (frmUserReportSP, rptUserReport.rpt). What the windows offer
// in their lists and the selection each choice prints, with every value bound.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::admin {

// The 24 form names of the audit report's list, in its order.
const QStringList& auditFormNames();

struct LogSelection {
    QString sql;
    Params params;
};

enum class AuditFilter { All, User, Form };
// All: the rows of the range by fldId; User: one user's (the text trimmed)
// by fldId; Form: one form's by date and user. Both ends included.
LogSelection auditSelection(const QDate& from, const QDate& to, AuditFilter filter, const QString& text);

// The two modules and the field names of each, as the data-edit report lists them.
const QStringList& editModules();           // "Reservation Front", "Registration Front"
QStringList editFieldNames(const QString& module);  // empty for any other text

enum class EditFilter { All, User, Module, UserInModule, FieldInModule };
// The rows of the range by AuditID, with the option's further conditions;
// the texts are used untrimmed. For UserInModule: first the user, then the
// module; for FieldInModule: first the module, then the field.
LogSelection dataEditSelection(const QDate& from, const QDate& to, EditFilter filter, const QString& first = {},
                               const QString& second = {});
// "Report Date From 01-Mar-2024 To 15-Mar-2024".
QString dataEditTitle(const QDate& from, const QDate& to);

}  // namespace hotel::admin
