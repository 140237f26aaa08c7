#include "daysums.h"
#include "core/businessdate.h"

#include "fnbrevenue.h"
#include "headengine.h"
#include "ledgercontrol.h"
#include "revenueheads.h"
#include "revenuestatement.h"

#include "core/permits.h"
#include "outlets/outlet.h"

#include <QCryptographicHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>

namespace hotel::reports {

namespace {

constexpr int kGroupColumns = 4;  // g0 .. g3
constexpr int kSumColumns = 10;   // s0 .. s9

// The sums' own tables change only through this unit's statements: the
// database refuses any other insert or change of them (daySumTriggerSql),
// and the program's first line any other UPDATE or DELETE of tblDaySums.
constexpr const char* kSumsPermit = "tbldaysums";
const Database::WriterKey& sumsWriter()
{
    static const Database::WriterKey key = Database::guardTableChanges(QStringLiteral("tblDaySums"));
    return key;
}

// A value as text that both databases write alike, for a print: NULL as
// '~'; an amount as its whole millionths, a date as yyyy-MM-dd and another
// number as its digits, each with ';' after it; a text as its length, ':'
// and the text. So no two rows' values run together into the same text.
QString printedValue(const Dialect& d, const QString& expr, schema::Type type)
{
    QString text;
    switch (type) {
    case schema::Type::Money:
    case schema::Type::Real:
        text = QStringLiteral("CAST(%1 AS TEXT) || ';'").arg(d.millionthsSql(expr));
        break;
    case schema::Type::Date:
        text = QStringLiteral("%1 || ';'").arg(d.dateTextSql(expr));
        break;
    case schema::Type::Text:
        text = QStringLiteral("CAST(LENGTH(CAST(%1 AS TEXT)) AS TEXT) || ':' || CAST(%1 AS TEXT)").arg(expr);
        break;
    default:
        text = QStringLiteral("CAST(%1 AS TEXT) || ';'").arg(expr);
        break;
    }
    return QStringLiteral("CASE WHEN %1 IS NULL THEN '~' ELSE %2 END").arg(expr, text);
}

// The print of a row: its values (column, type) as one text, hashed. A
// day's prints are summed: a value changed in any row, moved from one row
// or column to another, a row added or taken away, changes the sum but for
// a chance of one in four thousand million.
QString rowPrint(const Dialect& d, const std::vector<std::pair<QString, schema::Type>>& values)
{
    QStringList parts;
    for (const auto& [expr, type] : values)
        parts << printedValue(d, expr, type);
    return d.printSql(parts.isEmpty() ? QStringLiteral("''") : parts.join(QStringLiteral(" || ")));
}

}  // namespace

// What a mark keeps of the sums it vouches for: the sum over its sum rows
// of each one's print, with their count.
QString daySumRowPrintSql(const Dialect& d, const QString& row)
{
    std::vector<std::pair<QString, schema::Type>> values;
    for (int i = 0; i < kGroupColumns; ++i)
        values.push_back({QStringLiteral("%1g%2").arg(row).arg(i), schema::Type::Text});
    values.push_back({row + QStringLiteral("k"), schema::Type::BigInt});
    values.push_back({row + QStringLiteral("n"), schema::Type::BigInt});
    for (int i = 0; i < kSumColumns; ++i)
        values.push_back({QStringLiteral("%1s%2").arg(row).arg(i), schema::Type::Money});
    return rowPrint(d, values);
}

namespace {

// A base table of a kept relation, with the columns the relation takes of
// it. A table dated by its own `date` is `dated`; one whose rows belong to a
// bill (its header, tips and lines) names the settled bills' table, whose
// `date` its row's `kotno` gives.
struct BaseTable {
    QString table;
    QString settled;  // empty: dated by its own date
    QStringList columns;
    QString name() const { return settled.isEmpty() ? table.toLower() : table.toLower() + QLatin1Char('_') + settled.toLower(); }
};

// A relation whose groups may be kept: its base tables, each with a trigger
// that drops a closed day's sums when a row of that day is inserted or
// deleted, or has one of its columns changed; and the columns a statement
// may read of it (empty: every column of the view, each from a column its
// base tables watch).
struct KeptRelation {
    QString relation;
    std::vector<BaseTable> bases;
    QStringList columns;
};

QStringList list(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* c : l)
        out << QString::fromLatin1(c);
    return out;
}

std::vector<KeptRelation> buildKeptRelations()
{
    std::vector<KeptRelation> kept = {
        {QStringLiteral("s1"),
         {{QStringLiteral("s1"), {}, list({"date", "scode", "Bfast", "roomno", "gtype", "payment", "ammount", "credit",
                                           "service", "tax", "Sname"})}},
         {}},
        {QStringLiteral("tblfun_dtl_dtl"),
         {{QStringLiteral("tblfun_dtl_dtl"), {}, list({"date", "itemtype", "BanCon", "credittype", "amount", "totalamount",
                                                       "service", "tax"})}},
         {}},
        {QStringLiteral("tblfunbill"),
         {{QStringLiteral("tblfunbill"), {}, list({"date", "PayMode", "afterdiscount", "scharge", "taxamt"})}},
         {}},
    };
    for (KeptRelation& k : kept)
        k.columns = k.bases.front().columns;
    // The outlets' bills in posting form and their lines by food type, over
    // the outlets that name each view (outletschema's postingRows and
    // revenueLinesRows).
    const auto add = [&](const QString& view, const std::vector<BaseTable>& bases) {
        if (view.isEmpty())
            return;
        for (KeptRelation& k : kept)
            if (k.relation.compare(view, Qt::CaseInsensitive) == 0) {
                for (const BaseTable& b : bases)
                    if (std::none_of(k.bases.begin(), k.bases.end(), [&](const BaseTable& x) { return x.name() == b.name(); }))
                        k.bases.push_back(b);
                return;
            }
        kept.push_back({view, bases, {}});
    };
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.reports)
            continue;
        const pos::Reports& r = required(o.reports);
        const QString& bills = o.bills.settledTable;
        add(r.postingView, {{bills, {}, list({"date", "time", "scode", "paymode", "totalprice", "kotno", "disamount", "Roomno"})},
                            {o.bills.headerTable, bills, list({"kotno", "service", "tax", "PAX"})},
                            {o.bills.discountTable, bills, list({"kotno", "Tips"})}});
        add(r.revenueLinesView, {{bills, {}, list({"date", "scode", "paymode", "kotno"})},
                                 {o.orders.linesTable, bills, list({"kotno", "cancel", "foodtype", "totalprice"})}});
    }
    return kept;
}

// Built once for each thread (a statement asks for them several times over),
// and again when an outlet's description comes or goes.
const std::vector<KeptRelation>& keptRelations()
{
    thread_local quint64 builtAt = std::numeric_limits<quint64>::max();
    thread_local std::vector<KeptRelation> kept;
    const quint64 now = outlets::outletDescriptionChanges();
    if (builtAt != now) {
        kept = buildKeptRelations();
        builtAt = now;
    }
    return kept;
}

// Every base table's trigger, once, with the union of the columns watched.
std::vector<BaseTable> watchedTables()
{
    std::vector<BaseTable> out;
    for (const KeptRelation& k : keptRelations())
        for (const BaseTable& b : k.bases) {
            auto it = std::find_if(out.begin(), out.end(), [&](const BaseTable& x) { return x.name() == b.name(); });
            if (it == out.end()) {
                out.push_back(b);
                continue;
            }
            for (const QString& c : b.columns)
                if (!it->columns.contains(c, Qt::CaseInsensitive))
                    it->columns << c;
        }
    return out;
}

std::optional<KeptRelation> keptRelation(const QString& relation)
{
    for (const KeptRelation& k : keptRelations())
        if (relation.compare(k.relation, Qt::CaseInsensitive) == 0)
            return k;
    return std::nullopt;
}

QString joined(const QStringList& l) { return l.join(QStringLiteral(", ")); }

// The bucket's SQL of the date column `column` (a bucket of one period names none).
QString bucketOf(const QString& bucket, const QString& column)
{
    return bucket.contains(QLatin1String("%1")) ? bucket.arg(column) : bucket;
}

// The days from `from` to `to` as a derived table of one column d.
QString daysSql(const Dialect& d)
{
    return QStringLiteral("(WITH RECURSIVE days(d) AS (SELECT %1 UNION ALL SELECT %2 FROM days WHERE d < %1) "
                          "SELECT d FROM days)")
        .arg(d.dateParameter(), d.addDays(QStringLiteral("d"), 1));
}

