// The reservation search: registered reservations only, keywords bound.

#include "banquetfixture.h"

#include "banquets/search.h"

using namespace hotel;
using namespace hotel::banquets;

TEST_F(BanquetTest, TheSearchFindsRegisteredReservationsByTheBeginningOfAName)
{
    Reservation a = marriage();
    a.bookedBy = "ABDUL KARIM";
    a.companyName = "O'HARA & SONS";
    Reservation b = marriage();
    b.bookedBy = "RAHMAN AB";
    const qint64 first = book(a);
    const qint64 second = book(b);
    // Same details as the first but never registered: booking 3 must stay out of the results
    // below, though its name begins with AB too.
    const qint64 open = book(a);
    database().exec("UPDATE tblfunmaster SET ar = 1 WHERE bookingno IN (?, ?)", {first, second});
    database().exec("UPDATE tblfunmaster SET bCancel = 'N' WHERE bookingno = ?", {second});

    // AB begins ABDUL KARIM but only ends RAHMAN AB, so one line comes back: the number padded to
    // twelve digits, the name, and the function date month first, 10 January as 01/10.
    EXPECT_EQ(searchReservations(database(), "Host Name", "AB"), QStringList{"000000000001   ABDUL KARIM - 01/10/2026"});
    EXPECT_EQ(searchReservations(database(), "Host Name", "RAH").size(), 1);  // cancelled, registered: found
    EXPECT_EQ(searchReservations(database(), "Company Name", "O'HARA"),
              QStringList{"000000000001   ABDUL KARIM - 01/10/2026"});
    EXPECT_EQ(searchByCompany(database(), " O'HARA "), QStringList{"000000000001  O'HARA & SONS - 01/10/2026"});
    // Blanks alone trim to nothing, which every company begins with.
    EXPECT_EQ(searchByCompany(database(), "   "),
              (QStringList{"000000000001  O'HARA & SONS - 01/10/2026", "000000000002  N/A - 01/10/2026"}));
    // A search by number shows the number and the company where the searches above show the host
    // and the date.
    EXPECT_EQ(searchReservations(database(), "Booking No.", "2"), QStringList{"000000000002   2 - N/A"});
    EXPECT_TRUE(searchReservations(database(), "Booking No.", QString::number(open)).isEmpty());
    EXPECT_TRUE(searchReservations(database(), "Booking No.", "x").isEmpty());
    EXPECT_EQ(searchReservations(database(), "Function Date", "01/10/2026").size(), 2);
    EXPECT_TRUE(searchReservations(database(), "Function Date", "tomorrow").isEmpty());
    // An empty keyword finds nothing here, while searchByCompany above lists both registered
    // bookings for blanks.
    EXPECT_TRUE(searchReservations(database(), "Host Name", "").isEmpty());
    // Reads the booking number back from the head of a result line, dropping the padding:
    // 000000000012 gives 12.
    EXPECT_EQ(lineBookingNo("000000000012   X - Y"), 12);
}

// A name typed in part finds what it begins whatever the letters' case, as
// the database compares every stored text; a name it does not begin finds
// nothing.
TEST_F(BanquetTest, ATypedNameFindsTheNamesItBeginsInAnyLettersCase)
{
    Reservation a = marriage();
    a.bookedBy = "ABDUL KARIM";
    a.companyName = "O'HARA & SONS";
    // This first booking gets number 1, which the expected lines carry; left unregistered it would
    // not be found at all.
    database().exec("UPDATE tblfunmaster SET ar = 1 WHERE bookingno = ?", {book(a)});
    const QStringList host{"000000000001   ABDUL KARIM - 01/10/2026"};
    const struct {
        const char* criterion;
        const char* typed;
        bool found;
    } cases[] = {{"Host Name", "ab", true},       {"Host Name", "Abdul k", true}, {"Host Name", "abdul karim", true},
                 {"Host Name", "karim", false},   {"Company Name", "o'hara", true}, {"Company Name", "O'Hara & s", true},
                 {"Company Name", "hara", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One expected line serves both criteria, since a search by company name here also lists
        // the host.
        EXPECT_EQ(searchReservations(database(), c.criterion, c.typed), c.found ? host : QStringList());
    }
    EXPECT_EQ(searchByCompany(database(), "o'hara & sons"), QStringList{"000000000001  O'HARA & SONS - 01/10/2026"});
    EXPECT_TRUE(searchByCompany(database(), "sons").isEmpty());
}
