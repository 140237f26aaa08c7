#pragma once
// Small conversions every window uses: quoting and date texts, the fixed number
// patterns, the leading-number rule, the program's rounding, and a few database
// and window helpers.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "db.h"

class QComboBox;
class QWidget;
class QLineEdit;
class QAbstractItemView;

namespace hotel {

// Trims blanks at both ends and doubles every apostrophe. Values never reach SQL
// through it: statements bind their values. It serves texts that are written as
// SQL literals into stored or printed text.
QString SqlQuote(const QString& s);
// "MM/dd/yyyy".
QString SqlDate(const QDate& d);

// The display formats of dates throughout the program.
QString shortDateFormat();  // "MM/dd/yyyy"
QString longDateFormat();   // "dd-MMM-yyyy"
QString ShortDate(const QDate& d);
QString LongDate(const QDate& d);

// The number of a text: the number its leading characters form (leading blanks
// skipped, an optional sign, digits and one decimal point), 0 when the text does
// not begin with a number.
double LeadingNumber(const QString& s);

// The program's rounding: a value exactly halfway (in its decimal form) goes to
// the even neighbour. RoundHalfEven(1234.5, 0) == 1234, (1235.5, 0) == 1236.
double RoundHalfEven(double v, int decimals);

// Fixed number patterns. A text argument that is empty gives the empty text; a
// text that is not a number comes back as it was.
QString FormatMoney(const QString& s);        // "#######0.00"
QString FormatMoney(double v);
QString FormatRate(const QString& s);         // "#######0.0000"
QString FormatRate(double v);
QString FormatWhole(const QString& s);        // "#######0"
QString FormatWhole(double v);
QString FormatWholeShort(const QString& s);   // "###0"
QString FormatWholeShort(double v);
QString FormatWholeGrouped(const QString& s); // "#,##,##,##0": 12,34,567
QString FormatWholeGrouped(double v);
QString FormatMoneyGrouped(const QString& s); // "#,##,##,##0.00": 1,23,456.50
QString FormatMoneyGrouped(double v);

// True when the value (date and time of day) equals tblDate.SDATE.
bool IsBusinessDate(Database& db, const QDateTime& value);
bool IsBusinessDate(Database& db, const QDate& value);

// Fills a combo box with the first column of "select <column> from <table>
// <condition>". Column, table and condition come from code; values in the
// condition are '?' placeholders bound from params. With no row, the combo keeps
// what it had. NULLs are left out.
void FillComboFromTable(Database& db, QComboBox* combo, const QString& column, const QString& table,
                        const QString& condition = {}, const Params& params = {});

// Empties the ten item-log values after a tblUserReport row is written.
void ClearUserReportFields();

// Floats an editor exactly over the grid's current cell.
void PlaceEditorOnCell(QLineEdit* editor, QAbstractItemView* grid);
// The same for any control, which then gets the focus.
void PlaceControlOnCell(QWidget* control, QAbstractItemView* grid);
// Centres a window horizontally on its screen at the given top.
void CenterForm(QWidget* window, int top);

// Amount texts used by the bills: "#,##,##,##0.00" grouping of a number text.
QString groupSouthAsian(const QString& digits);

}  // namespace hotel
