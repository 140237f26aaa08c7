#pragma once
// Today's arrivals, yesterday's no-shows and what a picked reserved room hands
// to the registration form. The lists read; the take-over reads the booking
// and its look-ups (nationality, company, business source, rack rate, extra
// folio, guest profile) and returns the values the form's controls take. It
// writes nothing: the registration save marks the booking arrived, moves its
// advances and re-keys its room nights under its own lock, and refuses a
// booking closed meanwhile.
//
// The two lists and the older plain copy of the take-over differ only in the
// description they pass (ArrivalList); a difference is a field, never a test
// on which list runs.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::arrivals {

struct ArrivalList {
    // Where the business source of the booking goes.
    enum class Source {
        LookUp,      // the booking's source when re_list has it, else the first entry of both lists
        FirstEntry,  // the first entry of both lists, no look-up
        NotGiven,    // "N/A" in cboRefrenceBy only
    };
    QString name;                // the window's name
    int daysBefore = 0;          // the list date: the business date less this
    bool addressIsEmail = true;  // the booking's `address` is the e-mail (txtregno); else the postal address (txt1(7)) and the e-mail "0"
    Source source = Source::LookUp;
    bool setsReference = true;   // strRegReference := the business source
    bool setsGrade = true;       // cboGrade := fldStatus
    bool carriesProfile = true;  // ProfileId := the booking's fldID (0 = none); children from `Child`
    bool pickOnDoubleClick = true;
    bool keyOnEveryPick = false; // strReserv set by Enter too, not only by "&Add To Regs"
};

ArrivalList todaysArrivals();  // frmAdbooking
ArrivalList noShows();         // frmAdbookingNoShow
ArrivalList plainTakeOver();   // the older copy, which no command starts

// The list lines of one day: active bookings not yet arrived, by arrival date
// and room key. One query.
QStringList arrivalLines(Database& db, const QDate& day);
QString arrivalLine(const QString& regProof, const QDate& arrival, const QString& room, const QString& first,
                    const QString& last);

// What a pick sends to each registration-form control. Values left empty by
// an optional are the ones the form keeps.
struct TakeOverValues {
    QString firstName, lastName, passport;  // txt1(1), txt1(0), txt1(2)
    QString nationality;                    // Combo1: "N/A" when tblCountry lacks it
    QString email;                          // txtregno
    QString address;                        // txt1(7)
    QString persons;                        // cboPerson
    QString nights;                         // txt1(14)
    QString departureText;                  // txt1(24)
    QString companyText;                    // txt1(9)
    QString company;                        // cboCompany: "N/A" when MKTVendors lacks it
    QString remarks;                        // txt1(28)
    QString room;                           // txt1(15): emptied when 0
    QString roomType;                       // txt1(20)
    QString rackUsd;                        // txt1(19)
    QString discountPct;                    // txt1(21)
    QString placeOfIssue = QStringLiteral("N/A");  // txt1(3)
    QString designation = QStringLiteral("N/A");   // txtDesignation
    QString occupation = QStringLiteral("N/A");    // Combo4
    QString sex = QStringLiteral("M");             // cboMF
    std::optional<QDate> birth;             // dtpBirthDate from the profile (else 01/01/1900 as every other date picker)
    std::optional<QString> mobile;          // cboGuestInfo: the profile's; else the form keeps its own
    QDate checkIn, checkOut;                // dtpCheckInDate, dtpCheckOutDate
    QString arrivalText;                    // txt1(12)
    ArrivalList::Source sourceMode = ArrivalList::Source::LookUp;
    QString source;                         // cboRefrenceBy / cboReferencePesk; empty: their first entry
    QString reservationNo;                  // txtadreg
    QString title;                          // cboTitle
    QString upgrade, service, vat;          // lblUpgrade, txtService, txtTax
    QString dropTime, drop;                 // txtDrop, cboDrop
    std::optional<QString> reference;       // strRegReference
    std::optional<int> profileId;           // ProfileId
    std::optional<QString> children;        // txt1(17)
    std::optional<QString> grade;           // cboGrade
    std::optional<QString> offerUsd;        // txtNewDollerRate
    std::optional<QString> offerTaka;       // txt1(22)
    std::optional<QString> rackTaka;        // txtBtaka
    QString discountTaka;                   // txt1(23)
    bool focusRoom = false;                 // no room assigned: the focus goes to txt1(15), else to txt1(19)
};

struct TakeOver {
    // NotValid: no booking under the key waits for arrival (arrived, or none).
    // NotReady: its room is vacant but not fit for a guest; nothing is filled,
    // and the list still hands the booking's key and number over.
    enum Kind { Filled, NotValid, NotReady };
    Kind kind = NotValid;
    TakeOverValues values;
};

QString notValidText();  // "This reservation is not valid...!!!"
QString notReadyText();  // the two-line "This room is not ready" message

// `key` is the room key as a list line begins (trailing blanks ignored);
// `formRackTaka` the text txtBtaka holds, for the discount when no room of the
// type gives a rack rate.
TakeOver takeOverReservation(Database& db, const ArrivalList& list, const QString& key, const QDate& businessDate,
                             const QString& formRackTaka = {});

}  // namespace hotel::arrivals
