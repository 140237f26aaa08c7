#include "core/coreschema.h"

#include "core/schema.h"

namespace hotel {

using namespace schema;

void registerCoreSchema()
{
    Table date = table(QStringLiteral("tblDate"), {hotel::schema::date(QStringLiteral("SDATE"))});

    // Stored column order is binding: the login takes the department from the
    // seventh column. password holds a salted one-way hash, never the password.
    std::vector<Column> userCols = {
        notNull(text(QStringLiteral("user_id"), 20)),
        text(QStringLiteral("password"), 255),
        text(QStringLiteral("status"), 20),
        text(QStringLiteral("change_password"), 1),
        text(QStringLiteral("user_name"), 50),
        text(QStringLiteral("designation"), 30),
        text(QStringLiteral("department"), 50),
        hotel::schema::date(QStringLiteral("joining_date")),
    };
    for (const char* c : {"menu_general", "menu_Res3", "menu_FDesk", "menu_BC", "Menu_HK", "menu_Res1",
                          "menu_Res2", "menu_Bar", "menu_Store", "menu_Account", "menu_Admin", "menu_Report",
                          "pp", "p", "Mm", "mnu_Rest3", "menu_SPA", "menu_Ban", "menu_Res4", "menu_Res5",
                          "mnuDailyGst", "mnuExpt", "mnuDlyGst"})
        userCols.push_back(text(QString::fromLatin1(c), 30));
    Table user = table(QStringLiteral("tblUser"), userCols, {QStringLiteral("user_id")});

    Table dept = table(QStringLiteral("tblDepartment"),
                       {notNull(integer(QStringLiteral("fldDeptId"))), text(QStringLiteral("fldDeptName"), 50),
                        integer(QStringLiteral("fldShiftId"))},
                       {QStringLiteral("fldDeptId")});

    Table audit = table(QStringLiteral("tblAudit"),
                        {notNull(bigint(QStringLiteral("fldId"))), text(QStringLiteral("fldDetails")),
                         text(QStringLiteral("fldAction")), hotel::schema::date(QStringLiteral("fldDate")),
                         text(QStringLiteral("fldTime")), text(QStringLiteral("fldUser")),
                         text(QStringLiteral("fldWhat"))},
                        {QStringLiteral("fldId")});

    // The audit trail is read by the day it was written.
    audit = businessDays(audit, {QStringLiteral("fldDate")});

    registerModule(Module{
        QStringLiteral("core"),
        {Version{1,
                 {date, user, dept, audit,
                  "CREATE INDEX ix_tblAudit_date ON tblAudit (fldDate)",
                  Step::rows(QStringLiteral("INSERT INTO tblDepartment(fldDeptId, fldDeptName, fldShiftId) VALUES(?, ?, ?)"),
                             {{1, QStringLiteral("Front Office"), 1},
                              {2, QStringLiteral("Food And Beverage"), 1},
                              {3, QStringLiteral("House Keeping"), 1}})}},
         // Amounts to the millionth on PostgreSQL: an unrounded service
         // charge or VAT is kept as it was computed. Run before the other
         // modules' versions, on every money column an older program made.
         Version{2, {exactMoneyColumns()}},
         // The texts' indexes of a SQLite file put in the order the program's
         // own NOCASE gives letters beyond ASCII (dbdriver.cpp), where the
         // file kept them in SQLite's, which leaves such letters unfolded.
         Version{3, {Step(std::function<QString(const Dialect&)>([](const Dialect& d) {
                     return d.backend() == Backend::SQLite ? QStringLiteral("REINDEX NOCASE") : QString();
                 }))}}}});
}

}  // namespace hotel
