#include "core/audit.h"

#include "core/businessdate.h"
#include "core/globals.h"

#include <QLocale>
#include <QTime>

namespace hotel {

QString timeOfDay() { return QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm:ss AP")); }

namespace {

std::function<void(const QString&, const QString&)>& unheldAuditHook()
{
    static std::function<void(const QString&, const QString&)> hook;
    return hook;
}

qint64 insertRow(Database& db, const QDate& businessDate, const QString& details, const QString& action,
                 const QString& what, const QString& user)
{
    // The number drawn and the row written in one statement where the
    // database takes both at once: a save's audit row costs it one round
    // trip.
    return db.insertNumbered(QStringLiteral("tblAudit"), QStringLiteral("fldId"),
                             {QStringLiteral("fldDetails"), QStringLiteral("fldAction"), QStringLiteral("fldDate"),
                              QStringLiteral("fldTime"), QStringLiteral("fldUser"), QStringLiteral("fldWhat")},
                             {details, action, businessDate.isValid() ? QVariant(businessDate) : QVariant(), timeOfDay(),
                              user, what});
}

qint64 insertAudit(Database& db, const QDate& businessDate, const QString& details, const QString& action,
                   const QString& what, const QString& user)
{
    // Inside a save: its day, which the save held.
    if (db.inTransaction()) {
        if (!db.businessDateHeld() && unheldAuditHook())
            unheldAuditHook()(details, action);
        return insertRow(db, businessDate, details, action, what, user);
    }
    // Outside one (a log-out, a preview, a print already made): the business
    // date as it stands when the row is written, read under the close's lock
    // in the row's own transaction. The day the workstation remembers may be
    // one another workstation has closed since, which the database refuses:
    // the action was done all the same, and its row belongs to the open day.
    qint64 id = 0;
    db.retrying([&] {
        Transaction t(db);
        const QDate today = variantDate(db.scalar(businessDateHoldSql(db.dialect())));
        id = insertRow(db, today.isValid() ? today : businessDate, details, action, what, user);
        t.commit();
    });
    return id;
}

}  // namespace

void setUnheldAuditHook(std::function<void(const QString&, const QString&)> hook) { unheldAuditHook() = std::move(hook); }

qint64 writeAudit(Database& db, const ClerkContext& clerk, const QString& details, const QString& action,
                  const QString& what)
{
    return insertAudit(db, clerk.businessDate, details, action, what, clerk.userId);
}

qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what)
{
    return writeAudit(db, clerkContext(), details, action, what);
}

qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what,
                  const QString& user)
{
    return insertAudit(db, G().BusinessDate, details, action, what, user);
}

}  // namespace hotel
