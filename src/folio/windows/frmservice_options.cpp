// The service entry form's charge options, service charge and VAT, and the
// buttons around the entry.

#include "frmpament.h"
#include "frmchoicepicker.h"
#include "frmphone.h"
#include "frmrestaurant.h"
#include "frmroomrent.h"
#include "frmservice.h"

#include "folio/handover.h"
#include "folio/servicecharge.h"
#include "admin/ratesettings.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/options.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QDateEdit>
#include <functional>
#include <stdexcept>
#include <QTimer>

namespace hotel {

using namespace folio;

namespace {


// Amounts or rates whose products leave the range of an amount are said, and
// the boxes keep what they had.
void computing(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::overflow_error&) {
        ui::msgBox(QStringLiteral("The amount is too large to add service charge and VAT ...!!!"),
                   ui::Icon::Information, QStringLiteral("Message"));
    }
}

// The amount the service charge and VAT are worked on: an empty box is no
// amount, so it carries none (0 and 0), rather than leaving the figures of
// the amount that stood there before; a text that is no amount gives none.
std::optional<Money> chargedAmount(const QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return Money();
    return entry::typedPeek(box);
}

// A VAT past what an amount is kept to (the figure the line stores) is
// refused naming the VAT percentage, which takes the focus back; the
// figures keep what they had. (A service charge is at most the amount: its
// percentage is at most 100.) The click on "VAT" that follows the focus it
// gave the option finds the refusal standing and does not say it again.
bool vatKept(Money vat, QLineEdit* rateBox)
{
    if (vat.abs() <= kMostEntered)
        return true;
    if (rateBox->hasFocus() && entry::isMarkedRefused(rateBox))
        return false;
    ui::msgBox(QStringLiteral("%1 is too large for this amount: the VAT would be more than %2 ...!!!")
                   .arg(entry::typedBox(rateBox)->name, kMostEntered.toString(2)),
               ui::Icon::Information, QStringLiteral("Message"));
    entry::focusField(rateBox);
    return false;
}

void unselect(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* r : options)
        formkit::clearOption(r);
}

}  // namespace

// ------------------------------------------------------------------ charge options

