#include "reportengine/reportlayout.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/reportpdf.h"
#include "reportengine/reporttext.h"

#include <QFileInfo>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace hotel::report {

namespace {

constexpr double kLineSpacing = 1.3;       // line height as a multiple of the font size
constexpr double kGap = 2.0;               // mm between elements placed one after another in a row
constexpr double kDefaultColumnWidth = 25.0;
constexpr double kRuleHeight = 1.5;        // mm a rule takes in the flow
constexpr double kTextCell = 1.8;          // mm per character of the text output
const QChar kPageNumberMark(0xE000);
const QChar kPageCountMark(0xE001);

double lineHeight(double size) { return size * kMmPerPoint * kLineSpacing; }

// ------------------------------------------------------------------ measuring

bool isMark(QChar c) { return c == kPageNumberMark || c == kPageCountMark; }

// One look through the text for either mark.
bool hasMark(QStringView text)
{
    for (QChar c : text)
        if (isMark(c))
            return true;
    return false;
}

// A font at a size, measuring in mm with the advances every output draws with
// (reporttext.h): widths come out the same on the screen, the PDF and the printer.
class Measure {
public:
    static Measure of(const QString& family, double size, bool bold, bool italic)
    {
        return Measure(FontFace::of(family, bold, italic), size);
    }
    Measure(const FontFace& face, double size) : m_face(&face), m_mmPerEm(size * kMmPerPoint) {}

    double width(const QString& text) const
    {
        if (text.isEmpty())
            return 0;
        if (!m_face->isValid())
            return text.size() * 0.5 * m_mmPerEm;
        if (hasMark(text))
            return m_face->width(unmarked(text)) * m_mmPerEm;
        return m_face->width(text) * m_mmPerEm;
    }

    // The longest start of `text` that fits `width` mm.
    QString cut(const QString& text, double width) const
    {
        if (text.isEmpty())
            return text;
        const double room = (width + 0.01) / m_mmPerEm;
        if (!m_face->isValid()) {
            const int n = qMax(0, int(room / 0.5));
            return n >= text.size() ? text : text.left(n);
        }
        if (hasMark(text)) {
            // A page number still to come counts as three digits.
            double w = 0;
            for (int i = 0; i < text.size(); ++i) {
                w += isMark(text[i]) ? 3 * m_face->width(u"0") : m_face->width(QStringView(text).mid(i, 1));
                if (w > room)
                    return text.left(i);
            }
            return text;
        }
        const int n = m_face->fit(text, room);
        return n >= text.size() ? text : text.left(n);
    }

    // Lines that fit `width` mm, broken at blanks where it can, inside a word where it must.
    QStringList wrap(const QString& text, double width) const
    {
        QStringList out;
        for (const QString& para : text.split(QLatin1Char('\n'))) {
            QString rest = para;
            while (this->width(rest) > width + 0.01) {
                const QString fits = cut(rest, width);
                int at = int(fits.size());
                if (at < rest.size() && !rest[at].isSpace()) {
                    const int blank = int(fits.lastIndexOf(QLatin1Char(' ')));
                    if (blank > 0)
                        at = blank;
                }
                if (at <= 0)
                    at = 1;
                out << rest.left(at).trimmed();
                rest = rest.mid(at).trimmed();
            }
            out << rest;
        }
        return out;
    }

private:
    static QString unmarked(QString text)
    {
        text.replace(kPageNumberMark, QStringLiteral("000"));
        text.replace(kPageCountMark, QStringLiteral("000"));
        return text;
    }

    const FontFace* m_face;
    double m_mmPerEm;
};

// A text set in a box `width` mm wide. What fits is kept as it is, and a
// text that does not fit is cut at the box, unless the cut would take
// digits: "1000.0" printed for 1000.00 reads as another amount, so a number
// is never cut. Such a text is set smaller, down to kLeastShrink of its size
// (and never below kLeastPoints), and when even that is too wide the number
// shows as "###" (the item marked `overflow`, which the layout test reports).
// A column's caption (`caption`) is set smaller the same way, since a cut
// caption ("Cover Toda") names no column; only what is still too wide at
// the least size is cut.
constexpr double kLeastShrink = 0.7;
constexpr double kLeastPoints = 6.0;

struct Fitted {
    QString text;
    double size = 0;
    bool overflow = false;
};

bool isDigitLike(QChar c) { return c.isDigit() || isMark(c); }

Fitted fitText(const FontFace& face, double size, QString text, double width, bool caption = false)
{
    Fitted f;
    f.size = size;
    const Measure m(face, size);
    QString kept = m.cut(text, width);
    if (kept.size() == text.size()) {
        f.text = std::move(text);
        return f;
    }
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
    const double least = qMin(size, qMax(kLeastPoints, size * kLeastShrink));
    const double full = m.width(text);
    if (full > 0) {
        // Widths grow with the size: the size that fits is found at once,
        // then taken down a little so that rounding leaves it inside.
        double fits = std::floor(size * (width + 0.01) / full * 10.0) / 10.0;
        while (fits >= least) {
            if (Measure(face, fits).width(text) <= width + 0.01) {
                f.size = fits;
                f.text = std::move(text);
                return f;
            }
            fits -= 0.1;
        }
    }
    if (digit < 0 || caption) {
        f.size = least;
        f.text = Measure(face, least).cut(text, width);
        return f;
    }
    // The number the cut falls in, from its first character (a sign, digits
    // and the marks written inside amounts and dates).
    int start = digit;
    while (start > 0) {
        const QChar c = text[start - 1];
        if (!isDigitLike(c) && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-') &&
            c != QLatin1Char('/') && c != QLatin1Char(':'))
            break;
        --start;
    }
    const QString hashes = QStringLiteral("###");
    const QString before = m.cut(text.left(start), qMax(0.0, width - m.width(hashes)));
    f.text = before + hashes;
    f.overflow = true;
    return f;
}

// ------------------------------------------------------------------ data

// The rows of one report or sub-report, in printing order, with each
// column's type decided once, and each row's group keys. A report read whole
// holds all its rows; a report laid out as its rows come holds those from
// `base` on, the ones it may still look at.
struct Rows {
    QStringList columns;
    QHash<QString, int> index;  // lower-case name -> position
    QVector<QVariantList> rows; // rows base, base + 1, ...
    QVector<QVector<QVariant>> keys;  // per group level, per row held: the group's key
    int base = 0;
    QVector<ColumnType> types;

    void setColumns(const QStringList& c)
    {
        columns = c;
        index.clear();
        for (int i = int(c.size()) - 1; i >= 0; --i)
            index.insert(c[i].toLower(), i);
    }
    int column(const QString& name) const
    {
        auto it = index.constFind(name);
        if (it != index.constEnd())
            return *it;
        return index.value(name.toLower(), -1);
    }
    // The row's field, or null for a row not held (or none) or a column not there.
    const QVariant& cell(int row, int c) const
    {
        static const QVariant none;
        const int k = row - base;
        if (k < 0 || k >= rows.size() || c < 0)
            return none;
        const QVariantList& r = rows[k];
        return c < r.size() ? r[c] : none;
    }
    QVariant value(int row, int c) const { return cell(row, c); }
    QVariant value(int row, const QString& name) const { return cell(row, column(name)); }
    const QVariant& key(int level, int row) const { return keys[level][row - base]; }
    // Rows seen so far (held or let go).
    int size() const { return base + int(rows.size()); }
    bool holds(int row) const { return row >= base && row < size(); }
    // Lets the rows before `row` go, a good many at a time (to `recycle`
    // when there is one, else they are freed here).
    void releaseBefore(int row, const std::function<void(QVector<QVariantList>&&)>& recycle = {})
    {
        const int k = qMin(row, size()) - base;
        if (k < 256 || k * 2 < rows.size())
            return;
        if (recycle) {
            QVector<QVariantList> gone;
            gone.reserve(k);
            for (int i = 0; i < k; ++i)
                gone << std::move(rows[i]);
            recycle(std::move(gone));
        }
        rows.remove(0, k);
        for (QVector<QVariant>& v : keys)
            v.remove(0, k);
        base += k;
    }
};

// A detail column as the layout places it.
struct ColumnSpec {
    QString name;
    QString caption;
    double x = 0;
    double w = kDefaultColumnWidth;
    int align = Qt::AlignLeft;
    QString format;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool grow = false;
    bool sum = false;
    bool count = false;
    const Element* element = nullptr;        // the column statement (expression, fields, visible=)
    const ExprNode* node = nullptr;          // what its totals add up: the column, or its expression
    std::shared_ptr<ExprNode> owned;         // the column node, when it is not the statement's expression
    mutable int slot = -1;                   // the selection column's position, found once per row set
    mutable const void* slotOwner = nullptr;

    // A value worked out by its statement's expression.
    bool computed() const { return element && !element->value.isEmpty(); }
    // A text of fields ("{$fname} {$lname}").
    bool fields() const
    {
        if (m_fields < 0)
            m_fields = element && !element->parts.isEmpty() && name.contains(QLatin1Char('{')) ? 1 : 0;
        return m_fields == 1;
    }

private:
    mutable signed char m_fields = -1;
};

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

std::shared_ptr<ExprNode> columnNode(const QString& name)
{
    auto n = std::make_shared<ExprNode>();
    n->kind = ExprNode::Column;
    n->name = name;
    return n;
}

struct Block {
    double height = 0;
    QVector<ReportItem> items;   // x from the content's left edge, y from the block's top
    // Row boundaries (y) where the block may be split over pages. A QList,
    // not a QVarLengthArray: the latter's move assignment in Qt 6.4 drops
    // the buffer it held when both had outgrown their inline room, and
    // blocks are moved about at every row.
    QList<double> breaks;
    bool keepWithNext = false;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool reportHeader = false;
    bool detail = false;         // the main report's detail row `row`
    int row = -1;                // the main report's row it was made for
};
using Emit = std::function<void(Block&&)>;

// What has been placed of the main report's detail rows, for page sums and
// the totals brought and carried forward.
struct PageState {
    int prevLast = -1;   // last detail row on the pages before this one
    int first = -1;      // first and last detail row on this page
    int last = -1;
    int number = 0;      // this page, from 1; 0 while the block is laid out ahead of its page
    int count = 0;       // the page count when known
};

// An aggregate's running state.
struct Acc {
    double sum = 0;
    qint64 count = 0;
    bool integral = true;
    QVariant min, max;
    // When min and max hold numbers, their values: a number is then weighed
    // against them as compareReportValues would, without its general way.
    bool minNumber = false, maxNumber = false;
    double minX = 0, maxX = 0;

