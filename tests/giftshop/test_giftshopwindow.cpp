// The gift shop's order form driven as a cashier drives it: a walk-in's two
// items, the discount, "Process" and the cash receipt; a room's sale to its
// folio; a stay that takes no postings.

#include "giftshopfixture.h"

#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/listlock.h"
#include "desktop/reportlaunch.h"
#include "giftshop/windows/frmgfmenu.h"
#include "giftshop/windows/frmgforder.h"
#include "giftshop/windows/frmgfreport.h"
#include "support/listlocks.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace hotel;

class GiftShopForm : public GiftShopTest {
protected:
    frmGFOrder& opened()
    {
        windows::open(QStringLiteral("frmGFOrder"));
        frmGFOrder* f = static_cast<frmGFOrder*>(forms::findInstance(typeid(frmGFOrder)));
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // The window in front, New clicked, table W1 and staff id 7 typed and
    // each left by Enter.
    frmGFOrder& giftShopTableW1ByTheKeys()
    {
        frmGFOrder& f = opened();
        f.activateWindow();
        QApplication::setActiveWindow(f.window());
        test::settle();
        QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
        test::settle();
        QTest::keyClicks(f.txtTableNo, "W1");
        QTest::keyClick(f.txtTableNo, Qt::Key_Return);
        test::settle();
        QTest::keyClicks(f.txtPAX, "7");
        QTest::keyClick(f.txtPAX, Qt::Key_Return);
        test::settle();
        return f;
    }

    // Table W1 continued from the order page (its question answered Yes)
    // and its first line picked for Update.
    void giftShopEditFirstLineOfW1(frmGFOrder& f)
    {
        f.Pesk->setCurrentIndex(0);
        f.cmdSavetable_Click();
        f.txtTableNo->setText("W1");
        f.txtTableNo_KeyPress();
        prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
        f.cmdUpdate_Click();
        f.DataGrid1_Click(0);
    }

    // New clicked, the table and staff id 7 given, each box left.
    void openTable(frmGFOrder& f, const QString& table)
    {
        f.cmdNewtable_Click();
        f.txtTableNo->setText(table);
        f.txtTableNo_KeyPress();
        f.txtTableNo_LostFocus();
        f.txtPAX->setText("7");
        f.txtPAX_LostFocus();
    }

    // One sale: the table, the staff id, each item picked from the list.
    void sell(frmGFOrder& f, const QString& table, const std::vector<std::pair<QString, QString>>& items)
    {
        openTable(f, table);
        for (const auto& [code, qty] : items) {
            const auto found = f.ListMenuTarvi->findItems(code, Qt::MatchEndsWith);
            ASSERT_EQ(found.size(), 1) << qPrintable(code);
            f.ListMenuTarvi->setCurrentItem(found[0]);
            f.ListMenuTarvi_DblClick();
            EXPECT_EQ(f.txtItemCode->text(), code);
            f.txtOredrQty->setText(qty);
            f.txtOredrQty_LostFocus();
            f.txtOrderKotNo_LostFocus();
        }
    }

    void process(frmGFOrder& f, const QString& table, const QString& pct)
    {
        f.Pesk->setCurrentIndex(1);
        f.txtPrTableNo->setText(table);
        f.txtPrTableNo_KeyPress();
        f.txtFoodDis->setText(pct);
        f.txtFoodDis_KeyPress();
        f.cmdOk_Click();
        f.cmdBillPrint_Click();
    }
};

TEST_F(GiftShopForm, AWalkInIsSoldProcessedAndReceivedInCashWithItsReceiptPrintedAfterTheCommit)
{
    frmGFOrder& f = opened();
    EXPECT_EQ(f.windowTitle(), "Gift Shop Order");
    EXPECT_EQ(f.Pesk->tabText(0), "Guest  Order Entry");
    EXPECT_EQ(f.ListMenuTarvi->item(0)->text(), "Brass Boat   GS001");
    EXPECT_FALSE(f.txtTableNo->isEnabled());
    EXPECT_FALSE(f.cmdCanceltable->isEnabled());

    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    EXPECT_EQ(rows("salesGF"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM salesGF"), 1);
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 0), "W1");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 1), "1000.00");

    process(f, "W1", "10");
    EXPECT_EQ(f.txtTotalPrice->text(), "900");
    EXPECT_EQ(f.txtnet->text(), "1087");
    EXPECT_EQ(f.txtAmount->text(), "1087");
    f.txtAmount_LostFocus();
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");  // the first mode; a walk-in has no room
    f.cboPay->setCurrentText("Cash");
    f.cboPay_LostFocus();
    f.cboPay_KeyPress();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.cmdSave_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    EXPECT_EQ(report::lastRequest().params.value(0).toString(), "S202403300001");
    EXPECT_EQ(rows("tblMoneyReceipt", "fldReceiptNo = 'S202403300001'"), 1);
    EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountGF"), Money::fromTaka(1087));
    // The form starts afresh.
    EXPECT_TRUE(f.txtPrBillno->text().isEmpty());
    EXPECT_TRUE(formkit::cell(f.msgBillPending, 0, 0).isEmpty());
}

TEST_F(GiftShopForm, ARoomsSaleGoesToItsFolioAndANoPostingStayIsRefused)
{
    inHouse(101);
    inHouse(102, true);
    // A second guest of the room: the label holds one guest a line, each
    // line but the last ending in a comma and a blank.
    database().exec("INSERT INTO MasterSub(roomno, gust, gname2, fname, lname, rcard) "
                    "SELECT 101, 1, 'MRS.', 'JANE', 'SMITH', rcard FROM MasterSub WHERE roomno = 101");
    frmGFOrder& f = opened();
    sell(f, "101", {{"GS002", "1"}});
    process(f, "101", "0");
    f.txtAmount_LostFocus();
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    QStringList guests = f.lblgName->text().split(", \n");
    guests.sort();
    EXPECT_EQ(guests, (QStringList{"MR.  JOHN  SMITH", "MRS.  JANE  SMITH"})) << f.lblgName->text().toStdString();
    f.cbocharge_KeyPress();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 101");
    EXPECT_EQ(rows("s1", "scode = 'JSS03' AND roomno = 101"), 1);

    sell(f, "102", {{"GS003", "2"}});
    process(f, "102", "0");
    f.txtAmount_LostFocus();
    f.cbocharge_KeyPress();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Room charge not allow ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "No Posting");
    EXPECT_EQ(rows("s1", "roomno = 102"), 0);
    EXPECT_EQ(rows("billGF", "kotno = 2"), 0);
}

