// The pool bar ("Qird"), a description row of the one outlet implementation:
// its tables, its order type whose meal gives the bill's code, srt2's rates
// to the whole Taka, its kitchen tickets, its bill lines, its card, company
// and room settlements with the ledger word "Qird" and folio lines of
// outlet 5, the main restaurant's table bookings, and its rebill.

#include "orderfixture.h"

#include "outlets/menucatalogue.h"
#include "outlets/poolbar.h"
#include "outlets/rebill.h"
#include "outlets/tablebooking.h"
#include "pos/rebill.h"
#include "support/cityrows.h"
#include "outlets/outletkeys.h"

#include <algorithm>
#include <optional>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::poolBar;

namespace {

class PoolBar : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        Database& db = database();
        addItem("Q0001", "Mojito", 450, "Hard Drink", "BEVERAGE", "Qird", "Bar");
        addItem("Q0002", "Club Sandwich", 617, "Continental", "FOOD", "Qird", "Bar");
        db.exec("UPDATE srt2 SET service = 10, tax = 15");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0126', 'EBL VISA', 'CREDIT CARD', 3.5)");
    }

    OrderLineResult order(const QString& table, const QString& code, const QString& qty, const QString& price,
                          qint64 bill = 0, const QString& type = "BAR(SNACKS)")
    {
        return saveOrderLine(database(), poolBar(), line(table, code, qty, price, bill, type), clerk());
    }

    // The bill of a table loaded (srt2's rates, or the stay's), previewed at
    // the food discount given, as the bill tab holds it for "&Bill Receive".
    Settlement previewed(const QString& table, const char* food = "0")
    {
        const LoadedBill b = loadBill(database(), poolBar(), parseTableRef(table), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.discounts.food = *Money::parse(food);
        rec.percentages = b.state;
        rec.guestName = b.guestName;
        const RecordedBill r = recordBill(database(), poolBar(), rec, clerk());
        m_last = r;
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = r.state.BillGrandTotal;
        s.discountPct = r.state.DiscountRate;
        s.discountAmount = r.discountAmount;
        s.foodPct = rec.discounts.food;
        s.kotList = r.kotList;
        s.state = r.state;
        s.guestName = b.guestName;
        return s;
    }

    SettlementResult settle(const Settlement& s) { return settleBill(database(), poolBar(), s, clerk()); }

    RecordedBill m_last;
};

}  // namespace

