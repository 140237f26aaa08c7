// The front-office collection: which folio lines and advances land in which
// column, the range a clerk gets, the shift and user filters, the totals, the
// print's sums, and two workstations building at once.

#include "accountsfixture.h"

#include "accounts/desk/frontcash.h"
#include "support/builders.h"
#include "support/reportcolumns.h"
#include "support/storedrows.h"

#include <thread>

using namespace hotel;
using namespace hotel::accounts;
using namespace hotel::test;

class FrontCash : public AccountsTest {
protected:
    const QDate day = QDate(2026, 12, 17);

    qint64 line(const char* scode, const char* payment, hotel::test::Taka credit, hotel::test::Taka ammount = 0, int shift = 1,
                const char* user = "CLERK", QDate date = QDate(2026, 12, 17), int room = 204, const char* bfast = "N")
    {
        const qint64 id = addFolioLine(database(), {.room = room, .scode = QString::fromLatin1(scode), .ammount = ammount,
                                                   .credit = credit, .bfast = QString::fromLatin1(bfast),
                                                   .sname = QStringLiteral("Line"), .date = date});
        seed("UPDATE s1 SET payment = ?, userid = ?, fldShiftId = ?, time = ?, trbillno = ? WHERE itemid = ?",
                        {QString::fromLatin1(payment), QString::fromLatin1(user), shift,
                         QStringLiteral("17/12/2026 10:15:30 AM"), QStringLiteral("V1"), id});
        return id;
    }
    void advance(qint64 id, const char* scode, test::Taka amount, const char* user = "CLERK", int refund = 0,
                 QDate refDate = QDate(1990, 1, 1), QDate date = QDate(2026, 12, 17))
    {
        const test::FixtureRows rows(database());
        database().exec("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, "
                        "remarks, refund, fldShiftId, RegProof, refDate, refUserId) "
                        "VALUES(?,?,?,?,?,?,?,0,0,?,?,?,3,?,?,'')",
                        {id, date, QStringLiteral("00000031"), amount.value.toSql(), QStringLiteral("PAY"),
                         QString::fromLatin1(user), QStringLiteral("10:00:00 AM"), QString::fromLatin1(scode),
                         QStringLiteral("MR57"), refund, QStringLiteral("00000031-01"), refDate});
    }
    FrontCashFilter admin(QDate from, QDate to)
    {
        FrontCashFilter f;
        f.administrator = true;
        f.from = from;
        f.to = to;
        f.businessDate = day;
        return f;
    }
    // The amount columns of the built rows, in order.
    std::vector<std::array<Money, 7>> amounts()
    {
        const RecordSet rs = database().query(
            "SELECT transiant, city_account, others, amount, agent, FC, MBanking FROM front_cash WHERE fldWorkstation = ? "
            "ORDER BY fldLine",
            {database().workstation()});
        std::vector<std::array<Money, 7>> out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            std::array<Money, 7> a;
            for (int c = 0; c < 7; ++c)
                a[c] = Money::fromSql(rs.at(r, c));
            out.push_back(a);
        }
        return out;
    }
};

