// Every editable list with completion on every registered window (the five
// outlets', the laundry's, the SPA's, the gift shop's and the banquet's
// among them), and every line box with a completer, typed into as the clerk
// types: one real key at a time, each to where the keyboard sends it (the
// list of completions while it is open), the event loop running between
// keys. Whatever the list shows below the box in between, the box ends
// holding what was typed or picked:
// - a whole entry typed key by key is that entry (a completion is never
//   taken for a default the program wrote, which the next key would replace);
// - the first characters of an entry ("11" of "111", which lists "110" and
//   "111"), left by Tab, Enter, a click on another box or a click on a
//   button, stay those characters: an entry is taken only by a pick in the
//   list. A button's handler reads the typed text too. Where the window
//   checks the text on leaving, its refusal is the window's own words, and
//   the box then holds the typed text or nothing;
// - those characters, then Down and Enter, take the first entry listed;
// - Ctrl+Z takes the box back only to a text it held while the clerk typed
//   (or before), Ctrl+Delete at the end leaves the characters, and a text
//   dropped on the box is added to them alone;
// - the program writing another entry into the box while the list shows
//   (setEditText or setText, setCurrentIndex) or emptying it leaves the
//   list showing only matches of what the box then holds, or closed, and
//   Down and Enter then end with the program's text or an entry it begins;
// - characters that no entry begins with, then Down, leave the box as it
//   was (its text and its current entry), and Enter then holds them too.

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "support/builders.h"
#include "support/windowtest.h"
#include "areatest.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <functional>
#include <tuple>

using namespace hotel;
using hotel::test::bringForward;
using hotel::test::settle;

namespace {

// A text a key can type, short enough to be a list's entry.
bool typable(const QString& t)
{
    if (t.isEmpty() || t.size() > 24 || t != t.trimmed())
        return false;
    for (QChar ch : t)
        if (ch.unicode() >= 127 || !ch.isPrint())
            return false;
    return true;
}

// The box a list's keys go to and its line.
QLineEdit* lineOf(QWidget* box)
{
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->isEditable() ? c->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(box);
}

// The entries the box's completer completes to, in the order it offers them.
QStringList entriesOf(QWidget* box)
{
    QStringList out;
    const QLineEdit* line = lineOf(box);
    const QCompleter* completer = line ? line->completer() : nullptr;
    if (!completer || !completer->model())
        return out;
    const QAbstractItemModel* m = completer->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->data(m->index(r, completer->completionColumn()), completer->completionRole()).toString();
    return out;
}

// What the test types into a list: an entry of its own that no other entry
// begins with, so that the whole of it is what a completion can end at; the
// last such (the first keys then complete to an earlier entry, which the
// next keys must replace). Entries of characters a key cannot type are left.
QString entryToType(const QStringList& entries)
{
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const QString& t = entries[i];
        if (!typable(t))
            continue;
        bool prefixOfAnother = false;
        for (int j = 0; j < entries.size() && !prefixOfAnother; ++j)
            prefixOfAnother = j != i && entries[j].size() > t.size() && entries[j].startsWith(t, Qt::CaseInsensitive);
        if (!prefixOfAnother)
            return t;
    }
    return {};
}

// The first characters of an entry that are no entry themselves, so that a
// completion shows after them: the longest such of the last entry that has
// one ("11" of rooms 101 ... 111, which completes to "110").
QString prefixToType(const QStringList& entries)
{
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const QString& t = entries[i];
        if (!typable(t))
            continue;
        for (int k = int(t.size()) - 1; k >= 1; --k) {
            const QString p = t.left(k);
            if (p != p.trimmed())
                continue;
            bool anEntry = false;
            for (const QString& e : entries)
                anEntry = anEntry || e.compare(p, Qt::CaseInsensitive) == 0;
            if (!anEntry)
                return p;
        }
    }
    return {};
}

// The first entry a list of completions shows for `typed`: the entries
// begin with it (in any case), in the list's order.
QString firstListed(const QStringList& entries, const QString& typed)
{
    for (const QString& e : entries)
        if (e.startsWith(typed, Qt::CaseInsensitive))
            return e;
    return {};
}

