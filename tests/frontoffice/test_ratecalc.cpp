#include "frontoffice/ratecalc.h"

#include "support/builders.h"

#include <gtest/gtest.h>

using namespace hotel::frontoffice;
using hotel::Money;

namespace {

// The cases are written as the clerk reads them, whole or as exact literals.
Money m(hotel::test::Taka v) { return v.value; }

enum class Op { Ok, Seg, EnterDiscount, EnterDollar, EnterDiscountThenOk };

struct RateCase {
    const char* name;
    hotel::test::Taka rack, k, s, v;
    // What the clerk types before the button: Taka, %, US$ (nullptr: untouched).
    const char* typedTaka;
    const char* typedPct;
    const char* typedUsd;
    Op op;
    // The boxes after the recomputation (before a button empties them).
    const char* wantTaka;
    const char* wantUsd;
    const char* wantPct;
    const char* wantAmount;
    // The stay's grid after "Ok"/"Seg." (nullptr: not checked).
    const char* stayTaka;
    const char* stayDis;
    const char* stayPct;
    const char* stayUsd;
};

const RateCase kCases[] = {
    {"TakaTypedThenOk", 5000, 80, 10, 15, "4500", nullptr, nullptr, Op::Ok,
     "4500.00", "56.25", "10", "500.00", "4500", "500", "10", "56.25"},
    {"DiscountTyped_AmountFollowsRoundedDollar", 5000, 80, 10, 15, nullptr, "12.5", nullptr, Op::EnterDiscount,
     "4375.00", "54.69", "12.5", "624.80", nullptr, nullptr, nullptr, nullptr},
    {"DiscountTypedThenOk_AmountBecomesWhole", 5000, 80, 10, 15, nullptr, "12.5", nullptr,
     Op::EnterDiscountThenOk, "4375.00", "54.69", "12.5", "625.00", "4375", "625", "12.5", "54.69"},
    {"SegOnRackRent_NoDiscount", 12650, 80, 10, 15, "12650", nullptr, nullptr, Op::Seg,
     "10000.00", nullptr, "0.00", "0.00", "10000", "0", "0.00", "125"},
    {"SegOnDiscountedRent", 12650, 80, 10, 15, "11385", nullptr, nullptr, Op::Seg,
     "9000.00", "112.50", "28.85", "3650.00", "9000", "3650", "28.85", "112.5"},
    {"Seg1265_Gives1000", 1500, 80, 10, 15, "1265", nullptr, nullptr, Op::Seg,
     "1000.00", "12.50", "33.33", "500.00", "1000", "500", "33.33", "12.5"},
    {"Ok1234_56_GivesWholeTaka", 1500, 80, 10, 15, "1234.56", nullptr, nullptr, Op::Ok,
     "1235.00", "15.43", "17.71", "265.60", "1235", "266", "17.71", "15.44"},
    {"OkOnRackRent_NoDiscount", 5000, 80, 10, 15, "5000", nullptr, nullptr, Op::Ok,
     "5000.00", nullptr, "0.00", "0.00", "5000", "0", "0.00", "62.5"},
    // 1296.5688 / 1.2965625 is 1000.00486, short of the half poisa: 1000.00.
    // Over the factor rounded to the millionth (1.296562) it was 1000.01. The
    // US$ 12.50 rewrites the Taka box to 1000 before the discount is taken.
    {"SegOverAFactorFinerThanAnAmount_RoundsOnce", 1500, 80, 12.5_tk, 15.25_tk, "1296.5688", nullptr, nullptr, Op::Seg,
     "1000.00", "12.50", "33.33", "500.00", "1000", "500", "33.33", "12.5"},
    {"SegWithoutTaxes_KeepsAmount", 5000, 80, 0, 0, "4000", nullptr, nullptr, Op::Seg,
     "4000.00", "50.00", "20", "1000.00", "4000", "1000", "20", "50"},
    {"DiscountZero_ClearsBothDiscounts", 5000, 80, 10, 15, "4375", "0", "54.69", Op::EnterDiscount,
     "4375", "54.69", "0.00", "0.00", nullptr, nullptr, nullptr, nullptr},
    {"DiscountEmpty_ClearsBothDiscounts", 5000, 80, 10, 15, "4375", "", "54.69", Op::EnterDiscount,
     "4375", "54.69", "0.00", "0.00", nullptr, nullptr, nullptr, nullptr},
    {"DiscountNA_ClearsBothDiscounts", 5000, 80, 10, 15, "4375", "N/A", "54.69", Op::EnterDiscount,
     "4375", "54.69", "0.00", "0.00", nullptr, nullptr, nullptr, nullptr},
    // 149.985 less 33.33 % is 99.9949995 exactly: 99.99 to the poisa, where
    // the millionth the box holds (99.995) is a half and gave 100.00. US$
    // 1.25 (99.99 / 80 = 1.249875) rewrites the Taka box to 100: the amount
    // is 49.985, FormatMoney's 49.99.
    {"DiscountRoundsTheExactRentOnce", 149.985_tk, 80, 10, 15, nullptr, "33.33", nullptr, Op::EnterDiscount,
     "99.99", "1.25", "33.33", "49.99", nullptr, nullptr, nullptr, nullptr},
    // Without a dollar rate nothing rewrites the Taka box: the amount is the
    // rack less FormatMoney of the exact rent (99.99), 49.995, shown 50.00.
    {"DiscountWithoutADollarRate_AmountOffTheExactRent", 149.985_tk, 0, 10, 15, nullptr, "33.33", nullptr,
     Op::EnterDiscount, "99.99", "0.00", "33.33", "50.00", nullptr, nullptr, nullptr, nullptr},
    {"DollarTyped_EnterRoundsTaka", 5000, 80, 10, 15, nullptr, nullptr, "54.6", Op::EnterDollar,
     "4368", "54.6", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"NoRackRent_PercentIsZero", 0, 80, 10, 15, "4000", nullptr, nullptr, Op::Ok,
     "4000.00", "50.00", "0", "-4000.00", "4000", "-4000", "0", "50"},
};

class RateArithmetic : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateArithmetic, WorkedCases)
{
    const RateCase& c = GetParam();
    RateFrame f;
    f.rack = m(c.rack);
    f.dollarRate = m(c.k);
    f.servicePct = m(c.s);
    f.vatPct = m(c.v);
    if (c.typedUsd)
        f.setUsd(c.typedUsd);
    if (c.typedTaka)
        f.taka = c.typedTaka;
    if (c.typedPct)
        f.pct = c.typedPct;