    void add(const QVariant& v, bool countRows)
    {
        if (countRows) {
            ++count;
            return;
        }
        if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            return;
        ++count;
        const bool number = isNumberValue(v);
        bool ok = number;
        const double x = number ? v.toDouble() : numberValue(v, &ok);
        if (ok) {
            sum += x;
            integral = integral && x == std::floor(x);
        }
        if (!min.isValid() || (number && minNumber ? x < minX : compareReportValues(v, min) < 0)) {
            min = v;
            minNumber = number;
            minX = x;
        }
        if (!max.isValid() || (number && maxNumber ? x > maxX : compareReportValues(v, max) > 0)) {
            max = v;
            maxNumber = number;
            maxX = x;
        }
    }
    QVariant result(AggKind k) const
    {
        switch (k) {
        case AggKind::Sum: return sum;
        case AggKind::Count: return double(count);
        case AggKind::Avg: return count ? QVariant(sum / double(count)) : QVariant();
        case AggKind::Min: return min;
        case AggKind::Max: return max;
        }
        return {};
    }
};

struct PlainFont {
    bool bold = false, italic = false;
    double size = 0;
    std::optional<double> h;
};

// A column of a plain row as its box shows it (see Layout::plainRow).
struct PlainCell {
    QString text;
    double size = 0;
    bool overflow = false;
};

struct Report {
    const Template* t = nullptr;
    Rows data;
    Formulas formulas;
    const Formulas* outer = nullptr;  // a sub-report also sees the main report's formulas
    double width = 0;                 // mm available
    double x = 0;                     // left edge, from the content's left edge
    QVector<ColumnSpec> columns;
    int depth = 0;
    QVector<const Band*> headers, footers;
    const Band* detail = nullptr;
    mutable QVector<QVariant> running;  // the running totals' values at the current row
    mutable QVector<Acc> runningAcc;
    // Aggregates already worked out: (node, from, to) -> state.
    mutable QHash<QString, Acc> cache;
    // Totals from the first row: per node, the state over rows [0, upTo). A
    // report laid out as its rows come carries every total it may show this
    // way, so that the rows can go once they are on a page.
    mutable QHash<const void*, QPair<int, Acc>> prefix;
    // {sum:x} and {count:x}: one node per column, so their totals are kept.
    mutable QHash<QString, std::shared_ptr<ExprNode>> fieldNodes;
    TableSink* table = nullptr;        // the main report's table, when one is wanted
    bool tableOnly = false;            // the table alone is wanted: no page is laid out
    bool streaming = false;            // rows come one at a time and go once nothing needs them
    std::function<void(QVector<QVariantList>&&)> recycle;  // rows let go, back to whoever made them
    mutable int plainDetail = -1;      // the detail band is plain columns (see plainRow); -1 not known yet
    mutable QVector<PlainFont> plainFonts;
    mutable double plainHeight = 0;    // a plain row's height and its line's, whatever it holds
    mutable double plainBottom = 0;
    bool countOnly = false;            // only the pages' count is wanted: a plain row is placed as its height
    ColumnTyping typing;               // streaming: the column types, decided from the first rows
    bool typingHolds = true;           // and no row taken since types them otherwise
    QVector<bool> headerNeedsEnd;      // per group level: its header reads its group's rows ahead
    QVector<bool> groupNeedsRows;      // per group level: its bands read its group's rows
};

struct Scope {
    const Report* rep = nullptr;
    int row = -1;       // the current row, -1 none
    int from = 0;       // aggregates run over rows [from, to)
    int to = 0;
    const PageState* page = nullptr;  // page bands of the main report
    bool groupBand = false;
};

// ------------------------------------------------------------------ what a template reads

// A classic field as written ("sum:rent|0.00", "count"): its word in lower
// case and the column it names, without the pattern.
struct FieldWord {
    QString word;    // "sum", "count" or the whole field in lower case
    QString column;
};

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

AggScope scopeWord(const QString& word)
{
    static const QHash<QString, AggScope> words = {{"group", AggScope::Group},     {"report", AggScope::Report},
                                                   {"page", AggScope::Page},       {"brought", AggScope::Brought},
                                                   {"carried", AggScope::Carried}};
    return words.value(word, AggScope::Default);
}

// What a band's totals read: each aggregate with its scope, and whether a
// cross-tab runs over its rows.
struct BandReads {
    QVector<AggScope> scopes;    // of every aggregate, total field and totals row
    QVector<const ExprNode*> args;  // what the expression aggregates add up (null: rows counted)
    QStringList fieldColumns;    // {sum:x}, {count:x}
    bool crossTab = false;
    bool nested = false;         // an aggregate of an aggregate

    bool any() const { return !scopes.isEmpty() || crossTab; }
};

BandReads readsOf(const Band& b)
{
    BandReads out;
    auto expr = [&](const Expr& e) {
        eachAggregate(e.root(), [&](const ExprNode& n) {
            out.scopes << n.scope;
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

// Whether a band of this kind may read totals of that scope while the
// report's rows come one at a time: nothing before the report footer may
// need the rows of the whole report.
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
    return false;
}

// A band of nothing but columns on one line, shown on every row: a detail
// band of these is laid out by plainRow.
bool plainColumns(const Band& band)
{
    if (!band.visible.isEmpty() || band.elements.isEmpty())
        return false;
    for (const Element& e : band.elements)
        if ((e.kind != Element::Column && e.kind != Element::AutoColumns) || e.y || !e.visible.isEmpty())
            return false;
    return true;
}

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
        if (reads.crossTab && b.kind != BandKind::GroupHeader && b.kind != BandKind::GroupFooter)
            return false;
        for (AggScope sc : reads.scopes)
            if (!streamsWith(b.kind, sc))
                return false;
    }
    return true;
}

class Layout;

// A text's field read ("$name|0.00"): a row's column or another word, and
// the pattern after its bar.
struct FieldWords {
    bool column = false;
    bool formatted = false;
    QString name;    // the column's
    QString format;
    // The pattern a column's field is shown by: its own, else the one given.
    const QString& formatOr(const QString& given) const { return formatted ? format : given; }
};

// The pattern an expression of a text is shown by: its own, else the one given.
const QString& expressionFormat(const TextPart& part, const QString& given)
{
    return part.format.isEmpty() ? given : part.format;
}

FieldWords fieldWords(const QString& text)
{
    FieldWords f;
    QString tok = text.trimmed();
    const int bar = int(tok.indexOf(QLatin1Char('|')));
    if (bar >= 0) {
        f.formatted = true;
        f.format = tok.mid(bar + 1).trimmed();
        tok = tok.left(bar).trimmed();
    }
    f.column = tok.startsWith(QLatin1Char('$'));
    if (f.column)
        f.name = tok.mid(1).trimmed();
    return f;
}

class Cx : public ExprContext {
public:
    Cx(const Layout& l, const Scope& s) : m_l(l), m_s(s) {}
    QVariant column(const ExprNode& node) const override;
    QVariant identifier(const QString& name) const override;
    QVariant aggregate(const ExprNode& node) const override;

private:
    const Layout& m_l;
    Scope m_s;
};

// ------------------------------------------------------------------ the layout

class Layout {
public:
    Layout(const SubResolver& subs, const QDateTime& printedAt) : m_subs(subs), m_printedAt(printedAt) {}

    // Types, sorts and keys the rows, resolves the columns: a report read whole.
    void prepare(Report& r, const QStringList& columns, QVector<QVariantList> rows) const
    {
        const Template& t = *r.t;
        r.data.setColumns(columns);
        r.data.rows = std::move(rows);
        r.data.base = 0;
        r.data.types = typeColumns(r.data.rows, int(columns.size()), t.blankDates);
        const int n = r.data.size();
        const int levels = int(t.groups.size());
        r.data.keys = QVector<QVector<QVariant>>(levels);
        for (int l = 0; l < levels; ++l) {
            QVector<QVariant>& k = r.data.keys[l];
            k.resize(n);
            for (int i = 0; i < n; ++i)
                k[i] = groupKey(r, l, i);
        }
        // Sorted by the groups (stable: rows keep the selection's order inside a group).
        bool sorted = false, ownSort = false;
        for (const Group& g : t.groups) {
            sorted = sorted || g.order != Group::AsSelected;
            ownSort = ownSort || (!g.sort.isEmpty() && g.order != Group::AsSelected);
        }
        QVector<QVector<QVariant>> sortKeys(levels);
        auto order = [&](bool bySortKeys) {
            QVector<int> idx(n);
            for (int i = 0; i < n; ++i)
                idx[i] = i;
            std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
                for (int l = 0; l < levels; ++l) {
                    const Group& g = t.groups[l];
                    if (g.order == Group::AsSelected)
                        continue;
                    int c = 0;
                    if (bySortKeys && !sortKeys[l].isEmpty())
                        c = compareReportValues(sortKeys[l][a], sortKeys[l][b]);
                    if (c == 0)
                        c = compareReportValues(r.data.keys[l][a], r.data.keys[l][b]);
                    if (c != 0)
                        return g.order == Group::Descending ? c > 0 : c < 0;
                }
                return false;
            });
            QVector<QVariantList> rowsSorted;
            rowsSorted.reserve(n);
            for (int i : idx)
                rowsSorted << std::move(r.data.rows[i]);
            r.data.rows = std::move(rowsSorted);
            auto reorder = [&](QVector<QVariant>& v) {
                if (v.isEmpty())
                    return;
                QVector<QVariant> x;
                x.reserve(n);
                for (int i : idx)
                    x << v[i];
                v = std::move(x);
            };
            for (int l = 0; l < levels; ++l) {
                reorder(r.data.keys[l]);
                reorder(sortKeys[l]);
            }
        };
        if (sorted && n > 1) {
            order(false);
            if (ownSort) {
                // A group's own sort= is worked out once per group, over the group's rows
                // (so "max($visits, group)" orders the groups by their largest visit).
                for (int l = 0; l < levels; ++l) {
                    const Group& g = t.groups[l];
                    if (g.sort.isEmpty() || g.order == Group::AsSelected)
                        continue;
                    sortKeys[l].resize(n);
                    for (int start = 0; start < n;) {
                        int end = start + 1;
                        while (end < n && sameGroup(r, l, start, end))
                            ++end;
                        const QVariant key = g.sort.eval(Cx(*this, Scope{&r, start, start, end, nullptr, true}));
                        for (int i = start; i < end; ++i)
                            sortKeys[l][i] = key;
                        start = end;
                    }
                }
                order(true);
            }
        }
        setUp(r);
    }

    // The same for a report laid out as its rows come: the column types are
    // decided from the first rows (`first`, or `all` when every row is at
    // hand), which the later ones follow.
    void begin(Report& r, const QStringList& columns, QVector<QVariantList> first,
               const QVector<QVariantList>* all = nullptr) const
    {
        const Template& t = *r.t;
        r.streaming = true;
        r.data.setColumns(columns);
        r.data.base = 0;
        r.data.rows.clear();
        r.data.keys = QVector<QVector<QVariant>>(int(t.groups.size()));
        r.typing = decideColumnTypes(all ? *all : first, int(columns.size()));
        r.data.types = r.typing.types();
        for (QVariantList& row : first)
            admit(r, std::move(row));
        setUp(r);
    }

    // One more row of a report laid out as its rows come.
    void admit(Report& r, QVariantList&& row) const
    {
        applyColumnTypes(row, r.typing, r.t->blankDates, &r.typingHolds);
        r.data.rows << std::move(row);
        const int i = r.data.size() - 1;
        for (int l = 0; l < r.data.keys.size(); ++l)
            r.data.keys[l] << groupKey(r, l, i);
    }

    // What every report needs before its first row is laid out: its bands,
    // columns and table, and for one laid out as its rows come, which rows
    // its bands read and the totals it keeps from the first row.
    void setUp(Report& r) const
    {
        const Template& t = *r.t;
        r.headers.clear();
        r.footers.clear();
        for (const Group& g : t.groups) {
            r.headers << t.band(BandKind::GroupHeader, g.column);
            r.footers << t.band(BandKind::GroupFooter, g.column);
        }
        r.detail = t.band(BandKind::Detail);
        r.running = QVector<QVariant>(t.runningTotals.size());
        r.runningAcc = QVector<Acc>(t.runningTotals.size());
        r.columns = resolveColumns(r);
        if (r.table) {
            QStringList captions, formats;
            for (const ColumnSpec& c : r.columns) {
                captions << c.caption;
                formats << c.format;
            }
            r.table->columns(captions, formats);
        }
        r.headerNeedsEnd = QVector<bool>(t.groups.size(), false);
        r.groupNeedsRows = QVector<bool>(t.groups.size(), false);
        if (!r.streaming)
            return;
        auto keep = [&](const void* key) { r.prefix.insert(key, qMakePair(0, Acc())); };
        for (int l = 0; l < t.groups.size(); ++l) {
            if (r.headers[l] && readsOf(*r.headers[l]).any())
                r.headerNeedsEnd[l] = r.groupNeedsRows[l] = true;
            if (r.footers[l] && readsOf(*r.footers[l]).any())
                r.groupNeedsRows[l] = true;
        }
        for (const Band& b : t.bands) {
            const BandReads reads = readsOf(b);
            for (const ExprNode* arg : reads.args)
                keep(arg ? static_cast<const void*>(arg) : static_cast<const void*>(&r));
            for (const QString& c : reads.fieldColumns)
                keep(fieldNode(r, c));
        }
        for (const ColumnSpec& c : r.columns)
            if ((c.sum || c.count) && c.node)
                keep(c.node);
    }

    // The node of a classic {sum:x} or {count:x} field: one per column.
    const ExprNode* fieldNode(const Report& r, const QString& column) const
    {
        auto& node = r.fieldNodes[column.toLower()];
        if (!node)
            node = columnNode(column);
        return node.get();
    }

