#include "core/recordset.h"

#include "core/dberror.h"

#include <QLocale>
#include <QSqlQuery>

namespace hotel {

using dbdetail::ColumnRead;
using dbdetail::datedValue;
using dbdetail::numericValue;

QString variantText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: {
        double d = v.toDouble();
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        const QString day = dt.date().toString(QStringLiteral("MM/dd/yyyy"));
        if (dt.time() == QTime(0, 0))
            return day;
        return day + QLatin1Char(' ') + QLocale::c().toString(dt.time(), QStringLiteral("h:mm:ss AP"));
    }
    default:
        return v.toString();
    }
}

double variantNumber(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    bool ok = false;
    double d = v.toDouble(&ok);
    if (ok)
        return d;
    return v.toString().trimmed().toDouble();
}

QDateTime variantDateTime(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    // A plain date (SQLite hands dates back as text) is read without the
    // format parser, which costs tens of microseconds a value in the grids
    // and lists that show hundreds of dates.
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                          "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
    }
    return QDateTime();
}

QDate variantDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    // A plain date (SQLite's) is read as the date it is: through a date and
    // time of day it became a local time, which asks the time zone (a look
    // at /etc/localtime each time), and grids of a thousand guests read
    // three dates a row.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.size() == 10) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                return d;
        }
    }
    return variantDateTime(v).date();
}

RecordSet::RecordSet(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int RecordSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RecordSet::at(int row, int column) const { return cell(row, column); }

QVariant RecordSet::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("No current record (row %1 of %2)").arg(row).arg(rowCount()));
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("No column %1 in the record set").arg(column));
    return m_rows[row][column];
}

QVariant RecordSet::value(int column) const { return cell(m_pos, column); }

QVariant RecordSet::value(const QString& name) const { return at(m_pos, name); }

QString RecordSet::text(int c) const { return variantText(cell(m_pos, c)); }
QString RecordSet::text(const QString& n) const { return variantText(value(n)); }
double RecordSet::number(int c) const { return variantNumber(cell(m_pos, c)); }
double RecordSet::number(const QString& n) const { return variantNumber(value(n)); }
qint64 RecordSet::integer(int c) const { return qRound64(variantNumber(cell(m_pos, c))); }
qint64 RecordSet::integer(const QString& n) const { return qRound64(number(n)); }
QDate RecordSet::date(int c) const { return variantDate(cell(m_pos, c)); }
QDate RecordSet::date(const QString& n) const { return variantDate(value(n)); }
QDateTime RecordSet::dateTime(const QString& n) const { return variantDateTime(value(n)); }

Money RecordSet::moneyAt(int row, int column) const { return exactCell(row, column); }

Money RecordSet::exactCell(int row, int column) const
{
    const QVariant v = cell(row, column);
    if (!m_exact.isEmpty()) {
        auto it = m_exact.constFind(qint64(row) * columnCount() + column);
        if (it != m_exact.constEnd())
            return Money::fromSql(*it);
    }
    return Money::fromSql(v);
}

Money RecordSet::money(int column) const { return exactCell(m_pos, column); }

Money RecordSet::money(const QString& name) const { return moneyAt(m_pos, name); }

// The column of that name; DbError when the read has none.
static int namedColumn(const RecordSet& rs, const QString& name)
{
    const int i = rs.columnIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("No column '%1' in the record set").arg(name));
    return i;
}

QVariant RecordSet::at(int row, const QString& name) const { return cell(row, namedColumn(*this, name)); }

Money RecordSet::moneyAt(int row, const QString& name) const { return exactCell(row, namedColumn(*this, name)); }

QVariant RecordRow::value(const QString& name) const { return m_set->at(m_row, name); }
QString RecordRow::text(const QString& name) const { return variantText(value(name)); }
double RecordRow::number(const QString& name) const { return variantNumber(value(name)); }
qint64 RecordRow::integer(const QString& name) const { return qRound64(number(name)); }
QDate RecordRow::date(const QString& name) const { return variantDate(value(name)); }
QDateTime RecordRow::dateTime(const QString& name) const { return variantDateTime(value(name)); }
Money RecordRow::money(const QString& name) const { return m_set->moneyAt(m_row, name); }
QVariant RecordRow::field(int column) const { return m_set->cell(m_row, column); }
Money RecordRow::moneyField(int column) const { return m_set->exactCell(m_row, column); }

QVariant dbdetail::numericValue(const QString& text, bool& exact)
{
    exact = false;
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok)
        return text;
    try {
        exact = Money::fromSql(text) != Money::fromDouble(d);
    } catch (const std::exception&) {
        // Past the range of Money (a sum of many amounts): only the double.
    }
    return d;
}

// "2024-03-30", "2024-03-30 14:05:09" or "2024-03-30 14:05:09.123", digits
// where the digits go and nothing more: the texts SQLite's date functions and
// the binding write. Looser texts in a computed column stay text.
static ColumnRead isoDateShape(const QString& s)
{
    const qsizetype n = s.size();
    if (n != 10 && n != 19 && n != 23)
        return ColumnRead::AsIs;
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd.ddd";
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (kShape[i] == 'd' ? (c < QLatin1Char('0') || c > QLatin1Char('9')) : c != QLatin1Char(kShape[i]))
            return ColumnRead::AsIs;
    }
    return n == 10 ? ColumnRead::Date : ColumnRead::DateTime;
}

QVariant dbdetail::datedValue(const QVariant& v, ColumnRead how)
{
    if (v.typeId() != QMetaType::QString)
        return v;
    if (how == ColumnRead::Undeclared) {
        how = isoDateShape(*static_cast<const QString*>(v.constData()));
        if (how == ColumnRead::AsIs)
            return v;
    }
    if (how == ColumnRead::Date) {
        const QDate d = variantDate(v);
        return d.isValid() ? QVariant(d) : v;
    }
    const QDateTime dt = variantDateTime(v);
    return dt.isValid() ? QVariant(dt) : v;
}

// ---------------------------------------------------------------- reading row by row

int RowView::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns->size(); ++i)
        if (m_columns->at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RowView::field(int column) const
{
    if (column < 0 || column >= columnCount())
        return QVariant();
    QVariant v = m_query->value(column);
    const ColumnRead how = m_reads->value(column);
    if (how == ColumnRead::Numeric && v.typeId() == QMetaType::QString) {
        bool exact = false;
        v = numericValue(v.toString(), exact);
    } else if (how != ColumnRead::AsIs) {
        v = datedValue(v, how);
    }
    return v;
}

Money RowView::exactField(int column) const
{
    if (column < 0 || column >= columnCount())
        return Money();
    // The driver's own text, where PostgreSQL gives one: exact.
    return Money::fromSql(m_query->value(column));
}

QVariant RowView::value(const QString& name) const { return field(columnIndex(name)); }

QString RowView::text(const QString& name) const { return variantText(value(name)); }

QVariantList RowView::fields() const
{
    QVariantList out;
    const int n = columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << field(i);
    return out;
}

}  // namespace hotel