TEST_F(PoolBar, ItsOrderTypeAndMealGiveTheBillsServiceCode)
{
    // The main restaurant has no order type "BAR": every pool-bar bill would
    // be filed under its default, breakfast.
    const struct {
        const char* text;
        const char* poolBar;
        const char* restaurant;
    } cases[] = {
        {"BAR(BREAKFAST)", "SBA01", "SBA01"}, {"BAR(LUNCH)", "SLA01", "SBA01"},
        {"BAR(DINNER)", "SDA01", "SBA01"},    {"BAR(SNACKS)", "SSA01", "SBA01"},
        {"BAR", "SBA01", "SBA01"},            {"BAR(TEA)", "SBA01", "SBA01"},
        {"BUFFET MENU", "SBF01", "SBF01"},    {"RESTAURANT(LUNCH)", "SLA01", "SLA01"},
        // Its own code table names "Fribo Bar" and "Bakery", not the
        // restaurant's room service and minibar.
        {"RESTAURANT(SNACKS)", "SSA01", "SSA01"}, {"Fribo Bar(SNACKS)", "SSA02", "SBA01"},
        {"CONFERENCE(DINNER)", "SDA06", "SDA06"}, {"Bakery(LUNCH)", "SLA03", "SBA01"},
        {"ROOM SERVICE(LUNCH)", "SBA01", "SLA02"}, {"restaurant(LUNCH)", "SBA01", "SBA01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settledServiceCode(poolBar(), c.text), c.poolBar);
        EXPECT_EQ(settledServiceCode(restaurant(), c.text), c.restaurant);
    }
    // The meal chooser's table keeps room service at 2 and knows the bakery, not the minibar.
    EXPECT_EQ(serviceCode(poolBar(), "ROOM SERVICE", "LUNCH"), std::optional<QString>("SLA02"));
    EXPECT_EQ(serviceCode(poolBar(), "Bakery", "SNACKS"), std::optional<QString>("SSA03"));
    EXPECT_EQ(serviceCode(poolBar(), "MINIBAR", "LUNCH"), std::nullopt);
    EXPECT_EQ(serviceCode(poolBar(), "Fribo Bar", "LUNCH"), std::nullopt);
    // Its own order type is none of the chooser's six: a meal chosen on it leaves the code as it was.
    for (const QString& meal : mealPeriods())
        EXPECT_EQ(serviceCode(poolBar(), "BAR", meal), std::nullopt) << meal.toStdString();
}

TEST_F(PoolBar, ItsOrdersAreItsOwnLinesAndItsTicketsMarkTheUnsentLinesSent)
{
    const OrderLineResult first = order("P3", "Q0001", "2", "450");
    ASSERT_EQ(first.kind, OrderLineResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE kotno = ? AND time = 'BAR(SNACKS)' AND itemcode = 'Q0001' "
                    "AND quentity = 2",
                    {first.bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    // Its item lists show every item, the main restaurant's leave out none but 'BAR'.
    EXPECT_EQ(menuTexts(database(), poolBar(), QString(), "Moj"), QStringList{"Mojito   _QRD   Q0001"});
    addItem("K0001", "Mocha Martini", 500, "Hard Drink", "BEVERAGE", "BAR", "Bar");
    EXPECT_EQ(menuTexts(database(), poolBar(), QString(), "Mo").size(), 2);
    EXPECT_EQ(menuTexts(database(), restaurant(), QString(), "Mo"), QStringList{"Mojito   _QRD   Q0001"});
    // A typed name finds its items in any letters' case, as the database
    // compares every stored text.
    for (const char* typed : {"moj", "MOJITO", "mOjI"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(menuTexts(database(), poolBar(), QString(), QString::fromLatin1(typed)),
                  QStringList{"Mojito   _QRD   Q0001"});
    }

    const KitchenTickets k = kitchenTickets(database(), poolBar(), first.bill, "1", "P3", clerk());
    ASSERT_EQ(k.tickets.size(), 2);
    EXPECT_EQ(k.tickets[0].templateName, "rptRest_KOT_5.rpt");
    EXPECT_EQ(k.tickets[1].templateName, "rptRest_KOT_55.rpt");
    markSent(database(), poolBar(), first.bill, k.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE Flug = 9"), 1);
    // A sent line never reaches a ticket again.
    order("P3", "Q0002", "1", "617", first.bill);
    const KitchenTickets again = kitchenTickets(database(), poolBar(), first.bill, "1", "P3", clerk());
    EXPECT_EQ(again.lineIds.size(), 1);
    const QString text = report::render(again.tickets[0]).text();
    EXPECT_TRUE(text.contains("Club Sandwich")) << text.toStdString();
    EXPECT_FALSE(text.contains("Mojito"));
    EXPECT_TRUE(text.contains("Qird Bill"));
}

TEST_F(PoolBar, SrtsRatesPriceTheBillToTheWholeTaka)
{
    // net 1234 at 10 % and 15 %: 123.4 -> 123; 15 % of 1357 = 203.55 -> 204.
    const qint64 bill = order("P3", "Q0002", "2", "617").bill;
    const Settlement s = previewed("P3");
    EXPECT_EQ(m_last.state.BillNet, Money::fromTaka(1234));
    EXPECT_EQ(m_last.state.BillServiceAmt, Money::fromTaka(123));
    EXPECT_EQ(m_last.state.BillVatAmt, Money::fromTaka(204));
    EXPECT_EQ(m_last.state.BillGrandTotal, Money::fromTaka(1561));
    EXPECT_EQ(s.amount, Money::fromTaka(1561));
    EXPECT_EQ(m_last.report.templateName, "rptRestsurent_Pesk_S.rpt");
    EXPECT_EQ(m_last.title, "Qird Bill");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountS WHERE kotno = ? AND ttotal = 1561", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount"), 0);

    // net 125 at 10 %: 12.5 -> 13 (a half goes up), and the VAT is 15 % of 138.
    order("P4", "Q0002", "1", "125");
    previewed("P4");
    EXPECT_EQ(m_last.state.BillNet, Money::fromTaka(125));
    EXPECT_EQ(m_last.state.BillServiceAmt, Money::fromTaka(13));
    EXPECT_EQ(m_last.state.BillVatAmt, Money::fromTaka(21));
    EXPECT_EQ(m_last.state.BillGrandTotal, Money::fromTaka(159));
}

TEST_F(PoolBar, ItsBillLinesWriteThePercentageAfterTheWord)
{
    const qint64 bill = order("P3", "Q0002", "1", "617").bill;
    order("P3", "Q0001", "1", "450", bill);
    previewed("P3", "10");
    const RecordSet rs = database().query(
        "SELECT itemname, totalprice FROM salesSubS WHERE kotno = ? AND itemcode IN ('FD9999', 'BG9999') "
        "AND itemname IS NOT NULL ORDER BY sin",
        {bill});
    QStringList got;
    for (int i = 0; i < rs.rowCount(); ++i)
        got << variantText(rs.at(i, 0)) + " " + rs.moneyAt(i, 1).toString();
    EXPECT_EQ(got, (QStringList{"Summary of Food ... 617", "Food Discount % 10 -62", "Total of Food ... 555",
                                "Summary of Beverage ... 450"}))
        << got.join("\n").toStdString();
}

// The printed bill: its first item stands right under the captions and its
// last line right above the totals, whichever blocks the bill has; the blank
// lines that part the food from the beverages still do.
TEST_F(PoolBar, ThePrintedBillHasNoBlankBandUnderItsCaptionsOrAboveItsTotals)
{
    const struct {
        const char* name;
        QStringList items;  // codes, in order
        const char* first;
    } cases[] = {
        {"drinks only", {"Q0001"}, "Mojito"},
        {"food only", {"Q0002"}, "Club Sandwich"},
        {"food and drinks", {"Q0002", "Q0001"}, "Club Sandwich"},
    };
    auto find = [](const report::ReportPage& page, const QString& text) {
        for (const report::ReportItem& it : page.items)
            if (it.kind == report::ReportItem::Text && it.text == text)
                return it.rect;
        ADD_FAILURE() << "no " << text.toStdString() << " on the bill";
        return QRectF();
    };
    std::optional<double> underCaptions, aboveTotals;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QStringLiteral("P%1").arg(++n);
        qint64 bill = 0;
        for (const QString& code : c.items)
            bill = order(table, code, "1", code == "Q0001" ? "450" : "617", bill).bill;
        previewed(table);
        const report::ReportDocument doc = report::render(m_last.report);
        ASSERT_EQ(doc.pages.size(), 1);
        const report::ReportPage& page = doc.pages[0];
        // The body: what stands between the captions and the totals.
        const double captions = find(page, "Item").bottom();
        const double totals = find(page, "Net").top();
        QVector<const report::ReportItem*> body;
        for (const report::ReportItem& it : page.items)
            if (it.kind == report::ReportItem::Text && !it.text.trimmed().isEmpty() && it.rect.top() > captions
                && it.rect.bottom() <= totals)
                body << &it;
        ASSERT_FALSE(body.isEmpty());
        const auto* first = *std::min_element(body.begin(), body.end(), [](auto* a, auto* b) {
            return a->rect.top() < b->rect.top();
        });
        const auto* last = *std::max_element(body.begin(), body.end(), [](auto* a, auto* b) {
            return a->rect.bottom() < b->rect.bottom();
        });
        EXPECT_EQ(first->text, c.first);
        const double top = first->rect.top() - captions;
        const double bottom = totals - last->rect.bottom();
        // Every bill as the first: one rule between, no blank line.
        if (!underCaptions) {
            underCaptions = top;
            aboveTotals = bottom;
        }
        EXPECT_NEAR(top, *underCaptions, 0.3);
        EXPECT_NEAR(bottom, *aboveTotals, 0.3);
        if (c.items.size() == 2) {
            const QRectF drink = find(page, "Mojito");
            double foodEnd = 0;
            for (const auto* it : body)
                if (it->rect.bottom() < drink.top())
                    foodEnd = qMax(foodEnd, it->rect.bottom());
            EXPECT_GT(drink.top() - foodEnd, drink.height()) << "the blank lines between the blocks stay";
        }
    }
}

TEST_F(PoolBar, ACardOnHA0126PostsTheRoutedRowsWithTheQirdWord)
{
    // 1250 at 0 % service and VAT: the card rows of the pool bar's ledger word.
    database().exec("UPDATE srt2 SET service = 0, tax = 0");
    const qint64 bill = order("P3", "Q0001", "2", "625").bill;
    Settlement s = previewed("P3");
    ASSERT_EQ(s.amount, Money::fromTaka(1250));
    s.payMode = "Credit Card";
    s.chargeTo = "EBL VISA";
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_TRUE(r.receiptNo.startsWith("R"));
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{
                  test::cityRow("HA0003", "VISA CREDIT CARD", "BAR(SNACKS)_Qird", "1250.00", "0.00", "CREDIT CARD"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)_Qird", "1250.00", "0.00", "CREDIT CARD"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)(Bank Commission 3.50%)_Qird", "0.00",
                                "43.75", "CREDIT CARD"),
                  test::cityRow("HA0126", "EBL VISA", "BAR(SNACKS)_Qird", "1250.00", "0.00", "CREDIT CARD")}));
    // Nothing else is written, and every row is the pool bar's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO <> ? OR COALESCE(Outlet, '') <> 'QIRD'", {QString::number(bill)}),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE kotno = ? AND scode = 'SSA01' AND fldCard = 1250", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    // The debit rows leave Card unwritten; the commission row names the
    // card, which the card-commission report counts it by.
    const RecordSet cards = database().query("SELECT Card FROM city WHERE BILL_NO = ? ORDER BY ItemId", {QString::number(bill)});
    QStringList named;
    for (int i = 0; i < cards.rowCount(); ++i)
        named << (cards.at(i, "Card").isNull() ? QStringLiteral("NULL") : variantText(cards.at(i, "Card")));
    EXPECT_EQ(named, (QStringList{"NULL", "NULL", "EBL VISA", "NULL"}));
}

