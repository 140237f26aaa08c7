/*
 * Runs the window that adds a further guest to a stay already in a room. takeStay copies the
 * stay's room, persons, rates and references into the boxes and into m_stay; prcAdditionalGuest
 * lists the guests of that room, and lstGuestPesk_Click shows the picked one for Update. New opens
 * the boxes for another guest, and Check In tests the person limit and the entry, saves, reloads
 * the list and opens the registration report. The lock and unlock methods, the enabled buttons and
 * ABC together carry the state the form is in, so they have to change together.
 */
#include "frmhotel3.h"
#include "core/companylist.h"

#include "core/businessdate.h"

#include "core/dollarrate.h"
#include "arrivals/guestentry.h"
#include "arrivals/sharingguest.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/stayrow.h"
#include "frontoffice/registration.h"
#include "desktop/datetick.h"
#include "desktop/linepick.h"
#include "desktop/widgethelpers.h"
#include "desktop/entry.h"
#include "frontoffice/stayentry.h"
#include "frontoffice/ratecalc.h"
#include "desktop/formkit.h"
#include "pickers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace hotel {

using namespace arrivals;

namespace {

// Shown in a date box when the guest's row has no valid date. QDateEdit ignores an invalid QDate,
// so without this the box would keep the date of the guest shown before.
const QDate kHotel3NoDate(1900, 1, 1);

// The stay's numbers the program copied (the room, the reservation), read
// whole: a text that is no whole number in range is 0 here.
qint64 wholeOr0(const QString& text, qint64 high) { return entry::wholeIn(text, 0, high).value_or(0); }

// The registration form's persons as its box reads them (a count from 0 to
// the largest, empty as none).
const entry::TypedBox kStayPersons{entry::BoxKind::Count, QStringLiteral("PAX"),
                                   NumberRange::from(Money(), Money::fromTaka(frontoffice::kMaxCount), 0),
                                   entry::WhenEmpty::Zero};

// Reads the amount a text begins with. takeStay compares the service and VAT texts through it.
Money num(const QString& s) { return LeadingMoney(s); }
QString textOf(const QComboBox* c) { return c->currentText(); }

// A value a pick-only list does not hold leaves it as it was; a list that
// takes typed text shows the value as typed.
void showComboValue(QComboBox* c, const QString& s)
{
    // MatchFixedString ignores case, so the found entry is compared again exactly. With "Mr." in
    // the list, a stored "MR." is found but not selected; an editable list then shows "MR." as
    // typed text, and a pick-only list keeps its selection.
    const int i = c->findText(s, Qt::MatchFixedString);
    if (i >= 0 && c->itemText(i) == s)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(s);
}

QComboBox* combo(QWidget* parent, bool editable, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

// The title, occupation and company are kept as their rules write them, in
// capitals ("MR."): the list's own Enter and leave would put the entry that
// differs only in case ("Mr.") back over it.
void keepCapitals(QComboBox* c)
{
    // The list must be editable, since lineEdit() is null otherwise. NoInsert keeps a text
    // confirmed with Enter out of the entries, and the two disconnects remove only the connections
    // whose receiver is the combo itself, so handlers of other objects stay.
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
}



}  // namespace

// A dynamic property carries a second text on a control, and an object that was never given one
// returns an empty string. lstGuestPesk_Click uses it to keep the row's NewType beside the room
// text in txt1[20].
QString frmhotel3::tag(const QObject* o) { return o->property("tag").toString(); }
void frmhotel3::setTag(QObject* o, const QString& t) { o->setProperty("tag", t); }

frmhotel3::frmhotel3()
{
    setObjectName(QStringLiteral("frmhotel3"));
    setWindowTitle(QStringLiteral("Additional Guest..."));
    auto* v = new QVBoxLayout(this);

    // Banner: business date, clock, heading.
    auto* banner = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Date:"), this);
    Label4 = new QLabel(QStringLiteral("Time:"), this);
    banner->addWidget(Label3);
    banner->addWidget(heading(QStringLiteral("Additional Guest Information"), this), 1);
    banner->addWidget(Label4);
    v->addLayout(banner);

    // Index 8 gets no box, so a loop over the whole array has to test each pointer, as
    // LockAllTxtBox and unLockAllTxtBox do. The other indexes are fixed meanings used throughout
    // the form, such as 15 for the room and 16 for the persons.
    for (int i = 0; i < 30; ++i)
        if (i != 8) {
            txt1[i] = new QLineEdit(this);
            txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
        }
    // The hidden holders keep their design texts.
    for (int i : {4, 5, 12, 24})
        txt1[i]->setText(QStringLiteral("01/01/1900"));
    for (int i : {13, 25})
        txt1[i]->setText(QStringLiteral("12:12:12"));
    for (int i : {4, 5, 6, 9, 10, 12, 13, 24, 25, 27})
        txt1[i]->setVisible(false);
    txt1[29]->setEnabled(false);

    cboTitle = combo(this, true, {"Mr.", "Mrs.", "Ms.", "GNL", "LG", "MG", "BG", "COL", "LT COL", "MAJ", "CPT", "LT",
                                  "2ND LT"});
    Combo1 = combo(this, false);
    cboMF = combo(this, true);
    cboGrade = combo(this, true, {"LOCAL", "VIP", "SINGLE LADY"});
    Combo4 = combo(this, true);
    cboCompany = combo(this, true);
    cboRefrenceBy = combo(this, false);
    Combo3 = combo(this, true, {"TOURIST", "BUSINESS", "OFFICIAL", "OTHERS"});
    cboDrop = combo(this, true, {"YES", "NO"});
    cboGuestInfo = combo(this, true);
    Combo2 = combo(this, false, QStringList{QString()} + frontoffice::guestTypes());
    // The window opens on no guest type; Cancel is what picks the empty first one.
    formkit::emptyList(Combo2);
    for (QComboBox* c : {cboTitle, Combo4, cboCompany})
        keepCapitals(c);
    // The fixed lists open on no entry: the form gives them no opening text,
    // and a list standing on its first entry would put the clerk's typing
    // after that entry.
    for (QComboBox* c : {cboTitle, cboGrade, Combo3, cboDrop})
        formkit::emptyList(c);
    txtVisaNo = new QLineEdit(this);
    txtVisaIssuePlace = new QLineEdit(this);
    txtDesignation = new QLineEdit(this);
    txtDrop = new QLineEdit(this);
    txtregno = new QLineEdit(this);
    txtBtaka = new QLineEdit(this);
    // The stay's rack rent in Taka, which the program fills (to the
    // millionth of the product at the dollar rate) and the frame works
    // against: read as written, never typed over.
    txtBtaka->setReadOnly(true);
    txtNewDollerRate = new QLineEdit(this);
    txtadreg = new QLineEdit(this);
    txtadreg->setVisible(false);
    txt17 = new QLineEdit(this);
    txtDollar = new QLineEdit(this);
    txtBanglaTaka = new QLineEdit(this);
    txtDiscount = new QLineEdit(this);
    rateFrameBoxes(txtDollar, txtBanglaTaka, txtDiscount);
    // The stay's numbers a clerk types, each read by its kind; an extra bed
    // left empty (or "N/A") is none.
    entry::countBox(txt1[16], QStringLiteral("PAX"), 0, frontoffice::kMaxCount);
    entry::countBox(txt1[18], QStringLiteral("Extra Bed"), 0, frontoffice::kMaxCount, entry::WhenEmpty::Zero);
    entry::exactMoneyBox(txt1[19], QStringLiteral("Rack Rate (US$)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(txt1[22], QStringLiteral("Offer Rate (Taka)"), AmountFloor::ZeroOrMore);
    entry::countBox(txt1[17], QStringLiteral("Child"), 0, frontoffice::kMaxCount, entry::WhenEmpty::Zero);
    // A discount below 0 is a surcharge on a rent above the rack rate.
    entry::exactMoneyBox(txt1[23], QStringLiteral("Discount (Taka)"), AmountFloor::Any);
    // The lower bound is negative for the same reason: an offer of 110 on a rack rate of 100 is a
    // discount of -10 %.
    entry::percentBox(txt1[21], QStringLiteral("Discount %"), entry::WhenEmpty::Zero, -frontoffice::kMaxAmount);
    dtpPpIssueDate = datePicker(this);
    dtpBirthDate = datePicker(this);
    dtpVisaIssueDate = datePicker(this);
    dtpCheckInDate = datePicker(this);
    dtpCheckOutDate = datePicker(this);
    dtpCheckInTime = timePicker(this);
    dtpCheckOutTime = timePicker(this);
    Label19 = new QLabel(QStringLiteral("Press Enter to select room no."), this);
    Label19->setVisible(false);
    lblRcard = new QLabel(this);
    lblService = new QLabel(QStringLiteral("0"), this);
    lblVat = new QLabel(QStringLiteral("0"), this);

    auto* fields = new QGridLayout;
    int row = 0, col = 0;
    // Fills the grid downwards, eight rows to a column, each column taking two grid columns for
    // caption and control. The ninth call, Occupation, therefore lands in row 0, grid columns 2
    // and 3. Adding or removing a call shifts every field after it.
    auto add = [&](const QString& caption, QWidget* w) {
        fields->addWidget(new QLabel(caption, this), row, col * 2);
        fields->addWidget(w, row, col * 2 + 1);
        if (++row == 8) {
            row = 0;
            ++col;
        }
    };
    // Left column.
    add(QStringLiteral("Title"), cboTitle);
    add(QStringLiteral("Last Name"), txt1[0]);
    add(QStringLiteral("First Name"), txt1[1]);
    add(QStringLiteral("Passport#/NID"), txt1[2]);
    add(QStringLiteral("Place of Issue"), txt1[3]);
    add(QStringLiteral("Date of Issue"), dtpPpIssueDate);
    add(QStringLiteral("Country"), Combo1);
    add(QStringLiteral("Birth Date"), dtpBirthDate);
    // Middle column.
    add(QStringLiteral("Occupation"), Combo4);
    add(QStringLiteral("Address"), txt1[7]);
    add(QStringLiteral("Visa No."), txtVisaNo);
    add(QStringLiteral("Place of Issue"), txtVisaIssuePlace);
    add(QStringLiteral("Date of Issue"), dtpVisaIssueDate);
    add(QStringLiteral("Company Name"), cboCompany);
    add(QStringLiteral("Business Source"), cboRefrenceBy);
    add(QStringLiteral("Designation"), txtDesignation);
    // Right column.
    add(QStringLiteral("Purpose of Visit"), Combo3);
    add(QStringLiteral("Coming From"), txt1[11]);
    add(QStringLiteral("Check In Date"), dtpCheckInDate);
    add(QStringLiteral("Check In Time"), dtpCheckInTime);
    add(QStringLiteral("No Of Night"), txt1[14]);
    add(QStringLiteral("Check Out Date"), dtpCheckOutDate);
    add(QStringLiteral("Check Out Time"), dtpCheckOutTime);
    auto* drop = new QHBoxLayout;
    drop->addWidget(cboDrop);
    drop->addWidget(txtDrop);
    // Two controls share this cell, so it is placed by hand. The seven calls above leave row at 7
    // and col at 2, which puts it in the last row of the right column, grid columns 4 and 5.
    fields->addWidget(new QLabel(QStringLiteral("Drop, Time, Flt"), this), row, col * 2);
    fields->addLayout(drop, row, col * 2 + 1);
    v->addLayout(fields);

    auto* sex = new QHBoxLayout;
    sex->addWidget(new QLabel(QStringLiteral("Male/ Female"), this));
    sex->addWidget(cboMF);
    sex->addWidget(new QLabel(QStringLiteral("Status  "), this));
    sex->addWidget(cboGrade);
    v->addLayout(sex);

    // The rate area beside the guest list.
    auto* middle = new QHBoxLayout;
    auto* rates = new QGridLayout;
    rates->addWidget(new QLabel(QStringLiteral("Room No.:"), this), 0, 0);
    rates->addWidget(txt1[15], 0, 1);
    rates->addWidget(Label19, 0, 2, 1, 2);
    rates->addWidget(new QLabel(QStringLiteral("PAX"), this), 1, 0);
    rates->addWidget(txt1[16], 1, 1);
    rates->addWidget(new QLabel(QStringLiteral("Child"), this), 1, 2);
    rates->addWidget(txt1[17], 1, 3);
    rates->addWidget(txt1[18], 1, 4);
    rates->addWidget(new QLabel(QStringLiteral("Rack Rate"), this), 2, 0);
    rates->addWidget(txt1[19], 2, 1);
    rates->addWidget(new QLabel(QStringLiteral("Tk."), this), 2, 2);
    rates->addWidget(txtBtaka, 2, 3);
    rates->addWidget(txt1[20], 2, 4);
    rates->addWidget(new QLabel(QStringLiteral("Offer Rate"), this), 3, 0);
    rates->addWidget(txtNewDollerRate, 3, 1);
    rates->addWidget(new QLabel(QStringLiteral("In Taka"), this), 3, 2);
    rates->addWidget(txt1[22], 3, 3);
    rates->addWidget(new QLabel(QStringLiteral("Discount"), this), 4, 0);
    rates->addWidget(txt1[21], 4, 1);
    rates->addWidget(new QLabel(QStringLiteral("%"), this), 4, 2);
    rates->addWidget(new QLabel(QStringLiteral("Tk."), this), 4, 3);
    rates->addWidget(txt1[23], 4, 4);
    cmdRoomRantModify = new QPushButton(QStringLiteral("Rate Modify"), this);
    rates->addWidget(cmdRoomRantModify, 5, 0, 1, 2);
    rates->addWidget(txt17, 5, 2);
    middle->addLayout(rates);

    auto* modify = FrameRoomRateModify = new QGroupBox(QStringLiteral("Room Rant Modify"), this);
    modify->setObjectName(QStringLiteral("FrameRoomRateModify"));
    auto* mg = new QGridLayout(modify);
    mg->addWidget(txtDollar, 0, 0);
    mg->addWidget(txtBanglaTaka, 0, 1);
    mg->addWidget(txtDiscount, 0, 2);
    cmdOk = new QPushButton(QStringLiteral("Ok"), modify);
    cmdSec = new QPushButton(QStringLiteral("Sec"), modify);
    mg->addWidget(cmdOk, 1, 0);
    mg->addWidget(cmdSec, 1, 1);
    modify->setVisible(false);
    middle->addWidget(modify);

    auto* list = new QGroupBox(QStringLiteral("Guest List"), this);
    auto* lv = new QVBoxLayout(list);
    lstGuestPesk = new QListWidget(list);
    lv->addWidget(lstGuestPesk);
    Option1 = new QRadioButton(QStringLiteral("Mode of Payments"), list);
    Option2 = new QRadioButton(QStringLiteral("Registration List"), list);
    // Radio buttons with one parent exclude each other by default, and Qt then refuses to uncheck
    // the checked one. With that off, each can be on or off by itself, and the setChecked(false)
    // calls in the lock, unlock and Cancel methods take effect.
    Option1->setAutoExclusive(false);
    Option2->setAutoExclusive(false);
    lv->addWidget(Option1);
    lv->addWidget(Option2);
    middle->addWidget(list, 1);
    v->addLayout(middle);

    auto* contact = new QGridLayout;
    contact->addWidget(new QLabel(QStringLiteral("Mobile No."), this), 0, 0);
    contact->addWidget(cboGuestInfo, 0, 1);
    contact->addWidget(txt1[26], 0, 2);
    contact->addWidget(new QLabel(QStringLiteral("E-mail "), this), 1, 0);
    contact->addWidget(txtregno, 1, 1);
    contact->addWidget(new QLabel(QStringLiteral("Reg. Card "), this), 2, 0);
    contact->addWidget(txt1[29], 2, 1);
    contact->addWidget(new QLabel(QStringLiteral("Remarks"), this), 3, 0);
    contact->addWidget(txt1[28], 3, 1, 1, 2);
    contact->addWidget(new QLabel(QStringLiteral("Type of Guest"), this), 4, 0);
    contact->addWidget(Combo2, 4, 1);
    v->addLayout(contact);

    auto* strip = new QHBoxLayout;
    strip->addWidget(lblRcard);
    strip->addStretch(1);
    strip->addWidget(lblService);
    strip->addWidget(lblVat);
    v->addLayout(strip);

    auto* buttons = new QHBoxLayout;
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdSave = new QPushButton(QStringLiteral("&Check In"), this);
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdchange = new QPushButton(QStringLiteral("&Change"), this);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdRegistration = new QPushButton(QStringLiteral("Reg. Report"), this);
    cmdGuestMaster = new QPushButton(QStringLiteral("Room Master"), this);
    for (QPushButton* b : {cmdNew, cmdSave, cmdUpdate, cmdCancel, cmdchange, cmdExit, cmdRegistration, cmdGuestMaster})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // Needs a guest on show: lstGuestPesk_Click enables it and Cancel disables it again.
    cmdGuestMaster->setEnabled(false);
    txtBanglaTaka->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));

    TimerTime = new QTimer(this);
    // The clock shows whole seconds; ten ticks a second keep the change of the label close to the
    // real one. The timer is started in Form_Load, not here.
    TimerTime->setInterval(100);
    onSignal(TimerTime, &QTimer::timeout, this, guardedCall(this, &frmhotel3::TimerTime_Timer));
    // The business date shown (which Cancel gives the entry date box) is the
    // one the main window last read: a day closed at any desk while the form
    // stays open would otherwise give the next guest a day already closed.
    ui::onBusinessDateRead(this, [this] {
        // An invalid date leaves the last good one on the label, which matters because Cancel
        // copies the label's text into the entry date.
        if (G().BusinessDate.isValid())
            Label3->setText(ShortDate(G().BusinessDate));
    });

    onClick(cmdNew, this, &frmhotel3::cmdNew_Click);
    onClick(cmdSave, this, &frmhotel3::cmdSave_Click);
    onClick(cmdCancel, this, &frmhotel3::cmdCancel_Click);
    onClick(cmdchange, this, &frmhotel3::cmdchange_Click);
    onClick(cmdExit, this, &frmhotel3::cmdExit_Click);
    onClick(cmdUpdate, this, &frmhotel3::cmdUpdate_Click);
    onClick(cmdGuestMaster, this, &frmhotel3::cmdGuestMaster_Click);
    onClick(cmdRegistration, this, &frmhotel3::cmdRegistration_Click);
    onClick(cmdRoomRantModify, this, &frmhotel3::cmdRoomRantModify_Click);
    onClick(cmdOk, this, &frmhotel3::cmdOk_Click);
    onClick(cmdSec, this, &frmhotel3::cmdSec_Click);
    wireEntryRules();
    formkit::onPick(lstGuestPesk, guardedCall(this, &frmhotel3::lstGuestPesk_Click));
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cboTitle, "cboTitle"}, {Combo1, "Combo1"}, {cboMF, "cboMF"}, {cboGrade, "cboGrade"},
                           {Combo4, "Combo4"}, {Combo3, "Combo3"}, {cboDrop, "cboDrop"},
                           {cboGuestInfo, "cboGuestInfo"}, {Combo2, "Combo2"}, {txtVisaNo, "txtVisaNo"},
                           {txtVisaIssuePlace, "txtVisaIssuePlace"}, {txtDesignation, "txtDesignation"},
                           {txtDrop, "txtDrop"}, {txtregno, "txtregno"}, {txtadreg, "txtadreg"}, {txt17, "txt17"},
                           {txtDollar, "txtDollar"}, {txtBanglaTaka, "txtBanglaTaka"},
                           {txtDiscount, "txtDiscount"}, {dtpPpIssueDate, "dtpPpIssueDate"},
                           {dtpBirthDate, "dtpBirthDate"}, {dtpVisaIssueDate, "dtpVisaIssueDate"},
                           {dtpCheckInDate, "dtpCheckInDate"}, {dtpCheckOutDate, "dtpCheckOutDate"},
                           {dtpCheckInTime, "dtpCheckInTime"}, {dtpCheckOutTime, "dtpCheckOutTime"},
                           {Label3, "Label3"}, {Label4, "Label4"}, {Label19, "Label19"}, {lblRcard, "lblRcard"},
                           {lstGuestPesk, "lstGuestPesk"}, {Option1, "Option1"}, {Option2, "Option2"},
                           {cmdNew, "cmdNew"}, {cmdSave, "cmdSave"}, {cmdUpdate, "cmdUpdate"},
                           {cmdCancel, "cmdCancel"}, {cmdchange, "cmdchange"}, {cmdExit, "cmdExit"},
                           {cmdRegistration, "cmdRegistration"}, {cmdGuestMaster, "cmdGuestMaster"},
                           {cmdRoomRantModify, "cmdRoomRantModify"}, {cmdOk, "cmdOk"}, {cmdSec, "cmdSec"},
                           {cboCompany, "cboCompany"}, {cboRefrenceBy, "cboRefrenceBy"}, {txtBtaka, "txtBtaka"},
                           {txtNewDollerRate, "txtNewDollerRate"}, {lblService, "lblService"}, {lblVat, "lblVat"}});
}

