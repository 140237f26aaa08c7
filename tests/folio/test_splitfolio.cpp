// The split folio's tables and saves: fills, Service Split, give back, the
// balances, two workstations at once; and the line void with its city rows.

#include "foliofixture.h"
#include "accounts/cityposting.h"
#include "folio/linevoid.h"
#include "folio/splitfolio.h"
#include "support/builders.h"

using namespace hotel;
using namespace hotel::folio;
using hotel::test::FolioLineSpec;

namespace {

const QString kSplitFolioCard = QStringLiteral("202612150305");

class SplitFolioTest : public FolioTest {
protected:
    qint64 line(hotel::test::Taka amount, const char* code = "SR002", hotel::test::Taka credit = 0, const char* bfast = "N",
                hotel::test::Taka service = 0, hotel::test::Taka tax = 0)
    {
        FolioLineSpec l;
        l.room = 305;
        l.billno = kSplitFolioCard;
        l.scode = QString::fromLatin1(code);
        l.ammount = amount;
        l.credit = credit;
        l.service = service;
        l.tax = tax;
        l.bfast = QString::fromLatin1(bfast);
        l.date = QDate(2026, 12, 17);
        return test::addFolioLine(database(), l);
    }
    int work() { return count("SELECT COUNT(*) FROM S1Split WHERE fldWorkstation = ?", {database().workstation()}); }
    int record(int bill) { return count("SELECT COUNT(*) FROM S1SplitRecord WHERE billno = ? AND fldNewBill = ?", {kSplitFolioCard, bill}); }
    int audits(const char* action)
    {
        return count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE ?", {QString::fromLatin1(action) + "%"});
    }
    split::SplitFolio folio() const { return {305, kSplitFolioCard}; }
};

}  // namespace

TEST_F(SplitFolioTest, TheRoomFillCopiesOpenUnvoidedLinesNotYetSplit)
{
    const qint64 a = line(1000);
    const qint64 b = line(500);
    line(200, "SR002", 0, "Y");  // voided: listed, not copied
    EXPECT_EQ(split::fillByRoom(database(), 305, kSplitFolioCard), 2);
    EXPECT_EQ(work(), 2);

    ASSERT_EQ(split::serviceSplit(database(), clerk(), folio(), {a}).kind, split::SplitResult::Done);
    EXPECT_EQ(split::fillByRoom(database(), 305, kSplitFolioCard), 1);
    EXPECT_EQ(count("SELECT itemid FROM S1Split"), b);

    // The same registration loaded by its card leaves the split line out too:
    // no line reaches two split bills.
    EXPECT_EQ(split::fillByRegistration(database(), kSplitFolioCard), 1);

    // A room whose open lines are all voided keeps the work table as it was.
    FolioLineSpec v;
    v.room = 306;
    v.bfast = QStringLiteral("Y");
    test::addFolioLine(database(), v);
    EXPECT_EQ(split::fillByRoom(database(), 306, QStringLiteral("X")), 0);
    EXPECT_EQ(work(), 1);
}

// Split bills 1 and 3 of a registration make the next one 4; a room
// whose every open line is in a split bill leaves the work table empty.
TEST_F(SplitFolioTest, TheNextSplitBillFollowsTheLargestAndAFullySplitRoomEmptiesTheWork)
{
    const qint64 a = line(1000);
    const qint64 b = line(500);
    EXPECT_EQ(split::nextSplitNumber(database(), kSplitFolioCard), 1);
    ASSERT_EQ(split::fillByRoom(database(), 305, kSplitFolioCard), 2);
    database().exec("INSERT INTO S1SplitRecord(itemid, billno, roomno, fldFlug, fldNewBill) VALUES(?, ?, 305, 1, 1)",
                    {a, kSplitFolioCard});
    database().exec("INSERT INTO S1SplitRecord(itemid, billno, roomno, fldFlug, fldNewBill) VALUES(?, ?, 305, 1, 3)",
                    {b, kSplitFolioCard});
    EXPECT_EQ(split::nextSplitNumber(database(), kSplitFolioCard), 4);
    EXPECT_EQ(split::fillByRoom(database(), 305, kSplitFolioCard), 0);
    EXPECT_EQ(work(), 0);
}

