#pragma once
// The split folio: a registration's folio lines spread over numbered split
// bills without touching s1. Lines are copied into this workstation's work
// table S1Split and moved from there into the split bills S1SplitRecord (one
// split bill = the rows of one registration with one fldNewBill). Both tables
// carry s1's own columns, so a whole line is copied by INSERT ... SELECT.
//
//     split::fillByRoom(db, 305, rcard);
//     split::SplitResult r = split::serviceSplit(db, clerk, {305, rcard}, ticked);
//
// Every balance here is the one folio balance (foliobalance.h) over the rows
// of its table: voided lines left out, an adjustment's service and VAT paid.
// Logic only: no window, no message.

#include "foliobalance.h"

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::folio::split {

// s1's columns in stored order, as the split tables copy them.
const QStringList& lineColumns();

// The folio being split: its room and registration card.
struct SplitFolio {
    int room = 0;
    QString rcard;
};

// Empties this workstation's work table.
void emptyWork(Database& db);
// The room's open unvoided lines not yet in a split bill of the registration,
// into the work table (left unchanged when the room has no such line at all).
// Returns the lines copied.
int fillByRoom(Database& db, int room, const QString& rcard);
// Every unvoided line of the registration, open or closed, that is not in a
// split bill yet, so that no line is billed twice. Returns the lines copied.
int fillByRegistration(Database& db, const QString& rcard);

// The largest split-bill number of the registration plus one (1 for none).
int nextSplitNumber(Database& db, const QString& rcard);

struct SplitBill {
    int number = 0;
    Money balance;  // as shown: shownBalance()
};
// A balance as the split folio shows it: the charges and what was paid or
// allowed each taken to the poisa (halves away from zero, as the number
// pattern does), the one less the other. A service charge or VAT kept to the
// millionth never shows past the poisa in the list or in Amount.
Money shownBalance(const FolioBalance& b);
// The saved split bills of a registration, by number, with their balances.
QVector<SplitBill> splitBills(Database& db, const QString& rcard);
// The split-bill numbers of the marked work lines, with their balances.
QVector<SplitBill> workSplitBills(Database& db);

// The room's unsplit open folio, all saved split lines of the room, and the
// open work lines of the room.
FolioBalance folioBalance(Database& db, int room, const QString& rcard);
FolioBalance splitBalance(Database& db, int room);
FolioBalance workBalance(Database& db, int room);

struct SplitResult {
    enum Kind { Done, NothingTicked } kind = NothingTicked;
    int billNo = 0;    // the split bill made or changed
    Money balance;     // its balance afterwards
    int moved = 0;     // lines moved
};

// Moves the ticked work lines into a new split bill of the registration, and
// writes the audit row naming it: one transaction. With no ticked line
// nothing is written (no number drawn, no audit row).
SplitResult serviceSplit(Database& db, const ClerkContext& clerk, const SplitFolio& folio,
                         const QVector<qint64>& ticked);

// Gives the unticked lines of split bill `billNo` back to the work table, and
// writes the audit row naming the split bill: one transaction. With no line to
// give back nothing is written.
SplitResult giveBack(Database& db, const ClerkContext& clerk, const SplitFolio& folio, int billNo,
                     const QVector<qint64>& unticked);

// ---- what the window lists

// One listed line.
struct SplitLine {
    qint64 itemid = 0;
    int room = 0;
    QString billNo;  // trbillno in the room list, billno elsewhere
    QDate date;
    QString sname;
    Money ammount, credit, service, tax;
    int cto = 0;
    bool voided = false;
};
// The room's open lines (voided ones too) not in a split bill of the
// registration, by date and item.
QVector<SplitLine> roomLines(Database& db, int room, const QString& rcard);
// The registration's card from the room's first open line (empty: none).
QString roomRegistration(Database& db, int room);
// Every unvoided line of the registration, open or closed, by item.
QVector<SplitLine> registrationLines(Database& db, const QString& rcard);
// The lines of one split bill, by date and item.
QVector<SplitLine> splitBillLines(Database& db, const QString& rcard, int billNo);
// This workstation's unmarked work lines of the registration.
QVector<SplitLine> unmarkedWorkLines(Database& db, const QString& rcard);
// The work lines of a service code, or with "All Service" those of the registration.
QVector<SplitLine> workLinesOf(Database& db, const QString& code, const QString& rcard);

struct ServiceItem {
    QString code, name;
};
// The service filter: "All Service" first, then the work table's services.
QVector<ServiceItem> serviceFilter(Database& db);
// The in-house guests of the room: title, first and last name.
QStringList roomGuests(Database& db, int room);

// The window's audit title.
QString auditTitle();

}  // namespace hotel::folio::split
