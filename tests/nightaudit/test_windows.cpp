// The night audit from its windows, as a clerk uses them: the access words
// of the service entry form, its day close and its room-rent button, the
// administrator's day close and reverse check-in, and the shift close.

#include "nafixture.h"

#include "admin/adminsettings.h"
#include "admin/users.h"
#include "admin/windows/frmnightaudit.h"
#include "desktop/reportlaunch.h"
#include "folio/windows/frmservice.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/shiftclose.h"
#include "nightaudit/windows/frmshiftclose.h"
#include "shell/windows/frmmdihotel.h"
#include "core/password.h"
#include "core/sitesettings.h"
#include "frontoffice/frontofficeschema.h"
#include "support/auditrows.h"
#include "support/captions.h"
#include "support/storedrows.h"

#include <QStatusBar>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace hotel;

namespace {

// Each test gets a fresh fixture, so the database, the backup folder and the scripted prompts of
// one test never reach another. Most tests call a button's _Click handler directly and read the
// messages back from prompts; the ones about keys and mouse drive the widgets themselves.
class Windows : public NightAuditTest {
protected:
    // Deleted with its files when the fixture goes, so backupFiles() can be compared with an exact
    // list: nothing from an earlier test is in it.
    QTemporaryDir backups;

    void prepare() override
    {
        // The base prepares first. The report database and the backup folder must both be set
        // before a test opens a form, since a day close writes its backup and prints its ledger in
        // the same run.
        NightAuditTest::prepare();
        report::useReportDatabase(&database());
        admin::writeSetting(database(), admin::setting::backupFolder, backups.path());
    }
    // Replaces the box's text and sends one Return press straight to it. No focus or active window
    // is needed, and sendEvent returns only when the box has handled the key, so any message the
    // key led to is already in prompts. The event may live on the stack, as sendEvent does not
    // take it over.
    void enter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &k);
    }
    QDate storedDate() { return database().scalar("SELECT SDATE FROM tblDate").toDate(); }
    // Reads any single number, not just a COUNT: the tests also fetch gust and fldShiftId through
    // it. The SQL is read as Latin-1, so text outside that set has to go in as a parameter.
    int count(const char* sql, const Params& p = {})
    {
        return int(variantNumber(database().scalar(QString::fromLatin1(sql), p)));
    }
    // Bare file names without the folder. Files with another ending are left out.
    QStringList backupFiles() { return QDir(backups.path()).entryList({QStringLiteral("*.bak")}, QDir::Files); }
    // SQLite needs no outside program; any other backend counts as able to back up when pg_dump is
    // on the path. Tests ask this only before they expect a file, so on a machine without pg_dump
    // the rest of the test still runs.
    bool canBackUp()
    {
        return database().backend() == Backend::SQLite || !QStandardPaths::findExecutable("pg_dump").isEmpty();
    }
    // Brings the service entry form to its third tab (index 2) and enters an access word. Which
    // button opens depends on the word: one opens cmdclose1, the other cmdRoomCharge. The form
    // closes itself after a run, so a test that goes on calls this again and does not reuse the
    // old reference.
    frmservice& closeTab(const QString& word)
    {
        frmservice& f = form<frmservice>();
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, word);
        return f;
    }
};

}  // namespace

// One form takes three words in turn, and the buttons are read after each, so a word that opened
// too much would show at once.
TEST_F(Windows, TheAccessWordsOpenTheirButtonsInAnyCaseAndAWrongWordIsRefused)
{
    frmservice& f = form<frmservice>();
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    EXPECT_FALSE(f.cmdRoomCharge->isEnabled());
    EXPECT_FALSE(f.Label12->isVisibleTo(&f));
    prompts.answer(ui::Answer::Ok);
    // The day-close word without its last letter: a beginning of the right word is refused like
    // any other wrong one.
    enter(f.Text29, "harpoon");
    EXPECT_EQ(prompts.lastText(), " sorry wrong password try again\n\n" + whereSiteSettingsAreSet());
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    enter(f.Text29, "GlAcIeRs");
    EXPECT_TRUE(f.cmdRoomCharge->isEnabled());
    // The two words are independent. The room-rent word has just been accepted and the day close
    // is still shut.
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    enter(f.Text29, "harpoons");
    EXPECT_TRUE(f.cmdclose1->isEnabled());
    EXPECT_TRUE(f.Text33->isEnabled());
    // Neither word opens the check-out button, even with both accepted.
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    // The words are kept as hashes, never as typed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSetting WHERE fldValue IN ('HARPOONS', 'GLACIERS')"), 0);
    // Both spellings are searched because LIKE ignores ASCII case on SQLite but not on PostgreSQL.
    // The capitals are how a stored word would look, the small letters how it was typed here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE '%HARPOONS%' OR fldWhat LIKE '%harpoons%'"), 0);
}

// "Please wait while closing day" shows while the close runs and is gone by
// the time its end is said (and after a refusal), not left over the tab.
TEST_F(Windows, TheDayClosesWaitNoteGoesWhenTheCloseEnds)
{
    guestRoom(101);
    frmservice& f = closeTab("harpoons");
    // Stands in for the usual prompter and samples the wait label at the moment each message is
    // shown; afterwards it would be too late to tell. It then hands over to
    // ScriptedPrompter::message, so scripted answers and recorded texts work as before.
    struct Watching : ui::ScriptedPrompter {
        QLabel* note = nullptr;
        QWidget* window = nullptr;
        QStringList noteAt;  // the messages shown while the note was up
        ui::Answer message(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons,
                           ui::Answer defaultButton, const QString& detail) override
        {
            // isVisibleTo asks whether the label would show if its window did, so the sample holds
            // even when the form itself is not on the screen.
            if (note->isVisibleTo(window))
                noteAt << text;
            return ScriptedPrompter::message(title, text, icon, buttons, defaultButton, detail);
        }
    } watching;
    watching.note = f.Label12;
    watching.window = &f;
    // The answer is scripted on this prompter, because the fixture's own is out of use while this
    // one is set.
    watching.answer(ui::Answer::Yes);
    ui::setPrompter(&watching);
    f.cmdclose1_Click();
    // The fixture's prompter goes back before the local one leaves scope; otherwise the global
    // pointer would be left on a destroyed object.
    ui::setPrompter(&prompts);
    // Shows that the close ran to its end. Without this, an empty noteAt could also mean that no
    // message was ever shown.
    EXPECT_TRUE(watching.texts().contains("Dayclose completed successfully...")) << watching.texts().join('|').toStdString();
    EXPECT_TRUE(watching.noteAt.isEmpty()) << watching.noteAt.join('|').toStdString();
}

TEST_F(Windows, AClerkClosesTheDayFromTheServiceEntryForm)
{
    guestRoom(101);
    guestRoom(102);
    // A second guest on the stay of room 102, which gives two rooms but three guests. The
    // apostrophe in the name has to come through the rebuilt name list unchanged.
    hotel::test::addGuest(database(), 102, rcardOf(102), "MRS.", "JANE", "O'HARA", "P2", rcardOf(102) + "2");
    frmservice& f = closeTab("harpoons");
    // The form closes itself at the end of the run. A QPointer turns null if the label is deleted
    // with it, so the ASSERT below stops the test before a dead label is read.
    const QPointer<QLabel> location = f.Label1;
    prompts.answer(ui::Answer::Yes);
    f.cmdclose1_Click();

    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to close the day for  17-Dec-2026 ...???",
                                            "Dayclose completed successfully..."}));
    // Where the backup went, shown on the form as it closes.
    ASSERT_TRUE(location);
    EXPECT_EQ(location->text(), "Location = " + backups.path());
    // The stored date and the program's own copy must move together: 17 December becomes 18
    // December in both.
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    EXPECT_EQ(rentLines(101), 1);
    EXPECT_EQ(rentLines(102), 1);
    // The guest ledger went to the printer with the new date and both rooms.
    const report::ReportRequest& printed = report::lastRequest();
    EXPECT_EQ(printed.templateName, "rptGuestLedger.rpt");
    EXPECT_EQ(printed.destination, report::Destination::Printer);
    // The ledger is printed after the date has moved, so it carries the 18th, although the
    // question asked about the 17th.
    EXPECT_EQ(report::formulaValue(printed.formulas, "forFromDate"), "18-Dec-2026");
    // Rooms are counted, not guests: 101 and 102 make 2, though three people stay in them.
    EXPECT_EQ(report::formulaValue(printed.formulas, "froOccupiedRoom"), "2");
    EXPECT_EQ(report::formulaValue(printed.formulas, "forTitle"), "Printed by dayclose");
    EXPECT_EQ(report::lastDocument().pages.isEmpty(), false);
    // The guest names the ledger prints, rebuilt after the commit.
    EXPECT_EQ(database().scalar("SELECT GuestNames FROM tblGuestName WHERE roomno = 102 AND fldWorkstation = ?",
                                {database().workstation()})
                  .toString(),
              "MR.  JOHN  SMITH, MRS.  JANE  O'HARA");
    if (canBackUp()) {
        // The name carries the day just closed, one day before the date now stored: the 18th is
        // open, the file says the 17th.
        EXPECT_EQ(backupFiles(), QStringList{"2026_12_17_" + admin::databaseName(database()) + ".bak"});
    }
}

