#include "desktop/reportlaunch.h"
#include "reportengine/reportschema.h"
#include "rooms/windows/frmRRCategorization.h"
#include "rooms/roomreports.h"
#include "support/reference.h"
#include "support/testdb.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace hotel;
using hotel::test::DbTest;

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
        report::closePreviews();
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    void stay(const QString& rcard, int room, double rate, const QDate& arrival, const QDate& departure)
    {
        database().exec("INSERT INTO Master (rcard, roomno, gname2, fname, lname, room, gtype, nameco, doar, dod, "
                        "no_of_night, rate, taka, gust) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                        {rcard, room, "Mr.", "Guest", QString::number(room), "DELUXE", "WALK-IN", "N/A", arrival,
                         departure, arrival.daysTo(departure), rate, rate * 85, 1});
    }

    // The stays of the last report, as their room numbers in printed order.
    QStringList printedRooms(const QStringList& among)
    {
        QStringList found;
        const QString t = report::lastDocument().text();
        QVector<std::pair<qsizetype, QString>> at;
        for (const QString& room : among) {
            const qsizetype i = t.indexOf("Guest " + room);
            if (i >= 0)
                at.push_back({i, room});
        }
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
    stay("202603010003", 103, 100.5, QDate(2026, 3, 1), QDate(2026, 3, 4));   // above the band
    stay("202602200001", 104, 60, QDate(2026, 2, 20), QDate(2026, 2, 25));    // left before the range
    stay("202603010004", 2000, 10, QDate(2026, 3, 1), QDate(2026, 3, 9));     // house account
    frmRRCategorization& f = preview(QDate(2026, 3, 1), QDate(2026, 3, 4), "1", "100");

    EXPECT_EQ(report::lastRequest().templateName, "rptRoomRateCategorization.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDate"), "Date Between 01-Mar-2026 To 04-Mar-2026");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("ROOM RATE CATEGORIZATION"));
    EXPECT_TRUE(text.contains("Date Between 01-Mar-2026 To 04-Mar-2026"));
    EXPECT_TRUE(text.contains("07-Mar-2026"));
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
    stay("202603010003", 103, 99.5, QDate(2026, 3, 1), QDate(2026, 3, 7));
    struct Case {
        QString low, high;
        QStringList rooms;
    };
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
    preview(QDate(2026, 3, 1), QDate(2026, 3, 3), "100", "100");
    ASSERT_EQ(printedRooms(rooms), QStringList{"101"});
    const QString printed = report::lastDocument().text();
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "", "99.5 $"}) {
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
    EXPECT_EQ(p.date(0), QDate(2026, 3, 4));
    EXPECT_EQ(p.date(1), QDate(2026, 3, 2));
    EXPECT_TRUE(printedRooms(rooms).isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
}
