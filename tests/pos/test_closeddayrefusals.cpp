// The one settlement and the one rebill, at every desk that has them, called
// for a day another workstation has closed with what they lack (no pay mode):
// the closed day is what refuses them, before the pay mode, whoever calls. On
// the open day the same call is refused for its pay mode.

#include "core/businessdate.h"
#include "pos/rebill.h"
#include "pos/settlement.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hotel;

namespace {

const QDate kRefusalsDay(2024, 3, 30);

struct ClosedDayCall {
    const char* what;
    std::function<bool(const pos::Desk&)> deskHasIt;
    // The call with no pay mode; true when it was refused for its pay mode.
    std::function<bool(Database&, const pos::Desk&, const ClerkContext&)> refusedForPayMode;
};

const std::vector<ClosedDayCall>& closedDayCalls()
{
    static const std::vector<ClosedDayCall> calls = {
        {"the settlement", [](const pos::Desk&) { return true; },
         [](Database& db, const pos::Desk& d, const ClerkContext& c) {
             pos::Settlement s;
             s.bill = 41;
             s.amount = Money::fromTaka(500);
             s.date = kRefusalsDay;
             return pos::settleBill(db, d, s, c).kind == pos::SettlementResult::NoPayMode;
         }},
        {"the rebill", [](const pos::Desk& d) { return d.rebill.has_value(); },
         [](Database& db, const pos::Desk& d, const ClerkContext& c) {
             pos::Rebill r;
             r.bill = 41;
             r.billDate = kRefusalsDay;
             r.totalPrice = Money::fromTaka(500);
             r.amount = Money::fromTaka(500);
             return pos::rebillBill(db, d, r, c).kind == pos::RebillResult::NoPayMode;
         }},
    };
    return calls;
}

}  // namespace

class ClosedDayRefusals : public test::DatabaseTest {
protected:
    void prepare() override
    {
        DatabaseTest::prepare();
        setBusinessDate(kRefusalsDay);
    }
    ClerkContext clerkOnTheDay() const
    {
        return test::cashierOn(kRefusalsDay);
    }
};

TEST_F(ClosedDayRefusals, TheSettlementAndTheRebillOfEveryDeskSayTheClosedDayBeforeTheMissingPayMode)
{
    for (const ClosedDayCall& call : closedDayCalls()) {
        for (const pos::Desk* d : test::everySellingDesk()) {
            if (!call.deskHasIt(*d))
                continue;
            SCOPED_TRACE(d->id.key.toStdString() + ": " + call.what);
            setBusinessDate(kRefusalsDay);
            EXPECT_TRUE(call.refusedForPayMode(database(), *d, clerkOnTheDay()));

            const std::unique_ptr<Database> other = connectAgain();
            other->exec("UPDATE tblDate SET SDATE = ?", {kRefusalsDay.addDays(1)});
            try {
                call.refusedForPayMode(database(), *d, clerkOnTheDay());
                ADD_FAILURE() << "no closed day said";
            } catch (const DayClosedError& e) {
                EXPECT_EQ(e.message(), dayClosedMessage(kRefusalsDay, kRefusalsDay.addDays(1)));
                EXPECT_EQ(e.businessDate(), kRefusalsDay.addDays(1));
            }
        }
    }
}
