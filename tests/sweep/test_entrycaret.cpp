// A line box whose entry handler places its caret (a date box typed over
// from its fourth character) keeps that caret however the clerk enters it.
// Every registered window, as its menu opens it, has each of its enabled
// line boxes entered four ways, each from the same text (a date where the
// box is empty) with the same one character selected before: by a click (the box's own focus-in selects
// nothing then, so the box holds what its handler left), by Tab, by
// Shift+Tab and by an access letter (where the box selects its whole text as
// it takes the focus). Where the click's entry left a caret or a selection
// of the handler's, each key's entry leaves the same. A handler that only
// writes the box's text leaves its caret at the end: the box is then entered
// as its focus-in gives, its text selected, and is not looked at.

#include "core/globals.h"
#include "desktop/forms.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSet>

#include <iostream>
#include <optional>
#include <vector>

using namespace hotel;
using hotel::test::settle;

namespace {

// Where a box's caret stands and what it has selected.
struct EntryCaretState {
    int caret = 0;
    int start = -1;  // the selection's first character, -1 for none
    int length = 0;
    bool operator==(const EntryCaretState&) const = default;
};

EntryCaretState entryCaretOf(const QLineEdit* e)
{
    return {e->cursorPosition(), e->selectionStart(), int(e->selectedText().size())};
}

QString entryCaretText(const EntryCaretState& s)
{
    return s.length ? QStringLiteral("%1 characters selected from %2").arg(s.length).arg(s.start)
                    : QStringLiteral("the caret at %1").arg(s.caret);
}

// The boxes whose entry by a key is not that by a click, as their forms
// give: "window/box", why. An entry here that no longer differs fails the
// walk.
struct EntryCaretKept {
    const char* where;
    const char* why;
};
const std::vector<EntryCaretKept> kEntryCaretKept = {};

bool entryCaretKept(const QString& at)
{
    for (const EntryCaretKept& k : kEntryCaretKept)
        if (at == QString::fromLatin1(k.where))
            return true;
    return false;
}

// A line box of its own: not an editable list's or a spin box's line.
bool entryCaretOwnBox(const QLineEdit* e)
{
    const QWidget* p = e->parentWidget();
    return !(p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)));
}

const struct {
    Qt::FocusReason why;
    const char* way;
} kEntryCaretKeys[] = {
    {Qt::TabFocusReason, "Tab"},
    {Qt::BacktabFocusReason, "Shift+Tab"},
    {Qt::ShortcutFocusReason, "an access letter"},
};

class EntryCaretWalk : public test::RegisteredWindowWalk {
protected:
    // `box` entered for `why` from `text` with its second character
    // selected; what it holds after, none where the entry's handler moved the
    // focus on (or the window went).
    std::optional<EntryCaretState> enter(const QString& at, QPointer<QWidget>& window, QPointer<QLineEdit>& box,
                                         const QString& text, Qt::FocusReason why)
    {
        std::optional<EntryCaretState> held;
        step(at + QStringLiteral(" entered"), [&] {
            // Out of every box first: a leave that moves the focus on (into
            // this box too) is over before the entry.
            for (int i = 0; i < 3 && QApplication::focusWidget(); ++i) {
                QApplication::focusWidget()->clearFocus();
                settle();
            }
            if (!window || !box)
                return;
            if (box->text() != text)
                box->setText(text);
            if (text.size() >= 2)
                box->setSelection(1, 1);
            else
                box->setCursorPosition(int(text.size()));
            // A leave that refused the box's text gave it the focus back:
            // the entry is then told to the box as it comes.
            if (box->hasFocus()) {
                QFocusEvent in(QEvent::FocusIn, why);
                QCoreApplication::sendEvent(box, &in);
            } else {
                box->setFocus(why);
            }
            settle();
            if (window && box && box->hasFocus())
                held = entryCaretOf(box);
        });
        return held;
    }

    void walk(const QString& name, QWidget* opened)
    {
        QPointer<QWidget> window = opened;
        ++walked;
        std::vector<QPointer<QLineEdit>> boxes;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (entryCaretOwnBox(e) && e->isVisibleTo(window) && e->isEnabled() && (e->focusPolicy() & Qt::TabFocus))
                boxes.emplace_back(e);
        for (QPointer<QLineEdit>& box : boxes) {
            if (!window)
                return;
            if (!box || !box->isEnabled())
                continue;
            ++entered;
            const QString at = name + QLatin1Char('/') + box->objectName();
            // An empty box is given a date as the window writes one (the
            // date boxes of the collection forms open empty).
            if (box->text().isEmpty() && !box->isReadOnly())
                step(at + QStringLiteral(" written by the window"), [&] { box->setText(QStringLiteral("03/01/2026")); });
            if (!window || !box)
                return;
            const QString text = box->text();
            const std::optional<EntryCaretState> clicked = enter(at, window, box, text, Qt::MouseFocusReason);
            if (!clicked || !box)
                continue;
            // What the box holds with no handler's: the second character
            // selected, or a caret at the end of a shorter text.
            const int length = int(box->text().size());
            const bool untouched = text.size() >= 2 ? *clicked == EntryCaretState{2, 1, 1}
                                                    : clicked->length == 0 && clicked->caret == length;
            if (untouched || (clicked->length == 0 && clicked->caret >= length))
                continue;
            placed << QStringLiteral("%1: %2").arg(at, entryCaretText(*clicked));
            for (const auto& key : kEntryCaretKeys) {
                const std::optional<EntryCaretState> keyed = enter(at, window, box, text, key.why);
                if (!keyed || *keyed == *clicked)
                    continue;
                if (entryCaretKept(at)) {
                    keptSeen.insert(at);
                    continue;
                }
                lost << QStringLiteral("%1 entered by %2: %3, where its entry by a click left %4")
                            .arg(at, QString::fromLatin1(key.way), entryCaretText(*keyed), entryCaretText(*clicked));
            }
        }
    }

    QStringList placed, lost;
    QSet<QString> keptSeen;
    int walked = 0, entered = 0;
};

}  // namespace

TEST_F(EntryCaretWalk, ACaretTheEntryHandlerPlacesStandsHoweverTheClerkEntersTheBox)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the entry caret walk";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalkRegistered(name, [&](QWidget* w) {
            if (QApplication::activeWindow() != w->window())
                test::activateWindowOf(w);
            walk(name, w);
        });
    closeAll();
    std::cout << "Windows walked: " << walked << "; line boxes entered: " << entered
              << "\nBoxes whose entry handler places a caret or a selection:\n"
              << placed.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lost.isEmpty()) << lost.join(QLatin1Char('\n')).toStdString();
    for (const EntryCaretKept& k : kEntryCaretKept)
        EXPECT_TRUE(keptSeen.contains(QString::fromLatin1(k.where)))
            << k.where << " is entered alike every way now: take it off the kept list";
    // The walk reached the date boxes typed over from their fourth
    // character: the availability chart's last date, the service posting's
    // date and the collection forms'.
    EXPECT_GE(walked, 150);
    for (const char* box : {"frmcontrol/txtLdate", "frmservice/Text10", "frmfrontoffice/Text1"})
        EXPECT_FALSE(placed.filter(QString::fromLatin1(box) + QLatin1Char(':')).isEmpty())
            << box << " was not seen placing its caret\n" << placed.join(QLatin1Char('\n')).toStdString();
}
