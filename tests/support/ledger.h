#pragma once
// Folio lines written straight into s1, for the suites that read balances
// (folio, room chart, front office): the shared builder's line
// (builders.h), under the name these suites know it by.

#include "support/builders.h"

namespace hotel::test {

using Line = FolioLineSpec;

// Appends the line with the next itemid; returns the itemid.
inline qint64 addLine(Database& db, const Line& l) { return addFolioLine(db, l); }

}  // namespace hotel::test