// As a clerk's day goes: rent posted during the day, then the close; the
// main window's date button shows the next day at once.
TEST_F(Windows, RentPostedThenTheDayClosedAndTheToolbarShowsTheNextDate)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    // An empty function takes the place of endProgram, so whatever the main window would run there
    // leaves the test process alone.
    m.endProgram = [] {};
    // Read before anything is posted, from a window that stays open through both runs; the later
    // reading then shows that the caption was changed in place and not merely loaded anew.
    EXPECT_EQ(m.buttonCaption(40), "17-Dec-2026");
    guestRoom(101);
    prompts.answer(ui::Answer::Yes);
    closeTab("glaciers").cmdRoomCharge_Click();
    EXPECT_EQ(rentLines(101), 1);
    prompts.answer(ui::Answer::Yes);
    // A close posts room rent itself, as the test above shows with one line for each room. Here
    // the room was charged earlier the same day, so the close must find that line and add no
    // second one.
    closeTab("harpoons").cmdclose1_Click();
    EXPECT_EQ(rentLines(101), 1);   // charged once for the day
    EXPECT_EQ(m.buttonCaption(40), "18-Dec-2026");
    EXPECT_EQ(storedDate(), day.addDays(1));
}

// In the order the day close has always kept: the backup and the guest
// ledger after a No too, and the form closes as after a close.
TEST_F(Windows, ANoStillBacksUpAndPrintsButClosesNothing)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    guestRoom(101);
    frmservice& f = closeTab("harpoons");
    const QPointer<QLabel> location = f.Label1;
    prompts.answer(ui::Answer::No);
    f.cmdclose1_Click();
    // The question is the only message: a No ends without a word of success or refusal.
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to close the day for  17-Dec-2026 ...???"});
    ASSERT_TRUE(location);
    EXPECT_EQ(location->text(), "Location = " + backups.path());
    EXPECT_EQ(storedDate(), day);
    // No rent and no snapshot rows. The whole posting part of the close is skipped, while the
    // ledger and the backup around it still happen.
    EXPECT_EQ(rentLines(101), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest"), 0);
    // The date did not move, so the ledger carries the 17th, where a completed close prints the
    // 18th.
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forFromDate"), "17-Dec-2026");
    if (canBackUp()) {
        // Again one day before the stored date. That is still the 17th here, so the file is named
        // for the 16th.
        EXPECT_EQ(backupFiles(), QStringList{"2026_12_16_" + admin::databaseName(database()) + ".bak"});
    }
}

// The main window as the clerk sees it through each close (and the room-rent
// button's run): as it was at the
// question, minimised with the hourglass from the Yes on (the success
// message shown on its own, over no minimised window), and maximised with
// the plain pointer once the close is over, also after a No or a day that
// another workstation closed while the question waited.
TEST_F(Windows, TheMainWindowIsMinimisedFromTheYesAndMaximisedWhenTheCloseIsOver)
{
    enum class Runner { ServiceEntry, NightAudit, RoomRent };
    // Which message ends the run: the success message, the question itself when the answer is No,
    // or the refusal that names the new business date.
    enum class Last { Completed, Question, ClosedElsewhere };
    // The state of the windows while one message was up. It has to be caught inside the message,
    // because by the end of the run the main window is maximised and the pointer is back.
    struct Seen {
        QString text;
        bool minimised;
        bool hourglass;
        bool overAMinimisedWindow;
    };
    // Each case closes the day the one before left open.
    struct Case {
        const char* what;
        Runner runner;
        ui::Answer answer;
        Last last;
    };
    // The order matters, as the date carries over. Both room-rent cases leave 17 December open;
    // the first close moves it to the 18th, the No keeps it, the close elsewhere makes it the
    // 19th, the administrator's Yes the 20th, and his No leaves it there.
    const Case cases[] = {
        // The room-rent button of the same form, which leaves the day open.
        {"room rent, Yes", Runner::RoomRent, ui::Answer::Yes, Last::Completed},
        {"room rent, No", Runner::RoomRent, ui::Answer::No, Last::Question},
        {"service entry, Yes", Runner::ServiceEntry, ui::Answer::Yes, Last::Completed},
        {"service entry, No", Runner::ServiceEntry, ui::Answer::No, Last::Question},
        {"service entry, closed elsewhere", Runner::ServiceEntry, ui::Answer::Yes, Last::ClosedElsewhere},
        {"administrator, Yes", Runner::NightAudit, ui::Answer::Yes, Last::Completed},
        {"administrator, No", Runner::NightAudit, ui::Answer::No, Last::Question},
    };
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    // The main window is really shown, since minimised and maximised are states of a window on the
    // screen.
    m.show();
    guestRoom(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so the expected question and closing message follow the moving
        // date.
        const QDate open = storedDate();
        const QString shown = open.toString("dd-MMM-yyyy");
        const bool rent = c.runner == Runner::RoomRent;
        // The two questions write the date differently: 17/12/2026 for the room rent and
        // 17-Dec-2026 for the close.
        const QString question = rent ? "Are you sure to add room rent for the date " + open.toString("dd/MM/yyyy") + " .....?"
                                      : "Are you sure to close the day for  " + shown + " ...???";
        const QString last = c.last == Last::Completed
                                 ? QString(rent ? "Room rent posting is completed successfully..."
                                                : "Dayclose completed successfully...")
                             : c.last == Last::Question
                                 ? question
                                 : "The day " + shown + " is closed; the business date is "
                                       + open.addDays(1).toString("dd-MMM-yyyy") + ".";
        // The case before leaves the window maximised. Without this reset the check for a
        // maximised window at the end would pass even if the run had done nothing to it.
        m.showNormal();
        ASSERT_FALSE(m.isMaximized());
        QVector<Seen> seen;
        prompts.clear();
        prompts.answer(c.answer);
        // The handler holds references to locals of this pass of the loop (seen, question, open),
        // so it must be taken off again before the pass ends.
        prompts.onEveryMessage([&](const ui::ScriptedPrompter::Shown& s) {
            // The window a message would be placed over. There may be none, and that counts as not
            // being over a minimised window.
            QWidget* over = ui::promptParent();
            seen.push_back({s.text, m.isMinimized(), QApplication::overrideCursor() != nullptr,
                            over && over->window()->isMinimized()});
            // This runs while the question is still up, before its Yes is returned. The other
            // connection therefore closes the day first, and the clerk's own close comes second
            // and is refused.
            if (s.text == question && c.last == Last::ClosedElsewhere) {
                auto a = connectAgain();
                // The ASSERT needs a lambda that returns nothing, and on failure it leaves only
                // the lambda; the test itself goes on to the checks below.
                ASSERT_FALSE(
                    nightaudit::closeDay(*a, clerkContext(), open, nightaudit::CloseRunner::ServiceEntry, Money())
                        .refusal);
            }
        });
        if (c.runner == Runner::ServiceEntry)
            closeTab("harpoons").cmdclose1_Click();
        else if (rent)
            closeTab("glaciers").cmdRoomCharge_Click();
        else
            form<frmNightAudit>().cmdDayClose_Click();
        prompts.onEveryMessage(nullptr);

        // Guards front() and back(), which must not be called on an empty list.
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.front().text, question);
        EXPECT_FALSE(seen.front().minimised);
        EXPECT_FALSE(seen.front().hourglass);
        EXPECT_EQ(seen.back().text, last);
        // Checked for completed runs only. After a No the last message is the question itself,
        // which is shown before the window is minimised.
        if (c.last == Last::Completed) {
            EXPECT_TRUE(seen.back().minimised);
            EXPECT_TRUE(seen.back().hourglass);
        }
        for (const Seen& s : seen)
            EXPECT_FALSE(s.overAMinimisedWindow) << s.text.toStdString();
        EXPECT_TRUE(m.isMaximized());
        EXPECT_FALSE(m.isMinimized());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The condition groups as (question or rent) ? open : next day. A close done elsewhere
        // moves the date by one day as well, never by two, since the clerk's own close is refused.
        EXPECT_EQ(storedDate(), c.last == Last::Question || rent ? open : open.addDays(1));
    }
}