// Fills the lists, then the rate and the user's right, and shows the guests last. That order is
// needed: showing a guest selects entries in pick-only lists such as Combo1 and cboRefrenceBy,
// which must already hold them, and works out Taka amounts with dblDollarRate.
void frmhotel3::Form_Load()
{
    Database& d = db();
    if (const QDate business = storedBusinessDate(d); business.isValid())
        Label3->setText(ShortDate(business));
    Combo4->clear();
    Combo4->addItem(QStringLiteral("N/A"));
    fillList(d, Combo4, QStringLiteral("SELECT Occuption FROM tblProfession ORDER BY Occuption"));
    Combo1->clear();
    Combo1->addItem(QStringLiteral("N/A"));
    fillList(d, Combo1, QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    cboCompany->addItem(QStringLiteral("N/A"));
    fillList(d, cboCompany, companyNamesSql());
    fillList(d, cboGuestInfo, QStringLiteral("SELECT DISTINCT ContactNo FROM tblGuestInfo ORDER BY ContactNo"));
    cboRefrenceBy->addItem(QStringLiteral("N/A"));
    fillList(d, cboRefrenceBy, QStringLiteral("SELECT DISTINCT Local FROM re_list ORDER BY Local"));
    // Read once per load; lstGuestPesk_Click multiplies and divides by this value for as long as
    // the form stays open.
    dblDollarRate = hotel::dollarRate(d);

    // The user's rate right, read as the registration form reads it.
    const QString pp = variantText(
        d.scalar(QStringLiteral("SELECT pp FROM tblUser WHERE user_id = ?"), {variantText(G().UserId)})).trimmed();
    // "0" makes the rate boxes read-only and "1" opens them; another value leaves them as they
    // were built. unLockAllTxtBox later makes txt1[21], txt1[22], txt1[23] and txtNewDollerRate
    // read-only whatever the right says, so the right lasts for the three boxes of the rate frame.
    if (pp == QLatin1String("1") || pp == QLatin1String("0"))
        for (QLineEdit* e : {txtNewDollerRate, txt1[21], txt1[22], txt1[23], txtDollar, txtBanglaTaka, txtDiscount})
            e->setReadOnly(pp == QLatin1String("0"));
    cboMF->addItems({"M", "F", "C"});
    formkit::emptyList(cboMF);

    // The room of the stay the registration form is handing over as this
    // form loads (none when it is not open: it is never loaded for this).
    if (const frmhotel2* reg = loadedForm<frmhotel2>())
        m_stay.room = int(wholeOr0(reg->txt1[15]->text(), entry::kLargestRoomNo));
    // Comes after the room is known, because the list is read for m_stay.room.
    prcAdditionalGuest();
    move(0, 0);
    // Called once directly so that the time is there before the first tick.
    TimerTime_Timer();
    TimerTime->start();
    // prcAdditionalGuest may just have shown a guest and unlocked the boxes. Locking here sets the
    // state for an empty room, with ABC false; when a line is picked, the call below shows the
    // guest again, which unlocks the boxes and sets ABC to true.
    LockAllTxtBox();
    ABC = false;
    if (lstGuestPesk->currentRow() >= 0)
        lstGuestPesk_Click();
}

void frmhotel3::TimerTime_Timer() { Label4->setText(QTime::currentTime().toString(QStringLiteral("h:mm:ss AP"))); }

// A count box by its kind, as stayNumbersAccepted passed it (0 before).
static int countOf(const QLineEdit* box) { return int(entry::typedPeek(box).value_or(Money()).millionths() / Money::kUnitsPerTaka); }

// The room as the box shows it, 0 when the text is no whole number in range. Saving and counting
// guests use this one, while the guest list is read for m_stay.room.
int frmhotel3::roomNo() const { return int(wholeOr0(txt1[15]->text(), entry::kLargestRoomNo)); }

// Tests the persons text handed over in m_stay, not the box, though the focus goes to the box. An
// empty text passes and counts as 0; a text such as "two" is refused with the allowed range.
bool frmhotel3::personsAccepted()
{
    using frontoffice::kMaxCount;
    if (entry::typedRead(kStayPersons, m_stay.persons))
        return true;
    ui::msgBox(numberRefusal(QStringLiteral("PAX"), NumberRange::from(Money(), Money::fromTaka(kMaxCount), 0)), ui::Icon::Information, QStringLiteral("Message"));
    entry::focusField(txt1[16]);
    return false;
}

bool frmhotel3::stayNumbersAccepted()
{
    // Has to pass before guestValues runs: countOf turns a box it cannot read into 0, so a
    // mistyped count would be stored as none. The persons come first, and the loop stops at the
    // first box that is refused.
    if (!personsAccepted())
        return false;
    // An extra bed copied empty or "N/A" is none; the rates the stay stores
    // are read as their boxes take them.
    for (QLineEdit* box : {txt1[16], txt1[17], txt1[18], txt1[19], txt1[21], txt1[22], txt1[23]})
        if (!entry::typedValue(box))
            return false;
    return true;
}

// The limit on guests for this stay, 0 when the text is empty or cannot be read. A caller that
// must tell these two apart asks personsAccepted first, as cmdSave_Click does.
int frmhotel3::handedPersons() const
{
    // The count is read as Money, so its millionths are divided by the units of one Taka to get
    // the plain number back: a text of "3" returns 3.
    return int(entry::typedRead(kStayPersons, m_stay.persons).value_or(Money()).millionths() / Money::kUnitsPerTaka);
}

void frmhotel3::prcAdditionalGuest()
{
    // Signals are off while the list is emptied and filled, so the pick handler does not run for
    // lines that are only passing through.
    lstGuestPesk->blockSignals(true);
    lstGuestPesk->clear();
    // The room of the stay handed over, the one the registration form showed.
    lstGuestPesk->addItems(guestLines(db(), m_stay.room));
    lstGuestPesk->blockSignals(false);
    // The first guest is shown as if picked. With no guests the boxes, buttons and ABC stay as
    // they are, which is why Form_Load and cmdSave_Click lock the form themselves.
    if (lstGuestPesk->count() > 0) {
        lstGuestPesk->setCurrentRow(0);
        lstGuestPesk_Click();
    }
}

// Shows the picked guest and puts the form into its update state. With no current line, or when
// the guest's row is no longer found, it returns before touching anything, so the previous guest
// stays on show.
void frmhotel3::lstGuestPesk_Click()
{
    QListWidgetItem* item = lstGuestPesk->currentItem();
    if (!item)
        return;
    // Each line begins with the guest number in its first 12 characters, and that is the key for
    // the read. cmdSave_Click relies on the same layout when it looks for the new guest's line.
    RecordSet rs = readGuest(db(), item->text().left(12));
    if (rs.isEmpty())
        return;
    auto text = [&](const char* c) { return variantText(rs.value(QString::fromLatin1(c))); };
    auto date = [&](const char* c) {
        const QDate v = rs.value(QString::fromLatin1(c)).toDate();
        return v.isValid() ? v : kHotel3NoDate;
    };
    txt1[0]->setText(text("lname"));
    txt1[1]->setText(text("fname"));
    txt1[2]->setText(text("Passport_No"));
    txt1[3]->setText(text("place"));
    dtpPpIssueDate->setDate(date("dpi"));
    dtpBirthDate->setDate(date("birth"));
    showComboValue(Combo4, text("occuption"));
    txt1[7]->setText(text("haddr"));
    showComboValue(cboCompany, text("nameco"));
    showComboValue(cboRefrenceBy, text("local"));
    showComboValue(Combo3, text("purpose"));
    // These hidden boxes keep the stored business source and purpose as text, even when
    // cboRefrenceBy has no such entry and so cannot show it.
    txt1[9]->setText(text("local"));
    txt1[10]->setText(text("purpose"));
    txt1[11]->setText(text("fromc"));
    dtpCheckInDate->setDate(date("doar"));
    dtpCheckInTime->setTime(QTime::fromString(text("toar"), QStringLiteral("h:mm:ss AP")));
    txt1[14]->setText(text("no_of_night"));
    txt1[15]->setText(text("roomno"));
    txt1[16]->setText(text("person"));
    // The column names do not follow the captions: "extra" fills the Child box, and the Extra Bed
    // box txt1[18] is filled from "close" further down.
    txt1[17]->setText(text("extra"));
    txt1[19]->setText(text("rate"));
    txt1[20]->setText(text("room"));
    txt1[21]->setText(text("discount"));
    txt1[22]->setText(text("taka"));
    txt1[23]->setText(text("dis"));
    dtpCheckOutDate->setDate(date("dod"));
    dtpCheckOutTime->setTime(QTime::fromString(text("tod"), QStringLiteral("h:mm:ss AP")));
    txt1[26]->setText(ShortDate(date("entry")));
    // The box now holds the guest's stored entry date. cmdSave_Click passes this flag on as
    // enteredToday, so it has to change whenever txt1[26] is given another kind of date.
    m_entryShowsBusinessDate = false;
    cboGuestInfo->setEditText(text("mobile"));
    txt1[28]->setText(text("remarks"));
    txt1[29]->setText(text("rcard"));
    // Exact to the millionth: the rack in Taka keeps every poisa of the product.
    txtBtaka->setText(frontoffice::numText(Money::fromSql(rs.value(QStringLiteral("rate"))).times(dblDollarRate)));
    // Guards the division: without a dollar rate the box keeps its text. Otherwise the offer in
    // Taka becomes dollars with two decimals, so 8800 Taka at a rate of 110 shows 80.
    if (!dblDollarRate.isZero())
        txtNewDollerRate->setText(frontoffice::numText(
            Money::fromSql(rs.value(QStringLiteral("taka"))).dividedBy(dblDollarRate, 2, kRoundRule)));
    showComboValue(Combo1, text("nat"));
    showComboValue(Combo2, text("gtype"));
    // Here too the columns differ from the captions: "gname1" goes to the box captioned E-mail and
    // "gname2" to the title.
    txtregno->setText(text("gname1"));
    showComboValue(cboTitle, text("gname2"));
    txtVisaNo->setText(text("VisaNo"));
    txtVisaIssuePlace->setText(text("VisaIssuePlace"));
    dtpVisaIssueDate->setDate(date("VisaIssueDate"));
    showComboValue(cboDrop, text("PickupDrop"));
    txtDrop->setText(text("DropTime"));
    lblRcard->setText(text("NewRegNo"));
    txtDesignation->setText(text("Designation"));
    setTag(txt1[20], text("NewType"));
    showComboValue(cboMF, text("MFC"));
    txt1[18]->setText(text("close"));
    showComboValue(cboGrade, text("fldStatus"));
    // Kept from the row on show; a new guest does not use it, as guestValues sets the profile to
    // 0.
    intGuestProfile = int(variantNumber(rs.value(QStringLiteral("fldID"))));
    unLockAllTxtBox();
    // Save and Update are never on together. A guest taken from the list can be updated but not
    // checked in a second time; cmdNew_Click turns the two round.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(true);
    cmdchange->setEnabled(true);
    cmdGuestMaster->setEnabled(true);
    ABC = true;
}

// Disables the entry controls. The null test is for the index that has no box. A control added to
// this list belongs in unLockAllTxtBox as well, or it stays disabled after the first lock; cboMF
// and dtpCheckInDate are in neither list and keep their state.
void frmhotel3::LockAllTxtBox()
{
    for (QLineEdit* e : txt1)
        if (e)
            e->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtDesignation, cboCompany, cboRefrenceBy, cboGuestInfo, cboGrade, cboDrop, txtDrop, txt17, txtregno,
             txtBtaka, txtVisaNo, txtVisaIssuePlace, txtNewDollerRate, dtpPpIssueDate, dtpBirthDate, dtpCheckInTime,
             dtpCheckOutDate, dtpCheckOutTime, dtpVisaIssueDate, Combo2, Combo3, Combo4, cboTitle, Combo1, Option1})
        w->setEnabled(false);
    Option2->setChecked(false);
}

