// Groups of in-house rooms: the master room, its sub rooms, the release of
// unticked sub rooms, the add-sub-room window and the room separator.

#include "chartfixture.h"
#include "desktop/entry.h"
#include "roomchart/roomgroups.h"
#include "roomchart/windows/groupwindows.h"
#include "support/listclicks.h"
#include "support/readers.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::roomchart;

class Groups : public ChartTest {
protected:
    void prepare() override
    {
        ChartTest::prepare();
        for (int room : {101, 102, 103, 104, 105}) {
            addRoom(room);
            Stay s = stayIn(room);
            s.taka = 3000 + room;
            addStay(s);
            hotel::rooms::addOwnRoomGroupRow(database(), room);
        }
        database().exec("UPDATE tblRoomGroup SET fldCondition = 0");
    }
    frmInHouseGroupEdit& edit() { return form<frmInHouseGroupEdit>(); }
    QTreeWidgetItem* row(QTreeWidget* list, const QString& room)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == room)
                return list->topLevelItem(i);
        return nullptr;
    }
    void tick(QTreeWidget* list, const QStringList& rooms)
    {
        for (const QString& r : rooms)
            row(list, r)->setCheckState(0, Qt::Checked);
    }
    qint64 groupOf101() { return qint64(variantNumber(database().scalar("SELECT MasterNo FROM GroupMaster WHERE RoomNo = 101"))); }
};

TEST_F(Groups, AClerkSavesAMasterRoomAndThreeSubRoomsAtOneRent)
{
    frmInHouseGroupEdit& f = edit();
    EXPECT_TRUE(f.cmdSave->isHidden());
    EXPECT_TRUE(f.CheckMasterRoomRent->isChecked());
    f.cmdRefresh_Click();
    EXPECT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 5);
    EXPECT_EQ(row(f.lstViewInHouseGuest, "101")->text(2), "SMITH JOHN");
    QTreeWidgetItem* master = row(f.lstViewInHouseGuest, "101");
    master->setCheckState(0, Qt::Checked);
    f.lstViewInHouseGuest->setCurrentItem(master);
    f.txtMasterRRate->setText("2500");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"202403300101", "Master Room Saved"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 101 AND Guest = 1 AND Amount = 2500 "
                    "AND RegNo = '202403300101' AND CDate = ?",
                    {QDate(2024, 3, 28)}),
              1);
    EXPECT_EQ(text("SELECT gtype FROM Master WHERE roomno = 101"), "GROUP");
    EXPECT_EQ(count("SELECT taka FROM Master WHERE roomno = 101"), 2500);
    EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE roomno = 101"), "CLERK");  // who grouped it
    EXPECT_EQ(count("SELECT fldCondition FROM tblRoomGroup WHERE Room_No = 101"), 1);
    EXPECT_EQ(row(f.lstViewInHouseGuest, "101"), nullptr);
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit WHERE fldAction = 'Save Master : 101'"), "Total Sub Room List : 4");

    f.Check1->setChecked(true);
    f.Check1_Click();
    EXPECT_FALSE(f.txtGroupRate->isHidden());
    f.txtGroupRate->setText("1500");
    tick(f.lstViewInHouseGuest, {"102", "103", "104"});
    prompts.clear();
    f.cmdSub_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"All Selected sub rooms are saved successfully"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = ? AND DGuest = 1 AND DAmount = 1500", {groupOf101()}),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno IN (102, 103, 104) AND taka = 1500 AND gtype = 'GROUP'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No IN (102, 103, 104) AND status = 'GROUP' AND gust = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno IN (101, 102, 103, 104) AND CheckOutBy = 'CLERK'"), 4);
    EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE roomno = 105"), "N/A");  // not grouped
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit WHERE fldAction = 'Save Sub'"), "Master : 101, Total Sub Room List : 4");
    EXPECT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 1);  // only 105 is free now
    EXPECT_FALSE(f.cmdSub->isEnabled());

    // The save is set-based: four rooms cost the statements of one.
    database().exec("DELETE FROM GroupDetails");
    database().resetStatementCount();
    ASSERT_EQ(saveSubRooms(database(), clerk(), 101, {102}, Money::fromTaka(1500), true, 4).kind, GroupResult::Saved);
    const qint64 oneRoom = database().statementCount();
    database().exec("DELETE FROM GroupDetails");
    database().resetStatementCount();
    ASSERT_EQ(saveSubRooms(database(), clerk(), 101, {102, 103, 104, 105}, Money::fromTaka(1500), true, 4).kind, GroupResult::Saved);
    EXPECT_EQ(database().statementCount(), oneRoom);
}

