/*
 * Lists the charge lines of one guest folio, moves ticked lines onto numbered split bills, takes
 * payments against those bills and starts the bill prints. Enter in the room or registration box
 * loads the lines and fills the work data that the service filter and the split step read back. A
 * click on a row of the bill grid then puts its number in lblBillNew, which the update, preview
 * and payment steps take as the opened bill. The database work is done by the split:: functions;
 * the form gathers the values, reads the result kind and lists again what changed.
 */
#include "frmservicesplit.h"

#include "core/dollarrate.h"
#include "frmadjustmentsplit.h"
#include "frmservice.h"
#include "frmvoid.h"
#include "folio/splitpayment.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/listkeep.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVariantMap>

namespace hotel {

using namespace folio;

namespace {

// Both texts are read as Latin-1, so a literal passed here must keep to that character set. It
// returns nothing, which lets the payment switch write "return info(...)" to show a message and
// leave in one step.
void info(const char* text, const char* title)
{
    ui::msgBox(QString::fromLatin1(text), ui::Icon::Information, QString::fromLatin1(title));
}

// "000000000000": a number padded to twelve digits, other text as typed.
QString registrationText(const QString& typed)
{
    // Spaces around a number are dropped: " 4521 " becomes "000000004521". Empty text, "R12" and
    // "-5" fail the test below and come back exactly as typed, spaces included. A number longer
    // than twelve digits is not cut, since twelve is a least width.
    bool ok = false;
    const qlonglong n = typed.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')) : typed;
}

}  // namespace

// Builds the controls first, then places them in the grid, then connects them, because the layout
// and the handlers use the pointers set before. Each widget gets the form or the payment frame as
// its parent, and Qt deletes it with that parent.
frmServiceSplit::frmServiceSplit()
{
    setWindowTitle(QStringLiteral("Guest Folio"));
    setObjectName(QStringLiteral("frmServiceSplit"));
    auto* g = new QGridLayout(this);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtRoom = edit("txtRoom");
    // The same upper limit is used again by room(), so what the box accepts and what the code
    // reads from it must change together.
    entry::rowBox(txtRoom, QStringLiteral("Room #"), entry::kLargestRoomNo);
    txtSearchBillno = edit("txtSearchBillno");
    txtBillNo = edit("txtBillNo");
    Label2 = new QLabel(QStringLiteral("OR"), this);
    cboService = new QComboBox(this);
    lstVwService = new QTreeWidget(this);
    lstVwService->setColumnCount(9);
    lstVwService->setHeaderLabels({"Room #", "Bill No.", "Date", "Service Name", "Amount", "Credit", "Service",
                                   "Govt.Tax", "Paymode"});
    lstVwService->setRootIsDecorated(false);
    // Each column as wide as its caption and figures: at the default width
    // of each the nine did not fit the grid, and Service and what follows it
    // stood past its right edge.
    lstVwService->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblAllSelect = button("All Select", "lblAllSelect");
    lblAllDeSelect = button("All De Select", "lblAllDeSelect");
    lblAllSelect->setFlat(true);
    lblAllDeSelect->setFlat(true);
    // Row 0 is a caption row made of ordinary cells, not a table header. That leaves rows 1 to 99
    // for bills, and the code that fills, searches or opens a row relies on this; a different row
    // count here must be matched in fillGrid.
    msgBillPending = new QTableWidget(100, 2, this);
    msgBillPending->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Bill No.")));
    msgBillPending->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Balance")));
    msgBillPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblBillNew = new QLabel(this);
    lblBillNew->hide();
    FramePayment = new QGroupBox(this);
    auto* p = new QGridLayout(FramePayment);
    lblBillTotal = new QLabel(QStringLiteral("Total Balance: "), FramePayment);
    Label5 = new QLabel(QStringLiteral("Amount "), FramePayment);
    Label3 = new QLabel(QStringLiteral("Charge To"), FramePayment);
    lblPay = new QLabel(QStringLiteral("Pay Mode "), FramePayment);
    txtAmount = new QLineEdit(FramePayment);
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::Any);
    cbocharge = new QComboBox(FramePayment);
    cboPay = new QComboBox(FramePayment);
    // These captions are also the keys: cboPay_LostFocus compares the chosen text with them, and
    // the payment passes the text on as its pay mode. A reworded caption has to be changed in
    // those places too.
    cboPay->addItems({"Cash", "Credit", "Credit Card", "Room Transfer", "Discount"});
    cbocharge->setEditable(true);
    // Index -1 means no pay mode is chosen. Both cboPay_LostFocus and the receive test for an
    // index below 0, so the box must not start on "Cash".
    cboPay->setCurrentIndex(-1);
    cmdPaymentReceive = new QPushButton(QStringLiteral("&Receive"), FramePayment);
    p->addWidget(lblBillTotal, 0, 0, 1, 2);
    p->addWidget(Label5, 1, 0);
    p->addWidget(txtAmount, 1, 1);
    p->addWidget(lblPay, 2, 0);
    p->addWidget(cboPay, 2, 1);
    p->addWidget(Label3, 3, 0);
    p->addWidget(cbocharge, 3, 1);
    p->addWidget(cmdPaymentReceive, 4, 1);
    // The payment controls appear in steps: an amount above zero brings the pay mode, and the pay
    // mode brings Receive and, where it needs one, the charge-to box.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPay, cboPay, Label3, cbocharge, cmdPaymentReceive})
        w->hide();
    // The whole frame stays hidden until a folio is loaded; both loading handlers show it when
    // they find one and hide it when they do not.
    FramePayment->hide();
    cmdSeperate = button("&Service Split", "cmdSeperate");
    cmdUpdate = button("&Update", "cmdUpdate");
    cmdPreview = button("SP Pre&view", "cmdPreview");
    cmdGuestBill = button("&Guest Bill", "cmdGuestBill");
    cmdCompanyBill = button("&Company Bill", "cmdCompanyBill");
    cmdDuplicateBill = button("&Duplicate Bill", "cmdDuplicateBill");
    cmdCheckOut = button("Check&out", "cmdCheckOut");
    cmdServiceEntry = button("&Service Entry", "cmdServiceEntry");
    cmdRefresh = button("&Refresh", "cmdRefresh");
    cmdNew = button("&New", "cmdNew");
    cmdClose = button("&Close", "cmdClose");
    cmdOk = button("", "cmdOk");
    cmdCancal = button("", "cmdCancal");
    lstGuestPesk = new QListWidget(this);
    lstGuestPesk->setSelectionMode(QAbstractItemView::MultiSelection);
    // The guest picker and its two buttons share one visibility: cmdGuestBill_Click shows all
    // three and cmdCancal_Click hides them.
    for (QWidget* w : std::initializer_list<QWidget*>{lstGuestPesk, cmdOk, cmdCancal})
        w->hide();

