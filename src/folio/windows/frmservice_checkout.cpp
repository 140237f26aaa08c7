// The bill tab and the check-out of the service entry form: the room loads,
// the open folio's guest and company bills, the access words, the check-out
// and the hold check-out. Every save is one logic call (folio/checkout.h);
// its questions are asked before it and its messages and the final bill
// shown after its transaction has ended.

#include "frmservice.h"
#include "frmfuplicate.h"

#include "folio/checkout.h"
#include "folio/groupcheckout.h"
#include "frmgroupsubdue.h"
#include "frmnewmasterroom.h"
#include "folio/guestbill.h"
#include "core/sitesettings.h"
#include "desktop/entry.h"
#include "core/audit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/statusnote.h"
#include "desktop/ui.h"
#include "desktop/options.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

namespace hotel {

using namespace folio;

namespace {

const QString kTitle = QStringLiteral("Check Out");

// The refusal of a room without folio lines; for the master room of a group
// checked out as one, with rooms still in house, a second line says what can be done now: the
// sub rooms with folio lines leave singly; a sub room without one, and the
// master, once the day close has posted its rent (the group's rent is
// carried to the master then).
QString noServiceRefusal(int room, bool asMaster)
{
    const QString refusal = QStringLiteral("Room can not check out without any service ... !!!");
    // A room checked out on its own is no group's master here, whatever
    // group its stay is in.
    if (!asMaster)
        return refusal;
    const SubRoomDues d = groupCheckOutDues(db(), room);
    if (!d.masterFound || d.subRooms.isEmpty())
        return refusal;
    const QVector<int> waiting = subRoomsWithoutLines(db(), d);
    QStringList leave, wait;
    for (int r : d.subRooms)
        (waiting.contains(r) ? wait : leave) << QString::number(r);
    const auto rooms = [](const QStringList& list) {
        return (list.size() == 1 ? QStringLiteral("room ") : QStringLiteral("rooms ")) + list.join(QStringLiteral(", "));
    };
    QString said = QStringLiteral("Room %1 is the master room of its group: ").arg(room);
    if (!leave.isEmpty())
        said += rooms(leave) + QStringLiteral(" can check out singly now; ");
    if (wait.isEmpty())
        said += QStringLiteral("the master room checks out once the day close has posted its rent.");
    else
        said += rooms(wait) + QStringLiteral(" and the master room have no folio line yet and check out once the day "
                                             "close has posted their rent.");
    return refusal + QLatin1Char('\n') + said;
}

}  // namespace

// ------------------------------------------------------------------ bills

void frmservice::LoadBillRoom()
{
    const std::optional<qint64> typed = entry::typedWhole(Text17);
    if (!typed)
        return;
    const int room = int(*typed);
    BillRoomFound = db().exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"), {room});
    Command1->setEnabled(BillRoomFound);
    Command2->setEnabled(BillRoomFound);
    if (BillRoomFound) {
        focusTo(Command2);
    } else {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        Text17->clear();
        focusTo(Text17);
    }
}

static void printOpenBill(frmservice& f, int cto, const QString& action)
{
    const std::optional<qint64> typed = entry::typedWhole(f.Text17);
    if (!typed)
        return;
    const int room = int(*typed);
    const QVariant rcard = db().scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"), {room});
    if (rcard.isNull()) {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        return;
    }
    BillLineSet set;
    set.rcard = variantText(rcard);
    set.openOnly = true;
    set.cto = cto;
    report::ReportRequest r = guestBillReport(db(), set, {room, f.DollarRate, variantText(G().UserId)});
    r.formula(QStringLiteral("forCheckout"), QString());
    report::ReportLaunch(f.BillReport, r);
    f.AuditAction = action;
    f.AuditWhat = QStringLiteral("Bill Preview Room No. : ") + f.Text17->text();
    writeAudit(db(), QStringLiteral("Service Entry Form"), f.AuditAction, f.AuditWhat);
}

void frmservice::Command2_Click() { printOpenBill(*this, 0, QStringLiteral("Guest Bill Preview")); }
void frmservice::Command1_Click() { printOpenBill(*this, 1, QStringLiteral("Company Bill Preview")); }
void frmservice::cmdSplitBill_Click() { windows::open(QStringLiteral("frmServiceSplit")); }

// ------------------------------------------------------------------ access words

void frmservice::Text29_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    const CheckOutAccess mode = checkOutAccess(db(), Text29->text());
    if (mode == CheckOutAccess::None && CloseAccessTyped())
        return;
    if (mode == CheckOutAccess::None) {
        ui::msgBox(QStringLiteral(" sorry wrong password try again\n\n") + whereSiteSettingsAreSet(), ui::Icon::Critical,
                   QString(), ui::Buttons::OkCancel, ui::Answer::Ok);
        Text29->clear();
        focusTo(Text29);
        return;
    }
    CheckOutMode = checkOutModeName(mode);
    cmdadjust->setEnabled(true);
    txtrrr->setEnabled(true);
    cmdCheckOut->setEnabled(true);
    cmdHold->setEnabled(mode == CheckOutAccess::CheckOut);
    focusTo(!txtrrr->text().isEmpty() ? static_cast<QWidget*>(cmdCheckOut) : txtrrr);
}