// Enables the guest's own fields and then closes the ones that belong to the stay. It enables the
// whole txt1 array, including txt1[29], which the constructor had disabled.
void frmhotel3::unLockAllTxtBox()
{
    for (QLineEdit* e : txt1)
        if (e)
            e->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cboCompany, cboRefrenceBy, cboGuestInfo, cboGrade, cboDrop,
                                                      txtDrop})
        w->setEnabled(true);
    // What the stay gives stays as the stay has it.
    for (int i : {14, 15, 16, 17, 18, 26, 21, 22, 23})
        txt1[i]->setReadOnly(true);
    // Read-only stops typing but not setText, so takeStay and lstGuestPesk_Click can still fill
    // these boxes. They stay enabled so that their text can be read and selected.
    txtNewDollerRate->setReadOnly(true);
    txt17->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtregno, txtBtaka, Combo2, Combo3, Combo4, cboTitle, Combo1, txtVisaNo, txtVisaIssuePlace,
             txtNewDollerRate, dtpPpIssueDate, dtpBirthDate, dtpCheckInTime, dtpCheckOutDate, dtpCheckOutTime,
             dtpVisaIssueDate, txtDesignation, Option1})
        w->setEnabled(true);
    Option1->setChecked(false);
    Option2->setChecked(false);
}

