#pragma once
// The service entry form: the front-office cashier's window onto one in-house
// folio. Its posting tab loads a room's stay, prepares a charge, an
// adjustment or a payment (the charge options, the narration pickers, the
// service charge and VAT, the payment dialog) and posts it through
// folio::postToFolio; its bill tab and its check-out and day-close tab carry
// their controls: the open folio's guest and company bills, and after an
// access word the check-out and the hold check-out (folio/checkout.h), each
// followed by the closed folio's final bill.
//
// Other windows hand a room over with handOver() (or by opening "frmservice"
// by name with {"tab": 0|1|2, "room": ..., "amount": ...}): the reset, the
// tab, the room in that tab's box; the room is looked up only when the user
// presses Enter in the box or leaves it.
//
// Split by concern: frmservice.cpp (layout, load, lookup, reset, timer,
// entry boxes), frmservice_options.cpp (charge options, service charge and
// VAT, the buttons), frmservice_save.cpp (the save), frmservice_checkout.cpp
// (the bill tab and the check-out), frmservice_dayclose.cpp (the day close
// and the room rent).

#include "desktop/forms.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "folio/chargecatalogue.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace hotel {

namespace folio {
struct CheckOutResult;
}

class frmservice : public Form {
    Q_OBJECT
public:
    frmservice();
    void Form_Load() override;

    // ---- tabs of SSTab1: 0 "Posting", 1 "Bill Preview / Print", 2 "Check Out / Day Close"
    QTabWidget* SSTab1;

    // ---- tab 0, the posting
    QLineEdit* Text2;          // room number
    QPlainTextEdit* Text3;     // guest names, one a line
    QPlainTextEdit* Text4;     // their passports
    QLineEdit *Text5, *txtSubRM, *Text10, *Text9, *txtbill, *Text11, *Text16, *Text15;
    QLabel *lblMasterRoom2, *lblTotalAmount, *lblAdvanceRM, *lblMoneyReceipt;
    QGroupBox *Frame4, *Frame6;
    QLineEdit *txtSer, *txtTax;                   // service-charge and VAT percentages
    QRadioButton *Option21, *Option22, *Option23;  // "Service", "VAT", "Don't Add"
    // The charge options of Frame4, named as on the form (folio::chargeCatalogue()).
    QRadioButton *Option9, *Option42, *Option5, *Option1, *Option2, *Option11, *Option4, *Option10;
    QRadioButton *OptionRes, *Option19, *OptionRoom, *Option7, *OptionBar, *Option13, *Option27, *Option6;
    QRadioButton *Option37, *Option29, *Option18, *Option32, *Option34, *Option33, *Option36, *Option31;
    QRadioButton *Option16, *Option17, *Option14, *Option15, *Option38, *Option12, *Option3, *Option8;
    QRadioButton* Option25;    // caption-less: no charge chosen yet
    QPushButton *cmdSegregation, *cmdSave, *Command6, *cmdMore, *cmdEdit, *cmdClose;

    // ---- tab 1, the bills
    QLineEdit *Text17, *txtMasterRoom;
    QPushButton *Command2, *Command1, *cmdGroupBill, *cmdSplitBill, *close2;
    QComboBox* cboCompany;
    QRadioButton *OptionAllDate, *OptionByDate;
    QGroupBox *FrameDate, *Frame21;
    QDateEdit *dtpFirst, *dtpSecond;
    QListWidget *ListRoom, *ListService;

    // ---- tab 2, check-out and day close
    QLineEdit *Text29, *txtrrr, *Text33, *Text36, *Text1;
    QLabel* Label14;
    // Shown while an entry typed before another desk closed the day is still
    // open: it now counts on the new business date.
    QLabel* lblDateMoved = nullptr;
    bool entryStarted() const;
    QPushButton *cmdDiscount, *Command15, *cmdadjust, *cmdCheckOut, *cmdHold, *cmdCheckoutMaster;
    QPushButton *cmdRoomCharge, *cmdclose1, *Command14, *Command13;
    QRadioButton* optCounterMaster;
    QListWidget* lstSubroom;

    QTimer* TimerDate;
    report::ReportControl CrystalReport1;  // the money receipt

    // ---- form-level values
    bool PaymentEntry = false;     // the entry is a money line
    int RoomRentPostedToday = 0;
    qint64 StayGroupNo = 0;        // DD of the loaded stay
    int StayNoPost = 0;
    Money DollarRate;         // srt2's Taka per US$, for the bill prints
    QString AuditAction, AuditWhat;

    // The option of a control name, nullptr when there is none.
    QRadioButton* option(const QString& control) const;
    // Takes a room handed over by another window (the room chart, the
    // group check-out): reset for the posting tab, the tab, the room into its
    // box, an amount into Text11, the focus where that tab wants it.
    void handOver(int tab, const QString& room, const QString& amount = {});
    QWidget* focusTarget() const { return m_focus; }
    void focusTo(QWidget* w);

