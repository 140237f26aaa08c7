/*
 * Registers a function, with or without a reservation behind it, updates it while it is open, and
 * copies item and advance rows into its item table. Both saves check the typed numbers first and
 * then work in one retried transaction, where a return before the commit leaves nothing saved.
 * Source rows are copied first and marked afterwards, because the copy reads the marks. The
 * remaining functions read the lists and rows that the window shows.
 */
#include "registration.h"

#include "accounts/accountsettings.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "frontoffice/registration.h"
#include "funcodes.h"
#include "reservation.h"

namespace hotel::banquets {

// The hook is a function-local static that starts empty; the returned reference lets a caller set
// or clear it for the whole process.
std::function<void()>& afterRegistrationRowHook()
{
    static std::function<void()> hook;
    return hook;
}

namespace {

RegistrationResult refuse(RegistrationResult::Kind k)
{
    RegistrationResult r;
    r.kind = k;
    return r;
}

struct Numbers {
    int days = 0, persons = 0, shiftCount = 0;
};

// Returns nullopt when the numbers are usable, and fills n in that case alone. Both saves call it
// before opening a transaction, so a refusal takes no lock.
std::optional<RegistrationResult::Kind> check(const Registration& r, Numbers* n)
{
    // A text that is no number, -2 and 4000 all end in NegativeDays; 0 passes and ends the
    // function on its first day.
    const std::optional<int> days = wholeNumber(r.days, -100000, 3650);
    if (!days || *days < 0)
        return RegistrationResult::NegativeDays;
    // The range reaches below 1 so that 0 or -5 is read as a number and refused as NoPerson, while
    // a text such as "ten" gets BadPersons.
    const std::optional<int> persons = wholeNumber(r.persons, -1000000, 1000000);
    if (!persons)
        return RegistrationResult::BadPersons;
    if (*persons < 1)
        return RegistrationResult::NoPerson;
    n->days = *days;
    n->persons = *persons;
    // A shift count that is unreadable or outside 0 to 4 is stored as 0 and does not stop the
    // save.
    n->shiftCount = wholeNumber(r.shiftCount, 0, 4).value_or(0);
    return std::nullopt;
}

// The columns shared by a new registration and an update. Booking number, booking date, user,
// time, close and paid are absent, so an update leaves them alone. The end date is derived: 10
// March with 2 days gives 12 March.
Row changedColumns(const Registration& r, const Numbers& n)
{
    return Row{{QStringLiteral("date"), r.date},
               {QStringLiteral("functiondate"), r.functionDate},
               {QStringLiteral("functionday"), n.days},
               {QStringLiteral("functionenddate"), r.functionDate.addDays(n.days)},
               {QStringLiteral("functiontype"), r.functionType},
               {QStringLiteral("functionshift"), r.shift},
               {QStringLiteral("shiftcount"), n.shiftCount},
               {QStringLiteral("person"), n.persons},
               {QStringLiteral("host"), r.host},
               {QStringLiteral("comcode"), r.companyCode},
               {QStringLiteral("comname"), r.companyName},
               {QStringLiteral("comaddr"), r.companyAddress.trimmed()},
               {QStringLiteral("comcontno"), r.contactNo},
               {QStringLiteral("comcontper"), r.contactPerson},
               {QStringLiteral("BanCon"), r.hallCode}};
}

const QString kItemSeries = QStringLiteral("tblfun_dtl_dtl.itemid");
const QString kItemMax = QStringLiteral("SELECT MAX(itemid) FROM tblfun_dtl_dtl");

// The payment rows of advances, numbered from `first` in advance order.
// `where` selects the advances (bound after the fixed values).
int carryAdvances(Database& db, qint64 functionNo, qint64 first, const QString& bookingHall, const QString& where,
                  const Params& whereParams, const ClerkContext& ctx)
{
    // These five values follow the order of the question marks in the SELECT list; those of the
    // condition come last because its text is appended at the end.
    Params p{first, functionNo, ctx.userId, timeOfDay(), bookingHall};
    p += whereParams;
    // ROW_NUMBER starts at 1, hence the minus 1: with first at 501, three advances get 501, 502
    // and 503 in advid order. The amount goes into credit and the charge columns stay 0. itemcode
    // reads transfer as it stands now, so callers must set transfer after this insert.
    return db.exec(
        QStringLiteral("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                       "person, shiftcount, totalamount, credit, tax, service, discount, credittype, creditto, "
                       "menufor, menutime, close, refbillno, userid, date, time, dtime, servicetime, paid, "
                       "bookingno, Amount, BanCon, DisAmt) "
                       "SELECT CAST(? AS BIGINT) + ROW_NUMBER() OVER (ORDER BY advid) - 1, ?, 'PAYMENT', "
                       "CASE WHEN transfer = 1 THEN '1' ELSE '0' END, 'RESERVATION ADVANCE', 0, 0, 0, 0, amount, "
                       "0, 0, 0, COALESCE(paytype, ''), '0', '0', '01/01/1900', 0, bookingno, ?, date, ?, 'N', '0', "
                       "1, bookingno, 0, ?, 0 FROM tblfunadvance WHERE ")
            + where,
        p);
}

}  // namespace

RegistrationResult registerFunction(Database& db, const Registration& r, const ClerkContext& ctx)
{
    Numbers n;
    if (const auto bad = check(r, &n))
        return refuse(*bad);
    RegistrationResult out;
    db.retrying([&] {
        // A rerun starts from a fresh result, so no function number or row count of a failed
        // attempt survives.
        out = RegistrationResult();
        Transaction t(db);
        // The registration's day under the day close's lock, taken first:
        // the registration and its carried items are dated that day, and so
        // are the function and booking dates the window leaves to it, never
        // the day the window showed when it opened.
        const HeldBusinessDate day = businessDateForSave(db, ctx.businessDate);
        // The dates are filled into a copy made anew in each run, so a rerun that holds another
        // day does not keep the earlier one.
        Registration held = r;
        held.date = day.dateFor(db);
        if (!held.functionDate.isValid())
            held.functionDate = held.date;
        if (!held.bookingDate.isValid())
            held.bookingDate = held.date;
        if (r.bookingNo != 0) {
            // The booking's lock first: a second workstation registering the
            // same booking waits here and then finds it registered.
            const int held = db.exec(
                QStringLiteral("UPDATE tblfunmaster SET ar = ar WHERE bookingno = ? AND ar = 0 AND bCancel = 'Y'"),
                {r.bookingNo});
            // No row matched: the booking is unknown, or its ar or bCancel has changed. The return
            // comes before the registration is inserted.
            if (held == 0) {
                out.kind = RegistrationResult::BookingTaken;
                return;
            }
        }
        // The function's number is drawn in its row's own insert.
        Row row{{QStringLiteral("bookingno"), r.bookingNo},
                {QStringLiteral("bookingdate"), held.bookingDate},
                {QStringLiteral("userid"), ctx.userId},
                {QStringLiteral("time"), r.time.isEmpty() ? timeOfDay() : r.time},
                {QStringLiteral("close"), 0},
                {QStringLiteral("paid"), 0}};
        row.merge(changedColumns(held, n));
        out.functionNo = insertNumberedRow(db, QStringLiteral("tblfun_mst_mst"), QStringLiteral("functionno"), row);
        // Calling an empty std::function throws, so the hook is tested first.
        if (afterRegistrationRowHook())
            afterRegistrationRowHook()();
        if (r.bookingNo != 0) {
            db.exec(QStringLiteral("UPDATE tblfunmaster SET ar = 1 WHERE bookingno = ?"), {r.bookingNo});
            // These conditions must match those of the two inserts below, because the counts fix
            // how many numbers are drawn. With 3 items and 2 advances, 5 are taken: starting at
            // 501, the items get 501 to 503 and the payments begin at first + items, 504.
            const RecordSet counts = db.query(
                QStringLiteral("SELECT (SELECT COUNT(*) FROM tblfundetail WHERE bookingno = ? AND close = 0) AS items, "
                               "(SELECT COUNT(*) FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ? "
                               "AND refund = 0) AS payments"),
                {r.bookingNo, r.bookingNo, origin::booking()});
            const int items = int(counts.integer("items"));
            const int payments = int(counts.integer("payments"));
            if (items + payments > 0) {
                const qint64 first = frontoffice::drawNumbers(db, kItemSeries, kItemMax, {}, items + payments);
                if (items > 0) {
                    // Clerk and date are those of this save, while the item keeps its own time.
                    // The total goes into both totalamount and Amount, and null texts become empty
                    // ones.
                    out.itemRows = db.exec(
                        QStringLiteral(
                            "INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                            "person, shiftcount, totalamount, credit, tax, service, discount, credittype, creditto, "
                            "menufor, menutime, close, refbillno, userid, date, time, dtime, servicetime, paid, "
                            "bookingno, Amount, BanCon, DisAmt) "
                            "SELECT CAST(? AS BIGINT) + ROW_NUMBER() OVER (ORDER BY fdid) - 1, ?, "
                            "COALESCE(itemtype, ''), COALESCE(itemcode, ''), COALESCE(itemname, ''), unitprice, "
                            "person, shiftcount, totalamount, credit, tax, service, discount, "
                            "COALESCE(credittype, ''), COALESCE(creditto, ''), COALESCE(menufor, ''), "
                            "COALESCE(menutime, ''), close, refbillno, ?, ?, COALESCE(time, ''), "
                            "COALESCE(dtime, ''), COALESCE(servicetime, ''), 0, bookingno, totalamount, "
                            "COALESCE(BanCon, ''), 0 FROM tblfundetail WHERE bookingno = ? AND close = 0"),
                        {first, out.functionNo, ctx.userId, held.date, r.bookingNo});
                    // Must follow the insert, which picks rows by close = 0; marking first would
                    // carry none.
                    db.exec(QStringLiteral("UPDATE tblfundetail SET close = 1 WHERE bookingno = ?"), {r.bookingNo});
                }
                // Payment rows get an empty hall code and keep the advance's own date, unlike the
                // items, which take the registration's day.
                if (payments > 0) {
                    // A refunded advance went back to the guest: it is not
                    // carried into the bill.
                    out.paymentRows =
                        carryAdvances(db, out.functionNo, first + items, QStringLiteral(""),
                                      QStringLiteral("bookingno = ? AND fldOrigin = ? AND refund = 0"),
                                      {r.bookingNo, origin::booking()}, ctx);
                    db.exec(QStringLiteral("UPDATE tblfunadvance SET close = 1, transfer = 1 "
                                           "WHERE bookingno = ? AND fldOrigin = ? AND refund = 0"),
                            {r.bookingNo, origin::booking()});
                }
            }
        }
        t.commit();
    });
    return out;
}

// Writes the dates as given, without the business-day lookup of a new registration. The changed
// columns and the newly carried advances are committed together or not at all.
RegistrationResult updateRegistration(Database& db, qint64 functionNo, const Registration& r,
                                      const ClerkContext& ctx)
{
    Numbers n;
    if (const auto bad = check(r, &n))
        return refuse(*bad);
    RegistrationResult out;
    db.retrying([&] {
        out = RegistrationResult();
        out.kind = RegistrationResult::Updated;
        out.functionNo = functionNo;
        Transaction t(db);
        // Zero rows means an unknown number or a closed registration. A match also locks the row,
        // which holds the function while its advances are carried.
        if (updateRows(db, QStringLiteral("tblfun_mst_mst"), changedColumns(r, n),
                       QStringLiteral("functionno = ? AND close = 0"), {functionNo})
            == 0) {
            out.kind = RegistrationResult::NotFound;
            return;
        }
        out.paymentRows = carryRegistrationAdvances(db, functionNo, r.hallCode, ctx);
        t.commit();
    });
    return out;
}

int carryRegistrationAdvances(Database& db, qint64 functionNo, const std::optional<QString>& hallCode,
                              const ClerkContext& ctx)
{
    // One condition serves the count, the copy and the marking. For this origin, bookingno holds
    // the function number. The marking sets close and transfer to 1, so a later call no longer
    // finds these advances and does not carry them twice.
    const QString where = QStringLiteral("bookingno = ? AND fldOrigin = ? AND close = 0 AND transfer = 0");
    const Params p{functionNo, origin::function()};
    const int payments =
        int(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblfunadvance WHERE ") + where, p)));
    if (payments == 0)
        return 0;
    // An empty hall code passed in is used as it is; nullopt alone leads to the stored one.
    const QString hall = hallCode ? *hallCode
                                  : variantText(db.scalar(QStringLiteral("SELECT BanCon FROM tblfun_mst_mst "
                                                                         "WHERE functionno = ?"),
                                                          {functionNo}));
    const qint64 first = frontoffice::drawNumbers(db, kItemSeries, kItemMax, {}, payments);
    const int carried = carryAdvances(db, functionNo, first, hall, where, p, ctx);
    db.exec(QStringLiteral("UPDATE tblfunadvance SET close = 1, transfer = 1 WHERE ") + where, p);
    return carried;
}

// Leaves out paid registrations as well as closed ones; openRegistration tests close alone, so it
// can still return a paid one.
QStringList openRegistrations(Database& db, const QDate& from)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT functionno FROM tblfun_mst_mst WHERE close = 0 AND paid = 0 "
                                            "AND functiondate >= ? ORDER BY functionno"),
                             {from});
}

