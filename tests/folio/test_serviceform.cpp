// The service entry form's frame: its load, the room lookup, the reset, the
// half-second timer, the entry boxes and the buttons around the entry.

#include "formfixture.h"
#include "desktop/entry.h"
#include "folio/windows/frmserviceupdateguest.h"
#include "shell/windows/frmmdihotel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace hotel;
using namespace hotel::folio;

using ServiceForm = ServiceFormTest;

TEST_F(ServiceForm, LoadsTheBusinessDateTheHouseRatesAndTheCompanies)
{
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ZETA LTD')");
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME TRADING')");
    frmservice& f = service();
    EXPECT_EQ(f.SSTab1->tabText(0), "Posting");
    EXPECT_EQ(f.SSTab1->tabText(1), "Bill Preview / Print");
    EXPECT_EQ(f.SSTab1->tabText(2), "Check Out / Day Close");
    EXPECT_EQ(f.Text10->text(), "12/17/2026");
    EXPECT_EQ(f.Label14->text(), "Current Date : 17-Dec-2026");
    EXPECT_EQ(f.txtSer->text(), "10");
    EXPECT_EQ(f.txtTax->text(), "15");
    EXPECT_EQ(f.Text33->text(), "10");
    EXPECT_EQ(f.DollarRate, Money::fromTaka(110));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(G().SettleDirection, "PeskDebit");
    EXPECT_EQ(G().SettleSide, "Debit");
    // "N/A", then every company of the master by name, its own "N/A" among them.
    QStringList companies;
    for (int i = 0; i < f.cboCompany->count(); ++i)
        companies << f.cboCompany->itemText(i);
    EXPECT_EQ(companies, (QStringList{"N/A", "ACME TRADING", "N/A", "ZETA LTD"}));
    EXPECT_EQ(f.cboCompany->currentIndex(), 0);
    // The outlet options wait for the adjustment button; three are never offered.
    for (const char* o : {"OptionRes", "OptionRoom", "OptionBar", "Option19", "Option7", "Option36"})
        EXPECT_FALSE(f.option(o)->isEnabled()) << o;
    EXPECT_TRUE(f.Command15->isHidden());
    EXPECT_TRUE(f.cmdadjust->isHidden());
    EXPECT_FALSE(f.cmdadjust->isEnabled());
    for (QPushButton* b : {f.cmdCheckOut, f.cmdHold, f.cmdRoomCharge, f.cmdclose1, f.cmdGroupBill})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f.cmdSplitBill->isEnabled());
    EXPECT_TRUE(f.cmdDiscount->isEnabled());
}

// Every button of every tab says what it does: the bill tab's close
// button was an empty grey box.
TEST_F(ServiceForm, EveryButtonOfEveryTabHasACaption)
{
    frmservice& f = service();
    QStringList blank;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->text().trimmed().isEmpty() && b->icon().isNull())
            blank << b->objectName();
    EXPECT_TRUE(blank.isEmpty()) << blank.join(' ').toStdString();
    EXPECT_EQ(f.close2->text(), "&Close");
}

