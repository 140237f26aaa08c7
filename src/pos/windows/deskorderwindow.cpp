/*
 * Runs the window in which a desk takes orders and receives its bills: the order tab stores, edits
 * and cancels the lines of an open bill, the bill tab recalls that bill, takes the amount and pay
 * mode, and settles it. What differs between desks comes from the desk's form description and from
 * the callbacks in config. The constructor makes and connects the shared controls; arrange() then
 * finds controls by name, so a desk's own must exist by that time. pickedLine tells whether the
 * line boxes stand for a stored line, and quietName keeps the program's own changes of the item
 * name from starting a search. Much of the work hangs on focus leaving a box, so the order of
 * focus moves is part of the flow.
 */
#include "deskorderwindow.h"
#include "deskwarmup.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/textfit.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"
#include "pos/billguard.h"
#include "pos/orderdesk.h"
#include "pos/paymodes.h"
#include "pos/windows/deskboxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace hotel {

using formkit::make;

namespace {

// The largest bill number a box is read as.
constexpr qint64 kLargestBill = 999999999999;

const QString kWarning = QStringLiteral("Warning");
const QString kMessage = QStringLiteral("Message");
// Pesk_Click tells the tabs apart by comparing the current tab's text with this constant, so the
// tab has to be added with exactly this text, double space included.
const QString kEntryTab = QStringLiteral("Guest  Order Entry");
const QString kBillTab = QStringLiteral("Guest Bill Receive");
// One entry for each of the first ten grid columns. setWidths divides them by 15 in whole numbers,
// so 700 becomes 46 and 2000 becomes 133. A change in the number of entries needs the limit of 10
// in setWidths changed with it.
const int kWidths[] = {700, 800, 800, 800, 2000, 500, 900, 1000, 1000, 500};

}  // namespace

DeskOrderWindow::DeskOrderWindow(const pos::Desk& d, const DeskOrderConfig& t, QWidget* parent)
    : Form(parent), desk(d), form(pos::required(d.orderForm)), config(t)
{
    setObjectName(d.orders.window);
    setWindowTitle(d.orders.caption);
    // Every desk's order window opens in the main window's top left corner.
    setPlacement(Placement::TopLeft);
    warmWhenOpen(this, d);
    Pesk = make<QTabWidget>(this, "Pesk");
    msgBillPending = formkit::grid(this, "msgBillPending", form.pendingCaptions);

    makeEntryPage();
    makeBillPage();

    auto* top = new QHBoxLayout(this);
    top->addWidget(Pesk, 4);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Bill Pending"), this));
    side->addWidget(msgBillPending);
    top->addLayout(side, 1);

    // Comes last because it connects to controls of both pages. Adding the first tab already
    // changes the current index, so a connection made earlier would run Pesk_Click in the middle
    // of the construction.
    wireHandlers();
}

// The order tab's controls, under their names.
void DeskOrderWindow::makeEntryPage()
{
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
    // Locked against typing: the number arrives from a saved line, a picked row or a continued
    // order, and Order Cancel and Item Cancel read it back from here.
    txtOrderBillNo = box(e, "txtOrderBillNo", true);
    txtOrderKotNo = box(e, "txtOrderKotNo");
    ListMenuTarvi = make<QListWidget>(e, "ListMenuTarvi");
    DataGrid1 = formkit::grid(e, "DataGrid1", form.gridCaptions);
    cmdNewtable = make<QPushButton>(e, "cmdNewtable", QStringLiteral("&New Entry"));
    cmdSavetable = make<QPushButton>(e, "cmdSavetable", QStringLiteral("&Close Order"));
    cmdUpdate = make<QPushButton>(e, "cmdUpdate", QStringLiteral("&Continue Order"));
    cmdItemEdit = make<QPushButton>(e, "cmdItemEdit", QStringLiteral("&Item Edit"));
    cmdItemcancel = make<QPushButton>(e, "cmdItemcancel", QStringLiteral("Item &Cancel"));
    cmdCanceltable = make<QPushButton>(e, "cmdCanceltable", QStringLiteral("&Order Cancel"));
    cmdRef2 = make<QPushButton>(e, "cmdRef2", QStringLiteral("&Refresh"));
    cmdExit = make<QPushButton>(e, "cmdExit", QStringLiteral("C&lose"));
    Pesk->addTab(e, kEntryTab);
}

// The bill tab's controls, under their names.
void DeskOrderWindow::makeBillPage()
{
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
    // From here on the box is found only under the desk's own name for it, so a description that
    // places it has to use form.totalPriceName and not the name it was made with.
    txtTotalPrice->setObjectName(form.totalPriceName);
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
    cboPay->addItems(pos::listedPayModes(desk));
    // Starts without entries. takePayMode and offerTheRoom fill it, each time from the start, with
    // the rooms or accounts that suit the moment.
    cbocharge = make<QComboBox>(b, "cbocharge");
    Label3 = make<QLabel>(b, "Label3", form.chargeToCaption);
    lblgName = make<QLabel>(b, "lblgName");
    DataGrid2 = formkit::grid(b, "DataGrid2", form.gridCaptions);
    cmdOk = make<QPushButton>(b, "cmdOk", QStringLiteral("&Ok"));
    cmdBillPrint = make<QPushButton>(b, "cmdBillPrint", QStringLiteral("Process"));
    cmdSave = make<QPushButton>(b, "cmdSave", QStringLiteral("Bill &Receive"));
    cmdRef = make<QPushButton>(b, "cmdRef", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(b, "cmdClose", QStringLiteral("Close"));
    Pesk->addTab(b, kBillTab);
}

// The handlers the three desks share, on their controls.
void DeskOrderWindow::wireHandlers()
{
    onSignal(Pesk, &QTabWidget::currentChanged, this, [this] { Pesk_Click(); });
    onClick(cmdNewtable, this, &DeskOrderWindow::cmdNewtable_Click);
    onClick(cmdSavetable, this, &DeskOrderWindow::cmdSavetable_Click);
    onClick(cmdRef2, this, &DeskOrderWindow::cmdRef2_Click);
    onClick(cmdExit, this, &DeskOrderWindow::cmdExit_Click);
    onClick(cmdRef, this, &DeskOrderWindow::cmdRef_Click);
    onClick(cmdClose, this, &DeskOrderWindow::cmdClose_Click);
    onEnter(cboPay, [this] { cboPay_KeyPress(); });
    onEnter(cbocharge, [this] { cbocharge_KeyPress(); });
    if (form.ordersCancel)
        onClick(cmdCanceltable, this, &DeskOrderWindow::cmdCanceltable_Click, QStringLiteral("The bill could not be cancelled"));
    if (form.listEnterPicks)
        onEnter(ListMenuTarvi, [this] { ListMenuTarvi_DblClick(); });
    onSignal(ListMenuTarvi, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([&] { ListMenuTarvi_DblClick(); }); });
    formkit::onPick(cbocharge, [this] { ui::guarded([&] { cbocharge_Click(); }); });
    if (config.itemsByCode)
        formkit::onLeave(txtItemCode, [this] { txtItemCode_LostFocus(); });
    if (config.itemsByName) {
        // quietName is read at the moment of the change, so a handler can wrap its own setText or
        // clear in it and no item search or "not found" question follows.
        onSignal(txtOrderItemName, &QLineEdit::textChanged, this, [this] {
            if (!quietName)
                ui::guarded([&] { txtOrderItemName_Change(); });
        });
        formkit::onLeave(txtOrderItemName, [this] { txtOrderItemName_LostFocus(); });
    }
    formkit::onLeave(txtOredrQty, [this] { txtOredrQty_LostFocus(); });
    // Leaving the order number stores the line, for a click on Close too: a
    // line typed whole is never dropped by the window closing.
    formkit::onLeave(txtOrderKotNo, [this] {
        // Left for Close with no line begun: nothing to store, nothing to say.
        const auto empty = [](const QLineEdit* b) { return b->text().trimmed().isEmpty(); };
        // On any other leave an empty line still goes on to the checks of txtOrderKotNo_LostFocus,
        // which name the box that is missing. Something in just one of these three boxes counts as
        // a line begun, also when closing.
        if (formkit::leavingForClose() && empty(txtItemCode) && empty(txtOrderItemName) && empty(txtOredrQty))
            return;
        txtOrderKotNo_LostFocus();
    }, {.leaveSaves = true});
    onClick(cmdUpdate, this, &DeskOrderWindow::cmdUpdate_Click);
    onClick(cmdItemEdit, this, &DeskOrderWindow::cmdItemEdit_Click, QStringLiteral("The item could not be changed"));
    onClick(cmdItemcancel, this, &DeskOrderWindow::cmdItemcancel_Click, QStringLiteral("The item could not be cancelled"));
    // The keys move the line Continue Order takes; a click opens the line for
    // editing.
    formkit::onPickByClickOnly(DataGrid1, [this](int r) { ui::guarded([&] { DataGrid1_Click(r); }); });
    onClick(cmdSave, this, &DeskOrderWindow::cmdSave_Click, QStringLiteral("The bill could not be received"));
    onEnter(txtPrTableNo, [this] { txtPrTableNo_KeyPress(); });
    formkit::onLeave(txtPrTableNo, [this] { ui::guarded([this] { txtPrTableNo_LostFocus(); }); }, formkit::asField);
    onClick(cmdOk, this, &DeskOrderWindow::cmdOk_Click, form.okFailed);
    formkit::onLeave(txtAmount, [this] { txtAmount_LostFocus(); });
    formkit::onLeave(cboPay, [this] {
        // Counted before the mode takes its turn. cboPay_KeyPress compares the count before and
        // after it moves the focus, to learn whether this handler has already run.
        ++payModeLeaves;
        cboPay_LostFocus();
    });
    formkit::onLeave(cbocharge, [this] { cbocharge_LostFocus(); });
}

