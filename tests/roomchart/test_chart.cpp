// The room control chart window: load and counts, the information panel, the
// pop-up and its rights, the room-ready link, the message board and the
// actions on the selected room.

#include "chartfixture.h"
#include "frontoffice/windows/frmhotel2.h"
#include "roomchart/windows/frmroomcntl.h"
#include "shell/windows/frmmdihotel.h"
#include "desktop/datetick.h"
#include "core/helpers.h"
#include "support/storedrows.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QLocale>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

using namespace hotel;
using namespace hotel::roomchart;

class RoomChart : public ChartTest {
protected:
    void prepare() override
    {
        ChartTest::prepare();
        G().UserPassword = QStringLiteral("secret");
    }
    void TearDown() override
    {
        for (const char* w : {"frmservice", "frmhotel1", "frmGuestProfile"})
            windows::unregisterWindow(QString::fromLatin1(w));
        ChartTest::TearDown();
    }
    frmroomcntl& chart() { return form<frmroomcntl>(); }
    // The chart as the main window opens it again.
    frmroomcntl& reopened()
    {
        EXPECT_TRUE(windows::open(QStringLiteral("frmroomcntl")));
        return form<frmroomcntl>();
    }
    int label(frmroomcntl& f, int room) { return f.chart().labelOf.value(room, -1); }
    quint32 background(frmroomcntl& f, int room) { return bgrOf(f.labelOfRoom(room)->palette().color(QPalette::Window)); }
    void rights(const QString& frontDesk, const QString& housekeeping = QStringLiteral("0"))
    {
        database().exec("UPDATE tblUser SET menu_FDesk = ?, Menu_HK = ? WHERE user_id = 'CLERK'", {frontDesk, housekeeping});
    }
    // The window a name opens, replaced by a stand-in that keeps what it was handed.
    QVariantMap* standIn(const QString& name)
    {
        auto* handed = new QVariantMap;
        m_kept.emplace_back(handed);
        windows::registerWindow(name, windows::PreparingFactory([handed](const QVariant& how) { *handed = how.toMap(); }));
        return handed;
    }

private:
    std::vector<std::unique_ptr<QVariantMap>> m_kept;
};

// ---------------------------------------------------------------- load and counts

TEST_F(RoomChart, AFrontOfficeClerkWithCodeFourFindsTheChartOpenAfterLogin)
{
    // Sixty rooms: 30 in house, 10 out of order, 20 vacant.
    for (int room = 101; room <= 160; ++room) {
        addRoom(room, "DELUXE", 62.5_tk, 5000, room > 150 ? QStringLiteral("Out Of Order") : QStringLiteral("Ok"));
        if (room <= 130)
            addStay(stayIn(room));
    }
    addUser("FRONT", "desk", "User", {{"menu_FDesk", "4"}});
    G().UserId = QStringLiteral("FRONT");
    G().UserPassword = QStringLiteral("desk");
    frmMDIHotel& main = form<frmMDIHotel>();
    EXPECT_TRUE(main.roomChartLoaded());
    ASSERT_NE(forms::findInstance(typeid(frmroomcntl)), nullptr);
    frmroomcntl& f = chart();
    EXPECT_EQ(f.windowTitle(), "Current Room and Guest Information");
    EXPECT_EQ(f.LbRoom[0]->text(), "30");
    EXPECT_EQ(f.LbRoom[2]->text(), "60");
    EXPECT_EQ(f.Text2->text(), "10");
    EXPECT_EQ(f.LbRoom[1]->text(), "20");
    EXPECT_EQ(f.RoomLb.size(), 60);
    EXPECT_EQ(f.Text17->text(), "30-Mar-2024");
    EXPECT_EQ(f.SSTabPesk->currentIndex(), 0);
    // The first in-house room is selected and shown.
    EXPECT_EQ(f.selectedRoom(), 101);
    EXPECT_EQ(f.Label34->text(), "101");
}

TEST_F(RoomChart, TheLoadIssuesTheSameStatementsForTwentyRoomsAsForTwoHundredAndForty)
{
    auto world = [this](int first, int last) {
        for (int room = first; room <= last; ++room) {
            addRoom(room, "DELUXE", 62.5_tk, 5000, room % 7 == 0 ? QStringLiteral("Vacant Dust") : QStringLiteral("Ok"));
            if (room % 2 == 0 && room % 7 != 0) {
                addStay(stayIn(room));
                addGuest(room, "GUEST", "SECOND");
                addLine({.room = room, .ammount = 1000});
                addLine({.room = room, .scode = "SP004", .credit = 400});
            }
            if (room % 5 == 0)
                addReservation(room, 1, room, QDate(2024, 3, 30), QDate(2024, 4, 2));
        }
    };
    world(1, 20);
    database().resetStatementCount();
    frmroomcntl& small = chart();
    const qint64 few = database().statementCount();
    EXPECT_EQ(small.RoomLb.size(), 20);
    small.Unload();
    forms::unloadAll();

    world(21, 240);
    database().resetStatementCount();
    frmroomcntl& large = chart();
    EXPECT_EQ(database().statementCount(), few);
    EXPECT_EQ(large.RoomLb.size(), 240);
    // Past the old design's 192 labels every room still takes part.
    EXPECT_EQ(background(large, 239), coloursOf(RoomClass::Vacant).background);
    EXPECT_EQ(background(large, 224), coloursOf(RoomClass::VacantDirty).background);
    EXPECT_EQ(background(large, 230), coloursOf(RoomClass::Occupied).background);
    EXPECT_EQ(background(large, 235), coloursOf(RoomClass::ArrivalToday).background);
}

