/*
 * Exercises the desktop layer that the windows rest on: window instances, opening a window by
 * name, prompts, entry field behaviour and the loading of settings. The fixture's `prompts` object
 * stands in for the person at the screen: a test queues answers on it, calls the `ui` or `windows`
 * function, then reads back what was shown. Queued answers are used up in order, so the order of
 * calls within a test matters.
 */
#include "common/entry.h"
#include "common/forms.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/settings.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace hotel;
using hotel::test::UiTest;

namespace {
// Kept outside the class, so the count outlives an instance that is unloaded and can tell a second
// load from the first.
int loads = 0;
class frmDemo : public Form {
public:
    void Form_Load() override { ++loads; }
};
}  // namespace

class Desktop : public UiTest {};

TEST_F(Desktop, OneInstancePerWindowCreatedOnFirstUse)
{
    loads = 0;
    // The first request creates and loads the window; the second must hand back the same object
    // without another Form_Load.
    frmDemo& a = form<frmDemo>();
    frmDemo& b = form<frmDemo>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(loads, 1);
    forms::unloadAll();
    form<frmDemo>();
    EXPECT_EQ(loads, 2);  // unloaded, so loaded afresh
}

TEST_F(Desktop, RegistryOpensInstalledWindowsAndNamesTheOthers)
{
    bool opened = false;
    windows::registerWindow("frmDemoWindow", [&] { opened = true; });
    // The name is found without regard to letter case: registered as frmDemoWindow, asked for in
    // capitals.
    EXPECT_TRUE(windows::open("FRMDEMOWINDOW"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(windows::open("frmNotBuiltYet"));
    // The successful open showed nothing, so this single prompt belongs to the name that is not
    // registered.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), windows::notInstalledText());
}

TEST_F(Desktop, ScriptedPrompterAnswersAndRecords)
{
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(ui::msgBox("Close?", ui::Icon::Question, "Exit", ui::Buttons::YesNo), ui::Answer::No);
    // No answer is queued for this box, since the No above was used by the first; it then comes
    // back as Ok.
    EXPECT_EQ(ui::msgBox("Saved", ui::Icon::Information, "Cofirmation"), ui::Answer::Ok);
    prompts.type("4711");
    EXPECT_EQ(ui::inputBox("Room no", "Delete"), "4711");
    EXPECT_EQ(ui::inputBox("Room no", "Delete"), "");  // cancelled
    QDialog dlg;
    dlg.setWindowTitle("Pick");
    // The handler serves one dialog only: the first run is accepted by its title, the second finds
    // no handler and is rejected although the title is the same.
    prompts.onDialog([](QDialog& d) { return d.windowTitle() == "Pick" ? QDialog::Accepted : QDialog::Rejected; });
    EXPECT_EQ(ui::execDialog(dlg), QDialog::Accepted);
    EXPECT_EQ(ui::execDialog(dlg), QDialog::Rejected);
    // Two message boxes, two input boxes and two dialogs make six; dialogs are recorded as well.
    ASSERT_EQ(prompts.shown().size(), 6);
    EXPECT_EQ(prompts.shown()[0].title, "Exit");
    EXPECT_EQ(prompts.shown()[1].title, "Cofirmation");
    EXPECT_EQ(prompts.unusedAnswers(), 0);
}

TEST_F(Desktop, GuardedShowsTheFailureInsteadOfEndingTheProgram)
{
    EXPECT_FALSE(ui::guarded([] { throw DbError("duplicate key"); }));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.lastText().contains("duplicate key"));
    EXPECT_TRUE(ui::guarded([] {}));
}

TEST_F(Desktop, EntryConventions)
{
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    lay->addWidget(a);
    lay->addWidget(b);
    entry::enterOrder({a, b});
    entry::greyOnFocus(a);
    entry::defaultOnLeave(a);
    w.show();
    w.activateWindow();
    // A widget has keyboard focus only while its window is the active one, and the colour and
    // Enter checks below depend on that focus.
    QApplication::setActiveWindow(&w);
    a->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(a->hasFocus());
    EXPECT_EQ(a->palette().color(QPalette::Base), entry::focusColour());
    entry::pressEnter(a);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b);
    entry::leave(a);
    // Leaving the field empty fills in the default and restores the white background; text already
    // typed survives the second leave below.
    EXPECT_EQ(a->text(), "N/A");
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(Qt::white));
    a->setText("typed");
    entry::leave(a);
    EXPECT_EQ(a->text(), "typed");
}

TEST_F(Desktop, SettingsFileEnvironmentAndCommandLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("hotel.ini");
    {
        // The enclosing block closes the file, so its content is written out before loadSettings
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\ndriver=postgres\nhost=db1\nport=6000\nname=kal\nuser=tarn\n[report]\nhost=db2\n");
    }
    AppSettings s = loadSettings({"hotel", "--settings", file});
    EXPECT_EQ(s.database.backend, Backend::PostgreSQL);
    EXPECT_EQ(s.database.host, "db1");
    EXPECT_EQ(s.database.port, 6000);
    EXPECT_EQ(s.database.database, "kal");
    EXPECT_EQ(s.report.host, "db2");
    EXPECT_EQ(s.report.user, "tarn");  // the report connection defaults to the database's

    // Options on the command line win over the file: db9 replaces db1 and sqlite replaces
    // postgres. Both spellings of --settings are covered, with a space and with an equals sign.
    s = loadSettings({"hotel", "--settings=" + file, "--pg-host", "db9", "--driver", "sqlite", "--sqlite-path",
                      dir.filePath("x.db")});
    EXPECT_EQ(s.database.backend, Backend::SQLite);
    EXPECT_EQ(s.database.host, "db9");
    EXPECT_EQ(s.database.sqlitePath, dir.filePath("x.db"));

    EXPECT_THROW(loadSettings({"hotel", "--settings", dir.filePath("nofolder/missing.ini")}), std::runtime_error);
    EXPECT_THROW(loadSettings({"hotel", "--settings", file, "--driver", "oracle"}), std::runtime_error);
    if (geteuid() != 0) {  // root reads any file
        // An empty permission set takes away even the owner's right to read, so the file exists
        // but cannot be opened.
        QFile::setPermissions(file, QFileDevice::Permissions());
        EXPECT_THROW(loadSettings({"hotel", "--settings", file}), std::runtime_error);
    }
}
