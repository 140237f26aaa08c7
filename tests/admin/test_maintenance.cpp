// The database's upkeep: backups, the purge with its safety backup, the
// police export.

#include "adminfixture.h"

#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "admin/policeexport.h"
#include "admin/purge.h"
#include "admin/windows/frmbackupdatabase.h"
#include "admin/windows/frmdeletealldata.h"
#include "admin/windows/frmtestpesk.h"
#include "core/globals.h"
#include "core/progress.h"
#include "statements/daysums.h"
#include "support/fixturerows.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include <sys/stat.h>

using namespace hotel;
using namespace hotel::admin;

class Upkeep : public AdminTest {
protected:
    void prepare() override
    {
        AdminTest::prepare();
        writeSetting(database(), setting::backupFolder, m_dir.filePath("backup"));
        writeSetting(database(), setting::purgeBackupFolder, m_dir.filePath("purge"));
        writeSetting(database(), setting::policeFolder, m_dir.filePath("csv"));
        writeSetting(database(), setting::policeCode, "12345");
    }
    QString dir(const QString& sub) { return m_dir.filePath(sub); }
    // How many rows of a table a backup file holds.
    int rowsInBackup(const QString& file, const QString& table)
    {
        if (backend() == Backend::SQLite) {
            ConnectionSettings s;
            s.backend = Backend::SQLite;
            s.sqlitePath = file;
            auto copy = Database::open(s, QStringLiteral("backup-reader"));
            return copy->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        }
        return -1;
    }
    Backend backend() { return database().backend(); }
    void message(const QDate& d) { database().exec("INSERT INTO tblMessage(user_Name, message, date, hr, mint, fldWorkstation) VALUES('A', 'B', ?, 1, 1, 'w')", {d}); }

private:
    QTemporaryDir m_dir;
};