TEST_F(RoomChart, ARefreshKeepsTheLabelsAndShowsWhatChanged)
{
    addRoom(101);
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(103);
    frmroomcntl& f = chart();
    f.SSTabPesk->setCurrentIndex(3);
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    ASSERT_FALSE(f.FramePopUp->isHidden());
    EXPECT_EQ(background(f, 102), coloursOf(RoomClass::VacantDirty).background);
    const QVector<ClickLabel*> before = f.RoomLb;

    database().exec("UPDATE rlist SET status = 'Ok' WHERE Room_No = 102");
    addStay(stayIn(103));
    f.lblRefresh_Click();
    EXPECT_EQ(&chart(), &f);
    EXPECT_EQ(f.RoomLb, before);  // the same label widgets, brought up to date
    EXPECT_EQ(background(f, 102), coloursOf(RoomClass::Vacant).background);
    EXPECT_EQ(background(f, 103), coloursOf(RoomClass::Occupied).background);
    EXPECT_EQ(f.LbRoom[0]->text(), "1");
    // The whole load ran again, as on a new window: first tab, no pop-up, the
    // in-house room shown.
    EXPECT_EQ(f.SSTabPesk->currentIndex(), 0);
    EXPECT_TRUE(f.FramePopUp->isHidden());
    EXPECT_EQ(f.selectedRoom(), 103);
    EXPECT_EQ(f.msgInhouseGuest->item(1, 1) ? f.msgInhouseGuest->item(1, 1)->text() : QString(), "103");

    // A room added gets a label of its own; the labels of the rooms there stay.
    addRoom(104, "DELUXE", 62.5_tk, 5000, "Out Of Order");
    f.cmdRefreshF_Click();
    ASSERT_EQ(f.RoomLb.size(), 4);
    EXPECT_EQ(f.RoomLb.mid(0, 3), before);
    EXPECT_EQ(f.labelOfRoom(104)->text(), "104");
    EXPECT_FALSE(f.labelOfRoom(104)->isHidden());
    EXPECT_EQ(background(f, 104), coloursOf(RoomClass::OutOfOrder).background);

    // A room gone takes its label with it; the rooms after it move up a place.
    database().exec("DELETE FROM rlist WHERE Room_No = 102");
    f.lblRefresh_Click();
    ASSERT_EQ(f.RoomLb.size(), 3);
    EXPECT_EQ(f.RoomLb, before.mid(0, 3));
    QStringList captions;
    for (ClickLabel* l : f.RoomLb)
        captions << l->text();
    EXPECT_EQ(captions, (QStringList{"101", "103", "104"}));
    EXPECT_EQ(background(f, 103), coloursOf(RoomClass::Occupied).background);
    EXPECT_EQ(background(f, 104), coloursOf(RoomClass::OutOfOrder).background);
    f.RoomLb_Click(label(f, 103));
    EXPECT_EQ(f.Label34->text(), "103");

    // Opened again from the menu, the open chart is refreshed, not replaced.
    EXPECT_EQ(&reopened(), &f);
}

// The scroll bar by real keys: a key going down lifts the map 5 twips before
// the bar takes it, and its coming up lowers it 5 again; an arrow or End places
// the map by the bar's new value first. A held key repeats only its going down.
TEST_F(RoomChart, AKeyOnTheScrollBarLiftsTheMapFiveTwipsWhileItIsDown)
{
    for (int room = 101; room <= 140; ++room)
        addRoom(room);
    frmroomcntl& f = reopened();
    test::activateWindowOf(&f);
    f.VScroll1->setFocus();
    ASSERT_TRUE(f.VScroll1->hasFocus());
    ASSERT_EQ(f.mapTop(), 120);

    struct Step {
        Qt::Key key;
        int repeats;  // further goings down while the key is held
        int value;    // the bar's value once the key is down
        int down, up; // the map's top in twips while down and once up
    };
    const Step steps[] = {
        {Qt::Key_A, 0, 0, 115, 120},      // a key the bar does nothing with
        {Qt::Key_Down, 0, 1, -700, -695},  // placed by the value, then lowered
        {Qt::Key_End, 0, 3, -2200, -2195},
        {Qt::Key_Down, 0, 3, -2200, -2195},  // at the end: no new value
        {Qt::Key_Down, 2, 3, -2210, -2205},  // held: three goings down, one coming up
        {Qt::Key_Home, 0, 0, 50, 55},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        QTest::keyPress(f.VScroll1, s.key);
        for (int i = 0; i < s.repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, s.key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(f.VScroll1, &repeat);
        }
        EXPECT_EQ(f.VScroll1->value(), s.value);
        EXPECT_EQ(f.mapTop(), s.down);
        EXPECT_EQ(f.Picture2->y(), px(s.down));
        QTest::keyRelease(f.VScroll1, s.key);
        EXPECT_EQ(f.mapTop(), s.up);
        EXPECT_EQ(f.Picture2->y(), px(s.up));
    }

    // Tab leaves the bar and moves no map; a key that comes up on the bar
    // after going down elsewhere is none of the bar's.
    QTest::keyClick(f.VScroll1, Qt::Key_Tab);
    EXPECT_FALSE(f.VScroll1->hasFocus());
    EXPECT_EQ(f.mapTop(), 55);
    f.VScroll1->setFocus();
    QTest::keyRelease(f.VScroll1, Qt::Key_Tab);
    EXPECT_EQ(f.mapTop(), 55);

    // A refresh puts the map back at its place at rest, the bar at 0.
    QTest::keyClick(f.VScroll1, Qt::Key_PageDown);
    ASSERT_NE(f.VScroll1->value(), 0);
    f.lblRefresh_Click();
    EXPECT_EQ(f.VScroll1->value(), 0);
    EXPECT_EQ(f.mapTop(), 120);
    EXPECT_EQ(f.Picture2->y(), px(120));
    EXPECT_EQ(f.VScroll1->maximum(), 3);

    // Rooms beyond the rows the design's range reaches take the bar as far
    // as the last room shows whole, and no further.
    for (int room = 141; room <= 340; ++room)
        addRoom(room);
    f.lblRefresh_Click();
    const auto shownWhole = [&](int room) {
        ClickLabel* l = f.labelOfRoom(room);
        return f.Picture1->rect().contains(QRect(l->mapTo(f.Picture1, QPoint(0, 0)), l->size()));
    };
    f.VScroll1->setFocus();
    QTest::keyClick(f.VScroll1, Qt::Key_End);
    EXPECT_EQ(f.VScroll1->maximum(), 8);
    EXPECT_TRUE(shownWhole(340));
    QTest::keyClick(f.VScroll1, Qt::Key_Up);
    EXPECT_FALSE(shownWhole(340));
}

