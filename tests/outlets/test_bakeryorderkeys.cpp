// The bakery's order tab typed into by real keys: "&New" and the KOT number
// it proposes, a table or a room typed and Enter, each refusal in the
// bakery's words, the waiter looked up by the number typed.

#include "orderfixture.h"
#include "outletkeys.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "desktop/reportlaunch.h"
#include "reportengine/report.h"
#include "support/billtabruns.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTableWidget>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

class BakeryOrderKeys : public OrderTest {
protected:
    OrderWindow& open()
    {
        EXPECT_TRUE(windows::open(QStringLiteral("frmRestOrderB")));
        OrderWindow* w = nullptr;
        for (QWidget* c : QApplication::allWidgets())
            if (c->objectName() == QLatin1String("frmRestOrderB"))
                if (auto* o = qobject_cast<OrderWindow*>(c))
                    w = o;
        EXPECT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        return *w;
    }
    void newBill(OrderWindow& w)
    {
        QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
        test::settle();
    }
    // "&New", then `table` typed into the table box and Enter.
    void typeTable(OrderWindow& w, const char* table)
    {
        newBill(w);
        QTest::keyClicks(w.txtTableNo, QString::fromLatin1(table));
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        test::settle();
    }
    // Enter in the order type, the meal chooser closed at once (BREAKFAST,
    // as it opens) or after LUNCH is picked.
    void chooseMeal(bool lunch)
    {
        prompts.onDialog([lunch](QDialog& d) {
            auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
            if (lunch)
                chooser.Option2->click();
            chooser.cmdClose_Click();
            return int(QDialog::Accepted);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    }
    // Each text typed into the box that has the focus, then Enter.
    static void typeAlongTheChain(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::settle();
        }
    }
    // Table `table` opened at LUNCH and one line of `code` typed along the
    // Enter chain, its KOT box left by Enter.
    void typeLine(OrderWindow& w, const char* table, const char* code, const char* qty)
    {
        typeTable(w, table);
        chooseMeal(true);
        typeAlongTheChain({"1", "2", code, "", qty});
        w.txtOrderKotNo->setFocus();
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
        test::settle();
    }
};

}  // namespace

// "&New" proposes the bakery's next bill number, the largest of its lines
// plus one, and leaves only the table box enabled, empty and focused.
TEST_F(BakeryOrderKeys, NewProposesTheNextBillNumberAndOpensTheTableBoxAlone)
{
    seed("INSERT INTO salesB(kotno, tableno, roomno, itemcode, itemname, quentity, unitprice, totalprice, closer, "
         "cancel, staffno, Flug, paid, date) VALUES(57, '9', 0, 'K0001', 'Cake', 1, 500, 500, 'Y', 'N', 3, 9, 'Y', ?)",
         {QDate(2024, 3, 29)});
    OrderWindow& w = open();
    newBill(w);
    EXPECT_EQ(w.txtOrderKotNo->text(), "58");
    EXPECT_EQ(QApplication::focusWidget(), w.txtTableNo);
    EXPECT_TRUE(w.txtTableNo->isEnabled());
    for (QWidget* f : std::initializer_list<QWidget*>{w.txtWaiterNo, w.txtItemCode, w.txtPAX, w.txtOrderItemName,
                                                       w.txtOredrQty, w.txtOrderRate, w.txtOrderBillNo,
                                                       w.txtOrderTotalPrice, w.ListMenuRestaurant, w.lstVwService})
        EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
    EXPECT_EQ(w.txtOrderTime->currentText(), "Bakery");
    EXPECT_FALSE(w.txtOrderTime->isEnabled());
}

