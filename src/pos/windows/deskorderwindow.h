#pragma once
// The order window of a desk without a kitchen (the gift shop, the SPA, the
// laundry and minibar): what their windows share, given the desk's
// description and the texts in which they differ. Two tabs in `Pesk`, "Guest
// Order Entry" (a bill's lines) and "Guest Bill Receive" (its pricing and
// settlement), the pending bills beside both; the controls every such window
// has, under the names the program gives them; the open-line grids, the
// pending list, the received amount's turn, the menu list's pick, the pay
// mode's Enter, the charge-to's guests and checks, the whole order's cancel
// and the answer to a settlement; the line's save, edit and cancel, the
// grid's pick and Continue Order (on `pos::LineOutcome`), the bill page's
// recall (on `pos::BillRecall`), Ok, Bill Receive and Refresh, each around
// the desk's call given as a function object. A line's edit and cancel and a
// table's open lines are the order book's own calls (pos/orderbook.h): the
// desk gives the edit's boxes and the words its answers are told in. Where the desks differ in these, the
// difference is a field of DeskOrderConfig, never a test of the desk. A
// desk's window adds its own controls, lays the pages out and keeps the
// handlers whose logic is the desk's own.
//
//   class frmGFOrder : public DeskOrderWindow { ... };
//   frmGFOrder() : DeskOrderWindow(giftshop::giftShopDesk(), config) { ... entryPage ... billPage ... }
//
// It writes nothing itself: the desk's logic does, and a receipt is printed
// only after the settlement has committed.

#include "desktop/forms.h"
#include "pos/billrecall.h"
#include "pos/desk.h"
#include "pos/lineoutcome.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"
#include "pos/settlement.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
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

// An item of the desk's catalogue as the order boxes take it.
struct DeskItem {
    bool found = false;
    QString name;
    Money price;
    QString code;
};

