/*
 * Shows a laid-out report on screen one page at a time, and prints it or saves it to a file from
 * there. Both opening functions go through showPreview(), which notes the window in front, deletes
 * older previews of the same template, then builds, loads and shows the new form. Paging, zooming
 * and a replaced document end in refresh(), which redraws one page of m_doc from m_page and
 * m_zoom. The shared previews() list holds guarded pointers, because a form deletes itself on
 * closing. A partial preview needs setComplete(true) before its print, save and export buttons
 * work.
 */
#include "reportpreview.h"

#include "ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace hotel::report {

namespace {
// Open previews, newest last. An entry turns null when its form is destroyed by closing and stays
// listed until a later call clears it out, so readers test for null first.
QList<QPointer<frmReportPreview>>& previews()
{
    static QList<QPointer<frmReportPreview>> list;
    return list;
}
}  // namespace

static void bringToFront(frmReportPreview* f)
{
    // Inside the MDI area the form is wrapped in a QMdiSubWindow, and that frame is what has to be
    // activated and raised; without one the form is the window itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QWidget* w = sub ? static_cast<QWidget*>(sub) : f;
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    w->raise();
    w->activateWindow();
}

// The handler that printed usually goes on to put the focus back into its
// own window (often maximised), which would cover the preview again: once
// the handler is done, the preview comes forward again.
static void frontOnceHandled(frmReportPreview* f)
{
    // The zero timer fires once control is back in the event loop, after the running handler has
    // returned. With f as its context, Qt drops the call if the preview is destroyed first.
    QTimer::singleShot(0, f, [f] { bringToFront(f); });
}

// Builds the controls only: the labels and the page image stay blank until Form_Load() runs
// refresh().
frmReportPreview::frmReportPreview(ReportDocument doc) : m_doc(std::move(doc))
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(m_doc.title);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    // Puts each button into the bar as it is made, so the order of the calls below is the order on
    // screen, with the two labels added in between.
    auto button = [&](const QString& caption, const QString& name, void (frmReportPreview::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    cmdFirst = button(QStringLiteral("|<"), QStringLiteral("cmdFirst"), &frmReportPreview::cmdFirst_Click);
    cmdPrevious = button(QStringLiteral("<"), QStringLiteral("cmdPrevious"), &frmReportPreview::cmdPrevious_Click);
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    bar->addWidget(lblPage);
    cmdNext = button(QStringLiteral(">"), QStringLiteral("cmdNext"), &frmReportPreview::cmdNext_Click);
    cmdLast = button(QStringLiteral(">|"), QStringLiteral("cmdLast"), &frmReportPreview::cmdLast_Click);
    bar->addSpacing(16);
    cmdZoomOut = button(QStringLiteral("-"), QStringLiteral("cmdZoomOut"), &frmReportPreview::cmdZoomOut_Click);
    lblZoom = new QLabel(this);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    bar->addWidget(lblZoom);
    cmdZoomIn = button(QStringLiteral("+"), QStringLiteral("cmdZoomIn"), &frmReportPreview::cmdZoomIn_Click);
    bar->addSpacing(16);
    cmdPrint = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), &frmReportPreview::cmdPrint_Click);
    cmdSavePdf = button(QStringLiteral("Save as P&DF"), QStringLiteral("cmdSavePdf"), &frmReportPreview::cmdSavePdf_Click);
    cmdExportWorkbook = button(QStringLiteral("Export &Workbook"), QStringLiteral("cmdExportWorkbook"),
                               &frmReportPreview::cmdExportWorkbook_Click);
    cmdExportCsv = button(QStringLiteral("Export CS&V"), QStringLiteral("cmdExportCsv"),
                          &frmReportPreview::cmdExportCsv_Click);
    bar->addStretch(1);
    cmdClose = button(QStringLiteral("&Close"), QStringLiteral("cmdClose"), &frmReportPreview::cmdClose_Click);
    top->addLayout(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    // The scroll area takes ownership of the label, which is why it was created without a parent.
    // The area is not set to resize its widget, so the label keeps the size refresh() gives it.
    m_scroll->setWidget(picPage);
    top->addWidget(m_scroll, 1);
}

void frmReportPreview::Form_Load() { refresh(); }

