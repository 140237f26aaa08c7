// The order window's frame and its order tab: the controls, the lists, the
// pending-bill grid, opening a table, the meal chooser, item entry, the
// kitchen tickets and courses, item edit and cancel.

#include "frmrestorder.h"

#include "pos/billguard.h"
#include "pos/windows/deskboxes.h"

#include "desktop/entry.h"
#include "frmrestaurantmodule.h"
#include "outlets/billtab.h"
#include "pos/windows/deskwarmup.h"
#include "desktop/formkit.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "core/runcounts.h"
#include "core/helpers.h"
#include "core/sitesettings.h"
#include "desktop/linepick.h"
#include "desktop/reportlaunch.h"
#include "desktop/textfit.h"
#include "outlets/billstate.h"
#include "core/rows.h"
#include "core/placement.h"
#include "desktop/ui.h"
#include "boxtitles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace outlets;

namespace {

bool waiterListed(const Outlet& o) { return !o.tables || required(o.tables).waiterListed; }

// No box of `frame` holds the keyboard unseen: when the frame is hidden
// while one of its boxes has the focus, or a box of it is given the focus
// while it is hidden, the focus goes to `next()` (the box the work goes on
// in), which the hiding handler may then move on as its flow goes. Keys
// typed would else go into a box the clerk cannot see.
void focusLeavesHidden(QWidget* frame, std::function<QWidget*()> next)
{
    const auto moveOn = [next] {
        QWidget* to = next();
        if (to && to->isVisible() && to->isEnabled())
            to->setFocus(Qt::OtherFocusReason);
    };
    formkit::EventHook::install(
        frame, QEvent::Hide,
        [frame, moveOn](QEvent*) {
            const QWidget* f = frame->window()->focusWidget();
            if (f && (f == frame || frame->isAncestorOf(f)))
                moveOn();
            return false;
        },
        {});
    QList<QWidget*> boxes = frame->findChildren<QWidget*>();
    boxes << frame;
    for (QWidget* w : boxes)
        if (w->focusPolicy() != Qt::NoFocus)
            formkit::EventHook::install(
                w, QEvent::FocusIn,
                [w, moveOn](QEvent*) {
                    if (!w->isVisible())
                        moveOn();
                    return false;
                },
                {});
}

}  // namespace

OrderWindow::OrderWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(outlet.orders.window);
    setWindowTitle(outlet.orders.caption);
    warmWhenOpen(this, outlet);
    Pesk = new QTabWidget(this);
    Pesk->setObjectName(QStringLiteral("Pesk"));
    auto* orderTab = new QWidget;
    auto* billTab = new QWidget;
    Pesk->addTab(orderTab, QStringLiteral("Guest  Order Entry"));
    Pesk->addTab(billTab, QStringLiteral("Guest Bill Receive"));
    msgBillPending = new QTableWidget(0, 2, this);
    msgBillPending->setObjectName(QStringLiteral("msgBillPending"));
    msgBillPending->setHorizontalHeaderLabels({QStringLiteral("Table #"), QStringLiteral("Amount")});
    msgBillPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgBillPending->verticalHeader()->hide();
    {
        // Each column as wide as its caption with the spaces the design gives
        // it (" Table #", "Amount          "), and the grid wide enough to
        // show both beside its scroll bar: narrower, it showed a part of the
        // table column and no amount at all.
        const QFontMetrics fm(msgBillPending->horizontalHeader()->font());
        const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' '));
        const int table = fm.horizontalAdvance(QStringLiteral(" Table #  ")) + pad;
        const int amount = fm.horizontalAdvance(QStringLiteral("Amount          ")) + pad;
        msgBillPending->setColumnWidth(0, table);
        msgBillPending->setColumnWidth(1, amount);
        msgBillPending->setMinimumWidth(table + amount + msgBillPending->verticalScrollBar()->sizeHint().width()
                                        + 2 * msgBillPending->frameWidth());
    }

    buildOrderTab(orderTab);
    buildBillTab(billTab);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Bill Pending"), this));
    side->addWidget(msgBillPending);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(Pesk, 4);
    outer->addLayout(side, 1);

    onSignal(Pesk, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { Pesk_Click(); }); });
    formkit::onPick(msgBillPending, [this](int row) { ui::guarded([this, row] { msgBillPending_Click(row); }); });
    wireBillTab();
    // The tools an outlet's description goes without are not shown at all.
    cmdOpenCode->setVisible(m_outlet.openItems);
    for (QWidget* w : std::initializer_list<QWidget*>{cboCourse1, cboCourse2, cmdCourseUpdate, cmdCourseFire})
        w->setVisible(m_outlet.courseTools);
    cmdMembershipID->setVisible(m_outlet.membershipTool);
    cboRoomNo->setVisible(m_outlet.roomBox);
    // Its caption goes with it: a "Room" over no box would name nothing.
    for (QLabel* caption : findChildren<QLabel*>())
        if (caption->buddy() == cboRoomNo)
            caption->setVisible(m_outlet.roomBox);
    cmdBillSeperator->setVisible(m_outlet.tables && !required(m_outlet.tables).orderSplitWindow.isEmpty());
    // A frame hidden with the keyboard in it (a pay mode picked after Multi
    // Payment, the open item or the fire panel closed) hands it on: on the
    // bill tab to the pay mode, on the order tab to the table box.
    const auto billNext = [this]() -> QWidget* {
        return cboPay->isEnabled() ? static_cast<QWidget*>(cboPay) : txtPrTableNo;
    };
    const auto orderNext = [this]() -> QWidget* {
        return txtTableNo->isEnabled() ? static_cast<QWidget*>(txtTableNo) : cmdNewtable;
    };
    for (QWidget* w : std::initializer_list<QWidget*>{fremMultiPayment, FrameMemberId, cbocharge, txtRestCancel})
        focusLeavesHidden(w, billNext);
    for (QWidget* w : std::initializer_list<QWidget*>{FrameOpenCode, FrameFire})
        if (w)
            focusLeavesHidden(w, orderNext);
}

QString OrderWindow::cardAccountsSql()
{
    return QStringLiteral("SELECT c.CA_NAME FROM ca_list c WHERE c.CA_NO IN (SELECT AccountNo FROM "
                          "CityAccountSettings WHERE SetName = 'CardTypeAccounts') AND c.CA_NO NOT IN "
                          "(SELECT AccountNo FROM CityAccountSettings WHERE SetName = "
                          "'MobileBankingAccounts') ORDER BY c.CA_NAME");
}

QString OrderWindow::companyAccountsSql()
{
    return QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                          "CityAccountSettings WHERE SetName IN ('CardSchemeAccounts', 'ReservedAccounts', "
                          "'BankCardAccounts', 'CardTypeAccounts', 'MobileBankingAccounts', "
                          "'ChequeAccount')) ORDER BY CA_NAME");
}

