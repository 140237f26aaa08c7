// A group's money at check-out: the payment distribution onto the master
// room, the group's itemised bill and the group summary bill, each on this
// workstation's work rows.

#include "foliofixture.h"
#include "support/storedrows.h"
#include "folio/duplicatebill.h"
#include "folio/foliobalance.h"
#include "folio/groupbills.h"
#include "folio/groupcheckout.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"

using namespace hotel;
using namespace hotel::folio;

// Builds a group of four rooms, writes folio lines to it, runs a distribution or builds a bill,
// and compares the stored rows and report formulas with figures worked by hand. Charges and cash
// go through the posting code, while lines it would not shape as needed are inserted into s1
// directly. The group bill is built by one call from a header, whereas the group summary reads
// registrations that listGroupRegistrations must have put on the workstation's work rows first.
// Room 201 stands as the master in the distributions, so the balances of 202 to 204 are the ones
// that move.
class GroupBills : public FolioTest {
protected:
    void prepare() override
    {
        // The base fixture has to be prepared first, since the rooms and the update below go into
        // the database it sets up.
        FolioTest::prepare();
        for (int room : {201, 202, 203, 204}) {
            test::StayRow s;
            s.group = 77;
            addGuestRoom(room, s);
        }
        // Known values that later checks read back: Checko 45 appears as CheckoRate on the
        // transfer lines, roomc 0 as their cto, and two persons a room feed the summary's head
        // count.
        database().exec("UPDATE Master SET person = 2, Checko = 45, roomc = 0 WHERE DD = 77");
    }
    // Posts one charge through the real posting code. A failed ASSERT in a helper returns from the
    // helper alone, so the calling test runs on and its later figures fail as well.
    void post(int room, const char* amount, const char* code = "SR002")
    {
        ASSERT_EQ(postToFolio(database(), clerk(), charge(room, QString::fromLatin1(code), "TRANS", amount)).kind,
                  PostingResult::Saved);
    }
    // The word "Cash" is stored with the line and comes back in the summary's payment list, as in
    // "4000(Cash)".
    void payCash(int room, const char* amount)
    {
        ASSERT_EQ(postToFolio(database(), clerk(), pay(room, "Cash", "SP004", amount)).kind, PostingResult::Saved);
    }
    // Reads the balance from the database at each call, so it shows what a distribution has just
    // written.
    Money balanceOf(int room) { return roomBalance(database(), room).balance(); }
    static QString formula(const report::ReportRequest& r, const char* name)
    {
        return report::formulaValue(r.formulas, QString::fromLatin1(name));
    }
};

