/*
 * Reads a desk's starting service charge and VAT from the table its description selects.
 */
#include "desk.h"

namespace hotel::pos {

Rates deskRates(Database& db, const Desk& d)
{
    Rates r;
    const char* table = d.bills.ratesFrom == RatesFrom::FrontOffice   ? "srt2"
                        : d.bills.ratesFrom == RatesFrom::OutletSetup ? "tblSetp"
                                                                      : nullptr;
    // RatesFrom::Bill has no table, so it returns zero rates with found false and runs no query.
    if (!table)
        return r;
    const RecordSet rs = db.query(QStringLiteral("SELECT service, tax FROM %1").arg(QLatin1String(table)));
    if (rs.isEmpty())
        return r;
    r.found = true;
    r.service = rs.money("service");
    r.vat = rs.money("tax");
    return r;
}

}  // namespace hotel::pos