// Characters no entry begins with (in any case): the first characters of
// an entry with one more that none goes on with, as a clerk types past what
// is listed ("bay" where no ledger begins so).
QString unlistedToType(const QStringList& entries, const QString& prefix)
{
    for (const char* more : {"Q", "9", "Z"}) {
        const QString t = prefix + QLatin1String(more);
        if (firstListed(entries, t).isEmpty())
            return t;
    }
    return {};
}

// The entry a program writes over the first characters typed: the last
// that they do not begin, else the last of those they do (the matches of
// either are not those of the characters).
QString entryTheProgramWrites(const QStringList& entries, const QString& prefix)
{
    QString begun;
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const QString& t = entries[i];
        if (!typable(t) || t.compare(prefix, Qt::CaseInsensitive) == 0)
            continue;
        if (!t.startsWith(prefix, Qt::CaseInsensitive))
            return t;
        if (begun.isEmpty())
            begun = t;
    }
    return begun;
}

// The entries the open list of completions over `box` shows, in order;
// none while it is closed.
QStringList listedOver(QWidget* box)
{
    QStringList out;
    const QLineEdit* line = lineOf(box);
    const QCompleter* completer = line ? line->completer() : nullptr;
    const QAbstractItemView* list = completer ? completer->popup() : nullptr;
    if (!list || !list->isVisible())
        return out;
    const QAbstractItemModel* m = list->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, completer->completionColumn()).data(completer->completionRole()).toString();
    return out;
}

// The list of completions open over `box`, if any.
const QWidget* listOpenOver(QWidget* box)
{
    const QLineEdit* line = lineOf(box);
    const QCompleter* completer = line ? line->completer() : nullptr;
    const QWidget* list = completer ? completer->popup() : nullptr;
    return list && list->isVisible() ? list : nullptr;
}

// The box made reachable as the clerk reaches it once its window has
// readied it (a bill tab's room list after Process): its page in front, it
// and its frames enabled.
void reach(QWidget* c)
{
    bringForward(c);
    for (QWidget* w = c; w && !w->isWindow(); w = w->parentWidget())
        w->setEnabled(true);
}

// The working window a box lies in: the widget its sub-window holds, or its
// own window.
QWidget* formOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w;
    return nullptr;
}

const QWidget* subWindowHolding(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w))
            return w;
    return nullptr;
}

// What a window shows as a list is left holding the first characters of an
// entry, in its own words: its refusal of the text (after which the box may
// be emptied), or the chooser its leave opens. The window, the box and the
// prompt ("title: text").
struct Answered {
    const char* window;
    const char* box;
    const char* prompt;
};
constexpr const char* kNoRoom = "EMPTY: This Room no. is not Exsist or Checked Out.";
constexpr const char* kNoWaiter = "Warning: The waiter id # RAN is not valid...!!!";
constexpr const char* kNoCompany =
    "COMPANY NAME: This Company Name Is Not Exsist.\nPlease Put the Right Company Name..";
const Answered kAnswered[] = {
    // The charge-to of Room Transfer, at the bill tabs and the rebills, and
    // of the modes that charge an account.
    {"frmrestorder", "cbocharge", kNoRoom},
    {"frmrestorderb", "cbocharge", kNoRoom},
    {"frmrestorderr", "cbocharge", kNoRoom},
    {"frmrestorders", "cbocharge", kNoRoom},
    {"frmrestrebill", "cbocharge", kNoRoom},
    {"frmrestrebillb", "cbocharge", kNoRoom},
    {"frmrestrebills", "cbocharge", kNoRoom},
    {"frmrestorder", "cbocharge", kNoCompany},
    {"frmrestorderb", "cbocharge", kNoCompany},
    {"frmrestorderk", "cbocharge", kNoCompany},
    {"frmrestorderr", "cbocharge", kNoCompany},
    {"frmrestorders", "cbocharge", kNoCompany},
    {"frmrestrebill", "cbocharge", kNoCompany},
    {"frmrestrebillb", "cbocharge", kNoCompany},
    {"frmrestrebills", "cbocharge", kNoCompany},
    // The waiter looked up by the name typed.
    {"frmrestorder", "txtWaiterNo", kNoWaiter},
    {"frmrestorderk", "txtWaiterNo", kNoWaiter},
    // An entry of the group's list stepped to and left by Enter asks for
    // the mode of payment first.
    {"frmhotel2", "Combo2", "Message: Please set Mode of Payement"},
    // The order type left opens the meal chooser.
    {"frmrestorder", "txtOrderTime", "Options : frmRestaurantModule"},
    {"frmrestorderb", "txtOrderTime", "Options (Bakery): frmRestaurantModuleB"},
};

