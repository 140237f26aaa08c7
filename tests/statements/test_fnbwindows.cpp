#include "reportsfixture.h"

#include "desktop/forms.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "statements/windows/frmitemwise.h"
#include "statements/windows/frmrecappara.h"
#include "statements/windows/frmrevenuefnb.h"
#include "support/failing.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace hotel;

namespace {

struct FnbWindows : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(day);
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
    void choose(frmItemWise& f, const QString& text)
    {
        const int i = f.cboItemName->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        f.cboItemName->setCurrentIndex(i);
        f.cboItemName_Click();
    }
};

}  // namespace

// The period starts at the business date; "Last Date" is the day before;
// Show prints the twenty heads of the chosen period.
TEST_F(FnbWindows, TheRevenueFormPrintsThePeriod)
{
    line({.scode = "SR001", .ammount = 1234.567_tk, .date = QDate(2024, 3, 14)});
    line({.scode = "SR001", .ammount = 99, .date = QDate(2024, 3, 13)});
    // Telephone: two calls less one allowance, every figure of its row printed.
    line({.scode = "SP001", .ammount = 100, .service = 10, .tax = 16.5_tk, .date = QDate(2024, 3, 14)});
    line({.scode = "SP002", .ammount = 200, .service = 20, .tax = 33, .date = QDate(2024, 3, 14)});
    line({.scode = "DP001", .credit = 50, .service = 5, .tax = 8.25_tk, .date = QDate(2024, 3, 14)});
    frmRevenueFNB& f = form<frmRevenueFNB>();
    EXPECT_EQ(f.dtpFirst->date(), day);
    EXPECT_EQ(f.DTPdate->date(), day);
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    f.cmdLastDate->click();
    EXPECT_EQ(f.dtpFirst->date(), QDate(2024, 3, 14));
    EXPECT_EQ(f.DTPdate->date(), QDate(2024, 3, 14));
    f.cmdShow->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptFoodBeverageRevenue.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"),
              "Date  Between :  March - 14, 2024  To  March - 14, 2024");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Room Revenue"));
    EXPECT_TRUE(text.contains("1,234.57"));
    EXPECT_TRUE(text.contains("Conference Room (F & B)"));
    EXPECT_TRUE(text.contains("Misc."));
    EXPECT_FALSE(text.contains("99.00"));
    const qsizetype phone = text.indexOf("Telephone");
    ASSERT_GE(phone, 0);
    const QString phoneRow = text.mid(phone, text.indexOf(QLatin1Char('\n'), phone) - phone);
    for (const char* figure : {"300.00", "50.00", "250.00", "25.00", "41.25", "316.25"})
        EXPECT_TRUE(phoneRow.contains(QLatin1String(figure))) << figure << " in " << qPrintable(phoneRow);
    // Stored unrounded.
    EXPECT_EQ(database().query("SELECT fldGross FROM tblFNBRev WHERE fldId = 1").money(0),
              Money::parse("1234.567").value());
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Enter in the last day's box moves on to Show without running it; Enter in
// the first day's box does nothing.
TEST_F(FnbWindows, EnterInTheLastDayMovesToShowAndInTheFirstDayDoesNothing)
{
    frmRevenueFNB& f = form<frmRevenueFNB>();
    struct Case {
        QDateEdit* box;
        QWidget* focusAfter;
    };
    const Case cases[] = {{f.dtpFirst, f.dtpFirst}, {f.DTPdate, f.cmdShow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(c.box, &enter);
        EXPECT_EQ(f.focusWidget(), c.focusAfter) << (f.focusWidget() ? qPrintable(f.focusWidget()->objectName()) : "none");
        EXPECT_TRUE(report::openPreviews().isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev"), 0);
    }
    EXPECT_EQ(prompts.texts(), QStringList());
}

// A failed run shows the error and leaves neither rows nor the bar, the label
// or the hourglass behind.
TEST_F(FnbWindows, AFailedRunShowsTheErrorAndHidesTheBar)
{
    test::failWhen(database(), "INSERT", "tblFNBRev", "1 = 1");
    frmRevenueFNB& f = form<frmRevenueFNB>();
    f.cmdShow->click();
    prompts.expectError("the database refused it");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.shown().front().detail.contains("disk full")) << prompts.shown().front().detail.toStdString();
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFNBRev"), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The recap menu's "F & B" and the menus open both windows by name.
TEST_F(FnbWindows, OpenByNameAndFromTheRecapMenu)
{
    EXPECT_TRUE(windows::isInstalled("frmRevenueFNB"));
    EXPECT_TRUE(windows::isInstalled("frmItemWise"));
    form<frmRecapPara>().cmdFNB_Click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_TRUE(form<frmRevenueFNB>().isVisible());
    ASSERT_TRUE(windows::open("frmItemWise"));
    EXPECT_TRUE(form<frmItemWise>().isVisible());
}

// The services in their display order; "&Room Wise" for room rent and
// no-show only; each print takes the chosen code.
TEST_F(FnbWindows, TheSingleItemFormOffersTheServicesAndPrintsTheChosenOne)
{
    line({.scode = "SR001", .ammount = 1000});
    line({.scode = "SR001", .ammount = 400, .room = 102});
    line({.scode = "SN001", .ammount = 300, .room = 103});
    line({.scode = "SL002", .ammount = 25});
    seed("UPDATE s1 SET Sname = 'Half Day Charge' WHERE ammount = 400");
    seed("UPDATE s1 SET Sname = 'No Show Charge' WHERE scode = 'SN001'");
    frmItemWise& f = form<frmItemWise>();
    EXPECT_EQ(f.cboItemName->count(), 24);
    EXPECT_EQ(f.cboItemName->currentIndex(), -1);
    EXPECT_EQ(f.date1st->date(), day);
    EXPECT_TRUE(f.cmdPreview2->isHidden());
    // Nothing chosen prints nothing.
    f.cmdpreview->click();
    EXPECT_TRUE(report::openPreviews().isEmpty());

    choose(f, "Room Rent");
    EXPECT_FALSE(f.cmdPreview2->isHidden());
    EXPECT_EQ(f.chosenCode(), "SR001");
    choose(f, "Laundry");
    EXPECT_TRUE(f.cmdPreview2->isHidden());
    f.cmdpreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptItemWiseRev.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forServiceName"), "Laundry");
    EXPECT_TRUE(report::lastDocument().text().contains("25.00"));

    // The room-wise print is of the room rent, titled by the answer: every
    // rent line, or the half-day charges alone; the no-show item, too,
    // prints the rent, not its own lines.
    struct RoomWise {
        const char* item;
        ui::Answer answer;
        const char* title;
        QStringList shown, left;
    };
    const RoomWise cases[] = {
        {"Room Rent", ui::Answer::Yes, "Room Wise : Room Rent", {"Room 101", "1,000.00", "Room 102", "400.00"},
         {"300.00", "Room 103"}},
        {"Room Rent", ui::Answer::No, "Room Wise : Half Day Charge", {"Room 102", "400.00"},
         {"1,000.00", "Room 101", "300.00"}},
        {"No Show Charge---", ui::Answer::Yes, "Room Wise : Room Rent", {"Room 101", "1,000.00", "Room 102", "400.00"},
         {"300.00", "Room 103", "No Show"}},
        {"No Show Charge---", ui::Answer::No, "Room Wise : Half Day Charge", {"Room 102", "400.00"},
         {"1,000.00", "300.00", "No Show"}},
    };
    for (const RoomWise& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.answer == ui::Answer::Yes ? " / Yes" : " / No"));
        choose(f, c.item);
        EXPECT_FALSE(f.cmdPreview2->isHidden());
        prompts.clear();
        prompts.answer(c.answer);
        f.cmdPreview2->click();
        EXPECT_EQ(prompts.texts(), QStringList{"Yes to (Room Rent) No to (Half Day Charge)"});
        EXPECT_EQ(report::lastRequest().templateName, "rptItemWiseRevRM.rpt");
        const QString text = report::lastDocument().text();
        EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
        for (const QString& shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString& left : c.left)
            EXPECT_FALSE(text.contains(left)) << left.toStdString() << "\n" << text.toStdString();
    }
}

