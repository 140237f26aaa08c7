// "Reservation Control" as the front office uses it: opened from its menu
// entry, "&View" purges and draws the grid, "&Report" and "&Forecast" print
// once per view, the date checks answer with their messages.

#include "avfixture.h"

#include "reservationcharts/windows/frmcontrol.h"
#include "desktop/reportlaunch.h"
#include "core/rows.h"
#include "support/failing.h"

#include <QComboBox>
#include <QTest>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

using namespace hotel;

namespace {

// Both dates lie after the business date the fixture calls day, 1 March 2024, so a view from day
// to d7 spans seven days with d5 inside.
const QDate d5(2024, 3, 5), d7(2024, 3, 7);

class Control : public AvailabilityTest {
protected:
    frmcontrol& open()
    {
        EXPECT_TRUE(windows::open("frmcontrol"));
        return form<frmcontrol>();
    }
    // A cell with no item reads as empty text, so an expected "" accepts a missing item as well as
    // a blank one.
    static QString cell(const frmcontrol& f, int r, int c)
    {
        const QTableWidgetItem* it = f.FlxGrid1->item(r, c);
        return it ? it->text() : QString();
    }
    // The item is used without a null check, so ask only for cells the view has filled.
    static QColor background(const frmcontrol& f, int r, int c)
    {
        return f.FlxGrid1->item(r, c)->background().color();
    }
};

}  // namespace

TEST_F(Control, ViewDrawsTheChartAndReportPrintsItOnce)
{
    QVector<Row> rl;
    // This gives 30 DELUXE (101 to 130), 20 SUITE, 5 FAMILY SUITE and 5 SUPERIOR rooms, and puts
    // 101 and 102, both DELUXE, out of order. The totals and percentages below rest on these
    // numbers.
    for (int i = 0; i < 60; ++i)
        rl << Row{{"Room_No", 101 + i},
                  {"Room_Type", i < 30 ? "DELUXE" : i < 50 ? "SUITE" : i < 55 ? "FAMILY SUITE" : "SUPERIOR"},
                  {"status", i < 2 ? "Out Of Order" : "Ok"}};
    insertRows(db(), "rlist", rl);
    nights("DELUXE", d5, 6);
    nights("SUITE", d5, 4, "S");
    // A cancelled room's nights: the view's purge takes them away first.
    const QString gone = reserve(9, "SUITE", d5, d5.addDays(1));
    // Only the reservation's row is marked here. Its night is left for the view to purge, so SUITE
    // must show 4 rooms on 5 March and not 5.
    db().exec("UPDATE reseSub SET fldCondition = 'N' WHERE RegProof = ?", {gone});

    frmcontrol& f = open();
    EXPECT_EQ(f.windowTitle(), "Reservation Control Chart Occupied,Vacant,Occupancy");
    for (QDateEdit* d : {f.dtpFirst, f.dtpSecond, f.dtpStatusDate})
        EXPECT_EQ(d->date(), day);
    EXPECT_EQ(f.txtFdate->text(), "03/01/2024");
    EXPECT_EQ(f.cboRoomStatus->count(), 5);
    EXPECT_EQ(f.cboRoomStatus->itemText(0), "ALL TYPES");
    EXPECT_EQ(f.cboRoomStatus->currentIndex(), -1);
    EXPECT_FALSE(f.cmdprint->isEnabled());
    EXPECT_FALSE(f.cmdprint2->isEnabled());
    // isVisibleTo asks whether the button would show once its window does, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(f.cmdContShet->isVisibleTo(&f));
    EXPECT_FALSE(f.cmdSheet->isVisibleTo(&f));

    f.dtpSecond->setDate(d7);
    f.cmdShow_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    EXPECT_EQ(rows("tblRoomControlTARN", "CardNo = ?", {gone}), 0);
    EXPECT_EQ(f.cboRoomStatus->currentText(), "ALL TYPES");
    // DayCount takes in both ends, 1 to 7 March. The grid still has only three columns, the
    // labels, TOTAL and 5 March, because a date without booked nights gets no column.
    EXPECT_EQ(f.DayCount, 7);
    // One header row, four room types and five summary rows make ten.
    EXPECT_EQ(f.FlxGrid1->rowCount(), 10);
    EXPECT_EQ(f.FlxGrid1->columnCount(), 3);
    const QStringList labels = {"ROOM STATUS/DATE", "DELUXE",        "FAMILY SUITE", "SUITE",       "SUPERIOR",
                                "TOTAL ROOM",       "OCCUPIED ROOM", "OUT OF ORDER", "VACANT ROOM", "% OF OCCUPENCY"};
    const QStringList totals = {"TOTAL", "30", "5", "20", "5", "60", "", "", "", ""};
    // Vacant is 60 - 10 - 2 = 48. The percentage leaves the rooms out of order out of the divisor:
    // 10 / 58 = 17.24. A type with nothing booked that day stays blank and shows no 0.
    const QStringList figures = {"05/03/2024", "6", "", "4", "", "60", "10", "2", "48", "17.24"};
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(f, r, 0), labels[r]);
        EXPECT_EQ(cell(f, r, 1), totals[r]);
        EXPECT_EQ(cell(f, r, 2), figures[r]);
    }
    // The colours are looked up by row number in the order of the labels above, so a new type or
    // summary row shifts these indexes too.
    EXPECT_EQ(background(f, 1, 1), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(background(f, 1, 2), QColor(0xC0, 0, 0));
    EXPECT_EQ(background(f, 5, 2), QColor(0, 0xFF, 0xFF));
    EXPECT_EQ(background(f, 7, 2), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(background(f, 8, 2), QColor(0, 0xC0, 0));
    EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());

    ASSERT_TRUE(f.cmdprint->isEnabled());
    f.cmdprint_Click();
    EXPECT_FALSE(f.cmdprint->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomControlChartNew.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("17.24"));

    // The two print buttons are spent separately: printing the report has left the forecast still
    // available.
    ASSERT_TRUE(f.cmdprint2->isEnabled());
    f.cmdprint2_Click();
    EXPECT_FALSE(f.cmdprint2->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "rptHistoryAndForecast.rpt");
    // The forecast is told the length of the period, 7 days, not the single date that has
    // bookings.
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRecord"), "7");

    // One type: its rooms in the date cells of TOTAL ROOM, the hotel's count beside.
    f.cboRoomStatus->setCurrentText("DELUXE");
    f.cmdShow_Click();
    EXPECT_EQ(f.FlxGrid1->rowCount(), 7);
    // Vacant is 30 - 6 - 2 = 22. With one type chosen the percentage is taken over all its rooms,
    // 6 / 30 = 20, while the view of all types leaves out those out of order.
    const QStringList one = {"05/03/2024", "6", "30", "6", "2", "22", "20"};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(cell(f, r, 2), one[r]) << r;
    EXPECT_EQ(cell(f, 2, 1), "60");
    EXPECT_EQ(background(f, 2, 2), QColor(0xC0, 0xFF, 0xFF));
    // A new view makes the report printable again after the earlier print had disabled it.
    EXPECT_TRUE(f.cmdprint->isEnabled());
}

