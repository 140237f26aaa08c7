/*
 * Keeps the function sheet, on which a banquet booking is entered, changed, cancelled or has its
 * advances refunded. A booking comes in by New, by a typed number through setdata, or by the
 * booking list through prcDysplay; the last two share fill. sheetValues gathers the widgets into
 * one Reservation for both Save and Update. The caption of cmdEdit decides whether a click starts
 * a lookup or writes, while m_editMode steers the focus and keeps a stored function time from
 * being overwritten. reload returns the sheet to its locked, empty state.
 */
#include "frmfunction.h"
#include "core/companylist.h"

#include "frmadvpayhall.h"
#include "frmfundetail.h"
#include "frmfunsearch.h"
#include "frmfunshift.h"
#include "frmnewfunmanu.h"
#include "funwin.h"

#include "banquets/reservation.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

#include <utility>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

// Indexed like txt[], so kCaptions[i] names txt[i]. The order on the sheet is set by the put calls
// in the constructor.
const char* const kCaptions[18] = {"Booking No:",       "Function Time:",    "Min. Person:",    "Max. Person:",
                                   "Setup For:",        "Function Type:",    "Host/Booking By:", "Com. Contact Person:",
                                   "Person Incharge:",  "Other Instructions:", "Hotel Contact:",  "Com. Address:",
                                   "Com. Contact No:",  "Setup Instruction:", "Notice Board:",   "No Of Day:",
                                   "Ending Date:",      "Ending Time:"};

// The workstation's clock, unlike the dates of the sheet, which start from the business date.
QString now() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace

frmfunction::frmfunction(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfunction"));
    setWindowTitle(QStringLiteral("Function Sheet"));
    setPlacement(Placement::TopLeft);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Function Order"), this), 0, 0, 1, 4);
    for (int i = 0; i < 18; ++i)
        txt[i] = make<QLineEdit>(this, QByteArray("txt").append(QByteArray::number(i)).constData());
    bookdate = formkit::dateBox(this, "bookdate");
    fundate = formkit::dateBox(this, "fundate");
    cboshift = make<QComboBox>(this, "cboshift");
    cboshift->setEditable(true);
    cboshift->addItems({QStringLiteral("Morning"), QStringLiteral("Lunch"), QStringLiteral("Dinner")});
    cboshift->setCurrentIndex(-1);
    Label3 = make<QLabel>(this, "Label3");
    cboevent = make<QComboBox>(this, "cboevent");
    cboevent->setEditable(true);
    cboevent->addItems({QStringLiteral("MARRIAGE"), QStringLiteral("PARTY")});
    cboevent->setCurrentIndex(-1);
    cbocomname = make<QComboBox>(this, "cbocomname");
    cbocomname->setEditable(true);
    lblcomcode = make<QLabel>(this, "lblcomcode");
    cboPayMode = make<QComboBox>(this, "cboPayMode");
    cboPayMode->setEditable(true);
    cboPayMode->addItems({QStringLiteral("SELF"), QStringLiteral("COMPANY")});
    cboPayMode->setCurrentIndex(-1);
    cbofunmode = make<QComboBox>(this, "cbofunmode");
    cbofunmode->setEditable(true);
    cbofunmode->addItems({QStringLiteral("TENTIVE"), QStringLiteral("CONFIRM")});
    cbofunmode->setCurrentIndex(-1);
    cboHallName = win::hallList(this);
    ListViewBookingNo = make<QListWidget>(this, "ListViewBookingNo");
    // The ending date is worked out from the function date and the number of days, so it is shown
    // but not typed.
    txt[16]->setReadOnly(true);

    // Two fields a row, each with a cell of its own: every box the save needs
    // is on the sheet. A label that goes with a field (the shift count, the
    // company code) stands in the last column of the field's row.
    auto* frame = new QGroupBox(QStringLiteral("Function Master Information"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QGridLayout(frame);
    int row = 0, col = 0;
    // Places a caption and its widget in the next two columns. The first field of a row takes
    // columns 0 and 1, the second 2 and 3; then col reaches 4 and the next row starts.
    auto put = [&](const char* caption, QWidget* w) {
        f->addWidget(new QLabel(QString::fromLatin1(caption), frame), row, col);
        f->addWidget(w, row, col + 1);
        col += 2;
        if (col == 4)
            col = 0, ++row;
    };
    // Closes a half-filled row. When the row is already full, put has moved on, and the test keeps
    // an empty row from appearing.
    auto endRow = [&] {
        if (col != 0)
            col = 0, ++row;
    };
    put(kCaptions[0], txt[0]);
    put("Booking Date:", bookdate);
    put("Function Date:", fundate);
    put(kCaptions[1], txt[1]);
    put(kCaptions[15], txt[15]);
    put(kCaptions[16], txt[16]);
    put(kCaptions[17], txt[17]);
    put("Shift:", cboshift);
    put("Event:", cboevent);
    // The event is the ninth field, alone so far in row 4 with col at 2, so the shift count goes
    // in column 3 beside it. endRow must follow, or the next field would be put in the same
    // columns.
    f->addWidget(Label3, row, 3);
    endRow();
    for (int i : {2, 3, 4, 5, 6, 10})
        put(kCaptions[i], txt[i]);
    endRow();
    put("Company Name:", cbocomname);
    f->addWidget(lblcomcode, row, 3);
    endRow();
    for (int i : {11, 12, 7, 8})
        put(kCaptions[i], txt[i]);
    endRow();
    put("Paymode:", cboPayMode);
    put("Function Mode:", cbofunmode);
    put(kCaptions[13], txt[13]);
    put("Hall Name:", cboHallName);
    put(kCaptions[9], txt[9]);
    put(kCaptions[14], txt[14]);
    endRow();
    g->addWidget(frame, 1, 0, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Booking No."), this), 1, 4);
    g->addWidget(ListViewBookingNo, 2, 4);
    // From here row counts in the outer grid: the frame covers rows 1 and 2, so the buttons begin
    // at row 3.
    row = 2;

    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    // The names mislead here: cmdCancel reloads the sheet, cmdClose cancels the booking, and
    // cmdClode closes the window.
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Re&fresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("B. &Cancel"));
    cmdRefund = make<QPushButton>(this, "cmdRefund", QStringLiteral("&Refund"));
    cmdadv = make<QPushButton>(this, "cmdadv", QStringLiteral("&Advance"));
    cmdFunControl = make<QPushButton>(this, "cmdFunControl", QStringLiteral("Menu && Others"));
    cmdnext = make<QPushButton>(this, "cmdnext", QStringLiteral("Menu && Others"));
    cmdSearch = make<QPushButton>(this, "cmdSearch", QStringLiteral("&Search"));
    cmdClode = make<QPushButton>(this, "cmdClode", QStringLiteral("&C&lose"));
    int c = 0;
    ++row;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdCancel, cmdClose, cmdRefund, cmdadv, cmdFunControl, cmdnext,
                           cmdSearch, cmdClode}) {
        // Six buttons to a row: cmdadv is the seventh, with c = 6, and starts the second row at
        // column 0.
        g->addWidget(b, row + c / 6, c % 6);
        ++c;
    }

    onClick(cmdNew, this, &frmfunction::cmdNew_Click);
    onClick(cmdSave, this, &frmfunction::cmdSave_Click, QStringLiteral("The reservation could not be saved"));
    onClick(cmdEdit, this, &frmfunction::cmdEdit_Click, QStringLiteral("The reservation could not be updated"));
    onClick(cmdCancel, this, &frmfunction::cmdCancel_Click);
    onClick(cmdClose, this, &frmfunction::cmdClose_Click, QStringLiteral("The booking could not be cancelled"));
    onClick(cmdRefund, this, &frmfunction::cmdRefund_Click, QStringLiteral("The advances could not be refunded"));
    onClick(cmdadv, this, &frmfunction::cmdadv_Click);
    onClick(cmdFunControl, this, &frmfunction::cmdFunControl_Click);
    onClick(cmdnext, this, &frmfunction::cmdnext_Click);
    onClick(cmdSearch, this, &frmfunction::cmdSearch_Click);
    onSignal(cmdClode, &QPushButton::clicked, this, [this] { Unload(); });
    formkit::onPick(ListViewBookingNo, [this] { ui::guarded([this] { ListViewBookingNo_Click(); }); });
    formkit::onPick(cbocomname, [this] { ui::guarded([this] { cbocomname_Click(); }); });
    // A pick from the list and text typed before leaving the box both have to update the hall
    // code, hence the two connections.
    onSignal(cboHallName, &QComboBox::activated, this, [this] { cboHallName_LostFocus(); });
    formkit::onLeave(cboHallName, [this] { cboHallName_LostFocus(); });
    formkit::onFocus(cboshift, [this] { cboshift_GotFocus(); });
    // The ending date depends on the function date as well as on the days, so leaving this box
    // runs the same calculation as leaving txt[15].
    formkit::onLeave(fundate, [this] { txt_LostFocus(15); });
    for (int i = 0; i < 18; ++i) {
        formkit::onLeave(txt[i], [this, i] { txt_LostFocus(i); });
        formkit::onKey(txt[i], [this, i](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            ui::guarded([this, i] { txt_Enter(i); });
            return true;
        });
    }
    // Fills in the current time for a new booking. In edit mode the box may hold a stored time,
    // which must survive the focus.
    formkit::onFocus(txt[1], [this] {
        if (!m_editMode)
            txt[1]->setText(now());
    });
    entry::enterMovesTo(bookdate, fundate);
    entry::enterMovesTo(fundate, txt[2]);
    // A pay mode and a function mode move on only once chosen or typed.
    for (auto [list, next] : {std::pair<QComboBox*, QWidget*>{cboPayMode, cbofunmode}, {cbofunmode, txt[13]}})
        formkit::onEnter(list, [list, next] {
            if (!list->currentText().isEmpty())
                next->setFocus();
        });
    entry::enterMovesTo(cboHallName, txt[9]);
    // The lists: a shift and an event are needed; no company means "N/A".
    formkit::onEnter(cboshift, [this] {
        if (cboshift->currentText().isEmpty())
            ui::msgBox(QStringLiteral("Please select a shift"), ui::Icon::None, QString());
        else
            cboevent->setFocus();
    });
    formkit::onEnter(cboevent, [this] {
        if (cboevent->currentText().isEmpty())
            ui::msgBox(QStringLiteral("Please select an event"), ui::Icon::None, QString());
        else
            txt[2]->setFocus();
    });
    formkit::onEnter(cbocomname, [this] {
        if (cbocomname->currentText().isEmpty())
            noCompany();
        txt[7]->setFocus();
    });
    formkit::onLeave(cboevent, [this] {
        // Locking the sheet can take the focus from this box too. The isEnabled test keeps that
        // from raising the message and pulling the focus back.
        if (cboevent->currentText().isEmpty() && cboevent->isEnabled()) {
            ui::msgBox(QStringLiteral("Please select an event"), ui::Icon::None, QString());
            cboevent->setFocus();
        } else {
            cboevent->setEditText(cboevent->currentText().toUpper());
        }
    });
    // A company list left empty names no company, as Enter in it does.
    formkit::onLeave(cbocomname, [this] {
        if (cbocomname->currentText().isEmpty())
            noCompany();
    });
    for (QComboBox* c : {cboPayMode, cbofunmode})
        formkit::onLeave(c, [c] { c->setEditText(c->currentText().toUpper()); });
}

