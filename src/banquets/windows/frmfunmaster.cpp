#include "frmfunmaster.h"
#include "core/companylist.h"

#include "frmadvpayhall.h"
#include "frmfundetail.h"
#include "frmfunlist.h"
#include "frmfunshift.h"
#include "funwin.h"

#include "banquets/registration.h"
#include "core/audit.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

// The bounds the registration takes (banquets/registration.cpp).
constexpr qint64 kMostDays = 3650;
constexpr qint64 kMostPersons = 1000000;

// A box's text that is a whole number below `least`, the box's own least:
// the form's words for it are kept rather than the bound's.
bool wholeBelow(const QLineEdit* box, qint64 least)
{
    entry::TypedBox below = *entry::typedBox(box);
    below.range = NumberRange::from(-kMostEntered, Money::fromTaka(least - 1), 0);
    return entry::typedRead(below, box->text()).has_value();
}

// A box's text that is a number at all, of any size.
bool numeric(const QLineEdit* box)
{
    entry::TypedBox any = *entry::typedBox(box);
    any.range = NumberRange::any(Money::kDecimals);
    return entry::typedRead(any, box->text()).has_value();
}

qint64 whole(Money v) { return v.millionths() / Money::kUnitsPerTaka; }

}  // namespace

frmfunmaster::frmfunmaster(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfunmaster"));
    setWindowTitle(QStringLiteral("Function Registration Form"));
    // In the top left corner of the main window's area.
    setPlacement(Placement::TopLeft);
    auto* g = new QGridLayout(this);
    const struct {
        QLineEdit** box;
        const char* name;
        const char* caption;
    } boxes[] = {{&txtfunctionno, "txtfunctionno", "Function No:"},
                 {&txtfunctiondate, "txtfunctiondate", "Function Date:"},
                 {&txtbookingno, "txtbookingno", "Booking No:"},
                 {&txtbookingdate, "txtbookingdate", "Booking Date:"},
                 {&txtfunctiontype, "txtfunctiontype", "Function Type:"},
                 {&txtfunctionshift, "txtfunctionshift", "Function Shift:"},
                 {&txtnoofday, "txtnoofday", "No. of Day:"},
                 {&txtenddate, "txtenddate", "End Date:"},
                 {&txtperson, "txtperson", "Person:"},
                 {&txthostname, "txthostname", "Host Name:"},
                 {&txtcomaddr, "txtcomaddr", "Com. Address:"},
                 {&txtcomcontno, "txtcomcontno", "Contact No:"},
                 {&txtcomcontper, "txtcomcontper", "Contact Person:"},
                 {&txtshiftcount, "txtshiftcount", ""},
                 {&txtcomcode, "txtcomcode", ""}};
    // The function's own fields in one frame, whom it is billed to in the
    // other; the shift count and the company code stand below them, without
    // a caption, as the form has them.
    auto* info = new QGroupBox(QStringLiteral("Function Information"), this);
    info->setObjectName(QStringLiteral("Frame1"));
    auto* billing = new QGroupBox(QStringLiteral("Billing To"), this);
    billing->setObjectName(QStringLiteral("Frame2"));
    auto* fi = new QGridLayout(info);
    auto* fb = new QGridLayout(billing);
    int infoRow = 0, billingRow = 0;
    int row = 0;
    for (const auto& b : boxes) {
        *b.box = make<QLineEdit>(this, b.name);
        if (*b.caption == '\0') {
            g->addWidget(*b.box, 2 + row++, 1);
            continue;
        }
        const bool first = infoRow < 8;
        QGridLayout* f = first ? fi : fb;
        int& r = first ? infoRow : billingRow;
        f->addWidget(new QLabel(QString::fromLatin1(b.caption), f->parentWidget()), r, 0);
        f->addWidget(*b.box, r++, 1);
        if (b.box == &txthostname)
            billingRow++;  // the company list's row, after the host
    }
    // The booking a registration takes over is the pick's, never typed.
    txtbookingno->setReadOnly(true);
    // The function a registration is loaded by, as Edit and the list give it.
    entry::rowBox(txtfunctionno, QStringLiteral("Function No"), 2147483647);
    entry::countBox(txtnoofday, QStringLiteral("No. of Day"), 0, kMostDays);
    entry::countBox(txtperson, QStringLiteral("Person"), 1, kMostPersons);
    txtCompany = make<QComboBox>(this, "txtCompany");
    txtCompany->setEditable(true);
    cboHallName = win::hallList(this);
    fb->addWidget(new QLabel(QStringLiteral("Company Name:"), billing), 2, 0);
    fb->addWidget(txtCompany, 2, 1);
    fb->addWidget(new QLabel(QStringLiteral("Hall Name:"), billing), billingRow, 0);
    fb->addWidget(cboHallName, billingRow, 1);
    g->addWidget(info, 0, 0, 1, 2);
    g->addWidget(billing, 1, 0, 1, 2);
    row += 2;
    lblDate = make<QLabel>(this, "lblDate", QStringLiteral("Soft Date"));
    lbltime = make<QLabel>(this, "lbltime");
    g->addWidget(new QLabel(QStringLiteral("Date:"), this), row, 0);
    g->addWidget(lblDate, row++, 1);
    g->addWidget(lbltime, row++, 1);
    ListViewBookingNo = make<QListWidget>(this, "ListViewBookingNo");
    g->addWidget(new QLabel(QStringLiteral("Registration #"), this), 0, 2);
    g->addWidget(ListViewBookingNo, 1, 2, row - 1, 1);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    cmdReservation = make<QPushButton>(this, "cmdReservation", QStringLiteral("Reservation"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Re&fresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    cmdMenuAmdOthers = make<QPushButton>(this, "cmdMenuAmdOthers", QStringLiteral("Menu && Others"));
    cmdadv = make<QPushButton>(this, "cmdadv", QStringLiteral("&Advance"));
    cmdadv->setEnabled(false);
    int c = 0;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdReservation, cmdCancel, cmdClose, cmdMenuAmdOthers, cmdadv})
        g->addWidget(b, row + c / 4, c % 4), ++c;
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    onSignal(Timer1, &QTimer::timeout, this, [this] { lbltime->setText(timeOfDay()); });
    Timer1->start();

    onClick(cmdNew, this, &frmfunmaster::cmdNew_Click);
    onClick(cmdSave, this, &frmfunmaster::cmdSave_Click, QStringLiteral("The registration could not be saved"));
    onClick(cmdEdit, this, &frmfunmaster::cmdEdit_Click, QStringLiteral("The registration could not be updated"));
    onClick(cmdReservation, this, &frmfunmaster::cmdReservation_Click);
    onClick(cmdCancel, this, &frmfunmaster::cmdCancel_Click);
    onClick(cmdadv, this, &frmfunmaster::cmdadv_Click);
    onClick(cmdMenuAmdOthers, this, &frmfunmaster::cmdMenuAmdOthers_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    onSignal(cboHallName, &QComboBox::activated, this, [this] { cboHallName_Click(); });
    // A selection the window changes (New and Refresh clear it, a pick or a
    // registration shown sets it) sets the hall code as a click does: the
    // code saved is the hall the list shows, never an earlier one's.
    onSignal(cboHallName, &QComboBox::currentIndexChanged, this, [this] { cboHallName_Click(); });
    formkit::onLeave(cboHallName, [this] { cboHallName_Click(); });
    formkit::onPick(ListViewBookingNo, [this] { ui::guarded([this] { ListViewBookingNo_Click(); }); });
    formkit::onPick(txtCompany, [this] { ui::guarded([this] { txtCompany_Click(); }); });
    formkit::onEnter(txtCompany, [this] { txtCompany_Enter(); });
    formkit::onLeave(txtCompany, [this] { txtCompany->setEditText(txtCompany->currentText().toUpper()); });
    formkit::onFocus(txtCompany, [this] {
        QStringList companies{QStringLiteral("N/A")};
        RecordSet rs = db().query(companyNamesSql());
        for (; !rs.eof(); rs.moveNext())
            companies << rs.text("FullName");
        formkit::refillList(txtCompany, companies);
    });
    formkit::onLeave(txtnoofday, [this] {
        // Left empty the end date waits for a count; any other text the box
        // cannot read is refused here, its text kept.
        if (!txtnoofday->text().trimmed().isEmpty() && !typedDays())
            return;
        Adddate();
    });
    for (QLineEdit* e : {txtfunctiontype, txthostname, txtcomcontper})
        formkit::onLeave(e, [e] { e->setText(e->text().isEmpty() ? QStringLiteral("N/A") : e->text().toUpper()); });
    for (QLineEdit* e : {txtfunctionshift, txtcomaddr, txtcomcontno})
        formkit::onLeave(e, [e] { e->setText(e->text().toUpper()); });
    formkit::onEnter(txtfunctionno, [this] { txtfunctionno_Enter(); });
    formkit::onEnter(txtnoofday, [this] {
        // A text that is no number at all: Enter does nothing, silently (the
        // box's leave and the save refuse it).
        if (!numeric(txtnoofday))
            return;
        if (!typedDays())
            return;
        Adddate();
        txtfunctiontype->setFocus();
    });
    formkit::onEnter(txtfunctionshift, [] { windows::open(QStringLiteral("frmfunregsshift")); });
    formkit::onEnter(txtperson, [this] {
        if (typedPersons())
            txthostname->setFocus();
    });
    formkit::onEnter(cboHallName, [this] { (m_editMode ? cmdEdit : cmdSave)->setFocus(); });
    entry::enterMovesTo(txtfunctiontype, txtfunctionshift);
    entry::enterMovesTo(txthostname, txtCompany);
    entry::enterMovesTo(txtcomaddr, txtcomcontno);
    entry::enterMovesTo(txtcomcontno, txtcomcontper);
    entry::enterMovesTo(txtcomcontper, cboHallName);
    // Tab takes the boxes in the order Enter does, from the number of days
    // (where New starts) to the hall, then the two the program fills and
    // the buttons.
    tabInReadingOrder({txtfunctionno, txtfunctiondate, txtbookingno, txtbookingdate, txtnoofday, txtenddate,
                       txtfunctiontype, txtfunctionshift, txtperson, txthostname, txtCompany, txtcomaddr,
                       txtcomcontno, txtcomcontper, cboHallName, txtshiftcount, txtcomcode, ListViewBookingNo,
                       cmdNew, cmdSave, cmdEdit, cmdReservation, cmdCancel, cmdClose, cmdMenuAmdOthers, cmdadv});
}

void frmfunmaster::Form_Load()
{
    EnableDisableText(false);
    prcRegistrationList();
    m_registrationDate = win::storedBusinessDate();
    lblDate->setText(ShortDate(m_registrationDate));
    cmdSave->setEnabled(false);
    m_editMode = false;
}

void frmfunmaster::prcRegistrationList() { win::fillList(ListViewBookingNo, openRegistrations(db(), G().BusinessDate)); }

void frmfunmaster::EnableDisableText(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtfunctionno, txtfunctiondate, txtnoofday, txtenddate,
                                                       txtbookingno, txtbookingdate, txtfunctiontype,
                                                       txtfunctionshift, txtperson, txthostname, txtCompany,
                                                       txtcomaddr, txtcomcontno, txtcomcontper, cboHallName})
        w->setEnabled(on);
}

