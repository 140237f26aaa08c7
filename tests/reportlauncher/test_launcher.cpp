// The date-range launcher's reports: for each selector the rows its selection
// finds over a small hotel, its formulas, and its template laid out.

#include "rdfixture.h"

#include "reportlauncher/launcher.h"
#include "support/builders.h"
#include "support/reportcolumns.h"
#include "support/staybuilder.h"

using namespace hotel;
using namespace hotel::reportdesk;

namespace {

const QDate kLauncherDay(2024, 3, 1);

class Launcher : public ReportDeskTest {
protected:
    Launcher() : ReportDeskTest(kLauncherDay) {}
    LauncherInput in;

    void prepare() override
    {
        ReportDeskTest::prepare();
        database().exec("UPDATE srt2 SET rate = 84.5");
        in.business = kLauncherDay;
        in.date1 = QDate(2024, 2, 27);
        in.date2 = QDate(2024, 2, 29);
    }

    // A reservation room: its number, arrival, state, pick-up and entry day.
    void booking(int regno, const QDate& arrival, int arrived, const char* condition, const char* pickup = "NO",
                 const QDate& entry = QDate(2024, 1, 10))
    {
        test::ReservationSpec r;
        r.regno = regno;
        r.arrival = arrival;
        r.departure = arrival.addDays(2);
        test::addReservation(database(), r);
        seed("UPDATE reseSub SET ar = ?, fldCondition = ?, Pickup = ?, entry = ? WHERE Regno = ?",
             {arrived, condition, pickup, entry, regno});
    }

    // A stay in a room, with its first guest row.
    void stay(int room, const QDate& arrival, const QDate& departure, int inHouse, int persons = 1,
              const char* drop = "NO")
    {
        test::StayRow s;
        s.rcard = QStringLiteral("R%1").arg(room);
        s.arrival = arrival;
        test::addStay(database(), room, s);
        database().exec("UPDATE Master SET dod = ?, gust = ?, person = ?, PickupDrop = ? WHERE roomno = ?",
                        {departure, inHouse, persons, drop, room});
        database().exec("UPDATE MasterSub SET doar = ?, dod = ?, gust = ? WHERE roomno = ?",
                        {arrival, departure, inHouse, room});
    }

    LauncherReport launch(int selector)
    {
        in.selector = selector;
        return launcherReport(database(), in);
    }

    // The rows of a selector's report (one column) and its template laid out.
    QStringList rows(int selector, const char* column)
    {
        LauncherReport l = launch(selector);
        EXPECT_EQ(l.outcome, Outcome::Print) << selector;
        RecordSet rs = database().query(l.request.selection, l.request.params);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(QString::fromLatin1(column));
        l.request.destination = report::Destination::None;
        l.request.throwOnError = true;
        EXPECT_NO_THROW(report::render(l.request)) << selector;
        return out;
    }
};

}  // namespace

