/*
 * Shows booking lines in a modal window, lets the clerk narrow them by one parameter, and writes
 * the picked room into the reservation form it was given. Form_Load fills the list with pending
 * rooms; after that the parameter decides which value box is visible and which search runs. The
 * searches return ready-made text lines, and a search with no result asks the clerk and then falls
 * back to the pending rooms. A pick depends on the line layout, since the room key is cut from the
 * front of the text.
 */
#include "frmadvancelist.h"

#include "frmhotel1.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "reservations/bookinglists.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace reservations;

// The company list and the date box start hidden, so the plain text box is the value field until a
// parameter is picked. The reference to the booking form is kept, not owned, so that form must
// outlive this window.
frmadvancelist::frmadvancelist(frmhotel1& booking, QWidget* parent) : QDialog(parent), m_booking(booking)
{
    setWindowTitle(QStringLiteral("List Of Advance Booking....."));
    auto* outer = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    cboParameter = new QComboBox(this);
    cboParameter->addItems(listParameters());
    cboParameter->setCurrentIndex(-1);
    cboCompany = new QComboBox(this);
    cboCompany->setEditable(true);
    // Text typed to search with is not added to the offered entries.
    cboCompany->setInsertPolicy(QComboBox::NoInsert);
    cboCompany->hide();
    txtArea = new QLineEdit(this);
    dtpArvDep = new QDateEdit(this);
    dtpArvDep->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpArvDep->hide();
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    search->addWidget(cboParameter);
    search->addWidget(cboCompany, 1);
    search->addWidget(txtArea, 1);
    search->addWidget(dtpArvDep);
    search->addWidget(cmdSearch);
    outer->addLayout(search);
    auto* captions = new QHBoxLayout;
    for (const char* c : {"Reg No.", "Arrival Date", "Guest Name"})
        captions->addWidget(new QLabel(QString::fromLatin1(c), this));
    outer->addLayout(captions);
    List1 = new QListWidget(this);
    outer->addWidget(List1, 1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    outer->addWidget(cmdClose, 0, Qt::AlignRight);
    resize(560, 420);

    // The activated signal comes from the clerk's own choice, so refilling or resetting these
    // lists in code starts no search.
    onSignal(cboParameter, &QComboBox::activated, this, [this] { ui::guarded([this] { cboParameter_Click(); }); });
    onSignal(cboCompany, &QComboBox::activated, this, [this] { ui::guarded([this] { cboCompany_Click(); }); });
    onSignal(List1, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { List1_DblClick(); }); });
    onClick(cmdSearch, this, &frmadvancelist::cmdSearch_Click);
    onClick(cmdClose, this, &frmadvancelist::cmdClose_Click);
    for (QWidget* w : {static_cast<QWidget*>(txtArea), static_cast<QWidget*>(dtpArvDep), static_cast<QWidget*>(List1)})
        w->installEventFilter(this);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cboParameter, "cboParameter"}, {cboCompany, "cboCompany"}, {txtArea, "txtArea"},
                           {dtpArvDep, "dtpArvDep"}, {List1, "List1"}, {cmdSearch, "cmdSearch"},
                           {cmdClose, "cmdClose"}});
}

// Enter is caught here for the text box, the date box and the list, the three widgets the
// constructor installs this filter on.
bool frmadvancelist::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (entry::isEnterKey(k)) {
            if (o == txtArea)
                ui::guarded([this] { txtArea_KeyPress(); });
            else if (o == dtpArvDep)
                ui::guarded([this] { dtpArvDep_KeyPress(); });
            else if (o == List1)
                ui::guarded([this] { List1_DblClick(); });
            // Swallowing the key keeps Enter from reaching QDialog, which would otherwise press
            // its default button as well.
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && o == txtArea) {
        txtArea_GotFocus();
    }
    return QDialog::eventFilter(o, e);
}

// The target is remembered even when the widget is hidden and cannot take the focus, so
// focusTarget() tells where the focus was meant to go.
void frmadvancelist::focusTo(QWidget* w)
{
    m_focus = w;
    if (w->isVisible())
        w->setFocus();
}

void frmadvancelist::Form_Load()
{
    // Every pending room, whatever its arrival: bookings past their arrival
    // date and not yet arrived are listed too.
    // At the top edge of the screen, 200 pixels from its left.
    move(200, 0);
    // The date box is given the business date before it is ever shown, so a date search starts
    // from the hotel's day and not from the widget's own default.
    dtpArvDep->setDate(G().BusinessDate);
    defaultList();
}

// This overload hides QDialog::show() inside the class. Selecting the first row means Enter in the
// list has a line to take at once.
void frmadvancelist::show(const QStringList& lines)
{
    List1->clear();
    List1->addItems(lines);
    List1->setCurrentRow(0);
}