// Locks the sheet and refills its lists, but leaves the text boxes as they are; reload clears
// those afterwards.
void frmfunction::Form_Load()
{
    Locktxt(true);
    const QDate today = G().BusinessDate;
    bookdate->setDate(today);
    fundate->setDate(today);
    // Reads the bookings for the date in fundate, so it has to follow the setDate above.
    prcBookingList();
    cbocomname->clear();
    // The entry for no company comes first, ahead of the names from the database; cbocomname_Click
    // treats it specially.
    cbocomname->addItem(QStringLiteral("N/A"));
    fillList(db(), cbocomname, companyNamesSql());
    m_hallCode.clear();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_editMode = false;
    txt[0]->setEnabled(false);
}

void frmfunction::reload()
{
    Form_Load();
    cleartxt();
    // The sheet opened afresh holds nothing of the booking shown before:
    // its shift count and company code would go into the next new booking.
    Label3->clear();
    lblcomcode->clear();
    cboHallName->setCurrentIndex(-1);
    // A null date stands for no stored booking on show. fill sets it from the record.
    m_shownBookingDate = QDate();
    cmdNew->setFocus();
}

void frmfunction::prcBookingList()
{
    win::fillList(ListViewBookingNo, openBookings(db(), fundate->date()));
}

// Unlocking also opens the booking number and the booking date. Callers that must keep them fixed
// disable them again afterwards, as cmdNew_Click and setdata do. txt[16] is passed over because it
// is calculated and read-only.
void frmfunction::Locktxt(bool locked)
{
    for (int i = 0; i < 18; ++i)
        if (i != 16)
            txt[i]->setEnabled(!locked);
    for (QWidget* w : std::initializer_list<QWidget*>{bookdate, fundate, cboshift, cboevent, cboPayMode, cbofunmode,
                                                       cbocomname, cboHallName})
        w->setEnabled(!locked);
}