TEST_F(PoolBar, TheOtherLedgerModesChargeTheirAccountWithoutParticulars)
{
    // Only the card rows and the tips rows carry a text; the company, the
    // other modes and the modes that bring no money write their charge row
    // with empty particulars, under their own ledger type.
    const struct {
        const char* mode;
        const char* chargeTo;
        const char* account;
        const char* ledgerType;
    } cases[] = {
        {"Credit", "ACME LTD", "HA0200", "Company"},
        {"M-Banking", "BKASH", "HA0116", "Others"},
        {"Staff Sales", "ACME LTD", "HA0200", "Staff Sales"},
        {"Complimentary", "ACME LTD", "HA0200", "Complimentary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM city");
        const qint64 bill = order("P3", "Q0002", "1", "617").bill;
        Settlement s = previewed("P3");
        s.payMode = c.mode;
        s.chargeTo = c.chargeTo;
        s.remark = "owner's guest";
        ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
        EXPECT_EQ(test::cityRowsOf(database(), bill),
                  QStringList{test::cityRow(c.account, c.chargeTo, "", FormatMoney(s.amount), "0.00", c.ledgerType)});
        // The particulars are the empty text, not a value never given.
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND PERTICULAR = ''", {QString::number(bill)}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO <> ? OR COALESCE(Outlet, '') <> 'QIRD'",
                        {QString::number(bill)}),
                  0);
    }
    // A card name without an account is refused and writes nothing.
    const qint64 bill = order("P3", "Q0002", "1", "617").bill;
    Settlement s = previewed("P3");
    s.payMode = "Credit Card";
    s.chargeTo = "NO SUCH CARD";
    EXPECT_EQ(settle(s).kind, SettlementResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE kotno = ?", {bill}), 0);
}

TEST_F(PoolBar, ARoomBillGoesToTheFolioAsOutletFiveUnderItsOwnCodeOnce)
{
    inHouse(204);
    const qint64 bill = order("R204", "Q0002", "1", "617").bill;
    Settlement s = previewed("R204");
    s.payMode = "Room Transfer";
    s.chargeTo = "204";
    s.tips = Money::fromTaka(50);
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    const RecordSet l = database().query(
        "SELECT Sname, ammount, scode, paid_out, itemid FROM s1 WHERE roomno = 204 AND trbillno = ? ORDER BY itemid",
        {QString::number(bill)});
    ASSERT_EQ(l.rowCount(), 2);
    EXPECT_EQ(variantText(l.at(0, 0)), "Qird Bill");
    EXPECT_EQ(l.moneyAt(0, 1), Money::fromTaka(617));
    EXPECT_EQ(variantText(l.at(0, 2)), "SSA01");
    EXPECT_EQ(variantNumber(l.at(0, 3)), 5);
    EXPECT_EQ(variantText(l.at(1, 0)), "TIPS");
    EXPECT_NE(variantNumber(l.at(0, 4)), variantNumber(l.at(1, 4)));
    // A settled bill is not posted a second time.
    EXPECT_EQ(settle(s).kind, SettlementResult::AlreadySettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE kotno = ?", {bill}), 1);
}

TEST_F(PoolBar, ABookedAdvanceInTheRestaurantsBookIsTakenOntoAPoolBarBillOnce)
{
    Booking b;
    b.bookingDate = QDate(2024, 3, 30);
    b.today = QDate(2024, 3, 30);
    b.table = "P3";
    b.guestName = "Mr. Karim";
    b.advanceText = "500";
    b.status = "Confirm";
    b.payMode = "Cash";
    const BookingResult saved = saveBooking(database(), poolBar(), b, clerk());
    ASSERT_EQ(saved.kind, BookingResult::Saved);
    // One book: the main restaurant's list shows it too.
    EXPECT_EQ(openAdvanceLines(database(), restaurant(), QDate(2024, 3, 30)),
              openAdvanceLines(database(), poolBar(), QDate(2024, 3, 30)));
    const std::optional<PickedAdvance> picked =
        pickAdvance(database(), poolBar(), openAdvanceLines(database(), poolBar(), QDate(2024, 3, 30)).value(0));
    ASSERT_TRUE(picked);

    const qint64 bill = order("P3", "Q0002", "1", "617").bill;
    Settlement s = previewed("P3");
    s.payMode = "Cash";
    s.hasAdvance = true;
    s.advanceId = picked->id;
    s.advance = picked->amount;
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = ? AND fldClose = 'Y'", {picked->id}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountS WHERE kotno = ? AND fldAdvanceId = ?", {bill, picked->id}), 1);
    // The collection view lists the advance once, whichever outlet took it,
    // and the pool bar's advance report is the restaurant's book.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantCollection WHERE AdvanceId = ?", {picked->id}), 1);
    const QDate day(2024, 3, 30);
    const std::optional<report::ReportRequest> book = advanceReport(poolBar(), AdvanceReportKind::All, day, day);
    const std::optional<report::ReportRequest> main = advanceReport(restaurant(), AdvanceReportKind::All, day, day);
    ASSERT_TRUE(book && main);
    EXPECT_EQ(book->templateName, main->templateName);
    EXPECT_EQ(book->selection, main->selection);
}

