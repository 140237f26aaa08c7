// A room transfer at every desk that can put a bill on a room's folio (every
// desk description of the one settlement, as a column): with no room chosen
// the cashier is told to choose one, never that the guest has left; a
// charge-to that is no room, or a room with nobody in house, keeps the
// not-in-house refusal; a room in house passes both, and nothing is written
// by a refusal.

#include "core/globals.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "outlets/outlet.h"
#include "pos/orderdesk.h"
#include "pos/paymodes.h"
#include "pos/settlement.h"
#include "spa/spa.h"
#include "spa/spadesk.h"
#include "support/builders.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hotel;
using pos::SettlementResult;

namespace {

// Every desk description the settlement runs on.
std::vector<const pos::Desk*> everyDesk()
{
    std::vector<const pos::Desk*> out;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        out.push_back(&o);
    out.push_back(&spa::spaDesk());
    out.push_back(&giftshop::giftShopDesk());
    out.push_back(&laundry::laundryDesk());
    return out;
}

}  // namespace

class RoomTransfer : public test::DatabaseTest {
protected:
    void prepare() override
    {
        DatabaseTest::prepare();
        setBusinessDate(QDate(2024, 3, 30));
        test::addRoom(database(), {.no = 101});
        test::addRoom(database(), {.no = 102});  // nobody in house
        test::StaySpec s;
        s.room = 101;
        test::addStay(database(), s);
    }
    ClerkContext clerk() const
    {
        return test::cashierOn(QDate(2024, 3, 30));
    }
    // Rows a refusal may not have written.
    QString written()
    {
        QStringList counts;
        for (const char* t : {"s1", "city", "tblAudit"})
            counts << QString::number(database().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt());
        return counts.join(QLatin1Char('/'));
    }
};

TEST_F(RoomTransfer, EveryDeskAsksForARoomWhenNoneIsChosenAndSaysARoomNotInHouseIsNot)
{
    int desks = 0;
    for (const pos::Desk* d : everyDesk()) {
        SCOPED_TRACE(d->id.key.toStdString());
        const pos::PayModeRule* room = pos::roomRule(*d);
        if (!d->postings.postsToFolio || !room)
            continue;
        ++desks;
        struct Case {
            const char* chargeTo;
            std::function<bool(SettlementResult::Kind)> holds;
            const char* what;
        };
        const Case cases[] = {
            {"", [](SettlementResult::Kind k) { return k == SettlementResult::NoRoom; }, "no room chosen"},
            {"   ", [](SettlementResult::Kind k) { return k == SettlementResult::NoRoom; }, "blanks"},
            {"102", [](SettlementResult::Kind k) { return k == SettlementResult::RoomNotInHouse; }, "a vacant room"},
            {"4321", [](SettlementResult::Kind k) { return k == SettlementResult::RoomNotInHouse; }, "no such room"},
            {"ACME LTD", [](SettlementResult::Kind k) { return k == SettlementResult::RoomNotInHouse; }, "a company"},
            // A room in house passes the room's checks (this bill has no line).
            {"101",
             [](SettlementResult::Kind k) {
                 return k != SettlementResult::NoRoom && k != SettlementResult::RoomNotInHouse;
             },
             "a room in house"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            pos::Settlement s;
            s.bill = 1;
            s.payMode = room->mode;
            s.chargeTo = QString::fromLatin1(c.chargeTo);
            s.amount = Money::fromTaka(100);
            s.date = QDate(2024, 3, 30);
            const QString before = written();
            const SettlementResult r = pos::settleBill(database(), *d, s, clerk());
            EXPECT_TRUE(c.holds(r.kind)) << "got kind " << int(r.kind);
            EXPECT_EQ(written(), before);
        }
    }
    EXPECT_GE(desks, 6);
    EXPECT_EQ(pos::noRoomChosenText(), "Please select the room the bill goes to...!!!");
}

// The room list each counter desk's charge-to offers a room transfer: a
// room in house whose type was never set is no "PREMIUM ROOM-E", so the
// gift shop's list of the rooms in house but that type and room 2000 keeps
// it, as the SPA's list of every occupied room but 2000 does; the laundry's
// statement tests the type itself, which a type left unset never passes.
TEST_F(RoomTransfer, EachCounterDesksRoomListKeepsOrLeavesOutARoomInHouseWithNoType)
{
    test::addRoom(database(), {.no = 103, .gust = 1});
    database().exec(QStringLiteral("UPDATE rlist SET Room_Type = NULL WHERE Room_No = 103"));
    test::addRoom(database(), {.no = 104, .type = QStringLiteral("PREMIUM ROOM-E"), .gust = 1});
    test::addRoom(database(), {.no = 2000, .type = QStringLiteral("HOUSE"), .gust = 1});
    test::addRoom(database(), {.no = 105, .gust = 0});
    database().exec(QStringLiteral("UPDATE rlist SET Room_Type = NULL WHERE Room_No = 105"));  // untyped, vacant
    struct Row {
        const pos::Desk& desk;
        std::function<QStringList(Database&)> list;
        QStringList rooms;
    };
    const Row rows[] = {
        {giftshop::giftShopDesk(), [](Database& db) { return pos::chargeRooms(db, giftshop::giftShopDesk()); },
         {"101", "103"}},
        {spa::spaDesk(), [](Database& db) { return spa::occupiedRooms(db); }, {"101", "103", "104"}},
        {laundry::laundryDesk(), [](Database& db) { return pos::chargeRooms(db, laundry::laundryDesk()); }, {"101"}},
    };
    QStringList desks;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.desk.id.key.toStdString());
        desks << r.desk.id.key;
        EXPECT_EQ(r.list(database()), r.rooms);
    }
    // Every desk with an order form of the one window is a row.
    for (const pos::Desk* d : everyDesk()) {
        if (d->orderForm) {
            EXPECT_TRUE(desks.contains(d->id.key)) << d->id.key.toStdString();
        }
    }
    // The list of every room in house keeps them all.
    EXPECT_EQ(pos::inHouseRooms(database()), (QStringList{"101", "103", "104", "2000"}));
}
