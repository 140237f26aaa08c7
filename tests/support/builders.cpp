/*
 * Writes rooms, stays, reservations and folio lines straight into the tables for tests, filling
 * the columns a spec does not carry with fixed values. The builders work out keys that were not
 * given and, except for addRoom, return the key so a test can find its row again. A room has to be
 * added before its stay, because addStay marks the room by updating its rlist row. Amounts pass
 * through amount() on their way into a row.
 */
#include "builders.h"
#include "fixturerows.h"

#include "core/money.h"
#include "core/rows.h"
#include "rooms/roomrecords.h"

#include <stdexcept>
#include <string>

namespace hotel::test {

// Unwraps the Money inside a Taka and gives it in the form Money itself uses for SQL, so the
// builders do not format amounts on their own.
static QVariant amount(const Taka& v) { return v.value.toSql(); }

// A raw literal operator: 82.5_tk arrives as the characters "82.5", so no floating-point rounding
// comes before the parse. Text that Money::parse refuses throws, so a mistyped amount stops the
// test instead of passing as some other sum. A minus sign is not part of the literal; it is
// applied to the result.
Money operator""_tk(const char* digits)
{
    const std::optional<Money> m = Money::parse(QString::fromLatin1(digits));
    if (!m)
        throw std::invalid_argument(std::string("not an amount: ") + digits);
    return *m;
}

// The table and the condition are joined into the SQL as they stand, so values belong in params,
// one for each "?" in the condition.
qint64 rowCount(Database& db, const QString& table, const QString& where, const Params& params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    // A condition that is empty or only spaces counts the whole table; a bare WHERE would be a
    // syntax error.
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return qint64(variantNumber(db.scalar(sql, params)));
}

// Adds the rlist row first, then the room's routing rows, and its own group row only when the spec
// asks for it. Passport_No joins the tag and the room number, so tag "P" on room 205 gives "P205";
// without a tag it is null.
void addRoom(Database& db, const RoomSpec& r)
{
    const FixtureRows rows(db);
    insertRow(db, QStringLiteral("rlist"),
              Row{{QStringLiteral("Room_No"), r.no},
                  {QStringLiteral("Room_Type"), r.type},
                  {QStringLiteral("Drate"), amount(r.drate)},
                  {QStringLiteral("extra"), 0},
                  {QStringLiteral("Rent_taka"), amount(r.rentTaka)},
                  {QStringLiteral("gust"), r.gust},
                  {QStringLiteral("fldMark"), 0},
                  {QStringLiteral("status"), r.status},
                  {QStringLiteral("Passport_No"), r.tag.isEmpty() ? QVariant() : QVariant(r.tag + QString::number(r.no))}});
    rooms::addRoutingRows(db, r.no);
    if (r.ownGroupRow)
        rooms::addOwnRoomGroupRow(db, r.no);
}

// Writes the stay to Master and again to MasterSub, then marks the room as taken. Returns the
// registration card number, whether given or made here.
QString addStay(Database& db, const StaySpec& s)
{
    const FixtureRows rows(db);
    // The room number is padded to five digits: room 205 gives 202403300205. Two stays in one room
    // would get the same default card, so a test that needs both must name at least one itself.
    const QString rcard = s.rcard.isEmpty() ? QStringLiteral("2024033%1").arg(s.room, 5, 10, QLatin1Char('0')) : s.rcard;
    // Counts midnights, not days: 30 March to 2 April is 3, and leaving on the day of arrival is
    // 0.
    const int nights = int(s.arrival.daysTo(s.departure));
    Row stay{{QStringLiteral("date"), s.arrival},
             {QStringLiteral("lname"), s.last},
             {QStringLiteral("fname"), s.first},
             {QStringLiteral("gname2"), s.title},
             {QStringLiteral("roomno"), s.room},
             {QStringLiteral("room"), s.roomType},
             {QStringLiteral("rate"), amount(s.rate)},
             {QStringLiteral("taka"), amount(s.taka)},
             {QStringLiteral("Total"), amount(s.taka)},
             {QStringLiteral("rcard"), rcard},
             {QStringLiteral("gust"), 1},
             {QStringLiteral("gtype"), s.guestType},
             {QStringLiteral("doar"), s.arrival},
             {QStringLiteral("toar"), QStringLiteral("2:00:00 PM")},
             {QStringLiteral("dod"), s.departure},
             {QStringLiteral("tod"), QStringLiteral("12:00:00 PM")},
             {QStringLiteral("no_of_night"), nights},
             {QStringLiteral("service"), amount(s.service)},
             {QStringLiteral("tax"), amount(s.tax)},
             {QStringLiteral("nameco"), s.company},
             {QStringLiteral("nat"), s.nationality},
             {QStringLiteral("birth"), QDate(1980, 3, 5)},
             {QStringLiteral("mobile"), QStringLiteral("01711000000")},
             {QStringLiteral("haddr"), QStringLiteral("London")},
             {QStringLiteral("remarks"), QStringLiteral("Quiet room")},
             {QStringLiteral("DD"), 0},
             {QStringLiteral("CheckOutBy"), QStringLiteral("N/A")},
             {QStringLiteral("upgrade"), 0},
             {QStringLiteral("dis"), 0},
             {QStringLiteral("discount"), 0}};
    insertRow(db, QStringLiteral("Master"), stay);
    QString guestNo = s.guestNo;
    if (guestNo.isEmpty()) {
        // Takes the next number after the highest stored, so 41 leads to 000000000042. Padding to
        // twelve digits makes text order and number order agree.
        const qint64 last = qint64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(NewRegNo) FROM MasterSub"))));
        guestNo = QStringLiteral("%1").arg(last + 1, 12, 10, QLatin1Char('0'));
    }
    // Works on a copy of the row, so both tables hold the same values and only this one gets
    // NewRegNo.
    insertRow(db, QStringLiteral("MasterSub"), Row(stay).set(QStringLiteral("NewRegNo"), guestNo));
    // The room's status becomes the guest type. If rlist has no such room, this changes nothing
    // and adds no row; calling addRoom afterwards would write the spec's own gust and status
    // instead.
    db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = ? WHERE Room_No = ?"), {s.guestType, s.room});
    return rcard;
}

// Adds one guest's row of a booking and returns its proof number. Rows of one booking share regno
// and differ by counter, which also supplies missing names: counter 2 gives LAST2 and FIRST2.
QString addReservation(Database& db, const ReservationSpec& r)
{
    const FixtureRows rows(db);
    // Booking 12 with counter 1 becomes 00000012-01. The counter must differ within a booking, or
    // two rows get the same proof.
    const QString proof =
        QStringLiteral("%1-%2").arg(r.regno, 8, 10, QLatin1Char('0')).arg(r.counter, 2, 10, QLatin1Char('0'));
    insertRow(db, QStringLiteral("reseSub"),
              Row{{QStringLiteral("Regno"), r.regno},
                  {QStringLiteral("RegProof"), proof},
                  {QStringLiteral("Last_name"), r.last.isEmpty() ? QStringLiteral("LAST%1").arg(r.counter) : r.last},
                  {QStringLiteral("First_name"), r.first.isEmpty() ? QStringLiteral("FIRST%1").arg(r.counter) : r.first},
                  {QStringLiteral("Nationality"), QStringLiteral("BRITISH")},
                  {QStringLiteral("PassportNo"), QStringLiteral("PP%1").arg(r.counter)},
                  {QStringLiteral("room"), QStringLiteral("0")},
                  {QStringLiteral("RoomType"), r.type},
                  {QStringLiteral("person"), QStringLiteral("2")},
                  {QStringLiteral("Arrival_Date"), r.arrival},
                  {QStringLiteral("No_Ngihts"), QString::number(r.arrival.daysTo(r.departure))},
                  {QStringLiteral("RegnoSecond"), QStringLiteral("10")},
                  {QStringLiteral("rate"), amount(r.rate)},
                  {QStringLiteral("fldCondition"), QStringLiteral("Y")},
                  {QStringLiteral("Departure_Date"), r.departure},
                  {QStringLiteral("Compay_Name"), QStringLiteral("N/A")},
                  {QStringLiteral("address"), QStringLiteral("guest@example.org")},
                  {QStringLiteral("roomno"), r.room},
                  {QStringLiteral("ar"), 0},
                  {QStringLiteral("remark"), QStringLiteral("")},
                  {QStringLiteral("GuestTitle"), QStringLiteral("MR.")}});
    return proof;
}

// Returns the itemid it gave the line. COALESCE turns the null MAX of an empty table into 0, so
// the first line gets 1; after a highest id of 41 the next is 42. Lines added in turn therefore
// have rising ids.
qint64 addFolioLine(Database& db, const FolioLineSpec& l)
{
    const FixtureRows rows(db);
    const qint64 id = qint64(variantNumber(db.scalar(QStringLiteral("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1"))));
    insertRow(db, QStringLiteral("s1"),
              Row{{QStringLiteral("itemid"), id},
                  {QStringLiteral("date"), l.date},
                  {QStringLiteral("billno"), l.billno},
                  {QStringLiteral("roomno"), l.room},
                  {QStringLiteral("Sname"), l.sname},
                  {QStringLiteral("ammount"), amount(l.ammount)},
                  {QStringLiteral("credit"), amount(l.credit)},
                  {QStringLiteral("service"), amount(l.service)},
                  {QStringLiteral("tax"), amount(l.tax)},
                  {QStringLiteral("scode"), l.scode},
                  {QStringLiteral("close"), l.close},
                  {QStringLiteral("Bfast"), l.bfast},
                  {QStringLiteral("payment"), QStringLiteral("N")},
                  {QStringLiteral("cto"), 0}});
    return id;
}

}  // namespace hotel::test