    // One report's content (everything but its page header and footer),
    // block by block, from rows all at hand.
    void content(const Report& r, bool main, const Emit& out) const
    {
        Run run{&r, main, out, false, 0, {}, 0, {}};
        pump(run, true);
        finish(run);
    }

    // A report's content as far as its rows go: lays out each row once what
    // it needs of the rows after it is there (with `final`, all are).
    struct Run {
        const Report* r = nullptr;
        bool main = false;
        Emit out;
        bool started = false;
        int next = 0;             // the row to lay out next
        QVector<int> groupStart;  // per level: the first row of its group now open
        int scanned = 0;          // rows after `next` known to be in its group (a header waiting for its end)
        std::function<bool()> pause;  // asked before each row: true stops the pump there
    };

    void pump(Run& run, bool final) const
    {
        const Report& r = *run.r;
        const Template& t = *r.t;
        const int levels = int(t.groups.size());
        if (!run.started) {
            if (!final && r.data.size() == 0)
                return;
            run.started = true;
            run.groupStart = QVector<int>(levels, 0);
            const int n = r.data.size();
            if (const Band* b = t.band(BandKind::ReportHeader)) {
                bandBlocks(*b, Scope{&r, n > 0 ? 0 : -1, 0, n}, [&](Block&& blk) {
                    blk.reportHeader = run.main;
                    run.out(std::move(blk));
                });
                noteTexts(*b, Scope{&r, n > 0 ? 0 : -1, 0, n}, true);
            }
        }
        for (;;) {
            const int n = r.data.size();
            const int i = run.next;
            if (i >= n)
                return;
            if (run.pause && run.pause())
                return;
            int changed = levels;  // the outermost level that starts a new group at row i
            if (i == 0) {
                changed = 0;
            } else {
                for (int l = 0; l < levels; ++l)
                    if (!sameGroup(r, l, i - 1, i)) {
                        changed = l;
                        break;
                    }
            }
            if (!final) {
                // A header that reads its group's rows waits until the group is all there.
                int outer = -1;
                for (int l = changed; l < levels && outer < 0; ++l)
                    if (r.headerNeedsEnd.value(l) && r.headers[l])
                        outer = l;
                if (outer >= 0) {
                    int e = qMax(i + 1, run.scanned);
                    while (e < n && sameGroup(r, outer, i, e))
                        ++e;
                    run.scanned = e;
                    if (e >= n)
                        return;
                }
            }
            run.scanned = 0;
            if (i > 0)
                for (int l = levels - 1; l >= changed; --l)
                    footer(r, l, run.groupStart[l], i, run.out);
            resetRunning(r, changed, i == 0);
            for (int l = changed; l < levels; ++l) {
                run.groupStart[l] = i;
                if (const Band* b = r.headers[l]) {
                    Scope s{&r, i, i, i + 1, nullptr, true};
                    if (!r.streaming || r.headerNeedsEnd.value(l))
                        s.to = groupEnd(r, l, i);
                    bandBlocks(*b, s, [&](Block&& blk) {
                        blk.keepWithNext = true;
                        run.out(std::move(blk));
                    });
                }
            }
            addRunning(r, i);
            if (r.detail) {
                const Scope s{&r, i, 0, n};
                bandBlocks(*r.detail, s, [&](Block&& blk) {
                    blk.detail = run.main;
                    run.out(std::move(blk));
                }, true);
            }
            run.next = i + 1;
        }
    }

    void finish(Run& run) const
    {
        const Report& r = *run.r;
        const Template& t = *r.t;
        const int n = r.data.size();
        if (!run.started)
            pump(run, true);
        const int levels = int(t.groups.size());
        if (n > 0)
            for (int l = levels - 1; l >= 0; --l)
                footer(r, l, run.groupStart[l], n, run.out);
        if (const Band* b = t.band(BandKind::ReportFooter)) {
            bandBlocks(*b, Scope{&r, n > 0 ? n - 1 : -1, 0, n}, run.out);
            noteTexts(*b, Scope{&r, n > 0 ? n - 1 : -1, 0, n}, false);
        }
    }

    // The first row a report laid out as its rows come still needs: the row
    // before the next (a group's change is seen against it) and the open groups
    // whose bands read their rows.
    int oldestNeeded(const Run& run) const
    {
        int keep = qMax(0, run.next - 1);
        for (int l = 0; l < run.r->groupNeedsRows.size() && l < run.groupStart.size(); ++l)
            if (run.r->groupNeedsRows[l])
                keep = qMin(keep, run.groupStart[l]);
        return keep;
    }

    // Lets the rows before `row` go, once every total kept from the first row
    // has taken them in.
    void release(const Report& r, int row) const
    {
        Report& w = const_cast<Report&>(r);
        if (row - w.data.base < 256)
            return;
        for (auto it = w.prefix.begin(); it != w.prefix.end(); ++it) {
            const ExprNode* arg = it.key() == static_cast<const void*>(&r) ? nullptr
                                                                          : static_cast<const ExprNode*>(it.key());
            runAcc(r, it->second, arg, !arg, it->first, qMax(it->first, row));
            it->first = qMax(it->first, row);
        }
        w.data.releaseBefore(row, w.recycle);
        w.cache.clear();
    }

    // A band's blocks for one scope: usually one; a sub-report or cross-tab in
    // it adds its own. `detail`: the band is the detail band of its report.
    void bandBlocks(const Band& band, const Scope& s, const Emit& out, bool detail = false) const;
    void noteTexts(const Band& band, const Scope& s, bool header) const;
    void noteLines(const Band& texts, const Scope& s, bool header, bool asCells) const;
    mutable bool m_noting = false;  // a header's or footer's texts laid out for the exports, also for the table alone
    bool plainRow(const Band& band, const Scope& s, const Emit& out) const;
    bool plainRowHeight(const Band& band, const Scope& s, const Emit& out) const;

public:
    // Whether the detail band is plain columns, its fonts worked out once.
    bool plainBand(const Band& band, const Report& r) const;
    // A plain column's text for a value, as its box shows it: false when
    // the row goes the general way (a text of lines, a growing column too wide).
    bool plainCell(const ColumnSpec& c, const PlainFont& f, const FontFace& face, const QVariant& value,
                   PlainCell& out) const;
    // A value as a field's format shows it (also off the layout's thread).
    QString shown(const QVariant& v, const QString& format) const;

    // The table rows a band gives (its detail values, its totals), placing nothing.
    void tableRows(const Band& band, const Scope& s, bool detail) const;

    QVariant identifier(const Scope& s, const QString& name) const;
    QVariant aggregate(const ExprNode& node, const Scope& s) const;
    Acc accumulate(const ExprNode* arg, bool countRows, const Scope& s, int from, int to, bool usePrefix) const;
    // Rows [from, to) an aggregate of `scope` covers in `s`.
    void range(AggScope scope, const Scope& s, int& from, int& to) const;

private:
    bool sameGroup(const Report& r, int level, int a, int b) const
    {
        for (int l = 0; l <= level; ++l)
            if (!sameReportValue(r.data.key(l, a), r.data.key(l, b)))
                return false;
        return true;
    }

    int groupEnd(const Report& r, int level, int start) const
    {
        const int n = r.data.size();
        int e = start + 1;
        while (e < n && sameGroup(r, level, start, e))
            ++e;
        return e;
    }

    QVariant groupKey(const Report& r, int level, int row) const
    {
        const Group& g = r.t->groups[level];
        if (g.by.isEmpty())
            return r.data.value(row, g.column);
        return g.by.eval(Cx(*this, Scope{&r, row, 0, r.data.size()}));
    }

    void runAcc(const Report& r, Acc& acc, const ExprNode* arg, bool countRows, int a, int b) const
    {
        const int n = r.data.size();
        if (arg && arg->kind == ExprNode::Column) {
            // A column's own values, read where they are held (a total's usual argument).
            const int slot = columnSlot(*arg, r.data);
            for (int i = a; i < b; ++i)
                acc.add(r.data.cell(i, slot), countRows);
            return;
        }
        for (int i = a; i < b; ++i)
            acc.add(arg ? arg->eval(Cx(*this, Scope{&r, i, 0, n})) : QVariant(), countRows || !arg);
    }

    void footer(const Report& r, int level, int from, int to, const Emit& out) const
    {
        if (const Band* b = r.footers[level])
            bandBlocks(*b, Scope{&r, to - 1, from, to, nullptr, true}, out);
    }

    void resetRunning(const Report& r, int changedLevel, bool first) const
    {
        const Template& t = *r.t;
        for (int k = 0; k < t.runningTotals.size(); ++k) {
            const RunningTotal& rt = t.runningTotals[k];
            bool reset = first;
            if (!reset && !rt.reset.isEmpty()) {
                for (int l = 0; l < t.groups.size(); ++l)
                    if (t.groups[l].column.compare(rt.reset, Qt::CaseInsensitive) == 0)
                        reset = changedLevel <= l;
            }
            if (reset) {
                r.runningAcc[k] = Acc();
                r.running[k] = rt.kind == AggKind::Sum || rt.kind == AggKind::Count ? QVariant(0.0) : QVariant();
            }
        }
    }

    void addRunning(const Report& r, int row) const
    {
        const Template& t = *r.t;
        if (t.runningTotals.isEmpty())
            return;
        const int n = r.data.size();
        for (int k = 0; k < t.runningTotals.size(); ++k) {
            const RunningTotal& rt = t.runningTotals[k];
            r.runningAcc[k].add(rt.expr.eval(Cx(*this, Scope{&r, row, 0, n})), false);
            r.running[k] = r.runningAcc[k].result(rt.kind);
        }
    }

    QVector<ColumnSpec> resolveColumns(const Report& r) const;
    QString expand(const TextParts& parts, const Scope& s, const QString& defaultFormat) const;
    QString token(const QString& tok, const Scope& s, const QString& defaultFormat) const;
    QString field(const TextPart& p, const Scope& s, const QString& defaultFormat) const;
    QString columnTotal(const Scope& s, const ColumnSpec& c, bool sum, const QString& scopeWord,
                        QVariant* value = nullptr) const;
    QString aggregateColumn(const Scope& s, const QString& column, bool sum, const QString& format) const;
    void subReport(const Element& e, const Scope& s, const Emit& out) const;
    void crossTab(const Element& e, const Scope& s, const Emit& out) const;
    const QVariant& columnValue(const ColumnSpec& c, const Scope& s, QVariant& made) const;
    QVariant columnValue(const ColumnSpec& c, const Scope& s) const
    {
        QVariant made;
        return columnValue(c, s, made);
    }

    // A page number or count not known yet stands as a mark, filled in when
    // it is; the pages are looked through for marks only once one was made.
    QString marked(QChar mark) const
    {
        m_marks = true;
        return QString(mark);
    }

public:
    bool marksMade() const { return m_marks; }

    // Where a column node's column stands in the rows it last read: found
    // once per row set, and kept here, by node, because the template's parse
    // is shared with every other render of it.
    int columnSlot(const ExprNode& node, const Rows& d) const
    {
        ColumnSlot& c = m_columnSlots[&node];
        if (c.owner != &d) {
            c.slot = d.column(node.name);
            c.owner = &d;
        }
        return c.slot;
    }

private:
    struct ColumnSlot {
        const void* owner = nullptr;
        int slot = -1;
    };
    SubResolver m_subs;
    QDateTime m_printedAt;
    mutable bool m_marks = false;
    mutable QHash<const ExprNode*, ColumnSlot> m_columnSlots;
    // A text's field, its words read once: a row's column ({$name|format})
    // is then found as the column nodes are, by part.
    struct FieldSlot {
        bool read = false;
        FieldWords words;
        const void* owner = nullptr;
        int slot = -1;
    };
    mutable QHash<const TextPart*, FieldSlot> m_fieldSlots;
};

QVariant Cx::column(const ExprNode& node) const
{
    const Rows& d = m_s.rep->data;
    return d.value(m_s.row, m_l.columnSlot(node, d));
}
QVariant Cx::identifier(const QString& name) const { return m_l.identifier(m_s, name); }
QVariant Cx::aggregate(const ExprNode& node) const { return m_l.aggregate(node, m_s); }

