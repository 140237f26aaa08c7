// The split-bill payment: the rows each pay mode writes, and what Receive
// refuses.

#include "foliofixture.h"
#include "folio/splitfolio.h"
#include "folio/splitpayment.h"
#include "support/storedrows.h"

using namespace hotel;
using namespace hotel::folio;
using namespace hotel::folio::split;

namespace {

// Drives receiveSplitPayment against a database holding one ready split bill, then reads back the
// tables it writes: s1 for the folio line, S1SplitRecord for its copy in the split bill, city for
// the account rows and tblAudit for the trail. The fixture builds the bill, pay() makes a valid
// request that a test bends in one place, and the result's kind and lineNo lead to the stored
// rows. The successful cases follow lineNo, while the refusals compare row counts from before and
// after. Tests that loop over cases share one database, so earlier payments stay on the bill
// unless a test clears them.
class SplitPaymentTest : public FolioTest {
protected:
    // The order matters: the stays must exist before the charge, and the charge before the split
    // that moves it to bill 1. The asserts stop the setup at the step that failed, so a later
    // mismatch is not mistaken for a payment error.
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(305);
        addGuestRoom(204);
        test::StayRow blocked;
        // Room 206 is the stay marked for no posting; the routing test later transfers a payment
        // to it.
        blocked.noPost = 1;
        addGuestRoom(206, blocked);
        ASSERT_EQ(postToFolio(database(), clerk(), charge(305, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
        fillByRoom(database(), 305, rcardOf(305));
        // serviceSplit takes the ids of the lines to move, so the id of the charge just posted is
        // read back from s1. Room 305 has only this one line, which lets a scalar find it.
        const qint64 line = database().scalar("SELECT itemid FROM s1 WHERE roomno = 305").toLongLong();
        ASSERT_EQ(serviceSplit(database(), clerk(), {305, rcardOf(305)}, {line}).billNo, 1);
        // The two cards carry a commission rate in percent and the company account has none
        // (NULL). AMEX CARD is HA0131, the number the commission tests use when they change the
        // rate.
        addAccount("HA0131", "AMEX CARD", 3.5);
        addAccount("HA0114", "SCB MASTER", 2.0);
        addAccount("HA0200", "ACME LTD", QVariant(), "Company Credit");
    }
    // By default the payment is 1000, exactly what split bill 1 owes, so an accepted one brings
    // the balance to zero. The bill number and the amount each travel twice, as a value and as
    // text; a test that changes one after the call must change the other too.
    SplitPayment pay(const char* mode, const char* amount = "1000", const char* to = "")
    {
        SplitPayment p;
        p.rcard = rcardOf(305);
        p.room = 305;
        p.billNo = 1;
        p.billNoText = QStringLiteral("1");
        p.amount = M(amount);
        p.amountText = QString::fromLatin1(amount);
        p.payMode = QString::fromLatin1(mode);
        p.chargeTo = QString::fromLatin1(to);
        return p;
    }
    // Each row becomes "account debit credit S1Id BY", in the order it was written. Sorting by
    // ItemId makes the sequence of the rows part of what is checked, not only their contents.
    QStringList cityRows()
    {
        RecordSet rs = database().query("SELECT AC_NO, DR, CR, S1Id, BY FROM city ORDER BY ItemId");
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rs.text(0), rs.money(1).toString(), rs.money(2).toString(), rs.text(3), rs.text(4));
        return out;
    }
};

}  // namespace

TEST_F(SplitPaymentTest, ACardPaymentWritesTheFourRowsEachCarryingThePaymentLine)
{
    // 1000 at the account's 3.5 % gives the commission of 35 on the credit side of HA0138; the
    // other three rows carry the full 1000 as debits.
    SplitPaymentResult r = receiveSplitPayment(database(), clerk(), pay("Credit Card", "1000", "AMEX CARD"));
    ASSERT_EQ(r.kind, SplitPaymentResult::Received);
    const QString id = QString::number(r.lineNo);
    EXPECT_EQ(cityRows(), (QStringList{"HA0001 1000 0 " + id + " CHARGE", "HA0138 1000 0 " + id + " CHARGE",
                                       "HA0138 0 35 " + id + " PAYMENT", "HA0131 1000 0 " + id + " CHARGE"}));
    RecordSet line = row("s1", "itemid = ?", {r.lineNo});
    EXPECT_EQ(line.text("scode"), "SP006");
    EXPECT_EQ(line.text("Sname"), "Credit to: AMEX CARD");
    EXPECT_EQ(line.text("billno"), rcardOf(305));
    // The payment's copy keeps the itemid of its s1 line, and fldNewBill holds the split bill's
    // number, here 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord WHERE itemid = ? AND fldNewBill = 1", {r.lineNo}), 1);
    EXPECT_EQ(splitBills(database(), rcardOf(305)).value(0).balance, Money());
    // A card payment writes no money receipt.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'Pay Mode: Credit Card, Receive Taka: 1000'"), 1);
}

// A rate of more than two places is used as the account records it: 1,234 at
// 2.125 % is 26.2225, a commission of 26.22 (a rate cut to 2.12 first would
// give 26.16); only the commission's text shows the rate to two places, 2.13.
TEST_F(SplitPaymentTest, ARateOfThreePlacesWorksTheCommissionWhole)
{
    // The rate must be changed before the payment is received, because the commission is worked
    // from the account's rate at that moment.
    database().exec("UPDATE ca_list SET CA_ADJUST = 2.125 WHERE CA_NO = 'HA0131'");
    SplitPaymentResult r = receiveSplitPayment(database(), clerk(), pay("Credit Card", "1234", "AMEX CARD"));
    ASSERT_EQ(r.kind, SplitPaymentResult::Received);
    const QString id = QString::number(r.lineNo);
    EXPECT_EQ(cityRows(), (QStringList{"HA0001 1234 0 " + id + " CHARGE", "HA0138 1234 0 " + id + " CHARGE",
                                       "HA0138 0 26.22 " + id + " PAYMENT", "HA0131 1234 0 " + id + " CHARGE"}));
    EXPECT_EQ(variantText(database().scalar("SELECT PERTICULAR FROM city WHERE BY = 'PAYMENT'")),
              "AMEX CARD (Bank Commission 2.13%)");
}

TEST_F(SplitPaymentTest, EachPayModeWritesItsOwnRows)
{
    struct Case {
        const char* mode;
        const char* to;
        const char* code;
        const char* sname;
        int cityRows;
    } cases[] = {
        {"Cash", "", "SP004", "Cash Payment", 0},
        {"Credit", "ACME LTD", "SP007", "Credit to: ACME LTD", 1},
        {"Credit Card", "SCB MASTER", "SP006", "Credit to: SCB MASTER", 1},  // no settlement link
        {"Room Transfer", "204", "SPT05", "Charge to: 204", 0},
    };
    // The passes build on each other: four payments of 100 go to the same bill, which still owes
    // 600 afterwards, so none of them meets a settled bill.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Emptied on each pass so that the count below belongs to this pay mode alone; without it
        // the card pass would also count the row left by "Credit".
        database().exec("DELETE FROM city");
        SplitPaymentResult r = receiveSplitPayment(database(), clerk(), pay(c.mode, "100", c.to));
        ASSERT_EQ(r.kind, SplitPaymentResult::Received);
        RecordSet line = row("s1", "itemid = ?", {r.lineNo});
        EXPECT_EQ(line.text("scode"), c.code);
        EXPECT_EQ(line.text("Sname"), c.sname);
        EXPECT_EQ(line.text("payment"), c.mode);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), c.cityRows);
    }
    // The transfer charged room 204's folio.
    RecordSet in = row("s1", "roomno = 204");
    // Room 204 had no line of its own before, so the single row found is the transfer. It stands
    // in ammount, as a charge to the receiving guest, under that guest's registration and not the
    // payer's.
    ASSERT_EQ(in.rowCount(), 1);
    EXPECT_EQ(in.text("Sname"), "Transfer From Room#: 305");
    EXPECT_EQ(in.money("ammount"), M("100"));
    EXPECT_EQ(in.text("billno"), rcardOf(204));

    // A discount has no fixed code: its line takes the scode from the adjustment chosen, so D0015
    // must come back from s1.
    SplitPayment d = pay("Discount", "50");
    d.adjustCode = QStringLiteral("D0015");
    d.adjustName = QStringLiteral("Discount on Rent");
    SplitPaymentResult r = receiveSplitPayment(database(), clerk(), d);
    ASSERT_EQ(r.kind, SplitPaymentResult::Received);
    EXPECT_EQ(row("s1", "itemid = ?", {r.lineNo}).text("scode"), "D0015");
}

