#include "staylookup.h"

#include "common/helpers.h"

namespace hotel::folio {

StayLine readStay(Database& db, const QString& where, const QVariant& key)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT rcard, fname, lname, Passport_No, nat, haddr, nameco, gtype, "
                                                 "roomno, NoPost FROM Master WHERE %1")
                                      .arg(where),
                                  {key});
    StayLine s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = variantText(rs.value(0)).trimmed();
    s.name = variantText(rs.value(1)) + QLatin1Char(' ') + variantText(rs.value(2));
    s.passport = variantText(rs.value(3));
    s.nat = variantText(rs.value(4));
    s.address = variantText(rs.value(5));
    s.nameco = variantText(rs.value(6));
    s.gtype = variantText(rs.value(7));
    s.room = int(variantNumber(rs.value(8)));
    s.noPost = rs.value(9);
    return s;
}

}  // namespace hotel::folio