// The single item report as a clerk runs it: the service picked by the arrow
// keys, the last day stepped up by a key, Alt+P; the lines listed are the live ones above 0
// of that service with both ends of the range included.
TEST_F(FnbWindows, SingleItemLinesPickedByKeysListOnlyLiveLinesAboveZeroInTheRange)
{
    struct ItemLine {
        int day;
        int amount;
        const char* bfast;
        bool listed;
    };
    const ItemLine lines[] = {
        {14, 111, "N", false},  // the day before the range
        {15, 222, "N", true},   // its first day
        {16, 333, "N", true},   // its last day
        {17, 444, "N", false},  // the day after
        {15, 909, "Y", false},  // voided
        {15, 0, "N", false},    // nothing charged
        {16, -666, "N", false}, // below 0
    };
    for (const ItemLine& l : lines)
        line({.scode = "SL002", .ammount = l.amount, .date = QDate(2024, 3, l.day), .bfast = l.bfast});
    line({.scode = "SR001", .ammount = 888, .date = day});
    ASSERT_TRUE(windows::open("frmItemWise"));
    frmItemWise& f = form<frmItemWise>();
    QApplication::setActiveWindow(&f);
    f.cboItemName->setFocus();
    for (int i = 0; i < f.cboItemName->count() && f.cboItemName->currentText() != "Laundry"; ++i) {
        QTest::keyClick(f.cboItemName, Qt::Key_Down);
        if (f.cboItemName->currentText() == "Room Rent") {
            EXPECT_FALSE(f.cmdPreview2->isHidden());
        }
    }
    ASSERT_EQ(f.cboItemName->currentText(), "Laundry");
    EXPECT_TRUE(f.cmdPreview2->isHidden());
    EXPECT_EQ(f.chosenCode(), "SL002");
    QTest::keyClick(f.cboItemName, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.date1st);
    QTest::keyClick(f.date1st, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.date2nd);
    QTest::keyClick(f.date2nd, Qt::Key_Up);
    QTest::keyClick(f.date2nd, Qt::Key_Tab);
    EXPECT_EQ(f.date2nd->date(), QDate(2024, 3, 16));
    hotel::test::pressAccessLetter(f, Qt::Key_P);
    EXPECT_EQ(prompts.texts(), QStringList());
    ASSERT_FALSE(report::openPreviews().isEmpty());
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "From 15-Mar-2024 To 16-Mar-2024");
    const QString text = report::lastDocument().text();
    for (const ItemLine& l : lines) {
        const QString amount = QString::number(std::abs(l.amount)) + QStringLiteral(".00");
        if (l.amount != 0) {
            EXPECT_EQ(text.contains(amount), l.listed) << amount.toStdString() << "\n" << text.toStdString();
        }
    }
    EXPECT_FALSE(text.contains("888.00"));
    EXPECT_TRUE(text.contains(QRegularExpression("Total +555.00"))) << text.toStdString();
}

