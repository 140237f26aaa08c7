/*
 * Fills a database with an invented hotel's history, drawn from one seed, and reads back a
 * description of it. generateHotel() first draws the stays in memory, then writes one group of
 * tables after another, each in a transaction of its own through fillTable(). Later groups lean on
 * earlier ones: folio lines yield the receipts, city rows and restaurant bills, and several SQL
 * steps select from tables just filled. The draws share one generator, so their order is part of
 * the result. Reservations and functions go through the application's own saves, which need the
 * business date row in place. describeHotel() works on any filled database, and ends
 * generateHotel() too.
 */
#include "hotelgen.h"

#include "core/context.h"
#include "core/globals.h"

#include "accounts/cityposting.h"
#include "banquets/funbill.h"
#include "banquets/funcodes.h"
#include "banquets/items.h"
#include "banquets/masters.h"
#include "banquets/registration.h"
#include "banquets/reservation.h"
#include "banquets/settlement.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"
#include "folio/foliolines.h"
#include "folio/moneyreceipt.h"
#include "frontoffice/frontofficeschema.h"
#include "frontoffice/registration.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/roomrent.h"
#include "outlets/billstate.h"
#include "outlets/outlet.h"
#include "reservations/booking.h"
#include "rooms/roomrecords.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

namespace hotel::bench {

namespace {

// The lines of a generated history are booked by the front desk's user on
// no particular shift, as the generator's receipts are.
ClerkContext generatorClerk(Database& db)
{
    // The fields not set here keep their defaults. The reservation and banquet steps take a copy
    // and add the business date, and the banquet step a shift as well, before they call a save.
    ClerkContext c;
    c.userId = QStringLiteral("FRONT");
    c.workstation = db.workstation();
    return c;
}


// One sequence for the whole hotel: a 64-bit generator whose outputs are the
// same on every platform (the standard library's distributions are not).
class Draw {
public:
    // The multiplier is odd, so different seeds give different starting states, and the added
    // constant keeps seed 0 from starting at state 0.
    explicit Draw(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    quint64 next()
    {
        // splitmix64
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        // The shifts and multiplications rely on unsigned 64-bit wrap-around, which the language
        // defines, so overflow here is intended and gives the same value on each platform.
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be positive: 0 would divide by zero, and a negative n would turn
    // into a huge unsigned divisor. The modulo favours low values slightly, by an amount too small
    // to matter for the limits of 1000 or less used here.
    int below(int n) { return int(next() % quint64(n)); }
    // Takes exactly one number from the sequence whatever the outcome. chance(30) is true for the
    // draws 0 to 29, so 0 is never true and 100 always is.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty, since below(0) divides by zero. The result refers into the list,
    // so the list has to outlive it; the name and nationality lists passed here are static. Adding
    // an entry to a list changes what a given seed produces.
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    // Each draw moves this on, so a draw added, removed or reordered anywhere changes everything
    // drawn after it for the same seed.
    quint64 m_state;
};

// The taka amount is what a stay is charged a night; the dollar figures go to the rate columns of
// the room types, rooms, stays and bookings.
struct RoomType {
    QString name, shortName;
    double usd, usdDouble;
    Money taka;
};

// typeOfRoom() picks from this list by position, so the order matters. Each taka rent is 80 times
// the type's first dollar figure (62.5 gives 5000), the same 80 that generateHotel() writes to
// srt2, so the two should change together.
const std::vector<RoomType>& roomTypes()
{
    static const std::vector<RoomType> t = {
        {QStringLiteral("STANDARD"), QStringLiteral("STD"), 50, 60, Money::fromDouble(4000)},
        {QStringLiteral("DELUXE"), QStringLiteral("DLX"), 62.5, 75, Money::fromDouble(5000)},
        {QStringLiteral("SUITE"), QStringLiteral("STE"), 120, 140, Money::fromDouble(9600)},
    };
    return t;
}

// Six of ten rooms standard, three deluxe, one a suite.
const RoomType& typeOfRoom(int index)
{
    // Room index 17 gives k = 7 and so a deluxe room. Only k = 9 gives a suite, so a hotel of
    // fewer than ten rooms has none.
    const int k = index % 10;
    return roomTypes()[k < 6 ? 0 : (k < 9 ? 1 : 2)];
}

const std::vector<QString>& lastNames()
{
    // One name has a letter outside ASCII and one an apostrophe, so the generated rows carry both
    // through the inserts. The literals are read as UTF-8, which the source file's encoding has to
    // match.
    static const std::vector<QString> n = {"SMITH", "RAHMAN", "KHAN", "AHMED", "CHOWDHURY", "HOSSAIN", "JONES", "ISLAM",
                                           "TANAKA", "MÜLLER", "SILVA", "KARIM", "BROWN", "DAS", "ROY", "O'NEILL"};
    return n;
}
const std::vector<QString>& firstNames()
{
    static const std::vector<QString> n = {"JOHN", "KARIM", "AYESHA", "RAHIM", "MARY", "FATEMA", "HANS", "YUKI",
                                           "ANA", "SALMA", "PETER", "NUSRAT", "DAVID", "RINA", "TOM", "LINA"};
    return n;
}
const std::vector<QString>& nationalities()
{
    // The repeated entry is a weight: pick() gives each position the same chance, so three guests
    // in eight get it on average.
    static const std::vector<QString> n = {"BANGLADESHI", "BANGLADESHI", "BANGLADESHI", "BRITISH", "INDIAN",
                                           "JAPANESE", "GERMAN", "AMERICAN"};
    return n;
}

struct Company {
    QString no, name;
};
// A stay refers to its company by position in this list, kept as text in Stay::company. The
// numbers and names are written to ca_list and again to the city rows, which is how the two tables
// agree.
const std::vector<Company>& companies()
{
    static const std::vector<Company> c = {
        {"C00001", "Meghna Traders Ltd."}, {"C00002", "Padma Textiles"},       {"C00003", "Jamuna Shipping Co."},
        {"C00004", "Karnaphuli Fertiliser"}, {"C00005", "Surma Tea Estates"},  {"C00006", "Teesta Software"},
        {"C00007", "Buriganga Pharma"},     {"C00008", "Rupsha Cement Ltd."},  {"C00009", "Kushiyara Gas Co."},
        {"C00010", "Madhumati Bank Ltd."},
    };
    return c;
}

// A charge the generator posts: its code, narration and the share of stays
// and nights that have it.
struct ChargeKind {
    // The code does more than label the folio line: the lines with SBA01 also produce a restaurant
    // bill.
    QString code, narration;
    // The chance, in percent, that one night of a stay has this charge; each entry of the list is
    // tried separately.
    int perNightPercent;
    // Amounts go up in steps of 10 from lowTaka and stay below highTaka. The two must be at least
    // 10 apart, or the draw between them would have a limit of 0.
    int lowTaka, highTaka;
};
const std::vector<ChargeKind>& chargeKinds()
{
    // The restaurant is listed twice on purpose of the count: a night makes two independent tries,
    // at 90 and 60 percent, so it can have no restaurant bill, one or two, and 1.5 on average.
    static const std::vector<ChargeKind> k = {
        {"SBA01", "Restaurant", 90, 300, 4000}, {"SBA01", "Restaurant", 60, 300, 4000},
        {"SBA04", "Tolvex Bar", 30, 400, 3000}, {"SL002", "Laundry", 30, 150, 1200},
        {"SM001", "Mini Bar", 35, 100, 900},    {"SR002", "Transport", 15, 500, 2500},
        {"SP001", "Phone", 20, 50, 400},        {"SM002", "Misc", 15, 100, 1500},
    };
    return k;
}

// Both are percentages, not fractions. The insert into tbldiscount writes the same rates as the
// literals '10' and '15', so a change here has to be made there too.
const Money kServicePct = Money::fromDouble(10);
const Money kVatPct = Money::fromDouble(15);

// One guest's stay, counted in days from the hotel's first day. It holds the nights from arrival
// up to, but not including, arrival + nights, and is in house when that departure lies after the
// business date. All stays are completed before the first table is written; the later steps only
// read them.
struct Stay {
    int roomIndex = 0;
    int arrival = 0;     // day
    int nights = 0;
    bool inHouse = false;
    // company holds a position in companies() as text, not the company's number or name;
    // companyName() in generateHotel() turns it into the name.
    QString rcard, guestNo, first, last, nat, guestType, company;  // company empty: none
    int persons = 1;
    Money taka;
    double usd = 0;
};

// Pads with zeros to twelve digits, so 37 becomes 000000000037. The Master rows cut fixed-length
// tails off the result and count on those digits being there.
QString twelve(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// Runs `fill` in one transaction, timing it and counting its rows.
void fillTable(Database& db, GeneratedHotel& out, const std::function<void(const TableFill&)>& progress,
               const QString& table, const std::function<qint64()>& fill)
{
    // The timer starts before the retry wrapper, so the reported time covers the whole fill with
    // its commit and any repeated attempt.
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    db.retrying([&] {
        Transaction t(db);
        // Assigned rather than added to, so the count is that of the attempt which finished. The
        // commit follows only once fill() has returned; an exception from it skips the commit, and
        // no TableFill is recorded.
        rows = fill();
        t.commit();
    });
    TableFill f{table, rows, timer.elapsed()};
    out.tables << f;
    if (progress)
        progress(f);
}

// Rows go to the writers in slices of this many: a few thousand values a
// statement, which both databases take in one go (SQLite's long statements
// go to the connection's own handle, see Database).
constexpr int kSlice = 200;

void insertInSlices(Database& db, const QString& table, const QVector<Row>& rows)
{
    // mid() returns a shorter last slice by itself: 450 rows go in as 200, 200 and 50. With no
    // rows the loop makes no call.
    for (int from = 0; from < rows.size(); from += kSlice)
        insertRows(db, table, rows.mid(from, kSlice));
}

}  // namespace

// Fifty rooms to a floor, counted from 1: index 0 is room 101, 49 is 150, 50 is 201 and 137 is
// 338. Different indexes give different numbers, so the number can stand for the room in the
// tables.
int roomNumber(int index) { return (index / 50 + 1) * 100 + index % 50 + 1; }

// Moves a hotel whose business date would be too recent back to a week before today. Only the
// first day changes; rooms, days and seed stay, so the same stays are drawn, on shifted dates.
HotelSize datedBefore(HotelSize size, const QDate& today)
{
    const QDate latest = today.addDays(-7);
    // A size that already ends early enough is returned untouched. Otherwise the first day is
    // counted back from the latest date allowed: with today as day 100 and a history of 30 days,
    // the latest is day 93 and the first day becomes day 63.
    if (size.businessDate() > latest)
        size.firstDay = latest.addDays(-size.days);
    return size;
}

// Works from the tables alone, so a hotel generated in an earlier run is described the same way as
// one just made. The list of table fills stays empty, since the database does not hold it.
GeneratedHotel describeHotel(Database& db, const HotelSize& size)
{
    GeneratedHotel h;
    h.size = size;
    // On an empty tblDate MAX gives NULL, the date is invalid and the first day stays as the
    // caller gave it. Otherwise the database's own date wins, with the first day counted back from
    // it by the number of days.
    const QDate business = variantDate(db.scalar(QStringLiteral("SELECT MAX(SDATE) FROM tblDate")));
    if (business.isValid())
        h.size.firstDay = business.addDays(-size.days);
    const RecordSet rooms = db.query(QStringLiteral("SELECT Room_No, gust, status FROM rlist ORDER BY Room_No"));
    for (int i = 0; i < rooms.rowCount(); ++i) {
        const int no = int(variantNumber(rooms.at(i, "Room_No")));
        h.rooms << no;
        // A free room whose status is not Ok, such as one waiting for housekeeping, goes into
        // neither list; it is found only in h.rooms.
        if (variantNumber(rooms.at(i, "gust")) == 1)
            h.inHouseRooms << no;
        else if (variantText(rooms.at(i, "status")) == QLatin1String("Ok"))
            h.vacantRooms << no;
    }
    // The room with the most open folio lines, the lowest number winning a tie so that repeated
    // runs choose the same room. Lines of departed stays are closed and do not count. Without an
    // open line there is no row, and the room is given as 0.
    const QVariant longest = db.scalar(QStringLiteral(
        "SELECT roomno FROM s1 WHERE close = 0 GROUP BY roomno ORDER BY COUNT(*) DESC, roomno LIMIT 1"));
    h.longStayRoom = longest.isNull() ? 0 : int(variantNumber(longest));
    // The account with the most city rows, ties going to the lowest number. MIN(AC_NAME) reduces
    // the account's many rows to a single name.
    h.busiestCompany = variantText(db.scalar(QStringLiteral(
        "SELECT MIN(AC_NAME) FROM city WHERE AC_NO = (SELECT AC_NO FROM city GROUP BY AC_NO "
        "ORDER BY COUNT(*) DESC, AC_NO LIMIT 1)")));
    h.stays = qint64(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Master"))));
    h.folioLines = qint64(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM s1"))));
    // The highest function that is neither closed nor billed. In a generated hotel this is the one
    // registered for the business date, which the function step leaves without a bill on purpose.
    h.openFunction = qint64(variantNumber(db.scalar(QStringLiteral(
        "SELECT MAX(functionno) FROM tblfun_mst_mst WHERE close = 0 "
        "AND functionno NOT IN (SELECT functionno FROM tblfunbill)"))));
    return h;
}

// Expects freshly prepared tables: it clears only type and tblDate, and everything else is added
// to what is there. The steps must keep their order, both for the rows they read from each other
// and for the shared draws. Each step commits separately, so an exception part way leaves the
// earlier steps' tables filled.
GeneratedHotel generateHotel(Database& db, const HotelSize& size,
                             const std::function<void(const TableFill&)>& progress)
{
    GeneratedHotel out;
    out.size = size;
    Draw draw(size.seed);
    const int days = size.days;
    const QDate business = size.businessDate();
    // Day 0 is the first day and day number `days` is the business date; the closed days are 0 to
    // days - 1.
    auto dayOf = [&](int d) { return size.firstDay.addDays(d); };

    // ---- the stays, drawn room by room, day by day
    std::vector<Stay> stays;
    // Counts the arrivals of each day across all rooms, for the serial at the end of the
    // registration card number.
    std::vector<int> serialOfDay(size_t(days) + 1, 0);
    // Set while the stays are drawn and read when rlist is written, so that a room's occupancy
    // agrees with its stays.
    std::vector<bool> roomInHouse(size_t(size.rooms), false);
    qint64 guestNo = 0;
    for (int r = 0; r < size.rooms; ++r) {
        const RoomType& type = typeOfRoom(r);
        // Staggers the first arrivals over days 0 to 2, so that not every room fills on the same
        // day. A history of three days or less starts each room at day 0.
        int d = days > 3 ? draw.below(3) : 0;
        while (d < days) {
            // One night in two, two in four, then up to a week; a few rooms
            // keep a guest for a month (the long folios).
            int nights = draw.chance(50) ? 1 : (draw.chance(50) ? 2 : 3 + draw.below(5));
            // Drawn per thousand because chance() knows only whole percents. A hit replaces the
            // length drawn above with 20 to 39 nights.
            if (draw.below(1000) < 3)
                nights = 20 + draw.below(20);
            // Every fourth room is free on the business date (its last guest
            // leaves that day at the latest), and every fourth has a guest in
            // house, whatever the draw: a small hotel has both too.
            if (r % 4 == 3 && d + nights > days)
                nights = days - d;
            else if (r % 4 == 0 && d + nights >= days)
                nights = days - d + 1 + draw.below(3);
            // The lengths as adjusted, for a history of 30 days and an arrival on day 28: room
            // index 3 with 4 nights is cut to 2 and leaves on day 30, while room index 4 with 2
            // nights is stretched to between 3 and 5 and is still in house.
            Stay s;
            s.roomIndex = r;
            s.arrival = d;
            s.nights = nights;
            // Strictly greater: a guest whose departure falls on the business date itself counts
            // as gone, with a closed folio and a free room.
            s.inHouse = d + nights > days;
            // The arrival date followed by that day's serial, so the third arrival of a day ends
            // in 0003. This card number ties the stay to its folio lines, receipt, city row and
            // room nights, so it has to be unique.
            s.rcard = dayOf(d).toString(QStringLiteral("yyyyMMdd")) +
                      QStringLiteral("%1").arg(++serialOfDay[size_t(d)], 4, 10, QLatin1Char('0'));
            s.guestNo = twelve(++guestNo);
            s.first = draw.pick(firstNames());
            s.last = draw.pick(lastNames());
            s.nat = draw.pick(nationalities());
            s.guestType = draw.chance(30) ? QStringLiteral("RESERVATION") : QStringLiteral("WALK-IN");
            // The second draw is made only when the first one hits. A company also decides how a
            // departed stay is settled: on the company's account instead of in cash.
            if (draw.chance(20))
                s.company = QString::number(draw.below(int(companies().size())));
            s.persons = 1 + draw.below(2);
            // Rent a little under the rack rate now and then.
            s.taka = draw.chance(25) ? type.taka.times(9, 10) : type.taka;
            // The dollar rate stays the full one even where the taka rent was cut to nine tenths,
            // such as 4000 to 3600.
            s.usd = type.usd;
            stays.push_back(s);
            // An in-house stay ends after the last day, which also ends the loop over days. A room
            // therefore has at most one such stay, and it is the room's last.
            if (s.inHouse)
                roomInHouse[size_t(r)] = true;
            // The next guest arrives the day this one leaves, or after a gap.
            d += nights + (draw.chance(70) ? 0 : 1 + draw.below(3));
        }
        // A gap after the last departure can carry d past the end and leave a fourth room empty
        // after all. Its last stay is then lengthened: with 30 days, an arrival on day 26 for 2
        // nights becomes 5 nights and leaves on day 31. Nothing follows it in that room, so no
        // stay is overlapped. The check on roomIndex keeps a room without stays from changing the
        // previous room's.
        if (r % 4 == 0 && !stays.empty() && stays.back().roomIndex == r && !stays.back().inHouse) {
            Stay& last = stays.back();
            last.nights = days - last.arrival + 1;
            last.inHouse = true;
            roomInHouse[size_t(r)] = true;
        }
    }

    // ---- the rooms
    fillTable(db, out, progress, QStringLiteral("type"), [&] {
        // Replaces whatever room types the database came with, so that only the three used by the
        // rooms remain.
        db.exec(QStringLiteral("DELETE FROM type"));
        QVector<Row> rows;
        for (const RoomType& t : roomTypes())
            rows << Row{{"Roomno_type", t.name},
                        {"rate", Money::fromDouble(t.usd).toSql()},
                        {"shortname", t.shortName},
                        {"rate2", Money::fromDouble(t.usdDouble).toSql()}};
        insertRows(db, QStringLiteral("type"), rows);
        // An UPDATE without a condition changes the rows srt2 already has and adds none.
        db.exec(QStringLiteral("UPDATE srt2 SET service = ?, tax = ?, rate = ?"),
                {kServicePct.toSql(), kVatPct.toSql(), Money::fromDouble(80).toSql()});
        // No business date while the history is written: the database
        // refuses a row dated a closed day, and the history's days were
        // open when a hotel wrote them. The bookings ahead set it.
        db.exec(QStringLiteral("DELETE FROM tblDate"));
        return qint64(rows.size());
    });
    fillTable(db, out, progress, QStringLiteral("rlist"), [&] {
        QVector<Row> rows;
        for (int r = 0; r < size.rooms; ++r) {
            const RoomType& t = typeOfRoom(r);
            // Occupied rooms and every eighth room take no draw here, because the conditions stop
            // before chance(). An index with r % 8 == 3 also has r % 4 == 3, the group kept free
            // on the business date, so from four rooms up at least one room is both vacant and Ok.
            const bool occupied = roomInHouse[size_t(r)];
            // Of the free rooms one in five still waits for housekeeping;
            // every eighth room is ready.
            const QString status = occupied ? QStringLiteral("WALK-IN")
                                 : (r % 8 != 3 && draw.chance(20)) ? QStringLiteral("Vacant Dust")
                                                                   : QStringLiteral("Ok");
            rows << Row{{"Room_No", roomNumber(r)},
                        {"Room_Type", t.name},
                        {"Drate", Money::fromDouble(t.usd).toSql()},
                        {"extra", 0},
                        {"Rent_taka", t.taka.toSql()},
                        {"gust", occupied ? 1 : 0},
                        {"fldMark", 0},
                        {"status", status},
                        {"Passport_No", QStringLiteral("TAG%1").arg(roomNumber(r))}};
        }
        insertInSlices(db, QStringLiteral("rlist"), rows);
        return qint64(rows.size());
    });
    fillTable(db, out, progress, QStringLiteral("Cto1"), [&] {
        QVector<Row> rows;
        // One row for each room and routing group, each with cto at 0.
        for (int r = 0; r < size.rooms; ++r)
            for (const QString& g : rooms::routingGroups())
                rows << Row{{"SERNAME", g}, {"cto", 0}, {"ROOMNO", roomNumber(r)}};
        insertInSlices(db, QStringLiteral("Cto1"), rows);
        return qint64(rows.size());
    });
    fillTable(db, out, progress, QStringLiteral("ca_list"), [&] {
        QVector<Row> rows;
        // CA_LEDGER has the same text as the ledger type of the city entries posted later, and the
        // number and name come from the same list.
        for (const Company& c : companies())
            rows << Row{{"CA_NO", c.no}, {"CA_NAME", c.name}, {"CA_ADDRESS", "Dhaka"}, {"CA_LEDGER", "Company"},
                        {"CA_ADJUST", 0}};
        insertRows(db, QStringLiteral("ca_list"), rows);
        return qint64(rows.size());
    });

    // ---- stays and their guests
    auto companyName = [&](const Stay& s) {
        // The same text goes to the stay, its folio lines and its receipt, with N/A standing for
        // no company.
        return s.company.isEmpty() ? QStringLiteral("N/A") : companies()[size_t(s.company.toInt())].name;
    };
    fillTable(db, out, progress, QStringLiteral("Master, MasterSub"), [&] {
        // masters and guestNos run in parallel, entry for entry, and are handed over together, so
        // they must be added to and cleared together.
        QVector<Row> masters;
        QStringList guestNos;
        for (size_t i = 0; i < stays.size(); ++i) {
            const Stay& s = stays[i];
            const QDate arrival = dayOf(s.arrival);
            // The departure is the first day not held. For a stay in house it lies after the
            // business date.
            const QDate departure = dayOf(s.arrival + s.nights);
            // Passport, mobile number and birth year come from the guest number and the birthday
            // from the arrival day, so they use no draws and can change without disturbing the
            // rest. The birth year falls between 1960 and 1999, and the day stops at 28 so that it
            // exists in every month.
            masters << Row{{"date", arrival},          {"lname", s.last},
                           {"fname", s.first},         {"gname2", QStringLiteral("MR.")},
                           {"Passport_No", QStringLiteral("P%1").arg(s.guestNo.right(8))},
                           {"nat", s.nat},             {"roomno", roomNumber(s.roomIndex)},
                           {"room", typeOfRoom(s.roomIndex).name},
                           {"person", s.persons},      {"rate", Money::fromDouble(s.usd).toSql()},
                           {"taka", s.taka.toSql()},   {"Total", s.taka.toSql()},
                           {"rcard", s.rcard},         {"gust", s.inHouse ? 1 : 0},
                           {"gtype", s.guestType},     {"doar", arrival},
                           {"toar", QStringLiteral("2:00:00 PM")},
                           {"dod", departure},         {"tod", QStringLiteral("12:00:00 PM")},
                           {"no_of_night", s.nights},  {"service", kServicePct.toSql()},
                           {"tax", kVatPct.toSql()},   {"nameco", companyName(s)},
                           {"birth", QDate(1960 + s.guestNo.right(2).toInt() % 40, 1 + s.arrival % 12, 1 + s.arrival % 28)},
                           {"mobile", QStringLiteral("0171%1").arg(s.guestNo.right(7))},
                           {"haddr", QStringLiteral("Dhaka")},
                           {"remarks", QStringLiteral("N/A")},
                           {"DD", 0},                  {"CheckOutBy", s.inHouse ? QStringLiteral("N/A") : QStringLiteral("FRONT")},
                           {"upgrade", 0},             {"dis", 0},
                           {"discount", 0},            {"userid", QStringLiteral("FRONT")}};
            guestNos << s.guestNo;
            // The second condition writes the last, partly filled slice.
            if (masters.size() == kSlice || i + 1 == stays.size()) {
                frontoffice::insertStays(db, masters, guestNos);
                masters.clear();
                guestNos.clear();
            }
        }
        // Worked out rather than counted: one Master and one MasterSub row for each stay.
        return qint64(stays.size()) * 2;
    });

    // ---- folio lines, receipts and city rows, stay by stay
    qint64 itemId = 0, lineCount = 0, receiptCount = 0, cityCount = 0;
    // One place more than there are closed days, because a departure on the business date uses the
    // index `days`.
    std::vector<int> receiptSerial(size_t(days) + 1, 0);
    // The receipts, and the city rows and bills declared after them, are collected while the folio
    // lines are made and written by later steps. Those steps have to come after the s1 step, or
    // they would find nothing to write.
    std::vector<folio::MoneyReceipt> receipts;
    std::vector<accounts::CityEntry> cityRows;
    struct RoomBill {
        qint64 kotno;
        int room;     // 0: a table's walk-in bill
        int day;
        Money amount;
        int lines;
    };
    std::vector<RoomBill> bills;
    // Runs on into the sales step, so the tables' bills are numbered after all the rooms' bills
    // and no number is used twice.
    qint64 kotno = 0;
    fillTable(db, out, progress, QStringLiteral("s1"), [&] {
        std::vector<folio::FolioLine> lines;
        // Lines are written only after a complete stay, so the list can grow beyond a slice. The
        // extra room merely saves reallocations; a longer folio still fits.
        lines.reserve(kSlice + 64);
        for (size_t i = 0; i < stays.size(); ++i) {
            const Stay& s = stays[i];
            const int room = roomNumber(s.roomIndex);
            const QString name = s.first + QLatin1Char(' ') + s.last;
            const QString nameco = companyName(s);
            Money total;
            // Builds one line of the current stay's folio from its day, code, narration and
            // amounts, and takes the next itemId. The caller can rely on itemId naming this line
            // until the next call. A departed stay's lines are marked closed, which also keeps
            // them out of describeHotel()'s search for the longest open folio.
            auto line = [&](int day, const QString& code, const QString& narration, Money debit, Money credit,
                            Money service, Money vat) {
                folio::FolioLine l;
                l.id = ++itemId;
                l.date = dayOf(day);
                l.billno = s.rcard;
                l.room = room;
                l.name = name;
                l.passno = QStringLiteral("P%1").arg(s.guestNo.right(8));
                l.sname = narration;
                l.ammount = debit;
                l.credit = credit;
                l.nat = s.nat;
                l.nameco = nameco;
                l.service = service;
                l.tax = vat;
                l.scode = code;
                l.trbillno = QStringLiteral("N");
                l.gtype = s.guestType;
                // The lines of a stay that has left are closed, as its
                // check-out left them.
                if (!s.inHouse)
                    l.more.set(QStringLiteral("close"), 1);
                lines.push_back(l);
                total += debit + service + vat - credit;
            };
            // Exclusive, and capped at the business date, whose own night is not charged yet. With
            // 30 days, a stay arriving on day 28 for 4 nights is charged for days 28 and 29 only.
            const int lastNight = std::min(s.arrival + s.nights, days);
            for (int d = s.arrival; d < lastNight; ++d) {
                // The rent's service charge and VAT come from the night audit's own function
                // rather than a second formula here. The other charges take both percentages of
                // the bare amount.
                const nightaudit::RentCharges c = nightaudit::rentCharges(s.taka, kServicePct, kVatPct);
                line(d, QStringLiteral("SR001"), QStringLiteral("Room Rent"), s.taka, Money(), c.service, c.vat);
                for (const ChargeKind& k : chargeKinds()) {
                    if (!draw.chance(k.perNightPercent))
                        continue;
                    // A restaurant charge is 300 + 10 * (0 to 369), so 300 to 3990 in steps of 10;
                    // the upper limit itself is never reached.
                    const Money amount = Money::fromDouble(k.lowTaka + 10 * draw.below((k.highTaka - k.lowTaka) / 10));
                    line(d, k.code, k.narration, amount, Money(), percent(amount, kServicePct),
                         percent(amount, kVatPct));
                    // The bill takes over the amount, room and day of the folio line, which is
                    // what makes the sales rows match the folio. It is split into 1 to 4 lines
                    // later.
                    if (k.code == QLatin1String("SBA01"))
                        bills.push_back({++kotno, room, d, amount, 1 + draw.below(4)});
                }
            }
            // A stay that has left paid its folio on the day it left: in
            // cash (a receipt) or to its company's account (a city row).
            if (!s.inHouse) {
                const int day = s.arrival + s.nights;
                // A stay that has left has day <= days, so the cap does not move its date; it
                // keeps the day inside the range that receiptSerial can index.
                const QDate date = dayOf(std::min(day, days));
                if (!s.company.isEmpty()) {
                    const Company& c = companies()[size_t(s.company.toInt())];
                    // This line must be posted before the city entry is built, since the entry's
                    // s1Id is the itemId the line has just taken.
                    line(std::min(day, days), QStringLiteral("SP007"), QStringLiteral("Credit to ") + c.name, Money(),
                         total, Money(), Money());
                    accounts::CityEntry e;
                    e.acNo = c.no;
                    e.acName = c.name;
                    e.perticular = QStringLiteral("Room No. %1 %2").arg(room).arg(name);
                    e.ref = s.rcard;
                    e.billNo = s.rcard;
                    e.by = QStringLiteral("CHARGE");
                    e.dr = total;
                    e.date = date;
                    e.ledgerType = QStringLiteral("Company");
                    e.userId = QStringLiteral("FRONT");
                    e.s1Id = itemId;
                    e.sourceKind = accounts::source::folio();
                    cityRows.push_back(e);
                } else {
                    line(std::min(day, days), QStringLiteral("SP004"), QStringLiteral("Payment Cash"), Money(), total,
                         Money(), Money());
                    // The receipt number is F, the date and a four-digit serial that starts again
                    // at 0001 each day, so the serial has to be counted by the same day the date
                    // is taken from.
                    folio::MoneyReceipt r;
                    r.date = date;
                    r.number = QStringLiteral("F") + date.toString(QStringLiteral("yyyyMMdd")) +
                               QStringLiteral("%1").arg(++receiptSerial[size_t(std::min(day, days))], 4, 10,
                                                        QLatin1Char('0'));
                    r.guestName = name;
                    r.company = nameco;
                    r.roomNo = QString::number(room);
                    r.rcard = s.rcard;
                    r.taka = total;
                    r.words = folio::receiptWords(total);
                    r.onAccountOf = QStringLiteral("Room Bill");
                    r.payMode = QStringLiteral("Cash");
                    r.chequeDate = QDate(1900, 1, 1);
                    r.userId = QStringLiteral("FRONT");
                    receipts.push_back(r);
                }
            }
            // Checked once a stay is finished, so one stay's lines go to insertFolioLines() in a
            // single call. The second condition writes what is left after the last stay.
            if (lines.size() >= size_t(kSlice) || i + 1 == stays.size()) {
                folio::insertFolioLines(db, generatorClerk(db), lines);
                lineCount += qint64(lines.size());
                lines.clear();
            }
        }
        return lineCount;
    });
    fillTable(db, out, progress, QStringLiteral("tblMoneyReceipt"), [&] {
        for (const folio::MoneyReceipt& r : receipts)
            folio::insertMoneyReceipt(db, r);
        receiptCount = qint64(receipts.size());
        return receiptCount;
    });
    fillTable(db, out, progress, QStringLiteral("city"), [&] {
        // The end of each slice is cut to the list's size: 450 entries are posted as 0 to 199, 200
        // to 399 and 400 to 449.
        for (size_t from = 0; from < cityRows.size(); from += kSlice) {
            const size_t to = std::min(cityRows.size(), from + kSlice);
            accounts::post(db, std::vector<accounts::CityEntry>(cityRows.begin() + long(from), cityRows.begin() + long(to)));
        }
        // As the closes of the days generated would have left it: every
        // delta folded into the accounts' balances.
        nightaudit::foldCityBalance(db);
        cityCount = qint64(cityRows.size());
        return cityCount;
    });

    // ---- settled restaurant bills: the room bills the folios were charged
    // with, and as many again paid in cash at the tables.
    // A room's bill is its breakfast (the folio's restaurant code); the
    // tables' bills are spread over the day's meals.
    const auto orderType = [](const RoomBill& b) {
        // A table's bill takes its meal from its number, modulo one less than the number of meals.
        // The last period is therefore never chosen, and the list needs at least two entries to
        // avoid a division by zero.
        const QStringList& meals = outlets::mealPeriods();
        return outlets::orderTypeText(QStringLiteral("RESTAURANT"),
                                      b.room ? meals.front() : meals[int(b.kotno % (meals.size() - 1))]);
    };
    fillTable(db, out, progress, QStringLiteral("sales"), [&] {
        // Fixed before the loop because the loop appends to the same list; with bills.size() as
        // its limit it would never end. Each room bill gets a counterpart with the same day and
        // amount, a new number and room 0.
        const size_t roomBills = bills.size();
        for (size_t i = 0; i < roomBills; ++i)
            bills.push_back({++kotno, 0, bills[i].day, bills[i].amount, 1 + draw.below(4)});
        QVector<Row> rows;
        qint64 count = 0;
        for (size_t i = 0; i < bills.size(); ++i) {
            const RoomBill& b = bills[i];
            const Money each = b.amount.times(1, b.lines);
            for (int k = 0; k < b.lines; ++k) {
                // The last line takes whatever the equal shares leave, so the lines add up to the
                // bill exactly. If 1000 over three lines gives shares of 333.33, the last one is
                // 333.34.
                const Money price = k + 1 == b.lines ? b.amount - each.times(b.lines - 1, 1) : each;
                // Code and name come from the same expression, so they agree: bill 78 has R0001
                // and Dish 1 as its third line, since 80 % 40 is 0. Number, date, table, room,
                // waiter and order type are the same on each line of a bill, which the heads'
                // MIN() relies on. Room 0 marks a table's bill there.
                rows << Row{{"itemcode", QStringLiteral("R%1").arg(1 + (b.kotno + k) % 40, 4, 10, QLatin1Char('0'))},
                            {"kotno", b.kotno},
                            {"itemname", QStringLiteral("Dish %1").arg(1 + (b.kotno + k) % 40)},
                            {"quentity", Money::fromDouble(1).toSql()},
                            {"unitprice", price.toSql()},
                            {"totalprice", price.toSql()},
                            {"date", dayOf(b.day)},
                            {"tableno", b.room ? QStringLiteral("0") : QString::number(1 + b.kotno % 20)},
                            {"roomno", b.room},
                            {"waiterno", QStringLiteral("W%1").arg(1 + b.kotno % 8)},
                            {"time", orderType(b)},
                            {"closer", QStringLiteral("Y")},
                            {"paid", QStringLiteral("Y")},
                            {"cancel", QStringLiteral("N")},
                            {"staffno", 3},
                            {"billprint", QStringLiteral("Y")},
                            {"KotMain", QString::number(b.kotno)},
                            {"person", 2},
                            {"foodtype", QStringLiteral("FOOD")},
                            {"kitchen", QStringLiteral("Bangladeshi")},
                            {"discount", QStringLiteral("0")},
                            {"disAmt", QStringLiteral("0")},
                            {"disOther", QStringLiteral("0")},
                            {"paymode", b.room ? QStringLiteral("Room") : QStringLiteral("Cash")},
                            {"Flug", 1},
                            {"outlet", QStringLiteral("Restaurant")},
                            {"Service", percent(price, kServicePct).toSql()},
                            {"VAT", percent(price, kVatPct).toSql()}};
                ++count;
            }
            // A bill adds up to four rows at once, so the count can step over 200; hence >= where
            // the stays could compare for equality. A bill's lines always go in together.
            if (rows.size() >= kSlice || i + 1 == bills.size()) {
                insertRows(db, QStringLiteral("sales"), rows);
                rows.clear();
            }
        }
        return count;
    });

    // ---- the settled bills' heads: the bill, its header with the covers,
    // service charge and VAT, from the bills' lines, as the settlement leaves
    // them (a room's bill transferred to the room, a table's paid in cash).
    fillTable(db, out, progress, QStringLiteral("bill1, tbldiscount"), [&] {
        const outlets::Outlet& o = outlets::mainRestaurant();
        QStringList codes;
        Params codeParams;
        // Builds the CASE that turns an order type into its settlement code, with one pair of
        // parameters for each meal in the order of the placeholders. The text must be formed
        // exactly as in orderType above: a time matching none of the branches would give a NULL
        // scode.
        for (const QString& meal : outlets::mealPeriods()) {
            const QString text = outlets::orderTypeText(QStringLiteral("RESTAURANT"), meal);
            codes << QStringLiteral("WHEN ? THEN ?");
            codeParams << text << outlets::settledServiceCode(o, text);
        }
        // Must run before the insert into bill1, which reads these rows. A bill of 1000 with 100
        // service and 150 VAT gets an stotal of 1100 and a ttotal of 1250. The statement groups
        // all of sales, so any rows already in that table would get heads as well.
        const qint64 heads = db.exec(
            QStringLiteral("INSERT INTO tbldiscount(date, tableno, kotno, drate, damount, totalcost, gtotal, service, "
                           "tax, stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, kotmain, Promotion, "
                           "NewRoom, fldPrint, PAX) "
                           "SELECT MIN(date), MIN(tableno), kotno, 0, 0, SUM(totalprice), SUM(totalprice), "
                           "SUM(Service), SUM(VAT), SUM(totalprice) + SUM(Service), "
                           "SUM(totalprice) + SUM(Service) + SUM(VAT), '10', '15', MIN(waiterno), MIN(time), "
                           "MIN(roomno), 'FRONT', MIN(KotMain), 0, MIN(roomno), 1, MIN(person) "
                           "FROM sales GROUP BY kotno"));
        // roomno above 0 means a room transfer: chargeto and the settlement text name the room and
        // fldCash is 0. A cash bill has its full ttotal in fldCash. The only placeholders are
        // those of the CASE, so codeParams is the complete parameter list.
        db.exec(QStringLiteral("INSERT INTO bill1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, "
                               "paymode, discount, paid, disamount, time, scode, userid, kotmain, fldCash, fldCredit, "
                               "fldCard, fldVoid, fldComp, fldString) "
                               "SELECT tableno, roomno, CASE WHEN roomno > 0 THEN %1 ELSE '0' END, date, kotno, waiterno, "
                               "totalcost, ttotal, CASE WHEN roomno > 0 THEN 'Room Transfer' ELSE 'Cash' END, 0, '1', 0, "
                               "time, CASE time %2 END, 'FRONT', kotmain, CASE WHEN roomno > 0 THEN 0 ELSE ttotal END, "
                               "0, 0, 0, 0, CASE WHEN roomno > 0 THEN 'Credit to Room ' || %1 ELSE 'Cash' END "
                               "FROM tbldiscount")
                    .arg(QStringLiteral("CAST(roomno AS TEXT)"), codes.join(QLatin1Char(' '))),
                codeParams);
        // Each tbldiscount row gives exactly one bill1 row, so the heads are counted twice.
        return heads * 2;
    });

    // ---- what each closed day's close left: the snapshots of the stays
    // and guests in house and the booked nights of the day, and the nights
    // the stays in house still hold. One INSERT ... SELECT each over the
    // stays and the days.
    const QDate lastClosed = business.addDays(-1);
    const Dialect& dialect = db.dialect();
    // A recursive list of dates, both ends included, to put in front of a SELECT. The date
    // parameter occurs twice, so each statement using it binds the first and then the last day.
    // The trailing space separates it from the SELECT that follows.
    const QString nights = QStringLiteral("WITH RECURSIVE n(d) AS (SELECT %1 UNION ALL SELECT %2 FROM n WHERE d < %1) ")
                               .arg(dialect.dateParameter(), dialect.addDays(QStringLiteral("d"), 1));
    // Writes the select list in the same order as the insert's columns. gust becomes a literal 1,
    // because a guest who has since left has 0 in the source table but was in house on the day of
    // the snapshot.
    const auto snapshotColumns = [](const QStringList& columns) {
        QStringList c;
        for (const QString& col : columns)
            c << (col.compare(QLatin1String("gust"), Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QStringLiteral("t.") + col);
        return c.join(QStringLiteral(", "));
    };
    fillTable(db, out, progress, QStringLiteral("PreviusMaster, PreviousGuest"), [&] {
        qint64 rows = 0;
        // Each text holds the target and the source table, split apart at " FROM " below.
        const std::pair<QString, const QStringList*> snapshots[] = {
            {QStringLiteral("PreviusMaster FROM Master"), &hotel::masterColumns()},
            {QStringLiteral("PreviousGuest FROM MasterSub"), &hotel::masterSubColumns()}};
        for (const auto& [tables, columns] : snapshots) {
            const QStringList pair = tables.split(QStringLiteral(" FROM "));
            // One row for each night held: a stay arriving on day 5 for 2 nights appears on days 5
            // and 6, not on its departure day. The date list ends at the last closed day, so the
            // business date gets no snapshot.
            rows += db.exec(QStringLiteral("INSERT INTO %1(SDATE, %2) %3SELECT n.d, %4 FROM %5 t "
                                           "JOIN n ON n.d >= t.doar AND n.d < t.dod")
                                .arg(pair[0], columns->join(QStringLiteral(", ")), nights, snapshotColumns(*columns),
                                     pair[1]),
                            {size.firstDay, lastClosed});
        }
        return rows;
    });
    // Never less than the business date, and raised to the latest night held by any stay in house,
    // so that the date list below is long enough for all of them.
    int lastNight = days;  // the last night a stay in house holds
    for (const Stay& st : stays)
        if (st.inHouse)
            lastNight = std::max(lastNight, st.arrival + st.nights - 1);
    fillTable(db, out, progress, QStringLiteral("tblRoomControlTARN"), [&] {
        // The nights of all stays, departed ones included, up to the last closed day. CardNo ties
        // a row to its stay; roomno is a constant 1.
        qint64 rows = db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN_Back(roomtype, date, roomno, CardNo) "
                                             "%1SELECT t.room, n.d, 1, t.rcard FROM Master t "
                                             "JOIN n ON n.d >= t.doar AND n.d < t.dod")
                                  .arg(nights),
                              {size.firstDay, lastClosed});
        // Only stays in house, but with all their nights, past ones as well as those still to
        // come. The nights already closed are therefore in both tables.
        rows += db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) "
                                       "%1SELECT t.room, n.d, 1, t.rcard FROM Master t "
                                       "JOIN n ON n.d >= t.doar AND n.d < t.dod WHERE t.gust = 1")
                            .arg(nights),
                        {size.firstDay, dayOf(lastNight)});
        return rows;
    });

