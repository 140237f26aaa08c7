// Each outlet's Change Form as the waiter leaves it: opened by the order
// window's "&Change", which closes as it hands the bill over, in the main
// window's area or as a window of its own as its outlet has it, at the top of
// the room it opens in, centred across it; and closed again, it leaves
// every outlet's order window closed (the clerk opens it again from the
// menu): the window in front is the one that lay under it, the main
// restaurant's order window where that lies open behind.

#include "orderfixture.h"

#include "outlets/outletkeys.h"
#include "outlets/windows/frmtablechange.h"
#include "support/storedrows.h"

#include <QPointer>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::settle;

class TableChangeWindows : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
    }
    void TearDown() override
    {
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        OrderTest::TearDown();
    }
    // The outlet's order window opened on `table`'s bill, "&Continue"
    // answered Yes (it must take up `bill`), and "&Change" pressed: the
    // Change Form shown then, or none.
    TableChangeWindow* changeFormFor(const Outlet& o, const char* table, qint64 bill)
    {
        windows::open(o.orders.window);
        settle(6);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        if (!w) {
            ADD_FAILURE() << "the order window did not open";
            return nullptr;
        }
        w->cmdNewtable_Click();
        w->txtTableNo->setText(QString::fromLatin1(table));
        w->txtTableNo_KeyPress();
        prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
        w->cmdUpdate->click();            // "&Continue"
        if (w->txtOrderBillNo->text() != QString::number(bill)) {
            ADD_FAILURE() << "Continue took up bill " << w->txtOrderBillNo->text().toStdString();
            return nullptr;
        }
        w->cmdCanceltable->click();       // "&Change"
        settle(6);
        TableChangeWindow* change = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->isVisible() && x->objectName() == required(o.tables).changeWindow)
                change = dynamic_cast<TableChangeWindow*>(x);
        return change;
    }

    QMdiArea area;
};

TEST_F(TableChangeWindows, ClosingEachOutletsChangeFormLeavesItsOrderWindowClosed)
{
    // Where each outlet's Change Form opens: the fine dining's and the pool
    // bar's inside the main window's area, with a title bar of the area's;
    // the others as windows of their own over it.
    const struct {
        const char* outlet;
        bool inArea;
    } places[] = {{"restaurant", false}, {"bar", false}, {"bakery", false}, {"finedining", true}, {"poolbar", true}};
    for (const QString& key : test::outletKeys()) {
        SCOPED_TRACE(key.toStdString());
        const Outlet& o = test::outletOf(key);
        if (!o.tables || required(o.tables).changeWindow.isEmpty())
            continue;
        const auto* place = test::rowOfOutlet(places, key);
        ASSERT_NE(place, nullptr) << "no row for the outlet's Change Form";
        OrderLine l = line("5", "F0001", "1", "600", 0, o.orderTypes.value(0));
        ASSERT_EQ(saveOrderLine(database(), o, l, clerk()).kind, OrderLineResult::Saved);
        const QString behind = restaurant().orders.window;
        windows::open(behind);
        settle(6);
        windows::open(o.orders.window);
        settle(6);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        w->txtTableNo->setText("5");
        w->cmdCanceltable_Click();
        settle(6);
        QWidget* change = nullptr;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->widget() && s->widget()->objectName() == required(o.tables).changeWindow)
                change = s->widget();
        QWidget* own = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == required(o.tables).changeWindow)
                change = own = t;
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(own == nullptr, place->inArea) << (own ? "a window of its own" : "a working window in the area");
        EXPECT_EQ(change->size(), QSize(425, 304)) << "6375 x 4560 twips, as the form was drawn";
        // At the top of the room it opens in, centred across it: a window of
        // its own on its screen (below its opener's title bar), else the
        // work area.
        QMdiSubWindow* sub = nullptr;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->widget() == change)
                sub = s;
        {
            const QRect at = sub ? sub->geometry() : change->frameGeometry();
            const QRect room = sub ? QRect(QPoint(0, 0), area.viewport()->size()) : change->screen()->availableGeometry();
            EXPECT_NEAR(at.center().x(), room.center().x(), 8) << "centred across";
            EXPECT_LT(at.top() - room.top(), 40) << "at the top";
        }
        // Closed by its frame: the sub-window's in the area.
        if (sub)
            sub->close();
        else
            change->close();
        settle(6);
        QStringList orderWindows;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && qobject_cast<OrderWindow*>(s->widget()))
                orderWindows << s->widget()->objectName();
        // The main restaurant's own order window was the one handed over.
        const QStringList left = o.orders.window == behind ? QStringList() : QStringList{behind};
        EXPECT_EQ(orderWindows, left);
        if (!left.isEmpty()) {
            QMdiSubWindow* front = area.activeSubWindow();
            ASSERT_NE(front, nullptr);
            EXPECT_EQ(front->widget()->objectName(), behind);
        }
        forms::unloadAll();
        settle(6);
        prompts.clear();
    }
}

