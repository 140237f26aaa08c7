#pragma once
// The bill half of an outlet's order window before the settlement: loading
// the open bill of a table or room, storing its discount inputs and
// rebuilding its printable lines (the bill procedure), and the preview and
// print that price it (service charge and VAT) and record its header. Each
// writer runs in one transaction; the report requests are filled here and
// launched by the window.
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "pos/billlines.h"
#include "orderentry.h"
#include "outlet.h"
#include "core/context.h"
#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>

namespace hotel::outlets {

// The bill procedure is the core's (pos/billlines.h).
using pos::BillDiscounts;
using pos::BillHead;
using pos::BillLineTexts;
using pos::BuiltLines;
using pos::rebuildBillLines;

struct LoadedBill {
    enum Kind { Loaded, Ignored, WrongTable /* "Your table no is wrong, select another table...!!!" */ };
    Kind kind = Loaded;
    BillHead head;
    BillDiscounts discounts;
    bool hasHeader = false;
    // A bill with a header: what it was priced with.
    Money amount;          // ttotal: txtAmount and txtnet
    Money discountAmount;  // damount
    Money discountRate;    // drate
    qint64 advanceId = 0;  // lblAdvId
    Money advance;         // lblAdvance
    Money received;        // what the bill's settled rows already received (a bill taken in parts)
    int dinerRoom = 0;     // NewRoom (cboRoomNo); 0: none
    // The diner, from the header or the room's in-house guests.
    QString guestName, company;
    bool stayFound = false;
    BillState state;       // the totals rebuilt, with the percentages of the bill
    BuiltLines built;      // what the printable lines were rebuilt from
};

// The in-house guests of a room as one text (title, two blanks, first name,
// two blanks, last name; the guests joined by `separator`) and the company
// of the first of them.
struct RoomGuests {
    bool found = false;
    QString names, company;
};
RoomGuests roomGuests(Database& db, int room, const QString& separator = QStringLiteral(", "));

// Enter in the bill tab's table box. A bill without a header takes the
// service and VAT of the room's stay, or the outlet's rates (none for an
// outlet whose rates are typed on the bill; never the previous bill's); a room's guest who is a member gets the member's discount;
// a buffet bill its buffet's. The discount row is stored and the printable
// lines rebuilt in one transaction.
LoadedBill loadBill(Database& db, const Outlet& o, const TableRef& t, const ClerkContext& clerk);

// The bill's own lines, for the bill tab's list (LineId, Flug, tableno, kotno,
// KotMain, itemcode, itemname, quentity, unitprice, totalprice, date,
// entrytime, waiterno, itementryuser, person, time).
RecordSet billLinesOf(Database& db, const Outlet& o, qint64 bill);

// "&Process": stores the discount inputs and rebuilds the printable lines,
// in one transaction; the totals come back with the percentages given.
// What a bill tab says of a bill whose every line is cancelled (none to
// price or print), rather than that it was received.
QString noLiveLineText();

struct ProcessResult {
    enum Kind {
        Done,
        NoBill,      // "Enter the table No...!!!"
        BadPercent,  // above 100 % or below 0
        Settled,     // received meanwhile: nothing written
        NoLiveLine,  // every line of the bill is cancelled: nothing to price, nothing written
    };
    Kind kind = Done;
    BillState state;
    BuiltLines built;
};
ProcessResult processBill(Database& db, const Outlet& o, const BillHead& head, const BillDiscounts& d,
                          const BillState& percentages, const ClerkContext& clerk);

// The preview and the print: the pay-mode dialog's choice and the boxes in.
struct BillRecord {
    BillHead head;
    BillDiscounts discounts;
    BillState percentages;    // SerPercent, VatPercent
    QString specialMode;      // the dialog's: "", the outlet's complimentary answer, "House Use", "Entertainment", "Staff Sales"
    bool roomTransfer = false; // cboPay shows "Room Transfer": no diner's room on the bill
    int dinerRoom = 0;        // cboRoomNo
    QString guestName, company;
    qint64 advanceId = 0;
    Money advance;
    QString serVatMode;       // for the audit text
    QString discountShown;    // the discount box (txtDiscount) as it stands, for the audit text: "0", "9.09"
    QString challan;          // "Challan # " and the counter
    bool print = false;       // Bill Print (header printed, lines marked) rather than the preview
    BuiltLines built;         // the last load's, process's or print's: its lines are kept when the bill is unchanged
};
struct RecordedBill {
    enum Kind {
        Done,
        BadPercent,  // a discount outside 0 to 100 %, or tips below 0 or not in whole poisa: nothing written
        Settled,     // received meanwhile: nothing written
        NoLiveLine,  // every line of the bill is cancelled: nothing written
    };
    Kind kind = Done;
    BillState state;
    QString kotList;
    QString title;
    Money discountAmount;     // txtDisamount
    report::ReportRequest report;
    BuiltLines built;         // what the printed lines stand on now
};
// Rebuilds the bill (unless its order lines, its printable lines, the head,
// the discounts and the user are all still as `built` left them), prices
// it, records the header (new or updated), stamps the lines with the user
// and the diner's room (kept under a room transfer) and their food or
// beverage discount, and writes the audit row, in one transaction; the
// report request comes back for the window to launch. A print marks nothing
// printed here: markBillPrinted does, once the printer took it.
RecordedBill recordBill(Database& db, const Outlet& o, const BillRecord& b, const ClerkContext& clerk);

// What the printer took is marked printed: the header's fldPrint and every
// order line's billprint, which then refuse the lines' cancel and lowering.
// A print the printer refused leaves the bill as the print found it. A bill
// received meanwhile stays as it was received (Settled).
LinesMarked markBillPrinted(Database& db, const Outlet& o, qint64 bill);

// The settled copy ("Auto Print") of a bill, from its header and settled row.
report::ReportRequest settledBillReport(Database& db, const Outlet& o, qint64 bill);

}  // namespace hotel::outlets
