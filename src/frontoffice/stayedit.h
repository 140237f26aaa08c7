#pragma once
// The edit of an in-house stay, as the registration form's "&Update" saves it:
// the stay and its guests' rows, the room's status, the room nights, the
// stay's marks in the month chart, the group's amounts, the audit row, the
// field-edit log and, for a group room, a group number of its own. One
// transaction, with the room's lock taken first, as every save takes it (a
// cancel of the same stay waits instead of dead-locking); the stay is read
// again under it. Nothing is shown: the form asks its questions before and
// says what came of it after.
//
// The marks and the group number are also saved on their own (the form's
// prcRoomControl and prcNewGroupNumber), each in one transaction.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

namespace hotel::frontoffice {

// The stay's marks moved in the month chart: the old room's marks of the stay
// over `nightsWas` nights are emptied (unless no room is given), then the
// stay's marks are written over `nights` nights in `room`.
struct MarkMove {
    QString rcard;      // txt1(29) as the form holds it
    int roomWas = 0;    // RoomNoCH: the room the stay had when it was loaded
    int room = 0;       // number of txt1(15); 0: nothing is emptied
    QString roomType;   // txt1(20)
    QDate from;         // DTPickerArrival
    int nightsWas = 0;  // ResCtrlNight: the nights of the marks to empty
    int nights = 0;     // number of txtNoOfNight
};
void moveStayMarks(Database& db, const MarkMove& m);

// A group room edited into a group of its own: a new group number on the
// stay's rows (Master, MasterSub, PreviousGuest), when the stay has none yet.
// False when it had one.
bool giveGroupNumber(Database& db, const QString& rcard);

struct StayEdit {
    QString rcard;            // txt1(29)
    int room = 0;             // number of txt1(15)
    QString company;          // cboCompanyPesk
    QString reference;        // cboReferencePesk: the business source
    int nights = 0;           // number of txtNoOfNight
    int persons = 0;          // leading number of cboPerson
    double children = 0;      // number of txt1(17)
    double extraBeds = 0;     // number of txt1(18)
    Money usdRack;            // txt1(19)
    QString roomType;         // txt1(20)
    Money discountPct;        // txt1(21)
    Money taka;               // txt1(22): the rent in Taka
    Money discountTaka;       // txt1(23)
    QDate arrival;            // DTPickerArrival: the room nights and marks start here
    QDate departure;          // DTPickerDeparture
    QString departureTime;    // dtpCheckOutTime as the form writes times
    QString remarks;          // txt1(28)
    QString guestType;        // Combo2
    Money servicePct;         // txtService
    Money vatPct;             // txtTax
    int travelAgency = 0;     // chkTravelAgency
    QString regReference;     // strRegReference
    int noPost = 0;           // chkNoPost
    Money usdRent;            // txtNewDollerRate: the offered rent in US$
    QString takaText;         // text of txt1(22), for the audit row
    MarkMove marks;           // the chart marks moved with the stay
    // The field-edit log's values at the update, by field name.
    QList<std::pair<QString, QString>> loggedValues;
};

struct StayEditResult {
    // NotInHouse: the stay left (checked out or cancelled at another
    // workstation) since the form loaded it; nothing was written.
    enum Kind { Updated, NotInHouse };
    Kind kind = Updated;
};

StayEditResult updateStay(Database& db, const ClerkContext& clerk, const StayEdit& e);

}  // namespace hotel::frontoffice
