// Every shipped template prints what its rows hold, once and whole: laid out
// over two rows, no row's value shows in a page header (which prints on every
// page, so a row's value there reads as a line printed twice), a detail of
// columns has its caption row above the first line, and laid out with the
// widest value each field can hold, no number is cut (the engine sets a
// number that does not fit smaller, and failing that shows "###").

#include "core/schema.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"
#include "shell/schemas.h"
#include "support/reference.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;
using hotel::test::sourceReportsFolder;

namespace {

struct Shipped {
    QStringList files;
    QHash<QString, Template> all;  // by file name in lower case
    QHash<QString, QString> text;  // the file's statements, without comments
};

const Shipped& shipped()
{
    static const Shipped s = [] {
        Shipped out;
        const QDir folder(sourceReportsFolder());
        out.files = folder.entryList({QStringLiteral("*.rpt")}, QDir::Files);
        for (const QString& f : out.files) {
            out.all.insert(f.toLower(), loadTemplate(folder.filePath(f)));
            QFile file(folder.filePath(f));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QStringList lines;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().startsWith(QLatin1Char('#')))
                    lines << line;
            out.text.insert(f.toLower(), lines.join(QLatin1Char('\n')));
        }
        return out;
    }();
    return s;
}

// The selection columns and the formula values a template reads.
struct Names {
    QStringList columns;
    QStringList formulas;
};

Names namesRead(const QString& file)
{
    const Template& t = shipped().all[file.toLower()];
    const QString& text = shipped().text[file.toLower()];
    QSet<QString> seen;
    Names n;
    auto column = [&](const QString& name) {
        if (!name.isEmpty() && !seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            n.columns << name;
        }
    };
    static const QRegularExpression bracketed(QStringLiteral(R"(\$\[([^\]]+)\])"));
    static const QRegularExpression plain(QStringLiteral(R"(\$([A-Za-z_][A-Za-z0-9_]*))"));
    static const QRegularExpression formula(QStringLiteral(R"(\b(for[A-Z][A-Za-z0-9_]*))"));
    for (auto it = bracketed.globalMatch(text); it.hasNext();)
        column(it.next().captured(1));
    for (auto it = plain.globalMatch(text); it.hasNext();)
        column(it.next().captured(1));
    for (const Band& b : t.bands)
        for (const Element& e : b.elements)
            if (e.kind == Element::Column && !e.name.startsWith(QLatin1Char('=')) && !e.name.contains(QLatin1Char('{')))
                column(e.name);
    for (const Group& g : t.groups)
        if (g.by.isEmpty())
            column(g.column);
    QSet<QString> formulas;
    for (auto it = formula.globalMatch(text); it.hasNext();) {
        const QString f = it.next().captured(1);
        if (!formulas.contains(f.toLower())) {
            formulas.insert(f.toLower());
            n.formulas << f;
        }
    }
    return n;
}

// ---- the widest values

enum class Kind { Amount, Quantity, Whole, Serial, Date, DateTime, Text };

// What each column name holds, as the tables declare it (a name that is a
// number in any table counts as a number).
const QHash<QString, schema::Type>& declaredTypes()
{
    static const QHash<QString, schema::Type> types = [] {
        shell::registerSchemas();
        QHash<QString, schema::Type> out;
        auto add = [&](const schema::Column& c) {
            const QString key = c.name.toLower();
            const auto it = out.find(key);
            if (it == out.end() || *it == schema::Type::Text)
                out.insert(key, c.type);
        };
        for (const schema::Module& m : schema::modules())
            for (const schema::Version& v : m.versions)
                for (const schema::Step& s : v.steps) {
                    if (s.isTable)
                        for (const schema::Column& c : s.table.columns)
                            add(c);
                    if (!s.addTo.isEmpty())
                        for (const schema::Column& c : s.table.columns)
                            add(c);
                }
        return out;
    }();
    return types;
}

bool isNumberPattern(const QString& f)
{
    static const QRegularExpression number(QStringLiteral(R"(^[#0,.]+$)"));
    return number.match(f).hasMatch();
}

bool isDatePattern(const QString& f)
{
    return f.contains(QLatin1String("yy")) || f.contains(QLatin1String("MM")) || f.contains(QLatin1String("dd")) ||
           f.contains(QLatin1String("HH")) || f.contains(QLatin1String("mm"));
}

bool isQuantity(const QString& name)
{
    static const QRegularExpression q(QStringLiteral(R"(^(quentity|quantity|qty|fldqty|fldquantity)$)"),
                                      QRegularExpression::CaseInsensitiveOption);
    return q.match(name).hasMatch();
}

