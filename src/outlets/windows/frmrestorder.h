#pragma once
// An outlet's order and bill window: the order tab ("Guest  Order Entry")
// where a waiter opens a table or a room, picks the order type and meal,
// orders items, buffets and open items and sends the kitchen tickets; the
// bill tab ("Guest Bill Receive") where a cashier loads the open bill,
// discounts and prices it, previews or prints it and settles it; and the
// pending-bill grid beside both. One implementation for every outlet, given
// its description; the main restaurant's instance is frmRestOrder
// (outletwindows.h). The window gathers the boxes, calls the logic of
// outlets/orderentry.h, billtab.h and settlement.h, and shows what came of
// it; the receipt and the settled copy print after the settlement's commit.
//
// The order tab is built in frmrestorder.cpp, the bill tab in
// frmrestorder_bill.cpp; the meal chooser and the pay-mode dialog are
// frmrestaurantmodule.h and frmrestppaymode.h.

#include "frmrestaurantmodule.h"
#include "outlets/billstate.h"
#include "outlets/billtab.h"
#include "outlets/orderentry.h"
#include "outlets/outlet.h"
#include "desktop/forms.h"
#include "desktop/ui.h"

#include <QPointer>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace hotel {

class OrderWindow : public Form {
    Q_OBJECT
public:
    explicit OrderWindow(const outlets::Outlet& outlet);
    void Form_Load() override;
    const outlets::Outlet& outlet() const { return m_outlet; }

    QTabWidget* Pesk;
    QTableWidget* msgBillPending;   // "Table #", "Amount": 99 rows, more when more bills are open
    static constexpr int kPendingRows = 99;

    // ---- the order tab
    QLineEdit* txtTableNo;          // "Table/Room": a table, or "R" and a room
    QComboBox* txtOrderTime;        // "Terminal": the order type, then the order-type text
    // "Waiter Id": an editable list of the waiters at an outlet that lists
    // them (waiterList), a text box where the id is typed (waiterLine); the
    // window reads and writes it by waiterText and setWaiterText.
    QWidget* txtWaiterNo;
    QComboBox* waiterList = nullptr;
    QLineEdit* waiterLine = nullptr;
    QString waiterText() const;
    void setWaiterText(const QString& text);
    // Locked, the box keeps its place in the Tab order, takes the focus and
    // shows its text as ever, but takes no typing and no other entry.
    void lockWaiter(bool locked);
    bool waiterLocked() const;
    QLineEdit *txtPAX, *txtOrderBillNo, *txtOrderKotNo;
    QLineEdit *txtItemCode, *txtOrderItemName, *txtOredrQty, *txtOrderRate, *txtOrderTotalPrice;
    QComboBox* cboRemarks;
    QLineEdit* txtRoom;             // hidden: the diner's room of a continued table
    QListWidget* ListMenuRestaurant;
    QTreeWidget* lstVwService;      // the open lines; each row's LineId in Qt::UserRole, its bill in UserRole + 1
    QComboBox *cboCourse1, *cboCourse2;
    QComboBox* cboFNB = nullptr;    // where the outlet has it (fnbBox): hidden, nothing reads it
    QGroupBox* FrameOpenCode;
    QLineEdit *txtItemCode2, *txtOpenItemName, *txtUnitPrice2, *txtQuantity2, *txtTotalPrice2;
    QPushButton* cmdOK2;
    QPushButton *cmdNewtable, *cmdSavetable, *cmdCourseFire, *cmdCourseUpdate, *cmdUpdate, *cmdItemEdit,
        *cmdItemcancel, *cmdCanceltable, *cmdOpenCode, *cmdRef2, *cmdExit;
    // The fire panel, built only for an outlet with the fire split; hidden,
    // and nothing on the window shows it.
    QGroupBox* FrameFire = nullptr;
    QCheckBox *chkSedra = nullptr, *chkKallumTesp = nullptr, *chkCoffeeShop = nullptr, *chkRoomService = nullptr;
    QPushButton *cmdFire = nullptr, *cmdFireClose = nullptr;

