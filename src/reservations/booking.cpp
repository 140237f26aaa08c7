#include "booking.h"

#include "chartmarks.h"
#include "roomnights.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"

namespace hotel::reservations {

namespace {

const QString kDetails = QStringLiteral("Booking Form");

// The columns of a reserved room in the order the first save writes them.
const QStringList& insertColumns()
{
    static const QStringList c = {
        "Regno",       "RegProof",    "Last_name",     "First_name", "Nationality", "PassportNo", "room",
        "RoomType",    "person",      "Arrival_Date",  "No_Ngihts",  "RegnoSecond", "rate",       "fldSign",
        "fldCondition", "Departure_Date", "flt",       "flte",       "Caller_Name", "Compay_Name", "address",
        "roomno",      "roomc",       "phone",         "billing",    "entry",       "ar",         "remark",
        "Conf",        "user_id",     "GuestTitle",    "fltETD",     "Pickup",      "dropoff",    "fldShiftId",
        "Smoking",     "Service",     "VAT",           "ChargeCode", "VendorId",    "CatalogId",  "Child",
        "Infant",      "ArrivalTime", "DepartureTime", "RakeRate",   "PayMethod",   "Inclusions", "fldStatus"};
    return c;
}

QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// A number as the clerk typed it, read whole (Money::parseTyped); blanks
// around it allowed, nothing else.
std::optional<Money> typed(const QString& s) { return Money::parseTyped(s, NumberRange::any(Money::kDecimals)); }
bool isNumber(const QString& s) { return typed(s).has_value(); }

// A box the save has checked, or one that may be left empty: 0 when it holds
// no number.
Money moneyOf(const QString& s) { return typed(s).value_or(Money()); }

// A booking's rent per night (and its rack rate) as the first save and an
// added room store it: the number typed, to the millionth an amount holds (a
// negative is refused before anything is written); a check-in rounds it
// where it shows it.
Money storedRent(const QString& s) { return moneyOf(s); }
// The update writes both to the cent, an exact half to the even cent
// (0.125 becomes 0.12).
Money updatedRent(const QString& s) { return moneyOf(s).round(2, Rounding::HalfEven); }

// The list's text is compared as it stands, upper-cased only: a blank typed
// around the word makes it no company.
int billTo(const QString& billing) { return billing.toUpper() == QLatin1String("COMPANY") ? 1 : 0; }

QString timeText(const QTime& t) { return (t.isValid() ? t : QTime(12, 0)).toString(QStringLiteral("HH:mm:ss")); }

// A whole count typed into a box (nights, persons, rooms), read whole; 0 for
// an empty box, and for a text that is no whole number, which the save's
// number test refuses first.
int wholeOf(const QString& s)
{
    const std::optional<Money> v = Money::parseTyped(s, NumberRange::from(Money::fromTaka(-1'000'000), Money::fromTaka(1'000'000), 0));
    return v ? int(v->millionths() / Money::kUnitsPerTaka) : 0;
}

int nightsOf(const Booking& b) { return wholeOf(b.nights); }

// A booking's number as the form holds it ("00000012", the program's own
// text, never typed over) and a stored room's nights (No_Ngihts, text that
// older versions wrote) keep the leading-number rule.
qint64 regnoOf(const QString& regno) { return qint64(LeadingNumber(regno)); }
int storedNights(const QString& stored) { return int(LeadingNumber(stored)); }

// The refusal naming the first box whose text cannot be stored (the rate, the
// room, a percentage, the nights or the persons), read whole: "12abc" is no
// 12. Empty when every box holds a number of its range.
QString numberFault(const Booking& b, bool roomMayBeEmpty)
{
    const NumberRange pct = NumberRange::from(Money(), Money::fromTaka(100), Money::kDecimals);
    const NumberRange nights = NumberRange::from(Money(), Money::fromTaka(kMaxBookingNights), 0);
    const NumberRange persons = NumberRange::from(Money(), Money::fromTaka(999), 0);
    struct Box {
        const QString& text;
        const char* name;
        NumberRange range;
        bool mayBeEmpty;
    };
    const Box boxes[] = {
        {b.rate, "Room Rent", NumberRange::from(Money(), kMostEntered, Money::kDecimals), false},
        {b.room, "Room No", NumberRange::from(Money(), Money::fromTaka(32767), 0), roomMayBeEmpty},
        {b.service, "Ser.", pct, true},
        {b.vat, "Vat", pct, true},
        {b.nights, "Nights", nights, true},
        {b.adults, "Adult", persons, true},
        {b.children, "Child", persons, true},
        {b.infants, "Infant", persons, true},
        // The discount the rent boxes work out (below 0 for a rent above the
        // rack rate), or as the clerk typed it: stored as text, and the
        // check-in reads it again, so a text that is no number is refused here.
        {b.discountPct, "Discount (%)", NumberRange::from(-kMostEntered, Money::fromTaka(100), 2), true},
        {b.discountAmount, "Discount", NumberRange::from(-kMostEntered, kMostEntered, 2), true},
    };
    for (const Box& x : boxes) {
        const QString t = x.text.trimmed();
        if (x.mayBeEmpty && (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0))
            continue;
        if (!Money::parseTyped(x.text, x.range))
            return numberRefusal(QString::fromLatin1(x.name), x.range);
    }
    return QString();
}

// The refusals every save makes before it writes; `refusal` names the box.
bool numbersOk(const Booking& b, bool roomMayBeEmpty, QString* refusal = nullptr)
{
    const QString fault = numberFault(b, roomMayBeEmpty);
    if (refusal)
        *refusal = fault;
    if (!fault.isEmpty())
        return false;
    // A mistyped year must not book thousands of nights.
    return !(b.arrival.isValid() && b.departure.isValid() && b.arrival.daysTo(b.departure) > kMaxBookingNights);
}

int roomOf(const Booking& b) { return int(moneyOf(b.room).round(0, Rounding::Down).millionths() / Money::kUnitsPerTaka); }

// Holds the room's row until the save ends: a second workstation booking the
// same room waits here, then finds the nights taken. False for a room the
// room master does not hold ("4,500" read as 4500): no booking is stored for it.
bool holdRoom(Database& db, int room)
{
    return room <= 0 || db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room}) > 0;
}

