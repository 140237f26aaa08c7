// The table-booking form's advance box takes whole poisa: "1500.755" would
// debit the company 1500.755. It is refused naming the box at the save and
// at the modify, before anything is written.

#include "orderfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace hotel;
using namespace hotel::outlets;

TEST_F(OrderTest, TheBookingAdvanceIsRefusedPastThePoisaNamingItsBox)
{
    auto& w = form<frmRestAdvance>();
    w.cmdNew_Click();
    w.txtTableNo->setText("T-4");
    w.txtTime->setText("7 PM");
    w.txtGuestName->setText("Guest");
    w.txtCompany->setEditText("ACME LTD");
    setBookingNoteText(w.txtRemarks, "Birthday");
    w.cboPay->setCurrentText("Cash");
    w.cboPay_LostFocus();
    for (const char* typed : {"1500.755", "0.001"}) {
        SCOPED_TRACE(typed);
        w.txtAdvancePayment->setText(typed);
        prompts.clear();
        w.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(),
                  "Advance Payment must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");
        EXPECT_EQ(w.focusWidget(), w.txtAdvancePayment);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    w.txtAdvancePayment->setText("1500.75");
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
}
