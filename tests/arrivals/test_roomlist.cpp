// The occupied-room list: a sharing guest moved into another occupied room's
// stay or let leave, each in one transaction that re-reads what the list
// showed; the guards; the lists themselves.

#include "sharingfixture.h"
#include "arrivals/roomlist.h"
#include "arrivals/windows/frmroomlist.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "support/builders.h"
#include "support/listclicks.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cstdlib>
#include <QTest>
#include <QStyledItemDelegate>

using namespace hotel;
using namespace hotel::arrivals;

namespace {

class RoomList : public SharingGuestForm {
protected:
    // Room 305 with SMITH and KARIM (the form open on it), room 306 with one
    // guest, and the house account in house.
    frmRoomList& twoRoomsOpen()
    {
        frmhotel3& f = openOnStayOfTwo();
        f.cmdNew_Click();
        enterGuest(f, "KARIM");
        f.cmdSave_Click();
        prompts.clear();
        addRoom(306);
        addRoom(2000);
        test::StaySpec other;
        other.room = 306;
        other.rate = 70;
        other.taka = 5600;
        other.first = "ALI";
        addStay(other);
        test::StaySpec house;
        house.room = 2000;
        addStay(house);
        f.cmdchange_Click();
        return form<frmRoomList>();
    }
    void addStay(const test::StaySpec& s) { test::addStay(database(), s); }
    QString guestNo(const QString& first)
    {
        return variantText(database().scalar("SELECT NewRegNo FROM MasterSub WHERE fname = ? AND gust = 1", {first}));
    }
    // What another workstation did after the list was read, then the move.
    void refusedMove(const char* meanwhile, const char* message)
    {
        frmRoomList& l = twoRoomsOpen();
        choose(l, "KARIM");
        database().exec(QString::fromLatin1(meanwhile));
        const int rows = count("SELECT COUNT(*) FROM MasterSub");
        prompts.clear();
        l.cmdMakeCupple_Click();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(message)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), rows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM' AND roomno = 306"), 0);
    }
    void choose(frmRoomList& l, const QString& first)
    {
        for (int i = 0; i < l.List1->count(); ++i)
            if (l.List1->item(i)->text().contains(" " + first + " ")) {
                test::clickRow(l.List1, l.List1->item(i));
                return;
            }
        ADD_FAILURE() << "no guest " << first.toStdString();
    }
};

}  // namespace

TEST_F(RoomList, ListsTheRoomsGuestsAndTheOtherOccupiedRoomsButTheHouseAccount)
{
    frmRoomList& l = twoRoomsOpen();
    EXPECT_EQ(l.lblRoom->text(), "305");
    ASSERT_EQ(l.List2->count(), 1);
    EXPECT_EQ(l.List2->item(0)->text(), "306");
    EXPECT_EQ(l.lblRoom2->text(), "306");
    ASSERT_EQ(l.List1->count(), 2);
    const QString line = l.List1->item(0)->text();
    EXPECT_TRUE(line.startsWith(line.left(12) + "  305  ")) << line.toStdString();
    // The guest number leads the line, out of sight: the list shows it from the room on.
    auto* shown = qobject_cast<QStyledItemDelegate*>(l.List1->itemDelegate());
    ASSERT_NE(shown, nullptr);
    const QString seen = shown->displayText(line, QLocale::c());
    EXPECT_TRUE(seen.startsWith("305  ")) << seen.toStdString();
    EXPECT_FALSE(seen.contains(line.left(12))) << seen.toStdString();
    EXPECT_TRUE(line.contains(" - ")) << line.toStdString();
    ASSERT_EQ(l.List3->count(), 1);
    EXPECT_TRUE(l.List3->item(0)->text().contains("ALI"));
}

