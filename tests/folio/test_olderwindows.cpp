// The older back-date rebill window over the front-office rebill: a picked
// day's lines, a typed account or room checked, and a line of any day
// rebilled by any user who opens it.

#include "foliofixture.h"
#include "folio/windows/frmfrontrebillback.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace hotel;
using namespace hotel::folio;

namespace {

class RebillBackWindowTest : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(305);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(305, "Cash", "SP004", "1000")).kind, PostingResult::Saved);
        m_old = cashPaymentOfTheTenth(305);
        addAccount("HA0131", "AMEX CARD", 2.5);
        addAccount("HA0200", "ACME LTD", 0.0, "Company Credit");
    }
    qint64 m_old = 0;
};

}  // namespace

TEST_F(RebillBackWindowTest, ThePickedDaysLinesAreListedAndATypedAccountOrRoomChecked)
{
    frmFrontRebillBack& w = form<frmFrontRebillBack>();
    EXPECT_EQ(w.cboPay->count(), 5);
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_EQ(w.DataGrid1->item(0, 5)->text(), "1000");
    w.dtpkdate->setDate(QDate(2026, 12, 10));
    w.cmdShow_Click();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.txtCredit->text(), "500");
    w.txtCredit_KeyPress();
    w.cboPay->setCurrentText(QStringLiteral("Card"));
    w.cboPay_LostFocus();
    EXPECT_TRUE(w.cbocharge->findText(QStringLiteral("AMEX CARD")) >= 0);
    EXPECT_EQ(w.cbocharge->findText(QStringLiteral("ACME LTD")), -1);

    struct Case {
        const char *typed, *message;
    } cases[] = {
        {"NOBODY", "COMPANY NAME: This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."},
        {"3051", "EMPTY: This Room no. is not Exsist or Checked Out."},
        // An account's name typed with a blank before or after it is no account's.
        {"ACME LTD ", "COMPANY NAME: This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."},
        {" ACME LTD", "COMPANY NAME: This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        w.cbocharge->setEditText(QString::fromLatin1(c.typed));
        w.cbocharge_LostFocus();
        EXPECT_EQ(shownMessagesOf(prompts).value(0), c.message);
        EXPECT_TRUE(w.cbocharge->currentText().isEmpty());
    }

    w.cboPay->setCurrentText(QStringLiteral("Com"));
    w.cboPay_LostFocus();
    w.cbocharge->setEditText(QStringLiteral("ACME LTD"));
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ? AND AC_NO = 'HA0200' AND DR = 500", {m_old}), 1);
    // Back on the business date's lines.
    EXPECT_EQ(w.dtpkdate->date(), QDate(2026, 12, 17));
    EXPECT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_EQ(w.txtId->text(), "");
}

// A user of no back-date right and no city-ledger code opens it and moves
// a week-old payment to another room's folio: the line keeps its day, the
// receiving room's charge is posted on that day (the closed-day guard lets
// the rebill's own folio lines pass), the audit row on the business date.
TEST_F(RebillBackWindowTest, AnyUserRebillsALineOfAnEarlierDayOnItsOwnDay)
{
    G().BackDateRight = 0;
    database().exec("UPDATE tbluser SET status = 'User', menu_Account = '' WHERE user_id = 'CLERK'");
    addGuestRoom(306);
    windows::open(QStringLiteral("frmFrontRebillBack"));
    auto* w = static_cast<frmFrontRebillBack*>(forms::findInstance(typeid(frmFrontRebillBack)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    w->dtpkdate->setDate(QDate(2026, 12, 10));
    w->cmdShow_Click();
    ASSERT_EQ(w->DataGrid1->rowCount(), 1);
    w->DataGrid1_Click(0);
    w->txtCredit_KeyPress();
    w->cboPay->setCurrentText(QStringLiteral("RT"));
    w->cboPay_LostFocus();
    w->cbocharge->setEditText(QStringLiteral("306"));
    w->cbocharge_LostFocus();
    w->cmdSave_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const RecordSet line = row("s1", "itemid = ?", {m_old});
    EXPECT_EQ(line.text("Sname"), "Transfer to 306");
    EXPECT_EQ(line.text("scode"), "SPT05");
    EXPECT_EQ(line.date("date"), QDate(2026, 12, 10));
    const RecordSet in = row("s1", "roomno = 306 AND scode = 'n'");
    ASSERT_FALSE(in.isEmpty());
    EXPECT_EQ(in.date("date"), QDate(2026, 12, 10));
    EXPECT_EQ(in.money("ammount"), M("500"));
    EXPECT_EQ(in.text("Sname"), "Transfer from 305");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Front Office Rebill' AND fldDate = ?",
                    {QDate(2026, 12, 17)}),
              1);
}

