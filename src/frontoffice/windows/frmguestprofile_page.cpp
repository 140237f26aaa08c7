// The profile window's page: New, Refresh, Save, Update, the load of a stored
// profile, the search and the hand-overs.

#include "frmguestprofile.h"

#include "frontoffice/guestprofile.h"
#include "frontoffice/handover.h"
#include "frontoffice/profilehandover.h"
#include "frontoffice/profilestore.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace hotel {

using namespace frontoffice;

namespace {

void clearCombo(QComboBox* c)
{
    formkit::emptyList(c);
}

void setComboText(QComboBox* c, const QString& text)
{
    // A stored text that is not one of the items is shown as it is.
    const int i = c->findText(text, Qt::MatchExactly);
    // An empty text takes the second branch even when the list has a blank item, so nothing stays
    // selected.
    if (i >= 0 && !text.isEmpty())
        c->setCurrentIndex(i);
    else
        c->setCurrentIndex(-1);
    c->setEditText(text);
}

// Reloads the list without losing what the box shows. Clearing an editable combo empties its text,
// and adding to an empty one selects the first item, so the text is saved first, the selection
// dropped, and the text put back last.
void fillCombo(QComboBox* c, const QStringList& items)
{
    const QString kept = c->currentText();
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(kept);
}

// Appends rows and does not clear the list, so a caller must empty it first or the catalogue
// appears twice. The number is shown in column 0 and also kept as the row's tag, which ticked()
// and tick() read.
void fillTicks(QTreeWidget* list, const QVector<CatalogueRow>& rows)
{
    for (const CatalogueRow& r : rows) {
        QStringList cells{QString::number(r.sl)};
        cells << r.texts;
        auto* item = new QTreeWidgetItem(list, cells);
        item->setData(0, Qt::UserRole, r.sl);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

// The numbers come back in the order of the rows, not in the order they were ticked.
QVector<int> ticked(const QTreeWidget* list)
{
    QVector<int> sls;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            sls << item->data(0, Qt::UserRole).toInt();
    }
    return sls;
}

// Sets ticks but removes none, so it expects rows fresh from fillTicks(). A number that has no row
// in the list is passed over, and page() will then not return it.
void tick(QTreeWidget* list, const QVector<int>& sls)
{
    for (int sl : sls) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toInt() == sl) {
                item->setCheckState(0, Qt::Checked);
                break;
            }
        }
    }
}

}  // namespace

// ------------------------------------------------------------------ New and Refresh

void frmGuestProfile::cmdNew_Click()
{
    // The number is settled before the page is reset. The order below matters: cmdRefresh_Click()
    // empties the tick lists, disables Save and moves the focus to New, so enabling Save, filling
    // the lists and focusing the title must follow it.
    G().ProfileId = profileNumberForNew(db(), G().ProfileId);
    FrameMain->setEnabled(true);
    cmdRefresh_Click();
    cmdSave->setEnabled(true);
    prcFillCatalogues();
    focusTo(cboTitle);
}

// Empties the entry controls alone: the tick lists, the buttons, the linked stay's label and
// G().ProfileId stay as they are. A date edit cannot be blank, so the three dates go back to the
// business date.
void frmGuestProfile::prcRefresh()
{
    for (QComboBox* c : {cboTitle, cboSex, cboNationality, cboOccupation, cboLanguage, cboDesignation, cboMemberShip,
                         cboCity1, cboCompany, cboCity2, cboMStatus, cboCountry1, cboCountry2})
        clearCombo(c);
    for (QLineEdit* e : {txtFirstName, txtLastName, txtPassport, txtPIP, txtCardNo, txtCardName, txtRemarks,
                         txtProfileNote, txtAddress1, txtPostalCode1, txtState1, txtTelephone1, txtMobile1, txtFAX1,
                         txtEmail1, txtAddress2, txtPostalCode2, txtState2, txtTelephone2, txtMobile2, txtFAX2,
                         txtEmail2, txtID1, txtID2, txtID3, txtID4, txtValid1, txtValid2})
        e->clear();
    for (QDateEdit* d : {dtpDOB, dtpPED, dtpCED})
        d->setDate(G().BusinessDate);
}

// Leaves the page empty with both Save and Update disabled. Save comes back through cmdNew_Click()
// and Update through a double-click on a search result. G().ProfileId is not reset here.
void frmGuestProfile::cmdRefresh_Click()
{
    prcRefresh();
    for (QTreeWidget* l : {lsViewRequests, lsViewPreference, lsViewActivities})
        l->clear();
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(false);
    FrameValid->hide();
    focusTo(cmdNew);
}

