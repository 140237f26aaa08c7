// The bill split: sub-table numbers, Item Split and Transfer with their
// numbers, the working rows of each workstation, and the round trips.

#include "outletfixture.h"
#include "outlets/billsplit.h"
#include "desktop/statusnote.h"
#include "outlets/windows/frmrestaurantsplit.h"
#include "support/fixturerows.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QTest>

#include <QCoreApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <atomic>
#include <map>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

class BillSplit : public OutletTest {
protected:
    frmRestaurantSplit& window()
    {
        windows::open("frmRestaurantSplit");
        return form<frmRestaurantSplit>();
    }
    // Bill 120 of table 5: two lines of soup, one of rice, one of cola, one
    // of tea; bill 133 elsewhere, the largest.
    void tableFive()
    {
        addLine(120, "5", "F0002", 1, 50);
        addLine(120, "5", "F0002", 2, 50);
        addLine(120, "5", "F0001", 1, 100);
        addLine(120, "5", "B0001", 2, 40);
        addLine(120, "5", "B0002", 1, 30);
        addLine(133, "9", "F0001", 1, 100);
    }
    QStringList gridTables(const frmRestaurantSplit& f)
    {
        QStringList t;
        for (int r = 0; r < f.msgBillPending->rowCount(); ++r)
            if (f.msgBillPending->item(r, 0))
                t << f.msgBillPending->item(r, 0)->text();
        return t;
    }
    int rowOf(const frmRestaurantSplit& f, const QString& table)
    {
        for (int r = 0; r < f.msgBillPending->rowCount(); ++r)
            if (f.msgBillPending->item(r, 0) && f.msgBillPending->item(r, 0)->text() == table)
                return r;
        return -1;
    }
    frmRestaurantSplit& loadTable(const QString& table)
    {
        frmRestaurantSplit& f = window();
        f.txtTableNo->setText(table);
        f.txtTableNo_KeyPress();
        return f;
    }
    void split(frmRestaurantSplit& f, const QStringList& items)
    {
        for (const QString& i : items)
            f.tick(i);
        f.cmdSeperate_Click();
    }
    void transfer(frmRestaurantSplit& f, const QString& table)
    {
        f.msgBillPending_Click(rowOf(f, table));
        prompts.answer(ui::Answer::Yes);
        f.cmdTransferToRest_Click();
    }
};

TEST(SubTables, TheNextSubTableCountsOnPastNine)
{
    struct Case {
        QStringList tables;
        const char* next;
    };
    const Case cases[] = {
        {{"5"}, "5.1"},
        {{"5", "5.1"}, "5.2"},
        {{"5", "5.1", "5.2", "5.3", "5.4", "5.5", "5.6", "5.7", "5.8", "5.9"}, "5.10"},
        {{"5.10", "5", "5.9"}, "5.11"},
        {{"0"}, "0.1"},
        {{"9", "9.9"}, "9.10"},
        {{"5.1"}, "5.2"},
        {{"5A"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables.join(',').toStdString());
        EXPECT_EQ(nextSubTable(c.tables), c.next);
    }
    EXPECT_TRUE(isFirstSubTable("5.1"));
    EXPECT_TRUE(isFirstSubTable("15.1"));
    EXPECT_FALSE(isFirstSubTable("5.10"));
    EXPECT_FALSE(isFirstSubTable("5.11"));
    EXPECT_FALSE(isFirstSubTable("5"));
}

// Table 5 split into 5.1 and 5.2: the first keeps the bill, the second gets
// the next bill number, drawn when it is transferred.
TEST_F(BillSplit, TableFiveSplitsIntoSubTablesOneKeepingTheBillOneOnANewBill)
{
    tableFive();
    frmRestaurantSplit& f = loadTable("5");
    EXPECT_EQ(f.txtRoom->text(), "120");
    EXPECT_TRUE(f.cmdSeperate->isEnabled());
    EXPECT_FALSE(f.cmdTransferToRest->isEnabled());
    ASSERT_EQ(f.lstVwService->topLevelItemCount(), 5);
    EXPECT_EQ(gridTables(f), QStringList{"5"});

    // Ticking one soup line moves both.
    split(f, {"F0002"});
    EXPECT_EQ(f.lstVwService->topLevelItemCount(), 3);
    split(f, {"B0001", "B0002"});
    EXPECT_EQ(gridTables(f), (QStringList{"5", "5.1", "5.2"}));
    EXPECT_EQ(f.msgBillPending->item(rowOf(f, "5.2"), 1)->text(), "110.00");

    // Chosen, each sub-table shows the number a bill of its own would get,
    // and the clerk is told which keeps the home bill.
    f.msgBillPending_Click(rowOf(f, "5.1"));
    EXPECT_EQ(f.lblBillNo->text(), "134");
    EXPECT_EQ(ui::lastStatusNote(), "Table 5.1 stays on the home bill # 120; only 5.2 and later get bills of their own.");
    f.msgBillPending_Click(rowOf(f, "5.2"));
    EXPECT_EQ(ui::lastStatusNote(), "Table 5.2 gets a bill of its own.");
    transfer(f, "5.1");
    EXPECT_EQ(prompts.lastText(), "The bill is seperated successfully ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 120 AND tableno = '5.1' AND itemcode = 'F0002'"), 2);
    // Another workstation opens a bill meanwhile: the transfer draws after it.
    addLine(134, "7", "F0001", 1, 100);
    transfer(f, "5.2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 135 AND tableno = '5.2'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 120"), 3);
    // Quantities and prices move unchanged.
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT SUM(totalprice) FROM sales WHERE kotno = 135")), Money::fromTaka(110));

    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit ORDER BY fldId");
    ASSERT_EQ(audit.rowCount(), 2);
    EXPECT_EQ(audit.text(0), "Restaurant Bill Split");
    EXPECT_EQ(audit.text(1), "Seperate a (Zemira) bill# : 120");
    // 5.1 keeps bill 120; its row names the number offered when it was chosen.
    EXPECT_EQ(audit.text(2), "New bill#: 134, New Table#: 5.1");
    audit.moveNext();
    EXPECT_EQ(audit.text(2), "New bill#: 135, New Table#: 5.2");
    // The working rows of the transferred sub-tables are gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperator WHERE tableno LIKE '5.%'"), 0);
}