TEST_F(Windows, TheChecksRefuseBeforeAnythingIsAsked)
{
    guestRoom(101);
    // The guest is due to leave on the open day and is still in the house, which is what the first
    // refusal is about.
    database().exec("UPDATE Master SET dod = ? WHERE roomno = 101", {day});
    frmservice& f = closeTab("harpoons");
    f.cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{" Please check out the expected departure guest..."});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(storedDate(), day);
    // A refused check stops the run earlier than a No does: after a No there is a backup file,
    // here there is none.
    EXPECT_TRUE(backupFiles().isEmpty());

    // The business date equal to the workstation's date.
    prompts.clear();
    // The date comes from the clock when the test runs, so this check is tied to the workstation's
    // calendar and not to the fixture's fixed day.
    G().BusinessDate = QDate::currentDate();
    // The handler is called without an access word. The refusal comes from the handler's own
    // checks, not from the button being shut.
    form<frmservice>().cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Day already close...!!!"});
}

// Two workstations: A closes the 17th; B's service entry form, open since
// the 17th, still shows it. B's Day Closing names both days, asks nothing,
// closes nothing, and the form shows the 18th.
TEST_F(Windows, AnotherWorkstationClosedTheDayAndThisOnesDayClosingIsRefused)
{
    guestRoom(101);
    // The form must be open before the other close runs, so that it still carries the 17th when
    // its button is pressed.
    frmservice& f = closeTab("harpoons");
    EXPECT_EQ(f.Label14->text(), "Current Date : 17-Dec-2026");
    {
        auto a = connectAgain();
        // A false refusal means the close went through. Everything below takes that as given, so
        // the test stops here if it did not.
        ASSERT_FALSE(nightaudit::closeDay(*a, clerkContext(), day, nightaudit::CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    }
    prompts.clear();
    // A Yes is ready although no question is expected. If one were asked, it would be answered and
    // show up in the texts compared next.
    prompts.answer(ui::Answer::Yes);
    f.cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(rentLines(101), 1);  // A's, for the 17th
    // No rent was charged for the 18th. A close that took the new date for its own would have left
    // a line here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {day.addDays(1)}), 0);
    // The refusal also brings this workstation up to date: the program's date, the caption and the
    // date box all move to the 18th, so the clerk's next try is about the right day.
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    EXPECT_EQ(f.Label14->text(), "Current Date : 18-Dec-2026");
    EXPECT_EQ(f.Text10->text(), "12/18/2026");
    EXPECT_TRUE(backupFiles().isEmpty());
}

TEST_F(Windows, TheRoomRentButtonChargesOnceAndSaysSo)
{
    guestRoom(101);
    prompts.answer(ui::Answer::Yes);
    closeTab("glaciers").cmdRoomCharge_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to add room rent for the date 17/12/2026 .....?",
                                            "Room rent posting is completed successfully..."}));
    EXPECT_EQ(rentLines(101), 1);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    closeTab("glaciers").cmdRoomCharge_Click();
    // The second run charges nobody: room 101 already has its line for the 17th, which leaves no
    // room to charge.
    EXPECT_EQ(prompts.lastText(), "Room is empty to charge room rent...");
    EXPECT_EQ(rentLines(101), 1);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    // Room 102 is new and not yet charged, so its zero lines come from the No and not from having
    // nothing to post.
    guestRoom(102);
    closeTab("glaciers").cmdRoomCharge_Click();
    EXPECT_EQ(rentLines(102), 0);
}

// The day closed at another workstation while the button's question waited:
// the rent asked for the 17th is not posted on the 18th under the success
// message; the clerk is told the day moved on, and the form still closes.
TEST_F(Windows, TheRoomRentAskedForADayClosedWhileTheQuestionWaitedChargesNoOtherDay)
{
    guestRoom(101);
    const QString question = "Are you sure to add room rent for the date 17/12/2026 .....?";
    prompts.answer(ui::Answer::Yes);
    // Only the question sets off the other close. The handler is called for the later warning too,
    // and without this test it would try to close the same day a second time.
    prompts.onEveryMessage([&](const ui::ScriptedPrompter::Shown& s) {
        if (s.text != question)
            return;
        auto a = connectAgain();
        ASSERT_FALSE(
            nightaudit::closeDay(*a, clerkContext(), day, nightaudit::CloseRunner::ServiceEntry, Money()).refusal);
        G().BusinessDate = day.addDays(1);  // as the form's timer reads it while the question is up
    });
    // The run closes the form and may delete it, so it is held by a QPointer and not by the
    // reference closeTab returns.
    const QPointer<frmservice> f = &closeTab("glaciers");
    f->cmdRoomCharge_Click();
    prompts.onEveryMessage(nullptr);
    EXPECT_EQ(shownMessagesOf(prompts),
              (QStringList{"Message: " + question,
                           "Warning: The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {day.addDays(1)}), 0);
    EXPECT_EQ(rentLines(101), 1);  // the close's, for the 17th
    // Neither an audit row nor room status rows may carry the 18th: the refused posting leaves no
    // trace beside the missing rent line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Room Rent' AND fldDate = ?", {day.addDays(1)}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblstatus WHERE sdate = ?", {day.addDays(1)}), 0);
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    hotel::test::settle();
    // Both ends are accepted: a form already deleted, where the pointer is null, or one that is
    // merely hidden.
    EXPECT_FALSE(f && f->isVisible()) << "the form stays open after the run";
}

// The button reached as the clerk reaches it: the access word typed and
// Enter, the button pressed by the Space key, the question answered by Enter
// (No) and then Yes; the rent line read back whole.
TEST_F(Windows, TheRoomRentButtonByKeysAsksWithNoAsDefaultAndWritesTheWholeLine)
{
    // The rent that the expected line is worked from: service 350 is 10 % of 3500, and tax 577.5
    // is 15 % of 3850, the rent with its service.
    hotel::test::StayRow s;
    s.rent = "3500";
    guestRoom(101, s);
    // Two values that can be followed into the rent line: DELUXE comes out as passno and 40 as
    // checkorate.
    database().exec("UPDATE Master SET room = 'DELUXE', Checko = 40 WHERE roomno = 101");
    // One whole run by keys, used for the No and again for the Yes. Each call fetches the form
    // anew, since the run before has closed it.
    const auto pressRoomRent = [this] {
        frmservice& f = form<frmservice>();
        f.SSTab1->setCurrentIndex(2);
        QTest::keyClicks(f.Text29, "glaciers");
        QTest::keyClick(f.Text29, Qt::Key_Return);
        // The Space key presses a button only while it is enabled, so a word that was not accepted
        // is reported here and not as a missing question later.
        EXPECT_TRUE(f.cmdRoomCharge->isEnabled());
        const QPointer<frmservice> open = &f;
        QTest::keyClick(f.cmdRoomCharge, Qt::Key_Space);
        hotel::test::settle();
        EXPECT_FALSE(open && open->isVisible()) << "the form stays open after the run";
    };
    pressRoomRent();  // Enter at the question: No
    // No answer is scripted for this run, so the question falls back to its default. The size is
    // asserted before the first entry is read.
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown q = prompts.shown().at(0);
    EXPECT_EQ(q.title, "Message");
    EXPECT_EQ(q.text, "Are you sure to add room rent for the date 17/12/2026 .....?");
    EXPECT_EQ(q.icon, ui::Icon::Critical);
    EXPECT_EQ(q.defaultButton, ui::Answer::No);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Room Rent'"), 0);

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    pressRoomRent();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"Message: Are you sure to add room rent for the date 17/12/2026 .....?",
                           "Message: Room rent posting is completed successfully..."}));
    const QStringList rows = hotel::test::storedRows(
        database(),
        "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, DollarRate, TRno, CheckoRate, Bfast, "
        "nat, fldAdd, cto, payment, close, sel, st, nameco, Balance, print, service, tax, scode, trbillno, "
        "paid_out, gtype, userid, regno, fldShiftId, MgRemarks, GstRemarks FROM s1");
    ASSERT_EQ(rows.size(), 1);
    // Split into its columns before comparing, so a failure points to the column that differs and
    // not to one long line.
    EXPECT_EQ(rows.at(0).split(" | "),
              QString("date=12/17/2026 | billno=202612150101 | roomno=101 | name=JOHN SMITH | passno=DELUXE | "
                      "sname=Room Rent | ammount=3500 | credit=0 | dollarrate=110 | trno=N | checkorate=40 | "
                      "bfast=N | nat=BRITISH | fldadd=N | cto=0 | payment=N | close=0 | sel=0 | st=0 | "
                      "nameco=N/A | balance=0 | print=0 | service=350 | tax=577.5 | scode=SR001 | trbillno=101 | "
                      "paid_out=0 | gtype=WALK-IN | userid=CLERK | regno=0 | fldshiftid=2 | mgremarks=N/A | "
                      "gstremarks=N/A")
                  .split(" | "));
    // One row after two runs: the run answered with No left no audit.
    EXPECT_EQ(hotel::test::auditRowsOf(database(), "Service Entry Form"),
              QStringList({"Service Entry Form | Room Rent | Room Rent : 12/17/2026"}));
}

