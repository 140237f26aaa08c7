// Text columns compare without regard to letter case on both databases
// (NOCASE, citext), but a function of a column does not keep that on both
// alike: SQLite's COALESCE, IFNULL or CASE of a column compares letter by
// letter where PostgreSQL's still ignores case, and SQLite's LIKE ignores
// case over a TRIM or SUBSTR where PostgreSQL's compares exactly. Such a
// comparison is written over LOWER() of the expression, with the other side
// in small letters (or LOWER(?)). A LIKE compares by letter case on
// PostgreSQL over any text that is no citext (a concatenation, a CAST to
// text, UPPER or LOWER of a column) and never on SQLite: such a pattern is
// folded as its left side is (UPPER(?), a literal in capitals). The scan
// refuses a new one written otherwise, in a statement's own text and in the
// texts handed into its %1, %2 by .arg() where they are literals.

#include "support/builders.h"
#include "support/sourcefiles.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <optional>

namespace {

// The literal texts of the first .arg() call that follows a run of literals
// at `from` (after the closing parentheses of its QStringLiteral), by place:
// a literal argument (QStringLiteral("..."), QLatin1String("..."), "...")
// gives its text, any other an empty entry that leaves its %N standing.
std::vector<std::optional<QString>> literalArgs(const QString& source, qsizetype from)
{
    static const QRegularExpression call(QStringLiteral(R"(\G[\s)]*\.arg\()"));
    static const QRegularExpression literal(QStringLiteral(
        R"rx(^\s*(?:(?:QStringLiteral|QLatin1String|QString::fromLatin1)\s*\(\s*)?"((?:[^"\\\n]|\\.)*)"\s*\)?\s*$)rx"));
    std::vector<std::optional<QString>> args;
    const QRegularExpressionMatch m = call.match(source, from);
    if (!m.hasMatch())
        return args;
    int depth = 0;
    qsizetype start = m.capturedEnd();
    bool quoted = false;
    for (qsizetype i = start; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(',') && depth == 0) || (c == QLatin1Char(')') && depth-- == 0)) {
            const QRegularExpressionMatch a = literal.match(source.mid(start, i - start));
            args.push_back(a.hasMatch() ? std::optional<QString>(a.captured(1)) : std::nullopt);
            if (c == QLatin1Char(')'))
                break;
            start = i + 1;
        }
    }
    return args;
}

// `text` with each %N that a literal argument fills replaced by it.
QString withLiteralArgs(QString text, const std::vector<std::optional<QString>>& args)
{
    for (size_t n = args.size(); n >= 1; --n)
        if (args[n - 1])
            text.replace(QLatin1Char('%') + QString::number(n), *args[n - 1]);
    return text;
}

// The SQL texts of a source: each run of adjacent string literals joined, as
// the compiler joins them (comments between them kept out), with the line it
// starts on, and with the literal texts that an .arg() right after it hands
// into its %1, %2. Character literals and comments are passed over whole, so
// that a quote in them starts no text.
std::vector<std::pair<int, QString>> caselessSqlTexts(const QString& source)
{
    static const QRegularExpression token(
        QStringLiteral(R"rx("((?:[^"\\\n]|\\.)*)"|'(?:[^'\\\n]|\\.)+'|//[^\n]*|/\*[\s\S]*?\*/)rx"));
    std::vector<std::pair<int, QString>> texts;
    std::vector<qsizetype> ends;  // where each text's last literal ends
    bool inRun = false;
    qsizetype end = 0;
    int line = 1;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringView gap = QStringView(source).mid(end, m.capturedStart() - end);
        const bool between = gap.trimmed().isEmpty();
        line += int(gap.count(QLatin1Char('\n')));
        const int startLine = line;
        line += int(m.capturedView().count(QLatin1Char('\n')));
        end = m.capturedEnd();
        const QChar first = source.at(m.capturedStart());
        if (first == QLatin1Char('/')) {
            inRun = inRun && between;
            continue;
        }
        if (first == QLatin1Char('\'')) {
            inRun = false;
            continue;
        }
        if (inRun && between) {
            texts.back().second += m.captured(1);
            ends.back() = end;
        } else {
            texts.emplace_back(startLine, m.captured(1));
            ends.push_back(end);
        }
        inRun = true;
    }
    for (size_t t = 0; t < texts.size(); ++t)
        texts[t].second = withLiteralArgs(texts[t].second, literalArgs(source, ends[t]));
    return texts;
}

// The comparisons of a SQL text whose two sides compare by case on one
// database and not on the other.
QStringList caselessMisfits(const QString& sql)
{
    // A parenthesised argument list, quoted texts and nested calls included.
    const QString args = QStringLiteral(R"((?<args>\((?:[^()']|'[^']*'|(?&args))*\)))");
    // The other side: a bound value, a text with a letter, or a list of texts
    // or bound values.
    // (LIKE ignores case over COALESCE and CASE on both databases.)
    const QString compared = QStringLiteral(
        R"(\s*(?:=|<>|!=|\bNOT\s+IN\b|\bIN\b)\s*(?:\?|'[^']*[A-Za-z]|\(\s*'[^']*[A-Za-z]|\(\s*\?))");
    // SQLite's MIN and MAX and a scalar subquery give no collation either.
    static const QRegularExpression wrapped(QStringLiteral(R"((?:\b(?:COALESCE|IFNULL|NULLIF|MIN|MAX)\s*|(?=\(\s*SELECT\b)))") + args + compared,
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ofCase(QStringLiteral(R"(\bEND)") + compared,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression liked(
        QStringLiteral(R"(\b(?:TRIM|LTRIM|RTRIM|SUBSTR|SUBSTRING|REPLACE|CAST)\s*)") + args + QStringLiteral(R"(\s*(?:NOT\s+)?LIKE\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // A concatenation as LIKE's left side: its last part, before the LIKE.
    static const QRegularExpression joinedLike(
        QStringLiteral(R"(\|\|\s*(?:'[^']*'|\?|[\w.]*\s*)") + args + QStringLiteral(R"(|[\w.]+)\s*(?:NOT\s+)?LIKE\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // A folded side against a pattern that is not folded alike: a bound value
    // as typed, or a text with a letter of the other case.
    const QString like = QStringLiteral(R"((?i:\s*(?:NOT\s+)?LIKE\s*))");
    static const QRegularExpression upperLike(QStringLiteral(R"((?i:\bUPPER\s*))") + args + like
                                              + QStringLiteral(R"((?:\?|'[^']*[a-z]))"));
    static const QRegularExpression lowerLike(QStringLiteral(R"((?i:\bLOWER\s*))") + args + like
                                              + QStringLiteral(R"((?:\?|'[^']*[A-Z]))"));
    // A COALESCE or IFNULL whose fallback is a number compares numbers.
    static const QRegularExpression ofNumber(QStringLiteral(R"(^(?:COALESCE|IFNULL)\s*\(.*,\s*-?\d+(?:\.\d+)?\s*\)\s*(?:=|<>|!=|\bNOT\s+IN\b|\bIN\b))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const QRegularExpression* re : {&wrapped, &ofCase, &liked, &joinedLike, &upperLike, &lowerLike})
        for (auto it = re->globalMatch(sql); it.hasNext();) {
            const QString m = it.next().captured(0);
            // A PostgreSQL setting read in the database's own guards: no column.
            if (m.contains(QStringLiteral("current_setting")) || (re == &wrapped && ofNumber.match(m).hasMatch()))
                continue;
            found << m;
        }
    return found;
}

class CaselessViews : public hotel::test::DbTest {};

// A view that leaves out a line marked voided or cancelled ("Y"): what it
// reads with one line so marked in small letters beside one that stands
// (the lines of each view are ones the others do not read).
struct CaselessViewCase {
    const char* view;
    std::function<void(hotel::Database&)> seed;
    const char* read;  // one row, one column: what the view reads
    hotel::Money expected;
};

std::vector<CaselessViewCase> caselessViewCases()
{
    using hotel::test::addFolioLine;
    const auto folio = [](const char* scode, bool byCredit) {
        return [=](hotel::Database& db) {
            for (const auto& [amount, mark] : {std::pair{100, "N"}, std::pair{900, "y"}}) {
                const qint64 id = byCredit ? addFolioLine(db, {.scode = QString::fromLatin1(scode), .credit = amount,
                                                               .bfast = QString::fromLatin1(mark)})
                                           : addFolioLine(db, {.scode = QString::fromLatin1(scode), .ammount = amount,
                                                               .bfast = QString::fromLatin1(mark)});
                db.exec(QStringLiteral("UPDATE s1 SET payment = 'Cash' WHERE itemid = ?"), {id});
            }
        };
    };
    const auto issued = [](hotel::Database& db) {
        db.exec(QStringLiteral("INSERT INTO tblStock_Ledger(item_code, item_name, RUnit, RUnitprice, RTQuantity) "
                               "VALUES('SXC1', 'SAFFRON', 'GM', 10, 0)"));
        db.exec(QStringLiteral("INSERT INTO tblStock_Recipe(repid, repname, itemcode, itemname, gquentity) "
                               "VALUES('MVC2', 'SAFFRON RICE', 'SXC1', 'SAFFRON', 1)"));
        db.exec(QStringLiteral("INSERT INTO ParaDate(fldWorkstation, Fdate, Ldate) VALUES('WS-CASE', ?, ?)"),
                {QDate(2024, 3, 30), QDate(2024, 3, 30)});
        for (const auto& [bill, cancel] : {std::pair{908, "N"}, std::pair{909, "y"}})
            db.exec(QStringLiteral("INSERT INTO sales(itemcode, kotno, itemname, quentity, unitprice, totalprice, "
                                   "date, closer, cancel) VALUES('MVC2', ?, 'SAFFRON RICE', 3, 1, 3, ?, 'Y', ?)"),
                    {bill, QDate(2024, 3, 30), QString::fromLatin1(cancel)});
    };
    return {
        {"vwDailyCollection", folio("SP004", true), "SELECT SUM(cash) AS v FROM vwDailyCollection",
         hotel::Money::fromTaka(100)},
        {"vwGuestLedger", folio("SR002", false), "SELECT charges AS v FROM vwGuestLedger WHERE roomno = 101",
         hotel::Money::fromTaka(100)},
        {"vwBarStock04", issued,
         "SELECT IssuedValue AS v FROM vwBarStock04 WHERE Item_code = 'SXC1' AND fldWorkstation = 'WS-CASE'",
         hotel::Money::fromTaka(30)},
    };
}

}  // namespace

TEST_F(CaselessViews, ALineMarkedInSmallLettersIsLeftOutOnBothDatabases)
{
    {
        const hotel::test::FixtureRows rows(database());
        hotel::test::addStay(database(), {});  // room 101, whose folio the lines are
    }
    for (const CaselessViewCase& c : caselessViewCases()) {
        SCOPED_TRACE(c.view);
        {
            const hotel::test::FixtureRows rows(database());
            c.seed(database());
        }
        const hotel::RecordSet rs = database().query(QString::fromLatin1(c.read));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.money(QStringLiteral("v")), c.expected);
    }
}

TEST(CaselessCompare, TheScanTellsTheMisfitShapesFromTheSoundOnes)
{
    const struct {
        const char* source;
        int misfits;
    } cases[] = {
        {R"sql(QStringLiteral("SELECT 1 FROM s1 WHERE COALESCE(Bfast, 'N') <> 'Y'"))sql", 1},
        {R"sql(QStringLiteral("WHERE COALESCE(payment, '') "
                           "NOT IN ('Cheque', 'M-Banking')"))sql", 1},
        {R"sql("WHERE IFNULL(Rcard, '') = ?")sql", 1},
        {R"sql("WHERE coalesce(a.x, b.y, '') in ('A', 'b')")sql", 1},
        {R"sql("WHERE COALESCE(name, '') LIKE 'A%'")sql", 0},
        {R"sql("WHERE CASE WHEN k = 1 THEN a ELSE b END = 'VOID'")sql", 1},
        {R"sql("WHERE TRIM(comname) LIKE ?")sql", 1},
        {R"sql("WHERE SUBSTR(COALESCE(x, ''), 1, 2) NOT LIKE 'D%'")sql", 1},
        {R"sql("WHERE LOWER(COALESCE(Bfast, 'N')) <> 'y' AND LOWER(COALESCE(p, '')) NOT IN ('cheque')")sql", 0},
        {R"sql("WHERE LOWER(COALESCE(OnAccountOf, '')) = LOWER(?)")sql", 0},
        {R"sql("WHERE COALESCE(x, '') <> '' AND COALESCE(Regno, '0') = '0' AND COALESCE(roomno, 0) NOT IN (1, 2)")sql", 0},
        {R"sql("WHERE COALESCE(current_setting('hotel.permit_x', true), '') = 'on'")sql", 0},
        {R"sql("WHERE Bfast <> 'Y' AND TRIM(comname) = ?")sql", 0},
        {R"sql("HAVING MAX(cancel) = 'Y' OR MIN(v.owner) IN (?)")sql", 2},
        {R"sql("WHERE COALESCE(payment, '') NOT IN (?, ?)")sql", 1},
        {R"sql("WHERE COALESCE(paid_out, 0) = ? OR COALESCE(paid_out, 0) IN (?, 0) OR IFNULL(x, -1.5) <> ?")sql", 0},
        {R"sql("WHERE COALESCE(a, 0) + COALESCE(b, '') = ?")sql", 1},
        {R"sql("WHERE (SELECT MIN(s.payment) FROM s1 s WHERE s.x = t.x) <> 'Void'")sql", 1},
        {R"sql("WHERE LOWER(MAX(cancel)) = 'y' AND MAX(kotno) = 5 AND (SELECT COUNT(*) FROM s1) = 0")sql", 0},
        {R"sql("WHERE x = (SELECT MAX(y) FROM t) AND kotno IN (SELECT kotno FROM b WHERE p = ?)")sql", 0},
        // LIKE over a text that is no citext on PostgreSQL.
        {R"sql("WHERE CAST(roomno AS TEXT) LIKE ?")sql", 1},
        {R"sql("WHERE fname || ' ' || lname LIKE ?")sql", 1},
        {R"sql("WHERE ',' || shift || ',' NOT LIKE '%,LUNCH,%'")sql", 1},
        {R"sql("WHERE x || COALESCE(y, '') LIKE 'a%'")sql", 1},
        {R"sql("WHERE UPPER(scode) LIKE 'd%' OR LOWER(Sname) NOT LIKE '%TIPS%'")sql", 2},
        {R"sql("WHERE upper(nameco) LIKE ? OR LOWER(Sname) LIKE ?")sql", 2},
        {R"sql("WHERE UPPER(scode) NOT LIKE 'D%' AND UPPER(',' || shift || ',') LIKE '%,LUNCH,%'")sql", 0},
        {R"sql("WHERE LOWER(Sname) LIKE LOWER(?) AND UPPER(Nameco) LIKE UPPER(CAST(? AS VARCHAR(150)))")sql", 0},
        {R"sql("WHERE UPPER(t) LIKE '%PM' AND LOWER(t) LIKE '%tips%' AND FullName LIKE ? AND name LIKE 'D%'")sql", 0},
        // A literal handed in by .arg() is read in its place; another is not.
        {R"sql(QStringLiteral("SELECT 1 FROM v WHERE %1 = ?").arg(QStringLiteral("COALESCE(a, '')")))sql", 1},
        {R"sql(QStringLiteral("WHERE %2 IN (?) AND %1 LIKE ?")
               .arg(QLatin1String("TRIM(x)"), "y"))sql", 1},
        {R"sql(QStringLiteral("WHERE %1 = ?").arg(QStringLiteral("LOWER(COALESCE(a, ''))")).arg(1))sql", 0},
        {R"sql(QStringLiteral("WHERE %1 = ?").arg(column))sql", 0},
        {R"sql(QStringLiteral("WHERE %1 = ?").arg(f(QStringLiteral("COALESCE(a, '')"))))sql", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        int n = 0;
        for (const auto& [line, sql] : caselessSqlTexts(QString::fromLatin1(c.source)))
            n += int(caselessMisfits(sql).size());
        EXPECT_EQ(n, c.misfits);
    }
}

TEST(CaselessCompare, NoSourceComparesAWrappedColumnByLetterCaseOnOneDatabaseOnly)
{
    const QList<hotel::test::SourceFile> files = hotel::test::sourceFiles();
    ASSERT_GT(files.size(), 500);
    QStringList found;
    for (const hotel::test::SourceFile& f : files)
        for (const auto& [line, sql] : caselessSqlTexts(f.text))
            for (const QString& m : caselessMisfits(sql))
                found << f.path + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + m;
    EXPECT_TRUE(found.isEmpty()) << "compare LOWER() of the expression with a text in small letters or LOWER(?):\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The columns the views compute, which SQLite compares letter by letter (a
// column the view computes keeps no collation), as "view.column" in small
// letters: how SQLite itself compares each with a text, read from the
// statement it prepares.
QSet<QString> viewColumnsComparedByCase(hotel::Database& db)
{
    QSet<QString> out;
    const hotel::RecordSet views = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"));
    for (const hotel::RecordRow& v : views.each()) {
        const QString view = v.text(QStringLiteral("name"));
        const hotel::RecordSet cols =
            db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {view});
        for (const hotel::RecordRow& c : cols.each()) {
            // A column passed through keeps its table's type: a number or a
            // date compares as itself, a text by its NOCASE.
            if (!c.text(QStringLiteral("type")).isEmpty())
                continue;
            const QString col = c.text(QStringLiteral("name"));
            const hotel::RecordSet plan = db.query(
                QStringLiteral("EXPLAIN SELECT \"%2\" = 'zq' FROM \"%1\"").arg(view, col));
            QString reg;
            for (const hotel::RecordRow& op : plan.each())
                if (op.text(QStringLiteral("opcode")) == QLatin1String("String8") && op.text(QStringLiteral("p4")) == QLatin1String("zq"))
                    reg = op.text(QStringLiteral("p2"));
            for (const hotel::RecordRow& op : plan.each()) {
                const QString code = op.text(QStringLiteral("opcode"));
                if ((code == QLatin1String("Eq") || code == QLatin1String("Ne"))
                    && (op.text(QStringLiteral("p1")) == reg || op.text(QStringLiteral("p3")) == reg)
                    && op.text(QStringLiteral("p4")).startsWith(QLatin1String("BINARY")))
                    out.insert(view.toLower() + QLatin1Char('.') + col.toLower());
            }
        }
    }
    return out;
}

}  // namespace

// A view's own column (a union, a CASE, a MIN) is citext on PostgreSQL and
// has no collation on SQLite: compared with a text or a bound value as it
// stands, the two databases give different rows. A statement that reads such
// a view compares the column over LOWER() or UPPER() of both sides.
TEST_F(CaselessViews, NoStatementComparesAViewsOwnColumnByLetterCaseOnOneDatabaseOnly)
{
    if (database().backend() != hotel::Backend::SQLite)
        GTEST_SKIP() << "the collation a view's column keeps is SQLite's";
    const QSet<QString> byCase = viewColumnsComparedByCase(database());
    // The bill views of the SPA and the fine dining desk are among them.
    ASSERT_TRUE(byCase.contains(QStringLiteral("vwallsalesspa.payment")));
    ASSERT_TRUE(byCase.contains(QStringLiteral("vwrestaurantsalesr.paymode")));
    // The dates and numbers a view computes that a statement compares: they
    // compare as themselves on both databases.
    static const QSet<QString> kNoText = {QStringLiteral("vwallsalesspa.date")};
    QHash<QString, QStringList> columnsOf;
    for (const QString& vc : byCase)
        if (!kNoText.contains(vc))
            columnsOf[vc.section(QLatin1Char('.'), 0, 0)] << vc.section(QLatin1Char('.'), 1);
    static const QRegularExpression reads(QStringLiteral(R"(\b(?:FROM|JOIN)\s+(\w+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const hotel::test::SourceFile& f : hotel::test::sourceFiles())
        for (const auto& [line, sql] : caselessSqlTexts(f.text))
            for (auto it = reads.globalMatch(sql); it.hasNext();) {
                const QString view = it.next().captured(1).toLower();
                for (const QString& col : columnsOf.value(view)) {
                    const QRegularExpression bare(
                        QStringLiteral(R"((?<![\w.(]|\w\.)(?:\w+\.)?%1\s*(?:=|<>|!=|\bNOT\s+IN\b|\bIN\b|\bNOT\s+LIKE\b|\bLIKE\b)\s*(?:\?|'[^']*[A-Za-z]|\(\s*'[^']*[A-Za-z]|\(\s*\?))")
                            .arg(QRegularExpression::escape(col)),
                        QRegularExpression::CaseInsensitiveOption);
                    const QRegularExpressionMatch m = bare.match(sql);
                    if (m.hasMatch())
                        found << f.path + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + view
                                     + QStringLiteral(": ") + m.captured(0);
                }
            }
    EXPECT_TRUE(found.isEmpty()) << "compare LOWER() of the column with LOWER(?) or a text in small letters:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}