// The four ways of the two options, on a sub room's row and stay.
TEST_F(Groups, TheGroupRentAndTheTransferMarkDecideTheSubRoomsRentAndType)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    EXPECT_EQ(count("SELECT Amount FROM GroupMaster"), 3101);  // the stay's registered rent
    const struct {
        int room;
        bool groupRent, transfer;
        int rent;
        const char* type;
    } cases[] = {{102, true, true, 1500, "GROUP"}, {103, true, false, 1500, "WALK-IN"},
                 {104, false, true, 3104, "GROUP"}, {105, false, false, 3105, "WALK-IN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const std::optional<Money> rent = c.groupRent ? std::optional<Money>(Money::fromTaka(1500)) : std::nullopt;
        ASSERT_EQ(saveSubRooms(database(), clerk(), 101, {c.room}, rent, c.transfer, 1).kind, GroupResult::Saved);
        EXPECT_EQ(count("SELECT DAmount FROM GroupDetails WHERE DRoomNo = ?", {c.room}), c.rent);
        EXPECT_EQ(count("SELECT taka FROM Master WHERE roomno = ?", {c.room}), c.rent);
        EXPECT_EQ(text("SELECT gtype FROM Master WHERE roomno = ?", {c.room}), c.type);
        EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = ?", {c.room}), "GROUP");
    }
}

// A room grouped on another workstation since the list was read: nothing of
// this save stays, not even the rooms before it.
TEST_F(Groups, NoPartOfAGroupIsSavedWhenOneRoomIsNoLongerFree)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    connectAgain()->exec("INSERT INTO GroupDetails VALUES(77, 104, ?, 1, 100, 'x')", {QDate(2024, 3, 30)});
    const GroupResult r = saveSubRooms(database(), clerk(), 101, {102, 103, 104}, std::nullopt, true, 4);
    EXPECT_EQ(r.kind, GroupResult::NotFree);
    EXPECT_EQ(r.room, 104);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo <> 77"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gtype = 'GROUP'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE status = 'GROUP'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Save Sub'"), 0);

    EXPECT_EQ(saveSubRooms(database(), clerk(), 105, {102}, std::nullopt, true, 1).kind, GroupResult::NoGroup);
    EXPECT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::NotFree);
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 105");
    EXPECT_EQ(saveMasterRoom(database(), clerk(), 105, std::nullopt).kind, GroupResult::NoStay);
}

TEST_F(Groups, TheMasterSaveAsksForItsRentAndForATickedRoom)
{
    frmInHouseGroupEdit& f = edit();
    f.cmdRefresh_Click();
    f.lstViewInHouseGuest->setCurrentItem(row(f.lstViewInHouseGuest, "102"));
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please Select The Master Room ..."});
    row(f.lstViewInHouseGuest, "102")->setCheckState(0, Qt::Checked);
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"202403300102", "Please Insert The Master Room Rent..."}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster"), 0);

    f.CheckMasterRoomRent->setChecked(false);
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(f.txtMasterRRate->text(), "3102");
    EXPECT_EQ(count("SELECT Amount FROM GroupMaster WHERE RoomNo = 102"), 3102);

    prompts.clear();
    f.cmdSub->setEnabled(true);
    f.Check1->setChecked(true);
    f.txtGroupRate->clear();
    f.cmdSub_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please Insert The Group Room Rent..."});
}

