// The folder that holds the embedded database, browsed from the program. On
// Linux a process that opens and closes a file loses every lock it holds on
// it, SQLite's among them: a dialog that read the database's files to tell
// their types let the next workstation to exit remove the log this one still
// wrote into. No dialog opens them now, no report is written over them, and
// a workstation whose log was removed all the same refuses to save. The
// workstations of the last two tests are this test program run again, each
// in a process of its own (FolderWorkstation.Workstation, which does nothing
// unless it is started so).

#include "core/db.h"
#include "desktop/filedialog.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "desktop/ui.h"
#include "reportengine/report.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

using namespace hotel;
using namespace hotel::report;
using hotel::test::backendUnderTest;

namespace {

constexpr char kRole[] = "HOTEL_TEST_FOLDER_ROLE";
constexpr char kFile[] = "HOTEL_TEST_FOLDER_FILE";

ConnectionSettings fileAt(const QString& path)
{
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = path;
    return s;
}

// The files opened in a folder while it is watched, by name.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watching() const { return m_fd >= 0; }
    // The names of the database's files (`base` and its side files) opened
    // since the last call.
    QStringList take(const QString& base)
    {
        QStringList out;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = e->len > 0 ? QString::fromLocal8Bit(e->name) : QString();
                if (!name.isEmpty() && name.startsWith(base) && !out.contains(name))
                    out << name;
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return out;
    }

private:
    int m_fd;
};

// The event loop run until the dialog's lists have typed every file of the
// database's folder (each list reads its folder in a thread of its own); a
// list that completes typed names, as the print dialog's, is pointed at the
// folder as the clerk's typing points it. False when that did not happen in
// time.
bool listedWithTypes(QDialog& dialog, const QString& folder, const QStringList& files)
{
    const QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
    if (models.isEmpty())
        return false;
    QDeadlineTimer deadline(20000);
    for (;;) {
        bool all = true;
        for (QFileSystemModel* m : models) {
            m->index(folder);
            for (const QString& f : files) {
                const QModelIndex i = m->index(QDir(folder).filePath(f));
                all = all && i.isValid() && !m->type(i).isEmpty();
            }
        }
        if (all)
            return true;
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The list of a report on `db`'s table of saves, in a preview.
frmReportPreview* previewOfSaves()
{
    setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    ReportRequest r;
    r.templateName = "rptList.rpt";
    r.formula("forTitle", "Saves");
    r.selection = "SELECT who AS item, n AS amount FROM saves ORDER BY n";
    r.windowTitle = "Saves";
    r.windowState = WindowState::Normal;
    if (!run(r) || openPreviews().isEmpty())
        return nullptr;
    return openPreviews().first();
}

// Each of the preview's dialogs that list files, run on the database's
// folder as a clerk who browses there runs it: the PDF, workbook and CSV
// saves into that folder, then the print dialog, cancelled. Each dialog is
// checked to list its files by name and to have opened none of the
// database's files once it listed them all. `failures` gets what went wrong.
void browseTheDatabasesFolder(ui::ScriptedPrompter& prompts, frmReportPreview& preview, const QString& path,
                              QStringList& failures)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString base = QFileInfo(path).fileName();
    const QStringList files = {base, base + "-wal", base + "-shm"};
    OpenedFiles opened(folder);
    if (!opened.watching()) {
        failures << "the folder cannot be watched";
        return;
    }
    // What each dialog is held to, on the database's folder.
    auto check = [&](QDialog& d) {
        if (!ui::listsFilesByName(d))
            failures << d.objectName() + " lists files other than by name";
        if (auto* fd = qobject_cast<QFileDialog*>(&d))
            fd->setDirectory(folder);
        if (!listedWithTypes(d, folder, files))
            failures << d.objectName() + " did not list the database's folder";
        for (const QString& f : opened.take(base))
            failures << d.objectName() + " opened " + f;
    };
    auto dialogOnTheFolder = [&](const QString& saveAs) {
        prompts.onDialog([&, saveAs](QDialog& d) {
            check(d);
            if (saveAs.isEmpty()) {
                // The print dialog's button beside the file's name browses too.
                auto* browse = d.findChild<QToolButton*>("fileBrowser");
                bool browsed = false;
                prompts.onDialog([&](QDialog& nested) {
                    browsed = true;
                    check(nested);
                    return int(QDialog::Rejected);
                });
                if (browse)
                    Q_EMIT browse->clicked();
                if (!browsed)
                    failures << "the print dialog's browse button ran no dialog";
                return int(QDialog::Rejected);
            }
            dynamic_cast<QFileDialog&>(d).selectFile(QDir(folder).filePath(saveAs));
            return int(QDialog::Accepted);
        });
    };
    dialogOnTheFolder("Saves.pdf");
    preview.cmdSavePdf_Click();
    dialogOnTheFolder("Saves.xlsx");
    preview.cmdExportWorkbook_Click();
    dialogOnTheFolder("Saves.csv");
    preview.cmdExportCsv_Click();
    dialogOnTheFolder(QString());
    preview.cmdPrint_Click();
    for (const char* saved : {"Saves.pdf", "Saves.xlsx", "Saves.csv"})
        if (QFileInfo(QDir(folder).filePath(saved)).size() <= 0)
            failures << QString::fromLatin1(saved) + " was not saved";
    for (const QString& f : opened.take(base))
        failures << "saving opened " + f;
}

class DatabaseFolder : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        if (backendUnderTest() != Backend::SQLite)
            return;
        database().exec("CREATE TABLE saves (who TEXT, n INTEGER)");
        database().exec("INSERT INTO saves VALUES(?, ?)", {"front desk", 1});
        useReportDatabase(&database());
    }
    void TearDown() override
    {
        closePreviews();
        useReportDatabase(nullptr);
        closeReportDatabase();
        setReportsFolder(QString());
        DbTest::TearDown();
    }
    QString path() const { return QFileInfo(settings().sqlitePath).absoluteFilePath(); }
};

}  // namespace

