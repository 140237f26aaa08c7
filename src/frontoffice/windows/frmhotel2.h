#pragma once
// The registration form: one stay on screen, checked in as a walk-in, a
// reservation or a group, or an in-house stay corrected with a field-by-field
// log, or its check-in cancelled. Other windows fill its controls and public
// values and then call cmdNew_Click or unLockAllTxtBox.

#include "frontoffice/ratecalc.h"
#include "frontoffice/stayedit.h"
#include "stayrow.h"
#include "core/rows.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

#include <QDate>
#include <QHash>
#include <QVariant>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

namespace hotel {

class frmhotel2 : public Form {
    Q_OBJECT
public:
    frmhotel2();
    void Form_Load() override;

    // ---- controls
    // The text-box array: 0 last name, 1 first name, 2 passport, 3 place of
    // issue, 4 issue date*, 5 birth date*, 6 occupation*, 7 address, 9 business
    // source holder, 10 purpose*, 11 coming from, 12 arrival date*, 13 arrival
    // time*, 14 nights, 15 room, 16 persons, 17 children, 18 extra beds, 19 US$
    // rack rate, 20 room type, 21 discount %, 22 rent in Taka, 23 discount in
    // Taka, 24 departure date*, 25 departure time*, 26 entry date, 27*, 28
    // remarks, 29 registration card number. (* hidden holders; 8 does not exist.)
    std::array<QLineEdit*, 30> txt1{};
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;  // nationality, guest type, purpose, occupation
    QComboBox *cboTitle, *cboMF, *cboGrade, *cboPerson, *cboDrop;
    QComboBox *cboCompany, *cboRefrenceBy, *cboCompanyPesk, *cboReferencePesk;
    QLineEdit *txtDrop, *cboGuestInfo, *txtregno, *txtDesignation, *txtVisaNo, *txtVisaIssuePlace, *txt17;
    QLineEdit *txtadreg, *txtReservation, *txtBtaka, *txtNewDollerRate, *txtNoOfNight;
    QLineEdit *txtDollar, *txtBanglaTaka, *txtDiscount, *txtService, *txtTax;  // the rate-modify panel
    QDateEdit *dtpCheckInDate, *dtpCheckOutDate, *dtpPpIssueDate, *dtpBirthDate, *dtpVisaIssueDate;
    QDateEdit *DTPickerArrival, *DTPickerDeparture;
    QTimeEdit *dtpCheckInTime, *dtpCheckOutTime;
    QCheckBox *chkTravelAgency, *chkNoPost;
    QRadioButton *Option1, *Option2;  // "Mode of Payments", "Registration List"
    QLabel *Label3, *Label4, *Label19, *lblUpgrade;
    QGroupBox *FramePesk1, *FramePesk2, *FrameRoomRateModify;
    QPushButton *cmdNew, *cmdSave, *cmdCancel, *cmdEdit, *cmdUpdate, *cmdchange, *cmdReservation, *cmdNoShow;
    QPushButton *cmdRegistration, *cmdExit, *cmdRoomRantModify, *cmdOK, *cmdSec, *cmdGuestInfo, *cmdCheckInCancle;
    QTimer* TimerTime;
    report::ReportControl Cr;  // the card print

    // ---- public values other windows read and set
    bool ABC = false;       // a stay was loaded for editing: focus defaults stay off
    bool AddEdit = false;   // edit mode: fields log their earlier values
    bool test = false;      // the Registration List was used
    QString strRegReference = QStringLiteral("N/A");
    QVariant RoomNoCH;      // the room of the stay as loaded for editing
    QVariant intRM;         // room handed to the room tests
    int intCK = 0;          // their result: 1 found
    int ResCtrlNight = 0;   // nights for the chart marks
    QString strReserv;      // the reserved room's key (RegProof)
    int intTravelAgency = 0;
    int intNoPost = 0;
    // The guest profile handed over for this registration: its check-in links
    // the stay to it. New clears it, so a later walk-in is nobody's profile.
    int intProfileId = 0;

    // ---- public procedures
    void cmdNew_Click();
    void LockAllTxtBox();
    void unLockAllTxtBox();
    void VisiPesk(bool TF_Pesk);
    void prcRoomControl();
    void prcRaseControlUpdate();
    // The room tests: the room in intRM in house (a Master row with gust = 1),
    // or reserved over the stay-edit dates; the result in intCK.
    void prcCheckRoomInHouse();
    // A hand-over from another window through the registry (keys in
    // frontoffice/handover.h): a new registration prepared or not, the
    // controls filled, the profile, the controls unlocked, the focus.
    void takeHandOver(const QVariantMap& how);

    // ---- handlers (public so that other windows and tests can run them)
    void txt1_Change(int i);
    void txt1_GotFocus(int i);
    void txt1_KeyDown(int i);  // Enter
    void txt1_LostFocus(int i);
    bool txt1_KeyAccepted(int i, int key) const;  // the digits-only fields
    void Option1_Click();
    void Option2_Click();
    void TimerTime_Timer();