// ---------------------------------------------------------------- information panel

TEST_F(RoomChart, AClickOnAnOccupiedRoomShowsItsStayAndWhatWasPaid)
{
    addRoom(101);
    addRoom(102);
    Stay s = stayIn(101);
    s.company = "ACME LTD";
    addStay(s);
    addGuest(101, "DOE", "JANE", "MRS.", "BETA CO", "INDIAN");
    Stay halves = stayIn(102);
    halves.taka = 100;        // 126.5 with its service and VAT
    halves.rate = 10.00625_tk;   // 800.5 Taka
    addStay(halves);
    addRoom(103);
    Stay nearHalf = stayIn(103);
    nearHalf.taka = 104.743083_tk;  // 132.499999995 with its service and VAT
    addStay(nearHalf);
    addLine({.room = 101, .ammount = 800, .service = 80, .tax = 120});
    addLine({.room = 101, .scode = "SP004", .credit = 600});
    addLine({.room = 101, .scode = "D0001", .credit = 100});
    hotel::test::Line voided{.room = 101, .scode = "SP004", .credit = 300};
    voided.bfast = "Y";
    addLine(voided);
    hotel::test::Line closed{.room = 101, .scode = "SP004", .credit = 900};
    closed.close = 1;
    addLine(closed);
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME = 'ROOM'");

    frmroomcntl& f = chart();
    f.RoomLb_Click(label(f, 102));
    f.RoomLb_Click(label(f, 101));
    EXPECT_EQ(f.selectedRoom(), 101);
    EXPECT_EQ(f.Label34->text(), "101");
    EXPECT_EQ(f.Label18->text(), "Room Number :");
    EXPECT_EQ(f.txtBalance->text(), "Pay : 700 / Bal : 300");
    EXPECT_EQ(f.txtGuestInfoView->toPlainText(), "DELUXE  (202403300101)\n\nMR.  JOHN  SMITH\nMRS.  JANE  DOE\n");
    EXPECT_EQ(f.txtStayInfoView->toPlainText(), "WALK-IN\n28-Mar-2024  14:00:00\n02-Apr-2024  12:00:00\n5");
    // Rate 50 at 80 Taka; 4000 with 10 % service and 15 % VAT.
    EXPECT_EQ(f.txtPayInfoView->toPlainText(), "TK.: 4000 ++\nTK.: 5060\nCompany Payment");
    EXPECT_EQ(f.txtReferenceView->toPlainText(), "ACME LTD /BETA CO /\nBRITISH / INDIAN / ");
    EXPECT_EQ(f.txtOthersView->toPlainText(), "01711000000 /\n05-Mar-1980 /\nLondon");
    EXPECT_EQ(f.txtRemarksView->toPlainText(), "Quiet room");
    EXPECT_FALSE(f.PicInfoRM->isHidden());
    // FormatWhole's halves go away from zero.
    f.RoomLb_Click(label(f, 102));
    EXPECT_EQ(f.txtPayInfoView->toPlainText(), "TK.: 801 ++\nTK.: 127\nGuest Payment");
    // The charge is rounded once from its exact value: 132.499999995 is short
    // of the half, though its millionths (132.500000) are on it.
    f.RoomLb_Click(label(f, 103));
    EXPECT_EQ(f.txtPayInfoView->toPlainText(), "TK.: 4000 ++\nTK.: 132\nGuest Payment");
}

// The chart follows the main window's reading of the business date: a
// posting made at another desk shows in the panel's Pay / Bal, a day closed
// elsewhere brings the chart onto the new date.
TEST_F(RoomChart, ThePanelAndTheDateFollowTheMainWindowsReadingOfTheDate)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    EXPECT_EQ(f.txtBalance->text(), "Pay : 0 / Bal : 0");
    addLine({.room = 101, .ammount = 800, .service = 80, .tax = 120});
    addLine({.room = 101, .scode = "SP004", .credit = 600});
    EXPECT_EQ(f.txtBalance->text(), "Pay : 0 / Bal : 0");  // nothing read yet
    ui::businessDateRead();
    EXPECT_EQ(f.txtBalance->text(), "Pay : 600 / Bal : 400");
    EXPECT_EQ(f.selectedRoom(), 101);

    const QDate before = G().BusinessDate;
    EXPECT_EQ(f.lblSysDate->text(), DateShown(before));
    setBusinessDate(before.addDays(1));
    ui::businessDateRead();
    EXPECT_EQ(f.lblSysDate->text(), DateShown(before.addDays(1)));
    EXPECT_EQ(f.lblSysDate2->text(), DateShown(before.addDays(1)));
    EXPECT_EQ(f.loadDate(), before.addDays(1));
    EXPECT_EQ(f.DtpFromDate->date(), before.addDays(1));
}

