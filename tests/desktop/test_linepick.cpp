// A line of a list, a grid, a tree or a grid over a model picked by the
// clerk: a click on it, or a key that moves the current line to it (or the
// space bar selecting the line the focus came to). Nothing the clerk did not
// choose picks: the list filled, its line set by the window's code, the
// focus Tabbing in, a key along the same row or one that moves nothing.

#include "desktop/linepick.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace hotel;
using hotel::test::settle;
using hotel::test::UiTest;

namespace {

const QStringList& linePickNames()
{
    static const QStringList names = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                                      QStringLiteral("Delta"), QStringLiteral("Echo")};
    return names;
}

// One kind of view, filled with the five names in its first column, its
// picks written down as the handler gets them ("2:Charlie" for a grid's row
// 2 in column 0, the line's own text for a list).
struct LinePickView {
    QString kind;
    QAbstractItemView* view = nullptr;
    std::function<void()> fill;
    QStringList picks;
    int currentRow() const { return view->currentIndex().row(); }
    void setCurrentRow(int r) { view->setCurrentIndex(view->model()->index(r, 0)); }
    QRect lineRect(int r, int c = 0) const { return view->visualRect(view->model()->index(r, c)); }
};

class LinePick : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* lay = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        lay->addWidget(before);
        window.resize(500, 700);
        views.reserve(4);

        auto& list = views.emplace_back();
        auto* l = new QListWidget(&window);
        list.kind = QStringLiteral("list");
        list.view = l;
        list.fill = [l] {
            l->clear();
            l->addItems(linePickNames());
        };
        formkit::onPick(l, [&list](QListWidgetItem* item) { list.picks << (item ? item->text() : QStringLiteral("none")); });

        auto& grid = views.emplace_back();
        auto* g = new QTableWidget(&window);
        grid.kind = QStringLiteral("grid");
        grid.view = g;
        grid.fill = [g] {
            g->clear();
            g->setColumnCount(3);
            g->setRowCount(int(linePickNames().size()));
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < 3; ++c) {
                    auto* item = new QTableWidgetItem(c == 0 ? linePickNames()[r] : QString::number(r * 10 + c));
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    g->setItem(r, c, item);
                }
        };
        formkit::onPick(g, [&grid, g](int row, int column) {
            grid.picks << QStringLiteral("%1:%2").arg(row).arg(formkit::cell(g, row, column));
        });

        auto& tree = views.emplace_back();
        auto* t = new QTreeWidget(&window);
        tree.kind = QStringLiteral("tree");
        tree.view = t;
        t->setColumnCount(2);
        tree.fill = [t] {
            t->clear();
            for (const QString& n : linePickNames())
                new QTreeWidgetItem(t, {n, n.toLower()});
        };
        formkit::onPick(t, [&tree](QTreeWidgetItem* item, int column) {
            tree.picks << (item ? item->text(column) : QStringLiteral("none"));
        });

        auto& model = views.emplace_back();
        auto* v = new QTableView(&window);
        model.kind = QStringLiteral("view over a model");
        model.view = v;
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        model.fill = [v] {
            auto* m = new QStandardItemModel(0, 2, v);
            for (const QString& n : linePickNames())
                m->appendRow({new QStandardItem(n), new QStandardItem(n.toUpper())});
            QAbstractItemModel* old = v->model();
            v->setModel(m);
            if (old && old->parent() == v)
                old->deleteLater();
        };
        formkit::onPick(v, [&model](const QModelIndex& i) { model.picks << i.data().toString(); });

        for (LinePickView& k : views) {
            lay->addWidget(k.view);
            k.fill();
        }
        window.show();
        QApplication::setActiveWindow(&window);
        settle();
    }

    // The text a pick of line `row` gives the handler: the line's text in
    // the current column (a grid's with its row).
    static QString pickOf(const LinePickView& k, int row)
    {
        const int column = std::max(0, k.view->currentIndex().column());
        const QString text = k.view->model()->index(row, column).data().toString();
        return k.kind == QLatin1String("grid") ? QStringLiteral("%1:%2").arg(row).arg(text) : text;
    }

    QWidget window;
    QLineEdit* before = nullptr;
    std::vector<LinePickView> views;
};

}  // namespace