TEST_F(RoomList, AMovedGuestJoinsThePickedStayAndLeavesAClosedHistoryRow)
{
    frmRoomList& l = twoRoomsOpen();
    const QString karim = guestNo("KARIM");
    const QString oldRcard = variantText(database().scalar("SELECT rcard FROM Master WHERE roomno = 305"));
    const QString newRcard = variantText(database().scalar("SELECT rcard FROM Master WHERE roomno = 306"));
    database().exec("UPDATE MasterSub SET lname = 'O''NEIL', haddr = '  DHAKA  ' WHERE NewRegNo = ?", {karim});
    const int rows = count("SELECT COUNT(*) FROM MasterSub");
    const int masters = count("SELECT COUNT(*) FROM Master");
    choose(l, "KARIM");
    l.cmdMakeCupple_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), rows + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), masters);
    RecordSet moved = database().query("SELECT roomno, rcard, gust, taka FROM MasterSub WHERE NewRegNo = ?", {karim});
    EXPECT_EQ(moved.number(0), 306);
    EXPECT_EQ(moved.text(1), newRcard);
    EXPECT_EQ(moved.number(2), 1);
    EXPECT_EQ(moved.number(3), 5600);
    RecordSet history = database().query(
        "SELECT roomno, rcard, gust, lname, haddr, NewRegNo FROM MasterSub WHERE fname = 'KARIM' AND gust = 0");
    ASSERT_EQ(history.rowCount(), 1);
    EXPECT_EQ(history.number(0), 305);
    EXPECT_EQ(history.text(1), oldRcard);
    EXPECT_EQ(history.text(3), "O'NEIL");
    EXPECT_EQ(history.text(4), "DHAKA");
    EXPECT_NE(history.text(5), karim);
    // The list reloads and the sharing-guest form shows the room's remaining guest.
    EXPECT_EQ(l.List1->count(), 1);
    EXPECT_EQ(form<frmhotel3>().lstGuestPesk->count(), 1);
}

// A move into the second of two other rooms, picked by a click: the history
// row has the stay's counters closed (columns 18, 20, 29, 35 and 38 of the
// guest row) and its old room and card, the moved row the picked stay's room
// type, rates and card; no stay or room changes; and the list, read afresh,
// picks its first room again.
TEST_F(RoomList, AMoveIntoAPickedRoomClosesTheHistoryRowAndTheListPicksItsFirstRoomAgain)
{
    frmRoomList& l = twoRoomsOpen();
    addRoom(307);
    test::StaySpec third;
    third.room = 307;
    third.roomType = "SUITE";
    third.rate = 90;
    third.taka = 7200;
    third.first = "RITA";
    const QString rcard307 = test::addStay(database(), third);
    l.Form_Load();  // the list read again with room 307 in house
    ASSERT_EQ(l.List2->count(), 2);
    QTest::mouseClick(l.List2->viewport(), Qt::LeftButton, {}, l.List2->visualItemRect(l.List2->item(1)).center());
    ASSERT_EQ(l.lblRoom2->text(), "307");
    ASSERT_EQ(l.List3->count(), 1);

    const QString karim = guestNo("KARIM");
    database().exec("UPDATE MasterSub SET stay = 30, roomc = 1, close = 1, Checko = 55.5, payment = 2 "
                    "WHERE NewRegNo = ?",
                    {karim});
    const QString masters = database().scalar("SELECT COUNT(*) FROM Master").toString();
    RecordSet roomsBefore = database().query("SELECT Room_No, status, gust FROM rlist ORDER BY Room_No");
    choose(l, "KARIM");
    QTest::mouseClick(l.cmdMakeCupple, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});

    RecordSet history = database().query("SELECT stay, roomc, close, Checko, payment, gust, roomno, rcard "
                                         "FROM MasterSub WHERE fname = 'KARIM' AND NewRegNo <> ?",
                                         {karim});
    ASSERT_EQ(history.rowCount(), 1);
    for (const char* zero : {"stay", "roomc", "close", "Checko", "payment", "gust"})
        EXPECT_EQ(history.number(QString::fromLatin1(zero)), 0) << zero;
    EXPECT_EQ(history.number("roomno"), 305);
    RecordSet moved = database().query("SELECT roomno, room, rate, taka, rcard, gust, stay, payment FROM MasterSub "
                                       "WHERE NewRegNo = ?",
                                       {karim});
    EXPECT_EQ(moved.number("roomno"), 307);
    EXPECT_EQ(moved.text("room"), "SUITE");
    EXPECT_EQ(moved.money("rate"), Money::fromTaka(90));
    EXPECT_EQ(moved.money("taka"), Money::fromTaka(7200));
    EXPECT_EQ(moved.text("rcard"), rcard307);
    EXPECT_EQ(moved.number("gust"), 1);
    EXPECT_EQ(moved.number("stay"), 30);  // the moved row keeps every other column
    EXPECT_EQ(moved.number("payment"), 2);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM Master").toString(), masters);
    RecordSet roomsAfter = database().query("SELECT Room_No, status, gust FROM rlist ORDER BY Room_No");
    EXPECT_EQ(roomsAfter.rows(), roomsBefore.rows());

    EXPECT_EQ(l.List2->currentRow(), 0);
    EXPECT_EQ(l.lblRoom2->text(), "306");
    EXPECT_EQ(l.List1->count(), 1);
}