// With nothing pending the message is shown and the list keeps the lines it had.
void frmadvancelist::defaultList()
{
    const QStringList lines = pendingBookingLines(db());
    if (lines.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry No Record"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    show(lines);
}

void frmadvancelist::cboParameter_Click()
{
    const QString p = cboParameter->currentText();
    // Refills the shared list from a one-column read and puts it in place of the text and date
    // boxes. The flag adds "N/A" ahead of the rows, which companies and countries get and room
    // types do not.
    auto offer = [this](const QString& sql, bool na, const QString& prompt) {
        cboCompany->clear();
        if (na)
            cboCompany->addItem(QStringLiteral("N/A"));
        RecordSet rs = db().query(sql);
        // The list's entries are the read's one column, whatever it is named.
        for (const RecordRow& row : rs.each())
            cboCompany->addItem(variantText(row.field(0)));
        // The order matters: dropping the selection also blanks the edit text, so the prompt has
        // to be written afterwards.
        cboCompany->setCurrentIndex(-1);
        cboCompany->setEditText(prompt);
        cboCompany->show();
        txtArea->hide();
        dtpArvDep->hide();
    };
    if (p == QLatin1String("Company Name"))
        offer(QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName"), true,
              QStringLiteral("Enter the company name here"));
    else if (p == QLatin1String("Country"))
        offer(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"), true, QStringLiteral("Enter the country name here"));
    else if (p == QLatin1String("Room Type"))
        offer(QStringLiteral("SELECT Roomno_type FROM type WHERE Roomno_type <> 'FOLIO' ORDER BY Roomno_type"), false,
              QStringLiteral("Enter the room type here"));
    else if (p == QLatin1String("Arrival Date") || p == QLatin1String("Departure Date")) {
        // Both date parameters share this one box; the search tells them apart by the parameter's
        // text.
        dtpArvDep->show();
        txtArea->hide();
        cboCompany->hide();
    } else {
        formkit::clearList(cboCompany);
        cboCompany->hide();
        dtpArvDep->hide();
        txtArea->clear();
        txtArea->show();
    }
}

// Yes runs the caller's clearing step and returns the focus to the given field, No moves to Close.
// Either way the pending rooms are listed again, so the window does not stay on an empty result.
void frmadvancelist::notFound(QWidget* yesFocus, const std::function<void()>& yes)
{
    if (ui::msgBox(QStringLiteral("Sorry Record Not Foud, Continue ?."), ui::Icon::Information,
                   QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes) {
        yes();
        focusTo(yesFocus);
    } else {
        focusTo(cmdClose);
    }
    defaultList();
}

// Serves the parameters whose value comes from the list. An empty value returns quietly, with no
// search and no message.
void frmadvancelist::wholeValueSearch()
{
    if (cboCompany->currentText().isEmpty())
        return;
    const QStringList lines = wholeValueLines(db(), cboParameter->currentText(), cboCompany->currentText());
    if (lines.isEmpty())
        notFound(cboCompany, [this] { formkit::emptyList(cboCompany); });
    else
        show(lines);
}

// Needs a parameter but accepts an empty text box, which goes to the search as it is.
void frmadvancelist::textOrDateSearch()
{
    const QString p = cboParameter->currentText();
    if (p.isEmpty())
        return;
    const bool byDate = p == QLatin1String("Arrival Date") || p == QLatin1String("Departure Date");
    const QStringList lines =
        byDate ? dateSearchLines(db(), p, dtpArvDep->date()) : textSearchLines(db(), p, txtArea->text());
    if (lines.isEmpty())
        notFound(cboParameter, [this] { txtArea->clear(); });
    else
        show(lines);
}

void frmadvancelist::cboCompany_Click() { wholeValueSearch(); }

// These three names must match the ones cboParameter_Click fills the list for, or the search would
// read a box that is hidden.
void frmadvancelist::cmdSearch_Click()
{
    const QString p = cboParameter->currentText();
    if (p == QLatin1String("Company Name") || p == QLatin1String("Country") || p == QLatin1String("Room Type"))
        wholeValueSearch();
    else
        textOrDateSearch();
}

void frmadvancelist::txtArea_KeyPress() { textOrDateSearch(); }
void frmadvancelist::dtpArvDep_KeyPress() { textOrDateSearch(); }

// Without a parameter the typed text would have no meaning, so the clerk is sent to choose one
// first.
void frmadvancelist::txtArea_GotFocus()
{
    if (cboParameter->currentIndex() < 0)
        focusTo(cboParameter);
}

// The first 8 characters are the booking number and the first 11, trimmed, the room key: a line
// starting "00001234-02" would give 00001234 and 00001234-02.
void frmadvancelist::List1_DblClick()
{
    const QString line = List1->currentItem() ? List1->currentItem()->text() : QString();
    const QString regno = line.left(8);
    m_booking.txtregno->setText(regno);
    frmhotel1::setTag(m_booking.txtregno, line.left(11).trimmed());
    m_booking.txtReservation->setText(regno);
    m_booking.cmdMore->setEnabled(true);
    // accept() hides the window and sets its result without destroying it, so the steps below can
    // still use its members.
    accept();
    m_booking.Display_rec();
    m_booking.prcCullectId();
    // The room list selects the booking's first room, whose pick shows it:
    // the room picked here is shown again, not another room of the booking.
    const QString key = line.left(11).trimmed();
    // The key must equal a list entry exactly. Without a match, or when that room is already
    // current, the selection stays as it is.
    const QList<QListWidgetItem*> picked = m_booking.ListRese->findItems(key, Qt::MatchExactly);
    if (!picked.isEmpty() && m_booking.ListRese->currentItem() != picked.first()) {
        m_booking.ListRese->setCurrentItem(picked.first());
        m_booking.ListRese_Click();
    }
}

void frmadvancelist::cmdClose_Click() { reject(); }

}  // namespace hotel