// Empties the text boxes and four of the lists. The dates, the company, the hall and the two
// labels are not touched here; reload and Form_Load see to them.
void frmfunction::cleartxt()
{
    for (QLineEdit* t : txt)
        t->clear();
    for (QComboBox* c : {cboshift, cboevent, cboPayMode, cbofunmode})
        formkit::emptyList(c);
}

void frmfunction::bookingno() { txt[0]->setText(QString::number(proposedBookingNo(db()))); }

// Prepares an unlocked sheet with starting values. cleartxt must run before the values are set,
// and Locktxt before the number and the booking date are disabled, or it would open them again.
void frmfunction::cmdNew_Click()
{
    cleartxt();
    Locktxt(false);
    bookingno();
    txt[1]->setText(now());
    txt[17]->setText(now());
    txt[15]->setText(QStringLiteral("0"));
    const QDate today = G().BusinessDate;
    bookdate->setDate(today);
    fundate->setDate(today);
    txt[16]->setText(win::dayText(today));
    m_shownBookingDate = QDate();
    // This text is none of the three list entries. It can stand here because the box is editable
    // and setEditText changes the text without choosing an entry.
    cboshift->setEditText(QStringLiteral("MORNING,LUNCH,DINNER,EVENING"));
    cboevent->setEditText(QStringLiteral("PARTY"));
    // cmdSave_Click refuses an empty box, so these start with a value that passes: zero for the
    // three person counts, "N/A" for the texts.
    for (int i : {2, 3, 4})
        txt[i]->setText(QStringLiteral("0"));
    for (int i : {5, 9, 14})
        txt[i]->setText(QStringLiteral("N/A"));
    cboHallName->setCurrentIndex(-1);
    txt[0]->setEnabled(false);
    bookdate->setEnabled(false);
    fundate->setFocus();
    cmdSave->setEnabled(true);
    cmdNew->setEnabled(false);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_editMode = false;
}