TEST_F(Upkeep, BackupNamesAndASecondBackupOfTheDayBesideTheFirst)
{
    EXPECT_EQ(QFileInfo(backupFileName("/b", QDate(2025, 12, 16), "hotel")).fileName(), "2025_12_16_hotel.bak");
    EXPECT_EQ(QFileInfo(safetyBackupFileName("/p", QDate(2024, 12, 31))).fileName(), "2024_12_31_DeleteUpTo_Pim.bak");
    frmBackupDatabase& f = form<frmBackupDatabase>();
    const QString proposed = QDir::fromNativeSeparators(f.txtFileName->text());
    EXPECT_TRUE(proposed.endsWith("/backup/2024_03_15_" + databaseName(database()) + ".bak")) << proposed.toStdString();
    // Emptied, the box does nothing; a folder that cannot be made fails plainly.
    f.txtFileName->clear();
    f.cmdbackup_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    f.txtFileName->setText("/proc/none/x.bak");
    f.cmdbackup_Click();
    EXPECT_EQ(prompts.lastText(), "Can't create backup. Try again.");
    EXPECT_TRUE(f.cmdbackup->isEnabled());
    f.txtFileName->setText(QDir::toNativeSeparators(proposed));
    f.cmdbackup_Click();
    EXPECT_TRUE(prompts.lastText().startsWith("Backup created in")) << prompts.lastText().toStdString();
    EXPECT_FALSE(f.cmdbackup->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(proposed));
    EXPECT_EQ(QFileInfo(proposed).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const QByteArray first = [&] { QFile x(proposed); x.open(QIODevice::ReadOnly); return x.readAll(); }();

    // The second backup of the day goes beside it; the first stays as it was.
    const BackupResult second = backupDatabase(database(), proposed);
    ASSERT_TRUE(second.ok) << second.failure.toStdString();
    EXPECT_TRUE(second.file.endsWith("_2.bak"));
    const QByteArray again = [&] { QFile x(proposed); x.open(QIODevice::ReadOnly); return x.readAll(); }();
    EXPECT_EQ(first, again);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Database Backup'"), 1);

}

// The manual backup first checks the statements' kept sums against their
// rows: a closed day's function bill raised while its trigger did not fire
// is kept again from its rows before the copy is made.
TEST_F(Upkeep, TheManualBackupKeepsAgainADayChangedUnderItsSumsBeforeItCopies)
{
    const QDate business = variantDate(database().scalar("SELECT SDATE FROM tblDate"));
    const QDate closed = business.addDays(-2);
    {
        const test::FixtureRows rows(database());
        database().exec("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) "
                        "VALUES(1, ?, 'CASH', 4563, 0, 0)",
                        {closed});
    }
    reports::keepDaySums(database(), closed, business.addDays(-1));
    const auto kept = [&] {
        return variantText(database().scalar(
            "SELECT fldMoney FROM tblDaySumCheck WHERE fldDay = ? AND fldTable = 'tblfunbill'", {closed}));
    };
    ASSERT_EQ(kept().toDouble(), 4563);
    const bool lite = backend() == Backend::SQLite;
    const QString made =
        lite ? variantText(database().scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_tblfunbill_upd'")) : QString();
    database().exec(lite ? QStringLiteral("DROP TRIGGER trg_daysums_tblfunbill_upd")
                         : QStringLiteral("ALTER TABLE tblfunbill DISABLE TRIGGER USER"));
    {
        const test::FixtureRows rows(database());
        database().exec("UPDATE tblfunbill SET afterdiscount = afterdiscount + 19");
    }
    database().exec(lite ? made : QStringLiteral("ALTER TABLE tblfunbill ENABLE TRIGGER USER"));
    ASSERT_EQ(kept().toDouble(), 4563);

    frmBackupDatabase& f = form<frmBackupDatabase>();
    // The wait says what it does, the check of every closed day included.
    progress::Recorder seen;
    progress::Reporter* const shown = progress::reporter();
    progress::setReporter(&seen);
    f.cmdbackup_Click();
    progress::setReporter(shown);
    EXPECT_TRUE(prompts.lastText().startsWith("Backup created in")) << prompts.lastText().toStdString();
    EXPECT_EQ(kept().toDouble(), 4582);
    EXPECT_TRUE(reports::checkDaySums(database()).changed.empty());
    ASSERT_EQ(seen.titles(), QStringList{"Backing up the database"});
    EXPECT_TRUE(seen.tasks()[0].ended);
    EXPECT_EQ(seen.tasks()[0].texts, QStringList({"Checking the database", "Checking the closed days' kept sums against their rows",
                                                  QFileInfo(QDir::fromNativeSeparators(f.txtFileName->text())).fileName()}));
}

TEST_F(Upkeep, ThePurgeDeletesUpToTheDateAfterItsSafetyBackupWhichHoldsWhatWent)
{
    std::optional<hotel::test::FixtureRows> rows(std::in_place, database());  // the days before the purge, as they stood
    message(QDate(2024, 3, 1));
    message(QDate(2024, 3, 10));
    database().exec("INSERT INTO r1(itemid, date, close, transfer) VALUES(1, '2024-03-01', 1, 1)");
    database().exec("INSERT INTO r1(itemid, date, close, transfer) VALUES(2, '2024-03-12', 1, 1)");   // moved after d
    database().exec("INSERT INTO r1(itemid, date, close, transfer) VALUES(3, '2024-03-01', 0, 0)");   // not moved
    // An outlet's lines and headers: bill 7 settled, bill 8 still open.
    // The outlet's bill numbers are whole numbers, as in its order lines.
    database().exec("INSERT INTO sales(kotno, date, paid, closer, cancel) "
                    "VALUES(7, '2024-03-01', 'Y', 'Y', 'N'), (8, '2024-03-01', 'N', 'N', 'N')");
    database().exec("INSERT INTO tbldiscount(kotno, date) VALUES(7, '2024-03-01'), (8, '2024-03-01')");
    // A function's settlement deleted after its day closed, kept aside for
    // the cash sheet: it goes with the settlements of its day.
    database().exec("INSERT INTO tblfunreceiveremoved(date, functionno, amount, fldRemovedOn) "
                    "VALUES('2024-03-01', 41, 4000, '2024-03-02'), ('2024-03-10', 42, 900, '2024-03-11')");
    // Two bookings made before d: the one whose function is still to come
    // keeps its booking and its advance.
    database().exec("INSERT INTO tblfunmaster(bookingno, bookingdate, fundate) "
                    "VALUES(51, '2024-03-01', '2024-03-20'), (52, '2024-03-01', '2024-03-04')");
    database().exec("INSERT INTO tblfunadvance(advid, bookingno, date, fldOrigin) VALUES(1, 51, '2024-03-01', 'BOOKING'), (2, 52, '2024-03-01', 'BOOKING')");
    rows.reset();

    frmDeleteAllData& f = form<frmDeleteAllData>();
    f.DT1->setDate(QDate(2024, 3, 5));
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Are you sure to delete all data upto 03/05/2024 ??",
                                            "You will lose all data upto 03/05/2024. Continue??",
                                            "Deleted data successfully...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE itemid = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount WHERE kotno = '8'"), 1);   // its bill is open
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscount WHERE kotno = '7'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceiveremoved WHERE functionno = 41"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceiveremoved WHERE functionno = 42"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmaster WHERE bookingno = 51"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE bookingno = 51"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmaster WHERE bookingno = 52"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE bookingno = 52"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Data Delete Form'"), 0);   // it leaves no audit row
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    ASSERT_TRUE(QFileInfo::exists(f.safetyBackup()));
    EXPECT_TRUE(QFileInfo(f.safetyBackup()).fileName().startsWith("2024_03_05_DeleteUpTo_Pim"));
    if (backend() == Backend::SQLite) {
        EXPECT_EQ(rowsInBackup(f.safetyBackup(), "tblMessage"), 2);
        EXPECT_EQ(rowsInBackup(f.safetyBackup(), "r1"), 3);
    }
}

