// Moving an in-house stay to another room, and releasing a room as vacant dirty.

#include "chartfixture.h"
#include "frontoffice/windows/frmhotel2.h"
#include "folio/outletbills.h"
#include "roomchart/roomchange.h"
#include "roomchart/windows/frmRoomChange.h"
#include "core/sitesettings.h"
#include "roomchart/roomchartschema.h"
#include "frontoffice/registration.h"
#include "support/dayclosing.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <atomic>
#include <chrono>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <thread>

using namespace hotel;
using namespace hotel::roomchart;

// Checks moving an in-house stay to another room and releasing its room as vacant dirty, by
// reading the stay, folio, group, chart, log and audit rows back with SQL. The fixture seeds a
// stay in room 101 plus target rooms with different rents, and VacantDirty derives from it to
// reuse that stay. Some tests press the buttons of frmRoomChange, with the answers to its
// questions queued beforehand; others call changeRoom or makeVacantDirty directly and look at the
// result's kind. The held hook and the pending bill check are registered outside the fixture, so
// TearDown removes them before the base class cleans up.
class RoomChange : public ChartTest {
protected:
    void prepare() override
    {
        ChartTest::prepare();
        // The rents are chosen around the stay's 4000: 205 is dearer, 208 cheaper, and 207 has no
        // rent at all, which is the case where no discount percentage can be worked out. Room 206
        // is vacant but dirty, so it must stay out of the list of rooms offered.
        addRoom(101, "DELUXE", 50, 4000);
        addRoom(205, "SUITE", 100, 8000);
        addRoom(206, "DELUXE", 50, 4000, "Vacant Dust");
        addRoom(207, "FOLIO", 0, 0);
        addRoom(208, "STANDARD", 30, 2500);
        Stay s = stayIn(101);
        // Arrival on 29 March and departure on 1 April make three nights: 29, 30 and 31 March. The
        // business date in these tests is 30 March, so the stay is in its middle when it moves.
        s.arrival = QDate(2024, 3, 29);
        s.departure = QDate(2024, 4, 1);
        rcard = addStay(s);
        // A second guest on the same card gives the stay two MasterSub rows against one in Master,
        // so a move or release that touches just one guest shows up in the counts.
        addGuest(101, "SMITH", "JANE");
        // The chart marks and night rows are written here because the move has to carry them to
        // the new room; without them there would be nothing to follow.
        frontoffice::writeChartMarks(database(), rcard, 101, "DELUXE", s.arrival, 3);
        frontoffice::writeRoomNights(database(), rcard, "DELUXE", s.arrival, s.departure);
    }
    void TearDown() override
    {
        // A hook set by a test captures that test's locals by reference, so it must not outlive
        // the test. Both clean-ups also run after tests that registered nothing.
        roomChangeHeldHook() = nullptr;
        folio::unregisterPendingBillCheck("stand-in");
        ChartTest::TearDown();
    }

    // The room change window as the registration form opens it for room 101.
    frmRoomChange& openFor(const QString& room = QStringLiteral("101"))
    {
        // The room travels under the name of the control it fills. An empty room opens the window
        // without a preset one, as the search and print test does.
        windows::open(QStringLiteral("frmRoomChange"), QVariantMap{{QStringLiteral("cboSingleOccupied"), room}});
        return form<frmRoomChange>();
    }

    // Moves room 101 straight through changeRoom, without the window. The keepRate flag takes the
    // place of the clerk's answer to the rate question, and the caller reads the outcome from the
    // result's kind.
    RoomChangeResult change(const QString& to, bool keepRate)
    {
        RoomChangeData d;
        d.occupiedText = QStringLiteral("101");
        d.vacantText = to;
        d.remarks = QStringLiteral("Guest's request");
        d.keepRate = keepRate;
        return changeRoom(database(), clerk(), d);
    }

    // Card number of the seeded stay; it ties together the Master, MasterSub, night, folio, log
    // and audit rows the tests look up.
    QString rcard;
};

