// Tab and Shift+Tab leave every text area of every registered window, opened
// as a menu opens it, as they leave every box: the focus goes on to another
// control and no tab character is typed into the area's text. Read-only
// areas are walked too: a clerk tabs through them as through the rest. No
// area takes Tab as a character: none stores a text a tab belongs in (the
// police export's lines are separated by commas).

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "areatest.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>

using namespace hotel;
using hotel::test::settle;
using hotel::test::walkStep;

namespace {

class TextAreaTabs : public test::AreaTest {};

QString areaText(QWidget* a)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(a))
        return p->toPlainText();
    return static_cast<QTextEdit*>(a)->toPlainText();
}

bool isTextArea(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w); }

}  // namespace

TEST_F(TextAreaTabs, TabAndShiftTabLeaveEveryTextAreaOfEveryWindowTypingNoTab)
{
    QStringList faults;
    int walked = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        walkStep(faults, name + ": opening", [&] { windows::open(name); });
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget())
                opened << s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                opened << w;
        for (QWidget* form : opened) {
            QList<QWidget*> areas;
            for (QWidget* w : form->findChildren<QWidget*>())
                if (isTextArea(w))
                    areas << w;
            for (QWidget* a : areas)
                for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                         Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                    const QString what = QStringLiteral("%1.%2 (%3)")
                                             .arg(name, a->objectName(),
                                                  mods == Qt::NoModifier ? QStringLiteral("Tab")
                                                                         : QStringLiteral("Shift+Tab"));
                    test::bringForward(a);
                    a->setEnabled(true);
                    if (!a->isVisible() || !a->isEnabled())
                        continue;
                    QApplication::setActiveWindow(a->window());
                    a->setFocus(Qt::TabFocusReason);
                    settle();
                    if (QApplication::focusWidget() != a)
                        continue;
                    ++walked;
                    const QString was = areaText(a);
                    walkStep(faults, what, [&] { QTest::keyClick(a, Qt::Key_Tab, mods); });
                    if (areaText(a).count(QLatin1Char('\t')) > was.count(QLatin1Char('\t')))
                        faults << what + QStringLiteral(": a tab was typed into the text");
                    if (QApplication::focusWidget() == a)
                        faults << what + QStringLiteral(": the focus stayed in the area");
                    prompts.clear();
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
    EXPECT_GT(walked, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}
