// The bill tab and the settlement: a bill loaded, processed and previewed,
// then settled in each pay mode with the rows every mode writes, the bill
// never settled twice, nothing of a failed settlement kept, and the round
// trips constant in the bill's lines.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

#include "accounts/cityposting.h"
#include "support/cityrows.h"
#include "support/dayclosing.h"
#include "support/storedrows.h"

#include <atomic>
#include <functional>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

// Drives bills through the whole path of an outlet: order lines are saved, the bill is loaded, a
// preview records its printable lines and header, and a settlement built from that preview goes to
// settleBill. The tests then read the tables back: the settled row, receipt, ledger, room folio,
// advance and audit rows, and the paid marks on the order lines. Refusals are checked for what
// they must not write as well as for their kind. previewed() must run after the lines are saved
// and before settle(), since the settlement carries the amount and state it recorded.
class Settling : public OrderTest {
protected:
    // Table 5: two dishes, food 1000 gross.
    qint64 tableFive()
    {
        // The first save carries no bill number and so opens a bill; the second passes the number
        // it got back. Without it the second dish would open another bill on table 5.
        const qint64 bill = save(line("5", "F0001", "1", "600")).bill;
        save(line("5", "F0002", "1", "400", bill));
        return bill;
    }

    // The bill as the tab holds it after a load and a preview at the percentages.
    Settlement previewed(const TableRef& t, const char* ser = "0", const char* vat = "0", const char* food = "0")
    {
        // Loading comes first because the header, the stored discounts and the guest name recorded
        // below are all taken from it, so the order lines must be saved before this helper is
        // called.
        LoadedBill b = loadBill(database(), restaurant(), t, clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        // Food alone is replaced; the other discounts stay as loaded, which the member's discount
        // test relies on. The percentages arrive as text so that a test can ask for a fraction
        // such as 0.04. The text must parse, since the result is dereferenced at once.
        rec.discounts.food = *Money::parse(food);
        rec.percentages.SerPercent = *Money::parse(ser);
        rec.percentages.VatPercent = *Money::parse(vat);
        rec.guestName = b.guestName;
        // rec.built is left empty, so this record rebuilds the printable lines and does not rely
        // on those the load wrote.
        const RecordedBill r = recordBill(database(), restaurant(), rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        // The amount offered is the total this preview worked out. settleBill compares it with the
        // bill as it stands by then, so a line added after this point leads to BillChanged.
        s.amount = r.state.BillGrandTotal;
        s.discountPct = r.state.DiscountRate;
        s.discountAmount = r.discountAmount;
        s.foodPct = rec.discounts.food;
        s.kotList = r.kotList;
        s.state = r.state;
        s.guestName = b.guestName;
        // Kept so that a test can read what the preview returned, such as its report, which the
        // Settlement does not carry. The next call overwrites it.
        m_last = r;
        return s;
    }

    SettlementResult settle(const Settlement& s) { return settleBill(database(), restaurant(), s, clerk()); }

    RecordedBill m_last;
};

TEST_F(Settling, APreviewPricesTheBillAndRecordsItsHeader)
{
    const qint64 bill = tableFive();
    previewed(parseTableRef("5"), "10", "15");
    EXPECT_EQ(m_last.state.BillNet, Money::fromTaka(1000));
    // Service is 10 % of the net 1000, and VAT is taken on net and service together: 15 % of 1100
    // is 165, where 15 % of the net would be 150. The total is 1000 + 100 + 165 = 1265.
    EXPECT_EQ(m_last.state.BillServiceAmt, Money::fromTaka(100));
    EXPECT_EQ(m_last.state.BillVatAmt, Money::fromTaka(165));
    EXPECT_EQ(m_last.state.BillGrandTotal, Money::fromTaka(1265));
    EXPECT_EQ(m_last.kotList, "12");
    const RecordSet h = database().query("SELECT ttotal, serp, taxp, fldPrint, service, tax FROM tbldiscount WHERE kotno = ?", {bill});
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.money(0), Money::fromTaka(1265));
    EXPECT_EQ(h.text(1), "10");
    EXPECT_EQ(h.integer(3), 0);
    EXPECT_EQ(m_last.report.templateName, "rptRestsurent_Pesk.rpt");
    // A second preview updates the one header.
    previewed(parseTableRef("5"), "10", "15");
    // The header is one row per bill and is rewritten, while the audit trail gains a row with each
    // preview, hence one against two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview'"), 2);
}

TEST_F(Settling, TheBillLinesHaveTheirWorkedOrder)
{
    const qint64 bill = save(line("5", "F0001", "1", "1000")).bill;
    save(line("5", "F0002", "1", "250", bill));
    save(line("5", "B0001", "2", "150", bill));
    // The head is filled by hand, with no load before it, so the lines read below come from
    // processBill and not from a load. The net is 1250 - 125 of food plus 300 of beverage, 1425.
    BillHead h;
    h.bill = bill;
    h.date = QDate(2024, 3, 30);
    h.table = "5";
    h.orderType = "RESTAURANT(LUNCH)";
    const ProcessResult r = processBill(database(), restaurant(), h, {Money::fromTaka(10), Money(), Money()}, {}, clerk());
    ASSERT_EQ(r.kind, ProcessResult::Done);
    EXPECT_EQ(r.state.BillNet, Money::fromTaka(1425));
    const RecordSet rs = database().query("SELECT itemcode, itemname, totalprice, sin FROM SalesSub WHERE kotno = ? ORDER BY sin", {bill});
    QStringList got;
    // A NULL total is shown as a dash, which keeps a separator line apart from a line whose total
    // is zero. An empty name leaves two blanks in a row, as in "3 FD9999  -".
    for (int i = 0; i < rs.rowCount(); ++i)
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(variantNumber(rs.at(i, 3)))
                   .arg(variantText(rs.at(i, 0)), variantText(rs.at(i, 1)),
                        rs.at(i, 2).isNull() ? QString("-") : rs.moneyAt(i, 2).toString());
    EXPECT_EQ(got, (QStringList{"1 F0001 Chicken Curry 1000", "2 F0002 Fried Rice 250", "3 FD9999  -",
                                "4 FD9999 Summary of Food ... 1250", "5 FD9999 Food Discount 10 % -125",
                                "6 FD9999 Total of Food ... 1125", "7 BG9999  -", "8 BG9999  -",
                                "9 B0001 Lemon Juice 300", "10 BG9999  -", "11 BG9999 Summary of Beverage ... 300"}))
        << got.join("\n").toStdString();
    EXPECT_EQ(processBill(database(), restaurant(), h, {Money::fromTaka(101), Money(), Money()}, {}, clerk()).kind,
              ProcessResult::BadPercent);
}

// The restaurant's food discount: its caption carries the percentage as
// stored, and its amount is the whole Taka nearest, a half away from zero.
TEST_F(Settling, TheFoodDiscountLineRoundsAHalfAwayFromZeroAndNamesItsPercentage)
{
    struct Case {
        const char* table;
        const char* pct;
        QStringList food;  // the food block's generated lines after the summary
        // Of food 1250, 5 % is 62.5, rounded to 63, which leaves 1187; 12.5 % is 156.25, rounded
        // to 156, which leaves 1094.
        int net;
    } cases[] = {
        {"6", "5", {"5 FD9999 Food Discount 5 % -63", "6 FD9999 Total of Food ... 1187"}, 1187},
        {"7", "12.5", {"5 FD9999 Food Discount 12.5 % -156", "6 FD9999 Total of Food ... 1094"}, 1094},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pct);
        const qint64 bill = save(line(c.table, "F0001", "1", "1000")).bill;
        save(line(c.table, "F0002", "1", "250", bill));
        BillHead h;
        h.bill = bill;
        h.date = QDate(2024, 3, 30);
        h.table = c.table;
        h.orderType = "RESTAURANT(LUNCH)";
        const ProcessResult r =
            processBill(database(), restaurant(), h, {*Money::parse(c.pct), Money(), Money()}, {}, clerk());
        ASSERT_EQ(r.kind, ProcessResult::Done);
        EXPECT_EQ(r.state.BillNet, Money::fromTaka(c.net));
        // Numbers 5 and 6 follow from the shape of the bill: two dishes take 1 and 2, the
        // separator 3 and the summary 4, so the discount and the total come next.
        const RecordSet rs = database().query(
            "SELECT itemcode, itemname, totalprice, sin FROM SalesSub WHERE kotno = ? AND sin IN (5, 6) ORDER BY sin",
            {bill});
        QStringList got;
        for (const RecordRow& row : rs.each())
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(row.text("sin"), row.text("itemcode"), row.text("itemname"), row.money("totalprice").toString());
        EXPECT_EQ(got, c.food) << got.join("\n").toStdString();
    }
}