// The bakery's Change Form from the keyboard: a table with an open bill is
// refused as occupied; "r205" typed, Enter and Space on "&Change" move the
// bill with its covers to the in-house room, write its item-log row, and
// "&Change" is used up.
TEST_F(TableChangeWindows, TheBakerysChangeFormMovesABillToARoomFromItsKeys)
{
    inHouse(205);
    const Outlet& o = test::outletOf("bakery");
    OrderLine l = line("5", "F0001", "1", "600", 0, o.orderTypes.value(0));
    const OrderLineResult first = saveOrderLine(database(), o, l, clerk());
    ASSERT_EQ(first.kind, OrderLineResult::Saved);
    ASSERT_EQ(saveOrderLine(database(), o, line("6", "F0002", "1", "300", 0, o.orderTypes.value(0)), clerk()).kind,
              OrderLineResult::Saved);
    TableChangeWindow* change = changeFormFor(o, "5", first.bill);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->txtOld->text(), "5");
    EXPECT_EQ(change->lblKOT->text(), QString::number(first.bill));
    auto typeNew = [&](const char* table) {
        change->txtNewTabe->setFocus();
        change->txtNewTabe->selectAll();
        QTest::keyClicks(change->txtNewTabe, table);
        QTest::keyClick(change->txtNewTabe, Qt::Key_Return);
        settle(2);
        EXPECT_TRUE(change->cmdSave->hasFocus());
        QTest::keyClick(change->cmdSave, Qt::Key_Space);
        settle(2);
    };
    change->txtPAXNew->setText("3");
    prompts.clear();
    typeNew("6");
    EXPECT_EQ(prompts.texts(), QStringList{"The table # 6 is occupied, please select another table ...!!!"});
    EXPECT_TRUE(change->txtNewTabe->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND tableno = '5'", {first.bill}), 1);

    prompts.clear();
    typeNew("r205");
    EXPECT_EQ(change->txtNewTabe->text(), "R205");
    EXPECT_EQ(prompts.texts(), QStringList{"The table/PAX is changed successfully ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesB WHERE kotno = ? AND tableno = '0' AND roomno = 205 AND person = 3",
                    {first.bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport WHERE fldTable = 'Old Tbl:5, New Tbl:R205'"), 1);
    EXPECT_FALSE(change->cmdSave->isEnabled());
}

// The bakery's covers changed alone (the new table is the old one): every
// line of the bill takes the new covers and nothing else of it changes; the
// item-log row reads back whole, naming the order window's line.
TEST_F(TableChangeWindows, TheBakerysCoversChangedAloneAreLoggedWhole)
{
    const Outlet& o = test::outletOf("bakery");
    const OrderLineResult first =
        saveOrderLine(database(), o, line("5", "F0001", "1", "600", 0, o.orderTypes.value(0)), clerk());
    ASSERT_EQ(first.kind, OrderLineResult::Saved);
    ASSERT_EQ(saveOrderLine(database(), o, line("5", "F0002", "1", "300", first.bill, o.orderTypes.value(0)), clerk()).kind,
              OrderLineResult::Saved);
    const QString sql = QStringLiteral("SELECT * FROM salesB WHERE kotno = ? ORDER BY itemcode");
    const QStringList before = test::storedRows(database(), sql, {first.bill}, {"LineId"});
    TableChangeWindow* change = changeFormFor(o, "5", first.bill);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->txtPAXOld->text(), "2");
    change->txtPAXNew->setFocus();
    change->txtPAXNew->selectAll();
    QTest::keyClicks(change->txtPAXNew, "4");
    prompts.clear();
    QTest::mouseClick(change->cmdSave, Qt::LeftButton);
    settle(2);
    EXPECT_EQ(prompts.texts(), QStringList{"The table/PAX is changed successfully ...!!!"});
    QStringList expected = before;
    for (QString& r : expected)
        r.replace(" | person=2 | ", " | person=4 | ");
    EXPECT_EQ(test::storedRows(database(), sql, {first.bill}, {"LineId"}), expected);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT fldId, fldDate, fldFromName, fldTable, fldRoom, fldBillNo, fldKotNo, fldItemName, "
                               "fldItemCode, fldItemPrice, fldQuentity, fldEvent, fldUser FROM tblUserReport"),
              QStringList{QStringLiteral("fldid=1 | flddate=03/30/2024 | fldfromname= | fldtable=Old Tbl:5, New Tbl:5 | "
                                         "fldroom=Old Pax:2, New Pax:4 | fldbillno=%1 | fldkotno=12 | flditemname= | "
                                         "flditemcode= | flditemprice= | fldquentity= | fldevent=%2 | flduser=CASHIER")
                              .arg(first.bill)
                              .arg(o.orderTypes.value(0))});
}

