// A preview or a print made on a workstation still showing a day that
// another workstation has closed: the preview is shown (or the bill
// printed), and its audit row is dated by the business date as it stands
// when it is written, with no message telling the clerk that nothing was
// saved.

#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/windows/frmfuplicate.h"
#include "desktop/reportlaunch.h"

using namespace hotel;
using namespace hotel::folio;

namespace {

class StalePrints : public ServiceFormTest {
protected:
    void prepare() override
    {
        ServiceFormTest::prepare();
        test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
    }
    // Another workstation closes the business date: this one still shows it.
    void dayClosedElsewhere() { database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)}); }
    int auditRows(const char* action, const QDate& day)
    {
        return count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = ? AND fldDate = ?",
                     {QString::fromLatin1(action), day});
    }
};

}  // namespace

TEST_F(StalePrints, TheGuestAndCompanyBillPreviewsAreShownAndTheirRowsDatedTheOpenDay)
{
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
    frmservice& f = service();
    dayClosedElsewhere();
    prompts.clear();
    f.Text17->setText(QStringLiteral("101"));
    f.Command2_Click();
    EXPECT_EQ(report::lastRequest().templateName.isEmpty(), false);
    f.Command1_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(auditRows("Guest Bill Preview", QDate(2026, 12, 18)), 1);
    EXPECT_EQ(auditRows("Company Bill Preview", QDate(2026, 12, 18)), 1);
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 17));  // a preview does not move the workstation's day
}

TEST_F(StalePrints, TheDuplicateBillIsPrintedAndItsRowDatedTheOpenDay)
{
    ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "500")).kind, PostingResult::Saved);
    ASSERT_EQ(postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "500")).kind, PostingResult::Saved);
    frmservice& f = service();
    f.Text29->setText(QStringLiteral("CHECKOUT"));
    f.Text29_KeyPress(Qt::Key_Return);
    f.txtrrr->setText(QStringLiteral("101"));
    f.cmdCheckOut_Click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND roomno = 101"), 1);
    frmfuplicate& w = form<frmfuplicate>();
    w.cmdBillMake_Click();
    dayClosedElsewhere();
    prompts.clear();
    w.cmdguest_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(auditRows("Duplicat Bill Make (Guest)", QDate(2026, 12, 18)), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate < ?", {QDate(2026, 12, 17)}), 0);
}
