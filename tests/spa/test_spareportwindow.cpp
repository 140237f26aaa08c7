// The SPA report window: the business date in its three pickers, Last Date,
// the two options a click launches and the others a double-click, every
// template laid out, and the duplicate bill.

#include "spafixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "spa/spareports.h"
#include "spa/windows/frmspareport.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace hotel;

// Opens frmSPAreport, drives it by direct handler calls or by simulated mouse and keys, and reads
// the outcome from report::lastRequest and report::lastDocument. Those hold the latest launch
// until another replaces it, so a click that launches nothing leaves the old request standing. For
// that reason the tests launch a known report first and then look whether it was replaced. Bills
// are settled before the window opens, so that the reports and the duplicate have something to
// show.
class SpaReportWindow : public SpaTest {};

TEST_F(SpaReportWindow, OptionsLaunchTheirReportsAndShowReprintsABill)
{
    const Priced p = price(bill());
    // Asserted, not just expected: without a settled bill the duplicate at the end would have
    // nothing to print.
    ASSERT_EQ(spa::settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    windows::open(QStringLiteral("frmSPAreport"));
    auto* f = static_cast<frmSPAreport*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(f, nullptr);
    // The pickers must open on the business date of the test data, not on the machine's own date.
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f->cboItemName->currentText(), "ALL");
    f->cmdLastDate_Click();
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 29));
    // Puts the business date back after Last Date moved the pickers to the 29th, so the launches
    // below run for the 30th.
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        d->setDate(QDate(2024, 3, 30));

    // A click launches the two single-click options only; a double-click
    // launches every other; every option's template lays out.
    for (const spa::ReportOption& o : spa::spaReportOptions()) {
        SCOPED_TRACE(o.control.toStdString());
        // Resets the last request to a known report on each round; otherwise the launch of the
        // previous option could be taken for this one's.
        f->option_DblClick(QStringLiteral("OptAllSales"));
        ASSERT_EQ(report::formulaValue(report::lastRequest().formulas, "forReportName"), "All Sales");
        f->option_Click(o.control);
        // Both template and name are compared because reports share templates: Revenue also uses
        // rptDtoDSPASales.rpt and differs from All Sales by its name alone.
        const bool launched = report::lastRequest().templateName != "rptDtoDSPASales.rpt" ||
                              report::formulaValue(report::lastRequest().formulas, "forReportName") != "All Sales";
        EXPECT_EQ(launched, o.singleClick);
        if (!o.singleClick)
            f->option_DblClick(o.control);
        EXPECT_FALSE(report::lastRequest().templateName.isEmpty());
        // No mouse event reaches the button in this test, so the mark has to come from the form's
        // own handling of the option.
        EXPECT_TRUE(f->options.value(o.control)->isChecked());
    }
    f->option_DblClick(QStringLiteral("OptAllSales"));
    EXPECT_FALSE(report::lastDocument().pages.isEmpty());

    // With the number empty, Show must launch nothing, which is seen by the All Sales request from
    // just above still being the last one.
    f->txtDuplicate->clear();
    f->cmdShow_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptDtoDSPASales.rpt");
    f->txtDuplicate->setText(QString::number(p.head.bill));
    f->cmdShow_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptSPA_Pesk.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Cash");
    EXPECT_FALSE(report::formulaValue(report::lastRequest().formulas, "forTotal").isEmpty());
}

TEST_F(SpaReportWindow, AnOpenerPresetsAndLocksThePickers)
{
    const QDate bd(2024, 3, 30);
    // The opener's arguments are two maps keyed by picker name, one with dates and one with
    // enabled flags. The dates win over the business date the window otherwise starts with:
    // txtFdate shows 27 March.
    windows::open(QStringLiteral("frmSPAreport"),
                  QVariantMap{{"dates", QVariantMap{{"txtFdate", bd.addDays(-3)}, {"txtLdate", bd}, {"dat1", bd}}},
                              {"enabled", QVariantMap{{"txtFdate", false}, {"txtLdate", false}, {"dat1", false}}}});
    auto* f = static_cast<frmSPAreport*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtFdate->date(), bd.addDays(-3));
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_FALSE(d->isEnabled()) << qPrintable(d->objectName());
}

