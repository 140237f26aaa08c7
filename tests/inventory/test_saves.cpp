// The opening, receive and recipe saves on both databases.

#include "inventoryfixture.h"

#include "inventory/receive.h"
#include "inventory/recipe.h"

#include <algorithm>

using namespace hotel;
using namespace hotel::inventory;
using hotel::test::Inventory;

// Saves openings, receipts and recipe lines through the inventory calls and reads the tables back.
// An opening comes first, as it writes the ledger row that receipts add to and recipe lines need;
// it also writes a line to tblStock_Tran, where receipts go too. Outcomes come back as a kind, and
// the refusals are checked to leave no rows behind. Two tests let two workstations save at the
// same moment, and the last ones look at the number of statements and the order of a section's
// items.
TEST_F(Inventory, OpeningWritesMasterLedgerAndLineAlike)
{
    // Small letters and the blank before the name are there on purpose: the stored texts are in
    // capitals and without the leading blank.
    OpeningEntry e{"bar", " whisky", "w001", "bottle", "1500", "4", "ml", "750", "1000", ""};
    ASSERT_EQ(saveOpening(database(), e, ctx()).kind, OpeningResult::Saved);
    RecordSet o = database().query("SELECT Category, Item_code, Item_Name, Unit, RUnit, Total_Price, RUnitprice, "
                                   "RTQuantity, Open_Date FROM tblStock_Opening");
    ASSERT_EQ(o.rowCount(), 1);
    EXPECT_EQ(o.text(0), "BAR");
    EXPECT_EQ(o.text(1), "W001");
    EXPECT_EQ(o.text(2), "WHISKY");
    EXPECT_EQ(o.text(3), "BOTTLE");
    EXPECT_EQ(o.text(4), "ML");
    // 4 bottles x 1500 is 6000, 1500 / 750 ml is 2 a ml, and 4 x 750 ml is 3000.
    EXPECT_EQ(o.money(5).toString(), "6000");
    EXPECT_EQ(o.money(6).toString(), "2");
    EXPECT_EQ(o.money(7).toString(), "3000");
    EXPECT_EQ(o.date(8), QDate(2024, 3, 15));
    RecordSet l = database().query("SELECT RUnitprice, RTQuantity, Total_Price, ROLabel, Unitprice, RQuantity "
                                   "FROM tblStock_Ledger WHERE item_code = 'W001'");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.money(0).toString(), "2");
    EXPECT_EQ(l.money(1).toString(), "3000");
    EXPECT_EQ(l.money(2).toString(), "6000");
    EXPECT_EQ(l.money(3).toString(), "1000");
    RecordSet t = database().query("SELECT Mr_no, Quantity, Total_Price, RUnitprice, RTQuantity FROM tblStock_Tran");
    ASSERT_EQ(t.rowCount(), 1);
    // The opening's line carries receipt number 0, which lets the first real receipt be number 1
    // and lets queries leave openings out with Mr_no > 0.
    EXPECT_EQ(t.integer(0), 0);
    EXPECT_EQ(t.money(1).toString(), "4");
    EXPECT_EQ(t.money(2).toString(), "6000");
}

TEST_F(Inventory, OpeningRefusesIncompleteEntriesAndWritesNothing)
{
    const OpeningEntry good{"BAR", "GIN", "G001", "BOTTLE", "1500", "4", "ML", "750", "10", "NIL"};
    struct Case {
        const char* what;
        std::function<void(OpeningEntry&)> change;
    };
    // Each case spoils one field of an entry that is otherwise complete, so a refusal can only
    // come from that field.
    for (const Case& c : {Case{"no re-order level", [](OpeningEntry& e) { e.reorderLevel.clear(); }},
                          Case{"recipe quantity 0", [](OpeningEntry& e) { e.recipeQuantity = "0"; }},
                          Case{"no section", [](OpeningEntry& e) { e.section.clear(); }},
                          Case{"a price that is not a number", [](OpeningEntry& e) { e.unitPrice = "12a"; }},
                          Case{"a negative quantity", [](OpeningEntry& e) { e.quantity = "-4"; }}}) {
        // A fresh copy each time, or the damage of one case would carry into the next.
        OpeningEntry e = good;
        c.change(e);
        EXPECT_EQ(saveOpening(database(), e, ctx()).kind, OpeningResult::Incomplete) << c.what;
    }
    // Counted once after the loop, which covers all the cases, since good itself is not saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Opening"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran"), 0);
}

