#include "adminschema.h"

#include "rights.h"
#include "core/schema.h"

namespace hotel::admin {

using namespace schema;

void registerAdminSchema()
{
    // One row per user and report: 0 no access, 1 the business date only,
    // 2 any dates. Columns in stored order; a user holds each name once.
    Table reports = table(QStringLiteral("tbUserPermission"),
                          {notNull(text(QStringLiteral("UserId"), 20)), notNull(text(QStringLiteral("ReportName"), 50)),
                           integer(QStringLiteral("Permission"))},
                          {QStringLiteral("UserId"), QStringLiteral("ReportName")});

    // One row per user and module; the three flags are "1" or "0" and are
    // always written together.
    Table modules = table(QStringLiteral("tbUserPermissionFr"),
                          {notNull(text(QStringLiteral("UserId"), 20)), notNull(text(QStringLiteral("ReportName"), 50)),
                           text(QStringLiteral("fldAdd"), 1), text(QStringLiteral("fldEdit"), 1),
                           text(QStringLiteral("fldDelete"), 1)},
                          {QStringLiteral("UserId"), QStringLiteral("ReportName")});

    // One row per user and administration option: 1 granted, 0 not.
    Table options = table(QStringLiteral("tbUserPermissionAdmin"),
                          {notNull(text(QStringLiteral("UserId"), 20)), notNull(text(QStringLiteral("OptionName"), 50)),
                           integer(QStringLiteral("Permission"))},
                          {QStringLiteral("UserId"), QStringLiteral("OptionName")});

    // One row per save of the front-office rates or of the dollar rate, with
    // all three values as they stood; uType says which button saved.
    Table history = table(QStringLiteral("srt3"),
                          {date(QStringLiteral("date")), text(QStringLiteral("userId"), 20),
                           text(QStringLiteral("uTime"), 20), money(QStringLiteral("service")),
                           money(QStringLiteral("tax")), money(QStringLiteral("doller")),
                           text(QStringLiteral("uType"), 20)});

    // The one row of restaurant service-charge and tax percentages, read by
    // position; it exists from the start and is only ever updated.
    Table restaurant = table(QStringLiteral("tblSetp"),
                             {money(QStringLiteral("service")), money(QStringLiteral("tax"))});

    // The companies' negotiated room rates, one per company and room type:
    // the discount as a percentage of the type's US$ rate and as an amount.
    Table offers = table(QStringLiteral("MKTDiscount"),
                         {serial(QStringLiteral("DisID")), text(QStringLiteral("SType"), 50),
                          money(QStringLiteral("DisPct")), money(QStringLiteral("DisAmount")),
                          date(QStringLiteral("FromDate")), date(QStringLiteral("ToDate")),
                          integer(QStringLiteral("VID")), text(QStringLiteral("Desription"))});

    std::vector<Step> v1 = {reports, modules, options, history, restaurant, offers,
                            "INSERT INTO tblSetp(service, tax) VALUES(0, 0)",
                            "CREATE INDEX ix_MKTDiscount_vid ON MKTDiscount (VID, SType)"};
    // A database that already has users gets the tables with its
    // Administrators holding every right, so that someone reaches the
    // administrator's window before rights can be edited.
    for (const QString& sql : grantAdministratorsSql())
        v1.emplace_back(sql);

    // The marketing report rights: one row per user and report, 0 or 1.
    Table marketing = table(QStringLiteral("tbUserPermissionMarketing"),
                            {notNull(text(QStringLiteral("UserId"), 20)), notNull(text(QStringLiteral("ReportName"), 50)),
                             integer(QStringLiteral("Permission"))},
                            {QStringLiteral("UserId"), QStringLiteral("ReportName")});

    // The outlets' waiters and other staff; the order forms look an id up.
    Table waiters = table(QStringLiteral("tblWaiter"),
                          {notNull(integer(QStringLiteral("waiterno"))), text(QStringLiteral("Name"), 50),
                           text(QStringLiteral("Address"))},
                          {QStringLiteral("waiterno")});

    // Settings of the installation that every workstation shares: the backup
    // and export folders, the police code and the hashes of the three
    // passwords of the shared password prompt (adminsettings.h).
    Table settings = table(QStringLiteral("tblAdminSetting"),
                           {notNull(text(QStringLiteral("fldName"), 50)), text(QStringLiteral("fldValue"))},
                           {QStringLiteral("fldName")});

    // The guest history as the police export reads it: each stay with the
    // codes of its nationality and profession.
    std::vector<Step> v2 = {marketing, waiters, settings,
                            "CREATE VIEW vwPreviousGuest AS SELECT p.*, c.CountryCode, r.ProCode FROM PreviousGuest p "
                            "LEFT JOIN tblCountry c ON c.Nat = p.nat LEFT JOIN tblProfession r ON r.Occuption = p.occuption",
                            "CREATE INDEX ix_PreviousGuest_sdate_room ON PreviousGuest (SDATE, roomno)"};

    // One offer per company and room type, also against two workstations
    // saving at once: the reservation side reads a company's offer for a
    // room type and must find one.
    std::vector<Step> v3 = {"CREATE UNIQUE INDEX IF NOT EXISTS ux_MKTDiscount_offer ON MKTDiscount (VID, SType)"};

    // The shared settings join the installation's other settings (tblSetting,
    // core/sitesettings.h), read and written in one place; the rows move
    // there, a key the installation already holds keeping its value.
    std::vector<Step> v4 = {"INSERT INTO tblSetting(fldKey, fldValue) SELECT a.fldName, a.fldValue FROM tblAdminSetting a "
                            "WHERE NOT EXISTS (SELECT 1 FROM tblSetting s WHERE s.fldKey = a.fldName)",
                            "DROP TABLE tblAdminSetting"};

    registerModule(Module{QStringLiteral("admin"),
                          {Version{1, std::move(v1)}, Version{2, std::move(v2)}, Version{3, std::move(v3)},
                           Version{4, std::move(v4)}}});
}

}  // namespace hotel::admin
