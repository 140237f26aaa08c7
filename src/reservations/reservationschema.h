#pragma once
// The reservations' own tables and views: the company contact persons the
// booking form lists, the company view its negotiated-rate and letter
// look-ups read, and the booking view of the multi-room letter. The
// reservation record itself, its room nights, chart and advances live with the
// front office's tables, which the check-in shares.

namespace hotel::reservations {

void registerReservationSchema();

}  // namespace hotel::reservations
