// The rebill of a settled bill: what the earlier settlement left is removed
// (only the bill's own rows: another desk's bill 57 and a folio line of
// another kind with sel 57 stay), the bill is settled again by pay mode in
// one transaction, and an unknown account changes nothing.

#include "orderfixture.h"

#include "folio/linecorrection.h"
#include "outlets/rebill.h"
#include "pos/rebillreads.h"
#include "pos/settlement.h"
#include "support/cityrows.h"
#include "support/storedrows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <typeindex>

using namespace hotel;
using namespace hotel::outlets;

namespace {

class Rebilling : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        inHouse(101);
        database().exec("UPDATE ca_list SET CA_ADJUST = 2.5 WHERE CA_NO = 'HA0125'");
        // Bill 57, settled in cash at 1234 on the 29th.
        database().exec("INSERT INTO bill1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                        "paid, time, scode, userid, kotmain, fldCash) VALUES('5', 0, '0', ?, 57, 'RAHIM', 1234, 1234, "
                        "'Cash', '1', 'RESTAURANT(DINNER)', 'SBD01', 'CASHIER', '12,13', 1234)",
                        {kBillDate});
        database().exec("INSERT INTO tbldiscount(kotno, totalcost, service, tax, damount, ttotal) VALUES(57, 1100, 60, 74, 10, 1234)");
        addLine(57, "5", "F0001", 2, 617);
        database().exec("UPDATE sales SET paid = 'Y', closer = 'Y', paymode = 'Cash', date = ? WHERE kotno = 57", {kBillDate});
        // Another desk's bill 57 and a folio line of another kind with sel 57.
        database().exec("INSERT INTO city(AC_NO, AC_NAME, BILL_NO, BY, DR, CR, DATE, SourceKind, Outlet) "
                        "VALUES('HA0200', 'ACME LTD', '57', 'CHARGE', 300, 0, ?, 'BILL', 'LAUNDRY')",
                        {kBillDate});
        database().exec("INSERT INTO city(AC_NO, AC_NAME, BILL_NO, BY, DR, CR, DATE, SourceKind, Outlet) "
                        "VALUES('HA0200', 'ACME LTD', '57', 'CHARGE', 1000, 0, ?, 'TABLE ADVANCE', 'RESTAURANT')",
                        {kBillDate});
        test::addFolioLine(database(), {.room = 101, .scode = "RT", .date = kBillDate});
        seed("UPDATE s1 SET sel = 57, paid_out = 1, trbillno = '57' WHERE scode = 'RT'");
    }

    Rebill rebill(const QString& payMode, const QString& chargeTo, const char* amount = "1234")
    {
        Rebill r;
        r.bill = 57;
        r.billDate = kBillDate;
        r.table = "5";
        r.room = 0;
        r.orderType = "RESTAURANT(DINNER)";
        r.waiter = "RAHIM";
        r.totalPrice = Money::fromTaka(1234);
        r.amount = *Money::parse(amount);
        r.totalText = "1234";
        r.earlierText = "1234";
        r.amountText = amount;
        r.discountText = "0";
        r.payMode = payMode;
        r.chargeTo = chargeTo;
        // A bill of the 29th: the "Back Date" rebill, by a user with the right.
        r.backDateRight = true;
        return r;
    }
    RebillResult run(const Rebill& r) { return rebillBill(database(), restaurant(), r, clerk()); }
    int otherRows()
    {
        return count("SELECT COUNT(*) FROM city WHERE Outlet = 'LAUNDRY' OR SourceKind = 'TABLE ADVANCE'")
            + count("SELECT COUNT(*) FROM s1 WHERE scode = 'RT' AND sel = 57");
    }

    // The outlet's bill 88, a lunch of 500 settled in cash at 575 on `day`,
    // with its header.
    void settleLunchBill88(const Outlet& o, const QDate& day)
    {
        seed(QStringLiteral("INSERT INTO %1(tableno, Roomno, chargeto, date, kotno, totalprice, amount, paymode, paid, "
                            "scode, time, userid, kotmain) VALUES('5', 0, '0', ?, 88, 500, 575, 'Cash', '1', 'SLA01', "
                            "'RESTAURANT(LUNCH)', 'CASHIER', '31')")
                 .arg(o.bills.settledTable),
             {day});
        seed(QStringLiteral("INSERT INTO %1(date, tableno, kotno, damount, totalcost, gtotal, service, tax, ttotal) "
                            "VALUES(?, '5', 88, 0, 500, 500, 25, 50, 575)")
                 .arg(o.bills.headerTable),
             {day});
    }

    const QDate kBillDate{2024, 3, 29};
};

}  // namespace