TEST_F(SplitFolioTest, ServiceSplitNumbersTheBillMovesTheLinesAndAuditsTheBillMade)
{
    const qint64 a = line(1000, "SR002", 0, "N", 100, 165);
    const qint64 b = line(500);
    const qint64 c = line(300);
    split::fillByRoom(database(), 305, kSplitFolioCard);

    split::SplitResult r = split::serviceSplit(database(), clerk(), folio(), {a, b});
    EXPECT_EQ(r.kind, split::SplitResult::Done);
    EXPECT_EQ(r.billNo, 1);
    EXPECT_EQ(r.moved, 2);
    EXPECT_EQ(r.balance, M("1765"));
    EXPECT_EQ(record(1), 2);
    EXPECT_EQ(work(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Guest Bill Split' AND fldAction = "
                    "'Split-Create, room# : 305, Bill# : 202612150305' AND fldWhat = 'New bill#: 1, New Amount: 1765'"),
              1);

    r = split::serviceSplit(database(), clerk(), folio(), {c});
    EXPECT_EQ(r.billNo, 2);
    const QVector<split::SplitBill> bills = split::splitBills(database(), kSplitFolioCard);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].number, 1);
    EXPECT_EQ(bills[0].balance, M("1765"));
    EXPECT_EQ(bills[1].balance, M("300"));
    EXPECT_EQ(split::nextSplitNumber(database(), kSplitFolioCard), 3);
}

