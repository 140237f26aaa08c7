/*
 * Splits the open bill of a table into sub-tables and moves a chosen one to a bill of its own. A
 * table number is looked up and its bill number put into the hidden txtRoom, from which bill()
 * reads it again for the later calls, so that box is part of the window's state. Loading makes the
 * working copy first, then fills the line list and the group grid. Item Split sends the ticked
 * item codes and refills both; a click on a group sets lblTableNo and m_proposed, which Transfer
 * needs, and forgetSubTable clears them again.
 */
#include "frmrestaurantsplit.h"

#include "desktop/entry.h"
#include "outlets/billsplit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/statusnote.h"
#include "desktop/ui.h"
#include "boxtitles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace outlets;

namespace {

// The fewest rows the group grid has; prcFillPendingGrid adds more when there are more groups.
constexpr int kGridRows = 99;

}  // namespace

BillSplitWindow::BillSplitWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.tables).splitWindow);
    setWindowTitle(required(outlet.tables).splitCaption);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    txtTableNo = new QLineEdit(this);
    txtTableNo->setObjectName(QStringLiteral("txtTableNo"));
    cmdQtyOk = button("cmdQtyOk", QStringLiteral("&Ok"));
    cmdQtyOk->setVisible(required(outlet.tables).splitOkButton);
    txtRoom = new QLineEdit(this);
    txtRoom->setObjectName(QStringLiteral("txtRoom"));
    // Out of sight either way; where the desk's form lets Tab reach it, it
    // stays in the focus chain with no room to show.
    if (required(outlet.tables).splitBillBoxByTab)
        txtRoom->setFixedSize(0, 0);
    else
        txtRoom->hide();
    // The bill to split, by its number.
    entry::rowBox(txtRoom, QStringLiteral("Bill No."), 999999999999, entry::WhenEmpty::Zero);
    lstVwService = new QTreeWidget(this);
    lstVwService->setObjectName(QStringLiteral("lstVwService"));
    lstVwService->setRootIsDecorated(false);
    // showLines fills its columns in this order, so a heading moved here has to move there too.
    lstVwService->setHeaderLabels({QStringLiteral("Room #"), QStringLiteral("KOT #"), QStringLiteral("Date"),
                                   QStringLiteral("Item Name"), QStringLiteral("Qty"), QStringLiteral("U.Price"),
                                   QStringLiteral("T.Price"), QStringLiteral("Table #"), QStringLiteral("Waiter")});
    msgBillPending = new QTableWidget(kGridRows, 2, this);
    msgBillPending->setObjectName(QStringLiteral("msgBillPending"));
    msgBillPending->setHorizontalHeaderLabels({QStringLiteral("Table"), QStringLiteral("Amount")});
    msgBillPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblTable = label("lblTable", QStringLiteral("New Table No. :"));
    lblTableNo = label("lblTableNo", QString());
    lblBill = label("lblBill", QStringLiteral("New Bill No."));
    lblBillNo = label("lblBillNo", QString());
    cmdSeperate = button("cmdSeperate", QStringLiteral("&Item Split"));
    cmdTransferToRest = button("cmdTransferToRest", required(outlet.tables).splitTransferCaption);
    cmdnew = button("cmdnew", QStringLiteral("&New"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    lblCalculator = formkit::make<QLabel>(this, "lblCalculator", QStringLiteral("Virtual Calculator"));
    lblVirtualKeyboard = formkit::make<QLabel>(this, "lblVirtualKeyboard", QStringLiteral("Virtual Keyboard "));
    lblCalculator->hide();
    lblVirtualKeyboard->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(formkit::make<QLabel>(this, "lblRoom_No", QStringLiteral("Table No :")));
    top->addWidget(txtTableNo);
    top->addWidget(cmdQtyOk);
    top->addStretch();
    for (QLabel* l : {lblTable, lblTableNo, lblBill, lblBillNo})
        top->addWidget(l);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lstVwService, 3);
    middle->addWidget(msgBillPending, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSeperate, cmdTransferToRest, cmdnew, cmdClose})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(required(outlet.tables).splitHeading, this));
    outer->addLayout(top);
    outer->addLayout(middle);
    outer->addLayout(buttons);

    formkit::onEnter(txtTableNo, [this] { txtTableNo_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtRoom, [this] { txtRoom_KeyPress(); }, formkit::asField);
    formkit::onPick(msgBillPending, [this](int row) { ui::guarded([this, row] { msgBillPending_Click(row); }); });
    onClick(cmdQtyOk, this, &BillSplitWindow::cmdQtyOk_Click);
    onClick(cmdSeperate, this, &BillSplitWindow::cmdSeperate_Click);
    onClick(cmdTransferToRest, this, &BillSplitWindow::cmdTransferToRest_Click);
    onClick(cmdnew, this, &BillSplitWindow::cmdNew_Click);
    onClick(cmdClose, this, &BillSplitWindow::cmdClose_Click);
}