TEST_F(Inventory, OpeningOfACodeSavedElsewhereMeanwhileIsRefusedWhole)
{
    openWhisky();
    // Another workstation saved W001 after this one's code box was left.
    auto other = connectAgain();
    // The name is new and only the code clashes. It is written in small letters, so the clash must
    // be found whatever the case.
    OpeningEntry e{"BAR", "WINE", "w001", "BOTTLE", "900", "2", "ML", "750", "1", "NIL"};
    EXPECT_EQ(saveOpening(*other, e, ctx()).kind, OpeningResult::CodeTaken);
    // The single row in each table is the one openWhisky() left. The refused entry added nothing
    // to any of the three.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Opening"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Ledger"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran"), 1);
    e.itemCode = "W002";
    EXPECT_EQ(saveOpening(*other, e, ctx()).kind, OpeningResult::Saved);
    // The first letters are compared without regard to case or to a blank before the name. An
    // empty name matches no code.
    EXPECT_TRUE(codeFollowsName("w002", " wine"));
    EXPECT_FALSE(codeFollowsName("X002", "WINE"));
    EXPECT_FALSE(codeFollowsName("W002", ""));
}

TEST_F(Inventory, ReceiptRaisesTheLedgerAsTheWorkedCaseSays)
{
    openWhisky();
    EXPECT_EQ(proposedReceiptNumber(database()), 1);
    // Receipt 0 means that no number has been drawn yet; the save draws one and returns it.
    const ReceiveResult r = saveReceiveLine(database(), {0, "WHISKY", "2", "1650", "NIL"}, ctx());
    ASSERT_EQ(r.kind, ReceiveResult::Saved);
    EXPECT_EQ(r.receipt, 1);
    RecordSet l = database().query("SELECT RUnitprice, RTQuantity, Total_Price, Unitprice, RQuantity, ROLabel "
                                   "FROM tblStock_Ledger WHERE item_code = 'W001'");
    // The price is the plain mean of the old 2 and the line's 2.2, not weighted by quantity;
    // weighted it would be 9300 / 4500, about 2.067.
    EXPECT_EQ(l.money(0).toString(), "2.1");
    // 3000 + 1500 ml, and below it 6000 + 3300 in value.
    EXPECT_EQ(l.money(1).toString(), "4500");
    EXPECT_EQ(l.money(2).toString(), "9300");
    // The bottle price, the recipe quantity and the re-order level stay as the opening set them.
    // The receipt's 1650 shows only in its own line and in the mean.
    EXPECT_EQ(l.money(3).toString(), "1500");
    EXPECT_EQ(l.money(4).toString(), "750");
    EXPECT_EQ(l.money(5).toString(), "1000");
    RecordSet t = database().query("SELECT Total_Price, RUnitprice, RTQuantity, Item_code, Unit FROM tblStock_Tran "
                                   "WHERE Mr_no = 1");
    ASSERT_EQ(t.rowCount(), 1);
    // 2 x 1650 is 3300, 1650 / 750 is 2.2 and 2 x 750 is 1500.
    EXPECT_EQ(t.money(0).toString(), "3300");
    EXPECT_EQ(t.money(1).toString(), "2.2");
    EXPECT_EQ(t.money(2).toString(), "1500");
    EXPECT_EQ(t.text(3), "W001");
    // A further line of the same receipt keeps its number and averages again.
    EXPECT_EQ(saveReceiveLine(database(), {1, "WHISKY", "1", "1500", ""}, ctx()).receipt, 1);
    // The second line costs 1500 / 750 = 2 a ml, and the mean of 2.1 and 2 is 2.05.
    EXPECT_EQ(money("SELECT RUnitprice FROM tblStock_Ledger").toString(), "2.05");
    EXPECT_EQ(receiptLines(database(), 1).rowCount(), 2);
}