// A room typed into the table box and Enter: "R" alone is emptied without a
// word, a room not in house is refused naming it, a no-posting guest's room
// is warned of and opens, r-lower-case is the room and shows upper-cased.
TEST_F(BakeryOrderKeys, ARoomTypedAndEnterIsCheckedInTheBakerysWords)
{
    inHouse(305, true);
    inHouse(12);
    struct Case {
        const char* typed;
        QStringList messages;
        const char* left;  // the box after Enter
        bool opens;        // the order type takes the focus
    };
    const Case cases[] = {
        {"R", {}, "", false},
        {"R999", {"Warning: Room # 999 is not occupied room...!!!"}, "", false},
        // No room number after the R: refused as "R" alone is, never taken
        // as room 12 by its leading digits.
        {"R12A", {}, "", false},
        {"r1-2", {}, "", false},
        {"r305", {"No Posting: Room charge not allow ...!!!"}, "r305", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::unloadAll();
        OrderWindow& w = open();
        newBill(w);
        ASSERT_EQ(QApplication::focusWidget(), w.txtTableNo);
        prompts.clear();
        QTest::keyClicks(w.txtTableNo, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), c.messages);
        if (c.opens) {
            EXPECT_EQ(QApplication::focusWidget(), w.txtOrderTime);
            EXPECT_TRUE(w.txtItemCode->isEnabled());
            EXPECT_EQ(w.txtTableNo->text(), "R305");  // upper-cased as the box is left
        } else {
            EXPECT_EQ(w.txtTableNo->text(), QString::fromLatin1(c.left));
            EXPECT_EQ(QApplication::focusWidget(), w.txtTableNo);
        }
    }
}

// The waiter id typed on a free table and left: a waiter's number is taken
// and the covers box is next; an id of no waiter, or a number with more
// after it, is refused naming the text, emptied and typed again.
TEST_F(BakeryOrderKeys, TheWaiterIsLookedUpByTheWholeNumberTyped)
{
    seed("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'KARIM')");
    struct Case {
        const char* typed;
        QStringList messages;
        bool taken;
    };
    const Case cases[] = {
        {"7", {}, true},
        // Read whole: the line would store "7x", a waiter no report counts.
        {"7x", {"Warning: The waiter id # 7x is not valid...!!!"}, false},
        {"8", {"Warning: The waiter id # 8 is not valid...!!!"}, false},
        {"abc", {"Warning: The waiter id # abc is not valid...!!!"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::unloadAll();
        OrderWindow& w = open();
        typeTable(w, "5");
        ASSERT_TRUE(w.txtWaiterNo->isEnabled());
        w.txtWaiterNo->setFocus();
        test::settle();
        prompts.clear();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), c.messages);
        if (c.taken) {
            EXPECT_EQ(QApplication::focusWidget(), w.txtPAX);
        } else {
            EXPECT_TRUE(w.waiterText().isEmpty());
            EXPECT_TRUE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget())
                        || QApplication::focusWidget() == w.txtWaiterNo);
        }
    }
}

// A line typed along the bakery's Enter chain: table 5, the order type left
// by Enter and LUNCH chosen, the waiter, the covers, the item code, the
// name the code's look-up filled, the quantity, then the KOT number the
// quantity proposed, left by Enter. The one salesB row reads back whole.
TEST_F(BakeryOrderKeys, ALineTypedAlongTheEnterChainIsStoredWhole)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    OrderWindow& w = open();
    typeTable(w, "5");
    ASSERT_EQ(QApplication::focusWidget(), w.txtOrderTime);
    chooseMeal(true);
    EXPECT_EQ(w.txtOrderTime->currentText(), "Bakery(LUNCH)");
    auto typeAndEnter = [](const char* text) { typeAlongTheChain({text}); };
    ASSERT_TRUE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.txtWaiterNo);
    typeAndEnter("1");
    ASSERT_EQ(QApplication::focusWidget(), w.txtPAX);
    typeAndEnter("2");
    ASSERT_EQ(QApplication::focusWidget(), w.txtItemCode);
    typeAndEnter("k0001");
    EXPECT_EQ(w.txtItemCode->text(), "K0001");
    EXPECT_EQ(w.txtOrderItemName->text(), "Cake");
    EXPECT_EQ(w.txtOrderRate->text(), "500");
    ASSERT_EQ(QApplication::focusWidget(), w.txtOrderItemName);
    typeAndEnter("");
    ASSERT_EQ(QApplication::focusWidget(), w.txtOredrQty);
    typeAndEnter("2");
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "1000");
    const QString proposed = w.txtOrderKotNo->text();
    EXPECT_EQ(proposed, "1");
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
    w.txtOrderKotNo->setFocus();
    test::settle();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
    EXPECT_EQ(w.txtOrderBillNo->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), w.txtOrderItemName);
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, roomno, "
                               "waiterno, time, closer, paid, cancel, staffno, billprint, itementryuser, printuser, "
                               "KotMain, person, foodtype, kitchen, discount, disAmt, paymode, Flug, Remarks, outlet, "
                               "Course FROM salesB"),
              QStringList{"itemcode=K0001 | kotno=1 | itemname=Cake | quentity=2 | unitprice=500 | totalprice=1000 | "
                          "date=03/30/2024 | tableno=5 | roomno=0 | waiterno=1 | time=Bakery(LUNCH) | closer=N | "
                          "paid=N | cancel=N | staffno=3 | billprint=N | itementryuser=CASHIER | printuser=Nil | "
                          "kotmain=1 | person=2 | foodtype=FOOD | kitchen=Continental | discount=0 | disamt=0 | paymode= | "
                          "flug=0 | remarks= | outlet=Bakery | course="});
}

