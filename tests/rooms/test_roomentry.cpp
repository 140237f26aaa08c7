/*
 * Drives the room master window against a test database and checks its boxes, buttons and messages
 * and the rows it leaves in rlist, Cto1 and tblRoomGroup. Some tests call the window's handlers
 * directly, others send keys and clicks. Answers to its questions are queued in prompts before the
 * handler runs, and what was shown is read from prompts afterwards. A save creates the room, its
 * 29 routing rows and its sub-room row; an update resets the routing of a vacant room only, and a
 * delete removes all three kinds. form<>() hands out the same window again, so state carries over
 * between calls within a test.
 */
#include "roomfixture.h"

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "rooms/windows/frmroomentry.h"
#include "rooms/windows/frmroomtype.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>

using namespace hotel;
using ui::Answer;
using ui::Icon;

// Gives each test a signed-in clerk, a dollar rate of 85 and one type, DELUXE at 100 dollars. The
// usual expected rent follows from these: 100 x 85 = 8500 Taka.
class RoomEntry : public RoomTest {
protected:
    void prepare() override
    {
        // The base set-up comes first because the calls after it write to the database. The user
        // id is what a saved room carries in CreatedBy.
        RoomTest::prepare();
        G().UserId = QStringLiteral("CLERK");
        setDollarRate(85);
        addType("DELUXE", 100, "DLX", 120);
    }

    // New, then the fields as the operator fills them: the type box is
    // entered (its list refilled) and left (rents taken from the type).
    frmroomentry& enterRoom(const QString& no, const QString& type, const QString& desc = {})
    {
        frmroomentry& f = form<frmroomentry>();
        // The order matters. New empties the number, rent and description boxes, so it precedes
        // the texts; GotFocus empties the type box, so the type is set after it; LostFocus looks
        // the type up and fills both rents, so a test that wants other rents sets them once this
        // has returned. Nothing is saved here.
        f.cmdNew_Click();
        f.Text1->setText(no);
        f.cboRoom_GotFocus();
        f.cboRoom->setEditText(type);
        f.cboRoom_LostFocus();
        f.Text4->setText(desc);
        return f;
    }

    // Selects every column because callers read cells by position as well as by name; a number
    // without a room gives zero rows.
    RecordSet room(int no) { return database().query("SELECT * FROM rlist WHERE Room_No = ?", {no}); }
};

// The save and update tests read cells by position, so the column order is a rule of its own.
// Positions count from 1 here and from 0 in a RecordSet: status is 18 in this list and text(17) in
// those tests.
TEST_F(RoomEntry, StoredColumnOrderOfTheRoomTables)
{
    const QStringList rlist = database().query("SELECT * FROM rlist").columns();
    // An assertion that stops the test, since the loop below reads up to index 17 and a shorter
    // list would be read past its end.
    ASSERT_GE(rlist.size(), 18);
    const QList<std::pair<int, QString>> named = {{1, "Room_No"},   {4, "Room_Type"}, {6, "Drate"},
                                                  {10, "Rent_taka"}, {12, "gust"},    {16, "roomdesc"},
                                                  {18, "status"}};
    for (const auto& [pos, name] : named)
        EXPECT_EQ(rlist.at(pos - 1).toLower(), name.toLower()) << pos;
    // For these columns only their presence is checked, so they may stand anywhere in the table.
    for (const char* c : {"Drate2", "Drate3", "Rent2", "Rent3", "durfrom", "durto", "rmarks", "FrontRemarks",
                          "FrontID", "extra", "Passport_No"})
        EXPECT_TRUE(rlist.contains(QString(c), Qt::CaseInsensitive)) << c;
    // Later tests insert into Cto1 without naming columns, as in VALUES('ROOM', 1, 103), and
    // depend on this order: group, routing, room.
    EXPECT_EQ(database().query("SELECT * FROM Cto1").columns().join(',').toLower(), "sername,cto,roomno");
    EXPECT_EQ(database().query("SELECT * FROM type").columns().join(',').toLower(), "roomno_type,rate,shortname,rate2");
    RecordSet srt2 = database().query("SELECT * FROM srt2");
    EXPECT_EQ(srt2.columns().join(',').toLower(), "service,tax,rate");
    // setDollarRate only updates, so srt2 must come with its row or the window would have no rate
    // to work with.
    EXPECT_EQ(srt2.rowCount(), 1);
}

TEST_F(RoomEntry, TheTypeFillsTheRentsAtTheDollarRate)
{
    frmroomentry& f = enterRoom("101", "DELUXE", "Sea view");
    EXPECT_EQ(f.Text3->text(), "100");
    EXPECT_EQ(f.Text2->text(), "8500");
    EXPECT_EQ(f.txtType->text(), "DLX");

    // Entering the box again empties it; rents typed afterwards stay.
    f.cboRoom_GotFocus();
    EXPECT_EQ(f.cboRoom->currentText(), "");
    // The list was already filled once by enterRoom. A refill that added to it instead of
    // replacing it would give 2 here.
    EXPECT_EQ(f.cboRoom->count(), 1);
    f.cboRoom->setEditText("DELUXE");
    // Setting a text looks nothing up, so the 90 holds until LostFocus takes the rent from the
    // type again.
    f.Text3->setText("90");
    EXPECT_EQ(f.Text3->text(), "90");
    // ... until the type box is passed through again.
    f.cboRoom_LostFocus();
    EXPECT_EQ(f.Text3->text(), "100");
    // New empties the room's boxes; the type's short name stays until a
    // type is chosen again.
    f.cmdNew_Click();
    for (QLineEdit* e : {f.Text1, f.Text2, f.Text3, f.Text4})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(f.txtType->text(), "DLX");

    // A name of no type leaves the rents as they are, and has no short
    // name: DELUXE's is not stored with it.
    f.Text1->setText("102");
    // 77 x 85 = 6545, but both figures are typed by hand: an unknown type works out no rent, and
    // must not empty the boxes either.
    f.Text3->setText("77");
    f.Text2->setText("6545");
    f.cboRoom->setEditText("NO SUCH TYPE");
    f.cboRoom_LostFocus();
    EXPECT_EQ(f.Text3->text(), "77");
    EXPECT_EQ(f.txtType->text(), "");
    f.cmdSave_Click();
    RecordSet r = room(102);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text("Room_Type"), "NO SUCH TYPE");
    EXPECT_EQ(r.text("ShortName"), "");
    // An unknown type's short name is stored as an empty text, so a query for ShortName IS NULL
    // would not find this room.
    EXPECT_FALSE(r.value("ShortName").isNull());
}

