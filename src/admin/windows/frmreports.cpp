#include "frmreports.h"

#include "frmuserpesk.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace hotel {

using formkit::make;

namespace {

struct ReportDef {
    const char* caption;
    const char* stored;
    const char* label;
    const char* no;
    const char* single;
    const char* multi;
    bool hidden;
    int side, place;  // the tab's left (0) or right (1) column and the place in it, from the top
};

// In ascending order of the stored names.
const ReportDef kReports[] = {
    {"Banquet", "Banquet", "lblBanquet", "OptBanquetNo", "OptBanquetSingle", "OptBanquetMulti", false, 1, 6},
    {"Daily Collection", "Daily Collection", "lblDailyCollection", "OptDailyCollectionNo", "OptDailyCollectionSingle",
     "OptDailyCollectionMulti", false, 0, 2},
    {"Daily Collection All", "Daily Collection All", "lblDailyCollectionAll", "OptDailyCollectAllNo",
     "OptDailyCollectAllSingle", "OptDailyCollectAllMulti", false, 0, 3},
    {"Foreign Exchange", "Foreign Exchange", "lblForeignExchange", "OptForeignExchangeNo", "OptForeignExchangeSingle",
     "OptForeignExchangeMulti", false, 1, 4},
    {"Front Office Cash", "Front Office Cash", "lblFrontOfficeCash", "OptFrontOfficeCashNo", "OptFrontOfficeCashSingle",
     "OptFrontOfficeCashMulti", false, 1, 3},
    {"Rest (Qird)", "Guest Ledger Control", "lblGuestLedgerControl", "OptGuestLedgerControlNo",
     "OptGuestLedgerControlSinglr", "OptGuestLedgerControlMulti", true, 0, 9},
    {"Housekeeping", "Housekeeping", "lblHousekeeping", "OptHousekeepingNo", "OptHousekeepingSingle",
     "OptHousekeepingMulti", false, 1, 5},
    {"Item Wise Revenue", "Item Wise Revenue", "lblItemWiseRevenue", "OptItemWiseRevenueNo", "OptItemWiseRevenueSingle",
     "OptItemWiseRevenueMulti", false, 1, 1},
    {"Monthly/Daily Sales", "Night Audit", "lblNightAudit", "OptNightAuditNo", "OptNightAuditSingle",
     "OptNightAuditMulti", false, 1, 8},
    {"Booking Revenue RW", "Recapitulation", "lblRecapitulation", "OptRecapitulationNo", "OptRecapitulationSingle",
     "OptRecapitulationMulti", false, 0, 4},
    {"Restaurant Reports", "Restaurant", "lblRestaurant", "OptRestaurantNo", "OptRestaurantSingle",
     "OptRestaurantMulti", false, 0, 5},
    {"Bakery Reports", "Restaurant1", "lblRestaurant_B", "OptlblRestaurantBNO", "OptlblRestaurantBSingle",
     "OptlblRestaurantBMulti", true, 0, 6},
    {"Tolvex Bar Reports", "Restaurant2", "lblRestaurant_K", "OptlblRestaurantKNo", "OptlblRestaurantKSingle",
     "OptlblRestaurantKMulti", false, 0, 7},
    {"Rest (Velmor)", "Restaurant3", "lblRestaurant_R", "OptlblRestaurantRNo", "OptlblRestaurantRSingle",
     "OptlblRestaurantRMulti", true, 0, 8},
    {"Revenue Statement", "Revenue Statement", "lblRevenueStatement", "OptRevenueStatementNo",
     "OptRevenueStatementSingle", "OptRevenueStatementMulti", false, 0, 1},
    {"F & B Revenue", "Room And FNB", "lblRoomAndFNB", "OptRoomAndFNBNo", "OptRoomAndFNBSingle", "OptRoomAndFNBMulti",
     false, 1, 9},
    {"Room Wise Revenue", "Room Wise Revenue", "lblRoomWiseRevenue", "OptRoomWiseRevenueNo", "OptRoomWiseRevenueSingle",
     "OptRoomWiseRevenueMulti", false, 1, 2},
    {"SPA Service", "SPA Service", "lblServiceCharge", "OptServiceChargeNo", "OptServiceChargeSingle",
     "OptServiceChargeMulti", false, 0, 10},
    {"Void Report", "Void Report", "lblGovtVAT", "OptGovtVATNo", "OptGovtVATSingle", "OptGovtVATMulti", false, 1, 7},
};

struct OptionDef {
    const char* stored;
    const char* caption;
    const char* label;
    const char* yes;
    const char* no;
    bool hidden;
};

// In ascending order of the stored names, ignoring case.
const OptionDef kOptions[] = {
    {"BanquetRebill", "Banquet Rebill", "lblBanquetRebill", "OptBanquetRebillYes", "OptBanquetRebillNo", false},
    {"CurrencyEntry", "Currency Add/Edit/Delete", "lblCurrencyAddEditDelete", "OptCurrencyAddEditDeleteYes",
     "OptCurrencyAddEditDeleteNo", false},
    {"CurrencyEntryExchange", "Foreign Exchange Entry", "lblForeignExchangeEntry", "OptForeignExchangeEntryYes",
     "OptForeignExchangeEntryNo", false},
    {"DayClose", "Rest Rebill (Qird)", "lblDayClose", "OptDayCloseYes", "OptDayCloseNo", true},
    {"FrontRebill", "Front Office Rebill", "lblFrontOfficeRebill", "OptFrontOfficeRebillYes", "OptFrontOfficeRebillNo",
     false},
    {"GiftShopMenuEntry", "Gift Shop Menu Entry", "lblGiftShopMenuEntry", "OptGiftShopMenuEntryYes",
     "OptGiftShopMenuEntryNo", true},
    {"HKMenuEntry", "House Keeping Menu Entry", "lblHKMenuEntry", "OptHKMenuEntryYes", "OptHKMenuEntryNo", false},
    {"HKRebill", "House Keeping Rebill", "lblHKRebill", "OptHKRebillYes", "OptHKRebillNo", false},
    {"ManuallyDataBackup", "Manually Data Backup", "lblManuallyDataBackup", "OptManuallyDataBackupYes",
     "OptManuallyDataBackupNo", false},
    {"ManuallyDataDelete", "Manually Data Delete", "lblManuallyDataDelete", "OptManuallyDataDeleteYes",
     "OptManuallyDataDeleteNo", false},
    {"RestaurantMenuEntry", "Restaurant Menu Entry", "lblRestaurantMenuEntry", "OptRestaurantMenuEntryYes",
     "OptRestaurantMenuEntryNo", false},
    {"RestRebill", "Rebill (Restaurant)", "lblRestRebill", "OptRestRebillYes", "OptRestRebillNo", false},
    {"RestRebill1", "Rebill (Bakery)", "lblRestRebill_B", "OptRestBRebillYes", "OptRestBRebillNo", true},
    {"RestRebill2", "Rebill (Tolvex Bar)", "lblRestRebill_K", "OptRestKRebillYes", "OptRestKRebillNo", false},
    {"RestRebill3", "Rest Rebill (Velmor)", "lblRestRebill_R", "OptRestRRebillYes", "OptRestRRebillNo", true},
    {"ReverseCheck", "Reverse Check In", "lblReverseCheck", "OptReverseCheckYes", "OptReverseCheckNo", false},
    {"RoomEntry", "Room Entry", "lblRoomEntry", "OptRoomEntryYes", "OptRoomEntryNo", false},
    {"ServiceModify", "Service Modify", "lblServiceModify", "OptServiceModifyYes", "OptServiceModifyNo", false},
    {"ServiceVatDoller", "Service/Vat/Doller", "lblServiceVatDoller", "OptServiceVatDollerYes", "OptServiceVatDollerNo",
     false},
    {"UserReport", "SPA Rebill", "lblUserReport", "OptUserReportYes", "OptUserReportNo", false},
    {"WaiterEntry", "Waiter Entry", "lblWaiterEntry", "OptWaiterEntryYes", "OptWaiterEntryNo", false},
};

struct MarketingDef {
    const char* stored;
    const char* label;
    const char* no;
    const char* yes;
    int place;  // from the top of the tab
};

const MarketingDef kMarketing[] = {
    {"All Company List", "lblAllCompanyList", "OptAllCompanyListNo", "OptAllCompanyListYes", 1},
    {"Date To Date All Reports", "lblDateToDateAllReportsMKT", "OptDateToDateAllReportsMKTNo",
     "OptDateToDateAllReportsMKTYes", 3},
    {"Date To Date User Wise", "lblDateToDateUserWiseMKT", "OptDateToDateUserWiseMKTNo", "OptDateToDateUserWiseMKTYes", 4},
    {"Referance Wise Company List", "lblReferanceWiseCompanyList", "OptReferanceWiseCompanyListNo",
     "OptReferanceWiseCompanyListYes", 2},
};

const QString kMessage = QStringLiteral("Message");

// What every rights save answers when it stored nothing (the kinds of
// RightsSaveResult and ModuleRightResult are the same four); true when it
// stored. `noUser` asks for the user again.
template <class Result>
bool rightsStored(typename Result::Kind kind, const std::function<void()>& noUser)
{
    switch (kind) {
    case Result::Stored: return true;
    case Result::NoUser: noUser(); return false;
    case Result::Unknown:
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return false;
    case Result::NotAllowed:
        ui::msgBox(QStringLiteral("You have no permission to change user permissions ...!!!"), ui::Icon::Information,
                   kMessage);
        return false;
    }
    return false;
}

}  // namespace

