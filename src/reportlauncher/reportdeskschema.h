#pragma once

namespace hotel::reportdesk {

// Registers the schema module "reportdesk": the launcher's work tables.
void registerReportDeskSchema();

}  // namespace hotel::reportdesk
