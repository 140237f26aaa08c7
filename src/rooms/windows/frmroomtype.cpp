/*
 * Runs the window where room types are entered, changed and pushed to the rooms. Save and Update
 * share one path: ratesAccepted tests the two rate boxes, typeEntry gathers the values, and a
 * function of the rooms namespace writes them. The buttons' enabled states carry the mode from
 * click to click: New opens Save and shuts Update, Modify does the reverse. Form_Load has to run
 * before Update or Refresh, since both pass on the dollar rate it reads. The event filter turns
 * Enter and loss of focus in the entry boxes into calls of the field handlers.
 */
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

static const QString kRoomTypeMessageTitle = QStringLiteral("Message");

namespace {

// Opening a combo box's drop-down also takes the focus from it, with the popup reason. That is not
// counted as leaving, or an empty Combo1 would ask for a room type just when the clerk opens its
// list to pick one. The type test comes first because the cast is valid for focus events only.
bool isLeaving(QEvent* e)
{
    return e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason;
}

}  // namespace

// The widgets are made first, then laid out, then wired up. Each gets this window as parent, so Qt
// deletes them with it.
frmroomtype::frmroomtype(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmroomtype"));
    setWindowTitle(QStringLiteral("Room Type Entry "));
    setWindowModality(Qt::ApplicationModal);

    lblHeading = heading(QStringLiteral("Room Type Entrey & Update"), this);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // A new type's name has to be typed, so the box is editable; NoInsert keeps Enter from adding
    // the typed text to the list as if it were a stored type.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // Every key is typed as it is (a filter dropping letters would turn
    // "12abc" into 12); a rate that is no amount is refused naming its box.
    entry::moneyBox(Text1, QStringLiteral("Single Rate"), AmountFloor::ZeroOrMore);
    entry::moneyBox(Text3, QStringLiteral("Double Rate"), AmountFloor::ZeroOrMore);

    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmedit = new QPushButton(QStringLiteral("&Modify"), this);
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);

    // Named so that a window test finds each control by the name it is known by.
    for (const auto& [w, name] : {std::pair<QWidget*, const char*>{cmdNew, "cmdNew"}, std::pair<QWidget*, const char*>{cmdSave, "cmdSave"}, std::pair<QWidget*, const char*>{cmedit, "cmedit"}, std::pair<QWidget*, const char*>{cmdUpdate, "cmdUpdate"}, std::pair<QWidget*, const char*>{cmdRefresh, "cmdRefresh"}, std::pair<QWidget*, const char*>{cmdClose, "cmdClose"}})
        w->setObjectName(QString::fromLatin1(name));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Room Type"), this), 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Short Name"), this), 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Single Rate"), this), 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Double Rate"), this), 3, 0);
    grid->addWidget(Text3, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmedit, cmdUpdate, cmdRefresh, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblHeading);
    lay->addLayout(grid);
    lay->addLayout(buttons);

    setTabOrder(Combo1, Text2);
    setTabOrder(Text2, Text1);
    setTabOrder(Text1, Text3);
    // Only these four boxes are filtered, so Enter on a button does not reach the field handlers.
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(Text3)})
        w->installEventFilter(this);

    onClick(cmdNew, this, &frmroomtype::cmdNew_Click);
    onClick(cmdSave, this, &frmroomtype::cmdSave_Click);
    onClick(cmedit, this, &frmroomtype::cmedit_Click);
    onClick(cmdUpdate, this, &frmroomtype::cmdUpdate_Click);
    onClick(cmdRefresh, this, &frmroomtype::cmdRefresh_Click);
    onClick(cmdClose, this, &frmroomtype::cmdClose_Click);
    formkit::onPick(Combo1, [this] { ui::guarded([&] { Combo1_Click(); }); });
}

bool frmroomtype::eventFilter(QObject* o, QEvent* e)
{
    if (entry::isEnterKey(e)) {
        if (o == Combo1)
            Combo1_Enter();
        else if (o == Text2)
            Text2_Enter();
        else if (o == Text1)
            Text1_Enter();
        else if (o == Text3)
            Text3_Enter();
        else
            return Form::eventFilter(o, e);
        // The key ends here: the box does not get to handle Enter a second time after the handler
        // has moved the focus.
        return true;
    }
    // Only the type and the short name do something when left. An empty rate box is reported on
    // Enter, and a rate that is no amount is refused when Save or Update is clicked.
    if (isLeaving(e) && (o == Combo1 || o == Text2))
        formkit::runLeave(static_cast<QWidget*>(o), e, [&] {
            if (o == Combo1)
                Combo1_LostFocus();
            else
                Text2_LostFocus();
        });
    return Form::eventFilter(o, e);
}

