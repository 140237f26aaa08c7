#pragma once
// How a report shows a value, and the typing of a selection's columns. A
// format pattern is classified once and kept (number pattern, date pattern),
// and a column that holds dates as text (SQLite keeps "2024-03-01") is parsed
// once, when its rows are read, into date values; formatting a value then only
// formats. The layout, the expressions and the exports share these rules.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace hotel::report {

// A value as the report shows it: `format` is a number pattern ("#,##,##,##0.00",
// "0.00", "0") or a date pattern ("dd-MMM-yyyy", "HH:mm"); without one, dates
// show as dd-MMM-yyyy and other values as they are.
QString formatValue(const QVariant& v, const QString& format = {});

// True for the date that stored data uses for "no date" (1900-01-01).
bool isBlankDate(const QDate& d);

// A date kept as text ("2024-03-01", "2024-03-01 00:00:00", "2024-03-01T10:00")
// or a date value, as a date and time; false for anything else.
bool dateOf(const QVariant& v, QDateTime& out);

// What each column of a row set holds, decided once from its values.
enum class ColumnType { Empty, Number, Date, DateTime, Text, Other };

// Decides each column's type and turns text dates into date values in place;
// with `blankDates`, a stored "no date" (1900-01-01) becomes a null date so it
// prints blank, sorts first and tests as null. Returns the types.
QVector<ColumnType> typeColumns(QVector<QVariantList>& rows, int columnCount, bool blankDates);

// The same in two steps, for rows that come one at a time: the types decided
// from the rows at hand (the first of a long report), then each row turned
// as typeColumns turns it. A later value that does not fit its column's type
// (a text among dates) stays as it came.
struct ColumnTyping {
    struct Column {
        ColumnType type = ColumnType::Empty;
        bool textDates = false;   // dates came as text
        bool dateOnly = false;    // dates without a time of day
        bool operator==(const Column&) const = default;
    };
    QVector<Column> columns;
    QVector<ColumnType> types() const;
    bool operator==(const ColumnTyping&) const = default;
};
ColumnTyping decideColumnTypes(const QVector<QVariantList>& rows, int columnCount);
// Whether a value has a say in its column's type: neither null nor an empty text.
bool decidesColumnType(const QVariant& v);
// With `holds`, it turns false when the row would change the types decided
// (decideColumnTypes of the rows before it and this one types otherwise).
void applyColumnTypes(QVariantList& row, const ColumnTyping& typing, bool blankDates, bool* holds = nullptr);

// A formula value as printed: a text that is exactly a "no date" in one of the
// program's date texts ("01-Jan-1900", "01/01/1900", "1900-01-01") prints blank.
QString formulaShown(const QString& value, bool blankDates);

}  // namespace hotel::report
