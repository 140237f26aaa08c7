#pragma once
// "Transction Reports": the city transaction report of a range, all
// ledger types or one (cityreports.h).

#include "accounts/cityreports.h"
#include "desktop/forms.h"

class QDateEdit;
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

}  // namespace hotel
