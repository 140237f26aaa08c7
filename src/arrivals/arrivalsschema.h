#pragma once
// The arrivals' own tables: the day-use bookings and the print copy of one
// booking, per workstation.

namespace hotel::arrivals {

void registerArrivalsSchema();

}  // namespace hotel::arrivals