    // ---- reservations: the rooms booked over the coming weeks, through the
    // reservation form's save (its rows, nights, chart marks and audit).
    fillTable(db, out, progress, QStringLiteral("reseSub"), [&] {
        // Puts back the row deleted in the first step, before the first booking is saved. The
        // function step only updates tblDate, so it too depends on this insert.
        db.exec(QStringLiteral("INSERT INTO tblDate(SDATE) VALUES(?)"), {business});
        // The booking's audit row is the front desk's on the business date.
        const QDate shownDate = G().BusinessDate;
        const QVariant shownUser = G().UserId;
        G().BusinessDate = business;
        G().UserId = QStringLiteral("FRONT");
        // Restores the global date and user however the step ends, including when a refused
        // booking throws.
        const auto restore = qScopeGuard([&] {
            G().BusinessDate = shownDate;
            G().UserId = shownUser;
        });
        // Between 7 and 30 days, and otherwise as long as the history: 3 days give 7, 14 give 14
        // and 90 give 30.
        const int ahead = std::min(30, std::max(7, days));
        // A room in house is free from its stay's departure.
        std::vector<int> freeFrom(size_t(size.rooms), days);
        for (const Stay& st : stays)
            if (st.inHouse)
                freeFrom[size_t(st.roomIndex)] = std::max(freeFrom[size_t(st.roomIndex)], st.arrival + st.nights);
        qint64 booked = 0;
        for (int r = 0; r < size.rooms; ++r) {
            // No booking starts before this day, so none can overlap the guest in house.
            int day = freeFrom[size_t(r)];
            while (day < days + ahead) {
                // Six times in ten the room stays free and the search moves on 1 to 3 days. Moving
                // on in this branch too is what ends the loop.
                if (!draw.chance(40)) {
                    day += 1 + draw.below(3);
                    continue;
                }
                // Only the arrival has to lie within the period; a booking's last nights may reach
                // beyond it.
                const int n = 1 + draw.below(4);
                const RoomType& t = typeOfRoom(r);
                reservations::Booking b;
                b.title = QStringLiteral("MR.");
                b.firstName = draw.pick(firstNames());
                b.lastName = draw.pick(lastNames());
                b.nationality = draw.pick(nationalities());
                b.billing = QStringLiteral("GUEST");
                b.roomType = t.name;
                b.room = QString::number(roomNumber(r));
                b.rooms = QStringLiteral("1");
                b.adults = QStringLiteral("1");
                b.arrival = dayOf(day);
                b.nights = QString::number(n);
                b.departure = dayOf(day + n);
                b.rate = QString::number(t.usd);
                b.rackRate = b.rate;
                b.service = kServicePct.toString();
                b.vat = kVatPct.toString();
                ClerkContext clerk = generatorClerk(db);
                clerk.businessDate = business;
                // A refusal stops the whole generation instead of being passed over, since a hotel
                // with fewer bookings than drawn would no longer be the one its seed stands for.
                const reservations::BookingResult res = reservations::saveBooking(db, clerk, b);
                if (res.kind != reservations::BookingResult::Saved)
                    throw DbError(QStringLiteral("the generated booking of room %1 was refused (%2)")
                                      .arg(roomNumber(r))
                                      .arg(int(res.kind)));
                ++booked;
                // The next booking can arrive on the day this one leaves, but no earlier.
                day += n;
            }
        }
        return booked;
    });

