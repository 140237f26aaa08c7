// The launcher window as its openers use it: the stored business date in
// both pickers, the openers' presets, "&Last Date", Preview printing the
// selector's report or nothing, its preview's first page before its count.

#include "rdfixture.h"

#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportlauncher/launcher.h"
#include "reportlauncher/windows/frmparameter.h"
#include "support/staybuilder.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace hotel;

namespace {

class Parameter : public ReportDeskTest {
protected:
    Parameter() : ReportDeskTest(QDate(2024, 3, 1)) {}
};

}  // namespace

TEST_F(Parameter, TheCentresCheckInListPrintsThePickersRangeWithItsTotals)
{
    test::StayRow s;
    s.rcard = "R101";
    s.arrival = QDate(2024, 2, 29);
    test::addRoom(database(), 101);
    test::addStay(database(), 101, s);
    database().exec("UPDATE MasterSub SET doar = ? WHERE roomno = 101", {s.arrival});

    // Another workstation closed the day: the stored date is what the pickers show.
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 2)});
    G().ParamReportNo = 2;
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    frmparameter& f = form<frmparameter>();
    EXPECT_EQ(f.windowTitle(), "Parameter");
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 2));
    EXPECT_EQ(f.date2->date(), QDate(2024, 3, 2));
    EXPECT_TRUE(f.date2->isEnabled());

    f.cmdLastDate_Click();
    EXPECT_EQ(f.date1->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f.date2->date(), QDate(2024, 2, 29));
    f.cmdpreview_Click();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptDailyCheckIn.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 29-Feb-2024 To 29-Feb-2024");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTotalRoom"), "1");
    EXPECT_TRUE(report::lastDocument().text().contains("SMITH"));

    // "iii. No Show List" disables the second picker; the next opener enables it again.
    windows::open("frmparameter", QVariantMap{{"enableDate2", false}});
    EXPECT_FALSE(f.date2->isEnabled());
    windows::open("frmparameter", QVariantMap{{"enableDate2", true}});
    EXPECT_TRUE(f.date2->isEnabled());
    // A right-1 opening: both pickers at the business date, held there.
    windows::open("frmparameter",
                  QVariantMap{{"dates", QVariantMap{{"date1", G().BusinessDate}, {"date2", G().BusinessDate}}},
                              {"enabled", QVariantMap{{"date1", false}, {"date2", false}}}});
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(f.date1->isEnabled());
    EXPECT_FALSE(f.date2->isEnabled());
}

TEST_F(Parameter, ASelectorNoReportAnswersToPrintsNothingAndSaysNothing)
{
    frmparameter& f = form<frmparameter>();
    G().ParamReportNo = 2;
    f.cmdpreview_Click();
    const QString printed = report::lastRequest().templateName;
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(24)}) {
        G().ParamReportNo = v;
        f.cmdpreview_Click();
        EXPECT_EQ(report::lastRequest().templateName, printed);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Parameter, TheRoomRevenueShowsItsFirstPageWithTheWholeReportsCount)
{
    // Five room lines a day over thirty days: pages enough for a count.
    const QDate first(2024, 1, 31), last(2024, 2, 29);
    for (int i = 0; i < 150; ++i)
        folioLine("SR001", 101 + i % 5, 5000 + i, 0, "N", first.addDays(i / 5), "Room Rent");
    // The night-audit centre's any-dates opening.
    G().ParamReportNo = 16;
    G().ParamCaller = reportdesk::kAnyDatesCaller;
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    frmparameter& f = form<frmparameter>();
    f.date1->setDate(first);
    f.date2->setDate(last);
    f.cmdpreview_Click();
    ASSERT_EQ(report::openPreviews().size(), 1);
    report::frmReportPreview* p = report::openPreviews().first();
    EXPECT_EQ(p->templateName(), "rptRoomRevenue.rpt");
    // Laid out as its rows were read: once shown, counted, the count the
    // whole report's, as a print lays it out, in the first page and the last.
    const report::ReportDocument whole = report::render(report::lastRequest());
    ASSERT_GE(whole.pageCount(), 3);
    const int n = whole.pageCount();
    EXPECT_TRUE(test::countedOnceShown(p));
    EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(n));
    EXPECT_EQ(p->pageCount(), n);
    EXPECT_TRUE(p->pageText(0).contains(QString("Page 1 of %1").arg(n)));
    EXPECT_TRUE(p->pageText(n - 1).contains(QString("Page %1 of %1").arg(n)));
    EXPECT_TRUE(prompts.shown().isEmpty());
}