TEST_F(Upkeep, ThePurgeRefusesTheOpenDayAndAFailingDeleteLeavesEverything)
{
    message(QDate(2024, 3, 1));
    EXPECT_EQ(purgeData(database(), QDate(2024, 3, 15)).kind, PurgeResult::NotBeforeBusinessDate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    // A delete that fails part way: a table of the purge whose column is missing.
    database().exec("DROP TABLE tblstatus");
    database().exec("CREATE TABLE tblstatus (other INTEGER)");
    EXPECT_THROW(purgeData(database(), QDate(2024, 3, 5)), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Data Delete Form'"), 0);
    // No to the second question: the safety backup stays, nothing goes.
    database().exec("DROP TABLE tblstatus");
    frmDeleteAllData& f = form<frmDeleteAllData>();
    f.DT1->setDate(QDate(2024, 3, 5));
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::No);
    f.Cmddelete_Click();
    EXPECT_TRUE(QFileInfo::exists(f.safetyBackup()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    EXPECT_TRUE(f.Cmddelete->isEnabled());
}

// A delete that fails in the window: the failure is shown, nothing of the
// purge remains, the warning goes and "&Delete Data" stays off, as after a
// purge that ran, until the form is opened again.
TEST_F(Upkeep, APurgeThatFailsInTheWindowIsShownKeepsEverythingAndLeavesTheButtonOff)
{
    message(QDate(2024, 3, 1));
    database().exec("DROP TABLE tblstatus");
    database().exec("CREATE TABLE tblstatus (other INTEGER)");
    frmDeleteAllData& f = test::openForm<frmDeleteAllData>();
    QApplication::setActiveWindow(f.window());
    f.DT1->setDate(QDate(2024, 3, 5));
    prompts.expectError("The data could not be deleted");
    QTest::mouseClick(f.Cmddelete, Qt::LeftButton);  // both questions unscripted: their defaults, as Enter
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 3);
    EXPECT_TRUE(ui::ScriptedPrompter::isFailure(prompts.shown().last()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    EXPECT_FALSE(f.lblWarning->isVisible());
    EXPECT_FALSE(f.Cmddelete->isEnabled());
}

// Reads a CSV text as RFC 4180 does.
static QVector<QStringList> readCsv(const QString& text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// Guests' names and passport numbers: the file is its owner's only, as the
// database and the backups are, whatever the umask and whatever an earlier
// export of the same day was given.
TEST_F(Upkeep, ThePoliceExportIsReadableByItsOwnerOnly)
{
    const QDate day(2024, 3, 14);
    seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No) "
                    "VALUES(?, 305, 'JOHN', 'DOE', 'UNITED KINGDOM', 'P1')",
                    {day});
    const mode_t old = ::umask(022);
    const PoliceExportResult first = exportPoliceCsv(database(), day, "12345", dir("csv"));
    ASSERT_TRUE(first.ok) << first.failure.toStdString();
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(first.file).permissions() & others, 0);
    EXPECT_EQ(QFileInfo(first.file).permissions() & ownerOnly, ownerOnly);
    // An export made before this one was readable by all: written again, it is not.
    ASSERT_TRUE(QFile::setPermissions(first.file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const PoliceExportResult again = exportPoliceCsv(database(), day, "12345", dir("csv"));
    ::umask(old);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.file, first.file);
    EXPECT_EQ(QFileInfo(again.file).permissions() & others, 0);
}

// The file goes to another system in its fixed layout of fourteen fields:
// a value is written as it is, and only one holding a comma, a quote or a
// line break is quoted (an inner quote doubled), so that it keeps its field.
TEST(PoliceLine, FieldsAreWrittenAsTheyAreUnlessTheyWouldShiftTheLayout)
{
    const QStringList plain = {"12345", "JOHN", ".", "SMITH", "GBR", "P1234567", "M", "01/02/1980", "11",
                               "10/03/2024", "20/03/2024", "ACME LTD", "305", "N/A"};
    EXPECT_EQ(policeLine(plain), "12345,JOHN,.,SMITH,GBR,P1234567,M,01/02/1980,11,10/03/2024,20/03/2024,ACME LTD,305,N/A\r\n");
    struct Case {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {" O BRIEN ", " O BRIEN "},          // not trimmed
        {"", ""},                            // an empty column, an empty field
        {"O'NEIL", "O'NEIL"},
        {"ACME, Inc", "\"ACME, Inc\""},
        {"JOHN \"JACK\"", "\"JOHN \"\"JACK\"\"\""},
        {"ROAD 1\nDHAKA", "\"ROAD 1\nDHAKA\""},
        {"ROAD 1\rDHAKA", "\"ROAD 1\rDHAKA\""},
    };
    for (const Case& c : cases) {
        QStringList fields = plain;
        fields[11] = QString::fromLatin1(c.value);
        EXPECT_EQ(policeLine(fields), "12345,JOHN,.,SMITH,GBR,P1234567,M,01/02/1980,11,10/03/2024,20/03/2024,"
                                          + QString::fromLatin1(c.written) + ",305,N/A\r\n")
            << c.value;
    }
}

// A date without a value is an empty field, whether none is stored or the
// 01/01/1900 the registration forms keep for "no date"; the line keeps its
// fourteen fields.
TEST_F(Upkeep, APoliceLineGivesADateWithoutAValueAsAnEmptyField)
{
    const QDate day(2024, 3, 14);
    seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No, birth, doar, dod) "
                    "VALUES(?, 301, 'ANN', 'LEE', 'FRANCE', 'P2', ?, ?, ?)",
                    {day, QDate(1900, 1, 1), QDate(2024, 3, 10), QDate(2024, 3, 20)});
    seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No, doar, dod) "
                    "VALUES(?, 302, 'BEN', 'LEE', 'FRANCE', 'P3', ?, ?)",
                    {day, QDate(2024, 3, 10), QDate(2024, 3, 20)});
    const PoliceExportResult r = exportPoliceCsv(database(), day, "12345", dir("csv"));
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_EQ(r.guests, 2);
    QFile file(r.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QVector<QStringList> rows = readCsv(QString::fromLatin1(file.readAll()));
    ASSERT_EQ(rows.size(), 2);
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 14);
        EXPECT_EQ(row[7], "") << row[1].toStdString();
        EXPECT_EQ(row[9], "10/03/2024");
    }
}