// The Taka rent worked out from the type's rate keeps every decimal of the
// product, as its box takes it: the room is saved, and modified, as shown.
TEST_F(RoomEntry, TheTakaRentAtAnOddDollarRateIsSavedAndModifiedAsShown)
{
    // The rate has to change before enterRoom, which works the rent out when it leaves the type
    // box: 62.5 x 117.35 = 7334.375, one decimal more than an amount rounded to two places would
    // keep.
    setDollarRate(117.35_tk);
    database().exec("UPDATE type SET rate = 62.5 WHERE Roomno_type = 'DELUXE'");
    frmroomentry& f = enterRoom("101", "DELUXE");
    EXPECT_EQ(f.Text2->text(), "7334.375");
    prompts.clear();
    f.cmdSave_Click();
    // Both sides are compared as Money, so the form in which the database hands the number back
    // does not matter.
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT Rent_taka FROM rlist WHERE Room_No = 101")), *Money::parse("7334.375"));
    prompts.clear();
    // Queued ahead of the click, because cmdEdit_Click asks for the room number while it runs.
    prompts.type("101");
    f.cmdEdit_Click();
    EXPECT_EQ(f.Text2->text(), "7334.375");
    f.Text4->setText("Garden");
    prompts.clear();
    f.cmdUpdate_Click();
    // Update reads the Taka box again just as Modify filled it. If 7334.375 were refused as a
    // rent, the message would be found here and the description below would still be the old one.
    EXPECT_EQ(prompts.texts().filter("must be a number"), QStringList{});
    EXPECT_EQ(database().scalar("SELECT roomdesc FROM rlist WHERE Room_No = 101").toString(), "Garden");
}

TEST_F(RoomEntry, SaveCreatesTheRoomWithItsRoutingAndSubRoomRows)
{
    frmroomentry& f = enterRoom("101", "DELUXE", "Sea view");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");

    // Positions count from 0, in the order the column test pins down: 3 is Room_Type, 5 Drate, 9
    // Rent_taka, 11 gust, 15 roomdesc and 17 status.
    RecordSet r = room(101);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.integer(0), 101);
    EXPECT_EQ(r.text(1), "CLERK");
    EXPECT_TRUE(r.dateTime("CreatedAt").isValid());
    EXPECT_EQ(r.text(3), "DELUXE");
    EXPECT_EQ(r.number(5), 100);
    EXPECT_EQ(r.number(6), 0);
    EXPECT_EQ(r.number(9), 8500);
    EXPECT_EQ(r.integer(11), 0);
    EXPECT_EQ(r.integer(12), 0);
    EXPECT_EQ(r.text(14), "DLX");
    EXPECT_EQ(r.text(15), "Sea view");
    EXPECT_EQ(r.text(17), "OK");
    // Vacant and clean, and a real room, to the rest of the system.
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE status = 'Ok' AND gust = 0 AND extra <> 1"), 1);

    RecordSet cto = database().query("SELECT SERNAME, cto FROM Cto1 WHERE ROOMNO = 101");
    // One row for each routing group. Together with the comparison of the sorted names below, this
    // shows that no group is missing, doubled or foreign.
    ASSERT_EQ(cto.rowCount(), 29);
    QStringList groups;
    for (cto.moveFirst(); !cto.eof(); cto.moveNext()) {
        groups << cto.text(0);
        // A new room starts with every group on the guest's bill, which is cto 0.
        EXPECT_EQ(cto.integer(1), 0);
    }
    // The query has no ORDER BY, so the rows may come in any order and both lists are sorted
    // before they are compared.
    groups.sort();
    QStringList expected = rooms::routingGroups();
    expected.sort();
    EXPECT_EQ(groups, expected);
    // Only a copy was sorted above, so these two lines check the order the function itself gives.
    EXPECT_EQ(rooms::routingGroups().first(), "ROOM");
    EXPECT_EQ(rooms::routingGroups().last(), "Lake");
    // Group names are found whatever their letter case.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE SERNAME = 'Bev' AND ROOMNO = 101"), 1);

    // Read without a WHERE, so that a stray row for any other room would fail the count. The room
    // is its own sub room, 101 in both columns, with condition 1.
    RecordSet g = database().query("SELECT Room_No, fldRoomSub, fldCondition FROM tblRoomGroup");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.integer(0), 101);
    EXPECT_EQ(g.integer(1), 101);
    EXPECT_EQ(g.integer(2), 1);

    // After a save the window waits for New or Modify. Save is off and the boxes are empty, so
    // another click cannot send the same room again.
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdClose->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text4->text(), "");
}

TEST_F(RoomEntry, SaveNeedsNumberTypeAndRents)
{
    frmroomentry& f = form<frmroomentry>();
    f.cmdNew_Click();
    f.Text1->setText("101");
    f.cmdSave_Click();  // no type, no rents
    // Setting the text alone does not look the type up, which is why the rents are still empty at
    // the next Save.
    f.cboRoom->setEditText("DELUXE");
    f.cmdSave_Click();  // no rents
    f.Text3->setText("100");
    f.cmdSave_Click();  // no Taka rent
    // A missing field stops the save without a word, unlike a malformed number, which is refused
    // with a message. Save stays enabled so that the entry can be completed.
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    // With the type chosen the rents are filled and Save goes through.
    f.cboRoom_LostFocus();
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 1);
}

