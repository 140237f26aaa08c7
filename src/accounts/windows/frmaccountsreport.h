#pragma once
// "Transction Reports": the city transaction report of a range
// (cityreports.h), and "Accounts Related Reports": the ledger window's
// reports and their workbooks.

#include "accounts/cityreports.h"
#include "common/forms.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmAccountsReport : public Form {
    Q_OBJECT
public:
    frmAccountsReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *DTPicker1, *DTPicker2;
    QRadioButton *OptAllLedger, *OptCreditCard, *OptCompanyCredit, *OptComplementary, *OptHouseUse, *OptEntertainment,
        *OptBankCheque;
    QPushButton *cmdShow, *cmdClose;

    void cmdShow_Click();
    void cmdClose_Click();
};

class frmAccounts_Report : public Form {
    Q_OBJECT
public:
    frmAccounts_Report(QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton *optDailyTran, *optDailyLedger, *OptPrevious, *optCompanyLedger, *OptAdjustment, *OptLedgerNew,
        *OptSummaryCash, *OpComGrWise, *optLedgerSpecial;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QDateEdit *DTPicker1, *DTPicker2, *DTPdate, *dtpLedger;
    QComboBox *cboCompany, *cboLedger;
    QCheckBox* chkComplementary;
    QGroupBox* FramePara;
    QRadioButton *OptByDate, *OptAll;
    QGroupBox* Frame1;
    QPushButton *cmdShow, *cmdExport, *cmdClose;

    void option_Click(QRadioButton* o);
    void cmdShow_Click();
    void cmdExport_Click();
    void cmdClose_Click();

private:
    void prcFillAccountLists();
    QDate m_businessDate;
};

}  // namespace hotel