// The spec's grouping of the rows of `where` (with its values first), the
// grouped columns folded under their names, k the flags plus `bucket` (of
// the column `date`); or, for the kept sums (`byDay`), by day, a grouping's
// key first and its columns padded to the table's.
QString rowGroupsSql(const GroupSpec& spec, const QString& where, const QString& bucket, const Dialect* byDay)
{
    // Kept by day, each column under its name in tblDaySums.
    QStringList cols;
    if (byDay)
        cols << QStringLiteral("date AS fldDay");
    for (int i = 0; i < spec.groupColumns.size(); ++i)
        cols << QStringLiteral("LOWER(%1) AS %2").arg(spec.groupColumns[i], byDay ? QStringLiteral("g%1").arg(i) : spec.groupColumns[i]);
    if (byDay)
        for (int i = int(spec.groupColumns.size()); i < kGroupColumns; ++i)
            cols << QStringLiteral("CAST(NULL AS TEXT) AS g%1").arg(i);
    QStringList key = spec.flagExprs;
    key << bucket;
    cols << key.join(QStringLiteral(" + ")) + QStringLiteral(" AS k");
    QStringList groupBy;
    for (int i = 1; i <= int(spec.groupColumns.size()) + 1 + (byDay ? 1 : 0); ++i)
        groupBy << QString::number(i + (byDay ? 1 : 0));
    if (byDay) {
        // The padding columns are no groups: the date, the grouped columns and k are.
        groupBy.clear();
        groupBy << QStringLiteral("2");
        for (int i = 0; i < spec.groupColumns.size(); ++i)
            groupBy << QString::number(3 + i);
        groupBy << QString::number(3 + kGroupColumns);
    }
    cols << QStringLiteral("COUNT(*) AS n");
    for (int i = 0; i < spec.sumColumns.size(); ++i)
        cols << QStringLiteral("SUM(COALESCE(%1, 0)) AS s%2").arg(spec.sumColumns[i]).arg(i);
    if (byDay) {
        for (int i = int(spec.sumColumns.size()); i < kSumColumns; ++i)
            cols << QStringLiteral("CAST(NULL AS %1) AS s%2").arg(byDay->moneyType()).arg(i);
        cols.prepend(QStringLiteral("? AS fldKey"));
    }
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %4")
        .arg(joined(cols), spec.relation, where, joined(groupBy));
}

void writeRowChecks(Database& db, const QDate& from, const QDate& to);

// PostgreSQL: the marker rows of the days from `from` to `to` held, in the
// order of the days, before their sums are written. A writer of a closed day
// holds that day's row from its first row on: the fill waits for it, and its
// statements, each with a new snapshot, then see what it committed. A writer
// that comes later waits for the fill and drops what it wrote. (SQLite's
// write lock already keeps every writer out.)
void holdDays(Database& db, const QDate& from, const QDate& to)
{
    const Dialect& d = db.dialect();
    if (d.backend() != Backend::PostgreSQL)
        return;
    db.exec(QStringLiteral("INSERT INTO tblDaySumDay(fldDay, fldChanged) SELECT d, 0 FROM %1 x ORDER BY d "
                           "ON CONFLICT (fldDay) DO NOTHING")
                .arg(daysSql(d)),
            {from, to});
    db.query(QStringLiteral("SELECT fldDay FROM tblDaySumDay WHERE fldDay >= ? AND fldDay <= ? ORDER BY fldDay "
                            "FOR UPDATE"),
             {from, to});
}

// Fills the kept sums of the specs for the days from `from` to `to` that
// have none, each day's marker row locked first.
void fill(Database& db, const std::vector<const GroupSpec*>& specs, const QDate& from, const QDate& to)
{
    if (specs.empty() || !from.isValid() || from > to)
        return;
    const Dialect& d = db.dialect();
    const Database::WriterScope writer(db, sumsWriter());
    holdDays(db, from, to);
    QStringList sumsParts, marksParts, staleParts;
    Params sumsParams, marksParams, staleParams;
    for (const GroupSpec* spec : specs) {
        const QString key = spec->key();
        // Only the span from the first day without sums to the last: a day
        // a writer changed is filled alone, not its whole year again. (The
        // close's one day needs no such look.)
        QDate first = from, last = to;
        if (from < to) {
            const RecordSet span = db.query(QStringLiteral("SELECT MIN(d) AS first, MAX(d) AS last FROM %1 x WHERE d NOT IN "
                                                           "(SELECT fldDay FROM tblDaySumMark WHERE fldKey = ? AND "
                                                           "fldDay >= ? AND fldDay <= ?)")
                                                .arg(daysSql(d)),
                                            {from, to, key, from, to});
            first = variantDate(span.at(0, "first"));
            last = variantDate(span.at(0, "last"));
            if (!first.isValid() || !last.isValid())
                continue;
        }
        // Sums a day kept without its mark (the mark taken while its
        // trigger did not fire) are no part of the day's new ones.
        staleParts << QStringLiteral("(fldKey = ? AND fldDay >= ? AND fldDay <= ? AND fldDay NOT IN (SELECT fldDay FROM "
                                     "tblDaySumMark WHERE fldKey = ? AND fldDay >= ? AND fldDay <= ?))");
        staleParams << key << first << last << key << first << last;
        sumsParams << key;
        sumsParams += spec->flagParams;
        sumsParams << first << last << key << first << last;
        sumsParts << rowGroupsSql(*spec,
                                  QStringLiteral("date >= ? AND date <= ? AND date NOT IN (SELECT fldDay FROM "
                                                 "tblDaySumMark WHERE fldKey = ? AND fldDay >= ? AND fldDay <= ?)"),
                                  QStringLiteral("0"), &d);
        // Each mark with the count and the prints of the sums just written;
        // the close's one day without the list of days.
        if (first == last) {
            marksParts << QStringLiteral("SELECT ?, %1, a.n, a.c FROM (SELECT COUNT(*) AS n, COALESCE(SUM(%2), 0) AS c FROM "
                                         "tblDaySums s WHERE s.fldKey = ? AND s.fldDay = ?) a WHERE NOT EXISTS (SELECT 1 FROM "
                                         "tblDaySumMark WHERE fldKey = ? AND fldDay = ?)")
                              .arg(d.dateParameter(), daySumRowPrintSql(d, QStringLiteral("s.")));
            marksParams << key << first << key << first << key << first;
        } else {
            marksParts << QStringLiteral("SELECT ?, x.d, (SELECT COUNT(*) FROM tblDaySums s WHERE s.fldKey = ? AND s.fldDay = x.d), "
                                         "(SELECT COALESCE(SUM(%2), 0) FROM tblDaySums s WHERE s.fldKey = ? AND s.fldDay = x.d) "
                                         "FROM %1 x WHERE x.d NOT IN (SELECT fldDay FROM tblDaySumMark WHERE "
                                         "fldKey = ? AND fldDay >= ? AND fldDay <= ?)")
                              .arg(daysSql(d), daySumRowPrintSql(d, QStringLiteral("s.")));
            marksParams << key << key << key << first << last << key << first << last;
        }
    }
    if (sumsParts.isEmpty())
        return;
    // Every grouping's days in one statement, and their marks in another.
    QStringList cols{QStringLiteral("fldKey"), QStringLiteral("fldDay")};
    for (int i = 0; i < kGroupColumns; ++i)
        cols << QStringLiteral("g%1").arg(i);
    cols << QStringLiteral("k") << QStringLiteral("n");
    for (int i = 0; i < kSumColumns; ++i)
        cols << QStringLiteral("s%1").arg(i);
    db.exec(QStringLiteral("DELETE FROM tblDaySums WHERE %1").arg(staleParts.join(QStringLiteral(" OR "))), staleParams);
    db.exec(QStringLiteral("INSERT INTO tblDaySums(%1) %2").arg(joined(cols), sumsParts.join(QStringLiteral(" UNION ALL "))),
            sumsParams);
    db.exec(QStringLiteral("INSERT INTO tblDaySumMark(fldKey, fldDay, fldRows, fldPrint) %1")
                .arg(marksParts.join(QStringLiteral(" UNION ALL "))),
            marksParams);
    writeRowChecks(db, from, to);
}

void fillInTransaction(Database& db, const std::vector<const GroupSpec*>& specs, const QDate& from, const QDate& to)
{
    if (db.inTransaction()) {
        fill(db, specs, from, to);
        return;
    }
    Transaction t(db);
    fill(db, specs, from, to);
    t.commit();
}

}  // namespace

QString conditionKey(const QString& expr, const Params& params)
{
    QString k = expr;
    for (const QVariant& v : params)
        k += QLatin1Char('\x1f') + QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
    return k;
}

qint64 GroupSpec::flagBit(const QString& expr, const Params& ps)
{
    // The flags one relation's row number holds: the bits above the
    // bucket's two, within a 32-bit integer.
    constexpr int kMostFlags = 28;
    const QString k = conditionKey(expr, ps);
    int i = int(flagKeys.indexOf(k));
    if (i < 0) {
        i = int(flagKeys.size());
        if (i >= kMostFlags)
            throw DbError(QStringLiteral("The statement's sources of %1 test more than %2 conditions")
                              .arg(relation)
                              .arg(kMostFlags));
        flagKeys << k;
        flagExprs << QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(expr).arg(qint64(4) << i);
        flagParams += ps;
    }
    return qint64(4) << i;
}

