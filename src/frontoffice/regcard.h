#pragma once
// The registration card of the guest on the registration form, printed from
// the form's fields through rptReservation.rpt, with the group's other rooms
// as its note line.

namespace hotel {

class frmhotel2;

// "Reg. Report": the card in the preview window.
void printRegistrationCard(frmhotel2& f);

}  // namespace hotel
