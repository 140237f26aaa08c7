/*
 * Produces the report for a typed bill number by handing the shop's desk and a fixed form
 * description to the shared builder.
 */
#include "duplicatebill.h"

#include "giftshop.h"

#include "pos/deskreport.h"

namespace hotel::giftshop {

report::ReportRequest duplicateBill(Database& db, const QString& typed)
{
    // Built on the first call and reused afterwards, so nothing that depends on db or typed may go
    // in.
    static const pos::DuplicateBillForm f = [] {
        pos::DuplicateBillForm d;
        d.printsPayMode = false;  // its settled rows are not read
        d.windowTitle = QStringLiteral("Duplicate Bill");
        d.billName = QStringLiteral("Gift Shop Bill");
        d.fixedFormulas = {{QStringLiteral("forChallanNo"), QString()}};
        d.marksDuplicate = true;
        return d;
    }();
    return pos::duplicateBill(db, giftShopDesk(), f, typed);
}

}  // namespace hotel::giftshop