// The options as the clerk's mouse meets them: a click launches the two
// single-click reports and only marks the others; a double-click launches
// the others. Enter in the bill number moves to Show and prints nothing;
// Show then prints the bill. Each left-column option carries its tip.
TEST_F(SpaReportWindow, TheMouseLaunchesEachOptionItsWayAndEnterOnlyMovesToShow)
{
    const Priced p = price(bill());
    ASSERT_EQ(spa::settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    // A second bill, given away, so that All Sales and Revenue differ: two bills against one.
    const Priced given = price(bill());
    ASSERT_EQ(spa::settleBill(database(), settle(given, "Complimentary"), clerk()).kind,
              pos::SettlementResult::Settled);
    windows::open(QStringLiteral("frmSPAreport"));
    auto* f = static_cast<frmSPAreport*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(f, nullptr);
    // Keyboard focus belongs to the active window, so the form is activated before input is sent
    // to it.
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    // A marker report: whatever is launched next takes its place.
    const auto mark = [&] {
        report::ReportRequest r;
        r.templateName = QStringLiteral("rptSPAMenu.rpt");
        r.formula(QStringLiteral("forRestName"), QStringLiteral("spa report window marker"));
        report::ReportLaunch(r);
        report::closePreviews();
        hotel::test::settle();
    };
    const auto launched = [] {
        return report::formulaValue(report::lastRequest().formulas, "forRestName") != "spa report window marker";
    };
    for (const spa::ReportOption& o : spa::spaReportOptions()) {
        SCOPED_TRACE(o.control.toStdString());
        QRadioButton* b = f->options.value(o.control);
        ASSERT_NE(b, nullptr);
        const bool panel = o.control == "OptSPAAll" || o.control == "OptMenuPrint";
        EXPECT_EQ(b->toolTip(), panel ? QString() : QStringLiteral("Double Click to Open Report"));
        mark();
        QTest::mouseClick(b, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(launched(), o.singleClick);
        if (o.singleClick)
            continue;
        // Marks again so that the double-click is judged by itself.
        mark();
        // Waits out the double-click interval; otherwise Qt could join the earlier single click
        // with the first press of the double-click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseDClick(b, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_TRUE(launched());
        // Each bill 900 + 190, 10 % service 109, 15 % VAT on 1199 179.85:
        // 1378.85; the revenue leaves the complimentary one out.
        const QString page = report::lastDocument().text();
        // Strips the thousands separators before parsing, so "2,757.70" becomes 2757.70. A page
        // without the footer gives nullopt, which fails the comparison instead of passing as zero.
        // As the commas are lost here, the printed form is checked separately below.
        const auto footerNet = [&page] {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Net : ([0-9.,]+)")).match(page);
            return m.hasMatch() ? Money::parse(m.captured(1).remove(QLatin1Char(','))) : std::nullopt;
        };
        if (o.control == "OptAllSales") {
            EXPECT_TRUE(page.contains("Bills : 2")) << qPrintable(page);
            EXPECT_EQ(footerNet(), money("2757.70")) << qPrintable(page);
            // The total reads as the lines do.
            EXPECT_TRUE(page.contains("Net : 2,757.70")) << qPrintable(page);
        } else if (o.control == "OptRevenue") {
            EXPECT_TRUE(page.contains("Bills : 1")) << qPrintable(page);
            EXPECT_EQ(footerNet(), money("1378.85")) << qPrintable(page);
        }
    }
    mark();
    // The launches in the loop may have taken activation from the form, and the focus check below
    // depends on having it.
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    hotel::test::settle();
    f->txtDuplicate->setFocus();
    QTest::keyClicks(f->txtDuplicate, QString::number(p.head.bill));
    QTest::keyClick(f->txtDuplicate, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f->cmdShow);
    // The marker is still the last request, so Enter moved the focus and launched nothing.
    EXPECT_FALSE(launched());
    // Space presses whichever button has the focus, so this prints the bill from the keyboard
    // alone, where Enter left off.
    QTest::keyClick(f->cmdShow, Qt::Key_Space);
    hotel::test::settle();
    EXPECT_EQ(report::lastRequest().templateName, "rptSPA_Pesk.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Cash");
    // Checked last so that it covers the whole run: no step may have raised a prompt.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
}
