/*
 * Registers guests into rooms and edits stays that are in house. A page is filled by New, by a
 * hand-over from another window or by taking a reservation over; Check In then tests it, gathers
 * it into one value and passes that to the single or group save. Editing uses a second set of
 * controls for company, nights and dates, and while AddEdit is on, fields entered by the clerk
 * have their old value logged so that Update can pair it with the new one. Keyboard and focus
 * handling runs through one event filter, which looks controls up in a rule table built by wire().
 * The rate panel works on a copy of the rents and writes it back when confirmed. State shared
 * between these steps sits in members such as test, ABC and strReserv and in tags on the controls,
 * so New has to reset it before another stay is entered.
 */
#include "frmhotel2.h"
#include "core/companylist.h"

#include "core/businessdate.h"

#include "frontoffice/checkin.h"
#include "frmgrouproom.h"
#include "frmgrouproomres.h"
#include "frmhservice.h"
#include "frmreglist.h"
#include "frmrlist.h"
#include "regcard.h"
#include "frontoffice/registration.h"
#include "frontoffice/stayentry.h"
#include "frontoffice/takeover.h"
#include "desktop/datetick.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/listkeep.h"
#include "core/dayseries.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/placement.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "rooms/readiness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace hotel {

using namespace frontoffice;

namespace {

// A date edit cannot be empty, so this date stands for "not given". New, the date defaults and the
// reservation take-over set it, and the hidden date boxes carry it as the text 01/01/1900.
const QDate kNoDate(1900, 1, 1);

// A number the program wrote itself (the hidden reservation key, the
// upgrade label), cut to its whole part.
qint64 whole(const QString& s) { return enteredAmount(s).round(0, Rounding::Down).millionths() / Money::kUnitsPerTaka; }
QString textOf(const QComboBox* c) { return c->currentText(); }
// A typed box, read by its kind: a save reads it once its bounds test
// (entriesWithinBounds) has passed it; a figure the form works out while the
// clerk is still typing counts a box it cannot read yet as none, and the save
// refuses that box naming it.
Money typed(const QLineEdit* e) { return entry::typedPeek(e).value_or(Money()); }
// Integer division drops a fraction, so 2.5 gives 2; a box that cannot be read gives 0. The save
// relies on entriesWithinBounds() having refused such boxes before this is used.
qint64 typedNumber(const QLineEdit* e) { return typed(e).millionths() / Money::kUnitsPerTaka; }
double typedCount(const QLineEdit* e) { return typed(e).toDouble(); }

// Shows exactly the given text. The search ignores case, so the found item is selected just when
// its spelling is identical; otherwise the text stands as typed with no item selected. With "Mr."
// in the list, "MR." finds that item, differs from it, and is shown as "MR.".
void pickOrTypeComboText(QComboBox* c, const QString& s)
{
    const int i = c->findText(s, Qt::MatchFixedString);
    if (i >= 0 && c->itemText(i) == s)
        c->setCurrentIndex(i);
    else {
        c->setCurrentIndex(-1);
        c->setEditText(s);
    }
}

// Enter in a name list: its text upper-cased, "N/A" when empty.
void upperOrNA(QComboBox* c)
{
    const QString t = textOf(c);
    pickOrTypeComboText(c, t.isEmpty() ? QStringLiteral("N/A") : t.toUpper());
}

// Leaving a name list: "N/A" when empty; false when the text is longer than `max`.
bool naOrWithin(QComboBox* c, int max)
{
    // The length tested is that of the text before "N/A" is filled in, so an empty box passes for
    // a limit of 0 or more.
    const QString t = textOf(c);
    if (t.isEmpty())
        pickOrTypeComboText(c, QStringLiteral("N/A"));
    return t.size() <= max;
}

// Leaves an empty list alone instead of asking for an item that does not exist.
void selectFirst(QComboBox* c)
{
    if (c->count() > 0)
        c->setCurrentIndex(0);
}

void paint(QWidget* w, const QColor& c) { entry::paintGround(w, c, true); }

void grey(QWidget* w) { paint(w, entry::focusColour()); }
void white(QWidget* w) { paint(w, Qt::white); }

}  // namespace

// A tag is a second, invisible text on a control, kept as a dynamic property; one that was not set
// reads as empty. Here txtadreg carries the reservation line's key, txtDiscount the discount
// amount and txt1[20] the tag of the picked room.
QString frmhotel2::tag(const QObject* o) { return o->property("tag").toString(); }
void frmhotel2::setTag(QObject* o, const QString& s) { o->setProperty("tag", s); }

// buildUi() must run first, since wire() and the naming below work on the controls it creates.
// Nothing is read from the database for the choice lists until Form_Load().
frmhotel2::frmhotel2()
{
    setWindowTitle(QStringLiteral("Registration Form"));
    buildUi();
    wire();
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{Combo2, "Combo2"}, {cboGrade, "cboGrade"}, {cboPerson, "cboPerson"}, {cboDrop, "cboDrop"},
                           {cboCompanyPesk, "cboCompanyPesk"}, {cboReferencePesk, "cboReferencePesk"},
                           {txtDrop, "txtDrop"}, {txt17, "txt17"}, {txtadreg, "txtadreg"},
                           {txtReservation, "txtReservation"}, {txtNoOfNight, "txtNoOfNight"},
                           {txtDollar, "txtDollar"}, {txtBanglaTaka, "txtBanglaTaka"},
                           {txtDiscount, "txtDiscount"}, {txtService, "txtService"}, {txtTax, "txtTax"},
                           {dtpCheckInDate, "dtpCheckInDate"}, {dtpCheckOutDate, "dtpCheckOutDate"},
                           {dtpVisaIssueDate, "dtpVisaIssueDate"}, {DTPickerArrival, "DTPickerArrival"},
                           {DTPickerDeparture, "DTPickerDeparture"}, {dtpCheckInTime, "dtpCheckInTime"},
                           {dtpCheckOutTime, "dtpCheckOutTime"}, {Label3, "Label3"}, {Label4, "Label4"},
                           {Label19, "Label19"}, {lblUpgrade, "lblUpgrade"}, {Combo1, "Combo1"},
                           {Combo3, "Combo3"}, {Combo4, "Combo4"}, {cboTitle, "cboTitle"}, {cboMF, "cboMF"},
                           {cboCompany, "cboCompany"}, {cboRefrenceBy, "cboRefrenceBy"},
                           {cboGuestInfo, "cboGuestInfo"}, {txtregno, "txtregno"},
                           {txtDesignation, "txtDesignation"}, {txtVisaNo, "txtVisaNo"},
                           {txtVisaIssuePlace, "txtVisaIssuePlace"}, {txtBtaka, "txtBtaka"},
                           {txtNewDollerRate, "txtNewDollerRate"}, {dtpPpIssueDate, "dtpPpIssueDate"},
                           {dtpBirthDate, "dtpBirthDate"}});
}

// ------------------------------------------------------------------ layout

