// The banquet masters: items, set menus, halls with menu names and types,
// and the banquet companies.

#include "banquetfixture.h"

#include "banquets/funcodes.h"
#include "banquets/masters.h"

using namespace hotel;
using namespace hotel::banquets;

// The tests call the master functions straight on the fixture's database, then compare the
// returned MasterResult with the rows left in the tables. Saves answer with a kind and, once
// stored, the code they drew; that code is the key for the later look-ups and updates. Codes come
// from what is already stored, so the order of statements within a test decides the expected
// numbers. Halls and set menus also keep a priced item in tblfunmenu, which is why their tests
// look at both places.
TEST_F(BanquetTest, ItemCodesFollowTheLargestSerialAndAreDrawnAtTheSave)
{
    EXPECT_EQ(proposeItemCode(database()), "FN00004");
    // The jump from 3 to 9 leaves a gap. The next code is 10, so unused serials below the largest
    // are not filled.
    addMenuItem("FN00009", "CAKE", "10", "FOOD");
    EXPECT_EQ(proposeItemCode(database()), "FN00010");
    EXPECT_EQ(proposeItemCode(database()), "FN00010");  // nothing reserved
    const MasterResult r = saveMenuItem(database(), "FOOD", "PUDDING", "1500.50");
    EXPECT_EQ(r.kind, MasterResult::Saved);
    EXPECT_EQ(r.id, "FN00010");
    // The rate is read by position, so this also pins the column order of the row that menuItem
    // returns.
    EXPECT_EQ(menuItem(database(), "FN00010")->money(3), *Money::parse("1500.50"));
    EXPECT_EQ(saveMenuItem(database(), "FOOD", "PUDDING", "abc").kind, MasterResult::BadNumber);
    EXPECT_EQ(saveMenuItem(database(), "FOOD", "", "1").kind, MasterResult::Incomplete);
    // A serial past five digits still counts above the ones before it.
    addMenuItem("FN99999", "TEA", "10", "BEVERAGE");
    EXPECT_EQ(saveMenuItem(database(), "FOOD", "COFFEE", "1").id, "FN100000");
    // As text "FN100000" sorts before "FN99999". Only a comparison of the serials as numbers moves
    // on to 100001 instead of proposing 100000 again.
    EXPECT_EQ(saveMenuItem(database(), "FOOD", "JUICE", "1").id, "FN100001");
}

// The item master's rate: a number, not below 0; what it is read as is
// stored, and a refused rate writes no item.
TEST_F(BanquetTest, AnItemsRateIsANumberNotBelowNothing)
{
    const struct {
        const char* typed;
        const char* stored;  // none: refused
    } cases[] = {{"1500.50", "1500.50"}, {"0", "0"}, {" 80 ", "80"}, {"1,500", "1500"},
                 {"-5", nullptr},        {"12abc", nullptr}, {"abc", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each round saves the same item name, so the accepted rates also show that a repeated
        // name is no reason for refusal.
        const MasterResult r = saveMenuItem(database(), "FOOD", "RATED ITEM", c.typed);
        if (!c.stored) {
            EXPECT_EQ(r.kind, MasterResult::BadNumber);
            continue;
        }
        ASSERT_EQ(r.kind, MasterResult::Saved);
        EXPECT_EQ(menuItem(database(), r.id)->money("rate"), *Money::parse(c.stored));
    }
    // Four of the seven rates are accepted. A refused rate that still wrote its item would raise
    // this count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemname = 'RATED ITEM'"), 4);
}

// Two items end up sharing one name here, so a load, update or delete that went by name instead of
// code would touch the wrong row.
TEST_F(BanquetTest, SetMenusAreReplacedAndDeletedByTheirCodeNotByAnItemOfTheSameName)
{
    const QString name = setMenuName("GRAND HALL", "Menu 01");
    EXPECT_EQ(name, "GRAND HALL(Menu 01)");
    EXPECT_EQ(setMenuName("", ""), "()");
    // "()" is what two empty parts give, so it counts as no name at all and is refused although
    // the price can be read.
    EXPECT_EQ(saveSetMenu(database(), "()", {}, "0").kind, MasterResult::NoData);
    EXPECT_EQ(saveSetMenu(database(), name, {}, "lots").kind, MasterResult::BadNumber);

    // The middle line has no hall and is left out of the table, but it still uses up its place in
    // the numbering.
    const QVector<SetMenuLine> lines = {{"GRAND HALL", "Menu 01", "SOUP", "STARTER"},
                                        {"", "Menu 01", "SKIPPED", "X"},
                                        {"GRAND HALL", "Menu 01", "RICE", "MAIN"}};
    const MasterResult saved = saveSetMenu(database(), name, lines, "950");
    ASSERT_EQ(saved.kind, MasterResult::Saved);
    // The result counts the three lines handed in, not the two stored. The stored serials are 1
    // and 3, hence the largest is 3.
    EXPECT_EQ(saved.rows, 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFunSetManu"), 2);
    EXPECT_EQ(count("SELECT MAX(fldSin) FROM tblFunSetManu"), 3);
    // An ordinary item that happens to bear the set menu's name.
    addMenuItem("FN00050", name, "1", "OTHERS");
    const std::optional<StoredSetMenu> loaded = loadSetMenu(database(), name);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->code, saved.id);
    EXPECT_EQ(loaded->total, Money::fromTaka(950));
    EXPECT_EQ(loaded->lines.size(), 2);

    // An empty code means that no set menu was loaded, so the update is refused even though the
    // name exists.
    EXPECT_EQ(updateSetMenu(database(), "", name, lines, "1").kind, MasterResult::NotLoaded);
    // An update replaces the whole set of lines: handing in only the first one leaves one row of
    // the former two.
    const MasterResult updated = updateSetMenu(database(), loaded->code, name, {lines.first()}, "1000");
    EXPECT_EQ(updated.kind, MasterResult::Updated);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFunSetManu"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmenu WHERE itemcode = 'FN00050'"), 1);
    EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE itemcode = ?", {saved.id}), Money::fromTaka(1000));
    // One line is left, so the view shows one row, even though FN00050 bears the same name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwFunSetMenu"), 1);
}