// The KOT box left by Enter with nothing or no number in it refuses the
// line in the bakery's words and writes nothing.
TEST_F(BakeryOrderKeys, AKotNumberEmptyOrNoNumberRefusesTheLine)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    struct Case {
        const char* typed;
        QStringList messages;
    };
    const Case cases[] = {{"", {"Warning: Your (Bill No.) is empty...!!!"}},
                          {"12A", {"NUMBER: Please Insert Numeric Value...."}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::unloadAll();
        OrderWindow& w = open();
        typeTable(w, "5");
        chooseMeal(true);
        typeAlongTheChain({"1", "2", "K0001", "", "2"});
        w.txtOrderKotNo->setFocus();
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_Delete);
        QTest::keyClicks(w.txtOrderKotNo, QString::fromLatin1(c.typed));
        prompts.clear();
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), c.messages);
        EXPECT_EQ(QApplication::focusWidget(), w.txtOrderKotNo);
        EXPECT_TRUE(w.txtOrderKotNo->text().isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesB"), 0);
    }
}

// The rate or the total typed over before the KOT box is left by Enter:
// each refusal names the box at fault and sends the cursor where the
// bakery's words say, and nothing is written. A total that is no amount
// under a good rate is the total's ("Rate" named the box that was right);
// a rate that is no amount, whose total the window then empties, is the
// rate's.
TEST_F(BakeryOrderKeys, ARateOrTotalTypedOverIsRefusedNamingItsOwnBox)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    struct Case {
        const char* name;
        QLineEdit* OrderWindow::*box;
        const char* typed;
        const char* message;
        QLineEdit* OrderWindow::*focus;
    };
    const Case cases[] = {
        {"total emptied", &OrderWindow::txtOrderTotalPrice, "", "Warning: Insert the (Total Price)...!!!",
         &OrderWindow::txtOredrQty},
        {"total no amount", &OrderWindow::txtOrderTotalPrice, "12abc", "Warning: Insert the (Total Price)...!!!",
         &OrderWindow::txtOredrQty},
        {"total past the poisa", &OrderWindow::txtOrderTotalPrice, "1000.005",
         "Warning: Insert the (Total Price)...!!!", &OrderWindow::txtOredrQty},
        {"rate emptied", &OrderWindow::txtOrderRate, "", "Warning: Insert the (Rate)...!!!", &OrderWindow::txtOrderRate},
        {"rate no amount", &OrderWindow::txtOrderRate, "abc", "Warning: Insert the (Rate)...!!!",
         &OrderWindow::txtOrderRate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::unloadAll();
        OrderWindow& w = open();
        typeTable(w, "5");
        chooseMeal(true);
        typeAlongTheChain({"1", "2", "K0001", "", "2"});
        QLineEdit* box = w.*(c.box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        w.txtOrderKotNo->setFocus();
        test::settle();
        prompts.clear();
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget(), w.*(c.focus));
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesB"), 0);
    }
}