TEST_F(RoomList, AGuestOutLeavesTheStayInHouseAndIsLogged)
{
    frmRoomList& l = twoRoomsOpen();
    const QString karim = guestNo("KARIM");
    const QString rcard = variantText(database().scalar("SELECT rcard FROM Master WHERE roomno = 305"));
    choose(l, "KARIM");
    l.cmdGuestOut_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});
    RecordSet g = database().query("SELECT gust, dod FROM MasterSub WHERE NewRegNo = ?", {karim});
    EXPECT_EQ(g.number(0), 0);
    EXPECT_EQ(g.date(1), QDate(2024, 3, 30));
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2 WHERE UserId = 'CLERK' AND reg = ?", {rcard}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 305 AND gust = 1"), 1);
    EXPECT_EQ(l.List1->count(), 1);

    // The last guest stays: both actions refuse.
    prompts.clear();
    l.cmdGuestOut_Click();
    l.cmdMakeCupple_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"You can not out the single guest ...!!!",
                                            "You can not change the single guest ...!!!"}));
}

TEST_F(RoomList, AMoveAfterThePickedStayLeftIsRefusedAndWritesNothing)
{
    refusedMove("UPDATE Master SET gust = 0 WHERE roomno = 306",
                "The picked room has no guest in house any more...!!!");
}

TEST_F(RoomList, AMoveOfAGuestWhoLeftMeanwhileIsRefusedAndWritesNothing)
{
    refusedMove("UPDATE MasterSub SET gust = 0 WHERE fname = 'KARIM'",
                "This guest is no longer in house in this room...!!!");
}

TEST_F(RoomList, WithNoOtherOccupiedRoomBothActionsAskForARoom)
{
    frmhotel3& f = openOnStayOfTwo();
    f.cmdchange_Click();
    frmRoomList& l = form<frmRoomList>();
    EXPECT_EQ(l.List2->count(), 0);
    QApplication::setActiveWindow(l.window());
    for (QPushButton* b : {l.cmdGuestOut, l.cmdMakeCupple}) {
        b->setFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(l.List2->hasFocus()) << b->text().toStdString();  // the list to pick a room from
    }
    EXPECT_EQ(prompts.texts(), (QStringList{"Select the sub room #...!!!", "Select the sub room #...!!!"}));
}

TEST_F(RoomList, TheListsAreOneQueryEachHoweverManyRoomsAreOccupied)
{
    frmhotel3& f = openOnStayOfTwo();
    f.cmdchange_Click();
    frmRoomList& l = form<frmRoomList>();
    int made = 0;
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            for (; made < n; ++made) {
                test::StaySpec s;
                s.room = 400 + made;
                addRoom(s.room);
                addStay(s);
            }
        },
        [&] {
            l.Form_Load();
            EXPECT_EQ(l.List2->count(), made);
        });
}

