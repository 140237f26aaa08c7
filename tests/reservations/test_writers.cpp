// The room-night and chart-mark writers the bookings and the check-in share.
#include "resfixture.h"

#include "reservations/chartmarks.h"
#include "reservations/roomnights.h"

using namespace hotel;
using namespace hotel::reservations;

class Writers : public ReservationTest {
protected:
    QString cell(int room, int month, int year, int day)
    {
        RecordSet rs = database().query(QStringLiteral("SELECT fld%1 FROM tblRaseControl WHERE fldRoom = ? AND "
                                                       "fldMonth = ? AND fldYear = ?")
                                            .arg(day),
                                        {room, month, year});
        return rs.isEmpty() ? QStringLiteral("<no row>") : rs.isNull(0) ? QStringLiteral("<null>") : rs.text(0);
    }
};

TEST_F(Writers, ChartMarksCrossMonthsAndYears)
{
    struct Case {
        QDate from;
        int nights;
        QList<std::tuple<int, int, int>> marked;  // month, year, day
    } cases[] = {
        {QDate(2016, 1, 30), 3, {{1, 2016, 30}, {1, 2016, 31}, {2, 2016, 1}}},
        {QDate(2015, 12, 31), 2, {{12, 2015, 31}, {1, 2016, 1}}},
        {QDate(2016, 2, 28), 2, {{2, 2016, 28}, {2, 2016, 29}}},
        {QDate(2015, 2, 28), 2, {{2, 2015, 28}, {3, 2015, 1}}},
    };
    int room = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString());
        ++room;
        writeChartMarks(database(), reservationMark(12), room, " DELUXE ", c.from, c.nights);
        for (const auto& [month, year, day] : c.marked)
            EXPECT_EQ(cell(room, month, year, day), "R12") << month << "/" << day;
        // The departure day is not marked; a created row's other cells are unset.
        const QDate departure = c.from.addDays(c.nights);
        EXPECT_NE(cell(room, departure.month(), departure.year(), departure.day()), "R12");
        EXPECT_EQ(text("SELECT fldRoomType FROM tblRaseControl WHERE fldRoom = ? AND fldMonth = ?",
                       {room, c.from.month()}),
                  "DELUXE");
    }
    EXPECT_EQ(cell(101, 1, 2016, 29), "<null>");
    // A room with no type: its rows, from a run or a month's cells, hold the
    // empty type, never NULL.
    writeChartMarks(database(), reservationMark(14), 120, QString(), QDate(2016, 1, 1), 1);
    writeMonthNights(database(), 1, 2016, {MonthNights{121, QString(), {{2, QStringLiteral("R14")}}}});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom IN (120, 121) AND fldRoomType = ''"), 2);
    // Room 0 and no nights write nothing.
    writeChartMarks(database(), "R13", 0, "DELUXE", QDate(2016, 1, 1), 3);
    writeChartMarks(database(), "R13", 110, "DELUXE", QDate(2016, 1, 1), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom IN (0, 110)"), 0);
}