// The rebill run by real keys as the clerk runs it: the room typed and
// Enter (the business date's lines, whatever day the picker shows), a row
// clicked, Enter on the amount, the pay mode walked to by the Down key and
// Enter, the account typed and Enter, Enter on Save. The line changes only
// in its pay word, code, text and user; the card's four rows read back whole.
TEST_F(RebillBackWindowTest, ACardRebillRunByKeysWritesTheLineAndItsFourRows)
{
    frmFrontRebillBack& w = test::openForm<frmFrontRebillBack>();
    QApplication::setActiveWindow(w.window());
    w.dtpkdate->setDate(QDate(2026, 12, 10));
    w.txtRoomSearch->setFocus();
    test::settle();
    QTest::keyClicks(w.txtRoomSearch, "305");
    QTest::keyClick(w.txtRoomSearch, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_EQ(w.DataGrid1->item(0, 5)->text(), "1000");
    const qint64 id = w.DataGrid1->item(0, 0)->text().toLongLong();
    seed("UPDATE s1 SET name = 'JOHN SMITH' WHERE itemid = ?", {id});
    const QString before = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}).value(0);
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                      w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 4)).center());
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.txtCredit);
    EXPECT_EQ(w.txtCredit->text(), "1000");
    QTest::keyClick(w.txtCredit, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
    while (w.cboPay->currentText() != QLatin1String("Card") && w.cboPay->currentIndex() < w.cboPay->count() - 1)
        QTest::keyClick(w.cboPay, Qt::Key_Down);
    ASSERT_EQ(w.cboPay->currentText(), "Card");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(w.cmdSave->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), w.cbocharge);
    EXPECT_TRUE(w.cbocharge->isVisible());
    QTest::keyClicks(w.cbocharge, "AMEX CARD");
    test::keyAsTyped(w.cbocharge, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none") << " "
        << w.cbocharge->currentText().toStdString() << " popup " << (QApplication::activePopupWidget() != nullptr);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    QTest::keyClick(w.cmdSave, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    const QString after = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}).value(0);
    const QStringList changed = test::changedColumns(before, after);
    for (const char* col : {"sname=", "payment=", "scode="})
        EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const QString& c) { return c.startsWith(col); }))
            << col << " in " << changed.join(", ").toStdString();
    for (const QString& c : changed)
        EXPECT_TRUE(c.startsWith("sname=") || c.startsWith("payment=") || c.startsWith("scode=") || c.startsWith("trno="))
            << c.toStdString();
    EXPECT_EQ(row("s1", "itemid = ?", {id}).text("Sname"), "Charge to AMEX CARD");
    EXPECT_EQ(row("s1", "itemid = ?", {id}).text("payment"), "Card");
    EXPECT_EQ(row("s1", "itemid = ?", {id}).text("scode"), "SP006");
    const QString billno = row("s1", "itemid = ?", {id}).text("billno");
    const QString tail = QStringLiteral(" | ref=305 | bill_no=%1 | by=Charge | date=12/17/2026 | type=FOOD | fldshiftid=%2")
                             .arg(billno)
                             .arg(clerk().shiftId);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT AC_NO, AC_NAME, DR, CR, PERTICULAR, Card, CR_Type, LedgerType, REF, BILL_NO, "
                               "BY, DATE, TYPE, fldShiftId FROM city WHERE S1Id = ? ORDER BY ItemId",
                               {id}),
              (QStringList{"ac_no=HA0001 | ac_name=AMEX CREDIT CARD | dr=1000 | cr=0 | "
                           "perticular=CITY BANK LIMITED (CARD) | card=AMEX CARD | cr_type=NULL | "
                           "ledgertype=Credit Card" + tail,
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | dr=1000 | cr=0 | perticular=JOHN SMITH | "
                           "card=AMEX CREDIT CARD | cr_type=NULL | ledgertype=Credit Card" + tail,
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | dr=0 | cr=35 | "
                           "perticular=AMEX CREDIT CARD (Bank Commission 3.50%) | card=AMEX CREDIT CARD | "
                           "cr_type=ADJUSTMENT | ledgertype=Credit Card" + tail,
                           "ac_no=HA0131 | ac_name=AMEX CARD | dr=1000 | cr=0 | perticular=AMEX CARD | "
                           "card=AMEX CREDIT CARD | cr_type=NULL | ledgertype=Credit Card" + tail}));
    // Back at the opening: the business date's lines, nothing held, the
    // room box empty.
    EXPECT_EQ(w.dtpkdate->date(), QDate(2026, 12, 17));
    EXPECT_TRUE(w.txtId->text().isEmpty());
    EXPECT_TRUE(w.txtRoomSearch->text().isEmpty());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.cbocharge->isVisible());
}