TEST_F(GiftShopForm, TheTableBoxRefusesWhatIsNoRoomAndNoWalkInLabel)
{
    frmGFOrder& f = opened();
    f.cmdNewtable_Click();
    struct Case {
        const char* typed;
        const char* message;
        const char* left;
    } const cases[] = {
        {"305", "Room # 305 is not occupied room...!!!", ""},
        {"0305", "Room # 305 is not occupied room...!!!", ""},
        {"R205", "Enter just room number...!!!", "R205"},
        {"SHOP", "A walk-in label is one letter followed by digits (W1, C25)...!!!", "SHOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.txtTableNo->setReadOnly(false);
        f.txtTableNo->setText(c.typed);
        f.txtTableNo_KeyPress();
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(f.txtTableNo->text(), c.left);
    }
}

TEST_F(GiftShopForm, ItemCancelRightAfterNewEntryDeletesNothing)
{
    frmGFOrder& f = opened();
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    f.cmdNewtable_Click();
    f.txtOrderBillNo->setText("1");
    f.cmdItemcancel_Click();
    EXPECT_EQ(rows("salesGF"), 2);
}

// The Room No. box is locked once it names an in-house room or a walk-in
// label; a text the check refuses ("WALKIN", "R101") stays open for the
// clerk to correct, instead of locked in until New Entry.
TEST_F(GiftShopForm, ARefusedRoomNoStaysOpenToBeCorrected)
{
    frmGFOrder& f = opened();
    struct Case {
        const char* typed;
        bool locked;
    };
    for (const Case& c : {Case{"WALKIN", false}, Case{"R101", false}, Case{"W1", true}}) {
        SCOPED_TRACE(c.typed);
        f.cmdNewtable_Click();
        f.txtTableNo->setText(QString::fromLatin1(c.typed));
        prompts.clear();
        f.txtTableNo_KeyPress();
        f.txtTableNo_LostFocus();
        EXPECT_EQ(f.txtTableNo->isReadOnly(), c.locked);
        EXPECT_EQ(prompts.shown().isEmpty(), c.locked) << qPrintable(prompts.texts().join(" | "));
    }
}

// The Staff Id of a line is read whole at its save and its edit: "12abc" is
// refused naming the box, never taken as staff 12.
TEST_F(GiftShopForm, ALinesStaffIdIsReadWholeAtTheSaveAndTheEdit)
{
    const NumberRange range = NumberRange::from(Money::fromTaka(1), Money::fromTaka(32767), 0);
    frmGFOrder& f = opened();
    for (const char* typed : {"12abc", "7.5", "1e3", "99999"}) {
        SCOPED_TRACE(typed);
        f.cmdNewtable_Click();
        f.txtTableNo->setText("W1");
        f.txtTableNo_KeyPress();
        f.txtTableNo_LostFocus();
        const auto found = f.ListMenuTarvi->findItems("GS001", Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1);
        f.ListMenuTarvi->setCurrentItem(found[0]);
        f.ListMenuTarvi_DblClick();
        f.txtOredrQty->setText("1");
        f.txtOredrQty_LostFocus();
        f.txtPAX->setText(typed);
        prompts.clear();
        f.txtOrderKotNo_LostFocus();
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal("Staff Id", range)});
        EXPECT_EQ(rows("salesGF"), 0);
    }

    // A line stored, picked and edited with a staff id that is no number.
    sell(f, "W1", {{"GS001", "1"}});
    ASSERT_EQ(rows("salesGF"), 1);
    f.DataGrid1_Click(0);
    f.txtPAX->setText("12abc");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdItemEdit_Click();
    EXPECT_TRUE(prompts.texts().contains(numberRefusal("Staff Id", range))) << qPrintable(prompts.texts().join(" | "));
    EXPECT_EQ(test::rowCount(database(), "salesGF", "person = 7"), 1);
}

TEST_F(GiftShopForm, TheCatalogueAddsAnItemTheOrderFormThenSells)
{
    windows::open(QStringLiteral("frmGFMenu"));
    auto* m = static_cast<frmGFMenu*>(forms::findInstance(typeid(frmGFMenu)));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Gift Shop Menu Entry....");
    EXPECT_EQ(m->DataGrid1->rowCount(), 3);
    m->cmdNewEntry_Click();
    // New chooses the one service: no list to open before the item's name.
    EXPECT_EQ(m->cboType->currentText(), "GIFT SHOP");
    EXPECT_TRUE(m->cboType->isEnabled());  // locked, not disabled
    EXPECT_TRUE(formkit::listLocked(m->cboType));
    m->txtItemName->setText("Clay Pot");
    m->txtUnitPrice->setText("250");
    m->txtItemId->setText("gs4");
    m->txtItemId_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Your Item Id is not 5 digit...!!!");
    EXPECT_FALSE(m->cmdEditEntry->isEnabled());
    m->txtItemId->setText("gs400");
    m->txtItemId_LostFocus();
    EXPECT_EQ(m->txtItemId->text(), "GS400");
    m->txtItemId_KeyPress();
    m->cmdEditEntry_Click();
    EXPECT_EQ(rows("Menu", "repid = 'GS400' AND foodtype = 'GIFT SHOP' AND kitchen = 'NILL'"), 1);
    EXPECT_EQ(rows("tblUserReport", "fldFromName = 'Gift Shop Menu Entry'"), 1);
    EXPECT_EQ(m->DataGrid1->rowCount(), 4);
    // The grid's captions are the columns its query returns (the entry
    // row's two "Item Type" boxes would not tell them apart).
    QStringList captions;
    for (int c = 0; c < m->DataGrid1->columnCount(); ++c)
        captions << m->DataGrid1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(captions, QStringList({"foodtype", "repname", "price", "kitchen", "repid"}));

    frmGFOrder& f = opened();
    sell(f, "W7", {{"GS400", "2"}});
    EXPECT_EQ(database().scalarMoney("SELECT totalprice FROM salesGF WHERE itemcode = 'GS400'"), Money::fromTaka(500));
}

// Enter along the order page as the cashier's keys go: the Item Code sends
// to the Staff Id while it is open (the bill's first line), then to the
// Quantity for a code typed, else to the Item Name; the Service Type goes to
// the Rate by Enter or Tab; an empty Quantity closes the order, one typed
// moves to the Rate.
TEST_F(GiftShopForm, EnterAlongTheOrderPageGoesWhereTheBillStandsAndWhatTheBoxHolds)
{
    frmGFOrder& f = giftShopTableW1ByTheKeys();
    ASSERT_EQ(QApplication::focusWidget(), f.txtOrderItemName);
    struct Step {
        const char* what;
        QWidget* box;
        const char* typed;
        Qt::Key key;
        QWidget* lands;
    };
    auto walk = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.box->setFocus();
            test::settle();
            ASSERT_EQ(QApplication::focusWidget(), s.box);
            QTest::keyClicks(s.box, s.typed);
            QTest::keyClick(s.box, s.key);
            test::settle();
            EXPECT_EQ(QApplication::focusWidget(), s.lands)
                << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        }
    };
    walk({{"an empty code, Staff Id open", f.txtItemCode, "", Qt::Key_Return, f.txtPAX},
          {"a code, Staff Id open", f.txtItemCode, "GS001", Qt::Key_Return, f.txtPAX},
          {"Service Type, Enter", f.txtOrderTime, "", Qt::Key_Return, f.txtOrderRate},
          {"Service Type, Tab", f.txtOrderTime, "", Qt::Key_Tab, f.txtOrderRate},
          {"a quantity", f.txtOredrQty, "2", Qt::Key_Return, f.txtOrderRate},
          {"the rate", f.txtOrderRate, "", Qt::Key_Return, f.txtOrderKotNo},
          {"the order number, storing the line", f.txtOrderKotNo, "", Qt::Key_Return, f.txtOrderItemName}});
    ASSERT_EQ(rows("salesGF"), 1);
    ASSERT_TRUE(f.txtPAX->isReadOnly());
    walk({{"an empty code, Staff Id locked", f.txtItemCode, "", Qt::Key_Return, f.txtOrderItemName},
          {"a code, Staff Id locked", f.txtItemCode, "GS002", Qt::Key_Return, f.txtOredrQty}});
    // An empty Quantity closes the order, once its Rate is out of the way.
    f.txtOrderRate->clear();
    walk({{"an empty quantity", f.txtOredrQty, "", Qt::Key_Return, f.cmdSavetable}});
    EXPECT_TRUE(f.cmdSavetable->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(" | "));
}