QVariant Layout::identifier(const Scope& s, const QString& name) const
{
    const Report& r = *s.rep;
    const Template& t = *r.t;
    for (int k = 0; k < t.runningTotals.size(); ++k)
        if (t.runningTotals[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return r.running.value(k);
    const QString low = name.toLower();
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
    if (low == QLatin1String("recordnumber"))
        return s.row >= 0 ? QVariant(double(s.row + 1)) : QVariant();
    bool found = false;
    QString v = formulaValue(r.formulas, name, &found);
    if (!found && r.outer)
        v = formulaValue(*r.outer, name, &found);
    if (!found)
        return QVariant();
    v = formulaShown(v, t.blankDates);
    return v;
}

void Layout::range(AggScope scope, const Scope& s, int& from, int& to) const
{
    const int n = s.rep->data.size();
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
        to = p ? (p->last >= 0 ? p->last : p->prevLast) + 1 : n;
        return;
    }
}

Acc Layout::accumulate(const ExprNode* arg, bool countRows, const Scope& s, int from, int to, bool usePrefix) const
{
    const Report& r = *s.rep;
    const int n = r.data.size();
    from = qBound(0, from, n);
    to = qBound(from, to, n);
    auto run = [&](Acc& acc, int a, int b) { runAcc(r, acc, arg, countRows, a, b); };
    // Forward totals grow page by page: carry on from where the last one stopped.
    // So do the report's totals while its rows come and go: the rows before
    // the ones held are in the totals kept from the first row.
    if (from == 0 && (usePrefix || from < r.data.base || r.streaming)) {
        auto& st = r.prefix[arg ? static_cast<const void*>(arg) : static_cast<const void*>(&r)];
        if (st.first > to && r.data.base == 0) {
            st.first = 0;
            st.second = Acc();
        }
        if (st.first <= to) {
            run(st.second, qMax(st.first, r.data.base), to);
            st.first = to;
        }
        return st.second;
    }
    from = qMax(from, r.data.base);
    to = qMax(from, to);
    const QString key = QStringLiteral("%1:%2:%3:%4").arg(quintptr(arg)).arg(from).arg(to).arg(countRows);
    auto it = r.cache.constFind(key);
    if (it != r.cache.constEnd())
        return *it;
    Acc acc;
    run(acc, from, to);
    if (r.cache.size() > 4096)
        r.cache.clear();
    r.cache.insert(key, acc);
    return acc;
}

QVariant Layout::aggregate(const ExprNode& node, const Scope& s) const
{
    int from = 0, to = 0;
    range(node.scope, s, from, to);
    const ExprNode* arg = node.args.isEmpty() ? nullptr : node.args.first().get();
    const bool forward = node.scope == AggScope::Brought || node.scope == AggScope::Carried;
    return accumulate(arg, node.agg == AggKind::Count && !arg, s, from, to, forward).result(node.agg);
}

QString Layout::shown(const QVariant& v, const QString& format) const
{
    if (!format.isEmpty())
        return formatValue(v, format);
    if (isNumberValue(v)) {
        const double x = v.toDouble();
        if (x == std::floor(x) && std::fabs(x) < 1e15)
            return QString::number(qint64(x));
        return QString::number(RoundHalfEven(x, 10), 'g', 15);
    }
    return formatValue(v);
}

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
            c.caption = !e.text.isNull() ? e.text
                : (e.name.contains(QLatin1Char('{')) || !e.value.isEmpty()) ? QString()
                                                                             : captionOf(e.name);
            c.sum = e.sum;
            c.count = e.count;
            if (!e.value.isEmpty()) {
                c.node = e.value.root();
            } else {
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
            const int sample = int(qMin<qsizetype>(r.data.rows.size(), 200));
            for (int c = 0; c < cols.size(); ++c) {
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
                weight << qBound(4, len, 40);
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
    if (!sum && column.isEmpty())
        return QString::number(s.to - s.from);
    if (s.rep->data.column(column) < 0)
        return QString();
    const Acc acc = accumulate(fieldNode(*s.rep, column), false, s, s.from, s.to, false);
    if (!sum)
        return QString::number(acc.count);
    if (!format.isEmpty())
        return formatValue(acc.sum, format);
    return acc.integral ? FormatWhole(acc.sum) : FormatMoney(acc.sum);
}

// A totals row's figure under a summed or counted column; `value` gets it as a number.
QString Layout::columnTotal(const Scope& s, const ColumnSpec& c, bool sum, const QString& scopeWord,
                            QVariant* value) const
{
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
    const bool expression = c.element && !c.element->value.isEmpty();
    if (!c.node || (!expression && s.rep->data.column(c.name) < 0))
        return QString();
    const Acc acc = accumulate(c.node, false, s, from, to, forward);
    if (value)
        *value = sum ? acc.sum : double(acc.count);
    if (!sum)
        return QString::number(acc.count);
    if (!c.format.isEmpty())
        return formatValue(acc.sum, c.format);
    return acc.integral ? FormatWhole(acc.sum) : FormatMoney(acc.sum);
}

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
    return bar >= 0 ? formatValue(v, fmt) : v;
}

QString Layout::field(const TextPart& p, const Scope& s, const QString& defaultFormat) const
{
    FieldSlot& f = m_fieldSlots[&p];
    if (!f.read) {
        f.read = true;
        f.words = fieldWords(p.text);
    }
    if (!f.words.column)
        return token(p.text, s, defaultFormat);
    const Rows& d = s.rep->data;
    if (f.owner != &d) {
        f.slot = d.column(f.words.name);
        f.owner = &d;
    }
    return formatValue(d.cell(s.row, f.slot), f.words.formatOr(defaultFormat));
}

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
    if (c.computed())
        return made = c.element->value.eval(Cx(*this, s));
    if (c.fields())
        return made = expand(c.element->parts, s, c.format);
    const Rows& d = s.rep->data;
    if (c.slotOwner != &d) {
        c.slot = d.column(c.name);
        c.slotOwner = &d;
    }
    return d.cell(s.row, c.slot);
}

void Layout::subReport(const Element& e, const Scope& s, const Emit& out) const
{
    const Report& parent = *s.rep;
    if (parent.depth >= 3)
        throw ReportError(QStringLiteral("The sub-report %1 is nested too deep in %2.").arg(e.text, parent.t->name));
    if (!m_subs)
        return;
    SubSource src = m_subs(e.text);
    if (!src.tmpl)
        return;
    Report sub;
    sub.t = src.tmpl;
    sub.formulas = src.formulas;
    sub.outer = parent.outer ? parent.outer : &parent.formulas;
    sub.depth = parent.depth + 1;
    sub.x = parent.x + e.x.value_or(0);
    sub.width = e.w.value_or(parent.width - e.x.value_or(0));
    QVector<QVariantList> rows;
    QStringList columns;
    if (src.rows) {
        columns = src.rows->columns();
        const int sc = src.rows->columnIndex(e.linkSub);
        const QVariant key = parent.data.value(s.row, e.linkMain);
        for (const QVariantList& row : src.rows->rows()) {
            if (!e.linkSub.isEmpty()) {
                if (sc < 0 || s.row < 0)
                    continue;
                if (compareReportValues(row.value(sc), key) != 0)
                    continue;
            }
            rows << row;
        }
    }
    prepare(sub, columns, std::move(rows));
    content(sub, false, out);
}

void Layout::crossTab(const Element& e, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    const int n = r.data.size();
    struct Less {
        bool operator()(const QVariant& a, const QVariant& b) const { return compareReportValues(a, b) < 0; }
    };
    std::map<QVariant, std::map<QVariant, Acc, Less>, Less> cells;
    std::map<QVariant, Acc, Less> colTotals;
    std::map<QVariant, Acc, Less> rowTotals;
    Acc grand;
    const bool countCells = e.cell.isEmpty() || e.count;
    for (int i = qMax(0, s.from); i < qMin(n, s.to); ++i) {
        const Cx cx(*this, Scope{&r, i, s.from, s.to});
        const QVariant rk = e.rowKey.eval(cx), ck = e.columnKey.eval(cx);
        const QVariant v = e.cell.isEmpty() ? QVariant(1.0) : e.cell.eval(cx);
        cells[rk][ck].add(v, countCells && e.cell.isEmpty());
        colTotals[ck].add(v, countCells && e.cell.isEmpty());
        rowTotals[rk].add(v, countCells && e.cell.isEmpty());
        grand.add(v, countCells && e.cell.isEmpty());
    }
    const AggKind kind = countCells ? AggKind::Count : AggKind::Sum;
    auto cellText = [&](const Acc& a) {
        const QVariant v = a.result(kind);
        if (!e.format.isEmpty())
            return formatValue(v, e.format);
        return kind == AggKind::Count || a.integral ? FormatWhole(v.toDouble()) : FormatMoney(v.toDouble());
    };
    QVector<QVariant> colKeys;
    for (const auto& c : colTotals)
        colKeys << c.first;
    const double size = e.size > 0 ? e.size : r.t->fontSize;
    const double lh = lineHeight(size);
    const QString family = r.t->fontFamily;
    const double rowW = e.w.value_or(30);
    const double cellW = e.cellWidth;
    const double left = e.x.value_or(0);
    const int perChunk = qMax(1, int((r.width - left - rowW) / (cellW + 1.0)));
    // The value columns, then the total column, shared out into chunks that fit across.
    const int slotCount = int(colKeys.size()) + (e.totals ? 1 : 0);
    const int chunks = qMax(1, (slotCount + perChunk - 1) / perChunk);

    auto item = [&](Block& b, double x, double w, const QString& text, int align, bool bold) {
        ReportItem it;
        it.kind = ReportItem::Text;
        it.rect = QRectF(r.x + x, 0, w, lh);
        Fitted f = fitText(FontFace::of(family, bold, false), size, text, w);
        it.text = std::move(f.text);
        it.overflow = f.overflow;
        it.align = align;
        it.family = family;
        it.size = f.size;
        it.bold = bold;
        b.items << it;
    };
    for (int c = 0; c < chunks; ++c) {
        const int first = c * perChunk;
        const int last = qMin(slotCount, first + perChunk);  // slotCount [first, last)
        auto slotX = [&](int k) { return left + rowW + 1.0 + (k - first) * (cellW + 1.0); };
        Block head;
        head.height = lh + kRuleHeight;
        head.keepWithNext = true;
        head.newPageBefore = c > 0;
        head.row = s.row;
        item(head, left, rowW, e.text, Qt::AlignLeft, true);
        for (int k = first; k < last; ++k) {
            const bool total = k >= colKeys.size();
            item(head, slotX(k), cellW,
                 total ? QStringLiteral("Total") : formatValue(colKeys[k], e.columnFormat), Qt::AlignRight, true);
        }
        ReportItem rule;
        rule.kind = ReportItem::Line;
        rule.rect = QRectF(r.x + left, lh + kRuleHeight / 2, slotX(last) - left - 1.0, 0);
        head.items << rule;
        out(std::move(head));
        for (const auto& [rk, row] : cells) {
            Block b;
            b.height = lh;
            b.row = s.row;
            item(b, left, rowW, formatValue(rk), Qt::AlignLeft, e.bold);
            for (int k = first; k < last; ++k) {
                if (k >= colKeys.size()) {
                    item(b, slotX(k), cellW, cellText(rowTotals[rk]), Qt::AlignRight, true);
                    continue;
                }
                auto it = row.find(colKeys[k]);
                if (it != row.end())
                    item(b, slotX(k), cellW, cellText(it->second), Qt::AlignRight, e.bold);
            }
            out(std::move(b));
        }
        if (e.totals) {
            Block b;
            b.height = lh + kRuleHeight;
            b.row = s.row;
            ReportItem top;
            top.kind = ReportItem::Line;
            top.rect = QRectF(r.x + left, kRuleHeight / 2, slotX(last) - left - 1.0, 0);
            b.items << top;
            item(b, left, rowW, QStringLiteral("Total"), Qt::AlignLeft, true);
            for (int k = first; k < last; ++k)
                item(b, slotX(k), cellW, k >= colKeys.size() ? cellText(grand) : cellText(colTotals[colKeys[k]]),
                     Qt::AlignRight, true);
            for (ReportItem& it : b.items)
                if (it.kind == ReportItem::Text)
                    it.rect.translate(0, kRuleHeight);
            out(std::move(b));
        }
    }
}