void OrderWindow::buildOrderTab(QWidget* tab)
{
    auto edit = [tab](const char* name) { return formkit::line(tab, name); };
    auto combo = [tab](const char* name) { return formkit::combo(tab, name, true); };
    auto button = [tab](const char* name, const QString& caption) { return formkit::button(tab, name, caption); };
    txtTableNo = edit("txtTableNo");
    txtOrderTime = combo("txtOrderTime");
    // The box holds an order type and, once its meal is chosen, the type
    // with its meal ("RESTAURANT(LUNCH)"): wide enough for the longest.
    QStringList terminalTexts = m_outlet.orderTypes;
    if (m_outlet.mealChooser)
        for (const QString& type : m_outlet.orderTypes)
            for (const QString& meal : outlets::mealPeriods())
                terminalTexts << outlets::orderTypeText(type, meal);
    textfit::fitTexts(txtOrderTime, terminalTexts);
    // An outlet that lists its waiters offers them in an editable list; at
    // the others the id is typed into a text box, with nothing offered.
    if (waiterListed(m_outlet))
        txtWaiterNo = waiterList = combo("txtWaiterNo");
    else
        txtWaiterNo = waiterLine = edit("txtWaiterNo");
    txtPAX = edit("txtPAX");
    txtOrderBillNo = edit("txtOrderBillNo");
    txtOrderKotNo = edit("txtOrderKotNo");
    txtItemCode = edit("txtItemCode");
    txtOrderItemName = edit("txtOrderItemName");
    txtOredrQty = edit("txtOredrQty");
    txtOrderRate = edit("txtOrderRate");
    txtOrderTotalPrice = edit("txtOrderTotalPrice");
    cboRemarks = combo("cboRemarks");
    if (m_outlet.kitchen)
        cboRemarks->addItems(required(m_outlet.kitchen).remarks);
    cboRemarks->setCurrentIndex(-1);
    txtRoom = edit("txtRoom");
    txtRoom->hide();
    ListMenuRestaurant = new QListWidget(tab);
    ListMenuRestaurant->setObjectName(QStringLiteral("ListMenuRestaurant"));
    lstVwService = new QTreeWidget(tab);
    lstVwService->setObjectName(QStringLiteral("lstVwService"));
    lstVwService->setRootIsDecorated(false);
    lstVwService->setHeaderLabels({"Code", "Item Name", "Qty.", "U. Price", "T. Price", "Table #", "PAX", "KOT #",
                                   "Date", "Time", "Waiter", "Terminal", "User Id", "...", "...", "..."});
    cboCourse1 = combo("cboCourse1");
    cboCourse2 = combo("cboCourse2");
    if (m_outlet.kitchen) {
        cboCourse1->addItems(required(m_outlet.kitchen).courses);
        cboCourse2->addItems(required(m_outlet.kitchen).courses.mid(1));
    }
    if (m_outlet.fnbBox) {
        cboFNB = combo("cboFNB");
        cboFNB->setEditText(QStringLiteral("Food/Beverage/Others"));
        cboFNB->hide();
    }

    FrameOpenCode = new QGroupBox(QStringLiteral("Open Code"), tab);
    FrameOpenCode->setObjectName(QStringLiteral("FrameOpenCode"));
    auto* open = new QGridLayout(FrameOpenCode);
    txtItemCode2 = edit("txtItemCode2");
    txtOpenItemName = edit("txtOpenItemName");
    txtUnitPrice2 = edit("txtUnitPrice2");
    txtQuantity2 = edit("txtQuantity2");
    txtTotalPrice2 = edit("txtTotalPrice2");
    // The order's typed boxes, bounded as the outlet's lines are: a price in
    // whole poisa, a quantity to the outlet's places.
    pos::lineAmountBox(txtOrderRate, QStringLiteral("Rate"), m_outlet);
    pos::lineQuantityBox(txtOredrQty, QStringLiteral("Quantity"), m_outlet);
    pos::lineAmountBox(txtUnitPrice2, QStringLiteral("Unit Price"), m_outlet, entry::WhenEmpty::Refused);
    pos::lineQuantityBox(txtQuantity2, QStringLiteral("Quantity"), m_outlet);
    // The bill and the room an order is for: numbers that name rows.
    entry::rowBox(txtOrderBillNo, QStringLiteral("Bill No."), 999999999999, entry::WhenEmpty::Zero);
    entry::rowBox(txtRoom, QStringLiteral("Room"), entry::kLargestRoomNo, entry::WhenEmpty::Zero);
    cmdOK2 = button("cmdOK2", QStringLiteral("&Ok"));
    int r = 0;
    for (const auto& [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Item Name", txtOpenItemName}, {"Item Code", txtItemCode2}, {"Unit Price", txtUnitPrice2},
             {"Quantity", txtQuantity2}, {"Total Price", txtTotalPrice2}}) {
        open->addWidget(new QLabel(QString::fromLatin1(caption), FrameOpenCode), r, 0);
        open->addWidget(w, r++, 1);
    }
    open->addWidget(cmdOK2, r, 1);
    FrameOpenCode->hide();

    cmdNewtable = button("cmdNewtable", QStringLiteral("&New"));
    cmdSavetable = button("cmdSavetable", QStringLiteral("&K.O.T"));
    cmdCourseFire = button("cmdCourseFire", QStringLiteral("Course Fire"));
    cmdCourseUpdate = button("cmdCourseUpdate", QStringLiteral("Course Edit"));
    cmdUpdate = button("cmdUpdate", QStringLiteral("&Continue"));
    cmdItemEdit = button("cmdItemEdit", QStringLiteral("&Item Edit"));
    cmdItemcancel = button("cmdItemcancel", QStringLiteral("Item &Cancel"));
    cmdCanceltable = button("cmdCanceltable", QStringLiteral("&Change"));
    cmdOpenCode = button("cmdOpenCode", QStringLiteral("Open Code"));
    cmdOpenCode->setVisible(m_outlet.openItems);
    cmdRef2 = button("cmdRef2", QStringLiteral("&Refresh"));
    cmdExit = button("cmdExit", QStringLiteral("C&lose"));

    auto* head = new QGridLayout;
    int c = 0;
    for (const auto& [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Table/Room", txtTableNo}, {"Terminal", txtOrderTime}, {"Waiter Id", txtWaiterNo}, {"PAX", txtPAX},
             {"Bill No.", txtOrderBillNo}}) {
        head->addWidget(new QLabel(QString::fromLatin1(caption), tab), 0, c);
        head->addWidget(w, 1, c++);
    }
    // The KOT number is the line's own (one bill, several kitchen orders), and
    // leaving it saves the line: it stands at the end of the line's boxes,
    // where the Enter and Tab keys take the clerk after the remark.
    auto* items = new QGridLayout;
    c = 0;
    for (const auto& [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Item Code", txtItemCode}, {"Item Name", txtOrderItemName}, {"Quantity", txtOredrQty},
             {"Unit Price", txtOrderRate}, {"Total Price", txtOrderTotalPrice}, {"Remarks", cboRemarks},
             {"KOT No.", txtOrderKotNo}}) {
        items->addWidget(new QLabel(QString::fromLatin1(caption), tab), 0, c);
        items->addWidget(w, 1, c++);
    }
    // Tab follows Enter's path through a line: quantity, remark, KOT number
    // (whose leaving saves the line), then the price boxes an open price needs.
    QWidget* tabPath[] = {txtTableNo, txtOrderTime, txtWaiterNo, txtPAX, txtOrderBillNo, txtItemCode,
                          txtOrderItemName, txtOredrQty, cboRemarks, txtOrderKotNo, txtOrderRate,
                          txtOrderTotalPrice, ListMenuRestaurant, lstVwService};
    for (std::size_t i = 1; i < std::size(tabPath); ++i)
        QWidget::setTabOrder(tabPath[i - 1], tabPath[i]);
    // The box being typed into shows light blue, as on every outlet's forms.
    entry::tintOnFocus({txtTableNo, txtOrderTime, txtWaiterNo, txtPAX, txtOrderBillNo, txtItemCode, txtOrderItemName,
                        txtOredrQty, txtOrderRate, txtOrderTotalPrice, txtOrderKotNo},
                       QColor(192, 192, 255));
    auto* lists = new QHBoxLayout;
    lists->addWidget(ListMenuRestaurant, 1);
    lists->addWidget(lstVwService, 3);
    lists->addWidget(FrameOpenCode);
    auto* courses = new QHBoxLayout;
    courses->addWidget(cboCourse1);
    courses->addWidget(cmdCourseUpdate);
    courses->addWidget(cboCourse2);
    courses->addWidget(cmdCourseFire);
    courses->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewtable, cmdSavetable, cmdUpdate, cmdItemEdit, cmdItemcancel, cmdCanceltable,
                           cmdOpenCode, cmdRef2, cmdExit})
        buttons->addWidget(b);
    // An outlet without open items has no button for them.
    cmdOpenCode->setVisible(m_outlet.openItems);
    auto* v = new QVBoxLayout(tab);
    v->addWidget(heading(m_outlet.id.heading, tab));
    v->addLayout(head);
    v->addLayout(items);
    v->addLayout(lists);
    v->addLayout(courses);
    buildFirePanel(tab, v);
    v->addLayout(buttons);

    auto guard = [this](void (OrderWindow::*h)()) { return [this, h] { ui::guarded([this, h] { (this->*h)(); }); }; };
    formkit::onEnter(txtTableNo, guard(&OrderWindow::txtTableNo_KeyPress), formkit::asField);
    formkit::onLeave(txtTableNo, [this] {
        txtTableNo->setText(txtTableNo->text().toUpper());
        txtTableNo->setReadOnly(true);
    }, formkit::asField);
    formkit::onEnter(txtOrderTime, [this] {
        (m_outlet.lineEntry.orderTypeEnterToWaiter ? static_cast<QWidget*>(txtWaiterNo) : txtItemCode)->setFocus();
    }, formkit::asField);
    // Left for another window (Service Entry opened from the menu, a click
    // into it): the meal chooser waits for the clerk to come back.
    formkit::onLeave(txtOrderTime, [this, chooseMeal = guard(&OrderWindow::txtOrderTime_LostFocus)] {
        formkit::unlessLeftForAnotherWindow(txtOrderTime, chooseMeal);
    }, formkit::asField);
    formkit::onEnter(txtWaiterNo, [this] {
        if (!waiterText().isEmpty())
            afterWaiter()->setFocus();
    }, formkit::asField);
    formkit::onLeave(txtWaiterNo, guard(&OrderWindow::txtWaiterNo_LostFocus), formkit::asField);
    formkit::onEnter(txtPAX, [this] { txtItemCode->setFocus(); }, formkit::asField);
    formkit::onEnter(txtItemCode, [this] { txtOrderItemName->setFocus(); }, formkit::asField);
    formkit::onLeave(txtItemCode, guard(&OrderWindow::txtItemCode_LostFocus), formkit::asField);
    formkit::onEnter(txtOrderItemName, [this] { txtOredrQty->setFocus(); }, formkit::asField);
    formkit::onEnter(txtOredrQty, [this] {
        if (txtOredrQty->text().isEmpty()) {
            cmdSavetable->setEnabled(true);
            cmdSavetable->setFocus();
        } else {
            (m_outlet.lineEntry.quantityEnterToKot ? static_cast<QWidget*>(txtOrderKotNo) : cboRemarks)->setFocus();
        }
    }, formkit::asField);
    formkit::onLeave(txtOredrQty, [this] {
        txtOredrQty_LostFocus();
        saveLineLeftForTheNextItem();
    }, formkit::asField);
    formkit::onEnter(cboRemarks, [this] { txtOrderKotNo->setFocus(); }, formkit::asField);
    formkit::onLeave(cboRemarks, [this] { saveLineLeftForTheNextItem(); }, formkit::asField);
    formkit::onEnter(txtOrderRate, [this] { txtOrderKotNo->setFocus(); }, formkit::asField);
    formkit::onEnter(txtOrderKotNo, [this] { txtOrderItemName->setFocus(); }, formkit::asField);
    // Leaving the KOT box stores the line, for a click on Close too: a line
    // typed whole is never dropped by the window closing.
    formkit::onLeave(txtOrderKotNo, [this, save = guard(&OrderWindow::txtOrderKotNo_LostFocus)] {
        // Left for Close with no line begun: nothing to store, nothing to say.
        const auto empty = [](const QLineEdit* b) { return b->text().trimmed().isEmpty(); };
        if (formkit::leavingForClose() && empty(txtItemCode) && empty(txtOrderItemName) && empty(txtOredrQty))
            return;
        save();
    }, formkit::asSavingField);
    // The open item's frame: Enter goes name, price, quantity, Ok; the code
    // box passes Enter on only for a code of five characters.
    formkit::onEnter(txtOpenItemName, [this] {
        if (!txtOpenItemName->text().isEmpty())
            txtUnitPrice2->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtItemCode2, [this] {
        if (txtItemCode2->text().trimmed().size() == 5)
            txtUnitPrice2->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtUnitPrice2, [this] {
        if (!txtUnitPrice2->text().isEmpty())
            txtQuantity2->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtQuantity2, [this] {
        if (!txtQuantity2->text().isEmpty())
            cmdOK2->setFocus();
    }, formkit::asField);
    formkit::onLeave(txtOpenItemName, guard(&OrderWindow::txtOpenItemName_LostFocus), formkit::asField);
    formkit::onLeave(txtUnitPrice2, guard(&OrderWindow::txtUnitPrice2_LostFocus), formkit::asField);
    formkit::onLeave(txtQuantity2, guard(&OrderWindow::txtQuantity2_LostFocus), formkit::asField);
    onSignal(txtOrderItemName, &QLineEdit::textEdited, this, guard(&OrderWindow::txtOrderItemName_Change));
    onSignal(txtOredrQty, &QLineEdit::textChanged, this, [this] { txtOredrQty_Change(); });
    onSignal(txtOrderRate, &QLineEdit::textChanged, this, [this] { txtOredrQty_Change(); });
    onSignal(ListMenuRestaurant, &QListWidget::itemDoubleClicked, this, guard(&OrderWindow::ListMenuRestaurant_DblClick));
    formkit::onEnter(ListMenuRestaurant, guard(&OrderWindow::ListMenuRestaurant_DblClick), formkit::asField);
    // The keys move the line Continue Order takes; a click opens the line for
    // editing.
    formkit::onPickByClickOnly(lstVwService, guard(&OrderWindow::lstVwService_Click));
    // The course filter refills the order list, dropping its ticks: it runs
    // for a course picked from the list, never for one typed on the way to
    // Course Edit, which would then find no line ticked.
    formkit::onPick(cboCourse1, guard(&OrderWindow::cboCourse1_Click));
    onClick(cmdNewtable, this, &OrderWindow::cmdNewtable_Click);
    onClick(cmdSavetable, this, &OrderWindow::cmdSavetable_Click);
    onClick(cmdCourseFire, this, &OrderWindow::cmdCourseFire_Click);
    onClick(cmdCourseUpdate, this, &OrderWindow::cmdCourseUpdate_Click);
    onClick(cmdUpdate, this, &OrderWindow::cmdUpdate_Click);
    onClick(cmdItemEdit, this, &OrderWindow::cmdItemEdit_Click);
    onClick(cmdItemcancel, this, &OrderWindow::cmdItemcancel_Click);
    onClick(cmdCanceltable, this, &OrderWindow::cmdCanceltable_Click);
    onClick(cmdOpenCode, this, &OrderWindow::cmdOpenCode_Click);
    onClick(cmdOK2, this, &OrderWindow::cmdOK2_Click);
    onClick(cmdRef2, this, &OrderWindow::cmdRef_Click);  // the window loads again, as from the bill tab
    onClick(cmdExit, this, &OrderWindow::cmdExit_Click);
}

void OrderWindow::buildFirePanel(QWidget* tab, QBoxLayout* into)
{
    if (!m_outlet.kitchen || !required(m_outlet.kitchen).fire)
        return;
    FrameFire = new QGroupBox(tab);
    FrameFire->setObjectName(QStringLiteral("FrameFire"));
    auto check = [this](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), FrameFire);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkRoomService = check("chkRoomService", "Room Service");
    chkCoffeeShop = check("chkCoffeeShop", "Coffee Shop");
    chkSedra = check("chkSedra", "Sedra");
    chkKallumTesp = check("chkKallumTesp", "Others");
    cmdFire = formkit::button(FrameFire, "cmdFire", QStringLiteral("&Fire"));
    cmdFireClose = formkit::button(FrameFire, "cmdFireClose", QStringLiteral("&Cancel"));
    auto* lay = new QHBoxLayout(FrameFire);
    for (QWidget* w : std::initializer_list<QWidget*>{chkRoomService, chkCoffeeShop, chkSedra, chkKallumTesp, cmdFire,
                                                      cmdFireClose})
        lay->addWidget(w);
    into->addWidget(FrameFire);
    FrameFire->hide();
    onClick(cmdFire, this, &OrderWindow::cmdFire_Click);
    onClick(cmdFireClose, this, &OrderWindow::cmdFireClose_Click);
}

int& OrderWindow::billCount()
{
    return m_outlet.billCountForRun ? runCount(m_outlet.orders.window) : m_windowsBillCount;
}

void OrderWindow::Form_Load()
{
    move(0, 0);
    // A count that lives with the window starts empty at each loading, the
    // Refresh's too: its form is unloaded and shown again.
    m_windowsBillCount = 0;
    Pesk->blockSignals(true);
    Pesk->setCurrentIndex(0);
    Pesk->blockSignals(false);
    m_bill = BillState{};
    m_built = outlets::BuiltLines{};
    // The outlet's own rates where it keeps them (its setup's row), else 0
    // until the bill's rates are typed.
    const pos::Rates rates = pos::deskRates(db(), m_outlet);
    m_bill.SerPercent = rates.service;
    m_bill.VatPercent = rates.vat;
    txtService->setText(rates.service.toString());
    txtVAT->setText(rates.vat.toString());
    prcEnableOrderEntry(false);
    for (QLineEdit* b : {txtTotalPrice, txtBalance, txtDisamount, txtDiscount, txtAmount, txtnet})
        b->setEnabled(false);
    cboPay->setEnabled(false);
    // Loaded again, the boxes the recall of a bill never previewed disabled
    // are open as at the first loading (where Process does not open the
    // diner's room list, only this does).
    for (QWidget* w : std::initializer_list<QWidget*>{cboRoomNo, cboCompany, txtGuestName})
        w->setEnabled(true);
    cbocharge->hide();
    Label3->hide();
    txtRestCancel->hide();
    fremMultiPayment->hide();
    FrameMemberId->hide();
    // "&Continue" waits for a table with open lines: with no line listed
    // its Yes would have no bill to take up.
    for (QPushButton* b : {cmdpreview, cmdBillPrint, cmdService, cmdVAT, cmdSave, cmdUpdate})
        b->setEnabled(false);
    // With no bill on the order tab the cancel only sends the cursor to
    // "&New", and the edit only asks for a line to be picked.
    cmdItemcancel->setEnabled(true);
    cmdItemEdit->setEnabled(m_outlet.lineEntry.itemEditAtLoad);
    if (m_outlet.kitchen)
        cmdSavetable->setEnabled(required(m_outlet.kitchen).ticketButtonAtLoad);
    prcFillLists();
    prcBillPending();
}

void OrderWindow::prcEnableOrderEntry(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtTableNo, txtWaiterNo, txtItemCode, txtPAX, txtOrderItemName,
                                                      txtOredrQty, txtOrderRate, txtOrderBillNo, txtOrderTotalPrice,
                                                      txtOrderKotNo})
        w->setEnabled(on);
}