void frmGuestProfile::fillTickLists()
{
    const ProfileCatalogues c = readCatalogues(db());
    fillTicks(lsViewRequests, c.requests);
    fillTicks(lsViewPreference, c.preferences);
    fillTicks(lsViewActivities, c.activities);
}

// The tick lists must be empty on entry, because fillTickLists() appends. The company and country
// boxes may already hold text, which fillCombo() keeps. The countries are read once and serve both
// address groups.
void frmGuestProfile::prcFillCatalogues()
{
    fillTickLists();
    fillCombo(cboCompany, profileCompanies(db()));
    const QStringList countries = profileCountries(db());
    fillCombo(cboCountry1, countries);
    fillCombo(cboCountry2, countries);
}

// ------------------------------------------------------------------ the page as a value

GuestProfile frmGuestProfile::page() const
{
    // Takes the controls as they stand, unsaved typing included. The profile number is the one
    // value that does not come from a control.
    GuestProfile p;
    p.id = G().ProfileId;
    p.title = cboTitle->currentText();
    p.firstName = txtFirstName->text();
    p.lastName = txtLastName->text();
    p.sex = cboSex->currentText();
    p.nationality = cboNationality->currentText();
    p.occupation = cboOccupation->currentText();
    p.birth = dtpDOB->date();
    p.maritalStatus = cboMStatus->currentText();
    p.language = cboLanguage->currentText();
    p.passportExpiry = dtpPED->date();
    p.passport = txtPassport->text();
    p.passportPlace = txtPIP->text();
    p.cardExpiry = dtpCED->date();
    p.cardNumber = txtCardNo->text();
    p.cardName = txtCardName->text();
    p.designation = cboDesignation->currentText();
    p.remarks = txtRemarks->text();
    p.note = txtProfileNote->text();
    p.membership = cboMemberShip->currentText();
    p.memberId = {txtID1->text(), txtID2->text(), txtID3->text(), txtID4->text()};
    p.validity = {txtValid1->text(), txtValid2->text()};
    // Filled by position: address, postal code, state, country, city, telephone, mobile, fax,
    // e-mail. Since they are all texts, two swapped entries would compile and be stored in the
    // wrong fields; the office group below follows the same order.
    p.home = {txtAddress1->text(),   txtPostalCode1->text(), txtState1->text(), cboCountry1->currentText(),
              cboCity1->currentText(), txtTelephone1->text(), txtMobile1->text(), txtFAX1->text(),
              txtEmail1->text()};
    p.company = cboCompany->currentText();
    p.office = {txtAddress2->text(),   txtPostalCode2->text(), txtState2->text(), cboCountry2->currentText(),
                cboCity2->currentText(), txtTelephone2->text(), txtMobile2->text(), txtFAX2->text(),
                txtEmail2->text()};
    p.requests = ticked(lsViewRequests);
    p.preferences = ticked(lsViewPreference);
    p.activities = ticked(lsViewActivities);
    return p;
}

// Counterpart of page(). The tick lists must already hold their catalogue rows without ticks,
// because tick() at the end can only mark rows that exist.
void frmGuestProfile::setPage(const GuestProfile& p)
{
    setComboText(cboTitle, p.title);
    txtFirstName->setText(p.firstName);
    txtLastName->setText(p.lastName);
    setComboText(cboSex, p.sex);
    setComboText(cboNationality, p.nationality);
    setComboText(cboOccupation, p.occupation);
    // A profile stored without a valid date leaves the picker untouched; after prcRefresh() that
    // means it shows the business date. The two expiry dates below work the same way.
    if (p.birth.isValid())
        dtpDOB->setDate(p.birth);
    setComboText(cboMStatus, p.maritalStatus);
    setComboText(cboLanguage, p.language);
    if (p.passportExpiry.isValid())
        dtpPED->setDate(p.passportExpiry);
    txtPassport->setText(p.passport);
    txtPIP->setText(p.passportPlace);
    if (p.cardExpiry.isValid())
        dtpCED->setDate(p.cardExpiry);
    txtCardNo->setText(p.cardNumber);
    txtCardName->setText(p.cardName);
    setComboText(cboDesignation, p.designation);
    txtRemarks->setText(p.remarks);
    txtProfileNote->setText(p.note);
    setComboText(cboMemberShip, p.membership);
    txtID1->setText(p.memberId[0]);
    txtID2->setText(p.memberId[1]);
    txtID3->setText(p.memberId[2]);
    txtID4->setText(p.memberId[3]);
    txtValid1->setText(p.validity[0]);
    txtValid2->setText(p.validity[1]);
    txtAddress1->setText(p.home.address);
    txtPostalCode1->setText(p.home.postalCode);
    txtState1->setText(p.home.state);
    setComboText(cboCountry1, p.home.country);
    setComboText(cboCity1, p.home.city);
    txtTelephone1->setText(p.home.telephone);
    txtMobile1->setText(p.home.mobile);
    txtFAX1->setText(p.home.fax);
    txtEmail1->setText(p.home.email);
    setComboText(cboCompany, p.company);
    txtAddress2->setText(p.office.address);
    txtPostalCode2->setText(p.office.postalCode);
    txtState2->setText(p.office.state);
    setComboText(cboCountry2, p.office.country);
    setComboText(cboCity2, p.office.city);
    txtTelephone2->setText(p.office.telephone);
    txtMobile2->setText(p.office.mobile);
    txtFAX2->setText(p.office.fax);
    txtEmail2->setText(p.office.email);
    tick(lsViewRequests, p.requests);
    tick(lsViewPreference, p.preferences);
    tick(lsViewActivities, p.activities);
}

