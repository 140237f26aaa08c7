#pragma once
// The laundry and minibar bill update (frmHKBillUpdate): a bill settled on
// the business date re-settled under another pay mode, through the core's
// one rebill (pos/rebill.h) given the laundry's rebill part. One transaction
// holds the chosen room and the bill's settled rows, removes what the earlier
// settlement left - its settled rows, its city rows (by the desk's ledger
// name, kind of source, bill number and the bill's date, so another desk's
// bill of the same number keeps its rows) and its room posting (paid_out 6,
// its code and the bill number) - writes the settled row again with the new
// mode's code and, for "Room Transfer", the bill's folio line (the header's
// amounts, SL002 or SM001 by the bill's service), then the audit row
// "Lad./Min. Bill Edit". Every refusal comes before the first delete: a room
// transfer without a room or to a room not in house, an amount above what
// was received, a bill without its header, or a posting already closed on
// the folio. The stay's no-posting mark is not tested here.
//
// Logic only.

#include "pos/desk.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::laundry {

// The rebill part of the laundry's description: the window's differences
// and the save's.
pos::RebillPart billUpdatePart();
// The pay modes offered, in order.
QStringList billUpdatePayModes();

// Whether the user may open the window: the password prompt's OK is opening it
// past the housekeeping password (grant 3) or the user holds the "HKRebill"
// option.
bool mayUpdateBills(Database& db, const QString& userId, int passwordGrant);

// The business date's settled bills: tableno, date, Kotno, time, waiterno,
// roomno, totalprice, ordered by KotMain.
RecordSet billsOfDay(Database& db, const QDate& day);

struct PickedBill {
    bool found = false;
    QString payMode;        // lblPayStyle
    Money received;         // ReceivedTotal: the amounts received (pos::rebillNet), the cap of the update
    Money headerTotal;      // HeaderTotal
    Money discountPct;      // drate as stored
    Money discountAmount;   // damount, to the whole Taka
    bool fullyReceived() const { return received == headerTotal; }
};
PickedBill pickBill(Database& db, qint64 bill);

// The in-house rooms a bill may move to (room 2000 left out).
QStringList transferRooms(Database& db);
// "Master: <room>" for an active sub room of a group; empty otherwise.
QString masterOfSubRoom(Database& db, int room);

struct BillUpdate {
    qint64 bill = 0;        // Text5
    QString table;          // Text3
    QDate billDate;         // Text4
    QString time;           // Text6
    QString service;        // Text7: "LAUNDRY", "MINI BAR" ...
    int room = 0;           // Text2
    Money totalPrice;       // txtTotalprice
    Money net;              // txtnet: what was received
    Money amount;           // txtAmount
    Money discountPct;      // txtDiscount
    Money discountAmount;   // txtDisamount
    QString payMode;        // cboPay
    QString chargeTo;       // cbocharge
    QString totalText, netText, amountText, discountText;  // as shown, for the audit text
};

struct BillUpdateResult {
    enum Kind {
        Updated,
        NoBill,             // the bill has no settled row (any more)
        NoPayMode,          // "Pay Type Is Empty"
        NoRoom,             // "Room Transfer" with no room chosen
        RoomNotInHouse,     // "This Room no. is not Exsist or Checked Out."
        AboveReceived,      // "You can't receive more than net amount"
        BadAmount,          // below 0, or not a whole number of poisa
        NoHeader,           // a room transfer of a bill without its header
        NoRouting,          // a room transfer to a room without its bill routing of the food charges
        FolioLineClosed,    // the bill's room posting is already settled on the folio
    };
    Kind kind = Updated;
    int postedRoom = 0;
};

// The window's Save: the core's rebill with the bill's service as the folio
// line's title.
pos::RebillResult rebillHKBill(Database& db, const pos::Rebill& r, const ClerkContext& clerk);
// The same, from the values of a bill update.
BillUpdateResult updateBill(Database& db, const BillUpdate& u, const ClerkContext& clerk);

}  // namespace hotel::laundry