void OrderWindow::prcFillLists()
{
    Database& d = db();
    ListMenuRestaurant->clear();
    ListMenuRestaurant->addItems(menuTexts(d, m_outlet, QString(), QString()));
    auto box = [&d](QComboBox* list, const QString& sql, const Params& p) {
        list->clear();
        const RecordSet rs = d.query(sql, p);
        // The list's entries are the read's one column, whatever it is named.
        for (const RecordRow& row : rs.each())
            list->addItem(variantText(row.field(0)));
    };
    auto fill = [&box](QComboBox* list, const QString& sql) { box(list, sql, {}); };
    fill(cboRoomNo, QStringLiteral("SELECT room_no FROM rlist WHERE gust = 1 AND room_no <> 2000 ORDER BY room_no"));
    fill(cboCompany, QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName"));
    cboRoomNo->setCurrentIndex(-1);
    cboCompany->setCurrentIndex(-1);
    fill(cboCreditCard, cardAccountsSql());
    fill(cboComCredit, companyAccountsSql());
    box(cboBankCheque, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                      "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
        {m_outlet.multiChequeSet});
    // Nothing chosen until the cashier ticks a part or picks an account: the
    // settled row's breakdown names the accounts the lists hold, and would
    // name an account for a part never paid.
    for (QComboBox* list : {cboCreditCard, cboComCredit, cboBankCheque})
        list->setCurrentIndex(-1);
    if (waiterListed(m_outlet)) {
        if (!m_outlet.tables || required(m_outlet.tables).waiterByName)
            fill(waiterList, QStringLiteral("SELECT Name FROM tblWaiter ORDER BY Name"));
        else
            fill(waiterList, QStringLiteral("SELECT waiterno FROM tblWaiter ORDER BY waiterno"));
        waiterList->setCurrentIndex(-1);
    }
}

void OrderWindow::prcBillPending()
{
    const QVector<PendingBill> bills = pendingBills(db(), m_outlet);
    msgBillPending->clearContents();
    // Room for 99 bills, the rows below the last bill empty (a click there
    // starts a new table); a 100th bill and later ones get rows of their own.
    msgBillPending->setRowCount(qMax(int(bills.size()), kPendingRows));
    for (int i = 0; i < bills.size(); ++i) {
        auto* table = new QTableWidgetItem(bills[i].label);
        table->setData(Qt::UserRole, bills[i].entry);
        table->setTextAlignment(Qt::AlignCenter);
        msgBillPending->setItem(i, 0, table);
        auto* amount = new QTableWidgetItem(FormatMoney(bills[i].amount));
        amount->setTextAlignment(Qt::AlignCenter);
        amount->setBackground(bills[i].printed ? QColor(0xFF, 0x80, 0xFF) : QColor(0xC0, 0xC0, 0xFF));
        amount->setForeground(msgBillPending->palette().color(QPalette::Base));
        msgBillPending->setItem(i, 1, amount);
    }
}

void OrderWindow::fillLines(QTreeWidget* list, const RecordSet& rs)
{
    list->clear();
    for (int i = 0; i < rs.rowCount(); ++i) {
        auto* item = new QTreeWidgetItem(list);
        auto v = [&](const char* col) { return variantText(rs.at(i, QString::fromLatin1(col))); };
        const QStringList cols = {v("itemcode"), v("itemname"), v("quentity"), v("unitprice"), v("totalprice"),
                                  v("tableno"), v("person"), v("KotMain"), v("date"), v("entrytime"), v("waiterno"),
                                  v("time"), v("itementryuser")};
        for (int c = 0; c < cols.size(); ++c)
            item->setText(c, cols[c]);
        if (list == lstVwService) {
            item->setText(13, v("itemcode"));
            item->setText(14, v("outlet"));
            item->setText(15, v("Remarks"));
            item->setCheckState(0, Qt::Unchecked);
        }
        item->setData(0, Qt::UserRole, rs.at(i, QStringLiteral("LineId")));
        item->setData(0, Qt::UserRole + 1, rs.at(i, QStringLiteral("kotno")));
    }
    // The item's name whole, however long the catalogue has it.
    if (rs.rowCount() > 0)
        list->resizeColumnToContents(1);
    textfit::captionsWhole(list);
}

void OrderWindow::FlxDisplay(const TableRef& t) { fillLines(lstVwService, openLines(db(), m_outlet, t, cboCourse1->currentText())); }

void OrderWindow::FlxDisplayItem(qint64 bill) { fillLines(lstVwItem, billLinesOf(db(), m_outlet, bill)); }

// The bill the order tab shows: a number that names no bill is none (0).
qint64 OrderWindow::orderBill() const
{
    const std::optional<Money> v = entry::typedPeek(txtOrderBillNo);
    return v ? v->millionths() / Money::kUnitsPerTaka : 0;
}

void OrderWindow::refreshOrderList()
{
    const TableRef t = parseTableRef(m_outlet, txtTableNo->text());
    if (t.kind == TableRef::Table || t.kind == TableRef::Room)
        fillLines(lstVwService, openLines(db(), m_outlet, t));
}

void OrderWindow::tick(const QString& itemCode)
{
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i)
        if (lstVwService->topLevelItem(i)->text(0) == itemCode)
            lstVwService->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

// ---- the frame

void OrderWindow::Pesk_Click()
{
    cmdSave->setEnabled(false);
    cboPay->setEnabled(false);
    if (Pesk->currentIndex() == 0)
        cmdNewtable_Click();
    else
        txtPrTableNo->setFocus();
}

void OrderWindow::msgBillPending_Click(int row)
{
    cmdNewtable_Click();
    QTableWidgetItem* cell = msgBillPending->item(row, 0);
    if (!cell)
        return;
    // A room row's label may read "205R"; the box takes a room as "R205",
    // and a table whose name ends in "R" as its name.
    txtTableNo->setText(cell->data(Qt::UserRole).toString());
    txtTableNo->setFocus();
}

void OrderWindow::cmdExit_Click() { Unload(); }

// ---- opening a table

void OrderWindow::cmdNewtable_Click()
{
    txtOrderTime->clear();
    txtOrderTime->addItems(m_outlet.orderTypes);
    lstVwService->clear();
    lstVwService->setEnabled(false);
    prcEnableOrderEntry(false);
    ListMenuRestaurant->setEnabled(false);
    txtTableNo->setReadOnly(false);
    txtOrderTime->setEnabled(false);
    txtOrderTime->setCurrentIndex(0);
    for (QLineEdit* b : {txtOrderKotNo, txtPAX})
        b->setReadOnly(false);
    // Unlocked but still disabled with the other order boxes: it opens with
    // them once the table is entered, so Tab cannot take a waiter before it.
    lockWaiter(false);
    setWaiterText(QString());
    txtPAX->setText(m_outlet.lineEntry.newTablePax);
    txtOrderKotNo->clear();
    for (QLineEdit* b : {txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice, txtOrderBillNo})
        b->clear();
    formkit::emptyList(cboRemarks);
    txtRoom->clear();
    m_selectedLine = 0;
    cmdItemEdit->setEnabled(false);
    txtTableNo->clear();
    txtTableNo->setEnabled(true);
    txtOrderKotNo->setText(QString::number(nextBillProposal(db(), m_outlet)));
    if (FrameFire)
        FrameFire->hide();
    txtTableNo->setFocus();
}

void OrderWindow::txtTableNo_KeyPress()
{
    const TableRef t = parseTableRef(m_outlet, txtTableNo->text());
    if (t.kind == TableRef::Empty)
        return;
    if (t.kind == TableRef::Invalid) {
        txtTableNo->clear();
        txtTableNo->setFocus();
        return;
    }
    txtTableNo->setText(t.text);
    if (t.kind == TableRef::Room) {
        const RoomForOrder room = roomForOrder(db(), t.room);
        if (!room.inHouse) {
            ui::msgBox(QStringLiteral("Room # %1 is not occupied room...!!!").arg(t.room), ui::Icon::Information,
                       kWarning);
            txtTableNo->clear();
            txtTableNo->setFocus();
            return;
        }
        if (room.noPost)
            ui::msgBox(QStringLiteral("Room charge not allow ...!!!"), ui::Icon::Information, QStringLiteral("No Posting"));
    }
    const RecordSet lines = openLines(db(), m_outlet, t);
    if (lines.isEmpty()) {
        prcEnableOrderEntry(true);
        ListMenuRestaurant->setEnabled(true);
        if (m_outlet.lineEntry.newTableToWaiter)
            return txtWaiterNo->setFocus();
        txtOrderTime->setEnabled(true);
        txtOrderTime->setFocus();
        return;
    }
    fillLines(lstVwService, lines);
    cmdUpdate->setEnabled(true);
    cmdUpdate->setFocus();
}

void OrderWindow::txtOrderTime_LostFocus()
{
    if (!txtOrderTime->isEnabled() || txtOrderTime->currentText().contains(QLatin1Char('(')))
        return;
    if (!m_outlet.mealChooser) {
        // The order type is the bill's whole text: no meal period to choose.
        txtOrderTime->setEnabled(false);
        txtWaiterNo->setEnabled(true);
        txtWaiterNo->setFocus();
        return;
    }
    if (m_outlet.mealChooserModeless)
        return showMealChooser();
    frmRestaurantModule chooser(m_outlet, txtOrderTime->currentText(), this);
    const int answer = ui::execDialog(chooser);
    // The code follows the meal last chosen even when the chooser is closed
    // by its frame; only its button writes the order type back.
    if (!chooser.serviceCode().isEmpty())
        m_orderServiceCode = chooser.serviceCode();
    if (answer != QDialog::Accepted)
        return;
    mealConfirmed(chooser.orderTypeText());
}

void OrderWindow::showMealChooser()
{
    if (m_mealChooser) {
        // Still open: the order type shown again, the meal chosen so far kept.
        m_mealChooser->lblName->setText(txtOrderTime->currentText());
    } else {
        auto* chooser = new frmRestaurantModule(m_outlet, txtOrderTime->currentText(), this);
        chooser->setModal(false);
        // Where the chooser always stood: 3500 twips from the left and 2500
        // from the top of the main window's work area, below its menu and
        // tool bars.
        QWidget* client = forms::mdiArea() ? forms::mdiArea()->viewport() : window();
        if (client)
            chooser->move(client->mapToGlobal(QPoint(twipsToPixels(3500), twipsToPixels(2500))));
        m_mealChooser = chooser;
        // A fresh chooser stands on BREAKFAST, with its code where the order type has one.
        if (!chooser->serviceCode().isEmpty())
            m_orderServiceCode = chooser->serviceCode();
        onSignal(chooser, &frmRestaurantModule::mealChosen, this, [this](const QString& code) {
            if (!code.isEmpty())
                m_orderServiceCode = code;
        });
        onSignal(chooser, &QDialog::accepted, this, [this, chooser] { mealConfirmed(chooser->orderTypeText()); });
        // "&New" or the window's frame: the next opening starts afresh.
        onSignal(chooser, &QDialog::finished, this, [this, chooser] {
            if (m_mealChooser == chooser)
                m_mealChooser = nullptr;
            chooser->deleteLater();
        });
    }
    m_mealChooser->show();
    m_mealChooser->raise();
    m_mealChooser->activateWindow();
    // The box was left by a click into the next list (the waiters'): the meal
    // is chosen first, so that list's pop-up, opened by the same click once
    // this handler is done, closes again and leaves the chooser alone in front.
    runLater(this, [this, chooser = QPointer<QWidget>(m_mealChooser)] {
        if (!chooser || !chooser->isVisible())
            return;
        if (waiterList)
            waiterList->hidePopup();
        chooser->raise();
        chooser->activateWindow();
    });
}

void OrderWindow::mealConfirmed(const QString& orderTypeText)
{
    txtOrderTime->addItem(orderTypeText);
    txtOrderTime->setCurrentIndex(txtOrderTime->count() - 1);
    txtOrderTime->setEnabled(false);
    txtWaiterNo->setEnabled(true);
    txtWaiterNo->setFocus();
}

QString OrderWindow::waiterText() const { return waiterList ? waiterList->currentText() : waiterLine->text(); }

void OrderWindow::setWaiterText(const QString& text)
{
    if (waiterList)
        waiterList->setEditText(text);
    else
        waiterLine->setText(text);
}

void OrderWindow::lockWaiter(bool locked)
{
    // A locked list offers nothing: no step through its entries by the keys
    // or the wheel, no pop-up by its arrow, and its text refuses typing.
    if (waiterList)
        formkit::lockList(waiterList, locked);
    else
        waiterLine->setReadOnly(locked);
}

bool OrderWindow::waiterLocked() const
{
    return waiterList ? waiterList->lineEdit()->isReadOnly() : waiterLine->isReadOnly();
}

void OrderWindow::txtWaiterNo_LostFocus()
{
    const QString name = waiterText();
    if (name.isEmpty() || !txtWaiterNo->isEnabled())
        return;
    const bool found = waiterExists(db(), m_outlet, name);
    // Locked, the box holds the bill's own waiter, which the clerk cannot
    // change: one no longer on the list is kept, not emptied under a lock
    // no key can open (the bill's next line would then lack its waiter).
    if (!found && waiterLocked())
        return;
    if (!found) {
        ui::msgBox(QStringLiteral("The waiter id # %1 is not valid...!!!").arg(name), ui::Icon::Information, kWarning);
        setWaiterText(QString());
        txtWaiterNo->setFocus();
        return;
    }
    afterWaiter()->setFocus();
}

QWidget* OrderWindow::afterWaiter() const
{
    return m_outlet.lineEntry.waiterToItemCode ? static_cast<QWidget*>(txtItemCode) : txtPAX;
}

void OrderWindow::cmdUpdate_Click()
{
    if (ui::msgBox(QStringLiteral("Do you want to continue this table...???"), ui::Icon::Question, kMessage,
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes) {
        cmdNewtable->setFocus();
        return;
    }
    // The bill of the line chosen in the list; with none chosen, of its first line.
    QTreeWidgetItem* chosen = lstVwService->currentItem();
    if (!chosen && lstVwService->topLevelItemCount() > 0)
        chosen = lstVwService->topLevelItem(0);
    if (chosen) {
        const qint64 bill = chosen->data(0, Qt::UserRole + 1).toLongLong();
        const Columns head(m_outlet.orders.linesTable, {"kotno", "KotMain", "time", "person", "waiterno", "roomno"});
        const RecordSet rs = db().query(
            head.select(QStringLiteral("FROM %1 WHERE kotno = ? ORDER BY LineId").arg(m_outlet.orders.linesTable)), {bill});
        if (!rs.isEmpty()) {
            txtOrderBillNo->setText(rs.text("kotno"));
            txtOrderKotNo->setText(rs.text("KotMain"));
            txtOrderTime->addItem(rs.text("time"));
            txtOrderTime->setCurrentIndex(txtOrderTime->count() - 1);
            txtPAX->setText(rs.text("person"));
            setWaiterText(rs.text("waiterno"));
            txtRoom->setText(rs.text("roomno"));
        }
    }
    lockHeader();
    cmdUpdate->setEnabled(false);
    prcEnableOrderEntry(true);
    lockHeader();
    // The menu list afresh, its first item chosen, for the next line's name.
    ListMenuRestaurant->clear();
    ListMenuRestaurant->addItems(menuTexts(db(), m_outlet, QString(), QString()));
    if (ListMenuRestaurant->count() > 0)
        ListMenuRestaurant->setCurrentRow(0);
    lstVwService->setEnabled(true);
    ListMenuRestaurant->setEnabled(true);
    if (m_outlet.lineEntry.continueToItemName)
        txtOrderItemName->setFocus();
    else
        txtItemCode->setFocus();
}

void OrderWindow::lockHeader()
{
    txtTableNo->setReadOnly(true);
    txtOrderBillNo->setReadOnly(true);
    txtPAX->setReadOnly(true);
    lockWaiter(true);
    txtOrderTime->setEnabled(false);
}

// ---- item entry

void OrderWindow::ListMenuRestaurant_DblClick()
{
    const QString table = txtTableNo->text();
    QListWidgetItem* item = ListMenuRestaurant->currentItem();
    if (table.isEmpty() || table == QLatin1String("0") || !item)
        return;
    m_menuPickText = item->text().trimmed();
    txtItemCode->setText(codeOfMenuText(item->text()));
    txtOrderItemName->setText(nameOfMenuText(item->text()));
    const MenuPick p = menuItem(db(), txtItemCode->text());
    if (p.found)
        txtOrderRate->setText(p.price.toString());
    txtOredrQty->setFocus();
}

ui::Answer OrderWindow::itemNotFoundDefault() const
{
    return pos::itemNotFoundAnswersNo(m_outlet.orders) ? ui::Answer::No : ui::Answer::Yes;
}

void OrderWindow::txtItemCode_LostFocus()
{
    // Only an empty box is passed over: blanks alone are searched (trimmed,
    // they find nothing), asked about and emptied.
    if (txtItemCode2->text().startsWith(QLatin1String("OP")) || txtItemCode->text().isEmpty())
        return;
    // Blanks alone are no id of any item (the name's search would list them all).
    const QStringList texts = txtItemCode->text().trimmed().isEmpty()
        ? QStringList()
        : menuTexts(db(), m_outlet, txtItemCode->text(), QString());
    ListMenuRestaurant->clear();
    ListMenuRestaurant->addItems(texts);
    if (texts.isEmpty()) {
        const bool yes = ui::msgBox(QStringLiteral("Sorry item not foud,do you want to continue ?"),
                                    ui::Icon::Information, kMessage, ui::Buttons::YesNo, itemNotFoundDefault())
            == ui::Answer::Yes;
        txtItemCode->clear();
        (yes ? txtPAX : txtItemCode)->setFocus();
        return;
    }
    txtItemCode->setText(txtItemCode->text().trimmed().toUpper());
    const MenuPick p = menuItem(db(), txtItemCode->text());
    if (p.found) {
        txtOrderItemName->setText(p.name);
        txtOrderRate->setText(p.price.toString());
    }
}

void OrderWindow::txtOrderItemName_Change()
{
    const QStringList texts = menuTexts(db(), m_outlet, QString(), txtOrderItemName->text());
    ListMenuRestaurant->clear();
    if (texts.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry item not foud,do you want to continue ?"), ui::Icon::Information,
                       kMessage, ui::Buttons::YesNo, itemNotFoundDefault())
            == ui::Answer::Yes) {
            if (m_outlet.lineEntry.unknownNameEmpties && !txtOrderItemName->text().isEmpty()) {
                // Emptied as the waiter would: the first items listed again.
                txtOrderItemName->clear();
                txtOrderItemName_Change();
            }
            txtOrderItemName->setFocus();
        } else {
            cmdSavetable->setEnabled(true);
            cmdSavetable->setFocus();
        }
        return;
    }
    ListMenuRestaurant->addItems(texts);
    ListMenuRestaurant->setCurrentRow(0);
    if (txtOrderItemName->text().isEmpty())
        return;
    if (m_outlet.lineEntry.nameTakesFirstListed)
        m_menuPickText = texts.first().trimmed();
    const MenuPick p = menuItem(db(), codeOfMenuText(m_menuPickText));
    if (p.found) {
        txtItemCode->setText(p.code);
        txtOrderRate->setText(p.price.toString());
    }
}

