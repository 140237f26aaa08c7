// An editable list's completion, as the clerk meets it with real keys and
// clicks: "11" typed among rooms 101, 110 and 111 lists "110" and "111"
// below the box, and the box holds "11" however it is left, every text
// signal and every handler of its events having heard only what was typed;
// undo, a deletion and a drop act on the typed text alone. An entry is taken
// only by a pick in the list (Down to its first entry, then Enter, or a
// click on it), which the list's handlers hear as a pick.

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace hotel;
using hotel::test::keyAsTyped;
using hotel::test::UiTest;

namespace {

class ListCompletion : public UiTest {};

// The entries the open list of completions shows, in order; none while it
// is closed.
QStringList listedBy(QLineEdit* line)
{
    QStringList out;
    const QCompleter* c = line->completer();
    if (!c || !c->popup()->isVisible())
        return out;
    const QAbstractItemModel* m = c->popup()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

}  // namespace

TEST_F(ListCompletion, ATypedPrefixIsHeldHoweverTheBoxIsLeftOrEditedAndAnEntryIsTakenOnlyByAPick)
{
    struct Case {
        const char* what;
        // What the clerk does once "11" lists "110" and "111".
        std::function<void(QComboBox* list, QLineEdit* other, QPushButton* button)> act;
        const char* holds;
        int picked;  // the entry picked (its row), or -1
        bool movesOn;  // the focus left the list for the next box
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QComboBox* l, QLineEdit*, QPushButton*) { keyAsTyped(l, k, m); };
    };
    const auto keys = [](std::initializer_list<Qt::Key> ks) {
        const std::vector<Qt::Key> all(ks);
        return [all](QComboBox* l, QLineEdit*, QPushButton*) {
            for (Qt::Key k : all) {
                keyAsTyped(l, k);
                test::settle();
            }
        };
    };
    const Case cases[] = {
        {"Tab", key(Qt::Key_Tab), "11", -1, true},
        {"Shift+Tab", key(Qt::Key_Backtab, Qt::ShiftModifier), "11", -1, true},
        {"Enter", key(Qt::Key_Return), "11", -1, true},
        {"Enter on the number pad", key(Qt::Key_Enter, Qt::KeypadModifier), "11", -1, true},
        {"Escape, then Tab", keys({Qt::Key_Escape, Qt::Key_Tab}), "11", -1, true},
        {"a click on another box",
         [](QComboBox*, QLineEdit* o, QPushButton*) { QTest::mouseClick(o, Qt::LeftButton, {}, o->rect().center()); },
         "11", -1, true},
        {"a click on a button",
         [](QComboBox*, QLineEdit*, QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); },
         "11", -1, false},
        {"a click into the box itself",
         [](QComboBox* l, QLineEdit*, QPushButton*) {
             QTest::mouseClick(l->lineEdit(), Qt::LeftButton, {}, l->lineEdit()->rect().center());
         },
         "11", -1, false},
        {"the focus moved by the program", [](QComboBox*, QLineEdit* o, QPushButton*) { o->setFocus(); }, "11", -1,
         true},
        {"Backspace", key(Qt::Key_Backspace), "1", -1, false},
        {"another digit typed", key(Qt::Key_1), "111", -1, false},
        // Undo takes back what was typed (the two digits typed one after
        // the other are one step), never to a completion.
        {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier), "", -1, false},
        {"Ctrl+Delete at the end", key(Qt::Key_Delete, Qt::ControlModifier), "11", -1, false},
        {"a 9 dropped on the box",
         [](QComboBox* l, QLineEdit*, QPushButton*) { EXPECT_TRUE(test::dropText(l->lineEdit(), "9")); }, "119", -1,
         false},
        {"F4, which opens the list of every entry in its place",
         [](QComboBox* l, QLineEdit*, QPushButton*) {
             keyAsTyped(l, Qt::Key_F4);
             test::settle();
             EXPECT_FALSE(l->lineEdit()->completer()->popup()->isVisible());
             EXPECT_TRUE(l->view()->isVisible());
             l->hidePopup();
         },
         "11", -1, false},
        // Walking the list highlights, and only a pick takes.
        {"Down, then Tab", keys({Qt::Key_Down, Qt::Key_Tab}), "11", -1, true},
        {"Down, then Escape", keys({Qt::Key_Down, Qt::Key_Escape}), "11", -1, false},
        {"Down, then Enter", keys({Qt::Key_Down, Qt::Key_Return}), "110", 1, false},
        {"Down twice, then Enter", keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}), "111", 2, false},
        {"Escape, then Down and Enter", keys({Qt::Key_Escape, Qt::Key_Down, Qt::Key_Return}), "110", 1, false},
        {"a click on the second entry listed",
         [](QComboBox* l, QLineEdit*, QPushButton*) {
             QAbstractItemView* view = l->lineEdit()->completer()->popup();
             ASSERT_TRUE(view->isVisible());
             const QRect r = view->visualRect(view->model()->index(1, 0));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
         },
         "111", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the handlers hear outlives the window: the list's own signals
        // still come as the window is destroyed.
        QStringList heard;  // every text the list's signals carried
        QList<int> picks, indexes;
        QStringList left, readByButton;
        QWidget w;
        w.resize(300, 120);
        auto* list = formkit::combo(&w, "cbocharge", true);
        list->addItems({QStringLiteral("101"), QStringLiteral("110"), QStringLiteral("111")});
        // The list stands on its first entry: a step from it would be 110.
        list->setCurrentIndex(0);
        auto* other = formkit::line(&w, "txtRemark");
        other->move(0, 40);
        auto* button = formkit::button(&w, "cmdSave", QStringLiteral("&Save"));
        button->move(0, 80);
        button->setFocusPolicy(Qt::NoFocus);
        entry::enterMovesTo(list, other);
        onSignal(list, &QComboBox::editTextChanged, &w, [&heard](const QString& t) { heard << t; });
        onSignal(list, &QComboBox::activated, &w, [&picks](int i) { picks << i; });
        onSignal(list, &QComboBox::currentIndexChanged, &w, [&indexes](int i) { indexes << i; });
        formkit::onLeave(list, [&left, list] { left << list->currentText(); }, formkit::asField);
        onSignal(button, &QPushButton::clicked, &w, [&readByButton, list] { readByButton << list->currentText(); });
        w.show();
        QApplication::setActiveWindow(&w);
        test::settle();
        list->setFocus(Qt::TabFocusReason);
        test::settle();
        ASSERT_TRUE(list->hasFocus());
        list->lineEdit()->clear();
        keyAsTyped(list, Qt::Key_1);
        test::settle();
        keyAsTyped(list, Qt::Key_1);
        test::settle();
        // Listed below the box, the box holding what was typed.
        ASSERT_EQ(list->currentText(), "11");
        EXPECT_EQ(listedBy(list->lineEdit()), (QStringList{"110", "111"}));
        EXPECT_FALSE(list->lineEdit()->hasSelectedText());
        heard.clear();
        c.act(list, other, button);
        test::settle();
        EXPECT_EQ(list->currentText(), c.holds);
        EXPECT_EQ(list->hasFocus(), !c.movesOn);
        for (const QStringList* read : {&left, &readByButton})
            for (const QString& t : *read)
                EXPECT_EQ(t, c.holds);
        if (c.movesOn) {
            EXPECT_EQ(left, QStringList{c.holds});
        }
        if (QLatin1String(c.what) == QLatin1String("a click on a button")) {
            EXPECT_EQ(readByButton, QStringList{c.holds});
        }
        // An entry the clerk did not pick was never a text the box held.
        for (const char* entry : {"110", "111"})
            if (QLatin1String(c.holds) != QLatin1String(entry)) {
                EXPECT_FALSE(heard.contains(QLatin1String(entry))) << heard.join(" | ").toStdString();
            }
        if (c.picked >= 0) {
            EXPECT_EQ(picks, QList<int>{c.picked});
            EXPECT_EQ(indexes, QList<int>{c.picked});
            EXPECT_EQ(list->currentIndex(), c.picked);
        } else {
            EXPECT_TRUE(picks.isEmpty());
            EXPECT_TRUE(indexes.isEmpty());
        }
        // The list closed once the box is left or an entry picked; still
        // open over what is typed on.
        if (c.movesOn || c.picked >= 0) {
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        list->lineEdit()->completer()->popup()->hide();
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}

// The same keys sent to the box itself, as a program sends them, act as
// they do from the open list: Down walks the list, Enter takes its entry.
TEST_F(ListCompletion, KeysSentToTheBoxWhileItsListIsOpenActAsFromTheList)
{
    QWidget w;
    auto* list = formkit::combo(&w, "cboWaiter", true);
    list->addItems({QStringLiteral("KARIM ALI"), QStringLiteral("RAHIM MIA"), QStringLiteral("RANA")});
    list->setCurrentIndex(0);
    w.show();
    QApplication::setActiveWindow(&w);
    test::settle();
    list->setFocus(Qt::TabFocusReason);
    list->lineEdit()->clear();
    QTest::keyClick(list, 'R');
    test::settle();
    EXPECT_EQ(list->currentText(), "R");
    EXPECT_EQ(listedBy(list->lineEdit()), (QStringList{"RAHIM MIA", "RANA"}));
    QTest::keyClick(list, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(list->currentText(), "R");
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(list->currentText(), "RAHIM MIA");
    EXPECT_EQ(list->currentIndex(), 1);
}

// A line box with a completer lists its matches, in any case, and holds
// what was typed until an entry is picked.
TEST_F(ListCompletion, ALineBoxWithACompleterListsAndHoldsWhatWasTyped)
{
    QStringList heard;  // outlives the window, whose boxes may still signal as it goes
    QWidget w;
    w.resize(300, 80);
    auto* box = formkit::line(&w, "txtCompany");
    box->setCompleter(new QCompleter(QStringList{QStringLiteral("ACME LTD"), QStringLiteral("ACME TRADING")}, box));
    auto* other = formkit::line(&w, "txtRemark");
    other->move(0, 40);
    onSignal(box, &QLineEdit::textChanged, &w, [&heard](const QString& t) { heard << t; });
    w.show();
    QApplication::setActiveWindow(&w);
    test::settle();
    box->setFocus(Qt::TabFocusReason);
    test::settle();
    keyAsTyped(box, 'a');
    test::settle();
    keyAsTyped(box, 'c');
    test::settle();
    EXPECT_EQ(box->text(), "ac");
    EXPECT_EQ(listedBy(box), (QStringList{"ACME LTD", "ACME TRADING"}));
    keyAsTyped(box, Qt::Key_Down);
    test::settle();
    keyAsTyped(box, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(box->text(), "ac");
    EXPECT_EQ(heard, (QStringList{"a", "ac"}));
    // Back in the box: Down and Enter take the first entry listed.
    box->setFocus(Qt::TabFocusReason);
    test::settle();
    keyAsTyped(box, Qt::Key_Down);
    test::settle();
    keyAsTyped(box, Qt::Key_Down);
    test::settle();
    keyAsTyped(box, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(box->text(), "ACME TRADING");
}

namespace {

// An editable list of rooms 101, 110 and 111 standing on its first, with
// the focus in it, whose Enter moves on to the next box as a window's does;
// type() types into it key by key.
struct RoomList {
    QWidget window;
    QComboBox* list = nullptr;
    RoomList()
    {
        window.resize(300, 80);
        list = formkit::combo(&window, "cboRoomNo", true);
        list->addItems({QStringLiteral("101"), QStringLiteral("110"), QStringLiteral("111")});
        list->setCurrentIndex(0);
        auto* next = formkit::line(&window, "txtRemark");
        next->move(0, 40);
        entry::enterMovesTo(list, next);
        window.show();
        QApplication::setActiveWindow(&window);
        test::settle();
        list->setFocus(Qt::TabFocusReason);
        test::settle();
    }
    void type(const char* text)
    {
        list->lineEdit()->clear();
        for (const char* ch = text; *ch; ++ch) {
            keyAsTyped(list, *ch);
            test::settle();
        }
    }
};

}  // namespace

// The program writing into the box or emptying it while its list is shown
// (a pick in a grid, New, a record loaded) leaves the list showing the
// matches of what the box then holds, or closed: Down and Enter then take
// a match of the program's text (or, where it lists nothing, the first
// entry), never an entry of the old list.
TEST_F(ListCompletion, TheListFollowsTheBoxsTextHoweverTheProgramChangesIt)
{
    struct Case {
        const char* what;
        std::function<void(QComboBox*)> change;
        QStringList listed;  // what the list shows then (none: closed)
        const char* afterDownEnter;
    };
    const Case cases[] = {
        {"setEditText", [](QComboBox* l) { l->setEditText("101"); }, {"101"}, "101"},
        {"setCurrentIndex", [](QComboBox* l) { l->setCurrentIndex(0); }, {"101"}, "101"},
        {"the line's setText of fewer characters", [](QComboBox* l) { l->lineEdit()->setText("1"); },
         {"101", "110", "111"}, "101"},
        // The program's text, which names no entry, is not the clerk's to
        // keep: Down takes the first entry, as from a list standing on none.
        {"setEditText of a text nothing begins with", [](QComboBox* l) { l->setEditText("2"); }, {}, "101"},
        {"clearEditText", [](QComboBox* l) { l->clearEditText(); }, {}, nullptr},
        {"the line's clear", [](QComboBox* l) { l->lineEdit()->clear(); }, {}, nullptr},
        {"clear, which empties the list too", [](QComboBox* l) { l->clear(); }, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomList r;
        r.type("11");  // which lists "110" and "111"
        ASSERT_EQ(listedBy(r.list->lineEdit()), (QStringList{"110", "111"}));
        c.change(r.list);
        EXPECT_EQ(listedBy(r.list->lineEdit()), c.listed);
        test::settle();
        EXPECT_EQ(listedBy(r.list->lineEdit()), c.listed);
        EXPECT_EQ(QApplication::activePopupWidget() != nullptr, !c.listed.isEmpty());
        keyAsTyped(r.list, Qt::Key_Down);
        test::settle();
        keyAsTyped(r.list, Qt::Key_Return);
        test::settle();
        // An emptied box steps on from its entry, as a list does: to 110.
        EXPECT_EQ(r.list->currentText(), c.afterDownEnter ? c.afterDownEnter : "110");
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}

// Down where the typed characters list nothing keeps them and the entry the
// list stood on, by either Down key, and Enter then holds them too; where
// they list something Down enters that list, and a list standing on an
// entry it shows steps on from it, as a list does.
TEST_F(ListCompletion, DownWhereNothingIsListedKeepsTheTypedTextAndTheEntry)
{
    struct Case {
        const char* what;
        const char* typed;  // nullptr: the list left showing its entry
        Qt::KeyboardModifiers down;
        const char* afterDown;
        int indexAfterDown;
        const char* afterEnter;
        int indexAfterEnter;
    };
    const Case cases[] = {
        {"\"19\" and Down", "19", Qt::NoModifier, "19", 0, "19", 0},
        {"\"19\" and the number pad's Down", "19", Qt::KeypadModifier, "19", 0, "19", 0},
        {"\"2\" and Down", "2", Qt::NoModifier, "2", 0, "2", 0},
        {"\"11\" and Down, which lists", "11", Qt::NoModifier, "11", 0, "110", 1},
        {"\"101\", its own entry, and Down", nullptr, Qt::NoModifier, "110", 1, "110", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<int> picks;
        RoomList r;
        onSignal(r.list, &QComboBox::activated, &r.window, [&picks](int i) { picks << i; });
        if (c.typed)
            r.type(c.typed);
        keyAsTyped(r.list, Qt::Key_Down, c.down);
        test::settle();
        EXPECT_EQ(r.list->currentText(), c.afterDown);
        EXPECT_EQ(r.list->currentIndex(), c.indexAfterDown);
        keyAsTyped(r.list, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(r.list->currentText(), c.afterEnter);
        EXPECT_EQ(r.list->currentIndex(), c.indexAfterEnter);
        if (QLatin1String(c.afterEnter) == QLatin1String(c.typed ? c.typed : "")) {
            EXPECT_TRUE(picks.isEmpty());
        }
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}

// A text the program put into the box (a hint such as "Enter the company
// name here", a value loaded) is not the clerk's: where it names no entry,
// Down (or Page Down) takes the list's first entry, as a list standing on
// none does, and Up keeps it; where it names an entry, the keys step from
// that entry. The clerk's own text, typed, pasted or undone back by his
// keys, is kept as before, and an empty box steps from its entry.
TEST_F(ListCompletion, KeysStepFromAProgramsTextAndKeepTheClerks)
{
    const QString hint = QStringLiteral("Enter the room number here");
    struct Case {
        const char* what;
        std::function<void(RoomList&)> before;
        Qt::Key key;
        const char* after;  // the box's text once the key is in (and Enter, where listed)
        int index;
        QList<int> picks;  // the entries the list reports chosen
    };
    const auto typed = [](const char* text) { return [text](RoomList& r) { r.type(text); }; };
    const auto written = [hint](int standsOn) {
        return [hint, standsOn](RoomList& r) {
            r.list->setCurrentIndex(standsOn);
            r.list->setEditText(hint);
        };
    };
    const Case cases[] = {
        {"typed \"11\", which lists, and Down", typed("11"), Qt::Key_Down, "11", 0, {}},
        {"typed \"19\", which lists nothing, and Down", typed("19"), Qt::Key_Down, "19", 0, {}},
        {"typed \"19\" and Page Down", typed("19"), Qt::Key_PageDown, "19", 0, {}},
        {"typed \"19\" and Up", typed("19"), Qt::Key_Up, "19", 0, {}},
        {"the program's hint on no entry, and Down", written(-1), Qt::Key_Down, "101", 0, {0}},
        {"the program's hint on no entry, and Page Down", written(-1), Qt::Key_PageDown, "101", 0, {0}},
        {"the program's hint over the list's second entry, and Down", written(1), Qt::Key_Down, "101", 0, {0}},
        {"the program's hint on no entry, and Up", written(-1), Qt::Key_Up, "Enter the room number here", -1, {}},
        {"the program's hint over the list's third entry, and Page Up", written(2), Qt::Key_PageUp,
         "Enter the room number here", 2, {}},
        {"the program's text naming the second entry, and Down",
         [](RoomList& r) { r.list->setEditText("110"); }, Qt::Key_Down, "111", 2, {2}},
        {"the program's text naming the second entry, and Up",
         [](RoomList& r) { r.list->setEditText("110"); }, Qt::Key_Up, "101", 0, {0}},
        {"the program's text naming the last entry, and Down",
         [](RoomList& r) { r.list->setEditText("111"); }, Qt::Key_Down, "111", 0, {}},
        {"the program's entry taken by its index, and Down", [](RoomList& r) { r.list->setCurrentIndex(1); },
         Qt::Key_Down, "111", 2, {2}},
        {"typed \"19\" written over by the program, and Down",
         [hint](RoomList& r) {
             r.type("19");
             r.list->setEditText(hint);
         },
         Qt::Key_Down, "101", 0, {0}},
        {"typed \"x1\" written back in capitals by the window, and Down",
         [](RoomList& r) {
             r.type("x1");
             r.list->setEditText("X1 ");
         },
         Qt::Key_Down, "X1 ", 0, {}},
        {"the program's hint typed over by the clerk, and Down",
         [hint](RoomList& r) {
             r.list->setEditText(hint);
             r.type("19");
         },
         Qt::Key_Down, "19", 0, {}},
        {"the program's hint, a key typed and undone by Ctrl+Z, and Down",
         [hint](RoomList& r) {
             r.list->setCurrentIndex(-1);
             r.list->setEditText(hint);
             r.list->lineEdit()->end(false);
             keyAsTyped(r.list, '9');
             test::settle();
             keyAsTyped(r.list, Qt::Key_Z, Qt::ControlModifier);
             test::settle();
             ASSERT_EQ(r.list->currentText(), hint);
         },
         Qt::Key_Down, "Enter the room number here", -1, {}},
        {"an empty box, and Down", [](RoomList& r) { r.list->clearEditText(); }, Qt::Key_Down, "110", 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Before the list: the window's end may still report a pick to it.
        QList<int> picks;
        RoomList r;
        c.before(r);
        test::settle();
        onSignal(r.list, &QComboBox::activated, &r.window, [&picks](int i) { picks << i; });
        keyAsTyped(r.list, c.key);
        test::settle();
        // The list opened by a typed text's matches is left by Escape: the
        // box then holds what the key left in it.
        if (QApplication::activePopupWidget())
            keyAsTyped(r.list, Qt::Key_Escape);
        test::settle();
        EXPECT_EQ(r.list->currentText(), c.after);
        EXPECT_EQ(r.list->currentIndex(), c.index);
        EXPECT_EQ(picks, c.picks);
        EXPECT_TRUE(r.list->hasFocus());
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}
