// The main screens, saves, the day close and the reports send as many
// statements on a small generated hotel as on one several times its size,
// with a longer history: nothing of theirs goes row by row.

#include "hotelgen.h"
#include "ops.h"

#include "common/forms.h"
#include "common/reportlaunch.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>

using namespace hotel;
using namespace hotel::bench;

namespace {

class GeneratedHotel : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        report::setPrintHandler(nullptr);
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    // A hotel of `rooms` rooms with a history that grows with it.
    void build(int rooms)
    {
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearHotel(database());
        HotelSize size;
        size.rooms = rooms;
        size.days = 2 + rooms / 5;
        size.seed = 7;
        hotel = generateHotel(database(), size);
        prepareProgramValues(database(), hotel);
        ASSERT_FALSE(hotel.vacantRooms.isEmpty());
        ASSERT_FALSE(hotel.inHouseRooms.isEmpty());
    }

    // The statements of `op` on a hotel of 8 rooms and one of 40. Eight, so
    // that the small hotel too has more than one room in house: a block of
    // one number is drawn in fewer statements than a block of several.
    qint64 sameAtBothSizes(const std::function<void(Operations&)>& prepare, const std::function<void(Operations&)>& op)
    {
        std::unique_ptr<Operations> ops;
        return test::expectSameStatementCount(
            database(),
            [&](int rooms) {
                build(rooms);
                ops = std::make_unique<Operations>(database(), hotel);
                if (prepare)
                    prepare(*ops);
            },
            [&] { op(*ops); }, 8, 40);
    }

    bench::GeneratedHotel hotel;
};

TEST_F(GeneratedHotel, TheGeneratorGivesTheSameHotelForTheSameSeed)
{
    build(8);
    const auto sums = [&] {
        return database().query("SELECT (SELECT COUNT(*) FROM Master), (SELECT COUNT(*) FROM s1), "
                                "(SELECT SUM(ammount) - SUM(credit) FROM s1), (SELECT COUNT(*) FROM city), "
                                "(SELECT COUNT(*) FROM tblMoneyReceipt), (SELECT COUNT(*) FROM sales), "
                                "(SELECT MAX(rcard) FROM Master)").rows();
    };
    const auto first = sums();
    build(8);
    EXPECT_EQ(sums(), first);
    // A stay that has left owes nothing; its lines are closed.
    EXPECT_EQ(database().query("SELECT billno FROM s1 JOIN Master ON Master.rcard = s1.billno WHERE Master.gust = 0 "
                               "GROUP BY billno HAVING ABS(SUM(s1.ammount + s1.service + s1.tax - s1.credit)) > 0.001")
                  .rowCount(), 0);
    EXPECT_EQ(test::rowCount(database(), "s1", "close = 0 AND billno IN (SELECT rcard FROM Master WHERE gust = 0)"), 0);
    // Every room in house has one stay in house.
    EXPECT_EQ(test::rowCount(database(), "rlist", "gust = 1"), qint64(hotel.inHouseRooms.size()));
    EXPECT_EQ(test::rowCount(database(), "Master", "gust = 1"), qint64(hotel.inHouseRooms.size()));
}

// Every row of the benchmark's table; a screen added to it is counted here too.
TEST_F(GeneratedHotel, EveryOperationSendsAsManyStatementsForFortyRoomsAsForEight)
{
    for (const Operation& o : operationTable()) {
        SCOPED_TRACE(o.name.toStdString());
        sameAtBothSizes(o.prepare, o.run);
    }
}

}  // namespace
