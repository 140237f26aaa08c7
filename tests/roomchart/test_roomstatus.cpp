// Housekeeping's room status entry and the room status reports with their
// work tables.

#include "chartfixture.h"
#include "roomchart/guestnames.h"
#include "roomchart/statusreport.h"
#include "roomchart/windows/frmroomstatus.h"
#include "roomchart/windows/frmroomstatusReport.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hotel;
using namespace hotel::roomchart;

class RoomStatusEntryTest : public ChartTest {
protected:
    frmroomstatus& entry(const QString& room, const QString& status, const QDate& to = QDate(2024, 4, 2))
    {
        frmroomstatus& f = form<frmroomstatus>();
        f.cmdNew_Click();
        f.txtRoom->setText(room);
        f.Combo1->setCurrentIndex(f.Combo1->findText(status));
        f.DTPicker2->setDate(to);
        f.txtre->setText("Leaking tap");
        return f;
    }
};

TEST_F(RoomStatusEntryTest, TheChosenStatusIsStoredWithItsPeriodAndAuthor)
{
    addRoom(101);
    G().UserDepartment = "House Keeping";
    frmroomstatus& f = entry("101", "Vacant Dirty");
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 3, 30));
    EXPECT_FALSE(f.DTPicker1->isEnabled());
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    RecordSet rs = database().query("SELECT status, durfrom, durto, rmarks, FrontRemarks, FrontID FROM rlist WHERE Room_No = 101");
    EXPECT_EQ(rs.text(0), "Vacant Dust");
    EXPECT_EQ(rs.date(1), QDate(2024, 3, 30));
    EXPECT_EQ(rs.date(2), QDate(2024, 4, 2));
    EXPECT_EQ(rs.text(3), "Leaking tap");
    EXPECT_EQ(rs.text(4), "House Keeping");
    EXPECT_EQ(rs.text(5), "CLERK");
    EXPECT_EQ(text("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Room Status Entry'"), "Room No. : 101");
    EXPECT_EQ(text("SELECT fldWhat FROM tblAudit WHERE fldDetails = 'Room Status Entry'"),
              "Status: ( Vacant Dirty ) From 03/30/2024 To 04/02/2024");
    EXPECT_FALSE(f.cmdSave->isEnabled());

    // A remark left empty is stored as the empty text, never NULL.
    frmroomstatus& again = entry("101", "Ok");
    again.txtre->clear();
    again.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 101 AND rmarks = '' AND status = 'Ok'"), 1);

    // The period is only kept: one that ends before it starts is stored as chosen.
    entry("101", "Out Of Order", QDate(2024, 3, 29)).cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(database().query("SELECT durto FROM rlist WHERE Room_No = 101").date(0), QDate(2024, 3, 29));
}

