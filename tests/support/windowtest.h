#pragma once
// The fixtures of a window test program (testdb.h names them there): the
// database of DatabaseTest with every window registered, message boxes
// answered by a script (`prompts`) and, after each test, the previews and
// windows closed. A box shown while a transaction was open fails the test, and
// so does a question asked with a default other than its row's in the table
// of questions (support/questions.h).

#include "desktop/forms.h"
#include "desktop/ui.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Messages shown, as "title: text".
inline QStringList shownMessagesOf(const hotel::ui::ScriptedPrompter& p)
{
    QStringList out;
    for (const auto& s : p.shown())
        if (s.kind == QLatin1String("message"))
            out << s.title + QStringLiteral(": ") + s.text;
    return out;
}

namespace hotel::report {
class frmReportPreview;
}

namespace hotel::test {

// What a key, click or opening leaves to the event loop, run a few rounds
// (a window that posts events of its own as it settles takes more).
inline void settle(int rounds = 4)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

// A main window the size of the clerk's screen (1366 x 740) shown, active,
// with the working area the windows open in: the area, which `main` owns.
inline QMdiArea* showWorkingArea(QMainWindow& main)
{
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.setGeometry(QRect(0, 0, 1366, 740));
    main.show();
    forms::setMdiArea(area);
    QApplication::setActiveWindow(&main);
    return area;
}

// One step of a walk over the windows (a key, a click, an opening), the
// event loop settled after it: an exception it lets escape is a fault of
// the step, named in `faults`, and the walk goes on to its next step.
template <class F>
void walkStep(QStringList& faults, const QString& what, F&& f)
{
    try {
        f();
        settle();
    } catch (const std::exception& e) {
        faults << QStringLiteral("%1: an exception escaped: %2").arg(what, QString::fromUtf8(e.what()));
    } catch (...) {
        faults << QStringLiteral("%1: an exception escaped").arg(what);
    }
}

// For as long as it lives, the boxes are the screen's own (real message
// boxes), and each is answered with a real Enter key pressed on it once it
// is up: what Enter chooses on the box the program shows. The texts of the
// boxes answered are kept in `answered`. With `cancelOtherDialogs`, any
// other modal dialog (an input box, a picker) is cancelled as it comes up.
class EnterOnRealBoxes {
public:
    explicit EnterOnRealBoxes(ui::Prompter& back, bool cancelOtherDialogs = false) : m_back(back)
    {
        ui::setPrompter(&m_screen);
        QObject::connect(&m_timer, &QTimer::timeout, [this, cancelOtherDialogs] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            auto* dialog = box || !cancelOtherDialogs ? nullptr : qobject_cast<QDialog*>(modal);
            if ((!box && !dialog) || !modal->isVisible() || modal == m_last)
                return;
            // Answered once it has come up in front, as a clerk answers it
            // (the window under it has lost the focus to it by then); a box
            // the platform never brings in front is answered a moment later.
            if (modal != m_seen) {
                m_seen = modal;
                m_shownFor.start();
            }
            if (!modal->isActiveWindow() && m_shownFor.elapsed() < 500)
                return;
            m_last = modal;
            if (box) {
                answered << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                dialog->reject();
            }
        });
        m_timer.start(5);
    }
    ~EnterOnRealBoxes()
    {
        m_timer.stop();
        ui::setPrompter(&m_back);
    }
    QStringList answered;

private:
    ui::Prompter& m_back;
    ui::ScreenPrompter m_screen;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_shownFor;
};

// A key as the keyboard delivers it to a box with the focus: to the box, or,
// while a list is open over it (a list of completions, a combo's list), to
// that list, which takes the keys it walks by and hands the others on.
inline void keyAsTyped(QWidget* box, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : box, key, mods);
}
inline void keyAsTyped(QWidget* box, char key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : box, key, mods);
}

// A text typed by the keys into the control that holds the focus, over what
// a line box there holds, then Enter; the event loop settled.
inline void typeOverThenEnter(const QString& text)
{
    QWidget* at = QApplication::focusWidget();
    if (!at) {
        ADD_FAILURE() << "no control holds the focus for \"" << text.toStdString() << "\"";
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(at))
        line->selectAll();
    QTest::keyClicks(at, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

// The window that holds `w` made the active one, as a clerk's click on it
// makes it, the event loop settled: the keys then reach its focused control.
inline void activateWindowOf(QWidget* w)
{
    QWidget* top = w->window();
    top->activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(top);
    QT_WARNING_POP
    settle();
}

// An access letter (Alt+key) pressed on the active window, held as long as
// a pressed access key shows before it clicks its button.
inline void pressAccessLetter(QWidget& w, Qt::Key key)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w.window());
    QT_WARNING_POP
    settle();
    QTest::keyClick(&w, key, Qt::AltModifier);
    QTest::qWait(250);
    settle();
}

// A text dragged from elsewhere and dropped on a line box, at its right end
// (after the text it holds). True when the box took the drop.
inline bool dropText(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    // The rightmost point whose place in the text is its end (a box too
    // narrow for its text shows its end at its right edge).
    QPoint end(box->width() - 1, box->height() / 2);
    for (QPoint p = end; p.x() > 0; p.rx()--)
        if (box->cursorPositionAt(p) == box->text().size()) {
            end = p;
            break;
        }
    const QPointF at(end);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    return drop.isAccepted();
}

// A window as the program opens it: a registered one through the opener
// (windows::open, with its right and its mark, so that it may show), any
// other as showForm<T>() shows it. A test reaches a registered window no
// other way.
template <class T>
T& openForm()
{
    const QString name = windows::registeredNameOf(typeid(T));
    if (name.isEmpty())
        return showForm<T>();
    EXPECT_TRUE(windows::open(name)) << "the window " << name.toStdString() << " did not open";
    return form<T>();
}

// What a window test may not leave unseen: a failure a guard stopped. Any
// "Error..." box the test did not script (prompts.expectError(text)), any
// scripted one that was not shown, any failure a handler's guard or the
// application object stopped beyond those, any exception that reached the
// application object at all (it crossed Qt's own code: the handler was
// connected past onSignal) and any unexpected-exception line in the error
// log (on, into a folder of the test's own) fails the test, naming what was
// shown.
class FailureWatch {
public:
    void start();
    void check(ui::ScriptedPrompter& prompts);
    // The exceptions a test lets reach the application object on purpose.
    int stoppedAtNotifyExpected = 0;

private:
    int m_failures = 0;
    int m_atNotify = 0;
    std::shared_ptr<void> m_log;
    std::function<QStringList()> m_unexpectedLines;
};

class DbTest : public DatabaseTest {
protected:
    void prepare() override;
    void TearDown() override;

    ui::ScriptedPrompter prompts;
    FailureWatch failures;
};

// The event loop run until the preview's first page has shown and the
// count that follows it is taken (a bounded number of rounds): true once
// the count is in.
bool countedOnceShown(report::frmReportPreview* p);

// For tests that need no database: only prompts and program-wide values.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ui::ScriptedPrompter prompts;
    FailureWatch failures;
};

}  // namespace hotel::test
