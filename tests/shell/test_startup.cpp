#include "common/password.h"
#include "shell/frmfirststart.h"
#include "shell/startup.h"
#include "support/testdb.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace hotel;
using hotel::test::DbTest;

class Startup : public DbTest {};

TEST_F(Startup, ANewDatabaseHasNoDateAndNoUser)
{
    EXPECT_TRUE(shell::isNewDatabase(database()));
    try {
        shell::readBusinessDate(database());
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("tblDate has no row"));
    }
    database().exec("INSERT INTO tblDate(SDATE) VALUES(NULL)");
    EXPECT_FALSE(shell::isNewDatabase(database()));
    try {
        shell::readBusinessDate(database());
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("SDATE is empty"));
    }
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2021, 3, 2)});
    EXPECT_EQ(shell::readBusinessDate(database()), QDate(2021, 3, 2));
}

TEST_F(Startup, OpeningTwiceUpgradesNothingAndKeepsData)
{
    setBusinessDate(QDate(2026, 12, 19));
    auto again = shell::openDatabase(settings());
    EXPECT_EQ(shell::readBusinessDate(*again), QDate(2026, 12, 19));
}

TEST_F(Startup, FirstStartCreatesTheAdministrator)
{
    frmFirstStart f;
    f.txtUserID->setText("  boss ");
    f.txtPwd->setText("pa'ss");
    f.txtConfirm->setText("other");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_TRUE(prompts.lastText().contains("differ"));
    EXPECT_TRUE(shell::isNewDatabase(database()));

    f.txtPwd->setText("pa'ss");
    f.txtConfirm->setText("pa'ss");
    f.dtpBusinessDate->setDate(QDate(2026, 12, 1));
    ASSERT_TRUE(f.cmdOk_Click());
    EXPECT_EQ(shell::readBusinessDate(database()), QDate(2026, 12, 1));
    RecordSet u = database().query("SELECT * FROM tblUser");
    ASSERT_EQ(u.rowCount(), 1);
    EXPECT_EQ(u.text("user_id"), "boss");
    EXPECT_EQ(u.text("status"), "Administrator");
    EXPECT_NE(u.text("password"), "pa'ss");  // never the password itself
    EXPECT_TRUE(verifyPassword("pa'ss", u.text("password")));
    EXPECT_FALSE(verifyPassword("pass", u.text("password")));
    RecordSet a = database().query("SELECT fldUser, fldDate FROM tblAudit");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text(0), "BOSS");
    EXPECT_EQ(a.date(1), QDate(2026, 12, 1));
}

TEST_F(Startup, FirstStartRefusesAnEmptyId)
{
    frmFirstStart f;
    f.txtPwd->setText("x");
    f.txtConfirm->setText("x");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_TRUE(shell::isNewDatabase(database()));
}