TEST_F(RoomChange, AClerkMovesAStayFromTheRegistrationFormsRoom)
{
    // Eleven earlier changes: this one is number 12.
    for (int i = 0; i < 11; ++i)
        database().exec("INSERT INTO tblRoomChange(Rcard, RoomWas, RoomNow, Date) VALUES('x', '1', '2', ?)",
                        {QDate(2024, 3, 1)});
    // An open room charge on the old room; it has to be found under 205 after the move.
    addLine({.room = 101, .scode = "SR001", .ammount = 4000});
    // The registration form shows the stay; its "RM. Change" opens the window for its room.
    frmhotel2& reg = form<frmhotel2>();
    // Fields 15, 20 and 29 hold the room, its type and the card number. The first two are expected
    // to change with the move.
    reg.txt1[15]->setText("101");
    reg.txt1[20]->setText("DELUXE");
    reg.txt1[29]->setText(rcard);
    reg.cmdchange->setEnabled(true);
    reg.cmdchange_Click();
    ASSERT_NE(forms::findInstance(typeid(frmRoomChange)), nullptr);
    frmRoomChange& f = form<frmRoomChange>();
    EXPECT_EQ(f.cboSingleOccupied->currentText(), "101");
    EXPECT_EQ(f.cboSingleVacant->findText("205") >= 0, true);
    EXPECT_LT(f.cboSingleVacant->findText("206"), 0);  // vacant dirty rooms are not offered
    f.cboSingleVacant->setCurrentText("205");
    f.txtRemarks->setPlainText("Guest's request");
    // Answers are taken in the order they are queued, and the click runs the whole dialogue before
    // it returns, so both must be queued first.
    prompts.answer(ui::Answer::Yes);  // change the room
    prompts.answer(ui::Answer::No);   // a new rate
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to change the room ?", "Do you want to keep the rate same ?",
                                            "Changed the room # 101 to 205 successfully...!!!"}));

    EXPECT_EQ(reg.txt1[15]->text(), "205");
    EXPECT_EQ(reg.txt1[20]->text(), "SUITE");
    // The window is replaced during the change, so the form has to be asked for again; the old
    // reference serves only for comparing addresses from here on.
    frmRoomChange& again = form<frmRoomChange>();
    EXPECT_NE(&again, &f);
    EXPECT_TRUE(again.isVisible());  // loaded afresh, still open
    EXPECT_TRUE(again.cboSingleOccupied->currentText().isEmpty());
    // Stops the test if the list is empty, since the next check dereferences the first item.
    ASSERT_GT(again.lstRoomChange->count(), 0);
    // The log number is padded to six digits: eleven seeded rows plus this change give 12, shown
    // as 000012. The newest change stands first in the list.
    EXPECT_EQ(again.lstRoomChange->item(0)->text(), "000012 Card # " + rcard + " Room # 101 To 205");
    EXPECT_EQ(logLine(12, rcard, "101", "205"), "000012 Card # " + rcard + " Room # 101 To 205");
    // The move leaves a line of zero amount and zero credit on the folio under the new room, so it
    // documents the change without altering the balance. Both billno and regno carry the card
    // number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'NS001' AND roomno = 205 AND ammount = 0 AND credit = 0 "
                    "AND Sname = 'Room Change from: 101 to: 205' AND billno = ? AND regno = ?",
                    {rcard, rcard}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND scode = 'SR001' AND TRno = 'CLERK'"), 1);
    EXPECT_EQ(text("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Room Change Form'"), "Change a Room 101 To 205");
}

// The registration form that opened the window takes the new room, its type
// and, for a kept rate, the new room's US$ rate, and for a discounted one the
// discount amount and percentage, each as a plain number; a new rate sets
// neither the rate nor the discount fields. Both questions by their titles
// and icons, answered as the clerk answers them.
TEST_F(RoomChange, TheRegistrationFormTakesTheRoomAndTheKeptRatesFields)
{
    // Expected fields follow from the new rent less the kept 4000. For 205 that is 8000 - 4000 =
    // 4000, or 50 percent of 8000; for 208 it is 2500 - 4000 = -1500, or -60 percent of 2500. Room
    // 207 has rent 0, so there is no percentage and the discount fields are left alone.
    const struct {
        const char* what;
        const char* to;
        ui::Answer keep;
        const char* type;
        const char* rate;      // field 19
        const char* discount;  // field 23
        const char* percent;   // field 21
    } cases[] = {
        {"a new rate", "205", ui::Answer::No, "SUITE", "untouched", "untouched", "untouched"},
        {"kept on a dearer room", "205", ui::Answer::Yes, "SUITE", "100", "4000", "50"},
        {"kept on a cheaper room", "208", ui::Answer::Yes, "STANDARD", "30", "-1500", "-60"},
        {"kept on a folio room", "207", ui::Answer::Yes, "FOLIO", "0", "untouched", "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case moves the same stay, so the stay and its guests are put back into 101 at the
        // original rate first; otherwise the next case would find no stay in 101.
        database().exec("UPDATE Master SET roomno = 101, taka = 4000, rate = 50, dis = 0, discount = 0, upgrade = 0");
        database().exec("UPDATE MasterSub SET roomno = 101, taka = 4000, rate = 50, dis = 0, discount = 0, upgrade = 0");
        // Room 206 is left out of the reset so that it keeps its vacant dirty status; the
        // following update then marks 101 as occupied again.
        database().exec("UPDATE rlist SET gust = 0, status = 'Ok' WHERE Room_No <> 206");
        database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");
        // Drops the forms of the previous case, so that neither the field texts nor the list of
        // vacant rooms carries over.
        forms::unloadAll();
        frmhotel2& reg = form<frmhotel2>();
        reg.txt1[15]->setText("101");
        reg.txt1[20]->setText("DELUXE");
        reg.txt1[29]->setText(rcard);
        // A marker text tells a field the change left alone from one it filled with an empty text
        // or a zero.
        for (int i : {19, 21, 23})
            reg.txt1[i]->setText("untouched");
        reg.cmdchange->setEnabled(true);
        reg.cmdchange_Click();
        frmRoomChange& f = form<frmRoomChange>();
        f.cboSingleVacant->setCurrentText(c.to);
        f.txtRemarks->setPlainText("Guest's request");
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        prompts.answer(c.keep);
        f.cmdChange1_Click();
        // Two questions and one closing message; the checks below index all three, so a different
        // number ends the test here.
        ASSERT_EQ(prompts.shown().size(), 3);
        EXPECT_EQ(prompts.shown()[0].text, "Do you want to change the room ?");
        EXPECT_EQ(prompts.shown()[0].title, "Warning");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Question);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown()[1].text, "Do you want to keep the rate same ?");
        EXPECT_EQ(prompts.shown()[1].title, "Message");
        EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Question);
        EXPECT_EQ(prompts.shown()[1].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown()[2].text, QStringLiteral("Changed the room # 101 to %1 successfully...!!!").arg(c.to));
        EXPECT_EQ(prompts.shown()[2].title, "Information");
        EXPECT_EQ(prompts.shown()[2].icon, ui::Icon::Information);
        EXPECT_EQ(reg.txt1[15]->text(), c.to);
        EXPECT_EQ(reg.txt1[20]->text(), c.type);
        EXPECT_EQ(reg.txt1[19]->text(), c.rate);
        EXPECT_EQ(reg.txt1[23]->text(), c.discount);
        EXPECT_EQ(reg.txt1[21]->text(), c.percent);
    }
}

