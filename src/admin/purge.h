#pragma once
// The data purge (frmDeleteAllData): everything settled and dated on or
// before a purge date goes from the tables of settled outlet bills, banquets,
// store records, front-desk messages, check-out records, moved reservation
// advances, closed folio lines, the day-close log, the guest history and the
// room-status snapshots. The window asks its two questions and takes the
// safety backup (backup.h) first; purgeData then deletes in one transaction.
//
// Every delete is limited to the purge date: an advance moved to a folio
// goes by the date it was moved with, an outlet's bill header only when none
// of that outlet's own lines still carries its number, a banquet row only
// when the function it belongs to lies on or before the date too. Tables this
// database does not have (those of outlets not installed) are skipped. The
// purge date must lie before the business date, so the open day is never
// touched.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::admin {

struct PurgeResult {
    enum Kind {
        Purged,
        NotBeforeBusinessDate,  // the date is the business date or later: nothing deleted
    };
    Kind kind = Purged;
    qint64 rowsDeleted = 0;
    QStringList tablesSkipped;  // named by the purge but not in this database
};

// One transaction, which writes no audit row. The business date is read
// from tblDate inside the transaction.
PurgeResult purgeData(Database& db, const QDate& purgeDate);

// The tables the purge deletes from, in the order it runs (for tests and the
// window's note of what is kept).
QStringList purgedTables();

// The questions and the message of the window.
QString purgeFirstQuestion(const QDate& d);   // "Are you sure to delete all data upto 12/31/2024 ??"
QString purgeSecondQuestion(const QDate& d);  // "You will lose all data upto 12/31/2024. Continue??"

}  // namespace hotel::admin
