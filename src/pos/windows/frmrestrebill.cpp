/*
 * Lets a clerk pick a settled bill of one desk from the day's list and settle it again with
 * another amount, pay mode or charge-to. startAfresh puts the window in its resting state and
 * lists the bills; a pick copies the row into hidden boxes, locks the list and opens the amount
 * box. From there the handlers for leaving a box lead on from amount to pay mode to charge-to,
 * enabling each next control as the one before it passes. cmdSave_Click gathers the boxes into a
 * Rebill, hands it to m_save and turns the result into a message and a focus. What differs between
 * desks is read from the rebill part of m_outlet.
 */
#include "frmrestrebill.h"

#include "desktop/entry.h"
#include "pos/chargeto.h"
#include "pos/rebillreads.h"
#include "pos/settlement.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/textfit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

namespace hotel {

using namespace pos;

namespace {
// The list's columns as shown, each with the settled bill's column it
// shows: the total before the room, whatever order the query gives them.
const char* kColumns[] = {"Table", "Date", "Bill No", "Time", "Waiter", "Total Price", "ROOM"};
// Parallel to kColumns and kRebillColumnWidths: entry c of each belongs to the same grid column. A
// column added or moved must change in all three, in the two indexes below, in the count of 7 used
// by the grid and its loops, and in the cell numbers DataGrid1_Click reads.
const char* kFields[] = {"tableno", "date", "kotno", "time", "waiterno", "totalprice", "Roomno"};
const int kRebillColumnWidths[] = {40, 67, 53, 100, 67, 67, 53};
const int kTotalColumn = 5, kRoomColumn = 6;
}  // namespace

// The three build steps depend on their order: layOut places the controls makeControls created,
// and wireHandlers connects them. No bills are read here; that waits for Form_Load.
RebillWindow::RebillWindow(const pos::Desk& outlet, Save save) : m_outlet(outlet), m_save(std::move(save))
{
    setObjectName(required(outlet.rebill).window);
    setWindowTitle(required(outlet.rebill).caption);
    resize(760, 520);
    setPlacement(required(outlet.rebill).placement);
    makeControls();
    layOut();
    wireHandlers();
}

// The controls, under their names, as the desk's rebill part captions them.
void RebillWindow::makeControls()
{
    const pos::RebillPart& rebill = required(m_outlet.rebill);
    auto edit = [this](const char* name) { return formkit::line(this, name); };
    auto button = [this](const char* name, const QString& caption) { return formkit::button(this, name, caption); };
    OptBackDate = formkit::make<QRadioButton>(this, "OptBackDate");
    OptBackDate->setText(QStringLiteral("Back Date"));
    OptCurrentDate = formkit::make<QRadioButton>(this, "OptCurrentDate");
    OptCurrentDate->setText(QStringLiteral("Current Date"));
    DTPdate = formkit::make<QDateEdit>(this, "DTPdate");
    DTPdate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    cmdSearch = button("cmdSearch", QStringLiteral("&Search"));
    DataGrid1 = formkit::make<QTableWidget>(this, "DataGrid1");
    DataGrid1->setColumnCount(7);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList captions;
    for (const char* c : kColumns)
        captions << QString::fromLatin1(c);
    // Two captions are the desk's own and replace the "Bill No" and "Waiter" entries of kColumns
    // by position, so they must stay at indexes 2 and 4.
    captions[2] = rebill.billColumn;
    captions[4] = rebill.waiterColumn;
    DataGrid1->setHorizontalHeaderLabels(captions);
    txtTotalPrice = edit("txtTotalPrice");
    // Replaces the object name given on creation, so a lookup by name has to use the desk's
    // totalPriceName.
    txtTotalPrice->setObjectName(rebill.totalPriceName);
    txtDiscount = edit("txtDiscount");
    txtnet = edit("txtnet");
    txtDisamount = edit("txtDisamount");
    txtAmount = edit("txtAmount");
    txtBalance = edit("txtBalance");
    // The amount received is typed, in whole poisa; the picked bill's total,
    // discount and net are the program's, read whole as the pick wrote them
    // (its discount rate, to six places, is only shown).
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtTotalPrice, QStringLiteral("Total Price"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtDisamount, QStringLiteral("Dis. Amount"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtnet, QStringLiteral("Net. Amount"), AmountFloor::ZeroOrMore);
    txtDiscount->setReadOnly(true);
    cboPay = formkit::combo(this, "cboPay", true);
    cboPay->addItems(rebill.payModes);
    cbocharge = formkit::combo(this, "cbocharge", true);
    // Where the lists are drop-down lists, nothing can be typed into them.
    cboPay->setEditable(rebill.listsTyped);
    cbocharge->setEditable(rebill.listsTyped);
    Label3 = formkit::label(this, "Label3", QStringLiteral("Charge To"));
    lblPayStyle = formkit::label(this, "lblPayStyle");
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    cmdRef = button("cmdRef", QStringLiteral("&Refresh"));
    cmdClose = button("cmdClose", QStringLiteral("C&lose"));
    // The list holds the addresses of the member pointers, so the loop can create each box and
    // store it in its member in one pass.
    for (auto [w, name] : {std::pair{&Text2, "Text2"}, {&Text3, "Text3"}, {&Text4, "Text4"}, {&Text5, "Text5"},
                           {&Text6, "Text6"}, {&Text7, "Text7"}, {&Text10, "Text10"}}) {
        // Hidden holders of the picked bill's row: the program writes them.
        *w = edit(name);
        (*w)->setVisible(false);
        (*w)->setReadOnly(true);
    }
}

void RebillWindow::layOut()
{
    auto* g = new QGridLayout(this);
    auto* dates = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{OptBackDate, OptCurrentDate, DTPdate, cmdSearch})
        dates->addWidget(w);
    g->addLayout(dates, 0, 0, 1, 4);
    // A desk that rebills only the business date shows no date to pick.
    if (!required(m_outlet.rebill).backDate)
        for (QWidget* w : std::initializer_list<QWidget*>{OptBackDate, OptCurrentDate, DTPdate, cmdSearch})
            w->setVisible(false);
    g->addWidget(DataGrid1, 1, 0, 1, 4);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Total Price ", txtTotalPrice}, {"Discount % ", txtDiscount}, {"Net. Amount ", txtnet},
        {"Dis. Amount ", txtDisamount},  {"Amount ", txtAmount},       {"Balance ", txtBalance},
        {"Pay Mode ", cboPay}};
    // The running row number places the charge-to, the pay style and the buttons below the fields,
    // so a field added to the table above moves them down by itself.
    int row = 2;
    for (const auto& [caption, w] : fields) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(w, row++, 1);
    }
    g->addWidget(Label3, row, 0);
    g->addWidget(cbocharge, row++, 1);
    g->addWidget(lblPayStyle, row++, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRef, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 4);
}