TEST_F(GroupBills, TheDistributionMovesEveryOtherRoomsBalanceOntoTheMasterRoom)
{
    post(201, "1000");
    post(202, "1250.50");
    payCash(203, "300");  // 203 has paid more than it owes
    // 204 owes nothing: no pair for it.
    const DistributionResult r = distributeGroupPayment(database(), clerk(), 201);
    EXPECT_EQ(r.kind, DistributionResult::Distributed);
    EXPECT_EQ(r.pairs, 2);
    // The result names every other room of the group, 204 included, although 204 gets no pair;
    // rooms and pairs therefore differ in number here.
    EXPECT_EQ(r.rooms, (QVector<int>{202, 203, 204}));

    struct Line {
        int room;
        const char* scode;
        const char* sname;
        const char* ammount;
        const char* credit;
    };
    // The master's line comes first in each pair. A room that owes is credited under SPT05 and the
    // master charged under n; for 203, which is 300 in credit, the two codes and sides change
    // places.
    const Line expected[] = {
        {201, "n", "Service From: 202", "1250.5", "0"},   {202, "SPT05", "Payment From: 201", "0", "1250.5"},
        {201, "SPT05", "Payment From: 203", "0", "300"}, {203, "n", "Service From: 201", "300", "0"},
    };
    const RecordSet lines = database().query(
        "SELECT roomno, scode, Sname, ammount, credit, fldAdd, payment, billno, trbillno, userid, fldShiftId, "
        "CheckoRate, itemid FROM s1 WHERE scode IN ('n', 'SPT05') ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines.at(i, 0).toInt(), expected[i].room);
        EXPECT_EQ(lines.at(i, 1).toString(), expected[i].scode);
        EXPECT_EQ(lines.at(i, 2).toString(), expected[i].sname);
        // Compared as Money and not as text, so a stored 1250.5000 would still equal 1250.5.
        EXPECT_EQ(Money::fromSql(lines.at(i, 3)), M(expected[i].ammount));
        EXPECT_EQ(Money::fromSql(lines.at(i, 4)), M(expected[i].credit));
        EXPECT_EQ(lines.at(i, 5).toString(), "RT");
        EXPECT_EQ(lines.at(i, 6).toString(), "N");
        // Each line is filed under the card of the room it stands on, not under the master's card
        // for both halves of a pair.
        EXPECT_EQ(lines.at(i, 7).toString(), rcardOf(expected[i].room));
        EXPECT_EQ(lines.at(i, 8).toString(), QString::number(expected[i].room));
        EXPECT_EQ(lines.at(i, 9).toString(), "CLERK");
        EXPECT_EQ(lines.at(i, 10).toInt(), 2);
        EXPECT_EQ(lines.at(i, 11).toDouble(), 45);
        // The four lines take one unbroken run of item ids, which is also what makes ORDER BY
        // itemid give the pairs in order.
        if (i > 0) {
            EXPECT_EQ(lines.at(i, 12).toLongLong(), lines.at(i - 1, 12).toLongLong() + 1);
        }
    }
    for (int room : {202, 203, 204})
        EXPECT_EQ(balanceOf(room), Money()) << room;
    // 1000 of its own, plus 1250.50 taken over from 202, less the 300 that 203 had paid too much.
    EXPECT_EQ(balanceOf(201), M("1950.50"));

    // A second run finds nothing left to move.
    EXPECT_EQ(distributeGroupPayment(database(), clerk(), 201).pairs, 0);
    // Still the four lines of the first run: with 202 to 204 at zero, no new pair is written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode IN ('n', 'SPT05')"), 4);
}

TEST_F(GroupBills, ADistributionWithoutAMasterStayOrOtherRoomsWritesNothing)
{
    addGuestRoom(101);  // in house, in no group
    EXPECT_EQ(distributeGroupPayment(database(), clerk(), 101).kind, DistributionResult::NoMasterStay);
    // Marks the three other stays as departed, leaving the master alone in the group. The 100
    // charged to 201 next shows that a balance on the master itself produces no transfer line.
    database().exec("UPDATE Master SET gust = 0 WHERE roomno IN (202, 203, 204)");
    post(201, "100");
    EXPECT_EQ(distributeGroupPayment(database(), clerk(), 201).kind, DistributionResult::NoOtherRooms);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode IN ('n', 'SPT05')"), 0);
}

