// The SPA's rebill of a settled bill: a cash bill 57 re-settled on a card,
// a room, a company or a no-charge mode (JSS02 written, the settlement's JSS04
// line or an earlier rebill's JSS02 line removed), beside another outlet's
// bill 57 whose rows stay; each refusal leaves the bill as it was.

#include "spafixture.h"

#include "pos/rebillreads.h"
#include "support/cityrows.h"
#include "spa/sparebill.h"
#include "spa/windows/frmsparebill.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace hotel;

namespace {

class SpaRebill : public SpaTest {
protected:
    void prepare() override
    {
        SpaTest::prepare();
        seed();
    }

    // Bill 57 settled in cash, and another outlet's bill 57 (tables emptied
    // first): rows of the bill's own day, written as a fixture writes them,
    // also when a case of the body sets them up again.
    void seed()
    {
        const test::FixtureRows rows(database());
        for (const char* t : {"billSPA", "tblDiscountSPA", "city", "s1", "tblAudit"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        database().exec("INSERT INTO billSPA(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                        "discount, paid, disamount, time, scode, userid, kotmain, fldCash, fldCredit, fldCard, fldVoid, "
                        "fldComp, fldString) VALUES('101', 101, '0', ?, 57, '7', 1100, 1265, 'Cash', 10, '1', 100, "
                        "'10:30', 'JSS04', 'SPADESK', '5', 1265, 0, 0, 0, 0, 'Cash Sales')",
                        {kDay});
        database().exec("INSERT INTO tblDiscountSPA(kotno, drate, damount, ttotal, totalcost, service, tax, KotMain) "
                        "VALUES(57, 10, 100, 1265, 1000, 100, 165, '5')");
        // The SPA's own rows of the bill: a ledger row and the settlement's folio line.
        cityRow("SPA", "HA0200");
        test::addFolioLine(database(), {.room = 305, .scode = "JSS04", .ammount = 1000, .date = kDay});
        hotel::test::DatabaseTest::seed("UPDATE s1 SET sel = 57, trbillno = '57', paid_out = 9 WHERE scode = 'JSS04'");
        // Another outlet's bill 57 of the same day: its ledger row and its folio line.
        cityRow("RESTAURANT", "HA0201");
        test::addFolioLine(database(), {.room = 305, .scode = "SBA01", .ammount = 700, .date = kDay});
        hotel::test::DatabaseTest::seed("UPDATE s1 SET sel = 57, trbillno = '57', paid_out = 1 WHERE scode = 'SBA01'");
    }

    void cityRow(const char* outlet, const char* account)
    {
        database().exec("INSERT INTO city(AC_NO, AC_NAME, BILL_NO, BY, DR, CR, DATE, TYPE, SourceKind, Outlet) "
                        "VALUES(?, 'X', '57', 'CHARGE', 1265, 0, ?, 'FOOD', 'BILL', ?)",
                        {QString::fromLatin1(account), kDay, QString::fromLatin1(outlet)});
    }

    pos::Rebill rebill(const QString& mode, const QString& chargeTo, const char* amount = "1265")
    {
        pos::Rebill r;
        r.bill = 57;
        r.billDate = kDay;
        r.table = "101";
        r.room = 101;
        r.orderType = "10:30";
        r.waiter = "7";
        r.totalPrice = money("1100");
        r.amount = money(amount);
        r.totalText = "1100";
        r.earlierText = "1265";
        r.amountText = QString::fromLatin1(amount);
        r.discountText = "10";
        r.discountPct = money("10");
        r.discountAmount = money("100");
        r.payMode = mode;
        r.chargeTo = chargeTo;
        return r;
    }
    pos::RebillResult run(const pos::Rebill& r) { return spa::rebillSpaBill(database(), r, clerk()); }
    // The other outlet's bill 57 keeps its ledger row and its folio line.
    void otherOutletUntouched()
    {
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE Outlet = 'RESTAURANT' AND BILL_NO = '57'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01' AND sel = 57"), 1);
    }
    QStringList spaCity()
    {
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, DR, PERTICULAR, REF, Card FROM city WHERE Outlet = 'SPA' ORDER BY ItemId");
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << QStringList{variantText(rs.at(i, 0)), variantText(rs.at(i, 1)), rs.moneyAt(i, 2).toString(),
                               variantText(rs.at(i, 3)), variantText(rs.at(i, 4)), variantText(rs.at(i, 5))}
                       .join(" | ");
        return out;
    }

    const QDate kDay{2024, 3, 30};
};

}  // namespace

TEST_F(SpaRebill, ACashBillOnTheMasterCardGoesToTheSchemeAndTheBankAlone)
{
    ASSERT_EQ(run(rebill("Credit Card", "MASTER CITY SPA")).kind, pos::RebillResult::Rebilled);
    EXPECT_EQ(spaCity(), (QStringList{"HA0002 | MASTER CREDIT CARD | 1265 | MASTER CITY SPA _ SPA Service | 57 | MASTER CITY SPA",
                                      "HA0138 | CITY BANK LIMITED (CARD) | 1265 | MASTER CITY SPA _ SPA Service | 57 | MASTER CITY SPA"}));
    const RecordSet bill = database().query("SELECT * FROM billSPA WHERE kotno = 57");
    ASSERT_EQ(bill.rowCount(), 1);
    EXPECT_EQ(bill.text("scode"), "JSS02");
    EXPECT_EQ(bill.text("kotmain"), "57");
    EXPECT_EQ(bill.money("fldCard"), money("1265"));
    EXPECT_EQ(bill.money("fldCash"), Money());
    EXPECT_EQ(bill.text("fldString"), "MASTER CITY SPA");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode IN ('JSS04', 'JSS02')"), 0);
    const RecordSet audit = database().query("SELECT * FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "SPA Bill Edit");
    EXPECT_EQ(audit.text("fldAction"), "Price: 1100, Amount: 1265, Payable: 1265, Pay Mode: Credit Card");
    EXPECT_EQ(audit.text("fldWhat"), "Discount %: 10, Charge To: MASTER CITY SPA");
    otherOutletUntouched();
}

TEST_F(SpaRebill, EachPayModeWritesItsBillRowAndOnlyItsOwnRows)
{
    const struct {
        const char* mode;
        const char* chargeTo;
        const char* column;    // the part column holding the amount; null: none
        const char* text;      // fldString
        QStringList cityRows;  // the SPA's city rows, whole
        int folioLines;        // JSS02 lines
    } cases[] = {
        {"Cash", "ACME LTD", "fldCash", "Cash Sales", {}, 0},  // a charge-to left over changes nothing
        {"Complimentary", "", nullptr, "Complimentary Sales", {}, 0},
        {"Void", "", nullptr, "Void Sales", {}, 0},
        {"House Use", "", nullptr, "House Use Sales", {}, 0},
        {"Room Transfer", "305", nullptr, "Credit to 305", {}, 1},
        {"Credit", "410", nullptr, "Credit to 410", {}, 1},  // a number is a room whatever the mode
        // The company's row names no text; its ledger type is the one every
        // desk's company rebill gives, so the ledger reports find it.
        {"Credit", "ACME LTD", "fldCredit", "ACME LTD",
         {test::cityRow("HA0200", "ACME LTD", "", "1000.00", "0.00", "Company Credit")}, 0},
        // Unrouted: its own row.
        {"Credit Card", "MASTER HA0118", "fldCard", "MASTER HA0118",
         {test::cityRow("HA0118", "MASTER HA0118", "MASTER HA0118 _ SPA Service", "1000.00", "0.00", "Credit Card")}, 0},
        // Routed in the rebill: the scheme's row with the bank's name, the bank's with the card's.
        {"Credit Card", "DINERS SPA", "fldCard", "DINERS SPA",
         {test::cityRow("HA0005", "DINERS CLUB CREDIT CARD", "EASTERN BANK LTD. (CARD) _ SPA Service", "1000.00", "0.00",
                        "Credit Card"),
          test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "DINERS SPA _ SPA Service", "1000.00", "0.00", "Credit Card")},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.chargeTo);
        seed();
        ASSERT_EQ(run(rebill(c.mode, c.chargeTo, "1000")).kind, pos::RebillResult::Rebilled);
        const RecordSet bill = database().query("SELECT * FROM billSPA WHERE kotno = 57");
        ASSERT_EQ(bill.rowCount(), 1);
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            EXPECT_EQ(bill.money(col), c.column && QByteArray(col) == c.column ? money("1000") : Money()) << col;
        EXPECT_EQ(bill.text("fldString"), c.text);
        EXPECT_EQ(bill.text("paymode"), c.mode);
        EXPECT_EQ(test::cityRowsWhere(database(), "Outlet = 'SPA'", {}), c.cityRows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'JSS02' AND sel = 57"), c.folioLines);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'JSS04'"), 0);
        otherOutletUntouched();
    }
}

TEST_F(SpaRebill, ARoomChargeTwiceLeavesOneLineWithTheHeadersFullTotals)
{
    ASSERT_EQ(run(rebill("Room Transfer", "305", "900")).kind, pos::RebillResult::Rebilled);
    ASSERT_EQ(run(rebill("Room Transfer", "305", "900")).kind, pos::RebillResult::Rebilled);
    const RecordSet line = database().query("SELECT * FROM s1 WHERE scode = 'JSS02'");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.money("ammount"), money("1000"));
    EXPECT_EQ(line.money("service"), money("100"));
    EXPECT_EQ(line.money("tax"), money("165"));
    EXPECT_EQ(line.text("Sname"), "SPA");
    // The rebill's line names no outlet and no shift, and the second rebill
    // still finds the first one's line.
    EXPECT_EQ(line.integer("paid_out"), 0);
    EXPECT_TRUE(line.isNull("fldShiftId"));
    EXPECT_EQ(database().query("SELECT amount FROM billSPA WHERE kotno = 57").money("amount"), money("900"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billSPA"), 1);
    otherOutletUntouched();
}

TEST_F(SpaRebill, EachRefusalComesBeforeAnythingIsRemoved)
{
    const struct {
        const char* mode;
        const char* chargeTo;
        bool closeLine;
        pos::RebillResult::Kind kind;
    } cases[] = {
        {"", "", false, pos::RebillResult::NoPayMode},
        // A room transfer whose room was refused and emptied asks for the
        // room, not for a company.
        {"Room Transfer", "", false, pos::RebillResult::NoRoom},
        {"Credit", "", false, pos::RebillResult::UnknownAccount},
        {"Credit Card", "NO SUCH CARD", false, pos::RebillResult::UnknownAccount},
        {"Credit", "NOBODY LTD", false, pos::RebillResult::UnknownAccount},
        {"Room Transfer", "999", false, pos::RebillResult::RoomNotInHouse},
        {"Cash", "", true, pos::RebillResult::FolioClosed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.chargeTo);
        hotel::test::DatabaseTest::seed("UPDATE s1 SET close = ? WHERE scode = 'JSS04'", {c.closeLine ? 1 : 0});
        EXPECT_EQ(run(rebill(c.mode, c.chargeTo)).kind, c.kind);
        EXPECT_EQ(count("SELECT COUNT(*) FROM billSPA WHERE kotno = 57 AND scode = 'JSS04' AND paymode = 'Cash'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE Outlet = 'SPA'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'JSS04' AND sel = 57"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
        otherOutletUntouched();
    }
}

TEST_F(SpaRebill, TheWindowOpensForTheRightAndSavesAPickedBillOnACard)
{
    G().PasswordGrant = 0;
    windows::open("frmSPARebill");
    EXPECT_EQ(prompts.lastText(), "Sorry, you have no permission to rebill ...!!!");
    EXPECT_FALSE(pos::mayOpenRebill(database(), spa::spaDesk(), "SPADESK", 0));
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('SPADESK', 'UserReport', 1)");
    EXPECT_TRUE(pos::mayOpenRebill(database(), spa::spaDesk(), "SPADESK", 0));

    auto& w = form<frmSPARebill>();
    EXPECT_EQ(w.windowTitle(), "SPA Bill Update...");
    EXPECT_EQ(w.DataGrid1->horizontalHeaderItem(2)->text(), "SL No");
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    EXPECT_EQ(prompts.lastText(), "Bill already received, do you want update...???");
    EXPECT_EQ(w.txtnet->text(), "1265");
    w.txtAmount_LostFocus();
    ASSERT_TRUE(w.cboPay->isEnabled());
    EXPECT_EQ(w.cboPay->count(), 7);
    w.cboPay->setCurrentText("Credit Card");
    w.cbocharge->setVisible(true);
    w.cbocharge->addItem("MASTER CITY SPA");
    w.cbocharge->setCurrentText("MASTER CITY SPA");
    w.cbocharge_KeyPress();
    EXPECT_FALSE(w.cmdSave->isEnabled());  // the SPA's Enter in Charge To only moves to Save
    w.cmdSave_Click();
    // A master card through the city bank: the card's name on both rows.
    EXPECT_EQ(test::cityRowsWhere(database(), "Outlet = 'SPA'", {}),
              (QStringList{test::cityRow("HA0002", "MASTER CREDIT CARD", "MASTER CITY SPA _ SPA Service", "1265.00", "0.00",
                                         "Credit Card"),
                           test::cityRow("HA0138", "CITY BANK LIMITED (CARD)", "MASTER CITY SPA _ SPA Service", "1265.00",
                                         "0.00", "Credit Card")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'SPA Bill Edit'"), 1);
    EXPECT_TRUE(w.DataGrid1->isEnabled());
    otherOutletUntouched();
}

// A bill received for 1378.85 shows 1378.85 as its net amount and amount,
// and Save takes the figure shown: the rebill changes how the bill was
// settled, never what it was received for (1379 would charge 0.15 more).
TEST_F(SpaRebill, ABillWhosePoisaRoundUpIsRebilledAtTheAmountShown)
{
    database().exec("UPDATE billSPA SET amount = 1378.85, fldCash = 1378.85 WHERE kotno = 57");
    database().exec("UPDATE tblDiscountSPA SET ttotal = 1378.85, tax = 113.85 WHERE kotno = 57");
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('SPADESK', 'UserReport', 1)");
    G().PasswordGrant = 0;
    auto& w = form<frmSPARebill>();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.txtnet->text(), "1378.85");
    EXPECT_EQ(w.txtAmount->text(), "1378.85");
    w.txtAmount_LostFocus();
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setCurrentText("Complimentary");
    w.cboPay_LostFocus();
    w.cboPay_KeyPress();
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_FALSE(prompts.texts().join(" | ").contains("more than net amount")) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billSPA WHERE kotno = 57 AND paymode = 'Complimentary' AND amount = 1378.85"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'SPA Bill Edit'"), 1);
}

// The company's row and an unrouted card's own row carry the bill's room in
// REF; the company's row has no PERTICULAR of its own. The routed pair keeps
// the bill number (the first test).
TEST_F(SpaRebill, AnAccountsOwnRowCarriesTheBillsRoomAsItsReference)
{
    const struct {
        const char* mode;
        const char* chargeTo;
        const char* row;
    } cases[] = {
        {"Credit", "ACME LTD", " | 1000 |  | 101 | "},
        {"Credit Card", "MASTER HA0118", " | 1000 | MASTER HA0118 _ SPA Service | 101 | MASTER HA0118"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chargeTo);
        seed();
        ASSERT_EQ(run(rebill(c.mode, c.chargeTo, "1000")).kind, pos::RebillResult::Rebilled);
        const QStringList rows = spaCity();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows.front().endsWith(QString::fromLatin1(c.chargeTo) + QString::fromLatin1(c.row)))
            << rows.front().toStdString();
    }
}

// A room rebill's folio line carries the discount the window shows, to the
// whole Taka (100.50 shows 100, a half to the even number), with the
// header's cost, service charge and VAT, whatever part was received.
TEST_F(SpaRebill, ARoomLineCarriesTheDiscountTheWindowShows)
{
    database().exec("UPDATE tblDiscountSPA SET damount = 100.5 WHERE kotno = 57");
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('SPADESK', 'UserReport', 1)");
    G().PasswordGrant = 0;
    auto& w = form<frmSPARebill>();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.txtDisamount->text(), "100");
    w.txtAmount->setText("900");
    prompts.answer(ui::Answer::Yes);
    w.txtAmount_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Amount Is not Full.\nDo You Receive the partial Amount...?");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cboPay->setCurrentText("Room Transfer");
    w.cboPay_LostFocus();
    ASSERT_FALSE(w.cbocharge->isHidden());
    w.cbocharge->setCurrentIndex(w.cbocharge->findText("305"));
    w.cbocharge_LostFocus();
    prompts.answer(ui::Answer::Ok);
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 305");
    const RecordSet line = database().query("SELECT ammount, service, tax, st, roomno FROM s1 WHERE scode = 'JSS02'");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.money("st"), money("100"));
    EXPECT_EQ(line.money("ammount"), money("1000"));
    EXPECT_EQ(line.money("service"), money("100"));
    EXPECT_EQ(line.money("tax"), money("165"));
    EXPECT_EQ(database().query("SELECT amount FROM billSPA WHERE kotno = 57").money("amount"), money("900"));
}

// A card picked with blanks around its name: every row's PERTICULAR and
// Card name it as the box holds it, the own row's AC_NAME trimmed (the name
// it is found by); the routed pair's accounts are the settings' own.
TEST_F(SpaRebill, ACardsRowsNameItAsTheBoxHoldsIt)
{
    const struct {
        const char* chargeTo;
        QStringList rows;  // AC_NO | AC_NAME | DR | PERTICULAR | REF | Card
    } cases[] = {
        {" VISA CITY SPA ",
         {"HA0003 | VISA CREDIT CARD | 1265 |  VISA CITY SPA  _ SPA Service | 57 |  VISA CITY SPA ",
          "HA0138 | CITY BANK LIMITED (CARD) | 1265 |  VISA CITY SPA  _ SPA Service | 57 |  VISA CITY SPA "}},
        {" MASTER HA0118 ", {"HA0118 | MASTER HA0118 | 1265 |  MASTER HA0118  _ SPA Service | 101 |  MASTER HA0118 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chargeTo);
        seed();
        ASSERT_EQ(run(rebill("Credit Card", QString::fromLatin1(c.chargeTo))).kind, pos::RebillResult::Rebilled);
        EXPECT_EQ(spaCity(), c.rows);
    }
}
