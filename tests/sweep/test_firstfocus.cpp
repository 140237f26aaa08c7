// Every registered window's first focus keeps the text the window put in
// its box for the clerk to see: a preset number, a default date, a name it
// looked up. A box may empty (or select and replace) its text as the clerk
// enters it, by a key or a click; the window's own move of the focus there
// (as it opens, after its New, after a save that readies it again) is no
// entry of the clerk's, and the text stays. Held for every window:
// - as it opens, and after each of its New/Add/Clear buttons is clicked,
//   every box the focus lands in holds after its entry the text it held
//   just before (each entry is caught as it arrives, its handlers run, and
//   the box read again);
// - every box of the window holding a text, given the focus by the window
//   (a programmatic move, no key or click), keeps that text.
// The boxes that empty or change their text on the clerk's own entry are
// listed in the output: those keep what each form gives them.

#include "core/globals.h"
#include "desktop/forms.h"
#include "shell/windows/startup.h"
#include "support/testdb.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTime>

#include <iostream>
#include <optional>
#include <vector>

using namespace hotel;
using hotel::test::settle;

namespace {

// The box a focus given to `w` enters: an editable list's or a spin box's
// own line is its list's or its spin box's.
QWidget* firstFocusBoxOf(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
        (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

// The text a box shows; none for a control that shows no typed text.
std::optional<QString> firstFocusText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() ? c->currentText() : std::optional<QString>{};
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return std::nullopt;
}

// A box's name in the walk: its own, or its first named holder's with its
// kind.
QString firstFocusName(const QWidget* w)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    // Unnamed, it is told from its kind's others in the window by its place.
    const QWidget* top = w->window();
    int place = 0;
    for (const QObject* o : top->findChildren<QObject*>())
        if (o == w)
            break;
        else if (o->metaObject() == w->metaObject())
            ++place;
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(place)
        .arg(top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName());
}

bool firstFocusByTheClerk(Qt::FocusReason why)
{
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason ||
           why == Qt::ShortcutFocusReason;
}

// An entry into a box holding a text: the box's text before its handlers
// ran and after.
struct FirstFocusChange {
    QString name;
    QString before, after;
};
struct FirstFocusEntry {
    QString name;
    Qt::FocusReason why;
    // The box entered first, then every other box of its window whose text
    // the entry changed.
    std::vector<FirstFocusChange> changes;
};

// The boxes of a window holding a typed text, each with its text.
std::vector<std::pair<QPointer<QWidget>, QString>> firstFocusTexts(QWidget* window)
{
    std::vector<std::pair<QPointer<QWidget>, QString>> texts;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (firstFocusBoxOf(w) == w)
            if (const std::optional<QString> t = firstFocusText(w))
                texts.emplace_back(w, *t);
    return texts;
}

// Catches each entry into a box holding a text as it arrives, runs it
// (every filter and handler of the box's), and reads the box again.
class FirstFocusWatch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn || !o->isWidgetType() || running.contains(o))
            return false;
        auto* w = static_cast<QWidget*>(o);
        QWidget* box = firstFocusBoxOf(w);
        const std::optional<QString> before = firstFocusText(box);
        if (!before || before->trimmed().isEmpty())
            return false;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        QPointer<QWidget> held = box;
        const QString name = firstFocusName(box);
        const auto others = firstFocusTexts(box->window());
        running.insert(o);
        QFocusEvent again(QEvent::FocusIn, why);
        QCoreApplication::sendEvent(o, &again);
        running.remove(o);
        FirstFocusEntry entry{name, why, {}};
        const QString after = held ? firstFocusText(held).value_or(QString()) : QString();
        if (after != *before)
            entry.changes.push_back({name, *before, after});
        for (const auto& [other, text] : others)
            if (other && other != held && !text.trimmed().isEmpty() && firstFocusText(other).value_or(QString()) != text)
                entry.changes.push_back({firstFocusName(other), text, firstFocusText(other).value_or(QString())});
        entries.push_back(std::move(entry));
        return true;
    }

    QSet<QObject*> running;
    std::vector<FirstFocusEntry> entries;
};

