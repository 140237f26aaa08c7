#include "salessummary.h"

#include "callreports.h"

#include <QHash>

namespace hotel::sales {

QVector<SalesSummaryLine> salesSummary(Database& db, const QDate& from, const QDate& to)
{
    QVector<SalesSummaryLine> lines;
    QHash<QString, int> at;
    for (const QString& user : salesExecutives(db)) {
        at.insert(user, int(lines.size()));
        lines.push_back(SalesSummaryLine{user});
    }
    if (lines.isEmpty())
        return lines;
    // Each source gives (user, kind); one GROUP BY counts them all.
    QStringList parts;
    Params params;
    parts << QStringLiteral("SELECT UserId, CName AS Kind FROM tblMAct WHERE Vdate >= ? AND Vdate <= ? "
                            "AND CName IN ('Sales Calls', 'Tele-Sales Calls')");
    params << from << to;
    const std::pair<const char*, const char*> sheets[] = {{"tblMActBanquetLeads", "BanquetLeads"},
                                                          {"tblMActOfferLetters", "OfferLetters"},
                                                          {"tblMActGuestEntertainment", "GuestEntertainments"},
                                                          {"tblMActOtherActivities", "OtherActivities"},
                                                          {"tblMActComments", "Comments"}};
    for (const auto& [table, kind] : sheets) {
        parts << QStringLiteral("SELECT UserId, '%1' AS Kind FROM %2 WHERE EntryDate >= ? AND EntryDate <= ?")
                     .arg(QString::fromLatin1(kind), QString::fromLatin1(table));
        params << from << to;
    }
    const RecordSet counts = db.query(QStringLiteral("SELECT UPPER(TRIM(UserId)) AS UserId, Kind, COUNT(*) AS N FROM (")
                                          + parts.join(QStringLiteral(" UNION ALL "))
                                          + QStringLiteral(") s GROUP BY UPPER(TRIM(UserId)), Kind"),
                                      params);
    for (const QVariantList& row : counts.rows()) {
        const auto it = at.constFind(variantText(row.value(0)));
        if (it == at.constEnd())
            continue;
        SalesSummaryLine& l = lines[*it];
        const QString kind = variantText(row.value(1));
        const int n = int(variantNumber(row.value(2)));
        if (kind == QLatin1String("Sales Calls"))
            l.salesCalls += n;
        else if (kind == QLatin1String("Tele-Sales Calls"))
            l.teleSalesCalls += n;
        else if (kind == QLatin1String("BanquetLeads"))
            l.banquetLeads += n;
        else if (kind == QLatin1String("OfferLetters"))
            l.offerLetters += n;
        else if (kind == QLatin1String("GuestEntertainments"))
            l.guestEntertainments += n;
        else if (kind == QLatin1String("OtherActivities"))
            l.otherActivities += n;
        else if (kind == QLatin1String("Comments"))
            l.comments += n;
    }
    return lines;
}

}  // namespace hotel::sales