    // ---- load, lookup, reset, timer, entry boxes
    void Command6_Click();
    void LoadRoomForPosting();
    void TimerDate_Timer();
    void Text2_Click();
    void Text2_KeyPress(int key);
    void Text2_LostFocus();
    bool Text2_Validate();          // false: not a number, emptied
    void Text9_GotFocus();
    void Text9_KeyPress(int key);
    void Text9_LostFocus();
    void txtbill_KeyPress(int key);
    bool Text11_KeyPress(int key, const QString& text);  // false: the key does not reach the box
    void Text11_LostFocus();
    void SSTab1_Click();
    void Text17_KeyPress(int key);

    // ---- charge options and the service charge
    void chargeOption_Click(const QString& control);
    void Option25_Click();
    void CheckRoomRentToday();
    void ComputeServiceAndVat();
    void ClearServiceAndVat();
    void Option21_Click();
    void Option22_Click();
    void Option23_Click();
    void Option21_KeyDown(int key);
    void Option22_KeyDown(int key);
    void Option23_KeyDown(int key);
    void txtSer_KeyDown(int key);
    void txtTax_KeyDown(int key);

    // ---- buttons
    void cmdDiscount_Click();
    void cmdMore_Click();
    void cmdEdit_Click();
    void cmdSegregation_Click();
    void cmdClose_Click();
    void lblMoneyReceipt_Click();
    void Command15_Click();
    void cmdadjust_Click();
    void OptionAllDate_Click();
    void OptionByDate_Click();
    void ListRoom_Click();
    void EnableOutletOptions(bool on);

    // ---- the save
    void cmdSave_Click();

    // ---- bills and check-out (frmservice_checkout.cpp)
    QPushButton *cmdHoldRePre, *cmdGroupFunction;
    bool BillRoomFound = false;    // Text17's room has an in-house stay
    QString CheckOutMode;          // "Check Out", "Group Check Out" or empty
    void LoadBillRoom();
    void Command2_Click();         // guest bill of the open folio
    void Command1_Click();         // company bill of the open folio
    void cmdSplitBill_Click();     // shows the split folio, handing nothing over
    void Text29_KeyPress(int key);
    void txtrrr_KeyPress(int key);
    std::optional<int> checkOutBoxRoom();
    int postingRoom() const;
    void cmdCheckOut_Click();
    void cmdHold_Click();
    void cmdHoldRePre_Click();
    void cmdGroupFunction_Click();  // the group check-out window, on top of this form
    // Group check-out mode: the dues scan of the master room's sub rooms
    // (frmGroupSubDue); false when the check-out waits.
    bool groupDuesSettled(int room);
    // Check-out mode on an active group master with sub rooms: the new-master
    // picker is shown and the check-out waits for cmdCheckoutMaster.
    bool offerNewMasterRoom(int room);
    void cmdCheckoutMaster_Click();
    // Another window checked rooms out (the group check-out): the tab keeps
    // no note of sub rooms that have left, and no lit Check Out for a room
    // no longer in house.
    // The group's listed rooms (and, with typedRoomToo, the room typed in the
    // check-out box) that have left are forgotten.
    void roomsLeft(bool typedRoomToo = true);
    int listedRoom(int row) const;
    // asMaster: the room leaves as its group's master (the group check-out,
    // the master check-out with a new master room).
    void finishCheckOut(const folio::CheckOutResult& r, int room, bool asMaster);
    // The closed folio's bill after a check-out or a hold, once its
    // transaction has ended: the duplicate bill window takes the registration
    // (a check-out also sets it as the checked-out one) and the cashier has it
    // looked up and printed there.
    void printFinalBill(const QString& rcard, bool checkedOut);
    report::ReportControl BillReport;

    // ---- the day close and the room rent (frmservice_dayclose.cpp)
    QLabel* Label12;   // "Please wait while closing day . . . . ."
    QLabel* Label1;    // the backup location after a close
    report::ReportControl LedgerReport;
    // The day-close and room-rent access words typed into Text29; false
    // when the text is neither.
    bool CloseAccessTyped();
    void cmdclose1_Click();
    void cmdRoomCharge_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildUi();
    void buildDayClose(QWidget* tab);
    void wire();
    void readRates(bool intoEntry);
    void readBusinessDate();
    void showTotal();
    void selectOption(QRadioButton* r);
    void noChargeChosen();
    void openPicker(folio::Picker p);
    void setFrame6(folio::Change c);
    void setMoneyLine(folio::Change c);
    void printReceipt(const QString& number);

    QHash<QString, QRadioButton*> m_options;
    QWidget* m_focus = nullptr;
    void lookUpPostingRoom();  // one lookup of the room box
    bool m_lookingUp = false;
    bool m_leftWhileLookingUp = false;  // the room box left during its lookup
    // The registration card of the stay the posting boxes were last loaded
    // for; empty after the reset. A lookup of another stay empties the
    // amount, which belonged to that stay.
    QString m_postingRcard;
};

}  // namespace hotel