// The form's access letters as the clerk presses them: Alt+L takes the day
// before the business date, Alt+S prints that day's heads, whose grand total
// adds the groups, Alt+C closes.
TEST_F(FnbWindows, TheRevenueFormsAccessLettersRunItsButtons)
{
    line({.scode = "SR001", .ammount = 750, .date = QDate(2024, 3, 14)});
    line({.scode = "SP001", .ammount = 300, .service = 30, .tax = 49.5_tk, .date = QDate(2024, 3, 14)});
    QPointer<frmRevenueFNB> f = &test::openForm<frmRevenueFNB>();
    const auto letter = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    f->dtpFirst->setFocus();
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f->dtpFirst);
    letter(Qt::Key_L);
    EXPECT_EQ(f->dtpFirst->date(), QDate(2024, 3, 14));
    EXPECT_EQ(f->DTPdate->date(), QDate(2024, 3, 14));
    letter(Qt::Key_S);
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::lastRequest().templateName, "rptFoodBeverageRevenue.rpt");
    EXPECT_EQ(database().query("SELECT fldGross FROM tblFNBRev WHERE fldId = 1").money(0), Money::fromTaka(750));
    // The grand total adds the rooms' 750 and the telephone's 300, 30 and
    // 49.50: a gross of 1,050, a total of 1,129.50.
    const QString page = report::lastDocument().text();
    const qsizetype grand = page.indexOf("Grand Total");
    ASSERT_GE(grand, 0) << qPrintable(page);
    const QString grandRow = page.mid(grand, page.indexOf(QLatin1Char('\n'), grand) - grand);
    for (const char* figure : {"1,050.00", "30.00", "49.50", "1,129.50"})
        EXPECT_TRUE(grandRow.contains(QLatin1String(figure))) << figure << " in " << qPrintable(grandRow);
    report::closePreviews();
    test::settle();
    ASSERT_FALSE(f.isNull());
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    f->dtpFirst->setFocus();
    test::settle();
    letter(Qt::Key_C);
    EXPECT_EQ(forms::findInstance(typeid(frmRevenueFNB)), nullptr);
}