void frmfunmaster::disabletxt(bool on)
{
    for (QLineEdit* e : {txtfunctionno, txtfunctiondate, txtenddate, txtbookingno, txtbookingdate})
        e->setEnabled(on);
}

void frmfunmaster::clrtext(const QString& text)
{
    m_loadedFunction.reset();
    for (QLineEdit* e : {txtfunctionno, txtfunctiondate, txtnoofday, txtenddate, txtbookingno, txtbookingdate,
                         txtfunctiontype, txtfunctionshift, txtperson, txthostname, txtcomaddr, txtcomcontno,
                         txtcomcontper, txtcomcode, txtshiftcount})
        e->setText(text);
    txtCompany->setEditText(text);
}

void frmfunmaster::cmdNew_Click()
{
    clrtext(QString());
    EnableDisableText(true);
    txtfunctionno->setText(QString::number(proposedFunctionNo(db())));
    txtfunctiondate->setText(ShortDate(m_registrationDate));
    lblDate->setText(ShortDate(m_registrationDate));
    txtbookingno->setText(QStringLiteral("0"));
    txtbookingdate->setText(ShortDate(G().BusinessDate));
    cboHallName->setCurrentIndex(-1);
    disabletxt(false);
    m_editMode = false;
    cmdadv->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    txtnoofday->setFocus();
}

