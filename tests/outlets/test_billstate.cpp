// The bill arithmetic on plain values: the discounts to the whole Taka, the
// totals, service charge and VAT, the discount rate, a discount amount as a
// percentage, the F&B service code and the table box.

#include "outlets/billstate.h"
#include "outlets/finedining.h"
#include "outlets/orderentry.h"
#include "outlets/outlet.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::amount;

// Runs the bill functions on values written in the tests, with no window opened and no bill
// stored. For the arithmetic, applyLines takes the food and beverage amounts with their discount
// percentages, the caller then sets SerPercent and VatPercent, and serVat completes the same
// BillState for the outlet it is given, so the calls must keep that order. The later tests need no
// shared state: each passes a text or an amount to a free function and compares the answer.
TEST(BillArithmetic, WorkedBillsGiveTheirTotals)
{
    // Rows are filled by position: the name, six inputs, then eight expected results. As every
    // member is text, the compiler would not notice two columns swapped.
    struct Case {
        const char* name;
        const char *food, *beverage, *foodPct, *beveragePct, *ser, *vat;
        const char *foodDiscount, *beverageDiscount, *gross, *net, *service, *tax, *grand, *rate;
    };
    // First row: 10 % of 1250 is 125, the gross is 1550, the net 1425, and 125 of 1550 is 8.06 %.
    // In the second, 62.5 becomes 63; in the third, 0.4 becomes 0. VAT is taken on net plus
    // service: 15 % of 1100 is 165.
    const Case cases[] = {
        {"food 1250 at 10 %, beverage 300", "1250", "300", "10", "0", "0", "0", "125", "0", "1550", "1425", "0", "0",
         "1425", "8.06"},
        {"5 % of 1250 rounds a half up", "1250", "0", "5", "0", "0", "0", "63", "0", "1250", "1187", "0", "0", "1187",
         "5.04"},
        {"4 % of 10 is no discount", "10", "0", "4", "0", "0", "0", "0", "0", "10", "10", "0", "0", "10", "0"},
        {"net 1000 with 10 % and 15 %", "1000", "0", "0", "0", "10", "15", "0", "0", "1000", "1000", "100", "165",
         "1265", "0"},
        {"gross 2000, discount 250", "1000", "1000", "25", "0", "0", "0", "250", "0", "2000", "1750", "0", "0", "1750",
         "12.5"},
        // 10 % of 1000.149999 is 100.0149999, short of the half: 100.01; 15 % of
        // 1100.159999 is 165.02399985: 165.02.
        {"service on a net finer than the poisa is rounded once", "1000.149999", "0", "0", "0", "10", "15", "0", "0",
         "1000.149999", "1000.149999", "100.01", "165.02", "1265.179999", "0"},
        {"a discount on nothing divides by nothing", "0", "0", "10", "10", "10", "15", "0", "0", "0", "0", "0", "0",
         "0", "0"},
        // 10 % of 1004.999999 is 100.4999999, short of the half Taka, though its
        // millionths (100.500000) are on it: 100; 100 of 1004.999999 is 9.9502...%.
        {"a discount on a gross finer than the poisa is rounded once", "1004.999999", "0", "10", "0", "0", "0", "100",
         "0", "1004.999999", "904.999999", "0", "0", "904.999999", "9.95"},
        // 1 of 800 is 0.125 %: the rate's half goes to the even digit, 0.12.
        {"a discount rate on a half of its last place", "800", "0", "0.125", "0", "0", "0", "1", "0", "800", "799", "0",
         "0", "799", "0.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row, so no amount of the row before can reach this one.
        BillState b;
        b.applyLines(amount(c.food), amount(c.beverage), amount(c.foodPct), amount(c.beveragePct));
        b.SerPercent = amount(c.ser);
        b.VatPercent = amount(c.vat);
        // The last argument is the two discount percentages added up, 20 for the row with 10 and
        // 10.
        b.serVat(mainRestaurant(), amount(c.foodPct) + amount(c.beveragePct));
        EXPECT_EQ(b.FoodDiscount, amount(c.foodDiscount));
        EXPECT_EQ(b.BeverageDiscount, amount(c.beverageDiscount));
        EXPECT_EQ(b.BillGross, amount(c.gross));
        EXPECT_EQ(b.BillNet, amount(c.net));
        EXPECT_EQ(b.BillServiceAmt, amount(c.service));
        EXPECT_EQ(b.BillVatAmt, amount(c.tax));
        // The subtotal stands before VAT: net 1000 and service 100 give 1100, and VAT of 165 then
        // makes the grand total 1265.
        EXPECT_EQ(b.BillSubTotal, amount(c.net) + amount(c.service));
        EXPECT_EQ(b.BillGrandTotal, amount(c.grand));
        EXPECT_EQ(b.DiscountRate, amount(c.rate));
    }
}

// The half goes up to 63, where rounding to even would give 62. VAT is then taken on the rounded
// service: 15 % of 688 is 103.2, so 103, and 625 + 63 + 103 is 791.
TEST(BillArithmetic, AWholeTakaOutletRoundsServiceAndVatHalvesAway)
{
    BillState b;
    b.applyLines(amount("625"), Money(), Money(), Money());
    b.SerPercent = amount("10");
    b.VatPercent = amount("15");
    // The outlet passed in decides the rounding: the main restaurant's bills above keep poisa,
    // such as 100.01.
    b.serVat(describeFineDining());
    EXPECT_EQ(b.BillServiceAmt, amount("63"));   // 62.5
    EXPECT_EQ(b.BillVatAmt, amount("103"));      // 103.2
    EXPECT_EQ(b.BillGrandTotal, amount("791"));
}

TEST(BillArithmetic, ComplimentaryAndHouseUseBillsCarryNoServiceOrVat)
{
    BillState b;
    b.applyLines(amount("1000"), Money(), Money(), Money());
    b.SerPercent = amount("10");
    b.VatPercent = amount("15");
    // Called once the rates are set and before serVat prices the bill; with the rates still in
    // force the total would be 1265.
    b.dropServiceAndVat();
    b.serVat(mainRestaurant());
    EXPECT_EQ(b.BillGrandTotal, amount("1000"));
}

TEST(BillArithmetic, ADiscountAmountBecomesTheFoodPercentageWithinBounds)
{
    EXPECT_EQ(discountAmountToPercent(amount("500"), amount("2000")).percent, amount("25"));
    // The percentage is shown through the money pattern: 0.125 % is 0.13.
    EXPECT_EQ(discountAmountToPercent(amount("1"), amount("800")).percent, amount("0.13"));
    // With no gross there is nothing to divide by, so the answer is a kind of its own. 2500 of
    // 2000 would be 125 %, above the whole bill, and is refused.
    EXPECT_EQ(discountAmountToPercent(amount("500"), Money()).kind, DiscountPercent::NoGross);
    EXPECT_EQ(discountAmountToPercent(amount("2500"), amount("2000")).kind, DiscountPercent::Refused);
    // The upper bound is inclusive: 100 passes, a hundredth more does not.
    EXPECT_TRUE(isValidPercent(amount("100")));
    EXPECT_FALSE(isValidPercent(amount("100.01")));
    EXPECT_FALSE(isValidPercent(amount("-1")));
}

TEST(ServiceCode, OrderTypeAndMealGiveTheSettledCode)
{
    const Outlet& o = mainRestaurant();
    // The second letter follows the meal and the digits follow the order type; the buffet has a
    // code of its own. Matching is case-sensitive, and an unknown type, a missing meal or an empty
    // text falls back to SBA01, which is also the restaurant's breakfast code.
    const std::pair<const char*, const char*> cases[] = {
        {"RESTAURANT(LUNCH)", "SLA01"},     {"RESTAURANT(BREAKFAST)", "SBA01"}, {"ROOM SERVICE(SNACKS)", "SSA02"},
        {"MINIBAR(DINNER)", "SDA03"},       {"TAKEAWAY(LUNCH)", "SLA04"},       {"BANQUET(DINNER)", "SDA05"},
        {"CONFERENCE(DINNER)", "SDA06"},    {"BUFFET MENU(LUNCH)", "SBF01"},    {"restaurant(LUNCH)", "SBA01"},
        {"Bakery(LUNCH)", "SBA01"},         {"RESTAURANT", "SBA01"},            {"", "SBA01"},
    };
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(settledServiceCode(o, QString::fromLatin1(text)), QString::fromLatin1(code));
    }
    // The chooser reads the same table: a type without a row keeps no code.
    EXPECT_EQ(serviceCode("ROOM SERVICE", "SNACKS").value_or("-"), "SSA02");
    // No fallback here: the buffet gives an empty optional, although settledServiceCode answers
    // SBF01 for it.
    EXPECT_FALSE(serviceCode("BUFFET MENU", "LUNCH").has_value());
    EXPECT_EQ(orderTypeText("RESTAURANT", "BREAKFAST"), "RESTAURANT(BREAKFAST)");
}

