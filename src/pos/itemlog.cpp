#include "itemlog.h"

#include "core/rows.h"

#include <QTime>

namespace hotel::pos {

void writeItemLog(Database& db, const ItemLog& l, const ClerkContext& clerk)
{
    // Its number drawn in the row's own insert where the database takes both.
    insertNumberedRow(db, QStringLiteral("tblUserReport"), QStringLiteral("fldId"),
                      Row{{"fldDate", clerk.businessDate},
                          {"fldTime", QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))},
                          {"fldFromName", l.fromName},
                          {"fldTable", l.table},
                          {"fldRoom", l.room},
                          {"fldBillNo", l.billNo},
                          {"fldKotNo", l.kotNo},
                          {"fldItemName", l.itemName},
                          {"fldItemCode", l.itemCode},
                          {"fldItemPrice", l.itemPrice},
                          {"fldQuentity", l.quantity},
                          {"fldEvent", l.event},
                          {"fldUser", clerk.userId}});
}

}  // namespace hotel::pos