// Loads the profile numbered G().ProfileId. The lists are emptied and refilled before setPage() so
// that its ticks find fresh rows. When no such profile is stored, the other controls keep what
// they hold, which is why the caller runs prcRefresh() first.
void frmGuestProfile::prcFilldata()
{
    for (QTreeWidget* l : {lsViewRequests, lsViewPreference, lsViewActivities})
        l->clear();
    fillTickLists();
    if (const std::optional<GuestProfile> p = loadProfile(db(), G().ProfileId))
        setPage(*p);
}

// ------------------------------------------------------------------ Save and Update

void frmGuestProfile::reopen()
{
    // The window comes back as from the menu, through its own opening; the
    // profile number stays.
    Unload();
    windows::open(QStringLiteral("frmGuestProfile"));
}

// The membership and validity boxes are stored as numbers and read whole: a
// box holding anything but a whole number ("12ab", "1e3") is refused naming
// it, the frame shown so that it can be corrected, and nothing is saved. An
// empty box is stored as 0.
bool frmGuestProfile::membershipAccepted()
{
    for (QLineEdit* box : {txtID1, txtID2, txtID3, txtID4, txtValid1, txtValid2}) {
        // The peek tests the box silently. On a failure the frame is shown first and the box then
        // read again with typedValue(), which gives the refusal on a box the clerk can see.
        if (entry::typedPeek(box))
            continue;
        FrameValid->show();
        entry::typedValue(box);
        return false;
    }
    return true;
}

