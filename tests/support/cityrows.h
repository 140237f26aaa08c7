#pragma once
// A bill's city-ledger rows as the tests read them, whole: account, name,
// text, debit, credit and ledger type, one line a row in the order written,
// so a test compares what the ledger stores with each desk's own texts
// rather than counting rows or matching a pattern.

#include "core/db.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/recordset.h"

#include <QStringList>

namespace hotel::test {

// A city row as cityRowsOf() gives it.
inline QString cityRow(const QString& no, const QString& name, const QString& text, const QString& dr, const QString& cr,
                       const QString& ledgerType)
{
    return QStringList{no, name, text, dr, cr, ledgerType}.join(QLatin1String(" | "));
}

// Every city row the condition picks (written by the test, its values
// bound), in the order written.
inline QStringList cityRowsWhere(Database& db, const QString& condition, const QVariantList& values)
{
    const RecordSet rs = db.query(
        "SELECT AC_NO, AC_NAME, PERTICULAR, DR, CR, LedgerType FROM city WHERE " + condition + " ORDER BY ItemId", values);
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out << cityRow(variantText(rs.at(i, "AC_NO")), variantText(rs.at(i, "AC_NAME")), variantText(rs.at(i, "PERTICULAR")),
                       FormatMoney(rs.moneyAt(i, "DR")), FormatMoney(rs.moneyAt(i, "CR")), variantText(rs.at(i, "LedgerType")));
    return out;
}

// Every city row of a bill number, in the order written.
inline QStringList cityRowsOf(Database& db, const QString& bill) { return cityRowsWhere(db, "BILL_NO = ?", {bill}); }
inline QStringList cityRowsOf(Database& db, qint64 bill) { return cityRowsOf(db, QString::number(bill)); }

}  // namespace hotel::test
