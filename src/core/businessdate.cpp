#include "core/businessdate.h"

#include "core/helpers.h"

#include <stdexcept>

namespace hotel {

QString dayClosedMessage(const QDate& shownDay, const QDate& businessDate)
{
    if (businessDate.isValid() && shownDay.isValid() && businessDate < shownDay)
        return QStringLiteral("The business date is %1, not %2.").arg(LongDate(businessDate), LongDate(shownDay));
    return QStringLiteral("The day %1 is closed; the business date is %2.").arg(LongDate(shownDay), LongDate(businessDate));
}

DayClosedError::DayClosedError(const QDate& shownDay, const QDate& businessDate)
    : DbError(dayClosedMessage(shownDay, businessDate), {}, DbErrorKind::DayClosed), m_shown(shownDay),
      m_current(businessDate)
{
}

HeldBusinessDate businessDateForSave(Database& db, const QDate& shownDay)
{
    if (!db.inTransaction())
        throw std::logic_error("businessDateForSave: the save's transaction is not open");
    const QDate current = variantDate(db.scalar(QStringLiteral("SELECT SDATE FROM tblDate") + db.dialect().sharedLockSql()));
    if (!current.isValid())
        throw DbError(QStringLiteral("The business date is missing: tblDate holds no date"));
    if (current != shownDay)
        throw DayClosedError(shownDay, current);
    return HeldBusinessDate(current, db);
}

const QDate& HeldBusinessDate::dateFor(const Database& db) const
{
    if (m_db != &db || !db.inTransaction() || db.transactionSerial() != m_transaction)
        throw std::logic_error("a business date held for one save is used outside that save's transaction");
    return m_date;
}

ClerkContext clerkForSave(Database& db, const ClerkContext& clerk)
{
    ClerkContext c = clerk;
    c.businessDate = businessDateForSave(db, clerk.businessDate);
    return c;
}

}  // namespace hotel