TEST_F(Launcher, TheReservationListsSelectTheirStateOverTheRange)
{
    booking(1, QDate(2024, 2, 27), 0, "Y", "YES");
    booking(2, QDate(2024, 2, 29), 1, "Y");                  // arrived
    booking(3, QDate(2024, 2, 28), 0, "N");                  // cancelled
    booking(4, QDate(2024, 3, 1), 0, "Y", "YES");            // the business date
    booking(5, QDate(2024, 2, 26), 0, "Y");                  // before the range
    booking(6, QDate(2024, 3, 5), 0, "Y", "NO", QDate(2024, 2, 28));  // entered in the range
    const struct {
        int selector;
        QStringList regnos;
        const char* templ;
        const char* windowTitle;
    } cases[] = {
        {1, {"1"}, "reservationexp.rpt", ""},
        {6, {"1"}, "reservationPickup.rpt", "Report"},
        {10, {"1", "2"}, "reservation.rpt", "Report"},
        {14, {"3"}, "reservation_Cancel.rpt", "Report"},
        {18, {"6"}, "reservationexp_Pesk.rpt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        EXPECT_EQ(rows(c.selector, "Regno"), c.regnos);
        const LauncherReport l = launch(c.selector);
        EXPECT_EQ(l.request.templateName, c.templ);
        EXPECT_EQ(l.request.windowTitle, c.windowTitle);
        EXPECT_EQ(report::formulaValue(l.request.formulas, "forTitle"), "From 27-Feb-2024 To 29-Feb-2024");
        EXPECT_FALSE(l.secondControl);
    }
    // The cancelled reservations by arrival, titled through FroReportTitle.
    EXPECT_EQ(rows(13, "Regno"), QStringList{"3"});
    EXPECT_EQ(report::formulaValue(launch(13).request.formulas, "FroReportTitle"), "From 27-Feb-2024 To 29-Feb-2024");
    // Selector 18 lists cancelled bookings too.
    in.date1 = QDate(2024, 1, 1);
    in.date2 = QDate(2024, 1, 31);
    EXPECT_EQ(rows(18, "Regno"), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(Launcher, TheNoShowListEndsBeforeTheBusinessDateWhateverTheSecondPicker)
{
    booking(1, QDate(2024, 2, 27), 0, "Y");
    booking(2, QDate(2024, 2, 29), 0, "Y");
    booking(3, QDate(2024, 3, 1), 0, "Y");  // arrives today: not yet a no-show
    booking(4, QDate(2024, 2, 28), 1, "Y");
    in.date2 = QDate(2024, 3, 10);
    EXPECT_EQ(rows(4, "Regno"), (QStringList{"1", "2"}));
    // Its title still names the second picker.
    EXPECT_EQ(report::formulaValue(launch(4).request.formulas, "forTitle"), "From 27-Feb-2024 To 10-Mar-2024");
    in.date1 = kLauncherDay;
    EXPECT_TRUE(rows(4, "Regno").isEmpty());
}

TEST_F(Launcher, TheDepartureAndDropListsDifferOnDepartedStays)
{
    stay(101, QDate(2024, 2, 20), QDate(2024, 2, 28), 1, 1, "YES");
    stay(102, QDate(2024, 2, 20), QDate(2024, 2, 29), 0, 1, "YES");  // departed
    stay(103, QDate(2024, 2, 20), QDate(2024, 3, 2), 1, 1, "YES");   // after the range
    stay(104, QDate(2024, 2, 20), QDate(2024, 2, 27), 1);
    EXPECT_EQ(rows(5, "roomno"), (QStringList{"104", "101"}));
    EXPECT_EQ(rows(9, "roomno").size(), 2);
    EXPECT_TRUE(rows(9, "roomno").contains("102"));
}

TEST_F(Launcher, TheCheckInAndOutListsCountBedroomsAndGuests)
{
    stay(101, QDate(2024, 2, 27), QDate(2024, 3, 3), 1, 2);
    stay(102, QDate(2024, 2, 29), QDate(2024, 3, 1), 1, 3);
    stay(103, QDate(2024, 2, 20), QDate(2024, 2, 28), 0, 1);  // left in the range
    stay(104, QDate(2024, 2, 20), QDate(2024, 2, 28), 1, 1);  // due out but still in house
    stay(2000, QDate(2024, 2, 27), QDate(2024, 3, 3), 1, 1);  // house account: listed, not counted
    stay(150, QDate(2024, 2, 27), QDate(2024, 3, 3), 1, 1);   // a folio room: listed, not counted
    database().exec("INSERT INTO tblFolio(Roomno) VALUES(150)");
    // A second guest of room 101: one more line, no more room.
    database().exec("INSERT INTO MasterSub(date, roomno, gust, rcard, fname, doar, dod, NewRegNo) "
                    "VALUES(?, 101, 1, 'R101', 'ANNE', ?, ?, 'R101-2')",
                    {QDate(2024, 2, 27), QDate(2024, 2, 27), QDate(2024, 3, 3)});

    EXPECT_EQ(rows(2, "roomno"), (QStringList{"101", "101", "102", "150", "2000"}));
    const LauncherReport in2 = launch(2);
    EXPECT_EQ(in2.request.templateName, "rptDailyCheckIn.rpt");
    EXPECT_EQ(report::formulaValue(in2.request.formulas, "forTotalRoom"), "2");
    EXPECT_EQ(report::formulaValue(in2.request.formulas, "forTotalPAX"), "5");
    EXPECT_EQ(report::formulaValue(in2.request.formulas, "forDoller"), "84.5");

    EXPECT_EQ(rows(3, "roomno"), QStringList{"103"});
    const LauncherReport out = launch(3);
    EXPECT_EQ(out.request.templateName, "rptDailyCheckOut.rpt");
    EXPECT_EQ(report::formulaValue(out.request.formulas, "forTotalRoom"), "1");
    EXPECT_EQ(report::formulaValue(out.request.formulas, "forTotalPAX"), "1");

    in.date1 = QDate(2024, 3, 20);  // nothing in the range: totals 0 and 0
    in.date2 = QDate(2024, 3, 21);
    EXPECT_EQ(report::formulaValue(launch(2).request.formulas, "forTotalRoom"), "0");
    EXPECT_EQ(report::formulaValue(launch(2).request.formulas, "forTotalPAX"), "0");
}

TEST_F(Launcher, TheBirthdayListKeysMonthAndDayAndSortsByDateOfBirth)
{
    const struct {
        int room;
        QDate birth;
        int inHouse;
    } guests[] = {
        {101, QDate(1980, 3, 1), 1},    // key 301
        {102, QDate(1950, 12, 25), 1},  // key 1225
        {103, QDate(1990, 1, 5), 1},
        {104, QDate(1970, 3, 5), 0},    // left
        {2000, QDate(1960, 3, 2), 1},   // house account
        {105, QDate(2001, 3, 10), 1},
    };
    for (const auto& g : guests) {
        stay(g.room, QDate(2024, 2, 20), QDate(2024, 3, 3), g.inHouse);
        database().exec("UPDATE MasterSub SET birth = ?, YYYY = ? WHERE roomno = ?",
                        {g.birth, birthdayKey(g.birth), g.room});
    }
    EXPECT_EQ(birthdayKey(QDate(2024, 3, 1)), 301);
    EXPECT_EQ(birthdayKey(QDate(2024, 12, 25)), 1225);
    const struct {
        QDate from, to;
        QStringList rooms;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 10), {"101", "105"}},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), {"102", "101", "103", "105"}},  // oldest first
        // Across the new year both parts count.
        {QDate(2024, 12, 20), QDate(2025, 1, 10), {"102", "103"}},
        {QDate(2024, 3, 2), QDate(2024, 3, 9), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString());
        in.date1 = c.from;
        in.date2 = c.to;
        EXPECT_EQ(rows(19, "roomno"), c.rooms);
    }
    in.date1 = QDate(2024, 3, 5);
    in.date2 = QDate(2024, 4, 10);
    EXPECT_EQ(report::formulaValue(launch(19).request.formulas, "forTitle"), "From 05, March To 10, April");
}