TEST_F(RoomChart, TheLoadShowsTheFirstInHouseRoomWithItsOwnSeparator)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    EXPECT_EQ(f.txtOthersView->toPlainText(), "01711000000/\n05-Mar-1980/\nLondon");
    EXPECT_EQ(f.txtBalance->text(), "Pay : 0 / Bal : 0");
    // A guest with no date of birth (the forms store 01-Jan-1900) shows none.
    database().exec("UPDATE MasterSub SET birth = ?", {QDate(1900, 1, 1)});
    f.RoomLb_Click(label(f, 101));
    EXPECT_EQ(f.txtOthersView->toPlainText(), "01711000000 /\n\nLondon");
}

TEST_F(RoomChart, VacantDirtyOutOfOrderOutOfServiceAndArrivalPanels)
{
    addRoom(101);
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(103, "DELUXE", 62.5_tk, 5000, "Out Of Service");
    addRoom(104, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(105);
    database().exec("UPDATE rlist SET roomdesc = 'Lake view', rmarks = 'Painting' WHERE Room_No IN (101, 102, 103)");
    addReservation(7, 1, 104, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addReservation(8, 1, 105, QDate(2024, 3, 30), QDate(2024, 4, 1));
    database().exec("UPDATE reseSub SET phone = '0199', remark = 'Late', roomc = 1 WHERE Regno = 8");

    frmroomcntl& f = chart();
    const struct {
        int room;
        const char* values;
        const char* fourthLabel;
    } rooms[] = {{101, "Vacant Room\n5000\nDELUXE\nLake view\n", "Description:"},
                 {102, "Vacant RM\n5000\nDELUXE\nPainting\n", "Remarks:"},
                 {103, "Out Of Service\n5000\nDELUXE\nPainting\n", "Description:"}};
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        f.RoomLb_Click(label(f, r.room));
        EXPECT_TRUE(f.PicInfoRM->isHidden());
        EXPECT_EQ(f.Label34->text(), QString::number(r.room));
        EXPECT_EQ(f.txtRoomInfoView->toPlainText(), r.values);
        EXPECT_TRUE(f.txtRoomInfoSub->toPlainText().endsWith(QString(r.fourthLabel) + "\n"));
    }
    f.RoomLb_Click(label(f, 105));
    EXPECT_EQ(f.txtGuestInfoView->toPlainText(), "DELUXE  (00000008-01)\n\nMR. FIRST1 LAST1\n");
    EXPECT_EQ(f.txtStayInfoView->toPlainText(), "\n30-Mar-2024  12:12:12\n01-Apr-2024  12:12:12\n2");
    EXPECT_EQ(f.txtPayInfoView->toPlainText(), "TK.: 4000.00\nTK.: 50.00\nCompany Payment");
    EXPECT_EQ(f.txtOthersView->toPlainText(), "0199");
    EXPECT_TRUE(f.txtBalance->text().isEmpty());
    // Vacant dirty with an arrival: only the header clears.
    EXPECT_EQ(background(f, 104), coloursOf(RoomClass::DirtyWithArrival).background);
    f.RoomLb_Click(label(f, 104));
    EXPECT_TRUE(f.Label34->text().isEmpty());
    EXPECT_TRUE(f.txtGuestInfoView->toPlainText().isEmpty());
    EXPECT_EQ(f.selectedRoom(), 105);
}

// ---------------------------------------------------------------- room ready

TEST_F(RoomChart, TheRoomReadyLinkShowsForHousekeepingAndCleansOnlyADirtyRoom)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(103);
    rights("4", "0");
    frmroomcntl& f = chart();
    f.RoomLb_Click(label(f, 101));
    EXPECT_TRUE(f.lblOk->isHidden());
    EXPECT_EQ(f.Label18->text(), "Room Number :");

    rights("4", "12345");
    f.RoomLb_Click(label(f, 101));
    EXPECT_FALSE(f.lblOk->isHidden());
    EXPECT_EQ(f.Label18->text(), "Room Number:");

    // A right click on another room takes the link away.
    f.RoomLb_MouseUp(label(f, 103), Qt::RightButton);
    EXPECT_TRUE(f.lblOk->isHidden());
    EXPECT_EQ(f.Label34->text(), "103");
    f.lblOk_Click();  // as if the link were still there: 103 is no dirty room
    EXPECT_EQ(prompts.lastText(), "Please select the dirty room ...!!!");
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 103"), "Ok");

    // Cleaned on another workstation since the chart was built: nothing written.
    f.RoomLb_Click(label(f, 102));
    connectAgain()->exec("UPDATE rlist SET status = 'Out Of Order' WHERE Room_No = 102");
    prompts.clear();
    f.lblOk_Click();
    EXPECT_EQ(prompts.lastText(), "Please select the dirty room ...!!!");
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 102"), "Out Of Order");

    f.RoomLb_Click(label(f, 101));
    prompts.clear();
    f.lblOk_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 101"), "Ok");
    // The chart is refreshed where it stands.
    EXPECT_EQ(&chart(), &f);
    EXPECT_EQ(background(f, 101), coloursOf(RoomClass::Vacant).background);
}

// A housekeeper who typed blanks after the id, which the login lets in (the
// id is kept as typed, upper-cased): his own row gives the link, as it gives
// the pop-up its buttons.
TEST_F(RoomChart, TheRoomReadyLinkShowsForAHousekeeperLoggedInWithBlanksAfterTheId)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addUser("HOUSE", "pw", "User", {{"Menu_HK", "12345"}});
    G().UserId = QStringLiteral("HOUSE  ");
    frmroomcntl& f = chart();
    f.RoomLb_Click(label(f, 101));
    EXPECT_FALSE(f.lblOk->isHidden());
    EXPECT_EQ(f.Label18->text(), "Room Number:");
    EXPECT_EQ(f.Label34->text(), "101");
}

