// Down on an option of every registered window's option groups leaves the
// focus where a click on the option it moves to leaves it: an option whose
// handler sends the focus on (to the box the choice readies) does so from
// the keyboard too, and one whose handler sends it nowhere keeps it. Each
// way starts from the window freshly opened, the group's first option
// chosen and holding the focus.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "areatest.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <QSignalBlocker>

#include <algorithm>
#include <map>
#include <memory>

using namespace hotel;
using hotel::test::settle;

namespace {

class OptionKeys : public test::AreaTest {
protected:
    QList<QMdiSubWindow*> subsBefore;
    QSet<QWidget*> topsBefore;

    // The window `name` opened afresh, as a menu opens it: its first form,
    // null when it shows none.
    QWidget* openAfresh(const QString& name)
    {
        closeAll();
        const QWidgetList tops = QApplication::topLevelWidgets();
        topsBefore = QSet<QWidget*>(tops.begin(), tops.end());
        subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget() &&
                !qobject_cast<report::frmReportPreview*>(s->widget()))
                return s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!topsBefore.contains(w) && w->isVisible() && w != &area)
                return w;
        return nullptr;
    }
    void closeAll()
    {
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!topsBefore.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
};

// The groups of options a window shows: the options of one exclusive
// button group, or the free options of one parent, that the clerk can
// reach (shown and enabled), at least two, listed top to bottom.
std::vector<QList<QRadioButton*>> optionGroups(QWidget* form)
{
    std::map<const QObject*, QList<QRadioButton*>> byOwner;
    for (QRadioButton* o : form->findChildren<QRadioButton*>()) {
        if (!o->isVisibleTo(form) || !o->isEnabled() || !(o->focusPolicy() & Qt::TabFocus))
            continue;
        if (o->group() ? o->group()->exclusive() : o->autoExclusive())
            byOwner[o->group() ? static_cast<const QObject*>(o->group()) : o->parentWidget()] << o;
    }
    std::vector<QList<QRadioButton*>> groups;
    for (auto& [owner, options] : byOwner) {
        if (options.size() < 2)
            continue;
        std::sort(options.begin(), options.end(), [form](QRadioButton* a, QRadioButton* b) {
            const QPoint pa = a->mapTo(form, QPoint()), pb = b->mapTo(form, QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        groups.push_back(options);
    }
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.front()->objectName() < b.front()->objectName(); });
    return groups;
}

// A widget told by what a window of the same making would hold at the same
// place: its name, or its class and rank among the form's widgets.
QString placeOf(QWidget* w, QWidget* form)
{
    if (!w)
        return QStringLiteral("(none)");
    if (!form->isAncestorOf(w) && w != form)
        return QStringLiteral("outside: %1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    return QStringLiteral("%1 #%2").arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(form->findChildren<QWidget*>().indexOf(w));
}

// The clerk's start: the group's first option chosen (clicked, unless the
// window chose it already) and given the focus back. True when it holds the
// focus, chosen.
bool firstChosenAndFocused(QRadioButton* first)
{
    QApplication::setActiveWindow(first->window());
    if (!first->isChecked()) {
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->height() / 2, first->height() / 2));
        settle();
    }
    first->setFocus(Qt::TabFocusReason);
    settle();
    return first->hasFocus() && first->isChecked();
}

}  // namespace

