// The guest lists' requests without their window: a company's name matched
// however it was typed, and the statements each list sends, which do not grow
// with the stays and bookings.

#include "rdfixture.h"

#include "reportlauncher/guestlistreports.h"
#include "support/builders.h"
#include "support/staybuilder.h"

using namespace hotel;
using namespace hotel::reportdesk;

namespace {

// One date serves as business day, arrival, departure and entry date, so a seeded row still falls
// within a range of that single day.
const QDate kGuestListReportDay(2024, 3, 1);

// Written out by hand: a list missing here is not measured by the statement count test.
const GuestList kAll[] = {GuestList::ExpectedDeparture, GuestList::ExpectedArrival, GuestList::Advance,
                          GuestList::PostingDate,       GuestList::Cancelled,       GuestList::Pickup,
                          GuestList::ReservationDrop,   GuestList::NoShow,          GuestList::CheckIn,
                          GuestList::CheckOut,          GuestList::DailyGuest,      GuestList::Drop};

class GuestListReports : public ReportDeskTest {
protected:
    GuestListReports() : ReportDeskTest(kGuestListReportDay) {}

    // A stay and a booking of a company, both in every list's range.
    void stayAndBooking(int n, const QString& company)
    {
        // n yields the keys: n = 2 gives room 102, card R2 and booking 2. Two calls with one n
        // would share them, and the updates below would then change both rows.
        test::StayRow s;
        s.rcard = QStringLiteral("R%1").arg(n);
        s.company = company;
        s.arrival = kGuestListReportDay;
        test::addStay(database(), 100 + n, s);
        // Both tables get the same dates and drop flag, so the stay reads alike from either.
        for (const char* t : {"Master", "MasterSub"})
            database().exec(QStringLiteral("UPDATE %1 SET doar = ?, dod = ?, PickupDrop = 'YES', person = 1 "
                                           "WHERE roomno = ?").arg(QLatin1String(t)),
                            {kGuestListReportDay, kGuestListReportDay, 100 + n});
        test::ReservationSpec r;
        r.regno = n;
        r.arrival = kGuestListReportDay;
        r.departure = kGuestListReportDay;
        test::addReservation(database(), r);
        database().exec("UPDATE reseSub SET Compay_Name = ?, Pickup = 'YES', dropoff = 'YES', entry = ? WHERE Regno = ?",
                        {company, kGuestListReportDay, n});
    }
    // Runs the request's own selection with its bound values, so the count is of the rows the
    // report would print, without rendering it.
    int rowsOf(const report::ReportRequest& r) { return database().query(r.selection, r.params).rowCount(); }
};

}  // namespace

TEST_F(GuestListReports, ACompanyIsMatchedWithoutRegardToCaseOrBlanksAndItsNameIsBoundAsItStands)
{
    stayAndBooking(1, "O'BRIEN & SONS");
    stayAndBooking(2, "o'brien & sons ");
    stayAndBooking(3, "GLOBEX");
    // Every n seeds one stay and one booking, so a list over either kind finds one row per n: 1
    // and 2 for O'Brien, 3 for GLOBEX.
    for (const GuestList l : {GuestList::Advance, GuestList::Pickup, GuestList::ReservationDrop, GuestList::CheckIn,
                              GuestList::DailyGuest, GuestList::Drop}) {
        GuestListInput in;
        in.list = l;
        in.first = in.last = in.business = kGuestListReportDay;
        in.company = "  O'Brien & Sons";
        const report::ReportRequest r = guestListReport(database(), in);
        EXPECT_EQ(rowsOf(r), 2) << r.templateName.toStdString();
        // The name may travel only in the parameters. Spliced into the statement, its apostrophe
        // would end the SQL text early; ignoring case also catches a folded copy.
        EXPECT_FALSE(r.selection.contains("BRIEN", Qt::CaseInsensitive)) << r.templateName.toStdString();
        // The title drops the leading blanks but keeps the capitals as typed.
        EXPECT_TRUE(report::formulaValue(r.formulas, "forTitle").endsWith("(O'Brien & Sons)"));
        in.company.clear();
        EXPECT_EQ(rowsOf(guestListReport(database(), in)), 3) << r.templateName.toStdString();
    }
    // The daily guest list's figures are the company's stays'.
    GuestListInput in;
    // Of the three stays only room 103 is GLOBEX's, so a total of 3 would mean the figures ignored
    // the company.
    in.list = GuestList::DailyGuest;
    in.business = kGuestListReportDay;
    in.company = "globex";
    EXPECT_EQ(report::formulaValue(guestListReport(database(), in).formulas, "forTotalRoom"), "1");
}

TEST_F(GuestListReports, NoListSendsMoreStatementsForManyStaysAndBookingsThanForFew)
{
    for (const GuestList l : kAll) {
        for (const char* company : {"", "GLOBEX"}) {
            GuestListInput in;
            in.list = l;
            in.first = kGuestListReportDay.addDays(-1);
            in.last = kGuestListReportDay;
            in.business = kGuestListReportDay;
            in.company = QString::fromLatin1(company);
            in.withRate = true;
            const qint64 n = test::expectSameStatementCount(
                database(),
                [&](int size) {
                    // The seeding runs once per size and reuses rooms from 101 upwards, so the
                    // rows of the size before must go first.
                    for (const char* t : {"Master", "MasterSub", "reseSub"})
                        database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
                    // Odd numbers are GLOBEX, so the rows matching the company grow with the size
                    // too: size 4 gives 1 and 3.
                    for (int i = 1; i <= size; ++i)
                        stayAndBooking(i, i % 2 ? "GLOBEX" : "ACME");
                },
                [&] { guestListReport(database(), in); });
            // Equal counts alone would also pass for a constant but large number of statements,
            // hence the ceiling.
            EXPECT_LE(n, 2);
        }
    }
}
