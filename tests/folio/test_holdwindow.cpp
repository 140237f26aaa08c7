// The hold-bill receive window: a held bill picked from the grid, received
// in part by cash and then in full by card, and printed.

#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/windows/frmholdbillreceive.h"

#include <QComboBox>
#include <QTableWidget>

using namespace hotel;
using namespace hotel::folio;

class HoldWindow : public FolioTest {
protected:
    void SetUp() override
    {
        FolioTest::SetUp();
        addGuestRoom(102);
        test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
        ASSERT_EQ(postToFolio(database(), clerk(), charge(102, "SR002", "TRANS", "1500")).kind, PostingResult::Saved);
        ASSERT_EQ(holdRoomBill(database(), clerk(), 102).kind, CheckOutResult::Held);
        addAccount("HA0133", "CITY MASTER CARD");
    }
    frmHoldBillReceive& window()
    {
        windows::open(QStringLiteral("frmHoldBillReceive"));
        return form<frmHoldBillReceive>();
    }
    void receive(frmHoldBillReceive& w, const char* amount, const QString& mode, const QString& to = {})
    {
        w.DataGrid1_Click(0);
        w.txtAmount->setText(QString::fromLatin1(amount));
        w.txtAmount_LostFocus();
        w.cboPay->setEditText(mode);
        w.cboPay_KeyPress(Qt::Key_Return);
        if (!to.isEmpty())
            w.cbocharge->setEditText(to);
        w.cmdSave_Click();
    }
};

TEST_F(HoldWindow, AHeldBillIsReceivedInPartByCashThenInFullByCardAndLeavesTheList)
{
    frmHoldBillReceive& w = window();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_EQ(w.DataGrid1->item(0, 6)->text(), "1500.00");

    prompts.answer(ui::Answer::Yes);  // "Amount Is not Full." -> receive the part
    receive(w, "500", "Cash");
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_EQ(w.DataGrid1->item(0, 6)->text(), "1000.00");
    EXPECT_FALSE(w.cmdSave->isEnabled());

    receive(w, "1000", "Credit Card", "CITY MASTER CARD");
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    EXPECT_EQ(w.DataGrid1->rowCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 3);
    EXPECT_EQ(roomBalance(database(), 2000).balance(), Money());

    w.txtHollRegNo->setText(rcardOf(102));
    w.txtHollRegNo_KeyPress(Qt::Key_Return);
    w.cmdpreview_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forTotalBill")), "1500.00");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forBalanceAmount")), "0.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'"), 1);
}

TEST_F(HoldWindow, AnAmountAboveWhatIsHeldOrNotAboveZeroIsRefused)
{
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    for (const char* a : {"1500.01", "0", "-5"}) {
        SCOPED_TRACE(a);
        w.txtAmount->setText(QString::fromLatin1(a));
        w.txtAmount_LostFocus();
        EXPECT_TRUE(w.txtAmount->text().isEmpty());
        EXPECT_FALSE(w.cboPay->isEnabled());
    }
    EXPECT_EQ(prompts.lastText(), "Please put an amount above 0");
}