TEST_F(PoolBar, ItsRebillTakesTheFixedRateOfItsCallerAndTheCrumbelWordAndRemovesItsOwnFolioLine)
{
    inHouse(204);
    database().exec("UPDATE ca_list SET CA_ADJUST = 1.5 WHERE CA_NO = 'HA0126'");
    const qint64 bill = order("R204", "Q0002", "2", "617").bill;
    Settlement s = previewed("R204");
    s.payMode = "Room Transfer";
    s.chargeTo = "204";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    ASSERT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204 AND paid_out = 5"), 1);

    Rebill r;
    r.bill = bill;
    r.billDate = QDate(2024, 3, 30);
    r.table = "0";
    r.room = 204;
    r.orderType = "BAR(SNACKS)";
    r.waiter = "1";
    r.totalPrice = Money::fromTaka(1234);
    r.amount = Money::fromTaka(1000);
    r.payMode = "Credit Card";
    r.chargeTo = "EBL VISA";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    // The room posting the settlement wrote under the bill's own code is gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204 AND paid_out = 5"), 0);
    // A visa card: the scheme's and the bank's debits carry the order type,
    // the commission 3.5 % of 1000, not the account's 1.5 %, under a text
    // naming the account's own rate and ending "_X"; the card account's own
    // row the name as chosen with "_Crumbel". Every row names the card.
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{test::cityRow("HA0003", "VISA CREDIT CARD", "BAR(SNACKS)", "1000.00", "0.00", "Credit Card"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)", "1000.00", "0.00", "Credit Card"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)(Bank Commission 1.50%)_X", "0.00",
                                         "35.00", "Credit Card"),
                           test::cityRow("HA0126", "EBL VISA", "EBL VISA_Crumbel", "1000.00", "0.00", "Credit Card")}));
    RecordSet cards = database().query("SELECT Card FROM city WHERE BILL_NO = ? ORDER BY ItemId", {QString::number(bill)});
    QStringList named;
    for (; !cards.eof(); cards.moveNext())
        named << cards.text("Card");
    EXPECT_EQ(named, QStringList(4, QStringLiteral("EBL VISA")));

    r.payMode = "Credit";
    r.chargeTo = "ACME LTD";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              QStringList{test::cityRow("HA0200", "ACME LTD", "Rebill Posting_Crumbel", "1000.00", "0.00", "Company Credit")});
    // An unknown card changes nothing.
    r.payMode = "Credit Card";
    r.chargeTo = "NO SUCH CARD";
    EXPECT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE kotno = ? AND paymode = 'Credit'", {bill}), 1);

    // Back to the room: its folio line reads the pool bar's own name.
    r.payMode = "Room Transfer";
    r.chargeTo = "204";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204 AND paid_out = 5 AND sel = ? AND Sname = 'Qird'",
                    {bill}),
              1);
}

TEST_F(PoolBar, ItsReportsReadItsOwnViewsAndItsInventorySelectsItsOwnItems)
{
    const qint64 bill = order("P3", "Q0002", "1", "617").bill;
    Settlement s = previewed("P3");
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    // A main-restaurant line beside it.
    save(line("5", "F0001", "1", "600"));

    const auto option = [](const char* control) {
        for (const ReportOption& r : poolBar().reports->options)
            if (r.control == QLatin1String(control))
                return r;
        ADD_FAILURE() << control;
        return ReportOption{};
    };
    EXPECT_EQ(option("Option3").view, "vwRestaurantSales_S");
    EXPECT_EQ(option("Option3").templ, "rptDtoDRestSalesCharge_S.rpt");
    EXPECT_EQ(option("Option16").view, "vwAllSalesTips_S");
    EXPECT_FALSE(option("Option15").shown);
    EXPECT_EQ(option("Option15").view, "vwRestaurantCollection");
    const ReportOption inventory = option("OptItemWiseInventory");
    ASSERT_EQ(inventory.filters.size(), 2);
    EXPECT_EQ(inventory.filters[0].values, QStringList{"Qird"});

    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantSales_S WHERE Kotno = ? AND paymode = 'Cash'", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwAllSalesTips_S WHERE itemid = ? AND scode = 'SSA01'", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwAllSalesTips WHERE itemid = ?", {bill}), 0);
    // The one order-line view holds both outlets' lines; 'Qird' selects the pool bar's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwSales WHERE outlet = 'Qird'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwSales WHERE outlet = 'Restaurant'"), 1);
}