// "&K.O.T" by its letter prints the bakery's ticket of the bill's unsent
// lines, with the bill's formulas, marks them sent and goes to "&New"; a
// second ticket lists nothing.
TEST_F(BakeryOrderKeys, TheKitchenTicketPrintsTheUnsentLinesAndMarksThemSent)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    QStringList printed;
    report::setPrintHandler([&](const report::ReportDocument& d) {
        printed << d.templateName;
        return true;
    });
    OrderWindow& w = open();
    typeLine(w, "5", "K0001", "2");
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesB WHERE Flug = 0"), 1);
    ASSERT_TRUE(w.cmdSavetable->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QTest::qWait(200);  // a button's letter clicks it animated
    test::settle();
    report::setPrintHandler(nullptr);
    EXPECT_EQ(printed, QStringList{"rptRest_KOT_2.rpt"});
    const auto& f = report::lastRequest().formulas;
    EXPECT_EQ(report::formulaValue(f, "forDate"), "03/30/2024");
    EXPECT_EQ(report::formulaValue(f, "forBillno"), "1");
    EXPECT_EQ(report::formulaValue(f, "forWaiter"), "1");
    EXPECT_EQ(report::formulaValue(f, "forTableRoom"), "5");
    EXPECT_EQ(report::formulaValue(f, "forCashier"), "CASHIER");
    EXPECT_EQ(report::formulaValue(f, "forOutletName"), "Bakery");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE Flug = 9"), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdNewtable);
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
}

