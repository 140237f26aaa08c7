// A line added to a bill already open, at every desk whose lines the one
// order book saves, by a workstation that still shows a day another
// workstation has closed meanwhile: the save holds the business date as a
// line that starts a bill does, so the line is refused for the closed day
// and nothing of it is written; on the new day the same line is dated by
// it. Each desk is run with a priced step that holds rows of its own (the
// date is then held before them) and with one that holds none.

#include "core/businessdate.h"
#include "pos/orderbook.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace hotel;

namespace {

const QDate kContinuedBillDay(2024, 3, 30);

ClerkContext continuedBillClerk(const QDate& day)
{
    return test::cashierOn(day);
}

// A line of `code` on `bill` (0: a new bill) at the desk, priced as a desk's
// step prices it.
pos::LineSaved continuedBillLine(Database& db, const pos::Desk& d, qint64 bill, const QString& code,
                                 const ClerkContext& clerk, bool pricedHolds)
{
    pos::LineToSave l;
    l.bill = bill;
    l.table = QStringLiteral("5");
    l.itemCode = code;
    pos::LineSaveSteps steps;
    steps.pricedHolds = pricedHolds;
    steps.priced = [&](pos::LineToSave& line) {
        line.values.set("itemname", code)
            .set("quentity", Money::fromTaka(1))
            .set("unitprice", Money::fromTaka(100))
            .set("totalprice", Money::fromTaka(100))
            .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
            .set("time", QStringLiteral("TEST"))
            .set("foodtype", d.bills.pricedTypes.value(0));
        return true;
    };
    return pos::saveLine(db, d, l, clerk, steps);
}

}  // namespace

class ContinuedBillDay : public test::DatabaseTest {
protected:
    int continuedBillLines(const pos::Desk& d, qint64 bill, const QDate& day)
    {
        return int(variantNumber(database().scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND date = ?").arg(d.orders.linesTable), {bill, day})));
    }
};

TEST_F(ContinuedBillDay, ALineAddedToAnOpenBillOnADayClosedMeanwhileIsRefusedAndOnTheNewDayIsDatedByIt)
{
    const QDate next = kContinuedBillDay.addDays(1);
    int desks = 0;
    for (const pos::Desk* d : test::everySellingDesk()) {
        if (!d->book)
            continue;
        ++desks;
        for (const bool pricedHolds : {false, true}) {
            SCOPED_TRACE(d->id.key.toStdString() + (pricedHolds ? ": the priced step holds rows" : ": it holds none"));
            setBusinessDate(kContinuedBillDay);
            const pos::LineSaved first =
                continuedBillLine(database(), *d, 0, QStringLiteral("C0001"), continuedBillClerk(kContinuedBillDay), pricedHolds);
            ASSERT_EQ(first.kind, pos::LineSaved::Added);
            ASSERT_EQ(continuedBillLines(*d, first.bill, kContinuedBillDay), 1);

            connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {next});
            try {
                continuedBillLine(database(), *d, first.bill, QStringLiteral("C0002"),
                                  continuedBillClerk(kContinuedBillDay), pricedHolds);
                ADD_FAILURE() << "a line of the closed day was taken";
            } catch (const DayClosedError& e) {
                EXPECT_EQ(e.message(), dayClosedMessage(kContinuedBillDay, next));
                EXPECT_EQ(e.businessDate(), next);
            }
            EXPECT_EQ(continuedBillLines(*d, first.bill, kContinuedBillDay), 1);
            EXPECT_EQ(continuedBillLines(*d, first.bill, next), 0);

            const pos::LineSaved added =
                continuedBillLine(database(), *d, first.bill, QStringLiteral("C0003"), continuedBillClerk(next), pricedHolds);
            EXPECT_EQ(added.kind, pos::LineSaved::Added);
            EXPECT_EQ(added.bill, first.bill);
            EXPECT_EQ(continuedBillLines(*d, first.bill, next), 1);
        }
    }
    EXPECT_GT(desks, 0);
}