TEST_F(RoomStatusEntryTest, WhatCannotBeSetIsRefusedAndNothingIsWritten)
{
    const char* const kRoomNoRefusal = "Room No must be a number from 1 to 32767, without decimals ...!!!";
    addRoom(101);
    addRoom(102);
    addStay(stayIn(102));
    const struct {
        const char* what;
        const char* room;
        const char* status;
        QDate to;
        const char* message;  // nullptr: nothing shown
    } cases[] = {
        {"an occupied room, even to Ok", "102", "Ok", QDate(2024, 4, 2), "This room is occupied...!!!"},
        {"no status", "101", "", QDate(2024, 4, 2), "Please select the room status...!!!"},
        {"a number that is no room", "999", "Out Of Order", QDate(2024, 4, 2), "There is no room # 999...!!!"},
        {"a number past any room", "99999999999", "Ok", QDate(2024, 4, 2), kRoomNoRefusal},
        // Read as its leading digits, each would set room 101's status.
        {"a number with letters after it", "101abc", "Out Of Order", QDate(2024, 4, 2), kRoomNoRefusal},
        {"a number with a decimal point", "101.5", "Out Of Order", QDate(2024, 4, 2), kRoomNoRefusal},
        {"no room at all", "", "Out Of Order", QDate(2024, 4, 2), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        entry(c.room, c.status, c.to).cmdSave_Click();
        if (c.message)
            EXPECT_EQ(prompts.texts(), QStringList{c.message});
        else
            EXPECT_TRUE(prompts.shown().isEmpty());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 101"), "Ok");
    EXPECT_EQ(text("SELECT status FROM rlist WHERE Room_No = 102"), "WALK-IN");
}

// ---------------------------------------------------------------- work tables

class StatusReport : public ChartTest {};

TEST_F(StatusReport, GuestNamesAreRebuiltInOneStatementPerWorkstation)
{
    addRoom(101);
    addRoom(102);
    addRoom(103);
    Stay s = stayIn(101);
    s.last = "O'NEIL, JR";
    addStay(s);
    addGuest(101, "DOE", "JANE", "");
    addStay(stayIn(102));
    database().exec("UPDATE MasterSub SET gust = 0 WHERE roomno = 102");  // in house without a guest row
    database().resetStatementCount();
    rebuildGuestNames(database());
    EXPECT_LE(database().statementCount(), 4);  // begin, delete, insert ... select, commit
    RecordSet rs = database().query("SELECT roomno, GuestNames FROM tblGuestName ORDER BY roomno");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(1), "MR.  JOHN  O'NEIL, JR,   JANE  DOE");

    // Another workstation's rebuild keeps this one's rows.
    auto other = connectAgain();
    other->setWorkstation("other/desk");
    other->exec("DELETE FROM MasterSub WHERE lname = 'DOE'");
    rebuildGuestNames(*other);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestName"), 2);
    EXPECT_EQ(text("SELECT GuestNames FROM tblGuestName WHERE fldWorkstation = ?", {database().workstation()}),
              "MR.  JOHN  O'NEIL, JR,   JANE  DOE");
}

// A room held by two stays in house is listed for each: two equal rows.
TEST_F(StatusReport, ARoomHeldByTwoStaysGetsTwoEqualNameRows)
{
    addRoom(101);
    addStay(stayIn(101));
    Stay second = stayIn(101);
    second.rcard = "202403150002";
    addStay(second);
    rebuildGuestNames(database());
    const RecordSet rs = database().query("SELECT roomno, GuestNames FROM tblGuestName");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(variantText(rs.at(0, "GuestNames")), variantText(rs.at(1, "GuestNames")));
    EXPECT_EQ(variantText(rs.at(0, "roomno")), "101");
    EXPECT_EQ(variantText(rs.at(1, "roomno")), "101");
}

TEST_F(StatusReport, EachDirtyRoomGetsItsLastStay)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(102, "SUITE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(103);
    Stay old = stayIn(101);
    old.rcard = "202403100001";
    old.last = "EARLIER";
    addStay(old);
    Stay last = stayIn(101);
    last.rcard = "202403280001";
    last.last = "LATEST";
    addStay(last);
    database().exec("UPDATE Master SET gust = 0");
    database().exec("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = 101");
    rebuildDirtyRooms(database());
    RecordSet rs = database().query("SELECT Room_No, Room_Type, Status, GuestName, DateOfArrival, RegNo "
                                    "FROM tblRoomStatusDurty ORDER BY Room_No");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text(3), "MR. JOHN LATEST");
    EXPECT_EQ(rs.text(5), "202403280001");
    rs.moveNext();
    EXPECT_EQ(rs.text(1), "SUITE");
    EXPECT_EQ(rs.text(2), "Vacant Dust");
    EXPECT_EQ(rs.text(3), "");
    EXPECT_EQ(rs.date(4), QDate(1900, 1, 1));
}

