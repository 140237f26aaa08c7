#pragma once
// A split bill settled: by cash, company credit, card, transfer to another
// in-house room or an adjustment. One transaction writes the city rows of a
// company or card settlement (through the posting service, each carrying the
// payment line's item number), the transfer's counter-line on the receiving
// folio, the payment line on the folio shown, its copy in the split bill and
// the audit row. No money receipt.
//
// Everything is checked again inside the transaction: the amount (above 0),
// the account or room named, the adjustment picked for "Discount", the stay
// of the registration shown (still in house: the payment goes to it, not to
// whoever is in the room now), the receiving stay (its no-posting mark is
// not asked) and the food routing of each room a line goes to.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QString>

namespace hotel::folio::split {

struct SplitPayment {
    QString rcard;        // the registration shown (txtSearchBillno)
    int room = 0;         // the folio's room (CurrentRoomNo)
    int billNo = 0;       // the opened split bill (0: none)
    QString billNoText;   // lblBillNew as shown
    Money amount;
    QString amountText;   // txtAmount as typed, for the audit row
    QString payMode;      // "Cash", "Credit", "Credit Card", "Room Transfer", "Discount"
    QString chargeTo;     // account name or receiving room
    QString adjustCode, adjustName;  // picked for "Discount"
};

struct SplitPaymentResult {
    enum Kind {
        Received,
        NotPositive,      // "Zero/Minus ..."
        NotPoisa,         // an amount that is not a whole number of poisa
        NoPayMode,        // "Paymode is empty ...!!!"
        NoAccount,        // an account name no account has
        NoReceivingStay,  // a receiving room without a stay in house
        NoRouting,        // the paying or the receiving room has no "FOOD" routing row
        NoAdjustment,     // "Discount" without an adjustment picked
        NotInHouse,       // the registration shown is no longer in house
    };
    Kind kind = Received;
    qint64 lineNo = 0;    // the payment line
    int cityRows = 0;
};

SplitPaymentResult receiveSplitPayment(Database& db, const ClerkContext& clerk, const SplitPayment& p);

// The card accounts offered for "Credit Card" and the accounts offered for
// "Credit", by name; the rooms a transfer may go to (in house, not 2000 or
// the folio's own), by number.
QStringList splitCardAccounts(Database& db);
QStringList splitCreditAccounts(Database& db);
QStringList transferRooms(Database& db, int ownRoom);

}  // namespace hotel::folio::split
