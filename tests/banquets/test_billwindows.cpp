// The banquet billing windows as a cashier drives them: bill a function with
// a discount, service charge and VAT, receive part in cash and the rest on
// company credit, rebill it to a card and delete the settlement.

#include "billwindowfixture.h"

#include "banquets/windows/frmfunbillprint.h"
#include "banquets/windows/frmfunbillreceive.h"
#include "banquets/windows/frmfundel.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "support/builders.h"
#include "support/storedrows.h"
#include "support/windowtest.h"
#include "desktop/reportlaunch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>

using namespace hotel;
using namespace hotel::banquets;

class BillWindowTest : public BillWindowFixture {
protected:
    bool wasShown(const char* text)
    {
        for (const auto& s : prompts.shown())
            if (s.text == QString::fromLatin1(text))
                return true;
        return false;
    }
    int rowOf(QTableWidget* g, qint64 fn)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == QString::number(fn))
                return r;
        return -1;
    }
    void choose(frmFunBillReceive& w, const QString& mode, const QString& chargeTo = {})
    {
        w.cboPayMode->setCurrentText(mode);
        w.cboPayMode_Click();
        w.cboPayMode_Enter();
        if (!chargeTo.isEmpty()) {
            w.cboChargeTo->setCurrentText(chargeTo);
            w.cboChargeTo_Enter();
        }
    }
};