int GroupSpec::sumOf(const QString& column)
{
    int i = int(sumColumns.indexOf(column));
    if (i < 0) {
        i = int(sumColumns.size());
        sumColumns << column;
        reads(column);
    }
    return i;
}

void GroupSpec::reads(const QString& column)
{
    if (!column.isEmpty() && !columnsRead.contains(column, Qt::CaseInsensitive))
        columnsRead << column;
}

QString GroupSpec::key() const
{
    const QString all = QStringList{relation.toLower(), groupColumns.join(QLatin1Char('\x1e')),
                                    flagKeys.join(QLatin1Char('\x1e')), sumColumns.join(QLatin1Char('\x1e'))}
                            .join(QLatin1Char('\x1d'));
    return QString::fromLatin1(QCryptographicHash::hash(all.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

namespace {

// Whether a grouping's groups could be kept: its relation is a kept one, every
// column it reads is watched, and its columns fit the table.
bool keepable(const GroupSpec& spec)
{
    const std::optional<KeptRelation> k = keptRelation(spec.relation);
    if (!k || spec.groupColumns.size() > kGroupColumns || spec.sumColumns.size() > kSumColumns)
        return false;
    if (k->columns.isEmpty())
        return true;
    for (const QString& c : spec.columnsRead + spec.groupColumns)
        if (!k->columns.contains(c, Qt::CaseInsensitive))
            return false;
    return true;
}

// The statements whose groupings are kept per closed day: the one list. A
// grouping is kept only when it is one of theirs, and the administrator's
// check groups every one of them again (a mark of any other is taken as
// none of theirs), so a statement that keeps sums is checked by being
// here. `atClose`: the day close keeps its day's sums (the others keep
// theirs the first time they meet a day).
struct KeptStatement {
    std::vector<GroupSpec> (*groupings)();
    bool atClose;
};
std::vector<GroupSpec> serviceChargeGroupings() { return groupSpecsOf(serviceChargeHeads()); }
std::vector<GroupSpec> vatGroupings() { return groupSpecsOf(vatHeads()); }
constexpr KeptStatement kKeptStatements[] = {
    {revenueStatementGroupSpecs, true}, {fnbRevenueGroupSpecs, true}, {controlSheetGroupSpecs, true},
    {serviceChargeGroupings, false},    {vatGroupings, false},
};

// Every kept grouping once (the close's among them marked), made once for
// each thread and again when an outlet's description comes or goes.
struct KeptGroupings {
    std::vector<GroupSpec> all;
    std::vector<bool> atClose;
    QSet<QString> keys;
};
const KeptGroupings& keptGroupings()
{
    thread_local quint64 builtAt = std::numeric_limits<quint64>::max();
    thread_local KeptGroupings kept;
    const quint64 now = outlets::outletDescriptionChanges();
    if (builtAt != now) {
        kept = {};
        for (const KeptStatement& statement : kKeptStatements)
            for (GroupSpec& s : statement.groupings()) {
                if (!keepable(s))
                    continue;
                const QString key = s.key();
                if (kept.keys.contains(key)) {
                    if (statement.atClose)
                        kept.atClose[size_t(std::find_if(kept.all.begin(), kept.all.end(),
                                                         [&](const GroupSpec& a) { return a.key() == key; })
                                            - kept.all.begin())] = true;
                    continue;
                }
                kept.keys.insert(key);
                kept.all.push_back(std::move(s));
                kept.atClose.push_back(statement.atClose);
            }
        builtAt = now;
    }
    return kept;
}

}  // namespace

bool keptPerDay(const GroupSpec& spec) { return keepable(spec) && keptGroupings().keys.contains(spec.key()); }

QStringList watchNames(const GroupSpec& spec)
{
    QStringList out;
    if (const std::optional<KeptRelation> k = keptRelation(spec.relation))
        for (const BaseTable& b : k->bases)
            out << b.name();
    return out;
}

DayState prepareDaySums(Database& db, const std::vector<const GroupSpec*>& specs, const QDate& from)
{
    DayState st;
    std::vector<const GroupSpec*> kept;
    for (const GroupSpec* s : specs)
        if (keptPerDay(*s))
            kept.push_back(s);
    if (kept.empty())
        return st;
    // PostgreSQL: the closed days' marker rows held against their writers
    // (a writer of a closed day holds its day's row from its first row on)
    // until the statement's transaction ends, so that the sums it counts
    // below are the sums it reads. SQLite's write lock already keeps every
    // writer out.
    const bool held = db.inTransaction();
    if (held && db.backend() == Backend::PostgreSQL)
        db.query(QStringLiteral("SELECT fldDay FROM tblDaySumDay WHERE fldDay >= ? AND fldDay < (SELECT SDATE FROM "
                                "tblDate) ORDER BY fldDay FOR SHARE"),
                 {from});
    // The business date, how many of the closed days from `from` each
    // grouping has sums of, and whether the triggers watch every table of
    // its relation, in one statement.
    QStringList counts;
    Params params;
    for (size_t i = 0; i < kept.size(); ++i) {
        const QStringList tables = watchNames(*kept[i]);
        QStringList marks;
        for (int n = 0; n < tables.size(); ++n)
            marks << QStringLiteral("?");
        counts << QStringLiteral("(SELECT COUNT(*) FROM tblDaySumMark WHERE fldKey = ? AND fldDay >= ? AND fldDay < "
                                 "t.SDATE) AS c%1, (SELECT COUNT(*) FROM tblDaySumWatch WHERE fldTable IN (%2)) AS w%1")
                      .arg(i)
                      .arg(marks.join(QLatin1Char(',')));
        params << kept[i]->key() << from;
        for (const QString& t : tables)
            params << t;
    }
    const RecordSet rs =
        db.query(QStringLiteral("SELECT t.SDATE AS bd, %1 FROM tblDate t").arg(joined(counts)), params);
    if (rs.rowCount() == 0)
        return st;
    st.businessDate = variantDate(rs.at(0, "bd"));
    if (!st.businessDate.isValid() || from >= st.businessDate)
        return st;
    const qint64 closedDays = from.daysTo(st.businessDate);
    std::vector<const GroupSpec*> missing;
    for (size_t i = 0; i < kept.size(); ++i) {
        const qint64 watched = qint64(variantNumber(rs.at(0, QStringLiteral("w%1").arg(i))));
        if (watched != watchNames(*kept[i]).size())
            continue;
        st.kept << kept[i]->key();
        if (qint64(variantNumber(rs.at(0, QStringLiteral("c%1").arg(i)))) < closedDays)
            missing.push_back(kept[i]);
    }
    fillInTransaction(db, missing, from, st.businessDate.addDays(-1));
    // Inside a transaction no writer drops a day before the groups are
    // read (SQLite's write lock, PostgreSQL's hold above and the fill's),
    // and every closed day now has its sums: the groups are read from them
    // alone.
    if (held)
        st.whole = st.kept;
    return st;
}

QString groupsSql(const GroupSpec& spec, const DayState& state, const QDate& from, const QDate& to,
                  const QString& bucket, const Params& bucketParams, const Dialect& d, Params& params)
{
    const auto rows = [&](const QString& where, const Params& whereParams) {
        params += spec.flagParams;
        params += bucketParams;
        params += whereParams;
        return rowGroupsSql(spec, where, bucketOf(bucket, QStringLiteral("date")), nullptr);
    };
    if (!state.businessDate.isValid() || from >= state.businessDate || !state.kept.contains(spec.key()))
        return rows(QStringLiteral("date >= ? AND date <= ?"), {from, to});
    const QDate lastClosed = std::min(to, state.businessDate.addDays(-1));
    const QString key = spec.key();
    // The closed days' sums ...
    QStringList cols;
    for (int i = 0; i < spec.groupColumns.size(); ++i)
        cols << QStringLiteral("g%1 AS %2").arg(i).arg(spec.groupColumns[i]);
    cols << QStringLiteral("k + ") + bucketOf(bucket, QStringLiteral("fldDay")) + QStringLiteral(" AS k");
    QStringList groupBy;
    for (int i = 1; i <= cols.size(); ++i)
        groupBy << QString::number(i);
    cols << QStringLiteral("SUM(n) AS n");
    for (int i = 0; i < spec.sumColumns.size(); ++i)
        cols << QStringLiteral("SUM(s%1) AS s%1").arg(i);
    QStringList parts;
    params += bucketParams;
    params << key << from << lastClosed;
    parts << QStringLiteral("SELECT %1 FROM tblDaySums WHERE fldKey = ? AND fldDay >= ? AND fldDay <= ? GROUP BY %2")
                 .arg(joined(cols), joined(groupBy));
    // ... the lines of the closed days that have none (a fill not made yet,
    // a day a writer changed since) ...
    if (!state.whole.contains(key))
        parts << rows(QStringLiteral("date IN (SELECT d FROM %1 x WHERE d NOT IN (SELECT fldDay FROM tblDaySumMark WHERE "
                                 "fldKey = ? AND fldDay >= ? AND fldDay <= ?))")
                      .arg(daysSql(d)),
                  {from, lastClosed, key, from, lastClosed});
    // ... and the lines of the days not closed yet.
    if (to >= state.businessDate)
        parts << rows(QStringLiteral("date >= ? AND date <= ?"), {state.businessDate, to});
    return parts.join(QStringLiteral(" UNION ALL "));
}

void keepDaySums(Database& db, const QDate& from, const QDate& to)
{
    QStringList watched;
    const RecordSet rs = db.query(QStringLiteral("SELECT fldTable FROM tblDaySumWatch"));
    for (int r = 0; r < rs.rowCount(); ++r)
        watched << variantText(rs.at(r, "fldTable"));
    const KeptGroupings& kept = keptGroupings();
    std::vector<const GroupSpec*> specs;
    for (size_t i = 0; i < kept.all.size(); ++i) {
        const QStringList tables = watchNames(kept.all[i]);
        if (kept.atClose[i]
            && std::all_of(tables.begin(), tables.end(), [&](const QString& t) { return watched.contains(t, Qt::CaseInsensitive); }))
            specs.push_back(&kept.all[i]);
    }
    fillInTransaction(db, specs, from, to);
}

std::vector<schema::Step> daySumSteps()
{
    using namespace schema;
    std::vector<Column> cols{notNull(text(QStringLiteral("fldKey"), 32)), notNull(date(QStringLiteral("fldDay")))};
    for (int i = 0; i < kGroupColumns; ++i)
        cols.push_back(text(QStringLiteral("g%1").arg(i), 50));
    cols.push_back(notNull(bigint(QStringLiteral("k"))));
    cols.push_back(notNull(bigint(QStringLiteral("n"))));
    for (int i = 0; i < kSumColumns; ++i)
        cols.push_back(money(QStringLiteral("s%1").arg(i)));
    std::vector<Step> steps{
        table(QStringLiteral("tblDaySums"), cols),
        "CREATE INDEX ix_tblDaySums_day ON tblDaySums (fldKey, fldDay)",
        // The triggers drop a day's sums of every grouping.
        "CREATE INDEX ix_tblDaySums_dropped ON tblDaySums (fldDay)",
        table(QStringLiteral("tblDaySumMark"),
              {notNull(text(QStringLiteral("fldKey"), 32)), notNull(date(QStringLiteral("fldDay")))},
              {QStringLiteral("fldKey"), QStringLiteral("fldDay")}),
        "CREATE INDEX ix_tblDaySumMark_day ON tblDaySumMark (fldDay)",
        table(QStringLiteral("tblDaySumDay"),
              {notNull(date(QStringLiteral("fldDay"))), notNull(bigint(QStringLiteral("fldChanged")))},
              {QStringLiteral("fldDay")}),
    };
    // The tables watched, which a statement checks before it reads a
    // relation's sums: an outlet installed later has no triggers on its
    // tables, and the views that take its bills are read from the bills.
    // The triggers themselves are made at every start (daySumTriggers),
    // which writes this list again whenever it makes them.
    std::vector<Params> watched;
    for (const BaseTable& b : watchedTables())
        watched.push_back({b.name()});
    steps.push_back(table(QStringLiteral("tblDaySumWatch"), {notNull(text(QStringLiteral("fldTable"), 100))},
                          {QStringLiteral("fldTable")}));
    steps.push_back(Step::rows(QStringLiteral("INSERT INTO tblDaySumWatch(fldTable) VALUES(?)"), watched));
    return steps;
}

std::vector<schema::Step> daySumCheckSteps()
{
    using namespace schema;
    return {
        Step::addColumn(QStringLiteral("tblDaySumMark"), bigint(QStringLiteral("fldRows"))),
        // The checks are sums of sums, which may pass the largest amount a
        // money column holds: kept as floating numbers, compared within a
        // tolerance.
        Step::addColumn(QStringLiteral("tblDaySumMark"), real(QStringLiteral("fldCheck"))),
        table(QStringLiteral("tblDaySumCheck"),
              {notNull(date(QStringLiteral("fldDay"))), notNull(text(QStringLiteral("fldTable"), 100)),
               notNull(bigint(QStringLiteral("fldRows"))), notNull(real(QStringLiteral("fldMoney")))},
              {QStringLiteral("fldDay"), QStringLiteral("fldTable")}),
    };
}

std::vector<schema::Step> daySumPrintSteps()
{
    using namespace schema;
    return {
        Step::addColumn(QStringLiteral("tblDaySumMark"), bigint(QStringLiteral("fldPrint"))),
        Step::addColumn(QStringLiteral("tblDaySumCheck"), bigint(QStringLiteral("fldPrint"))),
        // The prints take the place of the floating checks, which a change
        // keeping a day's count and money passed: a mark's fldCheck is no
        // longer written, and a day's fldMoney (its watched amounts summed)
        // is written but not compared. The sums kept before the prints go
        // (their marks take them with them); the statements keep them again
        // as they meet the days.
        "DELETE FROM tblDaySumMark",
        "DELETE FROM tblDaySumCheck",
    };
}

namespace {

// The base tables whose triggers can be made: those of the registered
// modules (an outlet described before its tables are has none yet).
std::vector<BaseTable> madeTables()
{
    std::vector<BaseTable> out;
    for (const BaseTable& b : watchedTables())
        if (!schema::declaredColumns(b.table).empty() && (b.settled.isEmpty() || !schema::declaredColumns(b.settled).empty()))
            out.push_back(b);
    return out;
}

// A base table's rows of the days from a first bound date to a second, as
// (day, m, p): m the sum of the row's watched money columns, p the print of
// every watched column of the row (rowPrint).
QString rowsOf(const BaseTable& b, const Dialect& d)
{
    QStringList money;
    std::vector<std::pair<QString, schema::Type>> values;
    const std::vector<schema::Column> declared = schema::declaredColumns(b.table);
    for (const QString& name : b.columns)
        for (const schema::Column& c : declared)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                if (c.type == schema::Type::Money)
                    money << QStringLiteral("COALESCE(r.%1, 0)").arg(c.name);
                values.push_back({QStringLiteral("r.") + c.name, c.type});
            }
    const QString m = money.isEmpty() ? QStringLiteral("0") : money.join(QStringLiteral(" + "));
    const QString p = rowPrint(d, values);
    if (b.settled.isEmpty())
        return QStringLiteral("SELECT r.date AS day, %1 AS m, %2 AS p FROM %3 r WHERE r.date >= ? AND r.date <= ?")
            .arg(m, p, b.table);
    return QStringLiteral("SELECT b.date AS day, %1 AS m, %2 AS p FROM %3 r JOIN %4 b ON b.kotno = r.kotno "
                          "WHERE b.date >= ? AND b.date <= ?")
        .arg(m, p, b.table, b.settled);
}

// Each watched table's name and its rows' SQL (rowsOf), made once for each
// thread and database and again when the outlets or the registered modules
// change: the close asks for them twice, and each reads the whole schema
// registry.
struct CheckedTable {
    QString name;
    QString rows;
};
const std::vector<CheckedTable>& checkedTables(const Dialect& d)
{
    thread_local quint64 builtAt = std::numeric_limits<quint64>::max();
    thread_local size_t modulesAt = 0;
    thread_local std::optional<Backend> backendAt;
    thread_local std::vector<CheckedTable> out;
    const quint64 now = outlets::outletDescriptionChanges();
    const size_t modules = schema::modules().size();
    if (builtAt != now || modulesAt != modules || backendAt != d.backend()) {
        out.clear();
        for (const BaseTable& b : madeTables())
            out.push_back({b.name(), rowsOf(b, d)});
        builtAt = now;
        modulesAt = modules;
        backendAt = d.backend();
    }
    return out;
}

// What shows that a closed day's rows changed underneath its sums: for each
// watched table and day from `from` to `to` that has none yet, the count of
// its rows, the sum of their watched money columns and the sum of their
// prints, as they stand when the day's sums are made. One statement.
void writeRowChecks(Database& db, const QDate& from, const QDate& to)
{
    QStringList parts;
    Params params;
    const Dialect& d = db.dialect();
    for (const CheckedTable& b : checkedTables(d)) {
        if (from == to) {
            // The close's one day: one count, without the list of days.
            parts << QStringLiteral("SELECT %1, ?, a.n, a.m, a.p FROM (SELECT COUNT(*) AS n, COALESCE(SUM(t.m), 0) AS m, "
                                    "COALESCE(SUM(t.p), 0) AS p FROM (%2) t) a "
                                    "WHERE NOT EXISTS (SELECT 1 FROM tblDaySumCheck c WHERE c.fldDay = ? AND c.fldTable = ?)")
                         .arg(d.dateParameter(), b.rows);
            params << from << b.name << from << to << from << b.name;
            continue;
        }
        parts << QStringLiteral("SELECT x.d, ?, COUNT(t.day), COALESCE(SUM(t.m), 0), COALESCE(SUM(t.p), 0) FROM %1 x "
                                "LEFT JOIN (%2) t ON t.day = x.d "
                                "WHERE NOT EXISTS (SELECT 1 FROM tblDaySumCheck c WHERE c.fldDay = x.d AND c.fldTable = ?) "
                                "GROUP BY x.d")
                     .arg(daysSql(d), b.rows);
        params << b.name << from << to << from << to << b.name;
    }
    if (!parts.isEmpty())
        db.exec(QStringLiteral("INSERT INTO tblDaySumCheck(fldDay, fldTable, fldRows, fldMoney, fldPrint) %1")
                    .arg(parts.join(QStringLiteral(" UNION ALL "))),
                params);
}

QStringList keptViews()
{
    QStringList out;
    for (const KeptRelation& k : keptRelations())
        if (k.bases.size() > 1 || k.bases.front().table.compare(k.relation, Qt::CaseInsensitive) != 0)
            out << k.relation.toLower();
    return out;
}

// The refusal of a kept table's day written with a time of day (SQLite
// keeps what it is given): the sums and the statements read a day as the
// plain date.
constexpr const char* kPlainDayRefusal = "hotel guard: a day of the kept rows is a plain date";

// The sums' own tables, held as a table with one writer is: a row of the
// sums, a mark or a table's count of a day is written or changed only under
// the sums' permit, a watched table is also taken only under it, and a sum
// row goes without it only
// once its mark has gone (a mark that goes takes its sums with it: the day
// is then read from its rows and kept again). A business date set back
// takes the sums of every day from it on, which are open again.
QStringList sumsTableGuards(const Dialect& d, const std::function<QString(const QString&)>& q)
{
    QStringList out;
    const QString permit = d.permitHeldSql(QLatin1String(kSumsPermit));
    const QString refusal = QLatin1String(schema::kOneWriterRefusal);
    const QString sums = q(QStringLiteral("tblDaySums")), marks = q(QStringLiteral("tblDaySumMark")),
                  checks = q(QStringLiteral("tblDaySumCheck"));
    if (d.backend() == Backend::SQLite) {
        const QString refuse = QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(refusal);
        for (const auto& [name, table] : {std::pair{"sums", "tblDaySums"}, {"mark", "tblDaySumMark"},
                                          {"check", "tblDaySumCheck"}, {"watch", "tblDaySumWatch"}})
            for (const auto& [op, event] : {std::pair{"ins", "INSERT"}, {"upd", "UPDATE"}})
                out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_%2 BEFORE %3 ON %4 WHEN NOT %5")
                               .arg(QLatin1String(name), QLatin1String(op), QLatin1String(event), QLatin1String(table), permit)
                           + refuse;
        // The watched tables are not taken either: a statement reads the sums
        // of a relation only while every table of it is listed, so an emptied
        // list would turn the kept sums off for every statement.
        out << QStringLiteral("CREATE TRIGGER trg_daysums_watch_del BEFORE DELETE ON tblDaySumWatch WHEN NOT %1").arg(permit)
                   + refuse;
        out << QStringLiteral("CREATE TRIGGER trg_daysums_sums_del BEFORE DELETE ON tblDaySums WHEN NOT %1 AND EXISTS "
                              "(SELECT 1 FROM tblDaySumMark m WHERE m.fldKey = OLD.fldKey AND m.fldDay = OLD.fldDay)")
                       .arg(permit)
                   + refuse;
        out << QStringLiteral("CREATE TRIGGER trg_daysums_mark_del AFTER DELETE ON tblDaySumMark BEGIN "
                              "DELETE FROM tblDaySums WHERE fldKey = OLD.fldKey AND fldDay = OLD.fldDay; END");
        const QString back = QStringLiteral(" BEGIN DELETE FROM tblDaySumMark WHERE fldDay >= date(NEW.SDATE); "
                                            "DELETE FROM tblDaySumCheck WHERE fldDay >= date(NEW.SDATE); END");
        out << QStringLiteral("CREATE TRIGGER trg_daysums_date_ins AFTER INSERT ON tblDate") + back;
        out << QStringLiteral("CREATE TRIGGER trg_daysums_date_upd AFTER UPDATE OF SDATE ON tblDate") + back;
        return out;
    }
    out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                          "IF NOT %1 THEN RAISE EXCEPTION '%2: %', TG_TABLE_NAME; END IF; RETURN NULL; END $$")
               .arg(permit, refusal);
    out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_sums_gone() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                          "IF NOT %1 AND EXISTS (SELECT 1 FROM old_rows o JOIN %2 m ON m.fldKey = o.fldKey AND "
                          "m.fldDay = o.fldDay) THEN RAISE EXCEPTION '%3: %', TG_TABLE_NAME; END IF; RETURN NULL; END $$")
               .arg(permit, marks, refusal);
    out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_mark_gone() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                          "DELETE FROM %1 s USING old_rows o WHERE s.fldKey = o.fldKey AND s.fldDay = o.fldDay; "
                          "RETURN NULL; END $$")
               .arg(sums);
    out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_date() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                          "DELETE FROM %1 WHERE fldDay >= NEW.SDATE; DELETE FROM %2 WHERE fldDay >= NEW.SDATE; "
                          "RETURN NULL; END $$")
               .arg(marks, checks);
    for (const auto& [name, table, events] :
         {std::tuple{"sums", "tblDaySums", "INSERT OR UPDATE OR TRUNCATE"}, {"mark", "tblDaySumMark", "INSERT OR UPDATE OR TRUNCATE"},
          {"check", "tblDaySumCheck", "INSERT OR UPDATE"}, {"watch", "tblDaySumWatch", "INSERT OR UPDATE OR DELETE OR TRUNCATE"}})
        out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_refuse BEFORE %2 ON %3 FOR EACH STATEMENT "
                              "EXECUTE FUNCTION fn_daysums_refuse()")
                   .arg(QLatin1String(name), QLatin1String(events), QLatin1String(table));
    out << QStringLiteral("CREATE TRIGGER trg_daysums_sums_del AFTER DELETE ON tblDaySums REFERENCING OLD TABLE AS old_rows "
                          "FOR EACH STATEMENT EXECUTE FUNCTION fn_daysums_sums_gone()");
    out << QStringLiteral("CREATE TRIGGER trg_daysums_mark_del AFTER DELETE ON tblDaySumMark REFERENCING OLD TABLE AS old_rows "
                          "FOR EACH STATEMENT EXECUTE FUNCTION fn_daysums_mark_gone()");
    out << QStringLiteral("CREATE TRIGGER trg_daysums_date AFTER INSERT OR UPDATE OF SDATE ON tblDate FOR EACH ROW "
                          "EXECUTE FUNCTION fn_daysums_date()");
    return out;
}

}  // namespace

