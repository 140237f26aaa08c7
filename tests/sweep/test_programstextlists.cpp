// Every registered window's editable lists that hold a text of the window's
// own (a hint such as "Enter the company name here", a value it loaded),
// one no entry of the list is, where the clerk typed nothing: as the window
// opens, after its New is clicked, after each of its options is clicked and
// after each entry of its pick lists is chosen by the keys (the tab that
// holds it clicked first). Down in such a list takes its first
// entry, as in a list standing on none: the text is not the clerk's, so
// nothing of his is kept by leaving it.

#include "core/globals.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "shell/windows/startup.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/windowwalk.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <iostream>
#include <stdexcept>
#include <vector>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::settle;

namespace {

// The entries of a pick list walked by the keys, at most: enough to reach
// every option of a search's parameter list.
constexpr int kProgramsTextPicksWalked = 12;

// Marks a list the walk took an entry of by the keys.
constexpr const char* kProgramsTextWalkedList = "programsTextWalkedList";

// A list's name in the walk: its own, or its place among the window's lists
// where it has none.
QString programsTextListName(QWidget* window, const QComboBox* list)
{
    if (!list->objectName().isEmpty())
        return list->objectName();
    return QStringLiteral("list %1").arg(window->findChildren<QComboBox*>().indexOf(list));
}

QComboBox* programsTextListNamed(QWidget* window, const QString& name)
{
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (programsTextListName(window, c) == name)
            return c;
    return nullptr;
}

// The tabs that hold `w` brought to the front, as the clerk clicks them.
void programsTextShowTabsOf(QWidget* window, QWidget* w)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w) && tabs->currentIndex() != i && tabs->isTabEnabled(i) &&
                tabs->tabBar()->isVisibleTo(window)) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                settle();
            }
}

bool programsTextUsable(const QWidget* w, const QWidget* window)
{
    return w && window && w->isVisibleTo(window) && w->isEnabled();
}

// A list the clerk sees in the window, enabled or not, or sees once he
// clicks the tab that holds it.
bool programsTextShownOrTabbed(const QWidget* w, const QWidget* window)
{
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) {
        if (!at->isHidden())
            continue;
        const QWidget* stack = at->parentWidget();
        if (!stack || !qobject_cast<const QTabWidget*>(stack->parentWidget()))
            return false;
    }
    return true;
}

// The first entry a list's Down can take from no entry (-1: none).
int programsTextFirstEntry(const QComboBox* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->model()->index(i, list->modelColumn(), list->rootModelIndex()).flags() & Qt::ItemIsEnabled)
            return i;
    return -1;
}

// A text in the list's box that none of its entries is, letter for letter.
bool programsTextNamesNoEntry(const QComboBox* list)
{
    const QString text = list->currentText();
    return !text.isEmpty() && list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0;
}

