#pragma once
// "Front Office Rebill ...": the payment lines of the business date; the
// chosen line given a new pay mode and the account or room it charges
// (folio/frontrebill.h).

#include "common/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmFrontRebill : public Form {
    Q_OBJECT
public:
    frmFrontRebill();
    void Form_Load() override;

    QTableWidget* DataGrid1;
    QLineEdit *txtId, *txtdate, *txtBillNo, *txtRoomNo, *txtPayDetail, *txtAmount, *txtPayMode, *txtCredit,
        *txtRoomSearch;
    QLabel *lblPayStyle, *Label3;
    QComboBox *cboPay, *cbocharge;
    QPushButton *cmdSave, *cmdRef, *cmdClose;

    void DataGrid1_Click(int row);
    void txtCredit_KeyPress();
    void cboPay_LostFocus();
    void txtRoomSearch_KeyPress();
    void cmdSave_Click();
    void cmdRef_Click();
    void cmdClose_Click();
    void Clear();

private:
    void list(int room);
};

}  // namespace hotel