// A stay that left after the window's look-up is not handed a line: the
// stays are read again under the rooms' locks.
TEST_F(GroupBills, ARoomWhoseStayLeftIsSkipped)
{
    post(202, "500");
    post(203, "700");
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 203");
    const DistributionResult r = distributeGroupPayment(database(), clerk(), 201);
    // Only 202 gets a pair. The master ends at 500 and not at 1200, so the 700 of the departed
    // stay was not taken over.
    EXPECT_EQ(r.pairs, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 203 AND scode IN ('n', 'SPT05')"), 0);
    EXPECT_EQ(balanceOf(201), M("500"));
}

TEST_F(GroupBills, TheDistributionSendsAsManyStatementsWhateverTheGroupsSize)
{
    // The first lambda sets the group's size and the second is the work whose statements are
    // counted. A query sent once per room would make the count grow with the group and fail here.
    test::expectSameStatementCount(
        database(),
        [&](int size) { growGroup(size, 77); },
        [&] { distributeGroupPayment(database(), clerk(), 201); });
}

TEST_F(GroupBills, TheGroupBillListsEveryRegistrationsLinesButTheTransfers)
{
    post(201, "1000");
    post(202, "234.56");
    post(203, "200", "SR003");  // a refund: printed as a charge, left out of the total
    // Turns the one line room 201 has so far into a no-show dated the 16th, which the bill prints
    // on the 15th. It must run before the distribution: the update matches by room alone and would
    // recode the master's transfer lines too.
    seed("UPDATE s1 SET scode = 'SN001', date = ? WHERE roomno = 201", {QDate(2026, 12, 16)});
    distributeGroupPayment(database(), clerk(), 201);
    // A departed stay of the group still counts.
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 204");
    post(201, "0.01");  // a charge posted on the master after the distribution
    // Finds the line by its amount, 0.01, which no other line has, and moves it closed to the
    // departed room 204. The bill must therefore pick up closed lines and registrations no longer
    // in house.
    seed("UPDATE s1 SET roomno = 204, billno = ?, close = 1 WHERE ammount = 0.01", {rcardOf(204)});
    // A sharing guest of the master room who has left is not named.
    test::addGuest(database(), 201, rcardOf(201), "MRS.", "JANE", "SMITH", "P2", rcardOf(201) + "2");
    database().exec("UPDATE MasterSub SET gust = 0, nat = 'FRENCH' WHERE fname = 'JANE'");

    GroupBillHeader h;
    h.roomText = QStringLiteral("201");
    h.groupRcard = rcardOf(201);
    h.groupNo = 77;
    h.userId = QStringLiteral("CLERK");
    const report::ReportRequest r = groupBillReport(database(), h);
    EXPECT_EQ(r.templateName, "rptGuestBillSpecial.rpt");
    // One work row per registration of the group, the departed 204 among them, all under this
    // workstation's name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRcard WHERE fldWorkstation = ?", {database().workstation()}), 4);
    const RecordSet lines = database().query(r.selection, r.params);
    ASSERT_EQ(lines.rowCount(), 4);  // 1000, 234.56, the refund, 0.01: no transfer line
    EXPECT_EQ(lines.date(1), QDate(2026, 12, 15));  // the no-show charge, a day earlier
    // Column 8 is the running balance, so the last row holds the sum of all: 1000 + 234.56 + 200 +
    // 0.01 = 1434.57, the refund counted as a charge.
    EXPECT_EQ(Money::fromSql(lines.at(3, 8)), M("1434.57"));
    // The running total of 1434.57 less the refund of 200, which is shown in a formula of its own.
    EXPECT_EQ(formula(r, "forTotalAmount"), "1234.57");
    EXPECT_EQ(formula(r, "forGuestRefund"), "200.00");
    // The balance keeps the refund in and is taken to the whole Taka: 1434.57 becomes 1435.00. The
    // words below spell the 1234.57 total instead.
    EXPECT_EQ(formula(r, "forBalanceAmount"), "1435.00");
    EXPECT_EQ(formula(r, "forTakaInWord"), "One Thousand Two Hundred Thirty Four Taka And Fifty Seven Poisa Only");
    EXPECT_EQ(formula(r, "forAfterDisRate"), "5000.00 ++");
    EXPECT_EQ(formula(r, "forRoomNo"), "201");
    EXPECT_EQ(formula(r, "forGname"), "MR.  JOHN  SMITH");
    EXPECT_EQ(formula(r, "forGname2"), "");
    EXPECT_EQ(formula(r, "forNationality").contains("FRENCH"), false);
}

// The nationalities of the bill's guests: each stored value once, as it is
// stored, joined, and only the whole list trimmed; alike on the group bill of
// the guests in house and on its duplicate of the guests who have left.
TEST_F(GroupBills, EachStoredNationalityIsListedOnceAndOnlyTheListIsTrimmed)
{
    post(201, "1000");
    const QString card = rcardOf(201);
    test::addGuest(database(), 201, card, "MS.", "ANN", "LEE", "P2", card + "A");
    test::addGuest(database(), 201, card, "MS.", "BEN", "LEE", "P3", card + "B");
    // John's NewRegNo ends in 0, which sorts before the A and B given for Ann and Ben. The
    // expected lists name his value first, so the order of the guests is fixed.
    database().exec("UPDATE MasterSub SET NewRegNo = ? WHERE fname = 'JOHN' AND rcard = ?", {card + "0", card});
    // The comparison is on the stored text, blanks included. In the second case " BRITISH" and
    // "BRITISH" count as two values, and trimming the joined list removes just its outer blanks.
    // In the last, the empty value is kept as an entry, which leaves the leading comma.
    const struct {
        const char *john, *ann, *ben, *list;
    } cases[] = {
        {"BRITISH", "FRENCH", "BRITISH", "BRITISH, FRENCH"},
        {" BRITISH", "BRITISH", "FRENCH ", "BRITISH, BRITISH, FRENCH"},
        {"BRITISH ", "BRITISH ", "FRENCH", "BRITISH , FRENCH"},
        {"", "FRENCH", "", ", FRENCH"},
    };
    for (const bool departed : {false, true}) {
        // The guests and their stay change state together, so each pass sees a registration that
        // is wholly in house or wholly departed.
        database().exec("UPDATE MasterSub SET gust = ? WHERE rcard = ?", {departed ? 0 : 1, card});
        database().exec("UPDATE Master SET gust = ? WHERE rcard = ?", {departed ? 0 : 1, card});
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 [%2|%3|%4]").arg(departed ? "duplicate" : "in house", c.john, c.ann, c.ben).toStdString());
            for (const auto& [name, nat] : {std::pair{"JOHN", c.john}, {"ANN", c.ann}, {"BEN", c.ben}})
                database().exec("UPDATE MasterSub SET nat = ? WHERE fname = ? AND rcard = ?",
                                {QString::fromLatin1(nat), QString::fromLatin1(name), card});
            report::ReportRequest r;
            // The duplicate is built from the card, the rate and the user alone; the in-house bill
            // also needs the room text and the group number. Both must give the same list for the
            // same guests.
            if (departed) {
                DuplicateGroupBill d{card, *Money::parse("84.5"), QStringLiteral("CLERK")};
                r = duplicateGroupBillReport(database(), d);
            } else {
                GroupBillHeader h{QStringLiteral("201"), card, 77, *Money::parse("84.5"), QStringLiteral("CLERK")};
                r = groupBillReport(database(), h);
            }
            EXPECT_EQ(formula(r, "forNationality"), c.list);
        }
    }
}

