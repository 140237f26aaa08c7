// The gift shop's items in the shared catalogue: the five-character id over
// every outlet's items, the item log of each change, and an unknown id that
// changes and logs nothing.

#include "giftshopfixture.h"

#include "reportengine/reportlayout.h"
#include "giftshop/catalogue.h"

using namespace hotel;
using namespace hotel::giftshop;

// Runs the shared pos catalogue functions with the gift shop's own catalogue description against a
// database that also holds another outlet's items. Ids are checked across all of Menu, while
// update, delete, list and print reach the gift shop's items alone. Each test adds the foreign
// item ZA001 itself where it needs one, and reads Menu and tblUserReport back to see what a call
// really wrote.
class GiftShopCatalogue : public GiftShopTest {};

TEST_F(GiftShopCatalogue, TheIdIsFiveCharactersAsTypedAndNoOutletsItemHasIt)
{
    addItem("ZA001", "Soup", hotel::test::amount("100"), "FOOD");
    struct Case {
        const char* typed;
        ItemSave result;
        const char* stored;
    } const cases[] = {
        {"gs100", ItemSave::Done, "GS100"},     {" GS10", ItemSave::Done, "GS10"},
        {"GS1000", ItemSave::WrongLength, ""},  {"", ItemSave::WrongLength, ""},
        {"ZA001", ItemSave::DuplicateId, ""},   {"GS001", ItemSave::DuplicateId, ""},
        {" GS101 ", ItemSave::WrongLength, ""},
    };
    // The length is counted before trimming and the id is stored trimmed in capitals: " GS10" is
    // five characters with its space and is kept as GS10, while " GS101 " is seven and is refused
    // although its trimmed text would fit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString stored;
        EXPECT_EQ(pos::checkItemId(database(), giftShopCatalogue(), c.typed, &stored), c.result);
        // A refused id leaves the output untouched, so the fresh empty string still equals "".
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(GiftShopCatalogue, SaveUpdateAndDeleteEachWriteTheirItemLogRow)
{
    CatalogueItem item{"GIFT SHOP", "Tea Set", "1250.50", "", "gs200"};
    ASSERT_EQ(pos::addItem(database(), giftShopCatalogue(), item, clerk()), ItemSave::Done);
    // addItem fills the blank group in the caller's own item, which is then passed to updateItem
    // as the earlier state.
    EXPECT_EQ(item.group, "NILL");
    const RecordSet row = database().query("SELECT repname, price, kitchen, foodtype FROM Menu WHERE repid = 'GS200'");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.money("price"), *Money::parse("1250.5"));
    EXPECT_EQ(row.text("kitchen"), "NILL");

    CatalogueItem changed{"GIFT SHOP", "Tea Set Large", "1400", "Others", "GS200"};
    ASSERT_EQ(pos::updateItem(database(), giftShopCatalogue(), changed, item, clerk()), ItemSave::Done);
    const RecordSet log = database().query("SELECT fldFromName, fldTable, fldBillNo, fldKotNo, fldQuentity FROM "
                                           "tblUserReport WHERE fldFromName = 'Gift Shop Menu Edit'");
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.text("fldBillNo"), "Item Was: Tea Set");
    EXPECT_EQ(log.text("fldKotNo"), "Price Was: 1250.50");
    EXPECT_EQ(log.text("fldQuentity"), "New Price: 1400");
    ASSERT_EQ(pos::deleteItem(database(), giftShopCatalogue(), changed, clerk()), ItemSave::Done);
    EXPECT_EQ(rows("Menu", "repid = 'GS200'"), 0);
    // One row each for the save, the update and the delete; the delete's row is filed under the
    // "Rest. Menu Delete" name.
    EXPECT_EQ(rows("tblUserReport"), 3);
    EXPECT_EQ(rows("tblUserReport", "fldFromName = 'Rest. Menu Delete'"), 1);
}

TEST_F(GiftShopCatalogue, AnUnknownIdOrABadPriceChangesAndLogsNothing)
{
    addItem("ZA001", "Soup", hotel::test::amount("100"), "FOOD");
    struct Case {
        const char* what;
        CatalogueItem item;
        ItemSave update, remove;
    } const cases[] = {
        {"no such id", {"GIFT SHOP", "X", "10", "Others", "QQ999"}, ItemSave::NotFound, ItemSave::NotFound},
        {"a restaurant item", {"GIFT SHOP", "X", "10", "Others", "ZA001"}, ItemSave::NotFound, ItemSave::NotFound},
        {"a price that is no number", {"GIFT SHOP", "X", "12abc", "Others", "GS001"}, ItemSave::BadPrice, ItemSave::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pos::updateItem(database(), giftShopCatalogue(), c.item, {}, clerk()), c.update);
    }
    // Only the first two cases are deleted: GS001 exists, so deleting it would succeed, write a
    // log row and remove the price read below.
    EXPECT_EQ(pos::deleteItem(database(), giftShopCatalogue(), cases[0].item, clerk()), ItemSave::NotFound);
    EXPECT_EQ(pos::deleteItem(database(), giftShopCatalogue(), cases[1].item, clerk()), ItemSave::NotFound);
    EXPECT_EQ(rows("tblUserReport"), 0);
    // Still 600, so "12abc" was not taken as 12.
    EXPECT_EQ(database().query("SELECT price FROM Menu WHERE repid = 'GS001'").money(0), Money::fromTaka(600));
    // GS300 is a free id of five characters, so the price alone causes the refusal.
    CatalogueItem bad{"GIFT SHOP", "Y", "abc", "", "GS300"};
    EXPECT_EQ(pos::addItem(database(), giftShopCatalogue(), bad, clerk()), ItemSave::BadPrice);
}

TEST_F(GiftShopCatalogue, TheListAndThePrintAreTheGiftShopsItemsOnly)
{
    addItem("ZA001", "Soup", hotel::test::amount("100"), "FOOD");
    // ZA001 is in Menu too but is not among the three, even under "ALL".
    EXPECT_EQ(pos::catalogueRows(database(), giftShopCatalogue(), "ALL").rowCount(), 3);
    EXPECT_EQ(pos::catalogueSearchList(database(), giftShopCatalogue()), (QStringList{"ALL", "Others"}));
    const report::ReportRequest r = pos::menuPrint(giftShopCatalogue(), "ALL");
    EXPECT_EQ(r.templateName, "rptRestMenu.rpt");
    // The heading reaches the template as a formula value, so the template's name does not decide
    // it.
    EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), "Gift Shop Menu");
}
