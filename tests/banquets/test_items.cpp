// The service items of a reservation and of a registered function: one
// implementation, so the cases run for both books.

#include "banquetfixture.h"

using namespace hotel;
using namespace hotel::banquets;

// The parameter picks the book: true for registrations, false for reservations. Tests go through
// itemBook() and owner(), and branch on GetParam() themselves only where the two master tables
// differ.
class ItemsTest : public BanquetTest, public ::testing::WithParamInterface<bool> {
protected:
    const ItemBook& itemBook() const { return GetParam() ? registrationItems() : reservationItems(); }
    // A reservation, or a registration without reservation, for 10 January.
    qint64 owner()
    {
        if (!GetParam())
            return book(marriage());
        Registration r = registrationOf(0);
        const RegistrationResult res = registerFunction(database(), r, ctx);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_EQ(res.kind, RegistrationResult::Saved);
        return res.functionNo;
    }
    // Tests address the columns by position: 0 id, 1 persons, 2 amount, 3 slot, 4 item code, 5
    // shift count. Rows come in id order. Table and column names are put into the text because SQL
    // cannot bind them; the owner is bound.
    RecordSet rows(qint64 owner)
    {
        return database().query(QStringLiteral("SELECT %1, person, totalamount, dtime, itemcode, shiftcount FROM %2 "
                                               "WHERE %3 = ? ORDER BY %1")
                                    .arg(itemBook().idColumn, itemBook().table, itemBook().ownerColumn),
                                {owner});
    }
};

