// The duplicate bill and the banquet report launcher's reports.

#include "billfixture.h"

#include "banquets/funreports.h"
#include "banquets/windows/frmfunbillprintdup.h"
#include "banquets/windows/frmfunreppara.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "support/builders.h"
#include "support/storedrows.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportschema.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace hotel;
using namespace hotel::banquets;

// BillTest supplies the database, the bills and the prompts; this fixture adds what printing
// needs, a reports folder at the start and the closing of previews and windows at the end.
class FunReportTest : public BillTest {
protected:
    // The base runs first, then the folder is pointed at the templates in the source tree, so a
    // report finds its .rpt file whatever directory the tests are started from.
    void prepare() override
    {
        BillTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        // Previews and forms go before the base teardown, so that no window is still open while
        // the fixture beneath it is taken apart. Keep the base call last.
        report::closePreviews();
        forms::unloadAll();
        BillTest::TearDown();
    }
    // Writes an advance straight into the table, without the entry window and its checks. Paytype
    // and chargeto are Cash whatever the scode, so tests that tell advances apart by kind do it
    // through scode and refund.
    void addAdvance(qint64 booking, hotel::test::Taka amount, const char* scode, int refund, const QDate& d)
    {
        const hotel::test::FixtureRows rows(database());
        database().exec("INSERT INTO tblfunadvance(advid, date, bookingno, amount, paytype, chargeto, userid, time, "
                        "close, transfer, scode, refund, fldOrigin) VALUES(?,?,?,?,?,?,'CLERK','10:00',0,0,?,?,?)",
                        {++lastAdvance, d, booking, amount.value.toSql(), QStringLiteral("Cash"),
                         QStringLiteral("Cash"), QString::fromLatin1(scode), refund, QStringLiteral("BOOKING")});
    }
    // Raised before each insert, so the first advance has id 1. GoogleTest builds a new fixture
    // object for each test, so the count starts again every time.
    qint64 lastAdvance = 0;
};

