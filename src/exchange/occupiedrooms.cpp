/*
 * Builds the picker's rows as text, reads the room number back out of a chosen row and looks up
 * that room's guest. Blanks part the fields of a row, so occupiedRoomRows and roomOfRow must keep
 * to the same layout.
 */
#include "occupiedrooms.h"

#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"

namespace hotel::exchange {

QStringList occupiedRoomRows(Database& db)
{
    QStringList rows = {QStringLiteral("0")};
    static const Columns kRoom(QStringLiteral("rlist"), {"Room_No", "Drate", "Room_Type"});
    RecordSet rs = db.query(kRoom.select("FROM rlist WHERE gust = 1 AND Room_No NOT IN (2000, 4000, 6000, 7000, 8000, "
                                         "300, 400, 500) ORDER BY Room_No"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QVariant drate = rs.at(i, "Drate");
        // A room without a rate gets an empty field here, not 0.
        const QString rate = drate.isNull() ? QString() : Money::fromSql(drate).toString();
        rows << variantText(rs.at(i, "Room_No")) + QStringLiteral("    ") + rate + QStringLiteral("       ")
                + variantText(rs.at(i, "Room_Type"));
    }
    return rows;
}

int roomOfRow(const QString& row)
{
    // "101    84.5       Single" gives "101". Trimming first keeps a leading blank from yielding
    // an empty field.
    const QString first = row.trimmed().section(QLatin1Char(' '), 0, 0);
    return int(LeadingNumber(first));
}

std::optional<InHouseGuest> inHouseGuest(Database& db, int room)
{
    static const Columns kGuest(QStringLiteral("Master"), {"rcard", "Passport_No", "nat", "gname2", "fname", "lname"});
    // Where several stays match the room, the first by rcard is the one read below.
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