Params rowValues(const ClerkContext& clerk, const Booking& b, qint64 regno, const QString& key, int room,
                 const QString& conf, int sign)
{
    return Params({regno,
            key,
            b.lastName.trimmed(),
            b.firstName.trimmed(),
            b.nationality.trimmed(),
            b.passport.trimmed(),
            b.discountAmount.trimmed(),
            b.roomType.trimmed(),
            b.adults.trimmed(),
            b.arrival,
            b.nights.trimmed(),
            b.discountPct.trimmed(),
            storedRent(b.rate).toSql(),
            sign,
            QStringLiteral("Y"),
            b.departure,
            b.arrivalFlight,
            0,
            b.caller,
            b.company.trimmed().isEmpty() ? QStringLiteral("N/A") : b.company,
            b.email,
            room,
            billTo(b.billing),
            b.phone,
            0,
            clerk.businessDate,
            0,
            b.remarks.trimmed(),
            conf,
            clerk.userId,
            b.title,
            b.departureFlight,
            b.pickup,
            b.drop,
            int(clerk.shiftId),
            b.smoking,
            moneyOf(b.service).toSql(),
            moneyOf(b.vat).toSql(),
            b.chargeCode,
            b.businessSource,
            b.catalogId,
            wholeOf(b.children),
            wholeOf(b.infants),
            timeText(b.arrivalTime),
            timeText(b.departureTime),
            storedRent(b.rackRate).toString(),
            b.payMethod,
            b.inclusions,
            b.grade});
}

// The highest room counter stored for a booking (the last two characters of
// its keys; a one-digit key such as 00000012-1 counts as 1), -1 without rows.
int highestCounter(Database& db, qint64 regno)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT MAX(CAST(SUBSTR(RegProof, 10) AS INTEGER)) FROM reseSub WHERE Regno = ?"), {regno});
    return v.isNull() ? -1 : int(variantNumber(v));
}

BookingResult refused(BookingResult::Kind k, int room = 0)
{
    BookingResult r;
    r.kind = k;
    r.room = room;
    return r;
}