// Each dialog of the preview on the database's own folder lists its files
// without opening one of the database's, and the saves made from them land
// beside it; the workstation's file and log stay the ones it opened.
TEST_F(DatabaseFolder, ThePreviewsDialogsOnTheDatabasesFolderOpenNoneOfItsFiles)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    frmReportPreview* preview = previewOfSaves();
    ASSERT_NE(preview, nullptr) << prompts.lastText().toStdString();
    QStringList failures;
    browseTheDatabasesFolder(prompts, *preview, path(), failures);
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    EXPECT_TRUE(database().filesStillOnDisk());
    EXPECT_NO_THROW(database().exec("INSERT INTO saves VALUES(?, ?)", {"front desk", 2}));
}

// What the dialogs were: Qt's own file dialog on such a folder opens the
// database's files (which shows the watch sees what it should), and neither
// it nor Qt's own print dialog is run.
TEST_F(DatabaseFolder, QtsOwnDialogsWouldOpenTheFilesAndAreNotRun)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    // Files of those names in a folder of their own: the test's own
    // connection keeps its locks.
    QTemporaryDir dir;
    const QStringList files = {"hotel.db", "hotel.db-wal", "hotel.db-shm"};
    for (const QString& f : files) {
        QFile out(dir.filePath(f));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, 'x'));
    }
    OpenedFiles opened(dir.path());
    ASSERT_TRUE(opened.watching());
    QFileDialog plain(nullptr, "Save as PDF", dir.path());
    ASSERT_TRUE(listedWithTypes(plain, dir.path(), files));
    EXPECT_FALSE(opened.take("hotel.db").isEmpty()) << "the watch saw none of the files Qt's dialog opened";
    EXPECT_FALSE(ui::listsFilesByName(plain));
    EXPECT_THROW(ui::execDialog(plain), std::logic_error);
    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_FALSE(ui::listsFilesByName(print));
    EXPECT_THROW(ui::execDialog(print), std::logic_error);
    ui::FileDialog ours(nullptr, "Save as PDF", dir.path(), "PDF files (*.pdf)");
    ui::PrintDialog ourPrint(&printer, nullptr);
    EXPECT_TRUE(ui::listsFilesByName(ours));
    EXPECT_TRUE(ui::listsFilesByName(ourPrint));
}

