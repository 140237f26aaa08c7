/*
 * Looks up guest directory entries, shows one in the detail boxes and passes it on to an update, a
 * report or the registration form. Text22_KeyPress runs the search and fills List2 with rows that
 * carry their GuestID; picking or scrolling to a selected row makes prcShowGuestInfo read that
 * entry afresh and fill the boxes. The same step sets m_shown, the key that cmdUpdate_Click and
 * cmdadd_Click work with, so the boxes and m_shown have to change together. The boxes stay locked
 * until cmdEdit_Click opens them, and a successful update locks them again.
 */
#include "frmguestinfosearch.h"

#include "frontoffice/guestdirectory.h"
#include "frontoffice/handover.h"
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

frmGuestInfoSearch::frmGuestInfoSearch()
{
    setObjectName(QStringLiteral("frmGuestInfoSearch"));
    setWindowTitle(QStringLiteral("Searching"));
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(guestInfoSearchFields());
    // A filled combo box selects its first item by itself; -1 undoes that, and the search code
    // reads a negative index as "no field chosen yet".
    Combo1->setCurrentIndex(-1);
    Text22 = line("Text22");
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));

    auto* details = new QGridLayout;
    int row = 0;
    // Captures row by reference, so each call takes the next grid row and the order of the calls
    // below is the order on screen: "Auto Id." lands in row 0, "Email Address" in row 7.
    auto detail = [&](const char* name, const char* label) {
        QLineEdit* e = line(name);
        details->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        details->addWidget(e, row, 1);
        ++row;
        return e;
    };
    txtdep = detail("txtdep", "Auto Id.");
    txtgname = detail("txtgname", "Guest Name");
    txtpassno = detail("txtpassno", "Contact #");
    txtnational = detail("txtnational", "National Id.");
    txtCompany = detail("txtCompany", "Company Name");
    txtAddress = detail("txtAddress", "Home Address");
    txtoccuption = detail("txtoccuption", "Designation");
    txtarrival = detail("txtarrival", "Email Address");
    txtRoom = line("txtRoom");
    txtrent = line("txtrent");
    txtRemarks = line("txtRemarks");
    // These boxes belong to the form but to no layout. Left visible, they would lie on top of each
    // other in the form's corner.
    for (QLineEdit* e : {txtRoom, txtrent, txtRemarks})
        e->hide();
    // The id is shown but cannot be typed over. Being read-only from the start, txtdep needs no
    // part in the lock and unlock methods.
    txtdep->setReadOnly(true);

    cmdAllGuest = button("cmdAllGuest", "View All Guest Information");
    cmdView1 = button("cmdView1", "View Single Guest Information");
    cmdEdit = button("cmdEdit", "&Edit");
    cmdUpdate = button("cmdUpdate", "&Update");
    cmdadd = button("cmdadd", "Add To Reg.");
    Command3 = button("Command3", "Reserve");
    cmdClose = button("cmdClose", "Close");

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Guest Information Searching View"), this));
    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Search By"), this), 0, 0);
    search->addWidget(Combo1, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Type The Keyword "), this), 1, 0);
    search->addWidget(Text22, 1, 1);
    left->addLayout(search);
    left->addWidget(new QLabel(QStringLiteral("Contact No - Name - National Id - Company"), this));
    left->addWidget(List2);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Guest Information Edit View"), this));
    right->addLayout(details);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAllGuest, cmdView1, cmdEdit, cmdUpdate, cmdadd, Command3, cmdClose})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(buttons);

    formkit::onEnter(Text22, [this] { Text22_KeyPress(); }, formkit::asField);
    formkit::onFocus(Text22, [this] { Text22_GotFocus(); }, formkit::asField);
    // Enter steps through the detail boxes in tab order. Text22 is left out because Enter there
    // starts the search.
    for (QLineEdit* e : {txtgname, txtpassno, txtnational, txtCompany, txtAddress, txtoccuption, txtarrival, txtdep,
                         txtRoom, txtrent, txtRemarks})
        formkit::onEnter(e, [this] { focusNextChild(); }, formkit::asField);
    // A row chosen by a click, the keys or Space is shown, and Edit and the
    // single-guest report offered.
    formkit::onPick(List2, guardedCall(this, &frmGuestInfoSearch::List2_Click));
    // Scrolling the list shows the chosen row's entry again, over what was
    // typed since; it offers nothing.
    onSignal(List2->verticalScrollBar(), &QScrollBar::valueChanged, this,
             guardedCall(this, &frmGuestInfoSearch::List2_Scroll));
    onClick(cmdEdit, this, &frmGuestInfoSearch::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmGuestInfoSearch::cmdUpdate_Click);
    onClick(cmdAllGuest, this, &frmGuestInfoSearch::cmdAllGuest_Click);
    onClick(cmdView1, this, &frmGuestInfoSearch::cmdView1_Click);
    onClick(cmdadd, this, &frmGuestInfoSearch::cmdadd_Click);
    onClick(cmdClose, this, &frmGuestInfoSearch::cmdClose_Click);
}

