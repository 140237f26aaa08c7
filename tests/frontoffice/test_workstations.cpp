// Many workstations saving at once, each on a connection of its own (a thread
// per workstation): the saves queue on their locks, read again what their
// forms showed, and end with the database consistent and no raw server error.

#include "fofixture.h"

#include "frontoffice/checkin.h"
#include "frontoffice/registration.h"
#include "support/dayclosing.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::frontoffice;

class Workstations : public FrontOfficeTest {
protected:
    template <class R>
    struct Outcome {
        R result{};
        QString error;  // what escaped the save, if anything
    };

    // Runs `work` on `n` workstations released together; workstation i gets i.
    template <class R>
    std::vector<Outcome<R>> atOnce(int n, const std::function<R(Database&, int)>& work)
    {
        std::vector<Outcome<R>> out(n);
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&, i] {
                std::unique_ptr<Database> db;
                try {
                    db = Database::open(settings());
                } catch (const std::exception& e) {
                    out[i].error = QString::fromStdString(e.what());
                }
                ++ready;
                while (!go.load())
                    std::this_thread::yield();
                if (!db)
                    return;
                try {
                    out[i].result = work(*db, i);
                } catch (const std::exception& e) {
                    out[i].error = QString::fromStdString(e.what());
                }
            });
        while (ready.load() < n)
            std::this_thread::yield();
        go = true;
        for (std::thread& t : threads)
            t.join();
        return out;
    }

    template <class R>
    static QStringList errors(const std::vector<Outcome<R>>& out)
    {
        QStringList e;
        for (const Outcome<R>& o : out)
            if (!o.error.isEmpty())
                e << o.error;
        return e;
    }

    // The values a registration form gathers for a stay of two nights.
    static CheckInData stayData(int room, const QString& reservationNo = "0", const QString& regProof = {})
    {
        CheckInData d;
        d.stay.set("date", QDate(2024, 3, 30));
        d.stay.set("lname", QStringLiteral("GUEST%1").arg(room));
        d.guestType = isWalkIn(reservationNo) ? "WALK-IN" : "RESERVATION";
        d.roomNo = room;
        d.reservationNo = reservationNo;
        d.regProof = regProof;
        d.roomType = "DELUXE";
        d.checkIn = QDate(2024, 3, 30);
        d.checkOut = QDate(2024, 4, 1);
        d.nights = 2;
        d.guestName = "MR. A GUEST";
        d.takaText = "5000";
        return d;
    }
};

TEST_F(Workstations, TwentyTakingOverOneReservationMakeOneStayAndMoveItsAdvanceOnce)
{
    // A reservation without a room: each desk puts the guest into a room of its own.
    addReservation(15, 1, 0, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addAdvance(1, "00000015-01", 2000, "Cash", "CA001");
    for (int i = 0; i < 20; ++i)
        addRoom(301 + i);
    const auto out = atOnce<CheckInResult>(20, [](Database& db, int i) {
        return saveSingleCheckIn(db, clerk(), stayData(301 + i, "15", "00000015-01"));
    });
    EXPECT_EQ(errors(out), QStringList());
    QString saved;
    int refused = 0;
    for (const auto& o : out) {
        if (o.result.kind == CheckInResult::Saved) {
            EXPECT_TRUE(saved.isEmpty()) << "a second stay " << o.result.rcard.toStdString();
            saved = o.result.rcard;
        } else {
            EXPECT_EQ(o.result.kind, CheckInResult::ReservationClosed);
            ++refused;
        }
    }
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(refused, 19);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE ar = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE billno = ? AND credit = 2000", {saved}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 2);
}

// A group check-in and walk-ins into two of its rooms, released together,
// round after round: the rooms are taken in one order by every save, so no
// save is lost to a deadlock, and every room ends with exactly one stay.
TEST_F(Workstations, GroupCheckInsRacingWalkInsIntoTheirRoomsEndConsistent)
{
    const int rounds = 20;
    QStringList failures;
    for (int k = 0; k < rounds; ++k) {
        const int master = 1000 + 10 * k;
        for (int r = master; r <= master + 3; ++r)
            addRoom(r);
        const auto out = atOnce<CheckInResult>(3, [master](Database& db, int i) {
            if (i == 0) {
                CheckInData g = stayData(master);
                g.guestType = "GROUP ROOM";
                g.transferToMaster = true;
                for (int r = master + 1; r <= master + 3; ++r)
                    g.groupEntries << QStringLiteral("%1    62.5       DELUXE").arg(r);
                return saveGroupCheckIn(db, clerk(), g);
            }
            return saveSingleCheckIn(db, clerk(), stayData(master + 1 + i));
        });
        failures << errors(out);
        for (int r = master; r <= master + 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {r}), 1);
            EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE gust = 1 AND roomno = ?", {r}), 1);
            EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1 AND Room_No = ?", {r}), 1);
        }
        // A walk-in that lost its room to the group was told so, and the group
        // passed over each room a walk-in got first.
        for (int i = 1; i <= 2; ++i) {
            const int room = master + 1 + i;
            const bool walkInGotIt = out[i].result.kind == CheckInResult::Saved;
            if (!walkInGotIt) {
                EXPECT_EQ(out[i].result.kind, CheckInResult::Occupied);
            }
            EXPECT_EQ(out[0].result.notices.contains(
                          QStringLiteral("The room %1 already checkedin, please select again...").arg(room)),
                      walkInGotIt);
            EXPECT_EQ(database().scalar("SELECT gtype FROM Master WHERE gust = 1 AND roomno = ?", {room}).toString(),
                      walkInGotIt ? "WALK-IN" : "GROUP ROOM");
        }
    }
    EXPECT_EQ(failures, QStringList());
    // No card or guest number was drawn twice.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT rcard) FROM Master"), rounds * 4);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT NewRegNo) FROM MasterSub"), rounds * 4);
}

