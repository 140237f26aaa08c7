// The month chart's window: the opening, the fill and its colours, the
// editor's focus, Enter and leave rules, the save of the nights changed, the
// find and the printout, driven through the controls and handlers as a clerk
// would.

#include "controlfixture.h"

#include "desktop/reportpreview.h"
#include "reportengine/report.h"
#include "reservations/chartmarks.h"
#include "reservationcharts/controlchart.h"
#include "reservationcharts/windows/frmnewroomcontrol.h"
#include "shell/pending.h"
#include "shell/windows/frmmdihotel.h"
#include "support/failing.h"
#include "support/storedrows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QTest>

using namespace hotel;

class ControlWindow : public ControlTest {
protected:
    void prepare() override
    {
        ControlTest::prepare();
        smallHotel();
    }
    // The chart as its menu item opens it (a save starts it over, shown again).
    frmNewRoomControl& chart() { return test::openForm<frmNewRoomControl>(); }
    // Picks a view in the combo as the clerk does.
    frmNewRoomControl& filled(const QString& view = QStringLiteral("ALL TYPES"))
    {
        frmNewRoomControl& f = chart();
        f.cboRoomStatus->setCurrentIndex(f.cboRoomStatus->findText(view));
        f.cboRoomStatus_Click();
        return f;
    }
    static int rowOf(frmNewRoomControl& f, int room)
    {
        for (int r = 1; r < f.Rows(); ++r)
            if (f.TextMatrix(r, 0) == QString::number(room))
                return r;
        return -1;
    }
    // A click on a night: the cell becomes current, the editor comes over it
    // and, clicked into, takes the focus.
    static void clickInto(frmNewRoomControl& f, int row, int day)
    {
        f.setCurrentCell(row, day);
        f.msgCheckOut_Click();
        f.txtGrid_GotFocus();
    }
    static void typeEnter(frmNewRoomControl& f, const QString& text)
    {
        f.txtGrid->setText(text);
        f.txtGrid_KeyPress();
    }
};

// ---------------------------------------------------------------- opening

TEST_F(ControlWindow, OpensOnTheBusinessMonthWithNoViewChosenAndTheDesignGrid)
{
    G().BusinessDate = QDate(2024, 2, 29);
    ASSERT_TRUE(windows::open("frmNewRoomControl"));
    EXPECT_FALSE(shell::pendingWindows().contains("frmNewRoomControl"));
    frmNewRoomControl& f = chart();
    EXPECT_EQ(f.windowTitle(), "Room Control Chart...");
    EXPECT_EQ(f.dtpSearchDate->date(), QDate(2024, 2, 29));
    EXPECT_EQ(f.dtpSearchDate->displayFormat(), "MMM - yyyy");
    QStringList items;
    for (int i = 0; i < f.cboRoomStatus->count(); ++i)
        items << f.cboRoomStatus->itemText(i);
    EXPECT_EQ(items, QStringList({"ALL TYPES", "DELUXE", "EXTRA BED", "STANDARD"}));
    EXPECT_EQ(f.cboRoomStatus->currentIndex(), -1);
    EXPECT_EQ(f.Rows(), 60);
    EXPECT_EQ(f.Cols(), 33);
    EXPECT_EQ(f.TextMatrix(0, 0), " Room #");
    EXPECT_EQ(f.TextMatrix(0, 1), "01");
    EXPECT_EQ(f.TextMatrix(0, 31), "31");
    EXPECT_EQ(f.TextMatrix(0, 32), "T");
    EXPECT_EQ(f.lblRoomQuantity->text(), "Total Room");
    for (QWidget* w : {static_cast<QWidget*>(f.TxtFind), static_cast<QWidget*>(f.cmdadd),
                       static_cast<QWidget*>(f.cmdprint)})
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    EXPECT_TRUE(f.cmdRefresh->isEnabled());
    EXPECT_TRUE(f.cmdClose->isEnabled());
    EXPECT_TRUE(f.txtGrid->isHidden());
    EXPECT_FALSE(f.fraCheckOut->isEnabled());
}

// ---------------------------------------------------------------- the fill

