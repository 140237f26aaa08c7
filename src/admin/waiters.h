#pragma once
// The outlets' staff list tblWaiter and the front-desk message rows
// (tblMessage) written by the guest message form. Each change is one
// statement; nothing is shown here and no audit row is written.

#include "core/db.h"

#include <QDate>
#include <QString>

#include <limits>

namespace hotel::admin {

struct WaiterTexts {
    QString id;        // txtEmployeeId
    QString name;      // txtEmployeeName
    QString address;   // txtEmployeeAddress
};

struct WaiterSaveResult {
    enum Kind {
        Saved,
        IdEmpty,       // "Insert the (Employee Id)...!!!"
        NameEmpty,     // "Insert the (Employee Name)...!!!"
        AddressEmpty,  // "Insert the (Employee Address)...!!!"
        BadId,         // not a whole number the id column holds
        DuplicateId,   // another staff member has the id
        NotFound,      // an edit or delete of a row no longer there
    };
    Kind kind = Saved;
};

// The three boxes tested as typed (untrimmed, against empty), the id a whole
// number and new; the id is stored trimmed, name and address as typed.
WaiterSaveResult addWaiter(Database& db, const WaiterTexts& t);
// The grid row of `oldId` written back with its edited cells.
WaiterSaveResult updateWaiter(Database& db, int oldId, const WaiterTexts& t);
WaiterSaveResult deleteWaiter(Database& db, int id);

// The ids a staff member can have: any whole number the stored column (a
// four-byte integer on both databases) holds.
constexpr qint64 kLeastWaiterId = std::numeric_limits<qint32>::min();
constexpr qint64 kMostWaiterId = std::numeric_limits<qint32>::max();

// ---- messages

struct MessageData {
    QString forWhom;   // cboMessanger
    QString message;   // txtMessage
    QDate date;        // DTPicker1
    QString hour;      // cboHour: "00" to "23"
    QString minute;    // cboMinute: "00" to "59"
};
// One tblMessage row of this workstation. An hour or minute not chosen is 0.
void saveMessage(Database& db, const MessageData& d);

}  // namespace hotel::admin