// A report saved, exported or printed to a file under the database's name
// or one of its side files' is refused, saying why; the file stays the
// workstation's.
TEST_F(DatabaseFolder, NoReportIsWrittenOverTheDatabaseOrItsSideFiles)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    frmReportPreview* preview = previewOfSaves();
    ASSERT_NE(preview, nullptr) << prompts.lastText().toStdString();
    const qint64 size = QFileInfo(path()).size();
    OpenedFiles opened(QFileInfo(path()).absolutePath());
    const std::function<bool(const QString&)> writers[] = {
        [&](const QString& f) { return preview->saveAsPdf(f); },
        [&](const QString& f) { return preview->saveAsWorkbook(f); },
        [&](const QString& f) { return preview->saveAsCsv(f); },
        [&](const QString& f) {
            QPrinter printer;
            printer.setOutputFileName(f);
            return preview->printTo(printer);
        },
    };
    int writer = 0;
    for (const auto& write : writers) {
        SCOPED_TRACE(writer++);
        for (const QString& f : {path(), path() + "-wal", path() + "-shm", path() + "-journal"}) {
            SCOPED_TRACE(f.toStdString());
            prompts.expectError("is the hotel's database or one of its working files");
            EXPECT_FALSE(write(f));
            EXPECT_EQ(prompts.lastText(), "The file " + f + " is the hotel's database or one of its working files: "
                                                            "a report is never written over it. Choose another name.");
        }
    }
    EXPECT_TRUE(opened.take(QFileInfo(path()).fileName()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path() + "-journal"));
    EXPECT_EQ(QFileInfo(path()).size(), size);
    EXPECT_TRUE(database().filesStillOnDisk());
    EXPECT_NO_THROW(database().exec("INSERT INTO saves VALUES(?, ?)", {"front desk", 2}));
}

namespace {

// This test program, started again as a workstation on the file.
std::unique_ptr<QProcess> workstation(const QString& role, const QString& path)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = test::ownProgramEnvironment();
    env.insert(QString::fromLatin1(kRole), role);
    env.insert(QString::fromLatin1(kFile), path);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FolderWorkstation.Workstation")});
    return p;
}

// A workstation asked to do something, and what it said back: the line
// after the one that starts with `ask`'s answer mark.
class Station {
public:
    Station(const QString& role, const QString& path) : m_p(workstation(role, path)) {}
    ~Station()
    {
        if (m_p->state() != QProcess::NotRunning) {
            m_p->kill();
            m_p->waitForFinished(5000);
        }
    }
    qint64 pid() const { return m_p->processId(); }
    // Sends a command and returns the workstation's answer (its line that
    // starts with "= "), empty when it said none in time.
    QString ask(const QByteArray& command)
    {
        m_p->write(command + '\n');
        m_p->waitForBytesWritten(5000);
        return answer();
    }
    QString answer()
    {
        QDeadlineTimer deadline(60000);
        for (;;) {
            // Whole lines only, and only those that start with the mark: the
            // test program says other things too ("filter = ...").
            for (qsizetype end = m_seen.indexOf('\n'); end >= 0; end = m_seen.indexOf('\n')) {
                const QByteArray line = m_seen.left(end);
                m_seen.remove(0, end + 1);
                if (line.startsWith("= "))
                    return QString::fromUtf8(line.mid(2));
            }
            if (deadline.hasExpired() || (m_p->state() == QProcess::NotRunning && m_p->bytesAvailable() == 0))
                return QString();
            m_p->waitForReadyRead(100);
            const QByteArray got = m_p->readAllStandardOutput();
            m_seen += got;
            m_said += got;
        }
    }
    // Asks it to exit; true when it ended well.
    bool quit()
    {
        m_p->write("quit\n");
        m_p->closeWriteChannel();
        return m_p->waitForFinished(60000) && m_p->exitStatus() == QProcess::NormalExit && m_p->exitCode() == 0;
    }
    // Stops it at once, as a workstation switched off does: no close runs.
    void kill()
    {
        m_p->kill();
        m_p->waitForFinished(5000);
    }
    // Everything it wrote, for a failure's message.
    QString said() { return QString::fromUtf8(m_said + m_p->readAllStandardOutput() + m_p->readAllStandardError()); }

private:
    std::unique_ptr<QProcess> m_p;
    QByteArray m_seen;
    QByteArray m_said;
};

