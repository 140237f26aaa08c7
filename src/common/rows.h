#pragma once
// Rows by column name. A Row is a list of column names with their values; it
// is written with the names in the statement (INSERT INTO t(a, b) VALUES(?, ?))
// and checked first against the columns the registered schema declares for
// the table (schema::declaredColumns): a misspelt or unknown column is a
// DbError before anything is sent, never a value that lands one column over.
// The columns left out take their defaults (NULL most often).
//
//     Row stay;
//     stay.set("rcard", rcard).set("roomno", room).set("taka", rent);  // rent: a Money
//     insertRow(db, "Master", stay);
//
// Writers of shared tables (stays, guests, folio lines) build Rows, so every
// subsystem writes those tables through one writer and by name.

#include "db.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <initializer_list>
#include <utility>

namespace hotel {

class Row {
public:
    Row() = default;
    Row(std::initializer_list<std::pair<QString, QVariant>> values);

    // Sets a column's value; a column already set (letter case ignored) takes
    // the new value in its place.
    Row& set(const QString& column, const QVariant& value);
    // An amount goes in as its exact decimal text (Money::toSql).
    Row& set(const QString& column, Money amount) { return set(column, amount.toSql()); }
    // Appends every column of `other`, replacing the ones this row has.
    Row& merge(const Row& other);
    bool has(const QString& column) const { return indexOf(column) >= 0; }
    // An invalid QVariant when the column is not set.
    QVariant value(const QString& column) const;
    void remove(const QString& column);

    const QStringList& columns() const { return m_columns; }
    const QVariantList& values() const { return m_values; }
    int size() const { return static_cast<int>(m_columns.size()); }
    bool isEmpty() const { return m_columns.isEmpty(); }

private:
    int indexOf(const QString& column) const;
    QStringList m_columns;
    QVariantList m_values;
};

// The current record of a record set as a row, by its column names.
Row rowOf(const RecordSet& rs);

// Refuses a row whose columns the table does not declare, naming the table
// and the column; a table no registered module declares is refused too.
void checkColumns(const QString& table, const QStringList& columns);

// Inserts one row into the table (in the caller's transaction when there is one).
void insertRow(Database& db, const QString& table, const Row& row);
// Inserts rows that set the same columns (in any order) with one statement for
// as many as the bound-value limits allow (32000 values: 900 rows of 35
// columns); rows that set other columns go in a statement of their own. All
// of them or none. An empty list sends nothing.
void insertRows(Database& db, const QString& table, const QVector<Row>& rows);
// Sets the row's columns on the rows `where` selects (its values bound from
// params after the row's); returns the rows changed.
int updateRows(Database& db, const QString& table, const Row& values, const QString& where, const Params& params = {});

}  // namespace hotel