TEST(BillTitles, TheStartOfTheOrderTypeNamesTheBill)
{
    const Outlet& o = mainRestaurant();
    EXPECT_EQ(billTitle(o, "RESTAURANT(LUNCH)"), "Restaurant Guest Bill");
    EXPECT_EQ(billTitle(o, "ROOM SERVICE(LUNCH)"), "Room Service");
    EXPECT_EQ(billTitle(o, "TAKEAWAY(LUNCH)"), "Outside Catering");
    EXPECT_EQ(billTitle(o, "BUFFET MENU(LUNCH)"), "BUFFET MENU");
    EXPECT_EQ(billTitle(o, "BANQUET(LUNCH)"), "Restaurant Bill");
    // The three title functions differ on the same text, so one cannot stand in for another: a
    // banquet is "Restaurant Bill" above but "Restaurant Guest Bill" once settled.
    EXPECT_EQ(settledBillTitle(o, "BANQUET(LUNCH)"), "Restaurant Guest Bill");
    EXPECT_EQ(postedBillTitle(o, "BUFFET MENU(LUNCH)"), "BUFFET");
    EXPECT_EQ(postedBillTitle(o, "ROOM SERVICE(LUNCH)"), "Restaurant Bill");
}

TEST(TableBox, ATableIsNeverReadAsARoom)
{
    struct Case {
        const char* typed;
        TableRef::Kind kind;
        const char* table;
        int room;
    };
    // A leading R in either case asks for a room and needs a digit next; at most four digits are
    // kept, so R12345 gives 1234. Other texts are tables, trimmed and put in capitals, and "0"
    // counts as empty.
    const Case cases[] = {
        {"", TableRef::Empty, "", 0},         {"0", TableRef::Empty, "", 0},
        {"R", TableRef::Invalid, "", 0},      {"RX1", TableRef::Invalid, "", 0},
        {"r12", TableRef::Room, "", 12},      {"R205", TableRef::Room, "", 205},
        {"R12345", TableRef::Room, "", 1234}, {" 12 ", TableRef::Table, "12", 0},
        {"t5", TableRef::Table, "T5", 0},     {"TERRACE", TableRef::Table, "TERRACE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TableRef t = parseTableRef(QString::fromLatin1(c.typed));
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.table, QString::fromLatin1(c.table));
        EXPECT_EQ(t.room, c.room);
    }
}

