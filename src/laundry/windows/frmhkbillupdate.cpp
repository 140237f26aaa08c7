/*
 * Lets a clerk change the received amount and pay mode of a laundry or minibar bill of the
 * business day. Clicking a grid row picks the bill, copies the row into hidden boxes and locks the
 * grid. Leaving the amount box checks the amount and opens the pay mode, and a room transfer also
 * asks for a room. cmdSave_Click gathers the boxes into a laundry::BillUpdate and shows whatever
 * laundry::updateBill answers. Refresh, which also runs after a successful save, goes back to the
 * starting state through Form_Load.
 */
#include "frmhkbillupdate.h"

#include "admin/windows/winkit.h"
#include "common/entry.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/ui.h"
#include "laundry/billupdate.h"
#include "laundry/laundry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using winkit::make;

namespace {

// Focus moves only after the message has closed; without a widget it is left alone. Handlers write
// "return say(...)" to show a message and stop in one statement.
void say(const QString& text, const QString& title, QWidget* focus = nullptr)
{
    ui::msgBox(text, ui::Icon::Information, title);
    if (focus)
        focus->setFocus();
}

}  // namespace

frmHKBillUpdate::frmHKBillUpdate(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHKBillUpdate"));
    setWindowTitle(QStringLiteral("Laundry/Minibar Bill Update..."));
    auto* g = new QGridLayout(this);
    // DataGrid1_Click reads these columns by position, from 0 for the table to 6 for the total
    // price, so a change of order here must be repeated there.
    DataGrid1 = winkit::grid(this, "DataGrid1", {"Table", "Date", "Bill No", "Time", "Service", "ROOM", "Total Price"});
    g->addWidget(DataGrid1, 0, 0, 1, 6);
    txtTotalprice = make<QLineEdit>(this, "txtTotalprice");
    txtnet = make<QLineEdit>(this, "txtnet");
    txtAmount = make<QLineEdit>(this, "txtAmount");
    txtBalance = make<QLineEdit>(this, "txtBalance");
    txtDiscount = make<QLineEdit>(this, "txtDiscount");
    txtDisamount = make<QLineEdit>(this, "txtDisamount");
    cboPay = make<QComboBox>(this, "cboPay");
    cboPay->addItems(laundry::billUpdatePayModes());
    cbocharge = make<QComboBox>(this, "cbocharge");
    Label3 = make<QLabel>(this, "Label3", QStringLiteral("Charge To"));
    lblPayStyle = make<QLabel>(this, "lblPayStyle");
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Total Price ", txtTotalprice}, {"Net. Amount ", txtnet},       {"Amount ", txtAmount},
        {"Balance ", txtBalance},        {"Discount % ", txtDiscount},   {"Dis. Amount ", txtDisamount},
        {"Pay Mode ", cboPay}};
    // Three caption and box pairs fit on a line: col runs 0, 2, 4 and then wraps. The seven boxes
    // fill rows 1 and 2 and leave Pay Mode alone on row 3.
    int row = 1, col = 0;
    for (const auto& [caption, w] : boxes) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, col);
        g->addWidget(w, row, col + 1);
        col += 2;
        if (col == 6) {
            col = 0;
            ++row;
        }
    }
    // Steps past the part-filled line, so the room list goes on row 4 and the buttons on row 5.
    ++row;
    g->addWidget(Label3, row, 0);
    g->addWidget(cbocharge, row, 1);
    g->addWidget(lblPayStyle, row++, 2, 1, 4);
    Text2 = make<QLineEdit>(this, "Text2");
    Text3 = make<QLineEdit>(this, "Text3");
    Text4 = make<QLineEdit>(this, "Text4");
    Text5 = make<QLineEdit>(this, "Text5");
    Text6 = make<QLineEdit>(this, "Text6");
    Text7 = make<QLineEdit>(this, "Text7");
    Text10 = make<QLineEdit>(this, "Text10");
    // These boxes are never shown. They carry the picked row from DataGrid1_Click to
    // cmdSave_Click: Text3 the table, Text4 the date, Text5 the bill, Text6 the time, Text7 the
    // service and Text2 the room.
    for (QLineEdit* e : {Text2, Text3, Text4, Text5, Text6, Text7, Text10})
        e->hide();
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdRef = make<QPushButton>(this, "cmdRef", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRef, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 6);

    onClick(cmdSave, this, &frmHKBillUpdate::cmdSave_Click, QStringLiteral("The bill could not be updated"));
    onClick(cmdRef, this, &frmHKBillUpdate::cmdRef_Click);
    onClick(cmdClose, this, &frmHKBillUpdate::cmdClose_Click);
    connect(DataGrid1, &QTableWidget::cellClicked, this, [this](int r, int) { ui::guarded([&] { DataGrid1_Click(r); }); });
    // The activated signal fires only on a choice by the user, so clearing and refilling the list
    // in cboPay_LostFocus does not run cbocharge_Click.
    connect(cbocharge, &QComboBox::activated, this, [this] { ui::guarded([&] { cbocharge_Click(); }); });
    winkit::onLeave(txtAmount, [this] { txtAmount_LostFocus(); });
    winkit::onLeave(cboPay, [this] { cboPay_LostFocus(); });
    winkit::onLeave(cbocharge, [this] { cbocharge_LostFocus(); });
    auto onEnter = [](QWidget* w, std::function<void()> f) {
        // f is captured by copy because the key arrives long after this helper has returned.
        winkit::onKey(w, [f](QKeyEvent* k) {
            if (!winkit::isEnter(k))
                return false;
            ui::guarded(f);
            return true;
        });
    };
    onEnter(cboPay, [this] { cboPay_KeyPress(); });
    onEnter(cbocharge, [this] { cbocharge_KeyPress(); });
    entry::enterMovesTo(txtAmount, cboPay);
}