namespace {

// The closed days from `from` whose kept sums no longer match what they
// keep of their rows or their marks, or (DaySumCheckDepth::Regrouped) the
// groups their rows make now, and the business date read with them.
struct ChangedDays {
    QDate businessDate;
    std::vector<QDate> days;
};
ChangedDays findChangedDays(Database& db, const QDate& from, DaySumCheckDepth depth)
{
    const QDate businessDate = storedBusinessDate(db);
    if (!businessDate.isValid())
        return {};
    const Dialect& d = db.dialect();
    const QDate first = from.isValid() ? from : QDate(1901, 1, 1);
    const QDate last = businessDate.addDays(-1);
    const std::vector<CheckedTable>& tables = checkedTables(d);
    QStringList with, parts;
    Params withParams, params;
    // Each table's rows of a day against what its day's sums kept of them ...
    for (const CheckedTable& b : tables) {
        parts << QStringLiteral("SELECT c.fldDay AS day FROM tblDaySumCheck c LEFT JOIN (SELECT day, COUNT(*) AS n, "
                                "SUM(p) AS p FROM (%1) t0 GROUP BY day) t ON t.day = c.fldDay "
                                "WHERE c.fldTable = ? AND c.fldDay >= ? AND c.fldDay <= ? AND "
                                "(c.fldPrint IS NULL OR COALESCE(t.n, 0) <> c.fldRows OR COALESCE(t.p, 0) <> c.fldPrint)")
                     .arg(b.rows);
        params << first << last << b.name << first << last;
    }
    // ... a day with sums whose tables' counts are not all there ...
    QStringList names;
    params << first << last;
    for (const CheckedTable& b : tables) {
        names << QStringLiteral("?");
        params << b.name;
    }
    params << qint64(tables.size());
    parts << QStringLiteral("SELECT m.fldDay AS day FROM (SELECT DISTINCT fldDay FROM tblDaySumMark WHERE fldDay >= ? AND "
                            "fldDay <= ?) m WHERE (SELECT COUNT(*) FROM tblDaySumCheck c WHERE c.fldDay = m.fldDay AND "
                            "c.fldTable IN (%1)) < ?")
                 .arg(names.isEmpty() ? QStringLiteral("NULL") : names.join(QLatin1Char(',')));
    // ... each mark against the sums it vouches for, row by row ...
    parts << QStringLiteral("SELECT m.fldDay AS day FROM tblDaySumMark m LEFT JOIN (SELECT fldKey, fldDay, COUNT(*) AS n, "
                            "SUM(%1) AS p FROM tblDaySums WHERE fldDay >= ? AND fldDay <= ? GROUP BY fldKey, fldDay) s "
                            "ON s.fldKey = m.fldKey AND s.fldDay = m.fldDay WHERE m.fldDay >= ? AND m.fldDay <= ? AND "
                            "(m.fldRows IS NULL OR m.fldPrint IS NULL OR COALESCE(s.n, 0) <> m.fldRows OR "
                            "COALESCE(s.p, 0) <> m.fldPrint)")
                 .arg(daySumRowPrintSql(d, {}));
    params << first << last << first << last;
    // ... each mark's sums, added up, against its relation's rows of the day:
    // as many rows, and each summed column's amount to the millionth ...
    const std::vector<GroupSpec>& specs = keptGroupings().all;
    std::vector<std::pair<QString, QStringList>> relations;  // each relation with the columns its groupings sum
    for (const GroupSpec& spec : specs) {
        auto it = std::find_if(relations.begin(), relations.end(),
                               [&](const auto& r) { return r.first.compare(spec.relation, Qt::CaseInsensitive) == 0; });
        if (it == relations.end())
            it = relations.insert(relations.end(), {spec.relation, {}});
        for (const QString& c : spec.sumColumns)
            if (!it->second.contains(c))
                it->second << c;
    }
    for (size_t r = 0; r < relations.size(); ++r) {
        QStringList cols{QStringLiteral("date AS day"), QStringLiteral("COUNT(*) AS n")};
        for (int c = 0; c < relations[r].second.size(); ++c)
            cols << QStringLiteral("SUM(%1) AS c%2").arg(d.millionthsSql(relations[r].second[c])).arg(c);
        with << QStringLiteral("rt%1 AS (SELECT %2 FROM %3 WHERE date >= ? AND date <= ? GROUP BY date)")
                    .arg(QString::number(r), joined(cols), relations[r].first);
        withParams << first << last;
    }
    for (const GroupSpec& spec : specs) {
        const auto it = std::find_if(relations.begin(), relations.end(),
                                     [&](const auto& r) { return r.first.compare(spec.relation, Qt::CaseInsensitive) == 0; });
        const QStringList& summed = it->second;
        QStringList kept{QStringLiteral("fldDay"), QStringLiteral("SUM(n) AS n")};
        QStringList unequal{QStringLiteral("COALESCE(s.n, 0) <> COALESCE(r.n, 0)")};
        for (int i = 0; i < spec.sumColumns.size(); ++i) {
            kept << QStringLiteral("SUM(%1) AS s%2").arg(d.millionthsSql(QStringLiteral("s%1").arg(i))).arg(i);
            unequal << QStringLiteral("COALESCE(s.s%1, 0) <> COALESCE(r.c%2, 0)").arg(i).arg(summed.indexOf(spec.sumColumns[i]));
        }
        parts << QStringLiteral("SELECT m.fldDay AS day FROM tblDaySumMark m LEFT JOIN (SELECT %1 FROM tblDaySums WHERE "
                                "fldKey = ? AND fldDay >= ? AND fldDay <= ? GROUP BY fldDay) s ON s.fldDay = m.fldDay "
                                "LEFT JOIN rt%2 r ON r.day = m.fldDay WHERE m.fldKey = ? AND m.fldDay >= ? AND "
                                "m.fldDay <= ? AND (%3)")
                     .arg(joined(kept), QString::number(it - relations.begin()), unequal.join(QStringLiteral(" OR ")));
        params << spec.key() << first << last << spec.key() << first << last;
    }
    // ... sums no mark vouches for, and anything kept of a day not closed
    // (the date moved back while the triggers did not fire).
    parts << QStringLiteral("SELECT s.fldDay AS day FROM tblDaySums s WHERE s.fldDay >= ? AND NOT EXISTS "
                            "(SELECT 1 FROM tblDaySumMark m WHERE m.fldKey = s.fldKey AND m.fldDay = s.fldDay)");
    params << first;
    parts << QStringLiteral("SELECT fldDay AS day FROM tblDaySumMark WHERE fldDay >= ?")
          << QStringLiteral("SELECT fldDay AS day FROM tblDaySumCheck WHERE fldDay >= ?");
    params << businessDate << businessDate;
    if (depth == DaySumCheckDepth::Regrouped) {
        // Every marked day's sums against the groups its rows make now, each
        // group and figure: what is in one and not the other. So sums and
        // marks written together under a permit taken by hand are seen ...
        QStringList keys;
        for (const GroupSpec& spec : specs) {
            QStringList keptCols{QStringLiteral("s.fldDay AS day")}, rowCols{QStringLiteral("t.fldDay AS day")};
            for (int i = 0; i < kGroupColumns; ++i) {
                keptCols << QStringLiteral("s.g%1").arg(i);
                rowCols << QStringLiteral("t.g%1").arg(i);
            }
            keptCols << QStringLiteral("s.k") << QStringLiteral("s.n");
            rowCols << QStringLiteral("t.k") << QStringLiteral("t.n");
            QStringList groupBy{QStringLiteral("day"), QStringLiteral("k"), QStringLiteral("n")};
            for (int i = 0; i < kGroupColumns; ++i)
                groupBy << QStringLiteral("g%1").arg(i);
            for (int i = 0; i < kSumColumns; ++i) {
                keptCols << QStringLiteral("%1 AS m%2").arg(d.millionthsSql(QStringLiteral("s.s%1").arg(i))).arg(i);
                rowCols << QStringLiteral("%1 AS m%2").arg(d.millionthsSql(QStringLiteral("t.s%1").arg(i))).arg(i);
                groupBy << QStringLiteral("m%1").arg(i);
            }
            const QString rows = rowGroupsSql(spec,
                                              QStringLiteral("date >= ? AND date <= ? AND date IN (SELECT fldDay FROM "
                                                             "tblDaySumMark WHERE fldKey = ? AND fldDay >= ? AND fldDay <= ?)"),
                                              QStringLiteral("0"), &d);
            parts << QStringLiteral("SELECT day FROM (SELECT %1, 1 AS side FROM tblDaySums s WHERE s.fldKey = ? AND "
                                    "s.fldDay >= ? AND s.fldDay <= ? AND EXISTS (SELECT 1 FROM tblDaySumMark m WHERE "
                                    "m.fldKey = s.fldKey AND m.fldDay = s.fldDay) UNION ALL SELECT %2, -1 AS side FROM "
                                    "(%3) t) u GROUP BY %4 HAVING SUM(side) <> 0")
                         .arg(joined(keptCols), joined(rowCols), rows, joined(groupBy));
            params << spec.key() << first << last << spec.key();
            params += spec.flagParams;
            params << first << last << spec.key() << first << last;
            keys << spec.key();
        }
        // ... and a mark of no grouping a statement keeps, whose sums no
        // statement reads and no rows can vouch for, goes.
        QStringList marks;
        params << first << last;
        for (const QString& k : keys) {
            marks << QStringLiteral("?");
            params << k;
        }
        parts << QStringLiteral("SELECT fldDay AS day FROM tblDaySumMark WHERE fldDay >= ? AND fldDay <= ?%1")
                     .arg(marks.isEmpty() ? QString() : QStringLiteral(" AND fldKey NOT IN (%1)").arg(marks.join(QLatin1Char(','))));
    }
    withParams += params;
    const RecordSet rs = db.query(QStringLiteral("%1SELECT DISTINCT day FROM (%2) z ORDER BY 1")
                                      .arg(with.isEmpty() ? QString() : QStringLiteral("WITH ") + joined(with) + QLatin1Char(' '),
                                           parts.join(QStringLiteral(" UNION ALL "))),
                                  withParams);
    ChangedDays out{businessDate, {}};
    for (int r = 0; r < rs.rowCount(); ++r)
        out.days.push_back(variantDate(rs.at(r, "day")));
    return out;
}

}  // namespace

