#pragma once
// The sharing-guest form: the in-house guests of the stay the registration
// form shows, and the entry of one more guest of that stay. The stay's room,
// rates, card number, company and business source come from the registration
// form; the guest's own particulars are entered here. Check In writes the
// guest through saveSharingGuest, which re-checks the person limit under the
// stay's lock; this form only shows what that save reports.

#include "common/forms.h"
#include "common/rows.h"

#include <QVariant>
#include <array>

class QComboBox;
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

    // ---- public values
    bool ABC = false;          // the boxes show a guest or a copied stay
    QString strPlusPlusSub;    // the stay's tax marker for the card

    // ---- public procedures
    void prcAdditionalGuest();
    void LockAllTxtBox();
    void unLockAllTxtBox();
    // Copies the stay the registration form hands over into the form.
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

    static QString tag(const QObject* o);
    static void setTag(QObject* o, const QString& t);

private:
    double dblDollarRate = 0;
    int roomNo() const;
    // The 65 values of the guest row in the stay table's order.
    Row guestValues() const;
};

}  // namespace hotel
