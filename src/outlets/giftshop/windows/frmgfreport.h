#pragma once
// The gift shop report window frmGFReport ("ACCOUNTING REPORTS", "Gift Shop
// Report"): the period's reports by pay mode and by item, the item list,
// the duplicate of a bill, and the shortcuts to the money receipt search and
// (through the shared password prompt) the laundry and minibar bill update.
// The requests are outlets/giftshop/reports.h and duplicatebill.h.

#include "common/forms.h"

#include <QMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmGFReport : public Form {
    Q_OBJECT
public:
    frmGFReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *txtFdate, *txtLdate;
    QMap<QString, QRadioButton*> options;   // the report options by control name
    QRadioButton *OptItemWiseAll, *OptItemWiseVoid, *OptItemWiseHU, *OptItemWiseCompl;
    QComboBox* cboItemName;
    QLineEdit* txtDuplicate;
    QPushButton *cmdShow, *cmdLastDate, *cmdDuplicate, *cmdHkBillUpdate, *cmdMoneyReceipt, *cmdClose;

    void cmdShow_Click();
    void OptionIndividualItem_DblClick();
    void cmdLastDate_Click();
    void cmdDuplicate_Click();
    void cmdHkBillUpdate_Click();
    void cmdMoneyReceipt_Click();
    void cmdClose_Click();

private:
    QString payModeSet() const;
};

}  // namespace hotel