frmReports::frmReports(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmReports"));
    setWindowTitle(QStringLiteral("Permission Form ..."));
    CboUserId = make<QComboBox>(this, "CboUserId");
    CboUserId->setEditable(true);
    CboUserId->setInsertPolicy(QComboBox::NoInsert);
    ssTabPermission = make<QTabWidget>(this, "ssTabPermission");
    cmdSaveUpdate = make<QPushButton>(this, "cmdSaveUpdate", QStringLiteral("&Save && Update"));
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));

    QStringList captions;
    QList<bool> hidden;
    QList<QPoint> places;
    for (const ReportDef& d : kReports) {
        m_reportRows.push_back({QString::fromLatin1(d.stored), QString::fromLatin1(d.label),
                                {QString::fromLatin1(d.no), QString::fromLatin1(d.single), QString::fromLatin1(d.multi)},
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}});
        captions << QString::fromUtf8(d.caption);
        hidden << d.hidden;
        places << QPoint(d.side, d.place - 1);
    }
    auto* night = new QWidget;
    auto* nl = new QVBoxLayout(night);
    nl->addWidget(buildModule(night, ChkAuditAll, "ChkAuditAll", cmdNaOk, "cmdNaOk"));
    nl->addWidget(buildRows(m_reportRows, captions, hidden, places));
    ssTabPermission->addTab(night, QStringLiteral("Night Audit"));

    captions.clear();
    hidden.clear();
    places.clear();
    // The options in two columns, the first half on the left.
    const int optionsPerColumn = int((std::size(kOptions) + 1) / 2);
    for (const OptionDef& d : kOptions) {
        m_adminRows.push_back({QString::fromLatin1(d.stored), QString::fromLatin1(d.label),
                               {QString::fromLatin1(d.yes), QString::fromLatin1(d.no)},
                               {QStringLiteral("1"), QStringLiteral("0")}});
        captions << QString::fromUtf8(d.caption);
        hidden << d.hidden;
        places << QPoint(int(places.size()) / optionsPerColumn, int(places.size()) % optionsPerColumn);
    }
    auto* adminTab = new QWidget;
    auto* al = new QVBoxLayout(adminTab);
    al->addWidget(buildModule(adminTab, ChkAdminOk, "ChkAdminOk", cmdAdminOk, "cmdAdminOk"));
    al->addWidget(buildRows(m_adminRows, captions, hidden, places));
    ssTabPermission->addTab(adminTab, QStringLiteral("Admin"));

    const std::tuple<const char*, QCheckBox**, const char*, QPushButton**, const char*> modules[] = {
        {"Front Office", &ChkFrontAll, "ChkFrontAll", &cmdFoOk, "cmdFoOk"},
        {"Restaurant", &ChkRestAll, "ChkRestAll", &cmdReOk, "cmdReOk"},
        {"House Keeping", &ChkHKAll, "ChkHKAll", &cmdHkOk, "cmdHkOk"}};
    for (const auto& [caption, all, allName, ok, okName] : modules) {
        auto* tab = new QWidget;
        auto* tl = new QVBoxLayout(tab);
        tl->addWidget(buildModule(tab, *all, allName, *ok, okName));
        tl->addStretch();
        ssTabPermission->addTab(tab, QString::fromLatin1(caption));
    }

    captions.clear();
    hidden.clear();
    places.clear();
    for (const MarketingDef& d : kMarketing) {
        m_marketingRows.push_back({QString::fromLatin1(d.stored), QString::fromLatin1(d.label),
                                   {QString::fromLatin1(d.no), QString::fromLatin1(d.yes)},
                                   {QStringLiteral("0"), QStringLiteral("1")}});
        captions << QString::fromLatin1(d.stored);
        hidden << false;
        places << QPoint(0, d.place - 1);
    }
    auto* mkt = new QWidget;
    auto* ml = new QVBoxLayout(mkt);
    ml->addWidget(buildModule(mkt, ChkMarketingAll, "ChkMarketingAll", cmdMaOk, "cmdMaOk"));
    ml->addWidget(buildRows(m_marketingRows, captions, hidden, places));
    auto* flag = make<QGroupBox>(mkt, "FrameMarketingUser", QStringLiteral("Marketing User/Discount Update"));
    auto* fl = new QHBoxLayout(flag);
    OptYes = make<QRadioButton>(flag, "OptYes", QStringLiteral("Yes"));
    OptNo = make<QRadioButton>(flag, "OptNo", QStringLiteral("No"));
    cmdYesNo = make<QPushButton>(flag, "cmdYesNo", QStringLiteral("Action"));
    fl->addWidget(OptYes);
    fl->addWidget(OptNo);
    fl->addWidget(cmdYesNo);
    ml->addWidget(flag);
    ml->addStretch();
    ssTabPermission->addTab(mkt, QStringLiteral("Marketing"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("User ID"), this));
    top->addWidget(CboUserId, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSaveUpdate, cmdNew, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(ssTabPermission, 1);
    lay->addLayout(buttons);

    onSignal(ssTabPermission, &QTabWidget::currentChanged, this, guardedCall(this, &frmReports::ssTabPermission_Click));
    onSignal(CboUserId->lineEdit(), &QLineEdit::editingFinished, this, guardedCall(this, &frmReports::CboUserId_Change));
    onClick(cmdSaveUpdate, this, &frmReports::cmdSaveUpdate_Click, QStringLiteral("The permissions could not be saved"));
    onClick(cmdNew, this, &frmReports::cmdNew_Click);
    onClick(cmdClose, this, &frmReports::cmdClose_Click);
    onClick(cmdNaOk, this, &frmReports::cmdNaOk_Click);
    onClick(cmdAdminOk, this, &frmReports::cmdAdminOk_Click);
    onClick(cmdFoOk, this, &frmReports::cmdFoOk_Click);
    onClick(cmdReOk, this, &frmReports::cmdReOk_Click);
    onClick(cmdHkOk, this, &frmReports::cmdHkOk_Click);
    onClick(cmdMaOk, this, &frmReports::cmdMaOk_Click);
    onClick(cmdYesNo, this, &frmReports::cmdYesNo_Click);
}