void frmReportPreview::showPage(int page)
{
    // Without pages the upper bound below would be -1, less than the lower bound, which qBound
    // does not accept.
    if (m_doc.pageCount() == 0)
        return;
    // Requests outside the report land on the nearest page, so callers need no check of their own:
    // Previous on index 0 asks for -1 and gets 0; Next on index 2 of three pages asks for 3 and
    // gets 2.
    m_page = qBound(0, page, m_doc.pageCount() - 1);
    refresh();
}

void frmReportPreview::cmdFirst_Click() { showPage(0); }
void frmReportPreview::cmdPrevious_Click() { showPage(m_page - 1); }
void frmReportPreview::cmdNext_Click() { showPage(m_page + 1); }
void frmReportPreview::cmdLast_Click() { showPage(m_doc.pageCount() - 1); }
void frmReportPreview::cmdZoomIn_Click() { setZoom(m_zoom * 1.25); }
void frmReportPreview::cmdZoomOut_Click() { setZoom(m_zoom / 1.25); }

// Each step multiplies or divides by 1.25, held between 25% and 400%. From 100%, six steps in give
// about 381%; the seventh would be 477% and stops at 400%, from where one step out gives 320%.
void frmReportPreview::setZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 4.0);
    refresh();
}

// Leaves the image on screen alone and only refreshes the counter and buttons. A reader on page 2
// of 2 (m_page 1) gets Next back, since 1 + 1 is now less than 3.
void frmReportPreview::addPage(const ReportPage& page)
{
    m_doc.pages << page;
    updateControls();
}

void frmReportPreview::setDocument(const ReportDocument& doc)
{
    m_doc = doc;
    // Keeps the reader's place where the new document reaches that far: index 7 in a document of
    // three pages becomes 2. The inner qMax keeps the upper bound at 0 for a document without
    // pages.
    m_page = qBound(0, m_page, qMax(0, m_doc.pageCount() - 1));
    refresh();
}

void frmReportPreview::setComplete(bool complete)
{
    // True only on the change from partial to complete, so repeated calls with true do not pull
    // the window forward again. It has to be worked out before m_complete is overwritten.
    const bool finished = complete && !m_complete;
    m_complete = complete;
    updateControls();
    // The pages were shown while the printing handler was still at work.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A preview that sits minimised is left that way.
    if (finished && !(sub ? static_cast<QWidget*>(sub) : this)->isMinimized())
        frontOnceHandled(this);
}

// Derives the labels and button states from m_doc, m_page, m_zoom and m_complete, so it has to run
// after a change to any of them. With no pages the label reads "Page 0 of 0".
void frmReportPreview::updateControls()
{
    const int n = m_doc.pageCount();
    // "Page 1 of 12..." while more pages are coming.
    lblPage->setText(QStringLiteral("Page %1 of %2%3").arg(n ? m_page + 1 : 0).arg(n).arg(m_complete ? QString() : QStringLiteral("...")));
    lblZoom->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    cmdFirst->setEnabled(m_page > 0);
    cmdPrevious->setEnabled(m_page > 0);
    cmdNext->setEnabled(m_page + 1 < n);
    cmdLast->setEnabled(m_page + 1 < n);
    // A partial report can be paged through but not printed, saved or exported, as the output
    // would lack the pages still to come.
    for (QPushButton* b : {cmdPrint, cmdSavePdf, cmdExportWorkbook, cmdExportCsv})
        b->setEnabled(m_complete);
}

// Renders the current page afresh at the wanted resolution rather than scaling an old image, so
// text stays sharp at each zoom.
void frmReportPreview::refresh()
{
    updateControls();
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // 25.4 mm make an inch. At 96 dpi and zoom 1 that is about 3.78 pixels per mm, so an A4 page
    // of 210 x 297 mm becomes 794 x 1123 pixels.
    const double pxPerMm = m_zoom * dpi / 25.4;
    QImage img(qMax(1, qRound(m_doc.pageSize.width() * pxPerMm)), qMax(1, qRound(m_doc.pageSize.height() * pxPerMm)),
               QImage::Format_ARGB32_Premultiplied);
    // The image carries its real density, in dots per metre, so that fonts sized in points can
    // come out in proportion to the millimetre layout.
    img.setDotsPerMeterX(qRound(pxPerMm * 1000));
    img.setDotsPerMeterY(qRound(pxPerMm * 1000));
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read for the pixmap.
        QPainter p(&img);
        m_doc.paintPage(p, m_page, pxPerMm);
    }
    picPage->setPixmap(QPixmap::fromImage(img));
    picPage->resize(img.size());
}

