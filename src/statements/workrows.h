#pragma once
// The one way the statements replace a workstation's rows of their work
// tables: the rows are made and written in one transaction, each table in
// one multi-row insert. When the run fails the workstation's rows of the run
// before are emptied too, so that no print can take a stale statement for
// the one that failed; the error passes on.
//
//     replaceWorkRows(db, {"tblBillHead", "tblBillSub"}, [&] { return std::vector{heads, lines}; });

#include "core/db.h"
#include "core/rows.h"

#include <functional>
#include <vector>

namespace hotel::reports {

// `make` runs inside the transaction and gives one list of rows per table,
// in the order of `tables`; the workstation column is set here. `derive`,
// when given, runs in the same transaction once the rows are in: the rows a
// table takes from those just written, by INSERT ... SELECT.
void replaceWorkRows(Database& db, const QStringList& tables, const std::function<std::vector<QVector<Row>>()>& make,
                     const std::function<void()>& derive = {});

}  // namespace hotel::reports