QWidget* frmReports::buildRows(const QVector<Row>& rows, const QStringList& captions, const QList<bool>& hidden,
                               const QList<QPoint>& places)
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        auto* frame = new QWidget(w);
        auto* fl = new QHBoxLayout(frame);
        fl->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(captions[i], frame);
        l->setObjectName(r.label);
        l->setProperty("tag", QString());
        fl->addWidget(l, 1);
        m_labels.insert(r.label, l);
        m_labelOfName.insert(r.stored, r.label);
        auto* group = new QButtonGroup(frame);
        for (int k = 0; k < r.options.size(); ++k) {
            const QString caption = r.values.size() == 3 ? QStringList{"No", "Single", "Multi"}[k]
                                                         : (r.values[k] == QLatin1String("1") ? QStringLiteral("Yes")
                                                                                               : QStringLiteral("No"));
            auto* b = new QRadioButton(caption, frame);
            b->setObjectName(r.options[k]);
            group->addButton(b);
            fl->addWidget(b);
            m_options.insert(r.options[k], b);
            const QString value = r.values[k];
            // A click sets the row's value; a selection made by loading does
            // the same, with the value it came from.
            onSignal(b, &QRadioButton::toggled, this, [l, value](bool on) {
                if (on)
                    l->setProperty("tag", value);
            });
        }
        // Each row at its place on the tab (a hidden one keeps its place).
        grid->addWidget(frame, places[i].y(), places[i].x());
        if (hidden.value(i))
            frame->setVisible(false);
    }
    return w;
}

