#include "regformfixture.h"

#include "frontoffice/windows/frmgrouproom.h"
#include "frontoffice/windows/frmgrouproomres.h"
#include "frontoffice/registration.h"
#include "desktop/reportlaunch.h"
#include "admin/policeexport.h"
#include "nightaudit/dayclose.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <utility>
#include <QTemporaryDir>
#include <QTest>

using namespace hotel;

class GroupCheckIn : public RegistrationFormTest {
protected:
    // Reservation 15 with rooms 301 (its first room), 302 and 303.
    void reserveThreeRooms()
    {
        for (int r : {301, 302, 303})
            addRoom(r, "DELUXE", 62.5_tk, 5000);
        for (int i = 1; i <= 3; ++i)
            addReservation(15, i, 300 + i, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
        database().exec("UPDATE reseSub SET RegnoSecond = '12' WHERE RegProof = '00000015-03'");
    }

    frmhotel2& takeOver(const QString& number)
    {
        frmhotel2& f = form<frmhotel2>();
        f.txtReservation->setText(number);
        f.txtReservation_KeyPress();
        answerModeOfPayment(false);
        f.Option1->setChecked(true);
        f.Option1_Click();
        return f;
    }

    QStringList listed(QListWidget* l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i)
            s << l->item(i)->text().left(4).trimmed() + (l->item(i)->isSelected() ? "*" : "");
        return s;
    }
};

TEST_F(GroupCheckIn, AReservationGroupChecksInEveryPickedRoomUnderTheReservationNumber)
{
    reserveThreeRooms();
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproomRes& pick = form<frmgrouproomRes>();
    EXPECT_EQ(listed(pick.List1), QStringList({"302*", "303*"}));
    EXPECT_TRUE(pick.List1->item(0)->text().endsWith("00000015-02"));
    EXPECT_TRUE(pick.chkTransMaster->isChecked());
    EXPECT_EQ(pick.txtMasterRoom->text(), "301");
    EXPECT_EQ(pick.txtMasterRRate->text(), "4000");
    pick.cmdOk_Click();
    EXPECT_TRUE(f.cmdSave->isEnabled());

    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts().filter("Record has been saved successfully").size(), 1);
    // Once for the whole group, with its title, OK alone and no icon.
    for (const ui::ScriptedPrompter::Shown& s : prompts.shown())
        if (s.text == QLatin1String("Record has been saved successfully")) {
            EXPECT_EQ(s.title, "Cofirmation");
            EXPECT_EQ(s.icon, ui::Icon::None);
            EXPECT_EQ(s.buttons, ui::Buttons::Ok);
            EXPECT_EQ(s.defaultButton, ui::Answer::Ok);
        }

    Database& d = database();
    RecordSet m = d.query("SELECT roomno, gtype, DD, taka, dis, discount, fname, rcard FROM Master ORDER BY roomno");
    ASSERT_EQ(m.rowCount(), 3);
    for (; !m.eof(); m.moveNext()) {
        EXPECT_EQ(m.text(1), "GROUP ROOM");
        EXPECT_EQ(m.integer(2), 15);
    }
    m.moveFirst();
    EXPECT_EQ(m.text(6), "FIRST1");  // the master room from the form
    m.moveNext();
    EXPECT_EQ(m.integer(0), 302);
    EXPECT_EQ(m.number(3), 4000);  // 50 US$ x 80
    EXPECT_EQ(m.number(4), 1000);  // 5000 - 4000
    EXPECT_EQ(m.number(5), 10);
    EXPECT_EQ(m.text(6), "FIRST2");  // from its own reservation row
    m.moveNext();
    EXPECT_EQ(m.number(5), 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE DD = 15 AND gtype = 'GROUP ROOM'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE ar = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1 AND status = 'GROUP ROOM'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo LIKE '00000015%'"), 0);
    // Every room but the master room gets its chart marks; the group writes no audit row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 301"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom IN (302, 303)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    // The form shows, and the registration card prints, the master room's
    // own card number under its guest and room, not the last room's.
    const QString masterCard = d.scalar("SELECT rcard FROM Master WHERE roomno = 301").toString();
    EXPECT_EQ(masterCard, "202403300001");
    EXPECT_EQ(f.txt1[29]->text(), masterCard);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forRegNo")), masterCard);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forRoomNo")), "301");
}

