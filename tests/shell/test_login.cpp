/*
 * Drives the real login window against a test database and checks what each attempt leaves behind:
 * audit rows, prompts, pauses, error log lines and the logged-in user in G(). Most tests go
 * through logIn, which fills the boxes and calls the OK handler directly; a few click or type
 * instead, to take in the button and the focus. Refusals are stored in tblAudit and counted from
 * there, so rows written by login::recordFailure weigh the same as refusals made through the
 * window. The fixture's pauses list collects the waits the window asks for, so no test sits
 * through one.
 */
#include "shell/windows/frmfirststart.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/login.h"
#include "desktop/animate.h"
#include "desktop/forms.h"
#include "core/password.h"
#include "support/captions.h"
#include "support/templog.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QDateEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QStyle>

using namespace hotel;
using hotel::test::DbTest;

class Login : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setAnimationDelays(false);
        // The audit tests compare fldDate with this fixed day, so changing it here means changing
        // it there too.
        setBusinessDate(QDate(2026, 12, 17));
    }
    // Types id and password into the login and presses OK, as a clerk would.
    bool logIn(const QString& id, const QString& password)
    {
        frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
        // Records the seconds instead of waiting. An attempt that needs no wait does not call
        // this, so an empty list means no delay was asked for.
        f.pause = [this](int s) { pauses << s; };
        f.txtUserID->setText(id);
        f.txtPwd->setText(password);
        const bool ok = f.cmdOk_Click();
        // Only after an accepted login: form<> loads the main window if it is not there yet, which
        // would spoil a check that a refusal opens none. The empty endProgram keeps an exit of
        // that window from ending anything in the test.
        if (ok)
            form<frmMDIHotel>().endProgram = [] {};
        return ok;
    }
    int count(const QString& sql, const Params& p = {}) { return database().scalar(sql, p).toInt(); }
    int refusals() { return count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = ?", {login::failureAction()}); }
    // Seconds of each pause in the order asked for. The list grows over several logIn calls until
    // a test clears it.
    QList<int> pauses;
};

TEST_F(Login, ARefusalIsAuditedWithTheIdAsTypedAndNeverThePassword)
{
    addUser("clerk", "s3cret", "User");
    EXPECT_FALSE(logIn("Clerk", "hunter2"));
    EXPECT_FALSE(logIn("nobody  ", "hunter2"));
    RecordSet rs = database().query("SELECT * FROM tblAudit ORDER BY fldId");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text("fldDetails"), "LogIn Form");
    EXPECT_EQ(rs.text("fldAction"), "LogIn Refused");
    EXPECT_EQ(rs.text("fldUser"), "Clerk");
    EXPECT_TRUE(rs.text("fldWhat").startsWith("Wrong user id or password at ")) << rs.text("fldWhat").toStdString();
    EXPECT_EQ(rs.date("fldDate"), QDate(2026, 12, 17));
    rs.moveNext();
    EXPECT_EQ(rs.text("fldUser"), "nobody");  // the blanks the lookup ignores are not kept
    // Looks through every column, not just fldWhat, so the typed password turning up in any field
    // fails the test.
    for (const QVariantList& row : rs.rows())
        for (const QVariant& v : row)
            EXPECT_FALSE(v.toString().contains("hunter2"));
    EXPECT_TRUE(G().UserId.isNull());
    // A known id with a wrong password and an unknown id get the same words, so the message does
    // not tell which ids exist.
    EXPECT_EQ(prompts.texts(), QStringList(2, "User id or password is invalid, please try again ...!!!"));
}

TEST_F(Login, PauseGrowsFromTheFifthRefusalAndStopsAtAMinute)
{
    // The index is the number of recent refusals. From 5 on the wait is 2 to the power n - 4,
    // capped at 60: n = 5 gives 2, n = 9 gives 32, and n = 10 would give 64 but gives 60.
    const int expected[] = {0, 0, 0, 0, 0, 2, 4, 8, 16, 32, 60, 60, 60};
    for (int n = 0; n < int(std::size(expected)); ++n)
        EXPECT_EQ(login::pauseSeconds(n), expected[n]) << n;
}

