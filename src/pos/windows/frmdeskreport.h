#pragma once
// The one report window ("ACCOUNTING REPORTS") of the desks whose reports a
// DeskReportForm describes (pos/deskreport.h): the laundry and
// minibar's frmHKreport and the gift shop's frmGFReport. The period's
// options (a double-click prints the ones the desk names, "&Preview" the one
// selected), the item-wise pay-mode set, the item list, the duplicate of a
// bill, and the shortcuts to the money receipt search and (through the
// shared password prompt) the laundry and minibar bill update.
//
//   using frmHKreport = ForReportForm<&laundry::laundryReportForm>;

#include "pos/deskreport.h"
#include "desktop/forms.h"

#include <QMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class DeskReportWindow : public Form {
    Q_OBJECT
public:
    explicit DeskReportWindow(const pos::DeskReportForm& form);
    void Form_Load() override;

    QDateEdit *txtFdate, *txtLdate;
    QMap<QString, QRadioButton*> options;   // the report options by control name
    QRadioButton *OptItemWiseAll, *OptItemWiseVoid, *OptItemWiseHU, *OptItemWiseCompl;
    QComboBox* cboItemType = nullptr;       // where the desk's item-wise reports take a kind
    QComboBox* cboItemName;
    QLineEdit* txtDuplicate;
    QPushButton *cmdShow, *cmdLastDate, *cmdDuplicate, *cmdHkBillUpdate, *cmdMoneyReceipt, *cmdClose;

    // Double-click on an option: selects it and prints its report, where
    // the desk's double-click prints that option.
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
    const pos::DeskReportForm& m_f;
};

// The report window of the description `Describe` gives.
template <const pos::DeskReportForm& (*Describe)()>
class ForReportForm : public DeskReportWindow {
public:
    ForReportForm() : DeskReportWindow(Describe()) {}
};

}  // namespace hotel
