/*
 * Moves a bill to another table or room with new covers, or brings another table's open bill onto
 * it, through two group boxes on one form. The constructor builds the boxes, prepare() fills them
 * from the order window's values, and the two save handlers read the figures back from the
 * widgets. changeTable() and transferTable() do the database work and answer with a result kind,
 * which the handlers turn into a message and mostly a focus move. The item-log values wait in
 * m_log from prepare() until a save succeeds, which empties them.
 */
#include "frmtablechange.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "boxtitles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace outlets;

// The outlet is kept by reference, so it must outlive the window. Its description needs a tables
// part, because the object name is read from there.
TableChangeWindow::TableChangeWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.tables).changeWindow);
    setWindowTitle(QStringLiteral("Change Form "));
    resize(425, 304);
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    // The three old-value fields are made read-only: they show where the bill stands, and the
    // clerk types only the new values.
    auto edit = [this](const char* name, bool readOnly = false) {
        QLineEdit* e = formkit::line(this, name);
        e->setReadOnly(readOnly);
        return e;
    };
    // Labels start as ".", the same mark showTransferTarget() writes when the bill is at no room.
    auto label = [this](const char* name) { return formkit::label(this, name, QStringLiteral(".")); };
    auto button = [this](const char* name, const QString& caption) { return formkit::button(this, name, caption); };
    txtOld = edit("txtOld", true);
    txtNewTabe = edit("txtNewTabe");
    txtPAXOld = edit("txtPAXOld", true);
    txtPAXNew = edit("txtPAXNew");
    txtOld2 = edit("txtOld2", true);
    lblKOT = label("lblKOT");
    lblKOT2 = label("lblKOT2");
    lblRoomNo = label("lblRoomNo");
    // Not editable, so currentText() is either a table from the list or empty while nothing is
    // chosen.
    cboNewTable2 = new QComboBox(this);
    cboNewTable2->setObjectName(QStringLiteral("cboNewTable2"));
    cmdSave = button("cmdSave", QStringLiteral("&Change"));
    cmdTableTransfer = button("cmdTableTransfer", QStringLiteral("C&hange"));
    cmdClose = button("cmdClose", QStringLiteral("C&lose"));

    auto* change = new QGroupBox(QStringLiteral("Change Table/Pax"), this);
    // The controls were made as children of the window; adding them to a layout on the group box
    // moves them under that box. Their object names still find them from the window, as the search
    // goes through nested children.
    auto* g = new QGridLayout(change);
    g->addWidget(new QLabel(QStringLiteral("Old Table"), change), 0, 0);
    g->addWidget(txtOld, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(">>>"), change), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("New Table"), change), 0, 3);
    g->addWidget(txtNewTabe, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("KOT No."), change), 1, 0);
    g->addWidget(lblKOT, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Old PAX"), change), 2, 0);
    g->addWidget(txtPAXOld, 2, 1);
    g->addWidget(new QLabel(QStringLiteral(">>>"), change), 2, 2);
    g->addWidget(new QLabel(QStringLiteral("New PAX"), change), 2, 3);
    g->addWidget(txtPAXNew, 2, 4);
    g->addWidget(cmdSave, 3, 4);
    auto* transfer = new QGroupBox(QStringLiteral("Table Transfer"), this);
    auto* t = new QGridLayout(transfer);
    t->addWidget(new QLabel(QStringLiteral("Old Table"), transfer), 0, 0);
    t->addWidget(txtOld2, 0, 1);
    t->addWidget(new QLabel(QStringLiteral(">>>"), transfer), 0, 2);
    t->addWidget(new QLabel(QStringLiteral("New Table"), transfer), 0, 3);
    t->addWidget(cboNewTable2, 0, 4);
    t->addWidget(lblKOT2, 1, 4);
    t->addWidget(new QLabel(QStringLiteral("Room No."), transfer), 1, 0);
    t->addWidget(lblRoomNo, 1, 1);
    t->addWidget(cmdTableTransfer, 2, 4);
    // The form as drawn, 6375 x 4560 twips: its boxes no wider than leaves
    // it that size.
    for (QWidget* box : std::initializer_list<QWidget*>{txtOld, txtNewTabe, txtPAXOld, txtPAXNew, txtOld2, cboNewTable2})
        box->setMaximumWidth(96);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(4);
    v->addWidget(change);
    v->addWidget(transfer);
    v->addWidget(cmdClose);

    // Enter goes from the old table to the new table and on to the Change button; the PAX fields
    // are not part of this chain.
    formkit::onEnter(txtOld, [this] { txtNewTabe->setFocus(); }, formkit::asField);
    formkit::onEnter(txtNewTabe, [this] { cmdSave->setFocus(); }, formkit::asField);
    // Shows the clerk the capitals that will be sent. cmdSave_Click() converts again, so it does
    // not depend on this having run.
    formkit::onLeave(txtNewTabe, [this] { txtNewTabe->setText(txtNewTabe->text().toUpper()); }, formkit::asField);
    // The activated signal comes only from the clerk's own choice, so clearing and refilling the
    // list in Form_Load() looks up no bill.
    onSignal(cboNewTable2, &QComboBox::activated, this, [this] { ui::guarded([this] { cboNewTable2_Click(); }); });
    onClick(cmdSave, this, &TableChangeWindow::cmdSave_Click);
    onClick(cmdTableTransfer, this, &TableChangeWindow::cmdTableTransfer_Click);
    onClick(cmdClose, this, &TableChangeWindow::cmdClose_Click);
}