// The lists that are emptied and refilled on every entry, as their forms
// give, whose window moves the focus there only once it has emptied them
// itself (New, More) or on a refusal of what the clerk chose in them: the
// walk's written text is lost, but no text of the window's ever is. Each:
// "window/box", why. An entry here that no longer empties fails the walk.
struct FirstFocusKept {
    const char* where;
    const char* why;
};
const FirstFocusKept kFirstFocusKept[] = {
    {"frmmaterialopening/cboUnit", "refilled on every entry; the window never moves the focus there"},
    {"frmmaterialopening/cboRUnit", "refilled on every entry; the window never moves the focus there"},
    {"frmroomentry/cboRoom", "refilled on every entry; focused by Save's refusal of a new room's type or rents"},
    {"frmsalesmact/cboCIName", "refilled on every entry; focused by New once it is emptied"},
};

// A box whose entry writes the time of day, as its form gives (the
// function booking's time): the second may tick between the window's
// writing it and its entry, which is no text lost.
bool firstFocusClockTick(const QString& before, const QString& after)
{
    for (const char* form : {"HH:mm:ss", "hh:mm:ss AP", "h:mm:ss AP"}) {
        const QTime was = QTime::fromString(before, QString::fromLatin1(form));
        const QTime now = QTime::fromString(after, QString::fromLatin1(form));
        if (was.isValid() && now.isValid()) {
            const int seconds = (was.secsTo(now) + 86400) % 86400;
            return seconds > 0 && seconds <= 5;
        }
    }
    return false;
}

bool firstFocusKept(const QString& at)
{
    for (const FirstFocusKept& k : kFirstFocusKept)
        if (at == QString::fromLatin1(k.where))
            return true;
    return false;
}

