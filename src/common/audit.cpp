#include "audit.h"

#include "globals.h"

#include <QLocale>
#include <QTime>

namespace hotel {

QString timeOfDay() { return QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm:ss AP")); }

qint64 writeAudit(Database& db, const QString& details, const QString& action, const QString& what)
{
    Transaction t(db);
    const qint64 id = db.nextId(QStringLiteral("tblAudit"), QStringLiteral("fldId"));
    db.exec(QStringLiteral("INSERT INTO tblAudit(fldId,fldDetails,fldAction,fldDate,fldTime,fldUser,fldWhat) "
                           "VALUES(?,?,?,?,?,?,?)"),
            {id, details, action, G().BusinessDate.isValid() ? QVariant(G().BusinessDate) : QVariant(), timeOfDay(),
             variantText(G().UserId), what});
    t.commit();
    return id;
}

}  // namespace hotel
