// The charge catalogue without a window: every option's line in normal and
// adjustment mode, and what a choice does to the service-charge frame and the
// money-line flag.

#include "folio/chargecatalogue.h"

#include <gtest/gtest.h>

using namespace hotel::folio;

namespace {

// Pins down the charge catalogue through two calls: chargeOption finds an option by its control
// name, and chooseCharge turns that option, an adjustment flag and the room text into a
// ChargeChoice. The tests share no state and need no order, as each call is judged only by the
// choice it returns. Ordinary charges are compared with a table of literal rows, while the No Show
// and the three money lines have tests of their own because they follow other rules. The remaining
// tests cover what a choice asks of the form: the frame, the money-line flag, the picker to open
// and where the focus goes.
struct CatalogueRow {
    const char* control;
    // Not a key: Option19 and OptionRes both carry SBA01, so rows are told apart by control.
    const char* code;
    const char* narration;
    const char* group;
    // Spelled out because it cannot be worked out from code: SR001 becomes DR001, but the shared
    // SBA01 becomes DRS01 for one option and DRS04 for another.
    const char* adjCode;
    const char* adjNarration;
    // Follows no single pattern either: ROOM stays ROOM, TRANS becomes Adj.TRANS and TEL becomes
    // Adj. Phone. A new row needs its exact text, spaces and dots included.
    const char* adjGroup;
};

// The catalogue as the front desk knows it.
const CatalogueRow kRows[] = {
    {"Option9", "SR001", "Room Rent", "ROOM", "DR001", "Adj. Room Rent", "ROOM"},
    {"Option5", "SM003", "Extra Bed", "Boating", "DM003", "Adj. Extra Bed", "Boating"},
    {"Option1", "SR002", "Transport", "TRANS", "DR002", "Adj. Transport", "Adj.TRANS"},
    {"Option2", "SP001", "Phone", "TEL", "DP001", "Adj. Phone", "Adj. Phone"},
    {"Option11", "SL002", "Laundry", "LAUN", "DL002", "Adj. Laundry", "Adj.Laundry"},
    {"Option4", "SM001", "Mini Bar", "MBAR", "DM001", "Adj. Mini Bar", "MBAR"},
    {"Option10", "SM002", "Misc", "MISC.", "DM002", "Adj. Misc", "Adj.Misc"},
    {"OptionRes", "SBA01", "Restaurant", "FOOD", "DRS01", "Adj. Restaurant", "FOOD"},
    {"Option19", "SBA01", "Ombrine", "FOOD", "DRS04", "Adj. Ombrine", "FOOD"},
    {"OptionRoom", "SBA02", "Bakery", "FOOD", "DRS02", "Adj. Bakery", "FOOD"},
    {"Option7", "SBA03", "Crumbel", "FOOD", "DRS05", "Adj. Crumbel", "FOOD"},
    {"OptionBar", "SBA04", "Tolvex Bar", "FOOD", "DTA01", "Adj. Tolvex Bar", "FOOD"},
    {"Option13", "SBA05", "Banquet Food", "FOOD", "DBQ01", "Adj. Banquet Food", "FOOD"},
    {"Option27", "SBA06", "Conference Food", "BAN", "DCN01", "Adj. Conference Food", "BAN"},
    {"Option6", "SC001", "Banquet Hall Rent", "CONF", "DC001", "Adj. Banquet Hall Rent", "Adj. Conf"},
    {"Option37", "JSC01", "Conference Hall Rent", "MBAR", "DJC01", "Adj. Conference Hall Rent", "MBAR"},
    {"Option29", "BC001", "Email", "EMAIL", "DBC01", "Adj. BC", "Adj. EMAIL"},
    {"Option18", "SDL01", "Day Long", "EMAIL", "DDL01", "Adj. Day Long", "Adj. EMAIL"},
    {"Option32", "SSW01", "Swimming Pool", "MBAR", "DSW01", "Adj. Swimming Pool", "MBAR"},
    {"Option34", "JSS01", "Equipments", "MBAR", "DJS01", "Adj. Equipments", "MBAR"},
    {"Option33", "JSS03", "Gift Shop", "MBAR", "DJS03", "Adj. Gift Shop", "MBAR"},
    {"Option36", "JSS04", "SPA", "MBAR", "DJS04", "Adj. SPA", "MBAR"},
    {"Option31", "JSS05", "Boating", "MBAR", "DJS05", "Adj. Boating", "MBAR"},
    {"Option16", "JSS06", "Driver Accommodation", "MBAR", "DJS06", "Adj. Driver Accommodation", "MBAR"},
    {"Option17", "JSS08", "Lawn Tennis", "MBAR", "DJS08", "Adj. Lawn Tennis", "MBAR"},
    {"Option14", "JSS11", "Table Tennis", "MBAR", "DJS11", "Adj. Table Tennis", "MBAR"},
    {"Option15", "JSS12", "Fishing", "MBAR", "DJS12", "Adj. Fishing", "MBAR"},
    {"Option38", "JSS13", "Health Club", "MBAR", "DJS13", "Adj. Health Club", "MBAR"},
};

}  // namespace

