// The numbered rows of Database (db.h): "largest in use plus one" numbers
// drawn from the series table tblNumber, and rows written with their number.
#include "core/db.h"

namespace hotel {

qint64 Database::nextNumber(const QString& key, const QString& maxSql, const Params& params)
{
    return nextNumbers(key, 1, maxSql, params);
}

// The draw of a block of numbers of the series `key`, one statement whose
// one row's fldLast is the block's last number; its values in `values`. The
// block's size is `count`, an expression (with `countValues` each time it is
// read): a bound value, or a query of the statement the draw is sent in.
// Where `condition` (an expression with no values of its own) is false,
// nothing is drawn.
static QString blockDrawSql(Backend backend, const QString& key, const QString& count, const Params& countValues,
                            const QString& maxSql, const Params& params, Params& values, const QString& condition)
{
    // One statement: the series row is made when it is missing, or else
    // locked and moved, to the larger of its last number and the largest in
    // use, plus the block. A second workstation waits at the row until this
    // transaction ends and then moves on from the number drawn now (the
    // series row holds it even where that workstation's reading of the
    // largest in use was taken before this one's rows were committed).
    //
    // The largest in use is read as a whole number; a value that is none (a
    // text card number typed by hand, say) counts as none in use, as it
    // always has, instead of failing every draw of the series.
    const QString inUse = backend == Backend::PostgreSQL
        ? QStringLiteral("CASE WHEN CAST(raw.v AS TEXT) ~ '^\\s*[0-9]{1,18}(\\.0*)?\\s*$' "
                         "THEN CAST(CAST(CAST(raw.v AS TEXT) AS NUMERIC) AS BIGINT) END")
        : QStringLiteral("CAST(raw.v AS INTEGER)");
    values << key;
    values += countValues;
    values += params;
    values += countValues;
    values += countValues;
    return QStringLiteral("INSERT INTO tblNumber(fldKey, fldLast) "
                          "SELECT ?, CASE WHEN inuse.m > 0 THEN inuse.m ELSE 0 END + %3 "
                          "FROM (SELECT %2 AS m FROM (SELECT (%1) AS v) raw) inuse WHERE %4 "
                          "ON CONFLICT (fldKey) DO UPDATE SET fldLast = CASE WHEN tblNumber.fldLast + %3 > excluded.fldLast "
                          "THEN tblNumber.fldLast + %3 ELSE excluded.fldLast END RETURNING fldLast")
        .arg(maxSql, inUse, count, QStringLiteral("(%1)").arg(condition));
}

static QString blockDrawSql(Backend backend, const QString& key, int count, const QString& maxSql, const Params& params,
                            Params& values, const QString& condition = QStringLiteral("1 = 1"))
{
    // A size drawn by the caller, which asked for one or more.
    return blockDrawSql(backend, key, QStringLiteral("?"), {count}, maxSql, params, values, condition);
}

QString Database::numberDrawSql(const QString& key, int count, const QString& maxSql, const Params& params,
                                Params& values) const
{
    if (count < 1)
        throw DbError(QStringLiteral("A block of %1 numbers cannot be drawn from %2").arg(count).arg(key));
    return blockDrawSql(m_settings.backend, key, count, maxSql, params, values);
}

QString Database::numberDrawSql(const QString& key, const QString& countSql, const QString& maxSql, const Params& params,
                                Params& values) const
{
    // A size below one draws nothing.
    return blockDrawSql(m_settings.backend, key, countSql, {}, maxSql, params, values,
                        QStringLiteral("%1 > 0").arg(countSql));
}

QString Database::numberDrawPart(const QString& key, const QString& maxSql, const Params& params,
                                 const QString& condition, Params& values) const
{
    return blockDrawSql(m_settings.backend, key, 1, maxSql, params, values, condition);
}

qint64 Database::nextNumbers(const QString& key, int count, const QString& maxSql, const Params& params)
{
    if (count < 1)
        throw DbError(QStringLiteral("A block of %1 numbers cannot be drawn from %2").arg(count).arg(key));
    Params values;
    const QString draw = blockDrawSql(m_settings.backend, key, count, maxSql, params, values);
    return drawnNumber(scalar(draw, values), key) - count + 1;
}

qint64 Database::drawnNumber(const QVariant& drawn, const QString& key)
{
    if (drawn.isNull())
        throw DbError(QStringLiteral("The number series %1 gave no number").arg(key));
    return qRound64(variantNumber(drawn));
}

qint64 Database::nextId(const QString& table, const QString& column)
{
    return nextNumber(table + QLatin1Char('.') + column,
                      QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
}

qint64 Database::insertNumbered(const QString& table, const QString& idColumn, const QStringList& columns,
                                const Params& values)
{
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("A row of %1 names %2 columns for %3 values").arg(table).arg(columns.size()).arg(values.size()));
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString key = table + QLatin1Char('.') + idColumn;
    const QString maxSql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table);
    if (m_settings.backend != Backend::PostgreSQL) {
        Transaction t(*this);
        const qint64 id = nextId(table, idColumn);
        Params row{id};
        row += values;
        exec(QStringLiteral("INSERT INTO %1(%2, %3) VALUES(?, %4)").arg(table, idColumn, columns.join(QLatin1Char(',')),
                                                                     marks.join(QLatin1Char(','))),
             row);
        t.commit();
        return id;
    }
    NumberedRow r;
    r.key = key;
    r.maxSql = maxSql;
    r.table = table;
    r.numberColumn = idColumn;
    r.numberSql = QStringLiteral("n");
    r.columns = columns;
    r.values = values;
    return drawnNumber(insertNumbered(r), key);
}

