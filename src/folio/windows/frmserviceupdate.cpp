/*
 * Lists a room's lines for a date range and writes them back divided between the company bill and
 * the guest bill. Enter leads from the room to the first date and then to the last, where the list
 * is filled and Update is switched on. The tick on a line is the whole of the edit: nothing is
 * stored until cmdSave_Click collects the ticks and hands both groups over in one call. The list
 * holds each line's itemid, so it is both the display and the data that is saved.
 */
#include "frmserviceupdate.h"

#include "folio/foliolines.h"
#include "folio/servicetransfer.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace hotel {

frmServiceUpdate::frmServiceUpdate()
{
    setWindowTitle(QStringLiteral("ServiceEdit"));
    setObjectName(QStringLiteral("frmServiceUpdate"));
    auto* g = new QGridLayout(this);
    txtRoom = new QLineEdit(this);
    txtdate = new QDateEdit(this);
    txtdate1 = new QDateEdit(this);
    for (QDateEdit* d : {txtdate, txtdate1}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    lstVwService = new QTreeWidget(this);
    lstVwService->setColumnCount(9);
    lstVwService->setHeaderLabels(
        {"Room No", "Bill No.", "Date", "Service Name", "Amount", "Credit", "Service", "G.Tax", "Paymode"});
    lstVwService->setRootIsDecorated(false);
    // These two boxes are the key to the list: a ticked line goes to the company, an unticked one
    // to the guest. Saving reads the ticks of the lines, not these boxes.
    Check1 = new QCheckBox(QStringLiteral(" = Company Bill"), this);
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral(" = Guest Bill"), this);
    cmdSave = new QPushButton(QStringLiteral("&Update"), this);
    cmdNew = new QPushButton(QStringLiteral("&Cancle"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* strip = new QGroupBox(this);
    auto* s = new QGridLayout(strip);
    s->addWidget(new QLabel(QStringLiteral("EDIT BY :"), strip), 0, 0);
    s->addWidget(new QLabel(QStringLiteral("Room No"), strip), 0, 1);
    s->addWidget(txtRoom, 0, 2);
    s->addWidget(new QLabel(QStringLiteral("Date"), strip), 0, 3);
    s->addWidget(txtdate, 0, 4);
    s->addWidget(new QLabel(QStringLiteral("To"), strip), 0, 5);
    s->addWidget(txtdate1, 0, 6);
    g->addWidget(heading(QStringLiteral("Service Transfer Form"), this), 0, 0, 1, 3);
    g->addWidget(strip, 1, 0, 1, 3);
    g->addWidget(lstVwService, 2, 0, 1, 3);
    g->addWidget(Check1, 3, 0);
    g->addWidget(Check2, 3, 1);
    g->addWidget(cmdSave, 4, 0);
    g->addWidget(cmdNew, 4, 1);
    g->addWidget(cmdClose, 4, 2);
    entry::rowBox(txtRoom, QStringLiteral("Room No"), entry::kLargestRoomNo);
    formkit::onEnter(txtRoom, [this] { txtRoom_KeyDown(); }, formkit::asField);
    formkit::onEnter(txtdate, [this] { txtdate_KeyDown(); }, formkit::asField);
    formkit::onEnter(txtdate1, [this] { txtdate1_KeyDown(); }, formkit::asField);
    onClick(cmdSave, this, &frmServiceUpdate::cmdSave_Click);
    onClick(cmdNew, this, &frmServiceUpdate::cmdNew_Click);
    onClick(cmdClose, this, &frmServiceUpdate::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtRoom, "txtRoom"}, {txtdate, "txtdate"}, {txtdate1, "txtdate1"},
                           {lstVwService, "lstVwService"}, {Check1, "Check1"}, {Check2, "Check2"},
                           {cmdSave, "cmdSave"}, {cmdNew, "cmdNew"}, {cmdClose, "cmdClose"}});
}

// Update stays off until Enter in the second date box has run a listing.
void frmServiceUpdate::Form_Load()
{
    move(0, 0);
    cmdSave->setEnabled(false);
}