// Makes a line edit that can be found by its name. Locked means read-only and not disabled: the
// program can still fill it, and the clerk can still select and copy its text.
QLineEdit* DeskOrderWindow::box(QWidget* parent, const char* name, bool locked)
{
    QLineEdit* e = make<QLineEdit>(parent, name);
    e->setReadOnly(locked);
    return e;
}

namespace {

// A control of the window by its name: one the description names is made
// by the shared window or the desk's own (a logic error otherwise, naming it).
template <class W = QWidget>
W* named(QWidget* window, const QString& name)
{
    // findChild looks through all levels below the window and matches the type as well as the
    // name, so named<QPushButton> fails for a label of the right name just as it does for a
    // missing control.
    W* w = window->findChild<W*>(name);
    if (!w)
        throw std::logic_error("the order form names no control " + name.toStdString());
    return w;
}

}  // namespace

// Lays out both pages and applies the description's rules to the controls it names. Names are
// looked up here and not at first use, so a wrong one stops the window while it is being built.
// The percent and amount boxes are declared before the last step, which picks the boxes to watch
// by whether they have been declared.
void DeskOrderWindow::arrange()
{
    // The desk's window has made the charge-to box typable or not by now.
    if (cbocharge->lineEdit())
        onSignal(cbocharge->lineEdit(), &QLineEdit::textEdited, this, [this] { ui::guarded([&] { chargeToTyped(); }); });
    // The heading above the fields, the fields three a row, what stands
    // below them; the order page's menu list and grid; the button row.
    auto layOut = [this](QWidget* page, const QVector<pos::OrderForm::Field>& fields,
                         const QVector<pos::OrderForm::Placed>& below, bool lists, const QStringList& buttons) {
        auto* g = new QGridLayout(page);
        int row = 0;
        if (!form.heading.isEmpty())
            g->addWidget(heading(form.heading, page), row++, 0, 1, 6);
        std::vector<std::pair<const char*, QWidget*>> boxes;
        // Tab goes through the page as it is laid out, whichever control
        // was made first (a desk's own box, as the gift shop's Service, is
        // made after the shared ones).
        QList<QWidget*> reading;
        for (const pos::OrderForm::Field& f : fields) {
            boxes.emplace_back(f.caption, named(this, QString::fromLatin1(f.control)));
            reading << boxes.back().second;
        }
        addFields(g, page, row, boxes);
        for (const pos::OrderForm::Placed& p : below) {
            // An empty control name stands for a plain label made on the spot. The test reads the
            // first character, so the name may be empty but not null.
            QWidget* w = *p.control ? named(this, QString::fromLatin1(p.control))
                                    : new QLabel(QString::fromLatin1(p.label), page);
            g->addWidget(w, row, p.column, 1, p.span);
            reading << w;
            // Controls share a row until one is marked endsRow. The last of them has to carry the
            // mark, or the lists or buttons that follow are put on its row.
            if (p.endsRow)
                ++row;
        }
        if (lists) {
            g->addWidget(ListMenuTarvi, row, 0, 1, 2);
            g->addWidget(DataGrid1, row++, 2, 1, 4);
            reading << ListMenuTarvi << DataGrid1;
        }
        auto* r = new QHBoxLayout;
        for (const QString& b : buttons) {
            r->addWidget(named<QPushButton>(this, b));
            reading << named<QPushButton>(this, b);
        }
        g->addLayout(r, row, 0, 1, 6);
        tabInReadingOrder(reading);
    };
    layOut(entryPage, form.entryFields, form.entryBelow, true, form.entryButtons);
    layOut(billPage, form.billFields, form.billBelow, false, form.billButtons);

    for (const pos::OrderForm::Move& m : form.enterMoves)
        entry::enterMovesTo(named(this, QString::fromLatin1(m.from)), named(this, QString::fromLatin1(m.to)));
    for (const QString& b : form.enterActsAsTab)
        entry::enterActsAsTab(named(this, b));
    for (const pos::OrderForm::Move& m : form.tabMoves) {
        QWidget* to = named(this, QString::fromLatin1(m.to));
        // Tab and Shift+Tab both lead to the same target. When the target is disabled or hidden
        // the handler answers false, because the focus could not land there. isVisibleTo also
        // rules out a control on the tab page that is not in front.
        formkit::onKey(
            named(this, QString::fromLatin1(m.from)),
            [to](QKeyEvent* k) {
                if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) || !to->isEnabled()
                    || !to->isVisibleTo(to->window()))
                    return false;
                to->setFocus(Qt::TabFocusReason);
                return true;
            },
            formkit::asField);
    }
    for (const pos::OrderForm::Typed& t : form.percentBoxes) {
        QLineEdit* e = named<QLineEdit>(this, QString::fromLatin1(t.control));
        if (form.percentsTakeSign)
            entry::percentBoxWithSign(e, QString::fromLatin1(t.name));
        else
            entry::percentBox(e, QString::fromLatin1(t.name));
    }
    for (const pos::OrderForm::Typed& t : form.amountBoxes)
        entry::moneyBox(named<QLineEdit>(this, QString::fromLatin1(t.control)), QString::fromLatin1(t.name),
                        AmountFloor::ZeroOrMore);
    // An empty name gives null. For cash, company and card answerSettlement then refuses without a
    // message, while for a changed bill the message still comes and only the focus stays where it
    // is.
    const auto focusOf = [this](const char* name) { return *name ? named(this, QString::fromLatin1(name)) : nullptr; };
    const pos::OrderForm::SettlementFocus& s = form.settlementFocus;
    settlementFocus = {focusOf(s.changed), focusOf(s.cash), focusOf(s.company), focusOf(s.card)};
    // The line's required boxes are named now, not first at a save.
    for (const pos::OrderForm::Required& r : form.lineRequired) {
        named(this, QString::fromLatin1(r.control));
        if (*r.focus)
            named(this, QString::fromLatin1(r.focus));
    }
    const pos::OrderForm::Colour c = form.focusColour;
    QList<QWidget*> tinted;
    for (const QString& b : form.focusTinted)
        tinted << named(this, b);
    entry::tintOnFocus(tinted, QColor(c.red, c.green, c.blue));
    for (const QString& b : form.tintKeptUntilAccepted)
        entry::keepTintUntilAccepted(named(this, b));
    // The bill page's typed boxes, declared by now, refuse letters left in
    // them, but the amount, whose leave reads it by its kind itself.
    QList<QLineEdit*> billBoxes;
    // findChildren goes down into nested frames, so boxes a desk has added inside a group on the
    // bill page are watched like the shared ones, provided they exist and are declared by now.
    for (QLineEdit* e : billPage->findChildren<QLineEdit*>())
        if (e != txtAmount && entry::typedBox(e))
            billBoxes << e;
    pos::refuseLettersOnLeave(billBoxes);
}

