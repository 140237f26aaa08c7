// Every editable list with completion on every registered window (the five
// outlets', the laundry's, the SPA's, the gift shop's and the banquet's
// among them) typed into as the clerk types: one real key at a time, the
// event loop running between keys. Whatever the list completes in between
// ("1" showing "101" with "01" selected), the box ends holding what was
// typed: a completion is never taken for a default the program wrote, which
// the next key would replace.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "support/builders.h"
#include "areatest.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace hotel;
using hotel::test::bringForward;
using hotel::test::settle;

namespace {

// What the test types into a list: an entry of its own that no other entry
// begins with, so that the whole of it is what a completion can end at; the
// last such (the first keys then complete to an earlier entry, which the
// next keys must replace). Entries of characters a key cannot type are left.
QString entryToType(const QComboBox* c)
{
    for (int i = c->count() - 1; i >= 0; --i) {
        const QString t = c->itemText(i);
        if (t.isEmpty() || t.size() > 24 || t != t.trimmed())
            continue;
        bool typable = true;
        for (QChar ch : t)
            typable = typable && ch.unicode() < 127 && ch.isPrint();
        if (!typable)
            continue;
        bool prefixOfAnother = false;
        for (int j = 0; j < c->count() && !prefixOfAnother; ++j)
            prefixOfAnother = j != i && c->itemText(j).size() > t.size() &&
                              c->itemText(j).startsWith(t, Qt::CaseInsensitive);
        if (!prefixOfAnother)
            return t;
    }
    return {};
}

// The box made reachable as the clerk reaches it once its window has
// readied it (a bill tab's room list after Process): its page in front, it
// and its frames enabled.
void reach(QComboBox* c)
{
    bringForward(c);
    for (QWidget* w = c; w && !w->isWindow(); w = w->parentWidget())
        w->setEnabled(true);
}

}  // namespace

class ListKeys : public test::AreaTest {
protected:
    void prepare() override
    {
        AreaTest::prepare();
        // Three rooms in house: a typed "103" is completed to "101" on its
        // way.
        for (int room : {102, 103}) {
            test::addRoom(database(), {.no = room});
            test::addStay(database(), {.room = room});
        }
        // Two waiters whose names share their start, for the waiter lists.
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(2, 'RANA')");
    }
};

TEST_F(ListKeys, EveryEditableListWithCompletionEndsHoldingWhatWasTyped)
{
    QStringList wrong;
    int lists = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QPointer<QComboBox>> found;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && !qobject_cast<report::frmReportPreview*>(s->widget()))
                for (QComboBox* c : s->findChildren<QComboBox*>())
                    if (c->isEditable() && c->completer())
                        found << c;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                for (QComboBox* c : w->findChildren<QComboBox*>())
                    if (c->isEditable() && c->completer())
                        found << c;
        // A list left empty may open a picker when entered (the banquet's
        // shift): each starts holding an entry of its own, as the clerk
        // finds it once the window's first boxes are filled.
        for (const QPointer<QComboBox>& c : found)
            if (c && c->currentText().isEmpty() && c->count() > 0)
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
        for (const QPointer<QComboBox>& c : found) {
            closeOpenedSince();
            if (!c)
                continue;
            const QString typed = entryToType(c);
            if (typed.isEmpty())
                continue;
            reach(c);
            QApplication::setActiveWindow(c->window());
            settle();
            if (!c)
                continue;
            // The box left before may move the focus as it is left (a pay
            // mode's set-up): entered again once that is done.
            for (int tries = 0; tries < 3 && c && !c->hasFocus(); ++tries) {
                c->setFocus(Qt::TabFocusReason);
                settle();
            }
            if (!c)
                continue;
            if (!c->hasFocus()) {
                // A list whose entry opens a picker is typed into there; any
                // other the clerk can reach takes the keys.
                const QWidget* f = QApplication::focusWidget();
                const auto subOf = [](const QWidget* w) -> const QWidget* {
                    for (; w; w = w->parentWidget())
                        if (qobject_cast<const QMdiSubWindow*>(w))
                            return w;
                    return nullptr;
                };
                const QWidget* sub = f ? subOf(f) : nullptr;
                const bool pickerOpened =
                    f && (!topsOpened.contains(f->window()) ||
                          (sub && !subsOpened.contains(const_cast<QMdiSubWindow*>(qobject_cast<const QMdiSubWindow*>(sub)))));
                if (c->isVisible() && !pickerOpened)
                    wrong << QStringLiteral("%1.%2 cannot be entered").arg(name, c->objectName());
                continue;
            }
            ++lists;
            c->lineEdit()->clear();
            for (QChar ch : typed) {
                if (!c || !c->hasFocus())
                    break;
                QTest::keyClick(c, ch.toLatin1());
                settle();
            }
            if (!c) {
                wrong << QStringLiteral("%1: a list closed its window while \"%2\" was typed").arg(name, typed);
                continue;
            }
            if (c->currentText() != typed)
                wrong << QStringLiteral("%1.%2: \"%3\" typed key by key ends as \"%4\"")
                             .arg(name, c->objectName(), typed, c->currentText());
        }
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
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lists end holding another text:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
}