// Guest Out by its letter: the guest's row changes in its in-house mark,
// departure date and time alone, no other guest's row at all; the box says
// so under "Information" with the information icon and OK; then the single
// guest left is refused under "Warning", the list given the focus.
TEST_F(RoomList, AGuestOutByItsLetterChangesTheGuestsMarkAndDepartureAlone)
{
    frmRoomList& l = twoRoomsOpen();
    const QString karim = guestNo("KARIM");
    const QString sql = "SELECT * FROM MasterSub WHERE NewRegNo = ?";
    const QString others = "SELECT * FROM MasterSub WHERE NewRegNo <> ? ORDER BY NewRegNo";
    const QString before = test::storedRows(database(), sql, {karim}, {"tod"}).value(0);
    const QStringList othersBefore = test::storedRows(database(), others, {karim});
    const QString dodBefore =
        test::storedRows(database(), "SELECT dod FROM MasterSub WHERE NewRegNo = ?", {karim}).value(0).mid(4);
    const QString todBefore =
        test::storedRows(database(), "SELECT tod FROM MasterSub WHERE NewRegNo = ?", {karim}).value(0).mid(4);
    choose(l, "KARIM");
    for (QWidget* w : QApplication::topLevelWidgets())  // the new guest's card
        if (QString::fromLatin1(w->metaObject()->className()).contains(QLatin1String("Preview")))
            w->close();
    l.show();
    l.activateWindow();
    QApplication::setActiveWindow(l.window());
    l.List1->setFocus();
    test::settle();
    prompts.clear();
    auto letter = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    letter(Qt::Key_G);
    const QString tod =
        variantText(database().scalar("SELECT tod FROM MasterSub WHERE NewRegNo = ?", {karim}));
    EXPECT_LE(std::abs(QLocale::c().toTime(tod, "h:mm:ss AP").secsTo(QTime::currentTime())), 120)
        << tod.toStdString();  // the time of the Guest Out
    EXPECT_TRUE(QRegularExpression("^([1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9] (AM|PM)$").match(tod).hasMatch())
        << tod.toStdString();
    const QString after = test::storedRows(database(), sql, {karim}, {"tod"}).value(0);
    const QString business = variantText(QVariant(QDate(2024, 3, 30)));
    QStringList changed;
    if (dodBefore != business)
        changed << "dod=" + dodBefore + " -> " + business;
    changed << "gust=1 -> 0";
    EXPECT_EQ(test::changedColumns(before, after), changed);
    EXPECT_EQ(test::storedRows(database(), others, {karim}), othersBefore);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "The room guest is changed successfully ...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Information");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);

    frmRoomList& again = form<frmRoomList>();
    QApplication::setActiveWindow(again.window());
    // Guest Out by its letter, Change Guest by a click (its letter is
    // Close's too).
    for (bool byLetter : {true, false}) {
        prompts.clear();
        again.cmdClose->setFocus();
        test::settle();
        if (byLetter)
            letter(Qt::Key_G);
        else
            QTest::mouseClick(again.cmdMakeCupple, Qt::LeftButton);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].title, "Warning");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
        EXPECT_TRUE(again.List1->hasFocus());
    }
}

// A day closed at another workstation while the list is open: Guest Out
// says so before any other refusal and writes nothing; pressed again, on
// the new day, the guest leaves on that day.
TEST_F(RoomList, AGuestOutAfterADayClosedElsewhereSaysSoAndLeavesOnTheNewDay)
{
    frmRoomList& l = twoRoomsOpen();
    const QString karim = guestNo("KARIM");
    choose(l, "KARIM");
    const QDate shown = G().BusinessDate;
    const QDate next = shown.addDays(1);
    database().exec("UPDATE tblDate SET SDATE = ?", {next});
    const QStringList guests = test::storedRows(database(), "SELECT * FROM MasterSub ORDER BY NewRegNo");
    const int logged = count("SELECT COUNT(*) FROM user2");
    prompts.clear();
    QTest::mouseClick(l.cmdGuestOut, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.shown()[0].text, dayClosedMessage(shown, next));
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM MasterSub ORDER BY NewRegNo"), guests);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), logged);
    EXPECT_EQ(G().BusinessDate, next);

    prompts.clear();
    QTest::mouseClick(l.cmdGuestOut, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});
    RecordSet g = database().query("SELECT gust, dod FROM MasterSub WHERE NewRegNo = ?", {karim});
    EXPECT_EQ(g.integer("gust"), 0);
    EXPECT_EQ(g.date("dod"), next);
}

