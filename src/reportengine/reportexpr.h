#pragma once
// Report expressions: the small formula language a template writes wherever a
// value may stand, in a text field (`{= $ammount + $service - $credit}`), a
// computed column, a `visible=` condition, a group key, a running total or a
// cross-tab. The template reader parses every expression when the template is
// loaded, so a bad one fails there with its line and column, never while page
// 40 is being printed; the layout evaluates the parsed form once per row.
//
//   $column              a column of the current row
//   name                 a running total, a special field (PageNumber, BusinessDate, ...)
//                        or a formula value passed by the caller, in that order
//   12.5  'text'  "text" literals; true, false, null
//   + - * / %            arithmetic on numbers; a date minus a date is days
//   &                    text joining
//   = <> != < <= > >=    comparisons (texts without regard to letter case)
//   and or not           conditions
//   f(a, b)              functions (docs/REPORTS.md lists them); sum(x), count(x),
//                        avg(x), min(x), max(x) with one argument, or with a scope
//                        word (group, report, page, brought, carried) after it, are
//                        aggregates over rows
//
// Nothing here reads the database or knows the page; the layout supplies rows
// and aggregates through ExprContext.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <stdexcept>

namespace hotel::report {

// A parse failure: what is wrong and where, as a character offset into the
// expression text (the template reader turns it into a line and a column).
class ExprError : public std::runtime_error {
public:
    ExprError(const QString& message, int offset);
    QString message() const { return m_message; }
    int offset() const { return m_offset; }

private:
    QString m_message;
    int m_offset;
};

enum class AggKind { Sum, Count, Avg, Min, Max };
// Default: the group a group band stands for, else the whole report.
// Page: the detail rows on this page; Brought: the rows on the pages before;
// Carried: the rows up to and including this page.
enum class AggScope { Default, Group, Report, Page, Brought, Carried };

struct ExprNode;

// What an expression reads while it is evaluated: the layout's current row,
// names and aggregates.
class ExprContext {
public:
    virtual ~ExprContext() = default;
    // The column `node.name` of the current row (null when there is no row or
    // no such column). A context that finds the column's position once keeps
    // it itself, by node: a parsed expression holds no state of a render, so
    // one parse may be laid out by two renders at once.
    virtual QVariant column(const ExprNode& node) const = 0;
    virtual QVariant identifier(const QString& name) const = 0;
    virtual QVariant aggregate(const ExprNode& node) const = 0;
};

struct ExprNode {
    enum Kind { Literal, Column, Name, Unary, Binary, Call, Aggregate };
    Kind kind = Literal;
    QVariant value;          // Literal
    QString name;            // Column, Name, Call (lower-case function name)
    QString op;              // Unary ("-", "not"), Binary ("+", "and", ...)
    int code = 0;            // Call, Unary, Binary: the function or operator as the evaluator numbers it
    QVector<std::shared_ptr<ExprNode>> args;
    AggKind agg = AggKind::Sum;
    AggScope scope = AggScope::Default;
    int offset = 0;          // where it stands in the expression text

    QVariant eval(const ExprContext& cx) const;
};

// A parsed expression; empty when none was written.
class Expr {
public:
    Expr() = default;
    // Throws ExprError with the offset of the fault.
    static Expr parse(const QString& text);

    bool isEmpty() const { return !m_root; }
    const QString& source() const { return m_source; }
    QVariant eval(const ExprContext& cx) const;
    bool test(const ExprContext& cx) const;  // true when the value counts as true; empty: true
    const ExprNode* root() const { return m_root.get(); }
    // True when an aggregate with one of these scopes stands anywhere in it.
    bool uses(std::initializer_list<AggScope> scopes) const;
    // True when the name (PageCount, say) is read anywhere in it.
    bool reads(const QString& name) const;

private:
    std::shared_ptr<ExprNode> m_root;
    QString m_source;
};

// ---- values as the expressions see them

bool isNumberValue(const QVariant& v);
bool isDateValue(const QVariant& v);   // QDate or QDateTime
bool truthOf(const QVariant& v);
// Numbers and numeric texts as a number; ok false otherwise.
double numberValue(const QVariant& v, bool* ok = nullptr);
// Orders two values as a report sorts them: nulls first, numbers by value,
// dates by time, texts without regard to letter case.
int compareReportValues(const QVariant& a, const QVariant& b);
// compareReportValues(a, b) == 0, answered at once where the two hold the
// same text: a group break compares mostly equal keys.
bool sameReportValue(const QVariant& a, const QVariant& b);

}  // namespace hotel::report