    void Combo1_KeyPress();
    void Combo1_LostFocus();
    void Combo2_GotFocus();
    void Combo2_KeyPress();
    void Combo2_LostFocus();
    void Combo3_KeyDown();
    void Combo3_LostFocus();
    void Combo4_KeyDown();
    void Combo4_LostFocus();
    void dtpCheckOutDate_LostFocus();
    void DTPickerDeparture_GotFocus();
    void DTPickerDeparture_LostFocus();

    void cboTitle_KeyDown();
    void cboTitle_LostFocus();
    void cboMF_GotFocus();
    void cboMF_LostFocus();
    void cboGrade_LostFocus();
    void cboPerson_GotFocus();
    void cboPerson_LostFocus();
    void cboDrop_GotFocus();
    void cboDrop_LostFocus();
    void cboGuestInfo_KeyPress();
    void cboGuestInfo_LostFocus();
    void cboCompany_Click();
    void cboCompany_KeyPress();
    void cboCompany_LostFocus();
    void cboCompanyPesk_Click();
    void cboRefrenceBy_KeyPress();
    void cboRefrenceBy_LostFocus();
    void chkNoPost_Click();
    void chkTravelAgency_Click();

    void txtDesignation_KeyPress();
    void txtVisaNo_LostFocus();
    void txtVisaIssuePlace_LostFocus();
    void txtDrop_LostFocus();
    void txtregno_LostFocus();
    void txtNoOfNight_GotFocus();
    void txtNoOfNight_LostFocus();
    void txtReservation_KeyPress();

    void txtDollar_Change();
    void txtDollar_KeyDown();
    void txtDiscount_KeyDown();
    void txtBanglaTaka_KeyDown();
    void rateField_GotFocus(QLineEdit* e);

    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void cmdEdit_Click();
    void cmdReservation_Click();
    void cmdNoShow_Click();
    void cmdchange_Click();
    void cmdGuestInfo_Click();
    void cmdRoomRantModify_Click();
    void cmdOk_Click();
    void cmdSec_Click();
    void cmdRegistration_Click();
    void cmdCheckInCancle_Click();

    // ---- for the pickers, other forms and tests
    Money dollarRate() const { return dblDollarRate; }
    QWidget* focusTarget() const { return m_focus; }
    int saveCheck() const { return intSaveOk; }
    // Runs the reservation take-over for the room key in the tag of txtadreg.
    void prcReservationTakeOver();
    // The form's working rate panel, as the rate unit holds it.
    frontoffice::RateFrame rateFrame() const;

    static QString tag(const QObject* o);
    static void setTag(QObject* o, const QString& s);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildUi();
    void wire();
    void focusTo(QWidget* w);
    void dateDefaults();
    void prcCheckBeforeSave();
    // The amounts, counts and the stay's length within their bounds
    // (stayentry.h); a refusal is shown and the field gets the focus. The edit
    // checks the dates and nights of its own panel.
    bool entriesWithinBounds(bool editing);
    void prcCheckRoomReserved();
    // The form's own writers, over the shared ones of registration.h; the
    // check-in save runs the same writers inside its transaction.
    void prcEditLogSnapshot();
    QList<std::pair<QString, QString>> editLogValues() const;
    void prcEditLogClear();
    frontoffice::MarkMove markMove() const;
    void markedNow(const frontoffice::MarkMove& m);
    void prcNewGroupNumber();
    void logField(const QString& field, const QString& was);
    void companyChoice(const QString& name);
    void prepareGroupReservation();
    void readRates();
    void readBusinessDate();
    void setRateBoxes(const frontoffice::RateFrame& f);
    // The stay's Master columns as the form holds them, by name.
    Row stayValues() const;
    // The controls the stay row is built from (stayrow.h), for this form and the sharing-guest form.
    StayControls stayControls() const;
    QString guestName() const;

    Money dblDollarRate;  // Taka per US$ of the rate settings
    int intSaveOk = 0;
    int intSaveRoomNo = 0;
    QDate dtmMarkFrom;
    QString varEditField, strEditWas;
    QString strBookedBy;
    QWidget* m_focus = nullptr;
    // The Enter, focus-in and focus-out rules of the controls, by control.
    struct KeyRule {
        std::function<void()> enter, in, out;
    };
    QHash<const QObject*, KeyRule> m_keyRules;
    bool m_filling = false;
};

// The rate frame's US$, Taka and Discount boxes, declared typed boxes of
// the ranges the frame takes (frontoffice::frameBoxRange): the rents to the
// millionth, the discount a percentage to the hundredth, as the stay's
// Discount % takes it. The registration's and the sharing guest's frames
// both declare theirs so.
void rateFrameBoxes(QLineEdit* usd, QLineEdit* taka, QLineEdit* discount);
// The boxes before a rule reads them: each is read by its reader, and one
// holding no number its kind takes ("45OO", "12abc", "4.500,00") is refused
// naming it, with the focus on it. An empty box and "N/A" pass (they are 0).
bool rateFrameBoxesRead(QLineEdit* usd, QLineEdit* taka, QLineEdit* discount);

}  // namespace hotel
