// The SPA catalogue MenuSPA: the three-character id as typed, the save's
// refusals in their order, the update's leading-number price and unchanged
// service, the delete an open bill refuses, and the printed selection.

#include "spafixture.h"

#include "spa/spacatalogue.h"

using namespace hotel;
using namespace hotel::spa;

// Exercises the catalogue rules in pos directly, without a window, with spaCatalogue() telling
// each call which catalogue it works on. Saves, updates and deletes answer with an ItemSave value,
// and the tests then read MenuSPA by SQL to see what was really stored. The expected counts rest
// on the five items the table holds when a test starts, among them S01, M01 and B01. Listing and
// printing are checked by the rows they yield for a given search text.
class SpaCatalogue : public SpaTest {};

TEST_F(SpaCatalogue, TheIdIsThreeCharactersAsTypedAndNoItemHasIt)
{
    // The length is counted before the text is trimmed: " m1" is three characters with its space,
    // so it passes and is stored as the two-character "M1". The duplicate check works on the
    // upper-cased id, which is why "s01" collides with S01.
    struct Case {
        const char* typed;
        ItemSave result;
        const char* stored;
    } const cases[] = {
        {"ab", ItemSave::WrongLength, ""},    {"abcd", ItemSave::WrongLength, ""},
        {"", ItemSave::WrongLength, ""},      {"m02", ItemSave::Done, "M02"},
        {" m1", ItemSave::Done, "M1"},        {"S01", ItemSave::DuplicateId, ""},
        {"s01", ItemSave::DuplicateId, ""},   {"M01", ItemSave::DuplicateId, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString stored;
        EXPECT_EQ(pos::checkItemId(database(), spaCatalogue(), QString::fromLatin1(c.typed), &stored), c.result);
        // A refused id hands back an empty text, so a caller that copies it into the box clears
        // the box.
        EXPECT_EQ(stored, QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(pos::itemSaveMessage(spaCatalogue(), ItemSave::WrongLength), "Item ID must be 3 digit...!!!");
    EXPECT_EQ(pos::itemSaveMessage(spaCatalogue(), ItemSave::DuplicateId), "Your Item Id is duplicate...!!!");
}

TEST_F(SpaCatalogue, SaveRefusesTheFirstEmptyFieldAndWritesNothing)
{
    // The fields of an item run service, name, price, type, id. The second row leaves name, price
    // and type all empty and still gets NoName, which fixes the name ahead of the other two; the
    // last row is complete with a valid price, so only its taken id can stop it.
    struct Case {
        CatalogueItem item;
        ItemSave result;
        const char* message;
    } const cases[] = {
        {{"SPA", "Hot Stone", "800", "MASSAGE", ""}, ItemSave::NoId, "Insert the (Item Id)...!!!"},
        {{"SPA", "", "", "", "H01"}, ItemSave::NoName, "Insert the (Servise Name)...!!!"},
        {{"SPA", "Hot Stone", "", "MASSAGE", "H01"}, ItemSave::NoPrice, "Insert the (Unit Price) In Taka...!!!"},
        {{"SPA", "Hot Stone", "800", "", "H01"}, ItemSave::NoType, "Insert the (Type)...!!!"},
        {{"", "Hot Stone", "800", "MASSAGE", "H01"}, ItemSave::NoService, "Insert the (Type) Food or Beverage...!!!"},
        {{"SPA", "Hot Stone", "eight", "MASSAGE", "H01"}, ItemSave::BadPrice, ""},
        {{"SPA", "Hot Stone", "-5", "MASSAGE", "H01"}, ItemSave::BadPrice, ""},
        {{"SPA", "Hot Stone", "800", "MASSAGE", "S01"}, ItemSave::DuplicateId, "Your Item Id is duplicate...!!!"},
    };
    // Counted before the loop rather than written as a fixed number, so one comparison after it
    // covers all the refusals together.
    const qint64 before = count("SELECT COUNT(*) FROM MenuSPA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CatalogueItem item = c.item;
        EXPECT_EQ(pos::addItem(database(), spaCatalogue(), item, clerk()), c.result);
        // An empty message marks the price refusals, whose result alone is checked here.
        if (*c.message) {
            EXPECT_EQ(pos::itemSaveMessage(spaCatalogue(), c.result), QString::fromLatin1(c.message));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA"), before);
}

TEST_F(SpaCatalogue, AddUpdateAndDeleteAnItem)
{
    // The apostrophe in the name must survive the round trip through SQL, and the service SALON
    // differs from the type SPA, so a mix-up of their columns would show: the type is stored in
    // kitchen, the service in foodtype.
    CatalogueItem nails{"SALON", "Nail's Care", "450.50", "SPA", "N01"};
    ASSERT_EQ(pos::addItem(database(), spaCatalogue(), nails, clerk()), ItemSave::Done);
    RecordSet row = database().query("SELECT repname, price, itemcost, kitchen, foodtype FROM MenuSPA WHERE repid = 'N01'");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text("repname"), "Nail's Care");
    EXPECT_EQ(row.money("price"), money("450.5"));
    // The item carries no cost of its own, so itemcost reads back as zero money.
    EXPECT_EQ(row.money("itemcost"), Money());
    EXPECT_EQ(row.text("foodtype"), "SALON");

    // A price is read whole: what is no amount is refused and the item kept.
    struct Case {
        const char* text;
        ItemSave result;
        const char* stored;
    } const prices[] = {{"12.50abc", ItemSave::BadPrice, "450.5"}, {"abc", ItemSave::BadPrice, "450.5"},
                        {"", ItemSave::BadPrice, "450.5"},         {"1e18", ItemSave::BadPrice, "450.5"},
                        {"  700", ItemSave::Done, "700"},          {"0.5", ItemSave::Done, "0.5"}};
    for (const Case& c : prices) {
        SCOPED_TRACE(c.text);
        // Name, type and id are passed with stray spaces: " N01" must still find N01, and the
        // stored name and type come back trimmed. The service passed is "SPA" although the item
        // was added under SALON.
        ASSERT_EQ(pos::updateItem(database(), spaCatalogue(), {"SPA", "  Nail Care ", c.text, " FOOD ", " N01"}, {}, clerk()), c.result);
        if (c.result != ItemSave::Done)
            continue;
        // Update never changes the service, whatever the box holds.
        row = database().query("SELECT repname, price, kitchen, foodtype FROM MenuSPA WHERE repid = 'N01'");
        EXPECT_EQ(row.money("price"), money(c.stored));
        EXPECT_EQ(row.text("repname"), "Nail Care");
        EXPECT_EQ(row.text("kitchen"), "FOOD");
        EXPECT_EQ(row.text("foodtype"), "SALON");
    }
    // An unknown id and an empty one get the same answer, so an update never adds a row.
    EXPECT_EQ(pos::updateItem(database(), spaCatalogue(), {"SPA", "X", "1", "FOOD", "Z99"}, {}, clerk()), ItemSave::NotFound);
    EXPECT_EQ(pos::updateItem(database(), spaCatalogue(), {"SPA", "X", "1", "FOOD", ""}, {}, clerk()), ItemSave::NotFound);
    // Delete needs nothing but the id; the second call finds the row gone and says NotFound
    // instead of Done.
    ASSERT_EQ(pos::deleteItem(database(), spaCatalogue(), {"", "", "", "", "N01"}, clerk()), ItemSave::Done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA WHERE repid = 'N01'"), 0);
    EXPECT_EQ(pos::deleteItem(database(), spaCatalogue(), {"", "", "", "", "N01"}, clerk()), ItemSave::NotFound);
}

TEST_F(SpaCatalogue, AnItemOnAnOpenBillIsNotDeletedUntilTheBillIsSettled)
{
    // Pricing the fixture's bill leaves it open with B01 on it, which is enough to block the
    // delete. Settling it in cash lifts the block, so the same call then succeeds.
    const Priced p = price(bill());
    EXPECT_EQ(pos::deleteItem(database(), spaCatalogue(), {"", "", "", "", "B01"}, clerk()), ItemSave::OnOpenBill);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA WHERE repid = 'B01'"), 1);
    ASSERT_EQ(settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    EXPECT_EQ(pos::deleteItem(database(), spaCatalogue(), {"", "", "", "", "B01"}, clerk()), ItemSave::Done);
}

TEST_F(SpaCatalogue, TheTypeListAndTheGridAndThePrintFollowTheSearchBox)
{
    // "ALL" leads the list and the types follow in alphabetical order, each named once.
    EXPECT_EQ(pos::catalogueSearchList(database(), spaCatalogue()), (QStringList{"ALL", "BEVERAGE", "FOOD", "MASSAGE", "SPA"}));
    RecordSet all = pos::catalogueRows(database(), spaCatalogue(), "ALL");
    ASSERT_EQ(all.rowCount(), 5);
    EXPECT_EQ(all.text("repid"), "B01");
    const RecordSet massage = pos::catalogueRows(database(), spaCatalogue(), "MASSAGE");
    ASSERT_EQ(massage.rowCount(), 1);
    EXPECT_EQ(massage.text("repname"), "Foot Massage");

    // The print takes the rows of the text the box holds: "ALL" every row,
    // any other text (an emptied box too) the rows of that type.
    const struct {
        // "GYM" finds nothing because the search matches the type and not the service; it is not
        // among the types listed above.
        const char* search;
        int rows;
    } prints[] = {{"ALL", 5}, {"MASSAGE", 1}, {"", 0}, {"GYM", 0}};
    for (const auto& p : prints) {
        SCOPED_TRACE(p.search);
        const report::ReportRequest r = pos::menuPrint(spaCatalogue(), QString::fromLatin1(p.search));
        EXPECT_EQ(r.templateName, "rptSPAMenu.rpt");
        EXPECT_EQ(report::formulaValue(r.formulas, "forRestName"), "SPA Menu");
        // The request's own selection is run with its own parameters, so a placeholder without its
        // value would fail here and not first in a printed report.
        EXPECT_EQ(database().query(r.selection, r.params).rowCount(), p.rows);
    }
    // With no items left the list is empty altogether: even "ALL" is gone.
    database().exec("DELETE FROM MenuSPA");
    EXPECT_TRUE(pos::catalogueSearchList(database(), spaCatalogue()).isEmpty());
}
