/*
 * Runs the rate categorization window against a test database and checks the report it prints. The
 * tests put stays into Master, set two dates and two rates in the window, trigger Preview, and
 * then read the outcome back from report::lastDocument(), report::lastRequest(), the ParaDate rows
 * and the prompts shown. The last document and request are shared state that outlives a single
 * preview, so a refused preview is recognised by the last document staying unchanged.
 */
#include "desktop/reportlaunch.h"
#include "reportengine/reportschema.h"
#include "rooms/windows/frmRRCategorization.h"
#include "rooms/roomreports.h"
#include "support/builders.h"
#include "support/reference.h"
#include "support/testdb.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace hotel;
using hotel::test::DbTest;

// Fixture that ties the report code to this test's database for the length of one test. The
// helpers rely on each other: stay() names the guest after the room, and printedRooms() finds the
// stay again by that name.
class RRCategorization : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 3));
        report::useReportDatabase(&database());
        // The templates of the source tree: tests/rooms/ -> Reports/.
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        // The report code holds a raw pointer to the test database since prepare(), so previews
        // are closed and the pointer is dropped before the base class tears down.
        report::closePreviews();
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    // Only room, rate and dates vary. The nights come from the dates, so 1 March to 5 March stores
    // 4, and taka is the rate times 85. The guest's last name is the room number, which makes a
    // printed "Guest 101" traceable to its row.
    void stay(const QString& rcard, int room, hotel::test::Taka rate, const QDate& arrival, const QDate& departure)
    {
        database().exec("INSERT INTO Master (rcard, roomno, gname2, fname, lname, room, gtype, nameco, doar, dod, "
                        "no_of_night, rate, taka, gust) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                        {rcard, room, "Mr.", "Guest", QString::number(room), "DELUXE", "WALK-IN", "N/A", arrival,
                         departure, arrival.daysTo(departure), rate.value.toSql(), (rate.value * 85).toSql(), 1});
    }

    // The stays of the last report, as their room numbers in printed order.
    QStringList printedRooms(const QStringList& among)
    {
        QStringList found;
        const QString t = report::lastDocument().text();
        QVector<std::pair<qsizetype, QString>> at;
        for (const QString& room : among) {
            // indexOf finds the first occurrence only, so a stay printed twice is still listed
            // once. It also matches prefixes: "Guest 10" would be found inside "Guest 101", so no
            // room number in the list may begin another.
            const qsizetype i = t.indexOf("Guest " + room);
            if (i >= 0)
                at.push_back({i, room});
        }
        // Pairs compare by text position first, which turns the order of the argument list into
        // the order on the page.
        std::sort(at.begin(), at.end());
        for (const auto& p : at)
            found << p.second;
        return found;
    }

    frmRRCategorization& preview(const QDate& from, const QDate& to, const QString& low, const QString& high)
    {
        frmRRCategorization& f = form<frmRRCategorization>();
        f.date1st->setDate(from);
        f.date2nd->setDate(to);
        f.txtRate1->setText(low);
        f.txtRate2->setText(high);
        // The click handler is called directly, without key or focus events. Callers read the last
        // document straight after it returns.
        f.cmdpreview_Click();
        return f;
    }

    const QStringList rooms = {"101", "102", "103", "104", "105", "2000"};
};

TEST_F(RRCategorization, OpensOnTheBusinessDateWithTheBandOneToHundred)
{
    frmRRCategorization& f = form<frmRRCategorization>();
    EXPECT_EQ(f.windowTitle(), "Admin Report");
    EXPECT_EQ(f.date1st->date(), QDate(2026, 3, 3));
    EXPECT_EQ(f.date2nd->date(), QDate(2026, 3, 3));
    EXPECT_EQ(f.date1st->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.txtRate1->text(), "1");
    EXPECT_EQ(f.txtRate2->text(), "100");
    EXPECT_TRUE(windows::isInstalled("frmRRCategorization"));
}