// Bool() runs each case for both books, and the lambda names the run after the book, so a failure
// shows which one broke.
INSTANTIATE_TEST_SUITE_P(Books, ItemsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Registration" : "Reservation"; });

TEST_P(ItemsTest, AmountIsPriceTimesPersonsUnroundedAndTheShiftsDoNotMultiply)
{
    const qint64 no = owner();
    // Set before any item is saved. If shifts counted, the first item would come to 15,000 instead
    // of 50 x 100 = 5,000.
    database().exec(QStringLiteral("UPDATE %1 SET shiftcount = 3").arg(GetParam() ? "tblfun_mst_mst" : "tblfunmaster"));
    const struct {
        const char* name;
        const char* type;
        const char* price;
        const char* persons;
        const char* amount;
    } cases[] = {{"DINNER BUFFET", "FOOD", "50.00", "100", "5000"}, {"SOFT DRINKS", "BEVERAGE", "33.335", "3", "100.005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemResult r = saveItem(database(), itemBook(), item(no, "DINNER", c.type, c.name, c.price, c.persons), ctx);
        ASSERT_EQ(r.kind, ItemResult::Added);
        // 33.335 x 3 is 100.005, and the third decimal has to survive both here and in the stored
        // row read below.
        EXPECT_EQ(r.amount, *Money::parse(c.amount));
    }
    RecordSet rs = rows(no);
    EXPECT_EQ(variantNumber(rs.value(0)), 1);  // the first line ever saved
    EXPECT_EQ(rs.money(2), Money::fromTaka(5000));
    // The shift count is still carried into the item row, although it plays no part in the amount.
    EXPECT_EQ(variantNumber(rs.value(5)), 3);
    rs.moveNext();
    EXPECT_EQ(rs.money(2), *Money::parse("100.005"));
}

// The persons are added, 30 + 20 = 50, and the latest price applies to all of them: 50 x 1,000 =
// 50,000, not 36,000 + 20,000. The row keeps its first slot, DINNER.
TEST_P(ItemsTest, TheSameItemInAnotherSlotMergesIntoTheRowItFirstHad)
{
    const qint64 no = owner();
    saveItem(database(), itemBook(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "30"), ctx);
    const ItemResult r = saveItem(database(), itemBook(), item(no, "LUNCH", "FOOD", "DINNER BUFFET", "1000", "20"), ctx);
    EXPECT_EQ(r.kind, ItemResult::Merged);
    EXPECT_EQ(r.persons, 50);
    const RecordSet rs = rows(no);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(variantNumber(rs.value(1)), 50);
    EXPECT_EQ(rs.money(2), Money::fromTaka(50000));
    EXPECT_EQ(rs.text(3), "DINNER");
}

TEST_P(ItemsTest, SaveIsRefusedWithoutWritingForEachMissingOrWrongEntry)
{
    const qint64 no = owner();
    // Each case spoils an entry that is otherwise valid, so the kind returned can be traced to
    // that change. To cover a new refusal, add a row with its own spoil function.
    const struct {
        const char* what;
        std::function<void(ItemEntry&)> spoil;
        ItemResult::Kind kind;
    } cases[] = {
        {"day closed since New", [](ItemEntry& e) { e.entryDate = e.entryDate.addDays(-1); }, ItemResult::DayClosed},
        // The closed day is said before the entries: the clerk is not sent to
        // fill a box the closed day then refuses.
        {"day closed since New, persons empty and no hall",
         [](ItemEntry& e) {
             e.entryDate = e.entryDate.addDays(-1);
             e.persons.clear();
             e.hallText.clear();
         },
         ItemResult::DayClosed},
        {"persons empty", [](ItemEntry& e) { e.persons.clear(); }, ItemResult::Incomplete},
        {"no hall", [](ItemEntry& e) { e.hallText.clear(); }, ItemResult::NoHall},
        {"price no number", [](ItemEntry& e) { e.unitPrice = "abc"; }, ItemResult::BadNumber},
        {"persons no number", [](ItemEntry& e) { e.persons = "1,5"; }, ItemResult::BadNumber},
        {"persons below none", [](ItemEntry& e) { e.persons = "-1"; }, ItemResult::BadNumber},
        {"typed name not of the type", [](ItemEntry& e) { e.itemName = "SOFT DRINKS"; }, ItemResult::UnknownItem},
        {"typed name unknown", [](ItemEntry& e) { e.itemName = "CAKE"; }, ItemResult::UnknownItem},
        {"no such owner", [no](ItemEntry& e) { e.owner = no + 5; }, ItemResult::NoOwner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh in each round, so one case's damage does not carry over into the next.
        ItemEntry e = item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10");
        c.spoil(e);
        EXPECT_EQ(saveItem(database(), itemBook(), e, ctx).kind, c.kind);
    }
    // Checked once after all the cases: a single row written by any of them for this owner would
    // show here.
    EXPECT_EQ(rows(no).rowCount(), 0);
}

// A booking left at the sheet's minimum of 0 persons proposes 0: the item is
// saved at no amount, as any number of persons is, not refused as no number.
TEST_P(ItemsTest, AnItemOfNoPersonsIsSavedAtNoAmount)
{
    const qint64 no = owner();
    // 50,000 x 0 gives a row with a zero amount. Zero is the lowest number accepted, as -1 is
    // refused as BadNumber.
    const ItemResult r =
        saveItem(database(), itemBook(), item(no, "HALL RENT", "BANQUET HALL", "HALL RENT BANQUET", "50000", "0"), ctx);
    ASSERT_EQ(r.kind, ItemResult::Added);
    const RecordSet rs = rows(no);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(variantNumber(rs.value(1)), 0);
    EXPECT_EQ(rs.money(2), Money());
}

TEST_P(ItemsTest, AnOwnerRegisteredOrSettledSinceTheLookupTakesNoItem)
{
    const qint64 no = owner();
    // The two books mark a finished owner differently: close on a registration, ar on a
    // reservation.
    database().exec(GetParam() ? "UPDATE tblfun_mst_mst SET close = 1" : "UPDATE tblfunmaster SET ar = 1");
    EXPECT_FALSE(itemOwner(database(), itemBook(), no, ctx.businessDate));
    // The save must check the owner for itself, because the owner may have been finished after the
    // window looked it up.
    EXPECT_EQ(saveItem(database(), itemBook(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx).kind,
              ItemResult::NoOwner);
}

// Both rows are updated with LUNCH as the slot shown, and both were saved under DINNER. The food
// row moves and the beverage row stays.
TEST_P(ItemsTest, UpdateMovesFoodToTheSlotShownAndKeepsOtherItemsInTheirs)
{
    const qint64 no = owner();
    const qint64 food = saveItem(database(), itemBook(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx).id;
    const qint64 drink = saveItem(database(), itemBook(), item(no, "DINNER", "BEVERAGE", "SOFT DRINKS", "80", "10"), ctx).id;
    for (const auto& [id, type, name, code] : {std::tuple{food, "FOOD", "DINNER BUFFET", "FN00002"},
                                              std::tuple{drink, "BEVERAGE", "SOFT DRINKS", "FN00003"}}) {
        ItemChange c;
        c.entry = item(no, "LUNCH", type, name, "10", "5");
        c.entry.serviceTime = "19:00";
        c.id = id;
        // The change carries the item code and service time as they were when the row was loaded,
        // next to the new entry. Equal times, as here, mean the service time was not edited.
        c.loadedCode = code;
        c.loadedServiceTime = "19:00";
        EXPECT_EQ(updateItem(database(), itemBook(), c, ctx).kind, ItemResult::Updated);
    }
    RecordSet rs = rows(no);
    EXPECT_EQ(rs.text(3), "LUNCH");
    // The amount is worked out again from the new entry, 10 x 5 = 50, replacing the earlier
    // 12,000.
    EXPECT_EQ(rs.money(2), Money::fromTaka(50));
    rs.moveNext();
    EXPECT_EQ(rs.text(3), "DINNER");
}

TEST_P(ItemsTest, AChangedServiceTimeReachesEveryItemOfTheSlot)
{
    const qint64 no = owner();
    const qint64 food = saveItem(database(), itemBook(), item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx).id;
    saveItem(database(), itemBook(), item(no, "DINNER", "BEVERAGE", "SOFT DRINKS", "80", "10"), ctx);
    ItemChange c;
    c.entry = item(no, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10");
    // This differs from the loaded 19:00, which is what marks the time as changed. The rest of the
    // entry is the same as what was saved.
    c.entry.serviceTime = "20:30";
    c.id = food;
    c.loadedCode = "FN00002";
    c.loadedServiceTime = "19:00";
    updateItem(database(), itemBook(), c, ctx);
    // The update names the food row alone, yet the drink in the same slot must get the new time as
    // well, hence two rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE servicetime = '20:30'").arg(itemBook().table)), 2);
    EXPECT_EQ(*slotServiceTime(database(), itemBook(), no, "DINNER"), "20:30");
}

// Runs once on the plain fixture and not per book, since it sets the two books against each other:
// a bill blocks deletion for a registered function, while a closed flag does not for a
// reservation.
TEST_F(BanquetTest, AFunctionsItemsStayOnceItsBillExistsAndItsLastRowTakesTheBillRows)
{
    day(QDate(2026, 1, 10));
    const qint64 first = registerFunction(database(), registrationOf(0), ctx).functionNo;
    const qint64 second = registerFunction(database(), registrationOf(0), ctx).functionNo;
    const qint64 billed =
        saveItem(database(), registrationItems(), item(first, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx).id;
    const qint64 open =
        saveItem(database(), registrationItems(), item(second, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10"), ctx).id;
    // Only the first function gets a bill. Both have the same single item, so the bill alone
    // accounts for the different answers below.
    database().exec("INSERT INTO tblfunbill(functionno, paid, close) VALUES(?, 1, 0)", {first});
    // The picked row's function decides, whatever number the box holds.
    EXPECT_EQ(deleteItem(database(), registrationItems(), billed).kind, ItemResult::BillPrinted);
    EXPECT_EQ(deleteItem(database(), registrationItems(), open).kind, ItemResult::Deleted);
    // The one row left is the billed function's item, which the refused delete did not touch.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl"), 1);
    // Deleting the same id again reports that the row is gone, and does not pass for a second
    // success.
    EXPECT_EQ(deleteItem(database(), registrationItems(), open).kind, ItemResult::NotFound);
    // A reservation's closed item can still be deleted.
    const qint64 booking = book(marriage());
    day(QDate(2026, 1, 5));
    const qint64 line =
        saveItem(database(), reservationItems(), item(booking, "DINNER", "FOOD", "DINNER BUFFET", "1", "1"), ctx).id;
    // Closes the item row itself and not the reservation, and the delete below must still go
    // through.
    database().exec("UPDATE tblfundetail SET close = 1");
    EXPECT_EQ(deleteItem(database(), reservationItems(), line).kind, ItemResult::Deleted);
}