TEST_F(Upkeep, ThePoliceExportWritesTheFixedLayoutAndReadsBackWhole)
{
    const QDate day(2024, 3, 14);
    auto guest = [&](int room, const QVariant& nat, const QString& fname, const QString& occupation) {
        seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No, MFC, birth, "
                        "occuption, doar, dod, nameco, rcard) VALUES(?, ?, ?, 'DOE', ?, 'P1', 'M', ?, ?, ?, ?, 'ACME, Inc', 'R')",
                        {day, room, fname, nat, QDate(1980, 2, 1), occupation, QDate(2024, 3, 10), QDate(2024, 3, 20)});
    };
    guest(305, "UNITED KINGDOM", "JOHN \"JACK\", JR", "DOCTOR");
    guest(201, "BANGLADESH", "RAHIM", "ENGINEER");
    guest(202, QVariant(), "NONAT", "ENGINEER");
    guest(101, "FRANCE", QString::fromUtf8("Zoë Łukasz"), "UNKNOWN");

    frmTestPesk& f = form<frmTestPesk>();
    EXPECT_EQ(f.DTPdate->date(), day);
    f.cmdExecute_Click();
    EXPECT_EQ(prompts.lastText(), "CSV report created successfully ...!!!");
    QFile file(policeExportFileName(dir("csv"), "12345", day));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.fileName().endsWith("12345-240314-Harnet.csv"));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, QByteArray("12345,Zo\xEB ?ukasz,.,DOE,FRA,P1,M,01/02/1980,,10/03/2024,20/03/2024,\"ACME, Inc\",101,N/A\r\n"
                                "12345,\"JOHN \"\"JACK\"\", JR\",.,DOE,GBR,P1,M,01/02/1980,11,10/03/2024,20/03/2024,"
                                "\"ACME, Inc\",305,N/A\r\n"));
    const QVector<QStringList> rows = readCsv(QString::fromLatin1(bytes));
    ASSERT_EQ(rows.size(), 2);   // neither the home nationality nor the missing one
    EXPECT_EQ(rows[0][1], QString::fromUtf8("Zoë ?ukasz"));   // Latin-1, "?" for what it lacks
    EXPECT_EQ(rows[0][4], "FRA");
    EXPECT_EQ(rows[0][8], "");
    EXPECT_EQ(rows[1], QStringList({"12345", "JOHN \"JACK\", JR", ".", "DOE", "GBR", "P1", "M", "01/02/1980", "11",
                                    "10/03/2024", "20/03/2024", "ACME, Inc", "305", "N/A"}));

    // A day without foreign guests still succeeds, with an empty file.
    const PoliceExportResult none = exportPoliceCsv(database(), QDate(2024, 3, 1), "12345", dir("csv"));
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.guests, 0);
    EXPECT_EQ(QFileInfo(none.file).size(), 0);
    frmTestPesk& empty = form<frmTestPesk>();
    empty.DTPdate->setDate(QDate(2024, 3, 1));
    empty.cmdExecute_Click();
    EXPECT_EQ(prompts.lastText(), "CSV report created successfully ...!!!");
    // Without the hotel's code with the police (as a new hotel starts) the
    // export is refused, naming the setting, and writes no file.
    writeSetting(database(), setting::policeCode, "");
    frmTestPesk& g = form<frmTestPesk>();
    prompts.expectError("the hotel's code with the police is not set");  // the refusal is told as the export's failure
    g.cmdExecute_Click();
    EXPECT_EQ(prompts.lastText(), "The CSV report could not be created: the hotel's code with the police is not set: set "
                                  "\"Hotel code with the police\" in the Admin window's \"Site Settings\" first");
    EXPECT_FALSE(QFileInfo::exists(policeExportFileName(dir("csv"), "", day)));
    EXPECT_FALSE(exportPoliceCsv(database(), day, " ", dir("csv")).ok);
    // A code the police could not place (not five digits) is refused too.
    for (const char* bad : {"DH-17", "1234", "123456"}) {
        const PoliceExportResult r = exportPoliceCsv(database(), day, bad, dir("csv"));
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_TRUE(r.failure.contains("is not five digits")) << r.failure.toStdString();
        EXPECT_FALSE(QFileInfo::exists(policeExportFileName(dir("csv"), bad, day)));
    }
    // A folder that cannot be made is a failure, not a success.
    const PoliceExportResult bad = exportPoliceCsv(database(), day, "12345", "/proc/none");
    EXPECT_FALSE(bad.ok);
    test::expectSameStatementCount(
        database(), [&](int n) {
            database().exec("DELETE FROM PreviousGuest");
            for (int i = 0; i < n; ++i)
                guest(400 + i, "FRANCE", "A", "DOCTOR");
        },
        [&] { exportPoliceCsv(database(), day, "12345", dir("csv")); });
}