// The print keeps the lines the load wrote only while nothing they stand on
// changed: whatever changed since the load, by the window or on another
// workstation, the printed lines are those a rebuild at the print gives.
TEST_F(Settling, APrintAfterAChangeSinceTheLoadPrintsTheChangedBill)
{
    // Reads the stored lines as one comparable text each, in printing order, with NULL cells as
    // dashes so that they differ from empty ones. It takes in the place, waiter and covers too, so
    // a difference in those alone would also show.
    const auto printedLines = [&](qint64 bill) {
        const RecordSet rs = database().query(
            "SELECT sin, itemcode, itemname, quentity, unitprice, totalprice, tableno, roomno, waiterno, person "
            "FROM SalesSub WHERE kotno = ? ORDER BY sin",
            {bill});
        QStringList got;
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList row;
            for (int c = 0; c < rs.columnCount(); ++c)
                row << (rs.at(i, c).isNull() ? QString("-") : variantText(rs.at(i, c)));
            got << row.join(' ');
        }
        return got;
    };
    // A case is a load, perhaps a window discount, perhaps a change made elsewhere, then a print.
    // kept says whether the print may reuse the lines already written; printedLine guards against
    // both sides of the later comparison being wrong in the same way.
    struct Case {
        const char* name;
        const char* windowFood;  // the food % typed in the window before the print
        bool processed;          // and "&Process" clicked then
        std::function<void(Database& other, qint64 bill)> change;
        const char* printedLine;  // a line the printed bill shows
        bool kept = false;        // the lines written before are still the bill's
    };
    // Typing 10 % without processing leaves the written lines at the old discount, so the print
    // must rebuild; after processing, the lines already carry it and can stay.
    const std::vector<Case> cases = {
        {"nothing changed", "0", false, {}, "Summary of Food ... - - 1000", true},
        {"the window's food discount, processed", "10", true, {}, "Food Discount 10 % - - -100", true},
        {"the window's food discount, typed", "10", false, {}, "Food Discount 10 % - - -100"},
        {"a line added on another workstation", "0", false,
         [&](Database& other, qint64 bill) {
             ASSERT_EQ(saveOrderLine(other, restaurant(), line("5", "S0001", "1", "50", bill), clerk()).kind,
                       OrderLineResult::Saved);
         },
         "Summary of Food ... - - 1050"},
        {"a line's price changed on another workstation", "0", false,
         [](Database& other, qint64 bill) {
             other.exec("UPDATE sales SET unitprice = 500, totalprice = 500 WHERE kotno = ? AND itemcode = 'F0002'",
                        {bill});
         },
         "Summary of Food ... - - 1100"},
        {"a line cancelled on another workstation", "0", false,
         [](Database& other, qint64 bill) {
             other.exec("UPDATE sales SET cancel = 'Y' WHERE kotno = ? AND itemcode = 'F0002'", {bill});
         },
         "Summary of Food ... - - 600"},
        {"a discount processed on another workstation", "0", false,
         [&](Database& other, qint64 bill) {
             // The other workstation loads and processes the same open bill at 5 %, which rewrites
             // the shared lines. The window still holds 0 %, and its print must follow the window:
             // 1000 with no discount.
             BillHead h = loadBill(other, restaurant(), parseTableRef("5"), clerk()).head;
             ASSERT_EQ(h.bill, bill);
             ASSERT_EQ(processBill(other, restaurant(), h, {Money::fromTaka(5), Money(), Money()}, {}, clerk()).kind,
                       ProcessResult::Done);
         },
         "Summary of Food ... - - 1000"},
        // As many lines by the same user in the same second: only their
        // amounts tell the other workstation's rebuild from the window's.
        {"another discount of the same shape on another workstation", "10", true,
         [&](Database& other, qint64 bill) {
             // Both builds have the same number of lines; theirs takes 50 off 1000 and the
             // window's takes 100. Comparing the line count, user or time would keep the wrong
             // lines.
             BillHead h = loadBill(other, restaurant(), parseTableRef("5"), clerk()).head;
             ASSERT_EQ(h.bill, bill);
             ASSERT_EQ(processBill(other, restaurant(), h, {Money::fromTaka(5), Money(), Money()}, {}, clerk()).kind,
                       ProcessResult::Done);
         },
         "Food Discount 10 % - - -100"},
    };
    auto other = connectAgain();
    other->setWorkstation("desk-2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bills of the cases before are still open, and a load takes the first of a table's bills.
        // Clearing the four tables leaves the new bill of table 5 as the one to load.
        database().exec("DELETE FROM sales");
        database().exec("DELETE FROM SalesSub");
        database().exec("DELETE FROM AllResDiscount");
        database().exec("DELETE FROM tbldiscount");
        const qint64 bill = tableFive();
        const LoadedBill b = loadBill(database(), restaurant(), parseTableRef("5"), clerk());
        ASSERT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        // This tells the print what the load wrote. Leaving it out would make each print rebuild,
        // and the cases marked kept would fail.
        rec.built = b.built;
        rec.discounts.food = *Money::parse(c.windowFood);
        if (c.processed) {
            const ProcessResult p = processBill(database(), restaurant(), rec.head, rec.discounts, {}, clerk());
            ASSERT_EQ(p.kind, ProcessResult::Done);
            // Processing replaced the load's lines, so the record must now describe the processed
            // ones.
            rec.built = p.built;
        }
        if (c.change)
            c.change(*other, bill);
        // The statements of this print alone are counted; the same print without rec.built gives
        // the count it is measured against further down.
        const qint64 before = database().statementCount();
        recordBill(database(), restaurant(), rec, clerk());
        const qint64 sent = database().statementCount() - before;
        const QStringList got = printedLines(bill);
        EXPECT_FALSE(got.filter(QString::fromLatin1(c.printedLine)).isEmpty()) << got.join("\n").toStdString();
        // The lines a rebuild at the print's discounts gives.
        ASSERT_EQ(processBill(database(), restaurant(), rec.head, rec.discounts, {}, clerk()).kind, ProcessResult::Done);
        // got was read before the forced rebuild above, so equality means the print left what a
        // fresh build at the same discounts gives.
        EXPECT_EQ(got, printedLines(bill)) << got.join("\n").toStdString();
        // The lines were kept only where nothing changed since they were
        // written: a print told nothing of them always rebuilds.
        rec.built = {};
        const qint64 rebuilt = database().statementCount();
        recordBill(database(), restaurant(), rec, clerk());
        // A print that keeps its lines sends fewer statements than one that rebuilds. That
        // difference is how the test sees which path was taken.
        EXPECT_EQ(sent < database().statementCount() - rebuilt, c.kept);
    }
}

TEST_F(Settling, CashWritesTheSettledRowAndAReceiptAndClosesTheLines)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.serviceCode, "SLA01");
    // The number is the prefix R, the business date as 20240330 and a four-digit serial, here the
    // first of that day.
    EXPECT_EQ(r.receiptNo, "R202403300001");
    const RecordSet b = database().query("SELECT chargeto, fldCash, fldString, scode, paid, amount FROM bill1 WHERE kotno = ?", {bill});
    ASSERT_EQ(b.rowCount(), 1);
    // Cash names no account, so the stored charge-to is "0" although the settlement left it empty.
    EXPECT_EQ(b.text(0), "0");
    EXPECT_EQ(b.money(1), Money::fromTaka(1000));
    EXPECT_EQ(b.text(2), "Cash");
    // Both order lines are closed along with the bill: paid, closer and pay mode are set on each.
    // The city ledger gets no row for cash.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE paid = 'Y' AND closer = 'Y' AND paymode = 'Cash'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1000 AND PayMode = 'Cash'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    // Saved again: refused, nothing more written.
    EXPECT_EQ(settle(s).kind, SettlementResult::AlreadySettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
    // The settled copy reads the committed rows.
    const report::ReportRequest copy = settledBillReport(database(), restaurant(), bill);
    EXPECT_EQ(copy.destination, report::Destination::Printer);
    const QString text = report::render(copy).text();
    // The copy shows the pay mode and the food summary without being given the Settlement: the
    // outlet and the bill's number are enough.
    EXPECT_TRUE(text.contains("Auto Print")) << text.toStdString();
    EXPECT_TRUE(text.contains("Summary of Food ..."));
    EXPECT_TRUE(text.contains("Pay mode: Cash"));
}

TEST_F(Settling, ACardOnHA0125WritesTheSchemeBankCommissionAndAccountRows)
{
    tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Credit Card";
    s.chargeTo = "EBL MASTER";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const RecordSet c = database().query(
        "SELECT AC_NO, AC_NAME, BY, DR, CR, CR_Type, PERTICULAR, Card, Outlet, SourceKind, REF FROM city ORDER BY ItemId");
    ASSERT_EQ(c.rowCount(), 4);
    // One card payment becomes four rows: a charge of 1000 on the card scheme and on the bank, the
    // bank's commission as a payment of 35 (3.5 % of 1000), and the full 1000 on the account
    // picked. They are compared in the order of writing, by ItemId.
    const std::tuple<const char*, const char*, const char*, int, int> rows[] = {
        {"HA0002", "MASTER CREDIT CARD", "CHARGE", 1000, 0},
        {"HA0025", "EASTERN BANK LTD. (CARD)", "CHARGE", 1000, 0},
        {"HA0025", "EASTERN BANK LTD. (CARD)", "PAYMENT", 0, 35},
        {"HA0125", "EBL MASTER", "CHARGE", 1000, 0}};
    // Card, outlet and KOT reference are the same on each of the four rows; the other cells
    // checked here differ by row.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantText(c.at(i, 0)), std::get<0>(rows[i]));
        EXPECT_EQ(variantText(c.at(i, 1)), std::get<1>(rows[i]));
        EXPECT_EQ(variantText(c.at(i, 2)), std::get<2>(rows[i]));
        EXPECT_EQ(c.moneyAt(i, 3), Money::fromTaka(std::get<3>(rows[i])));
        EXPECT_EQ(c.moneyAt(i, 4), Money::fromTaka(std::get<4>(rows[i])));
        EXPECT_EQ(variantText(c.at(i, 7)), "EBL MASTER");
        EXPECT_EQ(variantText(c.at(i, 8)), "RESTAURANT");
        EXPECT_EQ(variantText(c.at(i, 10)), "12");
    }
    // The commission is the row marked ADJUSTMENT. Its wording with the percentage is repeated on
    // the picked account's row, while the scheme's row has the plain order type.
    EXPECT_EQ(variantText(c.at(2, 5)), "ADJUSTMENT");
    EXPECT_EQ(variantText(c.at(0, 6)), "RESTAURANT(LUNCH)_Restaurant");
    EXPECT_EQ(variantText(c.at(2, 6)), "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant");
    EXPECT_EQ(variantText(c.at(3, 6)), "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant");
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE fldCard = 1000 AND fldString = 'EBL MASTER'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE PayMode = 'Credit Card' AND BankName = 'EBL MASTER'"), 1);
}

