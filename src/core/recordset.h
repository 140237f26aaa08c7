#pragma once
// What a read gives back: a RecordSet, a whole result held in memory, and a
// RowView, one row of a result read row by row; and the value conversions
// both read with.

#include "core/money.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;

namespace hotel {

class Database;

namespace dbdetail {

// How the reader takes a column's values from the driver: as they come; as
// PostgreSQL's NUMERIC, which comes as text; or as the ISO text SQLite keeps
// in a column declared DATE or DATETIME, which PostgreSQL hands over as a
// date or a date and time; or, for a SQLite column with no declared type (a
// computed one: MAX, COALESCE, CASE, a later branch of a UNION), value by
// value as a date or a date and time when the text is exactly the ISO shape
// SQLite's date functions and the binding write. So a stored date reads the
// same on both.
enum class ColumnRead : unsigned char { AsIs, Numeric, Date, DateTime, Undeclared };

}  // namespace dbdetail

// The program reads every field by its column's name: a read by position
// names no column, and a change to a selection's columns would have it read
// the next column over with nothing to say so. The readers by position are
// kept for the tests, which look at a read's shape too (their targets define
// HOTEL_TEST_READS_BY_POSITION); anywhere else a use of one is a warning,
// which the build holds an error. Code that lays out every column of a read
// whose columns it does not name (a grid, an export) reads them by
// RecordRow::field and RowView::field, in a loop over the columns.
#ifdef HOTEL_TEST_READS_BY_POSITION
#define HOTEL_BY_POSITION
#else
#define HOTEL_BY_POSITION [[deprecated("read the field by its column's name")]]
#endif

class RecordSet;

// One row of a RecordSet, fields by name (letter case ignored): what
// RecordSet::each() hands on, a row at a time.
class RecordRow {
public:
    int index() const { return m_row; }
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    QString text(const QString& name) const;
    double number(const QString& name) const;
    qint64 integer(const QString& name) const;
    QDate date(const QString& name) const;
    QDateTime dateTime(const QString& name) const;
    Money money(const QString& name) const;  // exact, as RecordSet::money
    // The field of the column at `column` (from 0), for a loop over every
    // column of a read whose columns the code does not name.
    QVariant field(int column) const;
    Money moneyField(int column) const;  // exact, as money()

private:
    friend class RecordSet;
    RecordRow(const RecordSet& set, int row) : m_set(&set), m_row(row) {}
    const RecordSet* m_set;
    int m_row;
};

// One row set, read whole into memory: fields by name (letter case ignored),
// begin/end tests, moves and a row count.
//
// Amounts: PostgreSQL hands a NUMERIC over as its exact text (the connection
// asks for high precision); the record set holds it as the double nearest to
// that text, as it always has (so texts and numbers read as before: 4500
// shows "4500"), and keeps the text itself where the double cannot give the
// amount back (more than 15 significant digits). money() reads the exact
// amount on both databases.
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(QStringList columns, QVector<QVariantList> rows);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QString columnName(int i) const { return m_columns.value(i); }
    int columnIndex(const QString& name) const;  // -1 when absent
    const QStringList& columns() const { return m_columns; }
    HOTEL_BY_POSITION const QVector<QVariantList>& rows() const { return m_rows; }
    // Every row whole, its fields in the order of columns(): for code that
    // carries rows on to where their columns are named (the report engine
    // lays each template field out by its column's name).
    const QVector<QVariantList>& wholeRows() const { return m_rows; }

    // The rows front to back, each read by name: for (const RecordRow& row : rs.each()).
    class Rows {
    public:
        class iterator {
        public:
            RecordRow operator*() const { return RecordRow(*m_set, m_row); }
            iterator& operator++() { ++m_row; return *this; }
            bool operator!=(const iterator& o) const { return m_row != o.m_row; }

        private:
            friend class Rows;
            iterator(const RecordSet& set, int row) : m_set(&set), m_row(row) {}
            const RecordSet* m_set;
            int m_row;
        };
        iterator begin() const { return iterator(*m_set, 0); }
        iterator end() const { return iterator(*m_set, m_set->rowCount()); }

    private:
        friend class RecordSet;
        explicit Rows(const RecordSet& set) : m_set(&set) {}
        const RecordSet* m_set;
    };
    Rows each() const { return Rows(*this); }
    RecordRow row(int index) const { return RecordRow(*this, index); }

