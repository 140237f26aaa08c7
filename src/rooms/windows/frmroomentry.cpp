/*
 * Runs the window in which a clerk adds, changes and deletes rooms. The buttons carry the state:
 * New opens an empty entry for Save, while Modify loads a stored room for Update or Delete.
 * Leaving the type box copies the type's rate and short name into the entry and works out the Taka
 * rent. Each write first reads the number, and for Save and Update the rents, through the entry
 * checks, then hands a RoomEntry to the rooms functions, whose result decides the message and the
 * next button state.
 */
#include "frmroomentry.h"

#include "frmroomtype.h"
#include "rooms/roommaster.h"
#include "rooms/roomrecords.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/ui.h"
#include "desktop/formkit.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <utility>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

static const QString kMessage = QStringLiteral("Message");
static const QString kConfirmation = QStringLiteral("Cofirmation");

frmroomentry::frmroomentry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmroomentry"));
    setWindowTitle(QStringLiteral("Room Entry"));

    lblHeading = heading(QStringLiteral(" Room Entry Form"), this);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    cboRoom = new QComboBox(this);
    cboRoom->setObjectName(QStringLiteral("cboRoom"));
    // Editable, so that a stored type can be shown with setEditText whether or not the list holds
    // it; NoInsert keeps typed text from becoming a list item.
    cboRoom->setEditable(true);
    cboRoom->setInsertPolicy(QComboBox::NoInsert);
    txtType = new QLineEdit(this);
    txtType->setObjectName(QStringLiteral("txtType"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    // "12abc" is no room 12, "1e3" no room 1; the rents 0 or more, no larger
    // than the money columns keep, to the millionth a rent at the dollar
    // rate has.
    entry::rowBox(Text1, QStringLiteral("Room No"), entry::kLargestRoomNo);
    entry::exactMoneyBox(Text3, QStringLiteral("Room Rent ($)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(Text2, QStringLiteral("Room Rent (Tk.)"), AmountFloor::ZeroOrMore);

    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdEdit = new QPushButton(QStringLiteral("&Modify"), this);
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    Cmddelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdcancle = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdRoomType = new QPushButton(QStringLiteral("Room Type Entry/Update"), this);

    // Named so that a window test finds each control by the name it is known by.
    for (const auto& [w, name] : {std::pair<QWidget*, const char*>{cmdNew, "cmdNew"}, std::pair<QWidget*, const char*>{cmdSave, "cmdSave"}, std::pair<QWidget*, const char*>{cmdEdit, "cmdEdit"}, std::pair<QWidget*, const char*>{cmdUpdate, "cmdUpdate"}, std::pair<QWidget*, const char*>{Cmddelete, "Cmddelete"}, std::pair<QWidget*, const char*>{cmdcancle, "cmdcancle"}, std::pair<QWidget*, const char*>{cmdClose, "cmdClose"}, std::pair<QWidget*, const char*>{cmdRoomType, "cmdRoomType"}})
        w->setObjectName(QString::fromLatin1(name));
    // Both stay grey until cmdEdit_Click has loaded a room.
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Room No"), this), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Room Type"), this), 1, 0);
    grid->addWidget(cboRoom, 1, 1);
    grid->addWidget(txtType, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Room Rent ($)"), this), 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Room Rent (Tk.)"), this), 3, 0);
    grid->addWidget(Text2, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Room Description"), this), 4, 0);
    grid->addWidget(Text4, 4, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdUpdate, Cmddelete, cmdcancle, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblHeading);
    lay->addLayout(grid);
    auto* setUp = new QHBoxLayout;
    setUp->addWidget(cmdRoomType);
    setUp->addStretch();
    lay->addLayout(setUp);
    lay->addLayout(buttons);

    setTabOrder(Text1, cboRoom);
    setTabOrder(cboRoom, Text3);
    setTabOrder(Text3, Text2);
    setTabOrder(Text2, Text4);

    entry::enterMovesTo(Text1, cboRoom);
    entry::enterOrder({cboRoom, Text3, Text2, Text4});
    entry::greyOnFocus({Text1, Text4});
    entry::defaultOnLeave(Text4, QStringLiteral("Nil"));
    // Qt calls the filter installed last first, so Enter in Text4 reaches eventFilter here before
    // any filter the helpers above may have put on it.
    cboRoom->installEventFilter(this);
    Text4->installEventFilter(this);

    onClick(cmdNew, this, &frmroomentry::cmdNew_Click);
    onClick(cmdSave, this, &frmroomentry::cmdSave_Click);
    onClick(cmdEdit, this, &frmroomentry::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmroomentry::cmdUpdate_Click);
    onClick(Cmddelete, this, &frmroomentry::Cmddelete_Click);
    onClick(cmdcancle, this, &frmroomentry::cmdcancle_Click);
    onClick(cmdClose, this, &frmroomentry::cmdClose_Click);
    onClick(cmdRoomType, this, &frmroomentry::cmdRoomType_Click);
}

