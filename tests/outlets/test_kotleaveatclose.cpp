// Every order window whose KOT (order number) box stores the line as the
// focus leaves it: a line typed whole, the cursor still in that box, and the
// window's "C&lose" clicked or Alt+L pressed. The line is stored and the
// window closes; a line the store refuses says so and keeps the window open,
// the cursor where the refusal puts it. One table, each row a desk that
// sells, its order window opened through the one checked opener.

#include "orderfixture.h"

#include "giftshop/windows/frmgforder.h"
#include "laundry/windows/frmhldorder.h"
#include "outlets/windows/frmrestorder.h"
#include "pos/windows/deskorderwindow.h"
#include "spa/windows/frmspaorder.h"
#include "support/deskbills.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace hotel;

namespace {

// A desk's order window brought to its KOT box: the header and the item
// taken as the desk's own handlers take them, the quantity left to be typed.
struct KotCloseDesk {
    const pos::Desk* desk;
    std::function<void(QWidget*)> fillHeaderAndItem;
    QString item;          // the line's item code, read back
    QString badKot;        // a KOT number the store refuses...
    QString refusal;       // ...in these words (title: text)
    QString refusedFocus;  // the box the refusal leaves the cursor in
    // What else makes the store refuse the line, done once it is typed.
    std::function<void(Database&)> spoil = {};
};

// The outlets' order window: the table, its order type with its meal (no
// chooser to answer), the waiter as the outlet names waiters, the covers,
// the dish as a menu pick fills it.
void kotCloseFillOutlet(const outlets::Outlet& o, QWidget* win)
{
    auto& w = *static_cast<OrderWindow*>(win);
    w.cmdNewtable_Click();
    w.txtTableNo->setText(QStringLiteral("7"));
    w.txtTableNo_KeyPress();
    w.txtOrderTime->addItem(outlets::orderTypeText(w.txtOrderTime->currentText(), QStringLiteral("LUNCH")));
    w.txtOrderTime->setCurrentIndex(w.txtOrderTime->count() - 1);
    w.setWaiterText(!o.tables || required(o.tables).waiterByName ? QStringLiteral("RAHIM") : QStringLiteral("1"));
    w.txtPAX->setText(QStringLiteral("2"));
    w.txtItemCode->setText(QStringLiteral("F0001"));
    w.txtOrderItemName->setText(QStringLiteral("Chicken Curry"));
    w.txtOrderRate->setText(QStringLiteral("600"));
}

void kotClosePick(DeskOrderWindow& f, const QString& code)
{
    const auto found = f.ListMenuTarvi->findItems(code, Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1) << qPrintable(code);
    f.ListMenuTarvi->setCurrentItem(found[0]);
    f.ListMenuTarvi_DblClick();
}

std::vector<KotCloseDesk> kotCloseDesks()
{
    const QString notNumber = QStringLiteral("NUMBER: Please Insert Numeric Value....");
    std::vector<KotCloseDesk> rows;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        rows.push_back({&o, [&o](QWidget* w) { kotCloseFillOutlet(o, w); }, QStringLiteral("F0001"),
                        QStringLiteral("5a"), notNumber, QStringLiteral("txtOrderKotNo")});
    rows.push_back({&spa::spaDesk(),
                    [](QWidget* w) {
                        auto& f = *static_cast<frmSPAOrder*>(w);
                        f.cmdNewtable_Click();
                        f.txtTableNo->setText(QStringLiteral("101"));
                        f.txtTableNo_KeyPress();
                        f.txtWaiterNo->setText(QStringLiteral("7"));
                        f.txtWaiterNo_LostFocus();
                        f.txtPAX->setText(QStringLiteral("2"));
                        f.txtOrderTime->setCurrentText(QStringLiteral("10:30"));
                        f.txtItemCode->setText(QStringLiteral("S01"));
                        f.txtItemCode_LostFocus();
                    },
                    QStringLiteral("S01"), QStringLiteral("5a"), notNumber, QStringLiteral("txtOrderKotNo")});
    rows.push_back({&giftshop::giftShopDesk(),
                    [](QWidget* w) {
                        auto& f = *static_cast<frmGFOrder*>(w);
                        f.cmdNewtable_Click();
                        f.txtTableNo->setText(QStringLiteral("W1"));
                        f.txtTableNo_KeyPress();
                        f.txtTableNo_LostFocus();
                        f.txtPAX->setText(QStringLiteral("7"));
                        f.txtPAX_LostFocus();
                        kotClosePick(f, QStringLiteral("GS001"));
                    },
                    QStringLiteral("GS001"), QStringLiteral("5a"), notNumber, QStringLiteral("txtOrderKotNo")});
    rows.push_back({&laundry::laundryDesk(),
                    [](QWidget* w) {
                        auto& f = *static_cast<frmHLDOrder*>(w);
                        f.cmdNewtable_Click();
                        f.txtTableNo->setText(QStringLiteral("101"));
                        f.txtTableNo_LostFocus();
                        f.txtPAX->setText(QStringLiteral("12"));
                        kotClosePick(f, QStringLiteral("LG001"));
                    },
                    // The laundry takes any order number: its line is
                    // refused for the room's guest gone meanwhile.
                    QStringLiteral("LG001"), QStringLiteral("12"),
                    QStringLiteral("EMPTY: This Room no. is not Exsist or Checked Out."), QStringLiteral("txtTableNo"),
                    [](Database& db) { db.exec("UPDATE rlist SET gust = 0 WHERE room_no = 101"); }});
    return rows;
}

// The two ways a clerk leaves by the window's Close.
enum class KotCloseWay { Click, Letter };

}  // namespace