TEST_F(Groups, EditSubListsTheGroupAndUpdateReleasesTheUnticked)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    ASSERT_EQ(saveSubRooms(database(), clerk(), 101, {102, 103, 104}, std::nullopt, true, 4).kind, GroupResult::Saved);
    const qint64 group = groupOf101();
    frmInHouseGroupEdit& f = edit();
    f.cmdEdit_Click();
    EXPECT_TRUE(f.cmdEdit->isHidden());
    frmSearchGroupRoom& search = form<frmSearchGroupRoom>();
    // The master room is named by its digits alone: "101abc" or "1,01" is no
    // room 101 (nor room 1), refused naming the box, kept as typed.
    for (const char* typed : {"101abc", "1,01", "101.9", "-101"}) {
        SCOPED_TRACE(typed);
        search.txtSearchMaster->setText(typed);
        prompts.clear();
        search.cmdOk_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Master Room No must be a number from 1 to 32767, without decimals ...!!!"});
        EXPECT_EQ(search.txtSearchMaster->text(), typed);
        EXPECT_TRUE(entry::isMarkedRefused(search.txtSearchMaster));
        EXPECT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 0);
    }
    search.txtSearchMaster->setText("101");
    search.cmdOk_Click();
    ASSERT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 3);
    EXPECT_EQ(row(f.lstViewInHouseGuest, "103")->checkState(0), Qt::Checked);
    EXPECT_EQ(row(f.lstViewInHouseGuest, "103")->text(1), "DELUXE");
    EXPECT_EQ(f.txtMasterRoom->text(), "101");
    EXPECT_FALSE(f.cmdEdit->isEnabled());

    row(f.lstViewInHouseGuest, "102")->setCheckState(0, Qt::Unchecked);
    row(f.lstViewInHouseGuest, "104")->setCheckState(0, Qt::Unchecked);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Unchecked sub room Update successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = 100 AND DGuest = 0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = ? AND DGuest = 1 AND DRoomNo = 103", {group}), 1);
    EXPECT_EQ(text("SELECT gtype FROM Master WHERE roomno = 102"), "GROUP");  // the stay is left as it was
    EXPECT_EQ(text("SELECT fldAction FROM tblAudit WHERE fldAction LIKE 'Update Sub Rooms%'"),
              "Update Sub Rooms, Master : 101");
    EXPECT_FALSE(f.cmdUpdate->isEnabled());

    f.lstViewInHouseGuest->clear();
    prompts.clear();
    f.cmdUpdate->setEnabled(true);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"First Select Sub Room"});
}

// Each fill of the in-house list leaves it standing on its first line, as
// the list control the form was built on did: "&Save The Master Room"
// pressed right after it takes that row (refused while it is unticked, the
// room typed in "Master Room :" not taken over it), and no click was
// heard (the master room box is not filled by the fill).
TEST_F(Groups, EachFillOfTheInHouseListStandsOnItsFirstLineForTheSaveRightAfterIt)
{
    frmInHouseGroupEdit& f = test::openForm<frmInHouseGroupEdit>();
    const auto standsOn = [&](const char* room) {
        const QTreeWidgetItem* current = f.lstViewInHouseGuest->currentItem();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->text(0), QString::fromLatin1(room));
        EXPECT_TRUE(current->isSelected());
        EXPECT_EQ(f.lstViewInHouseGuest->selectedItems().size(), 1);
    };
    {
        SCOPED_TRACE("Click for Guest List");
        QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
        hotel::test::settle();
        standsOn("101");
        EXPECT_TRUE(f.txtMasterRoom->text().isEmpty());
        f.txtMasterRoom->setText("103");
        f.txtMasterRRate->setText("2500");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(prompts.texts(), QStringList{"Please Select The Master Room ..."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster"), 0);
    }
    {
        SCOPED_TRACE("the master room saved");
        row(f.lstViewInHouseGuest, "101")->setCheckState(0, Qt::Checked);
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(prompts.texts(), (QStringList{"202403300101", "Master Room Saved"}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 101"), 1);
        standsOn("102");
    }
    {
        SCOPED_TRACE("the sub rooms saved");
        tick(f.lstViewInHouseGuest, {"102", "103"});
        f.lstViewInHouseGuest->setCurrentItem(row(f.lstViewInHouseGuest, "105"));
        prompts.clear();
        QTest::mouseClick(f.cmdSub, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(prompts.texts(), QStringList{"All Selected sub rooms are saved successfully"});
        standsOn("104");
        EXPECT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 2);
    }
    {
        SCOPED_TRACE("Edit Sub's search");
        f.cmdEdit_Click();
        frmSearchGroupRoom& search = form<frmSearchGroupRoom>();
        search.txtSearchMaster->setText("101");
        prompts.clear();
        search.cmdOk_Click();
        hotel::test::settle();
        ASSERT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 2);
        standsOn("102");
    }
}

// Released rows carry the group number 100; a real group numbered 100 lists
// only its own active rows.
TEST_F(Groups, AGroupNumberedOneHundredNeverTakesReleasedRows)
{
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest, CDate, Amount, RegNo) VALUES(100, 101, 1, ?, 0, 'm')",
                    {QDate(2024, 3, 28)});
    database().exec("INSERT INTO GroupDetails VALUES(100, 102, ?, 1, 1000, '202403300102')", {QDate(2024, 3, 28)});
    database().exec("INSERT INTO GroupDetails VALUES(100, 103, ?, 0, 1000, '202403300103')", {QDate(2024, 3, 1)});
    RecordSet rs = subRoomsOf(database(), 100);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer(1), 102);
    EXPECT_EQ(rs.text(3), "SMITH JOHN");
}

