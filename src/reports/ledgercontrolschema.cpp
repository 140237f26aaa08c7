#include "ledgercontrolschema.h"

#include "common/schema.h"

namespace hotel::reports {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }

// Each head row of the bill with the lines of the same stay, at the same
// workstation; roomno and Flug order the print.
const char* kRoomWiseBillView =
    "CREATE VIEW vwRoomWiseGuestBill AS "
    "SELECT h.RoomNo AS roomno, h.Rcard, h.gName, h.RoomRent, h.ArrivalDate, h.ArrivalTime, h.DeptDate, h.DeptTime, "
    "s.sName, s.Amount, s.Flug, s.fldOrder, h.fldWorkstation "
    "FROM tblBillHead h JOIN tblBillSub s ON s.Rcard = h.Rcard AND s.fldWorkstation = h.fldWorkstation";

// The tips of the main restaurant's settled bills by their date; a voided
// bill has none.
const char* kSalesTipsView =
    "CREATE VIEW vwSalesAmtTips AS "
    "SELECT b.date, COALESCE(a.Tips, 0) AS Tips FROM bill1 b JOIN AllResDiscount a ON a.kotno = b.kotno "
    "WHERE b.paymode IS NULL OR b.paymode <> 'Void'";

// The folio's collections, one row per live payment line, the amount in the
// column of its kind. The company column takes the company-credit lines
// that are no cheque (company credit, M-banking), so company and cheque
// together are every SP007 line. The room tells the house account apart.
const char* kDailyCollectionView =
    "CREATE VIEW vwDailyCollection AS "
    "SELECT date, roomno, payment, "
    "CASE WHEN payment = 'Cash' THEN COALESCE(credit, 0) ELSE 0 END AS cash, "
    "CASE WHEN payment IN ('Credit Card', 'Card') THEN COALESCE(credit, 0) ELSE 0 END AS Card, "
    "CASE WHEN payment IN ('Bank Check', 'Bank Cheque', 'Cheque') THEN COALESCE(credit, 0) ELSE 0 END AS cheque, "
    "CASE WHEN scode = 'SP007' AND (payment IS NULL OR payment NOT IN ('Cash', 'Credit Card', 'Card', 'Bank Check', "
    "'Bank Cheque', 'Cheque')) THEN COALESCE(credit, 0) ELSE 0 END AS Com "
    "FROM s1 WHERE scode IN ('SP004', 'SP006', 'SP007') AND COALESCE(Bfast, 'N') <> 'Y'";

}  // namespace

void registerLedgerControlSchema()
{
    // One row per head of the workstation's last control sheet, in the
    // stored order the sheet's print reads.
    Table control = workTable(QStringLiteral("tblGuestLedgerControl"),
                              {t("Head", 50), m("TodayAmt"), m("MtdAmt"), i("Flug"), m("TodaySer"), m("TodayVat"),
                               m("MtdSer"), m("MtdVat")});
    // The in-house bill: one head row per stay, its lines by card; fldOrder
    // keeps lines of equal Flug in the order they were made.
    Table billHead = workTable(QStringLiteral("tblBillHead"),
                               {i("RoomNo"), t("Rcard", 12), t("gName", 160), t("RoomRent", 40), t("ArrivalDate", 40),
                                t("ArrivalTime", 20), t("DeptDate", 40), t("DeptTime", 20)});
    Table billSub = workTable(QStringLiteral("tblBillSub"),
                              {t("Rcard", 12), t("sName", 40), t("Amount", 60), i("Flug"), i("fldOrder")});

    registerModule(Module{QStringLiteral("ledgercontrol"),
                          {Version{1,
                                   {control, billHead, billSub, kRoomWiseBillView,
                                    // An earlier definition of either view gives way to this one.
                                    "DROP VIEW IF EXISTS vwSalesAmtTips", kSalesTipsView,
                                    "DROP VIEW IF EXISTS vwDailyCollection", kDailyCollectionView}}}});
}

}  // namespace hotel::reports
