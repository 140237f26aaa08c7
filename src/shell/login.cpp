#include "login.h"

#include "core/audit.h"
#include "core/errorlog.h"
#include "core/password.h"

#include <QRandomGenerator>
#include <QtMath>

namespace hotel::login {

namespace {

const int kFreeFailures = 5;
const int kWindowSeconds = 10 * 60;
const int kLongestPause = 60;

// The refusal text is one fixed prefix and a fixed-width UTC stamp, so that
// "at or after the cutoff" is a plain text comparison on both databases.
QString stampPrefix() { return QStringLiteral("Wrong user id or password at "); }
QString stamp(const QDateTime& when) { return when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Made once per run: the first unknown id pays for it, later ones only verify.
const QString& standInHash()
{
    static const QString hash = [] {
        QByteArray noise(16, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(noise.data()), 4);
        return hashPassword(QString::fromLatin1(noise.toHex()));
    }();
    return hash;
}

}  // namespace

QString userIdText(const QString& typed) { return hotel::userIdText(typed); }

QString failureAction() { return QStringLiteral("LogIn Refused"); }

QString failureWhat(const QDateTime& when) { return stampPrefix() + stamp(when) + QStringLiteral(" UTC"); }

int recentFailures(Database& db, const QString& id, const QDateTime& now)
{
    const QString cutoff = stampPrefix() + stamp(now.addSecs(-kWindowSeconds));
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblAudit WHERE fldAction = ? AND fldUser = ? AND fldWhat >= ?"),
                     {failureAction(), userIdText(id), cutoff})
        .toInt();
}

int pauseSeconds(int failures)
{
    if (failures < kFreeFailures)
        return 0;
    const int doublings = failures - kFreeFailures + 1;
    if (doublings >= 6)
        return kLongestPause;
    return qMin(kLongestPause, 1 << doublings);
}

std::optional<RecordSet> checkPassword(Database& db, const QString& id, const QString& password)
{
    RecordSet rs = db.query(QStringLiteral("select * from tbluser where user_id = ?"), {userIdText(id)});
    const QString stored = rs.isEmpty() ? QString() : rs.text(QStringLiteral("password"));
    // One hash check whatever was found: a missing row (or a row without a
    // password) costs the same time as a wrong password.
    const bool match = verifyPassword(password, stored.isEmpty() ? standInHash() : stored);
    if (stored.isEmpty() || !match)
        return std::nullopt;
    // An account whose validity is "No" is refused like a wrong password.
    if (rs.text(QStringLiteral("p")).trimmed() == QLatin1String("0"))
        return std::nullopt;
    return rs;
}

void recordFailure(Database& db, const QString& id, const QDateTime& now)
{
    // Logged first: a refusal whose audit row cannot be written is still seen.
    errorlog::loginRefused(userIdText(id));
    writeAudit(db, QStringLiteral("LogIn Form"), failureAction(), failureWhat(now), userIdText(id));
}

}  // namespace hotel::login