TEST_F(Groups, AddSubRoomsJoinsTheGroupWithTheirOwnRentsOnly)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    frmAddsubroom& f = form<frmAddsubroom>();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cmdadd_Click();
    EXPECT_EQ(f.lstSubroom->topLevelItemCount(), 4);
    tick(f.lstSubroom, {"102", "103"});
    f.txtmstRoom->setText("101");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "All Selected sub room saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE MasterNo = ? AND DGuest = 1", {groupOf101()}), 2);
    EXPECT_EQ(count("SELECT DAmount FROM GroupDetails WHERE DRoomNo = 103"), 3103);
    // The sub row whole: the group, the room, the stay's registration date, in
    // the group, the stay's registered rent and its card.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM GroupDetails WHERE DRoomNo = 103"),
              QStringList{QStringLiteral("masterno=%1 | droomno=103 | dcdate=%2 | dguest=1 | damount=3103 | regno=%3")
                              .arg(groupOf101())
                              .arg(text("SELECT date FROM Master WHERE roomno = 103"),
                                   text("SELECT rcard FROM Master WHERE roomno = 103"))});
    EXPECT_EQ(text("SELECT gtype FROM Master WHERE roomno = 102"), "WALK-IN");
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 102"), "WALK-IN");
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Add New Sub Room Form'"), "Total Sub Rooms : 4");
    EXPECT_EQ(f.lstSubroom->topLevelItemCount(), 2);  // only the rooms still free

    // Cancel, then Save with an empty list: no rows, the message and an audit row of 0.
    f.cmdCancel_Click();
    f.txtmstRoom->setText("101");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "All Selected sub room saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'Total Sub Rooms : 0'"), 1);

    f.txtmstRoom->setText("105");
    tick(f.lstSubroom, {"104"});
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The room # 105 is no master room of a group...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 104"), 0);
}

// The add-sub-room window as the clerk works it by its letters: "&Add" fills
// the list and sends him to the master room; "&Save" with it empty asks for
// it, with no title and no icon, writing nothing; a room ticked by Space and
// saved writes its row and one audit row read back whole, and the window
// stands as after "&Add", the box emptied.
TEST_F(Groups, AddSubRoomsByTheKeysAsksForTheMasterAndAuditsTheSaveWhole)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    seed("DELETE FROM tblAudit");
    QMainWindow main;
    hotel::test::showWorkingArea(main);
    frmAddsubroom& f = hotel::test::openForm<frmAddsubroom>();
    QApplication::setActiveWindow(f.window());
    f.cmdadd->setFocus();
    hotel::test::settle();
    auto letter = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        hotel::test::settle();
    };
    letter(Qt::Key_A);
    ASSERT_EQ(QApplication::focusWidget(), f.txtmstRoom);
    ASSERT_EQ(f.lstSubroom->topLevelItemCount(), 4);
    letter(Qt::Key_S);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Select The Master Room...");
    EXPECT_EQ(prompts.shown()[0].title, "");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::None);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    QTest::keyClicks(f.txtmstRoom, "101");
    f.lstSubroom->setFocus();
    f.lstSubroom->setCurrentItem(row(f.lstSubroom, "103"));
    QTest::keyClick(f.lstSubroom, Qt::Key_Space);
    ASSERT_EQ(row(f.lstSubroom, "103")->checkState(0), Qt::Checked);
    prompts.clear();
    letter(Qt::Key_S);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "All Selected sub room saved successfully");
    EXPECT_EQ(prompts.shown()[0].title, "Save");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 103 AND DGuest = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails"), 1);
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
              QStringList{"flddetails=Add New Sub Room Form | fldaction=New Master Room Add : 101 | flddate="
                          + hotel::variantText(QVariant(G().BusinessDate)) + " | flduser=CLERK | fldwhat=Total Sub Rooms : 4"});
    EXPECT_FALSE(f.cmdadd->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdCancel->isEnabled());
    EXPECT_TRUE(f.txtmstRoom->isEnabled());
    EXPECT_EQ(f.txtmstRoom->text(), "");
    EXPECT_EQ(f.lstSubroom->topLevelItemCount(), 3);
    EXPECT_EQ(row(f.lstSubroom, "103"), nullptr);
}

