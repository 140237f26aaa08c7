// The split folio's three bills: the company bill of a room, the guest bill of
// the ticked lines and the print of one split bill; their rows with the
// running balance, their figures and texts, and what each leaves out.

#include "foliofixture.h"
#include "folio/billwords.h"
#include "folio/splitbills.h"
#include "folio/splitfolio.h"
#include "reportengine/reportlayout.h"
#include "support/builders.h"

using namespace hotel;
using namespace hotel::folio;
using hotel::test::FolioLineSpec;

namespace {

// Seeds folio lines of room 305 into s1, has one of the three bill builders run, and checks what
// it leaves behind: the rows in tblGuestBill and the formula texts in the returned request. Rows
// belong to a workstation, and a new bill replaces those of the one before, so rows() shows the
// latest bill. A split bill takes one step more, since its lines must first go through the work
// table into a numbered bill. A bill that is made leaves an audit row, and one refused for want of
// a stay or a bill number leaves none.
const QString kSplitBillsCard = QStringLiteral("202612150305");

class SplitBillsTest : public FolioTest {
protected:
    // The room has to exist before the UPDATE, which would otherwise match no row and fail
    // silently. The rate of 44.5 is an exact half, so the printed 44 shows which way it is
    // rounded.
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(305);
        database().exec("UPDATE Master SET rate = 44.5, person = 2, room = 'DELUXE', TravelAgency = 0 "
                        "WHERE roomno = 305");
    }
    // A folio line of room 305 on the company bill unless cto says otherwise.
    qint64 line(const char* code, hotel::test::Taka amount, hotel::test::Taka credit = 0, hotel::test::Taka service = 0, hotel::test::Taka tax = 0,
                int cto = 1, const char* sname = "Line")
    {
        FolioLineSpec l;
        l.room = 305;
        l.billno = kSplitBillsCard;
        l.scode = QString::fromLatin1(code);
        l.ammount = amount;
        l.credit = credit;
        l.service = service;
        l.tax = tax;
        l.sname = QString::fromLatin1(sname);
        // The no-show test depends on this date: a line of the 17th has to print under the 16th.
        l.date = QDate(2026, 12, 17);
        const qint64 id = test::addFolioLine(database(), l);
        // The bill side is set in a second statement, keyed by the id the insert returned. A cto
        // of 1 puts the line on the company bill, 0 on the guest bill.
        seed("UPDATE s1 SET cto = ? WHERE itemid = ?", {cto, id});
        return id;
    }
    // This workstation's bill rows: "Sname amount service tax credit balance".
    QStringList rows()
    {
        // The order by itemid matters because each balance builds on the row above. Without the
        // workstation filter the rows of another desk would mix in.
        const RecordSet rs = database().query(
            "SELECT Sname, ammount, service, tax, credit, balance FROM tblGuestBill WHERE fldWorkstation = ? "
            "ORDER BY itemid",
            {database().workstation()});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells{rs.rows().at(r).value(0).toString()};
            // Column 0 is the name; columns 1 to 5 are money, brought to two decimals so that a
            // stored 5000 compares as 5000.00.
            for (int c = 1; c < 6; ++c)
                cells << Money::fromSql(rs.rows().at(r).value(c)).toString(2);
            out << cells.join(' ');
        }
        return out;
    }
    static QString formula(const split::BillPrint& p, const char* name)
    {
        return report::formulaValue(p.request.formulas, QString::fromLatin1(name));
    }
    // The 110 is the exchange rate, which the heading prints as "TK.  110".
    split::BillPrint company() { return split::companyBill(database(), clerk(), {305, QStringLiteral("305"), Money::fromTaka(110)}); }
    // The ticked ids alone choose the lines. The guests and the selected flags run in parallel,
    // one flag for each name, and feed only the name heading.
    split::BillPrint guest(const QVector<qint64>& ticked, const QStringList& guests = {"MR. JOHN SMITH"},
                           const QVector<bool>& selected = {true})
    {
        split::GuestBillInput in;
        in.room = {305, QStringLiteral("305"), Money::fromTaka(110)};
        in.ticked = ticked;
        in.guests = guests;
        in.selected = selected;
        return split::guestBill(database(), clerk(), in);
    }
    // The lines moved into the registration's next split bill; its number.
    int splitOff(const QVector<qint64>& ids)
    {
        // The fill must come first, because serviceSplit moves lines out of the work table. It
        // goes by registration and not by room, so a line posted in room 306 under the same card
        // can be split as well.
        split::fillByRegistration(database(), kSplitBillsCard);
        return split::serviceSplit(database(), clerk(), {305, kSplitBillsCard}, ids).billNo;
    }
    split::BillPrint print(int billNo)
    {
        // The bill number travels as text, so that a missing one can be an empty string, as the
        // test of refused prints uses it.
        return split::splitBillPrint(database(), clerk(), {kSplitBillsCard, QString::number(billNo), 305, Money::fromTaka(110)});
    }
};

}  // namespace

