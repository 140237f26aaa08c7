// The bar as a description of the one outlet implementation: a table of two
// bar drinks and a kitchen dish ordered, sent on two tickets, priced with a
// food discount, settled by card with its city rows, rebilled and settled
// against a booked advance; the faults the bar's description must not
// repeat; and the shared rules held for every outlet, the bar as a column.

#include "orderfixture.h"

#include "outlets/bar.h"
#include "outlets/menucatalogue.h"
#include "outlets/rebill.h"
#include "outlets/restreport.h"
#include "outlets/tablebooking.h"
#include "reportengine/reportlayout.h"
#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::bar;

class BarTest : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        addItem("K0001", "Whisky Sour", 350, "Hard Drink", "BEVERAGE", "BAR", "BAR");
        addItem("K0002", "Mojito", 250, "Cocktail", "BEVERAGE", "BAR", "BAR");
        addItem("K0003", "Chicken Fry", 400, "Restaurant", "FOOD", "BAR", "BAR");
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                        "VALUES('HA0136', 'CITY VISA', 'CREDIT CARD', 3.5)");
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                        "VALUES('HA0131', 'CITY AMEX', 'CREDIT CARD', 2.5)");
    }

    OrderLine barLine(const QString& table, const QString& code, const QString& qty, const QString& price,
                      qint64 bill = 0)
    {
        return line(table, code, qty, price, bill, QStringLiteral("BAR"));
    }
    OrderLineResult saveBar(const OrderLine& l) { return saveOrderLine(database(), bar(), l, clerk()); }

    // Table 4: two drinks (600) and a dish of the kitchen (400).
    qint64 tableFour()
    {
        const qint64 bill = saveBar(barLine("4", "K0001", "1", "350")).bill;
        saveBar(barLine("4", "K0002", "1", "250", bill));
        saveBar(barLine("4", "K0003", "1", "400", bill));
        return bill;
    }

    // The bill loaded, given its discounts and printed at the percentages.
    // Table 4's bill printed at no rates, paid 600 by the CITY VISA card and
    // 400 on the other account.
    Settlement barMultiPaymentWith(const QString& otherAccount)
    {
        Settlement s = printed("0", "0", "0");
        s.payMode = "Multi Payment";
        s.cardTicked = true;
        s.cardAccount = "CITY VISA";
        s.cardPart = Money::fromTaka(600);
        s.chequeTicked = true;
        s.chequeAccount = otherAccount;
        s.chequePart = Money::fromTaka(400);
        return s;
    }

    Settlement printed(const char* food, const char* ser, const char* vat, qint64 advanceId = 0, Money advance = {})
    {
        LoadedBill b = loadBill(database(), bar(), parseTableRef("4"), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.discounts.food = *Money::parse(food);
        rec.percentages.SerPercent = *Money::parse(ser);
        rec.percentages.VatPercent = *Money::parse(vat);
        rec.advanceId = advanceId;
        rec.advance = advance;
        rec.print = true;
        m_last = recordBill(database(), bar(), rec, clerk());
        // The printer takes the bill: it is marked printed, as the window marks it.
        if (m_last.kind == RecordedBill::Done)
            markBillPrinted(database(), bar(), rec.head.bill);
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = m_last.state.BillGrandTotal;
        s.discountPct = m_last.state.DiscountRate;
        s.discountAmount = m_last.discountAmount;
        s.foodPct = rec.discounts.food;
        s.remark = QStringLiteral("regular guest");
        s.kotList = m_last.kotList;
        s.state = m_last.state;
        return s;
    }

    SettlementResult settle(const Settlement& s) { return settleBill(database(), bar(), s, clerk()); }

    struct CityRow {
        QString acNo, by;
        Money dr, cr;
        QString particular, crType;
    };
    std::vector<CityRow> cityRows()
    {
        const RecordSet c = database().query("SELECT AC_NO, BY, DR, CR, PERTICULAR, CR_TYPE FROM city ORDER BY ItemId");
        std::vector<CityRow> rows;
        for (int i = 0; i < c.rowCount(); ++i)
            rows.push_back({variantText(c.at(i, 0)), variantText(c.at(i, 1)), c.moneyAt(i, 2), c.moneyAt(i, 3),
                            variantText(c.at(i, 4)), variantText(c.at(i, 5))});
        return rows;
    }

    RecordedBill m_last;
};

// ---- the whole road of a bar bill

