/*
 * Finds earlier bookings by one criterion and shows them one at a time for a quick edit or for
 * reuse. A search fills m_rows, whose cursor Next and Previous move, and showRow copies the
 * current row into the boxes. The booking number box also carries the room's key as its tag, which
 * the update and the hand-over to the reservation form use to name the record. The button states
 * steer the order of work: a search opens most of them, New opens Delete, and a successful update
 * closes Update and Delete again.
 */
#include "frmadsearch.h"

#include "desktop/entry.h"
#include "frmhotel1.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "reservations/bookinglists.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace reservations;

frmadsearch::frmadsearch()
{
    setWindowTitle(QStringLiteral("Search....."));
    ui::setFailureBox(this, bookingFailureBox());
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Previous Reservation Search"), this));
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    Combo1 = new QComboBox(this);
    Combo1->addItems(searchCriteria());
    // No criterion is chosen at first; both the search and the value box's focus handler test for
    // that.
    Combo1->setCurrentIndex(-1);
    Text1 = new QLineEdit(this);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Choose Criteria "), this), row, 0);
    grid->addWidget(Combo1, row, 1);
    grid->addWidget(Text1, row, 2, 1, 2);
    // Takes the member pointer by reference, so the new box is stored in the form's own field. The
    // loop below must therefore run before any of these boxes is used.
    auto box = [this](QLineEdit*& e) {
        e = new QLineEdit(this);
        return e;
    };
    // The order of the list sets the place on the form: entries fill the grid from left to right,
    // two to a line. Moving an entry moves its caption and box together.
    const QList<QPair<const char*, QLineEdit**>> boxes = {
        {"Booking #", &txtregno}, {"Confirmation #", &txtConfirmation}, {"Last Name", &Text2},
        {"First Name", &Text3},   {"Company", &Text4},                  {"Pasport #", &Text14},
        {"FLT/ETA", &Text6},      {"Arrival", &Text17},                 {"Caller", &Text8},
        {"Departure", &Text13},   {"Phone", &Text9},                    {"Room Type", &Text10},
        {"Night", &Text5},        {"Rate (USD)", &Text11},              {"FLT/ETD", &Text7},
        {"Room No.", &Text18},    {"Address", &Text15},                 {"No. of RM", &Text16},
        {"Advance (Tk.)", &Text19}, {"Remarks", &Text12}};
    for (int i = 0; i < boxes.size(); ++i) {
        const int r = 1 + i / 2, c = (i % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(boxes[i].first), this), r, c);
        grid->addWidget(box(*boxes[i].second), r, c + 1);
    }
    // Shown only: the bill-to flag, captioned as an advance, is not the
    // window's to write.
    Text19->setReadOnly(true);
    // The number and the key identify the record, so they can be read here but not retyped.
    txtregno->setReadOnly(true);
    txtConfirmation->setReadOnly(true);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        buttons->addWidget(b);
        return b;
    };
    cmasearch = button("&Search");
    cmdnext = button("&Next");
    cmdPrevious = button("&Previous");
    cmdadd = button("&New");
    cmdAddTo = button("&Add To Res.");
    cmdUpdate = button("Update");
    Cmddelete = button("Delete");
    cmdMultiCheck = button("Multibuking Check");
    cmdClose = button("&Close");
    outer->addLayout(buttons);

    onClick(cmasearch, this, &frmadsearch::cmasearch_Click);
    onClick(cmdnext, this, &frmadsearch::cmdnext_Click);
    onClick(cmdPrevious, this, &frmadsearch::cmdPrevious_Click);
    onClick(cmdadd, this, &frmadsearch::cmdadd_Click);
    onClick(cmdAddTo, this, &frmadsearch::cmdAddTo_Click);
    onClick(cmdUpdate, this, &frmadsearch::cmdUpdate_Click, QStringLiteral("The booking could not be updated"));
    onClick(Cmddelete, this, &frmadsearch::Cmddelete_Click);
    onClick(cmdMultiCheck, this, &frmadsearch::cmdMultiCheck_Click);
    onClick(cmdClose, this, &frmadsearch::cmdClose_Click);
    // Enter in the criterion or the value goes on; the value box entered with
    // no criterion sends the focus back to the criterion, and entered under
    // "Arrival_Date" takes today's date.
    entry::enterOrder({Combo1, Text1, cmasearch});
    formkit::onFocus(Text1, [this] { Text1_GotFocus(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{Combo1, "Combo1"}, {Text1, "Text1"}, {cmasearch, "cmasearch"}, {cmdnext, "cmdnext"},
                           {cmdPrevious, "cmdPrevious"}, {cmdadd, "cmdadd"}, {cmdAddTo, "cmdAddTo"},
                           {cmdClose, "cmdClose"}, {cmdUpdate, "cmdUpdate"}, {Cmddelete, "Cmddelete"},
                           {cmdMultiCheck, "cmdMultiCheck"}, {txtregno, "txtregno"},
                           {txtConfirmation, "txtConfirmation"}, {Text2, "Text2"}, {Text3, "Text3"}, {Text4, "Text4"},
                           {Text5, "Text5"}, {Text6, "Text6"}, {Text7, "Text7"}, {Text8, "Text8"}, {Text9, "Text9"},
                           {Text10, "Text10"}, {Text11, "Text11"}, {Text12, "Text12"}, {Text13, "Text13"},
                           {Text14, "Text14"}, {Text15, "Text15"}, {Text16, "Text16"}, {Text17, "Text17"},
                           {Text18, "Text18"}, {Text19, "Text19"}});
}