// An item entered by the keys: New by its letter (the one Item Type chosen),
// Enter along the row to the id, typed with a leading blank to five
// characters, Enter to Save and Space on it; the Menu row and the item log
// row read back whole, the serType and outlet left to the table. The item
// picked after Edit and its price changed: Enter at the question is its No;
// Yes changes the row and logs the old and new values.
TEST_F(GiftShopForm, AnItemEnteredAndChangedByTheKeysIsStoredWholeWithItsItemLog)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmGFMenu")));
    QPointer<frmGFMenu> m = static_cast<frmGFMenu*>(forms::findInstance(typeid(frmGFMenu)));
    ASSERT_FALSE(m.isNull());
    test::activateWindowOf(m->cmdNewEntry);
    test::pressAccessLetter(*m, Qt::Key_N);
    ASSERT_EQ(QApplication::focusWidget(), m->txtItemName);
    test::typeOverThenEnter("Jute Bag");
    test::typeOverThenEnter("320.75");
    test::typeOverThenEnter("Others");
    ASSERT_EQ(QApplication::focusWidget(), m->txtItemId);
    test::typeOverThenEnter(" gs50");
    ASSERT_EQ(QApplication::focusWidget(), m->cmdEditEntry);
    QTest::keyClick(m->cmdEditEntry, Qt::Key_Space);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT repid, repname, price, itemcost, kitchen, foodtype, serType, outlet FROM Menu "
                               "WHERE repid = 'GS50'"),
              QStringList{"repid=GS50 | repname=Jute Bag | price=320.75 | itemcost=0 | kitchen=Others | "
                          "foodtype=GIFT SHOP | sertype=NULL | outlet=NULL"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblUserReport", {}, {"fldtime"}),
              QStringList{"fldid=1 | flddate=03/30/2024 | fldtime=? | fldfromname=Gift Shop Menu Entry | "
                          "fldtable=Type: GIFT SHOP | fldroom=Kitchen: Others | fldbillno= | fldkotno= | "
                          "flditemname=Item: Jute Bag | flditemcode=Code: GS50 | flditemprice=Price: 320.75 | "
                          "fldquentity= | fldevent= | flduser=CASHIER"});

    // Saved, the window loads afresh: Edit, then the item picked.
    m = static_cast<frmGFMenu*>(forms::findInstance(typeid(frmGFMenu)));
    ASSERT_FALSE(m.isNull());
    test::activateWindowOf(m->CommandEdit);
    QTest::mouseClick(m->CommandEdit, Qt::LeftButton);
    test::settle();
    int r = 0;
    while (r < m->DataGrid1->rowCount() && formkit::cell(m->DataGrid1, r, 4) != "GS50")
        ++r;
    ASSERT_LT(r, m->DataGrid1->rowCount());
    QTest::mouseClick(m->DataGrid1->viewport(), Qt::LeftButton, {},
                      m->DataGrid1->visualItemRect(m->DataGrid1->item(r, 1)).center());
    test::settle();
    ASSERT_EQ(m->txtItemId->text(), "GS50");
    m->txtUnitPrice->setFocus();
    m->txtUnitPrice->selectAll();
    QTest::keyClicks(m->txtUnitPrice, "350");
    prompts.clear();
    test::pressAccessLetter(*m, Qt::Key_U);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Do you want to edit this item...???");
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::No);
    EXPECT_EQ(rows("tblUserReport"), 1);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    test::pressAccessLetter(*m, Qt::Key_U);
    EXPECT_EQ(database().scalarMoney("SELECT price FROM Menu WHERE repid = 'GS50'"), Money::fromTaka(350));
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblUserReport WHERE fldId = 2", {}, {"fldtime"}),
              QStringList{"fldid=2 | flddate=03/30/2024 | fldtime=? | fldfromname=Gift Shop Menu Edit | "
                          "fldtable=Type Was: GIFT SHOP | fldroom=Kitchen Was: Others | fldbillno=Item Was: Jute Bag | "
                          "fldkotno=Price Was: 320.75 | flditemname=New Type: GIFT SHOP | "
                          "flditemcode=New Kitchen: Others | flditemprice=New Item: Jute Bag | "
                          "fldquentity=New Price: 350 | fldevent= | flduser=CASHIER"});
}