    auto* frame = new QGroupBox(QStringLiteral(" Room #    Search By Reg. #   Service Name"), this);
    auto* f = new QGridLayout(frame);
    f->addWidget(txtRoom, 0, 0);
    f->addWidget(Label2, 0, 1);
    f->addWidget(txtSearchBillno, 0, 2);
    f->addWidget(txtBillNo, 0, 3);
    f->addWidget(cboService, 0, 4);
    g->addWidget(frame, 0, 0, 1, 6);
    g->addWidget(lstVwService, 1, 0, 1, 4);
    g->addWidget(msgBillPending, 1, 4, 1, 2);
    g->addWidget(lblAllSelect, 2, 0);
    g->addWidget(lblAllDeSelect, 2, 1);
    g->addWidget(lblBillNew, 2, 4);
    g->addWidget(FramePayment, 3, 4, 2, 2);
    g->addWidget(lstGuestPesk, 3, 0, 1, 2);
    g->addWidget(cmdOk, 3, 2);
    g->addWidget(cmdCancal, 3, 3);
    int c = 0;
    // Six buttons go to a row, starting at grid row 5. The seventh has c = 6 and lands on row 5 +
    // 6 / 6 = 6, column 6 % 6 = 0. The comma lets c grow after the button is placed.
    for (QPushButton* b : {cmdSeperate, cmdUpdate, cmdPreview, cmdGuestBill, cmdCompanyBill, cmdDuplicateBill,
                           cmdCheckOut, cmdServiceEntry, cmdRefresh, cmdNew, cmdClose})
        g->addWidget(b, 5 + c / 6, c % 6), ++c;