void frmhotel2::buildUi()
{
    // Creates the controls first and places them afterwards, area by area. Some are hidden and
    // still hold values that the rest of the form reads or writes, so a control missing from the
    // screen is not necessarily spare.
    auto* outer = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral(" Registration Card"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    title->setFont(tf);
    Label3 = new QLabel(QStringLiteral("Date:"), this);
    Label4 = new QLabel(QStringLiteral("Time:"), this);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(Label3);
    header->addSpacing(20);
    header->addWidget(Label4);
    outer->addLayout(header);

    // The array has no box at index 8. Code that runs over it has to test for null, as the loops
    // in this form do.
    for (int i = 0; i < 30; ++i) {
        if (i == 8)
            continue;
        txt1[i] = new QLineEdit(this);
        txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
    }
    // Hidden boxes still take part: the take-over, for example, writes the arrival into 12, its
    // time into 13 and the departure into 24 and 25.
    for (int i : {4, 5, 6, 10, 12, 13, 24, 25, 27})
        txt1[i]->hide();
    // The limits hold for texts set by the program too, because a line edit cuts a longer text
    // given to setText(). A name taken over from a booking is therefore cut to 48 characters.
    txt1[0]->setMaxLength(48);
    txt1[1]->setMaxLength(48);
    txt1[2]->setMaxLength(28);
    txt1[3]->setMaxLength(45);
    txt1[11]->setMaxLength(40);
    // Room, room type and registration card are written by the program and not typed; the clerk
    // picks the room from a list instead.
    txt1[15]->setReadOnly(true);
    txt1[20]->setReadOnly(true);
    txt1[29]->setReadOnly(true);

    // Adding items to an empty combo selects the first one, so the index is set to -1 to start
    // without a choice. NoInsert keeps a text typed by the clerk from being added to the list on
    // Enter.
    auto combo = [this](const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->setCurrentIndex(-1);
        return c;
    };
    auto line = [this](int maxLen = 0) {
        auto* e = new QLineEdit(this);
        if (maxLen > 0)
            e->setMaxLength(maxLen);
        return e;
    };
    // Shared by the date boxes so that they show "no date" alike; a picker made another way would
    // display 1900 to the clerk.
    auto datePicker = [this] {
        auto* d = new QDateEdit(this);
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
        entry::showNoDateBlank(d);  // 01/01/1900, no date, shows blank
        return d;
    };
    auto timePicker = [this] {
        auto* t = new QTimeEdit(this);
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        return t;
    };

    cboTitle = combo({"Mr.", "Mrs.", "Ms.", "GNL", "LG", "MG", "BG", "COL", "LT COL", "MAJ", "CPT", "LT", "2ND LT"});
    Combo1 = combo({});
    // A blank first entry: a new registration starts with no guest type,
    // which the clerk chooses before the check-in takes it.
    Combo2 = combo(QStringList{QString()} + guestTypes());
    Combo3 = combo({"TOURIST", "BUSINESS", "OFFICIAL", "OTHERS"});
    Combo4 = combo({});
    cboMF = combo({});
    cboGrade = combo({"LOCAL", "VIP", "SINGLE LADY"});
    cboPerson = combo({});
    cboDrop = combo({"YES", "NO"});
    cboCompany = combo({});
    cboRefrenceBy = combo({});
    cboCompanyPesk = combo({});
    cboReferencePesk = combo({});
    txtDesignation = line(48);
    txtVisaNo = line(40);
    txtVisaIssuePlace = line(40);
    txtDrop = line();
    cboGuestInfo = line();
    txtregno = line();
    txt17 = line();
    txt17->hide();
    txt17->setReadOnly(true);
    txtadreg = line();
    txtadreg->hide();
    txtReservation = line();
    txtBtaka = line();
    // The room's rack rent, which the room pick fills and nothing here
    // changes: the base of every discount, read as the program wrote it
    // (to the millionth a stored rent may carry).
    txtBtaka->setReadOnly(true);
    txtNewDollerRate = line();
    txtNoOfNight = line();
    dtpPpIssueDate = datePicker();
    dtpBirthDate = datePicker();
    dtpVisaIssueDate = datePicker();
    dtpCheckInDate = datePicker();
    dtpCheckOutDate = datePicker();
    DTPickerArrival = datePicker();
    DTPickerDeparture = datePicker();
    dtpCheckInTime = timePicker();
    dtpCheckOutTime = timePicker();

    // Guest area.
    auto* guest = new QGridLayout;
    int row = 0;
    // Puts a caption in column c and its control in the next one, so captions stand in columns 0,
    // 2 and 4. With an empty caption the caption cell stays free and the control keeps its column.
    auto put = [&](int r, int c, const QString& label, QWidget* w, int span = 1) {
        if (!label.isEmpty())
            guest->addWidget(new QLabel(label, this), r, c);
        guest->addWidget(w, r, c + 1, 1, span);
    };
    put(row, 0, QStringLiteral("Last Name"), txt1[0]);
    put(row, 2, QString(), cboTitle);
    put(row, 4, QStringLiteral("First Name"), txt1[1]);
    ++row;
    put(row, 0, QStringLiteral("Designation"), txtDesignation);
    put(row, 2, QStringLiteral("Passport#/NID"), txt1[2]);
    put(row, 4, QStringLiteral("Place of Issue"), txt1[3]);
    ++row;
    put(row, 0, QStringLiteral("Date of Issue"), dtpPpIssueDate);
    put(row, 2, QStringLiteral("Country"), Combo1);
    put(row, 4, QStringLiteral("Date of Birth"), dtpBirthDate);
    ++row;
    put(row, 0, QStringLiteral("Male/ Female"), cboMF);
    put(row, 2, QStringLiteral("Status"), cboGrade);
    put(row, 4, QStringLiteral("Occupation"), Combo4);
    ++row;
    put(row, 0, QStringLiteral("Address"), txt1[7], 5);
    ++row;
    put(row, 0, QStringLiteral("Visa No."), txtVisaNo);
    put(row, 2, QStringLiteral("Place of Issue"), txtVisaIssuePlace);
    put(row, 4, QStringLiteral("Date of Issue"), dtpVisaIssueDate);
    ++row;
    put(row, 0, QStringLiteral("Company Name"), cboCompany);
    put(row, 2, QString(), txt1[9]);
    put(row, 4, QStringLiteral("Business Source"), cboRefrenceBy);
    ++row;
    put(row, 0, QStringLiteral("Confirmation No. :"), txtReservation);
    put(row, 2, QStringLiteral("Purpose of Visit"), Combo3);
    put(row, 4, QStringLiteral("Coming From"), txt1[11]);
    ++row;
    put(row, 0, QStringLiteral("Check In Date"), dtpCheckInDate);
    put(row, 2, QStringLiteral("Check In Time"), dtpCheckInTime);
    put(row, 4, QStringLiteral("No Of Night"), txt1[14]);
    ++row;
    put(row, 0, QStringLiteral("Check Out Date"), dtpCheckOutDate);
    put(row, 2, QStringLiteral("Check Out Time"), dtpCheckOutTime);
    put(row, 4, QStringLiteral("Drop, Time, Flt"), cboDrop);
    guest->addWidget(txtDrop, row, 6);
    ++row;
    put(row, 0, QStringLiteral("Type of Guest"), Combo2);
    put(row, 2, QStringLiteral("Mobile No."), cboGuestInfo);
    put(row, 4, QStringLiteral("E-mail"), txtregno);
    ++row;
    put(row, 0, QStringLiteral("Remarks"), txt1[28], 3);
    put(row, 4, QStringLiteral("Reg. Card"), txt1[29]);
    ++row;
    guest->addWidget(txt1[26], row, 1);
    guest->addWidget(txt1[20], row, 3);
    outer->addLayout(guest);

    // Room panel.
    auto* picture1 = new QGroupBox(this);
    auto* rp = new QGridLayout(picture1);
    // Shown by txt1_GotFocus() when the room box gets the focus, unless ABC is set.
    Label19 = new QLabel(QStringLiteral("Press Enter to select room no."), picture1);
    Label19->hide();
    chkTravelAgency = new QCheckBox(QStringLiteral("Travel Agency"), picture1);
    chkNoPost = new QCheckBox(QStringLiteral("No Post"), picture1);
    cmdRoomRantModify = new QPushButton(QStringLiteral("Rate Modify"), picture1);
    rp->addWidget(new QLabel(QStringLiteral("Room No.:"), picture1), 0, 0);
    rp->addWidget(txt1[15], 0, 1);
    rp->addWidget(Label19, 0, 2, 1, 2);
    rp->addWidget(new QLabel(QStringLiteral("PAX"), picture1), 1, 0);
    rp->addWidget(cboPerson, 1, 1);
    rp->addWidget(txt1[16], 1, 2);
    // The persons are entered in cboPerson; the sharing hand-over sends that text under the key of
    // this hidden box.
    txt1[16]->hide();
    rp->addWidget(new QLabel(QStringLiteral("Child"), picture1), 2, 0);
    rp->addWidget(txt1[17], 2, 1);
    rp->addWidget(new QLabel(QStringLiteral("Extra Bed"), picture1), 2, 2);
    rp->addWidget(txt1[18], 2, 3);
    rp->addWidget(chkTravelAgency, 3, 0, 1, 2);
    rp->addWidget(chkNoPost, 3, 2, 1, 2);
    rp->addWidget(new QLabel(QStringLiteral("Rack Rate"), picture1), 4, 0);
    rp->addWidget(txt1[19], 4, 1);
    rp->addWidget(txtBtaka, 4, 2);
    rp->addWidget(new QLabel(QStringLiteral("Offer Rate"), picture1), 5, 0);
    rp->addWidget(txtNewDollerRate, 5, 1);
    rp->addWidget(txt1[22], 5, 2);
    rp->addWidget(new QLabel(QStringLiteral("Discount"), picture1), 6, 0);
    rp->addWidget(txt1[21], 6, 1);
    rp->addWidget(txt1[23], 6, 2);
    rp->addWidget(new QLabel(QStringLiteral("%  /  Tk."), picture1), 6, 3);
    rp->addWidget(cmdRoomRantModify, 7, 0, 1, 2);
    // The caption serves as storage: stayValues() reads it back as a number, so it has to hold
    // digits. "0" stands for no upgrade.
    lblUpgrade = new QLabel(QStringLiteral("0"), picture1);
    rp->addWidget(lblUpgrade, 7, 3);

    // Rate-modify panel.
    FrameRoomRateModify = new QGroupBox(QString(55, QLatin1Char(' ')) + QStringLiteral("Room Rant Modify"), this);
    FrameRoomRateModify->setObjectName(QStringLiteral("FrameRoomRateModify"));
    auto* rf = new QGridLayout(FrameRoomRateModify);
    txtDollar = new QLineEdit(FrameRoomRateModify);
    txtBanglaTaka = new QLineEdit(FrameRoomRateModify);
    txtDiscount = new QLineEdit(FrameRoomRateModify);
    txtService = new QLineEdit(FrameRoomRateModify);
    txtTax = new QLineEdit(FrameRoomRateModify);
    cmdOK = new QPushButton(QStringLiteral("Ok"), FrameRoomRateModify);
    cmdSec = new QPushButton(QStringLiteral("Seg."), FrameRoomRateModify);
    int rr = 0;
    // The row counter moves on with the second addWidget(), so caption and box of a pair land in
    // the same row and rr ends on the row for the two buttons.
    for (auto [label, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Dollar ($)", txtDollar}, {"Taka", txtBanglaTaka}, {"Discount", txtDiscount},
             {"Service", txtService}, {"VAT", txtTax}}) {
        rf->addWidget(new QLabel(QString::fromLatin1(label), FrameRoomRateModify), rr, 0);
        rf->addWidget(w, rr++, 1);
    }
    rf->addWidget(cmdOK, rr, 0);
    rf->addWidget(cmdSec, rr, 1);
    FrameRoomRateModify->hide();

    // Stay-edit panels.
    FramePesk1 = new QGroupBox(this);
    FramePesk1->setObjectName(QStringLiteral("FramePesk1"));
    auto* pk = new QGridLayout(FramePesk1);
    cmdGuestInfo = new QPushButton(QStringLiteral("Sharing"), FramePesk1);
    cmdCheckInCancle = new QPushButton(QStringLiteral("-C-X-L-D-"), FramePesk1);
    pk->addWidget(new QLabel(QStringLiteral("Company"), FramePesk1), 0, 0);
    pk->addWidget(cboCompanyPesk, 0, 1);
    pk->addWidget(new QLabel(QStringLiteral("Business Source"), FramePesk1), 0, 2);
    pk->addWidget(cboReferencePesk, 0, 3);
    pk->addWidget(new QLabel(QStringLiteral("No Of Night"), FramePesk1), 1, 0);
    pk->addWidget(txtNoOfNight, 1, 1);
    pk->addWidget(new QLabel(QStringLiteral("Check In Date"), FramePesk1), 1, 2);
    pk->addWidget(DTPickerArrival, 1, 3);
    pk->addWidget(new QLabel(QStringLiteral("Check Out Date"), FramePesk1), 1, 4);
    pk->addWidget(DTPickerDeparture, 1, 5);
    pk->addWidget(cmdGuestInfo, 2, 0);
    pk->addWidget(cmdCheckInCancle, 2, 1);
    FramePesk1->hide();
    FramePesk2 = new QGroupBox(this);
    FramePesk2->setObjectName(QStringLiteral("FramePesk2"));
    FramePesk2->hide();

    auto* middle = new QHBoxLayout;
    middle->addWidget(picture1);
    middle->addWidget(FrameRoomRateModify);
    middle->addWidget(FramePesk1);
    middle->addWidget(FramePesk2);
    outer->addLayout(middle);

    Option1 = new QRadioButton(QStringLiteral("Mode of Payments"), this);
    Option2 = new QRadioButton(QStringLiteral("Registration List"), this);
    // Radio buttons with the same parent exclude one another by default, and a checked one cannot
    // simply be cleared. These two are independent marks which the code unticks itself: Option1
    // records that the mode of payment is set, and the check-in asks for it.
    Option1->setAutoExclusive(false);
    Option2->setAutoExclusive(false);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch();
    outer->addLayout(options);

    auto* buttons = new QHBoxLayout;
    // Creates and places in one step, so the order of the calls below is the order of the buttons
    // on screen.
    auto button = [&](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        buttons->addWidget(b);
        return b;
    };
    cmdNew = button("&New");
    cmdSave = button("&Check In");
    cmdUpdate = button("&Update");
    cmdCancel = button("&Cancel");
    cmdEdit = button("Searc&h");
    cmdchange = button("RM. &Change");
    cmdReservation = button("&Reservation");
    cmdNoShow = button("&No Show");
    cmdRegistration = button("Reg. Report");
    cmdExit = button("&Close");
    outer->addLayout(buttons);
    // Named so that a window test finds each control by the name it is known by.
    for (const auto& [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {cmdNew, "cmdNew"}, {cmdSave, "cmdSave"}, {cmdUpdate, "cmdUpdate"},
             {cmdCancel, "cmdCancel"}, {cmdEdit, "cmdEdit"}, {cmdchange, "cmdchange"},
             {cmdReservation, "cmdReservation"}, {cmdNoShow, "cmdNoShow"}, {cmdRegistration, "cmdRegistration"},
             {cmdExit, "cmdExit"}, {cmdGuestInfo, "cmdGuestInfo"}, {cmdCheckInCancle, "cmdCheckInCancle"},
             {cmdRoomRantModify, "cmdRoomRantModify"}, {cmdOK, "cmdOK"}, {cmdSec, "cmdSec"},
             {Option1, "Option1"}, {Option2, "Option2"}, {chkNoPost, "chkNoPost"},
             {chkTravelAgency, "chkTravelAgency"}})
        w->setObjectName(QString::fromLatin1(name));

    // The timer is set up here but runs from Form_Load() on, ten times a second, to keep the clock
    // in the header current.
    TimerTime = new QTimer(this);
    TimerTime->setInterval(100);
}

// Connects the controls in three stages: the kind of value a typed box holds, then signals and the
// event filter, then the table of what Enter, focus in and focus out do. entriesWithinBounds()
// depends on the first stage, because it looks up the kind registered for a box to name it in a
// refusal.
void frmhotel2::wire()
{
    // The typed boxes a leave or a look-up reads; the save's bounds test
    // (entriesWithinBounds) holds the same counts whole.
    entry::rowBox(txtReservation, QStringLiteral("Confirmation No."), 99999999);
    entry::countBox(txt1[17], QStringLiteral("Child"), 0, kMaxCount, entry::WhenEmpty::Zero);
    entry::countBox(txt1[18], QStringLiteral("Extra Bed"), 0, kMaxCount, entry::WhenEmpty::Zero);
    // The names are the bounds test's; an empty box (or the "N/A" a box
    // takes when left empty) is none, as the save has always taken it.
    entry::countBox(txt1[14], QStringLiteral("No Of Night"), 0, kMaxStayNights, entry::WhenEmpty::Zero);
    entry::countBox(txtNoOfNight, QStringLiteral("No Of Night"), 0, kMaxStayNights, entry::WhenEmpty::Zero);
    entry::countBox(cboPerson->lineEdit(), QStringLiteral("PAX"), 0, kMaxCount, entry::WhenEmpty::Zero);
    // The rents to the millionth, as the room master sets them.
    entry::exactMoneyBox(txt1[19], QStringLiteral("Rack Rate (US$)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(txt1[22], QStringLiteral("Offer Rate (Taka)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(txtNewDollerRate, QStringLiteral("Offer Rate (US$)"), AmountFloor::ZeroOrMore);
    // A discount below 0 is a surcharge on a rent above the rack rate.
    entry::exactMoneyBox(txt1[23], QStringLiteral("Discount (Taka)"), AmountFloor::Any);
    entry::percentBox(txt1[21], QStringLiteral("Discount %"), entry::WhenEmpty::Zero, -kMaxAmount);
    entry::percentBox(txtService, QStringLiteral("Service %"));
    entry::percentBox(txtTax, QStringLiteral("VAT %"));
    rateFrameBoxes(txtDollar, txtBanglaTaka, txtDiscount);
    // The array shares handlers that receive the index, so i is captured by value in the lambda.
    // While m_filling is set, a change of text does not reach txt1_Change().
    for (int i = 0; i < 30; ++i) {
        if (!txt1[i])
            continue;
        txt1[i]->installEventFilter(this);
        onSignal(txt1[i], &QLineEdit::textChanged, this, [this, i] {
            if (!m_filling)
                txt1_Change(i);
        });
    }
    // A control needs a place in this list as well as a rule further down. Without the filter its
    // events do not arrive, and its rule would silently have no effect.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo1, Combo2, Combo3, Combo4, cboTitle, cboMF, cboGrade, cboPerson, cboDrop, cboCompany, cboRefrenceBy,
             cboGuestInfo, txtDesignation, txtVisaNo, txtVisaIssuePlace, txtDrop, txtregno, txtNoOfNight,
             txtReservation, txtDollar, txtDiscount, txtBanglaTaka, txtService, txtTax, txtBtaka, dtpPpIssueDate,
             dtpBirthDate, dtpVisaIssueDate, dtpCheckInTime, dtpCheckOutDate, dtpCheckOutTime, DTPickerDeparture})
        w->installEventFilter(this);
    formkit::onPick(cboCompany, [this] { cboCompany_Click(); });
    formkit::onPick(cboCompanyPesk, [this] { cboCompanyPesk_Click(); });
    // clicked() comes from the user and not from setChecked(), so resetting these boxes in New,
    // Cancel or the locking methods neither logs a change nor opens a window.
    onSignal(chkNoPost, &QCheckBox::clicked, this, [this] { chkNoPost_Click(); });
    onSignal(chkTravelAgency, &QCheckBox::clicked, this, [this] { chkTravelAgency_Click(); });
    onSignal(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    onSignal(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // textChanged() also fires when the program sets the text, which is why setRateBoxes() blocks
    // the signals of this box while it writes.
    onSignal(txtDollar, &QLineEdit::textChanged, this, [this] { txtDollar_Change(); });
    onSignal(TimerTime, &QTimer::timeout, this, [this] { TimerTime_Timer(); });
    // The business date shown (and given to a new registration as its entry
    // date) is the one the main window last read: a day closed at any desk
    // while the form stays open would otherwise store a new stay on the day
    // already closed.
    // A new registration's entry date, which the form gave it from the date
    // shown, follows it; one the clerk typed, or a loaded stay's, stays.
    ui::onBusinessDateRead(this, [this] {
        if (!G().BusinessDate.isValid())
            return;
        const QString shown = Label3->text();
        Label3->setText(ShortDate(G().BusinessDate));
        // An entry date equal to the date shown before is taken as the form's own and moves along;
        // a different one is left. The test for an empty label keeps a blank box from matching a
        // blank date and being filled.
        if (!AddEdit && !ABC && !shown.isEmpty() && txt1[26]->text() == shown)
            txt1[26]->setText(Label3->text());
    });

    // What Enter, the focus coming in and the focus going out do in each
    // control (the txt1 array has its own handlers), built once here for the
    // event filter to look up.
    auto rule = [this](QObject* w, std::function<void()> enter, std::function<void()> in, std::function<void()> out) {
        // A rule may leave out a part by passing {}. An empty std::function must not be called, so
        // eventFilter() tests each part first.
        m_keyRules.insert(w, KeyRule{std::move(enter), std::move(in), std::move(out)});
    };
    rule(Combo1, [this] { Combo1_KeyPress(); }, {}, [this] { Combo1_LostFocus(); });
    rule(Combo2, [this] { Combo2_KeyPress(); }, [this] { Combo2_GotFocus(); }, [this] { Combo2_LostFocus(); });
    rule(Combo3, [this] { Combo3_KeyDown(); }, {}, [this] { Combo3_LostFocus(); });
    rule(Combo4, [this] { Combo4_KeyDown(); }, {}, [this] { Combo4_LostFocus(); });
    rule(cboTitle, [this] { cboTitle_KeyDown(); }, {}, [this] { cboTitle_LostFocus(); });
    rule(cboMF, [this] { focusTo(Combo4); }, [this] { cboMF_GotFocus(); }, [this] { cboMF_LostFocus(); });
    rule(cboGrade, [this] { focusTo(Combo4); }, [this] { grey(cboGrade); }, [this] { cboGrade_LostFocus(); });
    rule(cboPerson, [this] { focusTo(txt1[17]); },
         [this] { cboPerson_GotFocus(); }, [this] { cboPerson_LostFocus(); });
    rule(cboDrop, [this] { focusTo(txtDrop); }, [this] { cboDrop_GotFocus(); }, [this] { cboDrop_LostFocus(); });
    rule(cboGuestInfo, [this] { cboGuestInfo_KeyPress(); }, {}, [this] { cboGuestInfo_LostFocus(); });
    rule(cboCompany, [this] { cboCompany_KeyPress(); }, {}, [this] { cboCompany_LostFocus(); });
    rule(cboRefrenceBy, [this] { cboRefrenceBy_KeyPress(); }, {}, [this] { cboRefrenceBy_LostFocus(); });
    rule(txtDesignation, [this] { txtDesignation_KeyPress(); }, {}, {});
    rule(txtVisaNo, [this] { focusTo(txtVisaIssuePlace); },
         [this] { grey(txtVisaNo); }, [this] { txtVisaNo_LostFocus(); });
    rule(txtVisaIssuePlace, [this] { focusTo(dtpVisaIssueDate); },
         [this] { grey(txtVisaIssuePlace); }, [this] { txtVisaIssuePlace_LostFocus(); });
    rule(txtDrop, [this] { focusTo(txt1[15]); }, [this] { grey(txtDrop); }, [this] { txtDrop_LostFocus(); });
    rule(txtregno, [this] { focusTo(txt1[28]); }, {}, [this] { txtregno_LostFocus(); });
    rule(txtNoOfNight, [this] { focusTo(cboPerson); },
         [this] { txtNoOfNight_GotFocus(); }, [this] { txtNoOfNight_LostFocus(); });
    rule(txtReservation, [this] { txtReservation_KeyPress(); }, {}, {});
    rule(txtDollar, [this] { txtDollar_KeyDown(); }, [this] { rateField_GotFocus(txtDollar); }, {});
    rule(txtDiscount, [this] { txtDiscount_KeyDown(); }, [this] { rateField_GotFocus(txtDiscount); }, {});
    rule(txtBanglaTaka, [this] { txtBanglaTaka_KeyDown(); }, [this] { rateField_GotFocus(txtBanglaTaka); }, {});
    rule(txtService, {}, [this] { rateField_GotFocus(txtService); }, {});
    rule(txtTax, {}, [this] { rateField_GotFocus(txtTax); }, {});
    rule(txtBtaka, {}, [this] { grey(txtBtaka); }, [this] { white(txtBtaka); });
    rule(dtpPpIssueDate, [this] { focusTo(Combo1); }, {}, {});
    rule(dtpBirthDate, [this] { focusTo(cboMF); }, {}, {});
    rule(dtpVisaIssueDate, [this] { focusTo(cboCompany); }, {}, {});
    rule(dtpCheckInTime, [this] { focusTo(txt1[14]); }, {}, {});
    rule(dtpCheckOutDate, [this] { focusTo(dtpCheckOutTime); }, {}, [this] { dtpCheckOutDate_LostFocus(); });
    rule(dtpCheckOutTime, [this] { focusTo(cboDrop); }, {}, {});
    rule(DTPickerDeparture, [this] { focusTo(txtNoOfNight); },
         [this] { DTPickerDeparture_GotFocus(); }, [this] { DTPickerDeparture_LostFocus(); });

    onClick(cmdNew, this, &frmhotel2::cmdNew_Click);
    onClick(cmdSave, this, &frmhotel2::cmdSave_Click);
    onClick(cmdUpdate, this, &frmhotel2::cmdUpdate_Click);
    onClick(cmdCancel, this, &frmhotel2::cmdCancel_Click);
    onClick(cmdExit, this, &frmhotel2::cmdExit_Click);
    onClick(cmdEdit, this, &frmhotel2::cmdEdit_Click);
    onClick(cmdReservation, this, &frmhotel2::cmdReservation_Click);
    onClick(cmdNoShow, this, &frmhotel2::cmdNoShow_Click);
    onClick(cmdchange, this, &frmhotel2::cmdchange_Click);
    onClick(cmdGuestInfo, this, &frmhotel2::cmdGuestInfo_Click);
    onClick(cmdRoomRantModify, this, &frmhotel2::cmdRoomRantModify_Click);
    onClick(cmdOK, this, &frmhotel2::cmdOk_Click);
    onClick(cmdSec, this, &frmhotel2::cmdSec_Click);
    onClick(cmdRegistration, this, &frmhotel2::cmdRegistration_Click);
    onClick(cmdCheckInCancle, this, &frmhotel2::cmdCheckInCancle_Click);
}

// Routes key presses and focus changes to the handlers. The array boxes are searched by index
// first, other controls through m_keyRules. Returning true swallows the event, which happens for
// Enter that was handled and for characters a box does not take; focus events pass on so that Qt
// can finish them.
bool frmhotel2::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut)
        return Form::eventFilter(o, e);
    // Sorted out once here, because Enter is tested before other keys below: in an array box it
    // moves the entry on and is not judged as a character.
    const bool enter = entry::isEnterKey(e);
    const bool in = t == QEvent::FocusIn;
    const bool out = t == QEvent::FocusOut;
    bool handled = false;
    // A leave runs through the kit's rule: a click into another box keeps
    // the focus there, though the handler moves it on as Enter and Tab do.
    if (out) {
        // The window losing the focus to another (the message a rule shows,
        // as for Enter in an empty night count) is no leaving of the box: the
        // focus comes back into it when the message is answered.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason)
            return Form::eventFilter(o, e);
        auto* w = qobject_cast<QWidget*>(o);
        for (int i = 0; i < 30; ++i)
            if (txt1[i] == o) {
                formkit::runLeave(w, e, [this, i] { txt1_LostFocus(i); });
                return Form::eventFilter(o, e);
            }
        // Controls without a rule, or with a rule that has no leave part, go straight to the base
        // class.
        const auto rule = m_keyRules.constFind(o);
        if (w && rule != m_keyRules.constEnd() && rule->out)
            formkit::runLeave(w, e, rule->out);
        return Form::eventFilter(o, e);
    }
    // The handlers query the database and open windows. Running them under the guard has a failure
    // shown here instead of letting an exception pass through Qt's event dispatch.
    ui::guarded([&] {
        for (int i = 0; i < 30; ++i) {
            if (txt1[i] != o)
                continue;
            if (enter) {
                txt1_KeyDown(i);
                handled = true;
            } else if (t == QEvent::KeyPress) {
                // Keys that produce no text, such as the arrows, are not judged, so moving about
                // in a number box keeps working.
                auto* k = static_cast<QKeyEvent*>(e);
                if (!k->text().isEmpty() && !txt1_KeyAccepted(i, k->key()))
                    handled = true;
            } else if (in) {
                txt1_GotFocus(i);
            } else if (out) {
                txt1_LostFocus(i);
            }
            return;
        }
        const auto rule = m_keyRules.constFind(o);
        if (rule == m_keyRules.constEnd())
            return;
        // Marked as handled after the handler has run, so a failure inside it leaves the key to
        // the normal processing.
        if (enter && rule->enter) {
            rule->enter();
            handled = true;
        } else if (in && rule->in) {
            rule->in();
        } else if (out && rule->out) {
            rule->out();
        }
    });
    return handled || Form::eventFilter(o, e);
}

// The target is remembered even when Qt does not move the focus, for instance to a disabled
// control. A null pointer clears the memory and moves nothing.
void frmhotel2::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ load, lock

void frmhotel2::Form_Load()
{
    // Prepares the form once: lists from the database, rates, the user's right to change rents,
    // and a locked page. Entry starts with New or with another window handing something over.
    Database& d = db();
    readBusinessDate();
    Combo4->clear();
    // Put in first so that it is item 0. For the country list below this means that selectFirst()
    // in New chooses "N/A", which prcCheckBeforeSave() refuses until a real country is chosen.
    Combo4->addItem(QStringLiteral("N/A"));
    fillList(d, Combo4, QStringLiteral("SELECT Occuption FROM tblProfession ORDER BY Occuption"));
    Combo1->clear();
    Combo1->addItem(QStringLiteral("N/A"));
    fillList(d, Combo1, QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    cboCompany->addItem(QStringLiteral("N/A"));
    fillList(d, cboCompany, companyNamesSql());
    fillList(d, cboCompanyPesk, companyNamesSql());
    for (QComboBox* c : {cboRefrenceBy, cboReferencePesk}) {
        c->addItem(QStringLiteral("N/A"));
        fillList(d, c, QStringLiteral("SELECT DISTINCT Local FROM re_list ORDER BY Local"));
    }
    readRates();

    // The user's rate right.
    QList<QLineEdit*> rateBoxes = {txtNewDollerRate, txt1[21], txt1[22], txt1[23]};
    QList<QLineEdit*> frameBoxes = {txtDollar, txtBanglaTaka, txtDiscount, txtService, txtTax};
    // The rent boxes are closed first and opened just for a user whose stored right says so. A
    // missing or unexpected value therefore leaves them read-only.
    for (QLineEdit* e : rateBoxes)
        e->setReadOnly(true);
    const QString pp = variantText(
        d.scalar(QStringLiteral("SELECT pp FROM tblUser WHERE user_id = ?"), {variantText(G().UserId)})).trimmed();
    // "1" opens and "0" closes both groups, the boxes on the page and those in the rate panel.
    // With another value the panel's boxes keep the state they were built with.
    if (pp == QLatin1String("1") || pp == QLatin1String("0")) {
        const bool locked = pp == QLatin1String("0");
        for (QLineEdit* e : rateBoxes + frameBoxes)
            e->setReadOnly(locked);
    }
    cboMF->addItems({"M", "F", "C"});
    cboPerson->addItems({"1", "2", "3"});
    formkit::emptyList(cboMF);
    formkit::emptyList(cboPerson);
    move(0, 0);
    // Called once by hand so that the time is there before the first tick.
    TimerTime_Timer();
    TimerTime->start();
    // No registration is under way yet, so check-in, update and room change are off. New switches
    // the check-in on.
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdchange->setEnabled(false);
    LockAllTxtBox();
    ABC = false;
    intTravelAgency = 0;
    intNoPost = 0;
    strRegReference = QStringLiteral("N/A");
}

// The business date as it stands: a form left open across a day close
// would otherwise register its next stays on the day it was loaded.
void frmhotel2::readBusinessDate()
{
    // When no valid date is stored, the label keeps the one it shows.
    if (const QDate business = storedBusinessDate(db()); business.isValid())
        Label3->setText(ShortDate(business));
}

// Fills the hotel's own service charge, VAT and dollar rate from the first row, overwriting what
// the two boxes hold. A company's own percentages must therefore be written after this call, as
// companyChoice() does. Without a row nothing changes.
void frmhotel2::readRates()
{
    RecordSet rs = db().query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    if (rs.isEmpty())
        return;
    txtService->setText(numText(rs.money("service")));
    txtTax->setText(numText(rs.money("tax")));
    dblDollarRate = rs.money("rate");
}

// Disables the entry controls but keeps their contents, so a finished registration stays readable
// after the save.
void frmhotel2::LockAllTxtBox()
{
    for (QLineEdit* e : txt1)
        if (e)
            e->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             cboCompany, cboRefrenceBy, txtDesignation, cboGuestInfo, cboDrop, txtDrop, cboGrade, cboMF, cboPerson,
             txt17, txtregno, txtBtaka, txtVisaNo, txtVisaIssuePlace, txtNewDollerRate, dtpPpIssueDate, dtpBirthDate,
             dtpCheckInTime, dtpCheckOutDate, dtpCheckOutTime, dtpVisaIssueDate, Combo2, Combo3, Combo4, cboTitle,
             Combo1, Option1})
        w->setEnabled(false);
    Option2->setChecked(false);
}