void OrderWindow::txtOredrQty_Change()
{
    // The total follows the quantity and the rate while both are numbers a
    // line takes (to the poisa, halves up); anything else leaves it empty,
    // and the line's save names the box.
    const std::optional<Money> qty = entry::typedPeek(txtOredrQty);
    const std::optional<Money> rate = entry::typedPeek(txtOrderRate);
    const pos::LineBounds b = pos::lineBounds(m_outlet);
    if (!qty || !rate || !pos::lineInBounds(b, {*qty, *rate, Money()})) {
        txtOrderTotalPrice->clear();
        return;
    }
    const Money total = pos::lineTotal(*qty, *rate);
    txtOrderTotalPrice->setText(total <= b.amount ? total.toString() : QString());
}

void OrderWindow::txtOredrQty_LostFocus()
{
    // No number while a rate is shown: the box emptied; a number past the
    // box's bound: refused naming the box and its bound.
    if (pos::refuseLeftQuantity(txtOredrQty, !txtOrderRate->text().isEmpty()))
        return;
    const std::optional<Money> q = entry::typedPeek(txtOredrQty);
    if (!q)
        return;
    if (q->isZero()) {
        txtOrderItemName->setFocus();
        return;
    }
    txtOredrQty_Change();
    if (txtOrderKotNo->text().isEmpty())
        txtOrderKotNo->setText(QString::number(nextBillProposal(db(), m_outlet)));
}

