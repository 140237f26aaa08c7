#include "deskorderwindow.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"
#include "pos/orderdesk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kMessage = QStringLiteral("Message");
const QString kEntryTab = QStringLiteral("Guest  Order Entry");
const QString kBillTab = QStringLiteral("Guest Bill Receive");
const int kWidths[] = {700, 800, 800, 800, 2000, 500, 900, 1000, 1000, 500};

}  // namespace

DeskOrderWindow::DeskOrderWindow(const pos::Desk& d, const DeskOrderTexts& t, QWidget* parent)
    : Form(parent), desk(d), texts(t)
{
    setObjectName(d.orders.window);
    setWindowTitle(d.orders.caption);
    Pesk = make<QTabWidget>(this, "Pesk");
    msgBillPending = formkit::grid(this, "msgBillPending", t.pendingCaptions);

    // ---- the order tab's controls
    entryPage = new QWidget(Pesk);
    QWidget* e = entryPage;
    txtTableNo = box(e, "txtTableNo");
    txtPAX = box(e, "txtPAX");
    txtItemCode = box(e, "txtItemCode");
    txtOrderItemName = box(e, "txtOrderItemName");
    txtOredrQty = box(e, "txtOredrQty");
    txtOrderRate = box(e, "txtOrderRate");
    txtOrderTotalPrice = box(e, "txtOrderTotalPrice");
    txtOrderTime = make<QComboBox>(e, "txtOrderTime");
    txtOrderBillNo = box(e, "txtOrderBillNo", true);
    txtOrderKotNo = box(e, "txtOrderKotNo");
    ListMenuTarvi = make<QListWidget>(e, "ListMenuTarvi");
    DataGrid1 = formkit::grid(e, "DataGrid1", t.gridCaptions);
    cmdNewtable = make<QPushButton>(e, "cmdNewtable", QStringLiteral("&New Entry"));
    cmdSavetable = make<QPushButton>(e, "cmdSavetable", QStringLiteral("&Close Order"));
    cmdUpdate = make<QPushButton>(e, "cmdUpdate", QStringLiteral("&Continue Order"));
    cmdItemEdit = make<QPushButton>(e, "cmdItemEdit", QStringLiteral("&Item Edit"));
    cmdItemcancel = make<QPushButton>(e, "cmdItemcancel", QStringLiteral("Item &Cancel"));
    cmdCanceltable = make<QPushButton>(e, "cmdCanceltable", QStringLiteral("&Order Cancel"));
    cmdRef2 = make<QPushButton>(e, "cmdRef2", QStringLiteral("&Refresh"));
    cmdExit = make<QPushButton>(e, "cmdExit", QStringLiteral("C&lose"));
    Pesk->addTab(e, kEntryTab);

    // ---- the bill tab's controls
    billPage = new QWidget(Pesk);
    QWidget* b = billPage;
    txtPrTableNo = box(b, "txtPrTableNo");
    txtGuestName = box(b, "txtGuestName");
    txtPrBillno = box(b, "txtPrBillno", true);
    txtPrKotNo = box(b, "txtPrKotNo", true);
    txtPrPAX = box(b, "txtPrPAX", true);
    txtPrWaiter = box(b, "txtPrWaiter", true);
    txtTime = box(b, "txtTime", true);
    txtdate = box(b, "txtdate", true);
    txtRoomNo = box(b, "txtRoomNo", true);
    txtFoodDis = box(b, "txtFoodDis");
    txtBeverageDis = box(b, "txtBeverageDis");
    txtTotalPrice = box(b, "txtTotalPrice", true);
    txtTotalPrice->setObjectName(t.totalPriceName);
    txtnet = box(b, "txtnet");
    txtAmount = box(b, "txtAmount");
    txtDiscount = box(b, "txtDiscount");
    txtDisamount = box(b, "txtDisamount");
    txtBalance = box(b, "txtBalance");
    // The bill's time, room and date, and the discount and balance figures,
    // are kept for the saves but never shown.
    for (QLineEdit* h : {txtTime, txtdate, txtRoomNo, txtDiscount, txtDisamount, txtBalance})
        h->hide();
    cboPay = make<QComboBox>(b, "cboPay");
    cboPay->addItems(pos::listedPayModes(d));
    cbocharge = make<QComboBox>(b, "cbocharge");
    Label3 = make<QLabel>(b, "Label3", t.chargeToCaption);
    lblgName = make<QLabel>(b, "lblgName");
    DataGrid2 = formkit::grid(b, "DataGrid2", t.gridCaptions);
    cmdOk = make<QPushButton>(b, "cmdOk", QStringLiteral("&Ok"));
    cmdBillPrint = make<QPushButton>(b, "cmdBillPrint", QStringLiteral("Process"));
    cmdSave = make<QPushButton>(b, "cmdSave", QStringLiteral("Bill &Receive"));
    cmdRef = make<QPushButton>(b, "cmdRef", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(b, "cmdClose", QStringLiteral("Close"));
    Pesk->addTab(b, kBillTab);

    auto* top = new QHBoxLayout(this);
    top->addWidget(Pesk, 4);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Bill Pending"), this));
    side->addWidget(msgBillPending);
    top->addLayout(side, 1);

    connect(Pesk, &QTabWidget::currentChanged, this, [this] { Pesk_Click(); });
    onClick(cmdNewtable, this, &DeskOrderWindow::cmdNewtable_Click);
    onClick(cmdSavetable, this, &DeskOrderWindow::cmdSavetable_Click);
    onClick(cmdRef2, this, &DeskOrderWindow::cmdRef2_Click);
    onClick(cmdExit, this, &DeskOrderWindow::cmdExit_Click);
    onClick(cmdRef, this, &DeskOrderWindow::cmdRef_Click);
    onClick(cmdClose, this, &DeskOrderWindow::cmdClose_Click);
}

QLineEdit* DeskOrderWindow::box(QWidget* parent, const char* name, bool locked)
{
    QLineEdit* e = make<QLineEdit>(parent, name);
    e->setReadOnly(locked);
    return e;
}

void DeskOrderWindow::addFields(QGridLayout* g, QWidget* parent, int& row,
                                const std::vector<std::pair<const char*, QWidget*>>& fields)
{
    int col = 0;
    for (const auto& [caption, w] : fields) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), parent), row, col);
        g->addWidget(w, row, col + 1);
        col += 2;
        if (col == 6) {
            col = 0;
            ++row;
        }
    }
    if (col != 0)
        ++row;
}

