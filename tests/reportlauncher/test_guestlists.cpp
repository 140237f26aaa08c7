// The report desk's own reports: the company productivity ranking, the
// previous daily guest lists and the group guest lists, their rows, totals,
// templates and formulas over a small history.

#include "rdfixture.h"

#include "reportlauncher/guestlists.h"
#include "reportlauncher/launcher.h"
#include "support/builders.h"
#include "support/staybuilder.h"

using namespace hotel;
using namespace hotel::reportdesk;

namespace {

// The closed days seeded below lie before this date; the group lists use it as the day of arrival.
const QDate kGuestListDay(2010, 1, 11);

class GuestLists : public ReportDeskTest {
protected:
    GuestLists() : ReportDeskTest(kGuestListDay) {}

    // A closed day's stay and its guest row.
    void history(const QDate& day, int room, const char* company, const char* nat, int persons, hotel::test::Taka rent)
    {
        // The card follows from the room, so a room seeded on two days keeps one card and stands
        // for one stay of two nights. Company, nationality and persons go into both history tables
        // alike, since a list and its totals must agree; the rent goes into PreviusMaster only.
        const QString card = QStringLiteral("R%1").arg(room);
        seed("INSERT INTO PreviusMaster(SDATE, roomno, rcard, nameco, nat, gust, person, taka) "
             "VALUES(?, ?, ?, ?, ?, 1, ?, ?)",
             {day, room, card, company, nat, persons, rent.value.toSql()});
        seed("INSERT INTO PreviousGuest(SDATE, roomno, rcard, nameco, nat, gust, person, fname) "
             "VALUES(?, ?, ?, ?, ?, 1, ?, 'GUEST')",
             {day, room, card, company, nat, persons});
    }
    QStringList column(const report::ReportRequest& r, const char* name)
    {
        // Rows are kept in the order the selection returns them, so comparing with a list of texts
        // checks the report's sorting as well as its contents.
        const RecordSet rs = database().query(r.selection, r.params);
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, rs.columnIndex(QString::fromLatin1(name))));
        return out;
    }
    void renders(report::ReportRequest r)
    {
        // The request is a copy, so the caller's keeps its destination. With no destination
        // nothing is opened or printed, and throwOnError turns a failed rendering into an
        // exception that the check can see.
        r.destination = report::Destination::None;
        r.throwOnError = true;
        EXPECT_NO_THROW(report::render(r)) << qPrintable(r.templateName);
    }
    QString formula(const report::ReportRequest& r, const char* name) { return report::formulaValue(r.formulas, name); }
};

}  // namespace

// The count is read whole: a text that is no whole number is refused (-1
// below), never read by its leading digits.
TEST_F(GuestLists, TheCountIsReadWholeAndNoneOrBelowOnePrintsAll)
{
    // 0 means no limit and is a valid answer, as \"-3\" shows, while a refused text gives no value
    // at all. Too large a whole number is not refused but held at 1000000.
    const struct {
        const char* text;
        int count;
    } cases[] = {{"0", 0},        {"", 0},         {"-3", 0},     {"5", 5},     {" 7", 7},
                 {"99999999999", 1000000},         {"abc", -1},   {"10 rooms", -1}, {"12abc", -1},
                 {"2.9", -1},     {"1e18", -1},    {"NaN", -1},   {"inf", -1},  {"1,5,0", -1}};
    // An accepted count is not negative in these cases, so -1 can stand for \"no value\" without
    // being mistaken for one.
    for (const auto& c : cases)
        EXPECT_EQ(productivityCount(c.text).value_or(-1), c.count) << c.text;
}

