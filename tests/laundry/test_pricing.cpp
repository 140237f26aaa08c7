// A laundry bill's pricing: the discount of each group to the poisa, service
// charge and VAT, the express surcharge of half the net (once), the header
// and the printable lines.

#include "laundryfixture.h"

#include "reportengine/reporttemplate.h"
#include "support/builders.h"

#include <functional>

using namespace hotel;
using namespace hotel::laundry;

using Pricing_ = LaundryTest;

// Each bill holds c.shirts shirts at 100 and a saree at 200, and the figures build on one another:
// discount off the gross, service on the net, VAT on net plus service. For the second row, 12.5 %
// of 400 is 50, the net 350, service 35, VAT 15 % of 385 = 57.75 and the grand total 442.75. A VAT
// taken on the net alone would give 52.50 and fail.
TEST_F(Pricing_, FiguresOfABillByDiscountAndRates)
{
    struct Case {
        const char* shirts;  // at 100, with one saree at 200
        const char* pct;
        const char* ser;
        const char* vat;
        // The expected rate is a column apart from pct because the two can differ: 33.333 is
        // typed, yet the pricing must report 33.33.
        const char* discount, *net, *service, *vatAmount, *grand, *rate;
    };
    const Case cases[] = {
        {"2", "0", "10", "15", "0", "400", "40", "66", "506", "0"},
        {"2", "12.5", "10", "15", "50", "350", "35", "57.75", "442.75", "12.5"},
        {"1", "33.333", "0", "0", "100", "200", "0", "0", "200", "33.33"},  // 99.999 to the poisa
        {"3", "10", "0", "15", "50", "450", "0", "67.5", "517.5", "10"},
    };
    for (const Case& c : cases) {
        // Every case bills room 101, so the order lines of the case before are cleared first;
        // otherwise they could be counted with the new ones.
        database().exec("DELETE FROM salesHK");
        const qint64 b = bill("101", c.shirts);
        const Pricing p = processed(b, c.pct, c.ser, c.vat);
        const pos::BillState& s = p.state;
        SCOPED_TRACE(std::string(c.shirts) + " at " + c.pct);
        // Expected figures are kept as text and parsed to Money, so 57.75 or 442.75 is compared as
        // an exact amount and not through a binary fraction.
        EXPECT_EQ(s.BillDiscount, *Money::parse(c.discount));
        EXPECT_EQ(s.BillNet, *Money::parse(c.net));
        EXPECT_EQ(s.BillServiceAmt, *Money::parse(c.service));
        EXPECT_EQ(s.BillVatAmt, *Money::parse(c.vatAmount));
        EXPECT_EQ(s.BillGrandTotal, *Money::parse(c.grand));
        EXPECT_EQ(s.DiscountRate, *Money::parse(c.rate));
        // The cases leave out the express argument of processed, so a surcharge showing up here
        // would mean that it is applied unasked.
        EXPECT_TRUE(p.ExpressAmount.isZero());
    }
}

// One sock at 0.25 with 10 % off discounts exactly 0.025, a tie between 0.02 and 0.03. It takes a
// tie to tell half-to-even from half-up, which would give 0.03.
TEST_F(Pricing_, GroupDiscountsRoundHalfToEvenPoisa)
{
    addItem("LK001", "Sock", 0.25_tk, "KIDS", "LAUNDRY");
    const qint64 b = addLine(database(), order("101", "LK001", "1"), clerk()).bill;
    Pricing p;
    // The percentages go in as two Money values, one for each column that a later test reads back
    // as Food and Beverage. The figures come back through p, which is why it is declared before
    // the call.
    ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), p));
    // 0.025 goes to the even neighbour: 0.02.
    EXPECT_EQ(p.state.BillDiscount, *Money::parse("0.02"));
}