TEST_F(Inventory, ReceiptNumbersFollowTheLargestInUse)
{
    // With no lines at all the first number is 1. It is still 1 after the opening, whose line
    // holds 0.
    EXPECT_EQ(proposedReceiptNumber(database()), 1);
    openWhisky();
    EXPECT_EQ(proposedReceiptNumber(database()), 1);
    // Moves the opening's own line to 7, so the next number is one more than the largest found, 8.
    database().exec("UPDATE tblStock_Tran SET Mr_no = 7");
    EXPECT_EQ(proposedReceiptNumber(database()), 8);
    EXPECT_EQ(saveReceiveLine(database(), {0, "WHISKY", "1", "1500", ""}, ctx()).receipt, 8);
}

TEST_F(Inventory, TwoReceiptsStartedTogetherGetTheirOwnNumbersAndBothCount)
{
    openWhisky();
    // Both workstations pressed New and were offered 1; each saves lines at once.
    EXPECT_EQ(proposedReceiptNumber(database()), 1);
    // Sized before the two sides start. Each then adds only to its own inner list, so neither
    // touches the other's.
    std::vector<std::vector<qint64>> numbers(2);
    const std::vector<QString> errors = onTwoWorkstations([&](Database& db, int i) {
        qint64 receipt = 0;
        // The first line goes in with 0 and draws a number; the later ones pass back the number
        // they were given, which keeps all five on one receipt.
        for (int line = 0; line < 5; ++line) {
            receipt = saveReceiveLine(db, {receipt, "WHISKY", "2", "1500", ""}, ctx()).receipt;
            numbers[i].push_back(receipt);
        }
    });
    // One text for each workstation, both empty when neither failed.
    EXPECT_EQ(errors, std::vector<QString>(2));
    // Checked with ASSERT because the lines below index into both lists.
    ASSERT_EQ(numbers[0].size(), 5u);
    ASSERT_EQ(numbers[1].size(), 5u);
    EXPECT_NE(numbers[0][0], numbers[1][0]);
    // Either side may save first, so only the pair is fixed: one gets 1 and the other 2, though
    // both were offered 1.
    EXPECT_EQ(std::min(numbers[0][0], numbers[1][0]), 1);
    EXPECT_EQ(std::max(numbers[0][0], numbers[1][0]), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no = ?", {numbers[i][0]}), 5);
    // Ten lines of 1500 ml on the opening's 3000.
    EXPECT_EQ(money("SELECT RTQuantity FROM tblStock_Ledger").toString(), "18000");
    // 6000 + 10 x 3000. If one side overwrote the other's change to the ledger, the sum would fall
    // short by 3000 for each line lost.
    EXPECT_EQ(money("SELECT Total_Price FROM tblStock_Ledger").toString(), "36000");
}

TEST_F(Inventory, ReceiptOfAnItemWithoutLedgerRowOrRecipeQuantityIsRefused)
{
    openWhisky();
    // The opening stays, so WHISKY is still a known item and only its ledger row is missing.
    database().exec("DELETE FROM tblStock_Ledger");
    EXPECT_EQ(saveReceiveLine(database(), {0, "WHISKY", "2", "1650", ""}, ctx()).kind, ReceiveResult::NoLedger);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no > 0"), 0);
    // The ledger row is still gone, yet these are Incomplete and not NoLedger: the entry is judged
    // before the ledger is looked at. An item name that was never opened counts as incomplete as
    // well.
    for (const ReceiveLine& l : {ReceiveLine{0, "", "2", "1650", ""}, ReceiveLine{0, "WHISKY", "", "1650", ""},
                                 ReceiveLine{0, "WHISKY", "2", "x", ""}, ReceiveLine{0, "RUM", "2", "1650", ""}})
        EXPECT_EQ(saveReceiveLine(database(), l, ctx()).kind, ReceiveResult::Incomplete) << l.itemName.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran WHERE Mr_no > 0"), 0);
}

// Starts each test with two dishes and one stock item, RUM, whose ledger price is 9375 / 750 =
// 12.5 a ml. The second dish is there to try an update through the wrong dish.
class Recipes : public Inventory {
protected:
    void prepare() override
    {
        Inventory::prepare();
        database().exec("INSERT INTO Menu(repid, repname) VALUES('C0001', 'MOJITO'), ('C0002', 'SOUR')");
        OpeningEntry e{"BAR", "RUM", "R001", "BOTTLE", "9375", "1", "ML", "750", "1", "NIL"};  // 12.5 a ml
        ASSERT_EQ(saveOpening(database(), e, ctx()).kind, OpeningResult::Saved);
    }
    // Only the quantity varies. The total shown stays 25, which is right for 2 alone, so any other
    // quantity reveals whether the save works out its own total.
    RecipeLine line(const char* qty) { return {"C0001", "MOJITO", "R001", "RUM", qty, "ML", "12.5", "25"}; }
};

TEST_F(Recipes, LineCostsTheLedgerPriceTimesTheQuantity)
{
    const RecipeResult r = addRecipeLine(database(), line("2"));
    ASSERT_EQ(r.kind, RecipeResult::Saved);
    EXPECT_EQ(r.totalCost.toString(), "25");
    RecordSet rs = recipeLines(database(), "C0001");
    ASSERT_EQ(rs.rowCount(), 1);
    // Column 6 of recipeLines is the total cost, 2 x 12.5. Other tests read the quantity from
    // column 4 and the line's id from column 7.
    EXPECT_EQ(rs.money(6).toString(), "25");
    EXPECT_EQ(money("SELECT unitcost FROM tblStock_Recipe").toString(), "12.5");
    // A second line with the same stock item is taken too.
    EXPECT_EQ(addRecipeLine(database(), line("1")).kind, RecipeResult::Saved);
    EXPECT_EQ(recipeLines(database(), "C0001").rowCount(), 2);
}

// Save and Update store the dish's name with its trailing blanks removed
// and its leading ones kept.
TEST_F(Recipes, TheDishsNameIsStoredWithoutItsTrailingBlanks)
{
    RecipeLine l = line("2");
    l.repname = "  MOJITO   ";
    ASSERT_EQ(addRecipeLine(database(), l).kind, RecipeResult::Saved);
    EXPECT_EQ(database().scalar("SELECT repname FROM tblStock_Recipe").toString(), "  MOJITO");
    // The id is read as an amount, which counts in millionths, so an id of 3 comes as 3000000 and
    // is divided back.
    const qint64 id = recipeLines(database(), "C0001").moneyAt(0, 7).millionths() / 1000000;
    // A tab among the trailing blanks is removed too, while the blank inside the name stays.
    l.repname = "MOJITO ROYAL \t ";
    ASSERT_EQ(updateRecipeLine(database(), id, l).kind, RecipeResult::Saved);
    EXPECT_EQ(database().scalar("SELECT repname FROM tblStock_Recipe").toString(), "MOJITO ROYAL");
}

// Empty boxes and a quantity that is no number are refused; a quantity of
// 0 is a number and is taken, at no cost.
TEST_F(Recipes, EmptyBoxesAreRefusedAndAQuantityOfZeroIsTaken)
{
    // An empty total box makes the entry incomplete, even though the stored total is worked out
    // from the quantity.
    RecipeLine noCost = line("2");
    noCost.totalCostShown.clear();
    for (const RecipeLine& l : {line(""), line("x"), line("12abc"), noCost})
        EXPECT_EQ(addRecipeLine(database(), l).kind, RecipeResult::Incomplete) << l.quantity.toStdString();
    RecipeLine stranger = line("2");
    stranger.itemCode = "Z999";
    EXPECT_EQ(addRecipeLine(database(), stranger).kind, RecipeResult::NoLedger);
    // Counted before the zero line below, which is saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Recipe"), 0);
    const RecipeResult zero = addRecipeLine(database(), line("0"));
    ASSERT_EQ(zero.kind, RecipeResult::Saved);
    EXPECT_EQ(money("SELECT gquentity FROM tblStock_Recipe").toString(), "0");
    // 0 x 12.5, although the total box handed in says 25.
    EXPECT_EQ(money("SELECT totalcost FROM tblStock_Recipe").toString(), "0");
    EXPECT_EQ(money("SELECT unitcost FROM tblStock_Recipe").toString(), "12.5");
}

TEST_F(Recipes, UpdateRewritesOnlyTheChosenLine)
{
    addRecipeLine(database(), line("2"));
    addRecipeLine(database(), line("3"));
    RecordSet rs = recipeLines(database(), "C0001");
    // Takes the id of the second line listed, which relies on lines being listed in the order they
    // were added.
    const qint64 second = rs.moneyAt(1, 7).millionths() / 1000000;
    // Id 0 stands for no line chosen and is refused as incomplete, not as a missing line.
    EXPECT_EQ(updateRecipeLine(database(), 0, line("4")).kind, RecipeResult::Incomplete);
    ASSERT_EQ(updateRecipeLine(database(), second, line("4")).kind, RecipeResult::Saved);
    // Read again, since rs still holds the rows from before the update.
    rs = recipeLines(database(), "C0001");
    EXPECT_EQ(rs.moneyAt(0, 4).toString(), "2");
    EXPECT_EQ(rs.moneyAt(1, 4).toString(), "4");
    EXPECT_EQ(rs.moneyAt(1, 6).toString(), "50");
    // A line of another dish is not reached through this one.
    RecipeLine other = line("5");
    other.repid = "C0002";
    // The id exists but belongs to C0001. Dish and id must both match, and a mismatch gets the
    // same answer as a deleted line.
    EXPECT_EQ(updateRecipeLine(database(), second, other).kind, RecipeResult::NoLine);
    database().exec("DELETE FROM tblStock_Recipe");
    EXPECT_EQ(updateRecipeLine(database(), second, line("4")).kind, RecipeResult::NoLine);
}

TEST_F(Inventory, OneNewCodeSavedByTwoWorkstationsAtOnceIsKeptOnce)
{
    // Filled with Incomplete, so a side that never reached its save would show in the comparison.
    std::vector<OpeningResult::Kind> kinds(2, OpeningResult::Incomplete);
    const std::vector<QString> errors = onTwoWorkstations([&](Database& db, int i) {
        // The names differ but start with the same letter, so the one shared code is all that
        // clashes.
        OpeningEntry e{"BAR", i == 0 ? "VODKA" : "VERMOUTH", "V001", "BOTTLE", "1000", "1", "ML", "1000", "1", ""};
        kinds[i] = saveOpening(db, e, ctx()).kind;
    });
    EXPECT_EQ(errors, std::vector<QString>(2));
    // Either side may win. Sorting by the order of the kinds makes the result the same both ways.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<OpeningResult::Kind>{OpeningResult::Saved, OpeningResult::CodeTaken}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Opening"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Ledger"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock_Tran"), 1);
}

TEST_F(Inventory, SavesAndTheStockListDoNotGrowWithTheItems)
{
    // Kept outside build, so that each call adds only the items still lacking: with 3 opened,
    // build(10) opens seven more.
    int opened = 0;
    const auto build = [&](int n) {
        for (; opened < n; ++opened) {
            // The number is padded to three digits, which gives B000, B001 and so on.
            const QString code = QStringLiteral("B%1").arg(opened, 3, 10, QChar('0'));
            OpeningEntry e{"BAR", "B ITEM " + code, code, "BOTTLE", "100", "1", "ML", "10", "1", ""};
            ASSERT_EQ(saveOpening(database(), e, ctx()).kind, OpeningResult::Saved);
        }
    };
    test::expectSameStatementCount(database(), build, [&] {
        // B000 is the first item opened, so it is there at any size from one upwards.
        saveReceiveLine(database(), {0, "B ITEM B000", "1", "100", ""}, ctx());
        sectionItems(database(), "BAR");
        database().query("SELECT * FROM vwBarStock07");
    });
}

// A section's item grid lists its items by item code, whatever order they
// were opened in, and no item of another section.
TEST_F(Inventory, ASectionsItemsAreListedByTheirCode)
{
    // Opened out of code order, with KITCHEN's B001 in between; it would come between A002 and
    // Z001 if the section were not heeded.
    const struct {
        const char* section;
        const char* name;
        const char* code;
    } items[] = {{"BAR", "ZINFANDEL", "Z001"}, {"KITCHEN", "BUTTER", "B001"}, {"BAR", "ALE", "A002"},
                 {"BAR", "ABSINTHE", "A001"}};
    for (const auto& item : items) {
        OpeningEntry e{item.section, item.name, item.code, "BOTTLE", "100", "1", "ML", "10", "1", ""};
        ASSERT_EQ(saveOpening(database(), e, ctx()).kind, OpeningResult::Saved) << item.name;
    }
    const RecordSet bar = sectionItems(database(), "BAR");
    QStringList codes;
    for (const RecordRow& r : bar.each())
        codes << r.text("Item_code");
    EXPECT_EQ(codes, QStringList({"A001", "A002", "Z001"}));
}