TEST_F(GroupBills, TheGroupBillShowsCompanyCreditBesideTheWholeBalance)
{
    post(201, "3500.40");
    // A company credit, marked by SP007 with the payment word Com, on another room than the
    // charge: the bill has to gather it from the whole group.
    seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, "
                    "service, tax, Bfast) VALUES(9001, ?, ?, 202, 'Company', 0, 2000, 'SP007', 'Com', 0, 0, 0, 'N')",
                    {QDate(2026, 12, 17), rcardOf(202)});
    GroupBillHeader h{QStringLiteral("201"), rcardOf(201), 77, *Money::parse("84.5"), QStringLiteral("CLERK")};
    const report::ReportRequest r = groupBillReport(database(), h);
    // The 2000 is already off the balance: 3500.40 - 2000 = 1500.40, shown as 1500.00 to the whole
    // Taka. The text beside it names the credit and is not to be subtracted again; the paid figure
    // below leaves it out.
    EXPECT_EQ(formula(r, "forBalanceAmount"), "1500.00, Company Credit: 2000 /=");
    EXPECT_EQ(formula(r, "forCredit"), "0.00");
    EXPECT_EQ(formula(r, "forExchRate"), "TK.  84.5");
    // Every digit of the rate: six significant digits cut 117.2543 to 117.254.
    h.dollarRate = *Money::parse("117.2543");
    EXPECT_EQ(formula(groupBillReport(database(), h), "forExchRate"), "TK.  117.2543");
}