TEST_F(BillWindowTest, AFunctionIsBilledReceivedRebilledAndItsSettlementDeleted)
{
    addFunction(30, {{"BANQUET HALL", "HALL RENT", 8000}, {"FOOD", "DINNER", 2000}});

    frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
    EXPECT_EQ(print.txtService->text(), "10");
    const int row = rowOf(print.grdFun, 30);
    ASSERT_GE(row, 0);
    print.grdFun_Click(row);
    EXPECT_TRUE(print.cmdpreview->isEnabled());
    print.cmdDiscount_Click();
    print.txtdis0->setText("10");
    print.txtdis_Enter();
    EXPECT_EQ(print.txtdis1->text(), "1000");
    print.cmdService_Click();
    print.cmdTax_Click();
    print.cmdpreview_Click();
    // A 9,000 after discount, S 900, V 1,485: 11,385.
    EXPECT_EQ(money("SELECT grandtotal FROM tblfunbill WHERE functionno = 30"), LeadingMoney("11385"));
    EXPECT_FALSE(print.cmdpreview->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty());  // the bill's templates load and print

    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    ASSERT_EQ(receive.DG1->rowCount(), 1);
    receive.DG1_Click(0);
    EXPECT_EQ(receive.Text1[1]->text(), "11385");
    EXPECT_EQ(receive.Text1[3]->text(), "10");
    receive.Text1[2]->setText("4000");
    prompts.answer(ui::Answer::Yes);
    receive.Text1_Enter();
    EXPECT_EQ(receive.Text1[5]->text(), "7385");
    choose(receive, "CASH");
    ASSERT_TRUE(receive.cmdSave->isEnabled());
    receive.cmdSave_Click();
    EXPECT_TRUE(wasShown("Records saved successfully"));
    EXPECT_EQ(prompts.shown().size(), 2);  // the question and the message: the settled bill printed
    receive.cmdCancel_Click();
    ASSERT_EQ(receive.DG1->rowCount(), 1);
    receive.DG1_Click(0);
    EXPECT_EQ(receive.Text1[1]->text(), "7385");
    receive.Text1_Enter();
    choose(receive, "CREDIT", "ACME TRADING");
    ASSERT_TRUE(receive.cmdSave->isEnabled());
    receive.cmdSave_Click();
    receive.cmdCancel_Click();
    EXPECT_EQ(receive.DG1->rowCount(), 0);
    EXPECT_EQ(cityRows(30), QStringList{"HA0300 7385 0 30 CHARGE Company Credit"});

    frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
    ASSERT_EQ(re.DG1->rowCount(), 1);
    re.DG1_Click(0);
    EXPECT_EQ(re.Text1[2]->text(), "11385");
    re.Text1_Enter();
    choose(re, "CREDIT CARD", "AMEX CREDIT CARD (CBL)");
    re.cmdSave_Click();
    EXPECT_TRUE(wasShown("One bill is updated successfully"));
    EXPECT_EQ(cityRows(30).size(), 4);
    EXPECT_FALSE(cityRows(30).join(",").contains("HA0300"));

    frmFunDel& del = hotel::test::openForm<frmFunDel>();
    EXPECT_FALSE(del.Command1->isEnabled());
    del.Text1->setText("30");
    prompts.answer(ui::Answer::Yes);
    del.Command1_Click();
    EXPECT_TRUE(wasShown("Bill sattlement has been deleted."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    receive.cmdCancel_Click();
    EXPECT_EQ(receive.DG1->rowCount(), 1);
}

// The Service and VAT buttons show their figures in whole Taka as
// FormatWholeShort gives them, a half away from zero: 5 % of 1,250 is 62.5,
// shown 63, and the VAT is worked from that box: 15 % of 1,313 is 196.95, 197.
TEST_F(BillWindowTest, TheServiceAndVatPreviewsShowAHalfTakaRoundedAwayFromZero)
{
    addFunction(31, {{"FOOD", "DINNER", 1250}});
    frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
    const int row = rowOf(print.grdFun, 31);
    ASSERT_GE(row, 0);
    print.grdFun_Click(row);
    print.txtService->setText("5");
    print.cmdService_Click();
    EXPECT_EQ(print.txtAfterSCharge->text(), "63");
    print.txtVAT->setText("15");
    print.cmdTax_Click();
    EXPECT_EQ(print.txtAfterTax->text(), "197");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The preview is rounded once, from the exact share: 7.25 % of 1,013.7931 is
// 73.49999975, short of the half, though its millionths (73.500000) are on it.
TEST_F(BillWindowTest, TheServicePreviewIsRoundedOnceFromTheExactShare)
{
    addFunction(32, {{"FOOD", "DINNER", 1013.7931_tk}});
    frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
    const int row = rowOf(print.grdFun, 32);
    ASSERT_GE(row, 0);
    print.grdFun_Click(row);
    print.txtService->setText("7.25");
    print.cmdService_Click();
    EXPECT_EQ(print.txtAfterSCharge->text(), "73");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The settlement delete's function number names a row: a text that is not
// its digits alone is refused naming the box and left as typed, rather than
// read by the digits a key filter let through ("12abc" as function 12).
TEST_F(BillWindowTest, TheDeleteRefusesAFunctionNumberThatIsNotOneNamingTheBox)
{
    for (const qint64 fn : {12, 10005, 1})
        database().exec("INSERT INTO tblfunreceive(date, functionno, amount, paymode, chargeto, scode) "
                        "VALUES(?, ?, 100, 'CASH', 'CASH', 'SF001')",
                        {ctx.businessDate, fn});
    frmFunDel& del = hotel::test::openForm<frmFunDel>();
    for (const char* typed : {"12abc", "1,000.5", "1.9", "-1", "10%", "1e3"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        for (const QChar c : QString::fromLatin1(typed)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(del.Text1, &key);
        }
        EXPECT_EQ(del.Text1->text(), QString::fromLatin1(typed)) << "the box keeps what was typed";
        del.Command1_Click();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.shown().front().text.startsWith("Function No must be a number"))
            << prompts.shown().front().text.toStdString();
        EXPECT_TRUE(hotel::entry::isMarkedRefused(del.Text1));
        EXPECT_EQ(del.Text1->text(), QString::fromLatin1(typed));
        del.Text1->clear();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 3);
}

// The amount received is kept as typed, key by key, and read whole at its
// Enter and at the save: what is no amount in whole poisa is refused naming
// the box, and nothing is received ("12abc" is no 12, "1,000.5" no 10005).
TEST_F(BillWindowTest, TheAmountReceivedIsRefusedNamingItsBoxUnlessItIsOneInWholePoisa)
{
    addFunction(31, {{"FOOD", "LUNCH", 1000}});
    addBill(31, 1000, 0, 0, 1000);
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(0);
    const QString refusal = QStringLiteral("Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");
    for (const char* typed : {"12abc", "1,000.5.1", "1e3", "-1", "0.005", "10%", "99999999999999"}) {
        SCOPED_TRACE(typed);
        receive.Text1[2]->clear();
        for (const QChar c : QString::fromLatin1(typed)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(receive.Text1[2], &key);
        }
        EXPECT_EQ(receive.Text1[2]->text(), QString::fromLatin1(typed)) << "the box keeps what was typed";
        prompts.clear();
        receive.Text1_Enter();
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_EQ(receive.Text1[2]->text(), QString::fromLatin1(typed));
        EXPECT_FALSE(receive.cboPayMode->isEnabled());
        prompts.clear();
        receive.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
}

TEST_F(BillWindowTest, TheChargeToListOfAModeWithoutAccountsIsEmptiedAndRefused)
{
    addFunction(31, {{"FOOD", "LUNCH", 1000}});
    addBill(31, 1000, 0, 0, 1000);
    database().exec("DELETE FROM ca_list WHERE CA_NO = 'HA0117'");
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(0);
    receive.Text1_Enter();
    choose(receive, "CREDIT", "ACME TRADING");
    choose(receive, "BANK CHECK");
    EXPECT_EQ(receive.cboChargeTo->count(), 0);
    receive.cboChargeTo_Enter();
    EXPECT_FALSE(receive.cmdSave->isEnabled());
}

// The bill's three percentages are read whole: a text that is no percentage
// from 0 to 100 is refused naming its box, and no bill is written.
TEST_F(BillWindowTest, APercentageThatIsNoNumberIsRefusedNamingItsBoxAndNoBillIsWritten)
{
    addFunction(30, {{"BANQUET HALL", "HALL RENT", 8000}});
    struct Case {
        const char* box;
        const char* name;
    };
    const Case boxes[] = {{"txtdis(0)", "Discount %"}, {"txtService", "Service Charge %"}, {"txtVAT", "VAT %"}};
    for (const Case& b : boxes) {
        for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "", "101"}) {
            SCOPED_TRACE(std::string(b.box) + " = '" + typed + "'");
            forms::unloadAll();
            frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
            print.grdFun_Click(rowOf(print.grdFun, 30));
            print.txtdis0->setText("0");
            print.txtdis1->setText("0");
            print.findChild<QLineEdit*>(b.box)->setText(QString::fromLatin1(typed));
            if (std::string(b.box) == "txtdis(0)" && std::string(typed).empty())
                continue;  // an empty discount is none: the preview writes 0
            prompts.clear();
            print.cmdpreview_Click();
            EXPECT_EQ(prompts.texts(),
                      QStringList{QString::fromLatin1(b.name) + " must be a number from 0 to 100, with at most 2 decimals ...!!!"});
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill"), 0);
        }
    }
    // Typed on Enter, the discount box says so too and works out nothing.
    forms::unloadAll();
    frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
    print.grdFun_Click(rowOf(print.grdFun, 30));
    print.cmdDiscount_Click();
    print.txtdis0->setText("10abc");
    const QString before = print.txtdis1->text();
    prompts.clear();
    print.txtdis_Enter();
    EXPECT_EQ(prompts.texts(), QStringList{"Discount % must be a number from 0 to 100, with at most 2 decimals ...!!!"});
    EXPECT_EQ(print.txtdis1->text(), before);
    // A discount over 100 empties the box, at Enter and on leaving it, with
    // no message, and works out nothing; 100 itself is taken.
    for (auto handler : {&frmFunBillPrint::txtdis_Enter, &frmFunBillPrint::txtdis_LostFocus}) {
        for (const char* above : {"150", "100.01"}) {
            SCOPED_TRACE(above);
            print.txtdis0->setText(QString::fromLatin1(above));
            prompts.clear();
            (print.*handler)();
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(print.txtdis0->text(), "");
            EXPECT_EQ(print.txtdis1->text(), before);
        }
    }
    // Through the keys: Enter in the box holding 101 empties it and leaves
    // the focus there.
    QApplication::setActiveWindow(print.window());
    print.txtdis0->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(print.txtdis0, "101");
    prompts.clear();
    QTest::keyClick(print.txtdis0, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(print.txtdis0->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), print.txtdis0);
    EXPECT_EQ(print.txtdis1->text(), before);
    print.txtdis0->setText("100");
    print.txtdis_Enter();
    EXPECT_EQ(print.txtdis1->text(), "8000");
}

// The Rebill window refuses a rebill of nothing and of a part of the bill
// at the amount's Enter, before any partial question, and its save refuses
// them too: the settlement the bill had stays whole.
TEST_F(BillWindowTest, TheRebillWindowRefusesNothingAndAPartOfTheBill)
{
    addFunction(31, {{"FOOD", "LUNCH", 1000}});
    addBill(31, 1000, 0, 0, 1000);
    ASSERT_TRUE(settle(31, "1000", "CREDIT", "ACME TRADING").closed);
    const QString whole = QStringLiteral("A rebill takes the whole bill received: ") + FormatMoney(amount("1000"));
    const struct {
        const char* typed;
        QString refusal;
    } cases[] = {{"0", QStringLiteral("Please put an amount above 0 ...!!!")}, {"400", whole}, {"999.99", whole}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::unloadAll();
        frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
        ASSERT_EQ(re.DG1->rowCount(), 1);
        re.DG1_Click(0);
        re.Text1[2]->setText(QString::fromLatin1(c.typed));
        prompts.clear();
        re.Text1_Enter();
        EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
        EXPECT_FALSE(re.cboPayMode->isEnabled());
        EXPECT_EQ(re.Text1[2]->text(), "1000");
        // Typed again after the Enter, the save refuses it.
        re.Text1[2]->setText(QString::fromLatin1(c.typed));
        choose(re, "CASH");
        prompts.clear();
        re.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
        EXPECT_EQ(cityRows(31), QStringList{"HA0300 1000 0 31 CHARGE Company Credit"});
        EXPECT_EQ(receivedOn(database(), 31), amount("1000"));
    }
    // The whole bill is rebilled.
    forms::unloadAll();
    frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
    re.DG1_Click(0);
    prompts.clear();
    re.Text1_Enter();
    EXPECT_TRUE(prompts.shown().isEmpty());
    choose(re, "CASH");
    re.cmdSave_Click();
    EXPECT_TRUE(wasShown("One bill is updated successfully"));
    EXPECT_TRUE(cityRows(31).isEmpty());
    EXPECT_EQ(receivedOn(database(), 31), amount("1000"));
}

// The bill is worked at the percentages its boxes show, whether or not
// Service and VAT were pressed: the printed percentage and the amount beside
// it never disagree (the rate read at opening is 10 % and 15 %).
TEST_F(BillWindowTest, TheBillIsWorkedAtThePercentagesItsBoxesShowPressedOrNot)
{
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "Service and VAT pressed" : "neither pressed");
        forms::unloadAll();
        database().exec("DELETE FROM tblfunbill");
        database().exec("DELETE FROM tblfun_dtl_dtl");
        database().exec("DELETE FROM tblfun_mst_mst");
        addFunction(35, {{"FOOD", "DINNER", 1000}});
        frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
        print.grdFun_Click(rowOf(print.grdFun, 35));
        print.txtService->setText("12");
        if (pressed)
            print.cmdService_Click();
        print.txtVAT->setText("5");
        if (pressed)
            print.cmdTax_Click();
        prompts.clear();
        print.cmdpreview_Click();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        const RecordSet b = database().query(
            "SELECT scrate, scharge, taxrate, taxamt, grandtotal FROM tblfunbill WHERE functionno = 35");
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(b.money("scrate"), amount("12"));
        EXPECT_EQ(b.money("scharge"), amount("120"));
        EXPECT_EQ(b.money("taxrate"), amount("5"));
        EXPECT_EQ(b.money("taxamt"), amount("56"));
        EXPECT_EQ(b.money("grandtotal"), amount("1176"));
        EXPECT_EQ(formula(report::lastRequest(), "forServicePercent"), "Service Charge 12:");
        EXPECT_EQ(formula(report::lastRequest(), "forVatPercent"), "Govt. VAT 5:");
        EXPECT_EQ(money("SELECT service FROM tblfun_dtl_dtl WHERE functionno = 35"), amount("120"));
    }
}

// A pay mode without a charge-to closes the bill naming no account, though
// the hidden box still holds the company an earlier choice filled it with.
TEST_F(BillWindowTest, ACashSaveAfterACreditChoiceClosesTheBillNamingNoAccount)
{
    addFunction(36, {{"FOOD", "LUNCH", 1000}});
    addBill(36, 1000, 0, 0, 1000);
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(rowOf(receive.DG1, 36));
    receive.Text1_Enter();
    choose(receive, "CREDIT", "ACME TRADING");
    choose(receive, "CASH");
    ASSERT_TRUE(receive.cboChargeTo->isHidden());
    EXPECT_EQ(receive.cboChargeTo->currentText(), "ACME TRADING");
    receive.cmdSave_Click();
    EXPECT_TRUE(wasShown("Records saved successfully"));
    const RecordSet b = database().query("SELECT close, PayMode, chargeTo FROM tblfunbill WHERE functionno = 36");
    EXPECT_EQ(b.number("close"), 1);
    EXPECT_EQ(b.text("PayMode"), "CASH");
    EXPECT_EQ(b.text("chargeTo"), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 36 AND credittype = 'CASH' AND "
                    "COALESCE(creditto, '') = ''"),
              1);
    EXPECT_TRUE(cityRows(36).isEmpty());
}