    StayRent stay;
    stay.usdRack = "62.5";
    switch (c.op) {
    case Op::Ok: f.rentFromTaka(); break;
    case Op::Seg: f.rentSegregation(); break;
    case Op::EnterDiscount:
    case Op::EnterDiscountThenOk: f.rentFromDiscount(); break;
    case Op::EnterDollar: f.rentFromDollar(m(62.5_tk)); break;
    }
    if (c.op == Op::EnterDiscountThenOk) {
        // "Ok" after the discount: the US$ text is set to what it holds, so the
        // change rule does not rewrite the Taka, and the amount becomes 625.
        f.rentFromTaka();
    }
    EXPECT_EQ(f.taka.toStdString(), c.wantTaka);
    if (c.wantUsd) {
        EXPECT_EQ(f.usd().toStdString(), c.wantUsd);
    }
    if (c.wantPct) {
        EXPECT_EQ(f.pct.toStdString(), c.wantPct);
    }
    if (c.wantAmount) {
        EXPECT_EQ(f.amount.toStdString(), c.wantAmount);
    }

    if (!c.stayTaka)
        return;
    // The buttons again, from the typed state, copying into the stay.
    RateFrame g;
    g.rack = m(c.rack);
    g.dollarRate = m(c.k);
    g.servicePct = m(c.s);
    g.vatPct = m(c.v);
    if (c.typedUsd)
        g.setUsd(c.typedUsd);
    if (c.typedTaka)
        g.taka = c.typedTaka;
    if (c.typedPct)
        g.pct = c.typedPct;
    if (c.op == Op::EnterDiscountThenOk)
        g.rentFromDiscount();
    if (c.op == Op::Seg)
        g.seg(stay, true);
    else
        g.ok(stay);
    EXPECT_EQ(stay.taka.toStdString(), c.stayTaka);
    EXPECT_EQ(stay.discTaka.toStdString(), c.stayDis);
    EXPECT_EQ(stay.discPct.toStdString(), c.stayPct);
    EXPECT_EQ(stay.newDollar.toStdString(), c.stayUsd);
    // The buttons leave the frame's boxes empty.
    EXPECT_TRUE(g.usd().isEmpty());
    EXPECT_TRUE(g.taka.isEmpty());
    EXPECT_TRUE(g.pct.isEmpty());
    EXPECT_TRUE(g.amount.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RateArithmetic, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RateCase>& i) { return std::string(i.param.name); });

}  // namespace

