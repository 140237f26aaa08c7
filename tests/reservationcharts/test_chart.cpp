// The availability chart's figures: the nights per type and date, the
// rooms, occupied, out of order and vacant, the occupancy percentage, the
// chart table and its print, for all types and for one; the forecast rows.

#include "avfixture.h"

#include "core/rows.h"
#include "rooms/roomrecords.h"

using namespace hotel;
using namespace hotel::availability;

namespace {

// Builds the availability chart and the forecast from small hotels and checks the figures in the
// returned Chart, in the tables the build leaves behind and in the printed text. A test stores
// rooms and booked nights first, then builds, and only then prints, because the print shows what
// the last build stored. Those tables hold rows for each workstation, and a later build replaces
// that workstation's rows, except that a build for one type leaves tblRoomControlNew alone. The
// dates fall in the week that starts on 1 March 2024, the fixture's day.
const QDate d3(2024, 3, 3), d4(2024, 3, 4), d5(2024, 3, 5), d7(2024, 3, 7);

class ChartTest : public AvailabilityTest {
protected:
    // 60 rooms counted: 30 DELUXE (two out of order), 20 SUITE, 5 FAMILY
    // SUITE, 5 SUPERIOR; besides them a folio room, a premium room and a
    // pseudo room that no count takes in.
    void sixtyRooms()
    {
        QVector<Row> rl;
        auto add = [&](int no, const char* type, const char* status = "Ok") {
            rl << Row{{"Room_No", no}, {"Room_Type", type}, {"status", status}};
        };
        // Rooms 101 and 102 are the two out of order. They are the 2 taken off 60 wherever a test
        // expects 58.
        for (int i = 0; i < 30; ++i)
            add(101 + i, "DELUXE", i < 2 ? "Out Of Order" : "Ok");
        for (int i = 0; i < 20; ++i)
            add(201 + i, "SUITE");
        for (int i = 0; i < 5; ++i) {
            add(501 + i, "FAMILY SUITE");
            add(601 + i, "SUPERIOR");
        }
        // Two of these three are out of order, so a count that took one in by mistake would change
        // the out of order figure as well as the rooms.
        add(901, "FOLIO");
        add(902, "PREMIUM ROOM-E", "Out Of Order");
        add(2000, "DELUXE", "Out Of Order");
        insertRows(db(), "rlist", rl);
    }

    // Builds the chart on the test's own connection. A first date left out is an invalid QDate and
    // becomes the fixture's day; firstDay is that day in every call, so a test can ask for a range
    // that lies before it.
    Chart view(const QString& type = kAllTypes, QDate first = {}, QDate last = d7)
    {
        ChartInput in;
        in.first = first.isValid() ? first : day;
        in.last = last;
        in.firstDay = day;
        in.type = type;
        return buildChart(db(), in);
    }

    // A row of tblRoomControlNew. The occupancy stays a QVariant so that a NULL can be told from a
    // stored 0.
    struct NewRow {
        QString type;
        int booked, total, totalRooms;
        QVariant occupancy;
    };
    // Reads one date's rows of this connection's workstation. They come in type order, which lets
    // the tests address them by index.
    QVector<NewRow> chartRows(const QDate& date)
    {
        QVector<NewRow> out;
        const RecordSet rs = db().query("SELECT roomtype, booked, TOTAL, TOTALRM, OCCUPENCY FROM tblRoomControlNew "
                                        "WHERE fldWorkstation = ? AND DATE = ? ORDER BY roomtype",
                                        {db().workstation(), date});
        for (const QVariantList& r : rs.rows())
            out.push_back({variantText(r[0]), r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4]});
        return out;
    }
};

}  // namespace