// A printed bill's line is lowered as the pool bar's form takes it, but
// never to 0 or less.
TEST_F(PoolBar, APrintedLineIsLoweredButNoLineHoldsZeroOrLess)
{
    const qint64 bill = order("P3", "Q0001", "2", "450").bill;
    order("P3", "Q0002", "1", "617", bill);
    for (const char* qty : {"0", "-1"}) {
        SCOPED_TRACE(qty);
        EXPECT_EQ(order("P3", "Q0002", qty, "617", bill).kind, OrderLineResult::BadQuantity);
    }
    database().exec("UPDATE salesS SET billprint = 'Y'");
    const qint64 id = variantNumber(database().scalar("SELECT LineId FROM salesS WHERE itemcode = 'Q0001'"));
    LineChange c{id, bill, "P3", "Q0001", "Mojito", "1", "450", "450", "12", "", ""};
    EXPECT_EQ(editLine(database(), poolBar(), c, clerk()).kind, LineChangeResult::Changed);
    c.quantity = "-2";
    c.total = "-900";
    EXPECT_NE(editLine(database(), poolBar(), c, clerk()).kind, LineChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE itemcode = 'Q0001' AND quentity = 1"), 1);
}

TEST_F(PoolBar, ItsWaiterIsANumberOfTheWaiterMaster)
{
    EXPECT_TRUE(waiterExists(database(), poolBar(), "1"));
    EXPECT_FALSE(waiterExists(database(), poolBar(), "RAHIM"));
    EXPECT_TRUE(waiterExists(database(), restaurant(), "RAHIM"));
}

// The mends of the shared code, for every outlet the same: the main
// restaurant and the pool bar as the column.
TEST_F(PoolBar, TheSharedRulesHoldForTheMainRestaurantAndThePoolBarAlike)
{
    inHouse(205);
    const struct {
        const Outlet* outlet;
        const char* orderType;
    } outlets[] = {{&restaurant(), "RESTAURANT(LUNCH)"}, {&poolBar(), "BAR(LUNCH)"}};
    for (const auto& c : outlets) {
        const Outlet& o = *c.outlet;
        SCOPED_TRACE(qPrintable(o.id.key));
        const QString lines = o.orders.linesTable;
        auto put = [&](const QString& table, const QString& code, qint64 bill = 0) {
            return saveOrderLine(database(), o, line(table, code, "1", "600", bill, c.orderType), clerk());
        };
        const qint64 bill = put("5", "F0001").bill;
        put("5", "F0002", bill);
        put("7", "F0001");
        const int logs = count("SELECT COUNT(*) FROM tblUserReport");
        const int audits = count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE '%Cancel Code: F0002%'");

        // A table with an open bill, or a room without a stay, takes no other bill.
        TableChange move{bill, "5", "7", "2", "4", {}};
        EXPECT_EQ(changeTable(database(), o, move, clerk()).kind, TableChangeResult::Occupied);
        move.newTable = "R206";
        EXPECT_EQ(changeTable(database(), o, move, clerk()).kind, TableChangeResult::RoomNotInHouse);
        move.newTable = "R205";
        ASSERT_EQ(changeTable(database(), o, move, clerk()).kind, TableChangeResult::Changed);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '0' AND roomno = 205").arg(lines),
                        {bill}),
                  2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), logs + 1);

        // The cancel writes an audit row naming its action.
        const qint64 id = variantNumber(
            database().scalar(QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? AND itemcode = 'F0002'").arg(lines), {bill}));
        LineChange cancel{id, bill, "R205", "F0002", "Fried Rice", "1", "600", "600", "12", "", ""};
        ASSERT_EQ(cancelLine(database(), o, cancel, clerk()).kind, LineChangeResult::Changed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = ? AND fldAction LIKE '%Cancel Code: F0002%'",
                        {o.orders.auditItemCancel}),
                  audits + 1);

        // Settled once: a second receive of the same bill posts nothing more.
        const LoadedBill b = loadBill(database(), o, parseTableRef("R205"), clerk());
        ASSERT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        const RecordedBill r = recordBill(database(), o, rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.orderType = b.head.orderType;
        s.kotNo = b.head.kotNo;
        s.amount = r.state.BillGrandTotal;
        s.kotList = r.kotList;
        s.state = r.state;
        s.payMode = "Room Transfer";
        s.chargeTo = "205";
        ASSERT_EQ(settleBill(database(), o, s, clerk()).kind, SettlementResult::Settled);
        EXPECT_EQ(settleBill(database(), o, s, clerk()).kind, SettlementResult::AlreadySettled);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND paid_out = ? AND trbillno = ?",
                        {o.postings.paidOut, QString::number(bill)}),
                  1);
        // The folio line's code: the main restaurant's fixed one, the pool bar's the bill's own (lunch).
        EXPECT_EQ(variantText(database().scalar("SELECT scode FROM s1 WHERE paid_out = ? AND trbillno = ?",
                                                {o.postings.paidOut, QString::number(bill)})),
                  o.postings.folioCodeFromBill ? "SLA01" : "SBA01");
    }
}

TEST_F(PoolBar, ItsMenuMasterSavesUnderQirdWithTheBarsDefaults)
{
    const pos::Catalogue& c = *poolBar().catalogue;
    EXPECT_EQ(c.outletChoices.value(0), "Qird");
    MenuItem item{"Qird", "BEVERAGE", "Pina Colada", "480", "", "", "Q0009"};
    const MenuResult saved = saveMenuItem(database(), poolBar(), item);
    ASSERT_EQ(saved.kind, MenuResult::Done);
    // An empty item type takes "Bangladeshi" and the service type stays as typed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'Q0009' AND outlet = 'Qird' AND kitchen = 'Bangladeshi' "
                    "AND serType = ''"),
              1);
    item.id = "Q0010";
    item.kitchen = "Hard Drink";
    ASSERT_EQ(saveMenuItem(database(), restaurant(), item).kind, MenuResult::Done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'Q0010' AND serType = 'Restaurant'"), 1);
    // The pool bar's own Save takes the first of its service types, "Bar".
    item.id = "Q0011";
    ASSERT_EQ(saveMenuItem(database(), poolBar(), item).kind, MenuResult::Done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'Q0011' AND outlet = 'Qird' AND kitchen = 'Hard Drink' "
                    "AND serType = 'Bar'"),
              1);
}