TEST_F(ControlWindow, AFillShowsTheRoomsWithRedMarkedAndTealEmptyNights)
{
    frmNewRoomControl& f = chart();
    f.cmdRefresh_Click();
    EXPECT_EQ(f.cboRoomStatus->currentText(), "ALL TYPES");
    EXPECT_EQ(f.Rows(), 7);
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Room = 6");
    const int r101 = rowOf(f, 101), r201 = rowOf(f, 201);
    ASSERT_EQ(r101, 1);
    EXPECT_EQ(f.TextMatrix(r101, 32), "STANDARD");
    EXPECT_EQ(rowOf(f, 4000), 6);
    EXPECT_EQ(rowOf(f, 2000), -1);
    EXPECT_EQ(rowOf(f, 501), -1);
    struct Case {
        int row, day;
        const char* text;
        quint32 back, fore;
    };
    const Case cases[] = {
        {r101, 3, "R12", 0xFF, 0x80000005},
        {r101, 10, "G2024051000101", 0xFF, 0x80000005},
        {r101, 1, "", 0x808000, 0},
        {r201, 5, "", 0x808000, 0},
        {r201, 6, "   ", 0xFF, 0x80000005},
        {r201, 31, "", 0x808000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 day %2").arg(c.row).arg(c.day).toStdString());
        EXPECT_EQ(f.TextMatrix(c.row, c.day), c.text);
        EXPECT_EQ(f.CellBackColor(c.row, c.day), c.back);
        EXPECT_EQ(f.CellForeColor(c.row, c.day), c.fore);
        const QTableWidgetItem* it = f.msgCheckOut->item(c.row, c.day);
        EXPECT_EQ(it->background().color(), roomcontrol::colourOf(c.back, QGuiApplication::palette()));
        EXPECT_EQ(it->foreground().color(), roomcontrol::colourOf(c.fore, QGuiApplication::palette()));
    }
    EXPECT_EQ(f.msgCheckOut->item(r101, 3)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(f.msgCheckOut->item(r101, 1)->background().color(), QColor(0, 128, 128));
    EXPECT_EQ(f.msgCheckOut->item(0, 5)->background().color(), QColor(192, 192, 192));
    EXPECT_EQ(f.msgCheckOut->item(r101, 0)->background().color(), QColor(192, 192, 192));
    // The fill ends on day 1 of the first room, the editor hidden with its text.
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Col(), 1);
    EXPECT_TRUE(f.txtGrid->isHidden());
    EXPECT_EQ(f.txtGrid->text(), "");
    EXPECT_FALSE(f.cmdRefresh->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(f.TxtFind), static_cast<QWidget*>(f.cmdadd),
                       static_cast<QWidget*>(f.cmdprint)})
        EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
    EXPECT_EQ(f.filledMonth(), QDate(2024, 5, 1));
    EXPECT_TRUE(f.fraCheckOut->isEnabled());
}

TEST_F(ControlWindow, OneTypeShowsItsRoomsAndATypeWithoutRoomsOnlyTheHeader)
{
    frmNewRoomControl& f = filled("DELUXE");
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Room = 2");
    EXPECT_EQ(f.TextMatrix(1, 7), "vip");
    frmNewRoomControl& g = filled("EXTRA BED");
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.lblRoomQuantity->text(), " Total Room = 0");
    EXPECT_TRUE(g.cmdadd->isEnabled());
    EXPECT_TRUE(g.TxtFind->isEnabled());
}

TEST_F(ControlWindow, EnterInTheMonthPickerShowsAllTypesForItsMonthAndKeepsTheCombo)
{
    frmNewRoomControl& f = filled("DELUXE");
    f.dtpSearchDate->setDate(QDate(2024, 6, 3));
    // A date changed without Enter shows nothing new yet.
    EXPECT_EQ(f.TextMatrix(1, 7), "vip");
    f.dtpSearchDate_KeyDown();
    EXPECT_EQ(f.cboRoomStatus->currentText(), "DELUXE");
    EXPECT_EQ(f.Rows(), 7);
    EXPECT_EQ(f.TextMatrix(rowOf(f, 101), 1), "R13");
    EXPECT_EQ(f.TextMatrix(rowOf(f, 101), 3), "");
    EXPECT_EQ(f.filledMonth(), QDate(2024, 6, 1));
}