// Seven kinds of line go in with three that must stay out: one of the guest bill, one voided and
// one closed. The rows, the figures and the heading are then checked from the same bill.
TEST_F(SplitBillsTest, TheCompanyBillListsTheRoomsOpenCompanyLinesWithTheirFigures)
{
    line("SR001", 5000, 0, 500, 825, 1, "Room Rent");
    line("SR002", 1000, 0, 100, 165, 1, "Transport");
    line("SR003", 200, 0, 0, 0, 1, "Refund");
    line("SP004", 0, 2000, 0, 0, 1, "Cash");
    line("D0001", 0, 100, 10, 16.5_tk, 1, "Discount");
    line("SR001", 1000, 0, 0, 0, 1, "Day Use");
    line("SR002", 300, 0, 0, 0, 0, "Guest's own");                    // guest bill
    seed("UPDATE s1 SET Bfast = 'Y' WHERE itemid = ?", {line("SR002", 400)});   // voided
    seed("UPDATE s1 SET close = 1 WHERE itemid = ?", {line("SR002", 500)});    // closed

    const split::BillPrint p = company();
    ASSERT_EQ(p.kind, split::BillPrint::Ready);
    // Charges raise the balance by amount, service and tax together: 5000 + 500 + 825 gives 6325.
    // A payment or an adjustment shows its credit as a negative amount, and the discount's service
    // and tax turn negative too, so it takes off 100 + 10 + 16.50 = 126.50.
    EXPECT_EQ(rows(), QStringList({"Room Rent 5000.00 500.00 825.00 0.00 6325.00",
                                   "Transport 1000.00 100.00 165.00 0.00 7590.00",
                                   "Refund 200.00 0.00 0.00 0.00 7790.00",
                                   "Cash -2000.00 0.00 0.00 2000.00 5790.00",
                                   "Discount -100.00 -10.00 -16.50 100.00 5663.50",
                                   "Day Use 1000.00 0.00 0.00 0.00 6663.50"}));
    EXPECT_EQ(p.request.templateName, "rptGuestBillBalance.rpt");
    EXPECT_EQ(p.request.windowTitle, "Guest Billl");
    // The figures have to meet the last running balance. Charges are 6325 + 1265 + 1000 = 8590;
    // less the adjustment of 126.50 they make 8463.50; plus the refund of 200 and less the 2000
    // paid, 6663.50 is left, which is the balance of the last row.
    const std::pair<const char*, const char*> expected[] = {
        {"forTotalAmount", "8,590"},      // the charges without the refund
        {"forTotalBill", "8,464"},        // less the adjustment, 8463.50 to the whole Taka
        {"forCredit", "2,000"},
        {"forAdjDis", "126.50"},
        {"forGuestRefund", "200"},
        {"forBalanceAmount", "6,663.50"},
        {"forTakaInWord", "Eight Thousand Four Hundred Sixty Four"},
        {"forNoOfNight", "1"},            // "Day Use" is no night
        {"forRoomNo", "305"},
        {"forRegistrationNo", "202612150305"},
        {"forGname", "MR.  JOHN  SMITH"},
        {"forNationality", "BRITISH"},
        {"forPassportNo", ""},
        {"forRakRate", "44"},             // halves to the even Taka
        {"forDiscount", ""},
        {"forAfterDis", "Room Rate BDT: "},
        {"forAfterDisRate", "5000.00 ++"},
        {"forExchRate", "TK.  110"},
        {"forRoomType", "DELUXE"},
        {"forNumberOfPerson", "2"},
        {"forCheckout", ""},
        {"forCashier", "CLERK Name (Clerk)"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(formula(p, name), QString::fromLatin1(value)) << name;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Guest Bill Split' AND "
                    "fldAction = 'Company Bill Preview' AND fldWhat = 'Bill Preview Room No. : 305'"),
              1);
}