TEST_F(ChartTest, SixDeluxeAndFourSuiteNightsWithTwoRoomsOutOfOrderAre17Point24PerCent)
{
    sixtyRooms();
    nights("DELUXE", d5, 6);
    nights("SUITE", d5, 4, "S");

    const Chart c = view();
    EXPECT_TRUE(c.allTypes);
    EXPECT_FALSE(c.labelsOnly);
    EXPECT_EQ(c.dayCount, 7);
    ASSERT_EQ(c.types.size(), 4);
    const QStringList names = {"DELUXE", "FAMILY SUITE", "SUITE", "SUPERIOR"};
    const int rooms[] = {30, 5, 20, 5};
    // The types come in name order, not in the order the rooms were added, so FAMILY SUITE stands
    // before SUITE.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.types[i].name, names[i]);
        EXPECT_EQ(c.types[i].rooms, rooms[i]);
    }
    ASSERT_EQ(c.days.size(), 1);
    const ChartDay& d = c.days[0];
    EXPECT_EQ(d.date, d5);
    EXPECT_EQ(d.booked.value("DELUXE"), 6);
    EXPECT_EQ(d.booked.value("SUITE"), 4);
    // A type without a booked night has no entry at all for the date, not an entry of 0.
    EXPECT_FALSE(d.booked.contains("FAMILY SUITE"));
    EXPECT_EQ(d.rooms, 60);
    EXPECT_EQ(d.occupied, 10);
    EXPECT_EQ(d.outOfOrder, 2);
    // 60 rooms less 10 occupied less 2 out of order. The percentage below is 10 of the 58 rooms
    // left in order: 0.1724 gives "17.24".
    EXPECT_EQ(d.vacant, 48);
    EXPECT_EQ(d.percentage, "17.24");
    // Two columns besides one for each date shown, here only the 5th.
    EXPECT_EQ(c.gridColumns(), 3);

    const QVector<NewRow> r = chartRows(d5);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].type, "DELUXE");
    EXPECT_EQ(r[0].booked, 6);
    EXPECT_EQ(r[1].type, "SUITE");
    EXPECT_EQ(r[1].booked, 4);
    // Each row repeats the totals of its date beside its own booked nights: TOTAL is 6 + 4 and
    // TOTALRM is 60 - 2, so the two rows must agree.
    for (const NewRow& row : r) {
        EXPECT_EQ(row.total, 10);
        EXPECT_EQ(row.totalRooms, 58);
        EXPECT_DOUBLE_EQ(row.occupancy.toDouble(), 17.24);
    }
    // Two rooms out of order on each of the seven dates.
    EXPECT_EQ(rows("tblRoomControlOut"), 14);

    // The request covers the same week as the build above, whose stored rows it prints; without
    // that build there would be no figures to find in the text.
    const report::ReportRequest p = chartReport(db(), day, d7);
    EXPECT_EQ(p.templateName, "rptRoomControlChartNew.rpt");
    EXPECT_EQ(report::formulaValue(p.formulas, "forTitle"), "From 01-Mar-2024 To 07-Mar-2024");
    const QString text = report::render(p).text();
    for (const char* word : {"DELUXE", "SUITE", "05/03/2024", "17.24", "58"})
        EXPECT_TRUE(text.contains(word)) << word << "\n" << text.toStdString();
}

TEST_F(ChartTest, OnlyTheDatesWithABookedNightGetAColumn)
{
    sixtyRooms();
    nights("DELUXE", d3, 1);
    nights("SUITE", d5, 2);
    nights("DELUXE", d5, 1, "D");
    const Chart c = view();
    ASSERT_EQ(c.days.size(), 2);
    EXPECT_EQ(c.days[0].date, d3);
    EXPECT_EQ(c.days[1].date, d5);
    EXPECT_EQ(c.days[1].occupied, 3);
    EXPECT_EQ(c.gridColumns(), 4);
    // One row for each type booked on a date: DELUXE on the 3rd, DELUXE and SUITE on the 5th. The
    // 4th has no booking and so no row.
    EXPECT_EQ(rows("tblRoomControlNew"), 3);
    EXPECT_EQ(rows("tblRoomControlNew", "DATE = ?", {d4}), 0);

    // Nothing booked: the labels and the empty date columns; the chart table
    // of the last build is emptied.
    db().exec("DELETE FROM tblRoomControlTARN");
    const Chart empty = view();
    EXPECT_TRUE(empty.days.isEmpty());
    EXPECT_EQ(empty.types.size(), 4);
    // With nothing booked the grid has one column more than the seven days asked for, unlike the
    // two columns of a chart that shows labels only.
    EXPECT_EQ(empty.gridColumns(), 8);
    EXPECT_EQ(rows("tblRoomControlNew"), 0);
}