// Takes the stay over from a map keyed by the sending form's control names, such as "txt1(15)".
// m_stay keeps its own copies of the room and the persons, which later edits of the boxes do not
// change. The guest list is not reloaded here; prcAdditionalGuest does that with the room stored
// here.
void frmhotel3::takeStay(const QVariantMap& h)
{
    auto given = [&h](const char* key) { return h.value(QString::fromLatin1(key)).toString(); };
    if (h.contains(QStringLiteral("txt1(15)")))
        m_stay.room = int(wholeOr0(given("txt1(15)"), entry::kLargestRoomNo));
    // Read without asking whether the key is there: a missing one gives an empty text, which
    // counts as 0 persons. The room above differs and keeps its earlier value when its key is
    // missing.
    m_stay.persons = given("txt1(16)");
    m_stay.reservationNo = given("txtadreg");
    m_stay.travelAgency = h.value(QStringLiteral("intTravelAgency")).toInt();
    // Without a reference the stay carries "N/A", while a missing agency or noPost becomes 0.
    m_stay.reference = h.value(QStringLiteral("strRegReference"), QStringLiteral("N/A")).toString();
    m_stay.noPost = h.value(QStringLiteral("intNoPost")).toInt();
    // Only the keys present are copied, so a partial map leaves the other boxes alone.
    for (int i : {14, 15, 17, 18, 19, 20, 21, 22, 23, 29, 16}) {
        const QString key = QStringLiteral("txt1(%1)").arg(i);
        if (h.contains(key))
            txt1[i]->setText(h.value(key).toString());
    }
    if (h.contains(QStringLiteral("cboCompany")))
        showComboValue(cboCompany, h.value(QStringLiteral("cboCompany")).toString());
    if (h.contains(QStringLiteral("cboRefrenceBy")))
        showComboValue(cboRefrenceBy, h.value(QStringLiteral("cboRefrenceBy")).toString());
    // These two are set in any case, so a map without them empties the boxes rather than leaving
    // the rates of an earlier stay.
    txtBtaka->setText(h.value(QStringLiteral("txtBtaka")).toString());
    txtNewDollerRate->setText(h.value(QStringLiteral("txtNewDollerRate")).toString());
    const QString service = h.value(QStringLiteral("lblService")).toString();
    const QString vat = h.value(QStringLiteral("lblVat")).toString();
    lblService->setText(service);
    lblVat->setText(vat);
    // The mark for charges on top of the rate: service 10 and VAT 15 give " ++", service 10 and
    // VAT 0 give " +", and two zeros give no mark. Texts that do not begin with a number should
    // not be expected to add one.
    if (num(service) > Money() && num(vat) > Money())
        strPlusPlusSub = QStringLiteral(" ++");
    else if (!num(service).isZero() || !num(vat).isZero())
        strPlusPlusSub = QStringLiteral(" +");
    else
        strPlusPlusSub.clear();
    // Unlocking comes after the boxes are filled and leaves New as the next step. ABC becomes true
    // unless the map says otherwise.
    unLockAllTxtBox();
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    ABC = h.value(QStringLiteral("ABC"), true).toBool();
}