TEST_F(SplitBillsTest, TheCompanyBillsRefundIsTakenOverTheLinesItLists)
{
    // A refund of the room's company bill booked under another card is listed
    // and raises the balance, so the totals take it out too.
    FolioLineSpec l;
    // The spec is filled by hand because line() puts every line under the room's own card, and
    // this one needs another.
    l.room = 305;
    l.billno = QStringLiteral("202612150999");
    l.scode = QStringLiteral("SR003");
    l.ammount = 250;
    l.date = QDate(2026, 12, 17);
    seed("UPDATE s1 SET cto = 1 WHERE itemid = ?", {test::addFolioLine(database(), l)});
    line("SR002", 1000);
    line("SR003", 70, 0, 0, 0, 0);  // a guest-bill refund is not this bill's
    const split::BillPrint p = company();
    // Only the 250 counts as refund, since the 70 has cto 0. With the charge of 1000 the balance
    // becomes 1,250.00, while the total amount stays at 1,000.
    EXPECT_EQ(formula(p, "forGuestRefund"), "250");
    EXPECT_EQ(formula(p, "forTotalAmount"), "1,000");
    EXPECT_EQ(formula(p, "forBalanceAmount"), "1,250.00");
}

// With 4000 charged and 500 paid in cash, an SP007 line of 1000 is read by its payment text. Under
// a bank's name it is company credit: its amount stands in place of the balance and the credit
// stays 500. As a cheque it is an ordinary payment, so the credit is 1,500 and the balance
// 2,500.00.
TEST_F(SplitBillsTest, CompanyCreditReplacesTheBalanceUnlessItIsACheque)
{
    struct Case {
        const char* payment;
        const char* balance;
        const char* credit;
    } cases[] = {{"City Bank", "Company Credit: 1,000 /=", "500"}, {"Cheque", "2,500.00", "1,500"},
                 {"CHEQUE", "2,500.00", "1,500"}};  // a cheque in any letter case, on both databases
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        // Each case starts from an empty ledger; lines of the case before would add to the credit
        // and the balance.
        seed("DELETE FROM s1");
        line("SR002", 4000);
        line("SP004", 0, 500);
        seed("UPDATE s1 SET payment = ? WHERE itemid = ?", {QString::fromLatin1(c.payment),
                                                                       line("SP007", 0, 1000)});
        const split::BillPrint p = company();
        EXPECT_EQ(formula(p, "forBalanceAmount"), QString::fromLatin1(c.balance));
        EXPECT_EQ(formula(p, "forCredit"), QString::fromLatin1(c.credit));
    }
}