    // ---- the bill tab
    QLineEdit *txtPrTableNo, *txtPrPAX, *txtPrWaiter, *txtPrBillno, *txtPrKotNo, *txtGuestName, *txtdate, *txtTime,
        *txtRoomNo;
    QTreeWidget* lstVwItem;
    QLineEdit *txtTotalPrice, *txtDiscount, *txtDisamount, *txtnet, *txtAmount, *txtBalance;
    QLineEdit *txtFoodDis, *txtBeverageDis, *txtPeskDis, *txtTips, *txtService, *txtVAT;
    QComboBox *cboPay, *cbocharge, *cboRoomNo, *cboCompany;
    QLabel* Label3;                 // "Charge To "
    QLineEdit* txtRestCancel;
    QLabel *lblgName, *lblAdvId, *lblAdvance;
    QGroupBox* fremMultiPayment;
    QCheckBox *CheckCash, *CheckCompany, *CheckCard, *CheckBankCheque;
    // Kept on the frame, hidden: no settlement reads the void part or the complimentary tick.
    QCheckBox *CheckVoid, *CheckComplementary;
    QLineEdit *txtCash, *txtCompany, *txtCard, *txtCheque, *txtComplementary, *txtVoid;
    QComboBox *cboComCredit, *cboCreditCard, *cboBankCheque;
    QLabel* lblText;
    QGroupBox* FrameMemberId;
    QLineEdit* txtMembershipID;
    QPushButton *cmdOk, *cmdService, *cmdVAT, *cmdBillPrintDont, *cmdpreview, *cmdBillPrint, *cmdSave, *cmdAdvance,
        *cmdBillSeperator, *cmdMembershipID, *cmdRef, *cmdClose;

    // ---- the order tab's handlers
    void Pesk_Click();
    void msgBillPending_Click(int row);
    void cmdNewtable_Click();
    void txtTableNo_KeyPress();       // Enter
    void txtOrderTime_LostFocus();    // the meal chooser
    void txtWaiterNo_LostFocus();
    void txtItemCode_LostFocus();
    // Enter's answer to the item look-up's not-found question: the outlet's own.
    ui::Answer itemNotFoundDefault() const;
    void txtOrderItemName_Change();
    void txtOredrQty_Change();        // and txtOrderRate_Change: the line total
    void txtOredrQty_LostFocus();
    void txtOrderKotNo_LostFocus();   // saves the line
    void ListMenuRestaurant_DblClick();
    void lstVwService_Click();
    void cmdUpdate_Click();           // "&Continue"
    void cmdItemEdit_Click();
    void cmdItemcancel_Click();
    void cmdSavetable_Click();        // "&K.O.T"
    void cboCourse1_Click();
    void cmdCourseUpdate_Click();
    void cmdCourseFire_Click();
    void cmdFire_Click();             // the fire panel's tickets of the ticked kitchens
    void cmdFireClose_Click();        // unticks the panel and hides it
    void cmdOpenCode_Click();
    void txtOpenItemName_LostFocus();  // an empty name becomes "N/A"
    void txtUnitPrice2_LostFocus();
    void txtQuantity2_LostFocus();     // the frame's total
    void cmdOK2_Click();
    void cmdCanceltable_Click();      // "&Change": the table change window
    void cmdBillSeperator_Click();
    void cmdExit_Click();

