// The gift shop from the first line to the settlement, on its logic: the
// walk-in and room sales of a cashier, the bill's arithmetic, the printable
// lines, the pay modes, and the faults the order form used to have.

#include "giftshopfixture.h"

#include "core/money.h"
#include "folio/foliobalance.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reportschema.h"
#include "giftshop/duplicatebill.h"
#include "giftshop/reports.h"
#include "pos/orderdesk.h"
#include "support/printedwhole.h"
#include "support/readers.h"
#include "support/storedrows.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::giftshop;

namespace {

Money tk(const char* v) { return hotel::test::amount(v); }

}  // namespace

class GiftShopSale : public GiftShopTest {};

// ---- the sale of a walk-in and of a room

TEST_F(GiftShopSale, AWalkInSaleIsProcessedToAWholeTakaTotalAndReceivedInCashWithAReceipt)
{
    const LineResult first = line("W1", "GS001", 1);
    ASSERT_EQ(first.kind, LineResult::Added);
    ASSERT_EQ(line("W1", "gs002", 1, first.bill).kind, LineResult::Added);
    const Processed p = process("W1", hotel::test::amount("10"));

    const pos::BillState& s = p.pricing.state;
    EXPECT_EQ(s.BillGross, tk("1000"));
    EXPECT_EQ(s.BillDiscount, tk("100"));
    EXPECT_EQ(s.BillNet, tk("900"));
    EXPECT_EQ(s.BillServiceAmt, tk("45"));
    EXPECT_EQ(s.BillVatAmt, tk("141.75"));
    EXPECT_EQ(p.pricing.total, tk("1087"));
    const RecordSet h = database().query("SELECT * FROM tblDiscountGF WHERE kotno = ?", {first.bill});
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.money("drate"), tk("10"));
    EXPECT_EQ(h.money("damount"), tk("100"));
    EXPECT_EQ(h.money("totalcost"), tk("900"));
    EXPECT_EQ(h.money("gtotal"), tk("1000"));
    EXPECT_EQ(h.money("stotal"), tk("945"));
    EXPECT_EQ(h.money("ttotal"), tk("1087"));
    EXPECT_EQ(h.text("serp"), "5");
    EXPECT_EQ(h.text("taxp"), "15");
    const RecordSet lines =
        database().query("SELECT disAmt, discount, billprint FROM salesGF WHERE kotno = ? ORDER BY itemcode", {first.bill});
    EXPECT_EQ(lines.moneyAt(0, 0), tk("60"));
    EXPECT_EQ(lines.moneyAt(1, 0), tk("40"));
    EXPECT_EQ(lines.text("billprint"), "Y");

    const SettlementResult r = settleBill(database(), settlement(p, "Cash", hotel::test::amount("1087")), clerk());
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.receiptNo, "S202403300001");
    EXPECT_TRUE(r.closed);
    const RecordSet b = database().query("SELECT * FROM billGF WHERE kotno = ?", {first.bill});
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.text("scode"), "RC001");
    EXPECT_EQ(b.text("chargeto"), "0");
    EXPECT_EQ(b.money("totalprice"), tk("900"));
    EXPECT_EQ(b.money("amount"), tk("1087"));
    EXPECT_EQ(b.text("kotmain"), "1");
    EXPECT_EQ(rows("tblMoneyReceipt", "fldReceiptNo = ?", {r.receiptNo}), 1);
    EXPECT_EQ(rows("salesGF", "paid = 'Y' AND closer = 'Y'"), 2);
    EXPECT_TRUE(openBills(database()).empty());
    // The next cash bill of the day takes the next serial.
    line("W2", "GS003", 2);
    const Processed p2 = process("W2");
    EXPECT_EQ(settleBill(database(), settlement(p2, "Cash", p2.pricing.total), clerk()).receiptNo,
              "S202403300002");
}

