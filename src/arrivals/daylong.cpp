/*
 * Stores day-use bookings and prepares the requests for their two reports. A save writes one row
 * and draws its number in the same transaction. The date-wise report reads the stored bookings
 * directly, while the individual one first copies its booking into the workstation's print rows
 * and then selects those. Neither report function prints anything: each returns a request for the
 * caller to launch.
 */
#include "daylong.h"

#include "core/helpers.h"
#include "core/rows.h"
#include "core/schema.h"

#include <QLocale>

namespace hotel::arrivals {

namespace {

// A time that was not set becomes "00:00:00", so in the table it looks the same as a real
// midnight.
QString timeText(const QTime& t) { return (t.isValid() ? t : QTime(0, 0)).toString(QStringLiteral("HH:mm:ss")); }
// The C locale keeps the month names English, such as Mar, whatever language the workstation runs
// in.
QString dayText(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

// With 41 as the largest number this gives 42. It reserves nothing, so two workstations asking at
// the same moment both see 42. On an empty table MAX is null, which has to read as 0 for the first
// number to be 1.
int nextDaylongId(Database& db)
{
    return int(variantNumber(db.scalar(QStringLiteral("SELECT MAX(fldDayID) FROM tblDaylongRecord")))) + 1;
}

DaylongResult saveDaylong(Database& db, const ClerkContext& clerk, const DaylongBooking& b)
{
    DaylongResult r;
    // The whole block may run again, so everything it needs is built inside it and r is simply
    // overwritten. The returned number is the one from the last run.
    db.retrying([&] {
        Transaction t(db);
        auto s = [](const QString& v) { return v.trimmed(); };
        // Holds 27 of the table's 28 columns. The missing one, fldDayID, is filled in by the
        // numbered insert below.
        const Row row{{QStringLiteral("fldDateOfBooking"), b.booked},
                      {QStringLiteral("fldTypeOfVisit"), s(b.typeOfVisit)},
                      {QStringLiteral("fldCheckInDate"), b.checkIn},
                      {QStringLiteral("fldCheckInTime"), timeText(b.checkInTime)},
                      {QStringLiteral("fldCheckOutDate"), b.checkOut},
                      {QStringLiteral("fldCheckOutTime"), timeText(b.checkOutTime)},
                      {QStringLiteral("fldVenue"), s(b.venue)},
                      {QStringLiteral("fldNoOfGuests"), s(b.guests)},
                      {QStringLiteral("fldNameOfGuest"), s(b.name)},
                      {QStringLiteral("fldCountry"), s(b.country)},
                      {QStringLiteral("fldPassportNumberNID"), s(b.passport)},
                      {QStringLiteral("fldCompanyInformation"), s(b.company)},
                      {QStringLiteral("fldBillingTo"), s(b.billingTo)},
                      {QStringLiteral("fldPakDetails"), s(b.package)},
                      {QStringLiteral("fldBreakfastTime"), timeText(b.breakfast)},
                      {QStringLiteral("fldBreakfastDetails"), s(b.breakfastDetails)},
                      {QStringLiteral("fldLunchTime"), timeText(b.lunch)},
                      {QStringLiteral("fldLunchDetails"), s(b.lunchDetails)},
                      {QStringLiteral("fldSnacksTime"), timeText(b.snacks)},
                      {QStringLiteral("fldSnacksDetails"), s(b.snacksDetails)},
                      {QStringLiteral("fldDinnerTime"), timeText(b.dinner)},
                      {QStringLiteral("fldDinnerDetails"), s(b.dinnerDetails)},
                      {QStringLiteral("fldOthers"), s(b.others)},
                      {QStringLiteral("fldRooms"), s(b.rooms)},
                      {QStringLiteral("fldPayment"), s(b.payment)},
                      {QStringLiteral("fldRemarks"), s(b.remarks)},
                      {QStringLiteral("tblUserID"), clerk.userId}};
        // Its number drawn in its own insert, from the series it has always had.
        Database::NumberedRow numbered;
        numbered.key = QStringLiteral("tblDaylongRecord");
        // The same query as in nextDaylongId, so the number shown and the number drawn look at the
        // same series.
        numbered.maxSql = QStringLiteral("SELECT MAX(fldDayID) FROM tblDaylongRecord");
        numbered.table = QStringLiteral("tblDaylongRecord");
        numbered.numberColumn = QStringLiteral("fldDayID");
        numbered.numberSql = QStringLiteral("n");
        r.dayId = int(variantNumber(insertNumberedRow(db, numbered, row)));
        t.commit();
    });
    return r;
}

// Builds the request without touching the database. If from is later than to, no row can match and
// the report has no bookings.
report::ReportRequest daylongDateWise(const QDate& from, const QDate& to)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptDaylongDateWise.rpt");
    r.windowTitle = QStringLiteral("Daylong");
    r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + dayText(from) + QStringLiteral(" To ") + dayText(to));
    // Bookings of the same check-in day follow in order of their number.
    r.selection = QStringLiteral("SELECT * FROM tblDaylongRecord WHERE fldCheckInDate >= ? AND fldCheckInDate <= ? "
                                 "ORDER BY fldCheckInDate, fldDayID");
    r.params = {from, to};
    return r;
}

report::ReportRequest daylongIndividual(Database& db, const ClerkContext& clerk, qint64 number)
{
    QStringList columns;
    // Takes the names from the declared schema, so registerArrivalsSchema must have run before.
    // Both tables are declared from the same columns, which is why one list fits both sides of the
    // copy.
    for (const schema::Column& c : schema::declaredColumns(QStringLiteral("tblDaylongRecord")))
        columns << c.name;
    const QString list = columns.join(QStringLiteral(", "));
    WorkTable print(db, QStringLiteral("tblDaylongMain"));
    // Clearing and copying share one transaction, and a repeated run clears again first, so the
    // booking cannot end up in the print rows twice.
    db.retrying([&] {
        Transaction t(db);
        print.clear();
        // The first placeholder stands in the select list and fills the workstation column; the
        // second is the booking number. The parameters must keep that order.
        db.exec(QStringLiteral("INSERT INTO tblDaylongMain(") + list + QStringLiteral(", ") + WorkTable::column() +
                    QStringLiteral(") SELECT ") + list + QStringLiteral(", ? FROM tblDaylongRecord WHERE fldDayID = ?"),
                {db.workstation(), number});
        t.commit();
    });
    RecordSet user = db.query(QStringLiteral("SELECT user_name, designation FROM tblUser WHERE user_id = ?"),
                              {clerk.userId});
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptDaylong.rpt");
    r.windowTitle = QStringLiteral("Daylong");
    // When the clerk's id finds no user, the name and designation are passed as empty text and the
    // report is still built.
    r.formula(QStringLiteral("forUserName"), user.isEmpty() ? QString() : user.text("user_name").trimmed());
    r.formula(QStringLiteral("forUserDesignation"), user.isEmpty() ? QString() : user.text("designation").trimmed());
    // The rows are read only when the request is run, so another individual print from this
    // workstation before then would replace them.
    r.selection = QStringLiteral("SELECT * FROM tblDaylongMain WHERE ") + print.condition();
    r.params = print.params();
    return r;
}

}  // namespace hotel::arrivals
