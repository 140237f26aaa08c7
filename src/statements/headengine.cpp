#include "headengine.h"
#include "daysums.h"
#include "workrows.h"

#include "core/rows.h"
#include "pos/paymodes.h"

#include <QHash>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace hotel::reports {

namespace {

// The match columns of one relation's grouped tests: each distinct test
// (with its values) becomes one 0/1 column m0, m1, ... of the grouping
// SELECT, so a source's codes and values stand once in the statement.
struct MatchColumns {
    QStringList keys;
    int of(const QString& expr, const Params& ps, QStringList& columns, Params& params)
    {
        const QString key = conditionKey(expr, ps);
        int i = int(keys.indexOf(key));
        if (i < 0) {
            i = int(keys.size());
            keys << key;
            columns << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS m%2").arg(expr).arg(i);
            params += ps;
        }
        return i;
    }
};

// Pay words whose bills are no revenue: the desks' own list, which their
// posting views count a bill's parts by.
const QStringList& freeWords() { return pos::freePayWords(); }

QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QLatin1Char(','));
}

void appendAll(Params& to, const QStringList& values)
{
    for (const QString& v : values)
        to << v;
}

// Codes, pay words and the other texts a condition names, folded to lower
// case: the condition compares them with its columns folded once (LOWER of
// the column) as plain text. On PostgreSQL a comparison of case-insensitive
// columns folds both sides at every comparison, and a year of lines is
// tested several times over.
QStringList folded(const QStringList& values)
{
    QStringList out;
    for (const QString& v : values)
        out << v.toLower();
    return out;
}

QString lowered(const QString& column) { return QStringLiteral("LOWER(%1)").arg(column); }

// One part of a source's condition besides the period. A part over a column
// of few values (the code, the item type, the hall) is tested on that column
// after the rows are grouped by it, the column grouped folded (see
// groupedColumn); any other part becomes a flag worked out row by row.
struct Part {
    QString expr;
    Params params;
    QString column;  // the grouped column the part tests; empty: a row flag
};

// A grouped column as the grouping SELECT gives it: folded, under its own
// name, so that the tests on the groups compare plain text.
QString groupedColumn(const QString& column) { return lowered(column) + QStringLiteral(" AS ") + column; }

std::vector<Part> conditionParts(const Source& s)
{
    std::vector<Part> parts;
    const auto add = [&](const QString& expr, const QStringList& values, const QString& column = {}) {
        Part part{expr, {}, column};
        appendAll(part.params, folded(values));
        parts.push_back(part);
    };
    if (!s.codes.isEmpty())
        add(QStringLiteral("scode IN (%1)").arg(placeholders(int(s.codes.size()))), s.codes, QStringLiteral("scode"));
    // A line without a void mark is a live line.
    if (s.notVoided)
        add(QStringLiteral("(Bfast IS NULL OR %1 <> 'y')").arg(lowered(QStringLiteral("Bfast"))), {});
    // A row without a pay word fails the NOT IN test and is no revenue, as
    // the statements' own filter leaves it out.
    if (s.payWords) {
        const QStringList words = freeWords() + s.payWordsAlso;
        add(QStringLiteral("%1 NOT IN (%2)").arg(lowered(s.payColumn), placeholders(int(words.size()))), words);
    }
    if (!s.foodType.isEmpty())
        add(QStringLiteral("FoodType = ?"), {s.foodType}, QStringLiteral("FoodType"));
    if (!s.roomsLeftOut.isEmpty()) {
        Part part{QStringLiteral("(roomno IS NULL OR roomno NOT IN (%1))").arg(placeholders(int(s.roomsLeftOut.size()))),
                  {}, {}};
        for (const QString& r : s.roomsLeftOut)
            part.params << r.toInt();
        parts.push_back(part);
    }
    if (!s.itemTypes.isEmpty())
        add(QStringLiteral("itemtype IN (%1)").arg(placeholders(int(s.itemTypes.size()))), s.itemTypes,
            QStringLiteral("itemtype"));
    if (!s.itemTypesLeftOut.isEmpty())
        add(QStringLiteral("itemtype NOT IN (%1)").arg(placeholders(int(s.itemTypesLeftOut.size()))), s.itemTypesLeftOut,
            QStringLiteral("itemtype"));
    if (!s.hall.isEmpty())
        add(QStringLiteral("BanCon = ?"), {s.hall}, QStringLiteral("BanCon"));
    if (!s.textNotLike.isEmpty())
        add(QStringLiteral("%1 NOT LIKE ?").arg(lowered(QStringLiteral("Sname"))), {s.textNotLike});
    if (s.settledAsPaid)
        add(QStringLiteral("%1 NOT IN (?, ?)").arg(lowered(QStringLiteral("credittype"))),
            {QStringLiteral("Complimentary"), QStringLiteral("VOID")});
    if (!s.guestTypesLeftOut.isEmpty())
        add(QStringLiteral("%1 NOT IN (%2)").arg(lowered(QStringLiteral("gtype")), placeholders(int(s.guestTypesLeftOut.size()))),
            s.guestTypesLeftOut);
    return parts;
}

