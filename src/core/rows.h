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

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hotel {

class Row {
public:
    Row() = default;
    Row(std::initializer_list<std::pair<QString, QVariant>> values);

    // A row of `columns` (distinct names) with `values` in their order, as
    // many rows of one shape are built: the rows share the column list, and
    // nothing searches the row for each value.
    static Row ofColumns(QStringList columns, QVariantList values);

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

// The columns one read takes, declared once by name, so that no line reads a
// field by its place in the SELECT list (a column added to the list would
// move every later place without a word):
//
//     static const Columns kStay("Master", {"rcard", "roomno", "taka", "COALESCE(discount, 0) AS discount"});
//     RecordSet rs = db.query(kStay.select("FROM Master WHERE rcard = ?"), {rcard});
//     const Money rent = rs.money("taka");
//
// A plain entry is a column of the table, written as the schema declares it;
// "expression AS name" is a value the read computes, read back by its name
// (an expression that is one column, as "VendorId AS ReferenceBy", is checked
// as that column). Columns of a joined table come in with join(), under the
// name the statement gives each table ("m" in "FROM Master m"), and are read
// by their own names. The first list() checks every column against the
// registered schema (schema::declaredColumns) and that no two entries are
// read under one name (letter case ignored, as PostgreSQL folds unquoted
// names): a misspelt column is a DbError naming the table and the column
// before any statement is sent, on either database.
class Columns {
public:
    Columns(const QString& table, const QStringList& columns) : Columns(table, QString(), columns) {}
    Columns(const QString& table, const QString& alias, const QStringList& columns);
    Columns& join(const QString& table, const QString& alias, const QStringList& columns);

    // "First_name, Last_name, 0 AS fldID" (joined: "m.rcard, g.gname2"), for
    // the statement's SELECT list. Throws DbError when a name is wrong.
    QString list() const;
    // "SELECT <list> " followed by the rest of the statement ("FROM Master
    // WHERE rcard = ?").
    QString select(const QString& rest) const { return QStringLiteral("SELECT ") + list() + QLatin1Char(' ') + rest; }
    // The names the rows carry, in the order of the list.
    QStringList names() const;

private:
    struct Part {
        QString table;
        QString alias;
        QStringList entries;
    };
    void check() const;
    std::vector<Part> m_parts;
    QString m_list;
    QStringList m_names;
    std::shared_ptr<std::once_flag> m_checked = std::make_shared<std::once_flag>();
};

// The current record of a record set as a row, by its column names.
Row rowOf(const RecordSet& rs);

// Refuses a row whose columns the table does not declare, naming the table
// and the column; a table no registered module declares is refused too.
void checkColumns(const QString& table, const QStringList& columns);

// Inserts one row into the table (in the caller's transaction when there is one).
void insertRow(Database& db, const QString& table, const Row& row);
// Inserts one row numbered as Database::nextId(table, idColumn) numbers it
// (the row's own value of idColumn, if it has one, is not written), the
// number drawn in the insert's own statement where the database takes both
// at once (Database::insertNumbered). Returns the number written.
qint64 insertNumberedRow(Database& db, const QString& table, const QString& idColumn, const Row& row);
// The same for a number of a series of its own: `numbered` names the series,
// the table and number column and how the number is made and taken (its
// columns and values are the row's). Returns the value written to the
// number column, null where the series refused the number drawn.
QVariant insertNumberedRow(Database& db, Database::NumberedRow numbered, const Row& row);
// Inserts rows that set the same columns (in any order) with one statement for
// as many as the bound-value limits allow (32000 values: 900 rows of 35
// columns), and in one statement too when they are more: as one array
// bound as one value (Dialect::rowsFromJsonSql), unless a value is one the
// array cannot carry as bound (a byte array, a time), when they go in as
// many statements as they fill. Rows that set other columns go in a
// statement of their own. All of them or none. An empty list sends nothing.
void insertRows(Database& db, const QString& table, const QVector<Row>& rows);
// Sets the row's columns on the rows `where` selects (its values bound from
// params after the row's); returns the rows changed.
int updateRows(Database& db, const QString& table, const Row& values, const QString& where, const Params& params = {});

}  // namespace hotel
