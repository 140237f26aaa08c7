#pragma once
// The single item revenue report: the live folio lines of one service code
// above 0 in a date range, and for room rent a room-by-room print of every
// line or of the half-day charges alone. Nothing is written.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::reports {

// The services the report offers (code, name) from tblservice_Code, in its
// display order; a code without a row there is not offered.
QString itemWiseServicesQuery();
Params itemWiseServicesParams();

// Whether the room-by-room print is offered for the chosen service's name.
bool offersRoomWise(const QString& serviceName);

// "From 01-Mar-2024 To 31-Mar-2024"
QString itemWiseTitle(const QDate& from, const QDate& to);

// The lines of `code` in date order of posting, titled with the service's name.
report::ReportRequest itemWiseRequest(const QString& code, const QString& serviceName, const QDate& from,
                                      const QDate& to);

// The room-rent lines (SR001) by room and date, whichever item was chosen:
// every one, titled "Room Rent", or with `halfDayOnly` the "Half Day Charge"
// lines alone, titled so.
report::ReportRequest roomWiseRequest(bool halfDayOnly, const QDate& from, const QDate& to);

}  // namespace hotel::reports