// Does more than enable: it also clears the mode of payment, the list option and the two tick
// boxes. A caller that wants one of them set has to do so afterwards, and a page unlocked again
// needs its mode of payment chosen anew.
void frmhotel2::unLockAllTxtBox()
{
    for (QLineEdit* e : txt1)
        if (e)
            e->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cboCompany, cboRefrenceBy, txtDesignation, cboGuestInfo,
                                                      cboDrop, txtDrop, cboGrade})
        w->setEnabled(true);
    // Entry date and offered taka rent are enabled for reading but closed to typing, whatever
    // Form_Load() decided. The rent changes through the rate panel, the guest type or a take-over.
    txt1[26]->setReadOnly(true);
    txt1[22]->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txt17, txtregno, txtBtaka, Combo2, Combo3, Combo4, cboTitle,
                                                      Combo1, cboMF, cboPerson, txtVisaNo, txtVisaIssuePlace,
                                                      txtNewDollerRate, dtpPpIssueDate, dtpBirthDate, dtpCheckInTime,
                                                      dtpCheckOutDate, dtpCheckOutTime, dtpVisaIssueDate, Option1})
        w->setEnabled(true);
    Option1->setChecked(false);
    Option2->setChecked(false);
    chkTravelAgency->setChecked(false);
    chkNoPost->setChecked(false);
}