class KotLeaveAtClose : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        Database& db = database();
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')");
        db.exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES('S01', 'Deep Tissue', 600, "
                "'SPA', 'SPA')");
        db.exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) VALUES('GS001', 'Brass Boat', "
                "600, 0, 'Others', 'GIFT SHOP')");
        db.exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) VALUES('LG001', "
                "'Shirt', 100, 0, 'GENTS', 'LAUNDRY', 'LAUNDRY')");
        inHouse(101);
        // An outlet that lists only its own items has one, so the emptied
        // item boxes list something after a save.
        int n = 0;
        for (const outlets::Outlet& o : outlets::outletDescriptions())
            if (required(o.catalogue).listsOwnOnly)
                addItem(QStringLiteral("OW%1").arg(++n, 3, 10, QLatin1Char('0')), QStringLiteral("Own Dish"), 100,
                        "Thai", "FOOD", required(o.catalogue).outlet);
    }

    // The desk's order window opened, its line typed up to the KOT box, the
    // quantity and the KOT number by the keys; the cursor left in the KOT box.
    QPointer<QWidget> typeLineUpToTheKotBox(const KotCloseDesk& row, const QString& kot)
    {
        EXPECT_TRUE(windows::open(row.desk->orders.window));
        QWidget* w = nullptr;
        for (QWidget* c : QApplication::allWidgets())
            if (c->objectName() == row.desk->orders.window && c->findChild<QLineEdit*>(QStringLiteral("txtOrderKotNo")))
                w = c;
        if (!w)
            return nullptr;
        QApplication::setActiveWindow(w->window());
        test::settle();
        row.fillHeaderAndItem(w);
        auto* qty = w->findChild<QLineEdit*>(QStringLiteral("txtOredrQty"));
        auto* kotBox = w->findChild<QLineEdit*>(QStringLiteral("txtOrderKotNo"));
        qty->setFocus(Qt::MouseFocusReason);
        qty->clear();
        QTest::keyClicks(qty, QStringLiteral("2"));
        kotBox->setFocus(Qt::MouseFocusReason);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), kotBox);
        kotBox->selectAll();
        QTest::keyClicks(kotBox, kot);
        test::settle();
        return w;
    }

    static void leaveByClose(QWidget* w, KotCloseWay way)
    {
        if (way == KotCloseWay::Click) {
            auto* close = w->findChild<QPushButton*>(QStringLiteral("cmdExit"));
            QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
            QTest::qWait(200);  // a button's letter clicks it animated
        }
        test::settle();
    }
};

TEST_F(KotLeaveAtClose, ALineTypedWholeIsStoredWhenTheKotBoxIsLeftForCloseAndARefusedOneKeepsTheWindowOpen)
{
    for (const KotCloseDesk& row : kotCloseDesks()) {
        for (const KotCloseWay way : {KotCloseWay::Click, KotCloseWay::Letter}) {
            SCOPED_TRACE(row.desk->id.key.toStdString() + (way == KotCloseWay::Click ? ": Close clicked" : ": Alt+L"));
            const QString lines = row.desk->orders.linesTable;
            seed(QStringLiteral("DELETE FROM %1").arg(lines));

            QPointer<QWidget> w = typeLineUpToTheKotBox(row, QStringLiteral("12"));
            ASSERT_TRUE(w);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines)), 0);
            prompts.clear();
            leaveByClose(w, way);
            EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
            EXPECT_TRUE(!w || !w->isVisible()) << "the window closes once the line is stored";
            const RecordSet stored = database().query(
                QStringLiteral("SELECT itemcode, quentity, KotMain FROM %1").arg(lines));
            ASSERT_EQ(stored.rowCount(), 1);
            EXPECT_EQ(stored.text("itemcode"), row.item);
            EXPECT_EQ(stored.money("quentity"), Money::fromTaka(2));
            EXPECT_EQ(stored.money("KotMain"), Money::fromTaka(12));
            forms::unloadAll();
            test::settle();

            // The store refuses the line: its words, nothing stored, the
            // window still open with the cursor where the refusal sends it.
            seed(QStringLiteral("DELETE FROM %1").arg(lines));
            w = typeLineUpToTheKotBox(row, row.badKot);
            ASSERT_TRUE(w);
            if (row.spoil)
                row.spoil(database());
            prompts.clear();
            leaveByClose(w, way);
            EXPECT_EQ(shownMessagesOf(prompts), QStringList{row.refusal});
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), row.refusedFocus);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines)), 0);
            forms::unloadAll();
            test::settle();
            seed("UPDATE rlist SET gust = 1 WHERE room_no = 101");
        }
    }
}

// Left for Close with no line begun (the KOT number alone, as "&New"
// proposes it): nothing is stored or said, and the window closes.
TEST_F(KotLeaveAtClose, TheKotBoxWithNoLineBegunLetsTheWindowCloseWithoutAWord)
{
    for (const KotCloseDesk& row : kotCloseDesks()) {
        SCOPED_TRACE(row.desk->id.key.toStdString());
        QPointer<QWidget> w = typeLineUpToTheKotBox(row, QStringLiteral("12"));
        ASSERT_TRUE(w);
        for (const char* name : {"txtItemCode", "txtOrderItemName", "txtOredrQty"})
            w->findChild<QLineEdit*>(QString::fromLatin1(name))->clear();
        prompts.clear();
        leaveByClose(w, KotCloseWay::Click);
        EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join(" | ").toStdString();
        EXPECT_TRUE(!w || !w->isVisible());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(row.desk->orders.linesTable)), 0);
        forms::unloadAll();
        test::settle();
    }
}