Kind kindOf(const QString& file, const QString& name)
{
    if (isQuantity(name))
        return Kind::Quantity;
    const auto it = declaredTypes().find(name.toLower());
    if (it != declaredTypes().end()) {
        switch (*it) {
        case schema::Type::Money:
        case schema::Type::Real:
            return Kind::Amount;
        case schema::Type::Integer:
            return Kind::Whole;
        case schema::Type::BigInt:
        case schema::Type::Serial:
            return Kind::Serial;
        case schema::Type::Date:
            return Kind::Date;
        case schema::Type::DateTime:
            return Kind::DateTime;
        case schema::Type::Text:
            return Kind::Text;
        }
    }
    // A view's own column: what the template shows of it.
    const Template& t = shipped().all[file.toLower()];
    for (const Band& b : t.bands)
        for (const Element& e : b.elements) {
            if (e.kind != Element::Column || e.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (isNumberPattern(e.format))
                return e.format.contains(QLatin1Char('.')) ? Kind::Amount : Kind::Whole;
            if (isDatePattern(e.format))
                return Kind::Date;
            if (e.sum)
                return Kind::Amount;
        }
    return Kind::Text;
}

// An amount the program hands a report as text ("forGrandTotal",
// "forServiceCharge") by its name.
bool isAmountFormula(const QString& name)
{
    static const QRegularExpression amount(
        QStringLiteral("total|amount|amt|tax|vat|service|discount|balance|paid|due|price|prc|advance|net|cash|"
                       "credit|debit|rent|charge|payment"),
        QRegularExpression::CaseInsensitiveOption);
    return amount.match(name).hasMatch();
}

QVariant widest(Kind k, int length)
{
    switch (k) {
    case Kind::Amount:
        return 99999999.99;  // 9,99,99,999.99
    case Kind::Quantity:
        return 99999.99;
    case Kind::Whole:
        return 99999;  // a count, a room (the rooms are numbered up to 32767)
    case Kind::Serial:
        return qint64(9999999);  // a bill, card or voucher number of the safe numbering
    case Kind::Date:
        return QDate(2028, 5, 28);
    case Kind::DateTime:
        return QDateTime(QDate(2028, 5, 28), QTime(23, 58, 58));
    case Kind::Text:
        break;
    }
    return QString(qBound(1, length > 0 ? length : 30, 40), QLatin1Char('M'));
}

RecordSet widestRows(const QString& file, int rows)
{
    const Names n = namesRead(file);
    QVariantList row;
    for (const QString& c : n.columns)
        row << widest(kindOf(file, c), 0);
    return RecordSet(n.columns, QVector<QVariantList>(rows, row));
}

Formulas widestFormulas(const QString& file)
{
    Formulas f;
    for (const QString& name : namesRead(file).formulas)
        f.push_back({name, isAmountFormula(name) ? QStringLiteral("9,99,99,999.99") : QStringLiteral("MMMMMMMMMMMM")});
    return f;
}

// The items of a layout that show a number as "###": one row of the widest
// values (a total of it is then the widest amount too).
QStringList overflows(const QString& file)
{
    const Shipped& s = shipped();
    QHash<QString, RecordSet> subRows;
    for (const QString& sub : s.all[file.toLower()].subReports())
        if (s.all.contains(sub.toLower()))
            subRows.insert(sub.toLower(), widestRows(sub, 1));
    const SubResolver subs = [&](const QString& name) {
        SubSource src;
        const auto it = s.all.find(name.toLower());
        src.tmpl = it == s.all.end() ? nullptr : &*it;
        const auto rows = subRows.find(name.toLower());
        static const RecordSet none;
        src.rows = rows == subRows.end() ? &none : &*rows;
        if (src.tmpl)
            src.formulas = widestFormulas(name);
        return src;
    };
    const RecordSet rows = widestRows(file, 1);
    const ReportDocument doc = layoutReport(s.all[file.toLower()], rows, widestFormulas(file), subs,
                                            QDateTime(QDate(2028, 5, 28), QTime(23, 58)));
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportItem& it : doc.pages[p].items)
            if (it.overflow)
                out << QStringLiteral("page %1 at %2 mm, %3 mm wide: \"%4\"")
                           .arg(p + 1)
                           .arg(it.rect.left(), 0, 'f', 1)
                           .arg(it.rect.width(), 0, 'f', 1)
                           .arg(it.text);
    return out;
}

