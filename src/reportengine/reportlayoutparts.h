#pragma once
// The report layout's own parts, shared by the files of its steps and by
// nothing outside the engine: the measure of a text, the rows of a report
// with their column types and group keys, the blocks a band gives, the
// running state of its totals, and Layout, which makes a band's blocks for
// a scope of rows. The steps: the values and texts a layout shows
// (reportlayout.cpp), the bands' placement (reportbands.cpp), the paged
// layout (reportpaging.cpp) and the count (reportcount.cpp).

#include "reportengine/reportlayout.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/money.h"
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
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include <functional>
#include <optional>

namespace hotel::report::detail {

// Pages a count-only pass hands on: only their number is wanted.
class DiscardedPages : public PageSink {
public:
    void page(ReportPage&&, int, int) override {}
};

constexpr double kLineSpacing = 1.3;       // line height as a multiple of the font size
constexpr double kGap = 2.0;               // mm between elements placed one after another in a row
constexpr double kDefaultColumnWidth = 25.0;
constexpr double kRuleHeight = 1.5;        // mm a rule takes in the flow
constexpr double kTextCell = 1.8;          // mm per character of the text output
inline const QChar kPageNumberMark(0xE000);
inline const QChar kPageCountMark(0xE001);

inline double lineHeight(double size) { return size * kMmPerPoint * kLineSpacing; }

// ------------------------------------------------------------------ measuring

inline bool isMark(QChar c) { return c == kPageNumberMark || c == kPageCountMark; }

// One look through the text for either mark.
bool hasMark(QStringView text);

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

inline bool isDigitLike(QChar c) { return c.isDigit() || isMark(c); }

Fitted fitText(const FontFace& face, double size, QString text, double width, bool caption = false);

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

ColumnSpec columnFrom(const Element& e, const QString& name, double defaultX);

std::shared_ptr<ExprNode> columnNode(const QString& name);

// `columns auto` prints every column of the selection but the work tables'
// workstation key: that column is the program's own bookkeeping of whose rows
// they are, and the same on every row of one workstation's report.
bool autoColumnPrinted(const QString& name);
int autoColumnCount(const QStringList& columns);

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

// Sums of money are kept exact. Added as doubles, a year of amounts to the
// millionth comes out some millionths off the sum of its printed lines (and
// off what the other database gives), and a total landing on a half poisa
// prints a poisa off. So each value that is a whole number of millionths (an
// amount as either database hands it over, or worked out of amounts by a
// template's + and -) is added as its count of millionths, in 128 bits, and
// an integer as a whole count; only a value with more places than Money keeps
// (a ratio worked out in a template) is added as a double.
using SumUnits = __int128;

// `x` as the whole millionths Money reads it as, when it is one up to the
// rounding of a few double operations; false for a value of more places or
// past Money's range. Below 2^29 the product by a million of an amount's
// double lies within a quarter of its whole count (within an eighth, and a
// few steps of arithmetic keep it within the sixteen last places allowed),
// so the count is found without the value's text; larger values go through
// Money's own reading and must be the double nearest to what it reads.
inline bool wholeMillionths(double x, SumUnits& out)
{
    const double magnitude = std::fabs(x);
    if (magnitude < 536870912.0) {
        const double p = x * double(Money::kUnitsPerTaka);
        const qint64 u = qint64(p + (p < 0 ? -0.5 : 0.5));
        const double off = std::fabs(p - double(u));
        if (off > 0.25 || off > magnitude * (double(Money::kUnitsPerTaka) / 281474976710656.0))  // 16 last places: 2^-48
            return false;
        out = u;
        return true;
    }
    if (!std::isfinite(x))
        return false;
    try {
        const Money m = Money::fromDouble(x);
        if (m.toDouble() != x)
            return false;
        out = m.millionths();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// An aggregate's running state.
struct Acc {
    SumUnits units = 0;   // the values of whole millionths, in millionths
    double rest = 0;      // the others, added as doubles
    bool anyRest = false;
    qint64 count = 0;
    bool integral = true;
    QVariant min, max;
    // When min and max hold numbers, their values: a number is then weighed
    // against them as compareReportValues would, without its general way.
    bool minNumber = false, maxNumber = false;
    double minX = 0, maxX = 0;

    // The sum of the numbers added, exact where they were amounts.
    double total() const
    {
        const double exact = millionthsDouble(units);
        return anyRest ? exact + rest : exact;
    }

    void addDouble(double x)
    {
        SumUnits u = 0;
        if (wholeMillionths(x, u)) {
            units += u;
        } else {
            rest += x;
            anyRest = true;
        }
    }

    void add(const QVariant& v, bool countRows)
    {
        if (countRows) {
            ++count;
            return;
        }
        // A number as the database hands an amount over (the usual total's
        // values), taken at once; any other the general way below.
        const int type = v.typeId();
        if (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int) {
            if (v.isNull())
                return;
            double x = 0;
            if (type == QMetaType::Double) {
                x = *static_cast<const double*>(v.constData());
                addDouble(x);
                integral = integral && x == std::floor(x);
            } else {
                const qint64 n = type == QMetaType::LongLong ? *static_cast<const qlonglong*>(v.constData())
                                                             : *static_cast<const int*>(v.constData());
                x = double(n);
                units += SumUnits(n) * Money::kUnitsPerTaka;
            }
            ++count;
            if (!min.isValid() || (minNumber ? x < minX : compareReportValues(v, min) < 0)) {
                min = v;
                minNumber = true;
                minX = x;
            }
            if (!max.isValid() || (maxNumber ? x > maxX : compareReportValues(v, max) > 0)) {
                max = v;
                maxNumber = true;
                maxX = x;
            }
            return;
        }
        if (!v.isValid() || v.isNull() || (type == QMetaType::QString && v.toString().trimmed().isEmpty()))
            return;
        ++count;
        const bool number = isNumberValue(v);
        bool ok = false;
        const double x = numberValue(v, &ok);
        if (ok) {
            // A number's text is read as written where Money can: its
            // decimals, not the double nearest to them.
            std::optional<Money> written;
            if (type == QMetaType::QString)
                written = Money::parse(*static_cast<const QString*>(v.constData()));
            if (written)
                units += written->millionths();
            else
                addDouble(x);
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
        case AggKind::Sum: return total();
        case AggKind::Count: return double(count);
        case AggKind::Avg: return count ? QVariant(total() / double(count)) : QVariant();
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

// What a column's plain cells were made of each value (a long list repeats
// its dates, rooms, names and amounts): the text formatted and fitted once a
// value, or that the value goes the general way. Values of the kinds a list
// prints are kept, to a bound, the rest made each time.
class PlainCells {
public:
    // The cell made of `value` before; `general` when it went the general way.
    const PlainCell* find(const QVariant& value, bool& general)
    {
        // A column whose values seldom come again (a guest's name) is made
        // each time: looking its values up would cost more than it saves.
        // It is tried again further on, each time twice as far, while
        // there is room to keep its values: a column sorted within a day or
        // a group (the rooms of a day) repeats only from the next one, and
        // a trial finds what the trials before it kept. Between trials
        // nothing is kept: a list of values that never come again (a
        // night's rooms) would only pay for keeping them.
        if (seldom()) {
            if (given() || ++m_skipped < m_retryAfter)
                return nullptr;
            m_skipped = 0;
            m_retryAfter *= 2;
            m_asked = m_found = 0;
        }
        ++m_asked;
        const Entry* e = nullptr;
        // A list in order repeats the value of the row before (its date, its
        // item, its rate) more often than any other: that one needs no lookup.
        if (value.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (m_last && m_lastIsText && m_lastText == text) {
                e = m_last;
            } else if ((e = lookUp(m_texts, text))) {
                m_last = e;
                m_lastIsText = true;
                m_lastText = text;
            }
        } else if (std::optional<std::pair<int, quint64>> k = key(value)) {
            if (m_last && !m_lastIsText && m_lastKey == *k) {
                e = m_last;
            } else if ((e = lookUp(m_others, *k))) {
                m_last = e;
                m_lastIsText = false;
                m_lastKey = *k;
            }
        }
        if (!e)
            return nullptr;
        ++m_found;
        general = e->general;
        return &e->cell;
    }
    // `cell` null: the value goes the general way.
    void keep(const QVariant& value, const PlainCell* cell)
    {
        if (m_texts.size() + m_others.size() >= kMost || seldom())
            return;
        Entry e{cell ? *cell : PlainCell(), cell == nullptr};
        m_last = nullptr;  // an insertion may move the entries
        if (value.typeId() == QMetaType::QString)
            m_texts.insert(*static_cast<const QString*>(value.constData()), std::move(e));
        else if (std::optional<std::pair<int, quint64>> k = key(value))
            m_others.insert(*k, std::move(e));
    }

private:
    static constexpr qsizetype kMost = 4096;
    static constexpr qint64 kTrial = 256;        // values looked up before a column's worth is judged
    static constexpr qint64 kFirstRetry = 1024;  // values made after, before it is tried again
    static constexpr qint64 kLastRetry = 8192;
    bool seldom() const { return m_asked >= kTrial && m_found * 2 < m_asked; }
    qint64 m_asked = 0;
    qint64 m_found = 0;
    qint64 m_skipped = 0;
    qint64 m_retryAfter = kFirstRetry;
    // Tried for the last time, or with no room left to keep what it makes.
    bool given() const { return m_retryAfter > kLastRetry || m_texts.size() + m_others.size() >= kMost; }
    struct Entry {
        PlainCell cell;
        bool general = false;
    };
    template <typename Map, typename K>
    static const Entry* lookUp(const Map& m, const K& k)
    {
        const auto it = m.constFind(k);
        return it == m.cend() ? nullptr : &it.value();
    }
    // A value by its type and bits: a null one, or one of another kind, has none.
    static std::optional<std::pair<int, quint64>> key(const QVariant& v)
    {
        if (v.isNull())
            return std::nullopt;
        const int type = v.typeId();
        switch (type) {
        case QMetaType::Double: {
            const double x = *static_cast<const double*>(v.constData());
            quint64 bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            return std::pair<int, quint64>(type, bits);
        }
        case QMetaType::Int:
            return std::pair<int, quint64>(type, quint64(qint64(*static_cast<const int*>(v.constData()))));
        case QMetaType::LongLong:
            return std::pair<int, quint64>(type, quint64(*static_cast<const qlonglong*>(v.constData())));
        case QMetaType::QDate:
            return std::pair<int, quint64>(type, quint64(static_cast<const QDate*>(v.constData())->toJulianDay()));
        default:
            return std::nullopt;
        }
    }
    QHash<QString, Entry> m_texts;
    QHash<std::pair<int, quint64>, Entry> m_others;
    // The entry found last, and its value.
    const Entry* m_last = nullptr;
    bool m_lastIsText = false;
    QString m_lastText;
    std::pair<int, quint64> m_lastKey;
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
    mutable QVector<PlainCells> plainCells;  // per column, what its plain cells were made of
    mutable QVector<ReportItem> spareItems;  // room for a plain row's items, given back by the page it went on
    mutable double plainHeight = 0;    // a plain row's height and its line's, whatever it holds
    mutable double plainBottom = 0;
    bool countOnly = false;            // only the pages' count is wanted: a plain row is placed as its height
    ColumnTyping typing;               // streaming: the column types, decided from the first rows
    bool typingHolds = true;           // and no row taken since types them otherwise
    bool rowsTyped = false;            // the rows come typed by `typing` already (a count's)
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

FieldWord fieldWord(const QString& raw);

void eachAggregate(const ExprNode* n, const std::function<void(const ExprNode&)>& f);

bool hasAggregate(const ExprNode* n);

AggScope scopeWord(const QString& word);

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

BandReads readsOf(const Band& b);

// Whether a band of this kind may read totals of that scope while the
// report's rows come one at a time: nothing before the report footer may
// need the rows of the whole report.
bool streamsWith(BandKind kind, AggScope scope);

// A band of nothing but columns on one line, shown on every row: a detail
// band of these is laid out by plainRow.
bool plainColumns(const Band& band);

bool templateStreams(const Template& t);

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
inline const QString& expressionFormat(const TextPart& part, const QString& given)
{
    return part.format.isEmpty() ? given : part.format;
}

FieldWords fieldWords(const QString& text);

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
               const QVector<QVariantList>* all = nullptr, const ColumnTyping* typed = nullptr) const
    {
        const Template& t = *r.t;
        r.streaming = true;
        r.data.setColumns(columns);
        r.data.base = 0;
        r.data.rows.clear();
        r.data.keys = QVector<QVector<QVariant>>(int(t.groups.size()));
        r.typing = typed ? *typed : decideColumnTypes(all ? *all : first, int(columns.size()));
        r.data.types = r.typing.types();
        for (QVariantList& row : first)
            admit(r, std::move(row));
        setUp(r);
    }

    // One more row of a report laid out as its rows come.
    void admit(Report& r, QVariantList&& row) const
    {
        if (!r.rowsTyped)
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
        // A count keeps no column's total from the first row: a totals row
        // is one line whatever its figures say (a pattern of no line break),
        // and a band that reads a total keeps it above.
        for (const ColumnSpec& c : r.columns)
            if ((c.sum || c.count) && c.node && (!r.countOnly || c.format.contains(QLatin1Char('\n'))))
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
    // False when the text `parts` make holds no line break, found without
    // making it: every part a literal or a column's field of a text, a
    // number or a date; nullopt when the text must be made to know.
    std::optional<bool> lineInFields(const TextParts& parts, const Scope& s, const QString& defaultFormat) const;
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
    // A field's slot, its words read and, for a row's column, its column
    // in `rows` found, each once.
    FieldSlot& fieldSlot(const TextPart& p, const Rows& rows) const;
};

}  // namespace hotel::report::detail