// The hall row and its rent item must change together: the item's exCode holds the hall's id, and
// bookings would be priced wrongly if the two charges drifted apart.
TEST_F(BanquetTest, AHallIsSavedWithItsRentItemAndBothKeepOneReadingOfTheCharge)
{
    EXPECT_EQ(proposeSectionId(database(), hallSection()), "HI0001");
    // The values follow the order of the hall's boxes without the id: name, details, charge,
    // persons, remarks. The empty persons text is stored as 0.
    const MasterResult r =
        saveSection(database(), hallSection(), {"GRAND HALL", "FIRST FLOOR", "5000/-", "", "NIL"});
    ASSERT_EQ(r.kind, MasterResult::Saved);
    EXPECT_EQ(r.id, "HI0001");
    RecordSet hall = *sectionRow(database(), hallSection(), "HI0001");
    EXPECT_EQ(hall.text("fldHallRate"), "5000");
    EXPECT_EQ(hall.text("fldNumberOfPerson"), "0");
    const RecordSet item = database().query("SELECT itemname, rate, itemtype FROM tblfunmenu WHERE exCode = 'HI0001'");
    EXPECT_EQ(item.text(0), "GRAND HALL");
    EXPECT_EQ(item.money(1), Money::fromTaka(5000));
    EXPECT_EQ(item.text(2), "HALL ROOM");

    EXPECT_EQ(updateSection(database(), hallSection(), "HI0001", {"GRAND HALL A", "FIRST FLOOR", "5,000", "200", "NIL"})
                  .kind,
              MasterResult::Updated);
    // "5,000" is five thousand, in the hall row and its rent item alike.
    hall = *sectionRow(database(), hallSection(), "HI0001");
    EXPECT_EQ(hall.text("fldHallRate"), "5000");
    EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE exCode = 'HI0001'"), Money::fromTaka(5000));
    EXPECT_EQ(database().scalar("SELECT itemname FROM tblfunmenu WHERE exCode = 'HI0001'").toString(), "GRAND HALL A");
    // The values are all acceptable here, so the refusal comes from the unknown id alone.
    EXPECT_EQ(updateSection(database(), hallSection(), "HI0077", {"X", "Y", "1", "1", "Z"}).kind,
              MasterResult::NotFound);
    EXPECT_EQ(saveSection(database(), hallSection(), {"", "FLOOR", "1", "1", "NIL"}).kind, MasterResult::Incomplete);
}

