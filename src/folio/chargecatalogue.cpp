/*
 * Keeps the charge options as one fixed table and turns a chosen option into the values its entry
 * starts with. chargeOption finds a row by its control name; chooseCharge then copies the row's
 * code, narration, group, focus and picker into a ChargeChoice, taking the adjustment columns
 * instead when the clerk is adjusting and the row has them. The table is constant and chooseCharge
 * keeps no state, so the same option, mode and room text give the same choice.
 */
#include "chargecatalogue.h"

namespace hotel::folio {

namespace {

// Short names keep a table row on one line. The rows are filled by position, so their columns must
// follow the order of ChargeOption's members: two neighbours of the same type put in the wrong
// order, such as code and narration, would still compile.
constexpr Focus B = Focus::BillNo, N = Focus::Narration, S = Focus::NotMoved;
// These fill the frame and money columns. Charges switch the frame on and the money flag off;
// Refund and Payment Receive do the reverse; Paid Out alone uses Keep, leaving the frame as it was
// while the money flag goes on.
constexpr Change On = Change::Enable, Off = Change::Disable, Keep = Change::Unchanged;

// Charges: frame on, money flag off (see the header). The money lines at the end.
const std::vector<ChargeOption> kCatalogue = {
    // control      caption                 code     narration               group      adj code adj narration                 adj group     focus picker               adj frame money free   design outlet
    {"Option9",  "Room Rent",            "SR001", "Room Rent",            "ROOM",    "DR001", "Adj. Room Rent",            "ROOM",       B, Picker::RoomRent,       N, On, Off, false, true,  false},
    {"Option42", "No Show",              "SN001", "No Show Charge---",    "DOM",     "DN001", "Adj. No Show Charge",       "DOM",        B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option5",  "Extra Bed",            "SM003", "Extra Bed",            "Boating", "DM003", "Adj. Extra Bed",            "Boating",    B, Picker::None,           N, On, Off, false, true,  false},
    {"Option1",  "Transport",            "SR002", "Transport",            "TRANS",   "DR002", "Adj. Transport",            "Adj.TRANS",  B, Picker::None,           N, On, Off, true,  true,  false},
    {"Option2",  "Phone",                "SP001", "Phone",                "TEL",     "DP001", "Adj. Phone",                "Adj. Phone", B, Picker::Phone,          B, On, Off, false, true,  false},
    {"Option11", "Laundry",              "SL002", "Laundry",              "LAUN",    "DL002", "Adj. Laundry",              "Adj.Laundry", B, Picker::None,          N, On, Off, false, true,  false},
    {"Option4",  "Mini Bar",             "SM001", "Mini Bar",             "MBAR",    "DM001", "Adj. Mini Bar",             "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    {"Option10", "Misc",                 "SM002", "Misc",                 "MISC.",   "DM002", "Adj. Misc",                 "Adj.Misc",   B, Picker::None,           N, On, Off, true,  true,  false},
    {"OptionRes", "Restaurant",          "SBA01", "Restaurant",           "FOOD",    "DRS01", "Adj. Restaurant",           "FOOD",       B, Picker::MealPeriod,     N, On, Off, false, false, true},
    {"Option19", "Ombrine",              "SBA01", "Ombrine",              "FOOD",    "DRS04", "Adj. Ombrine",              "FOOD",       B, Picker::MealPeriod,     N, On, Off, false, false, false},
    {"OptionRoom", "Bakery",             "SBA02", "Bakery",               "FOOD",    "DRS02", "Adj. Bakery",               "FOOD",       B, Picker::MealPeriod,     N, On, Off, false, false, true},
    {"Option7",  "Crumbel",              "SBA03", "Crumbel",              "FOOD",    "DRS05", "Adj. Crumbel",              "FOOD",       B, Picker::MealPeriod,     N, On, Off, false, false, false},
    {"OptionBar", "Tolvex Bar",          "SBA04", "Tolvex Bar",           "FOOD",    "DTA01", "Adj. Tolvex Bar",           "FOOD",       B, Picker::MealPeriod,     N, On, Off, false, false, true},
    {"Option13", "Banquet Food",         "SBA05", "Banquet Food",         "FOOD",    "DBQ01", "Adj. Banquet Food",         "FOOD",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option27", "Conference Food",      "SBA06", "Conference Food",      "BAN",     "DCN01", "Adj. Conference Food",      "BAN",        B, Picker::None,           N, On, Off, false, true,  false},
    {"Option6",  "Banquet Hall Rent",    "SC001", "Banquet Hall Rent",    "CONF",    "DC001", "Adj. Banquet Hall Rent",    "Adj. Conf",  B, Picker::None,           N, On, Off, false, true,  false},
    {"Option37", "Conference Hall Rent", "JSC01", "Conference Hall Rent", "MBAR",    "DJC01", "Adj. Conference Hall Rent", "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    {"Option29", "Business Center",      "BC001", "Email",                "EMAIL",   "DBC01", "Adj. BC",                   "Adj. EMAIL", S, Picker::BusinessCentre, N, On, Off, false, true,  false},
    {"Option18", "Day Long",             "SDL01", "Day Long",             "EMAIL",   "DDL01", "Adj. Day Long",             "Adj. EMAIL", S, Picker::DayLong,        N, On, Off, false, true,  false},
    {"Option32", "Swimming Pool",        "SSW01", "Swimming Pool",        "MBAR",    "DSW01", "Adj. Swimming Pool",        "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    {"Option34", "Equipments",           "JSS01", "Equipments",           "MBAR",    "DJS01", "Adj. Equipments",           "MBAR",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option33", "Gift Shop",            "JSS03", "Gift Shop",            "MBAR",    "DJS03", "Adj. Gift Shop",            "MBAR",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option36", "SPA",                  "JSS04", "SPA",                  "MBAR",    "DJS04", "Adj. SPA",                  "MBAR",       B, Picker::None,           B, On, Off, true,  false, false},
    {"Option31", "Boating",              "JSS05", "Boating",              "MBAR",    "DJS05", "Adj. Boating",              "MBAR",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option16", "Driver Accommodation", "JSS06", "Driver Accommodation", "MBAR",    "DJS06", "Adj. Driver Accommodation", "MBAR",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option17", "Lawn Tennis",          "JSS08", "Lawn Tennis",          "MBAR",    "DJS08", "Adj. Lawn Tennis",          "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    {"Option14", "Table Tennis",         "JSS11", "Table Tennis",         "MBAR",    "DJS11", "Adj. Table Tennis",         "MBAR",       B, Picker::None,           B, On, Off, true,  true,  false},
    {"Option15", "Fishing",              "JSS12", "Fishing",              "MBAR",    "DJS12", "Adj. Fishing",              "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    {"Option38", "Health Club",          "JSS13", "Health Club",          "MBAR",    "DJS13", "Adj. Health Club",          "MBAR",       B, Picker::None,           B, On, Off, false, true,  false},
    // The money lines: no twin; disabled while adjusting.
    {"Option12", "Paid Out",             "SP005", "Paid Out",             "Paid Out", nullptr, nullptr,                    nullptr,      B, Picker::None,           B, Keep, On, true,  true,  false},
    {"Option3",  "Refund",               "SR003", "Refund To Guest",      "MISC.",   nullptr, nullptr,                     nullptr,      B, Picker::None,           B, Off, On,  false, true,  false},
    {"Option8",  "Payment Receive",      "SP004", "Payment ",             nullptr,   nullptr, nullptr,                     nullptr,      S, Picker::Payment,        S, Off, On,  false, true,  false},
};

}  // namespace

// Hands out the table itself, in the order written above. It is built during static
// initialisation, so another source file's static objects must not rely on it being filled yet.
const std::vector<ChargeOption>& chargeCatalogue() { return kCatalogue; }

// Looks an option up by control name because a code does not identify a row: Restaurant and
// Ombrine both post SBA01 and differ in their adjustment codes, DRS01 and DRS04. The pointer leads
// into the constant table, so it stays valid while the program runs and is not the caller's to
// delete.
const ChargeOption* chargeOption(const QString& control)
{
    // The comparison is exact and case-sensitive: "Option9" finds Room Rent, "option9" finds
    // nothing. The first match wins, so control names must stay unique.
    for (const ChargeOption& o : kCatalogue)
        if (control == QLatin1String(o.control))
            return &o;
    // An unknown control gives null, which the caller must test for before passing the option to
    // chooseCharge, since that takes a reference.
    return nullptr;
}

// Works out what choosing an option sets. Extra Bed, for example, gives code SM003 and narration
// "Extra Bed", but DM003 and "Adj. Extra Bed" with adjustMode on. The true/false columns at the
// end of a row are not carried into the choice; a caller that needs them reads the option.
ChargeChoice chooseCharge(const ChargeOption& o, bool adjustMode, const QString& roomText)
{
    ChargeChoice c;
    // Paid Out, Refund and Payment Receive have null adjustment columns, so a money line keeps its
    // own values even in adjust mode; taking the null ones would give an empty code and narration.
    const bool twin = adjustMode && !o.isMoneyLine();
    c.narration = QString::fromLatin1(twin ? o.adjNarration : o.narration);
    c.code = QString::fromLatin1(twin ? o.adjCode : o.code);
    const char* group = twin ? o.adjGroup : o.group;
    // Payment Receive has no group. The null becomes an empty string in c.group, so setsGroup is
    // what tells "no group given" from a group to be written.
    c.setsGroup = group != nullptr;
    c.group = QString::fromLatin1(group);
    // The two focus columns can differ: Business Center leaves the focus where it is for a charge,
    // but sends it to the narration for an adjustment.
    c.focus = twin ? o.adjFocus : o.focus;
    // An adjustment opens no picker: Room Rent asks for Picker::RoomRent as a charge and
    // Picker::None as an adjustment.
    c.picker = twin ? Picker::None : o.picker;
    c.frame = o.frame;
    c.moneyLine = o.moneyLine;
    // The No Show narration ends in dashes so that the room can follow: with room text "101" it
    // becomes "No Show Charge---101". Its adjustment wording takes no room, and other options
    // ignore roomText. The test goes by control name, so renaming Option42 in the table means
    // changing it here too.
    if (!twin && QLatin1String(o.control) == QLatin1String("Option42"))
        c.narration += roomText;
    return c;
}

}  // namespace hotel::folio
