// The SPA's payment keys as a cashier's hands press them once Process has
// priced a bill: Enter in the full Amount moves on as Tab does, and leaving
// the box enables the Pay Mode list and gives it the focus, drawn with its
// focus mark; a mode then picked from the list, by the keys or by the mouse,
// waits with a word in the status line, and confirmed with Enter readies
// "Bill &Receive", moves there and takes the word back.

#include "spafixture.h"

#include "pos/paymodes.h"
#include "spa/windows/frmspaorder.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace hotel;

class SpaPayKeys : public SpaTest {
protected:
    // Room 101's bill of one treatment, priced by Ok and Process; the focus
    // in the Amount Process filled.
    frmSPAOrder& priced()
    {
        frmSPAOrder& f = test::openForm<frmSPAOrder>();
        f.activateWindow();
        QApplication::setActiveWindow(f.window());
        hotel::test::settle();
        f.cmdNewtable_Click();
        f.txtTableNo->setText("101");
        f.txtTableNo_KeyPress();
        f.txtWaiterNo->setText("7");
        f.txtWaiterNo_LostFocus();
        f.txtPAX->setText("1");
        f.txtOrderTime->setCurrentText("10:30");
        f.txtItemCode->setText("S01");
        f.txtItemCode_LostFocus();
        f.txtOredrQty->setText("1");
        f.txtOredrQty_LostFocus();
        f.txtOrderKotNo_LostFocus();
        f.Pesk->setCurrentIndex(1);
        f.txtPrTableNo->setText("101");
        f.txtPrTableNo_KeyPress();
        f.cmdOk_Click();
        f.cmdBillPrint_Click();
        // The bill's preview closed: the form in front again, as Process
        // leaves it. The preview window took the focus from the Amount here,
        // whose leave opened the list; the cashier meets it still closed.
        report::closePreviews();
        f.activateWindow();
        QApplication::setActiveWindow(f.window());
        hotel::test::settle();
        f.cboPay->setEnabled(false);
        f.cmdSave->setEnabled(false);
        prompts.clear();
        return f;
    }
};

TEST_F(SpaPayKeys, EnterInTheFullAmountOpensThePayModeList)
{
    frmSPAOrder& f = priced();
    ASSERT_TRUE(f.txtAmount->isEnabled());
    f.txtAmount->setFocus();
    hotel::test::settle();
    ASSERT_TRUE(f.txtAmount->hasFocus());
    EXPECT_FALSE(f.cboPay->isEnabled());
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(f.cboPay->isEnabled());
    EXPECT_TRUE(f.cboPay->hasFocus());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    // The cashier sees where the focus went: the list is drawn with the mark
    // of the focused box, which it draws only for a move by the keyboard.
    const QImage marked = f.cboPay->grab().toImage();
    f.window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    f.cboPay->update();
    hotel::test::settle();
    ASSERT_TRUE(f.cboPay->hasFocus());
    EXPECT_NE(f.cboPay->grab().toImage(), marked);
}

