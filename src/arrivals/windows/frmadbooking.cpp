/*
 * Lists one day's waiting bookings and carries the picked one into the open registration form.
 * Form_Load fills the list; button, double click and Enter all end in takeOver, which cuts the
 * booking key from the line into strRegProof and calls prcTakeOverReservation. That method reads
 * the booking, and fillRegistration writes the values into the form's controls. Only after it
 * succeeds are key and number handed over and the list closed. The registration form must stay
 * loaded throughout, so it is looked up again at each step instead of being kept.
 */
#include "frmadbooking.h"
#include "core/businessdate.h"

#include "frontoffice/windows/frmhotel2.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace hotel {

using namespace arrivals;

namespace {

// The pickers' value for an unknown date; the same day is written as text into txt1[4] and txt1[5]
// below.
const QDate kNoDate(1900, 1, 1);

// Selects the entry that equals the text, else shows the text as typed with no entry selected.
// MatchFixedString ignores case, so the second comparison is needed: "usa" against an entry "USA"
// stays "usa" with index -1. Typed text needs an editable combo, as Qt ignores setEditText on
// others.
void setComboText(QComboBox* c, const QString& s)
{
    const int i = c->findText(s, Qt::MatchFixedString);
    if (i >= 0 && c->itemText(i) == s)
        c->setCurrentIndex(i);
    else {
        c->setCurrentIndex(-1);
        c->setEditText(s);
    }
}

void selectFirst(QComboBox* c)
{
    if (c->count() > 0)
        c->setCurrentIndex(0);
}

}  // namespace