TEST_F(RoomEntry, ADuplicateRoomIsRefusedAndNothingIsWritten)
{
    enterRoom("101", "DELUXE", "Sea view").cmdSave_Click();
    // One group is put on the company's bill as a marker: if the refused save rewrote the routing
    // rows, companyRouted would fall from 1 to 0.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME = 'FOOD'");
    prompts.clear();

    frmroomentry& f = enterRoom("101", "DELUXE", "Other");
    // 55 differs from the stored 100, so a save that overwrote the room would show in Drate.
    f.Text3->setText("55");
    f.cmdSave_Click();
    // The first refusal is for the room row, the second for the routing rows, which exist as well.
    // The next test has a room without routing rows and gets only the first.
    EXPECT_EQ(prompts.texts(), (QStringList{"Sorry Room Already Exists", "Sorry Record Already Exists"}));
    EXPECT_EQ(prompts.shown().first().icon, Icon::Critical);
    EXPECT_EQ(prompts.shown().last().icon, Icon::Critical);
    EXPECT_EQ(prompts.shown().last().title, "");
    EXPECT_EQ(room(101).text(15), "Sea view");
    EXPECT_EQ(room(101).number(5), 100);
    EXPECT_EQ(routingRows(101), 29);
    EXPECT_EQ(companyRouted(101), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup"), 1);
    EXPECT_FALSE(f.cmdSave->isEnabled());  // until New
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_EQ(f.Text1->text(), "");
}

// A room that exists without its routing rows gets them, and its own
// sub-room row, at a Save of its number; the room row is left as it was.
TEST_F(RoomEntry, AnExistingRoomWithoutRoutingRowsGetsThemAtASaveOfItsNumber)
{
    // Written by SQL so that the room has no rows in Cto1 or tblRoomGroup. Its rent of 4000
    // differs from the 8500 the window will show, so the last count on rlist tells which of the
    // two was kept.
    database().exec("INSERT INTO rlist(Room_No, Room_Type, Rent_taka, gust, status) "
                    "VALUES(102, 'DELUXE', 4000, 0, 'OK')");
    frmroomentry& f = enterRoom("102", "DELUXE", "Other");
    f.cmdSave_Click();
    // One click gives both messages: the room row is refused, and the routing part then succeeds.
    EXPECT_EQ(prompts.texts(), (QStringList{"Sorry Room Already Exists", "Record has been saved successfully"}));
    EXPECT_EQ(routingRows(102), 29);
    EXPECT_EQ(companyRouted(102), 0);
    RecordSet g = database().query("SELECT fldRoomSub, fldCondition FROM tblRoomGroup WHERE Room_No = 102");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.integer(0), 102);
    EXPECT_EQ(g.integer(1), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 102 AND Rent_taka = 4000"), 1);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdClose->isEnabled());
}

TEST_F(RoomEntry, RoutingRowsLeftFromAnOldRoomAreNotInherited)
{
    // Rows a room of this number left behind: a company routing among them.
    database().exec("INSERT INTO Cto1 VALUES('ROOM', 1, 103)");
    database().exec("INSERT INTO Cto1 VALUES('FOOD', 1, 103)");
    // Sub room 104 and condition 0 both differ from what a new room must get, 103 and 1, so a
    // surviving row would be noticed.
    database().exec("INSERT INTO tblRoomGroup VALUES(103, 104, 0)");
    // rlist has no room 103, so the number counts as new. The two old routing rows must be
    // replaced and not added to: 29 rows are expected, not 31, and none of them with cto 1.
    enterRoom("103", "DELUXE").cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(routingRows(103), 29);
    EXPECT_EQ(companyRouted(103), 0);
    RecordSet g = database().query("SELECT fldRoomSub, fldCondition FROM tblRoomGroup WHERE Room_No = 103");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.integer(0), 103);
    EXPECT_EQ(g.integer(1), 1);
}

// The room number and the rents are read whole: a text that is no number of
// its box is refused naming it, and nothing is written (" 11 B" was room 11,
// "7267.5x" a rent of 7267.5).
TEST_F(RoomEntry, RoomNumbersAndRentsAreReadWholeAndRefusedNamingTheirBox)
{
    // refusal says which box must be named, room or taka; the loop turns it into the full message.
    struct Case {
        const char* room;
        const char* taka;
        const char* refusal;
    };
    const QString roomNo = "Room No must be a number from 1 to 32767, without decimals ...!!!";
    const QString taka = "Room Rent (Tk.) must be a number from 0 to 999999999999.99 ...!!!";
    // Each case spoils one box only, so the message can come from no other. 40000 is a whole
    // number but above 32767; 1e3 and 1,0,1 would be 1000 and 101 to a looser reading; 1e18 lies
    // beyond the largest rent the message allows.
    const Case cases[] = {
        {"ABC", "7267.5", "room"},   {" 11 B", "7267.5", "room"}, {"12.5", "7267.5", "room"},
        {"-5", "7267.5", "room"},    {"1e3", "7267.5", "room"},   {"NaN", "7267.5", "room"},
        {"inf", "7267.5", "room"},   {"1,0,1", "7267.5", "room"}, {"40000", "7267.5", "room"},
        {"101", "7267.5x", "taka"},  {"101", "1e18", "taka"},     {"101", "abc", "taka"},
        {"101", "NaN", "taka"},      {"101", "1,5,0", "taka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " / " + c.taka);
        frmroomentry& f = enterRoom(c.room, "DELUXE");
        // The rents are set after enterRoom, whose type lookup has just filled in 100 and 8500.
        // 85.5 is a valid dollar rent, so it never causes the refusal.
        f.Text3->setText("85.5");
        f.Text2->setText(c.taka);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{std::string(c.refusal) == "room" ? roomNo : taka});
        // No case may save anything, so the counts stay at 0 through the whole loop; a room
        // accepted by mistake would fail the rounds after it too.
        EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1"), 0);
        EXPECT_TRUE(f.cmdSave->isEnabled());  // the number can be corrected and saved
    }
    // Blanks around the numbers and grouped rents are no fault.
    frmroomentry& f = enterRoom(" 11 ", "DELUXE");
    f.Text3->setText("85.5");
    // The comma separates thousands here, so this is 7267.5. In the refused 1,5,0 the commas do
    // not mark off groups of three digits.
    f.Text2->setText("7,267.5");
    f.cmdSave_Click();
    RecordSet r = room(11);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.number(5), 85.5);
    EXPECT_EQ(r.number(9), 7267.5);
}