// The panel, the selected room and the room-ready link follow a real mouse
// click on a room's label, as the label's own click does.
TEST_F(RoomChart, AMouseClickOnARoomLabelFillsThePanel)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(102);
    addStay(stayIn(102));
    rights("4", "12345");
    frmroomcntl& f = reopened();
    const auto clickRoom = [&](int room) {
        ClickLabel* l = f.RoomLb.value(label(f, room));
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isVisible());
        QTest::mouseClick(l, Qt::LeftButton);
    };
    clickRoom(101);
    EXPECT_EQ(f.selectedRoom(), 101);
    EXPECT_EQ(f.Label34->text(), "101");
    EXPECT_EQ(f.Label18->text(), "Room Number:");
    EXPECT_FALSE(f.lblOk->isHidden());
    EXPECT_TRUE(f.PicInfoRM->isHidden());
    EXPECT_TRUE(f.txtRoomInfoView->toPlainText().startsWith("Vacant RM\n5000\nDELUXE\n"));
    clickRoom(102);
    EXPECT_EQ(f.selectedRoom(), 102);
    EXPECT_EQ(f.Label18->text(), "Room Number :");
    EXPECT_TRUE(f.lblOk->isHidden());
    EXPECT_FALSE(f.PicInfoRM->isHidden());
    EXPECT_TRUE(f.txtGuestInfoView->toPlainText().startsWith("DELUXE  ("));
}

// ---------------------------------------------------------------- pop-up and rights

TEST_F(RoomChart, ThePopUpEnablesTheButtonsOfTheRoomsClass)
{
    addRoom(101);
    addRoom(102);
    addRoom(103, "DELUXE", 62.5_tk, 5000, "Out Of Service");
    addStay(stayIn(101));
    rights("124");
    frmroomcntl& f = chart();
    auto enabled = [&f] {
        return QVector<bool>{f.cmdReservation->isEnabled(), f.cmdRegistration->isEnabled(), f.cmdServiceEntry->isEnabled(),
                             f.cmdGuestBill->isEnabled(), f.cmdGuestCheckout->isEnabled()};
    };
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    EXPECT_FALSE(f.FramePopUp->isHidden());
    EXPECT_EQ(enabled(), (QVector<bool>{true, true, true, true, true}));
    f.RoomLb_MouseUp(label(f, 102), Qt::RightButton);
    EXPECT_EQ(enabled(), (QVector<bool>{true, true, false, false, false}));
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    f.RoomLb_MouseUp(label(f, 103), Qt::RightButton);  // out of service: as the last opening left them
    EXPECT_EQ(enabled(), (QVector<bool>{true, true, true, true, true}));
    EXPECT_EQ(f.Label34->text(), "103");
    f.RoomLb_MouseUp(label(f, 103), Qt::LeftButton);
    EXPECT_TRUE(f.FramePopUp->isHidden());
}

// Every colour a room label can carry, right-clicked by the mouse after a
// room of each of the two setting classes: the vacant, dirty, expected and
// out-of-order rooms offer only Reservation and Registration, the stays all
// five, and the others leave the buttons as the last right click set them.
TEST_F(RoomChart, EachRoomColourRightClickedSetsThePopUpsButtonsOrLeavesThem)
{
    addRoom(101);
    addRoom(102);
    addRoom(103);
    addStay(stayIn(101));
    rights("124");
    frmroomcntl& f = reopened();
    QApplication::setActiveWindow(f.window());
    const QVector<bool> two = {true, true, false, false, false};
    const QVector<bool> five = {true, true, true, true, true};
    const struct {
        const char* name;
        quint32 colour;   // &HBBGGRR
        bool unchanged;   // the buttons stay as the last right click left them
        QVector<bool> set;
    } cases[] = {
        {"vacant dirty", 0x71AAB3, false, two},   {"arrival today", 0x80FF, false, two},
        {"vacant", 0x808000, false, two},         {"out of order", 0xFFFF, false, two},
        {"due out", 0xAB8FFC, false, five},       {"occupied", 0xC0, false, five},
        {"checked in today", 0xFF00FF, false, five}, {"out of service", 0xFFFF80, true, {}},
        {"house use", 0xC000, true, {}},          {"dirty with arrival", 0x80C0FF, true, {}},
    };
    const auto enabled = [&f] {
        return QVector<bool>{f.cmdReservation->isEnabled(), f.cmdRegistration->isEnabled(),
                             f.cmdServiceEntry->isEnabled(), f.cmdGuestBill->isEnabled(),
                             f.cmdGuestCheckout->isEnabled()};
    };
    const auto rightClick = [&f](int room) { QTest::mouseClick(f.labelOfRoom(room), Qt::RightButton); };
    ClickLabel* shown = f.labelOfRoom(103);
    ASSERT_NE(shown, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette p = shown->palette();
        p.setColor(QPalette::Window, vbColour(c.colour));
        shown->setPalette(p);
        for (int before : {101, 102}) {  // occupied: five set; vacant: two set
            rightClick(before);
            const QVector<bool> was = enabled();
            ASSERT_EQ(was, before == 101 ? five : two);
            rightClick(103);
            EXPECT_TRUE(f.FramePopUp->isVisible());
            EXPECT_EQ(f.Label34->text(), "103");
            EXPECT_EQ(enabled(), c.unchanged ? was : c.set) << "after room " << before;
        }
    }
}

