// The handlers the three small desks' order windows share, driven on each
// desk's own form: each keeps its own answer where the desks differ (the
// pay mode's Enter, the charge-to's checks and guests, the menu pick).

#include "desktop/entry.h"
#include "support/billwatchedtest.h"
#include "desktop/forms.h"
#include "laundry/windows/frmhldorder.h"
#include "giftshop/windows/frmgforder.h"
#include "spa/windows/frmspaorder.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <typeinfo>

using namespace hotel;

namespace {

// Ties the name windows::open takes to the type forms::findInstance searches by. Both must stand
// for the same form, or opened() finds nothing to hand back. Rows are copied into each test's
// cases, but a copy keeps the same form pointer.
struct DeskRow {
    const char* form;
    const std::type_info* type;
};

const DeskRow kGiftShop{"frmGFOrder", &typeid(frmGFOrder)};
const DeskRow kSpa{"frmSPAOrder", &typeid(frmSPAOrder)};
const DeskRow kLaundry{"frmHLDOrder", &typeid(frmHLDOrder)};

}  // namespace

// Seeds one company, ACME LTD, and one stay, in room 101, so the tests have one charge-to of each
// kind that is accepted; 999 and NOBODY LTD are never stored and serve as the unknown ones. Each
// test opens a desk's form, drives its handlers directly and unloads it before the next desk's
// turn.
class DeskOrderWindows : public test::BillWatchedTest {
protected:
    void prepare() override
    {
        BillWatchedTest::prepare();
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME LTD', 'COMPANY', NULL)");
        test::addRoom(database(), {.no = 101});
        // Only the room is set, so the tests don't know the guest's name beforehand; where they
        // need it they read it from the form.
        test::StaySpec s;
        s.room = 101;
        test::addStay(database(), s);
    }

    // Opens a desk's form by name, then fetches the live instance by its type and returns it as
    // the base class the three forms share, so one test body can drive them all. The form is not
    // owned by the caller; the tests end its life with Unload() or forms::unloadAll().
    DeskOrderWindow& opened(const DeskRow& desk)
    {
        windows::open(QString::fromLatin1(desk.form));
        auto* f = dynamic_cast<DeskOrderWindow*>(forms::findInstance(*desk.type));
        EXPECT_NE(f, nullptr) << desk.form;
        // Whatever was said while opening is dropped, so a test sees only the messages its own
        // steps cause.
        prompts.clear();
        return *f;
    }
};