void frmHKBillUpdate::Form_Load()
{
    winkit::fillGrid(DataGrid1, laundry::billsOfDay(db(), G().BusinessDate));
    const int widths[] = {600, 1000, 800, 1500, 1000, 800, 1000};
    // Bounded by both the grid's columns and the seven widths, so neither is overrun. The division
    // is a whole-number one: 600 becomes 40 pixels and 1000 becomes 66.
    for (int c = 0; c < DataGrid1->columnCount() && c < 7; ++c)
        DataGrid1->setColumnWidth(c, widths[c] / 15);
    DataGrid1->setEnabled(true);
    // The boxes start locked and open in steps: picking a bill opens the amount, and an accepted
    // amount opens the pay mode. This keeps a save from starting before a bill is picked.
    for (QWidget* w : std::initializer_list<QWidget*>{txtTotalprice, txtnet, txtAmount, txtBalance, txtDiscount,
                                                      txtDisamount, cboPay})
        w->setEnabled(false);
    // No pay mode is preselected; cboPay_LostFocus and cmdSave_Click both read index -1 as "none
    // chosen".
    cboPay->setCurrentIndex(-1);
    cbocharge->hide();
    Label3->hide();
    cmdSave->setEnabled(false);
    lblPayStyle->clear();
    Text10->setText(G().BusinessDate.toString(QStringLiteral("MM/dd/yyyy")));
}

void frmHKBillUpdate::DataGrid1_Click(int row)
{
    // The isEnabled test keeps a bill in progress from being swapped for another one; Refresh
    // unlocks the grid.
    if (row < 0 || row >= DataGrid1->rowCount() || !DataGrid1->isEnabled())
        return;
    auto cell = [&](int c) { return winkit::cell(DataGrid1, row, c); };
    // A row whose bill cell gives no positive number picks nothing and leaves the boxes as they
    // were.
    const qint64 bill = qint64(LeadingNumber(cell(2)));
    if (bill <= 0)
        return;
    Text3->setText(cell(0));
    Text4->setText(cell(1));
    Text5->setText(cell(2));
    Text6->setText(cell(3));
    Text7->setText(cell(4));
    Text2->setText(cell(5));
    // The pay mode, the discounts and the received sum are not in the grid, so they are looked up
    // by bill number.
    const laundry::PickedBill p = laundry::pickBill(db(), bill);
    if (p.found)
        lblPayStyle->setText(p.payMode);
    if (p.fullyReceived())
        say(QStringLiteral("Bill already received, do you want update...???"), QStringLiteral("Bill Update"));
    txtTotalprice->setText(cell(6));
    txtDiscount->setText(p.discountPct.toString());
    txtDisamount->setText(p.discountAmount.toString());
    // Net and amount both start from the received sum. Net is then the ceiling for the new amount,
    // and an untouched amount gives a balance of zero.
    txtnet->setText(p.received.toString());
    txtAmount->setText(p.received.toString());
    DataGrid1->setEnabled(false);
    txtAmount->setEnabled(true);
    txtAmount->setFocus();
}