TEST_F(RoomEntry, DescriptionLeftEmptyIsNil)
{
    frmroomentry& f = enterRoom("101", "DELUXE");
    // The empty description becomes Nil when the box is left. enterRoom only sets its text, so the
    // leaving has to be played separately.
    entry::leave(f.Text4);
    EXPECT_EQ(f.Text4->text(), "Nil");
    f.cmdSave_Click();
    EXPECT_EQ(room(101).text("roomdesc"), "Nil");
    // Never entering the box stores an empty text.
    enterRoom("102", "DELUXE").cmdSave_Click();
    EXPECT_EQ(room(102).text("roomdesc"), "");
}

TEST_F(RoomEntry, ModifyAsksForTheRoomUntilFoundOrCancelled)
{
    enterRoom("101", "DELUXE", "Sea view").cmdSave_Click();
    // These rents differ from the type's 100 and 8500, so the checks below show that Modify loads
    // the stored row and does not take the rents from the type again.
    database().exec("UPDATE rlist SET Drate = 85.5, Rent_taka = 7267.5 WHERE Room_No = 101");
    prompts.clear();
    frmroomentry& f = form<frmroomentry>();

    // An empty answer (Cancel gives one too) does nothing.
    f.cmdEdit_Click();
    // The one entry is the question itself: with nothing queued the answer is empty, and no
    // not-found message follows.
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(f.cmdEdit->isEnabled());

    // Not found: OK asks again; a text that is no number finds nothing.
    prompts.clear();
    // The script is used up in this order: 999 and OK, abc and OK, then 101. That makes three
    // questions with two messages between them.
    prompts.type("999");
    prompts.answer(Answer::Ok);
    prompts.type("abc");
    prompts.answer(Answer::Ok);
    prompts.type("101");
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Enter the Room No Which You Want to Update", "Sorry Record Not Found..",
                                            "Enter the Room No Which You Want to Update", "Sorry Record Not Found..",
                                            "Enter the Room No Which You Want to Update"}));
    EXPECT_EQ(prompts.shown().at(0).title, "Message");
    EXPECT_EQ(f.Text1->text(), "101");
    EXPECT_EQ(f.cboRoom->currentText(), "DELUXE");
    EXPECT_EQ(f.Text3->text(), "85.5");
    EXPECT_EQ(f.Text2->text(), "7267.5");
    EXPECT_EQ(f.txtType->text(), "DLX");
    EXPECT_EQ(f.Text4->text(), "Sea view");
    // While a room is loaded only Update and Delete may act on it; Modify and Save are off.
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.Cmddelete->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());

    // Cancel on the not-found message gives up.
    prompts.clear();
    prompts.type("999");
    prompts.answer(Answer::Cancel);
    // The handler is called directly, so the disabled Modify button does not stand in the way. The
    // question and the not-found message make two entries; a third would mean that it asked again.
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.shown().size(), 2);
}

TEST_F(RoomEntry, UpdateRewritesTheRoomAndResetsTheRoutingOfAVacantRoom)
{
    addType("SUITE", 200, "STE", 250);
    enterRoom("101", "DELUXE", "Sea view").cmdSave_Click();
    // Every group goes on the company's bill and then one row is removed, leaving 28 rows with cto
    // 1. Update therefore has both to reset the routing and to put a missing group back.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101");
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = 'Lake'");
    prompts.clear();
    prompts.type("101");
    frmroomentry& f = form<frmroomentry>();
    f.cmdEdit_Click();
    f.cboRoom_GotFocus();
    EXPECT_EQ(f.cboRoom->currentText(), "");  // the type is chosen again
    f.cboRoom->setEditText("SUITE");
    f.cboRoom_LostFocus();
    f.Text4->setText("Garden");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    RecordSet r = room(101);
    EXPECT_EQ(r.text(3), "SUITE");
    EXPECT_EQ(r.number(5), 200);
    // 200 x 85 = 17000, the SUITE rate taken when the type box was left.
    EXPECT_EQ(r.number(9), 17000);
    EXPECT_EQ(r.text(14), "STE");
    EXPECT_EQ(r.text(15), "Garden");
    // All 29 groups are back with cto 0, which is right only because the room is vacant; the next
    // test has the same gap in an occupied room.
    EXPECT_EQ(routingRows(101), 29);
    EXPECT_EQ(companyRouted(101), 0);
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    // Delete stays available after an update, whereas a save turns it off.
    EXPECT_TRUE(f.Cmddelete->isEnabled());
}

TEST_F(RoomEntry, UpdateKeepsTheCompanyRoutingOfAStayInProgress)
{
    enterRoom("101", "DELUXE", "Sea view").cmdSave_Click();
    // Checked in, with room and food billed to the company.
    database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");
    // Two groups are on the company's bill and a third row is missing. Update may only fill the
    // gap: the total returns to 29 while the company's share stays at 2, where a full reset would
    // make it 0.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101 AND SERNAME IN ('ROOM', 'FOOD')");
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = 'Lake'");
    prompts.type("101");
    frmroomentry& f = form<frmroomentry>();
    f.cmdEdit_Click();
    f.Text4->setText("Renovated");
    f.cmdUpdate_Click();
    EXPECT_EQ(room(101).text("roomdesc"), "Renovated");
    EXPECT_EQ(room(101).integer("gust"), 1);
    EXPECT_EQ(room(101).text("status"), "WALK-IN");
    EXPECT_EQ(routingRows(101), 29);  // the missing group is back, on the guest bill
    EXPECT_EQ(companyRouted(101), 2);
    // count() returns whatever the scalar holds, so this compares the stored cto itself and not a
    // number of rows.
    EXPECT_EQ(count("SELECT cto FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = 'ROOM'"), 1);
}

