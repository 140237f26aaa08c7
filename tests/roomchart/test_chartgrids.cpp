// The chart's arrival, departure and in-house grids, the in-house searches,
// and a booking taken from the arrival grid into the registration form or a
// guest profile.

#include "chartfixture.h"
#include "frontoffice/windows/frmhotel2.h"
#include "roomchart/windows/frmroomcntl.h"
#include "shell/windows/frmmdihotel.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::roomchart;

class ChartGrids : public ChartTest {
protected:
    void TearDown() override
    {
        windows::unregisterWindow("frmGuestProfile");
        ChartTest::TearDown();
    }
    frmroomcntl& chart() { return form<frmroomcntl>(); }
    static QString cell(QTableWidget* g, int row, int col) { return grid::text(g, row, col); }
};

TEST_F(ChartGrids, ArrivalsListTheWaitingBookingsThenTheArrivedOnes)
{
    addRoom(101);
    addRoom(102);
    addReservation(2, 1, 102, QDate(2024, 3, 30), QDate(2024, 4, 1), 60);
    addReservation(1, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 2), 50);
    addReservation(3, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 2), 55);
    database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 3");
    // Never listed: cancelled, a premium type, a pseudo room, another day.
    addReservation(4, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 2));
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 4");
    addReservation(5, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 2), 50, "PREMIUM ROOM-E");
    addReservation(6, 1, 4000, QDate(2024, 3, 30), QDate(2024, 4, 2));
    addReservation(8, 1, 101, QDate(2024, 3, 31), QDate(2024, 4, 2));

    frmroomcntl& f = chart();
    QTableWidget* g = f.msgAdvanceBooking;
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 3");
    EXPECT_EQ(g->rowCount(), 20);
    EXPECT_EQ(cell(g, 0, 2), "Booking No");
    EXPECT_EQ(cell(g, 1, 2), "00000001-01");
    EXPECT_EQ(cell(g, 2, 2), "00000002-01");
    EXPECT_EQ(cell(g, 1, 3), "LAST1 FIRST1");
    EXPECT_EQ(cell(g, 1, 7), "N/A");
    EXPECT_EQ(cell(g, 1, 11), "");
    EXPECT_EQ(cell(g, 1, 8), "30-Mar-2024");
    EXPECT_EQ(cell(g, 1, 9), "02-Apr-2024");
    EXPECT_EQ(cell(g, 3, 0), "3");
    EXPECT_EQ(cell(g, 3, 2), "00000003-01");
    EXPECT_EQ(cell(g, 3, 1), "30-Mar-2024");  // an arrived booking shows its arrival date
    EXPECT_EQ(cell(g, 3, 7), "55");
    EXPECT_EQ(cell(g, 3, 11), "55");
    EXPECT_EQ(grid::colour(g, 1, 4), vbColour(0xFFFFC0));
    EXPECT_EQ(grid::colour(g, 3, 4), vbColour(0xAB8FFC));
    EXPECT_EQ(cell(g, 4, 0), "");

    // From after To: nothing, but the first serial cell.
    f.DtpFromDate->setDate(QDate(2024, 4, 2));
    f.cmdShow_Click();
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 0");
    EXPECT_EQ(cell(g, 1, 0), "1");
    EXPECT_EQ(cell(g, 1, 2), "");
}

TEST_F(ChartGrids, AGridGrowsOnlyWhenItsRowsDoNotFit)
{
    addRoom(101);
    const struct {
        int bookings, rows;
    } cases[] = {{19, 20}, {20, 21}, {35, 36}};
    int regno = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bookings);
        while (regno < c.bookings)
            addReservation(++regno, 1, 101, QDate(2024, 3, 30), QDate(2024, 3, 31));
        ASSERT_TRUE(windows::open(QStringLiteral("frmroomcntl")));
        frmroomcntl& f = chart();
        EXPECT_EQ(f.msgAdvanceBooking->rowCount(), c.rows);
        EXPECT_EQ(cell(f.msgAdvanceBooking, c.bookings, 0), QString::number(c.bookings));
    }
}

// A grid filled again over a longer list of before: the rows still listed
// show the new list, the others are emptied (texts and colours) and the
// grid is back to its design rows; grown again, its cells are as new.
TEST_F(ChartGrids, AShorterListEmptiesTheRowsOfTheLongerOneBefore)
{
    addRoom(101);
    for (int regno = 1; regno <= 30; ++regno)
        addReservation(regno, 1, 101, QDate(2024, 3, 30), QDate(2024, 3, 31));
    frmroomcntl& f = chart();
    QTableWidget* g = f.msgAdvanceBooking;
    ASSERT_EQ(g->rowCount(), 31);
    EXPECT_EQ(cell(g, 25, 2), "00000025-01");

    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno > 2");
    database().exec("UPDATE reseSub SET ar = 1 WHERE Regno = 1");
    f.cmdShow_Click();
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 2");
    EXPECT_EQ(g->rowCount(), 20);
    EXPECT_EQ(cell(g, 1, 2), "00000002-01");
    EXPECT_EQ(cell(g, 2, 2), "00000001-01");
    EXPECT_EQ(grid::colour(g, 1, 4), vbColour(0xFFFFC0));
    EXPECT_EQ(grid::colour(g, 2, 4), vbColour(0xAB8FFC));
    for (int row = 3; row < g->rowCount(); ++row)
        for (int col = 0; col < g->columnCount(); ++col) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(col).toStdString());
            EXPECT_EQ(cell(g, row, col), "");
            if (col > 0 && g->item(row, col)) {
                EXPECT_EQ(g->item(row, col)->background().style(), Qt::NoBrush);
            }
        }

    database().exec("UPDATE reseSub SET fldCondition = 'Y'");
    f.cmdShow_Click();
    ASSERT_EQ(g->rowCount(), 31);
    EXPECT_EQ(cell(g, 29, 2), "00000030-01");
    EXPECT_EQ(grid::colour(g, 29, 4), vbColour(0xFFFFC0));
    EXPECT_EQ(cell(g, 30, 0), "30");
    EXPECT_EQ(cell(g, 30, 2), "00000001-01");  // the arrived booking, last
    EXPECT_EQ(grid::colour(g, 30, 4), vbColour(0xAB8FFC));
    // The centred columns (the booking number) stay centred in the rows made
    // again, the others (the guest's name) as they were.
    EXPECT_EQ(g->item(30, 2)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(g->item(30, 3)->textAlignment(), g->item(1, 3)->textAlignment());
    EXPECT_EQ(g->item(30, 0)->background().color(), g->item(1, 0)->background().color());
}

