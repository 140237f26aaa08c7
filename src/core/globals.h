#pragma once
// The program-wide values shared by every window for the whole run. Nothing here
// is saved; each value keeps whatever was last written into it.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace hotel {

struct ProgramValues {
    // Start-up and login values.
    Database* DbConnection = nullptr;      // the one connection every window uses
    QString ConnectionString;              // where DbConnection points (no password)
    ConnectionSettings ReportConnection;   // the report engine's own connection settings
    QDate BusinessDate;                    // tblDate.SDATE
    QVariant UserId;                       // upper-cased at login
    qint16 ShiftId = 0;                    // tblDepartment.fldShiftId of the user's department
    QString UserDepartment;
    QString UserPassword;                  // as typed at login; never written anywhere
    qint16 BackDateRight = 0;              // leading number of tblUser.mnuDailyGst
    qint16 RoomCount = 0;                  // 60 after login

    // Hand-over values: the opener sets them, the window it opens reads them.
    QVariant ParamReportNo;
    qint16 ParamCaller = 0;
    qint16 FunReportNo = 0;
    qint16 PasswordPurpose = 0;
    // The password prompt's OK hands this to the one window it opens (the
    // rebill or the bill update) for that opening only; an opener's preset
    // of PasswordPurpose, or a match never carried out, grants nothing.
    qint16 PasswordGrant = 0;
    qint16 AdvanceReportOutlet = 0;
    qint16 FrontCashMode = 0;
    qint32 ProfileId = 0;
    QString SelectedPayMode;
    bool PayModeOk = false;
    QString OrderServiceCode;
    QString CheckoutRcard;
    QString SettleDirection;
    QString SettleSide;

    // Scratch values of one running operation.
    qint16 CurrentRoomNo = 0;
    QString CurrentRcard;
    QString FolioRcard;
    QString BillTitle;
    QString CardAccountName;
    QString MrGuestName;
    QString MrOnAccountOf;
    QString MrPayMode;
    QString MrBankName;
    QDate MrChequeDate;

    // Item-log values: the columns of the next tblUserReport row.
    QVariant LogFromName;
    QVariant LogTable;
    QVariant LogRoom;
    QVariant LogBillNo;
    QString LogKotNo;
    QVariant LogItemName;
    QVariant LogItemCode;
    QVariant LogItemPrice;
    QVariant LogQuantity;
    QString LogEvent;
};

// The one set of values of this run.
ProgramValues& G();

// The program's database connection; throws DbError when none is open.
Database& db();

// Back to the state of a program that has just started (tests use it between cases).
void resetProgramValues();

}  // namespace hotel
