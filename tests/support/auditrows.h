#pragma once
// The audit rows a save wrote under one title, read whole (title, action
// and detail texts, oldest first), so a test compares the stored words with
// the desk's own rather than counting rows that match a pattern.

#include "core/db.h"
#include "core/recordset.h"

#include <QStringList>

namespace hotel::test {

inline QStringList auditRowsOf(Database& db, const QString& details)
{
    RecordSet rs = db.query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit WHERE fldDetails = ? ORDER BY fldId",
                            {details});
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << QStringList{rs.text("fldDetails"), rs.text("fldAction"), rs.text("fldWhat")}.join(QLatin1String(" | "));
    return out;
}

}  // namespace hotel::test