// Shows or hides the controls for editing a stay. Their pickers and night count are separate from
// those of a new registration, and entriesWithinBounds() chooses between the two sets.
void frmhotel2::VisiPesk(bool TF_Pesk)
{
    FramePesk1->setVisible(TF_Pesk);
    FramePesk1->setEnabled(TF_Pesk);
    FramePesk2->setVisible(TF_Pesk);
}

void frmhotel2::TimerTime_Timer() { Label4->setText(QLocale::c().toString(QTime::currentTime(), "h:mm:ss AP")); }

// ------------------------------------------------------------------ commands

void frmhotel2::cmdNew_Click()
{
    // Resets the form for a new registration; search, reservation, no-show, hand-over and the
    // typed reservation number start here as well. Unlocking precedes the clearing, and boxes with
    // a default are written after the loop that empties the array.
    unLockAllTxtBox();
    for (QLineEdit* e : txt1)
        if (e)
            e->clear();
    selectFirst(cboGrade);
    selectFirst(cboCompany);
    selectFirst(cboCompanyPesk);
    selectFirst(cboRefrenceBy);
    txtDesignation->clear();
    cboGuestInfo->clear();
    formkit::emptyList(cboDrop);
    txtDrop->clear();
    txt1[9]->setText(QStringLiteral("N/A"));
    // The stored date is read again before the next line copies the label into the entry-date box;
    // in the other order a form left open would enter the earlier date.
    readBusinessDate();
    txt1[26]->setText(Label3->text());
    txtadreg->clear();
    txtBtaka->clear();
    txtregno->clear();
    txtadreg->setText(QStringLiteral("0"));
    // The tag holds the key of a reservation line. Left standing, it would be taken into strReserv
    // by the next check-in, which would then refer to the booking handled before.
    setTag(txtadreg, QString());
    // A new registration starts without the previous stay's offered US$ rent
    // and upgrade mark, which the check-in would otherwise store again.
    txtNewDollerRate->clear();
    lblUpgrade->setText(QStringLiteral("0"));
    // Nor with the tag the vacant-room list gave the previous room: a room
    // that reaches the form another way (a booking taken over, the chart)
    // would store that other room's tag as its own.
    setTag(txt1[20], QString());
    selectFirst(Combo1);
    Option1->setChecked(false);
    // The first guest type is the blank one, so a choice is forced: Enter and leaving the box both
    // insist on it, and the save tests it again.
    selectFirst(Combo2);
    for (QComboBox* c : {Combo3, Combo4, cboMF, cboPerson, cboTitle})
        formkit::emptyList(c);
    txtVisaNo->clear();
    txtVisaIssuePlace->clear();
    // Arrival and departure start on the same day. Entering the nights moves the departure, and
    // choosing a departure writes the nights.
    dtpCheckInDate->setDate(G().BusinessDate);
    dtpCheckInTime->setTime(QTime::currentTime());
    dtpCheckOutDate->setDate(G().BusinessDate);
    dtpCheckOutTime->setTime(QTime(12, 0, 0));
    dtpPpIssueDate->setDate(kNoDate);
    dtpBirthDate->setDate(kNoDate);
    dtpVisaIssueDate->setDate(kNoDate);
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdchange->setEnabled(false);
    cmdNew->setEnabled(false);
    VisiPesk(false);
    readRates();
    // A preview of the card number. It is read again at the check-in and replaced by the number
    // the save reports.
    txt1[29]->setText(previewRcard(db(), G().BusinessDate));
    focusTo(txt1[0]);
    Option2->setEnabled(false);
    // With both flags off, Enter in the guest type leads to Check In instead of Update, and
    // entering a field writes no old value to the edit log.
    test = false;
    AddEdit = false;
    intProfileId = 0;
}

void frmhotel2::cmdCancel_Click()
{
    // The old values logged while fields were entered belong to an edit that is now given up, so
    // they are dropped before the page is cleared.
    prcEditLogClear();
    LockAllTxtBox();
    // Boxes 6 and 9 keep their text, and the entry date emptied here is written again further
    // down.
    for (int i = 0; i < 30; ++i)
        if (txt1[i] && i != 6 && i != 9)
            txt1[i]->clear();
    formkit::emptyList(Combo4);
    formkit::emptyList(Combo3);
    selectFirst(cboCompany);
    selectFirst(cboCompanyPesk);
    formkit::emptyList(cboRefrenceBy);
    formkit::emptyList(cboGrade);
    txtDesignation->clear();
    formkit::emptyList(cboDrop);
    txtDrop->clear();
    formkit::emptyList(cboMF);
    formkit::emptyList(cboPerson);
    txt1[26]->setText(Label3->text());
    txtadreg->clear();
    selectFirst(Combo1);
    Option1->setChecked(false);
    selectFirst(Combo2);
    txt17->clear();
    txtBtaka->clear();
    txtadreg->setText(QStringLiteral("0"));
    setTag(txtadreg, QString());
    txtregno->clear();
    formkit::emptyList(cboTitle);
    // Service charge and VAT are emptied too; the next New reads them again through readRates().
    for (QLineEdit* e : {txtVisaNo, txtDollar, txtBanglaTaka, txtDiscount, txtService, txtTax, txtVisaIssuePlace,
                         txtNewDollerRate})
        e->clear();
    setTag(txtDiscount, QString());
    dtpCheckInDate->setDate(G().BusinessDate);
    dtpCheckOutDate->setDate(G().BusinessDate);
    dtpCheckInTime->setTime(QTime(0, 0, 0));
    dtpCheckOutTime->setTime(QTime(0, 0, 0));
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdchange->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdNew->setEnabled(true);
    FrameRoomRateModify->hide();
    ABC = false;
    test = false;
    // New had disabled the registration list, so it is given back here.
    Option2->setEnabled(true);
    // Combo2_KeyPress() may have painted the box red for a missing guest type.
    white(Combo2);
    focusTo(cmdNew);
    VisiPesk(false);
    chkTravelAgency->setChecked(false);
    chkNoPost->setChecked(false);
}

void frmhotel2::cmdExit_Click()
{
    prcEditLogClear();
    Unload();
}

void frmhotel2::cmdEdit_Click()
{
    // New goes first so that the window opened next hands its result to an empty, unlocked page.
    // The reservation and no-show buttons below follow the same order.
    cmdNew_Click();
    windows::open(QStringLiteral("frmregsearch"));
}

// Takes values from another window. New runs first if asked for, because it would erase whatever
// was filled before it; the focus is set last, because New moves it to the last name. Keys that
// are absent leave their control as it is.
void frmhotel2::takeHandOver(const QVariantMap& how)
{
    if (how.value(QStringLiteral("cmdNew_Click")).toBool())
        cmdNew_Click();
    for (int i = 0; i < 30; ++i) {
        // Array boxes are addressed as "txt1(7)", while their object names have the form "txt1_7".
        // The null test skips the index without a box.
        const QString key = QStringLiteral("txt1(%1)").arg(i);
        if (txt1[i] && how.contains(key))
            txt1[i]->setText(how.value(key).toString());
    }
    const std::pair<const char*, QComboBox*> combos[] = {{"cboTitle", cboTitle}, {"Combo1", Combo1},
                                                         {"Combo3", Combo3},     {"Combo4", Combo4},
                                                         {"cboMF", cboMF},       {"cboCompany", cboCompany},
                                                         {"cboRefrenceBy", cboRefrenceBy}};
    for (const auto& [name, c] : combos)
        if (how.contains(QLatin1String(name)))
            pickOrTypeComboText(c, how.value(QLatin1String(name)).toString());
    const std::pair<const char*, QLineEdit*> boxes[] = {{"txtDesignation", txtDesignation},
                                                        {"cboGuestInfo", cboGuestInfo},
                                                        {"txtregno", txtregno},
                                                        {"txtVisaNo", txtVisaNo},
                                                        {"txtVisaIssuePlace", txtVisaIssuePlace}};
    for (const auto& [name, e] : boxes)
        if (how.contains(QLatin1String(name)))
            e->setText(how.value(QLatin1String(name)).toString());
    const std::pair<const char*, QDateEdit*> dates[] = {{"dtpBirthDate", dtpBirthDate},
                                                        {"dtpPpIssueDate", dtpPpIssueDate}};
    // An invalid date is ignored, so the picker keeps "no date" or whatever it held.
    for (const auto& [name, d] : dates)
        if (how.contains(QLatin1String(name)) && how.value(QLatin1String(name)).toDate().isValid())
            d->setDate(how.value(QLatin1String(name)).toDate());
    if (how.contains(QStringLiteral("ProfileId")))
        intProfileId = how.value(QStringLiteral("ProfileId")).toInt();
    // Done after the texts are in place. It clears the mode of payment and the tick boxes, but not
    // the entries just made.
    if (how.value(QStringLiteral("unLockAllTxtBox")).toBool())
        unLockAllTxtBox();
    const QString focus = how.value(QStringLiteral("focus")).toString();
    if (focus.startsWith(QLatin1String("txt1("))) {
        // Cuts the index out of the name: "txt1(15)" has 8 characters, so 8 - 6 = 2 are taken from
        // position 5, giving "15". The range and null tests follow because the number comes from
        // outside.
        const int i = focus.mid(5, focus.size() - 6).toInt();
        if (i >= 0 && i < 30 && txt1[i])
            focusTo(txt1[i]);
    }
}

void frmhotel2::cmdReservation_Click()
{
    cmdNew_Click();
    windows::open(QStringLiteral("frmAdbooking"));
}

void frmhotel2::cmdNoShow_Click()
{
    cmdNew_Click();
    windows::open(QStringLiteral("frmAdbookingNoShow"));
}

void frmhotel2::cmdchange_Click()
{
    // The old room has to be logged before the change window opens, since the box may hold the new
    // one afterwards.
    if (AddEdit)
        logField(QStringLiteral("Room Change"), txt1[15]->text());
    windows::open(QStringLiteral("frmRoomChange"), QVariantMap{{QStringLiteral("cboSingleOccupied"), txt1[15]->text()}});
    cmdchange->setEnabled(false);
}