TEST_F(RRCategorization, StaysOfTheRangeWithinTheBandNewestDepartureFirst)
{
    stay("202603010001", 101, 100, QDate(2026, 3, 1), QDate(2026, 3, 5));
    stay("202603010002", 102, 50, QDate(2026, 3, 2), QDate(2026, 3, 7));
    // Each left-out stay fails on one point alone. This one has dates like those of 101 and is
    // only half a taka over the upper rate.
    stay("202603010003", 103, 100.5_tk, QDate(2026, 3, 1), QDate(2026, 3, 4));   // above the band
    stay("202602200001", 104, 60, QDate(2026, 2, 20), QDate(2026, 2, 25));    // left before the range
    // Rate and arrival both fit the selection here, so the room number is what keeps this stay off
    // the page.
    stay("202603010004", 2000, 10, QDate(2026, 3, 1), QDate(2026, 3, 9));     // house account
    frmRRCategorization& f = preview(QDate(2026, 3, 1), QDate(2026, 3, 4), "1", "100");

    EXPECT_EQ(report::lastRequest().templateName, "rptRoomRateCategorization.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDate"), "Date Between 01-Mar-2026 To 04-Mar-2026");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("ROOM RATE CATEGORIZATION"));
    EXPECT_TRUE(text.contains("Date Between 01-Mar-2026 To 04-Mar-2026"));
    EXPECT_TRUE(text.contains("07-Mar-2026"));
    // 102 leaves on 7 March and 101 on 5 March, so 102 comes first although it was inserted
    // second. Their rates, 50 and 100, give the 150.00 looked for below.
    EXPECT_EQ(printedRooms(rooms), (QStringList{"102", "101"}));
    EXPECT_TRUE(text.contains("150.00")) << text.toStdString();  // the rates summed
    test::expectMatchesReference(text, "rrcategorization.txt");
    // The control carries nothing into the next report.
    EXPECT_EQ(f.Cr.selection(), "");
    EXPECT_EQ(f.Cr.formula(0), "");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RRCategorization, TheRateBandIsInclusive)
{
    stay("202603010001", 101, 100, QDate(2026, 3, 1), QDate(2026, 3, 5));
    stay("202603010002", 102, 0, QDate(2026, 3, 1), QDate(2026, 3, 6));
    stay("202603010003", 103, 99.5_tk, QDate(2026, 3, 1), QDate(2026, 3, 7));
    struct Case {
        QString low, high;
        QStringList rooms;
    };
    // The low rate above the high one is not refused: it prints a page without stays. Had nothing
    // been printed, the three rooms of the case before would still be found. The last case shows
    // that blanks around a rate are ignored.
    const Case cases[] = {{"100", "100", {"101"}},
                          {"0", "100", {"103", "102", "101"}},
                          {"1", "0", {}},
                          {" 99.5", "99.5 ", {"103"}}};
    for (const Case& c : cases) {
        preview(QDate(2026, 3, 1), QDate(2026, 3, 3), c.low, c.high);
        EXPECT_EQ(printedRooms(rooms), c.rooms) << c.low.toStdString() << " " << c.high.toStdString();
    }
}

// The rates are read whole: a text that is no rate is refused naming its
// box, and nothing is printed (it once printed a band from its leading digits,
// or from 0).
TEST_F(RRCategorization, ARateThatIsNoNumberIsRefusedNamingItsBox)
{
    stay("202603010001", 101, 100, QDate(2026, 3, 1), QDate(2026, 3, 5));
    // A good preview comes first, so that there is a page to compare with. The refused ones below
    // ask for 2 March instead of 1 March, so a page printed by mistake would differ in its date
    // line even if it held the same stays.
    preview(QDate(2026, 3, 1), QDate(2026, 3, 3), "100", "100");
    ASSERT_EQ(printedRooms(rooms), QStringList{"101"});
    const QString printed = report::lastDocument().text();
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "", "99.5 $"}) {
        // Only one box is bad at a time and the other holds a valid 0 or 100, so the message must
        // name the right one.
        for (bool first : {true, false}) {
            SCOPED_TRACE(std::string(typed) + (first ? " (from)" : " (to)"));
            prompts.clear();
            preview(QDate(2026, 3, 2), QDate(2026, 3, 3), first ? typed : "0", first ? "100" : typed);
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Rate Between (%1) must be a number from 0 to "
                                                                  "999999999999.99 ...!!!")
                                                       .arg(first ? "from" : "to")});
            EXPECT_EQ(report::lastDocument().text(), printed);
        }
    }
}

TEST_F(RRCategorization, EachWorkstationPrintsItsOwnRange)
{
    stay("202603010001", 101, 80, QDate(2026, 3, 1), QDate(2026, 3, 2));
    stay("202603100001", 102, 80, QDate(2026, 3, 10), QDate(2026, 3, 12));
    // Another workstation printed a range of its own a moment ago.
    auto other = connectAgain();
    other->setWorkstation("FRONT-2");
    // This range covers both stays. If the report read the other workstation's row, 101 would
    // appear; if it joined both rows, 102 would print twice, which the count below catches and
    // printedRooms() cannot.
    report::setParaDate(*other, QDate(2026, 3, 1), QDate(2026, 3, 31));

    preview(QDate(2026, 3, 10), QDate(2026, 3, 11), "1", "100");
    EXPECT_EQ(printedRooms(rooms), QStringList{"102"});
    EXPECT_EQ(report::lastDocument().text().count("Guest 102"), 1);
    RecordSet mine = database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                                      {database().workstation()});
    ASSERT_EQ(mine.rowCount(), 1);
    EXPECT_EQ(mine.date(0), QDate(2026, 3, 10));
    EXPECT_EQ(mine.date(1), QDate(2026, 3, 11));
}

