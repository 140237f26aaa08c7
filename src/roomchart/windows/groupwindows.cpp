#include "groupwindows.h"
#include "core/listlineroom.h"

#include "roomchart/chartstate.h"
#include "chartwidgets.h"
#include "roomchart/roomgroups.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/listkeep.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace roomchart;

namespace {

// The group windows' failure box: its text titled with the window's own
// caption, information icon.
ui::FailureBox groupFailureBox() { return {QString(), ui::Icon::Information}; }

QVector<int> roomsOf(QTreeWidget* list, bool ticked)
{
    QVector<int> rooms;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        if ((it->checkState(0) == Qt::Checked) == ticked)
            rooms << roomNumberOf(it->text(0));
    }
    return rooms;
}

// The refusals of a group save; the window's caption is the title.
void showRefusal(const GroupResult& r, const QString& caption)
{
    switch (r.kind) {
    case GroupResult::NoStay:
        ui::msgBox(QStringLiteral("There is no guest in house in room # %1...!!!").arg(r.room), ui::Icon::Information,
                   caption);
        break;
    case GroupResult::NotFree:
        ui::msgBox(QStringLiteral("The room # %1 is already in a group...!!!").arg(r.room), ui::Icon::Information,
                   caption);
        break;
    case GroupResult::NoGroup:
        ui::msgBox(QStringLiteral("The room # %1 is no master room of a group...!!!").arg(r.room),
                   ui::Icon::Information, caption);
        break;
    case GroupResult::Saved:
        break;
    }
}

QTreeWidget* checkList(QWidget* parent, const QStringList& headings)
{
    auto* t = new QTreeWidget(parent);
    t->setHeaderLabels(headings);
    t->setRootIsDecorated(false);
    return t;
}

}  // namespace

// ------------------------------------------------------------------ group edit

