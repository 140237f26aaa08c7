/*
 * Takes down a day-use booking and stores it. The constructor builds the entry with its frame
 * disabled and Save off; New opens both, clears the fields, shows the next number and reloads the
 * lists. Save copies the controls into a DaylongBooking, passes it to saveDaylong and closes the
 * entry again, so one New allows one stored booking. The enabled state of FrameMain and cmdSave is
 * what keeps this order, and code that changes one should look at the other.
 */
#include "frmdaylongmain.h"
#include "core/companylist.h"

#include "arrivals/daylong.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "pickers.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace hotel {

using namespace arrivals;

// The entry controls are children of FrameMain, so disabling that one box locks them all, while
// the buttons belong to the form and stay reachable.
frmDaylongMain::frmDaylongMain()
{
    setObjectName(QStringLiteral("frmDaylongMain"));
    setWindowTitle(QStringLiteral("Daylong Entry"));
    auto* v = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("New Profile"));
    v->addWidget(tabs);
    auto* pv = new QVBoxLayout(page);
    FrameMain = new QGroupBox(QStringLiteral("Booking Information"), page);
    pv->addWidget(FrameMain);
    auto* g = new QGridLayout(FrameMain);

    txtDaylongID = new QLineEdit(FrameMain);
    // Read-only, because the number comes from nextDaylongId and not from the clerk.
    txtDaylongID->setReadOnly(true);
    dtpDOB = datePicker(FrameMain);
    cboTypeOfVisit = new QComboBox(FrameMain);
    cboTypeOfVisit->setEditable(true);
    cboTypeOfVisit->setEditText(QStringLiteral("National"));
    dtpCheckIn = datePicker(FrameMain);
    tmCheckInTime = timePicker(FrameMain);
    dtpCheckOut = datePicker(FrameMain);
    tmCheckOutTime = timePicker(FrameMain);
    auto line = [this] { return new QLineEdit(FrameMain); };
    txtVenue = line();
    txtNoOfGuests = line();
    txtNameOfGuest = line();
    cboCountry = new QComboBox(FrameMain);
    cboCountry->setEditable(true);
    txtPassportNID = line();
    cboCompany = new QComboBox(FrameMain);
    cboCompany->setEditable(true);
    txtBillingTo = line();
    txtOstriDayLong = line();
    txtRooms = line();
    tmBreakfast = timePicker(FrameMain);
    txtBreakfast = line();
    tmLunch = timePicker(FrameMain);
    txtLunch = line();
    tmSnacks = timePicker(FrameMain);
    txtSnacks = line();
    tmDinner = timePicker(FrameMain);
    txtDinner = line();
    txtPayment = line();
    txtOthers = line();
    txtRemarks = line();

    int row = 0;
    // Places one captioned row and moves the shared row counter on, so the order of the calls is
    // the order on screen. A single control spans columns 1 and 2; with a second one, as for the
    // meals, the time takes column 1 and the details column 2.
    auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(caption, FrameMain), row, 0);
        g->addWidget(a, row, 1, 1, b ? 1 : 2);
        if (b)
            g->addWidget(b, row, 2);
        ++row;
    };
    add(QStringLiteral("Daylong ID:"), txtDaylongID);
    add(QStringLiteral("Date of Booking"), dtpDOB);
    add(QStringLiteral("Type of Visit"), cboTypeOfVisit);
    // The date and the time of each end carry a label each.
    auto addTimed = [&](const QString& dateCaption, QDateEdit* date, const QString& timeCaption, QTimeEdit* time) {
        g->addWidget(new QLabel(dateCaption, FrameMain), row, 0);
        g->addWidget(date, row, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(timeCaption, FrameMain));
        h->addWidget(time, 1);
        g->addLayout(h, row, 2);
        ++row;
    };
    addTimed(QStringLiteral("Check-In Date"), dtpCheckIn, QStringLiteral("Check-In Time"), tmCheckInTime);
    addTimed(QStringLiteral("Check-Out Date"), dtpCheckOut, QStringLiteral("Check-Out Time"), tmCheckOutTime);
    add(QStringLiteral("Venue Details"), txtVenue);
    add(QStringLiteral("No. of Guests"), txtNoOfGuests);
    add(QStringLiteral("Name of Guest"), txtNameOfGuest);
    add(QStringLiteral("Country"), cboCountry);
    add(QStringLiteral("Passport/NID"), txtPassportNID);
    add(QStringLiteral("Company Information"), cboCompany);
    add(QStringLiteral("Billing to (* or Write) (Cash/Credit Card/ Company Credit)"), txtBillingTo);
    add(QStringLiteral("Package Ostri Daylong"), txtOstriDayLong);
    add(QStringLiteral("Rooms"), txtRooms);
    add(QStringLiteral("Breakfast  Time & Details"), tmBreakfast, txtBreakfast);
    add(QStringLiteral("Lunch  Time & Details"), tmLunch, txtLunch);
    add(QStringLiteral("Snacks  Time & Details"), tmSnacks, txtSnacks);
    add(QStringLiteral("Dinner  Time & Details"), tmDinner, txtDinner);
    add(QStringLiteral("Payment"), txtPayment);
    add(QStringLiteral("Others"), txtOthers);
    add(QStringLiteral("Remarks"), txtRemarks);
    // Nothing can be typed until New enables the frame.
    FrameMain->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdPreview = new QPushButton(QStringLiteral("&Reporting"), this);
    for (QPushButton* b : {cmdNew, cmdSave, cmdUpdate, cmdRefresh, cmdClose, cmdPreview})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // Save waits for New as well, so an entry that was not opened cannot be stored.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);  // day-use bookings are not corrected here

    // Follows the rows from top to bottom, time before details for each meal. The ID box is left
    // out since nothing is typed there.
    entry::enterOrder({dtpDOB, cboTypeOfVisit, dtpCheckIn, tmCheckInTime, dtpCheckOut, tmCheckOutTime, txtVenue,
                       txtNoOfGuests, txtNameOfGuest, cboCountry, txtPassportNID, cboCompany, txtBillingTo,
                       txtOstriDayLong, txtRooms, tmBreakfast, txtBreakfast, tmLunch, txtLunch, tmSnacks, txtSnacks,
                       tmDinner, txtDinner, txtPayment, txtOthers, txtRemarks});
    // Enter in the remarks: Save while it is on, else Refresh.
    onSignal(txtRemarks, &QLineEdit::returnPressed, this, [this] {
        (cmdSave->isEnabled() ? cmdSave : cmdUpdate->isEnabled() ? cmdUpdate : cmdRefresh)->setFocus();
    });

    onClick(cmdNew, this, &frmDaylongMain::cmdNew_Click);
    onClick(cmdSave, this, &frmDaylongMain::cmdSave_Click);
    onClick(cmdRefresh, this, &frmDaylongMain::cmdRefresh_Click);
    onClick(cmdPreview, this, &frmDaylongMain::cmdpreview_Click);
    onClick(cmdClose, this, &frmDaylongMain::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{FrameMain, "FrameMain"}, {txtDaylongID, "txtDaylongID"}, {dtpDOB, "dtpDOB"},
                           {dtpCheckIn, "dtpCheckIn"}, {dtpCheckOut, "dtpCheckOut"}, {tmCheckInTime, "tmCheckInTime"},
                           {tmCheckOutTime, "tmCheckOutTime"}, {tmBreakfast, "tmBreakfast"}, {tmLunch, "tmLunch"},
                           {tmSnacks, "tmSnacks"}, {tmDinner, "tmDinner"}, {cboTypeOfVisit, "cboTypeOfVisit"},
                           {cboCountry, "cboCountry"}, {cboCompany, "cboCompany"}, {txtVenue, "txtVenue"},
                           {txtNoOfGuests, "txtNoOfGuests"}, {txtNameOfGuest, "txtNameOfGuest"},
                           {txtPassportNID, "txtPassportNID"}, {txtBillingTo, "txtBillingTo"},
                           {txtOstriDayLong, "txtOstriDayLong"}, {txtRooms, "txtRooms"},
                           {txtBreakfast, "txtBreakfast"}, {txtLunch, "txtLunch"}, {txtSnacks, "txtSnacks"},
                           {txtDinner, "txtDinner"}, {txtPayment, "txtPayment"}, {txtOthers, "txtOthers"},
                           {txtRemarks, "txtRemarks"}, {cmdNew, "cmdNew"}, {cmdSave, "cmdSave"},
                           {cmdUpdate, "cmdUpdate"}, {cmdRefresh, "cmdRefresh"}, {cmdClose, "cmdClose"},
                           {cmdPreview, "cmdPreview"}});
}