bool Layout::plainBand(const Band& band, const Report& r) const
{
    if (r.plainDetail < 0) {
        int specs = 0;
        for (const Element& e : band.elements)
            specs += e.kind == Element::Column ? 1 : int(r.data.columns.size());
        r.plainDetail = plainColumns(band) && !r.columns.isEmpty() && specs == r.columns.size() ? 1 : 0;
        if (r.plainDetail) {
            // Per column: its font and size, and the height its statement gives it, worked out once.
            r.plainFonts.clear();
            double height = 0, bottom = 0;
            for (const Element& e : band.elements)
                for (int k = 0; k < (e.kind == Element::Column ? 1 : r.data.columns.size()); ++k) {
                    const ColumnSpec& c = r.columns[r.plainFonts.size()];
                    const PlainFont f{c.bold, c.italic, c.size > 0 ? c.size : r.t->fontSize, e.h};
                    r.plainFonts << f;
                    const double lh = lineHeight(f.size);
                    height = qMax(height, f.h.value_or(lh));
                    bottom = qMax(bottom, lh);
                }
            r.plainHeight = height;
            r.plainBottom = bottom;
        }
    }
    return r.plainDetail == 1;
}

bool Layout::plainCell(const ColumnSpec& c, const PlainFont& f, const FontFace& face, const QVariant& value,
                       PlainCell& out) const
{
    const bool fields = c.fields();
    QString text = fields ? value.toString() : c.computed() ? shown(value, c.format) : formatValue(value, c.format);
    // Only a text can hold lines of its own (numbers and dates never do): the general way then.
    if ((fields || value.typeId() == QMetaType::QString) && text.contains(QLatin1Char('\n')))
        return false;
    if (c.grow) {
        // A column that grows keeps its text whole; one wider than its box
        // is wrapped over lines, the general way.
        if (Measure(face, f.size).width(text) > c.w + 0.01)
            return false;
        out.text = std::move(text);
        out.size = f.size;
        out.overflow = false;
        return true;
    }
    Fitted fit = fitText(face, f.size, std::move(text), c.w);
    out.text = std::move(fit.text);
    out.size = fit.size;
    out.overflow = fit.overflow;
    return true;
}

// A detail band of nothing but plain columns on one line (the body of a
// long list): laid out by a short way of its own, which a report of many
// thousand lines spends most of its time in. Anything else in the band, or a
// value of more than one line, goes the general way.
bool Layout::plainRow(const Band& band, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    if (!plainBand(band, r))
        return false;
    if (r.countOnly && r.depth == 0)
        return plainRowHeight(band, s, out);
    const bool toTable = r.table && r.depth == 0;
    // The faces of this thread (a long report may go on on another one),
    // looked up once a row: by bold and italic.
    const FontFace* faces[4] = {};
    Block b;
    b.items.reserve(r.columns.size());
    ReportTable::Row tableRow;
    double height = 0, bottom = 0;
    for (int k = 0; k < r.columns.size(); ++k) {
        const ColumnSpec& c = r.columns[k];
        const PlainFont& f = r.plainFonts[k];
        PlainCell cell;
        QVariant made;
        const QVariant& value = columnValue(c, s, made);
        if (toTable)
            tableRow.values << value;
        const FontFace*& known = faces[(f.bold ? 2 : 0) + (f.italic ? 1 : 0)];
        if (!known)
            known = &FontFace::of(r.t->fontFamily, f.bold, f.italic);
        if (!plainCell(c, f, *known, value, cell))
            return false;
        const double lh = lineHeight(f.size);
        ReportItem& it = b.items.emplace_back();
        it.kind = ReportItem::Text;
        it.rect = QRectF(r.x + c.x, 0, c.w, lh);
        it.text = std::move(cell.text);
        it.overflow = cell.overflow;
        it.align = c.align;
        it.family = r.t->fontFamily;
        it.size = cell.size;
        it.bold = c.bold;
        it.italic = c.italic;
        height = qMax(height, f.h.value_or(lh));
        bottom = qMax(bottom, lh);
    }
    b.breaks << height;
    b.height = qMax(qMax(height, bottom), band.height);
    b.row = s.row;
    b.newPageBefore = band.newPageBefore;
    b.newPageAfter = band.newPageAfter;
    if (toTable)
        r.table->row(tableRow);
    out(std::move(b));
    return true;
}

// A plain row for the count alone: its height is the band's unless a value
// sends the row the general way (a text of lines, a growing column too
// wide), which only a text can, so only texts are made, and only a growing
// column's is measured. The block's breaks and flags are plainRow's; its
// items would only be let go with the page, and a one-line row is never
// split over pages (its one break is its foot), so none is made.
bool Layout::plainRowHeight(const Band& band, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    const FontFace* faces[4] = {};
    for (int k = 0; k < r.columns.size(); ++k) {
        const ColumnSpec& c = r.columns[k];
        QVariant made;
        const QVariant& value = columnValue(c, s, made);
        const bool fields = c.fields();
        if (!fields && !c.grow && value.typeId() != QMetaType::QString)
            continue;
        const PlainFont& f = r.plainFonts[k];
        const FontFace*& known = faces[(f.bold ? 2 : 0) + (f.italic ? 1 : 0)];
        if (!known)
            known = &FontFace::of(r.t->fontFamily, f.bold, f.italic);
        PlainCell cell;
        if (c.grow) {
            if (!plainCell(c, f, *known, value, cell))
                return false;
            continue;
        }
        const QString text = fields ? value.toString() : c.computed() ? shown(value, c.format)
                                                                      : formatValue(value, c.format);
        if (text.contains(QLatin1Char('\n')))
            return false;
    }
    Block b;
    b.breaks << r.plainHeight;
    b.height = qMax(qMax(r.plainHeight, r.plainBottom), band.height);
    b.row = s.row;
    b.newPageBefore = band.newPageBefore;
    b.newPageAfter = band.newPageAfter;
    out(std::move(b));
    return true;
}

// The same rows bandBlocks hands the table, without measuring or placing
// anything: what a workbook or CSV export needs of the report.
void Layout::tableRows(const Band& band, const Scope& s, bool detail) const
{
    const Report& r = *s.rep;
    if (!r.table || r.depth != 0)
        return;
    if (detail) {
        ReportTable::Row row;
        int columnIndex = 0;
        for (const Element& e : band.elements) {
            if (e.kind != Element::Column && e.kind != Element::AutoColumns)
                continue;
            const int count = e.kind == Element::Column ? 1 : int(r.data.columns.size());
            for (int k = 0; k < count; ++k) {
                if (columnIndex < r.columns.size()) {
                    row.values << columnValue(r.columns[columnIndex++], s);
                    continue;
                }
                ColumnSpec local = columnFrom(e, e.kind == Element::Column ? e.name : r.data.columns.value(k), 0);
                if (e.kind == Element::AutoColumns)
                    local.element = nullptr;
                row.values << columnValue(local, s);
            }
        }
        r.table->row(row);
        return;
    }
    if (band.kind != BandKind::GroupFooter && band.kind != BandKind::ReportFooter)
        return;
    for (const Element& e : band.elements) {
        if (e.kind != Element::Totals || (!e.visible.isEmpty() && !e.visible.test(Cx(*this, s))))
            continue;
        ReportTable::Row row;
        row.kind = band.kind == BandKind::GroupFooter ? ReportTable::Row::GroupTotal : ReportTable::Row::ReportTotal;
        row.label = expand(e.parts, s, {});
        for (const ColumnSpec& c : r.columns) {
            QVariant v;
            if (c.sum)
                columnTotal(s, c, true, e.name, &v);
            else if (c.count)
                columnTotal(s, c, false, e.name, &v);
            row.values << v;
        }
        r.table->row(row);
    }
}

// The texts of the main report's header or footer band (a bill's room, guest
// and card number; its totals and the total in words) for the exports, each
// line of the band as the preview shows it, its texts from left to right.
// The band is laid out again with its texts alone: its captions, totals and
// columns reach the exports as the table's own rows.
void Layout::noteTexts(const Band& band, const Scope& s, bool header) const
{
    const Report& r = *s.rep;
    if (!r.table || r.depth != 0)
        return;
    struct Noting {
        bool& on;
        explicit Noting(bool& b) : on(b) { on = true; }
        ~Noting() { on = false; }
    } noting(m_noting);
    Band texts = band;
    texts.elements.clear();
    for (const Element& e : band.elements)
        if (e.kind == Element::Row || e.kind == Element::Text)
            texts.elements << e;
    // A band with a row whose texts go a cell each is laid out a row at a
    // time, each row's lines told with its own choice.
    const bool someCells = std::any_of(texts.elements.cbegin(), texts.elements.cend(),
                                       [](const Element& e) { return e.kind == Element::Row && e.cells; });
    if (!someCells) {
        noteLines(texts, s, header, false);
        return;
    }
    Band part = texts;
    part.elements.clear();
    bool cells = false;
    for (const Element& e : texts.elements) {
        if (e.kind == Element::Row && !part.elements.isEmpty()) {
            noteLines(part, s, header, cells);
            part.elements.clear();
        }
        if (e.kind == Element::Row)
            cells = e.cells;
        part.elements << e;
    }
    if (!part.elements.isEmpty())
        noteLines(part, s, header, cells);
}

