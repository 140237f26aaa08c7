#include "frmholdbillreceive.h"
#include "core/businessdate.h"

#include "core/dollarrate.h"
#include "folio/guestbill.h"
#include "folio/holdsettlement.h"
#include "desktop/entry.h"
#include "core/audit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/textfit.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using namespace folio;

namespace {
const QString kAudit = QStringLiteral("Hold Bill Receive Form");
}  // namespace

frmHoldBillReceive::frmHoldBillReceive()
{
    setWindowTitle(QStringLiteral("Hold Bill Receive........"));
    setObjectName(QStringLiteral("frmHoldBillReceive"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Bill Receive (Hold)  "), this), 0, 0, 1, 4);
    DataGrid1 = new QTableWidget(0, 9, this);
    DataGrid1->setHorizontalHeaderLabels({"BillNo", "Arrival", "Departure", "GuestName", "Room", "TotalAmount",
                                          "HoldAmount", "HoldBy", "CheckInDate"});
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->addWidget(DataGrid1, 1, 0, 1, 4);
    auto box = [this]() { return new QLineEdit(this); };
    txtHollRegNo = box();
    txtTotalPrice = box();
    txtnet = box();
    txtAmount = box();
    txtBalance = box();
    txtDiscount = box();
    txtDisamount = box();
    Text1 = box();
    Text3 = box();
    Text10 = box();
    for (QLineEdit* e : {Text1, Text3, Text10})
        e->setVisible(false);
    // The amount received is the one amount the cashier types: in whole
    // poisa, read by its kind at the leave and at the save, so that what is
    // no amount ("12abc", "1e3") is refused naming the box, never read as 0.
    // The other amounts are the pick's and the window's own.
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::Any);
    for (QLineEdit* e : {txtTotalPrice, txtnet, txtBalance, txtDiscount, txtDisamount})
        e->setReadOnly(true);
    cboPay = new QComboBox(this);
    cboPay->setEditable(true);
    cboPay->addItems({"Cash", "Room Transfer", "Credit", "Credit Card", "Discount"});
    // No pay mode until the cashier names one.
    cboPay->setCurrentIndex(-1);
    cbocharge = new QComboBox(this);
    cbocharge->setEditable(true);
    Label3 = new QLabel(QStringLiteral("Charge To"), this);
    int r = 2;
    auto row = [&](const char* caption, QWidget* w) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), r, 0);
        g->addWidget(w, r++, 1);
    };
    row("Reg No.", txtHollRegNo);
    row("Total Amount", txtTotalPrice);
    row("Net. Amount ", txtnet);
    row("Payable Amount", txtAmount);
    row("Balance ", txtBalance);
    row("Discount % ", txtDiscount);
    row("Dis. Amount ", txtDisamount);
    row("Pay Mode ", cboPay);
    g->addWidget(Label3, r, 0);
    g->addWidget(cbocharge, r++, 1);
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdRef = new QPushButton(QStringLiteral("&Refresh"), this);
    Command1 = new QPushButton(QStringLiteral("Hall Charge"), this);
    Cmddel = new QPushButton(QStringLiteral("Delete"), this);
    int c = 0;
    for (QPushButton* b : {cmdpreview, cmdSave, cmdCancel, cmdClose, cmdRef, Command1, Cmddel})
        g->addWidget(b, r + c / 4, c % 4), ++c;
    cmdSave->setEnabled(false);
    onClick(cmdSave, this, &frmHoldBillReceive::cmdSave_Click);
    onClick(cmdCancel, this, &frmHoldBillReceive::cmdCancel_Click);
    onClick(cmdpreview, this, &frmHoldBillReceive::cmdpreview_Click);
    onClick(cmdRef, this, &frmHoldBillReceive::cmdRef_Click);
    onClick(cmdClose, this, &frmHoldBillReceive::cmdClose_Click);
    onClick(Command1, this, &frmHoldBillReceive::Command1_Click);
    formkit::onPick(DataGrid1, [this](int row) { ui::guarded([&] { DataGrid1_Click(row); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtHollRegNo, txtAmount, cboPay, cbocharge})
        w->installEventFilter(this);
    // Enter leaves the amount as Tab does; the leave checks it, once.
    entry::enterActsAsTab(txtAmount);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{DataGrid1, "DataGrid1"}, {txtHollRegNo, "txtHollRegNo"}, {txtTotalPrice, "txtTotalPrice"},
                           {txtnet, "txtnet"}, {txtAmount, "txtAmount"}, {txtBalance, "txtBalance"},
                           {txtDiscount, "txtDiscount"}, {txtDisamount, "txtDisamount"}, {Text1, "Text1"},
                           {Text3, "Text3"}, {Text10, "Text10"}, {cboPay, "cboPay"}, {cbocharge, "cbocharge"},
                           {Label3, "Label3"}, {cmdpreview, "cmdpreview"}, {cmdSave, "cmdSave"},
                           {cmdCancel, "cmdCancel"}, {cmdClose, "cmdClose"}, {cmdRef, "cmdRef"},
                           {Command1, "Command1"}, {Cmddel, "Cmddel"}});
}