// The three ways of the rate question, on the stay's rows and the log.
TEST_F(RoomChange, TheRateIsTakenOrKeptAsAnswered)
{
    // The first four numbers after keep are the expected columns of the stay's rows, and takaNow
    // is the rent expected in the log. For a kept rate taka stays 4000 while rate still becomes
    // the new room's US$ rate.
    struct Case {
        const char* what;
        QString to;
        bool keep;
        int taka, rate, dis, discount, takaNow;
        int upgrade;
        const char* upgradeText;
    };
    // In the kept cases dis is the new rent minus 4000 and discount is its percentage of the new
    // rent: 4000 and 50 for 205, -1500 and -60 for 208. For 207 both are 0 rather than -4000, and
    // the row is still marked as upgraded. The mark follows the kept rate and not the dearer room:
    // the cheaper 208 gets it too.
    const Case cases[] = {
        {"a new rate", "205", false, 8000, 100, 0, 0, 8000, 0, ""},
        {"kept on a dearer room", "205", true, 4000, 100, 4000, 50, 4000, 1, "Upgraded"},
        {"kept on a cheaper room: a negative discount", "208", true, 4000, 30, -1500, -60, 4000, 1, "Upgraded"},
        {"kept on a folio room: no discount", "207", true, 4000, 0, 0, 0, 4000, 1, "Upgraded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("UPDATE Master SET roomno = 101, taka = 4000, rate = 50, dis = 0, discount = 0, upgrade = 0");
        database().exec("UPDATE MasterSub SET roomno = 101, taka = 4000, rate = 50, dis = 0, discount = 0, upgrade = 0");
        database().exec("UPDATE rlist SET gust = 0, status = 'Ok' WHERE Room_No <> 206");
        database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");
        // The log is emptied for each case, because the check below expects exactly one row.
        database().exec("DELETE FROM tblRoomChange");
        const RoomChangeResult r = change(c.to, c.keep);
        ASSERT_EQ(r.kind, RoomChangeResult::Changed);
        // The guests' rows must carry the same figures as the stay's own row, so both tables go
        // through the same checks.
        for (const char* table : {"Master", "MasterSub"}) {
            SCOPED_TRACE(table);
            RecordSet rs = database().query(
                QStringLiteral("SELECT roomno, taka, rate, dis, discount, upgrade FROM %1 WHERE gust = 1").arg(table));
            // One row for the stay, two for its guests. Without this count the loop below would
            // pass on an empty result without checking anything.
            ASSERT_EQ(rs.rowCount(), QLatin1String(table) == QLatin1String("Master") ? 1 : 2);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                EXPECT_EQ(rs.integer(0), c.to.toInt());
                EXPECT_EQ(rs.money(1), Money::fromTaka(c.taka));
                EXPECT_EQ(rs.money(2), Money::fromTaka(c.rate));
                EXPECT_EQ(rs.money(3), Money::fromTaka(c.dis));
                EXPECT_EQ(rs.money(4), Money::fromTaka(c.discount));
                EXPECT_EQ(rs.integer(5), c.upgrade);
            }
        }
        RecordSet log = database().query("SELECT TakaWas, TakaNow, Upgrade, RoomWas, RoomNow FROM tblRoomChange");
        ASSERT_EQ(log.rowCount(), 1);
        // The old rent is logged as 4000 in each case, whichever way the question is answered.
        EXPECT_EQ(log.money(0), Money::fromTaka(4000));
        EXPECT_EQ(log.money(1), Money::fromTaka(c.takaNow));
        EXPECT_EQ(log.text(2), c.upgradeText);
        EXPECT_FALSE(log.value(2).isNull());  // a rent not kept is marked with the empty text
        EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE gust = 1"), "CLERK");
    }
}