// The lines of a band of texts alone, told to the table.
void Layout::noteLines(const Band& texts, const Scope& s, bool header, bool asCells) const
{
    const Report& r = *s.rep;
    bandBlocks(texts, s, [&](Block&& blk) {
        QMap<qint64, QVector<const ReportItem*>> lines;  // by the line's top, in tenths of a millimetre
        for (const ReportItem& it : blk.items)
            if (it.kind == ReportItem::Text && !it.text.trimmed().isEmpty())
                lines[qRound64(it.rect.top() * 10)] << &it;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            QVector<const ReportItem*>& items = it.value();
            std::stable_sort(items.begin(), items.end(),
                             [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
            QStringList cells;
            for (const ReportItem* item : items)
                cells << item->text.trimmed();
            r.table->note(cells, header, asCells);
        }
    });
}

void Layout::bandBlocks(const Band& band, const Scope& s, const Emit& out, bool detail) const
{
    const Report& r = *s.rep;
    if (!band.visible.isEmpty() && !band.visible.test(Cx(*this, s)))
        return;
    if (r.tableOnly && !m_noting) {
        tableRows(band, s, detail);
        return;
    }
    if (detail && plainRow(band, s, out))
        return;
    const double base = r.t->fontSize;
    const QString family = r.t->fontFamily;
    Block cur;
    cur.items.reserve(band.elements.size() + 2);
    int emitted = 0;
    double y = 0;        // where the next row begins in the current block
    bool rowOpen = false;
    double rowTop = 0, rowHeight = 0, nextX = 0;
    int columnIndex = 0;
    bool first = true;

    auto closeRow = [&] {
        if (rowOpen) {
            y = rowTop + rowHeight;
            rowOpen = false;
            cur.breaks << y;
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
    bool captionRow = false;  // the caption row is being set: its texts are set smaller rather than cut
    auto addText = [&](double x, double top, double w, std::optional<double> h, const QString& text, int align,
                       double size, bool bold, bool italic, bool grow) {
        const double sz = size > 0 ? size : base;
        const double lh = lineHeight(sz);
        const FontFace& face = FontFace::of(family, bold, italic);
        const Measure m(face, sz);
        auto place = [&](int i, QString&& line) {
            ReportItem& it = cur.items.emplace_back();
            it.kind = ReportItem::Text;
            it.rect = QRectF(r.x + x, top + i * lh, w, lh);
            it.align = align;
            it.family = family;
            it.bold = bold;
            it.italic = italic;
            if (grow) {
                it.text = std::move(line);
                it.size = sz;
                return;
            }
            // What does not fit is cut, never written over its neighbour (a number is set smaller instead).
            Fitted f = fitText(face, sz, std::move(line), w, captionRow);
            it.text = std::move(f.text);
            it.size = f.size;
            it.overflow = f.overflow;
        };
        // One line, and (grown) as wide as the box at most: what wrapping would give.
        if (!text.contains(QLatin1Char('\n')) && (!grow || m.width(text) <= w + 0.01)) {
            place(0, QString(text));
            return h.value_or(lh);
        }
        QStringList lines = grow ? m.wrap(text, w) : text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            place(i, std::move(lines[i]));
            if (grow && i + 1 < lines.size())
                cur.breaks << top + (i + 1) * lh;  // a long wrapped text may go on over the page
        }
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
        double h = y;
        for (const ReportItem& it : b.items)
            h = qMax(h, it.rect.bottom());
        if (last && emitted == 0)
            h = qMax(h, band.height);
        b.height = h;
        b.row = s.row;
    };
    auto flush = [&](Block&& b) {
        if (first)
            b.newPageBefore = band.newPageBefore;
        first = false;
        ++emitted;
        out(std::move(b));
    };
    auto visible = [&](const Element& e) { return e.visible.isEmpty() || e.visible.test(Cx(*this, s)); };
    auto columnRow = [&](const Element& e, bool totals) {
        closeRow();
        openRow();
        if (totals && !e.text.isEmpty()) {
            double labelEnd = r.width;
            for (const ColumnSpec& c : r.columns)
                if (c.sum || c.count) {
                    labelEnd = c.x - kGap;
                    break;
                }
            const QString label = expand(e.parts, s, {});
            if (labelEnd < 10) {
                // No room left of the first total: the label takes a line of its own.
                flowText(e, 0, r.width, label, Qt::AlignLeft, e.size, e.bold, e.italic, false);
                closeRow();
                openRow();
            } else {
                flowText(e, r.columns.isEmpty() ? 0 : r.columns.first().x, labelEnd, label, Qt::AlignLeft, e.size,
                         e.bold, e.italic, false);
            }
        }
        ReportTable::Row tableRow;
        const bool toTable = totals && r.table && r.depth == 0
            && (band.kind == BandKind::GroupFooter || band.kind == BandKind::ReportFooter);
        if (toTable) {
            tableRow.kind = band.kind == BandKind::GroupFooter ? ReportTable::Row::GroupTotal
                                                               : ReportTable::Row::ReportTotal;
            tableRow.label = expand(e.parts, s, {});
        }
        for (const ColumnSpec& c : r.columns) {
            QString t;
            QVariant v;
            if (!totals)
                t = c.caption;
            else if (c.sum)
                t = columnTotal(s, c, true, e.name, &v);
            else if (c.count)
                t = columnTotal(s, c, false, e.name, &v);
            if (toTable)
                tableRow.values << v;
            if (totals && !c.sum && !c.count)
                continue;
            captionRow = !totals;
            flowText(e, c.x, c.w, t, c.align, e.size > 0 ? e.size : c.size, totals ? e.bold : true, e.italic,
                     false);
            captionRow = false;
        }
        if (toTable)
            r.table->row(tableRow);
        closeRow();
    };
    auto breakOut = [&] {
        finish(cur, false);
        if (!cur.items.isEmpty() || cur.height > 0)
            flush(std::move(cur));
        cur = Block();
        y = 0;
    };

    ReportTable::Row tableRow;
    const bool toTable = detail && r.table && r.depth == 0;
    for (const Element& e : band.elements) {
        if (e.kind == Element::Row) {
            closeRow();
            y += e.gap;
            continue;
        }
        const bool on = visible(e);
        switch (e.kind) {
        case Element::Row:
            break;
        case Element::Text: {
            if (!on)
                break;
            const double x = e.x.value_or(e.y ? 0 : (rowOpen ? nextX : 0));
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            flowText(e, x, w, expand(e.parts, s, e.format), e.align.value_or(Qt::AlignLeft), e.size, e.bold, e.italic,
                     e.grow);
            break;
        }
        case Element::Column:
        case Element::AutoColumns: {
            // In the detail band the columns stand where resolveColumns put them;
            // elsewhere a column is its value at the next place in the row.
            const int count = e.kind == Element::Column ? 1 : int(r.data.columns.size());
            for (int k = 0; k < count; ++k) {
                ColumnSpec local;
                const ColumnSpec* spec = nullptr;
                if (detail && columnIndex < r.columns.size()) {
                    spec = &r.columns[columnIndex++];
                } else {
                    local = columnFrom(e, e.kind == Element::Column ? e.name : r.data.columns.value(k), rowOpen ? nextX : 0);
                    if (e.kind == Element::AutoColumns)
                        local.element = nullptr;
                    spec = &local;
                }
                const ColumnSpec& c = *spec;
                QVariant made;
                const QVariant& value = columnValue(c, s, made);
                if (toTable)
                    tableRow.values << value;
                if (!on)
                    continue;
                const bool computed = c.computed();
                const bool fields = c.fields();
                const QString text = fields ? value.toString() : computed ? shown(value, c.format)
                                                                          : formatValue(value, c.format);
                flowText(e, c.x, c.w, text, c.align, c.size, c.bold, c.italic, c.grow);
            }
            break;
        }
        case Element::Line: {
            if (!on)
                break;
            const double x = e.x.value_or(0);
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            if (e.y) {
                rule(x, *e.y, w);
            } else {
                closeRow();
                rule(x, y + kRuleHeight / 2, w);
                y += kRuleHeight;
                cur.breaks << y;
            }
            break;
        }
        case Element::Box: {
            if (!on)
                break;
            ReportItem it;
            it.kind = ReportItem::Box;
            it.rect = QRectF(r.x + e.x.value_or(0), *e.y, *e.w, *e.h);
            cur.items << it;
            break;
        }
        case Element::Captions:
            if (on)
                columnRow(e, false);
            break;
        case Element::Totals:
            if (on)
                columnRow(e, true);
            break;
        case Element::SubReport: {
            if (!on)
                break;
            breakOut();
            subReport(e, s, [&](Block&& b) {
                b.row = s.row;
                b.reportHeader = false;
                b.detail = false;
                flush(std::move(b));
            });
            break;
        }
        case Element::CrossTab: {
            if (!on)
                break;
            breakOut();
            crossTab(e, s, [&](Block&& b) { flush(std::move(b)); });
            break;
        }
        }
    }
    if (toTable)
        r.table->row(tableRow);
    finish(cur, true);
    if (!cur.items.isEmpty() || cur.height > 0 || emitted == 0) {
        cur.newPageAfter = band.newPageAfter;
        flush(std::move(cur));
    } else if (band.newPageAfter) {
        // The last block went out already (a sub-report ended the band): a break of its own.
        Block b;
        b.row = s.row;
        b.newPageAfter = true;
        flush(std::move(b));
    }
}

// ------------------------------------------------------------------ pages

// Places blocks on pages as they come and hands each page on once it is full.
// One block is held back, so a group header that must stay with the row after
// it can be moved to the next page together with that row.
class Paginator {
public:
    Paginator(const Layout& layout, const Report& main, PageSink* sink, int pageCount)
        : m_layout(layout), m_main(main), m_sink(sink)
    {
        const Template& t = *main.t;
        m_top = t.margins.top();
        m_bottom = t.pageSize.height() - t.margins.bottom();
        m_left = t.margins.left();
        m_state.count = pageCount;
        if (const Band* f = t.band(BandKind::PageFooter)) {
            const int n = main.data.size();
            PageState probe = m_state;
            probe.number = 1;
            m_layout.bandBlocks(*f, Scope{&main, n > 0 ? 0 : -1, 0, n, &probe},
                                [&](Block&& b) { m_footerHeight += b.height; });
        }
    }

    void push(Block&& b)
    {
        if (m_pending) {
            process(*m_pending, &b);
            *m_pending = std::move(b);
        } else {
            m_pending = std::make_unique<Block>(std::move(b));
        }
    }

    void finish()
    {
        if (m_pending)
            process(*m_pending, nullptr);
        m_pending.reset();
        if (!m_open)
            openPage(nullptr);
        endPage();
    }

    int pages() const { return m_state.number; }

    // The first row the pages still to come may read: the first detail row
    // on the page (its page totals), the rows after the pages done (totals
    // brought forward), the last row placed (the page footer shows its
    // fields) and the block held back.
    int oldestRow() const
    {
        int keep = qMax(0, m_lastRow);
        if (m_state.first >= 0)
            keep = qMin(keep, m_state.first);
        keep = qMin(keep, m_state.prevLast + 1);
        if (m_pending && m_pending->row >= 0)
            keep = qMin(keep, m_pending->row);
        return qMax(0, keep);
    }

private:
    double limit() const { return m_bottom - m_footerHeight + 0.01; }

    void openPage(const Block* next)
    {
        m_page = ReportPage();
        m_y = m_top;
        m_fresh = true;
        m_open = true;
        m_headerDone = false;
        ++m_state.number;
        m_state.first = m_state.last = -1;
        // On the first page the report header comes before the page header.
        if (!(next && next->reportHeader && m_state.number == 1))
            pageHeader(next);
    }

    void pageHeader(const Block* next)
    {
        m_headerDone = true;
        const Band* h = m_main.t->band(BandKind::PageHeader);
        if (!h)
            return;
        const int n = m_main.data.size();
        int row = next && next->row >= 0 ? next->row : m_lastRow;
        if (row < 0 && n > 0)
            row = 0;
        m_layout.bandBlocks(*h, Scope{&m_main, row, 0, n, &m_state}, [&](Block&& b) { place(b); });
    }

    // Places a block (its items are taken).
    void process(Block& blk, const Block* next)
    {
        if (!m_open)
            openPage(&blk);
        if (!m_fresh && (m_breakPending || blk.newPageBefore)) {
            endPage();
            openPage(&blk);
        }
        m_breakPending = false;
        if (!m_headerDone && !blk.reportHeader)
            pageHeader(&blk);
        double need = blk.height;
        if (blk.keepWithNext && next)
            need += next->height;
        if (!m_fresh && m_y + need > limit()) {
            endPage();
            openPage(&blk);
        }
        if (m_y + blk.height > limit() && !blk.breaks.isEmpty())
            placeSplit(blk);
        else
            place(std::move(blk));
        m_fresh = false;
        m_lastRow = blk.row;
        if (blk.newPageAfter)
            m_breakPending = true;
    }

    // A block taller than what is left of a fresh page goes on over pages,
    // split at its row boundaries.
    void placeSplit(const Block& blk)
    {
        double offset = 0;
        for (;;) {
            const double room = limit() - m_y;
            if (blk.height - offset <= room)
                break;
            // The lowest boundary that fits and cuts through no item.
            double cut = -1;
            for (double b : blk.breaks) {
                if (b <= offset + 0.01 || b - offset > room || b <= cut)
                    continue;
                bool clean = true;
                for (const ReportItem& it : blk.items)
                    if (it.rect.top() < b - 0.01 && it.rect.bottom() > b + 0.01) {
                        clean = false;
                        break;
                    }
                if (clean)
                    cut = b;
            }
            if (cut < 0) {
                if (m_fresh)
                    break;  // not even one row fits a fresh page: it goes as it is
                endPage();
                openPage(&blk);
                continue;
            }
            placePart(blk, offset, cut);
            offset = cut;
            endPage();
            openPage(&blk);
        }
        placePart(blk, offset, blk.height + 1e9);
    }

    void placePart(const Block& b, double from, double to)
    {
        for (const ReportItem& it : b.items) {
            if (it.rect.top() < from - 0.01 || it.rect.top() >= to - 0.01)
                continue;
            ReportItem& placed = m_page.items.emplace_back(it);
            placed.rect.translate(m_left, m_y - from);
        }
        m_y += qMin(to, b.height) - from;
        m_fresh = false;
        noteRow(b);
    }

    void place(const Block& b)
    {
        for (const ReportItem& it : b.items) {
            ReportItem& placed = m_page.items.emplace_back(it);
            placed.rect.translate(m_left, m_y);
        }
        m_y += b.height;
        noteRow(b);
    }

    // A block placed whole and not needed after: its items move onto the page.
    void place(Block&& b)
    {
        // Room for as many items as the page before held: a page is seldom
        // fuller than the one before it, and its items grow no copy.
        if (m_page.items.isEmpty())
            m_page.items.reserve(qMax<qsizetype>(256, m_itemsBefore + 16));
        for (ReportItem& it : b.items)
            it.rect.translate(m_left, m_y);
        m_page.items.append(std::move(b.items));
        m_y += b.height;
        noteRow(b);
    }

    void noteRow(const Block& b)
    {
        if (b.detail && b.row >= 0) {
            if (m_state.first < 0)
                m_state.first = b.row;
            m_state.last = b.row;
        }
    }

    void endPage()
    {
        if (const Band* f = m_main.t->band(BandKind::PageFooter)) {
            const int n = m_main.data.size();
            double y = m_bottom - m_footerHeight;
            m_layout.bandBlocks(*f, Scope{&m_main, m_lastRow, 0, n, &m_state}, [&](Block&& b) {
                for (ReportItem it : b.items) {
                    it.rect.translate(m_left, y);
                    m_page.items << it;
                }
                y += b.height;
            });
        }
        if (m_layout.marksMade()) {
            const QString number = QString::number(m_state.number);
            for (int i = 0; i < m_page.items.size(); ++i) {
                ReportItem& it = m_page.items[i];
                if (!hasMark(it.text))
                    continue;
                if (it.text.contains(kPageNumberMark))
                    it.text.replace(kPageNumberMark, number);
                if (m_state.count > 0 && it.text.contains(kPageCountMark))
                    it.text.replace(kPageCountMark, QString::number(m_state.count));
                if (it.text.contains(kPageCountMark)) {
                    m_page.countToCome = true;
                    m_page.countTexts << i;
                }
            }
        }
        if (m_state.last >= 0)
            m_state.prevLast = m_state.last;
        m_itemsBefore = m_page.items.size();
        if (m_sink)
            m_sink->page(std::move(m_page), m_state.number, m_state.count);
        m_page = ReportPage();
        m_open = false;
    }

    const Layout& m_layout;
    const Report& m_main;
    PageSink* m_sink;
    ReportPage m_page;
    PageState m_state;
    std::unique_ptr<Block> m_pending;
    double m_top = 0, m_bottom = 0, m_left = 0, m_y = 0, m_footerHeight = 0;
    bool m_open = false;
    bool m_fresh = true;
    bool m_headerDone = false;
    bool m_breakPending = false;
    int m_lastRow = -1;
    qsizetype m_itemsBefore = 0;
};

// Keeps every page; fills in the page count once it is known.
class DocumentSink : public PageSink {
public:
    explicit DocumentSink(ReportDocument& doc) : m_doc(doc) {}
    void page(ReportPage&& p, int, int) override { m_doc.pages << std::move(p); }
    void finish()
    {
        const QString total = QString::number(m_doc.pageCount());
        for (ReportPage& p : m_doc.pages) {
            for (int i : std::as_const(p.countTexts))
                p.items[i].text.replace(kPageCountMark, total);
            p.countToCome = false;
        }
    }

private:
    ReportDocument& m_doc;
};

class CountingSink : public PageSink {
public:
    void page(ReportPage&&, int, int) override {}
};

class TableCollector : public TableSink {
public:
    explicit TableCollector(ReportTable& t) : m_t(t) {}
    void columns(const QStringList& captions, const QStringList& formats) override
    {
        m_t.captions = captions;
        m_t.formats = formats;
    }
    void row(const ReportTable::Row& row) override { m_t.rows << row; }
    void note(const QStringList& texts, bool header, bool cells) override
    {
        (header ? m_t.heading : m_t.footing) << ReportTable::Note{texts, cells};
    }

private:
    ReportTable& m_t;
};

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
    if (t.type() > QTransform::TxScale)
        return 0;
    static const int cached = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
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
    const double spare = it.kind == ReportItem::Text ? it.size * kMmPerPoint * s + 2 : 2;
    return box.adjusted(-spare, -spare, spare, spare);
}

// The items that may mark a part of the page (in device pixels), by their
// place on it.
std::vector<int> itemsReaching(const QVector<ReportItem>& items, const QRectF& part, double s)
{
    std::vector<int> reaching;
    reaching.reserve(size_t(items.size()));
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
            const double base = it.rect.top() + face.baseline(it.rect.height() / sizeMm) * sizeMm;
            const QRectF itemReach = reachOf(it, r, s);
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
    close();
    return page;
}

void drawPlaced(QPainter& painter, const PagePaint& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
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
        if (qsizetype(reaching.size()) * 2 < items.size()) {
            drawPlaced(painter, placeItems(items, s, hideCount, join, &reaching));
            return;
        }
    }
    drawPlaced(painter, placeItems(items, s, hideCount, join));
}

}  // namespace