// ---------------------------------------------------------------- the administrator's window

namespace {

class AdminWindow : public Windows {
protected:
    // The state a reverse check-in starts from: a stay with one charge, then ended, its lines
    // closed and a user2 row for its number. The reversal sets gust back to 1 and removes the
    // user2 row.
    void checkedOut()
    {
        guestRoom(101);
        line(101, "SR001", "5000");
        hotel::test::endStay(database(), 101);
        // The lookup depends on closed lines. Once a reversal has opened them again, the same
        // number is no longer found.
        seed("UPDATE s1 SET close = 1 WHERE billno = ?", {rcardOf(101)});
        database().exec("INSERT INTO user2(UserId, reg) VALUES('CASHIER', ?)", {rcardOf(101)});
    }
};

}  // namespace

TEST_F(AdminWindow, TheReverseCheckInIsLookedUpWhileTypedAndReversedOnYes)
{
    checkedOut();
    frmNightAudit& f = form<frmNightAudit>();
    f.Entry_Click("lblReverseCheckOption");
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());
    // Eleven of the twelve characters. The lookup waits for the full number, so nothing is said
    // yet.
    f.txtRegNoRev->setText(rcardOf(101).left(11));
    EXPECT_TRUE(prompts.texts().isEmpty());
    f.txtRegNoRev->setText(rcardOf(101));
    // The lookup first names the room, then says that it is free. The button opens only for a
    // number that has passed both.
    EXPECT_EQ(prompts.texts(), (QStringList{"101", " The room is Blank."}));
    EXPECT_TRUE(f.cmdReverseCheckIn->isEnabled());

    // Shortened after the lookup: the button goes with the approved number.
    f.txtRegNoRev->setText(rcardOf(101).left(11));
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());
    f.txtRegNoRev->setText(rcardOf(101));
    ASSERT_TRUE(f.cmdReverseCheckIn->isEnabled());
    // Thirteen characters pasted over the approved number: the box emptied,
    // the button taken away, no lookup told.
    prompts.clear();
    // Twelve characters and one more make thirteen. All the text is selected before pasting, so
    // the paste replaces the approved number and is not added to it.
    QApplication::clipboard()->setText(rcardOf(101) + "9");
    f.txtRegNoRev->selectAll();
    f.txtRegNoRev->paste();
    EXPECT_TRUE(f.txtRegNoRev->text().isEmpty());
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
    f.txtRegNoRev->setText(rcardOf(101));
    ASSERT_TRUE(f.cmdReverseCheckIn->isEnabled());

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdReverseCheckIn_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to reverse check in the Guest...???"});
    // The audit row whole: the first row numbers 1, dated the business date,
    // by the clerk.
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM tblAudit", {}, {"fldtime"}),
              QStringList{"fldid=1 | flddetails=Service Entry Form | fldaction=Reverse Check Out | flddate=12/17/2026 | "
                          "fldtime=? | flduser=CLERK | fldwhat=Reverse Check Out RegNo. : "
                          + rcardOf(101)});
    // A gust of 1 puts the stay back in the house; a stay that was ended has 0, as the next test
    // reads it.
    EXPECT_EQ(count("SELECT gust FROM Master WHERE rcard = ?", {rcardOf(101)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out'"), 1);
    EXPECT_FALSE(f.FrameReverseCheckIn->isVisibleTo(&f));
    // Shown again: the number and the button as they were; the stay's lines
    // are open now, so a second reverse finds nothing and changes nothing.
    f.Entry_Click("lblReverseCheckOption");
    EXPECT_EQ(f.txtRegNoRev->text(), rcardOf(101));
    ASSERT_TRUE(f.cmdReverseCheckIn->isEnabled());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdReverseCheckIn_Click();
    // The question still comes first; that the number is no longer reversible is found only after
    // the Yes.
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Do you want to reverse check in the Guest...???", "This registration number not found"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out'"), 1);
}

TEST_F(AdminWindow, ANoWritesNoAuditAndATakenRoomEmptiesTheBox)
{
    checkedOut();
    frmNightAudit& f = form<frmNightAudit>();
    // By keys: the number typed, Enter on the button the lookup enabled.
    f.Entry_Click("lblReverseCheckOption");
    // A widget gets the keyboard focus only in an active window, and the check of focusWidget()
    // below depends on it.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.txtRegNoRev->setFocus();
    // Typed one character at a time, yet there are just two messages: the lookup ran once, at the
    // twelfth character.
    QTest::keyClicks(f.txtRegNoRev, rcardOf(101));
    EXPECT_EQ(prompts.texts(), (QStringList{"101", " The room is Blank."}));
    // The lookup moves the focus to the button it has opened. That is why Return right after the
    // number presses the button.
    ASSERT_EQ(QApplication::focusWidget(), f.cmdReverseCheckIn);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(f.cmdReverseCheckIn, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to reverse check in the Guest...???"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out'"), 0);
    EXPECT_EQ(count("SELECT gust FROM Master WHERE rcard = ?", {rcardOf(101)}), 0);
    // The frame goes away after a No as it does after a Yes, but the number and the open button
    // are kept behind it.
    EXPECT_FALSE(f.FrameReverseCheckIn->isVisibleTo(&f));
    EXPECT_TRUE(f.cmdReverseCheckIn->isEnabled());

    hotel::test::StayRow next;
    next.rcard = "202612170009";
    hotel::test::addStay(database(), 101, next);
    // Emptied first because a QLineEdit reports no change when it is given the text it already
    // holds, and the lookup would then not run again.
    f.txtRegNoRev->clear();
    prompts.clear();
    f.txtRegNoRev->setText(rcardOf(101));
    EXPECT_EQ(prompts.texts(), (QStringList{"101", "Another guest is in the room."}));
    EXPECT_TRUE(f.txtRegNoRev->text().isEmpty());
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());

    prompts.clear();
    // Twelve characters, so the lookup runs, but no stay has this number. The refusal comes alone,
    // without a room number before it.
    f.txtRegNoRev->setText("209912150101");
    EXPECT_EQ(prompts.texts(), QStringList{"This registration number not found"});
    EXPECT_EQ(prompts.lastTitle(), "Messege");
}

TEST_F(AdminWindow, TheHiddenDayCloseLogsItselfAndIsGoneAfterwards)
{
    guestRoom(101);
    frmNightAudit& f = form<frmNightAudit>();
    // The button is not on view, so the test calls its handler directly.
    EXPECT_FALSE(f.cmdDayClose->isVisibleTo(&f));
    prompts.answer(ui::Answer::Yes);
    f.cmdDayClose_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to close the day for  17-Dec-2026 ...???",
                                            "Dayclose completed successfully..."}));
    EXPECT_EQ(storedDate(), day.addDays(1));
    // The administrator's close leaves a row with the user in tbldayclose. A close from the
    // service entry form writes none there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose WHERE UserId = 'CLERK'"), 1);
    EXPECT_FALSE(f.cmdDayClose->isEnabled());
    // Read straight from the form: unlike the service entry form, this window is still there after
    // the close.
    EXPECT_EQ(f.Label1->text(), "Location = " + backups.path());
}

