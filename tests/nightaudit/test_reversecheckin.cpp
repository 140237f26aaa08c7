// The reverse check-in: the lookup's answers, the reopened stay, and the
// checks made again at the click.

#include "nafixture.h"

#include "nightaudit/reversecheckin.h"

#include <functional>

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

// Builds a stay that has been checked out, then tests finding it by registration number and
// reopening it. Each test starts from checkedOut(), since both lookupReverse() and
// reverseCheckIn() need a departed stay to work on. The lookup is tested on its answer alone, the
// reversal also on the rows it leaves in the stay, guest, room, folio, user2 and audit tables. A
// refused reversal must leave the folio, user2 and audit rows as they were.
class Reverse : public NightAuditTest {
protected:
    // Room 101's stay of two guests checked out: folio closed, user2 row.
    void checkedOut()
    {
        guestRoom(101);
        hotel::test::addGuest(database(), 101, rcardOf(101), "MRS.", "JANE", "SMITH", "P2", rcardOf(101) + "2");
        line(101, "SR001", "5000");
        line(101, "SR002", "100", "Y");
        hotel::test::endStay(database(), 101);
        // CASHIER differs from the CLERK who reverses, so a test can tell afterwards which rows
        // took the new name.
        database().exec("UPDATE Master SET CheckOutBy = 'CASHIER', dod = ? WHERE rcard = ?", {day, rcardOf(101)});
        database().exec("UPDATE MasterSub SET CheckOutBy = 'CASHIER', dod = ? WHERE rcard = ?", {day, rcardOf(101)});
        // Closes both lines, the voided one too, so a count of open lines starts at 0.
        seed("UPDATE s1 SET close = 1 WHERE billno = ?", {rcardOf(101)});
        database().exec("INSERT INTO user2(UserId, reg) VALUES('CASHIER', ?)", {rcardOf(101)});
    }
    int count(const char* sql, const Params& p = {})
    {
        return int(variantNumber(database().scalar(QString::fromLatin1(sql), p)));
    }
};

}  // namespace

TEST_F(Reverse, TheLookupAnswersByLengthLinesAndRoom)
{
    checkedOut();
    // The full number has 12 characters: 11 are incomplete, 13 too long, and 12 that match no stay
    // are not found.
    EXPECT_EQ(lookupReverse(database(), rcardOf(101).left(11)).kind, ReverseLookup::Incomplete);
    EXPECT_EQ(lookupReverse(database(), rcardOf(101) + "9").kind, ReverseLookup::TooLong);
    EXPECT_EQ(lookupReverse(database(), "209912150101").kind, ReverseLookup::NotFound);
    const ReverseLookup free = lookupReverse(database(), rcardOf(101));
    EXPECT_EQ(free.kind, ReverseLookup::RoomFree);
    EXPECT_EQ(free.room, 101);
    // Only the room's flag changes here, so the answer turns from free to taken on rlist alone.
    database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 101");
    EXPECT_EQ(lookupReverse(database(), rcardOf(101)).kind, ReverseLookup::RoomTaken);
}

TEST_F(Reverse, ReopensTheStayItsGuestsRoomAndFolio)
{
    checkedOut();
    const ReverseResult r = reverseCheckIn(database(), clerkContext(), rcardOf(101));
    ASSERT_EQ(r.kind, ReverseResult::Reversed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND CheckOutBy = 'CLERK' AND dod IS NULL"), 1);
    // Two rows, because the second guest added in checkedOut() must come back in house with the
    // first.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE gust = 1 AND dod IS NULL"), 2);
    // Only the stay's row takes the reversing user; the guests keep the check-out's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE CheckOutBy = 'CASHIER' AND tod IS NOT NULL"), 2);
    EXPECT_EQ(variantText(database().scalar("SELECT status FROM rlist WHERE Room_No = 101")), "OK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 101 AND gust = 1"), 1);
    // Every line open again; the voided one stays voided.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE Bfast = 'Y'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out' AND fldWhat = ?",
                    {QStringLiteral("Reverse Check Out RegNo. : ") + rcardOf(101)}),
              1);
}

// What the lookup found no longer holds at the click: nothing is changed and
// no audit row written.
TEST_F(Reverse, TheClickChecksAgain)
{
    struct Case {
        const char* what;
        // Runs between the check-out and the click; empty where only the typed number differs.
        std::function<void()> meanwhile;
        QString typed;
        ReverseResult::Kind want;
    };
    // The typed numbers are literals and must equal rcardOf(101), or the last two cases would end
    // as NotFound. In the last one the room stays free, so the stay's own flag must cause the
    // refusal.
    const Case cases[] = {
        {"the number shortened", [] {}, QStringLiteral("20261215010"), ReverseResult::NotFound},
        {"the room retaken",
         [this] { database().exec("UPDATE rlist SET gust = 1 WHERE Room_No = 101"); },
         QStringLiteral("202612150101"), ReverseResult::RoomTaken},
        {"already reversed",
         [this] { database().exec("UPDATE Master SET gust = 1 WHERE roomno = 101"); },
         QStringLiteral("202612150101"), ReverseResult::NotDeparted},
    };
    for (const Case& c : cases) {
        // Without this clearing, rows of the previous case would add to the counts below, such as
        // a second user2 row.
        for (const char* t : {"DELETE FROM s1", "DELETE FROM Master", "DELETE FROM MasterSub", "DELETE FROM rlist",
                              "DELETE FROM Cto1", "DELETE FROM user2"})
            seed(QString::fromLatin1(t));
        checkedOut();
        c.meanwhile();
        EXPECT_EQ(reverseCheckIn(database(), clerkContext(), c.typed).kind, c.want) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 1) << c.what;
        // tblAudit is not cleared between cases, so this zero also covers the cases before.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0) << c.what;
    }
}