TEST_F(RRCategorization, AFirstDateAfterTheSecondGoesAsPicked)
{
    stay("202603010001", 101, 80, QDate(2026, 3, 1), QDate(2026, 3, 3));
    preview(QDate(2026, 3, 4), QDate(2026, 3, 2), "1", "100");
    RecordSet p = database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                                   {database().workstation()});
    // The dates are stored unswapped, 4 March before 2 March, and the empty range gives an empty
    // page without a prompt.
    EXPECT_EQ(p.date(0), QDate(2026, 3, 4));
    EXPECT_EQ(p.date(1), QDate(2026, 3, 2));
    EXPECT_TRUE(printedRooms(rooms).isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

namespace {

// Replaces what a rate box holds by the keys a clerk presses.
void rrcTypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // Select all and delete come first, since the keys would otherwise add to the text already in
    // the box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace

// The band typed by the keys and Preview pressed by its letter: each rate box
// is left by Tab, Shift+Tab, Enter or a click with its text kept; the band
// reaches the selection as typed, halves and all, and the page sums the rates
// the lines print; a rate that is no number is refused at Preview in a
// message naming its box, the focus put back in it, nothing printed.
TEST_F(RRCategorization, TheBandTypedByTheKeysPrintsItsStaysAndTheirSum)
{
    stay("202603010001", 101, 99.5_tk, QDate(2026, 3, 1), QDate(2026, 3, 5));
    stay("202603010002", 102, 50.25_tk, QDate(2026, 3, 2), QDate(2026, 3, 7));
    // One hundredth over the upper rate of 99.5, while 101 sits exactly on it, so a band rounded
    // to whole taka would show.
    stay("202603010003", 103, 99.51_tk, QDate(2026, 3, 1), QDate(2026, 3, 4));  // above the band
    ASSERT_TRUE(windows::open("frmRRCategorization"));
    frmRRCategorization& f = form<frmRRCategorization>();
    // Focus follows the active window, and both the typed keys and the later focusWidget() check
    // depend on it.
    QApplication::setActiveWindow(&f);
    f.date1st->setDate(QDate(2026, 3, 1));
    f.date2nd->setDate(QDate(2026, 3, 4));
    // Each way of leaving gets the box it starts from. The click ignores it and needs the window
    // instead, as it lands on the first date.
    const std::pair<const char*, std::function<void(QLineEdit*)>> leaves[] = {
        {"Tab", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Tab); }},
        {"Shift+Tab", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backtab); }},
        {"Enter", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Return); }},
        {"a click elsewhere", [&f](QLineEdit*) { QTest::mouseClick(f.date1st, Qt::LeftButton); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        rrcTypeInto(f.txtRate1, "50.25");
        leave(f.txtRate1);
        rrcTypeInto(f.txtRate2, "99.5");
        leave(f.txtRate2);
        EXPECT_EQ(f.txtRate1->text(), "50.25");
        EXPECT_EQ(f.txtRate2->text(), "99.5");
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("\n").toStdString();
    }
    test::pressAccessLetter(f, Qt::Key_P);
    const report::ReportRequest& r = report::lastRequest();
    // Stops the test before the parameters are indexed. The rates are compared as Money, so 99.5
    // and 99.50 count as equal.
    ASSERT_EQ(r.params.size(), 3);
    EXPECT_EQ(Money::fromSql(r.params[0]), Money::parse("50.25"));
    EXPECT_EQ(Money::fromSql(r.params[1]), Money::parse("99.5"));
    EXPECT_EQ(r.windowState, report::WindowState::Maximised);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(printedRooms(rooms), (QStringList{"102", "101"}));
    const QString page = report::lastDocument().text();
    EXPECT_TRUE(page.contains("99.50")) << page.toStdString();
    EXPECT_TRUE(page.contains("50.25")) << page.toStdString();
    EXPECT_TRUE(page.contains("149.75")) << page.toStdString();  // 99.50 + 50.25
    EXPECT_TRUE(page.contains("Stays: 2")) << page.toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("\n").toStdString();

    // "12abc" in the upper box: refused at Preview, nothing printed.
    const QString printed = report::lastDocument().text();
    report::closePreviews();  // the clerk back in the window
    QApplication::setActiveWindow(&f);
    test::settle();
    rrcTypeInto(f.txtRate2, "12abc");
    QTest::keyClick(f.txtRate2, Qt::Key_Tab);
    // Leaving the box with a bad text raises no prompt; the check waits for Preview.
    EXPECT_TRUE(prompts.shown().isEmpty());
    QTest::mouseClick(f.cmdpreview, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown said = prompts.shown()[0];
    EXPECT_EQ(said.text, "Rate Between (to) must be a number from 0 to 999999999999.99 ...!!!");
    EXPECT_EQ(said.buttons, ui::Buttons::Ok);
    EXPECT_NE(said.icon, ui::Icon::None);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.txtRate2)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_EQ(f.txtRate2->text(), "12abc");
    EXPECT_EQ(report::lastDocument().text(), printed);

    // Close by its letter.
    QPointer<frmRRCategorization> open = &f;
    test::pressAccessLetter(f, Qt::Key_C);
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}
