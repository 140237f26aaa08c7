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

void writeAudits(Database& db, const ClerkContext& clerk, const QVector<AuditAction>& rows)
{
    if (rows.isEmpty())
        return;
    if (rows.size() == 1 || !db.inTransaction()) {
        for (const AuditAction& r : rows)
            writeAudit(db, clerk, r.details, r.action, r.what);
        return;
    }
    if (!db.businessDateHeld() && unheldAuditHook())
        for (const AuditAction& r : rows)
            unheldAuditHook()(r.details, r.action);
    const QString key = QStringLiteral("tblAudit.fldId");
    const QString maxSql = QStringLiteral("SELECT MAX(fldId) FROM tblAudit");
    // The rows' own values, in their order (k from 0).
    QStringList actions;
    Params actionValues;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        actions << (i == 0 ? QStringLiteral("SELECT 0 AS k, CAST(? AS TEXT) AS details, CAST(? AS TEXT) AS action, "
                                            "CAST(? AS TEXT) AS what")
                           : QStringLiteral("SELECT %1, ?, ?, ?").arg(i));
        actionValues << rows[i].details << rows[i].action << rows[i].what;
    }
    const QString insert = QStringLiteral("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, "
                                          "fldWhat) SELECT %1 + r.k, r.details, r.action, ?, ?, ?, r.what FROM %2 CROSS JOIN (%3) r "
                                          "ORDER BY r.k");
    const Params rowValues{clerk.businessDate.isValid() ? QVariant(clerk.businessDate) : QVariant(), timeOfDay(),
                           clerk.userId};
    const int count = int(rows.size());
    if (db.backend() != Backend::PostgreSQL) {
        const qint64 first = db.nextNumbers(key, count, maxSql);
        Params values = rowValues;
        values << first;
        values += actionValues;
        db.exec(insert.arg(QStringLiteral("taken.n"), QStringLiteral("(SELECT ? AS n) taken"), actions.join(QStringLiteral(" UNION ALL "))),
                values);
        return;
    }
    // The block drawn once, in the WITH clause, before the rows that take its numbers.
    Params values;
    const QString draw = db.numberDrawSql(key, count, maxSql, {}, values);
    values += rowValues;
    values += actionValues;
    db.exec(QStringLiteral("WITH drawn AS (%1) %2")
                .arg(draw, insert.arg(QStringLiteral("drawn.fldLast - %1").arg(count - 1), QStringLiteral("drawn"),
                                      actions.join(QStringLiteral(" UNION ALL ")))),
            values);
}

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