void frmservice::chargeOption_Click(const QString& control)
{
    const ChargeOption* o = chargeOption(control);
    if (!o)
        return;
    if (!cmdSave->isEnabled() || Text3->toPlainText().isEmpty()) {
        Command6_Click();
        return;
    }
    PostingValues& v = postingValues();
    if (o->picker == Picker::Payment) {
        Text9->setText(QString::fromLatin1(o->narration));
        v.PostServiceCode = QString::fromLatin1(o->code);
        PaymentEntry = true;
        selectOption(Option21);
        Frame6->setEnabled(false);
        Text16->setText(QStringLiteral("0"));
        Text15->setText(QStringLiteral("0"));
        openPicker(Picker::Payment);
        return;
    }
    if (control == QLatin1String("Option9")) {
        CheckRoomRentToday();
        if (!v.AdjustMode && RoomRentPostedToday == 1) {
            ui::msgBox(QStringLiteral("'Room Rent' already exist in this room today ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            noChargeChosen();
            return;
        }
    }
    const ChargeChoice c = chooseCharge(*o, v.AdjustMode, Text2->text());
    if (o->isMoneyLine())
        Text9->clear();
    Text9->setText(c.narration);
    v.PostServiceCode = c.code;
    if (c.setsGroup)
        v.PostServiceGroup = c.group;
    if (c.focus == Focus::BillNo)
        focusTo(txtbill);
    else if (c.focus == Focus::Narration)
        focusTo(Text9);
    openPicker(c.picker);
    setMoneyLine(c.moneyLine);
    setFrame6(c.frame);
}

// A refused choice leaves no charge chosen, so that the save asks for one.
void frmservice::noChargeChosen()
{
    postingValues().PostServiceCode.clear();
    postingValues().PostServiceGroup.clear();
    Text9->clear();
    selectOption(Option25);
}

void frmservice::openPicker(Picker p)
{
    switch (p) {
    case Picker::None: return;
    case Picker::RoomRent: frmRoomrent::showModal(); return;
    case Picker::Phone: showForm<frmphone>(); return;
    case Picker::MealPeriod: showForm<frmRestaurant>(); return;
    case Picker::BusinessCentre: showForm<frmoption>(); return;
    case Picker::DayLong: showForm<frmDaylong>(); return;
    case Picker::Payment: frmpament::showModal(); return;
    }
}

void frmservice::setFrame6(Change c)
{
    if (c != Change::Unchanged)
        Frame6->setEnabled(c == Change::Enable);
}

void frmservice::setMoneyLine(Change c)
{
    if (c != Change::Unchanged)
        PaymentEntry = c == Change::Enable;
}

void frmservice::Option25_Click()
{
    if (cmdMore->isEnabled())
        focusTo(cmdMore);
}

void frmservice::CheckRoomRentToday()
{
    RoomRentPostedToday = db().exists(QStringLiteral("SELECT 1 FROM s1 WHERE LOWER(COALESCE(Bfast, 'N')) <> 'y' AND date = ? "
                                                     "AND scode = 'SR001' AND close = 0 AND roomno = ?"),
                                      {G().BusinessDate, postingRoom()})
        ? 1
        : 0;
}

// ------------------------------------------------------------------ service charge and VAT

void frmservice::ComputeServiceAndVat()
{
    for (QRadioButton* r : {Option21, Option22, Option23})
        r->setEnabled(true);
    bool refused = false;
    computing([this, &refused] {
        // Nothing is worked out from a box that holds no number: the
        // percentage is refused naming its box ("1O" is no service charge
        // of 1), the amount was refused when it was left.
        const std::optional<Money> amount = chargedAmount(Text11);
        if (!amount)
            return;
        const std::optional<Money> servicePct = entry::typedValue(txtSer);
        const std::optional<Money> vatPct = servicePct ? entry::typedValue(txtTax) : std::nullopt;
        refused = !vatPct;
        if (refused)
            return;
        const Money service = serviceCharge(*amount, *servicePct);
        const Money vat = vatOn(*amount, service, *vatPct);
        refused = !vatKept(vat, txtTax);
        if (refused)
            return;
        Text16->setText(plainAmount(service));
        Text15->setText(plainAmount(vat));
    });
    // A refused box keeps the focus for the clerk to correct it.
    if (!refused && cmdSave->isEnabled())
        focusTo(cmdSave);
}

void frmservice::ClearServiceAndVat()
{
    for (QRadioButton* r : {Option21, Option22, Option23})
        r->setEnabled(false);
    Text15->setText(QStringLiteral("0"));
    Text16->setText(QStringLiteral("0"));
    if (cmdSave->isEnabled())
        focusTo(cmdSave);
}

void frmservice::Option21_Click()
{
    computing([this] {
        const std::optional<Money> amount = chargedAmount(Text11);
        if (!amount)
            return;
        const std::optional<Money> servicePct = entry::typedValue(txtSer);
        if (!servicePct)
            return;
        Text16->setText(plainAmount(serviceCharge(*amount, *servicePct)));
        Text15->setText(QStringLiteral("0"));
    });
}

void frmservice::Option22_Click()
{
    computing([this] {
        const std::optional<Money> amount = chargedAmount(Text11), service = boxNumber(Text16->text());
        if (!amount || !service)
            return;
        const std::optional<Money> vatPct = entry::typedValue(txtTax);
        if (!vatPct)
            return;
        const Money vat = vatOn(*amount, *service, *vatPct);
        if (vatKept(vat, txtTax))
            Text15->setText(plainAmount(vat));
    });
}

void frmservice::Option23_Click()
{
    Text15->setText(QStringLiteral("0"));
    Text16->setText(QStringLiteral("0"));
}

// Enter on "Service" moves on to "VAT", whose focus handler then adds the
// VAT; the focus lands there (the shared option rule keeps focus the form
// moves), so the next Enter reaches "&Save".
void frmservice::Option21_KeyDown(int key)
{
    if (!entry::isEnterKey(key))
        return;
    focusTo(Option22);
    Option22_Click();
}

void frmservice::Option22_KeyDown(int key)
{
    if (entry::isEnterKey(key) && cmdSave->isEnabled())
        focusTo(cmdSave);
}

void frmservice::Option23_KeyDown(int key) { Option22_KeyDown(key); }

void frmservice::txtSer_KeyDown(int key)
{
    if (entry::isEnterKey(key))
        focusTo(txtTax);
}

void frmservice::txtTax_KeyDown(int key)
{
    if (entry::isEnterKey(key) && cmdSave->isEnabled())
        focusTo(cmdSave);
}

// ------------------------------------------------------------------ buttons

void frmservice::EnableOutletOptions(bool on)
{
    for (QRadioButton* r : {OptionRes, OptionRoom, OptionBar})
        r->setEnabled(on);
}

void frmservice::cmdDiscount_Click()
{
    QString answer;
    for (;;) {
        answer = ui::inputBox(QStringLiteral("Enter The Room No"), QStringLiteral("Adjust / Discount"));
        if (answer.isEmpty())
            return;
        const std::optional<Money> room = Money::parseTyped(answer, NumberRange::from(Money(), Money::fromTaka(99999), 0));
        if (room && db().exists(QStringLiteral("SELECT lname, fname, nat, nameco, rcard, Passport_No FROM Master "
                                               "WHERE gust = 1 AND roomno = ?"),
                                {int(room->millionths() / Money::kUnitsPerTaka)}))
            break;
        if (ui::msgBox(QStringLiteral(" Sorry Record Not Found Try Again"), ui::Icon::Information,
                       QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
            != ui::Answer::Yes)
            return;
    }
    Command6_Click();
    SSTab1->setCurrentIndex(0);
    Text2->setText(answer);
    focusTo(Text2);
    for (QRadioButton* r : {Option12, Option8, Option3})
        r->setEnabled(false);
    Text15->setText(QStringLiteral("0"));
    Text16->setText(QStringLiteral("0"));
    postingValues().AdjustMode = true;
    EnableOutletOptions(true);
}

void frmservice::cmdMore_Click()
{
    const Money amount = entry::typedPeek(Text11).value_or(Money());
    if (amount > Money()
        && db().exists(QStringLiteral("SELECT 1 FROM s1 WHERE LOWER(COALESCE(Bfast, 'N')) <> 'y' AND date = ? AND roomno = 4000 "
                                      "AND close = 0 AND credit = ? AND trbillno = ?"),
                       {G().BusinessDate, amount.toSql(), txtbill->text().trimmed()})) {
        Command6_Click();
        return;
    }
    cmdSave->setEnabled(true);
    postingValues().AdjustMode = false;
    PaymentEntry = false;
    lblAdvanceRM->setText(QStringLiteral("0"));
    G().CardAccountName.clear();
    if (postingRoom() == 4000) {
        computing([&] {
            Text11->setText(
                plainAmount(displayTotal(amount, boxMoney(Text16->text()), boxMoney(Text15->text()))));
        });
        Text16->setText(QStringLiteral("0"));
        Text15->setText(QStringLiteral("0"));
        unselect({Option21, Option22, Option23});
        focusTo(Option8);
        return;
    }
    for (QRadioButton* r : {Option21, Option22, Option23})
        r->setEnabled(true);
    unselect({Option21, Option22, Option23});
    for (QLineEdit* e : {Text9, Text15, Text16, Text11, txtbill})
        e->clear();
    if (Text2->text().isEmpty()) {
        focusTo(Text2);
        for (QRadioButton* r : {Option3, Option8, Option12})
            r->setEnabled(true);
        return;
    }
    EnableOutletOptions(false);
}

// Unloads the form and opens it afresh, so that its load runs again.
void frmservice::cmdEdit_Click()
{
    TimerDate->stop();
    reloadForm<frmservice>();
}

void frmservice::cmdSegregation_Click()
{
    // An empty box splits into 0; any other text is read as the amount it is.
    const std::optional<Money> inclusive =
        Text11->text().trimmed().isEmpty() ? std::optional<Money>(Money()) : entry::typedValue(Text11);
    if (!inclusive)
        return;
    Text11->setText(plainAmount(segregate(*inclusive)));
    focusTo(Text11);
}

void frmservice::cmdClose_Click()
{
    TimerDate->stop();
    forms::storeInstance(typeid(frmservice), nullptr);
    Unload();
}

void frmservice::lblMoneyReceipt_Click() { windows::open(QStringLiteral("frmMoneyReceipt")); }

void frmservice::Command15_Click() { windows::open(QStringLiteral("frmServiceUpdateGuest")); }

// "Setup" writes the service charge and VAT shown into the hotel-wide rates
// (the dollar rate kept as stored), each box read whole and refused naming it
// unless it is a percentage from 0 to 100. It keeps no history row and no
// audit row: the button is hidden, and stands only for a configuration that
// shows it.
void frmservice::cmdadjust_Click()
{
    const NumberRange percent = NumberRange::from(Money(), Money::fromTaka(admin::kMaxPercent), 4);
    const std::optional<Money> service = entry::numberAccepted(Text33, QStringLiteral("Service Charge"), percent);
    if (!service)
        return;
    const std::optional<Money> tax = entry::numberAccepted(Text36, QStringLiteral("VAT"), percent);
    if (!tax)
        return;
    admin::writeFrontOfficeRatesOnly(db(), *service, *tax);
    cmdadjust->setEnabled(false);
}

void frmservice::OptionAllDate_Click() { FrameDate->setVisible(false); }

void frmservice::OptionByDate_Click()
{
    FrameDate->setVisible(true);
    focusTo(dtpFirst);
}

void frmservice::ListRoom_Click()
{
    ListService->setEnabled(true);
    Frame21->setVisible(true);
}

}  // namespace hotel