// Each line's discount is its total x the food % / 100 as FormatMoney shows
// it, a half poisa away from zero, worked from the exact figures: 100.50 x
// 5 % is 5.025 and 1.45 x 10 % is 0.145, neither of which a binary double
// holds; 1005 x 5 % is 50.25, not the 50 of a division of whole numbers.
TEST_F(GiftShopSale, EachLinesDiscountIsItsShareRoundedHalfAwayToThePoisa)
{
    struct Case {
        const char *table, *code;
        const char* price;
        double qty;
        const char *pct, *discount;
    } const cases[] = {
        {"W1", "GS101", "100.5", 1, "5", "5.03"},
        {"W2", "GS102", "1.45", 1, "10", "0.15"},
        {"W3", "GS103", "0.35", 3, "50", "0.53"},  // a line of 1.05
        {"W4", "GS104", "49.99", 1, "12.5", "6.25"},  // 6.24875
        // A whole total at a whole percentage is no whole-number division.
        {"W5", "GS105", "1005", 1, "5", "50.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        addItem(c.code, QStringLiteral("Item ") + c.code, hotel::test::amount(c.price));
        const LineResult l = line(c.table, c.code, c.qty);
        ASSERT_EQ(l.kind, LineResult::Added);
        process(c.table, hotel::test::amount(c.pct));
        EXPECT_EQ(database().scalarMoney("SELECT disAmt FROM salesGF WHERE kotno = ?", {l.bill}),
                  hotel::test::amount(c.discount));
    }
}

TEST_F(GiftShopSale, ARoomsSaleBillsAtTheStaysRatesAndIsPostedOnceToItsFolio)
{
    inHouse(101, false, 10, 15);
    const LineResult l = line("101", "GS001", 1, 0, "42");
    ASSERT_EQ(l.kind, LineResult::Added);
    const Processed p = process("101");
    EXPECT_EQ(p.recalled.servicePct, tk("10"));
    EXPECT_EQ(p.recalled.vatPct, tk("15"));
    EXPECT_EQ(p.recalled.guests, "MR.  JOHN  SMITH");
    EXPECT_EQ(p.pricing.total, tk("759"));  // 600 + 60 + 99

    const SettlementResult r = settleBill(database(), settlement(p, "Room Transfer", hotel::test::amount("759"), "101"), clerk());
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.postedRoom, 101);
    const RecordSet s1 = database().query("SELECT * FROM s1 WHERE scode = 'JSS03'");
    ASSERT_EQ(s1.rowCount(), 1);
    EXPECT_EQ(s1.money("ammount"), tk("600"));
    EXPECT_EQ(s1.money("service"), tk("60"));
    EXPECT_EQ(s1.money("tax"), tk("99"));
    EXPECT_EQ(s1.text("trbillno"), "42");
    EXPECT_EQ(s1.text("sel"), QString::number(l.bill));
    EXPECT_EQ(s1.text("Sname"), "GIFT SHOP");
    EXPECT_EQ(s1.number("paid_out"), 0);  // no outlet number
    EXPECT_TRUE(s1.isNull("fldShiftId"));  // and no shift
    const RecordSet b = database().query("SELECT tableno, Roomno, chargeto, scode FROM billGF");
    EXPECT_EQ(b.text("tableno"), "0");
    EXPECT_EQ(b.text("chargeto"), "101");
    EXPECT_EQ(b.text("scode"), "RT001");
}