TEST_F(ChartTest, EachTypeOfTheViewHasItsRowAndATypeWithoutOneCountsInTheTotals)
{
    sixtyRooms();
    addType("STUDIO");
    insertRows(db(), "rlist", {Row{{"Room_No", 701}, {"Room_Type", "STUDIO"}, {"status", "Ok"}}});
    nights("STUDIO", d3, 1);
    // EXTRA BED is no type of the view, yet its two nights count in the date's total: 1 STUDIO + 2
    // EXTRA BED + 1 SUITE = 4.
    nights("EXTRA BED", d3, 2, "E");
    nights("SUITE", d3, 1, "S");
    const Chart c = view();
    ASSERT_EQ(c.types.size(), 5);
    // STUDIO sorts between FAMILY SUITE and SUITE, so the new type lands at index 2.
    EXPECT_EQ(c.types[2].name, "STUDIO");
    EXPECT_EQ(c.types[2].rooms, 1);
    ASSERT_EQ(c.days.size(), 1);
    EXPECT_EQ(c.days[0].booked.value(typeKey(c.types[2].name)), 1);
    EXPECT_EQ(c.days[0].occupied, 4);
    EXPECT_EQ(c.days[0].rooms, 61);
    EXPECT_EQ(c.days[0].vacant, 61 - 4 - 2);
    EXPECT_EQ(c.days[0].percentage, occupancyText(4, 61 - 2));  // the hotel's 61 rooms, two out of order
    for (const ChartType& t : c.types)
        EXPECT_NE(t.name, "EXTRA BED");
    // The chart table still gets a row for the type the view leaves out, carrying the date's TOTAL
    // of 4 like the others.
    EXPECT_EQ(rows("tblRoomControlNew", "roomtype = 'EXTRA BED' AND booked = 2 AND TOTAL = 4"), 1);
}

TEST_F(ChartTest, OneTypeCountsItsOwnRoomsAndKeepsTheLastAllTypesTable)
{
    sixtyRooms();
    nights("DELUXE", d5, 6);
    nights("SUITE", d5, 4, "S");
    // Fills the chart table for all types, so that the builds for one type below have something
    // they must leave alone.
    view();
    ASSERT_EQ(rows("tblRoomControlNew"), 2);

    const Chart deluxe = view("DELUXE");
    EXPECT_FALSE(deluxe.allTypes);
    ASSERT_EQ(deluxe.types.size(), 1);
    EXPECT_EQ(deluxe.types[0].rooms, 30);
    ASSERT_EQ(deluxe.days.size(), 1);
    const ChartDay& d = deluxe.days[0];
    EXPECT_EQ(d.occupied, 6);
    EXPECT_EQ(d.rooms, 30);
    EXPECT_EQ(d.outOfOrder, 2);
    EXPECT_EQ(d.vacant, 22);
    // 6 of 30 is 20; dividing by the 28 rooms in order, as the chart for all types would, gives
    // 21.43. The vacant figure above does take the two off: 30 - 6 - 2 = 22.
    EXPECT_EQ(d.percentage, "20") << "the type's rooms, out of order not taken off";
    EXPECT_EQ(rows("tblRoomControlNew"), 2);
    // Two DELUXE rooms on seven dates give the same 14 as the build for all types. The SUITE build
    // below tells them apart: it has no room out of order and leaves the table empty, so this
    // table is rebuilt for one type too.
    EXPECT_EQ(rows("tblRoomControlOut"), 14);

    const Chart suite = view("SUITE");
    EXPECT_EQ(suite.days[0].outOfOrder, 0);
    EXPECT_EQ(rows("tblRoomControlOut"), 0);
    EXPECT_EQ(suite.days[0].percentage, "20");

    // A type is a bound value: a quote in its name is no SQL.
    addType("KING'S SUITE");
    insertRows(db(), "rlist", {Row{{"Room_No", 801}, {"Room_Type", "KING'S SUITE"}, {"status", "Out Of Order"}},
                               Row{{"Room_No", 802}, {"Room_Type", "KING'S SUITE"}, {"status", "Ok"}}});
    nights("KING'S SUITE", d4, 1, "K");
    const Chart kings = view("KING'S SUITE");
    ASSERT_EQ(kings.types.size(), 1);
    ASSERT_EQ(kings.days.size(), 1);
    EXPECT_EQ(kings.days[0].rooms, 2);
    EXPECT_EQ(kings.days[0].outOfOrder, 1);
    // Of the two rooms one is booked and one is out of order, so none is vacant, while the
    // percentage still divides by both: 1 of 2 is 50.
    EXPECT_EQ(kings.days[0].vacant, 0);
    EXPECT_EQ(kings.days[0].percentage, "50");
    EXPECT_EQ(roomTypeChoices(db()),
              QStringList({kAllTypes, "DELUXE", "FAMILY SUITE", "KING'S SUITE", "SUITE", "SUPERIOR"}));
}

