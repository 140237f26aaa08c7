#pragma once
// The paged layout of a report and its three outputs: plain text per page (for
// tests and for checking), PDF, and a printer. layoutReport() turns a template,
// the rows of its selection and the caller's formula values into pages of
// placed items; nothing here reads the database.

#include "db.h"
#include "reporttemplate.h"

#include <QDateTime>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;
class QPrinter;

namespace hotel::report {

// One placed thing on a page; positions in millimetres from the paper's corner.
struct ReportItem {
    enum Kind { Text, Line, Box };
    Kind kind = Text;
    QRectF rect;
    QString text;
    int align = Qt::AlignLeft;
    QString family;
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
};

struct ReportPage {
    QVector<ReportItem> items;
};

class ReportDocument {
public:
    QString title;
    QString templateName;
    QSizeF pageSize{210, 297};
    QMarginsF margins;
    QVector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The page (from 0) as lines of text: items on one level share a line,
    // placed by their left edge (about 1.8 mm a character).
    QString pageText(int page) const;
    // Every page, each followed by a line holding only a form feed.
    QString text() const;

    // Draws a page; `pixelsPerMm` is the device's resolution.
    void paintPage(QPainter& painter, int page, double pixelsPerMm) const;
    // Throws ReportError naming the file when it cannot be written.
    void writePdf(const QString& path) const;
    // Prints every page on a printer already chosen; false when it cannot start.
    bool print(QPrinter& printer) const;
};

struct Formula {
    QString name;
    QString value;
};
using Formulas = QVector<Formula>;

// The value of a formula by name (letter case ignored); a later entry of the
// same name wins, as a later formula slot does.
QString formulaValue(const Formulas& formulas, const QString& name, bool* found = nullptr);

// What the layout needs of a sub-report the template names.
struct SubSource {
    const Template* tmpl = nullptr;
    const RecordSet* rows = nullptr;
    Formulas formulas;
};
using SubResolver = std::function<SubSource(const QString& name)>;

// Lays the report out. Throws ReportError (a sub-report that cannot be had).
ReportDocument layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas,
                            const SubResolver& subs = {}, const QDateTime& printedAt = QDateTime::currentDateTime());

// A value as the report shows it: `format` is a number pattern ("#,##,##,##0.00",
// "0.00", "0") or a date pattern ("dd-MMM-yyyy", "HH:mm"); without one, dates
// show as dd-MMM-yyyy and other values as they are.
QString formatValue(const QVariant& v, const QString& format = {});

// "fldGuestName" -> "Guest Name", "room_no" -> "Room No": captions of columns
// that the template does not name.
QString captionOf(const QString& column);

}  // namespace hotel::report
