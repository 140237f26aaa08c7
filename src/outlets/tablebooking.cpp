/*
 * Keeps an outlet's table bookings and the advances paid on them, in the table and number series
 * named by the outlet's bookings description. checkBookingEntries and bookingAdvance judge what
 * was typed; saveBooking then writes the booking and, for pay modes that post to the ledger, its
 * city-ledger rows in one transaction. A booking is cancelled only once its advance is marked
 * refunded. List lines start with the six-digit booking number, which pickAdvance reads back. Work
 * done through db.retrying may run again, so each attempt must set its own result.
 */
#include "tablebooking.h"

#include "outletschema.h"
#include "pos/chargeto.h"
#include "accounts/cityposting.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/numconversion.h"
#include "core/rows.h"

#include <algorithm>
#include <limits>

namespace hotel::outlets {

namespace {

const QString kDateShown = QStringLiteral("dd-MMM-yyyy");
// Written as the cancel and refund dates of a new booking, which has neither yet.
const QDate kNoDate(1900, 1, 1);

QString lineOf(qint64 id, const QDate& date, const QString& table)
{
    // The number has to come first and fill six places, since numberOfLine reads it from there:
    // booking 42 starts its line with "000042".
    return bookingNumberText(id) + QStringLiteral("  ") + date.toString(kDateShown) + QStringLiteral("  ") + table;
}

// The number at the start of a list line or label.
qint64 numberOfLine(const QString& line)
{
    bool ok = false;
    // Reads the six places that bookingNumberText pads to. "000042  ..." gives 42; a line that
    // starts with anything but a number gives 0.
    const qint64 id = line.left(6).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// The list lines of a selection of fldAdvanceId, fldBookingDate, fldTableNo;
// `empty` when it has none.
QStringList listLines(const RecordSet& rs, const QString& empty)
{
    // A list is never without a line. The callers' texts for an empty one start with 000000, so
    // choosing that line gives number 0, which pickAdvance refuses.
    if (rs.isEmpty())
        return {empty};
    QStringList lines;
    for (int i = 0; i < rs.rowCount(); ++i)
        lines << lineOf(qint64(variantNumber(rs.at(i, "fldAdvanceId"))), rs.at(i, "fldBookingDate").toDate(),
                        variantText(rs.at(i, "fldTableNo")));
    return lines;
}

}  // namespace

// Padded with zeros on the left to six digits: 42 becomes 000042.
QString bookingNumberText(qint64 id) { return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')); }

QStringList bookingListLines(Database& db, const Outlet& o)
{
    // A refunded booking stays listed until it is cancelled or closed, because cancelBooking takes
    // only refunded ones.
    const RecordSet rs = db.query(QStringLiteral("SELECT fldAdvanceId, fldBookingDate, fldTableNo FROM %1 "
                                                 "WHERE fldCancel = 'N' AND fldClose = 'N' "
                                                 "ORDER BY fldBookingDate, fldAdvanceId")
                                      .arg(required(o.bookings).advanceTable));
    return listLines(rs, QStringLiteral("000000   The list is empty"));
}

qint64 nextBookingPreview(Database& db, const Outlet& o)
{
    // Shows the number likely to come next and reserves nothing; saveBooking draws its own. An
    // empty table gives 1, a highest number of 41 gives 42.
    return qint64(variantNumber(db.scalar(QStringLiteral("SELECT COALESCE(MAX(fldAdvanceId), 0) FROM %1").arg(required(o.bookings).advanceTable)))) + 1;
}

QStringList bookingChargeToNames(Database& db, const QString& payMode) { return pos::chargeToNames(db, payMode); }

std::optional<BookingEntryRefusal> checkBookingEntries(const Booking& b)
{
    // Each row pairs an entry with its message and the name of the control to focus. The values
    // are references into b, so nothing is copied. Rows are tried from the top and the first empty
    // one is reported: with table and remarks both empty, the clerk hears of the table.
    const struct {
        const QString& value;
        const char* message;
        const char* focus;
    } tests[] = {
        {b.table, "Table number is empty ...!!!", "txtTableNo"},
        {b.time, "Table start/end Time is empty ...!!!", "txtTime"},
        {b.guestName, "Table guest name is empty ...!!!", "txtGuestName"},
        {b.company, "Table company is empty ...!!!", "txtCompany"},
        {b.advanceText, "Table payment amount is empty ...!!!", "txtAdvancePayment"},
        {b.status, "Table reservation Status is empty ...!!!", "OptTentative"},
        {b.remarks, "Table remarks is empty ...!!!", "txtRemarks"},
    };
    for (const auto& t : tests)
        if (t.value.isEmpty())
            return BookingEntryRefusal{QString::fromLatin1(t.message), QString::fromLatin1(t.focus)};
    // No refusal: every entry in the list holds some text.
    return std::nullopt;
}

NumberRange bookingAdvanceRange() { return NumberRange::from(Money(), kMostEntered, 2); }

std::optional<Money> bookingAdvance(const QString& text)
{
    // A box left empty, or holding blanks only, is an advance of 0, as the
    // form's advance box reads it: the save passes blanks, the update runs
    // no check of its own.
    if (text.trimmed().isEmpty())
        return Money();
    // Text that is no amount, or lies outside the range, gives nullopt, which the save and the
    // update both answer with NotAnAdvance.
    return Money::parseTyped(text, bookingAdvanceRange());
}

QString bookingWords(Money advance)
{
    // Used by the save of outlets whose description sets wordsTakaOnly; the others store the
    // amount's words alone.
    return (wholeTakaWords(advance) + QStringLiteral(" Taka Only")).trimmed();
}

bool bookingPostsToLedger(const QString& payMode) { return pos::postsToLedger(payMode); }

std::function<void()>& afterBookingRowHook()
{
    // One hook for the whole program, empty until someone assigns through the returned reference.
    // saveBooking calls it between the booking row and the ledger rows, inside the open
    // transaction, and again on a repeated attempt.
    static std::function<void()> hook;
    return hook;
}

BookingResult saveBooking(Database& db, const Outlet& o, const Booking& b, const ClerkContext& clerk)
{
    BookingResult r;
    // Judged before the transaction opens, so a bad amount costs no booking number.
    const std::optional<Money> typed = bookingAdvance(b.advanceText);
    if (!typed)
        return {BookingResult::NotAnAdvance, 0};
    const Money advance = *typed;
    db.retrying([&] {
        // An attempt that is run again must not keep the kind or number of the one before.
        r = BookingResult{};
        Transaction t(db);
        // The booking's day, its advance and its ledger rows are dated the
        // business date as it stands: a workstation still showing a day that
        // another one closed is refused before anything is written.
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // The account first: an unknown charge-to writes nothing.
        QString acNo, ledger;
        // Other pay modes leave acNo empty, and the posting below is skipped.
        if (bookingPostsToLedger(b.payMode)) {
            // Of several accounts with the same name, the one with the lowest CA_NO is taken.
            const RecordSet rs = db.query(
                QStringLiteral("SELECT CA_NO, CA_LEDGER FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO LIMIT 1"),
                {b.chargeTo.trimmed()});
            if (rs.isEmpty()) {
                r.kind = BookingResult::UnknownAccount;
                // Leaves without a commit, before a number is drawn.
                return;
            }
            acNo = rs.text("CA_NO");
            ledger = rs.text("CA_LEDGER");
        }
        // Drawn here, not at New: two workstations never keep one number.
        r.id = db.nextNumber(required(o.bookings).series, QStringLiteral("SELECT MAX(fldAdvanceId) FROM %1").arg(required(o.bookings).advanceTable));
        Row row;
        // fldToday is the business date of the entry, fldBookingDate the day the table is booked
        // for. fldMenu holds the advance in words.
        row.set("fldAdvanceId", r.id)
            .set("fldToday", today.dateFor(db))
            .set("fldBookingDate", b.bookingDate)
            .set("fldTableNo", b.table.trimmed())
            .set("fldTime", b.time.trimmed())
            .set("fldGuestName", b.guestName.trimmed())
            .set("fldCompany", b.company.trimmed())
            .set("fldAdvPayment", advance)
            .set("fldStatus", b.status.trimmed())
            .set("fldMenu", required(o.bookings).wordsTakaOnly ? bookingWords(advance) : wholeTakaWords(advance).trimmed())
            .set("fldRemarks", b.remarks.trimmed())
            .set("fldBillNo", 0)
            .set("fldTotalAmount", 0)
            // No one has cancelled, refunded or closed it yet: the empty text, not NULL.
            .set("fldCancel", QStringLiteral("N"))
            .set("fldCancelDate", kNoDate)
            .set("fldCancelBy", QStringLiteral(""))
            .set("fldRefund", QStringLiteral("N"))
            .set("fldRefundDate", kNoDate)
            .set("fldRefundBy", QStringLiteral(""))
            .set("fldClose", QStringLiteral("N"))
            .set("fldCloseBy", QStringLiteral(""))
            .set("fldUser", clerk.userId);
        // A desk whose bookings take no pay mode leaves both to the table's defaults.
        if (!required(o.bookings).payModes.isEmpty())
            row.set("fldPayMode", b.payMode).set("fldChargeTo", b.chargeTo);
        // The row goes in before the ledger entries, which refer to it by its number.
        insertRow(db, required(o.bookings).advanceTable, row);
        if (afterBookingRowHook())
            afterBookingRowHook()();

        // Set only when the pay mode posts to the ledger and the account was found.
        if (!acNo.isEmpty()) {
            // What the card rows and the debit have in common; each starts as a copy of it. ref
            // carries the booking number, while billNo carries the table's text.
            accounts::CityEntry base;
            base.ref = r.id;
            base.billNo = b.table;
            base.by = QStringLiteral("CHARGE");
            // The day the clerk picked, or the business date when none was given.
            base.date = b.today.isValid() ? b.today : today.dateFor(db);
            base.perticular = b.remarks;
            base.ledgerType = ledger;
            base.shiftId = clerk.shiftId;
            base.s1Id = 0;
            base.sourceKind = accounts::source::tableAdvance();
            base.outlet = o.postings.ledgerOutlet;
            std::vector<accounts::CityEntry> rows;
            // Only an account with card routing gets these extra rows; for the others the debit
            // below is the sole entry.
            if (const auto route = accounts::cardRouting(db, acNo, required(o.bookings).routingCaller)) {
                accounts::CityEntry card = base;
                if (!route->linkS1)
                    card.s1Id = QVariant();
                // A route without a fixed percentage passes zero. When the route does not link S1,
                // the card rows carry NULL there and not 0.
                rows = accounts::cardSettlementRows(card, *route, advance, route->fixedPct.value_or(Money()),
                                                    route->schemeName);
                // Rows on an account the outlet has its own name for are renamed; the rest keep
                // the name they came with.
                for (accounts::CityEntry& e : rows)
                    for (const pos::TableBookings::AccountName& n : required(o.bookings).accountNames)
                        if (e.acNo == n.account)
                            e.acName = n.name;
            }
            // The charge-to account is debited with the full advance, with or without card rows.
            accounts::CityEntry debit = base;
            debit.acNo = acNo;
            debit.acName = b.chargeTo.trimmed();
            debit.dr = advance;
            rows.push_back(debit);
            // On the day the clerk set the picker to, a closed one too.
            const PastDayWrite pickedDay(db, today, PastDayKey<PastDayRight::TableAdvanceDay>(), base.date);
            // pickedDay is still in scope here, and has to be: the rows may be dated on a closed
            // day.
            accounts::post(db, rows);
        }
        // Booking and ledger rows are committed together, so neither is kept without the other.
        t.commit();
    });
    return r;
}

BookingResult updateBooking(Database& db, const Outlet& o, qint64 id, const Booking& b)
{
    // Read by the same rule as at the save, so an empty box stores an advance of 0.
    const std::optional<Money> typed = bookingAdvance(b.advanceText);
    if (!typed)
        return {BookingResult::NotAnAdvance, id};
    const Money advance = *typed;
    // The update's words carry no currency words.
    const QString words = wholeTakaWords(advance).trimmed();
    // One statement on the booking row alone. Pay mode, charge-to, the refund, cancel and close
    // marks and the posted ledger rows stay as they are.
    const int n = db.exec(QStringLiteral("UPDATE %1 SET fldBookingDate = ?, fldTableNo = ?, fldTime = ?, fldGuestName = ?, "
                                         "fldCompany = ?, fldAdvPayment = ?, fldStatus = ?, fldMenu = ?, fldRemarks = ? "
                                         "WHERE fldAdvanceId = ?")
                              .arg(required(o.bookings).advanceTable),
                          {b.bookingDate, b.table.trimmed(), b.time.trimmed(), b.guestName.trimmed(), b.company.trimmed(),
                           advance.toSql(), b.status.trimmed(), words, b.remarks.trimmed(), id});
    // No row touched means that the number was not matched.
    return {n > 0 ? BookingResult::Done : BookingResult::Missing, id};
}

BookingResult refundBooking(Database& db, const Outlet& o, qint64 id, const ClerkContext& clerk)
{
    // Declared outside the lambda, as the answer is made from it after the commit.
    int n = 0;
    db.retrying([&] {
        Transaction t(db);
        // Dated the business date as it stands, as the advance was.
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // Only marks the booking with the day and the clerk. The mark is what bookingHasAdvance
        // looks at, so it opens the way for cancelBooking.
        n = db.exec(QStringLiteral("UPDATE %1 SET fldRefund = 'Y', fldRefundDate = ?, fldRefundBy = ? WHERE fldAdvanceId = ?")
                        .arg(required(o.bookings).advanceTable),
                    {today.dateFor(db), clerk.userId, id});
        t.commit();
    });
    return {n > 0 ? BookingResult::Done : BookingResult::Missing, id};
}

bool bookingHasAdvance(Database& db, const Outlet& o, qint64 id)
{
    // Goes by the refund mark, not by the amount: a booking saved with an advance of 0 also counts
    // until it is marked refunded.
    return db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE fldRefund = 'N' AND fldAdvanceId = ?").arg(required(o.bookings).advanceTable), {id});
}

BookingResult cancelBooking(Database& db, const Outlet& o, qint64 id, const ClerkContext& clerk)
{
    BookingResult r{BookingResult::Done, id};
    db.retrying([&] {
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // Held and read again: a refund undone meanwhile is not cancelled.
        if (db.exec(QStringLiteral("UPDATE %1 SET fldCancel = fldCancel WHERE fldAdvanceId = ?").arg(required(o.bookings).advanceTable), {id}) == 0) {
            // The statement above changes no value; it takes hold of the row, and a count of 0
            // shows that there is none.
            r.kind = BookingResult::Missing;
            return;
        }
        // Asked inside the transaction, after the row is held, so the answer still stands when the
        // cancel mark is written.
        if (bookingHasAdvance(db, o, id)) {
            r.kind = BookingResult::HasAdvance;
            return;
        }
        db.exec(QStringLiteral("UPDATE %1 SET fldCancel = 'Y', fldCancelDate = ?, fldCancelBy = ? WHERE fldAdvanceId = ?")
                    .arg(required(o.bookings).advanceTable),
                {today.dateFor(db), clerk.userId, id});
        // Set again here, in case an earlier attempt ended with another answer.
        r.kind = BookingResult::Done;
        t.commit();
    });
    return r;
}

std::optional<StoredBooking> storedBooking(Database& db, const Outlet& o, qint64 id)
{
    // The columns are named once and read back by name below, so a field added here needs its line
    // there too.
    const Columns booking(required(o.bookings).advanceTable, {"fldBookingDate", "fldTableNo", "fldTime", "fldGuestName",
                                                     "fldCompany", "fldAdvPayment", "fldMenu", "fldRemarks", "fldStatus"});
    const RecordSet rs = db.query(
        booking.select(QStringLiteral("FROM %1 WHERE fldAdvanceId = ?").arg(required(o.bookings).advanceTable)), {id});
    if (rs.isEmpty())
        return std::nullopt;
    StoredBooking s;
    s.bookingDate = rs.value("fldBookingDate").toDate();
    s.table = rs.text("fldTableNo");
    s.time = rs.text("fldTime");
    s.guestName = rs.text("fldGuestName");
    s.company = rs.text("fldCompany");
    // Handed over as text, like the amount the form's box holds.
    s.advance = rs.money("fldAdvPayment").toString();
    s.menu = rs.text("fldMenu");
    s.remarks = rs.text("fldRemarks");
    s.status = rs.text("fldStatus");
    return s;
}

report::ReportRequest bookingVoucher(const Outlet& o, qint64 id)
{
    report::ReportRequest r;
    r.templateName = required(o.bookings).voucher;
    r.windowTitle = QStringLiteral("Money Receipt");
    // The report reads the stored row itself, so the booking has to be saved before its voucher is
    // printed.
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE fldAdvanceId = ?").arg(required(o.bookings).advanceTable);
    r.params = {id};
    return r;
}

std::optional<report::ReportRequest> advanceReport(const Outlet& o, AdvanceReportKind kind, const QDate& from,
                                                   const QDate& to)
{
    // An outlet without a report view has no advance report, and the caller gets nullopt.
    if (required(o.bookings).reportView.isEmpty())
        return std::nullopt;
    QString filter, words;
    // The kind decides both the extra condition and the words in the heading. All adds no
    // condition, so refunded and unrefunded advances appear together.
    switch (kind) {
    case AdvanceReportKind::All:
        words = QStringLiteral(" All Advance");
        break;
    case AdvanceReportKind::Balance:
        filter = QStringLiteral(" AND LOWER(Refund) <> 'y'");
        words = QStringLiteral(" Balance Advance");
        break;
    case AdvanceReportKind::Refund:
        filter = QStringLiteral(" AND LOWER(Refund) = 'y'");
        words = QStringLiteral(" Refund Advance");
        break;
    }
    report::ReportRequest r;
    r.templateName = required(o.bookings).reportTemplate;
    r.formula(QStringLiteral("forDate"), QStringLiteral("From ") + from.toString(kDateShown) + QStringLiteral(" To ")
                                             + to.toString(kDateShown));
    r.formula(QStringLiteral("forOutletName"), required(o.bookings).reportName + words + required(o.bookings).reportSuffix);
    // The filter starts with its own blank, since it follows the 2 directly: a refund report reads
    // "SL = 2 AND LOWER(Refund) = 'y' AND Date >= ?". With no filter the text closes up to "SL = 2
    // AND Date >= ?".
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE SL = 2%2 AND Date >= ? AND Date <= ? ORDER BY Date, itemid")
                      .arg(required(o.bookings).reportView, filter);
    // Bound in the order of the two marks; both days are included.
    r.params = {from, to};
    return r;
}

// ---- the advance picker

namespace {
// Open: marked neither refunded nor cancelled nor closed, as the marks
// compare; a booking whose marks hold no value is not offered, as the
// booking form does not list it either.
const char* kOpen = "fldRefund <> 'Y' AND fldCancel <> 'Y' AND fldClose = 'N'";
}

QStringList openAdvanceLines(Database& db, const Outlet& o, const QDate& day)
{
    // Only bookings for exactly this day are offered, not earlier or later ones.
    const RecordSet rs = db.query(QStringLiteral("SELECT fldAdvanceId, fldBookingDate, fldTableNo FROM %1 WHERE %2 "
                                                 "AND fldBookingDate = ? ORDER BY fldBookingDate, fldAdvanceId")
                                      .arg(required(o.bookings).advanceTable, QLatin1String(kOpen)),
                                  {day});
    return listLines(rs, QStringLiteral("000000List is empty"));
}

std::optional<PickedAdvance> pickAdvance(Database& db, const Outlet& o, const QString& line)
{
    // The line for an empty list, "000000List is empty", gives 0 and ends here, as does text
    // without a number.
    const qint64 id = numberOfLine(line);
    if (id <= 0)
        return std::nullopt;
    // The marks are tested again, as the booking may have been refunded, cancelled or closed since
    // the list was filled.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT fldAdvPayment FROM %1 WHERE fldAdvanceId = ? AND %2").arg(required(o.bookings).advanceTable, QLatin1String(kOpen)),
        {id});
    if (rs.isEmpty())
        return std::nullopt;
    // The amount comes from the row as it is now, not from the chosen line, which does not carry
    // it.
    return PickedAdvance{id, rs.money("fldAdvPayment")};
}

}  // namespace hotel::outlets