// ---- rows printed once, under their captions

// A row's value in a column, without digits (a number would be set smaller
// rather than cut): "@rbA@" is row 1's value in column 0.
QString marker(int row, int column)
{
    QString letters;
    do {
        letters.prepend(QChar(u'A' + column % 26));
        column /= 26;
    } while (column > 0);
    return QStringLiteral("@r") + QChar(u'a' + row) + letters + QLatin1Char('@');
}

RecordSet markedRows(const Names& n)
{
    QVector<QVariantList> rows;
    for (int r = 1; r <= 2; ++r) {
        QVariantList row;
        for (int c = 0; c < n.columns.size(); ++c)
            row << marker(r, c);
        rows << row;
    }
    return RecordSet(n.columns, rows);
}

// The page header alone, laid out over the two rows: any text of a row in it.
QStringList rowValuesInPageHeader(const QString& file)
{
    const Template& full = shipped().all[file.toLower()];
    const Band* header = full.band(BandKind::PageHeader);
    if (!header)
        return {};
    Template t = full;
    t.bands = {*header};
    t.groups.clear();
    const ReportDocument doc = layoutReport(t, markedRows(namesRead(file)), {}, [](const QString&) { return SubSource{}; });
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportItem& it : doc.pages[p].items)
            if (it.kind == ReportItem::Text && it.text.contains(QLatin1String("@r")))
                out << QStringLiteral("page %1: \"%2\"").arg(p + 1).arg(it.text);
    return out;
}

// The detail's flowed columns whose caption does not print, bold, above the
// first row's value in that column on page 1; in `cut`, those whose caption
// prints shortened ("Cover Toda").
QStringList captionsMissing(const QString& file, QStringList* cut = nullptr)
{
    const Template& t = shipped().all[file.toLower()];
    const Band* detail = t.band(BandKind::Detail);
    if (!detail)
        return {};
    const Names n = namesRead(file);
    const SubResolver none = [](const QString&) {
        SubSource s;
        static const RecordSet empty;
        s.rows = &empty;
        return s;
    };
    const ReportDocument doc = layoutReport(t, markedRows(n), {}, none);
    if (doc.pageCount() == 0)
        return {QStringLiteral("no page")};
    const QVector<ReportItem>& items = doc.pages[0].items;
    QStringList out;
    for (const Element& e : detail->elements) {
        if (e.kind != Element::Column || e.y)
            continue;
        const QString caption = !e.text.isNull() ? e.text
            : (e.name.contains(QLatin1Char('{')) || !e.value.isEmpty()) ? QString()
                                                                         : captionOf(e.name);
        const int c = n.columns.indexOf(e.name);
        // The first row's value in this column (where it is a selection
        // column) stands under the caption, at its left edge.
        auto valueUnder = [&](const ReportItem& caption) {
            if (c < 0)
                return true;
            const QString value = marker(1, c);
            for (const ReportItem& it : items)
                if (it.kind == ReportItem::Text && it.text.size() >= 3 && value.startsWith(it.text) &&
                    it.rect.top() > caption.rect.top() && qAbs(it.rect.left() - caption.rect.left()) < 0.05)
                    return true;
            return false;
        };
        bool found = false, whole = false;
        QString shown;
        for (const ReportItem& it : items)
            if (it.kind == ReportItem::Text && it.bold && !it.text.isEmpty() && caption.startsWith(it.text) &&
                valueUnder(it)) {
                found = true;
                whole = whole || it.text == caption;
                shown = it.text;
            }
        if (caption.isEmpty())
            found = whole = true;  // a computed column names itself in its captions only when given a caption
        if (!found)
            out << QStringLiteral("line %1: column %2 (\"%3\")").arg(e.line).arg(e.name, caption);
        else if (!whole && cut)
            *cut << QStringLiteral("line %1: column %2 \"%3\" prints \"%4\"").arg(e.line).arg(e.name, caption, shown);
    }
    return out;
}

// ---- totals printed as their lines print

// A figure of a text: the pattern it is printed through and the expression
// whose value it is (format(x, 'p') prints x through p; any other figure
// through its own bar or the element's format=).
struct TotalsFigure {
    QString pattern;
    const ExprNode* value = nullptr;
};