TEST_F(BarTest, ATableOfTwoDrinksAndADishGoesOutOnTheBarTicketAndTheKitchensTicket)
{
    const qint64 bill = tableFour();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = ? AND time = 'BAR' AND staffno = 3", {bill}), 3);
    const KitchenTickets k = kitchenTickets(database(), bar(), bill, "RAHIM", "4", clerk());
    ASSERT_EQ(k.tickets.size(), 2);
    EXPECT_EQ(k.tickets[0].templateName, "rptRest_KOT_3.rpt");
    EXPECT_EQ(k.tickets[1].templateName, "rptRest_KOT_1.rpt");
    const QString barTicket = report::render(k.tickets[0]).text();
    EXPECT_TRUE(barTicket.contains("Whisky Sour")) << barTicket.toStdString();
    EXPECT_TRUE(barTicket.contains("Mojito"));
    EXPECT_FALSE(barTicket.contains("Chicken Fry"));
    const QString kitchenTicket = report::render(k.tickets[1]).text();
    EXPECT_TRUE(kitchenTicket.contains("Chicken Fry")) << kitchenTicket.toStdString();
    EXPECT_FALSE(kitchenTicket.contains("Mojito"));
    markSent(database(), bar(), bill, k.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 9"), 3);
    // Nothing unsent: the bar ticket prints again with no line, the kitchen's
    // not at all, and nothing is marked. A new drink goes on the bar's ticket alone.
    const KitchenTickets none = kitchenTickets(database(), bar(), bill, "RAHIM", "4", clerk());
    ASSERT_EQ(none.tickets.size(), 1);
    EXPECT_EQ(none.tickets[0].templateName, "rptRest_KOT_3.rpt");
    EXPECT_FALSE(report::render(none.tickets[0]).text().contains("Whisky Sour"));
    EXPECT_TRUE(none.lineIds.isEmpty());
    addItem("K0004", "Lager", 200, "Hard Drink", "BEVERAGE", "BAR", "BAR");
    ASSERT_EQ(saveBar(barLine("4", "K0004", "2", "200", bill)).kind, OrderLineResult::Saved);
    const KitchenTickets again = kitchenTickets(database(), bar(), bill, "RAHIM", "4", clerk());
    ASSERT_EQ(again.tickets.size(), 1);
    EXPECT_EQ(again.tickets[0].templateName, "rptRest_KOT_3.rpt");
}

TEST_F(BarTest, AKitchenLineIsMarkedSentOnlyByTheTicketThatShowedIt)
{
    // The bar ticket alone (the bar's own group) marks the bar's lines and
    // leaves the kitchen's line for the kitchen's ticket.
    const qint64 bill = tableFour();
    Outlet barTicketOnly = bar();
    barTicketOnly.kitchen->ticketGroups.resize(1);
    const KitchenTickets k = kitchenTickets(database(), barTicketOnly, bill, "RAHIM", "4", clerk());
    ASSERT_EQ(k.tickets.size(), 1);
    markSent(database(), bar(), bill, k.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 9 AND kitchen <> 'Restaurant'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 0 AND kitchen = 'Restaurant'"), 1);
}

TEST_F(BarTest, AFoodDiscountOfTenPerCentPricesTheBillAsTheWorkedCase)
{
    const qint64 bill = tableFour();
    printed("10", "10", "15");
    const BillState& s = m_last.state;
    EXPECT_EQ(s.FoodGross + s.BeverageGross, Money::fromTaka(1000));
    EXPECT_EQ(s.BillNet, Money::fromTaka(960));
    EXPECT_EQ(s.BillServiceAmt, Money::fromTaka(96));
    EXPECT_EQ(s.BillVatAmt, *Money::parse("158.40"));
    EXPECT_EQ(s.BillGrandTotal, *Money::parse("1214.40"));
    EXPECT_EQ(m_last.title, "Bar Bill");
    EXPECT_EQ(m_last.report.templateName, "rptRestsurent_Pesk_K.rpt");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forTotal"), "960");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forDiscount"), "40");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forTotalServiceCharge"), "96.00");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forGovtTax"), "158.40");
    // The header row whole: a guest and a company never given are empty
    // texts, as the boxes are, not NULL.
    const RecordSet h = database().query("SELECT * FROM tblDiscountK WHERE kotno = ?", {bill});
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.date("date"), QDate(2024, 3, 30));
    EXPECT_EQ(h.text("tableno"), "4");
    EXPECT_EQ(h.money("drate"), Money::fromTaka(4));
    EXPECT_EQ(h.money("damount"), Money::fromTaka(40));
    EXPECT_EQ(h.money("totalcost"), Money::fromTaka(960));
    EXPECT_EQ(h.money("gtotal"), Money::fromTaka(1000));
    EXPECT_EQ(h.money("service"), Money::fromTaka(96));
    EXPECT_EQ(h.money("tax"), *Money::parse("158.40"));
    EXPECT_EQ(h.money("stotal"), Money::fromTaka(1056));
    EXPECT_EQ(h.money("ttotal"), *Money::parse("1214.40"));
    EXPECT_EQ(h.text("serp"), "10");
    EXPECT_EQ(h.text("taxp"), "15");
    EXPECT_EQ(h.text("waiterno"), "RAHIM");
    EXPECT_EQ(h.text("time"), "BAR");
    EXPECT_EQ(h.text("userid"), "CASHIER");
    EXPECT_EQ(h.text("kotmain"), "12");
    for (const char* c : {"gName", "Company"}) {
        EXPECT_FALSE(h.isNull(c)) << c;
        EXPECT_EQ(h.text(c), "") << c;
    }
    EXPECT_EQ(h.integer("NewRoom"), 0);
    EXPECT_EQ(h.integer("fldPrint"), 1);
    EXPECT_EQ(h.integer("PAX"), 2);
    // Its audit row names the food total, the total-price box's figure, plain.
    EXPECT_EQ(database().scalar("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview'").toString(),
              QStringLiteral("BAR, Bill No.: %1, Net Amount: 400 Tk.").arg(bill));
    // The printable lines with the bar's labels.
    const RecordSet rs = database().query("SELECT itemname, totalprice, sin FROM SalesSubK WHERE kotno = ? "
                                          "AND itemname LIKE '%discount%' ORDER BY sin", {bill});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(variantText(rs.at(0, 0)), "Discount Food % 10");
    EXPECT_EQ(rs.moneyAt(0, 1), Money::fromTaka(-40));
    EXPECT_EQ(variantText(rs.at(1, 0)), "Total after discount ...");
    EXPECT_EQ(rs.moneyAt(1, 1), Money::fromTaka(360));
}