// The bill print's charges with their poisa (the VAT grouped), the preview's
// as priced; a house-use or complimentary print without either; the copy of
// the bill settled after that print the stored zeros whole, a room 0 as "0".
// The audit row of each names the food total as the tab shows it, "1234".
TEST_F(PoolBar, ThePrintShowsItsChargesWithTheirPoisaAndTheSettledCopyItsStoredFigures)
{
    // Net 1234 at 10 % and 15 %: 123 and 204.
    order("P3", "Q0002", "2", "617");
    const LoadedBill b = loadBill(database(), poolBar(), parseTableRef("P3"), clerk());
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.percentages = b.state;
    const struct {
        bool print;
        const char* mode;
        const char* service;
        const char* vat;
    } cases[] = {
        {false, "", "123", "204"},
        {true, "", "123.00", "204.00"},
        {true, "House Use", "0.00", "0.00"},
        {true, "Complimentary", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.print ? "print " : "preview ") + c.mode);
        rec.print = c.print;
        rec.specialMode = c.mode;
        const RecordedBill r = recordBill(database(), poolBar(), rec, clerk());
        EXPECT_EQ(report::formulaValue(r.report.formulas, "forTotalServiceCharge"), c.service);
        EXPECT_EQ(report::formulaValue(r.report.formulas, "forGovtTax"), c.vat);
    }
    // Each audit row quotes the food total as the bill tab shows it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE ?", {"%Net Amount: 1234 Tk."}),
              int(std::size(cases)));
    Settlement s = previewed("P3");
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const report::ReportRequest copy = settledBillReport(database(), poolBar(), s.bill);
    for (const char* f : {"forServiceCharge", "forTotalServiceCharge", "forGovtTax"})
        EXPECT_EQ(report::formulaValue(copy.formulas, f), "0") << f;
    EXPECT_EQ(report::formulaValue(copy.formulas, "forRoomNo"), "0");
    EXPECT_EQ(report::formulaValue(copy.formulas, "forDuplicate"), "Auto Print");
}

// Two open lines of one item (a table merged onto the bill): the print gives
// each the discount of its own total, not both the last one's.
TEST_F(PoolBar, EachLineOfAnItemTakesTheDiscountOfItsOwnTotal)
{
    const qint64 bill = order("P3", "Q0002", "1", "100").bill;
    database().exec("INSERT INTO salesS(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                    "roomno, waiterno, time, closer, paid, cancel, foodtype, kitchen, outlet, KotMain, person, LineId) "
                    "SELECT itemcode, kotno, itemname, 1, 300, 300, date, tableno, roomno, waiterno, time, closer, paid, "
                    "cancel, foodtype, kitchen, outlet, KotMain, person, LineId + 1000 FROM salesS WHERE kotno = ?",
                    {bill});
    const LoadedBill b = loadBill(database(), poolBar(), parseTableRef("P3"), clerk());
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.discounts.food = Money::fromTaka(10);
    rec.percentages = b.state;
    rec.print = true;
    ASSERT_EQ(recordBill(database(), poolBar(), rec, clerk()).kind, RecordedBill::Done);
    const RecordSet rs = database().query("SELECT totalprice, disAmt FROM salesS WHERE kotno = ? ORDER BY totalprice",
                                          {bill});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.moneyAt(0, 1), Money::fromTaka(10));
    EXPECT_EQ(rs.moneyAt(1, 1), Money::fromTaka(30));
}

// The pool bar's rebill, each row it writes read back whole: "Credit Card"
// with a room number is a room transfer (the bill row on the room, its folio
// line of outlet 5 at the header's figures under the bill's own code, named
// "Qird"; a buffet's "BUFFET" under its code SBF01); a card of its own scheme (JCB)
// names the bank on the scheme's row and the card as chosen; each debit the
// amount, the commission 3.5 % of it.
TEST_F(PoolBar, ItsRebillWritesEachRowWhole)
{
    const QString rcard = [&] {
        test::addRoom(database(), {.no = 204});
        test::StaySpec st;
        st.room = 204;
        return test::addStay(database(), st);
    }();
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0019', 'JCB PRIME', 'CREDIT CARD', 2)");
    const qint64 bill = order("P3", "Q0002", "2", "617").bill;
    Settlement s = previewed("P3");
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const RecordSet old = database().query("SELECT scode, kotmain FROM billS WHERE kotno = ?", {bill});
    const QString scode = old.text("scode"), kotmain = old.text("kotmain");
    ASSERT_FALSE(scode.isEmpty());
    const RecordSet head = database().query("SELECT totalcost, service, tax, damount FROM tbldiscountS WHERE kotno = ?",
                                            {bill});

    Rebill r;
    r.bill = bill;
    r.billDate = QDate(2024, 3, 30);
    r.table = "P3";
    r.room = 0;
    r.orderType = "BAR(SNACKS)";
    r.waiter = "1";
    r.totalPrice = Money::fromTaka(1234);
    r.amount = Money::fromTaka(1000);
    r.discountPct = Money();
    r.discountAmount = Money();
    r.payMode = "Credit Card";
    r.chargeTo = "204";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);

    const RecordSet b = database().query("SELECT * FROM billS WHERE kotno = ?", {bill});
    ASSERT_EQ(b.rowCount(), 1);
    for (const auto& [column, value] : std::vector<std::pair<const char*, QString>>{
             {"tableno", "0"}, {"Roomno", "204"}, {"chargeto", "204"}, {"waiterno", "1"}, {"paymode", "Credit Card"},
             {"paid", "1"}, {"time", "BAR(SNACKS)"}, {"scode", scode}, {"userid", "CASHIER"}, {"kotmain", kotmain},
             {"CancelReason", "Charge to Room: 204"}, {"fldString", "Charge to Room: 204"}})
        EXPECT_EQ(b.text(column), value) << column;
    EXPECT_EQ(variantDate(b.value("date")), QDate(2024, 3, 30));
    EXPECT_EQ(b.money("totalprice"), Money::fromTaka(1234));
    EXPECT_EQ(b.money("amount"), Money::fromTaka(1000));
    EXPECT_EQ(b.money("fldCash"), Money::fromTaka(1000));
    for (const char* c : {"fldCredit", "fldCard", "fldVoid", "fldComp"})
        EXPECT_EQ(b.money(c), Money()) << c;
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ?", {QString::number(bill)}), 0);

    const auto folioLine = [&] {
        return database().query("SELECT * FROM s1 WHERE sel = ? AND paid_out = 5", {bill});
    };
    RecordSet f = folioLine();
    ASSERT_EQ(f.rowCount(), 1);
    for (const auto& [column, value] : std::vector<std::pair<const char*, QString>>{
             {"billno", rcard}, {"name", "JOHN SMITH"}, {"Sname", "Qird"}, {"scode", scode},
             {"trbillno", QString::number(bill)}, {"gtype", "WALK-IN"}, {"userid", "CASHIER"},
             {"MgRemarks", "N/A"}, {"GstRemarks", "N/A"}, {"Bfast", "N"}})
        EXPECT_EQ(f.text(column), value) << column;
    EXPECT_EQ(variantNumber(f.value("roomno")), 204);
    EXPECT_EQ(variantDate(f.value("date")), QDate(2024, 3, 30));
    EXPECT_EQ(f.money("ammount"), head.money("totalcost"));
    EXPECT_EQ(f.money("service"), head.money("service"));
    EXPECT_EQ(f.money("tax"), head.money("tax"));
    EXPECT_EQ(f.money("st"), head.money("damount"));
    EXPECT_EQ(f.money("credit"), Money());
    EXPECT_EQ(variantNumber(f.value("close")), 0);

    // Cash removes the room's line; then a buffet bill as its settlement
    // stores it, its order type and its code SBF01, back to the room.
    r.payMode = "Cash";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(folioLine().rowCount(), 0);
    r.payMode = "Room Transfer";
    database().exec("UPDATE billS SET time = 'BUFFET MENU(LUNCH)', scode = 'SBF01' WHERE kotno = ?", {bill});
    r.orderType = "BUFFET MENU(LUNCH)";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    f = folioLine();
    ASSERT_EQ(f.rowCount(), 1);
    EXPECT_EQ(f.text("Sname"), "BUFFET");
    EXPECT_EQ(f.text("scode"), "SBF01");

    r.orderType = "BAR(SNACKS)";
    r.payMode = "Credit Card";
    r.chargeTo = "JCB PRIME ";
    ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(folioLine().rowCount(), 0);
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{test::cityRow("HA0006", "JCB CREDIT CARD", "PRIME BANK LTD. (CARD)", "1000.00", "0.00", "Credit Card"),
                           test::cityRow("HA0023", "PRIME BANK LTD. (CARD)", "BAR(SNACKS)", "1000.00", "0.00", "Credit Card"),
                           test::cityRow("HA0023", "PRIME BANK LTD. (CARD)", "BAR(SNACKS)(Bank Commission 2.00%)_X", "0.00",
                                         "35.00", "Credit Card"),
                           test::cityRow("HA0019", "JCB PRIME", "JCB PRIME _Crumbel", "1000.00", "0.00", "Credit Card")}));
    RecordSet cards = database().query("SELECT Card, REF FROM city WHERE BILL_NO = ? ORDER BY ItemId", {QString::number(bill)});
    QStringList named;
    for (; !cards.eof(); cards.moveNext()) {
        named << cards.text("Card");
        EXPECT_EQ(cards.text("REF"), kotmain);
    }
    EXPECT_EQ(named, (QStringList{"JCB PRIME ", "JCB PRIME", "JCB PRIME", "JCB PRIME"}));
    const RecordSet card = database().query("SELECT CancelReason, fldCard, chargeto, tableno, Roomno FROM billS WHERE kotno = ?", {bill});
    EXPECT_EQ(card.text("CancelReason"), "Charge to: JCB PRIME ");
    EXPECT_EQ(card.money("fldCard"), Money::fromTaka(1000));
    // The table the settled row holds (the room rebill's "0"), as the grid shows it.
    EXPECT_EQ(card.text("tableno"), "0");
}

