/*
 * Runs one parameterised read per call and keeps nothing between calls.
 */
#include "accountsettings.h"

namespace hotel::accounts {

bool isInSet(Database& db, const QString& accountNo, const QString& set)
{
    // An empty number is still looked up, unlike in accountmaster.cpp's inSet.
    return db.exists(QStringLiteral("SELECT 1 FROM CityAccountSettings WHERE AccountNo = ? AND SetName = ?"),
                     {accountNo, set});
}

// Order and duplicates stay as the query gives them; an empty text is kept.
QStringList namesOf(Database& db, const QString& sql, const Params& params)
{
    QStringList out;
    const RecordSet rs = db.query(sql, params);
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            out << variantText(row.field(0));
    return out;
}

}  // namespace hotel::accounts