bool answered(const QString& window, const QString& box, const QString& prompt)
{
    for (const Answered& a : kAnswered)
        if (window == QLatin1String(a.window) && box == QLatin1String(a.box) && prompt == QLatin1String(a.prompt))
            return true;
    return false;
}

// The ways a clerk leaves a box.
// The ways a clerk leaves a box, and then what else he does with the typed
// characters (the box keeping the focus).
// The program's ways of changing the box while its list shows, each then
// followed by Down and Enter; and characters that list nothing, then Down
// and Enter.
enum class LeaveBy {
    Tab,
    Enter,
    ClickBox,
    ClickButton,
    ClickNoFocusButton,
    DownEnter,
    Undo,
    CtrlDelete,
    Drop,
    ProgramWrites,
    ProgramPicks,
    ProgramEmpties,
    UnlistedDownEnter,
    UnlistedUpEnter
};
constexpr LeaveBy kLeaves[] = {LeaveBy::Tab,          LeaveBy::Enter,          LeaveBy::ClickBox,
                               LeaveBy::ClickButton,  LeaveBy::ClickNoFocusButton, LeaveBy::DownEnter,
                               LeaveBy::Undo,         LeaveBy::CtrlDelete,     LeaveBy::Drop,
                               LeaveBy::ProgramWrites, LeaveBy::ProgramPicks,  LeaveBy::ProgramEmpties,
                               LeaveBy::UnlistedDownEnter, LeaveBy::UnlistedUpEnter};
// What the walk drops on a box.
constexpr char kDropped[] = "9";

QString leaveName(LeaveBy l)
{
    switch (l) {
    case LeaveBy::Tab:
        return QStringLiteral("Tab");
    case LeaveBy::Enter:
        return QStringLiteral("Enter");
    case LeaveBy::ClickBox:
        return QStringLiteral("a click on another box");
    case LeaveBy::ClickButton:
        return QStringLiteral("a click on a button");
    case LeaveBy::ClickNoFocusButton:
        return QStringLiteral("a click on a button that takes no focus");
    case LeaveBy::DownEnter:
        return QStringLiteral("Down and Enter");
    case LeaveBy::Undo:
        return QStringLiteral("Ctrl+Z twice");
    case LeaveBy::CtrlDelete:
        return QStringLiteral("Ctrl+Delete");
    case LeaveBy::Drop:
        return QStringLiteral("a drop of \"9\"");
    case LeaveBy::ProgramWrites:
        return QStringLiteral("the program writing another entry, then Down and Enter");
    case LeaveBy::ProgramPicks:
        return QStringLiteral("the program choosing another entry, then Down and Enter");
    case LeaveBy::ProgramEmpties:
        return QStringLiteral("the program emptying the box, then Down and Enter");
    case LeaveBy::UnlistedDownEnter:
        return QStringLiteral("Down and Enter");
    case LeaveBy::UnlistedUpEnter:
        return QStringLiteral("Up and Enter");
    }
    return {};
}

}  // namespace

