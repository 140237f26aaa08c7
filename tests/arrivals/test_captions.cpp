// The arrival windows' captions, each window's as one table: the sharing-guest
// form, the arrivals list and the day-use reports, as the front desk reads
// them (misspellings, access letters and trailing blanks kept).

#include "sharingfixture.h"
#include "arrivals/windows/frmadbooking.h"
#include "arrivals/windows/frmdaylongreport.h"
#include "support/captions.h"

#include <QGroupBox>

using namespace hotel;
using hotel::test::expectCaptions;

namespace {

// Opens three arrivals windows one after another and compares the captions of each with a complete
// table, so a reworded or missing label fails the test of its window. The class adds nothing to
// the sharing-guest fixture. It gives these tests a suite name of their own while they keep that
// fixture's way of opening a stay, its forms and its recorded prompts. Texts outside a table, such
// as date formats, are checked after it on the widgets themselves.
class ArrivalCaptions : public SharingGuestForm {};

}  // namespace

TEST_F(ArrivalCaptions, TheSharingGuestForm)
{
    frmhotel3& f = openOnStayOfTwo();
    expectCaptions(&f, {
        {"", "Additional Guest..."},
        {"", "Additional Guest Information"},
        {"", "Last Name"},
        {"", "First Name"},
        {"", "Passport#/NID"},
        {"", "Place of Issue"},
        {"", "Date of Issue"},
        {"", "Country"},
        {"", "Birth Date"},
        {"", "Occupation"},
        {"", "Address"},
        {"", "Visa No."},
        {"", "Company Name"},
        {"", "Business Source"},
        {"", "Designation"},
        {"", "Purpose of Visit"},
        {"", "Coming From"},
        {"", "Check In Date"},
        {"", "Check In Time"},
        {"", "No Of Night"},
        {"", "Check Out Date"},
        {"", "Check Out Time"},
        {"", "Drop, Time, Flt"},
        {"", "Male/ Female"},
        {"", "Status  "},
        {"", "Room No.:"},
        {"", "PAX"},
        {"", "Child"},
        {"", "Rack Rate"},
        {"", "Tk."},
        {"", "Offer Rate"},
        {"", "In Taka"},
        {"", "Discount"},
        {"", "%"},
        {"", "Mobile No."},
        {"", "E-mail "},
        {"", "Reg. Card "},
        {"", "Remarks"},
        {"", "Type of Guest"},
        {"", "Guest List"},
        {"", "Mode of Payments"},
        {"", "Registration List"},
        {"FrameRoomRateModify", "Room Rant Modify"},
        {"", "Ok"},
        {"", "Sec"},
        {"", "Rate Modify"},
        {"", "&New"},
        {"", "&Check In"},
        {"", "&Update"},
        {"", "&Cancel"},
        {"", "&Change"},
        {"", "&Close"},
        {"", "Reg. Report"},
        {"", "Room Master"},
    });
    // The table above covers neither the pickers' display formats nor Label19's hint, so they are
    // read from their widgets here.
    EXPECT_EQ(f.dtpCheckInDate->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.dtpCheckInTime->displayFormat(), "HH:mm:ss");
    EXPECT_EQ(f.Label19->text(), "Press Enter to select room no.");
}

TEST_F(ArrivalCaptions, TheArrivalsList)
{
    // The list is reached by the registration form's own button. This test books nothing, so the
    // click must give exactly one message, and the list window's captions are compared all the
    // same.
    form<frmhotel2>().cmdReservation_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry No Record Found"});
    expectCaptions(&form<frmAdbooking>(), {
        {"", "List of Advance Booking...."},
        {"", "&Add To Regs"},
        {"", "&Cancel"},
    });
}

TEST_F(ArrivalCaptions, TheDayUseReports)
{
    frmDaylongReport& f = form<frmDaylongReport>();
    expectCaptions(&f, {
        {"", "Daylong Report"},
        {"", "Individual daylong report"},
        {"", "Check-In Date wise daylong report"},
        {"", "Date Between"},
        {"", "To"},
        {"", "&Preview"},
        {"", "&Last Date"},
        {"", "&Close"},
    });
    // Both ends of the period must show the month by name, the form in which the date-wise
    // report's title prints them.
    EXPECT_EQ(f.date1->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.date2->displayFormat(), "dd-MMM-yyyy");
}