DaySumCheck checkDaySums(Database& db, const QDate& from, DaySumCheckDepth depth)
{
    DaySumCheck out;
    const auto run = [&] {
        const ChangedDays found = findChangedDays(db, from, depth);
        out.changed = found.days;
        const QDate last = found.businessDate.addDays(-1);
        if (out.changed.empty())
            return;
        // The span from the first day found to the last is kept again from
        // its rows: a few good days made again cost less than a statement
        // that grows with the days found.
        const QDate dropFrom = out.changed.front(), dropTo = out.changed.back();
        {
            // The days' marker rows first, as a fill and a writer take them.
            if (dropFrom <= last)
                holdDays(db, dropFrom, std::min(dropTo, last));
            const Database::WriterScope writer(db, sumsWriter());
            for (const char* t : {"tblDaySumMark", "tblDaySums", "tblDaySumCheck"})
                db.exec(QStringLiteral("DELETE FROM %1 WHERE fldDay >= ? AND fldDay <= ?").arg(QLatin1String(t)),
                        {dropFrom, dropTo});
        }
        if (dropFrom <= last)
            keepDaySums(db, dropFrom, std::min(dropTo, last));
    };
    if (db.inTransaction()) {
        run();
        return out;
    }
    // The usual answer, nothing found, costs the read alone: no write lock
    // is taken, so no save waits for it. A day found is read again, and kept
    // again, under the lock.
    if (findChangedDays(db, from, depth).days.empty())
        return out;
    Transaction t(db);
    run();
    t.commit();
    return out;
}

