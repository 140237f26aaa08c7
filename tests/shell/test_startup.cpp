#include "admin/adminsettings.h"
#include "core/password.h"
#include "core/progress.h"
#include "core/schema.h"
#include "desktop/forms.h"
#include "reportengine/reportschema.h"
#include "shell/windows/frmcon.h"
#include "shell/windows/frmfirststart.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/frmstartup.h"
#include "shell/windows/startup.h"
#include "support/captions.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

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
    f.header.txtHotelName->setText("Hotel Meghna View");
    f.txtPwd->setText("pa'ss");
    f.txtConfirm->setText("other");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_TRUE(prompts.lastText().contains("differ"));
    EXPECT_TRUE(shell::isNewDatabase(database()));

    f.txtPwd->setText("pa'ss");
    f.txtConfirm->setText("pa'ss");
    f.dtpBusinessDate->setDate(QDate(2026, 12, 1));
    // The date reads as every other window shows one.
    EXPECT_EQ(f.dtpBusinessDate->displayFormat(), "dd-MMM-yyyy");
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

TEST_F(Startup, FirstStartAsksTheHotelsHeaderLinesThatEveryReportPrints)
{
    frmFirstStart f;
    f.txtUserID->setText("boss");
    f.txtPwd->setText("pw");
    f.txtConfirm->setText("pw");
    f.header.txtHotelName->setText("Hotel Meghna View");
    f.header.txtAddress1->setText("12 River Road");
    f.header.txtPhone->setText("+880 2 555 0100");
    ASSERT_TRUE(f.cmdOk_Click());
    const report::HotelHeader h = report::hotelHeader(database());
    EXPECT_EQ(h.name, "Hotel Meghna View");
    EXPECT_EQ(h.address, "12 River Road");
    EXPECT_EQ(h.address2, "");
    EXPECT_EQ(h.phone, "+880 2 555 0100");
}

// Tab goes through every box, the hotel's header lines too, before OK; and a
// hotel of no name (a typed blank) is refused, naming the box.
TEST_F(Startup, FirstStartTabsThroughEveryBoxAndRefusesAHotelWithoutAName)
{
    frmFirstStart f;
    QList<QWidget*> order;
    for (QWidget* w = f.txtUserID; w && (order.isEmpty() || w != f.txtUserID); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    const QList<QWidget*> expected = {f.txtUserID, f.txtUserName, f.txtPwd, f.txtConfirm, f.dtpBusinessDate,
                                      f.header.txtHotelName, f.header.txtAddress1, f.header.txtAddress2,
                                      f.header.txtPhone, f.header.txtEmail, f.header.txtWeb, f.cmdOk, f.cmdCancel};
    ASSERT_GE(order.size(), expected.size());
    // The date box's own field comes with it in the chain.
    order.removeIf([&](QWidget* w) { return !expected.contains(w); });
    EXPECT_EQ(order, expected);

    f.txtUserID->setText("boss");
    f.txtPwd->setText("pw");
    f.txtConfirm->setText("pw");
    f.header.txtHotelName->setText(" ");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(prompts.texts(), QStringList{"Please enter the hotel's name ...!!!"});
    EXPECT_TRUE(shell::isNewDatabase(database()));
    f.header.txtHotelName->setText("Hotel Meghna View");
    EXPECT_TRUE(f.cmdOk_Click());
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

TEST_F(Startup, TwoWorkstationsStartingANewDatabaseWriteOneDateAndOneAdministrator)
{
    auto desk2 = connectAgain();
    auto fill = [](frmFirstStart& f, const QString& id, const QDate& d) {
        f.txtUserID->setText(id);
        f.txtPwd->setText("pw");
        f.txtConfirm->setText("pw");
        f.header.txtHotelName->setText("Hotel Meghna View");
        f.dtpBusinessDate->setDate(d);
    };
    // Both found the database new and opened the first-start window.
    ASSERT_TRUE(shell::isNewDatabase(database()));
    ASSERT_TRUE(shell::isNewDatabase(*desk2));
    frmFirstStart first, second;
    fill(first, "boss", QDate(2026, 12, 1));
    fill(second, "chief", QDate(2026, 12, 2));

    G().DbConnection = desk2.get();
    ASSERT_TRUE(first.cmdOk_Click());
    // The first start ends by pointing to the set-up order and the access words.
    EXPECT_EQ(prompts.texts(), QStringList{frmFirstStart::nextStepsText()});
    EXPECT_TRUE(prompts.lastText().contains("\"Setting up a new hotel\" in the README"));
    EXPECT_TRUE(prompts.lastText().contains("\"Site Settings\""));
    prompts.clear();

    // The second re-tests under the lock, writes nothing, says so and goes on to the login.
    G().DbConnection = &database();
    G().BusinessDate = QDate();
    EXPECT_TRUE(second.cmdOk_Click());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), frmFirstStart::alreadySetUpText());
    EXPECT_EQ(prompts.lastText(),
              "Another workstation has just set this database up. Please log in with the administrator it created.");
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblDate").toInt(), 1);
    EXPECT_EQ(shell::readBusinessDate(database()), QDate(2026, 12, 1));
    RecordSet users = database().query("SELECT user_id FROM tblUser");
    ASSERT_EQ(users.rowCount(), 1);
    EXPECT_EQ(users.text(0), "boss");
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblAudit").toInt(), 1);
    EXPECT_FALSE(G().BusinessDate.isValid());  // the date is read by the start, as for any login
}