// The administrator's close on a workstation that kept the closed day.
TEST_F(AdminWindow, TheDayCloseOfAWorkstationThatKeptAClosedDayIsRefused)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    guestRoom(101);
    frmNightAudit& f = form<frmNightAudit>();
    {
        auto a = connectAgain();
        // The other workstation closes as the administrator too and so writes the one tbldayclose
        // row that is counted below. A second row would mean that the refused close had logged
        // itself.
        ASSERT_FALSE(nightaudit::closeDay(*a, clerkContext(), day, nightaudit::CloseRunner::NightAudit, Money()).refusal);
    }
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdDayClose_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."});
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose"), 1);
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    // The date button of the main window follows a refusal as well as a close.
    EXPECT_EQ(m.buttonCaption(40), "18-Dec-2026");
}

// ---------------------------------------------------------------- the shift close

namespace {

class ShiftClose : public Windows {
protected:
    // The department has to be set before a test opens the window, because it decides there which
    // of the three password boxes is enabled.
    void prepare() override
    {
        Windows::prepare();
        G().UserDepartment = QStringLiteral("Front Office");
    }
    int shiftOf(int dept) { return count("SELECT fldShiftId FROM tblDepartment WHERE fldDeptId = ?", {dept}); }
};

}  // namespace

TEST_F(ShiftClose, TheWindowsCaptionsAndPlace)
{
    frmShiftClose& f = form<frmShiftClose>();
    hotel::test::expectCaptions(&f, {
        {"", "Shift Close"},
        {"", "Shift Changing Form"},
        {"", "Front Office"},
        {"", "Food And Beverage"},
        {"", "House Keeping"},
        {"", "Enter your password"},
        {"", "Morning"},
        {"", "Evening"},
        {"", "Night"},
        {"cmdClose", "&Close"},
    });
    EXPECT_EQ(f.placement(), Placement::TopCentre);  // the top of the work area, centred across it
}

TEST_F(ShiftClose, TheUsersDepartmentMovesOnAfterItsPasswordAndTheWindowLoadsAfresh)
{
    // Front Office is put on the last of its three shifts, so that closing it has to go round to
    // the first.
    database().exec("UPDATE tblDepartment SET fldShiftId = 3 WHERE fldDeptId = 1");
    frmShiftClose& f = form<frmShiftClose>();
    // Opening the window alone sets the program's shift from the stored one of the user's
    // department.
    EXPECT_EQ(G().ShiftId, 3);
    EXPECT_TRUE(f.lit(f.shFN));
    EXPECT_FALSE(f.lit(f.shFM));
    EXPECT_TRUE(f.txtFront->isEnabled());
    EXPECT_FALSE(f.txtFNB->isEnabled());
    EXPECT_EQ(f.txtFront->echoMode(), QLineEdit::Password);

    prompts.answer(ui::Answer::Yes);
    // Blanks around the password do not count against it.
    enter(f.txtFront, "  secret ");
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to change the shift ?", "Shift closed successfully ...!!!"}));
    // Shift 3 is followed by 1, not by 4. Department 2 keeps its own shift, as each department
    // moves alone.
    EXPECT_EQ(shiftOf(1), 1);
    EXPECT_EQ(shiftOf(2), 1);
    EXPECT_EQ(G().ShiftId, 1);
    EXPECT_TRUE(f.lit(f.shFM));
    EXPECT_TRUE(f.txtFront->text().isEmpty());
    // The audit names the shift that was closed, 3, and not the one that began.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Shift Close Form' AND fldWhat = 'Shift ID : 3'"), 1);
}

TEST_F(ShiftClose, AWrongPasswordOrAShiftClosedMeanwhileChangesNothingAndAuditsNothing)
{
    frmShiftClose& f = form<frmShiftClose>();
    prompts.answer(ui::Answer::Yes);
    // The right letters in capitals are refused: a password keeps its case, unlike the access
    // words of the service entry form.
    enter(f.txtFront, "SECRET");
    EXPECT_EQ(prompts.lastText(), "Invalid password, please try again ...!!!");
    EXPECT_EQ(shiftOf(1), 1);

    // Another workstation closed the morning shift since this window opened.
    database().exec("UPDATE tblDepartment SET fldShiftId = 2 WHERE fldDeptId = 1");
    // The close is called directly with the shift the window still shows, 1, while 2 is stored.
    // The password is right, so the mismatch of shifts is what stops it.
    nightaudit::ShiftCloseData d;
    d.departmentId = 1;
    d.shownShift = 1;
    d.typed = "secret";
    EXPECT_EQ(nightaudit::closeShift(database(), clerkContext(), d).kind, nightaudit::ShiftCloseResult::NotChanged);
    EXPECT_EQ(shiftOf(1), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Shift Close Form'"), 0);
    // Typed No: nothing asked further, the text stays.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    enter(f.txtFront, "secret");
    EXPECT_EQ(f.txtFront->text(), "secret");
    EXPECT_EQ(shiftOf(1), 2);
}

// A password the clerk changed to one with blanks around it is his password
// typed with them or without them.
TEST_F(ShiftClose, APasswordChangedWithBlanksAroundItClosesTheShiftTypedEitherWay)
{
    ASSERT_EQ(admin::changePassword(database(), "CLERK", "CLERK", "secret", " night ", " night ").kind,
              admin::PasswordChangeResult::Changed);
    // Carried from one pass to the next, because a close counts only against the shift now stored.
    // Three closes go from 1 to 2, to 3 and back to 1.
    int shift = shiftOf(1);
    for (const char* typed : {"night", " night", " night  "}) {
        SCOPED_TRACE(typed);
        nightaudit::ShiftCloseData d;
        d.departmentId = 1;
        d.shownShift = shift;
        d.typed = typed;
        EXPECT_EQ(nightaudit::closeShift(database(), clerkContext(), d).kind, nightaudit::ShiftCloseResult::Closed);
        shift = shiftOf(1);
    }
}

TEST_F(AdminWindow, APrintingEntryAndTheProfileStatisticsPrintWhatTheInputsHold)
{
    frmNightAudit& f = form<frmNightAudit>();
    f.OptMarketing_Click();
    EXPECT_EQ(f.dtpGstList->date(), day);
    f.Report_Click("lblWithOutRoomRate");
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyGuestListWithOutRatePrv.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "Report Date 17-Dec-2026");
    // isHidden reads the label's own state. It can be trusted even if the window around it is not
    // on the screen, where isVisible would be false for both labels.
    EXPECT_TRUE(f.reportLabel("lblCountryNameWise")->isHidden());
    EXPECT_FALSE(f.reportLabel("lblCompanyNameWise")->isHidden());
    // The business source is the reference chosen until the sales executive is.
    EXPECT_TRUE(f.OptReference->isChecked());
    // The two choices exclude each other: checking one takes the mark from the other without a
    // click on it.
    f.OptSalesProperty->setChecked(true);
    EXPECT_FALSE(f.OptReference->isChecked());
    f.Report_Click("lblAllReferenceandIndividualReferenceHistoryProductivityReport");
    EXPECT_EQ(report::lastRequest().templateName, "RefrenceMKT.rpt");

    f.dtpYear->setDate(QDate(2023, 3, 15));
    f.cmdPPS_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptProfileProductionStatistics.rpt");
    // Only the year of the chosen date goes into the title. The report has it in capitals, while
    // ReportTitle keeps small letters.
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "FOR THE YEAR OF 2023");
    EXPECT_EQ(f.ReportTitle, "For the year of 2023");
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
}

// The year typed into the year picker by the keys keeps the picker's day and
// month: the whole date goes into the report's parameter row and the year
// into its title.
TEST_F(AdminWindow, TheProfileStatisticsYearTypedByTheKeysKeepsTheDayAndMonth)
{
    frmNightAudit& f = test::openForm<frmNightAudit>();
    f.OptMarketing_Click();
    QApplication::setActiveWindow(f.window());
    // The picker has to start on the business date, 17 December 2026, as the day and month
    // expected later come from it.
    ASSERT_EQ(f.dtpYear->date(), day);
    f.dtpYear->setFocus();
    // Everything is selected, the four digits change the year alone, and Tab leaves the box so
    // that the typed value is taken. The result is 17 December 2023.
    QTest::keyClick(f.dtpYear, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.dtpYear, QStringLiteral("2023"));
    QTest::keyClick(f.dtpYear, Qt::Key_Tab);
    EXPECT_EQ(f.dtpYear->date(), QDate(2023, day.month(), day.day()));
    QTest::mouseClick(f.cmdPPS, Qt::LeftButton);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "FOR THE YEAR OF 2023");
    // Both columns hold the same date. One arg() is enough for the expected text, as it fills
    // every %1 in it.
    EXPECT_EQ(test::storedRows(database(), "SELECT CurrDate, FDate FROM Params WHERE fldWorkstation = ?",
                               {database().workstation()}),
              QStringList{QStringLiteral("currdate=%1 | fdate=%1")
                              .arg(variantText(QVariant(QDate(2023, day.month(), day.day()))))});
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
}

