// The save on the form: its checks and question, what it hands to the
// posting, the refusals it shows, the receipt printed after the commit.

#include "formfixture.h"
#include "core/helpers.h"
#include "folio/foliobalance.h"
#include "desktop/entry.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QTest>

using namespace hotel;
using namespace hotel::folio;

using Save = ServiceFormTest;

TEST_F(Save, NothingChosenIsRefusedBeforeTheQuestion)
{
    frmservice& f = lookUp(101);
    f.cmdSave_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Please select a service then save ... !!!"}));
}

// Enter on the question answers No: nothing is written, the form stays.
TEST_F(Save, EnterOnTheQuestionWritesNothing)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    prompts.forgetAnswerAlways(kSaveQuestion);
    f.cmdSave_Click();  // unscripted: answered as Enter answers it
    ASSERT_EQ(prompts.shown().last().text, kSaveQuestion);
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

TEST_F(Save, NoToTheQuestionWritesNothing)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    prompts.answer(ui::Answer::No);
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

// The checks of the boxes, in their order; a refusal writes nothing, not
// even an audit row.
TEST_F(Save, EachMissingBoxIsAskedForAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::function<void(frmservice&)> spoil;
        const char* message;
    } cases[] = {
        {"no narration", [](frmservice& f) { f.Text9->clear(); }, "Message: Please select Service"},
        {"no bill number", [](frmservice& f) { f.txtbill->clear(); }, "Message: Please Enter The Bill No."},
        {"no amount", [](frmservice& f) { f.Text11->clear(); }, "Message: Please Enter Ammount"},
        {"no service charge", [](frmservice& f) { f.Text16->clear(); }, "Message: Please Add Service Charge"},
        {"no VAT", [](frmservice& f) { f.Text15->clear(); }, "Message: Please Add G.tax "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmservice& f = lookUp(101);
        choose(f, "Option1");
        f.txtbill->setText("T1");
        amount(f, "1000");
        c.spoil(f);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(shownMessages(), QStringList({"Warning: Would you like to save it ... !!!", c.message}));
        EXPECT_TRUE(f.cmdSave->isEnabled());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(Save, DontAddPaidOutAndPaymentsNeedNoServiceCharge)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    f.Option23->setChecked(true);
    f.Option23_Click();
    f.Text15->clear();
    f.Text16->clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(money("SELECT service FROM s1").toString(), "0");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "1000");
}

TEST_F(Save, AStayThatLeftSinceTheLookupIsRefused)
{
    frmservice& f = lookUp(205);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    test::endStay(database(), 205);  // checked out at another workstation
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(shownMessages().last(), "Warning: Room 205 has no in-house guest, nothing is posted ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

TEST_F(Save, AChargeWithoutItsRoutingRowIsRefused)
{
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = 'TRANS'");
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Room 101 has no bill routing for \"TRANS\", nothing is posted ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
}

TEST_F(Save, ATransferWithAGroupRoomIsRefusedNamingTheRoom)
{
    addGuestRoom(301, [] { test::StayRow s; s.group = 4242; return s; }());
    struct Case {
        int from, to;
        const char* message;
    } cases[] = {{301, 205, "Warning:  301  is a group room, Room transfer not possible ... !!!"},
                 {101, 301, "Warning:  301  is a group room, Room transfer not possible ... !!!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        frmservice& f = lookUp(c.from);
        answerPayment([&c](frmpament& p) {
            p.OptRoom->setChecked(true);
            p.OptRoom_Click();
            p.chooseInCombo1(QString::number(c.to));
        });
        choose(f, "Option8");
        amount(f, "3000");
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(shownMessages(), QStringList({"Warning: Would you like to save it ... !!!", c.message}));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
}

// The receiving line goes to the room the dialog confirmed, whatever the
// list showed afterwards; a receiving stay that has left refuses the pair.
TEST_F(Save, TheTransferGoesToTheConfirmedRoomAndOnlyWhileItIsInHouse)
{
    addGuestRoom(301);
    frmservice& f = lookUp(101);
    answerPayment([](frmpament& p) {
        p.OptRoom->setChecked(true);
        p.OptRoom_Click();
        p.chooseInCombo1("205");
    });
    choose(f, "Option8");
    postingValues().TransferRoomText = "301";  // the list scrolled on after the confirmation
    amount(f, "3000");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'n' AND roomno = 205 AND billno = ?", {rcardOf(205)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 301"), 0);

    f.cmdMore_Click();
    answerPayment([](frmpament& p) {
        p.OptRoom->setChecked(true);
        p.OptRoom_Click();
        p.chooseInCombo1("301");
    });
    choose(f, "Option8");
    amount(f, "100");
    test::endStay(database(), 301);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Room 301 has no in-house guest any more, the transfer is not posted ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 2);
}

// A cash settlement after the check-out handed over a refund goes out to
// the guest: the amount raises the folio instead of crediting it again.
TEST_F(Save, CashAfterARefundHandOverIsPaidOut)
{
    frmservice& f = lookUp(101);
    G().SettleDirection = "PeskCredit";
    G().SettleSide = "Credit";
    answerPayment([](frmpament&) {});
    choose(f, "Option8");
    amount(f, "700");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    const RecordSet l = row("s1", "scode = 'SP004'");
    EXPECT_EQ(Money::fromSql(l.value("ammount")).toString(), "700");
    EXPECT_EQ(Money::fromSql(l.value("credit")).toString(), "0");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "700");
}