TEST_F(SplitPaymentTest, ReceiveRefusesWhatItCannotBook)
{
    // Each case spoils one thing in an otherwise bookable payment, so the kind returned points to
    // a single cause. 0.001 is above zero and therefore passes the positive check, but it is finer
    // than the 0.01 of a poisa; 999.995 fails in the same way at its third decimal. A transfer to
    // the payer's own room gets the same answer as one to a room with no stay.
    struct Case {
        const char* what;
        const char* mode;
        const char* amount;
        const char* to;
        SplitPaymentResult::Kind kind;
    } cases[] = {
        {"zero", "Cash", "0", "", SplitPaymentResult::NotPositive},
        {"minus", "Cash", "-5", "", SplitPaymentResult::NotPositive},
        {"no pay mode", "", "10", "", SplitPaymentResult::NoPayMode},
        {"an unknown account", "Credit", "10", "NOBODY", SplitPaymentResult::NoAccount},
        {"an empty room", "Room Transfer", "10", "999", SplitPaymentResult::NoReceivingStay},
        {"its own room", "Room Transfer", "10", "305", SplitPaymentResult::NoReceivingStay},
        {"a discount without adjustment", "Discount", "10", "", SplitPaymentResult::NoAdjustment},
        {"a cash amount past the poisa", "Cash", "999.995", "", SplitPaymentResult::NotPoisa},
        {"a card amount past the poisa", "Credit Card", "0.001", "AMEX CARD", SplitPaymentResult::NotPoisa},
    };
    // The setup has already written to s1, so the check is against this count and not against
    // zero. It is compared once after the loop, where a line written by any of the refused cases
    // would show.
    const int lines = count("SELECT COUNT(*) FROM s1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(receiveSplitPayment(database(), clerk(), pay(c.mode, c.amount, c.to)).kind, c.kind);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), lines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// Each line is routed by its own room's food routing row: a transfer to a
// stay marked for no posting is taken on its room's routing, and a paying or
// receiving room with no food routing row writes nothing at all.
TEST_F(SplitPaymentTest, EachLineTakesItsRoomsFoodRoutingAndARoomWithoutOneIsRefused)
{
    // Only room 206's routing is set to 1 while 305 stays at 0, so the two lines of the transfer
    // must differ in cto. Had both taken the payer's routing, the first would read 0.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 206 AND SERNAME = 'FOOD'");
    const SplitPaymentResult r = receiveSplitPayment(database(), clerk(), pay("Room Transfer", "10", "206"));
    ASSERT_EQ(r.kind, SplitPaymentResult::Received);
    // Sorting by itemid also fixes the order of writing: the receiving room's line comes first,
    // the paying room's second.
    EXPECT_EQ(test::storedRows(database(), "SELECT roomno, ammount, credit, cto, scode FROM s1 "
                                           "WHERE scode = 'SPT05' ORDER BY itemid"),
              (QStringList{"roomno=206 | ammount=10 | credit=0 | cto=1 | scode=SPT05",
                           "roomno=305 | ammount=0 | credit=10 | cto=0 | scode=SPT05"}));

    // Counted after the accepted transfer, so its two lines and its copy belong to the baseline
    // and only the refused payments below could move the numbers.
    const int lines = count("SELECT COUNT(*) FROM s1");
    const int copies = count("SELECT COUNT(*) FROM S1SplitRecord");
    // The receiving room loses its routing first, while the payer still has one, so this refusal
    // can only come from the receiver's side. The payer's row is deleted afterwards for the
    // opposite case.
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 204 AND SERNAME = 'FOOD'");
    EXPECT_EQ(receiveSplitPayment(database(), clerk(), pay("Room Transfer", "10", "204")).kind,
              SplitPaymentResult::NoRouting);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'FOOD'");
    for (const char* mode : {"Cash", "Credit"}) {
        SCOPED_TRACE(mode);
        // ACME LTD is a known account, so the "Credit" pass cannot be refused for NoAccount and
        // must fail on the routing.
        EXPECT_EQ(receiveSplitPayment(database(), clerk(), pay(mode, "10", "ACME LTD")).kind,
                  SplitPaymentResult::NoRouting);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), lines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord"), copies);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    // The one audit row is that of the accepted transfer at the top; refused payments leave none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Receive a Split Bill%'"), 1);
}