// An Item Split says nothing and chooses nothing: the sub-table waits in
// the grid to be chosen. Close unloads the window without a question, a
// split not transferred too, whose working rows stay until the bill is
// loaded again.
TEST_F(BillSplit, ASplitChoosesNoSubTableAndCloseAsksNothing)
{
    tableFive();
    frmRestaurantSplit& f = loadTable("5");
    f.cmdClose_Click();  // nothing split yet
    EXPECT_TRUE(prompts.shown().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(forms::findInstance(typeid(frmRestaurantSplit)), nullptr);
    frmRestaurantSplit& g = loadTable("5");
    ui::clearStatusNote();
    split(g, {"F0001"});
    EXPECT_EQ(ui::lastStatusNote(), "");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(gridTables(g), (QStringList{"5", "5.1"}));
    EXPECT_FALSE(g.lblTableNo->isVisibleTo(&g));
    EXPECT_FALSE(g.cmdTransferToRest->isEnabled());  // until it is chosen
    prompts.clear();
    g.cmdClose_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmRestaurantSplit)), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperator WHERE tableno = '5.1'"), 1);
    // Loaded again, the bill's lines are all on the home table.
    frmRestaurantSplit& h = loadTable("5");
    EXPECT_EQ(gridTables(h), QStringList{"5"});
}

