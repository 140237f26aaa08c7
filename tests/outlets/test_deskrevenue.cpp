// What the revenue statement counts of the food-and-beverage desks, with a
// bill settled at each through its bill tab: the main restaurant's table
// bill under "Restaurant Sales", the bar's under "Tolvex Bar Sales", and no
// head for the bakery's, fine dining's or the pool bar's (none is given for
// them); the printed statement says so, and neither the guest ledger
// control sheet nor the service-charge statement counts the bakery's (their
// Bakery heads read the main restaurant's bakery orders).

#include "orderfixture.h"

#include "desktop/reportlaunch.h"
#include "outlets/windows/frmrestppaymode.h"
#include "support/billtabruns.h"
#include "statements/ledgercontrol.h"
#include "statements/windows/frmrevenuereport.h"
#include "reportlauncher/windows/frmparameter.h"
#include "outlets/outletkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

}  // namespace

class DeskRevenue : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(QDate(2024, 3, 30));
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    // A lunch table bill of 1000 net, recalled on the bill tab, processed and
    // printed at the percentages it starts at, and received in cash.
    void settleAt(const Outlet& o)
    {
        // The order type as the meal chooser words it where the desk has one.
        const QString type = o.orderTypes.value(0);
        OrderLine l = line("5", "F0001", "1", "1000", 0, o.mealChooser ? orderTypeText(type, "LUNCH") : type);
        ASSERT_EQ(saveOrderLine(database(), o, l, clerk()).kind, OrderLineResult::Saved);
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        w->Pesk->setCurrentIndex(1);
        w->txtPrTableNo->setText("5");
        w->txtPrTableNo_KeyPress();
        if (w->cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);
        w->cmdOk_Click();
        // Printed as a guest bill at the percentages the tab shows.
        test::answerPayModeDialog(prompts);
        w->cmdBillPrint_Click();
        w->cboPay->setCurrentText("Cash");
        w->cboPay_KeyPress();
        w->cmdSave_Click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(o.bills.settledTable)), 1) << o.id.key.toStdString();
    }

    Money head(const char* name)
    {
        return money("SELECT COALESCE(SUM(fldRevTod), 0) FROM tblAdminRev WHERE fldHead = ?", {QString::fromLatin1(name)});
    }
};

TEST_F(DeskRevenue, TheRevenueStatementCountsTheRestaurantAndTheBarAndPrintsNoLineOfTheDesksItLeavesOut)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    database().exec("UPDATE tblSetp SET service = 10, tax = 15");
    for (const char* key : {"restaurant", "bar", "bakery", "finedining", "poolbar"})
        settleAt(outletOf(QString::fromLatin1(key)));

    frmRevenueReport& f = form<frmRevenueReport>();
    f.DTPdate->setDate(QDate(2024, 3, 30));
    f.OptRevenueStatement->setChecked(true);
    prompts.clear();
    f.cmdShow->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(head("Restaurant Sales"), Money::fromTaka(1000));
    EXPECT_EQ(head("Tolvex Bar Sales"), Money::fromTaka(1000));
    // Nothing of the other three desks under any food-and-beverage head.
    EXPECT_EQ(money("SELECT COALESCE(SUM(fldRevTod), 0) FROM tblAdminRev WHERE fldGrpId = 2"), Money::fromTaka(2000));
    const QString text = report::lastDocument().text();
    EXPECT_FALSE(text.contains("Not counted")) << qPrintable(text);

    // The guest ledger control sheet reads the main restaurant's bills and
    // none of the bakery's, the bar's, fine dining's or the pool bar's (each
    // has views of its own, which no row reads); its print adds no line
    // about them.
    const reports::LedgerControl c = reports::runLedgerControl(database(), QDate(2024, 3, 30));
    Money sheetTotal;
    QStringList counted;
    for (const reports::HeadFigures& h : c.heads)
        if (!h.period[0].amount.isZero()) {
            counted << h.head->name;
            sheetTotal += h.period[0].amount;
        }
    EXPECT_EQ(counted, QStringList({"Restaurant"}));
    EXPECT_EQ(sheetTotal, Money::fromTaka(1000));
    const QString sheet = report::render(reports::ledgerControlRequest(database(), c)).text().simplified();
    EXPECT_FALSE(sheet.contains("Not counted")) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains("The Gift Shop row counts")) << qPrintable(sheet);

    // Nor does the service-charge statement: its Bakery head holds none of
    // the bakery's service charge.
    f.OptServiceCharge->setChecked(true);
    f.cmdShow->click();
    EXPECT_EQ(head("Bakery"), Money());
}

// The F & B Revenue Summary keeps its three rows (the restaurant, the bar,
// the banquets): a bill of fine dining, the pool bar or the bakery counts in
// none, and the print ends at its totals.
TEST_F(DeskRevenue, TheFoodAndBeverageSummaryKeepsItsThreeRowsAndEndsAtItsTotals)
{
    for (const char* key : {"restaurant", "bar", "bakery", "finedining", "poolbar"})
        settleAt(outletOf(QString::fromLatin1(key)));

    // As the night audit's "F & B Revenue Summary" opens the launcher.
    G().ParamReportNo = 23;
    const QDate day(2024, 3, 30);
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"dates", QVariantMap{{"date1", day}, {"date2", day}}}}));
    frmparameter& f = form<frmparameter>();
    prompts.clear();
    f.cmdpreview->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::lastRequest().templateName, "rptFNBAlloutlet.rpt");
    const QStringList lines = report::lastDocument().text().split(QLatin1Char('\n'));
    auto lineOf = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.simplified().startsWith(start))
                return l.simplified();
        return QString();
    };
    // The restaurant's bill and the bar's, 1000 each before their rates.
    EXPECT_TRUE(lineOf("VELK SIZZLER").startsWith("VELK SIZZLER 1 1,000.00 0.00 1,000.00")) << qPrintable(lineOf("VELK SIZZLER"));
    EXPECT_TRUE(lineOf("VELK LOUNGE").startsWith("VELK LOUNGE 1 1,000.00 0.00 1,000.00")) << qPrintable(lineOf("VELK LOUNGE"));
    EXPECT_TRUE(lineOf("BANQUET").startsWith("BANQUET 0 0.00")) << qPrintable(lineOf("BANQUET"));
    EXPECT_TRUE(lineOf("Total").startsWith("Total 2 2,000.00 0.00 2,000.00")) << qPrintable(lineOf("Total"));
    const QString text = report::lastDocument().text().simplified();
    EXPECT_FALSE(text.contains("Not counted")) << qPrintable(text);
    EXPECT_FALSE(text.contains("Nor the bills")) << qPrintable(text);
}
