// The SPA report window: the business date in its three pickers, Last Date,
// the two options a click launches and the others a double-click, every
// template laid out, and the duplicate bill.

#include "spafixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "spa/spareports.h"
#include "spa/windows/frmspareport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

using namespace hotel;

class SpaReportWindow : public SpaTest {};

TEST_F(SpaReportWindow, OptionsLaunchTheirReportsAndShowReprintsABill)
{
    const Priced p = price(bill());
    ASSERT_EQ(spa::settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    windows::open(QStringLiteral("frmSPAreport"));
    auto* f = static_cast<frmSPAreport*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(f, nullptr);
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 30));
    EXPECT_EQ(f->cboItemName->currentText(), "ALL");
    f->cmdLastDate_Click();
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 29));
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        d->setDate(QDate(2024, 3, 30));

    // A click launches the two single-click options only; a double-click
    // launches every other; every option's template lays out.
    for (const spa::ReportOption& o : spa::spaReportOptions()) {
        SCOPED_TRACE(o.control.toStdString());
        f->option_DblClick(QStringLiteral("OptAllSales"));
        ASSERT_EQ(report::formulaValue(report::lastRequest().formulas, "forReportName"), "All Sales");
        f->option_Click(o.control);
        const bool launched = report::lastRequest().templateName != "rptDtoDSPASales.rpt" ||
                              report::formulaValue(report::lastRequest().formulas, "forReportName") != "All Sales";
        EXPECT_EQ(launched, o.singleClick);
        if (!o.singleClick)
            f->option_DblClick(o.control);
        EXPECT_FALSE(report::lastRequest().templateName.isEmpty());
        EXPECT_TRUE(f->options.value(o.control)->isChecked());
    }
    f->option_DblClick(QStringLiteral("OptAllSales"));
    EXPECT_FALSE(report::lastDocument().pages.isEmpty());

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
    windows::open(QStringLiteral("frmSPAreport"),
                  QVariantMap{{"dates", QVariantMap{{"txtFdate", bd.addDays(-3)}, {"txtLdate", bd}, {"dat1", bd}}},
                              {"enabled", QVariantMap{{"txtFdate", false}, {"txtLdate", false}, {"dat1", false}}}});
    auto* f = static_cast<frmSPAreport*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtFdate->date(), bd.addDays(-3));
    for (QDateEdit* d : {f->txtFdate, f->txtLdate, f->dat1})
        EXPECT_FALSE(d->isEnabled()) << qPrintable(d->objectName());
}