namespace {

// The open line of `code` clicked in the open-lines grid.
void pickLine(OrderWindow& w, const QString& code)
{
    for (int i = 0; i < w.lstVwService->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* it = w.lstVwService->topLevelItem(i); it->text(0) == code) {
            const QRect r = w.lstVwService->visualItemRect(it);
            QTest::mouseClick(w.lstVwService->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
            test::settle();
            return;
        }
    ADD_FAILURE() << "no open line " << code.toStdString();
}

}  // namespace

// A picked line's quantity typed over and "&Item Edit": the question
// answered by Enter (No) changes nothing; answered Yes, every column but
// the edit's stays, the line is marked edited and the audit row carries the
// new figures. "Item &Cancel" takes a line of two and refuses the last one.
TEST_F(BakeryOrderKeys, ALineIsEditedAndCancelledFromThePickedRow)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    addItem("K0003", "Coffee", 120, "Soft Drink", "BEVERAGE", "Bakery");
    OrderWindow& w = open();
    typeLine(w, "5", "K0001", "2");
    w.txtItemCode->setFocus();
    for (const char* t : {"K0003", "", "1"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    }
    w.txtOrderKotNo->setFocus();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesB"), 2);
    const QString sql = QStringLiteral("SELECT * FROM salesB WHERE itemcode = 'K0001'");
    const QStringList before = test::storedRows(database(), sql, {}, {"LineId"});

    pickLine(w, "K0001");
    ASSERT_TRUE(w.cmdItemEdit->isEnabled());
    w.txtOredrQty->setFocus();
    QTest::keyClick(w.txtOredrQty, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtOredrQty, "3");
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "1500");
    prompts.clear();
    QTest::mouseClick(w.cmdItemEdit, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Do you want to edit this item...???");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(test::storedRows(database(), sql, {}, {"LineId"}), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdItemEdit, Qt::LeftButton);
    test::settle();
    const QStringList after = test::storedRows(database(), sql, {}, {"LineId"});
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(test::changedColumns(before.value(0), after.value(0)),
              (QStringList{"quentity=2 -> 3", "totalprice=1000 -> 1500", "flug=0 -> 2"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldUser, fldWhat FROM tblAudit"),
              QStringList{"flddetails=Rest. Item Edit | fldaction=T/R : 5, Code: K0001, Qty: 3, Rate: 500, Total: 1500 | "
                          "flduser=CASHIER | fldwhat=Item: Cake, Bill: 1, KOT: 1"});
    EXPECT_EQ(QApplication::focusWidget(), w.txtTableNo);
    EXPECT_TRUE(w.cmdSavetable->isEnabled());

    // Cancel: the coffee goes, the cake as the bill's last line does not.
    pickLine(w, "K0003");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE itemcode = 'K0003' AND Flug = 3 AND cancel = 'Y'"), 1);
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    pickLine(w, "K0001");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts).value(1), "Warning: Single item can not be deleted...!!!");
    EXPECT_EQ(QApplication::focusWidget(), w.cmdNewtable);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE cancel = 'N'"), 1);
}

// The bakery's meal chooser from the keys: it comes up on BREAKFAST, the
// arrows choose the option they reach, the last choice wins, "&New" by the
// Space key writes the bakery's order text and code and hands on to the
// waiter, the order type box then disabled with one entry more. The order
// type it was handed is not shown in it.
TEST_F(BakeryOrderKeys, TheMealChooserIsWalkedByTheArrowsAndTheLastChoiceWins)
{
    struct Case {
        std::vector<Qt::Key> keys;
        const char *text, *code;
    };
    const Case cases[] = {
        {{}, "Bakery(BREAKFAST)", "SBA03"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "Bakery(DINNER)", "SDA03"},
        {{Qt::Key_Down}, "Bakery(LUNCH)", "SLA03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forms::unloadAll();
        OrderWindow& w = open();
        typeTable(w, "5");
        ASSERT_EQ(QApplication::focusWidget(), w.txtOrderTime);
        const int listed = w.txtOrderTime->count();
        QString caption, start, handed;
        bool typeShown = true;
        prompts.onDialog([&](QDialog& d) {
            auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
            d.show();
            QApplication::processEvents();
            caption = d.windowTitle();
            handed = chooser.lblName->text();
            typeShown = chooser.lblName->isVisible();
            start = chooser.Option1->isChecked() ? chooser.Option1->text() : QString();
            QRadioButton* const options[] = {chooser.Option1, chooser.Option2, chooser.Option3, chooser.Option4};
            chooser.Option1->setFocus();
            for (Qt::Key k : c.keys)
                for (QRadioButton* o : options)
                    if (o->isChecked()) {
                        QTest::keyClick(o, k);
                        break;
                    }
            chooser.cmdClose->setFocus();
            QTest::keyClick(chooser.cmdClose, Qt::Key_Space);
            QApplication::processEvents();
            return d.result();
        });
        QTest::keyClick(w.txtOrderTime, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(caption, "Options (Bakery)");
        // The order type is handed over unseen.
        EXPECT_EQ(handed, "Bakery");
        EXPECT_FALSE(typeShown);
        EXPECT_EQ(start, "BREAKFAST");
        EXPECT_EQ(w.txtOrderTime->currentText(), c.text);
        EXPECT_EQ(w.orderServiceCode(), c.code);
        EXPECT_FALSE(w.txtOrderTime->isEnabled());
        EXPECT_EQ(w.txtOrderTime->count(), listed + 1);
        EXPECT_TRUE(w.txtWaiterNo->isEnabled());
        // The window's own focus: the chooser shown for real took the
        // active window with it.
        EXPECT_TRUE(w.txtWaiterNo->isAncestorOf(w.focusWidget()) || w.focusWidget() == w.txtWaiterNo);
    }
}

// The open-bills grid at opening: a table's bill by its table and the sum of
// its lines on the light blue of an unprinted bill, a room order as "R" and
// its room; a click on the room's row starts "&New" with that text in the
// table box, and Enter opens it: its lines are shown and "&Continue" waits.
TEST_F(BakeryOrderKeys, TheOpenBillsGridShowsTablesAndRoomsAndAClickStartsTheirEntry)
{
    inHouse(305);
    seed("INSERT INTO salesB(kotno, tableno, roomno, itemcode, itemname, quentity, unitprice, totalprice, closer, "
         "cancel, staffno, Flug, paid, date, entrytime, time, waiterno, person, KotMain) VALUES "
         "(1, '5', 0, 'K0001', 'Cake', 2, 500, 1000, 'N', 'N', 3, 0, 'N', ?, '10:00', 'Bakery(LUNCH)', '1', 2, '1'), "
         "(2, '0', 305, 'K0001', 'Cake', 1, 500, 500, 'N', 'N', 3, 0, 'N', ?, '10:05', 'Bakery(LUNCH)', '1', 1, '2')",
         {QDate(2024, 3, 30), QDate(2024, 3, 30)});
    OrderWindow& w = open();
    QStringList rows;
    int roomRow = -1;
    for (int r = 0; r < w.msgBillPending->rowCount(); ++r)
        if (QTableWidgetItem* t = w.msgBillPending->item(r, 0); t && !t->text().isEmpty()) {
            rows << t->text() + " | " + w.msgBillPending->item(r, 1)->text();
            EXPECT_EQ(w.msgBillPending->item(r, 1)->background().color(), QColor(0xC0, 0xC0, 0xFF));
            if (t->text() == "R305")
                roomRow = r;
        }
    EXPECT_EQ(rows, (QStringList{"R305 | 500.00", "5 | 1000.00"}));
    ASSERT_GE(roomRow, 0) << rows.join(", ").toStdString();
    QTest::mouseClick(w.msgBillPending->viewport(), Qt::LeftButton, {},
                      w.msgBillPending->visualItemRect(w.msgBillPending->item(roomRow, 0)).center());
    test::settle();
    EXPECT_EQ(w.txtTableNo->text(), "R305");
    ASSERT_EQ(QApplication::focusWidget(), w.txtTableNo);
    QTest::keyClick(w.txtTableNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdUpdate);
    // Enter in the menu list with no table entered keeps the focus on it.
    newBill(w);
    w.ListMenuRestaurant->setEnabled(true);
    w.ListMenuRestaurant->setFocus();
    if (w.ListMenuRestaurant->count() > 0)
        w.ListMenuRestaurant->setCurrentRow(0);
    QTest::keyClick(w.ListMenuRestaurant, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), w.ListMenuRestaurant);
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
}

// An item code the menu does not know, left by Enter: the bakery asks
// whether to go on; either answer empties the code box, Yes sends the
// cashier to the covers, No back to the code. Enter in an empty quantity
// box readies "&K.O.T" and moves to it.
TEST_F(BakeryOrderKeys, AnUnknownCodeAsksAndAnEmptyQuantityGoesToTheTicket)
{
    for (const ui::Answer a : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(a == ui::Answer::Yes ? "Yes" : "No");
        forms::unloadAll();
        OrderWindow& w = open();
        typeTable(w, "5");
        chooseMeal(false);
        w.txtItemCode->setFocus();
        test::settle();
        prompts.clear();
        prompts.answer(a);
        QTest::keyClicks(w.txtItemCode, "Z9999");
        QTest::keyClick(w.txtItemCode, Qt::Key_Return);
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, "Sorry item not foud,do you want to continue ?");
        EXPECT_EQ(prompts.shown()[0].title, "Message");
        EXPECT_TRUE(w.txtItemCode->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), a == ui::Answer::Yes ? static_cast<QWidget*>(w.txtPAX)
                                                                    : static_cast<QWidget*>(w.txtItemCode));
    }
    forms::unloadAll();
    OrderWindow& w = open();
    typeTable(w, "6");
    chooseMeal(false);
    ASSERT_FALSE(w.cmdSavetable->isEnabled());
    w.txtOredrQty->setFocus();
    test::settle();
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdSavetable);
}