// The master as every database holds it offers its "N/A" after the list's;
// a master with no row leaves the list empty.
TEST_F(ServiceForm, NoCompanyListWithoutCompanies)
{
    const struct {
        const char* master;
        const char* emptied;  // a statement that empties the master, or null
        QStringList offered;
    } cases[] = {
        {"as delivered", nullptr, {"N/A", "N/A"}},
        {"empty", "DELETE FROM MKTVendors", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        if (c.emptied)
            database().exec(QString::fromLatin1(c.emptied));
        forms::unloadAll();
        frmservice& f = service();
        QStringList offered;
        for (int i = 0; i < f.cboCompany->count(); ++i)
            offered << f.cboCompany->itemText(i);
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(ServiceForm, TheLookupLoadsTheStaysGuestsAndItsOwnRates)
{
    database().exec("UPDATE Master SET service = 12.5, tax = 7.5, gname2 = 'DR.', nameco = 'ACME TRADING' "
                    "WHERE roomno = 101");
    test::addGuest(database(), 101, rcardOf(101), "MRS.", "JANE", "SMITH", "P7654321", "2026121501012");
    test::addGuest(database(), 101, rcardOf(101), "MS.", "AMY", "SMITH", "P5555555", "2026121501013");
    frmservice& f = lookUp(101);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\nMRS.  JANE  SMITH\nMS.  AMY  SMITH\n");
    EXPECT_EQ(f.Text4->toPlainText(), "P1234567\nP7654321\nP5555555\n");
    EXPECT_EQ(f.Text5->text(), "ACME TRADING");
    EXPECT_EQ(f.txtSer->text(), "12.5");
    EXPECT_EQ(f.txtTax->text(), "7.5");
    // The receipt's name is the stay's, not a guest row's.
    EXPECT_EQ(G().MrGuestName, "DR.  JOHN  SMITH");
    EXPECT_EQ(G().FolioRcard, "202612150101");
    EXPECT_EQ(postingValues().StayRoomRent.toString(), "5000");
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.txtSubRM->text().isEmpty());
    EXPECT_TRUE(f.lblMasterRoom2->text().isEmpty());
}

TEST_F(ServiceForm, TheLookupReadsTheStayInAFewQueriesWhateverItsSize)
{
    frmservice& f = service();
    auto statements = [&] {
        const qint64 before = database().statementCount();
        f.Text2->setText("101");
        f.LoadRoomForPosting();
        return database().statementCount() - before;
    };
    const qint64 small = statements();
    for (int i = 0; i < 20; ++i)
        test::addGuest(database(), 101, rcardOf(101), "MR.", "G", QString::number(i), "P", QString::number(900 + i));
    EXPECT_EQ(statements(), small);
    EXPECT_LE(small, 3);
}

TEST_F(ServiceForm, ANoPostingStayIsWarnedOfAndStillPosted)
{
    database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = 101");
    frmservice& f = lookUp(101);
    EXPECT_EQ(shownMessages(), QStringList({"No Posting: Room charge not allow ...!!!"}));
    EXPECT_EQ(f.StayNoPost, 1);
    // Enter and then leaving the box looks the room up twice.
    f.Text2_LostFocus();
    EXPECT_EQ(shownMessages().size(), 2);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "500");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101"), 1);
}

// By the keys in the open form: Enter looks the room up, whose lookup moves
// the focus on to "&More" and so leaves the box, which looks it up again; the
// warning shows for each lookup, and Tab on from "&More" looks up no more.
TEST_F(ServiceForm, EnterInTheRoomOfANoPostingStayWarnsForTheEnterAndForLeavingTheBox)
{
    database().exec("UPDATE Master SET NoPost = 1 WHERE roomno = 101");
    forms::unloadAll();
    test::openForm<frmservice>();
    frmservice& f = form<frmservice>();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Text2->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.Text2->hasFocus());
    QTest::keyClicks(f.Text2, "101");
    QTest::keyClick(f.Text2, Qt::Key_Return);
    QApplication::processEvents();
    const QStringList twice{"No Posting: Room charge not allow ...!!!", "No Posting: Room charge not allow ...!!!"};
    EXPECT_EQ(shownMessages(), twice);
    for (const auto& said : prompts.shown()) {
        EXPECT_EQ(said.icon, ui::Icon::Information);
        EXPECT_EQ(said.buttons, ui::Buttons::Ok);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.cmdMore);
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(shownMessages(), twice);
}

TEST_F(ServiceForm, GroupRoomsShowTheOtherRoomsOfTheGroup)
{
    for (int room : {103, 105, 107}) {
        test::StayRow s;
        s.group = room == 107 ? 555 : 42;
        addGuestRoom(room, s);
    }
    database().exec("UPDATE Master SET DD = 42 WHERE roomno = 101");
    frmservice& f = lookUp(103);
    EXPECT_EQ(f.txtSubRM->text(), "101,105");
    EXPECT_EQ(f.lblMasterRoom2->text(), "Group #: 42");
    EXPECT_EQ(f.StayGroupNo, 42);
    lookUp(107);
    EXPECT_EQ(f.txtSubRM->text(), "");
    EXPECT_EQ(f.lblMasterRoom2->text(), "Group #: 555");
}

TEST_F(ServiceForm, TheHouseAccountUnknownRoomsAndAnEmptyBoxAreRefused)
{
    frmservice& f = service();
    f.Text2->setText("2000");
    f.LoadRoomForPosting();
    EXPECT_TRUE(f.Text2->text().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());

    f.Text2->setText("999");
    prompts.answer(ui::Answer::Ok);
    f.LoadRoomForPosting();
    EXPECT_EQ(shownMessages(), QStringList({"Message: Sorry Record Not Found"}));
    EXPECT_TRUE(f.Text2->text().isEmpty());
    EXPECT_EQ(f.focusTarget(), f.Text2);

    f.Text2->setText("999");
    prompts.answer(ui::Answer::Cancel);
    f.LoadRoomForPosting();
    EXPECT_EQ(f.Text2->text(), "999");
    EXPECT_EQ(f.focusTarget(), f.cmdClose);

    prompts.clear();
    f.Text2->clear();
    f.LoadRoomForPosting();
    EXPECT_EQ(shownMessages(), QStringList({"Information: Please Enter The Room No"}));
    // Text that is not a number never reaches a query.
    f.Text2->setText("10'1");
    f.Text2_KeyPress(Qt::Key_Return);
    EXPECT_TRUE(f.Text2->text().isEmpty());
    f.Text2->setText("abc");
    EXPECT_FALSE(f.Text2_Validate());
    EXPECT_TRUE(f.Text2->text().isEmpty());
}