// Ten splits of table 5 run 5.1 to 5.10; none lands on table 6.
TEST_F(BillSplit, TableFiveSplitTenTimesNeverReachesTableSix)
{
    for (int i = 1; i <= 11; ++i)
        addLine(120, "5", QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')), 1, 10);
    frmRestaurantSplit& f = loadTable("5");
    for (int i = 1; i <= 10; ++i)
        split(f, {QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0'))});
    const QStringList tables = gridTables(f);
    ASSERT_EQ(tables.size(), 11);
    EXPECT_EQ(tables.first(), "5");
    EXPECT_EQ(tables.at(9), "5.9");
    EXPECT_EQ(tables.last(), "5.10");
    EXPECT_FALSE(tables.contains("6"));
    transfer(f, "5.10");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '6'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5.10' AND kotno = 121"), 1);
    // Its audit row names it as the lines carry it, not as 5.1, another sub-table.
    EXPECT_EQ(database().scalar("SELECT fldWhat FROM tblAudit").toString(), "New bill#: 121, New Table#: 5.10");
}

TEST_F(BillSplit, TransferAsksFirstAndNeedsANewSubTableChoiceEachTime)
{
    tableFive();
    frmRestaurantSplit& f = loadTable("5");
    split(f, {"F0001"});
    f.msgBillPending_Click(rowOf(f, "5.1"));
    EXPECT_TRUE(f.cmdTransferToRest->isEnabled());
    EXPECT_FALSE(f.lblBillNo->isHidden());
    EXPECT_EQ(f.lblBillNo->text(), "134");
    EXPECT_EQ(f.lstVwService->topLevelItemCount(), 1);
    prompts.answer(ui::Answer::No);
    f.cmdTransferToRest_Click();
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5.1'"), 0);
    prompts.answer(ui::Answer::Yes);
    f.cmdTransferToRest_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5.1'"), 1);
    // The choice is used up: the lines left on table 5 do not follow.
    EXPECT_FALSE(f.cmdTransferToRest->isEnabled());
    prompts.answer(ui::Answer::Yes);
    f.cmdTransferToRest_Click();
    EXPECT_EQ(prompts.lastText(), "Please, select a sub table ...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5.1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 120 AND tableno = '5'"), 4);

    // The home table's own row moves what is left to a new bill, table kept.
    transfer(f, "5");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 134 AND tableno = '5'"), 4);
    // A blank grid row forgets the choice.
    f.msgBillPending_Click(50);
    EXPECT_FALSE(f.cmdTransferToRest->isEnabled());
    EXPECT_TRUE(f.lblTableNo->isHidden());
}

TEST_F(BillSplit, TablesAndRoomsAreFoundAsTypedAndAStrayEntryIsRefused)
{
    tableFive();
    addLine(140, "0", "F0001", 1, 100, 205);
    frmRestaurantSplit& f = window();
    f.txtTableNo->setText("0");
    f.txtTableNo_KeyPress();
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.txtTableNo->setText("r205");
    f.txtTableNo_KeyPress();
    EXPECT_EQ(f.txtTableNo->text(), "R205");
    EXPECT_EQ(f.txtRoom->text(), "140");
    // The room order's own lines show the room; its sub-tables count from 0.
    EXPECT_EQ(gridTables(f), QStringList{"205"});
    split(f, {"F0001"});
    EXPECT_EQ(gridTables(f), QStringList{"0.1"});

    for (const char* stray : {"7", "R", "RX1"}) {
        SCOPED_TRACE(stray);
        f.txtTableNo->setText(stray);
        f.txtTableNo_KeyPress();
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Invalid table # ") + stray + " ...!!!");
        EXPECT_FALSE(f.cmdSeperate->isEnabled());
    }
    // "&Ok" looks for a table, even "0".
    f.txtTableNo->setText("0");
    f.cmdQtyOk_Click();
    EXPECT_EQ(f.txtRoom->text(), "140");

    // Loading the table again brings every line back to the home table.
    f.txtTableNo->setText("5");
    f.txtTableNo_KeyPress();
    split(f, {"B0001"});
    f.txtTableNo_KeyPress();
    EXPECT_EQ(gridTables(f), QStringList{"5"});
    EXPECT_EQ(f.lstVwService->topLevelItemCount(), 5);
}

// A room bill's own row, shown by the room, is chosen as its table 0: its
// lines are listed and its transfer gives them a bill of their own, still on
// table 0 (chosen by the room shown, nothing was listed or moved and the
// transfer still said it was done).
TEST_F(BillSplit, ARoomBillsOwnRowTransfersTheRoomsLinesLeftToABillOfTheirOwn)
{
    tableFive();
    addLine(140, "0", "F0001", 1, 100, 205);
    addLine(140, "0", "B0001", 1, 40, 205);
    frmRestaurantSplit& f = loadTable("r205");
    split(f, {"F0001"});
    ASSERT_EQ(gridTables(f), (QStringList{"205", "0.1"}));
    f.msgBillPending_Click(rowOf(f, "205"));
    EXPECT_EQ(f.lblTableNo->text(), "0");
    ASSERT_EQ(f.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(f.lstVwService->topLevelItem(0)->data(0, Qt::UserRole).toString(), "B0001");
    prompts.answer(ui::Answer::Yes);
    f.cmdTransferToRest_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is seperated successfully ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 141 AND tableno = '0' AND itemcode = 'B0001' "
                    "AND roomno = 205"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 140 AND itemcode = 'F0001'"), 1);
}

// The split window each outlet's order form opens: its caption, heading
// and transfer button, and whether an "&Ok" beside the table box loads the
// table's bill (Enter in the box always does).
TEST_F(BillSplit, EachOutletsOrderFormOpensItsSplitWindowAsItsFormHasIt)
{
    struct Expected {
        const char *caption, *heading;
        bool okButton;
    };
    const Expected restaurants = {"Restaurant Bill Split _|_ Restaurant...", "Restaurant Bill Separator", true};
    // Fine dining and the pool bar open the main restaurant's split.
    const std::map<QString, Expected> expected = {
        {"restaurant", restaurants},
        {"bakery", {"Restaurant Bill Split _|_ (Bakery)", "Restaurant Bill Separator", false}},
        {"finedining", restaurants},
        {"poolbar", restaurants},
    };
    for (const Outlet& o : outletDescriptions()) {
        if (!o.tables || required(o.tables).orderSplitWindow.isEmpty())
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto e = expected.find(o.id.key);
        ASSERT_NE(e, expected.end());
        const Outlet* owner = nullptr;
        for (const Outlet& w : outletDescriptions())
            if (w.tables && required(w.tables).splitWindow == required(o.tables).orderSplitWindow)
                owner = &w;
        ASSERT_NE(owner, nullptr);
        BillSplitWindow w(*owner);
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), e->second.caption);
        QStringList labels;
        for (const QLabel* l : w.findChildren<QLabel*>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromLatin1(e->second.heading)));
        EXPECT_EQ(w.cmdTransferToRest->text(), "&Transfer To Restaurant");
        EXPECT_EQ(w.cmdQtyOk->isVisibleTo(&w), e->second.okButton);
    }
}

