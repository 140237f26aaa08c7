#pragma once
// The registration card of a guest, printed from a form's fields through
// rptReservation.rpt, with the group's other rooms as its note line. The
// registration form and the sharing-guest form each fill a CardFields
// from their controls; the look-ups (printing user, the guest's profile, who
// pays the room) and the note line are done here, once.

#include "core/money.h"
#include "desktop/reportlaunch.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace hotel {

class frmhotel2;

struct CardFields {
    QString regNo, company, title, firstName, lastName, nationality;
    QDate birth;
    QString room, roomType, passport;
    QDate passportIssue;
    QString passportPlace;
    // What the card prints as the passport's expiry: the profile's unless the
    // form gives its own text (the sharing-guest card prints the visa number).
    std::optional<QString> dateOfExpire;
    QDate arrival, departure;
    QTime arrivalTime, departureTime;
    QString persons, extraBed, remarks, visaNo, visaPlace;
    QDate visaIssue;
    QString email;  // the form's e-mail box
    QString mobile, address, occupation, drop, dropTime, referenceBy;
    QString offerTaka;     // txt1(22)
    Money service, vat;    // the stay's percentages
    Money dollarRate;      // Taka per US$
    int profile = 0;       // the guest's own profile, 0 for none
    bool withRate = true;  // print the rate texts
    // The order of the card's formula slots after the occupation: the
    // registration card hands the passport expiry, the profile's card and
    // e-mail, the mobile number, then the Taka amount; the sharing-guest card
    // the Taka amount first and the passport expiry after the e-mail.
    bool amountBeforeProfile = false;
};

// The card in the preview window, through the form's report control. An
// empty room prints nothing and says "Your registration form is empty...!!!".
void printRegistrationCard(const CardFields& card, report::ReportControl& cr);
// "Reg. Report" of the registration form.
void printRegistrationCard(frmhotel2& f);

}  // namespace hotel