TEST_F(ChartGrids, DeparturesListGuestsInHouseThenGuestsGone)
{
    addRoom(101);
    addRoom(102);
    addRoom(300, "FOLIO");
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(300, '0', '0', 0)");
    Stay a = stayIn(101);
    a.departure = QDate(2024, 3, 30);
    addStay(a);
    addGuest(101, "DOE", "JANE", "");
    Stay b = stayIn(102);
    b.departure = QDate(2024, 3, 30);
    addStay(b);
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 102");
    database().exec("UPDATE MasterSub SET gust = 0 WHERE roomno = 102");
    Stay folio = stayIn(300);
    folio.departure = QDate(2024, 3, 30);
    addStay(folio);

    frmroomcntl& f = chart();
    QTableWidget* g = f.msgExpectedDeparture;
    EXPECT_EQ(f.lblRoomQuantity2->text(), " Total Room = 2, Guest = 3");
    EXPECT_EQ(g->rowCount(), 90);
    EXPECT_EQ(cell(g, 1, 1), "101");
    EXPECT_EQ(cell(g, 2, 3), " JANE DOE");  // no title: the name begins with a blank
    EXPECT_EQ(cell(g, 3, 1), "102");
    EXPECT_EQ(cell(g, 3, 0), "3");
    EXPECT_EQ(grid::colour(g, 1, 2), vbColour(0xFFFFC0));
    EXPECT_EQ(grid::colour(g, 3, 2), vbColour(0xAB8FFC));
    EXPECT_EQ(cell(g, 0, 11), "Repatks");
}

// Enter walks each range's pickers to its Show button and fills nothing
// until Show is pressed; 95 guests leaving grow the departure grid to 96 rows.
TEST_F(ChartGrids, EnterWalksToShowAndTheDepartureGridGrowsForEveryGuest)
{
    addRoom(101);
    Stay s = stayIn(101);
    s.departure = QDate(2024, 3, 30);
    addStay(s);
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    EXPECT_EQ(f.lblRoomQuantity2->text(), " Total Room = 1, Guest = 1");
    for (int i = 1; i < 95; ++i)
        addGuest(101, QStringLiteral("GUEST%1").arg(i), "ANN");
    const struct {
        int tab;
        QDateEdit* from;
        QDateEdit* to;
        QPushButton* show;
    } ranges[] = {{1, f.DtpFromDate, f.DtpToDate, f.cmdShow}, {2, f.DtpFromDate2, f.DtpToDate2, f.cmdShow2}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.tab);
        f.SSTabPesk->setCurrentIndex(r.tab);
        r.from->setFocus();
        test::settle();
        QTest::keyClick(r.from, Qt::Key_Return);
        EXPECT_TRUE(r.to->hasFocus());
        QTest::keyClick(r.to, Qt::Key_Return);
        EXPECT_TRUE(r.show->hasFocus());
    }
    EXPECT_EQ(f.lblRoomQuantity2->text(), " Total Room = 1, Guest = 1");
    EXPECT_EQ(f.msgExpectedDeparture->rowCount(), 90);
    QTest::mouseClick(f.cmdShow2, Qt::LeftButton);
    EXPECT_EQ(f.lblRoomQuantity2->text(), " Total Room = 1, Guest = 95");
    ASSERT_EQ(f.msgExpectedDeparture->rowCount(), 96);
    EXPECT_EQ(cell(f.msgExpectedDeparture, 95, 0), "95");
    EXPECT_EQ(cell(f.msgExpectedDeparture, 95, 1), "101");
}

class InHouseSearch : public ChartGrids {
protected:
    void prepare() override
    {
        ChartGrids::prepare();
        for (int room : {101, 102, 110, 4000})
            addRoom(room);
        addRoom(120, "PREMIUM ROOM-E");
        Stay s = stayIn(101);
        s.last = "O'BRIEN";
        s.company = "ACME";
        addStay(s);
        addGuest(101, "OSMAN", "ALI", "MR.", "N/A");
        s = stayIn(102);
        s.arrival = QDate(2024, 3, 30);
        addStay(s);
        addStay(stayIn(110));
        addStay(stayIn(4000));
        s = stayIn(120);
        s.roomType = "PREMIUM ROOM-E";
        s.last = "PREMIER";
        s.company = "ACME";
        addStay(s);
    }
    QStringList rooms(frmroomcntl& f)
    {
        QStringList r;
        for (int row = 1; row < f.msgInhouseGuest->rowCount() && !cell(f.msgInhouseGuest, row, 1).isEmpty(); ++row)
            r << cell(f.msgInhouseGuest, row, 1);
        return r;
    }
    void choose(frmroomcntl& f, const QString& parameter)
    {
        f.cboParameter->setCurrentText(parameter);
        f.cboParameter_Click();
    }
};

TEST_F(InHouseSearch, TheFullListLeavesOutThePremiumTypeButNotTheCashRoom)
{
    frmroomcntl& f = chart();
    EXPECT_EQ(rooms(f), (QStringList{"101", "101", "102", "110", "4000"}));
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");
    EXPECT_EQ(cell(f.msgInhouseGuest, 0, 12), ".");
}

