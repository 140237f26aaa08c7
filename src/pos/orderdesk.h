#pragma once
// What the order windows of the desks without a kitchen (the gift shop, the
// SPA, the laundry) ask alike, given the desk's description: the charge-to
// lists of the bill page and their checks, and the cancel of a whole order
// from every table of the desk's bills.
//
//   pos::chargeRooms(db, desk)            // in-house rooms, the short list
//   pos::companyNames(db, desk)           // ca_list less the desk's excluded set
//   pos::cancelOrder(db, desk, bill, audit, clerk)
//
// Logic only.

#include "desk.h"

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::pos {

// Every in-house room, and the short list the charge-to box offers (no room
// 2000, no "PREMIUM ROOM-E"; a room with no type where the desk's order form
// keeps it, OrderForm::untypedRoomCharged).
QStringList inHouseRooms(Database& db);
QStringList chargeRooms(Database& db, const Desk& d);
// The company accounts of the desk's charge-to box: every ca_list name but
// the accounts of its excluded set (postings.companyExclusions).
QStringList companyNames(Database& db, const Desk& d);
bool roomIsInHouse(Database& db, int room);
bool accountNamed(Database& db, const QString& name);

// Whether the text typed into a bill tab's table box names a table of the
// desk with an open bill: its lines' table (case aside), or a room typed as
// "R" and its number ("R101") whose order has open lines. The box refuses
// anything else when it is left (tableRefusal), so that letters meant for
// another box never stand as the table.
bool tableOfDesk(Database& db, const Desk& d, const QString& typed);
// The refusal, naming the box: "Table No. \"21CRE\" is not a table of this desk ...!!!".
QString tableRefusal(const QString& boxName, const QString& typed);

// The audit texts of an order's cancel, as the window builds them.
struct OrderCancelAudit {
    QString action, what;
};
enum class OrderCancel { Done, NoBill, Settled };
// The whole bill from every table that holds it (the order lines, the
// header, the settled rows, the discount inputs, the printable lines and the
// desk's cancel record), in one transaction with the bill's lines held. A
// bill that took money, in full or in part, keeps its rows: its ledger or
// folio postings stand on them. The audit row is written where the desk
// names one (orders.auditOrderCancel).
OrderCancel cancelOrder(Database& db, const Desk& d, qint64 bill, const OrderCancelAudit& audit,
                        const ClerkContext& clerk);

}  // namespace hotel::pos