    // ---- functions: the banquet office's bookings, each with its items,
    // registered on its day, its bill printed and settled in cash, through
    // the banquet saves, day by day with the business date of the day (the
    // saves check it). About one function a day for every 250 rooms; one
    // more, for the business date, is booked and registered the day before
    // with its items and not billed yet (the bill the benchmark prints; its
    // items, of the day before, hold no day close).
    fillTable(db, out, progress, QStringLiteral("tblfunmaster, tblfun_dtl_dtl, tblfunbill, tblfunreceive"), [&] {
        struct MenuItem {
            const char* type;
            const char* name;
            const char* rate;
            bool perPerson;
        };
        // The first two entries are on every function, so the hall and the dinner have to stay in
        // front.
        static const MenuItem menu[] = {
            {"BANQUET HALL", "HALL RENT BANQUET", "50000", false}, {"FOOD", "DINNER BUFFET", "1200", true},
            {"FOOD", "LUNCH BUFFET", "950", true},                {"BEVERAGE", "SOFT DRINKS", "80", true},
            {"BEVERAGE", "COFFEE BREAK", "250", true},            {"OTHERS", "SOUND SYSTEM", "8000", false},
            {"OTHERS", "STAGE DECORATION", "15000", false},       {"FOOD", "WELCOME DRINK", "150", true}};
        // The items go into the menu before the functions that order them by type and name.
        for (const MenuItem& m : menu) {
            const banquets::MasterResult saved = banquets::saveMenuItem(
                db, QString::fromLatin1(m.type), QString::fromLatin1(m.name), QString::fromLatin1(m.rate));
            if (saved.kind != banquets::MasterResult::Saved)
                throw DbError(QStringLiteral("the generated menu item %1 was refused").arg(QLatin1String(m.name)));
        }
        // Only builds the error; the caller throws it. At the booking stage there is no number
        // yet, so the day's index is given in its place.
        const auto refused = [](const char* what, qint64 no, int kind) {
            return DbError(QStringLiteral("the generated function %1 was refused at the %2 (%3)")
                               .arg(no)
                               .arg(QLatin1String(what))
                               .arg(kind));
        };
        qint64 functions = 0;
        // 100 rooms give 400, so a day has one function with a chance of 40 percent. 600 rooms
        // give 2400: two each day, and a third with the same chance.
        const int perThousandDays = size.rooms * 4;  // functions per 1,000 days: one a day per 250 rooms
        for (int d = 0; d < days; ++d) {
            int count = perThousandDays / 1000 + (draw.below(1000) < perThousandDays % 1000 ? 1 : 0);
            // The extra function is the business date's, so there is one even in the smallest
            // hotel.
            if (d == days - 1)
                ++count;
            if (count == 0)
                continue;
            const QDate day = dayOf(d);
            // Each day's saves run with that day as the business date, both in the table and in
            // the clerk's context. The two have to move together.
            db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ?"), {day});
            ClerkContext clerk = generatorClerk(db);
            clerk.businessDate = day;
            clerk.shiftId = 1;
            for (int f = 0; f < count; ++f) {
                // The last function of the last closed day. It is booked and registered on that
                // day like the others, but held on the business date.
                const bool today = d == days - 1 && f == count - 1;  // the business date's function
                const QDate functionDay = today ? business : day;
                // 50 to 400 persons in steps of 10. The same number goes to the reservation, the
                // items charged per person and the registration.
                const int persons = 50 + 10 * draw.below(36);
                banquets::Reservation r;
                r.bookingDate = day;
                r.functionDate = functionDay;
                r.functionTime = QStringLiteral("18:00:00");
                r.shift = QStringLiteral("DINNER");
                r.event = draw.chance(50) ? QStringLiteral("MARRIAGE") : QStringLiteral("SEMINAR");
                r.minPersons = r.maxPersons = r.setupFor = QString::number(persons);
                r.functionType = r.contactPerson = r.inCharge = r.otherInstructions = QStringLiteral("N/A");
                r.bookedBy = QStringLiteral("MR. ") + draw.pick(lastNames());
                r.payMode = QStringLiteral("SELF");
                r.functionMode = QStringLiteral("CONFIRM");
                r.companyName = r.companyAddress = r.companyPhone = r.hotelContact = QStringLiteral("N/A");
                r.setupInstruction = r.notice = QStringLiteral("N/A");
                r.days = QStringLiteral("0");
                r.endTime = QStringLiteral("23:00:00");
                const banquets::ReservationResult booked = banquets::saveReservation(db, r, clerk);
                if (booked.kind != banquets::ReservationResult::Saved)
                    throw refused("booking", d, booked.kind);
                // The hall and the dinner always; of the rest, each one time
                // in two. The function billed by the benchmark has them all,
                // at every size of hotel.
                for (int k = 0; k < int(std::size(menu)); ++k) {
                    // The business date's function skips the draw, so it gets the complete menu.
                    if (k > 1 && !today && !draw.chance(50))
                        continue;
                    banquets::ItemEntry e;
                    e.owner = booked.bookingNo;
                    e.slot = QStringLiteral("DINNER");
                    e.serviceTime = QStringLiteral("19:00");
                    e.itemType = QString::fromLatin1(menu[k].type);
                    e.itemName = QString::fromLatin1(menu[k].name);
                    e.unitPrice = QString::fromLatin1(menu[k].rate);
                    // An item with a flat rate is entered for one person, so that its price is not
                    // multiplied by the guests.
                    e.persons = menu[k].perPerson ? QString::number(persons) : QStringLiteral("1");
                    e.hallCode = banquets::defaultHallCode();
                    e.hallText = QStringLiteral("BANQUET HALL");
                    e.entryDate = day;
                    const banquets::ItemResult item =
                        banquets::saveItem(db, banquets::reservationItems(), e, clerk);
                    if (item.kind != banquets::ItemResult::Added)
                        throw refused("item", booked.bookingNo, item.kind);
                }
                // Comes after the items, which were entered under the booking number; the
                // registration is given that number and not the items.
                banquets::Registration g;
                g.date = g.bookingDate = day;
                g.functionDate = functionDay;
                g.days = QStringLiteral("0");
                g.functionType = QStringLiteral("N/A");
                g.shift = QStringLiteral("DINNER");
                g.shiftCount = QStringLiteral("1");
                g.bookingNo = booked.bookingNo;
                g.persons = QString::number(persons);
                g.host = r.bookedBy;
                g.companyName = QStringLiteral("N/A");
                g.hallCode = banquets::defaultHallCode();
                const banquets::RegistrationResult reg = banquets::registerFunction(db, g, clerk);
                if (reg.kind != banquets::RegistrationResult::Saved)
                    throw refused("registration", booked.bookingNo, reg.kind);
                ++functions;
                // Leaves this function registered but without a bill or settlement, which is the
                // state describeHotel() looks for.
                if (today)
                    continue;
                banquets::FunctionBillPrint bp;
                bp.functionNo = reg.functionNo;
                bp.date = day;
                bp.discountRate = draw.chance(30) ? Money::fromTaka(5) : Money();
                bp.serviceRate = kServicePct;
                bp.vatRate = kVatPct;
                bp.serviceText = kServicePct.toString() + QLatin1Char('%');
                bp.vatText = kVatPct.toString() + QLatin1Char('%');
                const banquets::FunctionBillResult bill = banquets::printFunctionBill(db, bp, clerk);
                if (bill.kind != banquets::FunctionBillResult::Printed)
                    throw refused("bill", reg.functionNo, bill.kind);
                banquets::FunctionSettlement st;
                st.functionText = QString::number(reg.functionNo);
                // The amount is the grand total the print has just worked out, so the printing
                // must come first and the cash covers the bill in full.
                st.amountText = bill.figures.grandTotal.toString();
                st.payMode = QStringLiteral("CASH");
                st.date = day;
                const banquets::SettlementResult paid =
                    banquets::settleFunctionBill(db, banquets::SettleMode::Receive, st, clerk);
                if (paid.kind != banquets::SettlementResult::Saved)
                    throw refused("settlement", reg.functionNo, paid.kind);
            }
        }
        // The loop leaves tblDate at the last closed day, so the business date is put back before
        // the step commits.
        db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ?"), {business});
        return functions;
    });

    // Read back from the tables instead of being put together from the draws, so the caller sees
    // what was really stored. Only the list of fills has to be carried over from out.
    GeneratedHotel d = describeHotel(db, size);
    d.tables = out.tables;
    return d;
}

}  // namespace hotel::bench