TEST_F(Save, TheReceiptPrintsAfterTheCommitAndThenTheSuccessIsSaid)
{
    frmservice& f = lookUp(101);
    answerPayment([](frmpament&) {});
    choose(f, "Option8");
    amount(f, "1500.50");
    f.cmdSave_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Are you sure to your payment style...???",
                                            "Warning: Would you like to save it ... !!!",
                                            "Cofirmation: Record has been saved successfully"}));
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("F202612170001")) << text.toStdString();
    EXPECT_TRUE(text.contains("One Thousand Five Hundred Taka Only."));
    EXPECT_TRUE(text.contains("1,500.50"));
    EXPECT_TRUE(text.contains("MR.  JOHN  SMITH"));
    EXPECT_FALSE(database().inTransaction());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.Command6->isEnabled());
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_EQ(f.focusTarget(), f.cmdMore);
    EXPECT_EQ(row("tblAudit", "1 = 1").text("fldAction"), "Room No-101(Payment (Final) )");
    EXPECT_EQ(row("tblAudit", "1 = 1").text("fldWhat"), "Ref No-, Taka-1500.50");
}

// An amount typed with its thousands grouped is posted whole, the charge
// and the payment alike: never the number before the first comma, never 0.
TEST_F(Save, AnAmountTypedWithItsThousandsGroupedIsPostedWhole)
{
    struct Case {
        const char* option;
        const char* typed;
        const char* column;
        const char* stored;
    } cases[] = {
        {"Option1", "1,500", "ammount", "1500"},
        {"Option1", "1,50,000.25", "ammount", "150000.25"},
        {"Option8", "1,500.50", "credit", "1500.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        seed("DELETE FROM s1");
        frmservice& f = lookUp(101);
        const bool payment = QLatin1String(c.option) == QLatin1String("Option8");
        if (payment)
            answerPayment([](frmpament&) {});
        choose(f, c.option);
        if (!payment)
            f.txtbill->setText("T1");
        // Saved by its access key, the box still focused: the text reaches
        // the save as typed, not reformatted by the box's leave.
        amount(f, c.typed);
        f.cmdSave_Click();
        ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
        EXPECT_EQ(money(QStringLiteral("SELECT %1 FROM s1").arg(QLatin1String(c.column))).toString(), c.stored);
        prompts.clear();
    }
}

TEST_F(Save, AnAdjustmentEndsTheAdjustmentMode)
{
    prompts.type("101");
    frmservice& f = service();
    f.cmdDiscount_Click();
    f.Text2_KeyPress(Qt::Key_Return);
    choose(f, "Option1");
    EXPECT_EQ(postingValues().PostServiceCode, "DR002");
    f.txtbill->setText("T1");
    amount(f, "100");
    f.cmdSave_Click();
    EXPECT_FALSE(postingValues().AdjustMode);
    const RecordSet l = row("s1", "scode = 'DR002'");
    EXPECT_EQ(Money::fromSql(l.value("credit")).toString(), "100");
    EXPECT_EQ(l.text("passno"), "P1234567\n");
}

TEST_F(Save, AnAmountPastTheLedgersRangeIsRefusedNotReadAsNought)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    f.Text11->setText("99999999999999999999");
    f.Text11_KeyPress(Qt::Key_Return, "\r");
    f.Text16->setText("0");
    f.Text15->setText("0");
    // Left, the box keeps what was typed instead of turning it into 00.00.
    f.Text11_LostFocus();
    EXPECT_EQ(f.Text11->text(), "99999999999999999999");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(shownMessages().last(),
              "Message: Amount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!");
    EXPECT_EQ(f.focusWidget(), f.Text11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    // An amount past the box's bound works out no service charge or VAT.
    prompts.clear();
    f.txtSer->setText("100");
    f.Text11->setText("9000000000000");
    f.ComputeServiceAndVat();
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(f.Text16->text(), "0");
}

// The form still shows the 17th, which another workstation has closed
// meanwhile: the posting is refused naming both days, nothing is written,
// and the workstation moves on to the 18th, on which the next save books.
TEST_F(Save, APostingOnADayClosedElsewhereIsRefusedAndTheFormMovesOn)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    {
        auto other = connectAgain();
        other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
    }
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(shownMessages(),
              QStringList({"Warning: The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 18));
    EXPECT_TRUE(f.cmdSave->isEnabled());

    f.TimerDate_Timer();
    // The entry still open is told the day it now counts on.
    EXPECT_FALSE(f.lblDateMoved->isHidden());
    EXPECT_EQ(f.lblDateMoved->text(),
              "The day 17-Dec-2026 was closed at another desk: this entry now counts on 18-Dec-2026.");
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(database().scalar("SELECT date FROM s1").toDate(), QDate(2026, 12, 18));
    f.TimerDate_Timer();
    EXPECT_TRUE(f.lblDateMoved->isHidden()) << "the entry saved, the note goes";
}

// Another desk closes the day while an entry is half typed here and no save
// has been tried: the form's next reading of the date moves the entry's Date
// and says so beside it; a form with no entry open says nothing.
TEST_F(Save, AnEntryHalfTypedAcrossAnotherDesksCloseIsToldItsNewDay)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    amount(f, "250");
    EXPECT_TRUE(f.lblDateMoved->isHidden());
    {
        auto other = connectAgain();
        other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
    }
    f.TimerDate_Timer();
    EXPECT_EQ(f.Text10->text(), ShortDate(QDate(2026, 12, 18)));
    EXPECT_FALSE(f.lblDateMoved->isHidden());
    EXPECT_EQ(f.lblDateMoved->text(),
              "The day 17-Dec-2026 was closed at another desk: this entry now counts on 18-Dec-2026.");
    forms::unloadAll();

    frmservice& idle = form<frmservice>();
    {
        auto other = connectAgain();
        other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 19)});
    }
    idle.TimerDate_Timer();
    EXPECT_TRUE(idle.lblDateMoved->isHidden());
}

