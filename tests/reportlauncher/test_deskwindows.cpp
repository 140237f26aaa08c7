// The report desk's windows as a user meets them: the launcher's full daily
// collection opened with the any-dates right and a failing summary, the
// company productivity window, the previous daily guest lists by company and
// the two group guest list windows.

#include "rdfixture.h"

#include "core/money.h"
#include "desktop/reportlaunch.h"
#include "reportlauncher/windows/frmdglrep.h"
#include "reportlauncher/windows/frmgroupguestlist.h"
#include "reportlauncher/windows/frmmarketingreport.h"
#include "reportlauncher/windows/frmparameter.h"
#include "support/builders.h"
#include "support/failing.h"
#include "support/staybuilder.h"

#include <QPointer>
#include <QTest>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

const QDate business(2024, 3, 1);

class DeskWindows : public ReportDeskTest {
protected:
    DeskWindows() : ReportDeskTest(business) {}
    QString formula(const char* name) { return report::formulaValue(report::lastRequest().formulas, name); }
    QStringList rows(const char* column)
    {
        const report::ReportRequest& r = report::lastRequest();
        const RecordSet rs = database().query(r.selection, r.params);
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, rs.columnIndex(QString::fromLatin1(column))));
        return out;
    }
    // 28 February's guest lists: room 101 of ABC, room 102 of ABC Travels,
    // both companies in the marketing list. The day.
    QDate deskWindowsPreviousGuestsOfAbc()
    {
        database().exec("INSERT INTO MKTVendors(FullName) VALUES('ABC Travels'), ('ABC')");
        const QDate day(2024, 2, 28);
        for (const auto& [room, company] : {std::pair{101, "ABC"}, std::pair{102, "ABC Travels"}}) {
            seed("INSERT INTO PreviusMaster(SDATE, roomno, rcard, nameco, gust, person) VALUES(?, ?, 'R', ?, 1, 2)",
                 {day, room, company});
            seed("INSERT INTO PreviousGuest(SDATE, roomno, rcard, nameco, gust, person, fname) "
                 "VALUES(?, ?, 'R', ?, 1, 2, 'GUEST')",
                 {day, room, company});
        }
        return day;
    }
    // A button pressed by its letter (Alt and the key) where the focus is.
    static void deskWindowsLetter(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    }
    // ... and the window brought back in front from the preview.
    static void deskWindowsLetterAndBack(QWidget& f, Qt::Key k)
    {
        deskWindowsLetter(k);
        QApplication::setActiveWindow(f.window());
        test::settle();
    }
    // An arrow from one option to the other, whichever way they stand.
    static bool deskWindowsArrow(QRadioButton* from, QRadioButton* to)
    {
        from->setFocus();
        test::settle();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
            if (!to->isChecked())
                QTest::keyClick(from, k);
        test::settle();
        return to->isChecked();
    }
};

}  // namespace

TEST_F(DeskWindows, TheFullDailyCollectionWithTheAnyDatesRightPrintsThePickersRangeOnTheSecondControl)
{
    seed("INSERT INTO city(AC_NO, AC_NAME, DR, CR, CR_Type, DATE) VALUES('HA0200', 'ABC', 0, 25, 'Adjustment', ?)",
                    {QDate(2024, 2, 28)});
    // The centre's option with right 2: the business date in both pickers, both open.
    G().ParamReportNo = 20;
    G().ParamCaller = 50;
    ASSERT_TRUE(windows::open("frmparameter",
                              QVariantMap{{"dates", QVariantMap{{"date1", business}, {"date2", business}}},
                                          {"enabled", QVariantMap{{"date1", true}, {"date2", true}}}}));
    frmparameter& f = form<frmparameter>();
    f.date1->setDate(QDate(2024, 2, 1));
    f.cmdpreview->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyCollectionAll.rpt");
    EXPECT_EQ(formula("fordate"), "REPORT FROM 01-FEB-2024  TO  01-MAR-2024");
    EXPECT_EQ(formula("forAdjustment"), "25.00");
    EXPECT_EQ(f.cardCommission.size(), 5);
    EXPECT_TRUE(report::lastDocument().text().contains("DAILY COLLECTION REPORT (ALL)"));
    EXPECT_TRUE(f.cmdpreview->isEnabled());
}