// The room of the check-out box read whole; an empty box gives 0 (the
// buttons then put the focus back into it), anything else that is not a room
// number is refused naming the box.
std::optional<int> frmservice::checkOutBoxRoom()
{
    if (txtrrr->text().trimmed().isEmpty())
        return 0;
    if (const std::optional<qint64> room = entry::typedWhole(txtrrr))
        return int(*room);
    focusTo(txtrrr);
    return std::nullopt;
}

void frmservice::txtrrr_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    const std::optional<int> typed = checkOutBoxRoom();
    if (!typed)
        return;
    const int room = *typed;
    if (room == kHouseAccountRoom
        || !db().exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"), {room})) {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        txtrrr->clear();
        focusTo(txtrrr);
        return;
    }
    focusTo(cmdCheckOut);
}

// ------------------------------------------------------------------ check-out

void frmservice::cmdCheckOut_Click()
{
    const std::optional<int> typed = checkOutBoxRoom();
    if (!typed)
        return;
    const int room = *typed;
    if (room <= 0 || room == kHouseAccountRoom || CheckOutMode.isEmpty()) {
        focusTo(CheckOutMode.isEmpty() ? Text29 : txtrrr);
        return;
    }
    if (CheckOutMode == QLatin1String("Group Check Out") && !groupDuesSettled(room))
        return;
    if (CheckOutMode == QLatin1String("Check Out") && offerNewMasterRoom(room))
        return;
    const bool groupMode = CheckOutMode == checkOutModeName(CheckOutAccess::GroupCheckOut);
    finishCheckOut(checkOutRoom(db(), clerkContext(), room,
                                groupMode ? CheckOutAccess::GroupCheckOut : CheckOutAccess::CheckOut),
                   room, groupMode);
}

