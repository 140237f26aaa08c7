/*
 * Turns the text of a report expression into a tree of nodes and computes that tree against an
 * ExprContext, which supplies the columns, names and aggregates. The lexer cuts tokens on demand,
 * the recursive descent parser builds nodes from them with operators and functions already
 * numbered, and evaluation walks the nodes. Wrong syntax is refused at parsing with an ExprError
 * that carries the place, while evaluation answers null for cases such as a division by zero or a
 * date that does not exist. Values travel as QVariant, and the conversions and comparisons that
 * come first decide how nulls, numbers, dates and texts mix in the rest.
 */
#include "reportengine/reportexpr.h"

#include "core/db.h"
#include "core/helpers.h"
#include "core/numconversion.h"
#include "reportengine/reportformat.h"

#include <QHash>
#include <QLocale>
#include <cmath>

namespace hotel::report {

// The offset counts characters from the start of the expression, beginning at 0. It is kept apart
// from the message, so a caller can point at the place without reading it out of the text.
ExprError::ExprError(const QString& message, int offset)
    : std::runtime_error(message.toStdString()), m_message(message), m_offset(offset)
{
}

// ------------------------------------------------------------------ values

bool isNumberValue(const QVariant& v)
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
        // A variant can have a number type and still be null, as a database null in a number
        // column can. Such a value is not a number here, so it follows the rules for nulls and is
        // not taken for 0.
        return !v.isNull();
    default:
        return false;
    }
}

// Tells the type only and, unlike isNumberValue, also says yes to a null of a date type. Callers
// look for null first or check what dateTimeOf reports.
bool isDateValue(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

static bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A number of the kinds a database hands over, read as it is held: a total
// or a comparison reads one for every row, and Qt's general conversion costs
// more than the adding.
static double heldNumber(const QVariant& v)
{
    // The direct casts hold only because each case has just matched the stored type; a cast to
    // another type would misread the memory. The rarer number types take Qt's conversion.
    switch (v.typeId()) {
    case QMetaType::Double: return *static_cast<const double*>(v.constData());
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return double(*static_cast<const qlonglong*>(v.constData()));
    default: return v.toDouble();
    }
}

// Reads a value as a number and reports through `ok`, which may be null, whether it was one.
// Nulls, dates and texts that are no number give 0 with `ok` false, so arithmetic that ignores
// `ok` counts them as 0. An empty text also reports false, which keeps comparisons from treating
// it as the number 0.
double numberValue(const QVariant& v, bool* ok)
{
    bool good = false;
    double x = 0;
    if (isNumberValue(v)) {
        x = heldNumber(v);
        good = true;
    } else if (v.typeId() == QMetaType::Bool) {
        x = v.toBool() ? 1 : 0;
        good = true;
    } else if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        x = s.toDouble(&good);
        if (!good && s.isEmpty())
            x = 0;
    }
    if (ok)
        *ok = good;
    return good ? x : 0;
}

// The one rule for conditions, used by if( ), and, or, not and Expr::test. Null, zero, blank text
// and the texts 'false' (in any case) and '0' are false, and everything else is true, dates
// included. Texts are matched by spelling and not by value: '0' is false but '0.0' is true.
bool truthOf(const QVariant& v)
{
    if (isNullValue(v))
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumberValue(v))
        return v.toDouble() != 0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty() || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
            return false;
        return true;
    }
    return true;
}

static QDateTime dateTimeOf(const QVariant& v, bool* ok)
{
    QDateTime dt;
    const bool good = dateOf(v, dt);
    if (ok)
        *ok = good;
    return dt;
}