// Remembers the wanted widget as well as focusing it, so focusTarget() can report the request even
// where the widget could not take the focus. A null pointer clears the record and leaves the real
// focus alone.
void frmGuestInfoSearch::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

void frmGuestInfoSearch::Form_Load()
{
    move(0, 0);
    // Edit and the single-guest report need a chosen row, so they start disabled and List2_Click
    // enables them. Update and Edit take turns: one is hidden while the other shows.
    cmdEdit->setEnabled(false);
    cmdView1->setEnabled(false);
    cmdUpdate->hide();
    prcLockGuestInfo();
}

void frmGuestInfoSearch::prcLockGuestInfo()
{
    for (QLineEdit* e : {txtgname, txtpassno, txtnational, txtCompany, txtAddress, txtoccuption, txtarrival})
        e->setEnabled(false);
}

void frmGuestInfoSearch::prcUnlockGuestInfo()
{
    for (QLineEdit* e : {txtgname, txtpassno, txtnational, txtCompany, txtAddress, txtoccuption, txtarrival})
        e->setEnabled(true);
}

// Sends the focus back to the field list while nothing is chosen there, so that a keyword is typed
// after its field.
void frmGuestInfoSearch::Text22_GotFocus()
{
    if (Combo1->currentIndex() < 0)
        focusTo(Combo1);
}