// Every column of its relation a source's groups read.
void noteReads(GroupSpec& spec, const Source& s)
{
    if (!s.codes.isEmpty())
        spec.reads(QStringLiteral("scode"));
    if (s.notVoided)
        spec.reads(QStringLiteral("Bfast"));
    if (s.payWords)
        spec.reads(s.payColumn);
    if (!s.foodType.isEmpty())
        spec.reads(QStringLiteral("FoodType"));
    if (!s.roomsLeftOut.isEmpty())
        spec.reads(QStringLiteral("roomno"));
    if (!s.itemTypes.isEmpty() || !s.itemTypesLeftOut.isEmpty())
        spec.reads(QStringLiteral("itemtype"));
    if (!s.hall.isEmpty())
        spec.reads(QStringLiteral("BanCon"));
    if (!s.textNotLike.isEmpty())
        spec.reads(QStringLiteral("Sname"));
    if (s.settledAsPaid)
        spec.reads(QStringLiteral("credittype"));
    if (!s.guestTypesLeftOut.isEmpty())
        spec.reads(QStringLiteral("gtype"));
    spec.reads(s.figure);
    spec.reads(s.serviceColumn);
    spec.reads(s.taxColumn);
    spec.reads(s.tipsColumn);
}

// The whole condition of a source besides the period, as one predicate over
// its rows, with its values.
QString condition(const Source& s, Params& params)
{
    QStringList parts;
    for (const Part& part : conditionParts(s)) {
        parts << part.expr;
        params += part.params;
    }
    return parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
}

// The statements' settings for grouping a year of lines, for the rest of
// the caller's transaction (outside one they would last a statement).
void largeAggregates(Database& db)
{
    const QString sql = db.dialect().largeAggregateSql();
    if (!sql.isEmpty() && db.inTransaction())
        db.exec(sql);
}

// Where one source's figures land in the statement's result row, and what
// the source takes of a group when the program sums the groups.
struct Slot {
    int head;
    int source;
    int firstColumn;      // 15 columns: per period amount, cover, total, service, tax
    int match = -1;       // the group's m column that must be 1; -1: every group
    qint64 flags = 0;     // the bits of k every one of which the group must have
    qint64 positive = 0;  // the bit of k the day also needs; 0: none
    int figure = 0, service = 0, tax = 0;  // the s columns summed
    int persons = -1;     // the s column of the covers; -1: the count n
};

// Adds one group of the grouped rows to the sources' figures: what the
// statement's conditional sums do, with the amounts exact.
void addGroup(std::vector<HeadFigures>& out, const std::vector<Slot>& places, qint64 k, double n,
              const std::vector<Money>& sums, const std::vector<double>& numbers, const std::vector<bool>& matched)
{
    const qint64 bucket = k & 3;
    for (const Slot& slot : places) {
        if ((slot.match >= 0 && !matched[size_t(slot.match)]) || (k & slot.flags) != slot.flags)
            continue;
        const Money fig = sums[size_t(slot.figure)], ser = sums[size_t(slot.service)], tax = sums[size_t(slot.tax)];
        const double cover = slot.persons >= 0 ? numbers[size_t(slot.persons)] : n;
        for (int period = 0; period < 3; ++period) {
            if (period == 0 && (bucket != 0 || (slot.positive != 0 && (k & slot.positive) == 0)))
                continue;
            if (period == 1 && bucket > 1)
                continue;
            Figures& x = out[size_t(slot.head)].period[period];
            x.amount += fig;
            x.cover += cover;
            x.total += fig + ser + tax;
            x.service += ser;
            x.tax += tax;
        }
    }
}