TEST_F(ServiceForm, TheResetEmptiesTheEntryAndKeepsTheBillNumber)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    G().CardAccountName = "VISA";
    f.Command6_Click();
    for (QLineEdit* e : {f.Text2, f.Text5, f.Text9, f.Text11})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
    EXPECT_EQ(f.Text15->text(), "0");
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_EQ(f.txtbill->text(), "T1");
    EXPECT_TRUE(f.option("Option1")->isChecked());
    EXPECT_TRUE(G().CardAccountName.isEmpty());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.Command6->isEnabled());
    EXPECT_FALSE(f.Option21->isChecked());
    EXPECT_EQ(f.lblAdvanceRM->text(), "0");
}

TEST_F(ServiceForm, TheTimerKeepsTheDateAndHouseRatesCurrentWithTwoOneRowReads)
{
    frmservice& f = lookUp(101);
    EXPECT_EQ(f.TimerDate->interval(), 500);
    EXPECT_TRUE(f.TimerDate->isActive());
    // A day close and a rate change made at another workstation.
    auto other = connectAgain();
    other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
    other->exec("UPDATE srt2 SET service = 5, tax = 7.5, rate = 111");
    const qint64 before = database().statementCount();
    f.TimerDate_Timer();
    EXPECT_EQ(database().statementCount() - before, 2);
    EXPECT_EQ(f.Text10->text(), "12/18/2026");
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 18));
    EXPECT_EQ(f.Label14->text(), "Current Date : 18-Dec-2026");
    EXPECT_EQ(f.Text33->text(), "5");
    EXPECT_EQ(f.Text36->text(), "7.5");
    EXPECT_EQ(f.DollarRate, Money::fromTaka(111));
    // The entry keeps the stay's rates.
    EXPECT_EQ(f.txtSer->text(), "10");
}

TEST_F(ServiceForm, TheAmountBoxTakesEveryKeyAndIsFormattedWhenLeft)
{
    frmservice& f = lookUp(101);
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_5, "5"));
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_Period, "."));
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_Backspace, "\b"));
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_Tab, "\t"));
    // Letters and signs reach the box, to be refused whole when it is left.
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_A, "a"));
    EXPECT_TRUE(f.Text11_KeyPress(Qt::Key_Minus, "-"));
    choose(f, "Option1");
    f.Text11->setText("5");
    f.Text11_LostFocus();
    EXPECT_EQ(f.Text11->text(), "05.00");
    EXPECT_EQ(f.Text16->text(), "0.5");
    // More than two decimals is no amount in poisa: refused and kept, never
    // rounded into another amount.
    f.Text11->setText("1234.567");
    prompts.clear();
    f.Text11_LostFocus();
    EXPECT_EQ(f.Text11->text(), "1234.567");
    EXPECT_EQ(prompts.texts(),
              QStringList{"Amount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!"});
    EXPECT_TRUE(entry::isMarkedRefused(f.Text11));
    f.Text11->setText("1234.5");
    f.Text11_LostFocus();
    EXPECT_EQ(f.Text11->text(), "1234.50");
    EXPECT_EQ(f.lblTotalAmount->text(), "1561.64");
}

TEST_F(ServiceForm, SegregationSplitsATaxInclusiveAmount)
{
    frmservice& f = lookUp(101);
    for (auto [in, out] : {std::pair{"1265", "1000"}, {"500", "395.26"}, {"", "0"}}) {
        f.Text11->setText(in);
        f.cmdSegregation_Click();
        EXPECT_EQ(f.Text11->text(), out) << in;
        EXPECT_EQ(f.focusTarget(), f.Text11);
    }
}