// The files of `path` that a process holds open although they are gone
// from disk ("(deleted)" among its descriptors).
QStringList heldDeleted(qint64 pid, const QString& path)
{
    QStringList out;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.startsWith(path) && target.endsWith(QLatin1String(" (deleted)")))
            out << target;
    }
    return out;
}

QStringList savesIn(const QString& path)
{
    QStringList out;
    auto db = Database::open(fileAt(path));
    const RecordSet rs = db->query("SELECT who, n FROM saves ORDER BY who, n");
    for (const QVariantList& row : rs.rows())
        out << variantText(row[0]) + " " + variantText(row[1]);
    return out;
}

// The file with its table, every connection to it closed.
QString newFile(const QTemporaryDir& dir)
{
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE saves (who TEXT, n INTEGER)");
    return path;
}

// Five workstations on the file, the desk first, each of which committed
// two saves, all still in the log; `saved` gets the ten, sorted.
void tenSavesInTheLog(const QString& path, std::vector<std::unique_ptr<Station>>& stations, QStringList& saved)
{
    const QStringList roles = {"desk", "second", "third", "fourth", "fifth"};
    for (const QString& role : roles) {
        stations.push_back(std::make_unique<Station>(role, path));
        ASSERT_EQ(stations.back()->answer(), "open") << stations.back()->said().toStdString();
    }
    for (int n = 1; n <= 2; ++n)
        for (qsizetype i = 0; i < roles.size(); ++i) {
            ASSERT_EQ(stations[size_t(i)]->ask(QStringLiteral("save %1 %2").arg(roles[i]).arg(n).toUtf8()), "saved");
            saved << QStringLiteral("%1 %2").arg(roles[i]).arg(n);
        }
    saved.sort();
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0) << "the saves are in the log";
}

class FolderWorkstation : public hotel::test::UiTest {};

}  // namespace

// One workstation's program, run by the tests below: it opens the file and
// answers the commands it reads, one a line, each answer a line that starts
// with "= ". "browse" runs the preview's dialogs on the database's folder
// (saving a PDF, a workbook and a CSV there); "drop" opens and closes the
// database's files outside SQLite, as Qt's own dialog did; "save <who> <n>"
// saves a row through the guard a window's save runs in and answers
// "saved", or the message a refusal showed; "count <who>" reads how many
// rows that workstation saved; "file <name>" answers the first bytes (in
// hex) of a file saved beside the database; "log" answers whether the file and log the
// workstation opened are still on disk; "quit" exits.
TEST_F(FolderWorkstation, Workstation)
{
    const QString role = qEnvironmentVariable(kRole);
    if (role.isEmpty())
        GTEST_SKIP() << "started by the tests below as a workstation of its own";
    const QString path = qEnvironmentVariable(kFile);
    auto db = Database::open(fileAt(path));
    useReportDatabase(db.get());
    say("= open");
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString command = words.first();
        if (command == "quit")
            break;
        if (command == "browse") {
            QStringList failures;
            if (frmReportPreview* preview = previewOfSaves())
                browseTheDatabasesFolder(prompts, *preview, path, failures);
            else
                failures << "no preview: " + prompts.lastText();
            closePreviews();
            say("= " + (failures.isEmpty() ? QByteArray("browsed") : failures.join("; ").toUtf8()));
        } else if (command == "drop") {
            for (const char* side : {"", "-wal", "-shm"}) {
                QFile f(path + QLatin1String(side));
                if (f.open(QIODevice::ReadOnly))
                    f.read(100);
            }
            say("= dropped");
        } else if (command == "save" && words.size() == 3) {
            const int shownBefore = int(prompts.shown().size());
            const bool saved = ui::guarded(
                [&] {
                    Transaction t(*db);
                    db->exec("INSERT INTO saves VALUES(?, ?)", {words[1], words[2].toInt()});
                    t.commit();
                },
                QStringLiteral("The row could not be saved"));
            if (saved) {
                say("= saved");
            } else {
                // The refusal is what this workstation is asked to show.
                prompts.expectError("by another program while this workstation had");
                say("= " + (int(prompts.shown().size()) > shownBefore ? prompts.lastText().toUtf8() : QByteArray("refused")));
            }
        } else if (command == "count" && words.size() == 2) {
            say("= " + db->scalar("SELECT COUNT(*) FROM saves WHERE who = ?", {words[1]}).toString().toUtf8());
        } else if (command == "file" && words.size() == 2) {
            // How a saved file begins, read as another program reads it.
            QFile f(QDir(QFileInfo(path).absolutePath()).filePath(words[1]));
            say("= " + (f.open(QIODevice::ReadOnly) ? f.read(4).toHex() : QByteArray("missing")));
        } else if (command == "log") {
            say(db->filesStillOnDisk() ? "= on disk" : "= gone");
        } else {
            say("= unknown command " + words.first().toUtf8());
        }
    }
    useReportDatabase(nullptr);
    closeReportDatabase();
    setReportsFolder(QString());
}