TEST_F(RoomEntry, UpdateOfANumberThatHasNoRoomWritesNothing)
{
    enterRoom("101", "DELUXE", "Sea view").cmdSave_Click();
    prompts.clear();
    prompts.type("101");
    frmroomentry& f = form<frmroomentry>();
    f.cmdEdit_Click();
    // The number is changed after Modify has loaded 101, so Update looks for 555 and finds no
    // room. It must not create one, nor leave routing rows for a number without a room.
    f.Text1->setText("555");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found..");
    EXPECT_EQ(routingRows(555), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 1);
    // Update stays enabled, so the number can be put right and the update tried again.
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
}

TEST_F(RoomEntry, DeleteRefusesAnOccupiedRoom)
{
    enterRoom("101", "DELUXE").cmdSave_Click();
    // The status is still OK, so gust = 1 alone makes the room occupied for the delete.
    database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 101");
    prompts.clear();
    prompts.type("101");
    frmroomentry& f = form<frmroomentry>();
    f.cmdEdit_Click();
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry  Room Already In Use");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 1);
    EXPECT_EQ(routingRows(101), 29);
    // A refused delete also ends the editing: Update and Delete go off, and the room has to be
    // called up by Modify again.
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
}

TEST_F(RoomEntry, DeleteRemovesTheRoomWithItsRoutingAndSubRoomRows)
{
    enterRoom("101", "DELUXE").cmdSave_Click();
    enterRoom("102", "DELUXE").cmdSave_Click();
    // Puts all of 101's groups on the company's bill, so that the room created anew at the end
    // would give away any old row that had survived.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 101");
    frmroomentry& f = form<frmroomentry>();

    // No keeps everything.
    prompts.clear();
    prompts.type("101");
    prompts.answer(Answer::No);
    f.cmdEdit_Click();
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "Are You Sure.....?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 101"), 1);

    prompts.clear();
    prompts.type("101");
    prompts.answer(Answer::Yes);
    f.cmdEdit_Click();
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been deleted successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 101"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup WHERE Room_No = 101"), 0);
    EXPECT_EQ(routingRows(101), 0);
    EXPECT_EQ(routingRows(102), 29);  // other rooms untouched

    // Created anew, the number starts clean: guest bill, its own sub room.
    prompts.clear();
    enterRoom("101", "DELUXE").cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(routingRows(101), 29);
    EXPECT_EQ(companyRouted(101), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup WHERE Room_No = 101 AND fldRoomSub = 101"), 1);
}

