#pragma once
// The split folio's three bills: the company bill of a room's open folio, the
// guest bill of the lines the cashier ticked, and the print of one numbered
// split bill. Each is the one itemised-bill builder (guestbill.h) over its own
// line set, filling this workstation's tblGuestBill rows; each returns the
// report request its window launches and writes the window's audit row.
//
//     split::BillPrint p = split::companyBill(db, clerk, {305, "305", rate});
//     if (p.kind == split::BillPrint::Ready) report::ReportLaunch(control, p.request);
//
// Logic only: no window, no message.

#include "guestbill.h"

#include "core/context.h"
#include "core/db.h"
#include "reportengine/report.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::folio::split {

struct BillPrint {
    enum Kind {
        Ready,   // the lines are filled and the audit row written
        NoStay,  // no stay heads the bill: nothing was written
        NoSplitBill,  // no registration or split-bill number: nothing was written
    } kind = NoStay;
    report::ReportRequest request;
    ItemisedBill figures;
};

// The room whose open folio is billed (the window's txtRoom).
struct RoomBillInput {
    int room = 0;
    QString roomText;         // as typed, for the audit
    Money dollarRate;
};

// "&Company Bill": every open, not voided line of the room routed to the
// company bill, headed by the room's in-house stay and its first three guests.
BillPrint companyBill(Database& db, const ClerkContext& clerk, const RoomBillInput& in);

struct GuestBillInput {
    RoomBillInput room;
    QVector<qint64> ticked;   // the itemids of the ticked lines
    QStringList guests;       // the entries of the guest list, in order
    QVector<bool> selected;   // which of them are selected
};

// The guest bill (cmdOk): the ticked lines, open and not voided, whatever
// their routing, kept in this workstation's tblSplicitRoom; the names of the
// first three entries of the guest list that are selected keep their places.
BillPrint guestBill(Database& db, const ClerkContext& clerk, const GuestBillInput& in);

struct SplitBillInput {
    QString rcard;            // txtSearchBillno, as it stands
    QString billNoText;       // lblBillNew
    int room = 0;             // the room the window loaded (CurrentRoomNo)
    Money dollarRate;
};

// "SP Pre&view": split bill `billNoText` of the registration on
// rptGuestBillDuplicate.rpt, every line it counts listed.
BillPrint splitBillPrint(Database& db, const ClerkContext& clerk, const SplitBillInput& in);

// The three names a guest bill prints from the guest list: entry i gives name
// i + 1 when it is selected (its first 100 characters, trimmed).
QStringList pickedGuestNames(const QStringList& guests, const QVector<bool>& selected);

// The rate marker after a room rate: " ++" with both a service-charge and a
// VAT percentage, " +" with one of them, nothing with neither.
QString taxMarker(const Money& servicePct, const Money& vatPct);

}  // namespace hotel::folio::split