// The bar's settled copy and duplicate of a bill of 1000 at 10 % and 15 %
// with 10 % off the food (net 960, service 96, VAT 158.40, payable 1214.40):
// the settled copy hands the values its print lists and its mark, with the
// header's figures whole (its total the amount after discount, 960), the
// duplicate its own mark; both also the grand
// total, whole, which the bar's template prints as its "Total" (no other
// value carries it).
TEST_F(BarTest, TheSettledCopyAndTheDuplicateHandTheBarsValuesAndTheGrandTotal)
{
    const qint64 bill = tableFour();
    Settlement s = printed("10", "10", "15");
    s.payMode = QStringLiteral("Cash");
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const auto duplicate = duplicateBill(database(), bar(), QString::number(bill));
    ASSERT_TRUE(duplicate);
    const QStringList listed = {"forBuffetMenu", "forCompany", "forDiscount", "forDuplicate", "forGovtTax",
                                "forGrandTotal", "forGuestName", "forKotMain", "forPayMode", "forPromotion", "forQty",
                                "forRestaurentName", "forRoomNo", "forRoomService", "forServiceCharge", "forTotPrc",
                                "forTotal", "forTotalServiceCharge", "forUPrc", "forVat"};
    const struct {
        const char* name;
        report::ReportRequest request;
        const char* mark;
    } cases[] = {
        {"settled copy", settledBillReport(database(), bar(), bill), "Auto Print"},
        {"duplicate", duplicate->request, "Duplicate Bill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.templateName, "rptRestsurent_Pesk_K.rpt");
        QStringList names;
        for (const report::Formula& f : c.request.formulas)
            names << f.name;
        names.sort();
        if (QLatin1String(c.name) == QLatin1String("settled copy")) {
            EXPECT_EQ(names, listed);
        }
        for (const auto& [formula, value] :
             std::vector<std::pair<const char*, const char*>>{{"forRestaurentName", "Bar Bill"}, {"forTotal", "960"},
                                                              {"forTotalServiceCharge", "96"}, {"forGovtTax", "158"},
                                                              {"forGrandTotal", "1214"}, {"forPayMode", "Cash"},
                                                              {"forDuplicate", c.mark}})
            EXPECT_EQ(report::formulaValue(c.request.formulas, QString::fromLatin1(formula)), value) << formula;
    }
}

// The beverage block's discount line as the bar stores it: its label with
// the percentage, and its amount as the number the printable lines' money
// column holds (-56, never a text), which the bill's unchanged test and the
// reports sum; its net after it.
TEST_F(BarTest, ABeverageDiscountOfTenPerCentStoresItsLineAsANumberTheSumsRead)
{
    const qint64 bill = saveBar(barLine("4", "K0001", "1", "350")).bill;
    saveBar(barLine("4", "K0002", "1", "210", bill));
    LoadedBill b = loadBill(database(), bar(), parseTableRef("4"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.discounts.beverage = Money::fromTaka(10);
    rec.print = true;
    m_last = recordBill(database(), bar(), rec, clerk());
    EXPECT_EQ(m_last.state.BeverageGross, Money::fromTaka(560));
    const RecordSet rs = database().query("SELECT itemname, totalprice FROM SalesSubK WHERE kotno = ? AND itemcode = "
                                          "'BG9999' AND itemname <> '' ORDER BY sin",
                                          {bill});
    QStringList got;
    for (int i = 0; i < rs.rowCount(); ++i)
        got << variantText(rs.at(i, "itemname")) + QStringLiteral(" | ") + rs.moneyAt(i, "totalprice").toString();
    EXPECT_EQ(got, (QStringList{"Summary of Beverage ... | 560", "Discount Beverage % 10 | -56", "Total of Beverage ... | 504"}));
    EXPECT_EQ(database().scalarMoney("SELECT COALESCE(SUM(totalprice), 0) FROM SalesSubK WHERE kotno = ? AND itemname = "
                                     "'Discount Beverage % 10'",
                                     {bill}),
              Money::fromTaka(-56));
}

TEST_F(BarTest, AVatOfSixDigitsStaysExactToThePoisa)
{
    // 1,073,449.38 net at 0 % service and 11.5 % VAT: 123,446.68 exactly
    // (single precision would hold 123446.7).
    const qint64 bill = saveBar(barLine("4", "K0003", "1", "1073449.38")).bill;
    ASSERT_GT(bill, 0);
    printed("0", "0", "11.5");
    EXPECT_EQ(m_last.state.BillVatAmt, *Money::parse("123446.68"));
    // The printed bill groups the VAT's digits.
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forGovtTax"), "1,23,446.68");
}

TEST_F(BarTest, ACardOnHA0136WritesTheFourRowsOfTheBarsTexts)
{
    const qint64 bill = tableFour();
    Settlement s = printed("0", "0", "0");
    s.payMode = "Credit Card";
    s.chargeTo = "CITY VISA";
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.serviceCode, "SBA01");
    EXPECT_FALSE(r.receiptNo.isEmpty());
    const std::vector<CityRow> rows = cityRows();
    ASSERT_EQ(rows.size(), 4u);
    const Money amount = Money::fromTaka(1000);
    EXPECT_EQ(rows[0].acNo, "HA0003");
    EXPECT_EQ(rows[0].dr, amount);
    EXPECT_EQ(rows[0].particular, "BAR_Bar");
    EXPECT_EQ(rows[1].acNo, "HA0138");
    EXPECT_EQ(rows[1].dr, amount);
    EXPECT_EQ(rows[1].particular, "BAR_Bar");
    EXPECT_EQ(rows[2].acNo, "HA0138");
    EXPECT_EQ(rows[2].by, "PAYMENT");
    EXPECT_EQ(rows[2].cr, Money::fromTaka(35));
    EXPECT_EQ(rows[2].crType, "ADJUSTMENT");
    EXPECT_EQ(rows[2].particular, "BAR(Bank Commission 3.50%)_Tolvex Bar");
    EXPECT_EQ(rows[3].acNo, "HA0136");
    EXPECT_EQ(rows[3].dr, amount);
    EXPECT_EQ(rows[3].particular, "BAR_Bar");
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = ? AND scode = 'SBA01' AND fldCard = 1000", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE paid = 'Y' AND closer = 'Y' AND paymode = 'Credit Card'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);  // the bar writes no folio line
    // The settled guard holds for the bar's own table.
    EXPECT_EQ(settle(s).kind, SettlementResult::AlreadySettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
}

TEST_F(BarTest, AMultiPaymentSwapsTheCardTextsAndGivesTheMBankingRowItsOwn)
{
    tableFour();
    Settlement s = barMultiPaymentWith("BKASH");
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const std::vector<CityRow> rows = cityRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].particular, "BAR_Tolvex Bar");
    EXPECT_EQ(rows[2].particular, "BAR(Bank Commission 3.50%)_Bar");
    EXPECT_EQ(rows[3].particular, "BAR_Tolvex Bar");
    EXPECT_EQ(rows[4].acNo, "HA0116");
    EXPECT_EQ(rows[4].dr, Money::fromTaka(400));
    EXPECT_EQ(rows[4].particular, "BAR_Bar");  // its own, not the card part's
}

TEST_F(BarTest, AMultiPaymentPartWhoseAccountHasNoRowRefusesTheWholeSettlement)
{
    const qint64 bill = tableFour();
    Settlement s = barMultiPaymentWith("NO SUCH WALLET");
    EXPECT_EQ(settle(s).kind, SettlementResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = ?", {bill}), 0);
}

TEST_F(BarTest, TheRebillReplacesTheCardRowsByAnMBankingRowOfTheBusinessDate)
{
    const qint64 bill = tableFour();
    Settlement s = printed("0", "0", "0");
    s.payMode = "Credit Card";
    s.chargeTo = "CITY VISA";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    Rebill r;
    r.bill = bill;
    r.billDate = clerk().businessDate;
    r.table = "4";
    r.orderType = "BAR";
    r.waiter = "RAHIM";
    r.totalPrice = Money::fromTaka(1000);
    r.amount = Money::fromTaka(1000);
    // No pay mode chosen: nothing is touched.
    EXPECT_EQ(rebillBill(database(), bar(), r, clerk()).kind, RebillResult::NoPayMode);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
    // An unknown card: refused, the earlier settlement kept.
    r.payMode = "Credit Card";
    r.chargeTo = "NO SUCH CARD";
    EXPECT_EQ(rebillBill(database(), bar(), r, clerk()).kind, RebillResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
    // A room is no pay mode of the bar's rebill.
    r.payMode = "Room Transfer";
    r.chargeTo = "205";
    EXPECT_EQ(rebillBill(database(), bar(), r, clerk()).kind, RebillResult::NoPayMode);
    r.payMode = "M-Banking";
    r.chargeTo = "BKASH";
    ASSERT_EQ(rebillBill(database(), bar(), r, clerk()).kind, RebillResult::Rebilled);
    const std::vector<CityRow> rows = cityRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].acNo, "HA0116");
    EXPECT_EQ(rows[0].particular, "Rebill Posting_Bar");
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = ? AND fldCredit = 1000 AND fldString = 'Credit to: BKASH'",
                    {bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE paymode = 'M-Banking'"), 3);
}

TEST_F(BarTest, ACardRebillPaysTheFixedCommissionOfTheBarsRoutingWhateverTheAccountRecords)
{
    const qint64 bill = tableFour();
    Settlement s = printed("0", "0", "0");
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    Rebill r;
    r.bill = bill;
    r.billDate = clerk().businessDate;
    r.table = "4";
    r.orderType = "BAR";
    r.totalPrice = Money::fromTaka(1000);
    r.amount = Money::fromTaka(1000);
    r.payMode = "Credit Card";
    r.chargeTo = "CITY AMEX";  // records 2.5 %
    ASSERT_EQ(rebillBill(database(), bar(), r, clerk()).kind, RebillResult::Rebilled);
    const std::vector<CityRow> rows = cityRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].acNo, "HA0001");
    EXPECT_EQ(rows[0].particular, "CITY BANK LIMITED (CARD)");
    EXPECT_EQ(rows[1].particular, "BAR");
    EXPECT_EQ(rows[2].cr, Money::fromTaka(35));
    EXPECT_EQ(rows[2].particular, "BAR(Bank Commission 2.50%)_Bar");  // the account's own rate, in words only
    EXPECT_EQ(rows[3].acNo, "HA0131");
    EXPECT_EQ(rows[3].particular, "CITY AMEX_Bar");
    // The rate is a row of the bar rebill's routing, not a figure in the code.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CityRouteOverrides WHERE Caller = ? AND FixedPct = 3.5",
                    {barRebillCaller()}),
              21);
}