QWidget* frmReports::buildModule(QWidget* tab, QCheckBox*& all, const char* allName, QPushButton*& ok, const char* okName)
{
    auto* w = new QWidget(tab);
    auto* l = new QHBoxLayout(w);
    l->addStretch();
    all = make<QCheckBox>(w, allName, QStringLiteral("All"));
    all->setChecked(true);
    ok = make<QPushButton>(w, okName, QStringLiteral("Ok"));
    l->addWidget(all);
    l->addWidget(ok);
    return w;
}

QString frmReports::value(const QString& storedName) const
{
    QLabel* l = label(m_labelOfName.value(storedName));
    return l ? l->property("tag").toString() : QString();
}

void frmReports::Form_Load()
{
    move(0, 0);
    resize(699, 500);   // 10485 x 7500 twips
    ssTabPermission->blockSignals(true);
    ssTabPermission->setCurrentIndex(0);
    ssTabPermission->blockSignals(false);
    frmUserPesk* editor = qobject_cast<frmUserPesk*>(forms::findInstance(typeid(frmUserPesk)));
    CboUserId->setEditText(editor ? editor->txtUserID->text() : QString());
    LoadPermissions();
    ShowPermissions();
}

void frmReports::showUser(const QString& userId)
{
    CboUserId->setEditText(userId);
    CboUserId_Change();
}

