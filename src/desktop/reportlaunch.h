#pragma once
// The desktop half of the report engine: what shows a report, prints it and
// keeps a printing form's report control. A window fills a ReportRequest (or
// its ReportControl) and calls ReportLaunch; the engine of report.h renders
// it, and the result goes to the preview window (reportpreview.h), the
// printer or a file. A logic unit that prints fills the request only and
// leaves the launch to its window.

#include "reportengine/report.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <functional>

namespace hotel::report {

// ---------------------------------------------------------------- running

// render(), then the preview window or the printer. A failure is shown
// ("Error...") and gives false, or throws when the request asks for it.
bool run(const ReportRequest& request);

// The last report laid out by run() (also when it went to the printer or to
// no destination): what a test checks. Empty before the first. A report shown
// in a preview is laid out whole for it when it is first asked for, while the
// preview is open (a closed preview holds none of its rows).
const ReportDocument& lastDocument();
const ReportRequest& lastRequest();

// Printing straight to the printer: by default the workstation's default
// printer (nothing is sent on a display-less platform such as offscreen);
// a handler set here takes its place (nullptr restores the default).
using PrintHandler = std::function<bool(const ReportDocument&)>;
void setPrintHandler(PrintHandler handler);

// What printing to the default printer does on a workstation without one: a
// warning naming the document ("the K.O.T was not printed") and where a
// printer is set, shown once for the prints of one action (the next turn of
// the event loop warns again); false.
bool noPrinter(const ReportDocument& doc);

// Closes every preview window the engine opened.
void closePreviews();

// ---------------------------------------------------------------- the report control

// The report control of a printing form, kept as the form keeps it between
// reports: the template, the selection and numbered formula texts of the main
// report and of each sub-report, the output settings. setSubreportToChange()
// addresses a sub-report by its file name: the selection and formula settings
// that follow act on it, until the empty name addresses the main report again.
class ReportControl {
public:
    void setReportFileName(const QString& nameOrPath);  // only the file name counts: the folder is the Reports folder
    QString reportFileName() const { return m_file; }
    void setSelection(const QString& sql, const Params& params = {});
    QString selection() const;
    void setFormula(int index, const QString& text);     // "forTitle='...'"; "" clears the slot
    QString formula(int index) const;
    void setSubreportToChange(const QString& name);
    QString subreportToChange() const { return m_addressed; }
    void setDestination(Destination d) { m_destination = d; }
    void setFileName(const QString& path) { m_fileName = path; }  // Pdf, Workbook, Csv
    void setWindowState(WindowState s) { m_state = s; }
    void setWindowTitle(const QString& t) { m_title = t; }
    QString windowTitle() const { return m_title; }
    // A workbook's sheet, when it is not the window's title.
    void setSheetName(const QString& s) { m_sheet = s; }

    // What printReport() would run.
    ReportRequest request() const;
    // PrintReport: runs the report with the current settings.
    bool printReport(bool throwOnError = false);

private:
    struct Part {
        QString selection;
        Params params;
        QMap<int, QString> formulas;
    };
    Part& addressed();
    const Part& addressedConst() const;

    QString m_file;
    Part m_main;
    QMap<QString, QPair<QString, Part>> m_subs;  // lower-case name -> (name, settings)
    QString m_addressed;
    Destination m_destination = Destination::Preview;
    QString m_fileName;
    WindowState m_state = WindowState::Maximised;
    QString m_title;
    QString m_sheet;
};

// The sequence by which every form hands a report to the engine: template,
// selection, formula slots numbered from 0 in the request's order, each
// sub-report addressed by name with its own selection, the output settings,
// print, then the reset (selection and every formula slot set back to empty,
// each sub-report's selection cleared, the main report addressed again), so the
// control carries nothing into the next report of the same form.
bool ReportLaunch(ReportControl& control, const ReportRequest& request);
// The same on a control of its own.
bool ReportLaunch(const ReportRequest& request);

}  // namespace hotel::report
