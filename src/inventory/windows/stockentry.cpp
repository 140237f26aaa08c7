/*
 * Provides the parts that stock entry forms share: checks for when a box is left, the two-column
 * layout, and a grid that is created, filled and then aligned, in that order. The figures derived
 * from a line come from lineValues, and the functions here only put them into boxes.
 */
#include "stockentry.h"

#include "desktop/formkit.h"
#include "desktop/textfit.h"
#include "desktop/ui.h"
#include "inventory/stockunits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel::inventory {

// True means the caller may go on, and that includes an empty box; a caller that needs a value
// tests for that itself.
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
    formkit::onKey(w, [](QKeyEvent* k) { return k->text() == QLatin1String("'"); });
}

void layOutStockForm(QWidget* form, const QString& title, const Labelled& left, const Labelled& right,
                     const std::vector<QPushButton*>& buttons, QPushButton* recipeEntry, QTableWidget* grid)
{
    auto* lay = new QVBoxLayout(form);
    lay->addWidget(heading(title, form));
    auto* top = new QHBoxLayout;
    auto* g = new QGridLayout;
    for (int side = 0; side < 2; ++side) {
        int row = 0;
        // The left pairs use grid columns 0 and 1, the right ones 2 and 3. Rows restart at 0 for
        // each side, so the two lists line up.
        for (const auto& [caption, w] : side == 0 ? left : right) {
            g->addWidget(new QLabel(QString::fromLatin1(caption)), row, side * 2);
            g->addWidget(w, row++, side * 2 + 1);
        }
    }
    top->addLayout(g, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons)
        column->addWidget(b);
    column->addSpacing(12);
    column->addWidget(recipeEntry);
    top->addLayout(column);
    lay->addLayout(top);
    lay->addWidget(grid, 1);
}

QTableWidget* stockGrid(QWidget* parent, const QStringList& captions, const std::vector<int>& twips)
{
    QTableWidget* g = formkit::grid(parent, "FlexGrid", captions);
    // Division by 15 turns twips into pixels at 96 dpi: 1500 becomes 100, and 1000 becomes 66 with
    // the remainder dropped.
    for (int c = 0; c < int(twips.size()); ++c)
        textfit::columnWidth(g, c, twips[c] / 15);
    textfit::captionsWhole(g);
    return g;
}

void fillStockGrid(QTableWidget* g, const RecordSet& rows, int dateColumn)
{
    // Must run first, since the loop below changes the text of cell items that have to exist
    // already.
    formkit::fillGrid(g, rows);
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            // Dates as the workstation shows them, numbers as plain decimals.
            // The grid's columns are the read's, in their order.
            if (c == dateColumn)
                g->item(r, c)->setText(variantDate(rows.row(r).field(c)).toString(QStringLiteral("MM/dd/yyyy")));
            else if (c >= 5)
                g->item(r, c)->setText(rows.row(r).moneyField(c).toString());
        }
    // Adds one blank row at the end. Its cells have no items, which is why alignGridLeft tests for
    // null.
    g->setRowCount(rows.rowCount() + 1);
}

void alignGridLeft(QTableWidget* g)
{
    for (int c = 0; c < g->columnCount(); ++c)
        for (int r = 0; r < g->rowCount(); ++r)
            if (QTableWidgetItem* i = g->item(r, c))
                i->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void showDerived(const QLineEdit* quantity, const QLineEdit* unitPrice, const QLineEdit* recipeQuantity,
                 QLineEdit* totalPrice, QLineEdit* rtQuantity, QLineEdit* rUnitPrice)
{
    const LineValues v =
        lineValues(boxValue(quantity->text()), boxValue(unitPrice->text()), boxValue(recipeQuantity->text()));
    totalPrice->setText(shown(v.totalPrice));
    rtQuantity->setText(shown(v.rtQuantity));
    // No value empties the box instead of leaving an old price in it.
    rUnitPrice->setText(v.rUnitPrice ? shown(*v.rUnitPrice) : QString());
}

}  // namespace hotel::inventory