TEST_F(SpaPayKeys, AModePickedFromTheListAndConfirmedWithEnterReadiesBillReceive)
{
    // How the list is opened, and how the mode is picked in it.
    enum class Way { Keys, Mouse, MouseThenEnter };
    const std::pair<Way, const char*> ways[] = {
        {Way::Keys, "opened by its key, picked by Enter"},
        {Way::Mouse, "opened and picked by the mouse"},
        {Way::MouseThenEnter, "opened by the mouse, picked by Enter"},
    };
    for (const auto& [way, how] : ways) {
        SCOPED_TRACE(how);
        frmSPAOrder& f = priced();
        f.txtAmount->setFocus();
        hotel::test::settle();
        QTest::keyClick(f.txtAmount, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(f.cboPay->hasFocus());
        const int cash = f.cboPay->findText("Cash");
        ASSERT_GE(cash, 0);
        if (way == Way::Keys)
            QTest::keyClick(f.cboPay, Qt::Key_F4);
        else
            QTest::mouseClick(f.cboPay, Qt::LeftButton);
        hotel::test::settle();
        QAbstractItemView* list = f.cboPay->view();
        ASSERT_TRUE(list->isVisible());
        if (way == Way::Mouse) {
            // The open list takes a click once past the double-click
            // interval of the click that opened it.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            const QRect r = list->visualRect(list->model()->index(cash, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            list->setCurrentIndex(list->model()->index(cash, 0));
            QTest::keyClick(list, Qt::Key_Return);
        }
        hotel::test::settle();
        EXPECT_EQ(f.cboPay->currentText(), "Cash");
        EXPECT_FALSE(f.cmdSave->isEnabled());  // a pick waits for Enter
        ASSERT_TRUE(f.cboPay->hasFocus());
        QTest::keyClick(f.cboPay, Qt::Key_Return);
        hotel::test::settle();
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
        forms::unloadAll();
        hotel::test::settle();
    }
}

namespace {

// The mode picked in the open Pay Mode list by the keys: the list's pick,
// which resets the payment area.
void pickMode(frmSPAOrder& f, const QString& mode)
{
    QTest::keyClick(f.cboPay, Qt::Key_F4);
    hotel::test::settle();
    QAbstractItemView* list = f.cboPay->view();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(list->model()->index(f.cboPay->findText(mode), 0));
    QTest::keyClick(list, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(f.cboPay->currentText(), mode);
}

// The full amount taken by Enter, then the mode picked in the list that
// opens and the Pay Mode left by the key given.
void spaPayKeysAmountThenMode(frmSPAOrder& f, const QString& mode, Qt::Key leave)
{
    f.txtAmount->setFocus();
    hotel::test::settle();
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    hotel::test::settle();
    pickMode(f, mode);
    QTest::keyClick(f.cboPay, leave);
    hotel::test::settle();
}

}  // namespace

// Each mode picked from the list and the box left with Tab: what the
// payment area shows then, where the focus is, and Bill Receive still
// waiting for Enter but after "Multi Payment".
TEST_F(SpaPayKeys, EachModeLeftWithTabTurnsThePaymentAreaItsWay)
{
    struct Case {
        const char* mode;
        bool frame;             // the multi-payment frame shown
        const char* chargeTo;   // the charge-to shown with its first entry; nullptr: hidden
        const char* focus;      // where the focus goes; nullptr: on along the tab order
        bool billReceive;
    };
    const Case cases[] = {
        {"Cash", false, nullptr, nullptr, false},
        {"Room Transfer", false, "305", "cbocharge", false},
        {"Credit", false, "ACME LTD", "cbocharge", false},
        {"Credit Card", false, "DINERS SPA", "cbocharge", false},
        {"Complimentary", false, nullptr, nullptr, false},
        {"House Use", false, nullptr, nullptr, false},
        {"Void", false, nullptr, nullptr, false},
        {"Multi Payment", true, nullptr, "txtCash", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        frmSPAOrder& f = priced();
        f.txtAmount->setFocus();
        hotel::test::settle();
        QTest::keyClick(f.txtAmount, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(f.cboPay->hasFocus());
        pickMode(f, QString::fromLatin1(c.mode));
        QTest::keyClick(f.cboPay, Qt::Key_Tab);
        hotel::test::settle();
        EXPECT_FALSE(f.cboPay->hasFocus());
        EXPECT_EQ(f.fremMultiPayment->isVisible(), c.frame);
        EXPECT_EQ(f.cbocharge->isVisible(), c.chargeTo != nullptr);
        EXPECT_EQ(f.Label3->isVisible(), c.chargeTo != nullptr);
        if (c.chargeTo) {
            EXPECT_EQ(f.cbocharge->currentText(), QString::fromLatin1(c.chargeTo));
        }
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        }
        EXPECT_EQ(f.cmdSave->isEnabled(), c.billReceive);
        EXPECT_TRUE(f.lblgName->text().isEmpty());
        EXPECT_EQ(f.CheckCash->isChecked(), c.frame);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
        forms::unloadAll();
        hotel::test::settle();
    }
}

// Enter in the Pay Mode readies Bill Receive and turns the area as leaving
// the box does, once: "Room Transfer" with no room in house says so once and
// leaves the charge-to hidden; "Credit" picked again puts back the first
// company over the one chosen.
TEST_F(SpaPayKeys, EnterTurnsTheModeOnceAndARepeatedCreditStartsAtTheFirstCompany)
{
    frmSPAOrder& f = priced();
    spaPayKeysAmountThenMode(f, "Credit", Qt::Key_Return);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    ASSERT_TRUE(f.cbocharge->hasFocus());
    EXPECT_EQ(f.cbocharge->currentText(), "ACME LTD");
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("O'BRIEN & CO"));
    QTest::keyClick(f.cbocharge, Qt::Key_Tab, Qt::ShiftModifier);
    hotel::test::settle();
    ASSERT_TRUE(f.cboPay->hasFocus());
    QTest::keyClick(f.cboPay, Qt::Key_Tab);
    hotel::test::settle();
    EXPECT_EQ(f.cbocharge->currentText(), "ACME LTD");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();

    database().exec("UPDATE rlist SET gust = 0");
    f.cboPay->setFocus();
    hotel::test::settle();
    pickMode(f, "Room Transfer");
    QTest::keyClick(f.cboPay, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: There is no occupied room available..."});
    EXPECT_FALSE(f.cbocharge->isVisible());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");
}

// Each tick of the multi payment, ticked or cleared, puts the focus in its amount.
TEST_F(SpaPayKeys, EachTickOnOrOffMovesToItsAmount)
{
    frmSPAOrder& f = priced();
    spaPayKeysAmountThenMode(f, "Multi Payment", Qt::Key_Tab);
    ASSERT_TRUE(f.fremMultiPayment->isVisible());
    const std::pair<QCheckBox*, QLineEdit*> parts[] = {
        {f.CheckCash, f.txtCash}, {f.CheckCompany, f.txtCompany}, {f.CheckCard, f.txtCard}};
    for (const auto& [tick, amount] : parts)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(tick->objectName().toStdString() + (i ? " again" : ""));
            f.cmdSave->setFocus();
            hotel::test::settle();
            QTest::mouseClick(tick, Qt::LeftButton);
            hotel::test::settle();
            EXPECT_EQ(QApplication::focusWidget(), amount);
        }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
}

// The refusals of Bill Receive, each in its words under its title, the focus
// on the box to correct, and nothing of the bill received: an empty pay
// mode; a multi payment whose parts miss the payable by a poisa; a ticked
// company or card part whose list holds no account.
TEST_F(SpaPayKeys, BillReceiveRefusesInItsWordsAndWritesNothing)
{
    struct Case {
        const char* what;
        const char* mode;      // nullptr: none picked
        const char* noAccounts;  // the accounts taken off the list before the form opens
        const char* cash;
        bool company, card;
        const char* shown;
        const char* focus;
    };
    const Case cases[] = {
        {"no pay mode", nullptr, nullptr, "", false, false, "PAY: Pay Type Is Empty", "cboPay"},
        {"parts a poisa short", "Multi Payment", nullptr, "-0.01", false, false,
         "Message: Payable amount and receive amount are not same ...!!!", "txtCash"},
        // Both ticked, the company's part first: the card's refusal keeps the company's row out too.
        {"no card", "Multi Payment", "'HA0136', 'HA0133', 'HA0118', 'HA0122'", "0", true, true,
         "Warning: Please select a credit card...!!!", "cboCreditCard"},
        {"no company", "Multi Payment", "'HA0200', 'HA0201'", "0", true, false, "Warning: Please select a company...!!!",
         "cboComCredit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noAccounts)
            database().exec(QStringLiteral("DELETE FROM ca_list WHERE CA_NO IN (%1)").arg(QString::fromLatin1(c.noAccounts)));
        frmSPAOrder& f = priced();
        const Money payable = *Money::parse(f.txtAmount->text());
        f.txtAmount->setFocus();
        hotel::test::settle();
        QTest::keyClick(f.txtAmount, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(f.cboPay->hasFocus());
        if (c.mode) {
            pickMode(f, QString::fromLatin1(c.mode));
            QTest::keyClick(f.cboPay, Qt::Key_Tab);
            hotel::test::settle();
            ASSERT_TRUE(f.txtCash->hasFocus());
            // The payable less the cash goes to the first ticked part, or
            // nowhere: a cash of -0.01 leaves the parts a poisa short.
            const Money cash = *Money::parse(QString::fromLatin1(c.cash));
            QTest::keyClicks(f.txtCash, c.company || c.card ? "0" : (payable + cash).toString());
            if (c.company) {
                f.CheckCompany->setChecked(true);
                QTest::keyClicks(f.txtCompany, c.card ? "1" : payable.toString());
            }
            if (c.card) {
                f.CheckCard->setChecked(true);
                QTest::keyClicks(f.txtCard, (payable - Money::fromTaka(1)).toString());
            }
        } else {
            QTest::keyClick(f.cboPay, Qt::Key_Return);
            hotel::test::settle();
        }
        ASSERT_TRUE(f.cmdSave->isEnabled());
        const QString bill = f.txtPrBillno->text();
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{QString::fromLatin1(c.shown)});
        // Each refusal is an information box with OK alone.
        for (const ui::ScriptedPrompter::Shown& m : prompts.shown()) {
            EXPECT_EQ(m.icon, ui::Icon::Information);
            EXPECT_EQ(m.buttons, ui::Buttons::Ok);
        }
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        for (const char* table : {"billSPA", "city", "tblMoneyReceipt", "s1"})
            EXPECT_EQ(test::rowCount(database(), QString::fromLatin1(table)), 0) << table;
        EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ? AND paid = 'N' AND closer = 'N' AND COALESCE(paymode, '') = ''",
                                 {bill.toLongLong()}),
                  1);
        forms::unloadAll();
        hotel::test::settle();
    }
}

// A multi payment typed by the keys, its company and card parts ticked by
// the mouse, its accounts picked, received by a click on Bill Receive: the
// settled row, the company row, the card's three rows (VISA through the city
// bank), the lines closed with the mode and the audit row, each read back
// whole.
TEST_F(SpaPayKeys, AMultiPaymentStoresItsPartsAndItsCityRowsColumnByColumn)
{
    frmSPAOrder& f = priced();
    ASSERT_EQ(f.txtAmount->text(), "759");  // 600, 10 % service 60, 15 % VAT 99
    spaPayKeysAmountThenMode(f, "Multi Payment", Qt::Key_Tab);
    ASSERT_TRUE(f.txtCash->hasFocus());
    QTest::keyClicks(f.txtCash, "59.5");
    QTest::mouseClick(f.CheckCompany, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_TRUE(f.txtCompany->hasFocus());
    QTest::keyClicks(f.txtCompany, "199.5");
    f.cboComCredit->setCurrentIndex(f.cboComCredit->findText("O'BRIEN & CO"));
    QTest::mouseClick(f.CheckCard, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_TRUE(f.txtCard->hasFocus());
    QTest::keyClicks(f.txtCard, "500");
    f.cboCreditCard->setCurrentIndex(f.cboCreditCard->findText("VISA CITY SPA"));
    f.cboCreditCard->setFocus();
    hotel::test::settle();
    QTest::keyClick(f.cboCreditCard, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(f.cmdSave->hasFocus());
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();

    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billSPA"),
              QStringList{"tableno=101 | roomno=0 | chargeto=0 | date=03/30/2024 | kotno=1 | waiterno=7 | "
                          "totalprice=600 | amount=759 | paymode=Multi Payment | discount=0 | paid=1 | disamount=0 | "
                          "time=10:30 | scode=JSS04 | userid=SPADESK | kotmain=1 | fldcash=59.5 | fldcredit=199.5 | "
                          "fldcard=500 | fldvoid=0 | fldcomp=0 | "
                          "fldstring=Cash: 59.5, Company: O'BRIEN & CO : 199.5, Credit Card: VISA CITY SPA : 500"});
    // The company's row: the bill's room as its reference, its time as the
    // particulars, the account's own ledger type; the card's: the order
    // numbers as the reference, the time with " _ SPA", the chosen card's
    // ledger type and name on each.
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, TYPE, PERTICULAR, LedgerType, Card, "
                               "Outlet FROM city ORDER BY ItemId"),
              (QStringList{"ac_no=HA0201 | ac_name=O'BRIEN & CO | ref=0 | bill_no=1 | by=CHARGE | dr=199.5 | cr=0 | "
                           "date=03/30/2024 | type=FOOD | perticular=10:30 | ledgertype=COMPANY | card=NULL | outlet=SPA",
                           "ac_no=HA0003 | ac_name=VISA CREDIT CARD | ref=1 | bill_no=1 | by=CHARGE | dr=500 | cr=0 | "
                           "date=03/30/2024 | type=FOOD | perticular=10:30 _ SPA | ledgertype=CREDIT CARD | "
                           "card=VISA CITY SPA | outlet=SPA",
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | ref=1 | bill_no=1 | by=CHARGE | dr=500 | "
                           "cr=0 | date=03/30/2024 | type=FOOD | perticular=10:30 _ SPA | ledgertype=CREDIT CARD | "
                           "card=VISA CITY SPA | outlet=SPA",
                           "ac_no=HA0136 | ac_name=VISA CITY SPA | ref=1 | bill_no=1 | by=CHARGE | dr=500 | cr=0 | "
                           "date=03/30/2024 | type=FOOD | perticular=10:30 _ SPA | ledgertype=CREDIT CARD | "
                           "card=VISA CITY SPA | outlet=SPA"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, paid, closer, paymode FROM salesSPA"),
              QStringList{"kotno=1 | paid=Y | closer=Y | paymode=Multi Payment"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblAudit ORDER BY fldid DESC LIMIT 1", {}, {"fldid", "fldtime"}),
              QStringList{"fldid=? | flddetails=Bill Receive Form | fldaction=Price: 600, Amount: 759, Payable: 759, "
                          "Pay Mode: Multi Payment | flddate=03/30/2024 | fldtime=? | flduser=SPADESK | "
                          "fldwhat=Discount %: 0, Charge To: "});
    for (const char* table : {"tblMoneyReceipt", "s1"})
        EXPECT_EQ(test::rowCount(database(), QString::fromLatin1(table)), 0) << table;
    // The form starts afresh for the next bill.
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.txtnet->text().isEmpty());
    EXPECT_TRUE(f.txtPrBillno->text().isEmpty());
    for (QLineEdit* e : {f.txtFoodDis, f.txtTips, f.txtBeverageDis})
        EXPECT_EQ(e->text(), "0") << qPrintable(e->objectName());
    EXPECT_FALSE(f.cbocharge->isVisible());
    EXPECT_FALSE(f.Label3->isVisible());
}

// A single pay mode with a ledger, by the keys, read back whole: "Credit"
// debits the company with the bill's room as its reference and names no
// particulars, ledger type or card; "Credit Card" charges the scheme, the
// bank and the chosen account with the time and "_SPA", then the tip on
// the account as "TIPS_SPA", and keeps the card's name on each row.
TEST_F(SpaPayKeys, ACompanyAndACardReceiptStoreTheirLedgerRowsWhole)
{
    struct Case {
        const char* mode;
        const char* chargeTo;
        QStringList city;
        const char* detail;
    };
    const Case cases[] = {
        {"Credit", "O'BRIEN & CO",
         {"ac_no=HA0201 | ac_name=O'BRIEN & CO | ref=0 | bill_no=1 | by=CHARGE | dr=759 | cr=0 | date=03/30/2024 | "
          "type=FOOD | perticular=NULL | ledgertype=NULL | card=NULL"},
         "O'BRIEN & CO"},
        {"Credit Card", "VISA CITY SPA",
         {"ac_no=HA0003 | ac_name=VISA CREDIT CARD | ref=2 | bill_no=2 | by=CHARGE | dr=759 | cr=0 | date=03/30/2024 | "
          "type=FOOD | perticular=10:30_SPA | ledgertype=CREDIT CARD | card=VISA CITY SPA",
          "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | ref=2 | bill_no=2 | by=CHARGE | dr=759 | cr=0 | "
          "date=03/30/2024 | type=FOOD | perticular=10:30_SPA | ledgertype=CREDIT CARD | card=VISA CITY SPA",
          "ac_no=HA0136 | ac_name=VISA CITY SPA | ref=2 | bill_no=2 | by=CHARGE | dr=759 | cr=0 | date=03/30/2024 | "
          "type=FOOD | perticular=10:30_SPA | ledgertype=CREDIT CARD | card=VISA CITY SPA",
          "ac_no=HA0136 | ac_name=VISA CITY SPA | ref=2 | bill_no=2 | by=CHARGE | dr=40 | cr=0 | date=03/30/2024 | "
          "type=FOOD | perticular=TIPS_SPA | ledgertype=Credit Card | card=VISA CITY SPA"},
         "VISA CITY SPA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM city");
        frmSPAOrder& f = priced();
        f.txtTips->setText("40");
        spaPayKeysAmountThenMode(f, c.mode, Qt::Key_Return);
        ASSERT_TRUE(f.cbocharge->hasFocus());
        f.cbocharge->setCurrentIndex(f.cbocharge->findText(c.chargeTo));
        ASSERT_EQ(f.cbocharge->currentText(), c.chargeTo);
        QTest::keyClick(f.cbocharge, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_TRUE(f.cmdSave->hasFocus()) << qPrintable(QApplication::focusWidget()->objectName());
        QTest::keyClick(f.cmdSave, Qt::Key_Space);
        hotel::test::settle();
        report::closePreviews();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
        EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, TYPE, "
                                               "PERTICULAR, LedgerType, Card FROM city ORDER BY ItemId"),
                  c.city);
        const RecordSet row = database().query("SELECT chargeto, fldString, fldCash, fldCredit, fldCard FROM billSPA "
                                               "WHERE paymode = ?", {QString::fromLatin1(c.mode)});
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.text("chargeto"), c.chargeTo);
        EXPECT_EQ(row.text("fldString"), c.detail);
        forms::unloadAll();
        hotel::test::settle();
    }
}

// The frame's cheque, complementary and void parts, beside the three the
// settlement takes: each row read along by Tab (its tick, its amount, its
// account), their ticks moving no focus, the cheque account list filled but
// on no entry, what the cashier ticks, picks and types in them taking no
// part in what is received (an amount that is no number refused as it is
// left, as every amount box's); the next load shows the frame empty again.
TEST_F(SpaPayKeys, TheChequeComplementaryAndVoidPartsTakeNoPartInTheSettlement)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                    "VALUES('HA0117', 'CITY BANK CHEQUE', 'BANK', NULL)");
    frmSPAOrder& f = priced();
    ASSERT_EQ(f.txtAmount->text(), "759");
    EXPECT_EQ(f.cboBankCheque->count(), 1);
    EXPECT_EQ(f.cboBankCheque->currentIndex(), -1);
    spaPayKeysAmountThenMode(f, "Multi Payment", Qt::Key_Tab);
    ASSERT_TRUE(f.txtCash->hasFocus());
    for (QWidget* w : std::initializer_list<QWidget*>{f.CheckBankCheque, f.txtCheque, f.cboBankCheque,
                                                      f.CheckComplementary, f.txtComplementary, f.CheckVoid, f.txtVoid})
        EXPECT_TRUE(w->isVisible()) << qPrintable(w->objectName());

    const std::initializer_list<QWidget*> along = {f.CheckCompany,    f.txtCompany, f.cboComCredit,
                                                   f.CheckCard,       f.txtCard,    f.cboCreditCard,
                                                   f.CheckBankCheque, f.txtCheque,  f.cboBankCheque,
                                                   f.CheckComplementary, f.txtComplementary, f.CheckVoid,
                                                   f.txtVoid};
    for (QWidget* next : along) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        hotel::test::settle();
        EXPECT_EQ(QApplication::focusWidget(), next) << "Tab to " << qPrintable(next->objectName()) << ", at "
                                                     << qPrintable(QApplication::focusWidget()->objectName());
    }

    for (QCheckBox* tick : {f.CheckBankCheque, f.CheckComplementary, f.CheckVoid}) {
        SCOPED_TRACE(tick->objectName().toStdString());
        f.txtCash->setFocus();
        hotel::test::settle();
        QTest::mouseClick(tick, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_TRUE(tick->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), tick);
    }
    // A text that is no amount is refused as the box is left, naming it, and
    // kept for the cashier to mend, as in every amount box of the bill page.
    f.txtVoid->setFocus();
    hotel::test::settle();
    QTest::keyClicks(f.txtVoid, "12abc");
    QTest::keyClick(f.txtVoid, Qt::Key_Tab);
    hotel::test::settle();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList{"Message: Void must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"});
    EXPECT_EQ(QApplication::focusWidget(), f.txtVoid);
    EXPECT_EQ(f.txtVoid->text(), "12abc");
    f.txtVoid->clear();
    prompts.clear();
    f.cboBankCheque->setCurrentIndex(0);
    for (const auto& [box, typed] : {std::pair{f.txtCheque, "250"}, std::pair{f.txtComplementary, "300"},
                                     std::pair{f.txtVoid, "100"}}) {
        box->setFocus();
        hotel::test::settle();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        hotel::test::settle();
        EXPECT_EQ(box->text(), QString::fromLatin1(typed));
    }
    f.txtCash->setFocus();
    hotel::test::settle();
    QTest::keyClicks(f.txtCash, "759");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();

    EXPECT_EQ(test::storedRows(database(), "SELECT paymode, fldcash, fldcredit, fldcard, fldvoid, fldcomp FROM billSPA"),
              QStringList{"paymode=Multi Payment | fldcash=759 | fldcredit=0 | fldcard=0 | fldvoid=0 | fldcomp=0"});
    for (const char* table : {"city", "tblMoneyReceipt", "s1"})
        EXPECT_EQ(test::rowCount(database(), QString::fromLatin1(table)), 0) << table;

    // The settlement loaded the form again: the frame as it opens.
    for (QCheckBox* tick : {f.CheckCash, f.CheckCompany, f.CheckCard, f.CheckBankCheque, f.CheckComplementary, f.CheckVoid})
        EXPECT_FALSE(tick->isChecked()) << qPrintable(tick->objectName());
    for (QLineEdit* box : {f.txtCash, f.txtCompany, f.txtCard, f.txtCheque, f.txtComplementary, f.txtVoid})
        EXPECT_TRUE(box->text().isEmpty()) << qPrintable(box->objectName());
    EXPECT_EQ(f.cboBankCheque->currentIndex(), -1);
    EXPECT_FALSE(f.fremMultiPayment->isVisible());
}
