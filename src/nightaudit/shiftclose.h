#pragma once
// The shift close: a department moves on to its next shift (1 Morning,
// 2 Evening, 3 Night, then Morning again) after the user typed his login
// password again.
//
// The password is checked against the user's stored hash, never against a
// copy kept in memory. The department's own row is advanced with one
// conditional update from the shift the window showed ("... WHERE fldDeptId
// = ? AND fldShiftId = ?"), so two workstations closing the same shift at
// once advance it once; when no row changed the close reports no success
// and writes no audit row. The audit row names the shift that was closed.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QVector>

namespace hotel::nightaudit {

struct Department {
    int id = 0;        // 1 Front Office, 2 Food And Beverage, 3 House Keeping
    QString name;
    int shift = 0;     // 1, 2 or 3; 0 when the row is missing
};
// The three departments in id order, with their current shifts.
QVector<Department> departments(Database& db);
// The current shift of the department the user's row names; 0 when none.
int shiftOfDepartment(Database& db, const QString& departmentName);
int nextShift(int shift);   // 1 -> 2 -> 3 -> 1; 0 for anything else

struct ShiftCloseData {
    int departmentId = 0;   // the box Enter was pressed in
    int shownShift = 0;     // the department's shift the window showed
    QString typed;          // the password typed again
};

struct ShiftCloseResult {
    enum Kind {
        Closed,          // "Shift closed successfully ...!!!"
        WrongPassword,   // "Invalid password, please try again ...!!!"
        NotChanged,      // the shift moved on meanwhile, or the row is missing
    };
    Kind kind = NotChanged;
    int closedShift = 0;
    int newShift = 0;
};
ShiftCloseResult closeShift(Database& db, const ClerkContext& clerk, const ShiftCloseData& d);

}  // namespace hotel::nightaudit