// A room's bill paid in full in cash: the charge-to box holds the room, and
// the receipt names it as the company and as the bank, with the guests as
// what it is on account of; the bill is not posted to the folio.
TEST_F(GiftShopSale, ARoomsBillPaidInCashNamesTheRoomOnItsReceipt)
{
    inHouse(101, false, 10, 15);
    ASSERT_EQ(line("101", "GS001", 1).kind, LineResult::Added);
    const Processed p = process("101");
    const SettlementResult r = settleBill(database(), settlement(p, "Cash", hotel::test::amount("759"), "101"), clerk());
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    const RecordSet m = database().query("SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {r.receiptNo});
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(r.receiptNo, "S202403300001");
    EXPECT_EQ(m.text("fldCompany"), "101");
    EXPECT_EQ(m.text("BankName"), "101");
    EXPECT_EQ(m.text("OnAccountOf"), "MR.  JOHN  SMITH");
    EXPECT_EQ(m.text("PayMode"), "Cash");
    EXPECT_EQ(m.money("Taka"), tk("759"));
    EXPECT_EQ(m.text("TakaInWord"), "Seven Hundred Fifty Nine Taka Only.");
    EXPECT_EQ(m.text("fldGuestName"), "");
    EXPECT_EQ(m.text("Roomno"), "");
    EXPECT_EQ(m.text("Rcard"), "");
    EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
    EXPECT_EQ(rows("s1", "scode = 'JSS03'"), 0);
    EXPECT_EQ(database().query("SELECT chargeto FROM billGF").text("chargeto"), "0");
}

// A bill whose VAT has poisa (275 + 41.25) totals 316 to the whole Taka,
// the figure the bill shows and the room transfer takes; the folio is
// charged the same 316, its VAT as the bill has it and the net taking the
// rounding, so a guest who pays the 316 at check-out owes nothing.
TEST_F(GiftShopSale, ARoomTransferChargesTheFolioTheWholeTakaTotalTheBillShows)
{
    inHouse(101, false, 0, 15);
    addItem("GS004", "Clay Pot", hotel::test::amount("275"));
    line("101", "GS004", 1);
    const Processed p = process("101");
    EXPECT_EQ(p.pricing.state.BillVatAmt, tk("41.25"));
    ASSERT_EQ(p.pricing.total, tk("316"));
    ASSERT_EQ(settleBill(database(), settlement(p, "Room Transfer", hotel::test::amount("316"), "101"), clerk()).kind,
              SettlementResult::Settled);
    const RecordSet s1 = database().query("SELECT ammount, service, tax FROM s1 WHERE scode = 'JSS03'");
    ASSERT_EQ(s1.rowCount(), 1);
    EXPECT_EQ(s1.money("tax"), tk("41.25"));
    EXPECT_EQ(s1.money("service"), tk("0"));
    EXPECT_EQ(s1.money("ammount"), tk("274.75"));
    EXPECT_EQ(folio::roomBalance(database(), 101).balance(), tk("316"));
    hotel::test::addFolioLine(database(), {.room = 101, .scode = "SP004", .credit = 316, .billno = "202403300101"});
    EXPECT_TRUE(folio::roomBalance(database(), 101).balance().isZero());
}

TEST_F(GiftShopSale, AStayThatTakesNoPostingsIsRefusedAndNothingIsWritten)
{
    inHouse(102, true);
    line("102", "GS002", 1);
    const Processed p = process("102");
    const SettlementResult r =
        settleBill(database(), settlement(p, "Room Transfer", p.pricing.total, "102"), clerk());
    EXPECT_EQ(r.kind, SettlementResult::NoPosting);
    EXPECT_EQ(rows("billGF"), 0);
    EXPECT_EQ(rows("s1", "scode = 'JSS03'"), 0);
    EXPECT_EQ(rows("salesGF", "paid = 'N'"), 1);
}

TEST_F(GiftShopSale, EachPayModeWritesItsCodeAndWhatItPosts)
{
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* code;
        const char* storedChargeTo;
        bool companyRow;  // one debit on the company, naming no other column
    };
    const Case cases[] = {
        {"Credit", "ACME LTD", "RM001", "ACME LTD", true},
        {"Complimentary", "ACME LTD", "RC003", "0", false},
        {"House Use", "", "RH001", "0", false},
        {"Void", "", "RV001", "0", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString table = QStringLiteral("C%1").arg(++n);
        line(table, "GS002", 1);
        const Processed p = process(table);
        // A restaurant's challan of the same bill number: the desks number
        // their bills alike, so a given-away mark by number alone lands on it.
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'RESTAURANT')",
                        {p.recalled.head.bill});
        Settlement s = settlement(p, c.mode, p.pricing.total, c.chargeTo);
        s.reason = "sample";
        ASSERT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::Settled);
        EXPECT_TRUE(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ? AND Outlet = 'RESTAURANT'",
                                      {p.recalled.head.bill}).isNull());
        const RecordSet b = database().query("SELECT scode, chargeto, CancelReason FROM billGF WHERE kotno = ?",
                                             {p.recalled.head.bill});
        EXPECT_EQ(b.text("scode"), c.code);
        EXPECT_EQ(b.text("chargeto"), c.storedChargeTo);
        const RecordSet city = database().query(
            "SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, LedgerType, TYPE FROM city WHERE BILL_NO = ? ORDER BY ItemId",
            {QString::number(p.recalled.head.bill)});
        QStringList stored;
        for (int i = 0; i < city.rowCount(); ++i)
            stored << QStringList{variantText(city.at(i, "AC_NO")), variantText(city.at(i, "AC_NAME")),
                                  variantText(city.at(i, "BY")), FormatMoney(city.moneyAt(i, "DR")),
                                  FormatMoney(city.moneyAt(i, "CR")), variantText(city.at(i, "PERTICULAR")),
                                  variantText(city.at(i, "LedgerType")), variantText(city.at(i, "TYPE"))}
                          .join(" | ");
        QStringList expected;
        if (c.companyRow)
            expected << "HA0200 | ACME LTD | CHARGE | " + FormatMoney(p.pricing.total) + " | 0.00 |  |  | FOOD";
        EXPECT_EQ(stored, expected);
    }
    EXPECT_EQ(database().query("SELECT CancelReason FROM billGF WHERE scode = 'RV001'").text(0), "sample");
}

TEST_F(GiftShopSale, TheDayCloseFindsAnUnsettledGiftShopBill)
{
    line("W1", "GS001", 1);
    EXPECT_TRUE(database().exists("SELECT 1 FROM salesGF WHERE date = ? AND paid = 'N' AND closer = 'N' AND cancel = 'N'",
                                  {QDate(2024, 3, 30)}));
}

// ---- the printable lines

