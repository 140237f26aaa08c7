// The first start's business date tells when the day close takes it: the
// close takes a date only once the workstation's clock has passed it, so a
// first start on today's date cannot close that night.

#include "shell/windows/frmfirststart.h"
#include "core/helpers.h"
#include "desktop/forms.h"
#include "support/testdb.h"

#include <QDateEdit>
#include <QLabel>

using namespace hotel;
using hotel::test::DbTest;

class FirstStartWindow : public DbTest {};

TEST_F(FirstStartWindow, TheBusinessDateSaysWhenTheDayCloseTakesIt)
{
    frmFirstStart f;
    const QDate today = QDate::currentDate();
    // As it opens, on today's date: not tonight, from tomorrow on.
    EXPECT_EQ(f.dtpBusinessDate->date(), today);
    EXPECT_EQ(f.lblDateNote->text(), frmFirstStart::dateNote(today, today));
    EXPECT_TRUE(f.lblDateNote->text().contains(today.addDays(1).toString(longDateFormat())))
        << f.lblDateNote->text().toStdString();
    // The day before: the close takes it now.
    f.dtpBusinessDate->setDate(today.addDays(-1));
    EXPECT_EQ(f.lblDateNote->text(), frmFirstStart::dateNote(today.addDays(-1), today));
    EXPECT_TRUE(f.lblDateNote->text().endsWith(QLatin1String("now."))) << f.lblDateNote->text().toStdString();
    const QDate d(2026, 12, 20);
    EXPECT_EQ(frmFirstStart::dateNote(d, d),
              "The day close takes 20-Dec-2026 only once the clock has passed it, from 21-Dec-2026 on: to close it "
              "tonight, begin with the day before.");
    EXPECT_EQ(frmFirstStart::dateNote(d, d.addDays(1)), "The day close takes 20-Dec-2026 now.");
}