    formkit::onEnter(txtRoom, [this] { txtRoom_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtBillNo, [this] { txtBillNo_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtSearchBillno, [this] { txtSearchBillno_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtAmount, [this] {
        // A box without a readable amount counts as zero here, so an empty, unreadable, zero or
        // negative amount leaves the pay mode as it was.
        if (entry::typedPeek(txtAmount).value_or(Money()) > Money()) {
            lblPay->show();
            cboPay->show();
            cboPay->setFocus();
        }
    }, formkit::asField);
    // The activated signal comes from a choice made by the user, not from code. Refilling the
    // filter therefore does not run cboService_Click and does not replace the listed lines.
    onSignal(cboService, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { ui::guarded([this] { cboService_Click(); }); });
    formkit::onPick(msgBillPending, [this](int row) { ui::guarded([&] { msgBillPending_Click(row); }); });
    // The clicked item is not passed on; the handler takes the current item of the list instead.
    onSignal(lstVwService, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { ui::guarded([this] { lstVwService_DblClick(); }); });
    formkit::onLeave(cboPay, [this] { cboPay_LostFocus(); }, formkit::asField);
    // Receive is shown before it is given the focus, as a hidden widget cannot take the focus at
    // once.
    formkit::onEnter(cboPay, [this] {
        cmdPaymentReceive->show();
        cmdPaymentReceive->setFocus();
    }, formkit::asField);
    // Enter in the charge-to box goes on to Receive once it names someone;
    // an empty box keeps the focus.
    formkit::onEnter(cbocharge, [this] {
        if (!cbocharge->currentText().trimmed().isEmpty())
            cmdPaymentReceive->setFocus();
    }, formkit::asField);
    onClick(cmdPaymentReceive, this, &frmServiceSplit::cmdPaymentReceive_Click);
    onClick(lblAllSelect, this, &frmServiceSplit::lblAllSelect_Click);
    onClick(lblAllDeSelect, this, &frmServiceSplit::lblAllDeSelect_Click);
    onClick(cmdSeperate, this, &frmServiceSplit::cmdSeperate_Click);
    onClick(cmdUpdate, this, &frmServiceSplit::cmdUpdate_Click);
    onClick(cmdServiceEntry, this, &frmServiceSplit::cmdServiceEntry_Click);
    onClick(cmdCheckOut, this, &frmServiceSplit::cmdCheckOut_Click);
    onClick(cmdCompanyBill, this, &frmServiceSplit::cmdCompanyBill_Click);
    onClick(cmdGuestBill, this, &frmServiceSplit::cmdGuestBill_Click);
    onClick(cmdOk, this, &frmServiceSplit::cmdOk_Click);
    onClick(cmdCancal, this, &frmServiceSplit::cmdCancal_Click);
    onClick(cmdPreview, this, &frmServiceSplit::cmdpreview_Click);
    onClick(cmdDuplicateBill, this, &frmServiceSplit::cmdDuplicateBill_Click);
    onClick(cmdRefresh, this, &frmServiceSplit::cmdRefresh_Click);
    onClick(cmdNew, this, &frmServiceSplit::cmdNew_Click);
    onClick(cmdClose, this, &frmServiceSplit::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtAmount, "txtAmount"}, {Label2, "Label2"}, {lblBillNew, "lblBillNew"},
                           {lblBillTotal, "lblBillTotal"}, {Label5, "Label5"}, {Label3, "Label3"}, {lblPay, "lblPay"},
                           {cboService, "cboService"}, {cbocharge, "cbocharge"}, {cboPay, "cboPay"},
                           {lstVwService, "lstVwService"}, {msgBillPending, "msgBillPending"},
                           {FramePayment, "FramePayment"}, {cmdPaymentReceive, "cmdPaymentReceive"},
                           {lstGuestPesk, "lstGuestPesk"}});
}

void frmServiceSplit::Form_Load()
{
    move(0, 0);
    // The rate is read as the form loads and kept in the member. The company, guest and split
    // bills all print with this value, so a rate changed while the window stays open is not picked
    // up by them.
    DollarRate = hotel::dollarRate(db());
    prcFillServiceFilter();
}

// The room box read whole: 0 for a box that holds no room number, which
// Enter refuses naming the box.
int frmServiceSplit::room() const
{
    return int(entry::wholeIn(txtRoom->text(), 1, entry::kLargestRoomNo).value_or(0));
}

// The registration is taken from the search box, not from txtBillNo, and is trimmed.
// cmdUpdate_Click hands this pair to the give-back.
split::SplitFolio frmServiceSplit::splitFolio() const { return {room(), txtSearchBillno->text().trimmed()}; }

// Replaces the whole list, so ticks set before are lost unless the caller keeps them, as the
// refresh does through listkeep. The tick argument sets the starting state: ticked for a filtered
// service or an opened split bill, unticked for a whole folio.
void frmServiceSplit::listLines(const QVector<split::SplitLine>& lines, bool tick)
{
    lstVwService->clear();
    for (const split::SplitLine& l : lines) {
        auto* item = new QTreeWidgetItem(lstVwService);
        item->setText(0, QString::number(l.room));
        item->setText(1, l.billNo);
        item->setText(2, ShortDate(l.date));
        item->setText(3, l.sname);
        item->setText(4, l.ammount.toString());
        item->setText(5, l.credit.toString());
        // Service charge and tax are rounded for display: 33.333 is listed as 33.33. The cells are
        // not a source for calculation; later steps find the line by its stored id.
        item->setText(6, l.service.roundToPoisa().toString());
        item->setText(7, l.tax.roundToPoisa().toString());
        // A cto of 1 shows as Company and every other value as Guest.
        item->setText(8, l.cto == 1 ? QStringLiteral("Company") : QStringLiteral("Guest"));
        // The line's id hides behind the room column and its date behind the date column. ticked()
        // and the void step read them from there, so moving either to another column or role
        // breaks those readers.
        item->setData(0, Qt::UserRole, l.itemid);
        item->setData(2, Qt::UserRole, l.date);
        item->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
        const QColor colour = l.voided ? QColor(255, 0, 0) : QColor(0, 0, 0);
        // The colouring starts at column 1: a voided line is red from its bill number to its pay
        // mode, while its room number keeps the normal colour.
        for (int c = 1; c < 9; ++c)
            item->setForeground(c, colour);
    }
}

// Returns the ids in list order, of the ticked lines for true and of the unticked ones for false.
// The split asks for the ticked lines, the update for the unticked.
QVector<qint64> frmServiceSplit::ticked(bool wanted) const
{
    QVector<qint64> ids;
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstVwService->topLevelItem(i);
        if ((item->checkState(0) == Qt::Checked) == wanted)
            ids << item->data(0, Qt::UserRole).toLongLong();
    }
    return ids;
}