TEST(RateFrame, DollarChangeRuleRewritesTakaUnroundedOnlyOnANewText)
{
    RateFrame f;
    f.dollarRate = m(80);
    f.setUsd("54.6");
    EXPECT_EQ(f.taka, "4368");
    f.setUsd("54.69");
    EXPECT_EQ(f.taka, "4375.2");
    f.taka = "4000";
    f.setUsd("54.69");  // the same text: no change event
    EXPECT_EQ(f.taka, "4000");
}

TEST(RateFrame, DollarEqualToRackRateClearsTheDiscount)
{
    RateFrame f;
    f.dollarRate = m(80);
    f.setUsd("62.5");
    f.pct = "12";
    f.amount = "600";
    f.rentFromDollar(m(62.5_tk));
    EXPECT_EQ(f.pct, "0.00");
    EXPECT_EQ(f.amount, "0.00");
    EXPECT_EQ(f.taka, "5000");  // as the change rule wrote it
}

TEST(RateFrame, OpeningShowsTheStayOrTheRoomsRackRents)
{
    RateFrame f;
    f.dollarRate = m(80);
    StayRent stay{"62.5", "10", "4500", "500", ""};
    f.open(stay, RateFrame::RoomRack{m(70), m(5600)});
    EXPECT_EQ(f.usd(), "62.5");
    EXPECT_EQ(f.taka, "4500");
    EXPECT_EQ(f.pct, "10");
    EXPECT_EQ(f.amount, "500");

    // A modified US$ rent is shown instead of the room's.
    RateFrame g;
    g.dollarRate = m(80);
    stay.newDollar = "56.25";
    g.open(stay, std::nullopt);
    EXPECT_EQ(g.usd(), "56.25");
    EXPECT_EQ(g.taka, "4500");

    // No Taka rent yet: the room's rack rents, discount amount 0.
    RateFrame h;
    h.dollarRate = m(80);
    StayRent fresh{"", "5", "0", "300", ""};
    h.open(fresh, RateFrame::RoomRack{m(70), m(5600)});
    EXPECT_EQ(h.usd(), "70");
    EXPECT_EQ(h.taka, "5600");
    EXPECT_EQ(h.pct, "5");
    EXPECT_EQ(h.amount, "0");

    // Neither: the boxes keep what they held.
    RateFrame e;
    e.taka = "123";
    e.open(fresh, std::nullopt);
    EXPECT_EQ(e.taka, "123");
    EXPECT_TRUE(e.usd().isEmpty());
}

TEST(RateFrame, ButtonsDoNothingWithEmptyBoxes)
{
    StayRent stay{"62.5", "10", "4500", "500", "56.25"};
    const StayRent before = stay;
    RateFrame f;
    f.rack = m(5000);
    f.dollarRate = m(80);
    f.ok(stay);
    f.seg(stay, true);
    EXPECT_EQ(stay.taka, before.taka);
    EXPECT_EQ(stay.discTaka, before.discTaka);

    // "Seg." with an empty rack-rent box does nothing either.
    f.taka = "4500";
    f.seg(stay, false);
    EXPECT_EQ(stay.taka, before.taka);
    EXPECT_EQ(f.taka, "4500");
}