TEST_F(Rebilling, ACashBillRebilledToARoomThenToACardAccount)
{
    RebillResult r = run(rebill("Room Transfer", "101"));
    ASSERT_EQ(r.kind, RebillResult::Rebilled);
    EXPECT_EQ(r.postedRoom, 101);
    RecordSet b = database().query("SELECT tableno, Roomno, chargeto, CancelReason, fldString, fldCash, scode, kotmain, date "
                                   "FROM bill1 WHERE kotno = 57");
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.text(0), "0");
    EXPECT_EQ(variantNumber(b.value(1)), 101);
    EXPECT_EQ(b.text(2), "101");
    EXPECT_EQ(b.text(3), "Charge to Room: 101");
    EXPECT_EQ(b.text(4), "Charge to Room: 101");
    EXPECT_EQ(b.money(5), Money::fromTaka(1234));
    EXPECT_EQ(b.text(6), "SBD01");
    EXPECT_EQ(b.text(7), "12,13");
    EXPECT_EQ(b.value(8).toDate(), kBillDate);
    // One folio line with the header's amounts, dated by the bill.
    RecordSet l = database().query("SELECT ammount, service, tax, trbillno, paid_out, date, Sname FROM s1 "
                                   "WHERE scode = 'SBA01'");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.money(0), Money::fromTaka(1100));
    EXPECT_EQ(l.money(1), Money::fromTaka(60));
    EXPECT_EQ(l.money(2), Money::fromTaka(74));
    EXPECT_EQ(l.text(3), "57");
    EXPECT_EQ(variantNumber(l.value(4)), 1);
    EXPECT_EQ(l.value(5).toDate(), kBillDate);
    EXPECT_EQ(l.text(6), "Restaurant Bill");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = 'REBILL'"), 0);

    // Again, to a card account at 2.5 %: the folio line goes, four rows come.
    r = run(rebill("Credit Card", "EBL MASTER"));
    ASSERT_EQ(r.kind, RebillResult::Rebilled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01'"), 0);
    const RecordSet c = database().query("SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, CR_Type, Card, LedgerType, REF, TYPE "
                                         "FROM city WHERE SourceKind = 'REBILL' ORDER BY ItemId");
    ASSERT_EQ(c.rowCount(), 4);
    const char* accounts[] = {"HA0002", "HA0025", "HA0025", "HA0125"};
    const char* sides[] = {"1234", "1234", "0", "1234"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.at(i, 0).toString(), accounts[i]);
        EXPECT_EQ(Money::fromSql(c.at(i, 3)), *Money::parse(sides[i]));
        EXPECT_EQ(c.at(i, 7).toString(), "EBL MASTER");
        EXPECT_EQ(c.at(i, 8).toString(), "Credit Card");
        EXPECT_EQ(c.at(i, 9).toString(), "12,13");
        EXPECT_EQ(c.at(i, 10).toString(), "FOOD");
    }
    EXPECT_EQ(c.at(0, 1).toString(), "MASTER CREDIT CARD");
    EXPECT_EQ(c.at(0, 5).toString(), "RESTAURANT(DINNER)");
    EXPECT_EQ(c.at(1, 1).toString(), "EASTERN BANK LTD. (CARD)");
    EXPECT_EQ(Money::fromSql(c.at(2, 4)), *Money::parse("30.85"));
    EXPECT_EQ(c.at(2, 5).toString(), "RESTAURANT(DINNER)(Bank Commission 2.50%)_Restaurant");
    EXPECT_EQ(c.at(2, 6).toString(), "ADJUSTMENT");
    EXPECT_TRUE(c.at(0, 6).isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND fldCard = 1234 AND chargeto = 'EBL MASTER'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 57 AND paymode = 'Credit Card'"), 1);
    EXPECT_EQ(otherRows(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Bill Edit'"), 2);
}

// The front office's "Rest. Edit" re-codes the bill's folio line (a meal's
// code, the bill number typed as "N"): a rebill still finds it, so the
// room is charged once; the folio line of another kind with sel 57 stays.
TEST_F(Rebilling, ALineTheFrontOfficeReCodedIsStillTheBillsOwnAtTheNextRebill)
{
    ASSERT_EQ(run(rebill("Room Transfer", "101")).kind, RebillResult::Rebilled);
    const RecordSet posted = database().query("SELECT itemid, billno FROM s1 WHERE sel = 57 AND scode = 'SBA01'");
    ASSERT_EQ(posted.rowCount(), 1);
    folio::LineCorrection edit;
    edit.itemid = posted.integer("itemid");
    edit.searchedRoom = QStringLiteral("101");
    edit.room = 101;
    edit.rcard = posted.text("billno");
    edit.date = kBillDate;
    edit.sname = QStringLiteral("Restaurant Bill");
    edit.amount = QStringLiteral("1100");
    edit.service = QStringLiteral("60");
    edit.tax = QStringLiteral("74");
    edit.credit = QStringLiteral("0");
    edit.trbillno = QStringLiteral("N");
    edit.meal = QStringLiteral("LUNCH");
    ASSERT_EQ(folio::recodeAsMeal(database(), clerk(), edit).kind, folio::CorrectionResult::Saved);
    ASSERT_EQ(count("SELECT COUNT(*) FROM s1 WHERE sel = 57 AND scode = 'SL001' AND trbillno = 'N'"), 1);

    struct AfterEdit {
        const char* payMode;
        const char* chargeTo;
        int charges;  // the bill's charge lines on room 101 after the rebill
    };
    const AfterEdit steps[] = {{"Room Transfer", "101", 1}, {"Cash", "", 0}};
    for (const AfterEdit& a : steps) {
        SCOPED_TRACE(a.payMode);
        ASSERT_EQ(run(rebill(a.payMode, a.chargeTo)).kind, RebillResult::Rebilled);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND sel = 57 AND scode <> 'RT'"), a.charges);
        EXPECT_EQ(otherRows(), 3);
    }
}

TEST_F(Rebilling, EachPayModesBillRowAndLedgerRows)
{
    const struct {
        const char* mode;
        const char* chargeTo;
        const char* column;
        const char* reason;
        const char* account;  // the one city row's account; empty: none written
    } cases[] = {
        {"Cash", "", "fldCash", "Cash Sales", ""},
        {"Void", "", "fldComp", "Void Sales", ""},
        {"Complimentary", "", "fldComp", "Complimentary Sales", ""},
        {"House Use", "ACME LTD", "fldComp", "House Use Sales", ""},
        {"Credit", "ACME LTD", "fldCredit", "Credit to: ACME LTD", "HA0200"},
        {"M-Banking", "BKASH", "fldCredit", "Credit to: BKASH", "HA0116"},
        // A mode with an account name that is no room is the account's credit.
        {"Room Transfer", "ACME LTD", "fldCredit", "Credit to: ACME LTD", "HA0200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(run(rebill(c.mode, c.chargeTo, "1200")).kind, RebillResult::Rebilled);
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND %1 = 1200 AND CancelReason = ? "
                                "AND fldVoid = 0").arg(c.column),
                        {c.reason}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 1);
        QStringList expected;
        if (*c.account)
            expected << test::cityRow(c.account, c.chargeTo, "Rebill Posting", "1200.00", "0.00", "Company Credit");
        EXPECT_EQ(test::cityRowsWhere(database(), "SourceKind = 'REBILL'", {}), expected);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = 'REBILL' AND Card IS NOT NULL"), 0);
        EXPECT_EQ(otherRows(), 3);
    }
}

TEST_F(Rebilling, AnUnknownAccountOrARoomNotInHouseLeavesTheBillAsItWas)
{
    EXPECT_EQ(run(rebill("Credit Card", "NO SUCH BANK")).kind, RebillResult::UnknownAccount);
    EXPECT_EQ(run(rebill("Room Transfer", "999")).kind, RebillResult::RoomNotInHouse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND paymode = 'Cash' AND fldCash = 1234"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(otherRows(), 3);
    Rebill missing = rebill("Cash", "");
    missing.bill = 58;
    EXPECT_EQ(run(missing).kind, RebillResult::NoBill);
}

TEST_F(Rebilling, AFolioLineThatCannotBeWrittenRollsTheWholeRebillBack)
{
    test::failWhen(database(), "INSERT", "s1", "NEW.scode = 'SBA01'");
    EXPECT_ANY_THROW(run(rebill("Room Transfer", "101")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND paymode = 'Cash'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 57 AND paymode = 'Cash'"), 1);
    EXPECT_FALSE(database().inTransaction());
}

TEST_F(Rebilling, TheFormOpensOnlyForThePromptsGrantOrTheRight)
{
    G().PasswordGrant = 0;
    EXPECT_FALSE(pos::mayOpenRebill(database(), restaurant(), "CASHIER", 0));
    EXPECT_TRUE(pos::mayOpenRebill(database(), restaurant(), "CASHIER", 2));
    windows::open("frmRestRebill");
    EXPECT_EQ(prompts.lastText(), "Sorry, you have no permission to rebill ...!!!");
    EXPECT_FALSE(forms::findInstance(std::type_index(typeid(frmRestRebill))));
    G().PasswordGrant = 2;
    windows::open("frmRestRebill");
    EXPECT_TRUE(forms::findInstance(std::type_index(typeid(frmRestRebill))));
    EXPECT_EQ(G().PasswordGrant, 0);
}

TEST_F(Rebilling, TheFormLoadsABillOfAnEarlierDayAndRebillsItToARoom)
{
    G().BackDateRight = 1;
    auto& w = form<frmRestRebill>();
    EXPECT_EQ(w.DataGrid1->rowCount(), 0);
    w.DTPdate->setDate(QDate(2024, 3, 29));
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    // The total shows before the room, and each is taken from its own column.
    EXPECT_EQ(w.DataGrid1->item(0, 5)->text(), "1234");
    EXPECT_EQ(w.DataGrid1->item(0, 6)->text(), "0");
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    EXPECT_EQ(prompts.lastText(), "Bill already received, do you want update...???");
    EXPECT_EQ(w.Text5->text(), "57");
    EXPECT_EQ(w.Text2->text(), "0");
    EXPECT_EQ(w.txtTotalPrice->text(), "1234");
    EXPECT_EQ(w.txtnet->text(), "1234");
    EXPECT_FALSE(w.DataGrid1->isEnabled());
    w.txtAmount->setText("1500");
    w.txtAmount_LostFocus();
    EXPECT_EQ(prompts.lastText(), "You can't receive more than net amount");
    EXPECT_TRUE(w.txtAmount->text().isEmpty());
    w.txtAmount->setText("1234");
    w.txtAmount_LostFocus();
    EXPECT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setCurrentText("Room Transfer");
    w.cboPay_LostFocus();
    EXPECT_EQ(w.cbocharge->currentText(), "101");
    w.cbocharge_KeyPress();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 101");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01' AND roomno = 101 AND sel = 57"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND chargeto = '101'"), 1);
    EXPECT_TRUE(w.DataGrid1->isEnabled());
}

// The rebill saved a negative amount (and any amount above the bill).
TEST_F(Rebilling, ARebillOfNothingOrLessOrMoreThanTheBillIsRefused)
{
    const struct {
        const char* amount;
        RebillResult::Kind kind;
    } cases[] = {{"-500", RebillResult::BadAmount}, {"0", RebillResult::BadAmount}, {"1234.01", RebillResult::AboveBill}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const RebillResult r = run(rebill("Credit", "ACME LTD", c.amount));
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind == RebillResult::AboveBill) {
            EXPECT_EQ(r.bill, Money::fromTaka(1234));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND paymode = 'Cash' AND amount = 1234"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = 'REBILL'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Bill Edit'"), 0);
    // The whole bill, or less, is rebilled.
    EXPECT_EQ(run(rebill("Credit", "ACME LTD", "1234")).kind, RebillResult::Rebilled);
}

TEST_F(Rebilling, ARebillSendsAsManyStatementsForManyLinesAsForFew)
{
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            database().exec("DELETE FROM sales WHERE kotno = 57");
            for (int i = 0; i < n; ++i)
                addLine(57, "5", QStringLiteral("X%1").arg(i), 1, 100);
            database().exec("UPDATE sales SET paid = 'Y', closer = 'Y' WHERE kotno = 57");
        },
        [&] {
            EXPECT_EQ(run(rebill("Room Transfer", "101")).kind, RebillResult::Rebilled);
            EXPECT_EQ(run(rebill("Credit Card", "EBL MASTER")).kind, RebillResult::Rebilled);
        });
}

// The pay-mode list opened with the mouse: its pop-up takes the focus on the
// way (into its own list), which is not leaving the box, so nothing asks for
// a pay mode and the focus comes back to the list with the mode picked.
TEST_F(Rebilling, ThePayModeListOpensAndPicksWithTheMouse)
{
    G().BackDateRight = 1;
    G().PasswordGrant = 2;  // the prompt's rebill password
    ASSERT_TRUE(windows::open(QStringLiteral("frmRestRebill")));
    ASSERT_NE(forms::findInstance(typeid(frmRestRebill)), nullptr);
    auto& w = form<frmRestRebill>();
    QApplication::setActiveWindow(&w);
    w.DTPdate->setDate(QDate(2024, 3, 29));
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    w.txtAmount->setText("1234");
    w.txtAmount_LostFocus();
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setCurrentIndex(-1);
    w.cboPay->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w.cboPay->hasFocus() || w.cboPay->isAncestorOf(QApplication::focusWidget()));
    prompts.clear();

    w.cboPay->showPopup();
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const int room = w.cboPay->findText("Room Transfer");
    ASSERT_GE(room, 0);
    w.cboPay->view()->setCurrentIndex(w.cboPay->model()->index(room, 0));
    QKeyEvent pick(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.cboPay->view(), &pick);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.cboPay->currentText(), "Room Transfer");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(w.cmdRef->hasFocus());
    w.Unload();
}