void frmServiceSplit::showBalance(const Money& balance)
{
    lblBillTotal->setText(QStringLiteral("Total Balance: ") + FormatMoney(balance));
}

void frmServiceSplit::fillGrid(const QVector<split::SplitBill>& bills)
{
    // Every bill row gets fresh empty cells first. This wipes rows left from a longer list, and it
    // guarantees that the item() calls below find a cell. With three bills, rows 1 to 3 are filled
    // and rows 4 to 99 stay blank.
    for (int r = 1; r < 100; ++r)
        for (int c = 0; c < 2; ++c)
            msgBillPending->setItem(r, c, new QTableWidgetItem(QString()));
    int r = 1;
    for (const split::SplitBill& b : bills) {
        // The grid holds 99 bills; further ones are not listed. Without this stop item() would
        // return null for row 100 and the next line would crash.
        if (r >= 100)
            break;
        msgBillPending->item(r, 0)->setText(QString::number(b.number));
        // The balance is written unrounded. Opening the bill and offering its due parse this text
        // again and round it then.
        msgBillPending->item(r, 1)->setText(b.balance.toString());
        ++r;
    }
}

// Looks the bills up by the registration in the search box, so that box has to be filled before
// this is called.
void frmServiceSplit::prcFillSplitGrid() { fillGrid(split::splitBills(db(), txtSearchBillno->text())); }

// Fills the grid from the work data instead of by registration. With an empty room box the grid is
// left untouched.
void frmServiceSplit::prcFillSplitGridFromWork()
{
    if (!txtRoom->text().isEmpty())
        fillGrid(split::workSplitBills(db()));
}

void frmServiceSplit::prcFillServiceFilter()
{
    cboService->clear();
    // The name is what the clerk sees and the code travels as the item's data, where
    // cboService_Click reads it.
    for (const split::ServiceItem& s : split::serviceFilter(db()))
        cboService->addItem(s.name, s.code);
    // Filled afresh, the filter stands on no service until the clerk picks one.
    formkit::emptyList(cboService);
}

void frmServiceSplit::prcAdditionalGuest()
{
    lstGuestPesk->clear();
    for (const QString& guest : split::roomGuests(db(), room())) {
        lstGuestPesk->addItem(guest);
        // The guest just added is the last row, hence count() - 1. All guests start selected, so
        // the clerk deselects those who should not count as picked; this needs the list's multiple
        // selection mode.
        lstGuestPesk->item(lstGuestPesk->count() - 1)->setSelected(true);
    }
}

// Loads everything the form shows for a room: lines, work data, service filter, split bills,
// balance and guest names. The registration is looked up first because the later steps read it
// from the text boxes and not from a variable.
void frmServiceSplit::prcLoadRoomFolio()
{
    Database& d = db();
    txtBillNo->clear();
    lstVwService->clear();
    const QString rcard = split::roomRegistration(d, room());
    if (rcard.isEmpty()) {
        info("No service ...!!!", "Warning");
        FramePayment->hide();
    } else {
        txtBillNo->setText(rcard);
        txtSearchBillno->setText(rcard);
        // The global room number is set along with the listed folio, since the split bill print
        // reads it rather than the room box.
        G().CurrentRoomNo = qint16(room());
        listLines(split::roomLines(d, room(), rcard), false);
        FramePayment->show();
    }
    // Reached with or without a registration. When none was found txtBillNo is still empty from
    // the clearing above, and the work fill and the balance are asked for with that empty text.
    split::fillByRoom(d, room(), txtBillNo->text());
    prcFillServiceFilter();
    prcFillSplitGrid();
    showBalance(split::shownBalance(split::folioBalance(d, room(), txtBillNo->text())));
    prcAdditionalGuest();
}

