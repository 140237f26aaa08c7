#pragma once
// The paged layout of a report and its outputs: plain text per page (for
// tests and for checking), PDF, a printer, and the table of its detail rows
// with their totals (what the workbook and CSV exports write). layoutReport()
// turns a template, the rows of its selection and the caller's formula values
// into pages of placed items; nothing here reads the database.
//
// Pages are handed to a PageSink one at a time as each fills, so a long report
// written to PDF never holds more than the page being laid out; ReportDocument
// is the sink that keeps them all (preview, tests). Text is measured with the
// font's own metrics.

#include "core/db.h"
#include "reportengine/reportformat.h"
#include "reportengine/reporttemplate.h"

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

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
    bool overflow = false;  // a number too wide for its box even set smaller: shown as "###"
};

}  // namespace hotel::report

// Its texts and numbers may be moved in memory as they are: a page's items
// grow (and blocks hand theirs on) without each one copied.
Q_DECLARE_TYPEINFO(hotel::report::ReportItem, Q_RELOCATABLE_TYPE);

namespace hotel::report {

struct ReportPage {
    QVector<ReportItem> items;
    bool countToCome = false;  // a text on it holds the page count, not known yet
    QVector<int> countTexts;   // those texts, by their place in `items`
};

// The detail columns of a report with their values, and its group and report
// totals as rows: numbers stay numbers and dates dates, for the exports.
struct ReportTable {
    struct Row {
        enum Kind { Detail, GroupTotal, ReportTotal };
        Kind kind = Detail;
        QString label;       // totals rows: the label as printed
        QVariantList values; // one per column; totals rows: null where nothing is totalled
    };
    QStringList captions;
    QStringList formats;     // the columns' patterns ("#,##,##,##0.00", "dd-MMM-yyyy", or empty)
    QVector<Row> rows;
    // The report header's and footer's lines as the preview shows them (a
    // bill's room, guest and card; its totals in figures and words), each
    // line's texts from left to right: before the captions and after the
    // rows. A line of a row marked `cells` (a label and its figures) is
    // written a cell to each text, the others in one cell.
    struct Note {
        QStringList texts;
        bool cells = false;
    };
    QVector<Note> heading, footing;
};

// Receives the table while the report is laid out (exports stream through it).
class TableSink {
public:
    virtual ~TableSink() = default;
    virtual void columns(const QStringList& captions, const QStringList& formats) = 0;
    virtual void row(const ReportTable::Row& row) = 0;
    // A line of the report's header (before the captions, whenever it comes)
    // or of its footer (after the rows), its texts from left to right; with
    // `cells`, a cell to each text (a label and its figures).
    virtual void note(const QStringList& texts, bool header, bool cells)
    {
        Q_UNUSED(texts) Q_UNUSED(header) Q_UNUSED(cells)
    }
};

class ReportDocument {
public:
    QString title;
    QString sheetName;       // the workbook's sheet; empty: the title
    QString templateName;
    QString templateTitle;   // the template's own title ("K.O.T", "Guest Bill"): what a message calls the document
    QSizeF pageSize{210, 297};
    QMarginsF margins;
    QVector<ReportPage> pages;
    ReportTable table;       // the detail rows and totals, as the exports write them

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
    // The table of detail rows and totals (see ReportTable) to a file.
    void writeWorkbook(const QString& path) const;
    void writeCsv(const QString& path) const;
    // Prints every page on a printer already chosen; false when it cannot
    // start. (Printing needs the desktop library, which defines it.)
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

// Receives the pages of a report as they are laid out. `number` counts from 1;
// `pageCount` is 0 while it is not known yet (see layoutReport).
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void page(ReportPage&& page, int number, int pageCount) = 0;
};

// Lays a report out from rows that come one at a time (as Database::forEach
// reads them): columns() first, then row() for each row, then finish(). A
// template that streams (see streams()) is laid out as its rows come and
// holds only the rows it may still read, so a report of any length holds
// about a page of them; any other is held whole and laid out at finish().
// Pages and table rows go to the sinks as they are ready, as layoutReport's.
class StreamedLayout {
public:
    // `mayStream` false holds every row and lays out at finish() whatever the template.
    StreamedLayout(const Template& t, const Formulas& formulas, const SubResolver& subs, const QDateTime& printedAt,
                   PageSink* pages, TableSink* table, int pageCount = 0, bool mayStream = true);
    ~StreamedLayout();
    StreamedLayout(const StreamedLayout&) = delete;
    StreamedLayout& operator=(const StreamedLayout&) = delete;