// The clerk answers the question while another desk checks a guest into
// the room: the delete, which reads the room again under its lock, keeps it.
TEST_F(RoomEntry, ARoomOccupiedWhileTheDeleteQuestionWasOpenIsKept)
{
    enterRoom("101", "DELUXE").cmdSave_Click();
    // Passes every call on to the scripted prompter, but first runs meanwhile when the delete
    // question comes up. By then the window has already found the room vacant, so only a second
    // look after the answer can notice the change.
    struct CheckInMeanwhile : ui::Prompter {
        ui::ScriptedPrompter& script;
        std::function<void()> meanwhile;
        CheckInMeanwhile(ui::ScriptedPrompter& s, std::function<void()> m) : script(s), meanwhile(std::move(m)) {}
        Answer message(const QString& title, const QString& text, Icon icon, ui::Buttons buttons, Answer defaultButton,
                       const QString& detail) override
        {
            // std::exchange empties the function before it is called, so the check-in happens once
            // even if the question were asked again.
            if (text == QLatin1String("Are You Sure.....?") && meanwhile)
                std::exchange(meanwhile, nullptr)();
            return script.message(title, text, icon, buttons, defaultButton, detail);
        }
        QString input(const QString& title, const QString& prompt, const QString& initial) override
        {
            return script.input(title, prompt, initial);
        }
        int exec(QDialog& dialog) override { return script.exec(dialog); }
    } prompter(prompts, [this] {
        // The change comes over a second connection, as another desk's would, and not through the
        // one the test itself uses.
        auto other = connectAgain();
        other->exec("UPDATE rlist SET gust = 1 WHERE Room_No = 101");
    });
    ui::setPrompter(&prompter);
    prompts.clear();
    prompts.type("101");
    prompts.answer(Answer::Yes);
    frmroomentry& f = form<frmroomentry>();
    f.cmdEdit_Click();
    f.Cmddelete_Click();
    // prompter is a local of this test, so the scripted one has to be put back before it goes out
    // of scope; the pointer handed to setPrompter would otherwise dangle.
    ui::setPrompter(&prompts);
    // That the question appears shows the room passed the first check; the refusal after Yes comes
    // from the second.
    EXPECT_EQ(prompts.texts(), (QStringList{"Enter the Room No Which You Want to Update", "Are You Sure.....?",
                                            "Sorry  Room Already In Use"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 101"), 1);
    EXPECT_EQ(routingRows(101), 29);
    EXPECT_FALSE(f.Cmddelete->isEnabled());
}

TEST_F(RoomEntry, AFailedSaveLeavesNoPartOfTheRoom)
{
    // Without this table the sub-room row cannot be written and the save must throw. Any room or
    // routing row that went in before the failure has to be gone again, so the three writes stand
    // or fall together.
    database().exec("DROP TABLE tblRoomGroup");
    frmroomentry& f = enterRoom("101", "DELUXE");
    EXPECT_THROW(f.cmdSave_Click(), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1"), 0);
}

TEST_F(RoomEntry, RefreshAndTheButtonStates)
{
    frmroomentry& f = form<frmroomentry>();
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdcancle->isEnabled());
    EXPECT_TRUE(f.cmdRoomType->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    // Close starts disabled; Refresh turns it on, as a finished save does.
    EXPECT_FALSE(f.cmdClose->isEnabled());
    f.cmdNew_Click();
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.cmdcancle_Click();
    EXPECT_TRUE(f.cmdClose->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());  // Refresh changes nothing else
    EXPECT_EQ(f.windowTitle(), "Room Entry");
}

TEST_F(RoomEntry, TheRoomMasterAndTheTypeWindowOpenByName)
{
    // The names are looked up at run time, so a misspelt or unregistered one shows only here;
    // without the windows the rest of the test would have nothing to check.
    ASSERT_TRUE(windows::isInstalled("frmroomentry"));
    ASSERT_TRUE(windows::isInstalled("frmroomtype"));
    EXPECT_TRUE(windows::open("frmroomentry"));
    EXPECT_TRUE(form<frmroomentry>().isVisible());
    form<frmroomentry>().cmdRoomType_Click();
    EXPECT_TRUE(form<frmroomtype>().isVisible());
    // Application-modal: the clerk must finish with the types before going back to the room
    // master. The click itself returns while the window is still open.
    EXPECT_EQ(form<frmroomtype>().windowModality(), Qt::ApplicationModal);
}

namespace {

// What a stored cell must hold: NULL, a text (an empty one told from NULL),
// a whole number, an amount or a moment of today.
struct RoomCell {
    const char* column;
    enum Kind { Null, Text, Whole, Amount, Today } kind;
    // Not used for Null and Today, which have no text to compare with.
    const char* value = "";
};

// Every column of the row against the cells, a column the cells do not
// name among the faults.
QStringList roomCellFaults(const RecordSet& r, const std::vector<RoomCell>& cells)
{
    // Returns one text for each fault, so an empty list means that the row matches. The check goes
    // by the row's own columns: a column added to rlist is reported until a cell is given for it.
    QStringList faults;
    // The loop reads a single row, so a missing room is reported at once as "0 rows".
    if (r.rowCount() != 1)
        return {QStringLiteral("%1 rows").arg(r.rowCount())};
    for (const QString& c : r.columns()) {
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [&](const RoomCell& k) { return c.compare(QLatin1String(k.column), Qt::CaseInsensitive) == 0; });
        if (it == cells.end()) {
            faults << c + QStringLiteral(": a column no cell names");
            continue;
        }
        const QVariant v = r.value(c);
        const QString want = QString::fromLatin1(it->value);
        bool ok = false;
        switch (it->kind) {
        case RoomCell::Null: ok = v.isNull(); break;
        case RoomCell::Text: ok = !v.isNull() && v.toString() == want; break;
        case RoomCell::Whole: ok = !v.isNull() && variantText(v) == want; break;
        // Amounts are compared as Money, so 100 and 100.00 are equal; Whole compares the text and
        // would tell them apart.
        case RoomCell::Amount: ok = !v.isNull() && Money::fromSql(v) == *Money::parse(want); break;
        // Only the date is compared, as the test cannot know the exact moment of the save.
        case RoomCell::Today: ok = !v.isNull() && r.dateTime(c).date() == QDate::currentDate(); break;
        }
        // NULL is spelled out, so that it cannot be taken for an empty text in the failure
        // message.
        if (!ok)
            faults << c + QStringLiteral(": ") + (v.isNull() ? QStringLiteral("NULL") : variantText(v));
    }
    return faults;
}

}  // namespace

// The clerk's way through the window, keys and clicks only: New by its
// letter, the number, Enter into the type box, the type picked from its
// list, Enter on to the description, Enter to Save and Enter on it; then
// Modify, a type picked again, Update by its letter; Delete answered by
// Enter on the real box; Refresh and Close. Each stored row read whole.
TEST_F(RoomEntry, ARoomCreatedChangedAndRemovedByKeys)
{
    addType("SUITE", 200, "STE", 250);
    frmroomentry& f = test::openForm<frmroomentry>();
    // The keys go to the widget that has the focus, and there is none until the window is active,
    // so this precedes the first key.
    QApplication::setActiveWindow(f.window());
    test::settle();
    // Sends the key to whatever has the focus, as a keyboard does, or to the window when nothing
    // has it. Each key is followed by settle(), so that the checks see the window after the focus
    // has moved.
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        test::keyAsTyped(at, k, m);
        if (m & Qt::AltModifier)
            QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    auto type = [&](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        test::settle();
    };

    key(Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    // The box being typed in is grey; it turns white again once Enter has left it.
    EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    type("101");
    key(Qt::Key_Return);
    EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(Qt::white));
    QWidget* focus = QApplication::focusWidget();
    // An editable combo box may keep the focus in its inner line edit, so both the box and its
    // children count.
    ASSERT_TRUE(focus == f.cboRoom || f.cboRoom->isAncestorOf(focus));
    // Two types are in the table now, DELUXE and SUITE. Entering the box has filled the list but
    // chosen nothing.
    EXPECT_EQ(f.cboRoom->count(), 2);
    EXPECT_EQ(f.cboRoom->currentText(), "");
    key(Qt::Key_Down);
    EXPECT_EQ(f.cboRoom->currentText(), "DELUXE");
    key(Qt::Key_Return);  // on to the dollar rent, the type looked up
    EXPECT_EQ(QApplication::focusWidget(), f.Text3);
    EXPECT_EQ(f.Text3->text(), "100");
    EXPECT_EQ(f.Text2->text(), "8500");
    EXPECT_EQ(f.txtType->text(), "DLX");
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Text2);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Text4);
    key(Qt::Key_Return);  // the description left empty
    EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
    EXPECT_EQ(f.Text4->text(), "Nil");
    EXPECT_TRUE(prompts.shown().isEmpty());
    key(Qt::Key_Return);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been saved successfully"});
    // The focus goes to New, ready for the next room, whereas an update returns it to Modify.
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);
    EXPECT_TRUE(f.cmdClose->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());

    // The Null cells are as much a rule as the filled ones: the save must leave Drate2, Drate3,
    // Rent2 and Rent3 NULL and not 0, for example.
    const std::vector<RoomCell> created = {
        {"Room_No", RoomCell::Whole, "101"},  {"CreatedBy", RoomCell::Text, "CLERK"},
        {"CreatedAt", RoomCell::Today},       {"Room_Type", RoomCell::Text, "DELUXE"},
        {"Drate2", RoomCell::Null},           {"Drate", RoomCell::Amount, "100"},
        {"extra", RoomCell::Whole, "0"},      {"Drate3", RoomCell::Null},
        {"Rent2", RoomCell::Null},            {"Rent_taka", RoomCell::Amount, "8500"},
        {"Rent3", RoomCell::Null},            {"gust", RoomCell::Whole, "0"},
        {"fldMark", RoomCell::Whole, "0"},    {"durfrom", RoomCell::Null},
        {"ShortName", RoomCell::Text, "DLX"}, {"roomdesc", RoomCell::Text, "Nil"},
        {"durto", RoomCell::Null},            {"status", RoomCell::Text, "OK"},
        {"rmarks", RoomCell::Null},           {"FrontRemarks", RoomCell::Null},
        {"FrontID", RoomCell::Null},          {"Passport_No", RoomCell::Null},
    };
    EXPECT_EQ(roomCellFaults(room(101), created), QStringList());
    RecordSet cto = database().query("SELECT * FROM Cto1 ORDER BY SERNAME");
    ASSERT_EQ(cto.rowCount(), 29);
    QStringList groups;
    for (cto.moveFirst(); !cto.eof(); cto.moveNext()) {
        groups << cto.text("SERNAME");
        EXPECT_EQ(variantText(cto.value("cto")), "0") << cto.text("SERNAME").toStdString();
        EXPECT_EQ(variantText(cto.value("ROOMNO")), "101");
    }
    QStringList all = rooms::routingGroups();
    // The database's ORDER BY may treat capitals differently from the string comparison here, so
    // both lists are sorted again the same way.
    std::sort(all.begin(), all.end());
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, all);
    RecordSet g = database().query("SELECT * FROM tblRoomGroup");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(variantText(g.value("Room_No")), "101");
    EXPECT_EQ(variantText(g.value("fldRoomSub")), "101");
    EXPECT_EQ(variantText(g.value("fldCondition")), "1");

    // Modify: the room asked for, its boxes filled, the type chosen again
    // from the refilled list, Update by its letter.
    prompts.clear();
    // Queued before the key, because Alt+M asks its question while the key is being handled.
    prompts.type("101");
    key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    EXPECT_EQ(f.Text4->text(), "Nil");
    // Tab into the type box counts as entering it, so the DELUXE that Modify loaded is emptied and
    // has to be chosen again.
    key(Qt::Key_Tab);
    EXPECT_EQ(f.cboRoom->currentText(), "");
    // From the empty box the first Down reaches DELUXE and the second SUITE.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(f.cboRoom->currentText(), "SUITE");
    key(Qt::Key_Tab);
    EXPECT_EQ(f.Text3->text(), "200");
    EXPECT_EQ(f.Text2->text(), "17000");
    EXPECT_EQ(f.txtType->text(), "STE");
    key(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been updated successfully"});
    EXPECT_EQ(QApplication::focusWidget(), f.cmdEdit);
    // Begins as a copy of the created row, so each column not named in the loop must come through
    // the update unchanged, CreatedBy and the NULLs included.
    std::vector<RoomCell> changed = created;
    for (RoomCell& c : changed) {
        const QString name = QString::fromLatin1(c.column);
        if (name == "Room_Type")
            c.value = "SUITE";
        else if (name == "Drate")
            c.value = "200";
        else if (name == "Rent_taka")
            c.value = "17000";
        else if (name == "ShortName")
            c.value = "STE";
    }
    EXPECT_EQ(roomCellFaults(room(101), changed), QStringList());
    EXPECT_EQ(routingRows(101), 29);
    // Still one row: an update must not add a second sub-room row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup"), 1);

    // Delete, the question answered by Enter on the real box: its default.
    prompts.clear();
    {
        // Lives for this block only. Enter means Yes here because Yes is the question's default
        // button, so one Enter deletes the room and the next closes the confirmation.
        test::EnterOnRealBoxes enter(prompts);
        key(Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(enter.answered, (QStringList{"Are You Sure.....?", "Record has been deleted successfully"}));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomGroup"), 0);
    EXPECT_EQ(routingRows(101), 0);  // the routing rows go with the room
    // The window gets the keyboard back from the boxes with the focus where
    // the delete left it.
    QApplication::setActiveWindow(f.window());
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);
    for (QLineEdit* e : {f.Text1, f.Text2, f.Text3, f.Text4})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();

    // Refresh turns Close on, and the letter of a disabled button would do nothing.
    key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(f.cmdClose->isEnabled());
    // A QPointer becomes null when its window is deleted, so the check below can accept a window
    // deleted on closing as well as one merely hidden.
    QPointer<QWidget> w = &f;
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// Each box of the room master with its words, title, icon, buttons and the
// answer Enter gives: the refusals and the delete question carry the
// critical icon, the three confirmations none.
TEST_F(RoomEntry, EachBoxCarriesItsTitleIconButtonsAndDefault)
{
    struct Box {
        QString title, text;
        Icon icon;
        ui::Buttons buttons;
        Answer enter;
    };
    // boxes lists everything act must show, in order, so a prompt too many or too few fails the
    // case.
    struct Case {
        const char* name;
        std::function<void(frmroomentry&)> act;
        std::vector<Box> boxes;
    };
    const Box saved{"Cofirmation", "Record has been saved successfully", Icon::None, ui::Buttons::Ok, Answer::Ok};
    // This one is an input question, for which the loop compares title and text only; its icon,
    // buttons and default are not checked.
    const Box asked{"Message", "Enter the Room No Which You Want to Update", Icon::None, ui::Buttons::OkCancel,
                    Answer::Ok};
    auto modify = [this](frmroomentry& f, const char* room) {
        prompts.type(room);
        f.cmdEdit_Click();
    };
    // The cases build on one another and must stay in this order: the first creates room 101, the
    // second needs it to exist, the update and the occupied delete work on it, and the last
    // removes it.
    const std::vector<Case> cases = {
        {"save", [this](frmroomentry&) { enterRoom("101", "DELUXE").cmdSave_Click(); }, {saved}},
        {"save of a room that exists",
         [this](frmroomentry&) { enterRoom("101", "DELUXE").cmdSave_Click(); },
         {{"", "Sorry Room Already Exists", Icon::Critical, ui::Buttons::Ok, Answer::Ok},
          {"", "Sorry Record Already Exists", Icon::Critical, ui::Buttons::Ok, Answer::Ok}}},
        {"modify of no room",
         [this](frmroomentry& f) {
             prompts.type("999");
             // Cancel ends the asking; OK would bring the question up again.
             prompts.answer(Answer::Cancel);
             f.cmdEdit_Click();
         },
         {asked, {"Message", "Sorry Record Not Found..", Icon::Critical, ui::Buttons::OkCancel, Answer::Ok}}},
        {"update",
         [&](frmroomentry& f) {
             modify(f, "101");
             f.cmdUpdate_Click();
         },
         {asked, {"Cofirmation", "Record has been updated successfully", Icon::None, ui::Buttons::Ok, Answer::Ok}}},
        {"delete of an occupied room",
         [&](frmroomentry& f) {
             database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 101");
             modify(f, "101");
             // The room was occupied before the click, so the refusal comes at once and the delete
             // question is never asked.
             f.Cmddelete_Click();
             // Vacant again, or the last case would be refused as well.
             database().exec("UPDATE rlist SET gust = 0 WHERE Room_No = 101");
         },
         {asked, {"Message", "Sorry  Room Already In Use", Icon::Critical, ui::Buttons::Ok, Answer::Ok}}},
        {"delete",
         [&](frmroomentry& f) {
             modify(f, "101");
             f.Cmddelete_Click();
         },
         {asked,
          {"Message", "Are You Sure.....?", Icon::Critical, ui::Buttons::YesNo, Answer::Yes},
          {"Cofirmation", "Record has been deleted successfully", Icon::None, ui::Buttons::Ok, Answer::Ok}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        c.act(form<frmroomentry>());
        const auto& shown = prompts.shown();
        // Stops the test on a mismatch, because the loop below indexes shown by the size of boxes.
        ASSERT_EQ(shown.size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            const Box& b = c.boxes[i];
            SCOPED_TRACE(b.text.toStdString());
            EXPECT_EQ(shown[int(i)].text, b.text);
            EXPECT_EQ(shown[int(i)].title, b.title);
            if (shown[int(i)].kind == QLatin1String("message")) {
                EXPECT_EQ(shown[int(i)].icon, b.icon);
                EXPECT_EQ(shown[int(i)].buttons, b.buttons);
                EXPECT_EQ(shown[int(i)].defaultButton, b.enter);
            }
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist"), 0);  // the last case deleted the room
}

// The type typed by the keys and its box left every way a clerk leaves it:
// each looks the type up and fills both rents; the description left empty
// by each way reads "Nil".
TEST_F(RoomEntry, TheTypeAndDescriptionBoxesLeftEveryWay)
{
    frmroomentry& f = test::openForm<frmroomentry>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    struct Way {
        const char* name;
        std::function<void(QWidget*)> leave;
    };
    // Qt reports Shift+Tab as Key_Backtab, so that is the key sent. The click always goes to
    // Text1, whichever widget the loop passes in.
    const Way ways[] = {
        {"Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }},
        {"Shift+Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"click elsewhere", [&f](QWidget*) { QTest::mouseClick(f.Text1, Qt::LeftButton); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // New empties the rents of the round before, so 100 and 8500 must come from this round's
        // lookup. It does not empty txtType, so DLX there proves less.
        f.cmdNew_Click();
        test::settle();
        f.cboRoom->setFocus(Qt::TabFocusReason);
        test::settle();
        QTest::keyClicks(QApplication::focusWidget(), "DELUXE");
        // The focus may be in the combo box's inner line edit, so the key goes to whatever holds
        // it and not to cboRoom by name.
        w.leave(QApplication::focusWidget());
        test::settle();
        EXPECT_NE(QApplication::focusWidget(), f.cboRoom);
        EXPECT_EQ(f.Text3->text(), "100");
        EXPECT_EQ(f.Text2->text(), "8500");
        EXPECT_EQ(f.txtType->text(), "DLX");
        f.Text4->setFocus(Qt::TabFocusReason);
        test::settle();
        w.leave(f.Text4);  // Enter goes on to Save
        test::settle();
        EXPECT_NE(QApplication::focusWidget(), f.Text4);
        EXPECT_EQ(f.Text4->text(), "Nil");
    }
    // Enter on the description only moves the focus to Save; had it pressed the button as well, a
    // message would have been shown.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The clerk types the type, turns to another window and comes back: the
// window handing the box its focus again is no entering of it, so the type
// stays as typed; leaving it by Tab fills the rents, and Save stores it.
TEST_F(RoomEntry, TheTypeTypedStaysWhenTheClerkTurnsToAnotherWindowAndBack)
{
    frmroomentry& f = test::openForm<frmroomentry>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    f.cmdNew_Click();
    QTest::keyClicks(f.Text1, "101");
    // Enter on the number is a true entering of the type box, so its emptying is over before the
    // type is typed.
    QTest::keyClick(f.Text1, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cboRoom->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == f.cboRoom);
    QTest::keyClicks(QApplication::focusWidget(), "DELUXE");
    // A second top-level window takes the activation away, so the type box loses its focus and
    // later gets it back without the clerk having gone to another box.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    test::settle();
    QApplication::setActiveWindow(f.window());
    test::settle();
    // If the return counted as entering, the box would have been emptied as cboRoom_GotFocus does,
    // and the typed name lost.
    EXPECT_EQ(f.cboRoom->currentText(), "DELUXE");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(f.Text3->text(), "100");
    EXPECT_EQ(f.Text2->text(), "8500");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(room(101).text("Room_Type"), "DELUXE");
}
