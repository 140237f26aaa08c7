// The folio posting's windows, each window's captions as one table: the
// service entry form's tabs, labels, options and buttons, the payment dialog,
// the narration pickers and the group folio and group check-out dialogs, as
// the cashier reads them (misspellings and blanks kept).

#include "formfixture.h"

#include "folio/windows/frmchoicepicker.h"
#include "folio/windows/frmgroupfolio.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmnewmasterroom.h"
#include "folio/windows/frmphone.h"
#include "folio/windows/frmrestaurant.h"
#include "support/captions.h"

using namespace hotel;
using hotel::test::expectCaptions;

// Holds the wording of the folio windows against literal tables, one test for each window. A test
// obtains its window, either from form<>() or as a local object, and passes its address with the
// expected captions to expectCaptions. No test here looks up a room, presses a button or posts a
// charge, so the guests and standing answers that ServiceFormTest prepares are only background.
// Being a class of its own, the fixture lets these tests run as a separate suite.
class FolioCaptions : public ServiceFormTest {};

TEST_F(FolioCaptions, TheServiceEntryForm)
{
    // service() returns a reference to the form, so the test borrows its address and must not
    // delete it. An ampersand marks the letter that Qt uses as the Alt shortcut; the six marked
    // buttons use S, N, M, R, C and A, with no letter twice. "Room No." and "Room No" are two
    // separate entries that differ only in the full stop.
    expectCaptions(&service(), {
        {"", "Service Information"},
        {"", "Posting"},
        {"", "Bill Preview / Print"},
        {"", "Check Out / Day Close"},
        {"", "Room No."},
        {"", "Guest Name"},
        {"", "Passport No."},
        {"", "Company Name"},
        {"", "Date"},
        {"", "S.Name"},
        {"", "Bill No"},
        {"", "Amount"},
        {"", "Service"},
        {"", "VAT"},
        {"", "Total Amount"},
        {"", "Don't Add"},
        {"", "Room Rent"},
        {"", "No Show"},
        {"", "Extra Bed"},
        {"", "Transport"},
        {"", "Phone"},
        {"", "Laundry"},
        {"", "Mini Bar"},
        {"", "Misc"},
        {"", "Restaurant"},
        {"", "Ombrine"},
        {"", "Bakery"},
        {"", "Crumbel"},
        {"", "Tolvex Bar"},
        {"", "Banquet Food"},
        {"", "Conference Food"},
        {"", "Banquet Hall Rent"},
        {"", "Conference Hall Rent"},
        {"", "Business Center"},
        {"", "Day Long"},
        {"", "Swimming Pool"},
        {"", "Equipments"},
        {"", "Gift Shop"},
        {"", "SPA"},
        {"", "Boating"},
        {"", "Driver Accommodation"},
        {"", "Lawn Tennis"},
        {"", "Table Tennis"},
        {"", "Fishing"},
        {"", "Health Club"},
        {"", "Paid Out"},
        {"", "Refund"},
        {"", "Payment Receive"},
        {"", "Amount Segregation"},
        {"", "&Save"},
        {"", "&New"},
        {"", "&More"},
        {"", "&Refresh"},
        {"", "&Close"},
        {"", "Guest Bill"},
        {"", "Company Bill"},
        {"", "Group Bill / Special Bill"},
        {"", "All Date"},
        {"", "By Date"},
        {"", "From Date :"},
        {"", "To Date :"},
        {"", "Enter Password"},
        {"", "Room No"},
        {"", "Service Charge"},
        {"", "%"},
        {"", "&Adjust / Discount"},
        {"", "Service Modify"},
        {"", "Setup"},
    });
}

TEST_F(FolioCaptions, ThePaymentDialog)
{
    // A local dialog, destroyed when the test ends, so its state reaches no other test. It is not
    // executed here, so no answer has to be queued with answerPayment first.
    frmpament p;
    expectCaptions(&p, {
        {"", "Payment"},
        {"", "Cash"},
        {"", "Credit Card"},
        {"", "Company Credit"},
        {"", "Room Credit"},
        {"", "Foreign Currency"},
        {"", "Bank Cheque"},
        {"", "M-Banking"},
        {"", "Adv"},
        {"", "Part"},
        {"", "Final"},
        {"", "Card No :"},
        {"", "Expire Date :"},
        {"", "MM"},
        {"", "YY"},
        {"", "Cheque No. :"},
        {"", "Bank Name :"},
        {"", "Cheque Date :"},
        {"", "F/C Rate"},
        {"", "Change Amount"},
        {"", "Total Amount BDT"},
        {"", "&Close"},
    });
}