TEST_F(ControlWindow, AFillDiscardsUnsavedEditsAndWritesNothingWhileItWalksTheGrid)
{
    frmNewRoomControl& f = filled();
    clickInto(f, 1, 2);
    f.txtGrid->setText("typed");  // typed, never stored
    f.cmdRefresh->setEnabled(true);
    f.cmdRefresh_Click();
    EXPECT_EQ(f.TextMatrix(1, 2), "");
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(f.TextMatrix(1, day), nightText(101, 5, 2024, day)) << day;
}

// ---------------------------------------------------------------- the editor

TEST_F(ControlWindow, TheFocusRuleOffersEveryTextButAReservationMark)
{
    frmNewRoomControl& f = filled();
    const int r101 = rowOf(f, 101), r201 = rowOf(f, 201);
    struct Case {
        int row, day;
        const char* editor;
    };
    const Case cases[] = {
        {r101, 3, ""},                 // R12
        {r101, 1, ""},                 // empty
        {r101, 10, "G2024051000101"},  // a stay's card
        {r201, 7, "vip"},
        {r201, 6, ""},                 // blanks only
    };
    for (const Case& c : cases) {
        clickInto(f, c.row, c.day);
        EXPECT_EQ(f.txtGrid->text(), c.editor) << c.row << " " << c.day;
        EXPECT_FALSE(f.txtGrid->isHidden());
    }
}

TEST_F(ControlWindow, EnterStoresTheWordInUpperCaseAndMovesAlongTheChart)
{
    frmNewRoomControl& f = filled();
    clickInto(f, 1, 5);
    typeEnter(f, "  late arrival ");
    EXPECT_EQ(f.TextMatrix(1, 5), "LATE ARRIVAL");
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Col(), 6);
    // Day 31 goes on to day 1 of the next room, the editor showing that
    // night's text unchanged.
    f.setCurrentCell(1, 31);
    typeEnter(f, "x");
    EXPECT_EQ(f.TextMatrix(1, 31), "X");
    EXPECT_EQ(f.Row(), 2);
    EXPECT_EQ(f.Col(), 1);
    // The last room stays on its own row.
    const int last = f.Rows() - 1;
    f.setCurrentCell(last, 31);
    typeEnter(f, "y");
    EXPECT_EQ(f.Row(), last);
    EXPECT_EQ(f.Col(), 1);
    // Through reservation marks with Enter: each is shown and kept.
    f.setCurrentCell(1, 2);
    typeEnter(f, "");
    EXPECT_EQ(f.Col(), 3);
    EXPECT_EQ(f.txtGrid->text(), "R12");
    f.txtGrid_KeyPress();
    EXPECT_EQ(f.TextMatrix(1, 3), "R12");
    // Enter on the room number or the type column does nothing.
    f.setCurrentCell(1, 32);
    f.txtGrid->setText("z");
    f.txtGrid_KeyPress();
    EXPECT_EQ(f.TextMatrix(1, 32), "STANDARD");
    EXPECT_EQ(f.Col(), 32);
    // No colour changed.
    EXPECT_EQ(f.CellBackColor(1, 5), 0x808000u);
}

TEST_F(ControlWindow, LeavingANightTypedIntoStoresTheTextTrimmedInItsCase)
{
    frmNewRoomControl& f = filled();
    clickInto(f, 1, 5);
    f.txtGrid->setText("  hold for ceo ");
    f.setCurrentCell(2, 8);  // a click elsewhere
    EXPECT_EQ(f.TextMatrix(1, 5), "hold for ceo");
    EXPECT_EQ(f.txtGrid->text(), "");  // day 8 of room 102
    EXPECT_EQ(f.Row(), 2);
}

TEST_F(ControlWindow, ClickingThroughAReservationMarkNeverBlanksIt)
{
    frmNewRoomControl& f = filled();
    clickInto(f, 1, 3);  // R12: the editor starts empty
    EXPECT_EQ(f.txtGrid->text(), "");
    f.setCurrentCell(1, 4);
    f.txtGrid_GotFocus();
    f.setCurrentCell(3, 9);
    EXPECT_EQ(f.TextMatrix(1, 3), "R12");
    EXPECT_EQ(f.TextMatrix(1, 4), "R12");
    // Nor does the find passing over it.
    f.TxtFind->setText("r12");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Col(), 3);
    f.TxtFind->setText("101");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.TextMatrix(1, 3), "R12");
    f.cmdadd_Click();
    EXPECT_EQ(marksOf(101, 5, 2024), QStringList({"3=R12", "4=R12", "10=G2024051000101"}));
}