// Two desks printing group bills at the same moment keep their own rows.
TEST_F(GroupBills, TwoWorkstationsPrintingGroupBillsKeepTheirOwnRows)
{
    post(201, "1000");
    test::StayRow other;
    other.group = 88;
    addGuestRoom(301, other);
    post(301, "50");
    // A second connection to the same database under another workstation name, which is what
    // separates the two desks' work rows.
    auto second = Database::open(settings());
    second->setWorkstation(QStringLiteral("DESK-2"));
    groupBillReport(database(), {QStringLiteral("201"), rcardOf(201), 77, Money(), QStringLiteral("CLERK")});
    const report::ReportRequest r2 =
        groupBillReport(*second, {QStringLiteral("301"), rcardOf(301), 88, Money(), QStringLiteral("CLERK")});
    // Read after the second desk has printed, so a print that cleared or mixed the shared tables
    // would show here as a missing or extra row.
    const RecordSet mine = database().query(guestBillSelection(), {database().workstation()});
    ASSERT_EQ(mine.rowCount(), 1);
    EXPECT_EQ(Money::fromSql(mine.at(0, 4)), M("1000"));
    EXPECT_EQ(second->query(r2.selection, r2.params).rowCount(), 1);
    // The summary, too, still works on the first desk's registrations: 1000, without the 50 of
    // group 88.
    EXPECT_EQ(groupSummary(database()).amount, M("1000"));
}

TEST_F(GroupBills, TheSummaryBillSumsTheGroupsChargesAndCredits)
{
    database().exec("UPDATE Master SET person = 1 WHERE roomno = 204");
    post(201, "5000", "SR001");
    post(202, "5000", "SR001");
    post(203, "512.6");
    post(203, "500", "SR003");
    payCash(201, "4000");
    seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, close, service, "
                    "tax, Bfast) VALUES(9001, ?, ?, 202, 'Discount', 0, 250.5, 'D0001', 0, 0, 0, 'N')",
                    {QDate(2026, 12, 17), rcardOf(202)});
    // groupSummary is given no card or group number, so the registrations have to be listed for
    // this workstation before it is called.
    listGroupRegistrations(database(), rcardOf(201), 77);
    const SummaryBill s = groupSummary(database());
    // 5000 + 5000 + 512.6; the SR003 refund of 500 is kept apart from the charges.
    EXPECT_EQ(s.amount, M("10512.6"));
    EXPECT_EQ(s.refunds, M("500"));
    EXPECT_EQ(s.adjustments, M("250.5"));
    EXPECT_EQ(s.payments, M("4000"));
    // 10512.6 - 250.5 - 4000 = 6262.10, with the refund left out. The words and the printed grand
    // total then show 6262, the whole Taka.
    EXPECT_EQ(s.balance, M("6262.10"));
    // Two persons each in 201, 202 and 203, and the one set for 204 above.
    EXPECT_EQ(s.persons, 7);
    EXPECT_EQ(s.rooms, "Group Rooms: 201,202,203,204");
    EXPECT_EQ(s.paymentList, "17-Dec-2026: 4000(Cash)");
    EXPECT_EQ(s.words, "Six Thousand Two Hundred Sixty Two Taka Only.");

    SummaryHeader h;
    h.rcard = rcardOf(201);
    h.registrationNo = QStringLiteral("R-1");
    h.roomText = QStringLiteral("201");
    h.userId = QStringLiteral("CLERK");
    h.businessDate = QDate(2026, 12, 17);
    h.now = QTime(14, 5, 9);
    const report::ReportRequest r = summaryBillReport(database(), h);
    EXPECT_EQ(r.templateName, "rptPeskRoomBill.rpt");
    EXPECT_EQ(r.subReports.size(), 3);
    EXPECT_EQ(formula(r, "forDeparture"), "17-Dec-2026   02:05:09 PM");
    EXPECT_EQ(formula(r, "forAdjDis"), "250.5");
    EXPECT_EQ(formula(r, "forGrandTotal"), "6,262");
    EXPECT_EQ(formula(r, "forRefund"), "500");
    EXPECT_EQ(formula(r, "forRegistrationNo"), "R-1");
    const RecordSet rent = database().query(r.selection, r.params);
    ASSERT_EQ(rent.rowCount(), 1);
    // Two rooms' rents of 5000 on the same day fall together into one printed row with a quantity
    // of 2.
    EXPECT_EQ(rent.number("quantity"), 2);
}