// ---------------------------------------------------------------- a close read row by row

namespace {

// One stored row as "column=value" joined by "|", in the order named, each
// value as its column's kind reads it (d: date, m: amount, else text).
QString storedRow(const RecordSet& rs, const QStringList& columns)
{
    QStringList out;
    // A spec is a name with an optional kind after a colon. "ammount:m" is read as an amount,
    // while "billno" has no kind and is read as text.
    for (const QString& spec : columns) {
        const QString name = spec.section(QLatin1Char(':'), 0, 0);
        const QString kind = spec.section(QLatin1Char(':'), 1, 1);
        QString v;
        // NULL is tested before the kind, so an unset date or amount shows as NULL and cannot be
        // mistaken for an empty text or 0.00.
        if (rs.isNull(name))
            v = QStringLiteral("NULL");
        else if (kind == QLatin1String("d"))
            v = rs.date(name).toString(Qt::ISODate);
        else if (kind == QLatin1String("m"))
            v = rs.money(name).toString(2);
        else
            v = rs.text(name);
        out << name + QLatin1Char('=') + v;
    }
    return out.join(QLatin1Char('|'));
}

// One string for each row, in the order the query gives them; a query for several rows therefore
// needs its own ORDER BY. This is not the helper of the same name in hotel::test, which is called
// with its namespace and prints rows in another form.
QStringList storedRows(Database& db, const QString& sql, const QStringList& columns, const Params& p = {})
{
    QStringList out;
    for (RecordSet rs = db.query(sql, p); !rs.eof(); rs.moveNext())
        out << storedRow(rs, columns);
    return out;
}

// Every column of each row, as text, for a copy compared with its source.
QStringList everyColumn(Database& db, const QString& sql, const QStringList& columns, const Params& p = {})
{
    QStringList out;
    for (RecordSet rs = db.query(sql, p); !rs.eof(); rs.moveNext()) {
        QStringList row;
        // Everything is read as text whatever its kind. That is enough here, since the source and
        // its copy are read the same way.
        for (const QString& c : columns)
            row << c + QLatin1Char('=') + (rs.isNull(c) ? QStringLiteral("NULL") : rs.text(c));
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace

// A clerk's close of a house with two stays (one complimentary, two
// guests), rooms of every status, a payment and a voided line, the city
// ledger and the day's booked nights, typed and clicked on the service
// entry form; then every row the close kept, read whole, against figures
// worked by hand: 10 % of 1000.05 is 100.005 (to the even 100.00), 10 % of
// 1100.15 is 110.015 (to the even 110.02). A second click from a
// workstation still showing the closed day writes nothing.
TEST_F(Windows, AClickedCloseKeepsEverySnapshotRowAsTheDayLeftIt)
{
    hotel::test::StayRow a;
    a.rent = "1000.05";
    a.servicePct = "10";
    a.vatPct = "10";
    guestRoom(101, a);
    hotel::test::StayRow b = a;
    // Service is 10 % of 1000.14, 100.014, kept as 100.01. Tax is taken on rent and service
    // together, 1100.15, and so lands on the half, 110.015. The stay's charges come to 1000.14 +
    // 100.01 + 110.02 = 1210.17.
    b.rent = "1000.14";
    b.guestType = "COMPLIMENTARY";
    b.fname = "ANNA";
    b.lname = "O'NEIL";
    guestRoom(102, b);
    hotel::test::addGuest(database(), 102, rcardOf(102), "MRS.", "JANE", "DOE", "P2", rcardOf(102) + "2");
    // Five rooms without a stay, one for each status. Four of them must appear in the day's status
    // rows; the one that is Out Of Service must not.
    const std::pair<int, const char*> rooms[] = {
        {103, "Ok"}, {104, "Vacant Dust"}, {105, "Out Of Order"}, {106, "Out Of Service"}, {107, "House Use"}};
    for (const auto& [room, status] : rooms) {
        hotel::test::addRoom(database(), room);
        seed("UPDATE rlist SET status = ? WHERE Room_No = ?", {QString::fromLatin1(status), room});
    }
    seed("UPDATE rlist SET durfrom = ?, durto = ?, rmarks = 'Leak in bath' WHERE Room_No = 105",
         {day.addDays(-1), day.addDays(3)});
    // A payment of 500 on room 101. It stands in the credit column with an amount of 0, and so
    // lowers the balance without touching the charges.
    line(101, "SP004", "0", "N", 0, "500");
    line(101, "SR006", "300", "Y");  // voided: in no ledger figure
    // Yesterday's closing balance. The new day has to open with this 1000.
    seed("INSERT INTO tblAcc_Report(Opening, TDate, TDate_Balance) VALUES(0, ?, 1000)", {day.addDays(-1)});
    seed("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES('DELUXE', ?, 1, ?)", {day, rcardOf(101)});
    seed("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES('SUITE', ?, 1, 'R00000000123')", {day});
    // A night booked for the 18th. It lies beyond the day being closed, so it must not be copied.
    seed("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES('SUITE', ?, 1, 'R00000000124')",
         {day.addDays(1)});
    seed("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('C00001', 'ACME LTD', 'Company')");
    // An account without any city entry. It still gets a ledger row, filled with zeros.
    seed("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('C00002', 'IDLE LTD', 'Company')");
    seed("INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE) VALUES('C00001', 'ACME LTD', 1500.5, 0, ?)", {day});
    seed("INSERT INTO city(AC_NO, AC_NAME, DR, CR, DATE) VALUES('C00001', 'ACME LTD', 0, 200.25, ?)", {day});

    const QStringList stayCols = hotel::masterColumns();
    const QStringList guestCols = hotel::masterSubColumns();
    // Read before the close, so that the copies are held against the stays and guests as the day
    // left them and not against anything the close changed.
    const QStringList staysBefore =
        everyColumn(database(), "SELECT * FROM Master WHERE gust = 1 ORDER BY roomno", stayCols);
    const QStringList guestsBefore =
        everyColumn(database(), "SELECT * FROM MasterSub ORDER BY roomno, NewRegNo", guestCols);

    frmservice& f = form<frmservice>();
    f.SSTab1->setCurrentIndex(2);
    f.Text29->setFocus();
    QTest::keyClicks(f.Text29, "HarPoons");
    QTest::keyClick(f.Text29, Qt::Key_Return);
    ASSERT_TRUE(f.cmdclose1->isEnabled());
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdclose1, Qt::LeftButton);
    EXPECT_EQ(shownMessagesOf(prompts), (QStringList{"Message: Are you sure to close the day for  17-Dec-2026 ...???",
                                                     "Message: Dayclose completed successfully..."}));
    EXPECT_EQ(storedDate(), day.addDays(1));

    const QStringList rent = {"date:d", "billno", "roomno", "Sname", "ammount:m", "credit:m", "service:m", "tax:m",
                              "scode", "userid", "fldShiftId"};
    // Room 101: service 100.005 goes to 100.00, and the tax on 1100.05 is 110.005 and goes to
    // 110.00, both to the even cent. Rounding halves up would give 100.01 and show here.
    EXPECT_EQ(storedRows(database(), "SELECT * FROM s1 WHERE scode = 'SR001' ORDER BY roomno", rent),
              (QStringList{
                  "date=2026-12-17|billno=202612150101|roomno=101|Sname=Room Rent|ammount=1000.05|credit=0.00|"
                  "service=100.00|tax=110.00|scode=SR001|userid=CLERK|fldShiftId=2",
                  "date=2026-12-17|billno=202612150102|roomno=102|Sname=Room Rent|ammount=1000.14|credit=0.00|"
                  "service=100.01|tax=110.02|scode=SR001|userid=CLERK|fldShiftId=2"}));

    const QStringList status = {"sdate:d", "room_no", "room_type", "durfrom:d", "durto:d", "status", "rmarks"};
    // Room 101, let to an ordinary guest, has no row, while the complimentary stay in 102 has one.
    // Room 106 is left out as Out Of Service. The dates and the remark of 105 are carried along.
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblstatus ORDER BY room_no", status),
              (QStringList{
                  "sdate=2026-12-17|room_no=102|room_type=DELUXE|durfrom=NULL|durto=NULL|status=COMPLIMENTARY|rmarks=NULL",
                  "sdate=2026-12-17|room_no=103|room_type=DELUXE|durfrom=NULL|durto=NULL|status=Ok|rmarks=NULL",
                  "sdate=2026-12-17|room_no=104|room_type=DELUXE|durfrom=NULL|durto=NULL|status=Vacant Dust|rmarks=NULL",
                  "sdate=2026-12-17|room_no=105|room_type=DELUXE|durfrom=2026-12-16|durto=2026-12-20|"
                  "status=Out Of Order|rmarks=Leak in bath",
                  "sdate=2026-12-17|room_no=107|room_type=DELUXE|durfrom=NULL|durto=NULL|status=House Use|rmarks=NULL"}));

    // The copies: the closing day, then each source row as it stood.
    const auto dated = [](const QStringList& rows) {
        // Puts the closing day in front of each row read before the close, which is the form
        // copies() gives the stored rows.
        QStringList out;
        for (const QString& r : rows)
            out << QStringLiteral("SDATE=2026-12-17|") + r;
        return out;
    };
    // Reads a snapshot table with its SDATE in front, then the source's columns in the same order,
    // so the two lists can be compared as they are. The table and order names go into the SQL as
    // text, so pass only fixed names.
    const auto copies = [&](const char* table, const QStringList& cols, const char* order) {
        QStringList out;
        for (RecordSet rs = database().query(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                                 .arg(QLatin1String(table), QLatin1String(order)));
             !rs.eof(); rs.moveNext()) {
            QStringList row{QStringLiteral("SDATE=") + rs.date("SDATE").toString(Qt::ISODate)};
            for (const QString& c : cols)
                row << c + QLatin1Char('=') + (rs.isNull(c) ? QStringLiteral("NULL") : rs.text(c));
            out << row.join(QLatin1Char('|'));
        }
        return out;
    };
    // The counts are checked as well, because two empty lists would be equal too. Three guests:
    // one in 101 and two in 102.
    EXPECT_EQ(guestsBefore.size(), 3);
    EXPECT_EQ(copies("PreviousGuest", guestCols, "roomno, NewRegNo"), dated(guestsBefore));
    EXPECT_EQ(staysBefore.size(), 2);
    EXPECT_EQ(copies("PreviusMaster", stayCols, "roomno"), dated(staysBefore));

    const QStringList ledger = {"sDate:d", "roomno", "rcard", "fname", "lname", "nameco", "gtype", "doar:d",
                                "dod:d", "taka:m", "charges:m", "credits:m", "balance:m"};
    // Room 101: 1000.05 + 100.00 + 110.00 = 1210.05 in charges, less the 500 paid, leaves 710.05.
    // The voided 300 would show in the charges if it were counted.
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblGuestLedger ORDER BY roomno", ledger),
              (QStringList{"sDate=2026-12-17|roomno=101|rcard=202612150101|fname=JOHN|lname=SMITH|nameco=N/A|"
                           "gtype=WALK-IN|doar=2026-12-15|dod=NULL|taka=1000.05|charges=1210.05|credits=500.00|"
                           "balance=710.05",
                           "sDate=2026-12-17|roomno=102|rcard=202612150102|fname=ANNA|lname=O'NEIL|nameco=N/A|"
                           "gtype=COMPLIMENTARY|doar=2026-12-15|dod=NULL|taka=1000.14|charges=1210.17|"
                           "credits=0.00|balance=1210.17"}));
    const QStringList city = {"sDate:d", "CA_NO", "CA_NAME", "CA_LEDGER", "DR:m", "CR:m", "Total:m"};
    // The two entries of the first account become one row: 1500.50 less 200.25 is 1300.25. The
    // query is limited to the accounts this test added.
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblCityLedger WHERE CA_NO IN ('C00001', 'C00002') ORDER BY CA_NO", city),
              (QStringList{"sDate=2026-12-17|CA_NO=C00001|CA_NAME=ACME LTD|CA_LEDGER=Company|DR=1500.50|CR=200.25|"
                           "Total=1300.25",
                           "sDate=2026-12-17|CA_NO=C00002|CA_NAME=IDLE LTD|CA_LEDGER=Company|DR=0.00|CR=0.00|"
                           "Total=0.00"}));
    const QStringList nights = {"roomtype", "date:d", "roomno", "CardNo"};
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblRoomControlTARN_Back ORDER BY CardNo", nights),
              (QStringList{"roomtype=DELUXE|date=2026-12-17|roomno=1|CardNo=202612150101",
                           "roomtype=SUITE|date=2026-12-17|roomno=1|CardNo=R00000000123"}));
    // The day's own closing balance (710.05 + 1210.17) beside yesterday's.
    const QStringList acc = {"Opening:m", "TDate:d", "fld3:m", "fld4:m", "fld5:m", "fld6:m", "fld7:m", "fld8:m",
                             "fld9:m", "fld10:m", "fld11:m", "TDate_Balance:m"};
    // The opening 1000 is taken over from the day before and is not added to the closing balance,
    // which is the sum of the two guest balances alone.
    EXPECT_EQ(storedRows(database(), "SELECT * FROM tblAcc_Report WHERE TDate = ?", acc, {day}),
              QStringList{"Opening=1000.00|TDate=2026-12-17|fld3=0.00|fld4=0.00|fld5=0.00|fld6=0.00|fld7=0.00|"
                          "fld8=0.00|fld9=0.00|fld10=0.00|fld11=0.00|TDate_Balance=1920.22"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose"), 0);
    // In the order they were written: the rent posted by the close comes before the close itself.
    QStringList audits = storedRows(database(), "SELECT * FROM tblAudit ORDER BY fldId",
                                    {"fldDetails", "fldAction", "fldDate:d", "fldUser", "fldWhat"});
    ASSERT_EQ(audits.size(), 2);
    EXPECT_EQ(audits[0], "fldDetails=Service Entry Form|fldAction=Room Rent|fldDate=2026-12-17|fldUser=CLERK|"
                         "fldWhat=Room Rent : 12/17/2026");
    // The action holds the clock time of the close. It is replaced by a fixed text so that the
    // rest of the row can be compared whole.
    audits[1].replace(QRegularExpression("Dayclose : \\d{1,2}:\\d\\d:\\d\\d [AP]M"), "Dayclose : h:mm:ss AP");
    EXPECT_EQ(audits[1], "fldDetails=Service Entry Form|fldAction=Dayclose : h:mm:ss AP|fldDate=2026-12-17|"
                         "fldUser=CLERK|fldWhat=Dayclosed : 12/17/2026");

    // A workstation still showing the closed day: refused, nothing more kept.
    const nightaudit::DayCloseResult stale = nightaudit::closeDay(
        database(), clerkContext(), day, nightaudit::CloseRunner::ServiceEntry, Money::fromTaka(110));
    EXPECT_EQ(stale.refusal.message, "The day 17-Dec-2026 is closed; the business date is 18-Dec-2026.");
    EXPECT_EQ(storedDate(), day.addDays(1));
    // The counts after both tries. tblAcc_Report has two because yesterday's row was there before;
    // the others hold just what the one completed close wrote.
    const std::pair<const char*, int> kept[] = {{"PreviousGuest", 3},  {"PreviusMaster", 2},
                                                {"tblGuestLedger", 2},
                                                {"tblAcc_Report", 2},  {"tblRoomControlTARN_Back", 2},
                                                {"tblstatus", 5},      {"tblAudit", 2}};
    for (const auto& [table, rows] : kept)
        EXPECT_EQ(variantNumber(database().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))),
                  rows)
            << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblCityLedger WHERE CA_NO = 'C00001'"), 1);
}