    // `all`: every row, when the caller holds them already (a RecordSet): the
    // column types then follow all of them, as for a report read whole.
    // `typed`: those rows' column types as another pass over them decided
    // them, taken instead of deciding them again. `rowsTyped`: the rows
    // that come are that pass's own, already typed by it, so none is typed again.
    void columns(const QStringList& names, const QVector<QVariantList>* all = nullptr,
                 const ColumnTyping* typed = nullptr, bool rowsTyped = false);
    void row(QVariantList&& values);
    // The rest of the report (its footers); throws ReportError as layoutReport
    // does. False when a pause (setPause) stopped it first: a later call goes on.
    bool finish();
    // Only the pages' count is wanted (pages() once finished): a row of a
    // template that countsWithoutLayout() is placed as its height alone, its
    // texts not made. The pages handed on hold the other bands only.
    void countOnly();
    // Asked between rows: while it says true, the layout goes no further (a
    // row still comes in and waits); finish() then returns false.
    void setPause(std::function<bool()> pause);
    int pages() const;      // pages handed on so far
    bool streaming() const; // laid out as the rows come (else held whole)
    int mostRowsHeld() const;  // the most rows held at one time
    // Begins laying out as soon as each column has shown a value in the
    // first rows (at least 16, at most 64), not after the first 256, unless
    // automatic columns take their widths from those: for a caller that
    // then holds the types to all the rows' (typedAsTaken).
    void beginEarly();
    // The columns typed as all the rows it took type them: true for a
    // layout that held its rows whole, else whether the first rows decided
    // as all of them would (no later one holds a value its column's type
    // would change for: a text among dates, a time among plain dates).
    bool typedAsTaken() const;
    const ColumnTyping& typing() const;  // the column types it laid out by
    // Rows the layout lets go are handed to `recycle` instead of being freed
    // where the layout runs: a caller whose rows come from another thread
    // frees them there (memory is cheapest freed by the thread that took it).
    void setRecycler(std::function<void(QVector<QVariantList>&&)> recycle);
    // Once finished, the rows it still holds are handed to the recycler too.
    void recycleHeld();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A report laid out page by page as its pages are asked for, from rows the
// caller holds (the caller keeps them, the template and the sub-reports'
// sources alive): the pages asked for lately are kept, up to `cacheSize`, and
// a page further back than those is laid out again from the first row. Each
// pass prints the same time, so a page laid out again is the page it was.
// A template that shows {PageCount} only as a field of its texts has its
// pages counted by the first pass, which lays them out to the end and keeps
// the first ones with the count filled in; one whose expressions read the
// count has it counted first (a pass that keeps nothing). Otherwise the count
// is known once the last page is reached.
class PagedLayout {
public:
    PagedLayout(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                const QDateTime& printedAt, int cacheSize = 16);
    ~PagedLayout();
    PagedLayout(const PagedLayout&) = delete;
    PagedLayout& operator=(const PagedLayout&) = delete;

    // The page (from 0), laid out if need be; nullptr past the last page.
    // Throws ReportError as layoutReport does.
    const ReportPage* page(int index);
    // The page count when it is known (counted first, or the last page
    // reached), else the pages laid out so far.
    int pagesKnown() const;
    bool complete() const;     // the page count is known
    int pageCount();           // lays the rest out (keeping only the last pages) when not complete
    // The same page for a screen that shows it before its count: one of the
    // first pages of a template that counts its pages as they are laid out
    // comes with the count still to come (ReportPage::countToCome, drawn
    // without it) and no page after it laid out; page() or pageCount() then
    // go on from there and fill it in. Any other page is page(index).
    const ReportPage* pageBeforeCount(int index);
    bool countToCome() const;  // its pages are counted as laid out, and are not yet
    int pagesHeld() const;
    int cacheSize() const;