// Fine dining's Change Form: table 5's bill of 4 covers moved to table 12
// with 6, its lines, header and settled row rewritten and its item-log row
// read back whole; then table 7's bill merged into it, logged by the two
// bill numbers.
TEST_F(TableChangeWindows, FineDiningsChangeFormMovesABillAndMergesAnotherWithTheirLogRows)
{
    const Outlet& o = test::outletOf("finedining");
    OrderLine l = line("5", "F0001", "1", "600", 0, o.orderTypes.value(0));
    l.pax = "4";
    const OrderLineResult five = saveOrderLine(database(), o, l, clerk());
    ASSERT_EQ(five.kind, OrderLineResult::Saved);
    const OrderLineResult seven = saveOrderLine(database(), o, line("7", "F0002", "1", "400", 0, o.orderTypes.value(0)), clerk());
    ASSERT_EQ(seven.kind, OrderLineResult::Saved);
    for (qint64 bill : {five.bill, seven.bill}) {
        database().exec("INSERT INTO tbldiscountR(kotno, tableno, roomno) VALUES(?, ?, 0)",
                        {bill, bill == five.bill ? "5" : "7"});
        database().exec("INSERT INTO billR(kotno, tableno, roomno) VALUES(?, ?, 0)", {bill, bill == five.bill ? "5" : "7"});
    }
    ASSERT_EQ(required(o.tables).changeWindow, "frmTableChangeR");
    TableChangeWindow* change = changeFormFor(o, "5", five.bill);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(forms::findInstance(orderWindowType(o)), nullptr) << "the order window closes";
    EXPECT_EQ(change->txtOld->text(), "5");
    EXPECT_EQ(change->txtNewTabe->text(), "5");
    EXPECT_EQ(change->txtPAXOld->text(), "4");
    EXPECT_EQ(change->txtPAXNew->text(), "4");
    EXPECT_EQ(change->lblKOT->text(), QString::number(five.bill));

    change->txtPAXNew->selectAll();
    QTest::keyClicks(change->txtPAXNew, "6");
    change->txtNewTabe->setFocus();
    change->txtNewTabe->selectAll();
    QTest::keyClicks(change->txtNewTabe, "12");
    QTest::keyClick(change->txtNewTabe, Qt::Key_Return);
    settle(2);
    ASSERT_TRUE(change->cmdSave->hasFocus());
    prompts.clear();
    QTest::keyClick(change->cmdSave, Qt::Key_Space);
    settle(2);
    EXPECT_EQ(prompts.texts(), QStringList{"The table/PAX is changed successfully ...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Message");
    EXPECT_FALSE(change->cmdSave->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND tableno = '12' AND roomno = 0 AND person = 6",
                    {five.bill}),
              1);
    for (const char* t : {"tbldiscountR", "billR"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '12' AND roomno = 0")
                            .arg(QLatin1String(t)),
                        {five.bill}),
                  1)
            << t;
    const char* columns[] = {"fldFromName", "fldTable",    "fldRoom",   "fldBillNo",  "fldKotNo", "fldItemName",
                             "fldItemCode", "fldItemPrice", "fldQuentity", "fldEvent", "fldUser"};
    auto logRow = [&](int id) {
        const RecordSet rs = database().query("SELECT * FROM tblUserReport WHERE fldId = ?", {id});
        QStringList v;
        if (rs.isEmpty())
            return v;
        EXPECT_EQ(variantDate(rs.at(0, "fldDate")), clerk().businessDate);
        for (const char* c : columns)
            v << variantText(rs.at(0, QString::fromLatin1(c)));
        return v;
    };
    const QString b5 = QString::number(five.bill), b7 = QString::number(seven.bill);
    EXPECT_EQ(logRow(1), (QStringList{"", "Old Tbl:5, New Tbl:12", "Old Pax:4, New Pax:6", b5, "12", "", "", "", "",
                                      "FINE DINE", "CASHIER"}));

    // Table 7's bill merged into it.
    change->txtOld2->setText("12");
    const int at = change->cboNewTable2->findText("7");
    ASSERT_GE(at, 0);
    change->cboNewTable2->setCurrentIndex(at);
    emit change->cboNewTable2->activated(at);
    EXPECT_EQ(change->lblKOT2->text(), b7);
    prompts.clear();
    change->cmdTableTransfer->click();
    settle(2);
    EXPECT_EQ(prompts.texts(), QStringList{"The table is transferred successfully ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND tableno = '12' AND roomno = 0", {five.bill}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ?", {seven.bill}), 0);
    EXPECT_EQ(logRow(2), (QStringList{"", "Old Tbl:12, New Tbl:7", "Old Bill No.:" + b7 + ", New Bill No.:" + b5, "", "",
                                      "", "", "", "", "", "CASHIER"}));
}

// The bar's Change Form: each refusal as the waiter meets it (its words,
// title, icon and the box it goes back to, nothing written), the new table
// typed in small letters shown in capitals once left by Tab, a room number
// read from at most four characters; then a change and a transfer in one
// opening, the second log row carrying only its own table and bill texts.
TEST_F(TableChangeWindows, TheBarsChangeFormRefusesAsItSaysAndLogsAChangeThenATransfer)
{
    inHouse(305);
    const Outlet& o = test::outletOf("bar");
    const QString type = o.orderTypes.value(0);
    const OrderLineResult mine = saveOrderLine(database(), o, line("12", "F0001", "1", "600", 0, type), clerk());
    ASSERT_EQ(mine.kind, OrderLineResult::Saved);
    const OrderLineResult other = saveOrderLine(database(), o, line("7", "F0002", "1", "300", 0, type), clerk());
    ASSERT_EQ(other.kind, OrderLineResult::Saved);
    windows::open(o.orders.window);
    settle(6);
    auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
    ASSERT_NE(w, nullptr);
    w->cmdNewtable_Click();
    w->txtTableNo->setText("12");
    w->txtTableNo_KeyPress();
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    w->cmdUpdate->click();
    w->cmdCanceltable_Click();
    settle(6);
    TableChangeWindow* change = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->isVisible() && x->objectName() == "frmTableChangeK")
            change = dynamic_cast<TableChangeWindow*>(x);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->windowTitle(), "Change Form ");
    const QString sql = QStringLiteral("SELECT * FROM salesK ORDER BY LineId");
    const QStringList before = test::storedRows(database(), sql);
    struct Case {
        const char *table, *pax, *said;
        QLineEdit* backTo;
        const char* left;  // the new table box after the refusal
    } cases[] = {
        {"12", "", "Enter the no. of PAX...!!!", change->txtPAXNew, "12"},
        {"12 ", "3", "The table # 12  is occupied, please select another table ...!!!", change->txtNewTabe, "12 "},
        {"r12055", "3", "Room # 1205 is not occupied room...!!!", change->txtNewTabe, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        change->txtPAXNew->setText(QString::fromLatin1(c.pax));
        change->txtNewTabe->setFocus();
        change->txtNewTabe->selectAll();
        QTest::keyClicks(change->txtNewTabe, QString::fromLatin1(c.table));
        QTest::keyClick(change->txtNewTabe, Qt::Key_Tab);
        settle(2);
        prompts.clear();
        QTest::mouseClick(change->cmdSave, Qt::LeftButton);
        settle(2);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().last().text, QString::fromLatin1(c.said));
        EXPECT_EQ(prompts.shown().last().title, "Warning");
        EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown().last().buttons, ui::Buttons::Ok);
        EXPECT_TRUE(c.backTo->hasFocus());
        EXPECT_EQ(change->txtNewTabe->text(), QString::fromLatin1(c.left));
        EXPECT_TRUE(change->cmdSave->isEnabled());
    }
    EXPECT_EQ(test::storedRows(database(), sql), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 0);

    // To room 305 by small letters, made capitals by the Tab that leaves the box.
    change->txtPAXNew->setText("3");
    change->txtNewTabe->setFocus();
    change->txtNewTabe->selectAll();
    QTest::keyClicks(change->txtNewTabe, "r305");
    QTest::keyClick(change->txtNewTabe, Qt::Key_Tab);
    settle(2);
    EXPECT_EQ(change->txtNewTabe->text(), "R305");
    prompts.clear();
    QTest::mouseClick(change->cmdSave, Qt::LeftButton);
    settle(2);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().text, "The table/PAX is changed successfully ...!!!");
    EXPECT_EQ(prompts.shown().last().title, "Message");
    EXPECT_FALSE(change->cmdSave->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = ? AND tableno = '0' AND roomno = 305 AND person = 3",
                    {mine.bill}),
              1);

    // The transfer frame follows the bill to the room: its lines will join it there.
    EXPECT_EQ(change->txtOld2->text(), "0");
    EXPECT_EQ(change->lblRoomNo->text(), "305");

    // Table 7's bill taken over onto this one.
    const int at = change->cboNewTable2->findText("7");
    ASSERT_GE(at, 0);
    change->cboNewTable2->setCurrentIndex(at);
    emit change->cboNewTable2->activated(at);
    EXPECT_EQ(change->lblKOT2->text(), QString::number(other.bill));
    prompts.clear();
    QTest::mouseClick(change->cmdTableTransfer, Qt::LeftButton);
    settle(2);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().text, "The table is transferred successfully ...!!!");
    EXPECT_EQ(prompts.shown().last().title, "Message");
    EXPECT_TRUE(change->cmdTableTransfer->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = ? AND tableno = '0' AND roomno = 305", {mine.bill}), 2);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT fldId, fldFromName, fldTable, fldRoom, fldBillNo, fldKotNo, fldItemName, "
                               "fldItemCode, fldItemPrice, fldQuentity, fldEvent, fldUser FROM tblUserReport ORDER BY fldId"),
              QStringList({QStringLiteral("fldid=1 | fldfromname= | fldtable=Old Tbl:12, New Tbl:R305 | "
                                          "fldroom=Old Pax:2, New Pax:3 | fldbillno=%1 | fldkotno=12 | flditemname= | "
                                          "flditemcode= | flditemprice= | fldquentity= | fldevent=%2 | flduser=CASHIER")
                               .arg(mine.bill)
                               .arg(type),
                           QStringLiteral("fldid=2 | fldfromname= | fldtable=Old Tbl:0, New Tbl:7 | "
                                          "fldroom=Old Bill No.:%1, New Bill No.:%2 | fldbillno= | fldkotno= | "
                                          "flditemname= | flditemcode= | flditemprice= | fldquentity= | fldevent= | "
                                          "flduser=CASHIER")
                               .arg(other.bill)
                               .arg(mine.bill)}));
}

