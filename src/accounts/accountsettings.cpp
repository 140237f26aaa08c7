#include "accountsettings.h"

namespace hotel::accounts {

bool isInSet(Database& db, const QString& accountNo, const QString& set)
{
    return db.exists(QStringLiteral("SELECT 1 FROM CityAccountSettings WHERE AccountNo = ? AND SetName = ?"),
                     {accountNo, set});
}

QStringList namesOf(Database& db, const QString& sql, const Params& params)
{
    QStringList out;
    const RecordSet rs = db.query(sql, params);
    for (const QVariantList& row : rs.rows())
        if (!row.value(0).isNull())
            out << variantText(row.value(0));
    return out;
}

}  // namespace hotel::accounts