TEST(MenuText, NameAndCodeComeOutOfTheListText)
{
    EXPECT_EQ(codeOfMenuText("Chicken Curry   _RST   F0001"), "F0001");
    // The first "_" stands at index 16; three less is 13, the length of "Chicken Curry", so the
    // cut drops exactly the three blanks.
    EXPECT_EQ(nameOfMenuText("Chicken Curry   _RST   F0001"), "Chicken Curry");
    EXPECT_EQ(nameOfMenuText("Tea   _   B0009"), "Tea");
    // The name is cut three characters in front of the first "_", the
    // name's own "_" too: "Blue_Lagoon" keeps the "B" of its four letters,
    // "Gin_Tonic" keeps nothing; a "_" among the first three characters
    // gives no name.
    const struct {
        const char* text;
        const char* name;
    } cut[] = {
        {"Blue_Lagoon   _BAR   K0003", "B"},
        {"Gin_Tonic Tall   _   K0002", ""},
        {"Gi_n   _BAR   K0004", ""},
        {"_Shot   _BAR   K0005", ""},
        {"Soda Lime   K0006", "Soda Lime"},
    };
    for (const auto& c : cut) {
        EXPECT_EQ(nameOfMenuText(QString::fromLatin1(c.text)), QString::fromLatin1(c.name)) << c.text;
        // The code is expected to be the last five characters, whatever stands before it, so a row
        // added here needs a five-character code.
        EXPECT_EQ(codeOfMenuText(QString::fromLatin1(c.text)), QString::fromLatin1(c.text).right(5)) << c.text;
    }
}
