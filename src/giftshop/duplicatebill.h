#pragma once
// The duplicate of a gift-shop bill ("&Show Duplicate Bill" of the gift shop
// report window), the only printed form of a gift-shop bill: the printable
// lines the last "&Ok" left and the header's figures. Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QString>

namespace hotel::giftshop {

// The bill of the typed number (blanks at its ends ignored); a number no
// header has prints its lines with empty amounts.
report::ReportRequest duplicateBill(Database& db, const QString& typed);

}  // namespace hotel::giftshop
