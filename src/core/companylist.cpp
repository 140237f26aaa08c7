/*
 * Returns fixed SQL text without touching the database; both forms sort by FullName.
 */
#include "companylist.h"

namespace hotel {

QString companyNamesSql(CompanyRead read)
{
    return read == CompanyRead::Distinct
        ? QStringLiteral("SELECT DISTINCT FullName FROM MKTVendors ORDER BY FullName")
        : QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName");
}

}  // namespace hotel
