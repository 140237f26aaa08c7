/*
 * Builds the text lines that the booking and room lists show, runs the booking search, and
 * rewrites one booking from the quick-edit boxes. The list functions share a path: a parameter
 * name becomes a reseSub column, lineSelect supplies the SELECT, a condition and an order follow,
 * and lines turns the rows into text. Column names go into the SQL text while typed values are
 * bound, so a name has to come from the fixed tables here. quickUpdate is the one function that
 * changes stored data: it checks the boxes, takes its locks, rereads the booking, then rewrites it
 * with its nights and chart marks in one transaction.
 */
#include "bookinglists.h"
#include "core/listlineroom.h"

#include "chartmarks.h"
#include "roomnights.h"
#include "core/typedprefix.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"

#include <QLocale>

namespace hotel::reservations {

namespace {

// The C locale keeps the month name English whatever the machine's settings: 5 March 2024 gives
// 05-Mar-2024. An invalid date gives an empty text, so a line can still be built.
QString longDay(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString shortDay(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

// Rooms of the pseudo numbers the searches leave out.
const char* const kPseudoRooms = "roomno NOT IN (2000, 4000, 6000, 7000, 8000)";
const char* const kActive = "ar = 0 AND fldCondition = 'Y'";

QStringList lines(const RecordSet& rs, bool longDates)
{
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QDate arrival = variantDate(rs.at(i, "Arrival_Date"));
        out << bookingLine(variantText(rs.at(i, "RegProof")), longDates ? longDay(arrival) : shortDay(arrival),
                           variantText(rs.at(i, "First_name")), variantText(rs.at(i, "Last_name")));
    }
    return out;
}

// "SELECT <a listed booking's columns> FROM reseSub WHERE ", for a condition to follow.
QString lineSelect()
{
    // These columns have to include every name that lines reads from a row.
    static const Columns kLine(QStringLiteral("reseSub"), {"RegProof", "Arrival_Date", "First_name", "Last_name"});
    return kLine.select(QStringLiteral("FROM reseSub WHERE "));
}

// The reseSub column a list parameter searches.
QString listColumn(const QString& parameter)
{
    // An unknown parameter gives an empty name, which the callers test before they build SQL. The
    // name becomes part of the query text, so this table decides what can get there. Compay_Name
    // is the column's own spelling and is used in the search as well.
    static const QHash<QString, QString> columns = {
        {"Reservation No.", "Regno"},   {"Room Type", "RoomType"},       {"Room No.", "roomno"},
        {"Last Name", "Last_name"},     {"First Name", "First_name"},    {"Company Name", "Compay_Name"},
        {"Country", "Nationality"},     {"Passport No.", "PassportNo"},  {"Arrival Date", "Arrival_Date"},
        {"Departure Date", "Departure_Date"}};
    return columns.value(parameter);
}

// "the column, as text, begins with the value": compared without regard to
// letter case, as every text of the program compares.
QString beginsWith(const QString& column)
{
    // The cast lets number columns be searched by their leading characters too: 12 finds rooms 12,
    // 120 and 1205. The values for this condition come from typedPrefixParams, so the two have to
    // be used together.
    return typedPrefixSql(QStringLiteral("CAST(%1 AS TEXT)").arg(column));
}

// Takes the first format that reads the text, month before day: 03/04/2024 is 4 March. The second
// format is there for one-digit months and days, as in 3/4/2024. Text that fits none gives an
// invalid date, which quickUpdate refuses.
QDate dateOfText(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"MM/dd/yyyy", "M/d/yyyy", "dd-MMM-yyyy", "yyyy-MM-dd"}) {
        const QDate d = QLocale::c().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

// A number as the clerk typed it, read whole (Money::parseTyped).
std::optional<Money> typedNumber(const QString& s) { return Money::parseTyped(s, NumberRange::any(Money::kDecimals)); }
bool isTypedNumber(const QString& s) { return typedNumber(s).has_value(); }
// Decimals are dropped, not rounded: 205.9 gives 205. Empty or unreadable text gives 0, so a
// caller that must tell these from a real 0 has to test the text first, as quickUpdate does.
int wholeNumberOf(const QString& s) { return int(typedNumber(s).value_or(Money()).round(0, Rounding::Down).millionths() / Money::kUnitsPerTaka); }

}  // namespace

QString bookingLine(const QString& key, const QString& arrival, const QString& first, const QString& last)
{
    return key + QStringLiteral("  ") + arrival + QStringLiteral("  ") + first + QLatin1Char(' ') + last;
}

const QStringList& listParameters()
{
    static const QStringList p = {"Reservation No.", "Room Type", "Room No.",     "Last Name",    "First Name",
                                  "Company Name",    "Country",   "Passport No.", "Arrival Date", "Departure Date"};
    return p;
}

QStringList pendingBookingLines(Database& db)
{
    // This state test is wider than kActive: anything but N passes, though a NULL state does not.
    // RegProof settles the order of bookings that arrive on the same day. The pseudo rooms are not
    // left out of this list.
    return lines(db.query(lineSelect() + QStringLiteral("ar = 0 AND fldCondition <> 'N' "
                                                        "ORDER BY Arrival_Date DESC, RegProof")),
                 true);
}

QStringList wholeValueLines(Database& db, const QString& parameter, const QString& value)
{
    const QString column = listColumn(parameter);
    if (column.isEmpty())
        return {};
    // The value is bound as given, untrimmed, and has to equal the whole column. A booking whose
    // roomno is NULL drops out as well, because NOT IN is not true for NULL.
    return lines(db.query(lineSelect() + QStringLiteral("%1 AND %2 AND %3 = ? ORDER BY Arrival_Date, RegProof")
                                             .arg(QLatin1String(kActive), QLatin1String(kPseudoRooms), column),
                          {value}),
                 false);
}

QStringList textSearchLines(Database& db, const QString& parameter, const QString& typed)
{
    const QString column = listColumn(parameter);
    if (column.isEmpty())
        return {};
    // Every typed text of the bookings is quoted trimmed: blanks around the
    // clerk's text are no part of what is looked for.
    const QString text = typed.trimmed();
    return lines(db.query(lineSelect() + QStringLiteral("%1 AND %2 AND %3 ORDER BY Arrival_Date DESC, RegProof")
                                             .arg(QLatin1String(kActive), QLatin1String(kPseudoRooms), beginsWith(column)),
                          typedPrefixParams(text)),
                 true);
}

QStringList dateSearchLines(Database& db, const QString& parameter, const QDate& date)
{
    const QString column = listColumn(parameter);
    if (column.isEmpty())
        return {};
    // The parameter picks which date column must equal the day, but the lines show and sort by
    // arrival even when the departure date is searched.
    return lines(db.query(lineSelect() + QStringLiteral("%1 AND %2 AND %3 = ? ORDER BY Arrival_Date DESC, RegProof")
                                             .arg(QLatin1String(kActive), QLatin1String(kPseudoRooms), column),
                          {date}),
                 true);
}

const QStringList& searchCriteria()
{
    static const QStringList c = {"RegProof",  "Phone",      "PassportNo",   "Arrival_Date",
                                  "Last_name", "First_name", "Compay_Name", "Caller_Name"};
    return c;
}

RecordSet searchBookings(Database& db, const QString& criterion, const QString& value)
{
    // The criterion is placed in the SQL as a column name, so one outside the list gets an empty
    // record set and no query is run. The test is case-sensitive.
    if (!searchCriteria().contains(criterion))
        return {};
    const QString select = QStringLiteral(
        "SELECT Last_name, First_name, Compay_Name, No_Ngihts, flt, flte, Caller_Name, phone, remark, RoomType, rate, "
        "Departure_Date, PassportNo, address, person, Arrival_Date, roomno, roomc, regno, RegProof FROM reseSub WHERE ");
    // Comparing as a date makes 3/5/2024 and 05-Mar-2024 find the same bookings; a prefix test
    // would depend on how the database writes a date as text.
    if (criterion == QLatin1String("Arrival_Date"))
        return db.query(select + QStringLiteral("Arrival_Date = ?"), {dateOfText(value)});
    // Quoted trimmed, as every typed text of the bookings is.
    return db.query(select + beginsWith(criterion), typedPrefixParams(value.trimmed()));
}

BookingResult quickUpdate(Database& db, const QString& key, const QuickEdit& e)
{
    BookingResult r;
    const QDate arrival = dateOfText(e.arrival), departure = dateOfText(e.departure);
    // The nights read whole, as the booking form's save reads them.
    const NumberRange nightsRange = NumberRange::from(Money(), Money::fromTaka(kMaxBookingNights), 0);
    // Blank nights count as 0. The booking then gets no new chart marks, since writeChartMarks
    // returns early for fewer than one night.
    const std::optional<Money> typedNights =
        e.nights.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parseTyped(e.nights, nightsRange);
    // The flight number column holds a whole number (0 when the box is empty):
    // what is typed there is read whole or refused naming the box.
    const NumberRange flightRange = NumberRange::from(Money(), Money::fromTaka(2147483647), 0);
    const std::optional<Money> typedFlight = e.departureFlight.trimmed().isEmpty()
                                                 ? std::optional<Money>(Money())
                                                 : Money::parseTyped(e.departureFlight, flightRange);
    // A booking stored without a rate shows an empty box: left empty, the
    // rate stays as stored, so the clerk's other changes save.
    const bool rateLeftEmpty = e.rate.trimmed().isEmpty();
    // What can be judged from the boxes alone is refused here, before the database is touched. A
    // blank room passes and becomes room 0. Just the nights and the flight number get a refusal
    // text, nights first when both are wrong; the other boxes return the kind alone.
    if ((!rateLeftEmpty && !isTypedNumber(e.rate)) || !(e.room.trimmed().isEmpty() || isTypedNumber(e.room)) || !arrival.isValid()
        || !departure.isValid() || !typedNights || !typedFlight) {
        r.kind = BookingResult::NotNumeric;
        if (!typedNights)
            r.refusal = numberRefusal(QStringLiteral("Nights"), nightsRange);
        else if (!typedFlight)
            r.refusal = numberRefusal(QStringLiteral("FLT/ETD"), flightRange);
        return r;
    }
    const qint64 flight = typedFlight->millionths() / Money::kUnitsPerTaka;
    const QString proof = key.trimmed();
    const int room = wholeNumberOf(e.room);
    const int nights = int(typedNights->millionths() / Money::kUnitsPerTaka);
    // The block may run more than once, so it starts by resetting r; otherwise a result set by an
    // earlier run would survive into the next.
    db.retrying([&] {
        r = BookingResult();
        Transaction t(db);
        static const Columns kBooking(QStringLiteral("reseSub"),
                                      {"roomno", "Arrival_Date", "No_Ngihts", "ar", "fldCondition", "Regno", "rate"});
        const QString select = kBooking.select("FROM reseSub WHERE RegProof = ?");
        RecordSet before = db.query(select, {proof});
        if (before.isEmpty()) {
            r.kind = BookingResult::NotValid;
            return;
        }
        // The first read serves to find the booking and its old room, because the room rows are
        // locked before the booking's own row.
        const int oldRoom = int(before.integer("roomno"));
        // Setting a column to itself changes no data but locks the row until the transaction ends.
        // The lower number goes first: a move from 305 to 201 and another from 201 to 305 both
        // start with 201, so neither holds a room the other is waiting for. Room 0 means no room
        // and is skipped.
        for (int held : {qMin(oldRoom, room), qMax(oldRoom, room)})
            if (held > 0)
                db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {held});
        db.exec(QStringLiteral("UPDATE reseSub SET ar = ar WHERE RegProof = ?"), {proof});
        // Read again now that the row is locked, since another session may have checked the
        // booking in or cancelled it after the first read. The state and rate tests below rely on
        // this second read.
        RecordSet stored = db.query(select, {proof});
        if (stored.integer("ar") != 0
            || stored.text("fldCondition").trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) != 0) {
            r.kind = BookingResult::NotValid;
            return;
        }
        // A stored rate emptied is no number: refused as one.
        if (rateLeftEmpty && !stored.value(QStringLiteral("rate")).isNull()) {
            r.kind = BookingResult::NotNumeric;
            return;
        }
        // Tested while the room rows are locked, so another save that takes the same locks cannot
        // book the room between this test and the writes.
        if (roomClashes(db, room, e.roomType, arrival, departure, proof)) {
            r.kind = BookingResult::Clash;
            r.room = room;
            return;
        }
        // The values are positional and must keep the order of the column list. The typed rate can
        // be dereferenced because the check at the top let through just a readable number or a
        // blank box. A blank box gets this far when the stored rate is NULL, so NULL replaces
        // NULL.
        db.exec(QStringLiteral("UPDATE reseSub SET Last_name = ?, First_name = ?, Compay_Name = ?, No_Ngihts = ?, "
                               "flt = ?, flte = ?, Caller_Name = ?, phone = ?, remark = ?, RoomType = ?, rate = ?, "
                               "Departure_Date = ?, PassportNo = ?, address = ?, person = ?, Arrival_Date = ?, "
                               "roomno = ? WHERE RegProof = ?"),
                {e.lastName, e.firstName, e.company, e.nights, e.arrivalFlight, flight, e.caller, e.phone, e.remarks,
                 e.roomType, rateLeftEmpty ? QVariant() : typedNumber(e.rate)->toSql(), departure, e.passport, e.address,
                 e.adults, arrival, room, proof});
        const qint64 regno = stored.integer("Regno");
        writeRoomNights(db, proof, e.roomType, arrival, departure);
        const QString mark = reservationMark(regno);
        // The old run comes from stored, which was read before the UPDATE and still has the former
        // date and nights. Clearing has to precede writing because both runs carry the same mark:
        // for a move from 5-7 March to 6-8 March in one room, the reverse order would empty the
        // new cells of the 6th and 7th.
        clearChartMarks(db, mark, oldRoom, stored.date("Arrival_Date"), int(LeadingNumber(stored.text("No_Ngihts"))));
        writeChartMarks(db, mark, room, e.roomType, arrival, nights);
        t.commit();
        r.regno = regno;
        r.regnoText = regnoText(regno);
        r.keys << proof;
    });
    return r;
}