TEST_F(OptionKeys, DownOnAnOptionLeavesTheFocusWhereAClickOnTheNextOptionLeavesIt)
{
    QStringList wrong;
    int groupsWalked = 0;
    QStringList sentOn;  // the options whose handler sends the focus beyond them
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* form = openAfresh(name);
        if (!form)
            continue;
        const int groupCount = int(optionGroups(form).size());
        for (int g = 0; g < groupCount; ++g) {
            // By the keyboard: the first option focused, then Down.
            form = openAfresh(name);
            std::vector<QList<QRadioButton*>> groups = form ? optionGroups(form) : decltype(optionGroups(form)){};
            if (int(groups.size()) != groupCount)
                break;
            QList<QRadioButton*> options = groups[g];
            const QString first = options.front()->objectName();
            if (!firstChosenAndFocused(options.front()))
                continue;
            QList<QPair<QPointer<QRadioButton>, bool>> was;
            for (QRadioButton* o : options)
                was.append({QPointer<QRadioButton>(o), o->isChecked()});
            QPointer<QRadioButton> from = options.front();
            QString moved, key;
            // Down; in a row of options, where Down finds none below, Right.
            for (const auto& [k, keyName] : {std::pair{Qt::Key_Down, "Down"}, std::pair{Qt::Key_Right, "Right"}}) {
                if (!from || !moved.isEmpty() || QApplication::focusWidget() != from)
                    break;
                QTest::keyClick(from, k);
                settle();
                for (const auto& [o, checked] : was)
                    if (o && o != from && o->isChecked() && !checked) {
                        moved = o->objectName();
                        key = QString::fromLatin1(keyName);
                    }
            }
            if (moved.isEmpty())
                continue;  // no option below or beside the first
            const QString byKey = placeOf(QApplication::focusWidget(), form);

            // By the mouse: the same option focused, then a click on the one Down checked.
            form = openAfresh(name);
            groups = form ? optionGroups(form) : decltype(groups){};
            if (int(groups.size()) != groupCount)
                break;
            options = groups[g];
            QRadioButton* target = nullptr;
            for (QRadioButton* o : options)
                if (o->objectName() == moved)
                    target = o;
            if (!target || options.front()->objectName() != first)
                continue;
            if (!firstChosenAndFocused(options.front()))
                continue;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->height() / 2, target->height() / 2));
            settle();
            const QString byClick = placeOf(QApplication::focusWidget(), form);
            ++groupsWalked;
            if (byClick != moved)
                sentOn << name + QLatin1Char('.') + moved;
            if (byKey != byClick)
                wrong << QStringLiteral("%1: %2 from %3 to %4 leaves the focus on %5, a click on %6")
                             .arg(name, key, first, moved, byKey, byClick);
        }
    }
    closeAll();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " option groups:\n" << wrong.join(QLatin1Char('\n')).toStdString();
    // Most windows' groups were walked, among them those whose choice
    // readies a box: the company of the previous guest lists, the user of
    // the user reports.
    EXPECT_GT(groupsWalked, 40);
    for (const char* o : {"frmdglrep.OptCompany", "frmuserreport.OptionConditional"})
        EXPECT_TRUE(sentOn.contains(QString::fromLatin1(o))) << o << " in " << sentOn.join(", ").toStdString();
}

// A click on the empty space a window's layout leaves beside an option's or
// a tick's caption chooses the option or turns the tick, as a click on its
// mark does. Every registered window's options and ticks, each page brought
// to the front; the window's handlers kept quiet, so that only the click is
// seen.
TEST_F(OptionKeys, AClickBesideTheCaptionOfAnOptionOrATickTakesAsOnItsMark)
{
    QStringList wrong;
    int walked = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* form = openAfresh(name);
        if (!form)
            continue;
        QList<QObject*> quiet;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                quiet << b;
        for (QButtonGroup* g : form->findChildren<QButtonGroup*>())
            quiet << g;
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QObject* o : quiet)
            blockers.push_back(std::make_unique<QSignalBlocker>(o));
        for (QObject* o : quiet) {
            auto* b = qobject_cast<QAbstractButton*>(o);
            if (!b || !b->isVisibleTo(form) || !b->isEnabled())
                continue;
            test::bringForward(b);
            const int spare = b->width() - b->sizeHint().width();
            if (!b->isVisible() || spare < 6)
                continue;
            const bool option = qobject_cast<QRadioButton*>(b);
            if (option && b->isChecked())
                continue;
            const bool was = b->isChecked();
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 2, b->height() / 2));
            ++walked;
            if (b->isChecked() == was)
                wrong << QStringLiteral("%1.%2 (\"%3\", %4 px beside its caption)")
                             .arg(name, b->objectName(), b->text())
                             .arg(spare);
        }
        blockers.clear();
        closeAll();
    }
    closeAll();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " options and ticks did not take a click beside their caption:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(walked, 100);
}