TEST_F(GiftShopSale, ThePrintableLinesCarryTheBlocksInTheirOrderWithTheirTexts)
{
    addItem("GS009", "Lamp", hotel::test::amount("334.5"));
    addItem("GS010", "Mask", hotel::test::amount("500"));
    const LineResult l = line("W1", "GS010", 1);
    line("W1", "GS002", 1, l.bill);
    line("W1", "GS009", 1, l.bill);
    Pricing p;
    BillHead h = recallBill(database(), "W1").head;
    ASSERT_EQ(okBill(database(), h, tk("10"), Money(), p, clerk()), OkResult::Done);
    EXPECT_EQ(p.state.BillGross, tk("1234.5"));
    EXPECT_EQ(p.state.BillDiscount, tk("123.45"));
    EXPECT_EQ(p.state.BillNet, tk("1111.05"));
    const RecordSet rs = database().query("SELECT sin, itemcode, itemname, totalprice FROM SalesSubGF ORDER BY sin");
    ASSERT_EQ(rs.rowCount(), 9);
    const QStringList expected = {"1 GS010", "2 GS002", "3 GS009", "4 FD9999", "5 FD9999 Summary of housekeeping total ................ 1234.5",
                                  "6 FD9999 housekeeping discount       ............. % 10 -123.45",
                                  "7 FD9999 Sub total of housekeeping ........................ 1111.05", "8 BG9999", "9 BG9999"};
    for (int i = 0; i < rs.rowCount(); ++i) {
        QString got = QString::number(qRound(variantNumber(rs.at(i, 0)))) + " " + variantText(rs.at(i, 1));
        if (rs.at(i, 1).toString().endsWith("9999") && !rs.at(i, 2).isNull())
            got += " " + variantText(rs.at(i, 2)) + " " + rs.moneyAt(i, 3).toString();
        EXPECT_EQ(got, expected.value(i));
    }
    // Built again: one set of rows; without a discount the gap of one.
    ASSERT_EQ(okBill(database(), h, Money(), Money(), p, clerk()), OkResult::Done);
    EXPECT_EQ(database().query("SELECT sin FROM SalesSubGF WHERE itemcode = 'BG9999' ORDER BY sin").number(0), 7);
    EXPECT_EQ(rows("SalesSubGF"), 7);
}

TEST_F(GiftShopSale, AnItemsTotalOfZeroHasNoRateAndDividesByNothing)
{
    addItem("GS000", "Sample", hotel::test::amount("0"));
    line("W1", "GS000", 1);
    const Processed p = process("W1", hotel::test::amount("10"));
    EXPECT_EQ(p.pricing.state.DiscountRate, Money());
    EXPECT_EQ(p.pricing.total, Money());
}

// ---- the faults mended

TEST_F(GiftShopSale, TwoFirstLinesOpenedOnTheSameProposalGetTwoBills)
{
    const qint64 proposal = nextBillProposal(database());
    EXPECT_EQ(nextBillProposal(database()), proposal);  // two New Entry presses
    const LineResult a = line("W1", "GS001", 1);
    const LineResult b = line("W2", "GS001", 1);
    ASSERT_EQ(a.kind, LineResult::Added);
    ASSERT_EQ(b.kind, LineResult::Added);
    EXPECT_NE(a.bill, b.bill);
    EXPECT_EQ(rows("salesGF", "kotno = ?", {a.bill}), 1);
}

TEST_F(GiftShopSale, OneItemTwiceOnABillIsOneLineAndTheKeyRefusesASecond)
{
    const LineResult a = line("W1", "GS001", 2);
    const LineResult again = line("W1", "GS001", 3, a.bill);
    ASSERT_EQ(again.kind, LineResult::AlreadyOnBill);
    EXPECT_EQ(again.lineId, a.lineId);
    EXPECT_EQ(again.quantity, tk("2"));
    EXPECT_EQ(editLine(database(), again.lineId, again.quantity + tk("3"), 7, {"a", "w"}, clerk()), ChangeResult::Done);
    EXPECT_EQ(database().query("SELECT quentity, totalprice FROM salesGF").money("totalprice"), tk("3000"));
    // Whoever writes a second line of the item past the test hits the key.
    EXPECT_ANY_THROW(database().exec(
        "INSERT INTO salesGF(itemcode, kotno, LineId) VALUES('GS001', ?, 999)", {a.bill}));
}

TEST_F(GiftShopSale, ItemCancelNeverTakesThePlaceholderAnotherBillsLineOrTheLastLine)
{
    const LineResult a = line("W1", "GS001", 1);
    const LineResult a2 = line("W1", "GS002", 1, a.bill);
    const LineResult b = line("W1", "GS003", 1);
    EXPECT_EQ(cancelLine(database(), a.bill, 0), ChangeResult::NoLine);        // right after New Entry
    EXPECT_EQ(cancelLine(database(), a.bill, b.lineId), ChangeResult::NoLine); // another bill's line
    EXPECT_EQ(cancelLine(database(), b.bill, b.lineId), ChangeResult::LastLine);
    EXPECT_EQ(rows("salesGF"), 3);
    EXPECT_EQ(cancelLine(database(), a.bill, a2.lineId), ChangeResult::Done);
    EXPECT_EQ(rows("salesGF", "kotno = ?", {a.bill}), 1);
}

