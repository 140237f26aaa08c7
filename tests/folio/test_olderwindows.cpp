// The older back-date rebill window over the front-office rebill: a picked
// day's lines, a typed account or room checked, and a line of any day
// rebilled by any user who opens it.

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
