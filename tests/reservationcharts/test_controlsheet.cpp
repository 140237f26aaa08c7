// The availability work tables: the purge of stale room-nights and the
// control sheet's rebuild over a range (out of order, booked nights, in-house
// stays, per type and date the counts), on a small fixture that has every
// kind of room-night the rules treat apart.

#include "avfixture.h"

#include "core/rows.h"
#include "support/failing.h"

#include <map>
#include <tuple>

using namespace hotel;
using namespace hotel::availability;

namespace {

const QDate d9(2024, 3, 9), d10(2024, 3, 10), d11(2024, 3, 11), d12(2024, 3, 12), d13(2024, 3, 13);

// booked, arrivals, out of order, departures
using Counts = std::tuple<int, int, int, int>;
using Sheet = std::map<std::pair<QDate, QString>, Counts>;

class ControlSheet : public AvailabilityTest {
protected:
    // Every kind of night the sheet tells apart, over the 9th to the 13th
    // with the status date on the 10th.
    void story()
    {
        for (int no : {301, 302, 303})
            outOfOrder(no, "SUPERIOR");
        outOfOrder(300, "SUPERIOR");        // a pseudo room, out of order or not
        outOfOrder(305, "PREMIUM ROOM-E");  // the premium rooms have no row
        room(306, "DELUXE");
        db().exec("UPDATE rlist SET durfrom = ?, durto = ? WHERE Room_No = 301", {d12, d13});

        reserve(1, "DELUXE", d10, d13);         // the 10th to the 13th
        reserve(2, "SUITE", d9, d11);           // arrives before the status date
        reserve(3, "DELUXE", d10, d12, 2000);   // a pseudo room
        reserve(4, "DELUXE", d10, d12);
        db().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 4");
        reserve(5, "DELUXE", d10, d12);
        db().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 5");
        reserve(6, "FAMILY SUITE", d11, QDate(2024, 3, 20));  // nights beyond the range

        stay(201, "SUITE", QDate(2024, 3, 5), d9);           // leaves on the first date
        stay(202, "SUPERIOR", QDate(2024, 3, 1), d12);
        stay(203, "PREMIUM ROOM-E", QDate(2024, 3, 1), d11);
    }

    Sheet sheet()
    {
        Sheet s;
        const RecordSet rs = db().query("SELECT date, roomtype, booked, arrivals, outoforder, departures, booked2 "
                                        "FROM tblRoomControlFerrow WHERE fldWorkstation = ?",
                                        {db().workstation()});
        for (const QVariantList& r : rs.rows()) {
            EXPECT_EQ(r[2].toInt(), r[6].toInt()) << "booked twice, the same count";
            s[{variantDate(r[0]), variantText(r[1])}] = {r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt()};
        }
        return s;
    }
};

}  // namespace

