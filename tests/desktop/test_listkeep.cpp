// A list built again while the clerk works keeps each tick and selection on
// its own row, by the row's key, whatever rows go or come around it; a row
// new to the list keeps what the filling gave it.

#include "desktop/listkeep.h"
#include "support/listclicks.h"
#include "support/windowtest.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace hotel;
using hotel::test::UiTest;

namespace {

// Fills a widget, sets ticks or a selection as the clerk would, then runs a second filling through
// listkeep::rebuild and compares the rows by their text. Each filling clears the widget and makes
// new items, so no state outlives it unless rebuild carries it over.
class ListKeep : public UiTest {};

void fillRooms(QTreeWidget* list, const QStringList& rooms, const QStringList& tickedByFill = {})
{
    list->clear();
    for (const QString& r : rooms) {
        auto* it = new QTreeWidgetItem(list, {r});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Sets the unticked state too, since an item without a check state shows no box to tick.
        it->setCheckState(0, tickedByFill.contains(r) ? Qt::Checked : Qt::Unchecked);
    }
}

// Walks the rows by index, so the texts come in row order and can be compared with a plain list.
QStringList selectedRooms(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

}  // namespace

TEST_F(ListKeep, TicksStayOnTheirRoomsWhateverTheRebuildDoesAroundThem)
{
    // An unticked row counts as known too: in the last case 201 stood unticked, so the filling's
    // tick on it is dropped, while 301 is new and keeps its own.
    const struct {
        const char* what;
        QStringList before, ticked, after, tickedByFill, expected;
    } cases[] = {
        {"a row above the ticks gone", {"201", "202", "203", "204", "205"}, {"202", "203"},
         {"202", "203", "204", "205"}, {}, {"202", "203"}},
        {"rows come above the ticks", {"202", "203"}, {"203"}, {"101", "102", "202", "203"}, {}, {"203"}},
        {"a ticked row gone", {"201", "202", "203"}, {"201", "203"}, {"202", "203"}, {}, {"203"}},
        {"a tick taken away stays away", {"201", "202"}, {}, {"201", "202"}, {"201", "202"}, {}},
        {"a row new to the list keeps the filling's tick", {"201"}, {}, {"201", "301"}, {"201", "301"}, {"301"}},
    };
    QTreeWidget list;
    list.setHeaderLabels({"Room No"});
    list.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fillRooms(&list, c.before);
        test::tickRows(&list, c.ticked);
        ASSERT_EQ(test::tickedTexts(&list), c.ticked);
        listkeep::rebuild(&list, [&] { fillRooms(&list, c.after, c.tickedByFill); });
        EXPECT_EQ(test::tickedTexts(&list), c.expected);
    }
}

TEST_F(ListKeep, TheCurrentAndSelectedRowsStayOnTheirLines)
{
    QListWidget list;
    // In this mode a click toggles one row and leaves the others selected.
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.show();
    const auto fill = [&list](const QStringList& lines) {
        list.clear();
        // The item joins the list before it is selected, as selection belongs to the list.
        for (const QString& l : lines)
            (new QListWidgetItem(l, &list))->setSelected(true);
    };
    fill({"302", "303", "304"});
    test::clickRow(&list, test::listedRow(&list, "303"));  // takes 303 out of the selection
    ASSERT_EQ(selectedRooms(&list), (QStringList{"302", "304"}));
    listkeep::rebuild(&list, [&] { fill({"301", "302", "303", "304"}); });
    // The filling selects all four: 303 must be deselected again, and 301, being new, stays
    // selected.
    EXPECT_EQ(selectedRooms(&list), (QStringList{"301", "302", "304"}));
    // The click made 303 current even as it deselected it, and its row has moved from 1 to 2.
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), "303");
}
