// The duplicate bill window: the final bill after a check-out or a hold, the
// look-up of a departed registration, the folio copy and the five bills.

#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/duplicatebill.h"
#include "folio/windows/frmfuplicate.h"
#include "support/captions.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::folio;

class DuplicateBillTest : public ServiceFormTest {
protected:
    void prepare() override
    {
        ServiceFormTest::prepare();
        test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
        database().exec("INSERT INTO MasterSub(date, roomno, gust, rcard, gname2, fname, lname, nat, NewRegNo) "
                        "VALUES(?, 101, 1, ?, 'MRS.', 'JANE', 'SMITH', 'BRITISH', ?)",
                        {QDate(2026, 12, 15), rcardOf(101), rcardOf(101) + QStringLiteral("2")});
    }
    void settle(int room, const char* charged)
    {
        ASSERT_EQ(postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", charged)).kind, PostingResult::Saved);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(room, "Cash", "SP004", charged)).kind, PostingResult::Saved);
    }
    static QString formula(const char* name)
    {
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    }
    frmfuplicate& bills() { return form<frmfuplicate>(); }
};

TEST_F(DuplicateBillTest, TheCheckOutHandsItsRegistrationOverAndEnterFindsIt)
{
    settle(101, "1200.50");
    frmservice& f = service();
    f.Text29->setText(QStringLiteral("CHECKOUT"));
    f.Text29_KeyPress(Qt::Key_Return);
    f.txtrrr->setText(QStringLiteral("101"));
    f.cmdCheckOut_Click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND roomno = 101"), 1);

    frmfuplicate& w = bills();
    EXPECT_EQ(w.Text1->text(), rcardOf(101));
    EXPECT_EQ(G().CheckoutRcard, rcardOf(101));
    EXPECT_TRUE(w.cmdBillMake->isDefault());
    EXPECT_FALSE(w.cmdguest->isEnabled());

    // Enter on the window's default button looks the registration up.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.cmdBillMake, &enter);
    EXPECT_EQ(w.lblMessegeTitle->text(), "Record is found");
    EXPECT_EQ(w.lblMessege->text(), "Guest name is : JOHN SMITH");
    ASSERT_EQ(w.lstGuestPesk->count(), 2);
    EXPECT_TRUE(w.lstGuestPesk->item(1)->isSelected());
    for (QPushButton* b : {w.cmdguest, w.cmdcomp, w.cmdTotalBill, w.cmdGroupBill, w.cmdGroupSummary})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(frmfuplicate::CheckoutRoomNo, 101);

    w.cmdguest_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    EXPECT_EQ(formula("forTakaInWord"), "One Thousand Two Hundred Taka And Fifty Poisa Only");
    EXPECT_EQ(formula("forGname2"), "MRS. JANE SMITH");
    EXPECT_EQ(formula("forBalanceAmount"), "0.00");
    EXPECT_EQ(formula("forAfterDis"), "Room Rent BDT : ");
    EXPECT_EQ(formula("forCashier"), "CLERK Name (Clerk)");  // who checked the guest out
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Duplicate Bill Form' "
                    "AND fldAction = 'Duplicat Bill Make (Guest)'"),
              1);
}

TEST_F(DuplicateBillTest, TheHoldHandsOverWithoutSettingTheCheckoutRegistration)
{
    ASSERT_EQ(postToFolio(database(), clerk(), charge(205, "SR002", "TRANS", "700")).kind, PostingResult::Saved);
    G().CheckoutRcard = QStringLiteral("OLD");
    frmservice& f = service();
    f.Text29->setText(QStringLiteral("CHECKOUT"));
    f.Text29_KeyPress(Qt::Key_Return);
    f.txtrrr->setText(QStringLiteral("205"));
    prompts.answer(ui::Answer::Yes);
    f.cmdHold_Click();
    frmfuplicate& w = bills();
    EXPECT_EQ(w.Text1->text(), rcardOf(205));
    EXPECT_EQ(G().CheckoutRcard, "OLD");
    w.cmdBillMake_Click();
    EXPECT_EQ(G().CheckoutRcard, rcardOf(205));
}