TEST(RateFrame, NoDollarRateLeavesTakaAloneAndUsdZero)
{
    RateFrame f;
    f.rack = m(5000);
    f.dollarRate = m(0);
    f.taka = "4500";
    StayRent stay;
    f.ok(stay);
    EXPECT_EQ(stay.taka, "4500");
    EXPECT_EQ(stay.discTaka, "500");
    EXPECT_EQ(stay.discPct, "10");
    EXPECT_EQ(stay.newDollar, "0");
}

TEST(RateFrame, TaxFactorOfTenAndFifteenPercent)
{
    RateFrame f;
    f.servicePct = m(10);
    f.vatPct = m(15);
    EXPECT_EQ(f.taxProduct(), m(12650));
    // A factor one place finer than an amount holds stays whole.
    f.servicePct = m(12.5_tk);
    f.vatPct = m(15.25_tk);
    EXPECT_EQ(f.taxProduct(), m(12965.625_tk));
}

TEST(TakeOverRent, TheReservationsRateAtTheDollarRateAndTheDiscountAgainstTheTypesRack)
{
    using Rack = RateFrame::RoomRack;
    struct Case {
        const char* name;
        hotel::test::Taka rate;
        const char* room;
        std::optional<hotel::test::Taka> k;
        std::optional<Rack> rack;
        const char *newDollar, *taka, *discTaka, *usdRack, *rackTaka;  // nullptr: left as it was
    };
    const Case cases[] = {
        // 55.5 x 1.1 x 1.15 = 70.2075, 70 off the Taka rack rent.
        {"RateAndRack", 55.5_tk, "10", 80, Rack{m(62.5_tk), m(5000)}, "55.5", "4440", "4930", "62.5", "5000"},
        // 5862.625 Taka to the poisa, half to even; the room's US$ discount at K.
        {"NoRoomOfTheType", 50, "0.5", 117.2525_tk, std::nullopt, "50", "5862.62", "58.63", nullptr, nullptr},
        {"NoRateSettings", 50, "5", std::nullopt, Rack{m(60), m(4800)}, nullptr, nullptr, "4737", "60", "4800"},
        // 100 x 1.265 = 126.5, to the even Taka: 126.
        {"InclusiveHalfToEven", 100, "0", 80, Rack{m(120), m(9600)}, "100", "8000", "9474", "120", "9600"},
        // 103.952569 x 1.265 = 131.499999785, short of the half: 131, though
        // its service and VAT taken to the millionth on the way give 131.5.
        {"InclusiveRoundedOnce", 103.952569_tk, "0", 80, Rack{m(120), m(9600)}, "103.95", "8316.21", "9469", "120",
         "9600"},
        // A rate stored past the cent: the US$ to the cent, the Taka that of
        // the rate as stored (49.995 x 80).
        {"RatePastTheCent", 49.995_tk, "N/A", 80, std::nullopt, "50", "3999.6", "0", nullptr, nullptr},
    };
    auto text = [](const std::optional<QString>& s) { return s ? s->toStdString() : std::string("(as it was)"); };
    auto want = [](const char* s) { return s ? std::string(s) : std::string("(as it was)"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TakeOverRent r = takeOverRent(m(c.rate), QString::fromLatin1(c.room),
                                            c.k ? std::optional<Money>(m(*c.k)) : std::nullopt, c.rack);
        EXPECT_EQ(text(r.newDollar), want(c.newDollar));
        EXPECT_EQ(text(r.taka), want(c.taka));
        EXPECT_EQ(text(r.discTaka), want(c.discTaka));
        EXPECT_EQ(text(r.usdRack), want(c.usdRack));
        EXPECT_EQ(text(r.rackTaka), want(c.rackTaka));
    }
}
