// The bakery: a second description of the one outlet, on tables of its own.
// A cashier opens table 5 at LUNCH, orders, prints the kitchen tickets of
// the unsent lines, recalls and prints the bill with a food discount to the
// whole Taka and settles it; a room order goes to the folio as a "Bakery
// Bill" on SBA02 and outlet 2 and is rebilled to cash; a booked card advance
// is taken onto a bill. Then the faults the bakery must not have (its codes,
// the settled guard, the printed lines, the advance on a room, the ledger
// texts, the table rule, the transfer, the rebill, the advance report), and
// the mends of the shared code with the description as a column.

#include "orderfixture.h"
#include "support/storedrows.h"

#include "core/schema.h"
#include "folio/outletbills.h"
#include "outlets/billsplit.h"
#include "outlets/outletschema.h"
#include "outlets/rebill.h"
#include "outlets/tablebooking.h"
#include "reportengine/reportlayout.h"
#include "statements/revenueheads.h"
#include "outlets/outletkeys.h"


using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

class Bakery : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
        addItem("K0002", "Pastry Box", 734.5_tk, "Continental", "FOOD", "Bakery");
        addItem("K0003", "Coffee", 120, "Soft Drink", "BEVERAGE", "Bakery");
        database().exec("UPDATE tblSetp SET service = 10, tax = 15");
    }

    static const Outlet& bakery() { return outletOf(QStringLiteral("bakery")); }

    // A line as the bakery's cashier types it: the waiter by number.
    OrderLine bline(const QString& table, const QString& code, const QString& qty, const QString& price,
                    qint64 bill = 0, const Outlet& o = bakery())
    {
        OrderLine l = line(table, code, qty, price, bill,
                           &o == &bakery() ? QStringLiteral("Bakery(LUNCH)") : QStringLiteral("RESTAURANT(LUNCH)"));
        l.waiter = o.tables->waiterByName ? QStringLiteral("RAHIM") : QStringLiteral("1");
        return l;
    }
    OrderLineResult bsave(const OrderLine& l, const Outlet& o = bakery()) { return saveOrderLine(database(), o, l, clerk()); }

    // The worked bill: two cakes' worth of food (500 and 734.50) and a coffee.
    qint64 workedBill(const QString& table = "5")
    {
        const qint64 bill = bsave(bline(table, "K0001", "1", "500")).bill;
        bsave(bline(table, "K0002", "1", "734.50", bill));
        bsave(bline(table, "K0003", "1", "120", bill));
        return bill;
    }

    // The bill recalled and printed with a food discount, as the tab holds it after.
    Settlement printed(const TableRef& t, const char* food = "0", const Outlet& o = bakery())
    {
        const LoadedBill b = loadBill(database(), o, t, clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.discounts.food = *Money::parse(food);
        rec.percentages = b.state;
        rec.guestName = b.guestName;
        rec.print = true;
        m_record = recordBill(database(), o, rec, clerk());
        // The printer takes the bill: it is marked printed, as the window marks it.
        if (m_record.kind == RecordedBill::Done)
            markBillPrinted(database(), o, rec.head.bill);
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = m_record.state.BillGrandTotal;
        s.discountPct = m_record.state.DiscountRate;
        s.discountAmount = m_record.discountAmount;
        s.foodPct = rec.discounts.food;
        s.remark = QStringLiteral("Regular guest");
        s.kotList = m_record.kotList;
        s.state = m_record.state;
        return s;
    }
    SettlementResult bsettle(const Settlement& s, const Outlet& o = bakery()) { return settleBill(database(), o, s, clerk()); }

    RecordedBill m_record;
};

// ---- the description

TEST_F(Bakery, IsARowOfTheOutletsWithTablesOfItsOwnAndTheRestaurantsKindOfWindows)
{
    const Outlet& b = bakery();
    EXPECT_NE(&b, &mainRestaurant());
    for (const auto& [table, columns] : std::vector<std::pair<QString, int>>{
             {"salesB", 0}, {"salesSeperatorB", 0}, {"billB", 23}, {"tblDiscountB", 26}, {"AllResDiscountB", 5},
             {"SalesSubB", 17}, {"tblRestaurantAdvanceB", 0}, {"tblBuffetLinkB", 11}}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_NO_THROW(database().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)));
    }
    for (const char* view : {"vwRestaurantSales_B", "vwAllSalesTips_B", "vwItemWiseSales_B", "vwItemWiseSalesDetails_B",
                             "vwRestaurantCollection_B"})
        EXPECT_NO_THROW(database().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(view)))) << view;
    EXPECT_EQ(b.orders.window, "frmRestOrderB");
    EXPECT_EQ(b.orders.caption, "Bakery Order");
    EXPECT_EQ(b.mealCaption, "Options (Bakery)");
    EXPECT_EQ(b.orderTypes, QStringList{"Bakery"});
    EXPECT_FALSE(b.tables->waiterByName);
    EXPECT_FALSE(b.openItems);
    EXPECT_TRUE(b.catalogue->excludedOutlet.isEmpty());
    EXPECT_EQ(b.bills.membershipColumn, "Dis2");
    EXPECT_EQ(b.rebill->right, "RestRebill1");
    // Its report form reads its own posting view, under its own titles.
    for (const ReportOption& r : b.reports->options)
        if (r.control == QLatin1String("Option16")) {
            EXPECT_EQ(r.view, "vwAllSalesTips_B");
            ASSERT_EQ(r.variants.size(), 4);
            EXPECT_EQ(r.variants.at(1).name, "Date To Date Vantor Sales (LUNCH)");
        }
}

// The chooser and the settlement read one code table: "Bakery" is 3; the
// bar's texts mean nothing at the bakery, and the main restaurant keeps its own.
TEST_F(Bakery, TheChooserAndTheSettlementReadOneCodeTable)
{
    struct Case {
        const char* key;
        const char* text;
        const char* code;
    };
    for (const Case& c : std::vector<Case>{{"bakery", "Bakery(BREAKFAST)", "SBA03"},
                                           {"bakery", "Bakery(LUNCH)", "SLA03"},
                                           {"bakery", "Bakery(DINNER)", "SDA03"},
                                           {"bakery", "Bakery(SNACKS)", "SSA03"},
                                           {"bakery", "BUFFET MENU(LUNCH)", "SBF01"},
                                           {"bakery", "Tolvex Bar(DINNER)", "SBA01"},
                                           {"bakery", "MINIBAR(LUNCH)", "SBA01"},
                                           {"bakery", "", "SBA01"},
                                           {"restaurant", "MINIBAR(LUNCH)", "SLA03"},
                                           {"restaurant", "Bakery(LUNCH)", "SBA01"},
                                           {"restaurant", "RESTAURANT(DINNER)", "SDA01"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settledServiceCode(outletOf(c.key), c.text), c.code);
    }
    EXPECT_EQ(serviceCode(bakery(), "Bakery", "LUNCH"), std::optional<QString>("SLA03"));
    EXPECT_EQ(serviceCode(bakery(), "Bakery", "TEA"), std::nullopt);
}

// The bakery's ticket lists the bill's lines not sent yet by their mark: the
// new ones first, then the edited, then the cancelled (still on the ticket,
// so the kitchen learns of it); all are marked sent, the cancelled one stays
// cancelled, and a second ticket still goes to the printer, listing nothing.
TEST_F(Bakery, TheKitchenTicketListsNewThenEditedThenCancelledLines)
{
    addItem("K0004", "Bun", 50, "Continental", "FOOD", "Bakery");
    const qint64 bill = bsave(bline("5", "K0001", "1", "500")).bill;
    bsave(bline("5", "K0002", "1", "734.50", bill));
    bsave(bline("5", "K0003", "1", "120", bill));
    bsave(bline("5", "K0004", "2", "50", bill));
    seed("UPDATE salesB SET Flug = 3, cancel = 'Y' WHERE itemcode = 'K0001'");
    seed("UPDATE salesB SET Flug = 2 WHERE itemcode = 'K0002'");
    auto listed = [&](const KitchenTickets& k) {
        QStringList codes;
        const RecordSet rs = database().query(k.tickets.front().selection, k.tickets.front().params);
        for (const RecordRow& r : rs.each())
            codes << r.text("itemcode") + "/" + r.text("Flug");
        return codes;
    };
    const KitchenTickets first = kitchenTickets(database(), bakery(), bill, "1", "5", clerk());
    ASSERT_EQ(first.tickets.size(), 1);
    EXPECT_EQ(first.tickets.front().destination, report::Destination::Printer);
    EXPECT_EQ(listed(first), QStringList({"K0003/0", "K0004/0", "K0002/2", "K0001/3"}));
    markSent(database(), bakery(), bill, first.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND Flug = 9", {bill}), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND cancel = 'Y'", {bill}), 1);
    const KitchenTickets second = kitchenTickets(database(), bakery(), bill, "1", "5", clerk());
    ASSERT_EQ(second.tickets.size(), 1);
    EXPECT_EQ(second.tickets.front().templateName, "rptRest_KOT_2.rpt");
    EXPECT_TRUE(listed(second).isEmpty());
}