// Forty four-digit rooms: the group check-out's summary cuts its rooms text
// after its 200th character, the prefix counted; the duplicate bill's
// summary prints the same group's rooms whole.
TEST_F(GroupBills, TheSummaryRoomsTextIsCutOnlyWhereItsPrintCutsIt)
{
    QStringList joined;
    for (int room = 1001; room <= 1040; ++room) {
        test::StayRow s;
        s.group = 99;
        addGuestRoom(room, s);
        joined << QString::number(room);
    }
    const QString comma = QStringLiteral("Group Rooms: ") + joined.join(QLatin1Char(','));
    const QString commaBlank = QStringLiteral("Group Rooms: ") + joined.join(QStringLiteral(", "));
    // 13 characters of prefix, 40 rooms of 4 digits and 39 commas make 212. Cut at 200, the text
    // ends inside a number: 1001 to 1037 with their commas fill 185 places after the prefix, and
    // two digits of 1038 follow.
    ASSERT_EQ(comma.size(), 212);
    const struct {
        const char* print;
        // Held as a function so that each report is built inside the loop, under its own trace;
        // the check-out entry lists the registrations first because its summary reads them.
        std::function<report::ReportRequest()> request;
        QString rooms;
    } prints[] = {
        {"group check-out",
         [&] {
             listGroupRegistrations(database(), rcardOf(1001), 99);
             SummaryHeader h;
             h.rcard = rcardOf(1001);
             h.roomText = QStringLiteral("1001");
             h.userId = QStringLiteral("CLERK");
             h.businessDate = QDate(2026, 12, 17);
             h.now = QTime(14, 5, 9);
             return summaryBillReport(database(), h);
         },
         comma.left(200)},
        {"duplicate bill", [&] { return duplicateSummaryReport(database(), rcardOf(1001), 1001, "CLERK"); },
         commaBlank},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.print);
        EXPECT_EQ(formula(p.request(), "forSubRoom"), p.rooms);
    }
}

TEST_F(GroupBills, ARegistrationOutsideAGroupGivesAnEmptySummary)
{
    addGuestRoom(101);
    post(101, "100");
    // With group number 0 no registration is listed, so the 100 just posted stays out of the
    // summary. The head count is still 1, and a zero balance gets the fixed phrase in place of
    // words.
    EXPECT_EQ(listGroupRegistrations(database(), rcardOf(101), 0), 0);
    const SummaryBill s = groupSummary(database());
    EXPECT_EQ(s.balance, Money());
    EXPECT_EQ(s.persons, 1);
    EXPECT_EQ(s.rooms, QString());
    EXPECT_EQ(s.words, "Zero/Minus figure...");
}

TEST_F(GroupBills, TheSummarySendsAsManyStatementsWhateverTheGroupsSize)
{
    // Listing and summary are counted together, so a query per room in either of them would fail
    // the check.
    test::expectSameStatementCount(
        database(),
        [&](int size) { growGroup(size, 77); },
        [&] {
            listGroupRegistrations(database(), rcardOf(201), 77);
            summaryBillReport(database(), SummaryHeader{rcardOf(201), {}, {}, {}, false, QStringLiteral(","),
                                                        QDate(2026, 12, 17), QTime(12, 0)});
        });
}

