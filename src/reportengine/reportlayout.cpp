/*
 * Works out what a report prints and draws the finished pages. A Scope names the report, the row
 * and the range of rows; token, field, expand and columnValue turn it into texts and values, and
 * expressions come back to the layout through Cx for names and aggregates. Totals pass through
 * range, which turns an aggregate scope into row indexes, and accumulate, which keeps running and
 * cached sums in the report itself. Page items are placed by placeItems into drawing steps and
 * then drawn in order by drawPlaced, while pageText sets the same items out on a grid of
 * characters.
 */
#include "reportengine/reportlayoutparts.h"

namespace hotel::report {

namespace detail {

bool hasMark(QStringView text)
{
    for (QChar c : text)
        if (isMark(c))
            return true;
    return false;
}

// A text that fits is kept as it is. One that doesn't is simply cut if no digit is lost; otherwise
// it is shrunk, and if the smallest size is still too wide, the number gives way to hashes, since
// a cut amount would read as a smaller one. Captions are shrunk too, but end up cut instead of
// hashed.
Fitted fitText(const FontFace& face, double size, QString text, double width, bool caption)
{
    Fitted f;
    f.size = size;
    const Measure m(face, size);
    QString kept = m.cut(text, width);
    if (kept.size() == text.size()) {
        f.text = std::move(text);
        return f;
    }
    // Only the part beyond the cut is searched: a text whose digits all lie in the kept part loses
    // no figure, so it is cut at full size like any other words.
    int digit = -1;
    for (qsizetype i = kept.size(); i < text.size(); ++i)
        if (isDigitLike(text[i])) {
            digit = int(i);
            break;
        }
    if (digit < 0 && !caption) {
        f.text = std::move(kept);
        return f;
    }
    // The floor is the larger of the two limits but never above the size asked for, so a text
    // already smaller than kLeastPoints is not enlarged.
    const double least = qMin(size, qMax(kLeastPoints, size * kLeastShrink));
    const double full = m.width(text);
    // An unmeasurable text of zero width would divide by zero below, so it goes straight to the
    // fallback.
    if (full > 0) {
        // Widths grow with the size: the size that fits is found at once,
        // then taken down a little so that rounding leaves it inside.
        double fits = std::floor(size * (width + 0.01) / full * 10.0) / 10.0;
        // The estimate is floored to a tenth of a point. At size 10, a text 33 wide in a box of 30
        // gives 9.09, so 9.0 is measured first, and each miss takes off another 0.1 until `least`
        // is passed.
        while (fits >= least) {
            if (Measure(face, fits).width(text) <= width + 0.01) {
                f.size = fits;
                f.text = std::move(text);
                return f;
            }
            fits -= 0.1;
        }
    }
    // Without a lost digit only a caption gets this far, because other texts returned above. It is
    // cut at the smallest size, digits or not.
    if (digit < 0 || caption) {
        f.size = least;
        f.text = Measure(face, least).cut(text, width);
        return f;
    }
    // The number the cut falls in, from its first character (a sign, digits
    // and the marks written inside amounts and dates).
    int start = digit;
    // Walks back to the start of the number, so that none of its leading digits stay visible. In
    // "Total 1,250.00" cut after "1,2", the first lost digit is the 5 and the walk stops at the 1,
    // giving "Total ###".
    while (start > 0) {
        const QChar c = text[start - 1];
        if (!isDigitLike(c) && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-') &&
            c != QLatin1Char('/') && c != QLatin1Char(':'))
            break;
        --start;
    }
    const QString hashes = QStringLiteral("###");
    // The words before the number get what the hashes leave of the width, and nothing in a box
    // narrower than the hashes. Whatever follows the number is dropped, and the size stays the one
    // asked for.
    const QString before = m.cut(text.left(start), qMax(0.0, width - m.width(hashes)));
    f.text = before + hashes;
    f.overflow = true;
    return f;
}

// Position, width and alignment fall back to defaults when the element gives none. The spec keeps
// a pointer to the element, so the template must outlive it.
ColumnSpec columnFrom(const Element& e, const QString& name, double defaultX)
{
    ColumnSpec c;
    c.name = name;
    c.x = e.x.value_or(defaultX);
    c.w = e.w.value_or(kDefaultColumnWidth);
    c.align = e.align.value_or(Qt::AlignLeft);
    c.format = e.format;
    c.size = e.size;
    c.bold = e.bold;
    c.italic = e.italic;
    c.grow = e.grow;
    c.element = &e;
    return c;
}

// Leaves the workstation column out of automatic columns, in whatever case it is spelled. Both the
// count and the layout of automatic columns ask here, so that they agree.
bool autoColumnPrinted(const QString& name)
{
    return name.compare(QLatin1String("fldWorkstation"), Qt::CaseInsensitive) != 0;
}

int autoColumnCount(const QStringList& columns)
{
    int n = 0;
    for (const QString& c : columns)
        n += autoColumnPrinted(c) ? 1 : 0;
    return n;
}

// Wraps a column name as an expression node, so that a plain column is totalled by the same code
// as an expression. Totals are kept under the node's address, so the node must live as long as
// they are used.
std::shared_ptr<ExprNode> columnNode(const QString& name)
{
    auto n = std::make_shared<ExprNode>();
    n->kind = ExprNode::Column;
    n->name = name;
    return n;
}

// Splits a field into its word and column, ignoring any pattern after the bar. "Sum: fldTaka |
// 0.00" gives the word "sum" and the column "fldTaka": the word is lowered, the column keeps its
// case. Anything else comes back lowered with no column.
FieldWord fieldWord(const QString& raw)
{
    QString tok = raw.trimmed();
    const int bar = int(tok.indexOf(QLatin1Char('|')));
    if (bar >= 0)
        tok = tok.left(bar).trimmed();
    const QString low = tok.toLower();
    if (low.startsWith(QLatin1String("sum:")))
        return {QStringLiteral("sum"), tok.mid(4).trimmed()};
    if (low == QLatin1String("count"))
        return {QStringLiteral("count"), QString()};
    if (low.startsWith(QLatin1String("count:")))
        return {QStringLiteral("count"), tok.mid(6).trimmed()};
    return {low, QString()};
}

// Visits a node before its arguments and goes on into the arguments of an aggregate, so nested
// aggregates are reported too. A null node is an empty expression and reports nothing.
void eachAggregate(const ExprNode* n, const std::function<void(const ExprNode&)>& f)
{
    if (!n)
        return;
    if (n->kind == ExprNode::Aggregate)
        f(*n);
    for (const auto& a : n->args)
        eachAggregate(a.get(), f);
}

bool hasAggregate(const ExprNode* n)
{
    bool any = false;
    eachAggregate(n, [&](const ExprNode&) { any = true; });
    return any;
}

// The lookup is exact and in lower case; an empty or unknown word means the default scope.
AggScope scopeWord(const QString& word)
{
    static const QHash<QString, AggScope> words = {{"group", AggScope::Group},     {"report", AggScope::Report},
                                                   {"page", AggScope::Page},       {"brought", AggScope::Brought},
                                                   {"carried", AggScope::Carried}};
    return words.value(word, AggScope::Default);
}

// Gathers the aggregates a band asks for, from its expressions, text fields, totals rows and
// cross-tabs, so that templateStreams can judge whether the band can print before every row has
// been read.
BandReads readsOf(const Band& b)
{
    BandReads out;
    auto expr = [&](const Expr& e) {
        eachAggregate(e.root(), [&](const ExprNode& n) {
            out.scopes << n.scope;
            // An aggregate with no argument, such as a bare count, is recorded as a null argument.
            const ExprNode* arg = n.args.isEmpty() ? nullptr : n.args.first().get();
            out.args << arg;
            out.nested = out.nested || hasAggregate(arg);
        });
    };
    auto parts = [&](const TextParts& ps) {
        for (const TextPart& p : ps) {
            if (p.kind == TextPart::Expression) {
                expr(p.expr);
            } else if (p.kind == TextPart::Field) {
                const FieldWord f = fieldWord(p.text);
                // The {sum:...} and {count} fields have no way to name a scope, so they count as
                // the default one. A bare {count} adds no column, as it needs only the number of
                // rows.
                if (f.word == QLatin1String("sum") || f.word == QLatin1String("count")) {
                    out.scopes << AggScope::Default;
                    if (!f.column.isEmpty())
                        out.fieldColumns << f.column;
                }
            }
        }
    };
    expr(b.visible);
    for (const Element& e : b.elements) {
        expr(e.visible);
        expr(e.value);
        parts(e.parts);
        if (e.kind == Element::Totals)
            out.scopes << scopeWord(e.name);
        if (e.kind == Element::CrossTab) {
            out.crossTab = true;
            for (const Expr* x : {&e.rowKey, &e.columnKey, &e.cell})
                expr(*x);
        }
    }
    return out;
}

// Tells whether a band can work out an aggregate from the rows read by the time it prints. The
// report footer comes after the last row, so any scope will do there. Brought forward is allowed
// everywhere, since it covers only rows up to the end of the previous page.
bool streamsWith(BandKind kind, AggScope scope)
{
    switch (kind) {
    case BandKind::ReportFooter:
        return true;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
        return scope == AggScope::Default || scope == AggScope::Group || scope == AggScope::Brought;
    case BandKind::PageHeader:
    case BandKind::PageFooter:
        return scope == AggScope::Page || scope == AggScope::Brought || scope == AggScope::Carried;
    case BandKind::ReportHeader:
    case BandKind::Detail:
        return scope == AggScope::Brought;
    }
    // The switch has no default, so a band kind added later ends up here and counts as one that
    // cannot stream until it is given a case.
    return false;
}

// True when a band is nothing but columns on one line: no condition on the band or an element, and
// no element with its own vertical place. An empty band does not count.
bool plainColumns(const Band& band)
{
    if (!band.visible.isEmpty() || band.elements.isEmpty())
        return false;
    for (const Element& e : band.elements)
        if ((e.kind != Element::Column && e.kind != Element::AutoColumns) || e.y || !e.visible.isEmpty())
            return false;
    return true;
}

// Decides whether the report can be laid out while its rows are still arriving. Anything that
// needs the whole selection first rules it out: groups put in another order, aggregates in a group
// key, a sort or a running total, aggregates within aggregates, and scopes that streamsWith
// refuses.
bool templateStreams(const Template& t)
{
    for (const Group& g : t.groups)
        if (g.order != Group::AsSelected || hasAggregate(g.by.root()) || hasAggregate(g.sort.root()))
            return false;
    for (const RunningTotal& rt : t.runningTotals)
        if (hasAggregate(rt.expr.root()))
            return false;
    for (const Band& b : t.bands) {
        const BandReads reads = readsOf(b);
        if (reads.nested)
            return false;
        // A cross-tab streams only in a group's own bands; one in the report footer stops
        // streaming even though any plain aggregate is allowed there.
        if (reads.crossTab && b.kind != BandKind::GroupHeader && b.kind != BandKind::GroupFooter)
            return false;
        for (AggScope sc : reads.scopes)
            if (!streamsWith(b.kind, sc))
                return false;
    }
    return true;
}

// Splits a field once so that it need not be read again for each row. "$fldTaka | 0.00" gives the
// column "fldTaka" with the format "0.00". A field without the dollar sign keeps an empty name and
// is left to token.
FieldWords fieldWords(const QString& text)
{
    FieldWords f;
    QString tok = text.trimmed();
    const int bar = int(tok.indexOf(QLatin1Char('|')));
    if (bar >= 0) {
        // Set even when nothing follows the bar, which tells an empty pattern that was written
        // from no pattern at all.
        f.formatted = true;
        f.format = tok.mid(bar + 1).trimmed();
        tok = tok.left(bar).trimmed();
    }
    f.column = tok.startsWith(QLatin1Char('$'));
    if (f.column)
        f.name = tok.mid(1).trimmed();
    return f;
}


// Cx is how an evaluated expression reaches its data: columns come from the scope's current row,
// while names and aggregates are handed back to the layout with the same scope.
QVariant Cx::column(const ExprNode& node) const
{
    const Rows& d = m_s.rep->data;
    return d.value(m_s.row, m_l.columnSlot(node, d));
}
QVariant Cx::identifier(const QString& name) const { return m_l.identifier(m_s, name); }
QVariant Cx::aggregate(const ExprNode& node) const { return m_l.aggregate(node, m_s); }

// Resolves a bare name in an expression, ignoring case: running totals first, then the built-in
// words, then the report's own formulas, then those of the outer report. An earlier match hides a
// later one.
QVariant Layout::identifier(const Scope& s, const QString& name) const
{
    const Report& r = *s.rep;
    const Template& t = *r.t;
    // The running values are matched to the template's totals by index, so both lists must keep
    // the same order.
    for (int k = 0; k < t.runningTotals.size(); ++k)
        if (t.runningTotals[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return r.running.value(k);
    const QString low = name.toLower();
    // Without a known page number the value is a marked text that holds its place, not a number.
    // The page count below does the same.
    if (low == QLatin1String("pagenumber"))
        return s.page && s.page->number > 0 ? QVariant(double(s.page->number)) : marked(kPageNumberMark);
    if (low == QLatin1String("pagecount"))
        return s.page && s.page->count > 0 ? QVariant(double(s.page->count)) : marked(kPageCountMark);
    if (low == QLatin1String("printdate"))
        return m_printedAt.date();
    if (low == QLatin1String("printtime"))
        return QLocale::c().toString(m_printedAt.time(), QStringLiteral("HH:mm"));
    if (low == QLatin1String("businessdate"))
        return G().BusinessDate;
    // Rows are numbered from 0 and records from 1, so row 0 prints as 1. A negative row means
    // there is no current record and gives a null value.
    if (low == QLatin1String("recordnumber"))
        return s.row >= 0 ? QVariant(double(s.row + 1)) : QVariant();
    bool found = false;
    QString v = formulaValue(r.formulas, name, &found);
    if (!found && r.outer)
        v = formulaValue(*r.outer, name, &found);
    // An unknown name gives a null value, which an expression can tell from a formula that is
    // defined but empty.
    if (!found)
        return QVariant();
    v = formulaShown(v, t.blankDates);
    return v;
}

// Gives the rows an aggregate covers, `from` included and `to` not. With 39 as the last row of the
// previous page and rows 40 to 79 on this one, Page gives 40 to 80, Brought 0 to 40 and Carried 0
// to 80.
void Layout::range(AggScope scope, const Scope& s, int& from, int& to) const
{
    const int n = s.rep->data.size();
    // Only the outermost report follows the pages. In a report nested within it, Page and Carried
    // cover all its rows and Brought covers none.
    const PageState* p = s.rep->depth == 0 ? s.page : nullptr;
    switch (scope) {
    case AggScope::Default:
    case AggScope::Group:
        from = s.from;
        to = s.to;
        return;
    case AggScope::Report:
        from = 0;
        to = n;
        return;
    case AggScope::Page:
        if (!p) {
            from = 0;
            to = n;
        } else {
            // A negative first row means that no row is on the page yet, which gives an empty
            // range.
            from = p->first < 0 ? 0 : p->first;
            to = p->first < 0 ? 0 : p->last + 1;
        }
        return;
    case AggScope::Brought:
        from = 0;
        to = p ? p->prevLast + 1 : 0;
        return;
    case AggScope::Carried:
        from = 0;
        // A page with no rows of its own carries forward exactly what was brought to it.
        to = p ? (p->last >= 0 ? p->last : p->prevLast) + 1 : n;
        return;
    }
}

// Totals `arg` over a range of rows, or counts the rows themselves when there is no argument.
// Ranges from the first row may extend a total kept in `prefix`; the others are worked out once
// and kept in `cache`. Both live in the report, so rows must not change while their totals are
// kept.
Acc Layout::accumulate(const ExprNode* arg, bool countRows, const Scope& s, int from, int to, bool usePrefix) const
{
    const Report& r = *s.rep;
    const int n = r.data.size();
    // Clamps the range to the rows there are; a reversed range becomes an empty one.
    from = qBound(0, from, n);
    to = qBound(from, to, n);
    auto run = [&](Acc& acc, int a, int b) { runAcc(r, acc, arg, countRows, a, b); };
    // Forward totals grow page by page: carry on from where the last one stopped.
    // So do the report's totals while its rows come and go: the rows before
    // the ones held are in the totals kept from the first row.
    if (from == 0 && (usePrefix || from < r.data.base || r.streaming)) {
        // Each entry holds how many rows are already in the total, and the total itself. Row
        // counts have no argument to be kept under, so they use the report's own address.
        auto& st = r.prefix[arg ? static_cast<const void*>(arg) : static_cast<const void*>(&r)];
        // A total cannot be taken back, so a shorter range than the last one starts again from
        // nothing. That needs the first rows to be still held, hence the test on `base`.
        if (st.first > to && r.data.base == 0) {
            st.first = 0;
            st.second = Acc();
        }
        if (st.first <= to) {
            // Adds only the rows that are new. If the last call stopped at 40 and this one asks
            // for 80, rows 40 to 79 are read, so a long report does not sum its start again on
            // each page.
            run(st.second, qMax(st.first, r.data.base), to);
            st.first = to;
        }
        return st.second;
    }
    // Rows before `base` are no longer held, so the range starts at the first one that is.
    from = qMax(from, r.data.base);
    to = qMax(from, to);
    // The kind of aggregate is not part of the key: one Acc answers sum, count and the others
    // alike, so several figures over the same rows cost one pass.
    const QString key = QStringLiteral("%1:%2:%3:%4").arg(quintptr(arg)).arg(from).arg(to).arg(countRows);
    auto it = r.cache.constFind(key);
    if (it != r.cache.constEnd())
        return *it;
    Acc acc;
    run(acc, from, to);
    // Keeps the memory bounded on long reports. Dropping everything costs only time, as a missing
    // total is worked out again.
    if (r.cache.size() > 4096)
        r.cache.clear();
    r.cache.insert(key, acc);
    return acc;
}

// A count without an argument counts rows; every other aggregate reads its argument's values. Only
// the two forward scopes ask for the growing total, because their ranges lengthen from page to
// page.
QVariant Layout::aggregate(const ExprNode& node, const Scope& s) const
{
    int from = 0, to = 0;
    range(node.scope, s, from, to);
    const ExprNode* arg = node.args.isEmpty() ? nullptr : node.args.first().get();
    const bool forward = node.scope == AggScope::Brought || node.scope == AggScope::Carried;
    return accumulate(arg, node.agg == AggKind::Count && !arg, s, from, to, forward).result(node.agg);
}

// Shows an expression's result. With a format, formatValue decides; otherwise a whole number
// prints without decimals, so 12.0 gives "12".
QString Layout::shown(const QVariant& v, const QString& format) const
{
    if (!format.isEmpty())
        return formatValue(v, format);
    if (isNumberValue(v)) {
        const double x = v.toDouble();
        // Below 1e15 a double holds whole numbers exactly and they fit a qint64, so the conversion
        // loses nothing.
        if (x == std::floor(x) && std::fabs(x) < 1e15)
            return QString::number(qint64(x));
        // Rounding hides the noise of binary fractions: 0.1 + 0.2 prints as 0.3 and not
        // 0.30000000000000004.
        return QString::number(RoundHalfEven(x, 10), 'g', 15);
    }
    return formatValue(v);
}

// Works out the place, width, caption and value source of each column in the detail band. `nextX`
// moves right past each element that is in the normal flow; an element with its own vertical place
// leaves it alone, and rows, lines and the like send it back to the left edge.
QVector<ColumnSpec> Layout::resolveColumns(const Report& r) const
{
    QVector<ColumnSpec> specs;
    const Band* detail = r.detail;
    if (!detail)
        return specs;
    double nextX = 0;
    for (const Element& e : detail->elements) {
        switch (e.kind) {
        case Element::Row:
        case Element::Line:
        case Element::Captions:
        case Element::Totals:
        case Element::SubReport:
        case Element::CrossTab:
            if (!e.y)
                nextX = 0;
            break;
        case Element::Text:
            if (!e.y) {
                const double x = e.x.value_or(nextX);
                nextX = x + e.w.value_or(r.width - x) + kGap;
            }
            break;
        case Element::Column: {
            ColumnSpec c = columnFrom(e, e.name, nextX);
            // A caption given in the template wins even when it is empty, which is how a column is
            // left without one. A computed column, or one with fields in braces, has no name worth
            // showing and gets none.
            c.caption = !e.text.isNull() ? e.text
                : (e.name.contains(QLatin1Char('{')) || !e.value.isEmpty()) ? QString()
                                                                             : captionOf(e.name);
            c.sum = e.sum;
            c.count = e.count;
            if (!e.value.isEmpty()) {
                c.node = e.value.root();
            } else {
                // The spec owns the node that `node` points to. Ownership is shared, so the
                // pointer stays good when the spec is copied into the list.
                c.owned = columnNode(e.name);
                c.node = c.owned.get();
            }
            if (!e.y)
                nextX = c.x + c.w + kGap;
            specs << c;
            break;
        }
        case Element::AutoColumns: {
            const QStringList& cols = r.data.columns;
            if (cols.isEmpty())
                break;
            // Widths in proportion to what the columns hold, within what is left of the row.
            QVector<double> weight;
            QVector<bool> numeric;
            // A sample of the first 200 rows is enough to judge widths and keeps a long report
            // quick to start.
            const int sample = int(qMin<qsizetype>(r.data.rows.size(), 200));
            for (int c = 0; c < cols.size(); ++c) {
                if (!autoColumnPrinted(cols[c])) {
                    // Columns that are not printed still get an entry, so that `weight` and
                    // `numeric` keep the same indexes as the columns.
                    weight << 0;
                    numeric << false;
                    continue;
                }
                int len = int(captionOf(cols[c]).size());
                bool allNumbers = true, any = false;
                for (int i = 0; i < sample; ++i) {
                    const QVariant& v = r.data.rows[i].at(c);
                    len = qMax(len, int(formatValue(v).size()));
                    if (!v.isNull()) {
                        any = true;
                        allNumbers = allNumbers && isNumberValue(v);
                    }
                }
                // The bounds keep a one-character column readable and stop a long text from taking
                // the whole row: 2 characters weigh 4, and 90 weigh 40.
                weight << qBound(4, len, 40);
                // A column with nothing but nulls in the sample is not taken for a number, so it
                // stays left aligned.
                numeric << (any && allNumbers);
            }
            double total = 0;
            for (double w : weight)
                total += w;
            const double avail = qMax(10.0, r.width - nextX);
            for (int c = 0; c < cols.size(); ++c) {
                if (!autoColumnPrinted(cols[c]))
                    continue;
                ColumnSpec s;
                s.name = cols[c];
                s.caption = captionOf(cols[c]);
                s.x = nextX;
                // With 180 to share and weights of 10, 20 and 30, the columns take 30, 60 and 90,
                // each less the gap. The total is never zero here, as each printed column weighs
                // at least 4. The least width may carry a crowded row past its right edge.
                s.w = qMax(4.0, avail * weight[c] / total - kGap);
                s.sum = e.sumColumns.contains(cols[c], Qt::CaseInsensitive);
                s.align = numeric[c] || s.sum ? Qt::AlignRight : Qt::AlignLeft;
                // The pattern serves the numbers; sums default to amounts.
                if (s.sum || numeric[c])
                    s.format = !e.format.isEmpty() ? e.format : s.sum ? QStringLiteral("#,##,##,##0.00") : QString();
                s.size = e.size;
                s.owned = columnNode(cols[c]);
                s.node = s.owned.get();
                nextX = s.x + s.w + kGap;
                specs << s;
            }
            break;
        }
        case Element::Box:
            break;
        }
    }
    return specs;
}

// {sum:taka}, {count:taka}: the classic column aggregates over the scope's rows.
QString Layout::aggregateColumn(const Scope& s, const QString& column, bool sum, const QString& format) const
{
    // Counting whole rows needs no column, so the size of the range is the answer.
    if (!sum && column.isEmpty())
        return QString::number(s.to - s.from);
    // A column the selection does not have prints as nothing, not as zero.
    if (s.rep->data.column(column) < 0)
        return QString();
    const Acc acc = accumulate(fieldNode(*s.rep, column), false, s, s.from, s.to, false);
    if (!sum)
        return QString::number(acc.count);
    if (!format.isEmpty())
        return formatValue(acc.total(), format);
    return acc.integral ? FormatWhole(acc.total()) : FormatMoney(acc.total());
}

// A totals row's figure under a summed or counted column; `value` gets it as a number.
QString Layout::columnTotal(const Scope& s, const ColumnSpec& c, bool sum, const QString& scopeWord,
                            QVariant* value) const
{
    // Without a scope word the total covers the rows of the scope passed in; a word replaces that
    // range, and an unknown one falls back to it.
    int from = s.from, to = s.to;
    bool forward = false;
    if (!scopeWord.isEmpty()) {
        static const QHash<QString, AggScope> words = {{"group", AggScope::Group},     {"report", AggScope::Report},
                                                       {"page", AggScope::Page},       {"brought", AggScope::Brought},
                                                       {"carried", AggScope::Carried}};
        const AggScope sc = words.value(scopeWord, AggScope::Default);
        range(sc, s, from, to);
        forward = sc == AggScope::Brought || sc == AggScope::Carried;
    }
    // A column computed by an expression need not exist in the selection; a plain one must, or the
    // figure stays blank. In that case `value` is left untouched, so the caller has to set it
    // beforehand if it reads it.
    const bool expression = c.element && !c.element->value.isEmpty();
    if (!c.node || (!expression && s.rep->data.column(c.name) < 0))
        return QString();
    const Acc acc = accumulate(c.node, false, s, from, to, forward);
    if (value)
        *value = sum ? acc.total() : double(acc.count);
    if (!sum)
        return QString::number(acc.count);
    if (!c.format.isEmpty())
        return formatValue(acc.total(), c.format);
    // Without a format, a total made only of whole numbers prints as a whole number and any other
    // as money.
    return acc.integral ? FormatWhole(acc.total()) : FormatMoney(acc.total());
}

// Expands a field written in a text, apart from the column fields that field handles itself.
// Built-in words are tried before running totals, the other way round from identifier, so a
// running total that shares a built-in name shows the built-in value here.
QString Layout::token(const QString& raw, const Scope& s, const QString& defaultFormat) const
{
    QString tok = raw.trimmed();
    QString fmt = defaultFormat;
    const int bar = int(tok.indexOf(QLatin1Char('|')));
    if (bar >= 0) {
        fmt = tok.mid(bar + 1).trimmed();
        tok = tok.left(bar).trimmed();
    }
    if (tok.startsWith(QLatin1Char('$')))
        return formatValue(s.rep->data.value(s.row, tok.mid(1).trimmed()), fmt);
    const QString low = tok.toLower();
    if (low.startsWith(QLatin1String("sum:")))
        return aggregateColumn(s, tok.mid(4).trimmed(), true, fmt);
    if (low == QLatin1String("count"))
        return aggregateColumn(s, QString(), false, fmt);
    if (low.startsWith(QLatin1String("count:")))
        return aggregateColumn(s, tok.mid(6).trimmed(), false, fmt);
    if (low == QLatin1String("pagenumber"))
        return s.page && s.page->number > 0 ? QString::number(s.page->number) : marked(kPageNumberMark);
    if (low == QLatin1String("pagecount"))
        return s.page && s.page->count > 0 ? QString::number(s.page->count) : marked(kPageCountMark);
    // Without a pattern the dates print in the long form; only a pattern goes through formatValue.
    if (low == QLatin1String("printdate"))
        return fmt.isEmpty() ? LongDate(m_printedAt.date()) : formatValue(m_printedAt, fmt);
    if (low == QLatin1String("printtime"))
        return QLocale::c().toString(m_printedAt.time(), fmt.isEmpty() ? QStringLiteral("HH:mm") : fmt);
    if (low == QLatin1String("businessdate"))
        return fmt.isEmpty() ? LongDate(G().BusinessDate) : formatValue(G().BusinessDate, fmt);
    if (low == QLatin1String("recordnumber"))
        return s.row >= 0 ? QString::number(s.row + 1) : QString();
    const Template& t = *s.rep->t;
    for (int k = 0; k < t.runningTotals.size(); ++k)
        if (t.runningTotals[k].name.compare(tok, Qt::CaseInsensitive) == 0)
            return shown(s.rep->running.value(k), fmt);
    bool found = false;
    QString v = formulaValue(s.rep->formulas, tok, &found);
    if (!found && s.rep->outer)
        v = formulaValue(*s.rep->outer, tok, &found);
    v = formulaShown(v, t.blankDates);
    // A formula's text is reformatted only when the field itself has a bar. The default format is
    // not applied, so a formula in a formatted element prints as it was given.
    return bar >= 0 ? formatValue(v, fmt) : v;
}

// Keeps a field's parsed words and its column index, found by the address of the text part, so the
// template's parts must not move while the layout is in use. The words are read once; the index is
// looked up again when other rows are read.
Layout::FieldSlot& Layout::fieldSlot(const TextPart& p, const Rows& rows) const
{
    FieldSlot& f = m_fieldSlots[&p];
    if (!f.read) {
        f.read = true;
        f.words = fieldWords(p.text);
    }
    // The index holds for one row set only: the same part used with another one may find the
    // column at a different place.
    if (f.words.column && f.owner != &rows) {
        f.slot = rows.column(f.words.name);
        f.owner = &rows;
    }
    return f;
}

QString Layout::field(const TextPart& p, const Scope& s, const QString& defaultFormat) const
{
    const Rows& d = s.rep->data;
    const FieldSlot& f = fieldSlot(p, d);
    if (!f.words.column)
        return token(p.text, s, defaultFormat);
    return formatValue(d.cell(s.row, f.slot), f.words.formatOr(defaultFormat));
}

// Answers cheaply, without building the text, whether the parts could print a line break. False
// means surely none; an empty result means it cannot be told or there is one, and the text has to
// be expanded. It never returns true.
std::optional<bool> Layout::lineInFields(const TextParts& parts, const Scope& s, const QString& defaultFormat) const
{
    const QChar lineBreak(QLatin1Char('\n'));
    for (const TextPart& p : parts) {
        if (p.kind == TextPart::Literal) {
            if (p.text.contains(lineBreak))
                return std::nullopt;
            continue;
        }
        if (p.kind != TextPart::Field)
            return std::nullopt;
        const Rows& d = s.rep->data;
        const FieldSlot& f = fieldSlot(p, d);
        if (!f.words.column)
            return std::nullopt;
        // A line break written in the pattern would be printed along with the value.
        if (f.words.formatOr(defaultFormat).contains(lineBreak))
            return std::nullopt;
        // A text shows as it is, as a date or as a number; a number, a date
        // or nothing shows no line break.
        const QVariant& v = d.cell(s.row, f.slot);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::QString:
            // Reads the text in place to avoid a copy for every cell; the cast holds only because
            // the type was checked by the switch.
            if (static_cast<const QString*>(v.constData())->contains(lineBreak))
                return std::nullopt;
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::Bool:
            break;
        // How another type would turn into text is not known here, so the question is left open.
        default:
            return std::nullopt;
        }
    }
    return false;
}

// Joins the parts in order. Expression results go through shown, so whole numbers lose their
// decimals there, while column fields go straight to formatValue.
QString Layout::expand(const TextParts& parts, const Scope& s, const QString& defaultFormat) const
{
    QString out;
    for (const TextPart& p : parts) {
        switch (p.kind) {
        case TextPart::Literal:
            out += p.text;
            break;
        case TextPart::Field:
            out += field(p, s, defaultFormat);
            break;
        case TextPart::Expression:
            out += shown(p.expr.eval(Cx(*this, s)), expressionFormat(p, defaultFormat));
            break;
        }
    }
    return out;
}

// The column's value in the row: the row's own field, not copied, or what its
// statement works out, kept in `made`.
const QVariant& Layout::columnValue(const ColumnSpec& c, const Scope& s, QVariant& made) const
{
    // A computed value has no place in the row, so it is put in `made` and that is what the
    // reference points to. The caller must keep `made`, and the rows, as long as it uses the
    // result.
    if (c.computed())
        return made = c.element->value.eval(Cx(*this, s));
    if (c.fields())
        return made = expand(c.element->parts, s, c.format);
    const Rows& d = s.rep->data;
    // The column's index is remembered in the spec and looked up again only when the spec is used
    // with another row set.
    if (c.slotOwner != &d) {
        c.slot = d.column(c.name);
        c.slotOwner = &d;
    }
    return d.cell(s.row, c.slot);
}

}  // namespace detail

using namespace detail;

namespace {

// The largest font, in device pixels to the em, whose glyphs the painter
// draws from its glyph cache one by one, each at its own position, so that
// texts in one font drawn in one call give the pixels of a call each (larger
// glyphs are filled as one outline, where two overlapping would not add up).
// 0 when texts are not to be joined: a printer, whose output would change.
double joinBelow(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return 0;
    const QTransform t = painter.combinedTransform() * painter.deviceTransform();
    // A turned or sheared painter gets no joined texts; only shifts and scaling are allowed for.
    if (t.type() > QTransform::TxScale)
        return 0;
    // Read once for the whole program, so a later change of the variable has no effect. Qt's own
    // limit is taken when it is set, otherwise 64.
    static const int cached = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    // The root of the determinant is the mean scale of both directions. A painter that doubles
    // everything halves the limit, from 64 to 32. A scale of zero would divide by zero and turns
    // joining off.
    const double scale = std::sqrt(std::abs(t.determinant()));
    return scale > 0 ? cached / scale : 0;
}

}  // namespace

// A page's items as they are drawn at one resolution: texts shaped and
// placed, consecutive ones in the same sized font joined in one glyph run
// where the painter allows, in the items' order.
struct PagePaint {
    struct Op {
        enum Kind { Glyphs, Text, Line, Box };
        Kind kind = Glyphs;
        QRectF reach;   // device pixels it may mark: its items' boxes, with room for glyphs out of them
        QGlyphRun run;  // Glyphs
        QPointF at;     // Text: a face that could not be read, drawn in the painter's font
        QString text;
        QRectF r;       // Line (its top edge), Box
    };
    double s = 0;
    std::vector<Op> ops;
};

namespace {

// The device pixels an item may mark: its box, and for a text a font size
// more every way, as its glyphs may stand out of its box above and below
// (accents, descenders).
QRectF reachOf(const ReportItem& it, const QRectF& box, double s)
{
    // Lines and boxes get two pixels of room, for the width of the pen and its smoothing.
    const double spare = it.kind == ReportItem::Text ? it.size * kMmPerPoint * s + 2 : 2;
    return box.adjusted(-spare, -spare, spare, spare);
}

// The items that may mark a part of the page (in device pixels), by their
// place on it.
std::vector<int> itemsReaching(const QVector<ReportItem>& items, const QRectF& part, double s)
{
    std::vector<int> reaching;
    reaching.reserve(size_t(items.size()));
    // Going through the items in order keeps the numbers rising, which placeItems relies on to
    // draw them in the page's order.
    for (int i = 0; i < items.size(); ++i) {
        const ReportItem& it = items[i];
        const QRectF box(it.rect.left() * s, it.rect.top() * s, it.rect.width() * s, it.rect.height() * s);
        if (reachOf(it, box, s).intersects(part))
            reaching.push_back(i);
    }
    return reaching;
}

// Places `items`, or with `only` just those of them it numbers (in their
// order).
PagePaint placeItems(const QVector<ReportItem>& items, double s, bool hideCount, double join,
                     const std::vector<int>* only = nullptr)
{
    PagePaint page;
    page.s = s;
    const qsizetype count = only ? qsizetype(only->size()) : items.size();
    page.ops.reserve(size_t(count));
    // The glyph run being gathered.
    bool open = false, joins = false;
    QRawFont font;
    QVector<quint32> glyphs;
    QVector<QPointF> pos;
    QRectF reach;
    // The sized font of the last text placed in its face's own font.
    const FontFace* sizedFace = nullptr;
    double sizedEm = 0;
    QRawFont sized;
    // Ends the run being gathered and adds it to the page. It has to be called before any other
    // step is added, or the gathered texts would be drawn after items that follow them.
    auto close = [&] {
        if (!open)
            return;
        PagePaint::Op op;
        op.kind = PagePaint::Op::Glyphs;
        op.reach = reach;
        op.run.setRawFont(font);
        op.run.setGlyphIndexes(glyphs);
        op.run.setPositions(pos);
        page.ops.push_back(std::move(op));
        glyphs = {};
        pos = {};
        open = false;
    };
    for (qsizetype k = 0; k < count; ++k) {
        const ReportItem& it = items[only ? (*only)[size_t(k)] : k];
        const QRectF r(it.rect.left() * s, it.rect.top() * s, it.rect.width() * s, it.rect.height() * s);
        switch (it.kind) {
        case ReportItem::Text: {
            // A count still to come shows as nothing, never as its mark.
            const QString text =
                hideCount && it.text.contains(kPageCountMark) ? QString(it.text).remove(kPageCountMark) : it.text;
            if (text.isEmpty())
                break;
            const FontFace& face = FontFace::of(it.family, it.bold, it.italic);
            const double sizeMm = it.size * kMmPerPoint;
            const double width = Measure(face, it.size).width(text);
            double x = it.rect.left();
            if (it.align & Qt::AlignRight)
                x = it.rect.right() - width;
            else if (it.align & Qt::AlignHCenter)
                x = it.rect.left() + (it.rect.width() - width) / 2;
            // The baseline is worked out in font sizes from the box's height, then turned back
            // into page units, so a text sits at the same relative height at any size.
            const double base = it.rect.top() + face.baseline(it.rect.height() / sizeMm) * sizeMm;
            const QRectF itemReach = reachOf(it, r, s);
            // With no readable font there are no glyphs to place, so the text itself is kept and
            // left to the painter.
            if (!face.isValid()) {
                close();
                PagePaint::Op op;
                op.kind = PagePaint::Op::Text;
                op.reach = itemReach;
                op.at = QPointF(x * s, base * s);
                op.text = text;
                page.ops.push_back(std::move(op));
                break;
            }
            const double em = it.size * kMmPerPoint * s;  // pixels per em
            if (face.covers(text)) {
                // The common text, all in the face: its glyphs added to the
                // run being gathered when it is in that run's font.
                if (&face != sizedFace || em != sizedEm) {
                    sizedFace = &face;
                    sizedEm = em;
                    sized = sizedFont(face, face.raw(), em);
                }
                const bool mayJoin = em < join;
                // The open run and the new text must both be small enough to join, and in the same
                // sized font. A large text therefore always gets a run of its own.
                if (open && joins && mayJoin && sized == font) {
                    reach |= itemReach;
                } else {
                    close();
                    open = true;
                    joins = mayJoin;
                    font = sized;
                    reach = itemReach;
                }
                face.placeCovered(text, x * s, base * s, em, glyphs, pos);
                break;
            }
            // The shaping hands over glyphs with the font they belong to, which need not be the
            // face's own, so the font is compared for each piece under the same joining rule as
            // above.
            placeShapedText(face, text, it.size, x * s, base * s, s,
                            [&](const QRawFont& f, const QVector<quint32>& g, const QVector<QPointF>& p, double em) {
                                const bool mayJoin = em < join;
                                if (open && joins && mayJoin && f == font) {
                                    glyphs += g;
                                    pos += p;
                                    reach |= itemReach;
                                    return;
                                }
                                close();
                                open = true;
                                joins = mayJoin;
                                font = f;
                                glyphs = g;
                                pos = p;
                                reach = itemReach;
                            });
            break;
        }
        case ReportItem::Line:
        case ReportItem::Box: {
            // The gathered texts come before this line or box in the page's order, so they are
            // added first.
            close();
            PagePaint::Op op;
            op.kind = it.kind == ReportItem::Line ? PagePaint::Op::Line : PagePaint::Op::Box;
            op.reach = reachOf(it, r, s);
            op.r = r;
            page.ops.push_back(std::move(op));
            break;
        }
        }
    }
    // The last run has nothing after it to end it; without this the final texts of a page would be
    // lost.
    close();
    return page;
}

// Draws the placed steps in order. The painter's pen, brush and hints are saved first and put back
// at the end, so the caller finds them unchanged.
void drawPlaced(QPainter& painter, const PagePaint& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    // Lines are a quarter of a millimetre wide but at least one pixel, so they don't fade on a
    // small view: at 3 pixels to the millimetre the 0.75 becomes 1, at 10 it is 2.5.
    pen.setWidthF(qMax(1.0, 0.25 * page.s));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The layout has cut every text to its box by the advances drawn here, so
    // no clip is needed. A painter clipped to a part of the page (a screen
    // showing that part, or repainting one line of it) draws only what
    // reaches into it.
    const bool clipped = painter.hasClipping();
    const QRectF shown = clipped ? painter.clipBoundingRect() : QRectF();
    for (const PagePaint::Op& op : page.ops) {
        if (clipped && !op.reach.intersects(shown))
            continue;
        switch (op.kind) {
        case PagePaint::Op::Glyphs:
            // The glyph positions already are places on the page in pixels, so the run is drawn
            // from the origin.
            painter.drawGlyphRun(QPointF(0, 0), op.run);
            break;
        case PagePaint::Op::Text:
            painter.drawText(op.at, op.text);
            break;
        case PagePaint::Op::Line:
            painter.drawLine(QPointF(op.r.left(), op.r.top()), QPointF(op.r.right(), op.r.top()));
            break;
        case PagePaint::Op::Box:
            painter.drawRect(op.r);
            break;
        }
    }
    painter.restore();
}

// Draws items, `hideCount` leaving out the mark of a count to come.
void paintItems(QPainter& painter, const QVector<ReportItem>& items, double s, bool hideCount)
{
    const double join = joinBelow(painter);
    // A paint of a small part of a page (one line, its count just filled
    // in) places only the items that reach into it: placing the others is
    // all lost. One of most of the page places it all.
    if (painter.hasClipping()) {
        const std::vector<int> reaching = itemsReaching(items, painter.clipBoundingRect(), s);
        // With 300 items, 149 that reach the clip are placed alone, while 150 make the whole page
        // be placed. drawPlaced skips what lies outside the clip in either case, so the choice
        // affects only the speed.
        if (qsizetype(reaching.size()) * 2 < items.size()) {
            drawPlaced(painter, placeItems(items, s, hideCount, join, &reaching));
            return;
        }
    }
    drawPlaced(painter, placeItems(items, s, hideCount, join));
}

}  // namespace

// ------------------------------------------------------------------ public

QString formulaValue(const Formulas& formulas, const QString& name, bool* found)
{
    // Searched from the end, so when a name was set more than once the last value counts. `found`
    // tells a missing formula from one whose value is empty, since both return an empty text.
    for (auto it = formulas.crbegin(); it != formulas.crend(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return it->value;
        }
    }
    if (found)
        *found = false;
    return QString();
}

// Makes a heading from a column name: "fldRoomRent" gives "Room Rent" and "guest_name" gives
// "Guest Name". A space goes only between a small and a capital letter, so a run of capitals stays
// together.
QString captionOf(const QString& column)
{
    QString s = column;
    // The prefix is dropped only before a capital letter; "fldtaka" is kept whole and becomes
    // "Fldtaka".
    if (s.size() > 3 && s.startsWith(QLatin1String("fld"), Qt::CaseSensitive) && s[3].isUpper())
        s = s.mid(3);
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('_')) {
            if (!out.endsWith(QLatin1Char(' ')))
                out += QLatin1Char(' ');
            continue;
        }
        if (i > 0 && c.isUpper() && s[i - 1].isLower() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        out += c;
    }
    out = out.trimmed();
    QStringList words = out.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words)
        w[0] = w[0].toUpper();
    return words.join(QLatin1Char(' '));
}

