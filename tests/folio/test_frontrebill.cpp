// The front-office rebill: a payment line of the day given a new pay mode,
// its city rows replaced, a transfer-in line kept to one per paying line.

#include "foliofixture.h"
#include "folio/frontrebill.h"
#include "folio/windows/frmfrontrebill.h"
#include "support/captions.h"
#include "support/storedrows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::folio;

namespace {

class FrontRebillTest : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(305);
        addGuestRoom(204);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(305, "Cash", "SP004", "4000")).kind, PostingResult::Saved);
        m_line = database().scalar("SELECT itemid FROM s1 WHERE roomno = 305 AND scode = 'SP004'").toLongLong();
        addAccount("HA0131", "AMEX CARD", 2.5);
        addAccount("HA0116", "BKASH", 0.0, "M-Banking");
        addAccount("HA0200", "ACME LTD", 0.0, "Company Credit");
    }
    RebillResult rebill(const char* mode, const char* to = "")
    {
        return saveRebill(database(), clerk(), {m_line, QString::fromLatin1(mode), QString::fromLatin1(to)});
    }
    QStringList cityRows()
    {
        RecordSet rs = database().query("SELECT AC_NO, DR, CR, BY FROM city ORDER BY ItemId");
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4").arg(rs.text(0), rs.money(1).toString(), rs.money(2).toString(), rs.text(3));
        return out;
    }
    // The line's city rows by account, name, text, card and ledger type.
    QStringList cardRowTexts()
    {
        const RecordSet city = database().query(
            "SELECT AC_NO, AC_NAME, PERTICULAR, Card, LedgerType FROM city WHERE S1Id = ? ORDER BY ItemId", {m_line});
        QStringList out;
        for (int i = 0; i < city.rowCount(); ++i)
            out << QStringList{variantText(city.at(i, "AC_NO")), variantText(city.at(i, "AC_NAME")),
                               variantText(city.at(i, "PERTICULAR")), variantText(city.at(i, "Card")),
                               variantText(city.at(i, "LedgerType"))}
                       .join(" | ");
        return out;
    }
    qint64 m_line = 0;
};

}  // namespace

