/*
 * Reads the departments' shifts from tblDepartment and advances one department at a time. The
 * shift a caller reads here comes back as shownShift, from which closeShift works out the next
 * one. Password and shift number are checked before the transaction opens, so a refused close
 * writes nothing.
 */
#include "shiftclose.h"

#include "core/businessdate.h"

#include "core/audit.h"
#include "core/helpers.h"
#include "core/password.h"

namespace hotel::nightaudit {

QVector<Department> departments(Database& db)
{
    QVector<Department> v;
    const RecordSet rs =
        db.query(QStringLiteral("SELECT fldDeptId, fldDeptName, fldShiftId FROM tblDepartment ORDER BY fldDeptId"));
    for (int i = 0; i < rs.rowCount(); ++i)
        v.push_back({int(variantNumber(rs.at(i, "fldDeptId"))), variantText(rs.at(i, "fldDeptName")),
                     int(variantNumber(rs.at(i, "fldShiftId")))});
    return v;
}

int shiftOfDepartment(Database& db, const QString& departmentName)
{
    const QVariant v =
        db.scalar(QStringLiteral("SELECT fldShiftId FROM tblDepartment WHERE fldDeptName = ?"), {departmentName});
    // A null shift becomes 0, which nextShift also maps to 0, so no close can start from it.
    return v.isNull() ? 0 : int(variantNumber(v));
}

// The remainder wraps the night shift: 2 % 3 + 1 = 3, but 3 % 3 + 1 = 1.
int nextShift(int shift) { return shift >= 1 && shift <= 3 ? shift % 3 + 1 : 0; }

ShiftCloseResult closeShift(Database& db, const ClerkContext& clerk, const ShiftCloseData& d)
{
    ShiftCloseResult r;
    const QString stored =
        variantText(db.scalar(QStringLiteral("SELECT password FROM tblUser WHERE user_id = ?"), {clerk.userId}));
    // Blanks before and after the password are not part of it.
    if (stored.isEmpty() || !(verifyPassword(d.typed.trimmed(), stored) || verifyPassword(d.typed, stored))) {
        r.kind = ShiftCloseResult::WrongPassword;
        return r;
    }
    const int next = nextShift(d.shownShift);
    // Still NotChanged, the default kind.
    if (next == 0)
        return r;
    db.retrying([&] {
        // The block may run again, so nothing from an earlier attempt may remain in the result.
        r = ShiftCloseResult();
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        if (db.exec(QStringLiteral("UPDATE tblDepartment SET fldShiftId = ? WHERE fldDeptId = ? AND fldShiftId = ?"),
                    {next, d.departmentId, d.shownShift})
            != 1)
            return;
        writeAudit(db, clerk, QStringLiteral("Shift Close Form"), QStringLiteral("Shift Closing"),
                   QStringLiteral("Shift ID : ") + QString::number(d.shownShift));
        t.commit();
        // Set after the commit, so a commit that throws never leaves Closed behind.
        r.kind = ShiftCloseResult::Closed;
        r.closedShift = d.shownShift;
        r.newShift = next;
    });
    return r;
}

}  // namespace hotel::nightaudit