// The code box left every way a waiter leaves it: a code typed with blanks
// around it in lower case is found and shown upper-cased without them; a
// box of blanks alone is not empty, so it is searched and asked about, and
// emptied; an empty box asks nothing.
TEST_F(BakeryOrderKeys, TheCodeBoxLeftEveryWayFindsATrimmedCodeAndAsksOfBlanks)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    enum class Way { Tab, BackTab, Enter, Click };
    struct Case {
        const char* typed;
        const char* shown;   // the code box after it is left
        const char* name;    // the item name box
        bool asked;          // "Sorry item not foud..." shown, answered Yes
    };
    const Case cases[] = {{" k0001 ", "K0001", "Cake", false}, {"   ", "", "", true}, {"", "", "", false}};
    for (Way way : {Way::Tab, Way::BackTab, Way::Enter, Way::Click}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("'") + c.typed + "' way " + std::to_string(int(way)));
            forms::unloadAll();
            OrderWindow& w = open();
            typeTable(w, "5");
            chooseMeal(false);
            w.txtItemCode->setFocus();
            test::settle();
            prompts.clear();
            prompts.answer(ui::Answer::Yes);
            QTest::keyClicks(w.txtItemCode, QString::fromLatin1(c.typed));
            if (way == Way::Tab)
                QTest::keyClick(w.txtItemCode, Qt::Key_Tab);
            else if (way == Way::BackTab)
                QTest::keyClick(w.txtItemCode, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (way == Way::Enter)
                QTest::keyClick(w.txtItemCode, Qt::Key_Return);
            else
                QTest::mouseClick(w.txtOredrQty, Qt::LeftButton);
            test::settle();
            EXPECT_EQ(w.txtItemCode->text(), c.shown);
            EXPECT_EQ(w.txtOrderItemName->text(), c.name);
            EXPECT_EQ(prompts.texts(),
                      c.asked ? QStringList{"Sorry item not foud,do you want to continue ?"} : QStringList{});
            if (c.asked) {
                EXPECT_EQ(QApplication::focusWidget(), w.txtPAX)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
            }
        }
    }
    // The line of the code typed with blanks is stored under the item's own
    // code, with the item's kitchen and food type.
    forms::unloadAll();
    OrderWindow& w = open();
    typeLine(w, "5", " k0001 ", "2");
    EXPECT_EQ(test::storedRows(database(), "SELECT itemcode, itemname, foodtype, kitchen, outlet FROM salesB"),
              QStringList{"itemcode=K0001 | itemname=Cake | foodtype=FOOD | kitchen=Continental | outlet=Bakery"});
}