// ---------------------------------------------------------------- the save

TEST_F(ControlWindow, AWordOnDayFiveSavedChangesOnlyThatNightAndReopensTheWindow)
{
    // A front-office clerk with the chart's code opens it from the menu.
    addUser("clerk", "pw", "User", {{"menu_FDesk", "1F"}});
    G().UserId = QStringLiteral("CLERK");
    G().UserPassword = QStringLiteral("pw");
    frmMDIHotel& main = form<frmMDIHotel>();
    ASSERT_TRUE(main.isItemEnabled("mnuReservationControl"));
    main.action("mnuReservationControl")->trigger();
    ASSERT_NE(forms::findInstance(typeid(frmNewRoomControl)), nullptr);
    frmNewRoomControl& f = filled();
    const int r202 = rowOf(f, 202);
    clickInto(f, r202, 5);
    typeEnter(f, "vip hold");
    clickInto(f, 1, 20);
    f.txtGrid->setText("typed, not stored");  // neither Enter nor a move: not saved
    database().resetStatementCount();
    f.cmdadd_Click();
    EXPECT_LE(database().statementCount(), 7);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Save/Update : Record is updated for "}));
    EXPECT_EQ(marksOf(202, 5, 2024), QStringList({"5=VIP HOLD"}));
    // The new row stores its other nights as the empty text the grid showed,
    // never NULL.
    for (int day : {1, 4, 6, 31}) {
        const QVariant stored = night(202, 5, 2024, day);
        EXPECT_FALSE(stored.isNull()) << day;
        EXPECT_EQ(stored.toString(), "") << day;
    }
    EXPECT_EQ(marksOf(101, 5, 2024), QStringList({"3=R12", "4=R12", "10=G2024051000101"}));
    EXPECT_EQ(marksOf(201, 5, 2024), QStringList({"6=   ", "7=vip"}));
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl"), 4);
    // A new window: the business month, no view, nothing to save.
    // Started over, still open (in the main window's area, which is not shown here).
    ASSERT_NE(forms::findInstance(typeid(frmNewRoomControl)), nullptr);
    EXPECT_FALSE(forms::findInstance(typeid(frmNewRoomControl))->isHidden());
    frmNewRoomControl& g = chart();
    EXPECT_NE(&g, &f);
    EXPECT_EQ(g.dtpSearchDate->date(), QDate(2024, 5, 14));
    EXPECT_EQ(g.cboRoomStatus->currentIndex(), -1);
    EXPECT_FALSE(g.cmdadd->isEnabled());
    EXPECT_EQ(g.Rows(), 60);
    EXPECT_EQ(g.TextMatrix(1, 0), "");
}

TEST_F(ControlWindow, ASaveAfterChangingTheMonthPickerWritesTheMonthFilled)
{
    frmNewRoomControl& f = filled("STANDARD");
    clickInto(f, 2, 12);
    typeEnter(f, "OOO");
    f.dtpSearchDate->setDate(QDate(2024, 7, 1));
    f.cmdadd_Click();
    EXPECT_EQ(marksOf(102, 5, 2024), QStringList({"12=OOO"}));
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl", "fldMonth = 7"), 0);
}

TEST_F(ControlWindow, ANightAnotherWorkstationMarkedMeanwhileKeepsItsMarkAndIsNamed)
{
    frmNewRoomControl& f = filled();
    auto other = connectAgain();
    reservations::writeChartMarks(*other, "R88", 102, "STANDARD", QDate(2024, 5, 5), 1);
    clickInto(f, 2, 5);
    typeEnter(f, "mine");
    typeEnter(f, "mine too");  // day 6
    f.cmdadd_Click();
    EXPECT_EQ(marksOf(102, 5, 2024), QStringList({"5=R88", "6=MINE TOO"}));
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"Save/Update : Record is updated for ",
                           "Save/Update : These nights were changed elsewhere after the chart was filled and were "
                           "not saved:\nRoom 102, day 5: now \"R88\""}));
}

