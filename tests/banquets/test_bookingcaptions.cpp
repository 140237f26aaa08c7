// The banquet booking windows' captions, each window's as one table: the
// window's title, its frames, the labels beside its boxes and its buttons,
// as the banquet office reads them (misspellings and blanks kept).

#include "banquetfixture.h"

#include "banquets/windows/frmfuncontrol.h"
#include "banquets/windows/frmfunction.h"
#include "banquets/windows/frmfunlist.h"
#include "banquets/windows/frmfunmaster.h"
#include "banquets/windows/frmfunsearch.h"
#include "desktop/forms.h"
#include "support/captions.h"
#include "support/windowtest.h"

#include <QLabel>

using namespace hotel;
using hotel::test::expectCaptions;

// Opens banquet windows one after another and compares the texts they show with tables written out
// in the tests. Each table entry pairs a control's object name with the caption expected for it,
// and an empty name stands for a text that belongs to no named control, such as the window's
// title. The registration window gets a second check that gathers its unnamed labels directly. No
// test clicks, types or books anything, so only the freshly opened state is compared. The fixture
// unloads the windows after each test, so the next one opens its own.
class BookingCaptions : public BanquetTest {
protected:
    void TearDown() override
    {
        // The windows go first, while whatever the base fixture takes down is still there for
        // them. Googletest runs this after a failed test too, so no window is carried over into
        // the next one.
        forms::unloadAll();
        BanquetTest::TearDown();
    }
};

TEST_F(BookingCaptions, TheFunctionSheetCarriesItsCaptions)
{
    // Go by the caption, not the name: cmdCancel is the refresh button here and cmdClose the
    // booking's cancel. Two buttons share "Menu && Others", so only their names tell them apart.
    // In Qt button texts a single & marks the shortcut letter and && shows one ampersand.
    expectCaptions(&hotel::test::openForm<frmfunction>(),
                   {{"", "Function Sheet"},         {"", "Function Order"},
                    {"Frame1", "Function Master Information"},
                    {"txt0", "Booking No:"},        {"bookdate", "Booking Date:"},
                    {"fundate", "Function Date:"},  {"txt1", "Function Time:"},
                    {"txt15", "No Of Day:"},        {"txt16", "Ending Date:"},
                    {"txt17", "Ending Time:"},      {"cboshift", "Shift:"},
                    {"cboevent", "Event:"},         {"txt2", "Min. Person:"},
                    {"txt3", "Max. Person:"},       {"txt4", "Setup For:"},
                    {"txt5", "Function Type:"},     {"txt6", "Host/Booking By:"},
                    {"txt10", "Hotel Contact:"},    {"cbocomname", "Company Name:"},
                    {"txt11", "Com. Address:"},     {"txt12", "Com. Contact No:"},
                    {"txt7", "Com. Contact Person:"}, {"txt8", "Person Incharge:"},
                    {"cboPayMode", "Paymode:"},     {"cbofunmode", "Function Mode:"},
                    {"txt13", "Setup Instruction:"}, {"cboHallName", "Hall Name:"},
                    {"txt9", "Other Instructions:"}, {"txt14", "Notice Board:"},
                    {"ListViewBookingNo", "Booking No."},
                    {"cmdNew", "&New"},             {"cmdSave", "&Save"},
                    {"cmdEdit", "Edit"},            {"cmdCancel", "Re&fresh"},
                    {"cmdClose", "B. &Cancel"},     {"cmdRefund", "&Refund"},
                    {"cmdadv", "&Advance"},         {"cmdFunControl", "Menu && Others"},
                    {"cmdnext", "Menu && Others"},  {"cmdSearch", "&Search"},
                    {"cmdClode", "&C&lose"}});
}

