// Writes of one save sent together: on PostgreSQL one statement for all,
// on SQLite one each, and either way the rows each would leave alone, its
// values bound as given (a value that looks like a mark or a quote stays a
// value). A part that is not a plain write is refused before anything is
// sent.

#include "core/joinedwrites.h"
#include "support/testdb.h"

#include <stdexcept>

using namespace hotel;
using hotel::test::DbTest;

class JoinedWrites : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        Database& d = database();
        for (const char* t : {"tja", "tjb", "tjc"})
            d.exec(QStringLiteral("CREATE TABLE %1 (k INTEGER PRIMARY KEY, v %2)").arg(QLatin1String(t), d.dialect().textType()));
        d.exec("INSERT INTO tja(k, v) VALUES(1, 'one'), (2, 'two')");
        d.exec("INSERT INTO tjb(k, v) VALUES(1, 'one'), (2, 'two')");
    }
    QString rows(const char* table)
    {
        QStringList out;
        const RecordSet rs = database().query(QStringLiteral("SELECT k, v FROM %1 ORDER BY k").arg(QLatin1String(table)));
        for (int r = 0; r < rs.rowCount(); ++r)
            out << variantText(rs.at(r, 0)) + QLatin1Char('=') + variantText(rs.at(r, 1));
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(JoinedWrites, EachPartLeavesTheRowsItWouldLeaveAloneInOneStatementOnTheServer)
{
    Database& d = database();
    QStringList writes;
    {
        Transaction t(d);
        d.setRoundTripObserver([&](const QString& sql) {
            const QString head = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
            if (head == QLatin1String("WITH") || head == QLatin1String("UPDATE") || head == QLatin1String("DELETE")
                || head == QLatin1String("INSERT"))
                writes << sql;
        });
        sendWrites(d, {{"UPDATE tja SET v = ? WHERE k = ?", {QStringLiteral("it's ?"), 2}},
                       {"DELETE FROM tjb WHERE k = ?", {1}},
                       {"INSERT INTO tjc(k, v) VALUES(?, ?)", {7, QStringLiteral("?, ?")}}});
        d.setRoundTripObserver({});
        t.commit();
    }
    EXPECT_EQ(rows("tja"), "1=one 2=it's ?");
    EXPECT_EQ(rows("tjb"), "2=two");
    EXPECT_EQ(rows("tjc"), "7=?, ?");
    // One statement over the network; one a write in the process.
    EXPECT_EQ(writes.size(), d.backend() == Backend::PostgreSQL ? 1 : 3) << qPrintable(writes.join(QLatin1Char('\n')));
}

TEST_F(JoinedWrites, APartThatIsNoPlainWriteIsRefusedBeforeAnythingIsSent)
{
    Database& d = database();
    const char* const refused[] = {"WITH x AS (SELECT 1) INSERT INTO tjc(k, v) SELECT 1, 'x' FROM x",
                                   "SELECT 1 FROM tja"};
    for (const char* part : refused) {
        SCOPED_TRACE(part);
        Transaction t(d);
        EXPECT_THROW(sendWrites(d, {{"UPDATE tja SET v = 'gone' WHERE k = 1", {}}, {part, {}}}), std::logic_error);
        t.commit();
        EXPECT_EQ(rows("tja"), "1=one 2=two");
    }
}
