#pragma once
// What the opening-stock and receive windows share: a number box checked on
// leaving (emptied and focused again with its message when not a number),
// the description's "NIL", the apostrophe refused, a labelled grid of boxes
// and a stock grid with an empty row below its last line.

#include "common/db.h"

#include <QString>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace hotel::inventory {

// Leaving a number box: true when it holds a number (or nothing); otherwise
// the message (title "NUMBER"), the box emptied and given the focus.
bool numberBoxLeft(QLineEdit* box, const QString& message);
void descriptionLeft(QLineEdit* box);
void ignoreApostrophe(QWidget* w);
// Rows of "label | box" pairs placed in two columns.
void placeLabelled(QGridLayout* g, const std::vector<std::pair<const char*, QWidget*>>& left,
                   const std::vector<std::pair<const char*, QWidget*>>& right);
QTableWidget* stockGrid(QWidget* parent, const QStringList& captions, const std::vector<int>& twips);
// Fills the grid from the rows (the date column as MM/dd/yyyy, the numbers
// from the sixth column on as plain decimals) and adds the empty row after them.
void fillStockGrid(QTableWidget* g, const RecordSet& rows, int dateColumn);

}  // namespace hotel::inventory