TEST_F(Settling, ARoomOrderPostsToTheRoomsFolioUnlessTheStayTakesNoPostings)
{
    // A stay in the room must exist before the order is charged to it. The fixture's stay lets
    // postings through unless the second argument says otherwise, as for room 301 below.
    inHouse(205);
    const qint64 bill = save(line("R205", "F0001", "1", "600")).bill;
    Settlement s = previewed(parseTableRef("R205"), "10", "15");
    s.payMode = "Room Transfer";
    s.chargeTo = "205";
    // Tips are kept out of the bill's total and posted as a folio line of their own.
    s.tips = *Money::parse("25.50");
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.postedRoom, 205);
    // trbillno is compared with the bill number as text. Two folio lines are expected, the bill
    // first and the tips after it.
    const RecordSet l = database().query(
        "SELECT Sname, ammount, service, tax, scode, trbillno, paid_out, sel, close FROM s1 WHERE roomno = 205 "
        "AND trbillno = ? ORDER BY itemid",
        {QString::number(bill)});
    ASSERT_EQ(l.rowCount(), 2);
    EXPECT_EQ(variantText(l.at(0, 0)), "Restaurant Bill");
    // The charges stay in columns of their own: 600 net, 60 service (10 %) and 99 VAT (15 % of
    // 660). A reader of the folio must add all three to get the bill's 759.
    EXPECT_EQ(l.moneyAt(0, 1), Money::fromTaka(600));
    EXPECT_EQ(l.moneyAt(0, 2), Money::fromTaka(60));
    EXPECT_EQ(l.moneyAt(0, 3), Money::fromTaka(99));
    EXPECT_EQ(variantText(l.at(0, 4)), "SBA01");
    EXPECT_EQ(variantNumber(l.at(0, 6)), 1);
    EXPECT_EQ(variantText(l.at(1, 0)), "TIPS");
    EXPECT_EQ(l.moneyAt(1, 1), *Money::parse("25.50"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE tableno = '0' AND Roomno = 205 AND fldString = 'Credit to Room 205'"), 1);
    EXPECT_EQ(r.serviceCode, "SLA01");

    inHouse(301, true);
    save(line("R301", "F0001", "1", "600"));
    Settlement n = previewed(parseTableRef("R301"));
    n.payMode = "Room Transfer";
    n.chargeTo = "301";
    EXPECT_EQ(settle(n).kind, SettlementResult::NoPosting);
    // A refusal must leave the bill open: no settled row is written, and its one line is still
    // unpaid.
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = ?", {n.bill}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND paid = 'N'", {n.bill}), 1);
}

TEST_F(Settling, TheSpecialModesWriteTheirColumnsAndLedgerRows)
{
    // credit and comp are the amounts expected in those two columns for a bill of 1000; cancelMark
    // says whether the mode's name is written to the restaurant's challan row.
    struct Case {
        const char* mode;
        int credit, comp;
        const char* fldString;
        const char* suffix;  // empty: no city row
        bool cancelMark;
    };
    // Complimentary and Entertainment count as complimentary, Staff Sales as credit, and House Use
    // and Void leave both columns at zero. Void is also the one mode here without a ledger row.
    const Case cases[] = {
        {"Complimentary", 0, 1000, "Complimentary", "_Restaurant Complimentary Sales", true},
        {"Staff Sales", 1000, 0, " ACME LTD", "_Restaurant Staff Sales", false},
        {"House Use", 0, 0, "House Use By:  ACME LTD", "_Restaurant House Use", true},
        {"Entertainment", 0, 1000, "Entertainment", "_Restaurant Entertainment", true},
        {"Void", 0, 0, "Void", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const qint64 bill = tableFive();
        // The same bill number is also given to a row of another outlet. Marking by number alone
        // would touch the bakery's row as well, which the last check of the loop rules out.
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, '', 'RESTAURANT')", {bill});
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, '', 'BAKERY')", {bill});
        Settlement s = previewed(parseTableRef("5"));
        s.payMode = c.mode;
        s.chargeTo = " ACME LTD";  // as typed: the settled row keeps it, the ledger trims it
        s.remark = "owner's guest";
        ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
        const RecordSet b = database().query("SELECT fldCredit, fldComp, fldString, CancelReason, chargeto FROM bill1 WHERE kotno = ?", {bill});
        // Void has no account, so its row stores "0" where the others keep the name as typed,
        // leading blank included.
        EXPECT_EQ(b.text(4), QString(c.suffix).isEmpty() ? "0" : " ACME LTD");
        EXPECT_EQ(b.money(0), Money::fromTaka(c.credit));
        EXPECT_EQ(b.money(1), Money::fromTaka(c.comp));
        EXPECT_EQ(b.text(2), c.fldString);
        EXPECT_EQ(b.text(3), "owner's guest");
        const RecordSet city = database().query("SELECT AC_NO, DR, PERTICULAR, LedgerType, AC_NAME FROM city WHERE BILL_NO = ?",
                                                {QString::number(bill)});
        // The empty suffix stands for the mode without a ledger row. The others have one charge
        // for the full 1000, even House Use, whose credit and complimentary columns are zero.
        if (QString(c.suffix).isEmpty()) {
            EXPECT_TRUE(city.isEmpty());
        } else {
            ASSERT_EQ(city.rowCount(), 1);
            EXPECT_EQ(city.text(0), "HA0200");
            EXPECT_EQ(city.money(1), Money::fromTaka(1000));
            EXPECT_EQ(city.text(2), QString("RESTAURANT(LUNCH)") + c.suffix);
            EXPECT_EQ(city.text(3), c.mode);
            EXPECT_EQ(city.text(4), "ACME LTD");
        }
        // Staff Sales must leave the mark empty, so for it the count of marked rows is 0.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE kotno = ? AND Cancelar = ? AND Outlet = 'RESTAURANT'",
                        {bill, QString(c.mode)}),
                  c.cancelMark ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE kotno = ? AND Outlet = 'BAKERY' AND Cancelar = ''", {bill}), 1);
    }
}

TEST_F(Settling, LedgerModesRefuseAnEmptyOrUnknownChargeTo)
{
    tableFive();
    Settlement s = previewed(parseTableRef("5"));
    // One settlement is altered step by step, so each refusal below follows from the field changed
    // just before it and the values left from earlier steps.
    s.payMode = "Credit";
    EXPECT_EQ(settle(s).kind, SettlementResult::NoChargeTo);
    s.chargeTo = "NOBODY LTD";
    EXPECT_EQ(settle(s).kind, SettlementResult::UnknownAccount);
    EXPECT_FALSE(chargeToAcceptable(database(), restaurant(), "Credit", "NOBODY LTD"));
    EXPECT_TRUE(chargeToAcceptable(database(), restaurant(), "Credit", "ACME LTD"));
    EXPECT_FALSE(chargeToAcceptable(database(), restaurant(), "Room Transfer", "999"));
    EXPECT_TRUE(chargeToAcceptable(database(), restaurant(), "Cash", ""));
    s.payMode = "";
    EXPECT_EQ(settle(s).kind, SettlementResult::NoPayMode);
    s.payMode = "Cash";
    // The settlement's own food percentage calls for a remark, and none is set. It is cleared
    // again below, or the M-Banking settlement would be refused for the same reason.
    s.foodPct = Money::fromTaka(10);
    EXPECT_EQ(settle(s).kind, SettlementResult::NeedReason);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);

    s.foodPct = Money();
    s.payMode = "M-Banking";
    s.chargeTo = "BKASH";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    // An M-Banking amount is stored in fldVoid, despite the column's name, and the reason column
    // stays NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE fldVoid = 1000 AND CancelReason IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NO = 'HA0116' AND LedgerType = 'Others'"), 1);
    // Details of blanks are details: the discount check lets them by (and
    // the bill, received already, is refused as such).
    s.foodPct = Money::fromTaka(10);
    s.remark = "   ";
    EXPECT_EQ(settle(s).kind, SettlementResult::AlreadySettled);
}

