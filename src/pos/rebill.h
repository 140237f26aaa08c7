#pragma once
// The one rebill of a settled bill, for every desk with a rebill part: one
// transaction that holds the bill's settled row, refuses an amount of 0 or
// less, not in whole poisa, or above the bill's net amount (rebillNet: what
// it was received for), removes what the earlier
// settlement (or rebill) of the bill left - its settled rows, its city rows
// (by the desk's ledger name, kind of source, bill number and the bill's
// date, so another desk's rows with the same number stay) and its folio line
// (by the desk's paid_out, its folio code, the bill number and the bill's own
// date) - and writes them again for the amount, pay mode and charge-to now
// given, sets the pay mode on the order lines and writes the audit row. The
// rebill posts the header's amounts through the one room posting, ignores
// the stay's no-posting mark and writes no tips, split, challan or advance.
//
// Logic only: no window, no prompt.

#include "desk.h"
#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::pos {

struct Rebill {
    qint64 bill = 0;        // Text5
    QDate billDate;         // Text4: the settled bill's own date
    QString table;          // Text3
    int room = 0;           // Text2
    QString orderType;      // Text6
    QString waiter;         // Text7
    Money totalPrice;       // txtTotalPrice
    Money amount;           // txtAmount: received now
    QString earlierText;    // txtnet as shown (the audit text)
    QString totalText, amountText, discountText;  // as shown, for the audit text
    Money discountPct;      // txtDiscount
    Money discountAmount;   // txtDisamount
    QString payMode;        // cboPay
    QString chargeTo;       // cbocharge, untrimmed
    QString folioTitle;     // the folio line's text of a room posting (the desk's)
    QString buffetCode;     // the code of a buffet bill's room line at a desk whose rebill codes it so ("SBF01"):
                            //   an earlier rebill's line is found by it too; empty: the desk's codes alone
    bool buffet = false;    // the bill is a buffet's: its room line takes buffetCode
    bool backDateRight = false;  // the user's back-date right: a bill of an earlier day, at a desk that rebills one
};

struct RebillResult {
    enum Kind {
        Rebilled,
        NoBill,
        UnknownAccount,
        RoomNotInHouse,
        BadAmount,          // 0 or less
        NotPoisa,           // not a whole number of poisa
        AboveBill,          // more than the bill (`bill` says how much it is)
        NoPayMode,          // no pay mode of the desk's rebill list chosen
        FolioClosed,        // the bill's folio line is on a closed folio
        NoRoom,             // a mode of the desk's roomModes without a room
        NoHeader,           // a room charge of a bill without its header
        NoRouting,          // a room charge to a room without its bill routing of the food charges
    };
    Kind kind = Rebilled;
    int postedRoom = 0;     // "The bill is posted in room no : " after the commit
    Money bill;             // AboveBill: the bill's amount
};

// A settled bill's net amount: what its settled rows received, to the
// poisa. The rebill window shows it as the net amount and the amount it
// starts from, and the rebill takes no more: one figure, so that the amount
// shown is always one the save takes. It is not rounded to the whole Taka: a
// rebill changes how a bill was settled, not what it was received for (a
// bill received for 1378.85 shows 1378.85, not 1379, which would charge
// 0.15 more; one of 1264.50 not 1264, which would leave 0.50 unreceived).
Money rebillNet(Money received);

// The amount test every rebill shares, the banquet's too: an amount of 0 or
// less is refused (BadAmount) unless the rebill takes 0 (`zeroAllowed`),
// then one that is not a whole number of poisa (NotPoisa). A rebill of 0
// would remove what the earlier settlement took and write nothing in its
// place: the bill would stand settled with nothing received.
std::optional<RebillResult::Kind> rebillAmountRefusal(Money amount, bool zeroAllowed);

// The business date is held first: a workstation still showing a day since
// closed is refused (DayClosedError) with nothing written. A bill of an
// earlier day is rebilled only at a desk that rebills one (RebillPart::
// backDate) by a user with the back-date right, and refused as of a closed
// day otherwise; its folio line is posted on its own date, its audit row on
// the business date.
RebillResult rebillBill(Database& db, const Desk& d, const Rebill& r, const ClerkContext& clerk);

// The window of the back office's bill updates (the laundry's, the SPA's and
// the gift shop's) on a rebill part: Enter in Amount moves on as Tab does,
// Enter in the pay mode enables Save, a mode that posts nothing only hides
// Charge To and "House Use" leaves it as it was, the lists are drop-down
// lists and none takes an entry for the user.
void windowOfBillUpdate(RebillPart& p);

}  // namespace hotel::pos