TEST_F(StatusReport, TheChoiceDecidesTemplateSelectionAndFormula)
{
    for (int room : {101, 102, 103, 104, 105, 300, 2000})
        addRoom(room, room == 105 ? "SUITE" : "DELUXE");
    Stay s = stayIn(101);
    s.guestType = "COMPLIMENTARY";
    addStay(s);
    s = stayIn(102);
    s.guestType = "HOUSE USE";
    addStay(s);
    database().exec("UPDATE rlist SET status = 'Out Of Service' WHERE Room_No = 103");
    database().exec("UPDATE rlist SET status = 'Out Of Order' WHERE Room_No = 104");
    auto roomsOf = [this](const StatusReportChoice& c) {
        prepareStatusReport(database(), c);
        const report::ReportRequest r = statusReportRequest(c, database().workstation());
        RecordSet rs = database().query(r.selection, r.params);
        QStringList rooms;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rooms << rs.text(0);
        return rooms;
    };
    StatusReportChoice c;
    EXPECT_EQ(roomsOf(c), (QStringList{"101", "102", "103", "104", "105"}));  // no pseudo or folio room
    c.option = StatusOption::RoomRange;
    c.firstRoom = "102";
    c.lastRoom = "104";
    EXPECT_EQ(roomsOf(c), (QStringList{"102", "103", "104"}));
    c.firstRoom = "104";
    c.lastRoom = "102";
    EXPECT_TRUE(roomsOf(c).isEmpty());
    c.option = StatusOption::RoomType;
    c.roomType = "SUITE";
    EXPECT_EQ(roomsOf(c), QStringList{"105"});
    c.option = StatusOption::RoomStatus;
    const struct {
        const char* status;
        QStringList rooms;
        const char* templ;
    } states[] = {{"Occupied", {"101", "102"}, "rptHouseKeeping.rpt"},  // every occupied room, whatever its guest type
                  {"Vacant", {"105"}, "rptHouseKeeping.rpt"},
                  {"House Use", {"102"}, "rptHouseKeeping.rpt"},
                  {"Out Of Service", {"103"}, "rptHouseKeeping.rpt"},
                  {"Out Of Order", {"104"}, "rptHouseKeepingOutOfOrder.rpt"},
                  {"Vacant Dirty", {}, "rptHouseKeepingVacantDust.rpt"}};
    for (const auto& st : states) {
        SCOPED_TRACE(st.status);
        c.status = st.status;
        EXPECT_EQ(roomsOf(c), st.rooms);
        const report::ReportRequest r = statusReportRequest(c, database().workstation());
        EXPECT_EQ(r.templateName, st.templ);
        EXPECT_EQ(r.windowTitle, "House Keeping Report");
    }
    c.status = "Occupied";
    EXPECT_EQ(report::formulaValue(statusReportRequest(c, "x").formulas, "forStatus"), "Occupied");
}

TEST_F(StatusReport, AClerkPreviewsTheReports)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(102);
    addRoom(103, "SUITE");
    addStay(stayIn(102));
    database().exec("INSERT INTO type(Roomno_type) VALUES('DELUXE'), ('SUITE'), ('FOLIO')");
    frmroomstatusReport& f = form<frmroomstatusReport>();
    EXPECT_EQ(f.cboRoomType->count(), 2);
    EXPECT_LT(f.cboRoomFirst->findText("2000"), 0);
    // The filled lists choose nothing until the clerk picks.
    for (QComboBox* box : {f.cboRoomFirst, f.cboRoomSecond, f.cboRoomType})
        EXPECT_EQ(box->currentText(), "") << box->objectName().toStdString();
    f.cmdpreview_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    const QString all = report::lastDocument().text();
    EXPECT_TRUE(all.contains("HOUSE KEEPING REPORT"));
    EXPECT_TRUE(all.contains("MR.  JOHN  SMITH"));
    EXPECT_TRUE(all.contains("Rooms: 3"));

    f.OptionStatus->setChecked(true);
    f.OptionStatus_Click();
    f.cboRoomStatus->setCurrentText("Vacant Dirty");
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptHouseKeepingVacantDust.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("VACANT DIRTY ROOMS"));
    // A dirty room that never had a stay prints no guest and its stored
    // 1 January 1900 for both dates.
    EXPECT_EQ(report::lastDocument().text().count("01-Jan-1900"), 2);

    f.cboRoomStatus->setCurrentText("Occupied");
    f.cmdpreview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("Occupied"));
    EXPECT_TRUE(report::lastDocument().text().contains("Rooms: 1"));
}