// Two workstations split the same bill: each has its own working rows, and
// the second cannot move lines the first has moved meanwhile.
TEST_F(BillSplit, OneBillSplitOnTwoConnectionsMovesEachLineOnce)
{
    tableFive();
    auto other = connectAgain();
    other->setWorkstation("desk-2");
    Database& here = database();
    ASSERT_TRUE(loadSplitCopy(here, restaurant(), 120));
    ASSERT_TRUE(loadSplitCopy(*other, restaurant(), 120));
    EXPECT_EQ(splitItems(here, restaurant(), 120, {"F0002"}).subTable, "5.1");
    EXPECT_EQ(splitItems(here, restaurant(), 120, {"F0001"}).subTable, "5.2");
    // The other desk sees none of this desk's sub-tables.
    EXPECT_EQ(splitGroups(*other, restaurant(), 120).size(), 1);
    EXPECT_EQ(splitItems(*other, restaurant(), 120, {"F0001", "B0001"}).subTable, "5.1");
    EXPECT_EQ(splitItems(*other, restaurant(), 120, {"F0002"}).subTable, "5.2");

    TransferResult first = transferSubTable(here, restaurant(), 120, "5.2");
    ASSERT_EQ(first.kind, TransferResult::Transferred);
    EXPECT_EQ(first.bill, 134);
    // The rice left the bill: the other desk's 5.1 (rice and cola) is refused whole.
    EXPECT_EQ(transferSubTable(*other, restaurant(), 120, "5.1").kind, TransferResult::BillChanged);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'B0001' AND kotno = 120"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'F0001' AND kotno = 134"), 1);
    // Its 5.2 (the soups, still on the bill) goes through, to a bill of its own.
    TransferResult second = transferSubTable(*other, restaurant(), 120, "5.2");
    ASSERT_EQ(second.kind, TransferResult::Transferred);
    EXPECT_EQ(second.bill, 135);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'F0002' AND kotno = 135"), 2);
    // This desk's working rows are its own still.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperator WHERE fldWorkstation = ? AND tableno = '5.1'",
                    {here.workstation()}),
              2);
}

