#pragma once
// The helpers that fill and place controls: list filling from a query, an
// editor floated over a grid cell, a window centred on its screen. They belong
// to the desktop library; helpers.h holds the conversions that every unit,
// windows or not, shares.

#include "core/db.h"

#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;
class QLineEdit;
class QAbstractItemView;

namespace hotel {

// Adds the first column of every row of `sql` (values bound from params) to
// the list, after what it holds; NULLs are left out. The list then has no
// entry chosen and shows no text: the box holds only what the clerk picks
// or types.
void fillList(Database& db, QComboBox* combo, const QString& sql, const Params& params = {});
// The property fillList sets true on each box it fills.
inline constexpr const char* kFilledListMark = "hotelFilledList";

// Fills a combo box with the first column of "select <column> from <table>
// <condition>". Column, table and condition come from code; values in the
// condition are '?' placeholders bound from params. With no row, the combo keeps
// what it had. NULLs are left out. A filled list has no entry chosen.
void FillComboFromTable(Database& db, QComboBox* combo, const QString& column, const QString& table,
                        const QString& condition = {}, const Params& params = {});

// Floats an editor exactly over the grid's current cell.
void PlaceEditorOnCell(QLineEdit* editor, QAbstractItemView* grid);
// The same for any control, which then gets the focus.
void PlaceControlOnCell(QWidget* control, QAbstractItemView* grid);

// Tab follows the controls in the order given, the order the form reads
// them (a row of a grid left to right, then the next row): each is put
// right after the one before it in its window's Tab chain; null ones are
// passed over.
void tabInReadingOrder(const QList<QWidget*>& order);
// The same for the controls a grid lays out, by its rows and, in a row,
// left to right.
void tabInReadingOrder(const QGridLayout* grid);

// Centres a window across the area it opens in (the main window's work
// area, or the screen before it) at the given top, by its laid-out size.
void CenterForm(QWidget* window, int top);

// A designed caption as a label without a buddy shows it: the access-key
// marks go ("&Refresh" shows "Refresh") and a doubled one is the ampersand
// itself ("Arrival && DA" shows "Arrival & DA"). A label draws them as typed.
QString captionShown(const QString& designed);

}  // namespace hotel