TEST_F(DeskWindows, AFailingSummaryIsShownAndTheLauncherStaysUsable)
{
    // The failure this test provokes, in the box's words (the trigger's own
    // text is the box's detail).
    prompts.expectError("the database refused it. Nothing was saved.");
    frmparameter& f = form<frmparameter>();
    G().ParamReportNo = 23;
    test::failWhen(database(), "INSERT", "tblFNBAlloutlet", "NEW.fldId = 2");
    f.cmdpreview->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(f.cmdpreview->isEnabled());
    EXPECT_EQ(test::rowCount(database(), "tblFNBAlloutlet"), 0);
    prompts.clear();
    G().ParamReportNo = 19;
    f.cmdpreview->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::lastRequest().templateName, "rptBirthDayWise.rpt");
}

TEST_F(DeskWindows, TheProductivityWindowStartsOnTheBusinessDateAndHidesTheFirstDateForTheYear)
{
    seed("INSERT INTO PreviusMaster(SDATE, roomno, rcard, nameco, gust, person, taka) "
         "VALUES(?, 101, 'R1', 'ABC', 1, 1, 4000), (?, 102, 'R2', 'XYZ', 1, 1, 6000)",
         {business, QDate(2024, 1, 2)});
    ASSERT_TRUE(windows::open("frmMarketingReport"));
    frmMarketingReport& f = form<frmMarketingReport>();
    f.show();
    EXPECT_EQ(f.windowTitle(), "User Report");
    EXPECT_EQ(f.date1st->date(), business);
    EXPECT_EQ(f.date2nd->date(), business);
    EXPECT_TRUE(f.OptMonthToDate->isChecked());
    EXPECT_TRUE(f.OptRevenueWise->isChecked());
    EXPECT_EQ(f.txtTop->text(), "0");
    f.cmdpreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptMIS_ProductivityMTD_Rev.rpt");
    EXPECT_EQ(formula("forTitle"), "From 01-Mar-2024 To 01-Mar-2024");
    // The year's companies, this month's first.
    EXPECT_EQ(rows("Company"), (QStringList{"ABC", "XYZ"}));
    EXPECT_EQ(report::lastDocument().title, "User Report...");

    f.OptYearToDate->click();
    EXPECT_FALSE(f.date1st->isVisible());
    EXPECT_FALSE(f.lblDateBetween->isVisible());
    EXPECT_TRUE(f.date2nd->isVisible());
    f.OptNoOfNightsWise->click();
    f.txtTop->setText("1");
    f.cmdpreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptMIS_ProductivityYTD.rpt");
    EXPECT_EQ(formula("RevTotYTD"), "10000");
    EXPECT_EQ(rows("Company").size(), 1);
    f.OptMonthToDate->click();
    EXPECT_TRUE(f.date1st->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A count that is no whole number is refused naming the box; nothing is
    // printed (the month's template would follow the last year's).
    for (const char* typed : {"12abc", "1e18", "NaN", "1,5,0", "2.9"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        f.txtTop->setText(typed);
        f.cmdpreview->click();
        EXPECT_EQ(prompts.texts(), QStringList{"Select Top must be a number, without decimals ...!!!"});
        EXPECT_EQ(report::lastRequest().templateName, "rptMIS_ProductivityYTD.rpt");
    }
}

TEST_F(DeskWindows, ThePreviousGuestListsByCompanyListThatCompanyAlone)
{
    const QDate day = deskWindowsPreviousGuestsOfAbc();
    ASSERT_TRUE(windows::open("frmdglrep"));
    frmdglrep& f = form<frmdglrep>();
    f.show();
    EXPECT_EQ(f.windowTitle(), "Daily Guest List");
    EXPECT_EQ(f.DT1->date(), business);
    EXPECT_TRUE(f.OptAll->isChecked());
    EXPECT_FALSE(f.cboCompany->isVisible());
    // The two companies and the company "N/A" of private guests.
    ASSERT_EQ(f.cboCompany->count(), 4);
    EXPECT_EQ(f.cboCompany->itemText(0), "NILL");
    EXPECT_EQ(f.cboCompany->itemText(1), "ABC");
    EXPECT_EQ(f.cboCompany->itemText(3), "N/A");

    // With the defaults the day not yet closed has no history.
    f.cmdPreview->click();
    EXPECT_TRUE(rows("roomno").isEmpty());
    EXPECT_EQ(formula("forTotalRoom"), "0");

    f.OptCompany->click();
    EXPECT_TRUE(f.cboCompany->isVisible());
    EXPECT_FALSE(f.cboNationality->isVisible());
    EXPECT_EQ(f.cboCompany->currentText(), "");
    f.cboCompany->setCurrentIndex(1);
    f.DT1->setDate(day);
    f.cmdPreview->click();
    EXPECT_EQ(rows("roomno"), QStringList{"101"});
    EXPECT_EQ(formula("forTotalRoom"), "1");
    EXPECT_EQ(formula("forTotalPAX"), "2");
    EXPECT_EQ(formula("forCategory"), "Report :  Company Wise");
    EXPECT_EQ(report::lastDocument().title, "Previous Daily Guest List");
    f.OptNationality->click();
    EXPECT_FALSE(f.cboCompany->isVisible());
    EXPECT_TRUE(f.cboNationality->isVisible());
    f.OptAll->click();
    EXPECT_FALSE(f.cboNationality->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DeskWindows, TheGroupListsShowInHouseFirstAndTheExpectedRangeOnRequest)
{
    test::ReservationSpec r;
    r.regno = 9;
    r.arrival = business.addDays(3);
    test::addReservation(database(), r);
    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    frmGroupGuestList& f = form<frmGroupGuestList>();
    EXPECT_EQ(f.windowTitle(), "Group Guest List");
    EXPECT_TRUE(f.OptInHouseGroupGuestList->isChecked());
    EXPECT_FALSE(f.date1->isEnabled());
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");

    f.OptExpectedGroupGuestList->click();
    EXPECT_TRUE(f.date1->isEnabled());
    f.date2->setDate(business.addDays(5));
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
    EXPECT_EQ(rows("Regno"), QStringList{"9"});
    EXPECT_EQ(report::lastDocument().title, "Report");
    // Back to the in-house list: both dates at the business date, held.
    f.OptInHouseGroupGuestList->click();
    EXPECT_EQ(f.date2->date(), business);
    EXPECT_FALSE(f.date2->isEnabled());
    f.OptExpectedGroupGuestList->click();
    EXPECT_EQ(f.date2->date(), business);

    // The older window: neither option, the arrivals of the business date alone.
    ASSERT_TRUE(windows::open("fmrGroupGuestList"));
    fmrGroupGuestList& old = form<fmrGroupGuestList>();
    EXPECT_FALSE(old.OptInHouseGroupGuestList->isChecked());
    EXPECT_FALSE(old.OptExpectedGroupGuestList->isChecked());
    EXPECT_EQ(old.date1, nullptr);
    old.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");
    old.OptExpectedGroupGuestList->click();
    old.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
    EXPECT_TRUE(rows("Regno").isEmpty());
    database().exec("UPDATE reseSub SET Arrival_Date = ? WHERE Regno = 9", {business});
    old.cmdShow->click();
    EXPECT_EQ(rows("Regno"), QStringList{"9"});
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The in-house group list: the guests in house of group stays, each sharing
// guest on a row of its own, group by group and by card; walk-ins, guests
// gone, the pseudo rooms and the extra folios never, whatever the dates.
TEST_F(DeskWindows, TheInHouseGroupListHoldsTheGroupsGuestsInHouseOnly)
{
    const struct {
        int room;
        const char* rcard;
        int group;
    } stays[] = {
        {101, "G1", 5}, {102, "G2", 5}, {105, "G0", 3},  // groups
        {103, "W1", 0},                                   // a walk-in
        {104, "G3", 5},                                   // gone
        {2000, "H1", 5}, {150, "F1", 5},                  // the house account, an extra folio
    };
    for (const auto& s : stays) {
        test::StayRow row;
        row.rcard = QString::fromLatin1(s.rcard);
        test::addStay(database(), s.room, row);
        database().exec("UPDATE MasterSub SET DD = ? WHERE roomno = ?", {s.group, s.room});
    }
    test::addGuest(database(), 101, "G1", "MRS.", "JANE", "SMITH", "P7654321", "G12");
    database().exec("UPDATE MasterSub SET DD = 5 WHERE roomno = 101");
    test::endStay(database(), 104);
    database().exec("INSERT INTO tblFolio(Roomno) VALUES(150)");

    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    frmGroupGuestList& f = form<frmGroupGuestList>();
    f.cmdShow->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");
    EXPECT_EQ(rows("Rcard"), (QStringList{"G0", "G1", "G1", "G2"}));
    EXPECT_EQ(rows("roomno"), (QStringList{"105", "101", "101", "102"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The previous guest lists by keys: the arrow from "All" to "Company" hands
// the company box the keyboard, the name typed there and Preview by its
// letter list that company's guest alone; the arrow on to "Country" hides
// the one box for the other; Close by its letter.
TEST_F(DeskWindows, ThePreviousGuestListsByKeys)
{
    const QDate day = deskWindowsPreviousGuestsOfAbc();
    ASSERT_TRUE(windows::open("frmdglrep"));
    frmdglrep& f = form<frmdglrep>();
    QApplication::setActiveWindow(f.window());
    f.DT1->setFocus();
    test::settle();
    f.DT1->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(f.DT1, Qt::Key_Down);
    f.DT1->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.DT1, "28");
    test::settle();
    ASSERT_EQ(f.DT1->date(), day);
    f.OptAll->setFocus();
    test::settle();
    ASSERT_TRUE(f.OptAll->hasFocus());
    QTest::keyClick(f.OptAll, Qt::Key_Right);  // the options stand in a row
    test::settle();
    ASSERT_TRUE(f.OptCompany->isChecked());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == f.cboCompany || f.cboCompany->isAncestorOf(focus));
    QTest::keyClicks(focus, "ABC");
    test::settle();
    deskWindowsLetter(Qt::Key_P);
    EXPECT_EQ(rows("roomno"), QStringList{"101"});
    EXPECT_EQ(formula("forCategory"), "Report :  Company Wise");
    EXPECT_EQ(formula("forTitle"), "Date from 28-Feb-2024 to 01-Mar-2024");

    QApplication::setActiveWindow(f.window());
    f.OptCompany->setFocus();
    QTest::keyClick(f.OptCompany, Qt::Key_Right);
    test::settle();
    ASSERT_TRUE(f.OptNationality->isChecked());
    EXPECT_FALSE(f.cboCompany->isVisible());
    EXPECT_TRUE(f.cboNationality->isVisible());
    focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == f.cboNationality || f.cboNationality->isAncestorOf(focus));
    EXPECT_TRUE(prompts.shown().isEmpty());
    QPointer<QWidget> w = &f;
    deskWindowsLetter(Qt::Key_C);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// The group lists by keys: Show by its letter at opening prints the
// in-house list; the arrow to the expected list enables the dates, the last
// one set by its keys, and Show lists the booking arriving in the range;
// the arrow back sets both dates to the business date again.
TEST_F(DeskWindows, TheGroupListsByKeys)
{
    test::ReservationSpec r;
    r.regno = 9;
    r.arrival = business.addDays(3);
    test::addReservation(database(), r);
    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    frmGroupGuestList& f = form<frmGroupGuestList>();
    QApplication::setActiveWindow(f.window());
    f.OptInHouseGroupGuestList->setFocus();
    test::settle();
    deskWindowsLetterAndBack(f, Qt::Key_S);
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");

    ASSERT_TRUE(deskWindowsArrow(f.OptInHouseGroupGuestList, f.OptExpectedGroupGuestList));
    ASSERT_TRUE(f.date2->isEnabled());
    f.date2->setFocus();
    test::settle();
    f.date2->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.date2, "06");
    test::settle();
    ASSERT_EQ(f.date2->date(), QDate(2024, 3, 6));
    deskWindowsLetterAndBack(f, Qt::Key_S);
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
    EXPECT_EQ(rows("Regno"), QStringList{"9"});

    ASSERT_TRUE(deskWindowsArrow(f.OptExpectedGroupGuestList, f.OptInHouseGroupGuestList));
    EXPECT_EQ(f.date2->date(), business);
    EXPECT_FALSE(f.date2->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The productivity report by keys: Preview by its letter with the defaults
// ranks the month's companies by revenue, each figure on the page rounded
// from its half away from zero and the total of all companies passed as the
// plain number it is; the first one by nights of the year, the count typed
// and the options moved by the arrow keys.
TEST_F(DeskWindows, TheProductivityReportByKeys)
{
    auto exact = [](const char* v) { return Money::parse(QString::fromLatin1(v))->toSql(); };
    seed("INSERT INTO PreviusMaster(SDATE, roomno, rcard, nameco, gust, person, taka) "
         "VALUES(?, 101, 'R1', 'ABC', 1, 1, ?), (?, 102, 'R2', 'XYZ', 1, 1, ?)",
         {business, exact("1000.125"), business, exact("3000.375")});
    ASSERT_TRUE(windows::open("frmMarketingReport"));
    frmMarketingReport& f = form<frmMarketingReport>();
    QApplication::setActiveWindow(f.window());
    f.txtTop->setFocus();
    test::settle();
    deskWindowsLetterAndBack(f, Qt::Key_P);
    EXPECT_EQ(report::lastRequest().templateName, "rptMIS_ProductivityMTD_Rev.rpt");
    EXPECT_EQ(formula("RevTotMTD"), "4000.5");
    QStringList lines;
    for (const QString& l : report::lastDocument().text().split(QLatin1Char('\n')))
        lines << l.simplified();
    EXPECT_TRUE(lines.contains("1 XYZ 1 3,000.38 75.00")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("2 ABC 1 1,000.13 25.00"));
    EXPECT_TRUE(lines.contains("Revenue of all companies: 4000.5"));

    ASSERT_TRUE(deskWindowsArrow(f.OptMonthToDate, f.OptYearToDate));
    ASSERT_TRUE(deskWindowsArrow(f.OptRevenueWise, f.OptNoOfNightsWise));
    f.txtTop->setFocus();
    f.txtTop->selectAll();
    QTest::keyClicks(f.txtTop, "1");
    test::settle();
    deskWindowsLetterAndBack(f, Qt::Key_P);
    EXPECT_EQ(report::lastRequest().templateName, "rptMIS_ProductivityYTD.rpt");
    EXPECT_EQ(formula("RevTotYTD"), "4000.5");
    EXPECT_EQ(rows("Company").size(), 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The expected group list by keys: the arrow from the in-house option opens
// the dates, a day typed into each and Show by its letter list the active
// rooms not yet arrived of the range, both ends included, by reservation
// and arrival; arrived or cancelled rooms never; a first date after the
// last none. The arrow back sets both dates to the business date.
TEST_F(DeskWindows, TheExpectedGroupListByKeysListsTheActiveRoomsNotArrivedOfTheRange)
{
    const struct {
        qint64 regno;
        int counter;
        int day;                 // arrival, days after the business date
        const char* state;       // fldCondition
        int arrived;             // ar
    } rooms[] = {
        {7, 1, 4, "Y", 0}, {3, 1, 2, "Y", 0}, {3, 2, 1, "Y", 0}, {5, 1, 0, "Y", 0},
        {6, 1, 3, "Y", 1},       // arrived
        {8, 1, 3, "N", 0},       // cancelled
        {4, 1, 5, "Y", 0},       // after the range
    };
    for (const auto& r : rooms) {
        test::ReservationSpec s;
        s.regno = r.regno;
        s.counter = r.counter;
        s.arrival = business.addDays(r.day);
        const QString proof = test::addReservation(database(), s);
        database().exec("UPDATE reseSub SET fldCondition = ?, ar = ? WHERE RegProof = ?", {r.state, r.arrived, proof});
    }
    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    frmGroupGuestList& f = form<frmGroupGuestList>();
    QApplication::setActiveWindow(f.window());
    const auto show = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
        report::closePreviews();
        QApplication::setActiveWindow(f.window());
        return rows("Regno");
    };
    const auto typeDay = [&](QDateEdit* d, int day) {
        d->setFocus();
        test::settle();
        d->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(d, QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        test::settle();
    };
    f.OptInHouseGroupGuestList->setFocus();
    test::settle();
    QTest::keyClick(f.OptInHouseGroupGuestList, Qt::Key_Down);
    test::settle();
    ASSERT_TRUE(f.OptExpectedGroupGuestList->isChecked());
    EXPECT_TRUE(f.date1->isEnabled());
    EXPECT_TRUE(f.date2->isEnabled());
    typeDay(f.date2, business.addDays(4).day());
    ASSERT_EQ(f.date2->date(), business.addDays(4));
    EXPECT_EQ(show(), (QStringList{"3", "3", "5", "7"}));
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
    EXPECT_EQ(rows("RegProof"), (QStringList{"00000003-02", "00000003-01", "00000005-01", "00000007-01"}));
    // A first date after the last lists nothing.
    typeDay(f.date1, business.addDays(5).day());
    EXPECT_TRUE(show().isEmpty());

    f.OptExpectedGroupGuestList->setFocus();
    test::settle();
    QTest::keyClick(f.OptExpectedGroupGuestList, Qt::Key_Up);
    test::settle();
    ASSERT_TRUE(f.OptInHouseGroupGuestList->isChecked());
    EXPECT_EQ(f.date1->date(), business);
    EXPECT_EQ(f.date2->date(), business);
    EXPECT_FALSE(f.date1->isEnabled());
    EXPECT_EQ(show(), QStringList{});
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The expected group list takes both ends of the range, the reservations by
// number and then arrival, and never a room arrived or cancelled; a first
// date after the last lists nothing.
TEST_F(DeskWindows, TheExpectedGroupListTakesTheRangeWholeAndOnlyRoomsStillToCome)
{
    const struct {
        qint64 regno;
        int counter;
        int day;  // arrival, days after the business date
        const char* mark;  // "" active, "ar" arrived, "N" cancelled
    } bookings[] = {
        {12, 1, 4, ""}, {7, 1, 2, ""}, {12, 2, 2, ""}, {7, 2, 6, ""},  // 2 and 6 are the range's ends
        {8, 1, 1, ""}, {9, 1, 7, ""},                                  // outside
        {10, 1, 3, "ar"}, {11, 1, 3, "N"},
    };
    for (const auto& b : bookings) {
        test::ReservationSpec r;
        r.regno = b.regno;
        r.counter = b.counter;
        r.arrival = business.addDays(b.day);
        r.departure = r.arrival.addDays(2);
        test::addReservation(database(), r);
        if (QString::fromLatin1(b.mark) == "ar")
            database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = ?", {b.regno});
        else if (QString::fromLatin1(b.mark) == "N")
            database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = ?", {b.regno});
    }
    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    frmGroupGuestList& f = form<frmGroupGuestList>();
    EXPECT_EQ(f.date1->displayFormat(), "dd-MMM-yyyy");
    f.OptExpectedGroupGuestList->click();
    const struct {
        int first, last;
        QStringList regnos, arrivals;
    } ranges[] = {
        {2, 6, {"7", "7", "12", "12"}, {"2", "6", "2", "4"}},
        {6, 2, {}, {}},
    };
    for (const auto& c : ranges) {
        SCOPED_TRACE(c.first);
        f.date1->setDate(business.addDays(c.first));
        f.date2->setDate(business.addDays(c.last));
        f.cmdShow->click();
        EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
        EXPECT_EQ(rows("Regno"), c.regnos);
        QStringList days;
        const report::ReportRequest& r = report::lastRequest();
        const RecordSet rs = database().query(r.selection, r.params);
        for (int i = 0; i < rs.rowCount(); ++i)
            days << QString::number(business.daysTo(rs.row(i).date("Arrival_Date")));
        EXPECT_EQ(days, c.arrivals);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The group guest list by the keys alone: the arrow from the in-house option
// to the expected one gives the dates the keyboard, the last date typed and
// Show by its letter list the range's arrivals; the arrow back puts both dates
// on the business date, held, and Show lists the in-house groups; Close by
// its letter.
TEST_F(DeskWindows, TheGroupGuestListByKeys)
{
    test::ReservationSpec r;
    r.regno = 9;
    r.arrival = business.addDays(3);
    test::addReservation(database(), r);
    ASSERT_TRUE(windows::open("frmGroupGuestList"));
    QPointer<frmGroupGuestList> f = &form<frmGroupGuestList>();
    QApplication::setActiveWindow(f->window());
    f->OptInHouseGroupGuestList->setFocus();
    test::settle();
    QTest::keyClick(f->OptInHouseGroupGuestList, Qt::Key_Down);
    test::settle();
    ASSERT_TRUE(f->OptExpectedGroupGuestList->isChecked());
    EXPECT_TRUE(f->date1->isEnabled());
    EXPECT_TRUE(f->date2->isEnabled());
    f->date2->setFocus();
    test::settle();
    f->date2->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f->date2, "05");
    test::settle();
    ASSERT_EQ(f->date2->date(), QDate(2024, 3, 5));
    deskWindowsLetter(Qt::Key_S);
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuest.rpt");
    EXPECT_EQ(rows("Regno"), QStringList{"9"});

    // Back from the preview to the window.
    QApplication::setActiveWindow(f->window());
    f->OptExpectedGroupGuestList->setFocus();
    test::settle();
    QTest::keyClick(f->OptExpectedGroupGuestList, Qt::Key_Up);
    test::settle();
    ASSERT_TRUE(f->OptInHouseGroupGuestList->isChecked());
    EXPECT_EQ(f->date2->date(), business);
    EXPECT_FALSE(f->date1->isEnabled());
    EXPECT_FALSE(f->date2->isEnabled());
    deskWindowsLetter(Qt::Key_S);
    EXPECT_EQ(report::lastRequest().templateName, "rptGroupGuestMaster.rpt");
    QApplication::setActiveWindow(f->window());
    f->cmdShow->setFocus();
    test::settle();
    deskWindowsLetter(Qt::Key_C);
    EXPECT_TRUE(f.isNull() || forms::closing(f.data()) || !f->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
}