TEST_F(Startup, TheSecondFirstStartWaitsForTheFirstToFinishAndThenFindsItsRows)
{
    // The first workstation is inside its first-start transaction, holding the
    // lock, when the second presses OK: the second waits, then finds the rows.
    std::promise<void> holding;
    std::atomic<bool> failed{false};
    std::thread desk2([&] {
        try {
            auto other = Database::open(settings());
            Transaction t(*other);
            const QString lock = other->dialect().schemaLockSql();
            if (!lock.isEmpty())
                other->query(lock);
            other->exec("INSERT INTO tblDate(SDATE) VALUES(?)", {QDate(2026, 12, 1)});
            other->exec("INSERT INTO tblUser(user_id, password, status) VALUES('boss', 'x', 'Administrator')");
            holding.set_value();
            // Long enough for the second to reach the lock; should it come
            // later, it still finds the rows.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            t.commit();
        } catch (const std::exception& e) {
            failed = true;
            try {
                holding.set_value();
            } catch (const std::future_error&) {  // already told
            }
            ADD_FAILURE() << e.what();
        }
    });
    holding.get_future().wait();
    frmFirstStart second;
    second.txtUserID->setText("chief");
    second.header.txtHotelName->setText("Hotel Meghna View");
    second.txtPwd->setText("pw");
    second.txtConfirm->setText("pw");
    const bool ok = second.cmdOk_Click();
    desk2.join();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(ok);
    EXPECT_EQ(prompts.texts(), QStringList{frmFirstStart::alreadySetUpText()});
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblDate").toInt(), 1);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblUser").toInt(), 1);
}

// The start driven as the program runs it, with a server that makes the
// connecting window say "please wait" on every attempt.
class StartSequence : public DbTest {
protected:
    shell::Connected start(const std::function<bool()>& firstStart)
    {
        return shell::connectAndPrepare(settings(), firstStart,
                                        [this](const ConnectionSettings& s, const std::function<void()>& waiting,
                                               const std::function<void(const QString&)>& upgrading) {
                                            ++opens;
                                            waiting();
                                            return shell::openDatabase(s, {}, upgrading);
                                        });
    }
    int opens = 0;
};

TEST_F(StartSequence, AFailureAfterTheFirstStartRunsTheStartOnceMoreAndSaysWhy)
{
    // The first start leaves the business date unwritten (its workstation
    // went away half-way): the date is missing on both runs.
    int firstStarts = 0;
    shell::Connected c = start([&] {
        ++firstStarts;
        database().exec("INSERT INTO tblUser(user_id, password, status) VALUES('boss', 'x', 'Administrator')");
        return true;
    });
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(firstStarts, 1);
    EXPECT_FALSE(c.database);
    EXPECT_FALSE(c.firstStartCancelled);
    EXPECT_TRUE(c.failure.contains("tblDate has no row")) << c.failure.toStdString();
    EXPECT_EQ(G().DbConnection, nullptr);
}

TEST_F(StartSequence, AFirstStartLeadsToTheBusinessDateItWrote)
{
    shell::Connected c = start([&] {
        setBusinessDate(QDate(2026, 12, 1));
        G().BusinessDate = QDate();
        database().exec("INSERT INTO tblUser(user_id, password, status) VALUES('boss', 'x', 'Administrator')");
        return true;
    });
    ASSERT_TRUE(c.database);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 1));
    EXPECT_EQ(G().DbConnection, c.database.get());
    G().DbConnection = &database();
}