// Focus events are acted on and then passed to the base class, so the box still handles them
// itself; only Enter in Text4 is swallowed.
bool frmroomentry::eventFilter(QObject* o, QEvent* e)
{
    if (o == cboRoom) {
        // The list's own popup takes and gives back the focus; that is no
        // entering or leaving of the box. Nor is the window coming back to
        // the front, which hands the box its focus again: refilled then, the
        // list would empty the type the clerk had typed before turning to
        // another window.
        const auto why = e->type() == QEvent::FocusIn ? static_cast<QFocusEvent*>(e)->reason() : Qt::OtherFocusReason;
        if (e->type() == QEvent::FocusIn && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            ui::guarded([&] { cboRoom_GotFocus(); });
        else if (e->type() == QEvent::FocusOut)
            formkit::runLeave(cboRoom, e, [&] { cboRoom_LostFocus(); });
    } else if (o == Text4 && entry::isEnterKey(e)) {
        // Enter in the last field goes to the button that finishes the entry, and the key must not
        // travel further once the focus has moved.
        Text4_KeyPress();
        return true;
    }
    return Form::eventFilter(o, e);
}

// Close starts grey and is enabled by Refresh or by a save that gets as far as its closing
// message. Save waits for New.
void frmroomentry::Form_Load()
{
    CenterForm(this, 0);
    cmdClose->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
}

// Clears the entry before a new room or a loaded one. txtType is not touched here;
// cboRoom_LostFocus and cmdEdit_Click write it.
void frmroomentry::ResetRoomFields()
{
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(cboRoom), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4)})
        w->setEnabled(true);
    formkit::emptyList(cboRoom);
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

