#pragma once
// The first start of a new installation as one save: the first
// Administrator (every right), the hotel's business date, the hotel's own
// header lines that every report prints, and the audit row, in one
// transaction. frmFirstStart gathers the values and shows the outcome.
//
// Logic only: values in, a result out, nothing shown.

#include "core/db.h"
#include "reportengine/reportschema.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::shell {

// True for a database that has no user and no business date yet.
bool isNewDatabase(Database& db);

// Every right of every menu, as the first Administrator gets them
// (menu_general .. mnuDlyGst, in the stored column order of tblUser).
QStringList administratorRights();

struct FirstStartData {
    QString userId;        // txtUserID, trimmed
    QString userName;      // txtUserName; the id when left empty
    QString password;      // txtPwd; stored without the blanks around it
    QDate businessDate;    // dtpBusinessDate
    report::HotelHeader header;  // txtHotelName .. txtWeb
};

enum class FirstStartResult {
    Created,
    // Another workstation set the database up meanwhile: nothing written.
    SetUpElsewhere,
};

// Two workstations may both have found the database new: the schema lock (on
// SQLite the write lock of the transaction itself) lets one through at a
// time, and the second finds the first's rows under it and writes nothing.
FirstStartResult createInstallation(Database& db, const FirstStartData& d);

}  // namespace hotel::shell
