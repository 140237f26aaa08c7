/*
 * Turns a condition with one key into the stay fields a charge line copies, and a typed text into
 * a room number. Both functions report failure in the result itself, found left false or a room of
 * 0, so a caller must test that before using the rest.
 */
#include "staylookup.h"

#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"

namespace hotel::folio {

StayLine readStay(Database& db, const QString& where, const QVariant& key)
{
    static const Columns kStay(QStringLiteral("Master"), {"rcard", "fname", "lname", "Passport_No", "nat", "haddr",
                                                          "nameco", "gtype", "roomno", "NoPost"});
    const RecordSet rs = db.query(kStay.select(QStringLiteral("FROM Master WHERE %1").arg(where)), {key});
    StayLine s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = rs.text("rcard").trimmed();
    s.name = rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
    s.passport = rs.text("Passport_No");
    s.nat = rs.text("nat");
    s.address = rs.text("haddr");
    s.nameco = rs.text("nameco");
    s.gtype = rs.text("gtype");
    s.room = int(rs.number("roomno"));
    s.noPost = rs.value("NoPost");
    return s;
}

int transferRoom(const QString& text)
{
    static const NumberRange kRoom = NumberRange::from(Money::fromTaka(1), Money::fromTaka(32767), 0);
    // The money parser does the range check: "204" comes back as 204 Taka, and its units divided
    // by kUnitsPerTaka give 204 again.
    const std::optional<Money> room = Money::parseTyped(text, kRoom);
    return room ? int(room->millionths() / Money::kUnitsPerTaka) : 0;
}

}  // namespace hotel::folio
