/*
 * Sums revenue figures out of the database by building conditional-aggregate SQL from descriptions
 * of sources, and stores results as rows of the workstation. One helper turns a source into a
 * condition with its bound values, and both summing functions use it, so they agree on which lines
 * count. Sources that read the same relation share one statement, and the result columns are read
 * back strictly in the order they were written. runHeads computes the heads and replaces their
 * work rows in one transaction; replaceWorkRows does the same for rows a caller computes.
 */
#include "headengine.h"

#include "common/rows.h"

#include <QHash>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace hotel::reports {

namespace {

// Pay words whose bills are no revenue.
const QStringList& freeWords()
{
    // The condition takes both the number of its marks and the values bound to them from this
    // list, so a word added here changes the two together.
    static const QStringList w = {QStringLiteral("Complimentary"), QStringLiteral("Void"), QStringLiteral("House Use"),
                                  QStringLiteral("Entertainment")};
    return w;
}

QString placeholders(int n)
{
    // A count of 3 gives "?,?,?". A count of 0 gives an empty text, which would leave an empty IN
    // list, so callers make sure they have values first.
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

// The source's condition besides the period, with its values.
QString condition(const Source& s, Params& params)
{
    // Values are bound by position, so each part must append its values in the order its marks
    // appear. Two codes A and B with food type F give "scode IN (?,?) AND FoodType = ?" and the
    // values A, B, F.
    QStringList parts;
    if (!s.codes.isEmpty()) {
        parts << QStringLiteral("scode IN (%1)").arg(placeholders(int(s.codes.size())));
        appendAll(params, s.codes);
    }
    // A line without a void mark is a live line.
    if (s.notVoided)
        parts << QStringLiteral("(Bfast IS NULL OR Bfast <> 'Y')");
    // A bill without a pay word is revenue like any other.
    if (s.payWords) {
        // In SQL a NULL compared by NOT IN is never true, so bills without a pay word drop out
        // unless payNullCounts adds the IS NULL branch.
        const QString notFree =
            QStringLiteral("%1 NOT IN (%2)").arg(s.payColumn, placeholders(int(freeWords().size())));
        parts << (s.payNullCounts ? QStringLiteral("(%1 IS NULL OR %2)").arg(s.payColumn, notFree) : notFree);
        appendAll(params, freeWords());
    }
    if (!s.foodType.isEmpty()) {
        parts << QStringLiteral("FoodType = ?");
        params << s.foodType;
    }
    if (!s.roomsLeftOut.isEmpty()) {
        parts << QStringLiteral("(roomno IS NULL OR roomno NOT IN (%1))").arg(placeholders(int(s.roomsLeftOut.size())));
        for (const QString& r : s.roomsLeftOut)
            params << r.toInt();
    }
    if (!s.itemTypes.isEmpty()) {
        parts << QStringLiteral("itemtype IN (%1)").arg(placeholders(int(s.itemTypes.size())));
        appendAll(params, s.itemTypes);
    }
    if (!s.itemTypesLeftOut.isEmpty()) {
        parts << QStringLiteral("itemtype NOT IN (%1)").arg(placeholders(int(s.itemTypesLeftOut.size())));
        appendAll(params, s.itemTypesLeftOut);
    }
    if (!s.hall.isEmpty()) {
        parts << QStringLiteral("BanCon = ?");
        params << s.hall;
    }
    if (s.settledAsPaid) {
        parts << QStringLiteral("credittype NOT IN (?, ?)");
        params << QStringLiteral("Complimentary") << QStringLiteral("VOID");
    }
    // A source without tests still yields a condition, so callers can append " AND ..." without
    // checking for an empty text.
    return parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
}

// Where one source's figures land in the statement's result row.
struct Slot {
    int head;
    int source;
    int firstColumn;  // 15 columns: per period amount, cover, total, service, tax
};

}  // namespace

Periods Periods::of(const QDate& reportDate)
{
    // The day itself, the first of its month and the first of its year: 15 March 2024 gives 15
    // March, 1 March and 1 January 2024.
    return {reportDate, QDate(reportDate.year(), reportDate.month(), 1), QDate(reportDate.year(), 1, 1)};
}

double significant15(double v)
{
    // Infinities and NaN count as zero. A negative zero, as from -1 times an empty sum, also
    // compares equal to 0 and leaves here as plain zero.
    if (v == 0 || !std::isfinite(v))
        return 0;
    // Going through 15 significant digits removes the noise of binary addition: 0.1 + 0.2 is held
    // as 0.30000000000000004 and comes back as 0.3.
    const double r = QString::number(v, 'g', 15).toDouble();
    return r == 0 ? 0 : r;  // never a negative zero
}

std::vector<HeadFigures> computeHeads(Database& db, const HeadTable& heads, const Periods& p)
{
    std::vector<HeadFigures> out(heads.size());
    // Each result points into the caller's table rather than copying the head, so heads must
    // outlive the returned figures.
    for (size_t h = 0; h < heads.size(); ++h)
        out[h].head = &heads[h];

    // The sources grouped by relation, in the order the heads first name them.
    QStringList relations;
    QHash<QString, std::vector<std::pair<int, int>>> byRelation;
    for (size_t h = 0; h < heads.size(); ++h)
        for (size_t s = 0; s < heads[h].sources.size(); ++s) {
            const QString& r = heads[h].sources[s].relation;
            if (!byRelation.contains(r))
                relations << r;
            byRelation[r].push_back({int(h), int(s)});
        }

    for (const QString& relation : relations) {
        QStringList columns;
        Params params;
        std::vector<Slot> places;
        for (const auto& [h, s] : byRelation.value(relation)) {
            const Source& src = heads[h].sources[s];
            // The column count before this source adds its own is where its figures begin: 0 for
            // the first source of the relation, 15 for the second.
            places.push_back({h, s, int(columns.size())});
            for (int period = 0; period < 3; ++period) {
                Params cp;
                QString cond = condition(src, cp);
                if (period == 0) {
                    cond += QStringLiteral(" AND date = ?");
                    cp << p.day;
                    // Lines that are not positive are left out of the day's figures alone; the
                    // month and the year still add them.
                    if (src.positiveToday)
                        cond += QStringLiteral(" AND %1 > 0").arg(src.figure);
                } else {
                    // No upper bound is needed here, because the statement's WHERE already stops
                    // at the report day.
                    cond += QStringLiteral(" AND date >= ?");
                    cp << (period == 1 ? p.monthStart : p.yearStart);
                }
                const QString fig = QStringLiteral("COALESCE(%1, 0)").arg(src.figure);
                const QString ser = QStringLiteral("COALESCE(%1, 0)").arg(src.serviceColumn);
                const QString tax = QStringLiteral("COALESCE(%1, 0)").arg(src.taxColumn);
                // Heads that count persons add up the person column; for the others each line that
                // meets the condition counts as one.
                const QString cover = heads[h].cover == Cover::Persons ? QStringLiteral("COALESCE(person, 0)")
                                                                       : QStringLiteral("1");
                // This order is what the reading loop below relies on. Each of the five columns
                // repeats the condition, so its values are appended five times: a source with two
                // codes has three values per period, and 5 columns times 3 periods times 3 values
                // makes 45.
                for (const QString& e : {fig, cover, fig + QLatin1Char('+') + ser + QLatin1Char('+') + tax, ser, tax}) {
                    columns << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)").arg(cond, e);
                    params += cp;
                }
            }
        }
        // The WHERE marks stand after those of the columns, so their values go last. The range
        // starts at the year, the earliest of the three starts.
        params << p.yearStart << p.day;
        const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE date >= ? AND date <= ?")
                                          .arg(columns.join(QStringLiteral(", ")), relation),
                                      params);
        for (const Slot& slot : places) {
            HeadFigures& f = out[size_t(slot.head)];
            for (int period = 0; period < 3; ++period) {
                // For a source whose columns begin at 15, the month begins at 20: amount 20, cover
                // 21, total 22, service 23 and tax 24.
                const int c = slot.firstColumn + period * 5;
                Figures& x = f.period[period];
                // Added rather than assigned, because a head may draw on several sources, even in
                // different relations.
                x.amount += variantNumber(rs.at(0, c));
                x.cover += variantNumber(rs.at(0, c + 1));
                x.total += variantNumber(rs.at(0, c + 2));
                x.service += variantNumber(rs.at(0, c + 3));
                x.tax += variantNumber(rs.at(0, c + 4));
            }
        }
    }

    for (HeadFigures& f : out) {
        // Sign and rounding are applied once, after the sources are added up. The cover is never
        // negated: a negated head with amount 250 and cover 3 becomes -250 and 3.
        const double sign = f.head->sign == Sign::Negated ? -1 : 1;
        for (Figures& x : f.period) {
            x.amount = significant15(sign * x.amount);
            x.total = significant15(sign * x.total);
            x.service = significant15(sign * x.service);
            x.tax = significant15(sign * x.tax);
            x.cover = f.head->cover == Cover::None ? 0 : significant15(x.cover);
        }
    }
    return out;
}