// The all-types percentage divides by the hotel's own rooms, less those out
// of order, whatever the login's count of rooms holds.
TEST_F(ChartTest, TheAllTypesOccupancyDividesByTheHotelsRooms)
{
    for (int no : {101, 102, 103, 104, 105, 106})
        room(no, "DELUXE");
    outOfOrder(107, "DELUXE");
    room(201, "SUITE");
    room(2000, "DELUXE");      // the house account is no room
    room(901, "FOLIO");
    nights("DELUXE", d5, 3);
    nights("SUITE", d5, 1, "S");
    hotel::G().RoomCount = 60;
    const Chart c = view();
    // Six DELUXE rooms, the one out of order and the suite. A room out of order still counts as a
    // room here and is taken off only in the divisor.
    EXPECT_EQ(c.roomCount, 8);
    ASSERT_EQ(c.days.size(), 1);
    EXPECT_EQ(c.days[0].rooms, 8);
    EXPECT_EQ(c.days[0].outOfOrder, 1);
    EXPECT_EQ(c.days[0].percentage, "57.14");  // 4 of 7: 60 rooms less one would give 6.78
    for (const NewRow& r : chartRows(d5)) {
        EXPECT_EQ(r.totalRooms, 7);
        EXPECT_DOUBLE_EQ(r.occupancy.toDouble(), 57.14);
    }
    EXPECT_EQ(rooms::hotelRoomCount(db()), 8);
}

TEST_F(ChartTest, ADivisorOfNoRoomsLeavesThePercentageEmpty)
{
    outOfOrder(101, "DELUXE");
    outOfOrder(102, "DELUXE");   // both rooms of the hotel out of order
    nights("DELUXE", d5, 1);
    // Two rooms less two out of order leave a divisor of 0. The booked night still gives the date
    // its column, but its percentage is an empty text.
    const Chart all = view(kAllTypes, {}, d7);
    EXPECT_EQ(all.days[0].percentage, "");
    const QVector<NewRow> r = chartRows(d5);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].totalRooms, 0);
    // The table holds NULL where the chart shows an empty text, so no occupancy is not mistaken
    // for an occupancy of 0.
    EXPECT_TRUE(r[0].occupancy.isNull());

    // STUDIO is a type without a room in rlist, so the divisor for one type is 0 as well, by
    // another way than rooms out of order.
    addType("STUDIO");
    nights("STUDIO", d5, 1, "S");
    const Chart studio = view("STUDIO");
    ASSERT_EQ(studio.days.size(), 1);
    EXPECT_EQ(studio.days[0].rooms, 0);
    EXPECT_EQ(studio.days[0].percentage, "");
}

