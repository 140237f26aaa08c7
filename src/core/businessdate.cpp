/*
 * Reads the business date, either plainly for display or under a shared lock for a save, and turns
 * a save away when the date differs from the day its workstation showed. A save opens its
 * transaction, calls one of the businessDateForSave functions ahead of its other locks, and hands
 * the HeldBusinessDate to the code that writes dated rows. That object remembers its database and
 * transaction, so dateFor() can reject it anywhere else. PastDayWrite starts from such a date and
 * opens permits for rows of days already closed.
 */
#include "core/businessdate.h"

#include "core/helpers.h"
#include "core/schema.h"

#include <stdexcept>

namespace hotel {

QDate storedBusinessDate(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT SDATE FROM tblDate"));
    return rs.isEmpty() ? QDate() : rs.date(QStringLiteral("SDATE"));
}

QDate storedBusinessDate(Database& db, const QDate& otherwise)
{
    const QDate stored = storedBusinessDate(db);
    return stored.isValid() ? stored : otherwise;
}

QDate readBusinessDate(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT SDATE FROM tblDate"));
    if (rs.isEmpty())
        throw DbError(QStringLiteral("The business date is missing: tblDate has no row"));
    const QDate d = rs.date(QStringLiteral("SDATE"));
    if (!d.isValid())
        throw DbError(QStringLiteral("The business date is missing: tblDate.SDATE is empty"));
    return d;
}

QString dayClosedMessage(const QDate& shownDay, const QDate& businessDate)
{
    // The database's own refusal knows the business date, not the day the
    // workstation showed.
    if (!shownDay.isValid())
        return QStringLiteral("A row of this save is dated a day that is already closed; the business date is %1. "
                              "Nothing was saved.")
            .arg(LongDate(businessDate));
    // A shown day ahead of the business date is not closed, so this case must be settled before
    // the last line, which would call it closed.
    if (businessDate.isValid() && shownDay.isValid() && businessDate < shownDay)
        return QStringLiteral("The business date is %1, not %2.").arg(LongDate(businessDate), LongDate(shownDay));
    return QStringLiteral("The day %1 is closed; the business date is %2.").arg(LongDate(shownDay), LongDate(businessDate));
}

// Caught as a plain DbError it still carries the message and the DayClosed kind; the two dates
// need the type itself.
DayClosedError::DayClosedError(const QDate& shownDay, const QDate& businessDate)
    : DbError(dayClosedMessage(shownDay, businessDate), {}, DbErrorKind::DayClosed), m_shown(shownDay),
      m_current(businessDate)
{
}

// A row lock taken by a select ends with its transaction, so this text holds the date only when
// run inside one.
QString businessDateHoldSql(const Dialect& dialect) { return QStringLiteral("SELECT SDATE FROM tblDate") + dialect.sharedLockSql(); }

// The only maker of a held date: from the value a statement that holds the
// date read in this transaction, sent by it.
class HeldDateRead {
public:
    static RecordSet read(Database& db, const QString& sql, const Params& params)
    {
        // With no transaction open the lock would end with the statement, and a close could run
        // before the save wrote its rows. This is a mistake in the calling code, not a refusal to
        // show a clerk, hence logic_error and not DbError.
        if (!db.inTransaction())
            throw std::logic_error("businessDateForSave: the save's transaction is not open");
        return db.query(sql, params);
    }
    static HeldBusinessDate held(Database& db, const QDate& shownDay, const RecordSet& rs)
    {
        // An empty tblDate can show itself as no row or, in the WITH form, as a null held_sdate;
        // both become an invalid date and fail below.
        const QDate current = rs.rowCount() ? variantDate(rs.at(0, QStringLiteral("held_sdate"))) : QDate();
        if (!current.isValid())
            throw DbError(QStringLiteral("The business date is missing: tblDate holds no date"));
        if (current != shownDay)
            throw DayClosedError(shownDay, current);
        // Marked after both checks, so a date refused here leaves no mark. The audit writers look
        // for it through businessDateHeld().
        db.markBusinessDateHeld();
        return HeldBusinessDate(current, db);
    }
};

HeldBusinessDate businessDateForSave(Database& db, const QDate& shownDay)
{
    // The alias held_sdate is the name held() looks up, so each statement sent through read() for
    // it must use it.
    const RecordSet rs = HeldDateRead::read(
        db, QStringLiteral("SELECT SDATE AS held_sdate FROM tblDate") + db.dialect().sharedLockSql(), {});
    return HeldDateRead::held(db, shownDay, rs);
}

// Given a part "room AS (...)" and the column list "x", the statement is WITH day AS (...), room
// AS (...) SELECT (SELECT SDATE FROM day) AS held_sdate, x. The values in params follow the order
// of the text, those of the parts before those of the columns. The column list must not be empty,
// since a comma stands before it.
HeldRows businessDateForSaveWith(Database& db, const QDate& shownDay, const QStringList& parts, const QString& columns,
                                 const Params& params)
{
    QStringList with{QStringLiteral("day AS (%1)").arg(businessDateHoldSql(db.dialect()))};
    with += parts;
    const RecordSet rs = HeldDateRead::read(
        db, QStringLiteral("WITH %1 SELECT (SELECT SDATE FROM day) AS held_sdate, %2").arg(with.join(QStringLiteral(", ")), columns),
        params);
    // The day is checked after the whole statement has run, so whatever the parts wrote is undone
    // only by the rollback of the transaction.
    HeldBusinessDate date = HeldDateRead::held(db, shownDay, rs);
    return {date, rs};
}

void refuseClosedDay(Database& db, const QDate& shownDay)
{
    if (!shownDay.isValid())
        return;
    const RecordSet rs = db.query(QStringLiteral("SELECT SDATE AS stored_sdate FROM tblDate"));
    const QDate current = rs.rowCount() ? variantDate(rs.at(0, QStringLiteral("stored_sdate"))) : QDate();
    // A missing date passes here; the save's own held() then reports it.
    if (current.isValid() && current != shownDay)
        throw DayClosedError(shownDay, current);
}

HeldNumber businessDateForSaveAndNumber(Database& db, const QDate& shownDay, const QString& key, const QString& maxSql,
                                        const Params& params)
{
    if (db.backend() != Backend::PostgreSQL) {
        const HeldBusinessDate date = businessDateForSave(db, shownDay);
        return {date, db.nextNumber(key, maxSql, params)};
    }
    Params values;
    // The EXISTS condition ties the draw to the day part. Without it PostgreSQL would be free to
    // run the draw first and take the number's lock before the date's. The call also fills values
    // with the parameters of the draw, the one part here that brings its own.
    const QString draw = db.numberDrawPart(key, maxSql, params, QStringLiteral("EXISTS (SELECT 1 FROM day)"), values);
    const HeldRows held = businessDateForSaveWith(db, shownDay, {QStringLiteral("drawn AS (%1)").arg(draw)},
                                                  QStringLiteral("(SELECT fldLast FROM drawn) AS drawn_last"), values);
    return {held.date, Database::drawnNumber(held.rows.at(0, QStringLiteral("drawn_last")), key)};
}

const QDate& HeldBusinessDate::dateFor(const Database& db) const
{
    // Each test catches a different misuse: another database, no transaction open, or a later
    // transaction on the same database (held under serial 7, used under 8).
    if (m_db != &db || !db.inTransaction() || db.transactionSerial() != m_transaction)
        throw std::logic_error("a business date held for one save is used outside that save's transaction");
    return m_date;
}

ClerkContext clerkForSave(Database& db, const ClerkContext& clerk)
{
    ClerkContext c = clerk;
    // businessDateForSave throws on any difference, so the date stored equals the one already
    // there; the call is made for the lock and the check. The context keeps a plain QDate, so it
    // cannot serve where a HeldBusinessDate is asked for.
    c.businessDate = businessDateForSave(db, clerk.businessDate);
    return c;
}

QList<PastDayRight> everyPastDayRight()
{
    // Kept by hand: a right added to the enum but not here compiles, and is then passed over by
    // whatever walks this list.
    return {PastDayRight::AdvancesMoved,     PastDayRight::Rebill,           PastDayRight::ServiceModify,
            PastDayRight::OlderServiceUpdate, PastDayRight::FrontOfficeRebill, PastDayRight::EarlierBillToRoom,
            PastDayRight::OlderExchangeEntry, PastDayRight::CashierEntry, PastDayRight::OpeningRow,
            PastDayRight::TableAdvanceDay, PastDayRight::EarlierBillToLedger};
}

QString pastDayRightName(PastDayRight why)
{
    // There is no default branch, so a compiler that warns of unhandled enum values points out a
    // right without a name.
    switch (why) {
    case PastDayRight::AdvancesMoved: return QStringLiteral("the advances moved to a stay");
    case PastDayRight::Rebill: return QStringLiteral("a desk's rebill");
    case PastDayRight::ServiceModify: return QStringLiteral("the service modify");
    case PastDayRight::OlderServiceUpdate: return QStringLiteral("the older service update");
    case PastDayRight::FrontOfficeRebill: return QStringLiteral("the front-office rebill");
    case PastDayRight::EarlierBillToRoom: return QStringLiteral("a bill of an earlier day settled to a room");
    case PastDayRight::OlderExchangeEntry: return QStringLiteral("the older exchange entry");
    case PastDayRight::CashierEntry: return QStringLiteral("the cashier's debit or credit entry");
    case PastDayRight::OpeningRow: return QStringLiteral("a new account's opening row");
    case PastDayRight::TableAdvanceDay: return QStringLiteral("a table-booking advance");
    case PastDayRight::EarlierBillToLedger: return QStringLiteral("a bill of an earlier day settled to an account");
    }
    return {};
}

QStringList pastDayTables(PastDayRight why)
{
    switch (why) {
    case PastDayRight::AdvancesMoved:
    case PastDayRight::ServiceModify:
    case PastDayRight::OlderServiceUpdate:
    case PastDayRight::EarlierBillToRoom: return {QStringLiteral("s1")};
    // A rebill writes the bill's ledger rows again on the bill's own date.
    case PastDayRight::Rebill:
    case PastDayRight::FrontOfficeRebill: return {QStringLiteral("s1"), QStringLiteral("city")};
    case PastDayRight::OlderExchangeEntry: return {QStringLiteral("CurrencyEntry")};
    case PastDayRight::CashierEntry:
    case PastDayRight::OpeningRow:
    case PastDayRight::TableAdvanceDay:
    case PastDayRight::EarlierBillToLedger: return {QStringLiteral("city")};
    }
    // A right with no case gets no tables, so PastDayWrite opens no permit for it and its past-day
    // rows stay refused.
    return {};
}

namespace {

std::function<void(PastDayRight, const QString&, const QDate&, const QDate&)>& pastDayPermitHook()
{
    // Built on first use, so it can be set at any point of start-up. An empty function tests
    // false, and PastDayWrite then skips the call.
    static std::function<void(PastDayRight, const QString&, const QDate&, const QDate&)> hook;
    return hook;
}

}  // namespace

void setPastDayPermitHook(std::function<void(PastDayRight, const QString&, const QDate&, const QDate&)> hook)
{
    pastDayPermitHook() = std::move(hook);
}

PastDayWrite::PastDayWrite(Database& db, const HeldBusinessDate& held, PastDayRight why, const QDate& from,
                           const QDate& to)
    : m_why(why)
{
    // Checked before the early return, so a date held by another save throws even when no permit
    // would be needed.
    const QDate& today = held.dateFor(db);
    // An invalid date or a reversed range opens nothing and throws nothing; open() stays false and
    // the rows meet the usual refusal.
    if (!from.isValid() || !to.isValid() || from > to || from >= today)
        return;
    m_from = from;
    // Cut back to the day before the held date: with the 19th held, a range from the 15th to the
    // 25th permits the 15th to the 18th. As from is before today, the cut never puts the end ahead
    // of the start.
    m_to = qMin(to, today.addDays(-1));
    const QString days = m_from.toString(Qt::ISODate) + QLatin1Char(' ') + m_to.toString(Qt::ISODate);
    for (const QString& table : pastDayTables(why)) {
        // Told before the permit is opened, so a hook that throws keeps it from opening.
        if (pastDayPermitHook())
            pastDayPermitHook()(why, table, m_from, m_to);
        // One permit for each table, so a Rebill opens two, for s1 and city. They are destroyed
        // with this object, which must therefore be a named local that outlives the statements it
        // covers; an unnamed temporary would be gone before the first of them.
        m_permits.emplace_back(new Database::Permit(db, schema::pastDayPermit(table), days));
    }
}

}  // namespace hotel