class ListKeys : public test::AreaTest {
protected:
    void prepare() override
    {
        AreaTest::prepare();
        // Rooms in house whose numbers share their start: a typed "103" is
        // completed to "101" on its way, a typed "11" to "110".
        for (int room : {102, 103, 110, 111}) {
            test::addRoom(database(), {.no = room});
            test::addStay(database(), {.room = room});
        }
        // Two waiters whose names share their start, for the waiter lists.
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(2, 'RANA')");
        // Company and card accounts whose names share their start, for the
        // charge-to and account lists.
        for (const auto& [no, name, ledger] : {std::tuple{"HA0125", "EBL MASTER", "CREDIT CARD"},
                                               std::tuple{"HA0126", "EBL VISA", "CREDIT CARD"},
                                               std::tuple{"HA0200", "ACME LTD", "COMPANY"},
                                               std::tuple{"HA0201", "ACME TRADING", "COMPANY"}})
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, ?)",
                            {QString::fromLatin1(no), QString::fromLatin1(name), QString::fromLatin1(ledger)});
        // The rebill windows open under their rights.
        for (const char* right : {"RestRebill", "RestRebill1", "RestRebill2", "RestRebill3", "HKRebill"})
            database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('ADMIN', ?, 1)",
                            {QString::fromLatin1(right)});
    }
};

