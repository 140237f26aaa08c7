// The cashier's and the city ledger's money boxes take whole poisa: "12.345"
// is refused naming the box, kept for the clerk to mend, and nothing is
// written.

#include "accountsfixture.h"

#include "accounts/windows/frmcitycollection.h"
#include "accounts/windows/frmcreditentry.h"
#include "desktop/forms.h"

#include <QLineEdit>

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
        EXPECT_TRUE(prompts.lastText().endsWith("must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"))
            << prompts.lastText().toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    forms::unloadAll();
}
