// The birthday greeting of an in-house guest.

#include "chartfixture.h"
#include "roomchart/windows/frmbirthday.h"

#include <QLabel>

using namespace hotel;

class Birthday : public ChartTest {
protected:
    void TearDown() override
    {
        frmbirthday::today() = QDate();
        ChartTest::TearDown();
    }
};

TEST_F(Birthday, TheFirstInHouseGuestBornOnThisDayIsGreeted)
{
    addRoom(101);
    addRoom(102);
    addRoom(103);
    Stay gone = stayIn(101);
    gone.last = "GONE";
    addStay(gone);
    database().exec("UPDATE Master SET gust = 0");
    Stay s = stayIn(102);
    s.company = "ACME";
    s.nationality = "INDIAN";
    addStay(s);
    addStay(stayIn(103));
    database().exec("UPDATE Master SET birth = ? WHERE roomno = 103", {QDate(1990, 6, 1)});
    // The workstation's day and month, not the business date's.
    frmbirthday::today() = QDate(2031, 3, 5);
    frmbirthday& f = form<frmbirthday>();
    EXPECT_EQ(f.windowTitle(), "Birth Date");
    EXPECT_EQ(f.Label2->text(), "SMITH JOHN");
    EXPECT_EQ(f.Label3->text(), "ACME");
    EXPECT_EQ(f.Label4->text(), "INDIAN");
    EXPECT_EQ(f.Label5->text(), "102");
    f.Unload();
    forms::unloadAll();

    frmbirthday::today() = QDate(2031, 3, 6);
    EXPECT_EQ(form<frmbirthday>().Label2->text(), "Label2");
}

TEST_F(Birthday, TheHeadingsLettersChangeColourInTurnAndTheLineScrolls)
{
    frmbirthday& f = form<frmbirthday>();
    QString heading;
    for (QLabel* l : f.Label1)
        heading += l->text();
    EXPECT_EQ(heading, "Happy BirthDay");
    for (int tick = 0; tick < 3; ++tick)
        f.Timer1_Timer();
    EXPECT_EQ(f.nextLetter(), 1);
    EXPECT_EQ(f.nextColour(), 1);
    for (int tick = 0; tick < 3 * 13; ++tick)
        f.Timer1_Timer();
    EXPECT_EQ(f.nextLetter(), 1);   // round again after the last "y"
    EXPECT_EQ(f.nextColour(), 14);  // the colours run on by themselves
    // Ten twips to the left a tick; past 8500 either way it starts again at 7380.
    bool wrapped = false;
    for (int tick = 0; tick < 2000; ++tick) {
        const int before = f.scrollPosition();
        f.Timer2_Timer();
        const int expected = qAbs(before - 10) > 8500 ? 7380 : before - 10;
        ASSERT_EQ(f.scrollPosition(), expected) << tick;
        wrapped = wrapped || (expected == 7380 && before < 0);
    }
    EXPECT_TRUE(wrapped);
}

// A guest born on 29 February is greeted on a 29 February only, not on the
// 28th or the 1st of March of a year without one.
TEST_F(Birthday, AGuestBornOnTheTwentyNinthOfFebruaryIsGreetedOnlyThen)
{
    addRoom(101);
    addStay(stayIn(101));
    database().exec("UPDATE Master SET birth = ? WHERE roomno = 101", {QDate(2000, 2, 29)});
    const struct {
        QDate today;
        const char* greeted;
    } cases[] = {{QDate(2031, 2, 28), "Label2"}, {QDate(2031, 3, 1), "Label2"}, {QDate(2032, 2, 29), "SMITH JOHN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        frmbirthday::today() = c.today;
        EXPECT_EQ(form<frmbirthday>().Label2->text(), c.greeted);
        forms::unloadAll();
    }
}