TEST_F(SplitBillsTest, ACompanyBillWithoutLinesPrintsZerosAndANoShowPrintsTheNightBefore)
{
    // The room's only line has cto 0, so the company bill is made but has nothing to list. Its
    // figures then print as zeros, where the guest and split bills print blanks.
    line("SR002", 900, 0, 0, 0, 0);
    split::BillPrint p = company();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(formula(p, "forBalanceAmount"), "0.00");
    EXPECT_EQ(formula(p, "forTotalAmount"), "0");
    EXPECT_EQ(formula(p, "forTakaInWord"), "Zero/Minus");

    // The line is dated the 17th and the bill row carries the 16th, yet a no-show adds nothing to
    // the number of nights.
    const qint64 noShow = line("SN001", 40);
    p = company();
    EXPECT_EQ(database().scalar("SELECT date FROM tblGuestBill WHERE itemid = ?", {noShow}).toDate(),
              QDate(2026, 12, 16));
    EXPECT_EQ(formula(p, "forNoOfNight"), "0");
    EXPECT_EQ(formula(p, "forTakaInWord"), "Forty");
    // An amount of 0.40 comes to no whole Taka, so the words are the same as for a bill of zero.
    seed("UPDATE s1 SET ammount = 0.4 WHERE itemid = ?", {noShow});
    EXPECT_EQ(formula(company(), "forTakaInWord"), "Zero/Minus");
}

TEST_F(SplitBillsTest, TheHeadingNamesTheFirstThreeGuestsAndAnUpgrade)
{
    // The room already has JOHN SMITH, so these make four guests. BEN takes the third and last
    // name place and CAT gets none, but CAT's nationality still reaches the heading.
    for (const char* n : {"ANN", "BEN", "CAT"})
        test::addGuest(database(), 305, kSplitBillsCard, "MS.", QString::fromLatin1(n), "LEE", "P1", kSplitBillsCard + n);
    database().exec("UPDATE MasterSub SET nat = 'BANGLADESHI' WHERE fname = 'CAT'");
    database().exec("UPDATE Master SET upgrade = 1, discount = 10 WHERE roomno = 305");
    line("SR002", 100);
    const split::BillPrint p = company();
    EXPECT_EQ(formula(p, "forGname"), "MR.  JOHN  SMITH");
    EXPECT_EQ(formula(p, "forGname3"), "MS.  BEN  LEE");
    // ANN and BEN have no nationality: their empty one keeps its place.
    EXPECT_EQ(formula(p, "forNationality"), ", BANGLADESHI, BRITISH");
    EXPECT_EQ(formula(p, "forRoomNo"), "305  Upgrade");
    EXPECT_EQ(formula(p, "forDiscount"), "Discount :");
    EXPECT_EQ(formula(p, "forDisPercent"), "10 %");
    database().exec("UPDATE MasterSub SET nat = NULL WHERE fname = 'ANN'");
    database().exec("UPDATE MasterSub SET nat = 'BRITISH' WHERE fname = 'BEN'");
    EXPECT_EQ(formula(company(), "forNationality"), ", BANGLADESHI, BRITISH");  // NULL and empty alike
    // Now no guest is without a nationality, so the empty entry goes. Three guests share BRITISH
    // and it prints once: the list holds each different value a single time, in alphabetical
    // order.
    database().exec("UPDATE MasterSub SET nat = 'BRITISH' WHERE fname = 'ANN'");
    EXPECT_EQ(formula(company(), "forNationality"), "BANGLADESHI, BRITISH");
}