// Enter in the pay-mode box with no mode chosen: Save is enabled, and
// leaving the box says the pay type is empty and sends the focus to Refresh.
TEST_F(RebillBackWindowTest, AnEmptyPayModeLeftByEnterSendsTheClerkToRefresh)
{
    frmFrontRebillBack& w = test::openForm<frmFrontRebillBack>();
    QApplication::setActiveWindow(w.window());
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                      w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 4)).center());
    test::settle();
    QTest::keyClick(w.txtCredit, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
    ASSERT_EQ(w.cboPay->currentIndex(), -1);
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"PAY: Pay Type Is Empty"});
    EXPECT_EQ(QApplication::focusWidget(), w.cmdRef);
    EXPECT_TRUE(w.cmdSave->isEnabled());
}

// "RT" offers every room in house in ascending order, the house account's
// room among them (only the newer rebill leaves that one out), and a
// payment transferred to it by the keys lands on its folio.
TEST_F(RebillBackWindowTest, TheRoomTransferOffersEveryRoomInHouseTheHouseAccountToo)
{
    addGuestRoom(2000);
    addGuestRoom(102);
    frmFrontRebillBack& w = test::openForm<frmFrontRebillBack>();
    QApplication::setActiveWindow(w.window());
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                      w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 4)).center());
    test::settle();
    const qint64 id = w.DataGrid1->item(0, 0)->text().toLongLong();
    QTest::keyClick(w.txtCredit, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
    while (w.cboPay->currentText() != QLatin1String("RT") && w.cboPay->currentIndex() < w.cboPay->count() - 1)
        QTest::keyClick(w.cboPay, Qt::Key_Down);
    ASSERT_EQ(w.cboPay->currentText(), "RT");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cbocharge);
    QStringList offered;
    for (int i = 0; i < w.cbocharge->count(); ++i)
        offered << w.cbocharge->itemText(i);
    EXPECT_EQ(offered, (QStringList{"102", "305", "2000"}));
    while (w.cbocharge->currentText() != QLatin1String("2000") && w.cbocharge->currentIndex() < w.cbocharge->count() - 1)
        QTest::keyClick(w.cbocharge, Qt::Key_Down);
    ASSERT_EQ(w.cbocharge->currentText(), "2000");
    test::keyAsTyped(w.cbocharge, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(w.cmdSave, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(row("s1", "itemid = ?", {id}).text("Sname"), "Transfer to 2000");
    const RecordSet in = row("s1", "roomno = 2000 AND scode = 'n'");
    ASSERT_FALSE(in.isEmpty());
    EXPECT_EQ(in.money("ammount"), M("1000"));
}

// With no payment line on the business date the window still lets a line
// of the day listed by "&Show Data" be picked: the older window's list is
// never disabled.
TEST_F(RebillBackWindowTest, ALineOfAnotherDayIsPickedWhenTheBusinessDateHasNone)
{
    seed("DELETE FROM s1 WHERE itemid <> ?", {m_old});
    frmFrontRebillBack& w = test::openForm<frmFrontRebillBack>();
    QApplication::setActiveWindow(w.window());
    test::settle();
    ASSERT_EQ(w.DataGrid1->rowCount(), 0);
    w.dtpkdate->setDate(QDate(2026, 12, 10));
    QTest::mouseClick(w.cmdShow, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                      w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 4)).center());
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), w.txtCredit);
    EXPECT_EQ(w.txtCredit->text(), "500");
    EXPECT_EQ(w.txtId->text(), QString::number(m_old));
    EXPECT_EQ(w.lblPayStyle->text(), row("s1", "itemid = ?", {m_old}).text("payment"));
}

// "&Refresh" with a line picked and another day shown: the window closes
// and a fresh one opens on the business date's lines, nothing picked,
// Save disabled; nothing is written.
TEST_F(RebillBackWindowTest, RefreshOpensAFreshWindowOnTheBusinessDatesLines)
{
    windows::open(QStringLiteral("frmFrontRebillBack"));
    QPointer<frmFrontRebillBack> old = static_cast<frmFrontRebillBack*>(forms::findInstance(typeid(frmFrontRebillBack)));
    ASSERT_FALSE(old.isNull());
    QApplication::setActiveWindow(old->window());
    old->dtpkdate->setDate(QDate(2026, 12, 10));
    old->cmdShow_Click();
    old->DataGrid1_Click(0);
    ASSERT_FALSE(old->txtId->text().isEmpty());
    const QStringList before = test::storedRows(database(), "SELECT * FROM s1 ORDER BY itemid");
    QTest::mouseClick(old->cmdRef, Qt::LeftButton);
    test::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    auto* w = static_cast<frmFrontRebillBack*>(forms::findInstance(typeid(frmFrontRebillBack)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(w->dtpkdate->date(), QDate(2026, 12, 17));
    ASSERT_EQ(w->DataGrid1->rowCount(), 1);
    EXPECT_EQ(w->DataGrid1->item(0, 5)->text(), "1000");
    EXPECT_TRUE(w->txtId->text().isEmpty());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 ORDER BY itemid"), before);
}