void RebillWindow::wireHandlers()
{
    formkit::onEnter(txtAmount, [this] { txtAmount_KeyPress(); }, formkit::asField);
    formkit::onLeave(txtAmount, [this] { txtAmount_LostFocus(); }, formkit::asField);
    formkit::onEnter(cboPay, [this] { cboPay_KeyPress(); }, formkit::asField);
    formkit::onLeave(cboPay, [this] { cboPay_LostFocus(); }, formkit::asField);
    formkit::onEnter(cbocharge, [this] { cbocharge_KeyPress(); }, formkit::asField);
    formkit::onLeave(cbocharge, [this] { cbocharge_LostFocus(); }, formkit::asField);
    // QComboBox::activated comes from a choice by the user, not from setCurrentIndex. Code that
    // selects an entry itself must therefore call cbocharge_Click, as cboPay_LostFocus does.
    onSignal(cbocharge, &QComboBox::activated, this, [this] { ui::guarded([this] { cbocharge_Click(); }); });
    formkit::onPick(DataGrid1, [this](int r) { ui::guarded([this, r] { DataGrid1_Click(r); }); });
    // A date change lists the bills at once, without the Search button. Code that sets the date
    // and does its own search has to block this signal, or the list is read twice.
    onSignal(DTPdate, &QDateEdit::dateChanged, this, [this] { ui::guarded([this] { cmdSearch_Click(); }); });
    onSignal(OptBackDate, &QRadioButton::clicked, this, [this] { OptBackDate_Click(); });
    onSignal(OptCurrentDate, &QRadioButton::clicked, this, [this] { OptCurrentDate_Click(); });
    onClick(cmdSearch, this, &RebillWindow::cmdSearch_Click);
    onClick(cmdSave, this, &RebillWindow::cmdSave_Click);
    onClick(cmdRef, this, &RebillWindow::cmdRef_Click);
    onClick(cmdClose, this, &RebillWindow::cmdClose_Click);
}