TEST_F(Groups, TheRoomSeparatorMarksASubRoomSingleOrCouple)
{
    frmRoomListAdditional& f = form<frmRoomListAdditional>();
    ASSERT_EQ(f.List1->count(), 5);
    EXPECT_TRUE(f.List1->item(0)->text().startsWith("101    62.5       DELUXE"));
    ASSERT_EQ(f.List2->count(), 1);
    f.cmdMakeCupple_Click();
    EXPECT_EQ(prompts.lastText(), "Select the sub room #...!!!");
    f.List2->setCurrentRow(0);
    f.List2_Click();
    f.cmdMakeSingle_Click();
    EXPECT_EQ(prompts.lastText(), "Converted the room #101 into single room...!!!");
    EXPECT_EQ(count("SELECT fldCondition FROM tblRoomGroup WHERE Room_No = 101"), 1);
    EXPECT_FALSE(f.cmdMakeSingle->isEnabled());
    f.List2_Click();
    f.cmdMakeCupple_Click();
    EXPECT_EQ(prompts.lastText(), "Converted the room #101 into couple room...!!!");
    EXPECT_EQ(count("SELECT fldCondition FROM tblRoomGroup WHERE Room_No = 101"), 0);

    // The arrow keys choose as a click does; the sub room chosen stays
    // while another room's sub rooms are listed.
    QTest::keyClick(f.List1, Qt::Key_Down);
    ASSERT_EQ(f.List2->count(), 1);
    EXPECT_EQ(f.List2->item(0)->text(), "102");
    EXPECT_EQ(f.txtRoomNo->text(), "101");
    f.List2->setCurrentRow(-1);
    QTest::keyClick(f.List2, Qt::Key_Down);
    EXPECT_EQ(f.txtRoomNo->text(), "102");
    EXPECT_TRUE(f.cmdMakeSingle->isEnabled());
}