// The id box is checked once however it is left, Enter included: a new
// item's id that another item has, and a picked item's id in its locked box
// (the item's own, so a duplicate). Save goes off and the focus to New;
// Update and Delete stay for an item picked.
TEST_F(GiftShopForm, LeavingTheIdBoxWithAnIdInUseSaysSoOnce)
{
    enum class Way { Tab, BackTab, Click, Enter };
    const std::pair<Way, const char*> ways[] = {
        {Way::Tab, "Tab"}, {Way::BackTab, "Shift+Tab"}, {Way::Click, "a click"}, {Way::Enter, "Enter"}};
    for (const bool pickedItem : {true, false})
        for (const auto& [way, how] : ways) {
            SCOPED_TRACE(std::string(pickedItem ? "a picked item, " : "a new item, ") + how);
            windows::open(QStringLiteral("frmGFMenu"));
            auto* m = static_cast<frmGFMenu*>(forms::findInstance(typeid(frmGFMenu)));
            ASSERT_NE(m, nullptr);
            m->activateWindow();
            QApplication::setActiveWindow(m->window());
            test::settle();
            if (pickedItem) {
                QTest::mouseClick(m->CommandEdit, Qt::LeftButton);
                test::settle();
                const QRect cell = m->DataGrid1->visualItemRect(m->DataGrid1->item(0, 1));
                QTest::mouseClick(m->DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
                test::settle();
                ASSERT_TRUE(m->txtItemId->isReadOnly());
                m->txtItemId->setFocus();
            } else {
                QTest::mouseClick(m->cmdNewEntry, Qt::LeftButton);
                test::settle();
                m->txtItemId->setFocus();
                test::settle();
                QTest::keyClicks(m->txtItemId, "GS001");
            }
            test::settle();
            const QString id = m->txtItemId->text();
            ASSERT_FALSE(id.isEmpty());
            ASSERT_TRUE(m->txtItemId->hasFocus());
            prompts.clear();
            if (way == Way::Tab)
                QTest::keyClick(m->txtItemId, Qt::Key_Tab);
            else if (way == Way::BackTab)
                QTest::keyClick(m->txtItemId, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (way == Way::Enter)
                QTest::keyClick(m->txtItemId, Qt::Key_Return);
            else
                QTest::mouseClick(m->txtItemName, Qt::LeftButton);
            test::settle();
            EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Your Item Id is duplicate...!!!"});
            EXPECT_EQ(QApplication::focusWidget(), m->cmdNewEntry);
            EXPECT_FALSE(m->cmdEditEntry->isEnabled());
            EXPECT_EQ(m->cmdUpdate->isEnabled(), pickedItem);
            EXPECT_EQ(m->Cmddelete->isEnabled(), pickedItem);
            EXPECT_EQ(m->txtItemId->text(), id);
            forms::unloadAll();
            test::settle();
        }
}

// Menu Entry in the main window's area: the save reopens it (its load runs
// again and places it at the area's corner), and its heading stays below
// its own title bar.
TEST_F(GiftShopForm, MenuEntryKeepsBelowItsTitleBarAfterASave)
{
    QMdiArea area;
    area.resize(1366, 668);
    area.show();
    forms::setMdiArea(&area);
    QApplication::setActiveWindow(&area);
    windows::open(QStringLiteral("frmGFMenu"));
    QApplication::processEvents();
    auto* m = static_cast<frmGFMenu*>(forms::findInstance(typeid(frmGFMenu)));
    ASSERT_NE(m, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(m->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect within = m->geometry();
    EXPECT_GT(within.top(), 0);
    m->cmdNewEntry_Click();
    m->cboType->setCurrentIndex(0);
    m->txtItemName->setText("Clay Pot");
    m->txtUnitPrice->setText("250");
    m->txtItemId->setText("GS400");
    m->txtItemId_KeyPress();
    m->cmdEditEntry->click();
    QApplication::processEvents();
    ASSERT_EQ(rows("Menu", "repid = 'GS400'"), 1);
    EXPECT_EQ(m->geometry(), within);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    m->cmdRefresh->click();
    QApplication::processEvents();
    EXPECT_EQ(m->geometry(), within);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

TEST_F(GiftShopForm, TheReportWindowPrintsEachOptionAndTheDuplicate)
{
    line("W1", "GS001", 1);
    const Processed p = GiftShopTest::process("W1", hotel::test::amount("10"));
    windows::open(QStringLiteral("frmGFReport"));
    auto* f = static_cast<frmGFReport*>(forms::findInstance(typeid(frmGFReport)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtFdate->date(), QDate(2024, 3, 30));
    f->cmdLastDate_Click();
    EXPECT_EQ(f->txtLdate->date(), QDate(2024, 3, 29));
    f->txtFdate->setDate(QDate(2024, 3, 30));
    f->txtLdate->setDate(QDate(2024, 3, 30));
    for (auto it = f->options.cbegin(); it != f->options.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        it.value()->setChecked(true);
        f->cmdShow_Click();
        EXPECT_FALSE(report::lastRequest().templateName.isEmpty());
    }
    // The control chart's preview keeps its title; its workbook's sheet names the report.
    f->options.value("OptionLaundry")->setChecked(true);
    f->cmdShow_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGiftShopControl.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "House Keeping Report");
    EXPECT_EQ(report::lastRequest().sheetName, "Gift Shop Report");
    f->txtDuplicate->setText(QStringLiteral(" %1 ").arg(p.recalled.head.bill));
    f->cmdDuplicate_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGiftShop_Pesk.rpt");
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
}

TEST_F(GiftShopForm, ADoubleClickPrintsTheIndividualItemReportAndNoOther)
{
    windows::open(QStringLiteral("frmGFReport"));
    auto* f = static_cast<frmGFReport*>(forms::findInstance(typeid(frmGFReport)));
    ASSERT_NE(f, nullptr);
    f->options.value("OptItemWiseDetails")->setChecked(true);
    f->cmdShow_Click();
    ASSERT_EQ(report::lastRequest().templateName, "rptDtoDGFItemWiseSales.rpt");
    f->option_DblClick("OptItemWise");
    EXPECT_EQ(report::lastRequest().templateName, "rptDtoDGFItemWiseSales.rpt");
    EXPECT_TRUE(f->options.value("OptItemWiseDetails")->isChecked());
    // Nothing was sold when the window loaded: its item list stays empty,
    // and an empty list names no item, so a sale made since is not listed.
    ASSERT_EQ(f->cboItemName->count(), 0);
    line("W1", "GS001", 1);
    const Processed p = GiftShopTest::process("W1");
    ASSERT_EQ(giftshop::settleBill(database(), settlement(p, "Cash", p.pricing.total), clerk()).kind,
              pos::SettlementResult::Settled);
    f->option_DblClick("OptionIndividualItem");
    EXPECT_TRUE(f->options.value("OptionIndividualItem")->isChecked());
    const report::ReportRequest r = report::lastRequest();
    EXPECT_TRUE(r.selection.contains("vwItemWiseSalesDetailsGF")) << qPrintable(r.selection);
    EXPECT_EQ(database().query(r.selection, r.params).rowCount(), 0);
}

TEST_F(GiftShopForm, WithoutItsRateRowTheFormSaysSoAndBillsAtNoCharge)
{
    database().exec("DELETE FROM srt2");
    frmGFOrder& f = opened();
    EXPECT_EQ(prompts.lastText(), "The service charge and VAT rates are not set: the bills take 0 %...!!!");
    EXPECT_TRUE(f.ServicePercent.isZero());
    EXPECT_TRUE(f.VatPercent.isZero());
}

// An edit of a line goes through whether or not the bill was processed;
// once it was, the cashier is told at the edit that the bill must be
// processed again, and Bill Receive still refuses the stale figures.
TEST_F(GiftShopForm, AnEditOfAProcessedLineSaysAtOnceThatTheBillIsProcessedAgain)
{
    const QString again = "The bill has changed since it was printed: process it again...!!!";
    frmGFOrder& f = opened();
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    struct Case {
        const char* what;
        bool processed;
        const char* qty;
        bool told;
    };
    const Case cases[] = {{"before Process", false, "2", false}, {"after Process", true, "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.processed)
            process(f, "W1", "0");
        giftShopEditFirstLineOfW1(f);
        ASSERT_EQ(f.txtItemCode->text(), "GS001");
        f.txtOredrQty->setText(c.qty);
        f.txtOredrQty_LostFocus();
        prompts.clear();
        prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
        f.cmdItemEdit_Click();
        EXPECT_EQ(database().scalarMoney("SELECT quentity FROM salesGF WHERE itemcode = 'GS001'"), *Money::parse(c.qty));
        EXPECT_EQ(prompts.texts().contains(again), c.told) << prompts.texts().join(" | ").toStdString();
        if (c.told) {
            EXPECT_EQ(prompts.lastTitle(), "Message");
        }
        EXPECT_FALSE(f.cmdItemEdit->isEnabled());
    }
    // The figures the bill page still shows are not received.
    f.Pesk->setCurrentIndex(1);
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Cash");
    f.cboPay_LostFocus();
    f.cboPay_KeyPress();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill has changed: process it again...!!!");
    EXPECT_EQ(rows("salesGF", "paid = 'Y'"), 0);
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());
}

// A bill received in part: an edit that would take it below what was
// received is refused in the desk's words and writes nothing, and so is a
// Process at a discount that would; the rest is received as before.
TEST_F(GiftShopForm, ABillReceivedInPartRefusesAnEditAndAProcessBelowWhatWasReceived)
{
    const QString received = "This bill is already received...!!!";
    frmGFOrder& f = opened();
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    process(f, "W1", "0");
    ASSERT_EQ(f.txtAmount->text(), "1208");
    f.txtAmount->setText("900");
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Cash");
    f.cboPay_LostFocus();
    f.cboPay_KeyPress();
    f.cmdSave_Click();
    ASSERT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billGF"), Money::fromTaka(900));

    giftShopEditFirstLineOfW1(f);
    ASSERT_EQ(f.txtItemCode->text(), "GS001");
    f.txtOredrQty->setText("0.1");
    f.txtOredrQty_LostFocus();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
    f.cmdItemEdit_Click();
    EXPECT_EQ(prompts.lastText(), received) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(database().scalarMoney("SELECT quentity FROM salesGF WHERE itemcode = 'GS001'"), Money::fromTaka(1));

    prompts.clear();
    process(f, "W1", "90");
    EXPECT_TRUE(prompts.texts().contains(received)) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountGF"), Money::fromTaka(1208));
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());

    // The rest, at the bill as it was priced.
    process(f, "W1", "0");
    f.txtAmount->setText("308");
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Cash");
    f.cboPay_LostFocus();
    f.cboPay_KeyPress();
    f.cmdSave_Click();
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billGF"), Money::fromTaka(1208));
    EXPECT_EQ(rows("salesGF", "paid = 'Y'"), 2);
}

// The order page's captions, and the order grid's headings at each step:
// the opening's, New Entry's, the stored lines', Item Edit's and Item
// Cancel's (the hidden columns as their column names).
TEST_F(GiftShopForm, TheOrderPageShowsItsCaptionsAndTheGridsHeadingsOfEachStep)
{
    frmGFOrder& f = opened();
    QStringList labels;
    for (const QLabel* l : f.Pesk->widget(0)->findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Room No.", "Staff Id", "Service", "Item Code", "Item Name", "Quantity", "Rate",
                             "Total Price", "Service Type", "Bill No.", "Order No.", "Gift Shop"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(f.Pesk->tabText(1), "Guest Bill Receive");
    EXPECT_EQ(f.OptionHK->text(), "Mini Bar Menu");
    EXPECT_EQ(f.OptionMN->text(), "Mini Bar Menu");
    QStringList buttons;
    for (const QPushButton* b : {f.cmdNewtable, f.cmdSavetable, f.cmdUpdate, f.cmdItemEdit, f.cmdItemcancel,
                                 f.cmdCanceltable, f.cmdExit, f.cmdRef2})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&New Entry", "&Close Order", "&Continue Order", "&Item Edit", "Item &Cancel",
                                    "&Order Cancel", "C&lose", "&Refresh"}));
    EXPECT_EQ(f.msgBillPending->horizontalHeaderItem(0)->text(), "Room");
    EXPECT_EQ(f.msgBillPending->horizontalHeaderItem(1)->text(), "Amount");

    auto headings = [&f] {
        QStringList out;
        for (int i = 0; i < 14; ++i)
            out << f.DataGrid1->horizontalHeaderItem(i)->text();
        return out;
    };
    const QStringList hidden = {"closer", "date", "time", "itemcode"};
    EXPECT_EQ(headings(), QStringList({"Room", "Bill No", "Order No", "Code", "Item Name", "Qty.", "Unit Price",
                                       "Total Price", "Service", "Staff Id"}) + hidden);
    f.cmdNewtable_Click();
    EXPECT_EQ(headings(), QStringList({"Table", "Sl No", "Bill No", "Code", "Service Name", "Qty.", "Unit Price",
                                       "Total Price", "Service", "Staff"}) + hidden);
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    ASSERT_EQ(rows("salesGF"), 2);
    const QStringList stored = QStringList({"Room", "Bill No", "Order No", "Code", "Item Name", "Qty.", "Unit Price",
                                            "Total Price", "Service", "Staff Id"}) + hidden;
    EXPECT_EQ(headings(), stored);
    for (QTableWidget* g : {f.DataGrid1, f.DataGrid2})
        EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Room");

    f.DataGrid1_Click(0);
    f.txtOredrQty->setText("2");
    f.txtOredrQty_LostFocus();
    prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
    f.cmdItemEdit_Click();
    ASSERT_EQ(database().scalarMoney("SELECT SUM(quentity) FROM salesGF"), Money::fromTaka(3));
    EXPECT_EQ(headings(), QStringList({"Table", "Sl No", "Bill No", "Code", "Item Name", "Qty.", "Unit Price",
                                       "Total Price", "Waiter", "PAX"}) + hidden);
    f.DataGrid1_Click(0);
    f.cmdItemcancel_Click();
    ASSERT_EQ(rows("salesGF"), 1);
    EXPECT_EQ(headings(), QStringList({"Table", "SL No", "Bill No", "Code", "Item Name", "Qty.", "Unit Price",
                                       "Total Price", "Waiter", "PAX"}) + hidden);
    EXPECT_EQ(f.DataGrid2->horizontalHeaderItem(1)->text(), "SL No");

    // The bill's one line left is not deleted.
    f.DataGrid1_Click(0);
    prompts.clear();
    f.cmdItemcancel_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Single item can not be deleted...!!!"});
    EXPECT_EQ(rows("salesGF"), 1);
}

// The Item Name lists the gift shop's items its typed text begins, in any
// letters' case ("brass" finds "Brass Boat" with no "Sorry item not foud"
// question); the Item Code reaches every item of the catalogue, the
// restaurant's too, as the code search always has.
TEST_F(GiftShopForm, ANameTypedInAnyCaseListsItsItemsAndACodeReachesEveryItem)
{
    addItem("10001", "BIRYANI", hotel::test::amount("250"), "FOOD");
    frmGFOrder& f = opened();
    openTable(f, "W1");
    for (const char* typed : {"brass", "BRASS B", "bRaSs boat"}) {
        SCOPED_TRACE(typed);
        f.txtOrderItemName->clear();
        f.txtOrderItemName->setFocus();
        QTest::keyClicks(f.txtOrderItemName, QString::fromLatin1(typed));
        QStringList listed;
        for (int i = 0; i < f.ListMenuTarvi->count(); ++i)
            listed << f.ListMenuTarvi->item(i)->text();
        EXPECT_EQ(listed, QStringList{"Brass Boat GS001"});
    }
    f.txtOrderItemName->clear();
    f.txtItemCode->setText("10001");
    f.txtItemCode_LostFocus();
    EXPECT_EQ(f.txtOrderItemName->text(), "BIRYANI");
    EXPECT_EQ(f.txtOrderRate->text(), "250");
}

// The Item Code is looked for as typed, blanks included, over as many
// characters as were typed: a code with a blank before or after it, or a
// blank alone, begins no item's code, so the cashier is asked and the box
// emptied (a trimmed code took the blank for no text and listed the whole
// catalogue); the code in other letters' case still lists its items.
TEST_F(GiftShopForm, ACodeTypedWithABlankBeforeOrAfterItBeginsNoItemsCode)
{
    struct Case {
        const char* typed;
        QStringList listed;  // empty: no item, the question asked
    };
    const Case cases[] = {
        {"gs00", {"Brass Boat GS001", "Key Ring GS003", "Silk Scarf GS002"}},
        {" GS0", {}},
        {"GS001 ", {}},
        {" ", {}},
    };
    frmGFOrder& f = opened();
    test::activateWindowOf(&f);
    openTable(f, "W1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.txtItemCode->clear();
        f.txtItemCode->setFocus();
        test::settle();
        prompts.clear();
        QTest::keyClicks(f.txtItemCode, QString::fromLatin1(c.typed));
        QTest::keyClick(f.txtItemCode, Qt::Key_Tab);
        test::settle();
        QStringList listed;
        for (int i = 0; i < f.ListMenuTarvi->count(); ++i)
            listed << f.ListMenuTarvi->item(i)->text();
        EXPECT_EQ(listed, c.listed);
        if (c.listed.isEmpty()) {
            EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: Sorry item not foud,do you want to continue ?"});
            EXPECT_TRUE(f.txtItemCode->text().isEmpty());
        } else {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
        }
    }
}

// The report window as a clerk drives it, by keys and clicks: the access
// letters, Enter in the bill box (to the button, printing nothing), Enter
// on the button (the duplicate of the bill typed with blanks around it) and
// the button with the box empty (nothing).
TEST_F(GiftShopForm, TheReportWindowByKeysPrintsThePickersRangeAndTheTypedBillsDuplicate)
{
    line("W1", "GS001", 1);
    const Processed p = GiftShopTest::process("W1", hotel::test::amount("10"));
    windows::open(QStringLiteral("frmGFReport"));
    auto* f = static_cast<frmGFReport*>(forms::findInstance(typeid(frmGFReport)));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f->window());
    hotel::test::settle();
    EXPECT_TRUE(f->options.value("OptionLaundry")->isChecked());
    EXPECT_TRUE(f->OptItemWiseAll->isChecked());
    EXPECT_EQ(f->cboItemName->currentText(), "ALL");

    // "&Last Date" shares its letter with "C&lose": a click, not Alt+L.
    QTest::mouseClick(f->cmdLastDate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(f->txtFdate->date(), QDate(2024, 3, 29));
    EXPECT_EQ(f->txtLdate->date(), QDate(2024, 3, 29));
    hotel::test::pressAccessLetter(*f, Qt::Key_P);
    const report::ReportRequest chart = report::lastRequest();
    EXPECT_EQ(chart.templateName, "rptGiftShopControl.rpt");
    EXPECT_EQ(report::formulaValue(chart.formulas, "forDate"), "From 29-Mar-2024 To 29-Mar-2024");
    EXPECT_EQ(report::formulaValue(chart.formulas, "forReportName"),
              "Date To Date Gift Shop Sales (Gift Shop Control Chart)");

    QApplication::setActiveWindow(f->window());
    f->txtDuplicate->setFocus();
    hotel::test::settle();
    QTest::keyClicks(f->txtDuplicate, QStringLiteral(" %1 ").arg(p.recalled.head.bill));
    QTest::keyClick(f->txtDuplicate, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f->cmdDuplicate);
    EXPECT_EQ(report::lastRequest().templateName, "rptGiftShopControl.rpt") << "Enter in the box printed";
    QTest::keyClick(f->cmdDuplicate, Qt::Key_Return);
    hotel::test::settle();
    const report::ReportRequest dup = report::lastRequest();
    EXPECT_EQ(dup.templateName, "rptGiftShop_Pesk.rpt");
    EXPECT_EQ(dup.windowTitle, "Duplicate Bill");
    EXPECT_EQ(dup.params.value(0).toLongLong(), p.recalled.head.bill);
    EXPECT_EQ(report::formulaValue(dup.formulas, "forRestaurentName"), "Gift Shop Bill");
    EXPECT_EQ(report::formulaValue(dup.formulas, "forChallanNo"), "");

    // The empty box prints nothing: the last request stays the chart's.
    hotel::test::pressAccessLetter(*f, Qt::Key_P);
    ASSERT_EQ(report::lastRequest().templateName, "rptGiftShopControl.rpt");
    f->txtDuplicate->clear();
    QTest::mouseClick(f->cmdDuplicate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(report::lastRequest().templateName, "rptGiftShopControl.rpt");
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
}

// The bill page by the keys: the walk-in recalled by Enter (Process in
// front), 12.5 % typed and Enter (Ok in front), Ok by Space, Don't Add and
// Process: the discount row, the printable lines, the header, the lines and
// the audit row read whole; then Complimentary, whose Process keeps itself
// open for the charge-to, updates the one header and audits the note again.
TEST_F(GiftShopForm, ADiscountTypedByTheKeysAndDontAddAreStoredWholeAndTheNoteStaysForTheNextProcess)
{
    frmGFOrder& f = opened();
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "1"}});
    f.activateWindow();
    QApplication::setActiveWindow(f.window());
    f.Pesk->setCurrentIndex(1);
    hotel::test::settle();
    f.txtPrTableNo->setFocus();
    QTest::keyClicks(f.txtPrTableNo, "W1");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    EXPECT_TRUE(f.cmdBillPrint->hasFocus());
    EXPECT_FALSE(f.cmdBillPrintDont->isEnabled());
    f.txtFoodDis->setFocus();
    f.txtFoodDis->selectAll();
    QTest::keyClicks(f.txtFoodDis, "12.5");
    QTest::keyClick(f.txtFoodDis, Qt::Key_Return);
    ASSERT_TRUE(f.cmdOk->hasFocus());
    QTest::keyClick(f.cmdOk, Qt::Key_Space);
    EXPECT_FALSE(f.cmdOk->isEnabled());
    EXPECT_TRUE(f.cmdBillPrintDont->isEnabled());
    EXPECT_TRUE(f.cmdBillPrint->hasFocus());
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM AllDiscountGF"),
              QStringList{"kotno=1 | food=12.5 | beverage=0 | tips=0"});
    const QString head = "date=03/30/2024 | tableno=W1 | roomno=0 | waiterno=GIFT SHOP | time=OTHERS | entrytime=? | "
                         "itementryuser=CASHIER | printuser=CASHIER | kotmain=1 | person=7 | sin=";
    auto marker = [&](const char* code, const char* name, const char* total, int sin) {
        return QStringLiteral("itemcode=%1 | kotno=1 | itemname=%2 | quentity=NULL | unitprice=NULL | totalprice=%3 | ")
                   .arg(QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(total)) +
               head + QString::number(sin);
    };
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM SalesSubGF ORDER BY sin", {}, {"entrytime"}),
              (QStringList{"itemcode=GS001 | kotno=1 | itemname=Brass Boat | quentity=1 | unitprice=600 | "
                           "totalprice=600 | " + QString(head).replace("printuser=CASHIER", "printuser=Nil") + "1",
                           "itemcode=GS002 | kotno=1 | itemname=Silk Scarf | quentity=1 | unitprice=400 | "
                           "totalprice=400 | " + QString(head).replace("printuser=CASHIER", "printuser=Nil") + "2",
                           marker("FD9999", "NULL", "NULL", 3),
                           marker("FD9999", "Summary of housekeeping total ................", "1000", 4),
                           marker("FD9999", "housekeeping discount       ............. % 12.5", "-125", 5),
                           marker("FD9999", "Sub total of housekeeping ........................", "875", 6),
                           marker("BG9999", "NULL", "NULL", 7), marker("BG9999", "NULL", "NULL", 8)}));

    QTest::mouseClick(f.cmdBillPrintDont, Qt::LeftButton);
    QTest::mouseClick(f.cmdBillPrint, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_TRUE(f.txtAmount->hasFocus());
    EXPECT_FALSE(f.cmdBillPrint->isEnabled());
    EXPECT_EQ(f.txtDisamount->text(), "125");
    EXPECT_EQ(f.txtTotalPrice->text(), "875");
    EXPECT_EQ(f.txtnet->text(), "875");
    const QStringList header{"date=03/30/2024 | tableno=W1 | kotno=1 | drate=12.5 | damount=125 | totalcost=875 | "
                             "gtotal=1000 | service=0 | tax=0 | stotal=875 | ttotal=875 | serp=0 | taxp=0 | "
                             "waiterno=GIFT SHOP | time=OTHERS | roomno=0 | userid=CASHIER | kotmain=1 | fldextra1=0 | "
                             "fldextra2=0"};
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM tblDiscountGF"), header);
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT printuser, billprint, discount, disamt FROM salesGF ORDER BY LineId"),
              (QStringList{"printuser=CASHIER | billprint=Y | discount=12.5 | disamt=75",
                           "printuser=CASHIER | billprint=Y | discount=12.5 | disamt=50"}));
    const QString audit = "flddetails=Gift Shop Bill Process | fldaction=Room: W1, Order No.: 1, Waiter ID: 7, Dis.: 0 % , "
                          "Dont Add Service + VAT | flddate=03/30/2024 | flduser=CASHIER | fldwhat=Type : OTHERS, "
                          "Bill No.: 1, Net Amount: 875 Tk.";
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT flddetails, fldaction, flddate, flduser, fldwhat FROM tblAudit"),
              QStringList{audit});

    f.txtAmount_LostFocus();
    f.cboPay->setCurrentIndex(f.cboPay->findText("Complimentary"));
    emit f.cboPay->activated(f.cboPay->currentIndex());
    f.cboPay_LostFocus();
    ASSERT_TRUE(f.cmdBillPrint->isEnabled());
    QTest::mouseClick(f.cmdBillPrint, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_TRUE(f.cbocharge->isVisible());
    EXPECT_TRUE(f.cbocharge->hasFocus());
    EXPECT_TRUE(f.cmdBillPrint->isEnabled());
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM tblDiscountGF"), header);
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT flddetails, fldaction, flddate, flduser, fldwhat FROM tblAudit"),
              (QStringList{audit, audit}));
}