TEST_F(InHouseSearch, EachParameterSearchesItsColumn)
{
    frmroomcntl& f = chart();
    choose(f, "Last Name");
    EXPECT_FALSE(f.txtArea->isHidden());
    f.txtArea->setText("O'");
    f.prcSearchByText();
    EXPECT_EQ(rooms(f), QStringList{"101"});
    EXPECT_EQ(cell(f.msgInhouseGuest, 1, 3), "MR. JOHN O'BRIEN");
    f.txtArea->setText("o");  // letter case is ignored
    f.cmdShow3_Click();
    EXPECT_EQ(rooms(f), (QStringList{"101", "101"}));

    choose(f, "Room No.");
    f.txtArea->setText("10");
    f.prcSearchByText();
    EXPECT_EQ(rooms(f), (QStringList{"101", "101", "102"}));  // not 110
}

TEST_F(InHouseSearch, NamesAndDatesCompareWholeValuesAndFindThePremiumType)
{
    frmroomcntl& f = chart();
    choose(f, "Company Name");
    EXPECT_FALSE(f.cboCompany->isHidden());
    EXPECT_TRUE(f.txtArea->isHidden());
    EXPECT_EQ(f.cboCompany->currentText(), "Enter your company name here");
    EXPECT_EQ(f.cboCompany->itemText(0), "N/A");
    f.cboCompany_GotFocus();
    EXPECT_TRUE(f.cboCompany->currentText().isEmpty());
    f.prcSearchByCompanyCountry();  // empty: no search
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.cboCompany->setEditText("ACME");
    f.cmdShow3_Click();
    EXPECT_EQ(rooms(f), (QStringList{"101", "120"}));

    choose(f, "Arrival Date");
    EXPECT_FALSE(f.dtpArvDep->isHidden());
    f.dtpArvDep->setDate(QDate(2024, 3, 30));
    f.cmdShow3_Click();
    EXPECT_EQ(rooms(f), QStringList{"102"});
}

TEST_F(InHouseSearch, ASearchThatFindsNothingSaysSoAndBringsBackTheFullList)
{
    frmroomcntl& f = chart();
    choose(f, "First Name");
    f.txtArea->setText("NOBODY");
    prompts.answer(ui::Answer::Yes);
    f.prcSearchByText();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_TRUE(f.txtArea->text().isEmpty());
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");

    // Only a premium-type guest matches: no message, an empty list.
    choose(f, "Last Name");
    f.txtArea->setText("PREM");
    prompts.clear();
    f.prcSearchByText();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 0");
    EXPECT_EQ(cell(f.msgInhouseGuest, 1, 0), "1");

    choose(f, "Company Name");
    f.cboCompany->setEditText("NO SUCH CO");
    prompts.answer(ui::Answer::No);
    f.prcSearchByCompanyCountry();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    EXPECT_EQ(f.cboCompany->currentText(), "NO SUCH CO");  // No keeps the text
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");
}

// Typed with real keys: the box's list of matches opening and closing while
// the name is typed loses no key, and "No" to the not-found question asks it
// once and leaves the focus on "X".
TEST_F(InHouseSearch, ACompanyTypedKeepsEveryKeyAndNoToNotFoundEndsOnTheCloseButton)
{
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.SSTabPesk->setCurrentIndex(3);
    choose(f, "Company Name");
    f.cboCompany->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.cboCompany->currentText().isEmpty());
    QTest::keyClicks(f.cboCompany, "NO SUCH CO");  // "N" opens the list at "N/A"
    EXPECT_EQ(f.cboCompany->currentText(), "NO SUCH CO");
    prompts.answer(ui::Answer::No);
    QTest::keyClick(f.cboCompany, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry Record Not Foud, Continue ?."});
    EXPECT_EQ(QApplication::focusWidget(), f.cboClose4);
    EXPECT_EQ(f.cboCompany->currentText(), "NO SUCH CO");
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");
}

// On the screen's own message box, which takes the focus from the company
// box as it comes up: a name no guest has is asked about once, and Enter
// (Yes) empties the box and brings back the full list.
TEST_F(InHouseSearch, ACompanyNotFoundIsAskedAboutOnceOnTheScreensMessage)
{
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.SSTabPesk->setCurrentIndex(3);
    choose(f, "Company Name");
    f.cboCompany->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.cboCompany, "NO SUCH CO");
    QStringList answered;
    {
        test::EnterOnRealBoxes real(prompts);
        QTest::keyClick(f.cboCompany, Qt::Key_Return);
        QTest::qWait(200);
        answered = real.answered;
    }
    EXPECT_EQ(answered, QStringList{"Sorry Record Not Foud, Continue ?."});
    EXPECT_EQ(f.cboCompany->currentText(), "");
    EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");
}

