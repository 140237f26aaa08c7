/*
 * Turns a pay mode into the account names offered for it. The mode picks an account set, one query
 * filters ca_list by that set, and the first column of the rows becomes the list.
 */
#include "chargeto.h"

#include "core/helpers.h"

namespace hotel::pos {

namespace {

QStringList names(Database& db, const QString& sql, const Params& params)
{
    const RecordSet rs = db.query(sql, params);
    QStringList out;
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        out << variantText(row.field(0));
    return out;
}

}  // namespace

// Modes match by exact text, case included: "Cash" or "credit card" returns an empty list before
// any query runs.
QStringList chargeToNames(Database& db, const QString& payMode)
{
    QString set;
    bool outside = false;
    if (payMode == QLatin1String("Bank Cheque"))
        set = chargeToSets::bankCheque();
    else if (payMode == QLatin1String("Credit Card"))
        set = chargeToSets::card();
    else if (payMode == QLatin1String("M-Banking"))
        set = chargeToSets::mBanking();
    else if (payMode == QLatin1String("Credit")) {
        // Credit reverses the test, so an account in no set at all is offered too.
        set = chargeToSets::nonCompany();
        outside = true;
    } else
        return {};
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO %1 IN (SELECT AccountNo FROM CityAccountSettings "
                                "WHERE SetName = ?) ORDER BY CA_NAME")
                     .arg(outside ? QStringLiteral("NOT") : QString()),
                 {set});
}

// Names the same four modes that chargeToNames has branches for; keep the two in step.
bool postsToLedger(const QString& payMode)
{
    return payMode == QLatin1String("M-Banking") || payMode == QLatin1String("Bank Cheque")
        || payMode == QLatin1String("Credit Card") || payMode == QLatin1String("Credit");
}

}  // namespace hotel::pos
