#pragma once
// Controls made wide enough for their texts: a list box for the texts it
// will hold, a grid column for its caption. A box sized on the items it has
// when it first shows cuts the longer ones a choice or a load adds later; a
// column of a window's design width cuts a longer caption.

#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableView;
class QTreeView;

namespace hotel::textfit {

// The list box at least as wide as the widest of `texts` needs to show whole.
void fitTexts(QComboBox* box, const QStringList& texts);
// A text box at least as wide as the widest of `texts` needs to show whole.
void fitTexts(QLineEdit* box, const QStringList& texts);
// The same for the texts the box holds now.
void fitItems(QComboBox* box);

// A grid column `width` pixels wide, as the window lays it out, or as wide
// as its caption and the texts it shows need where that is more; a column
// of width 0 stays closed, as the design keeps it.
void columnWidth(QTableView* grid, int column, int width);
void columnWidth(QTreeView* grid, int column, int width);
// Every column of the grid at least as wide as its caption.
void captionsWhole(QTableView* grid);
void captionsWhole(QTreeView* grid);

}  // namespace hotel::textfit
