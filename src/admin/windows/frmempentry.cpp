/*
 * Keeps the list of waiters: new ones go in from three boxes, existing ones are corrected or
 * deleted in the grid, and each change is a call into admin/waiters.h. bindGrid reads the table
 * back and stamps every row with the id it was read with; edit and delete find their waiter by
 * that stamp, not by the text on screen. The results of all three calls go through answer, which
 * shows a refusal and moves the focus. cmdNewEntry_Click also serves as the reset after a
 * successful save.
 */
#include "frmempentry.h"


#include "admin/waiters.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/textfit.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;


frmEmpEntry::frmEmpEntry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmEmpEntry"));
    setWindowTitle(QStringLiteral("Employee Entry..."));
    txtEmployeeId = make<QLineEdit>(this, "txtEmployeeId");
    txtEmployeeName = make<QLineEdit>(this, "txtEmployeeName");
    txtEmployeeAddress = make<QLineEdit>(this, "txtEmployeeAddress");
    // The id is any whole number its column holds; past that it is refused
    // naming the box.
    entry::countBox(txtEmployeeId, QStringLiteral("Employee Id"), admin::kLeastWaiterId, admin::kMostWaiterId);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New Entry"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Edit Entry"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    DataGrid1 = formkit::grid(this, "DataGrid1", {QStringLiteral("Employee Id"), QStringLiteral("Employee Name"),
                                                 QStringLiteral("Address")});
    textfit::captionsWhole(DataGrid1);
    formkit::enterAsTab(DataGrid1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Employee Entry Screen"), this));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Employee Id"), this), 0, 0);
    g->addWidget(txtEmployeeId, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Employee Name"), this), 1, 0);
    g->addWidget(txtEmployeeName, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Employee Address"), this), 2, 0);
    g->addWidget(txtEmployeeAddress, 2, 1);
    lay->addLayout(g);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdSave, cmdEditEntry, Cmddelete, cmdClose})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    lay->addWidget(DataGrid1, 1);

    onClick(cmdNewEntry, this, &frmEmpEntry::cmdNewEntry_Click);
    onClick(cmdSave, this, &frmEmpEntry::cmdSave_Click, QStringLiteral("The employee could not be saved"));
    onClick(cmdEditEntry, this, &frmEmpEntry::cmdEditEntry_Click, QStringLiteral("The employee could not be changed"));
    onClick(Cmddelete, this, &frmEmpEntry::Cmddelete_Click, QStringLiteral("The employee could not be deleted"));
    onClick(cmdClose, this, &frmEmpEntry::cmdClose_Click);
    formkit::onFocus(DataGrid1, [this] { DataGrid1_GotFocus(); });
    formkit::onLeave(DataGrid1, [this] { DataGrid1_LostFocus(); });
    const QList<QWidget*> order = {txtEmployeeId, txtEmployeeName, txtEmployeeAddress, cmdSave};
    // Enter walks along the list: i = 0 leads from the id to the name, 1 from the name to the
    // address, 2 from the address to cmdSave. The target is captured by value because the list is
    // gone once the constructor returns.
    for (int i = 0; i < 3; ++i) {
        QWidget* next = order[i + 1];
        formkit::onKey(order[i], [next](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            next->setFocus();
            return true;
        });
    }
}

void frmEmpEntry::Form_Load()
{
    move(0, 0);
    bindGrid();
}

void frmEmpEntry::bindGrid()
{
    const RecordSet rs = db().query(QStringLiteral("Select waiterno, Name, Address from tblWaiter order by waiterno"));
    // The loop below pairs grid row r with record r, so the rows must not be reordered between the
    // fill and the stamping.
    formkit::fillGrid(DataGrid1, rs, true);
    // The id each row was read with, so that an edit of the id cell finds its row.
    for (int r = 0; r < DataGrid1->rowCount(); ++r)
        DataGrid1->item(r, 0)->setData(Qt::UserRole, int(rs.row(r).integer(QStringLiteral("waiterno"))));
}

// Returns true only for Saved, and then shows nothing and leaves the focus alone. The three
// empty-box kinds send the focus to their own box whatever the caller passed; the other kinds use
// the caller's widget, and null leaves the focus where it is.
bool frmEmpEntry::answer(int kind, QWidget* at)
{
    using K = admin::WaiterSaveResult;
    QString text;
    switch (K::Kind(kind)) {
    case K::Saved: return true;
    case K::IdEmpty: text = QStringLiteral("Insert the (Employee Id)...!!!"); at = txtEmployeeId; break;
    case K::NameEmpty: text = QStringLiteral("Insert the (Employee Name)...!!!"); at = txtEmployeeName; break;
    case K::AddressEmpty: text = QStringLiteral("Insert the (Employee Address)...!!!"); at = txtEmployeeAddress; break;
    case K::BadId: text = entry::typedRefusal(*entry::typedBox(txtEmployeeId), QString()); break;
    case K::DuplicateId: text = QStringLiteral("This Employee Id is already in use ...!!!"); break;
    case K::NotFound: text = QStringLiteral("This employee is no longer in the list ...!!!"); break;
    }
    ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
    if (at)
        at->setFocus();
    return false;
}

