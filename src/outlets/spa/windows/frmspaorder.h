#pragma once
// The SPA order form frmSPAOrder ("SPA Service"): bills on the SPA rooms and
// their lines on the first tab; the recall, the group discounts and tip (or
// a member's discount), Process and the settlement on the second; the
// pending bills beside both. The window gathers the boxes, calls the SPA
// logic (outlets/spa/spa.h) and shows what came of it; it writes nothing
// itself, and prints only after a save has committed.

#include "common/forms.h"
#include "outlets/spa/spa.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace hotel {

class frmSPAOrder : public Form {
    Q_OBJECT
public:
    frmSPAOrder(QWidget* parent = nullptr);
    void Form_Load() override;

    QTabWidget* Pesk;
    QTableWidget* msgBillPending;
    // ---- "Guest  Order Entry"
    QLineEdit* txtTableNo;
    QLineEdit* txtWaiterNo;
    QLineEdit* txtPAX;
    QLineEdit* txtItemCode;
    QLineEdit* txtOrderItemName;
    QLineEdit* txtOredrQty;
    QLineEdit* txtOrderRate;
    QLineEdit* txtOrderTotalPrice;
    QComboBox* txtOrderTime;
    QLineEdit* txtOrderBillNo;
    QLineEdit* txtOrderKotNo;
    QListWidget* ListMenuTarvi;
    QTableWidget* DataGrid1;
    QPushButton* cmdNewtable;
    QPushButton* cmdUpdate;
    QPushButton* cmdSavetable;
    QPushButton* cmdItemEdit;
    QPushButton* cmdItemcancel;
    QPushButton* cmdCanceltable;
    QPushButton* cmdRef2;
    QPushButton* cmdExit;
    // ---- "Guest Bill Receive"
    QLineEdit* txtPrTableNo;
    QLineEdit* txtPrWaiter;
    QLineEdit* txtPrPAX;
    QLineEdit* txtPrBillno;
    QLineEdit* txtPrKotNo;
    QLineEdit* txtGuestName;
    QLineEdit* txtTime;
    QLineEdit* txtRoomNo;
    QLineEdit* txtdate;
    QLineEdit* txtFoodDis;
    QLineEdit* txtBeverageDis;
    QLineEdit* txtRoomDis;
    QLineEdit* txtOtherDis;
    QLineEdit* txtTips;
    QLineEdit* txtTotalPrice;
    QLineEdit* txtnet;
    QLineEdit* txtAmount;
    QLineEdit* txtDiscount;
    QLineEdit* txtDisamount;
    QLineEdit* txtBalance;
    QLineEdit* txtService;
    QLineEdit* txtVAT;
    QLineEdit* txtMembershipID;
    QGroupBox* FrameMemberId;
    QComboBox* cboPay;
    QComboBox* cbocharge;
    QLabel* Label3;
    QLabel* lblgName;
    QGroupBox* fremMultiPayment;
    QCheckBox* CheckCash;
    QCheckBox* CheckCompany;
    QCheckBox* CheckCard;
    QLineEdit* txtCash;
    QLineEdit* txtCompany;
    QLineEdit* txtCard;
    QComboBox* cboComCredit;
    QComboBox* cboCreditCard;
    QComboBox* cboBankCheque;
    QLabel* lblText;
    QTableWidget* DataGrid2;
    QPushButton* cmdOk;
    QPushButton* cmdMembershipID;
    QPushButton* cmdService;
    QPushButton* cmdVAT;
    QPushButton* cmdDontAdd;
    QPushButton* cmdBillPrint;
    QPushButton* cmdSave;
    QPushButton* cmdRef;
    QPushButton* cmdClose;

    // ---- the form's values between the operations
    Money ServicePercent, VatPercent;
    spa::Pricing pricing;            // the last Ok's rebuild (BillGrossTotal ... BillNetTotal)
    pos::BillState priced;           // the last Process's figures
    QString strKotMainList;
    qint64 continuedBill = 0;        // the bill the order tab adds lines to; 0: the next line opens one

    void EnableOrderFields(bool enabled);
    void ShowOpenLines(const QString& room);
    void ResetOpenLines();
    void FillPendingBills();
    void FillPaymentLists();
    void Clear();

    void Pesk_Click();
    void cmdNewtable_Click();
    void txtTableNo_KeyPress();           // Enter: the room check
    void cmdUpdate_Click();               // Continue Order
    void cmdSavetable_Click();            // Close Order
    void txtItemCode_LostFocus();
    void txtOrderItemName_Change();
    void txtOrderItemName_LostFocus();
    void ListMenuTarvi_DblClick();
    void txtWaiterNo_LostFocus();
    void txtOredrQty_LostFocus();
    void txtOrderKotNo_LostFocus();       // writes the line
    void DataGrid1_Click(int row);
    void cmdItemEdit_Click();
    void cmdItemcancel_Click();
    void txtPrTableNo_KeyPress();         // Enter: the recall
    void cmdOk_Click();
    void cmdMembershipID_Click();
    void txtMembershipID_KeyPress();
    void cmdService_Click();
    void cmdVAT_Click();
    void cmdDontAdd_Click();
    void cmdBillPrint_Click();            // Process
    void txtAmount_LostFocus();
    void cboPay_Click();
    void cboPay_KeyPress();
    void cboPay_LostFocus();
    void cbocharge_Click();
    void cbocharge_LostFocus();
    void cmdSave_Click();                 // Bill Receive
    void cmdRef_Click();
    void cmdRef2_Click();
    void cmdClose_Click();
    void cmdExit_Click();

private:
    spa::BillHead billHead() const;
    spa::Discounts discounts() const;
    qint64 m_pickedLine = 0;
    bool m_nameSearchQuiet = false;
};

}  // namespace hotel