// A room holding two stays: the guest let out is logged under his own
// stay's card number, not under the card of the stay whose guest the list
// shows first.
TEST_F(RoomList, AGuestOutOfARoomOfTwoStaysIsLoggedUnderHisOwnStaysCard)
{
    frmRoomList& l = twoRoomsOpen();
    test::StaySpec second;
    second.room = 305;
    second.rcard = QStringLiteral("202403309999");
    second.first = QStringLiteral("OTTO");
    second.last = QStringLiteral("OTHERS");
    addStay(second);
    l.Form_Load();
    ASSERT_EQ(l.List1->count(), 3);
    // The list's first guest is of the other stay than the one let out.
    const QString first = variantText(database().scalar(
        "SELECT rcard FROM MasterSub WHERE NewRegNo = ?", {l.List1->item(0)->text().left(12)}));
    const bool ottoFirst = first == second.rcard;
    const QString leaving = ottoFirst ? QStringLiteral("KARIM") : QStringLiteral("OTTO");
    const QString card = variantText(database().scalar("SELECT rcard FROM MasterSub WHERE fname = ?", {leaving}));
    ASSERT_NE(card, l.txtOldRegNo->text().trimmed());
    choose(l, leaving);
    prompts.clear();
    l.cmdGuestOut_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2 WHERE reg = ?", {card}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 1);
}

// A move read back as whole rows: the history row is the guest's row before
// the move but for its new number, its closed mark, the counters 18, 20, 29,
// 35 and 38 at 0 and the address trimmed; the moved row differs only in the
// picked stay's room, room type, rates and card.
TEST_F(RoomList, AMoveKeepsEveryOtherColumnOfBothRows)
{
    frmRoomList& l = twoRoomsOpen();
    const QString karim = guestNo("KARIM");
    database().exec("UPDATE MasterSub SET stay = 30, roomc = 1, close = 1, Checko = 55.5, payment = 2, "
                    "haddr = '  DHAKA  ', dis = 3, discount = 4, Total = 9 WHERE NewRegNo = ?",
                    {karim});
    database().exec("UPDATE Master SET dis = 11, discount = 12, Total = 13 WHERE roomno = 306");
    const QString newRcard = variantText(database().scalar("SELECT rcard FROM Master WHERE roomno = 306"));
    const QStringList unknown = {"etime"};
    const QString before =
        test::storedRows(database(), "SELECT * FROM MasterSub WHERE NewRegNo = ?", {karim}, unknown).value(0);
    choose(l, "KARIM");
    l.cmdMakeCupple_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"The room guest is changed successfully ...!!!"});
    const QString history = test::storedRows(database(), "SELECT * FROM MasterSub WHERE fname = 'KARIM' AND gust = 0",
                                             {}, unknown)
                                .value(0);
    const QString historyNo = variantText(database().scalar("SELECT NewRegNo FROM MasterSub WHERE fname = 'KARIM' AND gust = 0"));
    EXPECT_EQ(test::changedColumns(before, history),
              (QStringList{"haddr=  DHAKA   -> DHAKA", "stay=30 -> 0", "roomc=1 -> 0", "close=1 -> 0", "gust=1 -> 0",
                           "checko=55.5 -> 0", "payment=2 -> 0", "newregno=" + karim + " -> " + historyNo}));
    const QString moved =
        test::storedRows(database(), "SELECT * FROM MasterSub WHERE NewRegNo = ?", {karim}, unknown).value(0);
    EXPECT_EQ(test::changedColumns(before, moved),
              (QStringList{"roomno=305 -> 306", "rate=62.5 -> 70", "dis=3 -> 11", "discount=4 -> 12", "taka=5000 -> 5600",
                           "rcard=" + variantText(database().scalar("SELECT rcard FROM Master WHERE roomno = 305")) +
                               " -> " + newRcard,
                           "total=9 -> 13"}));
}