void frmServiceSplit::txtRoom_KeyPress()
{
    // An empty box is passed over silently. The typedWhole call is made for its check as well as
    // its value: text that is no room number ends here, before anything on the form is cleared.
    if (!txtRoom->text().isEmpty() && entry::typedWhole(txtRoom))
        prcLoadRoomFolio();
}

// A refresh lists the folio again as it now stands; the lines the clerk had
// ticked stay ticked, each on its own line, wherever new lines come between.
void frmServiceSplit::cmdRefresh_Click()
{
    // The reload is the same as Enter in the room box, so an opened split bill gives way to the
    // room's whole folio. A folio found by registration can be refreshed too, because its room
    // number was written into the box; with an empty room box nothing is listed anew.
    listkeep::rebuild(lstVwService, [this] { txtRoom_KeyPress(); });
}

// Finds a folio by its registration instead of its room. The number is padded before the lookup,
// and the room is then taken from the first line found.
void frmServiceSplit::txtBillNo_KeyPress()
{
    Database& d = db();
    txtBillNo->setText(registrationText(txtBillNo->text()));
    // Cleared before the search so that a registration without lines does not leave the previous
    // room standing; the grid fill at the end tests this box.
    txtRoom->clear();
    lstVwService->clear();
    split::fillByRegistration(d, txtBillNo->text());
    const QVector<split::SplitLine> lines = split::registrationLines(d, txtBillNo->text());
    if (lines.isEmpty()) {
        info("No service ...!!!", "Warning");
        FramePayment->hide();
    } else {
        listLines(lines, false);
        txtRoom->setText(QString::number(lines.first().room));
        txtSearchBillno->setText(txtBillNo->text());
        G().CurrentRoomNo = qint16(lines.first().room);
        FramePayment->show();
    }
    prcFillServiceFilter();
    prcFillSplitGridFromWork();
}

// Lists the split bills of a typed registration and leaves the line list alone. The work data is
// emptied first, so that lines of a folio loaded earlier do not remain in it.
void frmServiceSplit::txtSearchBillno_KeyPress()
{
    if (txtSearchBillno->text().isEmpty())
        return;
    txtSearchBillno->setText(registrationText(txtSearchBillno->text()));
    split::emptyWork(db());
    prcFillSplitGrid();
}

void frmServiceSplit::cboService_Click()
{
    // The "All Service" entry is recognised by its text and passed on as that text; any other
    // entry is passed on by its code. The matching lines come up ticked, ready to be split.
    const QString code = cboService->currentText() == QLatin1String("All Service")
                             ? QStringLiteral("All Service")
                             : cboService->currentData().toString();
    listLines(split::workLinesOf(db(), code, txtSearchBillno->text()), true);
}

void frmServiceSplit::lblAllSelect_Click()
{
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i)
        lstVwService->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmServiceSplit::lblAllDeSelect_Click()
{
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i)
        lstVwService->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

// Puts the ticked lines on a split bill. Unless the result is Done, the list and its ticks stay as
// they are, while the bill grid and the service filter are read again in either case.
void frmServiceSplit::cmdSeperate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtSearchBillno->text().isEmpty()) {
        info("Please select a split bill then split ...!!!", "Message");
        return;
    }
    Database& d = db();
    const split::SplitResult r = split::serviceSplit(d, clerkContext(), {room(), txtBillNo->text()}, ticked(true));
    if (r.kind == split::SplitResult::Done) {
        // After a split the list shows the work lines not yet marked, unticked, so the clerk can
        // go on to pick the next bill from what is left.
        listLines(split::unmarkedWorkLines(d, txtBillNo->text()), false);
        showBalance(split::shownBalance(split::workBalance(d, room())));
        // With the label empty no bill counts as opened, and the preview asks for one to be
        // selected before it prints.
        lblBillNew->clear();
    }
    prcFillSplitGrid();
    prcFillServiceFilter();
}

// Opens a split bill: its number goes to lblBillNew, its balance to the amount box and its lines
// to the list, all ticked. Nothing happens while the room box is empty.
void frmServiceSplit::msgBillPending_Click(int row)
{
    if (txtRoom->text().isEmpty())
        return;
    const QTableWidgetItem* no = msgBillPending->item(row, 0);
    const QTableWidgetItem* balance = msgBillPending->item(row, 1);
    lblBillNew->show();
    // Row 0 is the caption row, so a click there gives an empty label instead of the words "Bill
    // No.".
    lblBillNew->setText(row > 0 && no ? no->text() : QString());
    // The payment box takes whole poisa: the split bill's balance (its service
    // charge and VAT kept to the millionth) is offered to the poisa.
    const std::optional<Money> due = row > 0 && balance ? Money::parse(balance->text()) : std::nullopt;
    // Three cases: a balance that parses is offered rounded, so 366.663 becomes 366.66; a cell
    // that does not parse is offered as its own text; the caption row empties the box.
    entry::offerValue(txtAmount, due ? due->roundToPoisa().toString() : row > 0 && balance ? balance->text() : QString());
    lstVwService->clear();
    // An empty row lists no line, and the label still shows the split
    // balance, which covers every saved split line of the room.
    if (!lblBillNew->text().isEmpty())
        listLines(split::splitBillLines(db(), txtSearchBillno->text(), int(entry::shownWhole(lblBillNew))), true);
    showBalance(split::shownBalance(split::splitBalance(db(), room())));
}

