// The Company tab of frmVendor: the record, its search and list, the
// reference/service/VAT override and the company-list previews.

#include "frmvendor.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/linepick.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "sales/companylists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace hotel {

using sales::CompanyResult;
using ui::Icon;

namespace {

// Role under which column 0 of an LV1 row carries the company's VID beside the visible texts.
// Roles from Qt::UserRole upwards are the ones Qt leaves to the application.
constexpr int kVidRole = Qt::UserRole + 1;

// Reads the global at each call, so a save gets the user id that stands at that moment, not one
// kept from the opening of the window.
QString user() { return variantText(G().UserId); }

}  // namespace

// Update is disabled here, which also makes companyOnTab() answer 0: the override frame cannot act
// on the company edited before while a new one is being typed.
void frmVendor::cmdNew_Click()
{
    prcEnableCompanyFields(true);
    cmdUpdate->setEnabled(false);
    cmdSearch->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
    prcClearCompanyFields();
    LV1->clear();
    // The signed-on user and the two default percentages go in after prcClearCompanyFields, so
    // that the clearing cannot wipe them.
    CboUserId->setEditText(user());
    txtService->setText(DefaultServicePct.toString());
    txtVAT->setText(DefaultVatPct.toString());
    txtRegName->setFocus();
}

void frmVendor::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // One snapshot of the boxes serves the check, the save and the messages, so what was checked
    // is what gets stored.
    const sales::CompanyFields c = companyFields();
    const sales::EntryCheck check = sales::checkCompanyEntry(c);
    if (check.kind == sales::EntryCheck::Missing) {
        ui::msgBox(check.message, Icon::None, QString());
        // check.field is an index in the order companyField() uses, which lets the focus land on
        // the very box that is missing.
        companyField(check.field)->setFocus();
        return;
    }
    if (check.kind == sales::EntryCheck::BlankBusinessType) {
        // Said nowhere: the next Save stores "null".
        txtBusinessType->setText(QStringLiteral("null"));
        return;
    }
    const CompanyResult r = sales::saveCompany(db(), c, user());
    switch (r.kind) {
    case CompanyResult::Saved: break;
    // The one refusal that a single box can cure, so the focus goes to the short name. After the
    // other refusals the focus stays put; either way the entries are kept for another try.
    case CompanyResult::DuplicateShortName:
        ui::msgBox(sales::companyMessage(r, c.shortName), Icon::Critical, QStringLiteral("Warning"));
        txtFullName->setFocus();
        return;
    default:
        ui::msgBox(sales::companyMessage(r, c.shortName), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // The two names are trimmed in their boxes before the list row is added; Next later takes the
    // short name from txtFullName, so it passes on the trimmed form.
    txtRegName->setText(c.regName.trimmed());
    txtFullName->setText(c.shortName.trimmed());
    prcAddCompanyRow();
    // currentItem() is used without a null test: prcAddCompanyRow must leave the row it added as
    // the current one, or the VID lands on another row or the call fails.
    LV1->currentItem()->setData(0, kVidRole, r.vid);
    ui::msgBox(QStringLiteral("All information saved successfully"), Icon::None, QStringLiteral("Saved"));
    // With Save off, a second click cannot send the same company again. The boxes are locked but
    // not emptied, because Next still needs the short name.
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    prcEnableCompanyFields(false);
    cmdNext->setFocus();
}

void frmVendor::cmdSearch_Click()
{
    frameCompanySearch->show();
    txtCompSearch->setFocus();
}

void frmVendor::cmdSearchOk_Click()
{
    LV1->clear();
    const RecordSet rs = sales::findCompanies(db(), txtCompSearch->text());
    // The list's twenty columns, each read by its name.
    const QStringList percentages = {QStringLiteral("Service"), QStringLiteral("VAT")};
    for (const RecordRow& row : rs.each()) {
        QStringList cols;
        for (const QString& column : sales::companyListColumns()) {
            // A NULL percentage becomes an empty cell, not 0, so the list keeps "none stored"
            // apart from a stored zero.
            const QVariant v = row.value(column);
            // Service and VAT as plain numbers (10, 7.5).
            cols << (percentages.contains(column) ? (v.isNull() ? QString() : Money::fromSql(v).toString())
                                                  : variantText(v));
        }
        auto* item = new QTreeWidgetItem(LV1, cols);
        item->setData(0, kVidRole, row.value("VID"));
    }
    // Edit, which gets the focus, takes the company the list stands on.
    formkit::standOnFirstLine(LV1);
    // Search stays off until Cancel enables it again. This happens for an empty result too, and
    // Edit then has no current row to copy.
    cmdSearch->setEnabled(false);
    frameCompanySearch->hide();
    cmdEdit->setFocus();
}

void frmVendor::cmdSearchCancel_Click() { frameCompanySearch->hide(); }

// Copies the current list row into the boxes, then looks up the VID by the short name now in the
// box. With no current row the lookup uses whatever short name the box already holds.
void frmVendor::cmdEdit_Click()
{
    prcEnableCompanyFields(true);
    if (QTreeWidgetItem* row = LV1->currentItem()) {
        // Columns 0 to 16 follow the order of companyField(); 17, 18 and 19 are the reference,
        // service charge and VAT, which makes up the twenty. A change in the column order of
        // sales::companyListColumns() must be matched here.
        for (int i = 0; i < 17; ++i)
            setFieldText(companyField(i), row->text(i));
        CboUserId->setEditText(row->text(17));
        txtService->setText(row->text(18));
        txtVAT->setText(row->text(19));
        lblSC->setText(row->text(18) + QStringLiteral("  %"));
        lblVat->setText(row->text(19) + QStringLiteral("  %"));
        // Column 1 is the short name as listed, kept as the tag so that it outlives any retyping
        // in the box.
        txtFullName->setProperty("tag", row->text(1));
    }
    const qint64 vid = sales::companyIdByShortName(db(), txtFullName->text());
    if (vid <= 0) {
        ui::msgBox(QStringLiteral("First Search Data which you want to Edit"), Icon::None, QString());
        return;
    }
    // The id is written before Update is enabled and shown, since from then on companyOnTab()
    // hands out this box's value.
    txtVendorId->setText(QString::number(vid));
    cmdUpdate->setEnabled(true);
    showUpdate(cmdEdit, cmdUpdate, true);
    txtVendorNo->setText(txtFullName->text());
    txtSearchOffer->setText(txtFullName->text());
}

// There is no checkCompanyEntry step as in Save: what updateCompany turns down comes back as a
// result kind. After a refusal the boxes keep what was typed and Update stays available.
void frmVendor::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const sales::CompanyFields c = companyFields();
    const CompanyResult r = sales::updateCompany(db(), vendorId(), c, user());
    switch (r.kind) {
    case CompanyResult::Updated: break;
    case CompanyResult::NotOwner:
        ui::msgBox(sales::companyMessage(r, c.shortName), Icon::Information, QStringLiteral("Warning"));
        // No box can cure this refusal, so the focus goes to Cancel.
        cmdCancel->setFocus();
        return;
    case CompanyResult::DuplicateShortName:
        ui::msgBox(sales::companyMessage(r, c.shortName), Icon::Critical, QStringLiteral("Warning"));
        txtFullName->setFocus();
        return;
    default:
        ui::msgBox(sales::companyMessage(r, c.shortName), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("Company Information Update Successfully"), Icon::None, QStringLiteral("Update"));
    cmdCancel_Click();
    showUpdate(cmdEdit, cmdUpdate, false);
    prcEnableCompanyFields(false);
}

// Besides emptying the boxes it swaps Update back for Edit, and with Update hidden companyOnTab()
// answers 0. cmdUpdate_Click also ends through here.
void frmVendor::cmdCancel_Click()
{
    prcClearCompanyFields();
    prcEnableCompanyFields(false);
    cmdNew->setEnabled(true);
    cmdSearch->setEnabled(true);
    showUpdate(cmdEdit, cmdUpdate, false);
    cmdSave->setEnabled(false);
}

void frmVendor::cmdNext_Click()
{
    // Tabs count from 0, so 1 is "Contact Person".
    SSTab1->setCurrentIndex(1);
    txtVendorNo->setText(txtFullName->text());
    // Shown before it gets the focus, because a hidden button cannot take it at once.
    cmdConNew->show();
    cmdConNew->setFocus();
}

void frmVendor::cmdExit_Click() { Unload(); }

// Every local box is overwritten, also by a blank one. setEditText lets a city or country through
// that is not among the combo's items.
void frmVendor::cmdFront_Click()
{
    txtAddress2->setText(txtAddress1->text());
    txtAddress22->setText(txtAddress11->text());
    txtZip2->setText(txtZip1->text());
    cboCity2->setEditText(cboCity1->currentText());
    cboCountry2->setEditText(cboCountry1->currentText());
}

void frmVendor::cmdBack_Click()
{
    txtAddress1->setText(txtAddress2->text());
    txtAddress11->setText(txtAddress22->text());
    txtZip1->setText(txtZip2->text());
    cboCity1->setEditText(cboCity2->currentText());
    cboCountry1->setEditText(cboCountry2->currentText());
}

// ---------------------------------------------------------------- reference, service and VAT

// The company the tab holds for update: the one Edit found, while Update is
// shown and enabled. A company saved or typed since (New disables Update), or
// the tab emptied by Cancel, is not the company of txtVendorId, which keeps
// the last one edited.
qint64 frmVendor::companyOnTab() const
{
    // isHidden() asks whether the button itself was hidden. isVisible() would also be false while
    // another tab is in front or the window is not yet shown. Example: after Edit finds VID 12
    // this gives 12; after New, which disables Update, it gives 0.
    return !cmdUpdate->isHidden() && cmdUpdate->isEnabled() ? vendorId() : 0;
}

void frmVendor::cmdOwner_Click()
{
    if (txtRegName->text().isEmpty() || companyOnTab() <= 0)
        return;
    FramePP->show();
    txtUserID->setFocus();
}

// The state of the three boxes while nobody is identified: the percentages are locked, and the
// reference stays open only for a marketing right of 1.
void frmVendor::lockOverrideBoxes()
{
    txtService->setEnabled(false);
    txtVAT->setEnabled(false);
    CboUserId->setEnabled(m_mm == 1);
}

void frmVendor::cboUserOk_Click()
{
    const sales::IdentifyResult r =
        sales::identifyReference(db(), CboUserId->currentText(), txtUserID->text(), txtUserPW->text());
    switch (r.kind) {
    case sales::IdentifyResult::BlankId:
        ui::msgBox(QStringLiteral("User ID is blank ...!!!"), Icon::Information, QStringLiteral("Warning"));
        txtUserID->setFocus();
        return;
    case sales::IdentifyResult::BlankPassword:
        ui::msgBox(QStringLiteral("Password is blank ...!!!"), Icon::Information, QStringLiteral("Warning"));
        txtUserPW->setFocus();
        return;
    case sales::IdentifyResult::Identified:
        // Keeps the id that identifyReference returned, not the typed text; cmdChOwner_Click hands
        // it to changeReference.
        m_identified = r.userId;
        CboUserId->setEnabled(true);
        txtService->setEnabled(true);
        txtVAT->setEnabled(true);
        ui::msgBox(QStringLiteral("Now you can change the company Reference/Service/VAT ...!!!"), Icon::Information,
                   QStringLiteral("Message"));
        CboUserId->setFocus();
        return;
    case sales::IdentifyResult::Refused: break;
    }
    // A refused try also drops an earlier identification. The reference box is then locked even
    // for a marketing right of 1, until closing the frame runs lockOverrideBoxes().
    m_identified.clear();
    ui::msgBox(QStringLiteral("Invalid User ID or Password please try again...!!!"), Icon::Information,
               QStringLiteral("Warning"));
    txtUserID->clear();
    txtUserPW->clear();
    txtService->setEnabled(false);
    txtVAT->setEnabled(false);
    CboUserId->setEnabled(false);
    txtUserID->setFocus();
}

void frmVendor::cmdChOwner_Click()
{
    if (companyOnTab() <= 0)
        return;
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // Two users go along: the one identified in the frame and the one signed on. The frame must
    // therefore still be open, as closing it empties m_identified.
    const sales::OverrideResult r = sales::changeReference(db(), companyOnTab(), CboUserId->currentText(),
                                                           txtService->text(), txtVAT->text(), m_identified, user());
    switch (r.kind) {
    case sales::OverrideResult::Changed:
    case sales::OverrideResult::OwnerChanged:
    // An unchanged result counts as success and gets the same message as a real change.
    case sales::OverrideResult::Unchanged: break;
    case sales::OverrideResult::Vanished:
        ui::msgBox(sales::companyMessage(CompanyResult{CompanyResult::Vanished}, {}), Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case sales::OverrideResult::BadNumber:
        ui::msgBox(r.refusal, Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case sales::OverrideResult::NotOwner:
        ui::msgBox(QStringLiteral("You can't update this company information...!!!"), Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("The company Reference/Service/VAT has been changed successfully ...!!!"),
               Icon::Information, QStringLiteral("Message"));
    // The listed rows may still show the old reference and percentages, so they are dropped and a
    // new search must fetch them again.
    LV1->clear();
    cboUserCan_Click();
}

// Closing the frame ends the identification, whether by Cancel or after a successful change, so
// the next override has to ask for id and password again.
void frmVendor::cboUserCan_Click()
{
    txtUserID->clear();
    txtUserPW->clear();
    FramePP->hide();
    m_identified.clear();
    lockOverrideBoxes();
}

// ---------------------------------------------------------------- previews

void frmVendor::cmdpreview_Click()
{
    BusyPointer busy;
    // Takes vendorId(), not companyOnTab(), so the single-company print follows the company last
    // edited even after Cancel.
    const sales::ListPrint p = sales::companyDiscountList(OptSingle->isChecked(), vendorId());
    if (p.refused) {
        ui::msgBox(sales::noCompanyText(), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    report::ReportLaunch(CrystalReport1, p.request);
}

void frmVendor::cmdPreview2_Click()
{
    BusyPointer busy;
    // The contact tables are rebuilt before the list is requested, and companyList receives the
    // result of that rebuild.
    const sales::ContactTexts written = sales::rebuildContactTables(db());
    // The reference as the box shows it: Save stores it as typed, so a
    // reference kept with a blank around it is matched with that blank.
    const sales::ListPrint p =
        sales::companyList(db(), OptSingle2->isChecked(), vendorId(), CboUserId->currentText(), written);
    if (p.refused) {
        ui::msgBox(sales::noCompanyText(), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    report::ReportLaunch(CrystalReport1, p.request);
}

}  // namespace hotel
