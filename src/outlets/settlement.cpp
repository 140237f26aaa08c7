/*
 * Readies an outlet's bill for the point-of-sale core and hands it on. The caller's settlement is
 * copied and given the outlet's service code, folio title, amount text and a fallback header row
 * before pos::settleBill takes it. The charge-to check goes straight to the core with the same
 * arguments.
 */
#include "settlement.h"

namespace hotel::outlets {

SettlementResult settleBill(Database& db, const Outlet& o, const Settlement& in, const ClerkContext& clerk)
{
    // A copy, as the caller's settlement is const and the core needs the fields filled in below.
    Settlement s = in;
    s.serviceCode = settledServiceCode(o, s.orderType);
    s.folioTitle = postedBillTitle(o, s.orderType);
    // A text the caller already gave is kept; only an empty one is made from the amount.
    if (s.amountText.isEmpty())
        s.amountText = FormatMoney(s.amount);
    // Received after "&Process" alone, the bill gets the header its preview
    // would have written (as previewed, not printed), at the figures the tab
    // priced, so that its service charge and VAT are counted where the
    // header is read.
    const BillState& st = s.state;
    // The order-type text goes into the column named "time". Where the outlet sets wholeSubTotal,
    // stotal is rounded half up to whole taka, so 450.50 is written as 451; the other amounts are
    // not rounded here.
    s.headerIfNone = Row{{"date", s.date},
                         {"tableno", s.table},
                         {"kotno", s.bill},
                         {"drate", st.DiscountRate.toSql()},
                         {"damount", st.BillDiscount.toSql()},
                         {"totalcost", st.BillNet.toSql()},
                         {"gtotal", st.BillGross.toSql()},
                         {"service", st.BillServiceAmt.toSql()},
                         {"tax", st.BillVatAmt.toSql()},
                         {"stotal", (o.bills.wholeSubTotal ? st.BillSubTotal.roundHalfUpToTaka() : st.BillSubTotal).toSql()},
                         {"ttotal", st.BillGrandTotal.toSql()},
                         {"serp", st.SerPercent.toString()},
                         {"taxp", st.VatPercent.toString()},
                         {"waiterno", s.waiter},
                         {"time", s.orderType},
                         {"roomno", s.room},
                         {"userid", clerk.userId},
                         {"gName", s.guestName.trimmed()},
                         {"Promotion", 0},
                         {"NewRoom", 0},
                         {"Company", s.company.trimmed()},
                         {"fldAdvanceId", 0},
                         {"fldAdvPayment", Money().toSql()},
                         {"fldPrint", 0},
                         {"PAX", s.pax}};
    return pos::settleBill(db, o, s, clerk);
}

bool chargeToAcceptable(Database& db, const Outlet& o, const QString& payMode, const QString& chargeTo)
{
    return pos::chargeToAcceptable(db, o, payMode, chargeTo);
}

}  // namespace hotel::outlets