    bool bof() const { return m_rows.isEmpty() || m_pos < 0; }
    bool eof() const { return m_rows.isEmpty() || m_pos >= rowCount(); }
    void moveFirst() { m_pos = 0; }
    void moveNext() { if (m_pos < rowCount()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveLast() { m_pos = rowCount() - 1; }
    int position() const { return m_pos; }

    // The current row. Reading past either end throws DbError.
    HOTEL_BY_POSITION QVariant value(int column) const;
    QVariant value(const QString& name) const;
    HOTEL_BY_POSITION bool isNull(int column) const { return cell(m_pos, column).isNull(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }
    HOTEL_BY_POSITION QString text(int column) const;
    QString text(const QString& name) const;
    HOTEL_BY_POSITION double number(int column) const;
    double number(const QString& name) const;
    HOTEL_BY_POSITION qint64 integer(int column) const;
    qint64 integer(const QString& name) const;
    HOTEL_BY_POSITION QDate date(int column) const;
    QDate date(const QString& name) const;
    QDateTime dateTime(const QString& name) const;
    // The exact amount of a money column (NULL reads as zero). Throws
    // DbError past either end, std::domain_error for a value that is not a
    // number.
    HOTEL_BY_POSITION Money money(int column) const;
    Money money(const QString& name) const;

    // Value at an explicit row and column.
    HOTEL_BY_POSITION QVariant at(int row, int column) const;
    QVariant at(int row, const QString& name) const;
    HOTEL_BY_POSITION Money moneyAt(int row, int column) const;
    Money moneyAt(int row, const QString& name) const;

private:
    friend class Database;
    friend class RecordRow;
    QVariant cell(int row, int column) const;
    Money exactCell(int row, int column) const;
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    int m_pos = 0;
    // NUMERIC texts that no double holds, by row * columnCount + column.
    QHash<qint64, QString> m_exact;
};

// One row of a result read row by row (Database::forEach): fields by position
// (from 0) or by name (letter case ignored), as a RecordSet gives them. It
// stands for the query's current row, so it is good only inside the call that
// received it.
class RowView {
public:
    int columnCount() const { return static_cast<int>(m_columns->size()); }
    const QStringList& columns() const { return *m_columns; }
    QString columnName(int i) const { return m_columns->value(i); }
    int columnIndex(const QString& name) const;  // -1 when absent
    HOTEL_BY_POSITION QVariant value(int column) const { return field(column); }
    QVariant value(const QString& name) const;   // null when absent
    QString text(const QString& name) const;
    // The field of the column at `column` (from 0; null past either end),
    // for a loop over every column of a read the code does not name.
    QVariant field(int column) const;
    // The row's fields, one per column.
    HOTEL_BY_POSITION QVariantList values() const { return fields(); }
    // The row whole, its fields in the order of columns(), as
    // RecordSet::wholeRows gives each.
    QVariantList fields() const;
    // The exact amount of a money column (NULL reads as zero), as
    // RecordSet::money reads it.
    HOTEL_BY_POSITION Money money(int column) const { return exactField(column); }
    Money money(const QString& name) const { return exactField(columnIndex(name)); }

private:
    friend class Database;
    Money exactField(int column) const;
    // reads: per column, how its values are taken from the driver.
    RowView(const QSqlQuery& q, const QStringList& columns, const QVector<dbdetail::ColumnRead>& reads)
        : m_query(&q), m_columns(&columns), m_reads(&reads)
    {
    }
    const QSqlQuery* m_query;
    const QStringList* m_columns;
    const QVector<dbdetail::ColumnRead>* m_reads;
};

// Value conversions shared by the record set and callers that hold a QVariant.
// A date shows as the short date, "03/30/2024"; a date and time as the short
// date and the time of day, "03/30/2024 2:05:09 PM", or as the date alone
// at midnight, as the default conversion writes a date value.
QString variantText(const QVariant& v);
double variantNumber(const QVariant& v);
QDate variantDate(const QVariant& v);
QDateTime variantDateTime(const QVariant& v);

namespace dbdetail {

// For the database layer's own sources: a NUMERIC as PostgreSQL writes it
// ("4500.000000") as the double nearest to it; `exact` tells whether the
// text must be kept beside it because the double does not give the same
// amount back.
QVariant numericValue(const QString& text, bool& exact);
// The value of a column read `Date` or `DateTime`: SQLite's ISO text as the
// date (or date and time) it holds; anything else (NULL, a text that is no
// date) as it is.
QVariant datedValue(const QVariant& v, ColumnRead how);

}  // namespace dbdetail

}  // namespace hotel