// Each relation's grouping, built once per way its sums are made.
struct RelationRun {
    GroupSpec spec;
    std::vector<Slot> places;
    QStringList columns, matchColumns;
    Params matchParams;
    bool inProgram = false;
};

RelationRun build(const QString& relation, const std::vector<const Head*>& heads,
                  const std::vector<std::pair<int, int>>& members, bool inProgram)
{
    // The relation is read once, its rows of the year folded into as few
    // groups as the heads can tell apart: one flag per distinct source
    // condition, one per figure a day counts only above 0, and the
    // period bucket (0 the day, 1 the rest of the month, 2 the rest of
    // the year; the periods nest). The heads' conditional sums then run
    // over those groups, not over every line: a year costs about one
    // pass over its lines.
    //
    // The flags and the bucket are one whole number per row, the bucket
    // in its two lowest bits and a bit per flag above them, and the rows
    // are grouped by the grouped columns and that one number: PostgreSQL
    // guesses the groups of each expression apart and multiplies the
    // guesses, and with a column per flag it expected tens of thousands
    // of groups where there are tens, sorted the lines instead of
    // hashing them and spilled the sort to disk.
    RelationRun run;
    run.inProgram = inProgram;
    GroupSpec& spec = run.spec;
    spec.relation = relation;
    const auto flagTest = [](qint64 bit) { return QStringLiteral("(k & %1) <> 0").arg(bit); };
    const auto sumName = [](int i) { return QStringLiteral("s%1").arg(i); };

    // Which sources a group counts in is worked out once per group and
    // source condition (a column m0, m1, ... each 1 or 0) and the sums
    // test that column: a source's codes and values stand once in the
    // statement, not in each of its fifteen sums. A statement of a
    // hundred sums over a few groups otherwise took PostgreSQL longer to
    // plan than to run.
    MatchColumns matches;
    const auto matchOf = [&](const QString& expr, const Params& ps) {
        return matches.of(expr, ps, run.matchColumns, run.matchParams);
    };
    for (const auto& [h, s] : members) {
        const Source& src = heads[size_t(h)]->sources[size_t(s)];
        noteReads(spec, src);
        Slot slot{h, s, int(run.columns.size())};
        QStringList tests, groupTests;  // all the parts; the grouped columns' alone
        Params testParams;
        for (const Part& part : conditionParts(src)) {
            if (part.column.isEmpty()) {
                const qint64 bit = spec.flagBit(part.expr, part.params);
                slot.flags |= bit;
                tests << flagTest(bit);
            } else {
                if (!spec.groupColumns.contains(part.column))
                    spec.groupColumns << part.column;
                tests << part.expr;
                groupTests << part.expr;
                testParams += part.params;
            }
        }
        // The program tests the flags on the groups' k itself; in the
        // match column they would only repeat it.
        QString matches = QStringLiteral("1 = 1");
        if (inProgram) {
            if (!groupTests.isEmpty())
                slot.match = matchOf(groupTests.join(QStringLiteral(" AND ")), testParams);
        } else if (!tests.isEmpty()) {
            slot.match = matchOf(tests.join(QStringLiteral(" AND ")), testParams);
            matches = QStringLiteral("m%1 = 1").arg(slot.match);
        }
        if (src.positiveToday)
            slot.positive = spec.flagBit(QStringLiteral("%1 > 0").arg(src.figure), {});
        slot.figure = spec.sumOf(src.figure);
        slot.service = spec.sumOf(src.serviceColumn);
        slot.tax = spec.sumOf(src.taxColumn);
        if (heads[size_t(h)]->cover == Cover::Persons)
            slot.persons = spec.sumOf(QStringLiteral("person"));
        run.places.push_back(slot);
        if (inProgram)
            continue;
        const QString positive = slot.positive != 0 ? flagTest(slot.positive) : QString();
        const QString fig = sumName(slot.figure);
        const QString ser = sumName(slot.service);
        const QString tax = sumName(slot.tax);
        const QString cover = slot.persons >= 0 ? sumName(slot.persons) : QStringLiteral("n");
        for (int period = 0; period < 3; ++period) {
            QString when = matches;
            // The bucket is the number's two lowest bits.
            if (period == 0) {
                when += QStringLiteral(" AND (k & 3) = 0");
                if (!positive.isEmpty())
                    when += QStringLiteral(" AND ") + positive;
            } else if (period == 1) {
                when += QStringLiteral(" AND (k & 3) <= 1");
            }
            for (const QString& e : {fig, cover, fig + QLatin1Char('+') + ser + QLatin1Char('+') + tax, ser, tax}) {
                run.columns << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)").arg(when, e);
            }
        }
    }
    return run;
}

}  // namespace