// "11" typed into the rebill's charge-to under "Room Transfer" while rooms 110
// and 111 are in house, with the keys and clicks a cashier uses: the list
// offers "110", but Tab, Enter or a click on Save leaves what was typed,
// refused in the window's words; Save then rebills nothing and posts nothing
// to room 110. "110" typed whole is rebilled there.
TEST_F(Rebilling, TheFirstDigitsOfARoomTypedAsTheChargeToAreRefusedAndNothingIsRebilled)
{
    inHouse(110);
    inHouse(111);
    G().BackDateRight = 1;
    enum class Way { Tab, Enter, ClickSave, WholeRoom };
    struct Case {
        const char* name;
        Way way;
    };
    for (const Case& c : {Case{"Tab", Way::Tab}, Case{"Enter", Way::Enter}, Case{"a click on Save", Way::ClickSave},
                          Case{"the whole room", Way::WholeRoom}}) {
        SCOPED_TRACE(c.name);
        G().PasswordGrant = 2;  // the prompt's rebill password
        ASSERT_TRUE(windows::open(QStringLiteral("frmRestRebill")));
        auto& w = form<frmRestRebill>();
        QApplication::setActiveWindow(&w);
        w.DTPdate->setDate(QDate(2024, 3, 29));
        ASSERT_EQ(w.DataGrid1->rowCount(), 1);
        prompts.answer(ui::Answer::Ok);
        w.DataGrid1_Click(0);
        w.txtAmount->setText("1234");
        w.txtAmount_LostFocus();
        ASSERT_TRUE(w.cboPay->isEnabled());
        w.cboPay->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        w.cboPay->lineEdit()->selectAll();
        QTest::keyClicks(w.cboPay, "Room Transfer");
        QTest::keyClick(w.cboPay, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(w.cboPay->currentText(), "Room Transfer");
        ASSERT_TRUE(w.cbocharge->hasFocus());
        // The room the set-up chose confirmed with Enter, which readies Save;
        // then the cashier clicks back into the box and types over it.
        QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(w.cmdSave->isEnabled());
        QTest::mouseClick(w.cbocharge->lineEdit(), Qt::LeftButton, {}, w.cbocharge->lineEdit()->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(w.cbocharge->hasFocus());
        prompts.clear();
        QTest::keyClick(w.cbocharge, Qt::Key_A, Qt::ControlModifier);
        const QString typed = c.way == Way::WholeRoom ? QStringLiteral("110") : QStringLiteral("11");
        for (QChar ch : typed) {
            QTest::keyClick(w.cbocharge, ch.toLatin1());
            QApplication::processEvents();
        }
        if (c.way != Way::WholeRoom) {
            // The rooms it begins with listed, the digits held.
            EXPECT_EQ(w.cbocharge->lineEdit()->text(), "11");
            EXPECT_TRUE(w.cbocharge->lineEdit()->completer()->popup()->isVisible());
        }
        if (c.way == Way::Tab || c.way == Way::WholeRoom)
            QTest::keyClick(w.cbocharge, Qt::Key_Tab);
        else if (c.way == Way::Enter)
            QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QApplication::processEvents();
        const bool saved = w.cmdSave->isEnabled();
        if (saved)
            QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
        QApplication::processEvents();
        if (c.way == Way::WholeRoom) {
            EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 110");
            EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01' AND roomno = 110 AND sel = 57"), 1);
            EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND chargeto = '110'"), 1);
            continue;
        }
        // The typed room refused in the window's words; Save, clicked with
        // the box then emptied, asks for the room (never for a company).
        const QStringList refusals = {"This Room no. is not Exsist or Checked Out.", pos::noRoomChosenText()};
        ASSERT_FALSE(prompts.texts().isEmpty());
        for (const QString& text : prompts.texts())
            EXPECT_TRUE(refusals.contains(text)) << text.toStdString();
        EXPECT_TRUE(prompts.texts().contains("This Room no. is not Exsist or Checked Out."));
        if (saved && c.way != Way::ClickSave) {
            EXPECT_TRUE(prompts.texts().contains(pos::noRoomChosenText())) << prompts.texts().join(" | ").toStdString();
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 110"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SBA01'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND paymode = 'Cash' AND chargeto = '0'"), 1);
        forms::unloadAll();
        QApplication::processEvents();
    }
}

// Every outlet whose rebill takes a bill to a room writes the folio line
// under its own outlet number and with no shift (the column keeps its
// default), as its own rebill's columns give it. A new outlet whose rebill
// offers "Room Transfer" fails until its row is written here.
TEST_F(Rebilling, EachOutletsRoomRebillNamesItsOutletAndNoShift)
{
    const std::map<QString, int> paidOut = {{"restaurant", 1}, {"bakery", 2}, {"finedining", 4}, {"poolbar", 5}};
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.rebill || !o.rebill->payModes.contains(QStringLiteral("Room Transfer")))
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto expected = paidOut.find(o.id.key);
        ASSERT_NE(expected, paidOut.end());
        ++seen;
        const QDate day(2024, 3, 30);
        settleLunchBill88(o, day);
        Rebill r = rebill("Room Transfer", "101", "575");
        r.bill = 88;
        r.billDate = day;
        r.orderType = "RESTAURANT(LUNCH)";
        ASSERT_EQ(rebillBill(database(), o, r, clerk()).kind, RebillResult::Rebilled);
        const RecordSet l = database().query("SELECT paid_out, fldShiftId, ammount FROM s1 WHERE sel = 88 AND roomno = 101");
        ASSERT_EQ(l.rowCount(), 1);
        EXPECT_EQ(variantNumber(l.value("paid_out")), expected->second);
        EXPECT_TRUE(l.value("fldShiftId").isNull());
        EXPECT_EQ(l.money("ammount"), Money::fromTaka(500));
        seed("DELETE FROM s1 WHERE sel = 88");
    }
    EXPECT_EQ(seen, int(paidOut.size()));
}