void BillSplitWindow::Form_Load()
{
    move(0, 0);
    // Nothing to split or transfer before a table is loaded: loadBill turns Item Split on, and
    // choosing a group turns Transfer on.
    cmdSeperate->setEnabled(false);
    cmdTransferToRest->setEnabled(false);
    for (QLabel* l : {lblTable, lblTableNo, lblBill, lblBillNo})
        l->hide();
}

// A table without an open bill: the refusal, whichever desk opened the split.
void BillSplitWindow::refuseTable()
{
    cmdSeperate->setEnabled(false);
    cmdTransferToRest->setEnabled(false);
    ui::msgBox(QStringLiteral("Invalid table # ") + txtTableNo->text() + QStringLiteral(" ...!!!"),
               ui::Icon::Information, kWarning);
}

// The bill number typed to split, read whole: "12abc" finds no bill, never bill 12.
qint64 BillSplitWindow::bill() const
{
    // Text that cannot be read as a number gives 0. The division brings Money's small units back
    // to the whole bill number.
    const std::optional<Money> v = entry::typedPeek(txtRoom);
    return v ? v->millionths() / Money::kUnitsPerTaka : 0;
}

// The number goes into txtRoom first, because the three prc methods take it from there through
// bill(). The copy has to be loaded before the list and the grid that show it. enableSplit can
// only turn the button on; false leaves it as it was.
void BillSplitWindow::loadBill(qint64 b, bool enableSplit)
{
    txtRoom->setText(QString::number(b));
    lstVwService->clear();
    prcLoadSplitCopy();
    prcShowOpenLines();
    prcFillPendingGrid();
    if (enableSplit)
        cmdSeperate->setEnabled(true);
}

void BillSplitWindow::txtTableNo_KeyPress()
{
    const QString text = txtTableNo->text();
    if (text.isEmpty() || text == QLatin1String("0"))
        return;
    // The box shows the upper-case text and the lookup uses it, so "r12" is searched as "R12".
    txtTableNo->setText(text.toUpper());
    const TableBill t = findTableBill(db(), m_outlet, txtTableNo->text());
    if (!t.found) {
        refuseTable();
        return;
    }
    loadBill(t.bill, true);
}

void BillSplitWindow::cmdQtyOk_Click()
{
    if (txtTableNo->text().isEmpty())
        return;
    // Searches with its own function and with the text as typed, where Enter in the box puts it in
    // upper case first.
    const TableBill t = findTableBillByTable(db(), m_outlet, txtTableNo->text());
    if (!t.found) {
        refuseTable();
        return;
    }
    loadBill(t.bill, true);
}

// Takes the number that is already in the box, so it does the work of loadBill without setting it.
// cmdSeperate stays as it was.
void BillSplitWindow::txtRoom_KeyPress()
{
    lstVwService->clear();
    prcLoadSplitCopy();
    prcShowOpenLines();
    prcFillPendingGrid();
}

void BillSplitWindow::prcLoadSplitCopy()
{
    // A failed load only shows the message; the callers go on and refresh the list and the grid
    // for the same number.
    if (!loadSplitCopy(db(), m_outlet, bill()))
        ui::msgBox(QStringLiteral("Invalid bill no. ...!!!"), ui::Icon::Information, kWarning);
}

static void showLines(QTreeWidget* list, const QVector<SplitLine>& lines)
{
    // The list owns its rows, and clear() deletes the old ones together with their ticks.
    list->clear();
    for (const SplitLine& l : lines) {
        auto* item = new QTreeWidgetItem(list, {l.room, l.kot, l.date, l.itemName, l.quantity, l.unitPrice,
                                                l.totalPrice, l.table, l.waiter});
        // The item code is in no visible column; tick and cmdSeperate_Click read it from here.
        item->setData(0, Qt::UserRole, l.itemCode);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a check state is what makes Qt draw the box; the flag alone shows none.
        item->setCheckState(0, Qt::Unchecked);
    }
}

void BillSplitWindow::prcShowOpenLines() { showLines(lstVwService, unsplitLines(db(), m_outlet, bill())); }

void BillSplitWindow::prcShowSubTableLines()
{
    // Needs lblTableNo set before the call, as msgBillPending_Click does.
    showLines(lstVwService, tableLines(db(), m_outlet, bill(), lblTableNo->text()));
}

void BillSplitWindow::prcFillPendingGrid()
{
    msgBillPending->clearContents();
    // An empty box means no bill yet, so the grid goes back to blank rows without a query.
    if (txtRoom->text().isEmpty()) {
        msgBillPending->setRowCount(kGridRows);
        return;
    }
    const QVector<SplitGroup> groups = splitGroups(db(), m_outlet, bill());
    // Three groups still give 99 rows, 120 groups give 120. Rows past the groups have no item at
    // all, which msgBillPending_Click has to expect.
    msgBillPending->setRowCount(qMax(kGridRows, int(groups.size())));
    for (int r = 0; r < groups.size(); ++r) {
        auto* t = new QTableWidgetItem(groups[r].label);
        // The table itself, where the row shows the room of a room order.
        t->setData(Qt::UserRole, groups[r].table);
        msgBillPending->setItem(r, 0, t);
        msgBillPending->setItem(r, 1, new QTableWidgetItem(FormatMoney(groups[r].amount)));
    }
}