TEST_F(RoomChange, EverythingOfTheStayFollowsTheMove)
{
    // A group whose master is 101, a closed and an open line, company routing of food.
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, CDate, Amount, RegNo) VALUES(101, 1, ?, 4000, ?)",
                    {QDate(2024, 3, 29), rcard});
    // A line already closed belongs to a finished bill, so it has to stay on 101 while the open
    // credit added after it moves to 205.
    hotel::test::Line closed;
    closed.room = 101;
    closed.ammount = 300;
    closed.close = 1;
    addLine(closed);
    addLine({.room = 101, .scode = "SP004", .credit = 500});
    // The two rooms start with different routing: food on the old room, laundry on the new one.
    // The move must bring the food flag along and also clear the laundry flag left on 205, so the
    // stay does not inherit another's routing.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME = 'FOOD'");
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 205 AND SERNAME = 'LAUN'");
    // The registration form shows something else: the move works from the stay's own row.
    frmhotel2& reg = form<frmhotel2>();
    // The form shows a card that does not exist. If the move took its card number from the screen,
    // the nights and marks would be looked up under the wrong stay.
    reg.txt1[29]->setText("999999999999");
    reg.txt1[15]->setText("101");

    ASSERT_EQ(change("205", false).kind, RoomChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 205 AND Guest = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101"), 1);  // the closed line stays
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND scode = 'SP004'"), 1);
    EXPECT_EQ(count("SELECT cto FROM Cto1 WHERE ROOMNO = 205 AND SERNAME = 'FOOD'"), 1);
    EXPECT_EQ(count("SELECT cto FROM Cto1 WHERE ROOMNO = 205 AND SERNAME = 'LAUN'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 101 AND cto = 1"), 0);
    // The room left behind is not ready to sell: it becomes vacant dirty with its occupied flag at
    // 0, while 205 takes over the status WALK-IN.
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 101"), "Vacant Dust");
    EXPECT_EQ(count("SELECT gust FROM rlist WHERE Room_No = 101"), 0);
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 205"), "WALK-IN");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE gust = 1 AND roomno = 205"), 2);
    // The stay's three nights and chart marks, now on 205 with its type.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = ? AND roomtype = 'SUITE'", {rcard}), 3);
    // A chart row has one column per day of the month, so the nights of 29, 30 and 31 March sit in
    // fld29, fld30 and fld31. All three must hold the stay's mark on the row of 205.
    const QString mark = frontoffice::stayMark(rcard);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 205 AND fld29 = ? AND fld30 = ? AND fld31 = ?",
                    {mark, mark, mark}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 101 AND (fld29 = ? OR fld30 = ?)", {mark, mark}),
              0);
    // Nothing may have been written under the card number the form was showing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '999999999999'"), 0);
}

TEST_F(RoomChange, ASubRoomsGroupRowNamesTheNewRoom)
{
    // Two rows name room 101: a current one under master 7 with the guest flag 1, and an older one
    // with the flag 0. Only the current one may be renamed to 205; the older one is the record of
    // an earlier stay.
    database().exec("INSERT INTO GroupDetails VALUES(7, 101, ?, 1, 4000, ?)", {QDate(2024, 3, 29), rcard});
    database().exec("INSERT INTO GroupDetails VALUES(100, 101, ?, 0, 4000, 'old')", {QDate(2024, 3, 1)});
    ASSERT_EQ(change("205", false).kind, RoomChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 205 AND DGuest = 1 AND MasterNo = 7"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 101 AND DGuest = 0"), 1);
}

// By the keys: Enter from the room to the vacant rooms, a prefix and Down to
// choose, the remarks typed and left by Tab onto "&Room Change", Enter on it
// and on each question. Tab leaves the remarks: it is stored without a tab.
TEST_F(RoomChange, AChangeByKeysLeavesTheRemarksByTab)
{
    // Keyboard focus needs a shown and active window, so the working area is shown first and the
    // room change window is activated before any key is sent.
    QMainWindow main;
    hotel::test::showWorkingArea(main);
    frmRoomChange& f = openFor();
    QApplication::setActiveWindow(f.window());
    f.cboSingleOccupied->setFocus();
    QTest::keyClick(f.cboSingleOccupied, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.cboSingleVacant);
    // Typing 2 lands on 205, the first room offered with that prefix. Down then goes to 207
    // because 206 is missing from the list, and Up returns to 205, the room the change is made to.
    QTest::keyClick(f.cboSingleVacant, Qt::Key_2);
    QTest::keyClick(f.cboSingleVacant, Qt::Key_Down);
    EXPECT_EQ(f.cboSingleVacant->currentText(), "207");  // 206 is vacant dirty, not offered
    QTest::keyClick(f.cboSingleVacant, Qt::Key_Up);
    f.txtRemarks->setFocus();
    QTest::keyClicks(f.txtRemarks, "Guest's wish");
    QTest::keyClick(f.txtRemarks, Qt::Key_Tab);
    // Had the remarks box taken the Tab as text, the character would be stored with the remarks.
    EXPECT_EQ(f.txtRemarks->toPlainText(), "Guest's wish");
    ASSERT_EQ(QApplication::focusWidget(), f.cmdChange1);
    prompts.answer(ui::Answer::Yes);  // change the room
    prompts.answer(ui::Answer::No);   // the new room's rate
    QTest::keyClick(f.cmdChange1, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(prompts.lastText(), "Changed the room # 101 to 205 successfully...!!!");
    EXPECT_EQ(text("SELECT Remarks FROM tblRoomChange WHERE RoomWas = '101' AND RoomNow = '205'"), "Guest's wish");
}

TEST_F(RoomChange, RefusalsWriteNothing)
{
    frmRoomChange& f = openFor();
    f.txtRemarks->setPlainText("x");

    // Index -1 leaves no room chosen. The question is asked before the entries are checked, so
    // each attempt below needs its own Yes.
    f.cboSingleVacant->setCurrentIndex(-1);
    prompts.answer(ui::Answer::Yes);
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.lastText(), "Select the Vacant room #...!!!");

    f.cboSingleVacant->setCurrentText("205");
    f.txtRemarks->clear();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.lastText(), "You can not change the room without any remarks ...!!!");

    // An unsettled restaurant order of the old room today, through the outlets' query point.
    folio::registerPendingBillCheck("stand-in", {"Restaurant", [](Database&, int room, const QDate& day) {
                                                      return room == 101 && day == QDate(2024, 3, 30);
                                                  }});
    f.txtRemarks->setPlainText("x");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry, 101 has Restaurant bill pending...");

    // The pending bill check is still registered here. As the question is the only prompt, a No
    // ends the attempt before that check is reported.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to change the room ?"});
    // Counted once at the end: none of the four attempts may have left a log row or moved the
    // stay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomChange"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 101 AND gust = 1"), 1);
}