// ---- a table at LUNCH, from the order to the cash settlement

TEST_F(Bakery, ATableAtLunchIsOrderedTicketedPrintedToTheWholeTakaAndSettledInCash)
{
    const qint64 bill = bsave(bline("5", "K0001", "1", "500")).bill;
    ASSERT_GT(bill, 0);
    bsave(bline("5", "K0002", "1", "734.50", bill));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND time = 'Bakery(LUNCH)' AND waiterno = '1'", {bill}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    // A new line's pay mode and course are empty texts, not NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND paymode = '' AND Course = ''", {bill}), 2);

    // The kitchen ticket shows the unsent lines and marks them sent (9).
    const KitchenTickets first = kitchenTickets(database(), bakery(), bill, "1", "5", clerk());
    ASSERT_EQ(first.tickets.size(), 1);
    EXPECT_EQ(first.tickets.front().templateName, "rptRest_KOT_2.rpt");
    EXPECT_EQ(first.lineIds.size(), 2);
    markSent(database(), bakery(), bill, first.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND Flug = 9", {bill}), 2);
    bsave(bline("5", "K0003", "1", "120", bill));
    const KitchenTickets second = kitchenTickets(database(), bakery(), bill, "1", "5", clerk());
    EXPECT_EQ(second.lineIds.size(), 1);

    // Recalled with the setup's rates, printed with 10 % off the food.
    const Settlement s = printed(parseTableRef("5"), "10");
    EXPECT_EQ(s.state.SerPercent, Money::fromTaka(10));
    EXPECT_EQ(s.state.VatPercent, Money::fromTaka(15));
    EXPECT_EQ(s.state.FoodGross, *Money::parse("1234.5"));
    EXPECT_EQ(s.state.FoodDiscount, Money::fromTaka(123));
    EXPECT_EQ(s.state.BillNet, *Money::parse("1231.5"));
    EXPECT_EQ(s.state.BillServiceAmt, Money::fromTaka(123));
    EXPECT_EQ(s.state.BillVatAmt, Money::fromTaka(203));
    EXPECT_EQ(s.state.BillGrandTotal, *Money::parse("1557.5"));
    EXPECT_EQ(m_record.report.templateName, "rptRestsurent_Pesk_B.rpt");
    // The print shows the two whole charges with their poisa places.
    EXPECT_EQ(report::formulaValue(m_record.report.formulas, "forTotalServiceCharge"), "123.00");
    EXPECT_EQ(report::formulaValue(m_record.report.formulas, "forGovtTax"), "203.00");
    EXPECT_EQ(m_record.title, "Bakery Bill");
    const RecordSet sub = database().query("SELECT itemname, totalprice FROM SalesSubB WHERE kotno = ? ORDER BY sin", {bill});
    QStringList texts;
    for (int i = 0; i < sub.rowCount(); ++i)
        texts << variantText(sub.at(i, 0));
    EXPECT_TRUE(texts.contains("Summary of total ...")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Discount Food 10 %"));
    EXPECT_TRUE(texts.contains("Total after discount ..."));
    EXPECT_FALSE(texts.contains("Summary of Food ..."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountB WHERE kotno = ? AND fldPrint = 1", {bill}), 1);
    // The header keeps net plus service charge (1354.5) to the whole Taka, halves away from nought.
    EXPECT_EQ(database().scalarMoney("SELECT stotal FROM tblDiscountB WHERE kotno = ?", {bill}), Money::fromTaka(1355));
    // The print's audit row names the figure of the total-price box: the
    // food total, as the plain figure the box shows.
    EXPECT_EQ(database()
                  .scalar("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview' ORDER BY fldId DESC")
                  .toString(),
              QStringLiteral("Bakery(LUNCH), Bill No.: %1, Net Amount: 1234.5 Tk.").arg(bill));

    Settlement cash = s;
    cash.payMode = "Cash";
    const SettlementResult r = bsettle(cash);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_FALSE(r.receiptNo.isEmpty());
    const RecordSet b = database().query("SELECT scode, fldCash, chargeto, paymode FROM billB WHERE kotno = ?", {bill});
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.text("scode"), "SLA03");
    EXPECT_EQ(b.money("fldCash"), *Money::parse("1557.5"));
    EXPECT_EQ(b.text("chargeto"), "0");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND closer = 'Y' AND paymode = 'Cash'", {bill}), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    // The shared settled guard holds for billB.
    EXPECT_EQ(bsettle(cash).kind, SettlementResult::AlreadySettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billB"), 1);
}

// A buffet at the bakery is one line at its menu price under the bakery's order type.
TEST_F(Bakery, ABuffetOrderedAtTheBakeryIsLinkedInItsOwnLinkTable)
{
    OrderLine l = bline("5", "ZA001", "2", "135");
    l.orderType = "BUFFET MENU(LUNCH)";
    const OrderLineResult r = bsave(l);
    ASSERT_EQ(r.kind, OrderLineResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetLinkB WHERE kotno = ?", {r.bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetLink"), 0);
    EXPECT_EQ(settledServiceCode(bakery(), l.orderType), "SBF01");
    EXPECT_EQ(postedBillTitle(bakery(), l.orderType), "BUFFET");
    // Its print names the buffet from that link: its name, the price a head
    // and the total grouped with two decimals, the heads as ordered.
    printed(parseTableRef("5"));
    ASSERT_EQ(m_record.kind, RecordedBill::Done);
    for (const auto& [formula, value] : std::vector<std::pair<const char*, const char*>>{
             {"forRestaurentName", "Bakery Bill"}, {"forBuffetMenu", "Lunch Buffet"}, {"forUPrc", "150.00"},
             {"forQty", "2"}, {"forTotPrc", "300.00"}})
        EXPECT_EQ(report::formulaValue(m_record.report.formulas, QString::fromLatin1(formula)), value) << formula;
}

// Under the buffet order type every code is a buffet: a drink typed there
// is no line of its own. It reaches the buffet's bill as a bill of the
// bakery's own order type moved onto it (the table transfer), and the bill
// prints it with its values where the buffet's dishes show none.
TEST_F(Bakery, ADrinkReachesABuffetBillByTheTableTransferAndPrintsWithItsValues)
{
    OrderLine l = bline("5", "ZA001", "2", "135");
    l.orderType = "BUFFET MENU(LUNCH)";
    const qint64 buffet = bsave(l).bill;
    l = bline("5", "K0003", "1", "120", buffet);
    l.orderType = "BUFFET MENU(LUNCH)";
    EXPECT_EQ(bsave(l).kind, OrderLineResult::NotBuffet);
    const qint64 drinks = bsave(bline("6", "K0003", "1", "120")).bill;
    TableTransfer t;
    t.bill = buffet;
    t.table = "5";
    t.fromTable = "6";
    t.fromBill = drinks;
    ASSERT_EQ(transferTable(database(), bakery(), t, clerk()).kind, TableChangeResult::Changed);

    const Settlement s = printed(parseTableRef("5"));
    EXPECT_EQ(s.bill, buffet);
    EXPECT_EQ(s.orderType, "BUFFET MENU(LUNCH)");
    const RecordSet rs = database().query(
        "SELECT itemcode, quentity, totalprice FROM SalesSubB WHERE kotno = ? AND itemcode IN ('K0003', 'R0001') "
        "ORDER BY sin",
        {buffet});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(variantText(rs.at(0, "itemcode")), "R0001");  // a buffet's dish: no quantity, no amount
    EXPECT_TRUE(rs.at(0, "totalprice").isNull());
    EXPECT_EQ(variantText(rs.at(1, "itemcode")), "K0003");  // the drink: its own
    EXPECT_EQ(rs.moneyAt(1, "totalprice"), Money::fromTaka(120));
    EXPECT_EQ(m_record.state.BeverageGross, Money::fromTaka(120));
}

// ---- to a room, rebilled to cash; a booked card advance on a room bill

TEST_F(Bakery, ARoomOrderGoesToTheFolioAsABakeryBillAndIsRebilledToCash)
{
    inHouse(204);
    // The main restaurant's bill of the same number and day on the same room stays.
    const qint64 bill = workedBill("R204");
    test::addFolioLine(database(), {.room = 204, .scode = "SBA01", .date = QDate(2024, 3, 30)});
    seed("UPDATE s1 SET sel = ?, paid_out = 1, trbillno = ? WHERE scode = 'SBA01'", {bill, QString::number(bill)});
    Settlement s = printed(parseTableRef("R204"));
    s.payMode = "Room Transfer";
    s.chargeTo = "204";
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    const RecordSet l = database().query(
        "SELECT Sname, ammount, scode, paid_out FROM s1 WHERE roomno = 204 AND scode = 'SBA02' AND trbillno = ?",
        {QString::number(bill)});
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.text("Sname"), "Bakery Bill");
    EXPECT_EQ(l.integer("paid_out"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billB WHERE kotno = ? AND tableno = '0' AND Roomno = 204", {bill}), 1);

    Rebill r;
    r.bill = bill;
    r.billDate = QDate(2024, 3, 30);
    r.table = "0";
    r.room = 204;
    r.orderType = "Bakery(LUNCH)";
    r.waiter = "1";
    r.totalPrice = s.state.BillNet;
    r.amount = s.amount;
    r.payMode = "Cash";
    ASSERT_EQ(rebillBill(database(), bakery(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA02'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01' AND paid_out = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billB WHERE kotno = ? AND CancelReason = 'Cash Sales' AND scode = 'SLA03'",
                    {bill}),
              1);
}

// A room bill of 125 at 10 % off the food, with tips, to a stay whose first
// name is NULL and whose food goes to the company: the charge line and the
// tips line, the stay's NULL texts stored empty, the food part halved to the
// even Taka (12.5 is 12), the room typed with a nought before it.
TEST_F(Bakery, ARoomBillPostsItsChargeAndItsTipsWithTheStaysNullTextsEmpty)
{
    addItem("K0009", "Tart", 125, "Continental", "FOOD", "Bakery");
    inHouse(205);
    database().exec("UPDATE Master SET fname = NULL, Passport_No = NULL, NoPost = 2 WHERE roomno = 205");
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 205");
    database().exec("INSERT INTO Cto1(ROOMNO, SERNAME, cto) VALUES(205, 'FOOD', 1)");
    const qint64 bill = bsave(bline("R205", "K0009", "1", "125")).bill;
    Settlement s = printed(parseTableRef("R205"), "10");
    s.payMode = "Room Transfer";
    s.chargeTo = "0205";
    s.tips = Money::fromTaka(30);
    const SettlementResult r = bsettle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.postedRoom, 205);
    const RecordSet l = database().query("SELECT itemid, name, passno, Sname, ammount, service, tax, st, cto, scode, "
                                         "paid_out, sel, trbillno, MgRemarks, GstRemarks, Bfast FROM s1 "
                                         "WHERE roomno = 205 ORDER BY itemid");
    ASSERT_EQ(l.rowCount(), 2);
    struct Line {
        int itemid;
        const char* sname;
        int amount, service, tax;
    };
    const Line expected[] = {{1, "Bakery Bill", 112, 11, 18}, {2, "TIPS", 30, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].sname);
        const auto text = [&](const char* c) { return l.at(i, QString::fromLatin1(c)); };
        EXPECT_EQ(qRound64(variantNumber(text("itemid"))), expected[i].itemid);
        EXPECT_FALSE(text("name").isNull());
        EXPECT_EQ(variantText(text("name")), "");
        EXPECT_FALSE(text("passno").isNull());
        EXPECT_EQ(variantText(text("passno")), "");
        EXPECT_EQ(variantText(text("Sname")), expected[i].sname);
        EXPECT_EQ(l.moneyAt(i, "ammount"), Money::fromTaka(expected[i].amount));
        EXPECT_EQ(l.moneyAt(i, "service"), Money::fromTaka(expected[i].service));
        EXPECT_EQ(l.moneyAt(i, "tax"), Money::fromTaka(expected[i].tax));
        EXPECT_EQ(l.moneyAt(i, "st"), Money::fromTaka(12));
        EXPECT_EQ(qRound64(variantNumber(text("cto"))), 1);
        EXPECT_EQ(variantText(text("scode")), "SBA02");
        EXPECT_EQ(qRound64(variantNumber(text("paid_out"))), 2);
        EXPECT_EQ(qRound64(variantNumber(text("sel"))), bill);
        EXPECT_EQ(variantText(text("trbillno")), QString::number(bill));
        EXPECT_EQ(variantText(text("MgRemarks")), "N/A");
        EXPECT_EQ(variantText(text("GstRemarks")), "N/A");
        EXPECT_EQ(variantText(text("Bfast")), "N");
    }
}

// The advance booked by card is taken onto the bill; to a room the folio gets
// the bill less the advance, by the main restaurant's rule.
TEST_F(Bakery, ABookedCardAdvanceIsTakenOntoARoomBillAndDeductedFromTheFolioLine)
{
    Booking k;
    k.bookingDate = k.today = QDate(2024, 3, 30);
    k.table = "5";
    k.time = "1 PM";
    k.guestName = "Mr. Hasan";
    k.advanceText = "200";
    k.status = "Confirm";
    k.payMode = "Credit Card";
    k.chargeTo = "EBL MASTER";
    const BookingResult booked = saveBooking(database(), bakery(), k, clerk());
    ASSERT_EQ(booked.kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvanceB"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    const QStringList open = openAdvanceLines(database(), bakery(), QDate(2024, 3, 30));
    ASSERT_EQ(open.size(), 1);
    const std::optional<PickedAdvance> picked = pickAdvance(database(), bakery(), open.front());
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->amount, Money::fromTaka(200));

    inHouse(204);
    const qint64 bill = workedBill("R204");
    Settlement s = printed(parseTableRef("R204"));
    s.payMode = "Room Transfer";
    s.chargeTo = "204";
    s.hasAdvance = true;
    s.advanceId = picked->id;
    s.advance = picked->amount;
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    const Money net = database().scalarMoney("SELECT totalcost FROM tblDiscountB WHERE kotno = ?", {bill});
    EXPECT_EQ(database().scalarMoney("SELECT ammount FROM s1 WHERE scode = 'SBA02' AND roomno = 204"),
              net - Money::fromTaka(200));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvanceB WHERE fldClose = 'Y' AND fldCloseBy = 'CASHIER'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountB WHERE kotno = ? AND fldAdvanceId = ? AND fldAdvPayment = 200",
                    {bill, picked->id}),
              1);
    EXPECT_TRUE(openAdvanceLines(database(), bakery(), QDate(2024, 3, 30)).front().startsWith("000000"));
}