TEST_F(BookingCaptions, TheRegistrationWindowCarriesItsCaptions)
{
    expectCaptions(&hotel::test::openForm<frmfunmaster>(),
                   {{"", "Function Registration Form"},
                    {"Frame1", "Function Information"},   {"Frame2", "Billing To"},
                    {"txtfunctionno", "Function No:"},    {"txtfunctiondate", "Function Date:"},
                    {"txtbookingno", "Booking No:"},      {"txtbookingdate", "Booking Date:"},
                    {"txtfunctiontype", "Function Type:"}, {"txtfunctionshift", "Function Shift:"},
                    {"txtnoofday", "No. of Day:"},        {"txtenddate", "End Date:"},
                    {"txtperson", "Person:"},             {"txthostname", "Host Name:"},
                    {"txtCompany", "Company Name:"},      {"txtcomaddr", "Com. Address:"},
                    {"txtcomcontno", "Contact No:"},      {"txtcomcontper", "Contact Person:"},
                    {"cboHallName", "Hall Name:"},
                    {"ListViewBookingNo", "Registration #"},
                    {"cmdNew", "&New"},                   {"cmdSave", "&Save"},
                    {"cmdEdit", "Edit"},                  {"cmdReservation", "Reservation"},
                    {"cmdCancel", "Re&fresh"},            {"cmdClose", "C&lose"},
                    {"cmdMenuAmdOthers", "Menu && Others"}, {"cmdadv", "&Advance"}});
    // The number of shifts and the company code stand without a caption:
    // the window's labels are the table's and its date and clock.
    QStringList labels;
    // The window opened above is fetched again, not opened anew. The search goes through nested
    // children too, so labels inside the frames are found. Labels with an object name are passed
    // over; a caption given one would drop out of this list.
    for (const QLabel* l : form<frmfunmaster>().findChildren<QLabel*>())
        if (l->objectName().isEmpty())
            labels << l->text();
    // The children come in the order of the widget tree, while the comparison below depends on
    // order. Sorting keeps a mere change of layout from failing the test.
    labels.sort();
    // Keep this list in plain character order when adding a caption: "Com. Address:" stands before
    // "Company Name:" because the full stop sorts before "p". Repeats count, so a second label
    // with the same text fails. "Date:" is the one entry that the table above lacks.
    EXPECT_EQ(labels, (QStringList{"Booking Date:", "Booking No:", "Com. Address:", "Company Name:", "Contact No:",
                                   "Contact Person:", "Date:", "End Date:", "Function Date:", "Function No:",
                                   "Function Shift:", "Function Type:", "Hall Name:", "Host Name:", "No. of Day:",
                                   "Person:", "Registration #"}));
}

TEST_F(BookingCaptions, TheListSearchAndChartCarryTheirCaptions)
{
    // The blank before "Function" is part of the expected title.
    expectCaptions(&hotel::test::openForm<frmfunlist>(),
                   {{"", " Function Order List"}, {"cmdOk", "&Ok"}, {"cmdClose", "&Close"}});
    // Many box names here say nothing of their contents: txtnational stands beside "Function
    // Date", txtdep beside "Shift" and txtRoom beside "Event". Follow the captions when changing
    // what a box shows.
    expectCaptions(&hotel::test::openForm<frmFunSearch>(),
                   {{"", "Searching"},                {"Combo1", "Search By"},
                    {"Text22", "Type The Keyword"},   {"txtRcard", "Booking No."},
                    {"txtgname", "Host Name"},        {"txtpassno", "Company Name"},
                    {"txtnational", "Function Date"}, {"txtCompany", "Function Time"},
                    {"txtAddress", "End Date"},       {"txtoccuption", "End Time"},
                    {"txtarrival", "Person"},         {"txtdep", "Shift"},
                    {"txtRoom", "Event"},             {"txtrent", "Function Type"},
                    {"txtGrossRate", "Company Address"}, {"txtRegistration", "Contact No."},
                    {"txtRemarks", "Contact Person"}, {"AddToReservation", "Add To Booking"},
                    {"cmdClose", "&Close"}});
    expectCaptions(&hotel::test::openForm<frmFunControl>(),
                   {{"", "Function Control Chart"}, {"cboHallName", "Select The Hall Name"},
                    {"dateFirst", "Between"},       {"cmdpreview", "&Preview"},
                    {"cmdExit", "&Close"}});
}