void RebillWindow::Form_Load() { startAfresh(); }

// Returns every control to the state before a pick and reads the list again. It serves the first
// load, Refresh, a finished rebill and the refusals after which the picked bill can't be kept, so
// whatever a pick or a later step enables, shows or fills must be undone here.
void RebillWindow::startAfresh()
{
    for (QLineEdit* e : {txtTotalPrice, txtBalance, txtDisamount, txtDiscount, txtAmount, txtnet})
        e->setEnabled(false);
    // Clear leaves the net box alone, so it is emptied separately.
    txtnet->clear();
    Clear();
    cboPay->setEnabled(false);
    cboPay->setCurrentIndex(-1);
    cbocharge->setVisible(false);
    Label3->setVisible(false);
    lblPayStyle->clear();
    cmdSave->setEnabled(false);
    // setChecked does not emit clicked, so OptCurrentDate_Click does not run here and the focus
    // stays where it was.
    OptCurrentDate->setChecked(true);
    // Another date needs both the clerk's right and a desk that allows it; with either missing,
    // the date stays on the business date.
    const bool backDate = G().BackDateRight != 0 && required(m_outlet.rebill).backDate;
    DTPdate->setEnabled(backDate);
    OptBackDate->setEnabled(backDate);
    {
        // Keeps dateChanged from starting a search of its own; the search at the end of this
        // method then reads the list once, also when the date did not change.
        const QSignalBlocker quiet(DTPdate);
        DTPdate->setDate(G().BusinessDate);
    }
    Text10->setText(G().BusinessDate.toString(QStringLiteral("MM/dd/yyyy")));
    DataGrid1->setEnabled(true);
    cmdSearch_Click();
}

void RebillWindow::Clear()
{
    for (QLineEdit* e : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount})
        e->clear();
}

// Fills the grid with the settled bills of the date shown. Columns are fetched by field name, so
// the query may return them in another order. The cell texts are more than display:
// DataGrid1_Click copies them and cmdSave_Click reads them back as values.
void RebillWindow::cmdSearch_Click()
{
    const RecordSet rs = settledBillsOfDay(db(), m_outlet, DTPdate->date());
    DataGrid1->setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < 7; ++c) {
            const QVariant v = rs.at(r, QString::fromLatin1(kFields[c]));
            // The date is written as MM/dd/yyyy because cmdSave_Click parses the copied text with
            // that same format; changing one without the other would give the Rebill an invalid
            // date.
            const QString text = c == 1 ? v.toDate().toString(QStringLiteral("MM/dd/yyyy"))
                : c == kTotalColumn     ? Money::fromSql(v).toString()
                                        : variantText(v);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // repeated searches do not pile up items.
            DataGrid1->setItem(r, c, new QTableWidgetItem(text));
        }
    for (int c = 0; c < 7; ++c)
        textfit::columnWidth(DataGrid1, c, kRebillColumnWidths[c]);
}