// Each text and date parameter typed or picked and entered by the keys: the
// text ones by Enter in the criteria box, the dates by Enter in the date box;
// a guest of room 4000 matches every criterion below and no search finds him.
// The mobile number is searched where the registration stores it.
TEST_F(InHouseSearch, EachParameterEnteredByTheKeysFindsItsGuestsAndNeverThePseudoRoom)
{
    database().exec("UPDATE MasterSub SET mobile = '01819555', Passport_No = 'BX77', occuption = 'ENGINEER', "
                    "dod = ? WHERE roomno IN (110, 4000)",
                    {QDate(2024, 4, 5)});
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.SSTabPesk->setCurrentIndex(3);
    // Entering the criteria box before a parameter is chosen sends the focus
    // to the parameter.
    f.txtArea->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.cboParameter);

    const struct {
        const char* parameter;
        const char* typed;  // empty: the date below, entered in the date box
        QDate date;
        QStringList rooms;
    } cases[] = {
        {"Registration No.", "202403300110", {}, {"110"}},
        {"Mobile No.", "0181", {}, {"110"}},
        {"Passport No.", "bx7", {}, {"110"}},
        {"Occupation", "ENGINEER", {}, {"110"}},
        {"Departure Date", "", QDate(2024, 4, 5), {"110"}},
        {"Arrival Date", "", QDate(2024, 3, 30), {"102"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        choose(f, c.parameter);
        prompts.clear();
        if (*c.typed) {
            f.txtArea->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(f.txtArea, c.typed);
            QTest::keyClick(f.txtArea, Qt::Key_Return);
        } else {
            f.dtpArvDep->setFocus(Qt::TabFocusReason);
            f.dtpArvDep->setDate(c.date);
            QTest::keyClick(f.dtpArvDep, Qt::Key_Return);
        }
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(rooms(f), c.rooms);
        EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = " + QString::number(c.rooms.size()));
    }
}

// The company typed by the keys and the box left by Tab, Shift+Tab and a
// click elsewhere: each leave searches the name once, with no message; the
// criteria box left by Tab searches nothing (only its Enter does).
TEST_F(InHouseSearch, ACompanyTypedIsSearchedByEveryWayOfLeavingTheBox)
{
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.SSTabPesk->setCurrentIndex(3);
    for (const char* leave : {"Tab", "Shift+Tab", "click"}) {
        SCOPED_TRACE(leave);
        choose(f, "Company Name");
        f.cboCompany->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.cboCompany->currentText().isEmpty());
        QTest::keyClicks(f.cboCompany, "ACME");
        prompts.clear();
        const QString how = leave;
        if (how == "Tab")
            QTest::keyClick(f.cboCompany, Qt::Key_Tab);
        else if (how == "Shift+Tab")
            QTest::keyClick(f.cboCompany, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::mouseClick(f.msgInhouseGuest->viewport(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_EQ(rooms(f), (QStringList{"101", "120"}));
    }
    choose(f, "Last Name");
    f.txtArea->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.txtArea, "SMI");
    QTest::keyClick(f.txtArea, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(rooms(f), (QStringList{"101", "120"}));  // the list as it was
}

// The parameter chosen by the keys shows its criterion control as a click
// does; a search that finds nothing by each criterion control, answered Yes
// or No: Yes empties a typed box (a date stays) and puts the focus on it, No
// puts it on "X"; both bring back the full list.
TEST_F(InHouseSearch, EachCriterionNotFoundByTheKeysAnsweredYesOrNo)
{
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    f.SSTabPesk->setCurrentIndex(3);
    f.cboParameter->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.cboParameter, Qt::Key_Down);  // "Registration No."
    QTest::keyClick(f.cboParameter, Qt::Key_Down);  // "Room No."
    EXPECT_EQ(f.cboParameter->currentText(), "Room No.");
    EXPECT_FALSE(f.txtArea->isHidden());
    QTest::keyClicks(f.cboParameter, "C");  // "Company Name"
    EXPECT_EQ(f.cboParameter->currentText(), "Company Name");
    EXPECT_FALSE(f.cboCompany->isHidden());
    EXPECT_TRUE(f.txtArea->isHidden());
    EXPECT_EQ(f.cboCompany->currentText(), "Enter your company name here");
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search, not "CA"
    QTest::keyClicks(f.cboParameter, "A");  // "Arrival Date"
    EXPECT_FALSE(f.dtpArvDep->isHidden());
    EXPECT_TRUE(f.cboCompany->isHidden());

    const struct {
        const char* parameter;
        const char* typed;  // empty: the date box's date, which no guest arrived on
        ui::Answer answer;
        const char* focus;  // the control the answer leaves the focus on
        const char* textAfter;
    } cases[] = {
        {"Room No.", "12abc", ui::Answer::Yes, "txtArea", ""},
        {"Room No.", "999", ui::Answer::No, "cboClose4", "999"},
        {"Arrival Date", "", ui::Answer::Yes, "dtpArvDep", "01-Jan-2020"},
        {"Departure Date", "", ui::Answer::No, "cboClose4", "01-Jan-2020"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.typed);
        f.cboParameter->setCurrentText(c.parameter);
        f.cboParameter_Click();
        prompts.clear();
        prompts.answer(c.answer);
        QWidget* box = nullptr;
        if (*c.typed) {
            f.txtArea->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(f.txtArea, c.typed);
            QTest::keyClick(f.txtArea, Qt::Key_Return);
            box = f.txtArea;
        } else {
            f.dtpArvDep->setDate(QDate(2020, 1, 1));
            f.dtpArvDep->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.dtpArvDep, Qt::Key_Return);
            box = f.dtpArvDep;
        }
        QApplication::processEvents();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Sorry Record Not Foud, Continue ?.");
        EXPECT_EQ(prompts.shown()[0].title, "Message");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        const QString after = box == f.txtArea ? f.txtArea->text() : f.dtpArvDep->text();
        EXPECT_EQ(after, c.textAfter);
        EXPECT_EQ(f.lblRoomQuantity3->text(), " Total Record = 5");
    }
}

// ---------------------------------------------------------------- the arrival grid's double click

class ArrivalTakeOver : public ChartGrids {
protected:
    void prepare() override
    {
        ChartGrids::prepare();
        addRoom(101, "DELUXE", 62.5_tk, 5000);
        addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
        addReservation(1, 1, 101, QDate(2024, 3, 30), QDate(2024, 4, 2), 50);
        database().exec("UPDATE reseSub SET Service = 10, VAT = 15, VendorId = 'WEB', Child = 1, dropoff = 'YES', "
                        "fltETD = 'BG 101' WHERE Regno = 1");
        database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('BS0001', 'AGENT'), ('BS0002', 'WEB')");
    }
    // The current row of the grid is the booking's, as a click leaves it.
    void doubleClick(frmroomcntl& f, const QString& booking)
    {
        for (int row = 1; row < f.msgAdvanceBooking->rowCount(); ++row)
            if (cell(f.msgAdvanceBooking, row, 2) == booking)
                f.msgAdvanceBooking->setCurrentCell(row, 2);
        f.msgAdvanceBooking_DblClick();
    }
};

TEST_F(ArrivalTakeOver, YesFillsTheRegistrationFormAndClosesTheChart)
{
    frmroomcntl& f = chart();
    prompts.answer(ui::Answer::Yes);
    doubleClick(f, "00000001-01");
    EXPECT_EQ(prompts.shown().first().text, "'YES' to check-in this reservation\n'NO' to save information in profile");
    EXPECT_EQ(prompts.shown().first().buttons, ui::Buttons::YesNoCancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), nullptr);  // the chart closed

    frmhotel2& reg = form<frmhotel2>();
    EXPECT_EQ(reg.txt1[0]->text(), "LAST1");
    EXPECT_EQ(reg.txt1[1]->text(), "FIRST1");
    EXPECT_EQ(reg.txt1[15]->text(), "101");
    EXPECT_EQ(reg.txt1[20]->text(), "DELUXE");
    EXPECT_EQ(reg.txt1[19]->text(), "62.5");      // the room type's rack rate
    EXPECT_EQ(reg.txt1[22]->text(), "4000");      // 50 US$ at 80
    EXPECT_EQ(reg.txtBtaka->text(), "5000");
    EXPECT_EQ(reg.txt1[23]->text(), "1000");
    EXPECT_EQ(reg.txtNewDollerRate->text(), "50");
    EXPECT_EQ(reg.txt1[21]->text(), "10");
    EXPECT_EQ(reg.txt1[14]->text(), "3");
    EXPECT_EQ(reg.txt1[25]->text(), "12:00:00");
    EXPECT_EQ(reg.txt1[17]->text(), "1");
    EXPECT_EQ(reg.txtService->text(), "10");
    EXPECT_EQ(reg.txtTax->text(), "15");
    EXPECT_EQ(reg.txtDrop->text(), "BG 101");
    EXPECT_EQ(reg.Combo2->currentText(), "RESERVATION");
    EXPECT_EQ(reg.cboRefrenceBy->currentText(), "WEB");
    EXPECT_EQ(reg.strRegReference, "WEB");
    EXPECT_EQ(reg.dtpCheckOutDate->date(), QDate(2024, 4, 2));
    EXPECT_EQ(reg.txt1[24]->text(), "04/02/2024");  // the booking's departure as a short date, as the form writes one
    EXPECT_EQ(reg.txt1[12]->text(), "03/30/2024");
    EXPECT_EQ(reg.txtadreg->text(), "00000001");
    EXPECT_EQ(frmhotel2::tag(reg.txtadreg), "00000001-01");
    EXPECT_EQ(G().ProfileId, 0);
}

