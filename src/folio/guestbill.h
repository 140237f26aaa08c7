#pragma once
// The itemised bill: one builder for every bill that lists a folio's lines
// with a running balance (the final bill after check-out, the held bill, the
// guest and company bills of an open folio). It is driven by its line set:
// which registration's lines, all of them or the open ones only, and which
// routing. It fills this workstation's rows of tblGuestBill in one batched
// insert (another desk printing at the same moment keeps its own rows) and
// works the bill's figures out; billFormulas() adds the stay's details and the
// texts the templates print.
//
// A line whose ammount is above 0 is a charge line (amount, service and VAT as
// stored); any other is a credit line (credit, service and VAT negated). Zero
// lines of the codes "n" and "SR001" are neither printed nor counted.
//
// Logic only.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QString>

namespace hotel::folio {

struct BillLineSet {
    QString rcard;          // billno of the lines
    bool groupList = false; // instead: the registrations this workstation listed in tblRcard
    bool openOnly = false;  // the bill of a folio still in house
    bool closedOnly = false;  // only the closed lines (a checked-out master room's group bill)
    int cto = -1;           // 0 guest bill, 1 company bill, -1 both
    bool transfers = true;  // false: the transfer lines between folios ("n", "SPT05") are left out
    bool zeroLines = false; // true: zero "n" and "SR001" lines are listed too
    bool nightsOpenOnly = false;  // the room nights are counted over the open lines only
    // The split folio's bills pick their lines otherwise (the first that is
    // set wins over rcard and groupList):
    int splitBill = 0;        // above 0: the lines of this split bill of rcard, from S1SplitRecord
    bool tickedList = false;  // the lines this workstation listed in tblSplicitRoom
    int room = 0;             // above 0: the room's lines, whatever their registration
    bool noShowNights = true;     // "SN001" lines count as room nights beside "SR001"
    bool noShowDayBefore = true;  // an "SN001" line prints the day before its date
    bool zeroLineNights = false;  // zero "SR001" lines left off the bill still count as nights
    bool roundRunning = false;    // the running charges and credits kept to the poisa (halves up) line by line
    // The totals to the poisa as FormatMoney shows them, a half away from
    // zero (the held bill, the group bill); false: by Round, a half to even.
    bool totalsAsShown = false;
};

struct ItemisedBill {
    int lines = 0;
    Money charges;          // less the refunds, to the poisa
    Money credits;
    Money refunds, adjustments, companyCredit;
    Money finalBalance;     // the running balance after the last line
    Money billTotal;        // charges less adjustments
    Money paymentTotal;     // credits less adjustments
    int roomNights = 0;
    int rentLines = 0;      // listed "SR001" lines
    QString balanceText;    // forBalanceAmount
    QString creditText;     // forCredit
    QString words;          // forTakaInWord
};

// Clears this workstation's bill lines and writes the set's lines, in itemid
// order, in one statement; returns the figures.
ItemisedBill fillGuestBill(Database& db, const BillLineSet& set);

// The select a bill template reads: this workstation's lines by itemid.
QString guestBillSelection();

struct BillHeader {
    int room = 0;
    Money dollarRate;
    QString userId;
};
// The full request of rptGuestBillDuplicate.rpt for a registration: the lines
// (filled here), the stay's and its guests' details and the figures.
// `figures`, when given, receives the bill's figures.
report::ReportRequest guestBillReport(Database& db, const BillLineSet& set, const BillHeader& h,
                                      const QString& templateName = QStringLiteral("rptGuestBillDuplicate.rpt"),
                                      ItemisedBill* figures = nullptr);

// A stored date and time as the bills print them: "dd-MMM-yyyy", three
// blanks, "hh:mm:ss AM".
QString billDateTime(const QVariant& date, const QVariant& time);

// The names of up to three guests of the stay as the bill prints them: title,
// two blanks, first name, two blanks, last name; empty when one is missing.
// A stay of more than three guests gives its first three.
// guestGust 0 or 1 takes only the departed or the in-house guests.
QStringList billGuestNames(Database& db, const QString& rcard, int guestGust = -1);

}  // namespace hotel::folio
