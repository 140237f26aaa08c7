#pragma once
// The banquet tables, views and settings: the "banquets" schema module.

namespace hotel::banquets {

void registerBanquetSchema();

}  // namespace hotel::banquets