void OrderWindow::saveLineLeftForTheNextItem()
{
    // A line whose item and quantity are in (its KOT number proposed) is
    // complete. A clerk who goes from its quantity or remark to the next item
    // (the item boxes, the menu list, the order list) without passing the KOT
    // box has it saved as leaving that box saves it, rather than the next
    // item taking its boxes over and the line dropped with no word.
    const QWidget* now = QApplication::focusWidget();
    const bool nextItem = now == txtItemCode || now == txtOrderItemName || now == ListMenuRestaurant
        || now == lstVwService || (now && lstVwService->isAncestorOf(now));
    if (!nextItem || cmdItemEdit->isEnabled() || txtItemCode->text().trimmed().isEmpty()
        || txtOrderKotNo->text().trimmed().isEmpty())
        return;
    const std::optional<Money> q = txtOredrQty->text().trimmed().isEmpty() ? std::nullopt : entry::typedPeek(txtOredrQty);
    if (!q || q->isZero())
        return;
    txtOrderKotNo_LostFocus();
}

void OrderWindow::resetItemBoxes(bool keepRemark)
{
    for (QLineEdit* b : {txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice})
        b->clear();
    if (!keepRemark)
        formkit::emptyList(cboRemarks);
    // The emptied name searches as an empty name does: the menu list shows
    // its first items again, the first chosen, for the next line.
    txtOrderItemName_Change();
    lockHeader();
    cmdSavetable->setEnabled(true);
}