// The group bill's totals are their two-decimal texts, as FormatMoney shows
// them: a charge of 1000.125 totals 1000.13, a half away from zero.
TEST_F(GroupBills, TheGroupBillsTotalsAreTheirTwoDecimalTexts)
{
    // The fraction sits in the tax column: 1000 + 0.125 = 1000.125. Rounding halves to the even
    // digit would give 1000.12, so the expected 1000.13 tells the two rules apart.
    seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, "
         "service, tax, Bfast) VALUES(9002, ?, ?, 201, 'Minibar', 1000, 0, 'SR002', '', 0, 0.125, 0, 'N')",
         {QDate(2026, 12, 17), rcardOf(201)});
    const GroupBillHeader h{QStringLiteral("201"), rcardOf(201), 77, Money(), QStringLiteral("CLERK")};
    const report::ReportRequest r = groupBillReport(database(), h);
    EXPECT_EQ(formula(r, "forTotalAmount"), "1000.13");
    EXPECT_EQ(formula(r, "forTotalBill"), "1000.13");
}

// Each line of a pair carries the stay of its own room, read back whole:
// the master's line the master's stay, the other room's line its own.
TEST_F(GroupBills, EachDistributionLineCarriesTheStayOfItsOwnRoom)
{
    // Gives 202 values that differ from the master's in each of these columns, so a line carrying
    // the wrong stay shows at once. The doubled quote is SQL's escape for one quote, and the
    // stored name O'NEIL must pass into s1 intact.
    database().exec("UPDATE Master SET gname2 = 'MRS.', fname = 'ANNA', lname = 'O''NEIL', Passport_No = 'PX202', "
                    "nat = 'IRISH', nameco = 'ACME', gtype = 'COMPANY', Checko = 80, roomc = 3 WHERE roomno = 202");
    post(202, "1250.50");
    const DistributionResult r = distributeGroupPayment(database(), clerk(), 201);
    ASSERT_EQ(r.pairs, 1);
    const QStringList rows = test::storedRows(
        database(),
        "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, CheckoRate, nat, fldAdd, cto, payment, "
        "close, nameco, service, tax, scode, trbillno, paid_out, gtype, userid, fldShiftId, MgRemarks, GstRemarks "
        "FROM s1 WHERE scode IN ('n', 'SPT05') ORDER BY itemid");
    const QString day = variantText(QVariant(QDate(2026, 12, 17)));
    // The master's line comes first. Checko and roomc of each stay arrive as checkorate and cto,
    // 45 and 0 against 80 and 3, while clerk, shift and date are the same on both lines.
    EXPECT_EQ(rows, QStringList({
        "date=" + day + " | billno=" + rcardOf(201) + " | roomno=201 | name=MR. JOHN SMITH | passno=P1234567 | "
        "sname=Service From: 202 | ammount=1250.5 | credit=0 | checkorate=45 | nat=BRITISH | fldadd=RT | cto=0 | "
        "payment=N | close=0 | nameco=N/A | service=0 | tax=0 | scode=n | trbillno=201 | paid_out=0 | gtype=WALK-IN | "
        "userid=CLERK | fldshiftid=2 | mgremarks=N/A | gstremarks=N/A",
        "date=" + day + " | billno=" + rcardOf(202) + " | roomno=202 | name=MRS. ANNA O'NEIL | passno=PX202 | "
        "sname=Payment From: 201 | ammount=0 | credit=1250.5 | checkorate=80 | nat=IRISH | fldadd=RT | cto=3 | "
        "payment=N | close=0 | nameco=ACME | service=0 | tax=0 | scode=SPT05 | trbillno=202 | paid_out=0 | "
        "gtype=COMPANY | userid=CLERK | fldshiftid=2 | mgremarks=N/A | gstremarks=N/A"}));
}