TEST_F(FrontCash, EachKindOfCollectionLandsInItsColumn)
{
    // cash, card, company, foreign currency, cheque, M-banking, a refund
    // (any pay word), then the advances and a refunded one.
    struct Case {
        const char *scode, *payment;
        int credit, ammount;
        int column;
    } cases[] = {{"SP004", "Cash", 100, 0, 0},  {"sp006", "Card", 200, 0, 1},   {"SP007", "Com", 300, 0, 2},
                 {"SP008", "FC", 50, 0, 5},     {"SP007", "Cheque", 400, 0, 4}, {"SP007", "M-Banking", 70, 0, 6},
                 {"SR003", "Cheque", 0, 25, 3}};
    for (const Case& c : cases)
        line(c.scode, c.payment, c.credit, c.ammount);
    line("SP004", "Cash", 999, 0, 1, "CLERK", day, 2000);        // the house account: left out
    line("SP004", "Cash", 999, 0, 1, "CLERK", day, 204, "Y");    // voided: left out
    line("SP005", "Cash", 0, 999);                               // a paid-out: left out
    advance(1, "CA001", 1000);
    advance(2, "CC003", 500);
    advance(3, "CC004", 60);
    advance(4, "CR001", 80, "CLERK", 1, day);                    // room credit: only as a refund

    const FrontCashResult r = buildFrontCash(database(), admin(day, day));
    const auto rows = amounts();
    ASSERT_EQ(rows.size(), 11u);
    // Folio lines come first (cheques and M-banking after the others), then
    // the advances by kind, then the refunds.
    const int folioOrder[] = {0, 1, 2, 3, 6, 4, 5};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[folioOrder[i]];
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(rows[i][col], col == c.column ? Money::fromDouble(c.ammount ? c.ammount : c.credit) : Money());
    }
    EXPECT_EQ(rows[7][0], amount("1000"));
    EXPECT_EQ(rows[8][6], amount("60"));
    EXPECT_EQ(rows[9][4], amount("500"));
    EXPECT_EQ(rows[10][3], amount("80"));
    // Cash, card, company and cheques; foreign currency and M-banking left out.
    EXPECT_EQ(r.total, amount("2500"));
    EXPECT_EQ(r.refunds, amount("105"));
    EXPECT_EQ(r.net(), amount("2395"));
    const RecordSet adv = database().query(
        "SELECT trbillno, Description, time FROM front_cash WHERE fldWorkstation = ? AND transiant = 1000",
        {database().workstation()});
    EXPECT_EQ(adv.text(0), "1000");
    EXPECT_EQ(adv.text(1), "MR57");
    EXPECT_EQ(variantText(database().scalar("SELECT trbillno FROM front_cash WHERE agent = 500")), "0");
    EXPECT_EQ(variantText(database().scalar("SELECT time FROM front_cash WHERE transiant = 100")), "10:15:30 AM");
}

TEST_F(FrontCash, AClerkGetsTheBusinessDayAndTheShiftFiltersFolioLinesOnly)
{
    line("SP004", "Cash", 100, 0, 3);
    line("SP004", "Cash", 200, 0, 1);
    line("SP007", "Cheque", 300, 0, 1);
    line("SP004", "Cash", 400, 0, 3, "CLERK", day.addDays(-1));
    advance(1, "CA001", 1000);   // shift 3, but advances are never shift-filtered

    FrontCashFilter f = admin(day.addDays(-1), day);
    f.administrator = false;     // the pickers do not count for a clerk
    f.shift = QStringLiteral("Morning");
    FrontCashResult r = buildFrontCash(database(), f);
    EXPECT_EQ(r.from, day);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.total, amount("1500"));

    f = admin(day.addDays(-1), day);
    f.shift = QStringLiteral("Night");
    EXPECT_EQ(buildFrontCash(database(), f).total, amount("1800"));

    f.shift = QStringLiteral("All");
    f.user = QStringLiteral("OTHER");
    EXPECT_EQ(buildFrontCash(database(), f).rows, 0);
}

TEST_F(FrontCash, TheUserFilterTakesTheAdvanceTakerForARefund)
{
    advance(1, "CA001", 1000, "ANNA", 1, day, day.addDays(-1));
    FrontCashFilter f = admin(day.addDays(-1), day);
    f.user = QStringLiteral("ANNA");
    const FrontCashResult r = buildFrontCash(database(), f);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.refunds, amount("1000"));
    EXPECT_EQ(r.net(), Money());
}

TEST_F(FrontCash, ThePrintTakesTheBuiltRangeAndLeavesVoidedLinesOutOfItsSums)
{
    addFolioLine(database(), {.scode = "D0001", .credit = 100, .service = 10, .tax = 5, .date = day});
    addFolioLine(database(), {.scode = "D0001", .credit = 900, .bfast = "Y", .date = day});
    addFolioLine(database(), {.scode = "SP005", .ammount = 40, .date = day});
    addFolioLine(database(), {.scode = "SP005", .ammount = 60, .bfast = "Y", .date = day});
    const report::ReportRequest r = frontCashReport(database(), day, day);
    EXPECT_EQ(r.templateName, "rptFrontOfficeCash.rpt");
    test::expectSelectionGivesPrintedColumns(database(), r);  // it names the columns it prints
    auto formula = [&](const char* n) { return report::formulaValue(r.formulas, QString::fromLatin1(n)); };
    EXPECT_EQ(formula("forTitle"), "From 17-Dec-2026 To 17-Dec-2026");
    EXPECT_EQ(formula("forAdjustment"), "115.00");
    EXPECT_EQ(formula("forPaidOut"), "40.00");
    // Over two days, with the next day's adjustment; a charge's credit and
    // a code past the adjustments' count in neither.
    addFolioLine(database(), {.scode = "DZ999", .credit = 7, .date = day.addDays(1)});
    addFolioLine(database(), {.scode = "E0001", .credit = 1000, .date = day});
    addFolioLine(database(), {.scode = "SR001", .ammount = 500, .credit = 300, .date = day});
    const report::ReportRequest two = frontCashReport(database(), day, day.addDays(1));
    EXPECT_EQ(report::formulaValue(two.formulas, QStringLiteral("forAdjustment")), "122.00");
    EXPECT_EQ(report::formulaValue(two.formulas, QStringLiteral("forPaidOut")), "40.00");
}