// Orders two values as -1, 0 or 1 by trying the strictest reading first: nulls, then numbers, then
// dates, then texts that read as dates or numbers, and last plain text without case. The order of
// these steps decides the result. Texts '10' and '9' that do not read as dates compare as numbers,
// so '10' is the greater, though as text it would come first.
int compareReportValues(const QVariant& a, const QVariant& b)
{
    const bool an = isNullValue(a), bn = isNullValue(b);
    // A null sorts before every other value and two nulls are equal.
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (isNumberValue(a) && isNumberValue(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isDateValue(a) && isDateValue(b)) {
        // Two plain dates are compared as dates. When one side has a time, both are read by dateOf
        // below and the time counts.
        if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
            const QDate x = a.toDate(), y = b.toDate();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    }
    QDateTime da, db;
    // Both sides must read as dates; if only one does, the pair goes on to be tried as numbers and
    // then as text.
    if (dateOf(a, da) && dateOf(b, db))
        return da < db ? -1 : (da > db ? 1 : 0);
    bool okA = false, okB = false;
    const double x = numberValue(a, &okA), y = numberValue(b, &okB);
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    const int c = QString::compare(variantText(a), variantText(b), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool sameReportValue(const QVariant& a, const QVariant& b)
{
    // Two texts that are the same text are equal under every reading the
    // comparison tries (as numbers, as dates, as text without case).
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        const QString& x = *static_cast<const QString*>(a.constData());
        const QString& y = *static_cast<const QString*>(b.constData());
        // A null text is a null value, apart from the empty text.
        if (!x.isNull() && !y.isNull() && x == y)
            return true;
    }
    return compareReportValues(a, b) == 0;
}

// The words of an amount as the program spells it, read exactly: a text as
// its decimal digits, a number through its shortest decimal text. An amount
// past the range the program holds has no words.
static QString wordsOf(const QVariant& a)
{
    try {
        // A text goes to Money as text, because a detour through double could change its last
        // digits.
        const Money m = a.typeId() == QMetaType::QString ? Money::fromSql(a) : Money::fromDouble(numberValue(a));
        return hotel::amountInWords(m);
    } catch (const std::exception&) {
        // Any failure of the conversion ends as a null text, so one amount without words does not
        // stop the evaluation.
        return QString();
    }
}

// ------------------------------------------------------------------ parser

namespace {

// One token. `text` holds a string without its quotes and with doubled quotes made single, or a
// column name without its $ or brackets. `offset` is where the token starts in the source and goes
// into the error messages.
struct Tok {
    enum Kind { End, Number, String, Ident, Column, Op, LParen, RParen, Comma } kind = End;
    QString text;
    double number = 0;
    int offset = 0;
};

// Hands out one token for each call of next(). It keeps a reference to the text, not a copy, so
// that text must outlive the lexer and the parser that holds it.
class Lexer {
public:
    explicit Lexer(const QString& s) : m_s(s) {}

    Tok next()
    {
        const int n = int(m_s.size());
        while (m_i < n && m_s[m_i].isSpace())
            ++m_i;
        Tok t;
        t.offset = m_i;
        // At the end of the text the untouched token goes back, whose kind is End. Asking again
        // gives End again.
        if (m_i >= n)
            return t;
        const QChar c = m_s[m_i];
        if (c.isDigit() || (c == QLatin1Char('.') && m_i + 1 < n && m_s[m_i + 1].isDigit())) {
            int j = m_i;
            // Digits and points are taken as one run, so 1.2.3 is refused whole and not split into
            // 1.2 and .3. A sign is not part of a number, since unary() handles it, and neither is
            // an exponent: 1e5 becomes the number 1 and the word e5, which the parser then
            // refuses.
            while (j < n && (m_s[j].isDigit() || m_s[j] == QLatin1Char('.')))
                ++j;
            bool ok = false;
            t.kind = Tok::Number;
            t.number = m_s.mid(m_i, j - m_i).toDouble(&ok);
            if (!ok)
                throw ExprError(QStringLiteral("'%1' is not a number").arg(m_s.mid(m_i, j - m_i)), m_i);
            t.text = m_s.mid(m_i, j - m_i);
            m_i = j;
            return t;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar q = c;
            int j = m_i + 1;
            QString out;
            for (;;) {
                if (j >= n)
                    throw ExprError(QStringLiteral("a text is not closed"), m_i);
                if (m_s[j] == q) {
                    // A doubled quote stands for one quote inside the text: 'it''s' gives it's.
                    // The other kind of quote needs no doubling, and a backslash has no special
                    // meaning.
                    if (j + 1 < n && m_s[j + 1] == q) {
                        out += q;
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += m_s[j++];
            }
            t.kind = Tok::String;
            t.text = out;
            m_i = j + 1;
            return t;
        }
        if (c == QLatin1Char('$')) {
            int j = m_i + 1;
            if (j < n && m_s[j] == QLatin1Char('[')) {
                // $[a column name with blanks]
                const int close = int(m_s.indexOf(QLatin1Char(']'), j));
                if (close < 0)
                    throw ExprError(QStringLiteral("a column name in [ ] is not closed"), m_i);
                t.kind = Tok::Column;
                t.text = m_s.mid(j + 1, close - j - 1).trimmed();
                m_i = close + 1;
            } else {
                // After $ a name may begin with a digit, which a bare word may not.
                while (j < n && (m_s[j].isLetterOrNumber() || m_s[j] == QLatin1Char('_')))
                    ++j;
                if (j == m_i + 1)
                    throw ExprError(QStringLiteral("a column name must follow $"), m_i);
                t.kind = Tok::Column;
                t.text = m_s.mid(m_i + 1, j - m_i - 1);
                m_i = j;
            }
            return t;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = m_i;
            while (j < n && (m_s[j].isLetterOrNumber() || m_s[j] == QLatin1Char('_')))
                ++j;
            t.kind = Tok::Ident;
            t.text = m_s.mid(m_i, j - m_i);
            m_i = j;
            return t;
        }
        // The character is consumed before it is looked at, so the two-character operators below
        // test m_i for their second half, and the error at the end steps back by one to give the
        // right place.
        m_i++;
        switch (c.unicode()) {
        case '(': t.kind = Tok::LParen; return t;
        case ')': t.kind = Tok::RParen; return t;
        case ',': t.kind = Tok::Comma; return t;
        case '+': case '-': case '*': case '/': case '%': case '&': case '=':
            t.kind = Tok::Op;
            t.text = c;
            return t;
        case '<':
            t.kind = Tok::Op;
            t.text = QStringLiteral("<");
            if (m_i < n && (m_s[m_i] == QLatin1Char('=') || m_s[m_i] == QLatin1Char('>')))
                t.text += m_s[m_i++];
            return t;
        case '>':
            t.kind = Tok::Op;
            t.text = QStringLiteral(">");
            if (m_i < n && m_s[m_i] == QLatin1Char('='))
                t.text += m_s[m_i++];
            return t;
        case '!':
            if (m_i < n && m_s[m_i] == QLatin1Char('=')) {
                ++m_i;
                t.kind = Tok::Op;
                // != is handed on as <>, so the parser and opCode know one spelling of it. A lone
                // ! falls through to the error below.
                t.text = QStringLiteral("<>");
                return t;
            }
            break;
        default:
            break;
        }
        throw ExprError(QStringLiteral("'%1' does not belong in an expression").arg(c), m_i - 1);
    }

private:
    const QString& m_s;
    int m_i = 0;
};

// The functions and operators, numbered when parsed: an expression is
// evaluated for every row a report prints, its names compared once.
enum Fn : int { FnNone, FnIf, FnIif, FnRound, FnAbs, FnMin, FnMax, FnFormat, FnText, FnLeft, FnRight, FnMid, FnTrim,
               FnUpper, FnLower, FnLen, FnYear, FnMonth, FnDay, FnWeekday, FnMonthname, FnDate, FnDays, FnMonths,
               FnAdddays, FnWords, FnNumber, FnIsnull, FnCoalesce, FnFloor, FnCeiling, FnContains, FnReplace };
// The order matters: eval() takes every code from OpPlus to OpModulo as arithmetic, so a new
// operator of another kind must not be put between them.
enum Op : int { OpNone, OpNot, OpNegate, OpAnd, OpOr, OpJoin, OpPlus, OpMinus, OpTimes, OpDivide, OpModulo, OpEqual,
                OpNotEqual, OpLess, OpLessEqual, OpGreater, OpGreaterEqual };

int opCode(const QString& op)
{
    // Keys are in lower case, as the parser passes them. The unary operators are missing because
    // notExpr() and unary() set their codes themselves; with them here, a minus would be
    // ambiguous.
    static const QHash<QString, int> codes = {
        {"and", OpAnd},   {"or", OpOr},        {"&", OpJoin},  {"+", OpPlus},      {"-", OpMinus},
        {"*", OpTimes},   {"/", OpDivide},     {"%", OpModulo}, {"=", OpEqual},     {"<>", OpNotEqual},
        {"<", OpLess},    {"<=", OpLessEqual}, {">", OpGreater}, {">=", OpGreaterEqual},
    };
    return codes.value(op, OpNone);
}

// Functions and how many arguments each takes (max -1: any number from min).
struct FnSpec {
    int min, max;
    Fn code;
};
// The table that call() checks names and argument counts against, keyed in lower case. min and max
// ask for at least two arguments here because with one they are aggregates over rows.
const QHash<QString, FnSpec>& functions()
{
    static const QHash<QString, FnSpec> f = {
        {"if", {3, 3, FnIf}},       {"iif", {3, 3, FnIif}},      {"round", {1, 2, FnRound}},    {"abs", {1, 1, FnAbs}},
        {"min", {2, -1, FnMin}},     {"max", {2, -1, FnMax}},     {"format", {2, 2, FnFormat}},   {"text", {1, 1, FnText}},
        {"left", {2, 2, FnLeft}},     {"right", {2, 2, FnRight}},    {"mid", {2, 3, FnMid}},      {"trim", {1, 1, FnTrim}},
        {"upper", {1, 1, FnUpper}},    {"lower", {1, 1, FnLower}},    {"len", {1, 1, FnLen}},      {"year", {1, 1, FnYear}},
        {"month", {1, 1, FnMonth}},    {"day", {1, 1, FnDay}},      {"weekday", {1, 1, FnWeekday}},  {"monthname", {1, 1, FnMonthname}},
        {"date", {1, 3, FnDate}},     {"days", {2, 2, FnDays}},     {"months", {2, 2, FnMonths}},   {"adddays", {2, 2, FnAdddays}},
        {"words", {1, 1, FnWords}},    {"number", {1, 1, FnNumber}},   {"isnull", {1, 1, FnIsnull}},   {"coalesce", {2, -1, FnCoalesce}},
        {"floor", {1, 1, FnFloor}},    {"ceiling", {1, 1, FnCeiling}},  {"contains", {2, 2, FnContains}}, {"replace", {3, 3, FnReplace}},
    };
    return f;
}

const QHash<QString, AggScope>& scopeWords()
{
    static const QHash<QString, AggScope> s = {{"group", AggScope::Group},     {"report", AggScope::Report},
                                               {"page", AggScope::Page},       {"brought", AggScope::Brought},
                                               {"carried", AggScope::Carried}};
    return s;
}

using NodeP = std::shared_ptr<ExprNode>;

// Recursive descent with one token of lookahead. Each level calls the next tighter one, from
// loosest to tightest: or, and, not, comparisons, &, + and -, * / and %, the sign. So 'Sum ' & $a
// + $b joins the sum of the two, and not $a = 1 negates the whole comparison.
class Parser {
public:
    // The first token is read here because each parsing method expects the token it starts on to
    // be in m_t already. This means that the constructor too can throw ExprError.
    explicit Parser(const QString& s) : m_lex(s) { advance(); }

    NodeP parseAll()
    {
        NodeP n = orExpr();
        // Without this check, text left over after a complete expression, as in 1 2, would be
        // dropped unnoticed.
        if (m_t.kind != Tok::End)
            throw ExprError(QStringLiteral("'%1' is not expected here").arg(tokText(m_t)), m_t.offset);
        return n;
    }

private:
    static QString tokText(const Tok& t)
    {
        switch (t.kind) {
        case Tok::LParen: return QStringLiteral("(");
        case Tok::RParen: return QStringLiteral(")");
        case Tok::Comma: return QStringLiteral(",");
        case Tok::Column: return QLatin1Char('$') + t.text;
        default: return t.text;
        }
    }

    void advance() { m_t = m_lex.next(); }

    bool isWord(const char* w) const
    {
        return m_t.kind == Tok::Ident && m_t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* op) const { return m_t.kind == Tok::Op && m_t.text == QLatin1String(op); }

    // Builds the node for an operator with two operands. The code is looked up once here for
    // eval() to switch on, while `op` stays because arithmetic() works from its first character.
    NodeP binary(const QString& op, NodeP a, NodeP b, int offset)
    {
        auto n = std::make_shared<ExprNode>();
        n->kind = ExprNode::Binary;
        n->op = op;
        n->code = opCode(op);
        n->args = {std::move(a), std::move(b)};
        n->offset = offset;
        return n;
    }

    NodeP orExpr()
    {
        NodeP a = andExpr();
        while (isWord("or")) {
            const int at = m_t.offset;
            advance();
            a = binary(QStringLiteral("or"), a, andExpr(), at);
        }
        return a;
    }
    NodeP andExpr()
    {
        NodeP a = notExpr();
        while (isWord("and")) {
            const int at = m_t.offset;
            advance();
            a = binary(QStringLiteral("and"), a, notExpr(), at);
        }
        return a;
    }
    NodeP notExpr()
    {
        if (isWord("not")) {
            const int at = m_t.offset;
            advance();
            auto n = std::make_shared<ExprNode>();
            n->kind = ExprNode::Unary;
            n->op = QStringLiteral("not");
            n->code = OpNot;
            // notExpr() calls itself, so not not $a is accepted. Its operand is a whole
            // comparison, but it stops before and and or.
            n->args = {notExpr()};
            n->offset = at;
            return n;
        }
        return comparison();
    }
    NodeP comparison()
    {
        NodeP a = concat();
        static const QStringList ops = {"=", "<>", "<", "<=", ">", ">="};
        // Comparisons group from the left like the other operators: a < b < c compares the truth
        // of a < b with c and is not a range test.
        while (m_t.kind == Tok::Op && ops.contains(m_t.text)) {
            const QString op = m_t.text;
            const int at = m_t.offset;
            advance();
            a = binary(op, a, concat(), at);
        }
        return a;
    }
    NodeP concat()
    {
        NodeP a = additive();
        while (isOp("&")) {
            const int at = m_t.offset;
            advance();
            a = binary(QStringLiteral("&"), a, additive(), at);
        }
        return a;
    }
    NodeP additive()
    {
        NodeP a = term();
        while (isOp("+") || isOp("-")) {
            // Operator and offset are copied before advance(), which overwrites m_t. The loop
            // makes the operators group from the left: 10 - 4 - 3 becomes (10 - 4) - 3, which is 3
            // and not 9.
            const QString op = m_t.text;
            const int at = m_t.offset;
            advance();
            a = binary(op, a, term(), at);
        }
        return a;
    }
    NodeP term()
    {
        NodeP a = unary();
        while (isOp("*") || isOp("/") || isOp("%")) {
            const QString op = m_t.text;
            const int at = m_t.offset;
            advance();
            a = binary(op, a, unary(), at);
        }
        return a;
    }
    NodeP unary()
    {
        if (isOp("-") || isOp("+")) {
            const QString op = m_t.text;
            const int at = m_t.offset;
            advance();
            NodeP x = unary();
            // A plus sign leaves no node behind, so it does not turn its operand into a number. A
            // minus does, through numberValue in eval().
            if (op == QLatin1String("+"))
                return x;
            auto n = std::make_shared<ExprNode>();
            n->kind = ExprNode::Unary;
            n->op = op;
            n->code = OpNegate;
            n->args = {x};
            n->offset = at;
            return n;
        }
        return primary();
    }
    NodeP primary()
    {
        auto n = std::make_shared<ExprNode>();
        // Taken before any advance(), so that the node points at its own first token and not at
        // the one after it.
        n->offset = m_t.offset;
        switch (m_t.kind) {
        case Tok::Number:
            n->kind = ExprNode::Literal;
            n->value = m_t.number;
            advance();
            return n;
        case Tok::String:
            n->kind = ExprNode::Literal;
            n->value = m_t.text;
            advance();
            return n;
        case Tok::Column:
            n->kind = ExprNode::Column;
            n->name = m_t.text;
            advance();
            return n;
        case Tok::LParen: {
            advance();
            NodeP inner = orExpr();
            if (m_t.kind != Tok::RParen)
                throw ExprError(QStringLiteral("a ) is missing"), m_t.offset);
            advance();
            // Parentheses leave no node of their own; the shape of the tree alone carries the
            // grouping.
            return inner;
        }
        case Tok::Ident: {
            const QString word = m_t.text;
            const QString low = word.toLower();
            advance();
            // The opening parenthesis decides what a word is. With it the word is a call, even for
            // a name such as left; without it the word is true, false, null or a name for the
            // context to resolve. Calls use the lower case spelling, while a name keeps its own.
            if (m_t.kind == Tok::LParen)
                return call(low, n->offset);
            if (low == QLatin1String("true") || low == QLatin1String("false")) {
                n->kind = ExprNode::Literal;
                n->value = low == QLatin1String("true");
                return n;
            }
            if (low == QLatin1String("null")) {
                n->kind = ExprNode::Literal;
                // The value stays the invalid QVariant it was made with, which is the null of this
                // evaluator.
                return n;
            }
            n->kind = ExprNode::Name;
            n->name = word;
            return n;
        }
        case Tok::End:
            throw ExprError(QStringLiteral("the expression ends too soon"), m_t.offset);
        default:
            throw ExprError(QStringLiteral("'%1' is not expected here").arg(tokText(m_t)), m_t.offset);
        }
    }

    // Parses the arguments and decides between an aggregate over rows and a plain function. On
    // entry m_t is the opening parenthesis and `name` is in lower case, as the lookup tables need
    // it.
    NodeP call(const QString& name, int offset)
    {
        advance();  // (
        QVector<NodeP> args;
        QVector<int> argOffsets;
        if (m_t.kind != Tok::RParen) {
            for (;;) {
                argOffsets << m_t.offset;
                args << orExpr();
                if (m_t.kind == Tok::Comma) {
                    advance();
                    continue;
                }
                if (m_t.kind != Tok::RParen)
                    throw ExprError(QStringLiteral("a , or ) is missing in %1( )").arg(name), m_t.offset);
                break;
            }
        }
        advance();  // )
        auto n = std::make_shared<ExprNode>();
        n->offset = offset;
        static const QHash<QString, AggKind> aggs = {{"sum", AggKind::Sum}, {"count", AggKind::Count},
                                                     {"avg", AggKind::Avg}, {"min", AggKind::Min},
                                                     {"max", AggKind::Max}};
        // A trailing scope word makes an aggregate: sum($x, page).
        AggScope scope = AggScope::Default;
        bool scoped = false;
        // The scope word was parsed like any other argument and is recognised only afterwards, as
        // a bare name in the last place. A column called page is not caught by this, because $page
        // makes a Column node.
        if (!args.isEmpty() && args.last()->kind == ExprNode::Name
            && scopeWords().contains(args.last()->name.toLower())) {
            scope = scopeWords().value(args.last()->name.toLower());
            scoped = true;
        }
        const int plain = int(args.size()) - (scoped ? 1 : 0);
        // With one argument or a scope word, min and max are aggregates; with more and no scope
        // word they compare their arguments. So min($a) and min($a, page) run over rows, while
        // min($a, $b) is a function of one row. Only count may stand without an expression, as
        // count() or count(page).
        if (aggs.contains(name) && (scoped || plain <= 1) && !(name != QLatin1String("count") && plain == 0)) {
            if (plain > 1)
                throw ExprError(QStringLiteral("%1( ) over rows takes one expression and a scope").arg(name), offset);
            n->kind = ExprNode::Aggregate;
            n->agg = aggs.value(name);
            n->scope = scope;
            n->name = name;
            // The scope word is not kept among the arguments, as it now lives in `scope`. An
            // aggregate therefore has one argument, or none for a count of rows.
            if (plain == 1)
                n->args = {args.first()};
            return n;
        }
        if (scoped)
            throw ExprError(QStringLiteral("'%1' is a scope word: only sum, count, avg, min and max take it")
                                .arg(args.last()->name),
                            argOffsets.last());
        if (!functions().contains(name)) {
            if (aggs.contains(name))
                throw ExprError(QStringLiteral("%1( ) needs an expression").arg(name), offset);
            throw ExprError(QStringLiteral("unknown function '%1'").arg(name), offset);
        }
        const FnSpec spec = functions().value(name);
        // Checking the count here is what lets callFunction index the required arguments without
        // testing for them. Only the optional ones are checked there.
        if (args.size() < spec.min || (spec.max >= 0 && args.size() > spec.max)) {
            const QString count = spec.max == spec.min ? QString::number(spec.min)
                : spec.max < 0                         ? QStringLiteral("%1 or more").arg(spec.min)
                                                       : QStringLiteral("%1 to %2").arg(spec.min).arg(spec.max);
            throw ExprError(QStringLiteral("%1( ) takes %2 arguments, not %3").arg(name, count).arg(args.size()),
                            offset);
        }
        n->kind = ExprNode::Call;
        n->name = name;
        n->code = spec.code;
        n->args = args;
        return n;
    }

    Lexer m_lex;
    Tok m_t;
};

// ------------------------------------------------------------------ evaluation

QString textOf(const QVariant& v)
{
    // A text (the most a report joins) is shown as the layout shows it.
    if (v.typeId() == QMetaType::QString)
        return formatValue(v);
    if (isNullValue(v))
        return QString();
    if (isNumberValue(v)) {
        const double x = v.toDouble();
        // Whole numbers print without decimals or exponent: 1200.0 gives 1200. The bound of 1e15
        // keeps the value well within what a double holds exactly and qint64 can take. Others get
        // 15 significant digits, which hides binary noise, so that 0.1 + 0.2 shows as 0.3.
        if (x == std::floor(x) && std::fabs(x) < 1e15)
            return QString::number(qint64(x));
        return QString::number(x, 'g', 15);
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return formatValue(v);
}

// Two nulls give null, but a single null counts as 0: null + 5 is 5. A total built from partly
// filled columns therefore keeps its known parts.
QVariant arithmetic(const QString& op, const QVariant& a, const QVariant& b)
{
    if (isNullValue(a) && isNullValue(b))
        return QVariant();
    // Dates: date - date is days, date + number and date - number move by days.
    bool da = false, db = false;
    const QDateTime ta = isDateValue(a) ? dateTimeOf(a, &da) : QDateTime();
    const QDateTime tb = isDateValue(b) ? dateTimeOf(b, &db) : QDateTime();
    // daysTo counts from the first date to the second, the reverse of a subtraction, hence the
    // sign change. 10 March - 7 March: daysTo gives -3 and the result is 3. Times of day do not
    // count.
    if (da && db && op == QLatin1String("-"))
        return double(ta.date().daysTo(tb.date())) * -1.0;
    if (da && !db && (op == QLatin1String("+") || op == QLatin1String("-"))) {
        // The number is cut to whole days, so adding 1.9 moves one day. A plain date stays a plain
        // date, and a date with a time keeps its time.
        const qint64 n = qint64(numberValue(b));
        const qint64 step = op == QLatin1String("+") ? n : -n;
        return a.typeId() == QMetaType::QDate ? QVariant(a.toDate().addDays(step)) : QVariant(ta.addDays(step));
    }
    const double x = numberValue(a), y = numberValue(b);
    switch (op[0].unicode()) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    // Dividing by zero, or by anything that reads as 0 such as a null, gives null and not
    // infinity. The remainder follows the same rule.
    case '/': return y == 0 ? QVariant() : QVariant(x / y);
    case '%': return y == 0 ? QVariant() : QVariant(std::fmod(x, y));
    default: return QVariant();
    }
}

QDate dateArg(const QVariant& v)
{
    QDateTime dt;
    if (dateOf(v, dt))
        return dt.date();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Tried in this order, and only for texts dateOf did not take. The month-first form comes
        // before the day-first one, so 03/04/2024 would be read here as 4 March, while 25/12/2024
        // fails as a month and is then read as 25 December. The C locale makes the month names
        // English whatever the machine's language is.
        for (const char* f : {"dd-MMM-yyyy", "MM/dd/yyyy", "d-MMM-yyyy", "dd/MM/yyyy"}) {
            const QDate d = QLocale::c().toDate(s, QString::fromLatin1(f));
            if (d.isValid())
                return d;
        }
    }
    return QDate();
}

void appendText(const ExprNode& n, const ExprContext& cx, QString& out);
void trimFrom(QString& out, qsizetype from);

// Computes one call by its number. The argument count was checked when parsing. Functions that
// must not evaluate all their arguments, or evaluate them in a special way, come first; the rest
// share the value of the first argument.
QVariant callFunction(const ExprNode& n, const ExprContext& cx)
{
    const int f = n.code;
    auto arg = [&](int i) { return n.args[i]->eval(cx); };
    // Only the chosen branch is evaluated, so the other one costs nothing.
    if (f == FnIf || f == FnIif)
        return truthOf(arg(0)) ? arg(1) : arg(2);
    if (f == FnCoalesce) {
        for (int i = 0; i < n.args.size(); ++i) {
            const QVariant v = arg(i);
            // An empty text is passed over like a null, but one made of blanks is kept. isnull( )
            // differs here, as it counts blanks as null too.
            if (!isNullValue(v) && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                return v;
        }
        return QVariant();
    }
    // Handled before the first argument is evaluated below, since appendText evaluates it itself;
    // placed later, the work would be done twice.
    if (f == FnTrim) {
        QString s;
        appendText(*n.args[0], cx, s);
        trimFrom(s, 0);
        return s;
    }
    const QVariant a = arg(0);
    if (f == FnIsnull)
        return isNullValue(a) || (a.typeId() == QMetaType::QString && a.toString().trimmed().isEmpty());
    if (f == FnRound) {
        if (isNullValue(a))
            return QVariant();
        const int d = n.args.size() > 1 ? int(numberValue(arg(1))) : 0;
        // The number of decimals is held between 0 and 10: asking for 12 gives 10, and a negative
        // number gives 0.
        return RoundHalfEven(numberValue(a), qBound(0, d, 10));
    }
    if (f == FnAbs)
        return isNullValue(a) ? QVariant() : QVariant(std::fabs(numberValue(a)));
    if (f == FnFloor)
        return isNullValue(a) ? QVariant() : QVariant(std::floor(numberValue(a)));
    if (f == FnCeiling)
        return isNullValue(a) ? QVariant() : QVariant(std::ceil(numberValue(a)));
    if (f == FnMin || f == FnMax) {
        QVariant best = a;
        for (int i = 1; i < n.args.size(); ++i) {
            const QVariant v = arg(i);
            // Nulls are passed over, so the result is null only when all arguments are. For max
            // the test is turned round: a value that is not less than the best so far replaces it.
            if (isNullValue(best) || (!isNullValue(v) && (compareReportValues(v, best) < 0) == (f == FnMin)))
                best = v;
        }
        return best;
    }
    if (f == FnNumber)
        return isNullValue(a) ? QVariant() : QVariant(numberValue(a));
    // A text that does not read as a date is formatted as a number; one that does is passed on as
    // it is, so that a date pattern can apply.
    if (f == FnFormat)
        return formatValue(a.typeId() == QMetaType::QString && !dateArg(a).isValid() ? QVariant(numberValue(a)) : a,
                           textOf(arg(1)));
    if (f == FnText)
        return textOf(a);
    if (f == FnWords)
        return isNullValue(a) ? QString() : wordsOf(a);
    if (f == FnUpper)
        return textOf(a).toUpper();
    if (f == FnLower)
        return textOf(a).toLower();
    if (f == FnLen)
        return double(textOf(a).size());
    // The lower bound of 0 matters, because Qt's left() and right() return the whole text for a
    // negative count.
    if (f == FnLeft)
        return textOf(a).left(qMax(0, int(numberValue(arg(1)))));
    if (f == FnRight)
        return textOf(a).right(qMax(0, int(numberValue(arg(1)))));
    if (f == FnMid) {
        // Positions count from 1 here and from 0 in Qt: mid('Guest', 2, 3) becomes mid(1, 3) and
        // gives ues. Without a length, -1 takes everything to the end.
        const int from = qMax(1, int(numberValue(arg(1))));
        const int len = n.args.size() > 2 ? qMax(0, int(numberValue(arg(2)))) : -1;
        return textOf(a).mid(from - 1, len);
    }
    if (f == FnContains)
        return textOf(a).contains(textOf(arg(1)), Qt::CaseInsensitive);
    if (f == FnReplace)
        return textOf(a).replace(textOf(arg(1)), textOf(arg(2)), Qt::CaseInsensitive);
    if (f == FnDate) {
        if (n.args.size() == 3) {
            const QDate d(int(numberValue(a)), int(numberValue(arg(1))), int(numberValue(arg(2))));
            // Parts that form no real date, such as date(2023, 2, 30), give null.
            return d.isValid() ? QVariant(d) : QVariant();
        }
        const QDate d = dateArg(a);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    // Everything below works on the first argument as a date and answers null when it is none. A
    // function that needs no date has to return above this line.
    const QDate d = dateArg(a);
    if (f == FnYear)
        return d.isValid() ? QVariant(double(d.year())) : QVariant();
    if (f == FnMonth)
        return d.isValid() ? QVariant(double(d.month())) : QVariant();
    if (f == FnDay)
        return d.isValid() ? QVariant(double(d.day())) : QVariant();
    // Qt numbers the days from 1 for Monday to 7 for Sunday.
    if (f == FnWeekday)
        return d.isValid() ? QVariant(double(d.dayOfWeek())) : QVariant();
    if (f == FnMonthname)
        return d.isValid() ? QVariant(QLocale::c().monthName(d.month())) : QVariant();
    if (f == FnAdddays) {
        if (!d.isValid())
            return QVariant();
        // The result is a plain date even when the argument had a time, unlike date + number,
        // which keeps the time.
        return QVariant(d.addDays(qint64(numberValue(arg(1)))));
    }
    if (f == FnDays || f == FnMonths) {
        const QDate e = dateArg(arg(1));
        if (!d.isValid() || !e.isValid())
            return QVariant();
        // Counts from the first date to the second, so days(a, b) has the opposite sign to a - b.
        if (f == FnDays)
            return double(d.daysTo(e));
        // Counts calendar months first, then takes one back toward zero if the last month is not
        // complete. 15 January to 14 March: 2 by the calendar, but 14 is before 15, so 1. The
        // other way round gives -2 and then -1, so both directions agree.
        int m = (e.year() - d.year()) * 12 + e.month() - d.month();
        if (m > 0 && e.day() < d.day())
            --m;
        else if (m < 0 && e.day() > d.day())
            ++m;
        return double(m);
    }
    return QVariant();
}

}  // namespace

namespace {

// The texts of a chain of joins (a & b & c) added to one text, not a new
// text made at each join: a report joins a name's parts on every row.
void appendJoined(const ExprNode& n, const ExprContext& cx, QString& out)
{
    // Both sides are followed, so a & (b & c) is flattened just like a & b & c. Only the parts
    // that are not joins are evaluated and turned into text.
    if (n.kind == ExprNode::Binary && n.code == OpJoin) {
        appendJoined(*n.args[0], cx, out);
        appendJoined(*n.args[1], cx, out);
        return;
    }
    appendText(n, cx, out);
}

// The blanks at both ends of the text from `from` on taken away where it
// stands, as QString::trimmed takes them.
void trimFrom(QString& out, qsizetype from)
{
    // Works only from `from` on, because the text before it belongs to parts already joined. The
    // end is cut first, so fewer characters have to move when the front is removed.
    qsizetype end = out.size();
    while (end > from && out.at(end - 1).isSpace())
        --end;
    out.truncate(end);
    qsizetype at = from;
    while (at < end && out.at(at).isSpace())
        ++at;
    if (at > from)
        out.remove(from, at - from);
}

// The text from `from` on as a join shows a text value: one that may hold a
// date (ten characters or more, a digit first after blanks) is shown as the
// layout shows it, any other as it is.
void settleFrom(QString& out, qsizetype from)
{
    if (out.size() - from < 10)
        return;
    qsizetype at = from;
    while (at < out.size() && out.at(at).isSpace())
        ++at;
    // The length is tested again after skipping the blanks, which also ensures that there is a
    // character at `at` to look at.
    if (out.size() - at < 10 || !out.at(at).isDigit())
        return;
    const QString part = out.mid(from);
    out.truncate(from);
    out += formatValue(part);
}

// Adds textOf(n.eval(cx)) to `out`: the joins and trims of a computed text
// (trim(trim($a & ' ' & $b) & ' ' & $c), a guest's name on every row of a
// list) are worked on the one text, none of their parts made a value.
void appendText(const ExprNode& n, const ExprContext& cx, QString& out)
{
    // Remembers where this part begins. Everything done to it afterwards must leave the earlier
    // text in `out` alone.
    const qsizetype from = out.size();
    if (n.kind == ExprNode::Binary && n.code == OpJoin) {
        appendJoined(n, cx, out);
        // textOf would pass the finished text through formatValue, so a join worked in place needs
        // the same treatment to give the same result. It is done once on the whole, since a date
        // may only appear once the parts are together.
        settleFrom(out, from);
        return;
    }
    if (n.kind == ExprNode::Call && n.code == FnTrim) {
        appendText(*n.args[0], cx, out);
        trimFrom(out, from);
        settleFrom(out, from);
        return;
    }
    out += textOf(n.eval(cx));
}

}  // namespace

// Computes one node and, through its arguments, the tree under it. The context answers for
// columns, names and aggregates, so the same tree can be evaluated again with another context.
QVariant ExprNode::eval(const ExprContext& cx) const
{
    switch (kind) {
    case Literal:
        return value;
    case Column:
        return cx.column(*this);
    case Name:
        return cx.identifier(name);
    case Aggregate:
        return cx.aggregate(*this);
    case Call:
        return callFunction(*this, cx);
    case Unary: {
        const QVariant a = args[0]->eval(cx);
        if (code == OpNot)
            return !truthOf(a);
        // Minus on a null stays null, whereas not on a null gives true, because truthOf takes null
        // as false.
        return isNullValue(a) ? QVariant() : QVariant(-numberValue(a));
    }
    case Binary: {
        // The right side is evaluated only when the left does not settle the answer. The result is
        // always true or false, never null, even when an operand is null.
        if (code == OpAnd)
            return truthOf(args[0]->eval(cx)) && truthOf(args[1]->eval(cx));
        if (code == OpOr)
            return truthOf(args[0]->eval(cx)) || truthOf(args[1]->eval(cx));
        if (code == OpJoin) {
            QString joined;
            // Returned without settleFrom: this is the raw text, and whoever shows it formats it.
            appendJoined(*this, cx, joined);
            return joined;
        }
        const QVariant a = args[0]->eval(cx);
        const QVariant b = args[1]->eval(cx);
        if (code >= OpPlus && code <= OpModulo)
            return arithmetic(op, a, b);
        // Comparisons; a null equals only a null (and the empty text).
        const bool an = isNullValue(a) || (a.typeId() == QMetaType::QString && a.toString().isEmpty());
        // Here the empty text counts as null, which compareReportValues on its own does not do, so
        // $a = '' also holds for a null.
        const bool bn = isNullValue(b) || (b.typeId() == QMetaType::QString && b.toString().isEmpty());
        int r = 0;
        if (an || bn)
            r = an == bn ? 0 : (an ? -1 : 1);
        else
            r = compareReportValues(a, b);
        switch (code) {
        case OpEqual: return r == 0;
        case OpNotEqual: return r != 0;
        case OpLess: return r < 0;
        case OpLessEqual: return r <= 0;
        case OpGreater: return r > 0;
        case OpGreaterEqual: return r >= 0;
        default: return QVariant();
        }
    }
    }
    return QVariant();
}

// The only step that can refuse an expression for its syntax. The nodes own copies of their names
// and values, so `text` is needed only during the call, apart from the copy kept as the source.
Expr Expr::parse(const QString& text)
{
    Expr e;
    e.m_source = text;
    if (text.trimmed().isEmpty())
        throw ExprError(QStringLiteral("the expression is empty"), 0);
    e.m_root = Parser(text).parseAll();
    return e;
}

// An Expr that was never parsed has no tree and evaluates to null.
QVariant Expr::eval(const ExprContext& cx) const { return m_root ? m_root->eval(cx) : QVariant(); }

// Without a tree the answer is true, so a condition that was not given holds. A condition that was
// given and comes out null is false.
bool Expr::test(const ExprContext& cx) const { return !m_root || truthOf(m_root->eval(cx)); }

// Visits a node before its arguments and stops at the first one `f` accepts. Arguments of
// aggregates are visited too, so a name inside sum( ) is found.
static bool walk(const ExprNode* n, const std::function<bool(const ExprNode&)>& f)
{
    if (!n)
        return false;
    if (f(*n))
        return true;
    for (const auto& a : n->args)
        if (walk(a.get(), f))
            return true;
    return false;
}

// An aggregate written without a scope word is parsed with AggScope::Default, so asking for Group
// or Report does not find it; Default has to be asked for as well.
bool Expr::uses(std::initializer_list<AggScope> scopes) const
{
    const QVector<AggScope> s(scopes);
    return walk(m_root.get(), [&](const ExprNode& n) { return n.kind == ExprNode::Aggregate && s.contains(n.scope); });
}

// Looks at bare names only, without regard to case. A column written with $ is another kind of
// node and is not found here.
bool Expr::reads(const QString& name) const
{
    return walk(m_root.get(), [&](const ExprNode& n) {
        return n.kind == ExprNode::Name && n.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace hotel::report