TEST_F(Settling, AMultiPaymentCountsTheTickedPartsOnTheirOwnAccounts)
{
    tableFive();
    // A payable of 1000.40 (VAT 0.04 %) against parts of 1000: equal to the whole Taka.
    Settlement s = previewed(parseTableRef("5"), "0", "0.04");
    ASSERT_EQ(s.amount, *Money::parse("1000.40"));
    s.payMode = "Multi Payment";
    // Cash counts here with no tick set, while the company and card parts wait for theirs. Before
    // the company's tick only 400 stands against the bill; afterwards 400 + 600 matches it.
    s.cash = Money::fromTaka(400);
    s.companyPart = Money::fromTaka(600);
    s.companyAccount = "ACME LTD";
    s.cardPart = Money::fromTaka(600);  // not ticked: does not count
    s.cardAccount = "EBL MASTER";
    EXPECT_EQ(settle(s).kind, SettlementResult::AmountsDiffer);
    s.companyTicked = true;
    const SettlementResult r = settle(s);
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    // No receipt is issued for this multi payment, although cash is among its parts.
    EXPECT_TRUE(r.receiptNo.isEmpty());
    // The company part's one row: the order type, the account's own ledger type.
    EXPECT_EQ(test::cityRowsWhere(database(), "1 = 1", {}),
              QStringList{test::cityRow("HA0200", "ACME LTD", "RESTAURANT(LUNCH)", "600.00", "0.00", "COMPANY")});
    const RecordSet b = database().query("SELECT fldCash, fldCredit, fldCard, fldString FROM bill1");
    EXPECT_EQ(b.money(0), Money::fromTaka(400));
    EXPECT_EQ(b.money(1), Money::fromTaka(600));
    EXPECT_EQ(b.money(2), Money());
    // The unticked card keeps its account name in the text but shows 0, and fldCard is 0 too, so
    // the 600 entered there reaches no total.
    EXPECT_EQ(b.text(3), "Cash:  400, Company: ACME LTD : 600, Credit Card: EBL MASTER : 0, M-Banking:  : 0");
}

// A table-booking advance is set against the whole bill, its service charge
// and VAT included: what it passes the bill by is refunded, at a room
// transfer too, where the room is charged nothing and never a credit; an
// advance the bill takes whole leaves the charges on the room.
TEST_F(Settling, AnAdvanceLargerThanTheBillIsRefundedNotPostedAsACredit)
{
    struct Case {
        const char* name;
        const char *payMode, *chargeTo, *ser, *vat;
        int advance;
        const char* refund;  // fldRefundAmt; empty: no refund marked
        // The room's folio line (room transfer): amount, service, VAT.
        const char *amount, *service, *tax;
    };
    // Against an order of 600 an advance of 900 gives 600 - 900 = -300 to refund. An advance of
    // 600 covers the net alone, and with 10 % and 15 % the room still owes 60 and 99.
    const Case cases[] = {
        {"an advance above a bill without charges, to the room", "Room Transfer", "205", "0", "0", 900, "-300", "0", "0", "0"},
        {"an advance of the net leaves the service charge and VAT on the room", "Room Transfer", "205", "10", "15", 600,
         "", "0", "60", "99"},
        // 600 + 60 service + 99 VAT = 759; 900 received beforehand.
        {"an advance above the whole bill, by card", "Credit Card", "EBL MASTER", "10", "15", 900, "-141", "", "", ""},
    };
    // A plain counter that also serves as the bill number: the bills here are numbered from 1, so
    // after the increment it equals the bill just saved and can be used to look up trbillno. Rooms
    // run from 205 and advances from 7.
    int bill = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int advanceId = 7 + bill;
        inHouse(205 + bill);
        const QString room = QStringLiteral("R%1").arg(205 + bill);
        save(line(room, "F0001", "1", "600"));
        ++bill;
        database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldAdvPayment, fldClose) VALUES(?, ?, ?, 'N')",
                        {advanceId, QDate(2024, 3, 30), c.advance});
        Settlement s = previewed(parseTableRef(room), c.ser, c.vat);
        s.payMode = c.payMode;
        // "205" in the table stands for the case's own room. bill has been raised by now, so 204 +
        // bill is the room given its stay above: 205 first, then 206.
        s.chargeTo = QString::fromLatin1(c.chargeTo) == "205" ? QString::number(204 + bill) : QString::fromLatin1(c.chargeTo);
        s.hasAdvance = true;
        s.advanceId = advanceId;
        s.advance = Money::fromTaka(c.advance);
        ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
        const RecordSet a = database().query("SELECT fldClose, fldRefund, fldRefundAmt FROM tblRestaurantAdvance WHERE fldAdvanceId = ?",
                                             {advanceId});
        EXPECT_EQ(a.text("fldClose"), "Y");
        EXPECT_EQ(a.text("fldRefund") == "Y", *c.refund != '\0');
        if (*c.refund) {
            EXPECT_EQ(LeadingMoney(a.text("fldRefundAmt")), *Money::parse(c.refund));
        }
        // The card case lists no folio amounts and so skips this part. For the room transfers the
        // line is written even when nothing is left to charge, and the excess does not go into the
        // credit column.
        if (*c.amount) {
            const RecordSet f = database().query("SELECT ammount, service, tax, credit, scode FROM s1 WHERE trbillno = ?",
                                                 {QString::number(bill)});
            ASSERT_EQ(f.rowCount(), 1);
            EXPECT_EQ(f.money("ammount"), *Money::parse(c.amount));
            EXPECT_EQ(f.money("service"), *Money::parse(c.service));
            EXPECT_EQ(f.money("tax"), *Money::parse(c.tax));
            EXPECT_EQ(f.money("credit"), Money());
            EXPECT_EQ(f.text("scode"), "SBA01");
        }
    }
}

TEST_F(Settling, OneAdvanceClosesOneBillOnly)
{
    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldAdvPayment, fldClose, fldCancel, fldRefund) "
                    "VALUES(7, ?, 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30)});
    const qint64 first = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    s.hasAdvance = true;
    s.advanceId = 7;
    s.advance = Money::fromTaka(300);
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    // A second bill that was handed the same advance before the first closed it.
    const qint64 second = save(line("6", "F0001", "1", "600")).bill;
    Settlement t = previewed(parseTableRef("6"));
    t.payMode = "Cash";
    t.hasAdvance = true;
    t.advanceId = 7;
    t.advance = Money::fromTaka(300);
    EXPECT_EQ(settle(t).kind, SettlementResult::AdvanceTaken);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = ?", {second}), 0);
    // The advance's number is found on one header in all, and that header belongs to the first
    // bill; the refused settlement left no trace of it on the second.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount WHERE fldAdvanceId = 7"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount WHERE kotno = ? AND fldAdvanceId = 7", {first}), 1);
}

TEST_F(Settling, ASettlementThatFailsAfterItsReceiptKeepsNothing)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    // The hook is called just before the commit, when the receipt has been written, so the throw
    // tests the rollback of a nearly finished settlement.
    beforeSettlementCommitHook() = [] { throw std::runtime_error("the printer's spooler is gone"); };
    EXPECT_THROW(settle(s), std::runtime_error);
    // The hook stays set until it is cleared; left in place it would make the settlement at the
    // end throw as well.
    beforeSettlementCommitHook() = nullptr;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND paid = 'N'", {bill}), 2);
    // The connection must be out of its transaction, or the settlement that follows would run
    // inside the failed one.
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(settle(s).kind, SettlementResult::Settled);
}