namespace {

// Reads the sheet as it stands, with the numbers still as text; the save and the update report a
// bad one as BadNumber. The booking number and the ending date are not part of the result: the
// update gets the number separately, and the days and function date go along instead of the ending
// date.
Reservation sheetValues(const frmfunction& f)
{
    Reservation r;
    // The date kept by the form is used, not the one in the bookdate widget.
    r.bookingDate = f.shownBookingDate();
    r.functionDate = f.fundate->date();
    r.functionTime = f.txt[1]->text();
    r.shift = f.cboshift->currentText();
    r.event = f.cboevent->currentText();
    r.minPersons = f.txt[2]->text();
    r.maxPersons = f.txt[3]->text();
    r.setupFor = f.txt[4]->text();
    r.functionType = f.txt[5]->text();
    r.bookedBy = f.txt[6]->text();
    r.contactPerson = f.txt[7]->text();
    r.inCharge = f.txt[8]->text();
    r.payMode = f.cboPayMode->currentText();
    r.functionMode = f.cbofunmode->currentText();
    r.otherInstructions = f.txt[9]->text();
    // The shift count and the company code below have no input box on the sheet. Their labels are
    // the store, so clearing a label changes what is saved.
    r.shiftCount = int(entry::shownWhole(f.Label3));
    r.companyCode = f.lblcomcode->text();
    r.companyName = f.cbocomname->currentText();
    r.companyAddress = f.txt[11]->text();
    r.companyPhone = f.txt[12]->text();
    r.hotelContact = f.txt[10]->text();
    r.setupInstruction = f.txt[13]->text();
    r.notice = f.txt[14]->text();
    r.days = f.txt[15]->text();
    r.endTime = f.txt[17]->text();
    r.hallCode = f.hallCodeShown();
    return r;
}

}  // namespace

