#pragma once
// The banquet advance dialogs: frmadvpayhall (a reservation's advance) and
// frmadvpayhallReg (a registered function's). One dialog, told its origin;
// the opener hands over the number with the host and company the receipt
// names, taken when the dialog opens. The Save gathers the values and calls
// banquets/advances.h; the receipt prints after the save.

#include "banquets/advances.h"
#include "desktop/forms.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class BanquetAdvanceDialog : public Form {
    Q_OBJECT
public:
    BanquetAdvanceDialog(const banquets::AdvanceOrigin& origin, QWidget* parent = nullptr);
    void Form_Load() override;

    // What the opener's advance button hands over.
    void takeNumber(const QString& number, const QString& host, const QString& company);

    QLabel *Label1, *Label2, *Label3, *Label6;
    QLineEdit* txtAmount;
    QRadioButton *optcash, *optcredit, *optcomcredit, *optroomcredit, *OptBankCheque;
    QCheckBox *adv, *part;
    QComboBox* cbodata;
    QComboBox* cboBankCheque;
    QFrame* FrameBank;
    QComboBox* Combo4;
    QLineEdit* txtChequeNo;
    QDateEdit* dtpChequeDate;
    QPushButton *cmdSave, *cmdExit;

    void txtAmount_Enter();
    bool amountOk();  // the amount test; false once the refusal is shown
    void optcash_Click();
    void optcredit_Click();
    void optcomcredit_Click();
    void optroomcredit_Click();
    void OptBankCheque_Click();
    void adv_Click();
    void part_Click();
    void cbodata_Click();
    void cmdSave_Click();

    // The receipt the last save wrote (empty: none).
    QString lastReceipt() const { return m_lastReceipt; }

private:
    void choose(banquets::BanquetPayMode mode);
    const banquets::AdvanceOrigin& m_origin;
    banquets::BanquetPayMode m_mode = banquets::BanquetPayMode::Cash;
    bool m_chosen = false;
    QString m_host, m_company, m_lastReceipt;
};

class frmadvpayhall : public BanquetAdvanceDialog {
    Q_OBJECT
public:
    frmadvpayhall() : BanquetAdvanceDialog(banquets::reservationAdvance()) {}
};

class frmadvpayhallReg : public BanquetAdvanceDialog {
    Q_OBJECT
public:
    frmadvpayhallReg() : BanquetAdvanceDialog(banquets::registrationAdvance()) {}
};

}  // namespace hotel