TEST_F(StartSequence, ACancelledFirstStartEndsTheStartWithoutAFailure)
{
    shell::Connected c = start([] { return false; });
    EXPECT_TRUE(c.firstStartCancelled);
    EXPECT_FALSE(c.database);
    EXPECT_EQ(opens, 1);
}

// A database an older program left: while its tables are brought up to date,
// before the login, the connecting window says so and names what it is
// doing, painted before the statements run; a database already up to date
// is told nothing of an upgrade.
TEST_F(StartSequence, TheConnectingWindowSaysTheDatabaseIsBeingBroughtUpToDate)
{
    QString said;
    int upgrades = 0;
    schema::registerModule(schema::Module{"olderdemo", {schema::Version{1, {schema::Step(std::function<QString(const Dialect&)>(
        [&](const Dialect&) {
            ++upgrades;
            if (auto* con = static_cast<frmCon*>(forms::findInstance(typeid(frmCon))))
                said = con->Label1->text();
            return QString("CREATE TABLE tblOlderDemo(a INTEGER)");
        }))}}}});
    struct Unregister {
        ~Unregister() { schema::registerModule(schema::Module{"olderdemo", {}}); }
    } leaveTheRegistryAsItWas;
    setBusinessDate(QDate(2026, 12, 30));
    shell::Connected c = start([] { return true; });
    ASSERT_TRUE(c.database) << c.failure.toStdString();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(said, "Please wait: the database is being brought up to date for this version of the program "
                    "(olderdemo)......");
    QStringList told;
    schema::upgrade(*c.database, [&](const QString& m) { told << m; });
    EXPECT_TRUE(told.isEmpty()) << told.join(' ').toStdString();
    EXPECT_EQ(upgrades, 1);
    G().DbConnection = &database();
}

namespace {

// Reads the connecting window each time the start's work reports.
struct ReadsTheConnectingWindow : progress::Reporter {
    QStringList seen;
    void begin(const QString&, int) override { read(); }
    void step(int, int, const QString&) override { read(); }
    void end() override {}
    void read()
    {
        if (auto* con = static_cast<frmCon*>(forms::findInstance(typeid(frmCon))))
            if (seen.isEmpty() || seen.last() != con->Label1->text())
                seen << con->Label1->text();
    }
};

}  // namespace

// The check of an embedded file's pages runs before the login and can take
// seconds on a large file: while it runs, the connecting window says so, in
// words read from the window during the check's own steps.
TEST_F(StartSequence, TheConnectingWindowSaysTheFilesPagesAreBeingCheckedWhileTheyAre)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's file";
    ReadsTheConnectingWindow reads;
    progress::Reporter* before = progress::reporter();
    progress::setReporter(&reads);
    setBusinessDate(QDate(2026, 12, 30));
    shell::Connected c = start([] { return true; });
    progress::setReporter(before);
    ASSERT_TRUE(c.database) << c.failure.toStdString();
    const QString file = QFileInfo(settings().sqlitePath).absoluteFilePath();
    EXPECT_EQ(reads.seen, (QStringList{"Please wait: checking the database file......",
                                       "Please wait: checking the pages of the database file " + file
                                           + " (at most 15 seconds)......"}));
    G().DbConnection = &database();
}

// The statements' kept sums are made again when their triggers are (a
// program whose triggers differ from the file's, on its first start): that
// reads every closed day's rows, and the connecting window says the
// database is being brought up to date before it does.
TEST_F(StartSequence, TheConnectingWindowSaysTheDatabaseIsBeingBroughtUpToDateWhileItsRulesAreMadeAgain)
{
    setBusinessDate(QDate(2026, 12, 30));
    database().exec("UPDATE tblSchemaVersion SET fldVersion = 0 WHERE fldModule = ?", {"daysums"});
    QStringList said;
    shell::Connected c = shell::connectAndPrepare(
        settings(), [] { return true; },
        [&](const ConnectionSettings& s, const std::function<void()>&, const std::function<void(const QString&)>& upgrading) {
            return shell::openDatabase(s, {}, [&](const QString& what) {
                upgrading(what);
                if (auto* con = static_cast<frmCon*>(forms::findInstance(typeid(frmCon))))
                    said << con->Label1->text();
            });
        });
    ASSERT_TRUE(c.database) << c.failure.toStdString();
    EXPECT_EQ(said, QStringList{"Please wait: the database is being brought up to date for this version of the "
                                "program (daysums)......"});
    G().DbConnection = &database();
}

