#pragma once
// The sharing-guest form: the in-house guests of the stay the registration
// form shows, and the entry of one more guest of that stay. The stay's room,
// rates, card number, company and business source, its persons, reservation
// number, travel-agency mark, reference and no-posting mark are handed over
// by the registration form as it opens this one; the guest's own particulars
// are entered here. Nothing of the registration form is read after that: by
// the save it may show another stay or be closed, and the guest still goes to
// the stay he was entered for. Check In writes the guest through
// saveSharingGuest, which re-checks the person limit under the stay's lock;
// this form only shows what that save reports.

#include "desktop/forms.h"
#include "core/money.h"
#include "desktop/reportlaunch.h"
#include "core/rows.h"

#include <QVariant>
#include <array>

class QComboBox;
class QGroupBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

namespace hotel {

class frmhotel3 : public Form {
    Q_OBJECT
public:
    frmhotel3();
    void Form_Load() override;

    // ---- controls (the text-box array has no member 8)
    std::array<QLineEdit*, 30> txt1{};
    QComboBox *cboTitle, *Combo1, *cboMF, *cboGrade, *Combo4, *cboCompany, *cboRefrenceBy, *Combo3, *cboDrop;
    QComboBox *cboGuestInfo, *Combo2;
    QLineEdit *txtVisaNo, *txtVisaIssuePlace, *txtDesignation, *txtDrop, *txtregno, *txtBtaka, *txtNewDollerRate;
    QLineEdit *txtadreg, *txt17, *txtDollar, *txtBanglaTaka, *txtDiscount;
    QDateEdit *dtpPpIssueDate, *dtpBirthDate, *dtpVisaIssueDate, *dtpCheckInDate, *dtpCheckOutDate;
    QTimeEdit *dtpCheckInTime, *dtpCheckOutTime;
    QLabel *Label3, *Label4, *Label19, *lblRcard, *lblService, *lblVat;
    QListWidget* lstGuestPesk;
    QRadioButton *Option1, *Option2;
    QPushButton *cmdNew, *cmdSave, *cmdUpdate, *cmdCancel, *cmdchange, *cmdExit, *cmdRegistration, *cmdGuestMaster;
    QPushButton *cmdRoomRantModify, *cmdOk, *cmdSec;
    QTimer* TimerTime;
    QGroupBox* FrameRoomRateModify;

    // ---- public values
    bool ABC = false;          // the boxes show a guest or a copied stay
    QString strPlusPlusSub;    // the stay's tax marker for the card

    // ---- public procedures
    void prcAdditionalGuest();
    void LockAllTxtBox();
    void unLockAllTxtBox();
    // Copies the stay the registration form hands over into the form and
    // keeps what the save takes from it besides the boxes.
    void takeStay(const QVariantMap& h);

    // ---- handlers
    void lstGuestPesk_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdchange_Click();
    void cmdExit_Click();
    void TimerTime_Timer();
    bool prcCheckGuestEntry();
    void cmdUpdate_Click();
    void cmdGuestMaster_Click();
    void cmdRegistration_Click();

    // ---- the rate frame "Room Rant Modify"; the hidden discount amount is
    // the tag of txtDiscount
    void cmdRoomRantModify_Click();
    void txtDollar_KeyPress();     // Enter
    void txtDiscount_KeyPress();   // Enter
    void txtBanglaTaka_KeyPress(); // Enter
    void cmdOk_Click();
    void cmdSec_Click();

    // ---- entry fields
    void txt1_KeyDown(int i);  // Enter
    void txt1_Change(int i);
    void txt1_GotFocus(int i);
    void txt1_LostFocus(int i);
    void Combo1_KeyDown();
    void Combo1_LostFocus();
    void Combo2_KeyDown();
    void cboCompany_LostFocus();
    void cboRefrenceBy_LostFocus();
    void cboGuestInfo_LostFocus();
    void dtpCheckOutDate_LostFocus();
    void prcFillRoomRate();

    // Fills the boxes from the reservation of this number, arriving on or
    // after the business date (no control of the form starts it).
    bool prcTakeOverReservation(const QString& reservationNo);

    static QString tag(const QObject* o);
    static void setTag(QObject* o, const QString& t);

private:
    // What the registration form handed over with the stay, besides the
    // boxes it filled: the room whose guests the list shows, its persons as
    // it showed them, the stay's reservation number (its txtadreg) and its
    // public values.
    struct HandedStay {
        int room = 0;
        QString persons;
        QString reservationNo;
        int travelAgency = 0;
        QString reference = QStringLiteral("N/A");
        int noPost = 0;
    };
    HandedStay m_stay;
    report::ReportControl Cr;  // the card print, titled as the registration form's
    Money dblDollarRate;  // Taka per US$
    int intGuestProfile = 0;  // fldID of the guest shown
    QString strAuditAction, strAuditWhat;
    // The entry box (txt1(26)) holds the business date Cancel gave it, not
    // the entry of a guest shown.
    bool m_entryShowsBusinessDate = false;
    void wireEntryRules();
    void freshEntryDefaults();
    void acceptRate(bool segregated);
    int roomNo() const;
    // The room's persons and extra bed (copied from the registration) hold
    // whole numbers in range; otherwise the refusal naming the box.
    bool stayNumbersAccepted();
    // The registration form's persons, handed over, which the person limit
    // is read against; the refusal naming the box otherwise.
    bool personsAccepted();
    // Those persons read whole (0 before personsAccepted passed them).
    int handedPersons() const;
    // The 65 values of the guest row in the stay table's order.
    Row guestValues() const;
};

}  // namespace hotel
