// Every desk's order window warms its desk's tables on the program's
// connection once it is open, so that the clerk's first bill does not pay
// the connection's first use of each table: every table the desk's bill
// reads and writes is named, by statements that write nothing, outside any
// transaction; a connection inside a transaction is left alone.

#include "outletfixture.h"

#include "laundry/laundrydesk.h"
#include "pos/deskwarm.h"

#include <QApplication>
#include <QRegularExpression>

using namespace hotel;

namespace {

// Every desk there is: the outlets' rows (the SPA and the gift shop among
// them) and the laundry.
std::vector<const pos::Desk*> everyDesk()
{
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    desks.push_back(&laundry::laundryDesk());
    return desks;
}

struct Heard {
    QString sql;
    bool inTransaction = false;
};

TEST_F(OutletTest, EveryDesksOrderWindowWarmsItsTablesOnceOpenAndWritesNothing)
{
    static const QRegularExpression write(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const pos::Desk* d : everyDesk()) {
        SCOPED_TRACE(d->orders.window.toStdString());
        QVector<Heard> heard;
        bool opening = true;
        database().setStatementObserver([&](const QString& sql, const Params&) {
            if (!opening)
                heard.push_back({sql, database().inTransaction()});
        });
        ASSERT_TRUE(windows::open(d->orders.window));
        // The window's own load is done; what follows is the event loop's.
        opening = false;
        QApplication::processEvents();
        database().setStatementObserver({});
        const QStringList tables = pos::warmedTables(*d);
        EXPECT_TRUE(tables.contains(d->orders.linesTable, Qt::CaseInsensitive));
        EXPECT_TRUE(tables.contains(d->bills.settledTable, Qt::CaseInsensitive));
        EXPECT_TRUE(tables.contains(QStringLiteral("s1"), Qt::CaseInsensitive));
        for (const QString& table : tables)
            for (const QString& sql : pos::warmingStatements(table)) {
                const auto it = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.sql == sql; });
                EXPECT_NE(it, heard.end()) << sql.toStdString();
            }
        for (const Heard& h : heard) {
            EXPECT_FALSE(h.inTransaction) << h.sql.toStdString();
            EXPECT_FALSE(write.match(h.sql).hasMatch()) << h.sql.toStdString();
        }
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OutletTest, ADeskIsNotWarmedInsideATransactionAndEveryWarmingRunsOnTheDatabase)
{
    for (const pos::Desk* d : everyDesk()) {
        SCOPED_TRACE(d->orders.window.toStdString());
        {
            Transaction t(database());
            const qint64 before = database().statementCount();
            EXPECT_TRUE(pos::warmDesk(database(), *d).isEmpty());
            EXPECT_EQ(database().statementCount(), before);
        }
        // Every statement of every table runs: a warming that failed would
        // warm nothing and say nothing.
        for (const QString& table : pos::warmedTables(*d))
            for (const QString& sql : pos::warmingStatements(table))
                EXPECT_NO_THROW(database().query(sql)) << sql.toStdString();
        EXPECT_EQ(pos::warmDesk(database(), *d), pos::warmedTables(*d));
    }
}

}  // namespace