// ---- the ledger texts

TEST_F(Bakery, LedgerRowsTakeTheRestaurantsTextsWithTheBakerysWords)
{
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* particular;
        const char* ledgerType;
    };
    for (const Case& c : std::vector<Case>{{"Credit", "ACME LTD", "Bakery(LUNCH)_Vantor", "Company"},
                                           {"Complimentary", "ACME LTD", "Bakery(LUNCH)_Vantor Complimentary Sales",
                                            "Complimentary"},
                                           {"Staff Sales", "ACME LTD", "Bakery(LUNCH)_Vantor Staff Sales", "Staff Sales"},
                                           {"House Use", "ACME LTD", "Bakery(LUNCH)_Vantor House Use", "House Use"},
                                           {"M-Banking", "BKASH", "Bakery(LUNCH)_Vantor", "Others"}}) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM city");
        const qint64 bill = bsave(bline("7", "K0001", "1", "500")).bill;
        Settlement s = printed(parseTableRef("7"));
        s.payMode = c.mode;
        s.chargeTo = c.chargeTo;
        ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
        const RecordSet city = database().query("SELECT PERTICULAR, LedgerType, Outlet FROM city WHERE BILL_NO = ?",
                                                {QString::number(bill)});
        ASSERT_EQ(city.rowCount(), 1);
        EXPECT_EQ(city.text("PERTICULAR"), c.particular);
        EXPECT_EQ(city.text("LedgerType"), c.ledgerType);
        EXPECT_EQ(city.text("Outlet"), "BAKERY");
        // Every one of them, M-Banking too, keeps the remark.
        EXPECT_EQ(database().scalar("SELECT CancelReason FROM billB WHERE kotno = ?", {bill}).toString(), "Regular guest");
    }
}

