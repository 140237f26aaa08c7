// The night audit from its windows, as a clerk uses them: the access words
// of the service entry form, its day close and its room-rent button, the
// administrator's day close and reverse check-in, and the shift close.

#include "nafixture.h"

#include "admin/adminsettings.h"
#include "admin/windows/frmnightaudit.h"
#include "desktop/reportlaunch.h"
#include "folio/windows/frmservice.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/shiftclose.h"
#include "nightaudit/windows/frmshiftclose.h"
#include "shell/windows/frmmdihotel.h"
#include "core/sitesettings.h"
#include "support/captions.h"

#include <QStatusBar>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace hotel;

namespace {

class Windows : public NightAuditTest {
protected:
    QTemporaryDir backups;

    void prepare() override
    {
        NightAuditTest::prepare();
        report::useReportDatabase(&database());
        admin::writeSetting(database(), admin::setting::backupFolder, backups.path());
    }
    void enter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &k);
    }
    QDate storedDate() { return database().scalar("SELECT SDATE FROM tblDate").toDate(); }
    int count(const char* sql, const Params& p = {})
    {
        return int(variantNumber(database().scalar(QString::fromLatin1(sql), p)));
    }
    QStringList backupFiles() { return QDir(backups.path()).entryList({QStringLiteral("*.bak")}, QDir::Files); }
    bool canBackUp()
    {
        return database().backend() == Backend::SQLite || !QStandardPaths::findExecutable("pg_dump").isEmpty();
    }
    frmservice& closeTab(const QString& word)
    {
        frmservice& f = form<frmservice>();
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, word);
        return f;
    }
};

}  // namespace

TEST_F(Windows, TheAccessWordsOpenTheirButtonsInAnyCaseAndAWrongWordIsRefused)
{
    frmservice& f = form<frmservice>();
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    EXPECT_FALSE(f.cmdRoomCharge->isEnabled());
    EXPECT_FALSE(f.Label12->isVisibleTo(&f));
    prompts.answer(ui::Answer::Ok);
    enter(f.Text29, "harpoon");
    EXPECT_EQ(prompts.lastText(), " sorry wrong password try again\n\n" + whereSiteSettingsAreSet());
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    enter(f.Text29, "GlAcIeRs");
    EXPECT_TRUE(f.cmdRoomCharge->isEnabled());
    EXPECT_FALSE(f.cmdclose1->isEnabled());
    enter(f.Text29, "harpoons");
    EXPECT_TRUE(f.cmdclose1->isEnabled());
    EXPECT_TRUE(f.Text33->isEnabled());
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    // The words are kept as hashes, never as typed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSetting WHERE fldValue IN ('HARPOONS', 'GLACIERS')"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE '%HARPOONS%' OR fldWhat LIKE '%harpoons%'"), 0);
}

// "Please wait while closing day" shows while the close runs and is gone by
// the time its end is said (and after a refusal), not left over the tab.
TEST_F(Windows, TheDayClosesWaitNoteGoesWhenTheCloseEnds)
{
    guestRoom(101);
    frmservice& f = closeTab("harpoons");
    struct Watching : ui::ScriptedPrompter {
        QLabel* note = nullptr;
        QWidget* window = nullptr;
        QStringList noteAt;  // the messages shown while the note was up
        ui::Answer message(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons,
                           ui::Answer defaultButton, const QString& detail) override
        {
            if (note->isVisibleTo(window))
                noteAt << text;
            return ScriptedPrompter::message(title, text, icon, buttons, defaultButton, detail);
        }
    } watching;
    watching.note = f.Label12;
    watching.window = &f;
    watching.answer(ui::Answer::Yes);
    ui::setPrompter(&watching);
    f.cmdclose1_Click();
    ui::setPrompter(&prompts);
    EXPECT_TRUE(watching.texts().contains("Dayclose completed successfully...")) << watching.texts().join('|').toStdString();
    EXPECT_TRUE(watching.noteAt.isEmpty()) << watching.noteAt.join('|').toStdString();
}