Periods Periods::of(const QDate& reportDate)
{
    return {reportDate, QDate(reportDate.year(), reportDate.month(), 1), QDate(reportDate.year(), 1, 1)};
}

double significant15(double v)
{
    if (v == 0 || !std::isfinite(v))
        return 0;
    const double r = QString::number(v, 'g', 15).toDouble();
    return r == 0 ? 0 : r;  // never a negative zero
}

namespace {

// The heads of the table and the tallies, and their sources by relation in
// the order the heads first name them.
std::vector<const Head*> headsOf(const HeadTable& table, const HeadTable& tallies, QStringList& relations,
                                 QHash<QString, std::vector<std::pair<int, int>>>& byRelation)
{
    std::vector<const Head*> heads;
    for (const HeadTable* t : {&table, &tallies})
        for (const Head& h : *t)
            heads.push_back(&h);
    for (size_t h = 0; h < heads.size(); ++h)
        for (size_t s = 0; s < heads[h]->sources.size(); ++s) {
            const QString& r = heads[h]->sources[s].relation;
            if (!byRelation.contains(r))
                relations << r;
            byRelation[r].push_back({int(h), int(s)});
        }
    return heads;
}

// A table's heads by relation, with each relation's grouping built for the
// sums made in the program and, once asked for, in the statement.
struct Built {
    std::vector<const Head*> heads;
    QStringList relations;
    QHash<QString, std::vector<std::pair<int, int>>> byRelation;
    std::vector<RelationRun> inProgram;                   // per relation
    std::vector<std::optional<RelationRun>> inStatement;  // per relation
};

Built built(const HeadTable& table, const HeadTable& tallies)
{
    Built b;
    b.heads = headsOf(table, tallies, b.relations, b.byRelation);
    for (const QString& relation : b.relations)
        b.inProgram.push_back(build(relation, b.heads, b.byRelation.value(relation), true));
    b.inStatement.resize(b.relations.size());
    return b;
}

}  // namespace

std::vector<GroupSpec> groupSpecsOf(const HeadTable& table, const HeadTable& tallies)
{
    std::vector<GroupSpec> out;
    for (RelationRun& run : built(table, tallies).inProgram)
        out.push_back(std::move(run.spec));
    return out;
}