// Decides what may follow the amount. With a net of 500, an amount of 600 is refused and cleared,
// 300 leaves a balance of 200 and asks whether a partial amount is meant, and 500 goes straight on
// to the pay mode.
void frmHKBillUpdate::txtAmount_LostFocus()
{
    const Money net = LeadingMoney(txtnet->text());
    const Money amount = LeadingMoney(txtAmount->text());
    if (amount > net) {
        txtAmount->clear();
        return say(QStringLiteral("You can't receive more than net amount"), QStringLiteral("Information"));
    }
    // Yes returns to the box for another try. No writes 0 and moves to Refresh, and neither answer
    // opens the pay mode.
    if (txtAmount->text().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Amount is Empty\nDo You Want To Put Amount?"), ui::Icon::Information,
                       QStringLiteral("Amount"), ui::Buttons::YesNo) == ui::Answer::Yes) {
            txtAmount->setFocus();
        } else {
            txtAmount->setText(QStringLiteral("0"));
            cmdRef->setFocus();
        }
        return;
    }
    const Money balance = net - amount;
    txtBalance->setText(balance.toString());
    if (!balance.isZero()) {
        if (ui::msgBox(QStringLiteral("Amount Is not Full.\nDo You Receive the partial Amount...?"), ui::Icon::Information,
                       QStringLiteral("AMOUNT"), ui::Buttons::YesNo) == ui::Answer::Yes) {
            // A confirmed partial amount enables Save at once. After a full amount, Save is
            // enabled by Enter in the pay mode or in the room list.
            cboPay->setEnabled(true);
            cmdSave->setEnabled(true);
            cboPay->setFocus();
        } else {
            txtAmount->clear();
            txtAmount->setFocus();
        }
        return;
    }
    cboPay->setEnabled(true);
    cboPay->setFocus();
}

void frmHKBillUpdate::cboPay_KeyPress()
{
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void frmHKBillUpdate::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    if (cboPay->currentIndex() < 0 || mode.isEmpty()) {
        say(QStringLiteral("Pay Type Is Empty"), QStringLiteral("PAY"), cmdRef);
        return;
    }
    // The rooms are read afresh each time and none is preselected, so the clerk has to choose one
    // knowingly.
    if (mode == QLatin1String("Room Transfer")) {
        cbocharge->show();
        Label3->show();
        cbocharge->clear();
        cbocharge->addItems(laundry::transferRooms(db()));
        cbocharge->setCurrentIndex(-1);
        cbocharge->setFocus();
    } else if (mode != QLatin1String("House Use")) {
        cbocharge->hide();
        Label3->hide();
    }
}

void frmHKBillUpdate::cbocharge_Click()
{
    const int room = int(LeadingNumber(cbocharge->currentText()));
    // The label showed the bill's pay mode until now; choosing a room replaces that with the
    // room's master.
    lblPayStyle->setText(laundry::masterOfSubRoom(db(), room));
}