// Adds the service and VAT rates with their buttons for a desk that has them. It has to run before
// arrange(), which finds the page's controls by name and collects its declared boxes: made later,
// these two would be neither laid out nor watched for letters.
void DeskOrderWindow::makeServiceVat(const QString& serviceCaption, const QString& vatCaption)
{
    txtService = box(billPage, "txtService");
    txtVAT = box(billPage, "txtVAT");
    for (auto [rateBox, name] : {std::pair{txtService, "Service"}, std::pair{txtVAT, "VAT"}}) {
        if (form.percentsTakeSign)
            entry::percentBoxWithSign(rateBox, QString::fromLatin1(name));
        else
            entry::percentBox(rateBox, QString::fromLatin1(name));
    }
    cmdService = make<QPushButton>(billPage, "cmdService", serviceCaption);
    cmdVAT = make<QPushButton>(billPage, "cmdVAT", vatCaption);
    // A disabled button takes no focus, so Enter goes on to Ok when the rate's own button is
    // closed. The state is read at each key press and not when the handler is connected.
    onEnter(txtService, [this] { (cmdService->isEnabled() ? static_cast<QWidget*>(cmdService) : cmdOk)->setFocus(); });
    onEnter(txtVAT, [this] { (cmdVAT->isEnabled() ? static_cast<QWidget*>(cmdVAT) : cmdOk)->setFocus(); });
    onClick(cmdService, this, &DeskOrderWindow::cmdService_Click);
    onClick(cmdVAT, this, &DeskOrderWindow::cmdVAT_Click);
}

void DeskOrderWindow::Form_Load()
{
    move(0, 0);
    Pesk->setCurrentIndex(0);
    const pos::Rates r = pos::deskRates(db(), desk);
    // Runs also when no rates were found, so the window stands in its starting state before the
    // message appears. cmdRef_Click ends here too, so the message returns with each refresh for as
    // long as the rates are unset.
    loadDesk(r);
    if (!r.found)
        say(form.ratesUnset, kWarning);
}

// Closes the settlement part of the bill page. It is opened again step by step: pricedTurn opens
// the amount, and leaving the amount opens the pay mode. The pick in cboPay is dropped as well, so
// that the mode of one bill is not carried into the next.
void DeskOrderWindow::closeBillBoxes()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtTotalPrice, txtBalance, txtDisamount, txtDiscount, txtAmount,
                                                      txtnet, cboPay})
        w->setEnabled(false);
    cboPay->setCurrentIndex(-1);
    cbocharge->hide();
    Label3->hide();
}

// Makes the frame for the reason, hidden until takePayMode meets a mode that needs it. The box is
// a child of the frame, so showing or hiding the frame takes the box with it.
void DeskOrderWindow::makeReason()
{
    reasonFrame = make<QGroupBox>(billPage, "fraRestCancel", QStringLiteral("Reason"));
    txtRestCancel = box(reasonFrame, "txtRestCancel");
    (new QVBoxLayout(reasonFrame))->addWidget(txtRestCancel);
    reasonFrame->hide();
    onEnter(txtRestCancel, [this] { txtRestCancel_KeyPress(); });
}

// takePayMode uses both widgets without a test in the modes that ask a reason, so makeReason has
// to have run before such a mode can be left in the box.
void DeskOrderWindow::cboPay_LostFocus() { takePayMode(reasonFrame, txtRestCancel); }

// Opens or closes the boxes of the order line together. The desk passes its additional controls in
// own, so that they never stand open beside closed shared ones.
void DeskOrderWindow::enableOrderBoxes(bool enabled, const QList<QWidget*>& own)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtTableNo, txtItemCode, txtPAX, txtOrderItemName, txtOredrQty,
                                                      txtOrderTime, txtOrderRate, txtOrderBillNo, txtOrderTotalPrice,
                                                      txtOrderKotNo})
        w->setEnabled(enabled);
    for (QWidget* w : own)
        w->setEnabled(enabled);
}

void DeskOrderWindow::zeroBothGrids()
{
    for (QTableWidget* g : {DataGrid1, DataGrid2}) {
        zeroRow(g);
        setWidths(g);
    }
}

// Builds the audit texts from the boxes as they stand, so it has to be called while they hold the
// new figures. Code T01 with quantity 2, rate 50 and total 100 for room 12 gives "Room: 12, Code:
// T01, Qty: 2, Rate: 50, Total: 100".
void DeskOrderWindow::editAudit(pos::LineEdit& e) const
{
    e.auditAction = QStringLiteral("Room: ") + txtTableNo->text() + QStringLiteral(", Code: ") + txtItemCode->text() +
                    QStringLiteral(", Qty: ") + txtOredrQty->text() + QStringLiteral(", Rate: ") +
                    txtOrderRate->text() + QStringLiteral(", Total: ") + txtOrderTotalPrice->text();
    e.auditWhat = QStringLiteral("Item: ") + txtOrderItemName->text() + QStringLiteral(", Bill: ") +
                  txtOrderBillNo->text() + QStringLiteral(", Order: ") + txtOrderKotNo->text();
}

// Only describes the refusal and touches no control. answerLine later finds the box by this name,
// clears it, shows the text and gives the box the focus, so the name has to match the one used in
// makeEntryPage.
pos::LineOutcome DeskOrderWindow::quantityRefused(const QString& text)
{
    return pos::LineOutcome::refused(text, QStringLiteral("txtOredrQty")).clearing(QStringLiteral("txtOredrQty"));
}

// Names the same bound that lineQuantityBox declares for the box, both taken from lineBounds, so
// the text and the check cannot drift apart.
QString DeskOrderWindow::quantityRefusal() const
{
    return QStringLiteral("The quantity must be above 0 and at most %1...!!!").arg(pos::lineBounds(desk).quantity.toString());
}

pos::LineOutcome DeskOrderWindow::billReceived()
{
    return pos::LineOutcome::refused(QStringLiteral("This bill is already received...!!!"), QStringLiteral("cmdNewtable"));
}

// Decides where the clerk goes once a bill is priced. A bill free of service and VAT goes straight
// to its charge-to; any other closes Process and opens the amount, whose leave handler leads on to
// the pay mode.
void DeskOrderWindow::pricedTurn(bool freeOfServiceVat)
{
    if (freeOfServiceVat) {
        cbocharge->show();
        Label3->show();
        cbocharge->setEnabled(true);
        cbocharge->setFocus();
    } else {
        cmdBillPrint->setEnabled(false);
        txtAmount->setEnabled(true);
        txtAmount->setFocus();
    }
}

// Reads the bill's head back from the boxes that txtPrTableNo_KeyPress filled, the hidden ones
// included. The date has to be parsed in the very format it was written in there, since a text in
// another form gives an invalid QDate.
pos::BillHead DeskOrderWindow::shownHead() const
{
    pos::BillHead h;
    h.bill = entry::shownWhole(txtPrBillno);
    h.date = QDate::fromString(txtdate->text(), QStringLiteral("MM/dd/yyyy"));
    h.table = txtPrTableNo->text().trimmed();
    h.room = int(entry::shownWhole(txtRoomNo));
    h.waiter = txtPrWaiter->text();
    // txtTime carries the order type and no clock time; the recall writes h.orderType into it.
    h.orderType = txtTime->text();
    h.kotNo = txtPrKotNo->text();
    h.pax = int(entry::shownWhole(txtPrPAX));
    return h;
}

std::optional<DeskOrderWindow::BillFigures> DeskOrderWindow::billFigures() const
{
    // Every number the settlement takes, read whole: a box that holds none
    // is refused, naming it, before anything is received.
    BillFigures f;
    const std::pair<QLineEdit*, Money*> boxes[] = {
        {txtAmount, &f.amount}, {txtDiscount, &f.discountPct}, {txtDisamount, &f.discountAmount}, {txtFoodDis, &f.foodPct}};
    for (const auto& [box, value] : boxes) {
        // The loop ends at the first box without a value, so the caller gets all four figures or
        // none, and never a settlement with one of them silently taken as zero.
        const std::optional<Money> v = entry::typedValue(box);
        if (!v)
            return std::nullopt;
        *value = *v;
    }
    return f;
}

// Puts pairs of caption and control three to a row of six columns, and leaves row at the first
// free one. Five fields from row 1 fill row 1 and four columns of row 2, and row comes back as 3.
// With exactly three it comes back as 2, and with none it is unchanged.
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
    // Columns from index 10 on are hidden and not removed, because copyPickedLine still reads
    // their cells. The same limit keeps the index inside kWidths.
    for (int c = 0; c < g->columnCount(); ++c) {
        if (c < 10)
            textfit::columnWidth(g, c, kWidths[c] / 15);
        g->setColumnHidden(c, c >= 10);
    }
}

// A single row of zeros stands for a list without lines. copyPickedLine knows it by its line id of
// 0, so a click on it picks nothing. The table owns the items and deletes those they replace.
void DeskOrderWindow::zeroRow(QTableWidget* g)
{
    g->setRowCount(1);
    for (int c = 0; c < g->columnCount(); ++c)
        g->setItem(0, c, new QTableWidgetItem(QStringLiteral("0")));
}