namespace {

Registration values(const frmfunmaster& f, qint64 days, qint64 persons)
{
    Registration r;
    r.date = win::dayOf(f.lblDate->text());
    r.functionDate = win::dayOf(f.txtfunctiondate->text());
    r.days = QString::number(days);
    r.functionType = f.txtfunctiontype->text();
    r.shift = f.txtfunctionshift->text();
    r.shiftCount = f.txtshiftcount->text();
    // Filled by the booking pick, not typed.
    r.bookingNo = entry::wholeOr0(f.txtbookingno);
    r.bookingDate = win::dayOf(f.txtbookingdate->text());
    r.persons = QString::number(persons);
    r.host = f.txthostname->text();
    r.companyCode = f.txtcomcode->text();
    r.companyName = f.txtCompany->currentText();
    r.companyAddress = f.txtcomaddr->text();
    r.contactNo = f.txtcomcontno->text();
    r.contactPerson = f.txtcomcontper->text();
    r.time = f.lbltime->text();
    r.hallCode = f.hallCode();
    return r;
}

bool refused(const RegistrationResult& r)
{
    switch (r.kind) {
    case RegistrationResult::NegativeDays:
        ui::msgBox(QStringLiteral("No of day should be positive"), ui::Icon::None, QStringLiteral("Negative"));
        return true;
    case RegistrationResult::BadPersons:
        ui::msgBox(QStringLiteral("Person no should be numeric"), ui::Icon::None, QStringLiteral("Numeric"));
        return true;
    case RegistrationResult::NoPerson:
        ui::msgBox(QStringLiteral("At least one person should be served"), ui::Icon::None, QStringLiteral("Person"));
        return true;
    case RegistrationResult::BookingTaken:
        ui::msgBox(QStringLiteral("This booking is already registered or cancelled."), ui::Icon::Information);
        return true;
    case RegistrationResult::NotFound:
        ui::msgBox(QStringLiteral("This registration is no longer open."), ui::Icon::Information);
        return true;
    default: return false;
    }
}

// The form's own words for a count it refuses, the box marked and focused.
std::optional<qint64> refuseBox(QLineEdit* box, const QString& text, const QString& title)
{
    ui::msgBox(text, ui::Icon::None, title);
    entry::focusField(box);
    return std::nullopt;
}

}  // namespace

