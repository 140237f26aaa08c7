// The sharing-guest form's entry fields: the Enter order, the defaults a box
// takes when left empty, capitals, the apostrophe and room-number guards, the
// length limits, the nights and the rate look-up. The rules themselves are in
// arrivals/guestentry.h; this file routes the controls' events to them.

#include "frmhotel3.h"

#include "core/dollarrate.h"
#include "arrivals/guestentry.h"
#include "desktop/formkit.h"
#include "frontoffice/stayentry.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimeEdit>

namespace hotel {

using namespace arrivals;

namespace {

QString fieldComboText(const QComboBox* c) { return c->currentText(); }
// An editable box takes any text. A pick-only one is searched with an exact, case-sensitive match,
// and a text it does not hold gives index -1, which clears the selection. Capitals put into a
// pick-only list therefore work only if its entries are in capitals.
void setText(QComboBox* c, const QString& s)
{
    if (c->isEditable())
        c->setEditText(s);
    else
        c->setCurrentIndex(c->findText(s));
}
void upper(QLineEdit* e) { e->setText(e->text().toUpper()); }
// The nights the stay gives (a locked copy), read whole: anything else is 0.
qint64 nightsOf(const QLineEdit* e)
{
    // "3" gives 3, while "N/A", "2.5" or "-1" give 0, which makes the check-out date equal to the
    // check-in date where this is added to it.
    return entry::wholeIn(e->text(), 0, frontoffice::kMaxStayNights).value_or(0);
}
void upper(QComboBox* c) { setText(c, fieldComboText(c).toUpper()); }
void notGivenWhenEmpty(QComboBox* c) { setText(c, fieldComboText(c).isEmpty() ? QStringLiteral("N/A") : fieldComboText(c).toUpper()); }

}  // namespace

// The controls must exist before this runs, because the list of moves and several handlers copy
// the widget pointers as they stand now.
void frmhotel3::wireEntryRules()
{
    for (int i = 0; i < 30; ++i) {
        // The array has a gap at member 8, which stays null.
        if (!txt1[i])
            continue;
        formkit::onEnter(txt1[i], [this, i] { txt1_KeyDown(i); }, formkit::asField);
        formkit::onFocus(txt1[i], [this, i] { txt1_GotFocus(i); }, formkit::asField);
        formkit::onLeave(txt1[i], [this, i] { txt1_LostFocus(i); }, formkit::asField);
        // textChanged also fires when the program sets a text, not just on typing, so values
        // filled in by other methods reach txt1_Change as well.
        onSignal(txt1[i], &QLineEdit::textChanged, this, [this, i] { ui::guarded([&] { txt1_Change(i); }); });
    }
    // The main road from the last name to the guest type, where Enter only moves on.
    const QList<std::pair<QWidget*, QWidget*>> moves = {
        {cboTitle, txt1[1]},       {txt1[3], dtpPpIssueDate},     {dtpPpIssueDate, Combo1},
        {dtpBirthDate, cboMF},     {cboMF, Combo4},               {cboGrade, Combo4},
        {Combo4, txt1[7]},         {txtVisaNo, txtVisaIssuePlace}, {txtVisaIssuePlace, dtpVisaIssueDate},
        {dtpVisaIssueDate, cboCompany}, {txt1[9], Combo3},        {txt1[11], dtpCheckInTime},
        {dtpCheckInTime, txt1[14]}, {dtpCheckOutDate, dtpCheckOutTime}, {dtpCheckOutTime, cboDrop},
        {cboDrop, txtDrop},        {txtDrop, cboGuestInfo},       {cboGuestInfo, txtregno},
        {txtregno, txt1[28]},      {txt1[28], Combo2},
    };
    // Some of these boxes (3, 9, 11 and 28) also got an Enter handler in the loop above.
    // txt1_KeyDown has no case for them, so the move here is all that happens. A box given a case
    // there should not be listed here too, or both would set the focus.
    for (const auto& [from, to] : moves) {
        // A plain copy, since a structured binding cannot be captured by a lambda in C++17.
        QWidget* target = to;
        formkit::onEnter(from, [target] { target->setFocus(); }, formkit::asField);
    }
    // Combo1 and Combo2 are not in the list of moves because Enter may be refused there while
    // nothing is chosen.
    formkit::onEnter(Combo1, [this] { Combo1_KeyDown(); }, formkit::asField);
    formkit::onEnter(Combo2, [this] { Combo2_KeyDown(); }, formkit::asField);
    formkit::onEnter(cboCompany, [this] {
        notGivenWhenEmpty(cboCompany);
        txt1[9]->setText(QStringLiteral("N/A"));
        cboRefrenceBy->setFocus();
    }, formkit::asField);
    formkit::onEnter(cboRefrenceBy, [this] {
        // A pick-only list: only "not given" is put into it, no typed text.
        if (fieldComboText(cboRefrenceBy).isEmpty())
            setText(cboRefrenceBy, QStringLiteral("N/A"));
        txt1[9]->setText(QStringLiteral("N/A"));
        Combo3->setFocus();
    }, formkit::asField);
    formkit::onEnter(Combo3, [this] {
        upper(Combo3);
        txt1[11]->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtDollar, [this] { txtDollar_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtDiscount, [this] { txtDiscount_KeyPress(); }, formkit::asField);
    formkit::onEnter(txtBanglaTaka, [this] { txtBanglaTaka_KeyPress(); }, formkit::asField);

    // The leave rules supply the defaults, so they also work when the clerk uses the mouse or Tab
    // and skips the Enter order.
    formkit::onLeave(cboTitle, [this] { setText(cboTitle, fieldComboText(cboTitle).isEmpty() ? QStringLiteral("MR.") : fieldComboText(cboTitle).toUpper()); }, formkit::asField);
    formkit::onLeave(Combo1, [this] { Combo1_LostFocus(); }, formkit::asField);
    formkit::onLeave(Combo4, [this] { notGivenWhenEmpty(Combo4); }, formkit::asField);
    formkit::onLeave(cboMF, [this] { if (fieldComboText(cboMF).isEmpty()) cboMF->setCurrentIndex(0); }, formkit::asField);
    formkit::onLeave(cboGrade, [this] { if (fieldComboText(cboGrade).isEmpty()) cboGrade->setCurrentIndex(0); }, formkit::asField);
    for (QLineEdit* e : {txtVisaNo, txtVisaIssuePlace})
        formkit::onLeave(e, [e] { e->setText(e->text().isEmpty() ? QStringLiteral("N/A") : e->text().toUpper()); }, formkit::asField);
    formkit::onLeave(cboCompany, [this] { cboCompany_LostFocus(); }, formkit::asField);
    formkit::onLeave(cboRefrenceBy, [this] { cboRefrenceBy_LostFocus(); }, formkit::asField);
    formkit::onLeave(Combo3, [this] { if (fieldComboText(Combo3).isEmpty()) setText(Combo3, QStringLiteral("N/A")); }, formkit::asField);
    formkit::onLeave(cboDrop, [this] { if (fieldComboText(cboDrop).isEmpty()) setText(cboDrop, QStringLiteral("N/A")); }, formkit::asField);
    formkit::onLeave(txtDrop, [this] { if (txtDrop->text().isEmpty()) txtDrop->setText(QStringLiteral("N/A")); }, formkit::asField);
    formkit::onLeave(cboGuestInfo, [this] { cboGuestInfo_LostFocus(); }, formkit::asField);
    formkit::onLeave(txtregno, [this] { if (txtregno->text().isEmpty()) txtregno->setText(QStringLiteral("N/A")); }, formkit::asField);
    formkit::onLeave(dtpCheckOutDate, [this] { dtpCheckOutDate_LostFocus(); }, formkit::asField);
    // These controls lie outside txt1, whose boxes get their grey from txt1_GotFocus.
    entry::greyOnFocus({cboDrop, cboGrade, cboMF, txtDrop, txtVisaNo, txtVisaIssuePlace, txtBtaka});
    // Gives the typed lists the apostrophe guard that txt1_Change gives the boxes. editTextChanged
    // comes from editable combo boxes, so a pick-only list has no need of it.
    for (QComboBox* c : {cboCompany, cboTitle, Combo3, Combo4})
        onSignal(c, &QComboBox::editTextChanged, this, [c] {
            ui::guarded([&] {
                if (refusesApostrophe(c->currentText())) {
                    ui::msgBox(apostropheText(), ui::Icon::Warning, QStringLiteral("Message"));
                    formkit::emptyList(c);
                }
            });
        });
}

// Enter in an empty first name or passport box: the dates and nationality a
// fresh guest starts from.
void frmhotel3::freshEntryDefaults()
{
    // 1 January 1900 stands for a date not given, in the date controls and in the text boxes 4 and
    // 5 alike. prcTakeOverReservation uses the same value, so the two must be changed together.
    for (QDateEdit* d : {dtpPpIssueDate, dtpVisaIssueDate, dtpBirthDate})
        d->setDate(QDate(1900, 1, 1));
    txt1[4]->setText(QStringLiteral("01/01/1900"));
    txt1[5]->setText(QStringLiteral("01/01/1900"));
    dtpCheckInDate->setDate(G().BusinessDate);
    // Check-in and check-out start on the same day. The check-out moves on when the nights box is
    // left or the rate is looked up.
    dtpCheckOutDate->setDate(G().BusinessDate);
    dtpCheckInTime->setTime(QTime::currentTime());
    dtpCheckOutTime->setTime(QTime(12, 0));
    // If the list lacks this entry, findText gives -1 and no country is selected.
    Combo1->setCurrentIndex(Combo1->findText(QStringLiteral("BANGLADESH")));
}

// Handles Enter in a txt1 box: tidy the text, then move on. Moving the focus makes the box lose
// it, so txt1_LostFocus follows and fills what is still empty.
void frmhotel3::txt1_KeyDown(int i)
{
    QLineEdit* e = txt1[i];
    switch (i) {
    case 0:
        upper(e);
        cboTitle->setFocus();
        break;
    case 1:
        // Enter on an empty first name sets the dates, times and nationality anew, replacing what
        // they held. With a name typed they are left alone.
        if (e->text().isEmpty())
            freshEntryDefaults();
        else
            upper(e);
        txt1[2]->setFocus();
        break;
    case 2:
        // An empty passport number means there is no passport, so the place of issue in box 3
        // becomes "N/A" as well.
        if (e->text().isEmpty()) {
            e->setText(QStringLiteral("N/A"));
            txt1[3]->setText(QStringLiteral("N/A"));
            freshEntryDefaults();
        } else {
            upper(e);
        }
        txt1[3]->setFocus();
        break;
    case 7:
        e->setText(e->text().trimmed().toUpper());
        txtVisaNo->setFocus();
        break;
    case 14:
        // Empty nights keep the focus here. Otherwise, leaving the box works out the check-out
        // date: check-in on 10 May with "3" gives 13 May.
        if (e->text().isEmpty())
            ui::msgBox(nightsText(), ui::Icon::Information, QStringLiteral("Message"));
        else
            dtpCheckOutDate->setFocus();
        break;
    case 16:
        upper(e);
        txt1[17]->setFocus();
        break;
    case 17:
        // No extra bed means that box 18 is "0" too, so Enter skips it and goes straight to the
        // rate.
        if (e->text().isEmpty()) {
            e->setText(QStringLiteral("0"));
            txt1[18]->setText(QStringLiteral("0"));
            txt1[19]->setFocus();
        } else {
            txt1[18]->setFocus();
        }
        break;
    case 18:
        upper(e);
        txt1[19]->setFocus();
        break;
    case 19:
        // No focus is set here, because prcFillRoomRate chooses the next field from whether the
        // nights are filled.
        prcFillRoomRate();
        break;
    case 20:
        upper(e);
        txt1[21]->setFocus();
        break;
    case 21:
        upper(e);
        txt1[22]->setFocus();
        break;
    default:
        break;
    }
}

void frmhotel3::txt1_Change(int i)
{
    QLineEdit* e = txt1[i];
    if (refusesApostrophe(e->text())) {
        ui::msgBox(apostropheText(), ui::Icon::Warning, QStringLiteral("Message"));
        // Clearing raises textChanged again, and that nested call, now with an empty text, has
        // already run the room check. The return keeps it from running a second time.
        e->clear();
        return;
    }
    // Looks at the room box whichever box changed, so a refused room is also caught when another
    // box is filled.
    if (roomTyped(txt1[15]->text())) {
        ui::msgBox(roomTypedText(), ui::Icon::None, QStringLiteral("Sabdhan"));
        txt1[15]->clear();
        txt1[15]->setFocus();
    }
}

void frmhotel3::txt1_GotFocus(int i)
{
    txt1[i]->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    // The label appears only while no guest is shown. txt1_LostFocus hides it again without
    // looking at ABC.
    if (i == 15 && !ABC)
        Label19->setVisible(true);
}

void frmhotel3::txt1_LostFocus(int i)
{
    QLineEdit* e = txt1[i];
    // The last name is filled whichever box is left, so the general rule for empty boxes below can
    // leave out box 0.
    if (txt1[0]->text().isEmpty())
        txt1[0]->setText(QStringLiteral("N/A"));
    // The grey of the focus must go before the nights box gets its colours, or leaving box 14
    // would wipe them.
    e->setStyleSheet(QString());
    // The nights box stands out in black, its figure in white, whichever
    // box was left, so that the stay's length is seen at a glance.
    txt1[14]->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0); color: rgb(255, 255, 255);"));
    // The room box is left out because an empty room has a meaning of its own:
    // cmdRegistration_Click reads it as no guest shown.
    if (e->text().isEmpty() && i != 0 && i != 15)
        e->setText(QStringLiteral("N/A"));
    // Must follow the line above: empty nights have just become "N/A" and turn into "1" here, so
    // the date set below lies one day after the check-in.
    if (i == 14 && e->text().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        e->setText(QStringLiteral("1"));
    if (i == 15)
        Label19->setVisible(false);
    if (i == 7)
        e->setText(e->text().trimmed());
    if (txt1[16]->text().isEmpty())
        txt1[16]->setText(QStringLiteral("1"));
    else if (fieldComboText(cboGuestInfo).isEmpty())
        cboGuestInfo->setEditText(QStringLiteral("0"));
    // Nights that do not read as a whole number in range count as 0 and put the check-out on the
    // check-in day.
    if (i == 14)
        dtpCheckOutDate->setDate(dtpCheckInDate->date().addDays(nightsOf(e)));
    // These two boxes send the focus on whenever they are left, not just on Enter.
    if (i == 9)
        Combo3->setFocus();
    else if (i == 19)
        Option1->setFocus();
}

void frmhotel3::Combo1_KeyDown()
{
    // "N/A" counts as filled and lets Enter pass; that entry is refused later, by the entry check.
    if (!fieldComboText(Combo1).isEmpty()) {
        dtpBirthDate->setFocus();
        return;
    }
    // OK goes back to the list, while any other answer goes to the Exit button, so a clerk without
    // the nationality is not held here.
    if (ui::msgBox(QStringLiteral("you should select the nationality of this GUEST"), ui::Icon::Critical,
                   QStringLiteral("Message"), ui::Buttons::OkCancel, ui::Answer::Ok) == ui::Answer::Ok)
        Combo1->setFocus();
    else
        cmdExit->setFocus();
}

// A country left unchosen shows "N/A", the list's mark for no nationality,
// which the entry check then refuses as the check-in does. A pick-only list
// holds only its own entries: nothing typed is put into capitals.
void frmhotel3::Combo1_LostFocus()
{
    if (fieldComboText(Combo1).isEmpty())
        setText(Combo1, QStringLiteral("N/A"));
}

void frmhotel3::Combo2_KeyDown()
{
    if (!fieldComboText(Combo2).isEmpty()) {
        // Choosing the guest type is the last step of the Enter order, and reaching it enables
        // Save.
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
        return;
    }
    ui::msgBox(QStringLiteral("Please select the Type of Guest...!!!"), ui::Icon::Information,
               QStringLiteral("Warning"));
    Combo2->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    Combo2->setFocus();
}

void frmhotel3::cboCompany_LostFocus()
{
    if (fieldComboText(cboCompany).isEmpty()) {
        cboCompany->setEditText(QStringLiteral("N/A"));
        // Box 9 is reset together with the company, as the Enter handler of this list does.
        txt1[9]->setText(QStringLiteral("N/A"));
    } else if (const auto refused = lengthRefusal(LengthLimited::Company, fieldComboText(cboCompany))) {
        ui::msgBox(*refused, ui::Icon::Information, QStringLiteral("LENGTH"));
        // The text that is too long stays in the box and the focus returns to it, so the clerk can
        // shorten it instead of typing it again.
        cboCompany->setFocus();
        txt1[9]->setText(QStringLiteral("N/A"));
    }
}

void frmhotel3::cboRefrenceBy_LostFocus()
{
    if (fieldComboText(cboRefrenceBy).isEmpty()) {
        // Set through the setText helper rather than setEditText, since this list is pick-only and
        // needs an entry selected.
        setText(cboRefrenceBy, QStringLiteral("N/A"));
        txt1[9]->setText(QStringLiteral("N/A"));
    } else if (const auto refused = lengthRefusal(LengthLimited::Source, fieldComboText(cboRefrenceBy))) {
        ui::msgBox(*refused, ui::Icon::Information, QStringLiteral("LENGTH"));
        cboRefrenceBy->setFocus();
    }
}

void frmhotel3::cboGuestInfo_LostFocus()
{
    if (fieldComboText(cboGuestInfo).isEmpty()) {
        cboGuestInfo->setEditText(QStringLiteral("0"));
        txt1[28]->setText(QStringLiteral("N/A"));
    } else if (const auto refused = lengthRefusal(LengthLimited::Mobile, fieldComboText(cboGuestInfo))) {
        ui::msgBox(*refused, ui::Icon::Information, QStringLiteral("LENGTH"));
        cboGuestInfo->setFocus();
    }
}

// The nights follow the check-out date; a check-out before the check-in is
// no stay at all and is refused rather than written as negative nights.
void frmhotel3::dtpCheckOutDate_LostFocus()
{
    const auto nights = nightsBetween(dtpCheckInDate->date(), dtpCheckOutDate->date());
    // The nights box still holds the last accepted count, so the date is rebuilt from it: check-in
    // on 10 May with 3 nights goes back to 13 May.
    if (!nights) {
        ui::msgBox(nightsText(), ui::Icon::Information, QStringLiteral("Message"));
        dtpCheckOutDate->setDate(dtpCheckInDate->date().addDays(nightsOf(txt1[14])));
        return;
    }
    // Setting the text runs txt1_Change but not txt1_LostFocus, so the nights do not set the date
    // again and the two cannot chase each other.
    txt1[14]->setText(QString::number(*nights));
}

void frmhotel3::prcFillRoomRate()
{
    Database& d = db();
    // Read from the database at each look-up; the rate frame works with dblDollarRate instead.
    const Money perDollar = hotel::dollarRate(d);
    RecordSet room = d.query(QStringLiteral("SELECT Drate FROM rlist WHERE Room_No = ?"), {roomNo()});
    // An unknown room ends the look-up without a message and with every box unchanged.
    if (room.isEmpty())
        return;
    // The rack rate typed is read by its kind ("12abc" is no rate, not 12).
    if (!entry::typedValue(txt1[19]))
        return;
    const RoomRateFill f = fillRoomRate(txt1[19]->text(), room.money("Drate"), perDollar);
    txt1[21]->setText(f.discountPct);
    txt1[23]->setText(f.discountTaka);
    // The same Taka figure becomes both the rent and the rack rate in txtBtaka. frameOf later
    // reads txtBtaka, so discounts in the rate frame start from this figure.
    txt1[22]->setText(f.taka);
    txtBtaka->setText(f.taka);
    // The rates are already filled at this point. Missing nights only bring the message and the
    // focus to box 14, and the check-out date stays as it was.
    if (!txt1[14]->text().isEmpty()) {
        dtpCheckOutDate->setDate(dtpCheckInDate->date().addDays(nightsOf(txt1[14])));
        cboGuestInfo->setFocus();
    } else {
        ui::msgBox(QStringLiteral("You are missing data"), ui::Icon::None, QStringLiteral("Message"));
        entry::focusField(txt1[14]);
    }
}

}  // namespace hotel