void DeskOrderWindow::setWidths(QTableWidget* g)
{
    for (int c = 0; c < g->columnCount(); ++c) {
        if (c < 10)
            g->setColumnWidth(c, kWidths[c] / 15);
        g->setColumnHidden(c, c >= 10);
    }
}

void DeskOrderWindow::zeroRow(QTableWidget* g)
{
    g->setRowCount(1);
    for (int c = 0; c < g->columnCount(); ++c)
        g->setItem(0, c, new QTableWidgetItem(QStringLiteral("0")));
}

void DeskOrderWindow::showLines(const RecordSet& rs)
{
    for (QTableWidget* g : {DataGrid1, DataGrid2}) {
        formkit::fillGrid(g, rs);
        g->setHorizontalHeaderLabels(texts.gridCaptions);
        setWidths(g);
    }
}

void DeskOrderWindow::zeroLines()
{
    for (QTableWidget* g : {DataGrid1, DataGrid2}) {
        zeroRow(g);
        setWidths(g);
    }
}

void DeskOrderWindow::txtFoodDis_KeyPress()
{
    cmdOk->setEnabled(true);
    cmdOk->setFocus();
}

void DeskOrderWindow::txtRestCancel_KeyPress()
{
    if (cbocharge->isVisible()) {
        cbocharge->setFocus();
        return;
    }
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void DeskOrderWindow::cbocharge_KeyPress()
{
    if (cbocharge->currentIndex() < 0) {
        cbocharge->setFocus();
        return;
    }
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void DeskOrderWindow::onEnter(QWidget* w, std::function<void()> handler)
{
    formkit::onKey(w, [handler](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded(handler);
        return true;
    });
}

qint64 DeskOrderWindow::copyPickedLine(int row)
{
    if (txtTableNo->text().isEmpty() || row < 0 || row >= DataGrid1->rowCount())
        return 0;
    auto cell = [&](int c) { return formkit::cell(DataGrid1, row, c); };
    const qint64 line = qint64(LeadingNumber(cell(int(texts.gridCaptions.size()) - 1)));
    if (line <= 0)
        return 0;  // the row of zeros
    txtOrderBillNo->setText(cell(1));
    txtOrderKotNo->setText(cell(2));
    txtItemCode->setText(cell(3));
    txtOrderItemName->setText(cell(4));
    txtOredrQty->setText(cell(5));
    txtOrderRate->setText(cell(6));
    txtOrderTotalPrice->setText(cell(7));
    txtOrderTime->setCurrentText(cell(12));
    txtPAX->setText(cell(9));
    return line;
}

void DeskOrderWindow::picked()
{
    cmdUpdate->setEnabled(false);
    DataGrid1->setEnabled(false);
    cmdItemEdit->setEnabled(true);
    cmdItemcancel->setEnabled(true);
    txtOrderItemName->setFocus();
}

int DeskOrderWindow::continuedRow()
{
    if (!ask(QStringLiteral("Do you want to continue this table...???"))) {
        cmdNewtable->setFocus();
        return -1;
    }
    const int row = std::max(0, DataGrid1->currentRow());
    txtOrderBillNo->setText(formkit::cell(DataGrid1, row, 1));
    txtOrderKotNo->setText(formkit::cell(DataGrid1, row, 2));
    txtPAX->setText(formkit::cell(DataGrid1, row, 9));
    return row;
}

void DeskOrderWindow::continued()
{
    cmdUpdate->setEnabled(false);
    DataGrid1->setEnabled(true);
    txtOrderItemName->setFocus();
}

void DeskOrderWindow::say(const QString& text, const QString& title, QWidget* focus)
{
    ui::msgBox(text, ui::Icon::Information, title);
    if (focus)
        focus->setFocus();
}

bool DeskOrderWindow::ask(const QString& text)
{
    return ui::msgBox(text, ui::Icon::Question, kMessage, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

void DeskOrderWindow::Pesk_Click()
{
    if (Pesk->tabText(Pesk->currentIndex()) == kEntryTab)
        cmdNewtable->setFocus();
    else
        txtPrTableNo->setFocus();
}

void DeskOrderWindow::Clear()
{
    for (QLineEdit* e : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount, txtnet, txtGuestName, txtTime,
                         txtRoomNo, txtdate, txtPrTableNo, txtPrWaiter, txtPrPAX, txtPrBillno, txtPrKotNo})
        e->clear();
    cboPay->setCurrentIndex(-1);
    cbocharge->setCurrentIndex(-1);
}

void DeskOrderWindow::cmdSavetable_Click()
{
    txtTableNo->clear();
    cmdNewtable_Click();
}

void DeskOrderWindow::cmdRef2_Click() { cmdRef_Click(); }
void DeskOrderWindow::cmdClose_Click() { Unload(); }
void DeskOrderWindow::cmdExit_Click() { Unload(); }

bool DeskOrderWindow::amountTakesTheNet(Money net, Money amount)
{
    const QString& br = texts.lineBreak;
    if (amount > net) {
        txtAmount->clear();
        say(QStringLiteral("You can't receive more than net amount"), QStringLiteral("Information"));
        return false;
    }
    if (txtAmount->text().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Amount is Empty") + br + QStringLiteral("Do You Want To Put Amount?"),
                       ui::Icon::Information, QStringLiteral("Amount"), ui::Buttons::YesNo) == ui::Answer::Yes)
            txtAmount->setFocus();
        else
            txtAmount->setText(QStringLiteral("0"));
        return false;
    }
    const Money balance = net - amount;
    txtBalance->setText(balance.toString());
    if (balance.isZero())
        return true;
    if (ui::msgBox(QStringLiteral("Amount Is not Full.") + br + QStringLiteral("Do You Receive the partial Amount...?"),
                   ui::Icon::Information, QStringLiteral("AMOUNT"), ui::Buttons::YesNo) == ui::Answer::Yes) {
        cboPay->setEnabled(true);
        cmdSave->setEnabled(true);
        cboPay->setFocus();
    } else {
        txtAmount->clear();
        txtAmount->setFocus();
    }
    return false;
}

void DeskOrderWindow::offerTheRoom()
{
    cbocharge->show();
    Label3->show();
    cbocharge->clear();
    cbocharge->addItems(pos::inHouseRooms(db()));
    cbocharge->setCurrentIndex(-1);
    cboPay->setEnabled(true);
    if (cboPay->currentIndex() < 0)
        cboPay->setCurrentIndex(0);
    bool number = false;
    const qint64 room = txtPrTableNo->text().trimmed().toLongLong(&number);
    if (number) {
        cbocharge->setCurrentIndex(cbocharge->findText(QString::number(room)));
        if (cbocharge->currentIndex() >= 0)
            cbocharge_Click();
        cbocharge->setFocus();
    } else {
        cboPay->setFocus();
    }
}

bool DeskOrderWindow::answerSettlement(const pos::SettlementResult& r, const SettlementFocus& focus)
{
    const QString& br = texts.lineBreak;
    using K = pos::SettlementResult;
    switch (r.kind) {
    case K::Settled:
        break;
    case K::NoPayMode:
        say(QStringLiteral("Pay Type Is Empty"), QStringLiteral("PAY"), cboPay);
        return false;
    case K::AmountsDiffer:
        if (focus.cash)
            say(QStringLiteral("Payable amount and receive amount are not same ...!!!"), kMessage, focus.cash);
        return false;
    case K::NoCompany:
        if (focus.company)
            say(QStringLiteral("Please select a company...!!!"), kWarning, focus.company);
        return false;
    case K::NoCard:
        if (focus.card)
            say(QStringLiteral("Please select a credit card...!!!"), kWarning, focus.card);
        return false;
    case K::NoChargeTo:
    case K::UnknownAccount:
        say(QStringLiteral("This Company Name Is Not Exsist.") + br + QStringLiteral("Please Put the Right Company Name.."),
            QStringLiteral("COMPANY NAME"), cbocharge);
        return false;
    case K::RoomNotInHouse:
        say(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"), cbocharge);
        return false;
    case K::NoPosting:
        say(QStringLiteral("Room charge not allow ...!!!"), QStringLiteral("No Posting"));
        return false;
    case K::NoLines:
    case K::AlreadySettled:
        say(texts.alreadyReceived, kWarning);
        return false;
    case K::BillChanged:
        say(texts.billChanged, kWarning, focus.changed);
        return false;
    case K::BadAmount:
        say(QStringLiteral("Please put an amount above 0 ...!!!"), kWarning, txtAmount);
        return false;
    case K::AboveDue:
        say(QStringLiteral("You can't receive more than net amount") + br +
                QStringLiteral("Still due: %1").arg(FormatMoney(r.due)),
            QStringLiteral("Information"), txtAmount);
        return false;
    case K::PartToRoom:
        say(QStringLiteral("A room transfer takes the whole balance: %1").arg(FormatMoney(r.due)), kWarning, txtAmount);
        return false;
    case K::NeedReason:
    case K::NoCheque:
    case K::AdvanceTaken:
        return false;  // no desk of this window asks a discount reason, a cheque or an advance
    }
    // Printed and told only once the settlement is kept.
    if (!r.receiptNo.isEmpty())
        report::ReportLaunch(folio::receiptReport(r.receiptNo));
    if (r.postedRoom > 0)
        say(QStringLiteral("The bill is posted in room no : %1").arg(r.postedRoom), kMessage);
    return true;
}

}  // namespace hotel