TEST_F(RoomChart, EachOpeningShowsTheButtonsTheRightsAllowNow)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    EXPECT_TRUE(f.cmdReservation->isHidden());
    auto visible = [&f] {
        return QVector<bool>{!f.cmdReservation->isHidden(), !f.cmdRegistration->isHidden(),
                             !f.cmdServiceEntry->isHidden(), !f.cmdGuestBill->isHidden(),
                             !f.cmdGuestCheckout->isHidden()};
    };
    const struct {
        const char* codes;
        QVector<bool> shown;
    } cases[] = {
        {"1", {true, false, false, false, false}},  {"2", {false, true, false, false, false}},
        {"124", {true, true, true, true, true}},    {"356", {false, false, false, false, false}},
        {"4", {false, false, true, true, true}},    {"", {false, false, false, false, false}},
        {"0", {false, false, false, false, false}}, {"E4", {false, false, false, false, false}},
        // A right taken away hides its buttons at the next opening.
        {"1", {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes);
        rights(c.codes);
        f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
        EXPECT_EQ(visible(), c.shown);
    }
    // No Administrator exception, and a changed password finds no row.
    database().exec("UPDATE tblUser SET status = 'Administrator', menu_FDesk = '2'");
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    EXPECT_EQ(visible(), (QVector<bool>{false, true, false, false, false}));
    G().UserPassword = QStringLiteral("changed");
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    EXPECT_EQ(visible(), (QVector<bool>{false, false, false, false, false}));
    // A password beginning with a blank, typed at the login with blanks after
    // it, which the login let in: the password is checked as the login
    // checked it, and the rights show.
    forms::unloadAll();
    addUser("BLANKPW", " pw", "User", {{"menu_FDesk", "124"}});
    G().UserId = QStringLiteral("BLANKPW  ");
    G().UserPassword = QStringLiteral(" pw  ");
    frmroomcntl& again = chart();
    again.RoomLb_MouseUp(label(again, 101), Qt::RightButton);
    EXPECT_EQ((QVector<bool>{!again.cmdReservation->isHidden(), !again.cmdRegistration->isHidden(),
                             !again.cmdServiceEntry->isHidden(), !again.cmdGuestBill->isHidden(),
                             !again.cmdGuestCheckout->isHidden()}),
              (QVector<bool>{true, true, true, true, true}));
}

TEST_F(RoomChart, TheActionsHandTheSelectedRoomToTheirForms)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    QVariantMap* service = standIn("frmservice");
    f.RoomLb_MouseUp(label(f, 101), Qt::RightButton);
    f.Label34->setText("0101");
    f.cmdGuestBill_Click();
    EXPECT_EQ(*service, (QVariantMap{{"tab", 1}, {"room", "101"}}));
    EXPECT_TRUE(f.FramePopUp->isHidden());
    f.cmdServiceEntry_Click();
    EXPECT_EQ(*service, (QVariantMap{{"tab", 0}, {"room", "101"}}));
    f.cmdGuestCheckout_Click();
    EXPECT_EQ(*service, (QVariantMap{{"tab", 2}, {"room", "101"}}));
    f.Label34->clear();
    f.cmdGuestBill_Click();
    EXPECT_EQ(service->value("room"), "0");

    QVariantMap* reservation = standIn("frmhotel1");
    f.Label34->setText("101");
    f.cmdReservation_Click();
    EXPECT_EQ(*reservation, (QVariantMap{{"cmdNew_Click", true}, {"txtRoomNo", "101"}}));

    form<frmhotel2>().txt1[0]->setText("LEFT OVER");
    f.cmdRegistration_Click();
    EXPECT_TRUE(form<frmhotel2>().txt1[0]->text().isEmpty());
    EXPECT_TRUE(form<frmhotel2>().txt1[15]->text().isEmpty());
}

// ---------------------------------------------------------------- message board

TEST_F(RoomChart, EachDepartmentRewritesOnlyItsOwnMessage)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    f.lblMessage_Click();
    EXPECT_FALSE(f.fremMessageBox->isHidden());
    EXPECT_TRUE(f.txtFront->isReadOnly());

    f.cmdFrontModify_Click();
    EXPECT_FALSE(f.txtFront->isReadOnly());
    EXPECT_TRUE(f.cmdFrontModify->isHidden());
    f.txtFront->setPlainText("Guest's car at 9");
    f.cmdFrontUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Your message is updated successfully ...!!!");
    EXPECT_EQ(text("SELECT FrontRemarks FROM MessageGlobal"), "Guest's car at 9");
    EXPECT_EQ(text("SELECT FrontID FROM MessageGlobal"), "CLERK");
    EXPECT_TRUE(f.lblMsgFront->text().startsWith("CLERK\n30-Mar-2024\n"));
    EXPECT_TRUE(f.txtFront->isReadOnly());

    // Housekeeping saves while the front office is typing: its text goes back.
    f.cmdFrontModify_Click();
    f.txtFront->setPlainText("not saved");
    f.cmdHKModify_Click();
    f.txtHK->clear();
    f.cmdHKUpdate_Click();
    EXPECT_EQ(f.txtFront->toPlainText(), "Guest's car at 9");
    EXPECT_TRUE(f.txtFront->isReadOnly());
    EXPECT_EQ(text("SELECT HKRemarks FROM MessageGlobal"), "");
    EXPECT_EQ(text("SELECT HKID FROM MessageGlobal"), "CLERK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MessageGlobal"), 1);

    f.imgClose_Click();
    EXPECT_TRUE(f.fremMessageBox->isHidden());
}