// Two workstations transfer sub-tables of one bill at the same moment: the
// second waits for the first's lock and then draws the next number.
TEST_F(BillSplit, TwoTransfersAtOnceDrawTwoBillNumbers)
{
    tableFive();
    ASSERT_TRUE(loadSplitCopy(database(), restaurant(), 120));
    splitItems(database(), restaurant(), 120, {"F0002"});
    splitItems(database(), restaurant(), 120, {"F0001"});
    std::atomic<bool> held{false};
    afterBillHeldHook() = [&] {
        if (held.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    TransferResult mine, theirs;
    std::thread t([&] {
        while (!held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto other = Database::open(settings());
            other->setWorkstation("desk-2");
            loadSplitCopy(*other, restaurant(), 120);
            splitItems(*other, restaurant(), 120, {"B0001"});
            splitItems(*other, restaurant(), 120, {"B0002"});
            theirs = transferSubTable(*other, restaurant(), 120, "5.2");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    mine = transferSubTable(database(), restaurant(), 120, "5.2");
    t.join();
    afterBillHeldHook() = nullptr;
    ASSERT_EQ(mine.kind, TransferResult::Transferred);
    ASSERT_EQ(theirs.kind, TransferResult::Transferred);
    EXPECT_NE(mine.bill, theirs.bill);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM sales WHERE tableno = '5.2'"), 2);
}

TEST_F(BillSplit, ItemSplitAndTransferSendAsManyStatementsForManyLinesAsForFew)
{
    auto build = [&](int n) {
        database().exec("DELETE FROM sales");
        for (int i = 0; i < n; ++i)
            addLine(120, "5", QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')), 1, 10);
        loadSplitCopy(database(), restaurant(), 120);
    };
    QStringList codes;
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            build(n);
            codes.clear();
            for (int i = 0; i < n; ++i)
                codes << QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0'));
        },
        [&] { splitItems(database(), restaurant(), 120, codes); });
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            build(n);
            QStringList all;
            for (int i = 0; i < n; ++i)
                all << QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0'));
            splitItems(database(), restaurant(), 120, all.mid(0, n / 2));
            splitItems(database(), restaurant(), 120, all.mid(n / 2));
        },
        [&] { EXPECT_EQ(transferSubTable(database(), restaurant(), 120, "5.2").kind, TransferResult::Transferred); });
    test::expectSameStatementCount(
        database(), build, [&] { EXPECT_TRUE(loadSplitCopy(database(), restaurant(), 120)); });
}

TEST_F(BillSplit, AFailedTransferLeavesTheLinesAndTheWorkingRowsAsTheyWere)
{
    tableFive();
    ASSERT_TRUE(loadSplitCopy(database(), restaurant(), 120));
    splitItems(database(), restaurant(), 120, {"F0002"});
    splitItems(database(), restaurant(), 120, {"F0001", "B0001"});
    test::failWhen(database(), "INSERT", "tblAudit", "1 = 1");
    EXPECT_THROW(transferSubTable(database(), restaurant(), 120, "5.2"), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 120"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperator WHERE tableno = '5.2'"), 2);
    EXPECT_EQ(proposedBillNumber(database(), restaurant()), 134);
}

// The bakery's split run from the keyboard on a room order: "r305" and Enter
// load the room's bill, two lines of one item tick together, Alt+I puts them
// on sub-table 0.1, a click on its grid row and Alt+T give it back on the
// room's bill, and the bakery's own lines move while no other outlet's do.
TEST_F(BillSplit, TheBakerysSplitOfARoomOrderIsRunFromItsKeys)
{
    auto bakeryLine = [&](const char* table, qint64 bill, const char* item, int room) {
        const hotel::test::FixtureRows rows(database());
        database().exec("INSERT INTO salesB(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                        "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, entrytime, KotMain, Flug) "
                        "VALUES(?, ?, ?, 1, 50, 50, ?, ?, ?, 'W1', 'RESTAURANT', 'N', 'N', 'N', 3, 'N', '10:00', '12', 0)",
                        {item, bill, QStringLiteral("Item ") + item, QDate(2024, 3, 30), table, room});
    };
    bakeryLine("0", 77, "K0001", 305);
    bakeryLine("0", 77, "K0001", 305);
    bakeryLine("0", 77, "K0002", 305);
    addLine(77, "0", "K0001", 1, 50, 305);  // the restaurant's own bill 77 of the same room
    ASSERT_TRUE(windows::open("frmRestaurantSplitB"));
    BillSplitWindow* f = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == "frmRestaurantSplitB")
            f = dynamic_cast<BillSplitWindow*>(x);
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f->window());
    QApplication::processEvents();
    f->txtTableNo->setFocus();
    QTest::keyClicks(f->txtTableNo, "r305");
    QTest::keyClick(f->txtTableNo, Qt::Key_Return);
    EXPECT_EQ(f->txtTableNo->text(), "R305");
    EXPECT_EQ(f->txtRoom->text(), "77");
    ASSERT_EQ(f->lstVwService->topLevelItemCount(), 3);
    ASSERT_TRUE(f->cmdSeperate->isEnabled());
    hotel::test::tickRows(f->lstVwService, {"305"});  // the first row: K0001
    auto alt = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a mnemonic clicks its button animated
    };
    alt(Qt::Key_I);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSeperatorB WHERE kotno = 77 AND tableno = '0.1' AND sepFlug = 1"), 2);
    int row = -1;
    for (int r = 0; r < f->msgBillPending->rowCount(); ++r)
        if (f->msgBillPending->item(r, 0) && f->msgBillPending->item(r, 0)->text() == "0.1")
            row = r;
    ASSERT_GE(row, 0);
    QTest::mouseClick(f->msgBillPending->viewport(), Qt::LeftButton, {},
                      f->msgBillPending->visualItemRect(f->msgBillPending->item(row, 0)).center());
    EXPECT_EQ(f->lblTableNo->text(), "0.1");
    ASSERT_TRUE(f->cmdTransferToRest->isEnabled());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    alt(Qt::Key_T);
    EXPECT_EQ(prompts.texts().first(), "Are you sure to seperate the bill ?");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Question);  // the bakery's carries the question icon
    EXPECT_TRUE(prompts.texts().contains("The bill is seperated successfully ...!!!"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = 77 AND tableno = '0.1' AND itemcode = 'K0001'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = 77 AND tableno = '0' AND itemcode = 'K0002'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 77 AND tableno = '0'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Bill Split' AND fldAction = 'Seperate a (Orrisa) bill# : 77'"), 1);
    f->close();
}

// The bill-number box is out of sight on both split windows; the bakery's
// is reached by Tab from the table box, and "77" and Enter there load bill
// 77 (neither button changes); the main restaurant's Tab passes it by.
TEST_F(BillSplit, OnlyTheBakerysTabReachesTheBillNumberBoxOutOfSight)
{
    database().exec("INSERT INTO salesB(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                    "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, entrytime, KotMain, Flug) "
                    "VALUES('K0001', 77, 'Item K0001', 1, 50, 50, ?, '4', 0, 'W1', 'RESTAURANT', 'N', 'N', 'N', 3, "
                    "'N', '10:00', '12', 0)",
                    {QDate(2024, 3, 30)});
    const struct {
        const char* window;
        bool reached;
    } rows[] = {{"frmRestaurantSplit", false}, {"frmRestaurantSplitB", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        ASSERT_TRUE(windows::open(QString::fromLatin1(row.window)));
        BillSplitWindow* f = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String(row.window))
                f = dynamic_cast<BillSplitWindow*>(x);
        ASSERT_NE(f, nullptr);
        f->show();
        QApplication::setActiveWindow(f->window());
        QApplication::processEvents();
        EXPECT_EQ(f->txtRoom->width() == 0 || f->txtRoom->isHidden(), true);
        f->txtTableNo->setFocus();
        QTest::keyClick(f->txtTableNo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget() == f->txtRoom, row.reached);
        if (row.reached) {
            QTest::keyClicks(f->txtRoom, "77");
            QTest::keyClick(f->txtRoom, Qt::Key_Return);
            EXPECT_EQ(f->lstVwService->topLevelItemCount(), 1);
            EXPECT_FALSE(f->cmdSeperate->isEnabled());
            EXPECT_FALSE(f->cmdTransferToRest->isEnabled());
        }
        f->close();
        forms::unloadAll();
    }
}

