/*
 * Runs the window that moves an in-house guest to another room, releases a room as vacant dirty,
 * and lists or prints the room change log. The occupied room is filled in from the registration
 * form, while the vacant rooms and the day's log are read at load. Both actions check the input
 * and ask their questions first, then do the database work in one retried call and act on the
 * result kind it returns. After success the window is loaded afresh, so its lists are read again.
 * Refusals after the database work leave the window as it stands.
 */
#include "frmRoomChange.h"

#include "roomchart/chartstate.h"
#include "chartwidgets.h"
#include "roomchart/roomchange.h"
#include "frontoffice/windows/frmhotel2.h"
#include "core/sitesettings.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

namespace {
// The lines of the room change log.
const Columns kChange(QStringLiteral("tblRoomChange"), {"fldId", "Rcard", "RoomWas", "RoomNow"});
}  // namespace

using namespace roomchart;

frmRoomChange::frmRoomChange()
{
    setWindowTitle(QStringLiteral("Room Change ..."));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Room / Bed Change..."), this);
    outer->addWidget(frame);
    auto* g = new QGridLayout(frame);
    cboSingleOccupied = new QComboBox(frame);
    // Editable so that the box has a line edit, which Form_Load() needs to make the text read
    // only; without it lineEdit() would be null.
    cboSingleOccupied->setEditable(true);
    cboSingleVacant = new QComboBox(frame);
    txtRemarks = new QPlainTextEdit(frame);
    cmdChange1 = new QPushButton(QStringLiteral("&Room Change"), frame);
    txtPW = new QLineEdit(frame);
    txtPW->setObjectName(QStringLiteral("txtPW"));
    txtPW->setEchoMode(QLineEdit::Password);
    // The tip tells the user where the code asked for here is kept, as the refusal in
    // cmdVacantDarty_Click() does.
    txtPW->setToolTip(whereSiteSettingsAreSet());
    cmdVacantDarty = new QPushButton(QStringLiteral("&Vacant Dirty"), frame);
    g->addWidget(new QLabel(QStringLiteral("Occupied Rooms"), frame), 0, 0);
    g->addWidget(cboSingleOccupied, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Vacant Rooms"), frame), 1, 0);
    g->addWidget(cboSingleVacant, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Remarks :"), frame), 2, 0);
    g->addWidget(txtRemarks, 2, 1);
    g->addWidget(cmdChange1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("To make vacant dirty"), frame), 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Password"), frame), 5, 0);
    g->addWidget(txtPW, 5, 1);
    g->addWidget(cmdVacantDarty, 6, 1);

    lstRoomChange = new QListWidget(this);
    outer->addWidget(lstRoomChange, 1);
    auto* h = new QHBoxLayout;
    dtpFirst = new QDateEdit(this);
    dtpSecond = new QDateEdit(this);
    for (QDateEdit* d : {dtpFirst, dtpSecond}) {
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
    }
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    OptSingle = new QRadioButton(QStringLiteral("Single"), this);
    OptDateWise = new QRadioButton(QStringLiteral("Date Wise"), this);
    // Single printing is the default and works on the current log line; the date boxes serve
    // Search and date wise printing.
    OptSingle->setChecked(true);
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdCloseCecond = new QPushButton(QStringLiteral("&Close"), this);
    h->addWidget(new QLabel(QStringLiteral("From"), this));
    h->addWidget(dtpFirst);
    h->addWidget(new QLabel(QStringLiteral("To"), this));
    h->addWidget(dtpSecond);
    h->addWidget(cmdSearch);
    h->addWidget(OptSingle);
    h->addWidget(OptDateWise);
    h->addWidget(cmdpreview);
    h->addWidget(cmdCloseCecond);
    outer->addLayout(h);

    onClick(cmdChange1, this, &frmRoomChange::cmdChange1_Click);
    onClick(cmdVacantDarty, this, &frmRoomChange::cmdVacantDarty_Click);
    onClick(cmdSearch, this, &frmRoomChange::cmdSearch_Click);
    onClick(cmdpreview, this, &frmRoomChange::cmdpreview_Click);
    onClick(cmdCloseCecond, this, &frmRoomChange::cmdCloseCecond_Click);
    // Only these boxes pass their keys through eventFilter(), which turns Enter into a step to the
    // next control.
    for (QWidget* w : std::initializer_list<QWidget*>{cboSingleOccupied, cboSingleVacant, txtPW})
        w->installEventFilter(this);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cboSingleOccupied, "cboSingleOccupied"}, {cboSingleVacant, "cboSingleVacant"},
                           {txtRemarks, "txtRemarks"}, {cmdChange1, "cmdChange1"}, {cmdVacantDarty, "cmdVacantDarty"},
                           {cmdSearch, "cmdSearch"}, {cmdpreview, "cmdpreview"}, {cmdCloseCecond, "cmdCloseCecond"},
                           {lstRoomChange, "lstRoomChange"}, {dtpFirst, "dtpFirst"}, {dtpSecond, "dtpSecond"},
                           {OptSingle, "OptSingle"}, {OptDateWise, "OptDateWise"}});
}