TEST_F(Login, FiveRefusalsWithinTenMinutesMakeEveryAttemptForTheIdWait)
{
    addUser("clerk", "s3cret", "User");
    addUser("other", "pw", "User");
    // Three refusals on another workstation, two here, in any letter case.
    {
        // A second connection stands for the other workstation: the count lives in the database,
        // so it is shared by all desks.
        auto desk2 = connectAgain();
        for (int i = 0; i < 3; ++i)
            login::recordFailure(*desk2, "CLERK");
    }
    // These two attempts find 3 and 4 earlier refusals, both under the limit of five, so they are
    // answered at once and bring the count to 5.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(logIn("clerk", "guess"));
    EXPECT_TRUE(pauses.isEmpty());
    prompts.clear();

    // The sixth attempt waits before it is answered, and says so first.
    EXPECT_FALSE(logIn("clerk", "guess"));
    EXPECT_EQ(pauses, QList<int>({2}));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].text, frmLoginServiceIP::pauseText(5, 2));
    EXPECT_EQ(prompts.shown()[0].text,
              "This user id was refused 5 times in the last ten minutes. The login waits 2 seconds before it answers.");
    EXPECT_EQ(prompts.shown()[1].text, "User id or password is invalid, please try again ...!!!");

    // The right password waits too, then passes.
    EXPECT_TRUE(logIn("clerk", "s3cret"));
    // The sixth refusal raised the count to 6, hence 4 seconds. The wait depends on the count
    // alone and comes before the password is judged.
    EXPECT_EQ(pauses, QList<int>({2, 4}));

    // Another id is not slowed down.
    forms::unloadAll();
    pauses.clear();
    EXPECT_TRUE(logIn("other", "pw"));
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(Login, RefusalsOlderThanTenMinutesNoLongerCount)
{
    addUser("clerk", "s3cret", "User");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Six old refusals would be enough for a wait by themselves. With the four below they would
    // make 10, a full minute, if age were ignored.
    for (int i = 0; i < 6; ++i)
        login::recordFailure(database(), "clerk", now.addSecs(-11 * 60));
    // Nine and eleven minutes leave a minute on each side of the limit, so a slow run cannot move
    // a row across it.
    for (int i = 0; i < 4; ++i)
        login::recordFailure(database(), "clerk", now.addSecs(-9 * 60));
    EXPECT_EQ(login::recentFailures(database(), "clerk", now), 4);
    EXPECT_TRUE(logIn("clerk", "s3cret"));
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(Login, TheRefusalCountIsOneStatementHoweverManyRowsThereAre)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 statements[2] = {};
    // With 30 rows the oldest is 29 seconds back, well inside the ten minutes, so every row counts
    // and the result must equal size.
    for (int size : {3, 30}) {
        database().exec("DELETE FROM tblAudit");
        for (int i = 0; i < size; ++i)
            login::recordFailure(database(), "clerk", now.addSecs(-i));
        // Reset after the inserts, so that only the statements of recentFailures are counted.
        database().resetStatementCount();
        EXPECT_EQ(login::recentFailures(database(), "clerk", now), size);
        statements[size == 3 ? 0 : 1] = database().statementCount();
    }
    EXPECT_EQ(statements[0], 1);
    EXPECT_EQ(statements[1], 1);
}

// An unknown id costs one hash check like a known one, so the work done does not give away whether
// the id exists.
TEST_F(Login, OneHashCheckPerAttemptForKnownAndUnknownIds)
{
    addUser("clerk", "s3cret", "User", {{"menu_FDesk", "12"}});
    struct Case {
        const char* what;
        const char* id;
        const char* password;
        bool accepted;
    } cases[] = {
        {"an unknown id", "nobody", "s3cret", false},
        {"a wrong password", "clerk", "guess", false},
        {"the right password, main window loaded", "clerk", "s3cret", true},
    };
    // The accepted case has to stay last: the check after the loop needs its main window still
    // loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        // passwordChecks is a running total, so the difference is taken. logIn also loads the main
        // window on success, which puts any check made there inside the measured span.
        const qint64 before = passwordChecks();
        EXPECT_EQ(logIn(c.id, c.password), c.accepted);
        EXPECT_EQ(passwordChecks() - before, 1);
    }
    // The main window trusted the login: it granted the rights without a check of its own.
    EXPECT_TRUE(form<frmMDIHotel>().isItemEnabled("mnuRegistration"));
}