std::optional<qint64> frmfunmaster::typedDays()
{
    if (const std::optional<Money> v = entry::typedPeek(txtnoofday))
        return whole(*v);
    if (wholeBelow(txtnoofday, 0))
        return refuseBox(txtnoofday, QStringLiteral("No of day should be positive"), QStringLiteral("Negative"));
    return entry::typedWhole(txtnoofday);
}

std::optional<qint64> frmfunmaster::typedPersons()
{
    if (const std::optional<Money> v = entry::typedPeek(txtperson))
        return whole(*v);
    if (wholeBelow(txtperson, 1))
        return refuseBox(txtperson, QStringLiteral("At least one person should be served"), QStringLiteral("Person"));
    if (!numeric(txtperson))
        return refuseBox(txtperson, QStringLiteral("Person no should be numeric"), QStringLiteral("Numeric"));
    // A number, but not a whole count the box takes ("2.5"): its refusal
    // names the box.
    return entry::typedWhole(txtperson);
}

void frmfunmaster::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const std::optional<qint64> days = typedDays();
    if (!days)
        return;
    const std::optional<qint64> persons = typedPersons();
    if (!persons)
        return;
    Registration typed = values(*this, *days, *persons);
    // Without a reservation the function and booking dates show the
    // registration's day, which the save takes from its own hold.
    if (typed.bookingNo == 0) {
        typed.functionDate = QDate();
        typed.bookingDate = QDate();
    }
    const RegistrationResult r = registerFunction(db(), typed, clerkContext());
    if (refused(r))
        return;
    txtfunctionno->setText(QString::number(r.functionNo));
    EnableDisableText(false);
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    cmdSave->setEnabled(false);
    prcRegistrationList();
}