// A buffet bill rebilled to a room posts its folio line under "BUFFET" with
// the code each outlet's own rebill gives it, and any other bill under the
// outlet's title with its code; the line of one rebill is found and replaced
// by the next. One row per outlet whose rebill offers "Room Transfer".
TEST_F(Rebilling, EachOutletsBuffetRoomLineTakesItsOwnTitleAndCode)
{
    const struct {
        const char* outlet;
        const char* title;       // a lunch bill's line
        const char* code;
        const char* buffetCode;  // a buffet bill's line, "BUFFET"
    } rows[] = {
        {"restaurant", "Restaurant Bill", "SBA01", "SBA01"},
        {"bakery", "Bakery", "SBA02", "SBA02"},
        {"finedining", "Velmor", "SLA01", "SBF01"},
        {"poolbar", "Qird", "SLA01", "SBF01"},
    };
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.rebill || !o.rebill->payModes.contains(QStringLiteral("Room Transfer")))
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                       [&](const auto& r) { return o.id.key == QLatin1String(r.outlet); });
        ASSERT_NE(row, std::end(rows));
        ++seen;
        const QDate day(2024, 3, 30);
        settleLunchBill88(o, day);
        for (const char* type : {"RESTAURANT(LUNCH)", "BUFFET MENU(LUNCH)", "RESTAURANT(LUNCH)"}) {
            SCOPED_TRACE(type);
            Rebill r = rebill("Room Transfer", "101", "575");
            r.bill = 88;
            r.billDate = day;
            r.orderType = type;
            ASSERT_EQ(rebillBill(database(), o, r, clerk()).kind, RebillResult::Rebilled);
            const RecordSet l = database().query("SELECT Sname, scode FROM s1 WHERE sel = 88 AND roomno = 101");
            ASSERT_EQ(l.rowCount(), 1);
            const bool buffet = QString::fromLatin1(type).startsWith("BUFFET MENU");
            EXPECT_EQ(l.text("Sname"), buffet ? "BUFFET" : row->title);
            EXPECT_EQ(l.text("scode"), buffet ? row->buffetCode : row->code);
        }
        seed("DELETE FROM s1 WHERE sel = 88");
        seed(QStringLiteral("DELETE FROM %1 WHERE kotno = 88").arg(o.bills.settledTable));
        seed(QStringLiteral("DELETE FROM %1 WHERE kotno = 88").arg(o.bills.headerTable));
    }
    EXPECT_EQ(seen, int(std::size(rows)));
}

