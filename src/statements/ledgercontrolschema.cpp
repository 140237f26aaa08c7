#include "ledgercontrolschema.h"

#include "core/schema.h"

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

    // The head row carries the text of each of its stay's lines (empty: the
    // line is not on the bill), from which one INSERT ... SELECT writes the
    // lines.
    std::vector<Step> v2;
    for (int line = 1; line <= 30; ++line)
        v2.push_back(Step::addColumn(QStringLiteral("tblBillHead"), text(QStringLiteral("fldLine%1").arg(line), 60)));
    registerModule(Module{QStringLiteral("ledgercontrol"),
                          {Version{1,
                                   {control, billHead, billSub, kRoomWiseBillView,
                                    // The bill's view joins each stay's lines to its head row.
                                    "CREATE INDEX ix_tblbillsub_card ON tblBillSub (fldWorkstation, Rcard)"}},
                           Version{2, std::move(v2)},
                           // A column no line of the bill writes; a shipped version is never edited.
                           Version{3, {Step::addColumn(QStringLiteral("tblBillHead"),
                                                       text(QStringLiteral("fldLine31"), 60))}}}});
}

}  // namespace hotel::reports