void frmfunmaster::cmdEdit_Click()
{
    if (cmdEdit->text() == QLatin1String("Edit")) {
        txtfunctionno->setEnabled(true);
        m_editMode = true;
        cmdSave->setEnabled(false);
        clrtext(QString());
        txtfunctionno->setFocus();
        return;
    }
    const std::optional<qint64> days = typedDays();
    if (!days)
        return;
    const std::optional<qint64> persons = typedPersons();
    if (!persons)
        return;
    // Only the registration loaded here: with none (a reservation picked
    // since), the refusal, never the row under the number the field shows.
    RegistrationResult r;
    r.kind = RegistrationResult::NotFound;
    if (m_loadedFunction)
        r = updateRegistration(db(), *m_loadedFunction, values(*this, *days, *persons), clerkContext());
    if (refused(r))
        return;
    EnableDisableText(false);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_editMode = false;
    ui::msgBox(QStringLiteral("Records Updated successfully"), ui::Icon::None, QStringLiteral("Updated"));
}

void frmfunmaster::cmdReservation_Click()
{
    windows::open(QStringLiteral("frmfunlist"));
    EnableDisableText(true);
    disabletxt(false);
}

void frmfunmaster::cmdCancel_Click()
{
    clrtext(QString());
    EnableDisableText(false);
    cboHallName->setCurrentIndex(-1);
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_editMode = false;
    cmdNew->setFocus();
}

void frmfunmaster::cmdadv_Click()
{
    if (!windows::open(QStringLiteral("frmadvpayhallReg")))
        return;
    form<frmadvpayhallReg>().takeNumber(txtfunctionno->text(), txthostname->text(), txtCompany->currentText());
}

void frmfunmaster::cmdMenuAmdOthers_Click() { windows::open(QStringLiteral("frmfundtldtl")); }

void frmfunmaster::cboHallName_Click() { m_hallCode = win::chosenHallCode(cboHallName, m_hallCode); }

void frmfunmaster::display(qint64 functionNo)
{
    const std::optional<RecordSet> rs = openRegistration(db(), functionNo);
    if (!rs)
        return;
    lblDate->setText(ShortDate(variantDate(rs->value("date"))));
    txtfunctionno->setText(rs->text("functionno"));
    txtfunctiondate->setText(ShortDate(variantDate(rs->value("functiondate"))));
    txtnoofday->setText(rs->text("functionday"));
    txtenddate->setText(ShortDate(variantDate(rs->value("functionenddate"))));
    txtfunctiontype->setText(rs->text("functiontype"));
    txtfunctionshift->setText(rs->text("functionshift"));
    txtshiftcount->setText(rs->text("shiftcount"));
    txtbookingno->setText(rs->text("bookingno"));
    txtbookingdate->setText(ShortDate(variantDate(rs->value("bookingdate"))));
    txtperson->setText(rs->text("person"));
    txthostname->setText(rs->text("host"));
    txtcomcode->setText(rs->text("comcode"));
    txtCompany->setEditText(rs->text("comname"));
    txtcomaddr->setText(rs->text("comaddr"));
    txtcomcontno->setText(rs->text("comcontno"));
    txtcomcontper->setText(rs->text("comcontper"));
    m_hallCode = rs->text("BanCon");
    m_loadedFunction = functionNo;
    // The stored hall chosen in the list, so that leaving the list or Update
    // keeps it; a code of no hall leaves the list as it was.
    win::showHall(cboHallName, m_hallCode);
    cmdadv->setEnabled(true);
}