// A booking may be taken with no nationality ("N/A"); the master's check-in
// refuses it, and the group's other rooms, checked in with it, would go to
// the police after the day close as foreign guests. A room whose booking
// has none takes the nationality the master's check-in checked; one whose
// booking has one keeps its own.
TEST_F(GroupCheckIn, ARoomBookedWithNoNationalityTakesTheMastersAndThePoliceExportFollows)
{
    reserveThreeRooms();
    database().exec("UPDATE reseSub SET Nationality = 'N/A' WHERE RegProof IN ('00000015-01', '00000015-02')");
    database().exec("UPDATE reseSub SET Nationality = 'FRANCE' WHERE RegProof = '00000015-03'");
    frmhotel2& f = takeOver("15");
    f.Combo1->setCurrentText("BANGLADESH");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    form<frmgrouproomRes>().cmdOk_Click();
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_EQ(prompts.texts().filter("Record has been saved successfully").size(), 1) << qPrintable(prompts.texts().join('|'));
    RecordSet m = database().query("SELECT roomno, nat FROM MasterSub ORDER BY roomno");
    ASSERT_EQ(m.rowCount(), 3);
    const QStringList expected{"BANGLADESH", "BANGLADESH", "FRANCE"};
    for (int i = 0; !m.eof(); m.moveNext(), ++i)
        EXPECT_EQ(m.text("nat"), expected[i]) << m.integer("roomno");

    const QDate day(2024, 3, 30);
    ASSERT_FALSE(nightaudit::closeDay(database(), clerk(), day, nightaudit::CloseRunner::ServiceEntry, Money::fromTaka(80),
                                      day.addDays(1))
                     .refusal);
    QTemporaryDir dir;
    const admin::PoliceExportResult r = admin::exportPoliceCsv(database(), day, "12345", dir.path());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure);
    EXPECT_EQ(r.guests, 1);
    QFile file(r.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("12345,FIRST3,.,LAST3,")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(",303,N/A\r\n")) << bytes.toStdString();
}

TEST_F(GroupCheckIn, WithoutTheTransferTickTheGroupIsStoredAsReservation)
{
    reserveThreeRooms();
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproomRes& pick = form<frmgrouproomRes>();
    pick.chkTransMaster->setChecked(false);
    pick.List1->item(1)->setSelected(false);  // only 302
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gtype = 'RESERVATION'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE ar = 0"), 1);
}

// A booking of several rooms at once stores its lines with room 0: the
// first such line in key order is refused as a room that is not ok, the
// dialog kept hidden.
TEST_F(GroupCheckIn, PreparingTheGroupRefusesALineWithNoRoomAsARoomNotOk)
{
    for (int r : {301, 302, 303})
        addRoom(r, "DELUXE", 62.5_tk, 5000);
    struct Case {
        const char* what;
        std::vector<int> rooms;  // lines 1, 2, 3
        const char* refused;
    };
    const Case cases[] = {
        {"three rooms booked at once", {0, 0, 0}, "00000016-01"},
        {"the first given its room", {302, 0, 303}, "00000016-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM reseSub");
        for (int i = 1; i <= 3; ++i)
            addReservation(16, i, c.rooms[size_t(i - 1)], QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
        frmhotel2& f = form<frmhotel2>();
        f.txtReservation->setText("16");
        f.txtReservation_KeyPress();
        f.txt1[15]->setText("301");  // the master's room, chosen at the desk
        answerModeOfPayment(false);
        f.Option1->setChecked(true);
        f.Option1_Click();
        prompts.clear();
        f.Combo2->setCurrentText("GROUP ROOM");
        f.Combo2_LostFocus();
        EXPECT_EQ(prompts.lastText(), QString("The room # 0 and reservation # %1 the room is not ok, please see the "
                                              "room status ...!!!")
                                          .arg(c.refused));
        EXPECT_EQ(prompts.shown().last().title, "Warning");
        EXPECT_FALSE(form<frmgrouproomRes>().isVisible());
        forms::unloadAll();
    }
}

TEST_F(GroupCheckIn, PreparingTheGroupRefusesABusyOrUnusableRoom)
{
    reserveThreeRooms();
    // A room of the reservation is out of order.
    database().exec("UPDATE rlist SET status = 'Out Of Order' WHERE Room_No = 303");
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    EXPECT_EQ(prompts.lastText(),
              "The room # 303 and reservation # 00000015-03 the room is not ok, please see the room status ...!!!");
    auto expectBox = [this](const char* title, ui::Icon icon, ui::Buttons buttons) {
        EXPECT_EQ(prompts.shown().last().title, title);
        EXPECT_EQ(prompts.shown().last().icon, icon);
        EXPECT_EQ(prompts.shown().last().buttons, buttons);
        EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::Ok);
    };
    expectBox("Warning", ui::Icon::Critical, ui::Buttons::Ok);
    EXPECT_FALSE(form<frmgrouproomRes>().isVisible());

    // The master room is a sub room of an active group.
    database().exec("INSERT INTO GroupDetails VALUES(1, 301, NULL, 1, 0, 'x')");
    f.Combo2_LostFocus();
    EXPECT_EQ(prompts.lastText(), "The room 301 is under another group, please select another room...!!!");
    expectBox("Warning", ui::Icon::Critical, ui::Buttons::Ok);
    EXPECT_EQ(f.focusTarget(), f.cmdNew);

    // Without the mode of payment: OK goes to the option, Cancel to Close.
    f.Option1->setChecked(false);
    for (const auto& [answer, target] : {std::pair<ui::Answer, QWidget*>{ui::Answer::Ok, f.Option1},
                                         std::pair<ui::Answer, QWidget*>{ui::Answer::Cancel, f.cmdExit}}) {
        prompts.answer(answer);
        f.Combo2_LostFocus();
        EXPECT_EQ(prompts.lastText(), "Please set Mode of Payement");
        expectBox("Message", ui::Icon::Information, ui::Buttons::OkCancel);
        EXPECT_EQ(f.focusTarget(), target);
    }
}