TEST_F(DuplicateBillTest, AnInHouseRegistrationIsNotFoundAndEditingTheNumberTurnsTheBillsOff)
{
    settle(101, "100");
    checkOutRoom(database(), clerk(), 101);
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    w.cmdBillMake_Click();
    ASSERT_TRUE(w.cmdTotalBill->isEnabled());
    w.Text1->setText(rcardOf(205));  // typing into the box
    EXPECT_FALSE(w.cmdguest->isEnabled());
    EXPECT_FALSE(w.cmdcomp->isEnabled());
    EXPECT_FALSE(w.cmdTotalBill->isEnabled());
    EXPECT_TRUE(w.cmdGroupBill->isEnabled());
    EXPECT_TRUE(w.cmdGroupSummary->isEnabled());

    w.cmdBillMake_Click();  // 205 is still in house
    EXPECT_EQ(w.lblMessegeTitle->text(), "Record not found");
    EXPECT_EQ(w.lblMessege->text(), "Sorry registration card is not valid...!!!");
    EXPECT_FALSE(w.cmdGroupSummary->isEnabled());

    // The copy of an in-house folio still shows its lines, but Guest Bill
    // prints only the registration the look-up found, so it stays off.
    ASSERT_EQ(postToFolio(database(), clerk(), charge(205, "SR002", "TRANS", "80")).kind, PostingResult::Saved);
    w.cmdGo_Click();
    EXPECT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_FALSE(w.cmdGo->isEnabled());
    EXPECT_FALSE(w.cmdguest->isEnabled());
}

// The window stays open after a check-out, the second number of its look-up
// in the second box: the next check-out's Enter still finds its own guest,
// for a check-out and for a hold alike.
TEST_F(DuplicateBillTest, TheNextHandOverLooksUpItsOwnCardNotTheEarlierSecondNumber)
{
    settle(101, "100");
    database().exec("UPDATE Master SET Gname1 = 'G-77' WHERE roomno = 101");
    database().exec("UPDATE Master SET Gname1 = 'G-88' WHERE roomno = 205");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    QTest::keyClick(w.cmdBillMake, Qt::Key_Return);
    ASSERT_EQ(w.Text2->text(), "G-77");
    for (bool checkOut : {true, false}) {
        SCOPED_TRACE(checkOut ? "check-out" : "hold");
        database().exec("UPDATE Master SET gust = 0 WHERE roomno = 205");
        frmfuplicate& next = frmfuplicate::handOver(rcardOf(205), checkOut);
        ASSERT_EQ(&next, &w);
        EXPECT_EQ(next.Text2->text(), "");
        QTest::keyClick(next.cmdBillMake, Qt::Key_Return);
        EXPECT_EQ(next.Text1->text(), rcardOf(205));
        EXPECT_EQ(G().CheckoutRcard, rcardOf(205));
        EXPECT_EQ(frmfuplicate::CheckoutRoomNo, 205);
        EXPECT_EQ(next.lblMessege->text(), "Guest name is : ANNA KARIM");
        EXPECT_EQ(next.Text2->text(), "G-88");
    }
}

TEST_F(DuplicateBillTest, BothBoxesEmptySayBlankThenNotFound)
{
    frmfuplicate& w = frmfuplicate::handOver(QString(), false);
    w.cmdBillMake_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry registration card is blank...!!!");
    EXPECT_EQ(w.lblMessegeTitle->text(), "Record not found");
}

TEST_F(DuplicateBillTest, TheGuestCompanyAndTotalBillsTakeTheirOwnLines)
{
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "3000")).kind, PostingResult::Saved);
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1500")).kind, PostingResult::Saved);
    seed("UPDATE s1 SET cto = 1 WHERE ammount = 1500");
    ASSERT_EQ(postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "4500")).kind, PostingResult::Saved);
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    // Two more guests: the bill names the first three of four.
    for (const char* n : {"ANN", "BEN"})
        database().exec("INSERT INTO MasterSub(date, roomno, gust, rcard, gname2, fname, lname, NewRegNo) "
                        "VALUES(?, 101, 0, ?, 'MR.', ?, 'LEE', ?)",
                        {QDate(2026, 12, 15), rcardOf(101), QString::fromLatin1(n), rcardOf(101) + n});
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    w.cmdBillMake_Click();
    ASSERT_EQ(w.lstGuestPesk->count(), 4);

    struct Case {
        void (frmfuplicate::*press)();
        const char* total;
        const char* action;
    } cases[] = {{&frmfuplicate::cmdguest_Click, "3000.00", "Duplicat Bill Make (Guest)"},
                 {&frmfuplicate::cmdcomp_Click, "1500.00", "Duplicat Bill Make (Company)"},
                 {&frmfuplicate::cmdTotalBill_Click, "4500.00", "Duplicat Bill Make (Total Bill)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        (w.*c.press)();
        EXPECT_EQ(formula("forTotalAmount"), c.total);
        EXPECT_EQ(formula("forGname3"), "MR. ANN LEE");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = ?", {QString::fromLatin1(c.action)}), 1);
    }
}