TEST_F(GuestLists, TheProductivityRanksTheCompaniesOfThePeriodOrOfTheYear)
{
    // The last year's December and this January.
    history(QDate(2009, 12, 21), 101, "ABC", "BANGLADESH", 1, 5000);
    // A second night of the same stay: nights are counted per closed day, so December gives ABC
    // two.
    history(QDate(2009, 12, 22), 101, "ABC", "BANGLADESH", 1, 5000);
    // Two persons in one room still make one night, which the NightYTD check below relies on.
    history(QDate(2010, 1, 5), 102, "XYZ", "INDIA", 2, 8000);
    history(QDate(2010, 1, 6), 103, "ABC", "BANGLADESH", 1, 1000);
    history(QDate(2010, 1, 6), 104, "", "BANGLADESH", 1, 9999);       // no company
    history(QDate(2008, 12, 31), 105, "OLD", "BANGLADESH", 1, 7000);  // before the year
    ProductivityInput in;
    // Only the January rows fall in this period: XYZ with 8000 ranks before ABC with 1000.
    in.first = QDate(2010, 1, 1);
    in.last = QDate(2010, 1, 10);
    in.top = "0";
    report::ReportRequest r = companyProductivity(database(), in);
    EXPECT_EQ(r.templateName, "rptMIS_ProductivityMTD_Rev.rpt");
    EXPECT_EQ(column(r, "Company"), (QStringList{"XYZ", "ABC"}));
    EXPECT_EQ(formula(r, "forTitle"), "From 01-Jan-2010 To 10-Jan-2010");
    // 8000 + 1000. The 9999 of the stay without a company would make it 18999, so such stays are
    // left out of the total as well as of the ranking.
    EXPECT_EQ(formula(r, "RevTotMTD"), "9000");
    renders(r);

    // The year starts from the first date's year: 20-Dec-2009 gives 01-Jan-2009.
    in.first = QDate(2009, 12, 20);
    // From here the ranking covers 1 January 2009 to 10 January 2010, which takes in both December
    // nights but not OLD, one day too early. ABC has 2 + 1 = 3 nights and XYZ has 1, so the order
    // turns round.
    in.yearToDate = true;
    in.byNights = true;
    r = companyProductivity(database(), in);
    EXPECT_EQ(r.templateName, "rptMIS_ProductivityYTD_Nit.rpt");
    EXPECT_EQ(formula(r, "forTitle"), "From 01-Jan-2009 To 10-Jan-2010");
    EXPECT_EQ(column(r, "Company"), (QStringList{"ABC", "XYZ"}));
    EXPECT_EQ(column(r, "NightYTD"), (QStringList{"3", "1"}));
    // The revenue total is still filled when ranking by nights: 5000 + 5000 + 8000 + 1000.
    EXPECT_EQ(formula(r, "RevTotYTD"), "19000");
    // The period is stored per workstation: ParaDate4 takes the start of the year, while ParaDate
    // keeps the first date as it was entered.
    EXPECT_EQ(variantDate(database().scalar("SELECT ThirdDate FROM ParaDate4 WHERE fldWorkstation = ?",
                                            {database().workstation()})),
              QDate(2009, 1, 1));
    EXPECT_EQ(variantDate(database().scalar("SELECT Fdate FROM ParaDate WHERE fldWorkstation = ?",
                                            {database().workstation()})),
              QDate(2009, 12, 20));
    renders(r);
}