TEST_F(ListKeys, EveryEditableListWithCompletionEndsHoldingWhatWasTyped)
{
    QStringList wrong;
    int lists = 0;
    int listsShown = 0;
    int picks = 0;
    int programChanges = 0;  // made while the list showed
    int unlistedDowns = 0;
    QSet<QString> prefixesLeft;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QPointer<QWidget>> found;
        const auto collect = [&found](QWidget* top) {
            for (QComboBox* c : top->findChildren<QComboBox*>())
                if (c->isEditable() && c->completer())
                    found << c;
            for (QLineEdit* e : top->findChildren<QLineEdit*>())
                if (e->completer() && !qobject_cast<QComboBox*>(e->parentWidget()))
                    found << e;
        };
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && !qobject_cast<report::frmReportPreview*>(s->widget()))
                collect(s);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                collect(w);
        // A list left empty may open a picker when entered (the banquet's
        // shift): each starts holding an entry of its own, as the clerk
        // finds it once the window's first boxes are filled.
        for (const QPointer<QWidget>& w : found)
            if (auto* c = qobject_cast<QComboBox*>(w.data()); c && c->currentText().isEmpty() && c->count() > 0)
                c->setCurrentIndex(0);
        settle();
        const QList<QMdiSubWindow*> subsOpened = area.subWindowList();
        const QWidgetList topsOpened = QApplication::topLevelWidgets();
        // What a box's entry opened (a picker) closed before the next box.
        const auto closeOpenedSince = [&] {
            for (QMdiSubWindow* s : area.subWindowList())
                if (!subsOpened.contains(s))
                    s->close();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!topsOpened.contains(w) && w->isVisible())
                    w->close();
            settle();
        };
        // The box given the keyboard as the clerk gives it: false where it
        // cannot take it (noted unless its entry opened a picker, which is
        // typed into there).
        const auto enter = [&](const QPointer<QWidget>& c) {
            reach(c);
            QApplication::setActiveWindow(c->window());
            settle();
            // The box left before may move the focus as it is left (a pay
            // mode's set-up): entered again once that is done.
            // A box the window has hidden meanwhile is not entered: the clerk
            // cannot reach it.
            for (int tries = 0; tries < 3 && c && c->isVisible() && !c->hasFocus(); ++tries) {
                c->setFocus(Qt::TabFocusReason);
                settle();
            }
            if (!c || c->hasFocus())
                return bool(c);
            const QWidget* f = QApplication::focusWidget();
            const QWidget* sub = f ? subWindowHolding(f) : nullptr;
            const bool pickerOpened =
                f && (!topsOpened.contains(f->window()) ||
                      (sub && !subsOpened.contains(const_cast<QMdiSubWindow*>(qobject_cast<const QMdiSubWindow*>(sub)))));
            if (c->isVisible() && !pickerOpened)
                wrong << QStringLiteral("%1.%2 cannot be entered").arg(name, c->objectName());
            return false;
        };
        // Types `text` one key at a time: false once the box lost the
        // keyboard (or its window went) on the way.
        // Each text the box held on the way (before the first key, and
        // after each), which an undo may take it back to.
        QStringList heldOnTheWay;
        const auto typeInto = [&heldOnTheWay](const QPointer<QWidget>& c, const QString& text) {
            heldOnTheWay = QStringList{lineOf(c)->text()};
            lineOf(c)->clear();
            heldOnTheWay << lineOf(c)->text();
            for (QChar ch : text) {
                if (!c || !c->hasFocus())
                    return false;
                test::keyAsTyped(c, ch.toLatin1());
                settle();
                if (c)
                    heldOnTheWay << lineOf(c)->text();
            }
            return bool(c);
        };
        // A list is walked once for each list of entries it holds.
        QSet<QString> walked;
        const auto walkedAs = [](const QPointer<QWidget>& c) {
            return c->objectName() + QLatin1Char('|') + entriesOf(c).join(QLatin1Char('\n'));
        };
        std::function<void(const QPointer<QWidget>&, int)> visit = [&](const QPointer<QWidget>& c, int depth) {
            closeOpenedSince();
            if (!c || walked.contains(walkedAs(c)))
                return;
            walked << walkedAs(c);
            const QStringList entries = entriesOf(c);
            const QString typed = entryToType(entries);
            if (typed.isEmpty() || !enter(c))
                return;
            ++lists;
            if (!typeInto(c, typed) && !c) {
                wrong << QStringLiteral("%1: a list closed its window while \"%2\" was typed").arg(name, typed);
                return;
            }
            if (c && lineOf(c)->text() != typed)
                wrong << QStringLiteral("%1.%2: \"%3\" typed key by key ends as \"%4\"")
                             .arg(name, c->objectName(), typed, lineOf(c)->text());

            // The first characters of an entry, left by each way.
            const QString prefix = prefixToType(entries);
            const QString unlisted = unlistedToType(entries, prefix);
            const QString written = entryTheProgramWrites(entries, prefix);
            for (LeaveBy way : kLeaves) {
                if (prefix.isEmpty())
                    break;
                const bool programWay = way == LeaveBy::ProgramWrites || way == LeaveBy::ProgramPicks ||
                                        way == LeaveBy::ProgramEmpties;
                const bool unlistedWay = way == LeaveBy::UnlistedDownEnter || way == LeaveBy::UnlistedUpEnter;
                const QString typedText = unlistedWay ? unlisted : prefix;
                if (typedText.isEmpty() || (programWay && way != LeaveBy::ProgramEmpties && written.isEmpty()) ||
                    (way == LeaveBy::ProgramPicks &&
                     (!qobject_cast<QComboBox*>(c.data()) || qobject_cast<QComboBox*>(c.data())->findText(written) < 0)))
                    continue;
                closeOpenedSince();
                if (!c || !enter(c))
                    break;
                QWidget* form = formOf(c);
                // Another box and two buttons of the window, in its corner:
                // the buttons' handlers read the box as a save reads it.
                auto* otherBox = new QLineEdit(form);
                auto* button = new QPushButton(QStringLiteral("Probe"), form);
                auto* noFocusButton = new QPushButton(QStringLiteral("Probe"), form);
                noFocusButton->setFocusPolicy(Qt::NoFocus);
                QStringList readByButton;
                for (QPushButton* b : {button, noFocusButton})
                    QObject::connect(b, &QPushButton::clicked, b, [&readByButton, c] {
                        readByButton << (c ? lineOf(c)->text() : QString());
                    });
                otherBox->setGeometry(0, 0, 60, 20);
                button->setGeometry(60, 0, 60, 20);
                noFocusButton->setGeometry(120, 0, 60, 20);
                for (QWidget* w : {static_cast<QWidget*>(otherBox), static_cast<QWidget*>(button),
                                   static_cast<QWidget*>(noFocusButton)}) {
                    w->show();
                    w->raise();
                }
                settle();
                const qsizetype shownBefore = prompts.shown().size();
                const bool typedWhole = typeInto(c, typedText);
                const QString probe = QStringLiteral("%1.%2: \"%3\" left by %4")
                                          .arg(name, c ? c->objectName() : QStringLiteral("?"), typedText, leaveName(way));
                if (!typedWhole || !c) {
                    if (!c)
                        wrong << probe + QStringLiteral(": the window closed as it was typed");
                    delete otherBox;
                    delete button;
                    delete noFocusButton;
                    continue;
                }
                if (listOpenOver(c))
                    ++listsShown;
                const QString listedFirst = firstListed(entries, prefix);
                prefixesLeft << probe.section(QLatin1Char(':'), 0, 0);
                auto* combo = qobject_cast<QComboBox*>(c.data());
                const QString held = lineOf(c)->text();
                const int indexHeld = combo ? combo->currentIndex() : -1;
                QStringList entriesHeld;
                for (int i = 0; combo && i < combo->count(); ++i)
                    entriesHeld << combo->itemText(i);
                // What the box holds once the program changed it.
                QString programText;
                // Characters a box refused as they were typed (a number box's
                // letter), leaving some that list entries: no probe.
                bool skipped = false;
                const auto downThenEnter = [&c] {
                    test::keyAsTyped(c, Qt::Key_Down);
                    settle();
                    if (c)
                        test::keyAsTyped(c, Qt::Key_Return);
                };
                switch (way) {
                case LeaveBy::Tab:
                    test::keyAsTyped(c, Qt::Key_Tab);
                    break;
                case LeaveBy::Enter:
                    test::keyAsTyped(c, Qt::Key_Return);
                    break;
                case LeaveBy::ClickBox:
                    QTest::mouseClick(otherBox, Qt::LeftButton, {}, otherBox->rect().center());
                    break;
                case LeaveBy::ClickButton:
                    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                    break;
                case LeaveBy::ClickNoFocusButton:
                    QTest::mouseClick(noFocusButton, Qt::LeftButton, {}, noFocusButton->rect().center());
                    break;
                case LeaveBy::DownEnter:
                    test::keyAsTyped(c, Qt::Key_Down);
                    settle();
                    if (c)
                        test::keyAsTyped(c, Qt::Key_Return);
                    break;
                case LeaveBy::Undo:
                    test::keyAsTyped(c, Qt::Key_Z, Qt::ControlModifier);
                    settle();
                    if (c && !heldOnTheWay.contains(lineOf(c)->text()))
                        wrong << probe + QStringLiteral(": the first undo gives \"%1\"").arg(lineOf(c)->text());
                    if (c)
                        test::keyAsTyped(c, Qt::Key_Z, Qt::ControlModifier);
                    break;
                case LeaveBy::CtrlDelete:
                    test::keyAsTyped(c, Qt::Key_Delete, Qt::ControlModifier);
                    break;
                case LeaveBy::Drop:
                    // Only on a box the clerk sees: a box hidden meanwhile
                    // (an account list of a pay mode left) takes no drop.
                    if (!lineOf(c)->isVisible())
                        break;
                    test::dropText(lineOf(c), QString::fromLatin1(kDropped));
                    break;
                case LeaveBy::ProgramWrites:
                case LeaveBy::ProgramPicks:
                case LeaveBy::ProgramEmpties: {
                    const bool shown = listOpenOver(c) != nullptr;
                    if (way == LeaveBy::ProgramPicks)
                        combo->setCurrentIndex(combo->findText(written));
                    else if (way == LeaveBy::ProgramWrites && combo)
                        combo->setEditText(written);
                    else if (way == LeaveBy::ProgramWrites)
                        lineOf(c)->setText(written);
                    else if (combo)
                        combo->clearEditText();
                    else
                        lineOf(c)->clear();
                    // The list shows matches of what the box holds now, at
                    // once and once the change is taken in, or is closed.
                    const auto noStaleEntry = [&](const char* when) {
                        const QString now = lineOf(c)->text();
                        for (const QString& listed : listedOver(c))
                            if (now.isEmpty() || !listed.startsWith(now, Qt::CaseInsensitive)) {
                                wrong << probe + QStringLiteral(": %1 the list shows \"%2\" under \"%3\"")
                                                     .arg(QLatin1String(when), listed, now);
                                return;
                            }
                    };
                    noStaleEntry("at once");
                    settle();
                    if (!c)
                        break;
                    noStaleEntry("once settled");
                    programText = lineOf(c)->text();
                    if (shown)
                        ++programChanges;
                    downThenEnter();
                    break;
                }
                case LeaveBy::UnlistedDownEnter:
                case LeaveBy::UnlistedUpEnter:
                    if (!firstListed(entries, held).isEmpty()) {
                        skipped = true;
                        break;
                    }
                    test::keyAsTyped(c, way == LeaveBy::UnlistedUpEnter ? Qt::Key_Up : Qt::Key_Down);
                    settle();
                    if (!c)
                        break;
                    if (lineOf(c)->text() != held || (combo && combo->currentIndex() != indexHeld) || listOpenOver(c))
                        wrong << probe + QStringLiteral(": %1 made it \"%2\" (entry %3, was %4)%5")
                                             .arg(way == LeaveBy::UnlistedUpEnter ? QStringLiteral("Up")
                                                                                  : QStringLiteral("Down"))
                                             .arg(lineOf(c)->text())
                                             .arg(combo ? combo->currentIndex() : -1)
                                             .arg(indexHeld)
                                             .arg(listOpenOver(c) ? QStringLiteral(", a list open") : QString());
                    ++unlistedDowns;
                    test::keyAsTyped(c, Qt::Key_Return);
                    break;
                }
                if (skipped) {
                    delete otherBox;
                    delete button;
                    delete noFocusButton;
                    settle();
                    continue;
                }
                settle();
                // Whatever the leave hid, the keys go on into a box the clerk
                // sees.
                if (c)
                    if (const QWidget* f = c->window()->focusWidget(); f && !f->isVisibleTo(c->window()))
                        wrong << probe + QStringLiteral(": the focus stays on %1, hidden").arg(f->objectName());
                // Every message the leave brought is the window's refusal of
                // the typed text.
                QStringList messages;
                for (qsizetype i = shownBefore; i < prompts.shown().size(); ++i) {
                    const auto& s = prompts.shown()[i];
                    const QString m = s.title + QStringLiteral(": ") + s.text;
                    messages << m;
                    if (!c || !answered(name, c->objectName(), m))
                        wrong << probe + QStringLiteral(": unscripted ") + s.kind + QStringLiteral(" \"") + m +
                                     QStringLiteral("\"");
                }
                // A refusal may empty the box; nothing else changes it but
                // what the clerk did.
                const auto asTyped = [&](const QString& text) {
                    if (text.isEmpty() && !messages.isEmpty())
                        return true;
                    switch (way) {
                    case LeaveBy::DownEnter:
                        return text == listedFirst;
                    case LeaveBy::Undo:
                        return heldOnTheWay.contains(text);
                    case LeaveBy::Drop:
                        return text == prefix + QLatin1String(kDropped) || text == prefix;
                    case LeaveBy::ProgramWrites:
                    case LeaveBy::ProgramPicks:
                        return text == programText || (text.startsWith(programText, Qt::CaseInsensitive) &&
                                                       entries.contains(text));
                    case LeaveBy::ProgramEmpties:
                        // Down in the emptied box steps to an entry, as a list
                        // does; Enter leaves a box still empty with its default.
                        return text.isEmpty() || (combo ? combo->findText(text) >= 0 : entries.contains(text)) ||
                               (c && entry::holdsPlaceholder(lineOf(c)));
                    case LeaveBy::UnlistedDownEnter:
                    case LeaveBy::UnlistedUpEnter:
                        return text == held;
                    default:
                        return text == prefix;
                    }
                };
                if (way == LeaveBy::DownEnter && c && lineOf(c)->text() == listedFirst)
                    ++picks;
                if (c && !asTyped(lineOf(c)->text()))
                    wrong << probe + QStringLiteral(" ends as \"%1\"").arg(lineOf(c)->text());
                // The entry the list stands on is kept by Down and Up; Enter,
                // as the window takes the typed text, may leave it for none
                // (the box holding a text no entry is).
                if (unlistedWay && combo && c && messages.isEmpty() && combo->currentIndex() != indexHeld &&
                    combo->currentIndex() != -1)
                    wrong << probe + QStringLiteral(" ends on entry %1 (was %2)").arg(combo->currentIndex()).arg(indexHeld);
                // A list holds only its own entries: whatever way the box is
                // left, the typed text is never made one of them.
                if (combo && c && !held.isEmpty() && !entriesHeld.contains(held))
                    for (int i = 0; i < combo->count(); ++i)
                        if (combo->itemText(i) == held) {
                            wrong << probe + QStringLiteral(": the list took \"%1\" as an entry of its own").arg(held);
                            break;
                        }
                for (const QString& read : readByButton)
                    if (!asTyped(read))
                        wrong << probe + QStringLiteral(": the button read \"%1\"").arg(read);
                delete otherBox;
                delete button;
                delete noFocusButton;
                settle();
            }
            // Each short list's entries picked as the clerk picks them (typed
            // whole, then Tab): the lists an entry readies (a pay mode's
            // charge-to, filled and shown) walked as they then stand.
            if (depth >= 2 || entries.size() > 16 || !qobject_cast<QComboBox*>(c.data()))
                return;
            for (const QString& entry : entries) {
                closeOpenedSince();
                if (!typable(entry) || !c || !enter(c))
                    continue;
                if (!typeInto(c, entry) || !c)
                    continue;
                test::keyAsTyped(c, Qt::Key_Tab);
                settle();
                if (!c)
                    return;
                QList<QPointer<QWidget>> readied;
                for (QComboBox* list : formOf(c)->findChildren<QComboBox*>())
                    if (list != c && list->isEditable() && list->completer() && list->isVisibleTo(formOf(c)) &&
                        !walked.contains(walkedAs(list)) && !entriesOf(list).isEmpty())
                        readied << list;
                for (const QPointer<QWidget>& list : readied)
                    visit(list, depth + 1);
            }
        };
        for (const QPointer<QWidget>& c : found)
            visit(c, 0);
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    // The outlets' order windows alone hold a handful each.
    EXPECT_GT(lists, 40);
    // The entries the typed characters begin with were listed below the box,
    // and one picked from there, at the restaurant's room box among many.
    EXPECT_GT(listsShown, 100);
    EXPECT_GT(picks, 20);
    // The program changed the box while its list showed, and Down was
    // pressed over characters that list nothing, at most of the lists.
    EXPECT_GT(programChanges, 400);
    EXPECT_GT(unlistedDowns, 150);
    // The restaurant's room box and the rebill's charge-to (once a pay mode
    // that charges is taken) among them.
    for (const char* box : {"frmrestorder.cboRoomNo", "frmrestrebill.cbocharge"})
        EXPECT_TRUE(prefixesLeft.contains(QString::fromLatin1(box))) << box;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lists end holding another text:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
}

