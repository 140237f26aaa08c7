// The one look-up of a room's stay and of its guests that the desks share:
// each desk's listing (every guest, no blank guest, only complete names in
// name order) from the same rows.

#include "pos/roomposting.h"
#include "support/billwatch.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <algorithm>

using namespace hotel;

// Checks the shared room look-ups against one set of seeded rows: room 101 holds four stays, among
// them an empty name and a NULL title, while room 102 exists with no stay. prepare() builds these
// rows on top of the database fixture with the bill watch running, and guest() adds one stay to
// room 101 per call. The tests then only read, through roomGuests for the name lists and roomStay
// for a single stay's details.
class RoomLookups : public test::DbTest {
protected:
    // Every write to a desk's bill passes its guard (support/billwatch.h).
    hotel::test::BillWriteWatch billWrites;
    void TearDown() override
    {
        billWrites.stop();
        DbTest::TearDown();
    }
    void prepare() override
    {
        DbTest::prepare();
        billWrites.start(database());
        test::addRoom(database(), {.no = 101});
        test::addRoom(database(), {.no = 102});
        // This stay alone departs from the default service of 10, so the rates test can tell the
        // stay's own 12 from a default.
        guest("202403301001", "MR.", "JOHN", "SMITH", 12, 15);
        guest("202403301002", "MS.", "ALICE", "WONG");
        guest("202403301003", "X", "X", "BLANK");
        guest("202403301004", "X", "ANN", "LEE");
        // The row is stored with a last name first so that this update can find it; its three
        // empty parts then list as four blanks, two between each pair.
        database().exec("UPDATE MasterSub SET gname2 = '', fname = '', lname = '' WHERE lname = 'BLANK'");
        // NULL counts as a missing part while an empty string does not: the complete-names listing
        // drops LEE yet keeps the blank guest.
        database().exec("UPDATE MasterSub SET gname2 = NULL WHERE lname = 'LEE'");
    }

    void guest(const QString& card, const QString& title, const QString& first, const QString& last,
               hotel::test::Taka service = 10, hotel::test::Taka tax = 15)
    {
        test::StaySpec s;
        s.room = 101;
        s.rcard = card;
        s.title = title;
        s.first = first;
        s.last = last;
        s.service = service;
        s.tax = tax;
        test::addStay(database(), s);
    }
};

TEST_F(RoomLookups, EachDesksListingOfARoomsGuests)
{
    using Leave = pos::GuestListing::Leave;
    struct Case {
        const char* what;
        pos::GuestListing how;
        QStringList names;
        bool ordered;
    };
    const Case cases[] = {
        {"every guest", {}, {"    ", "  ANN  LEE", "MR.  JOHN  SMITH", "MS.  ALICE  WONG"}, false},
        {"no blank guest", {Leave::Blank, false}, {"  ANN  LEE", "MR.  JOHN  SMITH", "MS.  ALICE  WONG"}, false},
        {"no name part missing, by name", {Leave::Incomplete, true}, {"    ", "MS.  ALICE  WONG", "MR.  JOHN  SMITH"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pos::RoomGuests g = pos::roomGuests(database(), 101, c.how);
        EXPECT_TRUE(g.found);
        QStringList names = g.names;
        // Row order is compared only where the listing promises one. There ALICE WONG precedes
        // JOHN SMITH, which neither the titles nor the last names would give.
        if (!c.ordered)
            names.sort();
        EXPECT_EQ(names, c.names);
    }
    const pos::RoomGuests none = pos::roomGuests(database(), 102);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_TRUE(none.company.isEmpty());
}

TEST_F(RoomLookups, TheStayGivesItsFirstGuestsNamePartsAndItsOwnRates)
{
    const pos::RoomStay s = pos::roomStay(database(), 101);
    ASSERT_TRUE(s.inHouse);
    EXPECT_EQ(s.rcard, "202403301001");  // the first by card of the room's stays
    EXPECT_EQ(s.title, "MR.");
    EXPECT_EQ(s.firstName, "JOHN");
    EXPECT_EQ(s.lastName, "SMITH");
    EXPECT_EQ(s.service, Money::fromTaka(12));
    EXPECT_EQ(s.vat, Money::fromTaka(15));
    EXPECT_FALSE(pos::roomStay(database(), 102).inHouse);
}