AdvanceBookingList::AdvanceBookingList(ArrivalList list) : m_list(std::move(list))
{
    setObjectName(m_list.name);
    setWindowTitle(QStringLiteral("List of Advance Booking...."));
    // A working window with its title bar (a window of its own came up
    // without a frame where no window manager draws one, and could not be
    // moved), centred across the area 2000 twips below its top.
    setPlacement(Placement::CentredBelowTop);
    auto* v = new QVBoxLayout(this);
    List1 = formkit::make<QListWidget>(this, "List1");
    v->addWidget(List1, 1);
    auto* b = new QHBoxLayout;
    cmdadd = formkit::make<QPushButton>(this, "cmdadd", QStringLiteral("&Add To Regs"));
    cmdcancle = formkit::make<QPushButton>(this, "cmdcancle", QStringLiteral("&Cancel"));
    b->addWidget(cmdadd);
    b->addWidget(cmdcancle);
    v->addLayout(b);
    resize(520, 360);
    onClick(cmdadd, this, &AdvanceBookingList::cmdadd_Click);
    onClick(cmdcancle, this, &AdvanceBookingList::cmdcancle_Click);
    onSignal(List1, &QListWidget::itemDoubleClicked, this, guardedCall(this, &AdvanceBookingList::List1_DblClick));
    // A double click below the lines (in an empty list too) is the list's
    // double click as well.
    formkit::EventHook::install(List1->viewport(), QEvent::MouseButtonDblClick, [this](QEvent* e) {
        // A double click on a line already arrives through itemDoubleClicked; without this test it
        // would run the take-over twice.
        if (!List1->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            guardedCall(this, &AdvanceBookingList::List1_DblClick)();
        return false;
    }, {});
    // 13 is the Enter key code that List1_KeyPress tests for.
    formkit::onEnter(List1, [this] { List1_KeyPress(13); });
}

void AdvanceBookingList::Form_Load()
{
    // The date as the database holds it now: a day closed on another
    // workstation since this one last read it is not listed again.
    const QDate business = storedBusinessDate(db(), G().BusinessDate);
    // With daysBefore 1 and a business date of 15 March the list shows 14 March; with 0 it shows
    // 15 March itself.
    const QDate day = business.addDays(-m_list.daysBefore);
    const QStringList lines = arrivalLines(db(), day);
    List1->clear();
    // The window stays open after this message, so the pick handlers below must cope with an empty
    // list.
    if (lines.isEmpty())
        ui::msgBox(QStringLiteral("Sorry No Record Found"), ui::Icon::Information, QStringLiteral("Message"));
    List1->addItems(lines);
    // A current line from the start lets Enter or the button work without a click first.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void AdvanceBookingList::cmdadd_Click()
{
    // The button ignores an empty list, while a double click or Enter may still go on to takeOver
    // with no line.
    if (List1->count() == 0)
        return;
    takeOver(Pick::Button);
}

void AdvanceBookingList::List1_DblClick()
{
    if (m_list.pickOnDoubleClick)
        takeOver(Pick::DoubleClick);
}

void AdvanceBookingList::List1_KeyPress(int key)
{
    if (key != 13)
        return;
    // The no-show list takes Enter as "&Add To Regs", an empty list included.
    if (m_list.keyOnEveryPick && List1->count() == 0)
        return;
    takeOver(Pick::Enter);
}

void AdvanceBookingList::cmdcancle_Click() { Unload(); }

void AdvanceBookingList::takeOver(Pick how)
{
    // A registration form closed meanwhile is not loaded again to take it.
    frmhotel2* opener = loadedForm<frmhotel2>();
    if (!opener) {
        Unload();
        return;
    }
    // With no current line the text is empty, and so is the key; prcTakeOverReservation then
    // decides what the clerk is told.
    QListWidgetItem* item = List1->currentItem();
    const QString line = item ? item->text() : QString();
    // The line's first 12 characters are the key and its first 8 the booking number: a line
    // starting "ABCDEFGH0001" gives that whole text as key and "ABCDEFGH" as number. A change to
    // the layout made by arrivalLine must keep these widths.
    strRegProof = line.left(12);
    if (!prcTakeOverReservation()) {
        // The list stays open after a refusal, so another line can be picked at once.
        List1->setFocus();
        return;
    }
    frmhotel2& reg = *opener;
    // The tag carries the full key while the box itself shows the shorter number.
    frmhotel2::setTag(reg.txtadreg, strRegProof);
    // After a double click, or Enter on a list without keyOnEveryPick, strReserv keeps what it
    // held before.
    if (how == Pick::Button || m_list.keyOnEveryPick)
        reg.strReserv = strRegProof;
    // Set here as well as in fillRegistration, because a room that is not ready skips the filling
    // and would otherwise leave the number out.
    reg.txtadreg->setText(line.left(8));
    Unload();
}

bool AdvanceBookingList::prcTakeOverReservation()
{
    frmhotel2* opener = loadedForm<frmhotel2>();
    if (!opener)
        return false;
    frmhotel2& reg = *opener;
    // The rack rate text is read before anything is filled, as fillRegistration may overwrite that
    // same box.
    const TakeOver t = takeOverReservation(db(), m_list, strRegProof, G().BusinessDate, reg.txtBtaka->text());
    switch (t.kind) {
    case TakeOver::NotValid:
        ui::msgBox(notValidText(), ui::Icon::Information, QStringLiteral("Warning"));
        return false;
    case TakeOver::NotReady:
        // Nothing is filled; the pick still hands the booking over, so that
        // the desk can check the guest in to another room.
        ui::msgBox(notReadyText(), ui::Icon::Information, QStringLiteral("Warning"));
        return true;
    case TakeOver::Filled:
        break;
    }
    fillRegistration(reg, t.values);
    return true;
}

// Optional values without content leave their control untouched; the rest overwrite what the form
// showed, including fixed defaults such as "N/A" for the visa fields.
void fillRegistration(frmhotel2& f, const TakeOverValues& v)
{
    f.txt1[1]->setText(v.firstName);
    f.txt1[0]->setText(v.lastName);
    f.txt1[2]->setText(v.passport);
    setComboText(f.Combo1, v.nationality);
    f.txtregno->setText(v.email);
    setComboText(f.cboPerson, v.persons);
    f.txt1[14]->setText(v.nights);
    f.txt1[24]->setText(v.departureText);
    f.txt1[9]->setText(v.companyText);
    setComboText(f.cboCompany, v.company);
    f.txt1[28]->setText(v.remarks);
    f.txt1[15]->setText(v.room);
    f.txt1[20]->setText(v.roomType);
    f.txt1[19]->setText(v.rackUsd);
    f.txt1[21]->setText(v.discountPct);
    f.txt1[3]->setText(v.placeOfIssue);
    f.txt1[7]->setText(v.address);
    f.txtDesignation->setText(v.designation);
    f.txtVisaNo->setText(QStringLiteral("N/A"));
    f.txtVisaIssuePlace->setText(QStringLiteral("N/A"));
    f.txt1[4]->setText(QStringLiteral("01/01/1900"));
    f.txt1[5]->setText(QStringLiteral("01/01/1900"));
    f.dtpPpIssueDate->setDate(kNoDate);
    f.dtpBirthDate->setDate(v.birth.value_or(kNoDate));
    f.dtpVisaIssueDate->setDate(kNoDate);
    f.dtpCheckInTime->setTime(QTime::currentTime());
    f.dtpCheckOutTime->setTime(QTime::currentTime());
    f.dtpCheckInDate->setDate(v.checkIn);
    f.dtpCheckOutDate->setDate(v.checkOut);
    setComboText(f.Combo4, v.occupation);
    switch (v.sourceMode) {
    case ArrivalList::Source::LookUp:
    case ArrivalList::Source::FirstEntry:
        // An empty source means the first entry of both lists, whatever that entry is.
        if (v.source.isEmpty()) {
            selectFirst(f.cboRefrenceBy);
            selectFirst(f.cboReferencePesk);
        } else {
            setComboText(f.cboRefrenceBy, v.source);
            setComboText(f.cboReferencePesk, v.source);
        }
        break;
    case ArrivalList::Source::NotGiven:
        // cboReferencePesk is left as it was in this mode.
        setComboText(f.cboRefrenceBy, v.source);
        break;
    }
    setComboText(f.Combo3, QStringLiteral("N/A"));
    f.txt1[11]->setText(QStringLiteral("N/A"));
    f.txt1[12]->setText(v.arrivalText);
    f.txt1[13]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    f.txt1[25]->setText(QStringLiteral("12:00:00"));
    f.txt1[18]->setText(QStringLiteral("0"));
    f.txtadreg->setText(v.reservationNo);
    setComboText(f.Combo2, QStringLiteral("RESERVATION"));
    setComboText(f.cboTitle, v.title);
    setComboText(f.cboMF, v.sex);
    f.lblUpgrade->setText(v.upgrade);
    f.txtService->setText(v.service);
    f.txtTax->setText(v.vat);
    f.txtDrop->setText(v.dropTime);
    setComboText(f.cboDrop, v.drop);
    if (v.reference)
        f.strRegReference = *v.reference;
    if (v.profileId) {
        // The stay is linked to the profile handed over for this registration.
        f.intProfileId = *v.profileId;
        G().ProfileId = *v.profileId;
    }
    if (v.children)
        f.txt1[17]->setText(*v.children);
    if (v.grade)
        setComboText(f.cboGrade, *v.grade);
    if (v.offerUsd)
        f.txtNewDollerRate->setText(*v.offerUsd);
    if (v.offerTaka)
        f.txt1[22]->setText(*v.offerTaka);
    if (v.rackTaka)
        f.txtBtaka->setText(*v.rackTaka);
    // Written after the rates and without a condition, so the take-over's discount is the last of
    // the amounts set here.
    f.txt1[23]->setText(v.discountTaka);
    if (v.mobile)
        f.cboGuestInfo->setText(*v.mobile);
    // Unlocking comes before the focus moves, since a disabled control cannot take the focus.
    f.unLockAllTxtBox();
    if (v.focusRoom)
        f.txt1[15]->setFocus();
    else
        f.txt1[19]->setFocus();
}

}  // namespace hotel
