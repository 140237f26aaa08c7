#include "desktop/reportpreview.h"

#include "desktop/filedialog.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <limits>

namespace hotel::report {

// The report's own name where its preview's title names another (the
// request's sheet name), which the launch sets on the window.
const char* const kOwnNameProperty = "hotelReportOwnName";

namespace {
// Held as widgets: a preview being destroyed is no longer a preview (its
// own part and its report are gone) while a handler of its destruction may
// still read this list, so an entry is taken for a preview only once it is
// known to be whole (livePreviews).
QList<QPointer<QWidget>>& previews()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

// The open previews, the destroyed and the closing ones dropped from the list.
QList<QPointer<QWidget>>& livePreviews()
{
    auto& list = previews();
    list.removeIf([](const QPointer<QWidget>& p) { return p.isNull() || forms::closing(p.data()); });
    return list;
}
}  // namespace

static void frontOnceHandled(frmReportPreview* f, bool unlessPrintedAfter = false);

static void bringToFront(frmReportPreview* f)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QWidget* w = sub ? static_cast<QWidget*>(sub) : f;
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    // A box the handler went on to show ("Record has been saved
    // successfully" after the receipt) stays in front: the preview is made
    // the area's window and takes the focus, and comes up with its window
    // once the box is answered.
    QWidget* box = ui::promptOver(f);
    const bool boxUp = box != nullptr;
    // The handler goes on once the box is answered (and puts the focus back
    // into its own window): the preview comes forward again after that.
    if (boxUp && f->property("hotelFrontAfter").value<QObject*>() != box) {
        f->setProperty("hotelFrontAfter", QVariant::fromValue<QObject*>(box));
        QPointer<frmReportPreview> p = f;
        onSignal(box, &QObject::destroyed, f, [p] {
            if (p)
                frontOnceHandled(p);
        });
    }
    if (sub || !boxUp)
        w->raise();
    // A preview in the work area printed from a window of its own (Group
    // Function, a picker) would stay under that window: the main window
    // comes up over it with the preview.
    if (sub && sub->window() != sub && !boxUp)
        sub->window()->raise();
    if (!boxUp)
        w->activateWindow();
    // The focus too: while the main window is not active (a modal dialog
    // has just closed, and the window manager has not given the window back
    // yet) a focus set in the window that printed is only noted, and taken up
    // when the window is active again; that would make the printing window
    // the active one, over the preview.
    f->setFocus(Qt::ActiveWindowFocusReason);
}

// The handler that printed usually goes on to put the focus back into its
// own window (often maximised), which would cover the preview again: once
// the handler is done, the preview comes forward again.
//
// A print after it (two reports printed one after the other before the
// events are delivered) comes forward after it in turn: the earlier preview
// is not brought forward in between, only to go behind the later one again
// (each coming forward draws the whole window again).
static quint64& frontSerial()
{
    static quint64 serial = 0;
    return serial;
}

static void frontOnceHandled(frmReportPreview* f, bool unlessPrintedAfter)
{
    const quint64 serial = unlessPrintedAfter ? ++frontSerial() : 0;
    QTimer::singleShot(0, f, [f, serial, unlessPrintedAfter] {
        if (!unlessPrintedAfter || serial == frontSerial())
            bringToFront(f);
    });
}

// The page on the screen: white paper the size of the page at the zoom, the
// page's items painted into the part of it the window shows, when it shows
// it. Nothing is drawn for a page that is never on the screen, nor off the
// part of it that is.
class PageView : public QWidget {
public:
    explicit PageView(frmReportPreview* preview) : m_preview(preview)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // Part by part: the count's lines at the top and foot of a page are
        // two strips, and their bounding box would be most of the page. A
        // region of many parts (windows over it) is drawn in one.
        QPainter p(this);
        const QRegion& region = e->region();
        if (region.rectCount() > 4) {
            m_preview->paintShownPage(p, region.boundingRect());
            return;
        }
        for (const QRect& part : region) {
            p.save();
            m_preview->paintShownPage(p, part);
            p.restore();
        }
    }

private:
    frmReportPreview* m_preview;
};