TEST_F(BarTest, ABookedCardAdvanceIsTakenOntoTheBillAndClosed)
{
    Booking b;
    b.bookingDate = clerk().businessDate;
    b.today = clerk().businessDate;
    b.table = "4";
    b.time = "8 PM";
    b.guestName = "Mr. Karim";
    b.company = "ACME LTD";
    b.advanceText = "500";
    b.status = "Confirmed";
    b.payMode = "Credit Card";
    b.chargeTo = "CITY VISA";
    const BookingResult booked = saveBooking(database(), bar(), b, clerk());
    ASSERT_EQ(booked.kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvanceK WHERE fldAdvanceId = ? AND fldClose = 'N'", {booked.id}), 1);
    const int bookingRows = count("SELECT COUNT(*) FROM city");
    EXPECT_GT(bookingRows, 0);

    const qint64 bill = tableFour();
    Settlement s = printed("0", "0", "0", booked.id, Money::fromTaka(500));
    s.payMode = "Cash";
    s.advanceId = booked.id;
    s.advance = Money::fromTaka(500);
    s.hasAdvance = true;
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvanceK WHERE fldAdvanceId = ? AND fldClose = 'Y'", {booked.id}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountK WHERE kotno = ? AND fldAdvanceId = ? AND fldAdvPayment = 500",
                    {bill, booked.id}),
              1);
    // The main restaurant's bookings are another table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
}

