// The older back-date rebill window over the front-office rebill: a picked
// day's lines, a typed account or room checked, the back-date right, and who
// may open it.

#include "foliofixture.h"
#include "folio/windows/frmfrontrebillback.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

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
    G().BackDateRight = 1;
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

TEST_F(RebillBackWindowTest, WithoutTheBackDateRightAnEarlierLineIsRefusedAndOnlyCorrectorsOpenIt)
{
    G().BackDateRight = 0;
    frmFrontRebillBack& w = form<frmFrontRebillBack>();
    w.dtpkdate->setDate(QDate(2026, 12, 10));
    w.cmdShow_Click();
    w.DataGrid1_Click(0);
    w.cboPay->setCurrentText(QStringLiteral("Cash"));
    w.cboPay_LostFocus();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(row("s1", "itemid = ?", {m_old}).text("Sname"), "Line");
    w.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    windows::open(QStringLiteral("frmFrontRebillBack"));
    EXPECT_EQ(forms::findInstance(typeid(frmFrontRebillBack)), nullptr);
    EXPECT_EQ(prompts.lastText(), "Sorry, you have no permission to modify the guest ledger...!!!");
    database().exec("UPDATE tbluser SET status = 'Administrator' WHERE user_id = 'CLERK'");
    windows::open(QStringLiteral("frmFrontRebillBack"));
    EXPECT_NE(forms::findInstance(typeid(frmFrontRebillBack)), nullptr);
}
