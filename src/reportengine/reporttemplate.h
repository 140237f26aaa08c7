#pragma once
// Report templates: one readable text file per printed document, kept in the
// Reports folder beside the program. The format is described in
// docs/REPORTS.md; this header holds the parsed form the layout works from.

#include "reportengine/reportexpr.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace hotel::report {

// A report that cannot be produced: a template missing or unreadable, a
// selection the database refuses. message() names the file or the failure.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Throws ReportError when `path` names the hotel's database file or one of
// its working files (isDatabaseFile): a report written there would be the
// database lost, and the file merely opened and closed would drop this
// workstation's locks on it. Every writer of a report's file asks first.
void refuseDatabaseFile(const QString& path);

// A text with fields, split once when the template is read: literal pieces,
// classic fields ({forTitle}, {$roomno|dd-MMM-yyyy}, {sum:rent}, {PageNumber})
// and expression fields ({= $rent * 2 | 0.00}).
struct TextPart {
    enum Kind { Literal, Field, Expression } kind = Literal;
    QString text;    // Literal: the text; Field: the field's words inside the braces
    Expr expr;       // Expression
    QString format;  // Expression: the pattern after '|'
};
using TextParts = QVector<TextPart>;

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

// One statement inside a band.
struct Element {
    enum Kind {
        Row,         // starts a new row under the previous one
        Text,        // a text with {fields}
        Column,      // a detail column: the column's value; its caption and sums serve captions/totals
        AutoColumns, // every column of the selection
        Line,        // a horizontal rule
        Box,         // a frame
        Captions,    // a row of the detail columns' captions
        Totals,      // a row: a label, then the sums under the summed columns
        SubReport,   // a sub-template printed in place
        CrossTab,    // rows by one expression, columns by another, cells summing a third
    };
    Kind kind = Text;
    QString text;        // Text: the content; Column: caption; Totals: label; SubReport: file name
    QString name;        // Column: the selection column, or a text with fields ("{$fname} {$lname}"),
                         // or "=expression"; Totals: the scope= word (page, brought, carried, ...)
    QString linkMain;    // SubReport: column of the main row ...
    QString linkSub;     // ... matched against this column of the sub-report's rows
    std::optional<double> x, y, w, h;  // mm; y makes the element free-placed in its band
    std::optional<int> align;          // Qt::AlignmentFlag (left, center, right)
    double size = 0;                   // points; 0 = the template's font size
    bool bold = false;
    bool italic = false;
    bool grow = false;                 // wraps onto as many lines as it needs
    bool sum = false;                  // Column: summed by totals rows
    bool count = false;                // Column: counted (non-empty values) by totals rows
    QString format;                    // number or date pattern for column values
    QStringList sumColumns;            // AutoColumns: the columns to sum
    double gap = 0;                    // Row: space above the row, mm
    bool cells = false;                // Row: the exports write its texts a cell each (a label and its figures)
    int line = 0;                      // line in the template file, for messages

    TextParts parts;                   // Text: `text` split into its fields; Column: `name` when it has fields
    Expr value;                        // Column written "=expression": its value (kept as a value for sums)
    Expr visible;                      // visible=: printed only where it holds
    // CrossTab: the row key, the column key and the cell value (summed, or counted with `count`).
    Expr rowKey, columnKey, cell;
    double cellWidth = 18;             // CrossTab: mm per value column
    QString columnFormat;              // CrossTab: pattern of the column captions (dates, numbers)
    bool totals = true;                // CrossTab: a total column and a total row
};

struct Band {
    BandKind kind = BandKind::Detail;
    QString group;              // group-header / group-footer: the grouped column
    double height = 0;          // least height in mm; 0 = as its content needs
    bool newPageBefore = false;
    bool newPageAfter = false;
    Expr visible;               // visible=: the band prints only where it holds
    QVector<Element> elements;
};

struct Group {
    enum Order { Ascending, Descending, AsSelected };
    QString column;             // the group's name: a column, or the name of its by= expression
    Order order = Ascending;
    Expr by;                    // by=: the group's key (default: the column's value)
    Expr sort;                  // sort=: what the groups are ordered by (default: the key)
};

// A running total: a sum (or count, least, greatest) of an expression carried
// row by row, starting again at each new group of `reset` (empty: never).
struct RunningTotal {
    QString name;
    AggKind kind = AggKind::Sum;
    Expr expr;
    QString reset;
};

struct Template {
    QString path;               // the file it came from
    QString name;               // its file name
    QString title;              // preview title when the caller gives none
    QSizeF pageSize{210, 297};  // mm, oriented
    QMarginsF margins{12, 10, 12, 10};  // mm: left, top, right, bottom
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;        // points
    QString query;              // selection used when the caller gives none
    QVector<Group> groups;      // outermost first
    QVector<RunningTotal> runningTotals;
    QVector<Band> bands;
    bool blankDates = true;     // a stored "no date" (1900-01-01) prints blank

    const Band* band(BandKind kind, const QString& group = {}) const;
    double contentWidth() const { return pageSize.width() - margins.left() - margins.right(); }
    // The sub-report file names the template's bands name.
    QStringList subReports() const;
    // True when any field of the template reads {PageCount}: the page count is
    // then known only once the whole report is laid out.
    bool usesPageCount() const;
    // The columns of the selection the template reads (its detail columns,
    // the fields and expressions of its texts, groups, conditions and
    // running totals, the columns its sub-reports are linked by), as
    // written; "*" when it prints every column (`columns auto`). What a
    // selection that names its columns must give.
    QStringList columnsRead() const;
};

// Reads a template file. Throws ReportError naming the file (and the line).
// A text read before is not parsed again: its parse is kept by file.
Template loadTemplate(const QString& path);
// The same from text already read; `path` only names it in messages.
Template parseTemplate(const QString& text, const QString& path);

}  // namespace hotel::report