// A user of no listed department may close any of the three; No leaves the
// text for Enter to ask again; an empty login password takes an empty box or
// blanks.
TEST_F(ShiftClose, AnyBoxOfAnUnlistedDepartmentAndAnEmptyPassword)
{
    G().UserDepartment = QStringLiteral("Accounts");
    database().exec("UPDATE tblDepartment SET fldShiftId = 2 WHERE fldDeptId = 3");
    frmShiftClose& f = form<frmShiftClose>();
    EXPECT_TRUE(f.txtFront->isEnabled());
    EXPECT_TRUE(f.txtFNB->isEnabled());
    EXPECT_TRUE(f.txtHK->isEnabled());
    EXPECT_TRUE(f.lit(f.shHE));
    prompts.answer(ui::Answer::No);
    enter(f.txtHK, "secret");
    EXPECT_EQ(f.txtHK->text(), "secret");
    prompts.answer(ui::Answer::No);
    // Enter on the number pad is a key of its own, different from Return. It has to ask the
    // question as well, and the text left in the box is what it asks about.
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(f.txtHK, &keypad);
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to change the shift ?", "Do you want to change the shift ?"}));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    enter(f.txtHK, "secret");
    EXPECT_EQ(prompts.lastText(), "Shift closed successfully ...!!!");
    // House Keeping goes from shift 2 to 3, and the audit below names the 2 that was closed.
    EXPECT_EQ(shiftOf(3), 3);
    EXPECT_TRUE(f.lit(f.shHN));
    EXPECT_FALSE(f.lit(f.shHE));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Shift Closing' AND fldWhat = 'Shift ID : 2' "
                    "AND fldUser = 'CLERK'"),
              1);

    // The stored password becomes the hash of an empty text. An empty box and one with three
    // blanks must both match it.
    database().exec("UPDATE tblUser SET password = ? WHERE user_id = 'CLERK'", {hashPassword(QString())});
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        enter(f.txtFront, QString::fromLatin1(typed));
        EXPECT_EQ(prompts.lastText(), "Shift closed successfully ...!!!");
    }
    // Front Office was on shift 1 and has been closed twice, once for each typed text: 1, 2, 3.
    EXPECT_EQ(shiftOf(1), 3);
}

