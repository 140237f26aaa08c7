#include "reportsfixture.h"

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "statements/windows/frmsalesreport.h"
#include "support/failing.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

struct GuestLedgerWindow : ReportsTest {
    void prepare() override
    {
        ReportsTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        setBusinessDate(day);
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        ReportsTest::TearDown();
    }
};

}  // namespace

// As the night auditor uses it: the control sheet of the business date,
// then the room-wise bill of the in-house stays.
TEST_F(GuestLedgerWindow, PreviewsTheControlSheetThenTheRoomWiseBill)
{
    line({.scode = "SR001", .ammount = 1000, .service = 100, .tax = 150});
    line({.scode = "SP004", .credit = 400});
    insertRow(database(), "Master",
              Row{{"roomno", 101}, {"rcard", "R1"}, {"gname2", "Ms."}, {"fname", "Ann"}, {"lname", "Lee"},
                  {"doar", day}, {"toar", "10:00:00 AM"}, {"dod", day.addDays(2)}, {"tod", "12:00:00 PM"},
                  {"taka", 8000}, {"gust", 1}});
    ASSERT_TRUE(windows::open("frmSalesReport"));
    frmSalesReport& f = form<frmSalesReport>();
    EXPECT_EQ(f.windowTitle(), "Guest Ledger");
    EXPECT_EQ(f.DTPdate->date(), day);
    EXPECT_EQ(f.dollarRate(), Money::fromTaka(80));
    EXPECT_TRUE(f.OptionGLC->isChecked());

    // Enter in the date only moves on to the button.
    const int launched = report::openPreviews().size();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.DTPdate, &enter);
    EXPECT_EQ(report::openPreviews().size(), launched);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 0);

    f.cmdShow->click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestLedgrControlSheet.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Guest Ledger Control Report");
    QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Room Revenue"));
    EXPECT_TRUE(text.contains("1,000.00"));
    EXPECT_TRUE(text.contains("Report Date : 15-Mar-2024"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBillHead"), 0);
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());

    f.OptionGRW->setChecked(true);
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomWiseGuestBill.rpt");
    text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Ann"));
    EXPECT_TRUE(text.contains("USD 100.00 ++"));
    EXPECT_TRUE(text.contains("Room Rent/No Show"));
    EXPECT_TRUE(text.contains("Total Balance"));
    EXPECT_TRUE(text.contains("850.00"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A failed run shows the error and leaves neither rows nor the bar, the
// label or the hourglass behind.
TEST_F(GuestLedgerWindow, AFailedRunShowsTheErrorAndHidesTheBar)
{
    test::failWhen(database(), "INSERT", "tblGuestLedgerControl", "1 = 1");
    frmSalesReport& f = form<frmSalesReport>();
    f.cmdShow->click();
    prompts.expectError("the database refused it");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.shown().front().detail.contains("disk full")) << prompts.shown().front().detail.toStdString();
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// A folio line of the report date written with exact amounts.
void ledgerWindowLine(Database& db, const char* scode, const char* column, const char* amount, const QDate& date,
                      const char* payment = "N", const char* service = "0", const char* tax = "0",
                      const QVariant& text = QStringLiteral("Charge"))
{
    const test::FixtureRows rows(db);
    const qint64 id = qint64(variantNumber(db.scalar("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1")));
    auto exact = [](const char* v) { return Money::parse(QString::fromLatin1(v))->toSql(); };
    insertRow(db, "s1",
              Row{{"itemid", id}, {"date", date}, {"billno", "R1"}, {"roomno", 101}, {"scode", scode},
                  {column, exact(amount)}, {"service", exact(service)}, {"tax", exact(tax)}, {"Bfast", "N"},
                  {"gtype", "FIT"}, {"payment", payment}, {"Sname", text}, {"close", 0}});
}

}  // namespace

// The sheet of the first of a month in a leap year, asked for by keys:
// the day typed into the picker, Enter on to Preview, Enter on it. The
// month to date is that one day and both openings are the close of 29
// February. Every figure sits on a half of the poisa, each worked by hand
// with the half away from zero: a control figure as its formula carries
// it, a head as its row stores it (exact) and as the page prints it.
TEST_F(GuestLedgerWindow, TheSheetOfAFirstOfTheMonthAskedForByKeysAtHalves)
{
    Database& db = database();
    const QDate first(2024, 3, 1), before(2024, 2, 29);
    {
        const test::FixtureRows rows(db);
        db.exec("INSERT INTO tblAcc_Report(TDate, TDate_Balance) VALUES(?, ?)",
                {before, Money::parse("-0.125")->toSql()});
    }
    ledgerWindowLine(db, "SR001", "ammount", "1000.125", first, "N", "100.005", "150.0125");
    ledgerWindowLine(db, "SR001", "ammount", "500", before);  // the month before
    ledgerWindowLine(db, "SP005", "ammount", "100.125", first);
    ledgerWindowLine(db, "SP005", "ammount", "7", before);
    ledgerWindowLine(db, "SR003", "ammount", "0.005", first);
    ledgerWindowLine(db, "SP004", "credit", "1234567.005", first, "Cash");
    ledgerWindowLine(db, "SP006", "credit", "2.675", first, "Card");
    ledgerWindowLine(db, "SP007", "credit", "1", first, "Com");
    ledgerWindowLine(db, "SP007", "credit", "0.005", first, "Cheque");
    bill("SLA01", 500, 0, 0, 1, "CASH", first);
    {
        const test::FixtureRows rows(db);
        const qint64 kot = qint64(variantNumber(db.scalar("SELECT MAX(kotno) FROM bill1")));
        insertRow(db, "AllResDiscount", Row{{"kotno", kot}, {"Tips", Money::parse("0.125")->toSql()}});
    }

    ASSERT_TRUE(windows::open("frmSalesReport"));
    frmSalesReport& f = form<frmSalesReport>();
    QApplication::setActiveWindow(f.window());
    f.DTPdate->setFocus();
    test::settle();
    f.DTPdate->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.DTPdate, "01");
    test::settle();
    ASSERT_EQ(f.DTPdate->date(), first);
    QTest::keyClick(f.DTPdate, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdShow);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 0);
    const int launched = report::openPreviews().size();
    QTest::keyClick(f.cmdShow, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(report::openPreviews().size(), launched + 1);

    const report::ReportRequest& r = report::lastRequest();
    const std::pair<const char*, const char*> formulas[] = {
        {"forTitle", "Report Date : 01-Mar-2024"},
        {"forOpeningToday", "-0.13"},   {"forOpeningMtd", "-0.13"},
        {"forTipsToday", "0.13"},       {"forTipsMtd", "0.13"},
        {"forPaidOutToday", "100.13"},  {"forPaidOutMtd", "100.13"},
        {"forRefundToday", "0.01"},     {"forRefundMtd", "0.01"},
        {"forCashToday", "12,34,567.01"}, {"forCashMtd", "12,34,567.01"},
        {"forComToday", "1.01"},        {"forComMtd", "1.01"},
        {"forCardToday", "2.68"},       {"forCardMtd", "2.68"},
        {"forAdjDisToday", "0.00"},     {"forAdjDisMtd", "0.00"},
    };
    for (const auto& [name, value] : formulas)
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;

    // The room revenue row whole, its figures exact; the other heads' rows
    // of the day hold only the restaurant's bill and the tips.
    RecordSet room = db.query("SELECT * FROM tblGuestLedgerControl WHERE fldWorkstation = ? AND Flug = 1",
                              {db.workstation()});
    ASSERT_EQ(room.rowCount(), 1);
    const std::pair<const char*, const char*> cells[] = {
        {"TodayAmt", "1000.125"}, {"MtdAmt", "1000.125"},  {"TodaySer", "100.005"},
        {"TodayVat", "150.0125"}, {"MtdSer", "100.005"},   {"MtdVat", "150.0125"},
    };
    EXPECT_EQ(room.text("Head"), "Room Revenue");
    EXPECT_EQ(variantText(room.value("Flug")), "1");
    for (const auto& [column, value] : cells) {
        EXPECT_FALSE(room.value(column).isNull()) << column;
        EXPECT_EQ(Money::fromSql(room.value(column)), *Money::parse(QString::fromLatin1(value))) << column;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl WHERE fldWorkstation = ?", {db.workstation()}), 22);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl WHERE TodayAmt IS NULL OR MtdAmt IS NULL "
                    "OR TodaySer IS NULL OR TodayVat IS NULL OR MtdSer IS NULL OR MtdVat IS NULL"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl WHERE TodayAmt <> 0 AND Flug NOT IN (1, 2, 20)"), 0);

    // The page: the row's figures and the totals (1000.125 + 500 + 0.125)
    // as the pattern rounds them, the control figures as carried.
    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    for (const char* shown : {"Report Date : 01-Mar-2024",
                              "Room Revenue 1,000.13 100.01 150.01 1,000.13 100.01 150.01",
                              "Restaurant 500.00 0.00 0.00 500.00 0.00 0.00", "Tips 0.13 0.00 0.00 0.13 0.00 0.00",
                              "Total Adjustment 0.00 0.00 0.00 0.00 0.00 0.00",
                              "Total 1,500.25 100.01 150.01 1,500.25 100.01 150.01", "Opening Balance -0.13 -0.13",
                              "Tips 0.13 0.13", "Paid Out 100.13 100.13", "Refund 0.01 0.01",
                              "Cash Collection 12,34,567.01 12,34,567.01", "Company & Cheque Collection 1.01 1.01",
                              "Card Collection 2.68 2.68", "Adjustment & Discount 0.00 0.00"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_TRUE(f.ProgressBar1->isHidden());
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The miscellaneous head leaves out a line whose text names tips in any
// case and one with no text at all; the total adjustment is the allowances
// negated, a half of the poisa printed away from zero. Then the room-wise
// bill chosen by the arrow key and previewed by its letter leaves the
// sheet's rows as they were, with no control figure; Close by its letter.
TEST_F(GuestLedgerWindow, TheLastHeadsAtHalvesThenTheRoomWiseBillByKeys)
{
    Database& db = database();
    ledgerWindowLine(db, "SM002", "ammount", "5.005", day, "N", "0", "0", QStringLiteral("Newspaper"));
    ledgerWindowLine(db, "SM002", "ammount", "3", day, "N", "0", "0", QVariant());
    ledgerWindowLine(db, "SM002", "ammount", "4", day, "N", "0", "0", QStringLiteral("Bar Tips"));
    ledgerWindowLine(db, "DR001", "credit", "10.005", day, "N", "1.0005", "0.125");
    ledgerWindowLine(db, "DP002", "credit", "2", day);  // the long-distance calls' allowance
    ledgerWindowLine(db, "DDL01", "credit", "7", day);  // outside the set

    ASSERT_TRUE(windows::open("frmSalesReport"));
    frmSalesReport& f = form<frmSalesReport>();
    QApplication::setActiveWindow(f.window());
    f.DTPdate->setFocus();
    test::settle();
    auto letter = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    letter(Qt::Key_P);
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestLedgrControlSheet.rpt");
    auto head = [&](int flug) {
        RecordSet r = db.query("SELECT * FROM tblGuestLedgerControl WHERE fldWorkstation = ? AND Flug = ?",
                               {db.workstation(), flug});
        QStringList out{r.text("Head")};
        for (const char* c : {"TodayAmt", "MtdAmt", "TodaySer", "TodayVat", "MtdSer", "MtdVat"})
            out << (r.value(c).isNull() ? QStringLiteral("NULL") : Money::fromSql(r.value(c)).toString());
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(head(21), "Miscellaneous 5.005 5.005 0 0 0 0");
    EXPECT_EQ(head(22), "Total Adjustment -12.005 -12.005 -1.0005 -0.125 -1.0005 -0.125");
    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    EXPECT_TRUE(lines.contains("Miscellaneous 5.01 0.00 0.00 5.01 0.00 0.00"));
    EXPECT_TRUE(lines.contains("Total Adjustment -12.01 -1.00 -0.13 -12.01 -1.00 -0.13"));
    EXPECT_TRUE(lines.contains("Total -7.00 -1.00 -0.13 -7.00 -1.00 -0.13"));

    // The room-wise bill: the sheet's rows stay as the last run left them.
    const QString before = head(22) + head(21);
    QApplication::setActiveWindow(f.window());  // back from the preview
    f.OptionGLC->setFocus();
    QTest::keyClick(f.OptionGLC, Qt::Key_Down);
    test::settle();
    ASSERT_TRUE(f.OptionGRW->isChecked());
    letter(Qt::Key_P);
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomWiseGuestBill.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "Report Date : 15-Mar-2024");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forOpeningToday"), "");
    EXPECT_EQ(head(22) + head(21), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestLedgerControl"), 22);
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_EQ(prompts.texts(), QStringList());

    QPointer<QWidget> w = &f;
    QApplication::setActiveWindow(f.window());
    test::settle();
    letter(Qt::Key_C);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}
