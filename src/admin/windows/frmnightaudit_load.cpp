// frmNightAudit: the load (its lists and the user's rights) and the
// module-rights buttons.

#include "frmnightaudit.h"

#include "core/globals.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>

namespace hotel {

// Works on widgets that already exist: the lists are filled first, then one reading of the user's
// rights goes to the three rights loaders, so reports, sections and admin entries are judged on
// the same answer.
void frmNightAudit::Form_Load()
{
    resize(762, 513);   // 11430 x 7695 twips
    move(0, 0);
    RightsValue = 1;
    dtpYear->setDate(G().BusinessDate);
    lblUserId->setText(variantText(G().UserId));
    LoadHubLists();
    const admin::HubRights rights = admin::readHubRights(db(), variantText(G().UserId));
    LoadReportRights(rights);
    LoadSectionRights(rights);
    LoadAdminRights(rights);
}

namespace {

// Adds the first column of every row; NULLs are left out.
void addRows(QComboBox* c, const RecordSet& rs)
{
    // Rows are appended below what the list already holds, so the caller clears it, puts in its
    // fixed items and picks the selection. A text that is empty but not NULL still becomes a blank
    // item.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            c->addItem(variantText(row.field(0)));
}

// The restaurant's item catalogue comes with the restaurant; until then its
// two lists stay empty.
bool tableInstalled(Database& d, const QString& table) { return !d.raw().record(table).isEmpty(); }

}  // namespace

// Each list is cleared just before it is filled, so loading again does not double its items.
void frmNightAudit::LoadHubLists()
{
    Database& d = db();
    cboCountryGstList->clear();
    cboCountryGstList->addItems({QStringLiteral("All"), QStringLiteral("N/A")});
    addRows(cboCountryGstList, d.query(QStringLiteral("select Nat from tblCountry ORDER BY Nat")));
    cboCountryGstList->setCurrentIndex(0);

    cboCompanyGstList->clear();
    cboCompanyGstList->addItems({QStringLiteral("All"), QStringLiteral("N/A")});
    // One item per company row after the two fixed ones, the private guests'
    // company "N/A" among them.
    addRows(cboCompanyGstList, d.query(QStringLiteral("Select FullName,comOwner From MKTVendors Order by FullName")));
    cboCompanyGstList->setCurrentIndex(0);

    cboMKTReferance->clear();
    cboMKTReferance->addItem(QStringLiteral("All"));
    // "All" is added before the query, so this list has a first item to select even when no row
    // comes back.
    addRows(cboMKTReferance, d.query(QStringLiteral("Select Distinct(comOwner) From MKTVendors Order by comOwner")));
    cboMKTReferance->setCurrentIndex(0);

    // The next three lists are filled only when their source has rows.
    RecordSet sources = d.query(QStringLiteral("SELECT DISTINCT (Local) From re_list order by Local"));
    // With no rows the list is not cleared either: it keeps whatever it held before this load.
    if (!sources.isEmpty()) {
        cboMISReferance->clear();
        cboMISReferance->addItem(QStringLiteral("All"));
        addRows(cboMISReferance, sources);
        cboMISReferance->setCurrentIndex(0);
    }
    if (tableInstalled(d, QStringLiteral("Menu"))) {
        // These two lists get no "All" item, so the first value returned is the one selected. The
        // queries have no ORDER BY, so which value that is depends on the database.
        for (auto [combo, column] : {std::pair{cboKType, "kitchen"}, std::pair{cboItemName, "repname"}}) {
            RecordSet rs = d.query(QStringLiteral("Select Distinct %1 from Menu").arg(QLatin1String(column)));
            if (rs.isEmpty())
                continue;
            combo->clear();
            addRows(combo, rs);
            combo->setCurrentIndex(0);
        }
    }
}

// Puts the user's level for each report into the "tag" property of its option. Every option with a
// report name must already be built, as the result of option() is used unchecked.
void frmNightAudit::LoadReportRights(const admin::HubRights& r)
{
    if (!r.hasReportRows) {
        // Every report keeps its empty level and refuses.
        OptNoPermission->setEnabled(true);
        OptNoPermission->setChecked(true);
        OptSingleDate->setEnabled(false);
        OptMultiDate->setEnabled(false);
        return;
    }
    // Each option takes the level of its own report; a report without a row
    // keeps the empty level, which refuses.
    for (const admin::hub::ReportOption& o : admin::hub::reportOptions())
        if (!o.reportName.isEmpty())
            option(o.control)->setProperty("tag", r.reportLevel(o.reportName));
}

// Three outcomes: without any module rows all five choices are hidden; a module found in the rows
// has its choice shown; a module absent from existing rows leaves its choice as it was. With a row
// for Marketing alone, OptMarketing is shown and the other four are not touched.
void frmNightAudit::LoadSectionRights(const admin::HubRights& r)
{
    // The names must match, letter for letter, the module names the "Ok" handlers below store,
    // such as "Housekeeping" in one word.
    const std::pair<const char*, QRadioButton*> choices[] = {{"Admin", OptAdmin},
                                                              {"Front Office", OptFrontOffice},
                                                              {"Restaurant", OptRestaurant},
                                                              {"Housekeeping", OptHouseKeeping},
                                                              {"Marketing", OptMarketing}};
    for (const auto& [module, choice] : choices) {
        if (!r.hasModuleRows)
            choice->setVisible(false);
        else if (r.modules.contains(QString::fromLatin1(module)))
            choice->setVisible(true);
    }
}

// Follows the same three outcomes as the section choices, entry by entry, matching on the entry's
// right.
void frmNightAudit::LoadAdminRights(const admin::HubRights& r)
{
    for (const admin::hub::Entry& e : admin::hub::entries()) {
        // Headings and entries that name no right keep their visibility whatever the user's rows
        // say.
        if (e.heading || e.section != admin::hub::Section::Admin || e.right.isEmpty())
            continue;
        if (!r.hasAdminRows)
            entry(e.control)->setVisible(false);
        else if (r.adminOptions.contains(e.right))
            entry(e.control)->setVisible(true);
    }
    // The frame depends on there being any admin row at all, not on one particular right; when
    // there are rows it is left as it stands.
    if (!r.hasAdminRows)
        FrameReverseCheckIn->setVisible(false);
}

// ---- module rights

void frmNightAudit::tickClicked(QCheckBox* tick)
{
    // A tick in the grey state keeps the value it found.
    if (tick->checkState() == Qt::Checked)
        RightsValue = 1;
    else if (tick->checkState() == Qt::Unchecked)
        RightsValue = 0;
}

// All six ticks write the same RightsValue, so it holds the state of the last one clicked,
// whichever section that was in.
void frmNightAudit::ChkAdminOk_Click() { tickClicked(ChkAdminOk); }
void frmNightAudit::ChkFrontAll_Click() { tickClicked(ChkFrontAll); }
void frmNightAudit::ChkHKAll_Click() { tickClicked(ChkHKAll); }
void frmNightAudit::ChkMarketingAll_Click() { tickClicked(ChkMarketingAll); }
void frmNightAudit::ChkAuditAll_Click() { tickClicked(ChkAuditAll); }
void frmNightAudit::ChkRestAll_Click() { tickClicked(ChkRestAll); }

// Shared by the six "Ok" buttons: checks that a user is named, takes the value from the section's
// own tick, stores it and reports the outcome.
void frmNightAudit::storeModuleRight(QPushButton* ok, QCheckBox* tick, const QString& module)
{
    const QString user = lblUserId2->text().trimmed();
    if (user.isEmpty()) {
        ui::msgBox(QStringLiteral("Please select an user id ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    // Reads this section's tick again, because RightsValue may come from another section. If
    // ChkFrontAll was cleared last (0) and ChkHKAll is ticked, cmdHkOk sets 1 here and stores a
    // grant; were ChkHKAll grey, the 0 would remain and be stored.
    tickClicked(tick);
    admin::ModuleRightData d;
    d.grantor = variantText(G().UserId);
    d.userId = user;
    d.module = module;
    d.granted = RightsValue == 1;
    // The admin:: prefix is needed: without it the name would mean this member function. Each
    // refusal returns from its case, leaving the button enabled for another press; only Stored
    // goes on below.
    switch (admin::storeModuleRight(db(), d).kind) {
    case admin::ModuleRightResult::NoUser:
        ui::msgBox(QStringLiteral("Please select an user id ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case admin::ModuleRightResult::Unknown:
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return;
    case admin::ModuleRightResult::NotAllowed:
        ui::msgBox(QStringLiteral("You have no permission to change user permissions ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    case admin::ModuleRightResult::Stored: break;
    }
    ui::msgBox(QStringLiteral("User permission is fixed ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    ok->setEnabled(false);
}

// Each handler ties a button to the tick of the same section and to its module name; a mismatched
// tick would store another section's choice.
void frmNightAudit::cmdAdminOk_Click() { storeModuleRight(cmdAdminOk, ChkAdminOk, QStringLiteral("Admin")); }
void frmNightAudit::cmdFoOk_Click() { storeModuleRight(cmdFoOk, ChkFrontAll, QStringLiteral("Front Office")); }
void frmNightAudit::cmdHkOk_Click() { storeModuleRight(cmdHkOk, ChkHKAll, QStringLiteral("Housekeeping")); }
void frmNightAudit::cmdMaOk_Click() { storeModuleRight(cmdMaOk, ChkMarketingAll, QStringLiteral("Marketing")); }
void frmNightAudit::cmdNaOk_Click() { storeModuleRight(cmdNaOk, ChkAuditAll, QStringLiteral("Night Audit")); }
void frmNightAudit::cmdReOk_Click() { storeModuleRight(cmdReOk, ChkRestAll, QStringLiteral("Restaurant")); }

}  // namespace hotel