TEST_F(RoomChart, AnUpdateWithoutASelectedRoomDoesNothing)
{
    addRoom(101);
    frmroomcntl& f = chart();
    ASSERT_EQ(f.selectedRoom(), 0);
    f.lblMessage_Click();
    f.cmdFNBModify_Click();
    f.txtFNB->setPlainText("Buffet closed");
    f.cmdFNBUpdate_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(f.txtFNB->isReadOnly());
    EXPECT_FALSE(f.cmdFNBUpdate->isHidden());
    EXPECT_EQ(text("SELECT FNBRemarks FROM MessageGlobal"), "");
}

// The board as a clerk uses it: the link clicked, Modify and Update clicked,
// the message typed by keys; the stored row read whole, the message's words,
// title, icon and buttons, and each way out of the box.
TEST_F(RoomChart, BoardClerkTypesAMessageWithAnApostropheAndLeavesTheBoxEveryWay)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = reopened();
    ASSERT_NE(f.selectedRoom(), 0);
    QApplication::setActiveWindow(f.window());
    const QString before = test::storedRows(database(), "SELECT * FROM MessageGlobal").value(0);

    QTest::mouseClick(f.lblMessage, Qt::LeftButton);
    ASSERT_TRUE(f.fremMessageBox->isVisible());
    EXPECT_EQ(f.fremMessageBox->y(), px(120));
    QTest::mouseClick(f.cmdHKModify, Qt::LeftButton);
    ASSERT_TRUE(f.txtHK->hasFocus());
    EXPECT_TRUE(f.cmdHKModify->isHidden());
    EXPECT_TRUE(f.cmdHKUpdate->isVisible());
    EXPECT_EQ(f.txtHK->palette().color(QPalette::Base), QColor(Qt::white));
    QTest::keyClicks(f.txtHK, "Room 101's towels");

    // Tab and Shift+Tab leave the box and keep what was typed, no tab in it;
    // Enter stays in it as a new line a clerk can erase.
    QTest::keyClick(f.txtHK, Qt::Key_Tab);
    EXPECT_FALSE(f.txtHK->hasFocus());
    f.txtHK->setFocus();
    QTest::keyClick(f.txtHK, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(f.txtHK->hasFocus());
    EXPECT_EQ(f.txtHK->toPlainText(), "Room 101's towels");
    f.txtHK->setFocus();
    f.txtHK->moveCursor(QTextCursor::End);
    QTest::keyClick(f.txtHK, Qt::Key_Return);
    QTest::keyClick(f.txtHK, Qt::Key_Backspace);
    EXPECT_EQ(f.txtHK->toPlainText(), "Room 101's towels");

    const QTime earliest = QTime::currentTime().addSecs(-1);
    QTest::mouseClick(f.cmdHKUpdate, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Your message is updated successfully ...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);

    const QString after = test::storedRows(database(), "SELECT * FROM MessageGlobal", {}, {"hktime"}).value(0);
    EXPECT_EQ(test::changedColumns(before, after),
              QStringList({"hkremarks= -> Room 101's towels", "hkid=NULL -> CLERK", "hkdate=NULL -> 03/30/2024",
                           "hktime=NULL -> ?"}))
        << after.toStdString();
    const QString stored = text("SELECT HKTime FROM MessageGlobal");
    EXPECT_TRUE(QRegularExpression("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$").match(stored).hasMatch()) << stored.toStdString();
    const QTime at = QLocale::c().toTime(stored, "hh:mm:ss AP");
    EXPECT_TRUE(at >= earliest || earliest.hour() == 23) << stored.toStdString();
    EXPECT_EQ(f.lblMsgHK->text(), "CLERK\n30-Mar-2024\n" + stored);
    EXPECT_TRUE(f.txtHK->isReadOnly());
    EXPECT_TRUE(f.cmdHKModify->isVisible());

    // Closed in edit mode with unsaved text, opened again: the stored message, locked.
    QTest::mouseClick(f.cmdHKModify, Qt::LeftButton);
    QTest::keyClicks(f.txtHK, " not kept");
    QTest::mouseClick(f.imgClose, Qt::LeftButton);
    EXPECT_TRUE(f.fremMessageBox->isHidden());
    QTest::mouseClick(f.lblMessage, Qt::LeftButton);
    EXPECT_EQ(f.txtHK->toPlainText(), "Room 101's towels");
    EXPECT_TRUE(f.txtHK->isReadOnly());
    EXPECT_TRUE(f.cmdHKUpdate->isHidden());
    EXPECT_EQ(prompts.shown().size(), 1);
}

