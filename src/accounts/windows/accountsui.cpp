/*
 * Small helpers for building windows: a grid filled from a record set, a date picker, an option
 * group and a report launch.
 */
#include "accountsui.h"

#include "common/reportlaunch.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableWidget>
#include "common/helpers.h"

namespace hotel::accounts::ui_ {

void fillGrid(QTableWidget* grid, const QStringList& captions, const RecordSet& rows)
{
    grid->clear();
    grid->setColumnCount(captions.size());
    grid->setHorizontalHeaderLabels(captions);
    // The rows must exist before setItem, which ignores a cell outside the grid.
    grid->setRowCount(rows.rowCount());
    int r = 0;
    for (const QVariantList& row : rows.rows()) {
        // Stops at the shorter of captions and row, so surplus columns are dropped.
        for (int c = 0; c < captions.size() && c < row.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(variantText(row.value(c))));
        ++r;
    }
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = named<QDateEdit>(parent, name);
    d->setDisplayFormat(longDateFormat());
    d->setCalendarPopup(true);
    return d;
}

void optionGroup(QWidget* parent, std::initializer_list<QRadioButton*> options)
{
    // Exclusive by default, even across different containers.
    auto* g = new QButtonGroup(parent);
    for (QRadioButton* o : options)
        g->addButton(o);
}

void launch(const report::ReportRequest& r) { report::ReportLaunch(r); }

}  // namespace hotel::accounts::ui_