TEST_F(Windows, AClerkClosesTheDayFromTheServiceEntryForm)
{
    guestRoom(101);
    guestRoom(102);
    hotel::test::addGuest(database(), 102, rcardOf(102), "MRS.", "JANE", "O'HARA", "P2", rcardOf(102) + "2");
    frmservice& f = closeTab("harpoons");
    prompts.answer(ui::Answer::Yes);
    f.cmdclose1_Click();

    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to close the day for  17-Dec-2026 ...???",
                                            "Dayclose completed successfully..."}));
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    EXPECT_EQ(rentLines(101), 1);
    EXPECT_EQ(rentLines(102), 1);
    // The guest ledger went to the printer with the new date and both rooms.
    const report::ReportRequest& printed = report::lastRequest();
    EXPECT_EQ(printed.templateName, "rptGuestLedger.rpt");
    EXPECT_EQ(printed.destination, report::Destination::Printer);
    EXPECT_EQ(report::formulaValue(printed.formulas, "forFromDate"), "18-Dec-2026");
    EXPECT_EQ(report::formulaValue(printed.formulas, "froOccupiedRoom"), "2");
    EXPECT_EQ(report::formulaValue(printed.formulas, "forTitle"), "Printed by dayclose");
    EXPECT_EQ(report::lastDocument().pages.isEmpty(), false);
    // The guest names the ledger prints, rebuilt after the commit.
    EXPECT_EQ(database().scalar("SELECT GuestNames FROM tblGuestName WHERE roomno = 102 AND fldWorkstation = ?",
                                {database().workstation()})
                  .toString(),
              "MR.  JOHN  SMITH, MRS.  JANE  O'HARA");
    if (canBackUp()) {
        EXPECT_EQ(backupFiles(), QStringList{"2026_12_17_" + admin::databaseName(database()) + ".bak"});
    }
}

// As a clerk's day goes: rent posted during the day, then the close; the
// main window's date button shows the next day at once.
TEST_F(Windows, RentPostedThenTheDayClosedAndTheToolbarShowsTheNextDate)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    EXPECT_EQ(m.buttonCaption(40), "17-Dec-2026");
    guestRoom(101);
    prompts.answer(ui::Answer::Yes);
    closeTab("glaciers").cmdRoomCharge_Click();
    EXPECT_EQ(rentLines(101), 1);
    prompts.answer(ui::Answer::Yes);
    closeTab("harpoons").cmdclose1_Click();
    EXPECT_EQ(rentLines(101), 1);   // charged once for the day
    EXPECT_EQ(m.buttonCaption(40), "18-Dec-2026");
    EXPECT_EQ(storedDate(), day.addDays(1));
}

// In the order the day close has always kept: the backup and the guest
// ledger after a No too; the main window's status line then says that the
// day was not closed, as the form closes as after a close.
TEST_F(Windows, ANoStillBacksUpAndPrintsButClosesNothing)
{
    frmMDIHotel& m = form<frmMDIHotel>();
    m.endProgram = [] {};
    guestRoom(101);
    frmservice& f = closeTab("harpoons");
    prompts.answer(ui::Answer::No);
    f.cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to close the day for  17-Dec-2026 ...???"});
    EXPECT_EQ(m.statusBar()->currentMessage(), "The day 17-Dec-2026 was not closed.");
    EXPECT_EQ(storedDate(), day);
    EXPECT_EQ(rentLines(101), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest"), 0);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forFromDate"), "17-Dec-2026");
    if (canBackUp()) {
        EXPECT_EQ(backupFiles(), QStringList{"2026_12_16_" + admin::databaseName(database()) + ".bak"});
    }
}

TEST_F(Windows, TheChecksRefuseBeforeAnythingIsAsked)
{
    guestRoom(101);
    database().exec("UPDATE Master SET dod = ? WHERE roomno = 101", {day});
    frmservice& f = closeTab("harpoons");
    f.cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{" Please check out the expected departure guest...\nRoom 101"});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(storedDate(), day);
    EXPECT_TRUE(backupFiles().isEmpty());

    // The business date equal to the workstation's date.
    prompts.clear();
    G().BusinessDate = QDate::currentDate();
    form<frmservice>().cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Day already close...!!!"});
}