// Two shirts give a net of 200. Express adds 100, and the rates then apply to the raised net:
// service 10 % of 300 = 30, subtotal 330, VAT 15 % of 330 = 49.50, grand total 379.50. Adding the
// surcharge after the rates would leave service at 20.
TEST_F(Pricing_, ExpressAddsHalfTheNetOnceAndTheHeaderFollows)
{
    const qint64 b = addLine(database(), order("101", "LG001", "2"), clerk()).bill;  // net 200
    Pricing p = processed(b, "0", "10", "15", true);
    const pos::BillState& s = p.state;
    EXPECT_EQ(p.ExpressAmount, Money::fromTaka(100));
    EXPECT_EQ(s.BillNet, Money::fromTaka(300));
    EXPECT_EQ(s.BillServiceAmt, Money::fromTaka(30));
    EXPECT_EQ(s.BillVatAmt, *Money::parse("49.5"));
    EXPECT_EQ(s.BillSubTotal, Money::fromTaka(330));
    EXPECT_EQ(s.BillGrandTotal, *Money::parse("379.5"));
    // A second express on the same pricing starts from the lines again.
    computeTotals(p, true);
    // Had computeTotals taken half of the net already raised, the second call would have made 300
    // into 450. The net must therefore be worked out anew from the gross on each call.
    EXPECT_EQ(p.state.BillNet, Money::fromTaka(300));

    // The checks below read the columns by position, so a column added or moved in this list
    // shifts the indexes they use.
    const RecordSet h = database().query("SELECT totalcost, gtotal, service, tax, stotal, ttotal, serp, taxp, Express, "
                                         "KotMain, gName, date FROM tblDiscountHK WHERE kotno = ?",
                                         {b});
    ASSERT_EQ(h.rowCount(), 1);
    // totalcost holds the net with the surcharge in it, while gtotal stays at the 200 of the
    // lines; the two differ by the express amount here, as there is no discount.
    EXPECT_EQ(h.money(0), Money::fromTaka(300));
    EXPECT_EQ(h.money(1), Money::fromTaka(200));
    EXPECT_EQ(h.money(5), *Money::parse("379.5"));
    EXPECT_EQ(h.text(6), "10");
    EXPECT_EQ(h.text(7), "15");
    EXPECT_EQ(h.money(8), Money());  // the settlement records the surcharge
    EXPECT_EQ(h.text(9), "7");
    EXPECT_EQ(h.text(10), "MR.  JOHN  SMITH");
    // One audit row for the express although the totals were computed twice: the second
    // computeTotals was given just the pricing and no database to write to.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad. Bill Express'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min. Bill Preview'"), 1);
    // The bill has a single order line, and processing it must leave that line marked as printed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ? AND billprint = 'Y'", {b}), 1);
}

// computeTotals needs no stored bill, just a gross. Half of 12.25 is 6.125, a tie that goes to the
// even 6.12, and the net follows from the rounded surcharge: 12.25 + 6.12 = 18.37. Half-up would
// give 6.13 and 18.38.
TEST_F(Pricing_, ExpressOnAnOddNet)
{
    Pricing p;
    p.state.BillGross = *Money::parse("12.25");
    computeTotals(p, true);
    EXPECT_EQ(p.ExpressAmount, *Money::parse("6.12"));
    EXPECT_EQ(p.state.BillNet, *Money::parse("18.37"));
    Pricing zero;
    computeTotals(zero, true);
    EXPECT_TRUE(zero.ExpressAmount.isZero());
}

// The rate is the discount set against the gross, and a free item makes that gross zero. The typed
// 20 must then come out as a rate of zero, in the pricing and in the stored header alike, without
// a division by zero.
TEST_F(Pricing_, ADiscountOnAZeroGrossHasRateZero)
{
    addItem("LF001", "Free Press", 0, "OTHERS", "PRESS");
    const qint64 b = addLine(database(), order("101", "LF001", "1"), clerk()).bill;
    const Pricing p = processed(b, "20");
    EXPECT_TRUE(p.state.DiscountRate.isZero());
    EXPECT_TRUE(p.state.BillGrandTotal.isZero());
    EXPECT_EQ(database().scalarMoney("SELECT drate FROM tblDiscountHK WHERE kotno = ?", {b}), Money());
}