// The vacant-room list was read when the window opened; a stay checked into
// the room on another workstation since then is found under the room's lock.
TEST_F(RoomChange, ARoomOccupiedOnAnotherWorkstationSinceTheListIsRefused)
{
    // The window has to be open before the other connection writes, so that its list still offers
    // 208.
    frmRoomChange& f = openFor();
    ASSERT_GE(f.cboSingleVacant->findText("208"), 0);
    auto other = connectAgain();
    // Only a stay is inserted; the room's own row in rlist still says vacant. The refusal
    // therefore shows that the stays are looked at too, and not just the room's status.
    other->exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403309999', 208, 1)");
    f.cboSingleVacant->setCurrentText("208");
    f.txtRemarks->setPlainText("x");
    f.cmdChange1_Click();
    EXPECT_EQ(prompts.lastText(), "The room # 208 is not vacant any more, please select another room...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);
    // Not even the zero note line may remain from the refused move.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomChange"), 0);

    // The reverse case: no stay in 205, but a status that rules the room out. It gives the same
    // result kind as an occupied room.
    other->exec("UPDATE rlist SET status = 'Out Of Order' WHERE Room_No = 205");
    EXPECT_EQ(change("205", false).kind, RoomChangeResult::RoomTaken);
}

// Two workstations move two stays into the same room at the same moment: the
// second waits for the first's hold on the room and then finds it taken.
TEST_F(RoomChange, TwoWorkstationsCannotMoveIntoOneRoom)
{
    addRoom(102);
    addStay(stayIn(102));
    // Set by the first call that reaches the hook. It gives the order of the two moves: the other
    // thread waits for it, and only this thread's move can set it.
    std::atomic<bool> firstHeld{false};
    // Runs inside changeRoom while the room is held. The first caller sets the flag and keeps its
    // hold for 400 ms, which gives the other thread time to connect and run into it; a later
    // caller finds the flag set and returns at once.
    roomChangeHeldHook() = [&] {
        if (firstHeld.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    // The other thread writes its result here, so it may be read only after the join.
    RoomChangeResult mine, theirs;
    std::thread other([&] {
        while (!firstHeld.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An exception leaving a thread's function would end the whole program, so it is turned
        // into a test failure instead.
        try {
            auto second = Database::open(settings());  // a connection belongs to its thread
            RoomChangeData d;
            d.occupiedText = "102";
            d.vacantText = "205";
            d.remarks = "other";
            second->retrying([&] { theirs = changeRoom(*second, clerk(), d); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    mine = change("205", false);
    // Joined before the checks, and before the locals the thread and the hook refer to go out of
    // scope.
    other.join();
    EXPECT_EQ(mine.kind, RoomChangeResult::Changed);
    EXPECT_EQ(theirs.kind, RoomChangeResult::RoomTaken);
    // One stay in 205, the refused one still in 102, and one log row for the move that went
    // through.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 205"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 102"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomChange"), 1);
}

TEST_F(RoomChange, TheLogIsSearchedAndPrinted)
{
    ASSERT_EQ(change("205", false).kind, RoomChangeResult::Changed);
    // Opened only after the change, so that the list read at opening already contains it.
    frmRoomChange& f = openFor(QString());
    ASSERT_EQ(f.lstRoomChange->count(), 1);
    // The change is dated 30 March. A search from the 31st leaves it out and one from the 30th
    // finds it, so the first date is included in the range.
    f.dtpFirst->setDate(QDate(2024, 3, 31));
    f.cmdSearch_Click();
    EXPECT_EQ(f.lstRoomChange->count(), 0);
    f.dtpFirst->setDate(QDate(2024, 3, 30));
    f.cmdSearch_Click();
    ASSERT_EQ(f.lstRoomChange->count(), 1);
    f.cmdpreview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains(rcard));
    EXPECT_TRUE(report::lastDocument().text().contains("Guest's request"));
    // The first preview ran with the option the window opens with; this one replaces it as the
    // last document, so the checks below see the date-wise report only.
    f.OptDateWise->setChecked(true);
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRoomChange.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("Changes: 1"));
}

// ---------------------------------------------------------------- make vacant dirty

class VacantDirty : public RoomChange {
protected:
    // Opens the window for room 101, fills in the code and presses the button. The click runs
    // through the question and the closing message, so a test must queue its answer before calling
    // this.
    void release(const QString& code)
    {
        frmRoomChange& f = openFor();
        f.txtPW->setText(code);
        f.cmdVacantDarty_Click();
    }
};

TEST_F(VacantDirty, TheCodeIsComparedUpperCasedAndWhole)
{
    // Letter case does not matter, but the length and blanks do: nothing is trimmed, so a leading
    // or trailing blank fails, and so do a shortened code and an empty one.
    const struct {
        const char* typed;
        bool passes;
    } cases[] = {{"PALM", true}, {"palm", true}, {"Palm", true}, {"PALM ", false}, {" PALM", false}, {"", false},
                 {"PAL", false}};
    for (const auto& c : cases)
        EXPECT_EQ(vacantDirtyCodeMatches(database(), c.typed), c.passes) << '"' << c.typed << '"';
    // Stored as a salted hash, never as the code.
    EXPECT_NE(siteSetting(database(), kVacantDirtyCode), "PALM");
    EXPECT_FALSE(siteSetting(database(), kVacantDirtyCode).contains("PALM", Qt::CaseInsensitive));
    // Setting a new code replaces the old one at once; the former code no longer matches.
    setSiteCode(database(), kVacantDirtyCode, "LEAF");
    EXPECT_TRUE(vacantDirtyCodeMatches(database(), "leaf"));
    EXPECT_FALSE(vacantDirtyCodeMatches(database(), "palm"));
}

TEST_F(VacantDirty, AClerkReleasesTheRoomWithTheCodeInLowerCase)
{
    // A charge of 4000 and a payment of 4000 leave nothing owed, which the release requires.
    addLine({.room = 101, .scode = "SR001", .ammount = 4000});
    addLine({.room = 101, .scode = "SP004", .credit = 4000});
    prompts.answer(ui::Answer::Yes);
    release("palm");
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to make the room # 101 vacant dirty...!!!",
                                            "Checkout the room # 101 successfully...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE gust = 1"), 0);
    EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE rcard = ?", {rcard}), "CLERK");
    // The guest leaves on the business date, 30 March, and not on the planned departure of 1
    // April.
    EXPECT_EQ(hotel::variantDate(database().scalar("SELECT dod FROM MasterSub WHERE lname = 'SMITH' AND fname = 'JANE'")),
              QDate(2024, 3, 30));
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 101"), "Vacant Dust");
    // Both folio lines are closed along with the stay, so nothing is left open for the next guest
    // of the room.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2 WHERE UserId = 'CLERK' AND reg = ?", {rcard}), 1);
    EXPECT_EQ(text("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Room Change Form'"),
              "Make a Room Vacant Dirty  101");
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Room Change Form'"), "Reg No-" + rcard);
    // The room just released is vacant dirty, so the list does not offer it as a target for a
    // change.
    EXPECT_TRUE(form<frmRoomChange>().cboSingleVacant->findText("101") < 0);
}

// The balance is the one folio balance: a cheque advance is paid, a voided
// payment is not. Each row would pass or fail the other way on the plain sum
// of every open line.
TEST_F(VacantDirty, TheRoomIsReleasedOnlyWhenNothingIsOwed)
{
    struct Case {
        const char* what;
        std::vector<hotel::test::Line> lines;
        const char* refusal;  // nullptr: released
    };
    // The Y in bfast is what marks the payment as voided. Counting it would give 1000 - 1000 = 0
    // and release the room; leaving it out keeps 1000 owed.
    hotel::test::Line voided{.room = 101, .scode = "SP004", .credit = 1000};
    voided.bfast = "Y";
    // An adjustment counts with its service and tax: 100 + 10 + 16.5 = 126.5, exactly the charge
    // it is set against below. With the credit alone, 26.5 would remain owed.
    hotel::test::Line adjustment{.room = 101, .scode = "D0001", .credit = 100, .service = 10, .tax = 16.5_tk};
    // Only a positive balance refuses. Paid 1200 on 1000 gives -200 and the room is released,
    // while 1500 less 1000 leaves the 500 named in the message.
    const std::vector<Case> cases = {
        {"paid in full", {{.room = 101, .ammount = 1000}, {.room = 101, .scode = "SP004", .credit = 1000}}, nullptr},
        {"overpaid", {{.room = 101, .ammount = 1000}, {.room = 101, .scode = "SP004", .credit = 1200}}, nullptr},
        {"owing", {{.room = 101, .ammount = 1500}, {.room = 101, .scode = "SP004", .credit = 1000}},
         "Your payment not received for room # 101 the balance = 500"},
        {"a voided payment pays nothing", {{.room = 101, .ammount = 1000}, voided},
         "Your payment not received for room # 101 the balance = 1000"},
        {"a cheque advance pays", {{.room = 101, .ammount = 1000}, {.room = 101, .scode = "CC003", .credit = 1000}},
         nullptr},
        {"an adjustment's service and VAT are allowed", {{.room = 101, .ammount = 126.5_tk}, adjustment}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A released case ends the stay, so the folio is emptied and the stay, its guests and the
        // room are made occupied again; without this the next case would have no stay to release.
        seed("DELETE FROM s1");
        database().exec("UPDATE Master SET gust = 1");
        database().exec("UPDATE MasterSub SET gust = 1");
        database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");
        for (const auto& l : c.lines)
            addLine(l);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        release("PALM");
        if (c.refusal) {
            EXPECT_EQ(prompts.lastText(), c.refusal);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
        } else {
            EXPECT_EQ(prompts.lastText(), "Checkout the room # 101 successfully...!!!");
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
        }
    }
}

TEST_F(VacantDirty, AWrongCodeOrANoWritesNothing)
{
    // The code is right except for its trailing blank. It is refused, and the check below expects
    // the field to be emptied for the next try.
    release("PALM ");
    EXPECT_EQ(prompts.lastText(), "Invalid Password, Please Try Again...!!!\n\n" + whereSiteSettingsAreSet());
    EXPECT_TRUE(form<frmRoomChange>().txtPW->text().isEmpty());
    prompts.clear();
    // With the right code the question does appear, and a No must leave the stay in house and
    // write no row to user2.
    prompts.answer(ui::Answer::No);
    release("PALM");
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to make the room # 101 vacant dirty...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
}

TEST_F(VacantDirty, AMasterRoomClosesItsGroupAndASubRoomLosesItsRow)
{
    addRoom(102);
    addRoom(103);
    addStay(stayIn(102));
    addStay(stayIn(103));
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, CDate, Amount, RegNo) VALUES(101, 1, ?, 4000, ?)",
                    {QDate(2024, 3, 29), rcard});
    // The group number is assigned by the database, so it is read back before the sub rooms' rows
    // can refer to it.
    const qint64 group = qint64(variantNumber(database().scalar("SELECT MasterNo FROM GroupMaster")));
    database().exec("INSERT INTO GroupDetails VALUES(?, 102, ?, 1, 2000, 'a')", {group, QDate(2024, 3, 29)});
    database().exec("INSERT INTO GroupDetails VALUES(?, 103, ?, 1, 2000, 'b')", {group, QDate(2024, 3, 29)});

    // Called directly with a room number, so neither the code nor the question is involved here.
    ASSERT_EQ(makeVacantDirty(database(), clerk(), 101).kind, VacantDirtyResult::Released);
    EXPECT_EQ(count("SELECT Guest FROM GroupMaster"), 0);
    // Its sub rooms leave with it, as at the master's check-out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DGuest = 1"), 0);
    // The sub rooms' rows are not deleted: both remain with the guest flag at 0 and are dated with
    // the day of the release.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = ? AND DCDate = ?", {group, QDate(2024, 3, 30)}), 2);

    // The master's release ended only the group rows; the stay in 102 is still in house and can be
    // released itself. Its new row under master 9 is deleted, while the row closed with the first
    // group remains, hence the count of 1 for the room.
    database().exec("INSERT INTO GroupDetails VALUES(9, 102, ?, 1, 2000, 'a')", {QDate(2024, 3, 29)});
    ASSERT_EQ(makeVacantDirty(database(), clerk(), 102).kind, VacantDirtyResult::Released);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = 9"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 102"), 1);  // the released row stays

    // Room 205 exists but has nobody in it, which gives a result of its own rather than a release.
    EXPECT_EQ(makeVacantDirty(database(), clerk(), 205).kind, VacantDirtyResult::NoStay);
}

// A room change or a vacant-dirty release saved while another workstation
// closes the day waits for the close, is refused for the closed day, and
// moves nothing.
TEST_F(RoomChange, AMoveDuringTheDayCloseWaitsAndIsRefusedForTheClosedDay)
{
    const QDate day(2024, 3, 30);
    RoomChangeData d;
    d.occupiedText = QStringLiteral("101");
    d.vacantText = QStringLiteral("205");
    d.remarks = QStringLiteral("Guest's request");
    // Both ways of giving up a room go through the same scenario. Each uses the connection it is
    // handed, not the test's own, because the save has to compete with the close.
    const std::function<void(Database&)> saves[] = {
        [&](Database& db) { changeRoom(db, clerk(), d); },
        [&](Database& db) { makeVacantDirty(db, clerk(), 101); },
    };
    for (const auto& save : saves) {
        // The close moves the business date on to 31 March, so it is set back before each save;
        // otherwise the second one would start on the wrong day.
        setBusinessDate(day);
        const test::SaveDuringClose r = test::saveWhileTheDayCloses(database(), settings(), day, save);
        EXPECT_TRUE(r.failure.empty()) << r.failure;
        EXPECT_TRUE(r.waited);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.message, "The day 30-Mar-2024 is closed; the business date is 31-Mar-2024.");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1 AND Room_No = 101"), 1);
        // No folio lines are seeded in this test, so any row in s1 or tblAudit could only come
        // from a save that was not fully undone.
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1") + count("SELECT COUNT(*) FROM tblAudit"), 0);
    }
}

// The three rows a change writes besides the stay's, read back whole: the
// zero note line on the folio, the log row and the audit row.
TEST_F(RoomChange, TheNoteLineTheLogRowAndTheAuditRowAreWrittenWhole)
{
    const QString note = "SELECT * FROM s1 WHERE scode = 'NS001'";
    ASSERT_EQ(change("205", true).kind, RoomChangeResult::Changed);
    // The date is formatted by the same function family as the rows read back, so the comparison
    // does not depend on a fixed date format.
    const QString day = variantText(QVariant(QDate(2024, 3, 30)));
    // The line number and the time differ from run to run, so they are masked with a question
    // mark; every other column is compared. The note stands under the new room with all its
    // amounts at 0.
    EXPECT_EQ(test::storedRows(database(), note, {}, {"itemid", "time"}),
              QStringList{"itemid=? | date=" + day + " | billno=" + rcard +
                          " | roomno=205 | name=N | passno=N | sname=Room Change from: 101 to: 205 | ammount=0 | "
                          "credit=0 | dollarrate=0 | trno=N | checkorate=0 | bfast=N | nat=N | fldadd=N | cto=0 | "
                          "payment=N | close=0 | sel=0 | st=0 | nameco=N | balance=0 | print=0 | service=0 | tax=0 | "
                          "scode=NS001 | trbillno=N | paid_out=0 | gtype=WALK-IN | userid=CLERK | time=? | regno=" +
                          rcard + " | fldshiftid=1 | mgremarks=N/A | gstremarks=N/A"});
    // The rate was kept, so the log shows 4000 both before and after, together with the upgrade
    // mark.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblRoomChange", {}, {"fldid", "time"}),
              QStringList{"fldid=? | rcard=" + rcard + " | roomwas=101 | roomnow=205 | takawas=4000 | takanow=4000 | "
                          "remarks=Guest's request | date=" + day + " | time=? | userid=CLERK | upgrade=Upgraded"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblAudit WHERE fldDetails = 'Room Change Form'", {},
                               {"fldid", "fldtime"}),
              QStringList{"fldid=? | flddetails=Room Change Form | fldaction=Change a Room 101 To 205 | flddate=" + day +
                          " | fldtime=? | flduser=CLERK | fldwhat=Reg No-" + rcard});
}

