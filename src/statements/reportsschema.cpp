#include "reportsschema.h"
#include "daysums.h"

#include "core/schema.h"
#include "outlets/outlet.h"
#include "outlets/outletschema.h"

namespace hotel::reports {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }

}  // namespace

void registerReportsSchema()
{
    // One row per head of the last statement run at a workstation; fldOrder
    // keeps heads of equal fldId in the order the statement computes them.
    Table adminRev = workTable(QStringLiteral("tblAdminRev"),
                               {m("fldId"), i("fldGrpId"), t("fldHead", 50), b("fldCoverT"), b("fldCoverM"),
                                b("fldCoverY"), m("fldRevTod"), m("fldRevMtd"), m("fldRevYtd"), m("fldTotalTod"),
                                m("fldTotalMtd"), m("fldTotalYtd"), i("fldOrder")});
    Table serVat = workTable(QStringLiteral("tblSerVatPesk"),
                             {m("serT"), m("vatT"), m("serM"), m("vatM"), m("serY"), m("vatY"), i("fldOrder")});

    std::vector<Step> v1 = {adminRev, serVat};
    // The outlets' bills in posting form: the restaurant view gains the
    // covers, tips and discount of a bill and keeps every column it had.
    // Each is the union of the outlets that name it; one that no installed
    // outlet names yet sells nothing, an empty view of the same columns that
    // the outlet's schema replaces.
    const pos::Reports& restaurant = required(outlets::mainRestaurant().reports);
    for (const QString& name : {restaurant.postingView, QStringLiteral("vwAllSalesTips_K"),
                                QStringLiteral("vwAllSalesTipsSPA"), QStringLiteral("vwAllSalesGFTips")}) {
        v1.push_back(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
        v1.push_back(outlets::salesViewSql(outlets::SalesView::Posting, name));
    }
    v1.push_back("CREATE INDEX ix_tblfun_dtl_dtl_date ON tblfun_dtl_dtl (date, itemtype)");

    // The room and F & B revenue summary of a period: one row per head of the
    // last run at a workstation; covers past 32,767 fit.
    Table fnbRev = workTable(QStringLiteral("tblFNBRev"),
                             {i("fldId"), i("fldGroup"), t("fldHead", 50), b("fldCover"), m("fldFood"),
                              m("fldBeverage"), m("fldGross"), m("fldAdjustment"), m("fldNet"), m("fldTips"),
                              m("fldService"), m("fldVat"), m("fldTotal")});
    std::vector<Step> v2 = {
        fnbRev,
        // The outlets' sales by food type: the live lines of their settled
        // bills, by the bill's date, code and pay mode; and the tips of their
        // settled bills by the bill's date (a voided bill has none). An
        // outlet installed since may have made them already.
        QStringLiteral("DROP VIEW IF EXISTS %1").arg(restaurant.revenueLinesView),
        outlets::salesViewSql(outlets::SalesView::RevenueLines, restaurant.revenueLinesView),
        QStringLiteral("DROP VIEW IF EXISTS %1").arg(restaurant.tipsView),
        outlets::salesViewSql(outlets::SalesView::Tips, restaurant.tipsView),
        "CREATE INDEX ix_tblfunbill_date ON tblfunbill (date)",
    };
    // The folio lines of a period with every column the statements test
    // (the code, the void mark, the room, the guest type, the pay word, the
    // text) and sum (the amount, the credit, the service charge, the VAT):
    // a year's statement reads this index alone, where it read a row of the
    // table for each line the date index found.
    std::vector<Step> v3 = {
        "CREATE INDEX ix_s1_revenue ON s1 (date, scode, Bfast, roomno, gtype, payment, ammount, credit, service, tax, "
        "Sname)",
    };
    // The sums kept per closed day (daysums.h).
    std::vector<Step> v4 = daySumSteps();
    // Each mark with what it keeps of its sums, and each closed day's count
    // of every watched table's rows.
    std::vector<Step> v5 = daySumCheckSteps();
    // Each mark and each day's count of a table with the print of what it
    // vouches for.
    std::vector<Step> v6 = daySumPrintSteps();
    registerDaySumTriggers();
    registerModule(Module{QStringLiteral("statements"), {Version{1, std::move(v1)}, Version{2, std::move(v2)},
                                                         Version{3, std::move(v3)}, Version{4, std::move(v4)},
                                                         Version{5, std::move(v5)}, Version{6, std::move(v6)}}});
}

}  // namespace hotel::reports