TEST_F(GroupCheckIn, AWalkInGroupWritesItsMasterRoomAndThePickedRoomsOfTheSheet)
{
    addRoom(101);
    addRoom(102);
    addRoom(103, "STANDARD", 40, 3000);
    addRoom(104, "STANDARD", 0, 0);
    addRoom(105, "STANDARD", 40, 3005.000001_tk);
    walkIn(102, "OTHER").cmdSave_Click();  // 102 is in house already
    frmhotel2& f = walkIn(101);
    f.txt1[21]->setText("10");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();  // a walk-in group: nothing is prepared
    EXPECT_FALSE(form<frmgrouproomRes>().isVisible());
    frmgrouproom& sheet = form<frmgrouproom>();
    EXPECT_TRUE(sheet.chkTransMaster->isChecked());
    for (const char* line : {"102    62.5       DELUXE", "103    40       STANDARD", "104    0       STANDARD",
                             "105    40       STANDARD"}) {
        sheet.List1->addItem(line);
        sheet.List1->item(sheet.List1->count() - 1)->setSelected(true);
    }
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.shown().first().text, "The room 102 already checkedin, please select again...");
    EXPECT_EQ(prompts.shown().first().title, "Waring");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown().first().buttons, ui::Buttons::Ok);
    // Rooms the sheet supplied were checked in with the master: the plain word.
    EXPECT_EQ(prompts.texts().filter("Record has been saved successfully"), QStringList{"Record has been saved successfully"});
    Database& d = database();
    RecordSet m = d.query("SELECT roomno, gtype, DD, taka, Total, dis, discount, room, rate FROM Master "
                          "WHERE lname = 'SMITH' ORDER BY roomno");
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.integer(0), 101);
    EXPECT_EQ(m.text(1), "GROUP ROOM");
    EXPECT_EQ(m.integer(2), 0);
    m.moveNext();
    EXPECT_EQ(m.integer(0), 103);
    EXPECT_EQ(m.number(3), 2700);
    EXPECT_EQ(m.number(4), 2700);
    EXPECT_EQ(m.number(5), 300);
    EXPECT_EQ(m.number(6), 10);
    EXPECT_EQ(m.text(7), "STANDARD");
    EXPECT_EQ(m.number(8), 40);
    m.moveNext();
    EXPECT_EQ(m.integer(0), 104);
    EXPECT_EQ(m.number(3), 0);
    EXPECT_EQ(m.number(5), 0);
    EXPECT_EQ(m.number(6), 0);
    // 10 % of 3005.000001 is 300.5000001, past the half: 301, though its
    // millionths (300.500000) are on it; 2704.000001 left, 2704.
    m.moveNext();
    EXPECT_EQ(m.integer(0), 105);
    EXPECT_EQ(m.number(3), 2704);
    EXPECT_EQ(m.number(5), 301);
    // The room nights carry the form's room type.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE roomtype = 'DELUXE'"), 3 * 5);
}

