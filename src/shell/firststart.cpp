#include "firststart.h"

#include "admin/rights.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/password.h"

namespace hotel::shell {

bool isNewDatabase(Database& db)
{
    return !db.exists(QStringLiteral("SELECT 1 FROM tblUser")) && !db.exists(QStringLiteral("SELECT 1 FROM tblDate"));
}

QStringList administratorRights()
{
    return {QStringLiteral("1"),                        // menu_general
            QStringLiteral("0"),                        // menu_Res3
            QStringLiteral("123456789EFG"),             // menu_FDesk
            QStringLiteral("123"),                      // menu_BC
            QStringLiteral("12345"),                    // Menu_HK
            QStringLiteral("1234"),                     // menu_Res1
            QStringLiteral("0"),                        // menu_Res2
            QStringLiteral("124"),                      // menu_Bar
            QStringLiteral("123"),                      // menu_Store
            QStringLiteral("1234"),                     // menu_Account
            QStringLiteral("1"),                        // menu_Admin
            QStringLiteral("123456789EFGHIJKLMNOPQR"),  // menu_Report
            QStringLiteral("1"),                        // pp
            QStringLiteral("1"),                        // p
            QStringLiteral("1"),                        // Mm
            QStringLiteral("1234"),                     // mnu_Rest3
            QStringLiteral("123"),                      // menu_SPA
            QStringLiteral("123456789EFGHIJ"),          // menu_Ban
            QStringLiteral("123"),                      // menu_Res4
            QStringLiteral("123"),                      // menu_Res5
            QStringLiteral("1"),                        // mnuDailyGst
            QStringLiteral("1"),                        // mnuExpt
            QStringLiteral("1")};                       // mnuDlyGst
}

FirstStartResult createInstallation(Database& db, const FirstStartData& d)
{
    // The hash is worked out before the lock is taken: it costs a good part
    // of a second by design. Stored without the blanks around it, as every
    // user's password is, so the login and the password change take it alike.
    const QString hash = hashPassword(d.password.trimmed());
    const QString name = d.userName.trimmed().isEmpty() ? d.userId : d.userName.trimmed();
    FirstStartResult result = FirstStartResult::Created;
    db.retrying([&] {
        result = FirstStartResult::Created;
        Transaction t(db);
        const QString lock = db.dialect().schemaLockSql();
        if (!lock.isEmpty())
            db.query(lock);
        if (!isNewDatabase(db)) {
            result = FirstStartResult::SetUpElsewhere;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO tblDate(SDATE) VALUES(?)"), {d.businessDate});
        // The date just made is the one this save's audit row holds.
        businessDateForSave(db, d.businessDate);
        Params row{d.userId, hash, QStringLiteral("Administrator"), QStringLiteral("1"), name,
                   QStringLiteral("Administrator"), QStringLiteral("Front Office"), d.businessDate};
        QStringList marks(row.size(), QStringLiteral("?"));
        for (const QString& r : administratorRights()) {
            row << r;
            marks << QStringLiteral("?");
        }
        db.exec(QStringLiteral("INSERT INTO tblUser VALUES(") + marks.join(',') + QLatin1Char(')'), row);
        // Nobody could grant the first rights: the first Administrator holds
        // them all, so that he reaches the administrator's window.
        admin::grantAllRights(db, d.userId);
        report::setHotelHeader(db, d.header);
        // The audit row carries the new business date; nobody is logged in
        // yet, so it names the administrator.
        const ClerkContext clerk{d.businessDate, d.userId.toUpper(), 0, db.workstation()};
        writeAudit(db, clerk, QStringLiteral("First Start"), QStringLiteral("Administrator Created"),
                   QStringLiteral("User ID : ") + d.userId.toUpper());
        t.commit();
    });
    return result;
}

}  // namespace hotel::shell