// The order page's questions and refusals met by clicks: each question with
// its title, icon and No preselected (Enter on it changes nothing), Item
// Cancel of a bill's only line refused, of one of two lines done at once
// with no question and no audit row; New Entry twice without a line gives
// the same number.
TEST_F(GiftShopForm, TheOrderPagesQuestionsAndRefusalsAsTheCashierMeetsThem)
{
    frmGFOrder& f = opened();
    sell(f, "W1", {{"GS001", "1"}, {"GS002", "2"}});
    sell(f, "W2", {{"GS001", "1"}});
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    const QString next = f.txtOrderBillNo->text();
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    EXPECT_EQ(f.txtOrderBillNo->text(), next);
    EXPECT_EQ(f.txtOrderKotNo->text(), next);
    EXPECT_EQ(f.txtWaiterNo->currentText(), "GIFT SHOP");
    EXPECT_EQ(f.txtOrderTime->currentText(), "OTHERS");

    auto takeUp = [&](const char* table) {
        f.txtTableNo->setText(QString::fromLatin1(table));
        f.txtTableNo_KeyPress();
        ASSERT_TRUE(f.cmdUpdate->isEnabled());
    };
    struct Question {
        const char* text;
    };
    auto expectQuestion = [&](const Question& q) {
        ASSERT_FALSE(prompts.shown().isEmpty());
        const auto& s = prompts.shown().last();
        EXPECT_EQ(s.text, q.text);
        EXPECT_EQ(s.title, "Message");
        EXPECT_EQ(s.icon, ui::Icon::Question);
        EXPECT_EQ(s.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(s.defaultButton, ui::Answer::No);
    };
    // Continue Order: No sends the cursor to New Entry and changes nothing.
    takeUp("W1");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    expectQuestion({"Do you want to continue this table...???"});
    EXPECT_TRUE(f.cmdNewtable->hasFocus());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // Yes, a line picked, the quantity changed, Edit answered No: nothing written.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    f.DataGrid1_Click(0);
    ASSERT_EQ(f.txtItemCode->text(), "GS001");
    const QString before = test::storedRows(database(), "SELECT * FROM salesGF ORDER BY kotno, itemcode").join('\n');
    const int audits = rows("tblAudit");
    f.txtOredrQty->setText("5");
    f.txtOredrQty_LostFocus();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.cmdItemEdit, Qt::LeftButton);
    expectQuestion({"Do you want to edit this item...???"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM salesGF ORDER BY kotno, itemcode").join('\n'), before);
    EXPECT_EQ(rows("tblAudit"), audits);
    EXPECT_TRUE(f.cmdItemEdit->isEnabled());
    // Item Cancel of the picked line of two: no question, no audit row.
    prompts.clear();
    QTest::mouseClick(f.cmdItemcancel, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(rows("salesGF", "tableno = 'W1'"), 1);
    EXPECT_EQ(rows("salesGF", "tableno = 'W1' AND itemcode = 'GS002'"), 1);
    EXPECT_EQ(rows("tblAudit"), audits);
    EXPECT_FALSE(f.cmdItemcancel->isEnabled());
    EXPECT_FALSE(f.cmdItemEdit->isEnabled());

    // The only line of W2: refused, the cursor on New Entry.
    QTest::mouseClick(f.cmdSavetable, Qt::LeftButton);
    takeUp("W2");
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    f.DataGrid1_Click(0);
    prompts.clear();
    QTest::mouseClick(f.cmdItemcancel, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Single item can not be deleted...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(f.cmdNewtable->hasFocus());
    EXPECT_EQ(rows("salesGF", "tableno = 'W2'"), 1);
}

// The Service box adds "GIFT SHOP" to the Service Type list at each leave,
// however it is left, so the list grows by one entry a visit; the type
// picked by the keys is the line's stored `time`, its Service text its
// `waiterno`.
TEST_F(GiftShopForm, EachLeaveOfServiceAddsGiftShopToTheTypesAndTheTypePickedIsTheLinesOwn)
{
    frmGFOrder& f = giftShopTableW1ByTheKeys();
    const QStringList types{"GENTS", "LADIES", "KIDS", "OTHERS", "FOOD", "BEVERAGE"};
    auto shownTypes = [&] {
        QStringList l;
        for (int i = 0; i < f.txtOrderTime->count(); ++i)
            l << f.txtOrderTime->itemText(i);
        return l;
    };
    ASSERT_EQ(shownTypes(), types);
    struct Leave {
        const char* how;
        std::function<void()> leave;
    };
    const Leave leaves[] = {
        {"Tab", [&] { QTest::keyClick(f.txtWaiterNo, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(f.txtWaiterNo, Qt::Key_Backtab); }},
        {"a click on Item Name", [&] { QTest::mouseClick(f.txtOrderItemName, Qt::LeftButton); }},
    };
    QStringList want = types;
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.how);
        f.txtWaiterNo->setFocus();
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.txtWaiterNo);
        l.leave();
        test::settle();
        want << "GIFT SHOP";
        EXPECT_EQ(shownTypes(), want);
    }
    EXPECT_EQ(f.txtWaiterNo->currentText(), "GIFT SHOP");

    // The last type picked by the keys.
    f.txtOrderTime->setFocus();
    test::settle();
    QTest::keyClick(f.txtOrderTime, Qt::Key_End);
    EXPECT_EQ(f.txtOrderTime->currentText(), "GIFT SHOP");
    QTest::keyClick(f.txtOrderTime, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.txtOrderRate)
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");

    f.txtItemCode->setFocus();
    QTest::keyClicks(f.txtItemCode, "GS001");
    QTest::keyClick(f.txtItemCode, Qt::Key_Tab);
    test::settle();
    f.txtOredrQty->setFocus();
    QTest::keyClicks(f.txtOredrQty, "3");
    QTest::keyClick(f.txtOredrQty, Qt::Key_Tab);
    test::settle();
    f.txtOrderKotNo->setFocus();
    QTest::keyClick(f.txtOrderKotNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(" | "));
    EXPECT_EQ(test::storedRows(database(), "SELECT tableno, roomno, waiterno, time, quentity, unitprice, totalprice, "
                                           "person FROM salesGF"),
              QStringList{"tableno=W1 | roomno=0 | waiterno=GIFT SHOP | time=GIFT SHOP | quentity=3 | unitprice=600 | "
                          "totalprice=1800 | person=7"});
}

// The Service Type left by a click on any other box of the order page ends
// in the Rate, where every other box keeps the click.
TEST_F(GiftShopForm, TheServiceTypeLeftByAClickOnAnyOtherBoxSendsTheFocusToTheRate)
{
    frmGFOrder& f = giftShopTableW1ByTheKeys();
    struct GiftShopTypeClick {
        const char* clicked;
        QWidget* box;
    };
    const GiftShopTypeClick clicks[] = {
        {"Item Name", f.txtOrderItemName},
        {"Item Code", f.txtItemCode},
        {"Quantity", f.txtOredrQty},
        {"Service", f.txtWaiterNo},
    };
    for (const GiftShopTypeClick& c : clicks) {
        SCOPED_TRACE(c.clicked);
        ASSERT_TRUE(c.box->isEnabled() && c.box->isVisible());
        f.txtOrderTime->setFocus();
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.txtOrderTime);
        QTest::mouseClick(c.box, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), f.txtOrderRate)
            << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(" | "));
}

