#include "joinedwrites.h"

#include <stdexcept>

namespace hotel {

std::pair<QString, Params> joinedWritesSql(const Dialect& dialect, const std::vector<JoinedWrite>& writes)
{
    // Refused on either database, so that a part PostgreSQL could not take
    // fails wherever the save first runs.
    for (const JoinedWrite& w : writes) {
        const QString verb = w.sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (verb != QLatin1String("INSERT") && verb != QLatin1String("UPDATE") && verb != QLatin1String("DELETE"))
            throw std::logic_error(QStringLiteral("Only a plain write is sent joined: %1").arg(w.sql).toStdString());
    }
    if (!dialect.joinsWrites() || writes.size() < 2)
        return {};
    QStringList parts;
    Params values;
    for (const JoinedWrite& w : writes) {
        parts << QStringLiteral("w%1 AS (%2)").arg(parts.size()).arg(w.sql);
        values += w.params;
    }
    // A write in a WITH runs to its end whether or not the statement reads it.
    return {QStringLiteral("WITH %1 SELECT 1").arg(parts.join(QStringLiteral(", "))), values};
}

void sendWrites(Database& db, const std::vector<JoinedWrite>& writes)
{
    const auto [joined, values] = joinedWritesSql(db.dialect(), writes);
    if (!joined.isEmpty()) {
        db.query(joined, values);
        return;
    }
    for (const JoinedWrite& w : writes)
        db.exec(w.sql, w.params);
}

}  // namespace hotel
