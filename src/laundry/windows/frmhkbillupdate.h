#pragma once
// The laundry and minibar bill update frmHKBillUpdate ("Laundry/Minibar Bill
// Update..."): the business date's settled bills; a bill clicked is loaded,
// the amount and the new pay mode are entered and tested, and "&Save"
// re-settles it through laundry/billupdate.h (one transaction). Registered
// behind the prompt's housekeeping password or the "HKRebill" option.

#include "common/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmHKBillUpdate : public Form {
    Q_OBJECT
public:
    frmHKBillUpdate(QWidget* parent = nullptr);
    void Form_Load() override;

    QTableWidget* DataGrid1;
    QLineEdit *txtTotalprice, *txtnet, *txtAmount, *txtBalance, *txtDiscount, *txtDisamount;
    QComboBox *cboPay, *cbocharge;
    QLabel *Label3, *lblPayStyle;
    QPushButton *cmdSave, *cmdRef, *cmdClose;
    // The picked bill: room, table, date, bill, time, service; the business date.
    QLineEdit *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text10;

    void DataGrid1_Click(int row);
    void txtAmount_LostFocus();
    void cboPay_KeyPress();
    void cboPay_LostFocus();
    void cbocharge_Click();
    void cbocharge_KeyPress();
    void cbocharge_LostFocus();
    void cmdSave_Click();
    void cmdRef_Click();
    void cmdClose_Click();
    void Clear();
};

}  // namespace hotel
