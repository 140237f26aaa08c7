// The launcher's money reports: the daily collection reports' rows, refunds
// and commissions, the card settlements, the food and beverage summary and
// the room-wise revenue as per booking, over a small hotel.

#include "rdfixture.h"

#include "reportlauncher/collection.h"
#include "reportlauncher/launcher.h"
#include "support/builders.h"
#include "support/failing.h"

using namespace hotel;
using namespace hotel::reportdesk;

namespace {

// The text must parse as an amount, because the result is dereferenced unchecked. The QString form
// below takes formula values, so that printed figures can be added up.
Money M(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
Money M(const QString& text) { return *Money::parse(text); }

// The day right after the period's end, so a row dated on it falls just outside the period and
// shows that the upper bound holds.
const QDate business(2024, 3, 1);
// Three days, both ends counted: 2024 is a leap year, so 29 February exists and the next day is
// the business date.
const QDate from(2024, 2, 27), to(2024, 2, 29);

// Tests seed rows through folio() and ledger(), adjust the shared input and call launch(). They
// then read the returned formulas, or run the returned selection against the same database.
class Collection : public ReportDeskTest {
protected:
    Collection() : ReportDeskTest(business) {}
    // Kept between launches within a test: a changed date, caller or selector stays in force until
    // it is set again.
    LauncherInput in;

    void prepare() override
    {
        ReportDeskTest::prepare();
        in.business = business;
        in.date1 = from;
        in.date2 = to;
    }

    // Takes the date before bfast, the other way round from folioLine(). A bfast of "Y" marks the
    // line voided, and room 2000 is the house account.
    qint64 folio(const char* scode, int room, hotel::test::Taka amount, hotel::test::Taka credit, const QDate& date, const char* bfast = "N",
                 const char* payment = "N")
    {
        const qint64 id = folioLine(scode, room, amount, credit, bfast, date);
        // folioLine() has no argument for the payment kind, so it is written afterwards by itemid.
        // The collection lists choose their sections by it.
        seed("UPDATE s1 SET payment = ? WHERE itemid = ?", {payment, id});
        return id;
    }
    // A charge goes in dr, and a payment or commission in cr. Whether a credit is a commission
    // depends on crType; type, person and card then decide which total it joins.
    void ledger(const char* acNo, const char* acName, test::Taka dr, test::Taka cr, const char* crType, const char* type,
                const char* person, const char* card, const QDate& date)
    {
        seed("INSERT INTO city(AC_NO, AC_NAME, DR, CR, CR_Type, TYPE, PERSON, Card, DATE) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {acNo, acName, dr.value.toSql(), cr.value.toSql(), crType, type, person, card, date});
    }

    // Launching also writes this workstation's own rows, such as its period and the food and
    // beverage summary. A selection that reads them has to be run before the next launch changes
    // them.
    LauncherReport launch(int selector)
    {
        in.selector = selector;
        return launcherReport(database(), in);
    }
    QString formula(const LauncherReport& l, const char* name) { return report::formulaValue(l.request.formulas, name); }
    // Works on its own copy, so the caller's request keeps its destination and can still be
    // queried. With throwOnError set, a rendering fault arrives as an exception that the
    // expectation can catch.
    void renders(LauncherReport l)
    {
        l.request.destination = report::Destination::None;
        l.request.throwOnError = true;
        EXPECT_NO_THROW(report::render(l.request));
    }
};

}  // namespace

TEST_F(Collection, TheRefundTotalRoundsEachSourceAndCountsOnlyRefundsThatStand)
{
    // 100.40 on a folio and 50.60 on a reservation advance make 100 + 51.
    folio("SR003", 101, 100.40_tk, 0, from);
    folio("SR003", 102, 999, 0, to, "Y");          // voided: never paid out
    folio("SR003", 104, 888, 0, to, "y");          // voided too, in small letters
    folio("SR003", 2000, 500, 0, to);              // the house account
    folio("SR003", 103, 700, 0, business);         // after the period
    seed("INSERT INTO r1(itemid, date, billno, amount, refund, refDate) VALUES(1, ?, '00000001', 50.60, 1, ?), "
         "(2, ?, '00000002', 80, 0, NULL), (3, ?, '00000003', 40, 1, ?)",
         {QDate(2024, 1, 5), to, from, from, business});
    // The refund date decides, not the date of the advance: the 50.60 was taken on 5 January but
    // refunded on 27 February, so it counts. The second advance was not refunded, and the third
    // was refunded on 1 March.
    EXPECT_EQ(refundTotal(database(), from, to), Money::fromTaka(151));

    // A refunded table booking counts what was handed back, else its advance;
    // a refunded banquet advance its amount.
    seed("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldAdvPayment, fldRefund, fldRefundDate, fldRefundAmt) "
         "VALUES(1, 1000, 'Y', ?, 300), (2, 400, 'Y', ?, 0), (3, 900, 'N', NULL, 0), (4, 250, 'Y', ?, NULL)",
         {from, to, to});
    seed("INSERT INTO tblfunadvance(advid, amount, refund, refDate, fldOrigin) VALUES(1, 2000, 1, ?, 'BOOKING'), "
         "(2, 3000, 1, ?, 'BOOKING')",
         {to, business});
    // Table booking 1 hands back 300 of its 1000. A refund amount of 0 or NULL falls back to the
    // advance, giving 400 and 250, and booking 3 was not refunded. With the one banquet refund
    // inside the period the total is 3101.
    EXPECT_EQ(refundTotal(database(), from, to), Money::fromTaka(151 + 300 + 400 + 250 + 2000));
    // The bar's refunded bookings count as the restaurant's; the bakery's
    // own book adds nothing.
    seed("INSERT INTO tblRestaurantAdvanceK(fldAdvanceId, fldAdvPayment, fldRefund, fldRefundDate, fldRefundAmt) "
         "VALUES(1, 600, 'Y', ?, 0)",
         {from});
    seed("INSERT INTO tblRestaurantAdvanceB(fldAdvanceId, fldAdvPayment, fldRefund, fldRefundDate, fldRefundAmt) "
         "VALUES(1, 700, 'Y', ?, 0)",
         {from});
    // The bar's refund amount is 0, so its advance of 600 counts by the same fallback: 3101 + 600
    // = 3701. The bakery's 700 stays out.
    EXPECT_EQ(refundTotal(database(), from, to), Money::fromTaka(151 + 300 + 400 + 250 + 2000 + 600));
    // Formulas are compared as text: report 17 prints a plain amount without trailing zeros, while
    // report 20 prints two decimals.
    EXPECT_EQ(formula(launch(17), "forRefund"), "3701");
    EXPECT_EQ(formula(launch(20), "forRefund"), "3701.00");
}

TEST_F(Collection, TheCommissionsLeaveOutTheCardSchemesAndSplitInTheFullReport)
{
    ledger("HA0131", "AMEX CREDIT CARD (CBL)", 0, 37.5_tk, "Adjustment", "FOOD", "", "AMEX CREDIT CARD (CBL)", from);
    // The settlements write their commission rows in capitals: the same kind.
    ledger("HA0131", "AMEX CREDIT CARD (CBL)", 0, 10, "ADJUSTMENT", "FOOD", "", "AMEX CREDIT CARD (CBL)", from);
    // This row and the next differ in PERSON and amount alone: "TDS" sends the 100 to tax, and the
    // blank leaves 12.25 as a plain adjustment.
    ledger("HA0200", "ABC TRAVELS", 0, 100, "Adjustment", "", "TDS", "", to);
    ledger("HA0200", "ABC TRAVELS", 0, 12.25_tk, "Adjustment", "", "", "", to);
    // Marked Adjustment and FOOD and dated inside the period, this row would raise the total to
    // 659.75 if it were counted.
    ledger("HA0001", "AMEX CREDIT CARD", 0, 500, "Adjustment", "FOOD", "", "", to);  // a card scheme
    ledger("HA0200", "ABC TRAVELS", 0, 800, "Cash", "", "", "", to);                 // a payment
    ledger("HA0200", "ABC TRAVELS", 0, 900, "Adjustment", "", "", "", business);     // after the period
    const Commissions c = commissions(database(), from, to);
    // 37.50 + 10 + 100 + 12.25. The first two are the food commission of 47.50, so the capitals of
    // the second row make no difference.
    EXPECT_EQ(c.all, M("159.75"));
    EXPECT_EQ(c.food, M("47.5"));
    EXPECT_EQ(c.tax, Money::fromTaka(100));

    const LauncherReport daily = launch(17);
    EXPECT_EQ(formula(daily, "forComis"), "159.75");
    const LauncherReport full = launch(20);
    EXPECT_EQ(formula(full, "forComis"), "47.50");
    EXPECT_EQ(formula(full, "forTAX"), "100.00");
    // What is left of the total once food and tax are taken out: 159.75 - 47.50 - 100.
    EXPECT_EQ(formula(full, "forAdjustment"), "12.25");
    // The full report's three make the daily report's one.
    EXPECT_EQ(M(formula(full, "forComis")) + M(formula(full, "forTAX"))
                  + M(formula(full, "forAdjustment")),
              M(formula(daily, "forComis")));
}

TEST_F(Collection, AQuietPeriodPrintsZerosAndEveryCardGroup)
{
    // No rows are seeded, so each figure below comes from an empty result and has to print as
    // zero, not as a blank.
    in.date1 = in.date2 = QDate(2024, 5, 1);
    const LauncherReport daily = launch(17);
    EXPECT_EQ(daily.outcome, Outcome::Print);
    EXPECT_TRUE(daily.secondControl);
    EXPECT_EQ(daily.request.templateName, "rptDailyCollectionNew.rpt");
    EXPECT_EQ(formula(daily, "fordate"), "REPORT FROM 01-MAY-2024  TO  01-MAY-2024");
    EXPECT_EQ(formula(daily, "forRefund"), "0");
    EXPECT_EQ(formula(daily, "forComis"), "0");
    renders(daily);

    const LauncherReport full = launch(20);
    EXPECT_EQ(full.request.templateName, "rptDailyCollectionAll.rpt");
    // Five card groups with three formulas each (charges, Cms and Net) make 15 of these, and the
    // refund, commission, tax and adjustment make four more. Adding a card group or a formula
    // changes this count.
    EXPECT_EQ(full.request.formulas.size(), 20);
    for (const char* f : {"forRefund", "forComis", "forTAX", "forAdjustment", "for1VisaMasterCity",
                          "for1VisaMasterDBBLCms", "for1VisaMasterPrimeNet", "for2AmexCity", "for3JcbPrimeNet"})
        EXPECT_EQ(formula(full, f), "0.00") << f;
    EXPECT_EQ(full.cards.size(), 5);
    renders(full);
}

TEST_F(Collection, TheCardSettlementsSumChargesAndFoodCommissionPerGroup)
{
    ledger("HA0136", "VISA CREDIT CARD (CBL)", 10000, 0, "", "", "", "", from);
    ledger("HA0137", "MASTER CREDIT CARD (CBL)", 2500.5_tk, 0, "", "", "", "", to);
    // The commission is booked on the bank's account, and the Card column ties it to the VISA
    // card's group. The next row has the same card but type BANK, so its 99 is not taken.
    ledger("HA0140", "ABC BANK", 0, 350, "Adjustment", "FOOD", "", "VISA CREDIT CARD (CBL)", to);
    ledger("HA0140", "ABC BANK", 0, 99, "Adjustment", "BANK", "", "VISA CREDIT CARD (CBL)", to);  // not a card commission
    ledger("HA0150", "JCB CREDIT CARD (PRB)", 800, 0, "", "", "", "", business);                  // after the period
    const QVector<CardGroupTotal> groups = prcCardCommission(database(), from, to);
    // Groups without charges are returned too, which is what lets the checks below pick them by
    // position.
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(groups[0].formula, "for1VisaMasterCity");
    // VISA's 10000 and MASTER's 2500.50 fall in one group. Less the commission of 350, the net is
    // 12150.50.
    EXPECT_EQ(groups[0].charges, M("12500.5"));
    EXPECT_EQ(groups[0].commission, Money::fromTaka(350));
    EXPECT_EQ(groups[0].net(), M("12150.5"));
    EXPECT_EQ(groups[4].formula, "for3JcbPrime");
    EXPECT_EQ(groups[4].charges, Money());
    const LauncherReport full = launch(20);
    EXPECT_EQ(formula(full, "for1VisaMasterCity"), "12500.50");
    EXPECT_EQ(formula(full, "for1VisaMasterCityCms"), "350.00");
    EXPECT_EQ(formula(full, "for1VisaMasterCityNet"), "12150.50");
    // The groups are the installation's: another bank's cards join by a row.
    database().exec("INSERT INTO tblCardCommissionGroup(fldGroup, fldAccount, fldFormula) "
                    "VALUES(1, 'UNION PAY CARD (CBL)', 'for1VisaMasterCity')");
    // The new group row matches this entry by account name, so its 100 joins the first group:
    // 12500.50 + 100 = 12600.50.
    ledger("HA0160", "UNION PAY CARD (CBL)", 100, 0, "", "", "", "", to);
    EXPECT_EQ(prcCardCommission(database(), from, to)[0].charges, M("12600.5"));
}

TEST_F(Collection, TheListsTakeTheirSectionsAndTheExchangeOfThePeriod)
{
    const qint64 cash = folio("SP004", 101, 0, 1000, from, "N", "Cash");
    const qint64 card = folio("SP006", 102, 0, 2000, to, "N", "Card");
    const qint64 company = folio("SP007", 103, 0, 3000, to, "N", "Com");
    const qint64 cheque = folio("SP007", 104, 0, 400, from, "N", "Cheque");
    folio("SP004", 2000, 0, 500, to, "N", "Cash");  // the house account
    folio("SP004", 105, 0, 600, to, "Y", "Cash");   // voided
    folio("SP004", 106, 0, 700, business, "N", "Cash");
    // Runs the report's own selection with its own parameters, so the rows and their order are
    // those the report would be given.
    auto ids = [&](const LauncherReport& l) {
        QStringList out;
        const RecordSet rs = database().query(l.request.selection, l.request.params);
        for (const QVariantList& row : rs.rows())
            out << variantText(row.at(rs.columnIndex("itemid")));
        return out;
    };
    const QString n = QString::number(cash), c = QString::number(card), q = QString::number(cheque),
                  m = QString::number(company);
    EXPECT_EQ(ids(launch(17)), (QStringList{n, c, q}));
    // The company line was entered before the cheque but comes after it, so the sections set the
    // order and not the itemid.
    EXPECT_EQ(ids(launch(20)), (QStringList{n, c, q, m}));  // credit to a company, section 19

    // The exchange summary reads this workstation's period.
    seed("INSERT INTO CurrencyEntry(FEId, Date, CurName1, Foreign1, BanglaTaka1, CurName2, Foreign2, "
         "BanglaTaka2) VALUES('0000000001', ?, 'USD', 100, 11000, 'EUR', 50, 6000), "
         "('0000000002', ?, 'USD', 20, 2200, NULL, NULL, NULL), ('0000000003', ?, 'USD', 5, 550, NULL, NULL, NULL)",
         {from, to, business});
    const LauncherReport daily = launch(17);
    ASSERT_EQ(daily.request.subReports.size(), 1);
    // Refers into daily, which has to stay alive until the last query of this test.
    const report::SubReport& sub = daily.request.subReports.front();
    EXPECT_EQ(sub.name, "rptFrgnSub.rpt");
    const RecordSet fx = database().query(sub.selection, sub.params);
    // One entry holds up to two currencies side by side, and the summary gives each currency a
    // row. EUR comes from the second columns of the first entry; USD adds 11000 and 2200 to 13200,
    // and the entry of 1 March is left out.
    ASSERT_EQ(fx.rowCount(), 2);
    EXPECT_EQ(variantText(fx.at(1, fx.columnIndex("Currency"))), "USD");
    EXPECT_EQ(Money::fromSql(fx.at(1, fx.columnIndex("Taka"))), Money::fromTaka(13200));
    renders(daily);

    // Another workstation's period leaves this one's summary alone.
    auto other = connectAgain();
    other->setWorkstation(database().workstation() + QStringLiteral("-2"));
    // This period holds a single USD entry. If the two workstations shared a period, the query
    // below would find one row instead of two.
    in.date1 = in.date2 = business;
    in.selector = 17;
    launcherReport(*other, in);
    EXPECT_EQ(database().query(sub.selection, sub.params).rowCount(), 2);
}

namespace {

class FnbSummary : public Collection {
protected:
    // The last bill number used. It starts afresh in each test, so the first bill() call there
    // makes bill 1.
    qint64 kot = 0;
    // A bill of the main restaurant: its lines (food type, amount) and its
    // settled row with service, VAT and tips.
    void bill(const QDate& date, const char* paymode, std::initializer_list<std::pair<const char*, test::Taka>> lines,
              test::Taka discount, test::Taka service, test::Taka tax, test::Taka tips, const char* closer = "Y")
    {
        ++kot;
        Money total;
        for (const auto& [type, amount] : lines) {
            database().exec("INSERT INTO sales(kotno, date, totalprice, foodtype, cancel, closer, paymode) "
                            "VALUES(?, ?, ?, ?, 'N', ?, ?)",
                            {kot, date, amount.value.toSql(), type, closer, paymode});
            total += amount.value;
        }
        // An unsettled bill stops here with its sales lines alone: no bill1 row, service, VAT or
        // tips.
        if (QLatin1String(closer) != QLatin1String("Y"))
            return;
        // The total stored is after the discount: lines of 1000 with a discount of 50 give 950.
        database().exec("INSERT INTO bill1(kotno, date, paymode, totalprice, disamount) VALUES(?, ?, ?, ?, ?)",
                        {kot, date, paymode, (total - discount.value).toSql(), discount.value.toSql()});
        database().exec("INSERT INTO tbldiscount(kotno, service, tax) VALUES(?, ?, ?)", {kot, service.value.toSql(), tax.value.toSql()});
        database().exec("INSERT INTO AllResDiscount(kotno, Tips) VALUES(?, ?)", {kot, tips.value.toSql()});
    }
    // Service is fixed at 10 and tax at 5 for each item, so two counted items bring 20 and 10. The
    // amount is the total less the discount.
    void item(int id, const char* type, const char* credit, test::Taka total, test::Taka discount, const QDate& date)
    {
        database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, credittype, totalamount, DisAmt, amount, "
                        "service, tax, date) VALUES(?, 1, ?, ?, ?, ?, ?, 10, 5, ?)",
                        {id, type, credit, total.value.toSql(), discount.value.toSql(), (total.value - discount.value).toSql(), date});
    }
    // Reads this workstation's rows alone, in outlet order. The first three cells are text and the
    // rest plain amounts, so 202.50 reads "202.5".
    QStringList rows()
    {
        const RecordSet rs = database().query(
            "SELECT fldId, fldOutlet, fldCover, fldFood, fldBev, fldTotal, fldDis, fldDisAftTot, fldTips, fldSer, fldVat, "
            "fldGross FROM tblFNBAlloutlet WHERE fldWorkstation = ? ORDER BY fldId",
            {database().workstation()});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.columnCount(); ++c)
                cells << (c < 3 ? variantText(rs.at(r, c)) : plainMoney(rs.moneyAt(r, c)));
            out << cells.join(' ');
        }
        return out;
    }
};

}  // namespace

