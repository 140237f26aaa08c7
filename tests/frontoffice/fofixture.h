#pragma once
// Shared set-up of the registration tests: a logged-in clerk, the business
// date, the rate settings and rooms, reservations and advances written
// straight into their tables. The registration form's own helpers (a walk-in
// filled on the form) are in regformfixture.h, for window tests.

#include "reportengine/report.h"
#include "frontoffice/checkin.h"
#include "core/rows.h"
#include "rooms/roomrecords.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>

// Texts in failure messages as text.

class FrontOfficeTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        addUser("CLERK", "secret", "User", {{"pp", "1"}});
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 1;
        setBusinessDate(QDate(2024, 3, 30));
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(
            QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        hotel::frontoffice::afterRoomCheckedHook() = nullptr;
        hotel::report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    // The clerk of these tests as the logic units take it: the same value on
    // every thread.
    static hotel::ClerkContext clerk() { return {QDate(2024, 3, 30), QStringLiteral("CLERK"), 1, QString()}; }

    // A room with its routing rows, vacant and clean unless told otherwise.
    void addRoom(int no, const QString& type = QStringLiteral("DELUXE"), hotel::test::Taka drate = 62.5_tk, hotel::test::Taka rentTaka = 5000,
                 const QString& status = QStringLiteral("Ok"), int gust = 0)
    {
        hotel::test::addRoom(database(),
                             {.no = no, .type = type, .drate = drate, .rentTaka = rentTaka, .status = status, .gust = gust});
    }

    // An active, not yet arrived reservation room.
    void addReservation(qint64 regno, int counter, int room, const QDate& arrival, const QDate& departure,
                        hotel::test::Taka rate = 50, const QString& type = QStringLiteral("DELUXE"))
    {
        hotel::test::addReservation(database(), {.regno = regno,
                                                 .counter = counter,
                                                 .room = room,
                                                 .arrival = arrival,
                                                 .departure = departure,
                                                 .rate = rate,
                                                 .type = type});
    }

    // An advance paid on a reservation room (r1), by column name.
    void addAdvance(qint64 itemid, const QString& proof, hotel::test::Taka amount, const QString& paytype, const QString& scode,
                    int refund = 0, int transfer = 0)
    {
        const hotel::test::FixtureRows rows(database());
        hotel::insertRow(database(), QStringLiteral("r1"),
                         hotel::Row{{QStringLiteral("itemid"), itemid},
                                    {QStringLiteral("date"), QDate(2024, 3, 20)},
                                    {QStringLiteral("billno"), proof.left(8)},
                                    {QStringLiteral("amount"), amount.value.toSql()},
                                    {QStringLiteral("paytype"), paytype},
                                    {QStringLiteral("userid"), QStringLiteral("CASHIER")},
                                    {QStringLiteral("time"), QStringLiteral("10:00:00 AM")},
                                    {QStringLiteral("transfer"), transfer},
                                    {QStringLiteral("close"), transfer},
                                    {QStringLiteral("scode"), scode},
                                    {QStringLiteral("remarks"), QStringLiteral("")},
                                    {QStringLiteral("refund"), refund},
                                    {QStringLiteral("fldShiftId"), 1},
                                    {QStringLiteral("RegProof"), proof},
                                    {QStringLiteral("refDate"), QDate(1990, 1, 1)},
                                    {QStringLiteral("refUserId"), QStringLiteral("")}});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
};