// Runs the Enter handler with "Credit" chosen. Save must come on at all three desks, while the
// charge-to list appears, already filled with companies, only at the Spa.
TEST_F(DeskOrderWindows, EnterInThePayModeOpensBillReceiveAndOnlyTheSpaRunsTheModesTurnWithIt)
{
    struct Case {
        DeskRow desk;
        bool chargeToShown;  // "Credit" offers the companies at once
    };
    for (const Case& c : {Case{kGiftShop, false}, Case{kLaundry, false}, Case{kSpa, true}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        // Enabled by hand because this test skips the amount box, and leaving that box is what
        // opens the pay mode.
        f.cboPay->setEnabled(true);
        f.cboPay->setCurrentIndex(f.cboPay->findText("Credit"));
        // findText gives -1 for a mode the desk does not offer, which would deselect the list and
        // run the handler with no mode at all.
        ASSERT_GE(f.cboPay->currentIndex(), 0);
        f.cboPay_KeyPress();
        EXPECT_TRUE(f.cmdSave->isEnabled());
        // isHidden() reads the widget's own hidden state. isVisible() would also be false when a
        // parent, such as a tab page not in front, is not showing.
        EXPECT_EQ(!f.cbocharge->isHidden(), c.chargeToShown);
        if (c.chargeToShown) {
            EXPECT_GE(f.cbocharge->findText("ACME LTD"), 0);
        }
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, TheChargeToRefusesARoomNotInHouseAndAnUnknownCompanyInEachDesksWords)
{
    struct Case {
        DeskRow desk;
        QString companyRefusal;
    };
    // The %1 stands for the line break, the one place where the wording differs: the Spa breaks
    // with \r\n, the other two with \n.
    const QString unknown = QStringLiteral("This Company Name Is Not Exsist.%1Please Put the Right Company Name..");
    for (const Case& c : {Case{kGiftShop, unknown.arg("\n")}, Case{kLaundry, unknown.arg("\n")},
                          Case{kSpa, unknown.arg("\r\n")}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        f.cbocharge->clear();
        // A known and an unknown entry of each kind. The list is filled by hand so that even the
        // unknown ones can be selected by their text.
        f.cbocharge->addItems({"101", "999", "ACME LTD", "NOBODY LTD"});
        // Selects an entry and returns what leaving the box says. The prompts are cleared between
        // the two, so a message raised by the selection itself is not counted.
        auto pick = [&](const QString& text) {
            f.cbocharge->setCurrentIndex(f.cbocharge->findText(text));
            prompts.clear();
            f.cbocharge_LostFocus();
            return shownMessagesOf(prompts);
        };
        EXPECT_TRUE(pick("101").isEmpty());
        EXPECT_EQ(f.cbocharge->currentText(), "101");
        EXPECT_TRUE(pick("ACME LTD").isEmpty());
        EXPECT_EQ(pick("999"), QStringList{"EMPTY: This Room no. is not Exsist or Checked Out."});
        // A refusal empties the choice but must leave the entries in place, as the next pick still
        // looks up NOBODY LTD in the same list.
        EXPECT_TRUE(f.cbocharge->currentText().isEmpty());
        EXPECT_EQ(pick("NOBODY LTD"), QStringList{"COMPANY NAME: " + c.companyRefusal});
        EXPECT_TRUE(f.cbocharge->currentText().isEmpty());
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, APickedRoomShowsItsGuestAndTheSpaKeepsTheLastNameForARoomWithoutAStay)
{
    struct Case {
        DeskRow desk;
        bool keepsName;
    };
    for (const Case& c : {Case{kGiftShop, false}, Case{kLaundry, false}, Case{kSpa, true}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        f.cbocharge->clear();
        // The order matters: 101 puts a name in the label first, so the step to 999 can tell a
        // kept name from a cleared one.
        f.cbocharge->addItems({"101", "999", "ACME LTD"});
        f.cbocharge->setCurrentIndex(0);
        f.cbocharge_Click();
        const QString guest = f.lblgName->text();
        EXPECT_FALSE(guest.isEmpty());
        f.cbocharge->setCurrentIndex(1);
        f.cbocharge_Click();
        EXPECT_EQ(f.lblgName->text(), c.keepsName ? guest : QString());
        // A company clears the name at every desk, so the Spa's keeping of it is limited to a room
        // without a stay.
        f.cbocharge->setCurrentIndex(2);
        f.cbocharge_Click();
        EXPECT_TRUE(f.lblgName->text().isEmpty());
        f.Unload();
    }
}

// The entry's last characters are the code and all before them is the name, trailing spaces
// included. The 18 characters of "Brass Boat   GS001" split into 13 and 5; the Spa takes 3, so
// "Massage   M01" splits into 10 and 3.
TEST_F(DeskOrderWindows, AMenuPickTakesTheDesksCodeWidthAndOnlyTheSpaPutsOneInTheQuantity)
{
    struct Case {
        DeskRow desk;
        QString entry, code, name, quantity;
    };
    for (const Case& c : {Case{kGiftShop, "Brass Boat   GS001", "GS001", "Brass Boat   ", ""},
                          Case{kLaundry, "Shirt   LA001", "LA001", "Shirt   ", ""},
                          Case{kSpa, "Massage   M01", "M01", "Massage   ", "1"}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        f.ListMenuTarvi->clear();
        f.ListMenuTarvi->addItem(c.entry);
        f.ListMenuTarvi->setCurrentRow(0);
        // First try with no table number: the pick must leave the item code empty. The same row is
        // then picked again with 101 filled in.
        f.txtTableNo->clear();
        f.ListMenuTarvi_DblClick();
        EXPECT_TRUE(f.txtItemCode->text().isEmpty());  // no room, no pick
        f.txtTableNo->setText("101");
        f.txtOredrQty->clear();
        // Compares the pointers, not the text, which works because the case's row was copied from
        // kSpa. The answer has to be queued before the double click, since the question comes up
        // inside the handler.
        if (c.desk.form == kSpa.form)
            prompts.answer(ui::Answer::No);  // no "SPA" item of the name: No keeps it
        f.ListMenuTarvi_DblClick();
        EXPECT_EQ(f.txtItemCode->text(), c.code);
        EXPECT_EQ(f.txtOrderItemName->text(), c.name);
        EXPECT_EQ(f.txtOredrQty->text(), c.quantity);
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, ThePayModesTurnFollowsItsRuleOnTheGiftShopAndTheLaundry)
{
    struct Case {
        const char* mode;
        bool chargeToShown, roomOffered, companyOffered, reasonShown, saveOn;
    };
    // Room Transfer offers rooms only and Credit companies only, while Complimentary offers both.
    // Complimentary and Void both show the reason box, but only Complimentary turns Save off.
    const Case cases[] = {
        {"Room Transfer", true, true, false, false, true},
        {"Credit", true, false, true, false, true},
        {"Complimentary", true, true, true, true, false},
        {"Void", false, false, false, true, true},
    };
    for (const DeskRow& desk : {kGiftShop, kLaundry}) {
        DeskOrderWindow& f = opened(desk);
        auto* reason = f.findChild<QWidget*>("fraRestCancel");
        ASSERT_NE(reason, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(desk.form, c.mode).toStdString());
            // One form serves all four modes, so each starts from the same state: nothing shown,
            // no entries, Save on. Without this, what Credit left behind could pass for
            // Complimentary's own doing, and a Save already off would prove nothing.
            reason->hide();
            f.cbocharge->hide();
            f.cbocharge->clear();
            f.cmdSave->setEnabled(true);
            f.cboPay->setCurrentIndex(f.cboPay->findText(c.mode));
            ASSERT_GE(f.cboPay->currentIndex(), 0);
            f.cboPay_LostFocus();
            EXPECT_EQ(!f.cbocharge->isHidden(), c.chargeToShown);
            EXPECT_EQ(f.cbocharge->findText("101") >= 0, c.roomOffered);
            EXPECT_EQ(f.cbocharge->findText("ACME LTD") >= 0, c.companyOffered);
            EXPECT_EQ(!reason->isHidden(), c.reasonShown);
            EXPECT_EQ(f.cmdSave->isEnabled(), c.saveOn);
        }
        // The loop hides the charge-to before every mode, so it can't show that a handler hides
        // it. Here Credit shows it first, and Cash must then take it away.
        if (desk.form == kGiftShop.form) {
            // A plain mode hides what a charging mode showed.
            f.cboPay->setCurrentIndex(f.cboPay->findText("Credit"));
            f.cboPay_LostFocus();
            f.cboPay->setCurrentIndex(f.cboPay->findText("Cash"));
            f.cboPay_LostFocus();
            EXPECT_FALSE(!f.cbocharge->isHidden());
        }
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, ATypedCodeOrNameFillsTheItemAndAnUnknownOneAsksWithEachDesksDefaultAnswer)
{
    // The two desks read their items from different tables, the gift shop from Menu and the Spa
    // from MenuSPA, so each needs its own row.
    database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) "
                    "VALUES('GS001', 'Brass Boat', 600, 0, 'Others', 'GIFT SHOP')");
    database().exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES('M01', 'Massage', 500, 'SPA', 'SPA')");
    struct Case {
        DeskRow desk;
        QString typed, code, name, rate;
        ui::Answer unknownDefault;  // Enter on "Sorry item not foud..."
    };
    for (const Case& c : {Case{kGiftShop, "gs001", "GS001", "Brass Boat", "600", ui::Answer::Yes},
                          Case{kSpa, "m01", "M01", "Massage", "500", ui::Answer::Yes}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        // Typed in small letters on purpose: the item must still be found, and the box must end up
        // with the code as stored, "gs001" becoming "GS001".
        f.txtItemCode->setText(c.typed);
        f.txtItemCode_LostFocus();
        EXPECT_EQ(f.txtItemCode->text(), c.code);
        EXPECT_EQ(f.txtOrderItemName->text(), c.name);
        EXPECT_EQ(f.txtOrderRate->text(), c.rate);
        prompts.clear();
        f.txtItemCode->setText("ZZ9");
        f.txtItemCode_LostFocus();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Sorry item not foud,do you want to continue ?");
        EXPECT_EQ(prompts.shown()[0].defaultButton, c.unknownDefault);
        // The refused code is gone from the box, so the code checked further down can only have
        // come from the typed name.
        EXPECT_TRUE(f.txtItemCode->text().isEmpty());

        // The name as it is typed: the entries it begins, and its item once whole.
        f.txtOrderItemName->clear();
        f.txtOrderRate->clear();
        // No handler is called here: the change of text itself must narrow the list to the one
        // matching entry and fill in the code and rate.
        f.txtOrderItemName->setText(c.name);
        EXPECT_EQ(f.ListMenuTarvi->count(), 1);
        EXPECT_EQ(f.txtItemCode->text(), c.code);
        EXPECT_EQ(f.txtOrderRate->text(), c.rate);
        prompts.clear();
        // No menu entry begins with these letters, so the same kind of question must come up,
        // once, with the same default button.
        f.txtOrderItemName->setText("Qqq");
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].defaultButton, c.unknownDefault);
        f.Unload();
    }
}

// Leaving the quantity: a number gives the line's total; a text that is no
// number is answered with the form's words and the box emptied; a number
// past the box's places or bound is refused naming the box and its bound,
// its text kept and marked for the clerk to correct.
TEST_F(DeskOrderWindows, TheQuantityGivesTheLinesTotalOrIsEmptiedOrRefusedNamingItsBound)
{
    const QString giftBound = "Message: Quantity must be a number from 0 to 100000, with at most 3 decimals ...!!!";
    const QString spaBound =
        "Message: Quantity/ Hours must be a number from 0 to 1000000000, with at most 3 decimals ...!!!";
    const QString noNumber = "Number: Please Enter Number";
    struct Case {
        DeskRow desk;
        const char* typed;
        QString total;  // "": no total computed
        QString told;   // "": nothing said
    };
    // With a rate of 600, 1.5 gives 900 and the gift shop's highest quantity, 100000, gives
    // 60000000, while 100001 is refused. "1e3" and "10%" count as no number, yet -1 and 1.2345 are
    // numbers and so get the bound's words, the latter for its fourth decimal. Zero is accepted
    // silently but leaves the total empty.
    const Case cases[] = {
        {kGiftShop, "2", "1200", {}},       {kSpa, "2", "1200", {}},
        {kGiftShop, "1.5", "900", {}},      {kSpa, "1.5", "900", {}},
        {kGiftShop, "0", "", {}},           {kSpa, "0", "", {}},
        {kGiftShop, "two", "", noNumber},   {kSpa, "two", "", noNumber},
        {kGiftShop, "12abc", "", noNumber}, {kSpa, "12abc", "", noNumber},
        {kGiftShop, "1e3", "", noNumber},   {kSpa, "1e3", "", noNumber},
        {kGiftShop, "10%", "", noNumber},   {kSpa, "10%", "", noNumber},
        {kGiftShop, "", "", noNumber},      {kSpa, "", "", noNumber},
        {kGiftShop, "-1", "", giftBound},   {kSpa, "-1", "", spaBound},
        {kGiftShop, "1.2345", "", giftBound}, {kSpa, "1.2345", "", spaBound},
        {kGiftShop, "99999999999999", "", giftBound}, {kSpa, "99999999999999", "", spaBound},
        {kGiftShop, "100000", "60000000", {}}, {kGiftShop, "100001", "", giftBound},
        {kSpa, "2000000000", "", spaBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.desk.form, c.typed).toStdString());
        DeskOrderWindow& f = opened(c.desk);
        // The rate is set by hand, so no menu item has to be stored or looked up for the total.
        f.txtOrderRate->setText("600");
        f.txtOrderTotalPrice->clear();
        f.txtOredrQty->setText(c.typed);
        prompts.clear();
        f.txtOredrQty_LostFocus();
        EXPECT_EQ(f.txtOrderTotalPrice->text(), c.total);
        EXPECT_EQ(shownMessagesOf(prompts), c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        // No number: the box emptied, as the form's own words go with; a
        // number past the bound: what was typed left, the box marked.
        const bool pastBound = c.told == giftBound || c.told == spaBound;
        // Only the no-number answer empties the box; accepted and refused numbers alike stay as
        // typed.
        EXPECT_EQ(f.txtOredrQty->text(), c.told == noNumber ? QString() : QString::fromLatin1(c.typed));
        // Reads as "if past the bound, then marked"; for the other cases it demands nothing.
        EXPECT_TRUE(!pastBound || hotel::entry::isMarkedRefused(f.txtOredrQty));
        f.Unload();
    }
}

// With the table and order numbers filled and the line's boxes empty, the gift shop asks for the
// item code first and the Spa for the waiter. The laundry says nothing, but its Save for the line
// stays off like the others'.
TEST_F(DeskOrderWindows, LeavingTheOrderNumberNamesTheFirstEmptyBoxOnTheGiftShopAndSpaAndWaitsOnTheLaundry)
{
    struct Case {
        DeskRow desk;
        QStringList told;
    };
    for (const Case& c : {Case{kGiftShop, {"Warning: Insert the (Item Code)...!!!"}},
                          Case{kSpa, {"Warning: Insert the (Waiter No)...!!!"}}, Case{kLaundry, {}}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        for (QLineEdit* e : {f.txtItemCode, f.txtOrderItemName, f.txtOredrQty, f.txtOrderRate, f.txtOrderTotalPrice})
            e->clear();
        f.txtTableNo->setText("101");
        f.txtOrderKotNo->setText("7");
        prompts.clear();
        f.txtOrderKotNo_LostFocus();
        EXPECT_EQ(shownMessagesOf(prompts), c.told);
        EXPECT_FALSE(f.cmdSavetable->isEnabled());
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, APickedLineIsNeverStoredAgainAndItemCancelWithoutAPickIsTheGiftShopsOnlyWord)
{
    struct Case {
        DeskRow desk;
        QStringList cancelWithoutPick;  // the logic is asked only where the desk says why
    };
    // An empty list means the desk stays silent when Item Cancel is clicked with no line picked.
    for (const Case& c : {Case{kGiftShop, {"Warning: Select a record to edit...!!!"}}, Case{kSpa, {}}, Case{kLaundry, {}}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        f.txtOrderBillNo->setText("5");
        prompts.clear();
        f.cmdItemcancel_Click();
        EXPECT_EQ(shownMessagesOf(prompts), c.cancelWithoutPick);

        // A grid row of a line: every box of a line filled from it.
        f.txtTableNo->setText("101");
        // One cell for each grid column, in the grid's order; the code sits in the fourth, which
        // is what txtItemCode is checked against after the click.
        const QStringList row = {"101", "5", "7", "ZZ9", "Nothing", "1", "10", "10", "12", "3", "0", "", "OTHERS", "ZZ9", "42"};
        f.DataGrid1->setRowCount(1);
        for (int col = 0; col < int(row.size()); ++col)
            f.DataGrid1->setItem(0, col, new QTableWidgetItem(row[col]));
        f.DataGrid1_Click(0);
        EXPECT_TRUE(f.cmdItemEdit->isEnabled());
        EXPECT_EQ(f.txtItemCode->text(), "ZZ9");
        prompts.clear();
        // Every box is now filled, the state in which leaving the order number could take the line
        // for a new one. It must stay silent and keep the line open for editing.
        f.txtOrderKotNo_LostFocus();
        EXPECT_TRUE(shownMessagesOf(prompts).isEmpty());
        EXPECT_TRUE(f.cmdItemEdit->isEnabled());
        f.Unload();
    }
}

TEST_F(DeskOrderWindows, TheBillPagesRecallOkAndBillReceiveRefuseInTheSameWordsAndOnlyTheGiftShopCapitalisesTheTable)
{
    struct Case {
        DeskRow desk;
        QString typedAfterRecall;
    };
    for (const Case& c : {Case{kGiftShop, "W9"}, Case{kSpa, "w9"}, Case{kLaundry, "w9"}}) {
        SCOPED_TRACE(c.desk.form);
        DeskOrderWindow& f = opened(c.desk);
        // A table with no bill, in small letters: the recall is refused at each desk, and the text
        // left in the box shows whether the desk capitalises it.
        f.txtPrTableNo->setText("w9");
        prompts.clear();
        f.txtPrTableNo_KeyPress();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Your table no is wrong, select another table...!!!"});
        EXPECT_EQ(f.txtPrTableNo->text(), c.typedAfterRecall);
        EXPECT_TRUE(f.txtPrBillno->text().isEmpty());

        prompts.clear();
        // The refused recall left the bill number empty, so OK must refuse as well and keep Print
        // off.
        f.cmdOk_Click();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Enter the table No...!!!"});
        EXPECT_FALSE(f.cmdBillPrint->isEnabled());

        // Index -1 deselects the pay mode, so the receive step must stop at the missing pay type.
        f.cboPay->setCurrentIndex(-1);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"PAY: Pay Type Is Empty"});
        f.Unload();
    }
}

// Enter in the amount box moves on as Tab does, on the two desks whose
// amount takes it so: the pay-mode list it used to name is still disabled
// then, so the focus goes to the next box that takes it, and leaving the
// amount opens the pay mode.
TEST_F(DeskOrderWindows, EnterInTheAmountActsAsTabOnTheGiftShopAndTheLaundry)
{
    for (const DeskRow& desk : {kGiftShop, kLaundry}) {
        SCOPED_TRACE(desk.form);
        DeskOrderWindow& f = opened(desk);
        // A widget has keyboard focus only inside the active window, so without this the
        // hasFocus() checks could not hold.
        QApplication::setActiveWindow(f.window());
        // The amount box must be on the page in front before it can take the focus.
        f.Pesk->setCurrentIndex(1);
        f.txtnet->setText("500");
        f.txtAmount->setText("500");
        f.txtAmount->setEnabled(true);
        // Closed beforehand, so finding it enabled at the end proves that leaving the amount
        // opened it.
        f.cboPay->setEnabled(false);
        f.txtAmount->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.txtAmount->hasFocus());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // A real key event goes to the box itself rather than a direct handler call, because the
        // focus move is what is being tested. sendEvent delivers at once and does not take
        // ownership, so the event can live on the stack.
        QApplication::sendEvent(f.txtAmount, &enter);
        QApplication::processEvents();
        EXPECT_FALSE(f.txtAmount->hasFocus());
        EXPECT_TRUE(f.cboPay->isEnabled());
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        f.Unload();
    }
}


// Each desk's order window opens in the main window's top left corner.
TEST_F(DeskOrderWindows, EachDesksOrderWindowOpensInTheTopLeftCorner)
{
    for (const DeskRow& desk : {kGiftShop, kLaundry, kSpa}) {
        SCOPED_TRACE(desk.form);
        EXPECT_EQ(opened(desk).placement(), Placement::TopLeft);
        // No reference to the form is kept here, so all open forms are unloaded before the next
        // desk's turn.
        forms::unloadAll();
    }
}