void frmhotel2::cmdGuestInfo_Click()
{
    if (txt1[15]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select a guest...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // The sharing-guest form takes the stay over from these values.
    QVariantMap h;
    for (int i : {14, 15, 17, 18, 19, 20, 21, 22, 23, 29})
        h.insert(QStringLiteral("txt1(%1)").arg(i), txt1[i]->text());
    // The persons come from the combo, which is why 16 is missing from the index list above.
    h.insert(QStringLiteral("txt1(16)"), textOf(cboPerson));
    h.insert(QStringLiteral("cboCompany"), textOf(cboCompany));
    h.insert(QStringLiteral("cboRefrenceBy"), textOf(cboRefrenceBy));
    h.insert(QStringLiteral("txtBtaka"), txtBtaka->text());
    h.insert(QStringLiteral("txtNewDollerRate"), txtNewDollerRate->text());
    h.insert(QStringLiteral("lblService"), txtService->text());
    h.insert(QStringLiteral("lblVat"), txtTax->text());
    // What its save takes from the stay besides: handed over now, as the
    // stay stands here, never read from this form at the save.
    h.insert(QStringLiteral("txtadreg"), txtadreg->text());
    h.insert(QStringLiteral("intTravelAgency"), intTravelAgency);
    h.insert(QStringLiteral("strRegReference"), strRegReference);
    h.insert(QStringLiteral("intNoPost"), intNoPost);
    h.insert(QStringLiteral("ABC"), true);
    windows::open(QStringLiteral("frmhotel3"), h);
}

// ------------------------------------------------------------------ rate panel

frontoffice::RateFrame frmhotel2::rateFrame() const
{
    // Copies the panel into a value on which the rent calculations run; nothing on screen changes
    // until setRateBoxes() writes the result back. Dollar, taka and discount go in as texts, so
    // rateFrameBoxesRead() has to pass them before a calculation uses them.
    RateFrame f;
    f.rack = entry::shownMoney(txtBtaka);
    f.dollarRate = dblDollarRate;
    f.servicePct = typed(txtService);
    f.vatPct = typed(txtTax);
    f.setUsd(txtDollar->text());
    f.taka = txtBanglaTaka->text();
    f.pct = txtDiscount->text();
    // The discount as an amount has no box of its own in the panel and travels in the tag of the
    // percentage box.
    f.amount = tag(txtDiscount);
    return f;
}

void frmhotel2::setRateBoxes(const RateFrame& f)
{
    {
        // Without the blocker, setting the dollar text would run txtDollar_Change(), which writes
        // a taka figure of its own. The frame's own taka is the one that has to stand.
        const QSignalBlocker b(txtDollar);
        txtDollar->setText(f.usd());
    }
    txtBanglaTaka->setText(f.taka);
    txtDiscount->setText(f.pct);
    setTag(txtDiscount, f.amount);
}

// Filled by position: US$ rack rate, discount percent, offered taka, discount in taka, offered
// US$. The entries are all texts, so a changed order would go unnoticed by the compiler.
static StayRent stayRentOf(const frmhotel2& f)
{
    return StayRent{f.txt1[19]->text(), f.txt1[21]->text(), f.txt1[22]->text(), f.txt1[23]->text(),
                    f.txtNewDollerRate->text()};
}

void frmhotel2::cmdRoomRantModify_Click()
{
    // Over the form, at its top edge and 2640 twips from its left.
    FrameRoomRateModify->show();
    FrameRoomRateModify->move(twipsToPixels(2640), 0);
    FrameRoomRateModify->raise();
    RateFrame f = rateFrame();
    std::optional<RateFrame::RoomRack> room;
    // Without an offered rent the room's own rents are looked up so that the panel can open with
    // them. With one, or when the room is not found, room stays empty and open() works from the
    // stay's figures.
    if (typed(txt1[22]).isZero()) {
        RecordSet rs = db().query(QStringLiteral("SELECT Drate, Rent_taka FROM rlist WHERE Room_No = ?"),
                                  {int(entry::shownWhole(txt1[15]))});
        if (!rs.isEmpty())
            room = RateFrame::RoomRack{rs.money(QStringLiteral("Drate")), rs.money(QStringLiteral("Rent_taka"))};
    }
    f.open(stayRentOf(*this), room);
    setRateBoxes(f);
    focusTo(txtBanglaTaka);
}

void frmhotel2::txtDollar_Change()
{
    // When no taka figure can be formed from the dollar text, the taka box keeps its last value
    // while the clerk types on.
    if (const auto taka = takaForDollar(txtDollar->text(), dblDollarRate))
        txtBanglaTaka->setText(*taka);
}

// Registers what the three panel boxes may hold. It has to run before rateFrameBoxesRead(), whose
// reader goes by these kinds.
void rateFrameBoxes(QLineEdit* usd, QLineEdit* taka, QLineEdit* discount)
{
    entry::exactMoneyBox(usd, QStringLiteral("Dollar ($)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(taka, QStringLiteral("Taka"), AmountFloor::ZeroOrMore);
    entry::percentBox(discount, QStringLiteral("Discount"));
}

bool rateFrameBoxesRead(QLineEdit* usd, QLineEdit* taka, QLineEdit* discount)
{
    // Each by its box's reader, in the frame's order: the first it cannot
    // read is refused naming it (numberRefusal of frameBoxRange), the box
    // marked, its text kept.
    for (QLineEdit* box : {usd, taka, discount})
        if (!entry::typedValue(box))
            return false;
    return true;
}

void frmhotel2::txtDollar_KeyDown()
{
    // The copy may be taken before the boxes are tested, since it is used just when the test has
    // passed. The same order is kept in the discount handler below.
    RateFrame f = rateFrame();
    if (!rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    f.rentFromDollar(typed(txt1[19]));
    setRateBoxes(f);
    // Enter works the figures out and goes to Ok, so nothing reaches the stay's rents until the
    // clerk confirms there.
    focusTo(cmdOK);
}

void frmhotel2::txtDiscount_KeyDown()
{
    RateFrame f = rateFrame();
    if (!rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    f.rentFromDiscount();
    setRateBoxes(f);
    focusTo(cmdOK);
}

void frmhotel2::txtBanglaTaka_KeyDown() { focusTo(cmdOK); }

// Logs the value a rate box has before it is changed, and just while a stay is being edited. The
// labels must be spelled as in editLogValues(), where the new values stand under the same names.
void frmhotel2::rateField_GotFocus(QLineEdit* e)
{
    if (!AddEdit)
        return;
    QString label;
    if (e == txtBanglaTaka)
        label = QStringLiteral("Taka");
    else if (e == txtDiscount)
        label = QStringLiteral("Discount");
    else if (e == txtDollar)
        label = QStringLiteral("Dollar");
    else if (e == txtService)
        label = QStringLiteral("Service Charge");
    else if (e == txtTax)
        label = QStringLiteral("Govt. VAT");
    if (!label.isEmpty())
        logField(label, e->text());
}

void frmhotel2::cmdOk_Click()
{
    RateFrame f = rateFrame();
    // An empty panel leaves the stay's rents alone, and an unreadable box stops the transfer with
    // the panel still open.
    if (!f.anyBoxFilled() || !rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    StayRent s = stayRentOf(*this);
    // Works on a copy of the stay's rents and may alter the frame as well. Both are written back:
    // the stay to the page, the frame to the hidden panel.
    f.ok(s);
    txt1[22]->setText(s.taka);
    txt1[23]->setText(s.discTaka);
    txt1[21]->setText(s.discPct);
    txtNewDollerRate->setText(s.newDollar);
    FrameRoomRateModify->hide();
    setRateBoxes(f);
    focusTo(cboGuestInfo);
}

void frmhotel2::cmdSec_Click()
{
    RateFrame f = rateFrame();
    // Unlike Ok, this also needs the rack rent, so it does nothing before a room has been chosen.
    if (txtBtaka->text().isEmpty() || !f.anyBoxFilled() || !rateFrameBoxesRead(txtDollar, txtBanglaTaka, txtDiscount))
        return;
    // Logged once the tests are passed and before the page's rent changes. The new value is read
    // from txt1[22] at the update, not from the panel.
    if (AddEdit)
        logField(QStringLiteral("Segregation"), txtBanglaTaka->text());
    StayRent s = stayRentOf(*this);
    f.seg(s, true);
    txt1[22]->setText(s.taka);
    txt1[23]->setText(s.discTaka);
    txt1[21]->setText(s.discPct);
    txtNewDollerRate->setText(s.newDollar);
    FrameRoomRateModify->hide();
    setRateBoxes(f);
    focusTo(cboGuestInfo);
}

// ------------------------------------------------------------------ txt1 array

void frmhotel2::txt1_Change(int)
{
    // Every value reaches the database as a bound parameter, so names such as
    // O'BRIEN are taken as typed; only a typed room number is refused.
    if (txt1[15]->text().size() == 2) {
        // Reached from a change in any box of the array, but it looks at the room box alone: two
        // characters there count as typing. Clearing the box raises the change signal again; the
        // length is then 0, so the second run ends at once.
        ui::msgBox(QStringLiteral("Don't try to write Room No,\rPress enter to select from vacant room list"),
                   ui::Icon::None, QStringLiteral("Sabdhan"));
        txt1[15]->clear();
        focusTo(txt1[15]);
    }
}

void frmhotel2::txt1_GotFocus(int i)
{
    grey(txt1[i]);
    // With ABC set, the box is coloured but neither the hint for the room nor a log entry follows.
    if (ABC)
        return;
    if (i == 15)
        Label19->show();
    else if (i == 14 && AddEdit)
        logField(QStringLiteral("No of Night"), txt1[14]->text());
}

// Used when Enter is pressed in an empty first name or passport box. Besides the personal dates it
// puts arrival and departure back on the business date and renews both times, so a departure
// chosen earlier is lost.
void frmhotel2::dateDefaults()
{
    txt1[4]->setText(QStringLiteral("01/01/1900"));
    txt1[5]->setText(QStringLiteral("01/01/1900"));
    dtpPpIssueDate->setDate(kNoDate);
    dtpVisaIssueDate->setDate(kNoDate);
    dtpBirthDate->setDate(kNoDate);
    dtpCheckInDate->setDate(G().BusinessDate);
    dtpCheckOutDate->setDate(G().BusinessDate);
    dtpCheckInTime->setTime(QTime::currentTime());
    dtpCheckOutTime->setTime(QTime(12, 0, 0));
}

// Enter moves the entry along the page in the clerk's order, which differs from the order of the
// indexes; boxes without a case of their own go on to the next one.
void frmhotel2::txt1_KeyDown(int i)
{
    QLineEdit* e = txt1[i];
    auto upper = [e] { e->setText(e->text().toUpper()); };
    switch (i) {
    case 0: upper(); focusTo(cboTitle); break;
    case 1:
    case 2:
        // An empty first name or passport sets the default dates and still moves on. Without a
        // first name the passport box is passed by and the designation comes next.
        if (e->text().isEmpty()) {
            dateDefaults();
            focusTo(i == 1 ? static_cast<QWidget*>(txtDesignation) : txt1[3]);
        } else {
            upper();
            focusTo(i == 1 ? txt1[2] : txt1[3]);
        }
        break;
    case 3: focusTo(dtpPpIssueDate); break;
    case 7: e->setText(e->text().trimmed().toUpper()); focusTo(txtVisaNo); break;
    case 9: focusTo(Combo3); break;
    case 11: focusTo(dtpCheckInTime); break;
    case 14:
        // The focus stays in the box when no nights are given, so Enter cannot get past it.
        if (!e->text().isEmpty())
            focusTo(dtpCheckOutDate);
        else
            ui::msgBox(QStringLiteral("Guest Must Have No. Of Night"), ui::Icon::Information, QStringLiteral("Message"));
        break;
    case 15: windows::open(QStringLiteral("frmrlist")); break;
    case 17:
        // No number of children also sets the extra beds to 0 and goes straight to the rack rate,
        // skipping the extra-bed box.
        if (e->text().isEmpty()) {
            txt1[17]->setText(QStringLiteral("0"));
            txt1[18]->setText(QStringLiteral("0"));
            focusTo(txt1[19]);
        } else {
            focusTo(txt1[18]);
        }
        break;
    // Keeps the offered rent out of the default branch: Enter has no effect here.
    case 22: break;
    case 28: focusTo(Combo2); break;
    case 29: focusTo(Combo2); break;  // the last element: back to the guest type
    default:
        upper();
        // Goes to the next box that exists, for example from 18 to 19, and to none after the last.
        for (int n = i + 1; n < 30; ++n)
            if (txt1[n]) {
                focusTo(txt1[n]);
                break;
            }
        break;
    }
}

// Limits typing in the night and person boxes to digits. It judges keys and not the text, so the
// readers still have to test what the box finally holds.
bool frmhotel2::txt1_KeyAccepted(int i, int key) const
{
    if (i != 16 && i != 14)
        return true;
    // Tab and Shift+Tab type nothing: they leave the box, as from any other.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    return key == Qt::Key_Backspace || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// Tidies a box that is being left. The steps depend on their order: replacements for an empty box
// come before the readings, and the general "N/A" comes last. Some steps look at other boxes too,
// so leaving one box can fill the counts, the persons or the mobile number.
void frmhotel2::txt1_LostFocus(int i)
{
    QLineEdit* e = txt1[i];
    white(e);
    if (i == 1)
        focusTo(txtDesignation);
    if (i == 2 && e->text().isEmpty())
        e->setText(QStringLiteral("N/A"));
    // Leaving the night box empty first gives "N/A" and a departure on the arrival day. Leaving it
    // again turns "N/A" into "1" here, and the reading further down then moves the departure to
    // the next day.
    if (i == 14 && e->text().toUpper() == QLatin1String("N/A"))
        e->setText(QStringLiteral("1"));
    if (i == 9)
        focusTo(Combo3);
    if (i == 7)
        e->setText(e->text().trimmed());
    // An empty count is none; a count the box cannot read ("2.5", "12abc")
    // is refused naming the box when it is left, and kept as typed.
    for (int k : {17, 18})
        if (txt1[k]->text().isEmpty())
            txt1[k]->setText(QStringLiteral("0"));
    // typedValue() gives the refusal itself. Returning at once keeps the remaining steps from
    // moving the focus or replacing the text.
    if ((i == 17 || i == 18) && !entry::typedValue(e))
        return;
    if (i == 19)
        focusTo(Option1);
    // Runs on leaving any box of the array: with persons given, an empty mobile number becomes
    // "0"; without them, the persons become "1" and the mobile number is not touched on this pass.
    if (!textOf(cboPerson).isEmpty() && cboGuestInfo->text().isEmpty())
        cboGuestInfo->setText(QStringLiteral("0"));
    else if (textOf(cboPerson).isEmpty())
        pickOrTypeComboText(cboPerson, QStringLiteral("1"));
    // Nights the box cannot read ("12abc", "1.5") are refused naming the
    // box and left as typed, the departure unmoved. An empty box is no
    // night: the departure falls back to the arrival (the box then reads
    // "N/A" below).
    if (i == 14 && e->text().isEmpty())
        dtpCheckOutDate->setDate(dtpCheckInDate->date());
    if (i == 14 && !e->text().isEmpty()) {
        // Read with the silent peek, so the message here is the one the clerk sees, with the
        // limits of a stay named.
        const std::optional<Money> nights = entry::typedPeek(e);
        if (!nights) {
            ui::msgBox(numberRefusal(QStringLiteral("No Of Night"), Money(), Money::fromTaka(kMaxStayNights)),
                       ui::Icon::Information, QStringLiteral("Message"));
            entry::focusField(e);
            return;
        }
        // The departure follows the nights: an arrival on 30 April with 2 nights gives 2 May.
        // dtpCheckOutDate_LostFocus() does the reverse.
        dtpCheckOutDate->setDate(dtpCheckInDate->date().addDays(nights->millionths() / Money::kUnitsPerTaka));
    }
    // The room box stays empty so that the save can see that no room was chosen. The two counts
    // were already set to "0" above if empty.
    if (e->text().isEmpty() && i != 15 && i != 17 && i != 18)
        e->setText(QStringLiteral("N/A"));
}

// ------------------------------------------------------------------ options

void frmhotel2::Option1_Click()
{
    // The tick is kept just when a room is there, since prcCheckBeforeSave() reads it as "mode of
    // payment set".
    if (Option1->isChecked() && !txt1[15]->text().isEmpty()) {
        windows::open(QStringLiteral("frmhService"));
        return;
    }
    // Taken back before the question is asked, so the check-in is still refused whatever the clerk
    // answers.
    Option1->setChecked(false);
    if (ui::msgBox(QStringLiteral("Please Select a Room First.\r\nWould you like to see the Room List Now?"),
                   ui::Icon::Question, QStringLiteral("Select a Room Please"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes)
        windows::open(QStringLiteral("frmrlist"));
    else
        focusTo(txt1[15]);
}

void frmhotel2::Option2_Click()
{
    windows::open(QStringLiteral("frmreglist"));
    // Switches the form to editing: test makes Enter in the guest type lead to Update, and AddEdit
    // starts the logging of old values. New turns both off again.
    test = true;
    cmdCancel->setEnabled(true);
    AddEdit = true;
}

// ------------------------------------------------------------------ choice fields

void frmhotel2::Combo1_KeyPress()
{
    // A country has to be given to go on with Enter. OK returns to the box, Cancel goes to the
    // Close button; the form itself is not closed.
    if (!textOf(Combo1).isEmpty()) {
        focusTo(dtpBirthDate);
        return;
    }
    if (ui::msgBox(QStringLiteral("you should select the nationality of this GUEST"), ui::Icon::Critical, QString(),
                   ui::Buttons::OkCancel, ui::Answer::Ok)
        == ui::Answer::Ok)
        focusTo(Combo1);
    else
        focusTo(cmdExit);
}

// An empty box becomes "N/A", which prcCheckBeforeSave() later refuses, so leaving it is possible
// but checking in is not.
void frmhotel2::Combo1_LostFocus()
{
    const QString t = textOf(Combo1).toUpper();
    pickOrTypeComboText(Combo1, t.isEmpty() ? QStringLiteral("N/A") : t);
}

void frmhotel2::Combo2_GotFocus()
{
    if (AddEdit)
        logField(QStringLiteral("Type of Guest"), textOf(Combo2));
}

void frmhotel2::Combo2_KeyPress()
{
    if (textOf(Combo2).isEmpty()) {
        ui::msgBox(QStringLiteral("Please select the Type of Guest...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        paint(Combo2, QColor(255, 0, 0));
        focusTo(Combo2);
    } else if (test) {
        cmdUpdate->setEnabled(true);
        focusTo(cmdUpdate);
    } else {
        cmdSave->setEnabled(true);
        focusTo(cmdSave);
    }
}

void frmhotel2::Combo2_LostFocus()
{
    const QString type = textOf(Combo2);
    // Without a guest type the focus is brought back and none of the steps for special types run.
    if (type.isEmpty() || type.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0) {
        focusTo(Combo2);
        return;
    }
    // Types for which nothing is charged: discount 100 percent, offered rent 0, and the room's
    // full rent as the discount in taka. A room with a rent of 5000 gets 100, 0 and 5000; a room
    // not found gets a discount of 0 taka.
    if (type == QLatin1String("COMPLIMENTARY") || type == QLatin1String("HOUSE USE") || type == QLatin1String("FOLIO")) {
        txt1[21]->setText(QStringLiteral("100"));
        txt1[22]->setText(QStringLiteral("0"));
        RecordSet rs = db().query(QStringLiteral("SELECT Rent_Taka FROM rlist WHERE Room_No = ?"), {int(entry::shownWhole(txt1[15]))});
        txt1[23]->setText(rs.isEmpty() ? QStringLiteral("0") : numText(rs.money(QStringLiteral("Rent_Taka"))));
        return;
    }
    if (type == QLatin1String("GROUP ROOM")) {
        // A group needs its mode of payment first, since the list of rooms is prepared just after
        // that. The clerk returns to Option1 or goes to Close.
        if (!Option1->isChecked()) {
            if (ui::msgBox(QStringLiteral("Please set Mode of Payement"), ui::Icon::Information,
                           QStringLiteral("Message"), ui::Buttons::OkCancel, ui::Answer::Ok)
                == ui::Answer::Ok)
                focusTo(Option1);
            else
                focusTo(cmdExit);
            return;
        }
        // A walk-in group has no booked rooms to list; its rooms come from the other picker, which
        // cmdSave_Click() reads.
        if (isWalkIn(txtadreg->text()))
            return;
        prepareGroupReservation();
    }
}

// Prepares the picker with the rooms of the reservation. This room becomes the master room, the
// remaining open lines are offered as members, and the picker is shown at the very end. A master
// room already in another group, or a member room that is not ready, ends the method before that.
void frmhotel2::prepareGroupReservation()
{
    Database& d = db();
    frmgrouproomRes& pick = form<frmgrouproomRes>();
    // The lines the clerk left out (or picked) when the list was last made
    // stay so when it is made again; a line new to it comes picked.
    const listkeep::Marks picked = listkeep::take(pick.List1);
    // The marks were taken just above, because clearing the list would lose them; restore() puts
    // them back once the lines exist again.
    pick.List1->clear();
    pick.chkTransMaster->setChecked(true);
    pick.txtMasterRoom->setText(QString::number(entry::shownWhole(txt1[15])));
    pick.txtMasterRRate->setText(numText(typed(txt1[22])));
    if (const QDate business = storedBusinessDate(d); business.isValid()) {
        txt1[12]->setText(ShortDate(business));
        txt1[26]->setText(ShortDate(business));
    }
    // Set before the tests, so this is where the clerk lands unless a test sends the focus
    // elsewhere.
    focusTo(txt1[14]);
    if (d.exists(QStringLiteral("SELECT 1 FROM GroupDetails WHERE DGuest = 1 AND DRoomNo = ?"), {int(entry::shownWhole(txt1[15]))})) {
        ui::msgBox(QStringLiteral("The room ") + txt1[15]->text()
                       + QStringLiteral(" is under another group, please select another room...!!!"),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        focusTo(cmdNew);
        return;
    }
    // The room on the form is left out because it is the master room and already stands in its own
    // box.
    RecordSet rooms = d.query(QStringLiteral("SELECT roomno, RegProof FROM reseSub WHERE fldCondition = 'Y' AND ar = 0 "
                                             "AND roomno <> ? AND Regno = ? ORDER BY RegProof"),
                              {int(entry::shownWhole(txt1[15])), whole(txtadreg->text())});
    for (rooms.moveFirst(); !rooms.eof(); rooms.moveNext()) {
        const int room = int(rooms.integer(QStringLiteral("roomno")));
        const QString proof = rooms.text(QStringLiteral("RegProof"));
        RecordSet ok = d.query(QStringLiteral("SELECT Room_No, Drate, Room_Type FROM rlist WHERE gust = 0 AND "
                                              "room_no = ? AND ")
                                   + rooms::readyStatusSql(rooms::kGroupCheckInRule)
                                   + QStringLiteral(" AND room_type <> 'Folio'"),
                               {room});
        // One room that is not ready stops the whole preparation. Lines already added stay in the
        // list, but the picker is not shown.
        if (ok.isEmpty()) {
            ui::msgBox(QStringLiteral("The room # %1 and reservation # %2 the room is not ok, please see the room "
                                      "status ...!!!")
                           .arg(room)
                           .arg(proof),
                       ui::Icon::Critical, QStringLiteral("Warning"));
            return;
        }
        // The text is data as well as display: the group check-in receives the selected lines as
        // texts. Room, rate, type and reservation line, with the 4, 7 and 50 spaces between them,
        // must keep their order and form.
        pick.List1->addItem(ok.text(QStringLiteral("Room_No")) + QString(4, QLatin1Char(' '))
                            + ok.text(QStringLiteral("Drate")) + QString(7, QLatin1Char(' '))
                            + ok.text(QStringLiteral("Room_Type")) + QString(50, QLatin1Char(' ')) + proof);
        QListWidgetItem* line = pick.List1->item(pick.List1->count() - 1);
        line->setData(Qt::UserRole, proof);  // the line's own key: its reservation line
        // Lines come selected by default; restore() below then applies the clerk's earlier choice
        // to those already known.
        line->setSelected(true);
    }
    listkeep::restore(pick.List1, picked);
    showForm<frmgrouproomRes>();
}

void frmhotel2::Combo3_KeyDown()
{
    // The purpose is put into capitals on Enter, while leaving the box just fills in "N/A" when it
    // is empty.
    pickOrTypeComboText(Combo3, textOf(Combo3).toUpper());
    focusTo(txt1[11]);
}

void frmhotel2::Combo3_LostFocus()
{
    if (textOf(Combo3).isEmpty())
        pickOrTypeComboText(Combo3, QStringLiteral("N/A"));
}

void frmhotel2::Combo4_KeyDown() { focusTo(txt1[7]); }

void frmhotel2::Combo4_LostFocus()
{
    const QString t = textOf(Combo4).toUpper();
    pickOrTypeComboText(Combo4, t.isEmpty() ? QStringLiteral("N/A") : t);
}

// Writes the nights from the two dates: 30 April to 2 May gives 2. A departure before the arrival
// gives a negative number, which is not refused at this point; the length of the stay is tested at
// the save.
void frmhotel2::dtpCheckOutDate_LostFocus()
{
    txt1[14]->setText(QString::number(dtpCheckInDate->date().daysTo(dtpCheckOutDate->date())));
}

void frmhotel2::DTPickerDeparture_GotFocus()
{
    if (AddEdit)
        logField(QStringLiteral("Check Out Date"), LongDate(DTPickerDeparture->date()));
}

// The same calculation for the edit controls, which have dates and a night count of their own.
void frmhotel2::DTPickerDeparture_LostFocus()
{
    txtNoOfNight->setText(QString::number(DTPickerArrival->date().daysTo(DTPickerDeparture->date())));
}

void frmhotel2::cboTitle_KeyDown() { focusTo(txt1[1]); }

void frmhotel2::cboTitle_LostFocus()
{
    const QString t = textOf(cboTitle);
    pickOrTypeComboText(cboTitle, t.isEmpty() ? QStringLiteral("MR.") : t.toUpper());
}

void frmhotel2::cboMF_GotFocus()
{
    grey(cboMF);
    if (AddEdit)
        logField(QStringLiteral("Male/Female"), textOf(cboMF));
}

void frmhotel2::cboMF_LostFocus()
{
    white(cboMF);
    if (textOf(cboMF).isEmpty()) {
        // The message is followed by a default, so the clerk is told but not held in the box.
        ui::msgBox(QStringLiteral("This field can,t be empty ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        pickOrTypeComboText(cboMF, QStringLiteral("M"));
    }
}

void frmhotel2::cboGrade_LostFocus()
{
    white(cboGrade);
    if (textOf(cboGrade).isEmpty())
        selectFirst(cboGrade);
}

void frmhotel2::cboPerson_GotFocus()
{
    grey(cboPerson);
    if (AddEdit)
        logField(QStringLiteral("Person"), textOf(cboPerson));
}

void frmhotel2::cboPerson_LostFocus()
{
    white(cboPerson);
    if (textOf(cboPerson).isEmpty())
        pickOrTypeComboText(cboPerson, QStringLiteral("1"));
}

void frmhotel2::cboDrop_GotFocus()
{
    grey(cboDrop);
    if (AddEdit)
        logField(QStringLiteral("Drop"), textOf(cboDrop));
}

void frmhotel2::cboDrop_LostFocus()
{
    white(cboDrop);
    if (textOf(cboDrop).isEmpty())
        pickOrTypeComboText(cboDrop, QStringLiteral("N/A"));
}

void frmhotel2::cboGuestInfo_KeyPress() { focusTo(txtregno); }

void frmhotel2::cboGuestInfo_LostFocus()
{
    const QString t = cboGuestInfo->text();
    cboGuestInfo->setText(t.isEmpty() ? QStringLiteral("N/A") : t.toUpper());
}

// Applies the terms of a chosen company. The hotel's own rates are read first, so that changing
// from a company with special rates to one without does not keep the earlier percentages.
void frmhotel2::companyChoice(const QString& name)
{
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM MKTVendors WHERE FullName = ?"), {name});
    // A company of the sales master brings its own service charge and VAT;
    // any other (the walk-in's "N/A") stays at the hotel's.
    readRates();
    // Logged before the lookup result is applied, because strRegReference may be replaced at the
    // end of this method.
    if (AddEdit)
        logField(QStringLiteral("RegReference"), strRegReference.trimmed());
    // An unknown name, "N/A" included, leaves the hotel's rates and the present reference in
    // place.
    if (rs.isEmpty())
        return;
    // One stored percentage is enough for both to be taken from the company; with neither stored,
    // the hotel's stay.
    if (!rs.isNull(QStringLiteral("Service")) || !rs.isNull(QStringLiteral("VAT"))) {
        txtService->setText(numText(rs.money(QStringLiteral("Service"))));
        txtTax->setText(numText(rs.money(QStringLiteral("VAT"))));
    }
    strRegReference = rs.isNull(QStringLiteral("ComOwner")) ? QStringLiteral("N/A") : rs.text(QStringLiteral("ComOwner"));
}

void frmhotel2::cboCompany_Click() { companyChoice(textOf(cboCompany)); }
void frmhotel2::cboCompanyPesk_Click() { companyChoice(textOf(cboCompanyPesk)); }

void frmhotel2::cboCompany_KeyPress()
{
    upperOrNA(cboCompany);
    focusTo(cboRefrenceBy);
}

void frmhotel2::cboCompany_LostFocus()
{
    // The name is not cut when it is too long: it stays in the box and the focus returns there.
    if (!naOrWithin(cboCompany, 150)) {
        ui::msgBox(QStringLiteral("Company Name is too long.\nName not more than 150 Characters..."),
                   ui::Icon::Information, QStringLiteral("LENGTH"));
        focusTo(cboCompany);
    }
}

void frmhotel2::cboRefrenceBy_KeyPress()
{
    upperOrNA(cboRefrenceBy);
    focusTo(Combo3);
}

void frmhotel2::cboRefrenceBy_LostFocus()
{
    if (!naOrWithin(cboRefrenceBy, 100)) {
        ui::msgBox(QStringLiteral("Refrence Name is too long.\nName not more than 100 Characters..."),
                   ui::Icon::Information, QStringLiteral("LENGTH"));
        focusTo(cboRefrenceBy);
    }
}

void frmhotel2::chkNoPost_Click()
{
    // The number logged is the old state although the box has already changed, because intNoPost
    // follows the box at Check In or Update and not at the click. The travel agency box below
    // works the same way.
    if (AddEdit)
        logField(QStringLiteral("No Post"), QString::number(intNoPost));
}

void frmhotel2::chkTravelAgency_Click()
{
    if (AddEdit)
        logField(QStringLiteral("Travel Agent"), QString::number(intTravelAgency));
}

// ------------------------------------------------------------------ single fields

void frmhotel2::txtDesignation_KeyPress()
{
    const QString t = txtDesignation->text();
    // Enter writes the capitals or "N/A". This box has no leave rule, so a text left with Tab or a
    // click stays as typed.
    txtDesignation->setText((t.isEmpty() ? QStringLiteral("N/A") : t).toUpper());
    focusTo(txt1[2]);
}

// Shared by the two visa boxes, so that an empty one is stored as "N/A" and a filled one in
// capitals.
static void naOrUpper(QLineEdit* e)
{
    e->setText(e->text().isEmpty() ? QStringLiteral("N/A") : e->text().toUpper());
}

void frmhotel2::txtVisaNo_LostFocus()
{
    naOrUpper(txtVisaNo);
    white(txtVisaNo);
}

void frmhotel2::txtVisaIssuePlace_LostFocus()
{
    naOrUpper(txtVisaIssuePlace);
    white(txtVisaIssuePlace);
}

void frmhotel2::txtDrop_LostFocus()
{
    if (txtDrop->text().isEmpty())
        txtDrop->setText(QStringLiteral("N/A"));
    white(txtDrop);
}

void frmhotel2::txtregno_LostFocus()
{
    if (txtregno->text().isEmpty())
        txtregno->setText(QStringLiteral("N/A"));
}

void frmhotel2::txtNoOfNight_GotFocus()
{
    if (AddEdit)
        logField(QStringLiteral("No of Night"), txtNoOfNight->text());
}

void frmhotel2::txtNoOfNight_LostFocus()
{
    // An empty box is one night; any other text that is no whole number of
    // nights ("12abc", "1.5", "-1") is refused naming the box and left as
    // typed, the departure unmoved.
    if (txtNoOfNight->text().trimmed().isEmpty())
        txtNoOfNight->setText(QStringLiteral("1"));
    // Comes after the empty box was set to "1", so a missing value here means text that cannot be
    // read as a number of nights.
    const std::optional<Money> nights = entry::typedPeek(txtNoOfNight);
    if (!nights) {
        ui::msgBox(numberRefusal(QStringLiteral("No Of Night"), Money(), Money::fromTaka(kMaxStayNights)),
                   ui::Icon::Information, QStringLiteral("Message"));
        entry::focusField(txtNoOfNight);
        return;
    }
    // The departure is counted from the arrival in the edit controls, not from the check-in date
    // of the page.
    DTPickerDeparture->setDate(DTPickerArrival->date().addDays(nights->millionths() / Money::kUnitsPerTaka));
}

void frmhotel2::txtReservation_KeyPress()
{
    // The number read whole, as the reservation form reads it: "1abc", "1.9"
    // and "1,5" name no booking, and are refused naming the box.
    const std::optional<qint64> n = entry::typedWhole(txtReservation);
    // The number is read before New runs, so a refused entry leaves the page as it is.
    if (!n)
        return;
    // New clears the tag and the number in txtadreg, so both are written after it.
    cmdNew_Click();
    // Padded to 8 digits, as the key needs: 12 becomes "00000012", and "-01" makes it the key of
    // the reservation's first line. prcReservationTakeOver() finds the booking by this tag.
    const QString no = QStringLiteral("%1").arg(*n, 8, 10, QLatin1Char('0'));
    txtReservation->setText(no);
    setTag(txtadreg, no + QStringLiteral("-01"));
    txtadreg->setText(no);
    prcReservationTakeOver();
}

// ------------------------------------------------------------------ edit log

void frmhotel2::logField(const QString& field, const QString& was)
{
    // Field and old value are put into members first because prcEditLogSnapshot() reads them from
    // there. The entry is filed under the registration card on the form, so that box must show the
    // stay being edited.
    varEditField = field;
    strEditWas = was;
    prcEditLogSnapshot();
}

void frmhotel2::prcEditLogSnapshot()
{
    editLogSnapshot(db(), clerkContext(), txt1[29]->text(), varEditField, strEditWas);
}

// The present values under the names that logField() uses; cmdUpdate_Click() sends them along. A
// field logged under a name missing here would have no new value to be paired with. "Taka" and
// "Segregation" both report the offered rent on the page.
QList<std::pair<QString, QString>> frmhotel2::editLogValues() const
{
    return {
        {QStringLiteral("Discount"), txtDiscount->text()},
        {QStringLiteral("Drop"), textOf(cboDrop)},
        {QStringLiteral("Dollar"), txtDollar->text()},
        {QStringLiteral("Male/Female"), textOf(cboMF)},
        {QStringLiteral("No of Night"), txtNoOfNight->text()},
        {QStringLiteral("Person"), textOf(cboPerson)},
        {QStringLiteral("Room Change"), txt1[15]->text()},
        {QStringLiteral("Segregation"), txt1[22]->text()},
        {QStringLiteral("Service Charge"), txtService->text()},
        {QStringLiteral("Govt. VAT"), txtTax->text()},
        {QStringLiteral("Taka"), txt1[22]->text()},
        {QStringLiteral("Travel Agent"), QString::number(intTravelAgency)},
        {QStringLiteral("No Post"), QString::number(intNoPost)},
        {QStringLiteral("RegReference"), strRegReference.trimmed()},
        {QStringLiteral("Type of Guest"), textOf(Combo2)},
        {QStringLiteral("Check Out Date"), LongDate(DTPickerDeparture->date())},
    };
}

void frmhotel2::prcEditLogClear() { editLogClear(db()); }

// ------------------------------------------------------------------ check-in

bool frmhotel2::entriesWithinBounds(bool editing)
{
    // Each typed box by its kind: a count is whole ("0.005" persons is no
    // guest), a percentage to the hundredth, a rent to the millionth the room
    // master keeps. The refusal names the box.
    for (QLineEdit* box : {txt1[22], txt1[23], txt1[21], txtNewDollerRate, txt1[19], txtService, txtTax, txt1[17],
                           txt1[18], cboPerson->lineEdit()}) {
        if (entry::typedPeek(box))
            continue;
        // The result is used without a test, so a box added to the list above must also have its
        // kind registered in wire().
        const entry::TypedBox kind = *entry::typedBox(box);
        ui::msgBox(numberRefusal(kind.name, kind.range.min, kind.range.max), ui::Icon::Information,
                   QStringLiteral("Message"));
        // For the persons the combo gets the focus, while the message and the marking concern the
        // line edit inside it.
        focusTo(box == cboPerson->lineEdit() ? static_cast<QWidget*>(cboPerson) : box);
        entry::focusField(box);
        return false;
    }
    // The room, which the program writes from the vacant-room list.
    if (!entryNumber(txt1[15]->text(), Money::fromTaka(1), Money::fromTaka(entry::kLargestRoomNo), 0)) {
        ui::msgBox(numberRefusal(QStringLiteral("Room No"), Money::fromTaka(1), Money::fromTaka(entry::kLargestRoomNo)),
                   ui::Icon::Information, QStringLiteral("Message"));
        focusTo(txt1[15]);
        return false;
    }
    // The stay's length is tested on the controls in use: the edit panel's pickers for an update,
    // those of the page for a check-in. Nights and dates are passed together to one test.
    const QString refusal = editing
        ? stayLengthRefusal(DTPickerArrival->date(), DTPickerDeparture->date(), txtNoOfNight->text())
        : stayLengthRefusal(dtpCheckInDate->date(), dtpCheckOutDate->date(), txt1[14]->text());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, ui::Icon::Information, QStringLiteral("Message"));
    focusTo(editing ? static_cast<QWidget*>(txtNoOfNight) : txt1[14]);
    return false;
}

void frmhotel2::prcCheckBeforeSave()
{
    // Stays 0 until the last test has passed, so each early return below counts as a refusal.
    // cmdSave_Click() goes on for the value 1 alone.
    intSaveOk = 0;
    // "N/A" is the list's mark for no nationality chosen: a guest of no
    // country would be counted on the foreign guests' police report.
    if (textOf(Combo1).trimmed().isEmpty()
        || textOf(Combo1).trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0) {
        ui::msgBox(QStringLiteral("Please Chose The Guest Nationality..."), ui::Icon::Information,
                   QStringLiteral("Message"));
        focusTo(Combo1);
        return;
    }
    if (textOf(Combo2).isEmpty()) {
        ui::msgBox(QStringLiteral("Please Chose The Guest Type..."), ui::Icon::Information, QStringLiteral("Message"));
        focusTo(Combo2);
        return;
    }
    if (txt1[15]->text().isEmpty() || txt1[15]->text() == QLatin1String("0")) {
        ui::msgBox(QStringLiteral("Please Chose The Room..."), ui::Icon::Information, QStringLiteral("Message"));
        focusTo(txt1[15]);
        return;
    }
    // Runs after the room is known to be given; the bounds test would otherwise refuse an empty
    // room as a wrong number.
    if (!entriesWithinBounds(false))
        return;
    // Even after Yes the check-in stops: the payment window opens without blocking this form, and
    // the clerk presses Check In again once the mode is set.
    if (!Option1->isChecked()) {
        if (ui::msgBox(QStringLiteral("Sorry Please Set The Mode Of Payment First \r\nWould You Like To Set It Now?"),
                       ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes)
            windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless"));
        return;
    }
    intSaveOk = 1;
}

void frmhotel2::prcCheckRoomInHouse() { intCK = roomInHouse(db(), int(LeadingNumber(variantText(intRM)))) ? 1 : 0; }

// Looks for a booking of the room in intRM that begins during the edited stay, and leaves the
// result in intCK and the first booking found in strBookedBy. intRM has to be set by the caller.
void frmhotel2::prcCheckRoomReserved()
{
    // The arrival day counts and the departure day does not: a stay from the 10th to the 13th
    // meets bookings that begin on the 10th, 11th or 12th, while one beginning on the 13th is
    // allowed.
    RecordSet rs = db().query(QStringLiteral("SELECT RegProof FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND "
                                             "Arrival_Date >= ? AND Arrival_Date < ? AND roomno = ? "
                                             "ORDER BY Arrival_Date, RegProof"),
                              {DTPickerArrival->date(), DTPickerDeparture->date(),
                               int(LeadingNumber(variantText(intRM)))});
    intCK = rs.isEmpty() ? 0 : 1;
    strBookedBy = rs.isEmpty() ? QString() : rs.text(QStringLiteral("RegProof"));
}

QString frmhotel2::guestName() const
{
    return textOf(cboTitle) + QLatin1Char(' ') + txt1[1]->text() + QLatin1Char(' ') + txt1[0]->text();
}

// Filled by position with pointers to the controls. Several neighbours have the same type, so a
// wrong order can compile and read a value from the wrong box.
StayControls frmhotel2::stayControls() const
{
    return StayControls{txt1,           cboTitle,       Combo1,          Combo2,        Combo3,
                        Combo4,         cboCompany,     cboRefrenceBy,   cboDrop,       cboMF,
                        cboGrade,       txtregno,       txtVisaNo,       txtVisaIssuePlace, txtDrop,
                        txtDesignation, dtpPpIssueDate, dtpBirthDate,    dtpVisaIssueDate, dtpCheckInDate,
                        dtpCheckOutDate, dtpCheckInTime, dtpCheckOutTime};
}

// Collects what the shared stay row needs beyond the controls. The travel agency, no-post and
// reference values come from members, so cmdSave_Click() has to bring the two flags up to date
// before calling this.
Row frmhotel2::stayValues() const
{
    StayRowDescription d;
    d.companyNotGivenWhenEmpty = true;
    d.persons = int(typedNumber(cboPerson->lineEdit()));
    d.mobile = cboGuestInfo->text();
    d.payment = typedCount(txt1[18]);  // extra beds, a count
    d.departureText = timeText(dtpCheckOutTime->time());
    d.offerUsd = typed(txtNewDollerRate);
    d.upgrade = int(whole(lblUpgrade->text()));
    d.service = typed(txtService);
    d.tax = typed(txtTax);
    d.travelAgency = intTravelAgency;
    d.reference = strRegReference;
    d.noPost = intNoPost;
    d.profile = intProfileId;
    return stayRow(stayControls(), d);
}

// Checks a guest in. It tests the page, gathers the values, has the single or group save store
// them, and then either shows why it was refused, with the page kept, or locks the page and prints
// the card.
void frmhotel2::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives the normal pointer back on whichever return ends the method, refusals
    // and exceptions included.
    struct Restore {
        ~Restore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;

    prcCheckBeforeSave();
    if (intSaveOk != 1)
        return;
    if (typed(txt1[22]) > entry::shownMoney(txtBtaka))
        ui::msgBox(QStringLiteral("Sale rate is greater then rake rate, Are you sure to check-in ...!!!"),
                   ui::Icon::Critical, QStringLiteral("Warning"));
    // The card the save would take now, shown before the room is tested: a
    // refused save leaves it there, not the one New showed, which another
    // desk may have taken meanwhile.
    txt1[29]->setText(previewRcard(db(), G().BusinessDate));
    // The reserved room's key: the tag of txtadreg, or the key an arrival
    // list handed over directly.
    if (!tag(txtadreg).isEmpty() || isWalkIn(txtadreg->text()))
        strReserv = tag(txtadreg);
    // Must come before stayValues() below, which reads these two members and not the boxes.
    intTravelAgency = chkTravelAgency->isChecked() ? 1 : 0;
    intNoPost = chkNoPost->isChecked() ? 1 : 0;
    intSaveRoomNo = int(entry::shownWhole(txt1[15]));
    intRM = intSaveRoomNo;

    // Everything the save needs is copied here, so the store works on values and does not reach
    // back into the form.
    CheckInData d;
    d.stay = stayValues();
    d.guestType = textOf(Combo2);
    d.roomNo = intSaveRoomNo;
    d.reservationNo = txtadreg->text();
    d.regProof = strReserv;
    d.roomType = txt1[20]->text();
    d.checkIn = dtpCheckInDate->date();
    d.checkOut = dtpCheckOutDate->date();
    d.nights = int(typedNumber(txt1[14]));
    d.guestName = guestName();
    d.takaText = txt1[22]->text();
    d.discountPct = typed(txt1[21]);
    d.dollarRate = dblDollarRate;
    // Kept for a later change of this stay: markMove() passes this count on as the nights marked
    // before.
    ResCtrlNight = d.nights;
    dtmMarkFrom = d.checkIn;

    CheckInResult r;
    const bool group = d.guestType == QLatin1String("GROUP ROOM");
    if (group) {
        // The picker that supplies the rooms: the walk-in sheet or the
        // reservation's rooms; the save reads it and unloads it.
        QListWidget* list = nullptr;
        QCheckBox* trans = nullptr;
        Form* picker = nullptr;
        // The choice of picker follows the reservation number, as in Combo2_LostFocus(), where the
        // reservation's rooms are prepared.
        if (isWalkIn(d.reservationNo)) {
            frmgrouproom& g = form<frmgrouproom>();
            list = g.List1;
            trans = g.chkTransMaster;
            picker = &g;
        } else {
            frmgrouproomRes& g = form<frmgrouproomRes>();
            list = g.List1;
            trans = g.chkTransMaster;
            picker = &g;
        }
        d.transferToMaster = trans->isChecked();
        // The lines go over as their display texts, so the save depends on how the picker composed
        // them.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                d.groupEntries << list->item(i)->text();
        r = saveGroupCheckIn(db(), clerkContext(), d);
        // The picker is closed after success alone. A refused save leaves the clerk's selection
        // for the next attempt.
        if (r.kind == CheckInResult::Saved)
            picker->Unload();
    } else {
        r = saveSingleCheckIn(db(), clerkContext(), d);
    }
    // Each refusal shows its reason and returns before the page is locked, so the clerk can
    // correct it and press Check In again.
    switch (r.kind) {
    case CheckInResult::DirtyRoom:
        ui::msgBox(QStringLiteral("This room is dirty room...!!!"), ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case CheckInResult::Duplicate:
        ui::msgBox(QStringLiteral("The registration is duplicate...!!!"), ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case CheckInResult::Occupied:
        ui::msgBox(QStringLiteral("The room is occupied, please select another room...!!!"), ui::Icon::Critical,
                   QStringLiteral("Warning"));
        return;
    case CheckInResult::ReservationClosed:
        // Another workstation checked the reservation in (or it was cancelled)
        // after this form took it over.
        ui::msgBox(QStringLiteral("This reservation is not valid...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case CheckInResult::CardsUsedUp:
        ui::msgBox(QStringLiteral("All %1 registration card numbers of this day are used, the guest is not checked in "
                                  "...!!!")
                       .arg(kLastDaySerial),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case CheckInResult::Saved: break;
    }
    // The number actually given replaces the preview; an empty one leaves the box as it is.
    if (!r.rcard.isEmpty())
        txt1[29]->setText(r.rcard);
    G().CurrentRcard = r.rcard;
    G().CurrentRoomNo = qint16(intSaveRoomNo);
    for (const QString& notice : r.notices)
        ui::msgBox(notice, ui::Icon::Information, QStringLiteral("Waring"));
    // Given with its title and OK alone, as the room master's confirmations:
    // no icon.
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    Option2->setEnabled(true);
    // The page is locked but not cleared, because the card is printed from this form at the end of
    // the method.
    LockAllTxtBox();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    focusTo(cmdNew);
    cmdRegistration_Click();
}

// ------------------------------------------------------------------ edit of an in-house stay

void frmhotel2::prcRaseControlUpdate()
{
    writeRoomNights(db(), txt1[29]->text(), txt1[20]->text(), DTPickerArrival->date(), DTPickerDeparture->date());
}

// Describes how the room marks of a stay have to change: the room and nights marked until now come
// from members, the new ones from the controls. The old values must therefore not be overwritten
// before the change is stored.
MarkMove frmhotel2::markMove() const
{
    MarkMove m;
    m.rcard = txt1[29]->text();
    m.roomWas = int(LeadingNumber(variantText(RoomNoCH)));
    m.room = int(entry::shownWhole(txt1[15]));
    m.roomType = txt1[20]->text();
    m.from = DTPickerArrival->date();
    m.nightsWas = ResCtrlNight;
    m.nights = int(typedNumber(txtNoOfNight));
    return m;
}

// The form's own values follow the marks: the stay now marked is the current
// one, with its room and nights.
void frmhotel2::markedNow(const MarkMove& m)
{
    G().CurrentRcard = m.rcard.trimmed();
    G().CurrentRoomNo = qint16(m.room);
    ResCtrlNight = m.nights;
    dtmMarkFrom = m.from;
}

void frmhotel2::prcRoomControl()
{
    const MarkMove m = markMove();
    // The form's values follow after the marks are moved. If the move fails with an exception,
    // they still describe the old marks.
    moveStayMarks(db(), m);
    markedNow(m);
}

void frmhotel2::prcNewGroupNumber() { giveGroupNumber(db(), txt1[29]->text()); }

void frmhotel2::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // A box in the partly checked state leaves the number as it was, so a value that is neither 0
    // nor 1 can survive an update.
    auto flag = [](QCheckBox* c, int& v) {
        if (c->checkState() == Qt::Checked)
            v = 1;
        else if (c->checkState() == Qt::Unchecked)
            v = 0;
    };
    if (!entriesWithinBounds(true))
        return;
    flag(chkTravelAgency, intTravelAgency);
    flag(chkNoPost, intNoPost);
    // prcCheckRoomReserved() takes the room from this member, so it has to be set first.
    intRM = int(entry::shownWhole(txt1[15]));
    prcCheckRoomReserved();
    // Tested before the question, so the clerk is not asked to confirm an update that a booking
    // rules out.
    if (intCK == 1) {
        ui::msgBox(QStringLiteral("The room %1 is booked by (%2) for the day.\nPlease Cancel/Update the reservation...")
                       .arg(int(LeadingNumber(variantText(intRM))))
                       .arg(strBookedBy),
                   ui::Icon::Information, QStringLiteral("Waring"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to update the data ...!!!"), ui::Icon::Information,
                   QStringLiteral("Mesage"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;

    // Company, nights and dates come from the edit panel; persons, rents, remarks and guest type
    // come from the page, which both uses of the form share.
    StayEdit e;
    e.rcard = txt1[29]->text();
    e.room = int(entry::shownWhole(txt1[15]));
    e.company = textOf(cboCompanyPesk);
    e.reference = textOf(cboReferencePesk);
    e.nights = int(typedNumber(txtNoOfNight));
    e.persons = int(typedNumber(cboPerson->lineEdit()));  // as the bounds check passed it
    e.children = typedCount(txt1[17]);
    e.extraBeds = typedCount(txt1[18]);
    e.usdRack = typed(txt1[19]);
    e.roomType = txt1[20]->text();
    e.discountPct = typed(txt1[21]);
    e.taka = typed(txt1[22]);
    e.discountTaka = typed(txt1[23]);
    e.arrival = DTPickerArrival->date();
    e.departure = DTPickerDeparture->date();
    e.departureTime = timeText(dtpCheckOutTime->time());
    e.remarks = txt1[28]->text();
    e.guestType = textOf(Combo2);
    e.servicePct = typed(txtService);
    e.vatPct = typed(txtTax);
    e.travelAgency = intTravelAgency;
    e.regReference = strRegReference;
    e.noPost = intNoPost;
    e.usdRent = typed(txtNewDollerRate);
    e.takaText = txt1[22]->text();
    // Taken while the members still hold the old room and nights; markedNow() replaces them after
    // the store has accepted the change.
    e.marks = markMove();
    e.loggedValues = editLogValues();
    // A stay gone since it was loaded leaves the form as it is.
    if (updateStay(db(), clerkContext(), e).kind != StayEditResult::Updated)
        return;
    markedNow(e.marks);
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    // Ends the editing, so Enter in the guest type leads to Check In again. The page itself keeps
    // its contents.
    test = false;
    cmdUpdate->setEnabled(false);
    cmdchange->setEnabled(false);
    ABC = false;
    cmdNew->setEnabled(true);
    focusTo(cmdNew);
}

// ------------------------------------------------------------------ check-in cancel

void frmhotel2::cmdCheckInCancle_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (txt1[29]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please call a record..."), ui::Icon::Information, QStringLiteral("Warning"));
        cmdCancel_Click();
        focusTo(Option2);
        return;
    }
    // The refusals of a cancel, shown only once no transaction is open.
    auto refused = [this](const CancelResult& r) {
        // Returns true when the cancel must stop. It serves the test made beforehand as well as
        // the cancel itself, so both give the same messages. For a stay no longer in house it also
        // clears the form.
        switch (r.kind) {
        case CancelResult::Cancelled: return false;
        case CancelResult::BalanceDue:
            ui::msgBox(QStringLiteral("Your Payment Not Recived For Room No ") + QString::number(r.room)
                           + QStringLiteral(" Balance is= ") + numText(r.amount),
                       ui::Icon::Critical, QStringLiteral("Warning"));
            return true;
        case CancelResult::RefundDue:
            ui::msgBox(QStringLiteral("Guest Have a Refund For Room No: ") + QString::number(r.room)
                           + QStringLiteral(" Amount is= ") + numText(r.amount),
                       ui::Icon::Critical, QStringLiteral("Warning"));
            return true;
        case CancelResult::NotInHouse:
            // Checked out or cancelled at another workstation since it was
            // loaded: the form shows a stay that is gone.
            ui::msgBox(QStringLiteral("This registration is not in house any more...!!!"), ui::Icon::Critical,
                       QStringLiteral("Warning"));
            cmdCancel_Click();
            return true;
        }
        return false;
    };
    // Read once before the prompt, so the early test and the cancel concern the same card.
    const QString rcard = txt1[29]->text();
    // Asked first so that the clerk does not have to confirm a cancel that an open balance would
    // refuse.
    if (refused(checkCancel(db(), rcard)))
        return;
    const QString answer = ui::inputBox(QStringLiteral("Please enter your (Login Id) to cancel the CheckIn "),
                                        QStringLiteral("CheckIn cancel method"));
    // The answer must be the id of the user logged in, with capitals and small letters treated
    // alike. A dismissed prompt or another id ends the method without a message, and the stay
    // remains.
    if (answer.isEmpty() || answer.toUpper() != variantText(G().UserId).toUpper())
        return;
    // Postings and cancels made while the prompt was open are tested again,
    // under the lock, by the cancel itself.
    CancelData d;
    d.rcard = rcard;
    d.guestType = textOf(Combo2);
    d.takaText = txt1[22]->text();
    d.guestName = txt1[1]->text() + QLatin1Char(' ') + txt1[0]->text();
    if (refused(cancelCheckIn(db(), clerkContext(), d)))
        return;
    cmdCancel_Click();
}

// ------------------------------------------------------------------ card print

void frmhotel2::cmdRegistration_Click() { printRegistrationCard(*this); }

// ------------------------------------------------------------------ reservation take-over

void frmhotel2::prcReservationTakeOver()
{
    // The booking is found by the tag of txtadreg, the key of a reservation line, and not by the
    // number shown. Whoever calls this must have set the tag, after New.
    const ReservationTakeOver t = reservationTakeOver(db(), clerkContext(), tag(txtadreg));
    switch (t.kind) {
    case ReservationTakeOver::NotValid:
        ui::msgBox(QStringLiteral("This reservation is not valid...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        txtReservation->clear();
        focusTo(txtReservation);
        return;
    case ReservationTakeOver::RoomNotReady:
        ui::msgBox(QStringLiteral("This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\r\n"
                                  "Make it clear...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        // Nothing was filled in yet, so the page remains as New left it, with the reservation
        // number still in its box.
        return;
    case ReservationTakeOver::Taken: break;
    }
    txt1[1]->setText(t.firstName);
    txt1[0]->setText(t.lastName);
    txt1[2]->setText(t.passport);
    // The combos show the booking's text even when it is not among their items, so a value missing
    // from a list is not lost.
    pickOrTypeComboText(Combo1, t.nationality);
    txt1[7]->setText(t.address);
    pickOrTypeComboText(cboPerson, t.persons);
    txt1[12]->setText(ShortDate(t.arrival));
    txt1[14]->setText(t.nights);
    txt1[24]->setText(ShortDate(t.departure));
    txt1[9]->setText(t.company);
    pickOrTypeComboText(cboCompany, t.company);
    txt1[28]->setText(t.remark);
    txt1[15]->setText(t.roomText);
    txt1[20]->setText(t.roomType);
    txt1[19]->setText(t.rateText);
    txt1[21]->setText(t.discountPct);
    txt1[3]->setText(QStringLiteral("N/A"));
    txtVisaNo->setText(QStringLiteral("N/A"));
    txtVisaIssuePlace->setText(QStringLiteral("N/A"));
    txt1[4]->setText(QStringLiteral("01/01/1900"));
    txt1[5]->setText(QStringLiteral("01/01/1900"));
    dtpPpIssueDate->setDate(kNoDate);
    dtpBirthDate->setDate(kNoDate);
    dtpVisaIssueDate->setDate(kNoDate);
    dtpCheckInTime->setTime(QTime::currentTime());
    dtpCheckOutTime->setTime(QTime::currentTime());
    dtpCheckInDate->setDate(t.arrival);
    dtpCheckOutDate->setDate(t.departure);
    pickOrTypeComboText(Combo4, QStringLiteral("N/A"));
    pickOrTypeComboText(cboRefrenceBy, t.company);
    pickOrTypeComboText(Combo3, QStringLiteral("N/A"));
    txt1[11]->setText(QStringLiteral("N/A"));
    txt1[12]->setText(ShortDate(G().BusinessDate));
    txt1[13]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    txt1[25]->setText(QStringLiteral("12:00:00"));
    txt1[17]->setText(QStringLiteral("0"));
    txt1[18]->setText(QStringLiteral("0"));
    // The number the take-over wrote into the box ("00000012").
    txtadreg->setText(QString::number(entry::typedPeek(txtReservation).value_or(Money()).millionths() / Money::kUnitsPerTaka));
    // A booked guest starts with this type. The clerk may still change it, for instance to a
    // group, which then lists the booking's other rooms.
    pickOrTypeComboText(Combo2, QStringLiteral("RESERVATION"));
    txtregno->setText(QStringLiteral("0"));

    // The rent grid as the rate unit worked it out; a box it leaves out keeps
    // what it holds.
    auto put = [](QLineEdit* e, const std::optional<QString>& v) {
        // A missing value means "leave alone" and not "empty": writing an empty text would erase
        // the rate put in above.
        if (v)
            e->setText(*v);
    };
    put(txtNewDollerRate, t.rent.newDollar);
    put(txt1[22], t.rent.taka);
    put(txt1[19], t.rent.usdRack);
    put(txtBtaka, t.rent.rackTaka);
    put(txt1[23], t.rent.discTaka);
    // Comes after the filling because it also clears the mode of payment and the tick boxes, which
    // the clerk has to set for this stay.
    unLockAllTxtBox();
    if (t.room > 0) {
        // Called directly to use its defaults without a focus change: an empty passport becomes
        // "N/A", and empty persons or mobile number are filled. The focus then goes to the mode of
        // payment, the next thing the check-in needs.
        txt1_LostFocus(2);
        focusTo(Option1);
    } else {
        // A booking without an assigned room leaves the box empty and focused, so that Enter opens
        // the room list.
        txt1[15]->clear();
        focusTo(txt1[15]);
    }
}

}  // namespace hotel