// A close that could not keep the saves of a removed log left a note beside
// the embedded file: the next start carries its words to be shown, once,
// and the note is gone.
TEST_F(StartSequence, TheNoteOfSavesThatMayBeMissingIsTakenByTheNextStart)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's file";
    const QString note = missingSavesNoticeFile(settings().sqlitePath);
    const QString words = "Up to 3 saves made on any workstation between 10:02 and 10:40 on 1 January 2027 may be "
                          "missing from the database.";
    {
        QFile f(note);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(words.toUtf8() + '\n');
    }
    setBusinessDate(QDate(2026, 12, 30));
    shell::Connected c = start([] { return true; });
    ASSERT_TRUE(c.database) << c.failure.toStdString();
    EXPECT_EQ(c.missingSaves, words);
    EXPECT_FALSE(QFileInfo::exists(note));
    G().DbConnection = &database();
    shell::Connected again = start([] { return true; });
    ASSERT_TRUE(again.database) << again.failure.toStdString();
    EXPECT_EQ(again.missingSaves, QString());
    G().DbConnection = &database();
}

// A damaged database file at start: the message names the file, says it is
// damaged in SQLite's words and where the backups are, instead of pointing
// at the settings file.
TEST_F(StartSequence, ADamagedDatabaseFileIsNamedWithWhereItsBackupsAre)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's file";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'z'));
    }
    ConnectionSettings s = settings();
    s.sqlitePath = path;
    const shell::Connected c = shell::connectAndPrepare(
        s, [] { return false; },
        [](const ConnectionSettings& cs, const std::function<void()>&, const std::function<void(const QString&)>&) {
            return shell::openDatabase(cs);
        });
    G().DbConnection = &database();
    EXPECT_FALSE(c.database);
    EXPECT_EQ(c.failureKind, DbErrorKind::Damaged);
    const QString text = shell::startFailureMessage(c, s, "/home/clerk/.config/hotel-operations/hotel.ini");
    EXPECT_TRUE(text.startsWith("The database file " + path + " is damaged: SQLite cannot read it (file is not a "
                                "database"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("The manual and day-close backups are in the folder of the BackupFolder setting, "
                              "by default "))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Backup;"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("hotel.ini")) << text.toStdString();
    // Any other failure still names the settings file.
    shell::Connected other;
    other.failure = "The business date is missing";
    EXPECT_TRUE(shell::startFailureMessage(other, s, "/x/hotel.ini").endsWith("Settings: /x/hotel.ini"));
}

namespace {

QByteArray startupFileDigest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

}  // namespace

// A database file damaged in its middle opens and reads until the damaged
// page is met: the start checks its pages before anything is written into
// it, and refuses it, saying what the check found, that nothing was opened
// for saving and which backup is the newest (in the folder of the
// BackupFolder setting), and where the backups are. The file is left as it
// was: the upgrade never ran.
TEST_F(StartSequence, AFileDamagedInItsMiddleIsRefusedAtTheStartNamingTheNewestBackup)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's file";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    const QString folder = dir.filePath("Backup");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"2026_12_15_hotel.bak", "2026_12_16_hotel.bak"}) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a backup");
        f.close();
        // The later name written later.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ConnectionSettings s = settings();
    s.sqlitePath = path;
    int pageSize = 0, page = 0;
    {
        auto db = shell::openDatabase(s);
        admin::writeSetting(*db, admin::setting::backupFolder, folder);
        const int before = db->scalar("PRAGMA page_count").toInt();
        db->exec("CREATE TABLE tblLarge(id INTEGER PRIMARY KEY, what TEXT)");
        db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO tblLarge(id, what) SELECT i, printf('%0300d', i) FROM n");
        db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        pageSize = db->scalar("PRAGMA page_size").toInt();
        page = (before + 1 + db->scalar("PRAGMA page_count").toInt()) / 2;
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(pageSize) * (page - 1)));
        ASSERT_EQ(f.write(QByteArray(pageSize, char(0x5a))), pageSize);
    }
    const QByteArray before = startupFileDigest(path);
    int opens = 0;
    const shell::Connected c = shell::connectAndPrepare(
        s, [] { return false; },
        [&opens](const ConnectionSettings& cs, const std::function<void()>&, const std::function<void(const QString&)>&) {
            ++opens;
            return shell::openDatabase(cs);
        });
    G().DbConnection = &database();
    EXPECT_FALSE(c.database);
    EXPECT_EQ(opens, 1) << "the pages were checked once";
    EXPECT_EQ(c.failureKind, DbErrorKind::Damaged);
    EXPECT_TRUE(c.pagesDamaged);
    const QString text = shell::startFailureMessage(c, s, "/home/clerk/.config/hotel-operations/hotel.ini");
    const QString found = "The database file " + path + " is damaged: the check of its pages at the start found: ";
    EXPECT_TRUE(text.startsWith(found)) << text.toStdString();
    EXPECT_GT(text.indexOf(". Nothing was opened for saving.\n\nThe newest backup in " + folder
                           + " is 2026_12_16_hotel.bak, written at "),
              found.size())
        << text.toStdString();
    EXPECT_TRUE(text.contains("Restore its newest backup. The manual and day-close backups are in the folder of the "
                              "BackupFolder setting"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("hotel.ini")) << text.toStdString();
    EXPECT_EQ(startupFileDigest(path), before) << "the damaged file was written";
}

