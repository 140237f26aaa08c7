// A further guest of an in-house stay: the person limit held under the stay's
// lock, and the rows the save writes.

#include "arrivals/sharingguest.h"
#include "core/globals.h"
#include "frontoffice/regformfixture.h"
#include "frontoffice/frontofficeschema.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace hotel;
using namespace hotel::arrivals;

namespace {

// Drives real check-ins and saves against the test database. Call stayOfTwo() before guest(),
// because guest() copies the Master row that the check-in wrote.
class SharingGuest : public RegistrationFormTest {
protected:
    void TearDown() override
    {
        // The two-workstation test installs a lambda that holds references to its own locals, so
        // the hook must be emptied before another test's save could call it.
        afterGuestsCountedHook() = nullptr;
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
    // A stay of two persons in room 305 (its first guest written at check-in).
    void stayOfTwo()
    {
        addRoom(305);
        frmhotel2& f = walkIn(305);
        f.cmdSave_Click();
        ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
        prompts.clear();
    }
    // Builds a further guest from the in-house stay's own row, changing just the first name. The
    // query asks for gust = 1, so call it while the stay is still in house.
    SharingGuestData guest(const QString& first)
    {
        RecordSet stay = database().query("SELECT " + masterColumns().join(", ") +
                                          " FROM Master WHERE roomno = 305 AND gust = 1");
        SharingGuestData d;
        d.guest = rowOf(stay);
        d.guest.set("fname", first);
        d.roomNo = 305;
        // The limit is taken from this field and not from the stay: the first test lowers it to 1
        // and the save's answer changes.
        d.persons = 2;
        d.guestType = "WALK-IN";
        d.rcard = stay.text("rcard");
        d.takaText = "5000";
        return d;
    }
};

TEST_F(SharingGuest, AGuestWithinThePersonsIsWrittenWithItsAuditRow)
{
    stayOfTwo();
    // Counted after the check-in, so that audit rows written by it do not disturb the check for
    // exactly one more.
    const int audits = count("SELECT COUNT(*) FROM tblAudit");
    const SharingGuestResult r = saveSharingGuest(database(), clerk(), guest("SECOND"));
    ASSERT_EQ(r.kind, SharingGuestResult::Saved);
    EXPECT_EQ(r.guestNo.size(), 12);
    // One row comes from the check-in and one from this save, while Master keeps its single row
    // for the stay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305 AND gust = 1"), 2);
    EXPECT_EQ(database().scalar("SELECT fname FROM MasterSub WHERE NewRegNo = ?", {r.guestNo}).toString(), "SECOND");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits + 1);
    RecordSet a = database().query("SELECT fldAction, fldWhat FROM tblAudit ORDER BY fldId DESC");
    EXPECT_EQ(a.text(0), "Add a registration, Guest Type: WALK-IN");
    EXPECT_EQ(a.text(1), "Reg No-" + guest("X").rcard + ", Taka-5000");

    // The third guest of a stay of two is refused, naming the count.
    const SharingGuestResult third = saveSharingGuest(database(), clerk(), guest("THIRD"));
    EXPECT_EQ(third.kind, SharingGuestResult::PersonLimit);
    EXPECT_EQ(personLimitText(third.guests), "You can not save the additional guest more then 2 Person");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305"), 2);

    // Only the count equal to the persons refuses: two guests in a stay of
    // one take a third.
    SharingGuestData over = guest("OVER");
    // Two guests are in the room and persons is now 1. As 2 is not equal to 1 the save goes
    // through, and the room holds three.
    over.persons = 1;
    EXPECT_EQ(saveSharingGuest(database(), clerk(), over).kind, SharingGuestResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305 AND gust = 1"), 3);
}

TEST_F(SharingGuest, ARoomWithoutAnInHouseStayIsRefused)
{
    stayOfTwo();
    // Must be built before the UPDATE below, which leaves guest() no row with gust = 1 to read.
    SharingGuestData d = guest("SECOND");
    database().exec("UPDATE Master SET gust = 0");
    EXPECT_EQ(saveSharingGuest(database(), clerk(), d).kind, SharingGuestResult::NoStay);
    // The one row is the check-in's, so the refused save wrote nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 1);
}

TEST_F(SharingGuest, TwoWorkstationsCannotBothAddTheLastGuest)
{
    stayOfTwo();
    const SharingGuestData a = guest("FROM-A"), b = guest("FROM-B");
    std::atomic<bool> firstCounted{false};
    // Runs inside a save, between its count and its write. The exchange lets just the first caller
    // sleep; the pause gives the other thread, polling every 5 ms, time to start its save while
    // the first is still open.
    afterGuestsCountedHook() = [&] {
        if (firstCounted.exchange(true))
            return;
        // The first save has counted one guest; the other workstation tries now.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    SharingGuestResult first, second;
    std::thread other([&] {
        while (!firstCounted.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            // The second save needs a connection of its own, or the two would not compete for the
            // stay's lock as two workstations do.
            auto db = Database::open(settings());
            second = saveSharingGuest(*db, clerk(), b);
        } catch (const std::exception& e) {
            // An exception that left the thread function would end the whole test program, so it
            // is reported as a failure here.
            ADD_FAILURE() << e.what();
        }
    });
    first = saveSharingGuest(database(), clerk(), a);
    // Joining comes before the checks because the other thread writes second and uses this
    // function's locals.
    other.join();
    EXPECT_EQ(first.kind, SharingGuestResult::Saved);
    EXPECT_EQ(second.kind, SharingGuestResult::PersonLimit);
    // Without the lock both saves would count one guest of two, and the room would end with three
    // rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305 AND gust = 1"), 2);
}

}  // namespace