void OrderWindow::txtOrderKotNo_LostFocus()
{
    if (cmdItemEdit->isEnabled()) {
        cmdItemEdit->setFocus();
        return;
    }
    // Every line is dated the business date, a line that starts a bill and
    // one added to an open bill alike: a day closed meanwhile is said before
    // a box the line lacks.
    if (!ui::dayStillOpen())
        return;
    OrderLine l;
    l.table = parseTableRef(m_outlet, txtTableNo->text());
    l.tableRoom = int(entry::typedPeek(txtRoom).value_or(Money()).millionths() / Money::kUnitsPerTaka);
    l.bill = orderBill();
    l.waiter = waiterText();
    l.pax = txtPAX->text();
    l.orderType = txtOrderTime->currentText();
    l.itemCode = txtItemCode->text();
    l.itemName = txtOrderItemName->text();
    l.quantity = txtOredrQty->text();
    l.unitPrice = txtOrderRate->text();
    l.total = txtOrderTotalPrice->text();
    l.kotNo = txtOrderKotNo->text();
    l.remark = cboRemarks->currentText();
    l.entryTime = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const OrderLineResult r = saveOrderLine(db(), m_outlet, l, clerkContext());
    auto warn = [](const char* text, QWidget* focus) {
        ui::msgBox(QString::fromLatin1(text), ui::Icon::Information, kWarning);
        focus->setFocus();
    };
    switch (r.kind) {
    case OrderLineResult::NoKot: return warn("Your (Bill No.) is empty...!!!", txtOrderKotNo);
    case OrderLineResult::NoTable: return warn("Insert the (Table No)...!!!", txtTableNo);
    case OrderLineResult::NoWaiter: return warn("Insert the (Waiter No)...!!!", txtWaiterNo);
    case OrderLineResult::NoItemCode: return warn("Insert the (Item Code)...!!!", txtItemCode);
    case OrderLineResult::NoPax: return warn("Insert the (PAX)...!!!", txtPAX);
    case OrderLineResult::BadPax: return warn("Insert the (PAX)...!!!", txtPAX);
    case OrderLineResult::NoItemName: return warn("Insert the (Item Name) Food or Beverage...!!!", txtOrderItemName);
    case OrderLineResult::NoQuantity: return warn("Insert the (Quentity)...!!!", txtOredrQty);
    case OrderLineResult::BadQuantity:
        ui::msgBox(QStringLiteral("Please Enter Number"), ui::Icon::Information, QStringLiteral("Number"));
        txtOredrQty->setFocus();
        return;
    case OrderLineResult::NoRate: return warn("Insert the (Rate)...!!!", txtOrderRate);
    case OrderLineResult::BadPrice: return warn("Insert the (Rate)...!!!", txtOrderRate);
    // The total's own words; leaving the quantity works it out again.
    case OrderLineResult::BadTotal: return warn("Insert the (Total Price)...!!!", txtOredrQty);
    case OrderLineResult::NoTotal: return warn("Insert the (Total Price)...!!!", txtOredrQty);
    case OrderLineResult::NoOrderType: return warn("Insert the (Order Time)...!!!", txtOrderTime);
    case OrderLineResult::KotNotNumber:
        ui::msgBox(QStringLiteral("Please Insert Numeric Value...."), ui::Icon::Information, QStringLiteral("NUMBER"));
        txtOrderKotNo->clear();
        txtOrderKotNo->setFocus();
        prcBillPending();
        return;
    case OrderLineResult::NotBuffet:
        ui::msgBox(QStringLiteral("Item # %1 is not a buffet menu...!!!").arg(l.itemCode.trimmed()),
                   ui::Icon::Information, kWarning);
        resetItemBoxes();
        return;
    case OrderLineResult::Repeated: {
        // The item is on the bill: its quantity grows through the edit.
        m_selectedLine = r.lineId;
        const Money sum = r.quantity + entry::typedPeek(txtOredrQty).value_or(Money());
        txtOredrQty->setText(sum.toString());
        txtOrderTotalPrice->setText(pos::lineTotal(sum, entry::typedPeek(txtOrderRate).value_or(Money())).toString());
        cmdItemEdit_Click();
        return;
    }
    case OrderLineResult::BillSettled:
        // Another workstation received the bill: its number is no longer one to add to.
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        txtOrderBillNo->clear();
        refreshOrderList();
        prcBillPending();
        return;
    case OrderLineResult::Saved:
        break;
    }
    if (r.newBill) {
        txtOrderBillNo->setText(QString::number(r.bill));
        ++billCount();
    }
    refreshOrderList();
    lstVwService->setEnabled(true);
    resetItemBoxes();
    prcBillPending();
}

