/*
 * Delegates to registerReservationSchema, so callers need not include the schema header.
 */
#include "reservations.h"

#include "reservationschema.h"

namespace hotel::reservations {

void registerReservations() { registerReservationSchema(); }

}  // namespace hotel::reservations