// Two workstations: A closes the 17th; B's service entry form, open since
// the 17th, still shows it. B's Day Closing names both days, asks nothing,
// closes nothing, and the form shows the 18th.
TEST_F(Windows, AnotherWorkstationClosedTheDayAndThisOnesDayClosingIsRefused)
{
    guestRoom(101);
    frmservice& f = closeTab("harpoons");
    EXPECT_EQ(f.Label14->text(), "Current Date : 17-Dec-2026");
    {
        auto a = connectAgain();
        ASSERT_FALSE(nightaudit::closeDay(*a, clerkContext(), day, nightaudit::CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    }
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdclose1_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(rentLines(101), 1);  // A's, for the 17th
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE date = ?", {day.addDays(1)}), 0);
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
    EXPECT_EQ(prompts.lastText(), "Room is empty to charge room rent...");
    EXPECT_EQ(rentLines(101), 1);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    guestRoom(102);
    closeTab("glaciers").cmdRoomCharge_Click();
    EXPECT_EQ(rentLines(102), 0);
}

// ---------------------------------------------------------------- the administrator's window

namespace {

class AdminWindow : public Windows {
protected:
    void checkedOut()
    {
        guestRoom(101);
        line(101, "SR001", "5000");
        hotel::test::endStay(database(), 101);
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
    f.txtRegNoRev->setText(rcardOf(101).left(11));
    EXPECT_TRUE(prompts.texts().isEmpty());
    f.txtRegNoRev->setText(rcardOf(101));
    EXPECT_EQ(prompts.texts(), (QStringList{"101", " The room is Blank."}));
    EXPECT_TRUE(f.cmdReverseCheckIn->isEnabled());

    // Shortened after the lookup: the button goes with the approved number.
    f.txtRegNoRev->setText(rcardOf(101).left(11));
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());
    f.txtRegNoRev->setText(rcardOf(101));
    ASSERT_TRUE(f.cmdReverseCheckIn->isEnabled());

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdReverseCheckIn_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to reverse check in the Guest...???"});
    EXPECT_EQ(count("SELECT gust FROM Master WHERE rcard = ?", {rcardOf(101)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out'"), 1);
    EXPECT_FALSE(f.FrameReverseCheckIn->isVisibleTo(&f));
}

TEST_F(AdminWindow, ANoWritesNoAuditAndATakenRoomEmptiesTheBox)
{
    checkedOut();
    frmNightAudit& f = form<frmNightAudit>();
    f.txtRegNoRev->setText(rcardOf(101));
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdReverseCheckIn_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Reverse Check Out'"), 0);
    EXPECT_EQ(count("SELECT gust FROM Master WHERE rcard = ?", {rcardOf(101)}), 0);

    hotel::test::StayRow next;
    next.rcard = "202612170009";
    hotel::test::addStay(database(), 101, next);
    f.txtRegNoRev->clear();
    prompts.clear();
    f.txtRegNoRev->setText(rcardOf(101));
    EXPECT_EQ(prompts.texts(), (QStringList{"101", "Another guest is in the room."}));
    EXPECT_TRUE(f.txtRegNoRev->text().isEmpty());
    EXPECT_FALSE(f.cmdReverseCheckIn->isEnabled());

    prompts.clear();
    f.txtRegNoRev->setText("209912150101");
    EXPECT_EQ(prompts.texts(), QStringList{"This registration number not found"});
    EXPECT_EQ(prompts.lastTitle(), "Messege");
}

TEST_F(AdminWindow, TheHiddenDayCloseLogsItselfAndIsGoneAfterwards)
{
    guestRoom(101);
    frmNightAudit& f = form<frmNightAudit>();
    EXPECT_FALSE(f.cmdDayClose->isVisibleTo(&f));
    prompts.answer(ui::Answer::Yes);
    f.cmdDayClose_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure to close the day for  17-Dec-2026 ...???",
                                            "Dayclose completed successfully..."}));
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose WHERE UserId = 'CLERK'"), 1);
    EXPECT_FALSE(f.cmdDayClose->isEnabled());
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
        ASSERT_FALSE(nightaudit::closeDay(*a, clerkContext(), day, nightaudit::CloseRunner::NightAudit, Money()).refusal);
    }
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdDayClose_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The day 17-Dec-2026 is closed; the business date is 18-Dec-2026."});
    EXPECT_EQ(storedDate(), day.addDays(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldayclose"), 1);
    EXPECT_EQ(G().BusinessDate, day.addDays(1));
    EXPECT_EQ(m.buttonCaption(40), "18-Dec-2026");
}

// ---------------------------------------------------------------- the shift close

namespace {

class ShiftClose : public Windows {
protected:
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
    database().exec("UPDATE tblDepartment SET fldShiftId = 3 WHERE fldDeptId = 1");
    frmShiftClose& f = form<frmShiftClose>();
    EXPECT_EQ(G().ShiftId, 3);
    EXPECT_TRUE(f.lit(f.shFN));
    EXPECT_FALSE(f.lit(f.shFM));
    EXPECT_TRUE(f.txtFront->isEnabled());
    EXPECT_FALSE(f.txtFNB->isEnabled());
    EXPECT_EQ(f.txtFront->echoMode(), QLineEdit::Password);

    prompts.answer(ui::Answer::Yes);
    enter(f.txtFront, "  secret ");
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to change the shift ?", "Shift closed successfully ...!!!"}));
    EXPECT_EQ(shiftOf(1), 1);
    EXPECT_EQ(shiftOf(2), 1);
    EXPECT_EQ(G().ShiftId, 1);
    EXPECT_TRUE(f.lit(f.shFM));
    EXPECT_TRUE(f.txtFront->text().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Shift Close Form' AND fldWhat = 'Shift ID : 3'"), 1);
}

TEST_F(ShiftClose, AWrongPasswordOrAShiftClosedMeanwhileChangesNothingAndAuditsNothing)
{
    frmShiftClose& f = form<frmShiftClose>();
    prompts.answer(ui::Answer::Yes);
    enter(f.txtFront, "SECRET");
    EXPECT_EQ(prompts.lastText(), "Invalid password, please try again ...!!!");
    EXPECT_EQ(shiftOf(1), 1);

    // Another workstation closed the morning shift since this window opened.
    database().exec("UPDATE tblDepartment SET fldShiftId = 2 WHERE fldDeptId = 1");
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

TEST_F(AdminWindow, APrintingEntryAndTheProfileStatisticsPrintWhatTheInputsHold)
{
    frmNightAudit& f = form<frmNightAudit>();
    f.OptMarketing_Click();
    EXPECT_EQ(f.dtpGstList->date(), day);
    f.Report_Click("lblWithOutRoomRate");
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyGuestListWithOutRatePrv.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "Report Date 17-Dec-2026");
    EXPECT_TRUE(f.reportLabel("lblCountryNameWise")->isHidden());
    EXPECT_FALSE(f.reportLabel("lblCompanyNameWise")->isHidden());
    // The business source is the reference chosen until the sales executive is.
    EXPECT_TRUE(f.OptReference->isChecked());
    f.OptSalesProperty->setChecked(true);
    EXPECT_FALSE(f.OptReference->isChecked());
    f.Report_Click("lblAllReferenceandIndividualReferenceHistoryProductivityReport");
    EXPECT_EQ(report::lastRequest().templateName, "RefrenceMKT.rpt");

    f.dtpYear->setDate(QDate(2023, 3, 15));
    f.cmdPPS_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptProfileProductionStatistics.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "FOR THE YEAR OF 2023");
    EXPECT_EQ(f.ReportTitle, "For the year of 2023");
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
}