// An edit confirmed with nothing changed leaves the line as it stands and is
// audited as every confirmed edit is.
TEST_F(GiftShopSale, ItemEditWritesThePickedLinesOwnTotalAndAuditsEachConfirmedEdit)
{
    const LineResult a = line("W1", "GS003", 1);
    const QStringList before = hotel::test::storedRows(database(), "SELECT * FROM salesGF");
    EXPECT_EQ(editLine(database(), a.lineId, tk("1"), 7, {"Room: W1, Qty: 1", "Item: Key Ring"}, clerk()),
              ChangeResult::Unchanged);
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM salesGF"), before);
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
              QStringList{"flddetails=Gift Shop Item Edit | fldaction=Room: W1, Qty: 1 | flddate=03/30/2024 | "
                          "flduser=CASHIER | fldwhat=Item: Key Ring"});
    EXPECT_EQ(editLine(database(), a.lineId, tk("3"), 7, {"Room: W1", "Item"}, clerk()), ChangeResult::Done);
    EXPECT_EQ(database().query("SELECT totalprice FROM salesGF").money(0), tk("148.5"));
    EXPECT_EQ(rows("tblAudit", "fldDetails = 'Gift Shop Item Edit'"), 2);
}

// A received bill's lines stay as they were received: neither edited nor
// taken off, whatever ids the window still holds.
TEST_F(GiftShopSale, AReceivedBillsLinesAreNeitherEditedNorTakenOff)
{
    const LineResult a = line("W1", "GS001", 1);
    const LineResult a2 = line("W1", "GS002", 2, a.bill);
    const Processed p = process("W1");
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).kind,
              SettlementResult::Settled);
    const auto lines = database().query("SELECT LineId, quentity, totalprice FROM salesGF ORDER BY LineId").rows();
    EXPECT_EQ(editLine(database(), a2.lineId, tk("5"), 7, {"a", "w"}, clerk()), ChangeResult::Settled);
    EXPECT_EQ(cancelLine(database(), a.bill, a2.lineId), ChangeResult::Settled);
    EXPECT_EQ(database().query("SELECT LineId, quentity, totalprice FROM salesGF ORDER BY LineId").rows(), lines);
    EXPECT_EQ(rows("tblAudit", "fldDetails = 'Gift Shop Item Edit'"), 0);
}

// Process keeps the printable lines Ok wrote while the bill is as Ok found
// it, and writes them again from the lines as they are once it is not.
TEST_F(GiftShopSale, ProcessKeepsOksPrintableLinesOnlyWhileTheBillIsUnchanged)
{
    const LineResult a = line("W1", "GS001", 1);
    line("W1", "GS002", 1, a.bill);
    const auto printed = [&] {
        return database().query("SELECT itemcode, itemname, quentity, totalprice, entrytime FROM SalesSubGF "
                                "WHERE kotno = ? ORDER BY sin",
                                {a.bill}).rows();
    };
    RecalledBill r = recallBill(database(), "W1");
    Pricing p;
    ASSERT_EQ(okBill(database(), r.head, Money(), Money(), p, clerk()), OkResult::Done);
    const auto fromOk = printed();
    ProcessInput in;
    in.head = r.head;
    in.servicePct = r.servicePct;
    in.vatPct = r.vatPct;
    in.discountText = "0";
    ASSERT_EQ(processBill(database(), in, Money(), Money(), p, clerk()), OkResult::Done);
    EXPECT_EQ(printed(), fromOk);
    EXPECT_TRUE(p.built.kept);

    // A line added after Ok: Process writes the three items' lines.
    line("W1", "GS003", 2, a.bill);
    ASSERT_EQ(processBill(database(), in, Money(), Money(), p, clerk()), OkResult::Done);
    EXPECT_FALSE(p.built.kept);
    EXPECT_EQ(rows("SalesSubGF", "kotno = ? AND itemcode = 'GS003'", {a.bill}), 1);
    EXPECT_EQ(p.state.BillGross, database().scalarMoney("SELECT SUM(totalprice) FROM salesGF WHERE kotno = ?", {a.bill}));
    // Another percentage: the discount row and the lines follow it.
    ASSERT_EQ(processBill(database(), in, tk("10"), Money(), p, clerk()), OkResult::Done);
    EXPECT_FALSE(p.built.kept);
    EXPECT_EQ(database().scalarMoney("SELECT Food FROM AllDiscountGF WHERE kotno = ?", {a.bill}), tk("10"));
    EXPECT_EQ(p.orderNoList, "1");
}

TEST_F(GiftShopSale, AWalkInRecalledAfterARoomGetsTheRateSettingsNotTheGuests)
{
    inHouse(101, false, 12, 10);
    line("101", "GS001", 1);
    line("W5", "GS002", 1);
    EXPECT_EQ(recallBill(database(), "101").servicePct, tk("12"));
    const RecalledBill w = recallBill(database(), "W5");
    EXPECT_EQ(w.servicePct, tk("5"));
    EXPECT_EQ(w.vatPct, tk("15"));
    EXPECT_FALSE(recallBill(database(), "W9").found);
}