// The bakery's Change Form on a room order, by its keys and access letters:
// it opens on "R205" with the transfer frame at the room ("0", 205). Table 3
// typed and the box left by Shift+Tab, Alt+C: the lines and the header
// stand at table 3 with room 0. Alt+H with no table chosen in the
// transfer list says so and goes to the list; table 8 chosen by the arrow
// key and Alt+H take its bill onto this one, at table 3 (where the bill
// stands now), its header given up to this bill's. Alt+L closes the form.
TEST_F(TableChangeWindows, TheBakerysChangeFormMovesARoomOrderToATableAndTakesAnotherBillByItsKeys)
{
    inHouse(205);
    const Outlet& o = test::outletOf("bakery");
    const QString type = o.orderTypes.value(0);
    const OrderLineResult mine = saveOrderLine(database(), o, line("R205", "F0001", "1", "600", 0, type), clerk());
    ASSERT_EQ(mine.kind, OrderLineResult::Saved);
    const OrderLineResult other = saveOrderLine(database(), o, line("8", "F0002", "1", "300", 0, type), clerk());
    ASSERT_EQ(other.kind, OrderLineResult::Saved);
    database().exec("INSERT INTO tblDiscountB(kotno, tableno, roomno) VALUES(?, '0', 205)", {mine.bill});
    database().exec("INSERT INTO tblDiscountB(kotno, tableno, roomno) VALUES(?, '8', 0)", {other.bill});
    TableChangeWindow* change = changeFormFor(o, "R205", mine.bill);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->txtOld->text(), "R205");
    EXPECT_EQ(change->txtNewTabe->text(), "R205");
    EXPECT_EQ(change->txtOld2->text(), "0");
    EXPECT_EQ(change->lblRoomNo->text(), "205");
    EXPECT_EQ(change->lblKOT2->text(), ".");

    change->txtPAXNew->setFocus();
    change->txtPAXNew->selectAll();
    QTest::keyClicks(change->txtPAXNew, "5");
    change->txtNewTabe->setFocus();
    change->txtNewTabe->selectAll();
    QTest::keyClicks(change->txtNewTabe, "3");
    QTest::keyClick(change->txtNewTabe, Qt::Key_Tab, Qt::ShiftModifier);
    settle(2);
    prompts.clear();
    test::pressAccessLetter(*change, Qt::Key_C);
    EXPECT_EQ(prompts.texts(), QStringList{"The table/PAX is changed successfully ...!!!"});
    EXPECT_FALSE(change->cmdSave->isEnabled());
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, tableno, roomno, person FROM salesB ORDER BY LineId"),
              (QStringList{QStringLiteral("kotno=%1 | tableno=3 | roomno=0 | person=5").arg(mine.bill),
                           QStringLiteral("kotno=%1 | tableno=8 | roomno=0 | person=2").arg(other.bill)}));
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, tableno, roomno FROM tblDiscountB ORDER BY kotno"),
              (QStringList{QStringLiteral("kotno=%1 | tableno=3 | roomno=0").arg(mine.bill),
                           QStringLiteral("kotno=%1 | tableno=8 | roomno=0").arg(other.bill)}));
    // The transfer frame stands where the bill now stands.
    EXPECT_EQ(change->txtOld2->text(), "3");
    EXPECT_EQ(change->lblRoomNo->text(), ".");

    prompts.clear();
    test::pressAccessLetter(*change, Qt::Key_H);
    EXPECT_EQ(prompts.texts(), QStringList{"Select the new table no...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Warning");
    EXPECT_TRUE(change->cboNewTable2->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 1);

    // The list: one entry a bill, as the form opened ("0" the room order).
    QStringList listed;
    for (int i = 0; i < change->cboNewTable2->count(); ++i)
        listed << change->cboNewTable2->itemText(i);
    EXPECT_EQ(listed, (QStringList{"0", "8"}));
    QTest::keyClick(change->cboNewTable2, Qt::Key_Down);
    QTest::keyClick(change->cboNewTable2, Qt::Key_Down);
    settle(2);
    ASSERT_EQ(change->cboNewTable2->currentText(), "8");
    EXPECT_EQ(change->lblKOT2->text(), QString::number(other.bill));
    prompts.clear();
    test::pressAccessLetter(*change, Qt::Key_H);
    EXPECT_EQ(prompts.texts(), QStringList{"The table is transferred successfully ...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Message");
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, tableno, roomno, person FROM salesB ORDER BY LineId"),
              (QStringList{QStringLiteral("kotno=%1 | tableno=3 | roomno=0 | person=5").arg(mine.bill),
                           QStringLiteral("kotno=%1 | tableno=3 | roomno=0 | person=2").arg(mine.bill)}));
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, tableno, roomno FROM tblDiscountB ORDER BY kotno"),
              QStringList{QStringLiteral("kotno=%1 | tableno=3 | roomno=0").arg(mine.bill)});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldTable, fldRoom FROM tblUserReport ORDER BY fldId"),
              (QStringList{"fldtable=Old Tbl:R205, New Tbl:3 | fldroom=Old Pax:2, New Pax:5",
                           QStringLiteral("fldtable=Old Tbl:3, New Tbl:8 | fldroom=Old Bill No.:%1, New Bill No.:%2")
                               .arg(other.bill)
                               .arg(mine.bill)}));
    // Close takes the form away: it is gone, or at least no longer shown.
    const QPointer<TableChangeWindow> closing = change;
    test::pressAccessLetter(*change, Qt::Key_L);
    EXPECT_TRUE(!closing || !closing->isVisible());
}