TEST_F(ServiceForm, TheAdjustmentButtonAsksForAnInHouseRoom)
{
    frmservice& f = lookUp(101);
    prompts.clear();
    // A room without a stay, then No: nothing changes.
    prompts.type("999");
    prompts.answer(ui::Answer::No);
    f.cmdDiscount_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Message:  Sorry Record Not Found Try Again"}));
    EXPECT_FALSE(postingValues().AdjustMode);
    EXPECT_EQ(f.Text2->text(), "101");

    // Tried again with a room in house.
    prompts.type("999");
    prompts.answer(ui::Answer::Yes);
    prompts.type("205 ");
    f.cmdDiscount_Click();
    EXPECT_TRUE(postingValues().AdjustMode);
    EXPECT_EQ(f.Text2->text(), "205 ");
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
    for (const char* o : {"Option12", "Option8", "Option3"})
        EXPECT_FALSE(f.option(o)->isEnabled()) << o;
    for (const char* o : {"OptionRes", "OptionRoom", "OptionBar"})
        EXPECT_TRUE(f.option(o)->isEnabled()) << o;
    // The lookup does not give "Payment Receive" back while adjusting.
    f.Text2_KeyPress(Qt::Key_Return);
    EXPECT_FALSE(f.Option8->isEnabled());
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  ANNA  KARIM\n");
    // An empty answer ends it.
    f.cmdDiscount_Click();
    EXPECT_TRUE(postingValues().AdjustMode);
}

// The adjustment as the clerk makes it on the shown form: its button by its
// access letter, the room answered, the room box left by Tab (the lookup),
// "Transport" clicked, the amount typed and Enter, then Save: the line is the
// charge's adjustment twin, a credit on the guest bill with the passports
// shown, and the mode ends with the save.
TEST_F(ServiceForm, AnAdjustmentByTheKeysIsSavedAsItsChargesTwin)
{
    database().exec("UPDATE Master SET service = 10, tax = 15 WHERE roomno = 205");
    test::openForm<frmservice>();
    frmservice& f = service();
    QApplication::setActiveWindow(f.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.SSTab1->setCurrentIndex(2);
    f.Text29->setFocus();
    test::settle();
    prompts.clear();
    prompts.type("205");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTest::qWait(200);  // the letter's click is animated
    test::settle();
    ASSERT_TRUE(postingValues().AdjustMode);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.Text2);
    EXPECT_EQ(f.Text2->text(), "205");
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
    QTest::keyClick(f.Text2, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  ANNA  KARIM\n");
    for (QRadioButton* o : {f.Option12, f.Option8, f.Option3})
        EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
    QRadioButton* transport = f.option("Option1");
    QTest::mouseClick(transport, Qt::LeftButton, {}, QPoint(transport->height() / 2, transport->height() / 2));
    test::settle();
    EXPECT_EQ(postingValues().PostServiceCode, "DR002");
    EXPECT_EQ(f.Text9->text(), "Adj. Transport");
    f.txtbill->setFocus();
    QTest::keyClicks(f.txtbill, "A-7");
    f.Text11->setFocus();
    QTest::keyClicks(f.Text11, "200");
    QTest::keyClick(f.Text11, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.Text16->text(), "20");
    EXPECT_EQ(f.Text15->text(), "33");
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_FALSE(postingValues().AdjustMode);
    const RecordSet l = row("s1", "scode = 'DR002'");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.text("Sname"), "Adj. Transport");
    EXPECT_EQ(Money::fromSql(l.value("ammount")).toString(), "0");
    EXPECT_EQ(Money::fromSql(l.value("credit")).toString(), "200");
    EXPECT_EQ(Money::fromSql(l.value("service")).toString(), "20");
    EXPECT_EQ(Money::fromSql(l.value("tax")).toString(), "33");
    EXPECT_EQ(l.integer("cto"), 0);
    EXPECT_EQ(l.text("gtype"), "");
    EXPECT_EQ(l.text("passno"), f.Text4->toPlainText());
    EXPECT_EQ(l.text("trbillno"), "A-7");
    EXPECT_EQ(l.integer("roomno"), 205);
}

TEST_F(ServiceForm, MoreKeepsTheRoomForTheNextLine)
{
    frmservice& f = lookUp(101);
    choose(f, "Option1");
    f.txtbill->setText("T1");
    amount(f, "1000");
    f.cmdSave_Click();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.Command6->isEnabled());
    EXPECT_TRUE(f.Option25->isChecked());
    f.cmdMore_Click();
    EXPECT_EQ(f.Text2->text(), "101");
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    for (QLineEdit* e : {f.Text9, f.Text11, f.Text15, f.Text16, f.txtbill})
        EXPECT_TRUE(e->text().isEmpty());
    // With an empty room box it gives the money options back.
    f.Text2->clear();
    f.Option12->setEnabled(false);
    f.cmdMore_Click();
    EXPECT_TRUE(f.Option12->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.Text2);
}