TotalsFigure totalsFigureOf(const TextPart& p, const QString& elementFormat)
{
    TotalsFigure f;
    f.value = p.expr.root();
    f.pattern = p.format.isEmpty() ? elementFormat : p.format;
    if (f.value && f.value->kind == ExprNode::Call && f.value->name == QLatin1String("format") &&
        f.value->args.size() == 2 && f.value->args[1]->kind == ExprNode::Literal) {
        f.pattern = f.value->args[1]->value.toString();
        f.value = f.value->args[0].get();
    }
    return f;
}

// The columns an expression reads; under a sum alone when `summed`. False
// when a call other than arithmetic stands in it (words(), a text): the
// value then is no figure of the columns.
bool totalsColumnsOf(const ExprNode* n, bool summed, bool under, QStringList* out)
{
    if (!n)
        return true;
    switch (n->kind) {
    case ExprNode::Literal:
    case ExprNode::Name:
        return true;
    case ExprNode::Column:
        if (!summed || under)
            *out << n->name.toLower();
        return true;
    case ExprNode::Aggregate:
        if (n->agg != AggKind::Sum)
            return false;
        for (const auto& a : n->args)
            if (!totalsColumnsOf(a.get(), summed, true, out))
                return false;
        return true;
    case ExprNode::Unary:
        return n->op == QLatin1String("-") && totalsColumnsOf(n->args.value(0).get(), summed, under, out);
    case ExprNode::Binary:
        if (!QStringList{"+", "-", "*", "/"}.contains(n->op))
            return false;
        for (const auto& a : n->args)
            if (!totalsColumnsOf(a.get(), summed, under, out))
                return false;
        return true;
    case ExprNode::Call:
        if (n->name != QLatin1String("round") && n->name != QLatin1String("coalesce") && n->name != QLatin1String("abs"))
            return false;
        for (const auto& a : n->args)
            if (!totalsColumnsOf(a.get(), summed, under, out))
                return false;
        return true;
    }
    return false;
}

// The patterns the detail prints each column through, by column (lower case).
QHash<QString, QSet<QString>> totalsLinePatterns(const Template& t)
{
    QHash<QString, QSet<QString>> out;
    for (const Band& b : t.bands) {
        if (b.kind != BandKind::Detail)
            continue;
        for (const Element& e : b.elements) {
            if (e.kind == Element::AutoColumns)
                for (const QString& c : namesRead(t.name).columns)
                    out[c.toLower()].insert(e.format);
            if (e.kind == Element::Column) {
                QStringList cols;
                if (!e.value.isEmpty())
                    totalsColumnsOf(e.value.root(), false, false, &cols);
                else if (!e.name.contains(QLatin1Char('{')))
                    cols << e.name.toLower();
                for (const QString& c : cols)
                    out[c].insert(e.format);
            }
            if (e.kind != Element::Text && !(e.kind == Element::Column && !e.parts.isEmpty()))
                continue;
            for (const TextPart& p : e.parts) {
                if (p.kind == TextPart::Field) {
                    const QString word = p.text.section(QLatin1Char('|'), 0, 0).trimmed();
                    if (word.startsWith(QLatin1Char('$'))) {
                        const bool bar = p.text.contains(QLatin1Char('|'));
                        out[word.mid(1).toLower()].insert(bar ? p.text.section(QLatin1Char('|'), 1).trimmed() : e.format);
                    }
                } else if (p.kind == TextPart::Expression) {
                    const TotalsFigure f = totalsFigureOf(p, e.format);
                    QStringList cols;
                    if (totalsColumnsOf(f.value, false, false, &cols))
                        for (const QString& c : cols)
                            out[c].insert(f.pattern);
                }
            }
        }
    }
    return out;
}

// Columns of a selection that count, named as an amount is in some table.
const QSet<QPair<QString, QString>>& totalsWholeNumbers()
{
    static const QSet<QPair<QString, QString>> whole = {
        {QStringLiteral("rptsalessummary.rpt"), QStringLiteral("total")},  // the activities of a day, counted
    };
    return whole;
}

