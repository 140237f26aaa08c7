/*
 * Declares the two day-use tables from one shared column list and registers them, with an index,
 * as version 1 of the arrivals module. saveDaylong writes the first table, and daylongIndividual
 * copies one booking from it into the second for printing. Both look columns up by name, so a
 * renamed column has to be changed in the save as well.
 */
#include "arrivalsschema.h"

#include "core/schema.h"

namespace hotel::arrivals {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// A day-use booking in its stored order; the print copy holds the same
// columns in the same order, so a booking is copied whole.
std::vector<Column> daylongColumns()
{
    // A column added here reaches both tables, and the print copy picks it up by itself because it
    // builds its list from the declared columns. saveDaylong names its columns one by one and
    // would have to be extended. Times are text of exactly 8 characters, such as "07:30:00".
    return {notNull(integer(QStringLiteral("fldDayID"))),  // 1  day-use number
            d("fldDateOfBooking"),                         // 2
            t("fldTypeOfVisit", 50),                       // 3
            d("fldCheckInDate"),                           // 4
            t("fldCheckInTime", 8),                        // 5  "HH:mm:ss"
            d("fldCheckOutDate"),                          // 6
            t("fldCheckOutTime", 8),                       // 7
            t("fldVenue", 200),                            // 8
            t("fldNoOfGuests", 50),                        // 9  as typed
            t("fldNameOfGuest", 100),                      // 10
            t("fldCountry", 50),                           // 11
            t("fldPassportNumberNID", 50),                 // 12
            t("fldCompanyInformation", 150),               // 13
            t("fldBillingTo", 100),                        // 14
            t("fldPakDetails", 500),                       // 15 package details
            t("fldBreakfastTime", 8),                      // 16
            t("fldBreakfastDetails", 500),                 // 17
            t("fldLunchTime", 8),                          // 18
            t("fldLunchDetails", 500),                     // 19
            t("fldSnacksTime", 8),                         // 20
            t("fldSnacksDetails", 500),                    // 21
            t("fldDinnerTime", 8),                         // 22
            t("fldDinnerDetails", 500),                    // 23
            t("fldOthers", 500),                           // 24
            t("fldRooms", 200),                            // 25
            t("fldPayment", 200),                          // 26
            t("fldRemarks", 500),                          // 27
            t("tblUserID", 20)};                           // 28 the clerk who saved it
}

}  // namespace

void registerArrivalsSchema()
{
    // The day-use number is the key, so the table cannot hold two bookings under one number.
    Table record = table(QStringLiteral("tblDaylongRecord"), daylongColumns(), {QStringLiteral("fldDayID")});
    // The shared list has no workstation column; the print copy's rows are told apart by the one
    // that WorkTable names.
    Table print = workTable(QStringLiteral("tblDaylongMain"), daylongColumns());
    // The index serves the date-wise report, which selects a range of fldCheckInDate and sorts by
    // it. It is listed after the table it is built on.
    registerModule(Module{QStringLiteral("arrivals"),
                          {Version{1, {record, print, "CREATE INDEX ix_tblDaylongRecord_checkin ON "
                                                      "tblDaylongRecord (fldCheckInDate)"}}}});
}

}  // namespace hotel::arrivals