void frmDaylongMain::Form_Load()
{
    move(0, 0);
    resize(994, 557);
    // The lists are filled at load although the frame is still disabled; New fills them again.
    prcFillDaylongLists();
}

// Reloads the company and country choices, at load and at each New. Both combos are cleared first,
// or "N/A" would be added once more on every run. "N/A" goes in before the names, and Qt makes the
// first item of an empty combo the current one, so it is the starting choice for a guest without a
// company or country.
void frmDaylongMain::prcFillDaylongLists()
{
    const QString type = cboTypeOfVisit->currentText();
    cboCompany->clear();
    cboCompany->addItem(QStringLiteral("N/A"));
    fillList(db(), cboCompany, companyNamesSql(CompanyRead::Distinct));
    cboCountry->clear();
    cboCountry->addItem(QStringLiteral("N/A"));
    fillList(db(), cboCountry, QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    cboTypeOfVisit->setEditText(type);
}

// Resets the entry: the three dates go to the business date, not the computer's, and the six times
// to midnight. A meal time left alone is therefore saved as 00:00.
void frmDaylongMain::prcClearDaylongEntry()
{
    txtDaylongID->clear();
    for (QDateEdit* d : {dtpDOB, dtpCheckIn, dtpCheckOut})
        d->setDate(G().BusinessDate);
    for (QTimeEdit* t : {tmCheckInTime, tmCheckOutTime, tmBreakfast, tmLunch, tmSnacks, tmDinner})
        t->setTime(QTime(0, 0));
    for (QLineEdit* e : {txtVenue, txtNoOfGuests, txtNameOfGuest, txtPassportNID, txtBillingTo, txtOstriDayLong,
                         txtRooms, txtBreakfast, txtLunch, txtSnacks, txtDinner, txtPayment, txtOthers, txtRemarks})
        e->clear();
    // The country and company choices have to be loaded again after this, which New does by
    // calling prcFillDaylongLists later.
    for (QComboBox* c : {cboTypeOfVisit, cboCountry, cboCompany})
        formkit::emptyList(c);
}

// The number is for display: cmdSave_Click does not copy it into the booking it stores.
void frmDaylongMain::prcNextDaylongId() { txtDaylongID->setText(QString::number(nextDaylongId(db()))); }

// The order matters. Clearing empties the ID box and the combos, so the number and the lists must
// come after it, and the date can take the focus only once the frame is enabled.
void frmDaylongMain::cmdNew_Click()
{
    FrameMain->setEnabled(true);
    cmdRefresh_Click();
    cmdSave->setEnabled(true);
    prcNextDaylongId();
    prcFillDaylongLists();
    dtpDOB->setFocus();
}

void frmDaylongMain::cmdSave_Click()
{
    // Each control is copied as it stands; the number of guests and the payment go over as text,
    // not as numbers.
    DaylongBooking b;
    b.booked = dtpDOB->date();
    b.typeOfVisit = cboTypeOfVisit->currentText();
    b.checkIn = dtpCheckIn->date();
    b.checkInTime = tmCheckInTime->time();
    b.checkOut = dtpCheckOut->date();
    b.checkOutTime = tmCheckOutTime->time();
    b.venue = txtVenue->text();
    b.guests = txtNoOfGuests->text();
    b.name = txtNameOfGuest->text();
    b.country = cboCountry->currentText();
    b.passport = txtPassportNID->text();
    b.company = cboCompany->currentText();
    b.billingTo = txtBillingTo->text();
    b.package = txtOstriDayLong->text();
    b.breakfast = tmBreakfast->time();
    b.breakfastDetails = txtBreakfast->text();
    b.lunch = tmLunch->time();
    b.lunchDetails = txtLunch->text();
    b.snacks = tmSnacks->time();
    b.snacksDetails = txtSnacks->text();
    b.dinner = tmDinner->time();
    b.dinnerDetails = txtDinner->text();
    b.others = txtOthers->text();
    b.rooms = txtRooms->text();
    b.payment = txtPayment->text();
    b.remarks = txtRemarks->text();
    // The lines below run only if this call returns. Should it throw, the frame and Save stay
    // enabled and the typed booking is still on screen.
    saveDaylong(db(), clerkContext(), b);
    ui::msgBox(QStringLiteral("One record is saved ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    // The ID turns to 0 while the other fields go on showing the saved booking, locked, until New
    // or Refresh clears them.
    txtDaylongID->setText(QStringLiteral("0"));
    FrameMain->setEnabled(false);
    // A second press would store the booking again: Save waits for New.
    cmdSave->setEnabled(false);
    // The focus moves to New because Save has just been disabled and New is the way to the next
    // booking.
    cmdNew->setFocus();
}

// Clears the fields but leaves the frame and the buttons as they are: an entry opened by New stays
// open, and a closed one stays closed.
void frmDaylongMain::cmdRefresh_Click() { prcClearDaylongEntry(); }

// Opened by name, so the text must match the one given in registerArrivalsWindows.
void frmDaylongMain::cmdpreview_Click() { windows::open(QStringLiteral("frmDaylongReport")); }

void frmDaylongMain::cmdClose_Click() { Unload(); }

}  // namespace hotel
