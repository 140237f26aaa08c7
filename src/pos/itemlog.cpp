#include "itemlog.h"

#include "core/rows.h"

#include <QTime>

namespace hotel::pos {

void writeItemLog(Database& db, const ItemLog& l, const ClerkContext& clerk)
{
    // The log's values are texts, empty when a writer leaves one unset
    // (the table change sets no form name): never NULL.
    const auto text = [](const QString& v) { return v.isNull() ? QStringLiteral("") : v; };
    // Its number drawn in the row's own insert where the database takes both.
    insertNumberedRow(db, QStringLiteral("tblUserReport"), QStringLiteral("fldId"),
                      Row{{"fldDate", clerk.businessDate},
                          {"fldTime", QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))},
                          {"fldFromName", text(l.fromName)},
                          {"fldTable", text(l.table)},
                          {"fldRoom", text(l.room)},
                          {"fldBillNo", text(l.billNo)},
                          {"fldKotNo", text(l.kotNo)},
                          {"fldItemName", text(l.itemName)},
                          {"fldItemCode", text(l.itemCode)},
                          {"fldItemPrice", text(l.itemPrice)},
                          {"fldQuentity", text(l.quantity)},
                          {"fldEvent", text(l.event)},
                          {"fldUser", clerk.userId}});
}

}  // namespace hotel::pos