// Continue Order takes the bill up again with its room, staff and service
// locked, its Order No. still open: the items added now carry the order
// number typed, the bill's list of order numbers holds both, and the next
// line stored locks the box again.
TEST_F(GiftShopForm, AContinuedBillTakesItsNewItemsUnderTheOrderNumberTyped)
{
    frmGFOrder& f = opened();
    test::activateWindowOf(&f);
    auto typeEnter = [](QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        test::settle();
    };
    // An item taken from the list by Enter, its quantity, then Enter along
    // the Rate to the Order No., where the number typed stores the line.
    auto addItem = [&](const char* code, const QString& orderNo) {
        const auto found = f.ListMenuTarvi->findItems(QString::fromLatin1(code), Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1);
        f.ListMenuTarvi->setFocus();
        f.ListMenuTarvi->setCurrentItem(found[0]);
        QTest::keyClick(f.ListMenuTarvi, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(f.txtOredrQty->hasFocus());
        typeEnter(f.txtOredrQty, "1");
        ASSERT_TRUE(f.txtOrderRate->hasFocus());
        QTest::keyClick(f.txtOrderRate, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(f.txtOrderKotNo->hasFocus());
        typeEnter(f.txtOrderKotNo, orderNo);
    };
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    typeEnter(f.txtTableNo, "W1");
    typeEnter(f.txtPAX, "7");
    addItem("GS001", "7");
    EXPECT_TRUE(f.txtOrderKotNo->isReadOnly());

    QTest::mouseClick(f.cmdSavetable, Qt::LeftButton);
    typeEnter(f.txtTableNo, "W1");
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(f.txtOrderKotNo->text(), "7");
    EXPECT_FALSE(f.txtOrderKotNo->isReadOnly());
    for (QLineEdit* e : {f.txtTableNo, f.txtOrderBillNo, f.txtPAX})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    for (QComboBox* c : {f.txtWaiterNo, f.txtOrderTime}) {
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(formkit::listLocked(c)) << c->objectName().toStdString();
    }
    addItem("GS002", "3");
    EXPECT_TRUE(f.txtOrderKotNo->isReadOnly());
    EXPECT_EQ(test::storedRows(database(), "SELECT itemcode, kotno, tableno, person, waiterno, time, KotMain FROM salesGF "
                                           "ORDER BY LineId"),
              (QStringList{"itemcode=GS001 | kotno=1 | tableno=W1 | person=7 | waiterno=GIFT SHOP | time=OTHERS | kotmain=7",
                           "itemcode=GS002 | kotno=1 | tableno=W1 | person=7 | waiterno=GIFT SHOP | time=OTHERS | kotmain=3"}));
    EXPECT_TRUE(prompts.texts().isEmpty() || prompts.texts() == QStringList{"Do you want to continue this table...???"})
        << prompts.texts().join('|').toStdString();

    process(f, "W1", "0");
    EXPECT_EQ(database().query("SELECT KotMain FROM tblDiscountGF WHERE kotno = 1").text("KotMain"), "3, 7");
}

// Refresh reloads the order page as the window opens: the types each leave
// of Service added are gone, and Service shows its own list's entry.
TEST_F(GiftShopForm, RefreshGivesTheServiceListsBackAsTheWindowOpens)
{
    frmGFOrder& f = opened();
    test::activateWindowOf(&f);
    auto entries = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    const QStringList types = entries(f.txtOrderTime), services = entries(f.txtWaiterNo);
    const QString serviceShown = f.txtWaiterNo->currentText(), typeShown = f.txtOrderTime->currentText();
    ASSERT_EQ(types, (QStringList{"GENTS", "LADIES", "KIDS", "OTHERS", "FOOD", "BEVERAGE"}));
    ASSERT_EQ(services, QStringList{"MINI BAR"});
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    test::settle();
    for (int i = 0; i < 2; ++i) {
        f.txtWaiterNo->setFocus();
        test::settle();
        QTest::keyClick(f.txtWaiterNo, Qt::Key_Tab);
        test::settle();
    }
    ASSERT_EQ(entries(f.txtOrderTime).size(), 8);
    for (QPushButton* refresh : {f.cmdRef2, f.cmdRef}) {
        SCOPED_TRACE(refresh->objectName().toStdString());
        f.Pesk->setCurrentIndex(refresh == f.cmdRef ? 1 : 0);
        test::settle();
        QTest::mouseClick(refresh, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(entries(f.txtOrderTime), types);
        EXPECT_EQ(entries(f.txtWaiterNo), services);
        EXPECT_EQ(f.txtWaiterNo->currentText(), serviceShown);
        EXPECT_EQ(f.txtOrderTime->currentText(), typeShown);
        EXPECT_EQ(f.Pesk->currentIndex(), 0);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
}

// Locked to the bill (its first line stored, Continue Order, a line picked),
// Service and Service Type stay enabled: Tab and Shift+Tab stop in them, no
// key, wheel or press changes their entry, and they show it in the normal
// colours. Disabled, they were greyed, skipped by Tab, and the leave of
// Service that grows the types never ran.
TEST_F(GiftShopForm, TheServiceListsLockedToTheBillAreReachedByTabAndRefuseEveryChange)
{
    struct GiftLockWay {
        const char* name;
        std::function<void(frmGFOrder&)> lock;
    };
    const GiftLockWay ways[] = {
        {"first line stored", [](frmGFOrder&) {}},
        {"Continue Order", [&](frmGFOrder& f) {
             QTest::mouseClick(f.cmdSavetable, Qt::LeftButton);
             f.txtTableNo->setText("W1");
             f.txtTableNo_KeyPress();
             prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
             QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
         }},
        {"a line picked", [](frmGFOrder& f) { f.DataGrid1_Click(0); }},
    };
    for (const GiftLockWay& way : ways) {
        SCOPED_TRACE(way.name);
        frmGFOrder& f = opened();
        sell(f, "W1", {{"GS001", "1"}});
        test::activateWindowOf(&f);
        test::settle();
        way.lock(f);
        test::settle();
        for (QComboBox* list : {f.txtWaiterNo, f.txtOrderTime})
            test::expectListLockedInPlace(list);
        forms::unloadAll();
        test::settle();
    }
    EXPECT_TRUE(prompts.texts().isEmpty() || prompts.texts() == QStringList{"Do you want to continue this table...???"})
        << prompts.texts().join('|').toStdString();
}

// A line left with one box empty, Order No. left by Tab: the boxes are
// tested in the form's order, each empty one refused in its own words,
// titled "Warning", the cursor put where the form puts it (an empty Total
// Price sends it to the Quantity, an empty Order No. leaves it where the Tab
// took it), and nothing is stored.
TEST_F(GiftShopForm, EachEmptyBoxOfALineIsRefusedInItsOwnWordsWithItsFocus)
{
    frmGFOrder& f = giftShopTableW1ByTheKeys();
    struct GiftShopEmptyBox {
        QLineEdit* box;
        const char* text;
        QWidget* focus;  // nullptr: left where the Tab took it
    };
    const GiftShopEmptyBox cases[] = {
        {f.txtTableNo, "Insert the (Room No)...!!!", f.txtTableNo},
        {f.txtItemCode, "Insert the (Item Code)...!!!", f.txtItemCode},
        {f.txtPAX, "Insert the (Staff Id)...!!!", f.txtPAX},
        {f.txtOrderItemName, "Insert the (Item Name) Food or Beverage...!!!", f.txtOrderItemName},
        {f.txtOredrQty, "Insert the (Quentity)...!!!", f.txtOredrQty},
        {f.txtOrderRate, "Insert the (Rate)...!!!", f.txtOrderRate},
        {f.txtOrderTotalPrice, "Insert the (Total Price)...!!!", f.txtOredrQty},
        {f.txtOrderKotNo, "Your (Bill No.) is empty...!!!", nullptr},
    };
    for (const GiftShopEmptyBox& c : cases) {
        SCOPED_TRACE(c.text);
        // Every box of the line filled as the keys fill it, then the one emptied.
        f.txtItemCode->setFocus();
        test::settle();
        f.txtItemCode->selectAll();
        QTest::keyClicks(f.txtItemCode, "GS001");
        QTest::keyClick(f.txtItemCode, Qt::Key_Tab);
        test::settle();
        f.txtOredrQty->setFocus();
        f.txtOredrQty->selectAll();
        QTest::keyClicks(f.txtOredrQty, "2");
        QTest::keyClick(f.txtOredrQty, Qt::Key_Tab);
        test::settle();
        ASSERT_FALSE(f.txtOrderTotalPrice->text().isEmpty());
        c.box->setText(QString());
        f.txtOrderKotNo->setFocus();
        test::settle();
        prompts.clear();
        QTest::keyClick(f.txtOrderKotNo, Qt::Key_Tab);
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1) << qPrintable(prompts.texts().join(" | "));
        EXPECT_EQ(prompts.shown()[0].text, c.text);
        EXPECT_EQ(prompts.shown()[0].title, "Warning");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        if (c.focus)
            EXPECT_EQ(QApplication::focusWidget(), c.focus)
                << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        else
            EXPECT_NE(QApplication::focusWidget(), f.txtOrderKotNo);
        EXPECT_EQ(rows("salesGF"), 0);
        // What the line lacked, given back for the next case.
        if (c.box == f.txtTableNo)
            f.txtTableNo->setText("W1");
        if (c.box == f.txtPAX)
            f.txtPAX->setText("7");
        if (c.box == f.txtOrderKotNo)
            f.txtOrderKotNo->setText(f.txtOrderBillNo->text());
    }
}

// A room's bill received by the keys alone: the tab clicked, the room and
// Enter, 10 % and Enter to "&Ok", Enter on "&Ok" and on "Process", Enter in
// the full Amount offers "Room Transfer" to the bill's room, Enter there
// and Space on "Bill &Receive". The settled row, the folio line (its `st`
// the items' total at the discount, to the whole Taka, half to even) and the
// receipt's audit row read back whole.
TEST_F(GiftShopForm, ARoomsBillReceivedByTheKeysStoresItsRowsWhole)
{
    inHouse(101);
    frmGFOrder& f = opened();
    sell(f, "101", {{"GS001", "1"}, {"GS003", "3"}});  // 600 + 148.5
    test::activateWindowOf(&f);
    QTest::mouseClick(f.Pesk->tabBar(), Qt::LeftButton, {}, f.Pesk->tabBar()->tabRect(1).center());
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtPrTableNo);
    QTest::keyClicks(f.txtPrTableNo, "101");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    test::settle();
    f.txtFoodDis->setFocus();
    f.txtFoodDis->selectAll();
    QTest::keyClicks(f.txtFoodDis, "10");
    for (QWidget* next : {static_cast<QWidget*>(f.cmdOk), static_cast<QWidget*>(f.cmdBillPrint),
                          static_cast<QWidget*>(f.txtAmount)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
        report::closePreviews();
        test::activateWindowOf(&f);
        ASSERT_EQ(QApplication::focusWidget(), next) << qPrintable(next->objectName());
    }
    // 748.50 less 74.85 is 673.65; 67.36 service (67.365 to the even poisa),
    // 111.15 VAT: 852 to the whole Taka.
    EXPECT_EQ(f.txtTotalPrice->text(), "673.65");
    EXPECT_EQ(f.txtAmount->text(), "852");
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cbocharge);
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    QTest::keyClick(f.cbocharge, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    prompts.clear();
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: The bill is posted in room no : 101"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billGF"),
              QStringList{"tableno=0 | roomno=101 | chargeto=101 | date=03/30/2024 | kotno=1 | waiterno=GIFT SHOP | "
                          "totalprice=673.65 | amount=852 | paymode=Room Transfer | discount=0 | paid=1 | "
                          "disamount=74.85 | time=OTHERS | scode=RT001 | userid=CASHIER | kotmain=1 | cancelreason=NULL"});
    // The net takes the whole Taka's rounding (852 less 67.36 and 111.15).
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1", {}, {"time"}),
              QStringList{"itemid=1 | date=03/30/2024 | billno=202403300101 | roomno=101 | name=JOHN SMITH | passno= | "
                          "sname=GIFT SHOP | ammount=673.49 | credit=0 | dollarrate=NULL | trno=NULL | checkorate=NULL | bfast=N | "
                          "nat=BRITISH | fldadd=London | cto=0 | payment=NULL | close=0 | sel=1 | st=75 | nameco=N/A | "
                          "balance=NULL | print=NULL | service=67.36 | tax=111.15 | scode=JSS03 | trbillno=1 | paid_out=NULL | "
                          "gtype=WALK-IN | userid=CASHIER | time=? | regno=giftshop | fldshiftid=NULL | "
                          "mgremarks=N/A | gstremarks=N/A"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit "
                                           "WHERE fldDetails = 'Gift Shop Bill Receive'"),
              QStringList{"flddetails=Gift Shop Bill Receive | fldaction=Bill No.: 1, Price: 673.65, Amount: 852, "
                          "Payable: 852, Discount %: 0 | flddate=03/30/2024 | flduser=CASHIER | "
                          "fldwhat=Pay Mode: Room Transfer, Charge To: 101"});
    EXPECT_EQ(rows("salesGF", "paid = 'Y' AND closer = 'Y'"), 2);
}