// A card settles its commission under "_Ombrine", a multi payment's card
// part under "_Vantor"; the debit rows, the account's own among them, read
// "_Vantor" on both.
TEST_F(Bakery, ACardsCommissionIsOmbrineAndAMultiPaymentsCardPartVantor)
{
    auto rows = [&](qint64 bill) {
        const RecordSet rs = database().query("SELECT AC_NO, PERTICULAR FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                              {QString::number(bill)});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, "AC_NO")) + " " + variantText(rs.at(i, "PERTICULAR"));
        return out;
    };
    const qint64 card = bsave(bline("5", "K0001", "1", "500")).bill;
    Settlement s = printed(parseTableRef("5"));
    s.payMode = "Credit Card";
    s.chargeTo = "EBL MASTER";
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    EXPECT_EQ(rows(card), (QStringList{"HA0002 Bakery(LUNCH)_Vantor", "HA0025 Bakery(LUNCH)_Vantor",
                                       "HA0025 Bakery(LUNCH)(Bank Commission 3.50%)_Ombrine",
                                       "HA0125 Bakery(LUNCH)_Vantor"}));

    const qint64 multi = bsave(bline("6", "K0001", "1", "500")).bill;
    Settlement m = printed(parseTableRef("6"));
    m.payMode = "Multi Payment";
    m.cardTicked = true;
    m.cardAccount = "EBL MASTER";
    m.cardPart = m.amount;
    ASSERT_EQ(bsettle(m).kind, SettlementResult::Settled);
    EXPECT_EQ(rows(multi), (QStringList{"HA0002 Bakery(LUNCH)_Vantor", "HA0025 Bakery(LUNCH)_Vantor",
                                        "HA0025 Bakery(LUNCH)(Bank Commission 3.50%)_Vantor",
                                        "HA0125 Bakery(LUNCH)_Vantor"}));
}

// The settled row keeps the charge-to as the cashier typed it, blanks and
// all; the account is found, and the ledger names it, by the trimmed text.
TEST_F(Bakery, TheSettledRowKeepsTheChargeToAsTypedAndTheLedgerTheAccountsName)
{
    struct Case {
        const char* mode;
        const char* typed;
        const char* account;
    };
    for (const Case& c : std::vector<Case>{{"Credit Card", "  EBL MASTER  ", "EBL MASTER"},
                                           {"Credit", " ACME LTD", "ACME LTD"},
                                           {"Credit Card", "EBL MASTER", "EBL MASTER"}}) {
        SCOPED_TRACE(c.typed);
        database().exec("DELETE FROM city");
        const qint64 bill = bsave(bline("7", "K0001", "1", "500")).bill;
        Settlement s = printed(parseTableRef("7"));
        s.payMode = c.mode;
        s.chargeTo = c.typed;
        ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
        const RecordSet b = database().query("SELECT chargeto, fldString FROM billB WHERE kotno = ?", {bill});
        EXPECT_EQ(b.text("chargeto"), c.typed);
        EXPECT_EQ(b.text("fldString"), c.typed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND AC_NAME = ? AND DR > 0",
                        {QString::number(bill), QString::fromLatin1(c.account)}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND AC_NAME <> TRIM(AC_NAME)",
                        {QString::number(bill)}),
                  0);
    }
}

// An account nobody holds refuses the settlement; nothing is written.
TEST_F(Bakery, AnUnknownAccountRefusesTheSettlement)
{
    for (const char* mode : {"Credit", "Credit Card", "Complimentary"}) {
        SCOPED_TRACE(mode);
        bsave(bline("9", "K0001", "1", "500"));
        Settlement s = printed(parseTableRef("9"));
        s.payMode = mode;
        s.chargeTo = "NOBODY LTD";
        EXPECT_EQ(bsettle(s).kind, SettlementResult::UnknownAccount);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM billB"), 0);
        database().exec("DELETE FROM salesB");
    }
}

// ---- the table rule and the transfer

TEST_F(Bakery, TablesAreComparedAsTrimmedTextAndARoomIsRAndItsDigits)
{
    bsave(bline("5", "K0001", "1", "500"));
    inHouse(305);
    bsave(bline("R305", "K0003", "1", "120"));
    struct Case {
        const char* typed;
        int lines;
    };
    for (const Case& c : std::vector<Case>{{"5", 1}, {" 5 ", 1}, {"05", 0}, {"0", 0}, {"R305", 1}, {"r305", 1},
                                           {"R3050", 0}, {"R30", 0}}) {
        SCOPED_TRACE(c.typed);
        const TableRef t = parseTableRef(c.typed);
        EXPECT_EQ(t.kind == TableRef::Empty ? 0 : openLines(database(), bakery(), t).rowCount(), c.lines);
    }
    EXPECT_EQ(parseTableRef("R").kind, TableRef::Invalid);
    EXPECT_EQ(parseTableRef("R305").room, 305);
    EXPECT_EQ(parseTableRef("R305").kind, TableRef::Room);
}

