// The captions of the report desk's windows, a table a window: the
// launcher, the company productivity window, the previous daily guest lists
// and the group guest list, as the staff know them.

#include "rdfixture.h"

#include "desktop/forms.h"
#include "reportlauncher/windows/frmdglrep.h"
#include "reportlauncher/windows/frmgroupguestlist.h"
#include "reportlauncher/windows/frmmarketingreport.h"
#include "reportlauncher/windows/frmparameter.h"
#include "support/captions.h"

using namespace hotel;
using hotel::test::wrongCaptions;

namespace {

// Builds every window on the desk that ReportDeskTest prepares, with the business date fixed at 1
// March 2024, so no caption test depends on the day it is run.
class DeskCaptions : public ReportDeskTest {
protected:
    DeskCaptions() : ReportDeskTest(QDate(2024, 3, 1)) {}
};

}  // namespace

TEST_F(DeskCaptions, TheLauncher)
{
    // The key "=" stands in several rows of these tables, so it names no single control: such a
    // row gives a text alone, while a named row ties its text to that control. The date pickers
    // are held to their display format.
    const QStringList wrong = wrongCaptions(form<frmparameter>(), {
        {"", "Parameter"},
        {"=", "Date Between"},
        {"date1", "dd-MMM-yyyy"},
        {"date2", "dd-MMM-yyyy"},
        {"cmdpreview", "&Preview"},
        {"cmdLastDate", "&Last Date"},
        {"cmdExit", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(DeskCaptions, TheCompanyProductivityWindow)
{
    // An ampersand marks the shortcut letter in Qt, so "&Preview" pins Alt+P as well as the word.
    const QStringList wrong = wrongCaptions(form<frmMarketingReport>(), {
        {"", "User Report"},
        {"=", "Select The Parameter"},
        {"=", "Date Between"},
        {"=", "To"},
        {"=", "Select Top:"},
        {"date1st", "dd-MMM-yyyy"},
        {"date2nd", "dd-MMM-yyyy"},
        {"OptMonthToDate", "Month to date"},
        {"OptYearToDate", "Year to date"},
        {"OptRevenueWise", "Revenue wise"},
        {"OptNoOfNightsWise", "No of nights wise"},
        {"cmdpreview", "&Preview"},
        {"cmdexit", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(DeskCaptions, ThePreviousDailyGuestLists)
{
    // Control names keep each window's own spelling: cmdPreview here, cmdpreview in the launcher.
    // A name need not match its caption either, as OptNationality reads "Country".
    const QStringList wrong = wrongCaptions(form<frmdglrep>(), {
        {"", "Daily Guest List"},
        {"=", "Additional Daily Guest Lists"},
        {"=", "Previous Guest List"},
        {"=", "To"},
        {"DT1", "dd-MMM-yyyy"},
        {"DT2", "dd-MMM-yyyy"},
        {"OptAll", "All"},
        {"OptCompany", "Company"},
        {"OptNationality", "Country"},
        {"cmdPreview", "&Preview"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(DeskCaptions, TheGroupGuestList)
{
    // The same words are expected twice, once under the empty key and once under "=", so both rows
    // are needed.
    const QStringList wrong = wrongCaptions(form<frmGroupGuestList>(), {
        {"", "Group Guest List"},
        {"=", "Group Guest List"},
        {"=", "To"},
        {"OptInHouseGroupGuestList", "In-House Group Guest List"},
        {"OptExpectedGroupGuestList", "Expected Group Guest List"},
        {"date1", "dd-MMM-yyyy"},
        {"date2", "dd-MMM-yyyy"},
        {"cmdShow", "&Show"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