void frmEmpEntry::cmdNewEntry_Click()
{
    bindGrid();
    for (QLineEdit* e : {txtEmployeeId, txtEmployeeName, txtEmployeeAddress})
        e->clear();
    cmdSave->setEnabled(true);
    cmdEditEntry->setEnabled(false);
    Cmddelete->setEnabled(false);
    DataGrid1->setEnabled(true);
    txtEmployeeId->setFocus();
}

void frmEmpEntry::cmdSave_Click()
{
    // The empty boxes are said first, in their order; then the id is read
    // by its box's one reader, which refuses it naming the box.
    QString id = txtEmployeeId->text();
    // With any box empty the raw text goes on to addWaiter, so that answer can name the empty box.
    // An id that cannot be read ends the save here, with all three boxes left as typed.
    if (!id.isEmpty() && !txtEmployeeName->text().isEmpty() && !txtEmployeeAddress->text().isEmpty()) {
        const std::optional<qint64> typed = entry::typedWhole(txtEmployeeId);
        if (!typed)
            return;
        id = QString::number(*typed);
    }
    const admin::WaiterSaveResult r = admin::addWaiter(db(), {id, txtEmployeeName->text(), txtEmployeeAddress->text()});
    if (!answer(r.kind, txtEmployeeId))
        return;
    // No message confirms the save: the main window's status line does.
    ui::statusNote(QStringLiteral("Saved: waiter %1, %2").arg(txtEmployeeId->text().trimmed(), txtEmployeeName->text().trimmed()));
    // Clears the boxes, so the status note above has to read them first.
    cmdNewEntry_Click();
    cmdEditEntry->setEnabled(false);
}

void frmEmpEntry::DataGrid1_GotFocus() { Cmddelete->setEnabled(true); }

// Turns the name and address of the current row to upper case in the grid alone; nothing is
// written to the database here. When a button takes the focus from the grid this runs first, so
// cmdEditEntry_Click then reads the upper-case text.
void frmEmpEntry::DataGrid1_LostFocus()
{
    const int r = DataGrid1->currentRow();
    if (r < 0)
        return;
    for (int c : {1, 2}) {
        QTableWidgetItem* i = DataGrid1->item(r, c);
        if (i && !i->text().isEmpty())
            i->setText(i->text().toUpper());
    }
}

void frmEmpEntry::cmdEditEntry_Click()
{
    const int r = DataGrid1->currentRow();
    if (r < 0)
        return;
    // The id as stored, which may differ from the cell: a row read as 7 and retyped as 9 is looked
    // up by 7 and saved as 9.
    const int oldId = DataGrid1->item(r, 0)->data(Qt::UserRole).toInt();
    // The id cell is read as the id box is: any whole number its column holds.
    const entry::TypedBox idKind = *entry::typedBox(txtEmployeeId);
    const std::optional<Money> id = entry::typedRead(idKind, formkit::cell(DataGrid1, r, 0));
    if (!id) {
        ui::msgBox(entry::typedRefusal(idKind, formkit::cell(DataGrid1, r, 0)), ui::Icon::Information,
                   QStringLiteral("Warning"));
        DataGrid1->setFocus();
        return;
    }
    // The id was read as Money, which counts in millionths, so the division gives the whole number
    // back: 12 is held as 12000000 and goes out as "12". The grid is read again only after a
    // success; a refused row keeps what was typed, ready to be corrected.
    if (answer(admin::updateWaiter(db(), oldId,
                                   {QString::number(id->millionths() / Money::kUnitsPerTaka), formkit::cell(DataGrid1, r, 1),
                                    formkit::cell(DataGrid1, r, 2)})
                   .kind,
               nullptr))
        bindGrid();
    DataGrid1->setFocus();
}

void frmEmpEntry::Cmddelete_Click()
{
    const int r = DataGrid1->currentRow();
    if (r < 0)
        return;
    // Taken from the stamp, so an id cell edited but not saved cannot turn the deletion to another
    // waiter.
    const int id = DataGrid1->item(r, 0)->data(Qt::UserRole).toInt();
    answer(admin::deleteWaiter(db(), id).kind, nullptr);
    // Done after a refusal too, so that a waiter who is no longer in the table also leaves the
    // grid. Cmddelete then stays off until the grid gets the focus again.
    bindGrid();
    Cmddelete->setEnabled(false);
}

// Inside the main window the parent is an MDI frame, which has to be hidden as well or it would
// stay behind empty; with any other parent, or none, the cast gives null.
void frmEmpEntry::cmdClose_Click()
{
    // Hidden, not unloaded: shown again, it is as it was left.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    hide();
}

}  // namespace hotel
