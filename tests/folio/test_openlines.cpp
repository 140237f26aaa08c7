// A correction writes only lines still open: the service transfer and the
// service modify read each listed line again under the lock, against a
// check-out made on a second workstation after the listing or while the
// correction runs. The older service update still corrects checked-out lines.

#include "foliofixture.h"
#include "folio/checkout.h"
#include "folio/foliolines.h"
#include "folio/linecorrection.h"
#include "folio/servicetransfer.h"
#include "support/builders.h"
#include "support/staybuilder.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::folio;

namespace {

const QString kCard = QStringLiteral("202612150124");

class OpenLines : public FolioTest {
protected:
    qint64 charge = 0, payment = 0;

    // Room 124 in house with a charge of 1000 (on the guest bill) settled by
    // a cash payment of 1000: balanced, so its check-out goes through.
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(124);
        reopen();
    }
    void TearDown() override
    {
        afterCheckOutReadHook() = nullptr;
        FolioTest::TearDown();
    }

    LineCorrection edit() const
    {
        LineCorrection c;
        c.itemid = charge;
        c.searchedRoom = QStringLiteral("124");
        c.room = 124;
        c.rcard = kCard;
        c.date = QDate(2026, 12, 17);
        c.sname = QStringLiteral("Laundry");
        c.amount = QStringLiteral("1200");
        c.service = QStringLiteral("0");
        c.tax = QStringLiteral("0");
        c.credit = QStringLiteral("0");
        c.trbillno = QStringLiteral("N");
        c.meal = QStringLiteral("DINNER");
        return c;
    }

    // Each correction the forms offer, on the listed lines; its result is
    // Saved, or the refusal for lines no longer open.
    struct Correction {
        const char* name;
        std::function<bool(Database&, OpenLines&)> run;  // true: written
    };
    static std::vector<Correction> corrections()
    {
        auto modified = [](CorrectionResult r) {
            if (r.kind != CorrectionResult::Saved && r.kind != CorrectionResult::NotOpen)
                ADD_FAILURE() << "refused as " << int(r.kind);
            return r.kind == CorrectionResult::Saved;
        };
        return {
            {"service transfer",
             [](Database& db, OpenLines& t) {
                 const TransferResult r = saveServiceTransfer(db, clerk(), "124", {t.charge}, {t.payment});
                 if (r.kind == TransferResult::NotOpen) {
                     EXPECT_EQ(r.notOpen, (QVector<qint64>{t.charge, t.payment}));
                 }
                 return r.kind == TransferResult::Saved;
             }},
            {"service modify update", [modified](Database& db, OpenLines& t) { return modified(updateLine(db, clerk(), t.edit())); }},
            {"service modify delete", [modified](Database& db, OpenLines& t) { return modified(deleteLine(db, clerk(), t.edit())); }},
            {"service modify meal re-coding",
             [modified](Database& db, OpenLines& t) { return modified(recodeAsMeal(db, clerk(), t.edit())); }},
        };
    }