// The table box's forms, each line typed by keys: blanks around a table are
// not stored, a "T" table is a table, an "R" room stores table "0" and the
// room. The same item typed again on the bill asks to edit its line with the
// quantities summed: No leaves the stored line as it was and the boxes
// showing the sum.
TEST_F(BakeryOrderKeys, TheTableFormsAreStoredAsTheirPlaceAndARepeatedItemAsksToSum)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    inHouse(204);
    const struct {
        const char* typed;
        const char* stored;
    } places[] = {{" 7 ", "tableno=7 | roomno=0"}, {"T3", "tableno=T3 | roomno=0"}, {"R204", "tableno=0 | roomno=204"}};
    OrderWindow* last = nullptr;
    for (const auto& p : places) {
        SCOPED_TRACE(p.typed);
        forms::unloadAll();
        database().exec("DELETE FROM salesB");
        OrderWindow& w = open();
        last = &w;
        typeLine(w, p.typed, "K0001", "2");
        EXPECT_EQ(test::storedRows(database(), "SELECT tableno, roomno FROM salesB"), QStringList{p.stored});
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    }
    ASSERT_NE(last, nullptr);
    OrderWindow& w = *last;
    w.txtItemCode->setFocus();
    test::settle();
    typeAlongTheChain({"K0001", "", "3"});
    prompts.clear();
    prompts.answer(ui::Answer::No);
    w.txtOrderKotNo->setFocus();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Do you want to edit this item...???");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(w.txtOredrQty->text(), "5");
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "2500");
    EXPECT_EQ(test::storedRows(database(), "SELECT quentity, totalprice, Flug FROM salesB"),
              QStringList{"quentity=2 | totalprice=1000 | flug=0"});
}

// "&Continue" on a table whose printed bill is open, by the Space key: No
// (its default) sends the cashier to "&New"; Yes takes the bill's number,
// KOT number, order text, covers and waiter from its first line, locks them,
// fills the menu list with its first entry chosen and goes to the item name.
// A line of the printed bill then picked and cancelled is refused.
TEST_F(BakeryOrderKeys, ContinueTakesUpThePrintedBillWhoseLinesCannotBeCancelled)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    addItem("K0003", "Coffee", 120, "Soft Drink", "BEVERAGE", "Bakery");
    seed("INSERT INTO salesB(kotno, tableno, roomno, itemcode, itemname, quentity, unitprice, totalprice, closer, "
         "cancel, staffno, Flug, paid, date, entrytime, time, waiterno, person, KotMain, billprint, LineId) VALUES "
         "(4, '5', 0, 'K0001', 'Cake', 2, 500, 1000, 'N', 'N', 3, 9, 'N', ?, '10:00', 'Bakery(LUNCH)', '1', 3, '7', 'Y', 1), "
         "(4, '5', 0, 'K0003', 'Coffee', 1, 120, 120, 'N', 'N', 3, 9, 'N', ?, '10:01', 'Bakery(LUNCH)', '1', 3, '7', 'Y', 2)",
         {QDate(2024, 3, 30), QDate(2024, 3, 30)});
    OrderWindow& w = open();
    typeTable(w, "5");
    ASSERT_EQ(QApplication::focusWidget(), w.cmdUpdate);
    QTest::keyClick(w.cmdUpdate, Qt::Key_Space);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Do you want to continue this table...???");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdNewtable);
    EXPECT_TRUE(w.txtOrderBillNo->text().isEmpty());

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w.cmdUpdate->setFocus();
    QTest::keyClick(w.cmdUpdate, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(w.txtOrderBillNo->text(), "4");
    EXPECT_EQ(w.txtOrderKotNo->text(), "7");
    EXPECT_EQ(w.txtOrderTime->currentText(), "Bakery(LUNCH)");
    EXPECT_EQ(w.txtPAX->text(), "3");
    EXPECT_EQ(w.waiterText(), "1");
    EXPECT_TRUE(w.txtTableNo->isReadOnly());
    EXPECT_TRUE(w.txtOrderBillNo->isReadOnly());
    EXPECT_TRUE(w.txtPAX->isReadOnly());
    EXPECT_FALSE(w.txtOrderTime->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_GT(w.ListMenuRestaurant->count(), 0);
    EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.txtOrderItemName);

    pickLine(w, "K0003");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), (QStringList{"Message: Do you want to Cancel this item...???",
                                                     "Warning: Printed bill can not be canceled...!!!"}));
    EXPECT_EQ(QApplication::focusWidget(), w.cmdNewtable);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE cancel = 'N' AND Flug = 9"), 2);
}