TEST_F(ChartTest, ALastDateBeforeTheFirstOrTheBusinessDateShowsTheLabelsOnly)
{
    sixtyRooms();
    nights("DELUXE", d5, 1);
    // Fills both tables first, so that the zero counts below show they were emptied rather than
    // never filled.
    view();
    ASSERT_EQ(rows("tblRoomControlNew"), 1);
    // The first case has its dates in reverse. The second has them in order, but both lie before
    // the fixture's day of 1 March.
    const struct {
        QDate first, last;
    } cases[] = {{d5, d3}, {QDate(2024, 2, 20), QDate(2024, 2, 29)}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.last.toString().toStdString());
        const Chart c = view(kAllTypes, k.first, k.last);
        EXPECT_TRUE(c.labelsOnly);
        EXPECT_TRUE(c.days.isEmpty());
        EXPECT_EQ(c.types.size(), 4);
        EXPECT_EQ(c.gridColumns(), 2);
        EXPECT_EQ(rows("tblRoomControlNew"), 0);
        EXPECT_EQ(rows("tblRoomControlOut"), 0);
    }
}

TEST(Occupancy, IsRoundedToTwoDecimalsWithAHalfToTheEvenDigit)
{
    // 1 of 32 is 3.125 and goes down to 3.12, while 3 of 32 is 9.375 and goes up to 9.38, the even
    // digit each time. Trailing zeros are dropped, so 45 of 60 is "75" and not "75.00". A whole of
    // zero or less gives an empty text.
    const struct {
        qint64 part, whole;
        const char* text;
    } cases[] = {{10, 58, "17.24"}, {45, 60, "75"},  {1, 32, "3.12"}, {3, 32, "9.38"}, {1, 8, "12.5"},
                 {0, 58, "0"},      {60, 60, "100"}, {1, 3, "33.33"}, {2, 3, "66.67"}, {1, 0, ""},
                 {1, -2, ""},       {7, 40, "17.5"}, {1, 16, "6.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(occupancyText(c.part, c.whole), QString::fromLatin1(c.text)) << c.part << "/" << c.whole;
}

TEST_F(ChartTest, TwoWorkstationsPrintTheirOwnCharts)
{
    sixtyRooms();
    nights("DELUXE", d3, 2);
    nights("SUITE", d5, 3, "S");
    auto other = connectAgain();
    // The second connection needs a workstation name of its own, as the name is what keeps the two
    // builds' rows apart.
    other->setWorkstation(db().workstation() + QStringLiteral("-2"));
    view(kAllTypes, d3, d3);
    // The input is filled by hand because view() builds on the test's own connection. This build
    // runs second, so clearing rows without regard to the workstation would wipe the first chart.
    ChartInput in;
    in.first = d5;
    in.last = d5;
    in.firstDay = day;
    in.type = kAllTypes;
    buildChart(*other, in);

    // The range covers both charts' dates, so the 5th can be absent only because its rows belong
    // to the other workstation.
    const QString mine = report::render(chartReport(db(), d3, d5)).text();
    EXPECT_TRUE(mine.contains("03/03/2024")) << mine.toStdString();
    EXPECT_FALSE(mine.contains("05/03/2024")) << mine.toStdString();
    EXPECT_EQ(rows("tblRoomControlOut", "fldWorkstation = ?", {db().workstation()}), 2);
    EXPECT_EQ(rows("tblRoomControlOut", "fldWorkstation = ?", {other->workstation()}), 2);
}

TEST_F(ChartTest, TheChartSendsAsManyStatementsForAMonthOf400RoomsAsForAWeekOf20)
{
    for (const QString& type : {kAllTypes, QStringLiteral("SUITE")}) {
        SCOPED_TRACE(type.toStdString());
        // Set while the data is made and read while the chart is built, so that the measured step
        // knows which range goes with the hotel: 7 days for 20 rooms, 31 days for 400.
        int size = 0;
        test::expectSameStatementCount(
            db(),
            [&](int rooms) {
                size = rooms;
                db().exec("DELETE FROM rlist");
                db().exec("DELETE FROM tblRoomControlTARN");
                QVector<Row> rl;
                for (int i = 0; i < rooms; ++i)
                    rl << Row{{"Room_No", 1000 + i},
                              {"Room_Type", i % 2 ? "DELUXE" : "SUITE"},
                              {"status", i % 7 ? "Ok" : "Out Of Order"}};
                // The rooms must be stored before the nights, which are inserted by selecting from
                // rlist.
                insertRows(db(), "rlist", rl);
                // Two rooms in three booked on each of the month's nights.
                for (int n = 0; n < 31; ++n)
                    db().exec("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) "
                              "SELECT Room_Type, ?, 1, CAST(Room_No AS TEXT) FROM rlist WHERE Room_No % 3 <> ?",
                              {day.addDays(n), n % 3});
            },
            [&] {
                ChartInput in;
                in.first = day;
                in.last = day.addDays(size == 20 ? 6 : 30);
                in.firstDay = day;
                in.type = type;
                // Runs inside the measured step, so its statements count towards the comparison
                // along with those of the build.
                purgeRoomNights(db(), day);
                buildChart(db(), in);
            },
            20, 400);
    }
}

// ---------------------------------------------------------------- forecast

TEST_F(ChartTest, TheForecastCountsThePastFromTheDayCloseAndTheFutureFromTheReservations)
{
    sixtyRooms();
    const QDate feb28(2024, 2, 28), feb29(2024, 2, 29), mar2(2024, 3, 2);
    // The day close kept three nights of the 28th; what the reservations hold
    // for a past night is not read.
    for (int i = 0; i < 3; ++i)
        db().exec("INSERT INTO tblRoomControlTARN_Back(roomtype, date, roomno, CardNo) VALUES('DELUXE', ?, 1, ?)",
                  {feb28, QString::number(i)});
    nights("DELUXE", feb28, 5, "P");
    nights("SUITE", mar2, 2);
    // The stay arrives on 28 February and leaves on 2 March. It supplies the one past arrival and
    // the departure of 2 March in the table below.
    test::StaySpec s;
    s.room = 101;
    s.arrival = feb28;
    s.departure = mar2;
    test::addStay(db(), s);
    test::ReservationSpec r;
    r.regno = 7;
    r.arrival = mar2;
    r.departure = d4;
    test::addReservation(db(), r);
    // Its arrival has passed without a stay, so it counts neither as an arrival on 29 February nor
    // as a departure on 3 March.
    r.regno = 8;  // a no-show
    r.arrival = feb29;
    r.departure = d3;
    test::addReservation(db(), r);

    const report::ReportRequest req = forecastReport(feb28, d4);
    EXPECT_EQ(req.templateName, "rptHistoryAndForecast.rpt");
    EXPECT_EQ(report::formulaValue(req.formulas, "forTitle"), "From 28-Feb-2024 To 04-Mar-2024");
    // 28 February to 4 March with both ends counted; 2024 is a leap year, so the 29th makes it 6.
    EXPECT_EQ(report::formulaValue(req.formulas, "forRecord"), "6");
    const RecordSet rs = db().query(req.selection, req.params);
    // Five rows for those six days, as 1 March itself gets none. On 2 March the reservation
    // arrives as the stay leaves, and the reservation's own departure falls on the 4th.
    const struct {
        QDate date;
        int booked, arrivals, departures;
    } expected[] = {{feb28, 3, 1, 0}, {feb29, 0, 0, 0}, {mar2, 2, 1, 1}, {d3, 0, 0, 0}, {d4, 0, 0, 1}};
    ASSERT_EQ(rs.rowCount(), int(std::size(expected)));
    for (int i = 0; i < rs.rowCount(); ++i) {
        SCOPED_TRACE(expected[i].date.toString().toStdString());
        EXPECT_EQ(variantDate(rs.at(i, rs.columnIndex("Date"))), expected[i].date);
        // The rooms are 60 on past and coming dates alike, with the two out of order not taken
        // off.
        EXPECT_EQ(variantNumber(rs.at(i, rs.columnIndex("Rooms"))), 60);
        EXPECT_EQ(variantNumber(rs.at(i, rs.columnIndex("Booked"))), expected[i].booked);
        EXPECT_EQ(variantNumber(rs.at(i, rs.columnIndex("Arrivals"))), expected[i].arrivals);
        EXPECT_EQ(variantNumber(rs.at(i, rs.columnIndex("Departures"))), expected[i].departures);
    }
    const QString text = report::render(req).text();
    EXPECT_TRUE(text.contains("29-Feb-2024")) << text.toStdString();
}
