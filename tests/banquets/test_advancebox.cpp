// The banquet advance's amount box takes whole poisa: "12.345" is refused
// naming the box and the pay modes stay hidden.

#include "banquetfixture.h"

#include "banquets/windows/frmadvpayhall.h"
#include "desktop/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace hotel;

TEST_F(BanquetTest, TheAdvanceAmountIsRefusedPastThePoisaNamingItsBox)
{
    frmadvpayhall& adv = form<frmadvpayhall>();
    // The business date in the workstation's short date form.
    EXPECT_EQ(adv.Label6->text(), "01/05/2026");
    for (const char* typed : {"12.345", "5000.001"}) {
        SCOPED_TRACE(typed);
        adv.txtAmount->setText(typed);
        prompts.clear();
        adv.txtAmount_Enter();
        EXPECT_EQ(prompts.lastText(), "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");
        EXPECT_FALSE(adv.optcash->isVisibleTo(&adv));
    }
    adv.txtAmount->setText("5000.50");
    adv.txtAmount_Enter();
    EXPECT_TRUE(adv.optcash->isVisibleTo(&adv));
    forms::unloadAll();
}
