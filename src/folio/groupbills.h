#pragma once
// A group's money at check-out, without a window: the payment distribution
// that moves every other room's open balance onto the master room, the
// registrations a group bill covers (this workstation's tblRcard rows), the
// group's itemised bill and the group summary bill. The group check-out
// window and the duplicate bill window call these; each runs a fixed number
// of statements whatever the group's size.
//
// Logic only: no window, no message.

#include "guestbill.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <functional>
#include <optional>

namespace hotel::folio {

// ---- the payment distribution

struct DistributionResult {
    enum Kind {
        Distributed,   // "Payment distribution completed..."
        NoMasterStay,  // the master room has no in-house stay in a group: nothing written
        NoOtherRooms,  // the group has no other in-house room: nothing written
    };
    Kind kind = NoMasterStay;
    int pairs = 0;              // transfer pairs written
    QVector<int> rooms;         // the other rooms that were listed, ascending
};

// One transaction: the group's rooms are held in ascending order, every stay
// is read again under the locks, then the open balances; a room whose stay
// left meanwhile is skipped. For each other room with a balance other than 0
// a transfer pair: the room owing hands its debt to the master room ("n" on
// the master, "SPT05" on the room), a room in credit hands its surplus (the
// other way round). The lines' numbers are drawn as one block.
DistributionResult distributeGroupPayment(Database& db, const ClerkContext& clerk, int masterRoom);

// Runs after the stays and balances were read inside the distribution, before
// anything is written: tests use it to act on another connection.
std::function<void()>& afterDistributionReadHook();

// ---- the registrations of a group bill

// Empties this workstation's tblRcard rows and, when the registration
// groupRcard still carries a group number above 0, lists every registration
// (in house or departed) of groupNo. Returns the number listed.
int listGroupRegistrations(Database& db, const QString& groupRcard, qint64 groupNo);

// ---- the group's itemised bill (the group check-out window's "Group Bill Old")

struct GroupBillHeader {
    QString roomText;      // txtRoomNo as typed: the room whose stay heads the bill
    QString groupRcard;    // GroupRcard
    qint64 groupNo = 0;    // txtGroupNo
    Money dollarRate;
    QString userId;
};
report::ReportRequest groupBillReport(Database& db, const GroupBillHeader& h);

// The heading of rptGuestBillSpecial.rpt (the group bills): the first stay
// the condition finds (`where` over Master with one bound key), its guests
// (MasterSub rows of its card; guestGust 0 or 1 picks departed or in-house
// ones, -1 all) and their nationalities, with the template and this
// workstation's bill lines as the selection.
struct SpecialBillStay {
    bool found = false;
    QString rcard;
    int room = 0;
};
SpecialBillStay specialBillHeader(Database& db, report::ReportRequest& r, const QString& where, const QVariant& key,
                                  int guestGust);

// The figures of rptGuestBillSpecial.rpt but the balance: totals, words,
// credits, nights, exchange rate and cashier.
void specialBillFigures(Database& db, report::ReportRequest& r, const ItemisedBill& b, Money exchangeRate,
                        const QString& userId);

// "user_name (Designation)" of a user, empty when there is no such user.
QString cashierText(Database& db, const QString& userId);

// The balance text of the group bills: the final balance as a whole number
// (halves away from zero) with ".00", and the company credit after it.
QString groupBalanceText(const ItemisedBill& b);

// ---- the summary bill (the group check-out's "Group Bill New" and the
// duplicate bill window's "Group Symmary Bill")

struct SummaryBill {
    Money amount, service, vat;           // the three views' sums
    Money adjustments, refunds, advances, payments;
    Money balance;                        // amount + service + vat - advances - payments - adjustments
    int persons = 1;
    QString rooms;                        // "Group Rooms: 201,202,203" (cut where the print cuts it)
    QString paymentList, advanceList;     // "05-Jan-2021: 5000(Cash), ..."
    QString words;
};
// Over the registrations this workstation listed in tblRcard; the rooms are
// joined by roomSeparator (the duplicate bill's summary uses ", ") and the
// rooms text, its prefix counted, cut to roomsMost characters where the print
// has a most (the group check-out's 200; the duplicate bill's has none).
SummaryBill groupSummary(Database& db, const QString& roomSeparator = QStringLiteral(","),
                         std::optional<int> roomsMost = 200);

struct SummaryHeader {
    QString rcard;             // the registration whose stay heads the bill
    QString registrationNo;    // forRegistrationNo as the caller keeps it
    QString roomText;          // forRoomNo
    QString userId;
    // The departure shown: a group still in house leaves on the business date
    // at the present time; a departed one shows its stored departure.
    bool storedDeparture = false;
    QString roomSeparator = QStringLiteral(",");
    QDate businessDate;
    QTime now;
    std::optional<int> roomsMost = 200;  // the rooms text's most characters; none: whole
};
// rptPeskRoomBill.rpt with its three lists as sub-reports, over this
// workstation's tblRcard rows; the caller lists the registrations first.
report::ReportRequest summaryBillReport(Database& db, const SummaryHeader& h);

}  // namespace hotel::folio