    // ---- the bill tab's handlers
    void txtPrTableNo_KeyPress();     // Enter: loads the bill
    void txtPrTableNo_LostFocus();    // left: refused when it names no table of the desk
    void cmdOk_Click();               // "&Process"
    void discountEdited();            // txtFoodDis/txtBeverageDis/txtPeskDis_Change
    void txtPeskDis_KeyPress();       // Enter: the amount as a food percentage
    void txtMembershipID_KeyPress();
    void cmdMembershipID_Click();
    void cmdService_Click();
    void cmdVAT_Click();
    void priceAtTakenRates();         // the bill priced at the rates Ser. and VAT took
    void cmdBillPrintDont_Click();
    void cmdpreview_Click();
    void cmdBillPrint_Click();
    void cboPay_KeyPress();           // Enter, and leaving the box: prcPayModeSetup
    void cbocharge_Click();
    void cbocharge_KeyPress();
    void cbocharge_LostFocus();
    // Leaving Amount where the desk's tab asks of it (billTab.amountLeaveAsks).
    void txtAmount_LostFocus();
    void cboRoomNo_Click();
    void forgetRoomsGuest();          // the room box emptied
    void cmdSave_Click();             // "&Bill Receive"
    void cmdRef_Click();
    void cmdClose_Click();

    // The bill tab's state for tests and the dialogs.
    const outlets::BillState& bill() const { return m_bill; }
    const QString& orderServiceCode() const { return m_orderServiceCode; }

    // For tests: tick the order list's line of an item.
    void tick(const QString& itemCode);
    // The meal chooser open beside the window (an outlet whose chooser does
    // not block); null when none is.
    frmRestaurantModule* openMealChooser() const { return m_mealChooser.data(); }
    // The menu line a picked order line stands for (the item name lookup's key).
    const QString& menuPickText() const { return m_menuPickText; }

private:
    // The challan count: the new bill numbers drawn, kept by the desk for
    // the run or by this opening of the window, as the desk's count lives.
    int& billCount();
    void buildOrderTab(QWidget* tab);
    void buildBillTab(QWidget* tab);
    void buildFirePanel(QWidget* tab, QBoxLayout* into);
    void wireBillTab();
    void prcEnableOrderEntry(bool on);
    void prcFillLists();
    void prcBillPending();
    void FlxDisplay(const outlets::TableRef& t);
    void FlxDisplayItem(qint64 bill);
    void fillLines(QTreeWidget* list, const RecordSet& rs);
    void resetItemBoxes(bool keepRemark = false);
    void saveLineLeftForTheNextItem();
    void lockHeader();
    QWidget* afterWaiter() const;  // where a waiter found sends the cursor
    void Clear();
    void prcPayModeSetup();
    // The card accounts and the company accounts a settlement offers, by name,
    // read as each list is filled.
    static QString cardAccountsSql();
    static QString companyAccountsSql();
    void showState();
    void showFoodTotal();
    void recordBill(bool print);
    qint64 orderBill() const;
    qint64 prBill() const;
    // The bill's typed room, PAX, discounts and tips, read whole; false
    // after the refusal naming the box.
    bool typedHead(outlets::BillHead& h, outlets::BillDiscounts& d);
    // The diner's room (0 when none); nullopt after its refusal.
    std::optional<int> dinerRoom();
    outlets::LineChange selectedChange() const;
    void refreshOrderList();
    // The chooser that does not block: opened, or brought forward with the
    // order type renewed; its "&New" completes the order type.
    void showMealChooser();
    void mealConfirmed(const QString& orderTypeText);

    const outlets::Outlet& m_outlet;
    outlets::BillState m_bill;
    outlets::BuiltLines m_built;  // what the bill's printable lines were last written from
    Money m_storedTips;           // the tips the bill's discount row holds (its load, Process, print)
    Money m_received;             // what the bill shown already received in parts (its load)
    QString m_serVatMode;
    QString m_orderServiceCode;
    QString m_menuPickText;
    QString m_selectedPayMode;
    QString m_roomsGuest, m_roomsCompany;  // what the room's look-up last wrote into the guest name and company
    int m_windowsBillCount = 0;   // the challan count of a desk whose count lives with the window
    qint64 m_selectedLine = 0;
    bool m_loading = false;
    QPointer<frmRestaurantModule> m_mealChooser;
};

}  // namespace hotel
