#pragma once
// The stay row as the registration form and the sharing-guest form gather it
// from their look-alike controls: one builder of the stay table's columns by
// name, told by a small description what each form fills its own way (the
// persons box, the mobile number, the card number, the stay's taxes, the
// group and the profile). The registration form writes the row as the stay
// and its first guest; the sharing-guest form as one more guest of a stay.

#include "core/money.h"
#include "core/rows.h"

#include <QString>
#include <QVariant>
#include <array>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace hotel {

// The controls both forms have, by their names on the forms.
struct StayControls {
    const std::array<QLineEdit*, 30>& txt1;
    QComboBox *cboTitle, *Combo1, *Combo2, *Combo3, *Combo4, *cboCompany, *cboRefrenceBy, *cboDrop, *cboMF, *cboGrade;
    QLineEdit *txtregno, *txtVisaNo, *txtVisaIssuePlace, *txtDrop, *txtDesignation;
    QDateEdit *dtpPpIssueDate, *dtpBirthDate, *dtpVisaIssueDate, *dtpCheckInDate, *dtpCheckOutDate;
    QTimeEdit *dtpCheckInTime, *dtpCheckOutTime;
};

// What differs between the forms' rows.
struct StayRowDescription {
    bool companyNotGivenWhenEmpty = false;  // an empty company is stored "N/A"
    int persons = 0;                        // `person`
    QString mobile;                         // `mobile`
    int close = 0;                          // `close`
    double payment = 0;                     // `payment`
    QString rcard;                          // `rcard`: empty when the save draws it
    QString departureText;                  // `tod2`
    Money offerUsd;                         // `Checko`
    int upgrade = 0;                        // `upgrade`
    Money service, tax;                     // the stay's percentages; 0 on a guest row
    int group = 0;                          // `DD`
    int travelAgency = 0;                   // `TravelAgency`
    QString reference;                      // `RegReference`, trimmed here
    int noPost = 0;                         // `NoPost`
    int profile = 0;                        // `fldID`
};

// The row's 65 columns in the stay table's order.
Row stayRow(const StayControls& c, const StayRowDescription& d);

}  // namespace hotel
