#pragma once
// The preview window of a printed report: a working window in the MDI area,
// opened maximised, titled as the report asks. It pages forward and back,
// zooms, prints (printer dialog), saves the report as PDF and exports its
// table as a workbook or CSV. It shows a PagedReport: a page is laid out when
// it is reached and only the last few are kept, so a report of thousands of
// pages holds about as much as one of ten.

#include "desktop/forms.h"
#include "reportengine/report.h"

#include <QList>
#include <QPointer>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace hotel::report {

class frmReportPreview : public Form {
    Q_OBJECT
public:
    explicit frmReportPreview(std::shared_ptr<PagedReport> report);
    explicit frmReportPreview(ReportDocument doc);
    static constexpr double kFirstZoom = 1.0;  // paper size on the screen
    void Form_Load() override;

    PagedReport& report() const { return *m_report; }
    // A print of the same template again: its new pages in this window, from
    // the first page.
    void setReport(std::shared_ptr<PagedReport> report);
    QString templateName() const { return m_report->templateName(); }
    int currentPage() const { return m_page; }  // from 0
    // The pages known: the count once it is known, else those laid out so far
    // (the page label then shows "..." after it).
    int pageCount() const { return m_report->pagesKnown(); }
    bool complete() const { return m_report->complete(); }
    // The first page is shown before the pages are counted (a template that
    // counts them as it lays them out): its count is drawn blank, and the
    // rest is counted once the page has shown, then filled in and drawn again.
    bool countToCome() const { return m_report->countToCome(); }
    // A preview that will not paint (opened minimised, or in a main window
    // not shown) has the rest counted at once: no paint would ask for it.
    void countIfUnseen();
    double zoom() const { return m_zoom; }
    QString pageText(int page) const { return m_report->pageText(page); }
    QString text() const { return m_report->text(); }

    void showPage(int page);
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void cmdZoomIn_Click();
    void cmdZoomOut_Click();
    void setZoom(double zoom);     // 1.0 = paper size on the screen; kept within 0.25 .. 4
    void cmdPrint_Click();         // the printer dialog, then the print
    bool printTo(QPrinter& printer);
    void cmdSavePdf_Click();       // asks for the file name, then saveAsPdf()
    bool saveAsPdf(const QString& path);  // a failure is shown; false then
    // Export: the report's detail rows with their captions and its totals, as a
    // workbook (.xlsx) or CSV; each asks for the file name, then writes it.
    void cmdExportWorkbook_Click();
    void cmdExportCsv_Click();
    bool saveAsWorkbook(const QString& path);  // a failure is shown; false then
    bool saveAsCsv(const QString& path);
    void cmdClose_Click();

    // The window that asked for the report (the working window in front when
    // it was printed): closing the preview brings it back, not whichever
    // window the MDI area would activate next, with the focus in the
    // control of it that had it last (the box the clerk was in, or the one
    // the printing handler went on to), so that keys go on from there.
    QWidget* opener() const { return m_opener.data(); }
    void setOpener(QWidget* w);

    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QPushButton* cmdZoomOut;
    QPushButton* cmdZoomIn;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdExportWorkbook;
    QPushButton* cmdExportCsv;
    QPushButton* cmdClose;
    QLabel* lblPage;
    QLabel* lblZoom;
    QWidget* picPage;  // the page shown, drawn as it shows

    // Paints the page shown into `area` of the page view (white paper, then
    // the page's items clipped to it).
    void paintShownPage(QPainter& p, const QRect& area);
    double pixelsPerMm() const;  // the page view's, at the zoom

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The preview draws no mark of its focus: taking it or losing it (a
    // print bringing another preview forward) draws nothing again.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void refresh();
    void updateControls();
    void countRest();
    void askCount();  // the rest counted once the events now due are delivered
    QString askFileName(const QString& caption, const QString& dialogName, const QString& suffix, const QString& filter);

    std::shared_ptr<PagedReport> m_report;
    int m_page = 0;
    double m_zoom = kFirstZoom;
    QScrollArea* m_scroll = nullptr;
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_openerFocus;  // the opener's control that had the focus last
    bool m_watchingFocus = false;
    bool m_countAsked = false;  // the count after the first showing is on its way
    bool m_labelToCome = false;  // the label says the count is to come
};

// Opens a preview of the document (run() calls it for the preview destination)
// and brings it to the front, also over the window that asked for it. A
// preview of the same template still open takes the new pages instead:
// printing a report again shows them in its window rather than stacking
// another.
frmReportPreview* openPreview(const ReportDocument& doc, WindowState state = WindowState::Maximised);
frmReportPreview* openPreview(std::shared_ptr<PagedReport> report, WindowState state = WindowState::Maximised);
// The previews open now, oldest first.
QList<frmReportPreview*> openPreviews();

}  // namespace hotel::report
