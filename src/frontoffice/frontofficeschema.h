#pragma once
// The tables of guest registration, and the tables of neighbouring subsystems
// that a check-in writes or reads before those subsystems are installed: the
// reservation rooms and their advances, the folio ledger, the month chart, the
// room groups, the company and business-source masters and the guest profiles.

#include "core/schema.h"

#include <QStringList>
#include <vector>

namespace hotel {

void registerFrontOfficeSchema();

// The stored column order of Master (65 columns) and MasterSub (66: NewRegNo
// after DropTime). Rows are written positionally in exactly this order.
const QStringList& masterColumns();
const QStringList& masterSubColumns();
// Their definitions, for the tables that keep copies of stays.
std::vector<schema::Column> stayTableColumns(bool guestRow);

}  // namespace hotel