TEST_F(ControlWindow, AFailingSaveIsShownKeepsTheGridAndStoresNothing)
{
    frmNewRoomControl& f = filled();
    test::failWhen(database(), "INSERT", "tblRaseControl", "NEW.fldRoom = 103");
    clickInto(f, 1, 5);
    typeEnter(f, "a");
    clickInto(f, 3, 5);
    typeEnter(f, "b");
    f.cmdadd->click();
    prompts.expectError("The chart could not be saved");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.lastText().startsWith("The chart could not be saved")) << qPrintable(prompts.lastText());
    EXPECT_EQ(&chart(), &f);
    EXPECT_EQ(f.TextMatrix(1, 5), "A");
    EXPECT_EQ(nightText(101, 5, 2024, 5), "");
    EXPECT_EQ(test::rowCount(database(), "tblRaseControl", "fldRoom = 103"), 0);
}

// ---------------------------------------------------------------- find

TEST_F(ControlWindow, FindGoesToTheLastRowHoldingTheTextAtItsFirstMatchingColumn)
{
    frmNewRoomControl& f = filled();
    // A room number: its number cell, the editor staying where it was and
    // holding the number.
    clickInto(f, 1, 7);
    const QRect before = f.txtGrid->geometry();
    f.TxtFind->setText(" 202 ");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), rowOf(f, 202));
    EXPECT_EQ(f.Col(), 0);
    EXPECT_EQ(f.txtGrid->text(), "202");
    EXPECT_EQ(f.txtGrid->geometry(), before);
    EXPECT_FALSE(f.txtGrid->isHidden());
    // A type stands in every room of it: the last one is found.
    f.TxtFind->setText("standard");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), rowOf(f, 103));
    EXPECT_EQ(f.Col(), 32);
    // A cell holding lower-case letters is never found; no match changes
    // nothing.
    f.TxtFind->setText("vip");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), rowOf(f, 103));
    EXPECT_EQ(f.Col(), 32);
    // A stay's card, typed in lower case.
    f.TxtFind->setText("g2024051000101");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Col(), 10);
    EXPECT_EQ(f.txtGrid->text(), "G2024051000101");
    EXPECT_EQ(f.TextMatrix(3, 32), "STANDARD");  // passed over, kept
}

// ---------------------------------------------------------------- print

TEST_F(ControlWindow, PreviewWantsAChosenViewAndPrintsWhatTheTableHolds)
{
    frmNewRoomControl& f = chart();
    f.dtpSearchDate_KeyDown();
    f.cmdprint_Click();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Warning: Please select the room status ...!!!"}));
    prompts.clear();
    f.cboRoomStatus->setCurrentIndex(f.cboRoomStatus->findText("ALL TYPES"));
    f.cboRoomStatus_Click();
    clickInto(f, 1, 20);
    typeEnter(f, "unsaved");
    f.cmdprint_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptReseControl.rpt");
    EXPECT_EQ(f.Cr.windowTitle(), "Reservation Control");
    EXPECT_TRUE(f.Cr.selection().isEmpty());  // reset after the print
    const QString page = report::lastDocument().text();
    EXPECT_TRUE(page.contains("Date (Month-Year) : May-2024")) << qPrintable(page);
    EXPECT_TRUE(page.contains("R12"));
    EXPECT_FALSE(page.contains("UNSAVED"));
    EXPECT_LT(page.indexOf("DELUXE"), page.indexOf("STANDARD"));
}

