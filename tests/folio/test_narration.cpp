// The narration pickers' texts and the room-rent variants' amounts.

#include "folio/narration.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::folio;

TEST(RoomRentVariants, TakeTheStaysRentHalvedOrRoundedAsEachSays)
{
    // Half of 2501.25 is 1250.625, which goes down to the even 1250.62; half of 2500.75 is
    // 1250.375, which goes up to the even 1250.38. Comparing as text also fixes the decimals
    // shown, such as "5000" with none.
    struct Case {
        const char* caption;
        const char* rent;
        const char* amount;
        const char* narration;
    } cases[] = {
        {"Room Rent Manually", "2501.25", "2501.25", "Room Rent."},
        {"Half Day Charge", "2501.25", "1250.62", "Half Day Charge"},   // an exact half goes to the even poisa
        {"Early Check-In", "2500.75", "1250.38", "Early Check-In"},
        {"Late Checkout", "2501.25", "1250.62", "Late Checkout"},
        {"Day Use", "2501.25", "2501.25", "Day Use"},
        {"Over Stay", "2501.257", "2501.26", "Over Stay"},
        {"Cancellation Charge", "2501.25", "2501.25", "Cancellation Charge"},
        {"Cancellation Charge", "2501.257", "2501.257", "Cancellation Charge"},  // not rounded
        {"Room Rent Manually", "2501.257", "2501.26", "Room Rent."},
        {"Room Rent Advance", "5000", "5000", "Room Rent Advance---20-Dec-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.rent);
        const RoomRentVariant* v = nullptr;
        for (const RoomRentVariant& r : roomRentVariants())
            if (QLatin1String(r.caption) == QLatin1String(c.caption))
                v = &r;
        // A caption that matches no variant stops the test here, before the pointer is used.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(roomRentAmount(*v, *Money::parse(c.rent)).toString(), c.amount);
        EXPECT_EQ(roomRentNarration(*v, QDate(2026, 12, 20)), c.narration);
    }
    // The ten cases cover eight captions, two of them twice, so a variant added without a case
    // fails here.
    EXPECT_EQ(roomRentVariants().size(), 8u);
}

TEST(NarrationPickers, BuildTheLinesText)
{
    EXPECT_EQ(phoneNarration("I.S.D"), "Phone(I.S.D)");
    // The code is tied to its place in the list, so reordering the choices breaks this.
    EXPECT_EQ(phoneChoices().at(2).code, std::string("SP003"));
    EXPECT_EQ(mealNarration("Tolvex Bar", "DINNER"), "Tolvex Bar(DINNER)");
    EXPECT_EQ(businessCentreNarration(5), "BC(Fax)");
    // An index of -1, Qt's value for nothing chosen, gives an empty text.
    EXPECT_EQ(businessCentreNarration(-1), "");
    EXPECT_EQ(dayLongNarration(0), "Day Long(Stage)");
    EXPECT_EQ(dayLongNarration(-1), "");
}
