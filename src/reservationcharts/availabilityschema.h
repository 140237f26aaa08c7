#pragma once

namespace hotel::availability {

// Registers the schema module "availability": the chart's work tables (one
// set of rows per workstation) and the two views it reads. It reads the
// tables of the rooms, front-office and night-audit modules, so it is
// registered after them.
void registerAvailabilitySchema();

}  // namespace hotel::availability