// Execute by a click: the message's words, title, icon and button, and the
// window gone after it; a nationality stored as empty text is exported, two
// guests of one room are two lines in a row; a second export of the day
// replaces the first file.
TEST_F(Upkeep, ThePoliceExportByItsButtonReplacesTheDaysFileAndSaysSo)
{
    const QDate day(2024, 3, 14);
    auto stayed = [&](const QDate& on, int room, const char* nat, const char* fname) {
        seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No, doar, dod) "
             "VALUES(?, ?, ?, 'LEE', ?, 'P9', ?, ?)",
             {on, room, QString::fromLatin1(fname), QString::fromLatin1(nat), QDate(2024, 3, 10), QDate(2024, 3, 20)});
    };
    stayed(day, 306, "", "EMPTY");
    stayed(day, 305, "FRANCE", "ANN");
    stayed(day, 305, "FRANCE", "BEN");
    const QString file = policeExportFileName(dir("csv"), "12345", day);
    auto exportByClick = [&](const QDate& on) {
        frmTestPesk& f = test::openForm<frmTestPesk>();
        f.DTPdate->setDate(on);
        prompts.clear();
        QTest::mouseClick(f.cmdExecute, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1);
        const ui::ScriptedPrompter::Shown& said = prompts.shown().last();
        EXPECT_EQ(said.text, "CSV report created successfully ...!!!");
        EXPECT_EQ(said.title, "Message");
        EXPECT_EQ(said.icon, ui::Icon::Information);
        EXPECT_EQ(said.buttons, ui::Buttons::Ok);
        EXPECT_EQ(forms::findInstance(typeid(frmTestPesk)), nullptr);
    };
    auto firstNames = [](const QString& path) {
        QFile f(path);
        QStringList names;
        if (!f.open(QIODevice::ReadOnly))
            return QStringList{"no file"};
        const QByteArray bytes = f.readAll();
        for (const QByteArray& line : bytes.split('\n'))
            if (!line.isEmpty())
                names << QString::fromLatin1(line.split(',').value(1)) + "@" + QString::fromLatin1(line.split(',').value(12));
        return names;
    };
    exportByClick(day);
    QStringList names = firstNames(file);
    std::sort(names.begin(), names.begin() + 2);  // within one room the order is not fixed
    EXPECT_EQ(names, QStringList({"ANN@305", "BEN@305", "EMPTY@306"}));
    database().exec("DELETE FROM PreviousGuest WHERE fname = 'BEN'");
    exportByClick(day);
    EXPECT_EQ(firstNames(file), QStringList({"ANN@305", "EMPTY@306"}));
}

