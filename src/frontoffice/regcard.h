#pragma once
// The registration card of the guest on the registration form, printed from
// the form's fields through rptReservation.rpt, with the group's other rooms
// as its note line.

#include <QString>

namespace hotel {

class frmhotel2;

// "Reg. Report": the card in the preview window.
void printRegistrationCard(frmhotel2& f);

// A card number as the card prints it: every digit but the last four
// replaced by "*", separators kept ("**** **** **** 1111").
QString maskedCardNumber(const QString& number);

}  // namespace hotel