// A key that moves the current line picks the line it moved to, with the
// arguments a click on it gives; one that moves nothing, or moves along the
// row, or only moves the focus on, picks nothing.
TEST_F(LinePick, AKeyThatMovesTheCurrentLinePicksTheLineItMovedTo)
{
    struct Case {
        const char* what;
        int from;
        int key;
        char typed;  // a letter typed instead of the key
        int picked;  // the line picked; -1 none; kMoved the line the key moved to
        int pickedInGrid;  // a grid's Home and End go along the row, Ctrl+Home and Ctrl+End to a line
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    constexpr int kMoved = 99;  // a page's length is the view's height
    const Case cases[] = {
        {"Down", 0, Qt::Key_Down, 0, 1, 1},
        {"Up", 2, Qt::Key_Up, 0, 1, 1},
        {"End", 0, Qt::Key_End, 0, 4, -1},
        {"Ctrl+End", 0, Qt::Key_End, 0, 4, 4, Qt::ControlModifier},
        {"Home", 3, Qt::Key_Home, 0, 0, -1},
        {"Ctrl+Home", 3, Qt::Key_Home, 0, 0, 0, Qt::ControlModifier},
        {"Page Down", 0, Qt::Key_PageDown, 0, kMoved, kMoved},
        {"Page Up", 4, Qt::Key_PageUp, 0, kMoved, kMoved},
        {"a typed first letter", 0, 0, 'd', 3, 3},
        {"Down on the last line", 4, Qt::Key_Down, 0, -1, -1},
        {"Up on the first line", 0, Qt::Key_Up, 0, -1, -1},
        {"Enter", 1, Qt::Key_Return, 0, -1, -1},
        {"Escape", 1, Qt::Key_Escape, 0, -1, -1},
    };
    for (LinePickView& k : views)
        for (const Case& c : cases) {
            SCOPED_TRACE(k.kind.toStdString() + ", " + c.what);
            k.view->setFocus();
            k.setCurrentRow(c.from);
            k.picks.clear();
            if (c.typed)
                QTest::keyClick(k.view, c.typed);
            else
                QTest::keyClick(k.view, Qt::Key(c.key), c.modifiers);
            settle();
            const bool grid = qobject_cast<QTableView*>(k.view);
            const int expected = grid ? c.pickedInGrid : c.picked;
            if (expected < 0) {
                EXPECT_EQ(k.picks, QStringList());
                continue;
            }
            const int picked = expected == kMoved ? k.currentRow() : expected;
            ASSERT_NE(picked, c.from) << "the key moved no line";
            EXPECT_EQ(k.currentRow(), picked);
            EXPECT_EQ(k.picks, QStringList{pickOf(k, picked)});
        }
}

// Left and Right along a grid's row stay on the line: no pick. A tree's
// Right opens a line with lines under it and Down then walks into them.
TEST_F(LinePick, KeysAlongTheSameRowPickNothing)
{
    LinePickView& grid = views[1];
    auto* g = static_cast<QTableWidget*>(grid.view);
    g->setFocus();
    g->setCurrentCell(2, 0);
    grid.picks.clear();
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Left);
    settle();
    EXPECT_EQ(g->currentColumn(), 1);
    EXPECT_EQ(grid.picks, QStringList());
    // Down from the second column picks the next line with that column's cell.
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    EXPECT_EQ(grid.picks, QStringList{QStringLiteral("3:31")});
}

// A click picks the line clicked, and again when it is clicked once more
// (its pick shows it anew over what was changed since); the press that made
// it current picks nothing of its own.
TEST_F(LinePick, AClickPicksTheLineClickedEachTime)
{
    for (LinePickView& k : views) {
        SCOPED_TRACE(k.kind.toStdString());
        k.picks.clear();
        QTest::mouseClick(k.view->viewport(), Qt::LeftButton, {}, k.lineRect(2).center());
        QTest::mouseClick(k.view->viewport(), Qt::LeftButton, {}, k.lineRect(2).center());
        settle();
        EXPECT_EQ(k.picks, QStringList({pickOf(k, 2), pickOf(k, 2)}));
        EXPECT_EQ(k.currentRow(), 2);
    }
}

// The current line set where the clerk chose nothing picks nothing: the list
// filled (emptied, then its first line made current, as a search does) or
// its line set by the window's code.
TEST_F(LinePick, AFillOrTheWindowsCodeSettingTheLinePicksNothing)
{
    for (LinePickView& k : views) {
        SCOPED_TRACE(k.kind.toStdString());
        k.view->setFocus();
        k.picks.clear();
        k.fill();
        k.setCurrentRow(0);
        k.setCurrentRow(3);
        settle();
        EXPECT_EQ(k.picks, QStringList());
        // A key after it picks as ever.
        QTest::keyClick(k.view, Qt::Key_Up);
        settle();
        EXPECT_EQ(k.picks, QStringList{pickOf(k, 2)});
    }
}