namespace {

// A pool-bar bill's printable lines as "sin code name total", in print order.
QStringList poolBarPrintedLines(Database& db, qint64 bill)
{
    const RecordSet rs =
        db.query("SELECT sin, itemcode, itemname, quentity, unitprice, totalprice FROM salesSubS WHERE kotno = ? ORDER BY sin",
                 {bill});
    QStringList out;
    for (const RecordRow& r : rs.each()) {
        const QVariant total = r.value("totalprice");
        QStringList cells = {r.text("sin"), r.text("itemcode")};
        if (!r.text("itemname").isEmpty())
            cells << r.text("itemname");
        if (!r.value("quentity").isNull() || !r.value("unitprice").isNull())
            cells << QStringLiteral("q");
        cells << (total.isNull() ? QStringLiteral("-") : r.money("totalprice").toString());
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

}  // namespace

// The printable lines of each shape of pool-bar bill, worked by hand: the
// counter that skips a number after a food block with no discount, the two
// beverage spacers on every bill, the buffet's food items without figures,
// a discount that rounds to nothing, and the lines neither printed nor
// counted (cancelled, neither food nor beverage). Run twice: one set.
TEST_F(PoolBar, EachShapeOfBillPrintsItsLinesInTheirWorkedOrder)
{
    addItem("Q0003", "Towel Hire", 100, "Misc", "OTHER", "Qird", "Bar");
    addItem("Q0004", "French Fries", 50, "Continental", "FOOD", "Qird", "Bar");
    struct Case {
        const char* name;
        QList<std::pair<const char*, const char*>> lines;  // item, price
        const char* type;
        const char* food;
        const char* beverage;
        QStringList printed;
        int net;
    };
    const Case cases[] = {
        {"food discount",
         {{"Q0002", "200"}, {"Q0004", "50"}, {"Q0001", "450"}},
         "BAR(SNACKS)", "10", "0",
         {"1 Q0002 Club Sandwich q 200", "2 Q0004 French Fries q 50", "3 FD9999 -", "4 FD9999 Summary of Food ... 250",
          "5 FD9999 Food Discount % 10 -25", "6 FD9999 Total of Food ... 225", "7 BG9999 -", "8 BG9999 -",
          "9 Q0001 Mojito q 450", "10 BG9999 -", "11 BG9999 Summary of Beverage ... 450"},
         675},
        {"no discount",
         {{"Q0002", "200"}, {"Q0004", "50"}, {"Q0001", "450"}},
         "BAR(SNACKS)", "0", "0",
         {"1 Q0002 Club Sandwich q 200", "2 Q0004 French Fries q 50", "3 FD9999 -", "4 FD9999 Summary of Food ... 250",
          "6 BG9999 -", "7 BG9999 -", "8 Q0001 Mojito q 450", "9 BG9999 -", "10 BG9999 Summary of Beverage ... 450"},
         700},
        {"beverage only",
         {{"Q0001", "450"}},
         "BAR(SNACKS)", "10", "10",
         {"2 BG9999 -", "3 BG9999 -", "4 Q0001 Mojito q 450", "5 BG9999 -", "6 BG9999 Summary of Beverage ... 450",
          "7 BG9999 Beverage Discount % 10 -45", "8 BG9999 Total of Beverage ... 405"},
         405},
        {"discount rounds to nothing",
         {{"Q0002", "20"}},
         "BAR(SNACKS)", "1", "0",
         {"1 Q0002 Club Sandwich q 20", "2 FD9999 -", "3 FD9999 Summary of Food ... 20", "5 BG9999 -", "6 BG9999 -"},
         20},
        {"buffet",
         {{"Q0002", "300"}, {"Q0001", "450"}},
         "BUFFET MENU(LUNCH)", "0", "0",
         {"1 Q0002 Club Sandwich -", "2 FD9999 -", "3 FD9999 Summary of Food ... 300", "5 BG9999 -", "6 BG9999 -",
          "7 Q0001 Mojito q 450", "8 BG9999 -", "9 BG9999 Summary of Beverage ... 450"},
         750},
        {"nothing open",
         {{"Q0002", "300"}, {"Q0003", "100"}},
         "BAR(SNACKS)", "0", "0",
         {"2 BG9999 -", "3 BG9999 -"},
         0},
    };
    int table = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString t = QStringLiteral("P%1").arg(++table);
        qint64 bill = 0;
        for (const auto& [item, price] : c.lines)
            bill = order(t, item, "1", price, bill).bill;
        database().exec("UPDATE salesS SET \"time\" = ? WHERE kotno = ?", {QString(c.type), bill});
        if (QString(c.name) == "nothing open")
            database().exec("UPDATE salesS SET cancel = 'Y' WHERE kotno = ? AND itemcode = 'Q0002'", {bill});
        BillHead h;
        h.bill = bill;
        h.date = QDate(2024, 3, 30);
        h.table = t;
        h.orderType = c.type;
        const BillDiscounts d{*Money::parse(c.food), *Money::parse(c.beverage), Money()};
        for (int run = 0; run < 2; ++run) {
            const ProcessResult r = processBill(database(), poolBar(), h, d, {}, clerk());
            ASSERT_EQ(r.kind, ProcessResult::Done);
            EXPECT_EQ(r.state.BillNet, Money::fromTaka(c.net));
        }
        EXPECT_EQ(poolBarPrintedLines(database(), bill), c.printed);
    }
}

// The company branch takes every pay mode that is not cash, a give-away, a
// card or a room: the one city row read whole, the settled row's credit, the
// order lines' pay mode. A card outside the routing gets its own row alone.
TEST_F(PoolBar, ItsRebillToACompanyOrAnUnroutedCardWritesOneCityRowWhole)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0901', 'OWN CARD', 'CARD', 2)");
    const qint64 bill = order("P3", "Q0002", "2", "617").bill;
    Settlement s = previewed("P3");
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const QString kotmain = variantText(database().scalar("SELECT kotmain FROM billS WHERE kotno = ?", {bill}));
    struct PoolBarCompanyCase {
        const char *payMode, *chargeTo, *reason, *column, *row;
    };
    const PoolBarCompanyCase cases[] = {
        {"Credit", "ACME LTD", "Credit to: ACME LTD", "fldCredit",
         "HA0200|ACME LTD|CHARGE|700|0|Rebill Posting_Crumbel|NULL|Company Credit|NULL"},
        {"Bank Cheque", "ACME LTD", "Credit to: ACME LTD", "fldCredit",
         "HA0200|ACME LTD|CHARGE|700|0|Rebill Posting_Crumbel|NULL|Company Credit|NULL"},
        {"Room Transfer", "ACME LTD", "Credit to: ACME LTD", "fldCredit",
         "HA0200|ACME LTD|CHARGE|700|0|Rebill Posting_Crumbel|NULL|Company Credit|NULL"},
        {"Credit Card", "OWN CARD", "Charge to: OWN CARD", "fldCard",
         "HA0901|OWN CARD|CHARGE|700|0|OWN CARD_Crumbel|OWN CARD|Credit Card|NULL"},
    };
    for (const PoolBarCompanyCase& c : cases) {
        SCOPED_TRACE(c.payMode);
        Rebill r;
        r.bill = bill;
        r.billDate = QDate(2024, 3, 30);
        r.table = "P3";
        r.orderType = "BAR(SNACKS)";
        r.waiter = "1";
        r.totalPrice = Money::fromTaka(1234);
        r.amount = Money::fromTaka(700);
        r.payMode = c.payMode;
        r.chargeTo = c.chargeTo;
        ASSERT_EQ(rebillBill(database(), poolBar(), r, clerk()).kind, RebillResult::Rebilled);
        const RecordSet b = database().query("SELECT * FROM billS WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        EXPECT_EQ(b.text("CancelReason"), c.reason);
        EXPECT_EQ(b.text("fldString"), c.reason);
        EXPECT_EQ(b.text("chargeto"), c.chargeTo);
        EXPECT_EQ(b.text("paymode"), c.payMode);
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            EXPECT_EQ(b.money(col), qstrcmp(col, c.column) == 0 ? Money::fromTaka(700) : Money()) << col;
        const RecordSet rs = database().query("SELECT * FROM city WHERE BILL_NO = ?", {QString::number(bill)});
        ASSERT_EQ(rs.rowCount(), 1);
        const RecordRow row = rs.row(0);
        QStringList cells;
        for (const char* col : {"AC_NO", "AC_NAME", "BY"})
            cells << row.text(col);
        for (const char* col : {"DR", "CR"})
            cells << row.money(col).toString();
        for (const char* col : {"PERTICULAR", "Card", "LedgerType", "CR_Type"})
            cells << (row.isNull(col) ? QStringLiteral("NULL") : row.text(col));
        EXPECT_EQ(cells.join('|'), c.row);
        EXPECT_EQ(row.text("REF"), kotmain);
        EXPECT_EQ(row.text("TYPE"), "FOOD");
        EXPECT_EQ(row.date("DATE"), QDate(2024, 3, 30));
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE kotno = ? AND paymode <> ?", {bill, c.payMode}), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE sel = ? AND paid_out = 5", {bill}), 0);
    }
}