class FirstFocus : public test::RegisteredWindowWalk {
protected:
    void prepare() override
    {
        RegisteredWindowWalk::prepare();
        qApp->installEventFilter(&watch);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&watch);
        RegisteredWindowWalk::TearDown();
    }

    // The window `name` as its menu opens it, alone, walked: a modal one
    // while it is open, another once it stands in the area.
    void openAndWalk(const QString& name)
    {
        watch.entries.clear();
        const bool came = openAndWalkRegistered(
            name,
            [&](QWidget* w) {
                // A modal dialog is in front already; a window in the area
                // is brought there as the clerk meets it.
                if (QApplication::activeWindow() != w->window())
                    test::activateWindowOf(w);
                walk(name, w);
            },
            [&] {
                // The working area is the active window as the menu opens
                // the window, so that its first focus arrives as it opens.
                test::activateWindowOf(&area);
                watch.entries.clear();
            });
        if (!came)
            entriesOf(name, QStringLiteral("at opening"));
    }

    void walk(const QString& name, QWidget* opened)
    {
        QPointer<QWidget> window = opened;
        ++walked;
        entriesOf(name, QStringLiteral("at opening"));
        givenByTheWindow(name, window, QStringLiteral("at opening"));
        QStringList buttons;
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            const QString caption = b->text().remove(QLatin1Char('&')).trimmed();
            if (!b->objectName().isEmpty() &&
                (caption == QLatin1String("New") || caption == QLatin1String("Add") || caption == QLatin1String("Clear")))
                buttons << b->objectName();
        }
        for (const QString& b : buttons) {
            if (!window)
                return;
            QPointer<QPushButton> button = window->findChild<QPushButton*>(b);
            if (!button || !button->isVisibleTo(window) || !button->isEnabled())
                continue;
            const QString after = QStringLiteral("after %1 clicked").arg(b);
            watch.entries.clear();
            step(name + QLatin1Char(' ') + after, [&] { QTest::mouseClick(button, Qt::LeftButton); });
            settle();
            entriesOf(name, after);
            if (!window)
                return;
            givenByTheWindow(name, window, after);
        }
        if (window)
            writtenByTheWindow(name, window);
        if (window)
            enteredByTheClerk(name, window);
    }

    // Each empty line box of the window given a text as the window writes
    // one (not typed, so not the clerk's), then the focus by the window: a
    // box that empties on any entry is found whatever the walk's data left
    // in it.
    void writtenByTheWindow(const QString& name, QPointer<QWidget>& window)
    {
        std::vector<QPointer<QWidget>> empty;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (firstFocusBoxOf(w) != w || !w->isVisibleTo(window) || !w->isEnabled() ||
                w->focusPolicy() == Qt::NoFocus)
                continue;
            auto* e = qobject_cast<QLineEdit*>(w);
            auto* c = qobject_cast<QComboBox*>(w);
            if (((e && !e->isReadOnly()) || (c && c->isEditable())) && firstFocusText(w).value_or(QString()).isEmpty())
                empty.emplace_back(w);
        }
        for (const QPointer<QWidget>& box : empty) {
            if (!window)
                return;
            if (!box || box->hasFocus() || !firstFocusText(box).value_or(QString()).isEmpty())
                continue;
            const QString at = name + QLatin1Char('/') + firstFocusName(box);
            step(at + QStringLiteral(" written by the window"), [&] {
                if (auto* e = qobject_cast<QLineEdit*>(box.data()))
                    e->setText(QStringLiteral("7"));
                else if (auto* c = qobject_cast<QComboBox*>(box.data()))
                    c->setEditText(QStringLiteral("7"));
            });
            if (!window)
                return;
            if (!box || box->hasFocus())
                continue;
            watch.entries.clear();
            step(at + QStringLiteral(" given the focus by the window"), [&] { box->setFocus(Qt::OtherFocusReason); });
            entriesOf(name, QStringLiteral("\"7\" written by the window, given the focus by the window"), false);
        }
    }

    // The entries caught since the last look: one of the window's own that
    // changed its box's text (or, with `others`, another box's) is a fault.
    void entriesOf(const QString& name, const QString& after, bool others = true)
    {
        for (const FirstFocusEntry& e : watch.entries)
            for (const FirstFocusChange& c : e.changes) {
                if (!others && c.name != e.name)
                    continue;
                if (firstFocusClockTick(c.before, c.after))
                    continue;
                if (!firstFocusByTheClerk(e.why) && firstFocusKept(name + QLatin1Char('/') + c.name)) {
                    keptSeen.insert(name + QLatin1Char('/') + c.name);
                    continue;
                }
                const QString line = QStringLiteral("%1/%2 (%3 entered, %4, reason %5): \"%6\" became \"%7\"")
                                         .arg(name, c.name, e.name, after)
                                         .arg(int(e.why))
                                         .arg(c.before, c.after);
                if (firstFocusByTheClerk(e.why))
                    clerks << line;
                else
                    lost << line;
            }
        watch.entries.clear();
    }

    // The boxes of the window that hold a text: each given the focus by
    // the window keeps it.
    std::vector<QPointer<QWidget>> boxesHoldingText(QWidget* window)
    {
        std::vector<QPointer<QWidget>> boxes;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (firstFocusBoxOf(w) != w || !w->isVisibleTo(window) || !w->isEnabled() ||
                w->focusPolicy() == Qt::NoFocus)
                continue;
            const std::optional<QString> t = firstFocusText(w);
            if (t && !t->trimmed().isEmpty())
                boxes.emplace_back(w);
        }
        return boxes;
    }

    void givenByTheWindow(const QString& name, QPointer<QWidget>& window, const QString& after)
    {
        for (const QPointer<QWidget>& box : boxesHoldingText(window)) {
            if (!window)
                return;
            if (!box || box->hasFocus())
                continue;
            const QString at = name + QLatin1Char('/') + firstFocusName(box);
            if (given.contains(at + firstFocusText(box).value_or(QString())))
                continue;
            given.insert(at + firstFocusText(box).value_or(QString()));
            watch.entries.clear();
            step(at + QStringLiteral(" given the focus by the window"), [&] { box->setFocus(Qt::OtherFocusReason); });
            entriesOf(name, after + QStringLiteral(", given the focus by the window"));
        }
    }

    // Each box holding a text (an empty one given one as the window writes
    // it) entered as by Tab: the boxes that empty on the clerk's entry,
    // listed.
    void enteredByTheClerk(const QString& name, QPointer<QWidget>& window)
    {
        std::vector<QPointer<QWidget>> boxes;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (firstFocusBoxOf(w) == w && w->isVisibleTo(window) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus &&
                firstFocusText(w))
                boxes.emplace_back(w);
        for (const QPointer<QWidget>& box : boxes) {
            if (!window)
                return;
            if (!box || !box->isEnabled())
                continue;
            if (firstFocusText(box).value_or(QString()).trimmed().isEmpty()) {
                if (auto* e = qobject_cast<QLineEdit*>(box.data()); e && !e->isReadOnly())
                    e->setText(QStringLiteral("7"));
                else if (auto* c = qobject_cast<QComboBox*>(box.data()); c && c->isEditable())
                    c->setEditText(QStringLiteral("7"));
                else
                    continue;
            }
            watch.entries.clear();
            step(name + QLatin1Char('/') + firstFocusName(box) + QStringLiteral(" entered by Tab"), [&] {
                if (box->hasFocus())
                    box->clearFocus();
                settle();
                if (!box)
                    return;
                // A leave that refused the box's text gave it the focus back:
                // the clerk's entry is then told to the box as it comes.
                if (box->hasFocus()) {
                    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
                    QCoreApplication::sendEvent(box, &in);
                } else {
                    box->setFocus(Qt::TabFocusReason);
                }
            });
            entriesOf(name, QStringLiteral("entered by Tab"));
        }
    }

    FirstFocusWatch watch;
    QStringList lost, clerks;
    QSet<QString> given, keptSeen;
    int walked = 0;
};

}  // namespace