std::vector<HeadFigures> computeHeads(Database& db, const HeadTable& table, const Periods& p, const HeadTable& tallies,
                                      SumGroups sumGroups, Table kept)
{
    // The statements' texts of a kept table are built once a thread (a
    // control sheet's some hundred conditions took a sixth of its print);
    // the figures of a run point into the table either way.
    Built fresh;
    Built* b = &fresh;
    if (kept == Table::Kept && tallies.empty()) {
        thread_local std::map<const HeadTable*, Built> keptBuilt;
        auto it = keptBuilt.find(&table);
        if (it == keptBuilt.end())
            it = keptBuilt.emplace(&table, built(table, tallies)).first;
        b = &it->second;
    } else {
        fresh = built(table, tallies);
    }
    const std::vector<const Head*>& heads = b->heads;
    std::vector<HeadFigures> out(heads.size());
    for (size_t h = 0; h < heads.size(); ++h)
        out[h].head = heads[h];
    largeAggregates(db);

    // A relation kept per closed day sums its groups in the program: its
    // closed days come grouped already, a few rows a day.
    std::vector<const RelationRun*> runs;
    for (size_t i = 0; i < b->inProgram.size(); ++i) {
        const RelationRun* run = &b->inProgram[i];
        if (!keptPerDay(run->spec) && sumGroups == SumGroups::InStatement) {
            std::optional<RelationRun>& inStatement = b->inStatement[i];
            if (!inStatement)
                inStatement = build(run->spec.relation, heads, b->byRelation.value(run->spec.relation), false);
            run = &*inStatement;
        }
        runs.push_back(run);
    }
    std::vector<const GroupSpec*> specs;
    for (const RelationRun* run : runs)
        specs.push_back(&run->spec);
    const DayState state = prepareDaySums(db, specs, p.yearStart);

    for (const RelationRun* made : runs) {
        const RelationRun& run = *made;
        const QString& relation = run.spec.relation;
        const std::vector<Slot>& places = run.places;
        Params params = run.matchParams;
        const QString groups = groupsSql(run.spec, state, p.yearStart, p.day,
                                         QStringLiteral("CASE WHEN %1 = ? THEN 0 WHEN %1 >= ? THEN 1 ELSE 2 END"),
                                         {p.day, p.monthStart}, db.dialect(), params);
        // The groups with their match columns are a CTE kept apart from the
        // sums (MATERIALIZED): PostgreSQL would otherwise copy each match
        // expression into every sum that tests it. It holds a few dozen rows.
        QStringList grouped{QStringLiteral("g.*")};
        grouped += run.matchColumns;
        if (run.inProgram) {
            const RecordSet rs = db.query(
                QStringLiteral("SELECT %1 FROM (%2) g").arg(grouped.join(QStringLiteral(", ")), groups), params);
            const auto column = [&](const QString& name) {
                const int c = rs.columnIndex(name);
                if (c < 0)
                    throw DbError(QStringLiteral("The grouped rows of %1 have no column %2").arg(relation, name));
                return size_t(c);
            };
            const size_t kc = column(QStringLiteral("k")), nc = column(QStringLiteral("n"));
            std::vector<size_t> sc, mc;
            for (int i = 0; i < run.spec.sumColumns.size(); ++i)
                sc.push_back(column(QStringLiteral("s%1").arg(i)));
            for (int i = 0; i < run.matchColumns.size(); ++i)
                mc.push_back(column(QStringLiteral("m%1").arg(i)));
            std::vector<Money> sums(sc.size());
            std::vector<double> numbers(sc.size());
            std::vector<bool> matched(mc.size());
            // The sums through moneyAt: it keeps a sum's exact decimal where a
            // double would round one of more than fifteen digits.
            for (int r = 0; r < rs.rowCount(); ++r) {
                for (size_t i = 0; i < sc.size(); ++i) {
                    sums[i] = rs.row(r).moneyField(int(sc[i]));
                    numbers[i] = variantNumber(rs.row(r).field(int(sc[i])));
                }
                for (size_t i = 0; i < mc.size(); ++i)
                    matched[i] = variantNumber(rs.row(r).field(int(mc[i]))) != 0;
                addGroup(out, places, qint64(std::llround(variantNumber(rs.row(r).field(int(kc))))),
                         variantNumber(rs.row(r).field(int(nc))), sums, numbers, matched);
            }
            continue;
        }
        const RecordSet rs = db.query(QStringLiteral("WITH h AS MATERIALIZED (SELECT %1 FROM (%2) g) SELECT %3 FROM h")
                                          .arg(grouped.join(QStringLiteral(", ")), groups,
                                               run.columns.join(QStringLiteral(", "))),
                                      params);
        for (const Slot& slot : places) {
            HeadFigures& f = out[size_t(slot.head)];
            for (int period = 0; period < 3; ++period) {
                const int c = slot.firstColumn + period * 5;
                Figures& x = f.period[period];
                x.amount += rs.row(0).moneyField(c);
                x.cover += variantNumber(rs.row(0).field(c + 1));
                x.total += rs.row(0).moneyField(c + 2);
                x.service += rs.row(0).moneyField(c + 3);
                x.tax += rs.row(0).moneyField(c + 4);
            }
        }
    }
    for (HeadFigures& f : out) {
        const qint64 sign = f.head->sign == Sign::Negated ? -1 : 1;
        for (Figures& x : f.period) {
            x.amount *= sign;
            x.total *= sign;
            x.service *= sign;
            x.tax *= sign;
            x.cover = f.head->cover == Cover::None ? 0 : significant15(x.cover);
        }
    }
    return out;
}

