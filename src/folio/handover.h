#pragma once
// The hand-over values of the folio posting: what the charge options, the
// pickers and the payment dialog leave for the service entry form's save.
// Program-wide like the values of globals.h, and used only by the posting;
// each keeps its value until a setter overwrites it.

#include "core/money.h"

#include <QDate>
#include <QString>

namespace hotel::folio {

struct PostingValues {
    QString PostServiceCode;      // the service code of the next line
    QString PostServiceGroup;     // its routing group (Cto1.SERNAME)
    bool AdjustMode = false;      // the options choose their adjustment twins
    QString PayWord;              // "Cash", "Card", "Com", "Cheque", "M-Banking", "FC" or "RT"
    QString PayAccountNo;         // the city-ledger account of the payment
    QString PayAccountName;
    QString TransferRoomText;     // the payment dialog's list as last clicked
    int TransferRoomNo = 0;       // the receiving room of a transfer
    qint64 TransferRoomGroupNo = 0;
    Money StayRoomRent;           // the loaded stay's rent per night
    Money RoomRentAmount;         // the room-rent picker's amount
    QDate AdvanceRentDate;        // the room-rent picker's advance date
};

PostingValues& postingValues();
// Back to the values of a program that has just started (tests).
void resetPostingValues();

}  // namespace hotel::folio