TEST_F(FolioCaptions, TheTelephonePicker)
{
    // The dots inside "N.W.D" and "I.S.D" are part of the captions, as is the capital P in
    // "TelePhone".
    expectCaptions(&form<frmphone>(), {
        {"", "TelePhone"},
        {"", "Local"},
        {"", "N.W.D"},
        {"", "I.S.D"},
        {"", "&Close"},
    });
}

TEST_F(FolioCaptions, TheMealPeriodPicker)
{
    // "Close" carries no ampersand here, unlike the close buttons of the other windows, so the
    // text itself gives it no Alt shortcut.
    expectCaptions(&form<frmRestaurant>(), {
        {"", "Options"},
        {"", "BREAKFAST"},
        {"", "LUNCH"},
        {"", "DINNER"},
        {"", "SNACKS"},
        {"", "Close"},
    });
}

TEST_F(FolioCaptions, TheBusinessCentrePicker)
{
    // The title is "Option" in the singular, where the meal picker has "Options"; the day-long
    // picker shares this title, so the title alone does not tell the two apart.
    expectCaptions(&form<frmoption>(), {
        {"", "Option"},
        {"", "Photocopy"},
        {"", "E-mail"},
        {"", "Internet Browsing"},
        {"", "Computer Operation"},
        {"", "Print"},
        {"", "Fax"},
        {"", "Others"},
        {"", "&Close"},
    });
}

TEST_F(FolioCaptions, TheDayLongPicker)
{
    expectCaptions(&form<frmDaylong>(), {
        {"", "Option"},
        {"", "Stage"},
        {"", "Samiyana"},
        {"", "Plastic Chair"},
        {"", "Sound System"},
        {"", "Venue Charge"},
        {"", "&Close"},
    });
}

TEST_F(FolioCaptions, TheRoomRentPicker)
{
    // Built locally like the payment dialog. Tests that drive this picker go through
    // answerRoomRent, which picks a variant by an index counted from 0; here only the texts
    // matter.
    frmRoomrent r;
    expectCaptions(&r, {
        {"", "Room Rent"},
        {"", "Room Rent Manually"},
        {"", "Half Day Charge"},
        {"", "Day Use"},
        {"", "Over Stay"},
        {"", "Room Rent Advance"},
        {"", "Cancellation Charge"},
        {"", "Early Check-In"},
        {"", "Late Checkout"},
        {"", "&Close"},
    });
}

TEST_F(FolioCaptions, TheGroupFolio)
{
    // The shortcut letters are S, F and L: "C&lose" marks its second letter, so the button answers
    // to Alt+L and not Alt+C.
    expectCaptions(&form<frmGroupFolio>(), {
        {"", "Group Folio"},
        {"", "Reservation No. :"},
        {"", "Select The Folio :"},
        {"", "&Save Filio"},
        {"", "&Folio Cancel"},
        {"", "C&lose"},
    });
}

TEST_F(FolioCaptions, TheNewMasterRoomPicker)
{
    // Both buttons have a shortcut, O and C, while the captions above them have none.
    expectCaptions(&form<frmNewMasterRoom>(), {
        {"", "New Master Room"},
        {"", "Select New Master Room"},
        {"", "Sub Rooms"},
        {"", "Transfer to Master Room"},
        {"", "Set Room Rent"},
        {"", "&Ok"},
        {"", "&Cancel"},
    });
}

TEST_F(FolioCaptions, TheGroupSubRoomDues)
{
    // Another local object that is not executed. The title has two blanks before "Due", and the
    // table must keep both, since a single blank would be a different caption.
    frmGroupSubDue d;
    expectCaptions(&d, {
        {"", "Group Sub Room  Due"},
        {"", "Dues Room And Amounts"},
        {"", "Room No."},
        {"", "Due"},
        {"", "&Ok"},
        {"", "&Close"},
    });
}