// Each total over an amount in a band other than the detail (a sum() or a
// {sum:} field) whose pattern is none of those its lines print the amount
// through.
QStringList totalsUnlikeTheirLines(const QString& file)
{
    const Template& t = shipped().all[file.toLower()];
    const QHash<QString, QSet<QString>> lines = totalsLinePatterns(t);
    QStringList out;
    auto check = [&](const Element& e, const QString& pattern, const QStringList& cols, const QString& shown) {
        for (const QString& c : cols) {
            if (!lines.contains(c))
                continue;
            const QSet<QString>& at = lines[c];
            if (kindOf(file, c) != Kind::Amount)
                continue;
            if (!at.contains(pattern)) {
                QStringList ps(at.begin(), at.end());
                ps.sort();
                out << QStringLiteral("line %1: %2 through \"%3\", its lines through \"%4\"")
                           .arg(e.line)
                           .arg(shown, pattern, ps.join(QStringLiteral("\", \"")));
                return;
            }
        }
    };
    // A totals row sums each summed column of the detail: through the
    // column's format=, else as a plain amount ("9504.38"), which is no
    // pattern a line without one prints by ("1054.375", "8450").
    QVector<const Element*> summed;
    for (const Band& b : t.bands)
        if (b.kind == BandKind::Detail)
            for (const Element& e : b.elements)
                if ((e.kind == Element::Column && e.sum) || (e.kind == Element::AutoColumns && !e.sumColumns.isEmpty()))
                    summed << &e;
    for (const Band& b : t.bands) {
        if (b.kind == BandKind::Detail)
            continue;
        for (const Element& e : b.elements) {
            if (e.kind == Element::Totals)
                for (const Element* c : summed) {
                    QStringList cols;
                    if (c->kind == Element::AutoColumns)
                        for (const QString& n : c->sumColumns)
                            cols << n.toLower();
                    else if (!c->value.isEmpty())
                        totalsColumnsOf(c->value.root(), false, false, &cols);
                    else
                        cols << c->name.toLower();
                    if (c->format.isEmpty()) {
                        // A sum of whole numbers (a count of nights) prints
                        // whole, as its lines do: only a stored amount differs.
                        const auto stored = [&](const QString& n) {
                            if (totalsWholeNumbers().contains({file.toLower(), n}))
                                return false;
                            const auto it = declaredTypes().find(n);
                            return it != declaredTypes().end() &&
                                   (*it == schema::Type::Money || *it == schema::Type::Real);
                        };
                        if (!std::all_of(cols.begin(), cols.end(), stored))
                            continue;
                    }
                    const QString pattern = c->format.isEmpty() ? QStringLiteral("#######0.00") : c->format;
                    check(e, pattern, cols, QStringLiteral("the totals row's %1").arg(cols.join(QLatin1Char(','))));
                }
            if (e.kind == Element::Column && !e.value.isEmpty()) {
                QStringList cols;
                if (totalsColumnsOf(e.value.root(), true, false, &cols))
                    check(e, e.format, cols, e.value.source());
            }
            if (e.kind != Element::Text)
                continue;
            for (const TextPart& p : e.parts) {
                if (p.kind == TextPart::Field) {
                    const QString word = p.text.section(QLatin1Char('|'), 0, 0).trimmed();
                    if (word.startsWith(QLatin1String("sum:"), Qt::CaseInsensitive)) {
                        const bool bar = p.text.contains(QLatin1Char('|'));
                        check(e, bar ? p.text.section(QLatin1Char('|'), 1).trimmed() : e.format,
                              {word.mid(4).trimmed().toLower()}, p.text);
                    }
                } else if (p.kind == TextPart::Expression) {
                    const TotalsFigure f = totalsFigureOf(p, e.format);
                    QStringList cols;
                    if (totalsColumnsOf(f.value, true, false, &cols))
                        check(e, f.pattern, cols, p.expr.source());
                }
            }
        }
    }
    return out;
}

}  // namespace

