// The sharing-guest form's rate frame and entry rules as plain values: the
// worked figures of "Room Rant Modify", the rate look-up of the US$ box, the
// entry check, the length limits and the nights.

#include "arrivals/guestentry.h"
#include "frontoffice/ratecalc.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::arrivals;
using hotel::frontoffice::RateFrame;
using hotel::frontoffice::StayRent;
using hotel::test::amount;

namespace {

// A US$ rack rate of 100 at 80 Taka per US$: 8000 Taka.
RateFrame frame(const char* rack = "8000", const char* rate = "80")
{
    // The Taka, percent and US$ boxes stay empty; each test fills the one whose effect it checks.
    RateFrame f;
    f.rules = frontoffice::sharingGuestFrameRules();
    f.rack = amount(rack);
    f.dollarRate = amount(rate);
    return f;
}

}  // namespace

// Runs each offer through ok() or seg() and compares what is written back to the stay. With
// service and VAT taken out the Taka falls to 5455, yet the discount is still measured from the
// typed offer: 8000 - 6900 = 1100, and 1100 / 8000 = 13.75 %.
TEST(SharingRateFrame, OkAndSecWriteTheWorkedFiguresBack)
{
    struct Case {
        const char* name;
        const char* typed;  // the Taka box
        bool sec;
        const char* taka, *discTaka, *discPct, *usd;
    };
    // The US$ figure comes from the rounded Taka: 5455 / 80 = 68.1875, shown 68.19. The percent
    // comes from the discount before rounding: for 6900.5 it is 1099.5 / 8000 = 13.74375, shown
    // 13.74, where the rounded 1100 would give 13.75.
    const std::vector<Case> cases = {
        {"an offer of 6900", "6900", false, "6900", "1100", "13.75", "86.25"},
        {"6900 with service and VAT in it", "6900", true, "5455", "1100", "13.75", "68.19"},
        {"the rack rate", "8000", false, "8000", "0", "0.00", "100"},
        {"the rack rate with service and VAT in it", "8000", true, "6324", "0", "0.00", "79.05"},
        // Halves go to the even neighbour: the offer 6900.5 to 6900 Taka, the
        // discount 1098.5 to 1098.
        {"an offer half a Taka above a whole one", "6900.5", false, "6900", "1100", "13.74", "86.25"},
        {"an offer whose discount ends in a half", "6901.5", false, "6902", "1098", "13.73", "86.28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateFrame f = frame();
        f.taka = QString::fromLatin1(c.typed);
        StayRent rent{"100", "", "", "", ""};
        if (c.sec)
            f.seg(rent, true);
        else
            f.ok(rent);
        EXPECT_EQ(rent.taka, c.taka);
        EXPECT_EQ(rent.discTaka, c.discTaka);
        EXPECT_EQ(rent.discPct, c.discPct);
        EXPECT_EQ(rent.newDollar, c.usd);
        // The frame is emptied for the next offer.
        EXPECT_TRUE(f.taka.isEmpty() && f.pct.isEmpty() && f.usd().isEmpty());
    }
}

// Traced for 10 %: 8000 less 800 is 7200, and 7200 / 1.3225 = 5444.234, so the Taka box shows
// 5444.23 and the US$ box 5444.23 / 80 = 68.05. The amount box keeps the plain 800.00, taken
// before the division.
TEST(SharingRateFrame, ADiscountDividesTheDiscountedRackRateBy1_3225)
{
    RateFrame f = frame();
    f.pct = "10";
    f.rentFromDiscount();
    EXPECT_EQ(f.taka, "5444.23");
    EXPECT_EQ(f.usd(), "68.05");
    EXPECT_EQ(f.pct, "10");
    EXPECT_EQ(f.amount, "800.00");
    // "Ok" then recomputes the discount against the offer after the division.
    StayRent rent{"100", "", "", "", ""};
    // The discount is now the whole distance to the rack rate: 8000 - 5444.23 = 2555.77, written
    // as 2556, and 2555.77 / 8000 = 31.95 %. The 10 % typed above is no longer what the stay
    // records.
    f.ok(rent);
    EXPECT_EQ(rent.taka, "5444");
    EXPECT_EQ(rent.discTaka, "2556");
    EXPECT_EQ(rent.discPct, "31.95");
    EXPECT_EQ(rent.newDollar, "68.05");

    // 149.985 less 33.33 % is 99.9949995: over 1.3225 it is 75.6105856,
    // 75.61; the amount is the rack less the exact rent as FormatMoney shows
    // it (99.99), 49.995, shown 50.00; the millionth the box holds (99.995)
    // gave 100.00 and 49.99.
    {
        RateFrame h = frame("149.985");
        h.pct = "33.33";
        h.rentFromDiscount();
        EXPECT_EQ(h.taka, "75.61");
        EXPECT_EQ(h.usd(), "0.95");  // 75.61 / 80 = 0.945125
        EXPECT_EQ(h.pct, "33.33");
        EXPECT_EQ(h.amount, "50.00");
    }

    // A percent of zero and one that is no number are treated alike: the discount boxes go to 0.00
    // and the typed Taka stays, instead of being replaced by a figure worked out from the rack
    // rate.
    for (const char* none : {"0", "abc"}) {
        RateFrame g = frame();
        g.taka = "7000";
        g.pct = QString::fromLatin1(none);
        g.rentFromDiscount();
        EXPECT_EQ(g.pct, "0.00");
        EXPECT_EQ(g.amount, "0.00");
        EXPECT_EQ(g.taka, "7000");
    }
}

TEST(SharingRateFrame, TheDollarBoxConvertsOnlyAnotherRateAndNeverRewritesTheTakaByItself)
{
    RateFrame f = frame();
    f.taka = "1234";
    f.setUsd("90");
    EXPECT_EQ(f.taka, "1234");  // typing dollars changes nothing until Enter
    // The argument is the rate the box is compared with. 90 differs from 100, so the Taka becomes
    // 90 * 80 = 7200.
    f.rentFromDollar(amount("100"));
    EXPECT_EQ(f.taka, "7200");
    RateFrame g = frame();
    g.taka = "1234";
    g.setUsd("100");
    // The box equals the rate, so no conversion takes place and the typed 1234 survives although
    // 100 * 80 would be 8000. The discount boxes are still set to 0.00.
    g.rentFromDollar(amount("100"));
    EXPECT_EQ(g.taka, "1234");
    EXPECT_EQ(g.pct, "0.00");
    EXPECT_EQ(g.amount, "0.00");
}

TEST(SharingRateFrame, EmptyBoxesARackOfNothingAndADollarRateOfNothing)
{
    RateFrame f = frame();
    // The stay starts with figures already in it, so that an unwanted write by ok() would show.
    StayRent rent{"100", "5", "6000", "2000", "75"};
    f.ok(rent);  // all three boxes empty: nothing happens
    EXPECT_EQ(rent.taka, "6000");
    EXPECT_EQ(rent.discTaka, "2000");

    // With a rack rate of 0 the percent cannot be divided out and is written as 0. The discount is
    // not held at zero: 0 - 5000 gives -5000.
    RateFrame g = frame("0");
    g.taka = "5000";
    StayRent r2{"", "", "", "", ""};
    g.ok(r2);
    EXPECT_EQ(r2.discPct, "0");
    EXPECT_EQ(r2.discTaka, "-5000");

    // Without a dollar rate no figure is divided by it.
    RateFrame h = frame("8000", "0");
    h.taka = "6900";
    StayRent r3{"100", "", "", "", ""};
    // The Taka does not depend on the dollar rate and comes out as in the first test; just the US$
    // figure falls back to 0.
    h.seg(r3, true);
    EXPECT_EQ(r3.taka, "5455");
    EXPECT_EQ(r3.newDollar, "0");
}

// First row traced: 10 * 80 = 800 Taka against a rack of 12.5 * 80 = 1000, so the discount is 200,
// or 20 %. Text that is no number counts as a rate of 0, which makes the whole rack rate the
// discount.
TEST(SharingEntryRules, TheRateLookUpOfTheDollarBox)
{
    struct Case {
        const char* rate;
        const char* drate;
        const char* dollarRate;
        const char* pct, *discTaka, *taka;
    };
    const std::vector<Case> cases = {
        {"10", "12.5", "80", "20", "200", "800"},
        {"100", "100", "80", "0", "0", "8000"},
        {"90", "100", "80", "10", "800", "7200"},
        {"abc", "100", "80", "100", "8000", "0"},
        {"50", "0", "80", "0", "-4000", "4000"},  // no rack rate to divide by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const RoomRateFill f = fillRoomRate(QString::fromLatin1(c.rate), amount(c.drate), amount(c.dollarRate));
        EXPECT_EQ(f.discountPct, c.pct);
        EXPECT_EQ(f.discountTaka, c.discTaka);
        EXPECT_EQ(f.taka, c.taka);
    }
}

// The check goes nationality, guest type, room, and stops at the first that fails, so three empty
// values name the nationality. The row "n/a " shows that case and a trailing space do not matter,
// and a room of "0" counts as no room.
TEST(SharingEntryRules, TheEntryCheckNamesTheFirstMissingValue)
{
    struct Case {
        const char* nat, *type, *room;
        // An empty optional means that the entry is accepted.
        std::optional<EntryRefusal::Field> field;
    };
    const std::vector<Case> cases = {
        {"", "", "", EntryRefusal::Nationality},
        {"N/A", "WALK-IN", "305", EntryRefusal::Nationality},  // the list's "no nationality"
        {"n/a ", "WALK-IN", "305", EntryRefusal::Nationality},
        {"BANGLADESH", "", "305", EntryRefusal::GuestType},
        {"BANGLADESH", "WALK-IN", "", EntryRefusal::Room},
        {"BANGLADESH", "WALK-IN", "0", EntryRefusal::Room},
        {"BANGLADESH", "WALK-IN", "305", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = checkGuestEntry(c.nat, c.type, c.room);
        // This must be an ASSERT: once both sides agree on having a value, reading c.field below
        // is valid whenever r is set.
        ASSERT_EQ(r.has_value(), c.field.has_value()) << c.nat << c.type << c.room;
        if (r) {
            EXPECT_EQ(r->field, *c.field);
        }
    }
    EXPECT_EQ(checkGuestEntry("", "", "")->text, "Please Chose The Guest Nationality...");
    EXPECT_EQ(checkGuestEntry("X", "", "")->text, "Please Chose The Guest Type...");
    EXPECT_EQ(checkGuestEntry("X", "Y", "0")->text, "Please Chose The Room...");
}

TEST(SharingEntryRules, LengthsNightsAndTyping)
{
    // Each limit is tried on both sides: the longest text still accepted, which gives no refusal,
    // and one character more, which gives the message.
    EXPECT_FALSE(lengthRefusal(LengthLimited::Company, QString(100, 'A')));
    EXPECT_EQ(*lengthRefusal(LengthLimited::Company, QString(101, 'A')),
              "Company Name is too long.\r\nName not more than 100 Characters...");
    EXPECT_FALSE(lengthRefusal(LengthLimited::Source, QString(100, 'A')));
    EXPECT_EQ(*lengthRefusal(LengthLimited::Source, QString(101, 'A')),
              "Refrence Name is too long.\r\nName not more than 18 Characters...");
    EXPECT_FALSE(lengthRefusal(LengthLimited::Mobile, QString(20, '1')));
    EXPECT_EQ(*lengthRefusal(LengthLimited::Mobile, QString(21, '1')),
              "Guest Mobile no is too long.\r\nName not more than 30 Characters...");

    // The dates cross a month end: 30 March to 2 April is three nights. Leaving on the day of
    // arrival is a valid 0, which differs from the empty result for a departure before the
    // arrival.
    EXPECT_EQ(nightsBetween(QDate(2024, 3, 30), QDate(2024, 4, 2)), 3);
    EXPECT_EQ(nightsBetween(QDate(2024, 3, 30), QDate(2024, 3, 30)), 0);
    EXPECT_FALSE(nightsBetween(QDate(2024, 3, 30), QDate(2024, 3, 28)));  // no negative nights

    EXPECT_TRUE(refusesApostrophe("O'BRIEN"));
    // Of these three just the two-character text gives true; one character more or less gives
    // false.
    EXPECT_TRUE(roomTyped("30"));
    EXPECT_FALSE(roomTyped("3"));
    EXPECT_FALSE(roomTyped("305"));
}