// A payment, paid-out or refund of 0 or less is no money line: refused by
// name before anything is written or a receipt printed. A charge keeps only
// the size test.
TEST_F(Save, AMoneyLineOfNoughtOrLessIsRefusedNamingTheAmount)
{
    for (const char* typed : {"0", "0.00", "-50"}) {
        SCOPED_TRACE(typed);
        frmservice& f = lookUp(101);
        answerPayment([](frmpament&) {});
        choose(f, "Option8");
        amount(f, typed);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(shownMessages(), QStringList({"Warning: Would you like to save it ... !!!",
                                                "Message: The Amount must be more than 0 ...!!!"}));
        EXPECT_EQ(f.focusWidget(), f.Text11);
        EXPECT_TRUE(f.cmdSave->isEnabled());
        forms::unloadAll();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

// The amount of a line is paid or charged in whole poisa: "12.345" is refused
// naming the box, whatever the line; the service charge and VAT worked out to
// the millionth are taken as they stand.
TEST_F(Save, AnAmountPastThePoisaIsRefusedNamingTheBoxAndItsServiceAndVatKeepTheirMillionths)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    f.Text11->setText("12.345");
    f.Text16->setText("0");
    f.Text15->setText("0");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(shownMessages().last(),
              "Message: Amount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!");
    EXPECT_EQ(f.focusWidget(), f.Text11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);

    f.Text11->setText("333.33");
    f.Text16->setText("33.333");
    f.Text15->setText("54.99945");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    const RecordSet l = row("s1", "roomno = 101");
    EXPECT_EQ(l.money("service"), M("33.333"));
    EXPECT_EQ(l.money("tax"), M("54.99945"));
}

// A service or VAT percentage that is no percentage ("1O", "12abc") is refused
// naming its box, when the charge is worked out and again at the save; it is
// never a service charge of 0 saved as "Record has been saved successfully".
TEST_F(Save, APercentageThatIsNoNumberIsRefusedNamingItsBoxAndNothingIsSaved)
{
    const struct {
        const char* box;
        const char* refusal;
    } boxes[] = {
        {"txtSer", "Message: Service % must be a number from 0 to 100, with at most 2 decimals ...!!!"},
        {"txtTax", "Message: VAT % must be a number from 0 to 100, with at most 2 decimals ...!!!"},
    };
    for (const auto& b : boxes) {
        for (const char* typed : {"1O", "12abc", "1e1", "150", "-1", "0.005", "%", "\u09E7\u09E6"}) {
            SCOPED_TRACE(std::string(b.box) + " " + typed);
            frmservice& f = lookUp(101);
            choose(f, "Option1");
            f.txtbill->setText("T1");
            QLineEdit* box = QString(b.box) == "txtSer" ? f.txtSer : f.txtTax;
            box->setText(QString::fromUtf8(typed));
            f.Text16->setText("0");
            f.Text15->setText("0");
            prompts.clear();
            amount(f, "1000");
            EXPECT_EQ(shownMessages(), QStringList{b.refusal});
            EXPECT_EQ(box->text(), QString::fromUtf8(typed));
            EXPECT_TRUE(entry::isMarkedRefused(box));
            EXPECT_EQ(f.Text16->text(), "0");  // nothing worked out from it
            prompts.clear();
            f.cmdSave_Click();
            EXPECT_EQ(shownMessages(), QStringList({"Warning: Would you like to save it ... !!!", b.refusal}));
            EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
        }
    }
    // A percentage the box reads is worked out, with or without its sign
    // after it: 10 % and 15 % on 1000.
    for (const auto& [ser, tax] : {std::pair{"10", "15"}, std::pair{"10%", "15 %"}}) {
        SCOPED_TRACE(ser);
        frmservice& f = lookUp(101);
        choose(f, "Option1");
        f.txtbill->setText("T1");
        f.txtSer->setText(ser);
        f.txtTax->setText(tax);
        prompts.clear();
        amount(f, "1000");
        EXPECT_EQ(shownMessages(), QStringList());
        EXPECT_EQ(f.Text16->text(), "100");
        EXPECT_EQ(f.Text15->text(), "165");
    }
}

// The Amount box takes every key as typed: "1e3" is not 13. Left or saved,
// a text that is no amount is refused naming the box and kept as typed.
TEST_F(Save, AnAmountThatIsNoNumberIsKeptAsTypedAndRefusedNamingTheBox)
{
    const QString refusal = QStringLiteral(
        "Message: Amount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!");
    for (const char* typed : {"1e3", "10%", "4,50,0", "12abc", "1O", "0.005"}) {
        SCOPED_TRACE(typed);
        frmservice& f = lookUp(101);
        choose(f, "Option1");
        f.txtbill->setText("T1");
        for (const QChar c : QString::fromLatin1(typed))
            EXPECT_TRUE(f.Text11_KeyPress(0, QString(c)));
        f.Text11->setText(QString::fromLatin1(typed));
        prompts.clear();
        f.Text11_LostFocus();
        EXPECT_EQ(shownMessages(), QStringList{refusal});
        EXPECT_EQ(f.Text11->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(entry::isMarkedRefused(f.Text11));
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(shownMessages(), QStringList({"Warning: Would you like to save it ... !!!", refusal}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    }
}

namespace {

// A charge option clicked with the mouse on its mark.
void clickOption(frmservice& f, const char* control)
{
    QRadioButton* r = f.option(QString::fromLatin1(control));
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    ASSERT_TRUE(r->isChecked()) << control;
}

}  // namespace

// The line after a saved one, begun with "&New", its charge clicked and its
// bill number typed with the keys: the number replaces the last line's, which
// the box kept, so
// the second line is posted under its own number, not the two run together.
TEST_F(Save, TheNextLinesBillNumberTypedReplacesTheLastOne)
{
    windows::open(QStringLiteral("frmservice"));
    frmservice& f = lookUp(101);
    clickOption(f, "Option1");
    QTest::keyClicks(f.txtbill, QStringLiteral("P21"));
    QTest::keyClick(f.txtbill, Qt::Key_Return);
    amount(f, "1000");
    f.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    // "&New", the room again, and the next charge, as the clerk does.
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    ASSERT_TRUE(f.cmdSave->isEnabled());
    QTest::keyClicks(f.Text2, QStringLiteral("101"));
    QTest::keyClick(f.Text2, Qt::Key_Return);
    clickOption(f, "Option1");
    ASSERT_EQ(f.focusTarget(), f.txtbill);
    QTest::keyClicks(f.txtbill, QStringLiteral("M21"));
    QTest::keyClick(f.txtbill, Qt::Key_Return);
    EXPECT_EQ(f.txtbill->text(), "M21");
    amount(f, "500");
    f.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    const RecordSet lines = database().query("SELECT trbillno FROM s1 WHERE roomno = 101 ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(variantText(lines.at(0, "trbillno")).trimmed(), "P21");
    EXPECT_EQ(variantText(lines.at(1, "trbillno")).trimmed(), "M21");
}

// A cash payment typed by keys and saved by a click: the receipt row read
// back whole. The paisa are kept in the amount and dropped from the words,
// halves to the even taka; the day's "F" numbers run on past a reservation
// advance's (same series) and are not moved by another desk's prefix.
TEST_F(Save, ACashPaymentsReceiptRowIsStoredWhole)
{
    struct Case {
        const char* typed;
        const char* before;  // a receipt another writer issued first, if any
        const char* number;
        const char* taka;
        const char* words;
    } cases[] = {
        {"1500.50", nullptr, "F202612170001", "1500.5", "One Thousand Five Hundred Taka Only."},
        {"1500.75", "F202612170002", "F202612170003", "1500.75", "One Thousand Five Hundred One Taka Only."},
        {"2500", "R202612170009", "F202612170004", "2500", "Two Thousand Five Hundred Taka Only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        if (c.before)
            seed(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES('2026-12-17', '%1', 1)")
                     .arg(QLatin1String(c.before)));
        test::openForm<frmservice>();
        frmservice& f = lookUp(101);
        answerPayment([](frmpament&) {});
        choose(f, "Option8");
        f.Text11->setFocus();
        f.Text11->clear();
        QTest::keyClicks(f.Text11, QString::fromLatin1(c.typed));
        QTest::keyClick(f.Text11, Qt::Key_Return);
        ASSERT_TRUE(f.cmdSave->isEnabled()) << prompts.texts().join('|').toStdString();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        ASSERT_EQ(prompts.lastText(), "Record has been saved successfully") << prompts.texts().join('|').toStdString();
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT date, fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, Taka, "
                                   "TakaInWord, OnAccountOf, PayMode, BankName, CheckDate, UserId "
                                   "FROM tblMoneyReceipt WHERE fldReceiptNo = ?",
                                   {QString::fromLatin1(c.number)}),
                  QStringList({QStringLiteral("date=12/17/2026 | fldreceiptno=%1 | fldguestname=MR.  JOHN  SMITH | "
                                              "fldcompany=N/A | roomno=101 | rcard=202612150101 | taka=%2 | "
                                              "takainword=%3 | onaccountof= | paymode= | bankname= | "
                                              "checkdate=01/01/1900 | userid=CLERK")
                                   .arg(QLatin1String(c.number), QLatin1String(c.taka), QLatin1String(c.words))}));
    }
}

// A charge and its adjustment posted as a cashier does it on the shown form:
// the room typed and Enter, the option clicked, the bill number and the
// amount typed, the amount left by Shift+Tab, Save clicked and the question
// answered by Enter first (nothing written) and then by Yes; the line read
// back whole.
TEST_F(Save, AChargeTypedAndClickedIsPostedWholeAndEnterOnTheQuestionWritesNothing)
{
    database().exec("UPDATE Master SET service = 10, tax = 15 WHERE roomno = 101");
    prompts.forgetAnswerAlways(kSaveQuestion);
    ASSERT_TRUE(windows::open("frmservice", QVariantMap{{"tab", 0}}));
    frmservice& f = service();
    QApplication::setActiveWindow(f.window());
    f.Text2->setFocus();
    QTest::keyClicks(f.Text2, "101");
    QTest::keyClick(f.Text2, Qt::Key_Return);
    ASSERT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    QRadioButton* transport = f.option("Option1");
    ASSERT_TRUE(transport->isVisible());
    QTest::mouseClick(transport, Qt::LeftButton, {}, QPoint(transport->height() / 2, transport->height() / 2));
    ASSERT_TRUE(f.txtbill->hasFocus());
    f.txtbill->selectAll();
    QTest::keyClicks(f.txtbill, "T-9");
    f.Text11->setFocus();
    QTest::keyClicks(f.Text11, "1500");
    QTest::keyClick(f.Text11, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.Text16->text(), "150");
    EXPECT_EQ(f.Text15->text(), "247.5");
    const int before = count("SELECT COUNT(*) FROM s1");
    {
        test::EnterOnRealBoxes enter(prompts);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_EQ(enter.answered, QStringList{kSaveQuestion});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), (QStringList{kSaveQuestion, "Record has been saved successfully"}));
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    const QStringList line = test::storedRows(
        database(),
        "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, nat, cto, payment, close, nameco, service, "
        "tax, scode, trbillno, paid_out, gtype, userid, fldShiftId, MgRemarks, GstRemarks, Bfast FROM s1 "
        "WHERE scode = 'SR002'");
    ASSERT_EQ(line.size(), 1);
    auto stored = [&](const char* sql) { return variantText(database().scalar(QString::fromLatin1(sql))); };
    const QString rcard = stored("SELECT rcard FROM Master WHERE roomno = 101");
    EXPECT_EQ(line.first(),
              QStringLiteral("date=12/17/2026 | billno=%1 | roomno=101 | name=MR.  JOHN  SMITH\n | passno=%2 | "
                             "sname=Transport | ammount=1500 | credit=0 | nat=%3 | cto=%4 | payment=N | close=0 | "
                             "nameco=%5 | service=150 | tax=247.5 | scode=SR002 | trbillno=T-9 | paid_out=0 | "
                             "gtype=%6 | userid=%7 | fldshiftid=%8 | mgremarks=N/A | gstremarks=N/A | bfast=N")
                  .arg(rcard, stored("SELECT Passport_No FROM Master WHERE roomno = 101"),
                       stored("SELECT nat FROM Master WHERE roomno = 101"),
                       stored("SELECT cto FROM cto1 WHERE SERNAME = 'TRANS' AND ROOMNO = 101"),
                       stored("SELECT Nameco FROM Master WHERE roomno = 101"),
                       stored("SELECT gtype FROM Master WHERE roomno = 101"), variantText(G().UserId),
                       QString::number(G().ShiftId)));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.Option25->isChecked());
}

// A day closed at another desk meanwhile is said first, before what the
// entry lacks is refused and before the question: a clerk told to type an
// amount would type it only to hear then that the day is gone.
TEST_F(Save, AClosedDayIsSaidBeforeWhatTheEntryLacks)
{
    const struct {
        const char* what;
        std::function<void(frmservice&)> spoil;
    } cases[] = {
        {"no charge chosen", [](frmservice& f) { f.Option25->setChecked(true); }},
        {"no amount", [](frmservice& f) { f.Text11->clear(); }},
        {"no bill number", [](frmservice& f) { f.txtbill->clear(); }},
    };
    QDate closed(2026, 12, 17);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmservice& f = lookUp(101);
        choose(f, "Option1");
        f.txtbill->setText("T1");
        amount(f, "1000");
        c.spoil(f);
        {
            auto other = connectAgain();
            other->exec("UPDATE tblDate SET SDATE = ?", {closed.addDays(1)});
        }
        prompts.clear();
        f.cmdSave->click();
        EXPECT_EQ(shownMessages(), QStringList({QStringLiteral("Warning: The day %1 is closed; the business date is %2.")
                                                    .arg(closed.toString("dd-MMM-yyyy"),
                                                         closed.addDays(1).toString("dd-MMM-yyyy"))}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
        closed = closed.addDays(1);
        forms::unloadAll();
    }
}