frmInHouseGroupEdit::frmInHouseGroupEdit()
{
    setWindowTitle(QStringLiteral("In House Group Edit"));
    ui::setFailureBox(this, groupFailureBox());
    auto* v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("IN HOUSE GUEST LIST FORM"), this));
    lstViewInHouseGuest = checkList(this, {QStringLiteral("Room No"), QStringLiteral("Room Type"), QStringLiteral("Guest Name")});
    v->addWidget(lstViewInHouseGuest, 1);
    auto* g = new QGridLayout;
    txtMasterRoom = new QLineEdit(this);
    CheckMasterRoomRent = new QCheckBox(QStringLiteral("Master Room Rent :"), this);
    txtMasterRRate = new QLineEdit(this);
    Check1 = new QCheckBox(QStringLiteral("Select Room Rent"), this);
    txtGroupRate = new QLineEdit(this);
    chkTransMaster = new QCheckBox(QStringLiteral("Transfer To Master Room Rent"), this);
    // The master room is named by its digits alone: "2O1" names no room 2.
    entry::rowBox(txtMasterRoom, QStringLiteral("Master Room"), entry::kLargestRoomNo);
    // A rent is Taka in whole poisa: a text that is none ("2500abc", "2500.555")
    // is refused naming its box, never stored as another amount.
    entry::moneyBox(txtMasterRRate, QStringLiteral("Master Room Rent"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    entry::moneyBox(txtGroupRate, QStringLiteral("Group Room Rent"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    g->addWidget(new QLabel(QStringLiteral("Master Room :"), this), 0, 0);
    g->addWidget(txtMasterRoom, 0, 1);
    g->addWidget(CheckMasterRoomRent, 1, 0);
    g->addWidget(txtMasterRRate, 1, 1);
    g->addWidget(Check1, 2, 0);
    g->addWidget(txtGroupRate, 2, 1);
    g->addWidget(chkTransMaster, 3, 0, 1, 2);
    v->addLayout(g);
    auto* b = new QHBoxLayout;
    cmdRefresh = new QPushButton(QStringLiteral("&Click for Guest List"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save The Master Room"), this);
    cmdSub = new QPushButton(QStringLiteral("Save Sub Room"), this);
    cmdEdit = new QPushButton(QStringLiteral("Edit Sub"), this);
    cmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    cmdBillSeperator = new QPushButton(QStringLiteral("Room Separator"), this);
    cmdADDNEWSUBROOMS = new QPushButton(QStringLiteral("&ADD NEW SUB ROOMS"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    for (QPushButton* p : {cmdRefresh, cmdSave, cmdSub, cmdEdit, cmdUpdate, cmdBillSeperator, cmdADDNEWSUBROOMS,
                           cmdCancel, cmdExit})
        b->addWidget(p);
    v->addLayout(b);

    onClick(cmdRefresh, this, &frmInHouseGroupEdit::cmdRefresh_Click);
    onClick(cmdSave, this, &frmInHouseGroupEdit::cmdSave_Click);
    onClick(cmdSub, this, &frmInHouseGroupEdit::cmdSub_Click);
    onClick(cmdEdit, this, &frmInHouseGroupEdit::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmInHouseGroupEdit::cmdUpdate_Click);
    onClick(cmdCancel, this, &frmInHouseGroupEdit::cmdCancel_Click);
    onClick(cmdADDNEWSUBROOMS, this, &frmInHouseGroupEdit::cmdADDNEWSUBROOMS_Click);
    onClick(cmdBillSeperator, this, &frmInHouseGroupEdit::cmdBillSeperator_Click);
    onSignal(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    onSignal(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    formkit::onPick(lstViewInHouseGuest, [this] { lstViewInHouseGuest_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lstViewInHouseGuest, "lstViewInHouseGuest"}, {txtMasterRoom, "txtMasterRoom"},
                           {txtMasterRRate, "txtMasterRRate"}, {txtGroupRate, "txtGroupRate"},
                           {CheckMasterRoomRent, "CheckMasterRoomRent"}, {Check1, "Check1"},
                           {chkTransMaster, "chkTransMaster"}, {cmdRefresh, "cmdRefresh"}, {cmdSave, "cmdSave"},
                           {cmdSub, "cmdSub"}, {cmdEdit, "cmdEdit"}, {cmdUpdate, "cmdUpdate"},
                           {cmdBillSeperator, "cmdBillSeperator"}, {cmdADDNEWSUBROOMS, "cmdADDNEWSUBROOMS"},
                           {cmdCancel, "cmdCancel"}, {cmdExit, "cmdExit"}});
}

void frmInHouseGroupEdit::Form_Load()
{
    CenterForm(this, 0);
    cmdSave->hide();
    CheckMasterRoomRent->setChecked(true);
    chkTransMaster->setChecked(true);
    Check1->setChecked(false);
    txtGroupRate->hide();
}

void frmInHouseGroupEdit::addRow(const QString& room, const QString& type, const QString& guest, bool ticked)
{
    auto* it = new QTreeWidgetItem(lstViewInHouseGuest, {room, type, guest});
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// The rooms the clerk has ticked keep their ticks through the refill, each on
// its own room: the refill after the master save drops the master's row, and
// every row below it moves up one.
void frmInHouseGroupEdit::fillFreeRooms(int except)
{
    const QVector<FreeRoom> rooms = freeRooms(db(), except);
    listkeep::rebuild(lstViewInHouseGuest, [&] {
        lstViewInHouseGuest->clear();
        for (const FreeRoom& r : rooms)
            addRow(QString::number(r.room), r.roomType, r.guestName, false);
    });
    // Filled, the list stands on its first line, the row a save right after
    // the fill takes (unticked, it is refused as no master room).
    formkit::standOnFirstLine(lstViewInHouseGuest);
}

void frmInHouseGroupEdit::cmdRefresh_Click()
{
    fillFreeRooms();
    cmdRefresh->hide();
    cmdSave->show();
    lstViewInHouseGuest->setFocus();
}

void frmInHouseGroupEdit::lstViewInHouseGuest_Click()
{
    if (!cmdSub->isEnabled() || cmdUpdate->isVisibleTo(this))
        return;
    if (QTreeWidgetItem* it = lstViewInHouseGuest->currentItem())
        txtMasterRoom->setText(it->text(0));
}

void frmInHouseGroupEdit::Check1_Click() { txtGroupRate->setVisible(Check1->isChecked()); }

void frmInHouseGroupEdit::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (QTreeWidgetItem* it = lstViewInHouseGuest->currentItem()) {
        if (it->checkState(0) != Qt::Checked) {
            ui::msgBox(QStringLiteral("Please Select The Master Room ..."), ui::Icon::Information, QStringLiteral("Warning"));
            lstViewInHouseGuest->setFocus();
            return;
        }
        txtMasterRoom->setText(it->text(0));
    }
    const std::optional<qint64> typedRoom = entry::typedWhole(txtMasterRoom);
    if (!typedRoom)
        return;
    const int room = int(*typedRoom);
    const GroupStay stay = inHouseStayOf(db(), room);
    if (!stay.found) {
        GroupResult refused;
        refused.kind = GroupResult::NoStay;
        refused.room = room;
        showRefusal(refused, windowTitle());
        return;
    }
    ui::msgBox(stay.rcard, ui::Icon::None, QString());
    std::optional<Money> rent;
    if (CheckMasterRoomRent->isChecked()) {
        if (txtMasterRRate->text().trimmed().isEmpty()) {
            ui::msgBox(QStringLiteral("Please Insert The Master Room Rent..."), ui::Icon::Information,
                       QStringLiteral("Warning"));
            txtMasterRRate->setFocus();
            return;
        }
        rent = entry::typedValue(txtMasterRRate);
        if (!rent)
            return;
    }
    GroupResult r;
    db().retrying([&] { r = saveMasterRoom(db(), clerkContext(), room, rent); });
    if (r.kind != GroupResult::Saved) {
        showRefusal(r, windowTitle());
        return;
    }
    if (!rent)
        txtMasterRRate->setText(r.rent.toString());
    ui::msgBox(QStringLiteral("Master Room Saved"), ui::Icon::None, QString());
    fillFreeRooms(room);
    cmdSave->setEnabled(false);
    cmdSub->setEnabled(true);
}

void frmInHouseGroupEdit::cmdSub_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtMasterRoom->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select The Master Room..."), ui::Icon::None, QString());
        return;
    }
    std::optional<Money> rent;
    if (Check1->isChecked()) {
        if (txtGroupRate->text().trimmed().isEmpty()) {
            ui::msgBox(QStringLiteral("Please Insert The Group Room Rent..."), ui::Icon::Information,
                       QStringLiteral("Warning"));
            txtGroupRate->setFocus();
            return;
        }
        rent = entry::typedValue(txtGroupRate);
        if (!rent)
            return;
    }
    const std::optional<qint64> typedMaster = entry::typedWhole(txtMasterRoom);
    if (!typedMaster)
        return;
    const int master = int(*typedMaster);
    const QVector<int> rooms = roomsOf(lstViewInHouseGuest, true);
    const int listed = lstViewInHouseGuest->topLevelItemCount();
    GroupResult r;
    db().retrying([&] { r = saveSubRooms(db(), clerkContext(), master, rooms, rent, chkTransMaster->isChecked(), listed); });
    if (r.kind != GroupResult::Saved) {
        showRefusal(r, windowTitle());
        return;
    }
    ui::msgBox(QStringLiteral("All Selected sub rooms are saved successfully"), ui::Icon::None, QStringLiteral("Save"));
    cmdSub->setEnabled(false);
    txtMasterRoom->clear();
    txtMasterRRate->clear();
    txtGroupRate->clear();
    fillFreeRooms();
}

void frmInHouseGroupEdit::cmdEdit_Click()
{
    lstViewInHouseGuest->clear();
    windows::open(QStringLiteral("frmSearchGroupRoom"));
    cmdEdit->hide();
    cmdUpdate->show();
}

void frmInHouseGroupEdit::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (lstViewInHouseGuest->topLevelItemCount() == 0) {
        ui::msgBox(QStringLiteral("First Select Sub Room"), ui::Icon::None, QString());
        return;
    }
    const QVector<int> released = roomsOf(lstViewInHouseGuest, false);
    const int listed = lstViewInHouseGuest->topLevelItemCount();
    db().retrying([&] { releaseSubRooms(db(), clerkContext(), txtMasterRoom->text(), released, listed); });
    ui::msgBox(QStringLiteral("Unchecked sub room Update successfully"), ui::Icon::None, QStringLiteral("Update"));
    fillFreeRooms();
    cmdUpdate->setEnabled(false);
    txtMasterRoom->clear();
}

void frmInHouseGroupEdit::cmdCancel_Click()
{
    cmdRefresh->show();
    cmdSave->hide();
    cmdEdit->show();
    cmdUpdate->hide();
    lstViewInHouseGuest->clear();
}

void frmInHouseGroupEdit::cmdADDNEWSUBROOMS_Click() { windows::open(QStringLiteral("frmAddsubroom")); }
void frmInHouseGroupEdit::cmdBillSeperator_Click() { windows::open(QStringLiteral("frmRoomListAdditional")); }
void frmInHouseGroupEdit::cmdExit_Click() { Unload(); }

// ------------------------------------------------------------------ search

frmSearchGroupRoom::frmSearchGroupRoom()
{
    setWindowTitle(QStringLiteral("Search"));
    ui::setFailureBox(this, groupFailureBox());
    // Centred across the area, 2000 twips above its middle.
    setPlacement(Placement::centredAboveMiddle(2000));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Insert Master Room No:"), this));
    txtSearchMaster = new QLineEdit(this);
    entry::rowBox(txtSearchMaster, QStringLiteral("Master Room No"), entry::kLargestRoomNo);
    v->addWidget(txtSearchMaster);
    auto* b = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    b->addWidget(cmdOk);
    b->addWidget(cmdCancel);
    v->addLayout(b);
    onClick(cmdOk, this, &frmSearchGroupRoom::cmdOk_Click);
    onSignal(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    onSignal(txtSearchMaster, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtSearchMaster, "txtSearchMaster"}, {cmdOk, "cmdOk"}, {cmdCancel, "cmdCancel"}});
}

void frmSearchGroupRoom::cmdOk_Click()
{
    // A group form closed meanwhile is not loaded again to take the group.
    frmInHouseGroupEdit* opener = loadedForm<frmInHouseGroupEdit>();
    if (!opener) {
        Unload();
        return;
    }
    Database& d = db();
    // The room is its digits alone: "12abc" and "4,500" name no room.
    const std::optional<qint64> typed = entry::typedWhole(txtSearchMaster);
    if (!typed)
        return;
    const int master = int(*typed);
    const QVariant group = d.scalar(QStringLiteral("SELECT g.MasterNo FROM Master m, GroupMaster g WHERE m.roomno = g.RoomNo "
                                                   "AND m.gust = 1 AND g.Guest = 1 AND g.RoomNo = ? ORDER BY g.MasterNo"),
                                    {master});
    if (group.isNull()) {
        ui::msgBox(QStringLiteral("The room # %1 is no master room of a group...!!!").arg(master), ui::Icon::Information,
                   windowTitle());
        return;
    }
    frmInHouseGroupEdit& edit = *opener;
    RecordSet rows = subRoomsOf(d, qint64(variantNumber(group)));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        edit.addRow(rows.text("DRoomNo"), rows.text("room"), rows.text("Gname"), true);
    formkit::standOnFirstLine(edit.lstViewInHouseGuest);
    edit.txtMasterRoom->setText(txtSearchMaster->text());
    edit.cmdEdit->setEnabled(false);
    Unload();
}

void frmSearchGroupRoom::cmdCancel_Click() { Unload(); }

// ------------------------------------------------------------------ add sub rooms

frmAddsubroom::frmAddsubroom()
{
    setWindowTitle(QStringLiteral("Select Sub room"));
    ui::setFailureBox(this, groupFailureBox());
    auto* v = new QVBoxLayout(this);
    lstSubroom = checkList(this, {QStringLiteral("RoomNo")});
    v->addWidget(lstSubroom, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Enter Master Room:"), this));
    txtmstRoom = new QLineEdit(this);
    entry::rowBox(txtmstRoom, QStringLiteral("Master Room"), entry::kLargestRoomNo);
    h->addWidget(txtmstRoom);
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    cmdadd = new QPushButton(QStringLiteral("&Add"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    for (QPushButton* p : {cmdadd, cmdSave, cmdCancel, cmdExit})
        b->addWidget(p);
    v->addLayout(b);
    onClick(cmdadd, this, &frmAddsubroom::cmdadd_Click);
    onClick(cmdSave, this, &frmAddsubroom::cmdSave_Click);
    onClick(cmdCancel, this, &frmAddsubroom::cmdCancel_Click);
    onSignal(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lstSubroom, "lstSubroom"}, {txtmstRoom, "txtmstRoom"}, {cmdadd, "cmdadd"},
                           {cmdSave, "cmdSave"}, {cmdCancel, "cmdCancel"}, {cmdExit, "cmdExit"}});
}

void frmAddsubroom::Form_Load()
{
    cmdSave->setEnabled(false);
    cmdCancel->setEnabled(false);
    txtmstRoom->setEnabled(false);
}

void frmAddsubroom::cmdadd_Click()
{
    for (const FreeRoom& r : freeRooms(db())) {
        auto* it = new QTreeWidgetItem(lstSubroom, {QString::number(r.room)});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    cmdadd->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
    txtmstRoom->setEnabled(true);
    txtmstRoom->setFocus();
}

void frmAddsubroom::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txtmstRoom->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select The Master Room..."), ui::Icon::None, QString());
        return;
    }
    if (!entry::typedWhole(txtmstRoom))
        return;
    const QVector<int> rooms = roomsOf(lstSubroom, true);
    const int listed = lstSubroom->topLevelItemCount();
    GroupResult r;
    db().retrying([&] { r = addSubRooms(db(), clerkContext(), txtmstRoom->text(), rooms, listed); });
    if (r.kind != GroupResult::Saved) {
        showRefusal(r, windowTitle());
        return;
    }
    ui::msgBox(QStringLiteral("All Selected sub room saved successfully"), ui::Icon::None, QStringLiteral("Save"));
    cmdSave->setEnabled(false);
    txtmstRoom->clear();
    listkeep::rebuild(lstSubroom, [this] {
        lstSubroom->clear();
        cmdadd_Click();
    });
}

void frmAddsubroom::cmdCancel_Click()
{
    cmdadd->setEnabled(true);
    lstSubroom->clear();
}

void frmAddsubroom::cmdExit_Click() { Unload(); }

// ------------------------------------------------------------------ room separator

frmRoomListAdditional::frmRoomListAdditional()
{
    setWindowTitle(QStringLiteral("List of Occupied Room"));
    setPlacement(Placement::centredAt(800));
    auto* g = new QGridLayout(this);
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    txtRoomNo = new QLineEdit(this);
    entry::rowBox(txtRoomNo, QStringLiteral("Sub Room"), entry::kLargestRoomNo);
    cmdMakeSingle = new QPushButton(QStringLiteral("&Make Single"), this);
    cmdMakeCupple = new QPushButton(QStringLiteral("&Change Guest"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(new QLabel(QStringLiteral("Occupied Rooms"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Sub Rooms "), this), 0, 1);
    g->addWidget(List1, 1, 0);
    g->addWidget(List2, 1, 1);
    g->addWidget(txtRoomNo, 2, 1);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdMakeSingle);
    b->addWidget(cmdMakeCupple);
    b->addWidget(cmdClose);
    g->addLayout(b, 3, 0, 1, 2);
    formkit::onPick(List1, guardedCall(this, &frmRoomListAdditional::List1_Click));
    formkit::onPick(List2, [this] { List2_Click(); });
    onClick(cmdMakeSingle, this, &frmRoomListAdditional::cmdMakeSingle_Click);
    onClick(cmdMakeCupple, this, &frmRoomListAdditional::cmdMakeCupple_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {List2, "List2"}, {txtRoomNo, "txtRoomNo"},
                           {cmdMakeSingle, "cmdMakeSingle"}, {cmdMakeCupple, "cmdMakeCupple"}, {cmdClose, "cmdClose"}});
}

void frmRoomListAdditional::Form_Load()
{
    RecordSet rs = db().query(QStringLiteral("SELECT Room_No, drate, room_type FROM rlist WHERE Gust = 1 ORDER BY Room_No"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        List1->addItem(rs.text("Room_No") + QString(4, QLatin1Char(' ')) + rs.money("drate").toString()
                       + QString(7, QLatin1Char(' ')) + rs.text("room_type"));
    // Selecting the first line picks it, which fills the sub rooms.
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
}

static int roomOfLine(const QListWidgetItem* it) { return it ? listLineRoom(it->text()) : 0; }

void frmRoomListAdditional::List1_Click()
{
    const int room = roomOfLine(List1->currentItem());
    List2->clear();
    RecordSet rs = db().query(QStringLiteral("SELECT fldRoomSub FROM tblRoomGroup WHERE Room_No = ? ORDER BY fldRoomSub"),
                              {room});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        List2->addItem(rs.text("fldRoomSub"));
}

void frmRoomListAdditional::List2_Click()
{
    // The list emptied for another room chooses no sub room: the last one stays.
    if (!List2->currentItem())
        return;
    txtRoomNo->setText(QString::number(roomOfLine(List2->currentItem())));
    cmdMakeSingle->setEnabled(true);
    cmdMakeCupple->setEnabled(true);
}

void frmRoomListAdditional::mark(bool single)
{
    if (txtRoomNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Select the sub room #...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        List2->setFocus();
        return;
    }
    // The room typed or picked, read whole: "102abc" marks no room 102.
    const std::optional<qint64> typed = entry::typedWhole(txtRoomNo);
    if (!typed)
        return;
    const int room = int(*typed);
    markRoomGroup(db(), room, single);
    cmdMakeSingle->setEnabled(false);
    cmdMakeCupple->setEnabled(false);
    ui::msgBox(QStringLiteral("Converted the room #%1 into %2 room...!!!").arg(room).arg(single ? "single" : "couple"),
               ui::Icon::Information, QStringLiteral("Information"));
}

void frmRoomListAdditional::cmdMakeCupple_Click() { mark(false); }
void frmRoomListAdditional::cmdMakeSingle_Click() { mark(true); }
void frmRoomListAdditional::cmdClose_Click() { Unload(); }

}  // namespace hotel