// Reads the table afresh each time the box is entered, so a type added in the room type window
// meanwhile is offered. The list is cleared first, or every entry would append the names again.
void frmroomentry::FillRoomTypeList()
{
    cboRoom->clear();
    RecordSet rs = db().query(QStringLiteral("select Roomno_type from type"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        cboRoom->addItem(rs.text("Roomno_type"));
    // The box comes up empty: the type is chosen again each time.
    formkit::emptyList(cboRoom);
}

// Unlike ResetRoomFields, this leaves the type box, the short name and the enabled state of the
// fields as they are.
void frmroomentry::emptyFields()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

// On false, n is left unchanged and the caller must stop. The cast to int relies on the limit of
// kLargestRoomNo that the constructor gave the box.
bool frmroomentry::roomNumber(int& n)
{
    const std::optional<qint64> v = entry::typedWhole(Text1);
    if (!v)
        return false;
    n = static_cast<int>(*v);
    return true;
}

void frmroomentry::cboRoom_GotFocus() { FillRoomTypeList(); }

// Leaving the box with a known type overwrites both rents, including any typed by hand, so a
// special rent has to be entered after the type. An empty box changes nothing. For a type at 50
// dollars and a dollar rate of 110.25, Text3 becomes 50 and Text2 becomes 5512.5.
void frmroomentry::cboRoom_LostFocus()
{
    const QString name = cboRoom->currentText();
    if (name.isEmpty())
        return;
    Database& d = db();
    static const Columns kType(QStringLiteral("type"), {"rate", "shortname"});
    RecordSet t = d.query(kType.select("FROM type WHERE Roomno_type = ?"), {name.trimmed()});
    if (t.isEmpty()) {
        // A name of no type has no short name: the one shown is another
        // type's, and would be stored with this room. The rents stay.
        txtType->clear();
        return;
    }
    Text3->setText(rooms::plainNumber(t.money(QStringLiteral("rate"))));
    txtType->setText(t.text("shortname"));
    // Text3 was just written from the type's stored rate.
    Text2->setText(Money::fromSql(t.value(QStringLiteral("rate"))).times(hotel::dollarRate(d)).toString());
}

// At most one of the two buttons is enabled, as New and Modify each turn the other's button off.
// With neither enabled the focus stays where it is.
void frmroomentry::Text4_KeyPress()
{
    if (cmdSave->isEnabled())
        cmdSave->setFocus();
    else if (cmdUpdate->isEnabled())
        cmdUpdate->setFocus();
}

// Starts the adding state: Save on, Update off. New itself stays grey until a save, a delete or
// Refresh enables it again, so a second click cannot wipe a half-typed entry.
void frmroomentry::cmdNew_Click()
{
    ResetRoomFields();
    Text1->setFocus();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdUpdate->setEnabled(false);
    FillRoomTypeList();
}

// Call this only after roomNumber and rentsAccepted have passed: it reports nothing itself, and a
// rent that cannot be read would go in as 0.
rooms::RoomEntry frmroomentry::roomEntry(int roomNo) const
{
    rooms::RoomEntry r;
    r.roomNo = roomNo;
    r.roomType = cboRoom->currentText();
    // By their kind, as rentsAccepted judged them ("1,500" is 1500, not 1).
    r.usdRate = entry::typedPeek(Text3).value_or(Money());
    r.takaRent = entry::typedPeek(Text2).value_or(Money());
    r.shortName = txtType->text();
    r.description = Text4->text();
    return r;
}

void frmroomentry::cmdSave_Click()
{
    // Missing fields are not reported by a message; the focus just moves to where the entry has to
    // go on.
    if (Text1->text().trimmed().isEmpty()) {
        Text1->setFocus();
        return;
    }
    // A missing rent also leads to the type box, because leaving that box with a known type fills
    // both rents.
    if (cboRoom->currentText().trimmed().isEmpty() || Text3->text().trimmed().isEmpty()
        || Text2->text().trimmed().isEmpty()) {
        cboRoom->setFocus();
        return;
    }
    int n = 0;
    if (!roomNumber(n) || !rentsAccepted())
        return;
    // Reached only with a readable number and rents. A refusal above leaves Save enabled, so the
    // clerk can correct the box and try again.
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(false);  // another room is saved only after New

    const rooms::RoomSaveResult::Kind saved = rooms::saveNewRoom(db(), clerkContext(), roomEntry(n)).kind;
    if (saved != rooms::RoomSaveResult::Saved) {
        ui::msgBox(QStringLiteral("Sorry Room Already Exists"), Icon::Critical, QString());
        emptyFields();
        Text1->setFocus();
        // Both outcomes mean that the number was taken. AlreadyExists ends here, while
        // RoutingAdded did write rows and goes on to the closing message.
        if (saved == rooms::RoomSaveResult::AlreadyExists) {
            ui::msgBox(QStringLiteral("Sorry Record Already Exists"), Icon::Critical, QString());
            emptyFields();
            Text1->setFocus();
            return;
        }
    } else {
        emptyFields();
        cmdNew->setEnabled(true);
        cmdEdit->setEnabled(true);
        cmdUpdate->setEnabled(false);
        Cmddelete->setEnabled(false);
    }
    ui::msgBox(QStringLiteral("Record has been saved successfully"), Icon::None, kConfirmation);
    cmdClose->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdNew->setFocus();
}

// Asks for a number until a room is found or the clerk gives up. An empty answer counts as giving
// up, and the form then keeps what it showed.
void frmroomentry::cmdEdit_Click()
{
    Database& d = db();
    for (;;) {
        const QString answer = ui::inputBox(QStringLiteral("Enter the Room No Which You Want to Update"), kMessage);
        if (answer.isEmpty()) {
            cmdcancle->setFocus();
            return;
        }
        // The answer is parsed as a Money amount of 0 or more, so text that is no number gives no
        // value and runs no query. Money counts in millionths: room 101 is held as 101000000, and
        // the division below turns it back into 101.
        const std::optional<Money> v = Money::parseTyped(answer, NumberRange::from(Money(), Money::max(), 0));
        static const Columns kRoom(QStringLiteral("rlist"),
                                   {"Room_No", "Room_Type", "Drate", "Rent_taka", "ShortName", "roomdesc"});
        // Stays empty when the answer could not be read, so bad input and an unknown room share
        // the same message.
        RecordSet rs;
        if (v)
            rs = d.query(kRoom.select("FROM rlist WHERE Room_No = ?"), {v->millionths() / Money::kUnitsPerTaka});
        if (!rs.isEmpty()) {
            // Must come before the fields are filled, since it clears them.
            ResetRoomFields();
            Text1->setText(rs.text("Room_No"));
            cboRoom->setEditText(rs.text("Room_Type"));
            Text3->setText(rooms::plainNumber(rs.money(QStringLiteral("Drate"))));
            // Shows the stored Taka rent rather than one worked out from Drate, so a rent set by
            // hand or at an earlier dollar rate is kept unless the type box is left with a known
            // type.
            Text2->setText(rooms::plainNumber(rs.money(QStringLiteral("Rent_taka"))));
            txtType->setText(rs.text("ShortName"));
            Text4->setText(rs.text("roomdesc"));
            // The changing state: Update and Delete on, Save off, so that a loaded room cannot be
            // sent through the path for new ones.
            cmdEdit->setEnabled(false);
            cmdUpdate->setEnabled(true);
            Cmddelete->setEnabled(true);
            cmdSave->setEnabled(false);
            Text1->setFocus();
            return;
        }
        // OK asks for another number; any other answer ends the search.
        if (ui::msgBox(QStringLiteral("Sorry Record Not Found.."), Icon::Critical, kMessage, Buttons::OkCancel,
                       Answer::Ok)
            != Answer::Ok) {
            cmdcancle->setFocus();
            return;
        }
    }
}

// The rents: 0 or more, and no larger than the money columns keep.
bool frmroomentry::rentsAccepted()
{
    // Tests whether each box gave a value, not the amount, so a rent of 0 passes. Text2 is not
    // judged once Text3 is refused, so the clerk deals with one box at a time.
    return entry::typedValue(Text3) && entry::typedValue(Text2);
}

void frmroomentry::cmdUpdate_Click()
{
    // The number comes from Text1 at the time of the click; the one loaded by cmdEdit_Click is not
    // remembered.
    int n = 0;
    if (!roomNumber(n) || !rentsAccepted())
        return;
    if (rooms::updateRoom(db(), roomEntry(n)).kind == rooms::RoomSaveResult::NotFound) {
        // The number was changed to one that has no room: nothing to rewrite.
        ui::msgBox(QStringLiteral("Sorry Record Not Found.."), Icon::Critical, kMessage);
        // Update stays enabled here, so the number can be corrected and sent again.
        Text1->setFocus();
        return;
    }
    ui::msgBox(QStringLiteral("Record has been updated successfully"), Icon::None, kConfirmation);
    cmdUpdate->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdEdit->setFocus();
}

// Occupancy is tested twice: here, to spare the clerk a pointless question, and again inside
// deleteRoom, whose answer decides.
void frmroomentry::Cmddelete_Click()
{
    int n = 0;
    if (!roomNumber(n))
        return;
    // Shared by every way out once the number has been read. Update and Delete go grey because the
    // fields are emptied, and a room has to be loaded again before either can be used.
    auto buttonsAfterDelete = [this] {
        cmdNew->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdEdit->setEnabled(true);
        cmdUpdate->setEnabled(false);
        Cmddelete->setEnabled(false);
    };
    auto inUse = [&] {
        ui::msgBox(QStringLiteral("Sorry  Room Already In Use"), Icon::Critical, kMessage);
        cmdcancle->setFocus();
        emptyFields();
        buttonsAfterDelete();
    };
    if (rooms::roomOccupied(db(), n)) {
        inUse();
        return;
    }
    if (ui::msgBox(QStringLiteral("Are You Sure.....?"), Icon::Critical, kMessage, Buttons::YesNo,
                   Answer::Yes) != Answer::Yes) {
        // Declining also empties the form, so the room must be looked up again to go on with it.
        cmdcancle->setFocus();
        emptyFields();
        buttonsAfterDelete();
        return;
    }
    // A guest checked in while the question was open keeps the room.
    if (rooms::deleteRoom(db(), n).kind == rooms::RoomSaveResult::InUse) {
        inUse();
        return;
    }
    ui::msgBox(QStringLiteral("Record has been deleted successfully"), Icon::None, kConfirmation);
    emptyFields();
    buttonsAfterDelete();
    cmdNew->setFocus();
}

// Only enables buttons. The fields and the state of Save, Update and Delete are left alone, so an
// entry in progress can still be finished.
void frmroomentry::cmdcancle_Click()
{
    cmdClose->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdNew->setEnabled(true);
}

void frmroomentry::cmdClose_Click() { Unload(); }

// This window stays open beside it; types saved there show up the next time the type box is
// entered, when the list is read again.
void frmroomentry::cmdRoomType_Click() { windows::open(QStringLiteral("frmroomtype")); }


}  // namespace hotel