TEST_F(Pricing_, OkTwiceKeepsOneDiscountRowAndRebuildsTheLines)
{
    const qint64 b = bill();
    Pricing p;
    saveDiscount(database(), b, Money::fromTaka(5), Money(), p);
    // The second Ok must replace the first one's 5 % instead of adding a row. The 3 % for the
    // other group takes nothing off, because this bill's lines form a single group.
    saveDiscount(database(), b, Money::fromTaka(10), Money::fromTaka(3), p);
    const RecordSet d = database().query("SELECT Food, Beverage, Tips FROM AllHKDiscount WHERE kotno = ?", {b});
    ASSERT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.money(0), Money::fromTaka(10));
    EXPECT_EQ(d.money(1), Money::fromTaka(3));
    EXPECT_EQ(d.money(2), Money());
    // Two item lines, then the group's total, discount and net, in order.
    const RecordSet lines = database().query("SELECT LineKind, totalprice FROM SalesSubHK WHERE kotno = ? ORDER BY sin", {b});
    ASSERT_EQ(lines.rowCount(), 5);
    QStringList kinds;
    for (int r = 0; r < lines.rowCount(); ++r)
        kinds << variantText(lines.at(r, 0));
    // The order comes from sin, and the positions matter below: row 3 is the discount, 10 % of the
    // gross of 400 = 40, and row 4 the remaining 360.
    EXPECT_EQ(kinds.join(','), "ITEM,ITEM,SUMMARY,DISCOUNT,TOTAL");
    EXPECT_EQ(lines.moneyAt(3, 1), Money::fromTaka(40));
    EXPECT_EQ(lines.moneyAt(4, 1), Money::fromTaka(360));
    // The loaded bill brings the stored percentages back.
    const LoadedBill lb = loadBill(database(), "101");
    ASSERT_TRUE(lb.found);
    EXPECT_EQ(lb.head.bill, b);
    EXPECT_EQ(lb.foodPct, Money::fromTaka(10));
    EXPECT_EQ(lb.guests, "MR.  JOHN  SMITH");
    // More guests stand one a line by first name, each line but the last
    // ending in a comma and a blank; one without a title is left out.
    database().exec("INSERT INTO MasterSub(roomno, gust, gname2, fname, lname, rcard) "
                    "SELECT 101, 1, 'MRS.', 'JANE', 'SMITH', rcard FROM MasterSub WHERE roomno = 101");
    // The SELECT reads the table it inserts into, and room 101 has at least two rows by now, so
    // ANN goes in more than once. Without a title none of those rows may show.
    database().exec("INSERT INTO MasterSub(roomno, gust, gname2, fname, lname, rcard) "
                    "SELECT 101, 1, NULL, 'ANN', 'SMITH', rcard FROM MasterSub WHERE roomno = 101");
    EXPECT_EQ(loadBill(database(), "101").guests, "MRS.  JANE  SMITH, \nMR.  JOHN  SMITH");
}

