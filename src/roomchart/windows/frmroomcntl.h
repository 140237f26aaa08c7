#pragma once
// The room control chart "Current Room and Guest Information": every room of
// the hotel as a coloured label with the counts beneath, the information
// panel of the selected room, the room pop-up with its five actions, the
// room-ready link, the message board, and the tabs of expected arrivals,
// expected departures and in-house guests with their searches. What it shows
// is read when the window loads; a refresh runs the whole load again on the
// window as it stands, bringing the room labels it has up to date.
//
// The chart writes only the room-ready status and the message board; both go
// through the logic units of src/roomchart.

#include "chartwidgets.h"
#include "roomchart/chartstate.h"

#include "desktop/forms.h"
#include "core/money.h"

#include <QDate>
#include <QSet>
#include <QVector>
#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;

namespace hotel {

class frmroomcntl : public Form {
    Q_OBJECT
public:
    frmroomcntl();
    void Form_Load() override;

    // ---- "Room Status" tab
    QTabWidget* SSTabPesk;
    QLabel *Label18, *Label34;
    ClickLabel *lblOk, *lblMessage, *lblRefresh;
    QLineEdit *Text17, *Text18;  // business date, clock
    QFrame *PicStatus, *PicInfoRM;
    QPlainTextEdit *txtRoomInfo, *txtRoomInfoSub, *txtRoomInfoView;
    QPlainTextEdit *txtGuestInfo, *txtGuestInfoView, *txtStayInfo, *txtStayInfoSub, *txtStayInfoView;
    QPlainTextEdit *txtPayInfo, *txtPayInfoSub, *txtPayInfoView, *txtRemarks, *txtRemarksView;
    QPlainTextEdit *txtReference, *txtReferenceSub, *txtReferenceView, *txtOthers, *txtOthersSub, *txtOthersView;
    QLineEdit* txtBalance;
    QFrame *Picture1, *Picture2;     // the map's viewport and its scrolling panel
    QVector<ClickLabel*> RoomLb;     // one label per room, in room order
    QScrollBar* VScroll1;
    QFrame* Frame1;                  // the counters
    std::array<QLabel*, 3> LbRoom{}; // occupied, vacant, occupancy
    QLabel *lblDorm, *lblHouseUse, *Text1, *Text3, *Text2, *txtRes, *txtRes2, *txtNFS;
    QPushButton* cmdClose;
    QFrame* FramePopUp;
    QPushButton *cmdReservation, *cmdRegistration, *cmdServiceEntry, *cmdGuestBill, *cmdGuestCheckout;
    QTimer* TimerTime;

    // ---- the message board (in Picture1)
    QGroupBox* fremMessageBox;
    QPushButton *cmdFrontModify, *cmdHKModify, *cmdFNBModify, *cmdFrontUpdate, *cmdHKUpdate, *cmdFNBUpdate;
    QPlainTextEdit *txtFront, *txtHK, *txtFNB;
    QLabel *Label1, *Label2, *Label3, *lblMsgFront, *lblMsgHK, *lblMsgFNB;
    ClickLabel* imgClose;

    // ---- "Expected Arrival" and "Expected Departure" tabs
    QDateEdit *DtpFromDate, *DtpToDate, *DtpFromDate2, *DtpToDate2;
    QPushButton *cmdShow, *Command13, *cmdShow2, *Command1;
    QLabel *lblRoomQuantity, *lblSysDate, *lblRoomQuantity2, *lblSysDate2;
    QGroupBox *fraCheckOut, *Frame3;
    QTableWidget *msgAdvanceBooking, *msgExpectedDeparture;

    // ---- "Inhouse Guest" tab
    QComboBox *cboParameter, *cboCompany;
    QLabel *Label6, *Label7, *lblRoomQuantity3;
    QLineEdit* txtArea;
    QDateEdit* dtpArvDep;
    QPushButton *cmdShow3, *cboClose4, *cmdRefreshF;
    QGroupBox* Frame5;
    QTableWidget* msgInhouseGuest;

