#pragma once
// The rebill form ("Restaurant Bill Update _|_ Restaurant..."): the settled
// bills of a day; a bill clicked is loaded, the amount received now, the pay
// mode and the charge-to are entered and tested, and "&Save" settles the bill
// again through the save the desk hands over (pos/rebill.h, one
// transaction). It opens only for the prompt's rebill password or the desk's
// rebill right. One implementation for every desk that rebills: an outlet row
// (outlets/windows/outletrebill.h), or a desk of its own (the laundry, the
// SPA, the gift shop), each handing over its description and its save.

#include "pos/desk.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "desktop/forms.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace hotel {

class RebillWindow : public Form {
    Q_OBJECT
public:
    using Save = std::function<pos::RebillResult(Database&, const pos::Rebill&, const ClerkContext&)>;
    RebillWindow(const pos::Desk& desk, Save save);
    void Form_Load() override;

    QRadioButton *OptBackDate, *OptCurrentDate;
    QDateEdit* DTPdate;
    QPushButton *cmdSearch, *cmdSave, *cmdRef, *cmdClose;
    QTableWidget* DataGrid1;
    QLineEdit *txtTotalPrice, *txtDiscount, *txtnet, *txtDisamount, *txtAmount, *txtBalance;
    QComboBox *cboPay, *cbocharge;
    QLabel *Label3, *lblPayStyle;
    // The clicked row: table, date, bill, order type, waiter, room.
    QLineEdit *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QLineEdit* Text10;  // the business date, set at load

    void cmdSearch_Click();
    void OptBackDate_Click();
    void OptCurrentDate_Click();
    void DataGrid1_Click(int row);
    void txtAmount_KeyPress();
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

private:
    void startAfresh();
    // The constructor's parts: the controls, their layout, the handlers.
    void makeControls();
    void layOut();
    void wireHandlers();
    void clearChargeTo();
    const pos::Desk& m_outlet;
    Save m_save;
};

}  // namespace hotel
