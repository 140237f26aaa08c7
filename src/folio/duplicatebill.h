#pragma once
// The bills of a closed folio printed again (the duplicate bill window, which
// also prints the guest's final bill after a check-out or a hold): the
// look-up of a departed registration, its guests, the copy of its folio lines
// into this workstation's DUPLICATE rows, and the report requests of its
// guest, company, total, group and group summary bills. The itemised bills
// are the one builder's (guestbill.h) with their own line sets; the summary
// is the group summary's (groupbills.h).
//
// Logic only: no window, no message.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QString>
#include <QStringList>

namespace hotel::folio {

struct DepartedStay {
    bool found = false;
    QString rcard, fname, lname, gname1, nameco;
    int room = 0;
};

// The departed registration (gust = 0) by its card number, or, when
// secondNo is not empty, by its Gname1 value.
DepartedStay lookUpDepartedStay(Database& db, const QString& rcard, const QString& secondNo);

// The guests of a registration as the guest list shows them: title, first
// and last name, one blank between.
QStringList registrationGuests(Database& db, const QString& rcard);

// Copies the registration's lines that are not voided into this
// workstation's DUPLICATE rows (replacing what it held); 0 when there is
// none, and then nothing changes.
int copyFolioLines(Database& db, const QString& billno);
// The grid's select over this workstation's copy (bind db.workstation()).
QString duplicateGridSelection();

enum class DuplicateKind { Guest, Company, Total };

struct DuplicateBill {
    DuplicateKind kind = DuplicateKind::Guest;
    QString rcard;           // CheckoutRcard
    int room = 0;            // CheckoutRoomNo
    QStringList guestNames;  // the guest list in order, an unselected entry empty (of more than three, the selected only)
    QString company;         // cboCompany
    Money exchangeRate;
};
report::ReportRequest duplicateBillReport(Database& db, const DuplicateBill& in);

// The audit action of a duplicate bill ("Duplicat Bill Make (Guest)" ...).
QString duplicateBillAction(DuplicateKind kind);

struct DuplicateGroupBill {
    QString rcard;           // Text1, trimmed
    Money exchangeRate;
    QString userId;
    int room = 0;            // out: the master room read from the registration (0: no line)
};
// The group bill of a checked-out master room: every closed line of its own
// registration, zero lines included, on rptGuestBillSpecial.rpt.
report::ReportRequest duplicateGroupBillReport(Database& db, DuplicateGroupBill& in);

// The summary bill of the group of a departed registration: lists the
// group's registrations on this workstation first.
report::ReportRequest duplicateSummaryReport(Database& db, const QString& rcard, int room, const QString& userId);

}  // namespace hotel::folio