// The box collects the export: a text the clerk typed into it before
// "&Execute" is what the file receives first, its line break a CRLF as the
// lines' own, then the day's lines after it.
TEST_F(Upkeep, ThePoliceFileReceivesTheBoxsWholeTextTypedLinesFirst)
{
    const QDate day(2024, 3, 14);
    seed("INSERT INTO PreviousGuest(SDATE, roomno, fname, lname, nat, Passport_No) VALUES(?, 305, 'ANN', 'LEE', "
         "'FRANCE', 'P9')",
         {day});
    frmTestPesk& f = test::openForm<frmTestPesk>();
    QApplication::setActiveWindow(f.window());
    f.DTPdate->setDate(day);
    QTest::mouseClick(f.txtData->viewport(), Qt::LeftButton);
    QTest::keyClicks(f.txtData, "12345,BOB");
    QTest::keyClick(f.txtData, Qt::Key_Return);
    QTest::mouseClick(f.cmdExecute, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"CSV report created successfully ...!!!"}));
    QFile file(policeExportFileName(dir("csv"), "12345", day));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("12345,BOB\r\n12345,ANN,.,LEE,")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(",305,N/A\r\n")) << bytes.toStdString();
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_EQ(bytes.count('\n'), 2);
}

// The purge's first question answered No by a click: no safety backup is
// taken, nothing goes, the warning is hidden and the button stays for
// another try. Enter at both questions (their default) purges.
TEST_F(Upkeep, NoToThePurgesFirstQuestionTakesNoBackupAndEnterAtBothPurges)
{
    message(QDate(2024, 3, 1));
    frmDeleteAllData& f = test::openForm<frmDeleteAllData>();
    QApplication::setActiveWindow(f.window());
    f.DT1->setDate(QDate(2024, 3, 5));
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.Cmddelete, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to delete all data upto 03/05/2024 ??"});
    EXPECT_TRUE(f.safetyBackup().isEmpty());
    EXPECT_TRUE(f.lblLocation->text().isEmpty());
    EXPECT_FALSE(f.lblWarning->isVisible());
    EXPECT_TRUE(f.Cmddelete->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);

    prompts.clear();  // unscripted: each question takes its default, as Enter does
    QTest::mouseClick(f.Cmddelete, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"Are you sure to delete all data upto 03/05/2024 ??",
                                            "You will lose all data upto 03/05/2024. Continue??",
                                            "Deleted data successfully...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 0);
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    EXPECT_FALSE(f.lblWarning->isVisible());
}

// The window by keys: the folder shown beside its box, a name edited in the
// box (another day, an apostrophe) is the file made and the audit row's,
// read back whole; a failure has no title or icon of its own.
TEST_F(Upkeep, TheManualBackupMakesTheNameTypedAndItsAuditRowSaysSo)
{
    frmBackupDatabase& f = test::openForm<frmBackupDatabase>();
    QApplication::setActiveWindow(f.window());
    EXPECT_EQ(f.Label1->text(), "Location = " + QDir::toNativeSeparators(dir("backup")));
    const QString typed = QDir::toNativeSeparators(dir("backup") + "/2024_03_14_O'Brien.bak");
    f.txtFileName->setFocus();
    test::settle();
    QTest::keyClick(f.txtFileName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.txtFileName, typed);
    QTest::mouseClick(f.cmdbackup, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown& ok = prompts.shown().last();
    EXPECT_EQ(ok.title, "Backup");
    EXPECT_EQ(ok.icon, ui::Icon::None);
    EXPECT_TRUE(ok.text.startsWith("Backup created in " + QDir::toNativeSeparators(dir("backup"))))
        << ok.text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir::fromNativeSeparators(typed)));
    EXPECT_FALSE(f.cmdbackup->isEnabled());
    EXPECT_EQ(f.txtFileName->text(), typed);
    RecordSet a = database().query("SELECT fldId, fldDetails, fldAction, fldWhat, fldDate, fldTime, fldUser FROM tblAudit");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.integer("fldId"), 1);
    EXPECT_EQ(a.text("fldDetails"), "Database Backup Form");
    EXPECT_EQ(a.text("fldAction"), "Database Backup");
    EXPECT_EQ(a.text("fldWhat"), "Backup : " + typed);
    EXPECT_EQ(variantDate(a.value("fldDate")), QDate(2024, 3, 15));
    EXPECT_FALSE(a.text("fldTime").isEmpty());
    EXPECT_EQ(a.text("fldUser"), variantText(G().UserId));
    forms::unloadAll();

    // A failure: the program's own title, no icon, the box as typed, no audit row.
    frmBackupDatabase& g = test::openForm<frmBackupDatabase>();
    QApplication::setActiveWindow(g.window());
    g.txtFileName->setFocus();
    test::settle();
    QTest::keyClick(g.txtFileName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(g.txtFileName, "/proc/none/x.bak");
    QTest::mouseClick(g.cmdbackup, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.lastText(), "Can't create backup. Try again.");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::None);
    EXPECT_EQ(prompts.lastTitle(), "");
    EXPECT_TRUE(g.cmdbackup->isEnabled());
    EXPECT_EQ(g.txtFileName->text(), "/proc/none/x.bak");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}
