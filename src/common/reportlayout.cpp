/*
 * Lays a report template and its rows out on pages, and writes the pages as text, PDF or print.
 * Rows are sorted by the group columns, then the template's bands are turned into blocks with
 * positions in millimetres, and a paginator stacks these blocks on pages between page header and
 * footer. Column positions must be resolved before any band is built, because captions, details
 * and totals share them. Page numbers are filled in last, when the page count is known.
 */
#include "reportlayout.h"

#include "globals.h"
#include "helpers.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace hotel::report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kLineSpacing = 1.3;       // line height as a multiple of the font size
constexpr double kCharWidth = 0.55;        // average character width as a multiple of the font size
constexpr double kGap = 2.0;               // mm between elements placed one after another in a row
constexpr double kDefaultColumnWidth = 25.0;
constexpr double kRuleHeight = 1.5;        // mm a rule takes in the flow
constexpr double kTextCell = 1.8;          // mm per character of the text output
// Private-use characters stand in for the page number and page count while the text is built; the
// paginator replaces them once the pages exist.
const QChar kPageNumberMark(0xE000);
const QChar kPageCountMark(0xE001);

// Points to millimetres with spacing: 10 pt gives 10 * 25.4 / 72 * 1.3, about 4.59 mm.
double lineHeight(double size) { return size * kMmPerPoint * kLineSpacing; }

// ------------------------------------------------------------------ values

