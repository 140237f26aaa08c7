// The month chart's logic: a month read for one type or all types, the
// colours of its nights, the save of the nights changed, and the printout.

#include "controlfixture.h"

#include "reportengine/report.h"
#include "reservations/chartmarks.h"
#include "reservationcharts/controlchart.h"
#include "reservationcharts/controlsave.h"
#include "support/failing.h"
#include "support/reference.h"


using namespace hotel;
using namespace hotel::roomcontrol;

namespace {

// Tests the month chart's logic without its window, from reading a month through colouring and
// searching to saving and printing. readMonth joins the rooms of rlist with their rows in
// tblRaseControl and gives each room a list of nights. An edit carries both the text that was read
// and the text wanted, and saveChart writes it only while the stored night still matches the
// first, so a save depends on what an earlier read showed. The printout instead works from the
// stored month rows alone. Most database tests start from smallHotel() and judge the result by
// what the table then holds.
QStringList roomsOf(const QVector<ChartRoom>& rooms)
{
    QStringList out;
    for (const ChartRoom& r : rooms)
        out << QStringLiteral("%1 %2").arg(r.room).arg(r.roomType);
    return out;
}

// Gives a pointer into the list passed in, or null when the room is not there. The pointer is good
// only as long as that list lives.
const ChartRoom* find(const QVector<ChartRoom>& rooms, int room)
{
    for (const ChartRoom& r : rooms)
        if (r.room == room)
            return &r;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the fill

TEST_F(ControlTest, AllTypesListsEveryRoomButTheHouseAccountAndPremiumRoomsInRoomOrder)
{
    smallHotel();
    const QVector<ChartRoom> all = readMonth(database(), allTypes(), 5, 2024);
    // Rooms 2000 and 501 are missing, but the FOLIO room 4000 stays, although the list of types to
    // choose from leaves FOLIO out.
    EXPECT_EQ(roomsOf(all), QStringList({"101 STANDARD", "102 STANDARD", "103 STANDARD", "201 DELUXE", "202 DELUXE",
                                         "4000 FOLIO"}));
    for (const ChartRoom& r : all)
        EXPECT_EQ(r.nights.size(), 31);
    const ChartRoom* r101 = find(all, 101);
    ASSERT_NE(r101, nullptr);
    // The nights are indexed from 0, so index 2 is the 3rd and index 9 the 10th.
    EXPECT_EQ(r101->nights[2], "R12");
    EXPECT_EQ(r101->nights[9], "G2024051000101");
    EXPECT_EQ(r101->nights[0], "");  // NULL reads as empty
    // Blanks come back untrimmed. They must, because a night of blanks counts as filled while an
    // empty one does not.
    EXPECT_EQ(find(all, 201)->nights[5], "   ");
    EXPECT_EQ(find(all, 201)->nights[6], "vip");
    // The June row is June's.
    EXPECT_EQ(readMonth(database(), allTypes(), 6, 2024)[0].nights[0], "R13");
    EXPECT_EQ(readMonth(database(), allTypes(), 6, 2024)[0].nights[2], "");
}

TEST_F(ControlTest, OneTypeShowsItsRoomsAndOnlyTheMonthRowsMadeUnderIt)
{
    smallHotel();
    // Room 102 changed type since its row was made: under STANDARD its
    // nights are empty, under all types they show.
    addMonthRow(102, QStringLiteral("DELUXE"), 5, 2024, {{8, "R20"}});
    const QVector<ChartRoom> standard = readMonth(database(), QStringLiteral("STANDARD"), 5, 2024);
    EXPECT_EQ(roomsOf(standard), QStringList({"101 STANDARD", "102 STANDARD", "103 STANDARD"}));
    EXPECT_EQ(find(standard, 102)->nights[7], "");
    EXPECT_EQ(find(standard, 101)->nights[2], "R12");
    // The list is a temporary here and lives to the end of the expression, so the pointer from
    // find() may be used at once but not kept.
    EXPECT_EQ(find(readMonth(database(), allTypes(), 5, 2024), 102)->nights[7], "R20");
    // The type itself is asked for, even one the list does not offer.
    EXPECT_EQ(roomsOf(readMonth(database(), QStringLiteral("PREMIUM ROOM-E"), 5, 2024)),
              QStringList({"501 PREMIUM ROOM-E"}));
    // EXTRA BED is in the type list but no room has it, so the month is empty.
    EXPECT_TRUE(readMonth(database(), QStringLiteral("EXTRA BED"), 5, 2024).isEmpty());
    // "all types" in another case is a type name, and no type has it.
    EXPECT_TRUE(readMonth(database(), QStringLiteral("All Types"), 5, 2024).isEmpty());
}

TEST_F(ControlTest, TheViewListOffersTheTypesButFolioAndPremiumInNameOrder)
{
    smallHotel();
    // The choices come from the type list and not from the rooms, which is why EXTRA BED is
    // offered without having a room.
    EXPECT_EQ(viewList(database()), QStringList({"DELUXE", "EXTRA BED", "STANDARD"}));
}

TEST_F(ControlTest, AMonthIsOneStatementWhateverTheNumberOfRooms)
{
    // Every third room gets a month row and the others none, so the one statement has to bring
    // both kinds. The old rows are deleted first because the builder runs for each size.
    auto build = [&](int n) {
        database().exec("DELETE FROM rlist");
        database().exec("DELETE FROM tblRaseControl");
        for (int i = 0; i < n; ++i) {
            addRoom(1000 + i, i % 2 ? QStringLiteral("DELUXE") : QStringLiteral("STANDARD"));
            if (i % 3 == 0)
                addMonthRow(1000 + i, i % 2 ? QStringLiteral("DELUXE") : QStringLiteral("STANDARD"), 5, 2024,
                            {{1, "R1"}, {31, "G1"}});
        }
    };
    const qint64 all = test::expectSameStatementCount(
        database(), build, [&] { readMonth(database(), allTypes(), 5, 2024); }, 20, 400);
    EXPECT_EQ(all, 1);
    const qint64 one = test::expectSameStatementCount(
        database(), build, [&] { readMonth(database(), QStringLiteral("DELUXE"), 5, 2024); }, 20, 400);
    EXPECT_EQ(one, 1);
    // Counts on the data of the larger size still being in place: every second one of 400 rooms is
    // DELUXE.
    EXPECT_EQ(readMonth(database(), QStringLiteral("DELUXE"), 5, 2024).size(), 200);
}

TEST(ControlColours, NightsAreRedWhenMarkedAndTealWhenEmpty)
{
    struct Case {
        const char* stored;
        NightState state;
        quint32 back;
        quint32 text;
    };
    // The colour follows from whether there is any text, not from what it says: a reservation's
    // mark and a guest's card look alike.
    const Case cases[] = {
        {"", NightState::Empty, 0x808000, 0},
        {"   ", NightState::Filled, 0xFF, 0x80000005},  // blanks only are text
        {"R12", NightState::Filled, 0xFF, 0x80000005},
        {"G2024051000101", NightState::Filled, 0xFF, 0x80000005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(stateOf(QString::fromLatin1(c.stored)), c.state);
        EXPECT_EQ(coloursOf(c.state).back, c.back);
        EXPECT_EQ(coloursOf(c.state).text, c.text);
    }
}

TEST(ControlColours, CodesAreBlueGreenRedAndTheSystemColoursComeFromThePalette)
{
    // Base and Text get unusual colours, so the last two checks can pass only if the codes are
    // looked up in this palette and not answered with a fixed white or black.
    QPalette p;
    p.setColor(QPalette::Base, QColor(250, 251, 252));
    p.setColor(QPalette::Text, QColor(1, 2, 3));
    EXPECT_EQ(colourOf(0xFF, p), QColor(255, 0, 0));
    // The lowest byte is red: 0x808000 has blue 0x80, green 0x80 and red 0, which is QColor(0,
    // 128, 128).
    EXPECT_EQ(colourOf(0x808000, p), QColor(0, 128, 128));
    EXPECT_EQ(colourOf(0xFFFFC0, p), QColor(192, 255, 255));
    EXPECT_EQ(colourOf(0xC0C0C0, p), QColor(192, 192, 192));
    EXPECT_EQ(colourOf(0, p), QColor(0, 0, 0));
    EXPECT_EQ(colourOf(0x80000005, p), QColor(250, 251, 252));
    EXPECT_EQ(colourOf(0x80000008, p), QColor(1, 2, 3));
}

TEST(ControlFind, TheWantedTextIsTrimmedAndUpperCasedButTheCellIsNot)
{
    EXPECT_TRUE(findMatches("101", " 101 "));
    // The cell is the first argument. Blanks around its text do not matter, but its case does: a
    // wanted "vip" becomes "VIP" and so misses a cell that holds "vip".
    EXPECT_TRUE(findMatches(" R12 ", "r12"));
    EXPECT_TRUE(findMatches("DELUXE", "deluxe"));
    EXPECT_FALSE(findMatches("vip", "vip"));
    // The whole text has to match, so 101 does not find 1010.
    EXPECT_FALSE(findMatches("1010", "101"));
}

// ---------------------------------------------------------------- the save

namespace {

// Takes the text seen when the grid was filled before the new text. Swapping the two would make
// the save treat the night as changed by someone else.
NightEdit edit(int room, const QString& type, int day, const QString& read, const QString& text)
{
    NightEdit e;
    e.room = room;
    e.roomType = type;
    e.day = day;
    e.read = read;
    e.text = text;
    return e;
}

}  // namespace

TEST_F(ControlTest, ASaveWritesTheEditedNightAndLeavesEveryOtherAsStored)
{
    smallHotel();
    const ChartSaveResult r =
        saveChart(database(), {5, 2024, {edit(101, "STANDARD", 5, "", "  o'brien  "), edit(201, "DELUXE", 7, "vip", "")}});
    EXPECT_EQ(r.written, 2);
    EXPECT_TRUE(r.changedMeanwhile.isEmpty());
    // The edited text is stored without its outer blanks, and its quote arrives intact.
    EXPECT_EQ(marksOf(101, 5, 2024), QStringList({"3=R12", "4=R12", "5=o'brien", "10=G2024051000101"}));
    // The blanks on the 6th were not edited, so they stay as they are; trimming touches only the
    // nights being saved.
    EXPECT_EQ(marksOf(201, 5, 2024), QStringList({"6=   "}));
    EXPECT_FALSE(night(201, 5, 2024, 7).isNull());  // emptied, not dropped
    // Never touched and empty: the empty text the grid showed, not NULL.
    EXPECT_FALSE(night(201, 5, 2024, 1).isNull());
    EXPECT_EQ(nightText(201, 5, 2024, 1), "");
    EXPECT_EQ(marksOf(101, 6, 2024), QStringList({"1=R13"}));
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl"), 3);
}

TEST_F(ControlTest, ARoomWithoutAMonthRowGetsOneUnderItsTypeButNotWithoutAType)
{
    smallHotel();
    // The stored row keeps its type, whatever the grid says.
    const ChartSaveResult r = saveChart(database(), {5, 2024,
                                                     {edit(102, "STANDARD", 9, "", "HOLD"), edit(103, "", 9, "", "X"),
                                                      edit(101, "DELUXE", 1, "", "Y")}});
    // Rooms 102 and 101 are written. Room 103 has neither a month row nor a type to make one
    // under, so its edit is passed over without an error.
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(marksOf(102, 5, 2024), QStringList({"9=HOLD"}));
    EXPECT_EQ(variantText(database().scalar("SELECT fldRoomType FROM tblRaseControl WHERE fldRoom = 102")), "STANDARD");
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl", "fldRoom = 103"), 0);
    // Room 101 also has a June row, so the month and year are needed here; room 102 has only the
    // row just made.
    EXPECT_EQ(variantText(database().scalar(
                  "SELECT fldRoomType FROM tblRaseControl WHERE fldRoom = 101 AND fldMonth = 5 AND fldYear = 2024")),
              "STANDARD");
    EXPECT_EQ(nightText(101, 5, 2024, 1), "Y");
}

TEST_F(ControlTest, ANightMarkedElsewhereSinceTheFillKeepsItsMarkAndIsNamed)
{
    smallHotel();
    // The grid was filled; then another workstation booked room 102 for
    // the 5th and 6th and checked a guest into 101 over the 3rd.
    auto other = connectAgain();
    // The last argument is the number of nights, so R77 lands on the 5th and the 6th.
    reservations::writeChartMarks(*other, "R77", 102, "STANDARD", QDate(2024, 5, 5), 2);
    reservations::writeChartMarks(*other, "G2024050300101", 101, "STANDARD", QDate(2024, 5, 3), 1);
    // Two of the four edits no longer match what is stored. The check is made night by night, so
    // the 7th of room 102 and the 4th of room 101 are still written.
    const ChartSaveResult r =
        saveChart(database(), {5, 2024,
                               {edit(102, "STANDARD", 5, "", "WORD"), edit(102, "STANDARD", 7, "", "WORD"),
                                edit(101, "STANDARD", 3, "R12", ""), edit(101, "STANDARD", 4, "R12", "")}});
    EXPECT_EQ(r.written, 2);
    ASSERT_EQ(r.changedMeanwhile.size(), 2);
    EXPECT_EQ(r.changedMeanwhile[0].room, 102);
    EXPECT_EQ(r.changedMeanwhile[0].day, 5);
    // storedNow runs parallel to changedMeanwhile: the same index gives the text found in place of
    // the one read.
    EXPECT_EQ(r.storedNow[0], "R77");
    EXPECT_EQ(r.changedMeanwhile[1].room, 101);
    EXPECT_EQ(r.changedMeanwhile[1].day, 3);
    EXPECT_EQ(r.storedNow[1], "G2024050300101");
    EXPECT_EQ(marksOf(102, 5, 2024), QStringList({"5=R77", "6=R77", "7=WORD"}));
    EXPECT_EQ(marksOf(101, 5, 2024), QStringList({"3=G2024050300101", "10=G2024051000101"}));
}

TEST_F(ControlTest, TwoWorkstationsChangingOneNightKeepTheFirstSaveAndTellTheSecond)
{
    smallHotel();
    // Both filled May while day 5 of room 103 was empty.
    auto other = connectAgain();
    // Room 103 had no month row when both grids were filled. This save makes it, so the second
    // save has to cope with a row that was not there at its fill.
    EXPECT_EQ(saveChart(*other, {5, 2024, {edit(103, "STANDARD", 5, "", "FIRST")}}).written, 1);
    const ChartSaveResult second =
        saveChart(database(), {5, 2024, {edit(103, "STANDARD", 5, "", "SECOND"), edit(103, "STANDARD", 6, "", "ALSO")}});
    EXPECT_EQ(second.written, 1);
    ASSERT_EQ(second.changedMeanwhile.size(), 1);
    EXPECT_EQ(second.storedNow[0], "FIRST");
    EXPECT_EQ(marksOf(103, 5, 2024), QStringList({"5=FIRST", "6=ALSO"}));
}

TEST_F(ControlTest, ASaveThatFailsLeavesEveryNightAsItWas)
{
    smallHotel();
    // Makes the write for room 201 fail while 101 and 102 are saved in the same call, one needing
    // an update and the other a new row.
    test::failWhen(database(), "UPDATE", "tblRaseControl", "NEW.fldRoom = 201");
    EXPECT_THROW(saveChart(database(), {5, 2024,
                                        {edit(101, "STANDARD", 5, "", "A"), edit(102, "STANDARD", 5, "", "B"),
                                         edit(201, "DELUXE", 5, "", "C")}}),
                 DbError);
    EXPECT_EQ(marksOf(101, 5, 2024), QStringList({"3=R12", "4=R12", "10=G2024051000101"}));
    // The new row is gone as well, so the save takes back added rows and not only changed nights.
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl", "fldRoom = 102"), 0);
    EXPECT_EQ(nightText(201, 5, 2024, 5), "");
}

TEST_F(ControlTest, ASaveIsAFixedNumberOfStatementsWhateverTheRoomsEdited)
{
    // Filled by the builder and read by the measured save, so both have to work on this one list.
    QVector<NightEdit> edits;
    auto build = [&](int n) {
        database().exec("DELETE FROM rlist");
        database().exec("DELETE FROM tblRaseControl");
        edits.clear();
        for (int i = 0; i < n; ++i) {
            addRoom(1000 + i, QStringLiteral("STANDARD"));
            if (i % 2)
                addMonthRow(1000 + i, QStringLiteral("STANDARD"), 5, 2024, {{1, "R1"}});
            // The text read must match what is stored or the edit would be refused. Odd rooms hold
            // R1 on the 1st, and day 1 comes up when i % 31 is 0: room 1031 reads "R1", while the
            // even room 1062 has no row and reads "".
            edits << edit(1000 + i, "STANDARD", 1 + i % 31, i % 2 && i % 31 == 0 ? "R1" : "", "X")
                  << edit(1000 + i, "STANDARD", 15, "", "Y");
        }
    };
    test::expectSameStatementCount(database(), build, [&] { saveChart(database(), {5, 2024, edits}); }, 20, 400);
    // When i % 31 is 14 both edits of a room fall on the 15th, first X and then Y. All 400 rooms
    // must end with Y, so the later edit of a night wins.
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl", "fld15 = 'Y'"), 400);
}

TEST_F(ControlTest, NothingEditedWritesNothing)
{
    smallHotel();
    // Leaves out the statements that set up the hotel, so that the count of 0 speaks for the save
    // alone.
    database().resetStatementCount();
    EXPECT_EQ(saveChart(database(), {5, 2024, {}}).written, 0);
    EXPECT_EQ(database().statementCount(), 0);
}

// ---------------------------------------------------------------- the printout

TEST_F(ControlTest, ThePrintoutListsTheMonthsStoredRowsByTypeThenRoom)
{
    smallHotel();
    addMonthRow(103, QStringLiteral("STANDARD"), 5, 2024, {{31, "R40"}});
    addMonthRow(202, QStringLiteral("DELUXE"), 5, 2023, {{1, "OLD"}});
    // printRequest takes no database, so the one for printing is set beforehand and stays set
    // until it is cleared at the end of the test.
    report::useReportDatabase(&database());
    {
        // Only the month and year of the date matter: the 20th here and the 1st further down both
        // print May.
        const report::ReportRequest r = printRequest(allTypes(), QDate(2024, 5, 20));
        EXPECT_EQ(r.templateName, "rptReseControl.rpt");
        ASSERT_EQ(r.formulas.size(), 1);
        EXPECT_EQ(r.formulas[0].name, "forDate");
        EXPECT_EQ(r.formulas[0].value, "Date (Month-Year) : May-2024");
        const RecordSet rows = database().query(r.selection, r.params);
        // Rooms 102 and 202 have no row for May 2024 and do not print, though the chart on screen
        // lists them with empty nights.
        ASSERT_EQ(rows.rowCount(), 3);
        EXPECT_EQ(rows.at(0, rows.columnIndex("fldRoom")).toInt(), 201);
        EXPECT_EQ(rows.at(1, rows.columnIndex("fldRoom")).toInt(), 101);
        EXPECT_EQ(rows.at(2, rows.columnIndex("fldRoom")).toInt(), 103);
        // By type, then room; the stay's card wraps in its night.
        test::expectMatchesReference(report::render(r).text(), "reservecontrol_may2024.txt");
    }
    {
        const report::ReportRequest r = printRequest(QStringLiteral("STANDARD"), QDate(2024, 5, 1));
        const RecordSet rows = database().query(r.selection, r.params);
        // Rooms 101 and 103. The DELUXE row and its "vip" must not appear on the page.
        ASSERT_EQ(rows.rowCount(), 2);
        const QString page = report::render(r).text();
        EXPECT_TRUE(page.contains("R40"));
        EXPECT_FALSE(page.contains("vip"));
    }
    // Cleared because the setting outlasts the test, while the database belongs to the fixture.
    report::useReportDatabase(nullptr);
}