namespace {
// The page's number and the count: the size of the longest it will say, so
// that a new text (the count come in, another page) neither lays the bar out
// again nor draws the buttons beside it again. Sized afresh with its font.
// A text that changes while the last is still to be drawn is drawn in its
// place: the count coming in during the page's paint draws the label once.
class PageLabel : public QLabel {
public:
    explicit PageLabel(QWidget* parent) : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);
        fit();
    }

    void say(const QString& shown)
    {
        if (shown == text())
            return;
        if (!m_toDraw || !isVisible()) {
            setText(shown);
            m_toDraw = isVisible();
            return;
        }
        // Its paint is to come already: no second one is asked for.
        const bool off = testAttribute(Qt::WA_UpdatesDisabled);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        setText(shown);
        setAttribute(Qt::WA_UpdatesDisabled, off);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        m_toDraw = false;
        QLabel::paintEvent(e);
    }
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            fit();
    }

private:
    void fit()
    {
        const QString shown = text();
        setText(QStringLiteral("Page 8888 of 8888..."));
        const QSize longest = sizeHint();
        setText(shown);
        setFixedSize(longest);
    }

    bool m_toDraw = false;  // a text set since it was last drawn
};
}  // namespace

frmReportPreview::frmReportPreview(ReportDocument doc) : frmReportPreview(PagedReport::of(std::move(doc))) {}

frmReportPreview::frmReportPreview(std::shared_ptr<PagedReport> report) : m_report(std::move(report))
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(m_report->title());
    // The preview takes the focus itself: its page keys work at once.
    setFocusPolicy(Qt::StrongFocus);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto button = [&](const QString& caption, const QString& name, void (frmReportPreview::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        onSignal(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    cmdFirst = button(QStringLiteral("|<"), QStringLiteral("cmdFirst"), &frmReportPreview::cmdFirst_Click);
    cmdPrevious = button(QStringLiteral("<"), QStringLiteral("cmdPrevious"), &frmReportPreview::cmdPrevious_Click);
    lblPage = new PageLabel(this);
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
    picPage = new PageView(this);
    picPage->setObjectName(QStringLiteral("picPage"));
    m_scroll->setWidget(picPage);
    top->addWidget(m_scroll, 1);
}

void frmReportPreview::Form_Load() { refresh(); }

void frmReportPreview::setReport(std::shared_ptr<PagedReport> report)
{
    m_report = std::move(report);
    m_page = 0;
    m_countAsked = false;
    setWindowTitle(m_report->title());
    refresh();
}

// A page is laid out when it is reached, so a report that fails on a later
// page fails here: it is shown, and the preview stays on the page it had.
static bool laidOut(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
    } catch (const DbError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
    }
    return false;
}

void frmReportPreview::showPage(int page)
{
    // A page past the last one laid out is laid out now; past the end, the
    // last page stays.
    page = qMax(0, page);
    bool there = false;
    if (!laidOut([&] { there = m_report->page(page) != nullptr; }))
        return;
    if (!there) {
        if (m_report->pagesKnown() == 0)
            return;
        page = m_report->pagesKnown() - 1;
    }
    m_page = page;
    refresh();
}

void frmReportPreview::cmdFirst_Click() { showPage(0); }
void frmReportPreview::cmdPrevious_Click() { showPage(m_page - 1); }
void frmReportPreview::cmdNext_Click() { showPage(m_page + 1); }

void frmReportPreview::cmdLast_Click()
{
    // The count is the last page's number: the pages before it are laid out
    // (and let go) on the way.
    if (!m_report->complete()) {
        BusyPointer busy;
        if (!laidOut([&] { m_report->pageCount(); }))
            return;
    }
    showPage(m_report->pagesKnown() - 1);
}

void frmReportPreview::cmdZoomIn_Click() { setZoom(m_zoom * 1.25); }
void frmReportPreview::cmdZoomOut_Click() { setZoom(m_zoom / 1.25); }

void frmReportPreview::setZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 4.0);
    refresh();
}

void frmReportPreview::updateControls()
{
    const int n = m_report->pagesKnown();
    const bool more = !m_report->complete();
    // "Page 1 of 12..." while the count is not known yet; "Page 1 of ..."
    // while it is being taken, after the first page showed.
    m_labelToCome = m_report->countToCome();
    auto* label = static_cast<PageLabel*>(lblPage);
    if (m_labelToCome)
        label->say(QStringLiteral("Page %1 of ...").arg(m_page + 1));
    else
        label->say(QStringLiteral("Page %1 of %2%3").arg(n ? m_page + 1 : 0).arg(n).arg(more ? QStringLiteral("...") : QString()));
    lblZoom->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    cmdFirst->setEnabled(m_page > 0);
    cmdPrevious->setEnabled(m_page > 0);
    cmdNext->setEnabled(m_page + 1 < n || more);
    cmdLast->setEnabled(m_page + 1 < n || more);
}