BookingResult refusedNumber(const QString& refusal)
{
    BookingResult r = refused(BookingResult::NotNumeric);
    r.refusal = refusal;
    return r;
}

}  // namespace

std::function<void()>& afterRoomTestHook()
{
    static std::function<void()> hook;
    return hook;
}

QString regnoText(qint64 regno) { return QStringLiteral("%1").arg(regno, 8, 10, QLatin1Char('0')); }

QString roomKey(const QString& regno, int counter)
{
    return regno.trimmed() + QLatin1Char('-') + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
}

QString previewRegno(Database& db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT MAX(Regno) FROM reseSub"));
    return regnoText(v.isNull() ? 1 : qint64(variantNumber(v)) + 1);
}

bool roomClashes(Database& db, int room, const QString& roomType, const QDate& from, const QDate& to,
                 const QString& ownKey)
{
    if (room <= 0 || !from.isValid() || !to.isValid() || !(from < to))
        return false;
    // A booking holds its room from its arrival up to its departure day; a
    // stay up to the night before its departure. A room with no type is
    // booked under the empty type, and so found here.
    return db.exists(QStringLiteral("SELECT 1 FROM reseSub WHERE roomno = ? AND fldCondition = 'Y' AND ar = 0 "
                                    "AND RoomType = ? AND RegProof <> ? AND Arrival_Date < ? AND Departure_Date > ? "
                                    "AND Departure_Date >= Arrival_Date "
                                    "UNION ALL "
                                    "SELECT 1 FROM Master WHERE gust = 1 AND roomno = ? AND doar < ? AND dod > ? "
                                    "AND dod > doar"),
                     {room, roomType.trimmed(), ownKey.trimmed(), to, from, room,
                      to, from});
}

void auditBooking(Database& db, const ClerkContext& clerk, const QString& action, const QString& regno, int count)
{
    if (count < 1)
        return;
    if (count == 1) {
        writeAudit(db, clerk, kDetails, action, QStringLiteral("Bok No-") + regno);
        return;
    }
    Transaction t(db);
    // The block of numbers in one draw (the series row stays locked until
    // the save ends), so the rows of a multi-room save go in with one
    // statement.
    const qint64 first =
        db.nextNumbers(QStringLiteral("tblAudit.fldId"), count, QStringLiteral("SELECT MAX(fldId) FROM tblAudit"));
    QStringList rows;
    Params p;
    const QString time = timeOfDay();
    for (int i = 0; i < count; ++i) {
        rows << QStringLiteral("(?,?,?,?,?,?,?)");
        p << first + i << kDetails << action << clerk.businessDate << time << clerk.userId
          << QStringLiteral("Bok No-") + regno;
    }
    db.exec(QStringLiteral("INSERT INTO tblAudit(fldId,fldDetails,fldAction,fldDate,fldTime,fldUser,fldWhat) VALUES ")
                + rows.join(QLatin1Char(',')),
            p);
    t.commit();
}

BookingResult saveBooking(Database& db, const ClerkContext& shownClerk, const Booking& b)
{
    // Rooms that are no whole number ("x", "12abc") are no rooms to book.
    const int n = wholeOf(b.rooms);
    if (n < 1)
        return refused(BookingResult::NoRooms);
    QString fault;
    if (!numbersOk(b, false, &fault))
        return refusedNumber(fault);
    if (n > 99)
        return refused(BookingResult::TooManyRooms);
    const int room = n == 1 ? roomOf(b) : 0;

    BookingResult r;
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        // The booking's day is the business date as it stands, taken before
        // the room: a workstation still showing a closed day is refused.
        const ClerkContext clerk = clerkForSave(db, shownClerk);
        if (!holdRoom(db, room)) {
            r = refused(BookingResult::NoSuchRoom, room);
            return;
        }
        if (roomClashes(db, room, b.roomType, b.arrival, b.departure)) {
            r = refused(BookingResult::Clash, room);
            return;
        }
        if (afterRoomTestHook())
            afterRoomTestHook()();
        r.regno = db.nextNumber(QStringLiteral("reseSub.Regno"), QStringLiteral("SELECT MAX(Regno) FROM reseSub"));
        r.regnoText = regnoText(r.regno);
        const QString conf = n == 1 ? QString::number(n) : QStringLiteral("1");
        QStringList rows;
        Params p;
        for (int i = 1; i <= n; ++i) {
            const QString key = roomKey(r.regnoText, i);
            r.keys << key;
            rows << QLatin1Char('(') + marks(int(insertColumns().size())) + QLatin1Char(')');
            p << rowValues(clerk, b, r.regno, key, room, conf, 1);
        }
        db.exec(QStringLiteral("INSERT INTO reseSub(%1) VALUES ").arg(insertColumns().join(QLatin1Char(',')))
                    + rows.join(QLatin1Char(',')),
                p);
        writeRoomNights(db, r.keys, b.roomType, b.arrival, b.departure);
        auditBooking(db, clerk, QStringLiteral("Add a Bookong"), r.regnoText, n);
        writeChartMarks(db, reservationMark(r.regno), room, b.roomType, b.arrival, nightsOf(b));
        t.commit();
    });
    return r;
}