TEST_F(SplitFolioTest, NothingTickedWritesNothing)
{
    line(1000);
    split::fillByRoom(database(), 305, kSplitFolioCard);
    EXPECT_EQ(split::serviceSplit(database(), clerk(), folio(), {}).kind, split::SplitResult::NothingTicked);
    EXPECT_EQ(split::giveBack(database(), clerk(), folio(), 1, {}).kind, split::SplitResult::NothingTicked);
    EXPECT_EQ(audits("Split-"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNumber WHERE fldKey LIKE 'S1SplitRecord%'"), 0);
}

TEST_F(SplitFolioTest, GiveBackReturnsExactlyTheUntickedLines)
{
    const qint64 a = line(100);
    const qint64 b = line(200);
    const qint64 c = line(300);
    split::fillByRoom(database(), 305, kSplitFolioCard);
    split::serviceSplit(database(), clerk(), folio(), {a, b, c});

    split::SplitResult r = split::giveBack(database(), clerk(), folio(), 1, {a, c});
    EXPECT_EQ(r.kind, split::SplitResult::Done);
    EXPECT_EQ(r.balance, M("200"));
    EXPECT_EQ(record(1), 1);
    EXPECT_EQ(work(), 2);
    EXPECT_EQ(audits("Split-Update, room# : 305"), 1);
    // A given-back line keeps its mark: the window's split list from the
    // work table shows it under its old number until it is split again.
    EXPECT_EQ(split::workSplitBills(database()).size(), 1);
    EXPECT_EQ(split::fillByRoom(database(), 305, kSplitFolioCard), 2);
}

TEST_F(SplitFolioTest, BalancesFollowTheOneFolioBalance)
{
    line(1000);
    const qint64 adj = line(0, "D0001", 50, "N", 5, 8.25_tk);
    line(0, "SP004", 500);
    line(999, "SR002", 0, "Y");  // voided: in no balance
    EXPECT_EQ(split::folioBalance(database(), 305, kSplitFolioCard).balance(), M("436.75"));
    split::fillByRoom(database(), 305, kSplitFolioCard);
    EXPECT_EQ(split::workBalance(database(), 305).balance(), M("436.75"));
    split::serviceSplit(database(), clerk(), folio(), {adj});
    EXPECT_EQ(split::splitBalance(database(), 305).balance(), M("-63.25"));
    EXPECT_EQ(split::folioBalance(database(), 305, kSplitFolioCard).balance(), M("500"));
    // The split-bill list takes the same balance: the adjustment's service
    // charge and VAT are taken off with its credit, never added as charges
    // (that would show -36.75).
    EXPECT_EQ(split::splitBills(database(), kSplitFolioCard).value(0).balance, M("-63.25"));
}

TEST_F(SplitFolioTest, ASplitBillsBalanceIsShownToThePoisa)
{
    // A service charge kept to the millionth: the charges of 100.005 show as
    // 100.01 (the half away from zero) in the list and in the audit row.
    const qint64 a = line(100, "SR002", 0, "N", 0.005_tk);
    const qint64 b = line(0, "SP004", 40.0049_tk);
    split::fillByRoom(database(), 305, kSplitFolioCard);
    const split::SplitResult r = split::serviceSplit(database(), clerk(), folio(), {a, b});
    EXPECT_EQ(r.balance, M("60.01"));
    EXPECT_EQ(split::splitBills(database(), kSplitFolioCard).value(0).balance, M("60.01"));
    EXPECT_EQ(split::shownBalance(split::splitBalance(database(), 305)), M("60.01"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'New bill#: 1, New Amount: 60.01'"), 1);
}

TEST_F(SplitFolioTest, TwoWorkstationsSplittingKeepTheirOwnWorkTables)
{
    const qint64 a = line(100);
    const qint64 b = line(200);
    split::fillByRoom(database(), 305, kSplitFolioCard);

    std::unique_ptr<Database> other = connectAgain();
    other->setWorkstation(QStringLiteral("DESK-2"));
    EXPECT_EQ(split::fillByRoom(*other, 305, kSplitFolioCard), 2);
    EXPECT_EQ(work(), 2);  // the second desk's fill left this one's rows alone

    ClerkContext desk2 = clerk();
    desk2.workstation = QStringLiteral("DESK-2");
    EXPECT_EQ(split::serviceSplit(*other, desk2, folio(), {a}).billNo, 1);
    // This desk still lists the line, but it is in a split bill already:
    // ticking it here moves nothing and draws no number.
    split::SplitResult r = split::serviceSplit(database(), clerk(), folio(), {a});
    EXPECT_EQ(r.kind, split::SplitResult::NothingTicked);
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord WHERE itemid = ?", {a}), 1);
    EXPECT_EQ(split::serviceSplit(database(), clerk(), folio(), {b}).billNo, 2);
}

TEST_F(SplitFolioTest, AMoveFailingHalfWayLeavesBothTablesAsTheyWere)
{
    const qint64 a = line(100);
    split::fillByRoom(database(), 305, kSplitFolioCard);
    // The split bills refuse the row: the insert fails, and nothing of the
    // move (number, mark, audit, delete) stays.
    database().exec(database().dialect().backend() == Backend::SQLite
                        ? QStringLiteral("CREATE TRIGGER trBlock BEFORE INSERT ON S1SplitRecord BEGIN "
                                         "SELECT RAISE(ABORT, 'blocked'); END")
                        : QStringLiteral("CREATE FUNCTION fnBlock() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                         "'blocked'; END $$ LANGUAGE plpgsql"));
    if (database().dialect().backend() != Backend::SQLite)
        database().exec("CREATE TRIGGER trBlock BEFORE INSERT ON S1SplitRecord FOR EACH ROW EXECUTE FUNCTION fnBlock()");
    EXPECT_ANY_THROW(split::serviceSplit(database(), clerk(), folio(), {a}));
    EXPECT_EQ(work(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord"), 0);
    EXPECT_EQ(audits("Split-"), 0);
}

TEST_F(SplitFolioTest, VoidThenUndoRestoresExactlyTheCityRowsTheVoidRemoved)
{
    const qint64 pay = line(0, "SP006", 1000);
    const qint64 other = line(0, "SP006", 200);
    const auto entry = [&](const char* ac, hotel::test::Taka dr, hotel::test::Taka cr, qint64 s1, const QString& kind) {
        accounts::CityEntry e;
        e.acNo = QString::fromLatin1(ac);
        e.acName = QStringLiteral("ACCOUNT ") + e.acNo;
        e.perticular = QStringLiteral("Room# 305");
        e.billNo = QStringLiteral("77");
        e.by = QStringLiteral("CHARGE");
        e.dr = dr.value;
        e.cr = cr.value;
        e.date = QDate(2026, 12, 17);
        e.s1Id = s1;
        e.sourceKind = kind;
        return e;
    };
    accounts::post(database(), {entry("HA0001", 1000, 0, pay, accounts::source::folio()),
                                entry("HA0138", 0, 35, pay, accounts::source::folio()),
                                entry("HA0131", 200, 0, other, accounts::source::folio()),
                                entry("HA0009", 50, 0, pay, accounts::source::advance())});
    const auto ledger = [&] {
        return database()
            .query("SELECT AC_NO, DR, CR, S1Id, SourceKind, PERTICULAR FROM city ORDER BY AC_NO")
            .rows();
    };
    const auto before = ledger();
    seed("UPDATE s1 SET trbillno = '77' WHERE itemid = ?", {pay});

    LineVoid v{pay, kSplitFolioCard, QStringLiteral("wrong card"), QStringLiteral("O'Brien")};
    LineVoidResult r = voidLine(database(), clerk(), v);
    EXPECT_EQ(r.kind, LineVoidResult::Done);
    EXPECT_EQ(r.cityRows, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 2);  // the other line's row and the advance's stay
    RecordSet s = row("s1", "itemid = ?", {pay});
    EXPECT_EQ(s.text("Bfast"), "Y");
    EXPECT_EQ(s.text("trbillno"), "77");
    EXPECT_EQ(s.text("GstRemarks"), "O'Brien");
    EXPECT_EQ(s.text("regno"), "CLERK");
    EXPECT_EQ(audits("Void a Service"), 1);

    r = undoVoidLine(database(), clerk(), v);
    EXPECT_EQ(r.cityRows, 2);
    EXPECT_EQ(ledger(), before);
    EXPECT_EQ(row("s1", "itemid = ?", {pay}).text("Bfast"), "N");
    EXPECT_EQ(row("s1", "itemid = ?", {pay}).text("trbillno"), "77");
    // A second undo has nothing kept aside: the ledger stays as it is.
    EXPECT_EQ(undoVoidLine(database(), clerk(), v).cityRows, 0);
    EXPECT_EQ(ledger(), before);

    EXPECT_EQ(voidLine(database(), clerk(), LineVoid{999999, kSplitFolioCard, {}, {}}).kind, LineVoidResult::NoLine);
}

TEST_F(SplitFolioTest, TheVoidMarkFollowsTheLineIntoTheSplitTablesAndRemarksOnlyTheWorkTable)
{
    const qint64 a = line(100);
    const qint64 b = line(200);
    split::fillByRoom(database(), 305, kSplitFolioCard);
    split::serviceSplit(database(), clerk(), folio(), {a});
    voidLine(database(), clerk(), LineVoid{a, kSplitFolioCard, {}, {}});
    voidLine(database(), clerk(), LineVoid{b, kSplitFolioCard, {}, {}});
    EXPECT_EQ(row("S1SplitRecord", "itemid = ?", {a}).text("Bfast"), "Y");
    EXPECT_EQ(row("S1Split", "itemid = ?", {b}).text("Bfast"), "Y");
    EXPECT_EQ(split::splitBills(database(), kSplitFolioCard).value(0).balance, Money());
    // A void with no remark typed stores the empty texts, never NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid IN (?, ?) AND MgRemarks = '' AND GstRemarks = ''", {a, b}),
              2);

    saveLineRemarks(database(), clerk(), LineVoid{a, kSplitFolioCard, QStringLiteral("M"), QStringLiteral("G")});
    saveLineRemarks(database(), clerk(), LineVoid{b, kSplitFolioCard, QStringLiteral("M"), QStringLiteral("G")});
    EXPECT_EQ(row("s1", "itemid = ?", {a}).text("MgRemarks"), "M");
    EXPECT_EQ(row("S1Split", "itemid = ?", {b}).text("MgRemarks"), "M");
    EXPECT_NE(row("S1SplitRecord", "itemid = ?", {a}).text("MgRemarks"), "M");

    // Remarks emptied again are the empty texts in the ledger and the work table.
    saveLineRemarks(database(), clerk(), LineVoid{b, kSplitFolioCard, {}, {}});
    for (const char* table : {"s1", "S1Split"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE itemid = ? AND MgRemarks = '' AND GstRemarks = ''")
                            .arg(QLatin1String(table)),
                        {b}),
                  1)
            << table;
}
