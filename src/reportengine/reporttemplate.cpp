/*
 * Reads report templates, line-based text, into Template objects and answers questions about them,
 * such as which columns, sub-reports or page count they use. loadTemplate reads the file and hands
 * its text to a Parser, unless the parse of that same text is kept. The Parser cuts each line into
 * tokens, picks a statement by its first word and fills one Template as it goes. Settings go
 * straight into the Template, while elements go into the band declared last, so groups and running
 * totals must stand before the first band. The first fault ends the parse with a ReportError that
 * names the file and mostly the line too.
 */
#include "reportengine/reporttemplate.h"

#include "core/db.h"
#include "reportengine/reporttext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <mutex>
#include <utility>

namespace hotel::report {

// The base class gets the message as UTF-8 for what(); m_message keeps the QString itself, so no
// text is lost in a conversion back.
ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

// Returns quietly for an ordinary path and throws for a database file. It only checks and opens
// nothing, so the call has to come before the output file is opened for writing.
void refuseDatabaseFile(const QString& path)
{
    if (isDatabaseFile(path))
        throw ReportError(QStringLiteral("The file %1 is the hotel's database or one of its working files: a report "
                                         "is never written over it. Choose another name.")
                              .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

// Finds the first band of this kind whose group name matches, ignoring case. The parser leaves the
// group of ungrouped bands empty, so those are looked up with an empty name. The result points
// into bands and is valid only while that list is unchanged.
const Band* Template::band(BandKind kind, const QString& group) const
{
    for (const Band& b : bands)
        if (b.kind == kind && b.group.compare(group, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

// Lists the sub-templates named directly in this template, in band order. A name repeated in
// another case is dropped and the first spelling stays; the sub-templates themselves are not
// opened, so deeper nesting does not show here.
QStringList Template::subReports() const
{
    QStringList names;
    for (const Band& b : bands)
        for (const Element& e : b.elements)
            if (e.kind == Element::SubReport && !names.contains(e.text, Qt::CaseInsensitive))
                names << e.text;
    return names;
}

// Looks through the bands and their elements and stops at the first reader of PageCount. It can
// stand as a {PageCount} field, inside a {= ...} field, or in a visible= or value expression.
bool Template::usesPageCount() const
{
    auto partsRead = [](const TextParts& parts) {
        for (const TextPart& p : parts) {
            // The field name is what stands before the first |, without blanks, so "{ pagecount |
            // 0 }" counts as well.
            if (p.kind == TextPart::Field && p.text.trimmed().section(QLatin1Char('|'), 0, 0).trimmed().compare(
                                                 QLatin1String("PageCount"), Qt::CaseInsensitive) == 0)
                return true;
            if (p.kind == TextPart::Expression && p.expr.reads(QStringLiteral("PageCount")))
                return true;
        }
        return false;
    };
    for (const Band& b : bands) {
        if (b.visible.reads(QStringLiteral("PageCount")))
            return true;
        for (const Element& e : b.elements)
            if (partsRead(e.parts) || e.visible.reads(QStringLiteral("PageCount")) || e.value.reads(QStringLiteral("PageCount")))
                return true;
    }
    return false;
}

namespace {

// Walks the expression tree depth first and adds each column name once, ignoring case. A null node
// adds nothing, which ends the recursion and lets callers pass the root of an expression without
// testing it.
void columnsOf(const ExprNode* n, QStringList& out)
{
    if (!n)
        return;
    if (n->kind == ExprNode::Column && !out.contains(n->name, Qt::CaseInsensitive))
        out << n->name;
    for (const auto& a : n->args)
        columnsOf(a.get(), out);
}

// The same collection for a text cut into parts: expression parts go through the tree walk, fields
// are read by their prefix, and literal parts are skipped.
void columnsOf(const TextParts& parts, QStringList& out)
{
    for (const TextPart& p : parts) {
        if (p.kind == TextPart::Expression) {
            columnsOf(p.expr.root(), out);
            continue;
        }
        if (p.kind != TextPart::Field)
            continue;
        // "$roomno|dd-MMM-yyyy", "sum:taka", "count:rcard"
        const QString word = p.text.section(QLatin1Char('|'), 0, 0).trimmed();
        // Stays empty for a field without one of the three prefixes, such as {PageCount}, which is
        // then not taken for a column. "sum:taka|0.00" has become "sum:taka" above and gives
        // "taka".
        QString column;
        if (word.startsWith(QLatin1Char('$')))
            column = word.mid(1).trimmed();
        else if (word.startsWith(QLatin1String("sum:"), Qt::CaseInsensitive))
            column = word.mid(4).trimmed();
        else if (word.startsWith(QLatin1String("count:"), Qt::CaseInsensitive))
            column = word.mid(6).trimmed();
        if (!column.isEmpty() && !out.contains(column, Qt::CaseInsensitive))
            out << column;
    }
}

}  // namespace

// Gathers the column names the template reads from its own rows: groups first, then running
// totals, then bands. Names are compared without case and kept in the order first met. Sub-reports
// add only the main side of their link, since the other side belongs to the sub-template's rows.
QStringList Template::columnsRead() const
{
    QStringList out;
    const auto add = [&](const QString& column) {
        if (!column.isEmpty() && !out.contains(column, Qt::CaseInsensitive))
            out << column;
    };
    for (const Group& g : groups) {
        // Without by=, the group's name is itself the column to group on. With by=, the name is
        // only a label and the columns come from the expression.
        if (g.by.isEmpty())
            add(g.column);
        columnsOf(g.by.root(), out);
        columnsOf(g.sort.root(), out);
    }
    for (const RunningTotal& r : runningTotals)
        columnsOf(r.expr.root(), out);
    for (const Band& b : bands) {
        columnsOf(b.visible.root(), out);
        for (const Element& e : b.elements) {
            // "*" is a marker, not a column name: an automatic column list is not tied to names
            // written in the template. Code that checks this list against a result set has to
            // treat it apart.
            if (e.kind == Element::AutoColumns)
                add(QStringLiteral("*"));
            if (e.kind == Element::AutoColumns)
                for (const QString& c : e.sumColumns)
                    add(c);
            // Only a plain column statement names a column here. For "=expression" or a text with
            // {fields}, name holds that source text, and the columns are found through value or
            // parts below.
            if (e.kind == Element::Column && e.parts.isEmpty() && e.value.isEmpty())
                add(e.name);
            if (e.kind == Element::SubReport)
                add(e.linkMain);
            columnsOf(e.parts, out);
            // Expressions the element does not use have nothing to walk, so the five can be
            // handled alike whatever the element's kind.
            for (const Expr* x : {&e.value, &e.visible, &e.rowKey, &e.columnKey, &e.cell})
                columnsOf(x->root(), out);
        }
    }
    return out;
}

namespace {

// One word of a statement with its quotes removed. The flag and the columns keep what that removal
// would lose.
struct Token {
    QString text;
    // Tells a quoted "bold", which is text to print, from a bare bold, which is a flag.
    bool quoted = false;     // the whole token was one quoted text
    // Needed because a position in text is not a position in the line once quotes are gone. For
    // the line: text "a""b" the text is a"b and the columns are 6, 7 and 9.
    QVector<int> cols;       // the line column (from 0) of each character of text
};

// Splits a statement into words; "quoted texts" keep their blanks ("" is one
// quote), and a # outside quotes at the start of a word ends the line.
QVector<Token> tokenize(const QString& line, bool& ok)
{
    QVector<Token> out;
    ok = true;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        // Tested only where a word begins, so a # inside a word, as in a#b, stays part of it.
        if (i >= n || line[i] == QLatin1Char('#'))
            break;
        Token t;
        bool sawQuote = false;
        bool onlyQuoted = line[i] == QLatin1Char('"');
        auto put = [&](QChar c, int col) {
            t.text += c;
            t.cols << col;
        };
        // Bare and quoted pieces without a blank between them form one token, so format="dd MMM"
        // arrives as the single word format=dd MMM and can still be read as an option.
        while (i < n && !line[i].isSpace()) {
            if (line[i] == QLatin1Char('"')) {
                sawQuote = true;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (line[i] == QLatin1Char('"')) {
                        // Must be tested before the closing quote, or the first mark of a doubled
                        // pair would end the text.
                        if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                            put(QLatin1Char('"'), i);
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    put(line[i], i);
                    ++i;
                }
                // The tokens gathered so far are returned incomplete; the caller has to look at ok
                // before it uses them.
                if (!closed) {
                    ok = false;
                    return out;
                }
                // Text directly after the closing quote, as in "a"b, makes the word a mixed one,
                // which no longer counts as quoted.
                if (i < n && !line[i].isSpace())
                    onlyQuoted = false;
            } else {
                put(line[i], i);
                ++i;
            }
        }
        t.quoted = sawQuote && onlyQuoted;
        // A token is added even when its text is empty, so a written "" still counts as an
        // argument.
        out << t;
    }
    return out;
}

// The text of a value written key=value, with the line columns of its characters.
struct OptionText {
    // text and cols run in parallel: cols[i] is where text[i] stands in the line.
    QString text;
    QVector<int> cols;
};

// Holds the state of one parse: the Template being filled, the band that is open and the current
// line. parse() resets none of it, so each text needs a Parser of its own, as parseTemplate gives
// it.
class Parser {
public:
    Parser(const QString& path) : m_path(path) { m_t.path = path; m_t.name = QFileInfo(path).fileName(); }

    Template parse(const QString& text)
    {
        // Cutting at the newline alone is enough for files with \r\n too, since tokenize takes a
        // trailing \r outside quotes for a blank.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            // Lines count from 1, as an editor shows them. It is set before tokenize so that an
            // unclosed quote is reported on its own line.
            m_line = i + 1;
            bool ok = true;
            QVector<Token> toks = tokenize(lines[i], ok);
            if (!ok)
                fail(QStringLiteral("a quoted text is not closed"));
            if (toks.isEmpty())
                continue;
            statement(toks);
        }
        for (const Band& b : m_t.bands) {
            if ((b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter) && groupIndex(b.group) < 0)
                fail(QStringLiteral("the band names the group '%1', which no group statement declares").arg(b.group),
                     0);
        }
        return m_t;
    }

private:
    // A negative line means the statement being read, and 0 means no line at all. Being
    // [[noreturn]], a call ends its branch, so the code after a check can rely on what was
    // checked.
    [[noreturn]] void fail(const QString& why, int line = -1) const
    {
        const int l = line < 0 ? m_line : line;
        throw ReportError(l > 0 ? QStringLiteral("The report template %1 cannot be read (line %2: %3).").arg(m_path).arg(l).arg(why)
                                : QStringLiteral("The report template %1 cannot be read (%2).").arg(m_path, why));
    }

    // The column comes in counted from 0, as tokenize records it, and is shown counted from 1.
    [[noreturn]] void failAt(const QString& why, int column) const
    {
        throw ReportError(QStringLiteral("The report template %1 cannot be read (line %2, column %3: %4).")
                              .arg(m_path)
                              .arg(m_line)
                              .arg(column + 1)
                              .arg(why));
    }

    // An expression written in a template word; `cols` gives the line column of
    // each of its characters, so a fault is named where it stands in the file.
    Expr expression(const QString& text, const QVector<int>& cols, int from = 0) const
    {
        // The parser's offset counts within text, while cols covers the whole word, so from
        // bridges the two. For "column =abc" the word =abc has columns 7 to 10 and from is 1: a
        // fault at offset 2 gives index 3, column 10, shown as 11. A fault at the end, offset 3,
        // is held to index 3 and moved one on, shown as 12.
        try {
            return Expr::parse(text);
        } catch (const ExprError& e) {
            const int at = qBound(0, from + e.offset(), int(cols.size()) - 1);
            failAt(e.message(), cols.isEmpty() ? 0 : cols.value(at) + (from + e.offset() >= cols.size() ? 1 : 0));
        }
    }
    // For an option's value the columns already begin at the value, so no offset is needed.
    Expr expression(const OptionText& o) const { return expression(o.text, o.cols); }

    // Splits a text into literal pieces and {fields}; {= ...} fields are parsed here.
    TextParts textParts(const QString& text, const QVector<int>& cols) const
    {
        // Reads the text once from left to right. "Room {$roomno}: {=qty|0.00}" becomes the
        // literal "Room ", the field "$roomno", the literal ": " and the expression qty with the
        // format 0.00.
        TextParts parts;
        QString lit;
        // Must run before a field is appended, so that the literal in front keeps its place; with
        // nothing gathered it adds no empty part.
        auto flush = [&] {
            if (!lit.isEmpty()) {
                TextPart p;
                p.text = lit;
                parts << p;
                lit.clear();
            }
        };
        const int n = int(text.size());
        for (int i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('{')) {
                // Doubled braces stand for one printed brace. This has to be tested before a field
                // is looked for, or {{ would open one.
                if (i + 1 < n && text[i + 1] == QLatin1Char('{')) {
                    lit += QLatin1Char('{');
                    ++i;
                    continue;
                }
                // Blanks before the = are allowed, so "{ = qty }" is an expression as well.
                int j = i + 1;
                while (j < n && text[j].isSpace())
                    ++j;
                if (j < n && text[j] == QLatin1Char('=')) {
                    // An expression runs to the } outside its quoted texts; a | there starts its format.
                    int k = j + 1, bar = -1;
                    // The quote mark now open, or null outside quotes. Only the same mark closes
                    // it, so an apostrophe within double quotes, or a } or | within either kind,
                    // does not end the expression.
                    QChar quote;
                    for (; k < n; ++k) {
                        const QChar d = text[k];
                        if (!quote.isNull()) {
                            if (d == quote)
                                quote = QChar();
                        } else if (d == QLatin1Char('\'') || d == QLatin1Char('"')) {
                            quote = d;
                        } else if (d == QLatin1Char('|') && bar < 0) {
                            // Only the first | separates; a later one belongs to the format.
                            bar = k;
                        } else if (d == QLatin1Char('}')) {
                            break;
                        }
                    }
                    if (k >= n)
                        failAt(QStringLiteral("the field { is not closed"), cols.value(i));
                    flush();
                    TextPart p;
                    p.kind = TextPart::Expression;
                    // In "{=a|0}" j is 1, bar 3 and k 5: the expression is the one character at 2
                    // and the format the one at 4. Passing j + 1 lets a fault in the expression be
                    // shown at its place in the line.
                    const int end = bar >= 0 ? bar : k;
                    p.expr = expression(text.mid(j + 1, end - j - 1), cols, j + 1);
                    if (bar >= 0)
                        p.format = text.mid(bar + 1, k - bar - 1).trimmed();
                    parts << p;
                    // Left on the closing brace, because the loop's own step moves past it.
                    i = k;
                    continue;
                }
                const int close = int(text.indexOf(QLatin1Char('}'), i + 1));
                // Unlike an expression, a plain { without its } is no fault: the rest of the text,
                // brace included, is printed as written. The flush after the loop stores it.
                if (close < 0) {
                    lit += text.mid(i);
                    break;
                }
                flush();
                TextPart p;
                p.kind = TextPart::Field;
                // Kept raw, with its blanks and any |format; the readers of the field cut it up
                // themselves, as columnsOf does.
                p.text = text.mid(i + 1, close - i - 1);
                parts << p;
                i = close;
            } else if (c == QLatin1Char('}') && i + 1 < n && text[i + 1] == QLatin1Char('}')) {
                // A single } takes the branch below and prints itself.
                lit += QLatin1Char('}');
                ++i;
            } else {
                lit += c;
            }
        }
        flush();
        return parts;
    }

    // Position of a declared group by name without regard to case, or -1. It sees only groups
    // declared so far, which is why a statement naming a group must follow it.
    int groupIndex(const QString& column) const
    {
        for (int i = 0; i < m_t.groups.size(); ++i)
            if (m_t.groups[i].column.compare(column, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    double number(const QString& s, const QString& what) const
    {
        bool ok = false;
        double v = s.toDouble(&ok);
        if (!ok || v < 0)
            fail(QStringLiteral("%1 must be a number of millimetres or points, not '%2'").arg(what, s));
        return v;
    }

    // Splits the words after the keyword into plain arguments and key=value options.
    void split(const QVector<Token>& toks, int from, QVector<Token>& args, QHash<QString, QString>& opts,
               QStringList& flags)
    {
        // A key begins with a letter, so the words =qty and {$qty} do not match and stay plain
        // arguments, which the column statement relies on.
        static const QRegularExpression key(QStringLiteral("^([A-Za-z][A-Za-z-]*)=(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        // Emptied at each statement, so it holds only the options of the line being read.
        m_optionText.clear();
        for (int i = from; i < toks.size(); ++i) {
            const Token& t = toks[i];
            // A quoted word skips both tests: text "size=9" prints size=9 and sets no size.
            if (!t.quoted) {
                auto m = key.match(t.text);
                if (m.hasMatch()) {
                    const QString k = m.captured(1).toLower();
                    // Keys are stored in lower case, the form the allowed lists use. When a key is
                    // given twice the later value replaces the earlier one.
                    opts.insert(k, m.captured(2));
                    // Cuts the columns to those of the value. In visible=qty the value starts at
                    // index 8, so cols begins there too.
                    m_optionText.insert(k, OptionText{m.captured(2), t.cols.mid(m.capturedStart(2))});
                    continue;
                }
                if (!flagWord(t.text).isEmpty()) {
                    flags << flagWord(t.text);
                    continue;
                }
            }
            args << t;
        }
    }

    // Returns the flag in lower case, or a null text for another word. The list serves all
    // statements together; checkFlags then decides which belong. A column that bears such a name,
    // for example count, has to be quoted to be read as an argument.
    static QString flagWord(const QString& s)
    {
        static const QStringList words = {"bold", "italic", "grow", "sum", "count", "newpage-before",
                                          "newpage-after", "nototals", "cells"};
        const QString l = s.toLower();
        return words.contains(l) ? l : QString();
    }

    // Turns a misspelt setting into an error instead of ignoring it. The allowed names must be in
    // lower case, as split() stores the keys.
    void checkOptions(const QHash<QString, QString>& opts, const QStringList& allowed) const
    {
        for (auto it = opts.begin(); it != opts.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(QStringLiteral("unknown setting '%1'").arg(it.key()));
    }

    void checkFlags(const QStringList& flags, const QStringList& allowed) const
    {
        for (const QString& f : flags)
            if (!allowed.contains(f))
                fail(QStringLiteral("'%1' does not belong to this statement").arg(f));
    }

    // Applies only the options given and leaves the others at the element's defaults, but sets all
    // five flags each time, so an empty flag list clears them. It does not test what belongs to
    // the statement; checkOptions and checkFlags come first.
    void placement(Element& e, const QHash<QString, QString>& opts, const QStringList& flags)
    {
        if (opts.contains("x")) e.x = number(opts["x"], "x");
        if (opts.contains("y")) e.y = number(opts["y"], "y");
        if (opts.contains("w")) e.w = number(opts["w"], "w");
        if (opts.contains("h")) e.h = number(opts["h"], "h");
        if (opts.contains("size")) e.size = number(opts["size"], "size");
        if (opts.contains("align")) {
            const QString a = opts["align"].toLower();
            if (a == "left") e.align = Qt::AlignLeft;
            else if (a == "center" || a == "centre") e.align = Qt::AlignHCenter;
            else if (a == "right") e.align = Qt::AlignRight;
            else fail(QStringLiteral("align must be left, center or right, not '%1'").arg(opts["align"]));
        }
        if (opts.contains("format")) e.format = opts["format"];
        e.bold = flags.contains("bold");
        e.italic = flags.contains("italic");
        e.grow = flags.contains("grow");
        e.sum = flags.contains("sum");
        e.count = flags.contains("count");
    }

    // The band opened by the latest band statement. Before the first one this is a fault, so an
    // element cannot be lost for want of a band.
    Band& currentBand()
    {
        if (!m_band)
            fail(QStringLiteral("this statement belongs inside a band"));
        return *m_band;
    }

    // Carries out one statement. Those that set up the report change m_t and return; what gets
    // past them is an element, built in e and added to the open band at the end.
    void statement(const QVector<Token>& toks)
    {
        if (toks[0].quoted)
            fail(QStringLiteral("a statement begins with a keyword, not with a quoted text"));
        const QString kw = toks[0].text.toLower();
        QVector<Token> args;
        QHash<QString, QString> opts;
        QStringList flags;
        // Starts at 1 because word 0 is the keyword.
        split(toks, 1, args, opts, flags);
        static const QStringList placeOpts = {"x", "y", "w", "h", "align", "size", "format"};
        static const QStringList textFlags = {"bold", "italic", "grow"};

        if (kw == "title") {
            if (args.size() != 1)
                fail(QStringLiteral("title takes one quoted text"));
            m_t.title = args[0].text;
            return;
        }
        if (kw == "page") {
            pageStatement(args);
            return;
        }
        if (kw == "margins") {
            if (args.size() != 4)
                fail(QStringLiteral("margins takes four numbers: left top right bottom"));
            // The order in the template, left top right bottom, is the order QMarginsF takes.
            m_t.margins = QMarginsF(number(args[0].text, "left"), number(args[1].text, "top"),
                                    number(args[2].text, "right"), number(args[3].text, "bottom"));
            return;
        }
        if (kw == "font") {
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("font takes an optional family and a size: font \"DejaVu Sans\" 9"));
            if (args.size() == 2)
                m_t.fontFamily = keptFamilyName(args[0].text);
            // The size comes last with or without a family before it, so last() fits both forms.
            m_t.fontSize = number(args.last().text, "size");
            if (m_t.fontSize <= 0)
                fail(QStringLiteral("the font size must be above 0"));
            return;
        }
        if (kw == "query") {
            if (args.size() != 1)
                fail(QStringLiteral("query takes one quoted SELECT text"));
            m_t.query = args[0].text;
            return;
        }
        if (kw == "group") {
            // A band's group is looked up when the band is read, so the groups have to be complete
            // by then.
            if (m_band)
                fail(QStringLiteral("groups are declared before the bands"));
            checkOptions(opts, {"by", "sort"});
            checkFlags(flags, {});
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("group takes a column (or a name with by=) and optionally asc, desc or asis"));
            Group g;
            g.column = args[0].text;
            if (args.size() == 2) {
                const QString o = args[1].text.toLower();
                if (o == "asc") g.order = Group::Ascending;
                else if (o == "desc") g.order = Group::Descending;
                else if (o == "asis") g.order = Group::AsSelected;
                else fail(QStringLiteral("a group is sorted asc, desc or asis, not '%1'").arg(args[1].text));
            }
            // Taken from m_optionText and not from opts, because only the former carries the
            // columns needed to place a fault in the line.
            if (opts.contains("by"))
                g.by = expression(m_optionText["by"]);
            if (opts.contains("sort"))
                g.sort = expression(m_optionText["sort"]);
            // Bands and reset= refer to a group by this name alone, so two that differ only in
            // case would be ambiguous.
            if (groupIndex(g.column) >= 0)
                fail(QStringLiteral("the group on '%1' is declared twice").arg(g.column));
            m_t.groups << g;
            return;
        }
        if (kw == "running") {
            if (m_band)
                fail(QStringLiteral("running totals are declared before the bands"));
            checkOptions(opts, {"sum", "count", "min", "max", "reset"});
            checkFlags(flags, {});
            if (args.size() != 1)
                fail(QStringLiteral("running takes its name, then sum=, count=, min= or max= and optionally reset="));
            RunningTotal rt;
            rt.name = args[0].text;
            // Counts how many of the four kinds were given. With sum= and count= together the
            // later one overwrites the kind, but the count of 2 is refused below; 0 is refused as
            // well.
            int kinds = 0;
            for (const auto& [word, kind] : {std::pair{"sum", AggKind::Sum}, std::pair{"count", AggKind::Count},
                                            std::pair{"min", AggKind::Min}, std::pair{"max", AggKind::Max}}) {
                if (!opts.contains(word))
                    continue;
                ++kinds;
                rt.kind = kind;
                rt.expr = expression(m_optionText[word]);
            }
            if (kinds != 1)
                fail(QStringLiteral("a running total takes one of sum=, count=, min= or max="));
            if (opts.contains("reset")) {
                // The word report is stored as an empty reset, the same as giving none, and wins
                // over a group of that name. Another name must be a group declared above this
                // line.
                rt.reset = opts["reset"];
                if (rt.reset.compare("report", Qt::CaseInsensitive) == 0)
                    rt.reset.clear();
                else if (groupIndex(rt.reset) < 0)
                    fail(QStringLiteral("reset names the group '%1', which no group statement declares").arg(rt.reset));
            }
            for (const RunningTotal& other : m_t.runningTotals)
                if (other.name.compare(rt.name, Qt::CaseInsensitive) == 0)
                    fail(QStringLiteral("the running total '%1' is declared twice").arg(rt.name));
            m_t.runningTotals << rt;
            return;
        }
        if (kw == "blankdates") {
            if (args.size() != 1 || (args[0].text.toLower() != "on" && args[0].text.toLower() != "off"))
                fail(QStringLiteral("blankdates takes on or off"));
            m_t.blankDates = args[0].text.toLower() == "on";
            return;
        }
        if (kw == "band") {
            bandStatement(args, opts, flags);
            return;
        }

        Element e;
        // Keeps the template line with the element after the parse has moved on.
        e.line = m_line;
        // Handled once for the element statements and then removed from opts, so their allowed
        // lists need not name it. Without the removal checkOptions would refuse it.
        if (opts.contains("visible")) {
            if (kw == "row")
                fail(QStringLiteral("a row takes no visible=; give it to the elements or the band"));
            e.visible = expression(m_optionText["visible"]);
            opts.remove("visible");
        }
        if (kw == "row") {
            checkOptions(opts, {"gap"});
            checkFlags(flags, {"cells"});
            if (!args.isEmpty())
                fail(QStringLiteral("row takes no words, only gap= and cells"));
            e.kind = Element::Row;
            if (opts.contains("gap"))
                e.gap = number(opts["gap"], "gap");
            e.cells = flags.contains("cells");
        } else if (kw == "text") {
            checkOptions(opts, placeOpts);
            checkFlags(flags, textFlags);
            if (args.size() != 1)
                fail(QStringLiteral("text takes one quoted text"));
            e.kind = Element::Text;
            e.text = args[0].text;
            e.parts = textParts(args[0].text, args[0].cols);
            placement(e, opts, flags);
        } else if (kw == "column") {
            checkOptions(opts, placeOpts);
            checkFlags(flags, {"bold", "italic", "grow", "sum", "count"});
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("column takes a column name and an optional quoted caption"));
            e.kind = Element::Column;
            e.name = args[0].text;
            e.text = args.size() == 2 ? args[1].text : QString();
            // A column's word has three forms: =expression, a text with {fields}, or a plain
            // column name. The from of 1 counts the leading =, which is cut off before parsing. An
            // expression with blanks must be quoted as a whole, as in "=qty * 2".
            if (e.name.startsWith(QLatin1Char('=')))
                e.value = expression(e.name.mid(1), args[0].cols, 1);
            else if (e.name.contains(QLatin1Char('{')))
                e.parts = textParts(e.name, args[0].cols);
            placement(e, opts, flags);
        } else if (kw == "columns") {
            checkOptions(opts, {"sum", "size", "format"});
            checkFlags(flags, {});
            if (args.size() != 1 || args[0].text.toLower() != "auto")
                fail(QStringLiteral("columns takes the word auto"));
            e.kind = Element::AutoColumns;
            // Names are separated by commas and empty ones dropped. With blanks the list must be
            // quoted, as in sum="taka, vat"; unquoted, the second name would be a word of its own
            // and fail the test above.
            if (opts.contains("sum"))
                e.sumColumns = opts["sum"].split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (QString& c : e.sumColumns)
                c = c.trimmed();
            placement(e, opts, {});
        } else if (kw == "line") {
            checkOptions(opts, {"x", "y", "w"});
            checkFlags(flags, {});
            e.kind = Element::Line;
            placement(e, opts, {});
        } else if (kw == "box") {
            checkOptions(opts, {"x", "y", "w", "h"});
            checkFlags(flags, {});
            e.kind = Element::Box;
            placement(e, opts, {});
            if (!e.y || !e.w || !e.h)
                fail(QStringLiteral("box needs y=, w= and h="));
        } else if (kw == "captions") {
            checkOptions(opts, {"size"});
            checkFlags(flags, {"bold", "italic"});
            e.kind = Element::Captions;
            placement(e, opts, flags);
        } else if (kw == "totals") {
            checkOptions(opts, {"size", "scope"});
            checkFlags(flags, {"bold", "italic"});
            if (args.size() > 1)
                fail(QStringLiteral("totals takes an optional quoted label"));
            e.kind = Element::Totals;
            e.text = args.isEmpty() ? QString() : args[0].text;
            e.parts = textParts(e.text, args.isEmpty() ? QVector<int>() : args[0].cols);
            if (opts.contains("scope")) {
                static const QStringList scopes = {"group", "report", "page", "brought", "carried"};
                // For totals the element's name holds the scope in lower case; it is left alone
                // when scope= is not given.
                e.name = opts["scope"].toLower();
                if (!scopes.contains(e.name))
                    fail(QStringLiteral("scope is group, report, page, brought or carried, not '%1'").arg(opts["scope"]));
            }
            placement(e, opts, flags);
        } else if (kw == "subreport") {
            checkOptions(opts, {"x", "w", "link"});
            checkFlags(flags, {});
            if (args.size() != 1)
                fail(QStringLiteral("subreport takes the sub-template's file name"));
            e.kind = Element::SubReport;
            e.text = args[0].text;
            placement(e, opts, {});
            if (opts.contains("link")) {
                // link=roomno:room ties the main row's roomno to the sub-report's room. Exactly
                // one colon with a name on each side is needed; without link= both names are left
                // unset.
                const QStringList parts = opts["link"].split(QLatin1Char(':'));
                if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
                    fail(QStringLiteral("link is written main-column:sub-column"));
                e.linkMain = parts[0].trimmed();
                e.linkSub = parts[1].trimmed();
            }
        } else if (kw == "crosstab") {
            checkOptions(opts, {"rows", "columns", "cell", "w", "cellw", "format", "colformat", "size"});
            checkFlags(flags, {"count", "bold", "nototals"});
            if (args.size() > 1)
                fail(QStringLiteral("crosstab takes an optional quoted caption of its row column"));
            // rows= and columns= are required, but cell= may be left out when the flag count is
            // given, as counting needs no value.
            for (const char* need : {"rows", "columns", "cell"})
                if (!opts.contains(need) && !(QLatin1String(need) == QLatin1String("cell") && flags.contains("count")))
                    fail(QStringLiteral("crosstab needs rows=, columns= and cell= (or count)"));
            e.kind = Element::CrossTab;
            e.text = args.isEmpty() ? QString() : args[0].text;
            e.rowKey = expression(m_optionText["rows"]);
            e.columnKey = expression(m_optionText["columns"]);
            if (opts.contains("cell"))
                e.cell = expression(m_optionText["cell"]);
            if (opts.contains("cellw"))
                e.cellWidth = number(opts["cellw"], "cellw");
            if (e.cellWidth < 3)
                fail(QStringLiteral("cellw must be at least 3 mm"));
            e.columnFormat = opts.value("colformat");
            // Totals are on unless nototals switches them off.
            e.totals = !flags.contains("nototals");
            placement(e, opts, flags);
        } else {
            fail(QStringLiteral("unknown statement '%1'").arg(toks[0].text));
        }
        // Adds a copy of the finished element, so e has to be complete here. Elements keep the
        // order of their lines.
        currentBand().elements << e;
    }

    void pageStatement(const QVector<Token>& args)
    {
        if (args.isEmpty() || args.size() > 2)
            fail(QStringLiteral("page takes a size (A4, A5, A3, Letter, Legal or WxH in mm) and portrait or landscape"));
        // In millimetres and upright, width first, so the word alone gives portrait.
        static const QHash<QString, QSizeF> sizes = {{"a3", {297, 420}},       {"a4", {210, 297}},
                                                     {"a5", {148, 210}},       {"letter", {215.9, 279.4}},
                                                     {"legal", {215.9, 355.6}}};
        const QString s = args[0].text.toLower();
        QSizeF size;
        if (sizes.contains(s)) {
            size = sizes[s];
        } else {
            // The pattern is loose and lets 1.2.3x100 through; number() then refuses what is no
            // number. Matching the lower-case text makes 80X200 as good as 80x200.
            static const QRegularExpression wxh(QStringLiteral("^([0-9.]+)x([0-9.]+)$"));
            auto m = wxh.match(s);
            if (!m.hasMatch())
                fail(QStringLiteral("unknown page size '%1'").arg(args[0].text));
            size = QSizeF(number(m.captured(1), "width"), number(m.captured(2), "height"));
            if (size.width() < 20 || size.height() < 20)
                fail(QStringLiteral("the page is too small"));
        }
        // Swaps the sides only when they do not yet fit the word: A4 landscape turns 210 x 297
        // into 297 x 210, and 297x210 landscape stays. Without the word the size is used as
        // written.
        if (args.size() == 2) {
            const QString o = args[1].text.toLower();
            if (o == "landscape") {
                if (size.width() < size.height())
                    size.transpose();
            } else if (o == "portrait") {
                if (size.width() > size.height())
                    size.transpose();
            } else {
                fail(QStringLiteral("the orientation is portrait or landscape, not '%1'").arg(args[1].text));
            }
        }
        m_t.pageSize = size;
    }

    // Checks a band's words, appends the band and opens it for the elements on the lines that
    // follow, until the next band statement.
    void bandStatement(const QVector<Token>& args, const QHash<QString, QString>& opts, const QStringList& flags)
    {
        checkOptions(opts, {"height", "visible"});
        checkFlags(flags, {"newpage-before", "newpage-after"});
        if (args.isEmpty())
            fail(QStringLiteral("band takes its kind"));
        static const QHash<QString, BandKind> kinds = {
            {"report-header", BandKind::ReportHeader}, {"page-header", BandKind::PageHeader},
            {"group-header", BandKind::GroupHeader},   {"detail", BandKind::Detail},
            {"group-footer", BandKind::GroupFooter},   {"page-footer", BandKind::PageFooter},
            {"report-footer", BandKind::ReportFooter}};
        const QString k = args[0].text.toLower();
        if (!kinds.contains(k))
            fail(QStringLiteral("unknown band '%1'").arg(args[0].text));
        Band b;
        b.kind = kinds[k];
        // Only these two kinds carry a group name, and they must; a second word after another kind
        // is refused.
        const bool grouped = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        if (grouped) {
            if (args.size() != 2)
                fail(QStringLiteral("a group band names its group's column"));
            b.group = args[1].text;
            if (groupIndex(b.group) < 0)
                fail(QStringLiteral("no group is declared on '%1'").arg(b.group));
        } else if (args.size() != 1) {
            fail(QStringLiteral("only group bands name a column"));
        }
        if (opts.contains("height"))
            b.height = number(opts["height"], "height");
        b.newPageBefore = flags.contains("newpage-before");
        b.newPageAfter = flags.contains("newpage-after");
        if (opts.contains("visible"))
            b.visible = expression(m_optionText["visible"]);
        // One band per kind, or per kind and group. This keeps Template::band() unambiguous, as it
        // returns the first match.
        if (m_t.band(b.kind, b.group))
            fail(QStringLiteral("the band '%1' is declared twice").arg(args.size() == 2 ? k + ' ' + b.group : k));
        m_t.bands << b;
        // Appending may move the list's storage and leave the old pointer dangling, so it is taken
        // anew after each append. Nothing else may add to or remove from m_t.bands while a band is
        // open.
        m_band = &m_t.bands.last();
    }

    QString m_path;
    Template m_t;
    // Points into m_t.bands and is null until the first band. A non-null value also tells that the
    // time for groups and running totals is over.
    Band* m_band = nullptr;
    int m_line = 0;
    // The values of the current statement's options with their line columns, by lower-case key;
    // split() fills it.
    QHash<QString, OptionText> m_optionText;
};

}  // namespace

// Works on the text alone and opens no file; path serves for the messages and the template's name.
// Throws ReportError at the first fault.
Template parseTemplate(const QString& text, const QString& path)
{
    return Parser(path).parse(text);
}

// Reads the file at each call, so a change on disk is noticed by comparing the text and not by a
// time stamp. A missing or unreadable file throws even when an earlier parse is kept.
Template loadTemplate(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw ReportError(QStringLiteral("The report template %1 was not found.").arg(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(QStringLiteral("The report template %1 cannot be opened: %2.").arg(path, f.errorString()));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QString text = in.readAll();
    // Every print reads its template; the parse of a text already seen is
    // kept, by file, and handed out as a copy (its parts shared, none of them
    // changed by a layout), so a template edited on disk is parsed again at
    // its next print and one unchanged is parsed once.
    static std::mutex lock;
    // Keyed by the path as given, with the text beside its parse. A new text replaces the old
    // entry, so editing a file does not make the table grow.
    static QHash<QString, std::pair<QString, Template>> parsed;
    {
        // Held only for the lookup and released before parsing, so a long parse does not hold up
        // other threads. Two threads may then parse the same text at once; the later insert just
        // replaces the earlier one.
        const std::lock_guard<std::mutex> held(lock);
        const auto it = parsed.constFind(path);
        if (it != parsed.cend() && it->first == text)
            return it->second;
    }
    // A faulty template throws here, before the insert, so nothing is kept for it and the next
    // call reports the fault again.
    Template t = parseTemplate(text, path);
    const std::lock_guard<std::mutex> held(lock);
    parsed.insert(path, {text, t});
    return t;
}

}  // namespace hotel::report
