#pragma once
// The reservation form ("Reservation Ertry"): one reserved room of a booking
// on screen at a time. The booking number stands in txtregno and the shown
// room's key (RegProof) in its tag. A new booking is entered and saved under
// the next number, further rooms are added one by one, a stored room is
// shown, changed, upgraded or cancelled, advances are refunded, and the
// letters and the pre-check-in card print.
//
// Other windows hand a booking over by setting txtregno (text and tag) and
// calling Display_rec (and prcCullectId); they start a new booking with
// cmdNew_Click, empty the form with Clear and enable its fields with ENADSA.
// The saves are the logic of reservations/booking.h; this window gathers the
// values, asks its questions before a save and shows what came of it.
//
// The file is split by concern: frmhotel1.cpp the layout and wiring,
// frmhotel1_fields.cpp the entry fields, look-ups and the display,
// frmhotel1_save.cpp the buttons.

#include "desktop/combocode.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "reservations/booking.h"
#include "reservations/letters.h"

#include <QHash>
#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace hotel {

namespace reservations {
// The booking windows' failure box (what a save, an update, an add or a
// search of theirs stopped): its text titled "Message", information icon.
inline ui::FailureBox bookingFailureBox() { return {QStringLiteral("Message"), ui::Icon::Information}; }
}  // namespace reservations

class frmhotel1 : public Form {
    Q_OBJECT
public:
    frmhotel1();
    ~frmhotel1() override;
    void Form_Load() override;

    // ---- controls (named as on the form)
    QLineEdit *txtregno, *txtReservation, *txtFName, *txtLName, *txtPassport, *txtNo_Night, *txtFlt, *txtfltETD;
    QLineEdit *txtAddress, *txtPhone, *txtRoomNo, *txtNoOfRoom, *txtRate, *txtEtd, *txtAdult, *txtChild, *txtInfant;
    QLineEdit *txtDiscountTk, *txtService, *txtVAT, *txtInclusion, *txtRemarks, *txtChargeCode, *txtAdvance;
    QLineEdit* txtReseCancel;
    QComboBox *cboTitle, *cboGrade, *cboBilling, *cboPayMethod, *cboPickup, *cboDrop, *cboNational;
    QComboBox *txtCompany, *txtCaller, *cboRType, *cboRefrenceBy, *cboSmoking, *cboCompanyNew, *cboGuest;
    QDateEdit *DTPicker1, *txtDep_date, *txtToday;
    QTimeEdit *dtpArrivalTime, *dtpDepartureTime;
    QListWidget *ListRese, *lstAdvance;
    QLabel *lblRoomNo, *lblUser, *Label6, *lblRefId;
    // Shown while the service charge and VAT are the chosen company's own
    // (the sales master's terms) rather than the hotel's.
    QGroupBox *FrameReseCancel, *FrameRefundAdvance;
    QPushButton *cmdNew, *cmdSave, *cmdMore, *cmdSave2, *cmdEdit, *cmdUpdate, *cmdUpgrade, *cmdSegregation;
    QPushButton *cmdSearch, *cmdSearchRegistration, *CmdAdvPayment, *cmdcancle, *Cmddelete, *cmdRefund;
    QPushButton *cmdOK, *cmdCancel, *cmdOK2, *cmdCancel2, *cmdConfirmation, *cmdConfirmation2, *cmdMultiConf;
    QPushButton *cmdRegistrationBlank, *cmdGroupFolio, *cmdPaymentReport, *cmdExit;
    report::ReportControl Cr, CrTARN, CrPesk;  // multi-room letter; single-room letter; cards and detailed letter

    // ---- values the form keeps
    qint16 UpgradeFlag = 0;
    QString CompanyVendorId = QStringLiteral("N/A");  // held, never stored; the company master has no VendorId yet
    QString CompanyCatalogId = QStringLiteral("N/A");
    // The e-mail the last contact pick put into txtAddress: a company with
    // no contacts keeps only what the clerk typed there.
    QString ContactPickEmail;
    QString AuditAction;
    clsComboCode* GuestPicker = nullptr;
    Money settingsService, settingsVat, settingsDollar;  // srt2, read at load

