// The folio payment dialog: what each pay mode lists and hands over, and
// what its confirmation refuses.

#include "formfixture.h"

#include "desktop/entry.h"
#include "desktop/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

using namespace hotel;
using namespace hotel::folio;

class PaymentDialog : public ServiceFormTest {
protected:
    void prepare() override
    {
        ServiceFormTest::prepare();
        addAccount("HA0019", "JCB CREDIT CARD (PBL)");
        addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
        addAccount("HA0115", "VISA CREDIT CARD (SCB)");  // a card type and a mobile-banking account
        addAccount("HA0200", "ACME TRADING", 0.0, "COMPANY");
        addAccount("HA0117", "CHEQUE ACCOUNT", 0.0, "BANK");
        addAccount("HA0111", "SONALI BANK", 0.0, "BANK");
        addAccount("HA0116", "BKASH", 0.0, "BANK");
    }
    // The dialog over room 101, loaded as "Payment Receive" opens it.
    frmpament& open()
    {
        frmservice& f = lookUp(101);
        f.Text9->setText("Payment ");
        m_dialog = std::make_unique<frmpament>();
        m_dialog->Form_Load();
        return *m_dialog;
    }
    std::unique_ptr<frmpament> m_dialog;
};

TEST_F(PaymentDialog, CashConfirmedAtOnce)
{
    frmpament& p = open();
    EXPECT_EQ(p.Text2->text(), "101");
    EXPECT_EQ(p.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    EXPECT_TRUE(p.Option3->isChecked());
    EXPECT_TRUE(p.Check3->isChecked());
    EXPECT_TRUE(p.Combo1->isHidden());
    EXPECT_EQ(p.Combo4->count(), 1);  // the cheque's bank names: HA0111 only
    EXPECT_EQ(p.Combo4->currentIndex(), -1);
    prompts.forgetAnswerAlways(kPayStyleQuestion);
    p.cmdClose_Click();  // unscripted: answered as Enter answers it
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Are you sure to your payment style...???"}));
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    // Enter is No: the dialog stays open and nothing is handed over.
    EXPECT_NE(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(service().Text9->text(), "Payment ");
    {
        // Enter pressed on the real box: the same.
        test::EnterOnRealBoxes enter(prompts);
        p.cmdClose_Click();
        EXPECT_EQ(enter.answered, QStringList{"Are you sure to your payment style...???"});
    }
    EXPECT_NE(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(service().Text9->text(), "Payment ");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    p.cmdClose_Click();
    EXPECT_EQ(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(postingValues().PayWord, "Cash");
    EXPECT_EQ(postingValues().PostServiceCode, "SP004");
    EXPECT_EQ(G().SettleSide, "Debit");
    EXPECT_EQ(service().Text9->text(), "Payment (Final) ");
    EXPECT_EQ(service().focusTarget(), service().txtbill);
    EXPECT_EQ(G().MrOnAccountOf, "");
    EXPECT_EQ(G().MrPayMode, "");
    EXPECT_EQ(G().MrChequeDate, QDate(1900, 1, 1));
}

TEST_F(PaymentDialog, TheStageMarkIsTheTickThatChangedLast)
{
    frmpament& p = open();
    p.Check1->setChecked(true);
    p.Check1_Click();
    EXPECT_FALSE(p.Check3->isChecked());
    EXPECT_EQ(p.stageMark(), "(Adv)");
    p.Check1->setChecked(false);
    p.Check3->setChecked(false);
    p.Check3_Click();  // unticking "Final" still makes it the mark
    EXPECT_EQ(p.stageMark(), "(Final)");
    p.Check2->setChecked(true);
    p.Check2_Click();
    p.cmdClose_Click();
    EXPECT_EQ(service().Text9->text(), "Payment (Part) ");
}

TEST_F(PaymentDialog, ACreditCardPaymentNamesItsAccountAndKeepsTheNumberMasked)
{
    frmpament& p = open();
    p.OptCard->setChecked(true);
    p.OptCard_Click();
    EXPECT_FALSE(p.Combo1->isHidden());
    EXPECT_FALSE(p.FrameCard->isHidden());
    QStringList listed;
    for (int i = 0; i < p.Combo1->count(); ++i)
        listed << p.Combo1->itemText(i);
    EXPECT_EQ(listed, QStringList({"JCB CREDIT CARD (PBL)", "VISA CREDIT CARD (BRAC)"}));
    EXPECT_EQ(p.Combo1->currentText(), "VISA CREDIT CARD (BRAC)");  // the second name
    EXPECT_EQ(postingValues().TransferRoomText, "VISA CREDIT CARD (BRAC)");
    p.txtCard1->setText("4111");
    p.txtCard2->setText("2222");
    p.txtCard3->setText("3333");
    p.txtCard4->setText("4444");
    p.txtMM->setText("12");
    p.cmdClose_Click();
    EXPECT_EQ(postingValues().PayWord, "Card");
    EXPECT_EQ(postingValues().PostServiceCode, "SP006");
    EXPECT_EQ(postingValues().PayAccountNo, "HA0135");
    EXPECT_EQ(postingValues().PayAccountName, "VISA CREDIT CARD (BRAC)");
    EXPECT_EQ(G().CardAccountName, "VISA CREDIT CARD (BRAC)");
    EXPECT_EQ(G().MrOnAccountOf, "XXXX-XXXX-XXXX-4444");
    EXPECT_EQ(G().MrPayMode, "VISA CREDIT CARD (BRAC)");
    EXPECT_EQ(service().Text9->text(), " Charge to VISA CREDIT CARD (BRAC)");
}

TEST_F(PaymentDialog, CompanyChequeAndMobileBankingNameTheirAccounts)
{
    struct Case {
        QRadioButton* frmpament::*option;
        void (frmpament::*click)();
        const char* pick;
        const char* payWord;
        const char* account;
        const char* narration;
    } cases[] = {
        {&frmpament::Option1, &frmpament::Option1_Click, "ACME TRADING", "Com", "HA0200", " Credit to ACME TRADING"},
        {&frmpament::OptBankCheque, &frmpament::OptBankCheque_Click, nullptr, "Cheque", "HA0117",
         " Charge to CHEQUE ACCOUNT"},
        {&frmpament::Option2, &frmpament::Option2_Click, nullptr, "M-Banking", "HA0115", " Charge to VISA CREDIT CARD (SCB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payWord);
        frmpament& p = open();
        (p.*c.option)->setChecked(true);
        (p.*c.click)();
        if (c.pick)
            p.chooseInCombo1(c.pick);
        p.txtChequeNo->setText("CHQ-778");
        p.Combo4->setCurrentIndex(0);
        p.dtpChequeDate->setDate(QDate(2026, 12, 20));
        p.cmdClose_Click();
        EXPECT_EQ(p.result(), int(QDialog::Accepted));
        EXPECT_EQ(postingValues().PayWord, c.payWord);
        EXPECT_EQ(postingValues().PostServiceCode, "SP007");
        EXPECT_EQ(postingValues().PayAccountNo, c.account);
        EXPECT_EQ(service().Text9->text(), c.narration);
    }
    // The cheque's receipt values (the last two cases set them).
    EXPECT_EQ(G().MrOnAccountOf, "CHQ-778");
    EXPECT_EQ(G().MrBankName, "SONALI BANK");
    EXPECT_EQ(G().MrPayMode, "");
    EXPECT_EQ(G().MrChequeDate, QDate(2026, 12, 20));
}

TEST_F(PaymentDialog, RoomCreditListsTheOtherOccupiedRoomsAndNeedsOne)
{
    addGuestRoom(2000);
    addGuestRoom(301);
    frmpament& p = open();
    p.OptRoom->setChecked(true);
    p.OptRoom_Click();
    QStringList listed;
    for (int i = 0; i < p.Combo1->count(); ++i)
        listed << p.Combo1->itemText(i);
    EXPECT_EQ(listed, QStringList({"205", "301"}));
    EXPECT_EQ(p.Combo1->currentText(), "205");
    database().exec("UPDATE Master SET DD = 77 WHERE roomno = 301");
    p.chooseInCombo1("301");
    p.cmdClose_Click();
    EXPECT_EQ(postingValues().PayWord, "RT");
    EXPECT_EQ(postingValues().PostServiceCode, "SPT05");
    EXPECT_EQ(postingValues().TransferRoomNo, 301);
    EXPECT_EQ(postingValues().TransferRoomGroupNo, 77);
    EXPECT_EQ(service().Text9->text(), " Transfer to Room No. 301");

    // No other occupied room: the confirmation is refused.
    test::endStay(database(), 205);
    test::endStay(database(), 301);
    database().exec("UPDATE rlist SET gust = 0 WHERE Room_No = 2000");
    postingValues() = PostingValues();
    frmpament& q = open();
    q.OptRoom->setChecked(true);
    q.OptRoom_Click();
    EXPECT_EQ(q.Combo1->count(), 0);
    prompts.clear();
    q.cmdClose_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Please select the room that takes the transfer ...!!!"}));
    EXPECT_NE(q.result(), int(QDialog::Accepted));
    EXPECT_EQ(postingValues().TransferRoomNo, 0);
    EXPECT_NE(postingValues().PostServiceCode, "SP007");
}

TEST_F(PaymentDialog, ForeignCurrencyHandsTheTakaTotalToTheAmount)
{
    database().exec("INSERT INTO Currency(CurName, CurRate) VALUES('USD', 80)");
    database().exec("INSERT INTO Currency(CurName, CurRate) VALUES('EUR', 95.5)");
    frmpament& p = open();
    p.OptFC->setChecked(true);
    p.OptFC_Click();
    p.OptFC_Click();  // each currency is listed once
    EXPECT_EQ(p.Combo2->count(), 2);
    EXPECT_EQ(p.Combo2->currentText(), "USD");
    EXPECT_EQ(p.txtRate->text(), "80");
    p.txtChange->setText("100");
    EXPECT_EQ(p.txtTotAmt->text(), "8000");
    // A new currency changes the rate, not the total.
    p.Combo2->setCurrentIndex(1);
    p.Combo2_Click();
    EXPECT_EQ(p.txtRate->text(), "95.5");
    EXPECT_EQ(p.txtTotAmt->text(), "8000");
    p.cmdClose_Click();
    EXPECT_EQ(postingValues().PostServiceCode, "SP008");
    EXPECT_EQ(service().Text11->text(), "8000");
    EXPECT_EQ(service().Text9->text(), " Payment by EUR  100");
    EXPECT_EQ(G().MrPayMode, "Foreign Currency");
}

// The Taka total goes to the service form's amount, a box of poisa: the
// product is rounded once to the poisa, a half to the even digit.
TEST_F(PaymentDialog, TheForeignTotalIsTheProductRoundedOnceToThePoisa)
{
    database().exec("INSERT INTO Currency(CurName, CurRate) VALUES('USD', 80)");
    struct Case {
        const char* change;
        const char* rate;
        const char* total;
    };
    const Case cases[] = {
        {"100", "80", "8000"},
        {"12.5", "117.25", "1465.62"},  // 1465.625: a half, to the even digit
        // 8000.8050005: past the half, though its millionths (8000.805000) are
        // on it.
        {"100.01", "80.00005", "8000.81"},
    };
    frmpament& p = open();
    p.OptFC->setChecked(true);
    p.OptFC_Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + " at " + c.rate);
        p.txtRate->setText(c.rate);
        p.txtChange->setText(c.change);
        EXPECT_EQ(p.txtTotAmt->text(), c.total);
    }
}

// A foreign amount or rate that is no amount is refused naming its box, the
// total shows nothing for it, and nothing is handed to the service form
// (it was read by its leading digits, "12abc" paying 0).
TEST_F(PaymentDialog, AForeignAmountThatIsNoAmountIsRefusedNamingItsBox)
{
    database().exec("INSERT INTO Currency(CurName, CurRate) VALUES('USD', 80)");
    const char* const typed[] = {"12abc", "1e3", "-1", "0.005", "0.0000005", "99999999999999", "10%", "\u09EA\u09EB\u09E6\u09E6"};
    for (bool rate : {false, true}) {
        for (const char* t : typed) {
            if (rate && std::string(t) == "0.005")
                continue;  // a rate to the millionth, as the currency list keeps it
            SCOPED_TRACE(std::string(rate ? "rate " : "change ") + t);
            frmpament& p = open();
            service().Text11->setText("0");
            p.OptFC->setChecked(true);
            p.OptFC_Click();
            QLineEdit* box = rate ? p.txtRate : p.txtChange;
            if (rate)
                p.txtRate->setText(QString::fromUtf8(t));
            p.txtChange->setText(rate ? "100" : QString::fromUtf8(t));
            EXPECT_EQ(p.txtTotAmt->text(), "");
            prompts.clear();
            p.cmdClose_Click();
            ASSERT_EQ(shownMessages().size(), 1);
            EXPECT_TRUE(shownMessages()[0].startsWith(rate ? "Message: F/C Rate must be" : "Message: Change Amount must be"))
                << shownMessages()[0].toStdString();
            EXPECT_TRUE(entry::isMarkedRefused(box));
            EXPECT_NE(p.result(), int(QDialog::Accepted));
            EXPECT_EQ(service().Text11->text(), "0");
        }
    }
    // Grouped digits are read whole; the total is in whole poisa.
    frmpament& p = open();
    p.OptFC->setChecked(true);
    p.OptFC_Click();
    p.txtRate->setText("117.35");
    p.txtChange->setText("1,012.5");
    EXPECT_EQ(p.txtTotAmt->text(), "118816.88");
    prompts.clear();
    p.cmdClose_Click();
    EXPECT_EQ(service().Text11->text(), "118816.88");
}

// A name whose account has gone since the list was read refuses the
// confirmation rather than booking on the account an earlier payment left.
TEST_F(PaymentDialog, ANameWithoutAnAccountIsRefused)
{
    postingValues().PayAccountNo = "HA0019";
    frmpament& p = open();
    p.Option1->setChecked(true);
    p.Option1_Click();
    p.chooseInCombo1("ACME TRADING");
    database().exec("DELETE FROM ca_list WHERE CA_NO = 'HA0200'");
    prompts.clear();
    p.cmdClose_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Please select an account from the list ...!!!"}));
    EXPECT_NE(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(postingValues().PayAccountNo, "HA0019");
    EXPECT_EQ(postingValues().PostServiceCode, "SP004");
}

TEST_F(PaymentDialog, NoOptionOrNoToTheQuestionKeepsTheDialogOpen)
{
    frmpament& p = open();
    p.Option3->setAutoExclusive(false);
    p.Option3->setChecked(false);
    p.cmdClose_Click();
    EXPECT_EQ(shownMessages(), QStringList({"Warning: Select one option..."}));
    p.OptCard->setChecked(true);
    p.OptCard_Click();
    G().SettleSide = "Debit";
    G().SettleDirection = "PeskCredit";
    prompts.clear();
    prompts.answer(ui::Answer::No);
    p.cmdClose_Click();
    EXPECT_NE(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(G().SettleSide, "Debit");
    EXPECT_EQ(postingValues().PostServiceCode, "SP004");
    EXPECT_EQ(service().Text9->text(), "Payment ");
}

// The dialog opens at its designed place within the main window's work
// area, below the menu and the toolbar, not at the screen's corner.
TEST_F(PaymentDialog, OpensWithinTheWorkAreaBelowTheToolbar)
{
    QMainWindow main;
    auto* area = new QMdiArea;
    auto* bar = main.addToolBar("Tools");
    bar->addAction("Service Entry");
    main.setCentralWidget(area);
    main.resize(1200, 700);
    main.show();
    QApplication::processEvents();
    forms::setMdiArea(area);
    frmpament& p = open();
    const QPoint corner = area->viewport()->mapToGlobal(QPoint(0, 0));
    EXPECT_GE(p.pos().y(), corner.y());
    EXPECT_GE(p.pos().x(), corner.x());
    forms::setMdiArea(nullptr);
}

// A pay mode reached by the arrow keys moves the focus on to its list as a
// click does; Cash leaves it on the option.
TEST_F(PaymentDialog, APayModeReachedByTheArrowKeysMovesOnToItsList)
{
    frmpament& p = open();
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    struct Case {
        QRadioButton* from;
        Qt::Key key;
        const char* payWord;
        QWidget* focus;
    } cases[] = {
        {p.Option3, Qt::Key_Down, "Card", p.Combo1},      {p.OptCard, Qt::Key_Down, "Com", p.Combo1},
        {p.Option1, Qt::Key_Down, "RT", p.Combo1},        {p.OptRoom, Qt::Key_Down, "FC", p.Combo2},
        {p.OptFC, Qt::Key_Down, "Cheque", p.Combo3},      {p.OptBankCheque, Qt::Key_Down, "M-Banking", p.Combo3},
        {p.OptCard, Qt::Key_Up, "Cash", p.Option3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payWord);
        QTest::mouseClick(c.from, Qt::LeftButton);
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        QApplication::processEvents();
        EXPECT_EQ(postingValues().PayWord, c.payWord);
        EXPECT_EQ(p.focusWidget(), c.focus);
    }
}

// The card and the foreign-currency panels typed by real keys on the shown
// dialog: each full card group moves on to the next, the year to Close; in
// the currency panel Enter walks from the list to the amount and on to
// Close, and Enter on Close confirms (the question answered Yes).
TEST_F(PaymentDialog, TheCardAndCurrencyPanelsWalkOnByTheKeysToClose)
{
    database().exec("INSERT INTO Currency(CurName, CurRate) VALUES('USD', 80)");
    frmpament& p = open();
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::mouseClick(p.OptCard, Qt::LeftButton, {}, QPoint(p.OptCard->height() / 2, p.OptCard->height() / 2));
    ASSERT_EQ(postingValues().PayWord, "Card");
    p.txtCard1->setFocus();
    const std::pair<QLineEdit*, QWidget*> walk[] = {{p.txtCard1, p.txtCard2}, {p.txtCard2, p.txtCard3},
                                                    {p.txtCard3, p.txtCard4}, {p.txtCard4, p.txtMM},
                                                    {p.txtMM, p.txtYY},       {p.txtYY, p.cmdClose}};
    const char* typed[] = {"4111", "2222", "3333", "4444", "12", "29"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(typed[i]);
        ASSERT_TRUE(walk[i].first->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed[i]));
        EXPECT_EQ(walk[i].first->text(), QString::fromLatin1(typed[i]));
        EXPECT_EQ(QApplication::focusWidget(), walk[i].second);
    }

    QTest::mouseClick(p.OptFC, Qt::LeftButton, {}, QPoint(p.OptFC->height() / 2, p.OptFC->height() / 2));
    ASSERT_TRUE(p.Combo2->hasFocus());
    EXPECT_EQ(p.txtRate->text(), "80");
    QTest::keyClick(p.Combo2, Qt::Key_Return);
    ASSERT_TRUE(p.txtChange->hasFocus());
    QTest::keyClicks(p.txtChange, "100");
    EXPECT_EQ(p.txtTotAmt->text(), "8000");
    QTest::keyClick(p.txtChange, Qt::Key_Return);
    ASSERT_TRUE(p.cmdClose->hasFocus());
    prompts.forgetAnswerAlways(kPayStyleQuestion);
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(p.cmdClose, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kPayStyleQuestion});
    EXPECT_EQ(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(postingValues().PostServiceCode, "SP008");
    EXPECT_EQ(service().Text11->text(), "8000");
    EXPECT_EQ(service().Text9->text(), " Payment by USD  100");
}

// Enter on a box or a tick of the shown dialog confirms nothing until "Cash"
// is clicked, which makes Close the default button: then Enter anywhere asks
// the question. Close with the focus takes Enter at any time.
TEST_F(PaymentDialog, EnterConfirmsFromABoxOnlyOnceCashMadeCloseTheDefault)
{
    frmpament& p = open();
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    prompts.forgetAnswerAlways(kPayStyleQuestion);
    auto click = [](QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(r->height() / 2, r->height() / 2)); };
    click(p.OptCard);
    for (QWidget* w : std::initializer_list<QWidget*>{p.txtCard1, p.Check1, p.OptCard}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
    p.cmdClose->setFocus();
    QTest::keyClick(p.cmdClose, Qt::Key_Return);  // unscripted: answered No, as Enter answers it
    EXPECT_EQ(prompts.texts(), QStringList{kPayStyleQuestion});
    EXPECT_NE(p.result(), int(QDialog::Accepted));
    prompts.clear();
    click(p.Option3);
    p.Check1->setFocus();
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(p.Check1, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kPayStyleQuestion});
    EXPECT_EQ(p.result(), int(QDialog::Accepted));
    EXPECT_EQ(postingValues().PayWord, "Cash");
}
