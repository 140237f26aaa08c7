#pragma once
// The report engine: every printed document of the program (registration
// cards, bills, tickets, receipts, lists) goes through here. A form names the
// template (a file of the Reports folder beside the program), passes formula
// values by name and a selection query with bound parameters, and chooses the
// preview window or the printer; the engine reads the rows itself over its own
// connection, lays the pages out and shows or prints them.
//
//   report::ReportRequest r;
//   r.templateName = "rptPoliceReport.rpt";
//   r.formula("forNoOfBooking", QString::number(rooms)).formula("forNoOfPAX", QString::number(pax));
//   r.selection = "select * from MasterSub where gust=1 and roomno not in(?,?) order by doar";
//   r.params = {"2000", "4000"};
//   r.windowTitle = "Report";
//   report::ReportLaunch(r);      // a window: reportlaunch.h
//
// A missing or unreadable template, or a selection the database refuses, is
// shown in a message box ("Error...") naming the file or the failure; the
// program goes on.
//
// This header is the engine: requests, templates, rows, layout and the files
// it writes, on Qt Gui without widgets, so that a logic unit can fill a
// request and a test or a second process can render it. Showing a preview,
// printing and the report control of a printing form are the desktop
// library's (reportlaunch.h).

#include "core/db.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace hotel::report {

// None: lay out only (lastDocument()). Pdf, Workbook (.xlsx), Workbook97
// (.xls) and Csv write the request's fileName without asking: the PDF page
// by page, the workbooks and CSV as the report's table (detail columns,
// group and report totals).
enum class Destination { Preview, Printer, None, Pdf, Workbook, Workbook97, Csv };
enum class WindowState { Maximised, Normal, Minimised };

// A sub-report of the template, by its file name, with its own selection.
struct SubReport {
    QString name;          // e.g. "rptFrgnSub.rpt"
    QString selection;     // empty: the sub-template's own query
    Params params;
    Formulas formulas;     // looked up before the main report's
};

struct ReportRequest {
    QString templateName;  // file name in the Reports folder, e.g. "rptReservation.rpt"
    Formulas formulas;     // by name; a later value of the same name wins
    QString selection;     // a complete SELECT with '?' placeholders; empty: the template's own query
    Params params;
    QString windowTitle;   // empty: the template's title, or its name
    QString sheetName;     // the workbook's sheet; empty: the title (where the preview's title names another report)
    QVector<SubReport> subReports;
    Destination destination = Destination::Preview;
    QString fileName;      // Pdf, Workbook, Csv: the file written (an existing one is replaced)
    WindowState windowState = WindowState::Maximised;
    bool throwOnError = false;  // true: failures throw ReportError instead of showing a message

    ReportRequest& formula(const QString& name, const QString& value);
    ReportRequest& subReport(const QString& name, const QString& selection, const Params& params = {});
};

// ---------------------------------------------------------------- folder

// The template folder (AppSettings::reportsFolder); start-up sets it. Until then
// it is the "Reports" folder beside the program.
void setReportsFolder(const QString& folder);
QString reportsFolder();
// The full path of a template by file name (".rpt" added when missing; letter
// case of an existing file ignored). Throws ReportError for a name that is not
// a plain file name.
QString templatePath(const QString& name);

// ---------------------------------------------------------------- connection

// The engine's own connection, opened on first use from G().ReportConnection
// and kept; it carries the workstation key of G().DbConnection, so a selection
// that binds that key sees this workstation's work-table rows. When no report
// connection is configured (no file, no server), the engine reads through
// G().DbConnection. Throws ReportError when the database cannot be reached.
Database& reportDatabase();
// Makes the engine read through `db` (not owned; tests pass G().DbConnection or
// a connection of their own); nullptr returns to the configured connection.
void useReportDatabase(Database* db);
// Closes the engine's own connection (log-out, tests); the next report opens it again.
void closeReportDatabase();

// ---------------------------------------------------------------- running