// The last shard runs this walk: the window sweep's shards are dealt by what
// each of its windows takes.
class ProgramsTextLists : public test::RegisteredWindowWalk {
protected:
    // The walk's database has a room and a stay and no master rows: a list
    // filled from a master table came up empty, and what a filling leaves
    // in it went unseen. Two currencies fill the exchange windows' lists.
    void prepare() override
    {
        RegisteredWindowWalk::prepare();
        for (const auto& [code, description] : {std::pair{"USD", "US Dollar"}, std::pair{"GBP", "Pound"}})
            database().exec(QStringLiteral("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                                           "VALUES(?, ?, ?, ?, ?)"),
                            {QString::fromLatin1(code), QString::fromLatin1(description), QStringLiteral("X"),
                             QStringLiteral("100"), QStringLiteral("100")});
    }

    // The window `name` as its menu opens it, alone, walked by walk(): a
    // modal one while it is open (its run handed to the walk), another
    // once it stands in the area.
    void openAndWalk(const QString& name)
    {
        openAndWalkRegistered(name, [&](QWidget* w) { walk(name, w); });
    }

    // The window as it opened, then after each of the clerk's choices in
    // it, each made on the window as the one before left it: every option
    // clicked, every entry of every pick list taken by the keys.
    void walk(const QString& name, QWidget* opened)
    {
        QPointer<QWidget> window = opened;
        downInProgramsTexts(name, window, QStringLiteral("at opening"));
        struct Choice {
            QString what;
            std::function<void()> make;
        };
        std::vector<Choice> choices;
        // A new entry's New, which fills the boxes of a new record.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (!b->objectName().isEmpty() && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("New"))
                choices.push_back({QStringLiteral("after %1 clicked").arg(b->objectName()), [&window, n = b->objectName()] {
                                       QPointer<QPushButton> b = window->findChild<QPushButton*>(n);
                                       if (b)
                                           programsTextShowTabsOf(window, b);
                                       if (programsTextUsable(b, window))
                                           QTest::mouseClick(b, Qt::LeftButton);
                                   }});
        for (QRadioButton* r : window->findChildren<QRadioButton*>())
            if (!r->objectName().isEmpty())
                choices.push_back({QStringLiteral("after %1 clicked").arg(r->objectName()), [&window, n = r->objectName()] {
                                       QPointer<QRadioButton> b = window->findChild<QRadioButton*>(n);
                                       if (b)
                                           programsTextShowTabsOf(window, b);
                                       if (programsTextUsable(b, window))
                                           QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                                   }});
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (!c->isEditable())
                for (int i = 0; i < std::min(int(c->count()), kProgramsTextPicksWalked); ++i)
                    choices.push_back(
                        {QStringLiteral("after %1's entry %2 taken by the keys").arg(programsTextListName(window, c)).arg(i),
                         [&window, n = programsTextListName(window, c), i] {
                             QPointer<QComboBox> list = programsTextListNamed(window, n);
                             if (list)
                                 programsTextShowTabsOf(window, list);
                             if (!programsTextUsable(list, window) || i >= list->count())
                                 return;
                             list->setProperty(kProgramsTextWalkedList, true);
                             list->setFocus(Qt::TabFocusReason);
                             settle();
                             QTest::keyClick(list, Qt::Key_Home);
                             for (int k = 0; k < i && list; ++k)
                                 QTest::keyClick(list, Qt::Key_Down);
                         }});
        for (const Choice& c : choices) {
            if (!window)
                return;
            step(name + QLatin1Char(' ') + c.what, [&] {
                c.make();
                settle();
            });
            if (!window)
                return;
            downInProgramsTexts(name, window, c.what);
        }
    }

    // Each editable list of the window holding a text of the window's own
    // that names no entry, not yet checked: given the focus, read again,
    // then Down.
    void downInProgramsTexts(const QString& name, QWidget* window, const QString& after)
    {
        firstEntriesShown(name, window, after);
        for (const QPointer<QComboBox> list : window->findChildren<QComboBox*>()) {
            if (!list || !list->isEditable() || !programsTextUsable(list, window) || !programsTextNamesNoEntry(list))
                continue;
            const QString at = QStringLiteral("%1/%2").arg(name, programsTextListName(window, list));
            if (checked.contains(at))
                continue;
            step(at + QStringLiteral(" focused"), [&] {
                list->setFocus(Qt::TabFocusReason);
                settle();
            });
            if (!list || !programsTextNamesNoEntry(list) || programsTextFirstEntry(list) < 0)
                continue;
            checked << at;
            const QString text = list->currentText();
            found << QStringLiteral("%1 \"%2\" (%3)").arg(at, text, after);
            const int first = programsTextFirstEntry(list);
            const QString entry = list->itemText(first);
            // The entries the list reports chosen, as it reports them (the
            // window's own handler may go on to empty the box: a search
            // that finds nothing).
            QList<int> picks;
            QObject::connect(list, &QComboBox::activated, list, [&picks](int i) { picks << i; });
            step(at + QStringLiteral(" Down"), [&] {
                QTest::keyClick(list, Qt::Key_Down);
                settle();
            });
            if (!list)
                continue;
            // The entry the walk's own Down took is the clerk's choice, not
            // the window's, until the window changes the list again.
            chosenByWalk->insert(list);
            const auto unmark = [chosen = chosenByWalk, l = list.data()] { chosen->remove(l); };
            QObject::connect(list, &QComboBox::currentIndexChanged, list, unmark);
            QObject::connect(list, &QObject::destroyed, unmark);
            if (picks != QList<int>{first})
                wrong << QStringLiteral("%1 \"%2\" (%3), Down: \"%4\" at %5, the entries chosen %6, where the first "
                                        "entry is \"%7\"")
                             .arg(at, text, after, list->currentText())
                             .arg(list->currentIndex())
                             .arg(QString::number(picks.value(0, -1)) + QStringLiteral(" of ") +
                                  QString::number(picks.size()))
                             .arg(entry);
        }
    }

    // Each editable list of the window standing on its first entry where
    // the clerk chose none, seen once: Qt's list takes the first entry a
    // filling adds to it, so that what the clerk typed after it came after
    // that entry's text.
    void firstEntriesShown(const QString& name, QWidget* window, const QString& after)
    {
        fixedFirstEntriesShown(name, window, after);
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->isEditable() || !programsTextUsable(list, window) || chosenByWalk->contains(list) ||
                list->currentIndex() != 0 ||
                list->currentText().isEmpty() || list->currentText() != list->itemText(0))
                continue;
            const QString at = QStringLiteral("%1/%2").arg(name, programsTextListName(window, list));
            if (firstShown.contains(at))
                continue;
            firstShown.insert(at, QStringLiteral("%1 \"%2\" (%3)").arg(at, list->currentText(), after));
        }
    }

    // Each drop-down list (not editable) of the window standing on its
    // first entry as it opens and after each of the walk's choices, but for
    // the lists the walk itself took an entry of: Qt's list takes the first
    // entry a filling adds to an empty list, where the clerk's list stands
    // on none until he or the window's own code chooses one.
    void fixedFirstEntriesShown(const QString& name, QWidget* window, const QString& after)
    {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (list->isEditable() || !programsTextShownOrTabbed(list, window) || list->currentIndex() != 0 ||
                list->count() == 0 || list->property(kProgramsTextWalkedList).toBool())
                continue;
            const QString at = QStringLiteral("%1/%2").arg(name, programsTextListName(window, list));
            if (!fixedFirstShown.contains(at))
                fixedFirstShown.insert(at, QStringLiteral("%1 \"%2\" (%3)").arg(at, list->currentText(), after));
        }
    }

    QMap<QString, QString> fixedFirstShown;
    QStringList found, wrong;
    QSet<QString> checked;
    QMap<QString, QString> firstShown;
    std::shared_ptr<QSet<const QComboBox*>> chosenByWalk = std::make_shared<QSet<const QComboBox*>>();
};

}  // namespace