std::optional<RecordSet> openRegistration(Database& db, qint64 functionNo)
{
    RecordSet rs =
        db.query(QStringLiteral("SELECT * FROM tblfun_mst_mst WHERE functionno = ? AND close = 0"), {functionNo});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

// Reserves nothing: the insert draws the real number, which differs from the one shown if another
// workstation saves first.
qint64 proposedFunctionNo(Database& db)
{
    return proposedId(db, QStringLiteral("tblfun_mst_mst"), QStringLiteral("functionno"));
}

// Tests ar and bCancel as the save does, so a registered booking drops out of the list.
QStringList todaysBookings(Database& db, const QDate& day)
{
    QStringList out;
    RecordSet rs = db.query(QStringLiteral("SELECT bookingno, bookby, comname FROM tblfunmaster WHERE ar = 0 "
                                           "AND bCancel = 'Y' AND fundate = ? ORDER BY bookingno"),
                            {day});
    for (; !rs.eof(); rs.moveNext())
        out << rs.text("bookingno") + QStringLiteral("  ") + rs.text("bookby") + QStringLiteral("  ") + rs.text("comname");
    return out;
}

// Holds no lock for the later save, so the booking may be registered elsewhere in between;
// registerFunction therefore tests the same condition again.
std::optional<RecordSet> bookingToRegister(Database& db, qint64 bookingNo)
{
    RecordSet rs = db.query(
        QStringLiteral("SELECT * FROM tblfunmaster WHERE bookingno = ? AND ar = 0 AND bCancel = 'Y'"), {bookingNo});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

}  // namespace hotel::banquets
