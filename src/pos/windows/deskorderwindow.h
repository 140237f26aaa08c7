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
// desk gives the edit's boxes and the words its answers are told in. Where
// the desks differ in these, in the pages' fields, captions, buttons and
// entry rules, the difference is a field of the desk's description (its
// optional order form, pos::OrderForm, its focus colour too) or of
// DeskOrderConfig (its calls), never a test of the desk. A desk whose
// description has no order form has no such window: the constructor refuses
// it, naming the part, before any control is made. A desk's window makes
// its own controls, and keeps the handlers whose logic is the desk's own;
// `arrange` lays both pages out and wires the entry rules from the
// description, by name.
//
//   class frmGFOrder : public DeskOrderWindow { ... };
//   frmGFOrder() : DeskOrderWindow(giftshop::giftShopDesk(), config)
//   { ... its own controls on entryPage and billPage ...; arrange(); ... its own handlers ... }
//
// It writes nothing itself: the desk's logic does, and a receipt is printed
// only after the settlement has committed.

#include "core/helpers.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "pos/billrecall.h"
#include "pos/desk.h"
#include "pos/lineoutcome.h"
#include "pos/orderbook.h"
#include "pos/orderdesk.h"
#include "pos/orderform.h"
#include "pos/settlement.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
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

// The desk's calls the shared parts make, and the desk's window's own steps
// around them (what the window shows and the steps in which the desks
// differ are the desk's description, pos::OrderForm).
struct DeskOrderConfig {
    // ---- the shared handlers' rules
    // The pending list's rows (room, amount[, time]).
    std::function<std::vector<QStringList>(Database&)> pendingBills;
    // The guests of a charge-to room as its label shows them; an empty text
    // leaves the label as it was when `keepGuestOfNoStay`.
    std::function<QString(Database&, int room)> chargeRoomGuests;
    // The rate of a picked menu entry's item, shown with its line total as
    // soon as it is picked; none: the rate comes with the line's save.
    std::function<std::optional<Money>(Database&, const QString& code)> pickedRate;
    // A typed item code: the menu entries it begins and its item. None: the
    // code box has no look-up of its own.
    std::function<QStringList(Database&, const QString& code)> itemsByCode;
    std::function<DeskItem(Database&, const QString& code)> itemByCode;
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
    // The desk's window sets these in its constructor: they read its boxes
    // (the boxes that must not be empty first are its order form's).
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
    std::vector<QLineEdit*> clearedAfterSave;  // emptied (quietly) once a line is stored
    std::function<void(const pos::LineOutcome&)> lineSaved;  // the desk's own steps after a line is stored
    std::function<QString(const Money&)> moneyText = [](const Money& m) { return m.toString(); };  // a merged line's rate and total
    std::function<void(int row)> linePicked;       // the desk's own boxes of a picked grid row
    std::function<void(int row)> orderContinued;   // the desk's own boxes of a continued order
    // ---- Bill Receive and Refresh
    // The desk's settlement from the boxes; none: refused and told already.
    std::function<std::optional<pos::SettlementResult>()> settle;
    std::function<void()> refreshed;  // the desk's own boxes emptied by Refresh, before the form loads again
    // ---- the bill page's recall (Enter in its Room No.): the desk's own
    // result, which is a pos::BillRecall with its own figures beside it
    std::function<pos::BillRecall(Database&, const QString& table)> recall;
    std::function<void()> recalled;          // the desk's own figures and buttons of the bill recalled
    // ---- Ok: the desk stores the bill's discounts (true: stored, on to Process)
    std::function<bool()> confirmBill;
};

// The pending list's rows of bills that name their room or table and their
// amount (a desk's DeskOrderConfig::pendingBills): `where` and the amount as
// the program shows money.
template <class Bill>
std::vector<QStringList> pendingOf(const std::vector<Bill>& bills, QString Bill::*where)
{
    std::vector<QStringList> rows;
    for (const Bill& b : bills)
        rows.push_back({b.*where, FormatMoney(b.amount)});
    return rows;
}

class DeskOrderWindow : public Form {
    Q_OBJECT
public:
    const pos::Desk& desk;
    const pos::OrderForm& form;             // the desk's order form (required): what the window shows, its steps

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
    // The bill's service charge and VAT percentages and their buttons, on a
    // desk's bill page that has them (makeServiceVat); else none.
    QLineEdit* txtService = nullptr;
    QLineEdit* txtVAT = nullptr;
    QPushButton* cmdService = nullptr;
    QPushButton* cmdVAT = nullptr;
    // The reason a pay mode asks for, in its frame, on a desk's bill page
    // that has one (makeReason); else none.
    QLineEdit* txtRestCancel = nullptr;

    // The form loaded (also by Refresh): on its first page at the top left,
    // the bill page's figures and pay mode closed until a bill is priced,
    // the desk's own steps with the rates its bills start from, and a word
    // where those rates are not set.
    void Form_Load() final;
    void Pesk_Click();
    void Clear();
    virtual void cmdNewtable_Click() = 0;
    void cmdSavetable_Click();              // Close Order: the room emptied, New Entry again
    void cmdRef_Click();                    // Refresh: every box emptied, the form loaded again
    virtual void cboPay_LostFocus();        // the pay mode's turn: its charge-to list (takePayMode)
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
    void chargeToTyped();                   // the charge-to typed: the guest label follows the room it names
    void txtPrTableNo_LostFocus();          // left: refused when it names no table of the desk with an open bill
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