void frmroomtype::fillTypeList()
{
    // Modify calls this again on a filled list; without the clear each name would appear twice.
    Combo1->clear();
    RecordSet rs = db().query(QStringLiteral("SELECT Roomno_type FROM type ORDER BY Roomno_type"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        Combo1->addItem(rs.text("Roomno_type"));
    // No type chosen until the clerk picks one: a name shown but never
    // loaded would have Update write the boxes' values over that type.
    formkit::emptyList(Combo1);
}

void frmroomtype::Form_Load()
{
    // A failure here escapes to the caller (the window registry then drops
    // the window and loads it afresh next time): a window kept half-loaded
    // would push its rents with a dollar rate it never read.
    const Money rate = hotel::dollarRate(db());
    CenterForm(this, 0);
    fillTypeList();
    // Stored last, after both the rate and the list have been read without an exception.
    dollarRate = rate;
    // Neither writing button is on at first: New turns on Save, and Modify or Enter in the double
    // rate box turns on Update.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
}

// Money() is 0, so a rate of 0 and a negative one are both refused. Update and Refresh call this
// before they write.
bool frmroomtype::dollarRateUsable()
{
    if (dollarRate > Money())
        return true;
    ui::msgBox(QStringLiteral("The dollar rate must be more than 0 before the room rents can be written...!!!"),
               Icon::Critical, kRoomTypeMessageTitle);
    // The rents are written from the rates: the clerk is kept in them.
    entry::focusField(Text1);
    return false;
}

// The answer is dropped: Ok and Cancel both just close the message.
void frmroomtype::entryMessage(const QString& text)
{
    ui::msgBox(text, Icon::Information, kRoomTypeMessageTitle, Buttons::OkCancel, Answer::Ok);
}

// An empty box keeps the focus. Otherwise "deluxe" becomes "DELUXE" and the focus moves on, which
// also runs Combo1_LostFocus; that finds text and stays quiet.
void frmroomtype::Combo1_Enter()
{
    if (Combo1->currentText().isEmpty()) {
        entryMessage(QStringLiteral("Please Enter The Room Type"));
        return;
    }
    Combo1->setEditText(Combo1->currentText().toUpper());
    Text2->setFocus();
}

// This only reminds the clerk and does not pull the focus back, so the window can still be closed
// with no type entered.
void frmroomtype::Combo1_LostFocus()
{
    if (Combo1->currentText().isEmpty())
        entryMessage(QStringLiteral("Please Enter The Room Type"));
}

// Enter in an empty box does nothing and shows nothing; the reminder comes from Text2_LostFocus
// once the box is left.
void frmroomtype::Text2_Enter()
{
    if (Text2->text().isEmpty())
        return;
    Text2->setText(Text2->text().toUpper());
    Text1->setFocus();
}

void frmroomtype::Text2_LostFocus()
{
    if (Text2->text().isEmpty())
        entryMessage(QStringLiteral("Please Enter The Short name"));
    else
        Text2->setText(Text2->text().toUpper());
}

// Tests for an empty box only. Whether the text is an amount is judged by ratesAccepted.
void frmroomtype::Text1_Enter()
{
    if (Text1->text().isEmpty()) {
        entryMessage(QStringLiteral("Please Enter The Room Rate"));
        return;
    }
    Text3->setFocus();
}

void frmroomtype::Text3_Enter()
{
    if (Text3->text().isEmpty()) {
        entryMessage(QStringLiteral("Please Enter The Room Rate 2 "));
        return;
    }
    // Save being enabled means a new type is being entered. Otherwise the entry is a change, and
    // Update is turned on here, so a type picked from the list can be updated without clicking
    // Modify first.
    if (cmdSave->isEnabled()) {
        cmdSave->setFocus();
    } else {
        cmdUpdate->setEnabled(true);
        cmdUpdate->setFocus();
    }
}

// Shows the stored rates and short name of the chosen type. The name is trimmed as typeEntry trims
// it for saving; when no row matches, the boxes keep what they hold.
void frmroomtype::Combo1_Click()
{
    static const Columns kType(QStringLiteral("type"), {"rate", "shortname", "rate2"});
    RecordSet rs = db().query(kType.select("FROM type WHERE Roomno_type = ?"), {Combo1->currentText().trimmed()});
    if (rs.isEmpty())
        return;
    Text1->setText(rooms::plainNumber(rs.money(QStringLiteral("rate"))));
    Text2->setText(rs.text("shortname"));
    Text3->setText(rooms::plainNumber(rs.money(QStringLiteral("rate2"))));
}

void frmroomtype::cmdNew_Click()
{
    // The short name and the double rate stay as shown, to be kept or typed over.
    formkit::clearList(Combo1);
    Text1->clear();
    Combo1->setFocus();
    // Modify is turned on again here because it turns itself off when clicked. New stays off until
    // a save succeeds.
    cmdSave->setEnabled(true);
    cmedit->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdNew->setEnabled(false);
}

// Call this only after ratesAccepted has returned true: a rate that cannot be read becomes 0 here
// without a message.
rooms::RoomTypeEntry frmroomtype::typeEntry() const
{
    rooms::RoomTypeEntry t;
    t.name = Combo1->currentText().trimmed();
    // The rates read whole, as ratesAccepted judged them.
    t.single = entry::typedPeek(Text1).value_or(Money());
    t.shortName = Text2->text().trimmed();
    t.dbl = entry::typedPeek(Text3).value_or(Money());
    return t;
}

// The rates: 0 or more, and no larger than the money columns keep.
bool frmroomtype::ratesAccepted()
{
    // The double rate is not tested once the single rate is refused, so the clerk deals with one
    // box at a time.
    return entry::typedValue(Text1) && entry::typedValue(Text3);
}

void frmroomtype::cmdSave_Click()
{
    if (!ratesAccepted())
        return;
    // A name is looked up and stored without blanks at its ends, so that what
    // is saved is found again.
    if (rooms::saveNewRoomType(db(), typeEntry()).kind == rooms::RoomTypeSaveResult::AlreadyExists) {
        // Ok empties the four boxes for another entry, while Cancel keeps them and moves to Close.
        // Save stays enabled in both cases, so another name can be tried.
        if (ui::msgBox(QStringLiteral("Record Already Exits"), Icon::Critical, kRoomTypeMessageTitle, Buttons::OkCancel,
                       Answer::Ok)
            == Answer::Ok) {
            formkit::emptyList(Combo1);
            Text1->clear();
            Text2->clear();
            Text3->clear();
        } else {
            cmdClose->setFocus();
        }
        return;
    }
    // Turned off so that a second click does not try to save the same type again.
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    ui::msgBox(QStringLiteral("One record is saved ...!!!"), Icon::Information, kRoomTypeMessageTitle);
}

void frmroomtype::cmedit_Click()
{
    Database& d = db();
    // With no type stored there is nothing to modify: Ok leads to New, Cancel to Close, and the
    // buttons keep their states.
    if (!d.exists(QStringLiteral("select 1 from type"))) {
        if (ui::msgBox(QStringLiteral("Sorry Record Not Found"), Icon::Critical, kRoomTypeMessageTitle, Buttons::OkCancel,
                       Answer::Ok)
            == Answer::Ok)
            cmdNew->setFocus();
        else
            cmdClose->setFocus();
        return;
    }
    // Read again so that types saved since the window opened are listed. No name is chosen
    // afterwards, so the clerk has to pick or type one.
    fillTypeList();
    Combo1->setFocus();
    cmedit->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(true);
}

void frmroomtype::cmdUpdate_Click()
{
    if (!ratesAccepted() || !dollarRateUsable())
        return;
    bool found = false;
    {
        // The inner block ends the busy pointer before either message box opens.
        BusyPointer busy;
        found = rooms::updateRoomType(db(), typeEntry(), dollarRate).kind == rooms::RoomTypeSaveResult::Saved;
    }
    if (!found) {
        // A typed name of no type: nothing is written, no room is touched.
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), Icon::Critical, kRoomTypeMessageTitle);
        return;
    }
    cmdUpdate->setEnabled(false);
    ui::msgBox(QStringLiteral("One record is updated ...!!!"), Icon::Information, kRoomTypeMessageTitle);
}

// Works from the stored rates of all types: the boxes are not passed on, so they are not tested,
// and rates typed but not yet saved have no effect.
void frmroomtype::cmdRefresh_Click()
{
    if (!dollarRateUsable())
        return;
    BusyPointer busy;
    rooms::pushAllTypeRates(db(), dollarRate);
}

void frmroomtype::cmdClose_Click() { Unload(); }

}  // namespace hotel