void frmHKBillUpdate::cbocharge_KeyPress()
{
    if (cbocharge->currentIndex() < 0) {
        cbocharge->setFocus();
        return;
    }
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void frmHKBillUpdate::cbocharge_LostFocus()
{
    // Leaving the list without a choice passes quietly here; the save has its own answer for a
    // missing room.
    if (cbocharge->currentIndex() < 0)
        return;
    // Asked of the database again, because the guest may have checked out since the list was
    // filled.
    if (!laundry::roomInHouse(db(), int(LeadingNumber(cbocharge->currentText().left(4))))) {
        cbocharge->setCurrentIndex(-1);
        say(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"), cbocharge);
    }
}

void frmHKBillUpdate::cmdSave_Click()
{
    laundry::BillUpdate u;
    u.bill = qint64(LeadingNumber(Text5->text()));
    u.table = Text3->text();
    // The grid's date text is tried as month/day/year first and as an ISO date second. If neither
    // fits, an invalid date is passed on.
    u.billDate = QDate::fromString(Text4->text(), QStringLiteral("MM/dd/yyyy"));
    if (!u.billDate.isValid())
        u.billDate = QDate::fromString(Text4->text(), Qt::ISODate);
    u.time = Text6->text();
    u.service = Text7->text();
    u.room = int(LeadingNumber(Text2->text()));
    u.totalPrice = LeadingMoney(txtTotalprice->text());
    u.net = LeadingMoney(txtnet->text());
    u.amount = LeadingMoney(txtAmount->text());
    u.discountPct = LeadingMoney(txtDiscount->text());
    u.discountAmount = LeadingMoney(txtDisamount->text());
    u.payMode = cboPay->currentIndex() >= 0 ? cboPay->currentText() : QString();
    // Only a visible list counts, so a room chosen before the pay mode was changed and the list
    // hidden again is not sent along.
    u.chargeTo = cbocharge->isVisible() && cbocharge->currentIndex() >= 0 ? cbocharge->currentText() : QString();
    u.totalText = txtTotalprice->text();
    u.netText = txtnet->text();
    u.amountText = txtAmount->text();
    u.discountText = txtDiscount->text();
    const laundry::BillUpdateResult r = laundry::updateBill(db(), u, clerkContext());
    // Each refusal returns before the refresh below, so the clerk's entries stay in the boxes for
    // correction.
    switch (r.kind) {
    case laundry::BillUpdateResult::NoPayMode:
        return say(QStringLiteral("Pay Type Is Empty"), QStringLiteral("PAY"), cboPay);
    case laundry::BillUpdateResult::NoRoom:
        return say(QStringLiteral("Please select the room the bill goes to...!!!"), QStringLiteral("EMPTY"), cbocharge);
    case laundry::BillUpdateResult::RoomNotInHouse:
        return say(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"), cbocharge);
    case laundry::BillUpdateResult::AboveReceived:
        return say(QStringLiteral("You can't receive more than net amount"), QStringLiteral("Information"), txtAmount);
    case laundry::BillUpdateResult::BadAmount:
        return say(QStringLiteral("Please put an amount of 0 or more ...!!!"), QStringLiteral("Information"), txtAmount);
    case laundry::BillUpdateResult::NoBill:
        return say(QStringLiteral("This bill is no longer settled: refresh the list...!!!"), QStringLiteral("Warning"));
    case laundry::BillUpdateResult::NoHeader:
        return say(QStringLiteral("The bill has no header to post: it can not go to a room...!!!"),
                   QStringLiteral("Warning"));
    case laundry::BillUpdateResult::FolioLineClosed:
        return say(QStringLiteral("The bill's room posting is already settled on the folio: it can not be updated...!!!"),
                   QStringLiteral("Warning"));
    case laundry::BillUpdateResult::Updated:
        break;
    }
    if (r.postedRoom > 0)
        say(QStringLiteral("The bill is posted in room no : %1").arg(r.postedRoom), QStringLiteral("Message"));
    // Reloads the day's bills and locks the boxes again, ready for the next pick.
    cmdRef_Click();
}

void frmHKBillUpdate::Clear()
{
    for (QLineEdit* e : {txtTotalprice, txtAmount, txtBalance, txtDiscount, txtDisamount})
        e->clear();
}

void frmHKBillUpdate::cmdRef_Click()
{
    Clear();
    txtnet->clear();
    cbocharge->clear();
    // Must follow the clearing: it refills and unlocks the grid, hides the room list and disables
    // Save. The hidden boxes keep the old row, but Save stays disabled until another bill is
    // picked.
    Form_Load();
}

void frmHKBillUpdate::cmdClose_Click() { Unload(); }

}  // namespace hotel