TEST_F(Login, BlanksInPasswordsFollowOneRuleWhenSetAndWhenChecked)
{
    // As typed, except that blanks at the end are ignored, when set and when checked.
    struct Case {
        const char* set;
        const char* typed;
        bool accepted;
    } cases[] = {
        {" lead", " lead", true},     {" lead", " lead  ", true}, {" lead", "lead", false},
        {"trail  ", "trail", true},   {"trail  ", "trail ", true}, {"trail  ", " trail", false},
        {"in side", "in side", true}, {"in side", "inside", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("set '") + c.set + "', typed '" + c.typed + "'");
        forms::unloadAll();
        // Each case adds the same id again with another password, so the previous row has to go
        // first.
        database().exec("DELETE FROM tblUser");
        addUser("clerk", c.set, "User");
        EXPECT_EQ(logIn("clerk", c.typed), c.accepted);
    }
}

// The first administrator's password is kept without the blanks around it,
// as every user's is; the login takes a blank before it as part of it.
TEST_F(Login, APasswordSetAtFirstStartWithBlanksAroundItLogsInWithoutThem)
{
    database().exec("DELETE FROM tblDate");
    frmFirstStart f;
    f.txtUserID->setText("boss");
    f.header.txtHotelName->setText("Hotel Meghna View");
    f.txtPwd->setText(" open sesame ");
    f.txtConfirm->setText("open sesame");  // the same password: the blanks around it do not count
    ASSERT_TRUE(f.cmdOk_Click());
    EXPECT_TRUE(logIn("boss", "open sesame"));
    EXPECT_FALSE(logIn("boss", " open sesame"));
}

TEST_F(Login, ADatabaseFailureDuringTheLoginIsShownAndTheWindowStays)
{
    addUser("clerk", "s3cret", "User");
    // Only the user table disappears, so the look-up of the id fails while the connection itself
    // still works.
    database().exec("ALTER TABLE tblUser RENAME TO tblUserGone");
    frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
    f.pause = [](int) {};
    f.txtUserID->setText("clerk");
    f.txtPwd->setText("s3cret");
    // Clicks the button rather than calling cmdOk_Click, because the handler lets the DbError out
    // and it is the click's path that turns it into a message.
    f.cmdOk->click();
    QCoreApplication::processEvents();
    prompts.expectError("The operation could not be completed: ");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.lastText().startsWith("The operation could not be completed: ")) << prompts.lastText().toStdString();
    EXPECT_EQ(forms::findInstance(typeid(frmLoginServiceIP)), &f);
    EXPECT_EQ(forms::findInstance(typeid(frmMDIHotel)), nullptr);
    EXPECT_TRUE(G().UserId.isNull());
}

TEST_F(Login, TheErrorLogHoldsARefusedLoginAndAFailedStatementButNoPassword)
{
    test::TempErrorLog log;
    addUser("clerk", "s3cret-pass", "User");
    EXPECT_FALSE(logIn("Clerk  ", "wrong-guess"));
    EXPECT_TRUE(logIn("clerk", "s3cret-pass"));
    // The next login finds its table gone: the failure reaches the log with
    // the user who was logged in.
    database().exec("ALTER TABLE tblUser RENAME TO tblUserGone");
    // logIn calls the handler directly, so the exception arrives here instead of being shown.
    EXPECT_THROW(logIn("clerk", "s3cret-pass"), DbError);

    const QStringList refused = log.linesOf("login refused");
    ASSERT_EQ(refused.size(), 1) << log.all().toStdString();
    EXPECT_TRUE(refused[0].contains(" user=- ")) << refused[0].toStdString();
    EXPECT_TRUE(refused[0].endsWith("login refused: user id 'Clerk'")) << refused[0].toStdString();
    const QStringList failed = log.linesOf("statement failed");
    ASSERT_EQ(failed.size(), 1) << log.all().toStdString();
    // G() still holds the user of the earlier successful login, upper-cased, while the refusal
    // above was logged before anyone was in and so carries a dash.
    EXPECT_TRUE(failed[0].contains(" user=CLERK ")) << failed[0].toStdString();
    EXPECT_TRUE(failed[0].contains("| SQL: ") && failed[0].contains("from tbluser where user_id = ?")) << failed[0].toStdString();
    // "s3cret" is only the first part of the password, so a shortened copy in the log is caught as
    // well.
    for (const char* secret : {"s3cret", "wrong-guess"})
        EXPECT_FALSE(log.all().contains(secret)) << secret;
}

