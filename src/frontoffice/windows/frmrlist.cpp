/*
 * Lists the vacant rooms, shows the reservations of the highlighted one, and copies the chosen
 * room with its rates into the open registration form. Form_Load fills the list, and from then on
 * the text of a row is what identifies its room: List1_Click and prcTakeRoom both read the number
 * back through roomOfLine. The Ok button, a double click and Enter all end in prcTakeRoom. The
 * list itself is not filtered by reservations; the stay's dates are tested when a room is taken.
 */
#include "frmrlist.h"
#include "core/listlineroom.h"

#include "frmhotel2.h"
#include "frontoffice/ratecalc.h"
#include "frontoffice/registration.h"
#include "frontoffice/stayentry.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "rooms/readiness.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using frontoffice::numText;

frmrlist::frmrlist()
{
    setWindowTitle(QStringLiteral("List of Vacent Room"));
    // A working window with its title bar, centred across the area, 1200
    // twips below its top.
    setPlacement(Placement::centredAt(1200));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    List1 = new QListWidget(this);
    TextDetails = new QPlainTextEdit(this);
    TextDetails->setReadOnly(true);
    h->addWidget(List1);
    h->addWidget(TextDetails);
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    b->addWidget(cmdOk);
    b->addWidget(cmdClose);
    v->addLayout(b);
    // Picking a row only refreshes the details, while a double click takes the room at once. Enter
    // is not connected here; keyPressEvent handles it.
    formkit::onPick(List1, guardedCall(this, &frmrlist::List1_Click));
    onSignal(List1, &QListWidget::itemDoubleClicked, this, guardedCall(this, &frmrlist::cmdOk_Click));
    onClick(cmdOk, this, &frmrlist::cmdOk_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {TextDetails, "TextDetails"}, {cmdOk, "cmdOk"}, {cmdClose, "cmdClose"}});
}

int frmrlist::roomOfLine(const QString& line) { return listLineRoom(line); }

void frmrlist::Form_Load()
{
    // A room with a row in tblFolio is left out even when its gust is 0. Reserved rooms stay in,
    // because whether a reservation matters depends on the dates of the stay.
    static const Columns kRoom(QStringLiteral("rlist"), {"Room_No", "Drate", "Room_Type"});
    RecordSet rs = db().query(kRoom.select(QStringLiteral("FROM rlist WHERE gust = 0 AND Room_No NOT IN (SELECT Roomno "
                                                          "FROM tblFolio) AND ")
                                           + rooms::readyStatusSql(rooms::kFreeRoomListRule)
                                           + QStringLiteral(" ORDER BY Room_No")));
    // The room number must stay first in the row, since roomOfLine reads the first four
    // characters. Room 305 gives "305" and four blanks before the rate, so those characters are
    // "305 " and the rate is never reached.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        List1->addItem(rs.text("Room_No") + QString(4, QLatin1Char(' ')) + numText(rs.money(QStringLiteral("Drate")))
                       + QString(7, QLatin1Char(' ')) + rs.text("Room_Type"));
    // Selecting the first line shows its room's reservations.
    if (List1->count() > 0) {
        // With no vacant room nothing is selected, the details stay blank, and Ok later finds no
        // current row and does nothing.
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void frmrlist::List1_Click()
{
    if (!List1->currentItem())
        return;
    const int room = roomOfLine(List1->currentItem()->text());
    static const Columns kBooking(QStringLiteral("reseSub"),
                                  {"Arrival_Date", "Departure_Date", "GuestTitle", "First_name", "Last_name"});
    // Only the departure is compared with the business date, so a reservation already begun still
    // shows. On 10 May one for 8 to 11 May is listed, and one for 8 to 10 May is not, as its last
    // night is over.
    RecordSet rs = db().query(kBooking.select("FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND Departure_Date > ? "
                                              "AND roomno = ? ORDER BY Arrival_Date"),
                              {G().BusinessDate, room});
    if (rs.isEmpty()) {
        TextDetails->setPlainText(QStringLiteral("(The room is vacant)"));
        return;
    }
    QString text = QStringLiteral("From Reservation \n");
    // The C locale keeps the month names English whatever the workstation's language, as in
    // "05-Mar".
    const QLocale c = QLocale::c();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        text += QStringLiteral("(") + c.toString(rs.date("Arrival_Date"), QStringLiteral("dd-MMM")) + QStringLiteral(" To ")
            + c.toString(rs.date("Departure_Date"), QStringLiteral("dd-MMM")) + QStringLiteral(") ")
            + QStringList{rs.text("GuestTitle"), rs.text("First_name"), rs.text("Last_name")}.join(QLatin1Char(' '))
            + QLatin1Char('\n');
    TextDetails->setPlainText(text);
}

void frmrlist::cmdOk_Click() { prcTakeRoom(); }

void frmrlist::cmdClose_Click() { Unload(); }

void frmrlist::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    // This handler is not reached through one of the constructor's connections, so it wraps the
    // call in ui::guarded itself.
    if (entry::isEnterKey(e->key())) {
        ui::guarded([this] { cmdOk_Click(); });
        return;
    }
    Form::keyPressEvent(e);
}