TEST_F(GiftShopSale, TableTextsAreRoomsOfAnySizeOrALetterAndDigits)
{
    inHouse(40001);
    struct Case {
        const char* typed;
        TableText::Kind kind;
    } const cases[] = {
        {"", TableText::Nothing},       {"0", TableText::Nothing},      {"12", TableText::Short},
        {"305", TableText::NotOccupied}, {"r205", TableText::RoomPrefix}, {"40001", TableText::Room},
        {"w1", TableText::WalkIn},      {"WALKIN", TableText::BadLabel}, {"W-1", TableText::BadLabel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(checkTableText(database(), c.typed).kind, c.kind);
    }
    EXPECT_EQ(line("WALKIN", "GS001", 1).kind, LineResult::BadTable);
    EXPECT_EQ(line("40001", "GS001", 1).kind, LineResult::Added);
    EXPECT_EQ(recallBill(database(), "40001").servicePct, tk("10"));
}

TEST_F(GiftShopSale, AFailureAfterTheReceiptRowKeepsNothing)
{
    line("W1", "GS001", 1);
    const Processed p = process("W1");
    pos::beforeSettlementCommitHook() = [] { throw std::runtime_error("the server went away"); };
    EXPECT_ANY_THROW(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()));
    pos::beforeSettlementCommitHook() = nullptr;
    EXPECT_EQ(rows("billGF"), 0);
    EXPECT_EQ(rows("tblMoneyReceipt"), 0);
    EXPECT_EQ(rows("salesGF", "paid = 'N'"), 1);
    // The serial was not spent either.
    EXPECT_EQ(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).receiptNo,
              "S202403300001");
}

TEST_F(GiftShopSale, ARoomTransferAfterAPartTakesTheWholeBalanceSoTheFolioIsChargedOnce)
{
    inHouse(101, false, 0, 0);
    line("101", "GS001", 1);
    const Processed p = process("101");
    ASSERT_EQ(p.pricing.total, tk("600"));
    const SettlementResult part = settleBill(database(), settlement(p, "Cash", hotel::test::amount("200")), clerk());
    ASSERT_EQ(part.kind, SettlementResult::Settled);
    EXPECT_FALSE(part.closed);
    const SettlementResult small = settleBill(database(), settlement(p, "Room Transfer", hotel::test::amount("100"), "101"), clerk());
    EXPECT_EQ(small.kind, SettlementResult::PartToRoom);
    EXPECT_EQ(small.due, tk("400"));
    const SettlementResult rest = settleBill(database(), settlement(p, "Room Transfer", hotel::test::amount("400"), "101"), clerk());
    ASSERT_EQ(rest.kind, SettlementResult::Settled);
    EXPECT_TRUE(rest.closed);
    EXPECT_EQ(database().query("SELECT COALESCE(SUM(ammount), 0) FROM s1 WHERE scode = 'JSS03'").money(0), tk("400"));
    EXPECT_EQ(settleBill(database(), settlement(p, "Room Transfer", hotel::test::amount("400"), "101"), clerk()).kind,
              SettlementResult::NoLines);
    EXPECT_EQ(rows("s1", "scode = 'JSS03'"), 1);
}

TEST_F(GiftShopSale, CreditOrRoomTransferWithNothingPickedOrAnUnknownCompanyWritesNothing)
{
    line("W1", "GS001", 1);
    const Processed p = process("W1");
    const Money total = p.pricing.total;
    EXPECT_EQ(settleBill(database(), settlement(p, "Credit", total, ""), clerk()).kind, SettlementResult::NoChargeTo);
    EXPECT_EQ(settleBill(database(), settlement(p, "Credit", total, "NOBODY"), clerk()).kind,
              SettlementResult::UnknownAccount);
    EXPECT_EQ(settleBill(database(), settlement(p, "Room Transfer", total, ""), clerk()).kind,
              SettlementResult::NoRoom);
    EXPECT_EQ(rows("billGF"), 0);
    EXPECT_EQ(rows("city"), 0);
}

TEST_F(GiftShopSale, TheCompanyListLeavesOutTheCardAccounts)
{
    const QString card = database().scalar("SELECT CA_NAME FROM ca_list WHERE CA_NO = 'HA0003'").toString();
    ASSERT_FALSE(card.isEmpty());
    const QStringList names = pos::companyNames(database(), giftShopDesk());
    EXPECT_TRUE(names.contains("ACME LTD"));
    EXPECT_FALSE(names.contains(card));
}

// ---- round trips

TEST_F(GiftShopSale, ProcessAndSettlementSendTheSameStatementsWhateverTheLines)
{
    qint64 bill = 0;
    int made = 0;
    auto build = [&](int n) {
        for (; made < n; ++made) {
            const QString code = QStringLiteral("X%1").arg(made, 4, 10, QLatin1Char('0'));
            addItem(code, "Item " + code, hotel::test::amount("10"));
            const LineResult r = line("W1", code, 1, bill);
            bill = r.bill;
        }
    };
    Processed p;
    test::expectSameStatementCount(database(), build, [&] { p = process("W1", hotel::test::amount("5")); }, 2, 20);
}