// The hall charge and persons are read whole: grouping is taken, the "/-"
// Taka amounts are written with ends the charge, and a text that is no
// number is refused with nothing written, never read by its leading digits
// (which priced "5,000" at 5 for every later booking).
TEST_F(BanquetTest, AHallsChargeAndPersonsAreReadWholeOrRefused)
{
    // This hall at a charge of 1000 is the baseline that every refused case below must leave
    // untouched.
    ASSERT_EQ(saveSection(database(), hallSection(), {"GRAND HALL", "FIRST FLOOR", "1000", "10", "NIL"}).kind,
              MasterResult::Saved);
    // Commas must group thousands: "1,200" persons is 1200, but the charge "1,5,0" is refused. One
    // "/-" may end a number but not stand alone or twice, and persons takes no fraction. Empty
    // texts are stored as 0.
    const struct {
        const char *charge, *persons;
        const char* stored;  // the hall row's charge; nullptr: refused
        const char* storedPersons;
    } cases[] = {
        {"5,000", "200", "5000", "200"},     {"5000/-", "200", "5000", "200"}, {"5,000/-", "", "5000", "0"},
        {" 12.50 ", "1,200", "12.5", "1200"}, {"", "", "0", "0"},              {"5,000abc", "200", nullptr, nullptr},
        {"12abc", "200", nullptr, nullptr},  {"abc", "200", nullptr, nullptr}, {"1,5,0", "200", nullptr, nullptr},
        {"-5", "200", nullptr, nullptr},     {"5000/-/-", "200", nullptr, nullptr},
        {"/-", "200", nullptr, nullptr},     {"5000", "20.5", nullptr, nullptr}, {"5000", "20 persons", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The first text is made a std::string because two char pointers cannot be joined with +.
        SCOPED_TRACE(std::string(c.charge) + " / " + c.persons);
        const QStringList values{"GRAND HALL", "FIRST FLOOR", QString::fromLatin1(c.charge),
                                 QString::fromLatin1(c.persons), "NIL"};
        const MasterResult updated = updateSection(database(), hallSection(), "HI0001", values);
        // Counted anew in each round just before the save, since every accepted case adds another
        // hall.
        const int halls = count("SELECT COUNT(*) FROM tblHallName");
        const MasterResult saved = saveSection(database(), hallSection(), values);
        if (!c.stored) {
            EXPECT_EQ(updated.kind, MasterResult::BadNumber);
            EXPECT_EQ(saved.kind, MasterResult::BadNumber);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblHallName"), halls);
            EXPECT_EQ(sectionRow(database(), hallSection(), "HI0001")->text("fldHallRate"), "1000");
            EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE exCode = 'HI0001'"), Money::fromTaka(1000));
            continue;
        }
        ASSERT_EQ(updated.kind, MasterResult::Updated);
        ASSERT_EQ(saved.kind, MasterResult::Saved);
        // HI0001 went through the update and saved.id through the save, so both ways of writing
        // must give the same stored texts and rent rate.
        for (const QString& id : {QStringLiteral("HI0001"), saved.id}) {
            const RecordSet hall = *sectionRow(database(), hallSection(), id);
            EXPECT_EQ(hall.text("fldHallRate"), c.stored);
            EXPECT_EQ(hall.text("fldNumberOfPerson"), c.storedPersons);
            EXPECT_EQ(money("SELECT rate FROM tblfunmenu WHERE exCode = ?", {id}), LeadingMoney(c.stored));
        }
        // An accepted case leaves its own charge in HI0001. Without this reset, the next refused
        // case would not find the 1000 it expects.
        updateSection(database(), hallSection(), "HI0001", {"GRAND HALL", "FIRST FLOOR", "1000", "10", "NIL"});
    }
}

// Each section has its own prefix and counts from 1, so two saved menu names do not push the first
// menu type past TI0001.
TEST_F(BanquetTest, MenuNamesAndTypesNumberTheirOwnSeries)
{
    EXPECT_EQ(saveSection(database(), menuNameSection(), {"Menu 01", "DETAILS", "NIL"}).id, "MI0001");
    EXPECT_EQ(saveSection(database(), menuNameSection(), {"Menu 02", "DETAILS", "NIL"}).id, "MI0002");
    EXPECT_EQ(saveSection(database(), menuTypeSection(), {"SOUP", "FIRST COURSE", "NIL"}).id, "TI0001");
    EXPECT_EQ(sectionIds(database(), menuNameSection()), (QStringList{"MI0001", "MI0002"}));
}

// Save and update apply different rules to the same boxes, so each has its own table of cases.
// Save takes a name of up to 70 characters, while update also lets 71 through and refuses 151.
TEST_F(BanquetTest, SaveChecksACompanysBoxesAndUpdateRefusesOnlyANameAnotherCompanyBears)
{
    EXPECT_EQ(proposeCompanyId(database()), "HA00001");
    BanquetCompany c{"ACME EVENTS", "GULSHAN", "NIL", "NIL", "NIL"};
    const MasterResult saved = saveBanquetCompany(database(), c);
    ASSERT_EQ(saved.kind, MasterResult::Saved);
    EXPECT_EQ(saved.id, "HA00001");
    struct CompanyCase {
        const char* what;
        BanquetCompany company;
        MasterResult::Kind kind;
    };
    const CompanyCase cases[] = {
        {"empty name", {"", "A", "", "", ""}, MasterResult::Incomplete},
        {"71 characters", {QString(71, 'N'), "A", "", "", ""}, MasterResult::LongName},
        {"251 characters", {"N", QString(251, 'A'), "", "", ""}, MasterResult::LongAddress},
        {"taken once trimmed", {"  ACME EVENTS ", "A", "", "", ""}, MasterResult::Exists},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(saveBanquetCompany(database(), k.company).kind, k.kind);
    }
    // 70 and 250 characters are the longest texts save takes. The id is HA00002 because the four
    // refused saves before it used up no serial.
    EXPECT_EQ(saveBanquetCompany(database(), {QString(70, 'N'), QString(250, 'A'), "", "", ""}).id, "HA00002");
    // Update tests neither emptiness nor length, but for a text its column
    // cannot hold; a name another company bears is refused.
    const CompanyCase updates[] = {
        {"empty name", {"", "A", "", "", ""}, MasterResult::Updated},
        {"151 characters", {QString(151, 'N'), "A", "", "", ""}, MasterResult::NameOverColumn},
        {"251 characters", {"N", QString(251, 'A'), "", "", ""}, MasterResult::LongAddress},
        {"taken once trimmed", {"  ACME EVENTS ", "A", "", "", ""}, MasterResult::Exists},
        {"71 characters", {QString(71, 'N'), "", "", "", ""}, MasterResult::Updated},
    };
    // The cases run in order on the same company, so the name read back afterwards is that of the
    // last accepted one, the 71 characters.
    for (const auto& k : updates) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(updateBanquetCompany(database(), "HA00002", k.company).kind, k.kind);
    }
    EXPECT_EQ(banquetCompany(database(), "HA00002")->text("comname"), QString(71, 'N'));
    // The id is found whatever its letter case, and a company keeping its own name is not taken
    // for a duplicate.
    EXPECT_EQ(updateBanquetCompany(database(), "ha00001", {"ACME EVENTS", "BANANI", "", "", ""}).kind,
              MasterResult::Updated);
    EXPECT_EQ(banquetCompany(database(), "HA00001")->text("addr"), "BANANI");
    EXPECT_EQ(updateBanquetCompany(database(), "HA00077", {"NEW", "A", "", "", ""}).kind, MasterResult::NotFound);
}

