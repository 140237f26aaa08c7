#pragma once
// A desk's open bill as its order window recalls it onto the bill page: the
// head's boxes, its guests and its lines, in one shape for every desk. Each
// desk's recall result is this with its own figures (its discounts, its
// rates) beside it, so that the window takes any desk's as it is.

#include "billlines.h"
#include "core/db.h"

#include <QString>

namespace hotel::pos {

struct BillRecall {
    bool found = false;       // false: no open bill there
    bool guestsFound = false; // the guests are shown (also for a bill not found)
    QString guests;           // txtGuestName
    // txtPrBillno, txtdate, txtPrWaiter, txtTime (the service type or the
    // time of the order), txtPrKotNo, txtPrPAX, txtRoomNo; its table as the
    // desk looked it up.
    BillHead head;
    // Both grids; none where the desk's order form shows the table's open
    // lines instead (OrderForm::recallShowsOpenLines).
    RecordSet lines;
};

}  // namespace hotel::pos