// The focus Tabbing into a list that had no current line picks nothing,
// though Qt makes its first line current (marked, not selected). The space
// bar then picks that line, Down the next one; the space bar on a line
// already picked picks nothing more.
TEST_F(LinePick, TheFocusTabbingInPicksNothingAndTheSpaceBarPicksTheLineItCameTo)
{
    for (LinePickView& k : views) {
        SCOPED_TRACE(k.kind.toStdString());
        ASSERT_FALSE(k.view->currentIndex().isValid());
        before->setFocus();
        QWidget::setTabOrder(before, k.view);
        QTest::keyClick(before, Qt::Key_Tab);
        settle();
        ASSERT_TRUE(k.view->hasFocus());
        EXPECT_EQ(k.currentRow(), 0);
        EXPECT_EQ(k.picks, QStringList()) << "Tabbed into";

        QTest::keyClick(k.view, Qt::Key_Space);
        settle();
        EXPECT_EQ(k.picks, QStringList{pickOf(k, 0)}) << "Space";
        QTest::keyClick(k.view, Qt::Key_Down);
        settle();
        EXPECT_EQ(k.picks, QStringList({pickOf(k, 0), pickOf(k, 1)})) << "Down";
        QTest::keyClick(k.view, Qt::Key_Space);
        settle();
        EXPECT_EQ(k.picks, QStringList({pickOf(k, 0), pickOf(k, 1)})) << "Space on the line picked";
    }
}

// Each list picked so counts its picks for the window sweep, which holds
// every clicked list of every window to it.
TEST_F(LinePick, AListPickedThroughTheKitCarriesItsCount)
{
    for (const LinePickView& k : views)
        EXPECT_EQ(k.view->property(formkit::kLinePicks).toInt(), 1) << k.kind.toStdString();
    QListWidget plain;
    EXPECT_FALSE(plain.property(formkit::kLinePicks).isValid());
}

// A list whose keys only choose the line another button takes (an order
// grid: Continue Order takes the line moved to) is picked by the click alone.
TEST_F(LinePick, AListWhoseKeysOnlyChooseALineIsPickedByTheClickAlone)
{
    auto* g = new QTableWidget(int(linePickNames().size()), 1, &window);
    for (int r = 0; r < g->rowCount(); ++r)
        g->setItem(r, 0, new QTableWidgetItem(linePickNames()[r]));
    window.layout()->addWidget(g);
    settle();
    QStringList picks;
    formkit::onPickByClickOnly(g, [&](int row) { picks << linePickNames()[row]; });
    g->setFocus();
    g->setCurrentCell(0, 0);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(picks, QStringList());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(3, 0)).center());
    EXPECT_EQ(picks, QStringList{"Delta"});
    EXPECT_EQ(g->property(formkit::kLinePicks).toInt(), 1);
    EXPECT_TRUE(g->property(formkit::kKeysChooseOnly).toBool());
}

namespace {

// The box a pick goes on to, as a window's is: its entry and leave handlers
// written down ("entered", "left"), its leave putting "N/A" into it when it
// is left empty and its entry selecting what it holds.
struct LinePickNextBox {
    QLineEdit* box = nullptr;
    QStringList heard;
    explicit LinePickNextBox(QWidget* window)
    {
        box = new QLineEdit(window);
        box->setObjectName(QStringLiteral("txtNext"));
        window->layout()->addWidget(box);
        formkit::onFocus(box, [this] {
            heard << QStringLiteral("entered");
            box->selectAll();
        });
        formkit::onLeave(box, [this] {
            heard << QStringLiteral("left");
            if (box->text().isEmpty())
                box->setText(QStringLiteral("N/A"));
        });
    }
};

}  // namespace