TEST_F(FnbSummary, ThreeRowsOfSettledRevenueWhateverRanBefore)
{
    bill(from, "Cash", {{"FOOD", 600}, {"BEVERAGE", 300}, {"TOBACCO", 100}}, 50, 95, 142.5_tk, 20);
    bill(to, "Credit Card", {{"FOOD", 400}}, 0, 40, 60, 0);
    bill(to, "Complimentary", {{"FOOD", 5000}}, 0, 0, 0, 0);   // no revenue
    bill(to, "VOID", {{"FOOD", 3000}}, 0, 30, 45, 5);          // nor in capitals
    bill(to, "Cash", {{"FOOD", 700}}, 0, 0, 0, 0, "N");        // not settled
    bill(business, "Cash", {{"FOOD", 900}}, 0, 0, 0, 0);       // after the period
    // Done after bill() has stored the settled total, so the 100 leaves the sales lines but stays
    // within the 950 in bill1.
    database().exec("UPDATE sales SET cancel = 'Y' WHERE kotno = 1 AND foodtype = 'TOBACCO'");
    item(1, "FOOD", "", 1000, 100, from);
    item(2, "BEVERAGE", "House Use", 200, 0, to);  // counted
    item(3, "FOOD", "VOID", 800, 0, to);
    item(5, "BEVERAGE", "COMPLIMENTARY", 600, 0, to);  // as the banquet settles it
    item(4, "HALL", "", 5000, 0, to);              // no food, no beverage

    const LauncherReport l = launch(23);
    EXPECT_EQ(l.request.templateName, "rptFNBAlloutlet.rpt");
    EXPECT_EQ(l.request.windowTitle, "Report");
    EXPECT_FALSE(l.secondControl);
    EXPECT_EQ(formula(l, "forTitle"), "FOR THE PERIOD FROM 27-FEB-2024 TO 29-FEB-2024");
    // For the restaurant, uncancelled lines give food 600 + 400 and beverage 300, so 1300. The
    // bills give 950 + 400 = 1350 after discount, which still holds the cancelled 100. Service 95
    // + 40 and VAT 142.50 + 60 bring the gross to 1687.50; tips are not part of it.
    const QStringList expected = {
        // The cancelled line leaves the total; the settled bills give the rest.
        "1 VELK SIZZLER 2 1000 300 1300 50 1350 20 135 202.5 1687.5",
        // The bar is not installed: zeros.
        "2 VELK LOUNGE 0 0 0 0 0 0 0 0 0 0",
        // Food and beverage after discount, the total before it.
        "3 BANQUET 2 900 200 1200 100 1100 0 20 10 1130",
    };
    // For the banquet, food is 1000 - 100 = 900 and beverage 200, while the total of 1200 is
    // before discount. The gross is 1100 + 20 + 10 = 1130.
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(database().query(l.request.selection, l.request.params).rowCount(), 3);
    renders(l);
    // A second run has to replace the three rows, not add to them.
    launch(23);
    EXPECT_EQ(rows(), expected);

    // Another workstation's period leaves these rows alone.
    auto other = connectAgain();
    other->setWorkstation(database().workstation() + QStringLiteral("-2"));
    prcFnbAllOutlet(*other, business, business);
    EXPECT_EQ(rows(), expected);
    // Three rows for each of the two workstations, side by side in one table.
    EXPECT_EQ(test::rowCount(database(), "tblFNBAlloutlet"), 6);
}