// The dates the take-over gives are the business date's, not the booking's:
// the arrival box and the check-in picker show the business date, the
// check-out picker that date plus the booked nights, the departure box the
// booking's own departure. A room type with no room in the room master keeps
// the booked US$ rate and the rack rent box its emptied value, the discount
// then the rent taken off nothing.
TEST_F(ArrivalTakeOver, TheDatesFollowTheBusinessDateAndATypeWithoutRoomsKeepsTheBookedRate)
{
    struct TakeOverDatesCase {
        const char* what;
        const char* roomType;
        QStringList shown;  // txt1(12), txt1(24), txt1(14), txt1(19), txtBtaka, txt1(22), txt1(23)
        QDate checkIn, checkOut;
    };
    const TakeOverDatesCase cases[] = {
        {"a type of the room master", "DELUXE",
         {"03/30/2024", "04/09/2024", "4", "62.5", "5000", "4000", "1000"}, QDate(2024, 3, 30), QDate(2024, 4, 3)},
        {"a type without rooms", "PENTHOUSE",
         {"03/30/2024", "04/09/2024", "4", "50", "", "4000", "-4000"}, QDate(2024, 3, 30), QDate(2024, 4, 3)},
    };
    for (const TakeOverDatesCase& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("UPDATE reseSub SET Arrival_Date = ?, Departure_Date = ?, No_Ngihts = 3 WHERE Regno = 1",
                        {QDate(2024, 3, 30), QDate(2024, 4, 2)});
        frmroomcntl& f = chart();
        // Moved after the grid was filled: the booking now arrives later,
        // for four nights.
        database().exec("UPDATE reseSub SET Arrival_Date = ?, Departure_Date = ?, No_Ngihts = 4, RoomType = ? "
                        "WHERE Regno = 1",
                        {QDate(2024, 4, 5), QDate(2024, 4, 9), QString::fromLatin1(c.roomType)});
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        doubleClick(f, "00000001-01");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmhotel2& reg = form<frmhotel2>();
        EXPECT_EQ((QStringList{reg.txt1[12]->text(), reg.txt1[24]->text(), reg.txt1[14]->text(), reg.txt1[19]->text(),
                               reg.txtBtaka->text(), reg.txt1[22]->text(), reg.txt1[23]->text()}),
                  c.shown);
        EXPECT_EQ(reg.dtpCheckInDate->date(), c.checkIn);
        EXPECT_EQ(reg.dtpCheckOutDate->date(), c.checkOut);
        reg.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Enter on the question chooses Cancel: the chart stays open, no
// registration form opens and the booking is not taken over.
TEST_F(ArrivalTakeOver, EnterOnTheQuestionLeavesTheChartOpenAndNothingFilled)
{
    frmroomcntl& f = chart();
    doubleClick(f, "00000001-01");  // unscripted: the box is answered as Enter answers it
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::Cancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), &f);  // the chart stays
    EXPECT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);
    EXPECT_EQ(G().ProfileId, 0);

    // The same with Enter pressed on the real box.
    {
        test::EnterOnRealBoxes enter(prompts);
        doubleClick(f, "00000001-01");
        EXPECT_EQ(enter.answered, QStringList{"'YES' to check-in this reservation\n'NO' to save information in profile"});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), &f);
    EXPECT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);
}