// After a save the amount stays with its stay, as it was saved; another
// stay's lookup empties it (with its service charge and VAT), so a payment
// of the next room is never offered the last room's amount. Looked up
// again, the same stay keeps it.
TEST_F(ServiceForm, TheSavedAmountStaysWithItsStayAndAnotherStaysLookupEmptiesIt)
{
    frmservice& f = lookUp(101);
    answerPayment([](frmpament&) {});
    choose(f, "Option8");
    amount(f, "1265");
    f.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(f.Text11->text(), "1265");
    lookUp(101);
    EXPECT_EQ(f.Text11->text(), "1265");
    f.Text2->clear();
    QTest::keyClicks(f.Text2, QStringLiteral("205"));
    QTest::keyClick(f.Text2, Qt::Key_Return);
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  ANNA  KARIM\n");
    EXPECT_EQ(f.Text11->text(), "");
    EXPECT_EQ(f.Text15->text(), "0");
    EXPECT_EQ(f.Text16->text(), "0");
    // An amount typed for the stay on the screen is kept by its own lookup.
    f.Text11->setText("949");
    lookUp(205);
    EXPECT_EQ(f.Text11->text(), "949");
}

// On the shown form, "&More" clicked after a cash-entry charge puts the
// keyboard on "Payment Receive" with the choice left as the save left it;
// Space there chooses it and opens the payment dialog.
TEST_F(ServiceForm, MoreOnRoomFourThousandPutsTheKeysOnPaymentReceiveUnchosen)
{
    addGuestRoom(4000);
    test::openForm<frmservice>();
    frmservice& f = lookUp(4000);
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    choose(f, "Option1");
    f.txtbill->setText("56");
    amount(f, "1000");
    f.cmdSave_Click();
    ASSERT_EQ(prompts.lastText(), "Record has been saved successfully");
    ASSERT_TRUE(f.Option25->isChecked());
    prompts.clear();
    QTest::mouseClick(f.cmdMore, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Option8);
    EXPECT_TRUE(f.Option25->isChecked());
    EXPECT_FALSE(f.Option8->isChecked());
    EXPECT_EQ(f.Text11->text(), "1265");
    EXPECT_TRUE(prompts.shown().isEmpty());
    bool dialogShown = false;
    answerPayment([&](frmpament&) { dialogShown = true; });
    QTest::keyClick(f.Option8, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(f.Option8->isChecked());
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(postingValues().PostServiceCode, "SP004");
}

// The cash-entry account: a charge, then "&More" turns its total into the
// receipt that balances it; once that is saved "&More" clears the entry.
TEST_F(ServiceForm, TheCashEntryCycleOnRoomFourThousand)
{
    addGuestRoom(4000);
    frmservice& f = lookUp(4000);
    choose(f, "Option1");
    f.txtbill->setText("55");
    amount(f, "1000");
    f.cmdSave_Click();
    EXPECT_EQ(row("s1", "roomno = 4000").text("gtype"), "CASH ENTRY");
    f.cmdMore_Click();
    EXPECT_EQ(f.Text11->text(), "1265");
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_EQ(f.Text15->text(), "0");
    EXPECT_EQ(f.txtbill->text(), "55");
    EXPECT_EQ(f.focusTarget(), f.Option8);
    answerPayment([](frmpament&) {});
    f.Option8->setChecked(true);
    f.chargeOption_Click("Option8");
    f.Text11->setText("1265");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    f.Text11->setText("1265");
    f.cmdMore_Click();
    EXPECT_TRUE(f.Text2->text().isEmpty());
    EXPECT_FALSE(f.Command6->isEnabled());
    // An ordinary room whose amount and bill number match the day's receipt
    // on the cash-entry account is emptied too.
    lookUp(101);
    f.txtbill->setText(" 55 ");
    f.Text11->setText("1265");
    f.cmdMore_Click();
    EXPECT_TRUE(f.Text2->text().isEmpty());
    // An amount of 0 skips the search.
    lookUp(101);
    f.txtbill->setText("55");
    f.Text11->setText("0");
    f.cmdMore_Click();
    EXPECT_EQ(f.Text2->text(), "101");
}

TEST_F(ServiceForm, RefreshLoadsTheFormAfresh)
{
    test::openForm<frmservice>();
    frmservice& f = lookUp(101);
    frmservice* before = &f;
    f.cmdEdit_Click();
    frmservice& again = service();
    EXPECT_NE(&again, before);
    EXPECT_TRUE(again.isVisible());  // the opened window stays open, loaded afresh
    EXPECT_TRUE(again.Text2->text().isEmpty());
    EXPECT_FALSE(again.cmdSave->isEnabled());
}

TEST_F(ServiceForm, TheLinksOpenTheirWindowsByName)
{
    frmservice& f = service();
    f.lblMoneyReceipt_Click();   // the receipt search is installed: it opens without a word
    EXPECT_TRUE(prompts.texts().isEmpty());
    f.Command15_Click();   // the service modify window is installed too
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_NE(forms::findInstance(typeid(frmServiceUpdateGuest)), nullptr);
    windows::registerWindow("frmMoneyReceipt", [this] { ui::msgBox("frmMoneyReceipt", ui::Icon::None, "opened"); });
    f.lblMoneyReceipt_Click();
    EXPECT_EQ(prompts.lastText(), "frmMoneyReceipt");
    windows::unregisterWindow("frmMoneyReceipt");
}

TEST_F(ServiceForm, TheHiddenSetupWritesTheRatesShown)
{
    frmservice& f = service();
    f.Text33->setText("12");
    f.Text36->setText("7.5");
    f.cmdadjust->setEnabled(true);
    const Money dollar = money("SELECT rate FROM srt2");
    const int history = int(database().scalar("SELECT COUNT(*) FROM srt3").toLongLong());
    const int audits = int(database().scalar("SELECT COUNT(*) FROM tblAudit").toLongLong());
    f.cmdadjust_Click();
    EXPECT_EQ(money("SELECT service FROM srt2").toString(), "12");
    EXPECT_EQ(money("SELECT tax FROM srt2").toString(), "7.5");
    EXPECT_EQ(money("SELECT rate FROM srt2"), dollar);  // the dollar rate stays as stored
    EXPECT_FALSE(f.cmdadjust->isEnabled());
    // The rates alone: no history row and no audit row.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM srt3").toLongLong(), history);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblAudit").toLongLong(), audits);
}

// Each box read whole and refused naming it unless it is a percentage from 0
// to 100: nothing is written, the button stays for another try.
TEST_F(ServiceForm, TheHiddenSetupRefusesWhatIsNoPercentage)
{
    frmservice& f = service();
    const Money service = money("SELECT service FROM srt2"), tax = money("SELECT tax FROM srt2");
    const int history = int(database().scalar("SELECT COUNT(*) FROM srt3").toLongLong());
    const struct {
        const char *service, *vat, *refusal;
    } cases[] = {
        {"12abc", "7.5", "Service Charge must be a number from 0 to 100, with at most 4 decimals ...!!!"},
        {"1,2", "7.5", "Service Charge must be a number from 0 to 100, with at most 4 decimals ...!!!"},
        {"150", "7.5", "Service Charge must be a number from 0 to 100, with at most 4 decimals ...!!!"},
        {"12", "-1", "VAT must be a number from 0 to 100, with at most 4 decimals ...!!!"},
        {"12", "15%", "VAT must be a number from 0 to 100, with at most 4 decimals ...!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service + std::string(" ") + c.vat);
        f.Text33->setText(c.service);
        f.Text36->setText(c.vat);
        f.cmdadjust->setEnabled(true);
        prompts.clear();
        f.cmdadjust_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
        EXPECT_EQ(money("SELECT service FROM srt2"), service);
        EXPECT_EQ(money("SELECT tax FROM srt2"), tax);
        EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM srt3").toLongLong(), history);
        EXPECT_TRUE(f.cmdadjust->isEnabled());
    }
}

TEST_F(ServiceForm, TheBillTabsSpecialFrameFollowsItsOptions)
{
    frmservice& f = service();
    f.OptionByDate_Click();
    EXPECT_FALSE(f.FrameDate->isHidden());
    EXPECT_EQ(f.focusTarget(), f.dtpFirst);
    f.OptionAllDate_Click();
    EXPECT_TRUE(f.FrameDate->isHidden());
    f.ListRoom_Click();
    EXPECT_TRUE(f.ListService->isEnabled());
    EXPECT_FALSE(f.Frame21->isHidden());
}

TEST_F(ServiceForm, OtherWindowsHandARoomToEachTab)
{
    frmservice& f = lookUp(205);
    f.handOver(0, "101", "2500");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Text2->text(), "101");
    EXPECT_EQ(f.Text11->text(), "2500");
    // A balance handed over to be paid comes with its room looked up.
    EXPECT_FALSE(f.Text3->toPlainText().isEmpty());
    EXPECT_EQ(f.focusTarget(), f.Option8);  // on to the pay kind
    // A room alone is looked up at Enter or on leaving the box.
    f.handOver(0, "101");
    EXPECT_EQ(f.Text2->text(), "101");
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
    EXPECT_EQ(f.focusTarget(), f.Text2);
    f.handOver(1, "205");
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.Text17->text(), "205");
    EXPECT_EQ(f.focusTarget(), f.Text17);
    f.handOver(2, "205");
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_EQ(f.txtrrr->text(), "205");
    EXPECT_EQ(f.focusTarget(), f.Text29);
}