TEST_F(FnbSummary, AFailingRebuildKeepsTheEarlierRowsAndAQuietPeriodGivesZeros)
{
    in.date1 = in.date2 = QDate(2024, 5, 1);
    launch(23);
    EXPECT_EQ(rows(), (QStringList{"1 VELK SIZZLER 0 0 0 0 0 0 0 0 0 0", "2 VELK LOUNGE 0 0 0 0 0 0 0 0 0 0",
                                   "3 BANQUET 0 0 0 0 0 0 0 0 0 0"}));
    const QStringList before = rows();
    // Fails on the banquet's row, the last of the three. Unless the whole rebuild is undone, the
    // earlier rows would be lost or left in part.
    test::failWhen(database(), "INSERT", "tblFNBAlloutlet", "NEW.fldId = 3");
    EXPECT_THROW(launch(23), DbError);
    EXPECT_EQ(rows(), before);
}

TEST_F(FnbSummary, TheSummaryAndTheCollectionSendAsManyStatementsForFourHundredBillsAsForTwenty)
{
    for (int selector : {17, 20, 23}) {
        SCOPED_TRACE(selector);
        // The first write of this workstation's parameter row adds it.
        launch(selector);
        const qint64 n = test::expectSameStatementCount(
            database(),
            [&](int size) {
                // Sales, bills and folio lines are cleared so that each round holds just its own
                // size. The discount and tips rows stay, which does no harm because bill numbers
                // go on rising.
                database().exec("DELETE FROM sales");
                database().exec("DELETE FROM bill1");
                seed("DELETE FROM s1");
                for (int i = 0; i < size; ++i) {
                    bill(from.addDays(i % 3), "Cash", {{"FOOD", 100}}, 0, 10, 15, 0);
                    // Half the lines are cash receipts and half refunds. Rooms run from 101 to 500
                    // at most, clear of the house account 2000.
                    folio(i % 2 ? "SP004" : "SR003", 101 + i, 50, 50, to, "N", "Cash");
                }
            },
            [&] { launch(selector); }, 20, 400);
        // Equal counts at 20 and 400 bills show that no statement is sent per bill; this also caps
        // the number itself.
        EXPECT_LE(n, 12);
    }
}

