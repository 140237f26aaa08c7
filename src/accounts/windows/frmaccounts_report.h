#pragma once
// "Accounts Related Reports": the city ledger's reports (cityreports.h)
// and three of them as workbooks in the export folder.

#include "accounts/cityreports.h"
#include "desktop/forms.h"
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hotel {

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
    QGroupBox* Frame1;  // hidden at load and never shown
    QRadioButton *optTotal, *optComName, *optComCode;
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
