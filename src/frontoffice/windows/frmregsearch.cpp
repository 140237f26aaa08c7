/*
 * Finds past guests by keyword or company, shows a chosen stay and passes it on to a new
 * registration, a reservation or a profile. Both searches end in showLines(), which fills List2;
 * choosing a line runs prcShowStay, which cuts the key from the line, fills the detail boxes and
 * stores the key in the hidden TXTREG. The three Add buttons work from TXTREG alone, so they act
 * on the stay last shown. Form_Load must run first, as it loads the company names and the dollar
 * rate needed for a reservation.
 */
#include "frmregsearch.h"
#include "core/companylist.h"

#include "core/dollarrate.h"
#include "frontoffice/pastguest.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace hotel {

using namespace frontoffice;

frmregsearch::frmregsearch()
{
    setObjectName(QStringLiteral("frmregsearch"));
    setWindowTitle(QStringLiteral("Searching"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(pastGuestFields());
    Combo1->setCurrentIndex(-1);
    Text22 = formkit::line(this, "Text22");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->hide();
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    // TXTREG and txtregno are never shown; they serve as storage for the key of the shown stay and
    // for the number handed to the reservation.
    TXTREG = formkit::line(this, "TXTREG");
    TXTREG->hide();
    txtregno = formkit::line(this, "txtregno");
    txtregno->hide();

    auto* details = new QGridLayout;
    int row = 0;
    // row is captured by reference and grows with each call, so the order of the calls below is
    // the order of the boxes on screen. The optional third text is placed behind the box, as "Tk."
    // is for the two rents.
    auto detail = [&](const char* name, const char* label, const char* after = nullptr) {
        QLineEdit* e = formkit::line(this, name);
        details->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        details->addWidget(e, row, 1);
        if (after)
            details->addWidget(new QLabel(QString::fromLatin1(after), this), row, 2);
        ++row;
        return e;
    };
    txtRcard = detail("txtRcard", "Registration");
    txtgname = detail("txtgname", "Guest Name");
    txtpassno = detail("txtpassno", "Passport #");
    txtnational = detail("txtnational", "National");
    txtCompany = detail("txtCompany", "Company Name");
    txtAddress = detail("txtAddress", "Home Address");
    txtoccuption = detail("txtoccuption", "Occupation");
    txtarrival = detail("txtarrival", "Arrival");
    txtdep = detail("txtdep", "Dep.");
    txtRoom = detail("txtRoom", "Room No");
    txtrent = detail("txtrent", "Room Rent", "Tk.");
    txtGrossRate = detail("txtGrossRate", "Gross Rent", "Tk.");
    txtMobileNo = detail("txtMobileNo", "Mobile No.");
    txtRegistration = detail("txtRegistration", "E-mail Address");
    txtRemarks = detail("txtRemarks", "Remarks");

    cmdadd = formkit::button(this, "cmdadd", "Add To Registration");
    AddToReservation = formkit::button(this, "AddToReservation", "Add To Reservation");
    AddToProfile = formkit::button(this, "AddToProfile", "Add To Profile");
    cmdClose = formkit::button(this, "cmdClose", "&Close");

    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Search By"), this), 0, 0);
    search->addWidget(Combo1, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Type The Keyword "), this), 1, 0);
    search->addWidget(Text22, 1, 1);
    // Shares the cell of Text22. Combo2 was created later and so lies on top, which means that
    // showing or hiding it is enough to switch between the two inputs.
    search->addWidget(Combo2, 1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(List2);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(details, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdadd, AddToReservation, AddToProfile, cmdClose})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(buttons);

    formkit::onEnter(Text22, [this] { Text22_KeyPress(); }, formkit::asField);
    formkit::onFocus(Text22, [this] { Text22_GotFocus(); }, formkit::asField);
    formkit::onEnter(Combo2, [this] { Combo2_Click(); }, formkit::asField);
    formkit::onLeave(Combo2, [this] {
        if (!m_answeredNo)
            Combo2_Click();
    }, formkit::asField);
    // Enter in a detail box moves on as the Tab key does.
    for (QLineEdit* e : {txtgname, txtpassno, txtnational, txtCompany, txtAddress, txtoccuption, txtarrival, txtdep,
                         txtRoom, txtrent, txtRemarks})
        formkit::onEnter(e, [this] { focusNextChild(); }, formkit::asField);
    onSignal(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // A company chosen from the list searches; one typed and confirmed by
    // Enter or by leaving the box searches through those, once.
    formkit::onPick(Combo2, guardedCall(this, &frmregsearch::Combo2_Click));
    // A guest is shown when a row is chosen (a click, or the arrow keys or
    // Space) and again when the list is scrolled; the focus entering the
    // list marks a row current without choosing it, and shows no one.
    formkit::onPick(List2, guardedCall(this, &frmregsearch::List2_Click));
    onSignal(List2->verticalScrollBar(), &QScrollBar::valueChanged, this, guardedCall(this, &frmregsearch::List2_Click));
    onClick(cmdadd, this, &frmregsearch::cmdadd_Click);
    onClick(AddToReservation, this, &frmregsearch::AddToReservation_Click);
    onClick(AddToProfile, this, &frmregsearch::AddToProfile_Click);
    onClick(cmdClose, this, &frmregsearch::cmdClose_Click);
}

// Notes the wanted widget as well as asking for the focus, since an inactive window does not
// receive the focus straight away.
void frmregsearch::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

void frmregsearch::Form_Load()
{
    Combo2->clear();
    Combo2->addItems(QStringList{QStringLiteral("N/A")} + [] {
        QStringList names;
        // Kept while its rows are read: a loop over the rows of a temporary
        // result would read them after it is gone.
        const RecordSet companies = db().query(companyNamesSql());
        for (const RecordRow& row : companies.each())
            names << row.text("FullName");
        return names;
    }());
    // Adding the items selected "N/A"; index -1 takes that back so that no company is chosen at
    // the start.
    Combo2->setCurrentIndex(-1);
    // Read once per opening, so a reservation made from this window uses the rate that applied
    // when it was loaded.
    m_dollarRate = hotel::dollarRate(db());
    move(0, 0);
}

// Only the company search uses Combo2. For other fields it is emptied and hidden, and the hidden
// state also makes prcSearchCompany do nothing.
void frmregsearch::Combo1_Click()
{
    if (Combo1->currentText() == QLatin1String("Company Name")) {
        Combo2->setEditText(QStringLiteral("Enter your company name here"));
        Combo2->show();
    } else {
        formkit::emptyList(Combo2);
        Combo2->hide();
    }
}

// A keyword means nothing without a field to search, so the focus goes to the field choice first.
void frmregsearch::Text22_GotFocus()
{
    if (Combo1->currentIndex() < 0)
        focusTo(Combo1);
}

// The common end of both searches; retry is the input to empty and return to after a Yes. The list
// is cleared before the question, so lines of an earlier search do not stay behind it. The detail
// boxes are not touched.
void frmregsearch::showLines(const QStringList& lines, QWidget* retry)
{
    List2->clear();
    if (lines.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry Record Not Foud, Continue ?."), ui::Icon::Information,
                       QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            // The two kinds of input are emptied differently, so the actual type of retry decides.
            if (auto* e = qobject_cast<QLineEdit*>(retry))
                e->clear();
            else if (auto* c = qobject_cast<QComboBox*>(retry))
                formkit::emptyList(c);
            focusTo(retry);
        } else {
            // The search was answered: moving to Close does not search (and
            // ask) again for the same text.
            m_answeredNo = true;
            focusTo(cmdClose);
            // Lowered again at once; left on, it would keep Combo2 from searching whenever it is
            // left later.
            m_answeredNo = false;
        }
        return;
    }
    List2->addItems(lines);
}

// An empty keyword is ignored without a message. A missing field or an unreadable date returns
// before showLines(), so the current list stays in place.
void frmregsearch::Text22_KeyPress()
{
    if (Text22->text().isEmpty())
        return;
    const PastGuestSearch r = searchPastGuests(db(), Combo1->currentText(), Text22->text());
    switch (r.kind) {
    case PastGuestSearch::NoField:
        focusTo(Combo1);
        return;
    case PastGuestSearch::BadDate:
        ui::msgBox(QStringLiteral("Please type the date as MM/dd/yyyy ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        focusTo(Text22);
        return;
    case PastGuestSearch::Found: break;
    }
    showLines(r.lines, Text22);
}

void frmregsearch::Combo2_Click() { prcSearchCompany(); }

void frmregsearch::prcSearchCompany()
{
    // isHidden() is true only when the box itself was hidden, while isVisible() would also be
    // false whenever the window is not on screen.
    if (Combo2->isHidden() || Combo2->currentText().isEmpty())
        return;
    showLines(searchPastGuestsByCompany(db(), Combo2->currentText()), Combo2);
}

void frmregsearch::List2_Click() { prcShowStay(); }

// Also runs on every scroll of the list, so a current row that is not selected has to be ignored;
// otherwise scrolling would show a guest nobody chose.
void frmregsearch::prcShowStay()
{
    const QListWidgetItem* item = List2->currentItem();
    if (!item || !item->isSelected())
        return;
    // Each line has to begin with the 12-character key. From the 13th character on the text is for
    // reading only and takes no part in the lookup.
    const QString key = item->text().left(12);
    const std::optional<PastGuestDetail> d = readPastGuest(db(), key);
    // With no stay found the boxes and TXTREG both keep the previous one, so they still belong
    // together.
    if (!d)
        return;
    txtRcard->setText(d->rcard);
    txtgname->setText(d->guestName);
    txtpassno->setText(d->passport);
    txtnational->setText(d->nationality);
    txtCompany->setText(d->company);
    txtAddress->setText(d->address);
    txtoccuption->setText(d->occupation);
    txtarrival->setText(d->arrival);
    txtdep->setText(d->departure);
    txtRoom->setText(d->room);
    txtrent->setText(d->rent);
    txtGrossRate->setText(d->grossRent);
    txtMobileNo->setText(d->mobile);
    txtRegistration->setText(d->email);
    txtRemarks->setText(d->remarks);
    // Stored together with the boxes, so that the Add buttons pass on the stay the user is looking
    // at.
    TXTREG->setText(key);
}

// Each Add button asks this first. TXTREG is filled only by prcShowStay, so a line that is merely
// listed does not count as chosen.
bool frmregsearch::guestChosen()
{
    if (!TXTREG->text().isEmpty())
        return true;
    ui::msgBox(QStringLiteral("Please select a record ...!!!"), ui::Icon::Information, QStringLiteral("Warming"));
    return false;
}

void frmregsearch::cmdadd_Click()
{
    if (!guestChosen())
        return;
    // Collected before Unload(), while TXTREG can still be read; the map then carries everything
    // the next form receives.
    const QVariantMap how = registrationFromPastGuest(db(), TXTREG->text());
    Unload();
    windows::open(QStringLiteral("frmhotel2"), how);
}

void frmregsearch::AddToReservation_Click()
{
    if (!guestChosen())
        return;
    // Takes the computer's current date and the rate read at loading. The number is then copied
    // from the map into txtregno, which becomes empty if the map has no such entry.
    const QVariantMap how = reservationFromPastGuest(db(), TXTREG->text(), m_dollarRate, QDate::currentDate());
    txtregno->setText(how.value(QStringLiteral("txtregno")).toString());
    // The booking form may not be installed yet: then its message shows and
    // the search stays open with the guest.
    if (windows::open(QStringLiteral("frmhotel1"), how))
        Unload();
}

// Follows the order of cmdadd_Click: gather the values, unload, then open the profile with them.
void frmregsearch::AddToProfile_Click()
{
    if (!guestChosen())
        return;
    const QVariantMap how = profileFromPastGuest(db(), TXTREG->text());
    Unload();
    windows::open(QStringLiteral("frmGuestProfile"), how);
}

void frmregsearch::cmdClose_Click() { Unload(); }

}  // namespace hotel
