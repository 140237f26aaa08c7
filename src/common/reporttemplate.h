#pragma once
// Report templates: one readable text file per printed document, kept in the
// Reports folder beside the program. The format is described in
// docs/REPORTS.md; this header holds the parsed form the layout works from.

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
    };
    Kind kind = Text;
    QString text;        // Text: the content; Column: caption; Totals: label; SubReport: file name
    QString name;        // Column: the selection column, or a text with fields ("{$fname} {$lname}")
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
    int line = 0;                      // line in the template file, for messages
};

struct Band {
    BandKind kind = BandKind::Detail;
    QString group;              // group-header / group-footer: the grouped column
    double height = 0;          // least height in mm; 0 = as its content needs
    bool newPageBefore = false;
    bool newPageAfter = false;
    QVector<Element> elements;
};

struct Group {
    enum Order { Ascending, Descending, AsSelected };
    QString column;
    Order order = Ascending;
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
    QVector<Band> bands;

    const Band* band(BandKind kind, const QString& group = {}) const;
    double contentWidth() const { return pageSize.width() - margins.left() - margins.right(); }
    // The sub-report file names the template's bands name.
    QStringList subReports() const;
};

// Reads a template file. Throws ReportError naming the file (and the line).
Template loadTemplate(const QString& path);
// The same from text already read; `path` only names it in messages.
Template parseTemplate(const QString& text, const QString& path);

}  // namespace hotel::report
