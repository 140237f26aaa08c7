/*
 * Adds one row to tblAudit per call; the shorter overload only fills in the current user before
 * handing over to the longer one.
 */
#include "audit.h"

#include "globals.h"

#include <QLocale>
#include <QTime>

namespace hotel {

QString timeOfDay() { return QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm:ss AP")); }

qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what)
{
    return writeAudit(db, details, action, what, variantText(G().UserId));
}

qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what,
                  const QString& user)
{
    Transaction t(db);
    // nextId and the INSERT that uses its number stay inside the one transaction.
    const qint64 id = db.nextId(QStringLiteral("tblAudit"), QStringLiteral("fldId"));
    // An invalid business date is stored as NULL.
    db.exec(QStringLiteral("INSERT INTO tblAudit(fldId,fldDetails,fldAction,fldDate,fldTime,fldUser,fldWhat) "
                           "VALUES(?,?,?,?,?,?,?)"),
            {id, details, action, G().BusinessDate.isValid() ? QVariant(G().BusinessDate) : QVariant(), timeOfDay(),
             user, what});
    t.commit();
    return id;
}

}  // namespace hotel