    // The desk's own steps of the form's load, given the service charge and
    // VAT rates its bills start from.
    virtual void loadDesk(const pos::Rates& rates) = 0;
    // The bill page's figures, its pay mode and its charge-to closed: a new
    // bill's, until it is priced.
    void closeBillBoxes();

    QLineEdit* box(QWidget* parent, const char* name, bool locked = false);
    // The service-charge and VAT boxes (percentages) and their buttons under
    // the desk's captions; Enter in a box moves to its button while it is
    // enabled, else to Ok; a button runs the desk's handler below.
    void makeServiceVat(const QString& serviceCaption, const QString& vatCaption);
    virtual void cmdService_Click() {}
    virtual void cmdVAT_Click() {}
    // The reason box in its frame "fraRestCancel", hidden until a pay mode
    // asks for it; Enter in it moves on (txtRestCancel_KeyPress).
    void makeReason();
    QWidget* reasonFrame = nullptr;
    // Both pages laid out from the desk's order form (its fields, what
    // stands below them, the menu list and grid, the button rows), and its
    // entry rules applied: Enter's moves, Enter as Tab, the focus colour.
    // The desk's window calls it once its own controls are made.
    void arrange();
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
    // The order page's boxes enabled or disabled, with the desk's own.
    void enableOrderBoxes(bool enabled, const QList<QWidget*>& own);
    // Both open-line grids as the form opens: the row of zeros, the widths.
    void zeroBothGrids();
    // The audit texts of a line's edit, from the order page's boxes.
    void editAudit(pos::LineEdit& e) const;
    // A line's save refused: a quantity past the desk's bound (the box
    // emptied), or a bill received already.
    static pos::LineOutcome quantityRefused(const QString& text);
    static pos::LineOutcome billReceived();
    // A line's quantity refused, with the desk's bound.
    QString quantityRefusal() const;
    // The answer to a desk's line-save result of a kind the laundry's and
    // the gift shop's share: an item not in the catalogue (UnknownItem), a
    // quantity past the bound (BadQuantity), a bill received meanwhile
    // (BillClosed), an item on the bill already
    // (AlreadyOnBill: its line takes the typed quantity too, priced by
    // `lineTotal`) and a line stored (Added). The desk answers its own kinds
    // before it hands the rest over.
    template <class Result>
    pos::LineOutcome lineAnswer(const Result& r, Money typed, Money (*lineTotal)(Money, Money)) const
    {
        switch (r.kind) {
        case Result::UnknownItem:
            return pos::LineOutcome::refused(form.unknownItem, QStringLiteral("ListMenuTarvi"));
        case Result::BadQuantity:
            return quantityRefused(quantityRefusal());
        case Result::BillClosed:
            return billReceived();
        case Result::AlreadyOnBill:
            return pos::LineOutcome::onBill(r.lineId, r.quantity + typed, r.rate, lineTotal(r.quantity + typed, r.rate));
        case Result::Added:
            return pos::LineOutcome::done(r.bill, r.rate);
        default:
            throw std::logic_error("a line-save result the desk's window does not answer");
        }
    }
    // A priced bill's turn: a pay mode free of service and VAT opens the
    // charge-to; any other closes Process and opens the amount.
    void pricedTurn(bool freeOfServiceVat);
    // The bill page's head as its boxes show it (the table trimmed).
    pos::BillHead shownHead() const;
    // The bill page's boxes a counter desk's settlement takes, read into
    // `s`: the bill, the pay mode, the table, room, date and waiter, the
    // amount received and the discount figures (read whole by their kinds,
    // refused naming the box: false), the reason and the figures as shown.
    template <class Settlement>
    bool billBoxesInto(Settlement& s) const
    {
        const std::optional<BillFigures> f = billFigures();
        if (!f)
            return false;
        const pos::BillHead h = shownHead();
        s.bill = h.bill;
        s.payMode = cboPay->currentText();
        s.table = h.table;
        s.roomNo = h.room;
        s.date = h.date;
        s.waiter = h.waiter;
        s.amount = f->amount;
        s.discountPct = f->discountPct;
        s.discountAmount = f->discountAmount;
        s.foodPct = f->foodPct;
        s.reason = txtRestCancel->text();
        s.priceText = txtTotalPrice->text();
        s.netText = txtnet->text();
        s.amountText = txtAmount->text();
        return true;
    }
    // A menu pick's item name into its box (a desk whose name box searches
    // as it is typed puts it there quietly and looks the item up).
    virtual void putPickedName(const QString& name);
    // An item's name into its box (quietly where the box searches as typed).
    virtual void putItemName(const QString& name);
    // The window puts Item Name itself: the search as typed waits.
    bool quietName = false;
    // How often the pay mode's leave has run: Enter's move to Bill Receive
    // leaves the box, and the mode's turn is not run a second time for it.
    int payModeLeaves = 0;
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
    // Enter's answer to the item look-up's not-found question: the desk's own.
    ui::Answer itemNotFoundDefault() const;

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
    SettlementFocus settlementFocus;        // Bill Receive's refusals: the order form's, once arranged

private:
    struct BillFigures {
        Money amount, discountPct, discountAmount, foodPct;
    };
    std::optional<BillFigures> billFigures() const;
    // The constructor's parts: the two tabs' controls and the handlers' wiring.
    void makeEntryPage();
    void makeBillPage();
    void wireHandlers();
};

}  // namespace hotel
