// The banquet billing windows' captions, each window's as one table: the
// window's title, its labels, buttons, frames and grid headings as the
// cashier reads them (misspellings kept, and the blanks the titles carry).

#include "billfixture.h"

#include "banquets/windows/frmfunbillprint.h"
#include "banquets/windows/frmfunbillprintdup.h"
#include "banquets/windows/frmfunbillreceive.h"
#include "banquets/windows/frmfundel.h"
#include "banquets/windows/frmfunreppara.h"
#include "desktop/forms.h"
#include "support/captions.h"

using namespace hotel;
using namespace hotel::banquets;
using hotel::test::expectCaptions;

// Opens each banquet billing window through form<>() and compares its visible texts with a table
// of control name and caption pairs. Pairs with an empty name hold the window's own texts, and a
// grid's name is repeated for each of its headings. TearDown unloads the forms before the base
// fixture goes down, so no window is left loaded over a fixture that is gone, and the next test
// starts with fresh ones.
class BillCaptions : public BillTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        BillTest::TearDown();
    }
};

TEST_F(BillCaptions, TheBillPrintWindowCarriesItsCaptions)
{
    // Two texts are filed under the empty name, one with two leading blanks and one without, and
    // both must be present. The ampersands mark the keyboard shortcuts and belong to the expected
    // caption, so moving one changes the key and fails the test.
    expectCaptions(&form<frmFunBillPrint>(),
                   {{"", "  Function Bill Print"}, {"", "Function Bill Print"}, {"grdFun", "Funtion NO"},
                    {"grdFun", "Total Price"}, {"txtdis(0)", "Discount % "}, {"txtdis(1)", "Dis. Amount "},
                    {"cmdDiscount", "With Discount"}, {"cmdService", "Service"}, {"cmdTax", "VAT"},
                    {"cmdNone", "&None"}, {"cmdpreview", "&Preview"}, {"cmdMoneyReceipt", "&Money Receipt"},
                    {"cmdCancel", "&Cancel"}, {"cmdClose", "C&lose"}});
}

TEST_F(BillCaptions, TheReceiveAndTheRebillWindowsCarryTheirCaptions)
{
    // Receiving and reposting share one layout, so a single table serves both and only the title
    // varies. The list is typed as Form pointers because the two windows are of different classes,
    // and the cast below tells which one is at hand.
    for (Form* w : std::initializer_list<Form*>{&form<frmFunBillReceive>(), &form<frmFunReBill>()}) {
        const bool rebill = dynamic_cast<frmFunReBill*>(w) != nullptr;
        const char* title = rebill ? "Function Bill Re Posting" : "Function Bill Receive";
        SCOPED_TRACE(title);
        // The title bar is checked exactly and apart from the table, which looks for the same text
        // under the empty name.
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(title));
        expectCaptions(w, {{"", title},
                           {"DG1", "Funtion NO"},
                           {"DG1", "Total Price"},
                           {"DG1", "Net Amount"},
                           {"DG1", "Dis. Rate"},
                           {"DG1", "Dis. Amt"},
                           {"Text1(0)", "Total Price"},
                           {"Text1(1)", "Net Amount"},
                           {"Text1(2)", "Amount"},
                           {"Text1(3)", "Discount %"},
                           {"Text1(4)", "Dis. Amt"},
                           {"Text1(5)", "Balance"},
                           {"cboPayMode", "Pay Mode"},
                           {"Label9", "Charge To"},
                           {"OptBanquet", "Banquet"},
                           {"OptConference", "Conference"},
                           {"cmdSave", "&Save"},
                           {"cmdCancel", "&Refresh"},
                           {"cmdClose", "C&lose"},
                           {"Cmddelete", "Delete"}});
    }
}

TEST_F(BillCaptions, TheSettlementDeleteWindowCarriesItsCaptions)
{
    // Three of these texts end in a blank, which is part of what is compared. Trimming either side
    // would break the match.
    expectCaptions(&form<frmFunDel>(), {{"", "Function "},
                                        {"", "Discard Function Bill Sattlement "},
                                        {"Label2", "Enter Function No: "},
                                        {"Command1", "Delete"},
                                        {"Command2", "Close"}});
}

TEST_F(BillCaptions, TheReportLauncherCarriesItsCaptions)
{
    // Captions do not follow from control names: cmdCancel reads Close here, but &Cancel in the
    // bill print window. Preview also has no shortcut mark here, though it has one there.
    expectCaptions(&form<frmFunRepPara>(), {{"", "Select Proper Parameter"},
                                            {"Label3", "Select the date"},
                                            {"Label2", "To"},
                                            {"cmdLastDate", "&Last Date"},
                                            {"cmdpreview", "Preview"},
                                            {"cmdCancel", "Close"}});
}

TEST_F(BillCaptions, TheDuplicateBillWindowCarriesItsCaptions)
{
    // Several control names recur from the bill print window with other captions, such as
    // cmdpreview, which reads &Show Duplicate Bill here. The tables therefore have to stay
    // separate.
    expectCaptions(&form<frmFunBillPrintDup>(), {{"", "  Function MISC"},
                                                 {"", "Function MISC"},
                                                 {"Label6", "Bill # :"},
                                                 {"cmdpreview", "&Show Duplicate Bill"},
                                                 {"cmdReBill", "&Rebill Posting"},
                                                 {"cmdMoneyReceipt", "&Money Receipt"},
                                                 {"cmdClose", "&Close"},
                                                 {"grdFun", "Funtion NO"},
                                                 {"grdFun", "Total Price"}});
}
