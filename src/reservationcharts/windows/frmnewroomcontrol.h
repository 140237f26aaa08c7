#pragma once
// "Room Control Chart...": the front office's month-by-day reservation chart.
// One row per room of the chosen type (or of all types) for the month of the
// month picker, one column per day with the night's text: red where the
// chart table holds a mark, teal where it holds none. A clerk overwrites a
// night through a floating editor, saves the nights changed ("&Add"), finds
// a room or a mark, and prints what the table holds.
//
// The grid is addressed as the flexible grid it stands for: row 0 holds the
// day headings, column 0 the room numbers, columns 1 to 31 the nights,
// column 32 the room type. Every change of the current cell, by the clerk or
// by the program (Enter, the find), runs the grid's three cell events in
// their order: the cell left takes what was typed into the editor
// (LeaveCell), the editor takes the text of the cell entered (EnterCell) and
// moves over it (RowColChange, which runs Click). A fill walks the grid with
// these events held off.
//
// Each night keeps the text the fill read: the save writes only the nights
// whose text differs from it, for the month filled, and only while the table
// still holds that text (reservationcharts/controlsave.h).

#include "desktop/forms.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace hotel {

class frmNewRoomControl : public Form {
    Q_OBJECT
public:
    frmNewRoomControl();
    void Form_Load() override;

    QComboBox* cboRoomStatus;     // "Room Status :": "ALL TYPES", then the room types
    QDateEdit* dtpSearchDate;     // "Search Month :"
    QLineEdit* TxtFind;           // "Room # :", the finder
    QLabel* lblRoomQuantity;      // " Total Room = n"
    QGroupBox* fraCheckOut;       // the chart frame
    QTableWidget* msgCheckOut;    // the chart
    QLineEdit* txtGrid;           // the cell editor
    QLabel* lblBR;                // the editor's default entry text (empty)
    QGroupBox* Frame3;            // the room check list, out of sight
    QListWidget* LvwRoomNumber;
    QPushButton* cmdSelectAll;    // "&Select All"
    QPushButton* cmdDeselectAll;  // "&Deselect All"
    QPushButton* cmdadd;          // "&Add": the save
    QPushButton* cmdRefresh;      // "&Refresh": all room types
    QPushButton* cmdprint;        // "&Preview"
    QPushButton* cmdClose;        // "&Close"
    report::ReportControl Cr;     // preview window "Reservation Control"

    void prcFillChart(const QString& view);
    void cboRoomStatus_Click();
    void dtpSearchDate_KeyDown();  // Enter: all room types for the picker's month
    void msgCheckOut_Click();
    void msgCheckOut_EnterCell();
    void msgCheckOut_LeaveCell(int row, int col);
    void msgCheckOut_RowColChange();
    void txtGrid_GotFocus();       // the focus rule
    void txtGrid_KeyPress();       // Enter: the Enter rule
    void cmdadd_Click();
    void TxtFind_KeyPress();       // Enter: the find
    void cmdprint_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();

    // ---- the grid as the flexible grid it stands for
    int Rows() const;
    int Cols() const;
    int Row() const;
    int Col() const;
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Colours of a cell as &HBBGGRR codes, as the fill gave them.
    quint32 CellBackColor(int row, int col) const;
    quint32 CellForeColor(int row, int col) const;
    // Makes (row, col) current, running the cell events.
    void setCurrentCell(int row, int col);
    // The month and year the grid was last filled for.
    std::optional<QDate> filledMonth() const { return m_filled; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QTableWidgetItem* newCell(int row, int col) const;  // a cell as the grid makes them, not yet in it
    void cellChanged(int row, int col, int prevRow, int prevCol);
    void loadEditor(const QString& text);
    void focusEditor();
    static bool isDayColumn(int col);

    std::optional<QDate> m_filled;
    // What the program last put into the editor: the editor counts as typed
    // into only while its text differs from it.
    QString m_editorLoaded;
    bool m_filling = false;   // a fill walks the grid: no cell events
    bool m_moving = false;    // one change of the current cell at a time
    bool m_focusRuleRan = false;
    // The room list's selection flags: cleared at load, never set.
    bool m_selectRooms = false;
    bool m_selectTypes = false;
};

}  // namespace hotel
