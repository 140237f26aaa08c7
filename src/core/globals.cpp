#include "core/globals.h"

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

void resetProgramValues() { G() = ProgramValues(); }

}  // namespace hotel
