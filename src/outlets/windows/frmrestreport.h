#pragma once
// The outlet's report form ("Restaurant Reports _|_ Restaurant..."): the
// date range and filters its reports read, one option per report of the
// outlet's description (a double click starts it, a click only selects it),
// the breakfast list, the duplicate bill, and the buttons to the table
// bookings, the advance report and the money receipts. One implementation
// given the outlet.

#include "outlets/outlet.h"
#include "desktop/forms.h"

#include <QHash>
#include <QSet>
#include <QVector>

class QCheckBox;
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
    // Where the outlet's form has them (else null): hidden, or doing nothing.
    QCheckBox* ChkMAPBREAKFAST = nullptr;
    QLineEdit *txtDate = nullptr, *txtFdate2 = nullptr, *txtLdate2 = nullptr;
    QVector<QRadioButton*> inertOptions;  // the options of no report, by the description's captions
    QPushButton *cmdLastDate, *cmdShow, *cmdGuestList, *cmdRestAdvance, *cmdAdvanceReport, *cmdMoneyReceipt, *cmdReBill,
        *cmdRefresh, *cmdClose;

    // The report options of the outlet's description, by control name.
    QHash<QString, QRadioButton*> reportOptions;

    // The double click on a report option: its report.
    void Option_DblClick(const QString& control);
    void OptItemWiseAll_Click();
    void OptItemWiseVoid_Click();
    void OptItemWiseHU_Click();
    void OptItemWiseCompl_Click();
    void txtLdate_GotFocus();
    void cmdLastDate_Click();
    void cmdShow_Click();
    void cmdGuestList_Click();
    void cmdRestAdvance_Click();
    void cmdAdvanceReport_Click();
    void cmdMoneyReceipt_Click();
    void cmdReBill_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const outlets::Outlet& m_outlet;
    QSet<QString> m_locked;
};

}  // namespace hotel
