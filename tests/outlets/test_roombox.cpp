// The bill tab's room list of every outlet that has one, driven by real
// keys: a room typed key by key stays as typed; it is looked up as typed at
// the main restaurant only, the other outlets looking a room up when it is
// picked from the list, never when a typed room is left; and the guest and
// company a look-up wrote go when the room is emptied, while a name the
// cashier typed stays.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::settle;

namespace {

struct RoomBoxRow {
    const char* outlet;
    bool typedIsLookedUp;  // a typed room fills the guest (else only a pick does)
};

// The main restaurant looks a room up on every change of three characters;
// the bakery, fine dining and the pool bar on a click in the list alone.
const RoomBoxRow kRows[] = {
    {"restaurant", true},
    {"bakery", false},
    {"finedining", false},
    {"poolbar", false},
};

void typeKeys(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QTest::keyClick(w, c.toLatin1());
        settle();
    }
}

// The list opened by its key and its first entry picked there.
void pickFirst(QComboBox* c)
{
    c->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClick(c, Qt::Key_F4);
    settle();
    QTest::keyClick(c->view(), Qt::Key_Home);
    QTest::keyClick(c->view(), Qt::Key_Return);
    settle();
}

void emptyByKeys(QComboBox* c)
{
    c->setFocus(Qt::TabFocusReason);
    settle();
    c->lineEdit()->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    settle();
}

}  // namespace

class RoomBox : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        for (const auto& [room, first] : {std::pair{101, "ALICE"}, std::pair{102, "BOB"}}) {
            test::addRoom(database(), {.no = room});
            test::StaySpec s;
            s.room = room;
            s.first = first;
            s.last = "GREEN";
            test::addStay(database(), s);
        }
    }

    // The outlet's order window on its bill tab, the room and guest boxes
    // enabled as Process leaves them.
    OrderWindow& billTab(const Outlet& o)
    {
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        if (!w)
            throw std::logic_error("the outlet's order window did not open");
        QApplication::setActiveWindow(w->window());
        w->Pesk->setCurrentIndex(1);
        for (QWidget* b : std::initializer_list<QWidget*>{w->cboRoomNo, w->txtGuestName, w->cboCompany})
            b->setEnabled(true);
        settle();
        return *w;
    }
};

TEST_F(RoomBox, EachOutletsRoomIsLookedUpAsItsBillTabLooksItUp)
{
    for (const RoomBoxRow& row : kRows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        EXPECT_EQ(o.billTab.roomLookupAsTyped, row.typedIsLookedUp);
        OrderWindow& w = billTab(o);
        QComboBox* room = w.cboRoomNo;

        // Typed and left: the box holds what was typed.
        room->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(room->hasFocus());
        typeKeys(room, "102");
        EXPECT_EQ(room->currentText(), "102");
        QTest::keyClick(room, Qt::Key_Tab);
        settle();
        EXPECT_EQ(room->currentText(), "102");
        EXPECT_EQ(w.txtGuestName->text().contains("BOB"), row.typedIsLookedUp) << w.txtGuestName->text().toStdString();

        // Emptied: the look-up's guest goes with it.
        emptyByKeys(room);
        EXPECT_EQ(room->currentText(), "");
        EXPECT_EQ(w.txtGuestName->text(), "");

        // Picked from the list: looked up at every outlet.
        pickFirst(room);
        EXPECT_EQ(room->currentText(), "101");
        EXPECT_TRUE(w.txtGuestName->text().contains("ALICE")) << w.txtGuestName->text().toStdString();
        emptyByKeys(room);
        EXPECT_EQ(w.txtGuestName->text(), "");

        // A name the cashier typed is his: the room emptied leaves it.
        pickFirst(room);
        w.txtGuestName->setFocus(Qt::TabFocusReason);
        settle();
        w.txtGuestName->selectAll();
        typeKeys(w.txtGuestName, "WALK IN");
        emptyByKeys(room);
        EXPECT_EQ(w.txtGuestName->text(), "WALK IN");

        forms::unloadAll();
        settle();
        EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join('\n').toStdString();
    }
}