TEST_F(Bakery, ATableTransferMovesTheOtherBillOntoThisTableAndRefusesWhenNothingMoved)
{
    const qint64 mine = bsave(bline("5", "K0001", "1", "500")).bill;
    const qint64 theirs = bsave(bline("7", "K0002", "1", "734.50")).bill;
    TableTransfer x{mine, "5", 0, "7", theirs, {}};
    ASSERT_EQ(transferTable(database(), bakery(), x, clerk()).kind, TableChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND tableno = '5' AND roomno = 0", {mine}), 2);
    // Its log row: the texts the order window left unset (the form name, the
    // item of a bill continued with none picked) are empty, not NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport WHERE fldFromName = '' AND fldItemName = '' AND fldItemCode = '' "
                    "AND fldTable = 'Old Tbl:5, New Tbl:7'"),
              1);
    EXPECT_EQ(transferTable(database(), bakery(), x, clerk()).kind, TableChangeResult::NothingMoved);
}

// The bakery's split works on its own lines and working rows: the first
// sub-table keeps the bill, the second gets the next bakery bill number.
TEST_F(Bakery, TheSplitSeparatesTheBakerysBillOnItsOwnTables)
{
    const qint64 bill = workedBill("5");
    ASSERT_TRUE(loadSplitCopy(database(), bakery(), bill));
    EXPECT_EQ(unsplitLines(database(), bakery(), bill).size(), 3);
    EXPECT_EQ(splitItems(database(), bakery(), bill, {"K0001"}).subTable, "5.1");
    EXPECT_EQ(splitItems(database(), bakery(), bill, {"K0003"}).subTable, "5.2");
    EXPECT_EQ(transferSubTable(database(), bakery(), bill, "5.1").bill, bill);
    const TransferResult second = transferSubTable(database(), bakery(), bill, "5.2");
    ASSERT_EQ(second.kind, TransferResult::Transferred);
    EXPECT_EQ(second.bill, bill + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND tableno = '5.2' AND itemcode = 'K0003'",
                    {second.bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND tableno = '5.1'", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperator"), 0);
    // Each write-back's audit row names the bakery's split and the bill split.
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit ORDER BY fldId");
    ASSERT_EQ(audit.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(audit.at(r, "fldDetails").toString(), "Restaurant Bill Split");
        EXPECT_EQ(audit.at(r, "fldAction").toString(), QStringLiteral("Seperate a (Orrisa) bill# : %1").arg(bill));
    }
    EXPECT_EQ(audit.at(1, "fldWhat").toString(), QStringLiteral("New bill#: %1, New Table#: 5.2").arg(bill + 1));
}

// ---- the rebill