void frmReports::CboUserId_Change()
{
    if (CboUserId->currentText().trimmed() == m_loaded)
        return;
    LoadPermissions();
    ShowPermissions();
}

void frmReports::ResetPermissionValues()
{
    for (QLabel* l : m_labels)
        l->setProperty("tag", QStringLiteral("0"));
    for (QCheckBox* c : {ChkAuditAll, ChkAdminOk, ChkFrontAll, ChkRestAll, ChkHKAll, ChkMarketingAll})
        c->setChecked(true);
    formkit::clearOptions({OptYes, OptNo});
}

void frmReports::LoadPermissions()
{
    ResetPermissionValues();
    const QString id = CboUserId->currentText().trimmed();
    m_loaded = id;
    if (id.isEmpty())
        return;
    const admin::UserRights r = admin::readUserRights(db(), id);
    if (!r.known) {
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return;
    }
    for (const QHash<QString, QString>* set : {&r.reports, &r.options, &r.marketing})
        for (auto it = set->cbegin(); it != set->cend(); ++it)
            if (QLabel* l = label(m_labelOfName.value(it.key())))
                l->setProperty("tag", it.value());
    const std::pair<const char*, QCheckBox*> modules[] = {{"Night Audit", ChkAuditAll}, {"Admin", ChkAdminOk},
                                                          {"Front Office", ChkFrontAll}, {"Restaurant", ChkRestAll},
                                                          {"Housekeeping", ChkHKAll}, {"Marketing", ChkMarketingAll}};
    for (const auto& [module, box] : modules) {
        const QString stored = r.modules.value(QString::fromLatin1(module));
        if (!stored.isEmpty())
            box->setChecked(LeadingNumber(stored) == 1);
    }
    if (r.mm == QLatin1String("1"))
        OptYes->setChecked(true);
    else if (r.mm == QLatin1String("0"))
        OptNo->setChecked(true);
}

void frmReports::ShowPermissions()
{
    for (const QVector<Row>* rows : {&m_reportRows, &m_adminRows, &m_marketingRows})
        showRows(*rows);
}

void frmReports::showRows(const QVector<Row>& rows)
{
    for (const Row& r : rows) {
        QLabel* l = label(r.label);
        const QString tag = l->property("tag").toString();
        const double n = LeadingNumber(tag);
        bool chosen = false;
        for (int k = 0; k < r.values.size(); ++k)
            if (n == r.values[k].toDouble()) {
                option(r.options[k])->setChecked(true);
                chosen = true;
            }
        // A value that no option stands for keeps its tag and selects
        // nothing.
        if (!chosen)
            for (const QString& o : r.options)
                formkit::clearOption(option(o));
        l->setProperty("tag", tag);
    }
}

void frmReports::ssTabPermission_Click()
{
    // The Admin and Marketing tabs are read again each time they come on
    // show: the user's stored values replace choices not saved; a user with
    // no rows of the tab keeps what it holds.
    const QString tab = ssTabPermission->tabText(ssTabPermission->currentIndex());
    const bool admin = tab == QLatin1String("Admin");
    if (!admin && tab != QLatin1String("Marketing"))
        return;
    const admin::UserRights r = admin::readUserRights(db(), CboUserId->currentText());
    const QHash<QString, QString>& stored = admin ? r.options : r.marketing;
    const QVector<Row>& rows = admin ? m_adminRows : m_marketingRows;
    for (const Row& row : rows)
        if (QLabel* l = label(row.label); l && stored.contains(row.stored))
            l->setProperty("tag", stored.value(row.stored));
    showRows(rows);
}

