#pragma once

namespace hotel::availability {

// Registers the availability chart window by name.
void registerAvailabilityWindows();

}  // namespace hotel::availability
