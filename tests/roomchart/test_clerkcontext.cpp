// The room chart's saves book on the clerk's context they are handed, not on
// the program-wide values: the same save runs on another thread, in another
// process or in a test with the context it is given.

#include "chartfixture.h"
#include "roomchart/roomchange.h"
#include "roomchart/roomgroups.h"
#include "roomchart/roomstatus.h"

using namespace hotel;
using namespace hotel::roomchart;

// Runs the room chart's saves with a clerk's context that differs from the program-wide values in
// user, shift and date, then reads back the rows they wrote. prepare puts guests in 101 and 102
// and leaves 205 and 301 empty, as the room to move to and the room to mark. A save that took its
// user or date from G() would leave NOBODY or the year 2000 in a row, and the comparison with
// night() would fail.
class ChartContext : public ChartTest {
protected:
    void prepare() override
    {
        ChartTest::prepare();
        addRoom(101, "DELUXE", 50, 4000);
        addRoom(102, "DELUXE", 50, 4000);
        addRoom(205, "SUITE", 100, 8000);
        addRoom(301, "DELUXE", 50, 4000);
        for (int room : {101, 102}) {
            Stay s = stayIn(room);
            s.arrival = QDate(2024, 3, 29);
            s.departure = QDate(2024, 4, 1);
            addStay(s);
        }
        // The business date the context books on is the database's; what
        // the saves must not read is the program-wide copy.
        setBusinessDate(night().businessDate);
        // None of these values matches night(), so each field shows which source a save used.
        G().UserId = QStringLiteral("NOBODY");
        G().ShiftId = 9;
        G().BusinessDate = QDate(2000, 1, 1);
    }

    static ClerkContext night() { return {QDate(2024, 3, 31), QStringLiteral("NIGHT"), 3, QString()}; }

    // The audit rows written, as "user date".
    QStringList auditAuthors()
    {
        // Sorting by fldId gives the rows a fixed order for comparing whole lists, which also
        // checks how many audit rows were written.
        QStringList authors;
        RecordSet rs = database().query("SELECT fldUser, fldDate FROM tblAudit ORDER BY fldId");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            authors << rs.text(0) + QLatin1Char(' ') + rs.date(1).toString(Qt::ISODate);
        return authors;
    }
};

TEST_F(ChartContext, ARoomChangeBooksItsNoteLineItsChangeRowAndItsAuditOnTheContext)
{
    RoomChangeData d;
    d.occupiedText = QStringLiteral("101");
    d.vacantText = QStringLiteral("205");
    d.remarks = QStringLiteral("Guest's request");
    ASSERT_EQ(changeRoom(database(), night(), d).kind, RoomChangeResult::Changed);

    // The guest moves from 101 to 205, and the note line is looked up under the new room.
    RecordSet note = database().query("SELECT date, userid, fldShiftId FROM s1 WHERE scode = 'NS001' AND roomno = 205");
    ASSERT_EQ(note.rowCount(), 1);
    EXPECT_EQ(note.date(0), QDate(2024, 3, 31));
    EXPECT_EQ(note.text(1), "NIGHT");
    EXPECT_EQ(note.integer(2), 3);
    RecordSet change = database().query("SELECT Date, UserId FROM tblRoomChange");
    EXPECT_EQ(change.date(0), QDate(2024, 3, 31));
    EXPECT_EQ(change.text(1), "NIGHT");
    EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE roomno = 205 AND gust = 1"), "NIGHT");
    EXPECT_EQ(auditAuthors(), QStringList{"NIGHT 2024-03-31"});
}

TEST_F(ChartContext, VacantDirtyStatusEntryAndGroupsRecordTheContextsClerkAndDate)
{
    ASSERT_EQ(makeVacantDirty(database(), night(), 101).kind, VacantDirtyResult::Released);
    RecordSet out = database().query("SELECT dod, CheckOutBy FROM Master WHERE roomno = 101");
    // The stay was due to leave on 1 April; its release writes the context's date, 31 March.
    EXPECT_EQ(out.date(0), QDate(2024, 3, 31));
    EXPECT_EQ(out.text(1), "NIGHT");

    RoomStatusEntry e;
    e.roomText = QStringLiteral("301");
    e.shownStatus = QStringLiteral("Out Of Order");
    e.from = QDate(2024, 3, 31);
    e.to = QDate(2024, 4, 2);
    e.department = QStringLiteral("House Keeping");
    ASSERT_EQ(saveRoomStatus(database(), night(), e).kind, RoomStatusResult::Saved);
    EXPECT_EQ(text("SELECT FrontID FROM rlist WHERE Room_No = 301"), "NIGHT");

    // With no rent handed over, the group takes the stay's registered one. Room 102 is used
    // because 101 was released above and has no guest left to group.
    ASSERT_EQ(saveMasterRoom(database(), night(), 102, std::nullopt).kind, GroupResult::Saved);
    EXPECT_EQ(text("SELECT CheckOutBy FROM Master WHERE roomno = 102 AND gust = 1"), "NIGHT");

    // One audit row for each of the three saves. The parentheses around the list are needed: the
    // preprocessor does not treat braces as grouping and would split the macro's arguments at the
    // commas.
    EXPECT_EQ(auditAuthors(), (QStringList{"NIGHT 2024-03-31", "NIGHT 2024-03-31", "NIGHT 2024-03-31"}));
}
