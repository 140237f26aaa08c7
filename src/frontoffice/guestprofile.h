#pragma once
// A guest profile as the profile window's page holds it, and the rules that
// turn the page into stored values: the membership ID and validity joined from
// their boxes, each part kept as a number, the card number kept masked but
// for its last four digits. The store (profilestore.h) writes and reads this
// value; the hand-overs (profilehandover.h) copy it into the registration and
// reservation forms.
//
// Logic only: no window, no prompt.

#include <QDate>
#include <QString>
#include <QVector>
#include <array>

namespace hotel::frontoffice {

// One of the two address groups of a profile (home, company).
struct ProfileAddress {
    QString address;     // txtAddress1 / txtAddress2
    QString postalCode;  // txtPostalCode
    QString state;       // txtState
    QString country;     // cboCountry: a nationality word of tblCountry
    QString city;        // cboCity
    QString telephone;   // txtTelephone
    QString mobile;      // txtMobile
    QString fax;         // txtFAX
    QString email;       // txtEmail
};

struct GuestProfile {
    int id = 0;  // fldID; 0: no number drawn yet

    // tblProfilePersonalInfo
    QString title;          // cboTitle
    QString firstName;      // txtFirstName
    QString lastName;       // txtLastName
    QString sex;            // cboSex: "Male", "Female" or as typed
    QString nationality;    // cboNationality
    QString occupation;     // cboOccupation
    QDate birth;            // dtpDOB
    QString maritalStatus;  // cboMStatus
    QString language;       // cboLanguage
    QDate passportExpiry;   // dtpPED
    QString passport;       // txtPassport: national ID or passport number
    QString passportPlace;  // txtPIP
    QDate cardExpiry;       // dtpCED
    QString cardNumber;     // txtCardNo; stored masked (storedCardNumber)
    QString cardName;       // txtCardName
    QString designation;    // cboDesignation
    QString remarks;        // txtRemarks
    QString note;           // txtProfileNote
    QString membership;     // cboMemberShip: a type of tblMembershipInfo or "N/A"
    std::array<QString, 4> memberId;  // txtID1..txtID4 as typed (4, 4, 2 and 4 characters)
    std::array<QString, 2> validity;  // txtValid1 (month), txtValid2 (year)

    ProfileAddress home;    // tblProfileAddress
    QString company;        // cboCompany: normally a MKTVendors.FullName
    ProfileAddress office;  // tblProfileCcomAddress

    // The ticked catalogue rows, by fldSL.
    QVector<int> requests, preferences, activities;
};

// fldMemIDMain: the four boxes joined in order, blanks at both ends removed
// ("0012", "", "34", "5" give "0012345"). The points of sale find a member by it.
QString joinedMembershipId(const std::array<QString, 4>& parts);
// fldValidityMain: month and year joined, blanks at both ends removed.
QString joinedValidity(const std::array<QString, 2>& parts);
// The largest number a membership box (four characters at most) holds.
inline constexpr int kLargestMembershipPart = 9999;
// A membership or validity box as stored: its whole number read whole
// ("0012" gives 12), 0 for an empty box. The profile window refuses a box
// that holds anything else before it saves.
int membershipPart(const QString& box);

// The card number as it is stored, shown and printed: every digit but the
// last four replaced by "*", separators kept ("4111 1111 1111 1234" gives
// "**** **** **** 1234"). A number already masked stays as it is, so a
// profile loaded and updated keeps its last four digits.
QString storedCardNumber(const QString& typed);

// The sex of a profile as the registration form takes it: "M" for "Male",
// "F" for anything else, the empty text included.
QString registrationSexCode(const QString& sex);

}  // namespace hotel::frontoffice
