#pragma once
// The sales day sheets' one window: an entry date, a grid of numbered rows
// edited in place through a floating text box and a floating date picker, and
// New Row, Delete, Save (every row), Refresh, Find, Preview and Close. What a
// sheet is (its table, columns, captions, editors, template) comes from its
// description (sales/daysheet.h); the six sheets are one-line subclasses, so
// that each keeps its own instance and name.
//
// The grid is addressed as the flexible grid it stands for: row 0 holds the
// captions, column 0 the serial numbers, rows 1 to Rows()-1 the entries.
// Moving the current cell (a click, an arrow, Enter, Find, a load) writes the
// editor into the cell left, loads it from the cell entered and shows it over
// that cell. The window remembers which day it loaded and which serial each
// row was loaded with; Save and Delete act on that day and those entries only.

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "sales/daysheet.h"

#include <QDate>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class DaySheetWindow : public Form {
    Q_OBJECT
public:
    explicit DaySheetWindow(const sales::SheetDescription& description);
    void Form_Load() override;
    const sales::SheetDescription& description() const { return m_sheet; }

    QGroupBox* fraCheckOut;      // the working area
    QDateEdit* DtpEntryDate;     // "Entry Date :"
    QTableWidget* msgCheckOut;   // the grid
    QLineEdit* txtGrid;          // floating editor of the text columns
    QDateEdit* dtpGrid;          // floating editor of the date columns
    QLineEdit* TxtFind;          // a serial number to go to
    QLabel* lblSysDate;          // the business date
    QLabel* lblRoomQuantity;     // "Total Record"
    QPushButton* cmdNewRow;      // "&New Row"
    QPushButton* Cmddelete;      // "&Delete"
    QPushButton* cmdadd;         // "&Save"
    QPushButton* cmdRefresh;     // "&Refresh"
    QPushButton* cmdprint;       // "&Preview"
    QPushButton* cmdClose;       // "&Close"
    report::ReportControl CR;    // preview window "Sales Report"

    void DtpEntryDate_KeyDown();  // Enter: loads the entry date's rows
    void cmdRefresh_Click();
    void cmdNewRow_Click();
    void Cmddelete_Click();
    void cmdadd_Click();
    void TxtFind_KeyPress();      // Enter: goes to the typed serial number
    void cmdprint_Click();
    void cmdClose_Click();
    void msgCheckOut_Click();     // shows the editor of the current column
    void txtGrid_KeyPress();      // Enter in the text editor
    void dtpGrid_KeyDown();       // Enter in the date picker
    void dtpGrid_LostFocus();
    void ClearGrid();

    // ---- the grid as the flexible grid it stands for
    int Rows() const;
    int Cols() const;
    int Row() const;
    int Col() const;
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Makes (row, col) the current cell, running the cell-change sequence.
    void setCurrentCell(int row, int col);
    // The day the grid holds, once loaded.
    std::optional<QDate> loadedDay() const { return m_day; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setRows(int rows);
    void fillRows(const QVector<sales::SheetEntry>& entries);
    void showCount(int count);
    void openEditorOnFirstCell();
    void forgetEditors();
    void cellChanged(int row, int col, int prevRow, int prevCol);
    void LeaveCell(int row, int col);
    void EnterCell(int row, int col);
    qint64 loadedSerial(int row) const;
    void setLoadedSerial(int row, qint64 serial);
    bool isDataCell(int row, int col) const;
    QVector<sales::SheetEntry> readDay();

    sales::SheetDescription m_sheet;
    std::optional<QDate> m_day;
    // The cell the editors were last loaded from: only that cell takes
    // their value when it is left (never a cell of reloaded contents).
    int m_editorRow = -1;
    int m_editorCol = -1;
    bool m_moving = false;
};

class frmSalesReservation : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesReservation() : DaySheetWindow(sales::sheets::reservation()) {}
};
class frmSalesBanquetLeads : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesBanquetLeads() : DaySheetWindow(sales::sheets::banquetLeads()) {}
};
class frmSalesCommentsOrObservations : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesCommentsOrObservations() : DaySheetWindow(sales::sheets::comments()) {}
};
class frmSalesOfferLetters : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesOfferLetters() : DaySheetWindow(sales::sheets::offerLetters()) {}
};
class frmSalesGuestEntertainments : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesGuestEntertainments() : DaySheetWindow(sales::sheets::guestEntertainments()) {}
};
class frmSalesOtherActivities : public DaySheetWindow {
    Q_OBJECT
public:
    frmSalesOtherActivities() : DaySheetWindow(sales::sheets::otherActivities()) {}
};

}  // namespace hotel