// A cashier rebills a bill to a card account by the keys alone; the window
// then stands as it opened, on the business date's bills.
TEST_F(Rebilling, ABillRebilledToACardByTheKeysLeavesTheWindowAsItOpened)
{
    G().BackDateRight = 1;
    G().PasswordGrant = 2;
    ASSERT_TRUE(windows::open(QStringLiteral("frmRestRebill")));
    auto& w = form<frmRestRebill>();
    QApplication::setActiveWindow(&w);
    w.DTPdate->setDate(kBillDate);
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.answer(ui::Answer::Ok);
    w.DataGrid1_Click(0);
    w.txtAmount->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(w.txtAmount, "1234");
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    w.cboPay->lineEdit()->selectAll();
    QTest::keyClicks(w.cboPay, "Credit Card");
    QTest::keyClick(w.cboPay, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(w.cbocharge->hasFocus());
    QTest::keyClick(w.cbocharge, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.cbocharge, "EBL MASTER");
    QTest::keyClick(w.cbocharge, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    prompts.clear();
    QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty());
    // 2.5 % of 1234 is 30.85.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = 'REBILL'"), 4);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT CR FROM city WHERE SourceKind = 'REBILL' AND CR_Type = 'ADJUSTMENT'")),
              *Money::parse("30.85"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE kotno = 57 AND fldCard = 1234 AND paymode = 'Credit Card'"), 1);
    auto& again = form<frmRestRebill>();
    EXPECT_FALSE(again.cmdSave->isEnabled());
    EXPECT_TRUE(again.DataGrid1->isEnabled());
    EXPECT_TRUE(again.txtnet->text().isEmpty());
    EXPECT_TRUE(again.txtAmount->text().isEmpty());
    EXPECT_FALSE(again.cbocharge->isVisibleTo(&again));
    EXPECT_FALSE(again.Label3->isVisibleTo(&again));
    EXPECT_EQ(again.DTPdate->date(), G().BusinessDate);
}

// A buffet bill's folio line, a card account without a commission and the
// audit row's texts, worked by hand.
TEST_F(Rebilling, ABuffetLineANullCommissionAndTheAuditTexts)
{
    Rebill b = rebill("Room Transfer", "101");
    b.orderType = "BUFFET MENU(LUNCH)";
    ASSERT_EQ(run(b).kind, RebillResult::Rebilled);
    const RecordSet l = database().query("SELECT Sname, sel, st, MgRemarks, GstRemarks, Bfast, credit, close "
                                         "FROM s1 WHERE trbillno = '57' AND scode = 'SBA01'");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.text("Sname"), "BUFFET");
    EXPECT_EQ(l.text("sel"), "57");
    EXPECT_EQ(l.text("st"), "10");  // the header's discount amount
    for (const char* c : {"MgRemarks", "GstRemarks"})
        EXPECT_EQ(l.text(c), "N/A") << c;
    EXPECT_EQ(l.text("Bfast"), "N");
    EXPECT_EQ(l.money("credit"), Money());
    EXPECT_EQ(variantNumber(l.value("close")), 0);

    database().exec("UPDATE ca_list SET CA_ADJUST = NULL WHERE CA_NO = 'HA0125'");
    ASSERT_EQ(run(rebill("Credit Card", "EBL MASTER")).kind, RebillResult::Rebilled);
    const RecordSet c = database().query(
        "SELECT PERTICULAR, CR FROM city WHERE CR_Type = 'ADJUSTMENT' AND SourceKind = 'REBILL'");
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.text("PERTICULAR"), "RESTAURANT(DINNER)(Bank Commission 0.00%)_Restaurant");
    EXPECT_EQ(c.money("CR"), Money());

    // The hidden charge-to box still holds the card account.
    ASSERT_EQ(run(rebill("Cash", "EBL MASTER", "1200")).kind, RebillResult::Rebilled);
    const RecordSet a = database().query("SELECT fldAction, fldWhat, fldDetails, fldUser FROM tblAudit ORDER BY fldId DESC");
    ASSERT_GE(a.rowCount(), 1);
    EXPECT_EQ(a.text("fldAction"), "Price: 1234, Amount: 1234, Payable: 1200, Pay Mode: Cash");
    EXPECT_EQ(a.text("fldWhat"), "Discount %: 0, Charge To: EBL MASTER");
    EXPECT_EQ(a.text("fldDetails"), "Restaurant Bill Edit");
    EXPECT_EQ(a.text("fldUser"), "CASHIER");
}

