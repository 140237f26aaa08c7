// The city ledger's balances kept as the ledger is written: whatever is
// posted, changed, moved to another account or removed, past rows included,
// the balances (and the close's snapshot of them) are the sums of the rows.

#include "nafixture.h"

#include "accounts/cityposting.h"
#include "nightaudit/dayclose.h"

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

class CityBalance : public NightAuditTest {
protected:
    void prepare() override
    {
        NightAuditTest::prepare();
        for (const char* no : {"HA0201", "HA0202", "HA0203"})
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, 'COMPANY')",
                            {no, QStringLiteral("Company ") + QString::fromLatin1(no)});
    }

    accounts::CityEntry entry(const char* acNo, const char* dr, const char* cr, const QDate& date)
    {
        accounts::CityEntry e;
        e.acNo = QString::fromLatin1(acNo);
        e.acName = QStringLiteral("Company ") + e.acNo;
        e.perticular = QStringLiteral("Room 101");
        e.billNo = QStringLiteral("B1");
        e.by = QStringLiteral("CHARGE");
        e.dr = *Money::parse(QString::fromLatin1(dr));
        e.cr = *Money::parse(QString::fromLatin1(cr));
        e.date = date;
        e.sourceKind = accounts::source::cashier();
        return e;
    }

    // Every account's DR, CR and total as one text, from the view the close
    // keeps and from the whole history of rows.
    QStringList fromView(const char* sql = "SELECT CA_NO, DR, CR, Total FROM vwCityLedger ORDER BY CA_NO",
                         const Params& p = {})
    {
        QStringList out;
        const RecordSet rs = database().query(QString::fromLatin1(sql), p);
        for (int r = 0; r < rs.rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(variantText(rs.at(r, "CA_NO")), Money::fromSql(rs.at(r, "DR")).toString(),
                            Money::fromSql(rs.at(r, "CR")).toString(), Money::fromSql(rs.at(r, "Total")).toString());
        return out;
    }
    QStringList fromRows()
    {
        return fromView("SELECT a.CA_NO, COALESCE(SUM(c.DR), 0) AS DR, COALESCE(SUM(c.CR), 0) AS CR, "
                        "COALESCE(SUM(c.DR), 0) - COALESCE(SUM(c.CR), 0) AS Total "
                        "FROM ca_list a LEFT JOIN city c ON c.AC_NO = a.CA_NO GROUP BY a.CA_NO ORDER BY a.CA_NO");
    }
    qint64 itemOf(const char* acNo, const char* dr)
    {
        return qint64(variantNumber(database().scalar("SELECT MIN(ItemId) FROM city WHERE AC_NO = ? AND DR = ?",
                                                      {acNo, Money::parse(QString::fromLatin1(dr))->toSql()})));
    }
    void fold()
    {
        Transaction t(database());
        foldCityBalance(database());
        t.commit();
    }
};

}  // namespace

// Rows posted on past days and today, then past rows changed, moved to
// another account, renamed and removed, with folds between as the closes
// make them: after each step the balances are the sums of the rows, and the
// close keeps them in its snapshot.
TEST_F(CityBalance, EveryPostingChangeAndRemovalOfPastRowsKeepsTheBalancesTheRowsSum)
{
    Database& db = database();
    const QDate past = day.addDays(-30);
    {
        // Rows of closed days, as a fixture writes them.
        const hotel::test::FixtureRows seeded(db);
        accounts::post(db, {entry("HA0201", "1000.25", "0", past), entry("HA0201", "0", "400.10", past.addDays(1)),
                            entry("HA0202", "2500", "0", past), entry("HA0202", "99.999999", "0", day)});
    }
    EXPECT_EQ(fromView(), fromRows());
    fold();
    EXPECT_EQ(fromView(), fromRows());
    for (const char* account : {"HA0201 1000.25 400.1 600.15", "HA0202 2599.999999 0 2599.999999", "HA0203 0 0 0"})
        EXPECT_TRUE(fromView().contains(QString::fromLatin1(account))) << account;

    const auto step = [&](const char* what, const std::function<void()>& change) {
        SCOPED_TRACE(what);
        {
            Transaction t(db);
            change();
            t.commit();
        }
        EXPECT_EQ(fromView(), fromRows());
        fold();
        EXPECT_EQ(fromView(), fromRows());
    };
    step("a past row's amounts changed", [&] {
        accounts::changeRow(db, itemOf("HA0201", "1000.25"), Money::fromTaka(1200), Money(), "HA0201",
                            "Company HA0201");
    });
    step("a past row moved to another account", [&] {
        accounts::changeRow(db, itemOf("HA0202", "2500"), Money::fromTaka(2500), Money::fromTaka(10), "HA0203",
                            "Company HA0203");
    });
    step("an account renamed (no amount changes)", [&] { accounts::renameAccount(db, "HA0201", "Renamed"); });
    step("a past row removed", [&] { accounts::removeRow(db, itemOf("HA0202", "99.999999")); });
    step("rows of an account no longer listed, and without an account", [&] {
        accounts::post(db, {entry("HA0999", "50", "0", day)});
        db.exec("INSERT INTO city(AC_NO, DR, CR, DATE) VALUES(NULL, 70, 0, ?)", {day});
    });
    // Deltas logged and not folded yet count in the view as well.
    {
        Transaction t(db);
        accounts::post(db, {entry("HA0203", "0", "5.55", day)});
        t.commit();
    }
    EXPECT_EQ(fromView(), fromRows());
    EXPECT_GT(variantNumber(db.scalar("SELECT COUNT(*) FROM tblCityDelta")), 0);

    const QStringList expected = fromRows();
    const DayCloseResult r = closeDay(db, clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110));
    ASSERT_FALSE(r.refusal) << qPrintable(r.refusal.message);
    EXPECT_EQ(fromView("SELECT CA_NO, DR, CR, Total FROM tblCityLedger WHERE sDate = ? ORDER BY CA_NO", {day}),
              expected);
    EXPECT_EQ(variantNumber(db.scalar("SELECT COUNT(*) FROM tblCityDelta")), 0);
    EXPECT_EQ(fromView(), expected);
}
