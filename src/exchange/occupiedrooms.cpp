#include "occupiedrooms.h"

#include "common/helpers.h"
#include "common/money.h"
#include "common/rows.h"

namespace hotel::exchange {

QStringList occupiedRoomRows(Database& db)
{
    QStringList rows = {QStringLiteral("0")};
    RecordSet rs = db.query(QStringLiteral("select Room_No, drate, room_type from rlist where Gust = 1 and Room_No not "
                                           "in (2000, 4000, 6000, 7000, 8000, 300, 400, 500) order by Room_No"));
    for (const QVariantList& r : rs.rows()) {
        const QString rate = r[1].isNull() ? QString() : Money::fromSql(r[1]).toString();
        rows << variantText(r[0]) + QStringLiteral("    ") + rate + QStringLiteral("       ") + variantText(r[2]);
    }
    return rows;
}

int roomOfRow(const QString& row)
{
    const QString first = row.trimmed().section(QLatin1Char(' '), 0, 0);
    return int(LeadingNumber(first));
}

std::optional<InHouseGuest> inHouseGuest(Database& db, int room)
{
    static const Columns kGuest(QStringLiteral("Master"), {"rcard", "Passport_No", "nat", "gname2", "fname", "lname"});
    RecordSet rs = db.query(kGuest.select("FROM Master WHERE gust = 1 AND roomno = ? ORDER BY rcard"), {room});
    if (rs.isEmpty())
        return std::nullopt;
    InHouseGuest g;
    g.rcard = rs.text("rcard");
    g.passport = rs.text("Passport_No");
    g.nationality = rs.text("nat");
    g.name = rs.text("gname2") + QLatin1Char(' ') + rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
    return g;
}

}  // namespace hotel::exchange