TEST_F(Control, AHotelOfEightRoomsShowsItsOwnCountAndOccupancy)
{
    for (int no = 101; no <= 107; ++no)
        room(no, "DELUXE");
    outOfOrder(108, "SUITE");
    nights("DELUXE", d5, 3);
    frmcontrol& f = open();
    f.dtpSecond->setDate(d7);
    f.cmdShow_Click();
    // TOTAL ROOM is still row 5 although this hotel has rooms of only two types, since types
    // without rooms keep their row.
    EXPECT_EQ(cell(f, 5, 0), "TOTAL ROOM");
    EXPECT_EQ(cell(f, 5, 1), "8");
    EXPECT_EQ(cell(f, 5, 2), "8");
    // Dividing by all 8 rooms would give 37.5, so this figure shows that room 108 is left out.
    EXPECT_EQ(cell(f, 9, 2), "42.86");  // 3 of the 7 rooms in order
}

TEST_F(Control, TheControlSheetBuildsAndPrintsFromItsHiddenButtons)
{
    room(301, "SUPERIOR", "Out Of Order");
    frmcontrol& f = open();
    f.dtpSecond->setDate(day.addDays(1));
    EXPECT_FALSE(f.cmdSheet->isEnabled());
    // The build has to come first: it fills tblRoomControlFerrow and enables the print button,
    // which printing then disables again.
    f.cmdContShet_Click();
    EXPECT_TRUE(f.cmdSheet->isEnabled());
    EXPECT_EQ(rows("tblRoomControlFerrow"), 8);
    f.cmdSheet_Click();
    EXPECT_FALSE(f.cmdSheet->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "rptNewRoomControlChart.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"),
              "FROM : MARCH,01 - 2024  TO  MARCH,02 - 2024");
}

