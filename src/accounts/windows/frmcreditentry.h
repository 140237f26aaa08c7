#pragma once
// The cashier's "Debit/Credit Entry" on a city-ledger account. The save is
// saveCashierEntry (cashierentry.h), one transaction with its receipt and
// audit row; the window gathers the boxes and shows the result afterwards.
// The entry stays on screen, locked, until New.

#include "accounts/desk/cashierentry.h"
#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmcreditentry : public Form {
    Q_OBJECT
public:
    frmcreditentry(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboCompany;   // "Ledger Name"
    QComboBox* cboType;      // "Type of Entry"
    QDateEdit* txtdate;
    QLabel* Label8;
    QComboBox* cboCR_type;   // "Credit Type"
    QLabel* Label9;
    QComboBox* cboCard;      // "Card Type"
    QGroupBox* FrameCard;
    QLineEdit *txtCard1, *txtCard2, *txtCard3, *txtCard4, *txtMM, *txtYY;
    QGroupBox* FrameBank;
    QComboBox* Combo4;
    QLineEdit* txtChequeNo;
    QDateEdit* dtpChequeDate;
    QLineEdit* txtRBillNo;   // "Ref. Bill No"
    QLineEdit* txtAmount;
    QLineEdit* txtRemarks;
    QGroupBox* Frame2;       // "Adjustment Type"
    QPushButton *cmdNew, *cmdSave, *cmdRefresh, *cmdClose;

    QString strAdjustType;
    QString varLedgerAccountNo;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();
    void cboCompany_LostFocus();   // looks up the account; shows the card boxes for a card bank
    void cboType_LostFocus();      // DEBIT hides the credit type, CREDIT shows it
    void cboType_Leave(bool byEnter);  // on to the date (DEBIT) or the credit type (CREDIT)
    void cboCR_type_LostFocus();   // refuses an empty credit type, else moves on to the bill number
    void cboCard_GotFocus();       // unlocks the date and fills the card types of the ledger account
    void txtAmount_LostFocus();

private:
    void prcEnableEntry(bool on);
    accounts::CashierEntry entry() const;
};

}  // namespace hotel