void frmReportPreview::refresh()
{
    updateControls();
    // The page view takes the page's size at this zoom; the page itself is
    // drawn when, and where, the view is shown (PageView::paintEvent).
    laidOut([&] { m_report->pageBeforeCount(m_page); });
    const QSizeF size = m_report->pageSize();
    const double mm = pixelsPerMm();
    picPage->resize(qMax(1, qRound(size.width() * mm)), qMax(1, qRound(size.height() * mm)));
    picPage->update();
}

void frmReportPreview::countIfUnseen()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QWidget* w = sub ? static_cast<QWidget*>(sub) : this;
    if (!picPage->isVisible() || w->isMinimized() || window()->isMinimized())
        askCount();
}

static double pixelsPerMmAt(double zoom, int logicalDpi)
{
    const double dpi = logicalDpi > 0 ? logicalDpi : 96;
    return zoom * dpi / 25.4;
}

double frmReportPreview::pixelsPerMm() const { return pixelsPerMmAt(m_zoom, logicalDpiX()); }

void frmReportPreview::paintShownPage(QPainter& p, const QRect& area)
{
    // The page was laid out by refresh() (and a failure shown then); one
    // let go since is laid out again here, and one that fails stays blank.
    // A layout that went on after the read and is done now has filled the
    // count in: the page shows with it, and no count is taken after the
    // paint. One whose pass was let go is laid out afresh, and counted once
    // it shows.
    const ReportPage* page = nullptr;
    bool afresh = false;
    try {
        afresh = !m_report->settleIfDone();
        page = m_report->pageBeforeCount(m_page);
    } catch (const ReportError&) {
        page = nullptr;
    } catch (const DbError&) {
        page = nullptr;
    }
    p.setClipRect(area);
    p.fillRect(area, Qt::white);
    if (page)
        paintPage(p, *page, pixelsPerMm());
    if (afresh)
        m_countAsked = false;
    // The label says what the page shows (the count may have come since).
    if (m_report->countToCome() != m_labelToCome)
        updateControls();
    // Shown with its count to come: the rest is counted once this paint is
    // on the screen, not before the clerk sees the page.
    askCount();
}

void frmReportPreview::askCount()
{
    if (!m_report->countToCome() || m_countAsked)
        return;
    m_countAsked = true;
    std::weak_ptr<PagedReport> shown = m_report;
    QTimer::singleShot(0, this, [this, shown] {
        if (shown.lock() == m_report)
            countRest();
    });
}

void frmReportPreview::countRest()
{
    if (!m_report->countToCome())
        return;
    // The layout still going since the page showed is waited for. One let
    // go lays its pages out afresh: the page is drawn again whole.
    if (!m_report->settle()) {
        if (laidOut([&] { m_report->pageCount(); }))
            refresh();
        else
            updateControls();
        return;
    }
    // What the count changes on the page shown: the texts that hold it.
    QVector<QRectF> changed;
    bool shown = false;
    try {
        if (const ReportPage* page = m_report->pageBeforeCount(m_page)) {
            changed = countRects(*page);
            shown = true;
        }
    } catch (const ReportError&) {
    } catch (const DbError&) {
    }
    // A later page that cannot be laid out is shown; the label keeps saying
    // the count is to come, and paging on tries again.
    if (!laidOut([&] { m_report->pageCount(); }))
        return;
    // A page that shows no count stays as it is drawn: only the label
    // takes the count. One that could not be laid out is tried again.
    if (changed.isEmpty()) {
        if (shown)
            updateControls();
        else
            refresh();
        return;
    }
    // The window keeps its place and the page is drawn again where the
    // count went in alone: each of those texts' lines across the whole page
    // (a count longer than the room its text kept may reach past the box),
    // with a box's height to spare above and below for its glyphs.
    updateControls();
    const double mm = pixelsPerMm();
    for (const QRectF& r : changed) {
        const int spare = qCeil(r.height() * mm) + 2;
        const int top = qFloor(r.top() * mm) - spare;
        const int bottom = qCeil(r.bottom() * mm) + spare;
        picPage->update(QRect(0, top, picPage->width(), bottom - top));
    }
}

void frmReportPreview::cmdPrint_Click()
{
    // The dialog offers every page: the count is known first.
    int count = m_report->pagesKnown();
    if (!m_report->complete()) {
        BusyPointer busy;
        if (!laidOut([&] { count = m_report->pageCount(); }))
            return;
        refresh();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->title());
    printer.setFromTo(1, qMax(1, count));
    ui::PrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setMinMax(1, qMax(1, count));
    if (ui::execDialog(dialog) != QDialog::Accepted)
        return;
    printTo(printer);
}

