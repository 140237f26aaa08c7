// The cashier's and the city ledger's money boxes take whole poisa: "12.345"
// is refused naming the box, kept for the clerk to mend, and nothing is
// written.

#include "accountsfixture.h"

#include "accounts/windows/frmcitycollection.h"
#include "accounts/windows/frmcreditentry.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace hotel;

TEST_F(AccountsTest, TheCashiersAndTheCollectionsMoneyBoxesRefuseAnAmountPastThePoisa)
{
    frmcreditentry& entryForm = hotel::test::openForm<frmcreditentry>();
    entryForm.txtAmount->setText("12.345");
    prompts.clear();
    entryForm.txtAmount_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");
    EXPECT_EQ(entryForm.txtAmount->text(), "12.345");
    prompts.clear();
    entryForm.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");

    frmCityCollection& collection = hotel::test::openForm<frmCityCollection>();
    collection.txtLedgerNo->setText("1");
    for (QLineEdit* box : {collection.txtReceivedAmt, collection.txtCommission}) {
        for (QLineEdit* b : {collection.txtReceivedAmt, collection.txtCardAmount, collection.txtCommission,
                             collection.txtBadDebit, collection.txtAdjustment})
            b->setText("0");
        box->setText("0.005");
        prompts.clear();
        collection.cmdUpdate_Click();
        EXPECT_TRUE(prompts.lastText().endsWith("999999999999.99, with at most 2 decimals ...!!!"))
            << prompts.lastText().toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    forms::unloadAll();
}

// The cashier's Amount is refused at the leave and at the save when it is no
// amount above 0 in whole poisa: by the form's words for what is no number,
// and the box is emptied; naming the box otherwise, and the box keeps what
// was typed. Either way the box is marked and nothing is booked; an amount
// typed with its group comma is booked whole.
TEST_F(AccountsTest, TheCashiersAmountThatIsNoAmountIsRefusedMarkedAndNothingIsBooked)
{
    frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
    f.cmdNew_Click();
    f.cboCompany->setEditText("ACME TRADING");
    f.cboType->setCurrentIndex(f.cboType->findText("DEBIT"));
    const QString notNumeric = "Please Insert Numeric Value...Example..1340";
    const QString range = "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!";
    const struct {
        QString typed, leave;
    } cases[] = {
        {"12abc", notNumeric},
        {"1e3", notNumeric},
        {"10%", notNumeric},
        {"0.005", range},
        {"99999999999999", range},
        {"-1", range},
        {"0", "The Amount must be more than 0 ...!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        f.txtAmount->setText(c.typed);
        prompts.clear();
        f.txtAmount_LostFocus();
        EXPECT_EQ(prompts.lastText(), c.leave);
        const QString kept = c.leave == notNumeric ? QString() : c.typed;
        EXPECT_EQ(f.txtAmount->text(), kept);
        EXPECT_TRUE(entry::isMarkedRefused(f.txtAmount));
        prompts.clear();
        f.cmdSave_Click();
        if (kept.isEmpty())
            EXPECT_EQ(prompts.lastText(), "Please Insert the Proper Value......");
        else
            EXPECT_TRUE(prompts.lastText().contains("Amount")) << prompts.lastText().toStdString();
        EXPECT_EQ(f.txtAmount->text(), kept);
    }
    // Nothing typed: the form's words, and the empty box is the one marked.
    f.txtAmount->clear();
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please Insert the Proper Value......");
    EXPECT_TRUE(entry::isMarkedRefused(f.txtAmount));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);

    f.txtAmount->setText("4,500");
    prompts.clear();
    f.txtAmount_LostFocus();
    EXPECT_TRUE(prompts.lastText().isEmpty()) << prompts.lastText().toStdString();
    prompts.clear();
    f.cmdSave_Click();
    // Saved without a word: the entry is locked and its money receipt printed.
    EXPECT_TRUE(prompts.lastText().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    const QString receiptNo = database().scalar("SELECT fldReceiptNo FROM tblMoneyReceipt").toString();
    EXPECT_TRUE(receiptNo.startsWith("C")) << receiptNo.toStdString();
    EXPECT_EQ(report::lastRequest().params, Params{receiptNo});
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT DR FROM city WHERE AC_NO = 'HA0300'")), Money::fromTaka(4500));
    forms::unloadAll();
}