TEST_F(SplitBillsTest, AMissingStayStopsTheBillBeforeAnythingIsWritten)
{
    // Setting gust to 0 is enough for the room to count as having no stay, although its Master row
    // is still there.
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 305");
    // A row left by an earlier print is planted for this workstation. If a builder cleared the old
    // rows before it looked for the stay, the count of 1 below would drop to 0.
    database().exec("INSERT INTO tblGuestBill(itemid, balance, fldWorkstation) VALUES(1, 5, ?)",
                    {database().workstation()});
    EXPECT_EQ(company().kind, split::BillPrint::NoStay);
    EXPECT_EQ(guest({line("SR002", 10)}).kind, split::BillPrint::NoStay);
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

// The ticks decide and not the bill side: the company line b prints because it is ticked, and the
// guest line of 777 stays out because it is not. A tick cannot bring back a closed line.
TEST_F(SplitBillsTest, TheGuestBillPrintsExactlyTheTickedOpenLines)
{
    const qint64 a = line("SR002", 1000, 0, 100, 165, 0);
    const qint64 b = line("SR002", 1000, 0, 100, 165, 1);  // a company line, ticked
    const qint64 c = line("SR002", 1000, 0, 100, 165, 0);
    const qint64 cash = line("SP004", 0, 2000, 0, 0, 0, "Cash");
    line("SR002", 777, 0, 0, 0, 0);                          // not ticked
    const qint64 closed = line("SR002", 50, 0, 0, 0, 0);
    seed("UPDATE s1 SET close = 1 WHERE itemid = ?", {closed});

    const split::BillPrint p = guest({a, b, c, cash, closed});
    // Three equal lines must stay three rows: 3 x 1265 = 3795, less the cash of 2000, leaves 1795.
    EXPECT_EQ(rows(), QStringList({"Line 1000.00 100.00 165.00 0.00 1265.00", "Line 1000.00 100.00 165.00 0.00 2530.00",
                                   "Line 1000.00 100.00 165.00 0.00 3795.00", "Cash -2000.00 0.00 0.00 2000.00 1795.00"}));
    EXPECT_EQ(formula(p, "forTotalAmount"), "3,795");
    EXPECT_EQ(formula(p, "forTotalBill"), "3,795");
    EXPECT_EQ(formula(p, "forCredit"), "2,000");
    EXPECT_EQ(formula(p, "forBalanceAmount"), "1795.00");
    EXPECT_EQ(formula(p, "forTakaInWord"), "Three Thousand Seven Hundred Ninety Five");
    EXPECT_EQ(formula(p, "forAfterDis"), "Room Rent (BDT): ");
    // This bill prints the rent with service and VAT included, 5000 x 1.10 x 1.15 = 6325. The
    // company bill shows the bare 5000.00 with the same marker.
    EXPECT_EQ(formula(p, "forAfterDisRate"), "6325.00 ++");
    // All five ticks are stored for the workstation, the closed line's too, though only four rows
    // are printed. The closed line therefore drops out when the bill rows are made, not when the
    // ticks are saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSplicitRoom WHERE fldWorkstation = ?", {database().workstation()}), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Guest Bill Preview' AND "
                    "fldDetails = 'Guest Bill Split'"),
              1);
}

// The guest bill's balance prints in whole Taka followed by ".00".
TEST_F(SplitBillsTest, TheGuestBillsBalanceIsItsWholeTakaFollowedByZeroPoisa)
{
    const split::BillPrint p = guest({line("SR002", 1234.60_tk, 0, 0, 0, 0)});
    EXPECT_EQ(formula(p, "forBalanceAmount"), "1235.00");
    EXPECT_EQ(formula(p, "forTakaInWord"), "One Thousand Two Hundred Thirty Five");
    // The number patterns take a half away from zero: 1234.50 is 1,235 in
    // the totals and in the words.
    const split::BillPrint half = guest({line("SR002", 1234.50_tk, 0, 0, 0, 0)});
    EXPECT_EQ(formula(half, "forTotalBill"), "1,235");
    EXPECT_EQ(formula(half, "forTotalAmount"), "1,235");
    EXPECT_EQ(formula(half, "forTakaInWord"), "One Thousand Two Hundred Thirty Five");

    // With nothing ticked the bill is still made. Its figures are empty texts, not "0" as on the
    // company bill, and the balance keeps only its fixed ending ".00".
    const split::BillPrint none = guest({});
    EXPECT_TRUE(rows().isEmpty());
    for (const char* empty : {"forTotalAmount", "forCredit", "forTotalBill", "forAdjDis", "forGuestRefund"})
        EXPECT_EQ(formula(none, empty), "") << empty;
    EXPECT_EQ(formula(none, "forBalanceAmount"), ".00");
    EXPECT_EQ(formula(none, "forTakaInWord"), "Zero/Minus");
    EXPECT_EQ(formula(none, "forNoOfNight"), "0");
}