// The entry as housekeeping types it on the shown window: New by its access
// letter, the room typed and Enter, the status picked by its first letter and
// Enter, the remark typed and Enter onto Save, Save pressed by Enter. Only the
// six columns of the save change in the room's row, and Save stays off until
// New.
TEST_F(RoomStatusEntryTest, HousekeepingTypesAnEntryByKeysAndOnlyTheSixColumnsChange)
{
    addRoom(101);
    G().UserDepartment = "House Keeping";
    const QString sql = QStringLiteral("SELECT * FROM rlist WHERE Room_No = 101");
    const QString before = test::storedRows(database(), sql).value(0);
    frmroomstatus& f = test::openForm<frmroomstatus>();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.txtRoom->isEnabled());
    test::pressAccessLetter(f, Qt::Key_N);
    ASSERT_TRUE(f.txtRoom->hasFocus());
    QTest::keyClicks(f.txtRoom, "101");
    QTest::keyClick(f.txtRoom, Qt::Key_Return);
    ASSERT_TRUE(f.Combo1->hasFocus());
    QTest::keyClicks(f.Combo1, "V");
    EXPECT_EQ(f.Combo1->currentText(), "Vacant Dirty");
    QTest::keyClick(f.Combo1, Qt::Key_Return);
    ASSERT_TRUE(f.txtre->hasFocus());
    QTest::keyClicks(f.txtre, "Mirror's frame");
    QTest::keyClick(f.txtre, Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    ASSERT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(prompts.lastTitle(), "Cofirmation");
    QStringList changed = test::changedColumns(before, test::storedRows(database(), sql).value(0));
    changed.sort();
    EXPECT_EQ(changed, (QStringList{"durfrom=NULL -> 03/30/2024", "durto=NULL -> 03/30/2024",
                                    "frontid=NULL -> CLERK", "frontremarks=NULL -> House Keeping",
                                    "rmarks=NULL -> Mirror's frame", "status=Ok -> Vacant Dust"}));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->hasFocus());
    EXPECT_EQ(f.txtRoom->text(), "101");  // kept until New
}

// The window was opened on the 30th and the day closed at another workstation
// since: the save is refused with the day's close, and the period of the next
// save starts on the new business date, shown and audited as such.
TEST_F(RoomStatusEntryTest, APeriodStartsOnTheBusinessDateNotTheDayTheWindowWasOpenedOn)
{
    addRoom(101);
    frmroomstatus& f = entry("101", "Out Of Order", QDate(2024, 4, 5));
    ASSERT_EQ(f.DTPicker1->date(), QDate(2024, 3, 30));
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 31)});
    f.cmdSave_Click();
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList{"Warning: The day 30-Mar-2024 is closed; the business date is 31-Mar-2024."});
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 3, 31));
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(test::storedRows(database(), "SELECT durfrom, durto FROM rlist WHERE Room_No = 101"),
              QStringList{"durfrom=03/31/2024 | durto=04/05/2024"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDate, fldWhat FROM tblAudit"),
              QStringList{"flddate=03/31/2024 | fldwhat=Status: ( Out Of Order ) From 03/31/2024 To 04/05/2024"});
}