// Takes lines off the opened split bill. It relies on the list showing that bill with every line
// ticked, as msgBillPending_Click leaves it, so that an unticked line is one the clerk wants back
// on the folio.
void frmServiceSplit::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtSearchBillno->text().isEmpty()) {
        info("Please select a split bill then update ...!!!", "Message");
        return;
    }
    Database& d = db();
    // Suppose bill 3 lists the ids 11, 12 and 13 and the clerk unticks 12: ticked(false) gives
    // just 12, and the call gives back that one line of bill 3.
    const split::SplitResult r =
        split::giveBack(d, clerkContext(), splitFolio(), int(entry::shownWhole(lblBillNew)), ticked(false));
    if (r.kind == split::SplitResult::Done) {
        // The registration is looked up again by room; if the room has none, the one in txtBillNo
        // is used, so the folio can still be listed.
        const QString rcard = split::roomRegistration(d, room());
        listLines(split::roomLines(d, room(), rcard.isEmpty() ? txtBillNo->text() : rcard), false);
        prcFillSplitGrid();
    }
    prcFillServiceFilter();
}

void frmServiceSplit::lstVwService_DblClick()
{
    if (txtSearchBillno->text().isEmpty()) {
        info("Please select a service then double click ...!!!", "Message");
        return;
    }
    // The list may hold no current line, for instance after it was cleared.
    QTreeWidgetItem* item = lstVwService->currentItem();
    if (!item)
        return;
    // Without the back-date right, a line dated before the business date is refused; a line of the
    // business date itself passes. The date compared is the one stored with the item, not the text
    // in the column.
    if (G().BackDateRight == 0 && item->data(2, Qt::UserRole).toDate() < G().BusinessDate) {
        info("You are not permited to void back date service ...!!!", "Message");
        return;
    }
    // The window is opened by name first, and a failed opening ends the step. Only then is it
    // handed the line's id, the registration, the bill number and the service name.
    if (!windows::open(QStringLiteral("frmVoid")))
        return;
    form<frmVoid>().openFor(item->data(0, Qt::UserRole).toLongLong(), txtSearchBillno->text(), item->text(1), item->text(3));
}

// The service entry form is opened by name, so its right is checked however
// it is reached.
void frmServiceSplit::cmdServiceEntry_Click()
{
    // Without a room there is nothing to hand over, so the form is opened plainly and its tab and
    // focus are set from here. With a room, both go as named values in the opening call.
    if (txtRoom->text().isEmpty()) {
        if (!windows::open(QStringLiteral("frmservice")))
            return;
        frmservice& f = form<frmservice>();
        f.SSTab1->setCurrentIndex(0);
        f.Command6->setFocus();
        return;
    }
    windows::open(QStringLiteral("frmservice"),
                  QVariantMap{{QStringLiteral("tab"), 0}, {QStringLiteral("room"), txtRoom->text()}});
}

void frmServiceSplit::cmdCheckOut_Click()
{
    // No room: the check-out tab with the focus on its access word, and
    // nothing on it changed.
    if (txtRoom->text().isEmpty()) {
        if (!windows::open(QStringLiteral("frmservice")))
            return;
        frmservice& f = form<frmservice>();
        f.SSTab1->setCurrentIndex(2);
        f.Text29->setFocus();
        return;
    }
    // The check-out access word is never written for the cashier: the room
    // is handed over and the word is asked for in the form itself.
    windows::open(QStringLiteral("frmservice"),
                  QVariantMap{{QStringLiteral("tab"), 2}, {QStringLiteral("room"), txtRoom->text()}});
}

// Prints nothing itself: it reveals the guest picker, and cmdOk_Click prints with the guests
// selected there.
void frmServiceSplit::cmdGuestBill_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstGuestPesk, cmdOk, cmdCancal})
        w->show();
}

// Runs one of the bill makers and prints its request, or tells why there is none. The maker is
// called once, before this returns, so the callers' lambdas may safely capture their local values
// by reference.
void frmServiceSplit::launchBill(const std::function<split::BillPrint()>& make)
{
    split::BillPrint p;
    {
        // The inner block limits the busy pointer to making and launching the bill. It is gone
        // before a message below waits for the clerk, which is why p is declared outside the
        // block.
        BusyPointer busy;
        p = make();
        if (p.kind == split::BillPrint::Ready) {
            report::ReportLaunch(CrPesk, p.request);
            return;
        }
    }
    if (p.kind == split::BillPrint::NoStay)
        info("Sorry Record Not Found", "Message");
    else
        info("Please select a split bill then preview ...!!!", "Message");
}

