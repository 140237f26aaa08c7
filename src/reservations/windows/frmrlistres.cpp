/*
 * Lists rooms as text lines and writes the picked one into the room box of the open frmhotel1,
 * which also supplies the room type, dates and booking tag whenever they are needed. In
 * frmrlistRes, loading fills the list through reload, a selection change shows details, and Enter,
 * double click, Ok and Esc all end in prcTakeRoom, which tests for a clash before it writes.
 * frmrlistResSub fills its list on load and writes the pick at once, while its button and Esc only
 * unload. Both look the reservation form up again at pick time and simply unload when it is gone.
 */
#include "frmrlistres.h"

#include "frmhotel1.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "reservations/booking.h"
#include "reservations/bookinglists.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hotel {

using namespace reservations;

namespace {

}  // namespace

frmrlistRes::frmrlistRes()
{
    setWindowTitle(QStringLiteral("List of Vacent Room"));
    // At the top of the area, 1305 twips from its left.
    setPlacement(Placement::fromCorner(1305, 0));
    auto* l = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    TextDetails = new QPlainTextEdit(this);
    TextDetails->setReadOnly(true);
    cmdClose = new QPushButton(QStringLiteral("Ok"), this);
    // The stretch factors share the spare height two parts to the list and one to the details; the
    // button has none and keeps its own height.
    l->addWidget(List1, 2);
    l->addWidget(TextDetails, 1);
    l->addWidget(cmdClose);
    formkit::onEnter(List1, [this] { List1_DblClick(); });
    formkit::onPick(List1, [this] { ui::guarded([this] { List1_Click(); }); });
    onSignal(List1, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { List1_DblClick(); }); });
    onClick(cmdClose, this, &frmrlistRes::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {TextDetails, "TextDetails"}, {cmdClose, "cmdClose"}});
}

void frmrlistRes::Form_Load()
{
    reload();
}

void frmrlistRes::reload()
{
    // Queried before the list is touched, so an exception here leaves the old lines standing.
    const QStringList lines = vacantRoomLines(db(), form<frmhotel1>().cboRType->currentText());
    {
        // Without the blocker, clearing and filling could run the pick on a half-built list.
        // Leaving the row at -1 makes the later setCurrentRow(0) a real change, which does signal.
        const QSignalBlocker block(List1);
        List1->clear();
        List1->addItems(lines);
        List1->setCurrentRow(-1);
    }
    // Selecting the first line ("0") runs its pick, which shows nothing.
    List1->setCurrentRow(0);
    List1_Click();
}

void frmrlistRes::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ui::guarded([this] { cmdClose_Click(); });  // Esc takes the selection, as Ok does
        return;
    }
    Form::keyPressEvent(e);
}

void frmrlistRes::List1_Click()
{
    // No current line counts as room 0, like the "0" line, and both return before the details are
    // queried.
    const int room = List1->currentItem() ? roomOfLine(List1->currentItem()->text()) : 0;
    const frmhotel1* opener = loadedForm<frmhotel1>();
    if (room == 0 || !opener)
        return;
    TextDetails->setPlainText(roomDetails(db(), room, opener->DTPicker1->date()));
}

void frmrlistRes::List1_DblClick() { prcTakeRoom(); }

void frmrlistRes::cmdClose_Click()
{
    // Brings the details up to date first, so they can be read while prcTakeRoom asks about a
    // clash.
    List1_Click();
    prcTakeRoom();
}

void frmrlistRes::prcTakeRoom()
{
    // A reservation form closed meanwhile is not loaded again to take it.
    frmhotel1* opener = loadedForm<frmhotel1>();
    if (!opener) {
        Unload();
        return;
    }
    frmhotel1& f = *opener;
    const int room = List1->currentItem() ? roomOfLine(List1->currentItem()->text()) : 0;
    // Taking no particular room needs no clash test. The number-of-rooms box is enabled before it
    // gets the focus, because a disabled widget cannot take it. After Unload only the reservation
    // form is used, no member of this window.
    if (room == 0) {
        f.txtRoomNo->setText(QStringLiteral("0"));
        entry::pickedInto(f.txtRoomNo);
        Unload();
        f.txtNoOfRoom->setEnabled(true);
        f.txtNoOfRoom->setFocus();
        return;
    }
    // The booking on the form never clashes with itself.
    const QString own = f.cmdEdit->isHidden() ? frmhotel1::tag(f.txtregno) : QString();
    // own holds the booking's tag only while cmdEdit is hidden, and is empty otherwise. A room
    // that clashes is not written to the form, whatever the answer, and the window unloads in
    // either case.
    if (!roomClashes(db(), room, f.cboRType->currentText(), f.DTPicker1->date(), f.txtDep_date->date(), own)) {
        f.txtRoomNo->setText(QString::number(room));
        entry::pickedInto(f.txtRoomNo);
        f.txtNoOfRoom->setFocus();
    } else if (ui::msgBox(QStringLiteral("The Room ") + QString::number(room)
                              + QStringLiteral(" is booked for the date, do you want to show detail...???"),
                          ui::Icon::Question, QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::No)
               == ui::Answer::Yes) {
        f.txtRoomNo->clear();
    }
    Unload();
}

// ------------------------------------------------------------------ the plain list

frmrlistResSub::frmrlistResSub()
{
    setWindowTitle(QStringLiteral("List of Vacent Room"));
    auto* l = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    l->addWidget(List1);
    l->addWidget(cmdClose);
    formkit::onEnter(List1, [this] { List1_DblClick(); });
    onSignal(List1, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { List1_DblClick(); }); });
    onClick(cmdClose, this, &frmrlistResSub::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {cmdClose, "cmdClose"}});
}

void frmrlistResSub::Form_Load()
{
    move(200, 80);
    List1->addItems(vacantRoomLines(db(), form<frmhotel1>().cboRType->currentText(), 7));
    // Gives Enter a line to take; should the list be empty, List1_DblClick falls back to room 0.
    List1->setCurrentRow(0);
}

void frmrlistResSub::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    Form::keyPressEvent(e);
}

// Its caller is the reservation form: the room box and, as its number-of-rooms
// box, txtNoOfRoom.
void frmrlistResSub::List1_DblClick()
{
    frmhotel1* opener = loadedForm<frmhotel1>();
    if (!opener) {
        Unload();
        return;
    }
    frmhotel1& f = *opener;
    const int room = List1->currentItem() ? roomOfLine(List1->currentItem()->text()) : 0;
    f.txtRoomNo->setText(QString::number(room));
    entry::pickedInto(f.txtRoomNo);
    // Works on a copy of the palette, so only the background changes and the box's other colours
    // stay.
    QPalette p = f.txtRoomNo->palette();
    p.setColor(QPalette::Base, Qt::white);
    f.txtRoomNo->setPalette(p);
    f.txtNoOfRoom->setFocus();
    Unload();
}

void frmrlistResSub::cmdClose_Click() { Unload(); }

}  // namespace hotel