// The bill's three parts add up to 12,651.05 while its stored net is 12,651; the duplicate has to
// show the net as it was billed. Two settlements, 2,651 in cash and 10,000 on company credit, pay
// it in full.
TEST_F(FunReportTest, TheDuplicateShowsTheStoredNetTheReceiptsAndWhatOtherModesBrought)
{
    addFunction(40, {{"FOOD", "DINNER", 10000.40_tk}, {"OTHERS", "LUNCH", 0}});
    addBill(40, 10000.40_tk, 1000.30_tk, 1650.35_tk, 12651);
    ASSERT_EQ(settle(40, "2651", "CASH").kind, SettlementResult::Saved);
    ASSERT_EQ(settle(40, "10000", "CREDIT", "ACME TRADING").kind, SettlementResult::Saved);
    const DuplicateBill d = duplicateBill(database(), "40", ctx.businessDate);
    ASSERT_EQ(d.kind, DuplicateBill::Ready);
    EXPECT_EQ(formula(d.request, "forNetPayable"), "12,651.00");
    // The two settlements are printed apart: the cash one gives the mode and the 2,651.00 of
    // forComPay, the credit one goes with its own label into forBalance.
    EXPECT_EQ(formula(d.request, "forPayMode"), "CASH, Payment :");
    EXPECT_EQ(formula(d.request, "forBalance"), "Company Credit:             10,000.00");
    EXPECT_EQ(formula(d.request, "forComPay"), "2,651.00");
    EXPECT_EQ(formula(d.request, "forTakaInWord"),
              "Taka In Word : Twelve Thousand Six Hundred Fifty One Taka Only.");
    // Sorted by item type on the duplicate, OTHERS as MISCELLANEOUS.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE itemtype = 'MISCELLANEOUS' AND foodsl = 'G'"), 1);
    // Function 41 was never added and "abc" is no number; both get the same answer, so a caller
    // needs one message for the two.
    EXPECT_EQ(duplicateBill(database(), "41", ctx.businessDate).kind, DuplicateBill::InvalidFunction);
    EXPECT_EQ(duplicateBill(database(), "abc", ctx.businessDate).kind, DuplicateBill::InvalidFunction);
    // The date passed in is the day the caller believes is open. Function 40 is valid here, so the
    // one day's difference alone brings the refusal.
    EXPECT_EQ(duplicateBill(database(), "40", ctx.businessDate.addDays(-1)).kind, DuplicateBill::DayClosed);

    // The same bill through the window, with the click handler called directly. An empty prompt
    // list means the handler got through without telling the user anything.
    frmFunBillPrintDup& w = hotel::test::openForm<frmFunBillPrintDup>();
    w.txtDuplicate->setText("40");
    w.cmdpreview_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The duplicate of a function not billed yet prints its items' total and its
// advances beside its item lines, with no discount, service charge or VAT,
// and the net those leave.
TEST_F(FunReportTest, TheDuplicateOfAFunctionNotBilledYetPrintsItsItemsTotalAndAdvances)
{
    addFunction(61, {{"FOOD", "DINNER", 1000}, {"BEVERAGE", "DINNER", 250}});
    // The last list holds the advances. Neither function gets an addBill call, so the totals have
    // to come from the item lines: 1,000 + 250 = 1,250, and for function 62 less 500, which leaves
    // 750.
    addFunction(62, {{"FOOD", "DINNER", 1000}, {"BEVERAGE", "DINNER", 250}}, {500});
    const struct {
        const char* function;
        const char* total;
        const char* advance;
        const char* net;
        const char* words;
    } cases[] = {
        {"61", "1,250.00", "0.00", "1,250.00", "Taka In Word : One Thousand Two Hundred Fifty Taka Only."},
        {"62", "1,250.00", "500.00", "750.00", "Taka In Word : Seven Hundred Fifty Taka Only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        const DuplicateBill d = duplicateBill(database(), QString::fromLatin1(c.function), ctx.businessDate);
        ASSERT_EQ(d.kind, DuplicateBill::Ready);
        EXPECT_EQ(formula(d.request, "forTotalAmt"), c.total);
        EXPECT_EQ(formula(d.request, "forDiscount"), "0.00");
        // With no discount the total after it equals the total before it, hence the same expected
        // value twice.
        EXPECT_EQ(formula(d.request, "forTotAftDis"), c.total);
        EXPECT_EQ(formula(d.request, "forServiceCharge"), "0.00");
        EXPECT_EQ(formula(d.request, "forVAT"), "0.00");
        EXPECT_EQ(formula(d.request, "forAdvance"), c.advance);
        EXPECT_EQ(formula(d.request, "forNetPayable"), c.net);
        // The words follow the net and not the total: function 62 reads Seven Hundred Fifty
        // although its items come to 1,250.
        EXPECT_EQ(formula(d.request, "forTakaInWord"), c.words);
    }
}

// The duplicate as the cashier asks for it by keys: the number typed and
// Enter takes the focus to the button, Enter on it prints and changes no bill,
// item or settlement row; a number of no function is said and the focus
// comes back; a day closed since the window opened closes it and opens the
// function bill print.
TEST_F(FunReportTest, TheDuplicateByKeysWritesOnlyTheSheetAndSaysWhatItRefuses)
{
    addFunction(40, {{"FOOD", "DINNER", 10000}});
    addBill(40, 10000, 1000, 1650, 12650);
    ASSERT_EQ(settle(40, "12650", "CASH").kind, SettlementResult::Saved);
    // Takes the bill, item and settlement tables as text. The ORDER BY fixes the row order, so two
    // snapshots can be compared as whole lists, and a change in any column shows up.
    auto dupRowsOf = [this] {
        QStringList all;
        for (const char* sql : {"SELECT * FROM tblfunbill ORDER BY functionno",
                                "SELECT * FROM tblfun_dtl_dtl ORDER BY itemid",
                                "SELECT * FROM tblfunreceive ORDER BY functionno"})
            all << hotel::test::storedRows(database(), QString::fromLatin1(sql));
        return all;
    };
    // Taken after the settlement and before the window opens, so a later difference can only come
    // from what the window did.
    const QStringList before = dupRowsOf();
    frmFunBillPrintDup& w = hotel::test::openForm<frmFunBillPrintDup>();
    // Qt gives keyboard focus only within the active window; without this call the hasFocus checks
    // below could fail even when the form moves the focus correctly.
    QApplication::setActiveWindow(w.window());
    w.txtDuplicate->setFocus();
    QTest::keyClicks(w.txtDuplicate, "40");
    QTest::keyClick(w.txtDuplicate, Qt::Key_Return);
    // QTest delivers a key to the widget it is given, focused or not. The next key press would
    // therefore reach the button anyway, and this check is what proves that Enter moved the focus.
    ASSERT_TRUE(w.cmdpreview->hasFocus());
    QTest::keyClick(w.cmdpreview, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(dupRowsOf(), before);
    // The sheet's own table is left out of the snapshot because printing fills it; here it must
    // hold rows for the function.
    EXPECT_GT(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE functionno = 40"), 0);

    struct Case {
        // Four ways to name no function: an unused number, nothing at all, letters, and digits
        // followed by letters. The last must be refused as a whole and not read as 12.
        const char* typed;
    } refused[] = {{"41"}, {""}, {"abc"}, {"12abc"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        // Prompts pile up until cleared, so each round starts empty and the count of one below
        // belongs to this entry alone.
        prompts.clear();
        w.txtDuplicate->setFocus();
        w.txtDuplicate->clear();
        QTest::keyClicks(w.txtDuplicate, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtDuplicate, Qt::Key_Return);
        QTest::keyClick(w.cmdpreview, Qt::Key_Return);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Invalid function number ...!!!");
        EXPECT_EQ(prompts.shown()[0].title, "Message");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        // The focus was on the button's side of the form when the refusal came; finding it in the
        // box again lets the cashier retype at once.
        EXPECT_TRUE(w.txtDuplicate->hasFocus());
    }

    prompts.clear();
    w.txtDuplicate->setFocus();
    w.txtDuplicate->clear();
    // Function 40 printed without a message above, so the number is good and the changed day is
    // the one thing left to refuse.
    QTest::keyClicks(w.txtDuplicate, "40");
    day(ctx.businessDate.addDays(1));  // closed on another workstation
    QTest::mouseClick(w.cmdpreview, Qt::LeftButton);
    // The qualified name keeps this apart from the settle used above, which records a payment on a
    // bill.
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Date already closed.Check the date");
    EXPECT_EQ(prompts.shown()[0].title, "Day Closed");
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(windows::instanceOf("frmFunBillPrintDup"), nullptr);
    EXPECT_NE(windows::instanceOf("frmFunBillPrint"), nullptr);
    // The refusal for the closed day must leave the bill, item and settlement rows as they were
    // too.
    EXPECT_EQ(dupRowsOf(), before);
}

// The sheet is built in tblfun_cash, so the test reads the figures back from that table and
// afterwards checks the rendered page.
TEST_F(FunReportTest, TheCashSheetListsAdvancesAndSettlementsByKind)
{
    const QDate day = ctx.businessDate;
    addAdvance(501, 5000, "FA001", 1, day);  // refunded: listed twice
    // Stored with paytype Cash like the others, yet its 3,000 is expected under creditcard: the
    // scode decides the column.
    addAdvance(502, 3000, "FC001", 0, day);
    addAdvance(503, 2000, "FR001", 0, day);  // room transfer: not listed
    addAdvance(504, 1000, "FA001", 0, day.addDays(-3));  // outside the period
    addFunction(42, {{"FOOD", "LUNCH", 10000}});
    addBill(42, 10000, 0, 0, 10000);
    addAccount("HA0114", "BKASH MERCHANT", QVariant());
    // The three settlements, 4,000 + 1,000 + 5,000, make up the whole bill of 10,000, but the
    // mobile banking part must not reach the sheet.
    ASSERT_EQ(settle(42, "4000", "CASH").kind, SettlementResult::Saved);
    ASSERT_EQ(settle(42, "1000", "M-BANKING", "BKASH MERCHANT").kind, SettlementResult::Saved);  // not listed
    ASSERT_EQ(settle(42, "5000", "COMPLIMENTARY").kind, SettlementResult::Saved);
    const report::ReportRequest r = banquetReport(database(), 2, day.addDays(-1), day, day);
    EXPECT_EQ(r.templateName, "rptfuncash.rpt");
    // The rows are kept per workstation, so a query on this table has to filter by it or it may
    // add up another station's sheet.
    const RecordSet rs = database().query(
        "SELECT SUM(cash), SUM(creditcard), SUM(Refund), SUM(Complementary), COUNT(*) FROM tblfun_cash "
        "WHERE fldWorkstation = ?",
        {database().workstation()});
    // Cash is the 5,000 advance of booking 501 plus the 4,000 settlement. The 1,000 advance dated
    // three days back would make it 10,000 if the period were ignored.
    EXPECT_EQ(rs.money(0), amount("9000"));
    EXPECT_EQ(rs.money(1), amount("3000"));
    EXPECT_EQ(rs.money(2), amount("5000"));
    EXPECT_EQ(rs.money(3), amount("5000"));
    // Five rows: booking 501 as advance and again as refund, booking 502, the cash settlement and
    // the complimentary one.
    EXPECT_EQ(rs.integer(4), 5);
    EXPECT_EQ(variantText(database().scalar("SELECT chargeto FROM tblfun_cash WHERE Refund > 0")),
              "Refund Advance Payment");

    // The page names the hotel and labels its totals; the period is the
    // preview window's title, and the report takes no formula.
    report::setHotelHeader(database(), {"Hotel Sea View", "", "", "", "", ""});
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    // Built again after the hotel header is stored, so that the page rendered below can carry the
    // name.
    report::ReportRequest shown = banquetReport(database(), 2, day.addDays(-1), day, day);
    shown.throwOnError = true;
    const QString text = report::render(shown).text();
    report::setReportsFolder(QString());
    EXPECT_TRUE(text.contains("Hotel Sea View")) << qPrintable(text);
    EXPECT_TRUE(shown.formulas.isEmpty());
    EXPECT_EQ(shown.windowTitle, "From Jan-04-2026 To Jan-05-2026");
    EXPECT_FALSE(text.contains(shown.windowTitle)) << qPrintable(text);
    EXPECT_TRUE(text.contains("Total")) << qPrintable(text);
}

// The period, 1 to 2 January, lies before the business date of 5 January, so a report that takes
// the wrong one of the two gives itself away.
TEST_F(FunReportTest, TheListsSelectByTheirDatesAndReportFourByTheBusinessDate)
{
    const QDate day = ctx.businessDate;
    struct Case {
        int no;
        const char *templ, *title;
    } cases[] = {
        {3, "rptConReservation.rpt", "Advance Function List"},
        {4, "rptConReservation.rpt", "Expected Function List"},
        {5, "rptConReservationBkBy.rpt", "Posting Wise Function List"},
        {6, "rptConReservationCancel.rpt", "Cancel Function List"},
        {7, "rptFunAdvance.rpt", "From 01-Jan-2026 To 02-Jan-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const report::ReportRequest r = banquetReport(database(), c.no, QDate(2026, 1, 1), QDate(2026, 1, 2), day);
        EXPECT_EQ(r.templateName, QString::fromLatin1(c.templ));
        // Reports 3 and 4 share a template, so the title is what tells their pages apart; report 7
        // puts its period there instead of a name.
        EXPECT_EQ(formula(r, "forTitle"), QString::fromLatin1(c.title));
        // Runs the selection with its own parameters, which catches a broken statement or a wrong
        // number of bound values. No rows are required.
        EXPECT_NO_THROW(database().query(r.selection, r.params));
    }
    // Report 4 binds a single value, the business date, and neither date of the period.
    EXPECT_EQ(banquetReport(database(), 4, QDate(2026, 1, 1), QDate(2026, 1, 2), day).params, Params{day});

    // Item sales: every row of the period, the advance rows with empty keys.
    addFunction(43, {{"MORNING SNACKS", "MORNING SNACKS", 100}, {"BANQUET HALL", "HALL RENT", 900}}, {50});
    banquetReport(database(), 1, QDate(2026, 1, 1), day, day);
    // Ordered by itemid, the two items come first and the advance of 50 last. The two keys are
    // joined for the comparison: D and A for the snacks, A and N for the hall.
    const RecordSet rs = database().query(
        "SELECT itemtype, itemsl, foodsl FROM tblfun_foodbill WHERE functionno = 43 ORDER BY itemid");
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.text(1) + rs.text(2), "DA");
    EXPECT_EQ(variantText(rs.at(1, 1)) + variantText(rs.at(1, 2)), "AN");
    EXPECT_EQ(variantText(rs.at(2, 1)) + variantText(rs.at(2, 2)), "");
}

// A day closed while the window stays open: the expected list is of the
// business date now, "Last Date" still of the day the window opened on.
TEST_F(FunReportTest, TheExpectedListFollowsTheBusinessDateTheLastDateTheWindowsOpening)
{
    frmFunRepPara& w = hotel::test::openForm<frmFunRepPara>();
    const QDate opened = w.DT1->date();
    // Only the global date moves on; the window keeps the day it was opened with, and the two must
    // now give different answers.
    G().BusinessDate = opened.addDays(1);
    G().FunReportNo = 4;
    w.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().params, Params{opened.addDays(1)});
    w.cmdLastDate_Click();
    // Opened on 5 January, the window goes to the 4th. Counting back from the new business date
    // would leave it on the 5th.
    EXPECT_EQ(w.DT1->date(), opened.addDays(-1));
    EXPECT_EQ(w.DT2->date(), opened.addDays(-1));
}

TEST_F(FunReportTest, TheLauncherPrintsTheChosenReportAndTakesTheHubsDates)
{
    frmFunRepPara& w = hotel::test::openForm<frmFunRepPara>();
    EXPECT_EQ(w.DT1->date(), ctx.businessDate);
    w.cmdLastDate_Click();
    EXPECT_EQ(w.DT2->date(), ctx.businessDate.addDays(-1));
    // The preset is keyed by control name, with one map for the values and one for the enabled
    // state. The boxes hold yesterday at this point, after the button above.
    w.applyPreset({{"dates", QVariantMap{{"DT1", ctx.businessDate}, {"DT2", ctx.businessDate}}},
                   {"enabled", QVariantMap{{"DT1", false}, {"DT2", false}}}});
    EXPECT_FALSE(w.DT1->isEnabled());
    // The preset does not name this button; it is disabled along with the date boxes, since a
    // click would otherwise change dates the user may not edit.
    EXPECT_FALSE(w.cmdLastDate->isEnabled());
    for (int no = 1; no <= 7; ++no) {
        SCOPED_TRACE(no);
        // The window takes the report number from this global when preview is clicked, so one open
        // window can run all seven in turn.
        G().FunReportNo = static_cast<qint16>(no);
        w.cmdpreview_Click();
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}