void frmServiceSplit::cmdCompanyBill_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtRoom->text().isEmpty())
        return;
    launchBill([&] { return split::companyBill(db(), clerkContext(), {room(), txtRoom->text(), DollarRate}); });
}

void frmServiceSplit::cmdOk_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtRoom->text().isEmpty())
        return;
    // The two lists run side by side: selected[i] belongs to guests[i]. Every guest is sent,
    // picked or not, so both must be filled in the same pass.
    split::GuestBillInput in;
    in.room = {room(), txtRoom->text(), DollarRate};
    in.ticked = ticked(true);
    for (int i = 0; i < lstGuestPesk->count(); ++i) {
        in.guests << lstGuestPesk->item(i)->text();
        in.selected << lstGuestPesk->item(i)->isSelected();
    }
    launchBill([&] { return split::guestBill(db(), clerkContext(), in); });
}

void frmServiceSplit::cmdpreview_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Both parts are needed to name a split bill: the registration and the number of the bill
    // opened in the grid.
    if (txtSearchBillno->text().isEmpty() || lblBillNew->text().isEmpty()) {
        info("Please select a split bill then preview ...!!!", "Message");
        return;
    }
    prcSplitBillPrint();
}

void frmServiceSplit::prcSplitBillPrint()
{
    launchBill([&] {
        // The room comes from the global set when a folio is loaded, so text typed into the room
        // box without Enter does not change the bill printed.
        return split::splitBillPrint(db(), clerkContext(),
                                     {txtSearchBillno->text(), lblBillNew->text(), G().CurrentRoomNo, DollarRate});
    });
}

void frmServiceSplit::cmdCancal_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstGuestPesk, cmdOk, cmdCancal})
        w->hide();
}

void frmServiceSplit::cmdDuplicateBill_Click() { windows::open(QStringLiteral("frmfuplicate")); }

// Prepares the charge-to box for the chosen pay mode: hidden for cash, filled with accounts or
// rooms for the card, credit and transfer modes. A discount opens the adjustment window instead.
void frmServiceSplit::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    // Leaving without a choice brings the focus back, since the steps that follow depend on the
    // mode.
    if (cboPay->currentIndex() < 0) {
        info("Pay Type Is Empty", "Payment");
        cboPay->setFocus();
        return;
    }
    cmdPaymentReceive->show();
    Database& d = db();
    // No entry is preselected, so the first account or room in the list cannot be charged by
    // oversight; the clerk has to pick or type one.
    auto offer = [this](const QStringList& items) {
        cbocharge->clear();
        cbocharge->addItems(items);
        cbocharge->setCurrentIndex(-1);
        cbocharge->show();
        Label3->show();
        cbocharge->setFocus();
    };
    if (mode == QLatin1String("Cash")) {
        // Emptied as well as hidden, because the receive reads this box's text whatever the pay
        // mode and would pass on an account left from an earlier choice.
        formkit::clearList(cbocharge);
        cbocharge->hide();
        Label3->hide();
        cmdPaymentReceive->setFocus();
    } else if (mode == QLatin1String("Credit Card")) {
        offer(split::splitCardAccounts(d));
    } else if (mode == QLatin1String("Credit")) {
        offer(split::splitCreditAccounts(d));
    } else if (mode == QLatin1String("Room Transfer")) {
        offer(split::transferRooms(d, room()));
    } else if (mode == QLatin1String("Discount")) {
        // A Close keeps the adjustment picked before, a receive too.
        // The split may be closed before the pick: the pick then goes nowhere.
        QPointer<frmServiceSplit> self(this);
        // The first callback stores the picked adjustment and returns to the amount; the second
        // makes Receive ready again. Both run after this handler may have ended, so they hold the
        // guarded pointer, which turns null once the form is destroyed.
        frmAdjustmentSplit::openFor({[self](const QString& code, const QString& name) {
                                         if (!self)
                                             return;
                                         self->strAdjustCode = code;
                                         self->strAdjustName = name;
                                         self->txtAmount->setFocus();
                                     },
                                     [self] {
                                         if (!self)
                                             return;
                                         self->cmdPaymentReceive->show();
                                         self->cmdPaymentReceive->setEnabled(true);
                                         self->cmdPaymentReceive->setFocus();
                                     }});
    }
}