// Three workstations on one file: the front desk browses the database's
// folder with every dialog of the preview and saves a PDF, a workbook and a
// CSV there while a second workstation is on the file; the second exits (the
// last other connection: had the desk's locks gone, it would take the file
// alone and remove the log); the desk saves; a third starts and reads the
// desk's save, the desk browses once more, the third saves its own and
// exits. The desk's log is on disk the whole time, a workstation started
// last reads the desk's last save, and every save is in the file.
TEST(FolderWorkstations, AWorkstationThatBrowsesTheDatabasesFolderKeepsItsLogWhileOthersComeAndGo)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    QTemporaryDir dir;
    const QString path = newFile(dir);
    Station desk("desk", path), second("second", path);
    ASSERT_EQ(desk.answer(), "open") << desk.said().toStdString();
    ASSERT_EQ(second.answer(), "open") << second.said().toStdString();
    ASSERT_EQ(second.ask("save second 1"), "saved");
    EXPECT_EQ(desk.ask("browse"), "browsed");
    ASSERT_TRUE(second.quit()) << second.said().toStdString();

    EXPECT_TRUE(QFileInfo::exists(path + "-wal"));
    EXPECT_EQ(heldDeleted(desk.pid(), path), QStringList());
    EXPECT_EQ(desk.ask("log"), "on disk");
    EXPECT_EQ(desk.ask("save desk 1"), "saved");
    {
        Station third("third", path);
        ASSERT_EQ(third.answer(), "open") << third.said().toStdString();
        EXPECT_EQ(third.ask("count desk"), "1");
        // The PDF and the workbook the desk saved beside the file.
        EXPECT_EQ(third.ask("file Saves.pdf"), "25504446");  // "%PDF"
        EXPECT_EQ(third.ask("file Saves.xlsx"), "504b0304");  // a zip's "PK\3\4"
        // The desk browses again while the third is on the file, then the
        // third saves and exits: the last other connection once more.
        EXPECT_EQ(desk.ask("browse"), "browsed");
        EXPECT_EQ(third.ask("save third 1"), "saved");
        EXPECT_TRUE(third.quit()) << third.said().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(path + "-wal"));
    EXPECT_EQ(desk.ask("log"), "on disk");
    EXPECT_EQ(heldDeleted(desk.pid(), path), QStringList());
    EXPECT_EQ(desk.ask("count third"), "1");
    EXPECT_EQ(desk.ask("save desk 2"), "saved");
    // A workstation started now reads the desk's last save.
    {
        Station fourth("fourth", path);
        ASSERT_EQ(fourth.answer(), "open") << fourth.said().toStdString();
        EXPECT_EQ(fourth.ask("count desk"), "2");
        EXPECT_TRUE(fourth.quit()) << fourth.said().toStdString();
    }
    EXPECT_TRUE(desk.quit()) << desk.said().toStdString();

    EXPECT_EQ(Database::open(fileAt(path))->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(savesIn(path), (QStringList{"desk 1", "desk 2", "second 1", "third 1"}));
}