// Enter leads from the occupied room to the vacant room and on to the change button, and from the
// password to the vacant dirty button. It moves the focus only; the button still has to be
// pressed.
bool frmRoomChange::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (entry::isEnterKey(key)) {
            if (o == cboSingleOccupied)
                cboSingleVacant->setFocus();
            else if (o == cboSingleVacant)
                cmdChange1->setFocus();
            else if (o == txtPW)
                cmdVacantDarty->setFocus();
            // Enter is consumed here, so neither the box nor the base form sees it. Other keys
            // fall through to the base filter.
            return true;
        }
    }
    return Form::eventFilter(o, e);
}

// Shows log rows in the order the query gave them, for both the load and the search. The rows must
// hold the four columns of kChange, since they are read by name.
void frmRoomChange::listLog(const RecordSet& rows)
{
    lstRoomChange->clear();
    for (int i = 0; i < rows.rowCount(); ++i)
        lstRoomChange->addItem(logLine(qint64(variantNumber(rows.at(i, "fldId"))), variantText(rows.at(i, "Rcard")),
                                       variantText(rows.at(i, "RoomWas")), variantText(rows.at(i, "RoomNow"))));
    // Selecting the first line means that a single print has a line to work on at once, unless the
    // log is empty.
    if (lstRoomChange->count() > 0)
        lstRoomChange->setCurrentRow(0);
}

void frmRoomChange::Form_Load()
{
    Database& d = db();
    cboSingleVacant->clear();
    for (int room : vacantRoomsForChange(d))
        cboSingleVacant->addItem(QString::number(room));
    // Adding items selects the first one by itself. Clearing that selection leaves the text empty,
    // so cmdChange1_Click() refuses until a room has been picked on purpose.
    cboSingleVacant->setCurrentIndex(-1);
    // Its text comes from the registration form.
    cboSingleOccupied->lineEdit()->setReadOnly(true);
    // Newest first, so the line selected by listLog() is the latest change of the business day.
    listLog(d.query(kChange.select(QStringLiteral("FROM tblRoomChange WHERE Date = ? ORDER BY fldId DESC")),
                    {G().BusinessDate}));
    dtpFirst->setDate(G().BusinessDate);
    dtpSecond->setDate(G().BusinessDate);
    move(0, 0);
    // The design size comes to 529 by 406 pixels.
    resize(px(7935), px(6090));
}

// The window is unloaded and shown anew, so the handlers make this their last step and touch no
// member afterwards.
frmRoomChange& frmRoomChange::reload() { return reloadForm<frmRoomChange>(); }

