/*
 * Takes one room's status, period and remark and hands them to saveRoomStatus as a single entry.
 * The form works in a cycle: loading sets the dates and locks Save, New opens the boxes and Save,
 * and a stored entry locks Save again until the next New. The Enter key walks the clerk through
 * the boxes in order. The start of the period is always written by the code, while the end is the
 * clerk's to choose.
 */
#include "frmroomstatus.h"
#include "core/businessdate.h"

#include "roomchart/roomstatus.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace roomchart;

frmroomstatus::frmroomstatus()
{
    setWindowTitle(QStringLiteral("Room Status Entry"));
    auto* g = new QGridLayout(this);
    txtRoom = new QLineEdit(this);
    // A room's number: "101abc" or "1.5" names no room, and is refused naming
    // the box rather than setting the status of room 101 or 1.
    entry::rowBox(txtRoom, QStringLiteral("Room No"), entry::kLargestRoomNo);
    Combo1 = new QComboBox(this);
    Combo1->addItems(offeredStatuses());
    // No status is chosen beforehand, so currentText() stays empty until the clerk picks one; the
    // Enter handling and the save both meet that empty text.
    Combo1->setCurrentIndex(-1);
    txtre = new QLineEdit(this);
    DTPicker1 = new QDateEdit(this);
    DTPicker2 = new QDateEdit(this);
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
    }
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(new QLabel(QStringLiteral("Room No"), this), 0, 0);
    g->addWidget(txtRoom, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Room Status"), this), 1, 0);
    g->addWidget(Combo1, 1, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(DTPicker1);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DTPicker2);
    g->addLayout(period, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Remarks"), this), 3, 0);
    g->addWidget(txtre, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    g->addLayout(buttons, 4, 0, 1, 2);
    // The boxes stay closed until cmdNew_Click enables the same three.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRoom, Combo1, txtre})
        w->setEnabled(false);
    onClick(cmdNew, this, &frmroomstatus::cmdNew_Click);
    onClick(cmdSave, this, &frmroomstatus::cmdSave_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtRoom, Combo1, txtre})
        w->installEventFilter(this);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtRoom, "txtRoom"}, {txtre, "txtre"}, {Combo1, "Combo1"}, {DTPicker1, "DTPicker1"},
                           {DTPicker2, "DTPicker2"}, {cmdNew, "cmdNew"}, {cmdSave, "cmdSave"}, {cmdClose, "cmdClose"}});
}

// Enter goes from the room to the status, then to the remark, then to Save. An empty room number
// or an unchosen status holds the focus where it is.
bool frmroomstatus::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (entry::isEnterKey(key)) {
            if (o == txtRoom && !txtRoom->text().isEmpty())
                Combo1->setFocus();
            else if (o == Combo1)
                txtre->setFocus();
            else if (o == txtre && !Combo1->currentText().isEmpty())
                cmdSave->setFocus();
            // Enter ends here even when the focus did not move, so the box itself never handles
            // it; other keys go on to the base class.
            return true;
        }
    }
    return Form::eventFilter(o, e);
}

void frmroomstatus::Form_Load()
{
    CenterForm(this, 0);
    const QDate business = storedBusinessDate(db(), G().BusinessDate);
    DTPicker1->setDate(business);
    DTPicker2->setDate(business);
    // Only the end date stays open to the clerk. The start is set here and again at each save.
    DTPicker1->setEnabled(false);
    cmdSave->setEnabled(false);
}

// Must run before a first save, since loading leaves Save disabled. It empties the room number
// alone: after saving room 101 with a remark, the next entry starts with no room but with the same
// status, remark and end date.
void frmroomstatus::cmdNew_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtRoom, Combo1, txtre})
        w->setEnabled(true);
    txtRoom->clear();
    txtRoom->setFocus();
    cmdSave->setEnabled(true);
}

// Every refusal returns early and leaves the typed values and the Save button as they were, so the
// clerk can correct one box and press Save again. Only a stored entry reaches the lines after the
// switch.
void frmroomstatus::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    const bool open = ui::dayStillOpen();
    // The period starts on the business date: a window opened on a day closed
    // since would store, and audit, a period begun on the closed day.
    DTPicker1->setDate(G().BusinessDate);
    // The stop comes after the start date is written, so the box already shows the current
    // business date when the clerk tries again.
    if (!open)
        return;
    // An empty room number ends the save without a message.
    if (txtRoom->text().isEmpty())
        return;
    if (!entry::typedWhole(txtRoom))
        return;
    RoomStatusEntry e;
    e.roomText = txtRoom->text();
    e.shownStatus = Combo1->currentText();
    e.from = DTPicker1->date();
    e.to = DTPicker2->date();
    e.remarks = txtre->text();
    e.department = G().UserDepartment;
    RoomStatusResult r;
    // The result is assigned whole inside the lambda, so a repeated try replaces the earlier
    // answer. The messages wait until after the call and are shown once, for the final result.
    db().retrying([&] { r = saveRoomStatus(db(), clerkContext(), e); });
    switch (r.kind) {
    case RoomStatusResult::Nothing:
        return;
    case RoomStatusResult::Occupied:
        ui::msgBox(QStringLiteral("This room is occupied...!!!"), ui::Icon::None, QStringLiteral("Warning"));
        return;
    // The number was typed correctly but matches no room; the focus returns to the room box with
    // the number still in it.
    case RoomStatusResult::NotARoom:
        ui::msgBox(QStringLiteral("There is no room # %1...!!!").arg(e.roomText), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtRoom->setFocus();
        return;
    case RoomStatusResult::NoStatus:
        ui::msgBox(QStringLiteral("Please select the room status...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        Combo1->setFocus();
        return;
    case RoomStatusResult::Saved:
        break;
    }
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    // Another save needs New first, so a second press cannot store the same entry again.
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmroomstatus::cmdClose_Click() { Unload(); }

}  // namespace hotel