// Until a search has found something there is no row to step through or change, so the buttons
// that need one start disabled.
void frmadsearch::Form_Load()
{
    move(0, 3);
    for (QPushButton* b : {cmdnext, cmdPrevious, cmdadd, cmdUpdate, Cmddelete})
        b->setEnabled(false);
}

// The date is set whenever the box gains the focus, so another arrival date has to be typed after
// entering it. The pattern is fixed and does not follow the workstation's settings: 5 March 2024
// becomes 03/05/2024.
void frmadsearch::Text1_GotFocus()
{
    if (Combo1->currentIndex() < 0)
        Combo1->setFocus();
    else if (Combo1->currentText() == QLatin1String("Arrival_Date"))
        Text1->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
}

// Needs the cursor to stand on a row: the search calls it after moveFirst on a result that is not
// empty, and the step buttons after testing for either end. Every box is overwritten, so edits
// that were not saved are lost on moving to another row.
void frmadsearch::showRow()
{
    auto t = [this](const char* c) {
        const QVariant v = m_rows.value(QString::fromLatin1(c));
        if (v.isNull())
            return QString();
        // The column name is tested as well as the type, because a database without a date type of
        // its own, such as SQLite, can hand a date over as text. Either way the box shows the
        // short date.
        if (v.typeId() == QMetaType::QDate || QString::fromLatin1(c).endsWith(QLatin1String("_Date")))
            return ShortDate(variantDate(v));
        return variantText(v);
    };
    txtregno->setText(regnoText(m_rows.integer(QStringLiteral("regno"))));
    // The key travels in the tag because the update must reach this one room, while the number in
    // the box is shared by all rooms of the booking.
    frmhotel1::setTag(txtregno, t("RegProof"));
    txtConfirmation->setText(t("RegProof"));
    Text2->setText(t("Last_name"));
    Text3->setText(t("First_name"));
    Text4->setText(t("Compay_Name"));
    Text14->setText(t("PassportNo"));
    Text6->setText(t("flt"));
    Text17->setText(t("Arrival_Date"));
    Text8->setText(t("Caller_Name"));
    Text13->setText(t("Departure_Date"));
    Text9->setText(t("phone"));
    Text10->setText(t("RoomType"));
    Text5->setText(t("No_Ngihts"));
    // A missing rate shows as blank, so that it can be told from a rate of zero.
    const QVariant rate = m_rows.value(QStringLiteral("rate"));
    Text11->setText(rate.isNull() ? QString() : Money::fromSql(rate).toString());
    Text7->setText(t("flte"));
    Text18->setText(t("roomno"));
    Text15->setText(t("address"));
    Text16->setText(t("person"));
    Text19->setText(t("roomc"));
    Text12->setText(t("remark"));
}

void frmadsearch::cmasearch_Click()
{
    // An empty criterion or value does nothing, without a message, and leaves the rows of the last
    // search in place.
    if (Combo1->currentText().isEmpty() || Text1->text().isEmpty())
        return;
    m_rows = searchBookings(db(), Combo1->currentText(), Text1->text());
    if (m_rows.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry record Not Found"), ui::Icon::Information, QStringLiteral("Message"));
        Text1->setFocus();
        return;
    }
    // Delete is not among these: it stays as it was and is enabled through New.
    for (QPushButton* b : {cmdnext, cmdPrevious, cmdadd, cmdUpdate})
        b->setEnabled(true);
    m_rows.moveFirst();
    showRow();
    Text3->setFocus();
}

// The end is noticed by running past it: with three rows, the third press finds no row, disables
// the button and leaves the third booking in the boxes. A step that does find a row enables
// Previous again, which may have been disabled at the other end.
void frmadsearch::cmdnext_Click()
{
    m_rows.moveNext();
    if (m_rows.eof()) {
        cmdnext->setEnabled(false);
        return;
    }
    showRow();
    cmdPrevious->setEnabled(true);
}

// The mirror of Next: stepping before the first row disables this button and keeps the first
// booking on show.
void frmadsearch::cmdPrevious_Click()
{
    m_rows.movePrevious();
    if (m_rows.bof()) {
        cmdPrevious->setEnabled(false);
        return;
    }
    showRow();
    cmdnext->setEnabled(true);
}

