#pragma once
// The printed documents of a booking: the single-room confirmation letter,
// the multi-room letter, the detailed letter with the bill, and the
// pre-check-in registration card filled or blank. Each fills a report request
// from what the booking form shows (gathered into LetterForm) and a few
// look-ups; nothing is written. The form hands the request to its report
// control.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace hotel::reservations {

// The booking form's texts at the moment of the print; the control each comes
// from is named beside it.
struct LetterForm {
    QString regno;            // txtregno
    QString key;              // tag of txtregno: the shown room's RegProof
    QDate bookingDate;        // tag of Label6
    QString userId;           // caption of lblUser
    QString title;            // cboTitle
    QString firstName;        // txtFName
    QString lastName;         // txtLName
    QString nationality;      // cboNational
    QString passport;         // txtPassport
    QString email;            // txtAddress
    QString phone;            // txtPhone
    QString adults;           // txtAdult
    QString children;         // txtChild
    QString infants;          // txtInfant
    QString company;          // txtCompany
    QString caller;           // txtCaller
    QString roomType;         // cboRType
    QString room;             // txtRoomNo
    QString rate;             // txtRate: US$
    QString rooms;            // txtNoOfRoom
    QString nights;           // txtNo_Night
    QDate arrival;            // DTPicker1
    QDate departure;          // txtDep_date
    QTime arrivalTime;        // dtpArrivalTime
    QTime departureTime;      // dtpDepartureTime
    QString pickup;           // cboPickup
    QString drop;             // cboDrop
    QString arrivalFlight;    // txtFlt
    QString departureFlight;  // txtfltETD
    QString smoking;          // cboSmoking
    QString billing;          // cboBilling
    QString payMethod;        // cboPayMethod
    QString businessSource;   // cboRefrenceBy
    QString inclusions;       // txtInclusion
    QString remarks;          // txtRemarks
    QString service;          // txtService
    QString vat;              // txtVAT
    bool upgraded = false;    // UpgradeFlag is 1
    // The rate settings the form read when it loaded.
    Money settingsService;
    Money settingsVat;
    Money dollarRate;
};

// "TITLE  FIRST  LAST".
QString letterGuestName(const LetterForm& f);
// The room type, with "  (Upgrade)" for an upgraded room.
QString letterRoomType(const LetterForm& f);

report::ReportRequest confirmationLetter(Database& db, const LetterForm& f);
report::ReportRequest multiConfirmationLetter(Database& db, const LetterForm& f);
report::ReportRequest detailedConfirmationLetter(Database& db, const LetterForm& f);
// The filled card, with or without the rate. The guest profile is the one the
// booking was handed (its fldID), none otherwise.
report::ReportRequest preCheckInCard(Database& db, const LetterForm& f, bool withRate);
// The blank card, over this workstation's front-desk message rows.
report::ReportRequest blankPreCheckInCard(Database& db);

// The title every preview opened from the booking form bears.
QString letterWindowTitle();

}  // namespace hotel::reservations