TEST_F(FrontRebillTest, TodaysCashRebilledToACardWritesTheFourRows)
{
    ASSERT_EQ(rebillLines(database(), QDate(2026, 12, 17)).size(), 1);
    ASSERT_EQ(rebill("Card", "AMEX CARD").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(), (QStringList{"HA0001 4000 0 Charge", "HA0138 4000 0 Charge", "HA0138 0 100 Charge",
                                       "HA0131 4000 0 Charge"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {m_line}), 4);
    // Each row's names and texts: the scheme row the bank's, the bank's debit
    // and the chosen account's the paying line's guest, the commission the
    // chosen account's name with its rate.
    // The line keeps the guest as the form showed it, and so do the rows.
    EXPECT_EQ(variantText(database().scalar("SELECT name FROM s1 WHERE itemid = ?", {m_line})), "MR.  JOHN  SMITH\n");
    const QString guest = QStringLiteral("MR.  JOHN  SMITH\n");
    EXPECT_EQ(cardRowTexts(), (QStringList{"HA0001 | AMEX CREDIT CARD | CITY BANK LIMITED (CARD) | AMEX CARD | Credit Card",
                                   "HA0138 | CITY BANK LIMITED (CARD) | " + guest + " | AMEX CARD | Credit Card",
                                   "HA0138 | CITY BANK LIMITED (CARD) | AMEX CARD (Bank Commission 2.50%) | AMEX CARD | Credit Card",
                                   "HA0131 | AMEX CARD | " + guest + " | AMEX CARD | Credit Card"}));
    RecordSet l = row("s1", "itemid = ?", {m_line});
    EXPECT_EQ(l.text("scode"), "SP006");
    EXPECT_EQ(l.text("payment"), "Card");
    EXPECT_EQ(l.text("Sname"), "Charge to AMEX CARD");
    EXPECT_EQ(l.money("credit"), M("4000"));

    // Back to cash: the card rows go.
    ASSERT_EQ(rebill("Cash").kind, RebillResult::Saved);
    EXPECT_TRUE(cityRows().isEmpty());
}

// The NEXUS card is charged its fixed 3.50 % whatever its account records,
// the commission named by the scheme; this rate is the front office's own.
TEST_F(FrontRebillTest, ANexusCardTakesItsFixedRateWhateverItsAccountRecords)
{
    addAccount("HA0124", "DBBL NEXUS", 2.5);
    ASSERT_EQ(rebill("Card", "DBBL NEXUS").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(), (QStringList{"HA0007 4000 0 Charge", "HA0024 4000 0 Charge", "HA0024 0 140 Charge",
                                       "HA0124 4000 0 Charge"}));
    const QString guest = QStringLiteral("MR.  JOHN  SMITH\n");
    EXPECT_EQ(cardRowTexts(),
              (QStringList{"HA0007 | NEXUS CREDIT CARD | CITY BANK LIMITED (CARD) | DBBL NEXUS | Credit Card",
                           "HA0024 | DUTCH BANGLA BANK LTD. (CARD) | " + guest + " | DBBL NEXUS | Credit Card",
                           "HA0024 | DUTCH BANGLA BANK LTD. (CARD) | NEXUS CREDIT CARD (Bank Commission 3.50%) | DBBL NEXUS | Credit Card",
                           "HA0124 | DBBL NEXUS | " + guest + " | DBBL NEXUS | Credit Card"}));
}
// A rate of more than two places is used as the account records it: 4,000 at
// 2.125 % is a commission of 85.00 (a rate cut to 2.12 first would give
// 84.80); only the commission's text shows the rate to two places, 2.13.
TEST_F(FrontRebillTest, ARateOfThreePlacesWorksTheCommissionWhole)
{
    database().exec("UPDATE ca_list SET CA_ADJUST = 2.125 WHERE CA_NO = 'HA0131'");
    ASSERT_EQ(rebill("Card", "AMEX CARD").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(), (QStringList{"HA0001 4000 0 Charge", "HA0138 4000 0 Charge", "HA0138 0 85 Charge",
                                       "HA0131 4000 0 Charge"}));
    EXPECT_EQ(cardRowTexts().value(2),
              "HA0138 | CITY BANK LIMITED (CARD) | AMEX CARD (Bank Commission 2.13%) | AMEX CARD | Credit Card");
}

TEST_F(FrontRebillTest, MobileBankingIsStoredAsACompanyCredit)
{
    ASSERT_EQ(rebill("M-Banking", "BKASH").kind, RebillResult::Saved);
    RecordSet l = row("s1", "itemid = ?", {m_line});
    EXPECT_EQ(l.text("payment"), "Com");
    EXPECT_EQ(l.text("scode"), "SP007");
    EXPECT_EQ(l.text("Sname"), "Credit to BKASH");
    EXPECT_EQ(database().scalar("SELECT LedgerType FROM city").toString(), "Company Credit");
    EXPECT_EQ(database().scalar("SELECT PERTICULAR FROM city").toString(), "Company Credit Payment");
}

TEST_F(FrontRebillTest, RTSavedTwiceKeepsOneTransferInLineAndLeavingRTRemovesIt)
{
    ASSERT_EQ(rebill("RT", "204").kind, RebillResult::Saved);
    ASSERT_EQ(rebill("RT", "204").kind, RebillResult::Saved);
    RecordSet in = row("s1", "roomno = 204 AND scode = 'n'");
    ASSERT_EQ(in.rowCount(), 1);
    EXPECT_EQ(in.money("ammount"), M("4000"));
    EXPECT_EQ(in.integer("sel"), 305);
    EXPECT_EQ(in.integer("paid_out"), 1);
    ASSERT_EQ(rebill("Cash").kind, RebillResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204"), 0);
}

// With no line, an unknown account or room nothing is written; with no pay
// mode the line and its city rows stay and the audit row alone is written,
// its pay mode empty after "-To-".
TEST_F(FrontRebillTest, ASaveWithoutPayModeWritesOnlyItsAuditRowAndWithoutLineNothing)
{
    EXPECT_EQ(saveRebill(database(), clerk(), {0, "Cash", ""}).kind, RebillResult::NothingChosen);
    EXPECT_EQ(rebill("Com", "NOBODY").kind, RebillResult::NoAccount);
    EXPECT_EQ(rebill("RT", "999").kind, RebillResult::NoReceivingStay);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Front Office Rebill'"), 0);
    const RecordSet before = row("s1", "itemid = ?", {m_line});
    EXPECT_EQ(rebill("").kind, RebillResult::Saved);
    const RecordSet after = row("s1", "itemid = ?", {m_line});
    for (const char* column : {"scode", "payment", "Sname", "TRno"})
        EXPECT_EQ(variantText(after.value(column)), variantText(before.value(column))) << column;
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 1);
    const RecordSet audit = row("tblAudit", "fldDetails = 'Front Office Rebill'");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldAction"), "Room No.: 305, Bill No.: " + before.text("billno").trimmed() + ", Amount: 4000");
    EXPECT_EQ(audit.text("fldWhat"), "Pamode: Cash-To- And " + before.text("Sname") + "-To-");
}

TEST_F(FrontRebillTest, TheWindowRebillsTheChosenLineToTheChosenCard)
{
    frmFrontRebill& w = form<frmFrontRebill>();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.txtCredit->text(), "4000");
    w.txtCredit_KeyPress();
    w.cboPay->setCurrentText(QStringLiteral("Card"));
    w.cboPay_LostFocus();
    w.cbocharge->setCurrentText(QStringLiteral("AMEX CARD"));
    w.cmdSave_Click();
    EXPECT_EQ(cityRows(), (QStringList{"HA0001 4000 0 Charge", "HA0138 4000 0 Charge", "HA0138 0 100 Charge",
                                       "HA0131 4000 0 Charge"}));
    EXPECT_EQ(w.txtId->text(), "");
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

// The Charge To entry is read again as the box is left: a room checked out,
// or an account renamed, at another workstation since the list was read is
// refused there, the box left with no entry; Save stays enabled.
TEST_F(FrontRebillTest, AChargeToReleasedSinceTheListWasReadIsRefusedAsTheBoxIsLeft)
{
    frmFrontRebill& w = form<frmFrontRebill>();
    w.DataGrid1_Click(0);
    w.txtCredit_KeyPress();
    struct Case {
        const char* mode;
        const char* entry;
        const char* elsewhere;
        const char* refusal;
    };
    const Case cases[] = {
        {"RT", "204", "UPDATE rlist SET gust = 0 WHERE Room_No = 204", "EMPTY: This Room no. is not Exsist or Checked Out."},
        {"Com", "ACME LTD", "UPDATE ca_list SET CA_NAME = 'ACME LIMITED' WHERE CA_NO = 'HA0200'",
         "COMPANY NAME: This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        prompts.clear();
        w.cboPay->setCurrentText(QString::fromLatin1(c.mode));
        w.cmdSave->setEnabled(true);
        w.cboPay_LostFocus();
        w.cbocharge->setCurrentIndex(w.cbocharge->findText(QString::fromLatin1(c.entry)));
        ASSERT_GE(w.cbocharge->currentIndex(), 0);
        w.cbocharge_LostFocus();
        EXPECT_TRUE(::shownMessagesOf(prompts).isEmpty());
        database().exec(QString::fromLatin1(c.elsewhere));
        w.cbocharge_LostFocus();
        EXPECT_EQ(::shownMessagesOf(prompts), QStringList{QString::fromLatin1(c.refusal)});
        EXPECT_EQ(w.cbocharge->currentIndex(), -1);
        EXPECT_TRUE(w.cmdSave->isEnabled());
    }
}

// The window's captions, the list's headings and the pay words in order.
TEST_F(FrontRebillTest, TheWindowCarriesItsCaptions)
{
    frmFrontRebill& w = form<frmFrontRebill>();
    hotel::test::expectCaptions(&w, {{"", "Front Office Rebill ..."},
                                     {"", "IdNumber"},
                                     {"", "Date"},
                                     {"", "Bill No"},
                                     {"", "Room #"},
                                     {"", "Payment Details"},
                                     {"", "Amount"},
                                     {"", "Pay Mode"},
                                     {"", "CR. Amount "},
                                     {"", "Pay Mode "},
                                     {"", "Charge To "},
                                     {"", "Enter The Room #"},
                                     {"", "&Save"},
                                     {"", "&Refresh"},
                                     {"", "&Close"}});
    QStringList words;
    for (int i = 0; i < w.cboPay->count(); ++i)
        words << w.cboPay->itemText(i);
    EXPECT_EQ(words, (QStringList{"Cash", "Card", "Com", "RT", "FC", "M-Banking"}));
    EXPECT_FALSE(w.cboPay->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

// The window as the clerk walks it with the keys: the line clicked, Enter
// in the amount, a pay word chosen and Enter. Leaving the pay-mode box empty
// says so and goes to Refresh (Save already enabled by the Enter); "Card"
// offers the card accounts by name with the first chosen; "Cash" after it
// hides the box and keeps its entry; "RT" offers every in-house room but
// 2000, the line's own room too, in room order; an account whose name holds
// an apostrophe passes the check as the box is left.
TEST_F(FrontRebillTest, TheKeysWalkTheLineThePayWordAndItsChargeTo)
{
    addGuestRoom(2000);
    addGuestRoom(110);
    addAccount("HA0120", "BRAC CARD", 0.0);
    addAccount("HA0300", "O'NEIL TRADERS", QVariant(), "Company Credit");
    frmFrontRebill& w = hotel::test::openForm<frmFrontRebill>();
    QWidget* top = w.window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_FALSE(w.cboPay->isEnabled());
    EXPECT_TRUE(w.cbocharge->isHidden());
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.lblPayStyle->text(), "Cash");
    EXPECT_EQ(w.focusWidget(), w.txtCredit);
    QTest::keyClick(w.txtCredit, Qt::Key_Return);
    ASSERT_TRUE(w.cboPay->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.cboPay);

    // Enter with no pay word: Save is enabled first, then the box is left.
    prompts.clear();
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    EXPECT_EQ(::shownMessagesOf(prompts), QStringList{"PAY: Pay Type Is Empty"});
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.cmdRef);

    const struct {
        const char* word;
        QStringList offered;  // empty: the box hidden
        const char* kept;     // the entry the box holds then
    } cases[] = {
        {"Card", {"AMEX CARD", "BRAC CARD"}, "AMEX CARD"},
        {"Cash", {}, "AMEX CARD"},
        {"RT", {"110", "204", "305"}, "110"},
        {"FC", {}, "110"},
        {"Com", {"ACME LTD", "O'NEIL TRADERS"}, "ACME LTD"},
        {"M-Banking", {"BKASH"}, "BKASH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        prompts.clear();
        w.cboPay->setFocus();
        w.cboPay->setCurrentIndex(w.cboPay->findText(QString::fromLatin1(c.word)));
        QTest::keyClick(w.cboPay, Qt::Key_Return);
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(w.cbocharge->currentText(), c.kept);
        if (c.offered.isEmpty()) {
            EXPECT_TRUE(w.cbocharge->isHidden());
            EXPECT_TRUE(w.Label3->isHidden());
            EXPECT_EQ(w.focusWidget(), w.cmdSave);
            continue;
        }
        QStringList items;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            items << w.cbocharge->itemText(i);
        EXPECT_EQ(items, c.offered);
        EXPECT_FALSE(w.cbocharge->isHidden());
        EXPECT_EQ(w.focusWidget(), w.cbocharge);
    }
    // The apostrophe's account passes the check as the box is left by Enter.
    w.cbocharge->setCurrentIndex(-1);
    w.cboPay->setFocus();
    w.cboPay->setCurrentIndex(w.cboPay->findText("Com"));
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    w.cbocharge->setCurrentIndex(w.cbocharge->findText("O'NEIL TRADERS"));
    prompts.clear();
    QTest::keyClick(w.cbocharge, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(w.focusWidget(), w.cmdSave);
    EXPECT_EQ(w.cbocharge->currentText(), "O'NEIL TRADERS");
}

// The day's lines walked by the keys: each line reached shows its amount in
// the credit box as a click does, while the focus stays in the grid, the
// credit box neither entered nor left (nothing said); a click on a line
// goes on to the credit box.
TEST_F(FrontRebillTest, TheLinesWalkedByTheKeysKeepTheFocusInTheGrid)
{
    ASSERT_EQ(postToFolio(database(), clerk(), pay(204, "Cash", "SP004", "2500")).kind, PostingResult::Saved);
    frmFrontRebill& w = hotel::test::openForm<frmFrontRebill>();
    QWidget* top = w.window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    ASSERT_EQ(w.DataGrid1->rowCount(), 2);
    auto amountOf = [&](int row) { return w.DataGrid1->item(row, 5)->text(); };
    w.DataGrid1->setFocus(Qt::TabFocusReason);
    w.DataGrid1->setCurrentCell(0, 0);
    prompts.clear();
    const struct {
        Qt::Key key;
        int row;
    } walk[] = {{Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
    for (const auto& step : walk) {
        QTest::keyClick(w.DataGrid1, step.key);
        hotel::test::settle();
        EXPECT_EQ(w.DataGrid1->currentRow(), step.row);
        EXPECT_EQ(w.txtCredit->text(), amountOf(step.row));
        EXPECT_EQ(w.txtRoomNo->text(), w.DataGrid1->item(step.row, 3)->text());
        EXPECT_EQ(QApplication::focusWidget(), w.DataGrid1);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                      w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 0)).center());
    hotel::test::settle();
    EXPECT_EQ(w.txtCredit->text(), amountOf(0));
    EXPECT_EQ(QApplication::focusWidget(), w.txtCredit);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The rows a rebill writes read back whole: every card row's kind, side,
// room, bill, day, line and shift (the commission alone an adjustment), the
// paying line's user, and the transfer-in line's every column, its bill the
// one the receiving room routes its food to. A receiving room with no food
// routing takes no transfer: nothing is written and the clerk is told.
TEST_F(FrontRebillTest, TheRowsOfACardAndOfATransferAreWrittenWhole)
{
    const QString billno = row("s1", "itemid = ?", {m_line}).text("billno");
    ASSERT_EQ(rebill("Card", "AMEX CARD").kind, RebillResult::Saved);
    EXPECT_EQ(row("s1", "itemid = ?", {m_line}).text("TRno"), "CLERK");
    const RecordSet city = database().query(
        "SELECT TYPE, BY, REF, BILL_NO, DATE, S1Id, fldShiftId, CR_Type FROM city ORDER BY ItemId");
    ASSERT_EQ(city.rowCount(), 4);
    for (int i = 0; i < city.rowCount(); ++i) {
        SCOPED_TRACE(i);
        const RecordRow r = city.row(i);
        EXPECT_EQ(r.text("TYPE"), "FOOD");
        EXPECT_EQ(r.text("BY"), "Charge");
        EXPECT_EQ(r.text("REF"), "305");
        EXPECT_EQ(r.text("BILL_NO").trimmed(), billno.trimmed());
        EXPECT_EQ(r.date("DATE"), QDate(2026, 12, 17));
        EXPECT_EQ(r.integer("S1Id"), m_line);
        EXPECT_EQ(r.integer("fldShiftId"), 2);
        EXPECT_EQ(r.text("CR_Type"), i == 2 ? "ADJUSTMENT" : "");
    }

    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 204 AND SERNAME = 'FOOD'");
    ASSERT_EQ(rebill("RT", "204").kind, RebillResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    const RecordSet in = row("s1", "roomno = 204 AND scode = 'n'");
    ASSERT_EQ(in.rowCount(), 1);
    EXPECT_EQ(in.date("date"), QDate(2026, 12, 17));
    EXPECT_EQ(in.text("billno").trimmed(), rcardOf(204));
    EXPECT_EQ(in.text("name"), "JOHN SMITH");
    EXPECT_EQ(in.text("passno"), "P1234567");
    EXPECT_EQ(in.text("Sname"), "Transfer from 305");
    EXPECT_EQ(in.money("ammount"), M("4000"));
    EXPECT_EQ(in.money("credit"), Money());
    EXPECT_EQ(in.text("nat"), "BRITISH");
    EXPECT_EQ(in.integer("cto"), 1);
    EXPECT_EQ(in.integer("close"), 0);
    EXPECT_EQ(in.text("nameco"), "N/A");
    EXPECT_EQ(in.money("service"), Money());
    EXPECT_EQ(in.money("tax"), Money());
    EXPECT_EQ(in.text("trbillno").trimmed(), billno.trimmed());
    EXPECT_EQ(in.text("gtype"), "WALK-IN");
    EXPECT_EQ(in.text("userid"), "CLERK");
    EXPECT_FALSE(in.text("time").isEmpty());
    EXPECT_EQ(in.integer("sel"), 305);
    EXPECT_EQ(in.text("st"), "0");
    EXPECT_EQ(in.integer("paid_out"), 1);
    EXPECT_EQ(in.text("MgRemarks"), "N/A");
    EXPECT_EQ(in.text("GstRemarks"), "N/A");
    EXPECT_EQ(in.text("Bfast"), "N");
    // The columns the transfer-in line does not name keep the table's default.
    for (const char* column : {"DollarRate", "TRno", "CheckoRate", "payment", "Balance", "print", "fldShiftId"})
        EXPECT_TRUE(in.value(column).isNull()) << column << " = " << variantText(in.value(column)).toStdString();
    const RecordSet paying = row("s1", "itemid = ?", {m_line});
    EXPECT_EQ(paying.text("payment"), "RT");
    EXPECT_EQ(paying.text("scode"), "SPT05");
    EXPECT_EQ(paying.text("Sname"), "Transfer to 204");

    // No food routing for the receiving room: the card payment stays as it was.
    ASSERT_EQ(rebill("Card", "AMEX CARD").kind, RebillResult::Saved);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 204 AND SERNAME = 'FOOD'");
    const auto frontRebillLineWhole = [&] {
        return test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {m_line}).value(0);
    };
    const QString before = frontRebillLineWhole();
    frmFrontRebill& w = form<frmFrontRebill>();
    w.DataGrid1_Click(0);
    w.txtCredit_KeyPress();
    w.cboPay->setCurrentText(QStringLiteral("RT"));
    w.cboPay_LostFocus();
    w.cbocharge->setCurrentIndex(w.cbocharge->findText(QStringLiteral("204")));
    ASSERT_GE(w.cbocharge->currentIndex(), 0);
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(::shownMessagesOf(prompts),
              QStringList{"EMPTY: This room has no routing for its food charges; nothing was changed."});
    EXPECT_EQ(test::changedColumns(before, frontRebillLineWhole()), QStringList{});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {m_line}), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Front Office Rebill'"), 3);
}

// The commission is the amount at the account's rate rounded once to the
// poisa, a half away from zero; an account with no rate recorded is charged
// none and its text says 0.00.
TEST_F(FrontRebillTest, TheCommissionIsRoundedOnceToThePoisa)
{
    addAccount("HA0132", "BRAC MASTER", QVariant());
    const struct {
        const char* amount;
        const char* account;
        const char* commission;
        const char* text;
    } cases[] = {
        {"1234.56", "AMEX CARD", "30.86", "AMEX CARD (Bank Commission 2.50%)"},
        {"4001", "AMEX CARD", "100.03", "AMEX CARD (Bank Commission 2.50%)"},
        {"4000", "BRAC MASTER", "0", "BRAC MASTER (Bank Commission 0.00%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(305, "Cash", "SP004", c.amount)).kind, PostingResult::Saved);
        const qint64 line = database().scalar("SELECT MAX(itemid) FROM s1").toLongLong();
        ASSERT_EQ(saveRebill(database(), clerk(), {line, "Card", QString::fromLatin1(c.account)}).kind,
                  RebillResult::Saved);
        const RecordSet comm =
            database().query("SELECT CR, PERTICULAR FROM city WHERE S1Id = ? AND CR_Type = 'ADJUSTMENT'", {line});
        ASSERT_EQ(comm.rowCount(), 1);
        EXPECT_EQ(comm.money("CR"), M(c.commission));
        EXPECT_EQ(comm.text("PERTICULAR"), c.text);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {line}), 4);
    }
}