namespace {

// The first rows of a report laid out as its rows come: enough to decide its
// column types and share out automatic columns.
constexpr int kLookahead = 256;
// The fewest and the most first rows of one begun early
// (StreamedLayout::beginEarly).
constexpr int kEarliest = 16;
constexpr int kEarlyAtMost = 64;

bool hasAutoColumns(const Template& t)
{
    const Band* detail = t.band(BandKind::Detail);
    if (!detail)
        return false;
    for (const Element& e : detail->elements)
        if (e.kind == Element::AutoColumns)
            return true;
    return false;
}

}  // namespace

struct StreamedLayout::Impl {
    Impl(const SubResolver& subs, const QDateTime& printedAt) : layout(subs, printedAt) {}
    Layout layout;
    Report main;
    PageSink* sink = nullptr;
    int pageCount = 0;
    std::unique_ptr<Paginator> pager;
    Layout::Run run;
    QStringList columns;
    QVector<QVariantList> held;            // rows not laid out yet: the first ones, or all
    const QVector<QVariantList>* all = nullptr;  // every row, when the caller holds them: types decided from all
    bool begun = false;
    bool finished = false;
    int mostHeld = 0;
    std::function<bool()> pause;
    // Begun as soon as every column has shown a value (beginEarly): the
    // columns it has seen so far.
    bool early = false;
    QVector<bool> seen;
    int seenCount = 0;

    // Whether the rows held are enough to begin with.
    bool enoughHeld()
    {
        if (held.size() >= kLookahead)
            return true;
        if (!early)
            return false;
        const QVariantList& row = held.constLast();
        if (seen.size() != columns.size())
            seen = QVector<bool>(columns.size(), false);
        for (int c = 0; c < seen.size() && c < row.size(); ++c) {
            if (seen[c])
                continue;
            if (decidesColumnType(row.at(c))) {
                seen[c] = true;
                ++seenCount;
            }
        }
        // A column still empty by then may stay so: typed otherwise than all
        // the rows type it, the pass is let go (and laid out as it would have
        // been without it).
        return held.size() >= kEarliest && (seenCount == seen.size() || held.size() >= kEarlyAtMost);
    }

    void note() { mostHeld = qMax(mostHeld, int(held.size() + main.data.rows.size())); }

    void start(bool whole)
    {
        if (whole) {
            layout.prepare(main, columns, std::move(held));
        } else {
            // When the caller holds every row, the column types follow all of
            // them, as for a report read whole.
            layout.begin(main, columns, std::move(held), all);
        }
        held.clear();
        pager = std::make_unique<Paginator>(layout, main, sink, pageCount);
        Paginator* p = pager.get();
        run = Layout::Run{&main, true, [p](Block&& b) { p->push(std::move(b)); }, false, 0, {}, 0, pause};
        begun = true;
    }

    void release()
    {
        // A table alone places no row on a page: the pages hold none back.
        const int needed = layout.oldestNeeded(run);
        layout.release(main, main.tableOnly ? needed : qMin(needed, pager->oldestRow()));
    }
};

StreamedLayout::StreamedLayout(const Template& t, const Formulas& formulas, const SubResolver& subs,
                               const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount,
                               bool mayStream)
    : d(std::make_unique<Impl>(subs, printedAt))
{
    d->main.t = &t;
    d->main.formulas = formulas;
    d->main.width = t.contentWidth();
    d->main.table = table;
    d->main.tableOnly = table && !pages;
    d->main.streaming = mayStream && templateStreams(t);
    d->sink = pages;
    d->pageCount = pageCount;
}

void StreamedLayout::countOnly() { d->main.countOnly = true; }

StreamedLayout::~StreamedLayout() = default;

bool StreamedLayout::streaming() const { return d->main.streaming; }

void StreamedLayout::columns(const QStringList& names, const QVector<QVariantList>* all)
{
    d->columns = names;
    d->all = all;
}

void StreamedLayout::row(QVariantList&& values)
{
    Impl& w = *d;
    if (!w.main.streaming || !w.begun) {
        w.held << std::move(values);
        w.note();
        if (w.main.streaming && w.enoughHeld()) {
            w.start(false);
            w.layout.pump(w.run, false);
        }
        return;
    }
    w.layout.admit(w.main, std::move(values));
    w.note();
    w.layout.pump(w.run, false);
    w.release();
}

int StreamedLayout::mostRowsHeld() const { return d->mostHeld; }

void StreamedLayout::beginEarly()
{
    // Automatic columns take their widths from the first rows held.
    d->early = !hasAutoColumns(*d->main.t);
}

bool StreamedLayout::typedAsTaken() const
{
    // Laid out whole (or not begun), its types came from every row it held.
    return !d->begun || !d->main.streaming || d->main.typingHolds;
}

void StreamedLayout::setRecycler(std::function<void(QVector<QVariantList>&&)> recycle)
{
    d->main.recycle = std::move(recycle);
}

bool StreamedLayout::finish()
{
    Impl& w = *d;
    if (w.finished)
        return true;
    if (!w.begun) {
        w.start(!w.main.streaming);
        w.run.pause = w.pause;
    }
    w.layout.pump(w.run, true);
    if (w.run.next < w.main.data.size())
        return false;  // paused before the last row
    w.finished = true;
    w.layout.finish(w.run);
    w.pager->finish();
    return true;
}

void StreamedLayout::setPause(std::function<bool()> pause)
{
    d->pause = std::move(pause);
    d->run.pause = d->pause;
}

int StreamedLayout::pages() const { return d->pager ? d->pager->pages() : 0; }

bool streams(const Template& t) { return templateStreams(t); }

bool countsWithoutLayout(const Template& t)
{
    const Band* detail = t.band(BandKind::Detail);
    return detail && plainColumns(*detail);
}