namespace {

Row adminRow(const HeadFigures& f, int order, RowForm form)
{
    const Head& h = *f.head;
    const Figures* x = f.period;
    Row r{{QStringLiteral("fldId"), h.id}, {QStringLiteral("fldGrpId"), h.group}, {QStringLiteral("fldHead"), h.name}};
    static const char* covers[] = {"fldCoverT", "fldCoverM", "fldCoverY"};
    static const char* revs[] = {"fldRevTod", "fldRevMtd", "fldRevYtd"};
    static const char* totals[] = {"fldTotalTod", "fldTotalMtd", "fldTotalYtd"};
    for (int i = 0; i < 3; ++i) {
        double cover = x[i].cover;
        Money rev = x[i].amount, total = x[i].total;
        switch (form) {
        case RowForm::Revenue:
            break;
        case RowForm::ServiceCharge:
            cover = 0, rev = x[i].service, total = Money();
            break;
        case RowForm::Vat:
            cover = 0, rev = x[i].tax, total = Money();
            break;
        case RowForm::NightAudit:
            // The day alone: count, amount with service and VAT, service, VAT.
            cover = i == 0 ? x[0].cover : 0;
            rev = i == 0 ? x[0].total : i == 1 ? x[0].service : x[0].tax;
            total = Money();
            break;
        }
        r.set(QString::fromLatin1(covers[i]), qint64(std::llround(cover)));
        r.set(QString::fromLatin1(revs[i]), rev);
        r.set(QString::fromLatin1(totals[i]), total);
    }
    r.set(QStringLiteral("fldOrder"), order);
    return r;
}

Row serVatRow(const HeadFigures& f, int order)
{
    Row r;
    static const char* names[3][2] = {{"serT", "vatT"}, {"serM", "vatM"}, {"serY", "vatY"}};
    for (int i = 0; i < 3; ++i) {
        r.set(QString::fromLatin1(names[i][0]), f.period[i].service);
        r.set(QString::fromLatin1(names[i][1]), f.period[i].tax);
    }
    r.set(QStringLiteral("fldOrder"), order);
    return r;
}

}  // namespace

std::vector<HeadFigures> runHeads(Database& db, const HeadTable& heads, const Periods& p, RowForm form,
                                  const HeadTable& tallies)
{
    std::vector<HeadFigures> figures;
    const bool serVat = form == RowForm::Revenue;
    QStringList tables{QStringLiteral("tblAdminRev")};
    if (serVat)
        tables << QStringLiteral("tblSerVatPesk");
    replaceWorkRows(db, tables, [&] {
        figures = computeHeads(db, heads, p, tallies);
        std::vector<QVector<Row>> rows(size_t(tables.size()));
        for (size_t i = 0; i < heads.size(); ++i) {
            rows[0] << adminRow(figures[i], int(i), form);
            if (serVat)
                rows[1] << serVatRow(figures[i], int(i));
        }
        return rows;
    });
    return figures;
}

namespace {

// One relation of the period statements' sources: its grouping, and for each
// source the match column its grouped tests take (-1: none), the flags it
// needs and the summed columns of its figure, service charge, VAT and tips.
struct SourceRun {
    GroupSpec spec;
    QStringList matchColumns;
    Params matchParams;
    struct Place {
        int source;
        int match = -1;
        qint64 flags = 0;
        int sums[4] = {-1, -1, -1, -1};
    };
    std::vector<Place> places;
};

SourceRun buildSources(const QString& relation, const std::vector<const Source*>& sources, const std::vector<int>& which)
{
    SourceRun run;
    run.spec.relation = relation;
    MatchColumns matches;
    for (int i : which) {
        const Source& src = *sources[size_t(i)];
        noteReads(run.spec, src);
        SourceRun::Place place;
        place.source = i;
        QStringList groupTests;
        Params testParams;
        for (const Part& part : conditionParts(src)) {
            if (part.column.isEmpty()) {
                place.flags |= run.spec.flagBit(part.expr, part.params);
            } else {
                if (!run.spec.groupColumns.contains(part.column))
                    run.spec.groupColumns << part.column;
                groupTests << part.expr;
                testParams += part.params;
            }
        }
        if (!groupTests.isEmpty())
            place.match =
                matches.of(groupTests.join(QStringLiteral(" AND ")), testParams, run.matchColumns, run.matchParams);
        const QString* cols[4] = {&src.figure, &src.serviceColumn, &src.taxColumn, &src.tipsColumn};
        for (int c = 0; c < 4; ++c)
            if (!cols[c]->isEmpty())
                place.sums[c] = run.spec.sumOf(*cols[c]);
        run.places.push_back(place);
    }
    return run;
}

// The sources grouped by relation, in the order they are named: each
// relation with the places of its sources.
std::vector<std::pair<QString, std::vector<int>>> byRelation(const std::vector<const Source*>& sources)
{
    std::vector<std::pair<QString, std::vector<int>>> out;
    for (size_t i = 0; i < sources.size(); ++i) {
        const QString& r = sources[i]->relation;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.first == r; });
        if (it == out.end())
            it = out.insert(out.end(), {r, {}});
        it->second.push_back(int(i));
    }
    return out;
}