// ---- the duplicate bill

TEST_F(GiftShopSale, TheDuplicateBillCarriesTheHeadersFiguresAndFindsTheBillWithBlanksAround)
{
    line("W1", "GS001", 1);
    const Processed p = process("W1", hotel::test::amount("10"));
    const report::ReportRequest r = duplicateBill(database(), QStringLiteral(" %1 ").arg(p.recalled.head.bill));
    EXPECT_EQ(r.templateName, "rptGiftShop_Pesk.rpt");
    EXPECT_EQ(r.params.value(0).toLongLong(), p.recalled.head.bill);
    EXPECT_EQ(report::formulaValue(r.formulas, "forTotal"), "540.00");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDiscount"), "60.00");
    EXPECT_EQ(report::formulaValue(r.formulas, "forServiceCharge"), "5");
    EXPECT_EQ(report::formulaValue(r.formulas, "forGovtTax"), "85.05");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDupliate"), "Duplicate Bill");
    EXPECT_EQ(report::formulaValue(duplicateBill(database(), "99").formulas, "forTotal"), "");
}

// ---- the report window's reports

TEST_F(GiftShopSale, EachReportSelectsFromItsSourceOverThePeriodAndTheItemReportsWriteThisWorkstationsRows)
{
    // Nothing sold yet: the item list is empty, not even "ALL".
    EXPECT_TRUE(soldItemNames(database()).isEmpty());
    line("W1", "GS001", 1);
    const Processed p = process("W1");
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).kind,
              SettlementResult::Settled);
    line("W2", "GS002", 1);
    const Processed v = process("W2");
    Settlement s = settlement(v, "Void", v.pricing.total);
    s.reason = "broken";
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::Settled);

    const QDate day(2024, 3, 30);
    struct Case {
        const char* control;
        const char* templ;
        int rows;
    } const cases[] = {
        {"OptionLaundry", "rptGiftShopControl.rpt", 2}, {"OptionResReport", "rptGiftShop_Detail.rpt", 1},
        {"OptCash", "rptGiftShop_Detail.rpt", 1},       {"OptionVoid", "rptGiftShop_Detail.rpt", 1},
        {"OptCard", "rptGiftShop_Detail.rpt", 0},       {"Option2", "rptRestMenu.rpt", 3},
        {"OptItemWiseDetails", "rptDtoDGFItemWiseSales.rpt", 2}, {"OptItemWise", "rptGFDateWiseSlae.rpt", 2},
        {"OptionIndividualItem", "rptGFDateWiseSlaePesk.rpt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const report::ReportRequest r = giftShopReport(database(), c.control, day, day);
        EXPECT_EQ(r.templateName, c.templ);
        EXPECT_EQ(r.windowTitle, "House Keeping Report");
        EXPECT_EQ(r.sheetName, "Gift Shop Report");
        EXPECT_EQ(database().query(r.selection, r.params).rowCount(), c.rows);
    }
    // The void set: one pay-mode row; the item report lists the voided line.
    const report::ReportRequest voided = giftShopReport(database(), "OptionIndividualItem", day, day, "OptItemWiseVoid");
    EXPECT_EQ(report::formulaValue(voided.formulas, "forRestName"), "Void");
    EXPECT_EQ(rows("tblRestPayMode"), 1);
    const RecordSet one = database().query(voided.selection, voided.params);
    ASSERT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.text("Name"), "Silk Scarf");
    // Revenue and one item, an apostrophe in its name bound as a value.
    const report::ReportRequest item =
        giftShopReport(database(), "OptionIndividualItem", day, day, "OptItemWiseAll", "O'Brien's Mug");
    EXPECT_EQ(database().query(item.selection, item.params).rowCount(), 0);
    EXPECT_EQ(rows("tblRestPayMode"), 4);
    EXPECT_EQ(soldItemNames(database()), (QStringList{"ALL", "Brass Boat", "Silk Scarf"}));
}

// The gift shop's sales report as printed: the hotel's header, column
// captions, the bill's money as money and the total.
TEST_F(GiftShopSale, TheSalesReportPrintsCaptionsMoneyAndItsTotal)
{
    report::setHotelHeader(database(), {"HOTEL ORCHID", "12 Lake Road", "", "", "", ""});
    line("W1", "GS001", 1);
    const Processed p = process("W1");
    ASSERT_EQ(settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).kind,
              SettlementResult::Settled);
    const report::ReportRequest r = giftShopReport(database(), "OptCash", QDate(2024, 3, 30), QDate(2024, 3, 30));
    const RecordSet rs = database().query(r.selection, r.params);
    ASSERT_EQ(rs.rowCount(), 1);
    const Money net = rs.moneyAt(0, "ammount") + rs.moneyAt(0, "service") + rs.moneyAt(0, "tax");
    const QString page = report::render(r).pageText(0);
    for (const QString& shown : {QString("HOTEL ORCHID"), QString("GIFT SHOP REPORT"), QString("Bill No"),
                                 QString("Pay Mode"), QString("S. Charge"), QString("Net"), QString("Total"),
                                 FormatMoneyGrouped(net), QString("Bills : 1")})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.toStdString();
    for (const char* column : {"Ammount", "Disamount", "Itemid"})
        EXPECT_FALSE(page.contains(QLatin1String(column))) << column << "\n" << page.toStdString();
}