// Where the desks' order windows differ in what the shared parts show and do.
struct DeskOrderConfig {
    QStringList pendingCaptions;    // msgBillPending's columns: "Room", "Amount"
    QStringList gridCaptions;       // the open-line grids' columns, the line's id last
    QStringList editCaptions;       // the same grids' columns after an item edit; empty: gridCaptions
    QStringList cancelCaptions;     // ... and after an item cancel; empty: gridCaptions
    QString chargeToCaption;        // Label3: "Charge To "
    QString totalPriceName = QStringLiteral("txtTotalPrice");  // the bill's total box, by its control name
    QString lineBreak = QStringLiteral("\n");                  // within a message
    QString alreadyReceived;        // a settlement of a bill no longer open
    QString billChanged;            // a settlement of a bill changed since it was priced
    QString printedLineEdited;      // an edit stored on a line of a printed bill: it is processed again
    // ---- the shared handlers' rules
    // The pending list's rows (room, amount[, time]) and its least row count.
    std::function<std::vector<QStringList>(Database&)> pendingBills;
    int pendingRows = 99;
    // A typed charge-to room is read whole ("12abc" refused, naming the
    // box), not by its first four characters. (Every typed amount is read
    // whole, at every desk.)
    bool wholeNumbers = false;
    // The whole net received: the charge-to offers the rooms in house (else
    // the pay mode opens and takes the focus).
    bool fullAmountOffersRoom = true;
    // Enter in the pay mode runs the mode's own turn too (its charge-to list).
    bool payEnterTakesMode = false;
    // The guests of a charge-to room as its label shows them; an empty text
    // leaves the label as it was when `keepGuestOfNoStay`.
    std::function<QString(Database&, int room)> chargeRoomGuests;
    bool keepGuestOfNoStay = false;
    // A refused charge-to takes the focus back.
    bool refusedChargeToFocused = true;
    // Enter in a filled charge-to enables Bill Receive as it moves there.
    bool chargeEnterEnablesSave = true;
    // The menu list's entries end with the item code in this many characters;
    // a pick puts 1 in the quantity when `pickTakesOne`.
    int listCodeWidth = 5;
    bool pickTakesOne = false;
    // The rate of a picked menu entry's item, shown with its line total as
    // soon as it is picked; none: the rate comes with the line's save.
    std::function<std::optional<Money>(Database&, const QString& code)> pickedRate;
    bool listEnterPicks = true;     // Enter in the menu list picks too (not only a double click)
    bool ordersCancel = true;       // Order Cancel takes a whole bill off (else the button does nothing)
    // A typed item code: the menu entries it begins and its item. None: the
    // code box has no look-up of its own.
    std::function<QStringList(Database&, const QString& code)> itemsByCode;
    std::function<DeskItem(Database&, const QString& code)> itemByCode;
    bool notFoundDefaultsToNo = false;  // "Sorry item not foud..." answers No on Enter
    // A typed item name: the menu entries it begins, its item as it is typed
    // (none: `itemByName`) and when the box is left. None: the name box has
    // no search of its own.
    std::function<QStringList(Database&, const QString& name)> itemsByName;
    std::function<DeskItem(Database&, const QString& name)> itemWhileTyping;
    std::function<DeskItem(Database&, const QString& name)> itemByName;
    // A typed quantity (none: not a number) and a line's total from it.
    std::function<std::optional<Money>(const QString&)> readQuantity;
    std::function<Money(Money quantity, Money rate)> lineTotal;
    // ---- a line's save, edit and cancel, the grid's pick and Continue Order.
    // The desk's window sets these in its constructor: they read its boxes.
    struct RequiredBox {
        QWidget* box;         // a line box (or the time list) that must not be empty
        QString message;      // told when it is; empty: the save just waits
        QWidget* focus;
    };
    std::vector<RequiredBox> requiredBoxes;  // checked in order before a line is saved
    bool requiredTrimmed = false;            // a box of blanks counts as empty
    bool pickedLineToEdit = true;            // leaving the order number with a line picked moves to Item Edit
    // The desk's line save from the boxes, its answer mapped to the one shape.
    std::function<pos::LineOutcome()> saveLine;
    std::function<bool()> editChecked;       // the edit's boxes read before it is asked (none: no reading first)
    // The picked line's edit as the boxes give it (its id is the pick's);
    // none: refused and told already. The order book takes it.
    std::function<std::optional<pos::LineEdit>()> readEdit;
    // What the book's answer to an edit or a cancel is told as; an answer
    // not named goes on as Done (BelowReceived, not named, is refused with
    // "This bill is already received...!!!").
    std::map<pos::LineChange, pos::LineOutcome> editAnswers, cancelAnswers;
    // A line is taken off only as a line of the order page's bill (none
    // shown: no line), not of whatever bill holds it.
    bool cancelWithinBill = false;
    // The open lines of a table or room, as both grids show them: the
    // columns the book selects, and the table put in capitals first.
    QString gridColumns;
    bool linesTableInCapitals = false;
    std::vector<QLineEdit*> clearedAfterSave;  // emptied (quietly) once a line is stored
    std::function<void(const pos::LineOutcome&)> lineSaved;  // the desk's own steps after a line is stored
    std::function<QString(const Money&)> moneyText = [](const Money& m) { return m.toString(); };  // a merged line's rate and total
    bool cancelNeedsPick = true;             // Item Cancel without a picked line does nothing (else the desk says why)
    bool editEnablesGrid = false;            // an edit stored gives the grid back
    bool changeRefreshesPending = true;      // an edit or cancel reads the pending bills again
    std::function<void(int row)> linePicked;       // the desk's own boxes of a picked grid row
    std::function<void(int row)> orderContinued;   // the desk's own boxes of a continued order
    // ---- Bill Receive and Refresh
    // The desk's settlement from the boxes; none: refused and told already.
    std::function<std::optional<pos::SettlementResult>()> settle;
    std::function<void()> refreshed;  // the desk's own boxes emptied by Refresh, before the form loads again
    // ---- the bill page's recall (Enter in its Room No.)
    bool recallInCapitals = false;           // the typed table is put in capitals first
    bool wrongTableFocused = true;           // a table without an open bill keeps the focus
    std::function<pos::BillRecall(Database&, const QString& table)> recall;
    std::function<void()> recalled;          // the desk's own figures and buttons of the bill recalled
    // ---- Ok: the desk stores the bill's discounts (true: stored, on to Process)
    std::function<bool()> confirmBill;
    QString okFailed;                        // what a failed Ok is told as (empty: the common words)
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
    void cmdRef_Click();                    // Refresh: every box emptied, the form loaded again
    virtual void cboPay_LostFocus() = 0;    // the pay mode's turn: its charge-to list
    void cboPay_KeyPress();                 // Enter in the pay mode: on to Bill Receive
    virtual void cbocharge_Click();         // a charge-to picked: a room's guests shown
    void cbocharge_LostFocus();             // a room not in house or an unknown company refused
    void cbocharge_KeyPress();              // Enter: Bill Receive once a charge-to is picked
    void txtAmount_LostFocus();             // the amount received weighed against the net
    void ListMenuTarvi_DblClick();          // a menu entry picked: its code and name in the boxes
    void txtItemCode_LostFocus();           // a typed code: its entries listed, its item's name and rate
    void txtOrderItemName_Change();         // a name as typed: its entries listed, its item's code and rate
    void txtOrderItemName_LostFocus();      // the name's item: its code and rate
    virtual void txtOredrQty_LostFocus();   // the quantity read: the line's total, or the name again for 0
    void cmdCanceltable_Click();            // Order Cancel, asked first: the whole bill goes
    void txtOrderKotNo_LostFocus();         // the line saved (or merged into the bill's line of the item)
    void cmdItemEdit_Click();               // the picked line changed, asked first
    void cmdItemcancel_Click();             // the picked line taken off
    void DataGrid1_Click(int row);          // a line picked from the order grid
    void cmdUpdate_Click();                 // Continue Order
    void cmdSave_Click();                   // Bill Receive: the settlement, then Refresh
    void txtPrTableNo_KeyPress();           // Enter in the bill page's Room No.: the open bill recalled
    void cmdOk_Click();                     // Ok: the discounts stored, Process next
    void txtFoodDis_KeyPress();             // Enter in the discount: on to Ok
    void txtRestCancel_KeyPress();          // Enter in the reason: the charge-to if shown, else Bill Receive
    void cmdRef2_Click();
    void cmdClose_Click();
    void cmdExit_Click();

protected:
    DeskOrderWindow(const pos::Desk& d, const DeskOrderConfig& config, QWidget* parent);

