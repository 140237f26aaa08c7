#pragma once
// The rebill of a settled outlet bill: one transaction that removes what the
// earlier settlement (or rebill) of the bill left - its settled rows, its
// city rows (by outlet, kind of source, bill number and the bill's date, so
// another desk's rows with the same number stay) and its folio line (by the
// outlet's paid_out, its folio code, the bill number and the bill's own
// date) - and writes them again for the amount, pay mode and charge-to now
// given, sets the pay mode on the order lines and writes the audit row. The
// rebill posts the header's amounts, ignores the stay's no-posting mark and
// writes no tips, split, challan or advance.
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "common/context.h"
#include "common/db.h"
#include "common/money.h"

#include <QStringList>

#include <QDate>
#include <QString>

namespace hotel::outlets {

struct Rebill {
    qint64 bill = 0;        // Text5
    QDate billDate;         // Text4: the settled bill's own date
    QString table;          // Text3
    int room = 0;           // Text2
    QString orderType;      // Text6
    QString waiter;         // Text7
    Money totalPrice;       // txtTotalPrice
    Money amount;           // txtAmount: received now
    QString earlierText;    // txtnet as shown (the audit text)
    QString totalText, amountText, discountText;  // as shown, for the audit text
    Money discountPct;      // txtDiscount
    Money discountAmount;   // txtDisamount
    QString payMode;        // cboPay
    QString chargeTo;       // cbocharge, untrimmed
};

struct RebillResult {
    enum Kind { Rebilled, NoBill, UnknownAccount, RoomNotInHouse };
    Kind kind = Rebilled;
    int postedRoom = 0;     // "The bill is posted in room no : " after the commit
};

RebillResult rebillBill(Database& db, const Outlet& o, const Rebill& r, const ClerkContext& clerk);

// ---- the rebill form's reads

// Whether the user may open the rebill: the prompt's rebill password was just
// typed (purpose 2) or the user holds the outlet's rebill right.
bool mayOpenRebill(Database& db, const Outlet& o, const QString& userId, int passwordPurpose);

// The settled bills of a day, by bill number: tableno, date, kotno, time,
// waiterno, roomno, totalprice.
RecordSet settledBillsOfDay(Database& db, const Outlet& o, const QDate& day);

// What clicking a bill loads; `header` false: the bill has no header row.
struct RebillLoad {
    QString earlierPayMode;   // lblPayStyle
    Money billAmount;         // BillAmount: the amounts received, to the whole Taka
    Money headerTotal;        // HeaderTotal
    bool header = false;
    Money discountPct;        // drate
    Money discountAmount;     // damount, to the whole Taka
};
RebillLoad loadRebill(Database& db, const Outlet& o, qint64 bill);

// The occupied rooms offered for "Room Transfer" (not 2000 and 4000).
QStringList occupiedRooms(Database& db);
// "Master: 305" when the room is an occupied sub room of a group; else empty.
QString groupMasterOf(Database& db, int room);

}  // namespace hotel::outlets
