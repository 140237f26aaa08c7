#pragma once
// The front office's guest lists (the guest-list launcher frmGuestList):
// which request each list prints, for all guests or one company's.
//
// Ten of the twelve lists are reports of the date-range launcher as well;
// they take its selection (launcher.h: listReport), so the two windows print
// the same rows. The reservations' drop list and the daily guest list (with
// or without rates) are this launcher's own; the main window's "Daily Guest
// List Without Rate" prints the same daily guest list.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>

namespace hotel::reportdesk {

enum class GuestList {
    ExpectedDeparture,  // FrameDep: in-house stays leaving in the range
    ExpectedArrival,    // FrameExp: active bookings not arrived, arriving on the date
    Advance,            // FrameAdvance: active bookings arriving in the range
    PostingDate,        // FramePosting: bookings entered in the range
    Cancelled,          // FrameReseCancel: cancelled bookings arriving in the range
    Pickup,             // FramePickupList: bookings to be picked up, arriving in the range
    ReservationDrop,    // FramePickupListRes: bookings to be dropped, leaving in the range
    NoShow,             // FrameNoShow: bookings not arrived, due from the date up to yesterday
    CheckIn,            // FrameCheckIn: guests who checked in in the range
    CheckOut,           // FrameCheckOut: guests who checked out in the range
    DailyGuest,         // FrameDailyGuest: the guests in house now
    Drop,               // FrameDropList: in-house stays to be dropped, leaving in the range
};

struct GuestListInput {
    GuestList list = GuestList::DailyGuest;
    QDate first, last;      // the list's dates (a single date: both the same)
    QDate business;         // BusinessDate
    QString company;        // empty: every guest; else that company's only
    bool withRate = false;  // the daily guest list: with the rates
};

// The date-range launcher's selector that prints the same list; 0 for the
// reservations' drop list and the daily guest list.
int launcherSelector(GuestList list);

// The list's request. Throws DbError.
report::ReportRequest guestListReport(Database& db, const GuestListInput& in);

// The daily guest list: the guests in house (bedrooms only, folio guests left
// out) with their stays' rooms, guests, occupancy over the house's 82 rooms,
// average rate and discount; with the rates (and the dollar rate) or without.
// With a company, its guests only, and the figures of its stays.
report::ReportRequest dailyGuestList(Database& db, const QDate& business, bool withRate, const QString& company = {});

}  // namespace hotel::reportdesk