TEST_F(ProgramsTextLists, DownInAListHoldingTheWindowsOwnTextTakesItsFirstEntry)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the lists holding a window's own text";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalk(name);
    closeAll();
    std::cout << "Lists holding a window's own text that names no entry:\n"
              << found.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    // The walk reached the in-house list's company box, which shows its hint
    // once the search by company is chosen,
    // and the room status view's, on its in-house guests' tab.
    for (const char* list : {"frmreglist/cboCompany", "frmroomcntl/cboCompany"})
        EXPECT_TRUE(checked.contains(QString::fromLatin1(list))) << list << "\n"
                                                                << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProgramsTextLists, AListTheWindowFillsStandsOnNoEntryUntilTheClerkChoosesOne)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the lists a window fills";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalk(name);
    closeAll();
    // The lists whose window puts its first entry there itself, or whose
    // form gives it as the list's opening text; the rest came up holding the
    // first entry only because the filling added it to an empty list.
    const QSet<QString> kept = {
        // The course filter opens on "ALL", the course to fire on "1st Course".
        "frmrestorder/cboCourse1", "frmrestorder/cboCourse2", "frmrestorderr/cboCourse1", "frmrestorderr/cboCourse2",
        "frmrestorders/cboCourse1", "frmrestorders/cboCourse2",
        // The menus' kitchen filter is set to "ALL" by their load.
        "frmgfmenu/cboKType", "frmhkmenu/cboKType", "frmspamenu/cboKType", "frmrestmenu/cboKType",
        "frmrestmenub/cboKType", "frmrestmenuk/cboKType", "frmrestmenur/cboKType", "frmrestmenus/cboKType",
        // The outlet and SPA reports' item list is filled with "ALL" first
        // and "ALL" selected when the menu holds items.
        "frmrestreport/cboItemName", "frmrestreportb/cboItemName", "frmrestreportk/cboItemName",
        "frmrestreportr/cboItemName", "frmrestreports/cboItemName", "frmspareport/cboItemName",
        // The company list is set to its "N/A" by its load.
        "frmfuplicate/cboCompany",
        // The mini-bar option writes "MINI BAR" as the waiter, the laundry
        // option "LAUNDRY".
        "frmgforder/txtWaiterNo", "frmhldorder/txtWaiterNo",
        // The registration form's New selects the first entry of the
        // country ("N/A"), the grade ("LOCAL"), the company ("N/A") and the
        // business source ("N/A").
        "frmhotel2/Combo1", "frmhotel2/cboGrade", "frmhotel2/cboCompany", "frmhotel2/cboRefrenceBy",
        // The booking's New selects the first grade ("LOCAL").
        "frmhotel1/cboGrade",
    };
    QStringList shown, unkept;
    for (auto it = firstShown.cbegin(); it != firstShown.cend(); ++it) {
        shown << it.value();
        if (!kept.contains(it.key()))
            unkept << it.value();
    }
    std::cout << "Lists standing on their first entry:\n" << shown.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unkept.isEmpty()) << unkept.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProgramsTextLists, ADropDownListTheWindowFillsStandsOnNoEntryUntilChosen)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the drop-down lists a window fills";
    shell::registerAll();
    for (const QString& name : windows::registeredNames())
        openAndWalk(name);
    closeAll();
    // The drop-down lists whose window chooses their first entry itself.
    const QSet<QString> kept = {
        // The city ledger report's Daily Ledger fills the ledger list and
        // selects its "ALL".
        "frmaccounts_report/cboLedger",
        // The laundry order's option runs New Entry, which chooses the first
        // type and service type.
        "frmhldorder/cboSerType", "frmhldorder/txtOrderTime",
        // The front office report's load shows the shift "All" and chooses
        // "All User".
        "frmfrontofficenew/cboUser", "frmfrontofficenew/cboshift",
        // The gift shop catalogue's New chooses its one service (a kept
        // choice named in the point-of-sale README).
        "frmgfmenu/cboType",
        // The SPA catalogue's New chooses its first service, "SPA".
        "frmspamenu/cboType",
        // The laundry report's load selects "ALL".
        "frmhkreport/cboItemType",
        // The booking's New chooses the first country.
        "frmhotel1/cboNational",
        // The outlet catalogues' New chooses their outlet.
        "frmrestmenu/cboOutlet", "frmrestmenub/cboOutlet", "frmrestmenuk/cboOutlet", "frmrestmenur/cboOutlet",
        "frmrestmenus/cboOutlet",
        // The outlet reports' load selects "ALL" in the food or beverage
        // filter, the order type and the kitchen, "BREAKFAST" in the meal.
        "frmrestreport/cboFoodBeverage", "frmrestreport/cboTime", "frmrestreport/txtWaiterNo",
        "frmrestreport/cboKType", "frmrestreportb/cboFoodBeverage", "frmrestreportb/cboTime",
        "frmrestreportk/cboFoodBeverage", "frmrestreportk/cboTime", "frmrestreportr/cboFoodBeverage",
        "frmrestreportr/cboTime", "frmrestreportr/cboKType", "frmrestreports/cboFoodBeverage",
        "frmrestreports/cboKType", "frmrestreports/cboTime",
        // The service entry's load selects the company list's "N/A".
        "frmservice/cboCompany",
    };
    QStringList shown, unkept;
    for (auto it = fixedFirstShown.cbegin(); it != fixedFirstShown.cend(); ++it) {
        shown << it.value();
        if (!kept.contains(it.key()))
            unkept << it.value();
    }
    std::cout << "Drop-down lists standing on their first entry (" << shown.size() << "):\n"
              << shown.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unkept.isEmpty()) << unkept.join(QLatin1Char('\n')).toStdString();
}