TEST_F(ServiceForm, OpensFromTheMainWindowAndShowsTheDateOnItsToolbar)
{
    frmMDIHotel main;
    main.Toolbar1_ButtonClick(10);
    ASSERT_NE(forms::findInstance(typeid(frmservice)), nullptr);
    EXPECT_EQ(main.buttonCaption(40), "17-Dec-2026");
    auto other = connectAgain();
    other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
    service().TimerDate_Timer();
    EXPECT_EQ(main.buttonCaption(40), "18-Dec-2026");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A charge reached by the arrow keys sends the focus on as a click does:
// Down from "Mini Bar" chooses the next charge, "Misc", and the cursor
// stands in the bill number, not on the option.
TEST_F(ServiceForm, AChargeReachedByTheArrowKeysMovesOnToItsBox)
{
    test::openForm<frmservice>();
    frmservice& f = lookUp(101);
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QRadioButton* miniBar = f.option(QStringLiteral("Option4"));
    miniBar->click();
    miniBar->setFocus();
    QTest::keyClick(miniBar, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(postingValues().PostServiceCode, "SM002");
    EXPECT_EQ(f.focusWidget(), f.txtbill);
}

namespace {

// The service form opened afresh and in front, room 101 typed and entered,
// the first service picked by a click; null when the form never came to
// the front.
frmservice* serviceFormAfreshOnRoom101()
{
    forms::unloadAll();
    test::openForm<frmservice>();
    frmservice& f = form<frmservice>();
    f.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(f.window()))
        return nullptr;
    f.Text2->setFocus();
    QTest::keyClicks(f.Text2, "101");
    QTest::keyClick(f.Text2, Qt::Key_Return);
    QTest::mouseClick(f.option(QStringLiteral("Option1")), Qt::LeftButton);
    return &f;
}

}  // namespace

// By the keys in the open form: a rate is read with its sign after it, as
// the clerk may type it; a rate that is no number is refused once for the
// Enter in the amount, the focus then on it, not again as the amount is left.
TEST_F(ServiceForm, TheRatesAreReadByTheKeysAsTypedAndARefusalIsShownOnce)
{
    const struct {
        const char* rate;
        const char* service;  // nullptr: refused
        const char* vat;
    } cases[] = {{"10%", "100", "165"}, {"12", "120", "168"}, {"1O", nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        frmservice* const shown = serviceFormAfreshOnRoom101();
        ASSERT_NE(shown, nullptr);
        frmservice& f = *shown;
        f.txtSer->setFocus();
        f.txtSer->selectAll();
        QTest::keyClicks(f.txtSer, c.rate);
        QTest::keyClick(f.txtSer, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f.txtTax);
        f.Text11->setFocus();
        QTest::keyClicks(f.Text11, "1000");
        const QString serviceBefore = f.Text16->text();
        prompts.clear();
        QTest::keyClick(f.Text11, Qt::Key_Return);
        QApplication::processEvents();
        if (c.service) {
            EXPECT_EQ(shownMessages(), QStringList());
            EXPECT_EQ(f.Text16->text(), c.service);
            EXPECT_EQ(f.Text15->text(), c.vat);
            EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
        } else {
            EXPECT_EQ(shownMessages(),
                      QStringList{"Message: Service % must be a number from 0 to 100, with at most 2 decimals ...!!!"});
            EXPECT_EQ(QApplication::focusWidget(), f.txtSer);
            EXPECT_EQ(f.Text16->text(), serviceBefore);  // nothing worked out
        }
    }
}

// The largest amount a line takes, at the largest percentages: a VAT past
// what a line keeps is refused naming "VAT %", the focus back on it and the
// figures left as they were, by the Enter in the amount and by "VAT"; a VAT
// that fits is worked out whole (a negative amount's too).
TEST_F(ServiceForm, AVatPastWhatALineKeepsIsRefusedNamingItsPercentage)
{
    const QString refusal =
        QStringLiteral("Message: VAT % is too large for this amount: the VAT would be more than 999999999999.99 ...!!!");
    const struct {
        const char* what;
        const char* amount;
        const char* service;
        const char* vat;
        bool byVatOption;
        const char* serviceShown;  // nullptr: refused
        const char* vatShown;
    } cases[] = {
        {"the service charge alone at 100 %", "999999999999.99", "100", "0", false, "999999999999.99", "0"},
        {"the VAT on amount and service", "999999999999.99", "100", "100", false, nullptr, nullptr},
        {"the VAT of a negative amount", "-999999999999.99", "0", "100.00 %", false, "0", "-999999999999.99"},
        {"the VAT past it, by the VAT option", "999999999999.99", "1", "100", true, nullptr, nullptr},
        {"the largest VAT that fits", "499999999999.99", "100", "0.01", false, "499999999999.99", "99999999.999998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmservice* const shown = serviceFormAfreshOnRoom101();
        ASSERT_NE(shown, nullptr);
        frmservice& f = *shown;
        for (QLineEdit* rate : {f.txtSer, f.txtTax}) {
            rate->setFocus();
            rate->selectAll();
            QTest::keyClicks(rate, rate == f.txtSer ? c.service : c.vat);
        }
        f.Text11->setFocus();
        QTest::keyClicks(f.Text11, c.amount);
        prompts.clear();
        QString serviceBefore;
        if (c.byVatOption) {
            f.txtTax->setText("0");
            QTest::keyClick(f.Text11, Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_EQ(shownMessages(), QStringList());
            serviceBefore = f.Text16->text();
            f.txtTax->setText(QString::fromLatin1(c.vat));
            QTest::mouseClick(f.Option22, Qt::LeftButton);
        } else {
            QTest::keyClick(f.Text11, Qt::Key_Return);
        }
        QApplication::processEvents();
        if (c.serviceShown) {
            EXPECT_EQ(shownMessages(), QStringList());
            EXPECT_EQ(f.Text16->text(), c.serviceShown);
            EXPECT_EQ(f.Text15->text(), c.vatShown);
        } else {
            EXPECT_EQ(shownMessages(), QStringList{refusal});
            EXPECT_EQ(QApplication::focusWidget(), f.txtTax);
            EXPECT_TRUE(entry::isMarkedRefused(f.txtTax));
            EXPECT_EQ(f.Text15->text(), c.byVatOption ? "0" : "");
            if (c.byVatOption) {
                EXPECT_EQ(f.Text16->text(), serviceBefore);
            } else {
                EXPECT_EQ(f.Text16->text(), "");
            }
        }
    }
}

// The guest names and passports are read-only, and Tab leaves them as it
// leaves every box: in either, it kept the focus where it was.
TEST_F(ServiceForm, TabLeavesTheGuestBoxes)
{
    test::openForm<frmservice>();
    frmservice& f = lookUp(101);
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    for (QPlainTextEdit* box : {f.Text3, f.Text4}) {
        box->setFocus();
        const QString shown = box->toPlainText();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(box->toPlainText(), shown);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), box);
    }
}

// The room box typed by the keys and left every way a clerk leaves it: a
// room number is looked up (once by Enter, once more by the leave after it),
// a text that is none ("12abc", letters, a quote) is emptied with no message
// and never looked up.
TEST_F(ServiceForm, TheRoomBoxTypedAndLeftEveryWay)
{
    test::openForm<frmservice>();
    frmservice& f = service();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    const struct {
        const char* typed;
        const char* leave;
        bool loads;
    } cases[] = {
        {"101", "Tab", true},         {"101", "Shift+Tab", true}, {"101", "Enter", true},
        {"101", "click", true},       {"12abc", "Tab", false},    {"12abc", "Enter", false},
        {"abc", "Shift+Tab", false},  {"10'1", "click", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.leave);
        f.Command6_Click();  // the reset: the box empty and focused
        f.Text3->clear();
        f.Text2->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.Text2->hasFocus());
        prompts.clear();
        QTest::keyClicks(f.Text2, c.typed);
        const QString leave = c.leave;
        if (leave == "Tab")
            QTest::keyClick(f.Text2, Qt::Key_Tab);
        else if (leave == "Shift+Tab")
            QTest::keyClick(f.Text2, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (leave == "Enter")
            QTest::keyClick(f.Text2, Qt::Key_Return);
        else
            QTest::mouseClick(f.txtbill, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessages().join('|').toStdString();
        if (c.loads) {
            EXPECT_EQ(f.Text2->text(), "101");
            EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
            EXPECT_TRUE(f.cmdSave->isEnabled());
        } else {
            EXPECT_TRUE(f.Text2->text().isEmpty());
            EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
        }
    }
}

// A click on the bill tab puts the focus into its room box; the bill tab's
// room typed by the keys is loaded on Enter, the focus moving to "Guest Bill".
TEST_F(ServiceForm, TheBillTabClickedTakesTheRoomByTheKeys)
{
    test::openForm<frmservice>();
    frmservice& f = service();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTabBar* bar = f.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.Text17);
    QTest::keyClicks(f.Text17, "101");
    QTest::keyClick(f.Text17, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Command2);
    EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessages().join('|').toStdString();
}
