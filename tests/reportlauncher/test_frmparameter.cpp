// The launcher window as its openers use it: the stored business date in
// both pickers, the openers' presets, "&Last Date", Preview printing the
// selector's report or nothing, its preview's first page before its count.

#include "rdfixture.h"

#include "core/money.h"
#include "core/rows.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportlauncher/launcher.h"
#include "reportlauncher/windows/frmparameter.h"
#include "support/failing.h"
#include "support/fixturerows.h"
#include "support/staybuilder.h"

#include <QApplication>
#include <algorithm>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace hotel;

namespace {

class Parameter : public ReportDeskTest {
protected:
    Parameter() : ReportDeskTest(QDate(2024, 3, 1)) {}

    // The window opened with both pickers, in front, the range typed by the
    // keys.
    void parameterOpenOnTheRange();
    // Preview pressed by its letter, Alt+P, where the focus is.
    static void parameterPreviewByItsLetter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    }
};

// A picker set as the auditor sets it: the month stepped back by the arrow
// key, then the day typed.
void parameterDayOfTheMonthBeforeByKeys(QDateEdit* d, const char* dayTyped)
{
    d->setFocus();
    test::settle();
    d->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(d, Qt::Key_Down);
    d->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(d, QString::fromLatin1(dayTyped));
    test::settle();
}

// The range most reports are asked for: 27 to 29 February, by the keys.
void parameterRangeTypedByKeys(frmparameter& f)
{
    parameterDayOfTheMonthBeforeByKeys(f.date1, "27");
    parameterDayOfTheMonthBeforeByKeys(f.date2, "29");
}

void Parameter::parameterOpenOnTheRange()
{
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    frmparameter& f = form<frmparameter>();
    QApplication::setActiveWindow(f.window());
    parameterRangeTypedByKeys(f);
}

}  // namespace

TEST_F(Parameter, TheCentresCheckInListPrintsThePickersRangeWithItsTotals)
{
    test::StayRow s;
    s.rcard = "R101";
    s.arrival = QDate(2024, 2, 29);
    test::addRoom(database(), 101);
    test::addStay(database(), 101, s);
    database().exec("UPDATE MasterSub SET doar = ? WHERE roomno = 101", {s.arrival});

    // Another workstation closed the day: the stored date is what the pickers show.
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 2)});
    G().ParamReportNo = 2;
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    frmparameter& f = form<frmparameter>();
    EXPECT_EQ(f.windowTitle(), "Parameter");
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 2));
    EXPECT_EQ(f.date2->date(), QDate(2024, 3, 2));
    EXPECT_TRUE(f.date2->isEnabled());

    f.cmdLastDate_Click();
    EXPECT_EQ(f.date1->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f.date2->date(), QDate(2024, 2, 29));
    f.cmdpreview_Click();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptDailyCheckIn.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 29-Feb-2024 To 29-Feb-2024");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTotalRoom"), "1");
    EXPECT_TRUE(report::lastDocument().text().contains("SMITH"));

    // "iii. No Show List" disables the second picker; the next opener enables it again.
    windows::open("frmparameter", QVariantMap{{"enableDate2", false}});
    EXPECT_FALSE(f.date2->isEnabled());
    windows::open("frmparameter", QVariantMap{{"enableDate2", true}});
    EXPECT_TRUE(f.date2->isEnabled());
    // A right-1 opening: both pickers at the business date, held there.
    windows::open("frmparameter",
                  QVariantMap{{"dates", QVariantMap{{"date1", G().BusinessDate}, {"date2", G().BusinessDate}}},
                              {"enabled", QVariantMap{{"date1", false}, {"date2", false}}}});
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(f.date1->isEnabled());
    EXPECT_FALSE(f.date2->isEnabled());
}