// A later booking overwrites the cells; blanking the earlier one then leaves
// the later booking's marks alone.
TEST_F(Writers, BlankingClearsOnlyTheOwnersMarks)
{
    writeChartMarks(database(), "R12", 101, "DELUXE", QDate(2024, 4, 1), 4);
    writeChartMarks(database(), "R15", 101, "SUITE", QDate(2024, 4, 3), 2);
    EXPECT_EQ(text("SELECT fldRoomType FROM tblRaseControl WHERE fldRoom = 101"), "DELUXE");
    clearChartMarks(database(), "R12", 101, QDate(2024, 4, 1), 4);
    EXPECT_EQ(cell(101, 4, 2024, 1), "");
    EXPECT_EQ(cell(101, 4, 2024, 2), "");
    EXPECT_EQ(cell(101, 4, 2024, 3), "R15");
    EXPECT_EQ(cell(101, 4, 2024, 4), "R15");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl"), 1);
    // Blanking never creates a row.
    clearChartMarks(database(), "R12", 102, QDate(2024, 4, 1), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl"), 1);
}

// A run over months and a year's end is cleared in each of its months, and
// only on its nights: the same day of a month outside the run keeps its mark.
TEST_F(Writers, BlankingARunOverMonthsClearsOnlyItsNights)
{
    writeChartMarks(database(), "R12", 101, "DELUXE", QDate(2015, 12, 1), 2);
    writeChartMarks(database(), "R12", 101, "DELUXE", QDate(2016, 1, 30), 1);
    writeChartMarks(database(), "R12", 101, "DELUXE", QDate(2015, 12, 30), 4);
    writeChartMarks(database(), "R12", 102, "DELUXE", QDate(2015, 12, 30), 4);
    const qint64 before = database().statementCount();
    clearChartMarks(database(), "R12", 101, QDate(2015, 12, 30), 4);
    EXPECT_EQ(database().statementCount() - before, 1);
    for (const auto& [month, year, day] : {std::tuple{12, 2015, 30}, {12, 2015, 31}, {1, 2016, 1}, {1, 2016, 2}})
        EXPECT_EQ(cell(101, month, year, day), "") << month << "/" << day;
    for (const auto& [month, year, day] : {std::tuple{12, 2015, 1}, {12, 2015, 2}, {1, 2016, 30}})
        EXPECT_EQ(cell(101, month, year, day), "R12") << month << "/" << day;
    EXPECT_EQ(cell(102, 1, 2016, 1), "R12");
}

TEST_F(Writers, RoomNightsAreReplacedWholeOnePerNight)
{
    writeRoomNights(database(), "00000012-02", " DELUXE ", QDate(2024, 3, 14), QDate(2024, 3, 17));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000012-02' AND roomtype = 'DELUXE' "
                    "AND roomno = 1"),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE date = ?", {QDate(2024, 3, 16)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE date = ?", {QDate(2024, 3, 17)}), 0);
    writeRoomNights(database(), "00000012-02", "SUITE", QDate(2024, 3, 13), QDate(2024, 3, 15));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE roomtype = 'SUITE'"), 2);
    writeRoomNights(database(), "00000012-02", "SUITE", QDate(2024, 3, 15), QDate(2024, 3, 15));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 0);
    // A room with no type books its nights under the empty type, never NULL.
    writeRoomNights(database(), "00000012-03", QString(), QDate(2024, 3, 15), QDate(2024, 3, 17));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000012-03' AND roomtype = ''"), 2);
    writeRoomNights(database(), "00000012-03", QString(), QDate(2024, 3, 15), QDate(2024, 3, 15));
    // The key behind the rule: one row per owner and night.
    writeRoomNights(database(), "00000012-02", "SUITE", QDate(2024, 3, 15), QDate(2024, 3, 16));
    EXPECT_THROW(database().exec("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) "
                                 "VALUES('SUITE', ?, 1, '00000012-02')",
                                 {QDate(2024, 3, 15)}),
                 DbError);
}

// The statements do not grow with the nights or the rooms.
TEST_F(Writers, WritersSendAStatementCountThatDoesNotGrowWithNights)
{
    int nights = 0;
    test::expectSameStatementCount(
        database(), [&](int n) { nights = n; },
        [&] {
            QStringList keys;
            for (int i = 1; i <= nights; ++i)
                keys << QStringLiteral("00000001-%1").arg(i, 2, 10, QLatin1Char('0'));
            writeRoomNights(database(), keys, "DELUXE", QDate(2024, 5, 1), QDate(2024, 5, 1).addDays(nights));
        },
        2, 20);
    test::expectSameStatementCount(
        database(), [&](int n) { nights = n; },
        [&] {
            writeChartMarks(database(), "R1", 101, "DELUXE", QDate(2024, 5, 1), nights);
            clearChartMarks(database(), "R1", 101, QDate(2024, 5, 1), nights);
        },
        2, 25);
    // Blanking a run sends one statement whatever the months it spans.
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            nights = n;
            writeChartMarks(database(), "R1", 101, "DELUXE", QDate(2024, 5, 1), nights);
        },
        [&] { clearChartMarks(database(), "R1", 101, QDate(2024, 5, 1), nights); }, 2, 70);
}
