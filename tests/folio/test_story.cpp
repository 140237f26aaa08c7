// The road of a front-desk cashier: Service Entry from the room chart on room
// 101, a night's rent through its picker, a laundry adjustment, a cash and a
// card payment with their receipts, a transfer to room 205, the balances,
// and a folio number booked for a reservation.

#include "formfixture.h"
#include "folio/foliobalance.h"
#include "folio/windows/frmgroupfolio.h"

#include <QComboBox>

using namespace hotel;
using namespace hotel::folio;

using Story = ServiceFormTest;

TEST_F(Story, ACashierPostsToAFolioFromTheRoomChart)
{
    addAccount("HA0135", "VISA CREDIT CARD (BRAC)", 2.5);
    addAccount("HA0136", "VISA CREDIT CARD (CBL)", 3.0);
    database().exec("UPDATE Master SET taka = 5000, service = 10, tax = 15 WHERE roomno = 101");

    // The chart's Service Entry on room 101.
    ASSERT_TRUE(windows::open("frmservice", QVariantMap{{"tab", 0}, {"room", 101}}));
    frmservice& f = service();
    EXPECT_EQ(f.windowTitle(), "Service Information");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Text2->text(), "101");
    f.Text2_KeyPress(Qt::Key_Return);
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    EXPECT_EQ(f.txtSer->text(), "10");
    EXPECT_EQ(f.txtTax->text(), "15");

    // The night's rent through the room-rent picker, service charge and VAT on it.
    answerRoomRent(0);
    choose(f, "Option9");
    EXPECT_EQ(f.Text9->text(), "Room Rent.");
    EXPECT_EQ(f.txtbill->text(), "101");
    EXPECT_EQ(f.Text11->text(), "5000");
    f.Text11_LostFocus();
    EXPECT_EQ(f.Text16->text(), "500");
    EXPECT_EQ(f.Text15->text(), "825");
    EXPECT_EQ(f.lblTotalAmount->text(), "6325");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "6325");

    // A laundry adjustment.
    prompts.type("101");
    f.cmdDiscount_Click();
    f.Text2_KeyPress(Qt::Key_Return);
    choose(f, "Option11");
    EXPECT_EQ(f.Text9->text(), "Adj. Laundry");
    f.txtbill->setText("L-17");
    amount(f, "200");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(row("s1", "scode = 'DL002'").text("Sname"), "Adj. Laundry");
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "6072");  // 200 with its 20 and 33

    // A cash payment: the day's first receipt.
    f.cmdMore_Click();
    answerPayment([](frmpament&) {});
    choose(f, "Option8");
    amount(f, "1000");
    f.cmdSave_Click();
    EXPECT_EQ(variantText(database().scalar("SELECT MAX(fldReceiptNo) FROM tblMoneyReceipt")), "F202612170001");
    EXPECT_TRUE(report::lastDocument().text().contains("F202612170001"));

    // A card payment of 10000 on the BRAC Visa card type at 2.5 %.
    f.cmdMore_Click();
    answerPayment([](frmpament& p) {
        p.OptCard->setChecked(true);
        p.OptCard_Click();
        p.chooseInCombo1("VISA CREDIT CARD (BRAC)");
        p.txtCard1->setText("4111");
        p.txtCard2->setText("1111");
        p.txtCard3->setText("1111");
        p.txtCard4->setText("1234");
    });
    choose(f, "Option8");
    EXPECT_EQ(f.Text9->text(), " Charge to VISA CREDIT CARD (BRAC)");
    amount(f, "10000");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
    EXPECT_EQ(money("SELECT CR FROM city WHERE CR_Type = 'ADJUSTMENT'").toString(), "250");
    // The ledger's rows that name the guest keep the name as the form shows
    // it: spaced, on a line of its own.
    EXPECT_EQ(f.Text3->toPlainText(), "MR.  JOHN  SMITH\n");
    const RecordSet named = database().query(
        "SELECT AC_NO, PERTICULAR FROM city WHERE CR_Type IS NULL OR CR_Type <> 'ADJUSTMENT' ORDER BY ItemId");
    ASSERT_EQ(named.rowCount(), 3);
    for (int i = 0; i < named.rowCount(); ++i)
        EXPECT_EQ(variantText(named.at(i, "PERTICULAR")), "MR.  JOHN  SMITH\n") << variantText(named.at(i, "AC_NO")).toStdString();
    const QString card = report::lastDocument().text();
    EXPECT_TRUE(card.contains("F202612170002")) << card.toStdString();
    EXPECT_TRUE(card.contains("XXXX-XXXX-XXXX-1234"));
    EXPECT_FALSE(card.contains("4111"));
    EXPECT_TRUE(card.contains("Ten Thousand Taka Only."));

    // 3000 moved to room 205's folio.
    f.cmdMore_Click();
    answerPayment([](frmpament& p) {
        p.OptRoom->setChecked(true);
        p.OptRoom_Click();
        p.chooseInCombo1("205");
    });
    choose(f, "Option8");
    amount(f, "3000");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    // The transfer's receipt carries its own values, no card of the receipt before.
    const RecordSet transferReceipt = row("tblMoneyReceipt", "fldReceiptNo = 'F202612170003'");
    EXPECT_EQ(transferReceipt.text("OnAccountOf"), "Transfer to Room No. 205");
    EXPECT_EQ(transferReceipt.text("PayMode"), "Room Credit");

    // The balances the chart shows.
    const QHash<int, FolioBalance> b = roomBalances(database(), {101, 205});
    EXPECT_EQ(b.value(101).balance().toString(), "-7928");
    EXPECT_EQ(b.value(205).balance().toString(), "3000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Entry Form'"), 5);

    // A folio number booked for a reservation.
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(300, '0', '0', 0)");
    ASSERT_TRUE(windows::open("frmGroupFolio", QStringLiteral("00001234")));
    frmGroupFolio& g = form<frmGroupFolio>();
    EXPECT_EQ(g.cboFolio->itemText(0), "300");
    g.cboFolio->setEditText("300");
    g.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Folio has been saved ...!!!");
    EXPECT_EQ(variantText(database().scalar("SELECT Regno FROM tblFolio WHERE Roomno = 300")), "00001234");
}
