// The city-ledger windows' captions, each window's as one table: titles,
// headings, labels, options and buttons as the accounts desk reads them
// (misspellings, access letters and trailing blanks kept).

#include "accountsfixture.h"

#include "accounts/windows/accountswindows.h"
#include "accounts/windows/frmaccounts_report.h"
#include "accounts/windows/frmaccountsreport.h"
#include "accounts/windows/frmcompany.h"
#include "accounts/windows/frmcompanyentry.h"
#include "accounts/windows/frmduecardlist.h"
#include "accounts/windows/frmrefrenceentry.h"
#include "desktop/forms.h"
#include "support/captions.h"
#include "support/windowtest.h"

using namespace hotel;
using hotel::test::openForm;
using hotel::test::wrongCaptions;

namespace {

// Registers the accounts windows once the accounts are seeded. The forms are unloaded before the
// base tears down, so that no window outlives the fixture it was opened under.
class AccountCaptions : public AccountsTest {
protected:
    void prepare() override
    {
        AccountsTest::prepare();
        accounts::registerAccountsWindows();
    }
    void TearDown() override
    {
        forms::unloadAll();
        AccountsTest::TearDown();
    }
};

}  // namespace

TEST_F(AccountCaptions, TheAccountMaster)
{
    // The empty key holds the window's title. Rows keyed "=" give no control name, only the text
    // expected, while the others tie a caption to the control of that name. The blanks at the end
    // of the labels are part of what is compared.
    const QStringList wrong = wrongCaptions(openForm<frmcompany>(), {
        {"", "Company Information"},
        {"=", "Company Information (Accounts)"},
        {"=", "Company Code "},
        {"=", "Company Name "},
        {"=", "Company Address "},
        {"=", "Ledger Type "},
        {"=", "Card Commission "},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdEdit", "&Modify"},
        {"cmdUpdate", "&Update"},
        {"cmdcancle", "&Refresh"},
        {"cmdClose", "&Close"},
        {"cmdComList", "Com &List"},
    });
    // The joined list goes into the failure message, so one run names the wrong captions together
    // instead of stopping at the first.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(AccountCaptions, TheCompanyDetails)
{
    // These buttons have no access letters, unlike those of the account master. The control
    // cmdcancle occurs in both windows but reads "&Refresh" there and "Cancle" here, so the tables
    // can't share their button rows.
    const QStringList wrong = wrongCaptions(openForm<frmCompanyEntry>(), {
        {"", "New Company Entry"},
        {"=", "Company Information"},
        {"=", "Company Id. "},
        {"=", "Company Name "},
        {"=", "Address "},
        {"=", "Post Code "},
        {"=", "Phone No. "},
        {"=", "Fax No. "},
        {"=", "E-mail "},
        {"=", "Key Person "},
        {"=", "Contact Person "},
        {"=", "Sigment "},
        {"=", "Group "},
        {"=", "Rate "},
        {"cmdNew", "New"},
        {"cmdSave", "Save"},
        {"cmdEdit", "Edit"},
        {"cmdUpdate", "Update"},
        {"cmdcancle", "Cancle"},
        {"cmdClose", "Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(AccountCaptions, TheBusinessSources)
{
    // The button that reads "&Refresh" is named cmdCancel in this window, not cmdcancle, and the
    // table has no row for an update button.
    const QStringList wrong = wrongCaptions(openForm<frmRefrenceEntry>(), {
        {"", "Reference Information Entry"},
        {"=", "Business Source Entry"},
        {"=", "Reference ID: "},
        {"=", "Reference Name: "},
        {"=", "Designation: "},
        {"=", "Address: "},
        {"=", "Contact No: "},
        {"=", "Contact Person: "},
        {"=", "Remarks: "},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdEdit", "&Modify"},
        {"cmdCancel", "&Refresh"},
        {"cmdClose", "&Close"},
        {"cmdComList", "Com &List"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(AccountCaptions, TheDueCardList)
{
    // Only the title and the two buttons are compared; the cards listed are outside this test.
    const QStringList wrong = wrongCaptions(openForm<frmDueCardList>(), {
        {"", "List of Due Credit Card"},
        {"cmdOk", "&Ok"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(AccountCaptions, TheCityTransactionReport)
{
    // For the two date pickers the text compared is the display format, not a caption. This class
    // differs from the one in the next test by an underscore only, so take care which of the two a
    // change is meant for.
    const QStringList wrong = wrongCaptions(openForm<frmAccountsReport>(), {
        {"", "Transction Reports"},
        {"=", "Between"},
        {"=", "To"},
        {"DTPicker1", "dd-MMM-yyyy"},
        {"DTPicker2", "dd-MMM-yyyy"},
        {"OptAllLedger", "All Ledger"},
        {"OptCreditCard", "Credit Card"},
        {"OptCompanyCredit", "Company Credit"},
        {"OptComplementary", "Complementary"},
        {"OptHouseUse", "House Use"},
        {"OptEntertainment", "Entertainment"},
        {"OptBankCheque", "Bank Cheque"},
        {"cmdShow", "&Show"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(AccountCaptions, TheCityLedgerReports)
{
    // Every row after the title names its control, so two captions that changed places would both
    // be reported. The five blanks before "ORDER BY" belong to the frame's caption. The check box
    // is spelled chkComplementary but reads "Complimentary", whereas the option in the transaction
    // report window reads "Complementary".
    const QStringList wrong = wrongCaptions(openForm<frmAccounts_Report>(), {
        {"", "Accounts Related Reports"},
        {"optDailyTran", "TRANSACTION REPORT"},
        {"optDailyLedger", "LEDGER REPORT (CURRENT)"},
        {"OptPrevious", "LEDGER REPORT (PREVIOUS)"},
        {"optCompanyLedger", "LEDGER NAME WISE (AMOUNT)"},
        {"OptAdjustment", "LEDGER NAME WISE (ADJUSTMENT)"},
        {"OptLedgerNew", "LEDGER REPORT NEW"},
        {"OptSummaryCash", "SUMMARY CASH"},
        {"OpComGrWise", "LEDGER NAME GROUP WISE"},
        {"optLedgerSpecial", "BOOKING AGENT ADVANCE REPORT"},
        {"Label1", "1st Date"},
        {"Label2", "To"},
        {"Label3", "LEDGER NAME"},
        {"Label4", "2nd Date"},
        {"DTPicker1", "dd-MMM-yyyy"},
        {"DTPicker2", "dd-MMM-yyyy"},
        {"chkComplementary", "Complimentary"},
        {"OptByDate", "By Date"},
        {"OptAll", "All"},
        {"Frame1", "     ORDER BY"},
        {"cmdShow", "&Show"},
        {"cmdExport", "&Export"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