// A transfer's counter-line and payment line, and the payment's copy in the
// split bill, read back whole: the counter-line names no remark and neither
// line a reference; both carry the clerk's shift.
TEST_F(SplitPaymentTest, ATransfersTwoLinesAndTheSplitCopyAreStoredWhole)
{
    // Every guest detail of room 204 is made different from those of 305, so a value taken from
    // the wrong stay shows up in the rows compared below.
    database().exec("UPDATE Master SET fname = 'ANNA', lname = 'KARIM', Passport_No = 'BD998877', nat = 'BANGLADESHI', "
                    "haddr = 'DHAKA', nameco = 'ACME TRADING', gtype = 'RESERVATION' WHERE roomno = 204");
    database().exec("UPDATE Master SET haddr = 'LONDON' WHERE roomno = 305");
    const SplitPaymentResult r = receiveSplitPayment(database(), clerk(), pay("Room Transfer", "250.5", "204"));
    ASSERT_EQ(r.kind, SplitPaymentResult::Received);
    // One column list serves both s1 and S1SplitRecord, which allows the payment line and its copy
    // to be compared with the same expected text.
    const QString cols = QStringLiteral(
        "itemid, date, billno, roomno, name, passno, Sname, ammount, credit, nat, fldAdd, cto, payment, close, nameco, "
        "service, tax, scode, trbillno, gtype, userid, time, Bfast, MgRemarks, GstRemarks, regno, fldShiftId");
    // The time of day changes from run to run, so it is masked as "?" by naming "time" in the
    // storedRows calls; the other columns are compared exactly.
    const QString clerkCols = QStringLiteral("userid=%1 | time=? | bfast=N | ")
                                  .arg(variantText(clerk().userId));
    const QString shift = QStringLiteral(" | regno=NULL | fldshiftid=%1").arg(clerk().shiftId);
    // Used twice: as the second s1 row and, with the two split columns added, as the row in
    // S1SplitRecord. The amount stands in credit on this side and in ammount on the receiver's,
    // while trbillno is the paying room, 305, on both.
    const QString payment =
        QStringLiteral("itemid=%1 | date=12/17/2026 | billno=%2 | roomno=305 | name=JOHN SMITH | passno=P1234567 | "
                       "sname=Charge to: 204 | ammount=0 | credit=250.5 | nat=BRITISH | fldadd=LONDON | cto=0 | "
                       "payment=Room Transfer | close=0 | nameco=N/A | service=0 | tax=0 | scode=SPT05 | trbillno=305 | "
                       "gtype=WALK-IN | ")
            .arg(r.lineNo).arg(rcardOf(305))
        + clerkCols + QStringLiteral("mgremarks=N/A | gstremarks=N/A") + shift;
    // The counter-line is written just before the payment line, so its id is lineNo - 1 and the
    // query from there returns exactly the pair.
    EXPECT_EQ(test::storedRows(database(), QStringLiteral("SELECT %1 FROM s1 WHERE itemid >= ? ORDER BY itemid").arg(cols),
                               {r.lineNo - 1}, {"time"}),
              (QStringList{
                  QStringLiteral("itemid=%1 | date=12/17/2026 | billno=%2 | roomno=204 | name=ANNA KARIM | "
                                 "passno=BD998877 | sname=Transfer From Room#: 305 | ammount=250.5 | credit=0 | "
                                 "nat=BANGLADESHI | fldadd=DHAKA | cto=0 | payment=Room Transfer | close=0 | "
                                 "nameco=ACME TRADING | service=0 | tax=0 | scode=SPT05 | trbillno=305 | "
                                 "gtype=RESERVATION | ")
                          .arg(r.lineNo - 1).arg(rcardOf(204))
                      + clerkCols + QStringLiteral("mgremarks=NULL | gstremarks=NULL") + shift,
                  payment}));
    EXPECT_EQ(test::storedRows(database(),
                               QStringLiteral("SELECT %1, fldFlug, fldNewBill FROM S1SplitRecord WHERE itemid = ?").arg(cols),
                               {r.lineNo}, {"time"}),
              QStringList{payment + QStringLiteral(" | fldflug=1 | fldnewbill=1")});
    // The columns neither line names stay as the table leaves them.
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT DollarRate, TRno, CheckoRate, sel, st, Balance, print, paid_out FROM s1 "
                               "WHERE itemid >= ? ORDER BY itemid",
                               {r.lineNo - 1}),
              QStringList(2, "dollarrate=NULL | trno=NULL | checkorate=NULL | sel=NULL | st=NULL | balance=NULL | "
                             "print=NULL | paid_out=NULL"));
}

