#pragma once
// The availability chart "Reservation Control Chart Occupied,Vacant,Occupancy"
// (opened from the front-office menu's "Reservation Control", the toolbar and
// the night-audit centre's "Room Occupency Report"). "&View" purges the stale
// booked room-nights and shows, per date of the range with a booked night,
// the nights of each room type, the rooms, occupied, out of order and vacant
// and the occupancy; "&Report" prints the chart table, "&Forecast" the
// history and forecast. The hidden "Process" and "Control Sheet" rebuild and
// print the control sheet. The figures come from reservationcharts/availability.h;
// this window only gathers the dates and the type and draws the grid.

#include "reservationcharts/availability.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace hotel {

class ControlEvents;

class frmcontrol : public Form {
    Q_OBJECT
public:
    frmcontrol(QWidget* parent = nullptr);
    void Form_Load() override;

    QProgressBar* ProgressBar1;
    QDateEdit* dtpFirst;
    QDateEdit* dtpSecond;
    QDateEdit* dtpStatusDate;
    QComboBox* cboRoomStatus;   // "ALL TYPES" or one room type
    QPushButton* cmdShow;       // "&View"
    QPushButton* cmdprint;      // "&Report"
    QPushButton* cmdprint2;     // "&Forecast"
    QPushButton* cmdclose;      // "&Close"
    QPushButton* cmdRefresh;    // "Re&fresh": below the visible part of the buttons
    QPushButton* cmdContShet;   // "Process": hidden
    QPushButton* cmdSheet;      // "Control Sheet": hidden
    QLineEdit* txtFdate;        // the business date; the day count starts there
    QLineEdit* txtLdate;        // a typed date, checked on its own
    QTableWidget* FlxGrid1;
    report::ReportControl CrystalReport2;  // the chart and the control sheet
    report::ReportControl CrystalReport3;  // the history and forecast

    // Day columns prepared in the grid: last date - txtFdate + 1.
    int DayCount = 0;

    void cmdShow_Click();
    void ClearChartGrid();
    void FlxDisplay();
    void SetChartHeader();
    void FillOccupancyAllTypes();
    void FillOccupancyOneType();
    void cmdprint_Click();
    void cmdClose_Click();
    void cmdRefresh_Click();
    void cmdContShet_Click();
    void cmdSheet_Click();
    void cmdprint2_Click();

    void dtpFirst_LostFocus();
    void dtpStatusDate_LostFocus();
    void dtpStatusDate_KeyDown();  // Enter
    void txtFdate_GotFocus();
    void txtLdate_GotFocus();
    void txtLdate_KeyPress();      // any key but Enter and the left, up and right arrows
    void txtLdate_LostFocus();

    // The chart of the last "&View".
    const availability::Chart& chart() const { return m_chart; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QDate storedBusinessDate();
    void setCell(int row, int column, const QString& text, quint32 background, quint32 foreground);
    void setTotalCell(int row, const QString& text);
    // The date columns, with the colours of the TOTAL ROOM row and of the
    // texts on light cells.
    void drawDays(quint32 roomsBackground, quint32 text);
    availability::Chart m_chart;
    ControlEvents* m_events = nullptr;
};

}  // namespace hotel