// The item wise sales from the order lines as printed: a line of a long
// item, a long walk-in label, the widest order number and an amount in the
// lakhs has each value whole (laid out over every column of the order
// lines, each was cut to a few letters and its dates set as "###").
TEST_F(GiftShopSale, TheOrderLineSalesReportPrintsALongLineWhole)
{
    const QString item = QStringLiteral("HAND-WOVEN NAKSHI KANTHA SILK BEDSPREAD (KING SIZE)");
    addItem("GS009", item, hotel::test::amount("99999"));
    const LineResult a = line("W987654321", "GS009", 12, 0, "2147483647");
    ASSERT_EQ(a.kind, LineResult::Added);
    const report::ReportRequest r =
        giftShopReport(database(), "OptItemWiseDetails", QDate(2024, 3, 30), QDate(2024, 3, 30));
    hotel::test::expectPrintedWhole(report::render(r), {item, "W987654321", "2147483647", QString::number(a.bill),
                                                        "GS009", "30-Mar-2024", "99,999.00", "11,99,988.00"});
}

// The order book bounds what it stores itself, not only the window: a
// quantity with more places than the book takes (0.000001 of a 50 item would
// be a line of 0.00005), on a new line and on an edit, and an order number
// that is not a whole number from 1 to 2147483647.
TEST_F(GiftShopSale, TheBookRefusesAQuantityPastItsPlacesAndAnOrderNumberPastItsRange)
{
    const struct {
        const char* what;
        double qty;
        const char* orderNo;
        LineResult::Kind kind;
    } cases[] = {
        {"a millionth", 0.000001, "1", LineResult::BadQuantity},
        {"four places", 1.0001, "1", LineResult::BadQuantity},
        {"order number -1", 1, "-1", LineResult::BadOrderNo},
        {"order number 0", 1, "0", LineResult::BadOrderNo},
        {"order number past 32 bits", 1, "99999999999", LineResult::BadOrderNo},
        {"order number no number", 1, "12abc", LineResult::OrderNoNotNumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line("W1", "GS001", c.qty, 0, QString::fromLatin1(c.orderNo)).kind, c.kind) << c.what;
    EXPECT_EQ(rows("salesGF"), 0);

    const LineResult a = line("W1", "GS001", 0.125, 0, "2147483647");
    ASSERT_EQ(a.kind, LineResult::Added);
    EXPECT_EQ(database().query("SELECT KotMain FROM salesGF").integer(0), 2147483647);
    EXPECT_EQ(editLine(database(), a.lineId, Money::fromMillionths(1), 7, {"a", "w"}, clerk()), ChangeResult::BadNumber);
    EXPECT_EQ(database().query("SELECT quentity FROM salesGF").money(0), hotel::test::amount("0.125"));
}

// The day's serial counts the gift shop's own receipts of the business date
// alone: the SPA's "SD" of that day, an "R" of that day and an "S" of the
// day before take no part. Two parts received in cash, 350.50 and 350.75:
// each amount stored as received, its words of the whole Taka, the half to
// the even one.
TEST_F(GiftShopSale, TheReceiptSerialIsTheDaysOwnAndItsWordsAreOfTheWholeTaka)
{
    for (const char* no : {"SD202403300009", "S202403290007", "R202403300005"})
        database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES('03/30/2024', ?, 1)",
                        {QString::fromLatin1(no)});
    line("W1", "GS001", 1);
    const Processed p = process("W1");
    for (const char* a : {"350.5", "350.75"})
        ASSERT_EQ(settleBill(database(), settlement(p, "Cash", hotel::test::amount(a)), clerk()).kind,
                  SettlementResult::Settled)
            << a;
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo LIKE 'S2024033%' "
                                                  "ORDER BY fldReceiptNo"),
              (QStringList{"date=03/30/2024 | fldreceiptno=S202403300001 | fldguestname= | fldcompany= | roomno= | "
                           "rcard= | taka=350.5 | takainword=Three Hundred Fifty Taka Only. | onaccountof= | "
                           "paymode=Cash | bankname= | checkdate=01/01/1900 | userid=CASHIER",
                           "date=03/30/2024 | fldreceiptno=S202403300002 | fldguestname= | fldcompany= | roomno= | "
                           "rcard= | taka=350.75 | takainword=Three Hundred Fifty One Taka Only. | onaccountof= | "
                           "paymode=Cash | bankname= | checkdate=01/01/1900 | userid=CASHIER"}));
}