bool pageCountInFieldsOnly(const Template& t)
{
    const QString name = QStringLiteral("PageCount");
    for (const Group& g : t.groups)
        if (g.by.reads(name) || g.sort.reads(name))
            return false;
    for (const RunningTotal& rt : t.runningTotals)
        if (rt.expr.reads(name))
            return false;
    for (const Band& b : t.bands) {
        if (b.visible.reads(name))
            return false;
        for (const Element& e : b.elements) {
            for (const Expr* x : {&e.visible, &e.value, &e.rowKey, &e.columnKey, &e.cell})
                if (x->reads(name))
                    return false;
            for (const TextPart& p : e.parts)
                if (p.kind == TextPart::Expression && p.expr.reads(name))
                    return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ paged

struct PagedLayout::Impl : PageSink {
    Impl(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
         const QDateTime& printedAt, int cacheSize)
        : t(t), rows(rows), formulas(formulas), subs(subs), printedAt(printedAt), cacheSize(qMax(2, cacheSize))
    {
    }
    const Template& t;
    const RecordSet& rows;
    Formulas formulas;
    SubResolver subs;
    QDateTime printedAt;
    int cacheSize;
    int count = 0;           // the page count, once known
    bool counted = false;
    // The template shows the count only as a field of its texts: the first
    // pass lays the pages out and counts them at once, keeping the first
    // pages with the count filled in, rather than count in a pass of its
    // own and then lay them out again.
    bool countAsLaidOut = false;
    bool keepFirst = false;  // the counting pass keeps the first pages, not the last

    std::unique_ptr<StreamedLayout> cursor;  // the pass under way
    int nextRow = 0;         // the next row it takes
    int delivered = 0;       // pages it has handed on
    int target = 0;          // it pauses once it has handed on this many
    bool done = false;       // the pass reached the end: `delivered` is the count
    int known = 0;           // the most pages any pass has handed on

    struct Kept {
        int index;
        quint64 used;
        ReportPage page;
    };
    std::vector<Kept> kept;
    quint64 clock = 0;
    int wanted = -1;         // the page asked for: never the one let go

    Kept* find(int index)
    {
        for (Kept& k : kept)
            if (k.index == index)
                return &k;
        return nullptr;
    }

    // A kept page handed out: marked the latest used, so it is the last let go.
    const ReportPage* use(int index)
    {
        Kept* k = find(index);
        if (!k)
            return nullptr;
        k->used = ++clock;
        return &k->page;
    }

    void page(ReportPage&& p, int number, int) override
    {
        delivered = number;
        known = qMax(known, number);
        const int index = number - 1;
        if (Kept* k = find(index)) {
            k->page = std::move(p);
            k->used = ++clock;
            if (index == 0)
                firstLaidOut(k->page);
            return;
        }
        if (int(kept.size()) >= cacheSize) {
            if (keepFirst)
                return;
            auto oldest = kept.end();
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (it->index != wanted && (oldest == kept.end() || it->used < oldest->used))
                    oldest = it;
            if (oldest != kept.end())
                kept.erase(oldest);
        }
        kept.push_back(Kept{index, ++clock, std::move(p)});
        if (index == 0)
            firstLaidOut(kept.back().page);
    }

    // The pass laid out as the rows are read hands its first page on to
    // whoever shows it before the pass is done.
    bool reading = false;
    std::function<void(const ReportPage&)> firstSeen;
    void firstLaidOut(const ReportPage& first)
    {
        if (reading && firstSeen)
            firstSeen(first);
    }

    void restart()
    {
        if (!counted) {
            counted = true;
            if (t.usesPageCount()) {
                // A count worked out from the rows is cheaper than the pages
                // laid out to count them; otherwise the first pass counts.
                if (pageCountInFieldsOnly(t) && !countsWithoutLayout(t))
                    countAsLaidOut = true;
                else
                    count = countPages(t, rows, formulas, subs, printedAt);
            }
        }
        cursor = std::make_unique<StreamedLayout>(t, formulas, subs, printedAt, this, nullptr, count);
        cursor->columns(rows.columns(), &rows.rows());
        cursor->setPause([this] { return delivered >= target; });
        nextRow = 0;
        delivered = 0;
        done = false;
    }

    // Every page the pass under way has handed on is still kept: it can go
    // on to the end without laying them out again.
    bool deliveredKept()
    {
        for (int i = 0; i < delivered; ++i)
            if (!find(i))
                return false;
        return true;
    }

    // Lays out as far as `pages` pages, keeping the first ones (those
    // before the count), and a pass that ends there has its count.
    void advanceKeepingFirst(int pages)
    {
        keepFirst = true;
        try {
            advance(pages);
        } catch (...) {
            keepFirst = false;
            throw;
        }
        keepFirst = false;
        if (done)
            fillCount();
    }

    // The pass that counts the pages as it lays them out: to the end,
    // keeping the first pages, whose texts then get the count. A pass that
    // has laid out only first pages (pageBeforeCount) goes on from there.
    void countThrough()
    {
        if (!cursor || (delivered > 0 && !deliveredKept()))
            restart();
        advanceKeepingFirst(std::numeric_limits<int>::max());
    }

    void fillCount()
    {
        count = delivered;
        countAsLaidOut = false;
        const QString total = QString::number(count);
        for (Kept& k : kept) {
            if (!k.page.countToCome)
                continue;
            for (int i : std::as_const(k.page.countTexts))
                k.page.items[i].text.replace(kPageCountMark, total);
            k.page.countToCome = false;
        }
    }

    // Lays out until `pages` pages are handed on or the report ends.
    void advance(int pages)
    {
        target = pages;
        try {
            while (!done && delivered < target) {
                if (nextRow < rows.rowCount())
                    cursor->row(QVariantList(rows.rows()[nextRow++]));
                else if (cursor->finish())
                    done = true;
                else if (delivered < target)
                    throw ReportError(QStringLiteral("The report %1 stopped before its end.").arg(t.name));
            }
        } catch (...) {
            cursor.reset();  // the next page asked for starts a pass afresh
            throw;
        }
    }
};

PagedLayout::PagedLayout(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                         const QDateTime& printedAt, int cacheSize)
    : d(std::make_unique<Impl>(t, rows, formulas, subs, printedAt, cacheSize))
{
}

PagedLayout::~PagedLayout() = default;

const ReportPage* PagedLayout::pageBeforeCount(int index)
{
    Impl& w = *d;
    if (index < 0)
        return nullptr;
    if (const ReportPage* kept = w.use(index))
        return kept;
    if (!w.counted)
        w.restart();
    // Only the first pages wait for the count: those the counting pass keeps.
    if (!w.countAsLaidOut || index >= w.cacheSize || (w.cursor && index < w.delivered))
        return page(index);
    if (!w.cursor)
        w.restart();
    w.advanceKeepingFirst(index + 1);
    return w.use(index);
}

bool PagedLayout::countToCome() const { return d->countAsLaidOut; }

const ReportPage* PagedLayout::page(int index)
{
    Impl& w = *d;
    if (index < 0)
        return nullptr;
    if (const ReportPage* kept = w.use(index))
        return kept;
    if (!w.counted)
        w.restart();
    if (w.countAsLaidOut) {
        w.countThrough();
        if (const ReportPage* kept = w.use(index))
            return kept;
    }
    if ((w.done && index >= w.delivered) || (w.count > 0 && index >= w.count))
        return nullptr;
    // A page the pass has gone past (and let go) is laid out again from the start.
    if (!w.cursor || index < w.delivered)
        w.restart();
    w.wanted = index;
    w.advance(index + 1);
    w.wanted = -1;
    return w.use(index);
}

int PagedLayout::pagesKnown() const
{
    if (d->done)
        return d->delivered;
    return d->count > 0 ? d->count : d->known;
}

bool PagedLayout::complete() const { return d->done || d->count > 0; }

int PagedLayout::pageCount()
{
    Impl& w = *d;
    if (w.done)
        return w.delivered;
    if (!w.cursor)
        w.restart();
    if (w.countAsLaidOut) {
        w.countThrough();
        return w.delivered;
    }
    w.advance(std::numeric_limits<int>::max());
    return w.delivered;
}

int PagedLayout::pagesHeld() const { return int(d->kept.size()); }

bool PagedLayout::laysOutAsRead() const
{
    return !d->counted && !d->cursor && d->kept.empty() && templateStreams(d->t) && d->t.usesPageCount()
        && pageCountInFieldsOnly(d->t) && !countsWithoutLayout(d->t);
}

void PagedLayout::readColumns(const QStringList& names)
{
    Impl& w = *d;
    w.counted = true;
    w.countAsLaidOut = true;
    w.keepFirst = true;
    w.cursor = std::make_unique<StreamedLayout>(w.t, w.formulas, w.subs, w.printedAt, &w, nullptr, 0);
    // No rows at hand to type the columns by: the first ones decide, as
    // soon as each column has shown a value (endRead holds the types to
    // those all the rows give).
    w.cursor->columns(names);
    w.cursor->beginEarly();
    w.nextRow = 0;
    w.delivered = 0;
    w.done = false;
    w.reading = true;
}

void PagedLayout::readRow(QVariantList&& values)
{
    d->cursor->row(std::move(values));
    ++d->nextRow;
}

void PagedLayout::readEnd()
{
    if (d->cursor->finish())
        d->done = true;
}

void PagedLayout::onFirstPage(std::function<void(const ReportPage&)> seen) { d->firstSeen = std::move(seen); }

bool PagedLayout::endRead(bool took)
{
    Impl& w = *d;
    w.keepFirst = false;
    w.reading = false;
    w.firstSeen = nullptr;
    if (took && w.cursor && w.done && w.nextRow == w.rows.rowCount() && w.cursor->typedAsTaken()) {
        w.fillCount();
        return true;
    }
    w.cursor.reset();
    w.kept.clear();
    w.counted = false;
    w.countAsLaidOut = false;
    w.count = 0;
    w.known = 0;
    w.delivered = 0;
    w.nextRow = 0;
    w.done = false;
    return false;
}

int PagedLayout::cacheSize() const { return d->cacheSize; }

namespace {

void runLayout(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
               const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount)
{
    StreamedLayout layout(t, formulas, subs, printedAt, pages, table, pageCount);
    layout.columns(rows.columns(), &rows.rows());
    for (const QVariantList& row : rows.rows())
        layout.row(QVariantList(row));
    layout.finish();
}

}  // namespace

QPageLayout pageLayoutOf(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// ------------------------------------------------------------------ public

PdfPageSink::PdfPageSink(const QString& path, const QSizeF& pageSize, const QString& title)
    : m_pageSize(pageSize), m_writer(std::make_unique<PdfWriter>(path, title, QStringLiteral("Hotel Operations")))
{
    // A page count still to come is filled in when the file is complete.
    m_writer->setPageCountMark(kPageCountMark);
}

PdfPageSink::~PdfPageSink() = default;

void PdfPageSink::page(ReportPage&& p, int, int) { m_writer->page(std::move(p.items), m_pageSize, p.countToCome); }

void PdfPageSink::finish() { m_writer->finish(); }

QString formulaValue(const Formulas& formulas, const QString& name, bool* found)
{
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

ReportDocument layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas,
                            const SubResolver& subs, const QDateTime& printedAt)
{
    ReportDocument doc;
    doc.title = t.title;
    doc.templateTitle = t.title;
    doc.templateName = t.name;
    doc.pageSize = t.pageSize;
    doc.margins = t.margins;
    DocumentSink sink(doc);
    TableCollector table(doc.table);
    runLayout(t, rows, formulas, subs, printedAt, &sink, &table, 0);
    sink.finish();
    return doc;
}

void layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                  const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount)
{
    runLayout(t, rows, formulas, subs, printedAt, pages, table, pageCount);
}

int countPages(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
               const QDateTime& printedAt)
{
    CountingSink none;
    StreamedLayout layout(t, formulas, subs, printedAt, &none, nullptr, 0);
    if (countsWithoutLayout(t))
        layout.countOnly();
    layout.columns(rows.columns(), &rows.rows());
    for (const QVariantList& row : rows.rows())
        layout.row(QVariantList(row));
    layout.finish();
    return layout.pages();
}

void writeReportPdf(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                    const QDateTime& printedAt, const QString& path, const QString& title)
{
    // A count shown only as a field is filled in when the file is complete.
    const int count = t.usesPageCount() && !pageCountInFieldsOnly(t) ? countPages(t, rows, formulas, subs, printedAt) : 0;
    PdfPageSink sink(path, t.pageSize, title.isEmpty() ? t.name : title);
    runLayout(t, rows, formulas, subs, printedAt, &sink, nullptr, count);
    sink.finish();
}

QString captionOf(const QString& column)
{
    QString s = column;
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
        while (i < items.size() && std::fabs(items[i]->rect.top() - top) <= 0.3)
            level << items[i++];
        std::stable_sort(level.begin(), level.end(),
                         [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
        QString line;
        for (const ReportItem* it : level) {
            const int col = qMax(0, int(std::lround((it->rect.left() - margins.left()) / kTextCell)));
            const int width = qMax(1, int(std::lround(it->rect.width() / kTextCell)));
            QString text = it->kind == ReportItem::Line ? QString(width, QLatin1Char('-')) : it->text;
            if (page.countToCome)
                text.remove(kPageCountMark);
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
    for (int p = 0; p < pages.size(); ++p)
        out += pageText(p) + QStringLiteral("\f\n");
    return out;
}

void ReportDocument::paintPage(QPainter& painter, int page, double s) const
{
    if (page < 0 || page >= pages.size())
        return;
    paintItems(painter, pages[page].items, s, false);
}

QVector<QRectF> countRects(const ReportPage& page)
{
    QVector<QRectF> out;
    if (!page.countToCome)
        return out;
    for (int i : page.countTexts)
        out << page.items[i].rect;
    return out;
}

void paintPage(QPainter& painter, const ReportPage& page, double pixelsPerMm)
{
    paintItems(painter, page.items, pixelsPerMm, page.countToCome);
}

void ReportDocument::writePdf(const QString& path) const
{
    PdfPageSink sink(path, pageSize, title.isEmpty() ? templateName : title);
    for (int p = 0; p < pages.size(); ++p) {
        ReportPage copy = pages[p];
        sink.page(std::move(copy), p + 1, pageCount());
    }
    sink.finish();
}

}  // namespace hotel::report
