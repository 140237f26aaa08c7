#include "core/rows.h"

#include "core/schema.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace hotel {

Row::Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& v : values)
        set(v.first, v.second);
}

Row Row::ofColumns(QStringList columns, QVariantList values)
{
    if (columns.size() != values.size())
        throw std::invalid_argument("Row::ofColumns: as many values as columns");
    Row r;
    r.m_columns = std::move(columns);
    r.m_values = std::move(values);
    return r;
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

namespace {

// "expression AS name": the expression and the name; a plain entry is both.
std::pair<QString, QString> splitEntry(const QString& entry)
{
    static const QRegularExpression as(QStringLiteral("^(.*\\S)\\s+AS\\s+([A-Za-z_][A-Za-z0-9_]*)$"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    const QString e = entry.trimmed();
    const QRegularExpressionMatch m = as.match(e);
    if (m.hasMatch())
        return {m.captured(1).trimmed(), m.captured(2)};
    // A column named through its table ("g.gname2") comes back under its own name.
    static const QRegularExpression qualified(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.([A-Za-z_][A-Za-z0-9_]*)$"));
    const QRegularExpressionMatch q = qualified.match(e);
    if (q.hasMatch())
        return {e, q.captured(1)};
    return {e, e};
}

bool isName(const QString& s)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(s).hasMatch();
}

}  // namespace

Columns::Columns(const QString& table, const QString& alias, const QStringList& columns)
{
    join(table, alias, columns);
}

Columns& Columns::join(const QString& table, const QString& alias, const QStringList& columns)
{
    m_parts.push_back({table, alias, columns});
    for (const QString& c : columns) {
        if (!m_list.isEmpty())
            m_list += QStringLiteral(", ");
        // A column of a table the statement names is taken through that name.
        const auto [expr, name] = splitEntry(c);
        if (alias.isEmpty() || !isName(expr))
            m_list += c.trimmed();
        else
            m_list += alias + QLatin1Char('.') + expr + (name == expr ? QString() : QStringLiteral(" AS ") + name);
        m_names << name;
    }
    m_checked = std::make_shared<std::once_flag>();
    return *this;
}

void Columns::check() const
{
    QSet<QString> seen;
    for (const Part& part : m_parts) {
        QSet<QString> declared;
        for (const schema::Column& c : schema::declaredColumns(part.table))
            declared.insert(c.name.toLower());
        if (declared.isEmpty())
            throw DbError(QStringLiteral("No module declares the table %1: its columns cannot be read by name").arg(part.table));
        for (const QString& entry : part.entries) {
            auto [expr, name] = splitEntry(entry);
            if (name.isEmpty() || !isName(name))
                throw DbError(QStringLiteral("The read of %1 gives '%2' no name to read it by").arg(part.table, entry));
            if (!part.alias.isEmpty() && expr.startsWith(part.alias + QLatin1Char('.'), Qt::CaseInsensitive))
                expr = expr.mid(part.alias.size() + 1);
            if (isName(expr) && !declared.contains(expr.toLower()))
                throw DbError(QStringLiteral("The table %1 has no column '%2'").arg(part.table, expr));
            if (seen.contains(name.toLower()))
                throw DbError(QStringLiteral("The read of %1 takes two columns named '%2'").arg(part.table, name));
            seen.insert(name.toLower());
        }
    }
}

QString Columns::list() const
{
    std::call_once(*m_checked, [this] { check(); });
    return m_list;
}

QStringList Columns::names() const { return m_names; }

Row rowOf(const RecordSet& rs)
{
    Row r;
    const RecordRow current = rs.row(rs.position());
    for (int c = 0; c < rs.columnCount(); ++c)
        r.set(rs.columnName(c), current.field(c));
    return r;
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

qint64 insertNumberedRow(Database& db, const QString& table, const QString& idColumn, const Row& row)
{
    Row values = row;
    values.remove(idColumn);
    checkColumns(table, values.columns());
    return db.insertNumbered(table, idColumn, values.columns(), values.values());
}

QVariant insertNumberedRow(Database& db, Database::NumberedRow numbered, const Row& row)
{
    Row values = row;
    values.remove(numbered.numberColumn);
    checkColumns(numbered.table, values.columns());
    numbered.columns = values.columns();
    numbered.values = values.values();
    return db.insertNumbered(numbered);
}

// Rows that set the same columns, in the order the first of them names them.
struct RowGroup {
    QStringList columns;
    QStringList key;  // the columns in lower case, sorted
    QVector<const Row*> rows;
    // The row's value of the group's i-th column: by place when the row
    // names the columns in the group's order (`inOrder`: rows built with one
    // column list), else by name.
    bool inOrder(const Row& r) const { return r.columns() == columns; }
    QVariant value(const Row& r, int i, bool inOrder) const
    {
        return inOrder ? r.values().at(i) : r.value(columns.at(i));
    }
};

static QStringList groupKey(const QStringList& columns)
{
    QStringList key = columns;
    for (QString& c : key)
        c = c.toLower();
    key.sort();
    return key;
}

static QVector<RowGroup> groupsOf(const QVector<Row>& rows)
{
    QVector<RowGroup> groups;
    for (const Row& r : rows) {
        // Rows of one shape (the same names in the same order, as rows built
        // from one column list) join the group at once.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const RowGroup& g) { return g.columns == r.columns(); });
        if (it == groups.end()) {
            const QStringList key = groupKey(r.columns());
            it = std::find_if(groups.begin(), groups.end(), [&](const RowGroup& g) { return g.key == key; });
        }
        if (it == groups.end()) {
            groups.push_back({r.columns(), groupKey(r.columns()), {}});
            it = groups.end() - 1;
        }
        it->rows << &r;
    }
    return groups;
}

// A value as the array form carries it, as the row's own statement would
// bind it: no value when the array cannot carry it as bound (a byte array, a
// time, a number no JSON number holds), and the rows go as bound values.
static std::optional<QJsonValue> arrayValue(const Dialect& d, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QJsonValue(QJsonValue::Null);
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString t = v.toString();
        return t.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return QJsonValue(v.toLongLong());
    case QMetaType::Bool:
        // SQLite keeps a flag as 1 or 0 (Database::bindable).
        return d.backend() == Backend::SQLite ? QJsonValue(v.toBool() ? 1 : 0) : QJsonValue(v.toBool());
    case QMetaType::Double: {
        const double x = v.toDouble();
        if (!std::isfinite(x))
            return std::nullopt;
        return QJsonValue(x);
    }
    case QMetaType::QDate: {
        const QDate date = v.toDate();
        return date.isValid() ? QJsonValue(date.toString(QStringLiteral("yyyy-MM-dd"))) : QJsonValue(QJsonValue::Null);
    }
    default:
        return std::nullopt;
    }
}

// The group's rows as one array of objects keyed by the columns' names in
// lower case (as PostgreSQL names them); no value when a value cannot go
// into it.
static std::optional<QByteArray> asArray(const Dialect& d, const RowGroup& g)
{
    QStringList keys;
    for (const QString& c : g.columns)
        keys << c.toLower();
    QJsonArray array;
    for (const Row* r : g.rows) {
        QJsonObject o;
        const bool inOrder = g.inOrder(*r);
        for (int i = 0; i < g.columns.size(); ++i) {
            const std::optional<QJsonValue> v = arrayValue(d, g.value(*r, i, inOrder));
            if (!v)
                return std::nullopt;
            o.insert(keys[i], *v);
        }
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void insertRows(Database& db, const QString& table, const QVector<Row>& rows)
{
    if (rows.isEmpty())
        return;
    for (const Row& r : rows)
        if (r.isEmpty())
            throw DbError(QStringLiteral("A row for %1 sets no column").arg(table));
    const QVector<RowGroup> groups = groupsOf(rows);
    for (const RowGroup& g : groups)
        checkColumns(table, g.columns);
    // As many rows per statement as keep within both databases' limits on
    // bound values (SQLite's 32766); rows that set other columns go in a
    // statement of their own. Rows past one statement's values go in one
    // statement all the same, given as one value, an array the database
    // turns back into rows (Dialect::rowsFromJsonSql): the statements do
    // not grow with the rows.
    const auto perStatement = [](const RowGroup& g) { return qMax(1, 32000 / int(g.columns.size())); };
    QVector<std::optional<QByteArray>> arrays;
    int statements = 0;
    for (const RowGroup& g : groups) {
        arrays << (g.rows.size() > perStatement(g) ? asArray(db.dialect(), g) : std::nullopt);
        statements += arrays.back() ? 1 : (int(g.rows.size()) + perStatement(g) - 1) / perStatement(g);
    }
    // More than one statement: all of them or none.
    std::optional<Transaction> t;
    if (statements > 1)
        t.emplace(db);
    for (int gi = 0; gi < groups.size(); ++gi) {
        const RowGroup& g = groups[gi];
        if (const std::optional<QByteArray>& array = arrays[gi]) {
            db.exec(QStringLiteral("INSERT INTO %1(%2) %3")
                        .arg(table, g.columns.join(QStringLiteral(", ")),
                             db.dialect().rowsFromJsonSql(table, g.columns)),
                    {QString::fromUtf8(*array)});
            continue;
        }
        const QString head = QStringLiteral("INSERT INTO %1(%2) VALUES").arg(table, g.columns.join(QStringLiteral(", ")));
        const QString one = QLatin1Char('(') + marks(int(g.columns.size())) + QLatin1Char(')');
        for (int from = 0; from < g.rows.size(); from += perStatement(g)) {
            const int n = qMin(perStatement(g), int(g.rows.size()) - from);
            QStringList groupsText;
            Params values;
            values.reserve(n * g.columns.size());
            for (int i = 0; i < n; ++i) {
                groupsText << one;
                const Row& r = *g.rows[from + i];
                const bool inOrder = g.inOrder(r);
                for (int c = 0; c < g.columns.size(); ++c)
                    values << g.value(r, c, inOrder);
            }
            db.exec(head + groupsText.join(QLatin1Char(',')), values);
        }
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
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return db.exec(sql, values.values() + params);
}

}  // namespace hotel
