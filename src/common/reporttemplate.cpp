/*
 * Reads the text form of a report template into a Template, line by line. loadTemplate() reads the
 * file and parseTemplate() hands its text to a Parser, which cuts each line into tokens, sorts
 * them into arguments, options and flags, and runs one statement. Order matters in two places:
 * groups come before the bands, and an element goes into the band opened last. The first mistake
 * ends the parse with a ReportError, so a half-read template is never returned. The Template
 * lookups at the top serve the parser's duplicate check as well as later users.
 */
#include "reporttemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace hotel::report {

// The text is kept as a QString too, so message() can return it without converting back from the
// std::string in the base class.
ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

// Bands outside groups are stored with an empty group, so they are found with an empty name. The
// pointer leads into bands and goes stale when that list changes.
const Band* Template::band(BandKind kind, const QString& group) const
{
    for (const Band& b : bands)
        if (b.kind == kind && b.group.compare(group, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

// Each sub-template is listed once, with letter case ignored, in the order and spelling of its
// first use.
QStringList Template::subReports() const
{
    QStringList names;
    for (const Band& b : bands)
        for (const Element& e : b.elements)
            if (e.kind == Element::SubReport && !names.contains(e.text, Qt::CaseInsensitive))
                names << e.text;
    return names;
}

namespace {

struct Token {
    QString text;
    // Keeps a quoted word from being read as a flag or an option: "bold" in quotes is text to
    // print, bold without them is a setting.
    bool quoted = false;  // the whole token was one quoted text
};

// Splits a statement into words; "quoted texts" keep their blanks ("" is one
// quote), and a # outside quotes at the start of a word ends the line.
QVector<Token> tokenize(const QString& line, bool& ok)
{
    // Example: text "say ""hi""" x=5 gives three tokens: text, then say "hi" marked as quoted,
    // then x=5. An empty pair of quotes still gives a token, so an empty caption can be written.
    QVector<Token> out;
    ok = true;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n || line[i] == QLatin1Char('#'))
            break;
        Token t;
        bool sawQuote = false;
        bool onlyQuoted = line[i] == QLatin1Char('"');
        // Quotes may also start inside a word, and their blanks then belong to that word:
        // format="0.00 x" is the single token format=0.00 x, not marked as quoted, so split()
        // still sees an option.
        while (i < n && !line[i].isSpace()) {
            if (line[i] == QLatin1Char('"')) {
                sawQuote = true;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (line[i] == QLatin1Char('"')) {
                        // Checked before the closing case, since the first of two quotes would
                        // otherwise end the text.
                        if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                            t.text += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    t.text += line[i++];
                }
                // Lines are cut up one by one, so a quoted text cannot run on into the next line.
                if (!closed) {
                    ok = false;
                    return out;
                }
                // Something follows the closing quote directly, as in "a"b, so the word is not
                // purely quoted.
                if (i < n && !line[i].isSpace())
                    onlyQuoted = false;
            } else {
                t.text += line[i++];
            }
        }
        t.quoted = sawQuote && onlyQuoted;
        out << t;
    }
    return out;
}

// Good for one parse: the template, the open band and the line number build up in its members. The
// path is used for naming the template and for error messages; nothing is opened here.
class Parser {
public:
    Parser(const QString& path) : m_path(path) { m_t.path = path; m_t.name = QFileInfo(path).fileName(); }

    Template parse(const QString& text)
    {
        // A carriage return left at the end of a line counts as a blank in tokenize(), so text
        // with Windows line ends works too.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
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
    [[noreturn]] void fail(const QString& why, int line = -1) const
    {
        const int l = line < 0 ? m_line : line;
        throw ReportError(l > 0 ? QStringLiteral("The report template %1 cannot be read (line %2: %3).").arg(m_path).arg(l).arg(why)
                                : QStringLiteral("The report template %1 cannot be read (%2).").arg(m_path, why));
    }

    int groupIndex(const QString& column) const
    {
        for (int i = 0; i < m_t.groups.size(); ++i)
            if (m_t.groups[i].column.compare(column, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // Reads the number with a decimal point whatever the system's language, so 2.5 is accepted and
    // 2,5 is not. Zero passes; callers that need more check for it themselves.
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
               QStringList& flags) const
    {
        // The key is letters and dashes up to the first equals sign; the value may hold anything,
        // further equals signs included.
        static const QRegularExpression key(QStringLiteral("^([A-Za-z][A-Za-z-]*)=(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        for (int i = from; i < toks.size(); ++i) {
            const Token& t = toks[i];
            // An unquoted column name that is also a flag word is taken as the flag: "column
            // count" leaves no name and fails, while column "count" in quotes works.
            if (!t.quoted) {
                auto m = key.match(t.text);
                if (m.hasMatch()) {
                    // Keys are lowered, so X=5 equals x=5, and a setting given twice keeps its
                    // last value.
                    opts.insert(m.captured(1).toLower(), m.captured(2));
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

    // Returns the word in lower case, or an empty string when it is no flag. A new flag has to be
    // added here first and then to the statements that allow it.
    static QString flagWord(const QString& s)
    {
        static const QStringList words = {"bold", "italic", "grow", "sum", "count", "newpage-before",
                                          "newpage-after"};
        const QString l = s.toLower();
        return words.contains(l) ? l : QString();
    }

    // Keys arrive in lower case, so the allowed lists must be written that way.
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

    // Sizes, alignment and format change only when given, so the defaults of Element stand for the
    // rest; the flags are set outright. It does not judge whether a setting fits the statement, so
    // checkOptions() and checkFlags() have to run first.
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

    // The band opened last. Fails when an element comes before the first band statement.
    Band& currentBand()
    {
        if (!m_band)
            fail(QStringLiteral("this statement belongs inside a band"));
        return *m_band;
    }

    // Statements about the whole template return early; those that describe an element fill in e
    // and fall through to the end, where it joins the open band. A new element kind needs only its
    // own branch here, with its checks before placement().
    void statement(const QVector<Token>& toks)
    {
        if (toks[0].quoted)
            fail(QStringLiteral("a statement begins with a keyword, not with a quoted text"));
        const QString kw = toks[0].text.toLower();
        QVector<Token> args;
        QHash<QString, QString> opts;
        QStringList flags;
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
            // The order in the template is also that of the QMarginsF constructor: left, top,
            // right, bottom.
            m_t.margins = QMarginsF(number(args[0].text, "left"), number(args[1].text, "top"),
                                    number(args[2].text, "right"), number(args[3].text, "bottom"));
            return;
        }
        if (kw == "font") {
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("font takes an optional family and a size: font \"DejaVu Sans\" 9"));
            // With a single argument that argument is the size, so "font 9" keeps the family as it
            // was.
            if (args.size() == 2)
                m_t.fontFamily = args[0].text;
            m_t.fontSize = number(args.last().text, "size");
            // number() lets 0 through, and text cannot be laid out at that size.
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
            // Bands check their group as they are read, so the groups have to be complete by then.
            if (m_band)
                fail(QStringLiteral("groups are declared before the bands"));
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("group takes a column and optionally asc, desc or asis"));
            Group g;
            g.column = args[0].text;
            if (args.size() == 2) {
                const QString o = args[1].text.toLower();
                if (o == "asc") g.order = Group::Ascending;
                else if (o == "desc") g.order = Group::Descending;
                else if (o == "asis") g.order = Group::AsSelected;
                else fail(QStringLiteral("a group is sorted asc, desc or asis, not '%1'").arg(args[1].text));
            }
            // Letter case is ignored, so Room and room count as the same group.
            if (groupIndex(g.column) >= 0)
                fail(QStringLiteral("the group on '%1' is declared twice").arg(g.column));
            m_t.groups << g;
            return;
        }
        if (kw == "band") {
            bandStatement(args, opts, flags);
            return;
        }

        Element e;
        // Keeps the source line with the element, so it can still be traced to the template after
        // parsing.
        e.line = m_line;
        if (kw == "row") {
            checkOptions(opts, {"gap"});
            checkFlags(flags, {});
            if (!args.isEmpty())
                fail(QStringLiteral("row takes no words, only gap="));
            e.kind = Element::Row;
            if (opts.contains("gap"))
                e.gap = number(opts["gap"], "gap");
        } else if (kw == "text") {
            checkOptions(opts, placeOpts);
            checkFlags(flags, textFlags);
            if (args.size() != 1)
                fail(QStringLiteral("text takes one quoted text"));
            e.kind = Element::Text;
            e.text = args[0].text;
            placement(e, opts, flags);
        } else if (kw == "column") {
            checkOptions(opts, placeOpts);
            checkFlags(flags, {"bold", "italic", "grow", "sum", "count"});
            if (args.isEmpty() || args.size() > 2)
                fail(QStringLiteral("column takes a column name and an optional quoted caption"));
            e.kind = Element::Column;
            e.name = args[0].text;
            e.text = args.size() == 2 ? args[1].text : QString();
            placement(e, opts, flags);
        } else if (kw == "columns") {
            // Here sum is an option with a list of columns, unlike the bare sum flag of a column
            // statement.
            checkOptions(opts, {"sum", "size", "format"});
            checkFlags(flags, {});
            if (args.size() != 1 || args[0].text.toLower() != "auto")
                fail(QStringLiteral("columns takes the word auto"));
            e.kind = Element::AutoColumns;
            // A list with blanks must be quoted: sum="rent, tax," gives rent and tax, as the empty
            // last part is skipped and the blanks are trimmed below. Unquoted, tax would become a
            // second argument and fail.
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
            checkOptions(opts, {"size"});
            checkFlags(flags, {"bold", "italic"});
            if (args.size() > 1)
                fail(QStringLiteral("totals takes an optional quoted label"));
            e.kind = Element::Totals;
            e.text = args.isEmpty() ? QString() : args[0].text;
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
                // Exactly one colon with a name on each side: link=room_id:room gives linkMain
                // room_id and linkSub room. Without link= both stay at their defaults.
                const QStringList parts = opts["link"].split(QLatin1Char(':'));
                if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
                    fail(QStringLiteral("link is written main-column:sub-column"));
                e.linkMain = parts[0].trimmed();
                e.linkSub = parts[1].trimmed();
            }
        } else {
            fail(QStringLiteral("unknown statement '%1'").arg(toks[0].text));
        }
        // The band is looked up only now, so a mistake inside the statement is reported before a
        // missing band is.
        currentBand().elements << e;
    }

    void pageStatement(const QVector<Token>& args)
    {
        if (args.isEmpty() || args.size() > 2)
            fail(QStringLiteral("page takes a size (A4, A5, A3, Letter, Legal or WxH in mm) and portrait or landscape"));
        // Given upright, width before height; the keys are lower case because the argument is
        // lowered before the lookup.
        static const QHash<QString, QSizeF> sizes = {{"a3", {297, 420}},       {"a4", {210, 297}},
                                                     {"a5", {148, 210}},       {"letter", {215.9, 279.4}},
                                                     {"legal", {215.9, 355.6}}};
        const QString s = args[0].text.toLower();
        QSizeF size;
        if (sizes.contains(s)) {
            size = sizes[s];
        } else {
            // The pattern only finds the two parts, so 1.2.3x50 matches here and is then turned
            // down by number().
            static const QRegularExpression wxh(QStringLiteral("^([0-9.]+)x([0-9.]+)$"));
            auto m = wxh.match(s);
            if (!m.hasMatch())
                fail(QStringLiteral("unknown page size '%1'").arg(args[0].text));
            size = QSizeF(number(m.captured(1), "width"), number(m.captured(2), "height"));
            if (size.width() < 20 || size.height() < 20)
                fail(QStringLiteral("the page is too small"));
        }
        // The sides are swapped only when they do not fit the word yet: A4 landscape turns 210 x
        // 297 into 297 x 210, while 300x200 landscape stays as it is. Without the word the size is
        // used as written.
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

    void bandStatement(const QVector<Token>& args, const QHash<QString, QString>& opts, const QStringList& flags)
    {
        checkOptions(opts, {"height"});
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
        const bool grouped = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        // Group bands need a column that is already declared; for the other kinds a second
        // argument is an error.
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
        // At most one band of each kind, and one per group for headers and footers, which is why
        // Template::band() can stop at its first match.
        if (m_t.band(b.kind, b.group))
            fail(QStringLiteral("the band '%1' is declared twice").arg(args.size() == 2 ? k + ' ' + b.group : k));
        m_t.bands << b;
        // Set again after each append, since growing the list may move the bands and leave an
        // older pointer dangling.
        m_band = &m_t.bands.last();
    }

    QString m_path;
    Template m_t;
    // Points into m_t.bands, and null until the first band; group statements use that to tell
    // whether bands have begun.
    Band* m_band = nullptr;
    int m_line = 0;
};

}  // namespace

// Parses text from anywhere; the path serves only for the template's name and for messages.
Template parseTemplate(const QString& text, const QString& path)
{
    return Parser(path).parse(text);
}

// A missing file and one that cannot be opened give different messages, the second with the
// system's reason. Mistakes in the text come out of parseTemplate() as the same ReportError type,
// so callers have one exception to catch.
Template loadTemplate(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw ReportError(QStringLiteral("The report template %1 was not found.").arg(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(QStringLiteral("The report template %1 cannot be opened: %2.").arg(path, f.errorString()));
    QTextStream in(&f);
    // Has to be set before readAll(), which does the decoding.
    in.setEncoding(QStringConverter::Utf8);
    return parseTemplate(in.readAll(), path);
}

}  // namespace hotel::report