bool frmHoldBillReceive::eventFilter(QObject* o, QEvent* e)
{
    bool handled = false;
    ui::guarded([&] {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (o == txtHollRegNo && entry::isEnterKey(key)) {
                txtHollRegNo_KeyPress(key);
                handled = true;
            } else if (o == cboPay && entry::isEnterKey(key)) {
                cboPay_KeyPress(key);
                handled = true;
            }
        } else if (e->type() == QEvent::FocusOut && (o == txtAmount || o == cboPay)) {
            // Through the kit's leave: a pop-up is no leaving, a click keeps the focus.
            formkit::runLeave(static_cast<QWidget*>(o), e, [&] {
                if (o == txtAmount)
                    txtAmount_LostFocus();
                else
                    cboPay_LostFocus();
            });
        }
    });
    return handled || Form::eventFilter(o, e);
}

void frmHoldBillReceive::Form_Load()
{
    fillGrid();
    for (QWidget* w : std::initializer_list<QWidget*>{txtTotalPrice, txtBalance, txtDisamount, txtDiscount, txtAmount,
                                                      txtnet, cboPay})
        w->setEnabled(false);
    cbocharge->setVisible(false);
    Label3->setVisible(false);
    if (const QDate business = storedBusinessDate(db()); business.isValid())
        Text10->setText(ShortDate(business));
    DollarRate = hotel::dollarRate(db());
}

void frmHoldBillReceive::fillGrid()
{
    const RecordSet rs = db().query(QStringLiteral(
        "SELECT billno, doar, dod, TRIM(COALESCE(fname, '') || ' ' || COALESCE(lname, '')), Roomno, TotalAmount, "
        "HoldAmount, HoldBy, CheckIndate FROM Hold WHERE close = 0 "
        "GROUP BY billno, doar, dod, fname, lname, Roomno, TotalAmount, HoldAmount, HoldBy, CheckIndate "
        "ORDER BY CheckIndate DESC"));
    DataGrid1->setRowCount(rs.rowCount());
    // The grid's columns are the read's, in their order.
    for (int i = 0; i < rs.rowCount(); ++i)
        for (int c = 0; c < 9; ++c) {
            const QVariant v = rs.row(i).field(c);
            QString text = v.typeId() == QMetaType::QDate ? ShortDate(v.toDate()) : variantText(v);
            if (c == 5 || c == 6)
                text = FormatMoney(Money::fromSql(v));
            DataGrid1->setItem(i, c, new QTableWidgetItem(text));
        }
    // The widths of the design, in twips; the check-in date is there only for
    // the order and stays closed.
    const int twips[] = {1300, 1100, 1100, 2200, 700, 1200, 1200, 1200, 0};
    for (int c = 0; c < 9; ++c)
        textfit::columnWidth(DataGrid1, c, twips[c] / 15);
    DataGrid1->setEnabled(true);
}

void frmHoldBillReceive::Clear()
{
    for (QLineEdit* e : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount})
        e->clear();
}

void frmHoldBillReceive::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    auto cell = [&](int c) { return DataGrid1->item(row, c) ? DataGrid1->item(row, c)->text() : QString(); };
    for (QLineEdit* e : {txtHollRegNo, Text1, Text3})
        e->setText(cell(0));
    G().CurrentRcard = cell(0);
    G().CurrentRoomNo = int(LeadingNumber(cell(4)));
    txtTotalPrice->setText(cell(5));
    txtnet->setText(cell(6));
    txtAmount->setText(cell(6));
    cboPay->setEnabled(false);
    txtDiscount->setEnabled(false);
    txtAmount->setEnabled(true);
    DataGrid1->setEnabled(false);
    cmdpreview->setEnabled(true);
    cmdpreview->setFocus();
}

