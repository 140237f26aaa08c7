// The banquet advance's amount box takes whole poisa above 0: "12.345", 0 and
// a number below 0 are refused naming the box, a text that is no number in
// the form's words, and the pay modes stay hidden.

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
    const QString range = "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!";
    const struct {
        const char* typed;
        QString said;
    } cases[] = {{"12.345", range},
                 {"5000.001", range},
                 // A number below 0 is refused as one, not told it is no number.
                 {"-5", range},
                 {"0", "The Amount must be more than 0 ...!!!"},
                 {"12abc", "Amount should be numeric."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        adv.txtAmount->setText(c.typed);
        prompts.clear();
        adv.txtAmount_Enter();
        EXPECT_EQ(prompts.texts(), QStringList{c.said});
        EXPECT_FALSE(adv.optcash->isVisibleTo(&adv));
    }
    adv.txtAmount->setText("5000.50");
    adv.txtAmount_Enter();
    EXPECT_TRUE(adv.optcash->isVisibleTo(&adv));
    forms::unloadAll();
}