TEST_F(FrontCash, TwoWorkstationsBuildingAtOnceKeepTheirOwnRows)
{
    line("SP004", "Cash", 100);
    line("SP004", "Cash", 200, 0, 1, "ANNA");
    std::atomic<int> other{-1};
    std::thread t([&] {
        auto db2 = connectAgain();
        db2->setWorkstation(QStringLiteral("DESK-2"));
        FrontCashFilter f = admin(day, day);
        f.user = QStringLiteral("ANNA");
        for (int i = 0; i < 5; ++i)
            other = buildFrontCash(*db2, f).rows;
    });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buildFrontCash(database(), admin(day, day)).rows, 2);
    t.join();
    EXPECT_EQ(other.load(), 1);
    EXPECT_EQ(rowCount(database(), "front_cash", "fldWorkstation = ?", {database().workstation()}), 2);
}

TEST_F(FrontCash, TheBuildSendsAsManyStatementsForManyLinesAsForFew)
{
    expectSameStatementCount(
        database(),
        [&](int n) {
            for (int i = 0; i < n; ++i) {
                line("SP004", "Cash", 10);
                advance(1000 + i + n * 100, "CA001", 5);
            }
        },
        [&] { buildFrontCash(database(), admin(day, day)); });
}

TEST_F(FrontCash, TheTimeWindowComparesTimesOfDayAndSparesChequesAndAdvances)
{
    // 11:00 AM to 01:00 PM holds 12:30 PM, which a text comparison would not.
    struct Case {
        const char *scode, *payment, *time;
        int credit;
        bool listed;
    } cases[] = {{"SP004", "Cash", "17/12/2026 12:30:00 PM", 100, true},
                 {"SP004", "Cash", "17/12/2026 11:00:00 AM", 200, true},
                 {"SP004", "Cash", "17/12/2026 1:00:00 PM", 400, true},
                 {"SP004", "Cash", "17/12/2026 10:59:59 AM", 800, false},
                 {"SP006", "Card", "17/12/2026 9:15:00 PM", 1600, false},
                 {"SP007", "Cheque", "17/12/2026 9:15:00 PM", 3200, true}};
    Money want;
    for (const Case& c : cases) {
        const qint64 id = line(c.scode, c.payment, c.credit);
        seed("UPDATE s1 SET time = ? WHERE itemid = ?", {QString::fromLatin1(c.time), id});
        if (c.listed)
            want += Money::fromTaka(c.credit);
    }
    advance(1, "CA001", 1000);   // at 10:00 AM: advances take whole days
    want += Money::fromTaka(1000);
    FrontCashFilter f = admin(day, day);
    f.timeFrom = QTime(11, 0);
    f.timeTo = QTime(13, 0);
    const FrontCashResult r = buildFrontCash(database(), f);
    EXPECT_EQ(r.rows, 5);
    EXPECT_EQ(r.total, want);
    // Without the window every line counts.
    EXPECT_EQ(buildFrontCash(database(), admin(day, day)).rows, 7);
}

TEST_F(FrontCash, TheOlderPrintCountsVoidedLinesInItsSums)
{
    addFolioLine(database(), {.scode = "D0001", .credit = 100, .date = day});
    addFolioLine(database(), {.scode = "D0001", .credit = 900, .bfast = "Y", .date = day});
    const report::ReportRequest r = frontCashReport(database(), day, day, true);
    EXPECT_EQ(report::formulaValue(r.formulas, "forAdjustment"), "1,000.00");
}

