#pragma once
// A list row reached as the clerk reaches it: a click on the row, and the
// space bar on the row to tick or untick it; and the keys of the rows ticked.

#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace hotel::test {

inline QTreeWidgetItem* listedRow(QTreeWidget* list, const QString& text, int column = 0)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column) == text)
            return list->topLevelItem(i);
    return nullptr;
}

inline QListWidgetItem* listedRow(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}

// The click lands on the row's first column, past its tick box: the column
// the space bar then ticks.
inline void clickRow(QTreeWidget* list, QTreeWidgetItem* item)
{
    list->scrollToItem(item);
    const QRect row = list->visualItemRect(item);
    const int left = list->header()->sectionViewportPosition(0);
    const int width = list->header()->sectionSize(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(left + width * 3 / 4, row.center().y()));
}

inline void clickRow(QListWidget* list, QListWidgetItem* item)
{
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Each named row clicked and its tick toggled with the space bar.
inline void tickRows(QTreeWidget* list, const QStringList& texts, int column = 0)
{
    for (const QString& t : texts) {
        QTreeWidgetItem* item = listedRow(list, t, column);
        ASSERT_NE(item, nullptr) << "no row " << t.toStdString();
        clickRow(list, item);
        QTest::keyClick(list, Qt::Key_Space);
    }
}

inline void tickRows(QListWidget* list, const QStringList& texts)
{
    for (const QString& t : texts) {
        QListWidgetItem* item = listedRow(list, t);
        ASSERT_NE(item, nullptr) << "no row " << t.toStdString();
        clickRow(list, item);
        QTest::keyClick(list, Qt::Key_Space);
    }
}

// The rows of a grid that hold something, each its cells joined by " | "
// (a grid may keep empty rows below its last entry).
inline QStringList filledGridRows(const QTableWidget* grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        bool filled = false;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            cells << (item ? item->text() : QString());
            filled = filled || (item && !item->text().isEmpty());
        }
        if (filled)
            out << cells.join(QLatin1String(" | "));
    }
    return out;
}

inline QStringList tickedTexts(const QTreeWidget* list, int column = 0)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << list->topLevelItem(i)->text(column);
    return out;
}

inline QStringList tickedTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << list->item(i)->text();
    return out;
}

}  // namespace hotel::test