TEST_F(Control, BackDatesAreRefusedWithTheirMessages)
{
    frmcontrol& f = open();
    f.dtpFirst->setDate(day.addDays(-1));
    // The check sits in the lost-focus slot, so setting the date alone brings no message; the test
    // calls the slot itself.
    f.dtpFirst_LostFocus();
    f.dtpStatusDate->setDate(day.addDays(-3));
    f.dtpStatusDate_LostFocus();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"warning: Start date cannot be back date... !!!",
                           "Warning: You can not select the back date...!!!"}));
    // A refused date isn't kept: the picker returns to the business date.
    EXPECT_EQ(f.dtpFirst->date(), day);
    EXPECT_EQ(f.dtpStatusDate->date(), day);
    // The second picker is not checked.
    f.dtpSecond->setDate(day.addDays(-5));
    EXPECT_EQ(prompts.shown().size(), 2);

    // A last date before the business date: the labels and nothing counted.
    nights("DELUXE", day, 1);
    f.cmdShow_Click();
    // The last date is now 25 February, so even the booked night on the business date falls
    // outside the period and no date column appears.
    EXPECT_EQ(f.FlxGrid1->columnCount(), 2);
    EXPECT_EQ(cell(f, 1, 0), "DELUXE");
    EXPECT_EQ(cell(f, 5, 0), "TOTAL ROOM");
    EXPECT_EQ(prompts.shown().size(), 2);
}

TEST_F(Control, TheTypedLastDateIsCheckedAndTheBusinessDateFieldIsReadOnly)
{
    frmcontrol& f = open();
    // Another workstation closed the day: the fields read the stored date.
    db().exec("UPDATE tblDate SET SDATE = ?", {day.addDays(1)});
    f.txtLdate_GotFocus();
    EXPECT_EQ(f.txtLdate->text(), "03/02/2024");
    // Position 3 in 03/02/2024 is the first digit of the day, so the clerk can type the day at
    // once.
    EXPECT_EQ(f.txtLdate->cursorPosition(), 3);
    f.txtLdate_KeyPress();
    EXPECT_EQ(f.txtLdate->selectedText(), "0") << "typing overwrites the day";
    f.txtLdate->setText("13/45/2024");
    f.txtLdate_LostFocus();
    // There is no month 13, so leaving the field empties it, and no message is shown for it. A
    // valid date, as below, stays as typed.
    EXPECT_EQ(f.txtLdate->text(), "");
    f.txtLdate->setText("03/09/2024");
    f.txtLdate_LostFocus();
    EXPECT_EQ(f.txtLdate->text(), "03/09/2024");
    EXPECT_TRUE(f.cmdShow->isEnabled());

    // Taking the focus reloads the stored business date and then disables the field, so nothing
    // can be typed into it.
    f.txtFdate_GotFocus();
    EXPECT_EQ(f.txtFdate->text(), "03/02/2024");
    EXPECT_FALSE(f.txtFdate->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Control, AFailingViewIsShownAndKeepsTheLastChartTable)
{
    prompts.expectError("the database refused it");  // the box of the failure this test provokes
    nights("DELUXE", d5, 1);
    frmcontrol& f = open();
    f.dtpSecond->setDate(d7);
    f.cmdShow_Click();
    ASSERT_EQ(rows("tblRoomControlNew"), 1);
    // Printing disables the button first. Otherwise it would still be enabled from the good view,
    // and the last check couldn't tell whether the failed view had enabled it.
    f.cmdprint_Click();
    ASSERT_FALSE(f.cmdprint->isEnabled());

    nights("SUITE", d5, 1, "S");
    // Only the SUITE row is refused, so the second build fails on the night just added, while the
    // DELUXE night that worked before is still in the data.
    test::failWhen(db(), "INSERT", "tblRoomControlNew", "NEW.roomtype = 'SUITE'");
    f.cmdShow->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].kind, "message");
    EXPECT_EQ(rows("tblRoomControlNew"), 1) << "rolled back: the last build's rows are still there";
    EXPECT_EQ(rows("tblRoomControlNew", "roomtype = 'DELUXE'"), 1);
    EXPECT_FALSE(f.cmdprint->isEnabled());
}