bool frmReports::userGiven()
{
    if (!CboUserId->currentText().trimmed().isEmpty())
        return true;
    ui::msgBox(QStringLiteral("Please select an user id ...!!!"), ui::Icon::Information, kMessage);
    CboUserId->setFocus();
    return false;
}

void frmReports::cmdSaveUpdate_Click()
{
    if (!userGiven())
        return;
    // The rights shown are those of the user in the box.
    CboUserId_Change();
    const QString tab = ssTabPermission->tabText(ssTabPermission->currentIndex());
    admin::RightsSaveData d;
    d.grantor = variantText(G().UserId);
    d.userId = CboUserId->currentText();
    const QVector<Row>* rows = nullptr;
    QString done = QStringLiteral("User permission for reports is fixed ...!!!");
    if (tab == QLatin1String("Night Audit")) {
        d.set = admin::RightsSet::Reports;
        rows = &m_reportRows;
    } else if (tab == QLatin1String("Marketing")) {
        d.set = admin::RightsSet::Marketing;
        rows = &m_marketingRows;
    } else if (tab == QLatin1String("Admin")) {
        d.set = admin::RightsSet::AdminOptions;
        rows = &m_adminRows;
        done = QStringLiteral("User permission for admin is fixed ...!!!");
    }
    if (!rows) {
        cmdSaveUpdate->setEnabled(false);
        return;
    }
    for (const Row& r : *rows)
        d.values.insert(r.stored, int(LeadingNumber(value(r.stored))));
    if (!rightsStored<admin::RightsSaveResult>(admin::saveRights(db(), d).kind, [this] { userGiven(); }))
        return;
    ui::msgBox(done, ui::Icon::Information, kMessage);
    cmdSaveUpdate->setEnabled(false);
}

void frmReports::cmdNew_Click()
{
    // A new life of the form, through its own opening: the user id from the
    // editor again, every value re-read.
    Unload();
    windows::open(QStringLiteral("frmReports"));
}

void frmReports::cmdClose_Click() { Unload(); }

void frmReports::storeModule(QPushButton* ok, QCheckBox* all, const QString& module)
{
    if (!userGiven())
        return;
    CboUserId_Change();
    admin::ModuleRightData d;
    d.grantor = variantText(G().UserId);
    d.userId = CboUserId->currentText();
    d.module = module;
    d.granted = all->isChecked();
    if (!rightsStored<admin::ModuleRightResult>(admin::storeModuleRight(db(), d).kind, [this] { userGiven(); }))
        return;
    ui::msgBox(QStringLiteral("User permission is fixed ...!!!"), ui::Icon::Information, kMessage);
    ok->setEnabled(false);
}

void frmReports::cmdNaOk_Click() { storeModule(cmdNaOk, ChkAuditAll, QStringLiteral("Night Audit")); }
void frmReports::cmdAdminOk_Click() { storeModule(cmdAdminOk, ChkAdminOk, QStringLiteral("Admin")); }
void frmReports::cmdFoOk_Click() { storeModule(cmdFoOk, ChkFrontAll, QStringLiteral("Front Office")); }
void frmReports::cmdReOk_Click() { storeModule(cmdReOk, ChkRestAll, QStringLiteral("Restaurant")); }
void frmReports::cmdHkOk_Click() { storeModule(cmdHkOk, ChkHKAll, QStringLiteral("Housekeeping")); }
void frmReports::cmdMaOk_Click() { storeModule(cmdMaOk, ChkMarketingAll, QStringLiteral("Marketing")); }

void frmReports::cmdYesNo_Click()
{
    if (!userGiven())
        return;
    CboUserId_Change();
    admin::MarketingUserData d;
    d.grantor = variantText(G().UserId);
    d.userId = CboUserId->currentText();
    d.marketingUser = OptYes->isChecked();
    if (!rightsStored<admin::RightsSaveResult>(admin::storeMarketingUser(db(), d).kind, [this] { userGiven(); }))
        return;
    ui::msgBox(QStringLiteral("User permission is fixed ...!!!"), ui::Icon::Information, kMessage);
    cmdYesNo->setEnabled(false);
}

}  // namespace hotel