TEST_F(Settling, TwoWorkstationsSettlingOneBillSettleItOnce)
{
    tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    // Links the two threads: it turns true once a settlement holds the bill. It is atomic because
    // both threads use it without a lock.
    std::atomic<bool> held{false};
    afterSettlementHeldHook() = [&] {
        // exchange() returns the old value, so only the first settlement to arrive pauses. The 300
        // ms give the second one time to connect and run into the held bill.
        if (!held.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    SettlementResult mine, theirs;
    std::thread t([&] {
        // Waiting for the flag makes the order certain: this thread does not begin until the main
        // thread's settlement has the bill.
        while (!held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto other = Database::open(settings());
            theirs = settleBill(*other, restaurant(), s, clerk());
        } catch (const std::exception& e) {
            // An exception that left the thread's function would end the whole program, so it is
            // turned into a test failure.
            ADD_FAILURE() << e.what();
        }
    });
    mine = settle(s);
    // theirs may be read, and the hook cleared, only once the thread has finished, since it writes
    // the one and may still call the other.
    t.join();
    afterSettlementHeldHook() = nullptr;
    EXPECT_EQ(mine.kind, SettlementResult::Settled);
    EXPECT_EQ(theirs.kind, SettlementResult::AlreadySettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
}

TEST_F(Settling, LoadProcessPreviewAndSettleSendAsManyStatementsForManyLinesAsForFew)
{
    qint64 bill = 0;
    // Builds one open bill of n lines from empty tables, so a run is not affected by the bill
    // before it. The number is shared with the test's body through bill, which the last
    // measurement needs.
    auto build = [&](int n) {
        database().exec("DELETE FROM sales");
        database().exec("DELETE FROM bill1");
        database().exec("DELETE FROM tbldiscount");
        bill = 0;
        for (int i = 0; i < n; ++i) {
            OrderLine l = line("5", i % 2 ? "F0001" : "B0001", "1", "100", bill);
            // X0000, X0001 and so on give each line a code of its own. The first save passes bill
            // 0 and opens the bill; the others join it by the number returned.
            l.itemCode = QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0'));
            bill = save(l).bill;
        }
    };
    // The same load, preview and settlement is measured for bills of different length. A query
    // sent once per line would make the counts differ and fail here. The remark is needed because
    // of the 10 % food discount.
    test::expectSameStatementCount(database(), build, [&] {
        Settlement s = previewed(parseTableRef("5"), "10", "15", "10");
        s.payMode = "Cash";
        s.remark = "regular";
        EXPECT_EQ(settle(s).kind, SettlementResult::Settled);
    });
    // A card with its ledger rows and receipt; a room posting of the bill.
    inHouse(205);
    // Under Credit a room number as the charge-to posts the bill to that room, so the stay of room
    // 205 must exist first.
    for (const auto& [mode, chargeTo] : {std::pair{"Credit Card", "EBL MASTER"}, std::pair{"Credit", "205"}}) {
        SCOPED_TRACE(mode);
        test::expectSameStatementCount(database(), build, [&] {
            Settlement s = previewed(parseTableRef("5"), "10", "15");
            s.payMode = mode;
            s.chargeTo = chargeTo;
            EXPECT_EQ(settle(s).kind, SettlementResult::Settled);
        });
    }
    // A line saved onto an open bill holds the bill first, in one statement.
    test::expectSameStatementCount(database(), build, [&] {
        EXPECT_EQ(save(line("5", "S0001", "1", "50", bill)).kind, OrderLineResult::Saved);
    });
}

TEST_F(Settling, ALoadedBillIsItsOwnWithTheOutletsPercentagesNeverThePreviousBills)
{
    inHouse(205);
    save(line("R205", "F0001", "1", "600"));
    const LoadedBill room = loadBill(database(), restaurant(), parseTableRef("R205"), clerk());
    EXPECT_EQ(room.state.SerPercent, Money::fromTaka(10));  // the stay's
    EXPECT_EQ(room.guestName, "MR.  JOHN  SMITH");

    // Table 5 holds two bills: the first is loaded, with its lines alone.
    const qint64 first = save(line("5", "F0001", "1", "600")).bill;
    // No bill number is passed, so this opens a second bill on the same table instead of joining
    // the first.
    const qint64 second = save(line("5", "F0002", "1", "400")).bill;
    ASSERT_NE(first, second);
    const LoadedBill table = loadBill(database(), restaurant(), parseTableRef("5"), clerk());
    EXPECT_EQ(table.head.bill, first);
    // No stay stands behind a table, so the 10 % and the guest's name of the room loaded just
    // before must not appear here.
    EXPECT_TRUE(table.state.SerPercent.isZero());
    EXPECT_TRUE(table.guestName.isEmpty());
    // One line, not two: the second bill's line must not be read with the first bill's.
    EXPECT_EQ(billLinesOf(database(), restaurant(), first).rowCount(), 1);
    // Table 205 is a table, not room 205.
    save(line("205", "F0002", "1", "400"));
    EXPECT_TRUE(loadBill(database(), restaurant(), parseTableRef("205"), clerk()).guestName.isEmpty());
}

// Under "Room Transfer" the bill names no diner's room, but its lines keep
// the room they were ordered for (their forms would set it to 0): so the
// room's check-out still finds the printed bill open. The main restaurant,
// the bakery, fine dining and the pool bar, each on its own tables.
TEST_F(Settling, APreviewUnderRoomTransferKeepsTheLinesRoom)
{
    inHouse(205);
    for (const char* key : {"restaurant", "bakery", "finedining", "poolbar"}) {
        SCOPED_TRACE(key);
        const Outlet& o = test::outletOf(QString::fromLatin1(key));
        const QString orderType = o.orderTypes.value(0) + QStringLiteral("(LUNCH)");
        const qint64 bill = saveOrderLine(database(), o, line("R205", "F0001", "1", "600", 0, orderType), clerk()).bill;
        ASSERT_GT(bill, 0);
        LoadedBill b = loadBill(database(), o, parseTableRef("R205"), clerk());
        ASSERT_EQ(b.head.bill, bill);
        BillRecord rec;
        rec.head = b.head;
        // With the transfer on, the diner's room 301 is supplied but must not be used: the header
        // stores 0 and the line keeps 205.
        rec.roomTransfer = true;
        rec.dinerRoom = 301;
        ASSERT_EQ(recordBill(database(), o, rec, clerk()).kind, RecordedBill::Done);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND roomno = 205").arg(o.orders.linesTable),
                        {bill}),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND NewRoom = 0").arg(o.bills.headerTable),
                        {bill}),
                  1);
        EXPECT_TRUE(roomHasPendingBill(database(), o, 205, QDate(2024, 3, 30)));
        // The same record with the transfer off shows that 301 does reach the lines otherwise, so
        // the checks above do not pass merely for want of a room.
        rec.roomTransfer = false;
        recordBill(database(), o, rec, clerk());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND roomno = 301").arg(o.orders.linesTable),
                        {bill}),
                  1);
    }
}

TEST_F(Settling, AMembersRoomBillTakesTheMembersDiscountAndTheSalesViewsShowTheSettledBill)
{
    inHouse(205);
    // The member is reached in steps: the stay's Master row names profile 77, the profile names
    // the type Gold, and that type carries the percentages.
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2) VALUES('M1', 'Gold', 10, 5)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(77, 'G-1', 'Gold')");
    database().exec("UPDATE Master SET fldID = 77 WHERE roomno = 205");
    save(line("R205", "F0001", "1", "1000"));
    Settlement s = previewed(parseTableRef("R205"), "0", "0", "10");
    // previewed() sets the food 10 % itself; the beverage 10 % was not set by the test and comes
    // from the member's type.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AllResDiscount WHERE Food = 10 AND Beverage = 10"), 1);
    s.payMode = "Cash";
    s.remark = "member";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    // 1000 less 10 % is 900: the view shows the price after the discount.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantSales WHERE paymode = 'Cash' AND totalprice = 900"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwAllSalesTips WHERE payment = 'Cash' AND scode = 'SLA01'"), 1);
}

// Table 5 is previewed at 600 + 400; a waiter on another workstation adds
// 2 x 150; Cash would take 1000 and mark the three lines paid.
TEST_F(Settling, ALineAddedOnAnotherWorkstationAfterThePreviewIsNeverMarkedPaidUncharged)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    {
        // The second connection is closed at the end of the block, before the cashier settles, so
        // the refusal comes from the changed bill and not from a lock.
        auto waiter = Database::open(settings());
        ASSERT_EQ(saveOrderLine(*waiter, restaurant(), line("5", "B0001", "2", "150", bill), clerk()).kind,
                  OrderLineResult::Saved);
    }
    // The settlement still offers 1000 while the lines now come to 1000 + 2 x 150 = 1300, so it is
    // refused without taking part of the money.
    EXPECT_EQ(settle(s).kind, SettlementResult::BillChanged);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND paid = 'N'", {bill}), 3);

    // Previewed again, the bill is received for its three lines.
    Settlement again = previewed(parseTableRef("5"));
    again.payMode = "Cash";
    ASSERT_EQ(settle(again).kind, SettlementResult::Settled);
    // The receipt shows the new total, 1000 + 300, and only now are the three lines marked paid.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1300"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND paid = 'Y'", {bill}), 3);
}

// A workstation that still shows a settled bill's number saved a line onto
// it: the line stayed open for good and held the day close.
TEST_F(Settling, ASettledBillTakesNoMoreLines)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    auto waiter = Database::open(settings());
    // The line names the settled bill's number explicitly, so the save must look at the bill's
    // state; the table itself is free for a new bill.
    EXPECT_EQ(saveOrderLine(*waiter, restaurant(), line("5", "B0001", "2", "150", bill), clerk()).kind,
              OrderLineResult::BillSettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ?", {bill}), 2);
    EXPECT_FALSE(dayHasPendingBill(database(), restaurant(), QDate(2024, 3, 30)));
}