bool frmReportPreview::printTo(QPrinter& printer)
{
    // Page by page as a pass lays them out again: the printer is fed without
    // the report's pages all held.
    bool printed = false;
    try {
        if (!printer.outputFileName().isEmpty())
            refuseDatabaseFile(printer.outputFileName());
        printer.setFullPage(true);
        printer.setPageLayout(pageLayoutOf(m_report->pageSize()));
        if (printer.docName().isEmpty())
            printer.setDocName(m_report->title().isEmpty() ? m_report->templateName() : m_report->title());
        QPainter painter;
        if (painter.begin(&printer)) {
            const double s = printer.resolution() / 25.4;
            const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
            const int to = printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max();
            m_report->eachPage([&](const ReportPage& page, int number, int) {
                if (number < from)
                    return true;
                if (number > to)
                    return false;
                if (number > from)
                    printer.newPage();
                paintPage(painter, page, s);
                return true;
            });
            printed = painter.end();
        }
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
    if (printed)
        return true;
    ui::msgBox(QStringLiteral("The report could not be sent to the printer %1.").arg(printer.printerName()),
               ui::Icon::Warning, QStringLiteral("Warning"));
    return false;
}

// The file a save offers: the report's title ("Guest Bill"), not the name of
// the template it was laid out from, which a clerk does not know.
// Many reports are previewed under the window title "Report" (or "Hotel
// Report"): those offer the template's own title ("Police Report"), so that
// every report does not propose "Report.pdf". A report that names itself
// apart from the preview's title (a bill previewed under another desk's
// title: its request's sheet name, which the launch hands to the window)
// offers its own name.
static QString offeredFileName(const PagedReport& report, const QString& ownName)
{
    auto clean = [](QString s) {
        s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ._()-]+")), QStringLiteral(" "));
        s = s.simplified();
        return s.startsWith(QLatin1Char('.')) ? QString() : s;
    };
    auto namesNoReport = [](const QString& s) {
        return s.isEmpty() || s.compare(QLatin1String("Report"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("Hotel Report"), Qt::CaseInsensitive) == 0;
    };
    for (const QString& t : {clean(ownName), clean(report.title()), clean(report.templateTitle())})
        if (!namesNoReport(t))
            return t;
    return QFileInfo(report.templateName()).completeBaseName();
}

void frmReportPreview::cmdSavePdf_Click()
{
    const QString base = offeredFileName(*m_report, property(kOwnNameProperty).toString());
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ui::FileDialog dialog(this, QStringLiteral("Save as PDF"), QDir(dir).filePath(base + QStringLiteral(".pdf")),
                          QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgSavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (ui::execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveAsPdf(dialog.selectedFiles().first());
}

bool frmReportPreview::saveAsPdf(const QString& path)
{
    try {
        BusyPointer busy;
        m_report->writePdf(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

QString frmReportPreview::askFileName(const QString& caption, const QString& dialogName, const QString& suffix,
                                      const QString& filter)
{
    const QString base = offeredFileName(*m_report, property(kOwnNameProperty).toString());
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ui::FileDialog dialog(this, caption, QDir(dir).filePath(base + QLatin1Char('.') + suffix), filter);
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
        BusyPointer busy;
        m_report->writeWorkbook(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

bool frmReportPreview::saveAsCsv(const QString& path)
{
    try {
        BusyPointer busy;
        m_report->writeCsv(path);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::Icon::Critical, QStringLiteral("Error..."));
        return false;
    }
}

void frmReportPreview::cmdClose_Click() { Unload(); }

// Brings a window forward: a sub-window in its MDI area, with the main
// window over any window of its own, else on its own (a box waiting for an
// answer keeps the front, ui::keepPromptsInFront).
static void activate(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
        w = sub->window();
        if (w == sub)
            return;
    }
    w->raise();
    w->activateWindow();
}

// The control of `opener` that has the focus, else the one of it that had
// it last; null when none of its controls had it.
static QWidget* focusIn(QWidget* opener)
{
    if (!opener)
        return nullptr;
    QWidget* now = QApplication::focusWidget();
    if (now && opener->isAncestorOf(now))
        return now;
    QWidget* form = opener;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(opener); sub && sub->widget())
        form = sub->widget();
    QWidget* last = form->focusWidget();
    return last && last != form && opener->isAncestorOf(last) ? last : nullptr;
}

void frmReportPreview::setOpener(QWidget* w)
{
    m_opener = w;
    if (QWidget* focus = focusIn(w))
        m_openerFocus = focus;
    else if (m_openerFocus && !(w && w->isAncestorOf(m_openerFocus)))
        m_openerFocus = nullptr;
    // The handler that printed may go on to put the focus elsewhere in its
    // window: the last place it was put there is where it comes back to.
    if (!m_watchingFocus) {
        m_watchingFocus = true;
        onSignal(qApp, &QApplication::focusChanged, this, [this] {
            QWidget* now = QApplication::focusWidget();
            if (m_opener && now && m_opener->isAncestorOf(now))
                m_openerFocus = now;
        });
    }
}

void frmReportPreview::closeEvent(QCloseEvent* e)
{
    Form::closeEvent(e);
    // Once the area has done its own activating on the close, the opener
    // comes back, its focus where it was.
    if (e->isAccepted() && m_opener) {
        QPointer<QWidget> opener = m_opener;
        QPointer<QWidget> focus = m_openerFocus;
        QTimer::singleShot(0, opener.data(), [opener, focus] {
            if (!opener || !opener->isVisible())
                return;
            activate(opener);
            if (focus && opener->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled()
                && focus->focusPolicy() != Qt::NoFocus && !focus->hasFocus())
                focus->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
}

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

// The open preview of a template, which a print of it again shows its new
// pages in instead of stacking copies (another of the same template is
// closed); null when none is open.
static frmReportPreview* previewOf(const QString& templateName)
{
    auto& list = livePreviews();
    if (templateName.isEmpty())
        return nullptr;
    frmReportPreview* kept = nullptr;
    for (auto it = list.begin(); it != list.end();) {
        auto* p = static_cast<frmReportPreview*>(it->data());
        if (p->templateName().compare(templateName, Qt::CaseInsensitive) != 0) {
            ++it;
            continue;
        }
        if (!kept) {
            kept = p;
            ++it;
            continue;
        }
        it = list.erase(it);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            delete sub;
        else
            delete p;
    }
    return kept;
}



static frmReportPreview* showPreview(std::shared_ptr<PagedReport> report, WindowState state);

frmReportPreview* openPreview(const ReportDocument& doc, WindowState state)
{
    return showPreview(PagedReport::of(doc), state);
}

frmReportPreview* openPreview(std::shared_ptr<PagedReport> report, WindowState state)
{
    return showPreview(std::move(report), state);
}

// The window in front when a report is asked for: the active working window,
// else the active window of its own. A preview that the new one replaces
// hands on its own opener.
static QWidget* openerNow(const QString& templateName)
{
    // A window of its own that is active (Group Function printing its
    // summary bill) asked for it, not the area's window behind it; a dialog
    // that prints as it closes (a pay-mode dialog) hands on to the window
    // beneath.
    QWidget* w = nullptr;
    QWidget* active = QApplication::activeWindow();
    const bool ownWindow = qobject_cast<Form*>(active) && !qobject_cast<frmReportPreview*>(active) && !active->isModal();
    if (QMdiArea* area = forms::mdiArea(); area && !ownWindow)
        w = area->activeSubWindow();
    if (!w)
        w = active;
    QWidget* inner = w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
        inner = sub->widget();
    if (auto* p = qobject_cast<frmReportPreview*>(inner)) {
        if (p->templateName().compare(templateName, Qt::CaseInsensitive) == 0)
            return p->opener();
        return p->opener() ? p->opener() : w;
    }
    return w;
}

static frmReportPreview* showPreview(std::shared_ptr<PagedReport> report, WindowState state)
{
    const QString templateName = report->templateName();
    QWidget* opener = openerNow(templateName);
    frmReportPreview* f = previewOf(templateName);
    if (f) {
        f->setReport(std::move(report));
        f->setOpener(opener);
    } else {
        f = new frmReportPreview(std::move(report));
        f->setOpener(opener);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Form_Load();
        previews() << f;
        forms::show(f);
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QWidget* w = sub ? static_cast<QWidget*>(sub) : f;
    switch (state) {
    case WindowState::Maximised: w->showMaximized(); break;
    case WindowState::Minimised: w->showMinimized(); break;
    case WindowState::Normal: w->showNormal(); break;
    }
    if (state != WindowState::Minimised) {
        bringToFront(f);
        frontOnceHandled(f, true);
    }
    f->countIfUnseen();
    return f;
}

QList<frmReportPreview*> openPreviews()
{
    QList<frmReportPreview*> out;
    for (const auto& p : livePreviews())
        out << static_cast<frmReportPreview*>(p.data());
    return out;
}

void closePreviews()
{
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