QStringList vacantRoomLines(Database& db, const QString& roomType, int blanksBeforeType)
{
    QStringList out{QStringLiteral("0")};
    static const Columns kRoom(QStringLiteral("rlist"), {"Room_No", "Drate", "Room_Type"});
    // No dates are looked at: a room is listed for its type and a rate other than 0, and a NULL
    // rate fails that test too. Who holds a room is answered by roomDetails.
    RecordSet rs = db.query(kRoom.select("FROM rlist WHERE Room_Type = ? AND Drate <> 0 ORDER BY Room_No"), {roomType});
    const QString gap(blanksBeforeType, QLatin1Char(' '));
    for (int i = 0; i < rs.rowCount(); ++i)
        out << variantText(rs.at(i, "Room_No")) + QStringLiteral("    ") + Money::fromSql(rs.at(i, "Drate")).toString()
                + gap + variantText(rs.at(i, "Room_Type"));
    return out;
}

int roomOfLine(const QString& line) { return listLineRoom(line); }

QString roomDetails(Database& db, int room, const QDate& arrival)
{
    // A departure on the arrival date itself still counts, so a guest leaving that day is listed.
    // The constant kind is 0 for bookings and 1 for stays, and ORDER BY 1, 2 sorts by it and then
    // by start date. Date and room are bound twice, once for each half.
    RecordSet rs = db.query(
        QStringLiteral("SELECT 0 AS kind, Arrival_Date AS f, Departure_Date AS t, GuestTitle, First_name, Last_name "
                       "FROM reseSub WHERE ar = 0 AND fldCondition <> 'N' AND Departure_Date >= ? AND roomno = ? "
                       "UNION ALL "
                       "SELECT 1, doar, dod, gname2, fname, lname FROM Master WHERE dod >= ? AND roomno = ? "
                       "ORDER BY 1, 2"),
        {arrival, room, arrival, room});
    // The union's rows carry the names of its first part.
    auto line = [&rs](int i) {
        const QLocale c = QLocale::c();
        // A row from 5 to 8 March starts with "(05-Mar To 08-Mar) "; the year is not shown.
        return QStringLiteral("(") + c.toString(variantDate(rs.at(i, "f")), QStringLiteral("dd-MMM"))
            + QStringLiteral(" To ") + c.toString(variantDate(rs.at(i, "t")), QStringLiteral("dd-MMM"))
            + QStringLiteral(") ")
            + QStringList{variantText(rs.at(i, "GuestTitle")), variantText(rs.at(i, "First_name")),
                          variantText(rs.at(i, "Last_name"))}
                  .join(QLatin1Char(' '))
            + QLatin1Char('\n');
    };
    QString bookings, stays;
    for (int i = 0; i < rs.rowCount(); ++i)
        (variantNumber(rs.at(i, "kind")) == 0 ? bookings : stays) += line(i);
    QString text;
    if (!bookings.isEmpty())
        text = QStringLiteral("From Reservation \n") + bookings + QLatin1Char('\n');
    // The vacant text needs both lists empty. With bookings but no stays, text already holds the
    // first part and stays as it is.
    if (!stays.isEmpty())
        text += QStringLiteral("\nFrom Registration \n") + stays;
    else if (text.isEmpty())
        text = QStringLiteral("(The room is vacant)");
    return text;
}

}  // namespace hotel::reservations