// The fixed 3.5 % of the bakery's card rebill comes from its own routing rows;
// an unknown card refuses.
TEST_F(Bakery, ACardRebillTakesTheFixedCommissionOfItsRoutingAndAnUnknownCardRefuses)
{
    database().exec("UPDATE ca_list SET CA_ADJUST = 1.5 WHERE CA_NO = 'HA0125'");
    const qint64 bill = bsave(bline("5", "K0001", "1", "1000")).bill;
    Settlement s = printed(parseTableRef("5"));
    s.payMode = "Cash";
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    Rebill r;
    r.bill = bill;
    r.billDate = QDate(2024, 3, 30);
    r.table = "5";
    r.orderType = "Bakery(LUNCH)";
    r.waiter = "1";
    r.totalPrice = s.state.BillNet;
    r.amount = Money::fromTaka(1000);
    r.payMode = "Credit Card";
    r.chargeTo = "NO SUCH CARD";
    EXPECT_EQ(rebillBill(database(), bakery(), r, clerk()).kind, RebillResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billB WHERE kotno = ? AND paymode = 'Cash'", {bill}), 1);
    r.chargeTo = "EBL MASTER";
    ASSERT_EQ(rebillBill(database(), bakery(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(database().scalarMoney("SELECT CR FROM city WHERE CR_Type = 'ADJUSTMENT' AND BILL_NO = ?",
                                     {QString::number(bill)}),
              Money::fromTaka(35));
    EXPECT_EQ(variantText(database().scalar("SELECT PERTICULAR FROM city WHERE CR_Type = 'ADJUSTMENT' AND BILL_NO = ?",
                                            {QString::number(bill)})),
              "Bakery(LUNCH)(Bank Commission 1.50%)_Ombrine");
    // A company rebill's one row, whole.
    r.payMode = "Credit";
    r.chargeTo = "ACME LTD";
    ASSERT_EQ(rebillBill(database(), bakery(), r, clerk()).kind, RebillResult::Rebilled);
    const RecordSet company = database().query(
        "SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, LedgerType, TYPE FROM city WHERE BILL_NO = ?", {QString::number(bill)});
    ASSERT_EQ(company.rowCount(), 1);
    EXPECT_EQ(company.text("AC_NO"), "HA0200");
    EXPECT_EQ(company.text("AC_NAME"), "ACME LTD");
    EXPECT_EQ(company.text("BY"), "CHARGE");
    EXPECT_EQ(company.money("DR"), Money::fromTaka(1000));
    EXPECT_EQ(company.money("CR"), Money());
    EXPECT_EQ(company.text("PERTICULAR"), "Rebill Posting_Ombrine");
    EXPECT_EQ(company.text("LedgerType"), "Company Credit");
    EXPECT_EQ(company.text("TYPE"), "FOOD");
}

// ---- what the other subsystems see of it

// A LUNCH bill is filed under the bakery's code in its own views alone: the
// revenue statements read the main restaurant's views, which hold none of
// it, so neither the bakery's head nor the restaurant's counts it. Its open
// bill holds the room's check-out.
TEST_F(Bakery, ItsBillsCountInItsOwnViewsAloneAndAnOpenBillHoldsTheRoom)
{
    inHouse(204);
    bsave(bline("R204", "K0001", "1", "500"));
    EXPECT_EQ(folio::pendingOutletBill(database(), 204, QDate(2024, 3, 30)), "Bakery");
    EXPECT_EQ(folio::outletBillPendingOnDay(database(), "bakery", QDate(2024, 3, 30)), std::optional<bool>(true));
    Settlement s = printed(parseTableRef("R204"));
    s.payMode = "Cash";
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    EXPECT_EQ(folio::pendingOutletBill(database(), 204, QDate(2024, 3, 30)), "");
    EXPECT_EQ(folio::outletBillPendingOnDay(database(), "bakery", QDate(2024, 3, 30)), std::optional<bool>(false));
    double bakeryHead = -1, restaurantHead = -1;
    for (const reports::HeadFigures& f :
         reports::computeHeads(database(), reports::serviceChargeHeads(), reports::Periods::of(QDate(2024, 3, 30)))) {
        if (f.head->name == QLatin1String("Bakery"))
            bakeryHead = f.period[0].amount.toDouble();
        if (f.head->name == QLatin1String("Restaurant"))
            restaurantHead = f.period[0].amount.toDouble();
    }
    EXPECT_DOUBLE_EQ(bakeryHead, 0);
    EXPECT_DOUBLE_EQ(restaurantHead, 0);
    const pos::Reports& own = required(bakery().reports);
    const pos::Reports& main = required(outlets::mainRestaurant().reports);
    struct BakeryView {
        QString view;
        const char* sql;
        int rows;
    };
    const BakeryView views[] = {
        {own.postingView, "SELECT COUNT(*) FROM %1 WHERE scode = 'SLA03'", 1},
        {own.revenueLinesView, "SELECT COUNT(*) FROM %1 WHERE scode = 'SLA03' AND FoodType = 'FOOD'", 1},
        {own.tipsView, "SELECT COUNT(*) FROM %1", 1},
        {main.postingView, "SELECT COUNT(*) FROM %1", 0},
        {main.revenueLinesView, "SELECT COUNT(*) FROM %1", 0},
        {main.tipsView, "SELECT COUNT(*) FROM %1", 0},
        {main.billsView, "SELECT COUNT(*) FROM %1", 0},
    };
    EXPECT_EQ(own.postingView, "vwAllSalesTips_B");
    for (const BakeryView& v : views)
        EXPECT_EQ(count(QString::fromLatin1(v.sql).arg(v.view)), v.rows) << qPrintable(v.view);
}

// A database whose restaurant posting view held the bakery's bills (as an
// earlier version made it) holds them in the bakery's own views after the
// upgrade, and the restaurant's holds its own bills alone.
TEST_F(Bakery, AnUpgradeMovesItsBillsFromTheRestaurantsViewsToItsOwn)
{
    const qint64 bill = bsave(bline("5", "K0001", "1", "500")).bill;
    Settlement s = printed(parseTableRef("5"));
    s.payMode = "Cash";
    ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
    const Outlet& main = outlets::mainRestaurant();
    const pos::Reports& own = required(bakery().reports);
    Database& d = database();
    for (const QString& sql : d.dialect().replaceViewSql(
             required(main.reports).postingView,
             outlets::postingRows(main) + QStringLiteral(" UNION ALL ") + outlets::postingRows(bakery())))
        d.exec(sql);
    const QString inPosting = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE itemid = ?");
    ASSERT_EQ(count(inPosting.arg(required(main.reports).postingView), {bill}), 1);
    for (const QString& v : {own.revenueLinesView, own.tipsView})
        d.exec(QStringLiteral("DROP VIEW %1").arg(v));
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 16 WHERE fldModule = 'outlets'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "outlets"), 19);
    EXPECT_EQ(count(inPosting.arg(required(main.reports).postingView), {bill}), 0);
    EXPECT_EQ(count(inPosting.arg(own.postingView), {bill}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE scode = 'SLA03'").arg(own.revenueLinesView)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(own.tipsView)), 1);
}

// ---- the advance report

TEST_F(Bakery, TheAdvanceReportPrintsTheBakerysBookings)
{
    const auto r = advanceReport(bakery(), AdvanceReportKind::All, QDate(2024, 3, 1), QDate(2024, 3, 30));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->selection.contains("vwRestaurantCollection_B")) << r->selection.toStdString();
}

// ---- a constant count of statements

// The recall, the print with its line discounts and printable lines, and the
// settlement send as many statements for a bill of many lines as for few.
TEST_F(Bakery, RecallPrintAndSettleSendAsManyStatementsForManyLinesAsForFew)
{
    qint64 bill = 0;
    auto build = [&](int n) {
        for (const char* t : {"salesB", "billB", "tblDiscountB", "SalesSubB", "AllResDiscountB", "city", "tblMoneyReceipt"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        bill = 0;
        for (int i = 0; i < n; ++i) {
            OrderLine l = bline("5", i % 2 ? "K0001" : "K0003", "1", "100", bill);
            l.itemCode = QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0'));
            bill = bsave(l).bill;
        }
    };
    for (const auto& [mode, chargeTo] : {std::pair{"Cash", ""}, std::pair{"Credit Card", "EBL MASTER"}}) {
        SCOPED_TRACE(mode);
        test::expectSameStatementCount(database(), build, [&] {
            Settlement s = printed(parseTableRef("5"), "10");
            s.payMode = mode;
            s.chargeTo = chargeTo;
            EXPECT_EQ(bsettle(s).kind, SettlementResult::Settled);
        });
    }
}

// ---- the shared mends, with the description as a column

class SharedMends : public Bakery, public ::testing::WithParamInterface<const char*> {
protected:
    const Outlet& desk() const { return outletOf(QString::fromLatin1(GetParam())); }
    QString lines() const { return desk().orders.linesTable; }
};

INSTANTIATE_TEST_SUITE_P(Outlets, SharedMends, ::testing::Values("restaurant", "bakery"));

// Two bills opened one after the other never share a number; every line has its id.
TEST_P(SharedMends, BillsAreNumberedSafelyAndLinesAddressedByTheirId)
{
    const qint64 a = bsave(bline("5", "K0001", "1", "500", 0, desk()), desk()).bill;
    const qint64 b = bsave(bline("6", "K0001", "1", "500", 0, desk()), desk()).bill;
    EXPECT_NE(a, b);
    // The same item twice on a bill: the edit changes the one line chosen.
    database().exec(QStringLiteral("INSERT INTO %1 (itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                                   "tableno, roomno, waiterno, time, closer, paid, cancel, staffno, billprint, Flug, "
                                   "LineId) SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                                   "tableno, roomno, waiterno, time, closer, paid, cancel, staffno, billprint, Flug, "
                                   "LineId + 1000 FROM %1 WHERE kotno = ?")
                        .arg(lines()),
                    {a});
    const QVector<qint64> ids = [&] {
        QVector<qint64> v;
        const RecordSet rs = database().query(QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? ORDER BY LineId").arg(lines()), {a});
        for (int i = 0; i < rs.rowCount(); ++i)
            v << variantNumber(rs.at(i, 0));
        return v;
    }();
    ASSERT_EQ(ids.size(), 2);
    LineChange c{ids[1], a, "5", "K0001", "Cake", "3", "500", "1500", "12", "", ""};
    ASSERT_EQ(editLine(database(), desk(), c, clerk()).kind, LineChangeResult::Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND quentity = 3").arg(lines()), {a}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LineId = ? AND quentity = 1").arg(lines()), {ids[0]}), 1);
}

// Quantities stay above 0: an edit to 0 is refused like an order of 0, so a
// printed line or the last line never leaves the bill past the cancel's
// refusal. A printed line's lower quantity is the main restaurant's refusal
// alone: the bakery's form takes it.
TEST_P(SharedMends, AQuantityOfZeroIsRefusedAndAPrintedLineIsLoweredAsTheOutletsFormTakesIt)
{
    EXPECT_EQ(bsave(bline("5", "K0001", "0", "500", 0, desk()), desk()).kind, OrderLineResult::BadQuantity);
    const qint64 bill = bsave(bline("5", "K0001", "2", "500", 0, desk()), desk()).bill;
    const qint64 id = variantNumber(database().scalar(QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ?").arg(lines()), {bill}));
    LineChange c{id, bill, "5", "K0001", "Cake", "0", "500", "0", "12", "", ""};
    EXPECT_EQ(editLine(database(), desk(), c, clerk()).kind, LineChangeResult::BadQuantity);
    EXPECT_EQ(cancelLine(database(), desk(), c, clerk()).kind, LineChangeResult::SingleLine);
    printed(parseTableRef("5"), "0", desk());
    c.quantity = "1";
    c.total = "500";
    const bool keeps = desk().id.key == QLatin1String("restaurant");
    EXPECT_EQ(editLine(database(), desk(), c, clerk()).kind,
              keeps ? LineChangeResult::QuantityReduced : LineChangeResult::Changed);
    EXPECT_EQ(cancelLine(database(), desk(), c, clerk()).kind, LineChangeResult::Printed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND quentity = %2 AND cancel = 'N'")
                        .arg(lines(), keeps ? "2" : "1"),
                    {bill}),
              1);
}

// The kitchen ticket marks the lines it printed, never a line added since.
TEST_P(SharedMends, TheKitchenTicketMarksOnlyTheLinesItPrinted)
{
    const qint64 bill = bsave(bline("5", "K0001", "1", "500", 0, desk()), desk()).bill;
    const KitchenTickets k = kitchenTickets(database(), desk(), bill, "1", "5", clerk());
    bsave(bline("5", "K0003", "1", "120", bill, desk()), desk());
    markSent(database(), desk(), bill, k.lineIds);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND Flug = ?").arg(lines()),
                    {bill, desk().kitchen->sentFlug}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND Flug = 0").arg(lines()), {bill}), 1);
}

// One header per bill however often it is printed; a new bill never takes the
// rates the last bill was given.
TEST_P(SharedMends, OneHeaderPerBillAndNoRatesFromTheLastBill)
{
    const qint64 first = bsave(bline("5", "K0001", "1", "500", 0, desk()), desk()).bill;
    {
        LoadedBill b = loadBill(database(), desk(), parseTableRef("5"), clerk());
        BillRecord rec;
        rec.head = b.head;
        rec.percentages.SerPercent = Money::fromTaka(7);
        rec.percentages.VatPercent = Money::fromTaka(3);
        recordBill(database(), desk(), rec, clerk());
        recordBill(database(), desk(), rec, clerk());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(desk().bills.headerTable), {first}), 1);
    bsave(bline("6", "K0001", "1", "500", 0, desk()), desk());
    const LoadedBill next = loadBill(database(), desk(), parseTableRef("6"), clerk());
    const pos::Rates setup = pos::deskRates(database(), desk());
    EXPECT_EQ(next.state.SerPercent, setup.found ? setup.service : Money());
    EXPECT_NE(next.state.SerPercent, Money::fromTaka(7));
}

// A discount on a bill whose food gross is 0 has no rate and divides by nothing.
TEST_P(SharedMends, ADiscountOnAZeroGrossBillHasNoRate)
{
    bsave(bline("5", "K0003", "1", "120", 0, desk()), desk());
    const Settlement s = printed(parseTableRef("5"), "10", desk());
    EXPECT_EQ(s.state.FoodGross, Money());
    EXPECT_EQ(s.state.FoodDiscount, Money());
    EXPECT_EQ(s.state.DiscountRate, Money());
    EXPECT_EQ(discountAmountToPercent(Money::fromTaka(10), Money()).kind, DiscountPercent::NoGross);
}

// The receipt is numbered inside the settlement and a settlement that fails
// leaves neither a receipt nor a settled row.
TEST_P(SharedMends, AFailedSettlementLeavesNoReceiptAndNoRow)
{
    bsave(bline("5", "K0001", "1", "500", 0, desk()), desk());
    Settlement s = printed(parseTableRef("5"), "0", desk());
    s.payMode = "Cash";
    beforeSettlementCommitHook() = [] { throw std::runtime_error("the disk is full"); };
    EXPECT_ANY_THROW(bsettle(s, desk()));
    beforeSettlementCommitHook() = nullptr;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(desk().bills.settledTable)), 0);
    EXPECT_EQ(bsettle(s, desk()).kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
}

}  // namespace


// A card rebill's city rows read whole: a routed master card (the rows of its
// routing, the fixed commission, the account's own percent in the text), a
// card with a bank's name on its scheme row typed with trailing blanks and
// no percent, and a card outside the routing (its own row alone). A second
// rebill of the same bill leaves one set of rows.
TEST_F(Bakery, ACardRebillsCityRowsReadWholeForEachKindOfCardAccount)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0133', 'CBL MASTER', 'CARD', 1.5)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0131', 'CBL AMEX', 'CARD', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0901', 'OWN CARD', 'CARD', 2)");
    struct BakeryCardCase {
        const char* chargeTo;
        int amount;
        QStringList rows;  // AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, Card, LedgerType, CR_Type
    };
    const QString t = "Bakery(LUNCH)";
    const BakeryCardCase cases[] = {
        {"CBL MASTER", 1000,
         {"HA0002|MASTER CREDIT CARD|CHARGE|1000|0|" + t + "|CBL MASTER|Credit Card|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|CHARGE|1000|0|" + t + "|CBL MASTER|Credit Card|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|PAYMENT|0|35|" + t + "(Bank Commission 1.50%)_Ombrine|CBL MASTER|Credit Card|ADJUSTMENT",
          "HA0133|CBL MASTER|CHARGE|1000|0|CBL MASTER_Ombrine|CBL MASTER|Credit Card|NULL"}},
        {"CBL AMEX  ", 850,
         {"HA0001|AMEX CREDIT CARD|CHARGE|850|0|CITY BANK LIMITED (CARD)|CBL AMEX  |Credit Card|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|CHARGE|850|0|" + t + "|CBL AMEX|Credit Card|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|PAYMENT|0|29.75|" + t + "(Bank Commission 0.00%)_Ombrine|CBL AMEX|Credit Card|ADJUSTMENT",
          "HA0131|CBL AMEX|CHARGE|850|0|CBL AMEX  _Ombrine|CBL AMEX|Credit Card|NULL"}},
        {"OWN CARD", 850, {"HA0901|OWN CARD|CHARGE|850|0|OWN CARD_Ombrine|OWN CARD|Credit Card|NULL"}},
    };
    for (const BakeryCardCase& c : cases) {
        SCOPED_TRACE(c.chargeTo);
        const qint64 bill = bsave(bline("5", "K0001", "1", "1000")).bill;
        Settlement s = printed(parseTableRef("5"));
        s.payMode = "Cash";
        ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
        Rebill r;
        r.bill = bill;
        r.billDate = QDate(2024, 3, 30);
        r.table = "5";
        r.orderType = t;
        r.waiter = "1";
        r.totalPrice = s.state.BillNet;
        r.amount = Money::fromTaka(c.amount);
        r.payMode = "Credit Card";
        r.chargeTo = c.chargeTo;
        for (int twice = 0; twice < 2; ++twice)
            ASSERT_EQ(rebillBill(database(), bakery(), r, clerk()).kind, RebillResult::Rebilled);
        const QString kotList = variantText(database().scalar("SELECT kotmain FROM billB WHERE kotno = ?", {bill}));
        ASSERT_FALSE(kotList.isEmpty());
        const RecordSet rs = database().query(
            "SELECT * FROM city WHERE BILL_NO = ? ORDER BY CASE WHEN CR_Type = 'ADJUSTMENT' THEN 2 "
            "WHEN AC_NO IN ('HA0001', 'HA0002') THEN 0 WHEN AC_NO = 'HA0138' THEN 1 ELSE 3 END",
            {QString::number(bill)});
        QStringList got;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const RecordRow row = rs.row(i);
            QStringList cells;
            for (const char* col : {"AC_NO", "AC_NAME", "BY"})
                cells << row.text(col);
            for (const char* col : {"DR", "CR"})
                cells << (row.isNull(col) ? QStringLiteral("NULL") : row.money(col).toString());
            for (const char* col : {"PERTICULAR", "Card", "LedgerType", "CR_Type"})
                cells << (row.isNull(col) ? QStringLiteral("NULL") : row.text(col));
            got << cells.join('|');
            EXPECT_EQ(row.text("REF"), kotList);
            EXPECT_EQ(row.text("TYPE"), "FOOD");
            EXPECT_EQ(row.date("DATE"), QDate(2024, 3, 30));
            for (const char* col : {"fldShiftId", "S1Id", "PERSON", "UserId"})
                EXPECT_TRUE(row.isNull(col)) << col;
        }
        EXPECT_EQ(got, c.rows);
    }
}