// The same three, but the desk opens and closes the database's files outside
// SQLite, as Qt's own dialog did: the second's exit removes the log the
// desk still writes into. The desk then refuses to save and says why; the
// third, which started on the file as it is now, keeps its save, which the
// desk's exit does not write over.
TEST(FolderWorkstations, AWorkstationWhoseLogWasRemovedUnderItRefusesToSaveAndSaysWhy)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    QTemporaryDir dir;
    const QString path = newFile(dir);
    Station desk("desk", path), second("second", path);
    ASSERT_EQ(desk.answer(), "open") << desk.said().toStdString();
    ASSERT_EQ(second.answer(), "open") << second.said().toStdString();
    ASSERT_EQ(desk.ask("save desk 1"), "saved");
    ASSERT_EQ(desk.ask("drop"), "dropped");
    ASSERT_TRUE(second.quit()) << second.said().toStdString();
    ASSERT_FALSE(QFileInfo::exists(path + "-wal")) << "the second workstation's exit left the log";
    EXPECT_FALSE(heldDeleted(desk.pid(), path).isEmpty());

    EXPECT_EQ(desk.ask("log"), "gone");
    // Removed by the second's exit with its index, after the second copied
    // it: another program's log may take its place, so the desk copies
    // nothing and says what may be missing.
    EXPECT_EQ(desk.ask("save desk 2"),
              "The database file " + path + " was changed or removed by another program while this workstation had "
              "it open. This work was not saved, and the saves made since the database last copied its log (-wal) "
              "into the file may be missing from it. Close the program on every workstation and start it again, then "
              "enter the work again.");
    {
        Station third("third", path);
        ASSERT_EQ(third.answer(), "open") << third.said().toStdString();
        EXPECT_EQ(third.ask("count desk"), "1");
        EXPECT_EQ(third.ask("save third 1"), "saved");
        // Open while the desk goes on: its log is the one on disk now.
        EXPECT_EQ(desk.ask("save desk 3").left(18), "The database file ");
        EXPECT_TRUE(third.quit()) << third.said().toStdString();
    }
    EXPECT_TRUE(desk.quit()) << desk.said().toStdString();

    EXPECT_EQ(Database::open(fileAt(path))->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(savesIn(path), (QStringList{"desk 1", "third 1"}));
}

// Five workstations commit ten saves, all still in the log, and another
// program then removes the log (unlinks it: not SQLite's own exit, which
// copies it into the file first). The desk's next save is refused, copying
// the removed log, which every workstation still holds, into the file; the
// others exit without saving and the desk exits last, with no copy of its
// own at the close. Every save is in the file, and the file is whole.
TEST(FolderWorkstations, TheSavesInALogRemovedUnderTheWorkstationsAreKeptWhenTheDeskExitsLast)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    QTemporaryDir dir;
    const QString path = newFile(dir);
    std::vector<std::unique_ptr<Station>> stations;
    QStringList saved;
    ASSERT_NO_FATAL_FAILURE(tenSavesInTheLog(path, stations, saved));
    ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);

    Station& desk = *stations.front();
    EXPECT_EQ(desk.ask("log"), "gone");
    EXPECT_EQ(desk.ask("save desk 3"),
              "The log " + path + "-wal of the database file was removed by another program while this workstation "
              "had it open. The saves it held were copied into the file, but this work was not saved. Close the "
              "program on every workstation and start it again, then enter the work again.");
    for (size_t i = 1; i < stations.size(); ++i)
        EXPECT_TRUE(stations[i]->quit()) << stations[i]->said().toStdString();
    EXPECT_TRUE(desk.quit()) << desk.said().toStdString();

    EXPECT_EQ(Database::open(fileAt(path))->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(savesIn(path), saved);
}