TEST(ReportTemplates, EveryTemplatePrintsEachRowOnceUnderItsCaptions)
{
    const Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty());
    for (const QString& f : s.files) {
        SCOPED_TRACE(f.toStdString());
        const QStringList inHeader = rowValuesInPageHeader(f);
        EXPECT_TRUE(inHeader.isEmpty()) << "a row's value in the page header:\n"
                                        << inHeader.join(QLatin1Char('\n')).toStdString();
        const QStringList missing = captionsMissing(f);
        EXPECT_TRUE(missing.isEmpty()) << "no caption above the first line for:\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}

// A caption of the detail's columns prints whole in its column: "Cover
// Today", not "Cover Toda".
TEST(ReportTemplates, EveryTemplatePrintsItsColumnCaptionsWhole)
{
    const Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty());
    QStringList cut;
    for (const QString& f : s.files) {
        QStringList here;
        captionsMissing(f, &here);
        for (const QString& c : here)
            cut << f + QStringLiteral(" ") + c;
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " captions are cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

TEST(ReportTemplates, EveryTemplateShowsTheWidestNumbersWhole)
{
    const Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty());
    for (const QString& f : s.files) {
        SCOPED_TRACE(f.toStdString());
        const QStringList cut = overflows(f);
        EXPECT_TRUE(cut.isEmpty()) << "a number too wide for its box:\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
}

// The checks themselves, on a bill whose caption row was written as columns
// of the page header, and whose amount column holds four digits.
TEST(ReportTemplates, ARowInThePageHeaderAndANarrowAmountAreFound)
{
    const QString head = QStringLiteral("page 80x200 portrait\nmargins 4 4 4 4\nfont \"DejaVu Sans\" 8\n");
    const Template twice = parseTemplate(head + "band page-header\n  column itemname \"Item\" w=30\n"
                                                "band detail\n  column itemname w=30\n",
                                         "twice.rpt");
    const RecordSet rows({"itemname"}, {{"BIRYANI"}, {"KEBAB"}});
    const ReportDocument doc = layoutReport(twice, rows, {});
    EXPECT_EQ(doc.pageText(0).count(QStringLiteral("BIRYANI")), 2) << doc.pageText(0).toStdString();

    const Template once = parseTemplate(head + "band page-header\n  captions\n"
                                               "band detail\n  column itemname \"Item\" w=30\n",
                                        "once.rpt");
    const QString page = layoutReport(once, rows, {}).pageText(0);
    EXPECT_EQ(page.count(QStringLiteral("BIRYANI")), 1) << page.toStdString();
    EXPECT_LT(page.indexOf(QStringLiteral("Item")), page.indexOf(QStringLiteral("BIRYANI"))) << page.toStdString();
}

// A value wider than its box: a number is set smaller to fit, down to a
// least size, and shows as "###" beyond it; a text without digits is cut as
// before. Both ways a row is laid out: a detail of plain columns, and a text
// among other elements.
TEST(ReportTemplates, ANumberTooWideIsSetSmallerOrShownAsHashes)
{
    struct Case {
        const char* value;
        double width;        // mm
        const char* shown;   // the text printed
        bool smaller;        // set below the template's 8 pt
        bool overflow;
    };
    const Case cases[] = {
        {"1000.00", 15, "1000.00", false, false},
        {"1000.00", 9, "1000.00", true, false},
        {"99999999.99", 11.5, "###", false, true},
        {"BIRYANI SPECIAL", 9, nullptr, false, false},  // cut, never shrunk
        {"Summary of total 10000.00", 33, "Summary of total 10000.00", true, false},
        {"Total 99999999.99", 20, "Total ###", false, true},
    };
    const QString head = QStringLiteral("page 80x200 portrait\nmargins 4 4 4 4\nfont \"DejaVu Sans\" 8\n");
    for (const Case& c : cases) {
        for (const bool plain : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2 mm, %3").arg(c.value).arg(c.width).arg(plain ? "column" : "text").toStdString());
            const QString band = plain ? QStringLiteral("band detail\n  column v w=%1\n").arg(c.width)
                                       : QStringLiteral("band detail\n  text \"{$v}\" w=%1\n  line\n").arg(c.width);
            const Template t = parseTemplate(head + band, "fit.rpt");
            const ReportDocument doc = layoutReport(t, RecordSet({"v"}, {{QString::fromLatin1(c.value)}}), {});
            ASSERT_EQ(doc.pageCount(), 1);
            const ReportItem* item = nullptr;
            for (const ReportItem& it : doc.pages[0].items)
                if (it.kind == ReportItem::Text)
                    item = &it;
            ASSERT_NE(item, nullptr);
            if (c.shown)
                EXPECT_EQ(item->text.toStdString(), std::string(c.shown));
            else
                EXPECT_TRUE(QString::fromLatin1(c.value).startsWith(item->text) && item->text.size() < 15) << item->text.toStdString();
            EXPECT_EQ(item->size < 8, c.smaller) << item->size;
            EXPECT_GE(item->size, 6.0);
            EXPECT_EQ(item->overflow, c.overflow);
        }
    }
}

// A total over amounts prints through the pattern its lines print them by:
// under lines of "1,378.85" a footer of "2757.7" reads as another figure.
TEST(ReportTemplates, EveryTotalOfAmountsPrintsAsItsLinesPrintThem)
{
    const Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty());
    QStringList unlike;
    for (const QString& f : s.files)
        for (const QString& u : totalsUnlikeTheirLines(f))
            unlike << f + QStringLiteral(" ") + u;
    EXPECT_TRUE(unlike.isEmpty()) << unlike.size() << " totals print unlike their lines:\n"
                                  << unlike.join(QLatin1Char('\n')).toStdString();
}