TEST_F(ArrivalTakeOver, ABookingBookedOnAFolioTakesTheFolioNumberWithoutRates)
{
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(300, '00000001', '0', 1)");
    frmroomcntl& f = chart();
    prompts.answer(ui::Answer::Yes);
    doubleClick(f, "00000001-01");
    frmhotel2& reg = form<frmhotel2>();
    EXPECT_EQ(reg.txt1[15]->text(), "300");
    for (QLineEdit* e : {reg.txt1[19], reg.txt1[21], reg.txt1[22], reg.txt1[23], reg.txtNewDollerRate, reg.txtBtaka})
        EXPECT_EQ(e->text(), "0");
}

TEST_F(ArrivalTakeOver, ACancelledOrArrivedBookingOrADirtyRoomFillsNothing)
{
    addReservation(2, 1, 102, QDate(2024, 3, 30), QDate(2024, 4, 2));
    frmroomcntl& f = chart();
    // Cancelled after the grid was filled.
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE Regno = 1");
    prompts.answer(ui::Answer::Yes);
    doubleClick(f, "00000001-01");
    EXPECT_EQ(prompts.lastText(), "This reservation is not valid...!!!");
    frmhotel2& reg = form<frmhotel2>();
    EXPECT_TRUE(reg.txt1[0]->text().isEmpty());
    EXPECT_EQ(reg.txtadreg->text(), "00000001");  // the chart still keys the form

    frmroomcntl& g = chart();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    doubleClick(g, "00000002-01");
    EXPECT_EQ(prompts.lastText(),
              "This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\nMake it clear...!!!");
    EXPECT_TRUE(form<frmhotel2>().txt1[0]->text().isEmpty());
}

// Yes opens the registration through the rights every opening passes: a
// clerk of the room status view alone is refused it, and the booking is not
// taken over; a clerk holding the registration right gets the form also when
// the booking turns out not valid.
TEST_F(ArrivalTakeOver, YesOpensTheRegistrationOnlyForAClerkHoldingItsRight)
{
    struct Case {
        const char* rights;             // menu_FDesk
        const char* condition;          // fldCondition of the booking when it is double-clicked
        bool opens;
        QStringList shown;              // after the question
    };
    const QString refusal = QStringLiteral("Sorry, you have no permission to open Registration ...!!!");
    const QString notValid = QStringLiteral("This reservation is not valid...!!!");
    const Case cases[] = {
        {"4", "Y", false, {refusal}},
        {"4", "N", false, {refusal}},
        {"24", "Y", true, {}},
        {"24", "N", true, {notValid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.condition);
        forms::unloadAll();
        database().exec("UPDATE reseSub SET fldCondition = 'Y' WHERE Regno = 1");
        database().exec("DELETE FROM tblUser WHERE user_id = 'FRONT'");
        addUser("FRONT", "desk", "User", {{"menu_FDesk", c.rights}});
        G().UserId = QStringLiteral("FRONT");
        G().UserPassword = QStringLiteral("desk");
        frmMDIHotel& main = form<frmMDIHotel>();
        main.endProgram = [] {};
        ASSERT_TRUE(main.openingRefusal(QStringLiteral("frmroomcntl")).isEmpty());
        frmroomcntl& f = chart();
        database().exec("UPDATE reseSub SET fldCondition = ? WHERE Regno = 1", {QString::fromLatin1(c.condition)});
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        doubleClick(f, "00000001-01");
        QStringList shown = prompts.texts();
        ASSERT_FALSE(shown.isEmpty());
        shown.removeFirst();  // the question
        EXPECT_EQ(shown, c.shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* reg = static_cast<frmhotel2*>(forms::findInstance(typeid(frmhotel2)));
        if (!c.opens) {
            EXPECT_EQ(reg, nullptr);  // neither shown nor loaded hidden
            EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), &f);  // the chart stays
            continue;
        }
        ASSERT_NE(reg, nullptr);
        EXPECT_FALSE(reg->isHidden());  // shown
        EXPECT_EQ(reg->txtadreg->text(), "00000001");
        EXPECT_EQ(frmhotel2::tag(reg->txtadreg), "00000001-01");
        EXPECT_EQ(reg->txt1[0]->text(), QString::fromLatin1(c.condition) == "Y" ? "LAST1" : "");
        EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), nullptr);
    }
    forms::unloadAll();
}

TEST_F(ArrivalTakeOver, NoStartsAGuestProfileFromTheBookingAndCancelDoesNothing)
{
    QVariantMap handed;
    windows::registerWindow("frmGuestProfile", windows::PreparingFactory([&](const QVariant& h) { handed = h.toMap(); }));
    database().exec("UPDATE reseSub SET phone = NULL, address = 'a@b.c' WHERE Regno = 1");
    frmroomcntl& f = chart();
    G().ProfileId = 9;
    prompts.answer(ui::Answer::No);
    doubleClick(f, "00000001-01");
    EXPECT_EQ(handed.value("cboTitle"), "MR.");
    EXPECT_EQ(handed.value("txtLastName"), "LAST1");
    EXPECT_EQ(handed.value("txtMobile1"), "");
    EXPECT_EQ(handed.value("txtEmail2"), "a@b.c");
    EXPECT_EQ(handed.value("lblRegistrationNo"), "00000001-01");
    EXPECT_EQ(handed.value("cmdNew_Click"), true);
    EXPECT_EQ(G().ProfileId, 0);
    EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), &f);

    handed.clear();
    prompts.clear();
    prompts.answer(ui::Answer::Cancel);
    doubleClick(f, "00000001-01");
    EXPECT_TRUE(handed.isEmpty());

    // An empty row asks nothing.
    prompts.clear();
    f.msgAdvanceBooking->setCurrentCell(5, 2);
    f.msgAdvanceBooking_DblClick();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The rent boxes as the hand-over works them out at 80 Taka per US$ against a