// A master room leaving while its sub rooms stay: the picker chooses the new
// master room, and the master check-out button does the check-out.
bool frmservice::offerNewMasterRoom(int room)
{
    const SubRoomDues d = subRoomDues(db(), room);
    if (!d.masterFound || d.subRooms.isEmpty())
        return false;
    ui::msgBox(QStringLiteral("Do you want to select New Master Room"), ui::Icon::Question, QStringLiteral("New Master"),
               ui::Buttons::YesNo, ui::Answer::Yes);
    frmNewMasterRoom& picker = form<frmNewMasterRoom>();
    picker.lstNewSubroom->clear();
    for (int sub : d.subRooms) {
        auto* item = new QListWidgetItem(QString::number(sub), picker.lstNewSubroom);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    showForm<frmNewMasterRoom>();
    cmdHold->setEnabled(false);
    cmdCheckOut->setEnabled(false);
    return true;
}

void frmservice::cmdCheckoutMaster_Click()
{
    const std::optional<int> typed = checkOutBoxRoom();
    if (!typed)
        return;
    const int room = *typed;
    if (room <= 0 || room == kHouseAccountRoom)
        return;
    MasterRoomMove move;
    if (auto* picker = static_cast<frmNewMasterRoom*>(forms::findInstance(typeid(frmNewMasterRoom)))) {
        if (optCounterMaster->isChecked() && picker->chkNewMTransfer->isChecked()) {
            // The picker fills its box from the sub room list it was given.
            move.newMaster = int(entry::wholeIn(picker->txtNewMasterRoom->text(), 1, entry::kLargestRoomNo).value_or(0));
            if (picker->chkNewSetRRent->isChecked())
                move.newRent = entry::typedPeek(picker->txtNewRRentSet);  // read whole at the picker's Ok
        }
    }
    const CheckOutResult r = checkOutMasterRoom(db(), clerkContext(), room, move);
    cmdCheckoutMaster->setVisible(false);
    formkit::clearOption(optCounterMaster);  // a lone option: setChecked(false) would keep it chosen
    cmdCheckOut->setVisible(true);
    if (auto* picker = forms::findInstance(typeid(frmNewMasterRoom))) {
        forms::storeInstance(typeid(frmNewMasterRoom), nullptr);
        static_cast<Form*>(picker)->Unload();
    }
    finishCheckOut(r, room, true);
}

// The messages of a check-out once its transaction has ended; a completed one
// hands the closed folio to the final bill.
void frmservice::finishCheckOut(const CheckOutResult& r, int room, bool asMaster)
{
    switch (r.kind) {
    case CheckOutResult::CheckedOut:
        break;
    case CheckOutResult::NoStay:
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        return;
    case CheckOutResult::NoLines:
        // The group window's words for the same refusal: a stay is checked
        // out against its open folio. A group's master room is told how the
        // group goes on, which the refusal alone leaves unsaid.
        ui::msgBox(noServiceRefusal(room, asMaster), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case CheckOutResult::PendingOutlet:
        ui::msgBox(QStringLiteral("%1 bill of room no: %2 is not settled").arg(r.outlet).arg(room),
                   ui::Icon::Information, kTitle);
        return;
    case CheckOutResult::Owing: {
        const SettleDirection s = settleDirection(r.balance, room);
        G().SettleDirection = s.direction;
        G().SettleSide = s.side;
        if (ui::msgBox(s.message, ui::Icon::Question, kTitle, ui::Buttons::YesNo, ui::Answer::Yes) == ui::Answer::Yes)
            handOver(0, QString::number(room), s.amount.toString(2));
        return;
    }
    case CheckOutResult::Held:
    case CheckOutResult::NothingToHold:
        return;
    }
    cmdCheckOut->setEnabled(false);
    cmdHold->setEnabled(false);
    txtrrr->clear();
    // A room of the group's list that has just left, or left singly since
    // the list was made, is no longer listed.
    roomsLeft();
    // The check-out shows no box of its own (the final bill comes next, in
    // the duplicate bill window): it says in the status line that it is done.
    ui::statusNote(QStringLiteral("Checked out: room %1").arg(room));
    printFinalBill(r.rcard, true);
}

// The group check-out of a master room first looks at what its sub rooms
// still owe: dues of a Taka or more are listed for settling and the master
// waits; otherwise the sub rooms are listed and the check-out goes on. The
// group is the room group the room heads or, failing one, the group the
// check-in made (the rooms of one reservation).
bool frmservice::groupDuesSettled(int room)
{
    const SubRoomDues d = groupCheckOutDues(db(), room);
    if (!d.masterFound) {
        ui::msgBox(QStringLiteral("No Group Record Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        return false;
    }
    lstSubroom->clear();
    for (int sub : d.subRooms)
        lstSubroom->addItem(QString::number(sub));
    if (d.show) {
        QVector<frmGroupSubDue::Due> dues;
        for (const GroupRoomBalance& b : d.dues)
            dues.push_back({QString::number(b.room), FormatMoney(b.balance)});
        frmGroupSubDue::showModal(dues);
        return false;
    }
    lstSubroom->setVisible(true);
    return true;
}

void frmservice::cmdHold_Click()
{
    const std::optional<int> typed = checkOutBoxRoom();
    if (!typed)
        return;
    const int room = *typed;
    if (room <= 0 || room == kHouseAccountRoom || CheckOutMode.isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to hold the bill of room no: %1").arg(room), ui::Icon::Question,
                   QStringLiteral("Hold"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    const CheckOutResult r = holdRoomBill(db(), clerkContext(), room);
    if (r.kind == CheckOutResult::NothingToHold) {
        ui::msgBox(nothingToHoldMessage(r.balance, room), ui::Icon::Information, QStringLiteral("Hold"));
        return;
    }
    if (r.kind != CheckOutResult::Held) {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        return;
    }
    cmdCheckOut->setEnabled(false);
    cmdHold->setEnabled(false);
    txtrrr->clear();
    printFinalBill(r.rcard, false);
}

// A room of the group's list, which the window filled with whole room
// numbers, read as a room number is read anywhere (0 for none).
int frmservice::listedRoom(int row) const
{
    return int(entry::wholeIn(lstSubroom->item(row)->text(), 1, entry::kLargestRoomNo).value_or(0));
}

void frmservice::roomsLeft(bool typedRoomToo)
{
    // One read for the listed rooms and the room of the box together.
    QList<int> rooms;
    for (int i = 0; i < lstSubroom->count(); ++i)
        rooms << listedRoom(i);
    const int typed =
        typedRoomToo ? int(entry::wholeIn(txtrrr->text().trimmed(), 1, entry::kLargestRoomNo).value_or(0)) : 0;
    if (typed > 0)
        rooms << typed;
    if (rooms.isEmpty())
        return;
    QSet<int> inHouse;
    QStringList marks;
    QVariantList values;
    for (int r : rooms) {
        marks << QStringLiteral("?");
        values << r;
    }
    RecordSet rs = db().query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND roomno IN (%1)")
                                  .arg(marks.join(QLatin1Char(','))),
                              values);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        inHouse.insert(int(variantNumber(rs.value(QStringLiteral("roomno")))));
    for (int i = lstSubroom->count() - 1; i >= 0; --i) {
        if (!inHouse.contains(listedRoom(i)))
            delete lstSubroom->takeItem(i);
    }
    if (lstSubroom->count() == 0)
        lstSubroom->setVisible(false);
    if (typed > 0 && !inHouse.contains(typed)) {
        txtrrr->clear();
        cmdCheckOut->setEnabled(false);
        cmdHold->setEnabled(false);
    }
}

void frmservice::cmdHoldRePre_Click() { windows::open(QStringLiteral("frmHoldBillReceive")); }

void frmservice::cmdGroupFunction_Click() { windows::open(QStringLiteral("frmGroupCheckout")); }

void frmservice::printFinalBill(const QString& rcard, bool checkedOut)
{
    // Through the opener, whose row for the duplicate bill names this window.
    windows::open(QStringLiteral("frmfuplicate"), frmfuplicate::handOverValues(rcard, checkedOut));
}

}  // namespace hotel
