#pragma once

namespace hotel::reportdesk {

// Registers the report desk's windows by name.
void registerReportDeskWindows();

}  // namespace hotel::reportdesk
