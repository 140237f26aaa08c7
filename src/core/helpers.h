#pragma once
// Small conversions every unit uses: quoting and date texts, the fixed number
// patterns, the leading-number rule, the two roundings and the business
// date test. Nothing here touches a window: the helpers that fill or place
// controls are in widgethelpers.h, part of the desktop library.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/db.h"

namespace hotel {

// Trims blanks at both ends and doubles every apostrophe. Values never reach SQL
// through it: statements bind their values. It serves texts that are written as
// SQL literals into stored or printed text.
QString SqlQuote(const QString& s);
// "MM/dd/yyyy".
QString SqlDate(const QDate& d);
// A text as a row stores it: a text never given (a null QString) is the
// empty text, as every statement binds it (Database::bindable); for a text
// the program keeps or compares before it is bound.
QString storedText(const QString& s);

// The display formats of dates throughout the program.
QString shortDateFormat();  // "MM/dd/yyyy"
QString longDateFormat();   // "dd-MMM-yyyy"
QString ShortDate(const QDate& d);
QString LongDate(const QDate& d);
// What the forms store for a date not given (01-Jan-1900), or an invalid date.
bool isNoDate(const QDate& d);
// A date as a window shows it ("dd-MMM-yyyy"), blank for no date, never
// "01-Jan-1900".
QString DateShown(const QDate& d);

// The number of a text: the number its leading characters form (leading blanks
// skipped, an optional sign, digits and one decimal point), 0 when the text does
// not begin with a number. Read by Money's scanner (money.cpp), the one reader
// of number texts, without Money's range. A number a clerk types is read
// whole instead: Money::parseTyped.
double LeadingNumber(const QString& s);

// The two roundings of a half (money.h: kRoundRule and kPatternRule), on the
// decimal form of a number.
// Round(x, n), the rounding a computation names: a value exactly halfway
// goes to the even neighbour. RoundHalfEven(1234.5, 0) == 1234,
// (1235.5, 0) == 1236, (0.125, 2) == 0.12.
double RoundHalfEven(double v, int decimals);
// The number patterns' rounding, for a value taken back from the text a
// pattern shows: halves away from zero. RoundHalfAway(62.5, 0) == 63,
// (-0.125, 2) == -0.13.
double RoundHalfAway(double v, int decimals);

// Fixed number patterns, each rounding a half away from zero: FormatWhole(62.5)
// is "63", FormatMoney(0.125) "0.13", FormatMoney(-0.125) "-0.13". A text
// argument that is empty gives the empty text; a text that is not a number
// comes back as it was. A text whose whole part is grouped by commas
// ("4,500", "1,23,456.50") is the number it shows.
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

// The refusal of a text typed into a list that is none of its entries, naming
// the box: "Pay Mode \"Cre\" is not one of the list ...!!!".
QString notInListText(const QString& boxName, const QString& typed);

// True when the value (date and time of day) equals tblDate.SDATE.
bool IsBusinessDate(Database& db, const QDateTime& value);
bool IsBusinessDate(Database& db, const QDate& value);

// Empties the ten item-log values after a tblUserReport row is written.
void ClearUserReportFields();

// Amount texts used by the bills: "#,##,##,##0.00" grouping of a number text.
QString groupSouthAsian(const QString& digits);

}  // namespace hotel

// Windows find the control helpers here too; logic units, which do not link
// the desktop library, do not see them.
#ifdef HOTEL_DESKTOP_LAYER
#include "desktop/widgethelpers.h"
#endif