// A walk-in group, whose other rooms nothing picks, saves its master room
// alone, under the sheet's ticked transfer, and says the plain word.
TEST_F(GroupCheckIn, AnEmptySheetSavesTheMasterRoomOnlyWithThePlainConfirmation)
{
    addRoom(101);
    frmhotel2& f = walkIn(101);
    f.Combo2->setCurrentText("GROUP ROOM");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().last().title, "Cofirmation");
    EXPECT_EQ(prompts.shown().last().text, "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 101 AND gtype = 'GROUP ROOM' AND DD = 0"), 1);
}

// A group's save is set-based: a constant number of statements per table,
// the same for a master room with two rooms as with ten.
TEST_F(GroupCheckIn, AGroupCostsTheSameStatementsForTwoRoomsAsForTen)
{
    using namespace hotel::frontoffice;
    struct Kind {
        const char* name;
        bool reservation;
    };
    for (const Kind& k : {Kind{"WalkInGroup", false}, Kind{"ReservationGroup", true}}) {
        SCOPED_TRACE(k.name);
        auto statementsFor = [&](int master, int rooms, qint64 regno) {
            CheckInData d;
            d.stay.set("date", QDate(2024, 3, 30));
            d.guestType = "GROUP ROOM";
            d.roomNo = master;
            d.transferToMaster = true;
            d.roomType = "DELUXE";
            d.checkIn = QDate(2024, 3, 30);
            d.checkOut = QDate(2024, 4, 2);  // over the month's end
            d.nights = 3;
            d.discountPct = Money::fromTaka(10);
            d.dollarRate = Money::fromTaka(80);
            d.reservationNo = k.reservation ? QString::number(regno) : "0";
            for (int i = 0; i <= rooms; ++i) {
                const int room = master + i;
                addRoom(room);
                if (!k.reservation) {
                    if (i > 0)
                        d.groupEntries << QStringLiteral("%1    62.5       DELUXE").arg(room);
                    continue;
                }
                addReservation(regno, i + 1, room, QDate(2024, 3, 30), QDate(2024, 4, 2), 50);
                const QString proof = QStringLiteral("%1-%2").arg(regno, 8, 10, QLatin1Char('0')).arg(i + 1, 2, 10, QLatin1Char('0'));
                addAdvance(regno * 100 + i, proof, 1000, "Cash", "CA001");
                if (i == 0)
                    d.regProof = proof;
                else
                    d.groupEntries << QStringLiteral("%1    62.5       DELUXE").arg(room) + QString(50, ' ') + proof;
            }
            database().resetStatementCount();
            const CheckInResult r = saveGroupCheckIn(database(), clerk(), d);
            const qint64 n = database().statementCount();
            EXPECT_EQ(r.kind, CheckInResult::Saved);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno BETWEEN ? AND ?", {master, master + rooms}),
                      rooms + 1);
            return n;
        };
        const qint64 two = statementsFor(k.reservation ? 3100 : 2100, 2, 31);
        const qint64 ten = statementsFor(k.reservation ? 3200 : 2200, 10, 32);
        EXPECT_EQ(two, ten);
        EXPECT_LT(ten, 100);
    }
    // The ten-room reservation group's advances are each on their own stay's folio.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 s JOIN Master m ON m.rcard = s.billno AND m.roomno = s.roomno "
                    "WHERE s.roomno BETWEEN 3200 AND 3210"),
              11);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT itemid) FROM s1"), 3 + 11);
    // Each room but the master has its marks on both sides of the month's end.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom BETWEEN 3201 AND 3210 AND fld31 LIKE 'G%'"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom BETWEEN 3201 AND 3210 AND fld1 LIKE 'G%'"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 3200"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo IN (SELECT rcard FROM Master "
                    "WHERE roomno BETWEEN 3200 AND 3210)"),
              11 * 3);
}