// The chart by keys and clicks: the view picked from its list by the arrow
// key, a night clicked, the editor clicked into, a word typed with blanks
// in lower case and Enter, "&Add" by its letter and its message answered by
// Enter on the real box. The room's new month row is read whole: its room,
// type, month and year, the word in upper case on its night and every other
// night the empty text, never NULL.
TEST_F(ControlWindow, ANightTypedByKeysIsSavedByTheLetterAndItsRowReadWhole)
{
    frmNewRoomControl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.cboRoomStatus->setFocus();
    test::settle();
    const int deluxe = f.cboRoomStatus->findText("DELUXE");
    ASSERT_GE(deluxe, 1);
    for (int i = f.cboRoomStatus->currentIndex(); i < deluxe; ++i)
        QTest::keyClick(f.cboRoomStatus, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f.cboRoomStatus->currentText(), "DELUXE");
    const int r202 = rowOf(f, 202);
    ASSERT_GT(r202, 0);
    QTableWidget* grid = f.msgCheckOut;
    const QModelIndex cell = grid->model()->index(r202, 5);
    grid->scrollTo(cell);
    test::settle();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    test::settle();
    ASSERT_TRUE(f.txtGrid->isVisible());
    QTest::mouseClick(f.txtGrid, Qt::LeftButton);
    test::settle();
    ASSERT_TRUE(f.txtGrid->hasFocus());
    EXPECT_EQ(f.txtGrid->text(), "");
    QTest::keyClicks(f.txtGrid, "  vip hold ");
    QTest::keyClick(f.txtGrid, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.TextMatrix(r202, 5), "VIP HOLD");
    EXPECT_EQ(grid->currentColumn(), 6);
    {
        test::EnterOnRealBoxes enter(prompts);
        QTest::keyClick(f.txtGrid, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
        EXPECT_EQ(enter.answered, QStringList{"Record is updated for "});
    }
    RecordSet row = database().query("SELECT * FROM tblRaseControl WHERE fldRoom = '202'");
    ASSERT_EQ(row.rowCount(), 1);
    QStringList faults;
    for (const QString& c : row.columns()) {
        const QVariant v = row.value(c);
        const QString name = c.toLower();
        QString want;
        if (name == "fldmonth")
            want = "5";
        else if (name == "fldyear")
            want = "2024";
        else if (name == "fldroomtype")
            want = "DELUXE";
        else if (name == "fldroom")
            want = "202";
        else if (name == "fld5")
            want = "VIP HOLD";
        else if (!name.startsWith("fld") || name == "fldworkstation")
            continue;
        if (v.isNull() || variantText(v) != want)
            faults << c + QStringLiteral("=") + (v.isNull() ? QStringLiteral("NULL") : variantText(v));
    }
    EXPECT_EQ(faults, QStringList());
    EXPECT_EQ(marksOf(201, 5, 2024), QStringList({"6=   ", "7=vip"}));  // the other room as it was
}

// The editor left each way after a name with an apostrophe was typed into
// it on day 12 of room 101, then "&Add" clicked: Enter stores it in upper
// case and a click on another night in the case typed, the apostrophe kept;
// Tab and Shift+Tab leave the current cell where it was, so the night keeps
// its earlier text and the save writes none of it.
TEST_F(ControlWindow, TheEditorLeftEachWayThenAddStoresWhatTheCellHolds)
{
    enum class Leave { Enter, Click, Tab, BackTab };
    struct Case {
        const char* name;
        Leave leave;
        QString night12;  // empty: the night stays empty
    } cases[] = {{"Enter", Leave::Enter, "O'BRIEN"},
                 {"click elsewhere", Leave::Click, "o'brien"},
                 {"Tab", Leave::Tab, ""},
                 {"Shift+Tab", Leave::BackTab, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec("UPDATE tblRaseControl SET fld12 = '' WHERE fldRoom = '101'");
        frmNewRoomControl& f = filled("STANDARD");
        QApplication::setActiveWindow(f.window());
        test::settle();
        QTableWidget* grid = f.msgCheckOut;
        const int r101 = rowOf(f, 101);
        auto clickNight = [&](int row, int day) {
            const QModelIndex cell = grid->model()->index(row, day);
            grid->scrollTo(cell);
            test::settle();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            test::settle();
        };
        clickNight(r101, 12);
        ASSERT_TRUE(f.txtGrid->isVisible());
        QTest::mouseClick(f.txtGrid, Qt::LeftButton);
        test::settle();
        ASSERT_TRUE(f.txtGrid->hasFocus());
        QTest::keyClicks(f.txtGrid, " o'brien ");
        switch (c.leave) {
        case Leave::Enter: QTest::keyClick(f.txtGrid, Qt::Key_Return); break;
        case Leave::Click: clickNight(r101 + 1, 20); break;
        case Leave::Tab: QTest::keyClick(f.txtGrid, Qt::Key_Tab); break;
        case Leave::BackTab: QTest::keyClick(f.txtGrid, Qt::Key_Backtab, Qt::ShiftModifier); break;
        }
        test::settle();
        if (c.leave == Leave::Tab || c.leave == Leave::BackTab) {
            EXPECT_FALSE(f.txtGrid->hasFocus());
        }
        EXPECT_EQ(f.TextMatrix(r101, 12), c.night12);
        prompts.clear();
        QTest::mouseClick(f.cmdadd, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Save/Update : Record is updated for "}));
        QStringList want{"3=R12", "4=R12", "10=G2024051000101"};
        if (!c.night12.isEmpty())
            want << "12=" + c.night12;
        EXPECT_EQ(marksOf(101, 5, 2024), want);
        EXPECT_EQ(marksOf(102, 5, 2024), QStringList());
        forms::unloadAll();
    }
}

// The window's own keys: "&Preview" by its letter before any fill does
// nothing (the button waits for one); "ALL TYPES" picked by the arrow key
// fills the chart and puts the focus in the finder; a room number typed
// with blanks and Enter finds its row; the letter then prints the month.
TEST_F(ControlWindow, TheFinderAndThePreviewByKeys)
{
    frmNewRoomControl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.dtpSearchDate->setFocus();
    test::settle();
    auto letter = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    EXPECT_FALSE(f.cmdprint->isEnabled());  // disabled until a fill: the letter does nothing
    const int before = int(report::openPreviews().size());
    letter(Qt::Key_P);
    EXPECT_EQ(int(report::openPreviews().size()), before);
    EXPECT_TRUE(prompts.shown().isEmpty());

    f.cboRoomStatus->setFocus();
    QTest::keyClick(f.cboRoomStatus, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f.cboRoomStatus->currentText(), "ALL TYPES");
    EXPECT_EQ(QApplication::focusWidget(), f.TxtFind);
    QTest::keyClicks(f.TxtFind, " 202 ");
    QTest::keyClick(f.TxtFind, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.Row(), rowOf(f, 202));
    EXPECT_EQ(f.Col(), 0);
    EXPECT_TRUE(f.txtGrid->hasFocus());

    letter(Qt::Key_P);
    EXPECT_EQ(int(report::openPreviews().size()), before + 1);
    EXPECT_EQ(report::lastRequest().templateName, "rptReseControl.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDate"), "Date (Month-Year) : May-2024");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The month picker by keys: its month moved by the arrow refills nothing;
// Enter, whatever the shift state and from either Enter key, fills all
// types for the month it shows and leaves the combo's single type shown.
TEST_F(ControlWindow, EnterInTheMonthPickerByAnyEnterKeyFillsAllTypesOfItsMonth)
{
    frmNewRoomControl& f = filled("DELUXE");
    QApplication::setActiveWindow(f.window());
    ASSERT_EQ(f.Rows(), 3);  // the two deluxe rooms
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } enters[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Return, Qt::ShiftModifier},
                  {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Return, Qt::ControlModifier}};
    int month = 5;
    for (const auto& e : enters) {
        SCOPED_TRACE(int(e.mods));
        f.dtpSearchDate->setFocus();
        test::settle();
        f.dtpSearchDate->setSelectedSection(QDateTimeEdit::MonthSection);
        const int rowsBefore = f.Rows();
        const std::optional<QDate> filledBefore = f.filledMonth();
        QTest::keyClick(f.dtpSearchDate, month == 5 ? Qt::Key_Up : Qt::Key_Down);
        month = f.dtpSearchDate->date().month();
        test::settle();
        EXPECT_EQ(f.Rows(), rowsBefore);  // the arrow alone refills nothing
        EXPECT_EQ(f.filledMonth(), filledBefore);
        QTest::keyClick(f.dtpSearchDate, e.key, e.mods);
        test::settle();
        EXPECT_EQ(f.filledMonth(), QDate(2024, month, 1));
        EXPECT_EQ(f.Rows(), 7);  // every room but 2000 and the premium one
        EXPECT_EQ(f.cboRoomStatus->currentText(), "DELUXE");
        EXPECT_EQ(f.TextMatrix(rowOf(f, 101), 1), month == 6 ? "R13" : "");
        EXPECT_EQ(f.lblRoomQuantity->text(), " Total Room = 6");
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The fill by keys: the arrow in the type list fills the type reached, the
// finder then holding the keyboard; a month stepped in the picker fills
// nothing until Enter, which (with Shift, or the keypad's Enter, alike) fills
// all types for that month and leaves the list on the type it shows.
TEST_F(ControlWindow, TheFillByKeysFollowsTheListsArrowAndTheMonthPickersEnter)
{
    frmNewRoomControl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.dtpSearchDate->setDate(QDate(2024, 5, 3));
    f.cboRoomStatus->setFocus();
    test::settle();
    QTest::keyClick(f.cboRoomStatus, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(f.cboRoomStatus->currentText(), "ALL TYPES");
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Room = 6");
    EXPECT_TRUE(f.TxtFind->hasFocus());
    f.cboRoomStatus->setFocus();
    test::settle();
    QTest::keyClick(f.cboRoomStatus, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(f.cboRoomStatus->currentText(), "DELUXE");
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.TextMatrix(1, 7), "vip");
    struct Enter {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Enter e : {Enter{Qt::Key_Return, Qt::NoModifier}, Enter{Qt::Key_Return, Qt::ShiftModifier},
                          Enter{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(int(e.mods));
        const QDate month = f.filledMonth().value_or(QDate());
        f.dtpSearchDate->setFocus();
        test::settle();
        f.dtpSearchDate->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(f.dtpSearchDate, month.month() == 5 ? Qt::Key_Up : Qt::Key_Down);
        test::settle();
        EXPECT_EQ(f.filledMonth(), month);  // no fill yet
        QTest::keyClick(f.dtpSearchDate, e.key, e.mods);
        test::settle();
        EXPECT_EQ(f.filledMonth(), QDate(2024, month.month() == 5 ? 6 : 5, 1));
        EXPECT_EQ(f.Rows(), 7);
        EXPECT_EQ(f.lblRoomQuantity->text(), " Total Room = 6");
        EXPECT_EQ(f.cboRoomStatus->currentText(), "DELUXE");
        EXPECT_TRUE(f.TxtFind->hasFocus());
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A fill by Enter in the month picker chooses no type: "&Preview" by its
// letter then asks for one in its own box (information icon, "Warning",
// OK alone), prints nothing and hands the keyboard to the type list.
TEST_F(ControlWindow, PreviewByItsLetterAfterTheMonthsEnterAsksForATypeAndGoesToTheList)
{
    frmNewRoomControl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.dtpSearchDate->setFocus();
    test::settle();
    QTest::keyClick(f.dtpSearchDate, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdprint->isEnabled());
    ASSERT_EQ(f.cboRoomStatus->currentIndex(), -1);
    const int before = int(report::openPreviews().size());
    prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::qWait(200);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << qPrintable(prompts.texts().join(" | "));
    const ui::ScriptedPrompter::Shown& s = prompts.shown().first();
    EXPECT_EQ(s.text, "Please select the room status ...!!!");
    EXPECT_EQ(s.title, "Warning");
    EXPECT_EQ(s.icon, ui::Icon::Information);
    EXPECT_EQ(s.buttons, ui::Buttons::Ok);
    EXPECT_EQ(int(report::openPreviews().size()), before);
    EXPECT_EQ(QApplication::focusWidget(), f.cboRoomStatus);
}

// "&Refresh" by its letter on the opened chart shows every type of the month
// (the list on "ALL TYPES", the finder given the keyboard, Refresh off until
// the next opening); "&Close" by its letter after a night was edited closes
// the window with no question and nothing stored.
TEST_F(ControlWindow, RefreshAndCloseByTheirLetters)
{
    QPointer<frmNewRoomControl> f = &chart();
    QApplication::setActiveWindow(f->window());
    f->dtpSearchDate->setFocus();
    test::settle();
    auto letter = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    letter(Qt::Key_R);
    EXPECT_EQ(f->cboRoomStatus->currentText(), "ALL TYPES");
    EXPECT_GT(rowOf(*f, 202), 0);
    EXPECT_FALSE(f->cmdRefresh->isEnabled());
    EXPECT_TRUE(f->cmdadd->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->TxtFind);
    const QString stored = "SELECT * FROM tblRaseControl ORDER BY fldRoom, fldMonth, fldYear";
    const QStringList before = test::storedRows(database(), stored);
    clickInto(*f, 1, 20);
    QTest::keyClicks(f->txtGrid, "held");
    letter(Qt::Key_C);
    EXPECT_TRUE(f.isNull() || forms::closing(f.data()) || !f->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(test::storedRows(database(), stored), before);
}