// ---- the line chosen in the order list

void OrderWindow::lstVwService_Click()
{
    QTreeWidgetItem* item = lstVwService->currentItem();
    if (!item)
        return;
    m_selectedLine = item->data(0, Qt::UserRole).toLongLong();
    // The menu line the order line came from: name, its outlet's mark
    // (none for an outlet the table lacks), item code.
    QString mark;
    for (const auto& [outlet, code] : m_outlet.lineOutletCodes)
        if (item->text(14) == outlet) {
            mark = code;
            break;
        }
    m_menuPickText = item->text(1) + QStringLiteral("   ") + mark + QStringLiteral("   ") + item->text(13);
    txtOrderBillNo->setText(item->data(0, Qt::UserRole + 1).toString());
    txtOrderKotNo->setText(item->text(7));
    txtItemCode->setText(item->text(0));
    txtOrderItemName->setText(item->text(1));
    txtOredrQty->setText(item->text(2));
    txtOrderRate->setText(item->text(3));
    txtOrderTotalPrice->setText(item->text(4));
    setWaiterText(item->text(10));
    txtOrderTime->setEditText(item->text(11));
    txtPAX->setText(item->text(6));
    cboRemarks->setEditText(item->text(15));
    lockHeader();
    cmdUpdate->setEnabled(false);
    cmdItemEdit->setEnabled(true);
    cmdItemcancel->setEnabled(true);
    txtOredrQty->setFocus();
}

LineChange OrderWindow::selectedChange() const
{
    LineChange c;
    c.lineId = m_selectedLine;
    c.bill = orderBill();
    c.table = txtTableNo->text();
    c.itemCode = txtItemCode->text().trimmed();
    c.itemName = txtOrderItemName->text();
    c.quantity = txtOredrQty->text();
    c.unitPrice = txtOrderRate->text();
    c.total = txtOrderTotalPrice->text();
    c.kotNo = txtOrderKotNo->text();
    c.remark = cboRemarks->currentText();
    c.orderType = txtOrderTime->currentText();
    return c;
}

