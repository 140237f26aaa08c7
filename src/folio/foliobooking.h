#pragma once
// The extra folio numbers (tblFolio): pseudo rooms such as 300 that a
// reservation books as a group folio, registered like a room at its check-in
// and freed at its check-out. Booking refuses a folio that another
// reservation holds; only existing rows are changed.

#include "core/db.h"

#include <QList>
#include <QString>

namespace hotel::folio {

// The free folio numbers, ascending.
QList<int> freeFolios(Database& db);
// The folio booked for the reservation (the lowest when there are several); 0 for none.
int folioOfReservation(Database& db, const QString& reservationNo);

enum class FolioBooking {
    Saved,            // the row now holds the reservation
    NotAFolio,        // no such folio number
    BookedByAnother,  // another reservation holds it
};
FolioBooking bookFolio(Database& db, int folioNo, const QString& reservationNo);

// Frees the folio (Regno "0", Rcard "0", Booked 0). False when there is no such row.
bool cancelFolio(Database& db, int folioNo);

}  // namespace hotel::folio