// rack rent of 5000 (the offered rate rounded a half to the even poisa), and
// where the focus goes: a booking without a room leaves the room box empty
// and focused.
TEST_F(ArrivalTakeOver, TheRentBoxesAndTheFocusFollowTheBooking)
{
    struct Case {
        const char* rate;
        int room;
        const char* offered;
        const char* taka;
        const char* discount;
        const char* roomBox;
        int focused;
    };
    for (Case c : {Case{"56.25625", 101, "56.26", "4500.5", "499.5", "101", 19},
                   Case{"50.125", 101, "50.12", "4010", "990", "101", 19},
                   Case{"62.5", 101, "62.5", "5000", "0", "101", 19},
                   Case{"50", 0, "50", "4000", "1000", "", 15}}) {
        database().exec("UPDATE reseSub SET rate = ?, roomno = ? WHERE Regno = 1",
                        {Money::parse(c.rate)->toSql(), c.room});
        frmroomcntl& f = chart();
        prompts.answer(ui::Answer::Yes);
        doubleClick(f, "00000001-01");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmhotel2& reg = form<frmhotel2>();
        EXPECT_EQ(reg.txtNewDollerRate->text(), c.offered) << c.rate;
        EXPECT_EQ(reg.txt1[22]->text(), c.taka) << c.rate;
        EXPECT_EQ(reg.txt1[23]->text(), c.discount) << c.rate;
        EXPECT_EQ(reg.txt1[15]->text(), c.roomBox) << c.rate;
        EXPECT_EQ(reg.focusWidget(), reg.txt1[c.focused]) << c.rate;
        reg.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompts.clear();
    }
}