// The pop-up by the mouse on the chart as the main window opens it: a right
// click on an occupied room shows the frame where it stands, whole inside the
// window, with its five buttons enabled; one on a vacant room disables the
// stay's three; a left click hides it; a button clicked hands the header's
// room on and hides the frame; the room-ready link clicked cleans the dirty
// room named in the header.
TEST_F(RoomChart, ThePopUpAndTheRoomReadyLinkByTheMouse)
{
    addRoom(101);
    addRoom(102);
    addRoom(103, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addStay(stayIn(101));
    rights("124", "12345");
    QVariantMap* service = standIn("frmservice");
    frmroomcntl& f = reopened();
    QApplication::setActiveWindow(f.window());
    auto clickRoom = [&](int room, Qt::MouseButton b) {
        ClickLabel* l = f.labelOfRoom(room);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isVisible());
        QTest::mouseClick(l, b);
    };
    const QList<QPushButton*> buttons = {f.cmdReservation, f.cmdRegistration, f.cmdServiceEntry, f.cmdGuestBill,
                                         f.cmdGuestCheckout};
    auto enabled = [&] {
        QVector<bool> v;
        for (QPushButton* b : buttons)
            v << b->isEnabled();
        return v;
    };
    clickRoom(101, Qt::RightButton);
    ASSERT_TRUE(f.FramePopUp->isVisible());
    EXPECT_EQ(f.Label34->text(), "101");
    EXPECT_EQ(enabled(), (QVector<bool>{true, true, true, true, true}));
    const QRect frame(f.FramePopUp->mapTo(&f, QPoint(0, 0)), f.FramePopUp->size());
    EXPECT_TRUE(f.rect().contains(frame)) << frame.x() << "," << frame.y();
    for (QPushButton* b : buttons) {
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
        EXPECT_TRUE(f.FramePopUp->rect().contains(QRect(b->mapTo(f.FramePopUp, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
    clickRoom(102, Qt::RightButton);
    EXPECT_EQ(f.Label34->text(), "102");
    EXPECT_EQ(enabled(), (QVector<bool>{true, true, false, false, false}));
    clickRoom(102, Qt::LeftButton);
    EXPECT_TRUE(f.FramePopUp->isHidden());

    clickRoom(101, Qt::RightButton);
    QTest::mouseClick(f.cmdGuestBill, Qt::LeftButton);
    EXPECT_EQ(*service, (QVariantMap{{"tab", 1}, {"room", "101"}}));
    EXPECT_TRUE(f.FramePopUp->isHidden());

    clickRoom(103, Qt::LeftButton);
    ASSERT_TRUE(f.lblOk->isVisible());
    QTest::mouseClick(f.lblOk, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 103"), "Ok");
    EXPECT_EQ(background(f, 103), coloursOf(RoomClass::Vacant).background);
}

// What the clicks above leave out: a guest without a title gives no name line
// but keeps his company and nationality; an overpaid folio shows its balance
// with a minus sign; an out-of-order room shows its remarks; a booking whose
// guest lacks a title shows no name (the parts joined give none).
TEST_F(RoomChart, AnUntitledGuestAnOverpaidFolioAnOutOfOrderRoomAndAnUntitledBooking)
{
    addRoom(101);
    addRoom(102, "DELUXE", 62.5_tk, 5000, "Out Of Order");
    addRoom(103);
    const QString rcard = addStay(stayIn(101));
    addGuest(101, "DOE", "JANE", "MRS.", "BETA CO", "INDIAN");
    database().exec("UPDATE MasterSub SET gname2 = NULL WHERE lname = 'DOE'");
    addLine({.room = 101, .ammount = 1000});
    addLine({.room = 101, .scode = "SP004", .credit = 1200});
    database().exec("UPDATE rlist SET roomdesc = 'Lake view', rmarks = 'Leaking tap' WHERE Room_No = 102");
    addReservation(9, 1, 103, QDate(2024, 3, 30), QDate(2024, 4, 1));
    database().exec("UPDATE reseSub SET GuestTitle = NULL WHERE Regno = 9");

    frmroomcntl& f = chart();
    f.RoomLb_Click(label(f, 101));
    EXPECT_EQ(f.txtGuestInfoView->toPlainText(), "DELUXE  (" + rcard + ")\n\nMR.  JOHN  SMITH\n");
    EXPECT_EQ(f.txtReferenceView->toPlainText().section('\n', 0, 0), "N/A /BETA CO /");
    EXPECT_EQ(f.txtReferenceView->toPlainText().section('\n', 1), "BRITISH / INDIAN / ");
    EXPECT_EQ(f.txtBalance->text(), "Pay : 1,200 / Bal : -200");

    f.RoomLb_Click(label(f, 102));
    EXPECT_TRUE(f.PicInfoRM->isHidden());
    EXPECT_EQ(f.txtRoomInfoSub->toPlainText(), "Status:\nRate (BDT):\nRoom Type:\nRemarks:\n");
    EXPECT_EQ(f.txtRoomInfoView->toPlainText(), "Out Of Order\n5000\nDELUXE\nLeaking tap\n");
    EXPECT_TRUE(f.txtBalance->text().isEmpty());

    f.RoomLb_Click(label(f, 103));
    EXPECT_FALSE(f.PicInfoRM->isHidden());
    EXPECT_EQ(f.txtGuestInfoView->toPlainText(), "DELUXE  (00000009-01)\n\n\n");
    EXPECT_EQ(f.selectedRoom(), 103);
}

// A message saved at a workstation still showing a day closed at another
// desk: the closed day is said, nothing is stored and the box keeps what was
// typed; saved again, the message is dated with the new business date.
TEST_F(RoomChart, ABoardMessageSavedAfterADayClosedElsewhereTakesTheNewDate)
{
    addRoom(101);
    addStay(stayIn(101));
    frmroomcntl& f = chart();
    const QDate shown = G().BusinessDate;
    setBusinessDate(shown.addDays(1));  // the close, at another desk
    G().BusinessDate = shown;
    const QString before = test::storedRows(database(), "SELECT * FROM MessageGlobal").value(0);
    f.lblMessage_Click();
    f.cmdHKModify_Click();
    f.txtHK->setPlainText("Towels for 101");
    f.cmdHKUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The day 30-Mar-2024 is closed; the business date is 31-Mar-2024."});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM MessageGlobal").value(0), before);
    EXPECT_EQ(f.txtHK->toPlainText(), "Towels for 101");
    EXPECT_FALSE(f.txtHK->isReadOnly());

    prompts.clear();
    f.cmdHKUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Your message is updated successfully ...!!!"});
    EXPECT_EQ(database().scalar("SELECT HKDate FROM MessageGlobal").toDate(), shown.addDays(1));
    EXPECT_EQ(text("SELECT HKRemarks FROM MessageGlobal"), "Towels for 101");
}