TEST_F(BarTest, TheItemListsShowTheBarsItemsAlone)
{
    const QStringList all = menuTexts(database(), bar(), QString(), QString());
    EXPECT_EQ(all.size(), 3) << all.join(" | ").toStdString();
    EXPECT_TRUE(menuTexts(database(), bar(), QStringLiteral("F0001"), QString()).isEmpty());
    EXPECT_EQ(codeOfMenuText(menuTexts(database(), bar(), QStringLiteral("K0002"), QString()).value(0)), "K0002");
    // The restaurant's lists leave the bar's items out.
    for (const QString& t : menuTexts(database(), restaurant(), QString(), QString()))
        EXPECT_FALSE(t.endsWith("K0001"));
}

TEST_F(BarTest, TheBarsMenuKeepsItsItemsUnderBarWithTheBarsDefaults)
{
    struct Case {
        const char *id, *kitchen, *serType, *type;
        MenuResult::Kind kind;
        const char *storedKitchen, *storedSerType;
    };
    const Case cases[] = {
        // The item type filled, the service type stays as typed.
        {"M0001", "", "", "BEVERAGE", MenuResult::Done, "Others", ""},
        {"M0002", "Cocktail", "", "BEVERAGE", MenuResult::Done, "Cocktail", "BAR"},
        {"M0003", "Restaurant", "Bar-B-Q", "FOOD", MenuResult::Done, "Restaurant", "Bar-B-Q"},
        // The type splits the bill's discounts: never stored empty, at the bar either.
        {"M0004", "", "", "", MenuResult::NoType, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const MenuItem item{"BAR", c.type, "House Special", "300", c.kitchen, c.serType, c.id};
        EXPECT_EQ(saveMenuItem(database(), bar(), item).kind, c.kind);
        const RecordSet rs = database().query("SELECT kitchen, serType, outlet FROM Menu WHERE repid = ?", {QString(c.id)});
        if (c.kind != MenuResult::Done) {
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("kitchen"), c.storedKitchen);
        EXPECT_EQ(rs.text("serType"), c.storedSerType);
        EXPECT_EQ(rs.text("outlet"), "BAR");
    }
    // An id of any outlet is taken.
    EXPECT_EQ(checkItemId(database(), "F0001").kind, MenuResult::Duplicate);
}

// ---- rules every outlet holds, the bar a row of them

class EveryOutlet : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    const Outlet& outlet() const
    {
        for (const Outlet& o : outletDescriptions())
            if (o.id.key == GetParam())
                return o;
        throw std::logic_error("no such outlet");
    }
    QString lines() const { return outlet().orders.linesTable; }
    // The same item on a second line of the bill (another order of the same
    // dish), its line id 100 past the first's, of `quantity` at `total`
    // (SQL expressions over the first line's columns).
    void copyFirstLine(qint64 bill, const QString& quantity, const QString& total)
    {
        database().exec(QStringLiteral("INSERT INTO %1(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                                       "tableno, roomno, waiterno, time, closer, paid, cancel, staffno, billprint, Flug, "
                                       "foodtype, KotMain, LineId) SELECT itemcode, kotno, itemname, %2, unitprice, %3, "
                                       "date, tableno, roomno, waiterno, time, closer, paid, cancel, staffno, billprint, "
                                       "Flug, foodtype, KotMain, LineId + 100 FROM %1 WHERE kotno = ?")
                            .arg(lines(), quantity, total),
                        {bill});
    }
    OrderLineResult saveIt(const QString& table, const QString& code, const QString& qty, const QString& price,
                           qint64 bill = 0)
    {
        return saveOrderLine(database(), outlet(), line(table, code, qty, price, bill, outlet().orderTypes.value(0)),
                             clerk());
    }
    qint64 firstLine(qint64 bill)
    {
        return qRound64(variantNumber(
            database().scalar(QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ?").arg(lines()), {bill})));
    }
};

// The main restaurant refuses a printed line's lower quantity; the bar's
// form takes it. Both refuse the printed line's cancel.
TEST_P(EveryOutlet, APrintedBillTakesALowerQuantityAsTheOutletsFormDoesAndRefusesAnyCancel)
{
    const bool keeps = GetParam() == QLatin1String("restaurant");
    const qint64 bill = saveIt("5", "F0001", "2", "600").bill;
    saveIt("5", "F0002", "1", "400", bill);
    database().exec(QStringLiteral("UPDATE %1 SET billprint = 'Y'").arg(lines()));
    LineChange c{firstLine(bill), bill, "5", "F0001", "Chicken Curry", "1", "600", "600", "12", "", ""};
    EXPECT_EQ(editLine(database(), outlet(), c, clerk()).kind,
              keeps ? LineChangeResult::QuantityReduced : LineChangeResult::Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE itemcode = 'F0001' AND quentity = %2")
                        .arg(lines(), keeps ? "2" : "1")),
              1);
    EXPECT_EQ(cancelLine(database(), outlet(), c, clerk()).kind, LineChangeResult::Printed);
}

TEST_P(EveryOutlet, AnEditChangesTheOneLineItNamesNotEveryLineOfTheItem)
{
    const qint64 bill = saveIt("5", "F0001", "1", "600").bill;
    copyFirstLine(bill, QStringLiteral("quentity"), QStringLiteral("totalprice"));
    LineChange c{firstLine(bill), bill, "5", "F0001", "Chicken Curry", "3", "600", "1800", "12", "", ""};
    ASSERT_EQ(editLine(database(), outlet(), c, clerk()).kind, LineChangeResult::Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE quentity = 3").arg(lines())), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE quentity = 1").arg(lines())), 1);
}