// ------------------------------------------------------------------ outputs

QString ReportDocument::pageText(int page) const
{
    if (page < 0 || page >= pages.size())
        return QString();
    return report::pageText(pages[page], margins);
}

// Sets a page out as plain text: items are sorted from top to bottom, those at nearly the same
// height form one line, and each is placed at a character column worked out from its position.
// Boxes have no text form and are left out.
QString pageText(const ReportPage& page, const QMarginsF& margins)
{
    QVector<const ReportItem*> items;
    for (const ReportItem& it : page.items)
        if (it.kind != ReportItem::Box)
            items << &it;
    std::stable_sort(items.begin(), items.end(), [](const ReportItem* a, const ReportItem* b) {
        const double ya = a->rect.top(), yb = b->rect.top();
        if (std::fabs(ya - yb) > 0.3)
            return ya < yb;
        return a->rect.left() < b->rect.left();
    });
    QStringList lines;
    int i = 0;
    while (i < items.size()) {
        const double top = items[i]->rect.top();
        QVector<const ReportItem*> level;
        // The height is compared with the first item of the line, not the one before, so a line
        // cannot drift down the page through many small steps.
        while (i < items.size() && std::fabs(items[i]->rect.top() - top) <= 0.3)
            level << items[i++];
        // Each text is added at the end of the line, so the items must come strictly from left to
        // right.
        std::stable_sort(level.begin(), level.end(),
                         [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
        QString line;
        for (const ReportItem* it : level) {
            const int col = qMax(0, int(std::lround((it->rect.left() - margins.left()) / kTextCell)));
            const int width = qMax(1, int(std::lround(it->rect.width() / kTextCell)));
            // A drawn line becomes a row of dashes as wide as its box.
            QString text = it->kind == ReportItem::Line ? QString(width, QLatin1Char('-')) : it->text;
            if (page.countToCome)
                text.remove(kPageCountMark);
            if (text.isEmpty())
                continue;
            int start = col;
            // A text of 5 characters in a box of 8 that starts at column 10 begins at column 13
            // when right aligned and at 11 when centred.
            if (it->align & Qt::AlignRight)
                start = col + width - int(text.size());
            else if (it->align & Qt::AlignHCenter)
                start = col + (width - int(text.size())) / 2;
            // Never over what is already on the line: a text that does not fit moves right.
            if (!line.isEmpty())
                start = qMax(start, int(line.size()) + 1);
            // A right aligned or centred text longer than its box can start before the left
            // margin, which would give a negative column.
            start = qMax(0, start);
            if (line.size() < start)
                line += QString(start - line.size(), QLatin1Char(' '));
            line += text;
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Each page, the last one included, ends with a form feed on a line of its own.
QString ReportDocument::text() const
{
    QString out;
    for (int p = 0; p < pages.size(); ++p)
        out += pageText(p) + QStringLiteral("\f\n");
    return out;
}

// A page number outside the document draws nothing. Count marks are not removed here, so the items
// must already hold the real count.
void ReportDocument::paintPage(QPainter& painter, int page, double s) const
{
    if (page < 0 || page >= pages.size())
        return;
    paintItems(painter, pages[page].items, s, false);
}

// Gives the boxes, in the page's own units, of the texts that wait for the page count, so that
// just those can be painted again once it is known. `countTexts` holds indexes into the items,
// which must therefore keep their order.
QVector<QRectF> countRects(const ReportPage& page)
{
    QVector<QRectF> out;
    if (!page.countToCome)
        return out;
    for (int i : page.countTexts)
        out << page.items[i].rect;
    return out;
}

// For a page that may still wait for its count: the mark is left out while `countToCome` is set.
void paintPage(QPainter& painter, const ReportPage& page, double pixelsPerMm)
{
    paintItems(painter, page.items, pixelsPerMm, page.countToCome);
}

// Sends the pages to the sink one by one, numbered from 1 and each with the full count, and
// finishes the file after the last. An untitled report takes its template's name.
void ReportDocument::writePdf(const QString& path) const
{
    PdfPageSink sink(path, pageSize, title.isEmpty() ? templateName : title);
    for (int p = 0; p < pages.size(); ++p) {
        // The sink takes over the page it is given, so it gets a copy and the document keeps its
        // own.
        ReportPage copy = pages[p];
        sink.page(std::move(copy), p + 1, pageCount());
    }
    sink.finish();
}

}  // namespace hotel::report
