#pragma once
// The arithmetic steps of the one settlement (settlement.h), on plain
// values: what is still due and what the amount received now may take of
// it, what a pay mode takes once a table-booking advance counts as
// received, whether a multi payment's parts add up to it, and the amounts of
// a room transfer's folio line. settleBill reads their inputs under its
// holds and writes what they give; tests hold each to its cases alone.
//
// Logic only.

#include "settlement.h"

#include "core/money.h"

#include <optional>

namespace hotel::pos {

// A bill's priced total (the header's, else the tab's) and what its settled
// rows received.
struct Owed {
    Money priced, received;
    Money due() const { return priced - received; }
};

// What the amount received now settles of what is owed.
struct AmountDue {
    SettlementResult::Kind refusal = SettlementResult::Settled;
    Money due;            // what was still due
    bool closed = false;  // the amount takes all of it: the bill closes
};

// The amount received now against what is owed: refused above what is due
// (AboveDue), a room transfer of less than all of it (PartToRoom), and at a
// desk that does not receive bills in parts anything but all of it
// (BillChanged: the bill was priced at another figure).
AmountDue amountDue(const Owed& owed, Money amount, bool toRoom, bool receivedInParts);

// Whether a bill changed to `newTotal` would fall below what its settled
// rows have already `received`. Every change to a bill received in part (a
// line edited, cancelled or re-priced, a bill printed again) is refused when
// it does: the money taken would otherwise stand against a smaller bill that
// can never be received again. A bill nothing was received on is never held.
constexpr bool undercutsReceived(Money received, Money newTotal)
{
    return received > Money() && newTotal < received;
}

// A bill's total once its lines come to `gross`, before it is priced again:
// the total it was last priced at (`priced`, on the lines' `pricedGross`)
// in the share the new gross is of the old, its discount rate, service
// charge and VAT being in proportion to its lines; a bill never priced (no
// gross) is taken at its lines. The order book holds a line's edit and
// cancel to it; the re-price that follows is held to its own exact total.
Money repricedTotal(std::optional<Money> priced, Money pricedGross, Money gross);

// What a mode takes of the amount received: the amount less a linked
// advance where the mode takes money (`takesAdvance`). Negative: the advance
// was above the bill by that much; the booking refunds it and the mode
// takes nothing.
Money takenAfterAdvance(Money amount, Money advance, bool takesAdvance);

// Whether a multi payment's ticked parts and its cash (the advance not
// among them) add up to what the mode takes: to the poisa where `toPoisa`,
// else to the whole Taka.
bool partsAddUp(const Settlement& s, Money taken, bool toPoisa);

// A room transfer's folio line: the bill's net, service charge, VAT and
// express surcharge (none: no column).
struct FolioAmounts {
    Money amount, service, vat;
    std::optional<Money> express;
};

// The folio line of a bill whose header (or tab) gives `bill`: with part of
// it received before, the rest, its service charge, VAT and surcharge in
// their share of it; an `advance` counted as received comes off the net
// first and then off the service charge and VAT, so the line never charges
// a negative amount.
FolioAmounts folioAmounts(FolioAmounts bill, const Owed& owed, Money advance);

}  // namespace hotel::pos
