// The reservation form's captions as one table: its title, the labels beside
// its boxes, its frames and its buttons, as the front office reads them
// (misspellings, access letters and trailing blanks kept).
#include "resformfixture.h"

#include "reservations/windows/frmadsearch.h"
#include "reservations/windows/frmadvancelist.h"
#include "reservations/windows/frmrlistres.h"
#include "support/captions.h"

#include <QComboBox>

using namespace hotel;
using hotel::test::expectCaptions;

// Checks the visible wording of the reservation windows against literal tables, so a changed
// caption shows up as a failed test. Each test takes a window, mostly through form<>(), and hands
// it to expectCaptions with its expected texts; combo box entries are read out and compared
// separately. The tests only read: no button is clicked and no booking is stored. The class adds
// nothing to ReservationFormTest and gives these tests a suite name of their own.
class ReservationCaptions : public ReservationFormTest {};

TEST_F(ReservationCaptions, TheReservationForm)
{
    // The ampersand is part of the expected text because Qt takes the letter after it as the
    // access key: "Re&fresh" answers to F. "Refund Advance" and "&Refund Advance" are therefore
    // two separate entries.
    expectCaptions(&form<frmhotel1>(), {
        {"", "Reservation Ertry"},
        {"", "Confirmation No. :"},
        {"", "Title"},
        {"", "Status"},
        {"", "Confirmation No."},
        {"", "Last Name"},
        {"", "Paymode & Method"},
        {"", "First name"},
        {"", "Passport/NID No."},
        {"", "Arrival Date"},
        {"", "Nights"},
        {"", "Pickup,Flt/ETA"},
        {"", "Departure Date"},
        {"", "Drop,Flt/ETD"},
        {"", "Country"},
        {"", "Company Name"},
        {"", "Contact Person"},
        {"", "E-Mail"},
        {"", "Cell No."},
        {"", "Room Type"},
        {"", "Room No"},
        {"", "No. of Rm"},
        {"", "Room Rent"},
        {"", "Discount (%)"},
        {"", "Adult"},
        {"", "Child"},
        {"", "Infant"},
        {"", "Discount"},
        {"", "Business Source"},
        {"", "Ser."},
        {"", "Vat"},
        {"", "Inclutions"},
        {"", "Remarks"},
        {"", "Charge Code"},
        {"", "Guest Name"},
        {"", "Reason for reservation cancellation"},
        {"", "Refund Advance"},
        {"", "&New"},
        {"", "&Add More"},
        {"", "Save"},
        {"", "&Edit"},
        {"", "&Update"},
        {"", "Re&fresh"},
        {"", "&Booking Cancel"},
        {"", "&Refund Advance"},
        {"", "& &Advance Payment Receive"},
        {"", "& &Payment Report"},
        {"", "Searc&h Reservation"},
        {"", "Searc&h Registration"},
        {"", "C&lose"},
        {"", "Con&f"},
        {"", "&Multi Conf"},
        {"", "Blank"},
        {"", "Reg.R"},
        {"", "Upgrade"},
        {"", "Segregation"},
        {"", "Add &Group Folio"},
    });
    frmhotel1& f = form<frmhotel1>();
    // A display format is not a caption, so the table above can't cover it. With English month
    // names, 13 April 2024 reads 13-Apr-2024.
    EXPECT_EQ(f.DTPicker1->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.txtDep_date->displayFormat(), "dd-MMM-yyyy");
}

TEST_F(ReservationCaptions, TheBookingLists)
{
    // Built here on the stack with the reservation form as its argument, unlike the other windows,
    // so it is gone when the test ends.
    frmadvancelist list(form<frmhotel1>());
    expectCaptions(&list, {
        {"", "List Of Advance Booking....."},
        {"", "Reg No."},
        {"", "Arrival Date"},
        {"", "Guest Name"},
        {"", "..."},
        {"", "&Close"},
    });
    QStringList parameters;
    // Collecting the entries by index makes the comparison cover their order and number as well as
    // their wording.
    for (int i = 0; i < list.cboParameter->count(); ++i)
        parameters << list.cboParameter->itemText(i);
    // The parentheses around the QStringList are needed: without them the preprocessor would split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(parameters, (QStringList{"Reservation No.", "Room Type", "Room No.", "Last Name", "First Name",
                                       "Company Name", "Country", "Passport No.", "Arrival Date", "Departure Date"}));
    // The clerk can only pick a listed parameter here, while the company box below also takes
    // typed text.
    EXPECT_FALSE(list.cboParameter->isEditable());
    EXPECT_TRUE(list.cboCompany->isEditable());
}

TEST_F(ReservationCaptions, TheBookingSearch)
{
    frmadsearch& s = form<frmadsearch>();
    expectCaptions(&s, {
        {"", "Search....."},
        {"", "Previous Reservation Search"},
        {"", "Choose Criteria "},
        {"", "Booking #"}, {"", "Confirmation #"}, {"", "Last Name"}, {"", "First Name"}, {"", "Company"},
        {"", "Pasport #"}, {"", "FLT/ETA"}, {"", "Arrival"}, {"", "Caller"}, {"", "Departure"}, {"", "Phone"},
        {"", "Room Type"}, {"", "Night"}, {"", "Rate (USD)"}, {"", "FLT/ETD"}, {"", "Room No."}, {"", "Address"},
        {"", "No. of RM"}, {"", "Advance (Tk.)"}, {"", "Remarks"},
        {"", "&Search"}, {"", "&Next"}, {"", "&Previous"}, {"", "&New"}, {"", "&Add To Res."}, {"", "&Close"},
        {"", "Update"}, {"", "Delete"}, {"", "Multibuking Check"},
    });
    QStringList criteria;
    for (int i = 0; i < s.Combo1->count(); ++i)
        criteria << s.Combo1->itemText(i);
    // These entries are spelled like column names; RegProof, Arrival_Date and Last_name are
    // columns of reseSub. "Compay_Name" has to match letter for letter.
    EXPECT_EQ(criteria, (QStringList{"RegProof", "Phone", "PassportNo", "Arrival_Date", "Last_name", "First_name",
                                     "Compay_Name", "Caller_Name"}));
    EXPECT_FALSE(s.Combo1->isEditable());
}

TEST_F(ReservationCaptions, TheVacantRoomLists)
{
    // Two window classes share one title and differ in their button, "Ok" against "&Close", so
    // each needs its own check.
    expectCaptions(&form<frmrlistRes>(), {{"", "List of Vacent Room"}, {"", "Ok"}});
    expectCaptions(&form<frmrlistResSub>(), {{"", "List of Vacent Room"}, {"", "&Close"}});
}
