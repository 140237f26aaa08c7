#pragma once
// The rebill of a settled outlet bill: the point-of-sale core's one rebill
// (pos/rebill.h: one transaction that refuses 0 or less and more than the
// bill, removes what the earlier settlement or rebill left and writes it
// again by pay mode), and the rebill form's reads.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QStringList>

#include <QDate>
#include <QString>

namespace hotel::outlets {

// The rebill itself is the core's (pos/rebill.h), with the folio line's
// text of the outlet's bill.
using pos::Rebill;
using pos::RebillResult;

RebillResult rebillBill(Database& db, const Outlet& o, const Rebill& r, const ClerkContext& clerk);

// ---- the rebill form's reads

// Whether the user may open the rebill: the prompt's rebill password was just
// typed (purpose 2) or the user holds the outlet's rebill right.
bool mayOpenRebill(Database& db, const pos::Desk& o, const QString& userId, int passwordPurpose);

// The settled bills of a day, in the rebill's grid order (the bill number):
// tableno, date, kotno, time, waiterno, roomno, totalprice.
RecordSet settledBillsOfDay(Database& db, const pos::Desk& o, const QDate& day);

// What clicking a bill loads; `header` false: the bill has no header row.
struct RebillLoad {
    QString earlierPayMode;   // lblPayStyle
    Money billAmount;         // BillAmount: the amounts received (pos::rebillNet), the cap of the rebill
    Money headerTotal;        // HeaderTotal
    bool header = false;
    Money discountPct;        // drate
    Money discountAmount;     // damount, to the whole Taka
};
RebillLoad loadRebill(Database& db, const pos::Desk& o, qint64 bill);

// The occupied rooms offered for "Room Transfer" (not 2000 and 4000).
QStringList occupiedRooms(Database& db);
// The occupied rooms but the excluded ones.
QStringList occupiedRooms(Database& db, const QVector<int>& excluded);
// The accounts a ledger pay mode offers in the rebill's charge-to list, by
// name: "Credit Card" the desk's card set, "Credit" every account but its
// company exclusions, "M-Banking" and "Bank Cheque" the shared sets.
QStringList rebillChargeToNames(Database& db, const pos::Desk& o, const QString& payMode);
// "Master: 305" when the room is an occupied sub room of a group; else empty.
QString groupMasterOf(Database& db, int room);

}  // namespace hotel::outlets
