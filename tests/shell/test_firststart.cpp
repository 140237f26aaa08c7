// The first start's save: the first Administrator with every right, the
// business date, the hotel's header lines and the audit row, in one go; and
// nothing at all when another workstation was first.

#include "reportengine/reportschema.h"
#include "shell/firststart.h"
#include "core/password.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

class FirstStart : public DbTest {
protected:
    // The hotel name is given with a blank at each end, and the test of the printed header expects
    // it without them. Each call returns a fresh copy, so a test may change fields of its own.
    static shell::FirstStartData boss()
    {
        shell::FirstStartData d;
        d.userId = QStringLiteral("boss");
        d.password = QStringLiteral("pw");
        d.businessDate = QDate(2026, 12, 1);
        d.header = {QStringLiteral(" Hotel Meghna View "), QStringLiteral("12 River Road"),
                    QStringLiteral("Narayanganj 1400"), QStringLiteral("+880 2 555 0100"),
                    QStringLiteral("info@example.org"), QStringLiteral("www.example.org")};
        return d;
    }
    // The table name is joined into the SQL text, because a placeholder cannot stand for a table;
    // pass only fixed names.
    int count(const char* table)
    {
        return int(variantNumber(database().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table))));
    }
};

TEST_F(FirstStart, CreatesTheAdministratorTheDateAndTheHeaderThatReportsPrint)
{
    // Stops the test if nothing was created, since the checks below read the rows this call
    // writes.
    ASSERT_EQ(shell::createInstallation(database(), boss()), shell::FirstStartResult::Created);
    EXPECT_FALSE(shell::isNewDatabase(database()));
    RecordSet u = database().query("SELECT user_id, user_name, status, password FROM tblUser");
    ASSERT_EQ(u.rowCount(), 1);
    EXPECT_EQ(u.text(0), "boss");
    EXPECT_EQ(u.text(1), "boss");  // no full name given: the id
    EXPECT_EQ(u.text(2), "Administrator");
    // Compared through verifyPassword, so the check does not depend on the form in which the
    // password is stored.
    EXPECT_TRUE(verifyPassword("pw", u.text(3)));
    EXPECT_EQ(database().query("SELECT SDATE FROM tblDate").date(0), QDate(2026, 12, 1));

    const report::Formulas f = report::headerFormulas(database());
    // Each formula becomes one "name=value" text, so a single comparison covers names, values,
    // their order and their number.
    QStringList texts;
    for (const report::Formula& v : f)
        texts << v.name + QLatin1Char('=') + v.value;
    EXPECT_EQ(texts, (QStringList{"forHotelName=Hotel Meghna View", "forHotelAddress=12 River Road",
                                  "forHotelAddress2=Narayanganj 1400", "forHotelPhone=+880 2 555 0100",
                                  "forHotelEmail=info@example.org", "forHotelWeb=www.example.org"}));

    RecordSet a = database().query("SELECT fldUser, fldDate, fldWhat FROM tblAudit");
    ASSERT_EQ(a.rowCount(), 1);
    // The audit row has the id in capitals, while tblUser keeps it as given.
    EXPECT_EQ(a.text(0), "BOSS");
    EXPECT_EQ(a.date(1), QDate(2026, 12, 1));
    EXPECT_EQ(a.text(2), "User ID : BOSS");
}

TEST_F(FirstStart, ASecondWorkstationFindsTheDatabaseSetUpAndWritesNothing)
{
    ASSERT_EQ(shell::createInstallation(database(), boss()), shell::FirstStartResult::Created);
    // A second connection to the same database plays the other workstation.
    auto desk2 = connectAgain();
    shell::FirstStartData chief = boss();
    chief.userId = QStringLiteral("chief");
    // A differing name shows up an overwritten header, which the row counts below would miss.
    chief.header.name = QStringLiteral("Another Name");
    EXPECT_EQ(shell::createInstallation(*desk2, chief), shell::FirstStartResult::SetUpElsewhere);
    EXPECT_EQ(count("tblUser"), 1);
    EXPECT_EQ(count("tblDate"), 1);
    EXPECT_EQ(count("tblAudit"), 1);
    EXPECT_EQ(report::hotelHeader(database()).name, "Hotel Meghna View");
}
