#pragma once
// The laundry and minibar report window frmHKreport ("ACCOUNTING REPORTS",
// "Laundry/Minibar Report"): the period's reports by pay mode, the control
// chart, the item-wise reports, the item list, the duplicate of a bill, and
// the shortcuts to the money receipt search and (through the shared password
// prompt) the bill update. Reports start by double-clicking their option, or
// by "&Preview" for the option selected. The requests are laundry/reports.h.

#include "common/forms.h"

#include <QMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmHKreport : public Form {
    Q_OBJECT
public:
    frmHKreport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *txtFdate, *txtLdate;
    QMap<QString, QRadioButton*> options;   // the report options by control name
    QRadioButton *OptItemWiseAll, *OptItemWiseVoid, *OptItemWiseHU, *OptItemWiseCompl;
    QComboBox *cboItemType, *cboItemName;
    QLineEdit* txtDuplicate;
    QPushButton *cmdShow, *cmdLastDate, *cmdDuplicate, *cmdHkBillUpdate, *cmdMoneyReceipt, *cmdClose;

    // Double-click on an option: selects it and prints its report.
    void option_DblClick(const QString& control);
    void cmdShow_Click();
    void payModeSet_Click();
    void cmdLastDate_Click();
    void cmdDuplicate_Click();
    void cmdHkBillUpdate_Click();
    void cmdMoneyReceipt_Click();
    void cmdClose_Click();

private:
    QString payModeSet() const;
};

}  // namespace hotel