// Leaves the list open when no row is selected or the room is booked, so that another can be
// chosen. Every other outcome closes it, including the refusal because the registration already
// has a room.
void frmrlist::prcTakeRoom()
{
    if (!List1->currentItem())
        return;  // no vacant room to take
    const int room = roomOfLine(List1->currentItem()->text());
    Database& d = db();
    // A registration form closed meanwhile is not loaded again to take it.
    frmhotel2* opener = loadedForm<frmhotel2>();
    if (!opener) {
        Unload();
        return;
    }
    frmhotel2& reg = *opener;
    // The dates are read from the registration form as the room is taken, so the test uses what
    // its boxes hold now, not what they held when the list was opened.
    const QDate from = reg.dtpCheckInDate->date();
    const QDate to = reg.dtpCheckOutDate->date();

    // This workstation's reserved nights of the stay's dates, for the booked
    // test: one statement, whatever the number of reservations. Only the
    // nights of this stay are gathered, since the test looks at no other; a
    // stay longer than the longest allowed is refused at the save, and here
    // its first nights are looked at.
    if (frontoffice::roomReservedOver(d, clerkContext(), room, from, to)) {
        ui::msgBox(QStringLiteral("The room # %1 is booked for the date, please select another room...!!!").arg(room),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    static const Columns kRoomRates(QStringLiteral("rlist"),
                                    {"Room_No", "Drate", "Room_Type", "Rent_taka", "extra", "Passport_No"});
    // The rates are read again from rlist instead of being taken from the row, which shows neither
    // Rent_taka nor extra and may have been filled some time ago.
    RecordSet rs = d.query(kRoomRates.select("FROM rlist WHERE Room_No = ?"), {room});
    // Only an empty room box accepts a room, so a registration that already has one keeps its room
    // and rates.
    if (reg.txt1[15]->text().isEmpty()) {
        if (!rs.isEmpty()) {
            // A non-zero extra still hands over the room number, but sets the rates, the type and
            // the difference to 0.
            const bool extra = rs.number("extra") != 0;
            reg.txt1[15]->setText(rs.text("Room_No"));
            reg.txt1[19]->setText(extra ? QStringLiteral("0") : numText(rs.money(QStringLiteral("Drate"))));
            reg.txt1[20]->setText(extra ? QStringLiteral("0") : rs.text("Room_Type"));
            reg.txtBtaka->setText(extra ? QStringLiteral("0") : numText(rs.money(QStringLiteral("Rent_taka"))));
            // An offer already typed is kept for an ordinary room and replaced by 0 for an extra
            // one. An empty offer starts at the full Taka rate.
            if (extra)
                reg.txt1[22]->setText(QStringLiteral("0"));
            else if (reg.txt1[22]->text().isEmpty())
                reg.txt1[22]->setText(numText(rs.money(QStringLiteral("Rent_taka"))));
            if (!extra)
                frmhotel2::setTag(reg.txt1[20], rs.text("Passport_No"));
            // The difference is worked out from the boxes, so txtBtaka and txt1[22] must be filled
            // first. A rate of 9000 with an offer of 7500 gives 1500; an offer that cannot be read
            // counts as 0 and gives the full 9000.
            reg.txt1[23]->setText(extra ? QStringLiteral("0")
                                        : numText(entry::shownMoney(reg.txtBtaka)
                                                  - entry::typedPeek(reg.txt1[22]).value_or(Money())));
            if (extra)
                reg.txtNewDollerRate->setText(QStringLiteral("0"));
            // Other room numbers leave the choice in Combo2 as it was.
            if (room == 300 || room == 400 || room == 500)
                reg.Combo2->setCurrentText(QStringLiteral("GROUP ROOM"));
        }
    } else {
        ui::msgBox(QStringLiteral("You can not change the room from here...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
    }
    // This closes the list only; reg refers to the separate registration form, which then receives
    // the focus.
    Unload();
    reg.cboPerson->setFocus();
}

}  // namespace hotel