void frmReportPreview::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_doc.title);
    // At least 1, so that a report without pages does not ask for the range 1 to 0.
    printer.setFromTo(1, qMax(1, m_doc.pageCount()));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setMinMax(1, qMax(1, m_doc.pageCount()));
    if (ui::execDialog(dialog) != QDialog::Accepted)
        return;
    printTo(printer);
}

// Takes a printer that is already set up and opens no print dialog. A failed start is told to the
// user here, so callers need only the result.
bool frmReportPreview::printTo(QPrinter& printer)
{
    if (m_doc.print(printer))
        return true;
    ui::msgBox(QStringLiteral("The report could not be sent to the printer %1.").arg(printer.printerName()),
               ui::Icon::Warning, QStringLiteral("Warning"));
    return false;
}

void frmReportPreview::cmdSavePdf_Click()
{
    // completeBaseName() cuts at the last dot only: a template "daily.sales.txt" proposes
    // "daily.sales.pdf".
    const QString base = QFileInfo(m_doc.templateName).completeBaseName();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, QStringLiteral("Save as PDF"), QDir(dir).filePath(base + QStringLiteral(".pdf")),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgSavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (ui::execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveAsPdf(dialog.selectedFiles().first());
}

// Writes without asking for a name. A ReportError is shown here and becomes false; other
// exceptions pass on to the caller.
bool frmReportPreview::saveAsPdf(const QString& path)
{
    try {
        m_doc.writePdf(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

// Asks where to save an export, proposing the template's base name in the documents folder. The
// suffix comes without its dot, which is added here. An empty result means the user cancelled, and
// the callers then write nothing.
QString frmReportPreview::askFileName(const QString& caption, const QString& dialogName, const QString& suffix,
                                      const QString& filter)
{
    const QString base = QFileInfo(m_doc.templateName).completeBaseName();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, caption, QDir(dir).filePath(base + QLatin1Char('.') + suffix), filter);
    dialog.setObjectName(dialogName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (ui::execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void frmReportPreview::cmdExportWorkbook_Click()
{
    const QString path = askFileName(QStringLiteral("Export Workbook"), QStringLiteral("dlgExportWorkbook"),
                                     QStringLiteral("xlsx"), QStringLiteral("Workbooks (*.xlsx)"));
    if (!path.isEmpty())
        saveAsWorkbook(path);
}

void frmReportPreview::cmdExportCsv_Click()
{
    const QString path = askFileName(QStringLiteral("Export CSV"), QStringLiteral("dlgExportCsv"), QStringLiteral("csv"),
                                     QStringLiteral("CSV files (*.csv)"));
    if (!path.isEmpty())
        saveAsCsv(path);
}

bool frmReportPreview::saveAsWorkbook(const QString& path)
{
    try {
        m_doc.writeWorkbook(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

bool frmReportPreview::saveAsCsv(const QString& path)
{
    try {
        m_doc.writeCsv(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

void frmReportPreview::cmdClose_Click() { Unload(); }

// Brings a window forward: a sub-window in its MDI area, else on its own.
static void activate(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    w->raise();
    w->activateWindow();
}

void frmReportPreview::closeEvent(QCloseEvent* e)
{
    // The base class goes first because it may refuse the close; only an accepted close gives the
    // front back to the opener.
    Form::closeEvent(e);
    // Once the area has done its own activating on the close, the opener comes back.
    if (e->isAccepted() && m_opener) {
        // The lambda holds its own guarded pointer and not this form, which may be deleted before
        // the timer fires.
        QPointer<QWidget> opener = m_opener;
        QTimer::singleShot(0, opener.data(), [opener] {
            if (opener && opener->isVisible())
                activate(opener);
        });
    }
}

// The paging keys call the same slots as the buttons, even when those are disabled; showPage()
// keeps the index in range. Home and End count only with Ctrl and otherwise go on to the base
// class.
void frmReportPreview::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: cmdNext_Click(); return;
    case Qt::Key_PageUp: cmdPrevious_Click(); return;
    case Qt::Key_Home: if (e->modifiers() & Qt::ControlModifier) { cmdFirst_Click(); return; } break;
    case Qt::Key_End: if (e->modifiers() & Qt::ControlModifier) { cmdLast_Click(); return; } break;
    default: break;
    }
    Form::keyPressEvent(e);
}

// Closes the open previews of a template: printing a report again shows its
// new pages in place of the old ones instead of stacking copies.
static void closePreviewsOf(const QString& templateName)
{
    if (templateName.isEmpty())
        return;
    auto& list = previews();
    for (auto it = list.begin(); it != list.end();) {
        frmReportPreview* p = it->data();
        // Null entries fall through with the matching ones, so the walk also clears out previews
        // closed earlier.
        if (p && p->document().templateName.compare(templateName, Qt::CaseInsensitive) != 0) {
            ++it;
            continue;
        }
        // The entry leaves the list before its form is deleted, and erase() hands back the next
        // valid position.
        it = list.erase(it);
        if (!p)
            continue;
        // Deleting the frame deletes the form inside it. No close event is sent this way, so
        // closeEvent() does not bring the opener forward.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            delete sub;
        else
            delete p;
    }
}



static frmReportPreview* showPreview(const ReportDocument& doc, WindowState state, bool complete);

// For a report still being laid out: the caller adds to it with addPage() or setDocument() and
// ends with setComplete(true).
frmReportPreview* openPartialPreview(const ReportDocument& doc, WindowState state)
{
    return showPreview(doc, state, false);
}

frmReportPreview* openPreview(const ReportDocument& doc, WindowState state) { return showPreview(doc, state, true); }

// The window in front when a report is asked for: the active working window,
// else the active window of its own. A preview that the new one replaces
// hands on its own opener.
static QWidget* openerNow(const QString& templateName)
{
    QWidget* w = nullptr;
    if (QMdiArea* area = forms::mdiArea())
        w = area->activeSubWindow();
    if (!w)
        w = QApplication::activeWindow();
    QWidget* inner = w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
        inner = sub->widget();
    // A preview is passed over in favour of its own opener, so closing a chain of previews leads
    // back to the working window. One of another template without an opener serves as the opener
    // itself; one of the same template does not, since it is about to be deleted.
    if (auto* p = qobject_cast<frmReportPreview*>(inner)) {
        if (p->document().templateName.compare(templateName, Qt::CaseInsensitive) == 0)
            return p->opener();
        return p->opener() ? p->opener() : w;
    }
    return w;
}

static frmReportPreview* showPreview(const ReportDocument& doc, WindowState state, bool complete)
{
    // Must come before closePreviewsOf(), which may delete the very preview whose opener is handed
    // on.
    QWidget* opener = openerNow(doc.templateName);
    closePreviewsOf(doc.templateName);
    auto* f = new frmReportPreview(doc);
    f->setOpener(opener);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    previews() << f;
    forms::show(f);
    // Looked up only after forms::show(), since the form may get its MDI frame there.
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QWidget* w = sub ? static_cast<QWidget*>(sub) : f;
    switch (state) {
    case WindowState::Maximised: w->showMaximized(); break;
    case WindowState::Minimised: w->showMinimized(); break;
    case WindowState::Normal: w->showNormal(); break;
    }
    if (state != WindowState::Minimised) {
        bringToFront(f);
        // A partial preview gets this second push forward from setComplete() instead.
        if (complete)
            frontOnceHandled(f);
    }
    if (!complete)
        f->setComplete(false);
    return f;
}

// The result holds plain pointers that nothing clears, so use them before a preview can close.
QList<frmReportPreview*> openPreviews()
{
    QList<frmReportPreview*> out;
    auto& list = previews();
    list.removeAll(QPointer<frmReportPreview>());
    for (const auto& p : list)
        if (p)
            out << p.data();
    return out;
}

void closePreviews()
{
    // Works on a copy with the shared list already emptied, so nothing that runs during the
    // deletions finds a half-deleted preview there.
    const auto list = previews();
    previews().clear();
    for (const auto& p : list) {
        if (!p)
            continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            delete sub;
        else
            delete p.data();
    }
}

}  // namespace hotel::report