TEST_F(GuestLists, TheFirstNPrintExactlyNAndTheTotalCoversEveryCompany)
{
    // E and F tie at 300 for the fifth place. A limit that let ties in would print six rows for a
    // count of 5.
    const struct {
        const char* company;
        hotel::test::Taka rent;
    } companies[] = {{"A", 700}, {"B", 600}, {"C", 500}, {"D", 400}, {"E", 300}, {"F", 300}, {"G", 100}};
    // A room per company, all on one day, so no company gains from a second night.
    int room = 101;
    for (const auto& c : companies)
        history(QDate(2010, 1, 5), room++, c.company, "BANGLADESH", 1, c.rent);
    ProductivityInput in;
    in.first = QDate(2010, 1, 1);
    in.last = QDate(2010, 1, 10);
    // A valid count picks the plain template even when it exceeds the seven companies, as 10 does.
    // Without a usable count, as with -3 or x, all seven print on the _Rev template.
    const struct {
        const char* top;
        int rows;
        const char* templ;
    } cases[] = {{"5", 5, "rptMIS_ProductivityMTD.rpt"}, {"-3", 7, "rptMIS_ProductivityMTD_Rev.rpt"},
                 {"10", 7, "rptMIS_ProductivityMTD.rpt"}, {"x", 7, "rptMIS_ProductivityMTD_Rev.rpt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        in.top = c.top;
        const report::ReportRequest r = companyProductivity(database(), in);
        EXPECT_EQ(r.templateName, c.templ);
        const QStringList rows = column(r, "Company");
        EXPECT_EQ(rows.size(), c.rows);
        // The first four have distinct rents, so their order is fixed.
        EXPECT_EQ(rows.mid(0, 4), (QStringList{"A", "B", "C", "D"}));
        // The fifth is E or F, as the database returns them.
        EXPECT_TRUE(rows.at(4) == "E" || rows.at(4) == "F");
        // 700 + 600 + 500 + 400 + 300 + 300 + 100, the same in every case: with five printed, F or
        // E and G still count towards the total.
        EXPECT_EQ(formula(r, "RevTotMTD"), "2900");
        renders(r);
    }
    // Another workstation's period does not change what this one ranks.
    auto other = connectAgain();
    // Stored periods are keyed by the workstation's name, so the second connection needs a name of
    // its own to act as another desk.
    other->setWorkstation(database().workstation() + QStringLiteral("-2"));
    // February holds no stays. The other desk's run comes first, so that its period is already
    // there when January is ranked here again.
    in.first = in.last = QDate(2010, 2, 1);
    companyProductivity(*other, in);
    in.first = QDate(2010, 1, 1);
    in.last = QDate(2010, 1, 10);
    in.top = "0";
    const report::ReportRequest r = companyProductivity(database(), in);
    EXPECT_EQ(column(r, "Company").size(), 7);
}

TEST_F(GuestLists, ThePreviousListTakesOneCompanyConditionForListAndTotals)
{
    // The days, rooms and persons are chosen so that a wrongly included stay shows in the figures:
    // the two rows of five persons would lift the total from 12 to 22.
    const QDate d1(2010, 1, 5), d2(2010, 1, 6);
    history(d1, 101, "ABC", "BANGLADESH", 2, 0);
    history(d2, 101, "ABC", "BANGLADESH", 2, 0);
    history(d1, 102, "ABC Travels", "INDIA", 3, 0);
    history(d1, 103, "A_C", "JAPAN", 1, 0);
    history(d1, 104, "O'Brien & Co", "IRELAND", 1, 0);
    history(d1, 1000, "ABC", "BANGLADESH", 5, 0);   // not a bedroom
    history(d1, 150, "ABC", "BANGLADESH", 5, 0);    // an extra folio
    history(d1, 105, "NILL", "NILL", 1, 0);
    history(d1, 106, "", "", 1, 0);         // a company stored as empty text
    history(d1, 107, "", "", 1, 0);         // and one stored as NULL
    // The helper has written empty text; both tables are changed, so that the list and its totals
    // meet the same NULL.
    seed("UPDATE PreviusMaster SET nameco = NULL, nat = NULL WHERE roomno = 107");
    seed("UPDATE PreviousGuest SET nameco = NULL, nat = NULL WHERE roomno = 107");
    // This row is what marks 150 as an extra folio, and so keeps it out of the list and the
    // totals.
    database().exec("INSERT INTO tblFolio(Roomno) VALUES(150)");
    // The rate comes back as the forDoller formula, checked below.
    database().exec("UPDATE srt2 SET rate = 84.5");
    // Rooms are given as printed, one entry per night, so room 101 appears twice for its two days.
    // Nights and persons are compared as formula texts. For \"A%\" the nights are 2 + 1 + 1 = 4
    // and the persons 2 + 2 + 3 + 1 = 8.
    const struct {
        GuestCategory category;
        const char* name;
        QStringList rooms;
        const char* nights;
        const char* persons;
    } cases[] = {
        {GuestCategory::All, "", {"101", "101", "102", "103", "104", "105", "106", "107"}, "8", "12"},
        // ABC beside ABC Travels: ABC alone, in the list and in the totals.
        {GuestCategory::Company, "ABC", {"101", "101"}, "2", "4"},
        {GuestCategory::Company, "abc travels", {"102"}, "1", "3"},
        // The text is a pattern, for the list and the totals alike.
        {GuestCategory::Company, "A%", {"101", "101", "102", "103"}, "4", "8"},
        {GuestCategory::Company, "A_C", {"101", "101", "103"}, "3", "5"},
        {GuestCategory::Company, "O'Brien & Co", {"104"}, "1", "1"},
        {GuestCategory::Company, "NILL", {"105"}, "1", "1"},
        // The box left empty: the empty name alone, never a NULL one.
        {GuestCategory::Company, "", {"106"}, "1", "1"},
        {GuestCategory::Country, "", {"106"}, "1", "1"},
        {GuestCategory::Country, "india", {"102"}, "1", "3"},
        {GuestCategory::Country, "NEPAL", {}, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviousGuestInput in;
        in.first = d1;
        in.last = d2;
        in.category = c.category;
        in.name = c.name;
        const report::ReportRequest r = previousGuestList(database(), in);
        // The rows and the two totals are checked for the same input, because a condition applied
        // to only one of them would print figures that do not belong to the list.
        EXPECT_EQ(column(r, "roomno"), c.rooms);
        EXPECT_EQ(formula(r, "forTotalRoom"), c.nights);
        EXPECT_EQ(formula(r, "forTotalPAX"), c.persons);
    }
    // The name is left unset here: the title, heading and rate do not depend on it.
    PreviousGuestInput in;
    in.first = d1;
    in.last = d2;
    in.category = GuestCategory::Country;
    report::ReportRequest r = previousGuestList(database(), in);
    EXPECT_EQ(r.templateName, "rptPreviousDailyGuestList.rpt");
    EXPECT_EQ(formula(r, "forTitle"), "Date from 05-Jan-2010 to 06-Jan-2010");
    EXPECT_EQ(formula(r, "forCategory"), "Report :  Country Wise");
    EXPECT_EQ(formula(r, "forDoller"), "84.5");
    // A first date after the last finds nothing.
    in.category = GuestCategory::All;
    // 7 January against a last date of 6 January. The total must read \"0\" rather than stay
    // blank, and the empty list must still render.
    in.first = d2.addDays(1);
    r = previousGuestList(database(), in);
    EXPECT_TRUE(column(r, "roomno").isEmpty());
    EXPECT_EQ(formula(r, "forTotalRoom"), "0");
    EXPECT_EQ(formula(r, "forCategory"), "Report :  All Category");
    renders(r);
}

TEST_F(GuestLists, TheGroupListsTakeGroupStaysInHouseAndActiveArrivals)
{
    // DD carries the group, with 0 for a guest without one, and gust tells whether the stay is in
    // the house. Both are set on MasterSub after the stay has been added.
    auto stay = [&](int room, qint64 group, int inHouse) {
        test::StayRow s;
        s.rcard = QStringLiteral("R%1").arg(room);
        s.arrival = kGuestListDay;
        test::addStay(database(), room, s);
        database().exec("UPDATE MasterSub SET DD = ?, gust = ? WHERE roomno = ?", {group, inHouse, room});
    };
    stay(101, 7, 1);
    stay(102, 7, 1);
    stay(103, 0, 1);    // a walk-in
    stay(104, 7, 0);    // left
    stay(2000, 7, 1);   // the house account
    stay(150, 7, 1);    // an extra folio
    database().exec("INSERT INTO tblFolio(Roomno) VALUES(150)");
    // A second guest in room 101, with a registration of his own. The list has a row per guest,
    // not per room, so 101 is expected twice.
    database().exec("INSERT INTO MasterSub(date, roomno, gust, rcard, fname, DD, NewRegNo) VALUES(?, 101, 1, 'R101', "
                    "'SHARER', 7, 'R101-2')",
                    {kGuestListDay});
    const report::ReportRequest inHouse = inHouseGroupList();
    EXPECT_EQ(inHouse.templateName, "rptGroupGuestMaster.rpt");
    EXPECT_EQ(inHouse.windowTitle, "Report");
    // Each of the other four rooms fails one condition only: no group, no longer in house, the
    // house account, or an extra folio.
    EXPECT_EQ(column(inHouse, "roomno"), (QStringList{"101", "101", "102"}));
    renders(inHouse);

    // The builder returns the proof of the one row it added. Updating by it matters for booking 1,
    // whose two counters share a Regno.
    auto booking = [&](int regno, int counter, const QDate& arrival, int arrived, const char* condition) {
        test::ReservationSpec r;
        r.regno = regno;
        r.counter = counter;
        r.arrival = arrival;
        const QString proof = test::addReservation(database(), r);
        database().exec("UPDATE reseSub SET ar = ?, fldCondition = ? WHERE RegProof = ?", {arrived, condition, proof});
    };
    // Booking 2 is added first and arrives first, yet is expected last: the list goes by booking
    // number, not by arrival or by order of entry.
    booking(2, 1, kGuestListDay.addDays(1), 0, "Y");
    booking(1, 1, kGuestListDay.addDays(2), 0, "Y");
    booking(1, 2, kGuestListDay.addDays(2), 0, "Y");
    booking(3, 1, kGuestListDay.addDays(1), 1, "Y");  // arrived
    booking(4, 1, kGuestListDay.addDays(1), 0, "N");  // cancelled
    booking(5, 1, kGuestListDay.addDays(9), 0, "Y");  // after the range
    // Both ends count: the two rows of booking 1 arrive on the very last day of the range.
    const report::ReportRequest expected = expectedGroupList(kGuestListDay, kGuestListDay.addDays(2));
    EXPECT_EQ(expected.templateName, "rptGroupGuest.rpt");
    EXPECT_EQ(column(expected, "Regno"), (QStringList{"1", "1", "2"}));
    // A range the wrong way round yields an empty list and no error.
    EXPECT_TRUE(column(expectedGroupList(kGuestListDay.addDays(2), kGuestListDay), "Regno").isEmpty());
    renders(expected);
}
