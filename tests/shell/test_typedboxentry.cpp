// Every typed box of every registered window that holds what the program put
// there (a default, a figure worked out, a line recalled) selects it when the
// clerk enters the box, by a click, by Tab or by the program's own focus, so
// that a number typed replaces it: the Nights' "1" and a typed 1 make 1, not
// 11. What the clerk typed is left as typed: a click into it places the
// cursor and selects nothing. A "1" the program writes into a box that
// already has the focus is selected too.

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/reportpreview.h"
#include "support/builders.h"
#include "areatest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>

using namespace hotel;
using hotel::test::bringForward;
using hotel::test::settle;

namespace {

void click(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    settle();
}

void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &up);
    }
    settle();
}

}  // namespace

class TypedBoxEntry : public test::AreaTest {};

TEST_F(TypedBoxEntry, EveryTypedBoxSelectsWhatTheProgramPutThereOnEntry)
{
    enum Way { Click, Tab, Program, Written };
    const std::pair<Way, const char*> ways[] = {{Click, "a click"},
                                                {Tab, "Tab"},
                                                {Program, "the program's focus"},
                                                {Written, "the program writing into it while it has the focus"}};
    QStringList appended, selectedTyped;
    int boxes = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<std::pair<QPointer<QLineEdit>, QPointer<QMdiSubWindow>>> typed;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && !qobject_cast<report::frmReportPreview*>(s->widget()))
                for (QLineEdit* e : s->findChildren<QLineEdit*>())
                    if (entry::typedBox(e))
                        typed.push_back({e, s});
        for (const auto& [box, sub] : typed) {
            if (!box || !sub)
                continue;
            bringForward(box);
            if (!box || !sub || !box->isVisibleTo(sub) || !box->isEnabled() || box->isReadOnly())
                continue;
            ++boxes;
            const QString what = QStringLiteral("%1.%2").arg(name, box->objectName());
            for (const auto& [way, how] : ways) {
                if (!box)
                    break;
                box->clearFocus();
                settle();
                if (!box || !box->isEnabled() || box->isReadOnly())
                    break;
                if (way == Written) {
                    // The box entered empty, then given what the program
                    // puts there: its window's own default on entry (the
                    // Nights' "1"), else a "1" as an item picked from a list
                    // puts it.
                    box->clear();
                    box->setFocus(Qt::OtherFocusReason);
                    settle();
                    if (!box || !box->hasFocus() || box->isReadOnly())  // a picker's box, locked while entered
                        continue;
                    if (box->text().isEmpty())
                        box->setText(QStringLiteral("1"));
                } else {
                    box->setText(QStringLiteral("1"));  // as the program puts a default
                    if (way == Click)
                        click(box);
                    else
                        box->setFocus(way == Tab ? Qt::TabFocusReason : Qt::OtherFocusReason);
                }
                settle();
                if (!box || !box->hasFocus())  // its window moved the focus on (a picker)
                    continue;
                if (box->selectedText() != box->text())
                    appended << QStringLiteral("%1 entered by %2").arg(what, QString::fromLatin1(how));
                if (way == Written) {
                    const QString written = box->text();
                    type(box, QStringLiteral("2"));
                    if (box && box->hasFocus() && box->text() != QLatin1String("2"))
                        appended << QStringLiteral("%1: \"%2\" written and a typed 2 give \"%3\"")
                                        .arg(what, written, box->text());
                    continue;
                }
                if (way != Click)
                    continue;
                type(box, QStringLiteral("2"));
                if (!box || !box->hasFocus())
                    continue;
                if (box->text() != QLatin1String("2"))
                    appended << QStringLiteral("%1: \"1\" and a typed 2 give \"%2\"").arg(what, box->text());
                // What the clerk typed stays as typed.
                box->clearFocus();
                settle();
                if (!box || !box->isEnabled() || box->text() != QLatin1String("2"))
                    continue;
                click(box);
                if (box && box->hasFocus() && !box->selectedText().isEmpty())
                    selectedTyped << what;
            }
        }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    EXPECT_GT(boxes, 80);
    EXPECT_TRUE(appended.isEmpty()) << appended.size() << " boxes add to what they hold:\n"
                                    << appended.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(selectedTyped.isEmpty()) << "boxes that select what the clerk typed:\n"
                                         << selectedTyped.join(QLatin1Char('\n')).toStdString();
}