TEST_F(GroupCheckIn, SheetOkWantsTheGroupRateWhenSetRoomRentIsTicked)
{
    // The registration form the sheet's Ok goes back to (one closed is not
    // loaded again).
    frmhotel2& reg = form<frmhotel2>();
    frmgrouproom& s = form<frmgrouproom>();
    s.Check1->setChecked(true);
    s.Check1_Click();
    EXPECT_FALSE(s.txtGroupRate->isHidden());
    s.cmdOk_Click();
    EXPECT_EQ(prompts.lastText(), "Insert group room rate");
    s.Check1->setChecked(false);
    s.Check1_Click();
    EXPECT_TRUE(s.txtGroupRate->isHidden());
    s.cmdOk_Click();
    EXPECT_TRUE(reg.cmdSave->isEnabled());
}

// The reservation's other rooms are listed again each time the guest type
// GROUP ROOM is left: a line the clerk took out of the pick stays out, and
// only the picked rooms check in.
TEST_F(GroupCheckIn, ALineTakenOutOfThePickStaysOutWhenTheListIsMadeAgain)
{
    reserveThreeRooms();
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproomRes& pick = hotel::test::openForm<frmgrouproomRes>();
    ASSERT_EQ(listed(pick.List1), QStringList({"302*", "303*"}));
    QListWidgetItem* line303 = pick.List1->item(1);
    pick.List1->scrollToItem(line303);
    QTest::mouseClick(pick.List1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      pick.List1->visualItemRect(line303).center());
    ASSERT_EQ(listed(pick.List1), QStringList({"302*", "303"}));
    // The guest type left again: the list is made again, as the clerk left it.
    f.Combo2_LostFocus();
    EXPECT_EQ(listed(pick.List1), QStringList({"302*", "303"}));
    pick.cmdOk->click();
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.texts().filter("Record has been saved successfully").size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno IN (301, 302)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 303"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE ar = 0 AND RegProof = '00000015-03'"), 1);
}

// A walk-in group room's discount on the exact half goes to the even taka,
// and the net rent is what is left of the rack rent: 10 % of 3005 is 300.5,
// 300 off, 2705 left; 10 % of 3015 is 301.5, 302 off, 2713 left.
TEST_F(GroupCheckIn, AWalkInGroupRoomsDiscountOnTheHalfGoesToTheEvenTaka)
{
    addRoom(101);
    addRoom(103, "STANDARD", 40, 3005);
    addRoom(104, "STANDARD", 40, 3015);
    frmhotel2& f = walkIn(101);
    f.txt1[21]->setText("10");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproom& sheet = form<frmgrouproom>();
    for (const char* line : {"103    40       STANDARD", "104    40       STANDARD"}) {
        sheet.List1->addItem(line);
        sheet.List1->item(sheet.List1->count() - 1)->setSelected(true);
    }
    f.cmdSave_Click();
    const struct {
        int room;
        double dis, net;
    } cases[] = {{103, 300, 2705}, {104, 302, 2713}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        RecordSet m = database().query("SELECT dis, taka, Total FROM Master WHERE roomno = ?", {c.room});
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.number("dis"), c.dis);
        EXPECT_EQ(m.number("taka"), c.net);
        EXPECT_EQ(m.number("Total"), c.net);
    }
}

// A booking cancelled at another desk after the pick was made is passed
// over by the group's save: checked in, its room would be occupied and
// billed under a guest who is not coming, and the cancelled booking marked
// arrived.
TEST_F(GroupCheckIn, ABookingCancelledAfterThePickIsPassedOverByTheSave)
{
    reserveThreeRooms();
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproomRes& pick = form<frmgrouproomRes>();
    ASSERT_EQ(listed(pick.List1), QStringList({"302*", "303*"}));
    pick.cmdOk_Click();
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE RegProof = '00000015-03'");
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno IN (301, 302) AND DD = 15"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 303"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE room_no = 303 AND gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000015-03' AND ar = 1"), 0);
}

