// Every registered window's editable lists, each entered by Tab as the
// window opened it: with an empty box, Down takes the list's first entry;
// with a beginning of an entry the clerk typed (left and entered again),
// Down lists the entries it begins and stands on the first of them. A list
// its window clears and fills again as it is entered, its text put back
// over it, stood unseen on the first entry the filling added, so that Down
// took the second.

#include "desktop/forms.h"
#include "desktop/formkit.h"
#include "shell/windows/startup.h"
#include "support/windowwalk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <iostream>

using namespace hotel;
using hotel::test::settle;

namespace {

QString refilledListName(QWidget* window, const QComboBox* list)
{
    if (!list->objectName().isEmpty())
        return list->objectName();
    return QStringLiteral("list %1").arg(window->findChildren<QComboBox*>().indexOf(list));
}

bool refilledListUsable(const QComboBox* list, const QWidget* window)
{
    return list && list->isEditable() && list->isVisibleTo(window) && list->isEnabled() && list->lineEdit() &&
           !list->lineEdit()->isReadOnly() && (list->focusPolicy() & Qt::TabFocus);
}

// The first entry from the top that `prefix` begins, case aside, an
// entry Down can take (-1: none).
int refilledListFirstMatch(const QComboBox* list, const QString& prefix)
{
    for (int i = 0; i < list->count(); ++i)
        if ((list->model()->index(i, list->modelColumn(), list->rootModelIndex()).flags() & Qt::ItemIsEnabled) &&
            list->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}

class RefilledLists : public test::RegisteredWindowWalk {
protected:
    // The window as it opened, then after its New (which opens the boxes
    // of a new record) is clicked.
    void walk(const QString& name, QWidget* opened)
    {
        QPointer<QWidget> window = opened;
        walkLists(name, window);
        if (!window)
            return;
        for (const QPointer<QPushButton> b : window->findChildren<QPushButton*>()) {
            if (!window)
                return;
            if (!b || b->text().remove(QLatin1Char('&')).trimmed() != QLatin1String("New") || !b->isVisibleTo(window) ||
                !b->isEnabled())
                continue;
            step(name + QStringLiteral(" New"), [&] {
                QTest::mouseClick(b, Qt::LeftButton);
                settle();
            });
            if (window)
                walkLists(name, window);
            return;
        }
    }

    void walkLists(const QString& name, const QPointer<QWidget>& window)
    {
        for (const QPointer<QComboBox> list : window->findChildren<QComboBox*>()) {
            if (!window)
                return;
            if (!refilledListUsable(list, window))
                continue;
            const QString at = QStringLiteral("%1/%2").arg(name, refilledListName(window, list));
            if (emptyChecked.contains(at) || prefixChecked.contains(at))
                continue;
            downFromEmpty(at, list);
            if (window && list && refilledListUsable(list, window))
                downFromPrefix(at, list);
        }
    }

    // Entered by Tab with no text: Down takes the first entry.
    void downFromEmpty(const QString& at, const QPointer<QComboBox>& list)
    {
        step(at + QStringLiteral(" emptied and entered"), [&] {
            formkit::emptyList(list);
            test::activateWindowOf(list);
            list->setFocus(Qt::TabFocusReason);
            settle();
        });
        if (!list || !list->currentText().isEmpty())
            return;
        const int first = refilledListFirstMatch(list, QString());
        if (first < 0)
            return;
        emptyChecked << at;
        QList<int> picks;
        const auto seen = QObject::connect(list, &QComboBox::activated, list, [&picks](int i) { picks << i; });
        step(at + QStringLiteral(" Down"), [&] {
            QTest::keyClick(list, Qt::Key_Down);
            settle();
        });
        if (!list)
            return;
        QObject::disconnect(seen);
        if (picks.value(0, -1) != first)
            wrong << QStringLiteral("%1 empty, Down took entry %2 (\"%3\"), where the first is \"%4\"")
                         .arg(at)
                         .arg(picks.value(0, -1))
                         .arg(list->itemText(picks.value(0, -1)), list->itemText(first));
    }

    // A beginning of an entry typed, the list left and entered again by
    // Tab: Down lists the entries it begins, the first highlighted.
    void downFromPrefix(const QString& at, const QPointer<QComboBox>& list)
    {
        if (list->count() == 0)
            return;
        const QString entry = list->itemText(std::min(1, int(list->count()) - 1)).trimmed();
        if (entry.isEmpty() || !entry.at(0).isLetterOrNumber())
            return;
        const QString prefix = entry.left(1);
        // A text that is an entry is taken for it on leaving: Down then steps
        // from it.
        if (list->findText(prefix, Qt::MatchFixedString) >= 0)
            return;
        step(at + QStringLiteral(" typed, left and entered again"), [&] {
            test::activateWindowOf(list);
            list->setFocus(Qt::TabFocusReason);
            settle();
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(list, prefix);
            settle();
            if (list)
                list->clearFocus();
            settle();
            if (list)
                list->setFocus(Qt::TabFocusReason);
            settle();
        });
        // (A window that locks the list as it is left, or writes another
        // text over the clerk's, is not walked further.)
        if (!list || !refilledListUsable(list, list->window()) ||
            list->currentText().compare(prefix, Qt::CaseInsensitive) != 0)
            return;
        const int first = refilledListFirstMatch(list, prefix);
        if (first < 0)
            return;
        prefixChecked << at;
        step(at + QStringLiteral(" Down after a prefix"), [&] {
            QTest::keyClick(list, Qt::Key_Down);
            settle();
        });
        if (!list)
            return;
        const QCompleter* c = list->lineEdit() ? list->lineEdit()->completer() : nullptr;
        const QAbstractItemView* shown = c ? c->popup() : nullptr;
        const QString highlighted =
            shown && shown->isVisible() ? shown->currentIndex().data(c->completionRole()).toString() : QString();
        if (highlighted != list->itemText(first))
            wrong << QStringLiteral("%1 \"%2\", Down stood on \"%3\" (box \"%4\"), where the first entry it begins "
                                    "is \"%5\"")
                         .arg(at, prefix, highlighted, list->currentText(), list->itemText(first));
        if (shown && shown->isVisible())
            c->popup()->hide();
    }

    QStringList wrong, emptyChecked, prefixChecked;
};

}  // namespace

TEST_F(RefilledLists, DownInAnEditableListEnteredByTabTakesItsFirstEntryOrFirstMatch)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the editable lists entered by Tab";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalkRegistered(name, [&](QWidget* w) { walk(name, w); });
    closeAll();
    std::cout << "Lists checked empty: " << emptyChecked.size() << ", with a prefix: " << prefixChecked.size() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    // The lists refilled as they are entered were reached.
    for (const char* list : {"frmfunmaster/txtCompany"})
        EXPECT_TRUE(emptyChecked.contains(QString::fromLatin1(list)) && prefixChecked.contains(QString::fromLatin1(list)))
            << list;
}