// A bill side without a line shows no figures; a night charged at nothing
// still counts on the side it is routed to.
TEST_F(DuplicateBillTest, ABillWithoutLinesShowsNoBalanceAndAZeroNightStillCounts)
{
    settle(101, "1200.50");
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100")).kind, PostingResult::Saved);
    seed("UPDATE s1 SET scode = 'SR001', Sname = 'ROOM RENT', ammount = 0, service = 0, tax = 0 WHERE ammount = 100");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    w.cmdBillMake_Click();

    w.cmdcomp_Click();
    for (const char* empty : {"forTotalAmount", "forBalanceAmount", "forCredit", "forTotalBill", "forAdjDis",
                              "forGuestRefund"})
        EXPECT_EQ(formula(empty), "") << empty;
    EXPECT_EQ(formula("forTakaInWord"), "Zero Value");
    EXPECT_EQ(formula("forNoOfNight"), "0");

    w.cmdguest_Click();
    EXPECT_EQ(formula("forNoOfNight"), "1");
    EXPECT_EQ(formula("forBalanceAmount"), "0.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE Sname = 'ROOM RENT'"), 0);
}

// The guest bill spells the total it prints, before the adjustments, and
// the net total decides only whether there is anything to spell: the page
// under "Total Bill: 1000.00" reads one thousand, nought or less left after
// the adjustments reads as such, the total still printed above it.
TEST_F(DuplicateBillTest, TheGuestBillSpellsTheTotalBeforeTheAdjustments)
{
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
    ASSERT_EQ(postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "800")).kind, PostingResult::Saved);
    ASSERT_EQ(postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "200")).kind, PostingResult::Saved);
    seed("UPDATE s1 SET scode = 'D0001', Sname = 'Discount' WHERE credit = 200");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    w.cmdBillMake_Click();
    struct Case {
        const char* what;
        const char *charged, *adjusted, *paid;
        QStringList page;
    };
    const Case cases[] = {
        {"800 paid after an adjustment of 200", "1000", "200", "800",
         {"Adjustment / Discount: 200.00", "Total Bill: 1000.00", "Paid: 800.00", "In words: One Thousand Taka Only"}},
        {"with poisa", "1200.50", "200", "1000.50",
         {"Adjustment / Discount: 200.00", "Total Bill: 1200.50", "Paid: 1000.50",
          "In words: One Thousand Two Hundred Taka And Fifty Poisa Only"}},
        {"an adjustment of the whole total", "1000", "1000", "0",
         {"Adjustment / Discount: 1000.00", "Total Bill: 1000.00", "Paid: 0.00", "In words: Zero Value"}},
        {"an adjustment past the total", "1000", "1200", "0",
         {"Adjustment / Discount: 1200.00", "Total Bill: 1000.00", "Paid: 0.00", "In words: Minus Value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed(QStringLiteral("UPDATE s1 SET ammount = %1 WHERE scode = 'SR002'").arg(QLatin1String(c.charged)));
        seed(QStringLiteral("UPDATE s1 SET credit = %1 WHERE scode = 'D0001'").arg(QLatin1String(c.adjusted)));
        seed(QStringLiteral("UPDATE s1 SET credit = %1 WHERE scode = 'SP004'").arg(QLatin1String(c.paid)));
        w.cmdguest_Click();
        const QString page = report::lastDocument().text();
        for (const QString& line : c.page)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
    }
}

// A guest bill of every kind of line, worked by hand: charges 3000, a refund
// of 500 and a no-show of 100 (a charge sum of 3600), a cash payment of 1000,
// an adjustment of 200 + 20 + 30, a company credit of 5000 and one of 70 by
// cheque (a credit sum of 6320); a voided line, a company line and a zero
// room-rent night are not listed. The total is 3600 - 500, the payments
// 6320 - 250, the credit text those less the company credit; the zero night
// and the no-show count as nights; the no-show is listed the day before.
TEST_F(DuplicateBillTest, AGuestBillOfEveryKindOfLineAsWorkedByHand)
{
    database().exec("UPDATE Master SET gust = 0, CheckOutBy = 'CLERK', discount = 0, upgrade = 1, taka = 1000, "
                    "service = 10, tax = 15, TravelAgency = 1 WHERE roomno = 101");
    const QDate day(2024, 11, 2);
    const struct {
        int id;
        const char *scode, *ammount, *credit, *service, *tax, *payment, *bfast;
        int cto;
    } lines[] = {
        {9001, "SR002", "3000", "0", "0", "0", "N", "N", 0},  {9002, "SR003", "500", "0", "0", "0", "N", "N", 0},
        {9003, "SP004", "0", "1000", "0", "0", "Cash", "N", 0}, {9004, "DM002", "0", "200", "20", "30", "N", "N", 0},
        {9005, "SN001", "100", "0", "0", "0", "N", "N", 0},   {9006, "SR001", "0", "0", "0", "0", "N", "N", 0},
        {9007, "SP007", "0", "5000", "0", "0", "Com", "N", 0}, {9008, "SP007", "0", "70", "0", "0", "Cheque", "N", 0},
        {9009, "SR002", "999", "0", "0", "0", "N", "Y", 0},   {9010, "SR002", "888", "0", "0", "0", "N", "N", 1},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, "
             "tax, Bfast, cto) VALUES(?, ?, ?, 101, 'Line', ?, ?, ?, ?, 1, ?, ?, ?, ?)",
             {l.id, day, rcardOf(101), QString::fromLatin1(l.ammount), QString::fromLatin1(l.credit),
              QString::fromLatin1(l.scode), QString::fromLatin1(l.payment), QString::fromLatin1(l.service),
              QString::fromLatin1(l.tax), QString::fromLatin1(l.bfast), l.cto});
    const struct {
        const char* rate;
        const char* shown;
    } rates[] = {{"62.5", "62 ++"}, {"63.5", "64 ++"}};
    for (const auto& r : rates) {
        SCOPED_TRACE(r.rate);
        database().exec("UPDATE Master SET rate = ? WHERE roomno = 101", {QString::fromLatin1(r.rate)});
        frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
        QTest::keyClick(w.cmdBillMake, Qt::Key_Return);
        w.cmdguest_Click();
        const std::pair<const char*, const char*> shown[] = {
            {"forRoomNo", "101  Upgrade"}, {"forRakRate", r.shown},        {"forDiscount", ""},
            {"forDisPercent", ""},         {"forAfterDisRate", "1265.00"}, {"forTotalAmount", "3100.00"},
            {"forTotalBill", "3100.00"},   {"forAdjDis", "250.00"},        {"forGuestRefund", "500.00"},
            {"forCredit", "1070.00"},      {"forBalanceAmount", "Company Credit: 5000 /="},
            {"forTakaInWord", "Three Thousand One Hundred Taka Only"},     {"forNoOfNight", "2"},
            {"forExchRate", "TK.  110"},   {"forTravelAgency", "1"},       {"forCashier", "CLERK Name (Clerk)"},
        };
        for (const auto& [name, value] : shown)
            EXPECT_EQ(formula(name), value) << name;
    }
    const struct {
        int id;
        QDate date;
        const char *ammount, *service, *tax, *balance;
    } rows[] = {
        {9001, day, "3000", "0", "0", "3000"},       {9002, day, "500", "0", "0", "3500"},
        {9003, day, "-1000", "0", "0", "2500"},      {9004, day, "-200", "-20", "-30", "2250"},
        {9005, day.addDays(-1), "100", "0", "0", "2350"}, {9007, day, "-5000", "0", "0", "-2650"},
        {9008, day, "-70", "0", "0", "-2720"},
    };
    const RecordSet got = database().query("SELECT itemid, date, ammount, service, tax, balance FROM tblGuestBill "
                                           "ORDER BY itemid");
    ASSERT_EQ(got.rowCount(), int(std::size(rows)));
    for (int i = 0; i < got.rowCount(); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(variantNumber(got.at(i, "itemid")), rows[i].id);
        EXPECT_EQ(got.at(i, "date").toDate(), rows[i].date);
        EXPECT_EQ(Money::fromSql(got.at(i, "ammount")), *Money::parse(QString::fromLatin1(rows[i].ammount)));
        EXPECT_EQ(Money::fromSql(got.at(i, "service")), *Money::parse(QString::fromLatin1(rows[i].service)));
        EXPECT_EQ(Money::fromSql(got.at(i, "tax")), *Money::parse(QString::fromLatin1(rows[i].tax)));
        EXPECT_EQ(Money::fromSql(got.at(i, "balance")), *Money::parse(QString::fromLatin1(rows[i].balance)));
    }
}

// The master room's group bill of every kind of closed line, worked by hand:
// charges 3000, a company line of 1000, a refund of 500 and a room night of
// 2000 (6500), a payment of 3500 and an adjustment of 200 (3700); a zero
// transfer line from a sub room and a zero night are listed, a voided and an
// open line are not, nor a line of the sub room's own registration. The
// total is 6500 - 500, the net 6000 - 200, spelt; the balance the last
// running balance 2800 less the refund, whole; the nights the two closed
// "SR001" lines; the rent carries " +" for a service charge without VAT.
TEST_F(DuplicateBillTest, TheGroupBillOfEveryKindOfClosedLineAsWorkedByHand)
{
    seed("UPDATE Master SET gust = 0, discount = 0, taka = 1000, service = 10, tax = 0 WHERE roomno = 101");
    seed("UPDATE MasterSub SET gust = 0, nat = 'BRITISH' WHERE roomno = 101");
    const QDate day(2024, 11, 2);
    const QString card = rcardOf(101);
    const struct {
        int id;
        const char *scode, *ammount, *credit, *bfast;
        int close, cto;
        bool ofTheCard;
    } lines[] = {
        {9001, "SR002", "3000", "0", "N", 1, 0, true},    {9002, "SR002", "1000", "0", "N", 1, 1, true},
        {9003, "SR003", "500", "0", "N", 1, 0, true},     {9004, "SP004", "0", "3500", "N", 1, 0, true},
        {9005, "DM002", "0", "200", "N", 1, 0, true},     {9006, "n", "0", "0", "N", 1, 0, true},
        {9007, "SR001", "0", "0", "N", 1, 0, true},       {9008, "SR001", "2000", "0", "N", 1, 0, true},
        {9009, "SR002", "999", "0", "Y", 1, 0, true},     {9010, "SR002", "777", "0", "N", 0, 0, true},
        {9011, "SR002", "444", "0", "N", 1, 0, false},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, "
             "tax, Bfast, cto) VALUES(?, ?, ?, 101, 'Line', ?, ?, ?, 'Cash', ?, 0, 0, ?, ?)",
             {l.id, day, l.ofTheCard ? card : QStringLiteral("202611150099"), QString::fromLatin1(l.ammount),
              QString::fromLatin1(l.credit), QString::fromLatin1(l.scode), l.close, QString::fromLatin1(l.bfast), l.cto});
    frmfuplicate& w = frmfuplicate::handOver(card, true);
    QTest::keyClick(w.cmdBillMake, Qt::Key_Return);
    ASSERT_TRUE(w.cmdGroupBill->isEnabled());
    const int audits = count("SELECT COUNT(*) FROM tblAudit");
    QTest::mouseClick(w.cmdGroupBill, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillSpecial.rpt");
    const std::pair<const char*, const char*> shown[] = {
        {"forRoomNo", "101"},           {"forPassportNo", ""},          {"forNationality", "BRITISH"},
        {"forDiscount", "Discount :"},  {"forDisPercent", "0 %"},       {"forAfterDis", "Room Rent in BDT :"},
        {"forAfterDisRate", "1000.00 +"}, {"forTotalAmount", "6000.00"}, {"forTotalBill", "5800.00"},
        {"forAdjDis", "200.00"},        {"forGuestRefund", "500.00"},   {"forCredit", "3500.00"},
        {"forBalanceAmount", "2300.00"}, {"forTakaInWord", "Five Thousand Eight Hundred Taka Only"},
        {"forCheckout", "Checked Out"}, {"forNoOfNight", "2"},          {"forCashier", "CLERK Name (Clerk)"},
    };
    for (const auto& [name, value] : shown)
        EXPECT_EQ(formula(name), value) << name;
    QStringList listed;
    const RecordSet rows = database().query("SELECT itemid FROM tblGuestBill ORDER BY itemid");
    for (const RecordRow& r : rows.each())
        listed << r.text("itemid");
    EXPECT_EQ(listed, QStringList({"9001", "9002", "9003", "9004", "9005", "9006", "9007", "9008"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Group Bill Preview/Print' "
                    "AND fldWhat = 'Bill Preview (Duplicate) Master Room No. : 101'"),
              1);
}

TEST_F(DuplicateBillTest, TheGroupSummaryShowsTheStoredDeparture)
{
    test::StayRow s;
    s.group = 55;
    addGuestRoom(301, s);
    addGuestRoom(302, s);
    settle(301, "1000");
    settle(302, "500");
    ASSERT_EQ(checkOutGroup(database(), clerk(), 55).kind, GroupCheckOutResult::CheckedOut);
    database().exec("UPDATE Master SET tod = '9:15:00 AM' WHERE roomno = 301");
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(301), true);
    w.cmdBillMake_Click();
    w.cmdGroupSummary_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptPeskRoomBill.rpt");
    EXPECT_EQ(formula("forDeparture"), "17-Dec-2026   09:15:00 AM");
    EXPECT_EQ(formula("forSubRoom"), "Group Rooms: 301, 302");
    EXPECT_EQ(formula("forTotAmount"), "1,500");
    EXPECT_EQ(formula("forTitle"), "Zero/Minus figure...");

    w.cmdGroupBill_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillSpecial.rpt");
    EXPECT_EQ(formula("forRoomNo"), "301");
    EXPECT_EQ(formula("forBalanceAmount"), "0.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'Bill Preview (Duplicate) Master Room No. : 301'"), 1);
}

// The window's captions, and the bill buttons off until a look-up finds a
// departed registration.
TEST_F(DuplicateBillTest, TheWindowCarriesItsCaptions)
{
    frmfuplicate& w = frmfuplicate::handOver(QString(), false);
    hotel::test::expectCaptions(&w, {{"", "Duplicate Bill..."},
                                     {"", "Duplicate Bill"},
                                     {"", "Please Enter The Reg.No"},
                                     {"", "Please Enter The Reg.No - 2"},
                                     {"", "Company Name"},
                                     {"", "Go"},
                                     {"", "Guest Bill"},
                                     {"", "Company Bill"},
                                     {"", "Total Bill"},
                                     {"", "Group Bill"},
                                     {"", "Group Symmary Bill"},
                                     {"", "C&lose"},
                                     {"", "DATE"},
                                     {"", "BILLNO"},
                                     {"", "ROOMNO"},
                                     {"", "SNAME"},
                                     {"", "AMMOUNT"},
                                     {"", "CREDIT"},
                                     {"", "SERVICE"},
                                     {"", "TAX"},
                                     {"", "CTO"}});
    for (QPushButton* b : {w.cmdguest, w.cmdcomp, w.cmdTotalBill, w.cmdGroupBill, w.cmdGroupSummary})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(w.cmdGo->isEnabled());
    // At the top of the screen, centred across it.
    const QRect screen = w.window()->screen()->availableGeometry();
    EXPECT_EQ(w.window()->y(), screen.top());
    EXPECT_NEAR(w.window()->x(), screen.left() + (screen.width() - w.window()->width()) / 2, 2);
}

// Of two guests, one left unselected leaves its own place on the bill empty:
// the second guest is not printed as the first.
TEST_F(DuplicateBillTest, AnUnselectedGuestLeavesItsPlaceOnTheBillEmpty)
{
    settle(101, "1000");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    w.cmdBillMake_Click();
    ASSERT_EQ(w.lstGuestPesk->count(), 2);
    const QString second = w.lstGuestPesk->item(1)->text().trimmed();
    struct Case {
        bool first, second;
        QString g1, g2;
    };
    const Case cases[] = {{false, true, QString(), second}, {true, false, w.lstGuestPesk->item(0)->text().trimmed(), QString()}};
    for (const Case& c : cases) {
        w.lstGuestPesk->item(0)->setSelected(c.first);
        w.lstGuestPesk->item(1)->setSelected(c.second);
        for (void (frmfuplicate::*press)() : {&frmfuplicate::cmdguest_Click, &frmfuplicate::cmdcomp_Click,
                                              &frmfuplicate::cmdTotalBill_Click}) {
            (w.*press)();
            EXPECT_EQ(formula("forGname"), c.g1);
            EXPECT_EQ(formula("forGname2"), c.g2);
            EXPECT_EQ(formula("forGname3"), "");
        }
    }
}

// A fresh window's company box: "N/A" first, then every name of the company
// master as stored, "N/A" selected; a master with no row leaves the box
// empty, and a look-up by card number still shows the stay's company.
TEST_F(DuplicateBillTest, TheCompanyBoxListsNAThenEveryCompanyOfTheMaster)
{
    settle(101, "100");
    database().exec("UPDATE Master SET nameco = 'ACME' WHERE roomno = 101");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    struct Case {
        const char* names;  // the company master's FullName column, by '|'
        QStringList listed;
        const char* shown;
    };
    const Case cases[] = {
        {"N/A", {"N/A", "N/A"}, "N/A"},
        {"ZEBRA|ACME", {"N/A", "ACME", "ZEBRA"}, "N/A"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        database().exec("DELETE FROM MKTVendors");
        int id = 50000;
        for (const QString& n : QString::fromLatin1(c.names).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            database().exec("INSERT INTO MKTVendors(VID, IDName, FullName, Post1) VALUES(?, ?, ?, '1')",
                            {id++, n, n});
        frmfuplicate& w = frmfuplicate::handOver(QString(), false);
        QStringList listed;
        for (int i = 0; i < w.cboCompany->count(); ++i)
            listed << w.cboCompany->itemText(i);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(w.cboCompany->currentText(), c.shown);
        w.Text1->setText(rcardOf(101));
        w.cmdBillMake_Click();
        EXPECT_EQ(w.cboCompany->currentText(), "ACME");
        w.cmdClose_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The group summary through the window, after the group left: a refund of
// 500 shows and leaves the balance; an adjustment of 250.5 with its VAT of
// 20 lowers it by 270.5, the sum it shows; a VAT of
// 512.6 shows as 513; a payment of -100 is left out of the list but counted,
// a voided one counts nowhere; the persons of both stays are summed; the
// number box edited after the look-up changes nothing. A departed stay
// outside a group prints zeros, one person and no rooms.
TEST_F(DuplicateBillTest, TheGroupSummaryOfADepartedGroupFromTheWindow)
{
    test::StayRow s;
    s.group = 55;
    addGuestRoom(301, s);
    addGuestRoom(302, s);
    settle(301, "1000");
    settle(302, "500");
    ASSERT_EQ(checkOutGroup(database(), clerk(), 55).kind, GroupCheckOutResult::CheckedOut);
    const QDate day(2026, 12, 17);
    seed("UPDATE Master SET person = 2 WHERE roomno = 301");
    seed("UPDATE Master SET person = 3 WHERE roomno = 302");
    seed("UPDATE s1 SET tax = 512.6 WHERE roomno = 301 AND scode = 'SR002'");
    const struct {
        int id;
        const char* scode;
        const char* ammount;
        const char* credit;
        const char* tax;
        const char* payment;
        const char* bfast;
    } lines[] = {
        {9001, "SR003", "500", "0", "0", "", "N"},
        {9002, "DM002", "0", "250.5", "20", "", "N"},
        {9003, "SP004", "0", "-100", "0", "Cash", "N"},
        {9004, "SP004", "0", "999", "0", "Cash", "Y"},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, "
             "tax, Bfast) VALUES(?, ?, ?, 302, 'Line', ?, ?, ?, ?, 1, 0, ?, ?)",
             {l.id, day, rcardOf(302), QString::fromLatin1(l.ammount), QString::fromLatin1(l.credit),
              QString::fromLatin1(l.scode), QString::fromLatin1(l.payment), QString::fromLatin1(l.tax),
              QString::fromLatin1(l.bfast)});
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(301), true);
    w.cmdBillMake_Click();
    w.Text1->setText(rcardOf(302));
    w.cmdGroupSummary_Click();
    // 1,500 of charges and 512.6 of VAT, less 1,400 paid and 270.5 adjusted.
    const std::pair<const char*, const char*> shown[] = {
        {"forTotAmount", "1,500"},
        {"forService", "0"},
        {"forVAT", "513"},
        {"forVatTotal", "2,013"},
        {"forCredit", "1,400"},
        {"forAdjDis", "270.5"},
        {"forRefund", "500"},
        {"forGrandTotal", "342"},
        {"forTitle", "Three Hundred Forty Two Taka Only."},
        {"forInvoiceNo", "5"},
        {"forSubRoom", "Group Rooms: 301, 302"},
        {"forBillNo", "17-Dec-2026: 1000(Cash), 17-Dec-2026: 500(Cash)"},
        {"forRoomNo", "301"},
    };
    for (const auto& [name, value] : shown)
        EXPECT_EQ(formula(name), value) << name;
    EXPECT_EQ(formula("forRegistrationNo"), rcardOf(301));

    // A departed stay of no group.
    settle(101, "700");
    ASSERT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
    frmfuplicate& alone = frmfuplicate::handOver(rcardOf(101), true);
    alone.cmdBillMake_Click();
    alone.cmdGroupSummary_Click();
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"forTotAmount", "0"}, {"forGrandTotal", "0"}, {"forInvoiceNo", "1"}, {"forSubRoom", ""},
             {"forBillNo", ""}, {"forTitle", "Zero/Minus figure..."}})
        EXPECT_EQ(formula(name), value) << name;
}

// One folio routed to both sides and to neither, worked by hand: the guest
// side has a charge of 1000, a night of 500 and a company credit of 400; the
// company side a charge of 2000, a refund of 1500, a no-show of 300, two
// nights of 500 and a payment of 1000; a charge of 700 flagged 2 belongs to
// the total bill alone. The company bill groups its refund as a whole
// number; the total bill prints it in two decimals.
TEST_F(DuplicateBillTest, TheCompanyAndTotalBillsOfAFolioRoutedBothWaysAsWorkedByHand)
{
    database().exec("UPDATE Master SET gust = 0, CheckOutBy = 'CLERK' WHERE roomno = 101");
    const QDate day(2024, 11, 2);
    const struct {
        int id;
        const char *scode, *ammount, *credit, *payment;
        int cto;
    } lines[] = {
        {9101, "SR002", "1000", "0", "N", 0},    {9102, "SR002", "2000", "0", "N", 1},
        {9103, "SR003", "1500", "0", "N", 1},    {9104, "SN001", "300", "0", "N", 1},
        {9105, "SR001", "500", "0", "N", 0},     {9106, "SR001", "500", "0", "N", 1},
        {9107, "SR001", "500", "0", "N", 1},     {9108, "SR002", "700", "0", "N", 2},
        {9109, "SP007", "0", "400", "Com", 0},   {9110, "SP004", "0", "1000", "Cash", 1},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, "
             "tax, Bfast, cto) VALUES(?, ?, ?, 101, 'Line', ?, ?, ?, ?, 1, 0, 0, 'N', ?)",
             {l.id, day, rcardOf(101), QString::fromLatin1(l.ammount), QString::fromLatin1(l.credit),
              QString::fromLatin1(l.scode), QString::fromLatin1(l.payment), l.cto});
    frmfuplicate& w = frmfuplicate::handOver(rcardOf(101), true);
    QTest::keyClick(w.cmdBillMake, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.cmdTotalBill);
    w.cboCompany->setEditText(QStringLiteral("ACME O'NEIL"));

    const struct {
        QPushButton* button;
        std::vector<int> listed;
        const char *total, *refund, *balance, *credit, *nights, *afterDis, *action;
    } bills[] = {
        {w.cmdguest, {9101, 9105, 9109}, "1500.00", "0.00", "Company Credit: 400 /=", "0.00", "1",
         "Room Rent BDT : ", "Duplicat Bill Make (Guest)"},
        {w.cmdcomp, {9102, 9103, 9104, 9106, 9107, 9110}, "3300.00", "1,500", "3800.00", "1000.00", "3",
         "Room Rent BDT: ", "Duplicat Bill Make (Company)"},
        {w.cmdTotalBill, {9101, 9102, 9103, 9104, 9105, 9106, 9107, 9108, 9109, 9110}, "5500.00", "1500.00",
         "Company Credit: 400 /=", "1000.00", "4", "Room Rent BDT: ", "Duplicat Bill Make (Total Bill)"},
    };
    for (const auto& b : bills) {
        SCOPED_TRACE(b.action);
        // Each press prints again and writes its own audit row.
        for (int press = 1; press <= 2; ++press) {
            QTest::mouseClick(b.button, Qt::LeftButton);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Duplicate Bill Form' AND fldAction = ? "
                            "AND fldWhat = ?",
                            {QString::fromLatin1(b.action),
                             QStringLiteral("Duplicat Bill RegNo. : ") + w.Text1->text() + QLatin1Char('(')
                                 + w.Text2->text() + QLatin1Char(')')}),
                      press);
        }
        const std::pair<const char*, const char*> shown[] = {
            {"forTotalAmount", b.total}, {"forTotalBill", b.total},   {"forGuestRefund", b.refund},
            {"forBalanceAmount", b.balance}, {"forCredit", b.credit}, {"forNoOfNight", b.nights},
            {"forAfterDis", b.afterDis},  {"forOrganization", "ACME O'NEIL"},
        };
        for (const auto& [name, value] : shown)
            EXPECT_EQ(formula(name), value) << name;
        const RecordSet got = database().query("SELECT itemid, date FROM tblGuestBill ORDER BY itemid");
        std::vector<int> listed;
        for (int i = 0; i < got.rowCount(); ++i) {
            listed.push_back(int(variantNumber(got.at(i, "itemid"))));
            EXPECT_EQ(got.at(i, "date").toDate(), listed.back() == 9104 ? day.addDays(-1) : day) << listed.back();
        }
        EXPECT_EQ(listed, b.listed);
    }
}
