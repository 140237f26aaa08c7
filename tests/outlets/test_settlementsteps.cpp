// The settlement's arithmetic steps on plain values, each held to a table of
// worked cases: what the amount received now may take of what is due, what a
// mode takes once a table-booking advance counts as received, whether a
// multi payment's parts add up to it, and a room transfer's folio line under
// a part received before and an advance.

#include "pos/settlementsteps.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::pos;
using hotel::test::amount;

// Runs the settlement's pure calculations without a database or a window, so a wrong figure here
// points at the arithmetic itself. Each test walks a local table whose money is written as decimal
// text, turns it into values through amount() and compares the results exactly. The tests share no
// state and can run in any order. The checks are EXPECTs under a SCOPED_TRACE, so a failing row is
// named and the rows after it still run.
TEST(SettlementSteps, TheAmountReceivedIsHeldToWhatIsStillDue)
{
    using K = SettlementResult::Kind;
    // inParts decides what paying less than the due means: a part payment when true, a bill whose
    // price has changed when false. due is expected on refusals too.
    struct Case {
        const char* name;
        const char *priced, *received, *amount;
        bool toRoom, inParts;
        K refusal;
        const char* due;
        bool closed;
    };
    // Due is priced less received: 1265 - 465 = 800. Order matters where two refusals fit: 900 to
    // a room is both above 800 and not the whole rest, and AboveDue must win over PartToRoom.
    // closed is true only for an accepted amount equal to the due.
    const Case cases[] = {
        {"a bill received at once, in full", "1265", "0", "1265", false, false, K::Settled, "1265", true},
        {"a bill received at once for less was priced at another figure", "1265", "0", "1264.99", false, false,
         K::BillChanged, "1265", false},
        {"a part received leaves the bill open", "1265", "465", "300", false, true, K::Settled, "800", false},
        {"the last part closes it", "1265", "465", "800", false, true, K::Settled, "800", true},
        {"a poisa above the rest is refused with what is due", "1265", "465", "800.01", false, true, K::AboveDue,
         "800", false},
        {"a room transfer takes the whole rest", "1265", "465", "300", true, true, K::PartToRoom, "800", false},
        {"above the rest to a room is above it first", "1265", "465", "900", true, true, K::AboveDue, "800", false},
        {"a bill received in full by another workstation takes nothing", "1265", "1265", "1", false, true,
         K::AboveDue, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // toRoom and inParts are neighbouring bools, so swapping them would still compile; keep
        // the order of the call.
        const AmountDue a = amountDue(Owed{amount(c.priced), amount(c.received)}, amount(c.amount), c.toRoom, c.inParts);
        EXPECT_EQ(a.refusal, c.refusal);
        EXPECT_EQ(a.due, amount(c.due));
        EXPECT_EQ(a.closed, c.closed);
    }
}

TEST(SettlementSteps, AModeThatTakesMoneyTakesTheBillLessTheAdvance)
{
    struct Case {
        const char* name;
        const char *amount, *advance;
        bool takesAdvance;
        const char* taken;
    };
    // The result may go below zero: 1000 - 1200 stays -200, unlike the folio line below, which
    // stops at zero. With takesAdvance false the amount comes back untouched.
    const Case cases[] = {
        {"the rest of the bill", "1265", "300", true, "965"},
        {"an advance of the whole bill leaves nothing", "1265", "1265", true, "0"},
        {"an advance above the bill: the booking refunds the difference", "1000", "1200", true, "-200"},
        {"a mode that takes no money ignores the advance", "1265", "300", false, "1265"},
        {"no advance", "1265", "0", true, "1265"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(takenAfterAdvance(amount(c.amount), amount(c.advance), c.takesAdvance), amount(c.taken));
    }
}

TEST(SettlementSteps, AMultiPaymentsTickedPartsAndCashAddUpToWhatTheModeTakes)
{
    struct Case {
        const char* name;
        const char *cash, *company, *card, *cheque;
        bool companyTicked, cardTicked, chequeTicked;
        const char* windowAdvance;  // the advance the window counted; empty: none
        const char* taken;
        bool toPoisa, adds;
    };
    // Cash has no tick and is counted in each row; the other parts count only when ticked. So 500
    // + 465 meets 965, while ticking the company's 100 as well makes 1065 and fails. With toPoisa
    // false, 965.40 is compared as 965.
    const Case cases[] = {
        {"cash and a card", "500", "0", "465", "0", false, true, false, "", "965", false, true},
        {"every part", "100", "200", "300", "365", true, true, true, "", "965", true, true},
        {"a part not ticked is not counted", "500", "100", "465", "0", false, true, false, "", "965", false, true},
        {"a part ticked is", "500", "100", "465", "0", true, true, false, "", "965", false, false},
        {"the window's advance is not a part", "500", "0", "465", "0", false, true, false, "250", "965", false, true},
        {"a whole-Taka desk lets forty poisa pass", "500", "0", "465", "0", false, true, false, "", "965.40", false,
         true},
        {"a desk to the poisa does not", "500", "0", "465", "0", false, true, false, "", "965.40", true, false},
        {"a part short is short", "500", "0", "400", "0", false, true, false, "", "965", false, false},
        // FormatWhole takes a half away from zero: a bill of 998.5 (fine
        // dining's multi payment) takes cash of 999 and refuses 998.
        {"a whole-Taka desk's half goes up", "999", "0", "0", "0", false, false, false, "", "998.5", false, true},
        {"and not down", "998", "0", "0", "0", false, false, false, "", "998.5", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Settlement for each row keeps ticks and an advance from carrying over to the
        // next.
        Settlement s;
        s.cash = amount(c.cash);
        s.companyPart = amount(c.company);
        s.cardPart = amount(c.card);
        s.chequePart = amount(c.cheque);
        s.companyTicked = c.companyTicked;
        s.cardTicked = c.cardTicked;
        s.chequeTicked = c.chequeTicked;
        // Only empty text means no advance; "0" would count as an advance of zero.
        s.hasAdvance = *c.windowAdvance != '\0';
        if (s.hasAdvance)
            s.advance = amount(c.windowAdvance);
        EXPECT_EQ(partsAddUp(s, amount(c.taken), c.toPoisa), c.adds);
    }
}

TEST(SettlementSteps, ARoomsFolioLineTakesTheRestAndTheAdvanceOffTheNetFirst)
{
    struct Case {
        const char* name;
        const char *net, *service, *vat, *express;  // the bill's; express empty: no column
        const char *priced, *received, *advance;
        const char *amount, *lineService, *lineVat, *lineExpress;
    };
    // After a part payment, service and VAT are scaled by due / priced and rounded, and the net
    // takes what remains. With 1000 due of 1265 they are 79.05 and 130.43, leaving 790.52; scaling
    // the net by itself would give 790.51 and lose a poisa from the line.
    const Case cases[] = {
        {"the whole bill", "1000", "100", "165", "", "1265", "0", "0", "1000", "100", "165", ""},
        {"an advance comes off the net only", "1000", "100", "165", "", "1265", "0", "300", "700", "100", "165", ""},
        {"an advance above the net takes from the service charge, then the VAT", "1000", "100", "165", "", "1265",
         "0", "1150", "0", "0", "115", ""},
        {"an advance above the bill leaves no charge, never a negative one", "1000", "100", "165", "", "1265", "0",
         "1400", "0", "0", "0", ""},
        {"a part received before: the rest, service and VAT in their share", "1000", "100", "165", "", "1265",
         "265", "0", "790.52", "79.05", "130.43", ""},
        {"the express surcharge takes its share too", "1000", "100", "165", "50", "1265", "265", "0", "790.52",
         "79.05", "130.43", "39.53"},
        {"an express surcharge is kept whole with nothing received", "1000", "100", "165", "50", "1265", "0", "0",
         "1000", "100", "165", "50"},
        // 100 x 1170.83 / 1265.01 is 92.5549995...: short of the half, though
        // its millionths (92.555000) are on it; 165's share is 152.7157...
        {"each share is rounded once to the poisa", "1000", "100", "165", "", "1265.01", "94.18", "0", "925.56",
         "92.55", "152.72", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolioAmounts bill{amount(c.net), amount(c.service), amount(c.vat), std::nullopt};
        // Empty text leaves express without a value, which is distinct from a surcharge of zero.
        if (*c.express)
            bill.express = amount(c.express);
        const Owed owed{amount(c.priced), amount(c.received)};
        const FolioAmounts f = folioAmounts(bill, owed, amount(c.advance));
        EXPECT_EQ(f.amount, amount(c.amount));
        EXPECT_EQ(f.service, amount(c.lineService));
        EXPECT_EQ(f.vat, amount(c.lineVat));
        EXPECT_EQ(f.express.has_value(), *c.lineExpress != '\0');
        // Presence was compared just above; this guard keeps a mismatch from dereferencing an
        // empty optional.
        if (f.express && *c.lineExpress) {
            EXPECT_EQ(*f.express, amount(c.lineExpress));
        }
        // The line charges what the room takes: the rest of the bill less the advance.
        const Money rest = owed.due() - amount(c.advance);
        // Express stays outside this sum. An advance of 1400 on 1265 gives a rest of -135, for
        // which the line must total zero.
        EXPECT_EQ(f.amount + f.service + f.vat, rest.isNegative() ? Money() : rest);
    }
}