namespace {

// The form decides what the same nine columns carry, so whatever reads the rows must know which
// form they were written in.
Row adminRow(const HeadFigures& f, int order, RowForm form)
{
    const Head& h = *f.head;
    const Figures* x = f.period;
    Row r{{QStringLiteral("fldId"), h.id}, {QStringLiteral("fldGrpId"), h.group}, {QStringLiteral("fldHead"), h.name}};
    static const char* covers[] = {"fldCoverT", "fldCoverM", "fldCoverY"};
    static const char* revs[] = {"fldRevTod", "fldRevMtd", "fldRevYtd"};
    static const char* totals[] = {"fldTotalTod", "fldTotalMtd", "fldTotalYtd"};
    for (int i = 0; i < 3; ++i) {
        double cover = x[i].cover, rev = x[i].amount, total = x[i].total;
        switch (form) {
        case RowForm::Revenue:
            break;
        case RowForm::ServiceCharge:
            cover = 0, rev = x[i].service, total = 0;
            break;
        case RowForm::Vat:
            cover = 0, rev = x[i].tax, total = 0;
            break;
        case RowForm::NightAudit:
            // The day alone: count, amount with service and VAT, service, VAT.
            cover = i == 0 ? x[0].cover : 0;
            // The three revenue columns do not mean day, month and year in this form. With 100
            // today plus 10 service and 15 VAT, fldRevTod holds 125, fldRevMtd 10 and fldRevYtd
            // 15, and only fldCoverT holds the count.
            rev = i == 0 ? x[0].total : i == 1 ? x[0].service : x[0].tax;
            total = 0;
            break;
        }
        r.set(QString::fromLatin1(covers[i]), qint64(std::llround(cover)));
        r.set(QString::fromLatin1(revs[i]), rev);
        r.set(QString::fromLatin1(totals[i]), total);
    }
    r.set(QStringLiteral("fldOrder"), order);
    return r;
}

// Service and VAT for the three periods. The row carries no head id; fldOrder is the same index
// its adminRow counterpart gets and is what pairs the two.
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

std::vector<HeadFigures> runHeads(Database& db, const HeadTable& heads, const Periods& p, RowForm form)
{
    std::vector<HeadFigures> figures;
    const bool serVat = form == RowForm::Revenue;
    // tblSerVatPesk is touched for the Revenue form alone; a run in another form leaves its rows
    // as they are.
    auto clear = [&] {
        WorkTable(db, QStringLiteral("tblAdminRev")).clear();
        if (serVat)
            WorkTable(db, QStringLiteral("tblSerVatPesk")).clear();
    };
    try {
        // The block may run more than once. It can be repeated because figures is assigned afresh
        // and the row lists are created inside it, so nothing of a failed attempt is carried over.
        db.retrying([&] {
            Transaction t(db);
            figures = computeHeads(db, heads, p);
            clear();
            QVector<Row> admin, sv;
            for (size_t i = 0; i < figures.size(); ++i) {
                admin << adminRow(figures[i], int(i), form).set(WorkTable::column(), db.workstation());
                if (serVat)
                    sv << serVatRow(figures[i], int(i)).set(WorkTable::column(), db.workstation());
            }
            insertRows(db, QStringLiteral("tblAdminRev"), admin);
            if (serVat)
                insertRows(db, QStringLiteral("tblSerVatPesk"), sv);
            t.commit();
        });
    } catch (const DbError&) {
        // A failed run prints nothing: the workstation's rows of the run
        // before are emptied too, so no stale statement can be taken for it.
        if (!db.inTransaction()) {
            // Skipped while a transaction is still open. If this clearing fails too, its error is
            // swallowed so that the caller receives the one that stopped the run.
            try {
                clear();
            } catch (const DbError&) {
            }
        }
        throw;
    }
    return figures;
}

std::vector<std::vector<SourceSums>> sumSources(Database& db, const std::vector<const Source*>& sources,
                                                const std::vector<DateSpan>& spans)
{
    // Indexed by source, then by span, both in the caller's order. With no spans each source gets
    // an empty list, and the return comes before front() is called on an empty vector.
    std::vector<std::vector<SourceSums>> out(sources.size(), std::vector<SourceSums>(spans.size()));
    if (spans.empty())
        return out;
    // One range from the earliest start to the latest end limits what is read. Spans of 1 to 10
    // June and 20 to 30 June read the whole of June; a line of 15 June is read but meets neither
    // span's date test.
    QDate first = spans.front().from, last = spans.front().to;
    for (const DateSpan& d : spans) {
        first = std::min(first, d.from);
        last = std::max(last, d.to);
    }

    // The sources grouped by relation, in the order they are named.
    QStringList relations;
    QHash<QString, std::vector<int>> byRelation;
    for (size_t i = 0; i < sources.size(); ++i) {
        const QString& r = sources[i]->relation;
        if (!byRelation.contains(r))
            relations << r;
        byRelation[r].push_back(int(i));
    }

    // One span over the whole range needs no date test of its own.
    const bool wholeRange = spans.size() == 1;
    for (const QString& relation : relations) {
        // The inner SELECT groups the rows by the columns the sources test
        // and sums the columns they add; the outer one adds the groups each
        // source's condition takes. A year of lines comes down to a few
        // groups per code before any condition is tested.
        QStringList tested, summed, sums;
        QStringList allCodes;
        bool everyCoded = true;
        // The outer SELECT sees only what the inner one puts out, so each column that condition()
        // can test needs a matching call below; a test added there must be added here too. Names
        // are compared without case so that no column is grouped twice.
        auto test = [&](bool used, const QString& column) {
            if (used && !tested.contains(column, Qt::CaseInsensitive))
                tested << column;
        };
        Params params;
        for (int i : byRelation.value(relation)) {
            const Source& src = *sources[size_t(i)];
            // One source without codes may take lines of any code, so it switches the code filter
            // off for the whole relation.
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
            test(!wholeRange, QStringLiteral("date"));
            for (const DateSpan& d : spans) {
                Params cp;
                QString cond = condition(src, cp);
                if (!wholeRange) {
                    cond += QStringLiteral(" AND date >= ? AND date <= ?");
                    cp << d.from << d.to;
                }
                for (const QString& col : {src.figure, src.serviceColumn, src.taxColumn, src.tipsColumn}) {
                    // A source without this column gets a constant 0, which has no marks and so
                    // adds no values. The slot must still be filled, since five columns are read
                    // back per source and span.
                    if (col.isEmpty()) {
                        sums << QStringLiteral("0");
                        continue;
                    }
                    // Finds the column's place among those already summed, so sources that add the
                    // same column share one inner sum: the first column becomes s0, and a later
                    // source naming it again reuses s0.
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
                // Adding up the group sizes gives the number of lines behind the figures.
                sums << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN n ELSE 0 END), 0)").arg(cond);
                params += cp;
            }
        }
        QStringList inner = tested;
        for (int k = 0; k < summed.size(); ++k)
            inner << QStringLiteral("SUM(COALESCE(%1, 0)) AS s%2").arg(summed[k]).arg(k);
        inner << QStringLiteral("COUNT(*) AS n");
        // Kept apart from params because these marks stand in the inner WHERE, after those of the
        // outer columns; the two lists are joined in that order for the query.
        Params where = {first, last};
        QString filter = QStringLiteral("date >= ? AND date <= ?");
        // Only rows of the sources' codes can count.
        if (everyCoded) {
            filter += QStringLiteral(" AND scode IN (%1)").arg(placeholders(int(allCodes.size())));
            appendAll(where, allCodes);
        }
        // With nothing to test the inner SELECT is a plain aggregate and returns a single row.
        const QString groupBy =
            tested.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + tested.join(QStringLiteral(", "));
        const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3 WHERE %4%5) x")
                                          .arg(sums.join(QStringLiteral(", ")), inner.join(QStringLiteral(", ")),
                                               relation, filter, groupBy),
                                      params + where);
        // Runs on through the result row in the order the columns were built: source, span, then
        // figure, service, tax, tips and line count. A change to either loop needs the same change
        // in the other.
        int c = 0;
        for (int i : byRelation.value(relation))
            for (size_t d = 0; d < spans.size(); ++d) {
                SourceSums& x = out[size_t(i)][d];
                double* into[] = {&x.figure, &x.service, &x.tax, &x.tips, &x.rows};
                for (double* v : into)
                    *v = significant15(variantNumber(rs.at(0, c++)));
            }
    }
    return out;
}

// compute runs inside the transaction and before the table is cleared, so it can still read the
// earlier rows. It may be called again on a retry and must therefore give a complete set each time
// rather than add to an earlier one.
void replaceWorkRows(Database& db, const QString& table, const std::function<QVector<Row>()>& compute)
{
    try {
        db.retrying([&] {
            Transaction t(db);
            QVector<Row> rows = compute();
            WorkTable(db, table).clear();
            // The workstation is stamped here, so compute need not set it, and a value it did set
            // is replaced.
            for (Row& r : rows)
                r.set(WorkTable::column(), db.workstation());
            insertRows(db, table, rows);
            t.commit();
        });
    } catch (const DbError&) {
        // A failed run prints nothing, not even the rows of the run before.
        if (!db.inTransaction()) {
            try {
                WorkTable(db, table).clear();
            } catch (const DbError&) {
            }
        }
        throw;
    }
}

}  // namespace hotel::reports