TEST_F(SplitBillsTest, TheGuestBillsRentAndNamesFollowTheStayAndTheList)
{
    // VAT is charged on the rent with its service: 5000 gives 5500 at 10 percent, and 15 percent
    // of that brings 6325. The marker has one plus for each percentage above zero.
    struct Rent {
        const char* taka;
        const char* service;
        const char* vat;
        const char* text;
    } rents[] = {{"5000", "10", "15", "6325.00 ++"},
                 {"5000", "10", "0", "5500.00 +"},
                 {"5000", "0", "0", "5000.00"},
                 // 4001.743083 x 1.265 is 5062.204999995, short of the half
                 // poisa, though its service and VAT to the millionth
                 // (400.174308 and 660.287609) add up to 5062.205.
                 {"4001.743083", "10", "15", "5062.20 ++"}};
    const qint64 id = line("SR002", 10, 0, 0, 0, 0);
    for (const Rent& r : rents) {
        SCOPED_TRACE(r.text);
        database().exec("UPDATE Master SET taka = ?, service = ?, tax = ? WHERE roomno = 305",
                        {QString::fromLatin1(r.taka), QString::fromLatin1(r.service), QString::fromLatin1(r.vat)});
        EXPECT_EQ(formula(guest({id}), "forAfterDisRate"), QString::fromLatin1(r.text));
    }
    const QString longName(120, QLatin1Char('N'));
    // An unselected guest leaves an empty place and the others do not move up, so B stays second.
    // The result has three places however long the list is, which drops D, and a name is cut to
    // its first 100 characters.
    struct Names {
        QStringList guests;
        QVector<bool> selected;
        QStringList printed;
    } names[] = {{{"A", "B", "C"}, {false, true, false}, {"", "B", ""}},
                 {{"A", "B", "C", "D"}, {true, true, true, true}, {"A", "B", "C"}},
                 {{longName + "  "}, {true}, {longName.left(100), "", ""}}};
    for (const Names& n : names)
        EXPECT_EQ(split::pickedGuestNames(n.guests, n.selected), n.printed);
    const split::BillPrint p = guest({id}, {"A", "B"}, {false, true});
    EXPECT_EQ(formula(p, "forGname"), "");
    EXPECT_EQ(formula(p, "forGname2"), "B");
}