void frmServiceSplit::cmdPaymentReceive_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Larger than the ledger keeps, or not in whole poisa, is said by name
    // through the box's own reader (0 and less by the receive).
    const std::optional<Money> amount = entry::typedValue(txtAmount);
    if (!amount)
        return;
    // The pay mode is checked after the amount, and both before anything is sent, so a refusal
    // here leaves the entry standing for correction.
    if (cboPay->currentIndex() < 0) {
        info("Paymode is empty ...!!!", "Warning");
        cboPay->setFocus();
        return;
    }
    split::SplitPayment p;
    p.rcard = txtSearchBillno->text().trimmed();
    p.room = room();
    // The bill goes along as a number and as the label's text. The text tells an empty label, with
    // no bill opened, from a number.
    p.billNo = int(entry::shownWhole(lblBillNew));
    p.billNoText = lblBillNew->text();
    p.amount = *amount;
    p.amountText = txtAmount->text();
    p.payMode = cboPay->currentText();
    p.chargeTo = cbocharge->currentText();
    // The adjustment is sent with every pay mode, and it may be one picked for an earlier
    // discount.
    p.adjustCode = strAdjustCode;
    p.adjustName = strAdjustName;
    const split::SplitPaymentResult r = split::receiveSplitPayment(db(), clerkContext(), p);
    // Every kind but Received returns from its case, so the clearing and relisting below runs only
    // after a payment that was taken. A new result kind needs a returning case of its own, or it
    // would be reported as received.
    switch (r.kind) {
    case split::SplitPaymentResult::Received:
        break;
    case split::SplitPaymentResult::NotPositive:
        return info("Zero/Minus amount is not allowed ...!!!", "Warning");
    case split::SplitPaymentResult::NotPoisa:
        ui::msgBox(entry::poisaRefusal(QStringLiteral("Amount")), ui::Icon::Information, QStringLiteral("Message"));
        entry::focusField(txtAmount);
        return;
    case split::SplitPaymentResult::NoPayMode:
        return info("Paymode is empty ...!!!", "Warning");
    case split::SplitPaymentResult::NoAccount:
        return info("This account is not Exsist ...!!!", "Warning");
    case split::SplitPaymentResult::NoReceivingStay:
        return info("This Room no. is not Exsist or Checked Out.", "Warning");
    case split::SplitPaymentResult::NoRouting:
        return info("This room has no routing for its food charges; nothing was received.", "Warning");
    case split::SplitPaymentResult::NoAdjustment:
        return info("Please select an adjustment ...!!!", "Warning");
    case split::SplitPaymentResult::NotInHouse:
        return info("This registration is not in house ...!!!", "Warning");
    }
    info("Payment received complete...", "Save");
    // The next payment starts without a mode, so the clerk chooses it anew rather than repeating
    // the last one.
    cboPay->setCurrentIndex(-1);
    Label3->hide();
    formkit::clearList(cbocharge);
    cbocharge->hide();
    cmdPaymentReceive->hide();
    // The adjustment picked stays for the next "Discount" while the window is
    // loaded.
    lstVwService->clear();
    listLines(split::splitBillLines(db(), txtSearchBillno->text(), int(entry::shownWhole(lblBillNew))), true);
    // Must come before the due is offered, because offerOpenedBillDue reads the balance from this
    // grid. With the old rows still in place it would offer the amount owed before this payment.
    prcFillSplitGrid();
    // The amount box offers what the opened split bill still owes after this
    // payment, as opening the bill does; the part just received, left
    // standing, would be offered again as if it were the due.
    offerOpenedBillDue();
}

// Finds the opened bill's row in the grid and offers its balance. If the label is empty or the
// bill is not among the listed rows, the amount box is left unchanged.
void frmServiceSplit::offerOpenedBillDue()
{
    const QString bill = lblBillNew->text().trimmed();
    if (bill.isEmpty())
        return;
    // The search starts below the caption row. Bill numbers are compared as text, which works
    // because the label was filled from a cell of this same column.
    for (int r = 1; r < msgBillPending->rowCount(); ++r) {
        const QTableWidgetItem* no = msgBillPending->item(r, 0);
        const QTableWidgetItem* balance = msgBillPending->item(r, 1);
        if (!no || !balance || no->text() != bill)
            continue;
        const std::optional<Money> due = Money::parse(balance->text());
        // A refreshed balance of 300.004 is offered as 300.00; a cell that does not parse is
        // offered as it stands.
        entry::offerValue(txtAmount, due ? due->roundToPoisa().toString() : balance->text());
        return;
    }
}

void frmServiceSplit::cmdClose_Click()
{
    // The work data is emptied before the window goes, so the lines gathered for this folio are
    // not left behind by a Close.
    split::emptyWork(db());
    Unload();
}

void frmServiceSplit::cmdNew_Click()
{
    // A fresh window through its own opening (the closing instance is never
    // the one the opening finds).
    Unload();
    windows::open(QStringLiteral("frmServiceSplit"));
}

}  // namespace hotel