// A pick that sends the focus on to a box sends it there for a click only.
// Picked by a key the line is shown as the click shows it, the focus stays
// in the list and the clerk walks on: the box is neither entered nor left
// by it (no "N/A", nothing selected). Tab then moves on from the list as its
// own key does, into the box, entered once.
TEST_F(LinePick, AKeysPickThatSendsTheFocusOnKeepsItInTheList)
{
    LinePickNextBox next(&window);
    settle();
    struct Case {
        const char* what;
        int from;  // -1: the focus Tabbed in, no line current
        int key;
        char typed;
        int picked;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Case cases[] = {
        {"Down", 0, Qt::Key_Down, 0, 1},
        {"Up", 3, Qt::Key_Up, 0, 2},
        {"a typed first letter", 0, 0, 'e', 4},
        {"Ctrl+End", 1, Qt::Key_End, 0, 4, Qt::ControlModifier},
        {"Space on the line Tabbed into", -1, Qt::Key_Space, 0, 0},
    };
    for (LinePickView& k : views) {
        QAbstractItemView* v = k.view;
        formkit::onPick(v, [&next, v] {
            next.box->setText(v->model()->index(v->currentIndex().row(), 0).data().toString());
            next.box->setFocus();
        });
        for (const Case& c : cases) {
            SCOPED_TRACE(k.kind.toStdString() + ", " + c.what);
            if (c.from < 0) {
                k.fill();
                before->setFocus();
                QWidget::setTabOrder(before, v);
                QTest::keyClick(before, Qt::Key_Tab);
            } else {
                v->setFocus();
                k.setCurrentRow(c.from);
            }
            settle();
            ASSERT_TRUE(v->hasFocus());
            next.box->clear();
            next.heard.clear();
            k.picks.clear();
            if (c.typed)
                QTest::keyClick(v, c.typed);
            else
                QTest::keyClick(v, Qt::Key(c.key), c.modifiers);
            settle();
            EXPECT_EQ(QApplication::focusWidget(), v);
            EXPECT_EQ(k.currentRow(), c.picked);
            EXPECT_EQ(k.picks, QStringList{pickOf(k, c.picked)});
            EXPECT_EQ(next.box->text(), linePickNames()[c.picked]);
            EXPECT_EQ(next.heard, QStringList());
            EXPECT_FALSE(next.box->hasSelectedText());
        }
        // Walked on by the keys, the line reached is the one shown.
        k.setCurrentRow(0);
        QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Down);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), v);
        EXPECT_EQ(next.box->text(), linePickNames()[2]);
        EXPECT_EQ(next.heard, QStringList());
        // The clerk moves on (by Tab where the list's Tab leaves it, a grid's
        // walking its cells; by a click into the box otherwise): the box is
        // entered then, once.
        QWidget::setTabOrder(v, next.box);
        if (v->tabKeyNavigation())
            QTest::mouseClick(next.box, Qt::LeftButton);
        else
            QTest::keyClick(v, Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), next.box);
        EXPECT_EQ(next.heard, QStringList{"entered"});
        // A click still goes on to the box, entered as ever.
        v->setFocus();
        next.heard.clear();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, k.lineRect(3).center());
        settle();
        EXPECT_EQ(QApplication::focusWidget(), next.box);
        EXPECT_EQ(next.box->text(), linePickNames()[3]);
        EXPECT_EQ(next.heard, QStringList{"entered"});
        v->setFocus();
        settle();
    }
}

// Where the focus cannot stay in the list, the move the key's pick made is
// made after all and the box is told it came: a pick that disables the
// list, or one that takes the clerk to another window. A message the pick
// shows on the screen, answered, leaves the focus in the list and the box
// alone.
TEST_F(LinePick, AKeysPickWhoseListCannotKeepTheFocusMovesItAfterAll)
{
    LinePickNextBox next(&window);
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    other.show();
    settle();
    enum class Then { Disable, OtherWindow, Message };
    struct Case {
        const char* what;
        Then then;
        std::function<QWidget*()> focusAfter;
        QStringList heard;
    };
    LinePickView& grid = views[1];
    QAbstractItemView* g = grid.view;
    const Case cases[] = {
        {"the list disabled", Then::Disable, [&] { return static_cast<QWidget*>(next.box); }, {"entered"}},
        {"another window", Then::OtherWindow, [&] { return static_cast<QWidget*>(otherBox); }, {}},
        {"a message answered", Then::Message, [&] { return static_cast<QWidget*>(g); }, {}},
    };
    Then then = Then::Disable;
    formkit::onPick(g, [&] {
        next.box->setFocus();
        switch (then) {
        case Then::Disable: g->setEnabled(false); break;
        case Then::OtherWindow:
            QApplication::setActiveWindow(&other);
            otherBox->setFocus();
            break;
        case Then::Message: ui::msgBox(QStringLiteral("The line is held")); break;
        }
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        then = c.then;
        g->setEnabled(true);
        QApplication::setActiveWindow(&window);
        g->setFocus();
        grid.setCurrentRow(0);
        settle();
        ASSERT_TRUE(g->hasFocus());
        next.heard.clear();
        std::unique_ptr<test::EnterOnRealBoxes> real;
        if (c.then == Then::Message)
            real = std::make_unique<test::EnterOnRealBoxes>(prompts);
        QTest::keyClick(g, Qt::Key_Down);
        settle();
        if (real) {
            EXPECT_EQ(real->answered, QStringList{"The line is held"});
            // The window comes back in front once the message is gone, as
            // the screen brings it back (here it does not by itself).
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(&window);
            settle();
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter());
        EXPECT_EQ(next.heard, c.heard);
    }
}