// The line is saved on another connection while the cashier's settlement
// holds the bill: it waits, then finds the bill settled.
TEST_F(Settling, ALineSavedWhileTheBillIsBeingSettledWaitsAndIsRefused)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    const OrderLine extra = line("5", "B0001", "2", "150", bill);  // read here: the thread has its own connection
    OrderLineResult theirs;
    std::thread waiter;
    afterSettlementHeldHook() = [&] {
        // Assigning to a thread that is still joinable ends the program, so a further call of the
        // hook returns at once.
        if (waiter.joinable())
            return;
        waiter = std::thread([&] {
            try {
                auto other = Database::open(settings());
                theirs = saveOrderLine(*other, restaurant(), extra, clerk());
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        // The settlement keeps hold of the bill for 300 ms, to let the waiter's save reach it and
        // wait. Without the pause the save might simply come after the commit, and the wait would
        // go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    const SettlementResult mine = settle(s);
    // The hook refers to local variables of this test, so it must be gone before they are.
    afterSettlementHeldHook() = nullptr;
    waiter.join();
    EXPECT_EQ(mine.kind, SettlementResult::Settled);
    EXPECT_EQ(theirs.kind, OrderLineResult::BillSettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ?", {bill}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND paid = 'N'", {bill}), 0);
}

TEST_F(Settling, AnAmountOfNothingOrLessOrAboveTheBillIsRefused)
{
    const qint64 bill = tableFive();
    const struct {
        const char* amount;
        // The payable is 1000. Nothing or less is a bad amount, 0.01 more is above what is due,
        // and 999, positive but short, no longer matches the bill.
        SettlementResult::Kind kind;
    } cases[] = {{"-1000", SettlementResult::BadAmount},
                 {"0", SettlementResult::BadAmount},
                 {"1000.01", SettlementResult::AboveDue},
                 {"999", SettlementResult::BillChanged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Settlement s = previewed(parseTableRef("5"));
        s.payMode = "Credit";
        s.chargeTo = "ACME LTD";
        // Only the amount is changed after the preview; the recorded state still says 1000, so the
        // refusal comes from the two disagreeing or from the amount itself.
        s.amount = *Money::parse(c.amount);
        EXPECT_EQ(settle(s).kind, c.kind);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = ?", {bill}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// "Room Transfer" names a room: an account name is no company credit.
TEST_F(Settling, ARoomTransferToAnAccountNameIsRefused)
{
    tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Room Transfer";
    // The same name is accepted under Credit, so it is the pay mode that makes it wrong here.
    s.chargeTo = "ACME LTD";
    EXPECT_EQ(settle(s).kind, SettlementResult::RoomNotInHouse);
    EXPECT_FALSE(chargeToAcceptable(database(), restaurant(), "Room Transfer", "ACME LTD"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(Settling, ANewBillStartsFromTheRatesItsDescriptionNames)
{
    tableFive();
    // The two sources get different rates, 5 and 7.5 against 10 and 15, so the result shows which
    // one was read.
    database().exec("UPDATE tblSetp SET service = 5, tax = 7.5");
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    const struct {
        pos::RatesFrom from;
        const char *service, *vat;
    } cases[] = {{pos::RatesFrom::Bill, "0", "0"},
                 {pos::RatesFrom::OutletSetup, "5", "7.5"},
                 {pos::RatesFrom::FrontOffice, "10", "15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        // A copy: the description is altered for this case only, and the shared restaurant stays
        // as it is for the other cases.
        Outlet o = restaurant();
        o.bills.ratesFrom = c.from;
        const LoadedBill b = loadBill(database(), o, parseTableRef("5"), clerk());
        EXPECT_EQ(b.state.SerPercent, *Money::parse(c.service));
        EXPECT_EQ(b.state.VatPercent, *Money::parse(c.vat));
    }
}

// A bill settled while another workstation closes the day waits for the
// close, is refused for the closed day and stays open; settled again on the
// new day, it is received then.
TEST_F(Settling, ASettlementDuringTheDayCloseWaitsAndIsRefusedForTheClosedDay)
{
    const qint64 bill = tableFive();
    Settlement s = previewed(parseTableRef("5"));
    s.payMode = "Cash";
    // Copied before the close begins, so the settlement goes in with the old business date, 30
    // March, as a window opened before the close would.
    const ClerkContext kept = clerk();
    const test::SaveDuringClose r = test::saveWhileTheDayCloses(
        database(), settings(), QDate(2024, 3, 30), [&](Database& db) { settleBill(db, restaurant(), s, kept); });
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, "The day 30-Mar-2024 is closed; the business date is 31-Mar-2024.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = ?", {bill}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE paid = 'Y'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);

    ClerkContext moved = kept;
    // The business date alone is moved on; the settlement s, previewed on the 30th, is used again
    // unchanged and is accepted.
    moved.businessDate = QDate(2024, 3, 31);
    ASSERT_EQ(settleBill(database(), restaurant(), s, moved).kind, SettlementResult::Settled);
    // The receipt is dated by the clerk's new day and not by the day of the preview.
    EXPECT_EQ(database().scalar("SELECT Date FROM tblMoneyReceipt").toDate(), QDate(2024, 3, 31));
}

// The settled copy prints from the stored rows alone: the header's amounts
// in whole Taka (a half away from zero), its title and buffet by its own
// order type, the pay mode the settlement stored. A bill settled with no
// header prints empty totals under "Restaurant Guest Bill", and no buffet
// even when its settled row names the buffet order type.
TEST_F(Settling, TheSettledCopyPrintsTheStoredHeaderInWholeTakaAndItsOwnTitle)
{
    struct Case {
        const char* name;
        bool header;
        const char* orderType;  // the header's, and the settled row's
        const char* payMode;
        int newRoom;
        const char* title;
        const char* total;
        const char* discount;
        const char* service;
        const char* vat;
        const char* serp;
        const char* room;
        const char* buffet;
    };
    // The stored 1237.5, 12.5, 123.5 and 55.5 print as 1238, 13, 124 and 56. The discount is the
    // telling one: rounding a half to the even neighbour would give 12.
    const Case cases[] = {
        {"halves", true, "RESTAURANT(LUNCH)", "Cash", 0, "Restaurant Guest Bill", "1238", "13", "124", "56", "10", "0", ""},
        {"room service", true, "ROOM SERVICE(DINNER)", "Room Transfer", 305, "Room Service", "1238", "13", "124", "56",
         "10", "305", ""},
        {"buffet", true, "BUFFET MENU(LUNCH)", "Cash", 0, "BUFFET MENU", "1238", "13", "124", "56", "10", "0",
         "Lunch Buffet"},
        {"no header", false, "BUFFET MENU(LUNCH)", "Cash", 0, "Restaurant Guest Bill", "", "", "", "", "", "", ""},
    };
    // The rows are written straight to the tables under numbers of their own, 41 to 44, with no
    // order, preview or settlement before them, so the copy has nothing but these rows to read.
    qint64 bill = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++bill;
        database().exec("INSERT INTO bill1 (kotno, paymode, time, tableno, date) VALUES (?, ?, ?, '5', ?)",
                        {bill, c.payMode, c.orderType, clerk().businessDate});
        // Each case gets a buffet row, also those that must not print it, so an empty buffet text
        // comes from the header or its order type and not from a lack of data.
        database().exec("INSERT INTO tblBuffetLink (fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                        "VALUES (?, ?, 'Lunch Buffet', 150, 2, 300)",
                        {bill, bill});
        if (c.header)
            database().exec("INSERT INTO tbldiscount (kotno, date, tableno, totalcost, damount, service, tax, serp, taxp, "
                            "gName, kotmain, NewRoom, Company, time, fldAdvPayment, ttotal) "
                            "VALUES (?, ?, '5', 1237.5, 12.5, 123.5, 55.5, '10', '15', ' KARIM ', '12,13', ?, '', ?, 0, "
                            "1416.5)",
                            {bill, clerk().businessDate, c.newRoom, c.orderType});
        const report::Formulas f = settledBillReport(database(), restaurant(), bill).formulas;
        EXPECT_EQ(report::formulaValue(f, "forRestaurentName"), c.title);
        EXPECT_EQ(report::formulaValue(f, "forTotal"), c.total);
        EXPECT_EQ(report::formulaValue(f, "forDiscount"), c.discount);
        EXPECT_EQ(report::formulaValue(f, "forTotalServiceCharge"), c.service);
        EXPECT_EQ(report::formulaValue(f, "forGovtTax"), c.vat);
        EXPECT_EQ(report::formulaValue(f, "forServiceCharge"), c.serp);
        EXPECT_EQ(report::formulaValue(f, "forRoomNo"), c.room);
        EXPECT_EQ(report::formulaValue(f, "forGuestName"), c.header ? "KARIM" : "");
        EXPECT_EQ(report::formulaValue(f, "forKotMain"), c.header ? "12,13" : "");
        EXPECT_EQ(report::formulaValue(f, "forPayMode"), c.payMode);
        EXPECT_EQ(report::formulaValue(f, "forDuplicate"), "Auto Print");
        EXPECT_EQ(report::formulaValue(f, "forBuffetMenu"), c.buffet);
        EXPECT_EQ(report::formulaValue(f, "forUPrc"), *c.buffet ? "150.00" : "");
        EXPECT_EQ(report::formulaValue(f, "forQty"), *c.buffet ? "2" : "");
        EXPECT_EQ(report::formulaValue(f, "forTotPrc"), *c.buffet ? "300.00" : "");
        // The flag tells a formula that is absent from one that is empty; the text alone would
        // look the same. It starts true so that the call has to clear it.
        bool challan = true;
        report::formulaValue(f, "forChallanNo", &challan);
        EXPECT_FALSE(challan);
    }
}

// The restaurant's receipts of one business date, after its receipt 0009 and
// beside receipts of other prefixes and days: 0010, 0011, 0012 in turn, each
// row read whole. 1250.50 is stored unrounded and worded as 1250 (a half to
// the even neighbour), 1251.50 as 1252; the guest's name with its apostrophe
// is the "on account of", no guest name, room or card; a cash receipt names
// no bank, a card one its account.
TEST_F(Settling, EachReceiptOfTheDayTakesTheNextSerialOfItsPrefixAndIsStoredWhole)
{
    // Beside the day's own 0009 stand serial 0099 under F, 0001 under C and 0042 of the day
    // before. Counting across prefixes or days would give 0100 or 0043 in place of 0010.
    for (const char* no : {"R202403300009", "F202403300099", "C202403300001", "R202403290042"})
        database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, ?, 1)", {clerk().businessDate, no});
    const struct {
        const char* price;
        const char* payMode;
        const char* chargeTo;
        const char* number;
        const char* taka;
        const char* words;
    } cases[] = {
        {"1250.50", "Cash", "", "R202403300010", "1250.5", "One Thousand Two Hundred Fifty Taka Only."},
        {"1251.50", "Cash", "", "R202403300011", "1251.5", "One Thousand Two Hundred Fifty Two Taka Only."},
        {"333.25", "Credit Card", "EBL MASTER", "R202403300012", "333.25", "Three Hundred Thirty Three Taka Only."},
    };
    int table = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const QString t = QString::number(table++);
        save(line(t, "F0001", "1", c.price));
        Settlement s = previewed(parseTableRef(t));
        // Set after the preview, so the receipt's wording comes from the settlement. The
        // apostrophe would break a statement put together from plain text.
        s.guestName = "O'Brien";
        s.company = "ACME LTD";
        s.payMode = c.payMode;
        s.chargeTo = c.chargeTo;
        const SettlementResult r = settle(s);
        ASSERT_EQ(r.kind, SettlementResult::Settled);
        EXPECT_EQ(r.receiptNo, c.number);
        const RecordSet m = database().query("SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {c.number});
        ASSERT_EQ(m.rowCount(), 1);
        // The column count is fixed at 13, so a column added to the table fails this test until it
        // is looked at here too.
        EXPECT_EQ(m.columns().size(), 13);
        EXPECT_EQ(m.date("date"), clerk().businessDate);
        // Empty is not the same as NULL: these columns have nothing to say and must hold an empty
        // string.
        for (const char* empty : {"fldGuestName", "Roomno", "Rcard"}) {
            EXPECT_FALSE(m.isNull(empty)) << empty;
            EXPECT_EQ(m.text(empty), "") << empty;
        }
        EXPECT_EQ(m.text("fldCompany"), "ACME LTD");
        EXPECT_EQ(m.money("Taka"), *Money::parse(c.taka));
        EXPECT_EQ(m.text("TakaInWord"), c.words);
        EXPECT_EQ(m.text("OnAccountOf"), "O'Brien");
        EXPECT_EQ(m.text("PayMode"), c.payMode);
        // A cash receipt has an empty bank name and a card one the account picked, which is why
        // the expected value is the case's charge-to.
        EXPECT_FALSE(m.isNull("BankName"));
        EXPECT_EQ(m.text("BankName"), c.chargeTo);
        EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
        EXPECT_EQ(m.text("UserId"), "CASHIER");
    }
}

// A cash settlement read whole: every column of the settled row as worked
// out from the bill (table 5, lunch, 1000 gross, 10% off with its reason),
// and the audit row in the box texts the tab showed.
TEST_F(Settling, ACashSettlementStoresTheSettledRowAndItsAuditRowWhole)
{
    const qint64 bill = tableFive();
    // 10 % off 1000 leaves 900, with no service or VAT, so net, payable and cash received are one
    // figure in the row below.
    Settlement s = previewed(parseTableRef("5"), "0", "0", "10");
    s.payMode = "Cash";
    s.chargeTo = "205";  // a room number under Cash still takes the cash row
    s.remark = "owner's guest";
    // These three texts are set apart from the amounts and show in the audit row: the price there
    // is 1000 as displayed, while the settled row's totalprice is 900.
    s.priceText = "1000";  // the food total as the tab shows it, plain
    s.netText = "900.00";
    s.amountText = "900.00";
    ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
    const QStringList row = test::storedRows(
        database(),
        "SELECT tableno, Roomno, chargeto, kotno, waiterno, totalprice, amount, paymode, discount, paid, disamount, "
        "scode, userid, kotmain, CancelReason, fldCash, fldCredit, fldCard, fldVoid, fldComp, fldString "
        "FROM bill1 WHERE kotno = ?",
        {bill});
    ASSERT_EQ(row.size(), 1);
    // totalprice is the net after the discount; adding disamount gives the gross again, 900 + 100.
    // The typed charge-to 205 is replaced by 0 under Cash.
    EXPECT_EQ(row.front(), QString("tableno=5 | roomno=0 | chargeto=0 | kotno=%1 | waiterno=RAHIM | totalprice=900 | "
                                   "amount=900 | paymode=Cash | discount=10 | paid=1 | disamount=100 | scode=SLA01 | "
                                   "userid=CASHIER | kotmain=12 | cancelreason=owner's guest | fldcash=900 | "
                                   "fldcredit=0 | fldcard=0 | fldvoid=0 | fldcomp=0 | fldstring=Cash")
                               .arg(bill));
    EXPECT_EQ(database().scalar("SELECT \"time\" FROM bill1 WHERE kotno = ?", {bill}).toString(), "RESTAURANT(LUNCH)");
    const RecordSet audit =
        database().query("SELECT fldAction, fldWhat FROM tblAudit WHERE fldDetails = 'Rest. Bill Receive'");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.row(0).text("fldAction"),
              QString("Bill No.: %1, Price: 1000, Amount: 900.00, Payable: 900.00, Discount %: 10").arg(bill));
    // The audit keeps the charge-to as it was typed, 205, although the settled row stores 0.
    EXPECT_EQ(audit.row(0).text("fldWhat"), "Pay Mode: Cash, Charge To: 205");
}

// A bill received on another workstation while this one still shows it with
// a food discount and no reason: the second press is told the bill is
// received, not sent to write a reason for a bill it cannot receive.
TEST_F(Settling, ABillReceivedMeanwhileIsSaidReceivedBeforeItsMissingDiscountReason)
{
    tableFive();
    Settlement shown = previewed(parseTableRef("5"), "0", "0", "10");
    Settlement other = shown;
    other.payMode = "Cash";
    other.remark = "regular guest";
    ASSERT_EQ(settle(other).kind, SettlementResult::Settled);
    shown.payMode = "Cash";
    // shown has its discount and no remark, so both refusals would apply and the order of the
    // checks decides. With the cleared pay mode below, that order is: pay mode, bill received,
    // reason.
    EXPECT_EQ(settle(shown).kind, SettlementResult::AlreadySettled);
    shown.payMode.clear();  // the empty pay mode is still said first
    EXPECT_EQ(settle(shown).kind, SettlementResult::NoPayMode);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 1);
}

// Each mode the restaurant posts to the city ledger, with its tips: the
// settled row's amount columns, every ledger row in the order written and
// whether a receipt is issued. The card's tips are under "Credit Card", the
// company's under "Company", the other modes' under "Others"; a card without
// routing writes its own row alone; tips of less than nothing write no row;
// a mode other than the card consults no routing.
TEST_F(Settling, EachLedgerModeWritesItsRowsAndItsTipsUnderItsOwnLedgerType)
{
    // Neither of these two accounts has routing: the card's 1 appears as the 1.00 % in its row's
    // wording, and the cheque account's row names no percentage.
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0300', 'OWN CARD', 'CREDIT CARD', 1)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0301', 'DUTCH CHEQUE', 'BANK', NULL)");
    const char* const tipsOf = "TIPS_Restaurant";
    const QString commission = "RESTAURANT(LUNCH)(Bank Commission %1%)_Restaurant";
    const struct {
        const char *mode, *chargeTo, *tips;
        // The reason is stored for the card and for company credit. M-Banking and Bank Cheque put
        // their 1265 in fldVoid and leave the reason NULL, though the same remark is given to all.
        const char* columns;  // fldCash | fldCredit | fldCard | fldVoid | fldComp | CancelReason
        // 1265 is the bill of 1000 with 10 % service and 15 % VAT on 1100. Tips come as a separate
        // charge on the picked account, so they are in none of the amount columns.
        QStringList rows;     // AC_NO | AC_NAME | BY | DR | CR | CR_Type | PERTICULAR | LedgerType | Card
        int receipts;
    } cases[] = {
        // Picked with blanks around it: the ledger and the settled row take
        // the account's name trimmed, the receipt as it stood.
        {"Credit Card", " EBL MASTER ", "50", "0 | 0 | 1265 | 0 | 0 | why",
         {"HA0002 | MASTER CREDIT CARD | CHARGE | 1265 | 0 | NULL | RESTAURANT(LUNCH)_Restaurant | CREDIT CARD | EBL MASTER",
          "HA0025 | EASTERN BANK LTD. (CARD) | CHARGE | 1265 | 0 | NULL | RESTAURANT(LUNCH)_Restaurant | CREDIT CARD | EBL MASTER",
          // 3.5 % of 1265 is 44.275, shown 44.28.
          "HA0025 | EASTERN BANK LTD. (CARD) | PAYMENT | 0 | 44.28 | ADJUSTMENT | " + commission.arg("3.50") + " | CREDIT CARD | EBL MASTER",
          "HA0125 | EBL MASTER | CHARGE | 1265 | 0 | NULL | " + commission.arg("3.50") + " | CREDIT CARD | EBL MASTER",
          QString("HA0125 | EBL MASTER | CHARGE | 50 | 0 | NULL | ") + tipsOf + " | Credit Card | EBL MASTER"},
         1},
        {"Credit Card", "OWN CARD", "0", "0 | 0 | 1265 | 0 | 0 | why",
         {"HA0300 | OWN CARD | CHARGE | 1265 | 0 | NULL | " + commission.arg("1.00") + " | CREDIT CARD | OWN CARD"},
         1},
        {"Credit", "ACME LTD", "25", "0 | 1265 | 0 | 0 | 0 | why",
         {"HA0200 | ACME LTD | CHARGE | 1265 | 0 | NULL | RESTAURANT(LUNCH)_Restaurant | Company | NULL",
          QString("HA0200 | ACME LTD | CHARGE | 25 | 0 | NULL | ") + tipsOf + " | Company | NULL"},
         0},
        {"M-Banking", "EBL MASTER", "-5", "0 | 0 | 0 | 1265 | 0 | NULL",
         {"HA0125 | EBL MASTER | CHARGE | 1265 | 0 | NULL | RESTAURANT(LUNCH)_Restaurant | Others | NULL"},
         0},
        {"Bank Cheque", "DUTCH CHEQUE", "10", "0 | 0 | 0 | 1265 | 0 | NULL",
         {"HA0301 | DUTCH CHEQUE | CHARGE | 1265 | 0 | NULL | RESTAURANT(LUNCH)_Restaurant | Others | NULL",
          QString("HA0301 | DUTCH CHEQUE | CHARGE | 10 | 0 | NULL | ") + tipsOf + " | Others | NULL"},
         0},
    };
    const auto plain = [](const QStringList& rows) {
        QStringList out;
        for (const QString& r : rows) {
            QStringList cells;
            for (const QString& c : r.split(" | "))
                cells << c.section('=', 1);
            out << cells.join(" | ");
        }
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.chargeTo);
        const qint64 bill = tableFive();
        // Receipts of the earlier cases stay in the table, so the case is judged by how many were
        // added.
        const int receipts = count("SELECT COUNT(*) FROM tblMoneyReceipt");
        Settlement s = previewed(parseTableRef("5"), "10", "15");
        s.payMode = c.mode;
        s.chargeTo = c.chargeTo;
        s.remark = " why ";  // stored without its blanks where the mode stores it
        s.tips = *Money::parse(c.tips);
        ASSERT_EQ(settle(s).kind, SettlementResult::Settled);
        EXPECT_EQ(plain(test::storedRows(database(),
                                         "SELECT fldCash, fldCredit, fldCard, fldVoid, fldComp, CancelReason FROM bill1 "
                                         "WHERE kotno = ?",
                                         {bill})),
                  QStringList{c.columns});
        EXPECT_EQ(plain(test::storedRows(database(),
                                         "SELECT AC_NO, AC_NAME, BY, DR, CR, CR_Type, PERTICULAR, LedgerType, Card "
                                         "FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                         {QString::number(bill)})),
                  c.rows);
        // The condition selects the rows that are wrong in type, KOT reference or date; none may
        // match.
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND (TYPE <> 'FOOD' OR REF <> '12' OR DATE <> ?)",
                        {QString::number(bill), QDate(2024, 3, 30)}),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt") - receipts, c.receipts);
        for (const char* column : {"fldString", "chargeto"})
            EXPECT_EQ(variantText(database().scalar(QStringLiteral("SELECT %1 FROM bill1 WHERE kotno = ?").arg(column), {bill})),
                      QString::fromLatin1(c.chargeTo).trimmed())
                << column;
        // The receipt keeps the blanks around the account's name that the settled row drops. Both
        // card cases issue a receipt over 1265, so sorting by number downwards picks the latest.
        if (c.receipts > 0) {
            EXPECT_EQ(variantText(database().scalar("SELECT BankName FROM tblMoneyReceipt WHERE Taka = 1265 AND "
                                                    "PayMode = ? ORDER BY fldReceiptNo DESC",
                                                    {QString::fromLatin1(c.mode)})),
                      c.chargeTo);
        }
    }
}

// The printable lines of bills of every shape, each rebuilt twice (one set
// stays): without a discount the number after the summary goes unused; a
// bill of beverage alone has no food part and its separators at 2 and 3; a
// discount that rounds to nothing writes no line; cancelled lines and lines
// neither food nor beverage count nowhere; a buffet's food lines print no
// prices while its summary sums them. The generated lines carry the bill
// side's date, covers and clerk; the item lines what the order lines hold.
TEST_F(Settling, EachShapeOfBillHasItsPrintableLinesNumberedInOrder)
{
    // This item's group is neither food nor beverage; the case "nothing to bill" needs it for a
    // bill that has a line but nothing to charge.
    addItem("X0001", "Cigar", 500, "Others", "TOBACCO");
    struct Ordered {
        const char *code, *qty, *price, *type;
    };
    const struct {
        const char* name;
        std::vector<Ordered> lines;
        bool cancelFirst;
        const char *orderType, *food, *beverage;
        // Numbers can be skipped: without food the list begins at 2, and a missing discount line
        // leaves a gap, as from 4 to 6 in the first case. Code that reads sin may rely on its
        // order but not on an unbroken count.
        QStringList printed;  // sin code name quantity unit total ("-": none)
        // The net is food and beverage after their discounts. For the buffet that is 300 - 30 +
        // 150 = 420; for 4 % of 10 the 0.4 rounds to 0 and the net stays 10.
        int net;
    } cases[] = {
        {"no discount", {{"F0001", "1", "1000", nullptr}, {"F0002", "1", "250", nullptr}, {"B0001", "2", "150", nullptr}},
         false, "RESTAURANT(LUNCH)", "0", "0",
         {"1 F0001 Chicken Curry 1 1000 1000", "2 F0002 Fried Rice 1 250 250", "3 FD9999 - - - -",
          "4 FD9999 Summary of Food ... - - 1250", "6 BG9999 - - - -", "7 BG9999 - - - -",
          "8 B0001 Lemon Juice 2 150 300", "9 BG9999 - - - -", "10 BG9999 Summary of Beverage ... - - 300"},
         1550},
        {"beverage alone", {{"B0001", "2", "150", nullptr}}, false, "RESTAURANT(LUNCH)", "10", "10",
         {"2 BG9999 - - - -", "3 BG9999 - - - -", "4 B0001 Lemon Juice 2 150 300", "5 BG9999 - - - -",
          "6 BG9999 Summary of Beverage ... - - 300", "7 BG9999 Beverage Discount 10 % - - -30",
          "8 BG9999 Total of Beverage ... - - 270"},
         270},
        {"4 % of 10", {{"F0001", "1", "10", nullptr}}, false, "RESTAURANT(LUNCH)", "4", "10",
         {"1 F0001 Chicken Curry 1 10 10", "2 FD9999 - - - -", "3 FD9999 Summary of Food ... - - 10",
          "5 BG9999 - - - -", "6 BG9999 - - - -"},
         10},
        {"nothing to bill", {{"X0001", "1", "500", nullptr}}, false, "RESTAURANT(LUNCH)", "10", "10",
         {"2 BG9999 - - - -", "3 BG9999 - - - -"}, 0},
        {"a cancelled food line", {{"F0001", "1", "1000", nullptr}, {"B0001", "1", "150", nullptr}}, true,
         "RESTAURANT(LUNCH)", "10", "0",
         {"2 BG9999 - - - -", "3 BG9999 - - - -", "4 B0001 Lemon Juice 1 150 150", "5 BG9999 - - - -",
          "6 BG9999 Summary of Beverage ... - - 150"},
         150},
        {"a buffet", {{"ZA001", "2", "135", "BUFFET MENU(LUNCH)"}, {"B0001", "1", "150", nullptr}}, false,
         "BUFFET MENU(LUNCH)", "10", "0",
         {"1 D0001 dessert - - -", "2 R0001 rice - - -", "3 S0001 soup - - -", "4 FD9999 - - - -",
          "5 FD9999 Summary of Food ... - - 300", "6 FD9999 Food Discount 10 % - - -30",
          "7 FD9999 Total of Food ... - - 270", "8 BG9999 - - - -", "9 BG9999 - - - -",
          "10 B0001 Lemon Juice 1 150 150", "11 BG9999 - - - -", "12 BG9999 Summary of Beverage ... - - 150"},
         420},
    };
    int table = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString t = QString::number(table++);
        qint64 bill = 0;
        for (const Ordered& o : c.lines) {
            const OrderLineResult r = save(line(t, o.code, o.qty, o.price, bill, o.type ? o.type : "RESTAURANT(LUNCH)"));
            ASSERT_EQ(r.kind, OrderLineResult::Saved);
            bill = r.bill;
        }
        if (c.cancelFirst)
            database().exec("UPDATE sales SET cancel = 'Y' WHERE LineId = ?", {lineId(bill, c.lines.front().code)});
        // The head is dated the 29th with three covers, the order lines the 30th with two. The
        // last check uses this difference to tell which side a printed value came from.
        BillHead h;
        h.bill = bill;
        h.date = QDate(2024, 3, 29);
        h.table = t;
        h.waiter = "RAHIM";
        h.orderType = c.orderType;
        h.kotNo = "12";
        h.pax = 3;
        ProcessResult r;
        // The second run must replace the first one's lines; if it added to them, each number
        // would appear twice in the comparison.
        for (int run = 0; run < 2; ++run)
            r = processBill(database(), restaurant(), h, {*Money::parse(c.food), *Money::parse(c.beverage), Money()}, {},
                            clerk());
        ASSERT_EQ(r.kind, ProcessResult::Done);
        EXPECT_EQ(r.state.BillNet, Money::fromTaka(c.net));
        QStringList printed;
        const RecordSet rs = database().query(
            "SELECT sin, itemcode, itemname, quentity, unitprice, totalprice FROM SalesSub WHERE kotno = ? ORDER BY sin",
            {bill});
        for (const RecordRow& row : rs.each()) {
            QStringList cells{row.text("sin"), row.text("itemcode")};
            for (const char* col : {"itemname", "quentity", "unitprice", "totalprice"})
                cells << (row.isNull(col) ? QStringLiteral("-") : row.text(col));
            printed << cells.join(' ');
        }
        EXPECT_EQ(printed, c.printed);
    }
    // The bill side's values on a generated line, the order line's on an item line.
    const qint64 last = variantNumber(database().scalar("SELECT MAX(kotno) FROM SalesSub"));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, tableno, roomno, waiterno, time, itementryuser, printuser, KotMain, person "
                               "FROM SalesSub WHERE kotno = ? AND sin IN (4, 10) ORDER BY sin",
                               {last}),
              (QStringList{"date=" + variantText(QVariant(QDate(2024, 3, 29))) + " | tableno=25 | roomno=0 | "
                           "waiterno=RAHIM | time=BUFFET MENU(LUNCH) | itementryuser=CASHIER | printuser=CASHIER | "
                           "kotmain=12 | person=3",
                           "date=" + variantText(QVariant(QDate(2024, 3, 30))) + " | tableno=25 | roomno=0 | "
                           "waiterno=RAHIM | time=RESTAURANT(LUNCH) | itementryuser=CASHIER | printuser=Nil | "
                           "kotmain=12 | person=2"}));
}
