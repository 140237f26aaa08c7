// The bill receive window settled by a cashier's keys and clicks: the rows a
// save writes read back whole, and a day closed meanwhile met at the save.

#include "billwindowfixture.h"

#include "banquets/windows/frmfunbillreceive.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::banquets;

namespace {

class SettlementKeysTest : public BillWindowFixture {
protected:
    // Clicks the grid's line of the function.
    static void settlementKeysPick(QTableWidget* grid, qint64 fn)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == QString::number(fn)) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualItemRect(grid->item(r, 0)).center());
                test::settle();
                return;
            }
        ADD_FAILURE() << "function " << fn << " is not listed";
    }
    // Walks the pay mode list down to the mode and confirms it with Enter.
    static void settlementKeysMode(frmFunBillReceive& w, const char* mode)
    {
        w.cboPayMode->setFocus();
        for (int k = 0; k < w.cboPayMode->count() && w.cboPayMode->currentText() != QLatin1String(mode); ++k)
            QTest::keyClick(w.cboPayMode, Qt::Key_Down);
        ASSERT_EQ(w.cboPayMode->currentText(), QLatin1String(mode));
        QTest::keyClick(w.cboPayMode, Qt::Key_Return);
        test::settle();
    }
};

TEST_F(SettlementKeysTest, ADayClosedBeforeTheSaveShowsTheWindowAfreshOnTheNewDay)
{
    addFunction(50, {{"FOOD", "LUNCH", 1000}});
    addBill(50, 1000, 0, 0, 1000);
    QPointer<frmFunBillReceive> w = &test::openForm<frmFunBillReceive>();
    QApplication::setActiveWindow(w->window());
    test::settle();
    settlementKeysPick(w->DG1, 50);
    ASSERT_EQ(w->Text1[2]->text(), "1000");
    QTest::keyClick(w->Text1[2], Qt::Key_Return);
    test::settle();
    settlementKeysMode(*w, "CASH");
    ASSERT_TRUE(w->cmdSave->isEnabled());
    day(ctx.businessDate.addDays(1));
    prompts.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Day Closed: Date already closed.Check the date"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    auto* fresh = qobject_cast<frmFunBillReceive*>(windows::instanceOf("frmFunBillReceive"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->lblDate->text(), ctx.businessDate.toString("MM/dd/yyyy"));
    EXPECT_TRUE(fresh->DG1->isEnabled()) << "the bills are picked again from the list";
    EXPECT_EQ(fresh->DG1->rowCount(), 1);
    for (QLineEdit* e : fresh->Text1)
        EXPECT_TRUE(e->text().isEmpty()) << qPrintable(e->objectName());
    EXPECT_EQ(fresh->cboPayMode->currentIndex(), -1);
    EXPECT_FALSE(fresh->cmdSave->isEnabled());
}

// A card on a routed account settled by the keys: the scheme's row, the
// bank's charge and commission rows and the account's own, then the
// settlement row, each read back whole. Only the commission row carries a
// credit type; the charge rows leave it unwritten.
TEST_F(SettlementKeysTest, ACardSettledByTheKeysWritesItsFourCityRowsAndItsSettlementRowWhole)
{
    addFunction(51, {{"FOOD", "DINNER", 10000}});
    addBill(51, 10000, 0, 0, 10000);
    frmFunBillReceive& w = test::openForm<frmFunBillReceive>();
    QApplication::setActiveWindow(w.window());
    test::settle();
    settlementKeysPick(w.DG1, 51);
    QTest::keyClick(w.Text1[2], Qt::Key_Return);
    test::settle();
    settlementKeysMode(w, "CREDIT CARD");
    ASSERT_TRUE(w.cboChargeTo->isVisible());
    ASSERT_TRUE(w.cboChargeTo->hasFocus());
    w.cboChargeTo->lineEdit()->selectAll();
    QTest::keyClicks(w.cboChargeTo, "AMEX CREDIT CARD (CBL)");
    QTest::keyClick(w.cboChargeTo, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    prompts.clear();
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Records saved successfully"});
    const QString day = ctx.businessDate.toString("MM/dd/yyyy");
    const auto cityRow = [&](const char* no, const char* name, const char* ref, const char* dr, const char* cr,
                             const char* text, const char* crType) {
        return QStringLiteral("ac_no=%1 | ac_name=%2 | ref=%3 | bill_no=51 | by=CHARGE | dr=%4 | cr=%5 | date=%6 | "
                              "card=AMEX CREDIT CARD (CBL) | perticular=%7 | type=FOOD | cr_type=%8 | "
                              "ledgertype=Credit Card")
            .arg(no, name, ref, dr, cr, day, text, crType);
    };
    const QStringList expected = {
        cityRow("HA0001", "AMEX CREDIT CARD", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
        cityRow("HA0138", "CITY BANK LIMITED (CARD)", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
        cityRow("HA0138", "CITY BANK LIMITED (CARD)", "0", "0", "350",
                "AMEX CREDIT CARD (CBL) (Bank Commission 3.50%)", "ADJUSTMENT"),
        cityRow("HA0131", "AMEX CREDIT CARD (CBL)", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
    };
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, Card, PERTICULAR, TYPE, CR_Type, "
                               "LedgerType FROM city WHERE BILL_NO = '51' ORDER BY ItemId"),
              expected);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, functionno, billtotal, billnet, amount, billdisrate, billdisamount, paymode, "
                               "chargeto, posted, rcvtime, scode, rcvuser FROM tblfunreceive WHERE functionno = 51",
                               {}, {"rcvtime"}),
              QStringList{QStringLiteral("date=%1 | functionno=51 | billtotal=10000 | billnet=10000 | amount=10000 | "
                                         "billdisrate=0 | billdisamount=0 | paymode=CREDIT CARD | "
                                         "chargeto=AMEX CREDIT CARD (CBL) | posted=1 | rcvtime=? | scode=SF005 | "
                                         "rcvuser=CLERK")
                              .arg(day)});
}

}  // namespace
