// The SPA Guest Bill as Process shows it: previewed under the title its
// print keeps ("Restaurant Bill"), a Save as offering the bill's own heading
// as the file's name, and no blank band above its first item when
// the bill has no line of the SPA group (the printable lines start with the
// blank separators of the groups before it).

#include "spafixture.h"

#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "spa/windows/frmspaorder.h"
#include "support/windowtest.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace hotel;

class SpaBillPreview : public SpaTest {};

TEST_F(SpaBillPreview, TheBillIsSavedUnderItsHeadingAndPrintsNoBlankBandAboveItsFirstItem)
{
    frmSPAOrder& f = form<frmSPAOrder>();
    f.Form_Load();
    f.cmdNewtable_Click();
    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    ASSERT_TRUE(f.txtWaiterNo->isEnabled());
    f.txtWaiterNo->setText("7");
    f.txtWaiterNo_LostFocus();
    f.txtPAX->setText("2");
    f.txtOrderTime->setCurrentText("10:30");
    // A foot massage only: the SPA group before it has no line.
    f.txtItemCode->setText("M01");
    f.txtItemCode_LostFocus();
    f.txtOredrQty->setText("1");
    f.txtOredrQty_LostFocus();
    f.txtOrderKotNo_LostFocus();
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    f.cmdOk_Click();
    ASSERT_TRUE(f.cmdBillPrint->isEnabled());
    f.cmdBillPrint_Click();

    const QList<report::frmReportPreview*> shown = report::openPreviews();
    ASSERT_EQ(shown.size(), 1);
    report::frmReportPreview* p = shown.first();
    EXPECT_EQ(p->windowTitle(), "Restaurant Bill");
    QString offered;
    prompts.onDialog([&](QDialog& d) {
        const QStringList files = dynamic_cast<QFileDialog&>(d).selectedFiles();
        offered = files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
        return int(QDialog::Rejected);
    });
    p->cmdSavePdf_Click();
    EXPECT_EQ(offered, "SPA Guest Bill.pdf");

    // The line under the captions' rule is the first item.
    const QStringList lines = p->report().pageText(0).split(QLatin1Char('\n'));
    int captions = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String("Item / Service"))) {
            captions = i;
            break;
        }
    ASSERT_GE(captions, 0) << p->report().pageText(0).toStdString();
    int first = captions + 1;
    while (first < lines.size() && !lines[first].contains(QLatin1String("Foot Massage")))
        ++first;
    ASSERT_LT(first, lines.size()) << p->report().pageText(0).toStdString();
    for (int i = captions + 1; i < first; ++i)
        EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "a blank line above the first item:\n"
                                                   << p->report().pageText(0).toStdString();
}