void OrderWindow::cmdItemEdit_Click()
{
    if (!ui::dayStillOpen())
        return;
    if (txtOredrQty->text().isEmpty() || m_selectedLine == 0) {
        ui::msgBox(QStringLiteral("Select a record to edit...!!!"), ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    }
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, kMessage,
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const LineChangeResult r = editLine(db(), m_outlet, selectedChange(), clerkContext());
    switch (r.kind) {
    case LineChangeResult::QuantityReduced:
        ui::msgBox(QStringLiteral("Printed item quentity can not be reduced...!!!"), ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    case LineChangeResult::BadQuantity:
    case LineChangeResult::BadPrice:
        ui::msgBox(QStringLiteral("Please Enter Number"), ui::Icon::Information, QStringLiteral("Number"));
        txtOredrQty->setFocus();
        return;
    case LineChangeResult::NoLine:
        ui::msgBox(QStringLiteral("Select a record to edit...!!!"), ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    case LineChangeResult::Settled:
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        refreshOrderList();
        return;
    default:
        break;
    }
    refreshOrderList();
    m_selectedLine = 0;
    cmdItemEdit->setEnabled(false);
    cmdItemcancel->setEnabled(false);
    // After an edit the remark stays for the waiter's next correction; only a
    // stored new line starts the next with an empty one.
    resetItemBoxes(true);
    txtTableNo->setFocus();
}

void OrderWindow::cmdItemcancel_Click()
{
    if (txtOrderBillNo->text().isEmpty()) {
        cmdNewtable->setFocus();
        return;
    }
    // The closed day before the question: a cancel it refuses is not asked.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to Cancel this item...???"), ui::Icon::Question, kMessage,
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const LineChangeResult r = cancelLine(db(), m_outlet, selectedChange(), clerkContext());
    if (r.kind == LineChangeResult::Printed) {
        ui::msgBox(m_outlet.orders.printedCancelMessage, ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    }
    if (r.kind == LineChangeResult::SingleLine) {
        ui::msgBox(QStringLiteral("Single item can not be deleted...!!!"), ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    }
    if (r.kind == LineChangeResult::Settled) {
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        refreshOrderList();
        return;
    }
    refreshOrderList();
    m_selectedLine = 0;
    cmdItemcancel->setEnabled(false);
    cmdItemEdit->setEnabled(false);
    for (QLineEdit* b : {txtItemCode, txtOrderItemName, txtOredrQty, txtOrderRate, txtOrderTotalPrice})
        b->clear();
}

// ---- kitchen tickets and courses

void OrderWindow::cmdSavetable_Click()
{
    // An item typed and never saved (its KOT box was not left: the waiter
    // picked after it, a click straight to K.O.T) is saved first, as leaving
    // that box does; a refusal names what it lacks ("Insert the (Waiter
    // No)...!!!") and the tickets wait, rather than the item being dropped.
    const bool itemTyped = !txtItemCode->text().trimmed().isEmpty() || !txtOrderItemName->text().trimmed().isEmpty();
    if (itemTyped && !cmdItemEdit->isEnabled()) {
        txtOrderKotNo_LostFocus();
        if (!txtItemCode->text().trimmed().isEmpty() || !txtOrderItemName->text().trimmed().isEmpty())
            return;
    }
    if (txtTableNo->text().isEmpty() || txtOrderBillNo->text().isEmpty() || cboCourse1->currentText().isEmpty())
        return;
    const ClerkContext clerk = clerkContext();
    KitchenTickets k;
    QVector<bool> printed;
    {
        BusyPointer busy;
        k = kitchenTickets(db(), m_outlet, orderBill(), waiterText(), txtTableNo->text(), clerk);
        // A ticket that did not print ends the round: its lines stay unsent
        // for the next K.O.T, where marked sent they would reach no kitchen.
        for (const report::ReportRequest& r : k.tickets) {
            printed << report::ReportLaunch(r);
            if (!printed.last())
                break;
        }
    }
    if (markSent(db(), m_outlet, orderBill(), k.linesPrinted(printed)) == LinesMarked::Settled) {
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        refreshOrderList();
    }
    cmdNewtable->setFocus();
}

void OrderWindow::cboCourse1_Click()
{
    if (txtTableNo->text().isEmpty() || txtOrderBillNo->text().isEmpty() || cboCourse1->currentText().isEmpty())
        return;
    FlxDisplay(parseTableRef(m_outlet, txtTableNo->text()));
}

void OrderWindow::cmdCourseUpdate_Click()
{
    if (!ui::dayStillOpen())
        return;
    QVector<qint64> ids;
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstVwService->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            ids << item->data(0, Qt::UserRole).toLongLong();
    }
    if (setCourse(db(), m_outlet, ids, cboCourse1->currentText(), clerkContext()) == LinesMarked::Settled) {
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        refreshOrderList();
        return;
    }
    ui::msgBox(QStringLiteral("Course is updated successfully ..."), ui::Icon::None, kMessage);
}

void OrderWindow::cmdCourseFire_Click()
{
    if (txtTableNo->text().isEmpty() || txtOrderBillNo->text().isEmpty() || cboCourse1->currentText().isEmpty())
        return;
    BusyPointer busy;
    report::ReportLaunch(courseTicket(m_outlet, orderBill(), cboCourse2->currentText(), waiterText(),
                                      txtTableNo->text(), clerkContext()));
    cmdNewtable->setFocus();
}

// Each ticked kitchen's ticket, the fire kitchen's first, each followed by
// the marking of the lines it showed; then the panel closes.
void OrderWindow::cmdFire_Click()
{
    if (!FrameFire)
        return;
    const ClerkContext clerk = clerkContext();
    bool settled = false;
    {
        BusyPointer busy;
        for (const auto& [box, fireKitchen] : {std::pair{chkSedra, true}, std::pair{chkKallumTesp, false}}) {
            if (!box->isChecked() || settled)
                continue;
            const KitchenTickets k = fireTicket(db(), m_outlet, orderBill(), fireKitchen, waiterText(),
                                                txtTableNo->text(), clerk);
            QVector<bool> printed;
            for (const report::ReportRequest& r : k.tickets)
                printed << report::ReportLaunch(r);
            settled = markSent(db(), m_outlet, orderBill(), k.linesPrinted(printed)) == LinesMarked::Settled;
            if (printed.contains(false))
                break;  // the print failed: the next kitchen waits with it
        }
    }
    if (settled) {
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, kMessage);
        refreshOrderList();
    }
    cmdFireClose_Click();
    cmdNewtable->setFocus();
}

void OrderWindow::cmdFireClose_Click()
{
    if (!FrameFire)
        return;
    for (QCheckBox* c : {chkSedra, chkKallumTesp, chkCoffeeShop, chkRoomService})
        c->setChecked(false);
    FrameFire->hide();
}

// ---- open items

void OrderWindow::cmdOpenCode_Click()
{
    // An outlet without open items leaves the button without a use.
    if (!m_outlet.openItems)
        return;
    if (txtTableNo->text().isEmpty() || waiterText().isEmpty() || txtPAX->text().isEmpty()) {
        FrameOpenCode->hide();
        return;
    }
    if (!FrameOpenCode->isHidden()) {
        FrameOpenCode->hide();
        for (QLineEdit* b : {txtItemCode2, txtUnitPrice2, txtQuantity2, txtTotalPrice2, txtOpenItemName})
            b->clear();
        return;
    }
    FrameOpenCode->show();
    txtItemCode2->setText(QStringLiteral("OP001"));
    txtOpenItemName->setFocus();
}

void OrderWindow::txtOpenItemName_LostFocus()
{
    if (FrameOpenCode->isHidden())
        return;
    if (txtOpenItemName->text().isEmpty())
        txtOpenItemName->setText(QStringLiteral("N/A"));
    else
        txtUnitPrice2->setFocus();
}

// A price that is no number is answered, and the box keeps what was typed
// (marked) for the clerk to correct.
void OrderWindow::txtUnitPrice2_LostFocus()
{
    if (FrameOpenCode->isHidden())
        return;
    if (entry::typedPeek(txtUnitPrice2)) {
        txtQuantity2->setFocus();
        return;
    }
    ui::msgBox(QStringLiteral("Please Enter Number"), ui::Icon::Information, QStringLiteral("Number"));
    entry::focusField(txtUnitPrice2);
}

void OrderWindow::txtQuantity2_LostFocus()
{
    if (FrameOpenCode->isHidden())
        return;
    if (txtQuantity2->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter the item quantity..."), ui::Icon::Information, kMessage);
        txtQuantity2->setFocus();
        return;
    }
    const std::optional<Money> qty = entry::typedPeek(txtQuantity2);
    if (!qty) {
        ui::msgBox(QStringLiteral("Please enter a numeric number..."), ui::Icon::Information, kMessage);
        entry::focusField(txtQuantity2);
        return;
    }
    if (qty->isZero()) {
        txtQuantity2->setFocus();
        return;
    }
    const std::optional<Money> price = entry::typedPeek(txtUnitPrice2);
    txtTotalPrice2->setText(price ? pos::lineTotal(*qty, *price).toString() : QString());
    cmdOK2->setFocus();
}

void OrderWindow::cmdOK2_Click()
{
    const std::pair<QLineEdit*, const char*> checks[] = {
        {txtItemCode2, "Please enter the item code..."},
        {txtOpenItemName, "Please enter the item name..."},
        {txtUnitPrice2, "Please enter the item unitprice..."},
        {txtQuantity2, "Please enter the item quantity..."}};
    for (const auto& [box, text] : checks) {
        if (box->text().trimmed().isEmpty()) {
            ui::msgBox(QString::fromLatin1(text), ui::Icon::Information, kMessage);
            box->setFocus();
            return;
        }
    }
    const std::optional<Money> price = entry::typedPeek(txtUnitPrice2);
    const std::optional<Money> qty = entry::typedPeek(txtQuantity2);
    if (!price || !qty) {
        ui::msgBox(QStringLiteral("Please Enter Number"), ui::Icon::Information, QStringLiteral("Number"));
        entry::focusField(price ? txtQuantity2 : txtUnitPrice2);
        return;
    }
    // The total is worked out when the quantity is left: until then the
    // frame waits there.
    if (txtTotalPrice2->text().isEmpty()) {
        txtQuantity2->setFocus();
        return;
    }
    // The open item keeps its own code and name: the menu search is not run.
    txtItemCode->setText(txtItemCode2->text().trimmed());
    txtOrderItemName->setText(txtOpenItemName->text());
    txtOredrQty->setText(qty->toString());
    txtOrderRate->setText(price->toString());
    txtOrderTotalPrice->setText(price->times(*qty).toString());
    FrameOpenCode->hide();
    for (QLineEdit* b : {txtItemCode2, txtUnitPrice2, txtQuantity2, txtTotalPrice2, txtOpenItemName})
        b->clear();
    txtOrderKotNo->setFocus();
}

// ---- other windows

void OrderWindow::cmdCanceltable_Click()
{
    if (txtTableNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select the table no...!!!"), ui::Icon::Information, kWarning);
        cmdNewtable->setFocus();
        return;
    }
    windows::open(required(m_outlet.tables).changeWindow,
                  QVariantMap{{"bill", txtOrderBillNo->text()},
                   {"table", txtTableNo->text()},
                   {"pax", txtPAX->text()},
                   {"kot", txtOrderKotNo->text()},
                   {"item", txtOrderItemName->text()},
                   {"code", txtItemCode->text()},
                   {"price", txtOrderRate->text()},
                   {"quantity", txtOredrQty->text()},
                   {"event", txtOrderTime->currentText()}});
    Unload();
}

void OrderWindow::cmdBillSeperator_Click() { windows::open(required(m_outlet.tables).orderSplitWindow); }

}  // namespace hotel