void frmHoldBillReceive::txtHollRegNo_KeyPress(int)
{
    if (txtHollRegNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter the registration #..."), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::OkCancel, ui::Answer::Ok);
        txtHollRegNo->setFocus();
        return;
    }
    QString no = txtHollRegNo->text().trimmed();
    bool numeric = false;
    const qint64 n = no.toLongLong(&numeric);
    if (numeric && no.size() < 10)
        no = QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
    txtHollRegNo->setText(no);
    const RecordSet rs = db().query(QStringLiteral("SELECT billno, Roomno FROM Hold WHERE billno = ?"), {no});
    if (rs.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        cmdpreview->setEnabled(false);
        txtHollRegNo->clear();
        txtHollRegNo->setFocus();
        return;
    }
    G().CurrentRcard = rs.text("billno");
    Text3->setText(G().CurrentRcard);
    G().CurrentRoomNo = int(rs.integer("Roomno"));
    cmdpreview->setEnabled(true);
}

void frmHoldBillReceive::txtAmount_LostFocus()
{
    if (!txtAmount->isEnabled())
        return;
    // A number larger than the ledger keeps, or not in whole poisa, is said
    // by name (0 and less below).
    const std::optional<Money> typed = entry::typedValue(txtAmount);
    if (!typed)
        return;
    // The net box shows the held amount the bill's pick wrote; the amount is
    // read whole ("1,500" is 1500, not 1).
    const Money net = entry::boxAmount(txtnet);  // as the grid row wrote it, read whole
    const Money amount = *typed;
    if (net < amount) {
        ui::msgBox(QStringLiteral("You can't receive more than net amount"), ui::Icon::Information,
                   QStringLiteral("Information"));
        txtAmount->clear();
        return;
    }
    // A receipt of nothing, or of less than nothing, is no receipt.
    if (!txtAmount->text().trimmed().isEmpty() && amount <= Money()) {
        ui::msgBox(QStringLiteral("Please put an amount above 0"), ui::Icon::Information, QStringLiteral("Amount"));
        txtAmount->clear();
        return;
    }
    if (txtAmount->text().trimmed().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Amount is Empty\nDo You Want To Put Amount?"), ui::Icon::Information,
                       QStringLiteral("Amount"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            txtAmount->setFocus();
        } else {
            txtAmount->setText(QStringLiteral("0"));
            cmdCancel->setFocus();
        }
        return;
    }
    const Money balance = net - amount;
    txtBalance->setText(balance.toString());
    if (!balance.isZero()) {
        if (ui::msgBox(QStringLiteral("Amount Is not Full.\nDo You Receive the partial Amount...?"),
                       ui::Icon::Information, QStringLiteral("AMOUNT"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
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

void frmHoldBillReceive::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    if (!cboPay->isEnabled())
        return;
    if (mode.isEmpty()) {
        // However the box is left (a click on Close is no leaving), it keeps
        // the focus until a pay mode is named.
        ui::msgBox(QStringLiteral("Pay Type Is Empty"), ui::Icon::Information, QStringLiteral("PAY"));
        cboPay->setFocus();
        return;
    }
    QString sql;
    if (mode == QLatin1String("Credit Card"))
        sql = QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO = 'HA0019' OR (CA_NO >= 'HA0118' AND "
                             "CA_NO <= 'HA0137') ORDER BY CA_NAME");
    else if (mode == QLatin1String("Room Transfer"))
        sql = QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND roomno <> 2000 ORDER BY roomno");
    else if (mode == QLatin1String("Credit"))
        sql = QStringLiteral("SELECT CA_NAME FROM ca_list WHERE NOT (CA_NO BETWEEN 'HA0001' AND 'HA0008' OR CA_NO "
                             "BETWEEN 'HA0011' AND 'HA0020' OR CA_NO BETWEEN 'HA0023' AND 'HA0028' OR CA_NO BETWEEN "
                             "'HA0114' AND 'HA0140') ORDER BY CA_NAME");
    if (mode == QLatin1String("Discount")) {
        windows::open(QStringLiteral("frmAdjustment"));
        return;
    }
    const bool shows = !sql.isEmpty();
    if (!shows)
        formkit::emptyList(cbocharge);
    cbocharge->setVisible(shows);
    Label3->setVisible(shows);
    cbocharge->clear();
    if (shows) {
        const RecordSet rs = db().query(sql);
        // The list's entries are the read's one column (a room or an account).
        for (const RecordRow& row : rs.each())
            cbocharge->addItem(variantText(row.field(0)));
    }
}

frmAdjustmentSplit::Caller frmHoldBillReceive::adjustmentCaller()
{
    QPointer<frmHoldBillReceive> self(this);
    return {[self](const QString& code, const QString& name) {
                if (!self)
                    return;
                self->strAdjustCode = code;
                self->strAdjustName = name;
            },
            [self] {
                if (!self)
                    return;
                self->cmdRef->setEnabled(true);
                self->cmdSave->setEnabled(false);
                self->cmdRef->setFocus();
            }};
}

void frmHoldBillReceive::cboPay_KeyPress(int)
{
    // Save is offered, and the pay mode left for it: an empty one is said
    // once and keeps the focus.
    cmdSave->setEnabled(true);
    cboPay_LostFocus();
    if (!cboPay->currentText().isEmpty())
        cmdSave->setFocus();
}


void frmHoldBillReceive::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const std::optional<Money> typed = entry::typedValue(txtAmount);
    if (!typed)
        return;
    // The balance is worked out when the amount is left; a box without one
    // (emptied by Cancel, or a pick not yet left) has nothing to receive.
    if (!Money::parse(txtBalance->text().trimmed()))
        return;
    HoldReceipt r;
    r.rcard = txtHollRegNo->text().trimmed();
    r.heldRoom = G().CurrentRoomNo;
    r.amountText = txtAmount->text();
    r.amount = *typed;
    r.payMode = cboPay->currentText();
    // A pay mode that names no room or account uses no charge-to text, so a
    // room an earlier mode left there is never charged.
    r.chargeTo = cbocharge->isHidden() ? QString() : cbocharge->currentText();
    r.adjustCode = strAdjustCode;
    r.adjustName = strAdjustName;
    r.auditRegNo = Text1->text();
    const HoldReceiptResult res = receiveHeldBill(db(), clerkContext(), r);
    QString refusal;
    switch (res.kind) {
    case HoldReceiptResult::Received: break;
    case HoldReceiptResult::NotHeld: refusal = QStringLiteral("Sorry Record Not Found"); break;
    case HoldReceiptResult::NotPositive: refusal = QStringLiteral("Please put an amount above 0"); break;
    case HoldReceiptResult::NotPoisa: refusal = entry::poisaRefusal(QStringLiteral("Amount")); break;
    case HoldReceiptResult::MoreThanHeld: refusal = QStringLiteral("You can't receive more than net amount"); break;
    case HoldReceiptResult::NoPayMode:
        // A mode typed that the list does not hold is told as such, naming
        // the box; only an empty box is an empty pay type.
        if (!r.payMode.trimmed().isEmpty()) {
            ui::msgBox(notInListText(QStringLiteral("Pay Mode"), r.payMode), ui::Icon::Information, QStringLiteral("PAY"));
            entry::focusField(cboPay);
            return;
        }
        refusal = QStringLiteral("Pay Type Is Empty");
        break;
    case HoldReceiptResult::NoAdjustment: refusal = QStringLiteral("Please select an adjustment ...!!!"); break;
    case HoldReceiptResult::NoAccount: refusal = QStringLiteral("This Company Name Is Not Exsist."); break;
    case HoldReceiptResult::NoReceivingStay: refusal = QStringLiteral("This Room no. is not Exsist or Checked Out."); break;
    case HoldReceiptResult::NoRouting:
        refusal = QStringLiteral("This room has no routing for its food charges; nothing was received.");
        break;
    }
    if (!refusal.isEmpty()) {
        ui::msgBox(refusal, ui::Icon::Information, QStringLiteral("Save"));
        return;
    }
    ui::msgBox(QStringLiteral("Bill received complete..."), ui::Icon::Information, QStringLiteral("Save"));
    cmdRef_Click();
}

void frmHoldBillReceive::cmdCancel_Click()
{
    for (QLineEdit* e : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount, txtnet})
        e->clear();
    DataGrid1->setEnabled(true);
}

void frmHoldBillReceive::cmdpreview_Click()
{
    if (txtHollRegNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter the registration #..."), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::OkCancel, ui::Answer::Ok);
        txtHollRegNo->setFocus();
        return;
    }
    BillLineSet set;
    set.rcard = G().CurrentRcard;
    set.totalsAsShown = true;
    // A night charged at nothing is still a night the guest stayed.
    set.zeroLineNights = true;
    // The held bill prints every line with its own date, a no-show charge too.
    set.noShowDayBefore = false;
    report::ReportLaunch(CrPesk, guestBillReport(db(), set, {G().CurrentRoomNo, DollarRate, variantText(G().UserId)}));
    writeAudit(db(), kAudit, QStringLiteral("Hold Bill Preview/Print"),
               QStringLiteral("Bill Preview Room No. : ") + Text3->text());
}

void frmHoldBillReceive::cmdRef_Click()
{
    // Closed and opened anew, so that every box, button and kept value
    // (an adjustment picked before among them) starts as at an opening.
    reloadForm<frmHoldBillReceive>();
}

void frmHoldBillReceive::cmdClose_Click() { Unload(); }

void frmHoldBillReceive::Command1_Click() { windows::open(QStringLiteral("frmservice")); }

}  // namespace hotel
