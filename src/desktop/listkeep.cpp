/*
 * Carries a list's ticks, selection and current row across a refill by matching rows on a key
 * instead of their position. A take() before the refill records the marks as strings, and
 * restore() afterwards applies them to the rows that carry the same keys; rebuild() runs the two
 * around the caller's fill. In a tree only the top-level rows take part.
 */
#include "listkeep.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace hotel::listkeep {

QString keyOf(const QTreeWidgetItem* item, int keyColumn)
{
    // Data under UserRole wins whenever it is valid, even if it converts to an empty string;
    // otherwise a text such as " 12 " gives the key "12".
    const QVariant kept = item->data(keyColumn, Qt::UserRole);
    return kept.isValid() ? kept.toString() : item->text(keyColumn).trimmed();
}

QString keyOf(const QListWidgetItem* item)
{
    const QVariant kept = item->data(Qt::UserRole);
    return kept.isValid() ? kept.toString() : item->text().trimmed();
}

Marks take(const QTreeWidget* list, int keyColumn)
{
    Marks m;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list->topLevelItem(i);
        const QString key = keyOf(it, keyColumn);
        // Records unmarked rows too, so that restore() can tell a row that was unticked from one
        // that is new.
        m.listed.insert(key);
        if ((it->flags() & Qt::ItemIsUserCheckable) && it->checkState(0) == Qt::Checked)
            m.ticked.insert(key);
        if (it->isSelected())
            m.selected.insert(key);
    }
    if (const QTreeWidgetItem* c = list->currentItem()) {
        // An empty key is possible, so hasCurrent, not the key, tells whether there was a current
        // row.
        m.current = keyOf(c, keyColumn);
        m.hasCurrent = true;
    }
    return m;
}

Marks take(const QListWidget* list)
{
    Marks m;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* it = list->item(i);
        const QString key = keyOf(it);
        m.listed.insert(key);
        if ((it->flags() & Qt::ItemIsUserCheckable) && it->checkState() == Qt::Checked)
            m.ticked.insert(key);
        if (it->isSelected())
            m.selected.insert(key);
    }
    if (const QListWidgetItem* c = list->currentItem()) {
        m.current = keyOf(c);
        m.hasCurrent = true;
    }
    return m;
}

void restore(QTreeWidget* list, const Marks& marks, int keyColumn)
{
    QTreeWidgetItem* current = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        const QString key = keyOf(it, keyColumn);
        // With A ticked and B unticked before, a refill with A, B and C ticks A, unticks B and
        // leaves C as the fill made it. Rows sharing a key all get the same tick.
        if (marks.listed.contains(key) && (it->flags() & Qt::ItemIsUserCheckable))
            it->setCheckState(0, marks.ticked.contains(key) ? Qt::Checked : Qt::Unchecked);
        // Among rows with equal keys the last one becomes current.
        if (marks.hasCurrent && key == marks.current)
            current = it;
    }
    // The current row is put back without the click it once came from: a
    // handler of the click (a box filled from the row) ran when the clerk
    // clicked, and the rebuild is no new click.
    if (current) {
        const QSignalBlocker quiet(list);
        list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    }
    // Runs once the signals are live again, so a selection handler already finds the current row
    // restored.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        const QString key = keyOf(it, keyColumn);
        if (marks.listed.contains(key))
            it->setSelected(marks.selected.contains(key));
    }
}

void restore(QListWidget* list, const Marks& marks)
{
    QListWidgetItem* current = nullptr;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* it = list->item(i);
        const QString key = keyOf(it);
        if (marks.listed.contains(key) && (it->flags() & Qt::ItemIsUserCheckable))
            it->setCheckState(marks.ticked.contains(key) ? Qt::Checked : Qt::Unchecked);
        if (marks.hasCurrent && key == marks.current)
            current = it;
    }
    if (current) {
        const QSignalBlocker quiet(list);
        // NoUpdate moves the current row without touching the selection, which the next loop sets
        // by key.
        list->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    }
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* it = list->item(i);
        const QString key = keyOf(it);
        if (marks.listed.contains(key))
            it->setSelected(marks.selected.contains(key));
    }
}

void rebuild(QTreeWidget* list, const std::function<void()>& fill, int keyColumn)
{
    const Marks marks = take(list, keyColumn);
    fill();
    restore(list, marks, keyColumn);
}

void rebuild(QListWidget* list, const std::function<void()>& fill)
{
    // The marks hold no item pointers, so the fill may clear the list and delete its items.
    const Marks marks = take(list);
    fill();
    restore(list, marks);
}

}  // namespace hotel::listkeep