TEST_F(Parameter, ASelectorNoReportAnswersToPrintsNothingAndSaysNothing)
{
    frmparameter& f = form<frmparameter>();
    G().ParamReportNo = 2;
    f.cmdpreview_Click();
    const QString printed = report::lastRequest().templateName;
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(24)}) {
        G().ParamReportNo = v;
        f.cmdpreview_Click();
        EXPECT_EQ(report::lastRequest().templateName, printed);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Parameter, TheRoomRevenueShowsItsFirstPageWithTheWholeReportsCount)
{
    // Five room lines a day over thirty days: pages enough for a count.
    const QDate first(2024, 1, 31), last(2024, 2, 29);
    for (int i = 0; i < 150; ++i)
        folioLine("SR001", 101 + i % 5, 5000 + i, 0, "N", first.addDays(i / 5), "Room Rent");
    // The night-audit centre's any-dates opening.
    G().ParamReportNo = 16;
    G().ParamCaller = reportdesk::kAnyDatesCaller;
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    frmparameter& f = form<frmparameter>();
    f.date1->setDate(first);
    f.date2->setDate(last);
    f.cmdpreview_Click();
    ASSERT_EQ(report::openPreviews().size(), 1);
    report::frmReportPreview* p = report::openPreviews().first();
    EXPECT_EQ(p->templateName(), "rptRoomRevenue.rpt");
    // Laid out as its rows were read: once shown, counted, the count the
    // whole report's, as a print lays it out, in the first page and the last.
    const report::ReportDocument whole = report::render(report::lastRequest());
    ASSERT_GE(whole.pageCount(), 3);
    const int n = whole.pageCount();
    EXPECT_TRUE(test::countedOnceShown(p));
    EXPECT_EQ(p->lblPage->text(), QString("Page 1 of %1").arg(n));
    EXPECT_EQ(p->pageCount(), n);
    EXPECT_TRUE(p->pageText(0).contains(QString("Page 1 of %1").arg(n)));
    EXPECT_TRUE(p->pageText(n - 1).contains(QString("Page %1 of %1").arg(n)));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The reservation lists as a clerk asks for them: the window opened as its
// entry opens it, the first day set by keys (the month down one, the day
// typed), the last day likewise where its entry leaves it enabled, Preview
// by its letter. The page lists the bookings of each list and only those,
// under the title of both pickers, the no-show list ending before the
// business date whatever its disabled second picker shows.
TEST_F(Parameter, TheReservationListsByKeysPrintTheirBookingsUnderThePickersTitle)
{
    const struct {
        int regno;
        QDate arrival;
        int arrived;
        const char* condition;
        const char* pickup;
    } bookings[] = {
        {1, QDate(2024, 2, 27), 0, "Y", "YES"}, {2, QDate(2024, 2, 29), 0, "Y", "NO"},
        {3, QDate(2024, 3, 1), 0, "Y", "NO"},   {4, QDate(2024, 2, 28), 1, "Y", "NO"},
        {5, QDate(2024, 2, 28), 0, "N", "NO"},  {6, QDate(2024, 2, 26), 0, "Y", "NO"},
    };
    for (const auto& b : bookings) {
        test::ReservationSpec r;
        r.regno = b.regno;
        r.arrival = b.arrival;
        r.departure = b.arrival.addDays(2);
        test::addReservation(database(), r);
        seed("UPDATE reseSub SET ar = ?, fldCondition = ?, Pickup = ? WHERE Regno = ?",
             {b.arrived, b.condition, b.pickup, b.regno});
    }
    const struct {
        int selector;
        bool date2;
        const char* title;
        QList<int> listed;
    } cases[] = {
        {1, true, "From 27-Feb-2024 To 29-Feb-2024", {1, 2}},
        {4, false, "From 27-Feb-2024 To 01-Mar-2024", {1, 2}},
        {6, true, "From 27-Feb-2024 To 29-Feb-2024", {1}},
        {10, true, "From 27-Feb-2024 To 29-Feb-2024", {1, 2, 4}},
        {14, true, "From 27-Feb-2024 To 29-Feb-2024", {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        forms::unloadAll();
        G().ParamReportNo = c.selector;
        ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", c.date2}}));
        frmparameter& f = form<frmparameter>();
        QApplication::setActiveWindow(f.window());
        parameterDayOfTheMonthBeforeByKeys(f.date1, "27");
        ASSERT_EQ(f.date1->date(), QDate(2024, 2, 27));
        EXPECT_EQ(f.date2->isEnabled(), c.date2);
        if (c.date2) {
            parameterDayOfTheMonthBeforeByKeys(f.date2, "29");
            ASSERT_EQ(f.date2->date(), QDate(2024, 2, 29));
        }
        parameterPreviewByItsLetter();
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), QString::fromLatin1(c.title));
        const QString page = report::lastDocument().text();
        QStringList lines;
        for (const QString& l : page.split(QLatin1Char('\n')))
            lines << l.simplified();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.title)));
        EXPECT_TRUE(lines.contains(QStringLiteral("Rooms: %1").arg(c.listed.size())));
        for (const auto& b : bookings) {
            const QString proof = QStringLiteral("%1-01").arg(b.regno, 8, 10, QLatin1Char('0'));
            EXPECT_EQ(page.contains(proof), c.listed.contains(b.regno)) << proof.toStdString();
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The stay lists as a clerk asks for them, the pickers set by keys and
// Preview by its letter: each page lists the registration cards of its
// stays and only those, the check-in and check-out lists with their rooms
// and guests (pseudo rooms listed, not counted) and the dollar rate.
TEST_F(Parameter, TheStayListsByKeysPrintTheirStaysAndTotals)
{
    database().exec("UPDATE srt2 SET rate = 84.5");
    const struct {
        int room;
        QDate arrival, departure;
        int inHouse, persons;
        const char* drop;
    } stays[] = {
        {101, QDate(2024, 2, 27), QDate(2024, 3, 3), 1, 2, "NO"},
        {102, QDate(2024, 2, 29), QDate(2024, 3, 1), 1, 3, "YES"},
        {103, QDate(2024, 2, 20), QDate(2024, 2, 28), 0, 1, "YES"},
        {104, QDate(2024, 2, 20), QDate(2024, 2, 28), 1, 4, "NO"},
        {2000, QDate(2024, 2, 27), QDate(2024, 3, 3), 1, 1, "NO"},
    };
    for (const auto& s : stays) {
        test::StayRow row;
        row.rcard = QStringLiteral("R%1").arg(s.room);
        row.arrival = s.arrival;
        test::addStay(database(), s.room, row);
        database().exec("UPDATE Master SET doar = ?, dod = ?, gust = ?, person = ?, PickupDrop = ? WHERE roomno = ?",
                        {s.arrival, s.departure, s.inHouse, s.persons, s.drop, s.room});
        database().exec("UPDATE MasterSub SET date = ?, doar = ?, dod = ?, gust = ? WHERE roomno = ?",
                        {s.arrival, s.arrival, s.departure, s.inHouse, s.room});
    }
    const QString title = QStringLiteral("From 27-Feb-2024 To 29-Feb-2024");
    const struct {
        int selector;
        QList<int> listed;
        const char* totals;
        bool rate;
        bool cards;  // the template prints the registration card
        // The start of a listed line as printed, where the list is checked
        // for a readable line (none: not checked).
        const char* readable = nullptr;
    } cases[] = {
        {2, {101, 102, 2000}, "Total rooms: 2 Total PAX: 5", true, true},
        {3, {103}, "Total rooms: 1 Total PAX: 1", true, true},
        {5, {104}, "Rooms: 1", false, true},
        {9, {103}, "Rooms: 1", false, true},
        // The guest history shows each guest's check-in day, card, room and
        // name whole (laid out over every column of the stay, it printed
        // them cut to a few letters and its dates as "###").
        {12, {101, 102, 2000}, "Rows: 3", false, true, "27-Feb-2024 R101 101 MR. JOHN SMITH N/A BRITISH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        forms::unloadAll();
        G().ParamReportNo = c.selector;
        ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
        frmparameter& f = form<frmparameter>();
        ASSERT_EQ(f.date1->date(), QDate(2024, 2, 27));
        ASSERT_EQ(f.date2->date(), QDate(2024, 2, 29));
        parameterPreviewByItsLetter();
        const QString page = report::lastDocument().text();
        QStringList lines;
        for (const QString& l : page.split(QLatin1Char('\n')))
            lines << l.simplified();
        EXPECT_TRUE(lines.contains(c.rate ? title + QStringLiteral(" Dollar rate: 84.5") : title));
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.totals)));
        if (c.readable) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const QString& l) { return l.startsWith(QLatin1String(c.readable)); }))
                << qPrintable(page);
        }
        RecordSet listed = database().query(report::lastRequest().selection, report::lastRequest().params);
        QList<int> rooms;
        for (listed.moveFirst(); !listed.eof(); listed.moveNext())
            rooms << listed.integer("roomno");
        std::sort(rooms.begin(), rooms.end());
        EXPECT_EQ(rooms, c.listed);
        for (const auto& s : stays) {
            const QString card = QStringLiteral("R%1").arg(s.room);
            EXPECT_TRUE(!c.cards || page.contains(card) == c.listed.contains(s.room)) << card.toStdString();
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

namespace {

// A folio line of the test's own, every figure exact.
void parameterFolioLine(Database& db, qint64 id, const char* scode, const QDate& date, const char* amount,
                        const char* credit, const char* service, const char* tax)
{
    const test::FixtureRows rows(db);
    auto exact = [](const char* v) { return Money::parse(QString::fromLatin1(v))->toSql(); };
    insertRow(db, "s1",
              Row{{"itemid", id}, {"date", date}, {"billno", "R1"}, {"roomno", 101}, {"scode", scode},
                  {"Sname", QStringLiteral("L-") + QString::fromLatin1(scode)}, {"ammount", exact(amount)},
                  {"credit", exact(credit)}, {"service", exact(service)}, {"tax", exact(tax)}, {"Bfast", "N"},
                  {"userid", "CLERK"}, {"time", "10:15:00 AM"}, {"paid_out", 0}, {"sel", 0}, {"close", 0}});
}

}  // namespace

// The item-wise revenue from the main menu, with no night-audit opening
// since the start: the pickers set by keys to another range, Preview by its
// letter, and the report covers the business date alone. A charge and an
// allowance at halves of the poisa: the adjustment's row read whole, exact
// and negated, and the page's figures and totals rounded away from zero.
TEST_F(Parameter, TheItemWiseRevenueByKeysCoversTheBusinessDateAtHalves)
{
    Database& db = database();
    parameterFolioLine(db, 1, "SR001", day, "1000.125", "0", "100.0125", "150.005");
    parameterFolioLine(db, 2, "DR001", day, "0", "100.005", "10.0025", "16.505");
    parameterFolioLine(db, 3, "SR001", QDate(2024, 2, 28), "77", "0", "0", "0");  // in the pickers' range
    G().ParamReportNo = 7;
    G().ParamCaller = 0;
    ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
    frmparameter& f = form<frmparameter>();
    ASSERT_EQ(f.date1->date(), QDate(2024, 2, 27));
    parameterPreviewByItsLetter();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(f.cmdpreview->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "itemwisereport.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Report Date From: 01-Mar-2024 To 01-Mar-2024");

    RecordSet rows = db.query("SELECT * FROM itemwisereport WHERE fldWorkstation = ? ORDER BY BillNo",
                              {db.workstation()});
    ASSERT_EQ(rows.rowCount(), 2);
    rows.moveFirst();
    rows.moveNext();
    QStringList cells;
    for (const QString& c : rows.columns()) {
        const QVariant v = rows.value(c);
        QString shown = v.isNull() ? QStringLiteral("NULL") : variantText(v);
        if (!v.isNull() && QStringList{"amount", "credit", "SCharge", "tax", "total"}.contains(c, Qt::CaseInsensitive))
            shown = Money::fromSql(v).toString();
        cells << c.toLower() + QLatin1Char('=') + shown;
    }
    EXPECT_EQ(cells, (QStringList{"date=03/01/2024", "roomno=101", "sname=L-DR001", "amount=-100.005", "credit=0",
                                  "scharge=-10.0025", "tax=-16.505", "total=-126.5125", "postedby=CLERK",
                                  "time=10:15:00 AM", "scode=DR001", "billno=2", "rst=0", "sl=2",
                                  "fldworkstation=" + db.workstation()}));

    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    const QStringList wanted = {
        "01-Mar-2024 101 1 L-SR001 1,000.13 100.01 150.01 1,250.14 0.00 CLERK 10:15:00 AM",
        "01-Mar-2024 101 2 L-DR001 -100.01 -10.00 -16.51 -126.51 0.00 CLERK 10:15:00 AM",
        "Grand total 900.12 90.01 133.50 1,123.63 0.00",
    };
    for (const QString& w : wanted)
        EXPECT_TRUE(lines.contains(w)) << w.toStdString() << "\n" << lines.join('\n').toStdString();
    EXPECT_FALSE(report::lastDocument().text().contains("77.00"));
}

// The room revenue from the main menu takes the pickers whoever opened the
// window: set by keys, Preview by its letter. The allowances' sums go to
// the page as the plain numbers they are, a half of the poisa and below
// unrounded; a voided allowance and one of the house account count in none.
TEST_F(Parameter, TheRoomRevenueByKeysTakesThePickersAndPassesTheAllowancesUnrounded)
{
    Database& db = database();
    parameterFolioLine(db, 1, "DR001", QDate(2024, 2, 27), "0", "100.005", "10.0025", "16.505");
    parameterFolioLine(db, 2, "DN001", QDate(2024, 2, 29), "0", "0.0005", "0", "0");
    parameterFolioLine(db, 3, "DM003", QDate(2024, 2, 26), "0", "9", "0", "0");  // before the range
    parameterFolioLine(db, 4, "DR001", QDate(2024, 2, 28), "0", "50", "0", "0");
    parameterFolioLine(db, 5, "DR001", QDate(2024, 2, 28), "0", "60", "0", "0");
    {
        const test::FixtureRows rows(db);
        db.exec("UPDATE s1 SET Bfast = 'Y' WHERE itemid = 4");
        db.exec("UPDATE s1 SET roomno = 2000 WHERE itemid = 5");
    }
    G().ParamReportNo = 16;
    G().ParamCaller = 0;
    ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
    parameterPreviewByItsLetter();
    EXPECT_TRUE(prompts.shown().isEmpty());
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptRoomRevenue.rpt");
    const std::pair<const char*, const char*> formulas[] = {
        {"fordate", "Report from 27-Feb-2024  To  29-Feb-2024"}, {"forHalfDay", "0"},
        {"forAdjNet", "100.0055"}, {"forAdjSer", "10.0025"}, {"forAdjVat", "16.505"}, {"forAdjTot", "126.513"},
    };
    for (const auto& [name, value] : formulas)
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    EXPECT_TRUE(lines.contains("Adjustments: 100.0055 S.Charge: 10.0025 VAT: 16.505 Total: 126.513"))
        << lines.join('\n').toStdString();
}

// The two collection reports by keys: each refund source rounded to the
// whole Taka, a half away from zero, before the sum (100.5 and 50.5 make
// 101 + 51); the commission as the database sums it in the first report and
// two-decimal, a half away from zero, in the full one; the title upper-cased.
TEST_F(Parameter, TheCollectionReportsByKeysRoundEachRefundSourceAndShowTheCommission)
{
    Database& db = database();
    parameterFolioLine(db, 1, "SR003", QDate(2024, 2, 27), "100.5", "0", "0", "0");
    {
        const test::FixtureRows rows(db);
        db.exec("INSERT INTO r1(itemid, date, billno, amount, refund, refDate) VALUES(1, ?, '00000001', ?, 1, ?)",
                {QDate(2024, 1, 5), Money::parse("50.5")->toSql(), QDate(2024, 2, 29)});
        db.exec("INSERT INTO city(AC_NO, AC_NAME, DR, CR, CR_Type, TYPE, PERSON, Card, DATE) "
                "VALUES('C0001', 'ACME', 0, ?, 'Adjustment', 'FOOD', '', '', ?)",
                {Money::parse("37.505")->toSql(), QDate(2024, 2, 28)});
        db.exec("INSERT INTO city(AC_NO, AC_NAME, DR, CR, CR_Type, TYPE, PERSON, Card, DATE) "
                "VALUES('HA0001', 'VISA', 0, 99, 'Adjustment', 'FOOD', '', '', ?)",
                {QDate(2024, 2, 28)});  // a card scheme's own account
    }
    const struct {
        int selector;
        const char* refund;
        const char* commission;
        const char* line;
    } cases[] = {
        {17, "152", "37.505", "Refund: 152 Bank commission: 37.505"},
        {20, "152.00", "37.51", "Refund: 152.00 Bank commission: 37.51 Tax deductions: 0.00 Other adjustments: 0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        forms::unloadAll();
        G().ParamReportNo = c.selector;
        ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
        parameterPreviewByItsLetter();
        const report::ReportRequest& r = report::lastRequest();
        EXPECT_EQ(report::formulaValue(r.formulas, "fordate"), "REPORT FROM 27-FEB-2024  TO  29-FEB-2024");
        EXPECT_EQ(report::formulaValue(r.formulas, "forRefund"), QString::fromLatin1(c.refund));
        EXPECT_EQ(report::formulaValue(r.formulas, "forComis"), QString::fromLatin1(c.commission));
        QStringList lines;
        for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
            lines << l.simplified();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains("REPORT FROM 27-FEB-2024 TO 29-FEB-2024"));
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The all-outlet summary by keys: one settled restaurant bill whose every
// figure sits on a half of the poisa, stored exact in its row and printed
// rounded away from zero; the outlets without sales print zeros.
TEST_F(Parameter, TheAllOutletSummaryByKeysStoresExactAndPrintsHalvesAwayFromZero)
{
    Database& db = database();
    auto exact = [](const char* v) { return Money::parse(QString::fromLatin1(v))->toSql(); };
    const QDate d(2024, 2, 28);
    for (const auto& [type, amount] : {std::pair<const char*, const char*>{"FOOD", "1000.005"}, {"BEVERAGE", "200.125"}})
        db.exec("INSERT INTO sales(kotno, date, totalprice, foodtype, cancel, closer, paymode) "
                "VALUES(1, ?, ?, ?, 'N', 'Y', 'Cash')",
                {d, exact(amount), type});
    db.exec("INSERT INTO bill1(kotno, date, paymode, totalprice, disamount) VALUES(1, ?, 'Cash', ?, ?)",
            {d, exact("1200.005"), exact("0.125")});
    db.exec("INSERT INTO tbldiscount(kotno, service, tax) VALUES(1, ?, ?)", {exact("120.005"), exact("180.005")});
    db.exec("INSERT INTO AllResDiscount(kotno, Tips) VALUES(1, ?)", {exact("0.125")});

    G().ParamReportNo = 23;
    ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
    parameterPreviewByItsLetter();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"),
              "FOR THE PERIOD FROM 27-FEB-2024 TO 29-FEB-2024");

    RecordSet row = db.query("SELECT * FROM tblFNBAlloutlet WHERE fldWorkstation = ? AND fldId = 1", {db.workstation()});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text("fldOutlet"), "VELK SIZZLER");
    EXPECT_EQ(variantText(row.value("fldCover")), "1");
    const std::pair<const char*, const char*> cells[] = {
        {"fldFood", "1000.005"}, {"fldBev", "200.125"}, {"fldTotal", "1200.13"}, {"fldDis", "0.125"},
        {"fldDisAftTot", "1200.005"}, {"fldTips", "0.125"}, {"fldSer", "120.005"}, {"fldVat", "180.005"},
        {"fldGross", "1500.015"},
    };
    for (const auto& [column, value] : cells) {
        EXPECT_FALSE(row.value(column).isNull()) << column;
        EXPECT_EQ(Money::fromSql(row.value(column)), *Money::parse(QString::fromLatin1(value))) << column;
    }

    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    for (const char* shown : {"VELK SIZZLER 1 1,000.01 200.13 1,200.13 0.13 1,200.01 0.13 120.01 180.01 1,500.02",
                              "VELK LOUNGE 0 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00",
                              "BANQUET 0 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00",
                              "Total 1 1,000.01 200.13 1,200.13 0.13 1,200.01 0.13 120.01 180.01 1,500.02"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(shown))) << shown << "\n" << lines.join('\n').toStdString();
}

// The birthday list by keys: the pickers set by their keys, Preview by its
// letter; the in-house guests born on a day of the range, whatever the
// year, oldest first, under a title without the year; a guest gone and the
// house account never.
TEST_F(Parameter, TheBirthdayListByKeysListsTheInHouseGuestsOldestFirst)
{
    const struct {
        int room;
        QDate birth;
        int inHouse;
    } guests[] = {
        {101, QDate(1990, 2, 28), 1}, {102, QDate(1950, 2, 27), 1}, {103, QDate(1980, 2, 29), 0},
        {104, QDate(1970, 3, 1), 1},  {2000, QDate(1960, 2, 28), 1},
    };
    for (const auto& g : guests) {
        test::StayRow row;
        row.rcard = QStringLiteral("R%1").arg(g.room);
        row.arrival = QDate(2024, 2, 20);
        test::addStay(database(), g.room, row);
        database().exec("UPDATE MasterSub SET birth = ?, YYYY = ?, gust = ? WHERE roomno = ?",
                        {g.birth, g.birth.month() * 100 + g.birth.day(), g.inHouse, g.room});
    }
    G().ParamReportNo = 19;
    ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
    parameterPreviewByItsLetter();
    EXPECT_EQ(report::lastRequest().templateName, "rptBirthDayWise.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "From 27, February To 29, February");
    RecordSet listed = database().query(report::lastRequest().selection, report::lastRequest().params);
    QStringList rooms;
    for (listed.moveFirst(); !listed.eof(); listed.moveNext())
        rooms << listed.text("roomno");
    EXPECT_EQ(rooms, (QStringList{"102", "101"}));
    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    EXPECT_TRUE(lines.contains("From 27, February To 29, February"));
    EXPECT_TRUE(lines.contains("Guests: 2"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The revenue as per booking by keys, from the main menu: the pickers set
// by their keys give the title and the parameter date, the rows come from
// the business date alone; a rate at a half of the poisa and its revenue
// over three nights printed rounded away from zero.
TEST_F(Parameter, TheBookingRevenueByKeysTitlesByThePickersAndListsTheBusinessDate)
{
    database().exec("UPDATE srt2 SET rate = 110.25");
    const struct {
        int regno;
        QDate arrival;
        int nights;
        const char* rate;
    } bookings[] = {{1, QDate(2024, 3, 1), 3, "4000.125"}, {2, QDate(2024, 2, 28), 2, "5000"}};
    for (const auto& b : bookings) {
        test::ReservationSpec r;
        r.regno = b.regno;
        r.arrival = b.arrival;
        r.departure = b.arrival.addDays(b.nights);
        test::addReservation(database(), r);
        seed("UPDATE reseSub SET rate = ?, Departure_Date = ? WHERE Regno = ?",
             {Money::parse(QString::fromLatin1(b.rate))->toSql(), b.arrival.addDays(b.nights), b.regno});
    }
    G().ParamReportNo = 21;
    G().ParamCaller = 0;
    ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
    parameterPreviewByItsLetter();
    EXPECT_EQ(report::lastRequest().templateName, "rptBookingRevenue.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "REPORT FROM 27-FEB-2024  TO  29-FEB-2024");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDoller"), "110.25");
    EXPECT_EQ(variantDate(database().scalar("SELECT CurrDate FROM Params WHERE fldWorkstation = ?",
                                            {database().workstation()})),
              QDate(2024, 2, 29));
    const QString page = report::lastDocument().text();
    QStringList lines;
    for (const QString& l : page.split(QLatin1Char('\n')))
        lines << l.simplified();
    EXPECT_TRUE(lines.contains("REPORT FROM 27-FEB-2024 TO 29-FEB-2024 Dollar rate: 110.25"));
    EXPECT_TRUE(page.contains("As on 29-Feb-2024")) << page.toStdString();
    EXPECT_TRUE(page.contains("00000001-01"));
    EXPECT_FALSE(page.contains("00000002-01"));
    EXPECT_TRUE(page.contains("4,000.13"));
    EXPECT_TRUE(page.contains("12,000.38"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A rebuild of the item-wise revenue that the database refuses is rolled
// back whole: the rows of the last good run stay, nothing prints, Preview
// is usable again, and the failure is shown, where the rollback alone
// left the clerk with an empty screen and no word of why.
TEST_F(Parameter, AFailedItemWiseRebuildIsShownKeepsTheLastRowsAndFreesPreview)
{
    Database& db = database();
    parameterFolioLine(db, 1, "SR001", day, "500", "0", "0", "0");
    G().ParamReportNo = 7;
    G().ParamCaller = 0;
    ASSERT_TRUE(windows::open("frmparameter"));
    frmparameter& f = form<frmparameter>();
    f.cmdpreview->click();
    ASSERT_EQ(test::rowCount(db, "itemwisereport"), 1);
    const int printed = int(report::openPreviews().size());

    parameterFolioLine(db, 2, "SR002", day, "80", "0", "0", "0");
    test::failWhen(db, "INSERT", "itemwisereport", "1 = 1");
    prompts.expectError("the database refused it. Nothing was saved.");
    f.cmdpreview->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_EQ(report::openPreviews().size(), printed);
    EXPECT_TRUE(f.cmdpreview->isEnabled());
    EXPECT_EQ(test::rowCount(db, "itemwisereport"), 1);
    EXPECT_EQ(variantText(db.scalar("SELECT scode FROM itemwisereport")), "SR001");
}

// The launcher's other two buttons by their letters, as a clerk presses
// them: Alt+L puts both pickers on the day before the business date (a leap
// day here), Alt+C closes the launcher, and the next opening shows the stored
// business date again.
TEST_F(Parameter, LastDateAndCloseByTheirLetters)
{
    G().ParamReportNo = 16;
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    QPointer<frmparameter> f = &form<frmparameter>();
    QApplication::setActiveWindow(f->window());
    f->date1->setFocus();
    test::settle();
    test::pressAccessLetter(*f, Qt::Key_L);
    EXPECT_EQ(f->date1->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f->date2->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f->date1->text(), "29-Feb-2024");
    test::pressAccessLetter(*f, Qt::Key_C);
    EXPECT_TRUE(f.isNull() || forms::closing(f.data()) || !f->isVisible());
    EXPECT_TRUE(report::openPreviews().isEmpty());
    ASSERT_TRUE(windows::open("frmparameter", QVariantMap{{"enableDate2", true}}));
    EXPECT_EQ(form<frmparameter>().date1->date(), QDate(2024, 3, 1));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The room-wise revenue and the void report as the night auditor asks for
// them, the pickers set by keys and Preview by its letter: each lists the
// lines of the range by their posting day, the valid ones or the voided
// ones, never the house account's, in the preview titled "Report".
TEST_F(Parameter, TheRoomWiseAndVoidReportsByKeysListTheirLinesOfTheRange)
{
    Database& db = database();
    parameterFolioLine(db, 11, "SR001", QDate(2024, 2, 27), "1111", "0", "0", "0");
    parameterFolioLine(db, 12, "SP004", QDate(2024, 2, 29), "0", "2222", "0", "0");
    parameterFolioLine(db, 13, "SR001", QDate(2024, 2, 28), "3333", "0", "0", "0");  // voided
    parameterFolioLine(db, 14, "SR001", QDate(2024, 2, 28), "4444", "0", "0", "0");  // the house account
    parameterFolioLine(db, 15, "SR001", QDate(2024, 2, 26), "5555", "0", "0", "0");  // before the range
    parameterFolioLine(db, 16, "SR001", QDate(2024, 3, 1), "6666", "0", "0", "0");   // after it
    parameterFolioLine(db, 17, "SM003", QDate(2024, 2, 29), "7777", "0", "0", "0");  // voided
    {
        const test::FixtureRows rows(db);
        db.exec("UPDATE s1 SET Bfast = 'Y' WHERE itemid IN (13, 17)");
        db.exec("UPDATE s1 SET roomno = 2000 WHERE itemid = 14");
    }
    const struct {
        int selector;
        const char* templ;
        QList<qint64> listed;  // in the order printed
    } cases[] = {
        {8, "rptRoomWiseRevenueNew.rpt", {11, 12}},
        {22, "rptServiceVoidReport.rpt", {13, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        forms::unloadAll();
        G().ParamReportNo = c.selector;
        ASSERT_NO_FATAL_FAILURE(parameterOpenOnTheRange());
        parameterPreviewByItsLetter();
        EXPECT_TRUE(prompts.shown().isEmpty());
        const report::ReportRequest& r = report::lastRequest();
        EXPECT_EQ(r.templateName, QString::fromLatin1(c.templ));
        EXPECT_EQ(r.windowTitle, "Report");
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 27-Feb-2024 To 29-Feb-2024");
        RecordSet listed = db.query(r.selection, r.params);
        QList<qint64> ids;
        for (listed.moveFirst(); !listed.eof(); listed.moveNext())
            ids << listed.integer("itemid");
        EXPECT_EQ(ids, c.listed);
        const QString page = report::lastDocument().text();
        for (const char* amount : {"1,111.00", "2,222.00", "3,333.00", "4,444.00", "5,555.00", "6,666.00", "7,777.00"}) {
            const qint64 id = 10 + QString::fromLatin1(amount).left(1).toInt();
            EXPECT_EQ(page.contains(QString::fromLatin1(amount)), c.listed.contains(id)) << amount;
        }
    }
}