TEST(ChargeCatalogue, EveryChargeHasItsLineAndItsAdjustmentTwin)
{
    for (const CatalogueRow& r : kRows) {
        SCOPED_TRACE(r.control);
        const ChargeOption* o = chargeOption(QString::fromLatin1(r.control));
        // An ASSERT, since the next line dereferences the pointer; an unknown control ends the
        // test here and the later rows go unchecked.
        ASSERT_NE(o, nullptr);
        const ChargeChoice normal = chooseCharge(*o, false, "101");
        EXPECT_EQ(normal.code, r.code);
        EXPECT_EQ(normal.narration, r.narration);
        EXPECT_EQ(normal.group, r.group);
        const ChargeChoice adj = chooseCharge(*o, true, "101");
        EXPECT_EQ(adj.code, r.adjCode);
        EXPECT_EQ(adj.narration, r.adjNarration);
        EXPECT_EQ(adj.group, r.adjGroup);
        // Checks the table as well as the catalogue: an adjustment code mistyped the same way in
        // both would pass the comparison above but fail here.
        EXPECT_TRUE(adj.code.startsWith('D'));
        EXPECT_EQ(adj.picker, Picker::None);
    }
    // Every charge of the form is in the table above, plus the No Show and the three money lines.
    EXPECT_EQ(chargeCatalogue().size(), std::size(kRows) + 4);
}

// Kept out of kRows because the normal narration depends on the room text, so no fixed string
// could match it.
TEST(ChargeCatalogue, NoShowEndsInTheRoomAsTyped)
{
    const ChargeOption& o = *chargeOption("Option42");
    EXPECT_EQ(chooseCharge(o, false, "105").narration, "No Show Charge---105");
    // The trailing space must survive, which shows that the room text is appended without
    // trimming.
    EXPECT_EQ(chooseCharge(o, false, "105 ").narration, "No Show Charge---105 ");
    // In adjustment mode the room is dropped from the narration.
    EXPECT_EQ(chooseCharge(o, true, "105").narration, "Adj. No Show Charge");
    EXPECT_EQ(chooseCharge(o, true, "105").code, "DN001");
}

// A charge never keeps the state of a money line chosen before it.
TEST(ChargeCatalogue, EveryChargeEnablesTheFrameAndEndsTheMoneyLine)
{
    // Walks the catalogue itself instead of kRows, so the No Show and any charge added later are
    // covered too.
    for (const ChargeOption& o : chargeCatalogue()) {
        if (o.isMoneyLine())
            continue;
        SCOPED_TRACE(o.control);
        for (bool adjust : {false, true}) {
            const ChargeChoice c = chooseCharge(o, adjust, "101");
            // Enable, not Unchanged: after Refund To Guest has disabled the frame, Unchanged would
            // leave it disabled for the next charge.
            EXPECT_EQ(c.frame, Change::Enable);
            EXPECT_EQ(c.moneyLine, Change::Disable);
        }
    }
}

TEST(ChargeCatalogue, MoneyLinesHaveNoTwinAndMarkTheEntry)
{
    struct Case {
        const char* control;
        const char* code;
        const char* narration;
        const char* group;  // nullptr: left as it was
        // Differs within the money lines: Paid Out leaves the frame as it stands, the other two
        // disable it.
        Change frame;
        Picker picker;
    } cases[] = {
        {"Option12", "SP005", "Paid Out", "Paid Out", Change::Unchanged, Picker::None},
        {"Option3", "SR003", "Refund To Guest", "MISC.", Change::Disable, Picker::None},
        {"Option8", "SP004", "Payment ", nullptr, Change::Disable, Picker::Payment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const ChargeOption& o = *chargeOption(c.control);
        EXPECT_TRUE(o.isMoneyLine());
        const ChargeChoice ch = chooseCharge(o, false, "101");
        EXPECT_EQ(ch.code, c.code);
        // The comparison is exact, so the space at the end of "Payment " is part of the expected
        // value.
        EXPECT_EQ(ch.narration, c.narration);
        // Payment sets no group, and setsGroup is how the choice says so; the group text is
        // compared only when the row names one.
        EXPECT_EQ(ch.setsGroup, c.group != nullptr);
        if (c.group) {
            EXPECT_EQ(ch.group, c.group);
        }
        EXPECT_EQ(ch.frame, c.frame);
        EXPECT_EQ(ch.moneyLine, Change::Enable);
        EXPECT_EQ(ch.picker, c.picker);
    }
}

TEST(ChargeCatalogue, PickersOpenOnlyOutsideAdjustment)
{
    struct Case {
        const char* control;
        Picker picker;
        // The focus does not follow from the picker: Option9 and Option2 both open one and go to
        // BillNo, yet in adjustment mode Option9 moves to Narration while Option2 stays at BillNo.
        Focus focus, adjFocus;
    } cases[] = {
        {"Option9", Picker::RoomRent, Focus::BillNo, Focus::Narration},
        {"Option2", Picker::Phone, Focus::BillNo, Focus::BillNo},
        {"OptionBar", Picker::MealPeriod, Focus::BillNo, Focus::Narration},
        {"Option29", Picker::BusinessCentre, Focus::NotMoved, Focus::Narration},
        {"Option18", Picker::DayLong, Focus::NotMoved, Focus::Narration},
        {"Option4", Picker::None, Focus::BillNo, Focus::BillNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const ChargeOption& o = *chargeOption(c.control);
        // The room text is empty here, so picker and focus are shown not to need a room.
        EXPECT_EQ(chooseCharge(o, false, "").picker, c.picker);
        EXPECT_EQ(chooseCharge(o, false, "").focus, c.focus);
        EXPECT_EQ(chooseCharge(o, true, "").focus, c.adjFocus);
    }
}