TEST_F(Startup, TheConnectingWindowsCaptionsBeforeAndWhileItWaits)
{
    frmCon f;
    const QStringList before = hotel::test::wrongCaptions(f, {
        {"", "Connectiong"},
        {"Label1", "Connection Status"},
    });
    EXPECT_TRUE(before.isEmpty()) << before.join("\n").toStdString();
    f.setWaiting();
    const QStringList waiting = hotel::test::wrongCaptions(f, {
        {"Label1", "Please wait while connecting to server and database......"},
    });
    EXPECT_TRUE(waiting.isEmpty()) << waiting.join("\n").toStdString();
}

// The connecting window stands 2400 twips down and 1600 across from its
// screen's corner, with the hourglass while it is up and the arrow again once
// it is unloaded.
TEST_F(Startup, TheConnectingWindowStandsAtItsPlaceWithTheHourglassWhileItIsUp)
{
    frmCon& f = showForm<frmCon>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(f.pos() - f.screen()->geometry().topLeft(), QPoint(107, 160));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    f.Form_Unload();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The splash shows for four seconds from its opening, however long the start
// before it took.
TEST_F(Startup, TheSplashShowsForFourSeconds)
{
    frmStartup& splash = form<frmStartup>();
    splash.Form_Load();
    EXPECT_EQ(splash.Timer1->interval(), 4000);
    EXPECT_TRUE(splash.Timer1->isActive());
    splash.Timer1->stop();
    forms::unloadAll();
}

// A click on the splash, or a key pressed on it, closes it at once and opens
// the login; the splash's timer goes with it, so no second login follows.
TEST_F(Startup, AClickOrAKeyOnTheSplashOpensTheLoginAtOnce)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
        {"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
    };
    for (const auto& [what, act] : ways) {
        SCOPED_TRACE(what);
        forms::unloadAll();
        QPointer<frmStartup> splash(&showForm<frmStartup>());
        ASSERT_TRUE(splash->Timer1->isActive());
        QApplication::setActiveWindow(splash);
        hotel::test::settle();
        act(splash);
        hotel::test::settle();
        EXPECT_TRUE(splash.isNull());
        int logins = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmLoginServiceIP*>(w) && w->isVisible())
                ++logins;
        EXPECT_EQ(logins, 1);
    }
    forms::unloadAll();
}

// An empty business date fails the start on both runs, the pointer given
// back; a stored one is taken as it stands, whatever the clock says.
TEST_F(StartSequence, AnEmptyBusinessDateFailsBothRunsAndAStoredOneIsTakenWhateverTheClock)
{
    database().exec("INSERT INTO tblUser(user_id, password, status) VALUES('boss', 'x', 'Administrator')");
    database().exec("INSERT INTO tblDate(SDATE) VALUES(NULL)");
    shell::Connected c = start([] { ADD_FAILURE() << "first start"; return true; });
    EXPECT_EQ(opens, 2);
    EXPECT_FALSE(c.database);
    EXPECT_TRUE(c.failure.contains("SDATE is empty")) << c.failure.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    G().DbConnection = &database();
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2019, 7, 30)});
    opens = 0;
    shell::Connected d = start([] { ADD_FAILURE() << "first start"; return true; });
    ASSERT_TRUE(d.database);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(G().BusinessDate, QDate(2019, 7, 30));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    G().DbConnection = &database();
}
