#pragma once
// "Hold Bill Receive........": the bills the hold check-out carried to the
// house account, one row per open Hold row, newest first. A cashier picks one
// (or types its registration number to print it), states what is received
// now and by which pay mode, and Save receives it through
// folio::receiveHeldBill, which checks every box again in its transaction;
// Preview prints the held folio's whole bill.

#include "frmadjustmentsplit.h"
#include "desktop/forms.h"
#include "core/money.h"
#include "reportengine/report.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmHoldBillReceive : public Form {
    Q_OBJECT
public:
    frmHoldBillReceive();
    void Form_Load() override;

    QTableWidget* DataGrid1;   // BillNo, Arrival, Departure, GuestName, Room, TotalAmount, HoldAmount, HoldBy, CheckInDate
    QLineEdit *txtHollRegNo, *txtTotalPrice, *txtnet, *txtAmount, *txtBalance, *txtDiscount, *txtDisamount;
    QLineEdit *Text1, *Text3, *Text10;
    QComboBox *cboPay, *cbocharge;
    QLabel* Label3;
    QPushButton *cmdpreview, *cmdSave, *cmdCancel, *cmdClose, *cmdRef, *Command1, *Cmddel;
    report::ReportControl CrPesk;

    QString strAdjustCode, strAdjustName;  // written by the adjustment picker
    Money DollarRate;

    void DataGrid1_Click(int row);
    void txtHollRegNo_KeyPress(int key);
    void txtAmount_LostFocus();
    void cboPay_LostFocus();
    void cboPay_KeyPress(int key);
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdpreview_Click();
    void cmdRef_Click();
    void cmdClose_Click();
    void Command1_Click();
    void Clear();
    // What the adjustment picker (frmAdjustment) hands back to this window:
    // a pick sets the two texts; Close leaves only Refresh to go on with.
    frmAdjustmentSplit::Caller adjustmentCaller();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fillGrid();
};

}  // namespace hotel