    DeskOrderConfig config;                 // the window-bound parts are set by the desk's constructor
    qint64 pickedLine = 0;                  // the line picked in the order grid; 0: none
    QWidget* entryPage;                     // the two tabs' pages, which the desk's window lays out
    QWidget* billPage;

    QLineEdit* box(QWidget* parent, const char* name, bool locked = false);
    // Captions and boxes three pairs a row, from `row` on; `row` ends after the last.
    static void addFields(QGridLayout* g, QWidget* parent, int& row,
                          const std::vector<std::pair<const char*, QWidget*>>& fields);

    // Both open-line grids: the lines, or the one row of zeros; the widths.
    // The open lines in both grids, under the given headings (none: the
    // grids' own).
    void showLines(const RecordSet& rs, const QStringList& captions = {});
    void zeroLines();
    static void zeroRow(QTableWidget* g);
    static void setWidths(QTableWidget* g);

    // The pending list from the desk's open bills, at least its row count.
    void fillPending();
    // A menu pick's item name into its box (a desk whose name box searches
    // as it is typed puts it there quietly and looks the item up).
    virtual void putPickedName(const QString& name);
    // An item's name into its box (quietly where the box searches as typed).
    virtual void putItemName(const QString& name);
    // The window puts Item Name itself: the search as typed waits.
    bool quietName = false;
    // The pay mode's turn by its rule: a mode free of service and VAT drops
    // them, offers the rooms and the companies and asks the reason; another
    // mode that asks a reason asks it alone; a mode that charges a room or an
    // account offers those; any other hides the charge-to.
    void takePayMode(QWidget* reasonFrame, QWidget* reason);
    virtual void dropServiceAndVat() {}
    // The audit texts of a whole order's cancel (written where the desk
    // names an audit for it).
    virtual pos::OrderCancelAudit orderCancelAudit() const { return {}; }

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
    // The open lines of a table or room (the book's, in the grids' columns).
    RecordSet openLines(const QString& table);
    // The book's answer to a change told as `answers` name it.
    static pos::LineOutcome changeOutcome(pos::LineChange c, const std::map<pos::LineChange, pos::LineOutcome>& answers);
    // A table or room that passed the desk's check: its open lines shown and
    // Continue Order offered (focused); false when it has none.
    bool offerOpenOrder(const QString& table);
    // Continue Order, asked first: the grid's current row (the first when
    // none) gives the bill, the order number and the staff id, and comes
    // back (-1: answered No, New Entry focused); `continued` ends it:
    // Continue Order off, the grid on, the item name focused.
    int continuedRow();
    void continued();

    void say(const QString& text, const QString& title, QWidget* focus = nullptr);
    bool ask(const QString& text);

    // The typed boxes read whole through the one entry check, refused naming
    // the box ("12abc", "1e3", "108.7.1", "10%" are no number, "1,087" is
    // 1087), never by their leading digits; an empty box is 0. An amount is
    // 0 or more in whole poisa; a percentage from 0 to 100; a quantity from
    // 0 up (the desk's logic bounds it).
    static std::optional<Money> acceptedAmount(QLineEdit* box, const QString& name);
    static std::optional<Money> acceptedPercent(QLineEdit* box, const QString& name);
    static std::optional<Money> acceptedQuantity(QLineEdit* box, const QString& name);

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
    // A line outcome's refusal or warning told (its box cleared, reopened or
    // focused as it says); true when the window goes on.
    bool answerLine(const pos::LineOutcome& o);

    bool answerSettlement(const pos::SettlementResult& r, const SettlementFocus& focus);
    SettlementFocus settlementFocus;        // Bill Receive's refusals, set by the desk's window

private:
    // The constructor's parts: the two tabs' controls and the handlers' wiring.
    void makeEntryPage();
    void makeBillPage();
    void wireHandlers();
};

}  // namespace hotel