// Five workstations commit ten saves, all still in the log; then another
// program removes the log, and nobody saves again: every workstation exits
// idle, the desk last (or the desk is killed first, its close never run),
// so no save was refused. Each close looks at the files
// as a save does: the log they hold, which the index still describes, is
// copied into the file, all ten saves with it, whether nothing or another
// program's file was then put under the log's name. That file is left as
// that program put it, neither copied from nor removed. The file is whole.
TEST(FolderWorkstations, IdleWorkstationsClosingOnARemovedLogKeepItsSavesAndRemoveNoOtherProgramsFile)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    const QByteArray foreign = QByteArray("another program's file, not a log of the database\n").repeated(100);
    struct Case {
        const char* what;
        bool foreignLog;  // another file put under the log's name once it was removed
        bool deskKilled;  // the desk stopped at once before the others exit, its close never run
    };
    const Case cases[] = {
        {"the log removed", false, false},
        {"the log removed and another file put under its name", true, false},
        {"the log removed, the desk killed", false, true},
        {"another file under the log's name, the desk killed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = newFile(dir);
        std::vector<std::unique_ptr<Station>> stations;
        QStringList saved;
        ASSERT_NO_FATAL_FAILURE(tenSavesInTheLog(path, stations, saved));

        ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
        if (c.foreignLog) {
            QFile f(path + "-wal");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            ASSERT_EQ(f.write(foreign), foreign.size());
        }
        EXPECT_EQ(stations.front()->ask("log"), "gone");
        if (c.deskKilled)
            stations.front()->kill();
        for (size_t i = 1; i < stations.size(); ++i)
            EXPECT_TRUE(stations[i]->quit()) << stations[i]->said().toStdString();
        if (!c.deskKilled) {
            EXPECT_TRUE(stations.front()->quit()) << stations.front()->said().toStdString();
        }

        // Read as another program reads it, before any connection opens.
        if (c.foreignLog) {
            QFile f(path + "-wal");
            EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == foreign)
                << "the other program's file under the log's name changed";
        } else {
            EXPECT_FALSE(QFileInfo::exists(path + "-wal")) << "a log was left beside the file";
        }

        EXPECT_EQ(Database::open(fileAt(path))->scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(savesIn(path), saved);
    }
}

// Five workstations commit ten saves, all still in the log, and another
// program removes the log; a sixth workstation then starts, finding nothing
// under the log's name. Its reads would fail in SQLite's words (the index
// the five keep counts saves no log it could open holds): its start is
// refused in the program's words, and it leaves no note of missing saves,
// which an administrator would follow by entering the ten again. The five
// exit idle and copy the log they hold: every save is in the file and no
// note is left.
TEST(FolderWorkstations, ASixthWorkstationStartingOnARemovedLogIsRefusedAndLeavesNoNote)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (!qEnvironmentVariable(kRole).isEmpty())
        GTEST_SKIP() << "a workstation starts no others";
    QTemporaryDir dir;
    const QString path = newFile(dir);
    std::vector<std::unique_ptr<Station>> stations;
    QStringList saved;
    ASSERT_NO_FATAL_FAILURE(tenSavesInTheLog(path, stations, saved));
    ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
    {
        Station sixth("sixth", path);
        if (sixth.answer() == "open") {
            ADD_FAILURE() << "a workstation started on a log it cannot read";
            sixth.quit();  // its close runs
        }
        const QString said = sixth.said();
        EXPECT_TRUE(said.contains("The log " + path + "-wal of the database file was removed, emptied or written over "
                                  "by another program while other workstations had it open. The saves made since the "
                                  "database last copied its log into the file are in the log those workstations still "
                                  "hold, which this workstation cannot read."))
            << said.toStdString();
        EXPECT_FALSE(said.contains("disk I/O error")) << said.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path)));
    for (const auto& station : stations)
        EXPECT_TRUE(station->quit()) << station->said().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path))) << takeMissingSavesNotice(path).toStdString();
    EXPECT_EQ(Database::open(fileAt(path))->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(savesIn(path), saved);
}