std::vector<SourceRun> sourceRuns(const std::vector<const Source*>& sources)
{
    std::vector<SourceRun> runs;
    for (const auto& [relation, places] : byRelation(sources))
        runs.push_back(buildSources(relation, sources, places));
    return runs;
}

// The sources over one span: each relation's groups (its closed days kept
// per day where it may be), each source's figures added in the program.
std::vector<std::vector<SourceSums>> sumOneSpan(Database& db, const std::vector<const Source*>& sources,
                                                const DateSpan& span)
{
    std::vector<std::vector<SourceSums>> out(sources.size(), std::vector<SourceSums>(1));
    const std::vector<SourceRun> runs = sourceRuns(sources);
    std::vector<const GroupSpec*> specs;
    for (const SourceRun& run : runs)
        specs.push_back(&run.spec);
    const DayState state = prepareDaySums(db, specs, span.from);
    for (const SourceRun& run : runs) {
        Params params = run.matchParams;
        const QString groups =
            groupsSql(run.spec, state, span.from, span.to, QStringLiteral("0"), {}, db.dialect(), params);
        QStringList grouped{QStringLiteral("g.*")};
        grouped += run.matchColumns;
        const RecordSet rs =
            db.query(QStringLiteral("SELECT %1 FROM (%2) g").arg(grouped.join(QStringLiteral(", ")), groups), params);
        const int kc = rs.columnIndex(QStringLiteral("k")), nc = rs.columnIndex(QStringLiteral("n"));
        std::vector<int> sc, mc;
        for (int i = 0; i < run.spec.sumColumns.size(); ++i)
            sc.push_back(rs.columnIndex(QStringLiteral("s%1").arg(i)));
        for (int i = 0; i < run.matchColumns.size(); ++i)
            mc.push_back(rs.columnIndex(QStringLiteral("m%1").arg(i)));
        for (int r = 0; r < rs.rowCount(); ++r) {
            const qint64 k = qint64(std::llround(variantNumber(rs.row(r).field(kc))));
            const qint64 n = qint64(std::llround(variantNumber(rs.row(r).field(nc))));
            for (const SourceRun::Place& place : run.places) {
                if ((k & place.flags) != place.flags)
                    continue;
                if (place.match >= 0 && variantNumber(rs.row(r).field(mc[size_t(place.match)])) == 0)
                    continue;
                SourceSums& x = out[size_t(place.source)][0];
                Money* into[4] = {&x.figure, &x.service, &x.tax, &x.tips};
                for (int c = 0; c < 4; ++c)
                    if (place.sums[c] >= 0)
                        *into[c] += rs.row(r).moneyField(sc[size_t(place.sums[c])]);
                x.rows += n;
            }
        }
    }
    return out;
}

}  // namespace

std::vector<GroupSpec> groupSpecsOf(const std::vector<const Source*>& sources)
{
    std::vector<GroupSpec> out;
    for (const SourceRun& run : sourceRuns(sources))
        out.push_back(run.spec);
    return out;
}