// Make vacant dirty as the clerk does it: the code typed by the keys in lower
// case, Enter on to the button, the button pressed by its key and the
// question answered by Enter; the stay's row and both guests' rows read back
// whole change only where the release writes.
TEST_F(VacantDirty, ByTheKeysTheStayAndItsGuestsChangeOnlyWhereTheReleaseWrites)
{
    const QString stayRead = "SELECT * FROM Master WHERE rcard = ?";
    const QString guestsRead = "SELECT * FROM MasterSub WHERE rcard = ? ORDER BY NewRegNo";
    // The time of departure comes from the clock and cannot be compared with a fixed value, so it
    // is masked in the snapshots and checked by its pattern at the end.
    const QStringList unknown = {"tod"};
    // Both snapshots are taken before the window opens. The guests are read in a fixed order so
    // that the rows before and after can be compared by index.
    const QStringList stayBefore = test::storedRows(database(), stayRead, {rcard}, unknown);
    const QStringList guestsBefore = test::storedRows(database(), guestsRead, {rcard}, unknown);
    ASSERT_EQ(guestsBefore.size(), 2);
    frmRoomChange& f = openFor();
    QApplication::setActiveWindow(f.window());
    f.txtPW->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.txtPW, "palm");
    QTest::keyClick(f.txtPW, Qt::Key_Return);
    QApplication::processEvents();
    // Space goes to the release button by name, but this check proves that Enter in the code field
    // led the clerk there.
    ASSERT_EQ(QApplication::focusWidget(), f.cmdVacantDarty);
    QTest::keyClick(f.cmdVacantDarty, Qt::Key_Space);  // the question answered by Enter: Yes
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to make the room # 101 vacant dirty...!!!",
                                            "Checkout the room # 101 successfully...!!!"}));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Yes);
    EXPECT_EQ(prompts.shown()[1].title, "Information");
    EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Information);

    const QString day = variantText(QVariant(QDate(2024, 3, 30)));
    const QString left = "dod=" + variantText(QVariant(QDate(2024, 4, 1))) + " -> " + day;
    // The whole list is compared, so a fourth changed column in the stay's row would fail the
    // test: the departure moves from 1 April to 30 March, the stay ends, and the clerk is
    // recorded.
    EXPECT_EQ(test::changedColumns(stayBefore[0], test::storedRows(database(), stayRead, {rcard}, unknown)[0]),
              QStringList({left, "gust=1 -> 0", "checkoutby=N/A -> CLERK"}));
    const QStringList guestsAfter = test::storedRows(database(), guestsRead, {rcard}, unknown);
    ASSERT_EQ(guestsAfter.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QStringList changed = test::changedColumns(guestsBefore[i], guestsAfter[i]);
        EXPECT_TRUE(changed.contains("gust=1 -> 0")) << changed.join(", ").toStdString();
        // The guests' rows are held to a looser rule: the flag must drop to 0, departure date and
        // time may change, and a change in any other column fails.
        for (const QString& c : changed)
            EXPECT_TRUE(c.startsWith("gust=") || c.startsWith("dod=") || c.startsWith("tod=")) << c.toStdString();
    }
    const QString tod = text("SELECT tod FROM Master WHERE rcard = ?", {rcard});
    // Expects a twelve-hour clock with one or two digits for the hour, such as 9:05:07 AM; a
    // 24-hour time without the suffix would not match.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2} (AM|PM)$").match(tod).hasMatch()) << tod.toStdString();
    const QString guestTod = text("SELECT tod FROM MasterSub WHERE rcard = ? AND fname = 'JANE'", {rcard});
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2} (AM|PM)$").match(guestTod).hasMatch()) << guestTod.toStdString();
}