// Checks the day first, then the eighteen boxes, then leaves the numbers to saveReservation. Each
// refusal keeps the typed sheet for correction. After a success reload clears it and reads the
// booking list again.
void frmfunction::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // The order of the sheet's fields; the first empty one stops the save.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        if (txt[i]->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please enter all data"), ui::Icon::None, QString());
            entry::focusField(txt[i]);
            return;
        }
    const ReservationResult r = saveReservation(db(), sheetValues(*this), clerkContext());
    if (r.kind == ReservationResult::BadNumber) {
        ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
        return;
    }
    ui::msgBox(QStringLiteral("Records have been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    reload();
}

// The booking number of txt(0), read whole: 0 (no booking) for a box that
// holds none.
qint64 frmfunction::bookingNumber() const { return entry::wholeIn(txt[0]->text(), 1, 2147483647).value_or(0); }

// Runs on Enter in the number box. Text that is no number and a number without a booking get
// different messages, but both empty the box for another try. A found booking is shown unlocked,
// with Update as the way to write it.
void frmfunction::setdata()
{
    if (!Money::parse(txt[0]->text().trimmed())) {
        ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
        txt[0]->clear();
        txt[0]->setFocus();
        return;
    }
    // A number that is no booking's ("0", "-3", "2.5") is not found.
    const std::optional<qint64> typed = entry::wholeIn(txt[0]->text(), 1, 2147483647);
    // The database is asked only for a whole number from 1 to 2147483647. "2.5" gives an empty
    // result without a query and takes the same path as an unknown number.
    const std::optional<RecordSet> rs = typed ? reservationForEdit(db(), *typed) : std::nullopt;
    if (!rs) {
        ui::msgBox(QStringLiteral("This booking no does not exits."), ui::Icon::None, QStringLiteral("Not Found"));
        txt[0]->clear();
        txt[0]->setFocus();
        return;
    }
    fill(*rs);
    Locktxt(false);
    // The update finds its record by this number, so it must not change once the booking is on
    // show.
    txt[0]->setEnabled(false);
    bookdate->setEnabled(false);
    // A booking shown for change is written by Update only: Save would store
    // a second reservation from it.
    cmdSave->setEnabled(false);
    fundate->setFocus();
    cmdEdit->setText(QStringLiteral("Update"));
}

// Shows a stored booking and remembers its booking date and hall code. It sets neither locks nor
// modes; setdata and prcDysplay each do that their own way.
void frmfunction::fill(const RecordSet& rs)
{
    txt[0]->setText(rs.text("bookingno"));
    m_shownBookingDate = variantDate(rs.value("bookingdate"));
    bookdate->setDate(m_shownBookingDate);
    fundate->setDate(variantDate(rs.value("fundate")));
    txt[1]->setText(rs.text("funtime"));
    cboshift->setEditText(rs.text("shift"));
    cboevent->setEditText(rs.text("event"));
    txt[2]->setText(rs.text("minperson"));
    txt[3]->setText(rs.text("maxperson"));
    txt[4]->setText(rs.text("setupfor"));
    txt[5]->setText(rs.text("funtype"));
    txt[6]->setText(rs.text("bookby"));
    txt[7]->setText(rs.text("contperson"));
    txt[8]->setText(rs.text("incharge"));
    // The pay mode is read from the column "instruction". The other instructions of txt[9] come
    // from "otherinst".
    cboPayMode->setEditText(rs.text("instruction"));
    cbofunmode->setEditText(rs.text("funmode"));
    txt[9]->setText(rs.text("otherinst"));
    Label3->setText(rs.text("shiftcount"));
    lblcomcode->setText(rs.text("comcode"));
    cbocomname->setEditText(rs.text("comname"));
    txt[11]->setText(rs.text("comaddr"));
    txt[12]->setText(rs.text("comcont"));
    txt[10]->setText(rs.text("hotelcont"));
    txt[13]->setText(rs.text("setupinst"));
    txt[14]->setText(rs.text("notice"));
    txt[15]->setText(rs.text("days"));
    // The stored ending date is shown as it is. It is worked out again once the days or the
    // function date is left.
    txt[16]->setText(win::dayText(variantDate(rs.value("enddate"))));
    txt[17]->setText(rs.text("endtime"));
    // The code itself is kept, since the box is given the hall through showHall and may show
    // something other than the code.
    m_hallCode = rs.text("BanCon");
    win::showHall(cboHallName, m_hallCode);
}

// Shows the booking whose number is in intBookingNo, which the caller must set first. When no
// record is found, the text boxes stay empty.
void frmfunction::prcDysplay()
{
    cleartxt();
    Locktxt(false);
    txt[0]->setEnabled(false);
    if (const std::optional<RecordSet> rs = reservation(db(), intBookingNo))
        fill(*rs);
}

// The first click empties the sheet and opens the number box for setdata. Once the caption is
// "Update", a click writes the sheet. After a success the booking stays on show but locked,
// whereas a save clears it.
void frmfunction::cmdEdit_Click()
{
    if (cmdEdit->text() == QLatin1String("Edit")) {
        // Set before the focus can reach the function time, whose focus handler would otherwise
        // fill in the clock's time.
        m_editMode = true;
        cleartxt();
        txt[0]->setEnabled(true);
        txt[0]->setFocus();
        cmdSave->setEnabled(false);
        return;
    }
    const ReservationResult r =
        updateReservation(db(), bookingNumber(), sheetValues(*this), clerkContext());
    if (r.kind == ReservationResult::BadNumber) {
        ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
        return;
    }
    if (r.kind == ReservationResult::NotFound) {
        ui::msgBox(QStringLiteral("This booking no does not exits."), ui::Icon::None, QStringLiteral("Not Found"));
        return;
    }
    ui::msgBox(QStringLiteral("Record updated successfull"), ui::Icon::None, QStringLiteral("Updated"));
    Locktxt(true);
    m_editMode = false;
    cmdEdit->setText(QStringLiteral("Edit"));
}

void frmfunction::cmdCancel_Click() { reload(); }

// Cancels the booking on show. The advance is checked before the question, so the user is not
// asked about something that will be refused.
void frmfunction::cmdClose_Click()
{
    if (txt[0]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("There is not any booking to cancel...!!!"), ui::Icon::None,
                   QStringLiteral("Warning"));
        return;
    }
    const qint64 no = bookingNumber();
    // Only advances not yet refunded stand in the way, and only those of the booking origin. One
    // with the same number but another origin does not count.
    if (db().exists(QStringLiteral("SELECT 1 FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ? AND refund = 0"),
                    {no, origin::booking()})) {
        ui::msgBox(QStringLiteral("Sorry, this reservation has advance amount ...!!!"), ui::Icon::Information);
        return;
    }
    if (ui::msgBox(QStringLiteral("Are You Sure to cancel reservation..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        cmdCancel->setFocus();
        return;
    }
    const ReservationResult r = cancelReservation(db(), no, clerkContext());
    // The same refusal can still come from the cancelling itself, for example when an advance was
    // taken while the question was open.
    if (r.kind == ReservationResult::HasAdvance) {
        ui::msgBox(QStringLiteral("Sorry, this reservation has advance amount ...!!!"), ui::Icon::Information);
        return;
    }
    if (r.kind == ReservationResult::Cancelled)
        ui::msgBox(QStringLiteral("The booking is canceled successfully...!!!"), ui::Icon::None,
                   QStringLiteral("Cancel"));
    reload();
}

// Refunds the advances after a question and then reloads. The success message appears only for the
// result Refunded; any other result leads to the reload without one.
void frmfunction::cmdRefund_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txt[0]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("There is not any booking to refund advance...!!!"), ui::Icon::None,
                   QStringLiteral("Warning"));
        return;
    }
    const qint64 no = bookingNumber();
    // Unlike the check in cmdClose_Click, this one has no condition on refund, so advances already
    // refunded are enough to reach the question.
    if (!db().exists(QStringLiteral("SELECT 1 FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ?"),
                     {no, origin::booking()})) {
        ui::msgBox(QStringLiteral("This reservation has no advance ...!!!"), ui::Icon::Information);
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to refund the advance..?"), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes) {
        cmdCancel->setFocus();
        return;
    }
    if (refundAdvances(db(), no, clerkContext()).kind == ReservationResult::Refunded)
        ui::msgBox(QStringLiteral("The advance is refund successfully...!!!"), ui::Icon::None,
                   QStringLiteral("Refund"));
    reload();
}

