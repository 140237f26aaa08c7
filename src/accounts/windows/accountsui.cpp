#include "accountsui.h"

#include "common/reportlaunch.h"

#include <QTableWidget>

namespace hotel::accounts::ui_ {

void fillGrid(QTableWidget* grid, const QStringList& captions, const RecordSet& rows)
{
    grid->clear();
    grid->setColumnCount(captions.size());
    grid->setHorizontalHeaderLabels(captions);
    grid->setRowCount(rows.rowCount());
    int r = 0;
    for (const QVariantList& row : rows.rows()) {
        for (int c = 0; c < captions.size() && c < row.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(variantText(row.value(c))));
        ++r;
    }
}

void launch(const report::ReportRequest& r) { report::ReportLaunch(r); }

}  // namespace hotel::accounts::ui_