void RebillWindow::OptBackDate_Click()
{
    DTPdate->setEnabled(true);
    DTPdate->setFocus();
}

void RebillWindow::OptCurrentDate_Click()
{
    DTPdate->setEnabled(false);
    cmdSearch->setFocus();
}

// Takes the row as the bill to rebill. The hidden boxes are filled first because loadRebill finds
// the bill by the number just put in Text5.
void RebillWindow::DataGrid1_Click(int row)
{
    if (!DataGrid1->isEnabled() || row < 0 || row >= DataGrid1->rowCount())
        return;
    // A cell without an item reads as an empty text instead of dereferencing null.
    auto cell = [&](int c) { return DataGrid1->item(row, c) ? DataGrid1->item(row, c)->text() : QString(); };
    Text3->setText(cell(0));
    Text4->setText(cell(1));
    Text5->setText(cell(2));
    Text6->setText(cell(3));
    Text7->setText(cell(4));
    Text2->setText(cell(kRoomColumn));
    const RebillLoad l = loadRebill(db(), m_outlet, entry::shownWhole(Text5));
    lblPayStyle->setText(l.earlierPayMode);
    if (l.receivedInFull)
        ui::msgBox(QStringLiteral("Bill already received, do you want update...???"), ui::Icon::Information,
                   QStringLiteral("Bill Update"));
    txtTotalPrice->setText(cell(kTotalColumn));
    // A bill without its header stops here, where the desk's pick needs it.
    if (!l.header && required(m_outlet.rebill).pickNeedsHeader)
        return;
    // This point is reached with a header, or without one on a desk whose pick does not need it.
    // After the early return above, the grid stays enabled and the amount box closed, so another
    // bill can be picked.
    txtDiscount->setText(l.discountPct.toString());
    txtDisamount->setText(l.discountAmount.toString());
    txtnet->setText(l.billAmount.toString());
    // The amount starts as the full net, so a clerk who changes nothing gets a balance of zero and
    // goes straight on to the pay mode.
    txtAmount->setText(l.billAmount.toString());
    // Locked until startAfresh, so that the hidden boxes and the amounts keep describing one and
    // the same bill up to the save.
    DataGrid1->setEnabled(false);
    txtDiscount->setEnabled(false);
    txtAmount->setEnabled(true);
    txtAmount->setFocus();
    cboPay->setEnabled(false);
}

void RebillWindow::txtAmount_KeyPress()
{
    if (!required(m_outlet.rebill).amountEnterOpensPayMode) {
        // As the Tab key: leaving the box tests the amount.
        txtAmount->setFocus();
        focusNextChild();
        return;
    }
    // Enabled before the focus is moved, since a disabled widget can't take it. Moving on also
    // leaves the amount box, which brings txtAmount_LostFocus into play.
    cboPay->setEnabled(true);
    cboPay->setFocus();
}