void frmfunction::cmdadv_Click()
{
    // The values are handed over after the window has opened; if it did not open, there is nothing
    // to fill.
    if (!windows::open(QStringLiteral("frmadvpayhall")))
        return;
    form<frmadvpayhall>().takeNumber(txt[0]->text(), txt[6]->text(), cbocomname->currentText());
}

// This button and cmdnext carry the same caption but open different windows.
void frmfunction::cmdFunControl_Click() { windows::open(QStringLiteral("frmfundetail")); }
void frmfunction::cmdnext_Click() { windows::open(QStringLiteral("frmNewFunManu")); }
void frmfunction::cmdSearch_Click() { windows::open(QStringLiteral("frmFunSearch")); }

// Shows the picked booking ready for Update. intBookingNo has to be set before prcDysplay, which
// reads it.
void frmfunction::ListViewBookingNo_Click()
{
    QListWidgetItem* it = ListViewBookingNo->currentItem();
    if (!it)
        return;
    intBookingNo = qint64(LeadingNumber(ListViewBookingNo->currentItem()->text()));  // a list row the window filled
    prcDysplay();
    txt[0]->setText(it->text());
    // As in setdata, a booking on show is written by Update, so Save is off, and the caption below
    // makes the next click on cmdEdit write.
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdClose->setEnabled(true);
    cmdEdit->setText(QStringLiteral("Update"));
    m_editMode = true;
}

void frmfunction::cbocomname_Click()
{
    // "N/A" is the list's entry for no company, also where the sales master
    // holds a company of that name for the private guests' bookings.
    const RecordSet rs = db().query(QStringLiteral("SELECT Addr1, Addr11, Phone FROM MKTVendors "
                                                   "WHERE FullName = ? AND FullName <> 'N/A'"),
                                    {cbocomname->currentText()});
    if (rs.isEmpty())
        return noCompany();
    // The address is kept in two columns and shown as one line with a space between them.
    txt[11]->setText(rs.text("Addr1") + QLatin1Char(' ') + rs.text("Addr11"));
    txt[12]->setText(rs.text("Phone"));
}

// Fills the address and phone along with the name, because an empty box among txt[] stops the
// save.
void frmfunction::noCompany()
{
    cbocomname->setEditText(QStringLiteral("N/A"));
    txt[11]->setText(QStringLiteral("N/A"));
    txt[12]->setText(QStringLiteral("N/A"));
}