// The description's flag has the opposite sense: changeInArea true gives false here.
bool TableChangeWindow::isTopLevelForm() const { return !required(m_outlet.tables).changeInArea; }

void TableChangeWindow::Form_Load()
{
    cboNewTable2->clear();
    cboNewTable2->addItems(openBillTables(db(), m_outlet));
    // Filling an empty combo box selects its first entry. Without this reset a table would look
    // chosen while lblKOT2 had no bill for it.
    cboNewTable2->setCurrentIndex(-1);
}

// Starts from an empty log, so nothing of an earlier hand-over stays in it. A key missing from the
// map gives an empty string.
void TableChangeWindow::prepare(const QVariantMap& how)
{
    auto v = [&how](const char* key) { return how.value(QString::fromLatin1(key)).toString(); };
    m_log = ItemLog{};
    m_log.billNo = v("bill");
    m_log.kotNo = v("kot");
    m_log.itemName = v("item");
    m_log.itemCode = v("code");
    m_log.itemPrice = v("price");
    m_log.quantity = v("quantity");
    m_log.event = v("event");
    // The bill number, not the "kot" value, goes under the "KOT No." caption. Both save handlers
    // read the bill from this label, so its text must stay a plain number.
    lblKOT->setText(v("bill"));
    txtOld->setText(v("table"));
    // The new table and covers start equal to the old ones, so a clerk who changes only one of
    // them sends the other as it was.
    txtNewTabe->setText(v("table"));
    txtPAXOld->setText(v("pax"));
    txtPAXNew->setText(v("pax"));
    showTransferTarget(v("table"));
}

void TableChangeWindow::showTransferTarget(const QString& table)
{
    // The transfer brings another bill onto this one, at this table.
    const TableRef here = parseTableRef(m_outlet, table);
    // A bill at room 305 shows "0" as its table and "305" as its room; a bill at a table shows
    // that table and "." as the room.
    txtOld2->setText(here.kind == TableRef::Room ? QStringLiteral("0") : here.table);
    // "." as the label stands: the bill is at no room.
    lblRoomNo->setText(here.kind == TableRef::Room ? QString::number(here.room) : QStringLiteral("."));
}

// Looks up the open bill of the chosen table and shows its number in lblKOT2, where
// cmdTableTransfer_Click() reads it as the bill to bring over.
void TableChangeWindow::cboNewTable2_Click()
{
    const qint64 bill = openBillOfTable(db(), m_outlet, cboNewTable2->currentText());
    if (bill > 0)
        lblKOT2->setText(QString::number(bill));
}