// A multi payment taken by the keys and clicks of the bill tab: cash typed,
// the company, M-banking and card parts ticked with their accounts and
// amounts. Parts a poisa short of the amount received, in whole Taka, are
// refused with nothing stored; made up, the parts' ledger rows follow in the
// order company, card, M-banking, the cash part with none, and the bill row
// keeps the detail text.
TEST_F(BakeryOrderKeys, AMultiPaymentByTheKeysBooksEachTickedPartInItsOrder)
{
    addItem("K0001", "Cake", 500, "Continental", "FOOD", "Bakery");
    OrderWindow& w = open();
    typeLine(w, "5", "K0001", "2");
    test::recallAndPrint(prompts, test::outletOf(QStringLiteral("bakery")), w, {.table = "5"});
    test::settle();
    report::closePreviews();
    QApplication::setActiveWindow(w.window());
    prompts.clear();
    test::choosePayMode(w, "Multi Payment");
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.txtCash);
    QTest::keyClicks(w.txtCash, "100");
    const std::tuple<QCheckBox*, QLineEdit*, const char*> parts[] = {
        {w.CheckCompany, w.txtCompany, "300"}, {w.CheckBankCheque, w.txtCheque, "200"}, {w.CheckCard, w.txtCard, "398.4"}};
    for (const auto& [tick, box, amount] : parts) {
        QTest::mouseClick(tick, Qt::LeftButton);
        box->setFocus();
        test::settle();
        QTest::keyClicks(box, QString::fromLatin1(amount));
        QTest::keyClick(box, Qt::Key_Tab);
        test::settle();
    }
    ASSERT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    // 998.4 is 998 in whole Taka, not 1000.
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: Payable amount and receive amount are not same ...!!!"});
    EXPECT_EQ(QApplication::focusWidget(), w.txtCash);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billB"), 0);
    prompts.clear();
    w.txtCard->setFocus();
    test::settle();
    w.txtCard->selectAll();
    QTest::keyClicks(w.txtCard, "399.6");   // 999.6: 1000 in whole Taka
    QTest::keyClick(w.txtCard, Qt::Key_Tab);
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    const QStringList rows = test::storedRows(database(), "SELECT AC_NO, AC_NAME, REF, BY, DR, PERTICULAR, LedgerType FROM city "
                                                          "WHERE BY = 'CHARGE' AND AC_NO IN ('HA0200', 'HA0125', 'HA0116') "
                                                          "ORDER BY ItemId");
    EXPECT_EQ(rows, (QStringList{
                        "ac_no=HA0200 | ac_name=ACME LTD | ref=0 | by=CHARGE | dr=300 | perticular=Bakery(LUNCH) | "
                        "ledgertype=COMPANY",
                        "ac_no=HA0125 | ac_name=EBL MASTER | ref=1 | by=CHARGE | dr=399.6 | "
                        "perticular=Bakery(LUNCH)_Vantor | ledgertype=CREDIT CARD",
                        "ac_no=HA0116 | ac_name=BKASH | ref=0 | by=CHARGE | dr=200 | perticular=Bakery(LUNCH)_Vantor | "
                        "ledgertype=M-BANKING"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT paymode, fldcash, fldcredit, fldcard, fldstring FROM billB"),
              QStringList{"paymode=Multi Payment | fldcash=100 | fldcredit=300 | fldcard=399.6 | fldstring=Cash: 100, "
                          "Company: ACME LTD :300, Credit Card: EBL MASTER :399.6, M-Banking: BKASH :200"});
}