    // ---- values of the window
    int selectedRoom() const { return m_selectedRoom; }
    QDate loadDate() const { return m_loadDate; }
    const roomchart::Chart& chart() const { return m_chart; }
    ClickLabel* labelOfRoom(int room) const;
    // The scrolling panel's top inside its viewport, in twips.
    int mapTop() const { return m_mapTop; }
    QString bookingNo() const { return m_bookingNo; }

    // ---- handlers and procedures
    void prcRefreshRoomChart();
    void TimerTime_Timer();
    void VScroll1_Change();
    void lblRefresh_Click();
    // After each reading of the business date by the main window: a new
    // day reloads the chart, else the stay's panel reads its payments again.
    void followBusinessDate();
    void RoomLb_Click(int index);
    void RoomLb_MouseUp(int index, Qt::MouseButton button);
    void prcClearRoomInfo();
    void prcShowSelectedRoomInfo();
    void prcApplyFrontDeskRights();
    void lblOk_Click();
    void lblMessage_Click();
    void imgClose_Click();
    void prcShowMessages();
    void cmdFrontModify_Click();
    void cmdHKModify_Click();
    void cmdFNBModify_Click();
    void cmdFrontUpdate_Click();
    void cmdHKUpdate_Click();
    void cmdFNBUpdate_Click();

    void cmdReservation_Click();
    void cmdRegistration_Click();
    void cmdServiceEntry_Click();
    void cmdGuestBill_Click();
    void cmdGuestCheckout_Click();
    void cmdClose_Click();
    void cboClose4_Click();
    void Command13_Click();
    void Command1_Click();
    void cmdRefreshF_Click();

    void cmdShow_Click();
    void cmdShow2_Click();
    void cmdShow3_Click();
    void prcExpectedArrival();
    void prcClearArrivalGrid();
    void prcExpectedDeparture();
    void prcClearDepartureGrid();
    void prcClearInHouseGrid();
    void prcInHouseGuest();
    void prcSearchByDate();
    void prcSearchByCompanyCountry();
    void prcSearchByText();
    void prcFillCompanyList();
    void prcFillCountryList();
    void cboParameter_Click();
    void cboCompany_GotFocus();
    void txtArea_GotFocus();

    // The arrival grid's double click on its current row.
    void msgAdvanceBooking_DblClick();
    void prcReservationToProfile();
    // Fills the registration form from the booking kept by the double click.
    void prcReservationCheckIn();

    // The whole load again on this window (chart, grids, panel), as a new
    // window would show them; the room labels are kept and brought up to date.
    void refresh();
    // The chart opened, or refreshed in place when it is open already.
    static frmroomcntl& reload();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildUi();
    // The information panel's boxes, one under another, each as high as its
    // lines and each caption column as wide as its longest caption.
    void stackInformationPanel();
    void wire();
    void showStayPanel(int room, const QString& othersSeparator);
    void showRoomPanel(int room, roomchart::RoomClass cls);
    void showArrivalPanel(int room);
    void setRoomReadyLink(int index);
    void placeLabels();
    // The in-house grid shows these guests, with their count.
    void showInHouseRows(const RecordSet& guests);
    void notFound(QWidget* criterion);
    void startEdit(QPlainTextEdit* box, QPushButton* modify, QPushButton* update);
    void saveBoard(int department, QPlainTextEdit* box);
    int headerRoom() const;
    void moveMap(int top);
    void openService(int tab);

    QDate m_loadDate;
    QDate m_shownBusinessDate;   // the business date the chart was loaded on
    bool m_stayShown = false;    // the panel shows a stay (Pay / Bal)
    bool m_sentToClose = false;  // a "No" to not-found is moving the focus to "X"
    QString m_staySeparator;
    Money m_servicePct, m_vatPct, m_dollarRate;
    int m_selectedRoom = 0;
    int m_mapTop = 120;           // twips; the design's place at rest
    QSet<int> m_mapKeysDown;      // keys gone down while the scroll bar had the focus
    QString m_bookingNo;
    roomchart::Chart m_chart;
};

}  // namespace hotel
