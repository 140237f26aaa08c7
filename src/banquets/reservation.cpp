/*
 * Stores, changes, cancels and reads back function reservations in tblfunmaster, and marks their
 * advances refunded in tblfunadvance. The two sheet saves first pass the typed numbers through
 * numbers(), outside the transaction, then build their columns with sheetColumns(), so both write
 * the same set. Each save runs as a lambda under db.retrying with its own Transaction, and a
 * refusal found inside it returns before t.commit(). Column ar ties the parts together: the
 * update, the edit read and the open list act only on rows where it is 0.
 */
#include "reservation.h"

#include "accounts/accountsettings.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "funcodes.h"

namespace hotel::banquets {

// Text that is no whole number from 0 to 3650 counts as 0 days, so the function ends on the day it
// starts; "2" on the 5th gives the 7th. sheetColumns works out the stored end date itself, so the
// two sums must stay alike.
QDate endDate(const QDate& functionDate, const QString& days)
{
    const std::optional<int> n = wholeNumber(days, 0, 3650);
    return functionDate.addDays(n ? *n : 0);
}

namespace {

ReservationResult result(ReservationResult::Kind k, qint64 no = 0, const QString& field = {})
{
    ReservationResult r;
    r.kind = k;
    r.bookingNo = no;
    r.field = field;
    return r;
}

struct ReservationNumbers {
    int minPersons = 0, maxPersons = 0, days = 0;
};

// The sheet's numbers, checked before anything is written.
std::optional<ReservationNumbers> numbers(const Reservation& r, QString* field)
{
    ReservationNumbers n;
    // Each entry ties a typed text to the member that takes its value, its upper limit and the
    // name reported back. The first bad entry ends the check: with both Max. Person and No Of Day
    // wrong, only "Max. Person" is reported.
    const struct {
        const QString& text;
        int* value;
        int high;
        const char* name;
    } checks[] = {{r.minPersons, &n.minPersons, 100000, "Min. Person"},
                  {r.maxPersons, &n.maxPersons, 100000, "Max. Person"},
                  {r.days, &n.days, 3650, "No Of Day"}};
    for (const auto& c : checks) {
        const std::optional<int> v = wholeNumber(c.text, 0, c.high);
        if (!v) {
            *field = QString::fromLatin1(c.name);
            return std::nullopt;
        }
        *c.value = *v;
    }
    // Setup For is only checked here: the column takes the trimmed text itself, so its number is
    // not kept.
    if (!wholeNumber(r.setupFor, 0, 100000)) {
        *field = QStringLiteral("Setup For");
        return std::nullopt;
    }
    return n;
}

// The columns the sheet writes, both at the first save and at an update.
Row sheetColumns(const Reservation& r, const ReservationNumbers& n)
{
    // The booking date, the creating user, ar and bCancel are left out, so an update can't alter
    // them. The end date follows from the checked days: 0 stores the function date itself.
    return Row{{QStringLiteral("fundate"), r.functionDate},
               {QStringLiteral("funtime"), r.functionTime},
               {QStringLiteral("shift"), r.shift},
               {QStringLiteral("event"), r.event},
               {QStringLiteral("minperson"), n.minPersons},
               {QStringLiteral("maxperson"), n.maxPersons},
               {QStringLiteral("setupfor"), r.setupFor.trimmed()},
               {QStringLiteral("funtype"), r.functionType},
               {QStringLiteral("bookby"), r.bookedBy},
               {QStringLiteral("contperson"), r.contactPerson},
               {QStringLiteral("incharge"), r.inCharge},
               {QStringLiteral("instruction"), r.payMode},
               {QStringLiteral("funmode"), r.functionMode},
               {QStringLiteral("otherinst"), r.otherInstructions},
               {QStringLiteral("shiftcount"), r.shiftCount},
               {QStringLiteral("comcode"), r.companyCode},
               {QStringLiteral("comname"), r.companyName},
               {QStringLiteral("comaddr"), r.companyAddress.trimmed()},
               {QStringLiteral("comcont"), r.companyPhone},
               {QStringLiteral("hotelcont"), r.hotelContact},
               {QStringLiteral("setupinst"), r.setupInstruction},
               {QStringLiteral("notice"), r.notice},
               {QStringLiteral("days"), n.days},
               {QStringLiteral("enddate"), r.functionDate.addDays(n.days)},
               {QStringLiteral("endtime"), r.endTime},
               // A sheet on which no hall was chosen books the first hall.
               {QStringLiteral("BanCon"), r.hallCode.trimmed().isEmpty() ? defaultHallCode() : r.hallCode}};
}

// Holds the reservation row until the transaction ends: a second clerk's
// save on the same booking waits here and then reads what this one wrote.
bool holdReservation(Database& db, qint64 bookingNo)
{
    // Setting ar to itself changes no value but takes the row's write lock, and the row count
    // tells whether the booking exists.
    return db.exec(QStringLiteral("UPDATE tblfunmaster SET ar = ar WHERE bookingno = ?"), {bookingNo}) > 0;
}

}  // namespace

ReservationResult saveReservation(Database& db, const Reservation& r, const ClerkContext& ctx)
{
    QString field;
    const std::optional<ReservationNumbers> n = numbers(r, &field);
    // Bad numbers are turned away before the transaction, so no booking number is drawn for them.
    if (!n)
        return result(ReservationResult::BadNumber, 0, field);
    ReservationResult out = result(ReservationResult::Saved);
    db.retrying([&] {
        Transaction t(db);
        // The booking is dated the business date under the day close's
        // lock, taken first.
        const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
        // The booking's number is drawn in its row's own insert.
        Row row{{QStringLiteral("bookingdate"), r.bookingDate.isValid() ? r.bookingDate : day.dateFor(db)},
                {QStringLiteral("userid"), ctx.userId},
                {QStringLiteral("ar"), 0},
                {QStringLiteral("bCancel"), QStringLiteral("Y")},
                {QStringLiteral("bUser"), ctx.userId},
                {QStringLiteral("cUser"), QString()}};
        row.merge(sheetColumns(r, *n));
        // Each retry draws again and overwrites out.bookingNo, so the caller gets the number of
        // the attempt that was committed.
        out.bookingNo = insertNumberedRow(db, QStringLiteral("tblfunmaster"), QStringLiteral("bookingno"), row);
        t.commit();
    });
    return out;
}

ReservationResult updateReservation(Database& db, qint64 bookingNo, const Reservation& r, const ClerkContext& ctx)
{
    QString field;
    const std::optional<ReservationNumbers> n = numbers(r, &field);
    if (!n)
        return result(ReservationResult::BadNumber, bookingNo, field);
    ReservationResult out = result(ReservationResult::Updated, bookingNo);
    db.retrying([&] {
        Transaction t(db);
        // The test of ar and the write are one statement, so no registration can slip in between
        // them. bCancel is not tested: a cancelled reservation can be updated too, and stays
        // cancelled.
        Row row = sheetColumns(r, *n);
        row.set(QStringLiteral("cUser"), ctx.userId);
        // A booking registered since the sheet showed it keeps its values.
        if (updateRows(db, QStringLiteral("tblfunmaster"), row, QStringLiteral("bookingno = ? AND ar = 0"),
                       {bookingNo})
            == 0)
            out.kind = ReservationResult::NotFound;
        t.commit();
    });
    return out;
}

ReservationResult cancelReservation(Database& db, qint64 bookingNo, const ClerkContext& ctx)
{
    ReservationResult out = result(ReservationResult::Cancelled, bookingNo);
    db.retrying([&] {
        Transaction t(db);
        if (!holdReservation(db, bookingNo)) {
            out.kind = ReservationResult::NotFound;
            return;
        }
        // Only an advance taken on the booking and not yet refunded stops the cancel;
        // refundAdvances clears the way by setting refund to 1. Advances of origin FUNCTION are
        // not looked at.
        if (db.exists(QStringLiteral("SELECT 1 FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ? AND refund = 0"),
                      {bookingNo, origin::booking()})) {
            out.kind = ReservationResult::HasAdvance;
            return;
        }
        db.exec(QStringLiteral("UPDATE tblfunmaster SET bCancel = 'N', cUser = ? WHERE bookingno = ?"),
                {ctx.userId, bookingNo});
        db.exec(QStringLiteral("UPDATE tblfundetail SET close = 1 WHERE bookingno = ?"), {bookingNo});
        t.commit();
    });
    return out;
}

ReservationResult refundAdvances(Database& db, qint64 bookingNo, const ClerkContext& ctx)
{
    ReservationResult out = result(ReservationResult::Refunded, bookingNo);
    db.retrying([&] {
        Transaction t(db);
        // Dated the business date under the day close's lock, taken first.
        const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
        holdReservation(db, bookingNo);
        // Refunded advances count here as well, so a second call answers Refunded while the UPDATE
        // below, limited to refund = 0, changes nothing.
        if (!db.exists(QStringLiteral("SELECT 1 FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ?"),
                       {bookingNo, origin::booking()})) {
            out.kind = ReservationResult::NoAdvance;
            return;
        }
        db.exec(QStringLiteral("UPDATE tblfunadvance SET refund = 1, refDate = ?, refUserId = ? "
                               "WHERE bookingno = ? AND fldOrigin = ? AND refund = 0"),
                {day.dateFor(db), ctx.userId, bookingNo, origin::booking()});
        t.commit();
    });
    return out;
}

std::optional<RecordSet> reservation(Database& db, qint64 bookingNo)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM tblfunmaster WHERE bookingno = ?"), {bookingNo});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

// Asks for the same ar = 0 that updateReservation demands. A booking registered after it was
// loaded here is refused at the save with NotFound.
std::optional<RecordSet> reservationForEdit(Database& db, qint64 bookingNo)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM tblfunmaster WHERE bookingno = ? AND ar = 0"), {bookingNo});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

QStringList openBookings(Database& db, const QDate& from)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT bookingno FROM tblfunmaster WHERE bCancel = 'Y' AND ar = 0 "
                                            "AND fundate >= ? ORDER BY bookingno"),
                             {from});
}

// Only a preview: saveReservation does not take this figure, and its result carries the number
// really stored, which differs when another clerk saved first.
qint64 proposedBookingNo(Database& db)
{
    return proposedId(db, QStringLiteral("tblfunmaster"), QStringLiteral("bookingno"));
}

}  // namespace hotel::banquets