QString checkingDaySumsText() { return QStringLiteral("Checking the closed days' kept sums against their rows"); }

QStringList daySumTriggerSql(const Dialect& d, const QString& schema)
{
    QStringList out;
    const bool lite = d.backend() == Backend::SQLite;
    // PostgreSQL: every table named with its schema, so that a temporary
    // table of the same name, which the search path puts first, does not
    // stand in for it.
    const auto q = [&](const QString& name) {
        return schema.isEmpty() ? name
                                : QLatin1Char('"') + QString(schema).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                + QStringLiteral("\".") + name;
    };
    if (!lite) {
        out << QStringLiteral(
                   "CREATE OR REPLACE FUNCTION fn_daysums_drop(days date[]) RETURNS void LANGUAGE plpgsql AS $$ BEGIN "
                   "IF cardinality(days) = 0 THEN RETURN; END IF; "
                   "INSERT INTO %1 AS x (fldDay, fldChanged) SELECT u.d, 1 FROM unnest(days) AS u(d) ORDER BY u.d "
                   "ON CONFLICT (fldDay) DO UPDATE SET fldChanged = x.fldChanged + 1; "
                   "DELETE FROM %2 WHERE fldDay = ANY(days); "
                   "DELETE FROM %3 WHERE fldDay = ANY(days); END $$")
                   .arg(q(QStringLiteral("tblDaySumDay")), q(QStringLiteral("tblDaySumMark")), q(QStringLiteral("tblDaySumCheck")));
        // A TRUNCATE removes rows of every day without a row trigger: every
        // day's sums go.
        out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_truncate() RETURNS trigger LANGUAGE plpgsql AS $$ "
                              "BEGIN PERFORM fn_daysums_drop(ARRAY(SELECT DISTINCT fldDay FROM %1 ORDER BY 1)); "
                              "RETURN NULL; END $$")
                   .arg(q(QStringLiteral("tblDaySumMark")));
    }
    const QString dateTable = q(QStringLiteral("tblDate"));
    for (const BaseTable& b : madeTables()) {
        const QString table = b.table;
        const QString t = b.name();
        const QString watchedColumns = joined(b.columns);
        const QString bills = b.settled;
        if (lite) {
            // The days of rows (NEW, OLD, or `o` of the table itself), each
            // as date(); the closed ones tested in the trigger's condition.
            const auto days = [&](const QStringList& rows) {
                QStringList out;
                if (bills.isEmpty()) {
                    for (const QString& r : rows)
                        out << QStringLiteral("date(%1.date)").arg(r);
                    return QStringLiteral("(%1)").arg(joined(out));
                }
                QStringList kots;
                for (const QString& r : rows)
                    kots << r + QStringLiteral(".kotno");
                return QStringLiteral("(SELECT date(b.date) FROM %1 b WHERE b.kotno IN (%2))").arg(bills, joined(kots));
            };
            const auto closed = [&](const QStringList& rows) {
                if (bills.isEmpty()) {
                    QStringList any;
                    for (const QString& r : rows)
                        any << QStringLiteral("date(%1.date) < (SELECT date(SDATE) FROM tblDate)").arg(r);
                    return any.join(QStringLiteral(" OR "));
                }
                QStringList kots;
                for (const QString& r : rows)
                    kots << r + QStringLiteral(".kotno");
                return QStringLiteral("EXISTS (SELECT 1 FROM %1 b WHERE b.kotno IN (%2) AND date(b.date) < "
                                      "(SELECT date(SDATE) FROM tblDate))")
                    .arg(bills, joined(kots));
            };
            const auto drop = [](const QString& days) {
                return QStringLiteral(" BEGIN DELETE FROM tblDaySumMark WHERE fldDay IN %1; "
                                      "DELETE FROM tblDaySumCheck WHERE fldDay IN %1; END")
                    .arg(days);
            };
            const auto trigger = [&](const QString& op, const QString& event, const QStringList& rows) {
                return QStringLiteral("CREATE TRIGGER trg_daysums_%1_%2 AFTER %3 ON %4 WHEN %5").arg(t, op, event, table, closed(rows))
                    + drop(days(rows));
            };
            out << trigger(QStringLiteral("ins"), QStringLiteral("INSERT"), {QStringLiteral("NEW")});
            out << trigger(QStringLiteral("del"), QStringLiteral("DELETE"), {QStringLiteral("OLD")});
            out << trigger(QStringLiteral("upd"), QStringLiteral("UPDATE OF ") + watchedColumns,
                           {QStringLiteral("OLD"), QStringLiteral("NEW")});
            // REPLACE removes the row it replaces with no delete trigger (and
            // so does UPDATE OR REPLACE the row whose key it takes): an
            // insert that meets an existing row, on its rowid or a key,
            // drops that row's closed day first.
            const QList<QStringList> keys = schema::uniqueKeys(table);
            const auto met = [&](const QString& also) {
                QStringList any;
                if (also.isEmpty())
                    any << QStringLiteral("o.rowid = NEW.rowid");
                for (const QStringList& key : keys) {
                    QStringList same;
                    for (const QString& k : key)
                        same << QStringLiteral("o.%1 = NEW.%1").arg(k);
                    any << QStringLiteral("(%1)").arg(same.join(QStringLiteral(" AND ")));
                }
                return QStringLiteral("FROM %1 o WHERE (%2)%3").arg(table, any.join(QStringLiteral(" OR ")), also);
            };
            const auto replaced = [&](const QString& name, const QString& event, const QString& also) {
                const QString where = met(also);
                const QString rowDays = bills.isEmpty()
                    ? QStringLiteral("(SELECT date(o.date) %1)").arg(where)
                    : QStringLiteral("(SELECT date(b.date) FROM %1 b WHERE b.kotno IN (SELECT o.kotno %2))").arg(bills, where);
                return QStringLiteral("CREATE TRIGGER trg_daysums_%1_%2 BEFORE %3 ON %4 WHEN EXISTS (SELECT 1 %5 AND (%6))")
                           .arg(t, name, event, table, where, closed({QStringLiteral("o")}))
                    + drop(rowDays);
            };
            out << replaced(QStringLiteral("rep"), QStringLiteral("INSERT"), {});
            if (!keys.isEmpty()) {
                QStringList keyColumns;
                for (const QStringList& key : keys)
                    for (const QString& k : key)
                        if (!keyColumns.contains(k, Qt::CaseInsensitive))
                            keyColumns << k;
                out << replaced(QStringLiteral("repupd"), QStringLiteral("UPDATE OF ") + joined(keyColumns),
                                QStringLiteral(" AND o.rowid <> OLD.rowid"));
            }
            // A day is kept as the plain date, as a save binds it: the same
            // day with a time would fall outside the day's bounds for one
            // reader and inside them for another.
            if (bills.isEmpty()) {
                const QString refuse = QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(QLatin1String(kPlainDayRefusal));
                const QString withTime = QStringLiteral("date(NEW.date) IS NOT NULL AND NEW.date <> date(NEW.date)");
                out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_day BEFORE INSERT ON %2 WHEN %3").arg(t, table, withTime) + refuse;
                out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_dayupd BEFORE UPDATE OF date ON %2 WHEN %3")
                               .arg(t, table, withTime)
                           + refuse;
            }
            continue;
        }
        // PostgreSQL: the closed days of a statement's rows (`rows`, its
        // transition table) or of one row's OLD and NEW, against the
        // business date `d`.
        const auto pgDays = [&](const QString& rows) {
            if (bills.isEmpty())
                return QStringLiteral("ARRAY(SELECT DISTINCT r.date FROM %1 r WHERE r.date < d)").arg(rows);
            return QStringLiteral("ARRAY(SELECT DISTINCT b.date FROM %1 r JOIN %2 b ON b.kotno = r.kotno WHERE b.date < d)")
                .arg(rows, q(bills));
        };
        const QString pgRowDays = bills.isEmpty()
            ? QStringLiteral("ARRAY(SELECT DISTINCT x FROM unnest(ARRAY[OLD.date, NEW.date]) AS u(x) WHERE x < d)")
            : QStringLiteral("ARRAY(SELECT DISTINCT b.date FROM %1 b WHERE b.kotno IN (OLD.kotno, NEW.kotno) AND b.date < d)")
                  .arg(q(bills));
        // The business date is read under the close's lock, for a row of the
        // open day too: a row written before a close waits for by it (the
        // close then keeps the day with the row), and one written while a
        // close holds the date is turned back as a lost race its save
        // repeats on the new day, instead of keeping out of the day's sums
        // for good. The trigger runs after the row is written, so the
        // transaction always holds a row the close could come to wait for:
        // it never waits itself.
        const auto pgFunction = [&](const QString& op, const QString& days) {
            return QStringLiteral("CREATE OR REPLACE FUNCTION fn_daysums_%1_%2() RETURNS trigger LANGUAGE plpgsql "
                                  "AS $$ DECLARE d date; BEGIN "
                                  "SELECT SDATE INTO d FROM %4 LIMIT 1 FOR SHARE SKIP LOCKED; "
                                  "IF NOT FOUND AND EXISTS (SELECT 1 FROM %4) THEN "
                                  "RAISE EXCEPTION '%5' USING ERRCODE = 'serialization_failure'; END IF; "
                                  "PERFORM fn_daysums_drop(%3); RETURN NULL; END $$")
                .arg(t, op, days, dateTable, QLatin1String(schema::kDayClosingRefusal));
        };
        out << pgFunction(QStringLiteral("ins"), pgDays(QStringLiteral("new_rows")));
        out << pgFunction(QStringLiteral("del"), pgDays(QStringLiteral("old_rows")));
        out << pgFunction(QStringLiteral("upd"), pgRowDays);
        // The inserts and deletes a statement at a time, with its rows; the
        // changes a row at a time, of the columns watched.
        out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_ins AFTER INSERT ON %2 REFERENCING NEW TABLE AS new_rows "
                              "FOR EACH STATEMENT EXECUTE FUNCTION fn_daysums_%1_ins()")
                   .arg(t, table);
        out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_del AFTER DELETE ON %2 REFERENCING OLD TABLE AS old_rows "
                              "FOR EACH STATEMENT EXECUTE FUNCTION fn_daysums_%1_del()")
                   .arg(t, table);
        out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_upd AFTER UPDATE OF %3 ON %2 FOR EACH ROW "
                              "EXECUTE FUNCTION fn_daysums_%1_upd()")
                   .arg(t, table, watchedColumns);
        out << QStringLiteral("CREATE TRIGGER trg_daysums_%1_truncate AFTER TRUNCATE ON %2 FOR EACH STATEMENT "
                              "EXECUTE FUNCTION fn_daysums_truncate()")
                   .arg(t, table);
    }
    out += sumsTableGuards(d, q);
    return out;
}