TEST_F(Collection, TheBookingRevenueTakesItsRowsFromThePeriodAndItsTitleFromThePickers)
{
    database().exec("UPDATE srt2 SET rate = 110.25");
    // The builder makes the reservation, then the update sets what the report depends on: rate,
    // condition and departure. A condition of "N" means cancelled.
    auto booking = [&](int regno, const QDate& arrival, int nights, test::Taka rate, const char* condition) {
        test::ReservationSpec r;
        r.regno = regno;
        r.arrival = arrival;
        r.departure = arrival.addDays(nights);
        test::addReservation(database(), r);
        database().exec("UPDATE reseSub SET rate = ?, fldCondition = ?, Departure_Date = ? WHERE Regno = ?",
                        {rate.value.toSql(), condition, arrival.addDays(nights), regno});
    };
    booking(1, business, 3, 4000, "Y");
    booking(2, from, 2, 5000, "Y");
    booking(3, business, 1, 9000, "N");  // cancelled
    booking(4, business.addDays(1), 1, 3000, "Y");
    auto rows = [&](const LauncherReport& l) {
        QStringList out;
        const RecordSet rs = database().query(l.request.selection, l.request.params);
        for (int r = 0; r < rs.rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(variantText(rs.at(r, rs.columnIndex("Regno"))),
                            variantText(rs.at(r, rs.columnIndex("Nights"))),
                            plainMoney(rs.moneyAt(r, rs.columnIndex("Revenue"))),
                            variantDate(rs.at(r, rs.columnIndex("CurrDate"))).toString(Qt::ISODate));
        return out;
    };
    // Not the any-dates caller: the business date alone, whatever the pickers.
    in.caller = 0;
    const LauncherReport day = launch(21);
    EXPECT_TRUE(day.secondControl);
    EXPECT_EQ(day.request.templateName, "rptBookingRevenue.rpt");
    // The rows' as-of date is this workstation's Params.CurrDate, the second
    // picker, not the business date that chose them.
    EXPECT_EQ(rows(day), QStringList{"1 3 12000 2024-02-29"});
    EXPECT_EQ(formula(day, "forTitle"), "REPORT FROM 27-FEB-2024  TO  29-FEB-2024");
    EXPECT_EQ(formula(day, "forDoller"), "110.25");
    // Params.CurrDate is the second picker, for every later reader.
    EXPECT_EQ(variantDate(database().scalar("SELECT CurrDate FROM Params WHERE fldWorkstation = ?",
                                            {database().workstation()})),
              to);
    renders(day);

    in.caller = kAnyDatesCaller;
    in.date2 = QDate(2024, 3, 2);
    // Now the pickers choose, from 27 February to 2 March: the three standing bookings come in
    // order of arrival, the cancelled one is left out, and the as-of date follows the second
    // picker. Booking 2 earns 2 nights x 5000.
    EXPECT_EQ(rows(launch(21)), (QStringList{"2 2 10000 2024-03-02", "1 3 12000 2024-03-02", "4 1 3000 2024-03-02"}));
}