std::vector<std::vector<SourceSums>> sumSources(Database& db, const std::vector<const Source*>& sources,
                                                const std::vector<DateSpan>& spans)
{
    if (spans.size() == 1) {
        largeAggregates(db);
        return sumOneSpan(db, sources, spans.front());
    }
    std::vector<std::vector<SourceSums>> out(sources.size(), std::vector<SourceSums>(spans.size()));
    if (spans.empty())
        return out;
    QDate first = spans.front().from, last = spans.front().to;
    for (const DateSpan& d : spans) {
        first = std::min(first, d.from);
        last = std::max(last, d.to);
    }

    largeAggregates(db);
    // One span over the whole range needs no date test of its own.
    const bool wholeRange = spans.size() == 1;
    for (const auto& [relation, places] : byRelation(sources)) {
        // The inner SELECT groups the rows by the columns the sources test
        // and sums the columns they add; the outer one adds the groups each
        // source's condition takes. A year of lines comes down to a few
        // groups per code before any condition is tested.
        QStringList tested, summed, sums, groupedTests;
        QStringList allCodes;
        bool everyCoded = true;
        auto test = [&](bool used, const QString& column) {
            if (used && !tested.contains(column, Qt::CaseInsensitive))
                tested << column;
        };
        Params params;
        for (int i : places) {
            const Source& src = *sources[size_t(i)];
            everyCoded = everyCoded && !src.codes.isEmpty();
            for (const QString& c : src.codes)
                if (!allCodes.contains(c, Qt::CaseInsensitive))
                    allCodes << c;
            test(!src.codes.isEmpty(), QStringLiteral("scode"));
            test(src.notVoided, QStringLiteral("Bfast"));
            test(src.payWords, src.payColumn);
            test(!src.roomsLeftOut.isEmpty(), QStringLiteral("roomno"));
            test(!src.itemTypes.isEmpty() || !src.itemTypesLeftOut.isEmpty(), QStringLiteral("itemtype"));
            test(!src.hall.isEmpty(), QStringLiteral("BanCon"));
            test(src.settledAsPaid, QStringLiteral("credittype"));
            test(!src.foodType.isEmpty(), QStringLiteral("FoodType"));
            test(!src.textNotLike.isEmpty(), QStringLiteral("Sname"));
            test(!src.guestTypesLeftOut.isEmpty(), QStringLiteral("gtype"));
            test(!wholeRange, QStringLiteral("date"));
            for (const Part& part : conditionParts(src))
                if (!part.column.isEmpty() && !groupedTests.contains(part.column, Qt::CaseInsensitive))
                    groupedTests << part.column;
            for (const DateSpan& d : spans) {
                Params cp;
                QString cond = condition(src, cp);
                if (!wholeRange) {
                    cond += QStringLiteral(" AND date >= ? AND date <= ?");
                    cp << d.from << d.to;
                }
                for (const QString& col : {src.figure, src.serviceColumn, src.taxColumn, src.tipsColumn}) {
                    if (col.isEmpty()) {
                        sums << QStringLiteral("0");
                        continue;
                    }
                    int k = 0;
                    while (k < summed.size() && summed[k].compare(col, Qt::CaseInsensitive) != 0)
                        ++k;
                    if (k == summed.size()) {
                        k = int(summed.size());
                        summed << col;
                    }
                    sums << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN s%2 ELSE 0 END), 0)").arg(cond).arg(k);
                    params += cp;
                }
                sums << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN n ELSE 0 END), 0)").arg(cond);
                params += cp;
            }
        }
        // The columns the grouped parts test are given folded, as the parts
        // compare them; the others as they are, for the row flags.
        QStringList inner;
        for (const QString& column : tested)
            inner << (groupedTests.contains(column, Qt::CaseInsensitive) ? groupedColumn(column) : column);
        for (int k = 0; k < summed.size(); ++k)
            inner << QStringLiteral("SUM(COALESCE(%1, 0)) AS s%2").arg(summed[k]).arg(k);
        inner << QStringLiteral("COUNT(*) AS n");
        Params where = {first, last};
        QString filter = QStringLiteral("date >= ? AND date <= ?");
        // Only rows of the sources' codes can count.
        if (everyCoded) {
            filter += QStringLiteral(" AND scode IN (%1)").arg(placeholders(int(allCodes.size())));
            appendAll(where, allCodes);
        }
        QStringList groupBy;
        for (int i = 1; i <= tested.size(); ++i)
            groupBy << QString::number(i);
        const QString grouping =
            tested.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "));
        const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3 WHERE %4%5) x")
                                          .arg(sums.join(QStringLiteral(", ")), inner.join(QStringLiteral(", ")),
                                               relation, filter, grouping),
                                      params + where);
        int c = 0;
        for (int i : places)
            for (size_t d = 0; d < spans.size(); ++d) {
                SourceSums& x = out[size_t(i)][d];
                for (Money* v : {&x.figure, &x.service, &x.tax, &x.tips})
                    *v = rs.row(0).moneyField(c++);
                x.rows = qint64(std::llround(variantNumber(rs.row(0).field(c++))));
            }
    }
    return out;
}

}  // namespace hotel::reports
