// The reservation form's captions as one table: its title, the labels beside
// its boxes, its frames and its buttons, as the front office reads them
// (misspellings, access letters and trailing blanks kept).
#include "resformfixture.h"

#include "support/captions.h"

using namespace hotel;
using hotel::test::expectCaptions;

class ReservationCaptions : public ReservationFormTest {};

TEST_F(ReservationCaptions, TheReservationForm)
{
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
    EXPECT_EQ(f.DTPicker1->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.txtDep_date->displayFormat(), "dd-MMM-yyyy");
}
