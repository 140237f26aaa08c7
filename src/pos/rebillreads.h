#pragma once
// The rebill form's reads, for every desk with a rebill part: whether the
// user may open it, the settled bills of a day, what clicking a bill loads,
// and the charge-to lists of its pay modes. The rebill itself is rebill.h.
//
// Logic only: no window, no prompt.

#include "desk.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::pos {

// Whether the user may open the rebill: the password prompt's OK is opening it
// past the rebill password (grant 2) or the user holds the desk's rebill right.
bool mayOpenRebill(Database& db, const Desk& d, const QString& userId, int passwordGrant);

// The settled bills of a day, in the rebill's grid order (the bill number):
// tableno, date, kotno, time, waiterno, roomno, totalprice.
RecordSet settledBillsOfDay(Database& db, const Desk& d, const QDate& day);

// What clicking a bill loads; `header` false: the bill has no header row.
struct RebillLoad {
    QString earlierPayMode;   // lblPayStyle
    Money billAmount;         // BillAmount: the amounts received (rebillNet), the cap of the rebill
    bool receivedInFull = false;  // the amounts received and the header's total agree to the whole Taka
    bool header = false;
    Money discountPct;        // drate
    Money discountAmount;     // damount, to the whole Taka
};
RebillLoad loadRebill(Database& db, const Desk& d, qint64 bill);

// The occupied rooms offered for "Room Transfer" (not 2000 and 4000).
QStringList occupiedRooms(Database& db);
// The occupied rooms but the excluded ones.
QStringList occupiedRooms(Database& db, const QVector<int>& excluded);
// The accounts a ledger pay mode offers in the rebill's charge-to list, by
// name: "Credit Card" the desk's card set, "Credit" every account but its
// company exclusions, "M-Banking" and "Bank Cheque" the shared sets.
QStringList rebillChargeToNames(Database& db, const Desk& d, const QString& payMode);
// "Master: 305" when the room is an occupied sub room of a group; else empty.
QString groupMasterOf(Database& db, int room);

}  // namespace hotel::pos
