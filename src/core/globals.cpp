/*
 * Keeps the run's shared values and named counters in function-local statics, built at first use
 * and emptied together by the reset.
 */
#include "core/globals.h"

#include "core/runcounts.h"

#include <QHash>

namespace hotel {

ProgramValues& G()
{
    static ProgramValues values;
    return values;
}

Database& db()
{
    if (!G().DbConnection)
        throw DbError(QStringLiteral("The database connection is not open"));
    return *G().DbConnection;
}

namespace {
QHash<QString, int>& runCounts()
{
    static QHash<QString, int> counts;
    return counts;
}
}  // namespace

// A name not seen before starts at 0.
int& runCount(const QString& name) { return runCounts()[name]; }

void resetProgramValues()
{
    G() = ProgramValues();
    runCounts().clear();
}

}  // namespace hotel