void frmfunmaster::txtfunctionno_Enter()
{
    if (txtfunctionno->text().trimmed().isEmpty())
        return;
    const std::optional<qint64> typed = entry::typedWhole(txtfunctionno);
    if (!typed || !openRegistration(db(), *typed))
        return;
    const qint64 n = *typed;
    display(n);
    EnableDisableText(true);
    disabletxt(false);
    if (m_editMode)
        cmdEdit->setText(QStringLiteral("Update"));
}

void frmfunmaster::ListViewBookingNo_Click()
{
    QListWidgetItem* it = ListViewBookingNo->currentItem();
    if (!it)
        return;
    txtfunctionno->setEnabled(true);
    m_editMode = true;
    cmdSave->setEnabled(false);
    clrtext(QString());
    // A registration closed or settled since the list was filled is not
    // loaded: the form stays empty, its number box too.
    txtfunctionno->setText(it->text());
    const std::optional<Money> n = entry::typedPeek(txtfunctionno);
    if (!n || !openRegistration(db(), whole(*n))) {
        txtfunctionno->clear();
        return;
    }
    txtfunctionno_Enter();
}

std::optional<bool> frmfunmaster::companyLookup()
{
    const QString name = txtCompany->currentText();
    if (name.isEmpty())
        return std::nullopt;
    // The company code comes only with a booking taken over: a company chosen
    // or typed here leaves it empty, found or not.
    txtcomcode->clear();
    // "N/A" is the list's entry for no company, also where the sales master
    // holds a company of that name for the private guests' bookings.
    const RecordSet rs = db().query(QStringLiteral("SELECT Addr1, Addr11, Phone FROM MKTVendors "
                                                   "WHERE FullName = ? AND FullName <> 'N/A'"),
                                    {name});
    if (rs.isEmpty())
        return false;
    txtcomaddr->setText(rs.text("Addr1") + QLatin1Char(' ') + rs.text("Addr11"));
    txtcomcontno->setText(rs.text("Phone"));
    txtcomcontper->clear();
    return true;
}

void frmfunmaster::txtCompany_Click() { companyLookup(); }

void frmfunmaster::txtCompany_Enter()
{
    const std::optional<bool> found = companyLookup();
    if (!found)
        return;
    QLineEdit* next = *found ? txtcomcontper : txtcomaddr;
    entry::focusByKey(next);
    next->selectAll();
}

void frmfunmaster::Adddate()
{
    const QDate d = win::dayOf(txtfunctiondate->text());
    // No end date from a text that is no count of days; Enter and the save refuse it.
    const std::optional<Money> days = entry::typedPeek(txtnoofday);
    if (d.isValid() && days)
        txtenddate->setText(ShortDate(d.addDays(whole(*days))));
}

void frmfunmaster::takeBooking(const RecordSet& b, qint64 functionNo)
{
    m_registrationDate = win::storedBusinessDate();
    m_loadedFunction.reset();
    lblDate->setText(ShortDate(m_registrationDate));
    txtfunctionno->setText(QString::number(functionNo));
    txtfunctiondate->setText(ShortDate(variantDate(b.value("fundate"))));
    txtnoofday->setText(b.text("days"));
    txtenddate->setText(ShortDate(variantDate(b.value("enddate"))));
    txtfunctiontype->setText(b.text("funtype"));
    txtfunctionshift->setText(b.text("shift"));
    txtshiftcount->setText(b.text("shiftcount"));
    txtbookingno->setText(b.text("bookingno"));
    txtbookingdate->setText(ShortDate(variantDate(b.value("bookingdate"))));
    txtperson->setText(b.text("minperson"));
    txthostname->setText(b.text("bookby"));
    txtcomcode->setText(b.text("comcode"));
    txtCompany->setEditText(b.text("comname"));
    txtcomaddr->setText(b.text("comaddr"));
    txtcomcontno->setText(b.text("comcont"));
    txtcomcontper->setText(b.text("contperson"));
    const QString code = b.text("BanCon").trimmed();
    const int pos = hallPosition(code);
    if (pos >= 0 && pos < cboHallName->count()) {
        cboHallName->setCurrentIndex(pos);
        m_hallCode = code;
    }
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

}  // namespace hotel