QVariant Database::insertNumbered(const NumberedRow& row)
{
    if (row.columns.size() != row.values.size())
        throw DbError(QStringLiteral("A row of %1 names %2 columns for %3 values")
                          .arg(row.table)
                          .arg(row.columns.size())
                          .arg(row.values.size()));
    if (!row.valueSql.isEmpty() && row.valueSql.size() != row.columns.size())
        throw DbError(QStringLiteral("A row of %1 gives %2 value expressions for %3 columns")
                          .arg(row.table)
                          .arg(row.valueSql.size())
                          .arg(row.columns.size()));
    QStringList marks;
    for (qsizetype i = 0; i < row.columns.size(); ++i)
        marks << (row.valueSql.isEmpty() ? QStringLiteral("?") : row.valueSql.at(i));
    const QString insert = QStringLiteral("INSERT INTO %1(%2%3) SELECT %4%5 FROM %6%8 WHERE %7 RETURNING %2")
                               .arg(row.table, row.numberColumn,
                                    row.columns.isEmpty() ? QString() : QLatin1Char(',') + row.columns.join(QLatin1Char(',')),
                                    row.numberSql,
                                    marks.isEmpty() ? QString() : QLatin1Char(',') + marks.join(QLatin1Char(',')),
                                    QStringLiteral("%1"), row.acceptSql.isEmpty() ? QStringLiteral("1 = 1") : row.acceptSql,
                                    row.joinSql.isEmpty() ? QString() : QLatin1Char(' ') + row.joinSql);
    Params values;
    if (m_settings.backend != Backend::PostgreSQL) {
        Transaction t(*this);
        const qint64 n = nextNumber(row.key, row.maxSql, row.maxParams);
        values += row.numberParams;
        values += row.values;
        values << n;
        values += row.joinParams;
        const QVariant written = scalar(insert.arg(QStringLiteral("(SELECT ? AS n) taken")), values);
        t.commit();
        return written;
    }
    // The draw runs once, in the WITH clause, before the row that takes its
    // number is written; the row goes with the number the draw returned.
    const QString draw = blockDrawSql(m_settings.backend, row.key, 1, row.maxSql, row.maxParams, values);
    values += row.numberParams;
    values += row.values;
    values += row.joinParams;
    return scalar(QStringLiteral("WITH drawn AS (%1) %2").arg(draw, insert.arg(QStringLiteral("(SELECT fldLast AS n FROM drawn) taken"))),
                  values);
}

}  // namespace hotel
