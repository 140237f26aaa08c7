#pragma once
// The clerk's context of a save or a report: the business date it is booked
// on, who is working, in which shift and at which workstation. Windows build
// it from the program-wide values (clerkContext()) and hand it to the logic
// units, which read nothing program-wide themselves: a logic unit then runs
// the same on a second thread, in a second process and in a test, each with
// the context it was given.

#include <QDate>
#include <QString>

namespace hotel {

struct ClerkContext {
    QDate businessDate;   // tblDate.SDATE, as the login read it
    QString userId;       // upper-cased at login
    qint16 shiftId = 0;   // the shift of the user's department
    QString workstation;  // the key that keeps this workstation's work rows apart
};

// The context of this run: the business date, user and shift of the login
// (G()) and the workstation key of the program's connection (empty when none
// is open).
ClerkContext clerkContext();

}  // namespace hotel