    // ---- public procedures
    void cmdNew_Click();
    void Clear();
    void ENADSA(bool tf);
    void Display_rec();
    // A stored booking shown as the template of a new one: what belonged to
    // the stored booking alone (its booking day, its room in the header)
    // is not the new booking's.
    void copiedAsNewBooking();
    void prcCullectId();
    void prcCullectIdSub();

    // ---- buttons
    void cmdSave_Click();
    void cmdMore_Click();
    void cmdSave2_Click();
    void cmdEdit_Click();
    // The booking lists run modally; the room picked there is shown to edit.
    void editFromTheLists();
    void cmdUpdate_Click();
    void cmdUpgrade_Click();
    void cmdSegregation_Click();
    void cmdSearch_Click();
    void cmdSearchRegistration_Click();
    void CmdAdvPayment_Click();
    void cmdcancle_Click();
    void Cmddelete_Click();
    void cmdRefund_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdOK2_Click();
    void cmdCancel2_Click();
    void cmdConfirmation_Click();
    void cmdConfirmation2_Click();
    void cmdMultiConf_Click();
    void cmdRegistrationBlank_Click();
    void cmdGroupFolio_Click();
    void cmdPaymentReport_Click();
    void cmdExit_Click();
    // The prints the buttons and the saves run.
    void prcConfirmation();
    void prcMultiConfirmation();
    void prcConfirmationDetails();  // no button starts it
    void prcPreCheckInCard();

    // ---- lists and look-ups
    void ListRese_Click();
    void lstAdvance_Click();
    void prcListRooms();
    void txtCompany_Click();
    void txtCaller_Click();
    void cboCompanyNew_Click();
    void cboGuest_Click();
    void prcRoomTypeRate();

    // ---- entry fields: leaving, Enter, entering (tests call them as the clerk's keys would)
    void txtEtd_LostFocus();
    void txtAdult_Click();
    void txtRate_LostFocus();
    void txtDiscountTk_LostFocus();
    void txtNo_Night_GotFocus();
    void txtNo_Night_LostFocus();
    void txtDep_date_LostFocus();
    void DTPicker1_LostFocus();
    void txtReservation_KeyPress();
    void txtRoomNo_GotFocus();
    void txtRoomNo_LostFocus();
    void txtRemarks_KeyPress();
    void txtRoomNo_KeyPress();
    void txtCaller_LostFocus();
    void txtCompany_LostFocus();
    void cboRType_LostFocus();
    void cboRType_KeyPress();
    void cboNational_KeyPress();
    // The combo boxes' defaults on leaving (cboBilling, cboPayMethod, cboPickup,
    // cboDrop, cboTitle, cboGrade, cboRefrenceBy, cboSmoking).
    void combo_LostFocus(QComboBox* c);
    // A text box's rule on leaving: "N/A", upper case, "1" or "0".
    void text_LostFocus(QLineEdit* e);

    // ---- for other windows and tests
    QWidget* focusTarget() const { return m_focus; }
    // A hand-over's "focus": the box of that name takes the focus.
    void focusNamed(const QString& name);
    static QString tag(const QObject* o);
    static void setTag(QObject* o, const QString& s);
    // The form's values as the saves take them.
    reservations::Booking booking() const;
    reservations::LetterForm letterForm() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Events {
        std::function<void()> gotFocus, lostFocus, enter;
    };
    void buildUi();
    void wire();
    void on(QWidget* w, Events ev);
    void focusTo(QWidget* w);
    void focusNext(QWidget* w);
    bool emptyFieldRefused();
    void rackRateByAdults(bool* found, Money* rack);
    void showStoredState();
    void askForClash(int room);
    void savedBooking(const reservations::BookingResult& r);
    void printLetter(report::ReportControl& control, const report::ReportRequest& r);

    QHash<QObject*, Events> m_events;
    QList<QWidget*> m_tabOrder;
    QWidget* m_focus = nullptr;
    bool m_leaving = false;  // a field's leave handler is running
};

}  // namespace hotel