// The lists the take-over looks its values up in, and the guest profile
// numbered 0 that it reads: a nationality, company or business source found
// in its list is taken as the booking holds it (an apostrophe too), one not
// found becomes "N/A" or the list's first entry; the defaults stand where no
// profile 0 exists, and a profile 0 fills its boxes over them (the sex "M"
// only for "Male" as stored, blanks aside). An occupied room passes.
TEST_F(ArrivalTakeOver, TheListsAndTheProfileNumberedNoughtFillTheirBoxes)
{
    seed("INSERT INTO MKTVendors(FullName) VALUES('O''BRIEN & CO')");
    if (!database().exists("SELECT 1 FROM tblCountry WHERE Nat = 'BRITISH'"))
        seed("INSERT INTO tblCountry(Nat) VALUES('BRITISH')");
    seed("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");  // occupied: still taken over
    struct Case {
        const char* what;
        const char* nationality;
        const char* company;
        const char* vendor;
        const char* sex;  // the profile's fldSex; nullptr: no profile 0
        QStringList shown;  // Combo1, cboCompany, cboRefrenceBy, cboReferencePesk, Combo4, txt1(3), txt1(7),
                            // txtDesignation, cboMF, txtregno, dtpBirthDate
    };
    const Case cases[] = {
        {"found in the lists, no profile", "BRITISH", "O'BRIEN & CO", "WEB", nullptr,
         {"BRITISH", "O'BRIEN & CO", "WEB", "WEB", "N/A", "N/A", "N/A", "N/A", "M", "guest@booking", "1900-01-01"}},
        {"nowhere in the lists, a male profile", "MARTIAN", "NOBODY LTD", "NOBODY", " Male ",
         {"N/A", "N/A", "N/A", "N/A", "PILOT", "DHAKA", "12 LAKE RD", "CAPTAIN", "M", "p@x.y", "1980-05-06"}},
        {"a profile of another word", "BRITISH", "O'BRIEN & CO", "WEB", "male",
         {"BRITISH", "O'BRIEN & CO", "WEB", "WEB", "PILOT", "DHAKA", "12 LAKE RD", "CAPTAIN", "F", "p@x.y",
          "1980-05-06"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed("DELETE FROM tblProfilePersonalInfo WHERE fldID = 0");
        seed("DELETE FROM tblProfileAddress WHERE fldID = 0");
        if (c.sex) {
            seed("INSERT INTO tblProfilePersonalInfo(fldID, fldOccupation, fldDOB, fldPPIP, fldDesignation, fldSex) "
                 "VALUES(0, 'PILOT', ?, 'DHAKA', 'CAPTAIN', ?)",
                 {QDate(1980, 5, 6), QString::fromLatin1(c.sex)});
            seed("INSERT INTO tblProfileAddress(fldID, fldGAddress, fldGMobile, fldGEmail) "
                 "VALUES(0, '12 LAKE RD', '01711000000', 'p@x.y')");
        }
        seed("UPDATE reseSub SET Nationality = ?, Compay_Name = ?, VendorId = ?, address = 'guest@booking', "
             "Service = NULL WHERE Regno = 1",
             {QString::fromLatin1(c.nationality), QString::fromLatin1(c.company), QString::fromLatin1(c.vendor)});
        frmroomcntl& f = chart();
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        doubleClick(f, "00000001-01");
        EXPECT_EQ(prompts.texts().size(), 1) << prompts.lastText().toStdString();  // the question alone
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmhotel2& reg = form<frmhotel2>();
        EXPECT_EQ((QStringList{reg.Combo1->currentText(), reg.cboCompany->currentText(), reg.cboRefrenceBy->currentText(),
                               reg.cboReferencePesk->currentText(), reg.Combo4->currentText(), reg.txt1[3]->text(),
                               reg.txt1[7]->text(), reg.txtDesignation->text(), reg.cboMF->currentText(),
                               reg.txtregno->text(), reg.dtpBirthDate->date().toString(Qt::ISODate)}),
                  c.shown);
        EXPECT_EQ(reg.cboGuestInfo->text(), c.sex ? "01711000000" : "");
        EXPECT_EQ(reg.txt1[9]->text(), QString::fromLatin1(c.company));  // the local company as booked
        EXPECT_EQ(reg.txtService->text(), "0");                           // no percentage booked
        // The defaults of every take-over.
        const std::pair<QWidget*, const char*> defaults[] = {
            {reg.txt1[4], "01/01/1900"}, {reg.txt1[5], "01/01/1900"}, {reg.txt1[11], "N/A"}, {reg.txt1[18], "0"},
            {reg.txtVisaNo, "N/A"},      {reg.txtVisaIssuePlace, "N/A"}, {reg.Combo3, "N/A"}, {reg.Combo2, "RESERVATION"}};
        for (const auto& [w, value] : defaults) {
            const QString shown = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                                               : static_cast<QComboBox*>(w)->currentText();
            EXPECT_EQ(shown, QString::fromLatin1(value)) << w->objectName().toStdString();
        }
        for (QDateEdit* d : {reg.dtpPpIssueDate, reg.dtpVisaIssueDate})
            EXPECT_EQ(d->date(), QDate(1900, 1, 1)) << d->objectName().toStdString();
        EXPECT_EQ(reg.dtpCheckInDate->date(), G().BusinessDate);
        reg.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the booked room's status and a check-in at another desk since the grid
// was filled make of a Yes: only a vacant room that is dusty, out of order,
// house use or blocked is not ready (out of service is), and a booking
// arrived meanwhile is no longer valid. A refusal fills nothing but the
// reservation box the chart keys afterwards.
TEST_F(ArrivalTakeOver, TheRoomsStatusAndAnArrivalMeanwhileDecideWhetherTheFormIsFilled)
{
    const QString notReady =
        QStringLiteral("This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\nMake it clear...!!!");
    const QString notValid = QStringLiteral("This reservation is not valid...!!!");
    struct Case {
        const char* status;
        int arrived;      // ar of the booking when it is double-clicked
        QString refusal;  // empty: filled
    };
    const Case cases[] = {
        {"Ok", 0, {}},           {"Out Of Service", 0, {}},   {"Vacant Dust", 0, notReady},
        {"Out Of Order", 0, notReady}, {"House Use", 0, notReady}, {"Block", 0, notReady},
        {"Ok", 1, notValid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " ar=" + std::to_string(c.arrived));
        database().exec("UPDATE reseSub SET ar = 0 WHERE Regno = 1");
        database().exec("UPDATE rlist SET status = 'Ok' WHERE Room_No = 101");
        frmroomcntl& f = chart();
        database().exec("UPDATE rlist SET status = ? WHERE Room_No = 101", {QString::fromLatin1(c.status)});
        database().exec("UPDATE reseSub SET ar = ? WHERE Regno = 1", {c.arrived});
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        doubleClick(f, "00000001-01");
        QStringList after = prompts.texts();
        ASSERT_FALSE(after.isEmpty());
        after.removeFirst();  // the question
        EXPECT_EQ(after, c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal});
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
            EXPECT_EQ(prompts.shown().last().title, "Warning");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmhotel2& reg = form<frmhotel2>();
        EXPECT_EQ(reg.txt1[0]->text(), c.refusal.isEmpty() ? "LAST1" : "");
        EXPECT_EQ(reg.txt1[15]->text(), c.refusal.isEmpty() ? "101" : "");
        EXPECT_EQ(reg.txtadreg->text(), "00000001");
        EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), nullptr);
        reg.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The booking double-clicked by the mouse on the shown chart: the question,
// Yes, and the registration form on screen with the booking in it, its
// clock times the workstation's, the departure time 12:00:00, and the focus
// in the US$ rent box ready for the clerk.
TEST_F(ArrivalTakeOver, AMouseDoubleClickOnTheBookingsRowFillsTheShownRegistration)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmroomcntl")));
    frmroomcntl& f = chart();
    QApplication::setActiveWindow(f.window());
    QTableWidget* g = f.msgAdvanceBooking;
    int row = -1;
    for (int r = 1; r < g->rowCount(); ++r)
        if (cell(g, r, 2) == "00000001-01")
            row = r;
    ASSERT_GT(row, 0);
    // The "Expected Arrival" tab clicked.
    QTabBar* tabs = f.SSTabPesk->tabBar();
    int tab = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == "Expected Arrival")
            tab = i;
    ASSERT_GE(tab, 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    ASSERT_TRUE(g->isVisible());
    const QModelIndex at = g->model()->index(row, 2);
    g->scrollTo(at);
    const QPoint centre = g->visualRect(at).center();
    prompts.answer(ui::Answer::Yes);
    const QTime before = QTime::currentTime().addSecs(-1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(prompts.texts(), QStringList{"'YES' to check-in this reservation\n'NO' to save information in profile"});
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Question);
    EXPECT_EQ(prompts.shown().first().title, "Message");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), nullptr);
    auto* reg = static_cast<frmhotel2*>(forms::findInstance(typeid(frmhotel2)));
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(reg->isVisible());
    EXPECT_EQ(reg->txt1[0]->text(), "LAST1");
    EXPECT_EQ(reg->txt1[25]->text(), "12:00:00");
    const QTime arrival = QTime::fromString(reg->txt1[13]->text(), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(arrival.isValid()) << reg->txt1[13]->text().toStdString();
    EXPECT_GE(arrival, before);
    EXPECT_LE(arrival, QTime::currentTime());
    EXPECT_GE(reg->dtpCheckOutTime->time(), before);
    EXPECT_EQ(reg->txtadreg->text(), "00000001");
    EXPECT_TRUE(reg->txt1[19]->isEnabled());
    EXPECT_EQ(reg->focusWidget(), reg->txt1[19]);
}