// Enter on a focused button presses it, as Space does, in every registered
// window: a button of the window's own (in its corner) given the keyboard as
// Tab or an Enter chain gives it, then Enter on the main keys and on the
// number pad.
TEST_F(ListKeys, EnterOnAFocusedButtonPressesItInEveryWindow)
{
    QStringList wrong;
    int windowsProbed = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QPointer<QWidget>> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget() &&
                !qobject_cast<report::frmReportPreview*>(s->widget()))
                opened << s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                opened << w;
        for (const QPointer<QWidget>& form : opened) {
            if (!form)
                continue;
            auto* button = new QPushButton(QStringLiteral("Probe"), form);
            button->setGeometry(0, 0, 60, 20);
            button->show();
            button->raise();
            int pressed = 0;
            QObject::connect(button, &QPushButton::clicked, button, [&pressed] { ++pressed; });
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QApplication::setActiveWindow(button->window());
                button->setFocus(Qt::TabFocusReason);
                settle();
                if (!button->hasFocus()) {
                    wrong << QStringLiteral("%1: the button cannot be given the keyboard").arg(name);
                    break;
                }
                const int was = pressed;
                QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                settle();
                if (pressed != was + 1)
                    wrong << QStringLiteral("%1: %2 on the focused button pressed it %3 times")
                                 .arg(name, key == Qt::Key_Enter ? QStringLiteral("the pad's Enter")
                                                                 : QStringLiteral("Enter"))
                                 .arg(pressed - was);
            }
            ++windowsProbed;
            delete button;
        }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    EXPECT_GT(windowsProbed, 100);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}