BookingResult addRoom(Database& db, const ClerkContext& shownClerk, const QString& regno, const Booking& b)
{
    QString fault;
    if (!numbersOk(b, false, &fault))
        return refusedNumber(fault);
    const qint64 number = regnoOf(regno);
    const int room = roomOf(b);

    BookingResult r;
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, shownClerk);
        if (!holdRoom(db, room)) {
            r = refused(BookingResult::NoSuchRoom, room);
            return;
        }
        // The booking's rows: a second workstation adding to the same booking
        // waits here and then numbers its room after this one.
        db.exec(QStringLiteral("UPDATE reseSub SET fldSign = fldSign WHERE Regno = ?"), {number});
        if (roomClashes(db, room, b.roomType, b.arrival, b.departure)) {
            r = refused(BookingResult::Clash, room);
            return;
        }
        if (afterRoomTestHook())
            afterRoomTestHook()();
        const int highest = highestCounter(db, number);
        const int counter = highest < 0 ? 0 : highest + 1;
        if (counter > 99) {
            r = refused(BookingResult::TooManyRooms);
            return;
        }
        r.regno = number;
        r.regnoText = regno.trimmed();
        const QString key = roomKey(r.regnoText, counter);
        r.keys << key;
        db.exec(QStringLiteral("INSERT INTO reseSub(%1) VALUES(%2)")
                    .arg(insertColumns().join(QLatin1Char(',')), marks(int(insertColumns().size()))),
                rowValues(clerk, b, number, key, room, QString::number(wholeOf(b.rooms)), counter));
        writeRoomNights(db, key, b.roomType, b.arrival, b.departure);
        auditBooking(db, clerk, QStringLiteral("Add a Bookong"), r.regnoText);
        writeChartMarks(db, reservationMark(number), room, b.roomType, b.arrival, nightsOf(b));
        t.commit();
    });
    return r;
}