// Reads the data and lays the report out. Throws ReportError.
ReportDocument render(const ReportRequest& request);
// Reads the data and writes the report to `path` as the destination (Pdf,
// Workbook or Csv) says, streaming: no page is kept once written. Throws ReportError.
void exportReport(const ReportRequest& request, Destination destination, const QString& path);

// A report for the screen: its templates and rows read once and held, its
// pages laid out as they are asked for, keeping only the last few
// (PagedLayout); printing, a PDF and the table exports run a pass of their
// own over the rows held, each page let go once written. One made of a
// document laid out already holds that document's pages.
class PagedReport {
public:
    // Reads the data; the pages are laid out (and counted, when the
    // template shows their count) from the first page asked for. Throws
    // ReportError. `forScreen`: the first page is to be shown while the
    // rest is laid out (settle()).
    static constexpr int kPagesKept = 16;  // the pages a screen's report keeps laid out
    static std::shared_ptr<PagedReport> open(const ReportRequest& request, int cacheSize = kPagesKept,
                                             bool forScreen = false);
    static std::shared_ptr<PagedReport> of(ReportDocument doc);
    ~PagedReport();

    QString title() const;
    QString templateTitle() const;  // the template's own title ("Police Report")
    QString templateName() const;
    QSizeF pageSize() const;
    QMarginsF margins() const;

    // The page (from 0), laid out if need be; nullptr past the last page.
    // Throws ReportError.
    const ReportPage* page(int index);
    int pagesKnown() const;  // the page count when known, else the pages laid out so far
    bool complete() const;   // the page count is known
    int pageCount();         // lays the rest out when it is not known yet
    // The page as a screen shows it before the count is known: one of the
    // first pages of a template that counts its pages as it lays them out
    // comes with its count still to come (drawn without it; pageCount()
    // fills it in); any other is page(index).
    const ReportPage* pageBeforeCount(int index);
    bool countToCome() const;  // a page shown before its count is waiting for it
    // A report opened for a screen (`forScreen`) whose pages are counted as
    // they are laid out returns once its rows are read, its layout going on
    // on another thread: its first page (pageBeforeCount(0)) shows
    // meanwhile. Any other call waits for that layout first, and so does
    // this one: false when the pass it had laid out is let go (its columns
    // typed otherwise by the later rows, or its layout failed), so that the
    // pages are laid out afresh and the page shown may differ.
    bool settle();
    // The same, only when that layout is done already (nothing is waited for).
    bool settleIfDone();
    int pagesHeld() const;   // laid-out pages kept now
    int cacheSize() const;

    QString pageText(int index);  // empty past the last page
    QString text();               // every page, as ReportDocument::text()
    // Every page from the first, each handed on as it is laid out and let go
    // afterwards; `f` returning false stops there.
    void eachPage(const std::function<bool(const ReportPage& page, int number, int pageCount)>& f);
    // The whole document with its table, laid out again (what a test reads).
    ReportDocument document();
    // Throw ReportError naming the file when it cannot be written.
    void writePdf(const QString& path);
    void writeWorkbook(const QString& path);
    void writeCsv(const QString& path);

private:
    PagedReport();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------- formula texts

// "forTitle='Guest''s list'" from a name and a plain value: the value as a text
// literal of the formula language (an apostrophe doubled).
QString formulaText(const QString& name, const QString& value);
// The other way: name and plain value of a formula text. Accepts 'quoted',
// "quoted" and bare values. False when the text holds no name.
bool parseFormula(const QString& text, QString& name, QString& value);

// "rptFrgnSub" and "RPTFRGNSUB.RPT" name one sub-report: the key of both.
QString subReportKey(const QString& name);

}  // namespace hotel::report

// Windows find the showing and printing half here too; logic units, which do
// not link the desktop library, do not see it.
#ifdef HOTEL_DESKTOP_LAYER
#include "desktop/reportlaunch.h"
#endif