// Moves the guest after a confirmation, the input checks and the rate question. The checks made
// here spare the user needless questions; changeRoom() has the last word, as a bill or a check-in
// may arrive from another workstation in between.
void frmRoomChange::cmdChange1_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to change the room ?"), ui::Icon::Question, QStringLiteral("Warning"),
                   ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    const QString occupied = cboSingleOccupied->currentText();
    const QString vacant = cboSingleVacant->currentText();
    if (occupied.isEmpty()) {
        ui::msgBox(QStringLiteral("Select the Occupied room #...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        cboSingleOccupied->setFocus();
        return;
    }
    if (vacant.isEmpty()) {
        ui::msgBox(QStringLiteral("Select the Vacant room #...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        cboSingleVacant->setFocus();
        return;
    }
    // Used for the early bill check and its message. The change itself gets the texts as shown and
    // returns the numbers it worked with in the result.
    const int oldRoom = roomNumberOf(occupied);
    // Shared by the early check and the PendingBill result, so both refusals read the same.
    auto refusePending = [oldRoom](const QString& outlet) {
        ui::msgBox(QStringLiteral("Sorry, %1 has %2 bill pending...").arg(oldRoom).arg(outlet), ui::Icon::Information,
                   QStringLiteral("Warning"));
    };
    // The returned text names the outlet with the open bill; an empty one means that nothing is
    // pending.
    const QString pending = pendingBillOf(db(), oldRoom, G().BusinessDate);
    if (!pending.isEmpty()) {
        refusePending(pending);
        return;
    }
    if (txtRemarks->toPlainText().isEmpty()) {
        ui::msgBox(QStringLiteral("You can not change the room without any remarks ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtRemarks->setFocus();
        return;
    }
    // Asked before the change, so that no question waits while rooms are held.
    RoomChangeData data;
    data.occupiedText = occupied;
    data.vacantText = vacant;
    data.remarks = txtRemarks->toPlainText();
    // Yes is the default answer and keeps the rate. The result's rate field later decides which
    // boxes of the registration form are rewritten.
    data.keepRate = ui::msgBox(QStringLiteral("Do you want to keep the rate same ?"), ui::Icon::Question,
                               QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes;

    RoomChangeResult r;
    // The result is assigned whole, so a repeated run leaves only the last outcome. Messages stay
    // outside the lambda, where they can neither appear twice nor hold up the database work.
    db().retrying([&] { r = changeRoom(db(), clerkContext(), data); });
    // Only Changed goes on past the switch. Each refusal returns without a reload, so the remarks
    // and the chosen rooms stay for another try.
    switch (r.kind) {
    case RoomChangeResult::PendingBill:
        refusePending(r.pendingOutlet);
        return;
    case RoomChangeResult::NoStay:
        ui::msgBox(QStringLiteral("There is no guest in room # %1 to move...!!!").arg(r.oldRoom), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case RoomChangeResult::RoomTaken:
        ui::msgBox(QStringLiteral("The room # %1 is not vacant any more, please select another room...!!!").arg(r.newRoom),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case RoomChangeResult::Changed:
        break;
    }
    ui::msgBox(QStringLiteral("Changed the room # %1 to %2 successfully...!!!").arg(r.oldRoom).arg(r.newRoom),
               ui::Icon::Information, QStringLiteral("Information"));
    // The registration form that opened the window shows the moved stay.
    if (QWidget* w = forms::findInstance(typeid(frmhotel2))) {
        // The cast relies on the lookup by exact type just above; with no registration form open,
        // the whole block is skipped.
        frmhotel2& reg = *static_cast<frmhotel2*>(w);
        // A new rate leaves the form's rate and discount boxes alone. A kept rate is written back,
        // and a kept discounted one brings its amount and percentage too.
        if (r.rate != RoomChangeResult::Rate::New)
            reg.txt1[19]->setText(r.drate.toString());
        if (r.rate == RoomChangeResult::Rate::KeptDiscounted) {
            reg.txt1[23]->setText(r.discountAmount.toString());
            reg.txt1[21]->setText(r.discountPercent.toString());
        }
        // Room and type are set whatever happened to the rate: after a move from 101 to 205 this
        // box reads 205.
        reg.txt1[15]->setText(QString::number(r.newRoom));
        reg.txt1[20]->setText(r.newRoomType);
    }
    // Reads the vacant rooms and the day's log again, so the room just taken is no longer offered
    // from the old list.
    reload();
}

// Releases the occupied room once the code matches, the user confirms and nothing is owed. The
// balance is tested twice, here for an early answer and again through the result of
// makeVacantDirty().
void frmRoomChange::cmdVacantDarty_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const QString occupied = cboSingleOccupied->currentText();
    if (occupied.isEmpty()) {
        ui::msgBox(QStringLiteral("Select the Occupied room #...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        cboSingleOccupied->setFocus();
        return;
    }
    if (!vacantDirtyCodeMatches(db(), txtPW->text())) {
        ui::msgBox(QStringLiteral("Invalid Password, Please Try Again...!!!\n\n") + whereSiteSettingsAreSet(),
                   ui::Icon::Information, QStringLiteral("Warning"));
        // The wrong entry is removed and the focus returned, so the next try starts from an empty
        // box.
        txtPW->clear();
        txtPW->setFocus();
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to make the room # ") + occupied + QStringLiteral(" vacant dirty...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        // Answering No resets the whole window, which also drops the password typed.
        reload();
        return;
    }
    const int room = roomNumberOf(occupied);
    auto refuseOwing = [room](const Money& balance) {
        ui::msgBox(QStringLiteral("Your payment not received for room # %1 the balance = %2").arg(room).arg(balance.toString()),
                   ui::Icon::Information, QStringLiteral("Warning"));
    };
    const Money balance = vacantDirtyBalance(db(), room);
    // Only a positive balance stops the release: 300 is refused, while zero or a credit of 50 goes
    // on.
    if (balance > Money()) {
        refuseOwing(balance);
        return;
    }
    VacantDirtyResult r;
    // Nothing is asked or shown inside the lambda, for the same reason as in cmdChange1_Click().
    db().retrying([&] { r = makeVacantDirty(db(), clerkContext(), room); });
    switch (r.kind) {
    case VacantDirtyResult::Owing:
        // Shows the balance from the result rather than the one read earlier, since a charge may
        // have been posted in between.
        refuseOwing(r.balance);
        return;
    case VacantDirtyResult::NoStay:
        ui::msgBox(QStringLiteral("There is no guest in room # %1...!!!").arg(room), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case VacantDirtyResult::Released:
        break;
    }
    ui::msgBox(QStringLiteral("Checkout the room # ") + occupied + QStringLiteral(" successfully...!!!"),
               ui::Icon::Information, QStringLiteral("Information"));
    reload();
}

void frmRoomChange::cmdSearch_Click()
{
    // Both dates are included and the oldest change comes first, the reverse of the list at load.
    // A From date after the To date finds nothing.
    listLog(db().query(kChange.select(QStringLiteral("FROM tblRoomChange WHERE Date BETWEEN ? AND ? ORDER BY fldId")),
                       {dtpFirst->date(), dtpSecond->date()}));
}

// Prints either the changes between the two dates or the one selected line. Date wise printing
// queries the table itself, so it needs no search beforehand and ignores what the list shows.
void frmRoomChange::cmdpreview_Click()
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRoomChange.rpt");
    if (OptDateWise->isChecked()) {
        r.selection = QStringLiteral("SELECT * FROM tblRoomChange WHERE Date BETWEEN ? AND ? ORDER BY fldId");
        r.params = {dtpFirst->date(), dtpSecond->date()};
    } else {
        // A single print needs a line of the log.
        if (!lstRoomChange->currentItem())
            return;
        r.selection = QStringLiteral("SELECT * FROM tblRoomChange WHERE fldId = ?");
        // The list keeps no separate key, so the log number is read back from the first six
        // characters of the line. Any change to the layout made by logLine() must keep the number
        // there, or the wrong record is printed.
        r.params = {qint64(LeadingNumber(lstRoomChange->currentItem()->text().left(6)))};
    }
    report::ReportLaunch(CrystalReport1, r);
}

void frmRoomChange::cmdCloseCecond_Click() { Unload(); }

}  // namespace hotel
