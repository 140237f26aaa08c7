#include "frmroomlist.h"

#include "desktop/entry.h"
#include "frmhotel3.h"
#include "arrivals/roomlist.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace hotel {

namespace {

// A line of the current room's guests begins with the guest number and two
// blanks, which the actions take back from its text; the list shows it from
// the room number on, the number out of sight.
class GuestLineFromTheRoom : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return QStyledItemDelegate::displayText(value, locale).mid(14);
    }
};

}  // namespace

using namespace arrivals;

frmRoomList::frmRoomList()
{
    setObjectName(QStringLiteral("frmRoomList"));
    setWindowTitle(QStringLiteral("List of Occupied Room"));
    auto* g = new QGridLayout(this);
    lblRoom = new QLabel(this);
    lblRoom2 = new QLabel(this);
    auto heading = [this](const QString& caption, QLabel* value) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(caption, this));
        if (value)
            h->addWidget(value);
        h->addStretch(1);
        return h;
    };
    g->addLayout(heading(QStringLiteral("Total guest in "), lblRoom), 0, 0);
    g->addLayout(heading(QStringLiteral("Change To"), nullptr), 0, 1);
    g->addLayout(heading(QStringLiteral("Total guest in "), lblRoom2), 0, 2);
    List1 = new QListWidget(this);
    List1->setItemDelegate(new GuestLineFromTheRoom(List1));
    List2 = new QListWidget(this);
    List3 = new QListWidget(this);
    g->addWidget(List1, 1, 0);
    g->addWidget(List2, 1, 1);
    g->addWidget(List3, 1, 2);
    txtRoom = new QLineEdit(this);
    txtregno = new QLineEdit(this);
    txtOldRegNo = new QLineEdit(this);
    // Hidden holders of what the lists picked: the program writes them, so
    // they are read-only and read as shown.
    for (QLineEdit* e : {txtRoom, txtregno, txtOldRegNo}) {
        e->setVisible(false);
        e->setReadOnly(true);
    }
    auto* buttons = new QHBoxLayout;
    cmdGuestOut = new QPushButton(QStringLiteral("&Guest Out"), this);
    cmdMakeCupple = new QPushButton(QStringLiteral("&Change Guest"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdGuestOut);
    buttons->addWidget(cmdMakeCupple);
    buttons->addWidget(cmdClose);
    g->addLayout(buttons, 2, 0, 1, 3);

    formkit::onPick(List1, guardedCall(this, &frmRoomList::List1_Click));
    formkit::onPick(List2, guardedCall(this, &frmRoomList::List2_Click));
    onClick(cmdMakeCupple, this, &frmRoomList::cmdMakeCupple_Click);
    onClick(cmdGuestOut, this, &frmRoomList::cmdGuestOut_Click);
    onClick(cmdClose, this, &frmRoomList::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lblRoom, "lblRoom"}, {lblRoom2, "lblRoom2"}, {List1, "List1"}, {List2, "List2"},
                           {List3, "List3"}, {cmdGuestOut, "cmdGuestOut"}, {cmdMakeCupple, "cmdMakeCupple"},
                           {cmdClose, "cmdClose"}, {txtRoom, "txtRoom"}, {txtregno, "txtregno"},
                           {txtOldRegNo, "txtOldRegNo"}});
}

// The sharing-guest form's room, read again at each load of the list; a
// form closed meanwhile is not loaded again for it (the list keeps the room
// it showed).
void frmRoomList::Form_Load()
{
    if (const frmhotel3* opener = loadedForm<frmhotel3>())
        lblRoom->setText(opener->txt1[15]->text());
    txtRoom->clear();
    txtregno->clear();
    txtOldRegNo->clear();
    lblRoom2->clear();
    List2->blockSignals(true);
    List2->clear();
    List3->clear();
    List2->addItems(occupiedRooms(db(), int(entry::shownWhole(lblRoom))));
    List2->blockSignals(false);
    if (List2->count() > 0) {
        List2->setCurrentRow(0);
        List2_Click();
    }
    prcCurrentRoomGuests();
    CenterForm(this, 0);
}

void frmRoomList::prcCurrentRoomGuests()
{
    const RoomGuests g = currentRoomGuests(db(), int(entry::wholeIn(lblRoom->text(), 0, entry::kLargestRoomNo).value_or(0)));
    List1->blockSignals(true);
    List1->clear();
    if (!g.lines.isEmpty())
        txtOldRegNo->setText(g.rcard);
    List1->addItems(g.lines);
    List1->blockSignals(false);
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void frmRoomList::prcChangeToRoomGuests()
{
    List3->clear();
    List3->addItems(pickedRoomGuests(db(), int(entry::shownWhole(txtRoom))));
}

void frmRoomList::List1_Click()
{
    if (QListWidgetItem* item = List1->currentItem())
        txtregno->setText(item->text().left(13));
}

void frmRoomList::List2_Click()
{
    QListWidgetItem* item = List2->currentItem();
    if (!item)
        return;
    txtRoom->setText(item->text().left(5));
    lblRoom2->setText(txtRoom->text());
    cmdMakeCupple->setEnabled(true);
    prcChangeToRoomGuests();
}

bool frmRoomList::ready(bool move)
{
    auto refuse = [](const QString& text, QWidget* focus) {
        ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
        focus->setFocus();
        return false;
    };
    if (txtRoom->text().isEmpty())
        return refuse(QStringLiteral("Select the sub room #...!!!"), List2);
    if (txtregno->text().isEmpty())
        return refuse(QStringLiteral("Select the sub guest ...!!!"), List1);
    if (List1->count() == 1)
        return refuse(roomListResultText(RoomListResult::LastGuest, move), List1);
    return true;
}

// After the commit: the sharing-guest form's list, the message, this list afresh.
void frmRoomList::done(int kind, bool move)
{
    const auto k = RoomListResult::Kind(kind);
    if (k == RoomListResult::Done)
        if (frmhotel3* opener = loadedForm<frmhotel3>())
            opener->prcAdditionalGuest();
    ui::msgBox(roomListResultText(k, move), ui::Icon::Information,
               k == RoomListResult::Done ? QStringLiteral("Information") : QStringLiteral("Warning"));
    Form_Load();
}

void frmRoomList::cmdMakeCupple_Click()
{
    if (!ready(true))
        return;
    const RoomListResult r = moveGuest(db(), clerkContext(), txtregno->text(), int(entry::shownWhole(lblRoom)),
                                       int(entry::shownWhole(txtRoom)));
    done(r.kind, true);
}

void frmRoomList::cmdGuestOut_Click()
{
    // A day closed meanwhile is said before any other refusal.
    if (!ui::dayStillOpen())
        return;
    if (!ready(false))
        return;
    const RoomListResult r =
        letGuestLeave(db(), clerkContext(), txtregno->text(), int(entry::shownWhole(lblRoom)));
    done(r.kind, false);
}

void frmRoomList::cmdClose_Click() { Unload(); }

}  // namespace hotel