// A save the database picks as the victim of a deadlock (or a serialization
// race) is rolled back and run again whole: the clerk sees it saved, once.
TEST_F(Workstations, ASaveChosenAsADeadlockVictimIsRunAgainWhole)
{
    addRoom(101);
    addRoom(201);
    addRoom(202);
    struct Case {
        const char* name;
        std::function<CheckInResult()> save;
        int stays;
    };
    const std::vector<Case> cases = {
        {"Single", [this] { return saveSingleCheckIn(database(), clerk(), stayData(101)); }, 1},
        {"Group",
         [this] {
             CheckInData g = stayData(201);
             g.guestType = "GROUP ROOM";
             g.groupEntries << "202    62.5       DELUXE";
             return saveGroupCheckIn(database(), clerk(), g);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int attempts = 0;
        afterRoomCheckedHook() = [&] {
            if (++attempts == 1)
                throw DbError("deadlock detected", "UPDATE ...", DbErrorKind::Retryable);
        };
        const int before = count("SELECT COUNT(*) FROM Master");
        const CheckInResult r = c.save();
        EXPECT_EQ(attempts, 2);
        EXPECT_EQ(r.kind, CheckInResult::Saved);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master") - before, c.stays);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE rcard = ?", {r.rcard}), 1);
        EXPECT_EQ(openTransactionCount(), 0);
    }
    afterRoomCheckedHook() = nullptr;
}

// A check-in saved while another workstation closes the day waits for the
// close, is refused for the closed day, and writes no stay; saved again on
// the new day, the stay is registered on it.
TEST_F(Workstations, ACheckInDuringTheDayCloseWaitsAndIsRefusedForTheClosedDay)
{
    const QDate day(2024, 3, 30), next(2024, 3, 31);
    struct Case {
        const char* name;
        std::function<CheckInResult(Database&, const ClerkContext&)> save;
        QVector<int> rooms;
    };
    const std::vector<Case> cases = {
        {"Single", [](Database& db, const ClerkContext& c) { return saveSingleCheckIn(db, c, stayData(101)); }, {101}},
        {"Group",
         [](Database& db, const ClerkContext& c) {
             CheckInData g = stayData(201);
             g.guestType = "GROUP ROOM";
             g.groupEntries << "202    62.5       DELUXE";
             return saveGroupCheckIn(db, c, g);
         },
         {201, 202}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBusinessDate(day);
        for (int room : c.rooms)
            addRoom(room);
        const hotel::test::SaveDuringClose r = hotel::test::saveWhileTheDayCloses(
            database(), settings(), day, [&](Database& db) { c.save(db, clerk()); });
        EXPECT_TRUE(r.failure.empty()) << r.failure;
        EXPECT_TRUE(r.waited);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.message, "The day 30-Mar-2024 is closed; the business date is 31-Mar-2024.");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = ?", {c.rooms.first()}), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 0);

        ClerkContext moved = clerk();
        moved.businessDate = next;
        ASSERT_EQ(c.save(database(), moved).kind, CheckInResult::Saved);
        for (int room : c.rooms)
            EXPECT_EQ(database().scalar("SELECT date FROM Master WHERE gust = 1 AND roomno = ?", {room}).toDate(), next);
        EXPECT_TRUE(database().scalar("SELECT rcard FROM Master WHERE roomno = ?", {c.rooms.first()})
                        .toString()
                        .startsWith("20240331"));
        database().exec("DELETE FROM tblRoomControlTARN");
    }
}
