#pragma once
// What the opening-stock and receive windows share: a number box checked on
// leaving (emptied and focused again with its message when not a number),
// the description's "NIL", the apostrophe refused, a labelled grid of boxes
// and a stock grid with an empty row below its last line.

#include "core/db.h"

#include <QString>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace hotel::inventory {

// Leaving a number box: true when it holds a number (or nothing); otherwise
// the message (title "NUMBER"), the box emptied and given the focus.
bool numberBoxLeft(QLineEdit* box, const QString& message);
void descriptionLeft(QLineEdit* box);
void ignoreApostrophe(QWidget* w);
// The entry forms' layout: the heading, two columns of "label | box" pairs,
// the buttons in a column on the right with the recipe button set apart,
// and the grid below.
using Labelled = std::vector<std::pair<const char*, QWidget*>>;
void layOutStockForm(QWidget* form, const QString& title, const Labelled& left, const Labelled& right,
                     const std::vector<QPushButton*>& buttons, QPushButton* recipeEntry, QTableWidget* grid);
QTableWidget* stockGrid(QWidget* parent, const QStringList& captions, const std::vector<int>& twips);
// Fills the grid from the rows (the date column as MM/dd/yyyy, the numbers
// from the sixth column on as plain decimals) and adds the empty row after
// them.
void fillStockGrid(QTableWidget* g, const RecordSet& rows, int dateColumn);
// Every cell of the grid left-aligned.
void alignGridLeft(QTableWidget* g);
// The three derived boxes from the quantity, unit price and recipe quantity
// boxes, as the save works them out (the recipe unit price left empty for a
// recipe quantity of 0).
void showDerived(const QLineEdit* quantity, const QLineEdit* unitPrice, const QLineEdit* recipeQuantity,
                 QLineEdit* totalPrice, QLineEdit* rtQuantity, QLineEdit* rUnitPrice);

}  // namespace hotel::inventory
