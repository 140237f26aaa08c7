#pragma once
// A desk's open bill as its order window recalls it onto the bill page: the
// head's boxes, its guests and its lines, in one shape for every desk. Each
// desk's own figures (its discounts, its rates) stay in the desk's result,
// which its window maps to this.

#include "core/db.h"

#include <QDate>
#include <QString>

namespace hotel::pos {

struct BillRecall {
    bool found = false;       // false: no open bill there
    bool guestsFound = false; // the guests are shown (also for a bill not found)
    QString guests;           // txtGuestName
    qint64 bill = 0;          // txtPrBillno
    QString orderNo;          // txtPrKotNo
    QString waiter;           // txtPrWaiter
    int staffOrPax = 0;       // txtPrPAX
    QString time;             // txtTime: the service type or the time of the order
    QDate date;               // txtdate
    int room = 0;             // txtRoomNo
    RecordSet lines;          // both grids
};

}  // namespace hotel::pos