// Adds no booking. It enables Update and Delete for the row on show and disables itself until an
// update succeeds or a new search is made.
void frmadsearch::cmdadd_Click()
{
    cmdUpdate->setEnabled(true);
    Cmddelete->setEnabled(true);
    cmdadd->setEnabled(false);
}

// Sends the boxes as typed and leaves the checking to quickUpdate, whose result decides the
// message. The record is named by the tag, not by a box. The flag in Text19 is not sent.
void frmadsearch::cmdUpdate_Click()
{
    if (ui::msgBox(QStringLiteral("Are You Sure You Want to Update..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        cmdClose->setFocus();
        return;
    }
    QuickEdit e;
    e.lastName = Text2->text();
    e.firstName = Text3->text();
    e.company = Text4->text();
    e.nights = Text5->text();
    e.arrivalFlight = Text6->text();
    e.departureFlight = Text7->text();
    e.caller = Text8->text();
    e.phone = Text9->text();
    e.remarks = Text12->text();
    e.roomType = Text10->text();
    e.rate = Text11->text();
    e.departure = Text13->text();
    e.passport = Text14->text();
    e.address = Text15->text();
    e.adults = Text16->text();
    e.arrival = Text17->text();
    e.room = Text18->text();
    const BookingResult r = quickUpdate(db(), frmhotel1::tag(txtregno), e);
    // Saved is the one case that leaves the switch and goes on to the confirmation. The others
    // return early with the boxes and buttons untouched, so the user can correct the entry and
    // press Update again.
    switch (r.kind) {
    case BookingResult::Saved:
        break;
    case BookingResult::NotNumeric:
        // A box that cannot be stored, the box at fault named, told as this
        // window tells what stops its update: titled "Message".
        ui::msgBox(QStringLiteral("Please Put Numeric Value.") + (r.refusal.isEmpty() ? QString() : QLatin1Char('\n') + r.refusal),
                   bookingFailureBox().icon, bookingFailureBox().title);
        return;
    case BookingResult::Clash:
        ui::msgBox(QStringLiteral("The Room ") + QString::number(r.room)
                       + QStringLiteral(" is booked for the date, do you want to show detail...???"),
                   ui::Icon::Question, QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::No);
        return;
    default:
        ui::msgBox(QStringLiteral("This reservation is not valid...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    // Back to the state before New: a further change needs New or a fresh search first.
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdadd->setEnabled(true);
}

void frmadsearch::Cmddelete_Click()
{
    if (ui::msgBox(QStringLiteral("Are You Sure You Want to Delete..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    // The old booking table; the booking's rows, nights and advances stay
    // (bookings are retired by their cancellation).
    db().exec(QStringLiteral("DELETE FROM rese WHERE Regno = ?"), {entry::shownWhole(txtregno)});
    Unload();
}

// Copies the shown booking into the open reservation form as a new one. Without a number and a key
// there is nothing to copy, and the click does nothing.
void frmadsearch::cmdAddTo_Click()
{
    if (txtregno->text().isEmpty() || frmhotel1::tag(txtregno).isEmpty())
        return;
    // A reservation form closed meanwhile is not loaded again to take it.
    frmhotel1* opener = loadedForm<frmhotel1>();
    if (!opener) {
        Unload();
        return;
    }
    frmhotel1& f = *opener;
    // The number and key must be in place before Display_rec, which loads the booking they name.
    // They are replaced by the new ones only after it; done the other way round, the form would
    // look for a booking that does not exist yet.
    f.txtregno->setText(txtregno->text());
    frmhotel1::setTag(f.txtregno, frmhotel1::tag(txtregno));
    f.Display_rec();
    f.cmdSave->setEnabled(true);
    const QString next = previewRegno(db());
    f.txtregno->setText(next);
    // The copy starts as the first room of the new booking: number 00000013 gets the key
    // 00000013-01.
    frmhotel1::setTag(f.txtregno, next + QStringLiteral("-01"));
    f.copiedAsNewBooking();
    Unload();
}

// Hands the shown booking number to the reservation form's look-up box, as a
// booking of several rooms is checked there room by room.
void frmadsearch::cmdMultiCheck_Click()
{
    // Without an open reservation form the click has no effect, and unlike Add To Res. this window
    // stays open in either case.
    frmhotel1* opener = loadedForm<frmhotel1>();
    if (!opener)
        return;
    frmhotel1& f = *opener;
    // Enabled first, because a disabled box cannot take the focus given to it below.
    f.txtReservation->setEnabled(true);
    f.cmdNew->setEnabled(false);
    f.txtReservation->setText(regnoText(entry::shownWhole(txtregno)));
    f.txtReservation->setFocus();
}

void frmadsearch::cmdClose_Click() { Unload(); }

}  // namespace hotel
