#pragma once
// The texts of the chart's information panel for one room, read when a label
// is clicked: the stay panel (an in-house room), the room panel (vacant,
// vacant dirty, out of order, out of service) and the arrival panel (a booking
// arriving today). Each read issues a fixed number of statements. The stay
// panel's balance is the one folio balance (folio/foliobalance.h).
//
// Logic only: the window puts the texts into its boxes.

#include "chartstate.h"
#include "folio/foliobalance.h"

#include "core/db.h"

#include <QDate>
#include <QString>

namespace hotel::roomchart {

struct StayPanel {
    bool found = false;   // false: no in-house stay (checked out since the chart was built)
    QString guestInfo;    // txtGuestInfoView
    QString stayInfo;     // txtStayInfoView
    QString payInfo;      // txtPayInfoView
    QString remarks;      // txtRemarksView
    QString reference;    // txtReferenceView
    QString others;       // txtOthersView
    QString balance;      // txtBalance
};

struct RoomPanel {
    bool found = false;
    QString labels;  // txtRoomInfoSub
    QString values;  // txtRoomInfoView
};

struct ArrivalPanel {
    bool found = false;
    QString guestInfo, stayInfo, payInfo, remarks, reference, others;
};

// `othersSeparator` follows each mobile number and birth date: " /" after a
// click, "/" when the load shows the first in-house room.
StayPanel readStayPanel(Database& db, int room, Money dollarRate, const QString& othersSeparator = QStringLiteral(" /"));
RoomPanel readRoomPanel(Database& db, int room, RoomClass cls);
ArrivalPanel readArrivalPanel(Database& db, int room, const QDate& businessDate, Money dollarRate);

// "Pay : 700 / Bal : 300": what was paid (payments and adjustments) and the
// balance, each taken to the poisa first as the panel has always shown them.
QString balanceText(const folio::FolioBalance& b);

}  // namespace hotel::roomchart