bool isNumericType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A text counts as a number only when all of it, apart from blanks at the ends, parses: " 12.5 "
// does, "12 pcs" does not. On false, `out` must not be used.
bool numberOf(const QVariant& v, double& out)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (isNumericType(v)) {
        out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        out = v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

// A date kept as text by SQLite ("2024-03-01", "2024-03-01 00:00:00") or a date value.
bool dateOf(const QVariant& v, QDateTime& out)
{
    if (v.typeId() == QMetaType::QDate) {
        out = QDateTime(v.toDate(), QTime(0, 0));
        return out.isValid();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        out = v.toDateTime();
        return out.isValid();
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    // The pattern has to match the whole text, so a remark that merely begins with a date stays a
    // text.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    const QString s = v.toString().trimmed();
    if (!iso.match(s).hasMatch())
        return false;
    out = variantDateTime(s);
    return out.isValid();
}

bool isNumberPattern(const QString& f)
{
    // Tells number patterns from date patterns: "#,##0.00" passes, "dd-MMM-yyyy" does not. The
    // extra search for # or 0 turns down a pattern made of commas alone.
    static const QRegularExpression re(QStringLiteral("^[#0,]*0?(\\.[0#]+)?$"));
    return !f.isEmpty() && f.contains(QRegularExpression(QStringLiteral("[#0]"))) && re.match(f).hasMatch();
}

QString formatNumber(double v, const QString& pattern)
{
    // The pattern is read only for its decimals and for having a comma: "#,##,##,##0.00" means two
    // decimals, grouped. The usual pairs go to the shared formatters, other pairs are built below.
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    const bool grouped = pattern.contains(QLatin1Char(','));
    if (grouped && decimals == 2) return FormatMoneyGrouped(v);
    if (grouped && decimals == 0) return FormatWholeGrouped(v);
    if (!grouped && decimals == 2) return FormatMoney(v);
    if (!grouped && decimals == 0) return FormatWhole(v);
    if (!grouped && decimals == 4) return FormatRate(v);
    const double r = RoundHalfEven(v, decimals);
    // Works on the absolute value, since the grouping takes digits only; the sign is put back at
    // the end.
    QString s = QString::number(std::fabs(r), 'f', decimals);
    if (grouped) {
        const int p = s.indexOf(QLatin1Char('.'));
        s = groupSouthAsian(p < 0 ? s : s.left(p)) + (p < 0 ? QString() : s.mid(p));
    }
    // The minus appears only when a non-zero digit is left: -0.0001 with three decimals prints as
    // 0.000.
    return (r < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? QStringLiteral("-") : QString()) + s;
}

int compareValues(const QVariant& a, const QVariant& b)
{
    // Nulls sort before values and equal each other, so rows with a null group value form one
    // group.
    const bool an = a.isNull() || !a.isValid(), bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    double x, y;
    if (isNumericType(a) && isNumericType(b) && numberOf(a, x) && numberOf(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    // Dates and then number texts are tried before plain text. This way "9" comes before "10",
    // which a text comparison would turn round.
    QDateTime da, db;
    if (dateOf(a, da) && dateOf(b, db))
        return da < db ? -1 : (da > db ? 1 : 0);
    if (numberOf(a, x) && numberOf(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    // Texts that differ only in letter case are equal here, so they also fall into the same group.
    return QString::compare(variantText(a), variantText(b), Qt::CaseInsensitive);
}

// ------------------------------------------------------------------ data

// The rows of one report or sub-report, in printing order.
struct Rows {
    QStringList columns;
    QVector<QVariantList> rows;

    int column(const QString& name) const
    {
        // Column names match without regard to letter case; -1 means no such column.
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QVariant value(int row, const QString& name) const
    {
        const int c = column(name);
        // Row -1, used when there is no current row, and unknown columns give an invalid value,
        // which prints as empty text.
        if (row < 0 || row >= rows.size() || c < 0)
            return {};
        return rows[row].value(c);
    }
};

Rows sortedRows(const Template& t, const QStringList& columns, QVector<QVariantList> rows)
{
    Rows r{columns, std::move(rows)};
    QVector<QPair<int, Group::Order>> keys;
    for (const Group& g : t.groups) {
        // The keys follow the order of the groups, outermost first. Groups in selected order and
        // columns the rows lack add no key.
        const int c = r.column(g.column);
        if (c >= 0 && g.order != Group::AsSelected)
            keys << qMakePair(c, g.order);
    }
    if (!keys.isEmpty()) {
        // The sort is stable, so rows with equal keys keep the order in which the query delivered
        // them.
        std::stable_sort(r.rows.begin(), r.rows.end(), [&](const QVariantList& a, const QVariantList& b) {
            for (const auto& k : keys) {
                const int c = compareValues(a.value(k.first), b.value(k.first));
                if (c != 0)
                    return k.second == Group::Descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    return r;
}

// A detail column as the layout places it.
struct ColumnSpec {
    QString name;
    QString caption;
    // Millimetres from the report's left edge.
    double x = 0;
    double w = kDefaultColumnWidth;
    int align = Qt::AlignLeft;
    QString format;
    // 0 stands for the template's font size.
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool grow = false;
    // Marks a column whose sum the totals row prints; `count` does the same for the number of
    // filled values.
    bool sum = false;
    bool count = false;
};

// A column's placement and look from its template statement.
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
    return c;
}

// A piece of the report that is put on a page as a whole; page breaks fall only between blocks.
struct Block {
    double height = 0;
    QVector<ReportItem> items;   // x from the content's left edge, y from the block's top
    // Asks for room for the following block too, so a group header is not left alone at the foot
    // of a page.
    bool keepWithNext = false;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool reportHeader = false;
    // The page header takes its field values from this row when the block opens a page.
    int row = -1;                // the main report's row it was made for
};

// ------------------------------------------------------------------ the layout

class Layout {
public:
    Layout(const SubResolver& subs, const QDateTime& printedAt) : m_subs(subs), m_printedAt(printedAt) {}

    // One report's content (everything but its page header and footer) as blocks.
    struct Report {
        const Template* t = nullptr;
        Rows data;
        Formulas formulas;
        const Formulas* outer = nullptr;  // a sub-report also sees the main report's formulas
        double width = 0;                 // mm available
        double x = 0;                     // left edge, from the content's left edge
        QVector<ColumnSpec> columns;
        int depth = 0;
    };

    struct Scope {
        const Report* rep = nullptr;
        int row = -1;       // the current row, -1 none
        int from = 0;       // aggregates run over rows [from, to)
        int to = 0;
    };

    void prepare(Report& r) const
    {
        // Must run before content: the bands read r.columns for details, captions and totals.
        r.columns = resolveColumns(r);
    }

    // Walks the rows once and emits the bands in printing order: report header, then for each row
    // the closing footers, the opening headers and the detail, and at the end the remaining
    // footers and the report footer.
    QVector<Block> content(const Report& r, bool main) const
    {
        QVector<Block> out;
        const int n = int(r.data.rows.size());
        const Template& t = *r.t;
        // Without rows the current row is -1: fields print empty, while the report header and
        // footer still appear.
        Scope all{&r, n > 0 ? 0 : -1, 0, n};
        if (const Band* b = t.band(BandKind::ReportHeader)) {
            for (Block blk : bandBlocks(*b, all)) {
                blk.reportHeader = main;
                out << blk;
            }
        }
        const int levels = int(t.groups.size());
        QVector<int> groupStart(levels, 0);
        // Finds the first row after the group by looking ahead, because a header may print totals
        // of rows not yet reached. With A, A, B the group starting at row 0 ends at 2.
        auto groupEnd = [&](int level, int start) {
            int e = start + 1;
            while (e < n && sameGroup(r, level, start, e))
                ++e;
            return e;
        };
        for (int i = 0; i < n; ++i) {
            int changed = levels;  // the outermost level that starts a new group at row i
            if (i == 0) {
                // A change at an outer level restarts the levels inside it as well. With groups by
                // city and hall, a new city gives 0 and reopens both, a new hall gives 1 and
                // reopens only the hall.
                changed = 0;
            } else {
                for (int l = 0; l < levels; ++l)
                    if (!sameGroup(r, l, i - 1, i)) {
                        changed = l;
                        break;
                    }
            }
            if (i > 0)
                for (int l = levels - 1; l >= changed; --l)
                    footer(r, l, groupStart[l], i, out);
            for (int l = changed; l < levels; ++l) {
                groupStart[l] = i;
                if (const Band* b = t.band(BandKind::GroupHeader, t.groups[l].column)) {
                    Scope s{&r, i, i, groupEnd(l, i)};
                    QVector<Block> blocks = bandBlocks(*b, s);
                    for (Block& blk : blocks)
                        blk.keepWithNext = true;
                    out << blocks;
                }
            }
            // In a detail row the fields come from row i, but sums and counts run over the whole
            // report, not up to that row.
            if (const Band* b = t.band(BandKind::Detail))
                out << bandBlocks(*b, Scope{&r, i, 0, n});
        }
        // No later row triggers the footers of the last groups, so they are closed here.
        if (n > 0)
            for (int l = levels - 1; l >= 0; --l)
                footer(r, l, groupStart[l], n, out);
        if (const Band* b = t.band(BandKind::ReportFooter))
            out << bandBlocks(*b, Scope{&r, n > 0 ? n - 1 : -1, 0, n});
        return out;
    }

    QVector<Block> bandBlocks(const Band& band, const Scope& s) const;

private:
    bool sameGroup(const Report& r, int level, int a, int b) const
    {
        // The outer levels are compared too: the same hall name under another city is a new group.
        for (int l = 0; l <= level; ++l) {
            const QString& c = r.t->groups[l].column;
            if (compareValues(r.data.value(a, c), r.data.value(b, c)) != 0)
                return false;
        }
        return true;
    }

    void footer(const Report& r, int level, int from, int to, QVector<Block>& out) const
    {
        // The current row is the last one of the group, so fields in a footer show that row's
        // values.
        if (const Band* b = r.t->band(BandKind::GroupFooter, r.t->groups[level].column))
            out << bandBlocks(*b, Scope{&r, to - 1, from, to});
    }

    QVector<ColumnSpec> resolveColumns(const Report& r) const;
    QString expand(const QString& text, const Scope& s, const QString& defaultFormat) const;
    QString token(const QString& tok, const Scope& s, const QString& defaultFormat) const;
    QString aggregate(const Scope& s, const QString& column, bool sum, const QString& format) const;
    QVector<Block> subReport(const Element& e, const Scope& s) const;

    SubResolver m_subs;
    QDateTime m_printedAt;
};

// Walks the detail band as bandBlocks does and fixes each column's place once, so that captions
// and totals line up with the details.
QVector<ColumnSpec> Layout::resolveColumns(const Report& r) const
{
    QVector<ColumnSpec> specs;
    const Band* detail = r.t->band(BandKind::Detail);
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
            // These elements begin a new line when they stand in the flow, so the next column
            // starts at the left again. One with its own y lies outside the flow and changes
            // nothing.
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
            // A caption given as an empty text stays empty; only a missing one is derived from the
            // column name. A name with fields in braces gets none.
            c.caption = !e.text.isNull() ? e.text : e.name.contains(QLatin1Char('{')) ? QString() : captionOf(e.name);
            c.sum = e.sum;
            c.count = e.count;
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
            // Up to 200 rows are looked at, which bounds the work on long reports; later rows do
            // not affect the widths.
            const int sample = int(qMin<qsizetype>(r.data.rows.size(), 200));
            for (int c = 0; c < cols.size(); ++c) {
                int len = int(captionOf(cols[c]).size());
                bool allNumbers = true, any = false;
                for (int i = 0; i < sample; ++i) {
                    const QVariant& v = r.data.rows[i].value(c);
                    len = qMax(len, int(formatValue(v).size()));
                    if (!v.isNull()) {
                        any = true;
                        allNumbers = allNumbers && isNumericType(v);
                    }
                }
                // Bounded to 4 to 40 characters, so one long text cannot squeeze out the other
                // columns and a short one stays readable.
                weight << qBound(4, len, 40);
                // A column with nothing but nulls in the sample is not treated as numeric.
                numeric << (any && allNumbers);
            }
            double total = 0;
            for (double w : weight)
                total += w;
            const double avail = qMax(10.0, r.width - nextX);
            for (int c = 0; c < cols.size(); ++c) {
                ColumnSpec s;
                s.name = cols[c];
                s.caption = captionOf(cols[c]);
                s.x = nextX;
                // Each share gives up the gap that follows it. With 80 mm left and weights 10 and
                // 30 the widths are 18 and 58 mm, and with two gaps of 2 mm the row is full.
                s.w = qMax(4.0, avail * weight[c] / total - kGap);
                s.sum = e.sumColumns.contains(cols[c], Qt::CaseInsensitive);
                s.align = numeric[c] || s.sum ? Qt::AlignRight : Qt::AlignLeft;
                // The pattern serves the numbers; sums default to amounts.
                if (s.sum || numeric[c])
                    s.format = !e.format.isEmpty() ? e.format : s.sum ? QStringLiteral("#,##,##,##0.00") : QString();
                s.size = e.size;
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

QString Layout::aggregate(const Scope& s, const QString& column, bool sum, const QString& format) const
{
    const Rows& d = s.rep->data;
    const int c = d.column(column);
    // A count without a column is the number of rows in the scope, blank values included.
    if (!sum && column.isEmpty())
        return QString::number(s.to - s.from);
    // An unknown column prints nothing rather than a zero.
    if (c < 0)
        return QString();
    double total = 0;
    int count = 0;
    bool integral = true;
    for (int i = s.from; i < s.to && i < d.rows.size(); ++i) {
        const QVariant& v = d.rows[i].value(c);
        // Nulls and blank texts are neither counted nor summed.
        if (v.isNull() || variantText(v).trimmed().isEmpty())
            continue;
        ++count;
        double x = 0;
        // A text that is not a number still counts as a filled value but adds nothing to the sum.
        if (numberOf(v, x)) {
            total += x;
            integral = integral && x == std::floor(x);
        }
    }
    if (!sum)
        return QString::number(count);
    if (!format.isEmpty())
        return formatValue(total, format);
    // Without a pattern the decimals depend on the values, not on the total: 1 + 2 prints as 3,
    // but 1.5 + 1.5 prints as 3.00.
    return integral ? FormatWhole(total) : FormatMoney(total);
}

QString Layout::token(const QString& raw, const Scope& s, const QString& defaultFormat) const
{
    QString tok = raw.trimmed();
    QString fmt = defaultFormat;
    // A format after the bar replaces the element's own: "$fldDate|dd/MM/yyyy" gives the field
    // fldDate in that pattern.
    const int bar = tok.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        fmt = tok.mid(bar + 1).trimmed();
        tok = tok.left(bar).trimmed();
    }
    if (tok.startsWith(QLatin1Char('$')))
        return formatValue(s.rep->data.value(s.row, tok.mid(1).trimmed()), fmt);
    // Lower case serves only to recognise the keywords; column names and formula names are taken
    // from the token as written.
    const QString low = tok.toLower();
    if (low.startsWith(QLatin1String("sum:")))
        return aggregate(s, tok.mid(4).trimmed(), true, fmt);
    if (low == QLatin1String("count"))
        return aggregate(s, QString(), false, fmt);
    if (low.startsWith(QLatin1String("count:")))
        return aggregate(s, tok.mid(6).trimmed(), false, fmt);
    // The page is not known yet at this point, so a mark is left in the text.
    if (low == QLatin1String("pagenumber"))
        return QString(kPageNumberMark);
    if (low == QLatin1String("pagecount"))
        return QString(kPageCountMark);
    if (low == QLatin1String("printdate"))
        return fmt.isEmpty() ? LongDate(m_printedAt.date()) : formatValue(m_printedAt, fmt);
    if (low == QLatin1String("printtime"))
        return QLocale::c().toString(m_printedAt.time(), fmt.isEmpty() ? QStringLiteral("HH:mm") : fmt);
    if (low == QLatin1String("businessdate"))
        return fmt.isEmpty() ? LongDate(G().BusinessDate) : formatValue(G().BusinessDate, fmt);
    if (low == QLatin1String("recordnumber"))
        return s.row >= 0 ? QString::number(s.row + 1) : QString();
    // What is no keyword is a formula name, looked up in this report first and then in the main
    // one. An unknown name gives empty text.
    bool found = false;
    QString v = formulaValue(s.rep->formulas, tok, &found);
    if (!found && s.rep->outer)
        v = formulaValue(*s.rep->outer, tok, &found);
    // The element's default format is not applied to formulas, only one written in the token
    // itself.
    return bar >= 0 ? formatValue(v, fmt) : v;
}

QString Layout::expand(const QString& text, const Scope& s, const QString& defaultFormat) const
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            // Doubled braces stand for single ones: "{{x}}" prints as {x} and is not looked up.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
                out += QLatin1Char('{');
                ++i;
                continue;
            }
            const int close = text.indexOf(QLatin1Char('}'), i + 1);
            // An opening brace without its partner is no token; the rest of the text is printed as
            // it stands.
            if (close < 0) {
                out += text.mid(i);
                break;
            }
            out += token(text.mid(i + 1, close - i - 1), s, defaultFormat);
            i = close;
        } else if (c == QLatin1Char('}') && i + 1 < text.size() && text[i + 1] == QLatin1Char('}')) {
            out += QLatin1Char('}');
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Breaks a text into lines that fit `width` mm, at blanks where it can.
QStringList wrap(const QString& text, double width, double size)
{
    // An estimate from the average character width: 40 mm at 10 pt gives 40 / 1.94, so 20
    // characters a line. At least one, or the loop below could not advance.
    const int perLine = qMax(1, int(width / (size * kMmPerPoint * kCharWidth)));
    QStringList out;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        QString rest = para;
        while (rest.size() > perLine) {
            // The search starts at position perLine itself, because a blank there still leaves a
            // full line before it. A word longer than the line is cut at the limit.
            int cut = int(rest.lastIndexOf(QLatin1Char(' '), perLine));
            if (cut <= 0)
                cut = perLine;
            out << rest.left(cut).trimmed();
            rest = rest.mid(cut).trimmed();
        }
        out << rest;
    }
    return out;
}

QVector<Block> Layout::subReport(const Element& e, const Scope& s) const
{
    const Report& parent = *s.rep;
    // The main report has depth 0, so sub-reports may go three levels down. The limit also ends a
    // template that contains itself.
    if (parent.depth >= 3)
        throw ReportError(QStringLiteral("The sub-report %1 is nested too deep in %2.").arg(e.text, parent.t->name));
    if (!m_subs)
        return {};
    SubSource src = m_subs(e.text);
    if (!src.tmpl)
        return {};
    Report sub;
    sub.t = src.tmpl;
    sub.formulas = src.formulas;
    // At any depth this points to the main report's formulas, not to those of the report in
    // between.
    sub.outer = parent.outer ? parent.outer : &parent.formulas;
    sub.depth = parent.depth + 1;
    sub.x = parent.x + e.x.value_or(0);
    sub.width = e.w.value_or(parent.width - e.x.value_or(0));
    QVector<QVariantList> rows;
    QStringList columns;
    if (src.rows) {
        columns = src.rows->columns();
        const int sc = src.rows->columnIndex(e.linkSub);
        // The value in the parent's current row that the sub-report's rows have to match.
        const QVariant key = parent.data.value(s.row, e.linkMain);
        for (const QVariantList& row : src.rows->rows()) {
            // Without a link column all rows are taken. With one, an unknown column or a missing
            // parent row leaves the sub-report without rows.
            if (!e.linkSub.isEmpty()) {
                if (sc < 0 || s.row < 0)
                    continue;
                if (compareValues(row.value(sc), key) != 0)
                    continue;
            }
            rows << row;
        }
    }
    // Sorted after the selection, by the sub-report's own groups, and its columns are resolved
    // from these rows.
    sub.data = sortedRows(*sub.t, columns, rows);
    prepare(sub);
    return content(sub, false);
}

QVector<Block> Layout::bandBlocks(const Band& band, const Scope& s) const
{
    // Builds a band from top to bottom. Elements without a y flow into the open row from left to
    // right; those with a y are placed from the block's top and do not move the flow. A sub-report
    // splits the band into several blocks.
    const Report& r = *s.rep;
    const double base = r.t->fontSize;
    const QString family = r.t->fontFamily;
    QVector<Block> out;
    Block cur;
    double y = 0;        // where the next row begins in the current block
    bool rowOpen = false;
    double rowTop = 0, rowHeight = 0, nextX = 0;
    int columnIndex = 0;

    // The next row begins below the tallest element of this one. Closing when no row is open only
    // resets the left position.
    auto closeRow = [&] {
        if (rowOpen) {
            y = rowTop + rowHeight;
            rowOpen = false;
        }
        nextX = 0;
    };
    auto openRow = [&] {
        if (!rowOpen) {
            rowOpen = true;
            rowTop = y;
            rowHeight = 0;
            nextX = 0;
        }
    };
    auto addText = [&](double x, double top, double w, std::optional<double> h, const QString& text, int align,
                       double size, bool bold, bool italic, bool grow) {
        const double sz = size > 0 ? size : base;
        const double lh = lineHeight(sz);
        // Only a growing element is wrapped to its width; others break at line feeds alone.
        const QStringList lines = grow ? wrap(text, w, sz) : text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            ReportItem it;
            it.kind = ReportItem::Text;
            it.rect = QRectF(r.x + x, top + i * lh, w, lh);
            it.text = lines[i];
            it.align = align;
            it.family = family;
            it.size = sz;
            it.bold = bold;
            it.italic = italic;
            cur.items << it;
        }
        // A height set in the template decides what the row takes up, even when the lines need
        // more or less.
        return h.value_or(lines.size() * lh);
    };
    auto flowText = [&](const Element& e, double x, double w, const QString& text, int align, double size,
                        bool bold, bool italic, bool grow) {
        if (e.y) {
            addText(x, *e.y, w, e.h, text, align, size, bold, italic, grow);
            return;
        }
        openRow();
        const double h = addText(x, rowTop, w, e.h, text, align, size, bold, italic, grow);
        rowHeight = qMax(rowHeight, h);
        nextX = x + w + kGap;
    };
    auto rule = [&](double x, double top, double w) {
        ReportItem it;
        it.kind = ReportItem::Line;
        it.rect = QRectF(r.x + x, top, w, 0);
        cur.items << it;
    };
    auto finish = [&](Block& b, bool last) {
        closeRow();
        // Elements with their own y may reach below the flow, so the lowest edge of the items
        // counts as well.
        double h = y;
        for (const ReportItem& it : b.items)
            h = qMax(h, it.rect.bottom());
        // The band's minimum height applies only when the band ends as a single block.
        if (last && out.isEmpty())
            h = qMax(h, band.height);
        b.height = h;
        b.row = s.row;
    };
    auto columnRow = [&](const Element& e, bool totals) {
        closeRow();
        openRow();
        if (totals && !e.text.isEmpty()) {
            // The label may run up to the first total: if that column starts at 60 mm, this is 58.
            double labelEnd = r.width;
            for (const ColumnSpec& c : r.columns)
                if (c.sum || c.count) {
                    labelEnd = c.x - kGap;
                    break;
                }
            if (labelEnd < 10) {
                // No room left of the first total: the label takes a line of its own.
                flowText(e, 0, r.width, expand(e.text, s, {}), Qt::AlignLeft, e.size, e.bold, e.italic, false);
                closeRow();
                openRow();
            } else {
                flowText(e, r.columns.isEmpty() ? 0 : r.columns.first().x, labelEnd, expand(e.text, s, {}),
                         Qt::AlignLeft, e.size, e.bold, e.italic, false);
            }
        }
        for (const ColumnSpec& c : r.columns) {
            QString t;
            if (!totals)
                t = c.caption;
            else if (c.sum)
                t = aggregate(s, c.name, true, c.format);
            else if (c.count)
                t = aggregate(s, c.name, false, {});
            else
                continue;
            // Captions are printed bold in any case, totals only when the element asks for it. The
            // element's size goes before the column's.
            flowText(e, c.x, c.w, t, c.align, e.size > 0 ? e.size : c.size, totals ? e.bold : true, e.italic,
                     false);
        }
        closeRow();
    };

    for (const Element& e : band.elements) {
        switch (e.kind) {
        case Element::Row:
            closeRow();
            y += e.gap;
            break;
        case Element::Text: {
            // With its own y and no x an element starts at the left edge; in an open row it
            // follows the previous element.
            const double x = e.x.value_or(e.y ? 0 : (rowOpen ? nextX : 0));
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            flowText(e, x, w, expand(e.text, s, e.format), e.align.value_or(Qt::AlignLeft), e.size, e.bold, e.italic,
                     e.grow);
            break;
        }
        case Element::Column:
        case Element::AutoColumns: {
            // In the detail band the columns stand where resolveColumns put them;
            // elsewhere a column is its value at the next place in the row.
            const bool detail = band.kind == BandKind::Detail;
            const int count = e.kind == Element::Column ? 1 : int(r.data.columns.size());
            for (int k = 0; k < count; ++k) {
                ColumnSpec c;
                // The index moves on in the order in which resolveColumns filled the list, so both
                // have to visit the same elements.
                if (detail && columnIndex < r.columns.size()) {
                    c = r.columns[columnIndex++];
                } else {
                    c = columnFrom(e, e.kind == Element::Column ? e.name : r.data.columns.value(k), rowOpen ? nextX : 0);
                }
                // A column named by a text with fields ("{$fname} {$lname}") shows that text.
                const QString value = c.name.contains(QLatin1Char('{')) ? expand(c.name, s, c.format)
                                                                        : formatValue(r.data.value(s.row, c.name), c.format);
                flowText(e, c.x, c.w, value, c.align, c.size, c.bold, c.italic, c.grow);
            }
            break;
        }
        case Element::Line: {
            const double x = e.x.value_or(0);
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            if (e.y) {
                rule(x, *e.y, w);
            } else {
                closeRow();
                // The rule is drawn in the middle of the 1.5 mm it takes up, which leaves space on
                // both sides.
                rule(x, y + kRuleHeight / 2, w);
                y += kRuleHeight;
            }
            break;
        }
        case Element::Box: {
            ReportItem it;
            it.kind = ReportItem::Box;
            // A box needs y, width and height from the template; only x may be left out. It takes
            // no room in the flow.
            it.rect = QRectF(r.x + e.x.value_or(0), *e.y, *e.w, *e.h);
            cur.items << it;
            break;
        }
        case Element::Captions:
            columnRow(e, false);
            break;
        case Element::Totals:
            columnRow(e, true);
            break;
        case Element::SubReport: {
            // What has been built so far becomes a block of its own, so pages can break before and
            // inside the sub-report; the band then goes on in a new block.
            finish(cur, false);
            const bool empty = cur.items.isEmpty() && cur.height <= 0;
            if (!empty)
                out << cur;
            const QVector<Block> sub = subReport(e, s);
            for (Block b : sub) {
                // The sub-report's row numbers count its own rows. The page header looks rows up
                // in the main data, so the parent's row is put in.
                b.row = s.row;
                b.reportHeader = false;
                out << b;
            }
            cur = Block();
            y = 0;
            break;
        }
        }
    }
    finish(cur, true);
    // An empty band still yields one block of no height, so its page-break marks below have
    // something to sit on.
    if (!cur.items.isEmpty() || cur.height > 0 || out.isEmpty())
        out << cur;
    if (!out.isEmpty()) {
        out.first().newPageBefore = band.newPageBefore;
        out.last().newPageAfter = band.newPageAfter;
    }
    return out;
}

// ------------------------------------------------------------------ pages

class Paginator {
public:
    // Measures the page footer once, with the first row, because its height limits each page
    // before the footer itself is built. Layout, report and document are held by reference and
    // must outlive this object.
    Paginator(const Layout& layout, const Layout::Report& main, ReportDocument& doc)
        : m_layout(layout), m_main(main), m_doc(doc)
    {
        const Template& t = *main.t;
        m_top = t.margins.top();
        m_bottom = t.pageSize.height() - t.margins.bottom();
        m_left = t.margins.left();
        if (const Band* f = t.band(BandKind::PageFooter)) {
            const int n = int(main.data.rows.size());
            for (const Block& b : layout.bandBlocks(*f, Layout::Scope{&main, n > 0 ? 0 : -1, 0, n}))
                m_footerHeight += b.height;
        }
    }

    // Places the blocks in order and opens a new page on a requested break or when the next block
    // does not fit. Afterwards the page marks are replaced.
    void run(const QVector<Block>& blocks)
    {
        int i = 0;
        // May move i forward past the report header blocks, which it places itself.
        startPage(blocks, i);
        for (; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            // A break is ignored on a page that has no content yet; it would only leave an empty
            // page behind.
            if (!m_fresh && (m_breakPending || b.newPageBefore)) {
                endPage();
                startPage(blocks, i);
                if (i >= blocks.size())
                    break;
            }
            m_breakPending = false;
            const Block& blk = blocks[i];
            double need = blk.height;
            if (blk.keepWithNext && i + 1 < blocks.size())
                need += blocks[i + 1].height;
            // The small allowance absorbs rounding in the sums. With the bottom at 287 and a 10 mm
            // footer, a block of 8 mm at 270 would reach 278 and moves on. On a fresh page it is
            // placed even if too tall, or the loop would open pages for nothing.
            if (!m_fresh && m_y + need > m_bottom - m_footerHeight + 0.01) {
                endPage();
                startPage(blocks, i);
                if (i >= blocks.size())
                    break;
            }
            place(blocks[i]);
            m_fresh = false;
            m_lastRow = blocks[i].row;
            if (blocks[i].newPageAfter)
                m_breakPending = true;
        }
        endPage();
        const int total = m_doc.pageCount();
        for (int p = 0; p < total; ++p) {
            for (ReportItem& it : m_doc.pages[p].items) {
                if (it.text.contains(kPageNumberMark))
                    it.text.replace(kPageNumberMark, QString::number(p + 1));
                if (it.text.contains(kPageCountMark))
                    it.text.replace(kPageCountMark, QString::number(total));
            }
        }
    }

private:
    void place(const Block& b)
    {
        for (ReportItem it : b.items) {
            // Block positions count from the content's corner; this turns them into positions on
            // the paper.
            it.rect.translate(m_left, m_y);
            m_page.items << it;
        }
        m_y += b.height;
    }

    // Opens a page; on the first page the report header comes before the page header.
    void startPage(const QVector<Block>& blocks, int& i)
    {
        m_page = ReportPage();
        m_y = m_top;
        // Report and page headers do not change this; the page counts as fresh until run places a
        // block.
        m_fresh = true;
        if (!m_started) {
            m_started = true;
            while (i < blocks.size() && blocks[i].reportHeader) {
                place(blocks[i]);
                m_lastRow = blocks[i].row;
                const bool cover = blocks[i].newPageAfter;
                ++i;
                if (cover) {
                    // A report header that ends its page is a cover page of its own.
                    endPage();
                    m_y = m_top;
                    break;
                }
            }
        }
        pageHeader(blocks, i);
    }

    void pageHeader(const QVector<Block>& blocks, int i)
    {
        const Band* h = m_main.t->band(BandKind::PageHeader);
        if (!h)
            return;
        const int n = int(m_main.data.rows.size());
        // The header shows the row of the block about to open the page. With no block left it
        // takes the last row printed, and a block made without a row falls back to the first one.
        int row = i < blocks.size() ? blocks[i].row : m_lastRow;
        if (row < 0 && n > 0)
            row = 0;
        for (const Block& b : m_layout.bandBlocks(*h, Layout::Scope{&m_main, row, 0, n}))
            place(b);
    }

    void endPage()
    {
        if (const Band* f = m_main.t->band(BandKind::PageFooter)) {
            const int n = int(m_main.data.rows.size());
            // The footer stands at the bottom margin however full the page is, and its fields show
            // the last row placed on it.
            double y = m_bottom - m_footerHeight;
            for (const Block& b : m_layout.bandBlocks(*f, Layout::Scope{&m_main, m_lastRow, 0, n})) {
                for (ReportItem it : b.items) {
                    it.rect.translate(m_left, y);
                    m_page.items << it;
                }
                y += b.height;
            }
        }
        m_doc.pages << m_page;
        m_page = ReportPage();
    }

    const Layout& m_layout;
    const Layout::Report& m_main;
    ReportDocument& m_doc;
    ReportPage m_page;
    double m_top = 0, m_bottom = 0, m_left = 0, m_y = 0, m_footerHeight = 0;
    bool m_fresh = true;
    bool m_started = false;
    bool m_breakPending = false;
    // Row of the last block placed, for the page footer and for a page header with no block after
    // it.
    int m_lastRow = -1;
};

}  // namespace

// ------------------------------------------------------------------ public

QString formulaValue(const Formulas& formulas, const QString& name, bool* found)
{
    // Searched from the end, so a later formula of the same name replaces an earlier one.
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

QString formatValue(const QVariant& v, const QString& format)
{
    if (v.isNull() || !v.isValid())
        return QString();
    if (!format.isEmpty()) {
        // A value that is not a number is printed unchanged under a number pattern: "N/A" with
        // "0.00" stays N/A.
        if (isNumberPattern(format)) {
            double x = 0;
            if (numberOf(v, x))
                return formatNumber(x, format);
            return variantText(v);
        }
        QDateTime dt;
        if (dateOf(v, dt))
            return QLocale::c().toString(dt, format);
        if (v.typeId() == QMetaType::QTime)
            return QLocale::c().toString(v.toTime(), format);
        return variantText(v);
    }
    QDateTime dt;
    if (dateOf(v, dt)) {
        // A time of midnight is taken as no time. "2024-03-01 00:00:00" prints as 01-Mar-2024, and
        // with 14:30 it prints as 01-Mar-2024 14:30.
        if (dt.time() == QTime(0, 0) || v.typeId() == QMetaType::QDate)
            return LongDate(dt.date());
        return LongDate(dt.date()) + QLatin1Char(' ') + QLocale::c().toString(dt.time(), QStringLiteral("HH:mm"));
    }
    return variantText(v);
}

QString captionOf(const QString& column)
{
    QString s = column;
    // The prefix goes only before a capital: fldRoomNo becomes "Room No", while flduser keeps its
    // letters and becomes "Flduser".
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
        // A blank goes in only where a capital follows a small letter, so a run of capitals stays
        // together: "GuestID" gives "Guest ID".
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

ReportDocument layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas,
                            const SubResolver& subs, const QDateTime& printedAt)
{
    // Layout, report and document are locals that live until the paginator has finished with its
    // references to them.
    Layout layout(subs, printedAt);
    Layout::Report main;
    main.t = &t;
    main.formulas = formulas;
    main.width = t.contentWidth();
    main.data = sortedRows(t, rows.columns(), rows.rows());
    layout.prepare(main);

    ReportDocument doc;
    doc.title = t.title;
    doc.templateName = t.name;
    doc.pageSize = t.pageSize;
    doc.margins = t.margins;
    Paginator(layout, main, doc).run(layout.content(main, true));
    return doc;
}

// ------------------------------------------------------------------ outputs

QString ReportDocument::pageText(int page) const
{
    // Draws the page as lines of characters, one character for 1.8 mm. Boxes are left out, and
    // rules become dashes.
    if (page < 0 || page >= pages.size())
        return QString();
    QVector<const ReportItem*> items;
    for (const ReportItem& it : pages[page].items)
        if (it.kind != ReportItem::Box)
            items << &it;
    std::stable_sort(items.begin(), items.end(), [](const ReportItem* a, const ReportItem* b) {
        const double ya = a->rect.top(), yb = b->rect.top();
        // Tops within 0.3 mm count as the same line, so small differences in position do not split
        // a row.
        if (std::fabs(ya - yb) > 0.3)
            return ya < yb;
        return a->rect.left() < b->rect.left();
    });
    QStringList lines;
    int i = 0;
    while (i < items.size()) {
        const double top = items[i]->rect.top();
        QVector<const ReportItem*> level;
        while (i < items.size() && std::fabs(items[i]->rect.top() - top) <= 0.3)
            level << items[i++];
        // The first sort may have ordered items of slightly different height by their tops; within
        // a line only the left edge matters.
        std::stable_sort(level.begin(), level.end(),
                         [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
        QString line;
        for (const ReportItem* it : level) {
            // An item at 46 mm on a page with a 10 mm margin begins at column 36 / 1.8 = 20.
            const int col = qMax(0, int(std::lround((it->rect.left() - margins.left()) / kTextCell)));
            const int width = qMax(1, int(std::lround(it->rect.width() / kTextCell)));
            const QString text = it->kind == ReportItem::Line ? QString(width, QLatin1Char('-')) : it->text;
            if (text.isEmpty())
                continue;
            int start = col;
            if (it->align & Qt::AlignRight)
                start = col + width - int(text.size());
            else if (it->align & Qt::AlignHCenter)
                start = col + (width - int(text.size())) / 2;
            // Never over what is already on the line: a text that does not fit moves right.
            if (!line.isEmpty())
                start = qMax(start, int(line.size()) + 1);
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

QString ReportDocument::text() const
{
    QString out;
    // Each page is followed by a form feed and a line feed, the last one included.
    for (int p = 0; p < pages.size(); ++p)
        out += pageText(p) + QStringLiteral("\f\n");
    return out;
}

void ReportDocument::paintPage(QPainter& painter, int page, double s) const
{
    if (page < 0 || page >= pages.size())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    // A quarter of a millimetre, but at least one device unit, so lines stay visible at low
    // resolutions.
    pen.setWidthF(qMax(1.0, 0.25 * s));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const ReportItem& it : pages[page].items) {
        const QRectF r(it.rect.left() * s, it.rect.top() * s, it.rect.width() * s, it.rect.height() * s);
        switch (it.kind) {
        case ReportItem::Text: {
            if (it.text.isEmpty())
                break;
            QFont f(it.family);
            f.setPointSizeF(it.size);
            f.setBold(it.bold);
            f.setItalic(it.italic);
            painter.setFont(f);
            // Cuts a text at the sides of its cell so that it does not run into the next column;
            // half a millimetre above and below leaves room for tall letters.
            painter.setClipRect(r.adjusted(0, -0.5 * s, 0, 0.5 * s));
            int flags = Qt::AlignVCenter | Qt::TextSingleLine;
            flags |= it.align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
            painter.drawText(r, flags, it.text);
            painter.setClipping(false);
            break;
        }
        case ReportItem::Line:
            painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case ReportItem::Box:
            painter.drawRect(r);
            break;
        }
    }
    painter.restore();
}

static QPageLayout pageLayoutOf(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    // The size is given upright and turned by the orientation: 297 x 210 becomes 210 x 297,
    // landscape. Margins are zero because the item positions already contain them.
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void ReportDocument::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(pageLayoutOf(pageSize));
    writer.setTitle(title.isEmpty() ? templateName : title);
    writer.setCreator(QStringLiteral("Hotel Operations"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    // Device units per millimetre: 300 / 25.4, about 11.8.
    const double s = writer.resolution() / 25.4;
    for (int p = 0; p < pages.size(); ++p) {
        // The first page is already there when painting begins.
        if (p > 0)
            writer.newPage();
        paintPage(painter, p, s);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    if (!QFileInfo(path).exists())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
}

bool ReportDocument::print(QPrinter& printer) const
{
    // With the full page the origin is the corner of the paper, as the item positions expect.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(pageSize));
    // A document name set by the caller is kept.
    if (printer.docName().isEmpty())
        printer.setDocName(title.isEmpty() ? templateName : title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double s = printer.resolution() / 25.4;
    // The printer counts pages from 1 and uses 0 for no limit. Pages 2 to 9 of a report with five
    // pages give the indexes 1 to 4.
    const int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int to = printer.toPage() > 0 ? qMin(printer.toPage(), pageCount()) - 1 : pageCount() - 1;
    for (int p = from; p <= to; ++p) {
        if (p > from)
            printer.newPage();
        paintPage(painter, p, s);
    }
    return painter.end();
}

}  // namespace hotel::report