BookingResult updateRoom(Database& db, const ClerkContext& shownClerk, const QString& regno, const QString& key,
                         const Booking& b)
{
    QString fault;
    if (!numbersOk(b, true, &fault))
        return refusedNumber(fault);
    if (!isNumber(b.rackRate.trimmed().isEmpty() ? QStringLiteral("0") : b.rackRate))
        return refused(BookingResult::NotNumeric);
    const qint64 number = regnoOf(regno);
    const QString proof = key.trimmed();
    const int room = roomOf(b);

    BookingResult r;
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, shownClerk);
        static const Columns kBooking(QStringLiteral("reseSub"), {"roomno", "Arrival_Date", "No_Ngihts", "ar", "fldCondition"});
        const QString select = kBooking.select("FROM reseSub WHERE Regno = ? AND RegProof = ?");
        RecordSet before = db.query(select, {number, proof});
        if (before.isEmpty()) {
            r = refused(BookingResult::NotValid);
            return;
        }
        // Rooms first, the lower number first: the room left and the room taken.
        const int oldRoom = int(before.integer("roomno"));
        for (int held : {qMin(oldRoom, room), qMax(oldRoom, room)}) {
            if (!holdRoom(db, held) && held == room) {
                r = refused(BookingResult::NoSuchRoom, room);
                return;
            }
        }
        db.exec(QStringLiteral("UPDATE reseSub SET ar = ar WHERE RegProof = ?"), {proof});
        RecordSet stored = db.query(select, {number, proof});
        // A room checked in is the stay's now: its nights are the stay's card's,
        // and writing them again under the room key would count the room
        // twice on the chart. A cancelled room is booked again, as "Y".
        if (stored.isEmpty() || stored.integer("ar") != 0) {
            r = refused(BookingResult::NotValid);
            return;
        }
        if (roomClashes(db, room, b.roomType, b.arrival, b.departure, proof)) {
            r = refused(BookingResult::Clash, room);
            return;
        }
        if (afterRoomTestHook())
            afterRoomTestHook()();
        db.exec(QStringLiteral(
                    "UPDATE reseSub SET Last_name = ?, First_name = ?, flt = ?, No_Ngihts = ?, Departure_Date = ?, "
                    "RegnoSecond = ?, PassportNo = ?, Caller_Name = ?, Compay_Name = ?, address = ?, phone = ?, "
                    "remark = ?, rate = ?, roomno = ?, Arrival_Date = ?, Nationality = ?, room = ?, person = ?, "
                    "roomc = ?, GuestTitle = ?, fltETD = ?, Pickup = ?, RoomType = ?, dropoff = ?, "
                    "fldCondition = 'Y', Conf = ?, Smoking = ?, Service = ?, VAT = ?, ChargeCode = ?, VendorId = ?, "
                    "CatalogId = ?, Child = ?, Infant = ?, ArrivalTime = ?, DepartureTime = ?, RakeRate = ?, "
                    "PayMethod = ?, Inclusions = ?, fldStatus = ? WHERE Regno = ? AND RegProof = ?"),
                Params({b.lastName, b.firstName, b.arrivalFlight, b.nights, b.departure, b.discountPct, b.passport,
                 b.caller, b.company, b.email, b.phone, b.remarks.trimmed(), updatedRent(b.rate).toSql(),
                 room, b.arrival, b.nationality, b.discountAmount, b.adults, billTo(b.billing), b.title,
                 b.departureFlight, b.pickup, b.roomType, b.drop, QString::number(wholeOf(b.rooms)), b.smoking,
                 moneyOf(b.service).toSql(), moneyOf(b.vat).toSql(), b.chargeCode, b.businessSource.trimmed(),
                 b.catalogId.trimmed(), wholeOf(b.children), wholeOf(b.infants),
                 timeText(b.arrivalTime), timeText(b.departureTime), updatedRent(b.rackRate).toString(),
                 b.payMethod.trimmed(), b.inclusions.trimmed(), b.grade.trimmed(), number, proof}));
        writeRoomNights(db, proof, b.roomType, b.arrival, b.departure);
        auditBooking(db, clerk, QStringLiteral("Update a Bookong"), regno.trimmed());
        const QString mark = reservationMark(number);
        clearChartMarks(db, mark, int(stored.integer("roomno")), stored.date("Arrival_Date"),
                        storedNights(stored.text("No_Ngihts")));
        writeChartMarks(db, mark, room, b.roomType, b.arrival, nightsOf(b));
        t.commit();
        r.regno = number;
        r.regnoText = regno.trimmed();
        r.keys << proof;
    });
    return r;
}

BookingResult upgradeRoom(Database& db, const QString& regno, const QString& key)
{
    const int n = db.exec(QStringLiteral("UPDATE reseSub SET Upgrade = 1 WHERE Regno = ? AND RegProof = ?"),
                          {regnoOf(regno), key.trimmed()});
    return refused(n > 0 ? BookingResult::Saved : BookingResult::NotValid);
}

bool hasOpenAdvance(Database& db, const QString& key)
{
    return db.exists(QStringLiteral("SELECT 1 FROM r1 WHERE RegProof = ? AND refund = 0 AND transfer = 0"),
                     {key.trimmed()});
}