// The chart by keys: the last date typed into its picker, "ALL TYPES"
// picked by the arrow key, "&View" and "&Report" by their letters. One
// night of 32 rooms is 3.125 %, a half at the third decimal: 3.12 with the
// half to the even digit, in the grid, in the chart table's row (read whole)
// and on the printed page.
TEST_F(Control, OneNightOfThirtyTwoRoomsByKeysIsThreePointOneTwoPerCent)
{
    QVector<Row> rl;
    for (int i = 0; i < 32; ++i)
        rl << Row{{"Room_No", 101 + i}, {"Room_Type", "DELUXE"}, {"status", "Ok"}};
    insertRows(db(), "rlist", rl);
    nights("DELUXE", d5, 1);

    frmcontrol& f = open();
    // Key events go to the focus widget, and Qt reports one only while a window of the application
    // is active.
    QApplication::setActiveWindow(f.window());
    f.dtpSecond->setFocus();
    test::settle();
    // With the day section selected, the typed 07 changes only the day, 03/01 to 03/07.
    f.dtpSecond->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.dtpSecond, "07");
    test::settle();
    ASSERT_EQ(f.dtpSecond->date(), d7);
    f.cboRoomStatus->setFocus();
    // Nothing is selected at first (index -1), so one step down lands on the first entry.
    QTest::keyClick(f.cboRoomStatus, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f.cboRoomStatus->currentText(), "ALL TYPES");
    // The Alt key goes to whichever widget has the focus, and the button is found by the
    // underlined letter in its caption, so it needn't be focused.
    auto letter = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    letter(Qt::Key_V);
    EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    ASSERT_EQ(f.FlxGrid1->rowCount(), 10);
    EXPECT_EQ(cell(f, 0, 2), "05/03/2024");
    EXPECT_EQ(cell(f, 5, 2), "32");
    EXPECT_EQ(cell(f, 6, 2), "1");
    EXPECT_EQ(cell(f, 8, 2), "31");
    EXPECT_EQ(cell(f, 9, 2), "3.12");

    // Chart rows carry the workstation that built them, so the row is looked up under this one.
    RecordSet r = db().query("SELECT * FROM tblRoomControlNew WHERE fldWorkstation = ? AND roomtype = 'DELUXE'",
                             {db().workstation()});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.date("DATE"), d5);
    EXPECT_EQ(variantText(r.value("booked")), "1");
    EXPECT_EQ(variantText(r.value("TOTAL")), "1");
    EXPECT_EQ(variantText(r.value("TOTALRM")), "32");
    EXPECT_FALSE(r.value("OCCUPENCY").isNull());
    // The table holds the rounded 3.12 and not 3.125, so rounding happens before the row is
    // stored.
    EXPECT_DOUBLE_EQ(variantNumber(r.value("OCCUPENCY")), 3.12);

    QApplication::setActiveWindow(f.window());
    letter(Qt::Key_R);
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomControlChartNew.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("3.12"));
    EXPECT_FALSE(report::lastDocument().text().contains("3.13"));
    EXPECT_FALSE(f.cmdprint->isEnabled());
}

// The back dates by keys: the month of the first picker, then of the
// status date, taken back by the arrow key and left by Tab; each message answered
// by Enter on the real box, and the picker back at the business date.
TEST_F(Control, BackDatesTypedByKeysAreRefusedOnTheRealBoxes)
{
    frmcontrol& f = open();
    QApplication::setActiveWindow(f.window());
    test::settle();
    test::EnterOnRealBoxes enter(prompts);
    for (QDateEdit* d : {f.dtpFirst, f.dtpStatusDate}) {
        SCOPED_TRACE(d->objectName().toStdString());
        // Activated anew for each picker, because the box answered in the previous round was a
        // window of its own.
        QApplication::setActiveWindow(f.window());
        d->setFocus();
        test::settle();
        d->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(d, Qt::Key_Down);
        test::settle();
        // This proves the date really went back, to 1 February. Without it the check after Tab
        // would also pass if the arrow key had done nothing.
        ASSERT_EQ(d->date(), day.addMonths(-1));
        // Tab takes the focus away, and that starts the date check.
        QTest::keyClick(d, Qt::Key_Tab);
        QTest::qWait(100);
        test::settle();
        EXPECT_EQ(d->date(), day);
    }
    EXPECT_EQ(enter.answered,
              QStringList({"Start date cannot be back date... !!!", "You can not select the back date...!!!"}));
}