TEST_F(Launcher, TheAuditTrailAndExchangeSlipsTakeThePickersBothEnds)
{
    seed("INSERT INTO tblAudit(fldId, fldDate, fldUser) VALUES(1, ?, 'A'), (2, ?, 'B'), (3, ?, 'C')",
         {QDate(2024, 2, 26), QDate(2024, 2, 27), QDate(2024, 2, 29)});
    EXPECT_EQ(rows(11, "fldId"), (QStringList{"2", "3"}));
    const LauncherReport a = launch(11);
    EXPECT_EQ(a.request.templateName, "rptAudit.rpt");
    EXPECT_EQ(report::formulaValue(a.request.formulas, "forFromDate"), "27-Feb-2024");
    EXPECT_EQ(report::formulaValue(a.request.formulas, "forTodate"), "29-Feb-2024");

    seed("INSERT INTO CurrencyEntry(FEId, Date) VALUES('0000000002', ?), ('0000000001', ?), ('0000000003', ?)",
         {QDate(2024, 2, 28), QDate(2024, 2, 27), QDate(2024, 3, 1)});
    EXPECT_EQ(rows(15, "FEId"), (QStringList{"0000000001", "0000000002"}));
}

TEST_F(Launcher, OnlyTheSelectorsOneToTwentyThreePrint)
{
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(24), QVariant(-1), QVariant(QStringLiteral("x"))}) {
        in.selector = v;
        EXPECT_EQ(launcherReport(database(), in).outcome, Outcome::Nothing) << v.toString().toStdString();
    }
    EXPECT_EQ(selectorValue(QVariant(qint16(23))), 23);
    EXPECT_TRUE(showsWaitCursor(2));
    EXPECT_FALSE(showsWaitCursor(1));
}

