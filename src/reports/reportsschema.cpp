#include "reportsschema.h"

#include "common/schema.h"

namespace hotel::reports {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }

// The sales-view columns the statements read, over the main restaurant's
// settled bills and their headers.
QString restaurantView(const char* name, const char* where)
{
    return QStringLiteral("CREATE VIEW %1 AS "
                          "SELECT b.date, b.time AS Sname, b.scode, b.paymode AS payment, b.totalprice AS ammount, "
                          "COALESCE(h.service, 0) AS service, COALESCE(h.tax, 0) AS tax, "
                          "COALESCE(a.Tips, 0) AS Tips, b.kotno AS itemid, COALESCE(h.PAX, 0) AS person, "
                          "COALESCE(b.disamount, 0) AS disamount, b.Roomno AS roomno "
                          "FROM bill1 b LEFT JOIN tbldiscount h ON h.kotno = b.kotno "
                          "LEFT JOIN AllResDiscount a ON a.kotno = b.kotno%2")
        .arg(QString::fromLatin1(name), QString::fromLatin1(where));
}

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

    std::vector<Step> v1 = {
        adminRev,
        serVat,
        // The restaurant view gains the covers, tips and discount of a bill;
        // it keeps every column it had.
        "DROP VIEW IF EXISTS vwAllSalesTips",
        restaurantView("vwAllSalesTips", ""),
        // Outlets not installed yet sell nothing: empty views of the same
        // columns, which their own schema replaces.
        restaurantView("vwAllSalesTips_K", " WHERE 1 = 0"),
        restaurantView("vwAllSalesTipsSPA", " WHERE 1 = 0"),
        restaurantView("vwAllSalesGFTips", " WHERE 1 = 0"),
        "CREATE INDEX ix_tblfun_dtl_dtl_date ON tblfun_dtl_dtl (date, itemtype)",
    };

    // The room and F & B revenue summary of a period: one row per head of the
    // last run at a workstation; covers past 32,767 fit.
    Table fnbRev = workTable(QStringLiteral("tblFNBRev"),
                             {i("fldId"), i("fldGroup"), t("fldHead", 50), b("fldCover"), m("fldFood"),
                              m("fldBeverage"), m("fldGross"), m("fldAdjustment"), m("fldNet"), m("fldTips"),
                              m("fldService"), m("fldVat"), m("fldTotal")});
    std::vector<Step> v2 = {
        fnbRev,
        // The main restaurant's sales by food type: the live lines of its
        // settled bills, by the bill's date, code and pay mode.
        "CREATE VIEW vwSalesAmt AS "
        "SELECT b.date, b.scode, b.paymode AS payment, s.foodtype AS FoodType, s.totalprice AS ammount "
        "FROM bill1 b JOIN sales s ON s.kotno = b.kotno WHERE s.cancel IS NULL OR s.cancel <> 'Y'",
        // The tips of the main restaurant's settled bills, by the bill's date;
        // a voided bill has none.
        "CREATE VIEW vwSalesAmtTips AS "
        "SELECT b.date, COALESCE(a.Tips, 0) AS Tips FROM bill1 b JOIN AllResDiscount a ON a.kotno = b.kotno "
        "WHERE b.paymode IS NULL OR b.paymode <> 'Void'",
        "CREATE INDEX ix_tblfunbill_date ON tblfunbill (date)",
    };
    registerModule(Module{QStringLiteral("statements"), {Version{1, std::move(v1)}, Version{2, std::move(v2)}}});
}

}  // namespace hotel::reports
