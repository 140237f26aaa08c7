// The launcher window as its openers use it: the stored business date in
// both pickers, the openers' presets, "&Last Date", Preview printing the
// selector's report or nothing.

#include "rdfixture.h"

#include "desktop/reportlaunch.h"
#include "reportlauncher/windows/frmparameter.h"
#include "support/staybuilder.h"

#include <QDateEdit>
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
