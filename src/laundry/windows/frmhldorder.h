#pragma once
// The laundry order form frmHLDOrder ("Laundry Order"): the order lines of
// in-house rooms on the first tab, the bill's pricing and its receipt on the
// second, the open bills beside both. The window gathers the boxes, calls the
// laundry logic (laundry/laundry.h, laundry/settlement.h) and shows what came
// of it; it writes nothing itself.

#include "common/forms.h"
#include "laundry/laundry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QGroupBox;

namespace hotel {

class frmHLDOrder : public Form {
    Q_OBJECT
public:
    frmHLDOrder(QWidget* parent = nullptr);
    void Form_Load() override;

    QTabWidget* Pesk;
    QTableWidget* msgBillPending;
    // ---- "Guest  Order Entry"
    QLineEdit* txtTableNo;
    QLineEdit* txtItemCode;
    QLineEdit* txtOrderItemName;
    QLineEdit* txtOredrQty;
    QLineEdit* txtOrderRate;
    QLineEdit* txtOrderTotalPrice;
    QLineEdit* txtOrderBillNo;
    QLineEdit* txtOrderKotNo;
    QComboBox* txtWaiterNo;
    QLineEdit* txtPAX;
    QComboBox* txtOrderTime;
    QComboBox* cboSerType;
    QRadioButton* OptionHK;
    QRadioButton* OptionMN;
    QListWidget* ListMenuTarvi;
    QTableWidget* DataGrid1;
    QPushButton* cmdNewtable;
    QPushButton* cmdSavetable;
    QPushButton* cmdUpdate;
    QPushButton* cmdItemEdit;
    QPushButton* cmdItemcancel;
    QPushButton* cmdCanceltable;
    QPushButton* cmdRef2;
    QPushButton* cmdExit;
    QPushButton* Cmddel;
    // ---- "Guest Bill Receive"
    QLineEdit* txtPrTableNo;
    QLineEdit* txtGuestName;
    QLineEdit* txtPrBillno;
    QLineEdit* txtPrKotNo;
    QLineEdit* txtPrPAX;
    QLineEdit* txtPrWaiter;
    QLineEdit* txtdate;
    QLineEdit* txtRoomNo;
    QLineEdit* txtTime;
    QLineEdit* txtFoodDis;
    QLineEdit* txtBeverageDis;
    QLineEdit* txtService;
    QLineEdit* txtVAT;
    QLineEdit* txtTotalprice;
    QLineEdit* txtnet;
    QLineEdit* txtAmount;
    QLineEdit* txtBalance;
    QLineEdit* txtDiscount;
    QLineEdit* txtDisamount;
    QComboBox* cboPay;
    QComboBox* cbocharge;
    QLabel* Label3;
    QLabel* lblgName;
    QLabel* lblMasterRoom2;
    QLineEdit* txtRestCancel;
    QTableWidget* DataGrid2;
    QPushButton* cmdOk;
    QPushButton* cmdBillPrintDont;
    QPushButton* cmdService;
    QPushButton* cmdVAT;
    QPushButton* cmdBillPrint;
    QPushButton* cmdExpress;
    QPushButton* cmdSave;
    QPushButton* cmdRef;
    QPushButton* cmdClose;

    // ---- the values a bill carries between the operations
    laundry::Pricing pricing;     // BillGross .. GrandTotal, the percentages, ExpressAmount, OrderNoList
    QString ServiceVatNote;
    bool lastPrintLaunched = false;  // the bill print was handed to the report engine

    void prcEnableOrderEntry(bool enabled);
    void prcOpenBills();
    void Clear();

    void Pesk_Click();
    void cmdService_Click();
    void cmdVAT_Click();
    void OptionHK_Click();
    void ListMenuTarvi_DblClick();
    void DataGrid1_Click(int row);
    void cmdUpdate_Click();
    void cmdSavetable_Click();
    void txtAmount_LostFocus();
    void txtTableNo_LostFocus();      // the room of a new order
    void txtOredrQty_LostFocus();
    void txtOrderKotNo_LostFocus();   // writes the order line
    void txtFoodDis_KeyPress();       // Enter in "All"
    void txtPrTableNo_KeyPress();     // Enter: the bill load
    void txtRestCancel_KeyPress();    // Enter in the reason box
    void cboPay_LostFocus();
    void cboPay_KeyPress();
    void cbocharge_Click();
    void cbocharge_KeyPress();
    void cbocharge_LostFocus();
    void cboSerType_LostFocus();

    void cmdNewtable_Click();
    void cmdItemEdit_Click();
    void cmdItemcancel_Click();
    void cmdCanceltable_Click();
    void cmdOk_Click();
    void cmdBillPrintDont_Click();
    void cmdBillPrint_Click();
    void cmdExpress_Click();
    void cmdSave_Click();
    void cmdRef_Click();
    void cmdRef2_Click();
    void cmdClose_Click();
    void cmdExit_Click();

private:
    void showLines(const RecordSet& rs);
    void showRoomLines();
    void resetControls();
    laundry::HeaderInput headerInput() const;
    laundry::HeaderInput priceAndShow(bool express);
    qint64 pickedLine() const;
    qint64 m_pickedLine = 0;
    QWidget* m_reasonFrame = nullptr;
};

}  // namespace hotel