// The card rows of a settlement read back column by column, for the card
// part of a multi payment and for the "Credit Card" mode: a routed account
// (the scheme's and the bank's debits, the bank's commission credit, then
// the account's own debit, each under the chosen account's ledger type), an
// account with no commission percentage (its commission row still written,
// at 0), a commission of more than two decimals (two kept), a name typed
// with blanks around it (found and named trimmed) and an account the routing
// table does not hold (its own debit alone).
TEST_F(Bakery, EachCardSettlementStoresItsRoutedRowsColumnByColumn)
{
    database().exec("UPDATE tblSetp SET service = 0, tax = 0");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0131', 'CBL AMEX', 'CARD', 3.5)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0133', 'CBL MASTER', 'CARD', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0136', 'CBL VISA', 'VISA', 1.75)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0126', 'EBL VISA', 'CARD', 2.5)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0901', 'OWN CARD', 'CARD', 2)");
    struct BakeryCardRowsCase {
        const char* what;
        bool multi;
        const char* account;
        const char* price;
        QStringList rows;  // AC_NO|AC_NAME|BY|DR|CR|PERTICULAR|LedgerType|CR_Type
    };
    const QString t = QStringLiteral("Bakery(LUNCH)");
    const BakeryCardRowsCase cases[] = {
        {"a routed account", true, "CBL AMEX", "1000",
         {"HA0001|AMEX CREDIT CARD|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|PAYMENT|0|35|" + t + "(Bank Commission 3.50%)_Vantor|CARD|ADJUSTMENT",
          "HA0131|CBL AMEX|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL"}},
        {"no percentage, blanks around the name", true, "  CBL MASTER ", "1000",
         {"HA0002|MASTER CREDIT CARD|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|PAYMENT|0|0|" + t + "(Bank Commission 0.00%)_Vantor|CARD|ADJUSTMENT",
          "HA0133|CBL MASTER|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL"}},
        {"a commission of four decimals", true, "CBL VISA", "1111",
         {"HA0003|VISA CREDIT CARD|CHARGE|1111|0|" + t + "_Vantor|VISA|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|CHARGE|1111|0|" + t + "_Vantor|VISA|NULL",
          "HA0138|CITY BANK LIMITED (CARD)|PAYMENT|0|19.44|" + t + "(Bank Commission 1.75%)_Vantor|VISA|ADJUSTMENT",
          "HA0136|CBL VISA|CHARGE|1111|0|" + t + "_Vantor|VISA|NULL"}},
        {"an account with no routing", true, "OWN CARD", "1000",
         {"HA0901|OWN CARD|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL"}},
        {"the card mode", false, "EBL VISA", "1000",
         {"HA0003|VISA CREDIT CARD|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0025|EASTERN BANK LTD. (CARD)|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL",
          "HA0025|EASTERN BANK LTD. (CARD)|PAYMENT|0|25|" + t + "(Bank Commission 2.50%)_Ombrine|CARD|ADJUSTMENT",
          "HA0126|EBL VISA|CHARGE|1000|0|" + t + "_Vantor|CARD|NULL"}},
    };
    for (const BakeryCardRowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM city");
        // Two orders: the bill's orders list is "12,15".
        const Money first = *Money::parse(c.price) - Money::fromTaka(100);
        const qint64 bill = bsave(bline("6", "K0001", "1", first.toString())).bill;
        OrderLine second = bline("6", "K0003", "1", "100", bill);
        second.kotNo = "15";
        bsave(second);
        Settlement s = printed(parseTableRef("6"));
        ASSERT_EQ(s.amount, *Money::parse(c.price));
        if (c.multi) {
            s.payMode = "Multi Payment";
            s.cardTicked = true;
            s.cardAccount = c.account;
            s.cardPart = s.amount;
        } else {
            s.payMode = "Credit Card";
            s.chargeTo = c.account;
        }
        ASSERT_EQ(bsettle(s).kind, SettlementResult::Settled);
        const RecordSet rs = database().query("SELECT * FROM city ORDER BY ItemId");
        QStringList got;
        for (const RecordRow& row : rs.each()) {
            QStringList cells{row.text("AC_NO"), row.text("AC_NAME"), row.text("BY"), row.money("DR").toString(),
                              row.money("CR").toString(), row.text("PERTICULAR"), row.text("LedgerType"),
                              row.isNull("CR_Type") ? QStringLiteral("NULL") : row.text("CR_Type")};
            got << cells.join('|');
            EXPECT_EQ(row.text("REF"), "12,15");
            EXPECT_EQ(row.text("BILL_NO"), QString::number(bill));
            EXPECT_EQ(row.text("TYPE"), "FOOD");
            EXPECT_EQ(row.date("DATE"), QDate(2024, 3, 30));
        }
        EXPECT_EQ(got, c.rows);
        database().exec("DELETE FROM salesB");
    }
}
// The printable lines a bakery bill is printed from, in their order on the
// bill, worked by hand: the food items, the food section (its discount and
// total after it only where the discount rounds to a whole Taka other than
// nought, half a Taka upwards), the two beverage separators every bill has,
// then the beverage items and section. A cancelled line never reaches them.
TEST_F(Bakery, ThePrintableLinesFollowTheBillsOrderAndRoundTheFoodDiscountToTheTaka)
{
    addItem("K0009", "Bun", 50, "Continental", "FOOD", "Bakery");
    struct Line {
        const char* code;
        const char* price;
        bool cancelled;
    };
    const struct {
        const char* table;
        std::vector<Line> lines;
        const char* food;
        QStringList rows;  // itemcode itemname totalprice, in the order of sin
    } cases[] = {
        {"5", {{"K0001", "500", false}, {"K0002", "734.50", false}, {"K0003", "120", false}}, "10",
         {"K0001 Cake 500", "K0002 Pastry Box 734.5", "FD9999 NULL NULL", "FD9999 Summary of total ... 1234.5",
          "FD9999 Discount Food 10 % -123", "FD9999 Total after discount ... 1111.5", "BG9999 NULL NULL",
          "BG9999 NULL NULL", "K0003 Coffee 120", "BG9999 NULL NULL", "BG9999 Summary of Beverage ... 120"}},
        {"6", {{"K0009", "50", false}}, "1",
         {"K0009 Bun 50", "FD9999 NULL NULL", "FD9999 Summary of total ... 50", "FD9999 Discount Food 1 % -1",
          "FD9999 Total after discount ... 49", "BG9999 NULL NULL", "BG9999 NULL NULL"}},
        {"7", {{"K0009", "40", false}}, "1",
         {"K0009 Bun 40", "FD9999 NULL NULL", "FD9999 Summary of total ... 40", "BG9999 NULL NULL", "BG9999 NULL NULL"}},
        {"8", {{"K0001", "500", true}, {"K0003", "120", false}}, "12.5",
         {"BG9999 NULL NULL", "BG9999 NULL NULL", "K0003 Coffee 120", "BG9999 NULL NULL",
          "BG9999 Summary of Beverage ... 120"}},
        {"9", {{"K0001", "500", false}, {"K0002", "734.50", false}}, "12.5",  // 154.3125
         {"K0001 Cake 500", "K0002 Pastry Box 734.5", "FD9999 NULL NULL", "FD9999 Summary of total ... 1234.5",
          "FD9999 Discount Food 12.5 % -154", "FD9999 Total after discount ... 1080.5", "BG9999 NULL NULL",
          "BG9999 NULL NULL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        qint64 bill = 0;
        for (const Line& l : c.lines)
            bill = bsave(bline(c.table, l.code, "1", l.price, bill)).bill;
        for (const Line& l : c.lines)
            if (l.cancelled)
                seed("UPDATE salesB SET cancel = 'Y' WHERE kotno = ? AND itemcode = ?", {bill, l.code});
        printed(parseTableRef(c.table), c.food);
        // Printed twice: one set of rows.
        printed(parseTableRef(c.table), c.food);
        QStringList got;
        const RecordSet rs = database().query("SELECT itemcode, itemname, totalprice FROM SalesSubB WHERE kotno = ? "
                                              "ORDER BY sin",
                                              {bill});
        for (const RecordRow& r : rs.each())
            got << QStringLiteral("%1 %2 %3")
                       .arg(r.text("itemcode"), r.isNull("itemname") ? QStringLiteral("NULL") : r.text("itemname"),
                            r.isNull("totalprice") ? QStringLiteral("NULL") : r.money("totalprice").toString());
        EXPECT_EQ(got, c.rows);
    }
}