TEST_F(Login, TheLoginWindowsCaptions)
{
    const QStringList wrong = hotel::test::wrongCaptions(hotel::test::openForm<frmLoginServiceIP>(), {
        {"", "Login Screen "},
        {"=", "Login ID"},
        {"=", "Password"},
        {"cmdOk", "&OK"},
        {"cmdCancel", "&Cancel"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    // The password shows a star for every typed character.
    const QLineEdit* pwd = hotel::test::openForm<frmLoginServiceIP>().txtPwd;
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
    // The character comes from the widget's style, not from the echo mode, so it needs its own
    // check.
    EXPECT_EQ(pwd->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pwd), int('*'));
}

// The clerk's way in, by the keys alone: Enter in the id goes to the
// password, Enter there answers; a refusal empties both boxes and puts the
// clerk back in the id; Tab to OK and Enter on it let the user in.
TEST_F(Login, TheKeysLogInAndARefusalEmptiesBothBoxesAndGoesBackToTheId)
{
    // The apostrophe would break a statement with the password pasted in as quoted text; both the
    // wrong and the right password contain one.
    addUser("clerk", "s'3", "User");
    frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
    f.pause = [](int) {};
    // Focus checks need an active window: without one, focusWidget would not report the box.
    QApplication::setActiveWindow(&f);
    f.txtUserID->setFocus();
    QTest::keyClicks(f.txtUserID, "clerk");
    QTest::keyClick(f.txtUserID, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtPwd);
    QTest::keyClicks(f.txtPwd, "s'4");
    QTest::keyClick(f.txtPwd, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto& refused = prompts.shown()[0];
    EXPECT_EQ(refused.text, "User id or password is invalid, please try again ...!!!");
    EXPECT_EQ(refused.title, "Warning");
    EXPECT_EQ(refused.icon, ui::Icon::Information);
    EXPECT_EQ(refused.buttons, ui::Buttons::Ok);
    EXPECT_TRUE(f.txtUserID->text().isEmpty());
    EXPECT_TRUE(f.txtPwd->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.txtUserID);
    EXPECT_TRUE(G().UserId.isNull());

    QTest::keyClicks(f.txtUserID, "clerk");
    QTest::keyClick(f.txtUserID, Qt::Key_Tab);
    // Typed into whatever has the focus, not into txtPwd by name, so the login succeeds only if
    // Tab really moved to the password.
    QTest::keyClicks(QApplication::focusWidget(), "s'3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.cmdOk);
    QTest::keyClick(f.cmdOk, Qt::Key_Return);
    hotel::test::settle();
    // Must stop the test on failure, since the next line would otherwise load a main window that
    // the login never opened.
    ASSERT_EQ(G().UserId.toString(), "CLERK");
    form<frmMDIHotel>().endProgram = [] {};
    // Still the one refusal from before: an accepted login shows no message.
    EXPECT_EQ(prompts.shown().size(), 1);
    RecordSet in = database().query("SELECT * FROM tblAudit WHERE fldAction = 'User LogIn'");
    ASSERT_EQ(in.rowCount(), 1);
    EXPECT_EQ(in.text("fldDetails"), "LogIn Form");
    EXPECT_EQ(in.text("fldUser"), "CLERK");
    EXPECT_EQ(in.text("fldWhat"), "Software LogIn");
    EXPECT_EQ(in.date("fldDate"), QDate(2026, 12, 17));
    EXPECT_FALSE(in.text("fldTime").trimmed().isEmpty());
}
