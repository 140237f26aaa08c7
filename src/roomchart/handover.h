#pragma once
// The take-over of a booking from the room chart's arrival grid into the
// registration form: the booking read by its room key, refused when it is no
// longer an active booking waiting to arrive or when its room is not ready,
// and otherwise turned into the values the form is filled with (with the
// nationality, company and business source looked up in their lists, the
// room type's rack rates, a folio number booked for the reservation and the
// guest profile numbered 0). Nothing is written.
//
// Logic only: the chart's prcReservationCheckIn puts the values into the form.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace hotel::roomchart {

struct ReservationHandOver {
    enum Kind {
        Ready,
        NotValid,  // "This reservation is not valid...!!!": arrived, cancelled or gone
        NotReady,  // the booked room is vacant but dirty, out of order, house use or blocked
    };
    Kind kind = Ready;

    // The registration form's controls, as they stand when the fill ends.
    QString lastName, firstName, passport;      // txt1(0), txt1(1), txt1(2)
    QString placeOfIssue = QStringLiteral("N/A");  // txt1(3); a profile's fldPPIP
    QString address = QStringLiteral("N/A");       // txt1(7); a profile's fldGAddress
    QString localCompany;                       // txt1(9)
    QString nights;                             // txt1(14)
    QString room;                               // txt1(15); a booked folio number
    QString extraBed;                           // txt1(17)
    QString usdRent;                            // txt1(19)
    QString roomType;                           // txt1(20)
    QString discountPct;                        // txt1(21)
    QString takaRent;                           // txt1(22); empty: keep the reset value
    QString discountAmount;                     // txt1(23)
    QString departure;                          // txt1(24)
    QString remarks;                            // txt1(28)
    QString nationality;                        // Combo1
    QString occupation = QStringLiteral("N/A");    // Combo4
    QString company;                            // cboCompany
    QString businessSource;                     // cboRefrenceBy, cboReferencePesk; empty: the first entry
    QString persons;                            // cboPerson
    QString title;                              // cboTitle
    QString sex = QStringLiteral("M");             // cboMF
    QString drop, dropDetails;                  // cboDrop, txtDrop
    QString email;                              // txtregno
    QString mobile;                             // cboGuestInfo; empty with no profile: unchanged
    bool hasMobile = false;
    QString designation = QStringLiteral("N/A");   // txtDesignation
    QString reservationNo;                      // txtadreg: the first eight characters of the key
    QString offeredRate;                        // txtNewDollerRate; empty: keep the reset value
    QString rackTaka;                           // txtBtaka; empty: keep the reset value
    QString servicePct, vatPct;                 // txtService, txtTax
    QString upgrade;                            // lblUpgrade
    QDate birthDate = QDate(1900, 1, 1);        // dtpBirthDate; a profile's fldDOB
    QDate checkIn, checkOut;                    // dtpCheckInDate, dtpCheckOutDate
    QString reference;                          // strRegReference
    int profileId = 0;                          // ProfileId
};

ReservationHandOver readReservationHandOver(Database& db, const QString& regProof, const QDate& businessDate);

}  // namespace hotel::roomchart