void frmGuestProfile::cmdSave_Click()
{
    if (!membershipAccepted())
        return;
    ProfileSaveResult r;
    // The page is read into a value before the store is called, so the save works on one fixed set
    // of entries.
    const GuestProfile p = page();
    if (!ui::guarded([&] { r = saveNewProfile(db(), p, lblRegistrationNo->text()); },
                     QStringLiteral("The profile could not be saved")))
        return;
    if (r.kind == ProfileSaveResult::AlreadyExists) {
        ui::msgBox(QStringLiteral("This person alredy exist ...!!!"), ui::Icon::Critical, QStringLiteral("Waring"));
        return;
    }
    // The number reported by the save becomes the current profile, and the linked stay is reset to
    // "0" so that it is not linked a second time. reopen() comes last because it unloads this
    // window.
    G().ProfileId = r.profileId;
    lblRegistrationNo->setText(QStringLiteral("0"));
    ui::msgBox(QStringLiteral("One record is saved/Update ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    reopen();
}

void frmGuestProfile::cmdUpdate_Click()
{
    // Profile number 0 means that no profile is chosen, so there is nothing to replace.
    if (G().ProfileId == 0) {
        ui::msgBox(QStringLiteral("Please select a data to update ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    if (!membershipAccepted())
        return;
    ProfileSaveResult r;
    const GuestProfile p = page();
    {
        // The inner block ends before the success message, so the busy pointer is gone by the time
        // the clerk has to answer it.
        BusyPointer busy;
        // A failure keeps the stored profile and its stays as they were, and
        // the page as it is, so that nothing typed is lost.
        if (!ui::guarded([&] { r = replaceProfile(db(), p, lblRegistrationNo->text()); },
                         QStringLiteral("The profile could not be updated")))
            return;
    }
    lblRegistrationNo->setText(QStringLiteral("0"));
    ui::msgBox(QStringLiteral("One record is saved/Update ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    reopen();
}

// ------------------------------------------------------------------ hand-overs

void frmGuestProfile::cmdAddToReg_Click()
{
    // An empty title counts as no guest on the page, even if names are typed. The registration
    // receives the profile number besides the page; the booking below is built from the page
    // alone.
    if (cboTitle->currentText().isEmpty() || G().ProfileId == 0) {
        ui::msgBox(QStringLiteral("Select a guest then add..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    windows::open(QStringLiteral("frmhotel2"), registrationFromProfile(db(), page(), G().ProfileId));
}

void frmGuestProfile::cmdAddToRes_Click()
{
    if (cboTitle->currentText().isEmpty() || G().ProfileId == 0) {
        ui::msgBox(QStringLiteral("Select a guest then add..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    windows::open(QStringLiteral("frmhotel1"), reservationFromProfile(db(), page()));
}

void frmGuestProfile::cboCompany_Click()
{
    // A company without a stored address leaves the office group as typed; a known one overwrites
    // all nine office fields.
    const std::optional<ProfileAddress> a = companyAddress(db(), cboCompany->currentText());
    if (!a)
        return;
    txtAddress2->setText(a->address);
    txtPostalCode2->setText(a->postalCode);
    txtState2->setText(a->state);
    setComboText(cboCountry2, a->country);
    setComboText(cboCity2, a->city);
    txtTelephone2->setText(a->telephone);
    txtMobile2->setText(a->mobile);
    txtFAX2->setText(a->fax);
    txtEmail2->setText(a->email);
}

void frmGuestProfile::takeHandOver(const QVariantMap& how)
{
    // New runs first because it empties the page and would wipe the handed-over texts. The tab and
    // the frame follow, then the named controls, and the focus last, since New itself moves it to
    // the title.
    if (how.value(handover::kNew).toBool())
        cmdNew_Click();
    if (how.contains(QStringLiteral("SSTabProfile")))
        SSTabProfile->setCurrentIndex(how.value(QStringLiteral("SSTabProfile")).toInt());
    if (how.contains(QStringLiteral("FrameMain")))
        FrameMain->setEnabled(how.value(QStringLiteral("FrameMain")).toBool());
    for (auto it = how.cbegin(); it != how.cend(); ++it) {
        // Keys are matched to controls by object name. Entries that name no control, such as the
        // New and focus keys, find nothing and are skipped; the kind of control found decides how
        // its value is converted.
        QWidget* w = findChild<QWidget*>(it.key());
        if (!w || it.key() == QLatin1String("SSTabProfile") || it.key() == QLatin1String("FrameMain"))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(it.value().toString());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            setComboText(c, it.value().toString());
        else if (auto* d = qobject_cast<QDateEdit*>(w))
            d->setDate(it.value().toDate());
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(it.value().toString());
    }
    if (how.contains(handover::kFocus))
        focusTo(findChild<QWidget*>(how.value(handover::kFocus).toString()));
}

// ------------------------------------------------------------------ search

void frmGuestProfile::cmdSearch_Click() { prcSearchProfile(); }

void frmGuestProfile::prcSearchProfile()
{
    // The three pairs of field and value are handed over as they are, without a test here for
    // pairs left empty.
    const QVector<ProfileCondition> conditions = {{cboParameter1->currentText(), txtValue1->text()},
                                                  {cboParameter2->currentText(), txtValue2->text()},
                                                  {cboParameter3->currentText(), txtValue3->text()}};
    RecordSet rs = searchProfiles(db(), conditions);
    if (rs.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry record not foud ...!!!"), ui::Icon::Information, QStringLiteral("Message"),
                       ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            // A search without a hit leaves the previous results in the list. Yes empties the
            // first value alone for another try; the second and third conditions stay.
            txtValue1->clear();
            focusTo(txtValue1);
        } else {
            focusTo(cmdClose);
        }
        return;
    }
    IsViewProfileDate->clear();
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells{QString::number(r + 1)};
        // The list's columns are the read's after its id, in their order.
        for (int c = 1; c < rs.columnCount(); ++c)
            cells << variantText(rs.row(r).field(c));
        auto* item = new QTreeWidgetItem(IsViewProfileDate, cells);
        // The first column shows a running number, so the profile's real number has to travel in
        // the tag, where the double-click reads it.
        item->setData(0, Qt::UserRole, int(variantNumber(rs.at(r, "fldID"))));
    }
}

void frmGuestProfile::IsViewProfileDate_DblClick()
{
    const QTreeWidgetItem* item = IsViewProfileDate->currentItem();
    if (!item)
        return;
    // The number must be set before prcFilldata(), which loads by it. prcRefresh() goes ahead of
    // the load so that nothing of the profile shown before remains where the stored one has no
    // valid date or is not found.
    G().ProfileId = item->data(0, Qt::UserRole).toInt();
    SSTabProfile->setCurrentIndex(0);
    FrameMain->setEnabled(true);
    prcRefresh();
    prcFilldata();
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(true);
    focusTo(cboTitle);
}

}  // namespace hotel