TEST_F(Launcher, ThePeriodIsThePickersOnlyForTheAnyDatesCaller)
{
    const QDate d1(2024, 2, 1), d2(2024, 2, 10);
    const Period any = launcherPeriod(kAnyDatesCaller, kLauncherDay, d1, d2);
    EXPECT_EQ(any.from, d1);
    EXPECT_EQ(any.to, d2);
    for (qint16 caller : {qint16(0), qint16(1), qint16(49)}) {
        const Period p = launcherPeriod(caller, kLauncherDay, d1, d2);
        EXPECT_EQ(p.from, kLauncherDay);
        EXPECT_EQ(p.to, kLauncherDay);
    }
}

TEST_F(Launcher, TheRoomReportsTellValidFromVoidedLinesAndCountHalfDaysAndAdjustments)
{
    auto line = [&](const char* scode, int room, hotel::test::Taka amount, hotel::test::Taka credit, const char* bfast, const QDate& date,
                    const char* sname = "Line", hotel::test::Taka service = 0, hotel::test::Taka tax = 0) {
        return QString::number(folioLine(scode, room, amount, credit, bfast, date, sname, service, tax));
    };
    const QDate a(2024, 2, 27), b(2024, 2, 29), out(2024, 3, 1);
    const QString rent = line("SR001", 101, 5000, 0, "N", a);
    const QString half = line("SR001", 102, 2500, 0, "N", b, "Half Day Charge");
    const QString zeroHalf = line("SR001", 103, 0, 0, "N", b, "Half Day Charge");  // counted, not listed
    line("SR001", 2000, 100, 0, "N", b, "Half Day Charge");                        // listed, not counted
    const QString voided = line("SM003", 101, 700, 0, "Y", a);
    line("SR001", 101, 5000, 0, "N", out);
    const QString adjustment = line("DR001", 101, 0, 1000, "N", b, "Adj", 100, 212.5_tk);
    line("DR001", 101, 0, 999, "Y", b, "Adj");   // voided: no adjustment
    line("DM003", 2000, 0, 999, "N", b, "Adj");  // house account: none either
    const QString pay = line("SP004", 101, 0, 5000, "N", b);

    // Room by room, then by registration, in posting order.
    EXPECT_EQ(rows(8, "itemid"), (QStringList{rent, adjustment, pay, half, zeroHalf}));
    EXPECT_EQ(rows(22, "itemid").size(), 2);  // the extra bed and the adjustment, by the day posted
    EXPECT_TRUE(rows(22, "itemid").contains(voided));
    EXPECT_EQ(launch(22).request.templateName, "rptServiceVoidReport.rpt");

    EXPECT_EQ(rows(16, "roomno"), (QStringList{"101", "102", "2000"}));
    const LauncherReport r = launch(16);
    test::expectSelectionGivesPrintedColumns(database(), r.request);  // it names the columns it prints
    EXPECT_EQ(report::formulaValue(r.request.formulas, "fordate"), "Report from 27-Feb-2024  To  29-Feb-2024");
    EXPECT_EQ(report::formulaValue(r.request.formulas, "forHalfDay"), "2");
    EXPECT_EQ(report::formulaValue(r.request.formulas, "forAdjNet"), "1000");
    EXPECT_EQ(report::formulaValue(r.request.formulas, "forAdjSer"), "100");
    EXPECT_EQ(report::formulaValue(r.request.formulas, "forAdjVat"), "212.5");
    EXPECT_EQ(report::formulaValue(r.request.formulas, "forAdjTot"), "1312.5");
    in.date1 = in.date2 = QDate(2024, 3, 20);
    EXPECT_EQ(report::formulaValue(launch(16).request.formulas, "forHalfDay"), "0");
    EXPECT_EQ(report::formulaValue(launch(16).request.formulas, "forAdjTot"), "0");
}

