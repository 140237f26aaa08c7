#include "stockentry.h"

#include "admin/windows/winkit.h"
#include "common/ui.h"
#include "inventory/stockunits.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace hotel::inventory {

bool numberBoxLeft(QLineEdit* box, const QString& message)
{
    if (box->text().isEmpty() || boxNumber(box->text()))
        return true;
    ui::msgBox(message, ui::Icon::Information, QStringLiteral("NUMBER"));
    box->clear();
    box->setFocus();
    return false;
}

void descriptionLeft(QLineEdit* box)
{
    if (box->text().isEmpty())
        box->setText(QStringLiteral("NIL"));
}

void ignoreApostrophe(QWidget* w)
{
    winkit::onKey(w, [](QKeyEvent* k) { return k->text() == QLatin1String("'"); });
}

void placeLabelled(QGridLayout* g, const std::vector<std::pair<const char*, QWidget*>>& left,
                   const std::vector<std::pair<const char*, QWidget*>>& right)
{
    int row = 0;
    for (const auto& [caption, w] : left) {
        g->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        g->addWidget(w, row++, 1);
    }
    row = 0;
    for (const auto& [caption, w] : right) {
        g->addWidget(new QLabel(QString::fromLatin1(caption)), row, 2);
        g->addWidget(w, row++, 3);
    }
}

QTableWidget* stockGrid(QWidget* parent, const QStringList& captions, const std::vector<int>& twips)
{
    QTableWidget* g = winkit::grid(parent, "FlexGrid", captions);
    for (int c = 0; c < int(twips.size()); ++c)
        g->setColumnWidth(c, twips[c] / 15);
    return g;
}

void fillStockGrid(QTableWidget* g, const RecordSet& rows, int dateColumn)
{
    winkit::fillGrid(g, rows);
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            // Dates as the workstation shows them, numbers as plain decimals.
            if (c == dateColumn)
                g->item(r, c)->setText(variantDate(rows.at(r, c)).toString(QStringLiteral("MM/dd/yyyy")));
            else if (c >= 5)
                g->item(r, c)->setText(rows.moneyAt(r, c).toString());
        }
    g->setRowCount(rows.rowCount() + 1);
}

}  // namespace hotel::inventory