// A card account typed with blanks around it (the card's charge-to is not
// checked against the ledger when typed): the bill row and its reason keep
// the text as typed, the ledger rows name the account trimmed, and the
// scheme row's card is the text as typed where the scheme row names the
// bank (HA0131), the trimmed account where it names the order type (HA0125).
TEST_F(Rebilling, ACardTypedWithBlanksKeepsThemOnlyWhereTheBillAndTheBanksSchemeRowTakeTheTextAsTyped)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0131', 'CITY AMEX', 'CARD', 2)");
    const struct {
        const char* typed;
        const char* bill;
        QStringList city;
    } cases[] = {
        {" EBL MASTER ",
         "chargeto= EBL MASTER  | cancelreason=Charge to:  EBL MASTER  | fldstring=Charge to:  EBL MASTER ",
         {"ac_no=HA0002 | ac_name=MASTER CREDIT CARD | by=CHARGE | cr=0 | perticular=RESTAURANT(DINNER) | card=EBL MASTER",
          "ac_no=HA0025 | ac_name=EASTERN BANK LTD. (CARD) | by=CHARGE | cr=0 | perticular=RESTAURANT(DINNER) | card=EBL MASTER",
          "ac_no=HA0025 | ac_name=EASTERN BANK LTD. (CARD) | by=PAYMENT | cr=30.85 | "
          "perticular=RESTAURANT(DINNER)(Bank Commission 2.50%)_Restaurant | card=EBL MASTER",
          "ac_no=HA0125 | ac_name=EBL MASTER | by=CHARGE | cr=0 | perticular=RESTAURANT(DINNER) | card=EBL MASTER"}},
        {" CITY AMEX ",
         "chargeto= CITY AMEX  | cancelreason=Charge to:  CITY AMEX  | fldstring=Charge to:  CITY AMEX ",
         {"ac_no=HA0001 | ac_name=AMEX CREDIT CARD | by=CHARGE | cr=0 | perticular=CITY BANK LIMITED (CARD) | card= CITY AMEX ",
          "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | by=CHARGE | cr=0 | perticular=RESTAURANT(DINNER) | card=CITY AMEX",
          "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | by=PAYMENT | cr=24.68 | "
          "perticular=RESTAURANT(DINNER)(Bank Commission 2.00%)_Restaurant | card=CITY AMEX",
          "ac_no=HA0131 | ac_name=CITY AMEX | by=CHARGE | cr=0 | perticular=RESTAURANT(DINNER) | card=CITY AMEX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(run(rebill("Credit Card", QString::fromLatin1(c.typed))).kind, RebillResult::Rebilled);
        EXPECT_EQ(test::storedRows(database(), "SELECT chargeto, CancelReason, fldString FROM bill1 WHERE kotno = 57"),
                  QStringList{QString::fromLatin1(c.bill)});
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT AC_NO, AC_NAME, BY, CR, PERTICULAR, Card FROM city "
                                   " WHERE SourceKind = 'REBILL' ORDER BY ItemId"),
                  c.city);
        EXPECT_EQ(test::storedRows(database(), "SELECT fldWhat FROM tblAudit ORDER BY fldId DESC LIMIT 1"),
                  QStringList{QStringLiteral("fldwhat=Discount %: 0, Charge To: ") + QString::fromLatin1(c.typed)});
    }
}