// Two lines of one dish, of 100 and 200, printed at a food discount of 10 %:
// each line keeps its own discount amount, 10 and 20.
TEST_P(EveryOutlet, APrintedBillGivesEachLineOfOneItemItsOwnDiscountAmount)
{
    const qint64 bill = saveIt("5", "F0001", "1", "100").bill;
    copyFirstLine(bill, QStringLiteral("2"), QStringLiteral("200"));
    LoadedBill b = loadBill(database(), outlet(), parseTableRef("5"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.discounts.food = Money::fromTaka(10);
    rec.print = true;
    ASSERT_EQ(recordBill(database(), outlet(), rec, clerk()).kind, RecordedBill::Done);
    const RecordSet rs = database().query(
        QStringLiteral("SELECT totalprice, disAmt FROM %1 WHERE kotno = ? ORDER BY LineId").arg(lines()), {bill});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.moneyAt(0, "disAmt"), Money::fromTaka(10));
    EXPECT_EQ(rs.moneyAt(1, "disAmt"), Money::fromTaka(20));
}

// A line of 100.50 at a food discount of 10.004975 %: the share is
// 10.054999875, which shows and is stored as 10.05; rounded first to the
// millionth (10.055000) it would become 10.06.
TEST_P(EveryOutlet, APrintedLinesDiscountAmountIsItsShareRoundedOnce)
{
    const qint64 bill = saveIt("5", "F0001", "1", "100.5").bill;
    LoadedBill b = loadBill(database(), outlet(), parseTableRef("5"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.discounts.food = *Money::parse("10.004975");
    rec.print = true;
    ASSERT_EQ(recordBill(database(), outlet(), rec, clerk()).kind, RecordedBill::Done);
    const RecordSet rs = database().query(QStringLiteral("SELECT disAmt FROM %1 WHERE kotno = ?").arg(lines()), {bill});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.moneyAt(0, "disAmt"), *Money::parse("10.05"));
}

TEST_P(EveryOutlet, NewBillsAreNumberedApartAndARoomOrderKeepsTheRoom)
{
    const qint64 first = saveIt("5", "F0001", "1", "600").bill;
    const qint64 second = saveIt("7", "F0002", "1", "400").bill;
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    inHouse(305);
    const OrderLineResult room = saveIt("R305", "F0001", "1", "600");
    ASSERT_EQ(room.kind, OrderLineResult::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '0' AND roomno = 305").arg(lines()),
                    {room.bill}),
              1);
}

TEST_P(EveryOutlet, ATableChangeMovesTheBillAndReportsABillWithNothingOpen)
{
    const qint64 bill = saveIt("5", "F0001", "2", "600").bill;
    inHouse(305);
    TableChange c{bill, "5", "R305", "2", "2", {}};
    ASSERT_EQ(changeTable(database(), outlet(), c, clerk()).kind, TableChangeResult::Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '0' AND roomno = 305").arg(lines()),
                    {bill}),
              1);
    TableChange none{bill + 50, "9", "11", "2", "2", {}};
    EXPECT_EQ(changeTable(database(), outlet(), none, clerk()).kind, TableChangeResult::NothingMoved);
}