void BillSplitWindow::tick(const QString& itemCode)
{
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstVwService->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == itemCode)
            item->setCheckState(0, Qt::Checked);
    }
}

void BillSplitWindow::cmdSeperate_Click()
{
    // The split works by item code, not by row: two ticked lines of one item put its code in the
    // list twice. With nothing ticked the click does nothing.
    QStringList codes;
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstVwService->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            codes << item->data(0, Qt::UserRole).toString();
    }
    if (codes.isEmpty())
        return;
    const SplitResult r = splitItems(db(), m_outlet, bill(), codes);
    // This result is answered like an unknown table: both buttons go off, and Item Split stays off
    // until a table is loaded again.
    if (r.kind == SplitResult::NotANumber) {
        refuseTable();
        return;
    }
    // The list may have been showing one sub-table's lines; it goes back to the unsplit ones.
    prcShowOpenLines();
    prcFillPendingGrid();
}

// Clears labels, number and button together, so Transfer is not left enabled while no sub-table is
// chosen.
void BillSplitWindow::forgetSubTable()
{
    lblTableNo->clear();
    lblBillNo->clear();
    m_proposed = 0;
    for (QLabel* l : {lblTable, lblTableNo, lblBill, lblBillNo})
        l->hide();
    cmdTransferToRest->setEnabled(false);
}

void BillSplitWindow::msgBillPending_Click(int row)
{
    const QTableWidgetItem* cell = msgBillPending->item(row, 0);
    // A blank row has no item, and a null cell is read as an empty table, so clicking there drops
    // the choice.
    const QString table = cell ? cell->data(Qt::UserRole).toString() : QString();
    if (table.isEmpty()) {
        forgetSubTable();
        return;
    }
    lblTableNo->setText(table);
    // Kept as a number for the transfer, so transferSubTable gets the one the user saw and not one
    // read later.
    m_proposed = proposedBillNumber(db(), m_outlet);
    lblBillNo->setText(QString::number(m_proposed));
    for (QLabel* l : {lblTable, lblTableNo, lblBill, lblBillNo})
        l->show();
    prcShowSubTableLines();
    cmdTransferToRest->setEnabled(true);
    ui::statusNote(chosenSubTableText(table));
}

// "New Bill No." shows the number a bill of its own would get, also for the
// first sub-table, whose lines stay on the home bill: the choice says which.
QString BillSplitWindow::chosenSubTableText(const QString& table) const
{
    // The suffix of a first sub-table has to be two characters long, as they are cut off to name
    // the next one. If "12.1" is the first on bill 345, the text says that it stays on the home
    // bill # 345 and that only 12.2 and later get bills of their own.
    if (isFirstSubTable(table))
        return QStringLiteral("Table %1 stays on the home bill # %2; only %3.2 and later get bills of their own.")
            .arg(table, QString::number(bill()), table.left(table.size() - 2));
    return QStringLiteral("Table %1 gets a bill of its own.").arg(table);
}

void BillSplitWindow::cmdTransferToRest_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    const ui::Icon icon = required(m_outlet.tables).splitQuestionShowsIcon ? ui::Icon::Question : ui::Icon::None;
    // No is the default answer, so a stray Enter does not transfer.
    if (ui::msgBox(QStringLiteral("Are you sure to seperate the bill ?"), icon, kWarning,
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (lblTableNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a sub table ..."), ui::Icon::Information, kWarning);
        return;
    }
    const TransferResult r = transferSubTable(db(), m_outlet, bill(), lblTableNo->text(), m_proposed);
    switch (r.kind) {
    case TransferResult::NoSubTable:
        ui::msgBox(QStringLiteral("Please, select a sub table ..."), ui::Icon::Information, kWarning);
        return;
    case TransferResult::BillChanged:
        ui::msgBox(QStringLiteral("This bill was changed on another workstation, load the table again ...!!!"),
                   ui::Icon::Information, kWarning);
        return;
    case TransferResult::Transferred: break;
    }
    // A further transfer needs a sub-table chosen again.
    forgetSubTable();
    prcShowOpenLines();
    prcFillPendingGrid();
    ui::msgBox(QStringLiteral("The bill is seperated successfully ...!!!"), ui::Icon::Information,
               QStringLiteral("Message"));
}

void BillSplitWindow::cmdNew_Click()
{
    // The name is copied first, so no member is read after Unload(). The window is then opened
    // anew by its name.
    const QString name = required(m_outlet.tables).splitWindow;
    Unload();
    windows::open(name);
}

void BillSplitWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
