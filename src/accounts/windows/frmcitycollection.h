#pragma once
// "City Collection": one collection case loaded from the due list
// (frmDueCardList hands its number over through prcCollection) and its
// collection details stored (updateCollection, ledgeredit.h).

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmCityCollection : public Form {
    Q_OBJECT
public:
    frmCityCollection(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit *txtLedgerNo, *txtBillNo, *txtGuestName, *txtCompanyCode, *txtCompanyName, *txtAccountNo;
    QComboBox* cboPayMode;
    QLineEdit* txtChequeNo;
    QDateEdit* dtpChequeDate;
    QLineEdit *txtReceivedAmt, *txtBankName;
    QDateEdit* dtpReceiptDate;
    QLineEdit *txtReeceiptNo, *txtRefNo, *txtCardAmount, *txtCommission;
    QComboBox* cboCardName;
    QLineEdit* txtCardNo;
    QDateEdit* dtpExpDate;
    QLineEdit *txtBadDebit, *txtAdjustment, *txtRemarks;
    QLabel *lblDebit, *lblCredit, *lblPostBy, *lblEditBy;
    QPushButton *cmdRefresh, *cmdDueList, *cmdUpdate, *cmdClose;

    // Loads the case numbered in txtLedgerNo; no such case: nothing changes.
    void prcCollection();
    void cmdUpdate_Click();
    void cmdRefresh_Click();
    void cmdDueList_Click();
    void cmdClose_Click();
};

}  // namespace hotel
