#pragma once
// "Advance Payment (Reservation)": an advance on the booking the reservation
// form hands over (its number and the booked room's key). The save is
// saveAdvance (advance.h), one transaction; the receipt prints after it.

#include "accounts/desk/advance.h"
#include "desktop/forms.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmadvpayment : public Form {
    Q_OBJECT
public:
    frmadvpayment(QWidget* parent = nullptr);
    void Form_Load() override;
    // The booking number and the room key of the reservation form.
    void setBooking(const QString& regno, const QString& roomKey);

    QLineEdit* txtAmount;
    QLabel* Label3;   // booking number; the room key is its tag
    QRadioButton *optcash, *optcredit, *optcomcredit, *optroomcredit, *OptBankCheque, *OptbKash;
    QCheckBox *adv, *part;
    QComboBox* cbodata;
    QComboBox* cboBankCheque;
    QGroupBox* FrameBank;
    QLineEdit *txtChequeNo, *txtBankName;
    QDateEdit* dtpChequeDate;
    QLineEdit* txtrem;  // "M/R No. :"
    QLabel* Label6;     // business date
    QPushButton *cmdSave, *cmdExit;

    void txtAmount_KeyDown();   // Enter
    bool amountOk();            // the amount test; false once the refusal is shown
    // The guest, company and room the receipt carries; nullopt once a box refused.
    std::optional<accounts::BookingGuest> receiptGuest();
    void optcash_Click();
    void optcredit_Click();
    void optcomcredit_Click();
    void optroomcredit_Click();
    void OptBankCheque_Click();
    void OptbKash_Click();
    void adv_Click();
    void part_Click();
    void cbodata_Click();
    void cboBankCheque_Click();
    void txtrem_KeyPress();     // Enter
    void cmdSave_Click();
    void cmdExit_Click();

private:
    void choose(accounts::AdvanceMode m);
    void showOptions(bool on);
    void fillList(QComboBox* box, const QStringList& items);
    accounts::AdvanceMode m_mode = accounts::AdvanceMode::Cash;
    bool m_chosen = false;
    QString m_roomKey;
};

}  // namespace hotel