// Enter on the room puts both dates back to the business date, so another range has to be entered
// after the room, not before it.
void frmServiceUpdate::txtRoom_KeyDown()
{
    txtdate->setDate(G().BusinessDate);
    txtdate1->setDate(G().BusinessDate);
    txtdate->setFocus();
}

void frmServiceUpdate::txtdate_KeyDown() { txtdate1->setFocus(); }

// The room box read by its kind ("12abc" and "1,5" are no room, not room
// 12 or 15); otherwise its refusal naming the box.
static std::optional<qint64> typedRoom(QLineEdit* box) { return entry::typedWhole(box); }

// The old list is cleared before the room is checked, so a refused room leaves no lines of an
// earlier room to be saved. With an empty room box Update is still switched on, and cmdSave_Click
// then stops at the empty list.
void frmServiceUpdate::txtdate1_KeyDown()
{
    lstVwService->clear();
    // An empty room box lists nothing and asks nothing; a text that is no
    // room is refused naming the box.
    const bool empty = txtRoom->text().trimmed().isEmpty();
    if (!empty && !typedRoom(txtRoom))
        return;
    if (!empty)
        FlxDisplay();
    cmdSave->setEnabled(true);
}

// Adds to the list without clearing it; the caller has to do that first. The room is read as money
// and cut to its whole part: 205 is 205,000,000 millionths, which the division brings back to 205.
// An unreadable box counts as room 0.
void frmServiceUpdate::FlxDisplay()
{
    for (const folio::TransferLine& l :
         folio::transferLines(db(), int(entry::typedPeek(txtRoom).value_or(Money()).millionths() / Money::kUnitsPerTaka), txtdate->date(), txtdate1->date())) {
        auto* item = new QTreeWidgetItem(lstVwService);
        const QString cells[] = {QString::number(l.room), l.billno, l.date.toString(QStringLiteral("MM/dd/yyyy")),
                                 l.sname, l.ammount.toString(), l.credit.toString(), l.service.toString(),
                                 l.tax.toString(), QString::number(l.cto)};
        for (int c = 0; c < 9; ++c)
            item->setText(c, cells[c]);
        // The itemid is not shown in a column; cmdSave_Click reads it back from this role of
        // column 0.
        item->setData(0, Qt::UserRole, l.itemid);
        item->setCheckState(0, l.cto == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void frmServiceUpdate::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (lstVwService->topLevelItemCount() == 0)
        return;  // nothing listed, nothing to divide
    // The room read by its kind; its audit row quotes the box as the clerk
    // left it.
    if (!typedRoom(txtRoom))
        return;
    // Every listed line goes into one of the two groups, changed or not: five lines with two
    // ticked give two company and three guest itemids.
    QVector<qint64> company, guest;
    for (int i = 0; i < lstVwService->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstVwService->topLevelItem(i);
        (item->checkState(0) == Qt::Checked ? company : guest) << item->data(0, Qt::UserRole).toLongLong();
    }
    const folio::TransferResult r = folio::saveServiceTransfer(db(), clerkContext(), txtRoom->text(), company, guest);
    if (r.kind == folio::TransferResult::NothingListed)
        return;
    // A refusal leaves the list and its ticks as they are; the form is emptied after a successful
    // save.
    if (r.kind == folio::TransferResult::NotOpen) {
        ui::msgBox(folio::linesNotOpenMessage(r.notOpen), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("All Services are devided by Guest Bill/Company Bill successfully"), ui::Icon::None,
               QStringLiteral("Save"));
    cmdNew_Click();
}

void frmServiceUpdate::cmdNew_Click()
{
    lstVwService->clear();
    txtRoom->clear();
    txtdate->setDate(G().BusinessDate);
    txtdate1->setDate(G().BusinessDate);
    txtRoom->setFocus();
}

void frmServiceUpdate::cmdClose_Click() { Unload(); }

}  // namespace hotel
