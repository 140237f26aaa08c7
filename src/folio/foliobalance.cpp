#include "foliobalance.h"

namespace hotel::folio {

const QStringList& paymentCodes()
{
    static const QStringList c = {"SP004", "SPT05", "SP006", "SP007", "SP008", "n",
                                  "CA001", "CC001", "CC002", "CC003", "CC004", "CR001"};
    return c;
}

namespace {

QString marks(int n) { return QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')); }

// The three sums of the open, valid lines that `where` selects, by `key`.
QString sumsSql(const QString& key, const QString& where)
{
    return QStringLiteral(
               "SELECT %1, "
               "COALESCE(SUM(CASE WHEN COALESCE(scode, '') NOT LIKE 'D%' "
               "THEN COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0) ELSE 0 END), 0), "
               "COALESCE(SUM(CASE WHEN scode LIKE 'D%' "
               "THEN COALESCE(credit, 0) + COALESCE(service, 0) + COALESCE(tax, 0) ELSE 0 END), 0), "
               "COALESCE(SUM(CASE WHEN scode IN (%2) THEN COALESCE(credit, 0) ELSE 0 END), 0) "
               "FROM s1 WHERE close = 0 AND COALESCE(Bfast, 'N') <> 'Y' AND %3 GROUP BY %1")
        .arg(key, marks(int(paymentCodes().size())), where);
}

Params codeParams()
{
    Params p;
    for (const QString& c : paymentCodes())
        p << c;
    return p;
}

FolioBalance balanceOfRow(const RecordSet& rs, int row)
{
    FolioBalance b;
    b.charges = Money::fromSql(rs.at(row, 1));
    b.adjustments = Money::fromSql(rs.at(row, 2));
    b.payments = Money::fromSql(rs.at(row, 3));
    return b;
}

}  // namespace

FolioBalance folioBalance(Database& db, int room) { return folioBalances(db, {room}).value(room); }

FolioBalance stayBalance(Database& db, const QString& rcard)
{
    Params p = codeParams();
    p << rcard.trimmed();
    const RecordSet rs = db.query(sumsSql(QStringLiteral("billno"), QStringLiteral("billno = ?")), p);
    return rs.isEmpty() ? FolioBalance() : balanceOfRow(rs, 0);
}

QHash<int, FolioBalance> folioBalances(Database& db, const QList<int>& rooms)
{
    Params p = codeParams();
    QString where = QStringLiteral("1 = 1");
    if (!rooms.isEmpty()) {
        where = QStringLiteral("roomno IN (%1)").arg(marks(int(rooms.size())));
        for (int r : rooms)
            p << r;
    }
    const RecordSet rs = db.query(sumsSql(QStringLiteral("roomno"), where), p);
    QHash<int, FolioBalance> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.insert(int(variantNumber(rs.at(i, 0))), balanceOfRow(rs, i));
    return out;
}

}  // namespace hotel::folio