void registerDaySumTriggers()
{
    schema::TriggerSet set;
    set.name = QStringLiteral("daysums");
    set.prefix = QStringLiteral("daysums");
    set.sql = daySumTriggerSql;
    // The kept views' bodies as the database holds them: a view made again
    // with another body, though of the same name and columns, gives other
    // groups, and the sums made of the old one go.
    set.dependsOn = [](Database& db) {
        const QStringList views = keptViews();
        QStringList marks;
        Params names;
        for (const QString& v : views) {
            marks << QStringLiteral("?");
            names << v;
        }
        const RecordSet rs = db.query(
            db.backend() == Backend::SQLite
                ? QStringLiteral("SELECT lower(name) AS name, sql AS body FROM sqlite_master WHERE type = 'view' AND "
                                 "lower(name) IN (%1) ORDER BY 1")
                      .arg(marks.join(QLatin1Char(',')))
                : QStringLiteral("SELECT lower(c.relname::text) AS name, pg_get_viewdef(c.oid) AS body FROM pg_class c "
                                 "WHERE c.relnamespace = to_regnamespace(current_schema()) AND c.relkind = 'v' AND "
                                 "lower(c.relname::text) IN (%1) ORDER BY 1")
                      .arg(marks.join(QLatin1Char(','))),
            names);
        QStringList bodies;
        for (int r = 0; r < rs.rowCount(); ++r)
            bodies << variantText(rs.at(r, QStringLiteral("name"))) + QLatin1Char('\n')
                    + variantText(rs.at(r, QStringLiteral("body")));
        return bodies.join(QLatin1Char('\n'));
    };
    // Made again: a kept row may have changed while a trigger was missing,
    // or a view been given another body, so every day's sums go (the
    // statements fill them again), days written with a time are written as
    // the plain date (SQLite; they passed no trigger; a table with one writer
    // changes only through it, and its rows are left), and the list of
    // watched tables is the one the triggers now watch. The upgrade that
    // makes them holds its permits.
    set.remade = [](Database& db) {
        const std::vector<BaseTable> tables = madeTables();
        const QStringList oneWriter = schema::oneWriterTables();
        if (db.backend() == Backend::SQLite)
            for (const BaseTable& b : tables)
                if (b.settled.isEmpty() && !oneWriter.contains(b.table, Qt::CaseInsensitive))
                    db.exec(QStringLiteral("UPDATE %1 SET date = date(date) WHERE date(date) IS NOT NULL AND date <> date(date)")
                                .arg(b.table));
        const Database::WriterScope writer(db, sumsWriter());
        for (const char* t : {"tblDaySumMark", "tblDaySums", "tblDaySumCheck", "tblDaySumWatch"})
            db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        QStringList marks;
        Params names;
        for (const BaseTable& b : tables) {
            marks << QStringLiteral("(?)");
            names << b.name();
        }
        if (!names.isEmpty())
            db.exec(QStringLiteral("INSERT INTO tblDaySumWatch(fldTable) VALUES %1").arg(marks.join(QLatin1Char(','))), names);
    };
    // The list of watched tables against the tables the triggers are made
    // on, in one read: a statement reads a relation's sums only while every
    // table of it is listed, so a list emptied past its own triggers turns
    // the kept sums off for good, and one written past them may list a
    // table no trigger watches. Either is made again with the triggers, and
    // the sums go with it: the rows may have changed while the triggers
    // were off.
    set.unlike = [](Database& db) {
        if (schema::declaredColumns(QStringLiteral("tblDaySumWatch")).empty())
            return QString();
        QStringList want;
        for (const BaseTable& b : madeTables())
            want << b.name().toLower();
        QStringList have;
        const RecordSet rs = db.query(QStringLiteral("SELECT fldTable FROM tblDaySumWatch"));
        for (int r = 0; r < rs.rowCount(); ++r)
            have << variantText(rs.at(r, QStringLiteral("fldTable"))).toLower();
        QStringList missing, extra;
        for (const QString& t : want)
            if (!have.contains(t))
                missing << t;
        for (const QString& t : have)
            if (!want.contains(t) && !extra.contains(t))
                extra << t;
        if (missing.isEmpty() && extra.isEmpty() && have.size() == want.size())
            return QString();
        missing.sort();
        extra.sort();
        QString text = QStringLiteral("The list of tables the statements' kept sums watch (tblDaySumWatch) held ");
        if (missing.size() == want.size())
            text += QStringLiteral("none of its %1 tables").arg(want.size());
        else
            text += QStringLiteral("%1 of its %2 tables").arg(want.size() - missing.size()).arg(want.size());
        if (!missing.isEmpty() && missing.size() < want.size())
            text += QStringLiteral(", without %1").arg(joined(missing));
        if (!extra.isEmpty())
            text += QStringLiteral("%1 with %2, which no trigger watches").arg(missing.isEmpty() ? QStringLiteral(",") : QStringLiteral(" and"), joined(extra));
        return text + QStringLiteral(". It was made again with its triggers, and every closed day's kept sums were "
                                     "dropped: the statements keep them again from the rows.");
    };
    set.permits = QStringList{QLatin1String(kSumsPermit)};
    (void)sumsWriter();
    schema::registerTriggerSet(std::move(set));
}

}  // namespace hotel::reports
