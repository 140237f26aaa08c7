#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QFocusEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

using namespace hotel;
using hotel::test::UiTest;

namespace {

class FormKit : public UiTest {};

// A key press as the window system delivers it; true when the box took it.
bool press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

}  // namespace

// Enter is Return on the main keys and Enter on the number pad; either runs
// the handler and goes no further, other keys reach the box. A handler that
// fails shows its failure and the key is still taken, so the box does not
// act on an Enter its window could not handle.
TEST_F(FormKit, EnterRunsTheHandlerOnBothEnterKeysAndAFailureIsShown)
{
    QWidget w;
    auto* box = formkit::line(&w, "txtRoom");
    int entered = 0;
    bool fail = false;
    formkit::onEnter(box, [&] {
        ++entered;
        if (fail)
            throw std::runtime_error("The printer is out of paper");
    });

    press(box, Qt::Key_Return);
    press(box, Qt::Key_Enter);
    EXPECT_EQ(entered, 2);
    press(box, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(box->text(), "a");  // not swallowed
    EXPECT_TRUE(prompts.shown().isEmpty());

    fail = true;
    press(box, Qt::Key_Return);
    EXPECT_EQ(entered, 3);
    prompts.expectError("The printer is out of paper");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_EQ(box->text(), "a");

    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_TRUE(formkit::isEnter(&k));
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_FALSE(formkit::isEnter(&tab));
}

// Leaving and entering a box run their handlers, guarded, and the focus
// events go on to the box: a failing handler leaves the window working.
TEST_F(FormKit, LeaveAndFocusHandlersRunGuardedAndPassTheEventOn)
{
    QWidget w;
    auto* box = formkit::line(&w, "txtName");
    QStringList ran;
    formkit::onFocus(box, [&] { ran << "in"; });
    formkit::onLeave(box, [&] {
        ran << "out";
        throw DbError("server closed the connection unexpectedly", "SELECT 1", DbErrorKind::ConnectionLost);
    });
    int seen = 0;
    formkit::onKey(box, [&](QKeyEvent*) {
        ++seen;
        return false;
    });

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(ran, QStringList({"in", "out"}));
    prompts.expectError("the connection to the database was lost");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");

    press(box, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(box->text(), "b");
}

namespace {

void sendFocus(QWidget* w, QEvent::Type type, Qt::FocusReason why)
{
    QFocusEvent e(type, why);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// No control is left when the focus goes to a pop-up (a combo's own list)
// or to another window (the clerk turning to it, a message over its own:
// the tests below); any other loss of the focus is leaving.
TEST_F(FormKit, AFieldIsNotLeftForAPopupOrAnotherWindow)
{
    struct Case {
        const char* what;
        formkit::EventRules rules;
        Qt::FocusReason why;
        bool left;
    };
    const Case cases[] = {
        {"field, Tab", formkit::asField, Qt::TabFocusReason, true},
        {"field, mouse", formkit::asField, Qt::MouseFocusReason, true},
        {"field, program", formkit::asField, Qt::OtherFocusReason, true},
        {"field, its list", formkit::asField, Qt::PopupFocusReason, false},
        {"field, another window", formkit::asField, Qt::ActiveWindowFocusReason, false},
        {"plain, its list", {}, Qt::PopupFocusReason, false},  // a pop-up is never leaving
        {"plain, another window", {}, Qt::ActiveWindowFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* box = formkit::line(&w, "txtAmount");
        int left = 0;
        formkit::onLeave(box, [&] { ++left; }, c.rules);
        sendFocus(box, QEvent::FocusOut, c.why);
        EXPECT_EQ(left, c.left ? 1 : 0);
    }
}

// An editable combo box of a field is heard through its text box too, where
// the keys are typed: Enter there runs the combo's handler before the text
// box acts on it, and the focus coming to the text box or leaving it are the
// combo's. A plain combo hears its text box only through what the box passes
// on: an Enter it has acted on. Neither list takes the typed text as an entry.
TEST_F(FormKit, AFieldComboIsHeardThroughItsTextBox)
{
    struct Case {
        const char* what;
        formkit::EventRules rules;
        QStringList ran;
        int listed;  // items in the list after the Enter
    };
    const Case cases[] = {
        {"field", formkit::asField, {"in", "enter", "out"}, 0},
        {"plain", {}, {"enter"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* cbo = formkit::combo(&w, "cboPay", true);
        QStringList ran;
        formkit::onEnter(cbo, [&] { ran << "enter"; }, c.rules);
        formkit::onFocus(cbo, [&] { ran << "in"; }, c.rules);
        formkit::onLeave(cbo, [&] { ran << "out"; }, c.rules);

        sendFocus(cbo->lineEdit(), QEvent::FocusIn, Qt::TabFocusReason);
        press(cbo->lineEdit(), Qt::Key_C, QStringLiteral("C"));
        press(cbo->lineEdit(), Qt::Key_Return);
        sendFocus(cbo->lineEdit(), QEvent::FocusOut, Qt::TabFocusReason);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(cbo->currentText(), "C");  // other keys reach the text box
        EXPECT_EQ(cbo->count(), c.listed);

        // On the combo itself the handlers run either way.
        ran.clear();
        press(cbo, Qt::Key_Enter);
        EXPECT_EQ(ran, QStringList({"enter"}));
    }
}

// While a field's leave handler runs, the focus it moves leaves no other
// field of the same window (the box it jumps to is not checked as if the
// clerk had left it); once it is done, even after a failure, the fields are
// left as before. A field of another window is not held up.
TEST_F(FormKit, OneLeaveAtATimeInAWindow)
{
    QWidget w, other;
    auto* txtRoom = formkit::line(&w, "txtRoom");
    auto* txtAmount = formkit::line(&w, "txtAmount");
    auto* txtElsewhere = formkit::line(&other, "txtRoom");
    auto* plain = formkit::line(&w, "txtNote");
    QStringList ran;
    bool fail = false;
    formkit::onLeave(txtRoom, [&] {
        ran << "room";
        // What a handler's own setFocus does to the box that has the focus.
        sendFocus(txtAmount, QEvent::FocusOut, Qt::OtherFocusReason);
        sendFocus(txtElsewhere, QEvent::FocusOut, Qt::OtherFocusReason);
        sendFocus(plain, QEvent::FocusOut, Qt::OtherFocusReason);
        if (fail)
            throw std::runtime_error("No such room");
    }, formkit::asField);
    formkit::onLeave(txtAmount, [&] { ran << "amount"; }, formkit::asField);
    formkit::onLeave(txtElsewhere, [&] { ran << "elsewhere"; }, formkit::asField);
    formkit::onLeave(plain, [&] { ran << "plain"; });

    struct Case {
        const char* what;
        bool fail;
        QStringList ran;
    };
    const Case cases[] = {
        {"the handler passes", false, {"room", "elsewhere", "plain", "amount"}},
        {"the handler fails", true, {"room", "elsewhere", "plain", "amount"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ran.clear();
        fail = c.fail;
        sendFocus(txtRoom, QEvent::FocusOut, Qt::TabFocusReason);
        sendFocus(txtAmount, QEvent::FocusOut, Qt::TabFocusReason);
        EXPECT_EQ(ran, c.ran);
    }
    prompts.expectError("No such room");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
}

// A box that Tab or Enter was taking the focus to is not left when the
// handler of the box the focus left moves it on elsewhere (the amount's
// leave to the charge-to, past the pay mode): it never had the focus, so its
// own leave handler does not run; left for real later, it runs. Its focus
// handler does not run either, and the focus ends where the handler put it.
TEST_F(FormKit, ABoxTheFocusOnlyPassedOnItsWayIsNotLeft)
{
    QWidget w;
    auto* txtAmount = formkit::line(&w, "txtAmount");
    auto* cboPay = formkit::line(&w, "cboPay");
    auto* cbocharge = formkit::line(&w, "cbocharge");
    auto* cmdSave = formkit::line(&w, "cmdSave");
    QStringList ran;
    formkit::onLeave(txtAmount, [&] {
        ran << "amount";
        cbocharge->setFocus();
    });
    formkit::onFocus(cboPay, [&] { ran << "pay in"; });
    formkit::onLeave(cboPay, [&] { ran << "pay"; });
    formkit::onLeave(cbocharge, [&] { ran << "charge"; });
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    txtAmount->setFocus();
    ASSERT_TRUE(txtAmount->hasFocus());

    cboPay->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(cbocharge->hasFocus());
    EXPECT_EQ(ran, QStringList{"amount"});

    cboPay->setFocus(Qt::TabFocusReason);
    cmdSave->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ran, QStringList({"amount", "charge", "pay in", "pay"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A box left by a click: the click keeps the focus where it went, though the
// box's leave moves it on; a box whose leave is its own (leaveSendsFocus)
// ends where its leave sends it. Each row a box and where the focus ends.
TEST_F(FormKit, AClickOutOfABoxWinsUnlessTheBoxsLeaveSendsTheFocusItself)
{
    struct Row {
        const char* box;
        bool leaveSendsFocus;
        const char* endsIn;
    };
    const Row rows[] = {
        {"a box whose leave moves on", false, "txtClicked"},
        {"a box whose leave sends the focus", true, "txtRate"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        QWidget w;
        auto* txtType = formkit::line(&w, "txtType");
        auto* txtRate = formkit::line(&w, "txtRate");
        auto* txtClicked = formkit::line(&w, "txtClicked");
        formkit::EventRules rules;
        rules.leaveSendsFocus = r.leaveSendsFocus;
        formkit::onLeave(txtType, [txtRate] { txtRate->setFocus(); }, rules);
        auto* layout = new QVBoxLayout(&w);
        for (QWidget* c : {static_cast<QWidget*>(txtType), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(txtClicked)})
            layout->addWidget(c);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        txtType->setFocus();
        ASSERT_TRUE(txtType->hasFocus());
        QTest::mouseClick(txtClicked, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), r.endsIn);
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}

// A grid filled from a record set: every value as text, a row shorter than
// the captions leaves its cells empty, a refill replaces what was there, and
// the cells are read-only unless the grid is filled as editable.
TEST_F(FormKit, AGridIsFilledFromARecordSetWithOrWithoutCaptions)
{
    QWidget w;
    QTableWidget* g = formkit::grid(&w, "grdList", {"Room", "Guest"});
    EXPECT_EQ(g->objectName(), "grdList");
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);

    formkit::fillGrid(g, RecordSet({"room", "guest", "extra"},
                                   {{101, "Rahman", "x"}, {102, QVariant(), "y"}, {103, "Karim", "z"}}));
    ASSERT_EQ(g->rowCount(), 3);
    ASSERT_EQ(g->columnCount(), 2);  // the grid's columns, not the record set's
    EXPECT_EQ(formkit::cell(g, 0, 0), "101");
    EXPECT_EQ(formkit::cell(g, 1, 1), "");
    EXPECT_EQ(formkit::cell(g, 9, 9), "");
    EXPECT_FALSE(g->item(0, 1)->flags() & Qt::ItemIsEditable);

    formkit::fillGrid(g, {"Bill No.", "Amount", "Paid"}, RecordSet({"bill", "amount"}, {{"B-7", "250.00"}}), true);
    ASSERT_EQ(g->rowCount(), 1);
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "Paid");
    EXPECT_EQ(formkit::cell(g, 0, 1), "250.00");
    EXPECT_EQ(formkit::cell(g, 0, 2), "");
    EXPECT_TRUE(g->item(0, 0)->flags() & Qt::ItemIsEditable);

    QDateEdit* d = formkit::dateBox(&w, "dtpFrom");
    EXPECT_EQ(d->displayFormat(), "dd-MMM-yyyy");
    EXPECT_TRUE(d->calendarPopup());
    EXPECT_EQ(formkit::combo(&w, "cboPay", true)->isEditable(), true);
    EXPECT_EQ(formkit::make<QLabel>(&w, "lblTotal", QStringLiteral("Total"))->text(), "Total");
}

// A clerk's Tab out of a box whose text is refused: the refusal comes once,
// as a real message box over the window, and once it is answered the focus
// is back on the box, marked, for the clerk to correct. Marking the box puts
// a filter of its own on it while its leave runs, and Qt then hands the same
// focus-out to the leave again: whichever way a window hears the leave (the
// kit's leave, as a field or plainly, or its own focus dispatch through the
// kit), it runs once for the one focus lost. A second Tab out of the still
// refused box refuses once more.
TEST_F(FormKit, ATabOutOfARefusedBoxShowsItsRefusalOnceAndLeavesTheFocusThere)
{
    // A window that dispatches its boxes' focus events itself.
    class OwnDispatch : public QObject {
    public:
        std::function<void()> leave;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::FocusOut)
                formkit::runLeave(static_cast<QWidget*>(o), e, leave);
            return false;
        }
    };
    struct Case {
        const char* what;
        std::function<void(QLineEdit*, std::function<void()>, QObject* window)> hear;
    };
    const Case cases[] = {
        {"the kit's leave, plain", [](QLineEdit* box, std::function<void()> f, QObject*) { formkit::onLeave(box, f); }},
        {"the kit's leave, as a field",
         [](QLineEdit* box, std::function<void()> f, QObject*) { formkit::onLeave(box, f, formkit::asField); }},
        {"the window's own dispatch",
         [](QLineEdit* box, std::function<void()> f, QObject* window) {
             auto* own = new OwnDispatch;
             own->setParent(window);
             own->leave = std::move(f);
             box->installEventFilter(own);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        w.resize(300, 120);
        auto* txtNights = formkit::line(&w, "txtNights");
        auto* txtRate = formkit::line(&w, "txtRate");
        txtRate->move(0, 40);
        entry::countBox(txtNights, QStringLiteral("Nights"), 0, 999);
        c.hear(txtNights, [txtNights] { entry::typedValue(txtNights); }, &w);

        // Each refusal shown for real, modal, and answered once it is up.
        QStringList boxesShown;
        prompts.onEveryMessage([&](const ui::ScriptedPrompter::Shown& s) {
            QMessageBox box(QMessageBox::Information, s.title, s.text, QMessageBox::Ok, ui::promptParent());
            QTimer::singleShot(0, &box, [&] {
                if (QApplication::activeModalWidget() == &box)
                    boxesShown << s.text;
                box.accept();
            });
            box.exec();
        });
        w.show();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        txtNights->setFocus(Qt::TabFocusReason);
        for (const QChar ch : QStringLiteral("1000"))
            press(txtNights, Qt::Key_0 + (ch.unicode() - u'0'), QString(ch));
        for (int tab = 1; tab <= 2; ++tab) {
            SCOPED_TRACE(tab);
            prompts.clear();
            boxesShown.clear();
            press(txtNights, Qt::Key_Tab);
            // The window back in front once the box is gone, as a window
            // manager gives it back.
            QApplication::setActiveWindow(&w);
            QApplication::processEvents();
            const QString refusal = "Nights must be a number from 0 to 999, without decimals ...!!!";
            EXPECT_EQ(prompts.texts().join(" | ").toStdString(), refusal.toStdString());
            EXPECT_EQ(boxesShown.join(" | ").toStdString(), refusal.toStdString());
            EXPECT_EQ(QApplication::focusWidget(), txtNights);
            EXPECT_TRUE(entry::isMarkedRefused(txtNights));
            EXPECT_EQ(txtNights->text(), "1000");
        }
        prompts.onEveryMessage(nullptr);
    }
}

// An option whose handler sends the focus on keeps doing so when it is
// reached by the arrow keys, as when it is clicked: Qt checks the next
// option (the handler runs) before it moves the focus onto it. An option
// whose handler leaves the focus alone keeps it, and a check set by code
// moves no focus.
TEST_F(FormKit, AnOptionReachedByTheArrowKeysSendsTheFocusOnAsAClickDoes)
{
    QWidget w;
    auto* first = new QRadioButton(QStringLiteral("First"), &w);
    auto* second = new QRadioButton(QStringLiteral("Second"), &w);
    auto* third = new QRadioButton(QStringLiteral("Third"), &w);
    auto* box = formkit::line(&w, "txtAmount");
    auto* other = formkit::line(&w, "txtName");
    first->move(0, 0);
    second->move(0, 30);
    third->move(0, 60);
    box->move(0, 90);
    other->move(0, 120);
    onSignal(first, &QAbstractButton::clicked, &w, [box] { box->setFocus(); });
    onSignal(second, &QAbstractButton::toggled, &w, [box](bool on) {
        if (on)
            box->setFocus();
    });
    int thirdRuns = 0;
    onSignal(third, &QAbstractButton::clicked, &w, [&thirdRuns] { ++thirdRuns; });
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    struct Case {
        const char* what;
        QRadioButton* from;
        Qt::Key key;
        QRadioButton* checked;
        QWidget* focus;
    } cases[] = {
        {"Down onto a toggled handler", first, Qt::Key_Down, second, box},
        {"Up onto a toggled handler", third, Qt::Key_Up, second, box},
        {"Up onto a clicked handler", second, Qt::Key_Up, first, box},
        {"Down onto a handler that moves no focus", second, Qt::Key_Down, third, third},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.from->setChecked(true);
        c.from->setFocus();
        QApplication::processEvents();
        QTest::keyClick(c.from, c.key);
        QApplication::processEvents();
        EXPECT_TRUE(c.checked->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
    EXPECT_EQ(thirdRuns, 1);

    // A click: the handler's focus stands.
    QTest::mouseClick(first, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box);

    // A check set by code while the focus is elsewhere: the window's own
    // focus stands once the events have run.
    other->setFocus();
    second->setChecked(true);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
}

// A message coming up over a window, shown by the box's own Enter, takes the
// focus from the box with the window: whatever rules its handlers take, the
// box is not left, and the answer giving the focus back is no entry into it.
// Leaving it afterwards by Tab is.
TEST_F(FormKit, AMessageOverTheWindowIsNoLeavingOfTheBoxNorItsAnswerAnEntry)
{
    struct Case {
        const char* what;
        formkit::EventRules rules;
    };
    const Case cases[] = {
        {"plain", {}},
        {"field", formkit::asField},
        {"one leave at a time", formkit::EventRules{false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* box = formkit::line(&w, "txtNights");
        auto* next = formkit::line(&w, "txtRent");
        next->move(0, 40);
        int left = 0, entered = 0;
        formkit::onLeave(box, [&] { ++left; }, c.rules);
        formkit::onFocus(box, [&] { ++entered; }, c.rules);
        formkit::onEnter(box, [] { ui::msgBox(QStringLiteral("Guest Must Have No. Of Night"), ui::Icon::Information,
                                             QStringLiteral("Message")); });
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        test::settle();
        entered = 0;
        QStringList answered;
        {
            test::EnterOnRealBoxes real(prompts);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::qWait(100);
            answered = real.answered;
        }
        // The window system gives the window its activation back (offscreen,
        // the test does): the focus returns to the box.
        QApplication::setActiveWindow(&w);
        test::settle();
        EXPECT_EQ(answered, QStringList{"Guest Must Have No. Of Night"});
        EXPECT_EQ(left, 0);
        EXPECT_EQ(entered, 0);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(left, 1);
        EXPECT_EQ(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(entered, 1);
    }
}

// The clerk turning to another window and back has neither left the box
// nor entered it: however the box is hooked (the kit's handlers under each
// rule, a window's own focus events, the box's own end of editing), nothing
// runs, and the box keeps its text, its cursor and the focus. Leaving it by
// Tab afterwards is leaving, and Shift+Tab back an entry.
TEST_F(FormKit, TurningToAnotherWindowAndBackIsNoLeavingOfTheBoxNorAnEntry)
{
    struct Case {
        const char* what;
        formkit::EventRules rules;
    };
    const Case cases[] = {
        {"plain", {}},
        {"field", formkit::asField},
        {"one leave at a time", formkit::EventRules{false, false, true}},
        {"a saving field", formkit::asSavingField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* box = formkit::line(&w, "txtNights");
        auto* next = formkit::line(&w, "txtRent");
        next->move(0, 40);
        int left = 0, entered = 0, ownOut = 0, ownIn = 0, finished = 0;
        formkit::onLeave(box, [&] { ++left; }, c.rules);
        formkit::onFocus(box, [&] { ++entered; }, c.rules);
        formkit::EventHook::install(box, QEvent::FocusOut, [&](QEvent*) { ++ownOut; return false; }, {});
        formkit::EventHook::install(box, QEvent::FocusIn, [&](QEvent*) { ++ownIn; return false; }, {});
        QObject::connect(box, &QLineEdit::editingFinished, &w, [&] { ++finished; });
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus(Qt::TabFocusReason);
        test::settle();
        QTest::keyClicks(box, "12abc");
        QTest::keyClick(box, Qt::Key_Left);
        entered = ownIn = 0;
        QWidget elsewhere;
        auto* there = formkit::line(&elsewhere, "txtElsewhere");
        there->setFocus();
        elsewhere.show();
        test::activateWindowOf(&elsewhere);
        ASSERT_EQ(QApplication::focusWidget(), there);
        test::activateWindowOf(&w);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(entered, 0);
        EXPECT_EQ(ownOut, 0);
        EXPECT_EQ(ownIn, 0);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), "12abc");
        EXPECT_EQ(box->cursorPosition(), 4);
        EXPECT_TRUE(prompts.shown().isEmpty());
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(left, 1);
        EXPECT_EQ(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(entered, 1);
    }
}

namespace {

// What a line box's entry handler does, and what the box holds once the
// clerk has entered it by a key (Tab, Shift+Tab, an access letter).
struct EntryCaretCase {
    const char* what;
    std::function<void(QLineEdit*)> handler;
    int caret;
    int selectedFrom;  // -1: nothing selected
    int selected;
};

}  // namespace

// A caret or a selection an entry handler sets stands however the clerk
// enters the box, as though the handler ran after the box's own focus-in:
// the keys' entry selected the whole text over it. A handler that only
// writes the text, or sets nothing, leaves the whole text selected as the
// box's focus-in gives; one that sends the focus on sends it there.
TEST_F(FormKit, ACaretTheEntryHandlerSetsStandsHoweverTheBoxIsEntered)
{
    const EntryCaretCase cases[] = {
        {"a caret placed", [](QLineEdit* e) { e->setCursorPosition(3); }, 3, -1, 0},
        {"the text written and a caret placed",
         [](QLineEdit* e) {
             e->setText(QStringLiteral("03/02/2024"));
             e->setCursorPosition(3);
         },
         3, -1, 0},
        {"the caret at the start", [](QLineEdit* e) { e->home(false); }, 0, -1, 0},
        {"a part selected", [](QLineEdit* e) { e->setSelection(3, 2); }, 5, 3, 2},
        {"the text written", [](QLineEdit* e) { e->setText(QStringLiteral("03/02/2024")); }, 10, 0, 10},
        {"nothing set", [](QLineEdit*) {}, 10, 0, 10},
    };
    const struct {
        const char* way;
        std::function<void(QWidget& window, QLineEdit* before, QLineEdit* after)> enter;
    } ways[] = {
        {"Tab", [](QWidget&, QLineEdit* before, QLineEdit*) { QTest::keyClick(before, Qt::Key_Tab); }},
        {"Shift+Tab", [](QWidget&, QLineEdit*, QLineEdit* after) { QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"its access letter", [](QWidget& w, QLineEdit*, QLineEdit*) { test::pressAccessLetter(w, Qt::Key_D); }},
    };
    for (const EntryCaretCase& c : cases)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", entered by " + way.way);
            QWidget w;
            auto* layout = new QVBoxLayout(&w);
            auto* before = formkit::line(&w, "txtFdate");
            auto* label = new QLabel(QStringLiteral("&Date"), &w);
            auto* box = formkit::line(&w, "txtLdate");
            auto* after = formkit::line(&w, "txtNights");
            label->setBuddy(box);
            for (QWidget* x : {static_cast<QWidget*>(before), static_cast<QWidget*>(label), static_cast<QWidget*>(box),
                               static_cast<QWidget*>(after)})
                layout->addWidget(x);
            box->setText(QStringLiteral("03/01/2024"));
            formkit::onFocus(box, [&] { c.handler(box); });
            w.show();
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            (QString(way.way) == QLatin1String("Shift+Tab") ? after : before)->setFocus();
            test::settle();
            way.enter(w, before, after);
            test::settle();
            ASSERT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->cursorPosition(), c.caret);
            EXPECT_EQ(box->selectionStart(), c.selectedFrom);
            EXPECT_EQ(box->selectedText().size(), c.selected) << box->selectedText().toStdString();
            // Typed on at once, the key goes where the caret stands.
            QTest::keyClick(box, Qt::Key_9);
            if (c.selected == 10) {
                EXPECT_EQ(box->text(), "9");
            } else if (c.caret == 3 && c.selected == 0) {
                EXPECT_EQ(box->text().left(4), "03/9");
            }
        }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// An entry handler that sends the focus on leaves it where it sent it, and
// a click into the box puts the caret where the clerk clicked, after the
// handler: the entry by the keys is the one whose selection is made over it.
TEST_F(FormKit, AnEntryHandlerThatSendsTheFocusOnAndAClickKeepTheirOwnWay)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* before = formkit::line(&w, "txtFdate");
    auto* box = formkit::line(&w, "txtLdate");
    auto* onward = formkit::line(&w, "txtNights");
    for (QLineEdit* x : {before, box, onward})
        layout->addWidget(x);
    box->setText(QStringLiteral("03/01/2024"));
    onward->setText(QStringLiteral("3"));
    bool sendOn = true;
    formkit::onFocus(box, [&] {
        if (sendOn)
            onward->setFocus();
        else
            box->setCursorPosition(3);
    });
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    before->setFocus();
    test::settle();
    QTest::keyClick(before, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), onward);

    sendOn = false;
    before->setFocus();
    test::settle();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(1, box->height() / 2));
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// A disabled control takes no click, double click or key, though Qt hands
// them to the filters on it: a hooked handler of one runs nothing, on the
// control itself, an item view's viewport or a list's text box. A calendar
// date box disabled is clicked on its frame and on its text without harm,
// its date kept.
TEST_F(FormKit, ADisabledControlRunsNoHandlerOfAClickDoubleClickOrKey)
{
    entry::showNoDatesBlank();
    QWidget w;
    auto* v = new QVBoxLayout(&w);
    auto* box = formkit::line(&w, "txtDisabledBox");
    auto* list = new QListWidget(&w);
    list->setObjectName(QStringLiteral("lstDisabledList"));
    list->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
    auto* pick = formkit::combo(&w, "cboDisabledPick", true);
    pick->addItems({QStringLiteral("CASH"), QStringLiteral("CARD")});
    QDateEdit* day = formkit::dateBox(&w, "dtpDisabledDay");
    day->setDate(QDate(2026, 3, 2));
    for (QWidget* c : std::initializer_list<QWidget*>{box, list, pick, day})
        v->addWidget(c);
    int ran = 0;
    const auto hookAll = [&](QWidget* on) {
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick})
            formkit::EventHook::install(on, t, [&](QEvent*) {
                ++ran;
                return true;
            }, formkit::asField);
        formkit::onKey(on, [&](QKeyEvent*) {
            ++ran;
            return true;
        });
    };
    for (QWidget* on : std::initializer_list<QWidget*>{box, list->viewport(), pick})
        hookAll(on);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Enabled, each hook hears the clerk.
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_GT(ran, 0);
    const struct {
        const char* what;
        QWidget* control;
        QWidget* target;
    } cases[] = {
        {"a line box", box, box},
        {"a list's viewport", list, list->viewport()},
        {"an editable list", pick, pick},
        {"an editable list's text box", pick, pick->lineEdit()},
        {"a date box's frame", day, day},
        {"a date box's text", day, day->findChild<QLineEdit*>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.target, nullptr);
        c.control->setEnabled(false);
        ran = 0;
        for (const QPoint at : {c.target->rect().center(), QPoint(1, 1)}) {
            QTest::mouseClick(c.target, Qt::LeftButton, {}, at);
            QTest::mouseDClick(c.target, Qt::LeftButton, {}, at);
        }
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_A, Qt::Key_Down})
            QTest::keyClick(c.target, k);
        test::settle();
        EXPECT_EQ(ran, 0);
        c.control->setEnabled(true);
    }
    EXPECT_EQ(day->date(), QDate(2026, 3, 2));
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(pick->currentText(), "CASH");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

namespace {

// A window that takes the focus by a click and notes the keys and presses
// it hears itself.
class DisabledInputWindow : public QWidget {
public:
    DisabledInputWindow() { setFocusPolicy(Qt::ClickFocus); }
    QList<int> keys;
    QList<QPoint> presses;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void mousePressEvent(QMouseEvent* e) override { presses << e->position().toPoint(); }
};

}  // namespace

// What a disabled control takes no part in goes on, untaken, to its first
// enabled container, as Qt hands it on: a key to its window, a press to
// its window at the place pressed there, a wheel to the scroll area it
// lies in, which scrolls. A press on it gives the focus to no one in the
// window the focus is in, and as a click would in another window.
TEST_F(FormKit, ADisabledControlsInputGoesOnToItsFirstEnabledContainer)
{
    DisabledInputWindow w;
    auto* v = new QVBoxLayout(&w);
    auto* typed = formkit::line(&w, "txtTyped");
    auto* box = formkit::line(&w, "txtDisabled");
    auto* area = new QScrollArea(&w);
    auto* page = new QWidget;
    auto* inner = formkit::line(page, "txtDisabledInner");
    inner->setGeometry(10, 10, 80, 20);
    page->setMinimumSize(100, 3000);
    area->setWidget(page);
    area->setFixedHeight(120);
    v->addWidget(typed);
    v->addWidget(box);
    v->addWidget(area);
    box->setEnabled(false);
    inner->setEnabled(false);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(w.keys, QList<int>({Qt::Key_A}));

    typed->setFocus();
    test::settle();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 4));
    test::settle();
    EXPECT_EQ(w.presses, QList<QPoint>({box->pos() + QPoint(3, 4)}));
    EXPECT_EQ(QApplication::focusWidget(), typed);

    QWheelEvent wheel(QPointF(5, 5), inner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inner, &wheel);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);

    // The focus in another window: the press gives it to the window pressed,
    // its own focus when it comes forward.
    QWidget other;
    auto* there = formkit::line(&other, "txtThere");
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    there->setFocus();
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), there);
    ASSERT_EQ(w.focusWidget(), typed);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 4));
    test::settle();
    EXPECT_EQ(w.focusWidget(), &w);
    EXPECT_TRUE(prompts.shown().isEmpty());
}