TEST_F(ControlSheet, EachKindOfNightLandsWhereTheSheetCountsIt)
{
    story();
    buildControlSheet(db(), {d9, d13, d10});

    // Three out-of-order rooms on every date, whatever period is recorded.
    EXPECT_EQ(rows("tblRoomControlOut"), 15);
    EXPECT_EQ(rows("tblRoomControlOut", "roomtype = 'SUPERIOR' AND nights = 1"), 15);
    // Booked nights: the 10th-to-13th room (3), the family suite up to the
    // 19th (9), the superior stay from the first date (3) and the premium
    // stay (2); nothing of the room arriving before the status date.
    EXPECT_EQ(rows("tblRoomControlPesk"), 17);
    EXPECT_EQ(rows("tblRoomControlPesk", "roomtype = 'FAMILY SUITE' AND Date = ?", {QDate(2024, 3, 19)}), 1);
    EXPECT_EQ(rows("tblRoomControlPesk", "roomtype = 'PREMIUM ROOM-E'"), 2);
    EXPECT_EQ(rows("tblRoomControlPesk", "roomtype = 'SUITE'"), 0);
    // The in-house list: every stay but the premium one, on the first date.
    EXPECT_EQ(rows("tblRoomControl"), 2);
    EXPECT_EQ(rows("tblRoomControl", "date = ? AND nights = 1 AND roomtype IN ('SUITE', 'SUPERIOR')", {d9}), 2);

    Sheet expected;
    const QStringList types = {"DELUXE", "FAMILY SUITE", "SUITE", "SUPERIOR"};
    for (const QString& t : types)
        for (QDate d = d9; d <= d13; d = d.addDays(1))
            expected[{d, t}] = {0, 0, t == "SUPERIOR" ? 3 : 0, 0};
    expected[{d10, "DELUXE"}] = {1, 1, 0, 0};
    expected[{d11, "DELUXE"}] = {1, 0, 0, 0};
    expected[{d12, "DELUXE"}] = {1, 0, 0, 0};
    expected[{d13, "DELUXE"}] = {0, 0, 0, 1};
    expected[{d11, "FAMILY SUITE"}] = {1, 1, 0, 0};
    expected[{d12, "FAMILY SUITE"}] = {1, 0, 0, 0};
    expected[{d13, "FAMILY SUITE"}] = {1, 0, 0, 0};
    expected[{d9, "SUITE"}] = {0, 1, 0, 1};   // the early arrival; the stay leaving on the first date
    expected[{d11, "SUITE"}] = {0, 0, 0, 1};  // the early arrival leaves
    expected[{d9, "SUPERIOR"}] = {1, 0, 3, 0};
    expected[{d10, "SUPERIOR"}] = {1, 0, 3, 0};
    expected[{d11, "SUPERIOR"}] = {1, 0, 3, 0};
    expected[{d12, "SUPERIOR"}] = {0, 0, 3, 1};  // the stay leaves
    const Sheet got = sheet();
    EXPECT_EQ(got.size(), 20u) << "T x D rows";
    for (const auto& [key, counts] : expected) {
        SCOPED_TRACE((key.first.toString("dd") + " " + key.second).toStdString());
        ASSERT_TRUE(got.count(key));
        EXPECT_EQ(got.at(key), counts);
    }

    // The print: this workstation's rows of the range, titled in capitals.
    const report::ReportRequest r = controlSheetReport(db(), d9, d13);
    EXPECT_EQ(r.templateName, "rptNewRoomControlChart.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "FROM : MARCH,09 - 2024  TO  MARCH,13 - 2024");
    const QString text = report::render(r).text();
    EXPECT_TRUE(text.contains("FAMILY SUITE")) << text.toStdString();
    EXPECT_TRUE(text.contains("09-Mar-2024")) << text.toStdString();
}

TEST_F(ControlSheet, ARangeEndingBeforeItStartsLeavesTheSheetEmptyAndARebuildReplacesTheRows)
{
    story();
    buildControlSheet(db(), {d9, d13, d10});
    buildControlSheet(db(), {d13, d9, d10});
    EXPECT_EQ(rows("tblRoomControlOut"), 0);
    EXPECT_EQ(rows("tblRoomControlFerrow"), 0);
    // The booked nights do not depend on the range's end.
    EXPECT_EQ(rows("tblRoomControlPesk"), 12);
    buildControlSheet(db(), {d10, d10, d10});
    EXPECT_EQ(rows("tblRoomControlFerrow"), 4);
    EXPECT_EQ(rows("tblRoomControlOut"), 3);
    // The series of dates runs through the leap day and into the next month.
    buildControlSheet(db(), {QDate(2024, 2, 28), QDate(2024, 3, 1), d10});
    EXPECT_EQ(rows("tblRoomControlFerrow"), 12);
    EXPECT_EQ(rows("tblRoomControlFerrow", "date = ?", {QDate(2024, 2, 29)}), 4);
    EXPECT_EQ(rows("tblRoomControlOut", "date = ?", {QDate(2024, 3, 1)}), 3);
}

// A type name stored with a blank after it, in the type list or in a
// booking, a stay or a room, counts in the one row of its type: the booked
// nights and rooms out of order are stored trimmed, and the arrivals and
// departures of the same bookings land beside them.
TEST_F(ControlSheet, ATypeStoredWithATrailingBlankCountsInItsOneRow)
{
    addType(QStringLiteral("GARDEN "));
    outOfOrder(311, QStringLiteral("GARDEN "));
    reserve(1, QStringLiteral("SUITE "), d10, d12);
    reserve(2, QStringLiteral("GARDEN"), d11, d13);
    stay(201, QStringLiteral("SUPERIOR "), QDate(2024, 3, 5), d11);
    buildControlSheet(db(), {d9, d13, d10});

    const Sheet got = sheet();
    EXPECT_EQ(got.size(), 25u) << "five types, five dates, one row each";
    const struct {
        QDate d;
        const char* type;
        Counts counts;  // booked, arrivals, out of order, departures
    } cases[] = {
        {d10, "SUITE", {1, 1, 0, 0}},    {d11, "SUITE", {1, 0, 0, 0}},    {d12, "SUITE", {0, 0, 0, 1}},
        {d9, "SUPERIOR", {1, 0, 0, 0}},  {d10, "SUPERIOR", {1, 0, 0, 0}}, {d11, "SUPERIOR", {0, 0, 0, 1}},
        {d9, "GARDEN", {0, 0, 1, 0}},    {d11, "GARDEN", {1, 1, 1, 0}},   {d13, "GARDEN", {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.d.toString("dd ") + QString::fromLatin1(c.type)).toStdString());
        const auto it = got.find({c.d, QString::fromLatin1(c.type)});
        ASSERT_TRUE(it != got.end());
        EXPECT_EQ(it->second, c.counts);
    }
}

TEST_F(ControlSheet, AFailingRebuildLeavesTheEarlierRows)
{
    story();
    buildControlSheet(db(), {d9, d13, d10});
    test::failWhen(db(), "INSERT", "tblRoomControlFerrow", "NEW.roomtype = 'SUITE'");
    EXPECT_THROW(buildControlSheet(db(), {d10, d11, d10}), DbError);
    EXPECT_EQ(rows("tblRoomControlFerrow"), 20);
    EXPECT_EQ(rows("tblRoomControlOut"), 15);
    EXPECT_EQ(rows("tblRoomControlPesk"), 17);
}

TEST_F(ControlSheet, EachWorkstationKeepsItsOwnSheet)
{
    story();
    auto other = connectAgain();
    other->setWorkstation(db().workstation() + QStringLiteral("-2"));
    buildControlSheet(db(), {d9, d13, d10});
    buildControlSheet(*other, {d10, d10, d10});
    EXPECT_EQ(rows("tblRoomControlFerrow", "fldWorkstation = ?", {db().workstation()}), 20);
    EXPECT_EQ(rows("tblRoomControlFerrow", "fldWorkstation = ?", {other->workstation()}), 4);
    const QString mine = report::render(controlSheetReport(db(), d9, d13)).text();
    EXPECT_TRUE(mine.contains("13-Mar-2024")) << "the other workstation's build emptied nothing of this one's";
}

TEST_F(ControlSheet, TheRebuildSendsAsManyStatementsForAMonthOf400RoomsAsForAWeekOf20)
{
    int size = 0;
    const qint64 n = test::expectSameStatementCount(
        db(),
        [&](int rooms) {
            size = rooms;
            db().exec("DELETE FROM rlist");
            db().exec("DELETE FROM Master");
            db().exec("DELETE FROM reseSub");
            QVector<Row> rl, stays, rooms_;
            for (int i = 0; i < rooms; ++i) {
                const int no = 1000 + i;
                rl << Row{{"Room_No", no},
                          {"Room_Type", i % 2 ? "DELUXE" : "SUITE"},
                          {"status", i % 5 ? "Ok" : "Out Of Order"}};
                stays << Row{{"roomno", no}, {"room", "DELUXE"}, {"rcard", QString::number(no)}, {"gust", 1},
                             {"doar", day}, {"dod", day.addDays(3 + i % 20)}};
                rooms_ << Row{{"Regno", i + 1}, {"RegProof", QString::number(i + 1)}, {"RoomType", "SUITE"},
                              {"Arrival_Date", day.addDays(i % 25)}, {"Departure_Date", day.addDays(i % 25 + 4)},
                              {"fldCondition", "Y"}, {"ar", 0}, {"roomno", no}};
            }
            insertRows(db(), "rlist", rl);
            insertRows(db(), "Master", stays);
            insertRows(db(), "reseSub", rooms_);
        },
        [&] { buildControlSheet(db(), {day, day.addDays(size == 20 ? 6 : 30), day}); }, 20, 400);
    EXPECT_EQ(n, 10) << "four deletes, four inserts, begin and commit";
}

// ---------------------------------------------------------------- purge

TEST_F(ControlSheet, ThePurgeDropsTheNightsNoLongerBookedAndKeepsTheRest)
{
    const QString arrived = reserve(1, "DELUXE", day, day.addDays(2));
    db().exec("UPDATE reseSub SET ar = 1 WHERE RegProof = ?", {arrived});
    const QString cancelled = reserve(2, "DELUXE", day.addDays(1), day.addDays(3));
    db().exec("UPDATE reseSub SET fldCondition = 'N' WHERE RegProof = ?", {cancelled});
    const QString noShow = reserve(3, "SUITE", day.addDays(-1), day.addDays(2));
    const QString today = reserve(4, "SUITE", day, day.addDays(2));
    const QString later = reserve(5, "SUITE", day.addDays(5), day.addDays(7));
    const QString departed = stay(201, "DELUXE", day.addDays(-3), day.addDays(1));
    db().exec("UPDATE Master SET gust = 0 WHERE rcard = ?", {departed});
    const QString inHouse = stay(202, "DELUXE", day.addDays(-3), day.addDays(2));
    // A card a booking ahead shares with a stay that has left: the nights
    // may be the booking's, and stay on the chart.
    const QString shared = reserve(6, "SUITE", day.addDays(1), day.addDays(3));
    const QString gone = stay(203, "SUITE", day.addDays(-4), day.addDays(-1));
    db().exec("DELETE FROM tblRoomControlTARN WHERE CardNo = ?", {gone});
    db().exec("UPDATE Master SET rcard = ?, gust = 0 WHERE rcard = ?", {shared, gone});
    nights("FOLIO", day, 2, "F");
    // Nights whose card is neither a booking nor a stay are left alone.
    nights("SUITE", day, 2, "X");

    const struct {
        QString owner;
        bool kept;
    } cases[] = {{arrived, false}, {cancelled, false}, {noShow, false}, {today, true},
                 {later, true},    {departed, false},  {inHouse, true}, {shared, true}};
    EXPECT_GT(purgeRoomNights(db(), day), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner.toStdString());
        EXPECT_EQ(rows("tblRoomControlTARN", "CardNo = ?", {c.owner}) > 0, c.kept);
    }
    EXPECT_EQ(rows("tblRoomControlTARN", "roomtype = 'FOLIO'"), 0);
    EXPECT_EQ(rows("tblRoomControlTARN", "CardNo LIKE 'X%'"), 2);
    EXPECT_EQ(rows("tblRoomControlTARN"), 2 + 2 + 5 + 2 + 2);
    EXPECT_EQ(purgeRoomNights(db(), day), 0) << "a second purge finds nothing";
}