// Each question answered No leaves its window where it was: the partial
// amount stays for correction with the pay modes still closed, and the
// settlement delete keeps the receipts and its Delete button.
TEST_F(BillWindowTest, EachQuestionAnsweredNoLeavesItsWindowWhereItWas)
{
    addFunction(37, {{"FOOD", "LUNCH", 1000}});
    addBill(37, 1000, 0, 0, 1000);
    ASSERT_EQ(settle(37, "300", "CASH").kind, SettlementResult::Saved);
    struct Case {
        const char* question;
        ui::Icon icon;  // the box's icon, as its form gives it
        std::function<void()> ask;
        std::function<void()> unchanged;
    };
    const Case cases[] = {
        {"Do you want to receive partial amnount?", ui::Icon::None,
         [&] {
             frmFunBillReceive& w = hotel::test::openForm<frmFunBillReceive>();
             w.DG1_Click(rowOf(w.DG1, 37));
             w.Text1[2]->setText("400");
             w.Text1_Enter();
         },
         [&] {
             frmFunBillReceive& w = form<frmFunBillReceive>();
             EXPECT_EQ(w.Text1[2]->text(), "400");
             EXPECT_EQ(w.Text1[5]->text(), "");
             EXPECT_FALSE(w.cboPayMode->isEnabled());
             EXPECT_FALSE(w.cmdSave->isEnabled());
         }},
        {"Are you sure to delete the bill sattlement?", ui::Icon::Question,
         [&] {
             frmFunDel& d = hotel::test::openForm<frmFunDel>();
             d.Text1->setText("37");
             d.Command1_Click();
         },
         [&] {
             EXPECT_TRUE(form<frmFunDel>().Command1->isEnabled());
             EXPECT_EQ(form<frmFunDel>().Text1->text(), "37");
             EXPECT_EQ(receivedOn(database(), 37), amount("300"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        forms::unloadAll();
        prompts.clear();
        prompts.answer(ui::Answer::No);
        c.ask();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.question)});
        if (!prompts.shown().isEmpty()) {
            EXPECT_EQ(prompts.shown().last().icon, c.icon);
        }
        c.unchanged();
    }
}

// A function numbered above 32767 is picked, received and rebilled like any
// other: a pick that stopped at such a number would leave its bill unpaid for
// good.
TEST_F(BillWindowTest, AFunctionNumberedAbove32767IsReceivedAndRebilled)
{
    addFunction(40000, {{"FOOD", "LUNCH", 1000}});
    addBill(40000, 1000, 0, 0, 1000);
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(rowOf(receive.DG1, 40000));
    EXPECT_EQ(receive.Text1[1]->text(), "1000");
    receive.Text1_Enter();
    choose(receive, "CASH");
    receive.cmdSave_Click();
    EXPECT_TRUE(wasShown("Records saved successfully"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill WHERE functionno = 40000 AND close = 1"), 1);

    frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
    re.DG1_Click(rowOf(re.DG1, 40000));
    EXPECT_EQ(re.Text1[2]->text(), "1000");
    re.Text1_Enter();
    choose(re, "CREDIT", "ACME TRADING");
    re.cmdSave_Click();
    EXPECT_TRUE(wasShown("One bill is updated successfully"));
    EXPECT_EQ(cityRows(40000), QStringList{"HA0300 1000 0 40000 CHARGE Company Credit"});
}

// A day closed on another workstation is said before a box typed wrongly:
// the clerk is sent to the new day, not asked to mend a bill it cannot make.
TEST_F(BillWindowTest, AClosedDayIsSaidBeforeABoxTypedWrongly)
{
    const QDate opened(2026, 1, 5);
    struct Case {
        const char* what;
        std::function<void()> type;  // on the day the window opened
        std::function<void()> save;  // after the day moved on
    };
    const Case cases[] = {
        {"a service charge of 12abc on the bill print",
         [&] {
             addFunction(38, {{"FOOD", "LUNCH", 1000}});
             frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
             print.grdFun_Click(rowOf(print.grdFun, 38));
             print.txtService->setText("12abc");
         },
         [] { form<frmFunBillPrint>().cmdpreview_Click(); }},
        {"an amount of 12abc on the bill receive",
         [&] {
             addFunction(39, {{"FOOD", "LUNCH", 1000}});
             addBill(39, 1000, 0, 0, 1000);
             frmFunBillReceive& w = hotel::test::openForm<frmFunBillReceive>();
             w.DG1_Click(rowOf(w.DG1, 39));
             w.Text1_Enter();
             choose(w, "CASH");
             w.Text1[2]->setText("12abc");
         },
         [] { form<frmFunBillReceive>().cmdSave_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        day(opened);
        c.type();
        day(opened.addDays(1));
        prompts.clear();
        c.save();
        EXPECT_EQ(prompts.texts(), QStringList{"Date already closed.Check the date"});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill WHERE functionno = 38"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
}

// The discount rate is worked out however the clerk leaves its box, by real
// keys and a click: a rate to the even Taka (50 % of 1,005 is 502), an empty
// box as 0, a rate above 100 emptied with nothing worked out.
TEST_F(BillWindowTest, TheDiscountRateIsWorkedOutHoweverItsBoxIsLeft)
{
    addFunction(41, {{"FOOD", "DINNER", 1005}});
    struct Typed {
        const char *text, *box, *amount;
    };
    const Typed typed[] = {{"50", "50", "502"}, {"", "0", "0"}, {"150", "", ""}};
    const char* ways[] = {"Enter", "Tab", "Shift+Tab", "a click on the service box"};
    for (const char* way : ways)
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string(way) + " after '" + t.text + "'");
            forms::unloadAll();
            frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
            QApplication::setActiveWindow(print.window());
            print.grdFun_Click(rowOf(print.grdFun, 41));
            QTest::mouseClick(print.cmdDiscount, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), print.txtdis0);
            QTest::keyClicks(print.txtdis0, QString::fromLatin1(t.text));
            prompts.clear();
            const std::string w(way);
            if (w == "Enter")
                QTest::keyClick(print.txtdis0, Qt::Key_Return);
            else if (w == "Tab")
                QTest::keyClick(print.txtdis0, Qt::Key_Tab);
            else if (w == "Shift+Tab")
                QTest::keyClick(print.txtdis0, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::mouseClick(print.txtService, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            if (w == "Enter" && std::string(t.box).empty()) {
                EXPECT_EQ(QApplication::focusWidget(), print.txtdis0);  // emptied, the rate typed again
            }
            EXPECT_EQ(print.txtdis0->text(), QString::fromLatin1(t.box));
            EXPECT_EQ(print.txtdis1->text(), QString::fromLatin1(t.amount));
        }
}

// The rebill lists the settled bills of the business date the program holds
// now: after a day closed on another workstation, Refresh shows the new day's
// bills, while the save still tests the day the window opened on, refuses,
// and sends the cashier to the bill receive window.
TEST_F(BillWindowTest, TheRebillListFollowsTheBusinessDateWhileItsSaveKeepsTheDayItOpenedOn)
{
    const QDate opened(2026, 1, 5);
    day(opened);
    addFunction(33, {{"FOOD", "LUNCH", 1000}});
    addBill(33, 1000, 0, 0, 1000);
    ASSERT_TRUE(settle(33, "1000", "CASH").closed);
    frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
    ASSERT_EQ(re.DG1->rowCount(), 1);
    EXPECT_EQ(re.DG1->item(0, 0)->text(), "33");

    day(opened.addDays(1));  // closed on another workstation; the program has read the new day
    addFunction(34, {{"FOOD", "DINNER", 2000}});
    addBill(34, 2000, 0, 0, 2000);
    ASSERT_TRUE(settle(34, "2000", "CASH").closed);
    re.cmdCancel_Click();
    ASSERT_EQ(re.DG1->rowCount(), 1);
    EXPECT_EQ(re.DG1->item(0, 0)->text(), "34");
    EXPECT_EQ(re.lblDate->text(), opened.toString("MM/dd/yyyy"));

    re.DG1_Click(0);
    re.Text1_Enter();
    choose(re, "CREDIT", "ACME TRADING");
    prompts.clear();
    re.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Date already closed.Check the date"});
    EXPECT_TRUE(forms::closing(&re) || !re.isVisible());
    const QWidget* receive = forms::findInstance(typeid(frmFunBillReceive));
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(receive->isVisible());
    EXPECT_TRUE(cityRows(34).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 34 AND paymode = 'CASH'"), 1);
}

// The print window refuses a reprint whose net falls below what the bill
// received, saying how much that was; one at it or above is printed and the
// receive window shows what is still due.
TEST_F(BillWindowTest, APrintBelowWhatWasReceivedIsRefusedInThePrintWindow)
{
    addFunction(32, {{"FOOD", "DINNER", 10000}});
    ASSERT_EQ(printBill(32, "0", "0", "0").kind, FunctionBillResult::Printed);
    ASSERT_EQ(settle(32, "6000", "CASH").kind, SettlementResult::Saved);
    auto reprint = [&](const char* discount) {
        forms::unloadAll();
        frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
        print.grdFun_Click(rowOf(print.grdFun, 32));
        print.cmdDiscount_Click();
        print.txtdis0->setText(QString::fromLatin1(discount));
        print.txtdis_Enter();
        print.txtService->setText("0");
        print.txtVAT->setText("0");
        prompts.clear();
        print.cmdpreview_Click();
    };
    reprint("60");
    EXPECT_EQ(prompts.texts(), QStringList{"The net payable can not be less than the " + FormatMoney(amount("6000")) +
                                           " already received on this bill."});
    EXPECT_EQ(money("SELECT grandtotal FROM tblfunbill WHERE functionno = 32"), amount("10000"));
    reprint("30");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(money("SELECT grandtotal FROM tblfunbill WHERE functionno = 32"), amount("7000"));

    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(rowOf(receive.DG1, 32));
    EXPECT_EQ(receive.Text1[1]->text(), "1000");
}

// A receive of a bill whose items changed since its print is refused in the
// window, asking for the print again; nothing is received.
TEST_F(BillWindowTest, TheReceiveWindowAsksForTheBillToBePrintedAgainAfterAChange)
{
    addFunction(33, {{"FOOD", "DINNER", 10000}});
    ASSERT_EQ(printBill(33, "0", "0", "0").kind, FunctionBillResult::Printed);
    // A row more on the function, as the item window adds it after the print.
    database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, person, "
                    "shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                    "VALUES(900, 33, 'BEVERAGE', 'FN00003', 'SOFT DRINKS', 80, 100, 1, 8000, 0, 'DINNER', ?, 0, 0, "
                    "'BAN')",
                    {ctx.businessDate});
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(rowOf(receive.DG1, 33));
    receive.Text1_Enter();
    choose(receive, "CASH");
    prompts.clear();
    receive.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The bill has changed since it was printed: print it again"});
    EXPECT_EQ(receivedOn(database(), 33), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = 33 AND close = 0"), 2);
}

// The room credit's charge-to box is editable: a text that is not one room
// of the in-house list is refused, never posted to the room its leading
// digits name.
TEST_F(BillWindowTest, ARoomCreditTypedAsMoreThanARoomIsRefused)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101});
    addFunction(34, {{"FOOD", "LUNCH", 1000}});
    addBill(34, 1000, 0, 0, 1000);
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    receive.DG1_Click(rowOf(receive.DG1, 34));
    receive.Text1_Enter();
    choose(receive, "ROOM CREDIT");
    EXPECT_EQ(receive.cboChargeTo->findText("101"), 0);
    receive.cboChargeTo->setEditText("101abc");
    receive.cboChargeTo_Enter();
    prompts.clear();
    receive.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"This room has no in-house guest."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(receivedOn(database(), 34), Money());
    receive.cboChargeTo->setEditText("101");
    receive.cboChargeTo_Enter();
    receive.cmdSave_Click();
    EXPECT_TRUE(wasShown("Records saved successfully"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND paid_out = 34"), 1);
}

// A function picked with Enter in the list leaves Preview off (a click turns
// it on); None turns it on and bills with no discount, service charge or VAT:
// the bill row stores rates of 0 and the items' total as its net.
TEST_F(BillWindowTest, APickByEnterWaitsForNoneWhichBillsWithoutDiscountServiceOrVat)
{
    addFunction(31, {{"BANQUET HALL", "HALL RENT", 8000}, {"FOOD", "DINNER", 2000}});
    frmFunBillPrint& print = hotel::test::openForm<frmFunBillPrint>();
    const int row = rowOf(print.grdFun, 31);
    ASSERT_GE(row, 0);
    print.grdFun->setCurrentCell(row, 0);
    print.grdFun_Enter();
    EXPECT_FALSE(print.cmdpreview->isEnabled()) << "a pick by Enter";
    print.cmdNone_Click();
    EXPECT_TRUE(print.cmdpreview->isEnabled());
    for (QLineEdit* e : {print.txtService, print.txtVAT, print.txtdis0, print.txtdis1})
        EXPECT_EQ(e->text(), "0");
    print.cmdpreview_Click();
    const RecordSet b = database().query(
        "SELECT discountrate, discountamount, scrate, scharge, taxrate, taxamt, grandtotal FROM tblfunbill "
        "WHERE functionno = 31");
    ASSERT_EQ(b.rowCount(), 1);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(b.money(c), Money());
    }
    EXPECT_EQ(b.money(6), LeadingMoney("10000"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The settled bill as the receive window's Save prints it, read on its laid-
// out page: the items by time slot (one with no slot first, as its sheet
// row has no key; hall rent, then lunch before dinner whatever their types),
// the stored bill's figures worked by hand (10,600 of items, 10 % service
// 1,060, 15 % VAT on 11,660 1,749, less an advance of 1,000: 12,409), the
// payment's charge-to and what is still due after a part in cash.
TEST_F(BillWindowTest, TheSettledBillPrintsItsItemsBySlotAndTheStoredFigures)
{
    addFunction(31, {{"FOOD", "DINNER", 2000, "DINNER BUFFET"},
                     {"BANQUET HALL", "HALL RENT", 8000, "HALL RENT BANQUET"},
                     {"BEVERAGE", "LUNCH", 500, "SOFT DRINKS"},
                     {"OTHERS", "", 100, "FLOWERS"}},
                {1000});
    ASSERT_EQ(printBill(31).kind, FunctionBillResult::Printed);
    frmFunBillReceive& receive = hotel::test::openForm<frmFunBillReceive>();
    const int row = rowOf(receive.DG1, 31);
    ASSERT_GE(row, 0);
    receive.DG1_Click(row);
    ASSERT_EQ(receive.Text1[1]->text(), "12409");
    receive.Text1[2]->setText("4000");
    prompts.answer(ui::Answer::Yes);
    receive.Text1_Enter();
    choose(receive, "CASH");
    ASSERT_TRUE(receive.cmdSave->isEnabled());
    QTest::mouseClick(receive.cmdSave, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_TRUE(wasShown("Records saved successfully"));
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptBanquetBillDup.rpt");
    const QString page = report::lastDocument().text();
    const QStringList order = {"FLOWERS", "HALL RENT BANQUET", "SOFT DRINKS", "DINNER BUFFET"};
    qsizetype at = 0;
    for (const QString& name : order) {
        const qsizetype next = page.indexOf(name, at);
        EXPECT_GE(next, at) << qPrintable(name) << "\n" << qPrintable(page);
        at = std::max(at, next);
    }
    for (const char* line : {"Total Amount:", "10,600.00", "Discount:", "0.00", "Service Charge:", "1,060.00",
                             "Govt. VAT:", "1,749.00", "1,000.00", "Net Payable:", "12,409.00",
                             "Taka In Word : Twelve Thousand Four Hundred Nine Taka Only.", "CASH, Payment :",
                             "Balance:                    8,409.00"})
        EXPECT_TRUE(page.contains(QLatin1String(line))) << line << "\n" << qPrintable(page);
    EXPECT_FALSE(page.contains("Percent")) << qPrintable(page);
    // No caption is printed without its figure.
    EXPECT_FALSE(page.contains("Received:")) << qPrintable(page);
    // The sheet's copy leaves out the items' amounts after discount.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE functionno = 31"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE functionno = 31 AND "
                    "(COALESCE(Amount, 0) <> 0 OR COALESCE(DisAmt, 0) <> 0)"),
              0);
}

// The rebill lists the bills of the business date that are settled: not one
// billed the day before and settled today, not one printed and unsettled.
// A bill settled in two parts shows its whole net as due; the pay mode
// chosen by the keys, another chosen turns Save off until it is confirmed;
// after the rebill the window is back at its start, the bill still listed.
TEST_F(BillWindowTest, TheRebillListsTodaysSettledBillsAndReturnsToItsStartAfterARebillByTheKeys)
{
    const QDate today = ctx.businessDate;
    day(today.addDays(-1));
    addFunction(40, {{"FOOD", "LUNCH", 1000}});
    addBill(40, 1000, 0, 0, 1000);
    day(today);
    ASSERT_TRUE(settle(40, "1000", "CASH").closed);
    addFunction(41, {{"FOOD", "LUNCH", 1500}});
    addBill(41, 1500, 0, 0, 1500);
    addFunction(42, {{"FOOD", "DINNER", 2500}});
    addBill(42, 2500, 0, 0, 2500);
    ASSERT_FALSE(settle(42, "1000", "CASH").closed);
    ASSERT_TRUE(settle(42, "1500", "CASH").closed);

    frmFunReBill& re = hotel::test::openForm<frmFunReBill>();
    QApplication::setActiveWindow(re.window());
    hotel::test::settle();
    ASSERT_EQ(re.DG1->rowCount(), 1);
    EXPECT_EQ(re.DG1->item(0, 0)->text(), "42");
    re.DG1_Click(0);
    EXPECT_EQ(re.Text1[1]->text(), "2500");
    EXPECT_EQ(re.Text1[2]->text(), "2500");
    re.Text1[2]->setFocus();
    QTest::keyClick(re.Text1[2], Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(re.cboPayMode->isEnabled());
    re.cboPayMode->setFocus();
    re.cboPayMode->setCurrentIndex(-1);
    QTest::keyClicks(re.cboPayMode, "CASH");
    ASSERT_EQ(re.cboPayMode->currentText(), "CASH");
    QTest::keyClick(re.cboPayMode, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(re.cmdSave->isEnabled());
    QTest::keyClick(re.cboPayMode, Qt::Key_Down);
    EXPECT_NE(re.cboPayMode->currentText(), "CASH");
    EXPECT_FALSE(re.cmdSave->isEnabled());
    QTest::keyClick(re.cboPayMode, Qt::Key_Up);
    EXPECT_EQ(re.cboPayMode->currentText(), "CASH");
    EXPECT_FALSE(re.cmdSave->isEnabled());
    QTest::keyClick(re.cboPayMode, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(re.cmdSave->isEnabled());
    prompts.clear();
    QTest::mouseClick(re.cmdSave, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"One bill is updated successfully"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 42"), 1);
    ASSERT_EQ(re.DG1->rowCount(), 1);
    EXPECT_EQ(re.DG1->item(0, 0)->text(), "42");
    EXPECT_TRUE(re.DG1->isEnabled());
    for (QLineEdit* e : re.Text1) {
        EXPECT_FALSE(e->isEnabled()) << qPrintable(e->objectName());
        EXPECT_TRUE(e->text().isEmpty()) << qPrintable(e->objectName());
    }
    EXPECT_FALSE(re.cboPayMode->isEnabled());
    EXPECT_FALSE(re.cmdSave->isEnabled());
    EXPECT_FALSE(re.cboChargeTo->isVisible());
}

// The charge-to list the pay mode's Enter fills stands on its first entry,
// selected, as the focus reaches it by that Enter: the account the cashier
// then types replaces it, in the bill receive and the rebill windows alike,
// and is the one the settlement charges.
TEST_F(BillWindowTest, AChargeToTypedAfterThePayModesEnterReplacesTheFirstEntry)
{
    addAccount("HA0301", "ZENITH TRADERS", QVariant());
    addFunction(50, {{"FOOD", "LUNCH", 1000}});
    addBill(50, 1000, 0, 0, 1000);
    addFunction(51, {{"FOOD", "DINNER", 2000}});
    addBill(51, 2000, 0, 0, 2000);
    ASSERT_TRUE(settle(51, "2000", "CASH").closed);
    const struct {
        const char* window;
        qint64 function;
    } cases[] = {{"frmFunBillReceive", 50}, {"frmFunReBill", 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.window)));
        auto* w = qobject_cast<frmFunBillReceive*>(windows::instanceOf(QString::fromLatin1(c.window)));
        ASSERT_NE(w, nullptr);
        hotel::test::activateWindowOf(w);
        const int row = rowOf(w->DG1, c.function);
        ASSERT_GE(row, 0);
        QTest::mouseClick(w->DG1->viewport(), Qt::LeftButton, {}, w->DG1->visualItemRect(w->DG1->item(row, 0)).center());
        hotel::test::settle();
        QTest::keyClick(w->Text1[2], Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(w->cboPayMode->hasFocus());
        QTest::keyClicks(w->cboPayMode, "CREDIT");
        ASSERT_EQ(w->cboPayMode->currentText(), "CREDIT");
        QTest::keyClick(w->cboPayMode, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(w->cboChargeTo->hasFocus());
        ASSERT_EQ(w->cboChargeTo->currentText(), "ACME TRADING");
        QTest::keyClicks(w->cboChargeTo, "ZENITH TRADERS");
        EXPECT_EQ(w->cboChargeTo->currentText(), "ZENITH TRADERS");
        QTest::keyClick(w->cboChargeTo, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(w->cmdSave->hasFocus());
        prompts.clear();
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(test::storedRows(database(), "SELECT paymode, chargeto, amount FROM tblfunreceive WHERE functionno = ?",
                                   {c.function}),
                  QStringList{"paymode=CREDIT | chargeto=ZENITH TRADERS | amount=" +
                              QString::number(c.function == 50 ? 1000 : 2000)});
        report::closePreviews();
        w->window()->close();
        hotel::test::settle();
    }
}