// A reservation group's rooms read back whole: each room's guest from its
// own booking row, its type and dollar rate from the room, its rent the
// booking's rate at the form's dollar rate, its discount the Taka rent less
// that rent to the even Taka, its advances moved to its own card; a picked
// room already in house is passed over without a word, and the master's
// in-house stay likewise, the other rooms saved.
TEST_F(GroupCheckIn, AReservationGroupRoomIsStoredFromItsOwnBookingAndRoomColumnByColumn)
{
    addRoom(301, "DELUXE", 62.5_tk, 5000);
    addRoom(302, "SUITE", 90.25_tk, 4021.5_tk);  // 4021.5 - 4020 = 1.5: 2
    addRoom(303, "STANDARD", 40, 4000.5_tk);     // 4000.5 - 4000 = 0.5: 0
    addRoom(304, "STANDARD", 40, 3000);
    addReservation(15, 1, 301, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    addReservation(15, 2, 302, QDate(2024, 3, 30), QDate(2024, 4, 1), 50.25_tk);
    addReservation(15, 3, 303, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    addReservation(15, 4, 304, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    database().exec("UPDATE reseSub SET Last_name = 'O''NEIL', First_name = 'ANN', PassportNo = 'XP22', "
                    "Nationality = 'IRELAND', Compay_Name = 'ACME', GuestTitle = 'MRS.', RegnoSecond = '7' "
                    "WHERE RegProof = '00000015-02'");
    addAdvance(1, "00000015-02", 1200, "Cash", "CA001");
    addAdvance(2, "00000015-03", 800, "Cash", "CA001");
    frmhotel2& f = takeOver("15");
    f.Combo2->setCurrentText("GROUP ROOM");
    f.Combo2_LostFocus();
    frmgrouproomRes& pick = form<frmgrouproomRes>();
    ASSERT_EQ(listed(pick.List1), QStringList({"302*", "303*", "304*"}));
    pick.cmdOk_Click();
    // Room 304 is taken by a walk-in at another desk after the pick.
    database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 304");
    database().exec("INSERT INTO Master (rcard, roomno, gust, lname) VALUES ('202403290009', 304, 1, 'OTHER')");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});

    for (const char* table : {"Master", "MasterSub"}) {
        SCOPED_TRACE(table);
        RecordSet m = database().query(QStringLiteral("SELECT * FROM %1 WHERE DD = 15 ORDER BY roomno").arg(table));
        ASSERT_EQ(m.rowCount(), 3);
        m.moveNext();  // 302
        EXPECT_EQ(m.integer("roomno"), 302);
        EXPECT_EQ(m.text("lname"), "O'NEIL");
        EXPECT_EQ(m.text("fname"), "ANN");
        EXPECT_EQ(m.text("Passport_No"), "XP22");
        EXPECT_EQ(m.text("nat"), "IRELAND");
        EXPECT_EQ(m.text("nameco"), "ACME");
        EXPECT_EQ(m.text("gname2"), "MRS.");
        EXPECT_EQ(m.text("room"), "SUITE");
        EXPECT_EQ(m.money("rate"), Money::parse("90.25"));
        EXPECT_EQ(m.money("taka"), Money::parse("4020"));  // 50.25 US$ at 80
        EXPECT_EQ(m.money("Total"), Money::parse("4020"));
        EXPECT_EQ(m.money("dis"), Money::parse("2"));
        EXPECT_EQ(m.money("discount"), Money::parse("7"));
        EXPECT_EQ(m.text("gtype"), "GROUP ROOM");
        m.moveNext();  // 303
        EXPECT_EQ(m.integer("roomno"), 303);
        EXPECT_EQ(m.text("lname"), "LAST3");
        EXPECT_EQ(m.money("dis"), Money());
        EXPECT_EQ(m.money("taka"), Money::parse("4000"));
    }
    const QString card302 = database().scalar("SELECT rcard FROM Master WHERE roomno = 302").toString();
    const QString card303 = database().scalar("SELECT rcard FROM Master WHERE roomno = 303").toString();
    EXPECT_NE(card302, card303);
    RecordSet moved = database().query("SELECT billno, roomno, credit FROM s1 ORDER BY roomno");
    ASSERT_EQ(moved.rowCount(), 2);
    EXPECT_EQ(moved.text("billno"), card302);
    EXPECT_EQ(moved.integer("roomno"), 302);
    EXPECT_EQ(moved.money("credit"), Money::parse("1200"));
    moved.moveNext();
    EXPECT_EQ(moved.text("billno"), card303);
    EXPECT_EQ(moved.money("credit"), Money::parse("800"));
    // The room taken meanwhile keeps its booking open and its own stay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000015-04' AND ar = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 304"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE status = 'GROUP ROOM'"), 3);
}