void frmfunction::cboHallName_LostFocus() { m_hallCode = win::chosenHallCode(cboHallName, m_hallCode); }

// Offers the shift window only while no shift is entered. After New the box already holds text, so
// the window does not open by itself.
void frmfunction::cboshift_GotFocus()
{
    if (cboshift->currentText().isEmpty())
        windows::open(QStringLiteral("frmfunshift"));
}

// Turns the text to capitals when a box is left. It is also called with 15 when the function date
// is left, so the ending date follows either change.
void frmfunction::txt_LostFocus(int index)
{
    txt[index]->setText(txt[index]->text().toUpper());
    // A box that was locked while it had the focus is let go; without the isEnabled test it would
    // raise the message.
    if (index == 1 && txt[1]->isEnabled() && txt[1]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("You must set function time"), ui::Icon::None, QString());
        txt[1]->setFocus();
        return;
    }
    if (index == 15)
        txt[16]->setText(win::dayText(endDate(fundate->date(), txt[15]->text())));
}

// Enter does not follow the array order. From the function time it goes to the days, ending time,
// shift, event and minimum persons, then to the host, hotel contact, company, contact person and
// person in charge. Pay mode, function mode, setup instruction, hall, other instructions and
// notice follow, and last the button that writes.
void frmfunction::txt_Enter(int index)
{
    // On a bad number it empties the box and keeps the focus there. The callers then return at
    // once, so the "N/A" step at the end is skipped.
    auto numeric = [this, index] {
        // Read whole: "1e18", "inf" and "NaN" are not numeric.
        const bool ok = Money::parse(txt[index]->text()).has_value();
        if (!ok) {
            ui::msgBox(QStringLiteral("Please insert numeric value"), ui::Icon::Information, QStringLiteral("Numeric"));
            txt[index]->clear();
            txt[index]->setFocus();
        }
        return ok;
    };
    switch (index) {
    case 0:
        setdata();
        // Returns before the "N/A" step, which would otherwise write into the sheet even when no
        // booking was found.
        return;
    case 1: txt[15]->setFocus(); break;
    case 2:
        if (!numeric())
            return;
        // The minimum serves as the starting value for the next two boxes: 150 typed here gives
        // 150 in both, over whatever they held. The focus then skips them and goes to the host.
        txt[3]->setText(txt[2]->text());
        txt[4]->setText(txt[2]->text());
        txt[6]->setFocus();
        break;
    case 3:
        if (!numeric())
            return;
        txt[4]->setFocus();
        break;
    case 4:
        if (!numeric())
            return;
        txt[5]->setFocus();
        break;
    case 5: txt[6]->setFocus(); break;
    case 6: txt[10]->setFocus(); break;
    case 7: txt[8]->setFocus(); break;
    case 8: cboPayMode->setFocus(); break;
    case 9: txt[14]->setFocus(); break;
    case 10: cbocomname->setFocus(); break;
    case 13: cboHallName->setFocus(); break;
    // Ends at the button that can write the sheet: Update for a stored booking, Save for a new
    // one.
    case 14: (m_editMode ? cmdEdit : cmdSave)->setFocus(); break;
    case 15:
        if (!numeric())
            return;
        txt[17]->setFocus();
        break;
    case 17:
        if (txt[17]->text().isEmpty())
            txt[17]->setText(QStringLiteral("12:00"));
        cboshift->setFocus();
        break;
    // The company address, the company phone and the ending date have no step of their own on
    // Enter.
    default: return;
    }
    // Covers all eight boxes and not just the one being left. In a new booking, Enter in the
    // function time already puts "N/A" in the host, the contacts, the person in charge and the
    // setup instruction, which then pass the empty check of the save.
    for (int i : {5, 6, 7, 8, 9, 10, 13, 14})
        if (txt[i]->text().isEmpty())
            txt[i]->setText(QStringLiteral("N/A"));
}

}  // namespace hotel