// These look-ups are checked by value, with attention to blanks, letter case and positions out of
// range, because each function treats them differently.
TEST_F(BanquetTest, ShiftListsHallCodesAndSlotTypes)
{
    // The flags stand for morning, lunch, dinner and evening in that order, and the text lists the
    // set ones in the same order.
    EXPECT_EQ(shiftText({true, false, false, true}), "MORNING,EVENING");
    EXPECT_EQ(shiftText({false, true, true}), "LUNCH,DINNER");
    EXPECT_EQ(shiftText({true, true, true, true}), "MORNING,LUNCH,DINNER,EVENING");
    // The result follows the fixed shift order, not the typed one. Blanks, letter case and the
    // empty piece after the last comma make no difference.
    EXPECT_EQ(shiftsIn(" dinner ,Morning,"), (QStringList{"MORNING", "DINNER"}));
    EXPECT_EQ(hallCode(0), "BAN");
    EXPECT_EQ(hallCode(3), "MRM");
    EXPECT_EQ(hallCode(4), "");
    // Letter case counts here, unlike in shiftsIn, so "Ban" is not found and gives -1. Blanks
    // around a code are still ignored.
    EXPECT_EQ(hallPosition("Ban"), -1);
    EXPECT_EQ(hallPosition(" CON "), 1);
    EXPECT_EQ(slotItemTypes("hall rent"), (QStringList{"BANQUET HALL", "CONFERENCE HALL"}));
    EXPECT_EQ(slotItemTypes("LOGISTIC SUPPORT"), (QStringList{"EQUIPEMENT", "OTHERS"}));
    EXPECT_EQ(slotItemTypes("OTHERS").size(), 6);
    EXPECT_EQ(slotItemTypes("LUNCH"), (QStringList{"FOOD", "BEVERAGE"}));
    EXPECT_TRUE(slotItemTypes("").isEmpty());
    EXPECT_EQ(functionHalls(database()).size(), 2);
}