// An administrator's range of three days: every row built read back whole,
// column by column. The range takes its third day and leaves the fourth; a
// folio line carries its room, card, text, voucher, guest (none stored:
// none) and day, and the last eleven characters of its time; an
// advance taken on one day and refunded on the next gives its row on the
// day taken (its amount as text in trbillno) and its refund on the refund
// day under its pay type, both with the time the advance was saved.
TEST_F(FrontCash, ARangeOfDaysIsBuiltIntoWholeRows)
{
    const QDate first = day.addDays(-2);
    line("SP004", "Cash", 100, 0, 1, "CLERK", first);
    line("SP006", "Card", 62.5_tk, 0, 2, "CLERK", day);
    line("SP004", "Cash", 999, 0, 1, "CLERK", day.addDays(1));  // past the range
    seed("UPDATE s1 SET name = 'MR.  JOHN  SMITH', time = '12/15/2026 9:05:00 PM' WHERE credit = 100");
    seed("INSERT INTO reseSub(RegProof, Regno, GuestTitle, First_name, Last_name, roomno) "
         "VALUES('00000031-01', 31, 'MS.', 'ANN', 'LEE', 305)");
    advance(1, "CA001", 1000, "CLERK", 1, first.addDays(1), first);
    buildFrontCash(database(), admin(first, day));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT roomno, billno, Description, transiant, city_account, others, amount, agent, "
                               "trbillno, gName, FC, date, time, MBanking FROM front_cash WHERE fldWorkstation = ? "
                               "ORDER BY fldLine",
                               {database().workstation()}),
              (QStringList{
                  "roomno=204 | billno=202403300001 | description=Line | transiant=100 | city_account=0 | others=0 | "
                  "amount=0 | agent=0 | trbillno=V1 | gname=MR.  JOHN  SMITH | fc=0 | date=12/15/2026 | "
                  "time= 9:05:00 PM | mbanking=0",
                  "roomno=204 | billno=202403300001 | description=Line | transiant=0 | city_account=62.5 | others=0 | "
                  "amount=0 | agent=0 | trbillno=V1 | gname=NULL | fc=0 | date=12/17/2026 | time=10:15:30 AM | mbanking=0",
                  "roomno=305 | billno=00000031 | description=MR57 | transiant=1000 | city_account=0 | others=0 | "
                  "amount=0 | agent=0 | trbillno=1000 | gname=MS. ANN LEE | fc=0 | date=12/15/2026 | "
                  "time=10:00:00 AM | mbanking=0",
                  "roomno=305 | billno=00000031 | description=PAY | transiant=0 | city_account=0 | others=0 | "
                  "amount=1000 | agent=0 | trbillno=1000 | gname=MS. ANN LEE | fc=0 | date=12/16/2026 | "
                  "time=10:00:00 AM | mbanking=0"}));
}

// The pay words and the void mark are compared without regard to letter
// case on both databases, as the columns compare: a cheque stored "CHEQUE"
// is a cheque (counted whatever the shift), a line voided "y" is left out.
TEST_F(FrontCash, PayWordsAndTheVoidMarkCountInAnyLetterCase)
{
    struct Case {
        const char* payment;
        int credit;
        int shift;
        int column;  // -1: left out
        const char* bfast;
    } cases[] = {{"CHEQUE", 400, 1, 4, "N"},   {"cheque", 30, 1, 4, "N"},     {"m-banking", 70, 1, 6, "N"},
                 {"M-BANKING", 5, 1, 6, "N"},   {"Com", 300, 3, 2, "N"},       {"Com", 999, 3, -1, "y"},
                 {"CHEQUE", 888, 1, -1, "y"}};
    for (const Case& c : cases)
        line("SP007", c.payment, c.credit, 0, c.shift, "CLERK", day, 204, c.bfast);
    FrontCashFilter f = admin(day, day);
    f.shift = QStringLiteral("Night");  // shift 3: cheques and M-banking of any shift come in
    const FrontCashResult r = buildFrontCash(database(), f);
    const auto rows = amounts();
    std::vector<std::array<Money, 7>> expected;
    for (const int order : {0, 1, 2}) {  // the other lines, then cheques, then M-banking
        for (const Case& c : cases) {
            const int kind = c.column == 4 ? 1 : c.column == 6 ? 2 : 0;
            if (c.column < 0 || kind != order)
                continue;
            std::array<Money, 7> a{};
            a[size_t(c.column)] = Money::fromTaka(c.credit);
            expected.push_back(a);
        }
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(r.total, amount("730"));
}
