#pragma once
// The outlet's report form ("Restaurant Reports _|_ Restaurant..."): the
// date range and filters its reports read, the breakfast list, the
// duplicate bill, and the buttons to the table bookings, the advance report
// and the money receipts. One implementation given the outlet.

#include "outlets/outlet.h"
#include "common/forms.h"

#include <QSet>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class RestReportWindow : public Form {
    Q_OBJECT
public:
    explicit RestReportWindow(const outlets::Outlet& outlet);
    void Form_Load() override;
    // The night-audit centre's hand-over: "dates" (picker name -> date) and
    // "enabled" (picker name -> bool); a lock it puts on the pickers stays on
    // Refresh.
    void prepare(const QVariantMap& how);

    QDateEdit *txtFdate, *txtLdate, *dat1;
    QComboBox *cboTime, *txtWaiterNo, *cboFoodBeverage, *cboKType, *cboItemName;
    QRadioButton *OptItemWiseRev, *OptItemWiseCompl, *OptItemWiseHU, *OptItemWiseVoid, *OptItemWiseAll;
    QLineEdit* txtDuplicate;
    QPushButton *cmdLastDate, *cmdShow, *cmdGuestList, *cmdRestAdvance, *cmdAdvanceReport, *cmdMoneyReceipt, *cmdReBill,
        *cmdRefresh, *cmdClose;

    void cmdLastDate_Click();
    void cmdShow_Click();
    void cmdGuestList_Click();
    void cmdRestAdvance_Click();
    void cmdAdvanceReport_Click();
    void cmdMoneyReceipt_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

private:
    const outlets::Outlet& m_outlet;
    QSet<QString> m_locked;
};

}  // namespace hotel
