#pragma once
// The order window of a desk without a kitchen (the gift shop, the SPA, the
// laundry and minibar): what their windows share, given the desk's
// description and the texts in which they differ. Two tabs in `Pesk`, "Guest
// Order Entry" (a bill's lines) and "Guest Bill Receive" (its pricing and
// settlement), the pending bills beside both; the controls every such window
// has, under the names the program gives them; the open-line grids, the
// received amount's turn and the answer to a settlement. A desk's window
// adds its own controls and lays the pages out.
//
//   class frmGFOrder : public DeskOrderWindow { ... };
//   frmGFOrder() : DeskOrderWindow(giftshop::giftShopDesk(), texts) { ... entryPage ... billPage ... }
//
// It writes nothing itself: the desk's logic does, and a receipt is printed
// only after the settlement has committed.

#include "desktop/forms.h"
#include "pos/desk.h"
#include "pos/settlement.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QGridLayout;

namespace hotel {

// Where the desks' order windows differ in what the shared parts show.
struct DeskOrderTexts {
    QStringList pendingCaptions;    // msgBillPending's columns: "Room", "Amount"
    QStringList gridCaptions;       // the open-line grids' columns, the line's id last
    QString chargeToCaption;        // Label3: "Charge To "
    QString totalPriceName = QStringLiteral("txtTotalPrice");  // the bill's total box, by its control name
    QString lineBreak = QStringLiteral("\n");                  // within a message
    QString alreadyReceived;        // a settlement of a bill no longer open
    QString billChanged;            // a settlement of a bill changed since it was priced
};

class DeskOrderWindow : public Form {
    Q_OBJECT
public:
    const pos::Desk& desk;

    QTabWidget* Pesk;
    QTableWidget* msgBillPending;
    // ---- "Guest  Order Entry"
    QLineEdit* txtTableNo;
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
    QPushButton* cmdSavetable;
    QPushButton* cmdUpdate;
    QPushButton* cmdItemEdit;
    QPushButton* cmdItemcancel;
    QPushButton* cmdCanceltable;
    QPushButton* cmdRef2;
    QPushButton* cmdExit;
    // ---- "Guest Bill Receive"
    QLineEdit* txtPrTableNo;
    QLineEdit* txtGuestName;
    QLineEdit* txtPrBillno;
    QLineEdit* txtPrKotNo;
    QLineEdit* txtPrPAX;
    QLineEdit* txtPrWaiter;
    QLineEdit* txtTime;
    QLineEdit* txtdate;
    QLineEdit* txtRoomNo;
    QLineEdit* txtFoodDis;
    QLineEdit* txtBeverageDis;
    QLineEdit* txtTotalPrice;
    QLineEdit* txtnet;
    QLineEdit* txtAmount;
    QLineEdit* txtDiscount;
    QLineEdit* txtDisamount;
    QLineEdit* txtBalance;
    QComboBox* cboPay;
    QComboBox* cbocharge;
    QLabel* Label3;
    QLabel* lblgName;
    QTableWidget* DataGrid2;
    QPushButton* cmdOk;
    QPushButton* cmdBillPrint;
    QPushButton* cmdSave;
    QPushButton* cmdRef;
    QPushButton* cmdClose;

    void Pesk_Click();
    void Clear();
    virtual void cmdNewtable_Click() = 0;
    void cmdSavetable_Click();              // Close Order: the room emptied, New Entry again
    virtual void cmdRef_Click() = 0;
    virtual void cbocharge_Click() = 0;     // a charge-to picked: a room's guests shown
    void cbocharge_KeyPress();              // Enter: Bill Receive once a charge-to is picked
    void txtFoodDis_KeyPress();             // Enter in the discount: on to Ok
    void txtRestCancel_KeyPress();          // Enter in the reason: the charge-to if shown, else Bill Receive
    void cmdRef2_Click();
    void cmdClose_Click();
    void cmdExit_Click();

protected:
    DeskOrderWindow(const pos::Desk& d, const DeskOrderTexts& texts, QWidget* parent);

    const DeskOrderTexts texts;
    QWidget* entryPage;                     // the two tabs' pages, which the desk's window lays out
    QWidget* billPage;

    QLineEdit* box(QWidget* parent, const char* name, bool locked = false);
    // Captions and boxes three pairs a row, from `row` on; `row` ends after the last.
    static void addFields(QGridLayout* g, QWidget* parent, int& row,
                          const std::vector<std::pair<const char*, QWidget*>>& fields);

    // Both open-line grids: the lines, or the one row of zeros; the widths.
    void showLines(const RecordSet& rs);
    void zeroLines();
    static void zeroRow(QTableWidget* g);
    static void setWidths(QTableWidget* g);

    // Enter in the control runs the handler, guarded.
    static void onEnter(QWidget* w, std::function<void()> handler);

    // A click on the order grid: the picked row's bill, order number, code,
    // item, quantity, rate, total, time and staff id copied into the boxes
    // (the waiter's box is the desk's own), and its line's id; 0 for the row
    // of zeros or no row, nothing copied. `picked` ends the pick: Continue
    // Order and the grid off, Item Edit and Item Cancel on, the item name
    // focused.
    qint64 copyPickedLine(int row);
    void picked();
    // Continue Order, asked first: the grid's current row (the first when
    // none) gives the bill, the order number and the staff id, and comes
    // back (-1: answered No, New Entry focused); `continued` ends it:
    // Continue Order off, the grid on, the item name focused.
    int continuedRow();
    void continued();

    void say(const QString& text, const QString& title, QWidget* focus = nullptr);
    bool ask(const QString& text);

    // The amount received, left: more than the net is refused, an empty box
    // asked about, a part asked to be taken (the pay mode and Bill Receive
    // then open); true when the whole net is taken, for the desk's own turn.
    bool amountTakesTheNet(Money net, Money amount);
    // The whole net taken: the charge-to box offers every in-house room, the
    // pay mode opens on its first mode, and a bill of a room picks that room.
    void offerTheRoom();

    // The settlement's answer: a refusal is told (its box focused); a kept
    // settlement prints its receipt and tells the room posting. The focus of
    // the refusals a desk's window has boxes for: a changed bill, and a
    // multi payment's parts (none: the desk has no parts, nothing is told).
    struct SettlementFocus {
        QWidget* changed = nullptr;
        QWidget* cash = nullptr;
        QWidget* company = nullptr;
        QWidget* card = nullptr;
    };
    bool answerSettlement(const pos::SettlementResult& r, const SettlementFocus& focus);
};

}  // namespace hotel
