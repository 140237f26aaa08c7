/*
 * Writes marketing audit rows through writeAudit, all under one fixed form name.
 */
#include "salesaudit.h"

#include "core/audit.h"

namespace hotel::sales {

void writeMarketingAudit(Database& db, const QString& action, const QString& what)
{
    writeAudit(db, QStringLiteral("Marketing Form"), action, what);
}

}  // namespace hotel::sales