// Process takes Ok again: the printable lines Ok wrote are kept only while
// nothing they stand on changed; a line edited, added or taken off, another
// percentage, or another workstation's Ok in between, and they are written
// again from the lines as they are.
TEST_F(Pricing_, OkTakenAgainKeepsThePrintableLinesOnlyWhileNothingChanged)
{
    const qint64 b = bill();
    // The five columns are what the tests compare between one Ok and the next; person is among
    // them so that a change of staff alone shows up.
    const auto printed = [&] {
        return database().query("SELECT LineKind, itemcode, quentity, totalprice, person FROM SalesSubHK "
                                "WHERE kotno = ? ORDER BY sin",
                                {b}).rows();
    };
    // The line id is looked up at each call instead of being kept, so the edits below act on the
    // shirt line as it stands at that moment.
    const auto shirtLine = [&] {
        return database().scalar("SELECT LineId FROM salesHK WHERE kotno = ? AND itemcode = 'LG001'", {b}).toLongLong();
    };
    // p is used again for the later calls on purpose: an Ok can keep the printed lines only when
    // the pricing passed in stems from the Ok that wrote them.
    Pricing p;
    ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), p));
    const auto first = printed();
    ASSERT_EQ(first.size(), 5);
    // Unchanged: one hold and one read, the same lines; a rebuild from
    // nothing writes the discount row and the three kinds of lines again.
    qint64 before = database().statementCount();
    ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), p));
    const qint64 kept = database().statementCount() - before;
    EXPECT_EQ(printed(), first);
    // An empty Pricing carries nothing from an earlier Ok and so forces the full rebuild. Its
    // statement count less that of the kept case leaves just the extra writes.
    Pricing again;
    before = database().statementCount();
    ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), again));
    EXPECT_EQ(database().statementCount() - before - kept, 4);
    EXPECT_EQ(printed(), first);

    struct Case {
        const char* what;
        std::function<void()> change;
        int itemLines;
        const char* staff;  // the shirts' line's person on the printed line
    };
    // The cases run on the same bill and build on one another, so their order counts: staff id 44
    // set by the second stays for the rest, and the line taken off by the fourth is the one the
    // third added. The changes are lambdas, so their lookups run when the case does and not while
    // the table is built.
    const Case cases[] = {
        {"the quantity edited", [&] { editLine(database(), shirtLine(), Money::fromTaka(3), 12, {}, clerk()); }, 2, "12"},
        {"the staff id alone edited", [&] { editLine(database(), shirtLine(), Money::fromTaka(3), 44, {}, clerk()); }, 2,
         "44"},
        {"a line added", [&] { addLine(database(), order("101", "LG002", "1", b), clerk()); }, 3, "44"},
        {"a line taken off",
         [&] {
             cancelLine(database(), database().scalar("SELECT LineId FROM salesHK WHERE kotno = ? AND itemcode = 'LG002'",
                                                       {b}).toLongLong());
         },
         2, "44"},
        {"another workstation's Ok", [&] {
             Pricing other;
             saveDiscount(database(), b, Money::fromTaka(20), Money(), other);
         }, 2, "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // p still stands for the lines before the change, so keeping them here would leave stale
        // lines on the bill. The fresh Pricing below rebuilds from nothing and gives the lines to
        // compare with.
        ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), p));
        // After the other workstation's Ok the stored percentage is 20, and this Ok has to bring
        // it back to 10.
        EXPECT_EQ(database().scalarMoney("SELECT Food FROM AllHKDiscount WHERE kotno = ?", {b}), Money::fromTaka(10));
        Pricing fresh;
        const auto lines = printed();
        ASSERT_TRUE(saveDiscount(database(), b, Money::fromTaka(10), Money(), fresh));
        EXPECT_EQ(lines, printed()) << "the lines a rebuild from nothing writes";
        EXPECT_EQ(test::rowCount(database(), "SalesSubHK", "kotno = ? AND LineKind = 'ITEM'", {b}), c.itemLines);
        EXPECT_EQ(database().scalar("SELECT person FROM SalesSubHK WHERE kotno = ? AND itemcode = 'LG001'", {b})
                      .toString(),
                  c.staff);
        // The fresh save was the latest Ok. Carrying it over leaves the next case's own change as
        // the one difference; with the old p, an Ok in between would already be a reason to
        // rebuild.
        p = fresh;
    }
}

// The print request is run as a query, to show that its selection and parameters fit together: two
// items, then the group's total, discount and net make 5 rows. Both templates are loaded as well,
// since a missing or unreadable one would otherwise show up just when a clerk prints.
TEST_F(Pricing_, TheBillPrintsItsLines)
{
    const qint64 b = bill();
    const Pricing p = processed(b, "10");
    const report::ReportRequest r = billPrint(b, header(b), p);
    EXPECT_EQ(r.templateName, "rptHouseKeeping_Pesk.rpt");
    EXPECT_EQ(r.windowTitle, "House Keeping Bill");
    const RecordSet rows = database().query(r.selection, r.params);
    EXPECT_EQ(rows.rowCount(), 5);
    EXPECT_NO_THROW(report::loadTemplate(report::templatePath(r.templateName)));
    EXPECT_NO_THROW(report::loadTemplate(report::templatePath(QStringLiteral("rptRestMenu_HK.rpt"))));
}
