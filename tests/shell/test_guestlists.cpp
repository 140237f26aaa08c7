/*
 * Runs the daily guest lists and the police reports on a seeded test database and checks the
 * figures and guest names they print. The fixture points the report engine at that database and at
 * the report templates, and installs a print handler that accepts every document. A test seeds
 * stays, launches a list through its menu handler, and then reads the formulas of the last request
 * and the text of the last document. Each launch replaces what those readers see, so the checks
 * must follow the launch they are about. The engine's settings live outside the fixture and are
 * reset after each test.
 */
#include "shell/windows/guestlists.h"
#include "desktop/reportlaunch.h"
#include "reportlauncher/guestlistreports.h"
#include "support/builders.h"
#include "support/reportcolumns.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>

using namespace hotel;
using hotel::test::DbTest;

class GuestLists : public DbTest {
protected:
    // The base fixture goes first, because the business date and the report engine both need its
    // database. The lists take 19-Dec-2026 as today and the 18th as the day before.
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 12, 19));
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        // Previews are closed and the engine lets go of its pointer to the database before the
        // base fixture is torn down, so that no report setting of this test reaches the next one.
        report::closePreviews();
        report::setPrintHandler(nullptr);
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }
    // One stay with its guests; every guest row carries the stay's values.
    void stay(const QString& rcard, int room, int persons, const QString& nat, hotel::test::Taka taka = 0, hotel::test::Taka dis = 0,
              const QString& gtype = "WALK-IN", int gust = 1)
    {
        // One column list serves both tables. The values below must keep its order, and each
        // insert needs as many placeholders as there are columns, here fourteen.
        const QString cols = "rcard, roomno, person, gust, gtype, taka, dis, nat, doar, dod, gname2, fname, lname, nameco";
        // An empty nationality is stored as NULL, not as an empty text. The last name ends in the
        // last two digits of rcard: "202612180001" gives "Of01".
        Params v{rcard, room, persons, gust, gtype, taka.value.toSql(), dis.value.toSql(), nat.isEmpty() ? QVariant() : QVariant(nat),
                 QDate(2026, 12, 18), QDate(2026, 12, 21), "Mr.", "Guest" + QString::number(room), "Of" + rcard.right(2),
                 "N/A"};
        // One Master row for the stay, then one MasterSub row for each person: a stay of two gives
        // one and two rows.
        database().exec("INSERT INTO Master (" + cols + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", v);
        for (int g = 0; g < persons; ++g)
            database().exec("INSERT INTO MasterSub (" + cols + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", v);
    }
    QString formula(const char* name) { return report::formulaValue(report::lastRequest().formulas, name); }
    QString text() { return report::lastDocument().text(); }
};

// With no stay seeded the averages have nothing to divide by, and the formulas must still read
// "0".
TEST_F(GuestLists, NoGuestInHouseCountsZero)
{
    guestlists::mnuDGLWR_Click();
    EXPECT_EQ(formula("forTotalRoom"), "0");
    EXPECT_EQ(formula("forOccupency"), "0");
    EXPECT_EQ(formula("forAvgRate"), "0");
    EXPECT_EQ(formula("forAvgDis"), "0");
    EXPECT_EQ(formula("forTitle"), "Report Date 19-Dec-2026");
    guestlists::mnuSbReport_Click();
    EXPECT_EQ(formula("forNoOfBooking"), "0");
    EXPECT_EQ(formula("forNoOfPAX"), "0");
}

// Occupancy is over the hotel's own rooms (here 64 of them), not a fixed
// count of some other house's.
TEST_F(GuestLists, OccupancyAndAveragesRoundHalvesToEven)
{
    // Rooms 101 to 164 make 64, a divisor that lets two occupied rooms give exactly 3.125, a true
    // half. Rounding halves up would print 3.13 where 3.12 is expected.
    for (int room = 101; room <= 164; ++room)
        test::addRoom(database(), {.no = room});
    stay("202612180001", 101, 2, "BANGLADESH", 50.0_tk, 1.0_tk);
    stay("202612180002", 102, 1, "BRITISH", 50.25_tk, 0.5_tk);
    guestlists::mnuDGLWR_Click();
    EXPECT_EQ(formula("forTotalRoom"), "2");
    EXPECT_EQ(formula("forTotalPAX"), "3");
    EXPECT_EQ(formula("forOccupency"), "3.12");  // 2 x 100 / 64 = 3.125
    EXPECT_EQ(formula("forAvgRate"), "50.12");  // 100.25 / 2 = 50.125
    EXPECT_EQ(formula("forAvgDis"), "0.75");
    // A third stay gives 3 x 100 / 64 = 4.6875, which is past the half and so goes up to 4.69.
    stay("202612180003", 103, 1, "BRITISH");
    guestlists::mnuDGLWR_Click();
    EXPECT_EQ(formula("forOccupency"), "4.69");  // 4.6875
}

TEST_F(GuestLists, PseudoRoomsFoliosAndFolioGuestsAreLeftOut)
{
    stay("202612180001", 101, 1, "BANGLADESH");
    stay("202612180002", 2000, 1, "BANGLADESH");
    stay("202612180003", 300, 1, "BANGLADESH");
    stay("202612180004", 900, 1, "BANGLADESH");
    stay("202612180005", 104, 1, "BANGLADESH", 0, 0, "FOLIO");
    stay("202612180006", 105, 1, "BANGLADESH", 0, 0, "WALK-IN", 0);  // departed
    // This row alone makes 900 a folio room; the stay seeded there is an ordinary walk-in.
    database().exec("INSERT INTO tblFolio (Roomno) VALUES (?)", {900});
    guestlists::mnuDGLWR_Click();
    // The count leaves out pseudo and folio rooms; the list also the FOLIO guests.
    EXPECT_EQ(formula("forTotalRoom"), "2");
    EXPECT_TRUE(text().contains("Guest101"));
    EXPECT_FALSE(text().contains("Guest104"));
    EXPECT_FALSE(text().contains("Guest900"));
    EXPECT_FALSE(text().contains("Guest2000"));
    // The police reports show a folio room that is no pseudo room.
    guestlists::mnuLocalPoliceReport_Click();
    // Rooms 101, 104, 300 and 900 are counted here. Room 2000 and the departed guest of 105 stay
    // out, while the daily list above counted only 101 and 104.
    EXPECT_EQ(formula("forNoOfBooking"), "4");
    EXPECT_TRUE(text().contains("Guest900"));
    EXPECT_TRUE(text().contains("Guest300"));
    EXPECT_FALSE(text().contains("Guest2000"));
}

TEST_F(GuestLists, ForeignPoliceReportLeavesOutHomeAndUnknownNationality)
{
    stay("202612180001", 101, 2, "BANGLADESH");
    stay("202612180002", 102, 1, "BRITISH");
    stay("202612180003", 103, 1, "");  // no nationality recorded
    guestlists::mnuSbReport_Click();
    EXPECT_EQ(formula("forNoOfBooking"), "1");
    EXPECT_EQ(formula("forNoOfPAX"), "1");
    EXPECT_EQ(report::lastRequest().templateName, "rptPoliceReport.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Report");
    EXPECT_TRUE(text().contains("Guest102"));
    EXPECT_FALSE(text().contains("Guest101"));
    EXPECT_FALSE(text().contains("Guest103"));
    EXPECT_EQ(formula("forNoOfGuests"), "1");
    EXPECT_TRUE(text().contains("Guests: 1"));
    guestlists::mnuLocalPoliceReport_Click();
    // All three stays count now, the one without a nationality too, and the persons are 2 + 1 + 1
    // = 4.
    EXPECT_EQ(formula("forNoOfBooking"), "3");
    EXPECT_EQ(formula("forNoOfPAX"), "4");
    // A guest row each person: the stay of two lists two.
    EXPECT_EQ(formula("forNoOfGuests"), "4");
    EXPECT_TRUE(text().contains("Guests: 4"));
    EXPECT_TRUE(text().contains("Guest103"));
}

TEST_F(GuestLists, LateStaysAreListedOncePerLineAndKeptPerWorkstation)
{
    stay("202612180001", 101, 2, "BANGLADESH");
    stay("202612180002", 2000, 1, "BANGLADESH");
    stay("202612170003", 103, 1, "BRITISH", 0, 0, "COMPLIMENTARY");
    const QString s1 = "INSERT INTO s1 (itemid, date, billno, roomno, Sname, scode, print) VALUES (?,?,?,?,?,?,?)";
    // This line and the next differ only in itemid. Each must give a row of its own in the work
    // table and count in today's late figures.
    seed(s1, {1, QDate(2026, 12, 19), "202612180001", 101, "Day Late", "SR001", 2});
    seed(s1, {2, QDate(2026, 12, 19), "202612180001", 101, "Day Late", "SR001", 2});
    seed(s1, {3, QDate(2026, 12, 19), "202612180002", 2000, "Day Late", "SR001", 1});
    seed(s1, {4, QDate(2026, 12, 18), "202612180001", 101, "Room Rent", "SR001", 2});
    seed(s1, {5, QDate(2026, 12, 18), "202612170003", 103, "Room Rent", "SR001", 1});
    // A late-day line counts whatever its code; a room line only on the day
    // before; neither a line of another day nor another service.
    seed(s1, {6, QDate(2026, 12, 18), "202612170003", 103, "Day Late", "SR009", 3});
    // Rent of the business date itself, which must not add to yesterday's rooms.
    seed(s1, {7, QDate(2026, 12, 19), "202612170003", 103, "Room Rent", "SR001", 1});
    seed(s1, {8, QDate(2026, 12, 17), "202612170003", 103, "Day Late", "SR001", 1});
    seed(s1, {9, QDate(2026, 12, 17), "202612170003", 103, "Room Rent", "SR001", 1});
    seed(s1, {10, QDate(2026, 12, 18), "202612170003", 103, "Laundry", "LA001", 5});
    seed("INSERT INTO PreviousGuest (SDATE, roomno, person) VALUES (?,?,?)", {QDate(2026, 12, 18), 101, 2});

    // Another workstation's rows of the work table stay as they are.
    auto other = connectAgain();
    other->setWorkstation("other-desk");
    // Written through the other connection, under its own workstation name, so that a rebuild
    // clearing the whole table would be noticed.
    WorkTable(*other, "tblGuestListPesk").insert({"roomno", "gName"}, {777, "Someone Else"});

    guestlists::mnuDailyGuestListFerrow_Click();
    EXPECT_EQ(WorkTable(database(), "tblGuestListPesk").count(), 2);  // room 2000 never listed
    EXPECT_EQ(WorkTable(*other, "tblGuestListPesk").count(), 1);
    EXPECT_EQ(formula("forDate"), "19-Dec-2026");
    EXPECT_EQ(formula("forRoomToday"), "2");
    EXPECT_EQ(formula("forGuestToday"), "3");
    // Items 1 and 2 are the two late lines; item 3 drops out with room 2000. The guests are the
    // sum of their print column, 2 + 2 = 4.
    EXPECT_EQ(formula("forLateRoomToday"), "2");
    EXPECT_EQ(formula("forLateGuestToday"), "4");
    EXPECT_EQ(formula("forLateRoomYes"), "1");
    // Item 6 has 3 in print though its stay has one person, so the figure comes from the line and
    // not from the stay.
    EXPECT_EQ(formula("forLateGuestYes"), "3");
    // The rooms come from the rent lines of the 18th, items 4 and 5. The guests come from
    // PreviousGuest, which holds 2; the print values of those lines would add up to 3.
    EXPECT_EQ(formula("forRoomYes"), "2");
    EXPECT_EQ(formula("forGuestYes"), "2");
    EXPECT_EQ(formula("forComplimentaryRoom"), "1");
    EXPECT_EQ(formula("forComplimentaryGuest"), "1");
    EXPECT_FALSE(text().contains("Someone Else"));
}

TEST_F(GuestLists, TheLateStayListIsBuiltInStatementsThatDoNotGrowWithTheStays)
{
    const QString s1 = "INSERT INTO s1 (itemid, date, billno, roomno, Sname, scode, print) VALUES (?,?,?,?,?,?,?)";
    qint64 statements[2] = {};
    int item = 0;
    for (int size : {2, 12}) {
        // Emptied before each size, so the second pass holds exactly 12 stays and not 14.
        seed("DELETE FROM s1");
        seed("DELETE FROM Master");
        seed("DELETE FROM MasterSub");
        for (int i = 0; i < size; ++i) {
            const QString rcard = QString("2026121800%1").arg(i, 2, 10, QChar('0'));
            stay(rcard, 101 + i, 1, "BANGLADESH");
            seed(s1, {++item, QDate(2026, 12, 19), rcard, 101 + i, "Day Late", "SR001", 1});
        }
        // Reset after the seeding and read straight after the rebuild, because the seeding and the
        // row count below run statements of their own.
        database().resetStatementCount();
        guestlists::RebuildDayLateGuestList();
        statements[size == 2 ? 0 : 1] = database().statementCount();
        EXPECT_EQ(WorkTable(database(), "tblGuestListPesk").count(), size);
    }
    // Equal totals for 2 and 12 stays show that no statement is run per stay.
    EXPECT_EQ(statements[0], statements[1]);
    // Sorted by room, so the first row is room 101, whose rcard ends in 00.
    RecordSet rows = WorkTable(database(), "tblGuestListPesk").select("roomno, gName, flug", "roomno");
    EXPECT_EQ(rows.text("gName"), "Mr. Guest101 Of00");
    EXPECT_EQ(rows.integer("flug"), 1);
}

// The lists read only the columns they print, and every one of them: each
// list's template and sub-report against the columns its selection gives.
TEST_F(GuestLists, EveryListsSelectionGivesEachColumnItsTemplatesPrint)
{
    // A foreign guest, because the foreign police report would leave out a home one and the name
    // check below has to hold for every list.
    stay("202612180001", 101, 1, "BRITISH");
    const std::vector<std::pair<const char*, std::function<void()>>> lists = {
        {"the daily guest list with the late-day stays", [] { guestlists::mnuDailyGuestListFerrow_Click(); }},
        {"the daily guest list without rates", [] { guestlists::mnuDGLWR_Click(); }},
        {"the daily guest list with rates",
         [this] { report::ReportLaunch(reportdesk::dailyGuestList(database(), QDate(2026, 12, 19), true)); }},
        {"the foreign guests' police report", [] { guestlists::mnuSbReport_Click(); }},
        {"the police report", [] { guestlists::mnuLocalPoliceReport_Click(); }},
    };
    for (const auto& [name, print] : lists) {
        SCOPED_TRACE(name);
        print();
        // Taken after print(), since it describes the latest launch.
        const report::ReportRequest r = report::lastRequest();
        // Searches the plain text of the selection, so an asterisk anywhere in it fails, even
        // inside a COUNT(*).
        EXPECT_FALSE(r.selection.contains("*")) << r.selection.toStdString();
        test::expectSelectionGivesPrintedColumns(database(), r);
        EXPECT_TRUE(text().contains("Guest101"));
    }
}