// The report walked by the keys on the window as the opener shows it: the
// arrow keys choose an option and land where its click sends the focus,
// Tab walks the enabled boxes only, the rooms and the status are picked by
// the keys, and Alt+P prints what was chosen; the dirty rooms' work row is
// read back whole.
TEST_F(StatusReport, TheReportIsChosenAndPrintedByTheKeys)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addRoom(102);
    addRoom(103, "SUITE");
    addRoom(104, "DELUXE", 62.5_tk, 5000, "Out Of Order");
    addStay(stayIn(102));
    database().exec("INSERT INTO type(Roomno_type) VALUES('DELUXE'), ('SUITE'), ('FOLIO')");
    ASSERT_TRUE(windows::open("frmroomstatusReport"));
    frmroomstatusReport& f = form<frmroomstatusReport>();
    hotel::test::activateWindowOf(f.OptionAll);
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        hotel::test::keyAsTyped(QApplication::focusWidget(), k, m);
        hotel::test::settle();
    };
    const auto preview = [&] {
        key(Qt::Key_P, Qt::AltModifier);
        QTest::qWait(250);  // a button's letter clicks it animated
        hotel::test::settle();
        const report::ReportRequest r = report::lastRequest();
        QStringList rooms;
        if (!r.selection.isEmpty())
            for (RecordSet rs = database().query(r.selection, r.params); !rs.eof(); rs.moveNext())
                rooms << rs.text("Room_No");
        report::closePreviews();
        hotel::test::activateWindowOf(f.OptionAll);
        return r.templateName + " " + report::formulaValue(r.formulas, "forStatus") + " : " + rooms.join(",");
    };
    ASSERT_EQ(QApplication::focusWidget(), f.OptionAll);
    key(Qt::Key_Tab);  // the range boxes are off: Tab goes on to the type
    EXPECT_EQ(QApplication::focusWidget(), f.cboRoomType);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Down);
    EXPECT_TRUE(f.OptionRoomRang->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f.cboRoomFirst);
    EXPECT_FALSE(f.cboRoomType->isEnabled());
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.cboRoomSecond);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(f.cboRoomFirst->currentText() + "-" + f.cboRoomSecond->currentText(), "101-102");
    EXPECT_EQ(preview(), "rptHouseKeeping.rpt  : 101,102");

    f.cboRoomFirst->setFocus();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.OptionRoomRang);
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.cboRoomType);
    key(Qt::Key_S);
    EXPECT_EQ(preview(), "rptHouseKeeping.rpt  : 103");

    f.cboRoomType->setFocus();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), f.cboRoomStatus);
    EXPECT_EQ(preview(), "rptHouseKeeping.rpt  : ");  // no status yet: the template's own selection
    // Alt+P leaves the focus on Preview; Shift+Tab goes back to the status.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_V);
    EXPECT_EQ(preview(), "rptHouseKeeping.rpt Vacant : 103");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a letter typed later starts a new search
    key(Qt::Key_O);  // the next status after the one shown that begins with O
    EXPECT_EQ(preview(), "rptHouseKeepingOutOfOrder.rpt  : 104");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    key(Qt::Key_V);
    ASSERT_EQ(f.cboRoomStatus->currentText(), "Vacant Dirty");
    EXPECT_EQ(preview(), "rptHouseKeepingVacantDust.rpt  : 101");
    const RecordSet dirty = database().query("SELECT * FROM tblRoomStatusDurty");
    ASSERT_EQ(dirty.rowCount(), 1);
    const RecordRow row = dirty.row(0);
    EXPECT_EQ(row.text("Room_No"), "101");
    EXPECT_EQ(row.text("Room_Type"), "DELUXE");
    EXPECT_EQ(row.text("Status"), "Vacant Dust");
    EXPECT_EQ(row.text("GuestName"), "");
    EXPECT_EQ(row.date("DateOfArrival"), QDate(1900, 1, 1));
    EXPECT_EQ(row.date("DateOfDeparture"), QDate(1900, 1, 1));
    EXPECT_EQ(row.text("RegNo"), "");
    EXPECT_EQ(row.text("fldWorkstation"), database().workstation());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    key(Qt::Key_C, Qt::AltModifier);
    QTest::qWait(250);
    hotel::test::settle();
    EXPECT_EQ(forms::findInstance(typeid(frmroomstatusReport)), nullptr);
}