    // A first pass laid out on another thread while the rows this layout
    // was made on are read: the pages are counted as they are laid out, to
    // the end, keeping the first ones with the count filled in. True when
    // that pass can be taken: nothing laid out yet, a template that streams
    // and shows its count only as a field of its texts (a list counted from
    // its rows, countsWithoutLayout, is counted on the caller's thread from
    // the rows read, when its first page is asked for).
    bool laysOutAsRead() const;
    // On the thread that lays out, while this one's rows are being read
    // (nothing else touches the layout meanwhile): the columns, each row as
    // it is read (its own copy), then the end.
    void readColumns(const QStringList& names);
    void readRow(QVariantList&& values);
    void readEnd();
    // Back on the layout's own thread, once the rows are read and the other
    // thread is done: the pass is kept when it took every row read and
    // typed its columns as all the rows type them (the first rows decide
    // as it goes), so that its pages are those a pass over the rows read
    // lays out; otherwise (`took` false: it failed or missed rows) it is
    // let go, and the pages are laid out from the rows as they are asked for.
    // True when the pass is kept.
    bool endRead(bool took);
    // Before readColumns: the first page of the pass laid out as the rows
    // are read is handed to `seen` as it is laid out (on the thread that
    // lays out), for a screen to show while the pass goes on. Until endRead.
    void onFirstPage(std::function<void(const ReportPage&)> seen);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A page as lines of text (ReportDocument::pageText) and drawn.
QString pageText(const ReportPage& page, const QMarginsF& margins);
void paintPage(QPainter& painter, const ReportPage& page, double pixelsPerMm);
// The boxes (in millimetres) of the texts of a page shown before its count
// that will hold the count: what changes on it once the count is known.
QVector<QRectF> countRects(const ReportPage& page);

// True when the template can be laid out as its rows come: its groups keep
// the selection's order, and nothing before its report footer reads a total
// over the whole report (a report header's grand total, a detail line's
// share of the report's sum, a cross-tab of all the rows). The column types
// are then decided from the first rows: a later value that does not fit its
// column's type (a text among dates) prints as it came.
bool streams(const Template& t);

class PdfWriter;

// Writes each page into a PDF file as it comes and lets it go (the engine's
// own writer, reportpdf.h). Throws ReportError naming the file when it
// cannot be written; finish() completes the file.
class PdfPageSink : public PageSink {
public:
    PdfPageSink(const QString& path, const QSizeF& pageSize, const QString& title);
    ~PdfPageSink() override;
    void page(ReportPage&& page, int number, int pageCount) override;
    void finish();

private:
    QSizeF m_pageSize;
    std::unique_ptr<PdfWriter> m_writer;
};

// True when the template shows {PageCount} (if at all) only as a field of its
// texts, never in an expression or a condition: the count can then be filled
// in once the pages are done (PdfPageSink does), with no pass to count them
// first.
bool pageCountInFieldsOnly(const Template& t);

// True when the template's detail band is columns on one line, shown on
// every row (no condition, no placed element, no sub-report): a row's height
// is then the band's whatever it holds, unless a text of it holds lines or a
// growing column's text is wider than its box, and its page count can be
// worked out from the rows and the other bands without making its texts.
bool countsWithoutLayout(const Template& t);

// The pages a report will have, from a pass that keeps nothing (one that
// makes no row's texts when the template countsWithoutLayout()); exactly
// the pages its layout has. `typing`, when given, receives the column types
// it decided over the rows, for a layout of the same rows to take;
// `typedRows`, the rows as those types made them (a date read as text made a
// date), in the rows' order, for a layout of the same rows to take instead
// of typing them again (left empty when the pass did not keep its rows in
// their order).
int countPages(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs = {},
               const QDateTime& printedAt = QDateTime::currentDateTime(), ColumnTyping* typing = nullptr,
               QVector<QVariantList>* typedRows = nullptr);

// Lays the report out. Throws ReportError (a sub-report that cannot be had).
ReportDocument layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas,
                            const SubResolver& subs = {}, const QDateTime& printedAt = QDateTime::currentDateTime());

// The same, handing each page to `pages` as soon as it is full and the table
// rows to `table` (either may be null). When the template shows {PageCount}
// and `pageCount` is 0, the pages carry a mark in its place: ReportDocument
// fills it in at the end; a streaming sink passes the count from countPages().
void layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                  const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount = 0);

// Writes the report straight to a PDF file page by page, holding one page at a
// time (a second pass counts the pages first when the template shows {PageCount}).
void writeReportPdf(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                    const QDateTime& printedAt, const QString& path, const QString& title);

// The page setup of a page size in millimetres: landscape when wider than
// high, no margins (the template places everything itself).
QPageLayout pageLayoutOf(const QSizeF& size);

// "fldGuestName" -> "Guest Name", "room_no" -> "Room No": captions of columns
// that the template does not name.
QString captionOf(const QString& column);

}  // namespace hotel::report