// Shows the same lines on both tabs, so the order page and the bill page never disagree about a
// bill. An empty caption list falls back to the desk's usual headings, which also serves a desk
// that names none for its edits or cancels.
void DeskOrderWindow::showLines(const RecordSet& rs, const QStringList& captions)
{
    for (QTableWidget* g : {DataGrid1, DataGrid2}) {
        formkit::fillGrid(g, rs);
        g->setHorizontalHeaderLabels(captions.isEmpty() ? form.gridCaptions : captions);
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

// After the reason comes the charge-to if the pay mode left it on show, and otherwise Bill
// Receive, which is enabled first because a disabled button would not take the focus.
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
    // An editable box may hold typed text that matches no entry, with an index of -1, so it is
    // judged by its text. A plain list has only its pick to go by.
    if (cbocharge->isEditable() ? cbocharge->currentText().isEmpty() : cbocharge->currentIndex() < 0) {
        cbocharge->setFocus();
        return;
    }
    if (form.chargeEnterEnablesSave)
        cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void DeskOrderWindow::fillPending()
{
    const std::vector<QStringList> bills = config.pendingBills ? config.pendingBills(db()) : std::vector<QStringList>{};
    // Dropping all rows first also drops their items, so a shorter list leaves no closed bill
    // behind. With pendingRows at 20, three bills give 20 rows of which 17 are blank, and 25 bills
    // give 25 rows.
    msgBillPending->setRowCount(0);
    // The list's own rows, and more when more bills are open.
    msgBillPending->setRowCount(std::max<int>(form.pendingRows, int(bills.size())));
    for (int r = 0; r < int(bills.size()); ++r)
        for (int c = 0; c < int(bills[r].size()) && c < msgBillPending->columnCount(); ++c)
            msgBillPending->setItem(r, c, new QTableWidgetItem(bills[r][c]));
}

namespace {

// The charge-to names a room when it is a number (whole, where the desk
// reads its numbers whole).
bool namesRoom(const QString& text, bool whole)
{
    // "204" is a number either way. "204.9" is one only where whole is false; where it is true the
    // text counts as a name, and cbocharge_LostFocus looks it up as an account.
    bool ok = false;
    if (whole)
        text.trimmed().toLongLong(&ok);
    else
        text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

void DeskOrderWindow::cboPay_KeyPress()
{
    // Taken before the focus moves. If it is 4 here and 5 after setFocus, the leave handler has
    // taken the mode's turn; if it is still 4, no leave was seen and the turn is taken below.
    const int leaves = payModeLeaves;
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
    // The move to Bill Receive left the box, and its leave took the mode's
    // turn: a second turn would say "no occupied room" twice.
    if (form.payEnterTakesMode && payModeLeaves == leaves)
        cboPay_LostFocus();
}

void DeskOrderWindow::cbocharge_Click()
{
    const QString text = cbocharge->currentText().trimmed();
    if (!namesRoom(text, form.wholeNumbers)) {
        lblgName->clear();
        return;
    }
    // The room read whole: "204.9" names no room, never room 204.
    const int room = int(entry::wholeIn(text, 1, entry::kLargestRoomNo).value_or(0));
    const QString guests = config.chargeRoomGuests ? config.chargeRoomGuests(db(), room) : QString();
    // A room without guests empties the label, unless the desk keeps the name already shown. A
    // number that is no whole room is asked for as room 0 and goes the same way.
    if (!guests.isEmpty() || !form.keepGuestOfNoStay)
        lblgName->setText(guests);
}

// The guest label follows what the charge-to box holds as it is typed: the
// guests of the room typed when it is in house, else nothing (never the
// guest of the room the box held before).
void DeskOrderWindow::chargeToTyped()
{
    // Runs at every edit, so typing "204" asks for rooms 2, 20 and 204 in turn, and the label may
    // change on the way.
    const std::optional<qint64> room = entry::wholeIn(cbocharge->currentText().trimmed(), 1, entry::kLargestRoomNo);
    // The stay is tested here and not left to cbocharge_Click, which on a desk with
    // keepGuestOfNoStay would let the former room's guest stand.
    if (!room || !pos::roomIsInHouse(db(), int(*room))) {
        lblgName->clear();
        return;
    }
    cbocharge_Click();
}

// Checks the charge-to as the focus leaves it, by one of three ways: a number has to be a room in
// house, a card mode's entry is passed on without a look-up, and any other text has to name an
// account. An empty box is let go without a word.
void DeskOrderWindow::cbocharge_LostFocus()
{
    // A typed box is judged by its text, a list by its pick.
    const bool typed = cbocharge->isEditable();
    const QString text = cbocharge->currentText();
    if (typed ? text.isEmpty() : cbocharge->currentIndex() < 0)
        return;
    QWidget* focus = form.refusedChargeToFocused ? cbocharge : nullptr;
    // The guest label is cleared along with the refused entry, so no guest's name is left standing
    // for a room or company that was turned down. Whether the focus returns to the box is the
    // desk's choice; with null it stays where it went.
    auto refuse = [&](const QString& message, const QString& title) {
        formkit::emptyList(cbocharge);
        lblgName->clear();
        say(message, title, focus);
    };
    // Numbers are tested first, so an account whose name is a plain number cannot be reached
    // through this box: its name is read as a room.
    if (namesRoom(text, form.wholeNumbers)) {
        // Read whole at every desk: a number that is no whole room ("204.9",
        // "20456") is refused, never the room its leading digits name.
        const std::optional<qint64> room = entry::wholeIn(text.trimmed(), 1, entry::kLargestRoomNo);
        if (!room || !pos::roomIsInHouse(db(), int(*room)))
            refuse(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"));
        return;
    }
    // A card mode's charge-to is one of the desk's card accounts, not a company.
    const pos::PayModeRule* rule = pos::payModeRule(desk, cboPay->currentText());
    if (rule && rule->ledger == pos::Ledger::Card) {
        cmdSave->setFocus();
        return;
    }
    if (!pos::accountNamed(db(), text))
        refuse(QStringLiteral("This Company Name Is Not Exsist.") + form.lineBreak +
                   QStringLiteral("Please Put the Right Company Name.."),
               QStringLiteral("COMPANY NAME"));
}

// A box its desk's window declared a typed box is read by its kind alone
// (the name it was declared with is the one its refusal gives); the others
// keep the readers below until their desk declares them.
std::optional<Money> DeskOrderWindow::acceptedAmount(QLineEdit* box, const QString& name)
{
    if (entry::typedBox(box))
        return entry::typedValue(box);
    if (!entry::poisaAccepted(box, name, AmountFloor::ZeroOrMore))
        return std::nullopt;
    return entry::boxAmount(box);
}

std::optional<Money> DeskOrderWindow::acceptedPercent(QLineEdit* box, const QString& name)
{
    if (entry::typedBox(box))
        return entry::typedValue(box);
    // A box with no declared kind counts as 0 percent when empty. Anything else has to lie between
    // 0 and 100, so 100.5 is refused.
    if (box->text().trimmed().isEmpty())
        return Money();
    return entry::numberAccepted(box, name, NumberRange::from(Money(), Money::fromTaka(100), Money::kDecimals));
}

std::optional<Money> DeskOrderWindow::acceptedQuantity(QLineEdit* box, const QString& name)
{
    if (entry::typedBox(box))
        return entry::typedValue(box);
    // Empty counts as zero here too. The range has a floor of zero and no upper bound, so for a
    // box without a declared kind a desk's own limit has to be checked elsewhere.
    if (box->text().trimmed().isEmpty())
        return Money();
    return entry::numberAccepted(box, name, NumberRange::atLeast(Money(), Money::kDecimals));
}

void DeskOrderWindow::txtAmount_LostFocus()
{
    const std::optional<Money> amount = acceptedAmount(txtAmount, QStringLiteral("Amount"));
    if (!amount)
        return;
    // The net is the program's figure; a desk whose Net box can be typed
    // into declares it, and it is read by its kind.
    const std::optional<Money> net = entry::typedBox(txtnet) ? entry::typedValue(txtnet) : entry::boxAmount(txtnet);
    // amountTakesTheNet answers true only when the amount equals the net, so the steps below serve
    // the full payment alone. A part payment is asked about inside it, and it opens the pay mode
    // itself.
    if (!net || !amountTakesTheNet(*net, *amount))
        return;
    if (form.fullAmountOffersRoom) {
        offerTheRoom();
        return;
    }
    cboPay->setEnabled(true);
    entry::focusByKey(cboPay);
}

// Turns the bill page to what the chosen pay mode needs. An empty box, or a mode the desk has no
// rule for, changes nothing. The branches are tried in order: a mode free of service and VAT is
// treated as such even if its rule also asks a reason, and a mode that asks a reason is offered no
// charge-to list.
void DeskOrderWindow::takePayMode(QWidget* reasonFrame, QWidget* reason)
{
    const QString mode = cboPay->currentText();
    if (cboPay->currentIndex() < 0 || mode.isEmpty())
        return;
    const pos::PayModeRule* rule = pos::payModeRule(desk, mode);
    if (!rule)
        return;
    Database& d = db();
    // The list the mode takes its charge-to from, refilled with nothing
    // picked: the cashier picks from the list the mode offers (a room the
    // amount offered before is picked again from it).
    auto offer = [&](const QStringList& items) {
        cbocharge->show();
        Label3->show();
        cbocharge->clear();
        cbocharge->addItems(items);
        // Adding entries to an empty combo box makes the first one current, so the pick is taken
        // back afterwards. Otherwise the first room or company would stand as chosen without the
        // cashier having touched it.
        cbocharge->setCurrentIndex(-1);
    };
    if (rule->freeOfServiceVat) {
        dropServiceAndVat();
        cmdSave->setEnabled(false);
        cmdBillPrint->setEnabled(true);
        // Rooms and companies share one list, rooms first. cbocharge_LostFocus later tells them
        // apart by whether the text is a number.
        offer(pos::chargeRooms(d, desk) + pos::companyNames(d, desk));
        reasonFrame->show();
        cbocharge->setEnabled(true);
        reason->setFocus();
    } else if (rule->asksReason) {
        reasonFrame->show();
        cbocharge->hide();
        Label3->hide();
        reason->setFocus();
    } else if (rule->chargeTo != pos::ChargeTo::None) {
        offer(rule->chargeTo == pos::ChargeTo::Account ? pos::companyNames(d, desk) : pos::chargeRooms(d, desk));
        cbocharge->setFocus();
    } else {
        cbocharge->hide();
        Label3->hide();
    }
}

void DeskOrderWindow::putPickedName(const QString& name) { putItemName(name); }
// setText raises textChanged, so on a desk that searches by name this refills the menu list and
// may set code and rate, unless quietName is set around the call.
void DeskOrderWindow::putItemName(const QString& name) { txtOrderItemName->setText(name); }

void DeskOrderWindow::txtOrderItemName_Change()
{
    if (quietName || !config.itemsByName)
        return;
    const QString name = txtOrderItemName->text();
    const QStringList items = config.itemsByName(db(), name);
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(items);
    // A Yes clears the box, which calls this handler again with an empty name. The test for a name
    // that is not empty keeps the question from being asked a second time.
    if (items.isEmpty() && !name.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry item not foud,do you want to continue ?"), ui::Icon::Information, kMessage,
                       ui::Buttons::YesNo, itemNotFoundDefault())
            == ui::Answer::Yes) {
            txtOrderItemName->clear();
            txtOrderItemName->setFocus();
        } else {
            cmdSavetable->setEnabled(true);
            cmdSavetable->setFocus();
        }
        return;
    }
    if (!items.isEmpty())
        ListMenuTarvi->setCurrentRow(0);
    // An empty name still refreshes the menu list above, but it must not be looked up as an item:
    // code and rate stay as they are.
    if (name.trimmed().isEmpty())
        return;
    // A desk may look up half-typed names differently from finished ones. Where it gives no
    // itemWhileTyping, itemByName is called, so one of the two has to be set wherever itemsByName
    // is.
    const DeskItem i = (config.itemWhileTyping ? config.itemWhileTyping : config.itemByName)(db(), name);
    if (i.found) {
        txtItemCode->setText(i.code);
        txtOrderRate->setText(i.price.toString());
    }
}

void DeskOrderWindow::txtOrderItemName_LostFocus()
{
    if (txtOrderItemName->text().trimmed().isEmpty() || !config.itemByName)
        return;
    const DeskItem i = config.itemByName(db(), txtOrderItemName->text());
    // A name that finds no item leaves code and rate as they stand, so a rate typed by hand is not
    // wiped by leaving the box.
    if (i.found) {
        txtItemCode->setText(i.code);
        txtOrderRate->setText(i.price.toString());
    }
}

void DeskOrderWindow::txtOredrQty_LostFocus()
{
    // Works out the line's total from quantity and rate once the quantity is left, for desks that
    // supply both a reader and a formula. The menu pick calls it too, after setting a new rate, so
    // that the total follows a change of either figure.
    if (!config.readQuantity || !config.lineTotal)
        return;
    // Letters left in the box ("CO") are answered whatever the rate holds:
    // kept without a word they would stand as the quantity until the line's
    // save. An empty box waits for the rate. A number past the box's bound
    // is refused naming the box and its bound.
    if (pos::refuseLeftQuantity(txtOredrQty,
                                !txtOrderRate->text().isEmpty() || !txtOredrQty->text().trimmed().isEmpty()))
        return;
    // Read whole by the desk's reader (the line's save holds its bound).
    const std::optional<Money> qty = config.readQuantity(txtOredrQty->text());
    if (!qty) {
        const QString refusal = entry::typedRefusal(txtOredrQty);
        say(refusal.isEmpty() ? QStringLiteral("Please Enter Number") : refusal, kMessage, nullptr);
        entry::focusField(txtOredrQty);
        return;
    }
    // Zero is readable but makes no line: the total is left as it is and the clerk is sent back to
    // the item name.
    if (qty->isZero()) {
        txtOrderItemName->setFocus();
        return;
    }
    // The rate is the program's where the desk locks it, else the clerk's,
    // read by its kind: no total for a rate it cannot read.
    const std::optional<Money> rate = entry::typedBox(txtOrderRate) ? entry::typedPeek(txtOrderRate)
                                                                    : std::optional<Money>(entry::boxAmount(txtOrderRate));
    // The total is cleared and not kept, since the old figure belonged to another rate and would
    // look like the product of what the boxes now show.
    if (!rate) {
        txtOrderTotalPrice->clear();
        return;
    }
    txtOrderTotalPrice->setText(config.lineTotal(*qty, *rate).toString());
}

void DeskOrderWindow::txtItemCode_LostFocus()
{
    // Both look-ups below get the code as it was typed. Only the box is changed to trimmed
    // capitals, and only after the search found something, so " t01 " is shown as "T01".
    const QString code = txtItemCode->text();
    if (code.isEmpty() || !config.itemsByCode || !config.itemByCode)
        return;
    const QStringList items = config.itemsByCode(db(), code);
    ListMenuTarvi->clear();
    ListMenuTarvi->addItems(items);
    if (items.isEmpty()) {
        const bool yes = ui::msgBox(QStringLiteral("Sorry item not foud,do you want to continue ?"), ui::Icon::Information,
                                    kMessage, ui::Buttons::YesNo, itemNotFoundDefault())
            == ui::Answer::Yes;
        // The code is cleared on either answer. Yes moves on to the PAX box and No returns to the
        // code, which differs from the name search, where Yes stays in the box.
        txtItemCode->clear();
        (yes ? static_cast<QWidget*>(txtPAX) : txtItemCode)->setFocus();
        return;
    }
    txtItemCode->setText(code.trimmed().toUpper());
    const DeskItem i = config.itemByCode(db(), code);
    if (i.found) {
        // On a desk with a name search this call may itself set the rate. The rate is written
        // after it, so the price found by the code is the one that stands.
        putItemName(i.name);
        txtOrderRate->setText(i.price.toString());
    }
}

void DeskOrderWindow::ListMenuTarvi_DblClick()
{
    const QString room = txtTableNo->text().trimmed();
    QListWidgetItem* item = ListMenuTarvi->currentItem();
    // A pick needs a table or room first. An empty box and "0" both count as none, and the focus
    // then stays on the list so the pick can be repeated.
    if (room.isEmpty() || room == QLatin1String("0") || !item) {
        ListMenuTarvi->setFocus();
        return;
    }
    const QString t = item->text();
    // Each entry ends in its code, set in a fixed number of characters. With a width of 5, "Tea
    // T01" splits into the code "T01" and the name "Tea". The entries have to be built with the
    // same width, or part of the name lands in the code; an entry shorter than the width gives its
    // whole text for both.
    const int w = form.listCodeWidth;
    txtItemCode->setText(t.right(w).trimmed());
    putPickedName(t.left(t.size() - w));
    txtOredrQty->setFocus();
    // Offered selected, also where the box held a "1" already: the digit
    // typed next replaces it.
    if (form.pickTakesOne)
        entry::offerValue(txtOredrQty, QStringLiteral("1"));
    // Where the desk has its own rate for a picked item, it replaces whatever the name search put
    // there, and no rate leaves the box empty. The total is cleared before it is worked out anew,
    // so an item without a rate does not keep the former item's total.
    if (config.pickedRate) {
        const std::optional<Money> rate = config.pickedRate(db(), txtItemCode->text());
        txtOrderRate->setText(rate ? config.moneyText(*rate) : QString());
        txtOrderTotalPrice->clear();
        if (rate && !txtOredrQty->text().trimmed().isEmpty())
            txtOredrQty_LostFocus();
    }
}

void DeskOrderWindow::cmdCanceltable_Click()
{
    // A box that is empty or holds no whole number reads as 0, which means there is no order to
    // cancel, and the clerk is sent to New Entry.
    const qint64 bill = entry::wholeOr0(txtOrderBillNo);
    if (bill <= 0) {
        cmdNewtable->setFocus();
        return;
    }
    // The closed day before the question: a cancel it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    if (!ask(QStringLiteral("Do you want to cancel this table...???")))
        return;
    // Only a settled bill is refused here. Any other answer refreshes the pending list and starts
    // a new entry.
    if (pos::cancelOrder(db(), desk, bill, orderCancelAudit(), clerkContext()) == pos::OrderCancel::Settled)
        return say(QStringLiteral("This bill is already received, it can not be cancelled...!!!"), kWarning, cmdNewtable);
    fillPending();
    cmdNewtable_Click();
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

// Copies a grid row into the line boxes and returns its line id, or 0 with the boxes untouched
// when no table is set, the row lies outside the grid or it is the row of zeros. The caller sets
// quietName around it, because writing the item name would otherwise start a search and could
// replace the code and rate copied just before.
qint64 DeskOrderWindow::copyPickedLine(int row)
{
    if (txtTableNo->text().isEmpty() || row < 0 || row >= DataGrid1->rowCount())
        return 0;
    auto cell = [&](int c) { return formkit::cell(DataGrid1, row, c); };
    // The id stands under the last caption, wherever that is, so a desk that adds a column has to
    // keep the id last in both its captions and its columns.
    const qint64 line = qint64(LeadingNumber(cell(int(form.gridCaptions.size()) - 1)));
    if (line <= 0)
        return 0;  // the row of zeros
    txtOrderBillNo->setText(cell(1));
    txtOrderKotNo->setText(cell(2));
    txtItemCode->setText(cell(3));
    txtOrderItemName->setText(cell(4));
    txtOredrQty->setText(cell(5));
    txtOrderRate->setText(cell(6));
    txtOrderTotalPrice->setText(cell(7));
    // On a list that cannot be typed into, setCurrentText changes the pick only if the text is
    // among the entries, so a time no longer listed leaves the former one selected.
    txtOrderTime->setCurrentText(cell(12));
    txtPAX->setText(cell(9));
    return line;
}

// The grid is closed while a picked line is open, so that a second click cannot exchange the line
// under the boxes being edited. Item Cancel opens it again once done, and so does Item Edit where
// the form sets editEnablesGrid.
void DeskOrderWindow::picked()
{
    cmdUpdate->setEnabled(false);
    DataGrid1->setEnabled(false);
    cmdItemEdit->setEnabled(true);
    cmdItemcancel->setEnabled(true);
    txtOrderItemName->setFocus();
}

// Asks whether to go on with the shown order and returns the row it continues, or -1 after a No.
// Only bill, order number and PAX are copied: the line to come joins that bill, while its item,
// quantity and rate are still to be entered.
int DeskOrderWindow::continuedRow()
{
    if (!ask(QStringLiteral("Do you want to continue this table...???"))) {
        cmdNewtable->setFocus();
        return -1;
    }
    // With no row selected currentRow() is -1, and the first row is taken instead. Continue Order
    // is opened by offerOpenOrder only when there are lines to show.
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

// Carries out what a line's outcome asks of the window and returns whether the caller may go on.
// Refused stops it; Warned gets the same treatment but lets it continue; every other kind passes
// without a word. Controls are looked up with findChild and not named(), so a name this window
// lacks is passed over without an error.
bool DeskOrderWindow::answerLine(const pos::LineOutcome& o)
{
    if (o.kind != pos::LineOutcome::Refused && o.kind != pos::LineOutcome::Warned)
        return true;
    if (!o.cleared.isEmpty())
        if (auto* e = findChild<QLineEdit*>(o.cleared))
            e->clear();
    if (!o.reopened.isEmpty())
        if (auto* e = findChild<QLineEdit*>(o.reopened))
            e->setReadOnly(false);
    if (o.refreshPending)
        fillPending();
    // The focus goes to the box only after the message is closed, or at once when there is none.
    // Clearing and unlocking come earlier, so the box is ready to be typed into when it gets the
    // focus.
    QWidget* focus = o.focus.isEmpty() ? nullptr : findChild<QWidget*>(o.focus);
    if (!o.message.isEmpty())
        say(o.message, o.title, focus);
    else if (focus)
        focus->setFocus();
    // Left to the end, because starting a new entry before the message would move the focus and
    // reset the page while the clerk is still reading about the old line.
    if (o.newEntry)
        cmdNewtable_Click();
    return o.kind == pos::LineOutcome::Warned;
}

void DeskOrderWindow::txtOrderKotNo_LostFocus()
{
    if (pickedLine > 0) {
        // The picked line is changed through Item Edit, never stored again.
        if (form.pickedLineToEdit)
            cmdItemEdit->setFocus();
        return;
    }
    // Every line is dated the business date, a line that starts a bill and
    // one added to an open bill alike: a day closed meanwhile is said before
    // a box the line lacks.
    if (!ui::dayStillOpen())
        return;
    // The boxes are checked in the order of the description and the first empty one ends the save,
    // so one message comes at a time. A control that is neither a line edit nor a combo box has no
    // text here and would count as empty.
    for (const pos::OrderForm::Required& r : form.lineRequired) {
        QWidget* box = named(this, QString::fromLatin1(r.control));
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(box))
            text = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(box))
            text = c->currentText();
        if (form.requiredTrimmed)
            text = text.trimmed();
        if (!text.isEmpty())
            continue;
        // A required box without a message stops the save silently, which suits a box whose
        // absence just means that no line has been started.
        if (*r.message)
            say(QString::fromLatin1(r.message), kWarning, *r.focus ? named(this, QString::fromLatin1(r.focus)) : nullptr);
        return;
    }
    if (!config.saveLine)
        return;
    const pos::LineOutcome o = config.saveLine();
    if (!answerLine(o))
        return;
    // The line goes through the same edit as one picked in the grid: its id is put into pickedLine
    // and the merged figures into the boxes, and cmdItemEdit_Click does the rest, its question
    // included. pickedLine is reset whether or not the edit was kept, since a leftover id would
    // make the next leave skip storing a new line.
    if (o.kind == pos::LineOutcome::OnBill) {
        // The bill holds the item: its line takes the added quantity.
        pickedLine = o.lineId;
        txtOredrQty->setText(o.quantity.toString());
        txtOrderRate->setText(config.moneyText(o.rate));
        txtOrderTotalPrice->setText(config.moneyText(o.total));
        cmdItemEdit_Click();
        pickedLine = 0;
        return;
    }
    // The first line of an order creates the bill, so its number is known only now. It is shown
    // for the lines that follow and for a later cancel.
    txtOrderBillNo->setText(QString::number(o.bill));
    showLines(openLines(txtTableNo->text()));
    // Clearing the item name would otherwise run the name search with an empty text and refill the
    // menu list after each saved line.
    quietName = true;
    for (QLineEdit* e : config.clearedAfterSave)
        e->clear();
    quietName = false;
    // The desk's own step comes after the clearing, so values it puts into the boxes for the next
    // line are not wiped again.
    if (config.lineSaved)
        config.lineSaved(o);
    cmdSavetable->setEnabled(true);
    fillPending();
}

// Changes the stored line named by pickedLine to what the boxes hold. The checks run from the
// closed day through the pick and the desk's own check to the question, so the clerk is not asked
// to confirm an edit that one of them would stop. Besides the button, txtOrderKotNo_LostFocus
// calls it to add to an item already on the bill.
void DeskOrderWindow::cmdItemEdit_Click()
{
    if (!ui::dayStillOpen())
        return;
    if (txtOredrQty->text().isEmpty() || pickedLine <= 0)
        return say(QStringLiteral("Select a record to edit...!!!"), kWarning, cmdNewtable);
    if (config.editChecked && !config.editChecked())
        return;
    if (!ask(QStringLiteral("Do you want to edit this item...???")))
        return;
    // The desk reads its boxes only after the Yes, and an empty result ends the edit without a
    // change. The line id is set here from pickedLine, so the callback need not supply it.
    std::optional<pos::LineEdit> e = config.readEdit ? config.readEdit() : std::nullopt;
    if (!e)
        return;
    e->lineId = pickedLine;
    if (!answerLine(changeOutcome(pos::editLine(db(), desk, *e, clerkContext()), config.editAnswers)))
        return;
    showLines(openLines(txtTableNo->text()), form.editCaptions);
    cmdItemEdit->setEnabled(false);
    cmdItemcancel->setEnabled(false);
    if (form.editEnablesGrid)
        DataGrid1->setEnabled(true);
    // Forgotten only after the change was kept. A refused edit returns earlier with the line still
    // picked, so the clerk can correct the figures and press Item Edit again.
    pickedLine = 0;
    if (form.changeRefreshesPending)
        fillPending();
}

void DeskOrderWindow::cmdItemcancel_Click()
{
    if (txtOrderBillNo->text().isEmpty() || (form.cancelNeedsPick && pickedLine <= 0)) {
        // Nothing picked: the row of zeros, or no line of this bill.
        cmdNewtable->setFocus();
        return;
    }
    // The bill read whole: a text that is not one bill's number cancels nothing.
    const qint64 bill =
        form.cancelWithinBill ? entry::wholeIn(txtOrderBillNo->text().trimmed(), 1, kLargestBill).value_or(0) : 0;
    // A desk that cancels within a bill needs a bill number of at least 1: "12a" reads as 0 and is
    // answered as NoLine without a call to cancelLine. For the other desks bill is 0 by intent,
    // and pickedLine alone names the line.
    const pos::LineChange c = form.cancelWithinBill && bill <= 0 ? pos::LineChange::NoLine
                                                                   : pos::cancelLine(db(), desk, pickedLine, bill);
    if (!answerLine(changeOutcome(c, config.cancelAnswers)))
        return;
    DataGrid1->setEnabled(true);
    showLines(openLines(txtTableNo->text().trimmed()), form.cancelCaptions);
    cmdItemcancel->setEnabled(false);
    cmdItemEdit->setEnabled(false);
    pickedLine = 0;
    if (form.changeRefreshesPending)
        fillPending();
}

void DeskOrderWindow::DataGrid1_Click(int row)
{
    // Held only while the boxes are filled, so that the copied name starts no search; typing in
    // the name box afterwards searches as usual.
    quietName = true;
    const qint64 line = copyPickedLine(row);
    quietName = false;
    if (line <= 0)
        return;  // the row of zeros is no line
    pickedLine = line;
    // The desk's step can already rely on pickedLine and the filled boxes. picked() follows it and
    // has the last word on the focus and on which buttons are open.
    if (config.linePicked)
        config.linePicked(row);
    picked();
}

RecordSet DeskOrderWindow::openLines(const QString& table)
{
    // The table is trimmed, and put in capitals where the desk stores it so, for the search alone;
    // the box keeps what the clerk typed.
    const QString t = form.linesTableInCapitals ? table.trimmed().toUpper() : table.trimmed();
    return pos::openLines(db(), desk, form.gridColumns, t);
}

// Turns the result of an edit or cancel into something answerLine can act on. The desk's own
// answers come first, then the shared one for BelowReceived. A result named by neither counts as
// done and lets the caller go on, so a failure that must stop it has to be listed in the answers.
pos::LineOutcome DeskOrderWindow::changeOutcome(pos::LineChange c,
                                                const std::map<pos::LineChange, pos::LineOutcome>& answers)
{
    const auto a = answers.find(c);
    if (a != answers.end())
        return a->second;
    // A bill received in part is never taken below what it received: every
    // desk says so in the same words, whatever its own answers name.
    if (c == pos::LineChange::BelowReceived)
        return pos::LineOutcome::refused(QStringLiteral("This bill is already received...!!!"),
                                         QStringLiteral("cmdNewtable"));
    return pos::LineOutcome::done();
}

// Shows the open lines of a table and offers to continue them. False means there are none, and
// then grids, buttons and focus are untouched, so the caller can begin a new order.
bool DeskOrderWindow::offerOpenOrder(const QString& table)
{
    const RecordSet lines = openLines(table);
    if (lines.isEmpty())
        return false;
    showLines(lines);
    cmdUpdate->setEnabled(true);
    cmdUpdate->setFocus();
    return true;
}

void DeskOrderWindow::cmdUpdate_Click()
{
    const int row = continuedRow();
    if (row < 0)
        return;
    if (config.orderContinued)
        config.orderContinued(row);
    continued();
}

void DeskOrderWindow::cmdSave_Click()
{
    // A day closed meanwhile is said before anything the bill lacks.
    if (!ui::dayStillOpen())
        return;
    if (cboPay->currentText().isEmpty() || cboPay->currentIndex() < 0)
        return say(QStringLiteral("Pay Type Is Empty"), QStringLiteral("PAY"), cboPay);
    if (!config.settle)
        return;
    const std::optional<pos::SettlementResult> r = config.settle();
    // An empty result stops without a further message from here. A refused settlement also returns
    // with the page as it stands, so the cashier can correct it; only a completed one goes on to
    // reset the window.
    if (!r || !answerSettlement(*r, settlementFocus))
        return;
    cmdRef_Click();
}

void DeskOrderWindow::txtPrTableNo_KeyPress()
{
    if (!config.recall)
        return;
    if (form.recallInCapitals)
        txtPrTableNo->setText(txtPrTableNo->text().toUpper());
    const QString table = txtPrTableNo->text();
    const pos::BillRecall r = config.recall(db(), table);
    // The guests are written before the bill is judged, so a recall that finds guests but no open
    // bill still fills in the name ahead of the message.
    if (r.guestsFound)
        txtGuestName->setText(r.guests);
    if (!r.found)
        return say(QStringLiteral("Your table no is wrong, select another table...!!!"), kWarning,
                   form.wrongTableFocused ? txtPrTableNo : nullptr);
    showLines(form.recallShowsOpenLines ? openLines(table) : r.lines);
    const pos::BillHead& h = r.head;
    txtPrWaiter->setText(h.waiter);
    txtPrPAX->setText(QString::number(h.pax));
    txtPrBillno->setText(QString::number(h.bill));
    txtPrKotNo->setText(h.kotNo);
    txtTime->setText(h.orderType);
    txtdate->setText(h.date.toString(QStringLiteral("MM/dd/yyyy")));
    txtRoomNo->setText(QString::number(h.room));
    // billFigures reads two of these as numbers although the cashier never sees them. The zeros
    // give it something to read and remove what the previous bill left behind.
    for (QLineEdit* e : {txtDiscount, txtDisamount, txtBalance})
        e->setText(QStringLiteral("0"));
    if (config.recalled)
        config.recalled();
}

// Left, while a bill is shown, with a text that names no table (or room)
// of the desk with an open bill, the box refuses it, naming itself by its
// caption, and keeps it marked: letters meant for another box never stand
// as the bill's table. With no bill shown the text waits for Enter.
void DeskOrderWindow::txtPrTableNo_LostFocus()
{
    const QString text = txtPrTableNo->text();
    // The database is asked last, after the tests that need only the boxes, so leaving an empty
    // box or a page without a bill costs no query.
    if (!config.recall || txtPrBillno->text().trimmed().isEmpty() || text.trimmed().isEmpty()
        || text.trimmed() == QLatin1String("0") || pos::tableOfDesk(db(), desk, text))
        return;
    // Used only if the description does not place this box on the bill page; otherwise the caption
    // the clerk sees beside it is taken, without its surrounding spaces.
    QString caption = QStringLiteral("Room No.");
    for (const pos::OrderForm::Field& f : form.billFields)
        if (QLatin1String(f.control) == QLatin1String("txtPrTableNo"))
            caption = QString::fromLatin1(f.caption).trimmed();
    say(pos::tableRefusal(caption, text), kMessage, nullptr);
    entry::focusField(txtPrTableNo);
}

void DeskOrderWindow::cmdOk_Click()
{
    if (form.okHoldsTheDay && !ui::dayStillOpen())
        return;
    if (txtPrBillno->text().isEmpty())
        return say(QStringLiteral("Enter the table No...!!!"), kWarning);
    // Process stays as it was until the desk confirms the bill. A desk without confirmBill stops
    // here as well, so the button is never opened for an unconfirmed bill.
    if (!config.confirmBill || !config.confirmBill())
        return;
    cmdBillPrint->setEnabled(true);
    cmdBillPrint->setFocus();
}

// Brings the window back to its start, by the button and after each completed settlement. The
// shared boxes are emptied first, the desk's own step follows, and Form_Load comes last to read
// the rates again and prepare the desk, which also brings the order tab to the front.
void DeskOrderWindow::cmdRef_Click()
{
    Clear();
    if (config.refreshed)
        config.refreshed();
    Form_Load();
}

// The focus moves after the message box has closed, as the box takes the focus while it is open.
// Null leaves the focus to fall where it was.
void DeskOrderWindow::say(const QString& text, const QString& title, QWidget* focus)
{
    ui::msgBox(text, ui::Icon::Information, title);
    if (focus)
        focus->setFocus();
}

ui::Answer DeskOrderWindow::itemNotFoundDefault() const
{
    return pos::itemNotFoundAnswersNo(desk.orders) ? ui::Answer::No : ui::Answer::Yes;
}

bool DeskOrderWindow::ask(const QString& text)
{
    // No is the preset answer, so an Enter pressed out of habit neither cancels an order nor
    // changes a line.
    return ui::msgBox(text, ui::Icon::Question, kMessage, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

void DeskOrderWindow::Pesk_Click()
{
    if (Pesk->tabText(Pesk->currentIndex()) == kEntryTab)
        cmdNewtable->setFocus();
    else
        txtPrTableNo->setFocus();
}

// Empties the bill page's boxes and drops both picks; the order page is not touched. The entries
// of the two lists stay, so cboPay can be used for the next bill without being filled again.
void DeskOrderWindow::Clear()
{
    for (QLineEdit* e : {txtTotalPrice, txtAmount, txtBalance, txtDiscount, txtDisamount, txtnet, txtGuestName, txtTime,
                         txtRoomNo, txtdate, txtPrTableNo, txtPrWaiter, txtPrPAX, txtPrBillno, txtPrKotNo})
        e->clear();
    cboPay->setCurrentIndex(-1);
    cbocharge->setCurrentIndex(-1);
}

// Saves nothing by itself, since a line is stored when the order number box is left. The table is
// cleared before the new entry starts, so that its handler does not find the closed order's table
// still in the box.
void DeskOrderWindow::cmdSavetable_Click()
{
    txtTableNo->clear();
    cmdNewtable_Click();
}

void DeskOrderWindow::cmdRef2_Click() { cmdRef_Click(); }
void DeskOrderWindow::cmdClose_Click() { Unload(); }
void DeskOrderWindow::cmdExit_Click() { Unload(); }

// Compares the amount with the net and returns true only when they are equal. With a net of 500,
// an amount of 600 is cleared and refused, 500 leaves a balance of 0 and gives true, and 300
// writes a balance of 200 and asks about a part payment.
bool DeskOrderWindow::amountTakesTheNet(Money net, Money amount)
{
    const QString& br = form.lineBreak;
    if (amount > net) {
        txtAmount->clear();
        say(QStringLiteral("You can't receive more than net amount"), QStringLiteral("Information"));
        return false;
    }
    // Putting the 0 in still answers false: the box now holds a figure, and it is judged the next
    // time it is left.
    if (txtAmount->text().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Amount is Empty") + br + QStringLiteral("Do You Want To Put Amount?"),
                       ui::Icon::Information, QStringLiteral("Amount"), ui::Buttons::YesNo,
                       ui::Answer::Yes) == ui::Answer::Yes)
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
                   ui::Icon::Information, QStringLiteral("AMOUNT"), ui::Buttons::YesNo,
                   ui::Answer::Yes) == ui::Answer::Yes) {
        cboPay->setEnabled(true);
        cmdSave->setEnabled(true);
        entry::focusByKey(cboPay);
    } else {
        txtAmount->clear();
        txtAmount->setFocus();
    }
    // False also after a Yes to the part payment. The pay mode has already been opened and given
    // the focus here, so the caller must not go on to the steps for a full amount.
    return false;
}

// Offers the rooms in house as charge-to once the full amount is in, and picks the guest's own
// room where the bill's table names one. The pick is only a proposal: takePayMode refills the list
// if the mode asks for another.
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
    // A table named by plain digits is a room's.
    if (const std::optional<qint64> room = entry::wholeIn(txtPrTableNo->text().trimmed(), 0, 999999999999)) {
        // The number is written out again before the search, so a table "0204" finds the entry
        // "204". A room that is not listed gives -1, which leaves nothing picked and the guest
        // label unchanged, and the focus still goes to the charge-to.
        cbocharge->setCurrentIndex(cbocharge->findText(QString::number(*room)));
        if (cbocharge->currentIndex() >= 0)
            cbocharge_Click();
        cbocharge->setFocus();
    } else {
        cboPay->setFocus();
    }
}

bool DeskOrderWindow::answerSettlement(const pos::SettlementResult& r, const SettlementFocus& focus)
{
    const QString& br = form.lineBreak;
    using K = pos::SettlementResult;
    // The switch has no default, so a kind that gets no case here would run on to the receipt
    // below as if the bill were settled. A new kind of result therefore needs its own case that
    // returns false.
    switch (r.kind) {
    case K::Settled:
        break;
    case K::NoPayMode:
        // A mode typed that the desk's list does not hold is not an empty one.
        say(cboPay->currentText().trimmed().isEmpty() ? QStringLiteral("Pay Type Is Empty")
                                                      : notInListText(QStringLiteral("Pay Mode"), cboPay->currentText()),
            QStringLiteral("PAY"), cboPay);
        return false;
    case K::AmountsDiffer:
        // A desk that names no box for this part gets no message, but the settlement still counts
        // as refused and the page is not reset. The company and card cases work the same way.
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
    case K::UnknownAccount: {
        // A multi payment's part whose account no account bears: said at the
        // part's own box, where the charge-to box is out of sight.
        QWidget* at = r.unknownPart == K::Part::Company && focus.company ? focus.company
                      : r.unknownPart == K::Part::Card && focus.card     ? focus.card
                                                                         : static_cast<QWidget*>(cbocharge);
        say(QStringLiteral("This Company Name Is Not Exsist.") + br + QStringLiteral("Please Put the Right Company Name.."),
            QStringLiteral("COMPANY NAME"), at);
        return false;
    }
    case K::RoomNotInHouse:
        say(QStringLiteral("This Room no. is not Exsist or Checked Out."), QStringLiteral("EMPTY"), cbocharge);
        return false;
    case K::NoRoom:
        say(pos::noRoomChosenText(), kWarning, cbocharge);
        return false;
    case K::NoPosting:
        say(QStringLiteral("Room charge not allow ...!!!"), QStringLiteral("No Posting"));
        return false;
    case K::NoRouting:
        say(pos::noRoutingText(), kWarning, cbocharge);
        return false;
    case K::NoLines:
    case K::AlreadySettled:
        say(form.alreadyReceived, kWarning);
        return false;
    case K::BillChanged:
        say(form.billChanged, kWarning, focus.changed);
        return false;
    case K::BadAmount:
        say(QStringLiteral("Please put an amount above 0 ...!!!"), kWarning, txtAmount);
        return false;
    case K::NotPoisa:
        // The range spans everything Money can hold, so the two decimal places are the only limit
        // the refusal has to report.
        say(numberRefusal(QStringLiteral("Amount"), NumberRange::from(Money::min(), Money::max(), 2)), kMessage,
            txtAmount);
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
    case K::PartWithAdvance:
        return false;  // no desk of this window asks a discount reason, a cheque or an advance
    }
    // Printed and told only once the settlement is kept.
    if (!r.receiptNo.isEmpty()) {
        // The receipt is built from its number alone and not from the boxes, so what the page
        // shows has no part in it. A settlement without a receipt number prints nothing and goes
        // on to the room message.
        report::ReportRequest receipt = folio::receiptReport(r.receiptNo);
        if (!desk.postings.receiptWindowTitle.isEmpty())
            receipt.windowTitle = desk.postings.receiptWindowTitle;
        report::ReportLaunch(receipt);
    }
    if (r.postedRoom > 0)
        say(QStringLiteral("The bill is posted in room no : %1").arg(r.postedRoom), kMessage);
    return true;
}

}  // namespace hotel