BookingResult cancelBooking(Database& db, const ClerkContext& shownClerk, const QString& regno, const QString& key,
                            bool wholeBooking, const QString& reason)
{
    const qint64 number = regnoOf(regno);
    const QString proof = key.trimmed();
    const QString mark = reservationMark(number);
    BookingResult r;
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        const ClerkContext clerk = clerkForSave(db, shownClerk);
        // The rooms to cancel, held: a check-in or an advance of another
        // workstation waits, or has come first and is seen here.
        const QString held = wholeBooking ? QStringLiteral("Regno = ?") : QStringLiteral("Regno = ? AND RegProof = ?");
        const Params heldParams = wholeBooking ? Params{number} : Params{number, proof};
        db.exec(QStringLiteral("UPDATE reseSub SET ar = ar WHERE ") + held, heldParams);
        static const Columns kRoom(QStringLiteral("reseSub"), {"RegProof", "roomno", "Arrival_Date", "No_Ngihts"});
        RecordSet rooms = db.query(
            kRoom.select(QStringLiteral("FROM reseSub WHERE %1 AND ar = 0 AND fldCondition = 'Y' ORDER BY RegProof").arg(held)),
            heldParams);
        if (rooms.isEmpty()) {
            r = refused(BookingResult::NotValid);
            return;
        }
        if (db.exists(QStringLiteral("SELECT 1 FROM r1 WHERE refund = 0 AND transfer = 0 AND RegProof IN "
                                     "(SELECT RegProof FROM reseSub WHERE %1 AND ar = 0 AND fldCondition = 'Y')")
                          .arg(held),
                      heldParams)) {
            r = refused(BookingResult::AdvanceOpen);
            return;
        }
        QStringList keys;
        for (rooms.moveFirst(); !rooms.eof(); rooms.moveNext())
            keys << rooms.text("RegProof");
        deleteRoomNights(db, keys);
        // An empty reason is stored as an empty text, not as no value; the
        // reason is quoted as every text of the booking form is, without the
        // blanks at its ends.
        Params p{clerk.userId, reason.trimmed(), clerk.businessDate};
        p << heldParams;
        db.exec(QStringLiteral("UPDATE reseSub SET fldCondition = 'N', CancelUser = ?, CancelReason = ?, CanDate = ? "
                               "WHERE %1 AND ar = 0 AND fldCondition = 'Y'")
                    .arg(held),
                p);
        // Every room's marks in one statement, whatever the rooms.
        QVector<ChartRun> runs;
        for (rooms.moveFirst(); !rooms.eof(); rooms.moveNext())
            runs << ChartRun{int(rooms.integer("roomno")), rooms.date("Arrival_Date"),
                             storedNights(rooms.text("No_Ngihts"))};
        clearChartMarks(db, mark, runs);
        auditBooking(db, clerk, QStringLiteral("Cancel a Bookong"), regno.trimmed());
        t.commit();
        r.regno = number;
        r.regnoText = regno.trimmed();
        r.keys = keys;
    });
    return r;
}

BookingResult refundAdvance(Database& db, const ClerkContext& clerk, const QString& regno, qint64 itemId)
{
    BookingResult r;
    const QString booking = regno.trimmed();
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        // The refund is dated the business date under the day close's lock,
        // taken first: a day closed meanwhile refuses it.
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        db.exec(QStringLiteral("UPDATE r1 SET refund = refund WHERE itemid = ?"), {itemId});
        // The advance must be one of this booking's: an item id alone could
        // name another booking's advance.
        if (!db.exists(QStringLiteral("SELECT 1 FROM r1 WHERE itemid = ? AND billno = ? AND refund = 0 AND transfer = 0"),
                       {itemId, booking})) {
            r = refused(BookingResult::NoAdvance);
            return;
        }
        db.exec(QStringLiteral("UPDATE r1 SET refund = 1, refDate = ?, refUserId = ? WHERE itemid = ? AND billno = ?"),
                {day.dateFor(db), clerk.userId.trimmed(), itemId, booking});
        auditBooking(db, clerk, QStringLiteral("Refund a payment"), booking);
        t.commit();
        r.regnoText = booking;
    });
    return r;
}

}  // namespace hotel::reservations
