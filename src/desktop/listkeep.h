#pragma once
// A list that is built again while the clerk works on it (a refill after a
// save, a refresh) keeps what the clerk marked on it by each row's key, never
// by the row's place: the rows above a mark may have gone or come, and a tick
// left at its old place would land on another room or line.

#include <QSet>
#include <QString>
#include <functional>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidgetItem;

namespace hotel::listkeep {

// The key of a row: the value kept under Qt::UserRole in the key column when
// the list keeps one there (a line's id), else the column's text (a room).
QString keyOf(const QTreeWidgetItem* item, int keyColumn = 0);
QString keyOf(const QListWidgetItem* item);

// What the clerk had marked: the rows listed, the ticked ones, the current
// row and the selected rows, each by key.
struct Marks {
    QSet<QString> listed;
    QSet<QString> ticked;
    QString current;
    bool hasCurrent = false;
    QSet<QString> selected;
};

Marks take(const QTreeWidget* list, int keyColumn = 0);
Marks take(const QListWidget* list);

// The marks put back on the rows that still carry their keys: a row listed
// before is ticked and selected as the clerk left it (a tick or a selection
// taken away stays away), a row new to the list keeps what the filling gave
// it, and a mark whose row has gone is dropped.
void restore(QTreeWidget* list, const Marks& marks, int keyColumn = 0);
void restore(QListWidget* list, const Marks& marks);

// The list built again by `fill`, with the clerk's marks kept by key.
void rebuild(QTreeWidget* list, const std::function<void()>& fill, int keyColumn = 0);
void rebuild(QListWidget* list, const std::function<void()>& fill);

}  // namespace hotel::listkeep