TEST_F(FirstFocus, AWindowsOwnFocusKeepsTheTextItPutInTheBox)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the first-focus walk";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalk(name);
    closeAll();
    std::cout << "Windows walked: " << walked << "\nBoxes whose text the clerk's entry changes:\n"
              << clerks.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lost.isEmpty()) << lost.join(QLatin1Char('\n')).toStdString();
    for (const FirstFocusKept& k : kFirstFocusKept)
        EXPECT_TRUE(keptSeen.contains(QString::fromLatin1(k.where)))
            << k.where << " no longer empties on the window's own entry: take it off the kept lists";
    // The walk reached the boxes that empty on entry: the exchange slip's
    // search box and the outlets' menu item ids.
    EXPECT_GE(walked, 150);
    for (const char* box : {"frmcurrencytoday/txtSlNo", "frmrestmenu/txtItemId", "frmrestmenub/txtItemId"})
        EXPECT_TRUE(clerks.filter(QString::fromLatin1(box) + QLatin1Char(' ')).size() > 0)
            << box << " was not seen emptying on the clerk's entry\n" << clerks.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A box that empties as the clerk enters it, readied for his entry (New
// clicked where the window has one: "" for none).
struct FirstFocusEmptyingBox {
    const char* window;
    const char* box;
    const char* ready;
    const char* typed;  // a text the box takes when it is left
};
const FirstFocusEmptyingBox kFirstFocusEmptyingBoxes[] = {
    {"frmcurrencytoday", "txtSlNo", "", "12"},
    {"frmrestmenu", "txtItemId", "cmdNewEntry", "10001"},
    {"frmrestmenub", "txtItemId", "cmdNewEntry", "10001"},
    {"frmspamenu", "txtItemId", "cmdNewEntry", "101"},
};

class FirstFocusTurnedBack : public test::RegisteredWindowWalk {};

}  // namespace

// Each box that empties on entry: the clerk's click into it empties it; what
// it shows once he has typed stays when he turns to another window and back
// (the window handing the box its focus again is no entry of his).
TEST_F(FirstFocusTurnedBack, ATextTypedIntoABoxThatEmptiesOnEntryOutlastsTurningToAnotherWindowAndBack)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the boxes that empty on entry";
    shell::registerAll();
    QWidget other;
    other.resize(200, 100);
    for (const FirstFocusEmptyingBox& row : kFirstFocusEmptyingBoxes) {
        SCOPED_TRACE(row.window);
        QPointer<QWidget> w = openRegistered(QString::fromLatin1(row.window));
        ASSERT_TRUE(w);
        test::activateWindowOf(w);
        if (*row.ready) {
            auto* ready = w->findChild<QPushButton*>(QString::fromLatin1(row.ready));
            ASSERT_TRUE(ready);
            QTest::mouseClick(ready, Qt::LeftButton);
            settle();
        }
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(row.box));
        ASSERT_TRUE(box && box->isEnabled() && box->isVisible());
        box->setText(QStringLiteral("7"));
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), "");
        QTest::keyClicks(box, QString::fromLatin1(row.typed));
        other.show();
        test::activateWindowOf(&other);
        ASSERT_FALSE(box->hasFocus());
        // What the box shows as the clerk turns away (a leave run then may
        // have written the number its own way).
        const QString shown = box->text();
        EXPECT_FALSE(shown.isEmpty());
        test::activateWindowOf(w);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), shown);
        other.hide();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}
