#pragma once
// "Front Office Rebill ...": the payment lines of the business date; the
// chosen line given a new pay mode and the account or room it charges
// (folio/frontrebill.h).

#include "folio/frontrebill.h"
#include "desktop/forms.h"

#include <optional>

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
    void cbocharge_LostFocus();
    virtual void txtRoomSearch_KeyPress();
    void cmdSave_Click();
    void cmdRef_Click();
    void cmdClose_Click();
    void Clear();

protected:
    // The payment lines of a day (of one room: room > 0) into the grid.
    void list(const QDate& day, int room);
    // What "Charge To " offers for a pay mode; nullopt: the box is hidden.
    virtual std::optional<QStringList> chargeToItems(const QString& mode);
    folio::RebillStyle m_style;   // how the save books
    // Whether "Charge To " comes up on its first entry when its list is
    // filled, or with nothing chosen and no text, for the clerk to pick or type.
    bool m_chargeToFirstChosen = true;
};

}  // namespace hotel