// The sub-room box typed by the clerk is a room's digits alone: anything
// else is refused naming the box, marks no room and keeps the text; a room
// typed in plain digits is marked as a picked one is.
TEST_F(Groups, TheSeparatorsTypedSubRoomIsItsDigitsAlone)
{
    QMainWindow main;
    hotel::test::showWorkingArea(main);
    frmRoomListAdditional& f = hotel::test::openForm<frmRoomListAdditional>();
    const QString refusal = "Sub Room must be a number from 1 to 32767, without decimals ...!!!";
    for (const char* typed : {"102abc", "1,02", "102.0", "-102", "abc"}) {
        SCOPED_TRACE(typed);
        f.txtRoomNo->clear();
        QTest::keyClicks(f.txtRoomNo, typed);
        prompts.clear();
        QTest::mouseClick(f.cmdMakeSingle, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_EQ(f.txtRoomNo->text(), typed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup WHERE fldCondition <> 0"), 0);
        EXPECT_TRUE(f.cmdMakeSingle->isEnabled());
    }
    f.txtRoomNo->clear();
    QTest::keyClicks(f.txtRoomNo, "102");
    prompts.clear();
    QTest::mouseClick(f.cmdMakeSingle, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Converted the room #102 into single room...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup WHERE fldCondition = 1 AND Room_No = 102"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup WHERE fldCondition <> 0"), 1);
}

// Tab into the sub rooms marks their first line but chooses none: after a
// mark the buttons stay off and the room chosen stays until a line is
// chosen by a click, an arrow or Space.
TEST_F(Groups, TabIntoTheSubRoomsChoosesNone)
{
    QMainWindow main;
    hotel::test::showWorkingArea(main);
    frmRoomListAdditional& f = hotel::test::openForm<frmRoomListAdditional>();
    QApplication::setActiveWindow(f.window());
    f.List1->setFocus();
    QTest::keyClick(f.List1, Qt::Key_Down);  // room 102, whose sub room is 102
    ASSERT_EQ(f.List2->count(), 1);
    QTest::keyClick(f.List1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.List2);
    EXPECT_EQ(f.txtRoomNo->text(), "");
    f.cmdMakeSingle->setEnabled(false);
    QTest::keyClick(f.List2, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_FALSE(f.cmdMakeSingle->isEnabled());
    QTest::keyClick(f.List2, Qt::Key_Space);
    EXPECT_EQ(f.txtRoomNo->text(), "102");
    EXPECT_TRUE(f.cmdMakeSingle->isEnabled());
}

// Each rent box takes Taka in whole poisa: a text that is none is refused
// naming the box and nothing is written, never stored as another amount
// ("2500.555" as 2500.56, "2500abc" as 2500); an empty box has its own word.
TEST_F(Groups, ATypedRentIsTakaInWholePoisaOrRefusedNamingItsBox)
{
    const QString master = "Master Room Rent must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!";
    const QString group = "Group Room Rent must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!";
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused
    } cases[] = {{"1500", "1500"},  {" 2500.50 ", "2500.5"}, {"0", "0"},         {"1,500", "1500"},
                 {"", nullptr},     {"-100", nullptr},       {"abc", nullptr},   {"2500abc", nullptr},
                 {"2500.555", nullptr}, {"1e9", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        database().exec("DELETE FROM GroupDetails");
        database().exec("DELETE FROM GroupMaster");
        forms::unloadAll();
        frmInHouseGroupEdit& f = hotel::test::openForm<frmInHouseGroupEdit>();
        QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
        hotel::test::tickRows(f.lstViewInHouseGuest, {"101"});
        QTest::keyClicks(f.txtMasterRRate, c.typed);
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        const QString empty = "Please Insert The Master Room Rent...";
        if (c.stored) {
            EXPECT_EQ(prompts.lastText(), "Master Room Saved");
            EXPECT_EQ(Money::fromSql(database().scalar("SELECT Amount FROM GroupMaster WHERE RoomNo = 101")), hotel::test::amount(c.stored));
        } else {
            EXPECT_EQ(prompts.lastText(), QString(c.typed).isEmpty() ? empty : master);
            EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster"), 0);
            EXPECT_EQ(f.txtMasterRRate->text(), c.typed);  // left for the clerk to correct
            EXPECT_EQ(f.focusWidget(), f.txtMasterRRate);
            continue;
        }
        // The same text as the one rent of the sub rooms.
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QTest::keyClicks(f.txtGroupRate, c.typed);
        hotel::test::tickRows(f.lstViewInHouseGuest, {"102"});
        prompts.clear();
        QTest::mouseClick(f.cmdSub, Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), "All Selected sub rooms are saved successfully");
        EXPECT_EQ(Money::fromSql(database().scalar("SELECT DAmount FROM GroupDetails WHERE DRoomNo = 102")), hotel::test::amount(c.stored));
    }
    // The group rent's refusals, after a master saved at its own rent.
    for (const char* typed : {"", "2500.555", "2500abc"}) {
        SCOPED_TRACE(typed);
        database().exec("DELETE FROM GroupDetails");
        database().exec("DELETE FROM GroupMaster");
        forms::unloadAll();
        frmInHouseGroupEdit& f = hotel::test::openForm<frmInHouseGroupEdit>();
        QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
        hotel::test::tickRows(f.lstViewInHouseGuest, {"101"});
        QTest::keyClicks(f.txtMasterRRate, "2500");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QTest::keyClicks(f.txtGroupRate, typed);
        hotel::test::tickRows(f.lstViewInHouseGuest, {"102"});
        prompts.clear();
        QTest::mouseClick(f.cmdSub, Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), QString(typed).isEmpty() ? QString("Please Insert The Group Room Rent...") : group);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails"), 0);
        EXPECT_EQ(f.focusWidget(), f.txtGroupRate);
    }
}

// A master room typed into either window is its digits alone: "101abc"
// names no room 101, so no sub room joins 101's group under it.
TEST_F(Groups, ATypedMasterRoomIsItsDigitsAlone)
{
    ASSERT_EQ(saveMasterRoom(database(), clerk(), 101, std::nullopt).kind, GroupResult::Saved);
    const QString refusal = "Master Room must be a number from 1 to 32767, without decimals ...!!!";
    for (const char* typed : {"101abc", "1,01", "101.0", "-101"}) {
        SCOPED_TRACE(typed);
        forms::unloadAll();
        frmInHouseGroupEdit& edit = hotel::test::openForm<frmInHouseGroupEdit>();
        QTest::mouseClick(edit.cmdRefresh, Qt::LeftButton);
        hotel::test::tickRows(edit.lstViewInHouseGuest, {"102"});
        QTest::keyClicks(edit.txtMasterRoom, typed);
        prompts.clear();
        QTest::mouseClick(edit.cmdSub, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_EQ(edit.txtMasterRoom->text(), typed);

        frmAddsubroom& add = hotel::test::openForm<frmAddsubroom>();
        QTest::mouseClick(add.cmdadd, Qt::LeftButton);
        hotel::test::tickRows(add.lstSubroom, {"103"});
        QTest::keyClicks(add.txtmstRoom, typed);
        prompts.clear();
        QTest::mouseClick(add.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_EQ(add.txtmstRoom->text(), typed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction IN ('Save Sub') OR fldDetails = 'Add New Sub Room Form'"), 0);
    }
}

// Ticks the clerk placed before the master save stay on their own rooms when
// the list is built again without the master room (every row below the
// master moves up one), and the sub-room save takes exactly those rooms.
TEST_F(Groups, TicksStayWithTheirRoomsWhenTheListIsBuiltAgainWithoutTheMaster)
{
    struct Case {
        QString master;
        QStringList ticked;
    };
    const Case cases[] = {
        {"101", {"102", "103"}},         // the master above every tick
        {"103", {"102", "105"}},         // one tick above the master, one below
        {"102", {"103", "104", "105"}},  // every row below the master ticked
        {"105", {"101"}},                // the master last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master.toStdString());
        database().exec("DELETE FROM GroupDetails");
        database().exec("DELETE FROM GroupMaster");
        forms::unloadAll();
        frmInHouseGroupEdit& f = hotel::test::openForm<frmInHouseGroupEdit>();
        QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
        hotel::test::tickRows(f.lstViewInHouseGuest, c.ticked);
        hotel::test::tickRows(f.lstViewInHouseGuest, {c.master});  // the master ticked last, and selected
        QTest::keyClicks(f.txtMasterRRate, "2500");
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        ASSERT_EQ(prompts.lastText(), "Master Room Saved");
        EXPECT_EQ(hotel::test::listedRow(f.lstViewInHouseGuest, c.master), nullptr);
        EXPECT_EQ(hotel::test::tickedTexts(f.lstViewInHouseGuest), c.ticked);
        QTest::mouseClick(f.cmdSub, Qt::LeftButton);
        ASSERT_EQ(prompts.lastText(), "All Selected sub rooms are saved successfully");
        QStringList stored;
        RecordSet rows = database().query("SELECT d.DRoomNo FROM GroupDetails d, GroupMaster g WHERE d.MasterNo = g.MasterNo "
                                          "AND g.RoomNo = ? AND d.DGuest = 1 ORDER BY d.DRoomNo",
                                          {c.master.toInt()});
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            stored << rows.text("DRoomNo");
        EXPECT_EQ(stored, c.ticked);
        // The rest of the house still free and unticked.
        EXPECT_EQ(hotel::test::tickedTexts(f.lstViewInHouseGuest), QStringList());
        EXPECT_EQ(f.lstViewInHouseGuest->topLevelItemCount(), 5 - 1 - int(c.ticked.size()));
        // Back to the rooms' own state for the next case.
        database().exec("UPDATE Master SET gtype = 'WALK-IN'");
    }
}
