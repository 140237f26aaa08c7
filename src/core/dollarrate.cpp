/*
 * Reads the rate from the settings row, telling a missing row from an empty rate.
 */
#include "core/dollarrate.h"

namespace hotel {

Money dollarRate(Database& db, bool* hasRow)
{
    RecordSet rs = db.query(QStringLiteral("SELECT rate FROM srt2"));
    if (hasRow)
        *hasRow = !rs.isEmpty();
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("rate"));
}

}  // namespace hotel