// Enter at the room-rent question is No: nothing is charged, the button goes
// off and the form closes as after every run.
TEST_F(Windows, EnterAtTheRoomRentQuestionChargesNothing)
{
    guestRoom(101);
    frmservice& f = closeTab("glaciers");
    ASSERT_TRUE(f.cmdRoomCharge->isEnabled());
    prompts.clear();
    // Throws away the questions recorded so far, so that the second call returns those of this run
    // alone.
    ui::ScriptedPrompter::takeQuestions();
    f.cmdRoomCharge_Click();  // no answer scripted: the question's default, as Enter gives
    const auto questions = ui::ScriptedPrompter::takeQuestions();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].text, "Are you sure to add room rent for the date 17/12/2026 .....?");
    EXPECT_EQ(questions[0].title, "Message");
    EXPECT_EQ(questions[0].icon, ui::Icon::Critical);
    EXPECT_EQ(questions[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(prompts.texts(), QStringList{questions[0].text});
    EXPECT_EQ(rentLines(101), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Room Rent'"), 0);
    // The form has left the list of open forms, so it is really closed and not just hidden.
    EXPECT_EQ(forms::findInstance(typeid(frmservice)), nullptr);
}

// The restaurant's item and summary labels clicked on the shown window, with
// the period typed into its pickers and the kitchen type and item name typed
// into their lists: the item reports print this workstation's period, stored
// before they print, and the names as typed; only "ALL" exactly lists every
// item; the summary's period and figures are the typed period's.
TEST_F(AdminWindow, TheRestaurantItemAndSummaryLabelsPrintThePeriodAndNamesTyped)
{
    frmNightAudit& f = hotel::test::openForm<frmNightAudit>();
    f.OptRestaurant_Click();
    // Starts at the first section of the picker and types month, day and year with their slashes;
    // Tab then makes the picker take the date. "12/10/2026" is 10 December.
    auto typeDate = [](QDateEdit* d, const char* keys) {
        d->setFocus();
        d->setCurrentSectionIndex(0);
        QTest::keyClicks(d, QString::fromLatin1(keys));
        QTest::keyClick(d, Qt::Key_Tab);
    };
    typeDate(f.dtpRestDate1, "12/10/2026");
    typeDate(f.dtpRestDate2, "12/11/2026");
    ASSERT_EQ(f.dtpRestDate1->date(), QDate(2026, 12, 10));
    ASSERT_EQ(f.dtpRestDate2->date(), QDate(2026, 12, 11));
    // The old text is selected first, so the typed name replaces it and is not added to it.
    auto typeName = [](QComboBox* c, const QString& text) {
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c, text);
    };
    // Clicks the label in its middle, which needs the window on the screen, and returns the report
    // it led to. The request is returned as a copy, so a later report cannot change it.
    auto click = [&](const char* control) {
        HubLabel* l = f.reportLabel(QString::fromLatin1(control));
        EXPECT_TRUE(l->isVisible()) << control;
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
        return report::lastRequest();
    };
    const QString period = QStringLiteral("From 10-Dec-2026 To 11-Dec-2026");
    typeName(f.cboKType, QStringLiteral("CHEF'S"));
    report::ReportRequest r = click("lblRestDateItemWise");
    EXPECT_EQ(r.templateName, "rptRestItemWiseSlae.rpt");
    // The name reaches the report as a parameter, with its apostrophe as typed.
    EXPECT_TRUE(r.params.contains(QVariant(QStringLiteral("CHEF'S"))));
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), period);
    // The period is stored under this workstation's name, so two workstations can print different
    // periods.
    RecordSet para = database().query("SELECT Fdate, Ldate FROM ParaDate WHERE fldWorkstation = ?",
                                      {database().workstation()});
    ASSERT_FALSE(para.isEmpty());
    EXPECT_EQ(para.date("Fdate"), QDate(2026, 12, 10));
    EXPECT_EQ(para.date("Ldate"), QDate(2026, 12, 11));
    struct Case {
        const char* typed;
        bool everyItem;
    };
    for (const Case& c : {Case{"ALL", true}, Case{"All", false}, Case{"O'NEIL PIE", false}}) {
        SCOPED_TRACE(c.typed);
        typeName(f.cboItemName, QString::fromLatin1(c.typed));
        r = click("lblDateWiseIndividualItemSalesReport");
        EXPECT_EQ(r.templateName, "rptRestDateWiseSlae.rpt");
        // A typed name must be among the parameters, while "ALL" must not be, as it stands for no
        // single item. "All" in mixed case is taken as the name of an item.
        EXPECT_EQ(r.params.contains(QVariant(QString::fromLatin1(c.typed))), !c.everyItem);
    }
    r = click("lblDateWiseSalesSummeryReport");
    EXPECT_EQ(r.templateName, "rptRestaurantSalesSummary.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDate"), period);
    // Nothing was sold in the period, and each figure still prints as 0.00 instead of staying
    // blank.
    for (const char* figure : {"forTotalSale", "forNetSale", "forService", "forVAT", "forComHuVo", "forCash",
                               "forCreditCard", "forCompany", "forGuestLedger", "forTips"})
        EXPECT_EQ(report::formulaValue(r.formulas, figure), "0.00") << figure;
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
}

// The previews of the window's report control carry its own title "Hotel
// Report" until the police report or the check-in history sets "Report",
// which every later preview of the window then carries.
TEST_F(AdminWindow, TheReportsPreviewsCarryTheControlsTitleUntilOneSetsAnother)
{
    frmNightAudit& f = form<frmNightAudit>();
    // The order is what is tested, all on one form. The profile statistics and a restaurant report
    // come both before and after the police report, and their title changes although they set none
    // themselves.
    const struct {
        const char* report;  // a label, or "PPS" for the profile statistics' Preview
        const char* title;
    } steps[] = {
        {"PPS", "Hotel Report"},
        {"lblWithOutRoomRate", "Hotel Report"},
        {"lblRestDateAll", "Hotel Report"},
        {"lblPoliceReport", "Report"},
        {"PPS", "Report"},
        {"lblDateWiseSalesSummeryReport", "Report"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.report);
        // The profile statistics have a button and not a label, so they are told apart by this
        // name. QByteArray compares the text; comparing the two pointers would not.
        if (QByteArray(s.report) == "PPS")
            f.cmdPPS_Click();
        else
            f.Report_Click(QString::fromLatin1(s.report));
        EXPECT_EQ(report::lastRequest().windowTitle, s.title);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
}