// Opens the form for another guest if the room still has a place. It does not empty the boxes:
// what the last guest or takeStay left in them stays as a starting point, and Cancel is what
// clears them.
void frmhotel3::cmdNew_Click()
{
    const int guests = inHouseGuests(db(), roomNo());
    // Refuses only when the two are equal: 2 guests in house for 2 persons stops here, 1 guest for
    // 2 persons goes on. Persons that cannot be read count as 0, so the full check of that text is
    // left to Check In.
    if (guests == handedPersons()) {
        ui::msgBox(personLimitText(guests), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    unLockAllTxtBox();
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdchange->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdNew->setEnabled(false);
    txt1[0]->setFocus();
}

// Checks nationality, guest type and room first and the stay's numbers only when those pass, so
// the clerk gets one message at a time. True means that guestValues can read the boxes.
bool frmhotel3::prcCheckGuestEntry()
{
    const auto refused = checkGuestEntry(textOf(Combo1), textOf(Combo2), txt1[15]->text());
    if (!refused)
        return stayNumbersAccepted();
    ui::msgBox(refused->text, ui::Icon::Information, QStringLiteral("Message"));
    // The casts give the branches one common pointer type. A refusal that is neither nationality
    // nor guest type sends the focus to the room box.
    QWidget* focus = refused->field == EntryRefusal::Nationality ? static_cast<QWidget*>(Combo1)
        : refused->field == EntryRefusal::GuestType              ? static_cast<QWidget*>(Combo2)
                                                                 : static_cast<QWidget*>(txt1[15]);
    focus->setFocus();
    return false;
}

// Collects what the row needs from three places: the boxes, m_stay for what the stay handed over,
// and fixed values for a new guest. Call it only after prcCheckGuestEntry has returned true,
// because countOf cannot report a bad text. A reservation text that is empty or above 99999999
// gives group 0.
Row frmhotel3::guestValues() const
{
    StayRowDescription d;
    d.persons = countOf(txt1[16]);
    d.mobile = textOf(cboGuestInfo);
    d.close = countOf(txt1[18]);
    d.rcard = txt1[29]->text();
    // Comes from a hidden box that starts as "01/01/1900" and is emptied by Cancel, not from
    // dtpCheckOutDate.
    d.departureText = txt1[24]->text();
    // The reservation number the arrival list set (eight digits), read
    // whole: anything else is no group.
    d.group = int(wholeOr0(m_stay.reservationNo, 99999999));
    d.travelAgency = m_stay.travelAgency;
    d.reference = m_stay.reference;
    d.noPost = m_stay.noPost;
    d.profile = 0;  // a new guest is nobody's profile yet
    // The controls are passed by position, and many share a type, so two swapped combo boxes would
    // still compile and store their values in each other's columns.
    return stayRow(StayControls{txt1, cboTitle, Combo1, Combo2, Combo3, Combo4, cboCompany, cboRefrenceBy, cboDrop,
                                cboMF, cboGrade, txtregno, txtVisaNo, txtVisaIssuePlace, txtDrop, txtDesignation,
                                dtpPpIssueDate, dtpBirthDate, dtpVisaIssueDate, dtpCheckInDate, dtpCheckOutDate,
                                dtpCheckInTime, dtpCheckOutTime},
                   d);
}

// Checks in the new guest: open day, persons, limit, entry, then the save. Each refusal returns
// with the typed text still in the boxes and Save still on, so the clerk can correct it and press
// again.
void frmhotel3::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // A first look for the message; the save counts again under the stay's
    // lock. The persons are read first, as the limit needs them; the stay's
    // other numbers with the entry check, after the limit.
    if (!personsAccepted())
        return;
    // Read after personsAccepted, so a 0 here is a real count and not a text that failed to read.
    // The same value goes to the save, which makes both limit checks use one number.
    const int persons = handedPersons();
    const int guests = inHouseGuests(db(), roomNo());
    // Only reaching the persons refuses, as New and the save itself tell it.
    if (guests == persons) {
        ui::msgBox(personLimitText(guests), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    if (!prcCheckGuestEntry())
        return;

    // Gathered only after all the checks have passed. The Taka offer travels as the text of its
    // box, while room and persons go as numbers.
    SharingGuestData d;
    d.guest = guestValues();
    d.roomNo = roomNo();
    d.persons = persons;
    d.guestType = textOf(Combo2);
    d.rcard = txt1[29]->text();
    d.takaText = txt1[22]->text();
    d.enteredToday = m_entryShowsBusinessDate;
    // The save counts the guests again, so its answer can differ from the look above: with 3
    // persons and 2 guests seen here, another desk may add the third first, and the result is then
    // PersonLimit with the count the save found.
    const SharingGuestResult r = saveSharingGuest(db(), clerkContext(), d);
    switch (r.kind) {
    case SharingGuestResult::PersonLimit:
        ui::msgBox(personLimitText(r.guests), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case SharingGuestResult::NoStay:
        return;  // the stay has left: nothing written, nothing said
    case SharingGuestResult::Saved:
        break;
    }
    ui::msgBox(QStringLiteral("Checked in successfully ...!!!"), ui::Icon::None, QStringLiteral("Cofirmation"));
    // Returns the form to its resting state before the list is reloaded. The order matters,
    // because reloading shows a guest and unlocks the boxes again; the lock lasts only when the
    // list comes back empty.
    Option2->setEnabled(true);
    LockAllTxtBox();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    prcAdditionalGuest();
    // The card is the new guest's: his line is picked, whatever line the
    // list put first.
    for (int i = 0; i < lstGuestPesk->count(); ++i)
        if (lstGuestPesk->item(i)->text().startsWith(r.guestNo)) {
            // If the new guest is already the current line, prcAdditionalGuest has shown him.
            // Otherwise the row is changed with signals off and the handler is called by hand, so
            // it runs once and not twice.
            if (lstGuestPesk->currentRow() != i) {
                lstGuestPesk->blockSignals(true);
                lstGuestPesk->setCurrentRow(i);
                lstGuestPesk->blockSignals(false);
                lstGuestPesk_Click();
            }
            break;
        }
    // Comes last, when the new guest's line is the current one and his data fill the boxes.
    cmdRegistration_Click();
}

// Clears the guest and locks the form until New is pressed or a line is picked. Nothing is written
// to the database, and the guest list stays as it is.
void frmhotel3::cmdCancel_Click()
{
    LockAllTxtBox();
    // The boxes 14 to 23 are left out on purpose of the next step: they hold the stay's nights,
    // room, counts and rates, which New needs for another guest of the same stay. Remarks and the
    // registration card number, 28 and 29, stay too.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 24, 25, 26, 27})
        txt1[i]->clear();
    formkit::emptyList(Combo4);
    for (QLineEdit* e : {txtDesignation, txtDrop, txtadreg, txt17, txtBtaka, txtregno, txtVisaNo, txtVisaIssuePlace,
                         txtNewDollerRate})
        e->clear();
    formkit::emptyList(cboDrop);
    // Has to follow the loop above, which empties this box. The flag next to it records that the
    // date is now the business date, so a save after this passes enteredToday as true.
    txt1[26]->setText(Label3->text());
    m_entryShowsBusinessDate = true;
    Combo1->setCurrentIndex(-1);
    Option1->setChecked(false);
    // Picks the empty first entry the constructor put before the guest types, whereas Combo1 has
    // no empty entry and is set to no selection at all.
    Combo2->setCurrentIndex(0);
    formkit::emptyList(cboTitle);
    // Both ends of the stay fall on the business date with times at midnight, so the dates of the
    // guest shown before do not remain.
    dtpCheckInDate->setDate(G().BusinessDate);
    dtpCheckOutDate->setDate(G().BusinessDate);
    dtpCheckInTime->setTime(QTime(0, 0));
    dtpCheckOutTime->setTime(QTime(0, 0));
    // Save, Update and Room Master need a guest and go off; New and Change stay available.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdchange->setEnabled(true);
    cmdGuestMaster->setEnabled(false);
    cmdNew->setEnabled(true);
    ABC = false;
    Option2->setEnabled(true);
    Combo2->setStyleSheet(QString());
}

// Opens the room list by its form name; the guest and stay on this form are left as they are.
void frmhotel3::cmdchange_Click() { windows::open(QStringLiteral("frmRoomList")); }

void frmhotel3::cmdExit_Click() { Unload(); }

}  // namespace hotel