// The bar's Change Form by its keys: Enter in the old table goes to the new
// one and Enter there to "&Change". The new table emptied, covers that are
// no number and a transfer with no table chosen are each refused (their
// words, the "Warning" title, the box they go back to), nothing written;
// then the covers changed alone keep the table and room and log the change.
TEST_F(TableChangeWindows, TheBarsChangeFormIsWalkedByEnterAndRefusesWhatItCannotTake)
{
    const Outlet& o = test::outletOf("bar");
    const OrderLineResult mine = saveOrderLine(database(), o, line("12", "F0001", "1", "600", 0, "BAR"), clerk());
    ASSERT_EQ(mine.kind, OrderLineResult::Saved);
    TableChangeWindow* change = changeFormFor(o, "12", mine.bill);
    ASSERT_NE(change, nullptr);
    const QPointer<TableChangeWindow> form(change);
    const auto focused = [] {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("none");
    };
    change->txtOld->setFocus();
    QTest::keyClick(change->txtOld, Qt::Key_Return);
    EXPECT_EQ(focused(), "txtNewTabe");
    change->txtNewTabe->selectAll();
    QTest::keyClick(change->txtNewTabe, Qt::Key_Backspace);
    QTest::keyClick(change->txtNewTabe, Qt::Key_Return);
    EXPECT_EQ(focused(), "cmdSave");

    const QString sql = QStringLiteral("SELECT * FROM salesK ORDER BY LineId");
    const QStringList before = test::storedRows(database(), sql);
    const struct {
        const char *how, *table, *pax;
        QAbstractButton* button;
        const char *said, *backTo;
    } refusals[] = {
        {"no new table", "", "2", change->cmdSave, "Select the new table no...!!!", "txtNewTabe"},
        {"covers in letters", "12", "abc", change->cmdSave, "Enter the no. of PAX...!!!", "txtPAXNew"},
        {"no table to take", "12", "2", change->cmdTableTransfer, "Select the new table no...!!!", "cboNewTable2"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.how);
        change->txtNewTabe->setText(QString::fromLatin1(r.table));
        change->txtPAXNew->setText(QString::fromLatin1(r.pax));
        prompts.clear();
        if (r.button == change->cmdSave) {
            r.button->setFocus();
            QTest::keyClick(r.button, Qt::Key_Space);
        } else {
            QTest::mouseClick(r.button, Qt::LeftButton);
        }
        settle(2);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().front().text, QString::fromLatin1(r.said));
        EXPECT_EQ(prompts.shown().front().title, "Warning");
        EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
        EXPECT_EQ(focused(), QString::fromLatin1(r.backTo));
    }
    EXPECT_EQ(test::storedRows(database(), sql), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 0);

    change->txtNewTabe->setText("12");
    change->txtPAXNew->setText("5");
    prompts.clear();
    QTest::mouseClick(change->cmdSave, Qt::LeftButton);
    settle(2);
    ASSERT_TRUE(form);
    EXPECT_EQ(prompts.texts(), QStringList{"The table/PAX is changed successfully ...!!!"});
    EXPECT_FALSE(change->cmdSave->isEnabled());
    EXPECT_EQ(test::storedRows(database(), "SELECT tableno, roomno, person FROM salesK"),
              QStringList{"tableno=12 | roomno=0 | person=5"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldId, fldTable, fldRoom, fldBillNo, fldKotNo, fldEvent, fldUser "
                                           "FROM tblUserReport"),
              QStringList{QStringLiteral("fldid=1 | fldtable=Old Tbl:12, New Tbl:12 | fldroom=Old Pax:2, New Pax:5 | "
                                         "fldbillno=%1 | fldkotno=12 | fldevent=BAR | flduser=CASHIER")
                              .arg(mine.bill)});
}
