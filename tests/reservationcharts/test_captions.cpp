// The captions of the two reservation charts, a table a window: the month
// chart and the availability chart, as the front office knows them.

#include "controlfixture.h"

#include "desktop/forms.h"
#include "reservationcharts/windows/frmcontrol.h"
#include "reservationcharts/windows/frmnewroomcontrol.h"
#include "support/captions.h"
#include "support/windowtest.h"

using namespace hotel;
using hotel::test::wrongCaptions;

namespace {

// Opens each of the two chart windows and compares the texts it shows with a table of expected
// ones. A table pairs a key, in many rows a widget's name, with the text wanted there. The
// comparison returns its differences as a list, so a test passes when that list is empty.
class ChartCaptions : public ControlTest {};

}  // namespace

TEST_F(ChartCaptions, TheRoomControlChart)
{
    const QStringList wrong = wrongCaptions(test::openForm<frmNewRoomControl>(), {
        {"", "Room Control Chart..."},
        {"=", "Room Status :"},
        {"=", "Search Month :"},
        {"=", "Room # :"},
        {"=", "Room"},
        {"dtpSearchDate", "MMM - yyyy"},
        {"lblRoomQuantity", "Total Room"},
        {"lblBR", ""},
        {"cmdSelectAll", "&Select All"},
        {"cmdDeselectAll", "&Deselect All"},
        {"cmdadd", "&Add"},
        {"cmdRefresh", "&Refresh"},
        {"cmdprint", "&Preview"},
        {"cmdClose", "&Close"},
    });
    // The list is joined into the failure message, so one run names each wrong caption instead of
    // stopping at the first.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(ChartCaptions, TheAvailabilityChart)
{
    // The assertion ends the test if the window does not open, since form<frmcontrol>() below
    // needs it open.
    ASSERT_TRUE(windows::open("frmcontrol"));
    const QStringList wrong = wrongCaptions(form<frmcontrol>(), {
        {"", "Reservation Control Chart Occupied,Vacant,Occupancy"},
        {"dtpFirst", "dd-MMM-yyyy"},
        {"dtpSecond", "dd-MMM-yyyy"},
        {"dtpStatusDate", "dd-MMM-yyyy"},
        {"=", "To"},
        {"=", "Room Type :"},
        {"=", "Date"},
        {"=", "To Date"},
        {"cmdShow", "&View"},
        {"cmdprint", "&Report"},
        {"cmdprint2", "&Forecast"},
        {"cmdclose", "&Close"},
        {"cmdRefresh", "Re&fresh"},
        {"cmdContShet", "Process"},
        {"cmdSheet", "Control Sheet"},
    });
    // "&Report" takes the letter R in this window, so its refresh button reads "Re&fresh" where
    // the other chart has "&Refresh".
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