TEST_P(EveryOutlet, ATransferLeavesOneHeaderAndSaysSoWhenNothingMoved)
{
    const qint64 mine = saveIt("5", "F0001", "2", "600").bill;
    const qint64 theirs = saveIt("7", "F0002", "1", "400").bill;
    for (const qint64 bill : {mine, theirs})
        database().exec(QStringLiteral("INSERT INTO %1(date, tableno, kotno, ttotal, fldPrint) VALUES(?, '5', ?, 100, 0)")
                            .arg(outlet().bills.headerTable),
                        {QDate(2024, 3, 30), bill});
    TableTransfer x{mine, "5", 0, "7", theirs, {}};
    ASSERT_EQ(transferTable(database(), outlet(), x, clerk()).kind, TableChangeResult::Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(lines()), {mine}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {mine}), 1);
    EXPECT_EQ(transferTable(database(), outlet(), x, clerk()).kind, TableChangeResult::NothingMoved);
}

INSTANTIATE_TEST_SUITE_P(Outlets, EveryOutlet, ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The bar's settled copy for each kind of pay mode: the pay mode stored for
// the bill in its slot, the fixed title and mark, the header's figures
// whole, no buffet (the bar orders none) and the printer as destination;
// after the print the report control holds no selection and no formula.
TEST_F(BarTest, TheSettledCopyOfEachPayModeNamesItAndLeavesTheControlClean)
{
    const char* modes[] = {"Cash", "Void"};
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        database().exec("DELETE FROM salesK");
        const qint64 bill = tableFour();
        Settlement s = printed("10", "10", "15");
        s.payMode = QString::fromLatin1(mode);
        ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
        const report::ReportRequest r = settledBillReport(database(), bar(), bill);
        EXPECT_EQ(r.destination, report::Destination::Printer);
        EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_K.rpt");
        for (const auto& [formula, value] : std::vector<std::pair<const char*, const char*>>{
                 {"forRestaurentName", "Bar Bill"}, {"forPayMode", mode}, {"forDuplicate", "Auto Print"},
                 {"forRoomService", "0"}, {"forTotal", "960"}, {"forDiscount", "40"}, {"forServiceCharge", "10"},
                 {"forVat", "15"}, {"forBuffetMenu", ""}, {"forUPrc", ""}, {"forQty", ""}, {"forTotPrc", ""}})
            EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(formula)), value) << formula;
        report::ReportControl control;
        report::ReportLaunch(control, r);
        EXPECT_TRUE(control.selection().isEmpty());
        for (int slot = 0; slot <= 20; ++slot)
            EXPECT_EQ(control.formula(slot), "") << slot;
    }
}

