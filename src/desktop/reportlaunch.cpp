/*
 * Takes a report request to a preview window, a printer or an export file, and turns failures into
 * a message box or an exception. A ReportControl gathers the template, the selections and the
 * formula slots through its setters; ReportLaunch fills one from a request, printReport makes a
 * request of it again, and run() carries that out. The selection and formula setters write to
 * whichever report was addressed last, the main one or a sub-report, so the address has to be set
 * before them. What ran last is kept in one state for the whole process, which run() clears at its
 * start and lastDocument() reads.
 */
#include "desktop/reportlaunch.h"
#include "desktop/formkit.h"

#include "desktop/reportpreview.h"
#include "desktop/ui.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QElapsedTimer>
#include <QEventLoop>

namespace hotel::report {

namespace {

// At most one of last and lastShown holds a report: run() empties both, a preview fills only
// lastShown, a render fills only last, and lastDocument() moves the one into the other.
struct LaunchState {
    ReportDocument last;
    // The last report shown in a preview, while its window is open:
    // lastDocument() lays it out whole only when it is asked for.
    std::shared_ptr<PagedReport> lastShown;
    ReportRequest lastRequest;
    PrintHandler printHandler;
};

LaunchState& S()
{
    static LaunchState s;
    return s;
}

// What the clerk calls the document: its template's title ("K.O.T", "Guest
// Bill"), not the template's file.
QString documentName(const ReportDocument& doc)
{
    if (!doc.templateTitle.isEmpty())
        return doc.templateTitle;
    // With no title at all the file's name serves, without its folder and last suffix:
    // "reports/bill.v2.rpt" gives "bill.v2".
    return doc.title.isEmpty() ? QFileInfo(doc.templateName).completeBaseName() : doc.title;
}

bool defaultPrint(const ReportDocument& doc)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return true;  // no screen, no one at a printer: the document stays in lastDocument()
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return noPrinter(doc);
    QPrinter printer(info, QPrinter::HighResolution);
    if (!doc.print(printer)) {
        ui::msgBox(QStringLiteral("The printer %1 did not take the %2.").arg(info.printerName(), documentName(doc)),
                   ui::Icon::Warning, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

}  // namespace

bool noPrinter(const ReportDocument& doc)
{
    // One warning for the prints of one action: a K.O.T prints two copies, and
    // a settlement its bill after them. Back in the event loop, the next
    // action warns again.
    static bool warned = false;
    if (warned)
        return false;
    // Set before the box goes up, so that a print started while it is on the screen returns false
    // without a second box.
    warned = true;
    ui::msgBox(QStringLiteral("No printer is set up on this workstation: the %1 was not printed.\n"
                              "Set a default printer in the system's printer settings, then print it again.")
                   .arg(documentName(doc)),
               ui::Icon::Warning, QStringLiteral("Warning"));
    // Started only after the box: a timer started before it could fire in the box's own event loop
    // and clear the flag too early, and the second copy would warn again.
    QTimer::singleShot(0, [] { warned = false; });
    return false;
}

// ---------------------------------------------------------------- printing

bool ReportDocument::print(QPrinter& printer) const
{
    // Full page puts the origin at the paper's edge instead of the printable area's. This and the
    // layout come before painter.begin(), so that the first page already has them.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(pageSize));
    if (printer.docName().isEmpty())
        printer.setDocName(title.isEmpty() ? templateName : title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Dots per millimetre, the scale paintPage() works with: at 600 dots per inch, 600 / 25.4 is
    // about 23.6.
    const double s = printer.resolution() / 25.4;
    // QPrinter counts pages from 1 and gives 0 where no range is set; paintPage() counts from 0.
    // Pages 2 to 9 asked of a five-page report give from = 1 and to = min(9, 5) - 1 = 4, so four
    // pages are painted.
    const int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int to = printer.toPage() > 0 ? qMin(printer.toPage(), pageCount()) - 1 : pageCount() - 1;
    for (int p = from; p <= to; ++p) {
        // painter.begin() has already opened the first sheet; a new one asked for before the first
        // page would leave a blank sheet in front.
        if (p > from)
            printer.newPage();
        paintPage(painter, p, s);
    }
    return painter.end();
}

// ---------------------------------------------------------------- running

namespace {

// The preview: the report's rows read and its first page laid out before the
// window opens (a report that fails leaves no window behind); the other pages
// are laid out as they are reached, and counted once the first has shown.
std::shared_ptr<PagedReport> preview(const ReportRequest& request)
{
    std::shared_ptr<PagedReport> paged = PagedReport::open(request, PagedReport::kPagesKept, true);
    paged->pageBeforeCount(0);
    frmReportPreview* f = openPreview(paged, request.windowState);
    // A Save as proposes the report's own name where the title names another.
    f->setProperty("hotelReportOwnName", request.sheetName);
    // Its rows go with the window: a closed preview holds nothing. A window
    // that shows a later print of its template is watched once.
    if (!f->property("hotelLaunchWatched").toBool()) {
        f->setProperty("hotelLaunchWatched", true);
        onSignal(f, &QObject::destroyed, [] {
            LaunchState& s = S();
            if (!s.lastShown)
                return;
            // Another open preview may still show this report (the same object, compared by
            // address), and then it is kept. The handler captures nothing of the window, which is
            // already being destroyed when it runs.
            for (frmReportPreview* p : openPreviews())
                if (&p->report() == s.lastShown.get())
                    return;
            s.lastShown.reset();
        });
    }
    return paged;
}

}  // namespace

bool run(const ReportRequest& request)
{
    LaunchState& s = S();
    // Cleared before anything can fail: after an export, or a report that fails to render,
    // lastDocument() gives an empty document and not the report before it.
    s.last = ReportDocument();
    s.lastShown.reset();
    s.lastRequest = request;
    try {
        if (request.destination == Destination::Pdf || request.destination == Destination::Workbook
            || request.destination == Destination::Workbook97 || request.destination == Destination::Csv) {
            exportReport(request, request.destination, request.fileName);
            return true;
        }
        if (request.destination == Destination::Preview) {
            s.lastShown = preview(request);
            return true;
        }
        // Stored before it is printed, so lastDocument() has the document even when the printer
        // refuses it.
        s.last = render(request);
        switch (request.destination) {
        case Destination::Preview:
            return true;
        case Destination::Printer:
            // A handler that is set replaces the default printer altogether, and its answer
            // becomes the result of run().
            return s.printHandler ? s.printHandler(s.last) : defaultPrint(s.last);
        case Destination::None:
        case Destination::Pdf:
        case Destination::Workbook:
        case Destination::Workbook97:
        case Destination::Csv:
            return true;
        }
        return true;
    } catch (const ReportError& e) {
        if (request.throwOnError)
            throw;
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
    } catch (const DbError& e) {
        // The caller gets a database error as a ReportError with the same message; the other two
        // handlers rethrow what they caught.
        if (request.throwOnError)
            throw ReportError(e.message());
        ui::msgBox(QStringLiteral("The report %1 cannot be printed: %2").arg(request.templateName, e.message()),
                   ui::Icon::Critical, QStringLiteral("Error..."));
    } catch (const std::exception& e) {
        if (request.throwOnError)
            throw;
        ui::msgBox(QStringLiteral("The report %1 cannot be printed: %2")
                       .arg(request.templateName, QString::fromUtf8(e.what())),
                   ui::Icon::Critical, QStringLiteral("Error..."));
    }
    return false;
}

// The first call after a preview lays out all its pages and keeps the result in place of the paged
// report, so later calls cost nothing and closing the window no longer empties it. The reference
// is to the shared state: the next run() overwrites what it shows.
const ReportDocument& lastDocument()
{
    LaunchState& s = S();
    if (s.lastShown) {
        s.last = s.lastShown->document();
        s.lastShown.reset();
    }
    return s.last;
}
const ReportRequest& lastRequest() { return S().lastRequest; }

void setPrintHandler(PrintHandler handler) { S().printHandler = std::move(handler); }

// ---------------------------------------------------------------- the report control

void ReportControl::setReportFileName(const QString& nameOrPath)
{
    // Only the file name is kept: "C:\Reports\Bill.rpt" becomes "Bill.rpt". The backslashes are
    // turned first because QFileInfo takes them for separators on Windows only.
    m_file = QFileInfo(QString(nameOrPath).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
}

// Addressing a sub-report for writing creates its entry if there is none, under the key of its
// name; the name as first given is kept beside it for request().
ReportControl::Part& ReportControl::addressed()
{
    if (m_addressed.isEmpty())
        return m_main;
    const QString key = subReportKey(m_addressed);
    auto it = m_subs.find(key);
    if (it == m_subs.end())
        it = m_subs.insert(key, qMakePair(m_addressed, Part()));
    return it->second;
}

// Reading must not create an entry, so an unknown sub-report reads as a shared empty part.
const ReportControl::Part& ReportControl::addressedConst() const
{
    static const Part none;
    if (m_addressed.isEmpty())
        return m_main;
    auto it = m_subs.find(subReportKey(m_addressed));
    return it == m_subs.end() ? none : it->second;
}

void ReportControl::setSelection(const QString& sql, const Params& params)
{
    Part& p = addressed();
    p.selection = sql;
    p.params = params;
}

QString ReportControl::selection() const { return addressedConst().selection; }

// An empty text frees the slot, which is how ReportLaunch clears the formulas it set.
void ReportControl::setFormula(int index, const QString& text)
{
    Part& p = addressed();
    if (text.isEmpty())
        p.formulas.remove(index);
    else
        p.formulas.insert(index, text);
}

QString ReportControl::formula(int index) const { return addressedConst().formulas.value(index); }

void ReportControl::setSubreportToChange(const QString& name) { m_addressed = name.trimmed(); }

static Formulas formulasOf(const QMap<int, QString>& texts)
{
    Formulas out;
    // The map goes by ascending slot number and gaps do not matter: slots 0 and 3 give two
    // formulas in that order. A text that parseFormula() refuses is left out.
    for (const QString& text : texts) {
        QString n, v;
        if (parseFormula(text, n, v))
            out << Formula{n, v};
    }
    return out;
}

ReportRequest ReportControl::request() const
{
    ReportRequest r;
    r.templateName = m_file;
    r.selection = m_main.selection;
    r.params = m_main.params;
    r.formulas = formulasOf(m_main.formulas);
    for (const auto& sub : m_subs) {
        const Part& p = sub.second;
        // Entries emptied by an earlier launch stay in m_subs and are passed over here; parameters
        // alone do not count as content.
        if (p.selection.isEmpty() && p.formulas.isEmpty())
            continue;
        r.subReports << SubReport{sub.first, p.selection, p.params, formulasOf(p.formulas)};
    }
    r.destination = m_destination;
    r.fileName = m_fileName;
    r.windowState = m_state;
    r.windowTitle = m_title;
    r.sheetName = m_sheet;
    return r;
}

bool ReportControl::printReport(bool throwOnError)
{
    ReportRequest r = request();
    r.throwOnError = throwOnError;
    return run(r);
}

bool ReportLaunch(ReportControl& control, const ReportRequest& request)
{
    // Template and connection (the engine's own), selection, formula slots.
    control.setSubreportToChange(QString());
    control.setReportFileName(request.templateName);
    control.setSelection(request.selection, request.params);
    for (int i = 0; i < request.formulas.size(); ++i)
        control.setFormula(i, formulaText(request.formulas[i].name, request.formulas[i].value));
    // Sub-reports, each addressed by its file name.
    for (const SubReport& sub : request.subReports) {
        control.setSubreportToChange(sub.name);
        control.setSelection(sub.selection, sub.params);
        for (int i = 0; i < sub.formulas.size(); ++i)
            control.setFormula(i, formulaText(sub.formulas[i].name, sub.formulas[i].value));
    }
    control.setSubreportToChange(QString());
    // Output.
    control.setDestination(request.destination);
    control.setFileName(request.fileName);
    control.setWindowState(request.windowState);
    // An empty title leaves the one the control has, while the other output settings are
    // overwritten even by empty values.
    if (!request.windowTitle.isEmpty())
        control.setWindowTitle(request.windowTitle);
    control.setSheetName(request.sheetName);

    // The reset runs however the print ends.
    struct Reset {
        // Holds references, so control and request must outlive it; both belong to the caller. Its
        // destructor runs after printReport() has its result, or while an exception passes
        // through. It clears the selections and the slots filled above, but leaves destination,
        // file name and titles as they were set.
        ReportControl& c;
        const ReportRequest& r;
        ~Reset()
        {
            c.setSubreportToChange(QString());
            c.setSelection(QString());
            for (int i = 0; i < r.formulas.size(); ++i)
                c.setFormula(i, QString());
            for (const SubReport& sub : r.subReports) {
                c.setSubreportToChange(sub.name);
                c.setSelection(QString());
                for (int i = 0; i < sub.formulas.size(); ++i)
                    c.setFormula(i, QString());
            }
            c.setSubreportToChange(QString());
        }
    } reset{control, request};
    return control.printReport(request.throwOnError);
}

bool ReportLaunch(const ReportRequest& request)
{
    // A fresh control for each launch, so nothing set for an earlier report can reach this one.
    ReportControl control;
    return ReportLaunch(control, request);
}

}  // namespace hotel::report
