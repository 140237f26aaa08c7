/*
 * Keeps a record as two parallel lists, column names and values, and turns such records into
 * INSERT and UPDATE statements with bound values. Both writers pass the column names to
 * checkColumns before building any SQL, because names, unlike values, become part of the statement
 * text. A single-row insert is a list of one and takes the same path as many.
 */
#include "rows.h"

#include "schema.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace hotel {

// Goes through set, so a name repeated in the list, in any letter case, leaves one column holding
// the last value.
Row::Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& v : values)
        set(v.first, v.second);
}

int Row::indexOf(const QString& column) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Row& Row::set(const QString& column, const QVariant& value)
{
    const int i = indexOf(column);
    // The name keeps its first spelling and place: setting ROOMNO after roomno changes only the
    // value. New columns are added only here, which keeps a column from appearing twice and both
    // lists equally long.
    if (i >= 0) {
        m_values[i] = value;
    } else {
        m_columns << column;
        m_values << value;
    }
    return *this;
}

Row& Row::merge(const Row& other)
{
    for (int i = 0; i < other.size(); ++i)
        set(other.m_columns[i], other.m_values[i]);
    return *this;
}

QVariant Row::value(const QString& column) const
{
    const int i = indexOf(column);
    return i < 0 ? QVariant() : m_values[i];
}

void Row::remove(const QString& column)
{
    const int i = indexOf(column);
    if (i >= 0) {
        m_columns.removeAt(i);
        m_values.removeAt(i);
    }
}

void checkColumns(const QString& table, const QStringList& columns)
{
    const std::vector<schema::Column> declared = schema::declaredColumns(table);
    if (declared.empty())
        throw DbError(QStringLiteral("No module declares the table %1: its rows cannot be written by name").arg(table));
    QSet<QString> names;
    for (const schema::Column& c : declared)
        names.insert(c.name.toLower());
    for (const QString& c : columns)
        if (!names.contains(c.toLower()))
            throw DbError(QStringLiteral("The table %1 has no column '%2'").arg(table, c));
}

static QString marks(int n)
{
    QString s;
    s.reserve(n * 2);
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

void insertRow(Database& db, const QString& table, const Row& row)
{
    insertRows(db, table, {row});
}

void insertRows(Database& db, const QString& table, const QVector<Row>& rows)
{
    if (rows.isEmpty())
        return;
    const QStringList columns = rows.front().columns();
    if (columns.isEmpty())
        throw DbError(QStringLiteral("A row for %1 sets no column").arg(table));
    checkColumns(table, columns);
    for (const Row& r : rows) {
        // Equal counts plus every column of the first row present means the same set, since a Row
        // holds no column twice.
        if (r.size() != columns.size())
            throw DbError(QStringLiteral("The rows for %1 do not set the same columns").arg(table));
        for (const QString& c : columns)
            if (!r.has(c))
                throw DbError(QStringLiteral("The rows for %1 do not set the same columns: one lacks '%2'").arg(table, c));
    }
    const QString head = QStringLiteral("INSERT INTO %1(%2) VALUES").arg(table, columns.join(QStringLiteral(", ")));
    const QString one = QLatin1Char('(') + marks(int(columns.size())) + QLatin1Char(')');
    // A few hundred rows per statement keep within both databases' limits on
    // bound values.
    const int perStatement = qBound(1, 32000 / int(columns.size()), 200);
    // More than one statement: all of them or none.
    std::optional<Transaction> t;
    if (rows.size() > perStatement)
        t.emplace(db);
    // With 35 columns, 32000 / 35 is 914, capped at 200, so 450 rows go out as 200, 200 and 50.
    for (int from = 0; from < rows.size(); from += perStatement) {
        const int n = qMin(perStatement, int(rows.size()) - from);
        QStringList groups;
        Params values;
        values.reserve(n * columns.size());
        for (int i = 0; i < n; ++i) {
            groups << one;
            const Row& r = rows[from + i];
            // Values are fetched by name in the first row's order, so a row that set its columns
            // in another order still lines up with the column list.
            for (const QString& c : columns)
                values << r.value(c);
        }
        db.exec(head + groups.join(QLatin1Char(',')), values);
    }
    if (t)
        t->commit();
}

int updateRows(Database& db, const QString& table, const Row& values, const QString& where, const Params& params)
{
    if (values.isEmpty())
        return 0;
    checkColumns(table, values.columns());
    QStringList sets;
    for (const QString& c : values.columns())
        sets << c + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", ")));
    // A blank where adds no clause, and the update then reaches every row of the table.
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The marks in SET come before those in where, so the row's values have to be bound first.
    return db.exec(sql, values.values() + params);
}

}  // namespace hotel