void RebillWindow::txtAmount_LostFocus()
{
    // The amount is read whole ("1,000" on a 1000 bill is 1000, never 1);
    // a text that is no amount in whole poisa is refused naming the box.
    const std::optional<Money> typed = entry::typedValue(txtAmount);
    if (!typed)
        return;
    // Without a readable net there is nothing to measure the amount against, so the step ends
    // before any comparison.
    const std::optional<Money> net = entry::typedPeek(txtnet);
    if (!net)
        return;
    const Money amount = *typed;
    if (amount > *net) {
        ui::msgBox(QStringLiteral("You can't receive more than net amount"), ui::Icon::Information,
                   QStringLiteral("Information"));
        return txtAmount->clear();
    }
    if (txtAmount->text().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Amount is Empty\nDo You Want To Put Amount?"), ui::Icon::Information,
                       QStringLiteral("Amount"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes)
            return txtAmount->setFocus();
        txtAmount->setText(QStringLiteral("0"));
        return cmdRef->setFocus();
    }
    // Never negative, as an amount above the net has already returned. With a net of 1000, typing
    // 1000 gives 0 and opens the pay mode while Save stays as it was; typing 400 gives 600 and
    // asks first. Yes opens both the pay mode and Save, No empties the amount and returns to it.
    const Money balance = *net - amount;
    txtBalance->setText(balance.toString());
    if (balance.isZero()) {
        cboPay->setEnabled(true);
        return cboPay->setFocus();
    }
    if (ui::msgBox(QStringLiteral("Amount Is not Full.\nDo You Receive the partial Amount...?"), ui::Icon::Information,
                   QStringLiteral("AMOUNT"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes) {
        cboPay->setEnabled(true);
        cmdSave->setEnabled(true);
        return cboPay->setFocus();
    }
    txtAmount->clear();
    txtAmount->setFocus();
}

// Only moves the focus, to Save or to Refresh as the desk has it. Leaving the box is what checks
// the mode and brings up the charge-to, in cboPay_LostFocus.
void RebillWindow::cboPay_KeyPress()
{
    if (required(m_outlet.rebill).payEnterReadiesSave) {
        cmdSave->setEnabled(true);
        return cmdSave->setFocus();
    }
    cmdRef->setEnabled(true);
    cmdRef->setFocus();
}

// Decides what the chosen mode needs. The tests run in order and the first match wins: an empty
// mode is refused, a kept mode leaves the charge-to untouched, a plain mode hides it, and the rest
// fill it with rooms or account names.
void RebillWindow::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    const pos::RebillPart& part = required(m_outlet.rebill);
    auto show = [this, &part](const QStringList& entries, bool chooseFirst) {
        cbocharge->setVisible(true);
        Label3->setVisible(true);
        cbocharge->clear();
        cbocharge->addItems(entries);
        // An index of -1 leaves nothing chosen, which is also the outcome for an empty list, where
        // index 0 would not exist.
        cbocharge->setCurrentIndex(chooseFirst && !entries.isEmpty() ? 0 : -1);
        if (chooseFirst && !entries.isEmpty())
            cbocharge_Click();
        // A first entry taken for the user waits for its confirmation.
        if (part.chargeToPicksFirst)
            cmdSave->setEnabled(false);
        cbocharge->setFocus();
    };
    if (mode.isEmpty()) {
        ui::msgBox(QStringLiteral("Pay Type Is Empty"), ui::Icon::Information, QStringLiteral("PAY"));
        return cmdRef->setFocus();
    }
    if (part.chargeToKeptModes.contains(mode))
        return;
    // A mode that posts nothing needs no charge-to.
    if (part.plainModes.contains(mode)) {
        cbocharge->setVisible(false);
        Label3->setVisible(false);
        if (!part.plainModeReadiesSave)
            return;
        cmdSave->setEnabled(true);
        return cmdSave->setFocus();
    }
    if (mode == QLatin1String("Room Transfer")) {
        const QStringList rooms = occupiedRooms(db(), part.excludedRooms);
        // Only a desk that picks the first entry gets this message, as it has no entry to pick.
        // Other desks go on to show an empty charge-to list.
        if (rooms.isEmpty() && part.chargeToPicksFirst) {
            cbocharge->setVisible(true);
            Label3->setVisible(true);
            cmdSave->setEnabled(false);
            ui::msgBox(QStringLiteral("There is no occupied room available..."), ui::Icon::Information,
                       QStringLiteral("Message"));
            return;
        }
        return show(rooms, part.chargeToPicksFirst);
    }
    // A typed mode outside the desk's list matches nothing here and brings up no list; the answer
    // to it comes on saving, as NoPayMode. For "Credit" no account is chosen in advance even on a
    // desk that picks first, so the clerk has to name one.
    if (postsToLedger(mode) && part.payModes.contains(mode))
        show(rebillChargeToNames(db(), m_outlet, mode), part.chargeToPicksFirst && mode != QLatin1String("Credit"));
}

void RebillWindow::cbocharge_Click()
{
    if (!required(m_outlet.rebill).chargeToShowsGroupMaster)
        return;
    // The charge-to can be typed where the desk's lists are typed: the room
    // read whole, a text that is no room shows no group.
    lblPayStyle->setText(
        groupMasterOf(db(), int(entry::wholeIn(cbocharge->currentText().trimmed(), 0, entry::kLargestRoomNo).value_or(0))));
}

void RebillWindow::cbocharge_KeyPress()
{
    if (cbocharge->currentText().isEmpty())
        return;
    // Here Enter is the confirmation that releases the Save button cboPay_LostFocus disabled after
    // choosing the first entry. It must be enabled before it can take the focus.
    if (required(m_outlet.rebill).chargeToEnterSaves)
        cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void RebillWindow::cbocharge_LostFocus()
{
    const QString text = cbocharge->currentText();
    // An empty box may be left without a message, so the clerk can go back and choose another pay
    // mode.
    if (text.isEmpty())
        return;
    // A text that reads as a number is a room: the whole number of its first
    // four characters (a half to the even number). Any other text, "101A"
    // too, is an account name.
    bool numeric = false;
    text.trimmed().toDouble(&numeric);
    if (numeric) {
        bool whole = false;
        const double first = text.left(4).trimmed().toDouble(&whole);
        // "10.5" gives room 10 and "11.5" gives 12. "123e5" is a number as a whole, but its first
        // four characters "123e" are not, so the room is 0. The limit is tested before the
        // conversion because a double too large for int, an infinity or a NaN has no defined int
        // value.
        const int room = whole && std::abs(first) <= double(entry::kLargestRoomNo) ? int(std::nearbyint(first)) : 0;
        // The room must be in rlist with gust = 1; a room that is listed without it gets the same
        // message as one that is not there.
        if (!db().exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 1"), {room})) {
            ui::msgBox(QStringLiteral("This Room no. is not Exsist or Checked Out."), ui::Icon::Information,
                       QStringLiteral("EMPTY"));
            clearChargeTo();
            cbocharge->setFocus();
        }
        return;
    }
    // For a card the text is not looked up in ca_list, so a name that is no account passes here.
    if (cboPay->currentText() == QLatin1String("Credit Card"))
        return cmdSave->setFocus();
    // The account name as typed: a blank before or after it makes it no
    // account's name.
    if (!db().exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {text})) {
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist.\nPlease Put the Right Company Name.."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        clearChargeTo();
        cbocharge->setFocus();
    }
}

void RebillWindow::clearChargeTo()
{
    formkit::emptyList(cbocharge);
}

// Reads the boxes, saves through m_save and answers its result. Nothing is passed on unless the
// day is open and the amount, total and discount amount all read as money.
void RebillWindow::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const std::optional<Money> amount = entry::typedValue(txtAmount);
    if (!amount)
        return;
    // Every box read whole: the amount as its reader passed it, the total and
    // the discounts as the pick wrote them.
    const std::optional<Money> total = entry::typedValue(txtTotalPrice);
    // The discount is read only once the total has passed, so at most one of the two is refused,
    // and the single test below covers both.
    const std::optional<Money> discountAmount = total ? entry::typedValue(txtDisamount) : std::nullopt;
    if (!discountAmount)
        return;
    Rebill r;
    r.bill = entry::shownWhole(Text5);
    r.billDate = QDate::fromString(Text4->text(), QStringLiteral("MM/dd/yyyy"));
    r.backDateRight = G().BackDateRight != 0;
    r.table = Text3->text();
    // The room the bill already carried, from the picked row. The room or account it is to go to
    // now is chargeTo.
    r.room = int(entry::shownWhole(Text2));
    r.orderType = Text6->text();
    r.waiter = Text7->text();
    r.totalPrice = *total;
    r.amount = *amount;
    // The texts travel beside the parsed amounts, so m_save receives the figures as the boxes
    // showed them too. earlierText is the net box, the bill's amount at the pick.
    r.totalText = txtTotalPrice->text();
    r.earlierText = txtnet->text();
    r.amountText = txtAmount->text();
    r.discountText = txtDiscount->text();
    r.discountPct = entry::shownMoney(txtDiscount);
    r.discountAmount = *discountAmount;
    r.payMode = cboPay->currentText();
    r.chargeTo = cbocharge->currentText();
    const RebillResult out = m_save(db(), r, clerkContext());
    // Refusals fall into two groups. Where the clerk can correct an entry, the boxes keep their
    // contents and the focus goes to the one at fault; where the bill itself can't go on (NoBill,
    // NoHeader, FolioClosed), the window starts afresh. Each case but Rebilled returns, so the
    // code after the switch runs for a finished rebill alone.
    switch (out.kind) {
    case RebillResult::NoBill:
        ui::msgBox(required(m_outlet.rebill).staleBillText, ui::Icon::Information, QStringLiteral("Warning"));
        return startAfresh();
    case RebillResult::UnknownAccount:
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist."), ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        return cbocharge->setFocus();
    case RebillResult::RoomNotInHouse:
        ui::msgBox(QStringLiteral("This Room no. is not Exsist or Checked Out."), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
        return cbocharge->setFocus();
    case RebillResult::BadAmount:
        ui::msgBox(required(m_outlet.rebill).zeroAmount ? QStringLiteral("Please put an amount of 0 or more ...!!!")
                                               : QStringLiteral("Please put an amount above 0 ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return txtAmount->setFocus();
    case RebillResult::NotPoisa:
        ui::msgBox(numberRefusal(QStringLiteral("Amount"), NumberRange::from(Money::min(), Money::max(), 2)),
                   ui::Icon::Information, QStringLiteral("Message"));
        return txtAmount->setFocus();
    case RebillResult::NoRoom:
        ui::msgBox(pos::noRoomChosenText(), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
        return cbocharge->setFocus();
    case RebillResult::NoRouting:
        ui::msgBox(pos::noRoutingText(), ui::Icon::Information, QStringLiteral("Warning"));
        return cbocharge->setFocus();
    case RebillResult::NoHeader:
        ui::msgBox(QStringLiteral("The bill has no header to post: it can not go to a room...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return startAfresh();
    case RebillResult::NoPayMode:
        // A mode typed that the rebill's list does not hold is not an empty one.
        ui::msgBox(r.payMode.trimmed().isEmpty() ? QStringLiteral("Pay Type Is Empty")
                                                 : notInListText(QStringLiteral("Pay Mode"), r.payMode),
                   ui::Icon::Information, QStringLiteral("PAY"));
        return cboPay->setFocus();
    // txtAmount_LostFocus compares with the net on screen; this answers the limit m_save applied,
    // and out.bill is the figure it reports.
    case RebillResult::AboveBill:
        ui::msgBox(required(m_outlet.rebill).aboveBillNamesBill
                       ? QStringLiteral("You can't receive more than net amount\nBill: %1").arg(FormatMoney(out.bill))
                       : QStringLiteral("You can't receive more than net amount"),
                   ui::Icon::Information, QStringLiteral("Information"));
        return txtAmount->setFocus();
    case RebillResult::FolioClosed:
        ui::msgBox(required(m_outlet.rebill).closedFolioText, ui::Icon::Information, QStringLiteral("Warning"));
        return startAfresh();
    case RebillResult::Rebilled: break;
    }
    // A rebill to a room says where its posting was read back; any other
    // (cash, card, company) says nothing: the form starting afresh shows it.
    if (out.postedRoom > 0)
        ui::msgBox(QStringLiteral("The bill is posted in room no : %1").arg(out.postedRoom), ui::Icon::Information,
                   QStringLiteral("Message"));
    startAfresh();
}

// Drops a rebill in progress. Nothing of it has been saved, as m_save is called from cmdSave_Click
// alone.
void RebillWindow::cmdRef_Click() { startAfresh(); }

void RebillWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