// The main restaurant's split run from the keys: "5" and Enter load table
// 5's bill 120; ticked lines and Alt+I put the two soup lines on 5.1 and the
// two drinks on 5.2, whose totals the grid shows (2 x 40.00 + 1 x 30.00 =
// 110.00); a click on 5.2 and Alt+T, answered Yes, give it bill 134, the
// largest bill plus 1, and 5.1 moved the same way stays on bill 120. Every
// line is read whole before and after: only its bill number and table change,
// and the audit rows are read whole too.
TEST_F(BillSplit, TheRestaurantsSplitOfATableIsRunFromItsKeys)
{
    tableFive();
    const QString columns = QStringLiteral(
        "itemcode, itemname, quentity, unitprice, totalprice, date, roomno, waiterno, time, closer, paid, cancel, "
        "staffno, billprint, entrytime, KotMain, Flug");
    auto linesOf = [&](const QString& where) {
        return database().query(QStringLiteral("SELECT %1 FROM sales WHERE %2 ORDER BY entrytime").arg(columns, where))
            .rows();
    };
    const auto soupBefore = linesOf("kotno = 120 AND itemcode = 'F0002'");
    const auto drinksBefore = linesOf("kotno = 120 AND itemcode IN ('B0001', 'B0002')");
    ASSERT_EQ(soupBefore.size(), 2);
    ASSERT_EQ(drinksBefore.size(), 2);

    ASSERT_TRUE(windows::open("frmRestaurantSplit"));
    frmRestaurantSplit& f = form<frmRestaurantSplit>();
    f.show();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    f.txtTableNo->setFocus();
    QTest::keyClicks(f.txtTableNo, "5");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    ASSERT_EQ(f.txtRoom->text(), "120");
    ASSERT_EQ(f.lstVwService->topLevelItemCount(), 5);
    auto alt = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a mnemonic clicks its button animated
    };
    auto tickItem = [&](const QString& code) {
        for (int i = 0; i < f.lstVwService->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = f.lstVwService->topLevelItem(i);
            if (it->data(0, Qt::UserRole).toString() == code) {
                it->setCheckState(0, Qt::Checked);
                return;
            }
        }
        ADD_FAILURE() << "no line " << code.toStdString();
    };
    tickItem("F0002");
    alt(Qt::Key_I);
    ASSERT_EQ(f.lstVwService->topLevelItemCount(), 3);
    tickItem("B0001");
    tickItem("B0002");
    alt(Qt::Key_I);
    ASSERT_EQ(gridTables(f), (QStringList{"5", "5.1", "5.2"}));
    EXPECT_EQ(f.msgBillPending->item(rowOf(f, "5"), 1)->text(), "100.00");
    EXPECT_EQ(f.msgBillPending->item(rowOf(f, "5.1"), 1)->text(), "150.00");
    EXPECT_EQ(f.msgBillPending->item(rowOf(f, "5.2"), 1)->text(), "110.00");

    auto choose = [&](const QString& table) {
        const int row = rowOf(f, table);
        ASSERT_GE(row, 0);
        QTest::mouseClick(f.msgBillPending->viewport(), Qt::LeftButton, {},
                          f.msgBillPending->visualItemRect(f.msgBillPending->item(row, 0)).center());
        QApplication::processEvents();
    };
    choose("5.2");
    EXPECT_EQ(f.lblTableNo->text(), "5.2");
    EXPECT_EQ(f.lblBillNo->text(), "134");
    ASSERT_TRUE(f.cmdTransferToRest->isEnabled());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    alt(Qt::Key_T);
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().at(0).text, "Are you sure to seperate the bill ?");
    EXPECT_EQ(prompts.shown().at(0).title, "Warning");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::None);  // the restaurant's carries none
    EXPECT_EQ(prompts.shown().at(0).buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.shown().at(0).defaultButton, ui::Answer::No);
    EXPECT_EQ(prompts.shown().at(1).text, "The bill is seperated successfully ...!!!");
    EXPECT_EQ(prompts.shown().at(1).title, "Message");
    choose("5.1");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    alt(Qt::Key_T);
    EXPECT_EQ(prompts.lastText(), "The bill is seperated successfully ...!!!");

    EXPECT_EQ(linesOf("kotno = 134 AND tableno = '5.2'"), drinksBefore);
    EXPECT_EQ(linesOf("kotno = 120 AND tableno = '5.1'"), soupBefore);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 120 AND tableno = '5' AND itemcode = 'F0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 133 AND tableno = '9'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 6);

    RecordSet audit =
        database().query("SELECT fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat FROM tblAudit ORDER BY fldId");
    ASSERT_EQ(audit.rowCount(), 2);
    const char* const what[] = {"New bill#: 134, New Table#: 5.2", "New bill#: 135, New Table#: 5.1"};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(variantNumber(audit.at(r, "fldId")), r + 1);
        EXPECT_EQ(variantText(audit.at(r, "fldDetails")), "Restaurant Bill Split");
        EXPECT_EQ(variantText(audit.at(r, "fldAction")), "Seperate a (Zemira) bill# : 120");
        EXPECT_FALSE(audit.at(r, "fldDate").isNull());
        EXPECT_FALSE(variantText(audit.at(r, "fldTime")).isEmpty());
        EXPECT_EQ(variantText(audit.at(r, "fldUser")), "CASHIER");
        EXPECT_EQ(variantText(audit.at(r, "fldWhat")), what[r]);
    }
    f.close();
}
