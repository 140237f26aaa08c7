/*
 * Ties the report engine to the test database and the source tree's report templates for the
 * length of a test. Tests seed rows through addItem and addLine, which write straight to Menu and
 * sales without the order code's checks, then read results back through count.
 */
#pragma once
// The outlets' small world: a logged-in cashier, the business date, items of
// the catalogue and order lines of open bills, written by column name.

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "outlets/outlet.h"
#include "outlets/windows/outletwindows.h"
#include "support/failing.h"
#include "support/billwatchedtest.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>

class OutletTest : public hotel::test::BillWatchedTest {
protected:
    void prepare() override
    {
        BillWatchedTest::prepare();
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(
            QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        // The report engine holds a pointer to this fixture's database, so previews are closed and
        // the pointer cleared before the base class tears down.
        hotel::report::closePreviews();
        hotel::report::useReportDatabase(nullptr);
        BillWatchedTest::TearDown();
    }

    const hotel::outlets::Outlet& restaurant() const { return hotel::outlets::mainRestaurant(); }

    // The arguments take outlet before serType, but the insert binds serType first: passing only
    // "Bakery" as outlet leaves serType "Restaurant".
    void addItem(const QString& id, const QString& name, hotel::test::Taka price, const QString& kitchen = "Thai",
                 const QString& type = "FOOD", const QString& outlet = "Restaurant", const QString& serType = "Restaurant")
    {
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) "
                        "VALUES(?, ?, ?, 0, ?, ?, ?, ?)",
                        {id, name, price.value.toSql(), kitchen, type, serType, outlet});
    }

    // An open order line of a bill.
    void addLine(qint64 bill, const QString& table, const QString& item, int qty, hotel::test::Taka price, int room = 0,
                 const QString& waiter = "W1")
    {
        const hotel::test::FixtureRows rows(database());
        // The total is derived, so 3 at 120 stores 360. Flug 0 marks the line as not yet sent to
        // the kitchen.
        database().exec("INSERT INTO sales(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                        "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, entrytime, KotMain, Flug) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'RESTAURANT', 'N', 'N', 'N', 3, 'N', ?, '12', 0)",
                        {item, bill, QStringLiteral("Item ") + item, qty, price.value.toSql(), (price.value * qty).toSql(), QDate(2024, 3, 30), table,
                         room, waiter, QStringLiteral("10:%1").arg(m_entry++, 2, 10, QLatin1Char('0'))});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

private:
    // Minute of the next line's entrytime: the first line gets 10:00, the eleventh 10:10.
    int m_entry = 0;
};