void frmGuestInfoSearch::Text22_KeyPress()
{
    // An empty keyword ends here, before the list is cleared, so the rows of the last search stay.
    if (Text22->text().isEmpty())
        return;
    // The field is checked again at Enter, because without a choice currentText() would hand the
    // search an empty field name.
    if (Combo1->currentIndex() < 0) {
        focusTo(Combo1);
        return;
    }
    const QVector<GuestInfoEntry> found = searchGuestInfo(db(), Combo1->currentText(), Text22->text());
    // Only the rows go. The detail boxes and m_shown keep the last entry shown, so Update and "Add
    // To Reg." still refer to it after a new search.
    List2->clear();
    if (found.isEmpty()) {
        // Yes, the default answer, empties the keyword for another try; No moves on to Close.
        // Either way the list is already empty.
        if (ui::msgBox(QStringLiteral("Sorry Record Not Foud, Continue ?."), ui::Icon::Information,
                       QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            Text22->clear();
            focusTo(Text22);
        } else {
            focusTo(cmdClose);
        }
        return;
    }
    for (const GuestInfoEntry& e : found) {
        // Passing List2 to the constructor appends the item and makes the list its owner, so
        // clear() deletes it.
        auto* item = new QListWidgetItem(guestInfoLine(e), List2);
        item->setData(Qt::UserRole, e.id);
    }
}

void frmGuestInfoSearch::prcShowGuestInfo()
{
    const QListWidgetItem* item = List2->currentItem();
    if (!item)
        return;
    // Reads the entry by its id instead of splitting the row text. If there is no current row or
    // the entry is no longer found, boxes and m_shown both keep their former values.
    const std::optional<GuestInfoEntry> e = findGuestInfo(db(), item->data(Qt::UserRole).toInt());
    if (!e)
        return;
    m_shown = e->id;
    txtdep->setText(QString::number(e->id));
    txtgname->setText(e->name);
    txtpassno->setText(e->contact);
    txtnational->setText(e->nationalId);
    txtCompany->setText(e->company);
    txtAddress->setText(e->address);
    txtoccuption->setText(e->designation);
    txtarrival->setText(e->email);
}

void frmGuestInfoSearch::List2_Click()
{
    // In Qt the current item and the selection are separate: a row can be current without being
    // selected, and such a row is ignored.
    if (!List2->currentItem() || !List2->currentItem()->isSelected())
        return;
    prcShowGuestInfo();
    cmdEdit->setEnabled(true);
    cmdView1->setEnabled(true);
}

void frmGuestInfoSearch::List2_Scroll()
{
    if (List2->currentItem() && List2->currentItem()->isSelected())
        prcShowGuestInfo();
}

void frmGuestInfoSearch::cmdEdit_Click()
{
    cmdEdit->setEnabled(false);
    cmdEdit->hide();
    cmdUpdate->show();
    prcUnlockGuestInfo();
    focusTo(txtgname);
}

void frmGuestInfoSearch::cmdUpdate_Click()
{
    GuestInfoEntry e;
    // The id comes from m_shown and not from the text of txtdep. At its starting value 0 the
    // update ends before the database is called.
    e.id = m_shown;
    e.nationalId = txtnational->text();
    e.name = txtgname->text();
    e.designation = txtoccuption->text();
    e.company = txtCompany->text();
    e.contact = txtpassno->text();
    e.address = txtAddress->text();
    e.email = txtarrival->text();
    // An entry gone meanwhile ends the update with nothing written and no
    // message; Update stays shown, as it stays for any failure.
    if (e.id <= 0 || !updateGuestInfo(db(), e))
        return;
    ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    cmdUpdate->hide();
    // Edit returns in whatever enabled state it has: cmdEdit_Click switched it off, and the next
    // pick in List2 switches it on.
    cmdEdit->show();
    prcLockGuestInfo();
}

void frmGuestInfoSearch::cmdAllGuest_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGuestInformation.rpt");
    r.selection = QStringLiteral("SELECT * FROM tblGuestInfo ORDER BY GName");
    report::ReportLaunch(Cr, r);
}

void frmGuestInfoSearch::cmdView1_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGuestInformationDetails.rpt");
    r.selection = QStringLiteral("SELECT * FROM VwGuestInfoDetails WHERE ContactNo = ?");
    // Fills the ? of the selection. The number is taken from the box with its outer spaces cut,
    // and is bound as a parameter, so quotes in it do not alter the statement.
    r.params = {txtpassno->text().trimmed()};
    report::ReportLaunch(Cr, r);
}

void frmGuestInfoSearch::cmdadd_Click()
{
    // The button is enabled from the start, so it can be pressed before anything was shown;
    // m_shown is 0 until the first entry is.
    if (m_shown <= 0) {
        ui::msgBox(QStringLiteral("Please select a record ...!!!"), ui::Icon::Information, QStringLiteral("Warming"));
        return;
    }
    // The entry is read again by id, so text typed into the boxes but not yet stored by Update is
    // not handed over.
    const std::optional<GuestInfoEntry> e = findGuestInfo(db(), m_shown);
    if (!e)
        return;
    // The entry into the registration form the way the past-guest search
    // fills it: the name as the last name, the national ID as the passport.
    windows::open(QStringLiteral("frmhotel2"),
                  QVariantMap{{handover::txt1(0), e->name},
                              {handover::txt1(2), e->nationalId},
                              {QStringLiteral("cboCompany"), e->company},
                              {handover::txt1(7), e->address},
                              {QStringLiteral("txtDesignation"), e->designation},
                              {QStringLiteral("cboGuestInfo"), e->contact},
                              {QStringLiteral("txtregno"), e->email},
                              {handover::kUnlock, true},
                              {handover::kFocus, handover::txt1(12)}});
}

void frmGuestInfoSearch::cmdClose_Click() { Unload(); }

}  // namespace hotel