TEST_F(SplitBillsTest, TheSplitBillPrintListsEveryLineItCounts)
{
    const qint64 rent = line("SR001", 5000, 0, 500, 825, 0, "Room Rent");
    // Of the three lines of zero, this rent and the "n" transfer are left off the print, while the
    // SR002 line is listed. Whether a zero line shows therefore depends on its code.
    const qint64 zeroRent = line("SR001", 0, 0, 0, 0, 0, "Room Rent");
    const qint64 zeroIn = line("n", 0, 0, 0, 0, 0, "Transfer");
    const qint64 refund = line("SR003", 300, 0, 0, 0, 0, "Refund");
    const qint64 cash = line("SP004", 0, 1000, 0, 0, 0, "Cash");
    const qint64 zeroOther = line("SR002", 0, 0, 0, 0, 0, "Nothing");
    // line() can only post to room 305, so the line of room 306 is built here under the same
    // registration card.
    FolioLineSpec moved;  // a line of the registration posted in its first room
    moved.room = 306;
    moved.billno = kSplitBillsCard;
    moved.ammount = 500;
    moved.sname = QStringLiteral("Old room");
    moved.date = QDate(2026, 12, 16);
    const qint64 old = test::addFolioLine(database(), moved);
    database().exec("UPDATE Master SET discount = 5 WHERE roomno = 305");
    const int no = splitOff({rent, zeroRent, zeroIn, refund, cash, zeroOther, old});
    ASSERT_EQ(no, 1);

    const split::BillPrint p = print(no);
    ASSERT_EQ(p.kind, split::BillPrint::Ready);
    // The running balance passes over the two lines left out: 6325, plus 300 refunded, less 1000
    // cash, unchanged by the zero line, then plus 500 from room 306 to reach 6125.
    EXPECT_EQ(rows(), QStringList({"Room Rent 5000.00 500.00 825.00 0.00 6325.00", "Refund 300.00 0.00 0.00 0.00 6625.00",
                                   "Cash -1000.00 0.00 0.00 1000.00 5625.00", "Nothing 0.00 0.00 0.00 0.00 5625.00",
                                   "Old room 500.00 0.00 0.00 0.00 6125.00"}));
    EXPECT_EQ(p.request.templateName, "rptGuestBillDuplicate.rpt");
    // The total is 6325 + 500 = 6,825, without the refund. Adding the 300 and taking off the 1000
    // paid gives 6125, the balance of the last row.
    const std::pair<const char*, const char*> expected[] = {
        {"forTotalAmount", "6,825"},
        {"forTotalBill", "6,825"},
        {"forCredit", "1,000"},
        {"forAdjDis", "0.00"},
        {"forGuestRefund", "300"},
        {"forBalanceAmount", "6125.00"},
        {"forTakaInWord", "Six Thousand Eight Hundred Twenty Five"},
        {"forNoOfNight", "2"},            // the zero rent night counts
        {"forRegistrationNo", "202612150305  Split # (1)"},
        {"forPassportNo", "P1234567"},
        {"forNationality", "BRITISH"},
        {"forRakRate", "44 ++"},
        {"forDiscount", "Discount :"},
        {"forDisPercent", "5 %"},
        {"forAfterDis", "Room Rent (BDT): "},
        {"forAfterDisRate", "6325.00"},
        {"forRoomNo", "305"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(formula(p, name), QString::fromLatin1(value)) << name;
    // The template lists the line of the other room too.
    EXPECT_TRUE(report::render(p.request).text().contains(QStringLiteral("Old room")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Split Bill Preview' AND "
                    "fldWhat = 'Split Bill RegNo. : 202612150305(1)' AND fldDetails = 'Guest Bill Split'"),
              1);
}

// The split bill's balance prints in whole Taka, a half to the even one,
// followed by ".00".
TEST_F(SplitBillsTest, TheSplitBillsBalanceIsItsWholeTakaAndAnEmptyBillPrintsItsHeadingOnly)
{
    // The balance and the words take a half to the even Taka; the total's
    // text, a number pattern, away from zero.
    struct Case {
        Money amount, credit;
        const char* balance;
        const char* words;
        const char* total;
    } cases[] = {{1234.50_tk, {}, "1234.00", "One Thousand Two Hundred Thirty Four", "1,235"},
                 {1235.50_tk, {}, "1236.00", "One Thousand Two Hundred Thirty Six", "1,236"},
                 {1234.60_tk, {}, "1235.00", "One Thousand Two Hundred Thirty Five", "1,235"},
                 {{}, 250.25_tk, "-250.00", "", "0"}};
    // Every pass splits off its own single line under a new bill number, so the cases do not add
    // up. The last one is a payment alone: the balance turns negative and the words are blank, not
    // "Zero/Minus".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        const split::BillPrint p = print(splitOff({line("SR002", c.amount, c.credit, 0, 0, 0)}));
        EXPECT_EQ(formula(p, "forBalanceAmount"), QString::fromLatin1(c.balance));
        EXPECT_EQ(formula(p, "forTakaInWord"), QString::fromLatin1(c.words));
        EXPECT_EQ(formula(p, "forTotalBill"), QString::fromLatin1(c.total));
        EXPECT_EQ(formula(p, "forRakRate"), "");  // no rent on this bill
        EXPECT_EQ(formula(p, "forDiscount"), "");
    }
    // A bill whose one line is a zero rent has no rows to print, yet the night is still counted.
    const split::BillPrint empty = print(splitOff({line("SR001", 0, 0, 0, 0, 0, "Room Rent")}));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(formula(empty, "forBalanceAmount"), ".00");
    for (const char* blank : {"forTotalAmount", "forCredit", "forTotalBill", "forAdjDis", "forGuestRefund",
                              "forTakaInWord", "forAfterDisRate"})
        EXPECT_EQ(formula(empty, blank), "") << blank;
    EXPECT_EQ(formula(empty, "forNoOfNight"), "1");
}

// A missing registration or a missing bill number is answered with NoSplitBill. With both given, a
// card that belongs to no stay gives NoStay. None of the three writes an audit row.
TEST_F(SplitBillsTest, ASplitBillPrintNeedsABillAndAStay)
{
    EXPECT_EQ(split::splitBillPrint(database(), clerk(), {QString(), "1", 305, Money::fromTaka(110)}).kind,
              split::BillPrint::NoSplitBill);
    EXPECT_EQ(split::splitBillPrint(database(), clerk(), {kSplitBillsCard, QString(), 305, Money::fromTaka(110)}).kind,
              split::BillPrint::NoSplitBill);
    EXPECT_EQ(split::splitBillPrint(database(), clerk(), {"202612150999", "1", 305, Money::fromTaka(110)}).kind,
              split::BillPrint::NoStay);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(SplitBillsTest, TwoWorkstationsPrintingAtOnceKeepTheirOwnRows)
{
    const qint64 a = line("SR002", 100, 0, 0, 0, 0);
    const qint64 b = line("SR002", 200, 0, 0, 0, 0);
    // This desk prints first, so its row is already in the shared tables when the other desk
    // prints. A clearing that ignored the workstation would remove it.
    guest({a});
    std::unique_ptr<Database> other = connectAgain();
    other->setWorkstation(QStringLiteral("DESK-2"));
    ClerkContext desk2 = clerk();
    desk2.workstation = QStringLiteral("DESK-2");
    // No guests and no flags are given here; the bill is still Ready.
    split::GuestBillInput in;
    in.room = {305, QStringLiteral("305"), Money::fromTaka(110)};
    in.ticked = {a, b};
    ASSERT_EQ(split::guestBill(*other, desk2, in).kind, split::BillPrint::Ready);
    EXPECT_EQ(rows(), QStringList({"Line 100.00 0.00 0.00 0.00 100.00"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSplicitRoom WHERE fldWorkstation = ?", {database().workstation()}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE fldWorkstation = 'DESK-2'"), 2);
}

// Guards against a query for each line: the number of statements must not rise as the bill grows.
TEST_F(SplitBillsTest, EachBillSendsAsManyStatementsWhateverTheNumberOfLines)
{
    QVector<qint64> ids;
    const auto grow = [&](int size) {
        for (int i = 0; i < size; ++i)
            ids << line("SR002", 100 + i);
        const QString cols = split::lineColumns().join(", ");
        // Every new line is also written to split bill 1, so one ledger serves all three builders.
        // The NOT IN keeps lines recorded by an earlier call from being entered twice, as grow
        // adds to what is already there.
        database().exec(QStringLiteral("INSERT INTO S1SplitRecord(%1, fldFlug, fldNewBill) SELECT %1, 1, 1 FROM s1 "
                                       "WHERE itemid NOT IN (SELECT itemid FROM S1SplitRecord)")
                            .arg(cols));
    };
    test::expectSameStatementCount(database(), grow, [&] { company(); });
    test::expectSameStatementCount(database(), grow, [&] { guest(ids); });
    test::expectSameStatementCount(database(), grow, [&] { print(1); });
}

// Needs no database and so runs without the fixture. The marker counts the percentages above zero
// and does not tell them apart: service alone and VAT alone both give " +".
TEST(SplitBillMarker, TheRateMarkerFollowsTheTwoPercentages)
{
    struct Case {
        const char *service, *vat, *marker;
    } cases[] = {{"10", "15", " ++"}, {"10", "0", " +"}, {"0", "15", " +"}, {"0", "0", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(split::taxMarker(*Money::parse(c.service), *Money::parse(c.vat)), QString::fromLatin1(c.marker))
            << c.service << "/" << c.vat;
}
