#pragma once
// The company lists of the windows that name a stay's, a guest's, a bill's
// or a function's company: the window's own "N/A" first (no company), then
// every company of the master (MKTVendors, which the front office declares)
// by name, as the master holds them, its "N/A" (the private guests' company,
// which every database holds) among them.

#include <QString>

namespace hotel {

// The read of the companies after the list's "N/A": every row of the master,
// or each name once where the list reads the names distinct.
enum class CompanyRead { EveryRow, Distinct };
QString companyNamesSql(CompanyRead read = CompanyRead::EveryRow);

}  // namespace hotel