    // The room's folio as the guest's bill left it.
    void expectFolioAsCheckedOut()
    {
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 124 AND close = 1"), 2);
        EXPECT_EQ(money("SELECT ammount FROM s1 WHERE itemid = ?", {charge}), M("1000"));
        EXPECT_EQ(count("SELECT COALESCE(MAX(cto), 0) FROM s1 WHERE roomno = 124"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM S1Edit"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails IN ('Service Transfer Form', "
                        "'Service Update Form', 'Service Delete Form', 'Restaurant Update Form')"),
                  0);
    }
    // Room 124 in house again with a charge of 1000 (on the guest bill)
    // settled by a cash payment of 1000: balanced, so its check-out goes
    // through.
    void reopen()
    {
        const test::FixtureRows rows(database());
        for (const char* t : {"s1", "S1Edit", "tblAudit", "user2"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        test::FolioLineSpec l;
        l.room = 124;
        l.billno = kCard;
        l.date = QDate(2026, 12, 17);
        l.ammount = 1000;
        l.sname = QStringLiteral("Laundry");
        charge = test::addFolioLine(database(), l);
        l.ammount = 0;
        l.credit = 1000;
        l.scode = QStringLiteral("SP004");
        l.sname = QStringLiteral("Cash");
        payment = test::addFolioLine(database(), l);
        database().exec("UPDATE Master SET gust = 1 WHERE roomno = 124");
        database().exec("UPDATE MasterSub SET gust = 1 WHERE roomno = 124");
        database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 124");
    }
};

}  // namespace

// Lines listed, then another workstation checks the room out, then the
// correction is saved: refused, the checked-out folio as the bill left it.
TEST_F(OpenLines, ACorrectionAfterAnotherWorkstationCheckedTheRoomOutIsRefused)
{
    auto other = connectAgain();
    for (const Correction& c : corrections()) {
        SCOPED_TRACE(c.name);
        reopen();
        ASSERT_EQ(transferLines(database(), 124, QDate(2026, 12, 17), QDate(2026, 12, 17)).size(), 2);  // listed
        ASSERT_EQ(checkOutRoom(*other, clerk(), 124).kind, CheckOutResult::CheckedOut);
        EXPECT_FALSE(c.run(database(), *this));
        expectFolioAsCheckedOut();
    }
}

// The correction made while the other workstation's check-out has read the
// balance and not yet closed the folio: it waits for the check-out, then is
// refused, so the folio is never closed on a balance the correction changed.
TEST_F(OpenLines, ACorrectionDuringACheckOutWaitsForItAndIsRefused)
{
    for (const Correction& c : corrections()) {
        SCOPED_TRACE(c.name);
        reopen();
        std::thread corrector;
        std::atomic<bool> written{true};
        std::string failure;
        afterCheckOutReadHook() = [&] {
            if (corrector.joinable())
                return;
            corrector = std::thread([&] {
                try {
                    auto second = Database::open(settings());
                    written = c.run(*second, *this);
                } catch (const std::exception& e) {
                    failure = e.what();
                }
            });
            // Long enough for a correction that does not wait to commit.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        };
        const CheckOutResult out = checkOutRoom(database(), clerk(), 124);
        afterCheckOutReadHook() = nullptr;
        if (corrector.joinable())
            corrector.join();
        EXPECT_EQ(out.kind, CheckOutResult::CheckedOut);
        EXPECT_TRUE(failure.empty()) << failure;
        EXPECT_FALSE(written.load());
        expectFolioAsCheckedOut();
    }
}

// While the room is in house each correction goes through; the older service
// update, which corrects a registration's lines whether open or checked out,
// still changes a checked-out line.
TEST_F(OpenLines, OpenLinesAreCorrectedAndTheOlderFormStillEditsCheckedOutLines)
{
    for (const Correction& c : corrections()) {
        SCOPED_TRACE(c.name);
        reopen();
        EXPECT_TRUE(c.run(database(), *this));
    }
    reopen();
    ASSERT_EQ(checkOutRoom(database(), clerk(), 124).kind, CheckOutResult::CheckedOut);
    LineCorrection c = edit();
    c.openOnly = false;
    c.auditRoomChange = false;
    ASSERT_EQ(updateLine(database(), clerk(), c).kind, CorrectionResult::Saved);
    EXPECT_EQ(money("SELECT ammount FROM s1 WHERE itemid = ?", {charge}), M("1200"));
}

// A line moved to a room whose stay has left since the room list was read
// is refused: it would stay open on a vacant room.
TEST_F(OpenLines, AMoveToARoomWhoseStayLeftIsRefused)
{
    addGuestRoom(102);
    LineCorrection c = edit();
    c.room = 102;
    c.rcard = QStringLiteral("202612150102");
    auto other = connectAgain();
    test::endStay(*other, 102);  // left since the room list was read
    for (auto run : {updateLine, recodeAsMeal}) {
        EXPECT_EQ(run(database(), clerk(), c).kind, CorrectionResult::RoomLeft);
        EXPECT_EQ(count("SELECT roomno FROM s1 WHERE itemid = ?", {charge}), 124);
    }
    EXPECT_EQ(roomLeftMessage(102, c.rcard),
              "The room 102 no longer holds the stay 202612150102. Nothing was changed; show the lines again.");
}

TEST_F(OpenLines, TheRefusalNamesTheLines)
{
    EXPECT_EQ(linesNotOpenMessage({12}), "The line 12 is no longer open: it was checked out or removed at another "
                                         "workstation. Nothing was changed; show the lines again.");
    EXPECT_EQ(linesNotOpenMessage({12, 13}), "The lines 12, 13 are no longer open: they were checked out or removed at "
                                             "another workstation. Nothing was changed; show the lines again.");
}
