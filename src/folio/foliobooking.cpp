/*
 * Lists, books and frees the folio numbers kept in tblFolio. Booking and cancelling are single
 * updates that judge the outcome by the number of rows changed, so a booking needs no earlier read
 * that another workstation could overtake.
 */
#include "foliobooking.h"

namespace hotel::folio {

QList<int> freeFolios(Database& db)
{
    QList<int> out;
    const RecordSet rs = db.query(QStringLiteral("SELECT Roomno FROM tblFolio WHERE Booked = 0 ORDER BY Roomno"));
    for (const RecordRow& row : rs.each())
        out << int(row.integer("Roomno"));
    return out;
}

int folioOfReservation(Database& db, const QString& reservationNo)
{
    // When a reservation holds several folios, the lowest number is returned.
    return int(variantNumber(
        db.scalar(QStringLiteral("SELECT MIN(Roomno) FROM tblFolio WHERE Regno = ?"), {reservationNo.trimmed()})));
}

FolioBooking bookFolio(Database& db, int folioNo, const QString& reservationNo)
{
    const QString regno = reservationNo.trimmed();
    // One statement: a folio that is free, or already this reservation's, is
    // taken; one held by another reservation stays as it is.
    const int changed = db.exec(QStringLiteral("UPDATE tblFolio SET Regno = ?, Booked = 1 WHERE Roomno = ? AND "
                                               "(COALESCE(Booked, 0) = 0 OR Regno = ? OR COALESCE(Regno, '0') = '0')"),
                                {regno, folioNo, regno});
    if (changed > 0)
        return FolioBooking::Saved;
    // Reached only when no row was changed: an existing folio must then be held by another
    // reservation, otherwise the number is unknown.
    if (db.exists(QStringLiteral("SELECT 1 FROM tblFolio WHERE Roomno = ?"), {folioNo}))
        return FolioBooking::BookedByAnother;
    return FolioBooking::NotAFolio;
}

bool cancelFolio(Database& db, int folioNo)
{
    // The '0' written to Regno is one of the marks bookFolio takes as free. True means the folio
    // exists, even if it was not booked.
    return db.exec(QStringLiteral("UPDATE tblFolio SET Regno = '0', Rcard = '0', Booked = 0 WHERE Roomno = ?"),
                   {folioNo})
        > 0;
}

}  // namespace hotel::folio
