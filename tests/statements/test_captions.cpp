// The captions of the revenue and guest-ledger windows, a table a window:
// the window's title, its buttons, options and labels, and the format its
// date boxes show, as the hotel's staff know them (misspellings and doubled
// blanks kept).

#include "reportsfixture.h"

#include "desktop/forms.h"
#include "statements/windows/frmitemwise.h"
#include "statements/windows/frmrecappara.h"
#include "statements/windows/frmrevenuefnb.h"
#include "statements/windows/frmsalesreport.h"
#include "support/captions.h"

#include <QLineEdit>
#include <QStyle>

using namespace hotel;
using hotel::test::wrongCaptions;

namespace {

struct StatementCaptions : ReportsTest {
    // Here the report date is itself the open business day, unlike fixtures that set the date one
    // day later to have it closed.
    void prepare() override
    {
        ReportsTest::prepare();
        setBusinessDate(day);
    }
};

}  // namespace

TEST_F(StatementCaptions, TheRecapMenu)
{
    // The entry with no name holds the window's title, "=" marks a text checked without naming its
    // control, and the rest go by control name. Option5 and Option2 share one caption, so only
    // their names tell them apart. Qt reads a single & in a button's text as the shortcut mark, so
    // "F && B" shows as "F & B".
    const QStringList wrong = wrongCaptions(form<frmRecapPara>(), {
        {"", "Parameter"},
        {"=", "Select Reporting Date"},
        {"dat1", "dd-MMM-yyyy"},
        {"Option4", "Today Recap"},
        {"Option1", "&Month To Date Recap"},
        {"Option5", "&Year To Date Recap"},
        {"Option2", "&Year To Date Recap"},
        {"Option3", "&Sales Summary"},
        {"lblPW", "Password :"},
        {"cmdAudit", "Audit"},
        {"cmdRevenue", "Revenue"},
        {"cmdFNB", "F && B"},
        {"cmdPaymentReceive", "&Payment"},
        {"cmdClose", "&Close"},
    });
    // The joined list puts all the wrong captions into one failure message, so a single run shows
    // them together.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    // The password shows a star for every typed character.
    const QLineEdit* pw = form<frmRecapPara>().txtPW;
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    // The echo mode only says that the text is masked; the style picks the character and gives it
    // as a code, 42 for a star. Passing the box itself lets a style set on it count.
    EXPECT_EQ(pw->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pw), int('*'));
}

TEST_F(StatementCaptions, TheRoomAndFnbRevenueForm)
{
    // The title and the heading carry the same words but are separate entries. Their & is single,
    // unlike the recap menu's button.
    const QStringList wrong = wrongCaptions(form<frmRevenueFNB>(), {
        {"", "Room And F & B Revenue"},
        {"=", "Room And F & B Revenue"},
        {"=", "Date Between"},
        {"=", "To"},
        {"dtpFirst", "dd-MMM-yyyy"},
        {"DTPdate", "dd-MMM-yyyy"},
        {"cmdLastDate", "&Last Date"},
        {"cmdShow", "&Show"},
        {"cmdClose", "&Close"},
        {"Label3", "Processing  Data  Please  Wait.............."},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(StatementCaptions, TheSingleItemRevenueForm)
{
    // Control names are written as the form spells them, so cmdpreview and cmdPreview2 differ in
    // case as well as number.
    const QStringList wrong = wrongCaptions(form<frmItemWise>(), {
        {"", "Single Item Revenue Report"},
        {"=", "Select The Service Name"},
        {"=", "Item Name"},
        {"=", "Date between"},
        {"date1st", "dd-MMM-yyyy"},
        {"date2nd", "dd-MMM-yyyy"},
        {"cmdpreview", "&Preview"},
        {"cmdPreview2", "&Room Wise"},
        {"cmdExit", "&Cancel"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(StatementCaptions, TheGuestLedgerForm)
{
    // A control name fixes no caption across windows: cmdShow reads "&Preview" here and "&Show" on
    // the room and F & B form.
    const QStringList wrong = wrongCaptions(form<frmSalesReport>(), {
        {"", "Guest Ledger"},
        {"=", "Guest Ledger Control Sheet"},
        {"=", "Date :"},
        {"DTPdate", "dd-MMM-yyyy"},
        {"OptionGLC", "Guest ledger control (Test)"},
        {"OptionGRW", "Guest bill (Room Wise)"},
        {"cmdShow", "&Preview"},
        {"cmdClose", "&Close"},
        {"Label3", "Processing  Data  Please  Wait.............."},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