// Each list and room report's template, preview title, wait cursor and its
// one title formula (the room revenue report: its six), from the pickers.
TEST_F(Launcher, EachListAndRoomReportHandsItsTemplateTitleAndFormulasOnly)
{
    const struct {
        int selector;
        const char* templ;
        const char* windowTitle;
        bool waits;
        const char* titleFormula;
        const char* title;
        int formulas;
    } cases[] = {
        {1, "reservationexp.rpt", "", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {4, "reservationeNoShow.rpt", "", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {5, "rptExpDepList.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {6, "reservationPickup.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {9, "rptDropList.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {10, "reservation.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {12, "rptGuestHistoryDailyCheckInWise.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {14, "reservation_Cancel.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {8, "rptRoomWiseRevenueNew.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {22, "rptServiceVoidReport.rpt", "Report", false, "forTitle", "From 27-Feb-2024 To 29-Feb-2024", 1},
        {16, "rptRoomRevenue.rpt", "", true, "fordate", "Report from 27-Feb-2024  To  29-Feb-2024", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        const LauncherReport l = launch(c.selector);
        EXPECT_EQ(l.outcome, Outcome::Print);
        EXPECT_EQ(l.request.templateName, c.templ);
        EXPECT_EQ(l.request.windowTitle, c.windowTitle);
        EXPECT_EQ(showsWaitCursor(c.selector), c.waits);
        EXPECT_FALSE(l.secondControl);
        EXPECT_EQ(report::formulaValue(l.request.formulas, c.titleFormula), c.title);
        EXPECT_EQ(l.request.formulas.size(), c.formulas);
    }
}

// The guests registered in the range, both ends included, by day and card.
TEST_F(Launcher, TheCheckInWiseGuestHistoryListsTheRangesRegistrationsByDayAndCard)
{
    stay(101, QDate(2024, 2, 29), QDate(2024, 3, 3), 1);
    stay(102, QDate(2024, 2, 27), QDate(2024, 3, 3), 0);   // departed: still history
    stay(103, QDate(2024, 2, 26), QDate(2024, 3, 3), 1);   // before the range
    stay(104, QDate(2024, 3, 1), QDate(2024, 3, 3), 1);    // after it
    stay(105, QDate(2024, 2, 27), QDate(2024, 3, 3), 1);
    database().exec("UPDATE MasterSub SET date = doar");
    // A card that sorts before its day's other one.
    database().exec("UPDATE MasterSub SET Rcard = 'A105' WHERE roomno = 105");
    EXPECT_EQ(rows(12, "roomno"), (QStringList{"105", "102", "101"}));
}

// Every pseudo room, arrived on the first day and departed on the last, is
// listed by both lists and counted by neither; the one bedroom is counted
// with its guests at both ends of the range. Both preview maximised and
// untitled.
TEST_F(Launcher, TheCheckInAndOutListsLeaveEveryPseudoRoomOutOfTheTotalsOnly)
{
    const int pseudo[] = {2000, 4000, 6000, 7000, 8000, 300, 400, 500};
    for (int room : pseudo)
        stay(room, in.date1, in.date2, 0, 3);
    stay(101, in.date1, in.date2, 0, 2);
    for (int selector : {2, 3}) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(rows(selector, "roomno").size(), 9);
        const LauncherReport l = launch(selector);
        EXPECT_EQ(report::formulaValue(l.request.formulas, "forTotalRoom"), "1");
        EXPECT_EQ(report::formulaValue(l.request.formulas, "forTotalPAX"), "2");
        EXPECT_EQ(l.request.windowTitle, "");
        EXPECT_EQ(l.request.windowState, report::WindowState::Maximised);
    }
}