void TableChangeWindow::cmdSave_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    TableChange c;
    c.bill = entry::shownWhole(lblKOT);
    c.oldTable = txtOld->text();
    c.newTable = txtNewTabe->text().toUpper();
    c.oldPax = txtPAXOld->text();
    c.newPax = txtPAXNew->text();
    c.log = m_log;
    const TableChangeResult r = changeTable(db(), m_outlet, c, clerkContext());
    // The switch has no default: a kind without a case would run on to the success message below,
    // so a new kind needs its own case here.
    switch (r.kind) {
    case TableChangeResult::NoOldTable:
        ui::msgBox(QStringLiteral("Select the old table no...!!!"), ui::Icon::Information, kWarning);
        return txtOld->setFocus();
    case TableChangeResult::NoNewTable:
        ui::msgBox(QStringLiteral("Select the new table no...!!!"), ui::Icon::Information, kWarning);
        return txtNewTabe->setFocus();
    // Missing and unusable covers get the same message, as the clerk's next step is the same.
    case TableChangeResult::NoPax:
    case TableChangeResult::BadPax:
        ui::msgBox(QStringLiteral("Enter the no. of PAX...!!!"), ui::Icon::Information, kWarning);
        return txtPAXNew->setFocus();
    case TableChangeResult::Occupied:
        ui::msgBox(QStringLiteral("The table # %1 is occupied, please select another table ...!!!").arg(c.newTable),
                   ui::Icon::Information, kWarning);
        return txtNewTabe->setFocus();
    case TableChangeResult::RoomNotInHouse:
        ui::msgBox(QStringLiteral("Room # %1 is not occupied room...!!!").arg(r.room), ui::Icon::Information, kWarning);
        // Unlike an occupied table, which stays in the field to be corrected, a room that is not
        // in house is cleared. The message takes the room from the result, not from the typed
        // text.
        txtNewTabe->clear();
        return txtNewTabe->setFocus();
    case TableChangeResult::NothingMoved:
        ui::msgBox(QStringLiteral("The bill has no open item to move ...!!!"), ui::Icon::Information, kWarning);
        return;
    case TableChangeResult::Settled:
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case TableChangeResult::Changed:
        break;
    }
    // The log values are used up by this change; a transfer made afterwards in the same window
    // carries an empty log.
    m_log = ItemLog{};
    // A transfer after the change takes its lines to where the bill stands now.
    showTransferTarget(c.newTable);
    ui::msgBox(QStringLiteral("The table/PAX is changed successfully ...!!!"), ui::Icon::Information,
               QStringLiteral("Message"));
    // Only the change is turned off. The transfer button stays enabled, so other tables' bills can
    // still be brought onto the moved bill.
    cmdSave->setEnabled(false);
}

void TableChangeWindow::cmdTableTransfer_Click()
{
    // A day closed meanwhile is said before anything else.
    if (!ui::dayStillOpen())
        return;
    // The direction matters: bill, table and room say where the lines go, and fromTable and
    // fromBill say where they come from.
    TableTransfer x;
    x.bill = entry::shownWhole(lblKOT);
    x.table = txtOld2->text();
    x.room = int(entry::shownWhole(lblRoomNo));
    x.fromTable = cboNewTable2->currentText();
    x.fromBill = entry::shownWhole(lblKOT2);
    x.log = m_log;
    const TableChangeResult r = transferTable(db(), m_outlet, x, clerkContext());
    switch (r.kind) {
    case TableChangeResult::NoOldTable:
        ui::msgBox(QStringLiteral("Select the old table no...!!!"), ui::Icon::Information, kWarning);
        return txtOld2->setFocus();
    case TableChangeResult::NothingMoved:
        ui::msgBox(QStringLiteral("The bill has no open item to move ...!!!"), ui::Icon::Information, kWarning);
        return;
    case TableChangeResult::Settled:
        ui::msgBox(QStringLiteral("This bill already receive ...!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case TableChangeResult::Changed:
        break;
    // Takes the remaining kinds, among them NoNewTable, Occupied and RoomNotInHouse; for a
    // transfer they all come down to choosing another table in the list.
    default:
        ui::msgBox(QStringLiteral("Select the new table no...!!!"), ui::Icon::Information, kWarning);
        return cboNewTable2->setFocus();
    }
    m_log = ItemLog{};
    ui::msgBox(QStringLiteral("The table is transferred successfully ...!!!"), ui::Icon::Information,
               QStringLiteral("Message"));
    cmdSave->setEnabled(false);
}

void TableChangeWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