// A payment is tied to the registration it names, not to whoever is in the room. Once that stay
// has left it is refused, both while the room is empty and after a new guest has moved in.
TEST_F(SplitPaymentTest, APaymentAfterTheRoomChangedHandsGoesToTheRegistrationShown)
{
    // The stay shown left; another guest now sleeps in 305.
    database().exec("UPDATE Master SET gust = 0 WHERE rcard = ?", {rcardOf(305)});
    EXPECT_EQ(receiveSplitPayment(database(), clerk(), pay("Cash")).kind, SplitPaymentResult::NotInHouse);
    test::StayRow next;
    // A second registration for the same room. Were the stay looked up by room number alone, the
    // payment would land on this guest's folio.
    next.rcard = QStringLiteral("202612170305");
    test::addStay(database(), 305, next);
    EXPECT_EQ(receiveSplitPayment(database(), clerk(), pay("Cash")).kind, SplitPaymentResult::NotInHouse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE billno = '202612170305'"), 0);
}

// Card settlement edge cases worked by hand: the commission rounded to the
// poisa, an account without a rate, and the split-bill text with no split bill.
TEST_F(SplitPaymentTest, ACardCommissionIsRoundedToThePoisaAndTheSplitTextNamesTheBill)
{
    // The first case works out as 1234.56 x 2.5 / 100 = 30.864, stored as 30.86. It also exceeds
    // the 1000 on the bill and is still received, so the balance is no upper limit. An account
    // without a rate still gets its commission row, with 0 in CR and "0.00%" in the text.
    struct Case {
        const char* what;
        QVariant rate;
        const char* amount;
        int billNo;
        const char* billText;
        const char* cr;
        const char* pert;
        const char* commText;
        int newBill;
    } cases[] = {
        {"2.5 % of 1234.56", 2.5, "1234.56", 1, "1", "30.86", "From Split Bill Reg.# %1, Split# 1",
         "AMEX CARD (Bank Commission 2.50%)", 1},
        {"no rate", QVariant(), "1000", 1, "1", "0", "From Split Bill Reg.# %1, Split# 1",
         "AMEX CARD (Bank Commission 0.00%)", 1},
        {"no split bill", 3.5, "1000", 0, "", "35", "From Split Bill Reg.# %1, Split# ",
         "AMEX CARD (Bank Commission 3.50%)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM city");
        // An empty QVariant is bound as NULL, which is how the "no rate" case clears the account's
        // rate.
        database().exec("UPDATE ca_list SET CA_ADJUST = ? WHERE CA_NO = 'HA0131'", {c.rate});
        SplitPayment p = pay("Credit Card", c.amount, "AMEX CARD");
        // pay() has filled in bill 1, so number and text are both replaced. With 0 and an empty
        // text the particulars end in "Split# " with the blank kept, and the copy is stored under
        // fldNewBill 0.
        p.billNo = c.billNo;
        p.billNoText = QString::fromLatin1(c.billText);
        SplitPaymentResult r = receiveSplitPayment(database(), clerk(), p);
        ASSERT_EQ(r.kind, SplitPaymentResult::Received);
        RecordSet comm = row("city", "BY = 'PAYMENT'");
        ASSERT_EQ(comm.rowCount(), 1);
        EXPECT_EQ(comm.money("CR"), M(c.cr));
        EXPECT_EQ(comm.text("PERTICULAR"), c.commText);
        EXPECT_EQ(comm.text("CR_Type"), "ADJUSTMENT");
        EXPECT_EQ(comm.text("Card"), "AMEX CARD");
        // Three CHARGE rows are written for this card, on different accounts; the account number
        // picks out the one on the card's own account.
        RecordSet deb = row("city", "BY = 'CHARGE' AND AC_NO = 'HA0131'");
        ASSERT_EQ(deb.rowCount(), 1);
        EXPECT_EQ(deb.text("PERTICULAR"), QString::fromLatin1(c.pert).arg(rcardOf(305)));
        EXPECT_EQ(deb.text("TYPE"), "FOOD");
        // The city row stores shift 0, unlike the s1 lines, which carry the clerk's shift.
        EXPECT_EQ(deb.text("fldShiftId"), "0");
        EXPECT_EQ(deb.text("REF"), "305");
        EXPECT_EQ(deb.text("BILL_NO"), rcardOf(305));
        EXPECT_EQ(deb.text("AC_NAME"), "AMEX CARD");
        EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord WHERE itemid = ? AND fldNewBill = ?", {r.lineNo, c.newBill}), 1);
        RecordSet line = row("s1", "itemid = ?", {r.lineNo});
        // A payment fills credit and leaves ammount at zero. The full amount is credited to the
        // guest; the commission appears only in city and does not reduce it.
        EXPECT_EQ(line.money("credit"), M(c.amount));
        EXPECT_EQ(line.money("ammount"), Money());
        EXPECT_EQ(line.text("Bfast"), "N");
        EXPECT_EQ(line.text("MgRemarks"), "N/A");
        EXPECT_EQ(line.text("GstRemarks"), "N/A");
        EXPECT_EQ(line.text("trbillno"), "305");
        EXPECT_EQ(line.text("close"), "0");
    }
}