// The bar's printable lines of a bill of food 1234 and beverages 560, each
// at 10 % off, by print position, code, text and amount as worked by hand:
// the food discount 123 (123.4 whole), its net 1111; the beverage discount
// 56, its net 504; a cancelled line and a line of neither kind print
// nothing and count in no total.
TEST_F(BarTest, ABillsPrintableLinesStandInTheirPlacesWithTheBarsTexts)
{
    addItem("K0004", "Cigar", 99, "Others", "OTHERS", "BAR", "BAR");
    const qint64 bill = saveBar(barLine("4", "K0003", "1", "1234")).bill;
    saveBar(barLine("4", "K0001", "1", "350", bill));
    saveBar(barLine("4", "K0002", "1", "210", bill));
    saveBar(barLine("4", "K0004", "1", "99", bill));
    saveBar(barLine("4", "K0002", "2", "250", bill));
    database().exec("UPDATE salesK SET cancel = 'Y' WHERE kotno = ? AND quentity = 2", {bill});
    LoadedBill b = loadBill(database(), bar(), parseTableRef("4"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.discounts.food = Money::fromTaka(10);
    rec.discounts.beverage = Money::fromTaka(10);
    rec.print = true;
    m_last = recordBill(database(), bar(), rec, clerk());
    EXPECT_EQ(m_last.state.FoodGross, Money::fromTaka(1234));
    EXPECT_EQ(m_last.state.BeverageGross, Money::fromTaka(560));
    EXPECT_EQ(m_last.state.BillNet, Money::fromTaka(1615));
    const RecordSet rs = database().query("SELECT sin, itemcode, itemname, totalprice FROM SalesSubK WHERE kotno = ? "
                                          "ORDER BY sin",
                                          {bill});
    QStringList got;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const RecordRow row = rs.row(i);
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(row.text("sin"), row.text("itemcode"), row.isNull("itemname") ? "-" : row.text("itemname"),
                        row.isNull("totalprice") ? "-" : row.money("totalprice").toString());
    }
    EXPECT_EQ(got, (QStringList{"1 K0003 Chicken Fry 1234", "2 FD9999 - -", "3 FD9999 Summary of Food ... 1234",
                                "4 FD9999 Discount Food % 10 -123", "5 FD9999 Total after discount ... 1111",
                                "6 BG9999 - -", "7 BG9999 - -", "8 K0001 Whisky Sour 350", "9 K0002 Mojito 210",
                                "10 BG9999 - -", "11 BG9999 Summary of Beverage ... 560",
                                "12 BG9999 Discount Beverage % 10 -56", "13 BG9999 Total of Beverage ... 504"}))
        << got.join("\n").toStdString();
}
