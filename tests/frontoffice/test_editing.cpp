#include "regformfixture.h"
#include "desktop/entry.h"
#include "desktop/windowinstance.h"
#include "support/storedrows.h"

#include "folio/foliobalance.h"
#include "frontoffice/checkin.h"
#include "frontoffice/windows/frmreglist.h"
#include "frontoffice/registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace hotel;
using namespace hotel::frontoffice;

class EditStay : public RegistrationFormTest {
protected:
    // Checks a walk-in into the room and returns its card number.
    QString checkedIn(int room, const QString& last = QStringLiteral("SMITH"))
    {
        frmhotel2& f = walkIn(room, last);
        f.cmdSave_Click();
        return f.txt1[29]->text();
    }

    // "Registration List": the in-house list opens; `pick` acts on it.
    void openList(const std::function<void(frmreglist&)>& pick)
    {
        prompts.onDialog([pick](QDialog& d) {
            pick(dynamic_cast<frmreglist&>(d));
            return int(d.result());
        });
        form<frmhotel2>().Option2_Click();
    }

    static void choose(frmreglist& l, int room)
    {
        for (int i = 0; i < l.List1->count(); ++i)
            if (l.List1->item(i)->text().left(4).trimmed().toInt() == room)
                l.List1->setCurrentRow(i);
        l.cmdOk_Click();
    }

    frmhotel2& loadForEdit(int room)
    {
        openList([room](frmreglist& l) { choose(l, room); });
        return form<frmhotel2>();
    }

    QStringList lines(frmreglist& l)
    {
        QStringList s;
        for (int i = 0; i < l.List1->count(); ++i)
            s << l.List1->item(i)->text();
        return s;
    }
};

TEST_F(EditStay, InHouseListShowsAndFindsTheStays)
{
    addRoom(101, "DELUXE");
    addRoom(102, "SUITE");
    addRoom(2000, "HOUSE");
    checkedIn(101, "SMITH");
    checkedIn(102, "SMYTHE");
    // The house account is in house too, and is never listed or found.
    database().exec("INSERT INTO Master(rcard, roomno, gust, room, taka, lname) VALUES('202403300099', 2000, 1, 'HOUSE', 0, 'HOUSE')");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 3);

    openList([this](frmreglist& l) {
        EXPECT_EQ(lines(l), QStringList({"101     DELUXE     5000", "102     SUITE     5000"}));
        // Prefix search by room number, four spaces between the values.
        l.cboParameter->setCurrentText("Room No.");
        l.cboParameter_Click();
        l.txtArea->setText("10");
        l.txtArea_KeyPress();
        EXPECT_EQ(lines(l).size(), 2);
        EXPECT_EQ(lines(l).first(), "101    DELUXE    5000");
        l.cboParameter->setCurrentText("Last Name");
        l.cboParameter_Click();
        l.txtArea->setText("smy");  // letter case does not matter
        l.txtArea_KeyPress();
        EXPECT_EQ(lines(l), QStringList({"102    SUITE    5000"}));
        l.txtArea->setText("HOUSE");
        l.txtArea_KeyPress();
        EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
        // By list value: room type.
        l.cboParameter->setCurrentText("Room Type");
        l.cboParameter_Click();
        EXPECT_EQ(l.cboCompany->currentText(), "Enter the room type here");
        l.cboCompany->setEditText("DELUXE");
        l.cboCompany_Click();
        EXPECT_EQ(lines(l), QStringList({"101     DELUXE     5000"}));
        // Nothing found: the question, then every stay again.
        prompts.answer(ui::Answer::No);
        l.cboParameter->setCurrentText("Registration No.");
        l.cboParameter_Click();
        l.txtArea->setText("1999");
        l.txtArea_KeyPress();
        EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
        EXPECT_EQ(lines(l).size(), 2);
        l.cmdClose_Click();
    });
    frmhotel2& f = form<frmhotel2>();
    // Closing the list still puts the form in edit mode.
    EXPECT_TRUE(f.AddEdit);
    EXPECT_TRUE(f.test);
    EXPECT_TRUE(f.cmdCancel->isEnabled());
    EXPECT_FALSE(f.Option2->isChecked());
}

namespace {
void pressEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
}
}  // namespace

TEST_F(EditStay, EnterOnAHighlightedStayLoadsIt)
{
    addRoom(101);
    addRoom(102);
    checkedIn(101, "SMITH");
    const QString b = checkedIn(102, "JONES");
    openList([](frmreglist& l) {
        l.List1->setCurrentRow(1);
        pressEnter(l.List1);
    });
    frmhotel2& f = form<frmhotel2>();
    EXPECT_EQ(f.txt1[29]->text(), b);
    EXPECT_EQ(f.txt1[0]->text(), "JONES");
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
}

// A search that finds nothing, answered No, puts the focus on Close; the Enter
// that started the search must not go on to press it.
TEST_F(EditStay, ASearchAnsweredNoLeavesTheListOpen)
{
    addRoom(101);
    checkedIn(101, "SMITH");
    bool finished = false;
    bool visibleAfter = false;
    QStringList after;
    openList([&](frmreglist& l) {
        QObject::connect(&l, &QDialog::finished, [&] { finished = true; });
        l.show();
        l.activateWindow();
        QApplication::processEvents();
        l.cboParameter->setCurrentText("Last Name");
        l.cboParameter_Click();
        l.txtArea->setFocus();
        l.txtArea->setText("ZZZ");
        prompts.answer(ui::Answer::No);
        pressEnter(l.txtArea);
        QApplication::processEvents();
        visibleAfter = l.isVisible();
        after = lines(l);
        l.cmdClose_Click();
    });
    EXPECT_EQ(prompts.texts().filter("Sorry Record Not Foud, Continue ?.").size(), 1);
    EXPECT_TRUE(visibleAfter);
    EXPECT_EQ(after, QStringList({"101     DELUXE     5000"}));
}

TEST_F(EditStay, WithNoParameterChosenTheFocusGoesToTheParameterBox)
{
    addRoom(101);
    checkedIn(101);
    openList([](frmreglist& l) {
        ASSERT_TRUE(l.cboParameter->currentText().isEmpty());
        l.cmdClose->setFocus();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(l.txtArea, &in);
        EXPECT_EQ(l.focusWidget(), l.cboParameter);
        // Enter in the box with no parameter searches nothing and does the same.
        l.cmdClose->setFocus();
        pressEnter(l.txtArea);
        EXPECT_EQ(l.focusWidget(), l.cboParameter);
        EXPECT_EQ(l.List1->count(), 1);
        l.cmdClose_Click();
    });
}

// The search button clicked with no parameter chosen does nothing: no
// question, the list as it was, the focus on the button the click gave it.
TEST_F(EditStay, TheSearchButtonWithNoParameterChosenDoesNothing)
{
    addRoom(101);
    checkedIn(101);
    QStringList before, after;
    QString focusAfter;
    openList([&](frmreglist& l) {
        l.show();
        l.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(l.cboParameter->currentText().isEmpty());
        before = lines(l);
        prompts.clear();
        QTest::mouseClick(l.cmdSearch, Qt::LeftButton);
        QApplication::processEvents();
        after = lines(l);
        focusAfter = l.focusWidget() ? l.focusWidget()->objectName() : QString();
        l.cmdClose_Click();
    });
    EXPECT_TRUE(prompts.shown().isEmpty()) << shownMessagesOf(prompts).join("|").toStdString();
    EXPECT_EQ(after, before);
    EXPECT_EQ(focusAfter, "cmdSearch");
}

TEST_F(EditStay, LoadingSkipsNullColumnsAndKeepsWhatTheFieldsHeld)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    database().exec("UPDATE Master SET remarks = NULL, mobile = NULL, Designation = NULL, VisaNo = NULL, "
                    "dod = NULL, tod = NULL, nameco = NULL, rate = NULL, TravelAgency = NULL WHERE rcard = ?",
                    {rcard});
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[28]->setText("KEPT REMARK");
    f.cboGuestInfo->setText("0199");
    f.txtDesignation->setText("KEPT");
    f.txtVisaNo->setText("V-1");
    f.dtpCheckOutDate->setDate(QDate(2024, 5, 5));
    f.dtpCheckOutTime->setTime(QTime(11, 0, 0));
    f.cboCompany->setCurrentText("N/A");
    f.txt1[19]->setText("77");
    f.txtBtaka->setText("6160");
    f.intTravelAgency = 1;
    loadForEdit(101);
    EXPECT_EQ(f.txt1[29]->text(), rcard);
    EXPECT_EQ(f.txt1[0]->text(), "SMITH");
    EXPECT_EQ(f.txt1[28]->text(), "KEPT REMARK");
    EXPECT_EQ(f.cboGuestInfo->text(), "0199");
    EXPECT_EQ(f.txtDesignation->text(), "KEPT");
    EXPECT_EQ(f.txtVisaNo->text(), "V-1");
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 5, 5));
    EXPECT_EQ(f.dtpCheckOutTime->time(), QTime(11, 0, 0));
    EXPECT_EQ(f.cboCompany->currentText(), "N/A");
    EXPECT_EQ(f.txt1[19]->text(), "77");
    EXPECT_EQ(f.txtBtaka->text(), "6160");
    EXPECT_EQ(f.intTravelAgency, 1);
    EXPECT_EQ(f.txt1[22]->text(), "5000");  // a value that is there is loaded
}

// With no dollar rate set the stay's US$ rent cannot be worked out: the
// offered-rent box is emptied, not left with what the form held (an offer
// typed for another registration), which the update would store as this
// stay's US$ rent.
TEST_F(EditStay, WithNoDollarRateTheLoadLeavesNoOtherRegistrationsOfferedRent)
{
    addRoom(101);
    checkedIn(101);
    database().exec("UPDATE srt2 SET rate = 0");
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txtNewDollerRate->setText("70");
    loadForEdit(101);
    EXPECT_EQ(f.txt1[22]->text(), "5000");
    EXPECT_EQ(f.txtNewDollerRate->text(), "");
}

TEST_F(EditStay, LoadingAStayKeepsItsValuesAndNeverShowsTheCloseMark)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    database().exec("UPDATE Master SET payment = 2, close = 7, TravelAgency = 1, NoPost = 1, rate = 50, mobile = '0171' "
                    "WHERE rcard = ?",
                    {rcard});
    frmhotel2& f = loadForEdit(101);
    EXPECT_EQ(f.txt1[29]->text(), rcard);
    EXPECT_EQ(f.txt1[18]->text(), "2");  // the extra beds, not the close mark
    EXPECT_EQ(f.cboGuestInfo->text(), "0171");
    EXPECT_EQ(f.txtBtaka->text(), "4000");  // 50 US$ at 80
    EXPECT_TRUE(f.chkTravelAgency->isChecked());
    EXPECT_TRUE(f.chkNoPost->isChecked());
    EXPECT_TRUE(f.ABC);
    EXPECT_TRUE(f.AddEdit);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdchange->isEnabled());
    EXPECT_TRUE(f.FramePesk1->isVisibleTo(&f));
    EXPECT_EQ(f.RoomNoCH.toInt(), 101);
    EXPECT_EQ(f.ResCtrlNight, 3);
}

TEST_F(EditStay, UpdateRewritesTheStayInOneTransactionAndLogsEveryEnteredField)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    database().exec("UPDATE Master SET payment = 1, close = 0 WHERE rcard = ?", {rcard});
    frmhotel2& f = loadForEdit(101);
    // The clerk enters the persons twice (changing it between) and the nights.
    f.cboPerson_GotFocus();
    f.cboPerson->setCurrentText("3");
    f.cboPerson_GotFocus();
    f.txtNoOfNight_GotFocus();
    f.txtNoOfNight->setText("4");
    f.txtNoOfNight_LostFocus();
    EXPECT_EQ(f.DTPickerDeparture->date(), QDate(2024, 4, 3));
    f.txt1[18]->setText("2");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    prompts.clear();
    f.cmdUpdate_Click();  // Yes to the question (the default answer)
    EXPECT_TRUE(prompts.texts().contains("Are you sure to update the data ...!!!"));
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");

    Database& d = database();
    RecordSet m = d.query("SELECT no_of_night, person, payment, close, dod, gtype, CheckOutBy FROM Master WHERE rcard = ?",
                          {rcard});
    EXPECT_EQ(m.integer(0), 4);
    EXPECT_EQ(m.integer(1), 3);
    EXPECT_EQ(m.number(2), 2);   // the extra beds go back to their own column
    EXPECT_EQ(m.integer(3), 0);  // the close mark is left alone
    EXPECT_EQ(m.date(4), QDate(2024, 4, 3));
    EXPECT_EQ(m.text(5), "COMPLIMENTARY");
    EXPECT_EQ(m.text(6), "CLERK");  // the clerk who changed the stay, on the stay and its guests
    EXPECT_EQ(d.scalar("SELECT person FROM MasterSub WHERE rcard = ?", {rcard}).toInt(), 3);
    EXPECT_EQ(d.scalar("SELECT CheckOutBy FROM MasterSub WHERE rcard = ?", {rcard}).toString(), "CLERK");
    EXPECT_EQ(d.scalar("SELECT status FROM rlist WHERE Room_No = 101").toString(), "COMPLIMENTARY");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = ?", {rcard}), 4);
    EXPECT_EQ(d.scalar("SELECT fld2 FROM tblRaseControl WHERE fldRoom = 101 AND fldMonth = 4").toString(), "G" + rcard);

    // The log: one row per field entered, the first value kept.
    RecordSet log = d.query("SELECT fldFieldName, fldDataWas, fldDateUpdate, fldReference, fldModule, fldUserId "
                            "FROM tblDataEditReport ORDER BY AuditID");
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.text(0), "No of Night");
    EXPECT_EQ(log.text(1), "3");
    EXPECT_EQ(log.text(2), "4");
    EXPECT_EQ(log.text(3), rcard);
    EXPECT_EQ(log.text(4), "Registration Front");
    EXPECT_EQ(log.text(5), "CLERK");
    log.moveNext();
    EXPECT_EQ(log.text(0), "Person");
    EXPECT_EQ(log.text(1), "2");
    EXPECT_EQ(log.text(2), "3");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
    RecordSet audit = d.query("SELECT fldAction, fldWhat FROM tblAudit ORDER BY fldId DESC");
    EXPECT_EQ(audit.text(0), "Update a Registration");
    EXPECT_EQ(audit.text(1), "Reg No-" + rcard + ", Taka-5000");
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.ABC);
    EXPECT_FALSE(f.test);
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
}

TEST_F(EditStay, UpdateIsRefusedByAReservationArrivingDuringTheStay)
{
    addRoom(305);
    const QString rcard = checkedIn(305);  // 03/30 to 04/02
    struct Case {
        QDate arrival;
        bool blocks;
    };
    const std::vector<Case> cases = {{QDate(2024, 3, 30), true}, {QDate(2024, 4, 1), true},
                                     {QDate(2024, 4, 2), false}, {QDate(2024, 3, 29), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival.toString().toStdString());
        database().exec("DELETE FROM reseSub");
        addReservation(21, 1, 305, c.arrival, c.arrival.addDays(3));
        frmhotel2& f = loadForEdit(305);
        prompts.clear();
        prompts.answer(ui::Answer::No);  // to the question, when it comes
        f.cmdUpdate_Click();
        if (c.blocks) {
            EXPECT_EQ(prompts.lastText(),
                      "The room 305 is booked by (00000021-01) for the day.\nPlease Cancel/Update the reservation...");
            EXPECT_EQ(prompts.lastTitle(), "Waring");
        } else {
            EXPECT_EQ(prompts.lastText(), "Are you sure to update the data ...!!!");
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Registration'"), 0);
    }
}

// The nights box, left, moves the departure by a whole number of nights; a
// text that is none ("12abc", "1.5", "-1") is refused naming the box and kept
// as typed, never written over with "1" nor read by its leading digits.
TEST_F(EditStay, NightsThatAreNoWholeNumberAreRefusedAndKeptAsTyped)
{
    addRoom(101);
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    const QDate departure = f.DTPickerDeparture->date();
    for (const char* typed : {"12abc", "1.5", "-1", "1e3", "4,500", "10%"}) {
        SCOPED_TRACE(typed);
        f.txtNoOfNight->setText(typed);
        prompts.clear();
        f.txtNoOfNight_LostFocus();
        EXPECT_EQ(prompts.texts(), QStringList{"The No Of Night must be a number from 0 to 999...!!!"});
        EXPECT_EQ(f.txtNoOfNight->text(), typed);
        EXPECT_TRUE(entry::isMarkedRefused(f.txtNoOfNight));
        EXPECT_EQ(f.DTPickerDeparture->date(), departure);
    }
    f.txtNoOfNight->setText("5");
    prompts.clear();
    f.txtNoOfNight_LostFocus();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(f.DTPickerDeparture->date(), f.DTPickerArrival->date().addDays(5));
    f.cmdCancel_Click();
}

TEST_F(EditStay, AnEditBeyondTheBoundsIsRefusedBeforeTheQuestion)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    struct Case {
        const char* name;
        std::function<void(frmhotel2&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"ElevenDigitNights",
         [](frmhotel2& f) {
             f.txtNoOfNight->setText("99999999999");
             f.txtNoOfNight_LostFocus();
         },
         "A stay can not be longer than 999 nights...!!!"},
        {"HugeRent", [](frmhotel2& f) { f.txt1[22]->setText("999999999999999999"); },
         "The Offer Rate (Taka) must be a number from 0 to 999999999999.99...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& f = loadForEdit(101);
        c.spoil(f);
        prompts.clear();
        f.cmdUpdate_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_EQ(database().scalar("SELECT no_of_night FROM Master WHERE rcard = ?", {rcard}).toInt(), 3);
        EXPECT_EQ(database().scalar("SELECT taka FROM Master WHERE rcard = ?", {rcard}).toDouble(), 5000);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = ?", {rcard}), 3);
        f.cmdCancel_Click();
    }
}

TEST_F(EditStay, AGroupRoomGetsANewGroupNumberAboveEveryReservationNumber)
{
    addRoom(101);
    addRoom(102);
    const QString a = checkedIn(101);
    const QString b = checkedIn(102);
    seed("UPDATE Master SET DD = 57 WHERE rcard = ?", {b});
    seed("INSERT INTO PreviousGuest(SDATE, rcard, DD) VALUES(?, ?, 0)", {QDate(2024, 3, 29), a});
    frmhotel2& f = loadForEdit(101);
    f.Combo2->setCurrentText("GROUP ROOM");
    f.cmdUpdate_Click();
    const qint64 group = database().scalar("SELECT DD FROM Master WHERE rcard = ?", {a}).toLongLong();
    EXPECT_GT(group, 99999999);
    EXPECT_EQ(database().scalar("SELECT DD FROM MasterSub WHERE rcard = ?", {a}).toLongLong(), group);
    EXPECT_EQ(database().scalar("SELECT DD FROM PreviousGuest WHERE rcard = ?", {a}).toLongLong(), group);
    // A stay with a group number keeps it; the next new group gets a new number.
    frmhotel2& g = loadForEdit(101);
    g.Combo2->setCurrentText("GROUP ROOM");
    g.cmdUpdate_Click();
    EXPECT_EQ(database().scalar("SELECT DD FROM Master WHERE rcard = ?", {a}).toLongLong(), group);
    EXPECT_EQ(newGroupNumber(database()), group + 1);
}

TEST_F(EditStay, UpdateCarriesTheRentIntoTheActiveGroupRowsOnly)
{
    addRoom(101);
    checkedIn(101);
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, Amount) VALUES(101, 1, 5000)");
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, Amount) VALUES(101, 0, 5000)");
    database().exec("INSERT INTO GroupDetails VALUES(1, 101, NULL, 1, 5000, 'x')");
    frmhotel2& f = loadForEdit(101);
    f.txt1[22]->setText("4500");
    f.cmdUpdate_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE Amount = 4500"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE Guest = 0 AND Amount = 5000"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DAmount = 4500"), 1);
}

TEST_F(EditStay, AnUpdateThatFailsPartWayWritesNothing)
{
    prompts.expectError("the database refused it");  // the failure this test provokes
    addRoom(101);
    const QString rcard = checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.txtNoOfNight_GotFocus();
    f.txtNoOfNight->setText("5");
    f.txtNoOfNight_LostFocus();
    database().exec("DROP TABLE tblDataEditReport");  // the log step fails
    EXPECT_FALSE(ui::guarded([&] { f.cmdUpdate_Click(); }));
    EXPECT_EQ(database().scalar("SELECT no_of_night FROM Master WHERE rcard = ?", {rcard}).toInt(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = ?", {rcard}), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Registration'"), 0);
}

TEST_F(EditStay, EditLogRowsOfOneWorkstationAreNeverTouchedByAnother)
{
    Database& a = database();
    auto b = connectAgain();
    b->setWorkstation("desk-2");
    G().BusinessDate = QDate(2024, 3, 30);
    editLogSnapshot(a, clerk(), "202403300001", "Person", "2");
    editLogSnapshot(*b, clerk(), "202403300002", "Person", "1");
    editLogSnapshot(a, clerk(), "202403300001", "Person", "3");  // the first value stays
    editLogNewValue(a, "202403300001", "Person", "4");
    EXPECT_EQ(a.scalar("SELECT fldDateUpdate FROM tblDataEditSub WHERE fldReference = '202403300002'").toString(), "");
    // Until its update a row's new value is the empty text, never NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub WHERE fldDateUpdate = ''"), 1);
    {
        Transaction t(a);
        editLogReport(a, businessDateForSave(a, clerk().businessDate));
        t.commit();
    }
    RecordSet r = a.query("SELECT fldReference, fldDataWas, fldDateUpdate FROM tblDataEditReport");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text(0), "202403300001");
    EXPECT_EQ(r.text(1), "2");
    EXPECT_EQ(r.text(2), "4");
    // The other desk's pending row survives this desk's report and clear.
    editLogClear(a);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub WHERE fldReference = '202403300002'"), 1);
}

// A field changed on the day shown, the day closed at another workstation
// and the workstation moved on to the new day before Update: the edit log is
// saved on the day the update held, with its audit row, not on the closed
// day its work row was made on.
TEST_F(EditStay, TheEditLogOfAnUpdateMadeAfterADayCloseElsewhereIsDatedByTheUpdatesDay)
{
    addRoom(101);
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.txtNoOfNight_GotFocus();
    f.txtNoOfNight->setText("4");
    f.txtNoOfNight_LostFocus();
    const QDate day = clerk().businessDate, next = day.addDays(1);
    connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {next});
    G().BusinessDate = next;  // as the main window's beat reads it
    prompts.clear();
    f.cmdUpdate_Click();  // Yes to the question (the default answer)
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditReport WHERE fldFieldName = 'No of Night' AND fldDate = ?", {next}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditReport WHERE fldDate = ?", {day}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Update a Registration' AND fldDate = ?", {next}), 1);
}

TEST_F(EditStay, CancelAndCloseThrowAwayThePendingLog)
{
    addRoom(101);
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.cboMF_GotFocus();
    f.cboDrop_GotFocus();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 2);
    f.cmdCancel_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditReport"), 0);
    // Cancel leaves the form locked.
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdchange->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
    EXPECT_EQ(f.dtpCheckInTime->time(), QTime(0, 0, 0));
    EXPECT_FALSE(f.FramePesk1->isVisibleTo(&f));
    // Outside edit mode nothing is recorded.
    f.cmdNew_Click();
    f.cboMF_GotFocus();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
}

TEST_F(EditStay, CompanyChoiceSetsTheStaysTaxesAndReferenceAndIsLoggedInEditMode)
{
    addRoom(101);
    database().exec("INSERT INTO MKTVendors(FullName, Service, VAT, ComOwner) VALUES('ACME', NULL, 15, NULL)");
    database().exec("INSERT INTO MKTVendors(FullName, Service, VAT, ComOwner) VALUES('O''HARA & SONS', 5, 7.5, 'SALES1')");
    frmhotel2& f = walkIn(101);
    f.cboCompany->setCurrentText("ACME");
    f.cboCompany_Click();
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_EQ(f.txtTax->text(), "15");
    EXPECT_EQ(f.strRegReference, "N/A");
    f.cboCompany->setCurrentText("O'HARA & SONS");
    f.cboCompany_Click();
    EXPECT_EQ(f.txtService->text(), "5");
    EXPECT_EQ(f.txtTax->text(), "7.5");
    EXPECT_EQ(f.strRegReference, "SALES1");
    // No company of that name: the hotel's rates.
    f.cboCompany->setCurrentText("NOBODY LTD");
    f.cboCompany_Click();
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtTax->text(), "15");
    EXPECT_EQ(f.strRegReference, "SALES1");  // no company of that name: kept
    // The company of private guests, which every database holds, has no
    // sales executive and no rates of its own: the hotel's.
    f.cboCompany->setCurrentText("N/A");
    f.cboCompany_Click();
    EXPECT_EQ(f.strRegReference, "N/A");
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtTax->text(), "15");
    f.cboCompany->setCurrentText("O'HARA & SONS");
    f.cboCompany_Click();
    EXPECT_EQ(f.strRegReference, "SALES1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
    f.cmdSave_Click();

    frmhotel2& g = loadForEdit(101);
    g.cboCompanyPesk->setCurrentText("ACME");
    g.cboCompanyPesk_Click();
    g.cmdUpdate_Click();
    RecordSet log = database().query("SELECT fldDataWas, fldDateUpdate FROM tblDataEditReport "
                                     "WHERE fldFieldName = 'RegReference'");
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.text(0), "SALES1");
    EXPECT_EQ(log.text(1), "N/A");
    EXPECT_EQ(database().scalar("SELECT nameco FROM Master").toString(), "ACME");
}

TEST_F(EditStay, TheRateFramesFieldsAreLoggedWithTheNewRentFromTheStay)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.cmdRoomRantModify_Click();
    f.rateField_GotFocus(f.txtDollar);
    f.rateField_GotFocus(f.txtDiscount);
    f.rateField_GotFocus(f.txtBanglaTaka);
    f.txtBanglaTaka->setText("4500");
    f.cmdOk_Click();
    f.cmdUpdate_Click();
    RecordSet log = database().query("SELECT fldFieldName, fldDataWas, fldDateUpdate FROM tblDataEditReport "
                                     "ORDER BY fldFieldName");
    ASSERT_EQ(log.rowCount(), 3);
    EXPECT_EQ(log.text(0), "Discount");
    EXPECT_EQ(log.text(1), "0");
    EXPECT_EQ(log.text(2), "");
    log.moveNext();
    EXPECT_EQ(log.text(0), "Dollar");
    EXPECT_EQ(log.text(2), "");
    log.moveNext();
    EXPECT_EQ(log.text(0), "Taka");
    EXPECT_EQ(log.text(1), "5000");
    EXPECT_EQ(log.text(2), "4500");
    EXPECT_EQ(database().scalar("SELECT taka FROM Master WHERE rcard = ?", {rcard}).toDouble(), 4500);
}

// ---------------------------------------------------------------- check-in cancel

class CancelCheckIn : public EditStay {
protected:
    // A line posted to the room: it carries the card of the room's in-house
    // stay as its bill number, as every posting does.
    // A charge (room rent) or a cash payment on the room's folio.
    void folioLine(int room, test::Taka amount, test::Taka credit, int close = 0)
    {
        const qint64 id = count("SELECT COALESCE(MAX(itemid), 0) FROM s1") + 1;
        const QString card = database().scalar("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?", {room}).toString();
        seed("INSERT INTO s1(itemid, date, billno, roomno, ammount, credit, service, tax, close, scode) "
                        "VALUES(?, ?, ?, ?, ?, ?, 0, 0, ?, ?)",
                        {id, QDate(2024, 3, 30), card, room, amount.value.toSql(), credit.value.toSql(), close,
                         credit.value != Money() ? QStringLiteral("SP004") : QStringLiteral("SR001")});
    }
};

TEST_F(CancelCheckIn, ABalancedStayIsUndoneAfterTheLoginIdAndLeavesNoGuestInHouse)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    // A sharing guest of the same stay.
    database().exec("INSERT INTO MasterSub(rcard, roomno, gust, NewRegNo) VALUES(?, 101, 1, '000000000099')", {rcard});
    database().exec("INSERT INTO GroupDetails VALUES(1, 101, NULL, 1, 5000, 'x')");
    database().exec("INSERT INTO GroupDetails VALUES(1, 101, NULL, 0, 5000, 'y')");
    folioLine(101, 1000.40_tk, 0);
    folioLine(101, 0, 1000);
    frmhotel2& f = loadForEdit(101);
    prompts.clear();
    prompts.type("clerk");  // lower case is accepted
    f.cmdCheckInCancle_Click();
    ASSERT_EQ(prompts.shown().first().text, "Please enter your (Login Id) to cancel the CheckIn ");
    Database& d = database();
    EXPECT_EQ(d.scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 0);
    EXPECT_EQ(d.scalar("SELECT CheckOutBy FROM Master WHERE rcard = ?", {rcard}).toString(), "CLERK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE rcard = ? AND gust = 1", {rcard}), 0);
    RecordSet room = d.query("SELECT gust, status FROM rlist WHERE Room_No = 101");
    EXPECT_EQ(room.integer(0), 0);
    EXPECT_EQ(room.text(1), "Ok");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 101"), 1);  // the released row stays
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
    RecordSet audit = d.query("SELECT fldAction, fldWhat FROM tblAudit ORDER BY fldId DESC");
    EXPECT_EQ(audit.text(0), "Cancle a registration, Guest Type: WALK-IN, Room No-101");
    EXPECT_EQ(audit.text(1), "Reg No-" + rcard + ", Taka-5000, Guest Name: JOHN SMITH");
    EXPECT_EQ(f.txt1[29]->text(), "");  // the form is emptied
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
}

// The balance is tested over every open line of the room, whatever its bill
// number; the cancel closes exactly those lines, so none is left open on the
// vacant room for the next guest's folio to start with.
// A group's master room cancelled: its active group row goes, its released
// one stays, and the sub rooms of the group keep their own rows.
TEST_F(CancelCheckIn, AMasterRoomLeavesItsGroupAndItsSubRoomsKeepTheirRows)
{
    addRoom(101);
    addRoom(102);
    checkedIn(101);
    checkedIn(102, "JONES");
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, Amount) VALUES(101, 1, 5000)");
    database().exec("INSERT INTO GroupMaster(RoomNo, Guest, Amount) VALUES(101, 0, 5000)");
    const int masterNo = count("SELECT MasterNo FROM GroupMaster WHERE RoomNo = 101 AND Guest = 1");
    database().exec("INSERT INTO GroupDetails VALUES(?, 102, NULL, 1, 5000, 'x')", {masterNo});
    frmhotel2& f = loadForEdit(101);
    prompts.clear();
    prompts.type("CLERK");
    f.cmdCheckInCancle_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 101 AND Guest = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE RoomNo = 101 AND Guest = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 102 AND DGuest = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 102 AND gust = 1"), 1);
}

TEST_F(CancelCheckIn, ItClosesEveryOpenLineOfTheRoomItBalanced)
{
    addRoom(305);
    addRoom(306);
    const QString rcard = checkedIn(305);
    const QString other = checkedIn(306, "OTHER");
    folioLine(305, 500, 0);  // the charge, on the stay's card
    // A cash credit of 500 in room 305 under another bill number.
    const qint64 id = count("SELECT COALESCE(MAX(itemid), 0) FROM s1") + 1;
    seed("INSERT INTO s1(itemid, date, billno, roomno, ammount, credit, service, tax, close, scode) "
                    "VALUES(?, ?, '202403290004', 305, 0, 500, 0, 0, 0, 'SP004')",
                    {id, QDate(2024, 3, 30)});
    folioLine(306, 700, 0);  // another room's open line stays open
    frmhotel2& f = loadForEdit(305);
    ASSERT_EQ(f.txt1[29]->text(), rcard);
    prompts.clear();
    prompts.type("CLERK");
    f.cmdCheckInCancle_Click();
    EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 305 AND close = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 305 AND close = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 306 AND close = 0 AND billno = ?", {other}), 1);
    // The next guest of 305 starts at nothing owed either way.
    checkedIn(305, "NEXT");
    EXPECT_EQ(folio::roomBalance(database(), 305).balance(), Money());
}

// The cancel closes every open line of the room, so it tests the one folio
// balance: a voided line counts for nothing (a voided payment would let a
// stay still owing be cancelled, its charge closed unpaid), and an
// adjustment takes its service charge and VAT off with it (counted as owed,
// they would refuse a folio that owes nothing).
TEST_F(CancelCheckIn, AVoidedLineCountsForNothingAndAnAdjustmentTakesItsServiceAndVatOff)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    struct Line {
        int ammount, credit, service, tax;
        const char* scode;
        const char* bfast;
    };
    const struct {
        const char* name;
        std::vector<Line> lines;
        const char* refusal;  // null: the cancel goes through
    } cases[] = {
        {"a voided payment", {{1000, 0, 0, 0, "SR001", "N"}, {0, 1000, 0, 0, "SP004", "Y"}},
         "Your Payment Not Recived For Room No 101 Balance is= 1000"},
        {"a voided charge", {{1000, 0, 0, 0, "SR001", "Y"}, {0, 500, 0, 0, "SP004", "N"}},
         "Guest Have a Refund For Room No: 101 Amount is= 500"},
        {"an adjustment with its service and VAT",
         {{1000, 0, 100, 165, "SR001", "N"}, {0, 1000, 100, 165, "DR001", "N"}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seed("DELETE FROM s1");
        qint64 id = 0;
        for (const Line& l : c.lines)
            seed("INSERT INTO s1(itemid, date, billno, roomno, ammount, credit, service, tax, close, scode, Bfast) "
                 "VALUES(?, ?, ?, 101, ?, ?, ?, ?, 0, ?, ?)",
                 {++id, QDate(2024, 3, 30), rcard, Money::fromTaka(l.ammount).toSql(),
                  Money::fromTaka(l.credit).toSql(), Money::fromTaka(l.service).toSql(),
                  Money::fromTaka(l.tax).toSql(), QString::fromLatin1(l.scode), QString::fromLatin1(l.bfast)});
        frmhotel2& f = loadForEdit(101);
        prompts.clear();
        if (!c.refusal)
            prompts.type("CLERK");
        f.cmdCheckInCancle_Click();
        if (c.refusal) {
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 1);
            EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), int(c.lines.size()));
            f.cmdCancel_Click();
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"Please enter your (Login Id) to cancel the CheckIn "});
            EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
        }
    }
}

TEST_F(CancelCheckIn, AnOpenBalanceOrAWrongLoginIdChangesNothing)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    struct Case {
        int charge, credit;
        const char* typed;
        const char* message;
    };
    const std::vector<Case> cases = {
        {1500, 1000, "CLERK", "Your Payment Not Recived For Room No 101 Balance is= 500"},
        {1000, 1250, "CLERK", "Guest Have a Refund For Room No: 101 Amount is= 250"},
        {0, 0, "OTHER", nullptr},
        {0, 0, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        seed("DELETE FROM s1");
        if (c.charge || c.credit) {
            folioLine(101, c.charge, 0);
            folioLine(101, 0, c.credit);
        }
        frmhotel2& f = loadForEdit(101);
        prompts.clear();
        prompts.type(c.typed);
        f.cmdCheckInCancle_Click();
        if (c.message) {
            EXPECT_EQ(prompts.lastText(), c.message);
            EXPECT_EQ(prompts.shown().size(), 1);
        } else {
            EXPECT_EQ(prompts.shown().size(), 1);  // the prompt only
        }
        EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Cancle%'"), 0);
        f.cmdCancel_Click();
    }
}

TEST_F(CancelCheckIn, APostingMadeWhileThePromptIsOpenStopsTheCancel)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    prompts.clear();
    // The login id is typed while another desk posts a charge to the room.
    struct Posting : ui::ScriptedPrompter {
        std::function<void()> onInput;
        QString input(const QString& t, const QString& p, const QString& i) override
        {
            onInput();
            return ScriptedPrompter::input(t, p, i);
        }
    } prompter;
    prompter.onInput = [this] { folioLine(101, 800, 0); };
    prompter.type("CLERK");
    ui::setPrompter(&prompter);
    f.cmdCheckInCancle_Click();
    ui::setPrompter(&prompts);
    EXPECT_TRUE(prompter.takeShownDuringTransaction().isEmpty());
    EXPECT_EQ(prompter.lastText(), "Your Payment Not Recived For Room No 101 Balance is= 800");
    EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 1);
}

// Desk A has stay X on its form; desk B cancels X and checks guest Y into the
// room. A's cancel, before its prompt or while the prompt is open, must not
// free Y's room nor close Y's folio lines.
TEST_F(CancelCheckIn, ACancelFromAStaleFormLeavesTheRoomsNextStayAlone)
{
    addRoom(101);
    const QString x = checkedIn(101, "XAVIER");
    // What desk B does: cancel X, check Y in, post Y's first (balanced) lines.
    QString y;
    auto otherDesk = [&] {
        auto b = connectAgain();
        CancelData c;
        c.rcard = x;
        c.guestType = "WALK-IN";
        ASSERT_EQ(cancelCheckIn(*b, clerk(), c).kind, CancelResult::Cancelled);
        CheckInData d;
        d.stay.set("date", QDate(2024, 3, 30));
        d.stay.set("lname", "YOUNG");
        d.guestType = "WALK-IN";
        d.roomNo = 101;
        d.reservationNo = "0";
        d.checkIn = QDate(2024, 3, 30);
        d.checkOut = QDate(2024, 4, 1);
        d.nights = 2;
        const CheckInResult r = saveSingleCheckIn(*b, clerk(), d);
        ASSERT_EQ(r.kind, CheckInResult::Saved);
        y = r.rcard;
        folioLine(101, 500, 0);
        folioLine(101, 0, 500);
    };
    struct Case {
        const char* name;
        bool duringPrompt;
    };
    for (const Case& c : {Case{"BeforeTheCancel", false}, Case{"WhileThePromptIsOpen", true}}) {
        SCOPED_TRACE(c.name);
        database().exec("DELETE FROM Master WHERE lname = 'YOUNG'");
        database().exec("DELETE FROM MasterSub WHERE lname = 'YOUNG'");
        seed("DELETE FROM s1");
        database().exec("UPDATE Master SET gust = 1, CheckOutBy = 'N/A' WHERE rcard = ?", {x});
        database().exec("UPDATE MasterSub SET gust = 1 WHERE rcard = ?", {x});
        database().exec("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = 101");
        database().exec("DELETE FROM tblAudit WHERE fldAction LIKE 'Cancle%'");
        frmhotel2& f = loadForEdit(101);
        ASSERT_EQ(f.txt1[29]->text(), x);
        prompts.clear();
        struct DuringPrompt : ui::ScriptedPrompter {
            std::function<void()> onInput;
            QString input(const QString& t, const QString& p, const QString& i) override
            {
                onInput();
                return ScriptedPrompter::input(t, p, i);
            }
        } prompter;
        if (c.duringPrompt) {
            prompter.onInput = otherDesk;
            prompter.type("CLERK");
            ui::setPrompter(&prompter);
        } else {
            otherDesk();
            prompts.type("CLERK");
        }
        f.cmdCheckInCancle_Click();
        ui::setPrompter(&prompts);
        EXPECT_TRUE(prompter.takeShownDuringTransaction().isEmpty());
        const ui::ScriptedPrompter& shown = c.duringPrompt ? prompter : prompts;
        EXPECT_EQ(shown.lastText(), "This registration is not in house any more...!!!");
        EXPECT_EQ(shown.texts().size(), c.duringPrompt ? 2 : 1);  // no login id asked for a stay already gone
        // Y stays in house in its room, with its lines open.
        EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {y}).toInt(), 1);
        RecordSet room = database().query("SELECT gust, status FROM rlist WHERE Room_No = 101");
        EXPECT_EQ(room.integer(0), 1);
        EXPECT_EQ(room.text(1), "WALK-IN");
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0 AND billno = ?", {y}), 2);
        EXPECT_EQ(database().scalar("SELECT CheckOutBy FROM Master WHERE rcard = ?", {x}).toString(), "CLERK");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Cancle%'"), 1);  // desk B's only
        EXPECT_EQ(f.txt1[29]->text(), "");  // the stale stay is no longer shown
    }
}

TEST_F(CancelCheckIn, WithoutACardNumberItOnlyEmptiesTheForm)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdCheckInCancle_Click();
    EXPECT_EQ(prompts.lastText(), "Please call a record...");
    EXPECT_EQ(f.focusTarget(), f.Option2);
}

TEST_F(EditStay, FieldsEnteredByRealFocusAreLoggedOnceAndReadBackWhole)
{
    addRoom(101);
    test::openForm<frmhotel2>();
    const QString rcard = checkedIn(101);
    database().exec("UPDATE Master SET MFC = 'F' WHERE rcard = ?", {rcard});
    frmhotel2& f = loadForEdit(101);
    ASSERT_TRUE(f.isVisible());
    // The card the check-in printed is closed, as the clerk closes it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &f)
            w->close();
    f.activateWindow();
    QApplication::processEvents();
    // Persons entered by a click, changed by keys, left and entered again:
    // the old value is the one at the first entry.
    f.cboPerson->setFocus(Qt::MouseFocusReason);
    f.cboPerson->setCurrentText("3");
    f.cboMF->setFocus(Qt::TabFocusReason);
    f.cboPerson->setFocus(Qt::BacktabFocusReason);
    f.Combo2->setFocus(Qt::TabFocusReason);
    f.cmdUpdate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 3);
    prompts.clear();
    f.cmdUpdate_Click();  // Yes, the question's default
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    const QStringList rows = test::storedRows(
        database(),
        "SELECT fldDate, fldTime, fldReference, fldModule, fldFieldName, fldDataWas, fldDateUpdate, fldUserId "
        "FROM tblDataEditReport ORDER BY AuditID",
        {}, {"fldTime"});
    const QString head = "flddate=" + variantText(QVariant(QDate(2024, 3, 30))) + " | fldtime=? | fldreference=" +
                         rcard + " | fldmodule=Registration Front | ";
    EXPECT_EQ(rows, QStringList({head + "fldfieldname=Male/Female | flddatawas=F | flddateupdate=F | flduserid=CLERK",
                                 head + "fldfieldname=Person | flddatawas=2 | flddateupdate=3 | flduserid=CLERK",
                                 head + "fldfieldname=Type of Guest | flddatawas=" + f.Combo2->currentText() +
                                     " | flddateupdate=" + f.Combo2->currentText() + " | flduserid=CLERK"}));
    const QString time = database().scalar("SELECT fldTime FROM tblDataEditReport ORDER BY AuditID").toString();
    EXPECT_TRUE(QRegularExpression("^(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9] (AM|PM)$").match(time).hasMatch()) << time.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataEditSub"), 0);
}

// Each box of Update with its words, title, icon and buttons: the refusal and
// the question carry the information icon, the confirmation none; the
// question's Enter is Yes.
TEST_F(EditStay, UpdateBoxesCarryTheirTitleIconAndButtons)
{
    addRoom(305);
    checkedIn(305);  // 03/30 to 04/02
    struct Case {
        bool booked;
        QVector<ui::ScriptedPrompter::Shown> expected;
    };
    auto box = [](QString title, QString text, ui::Icon icon, ui::Buttons buttons, ui::Answer enter) {
        ui::ScriptedPrompter::Shown s;
        s.title = title;
        s.text = text;
        s.icon = icon;
        s.buttons = buttons;
        s.defaultButton = enter;
        return s;
    };
    const std::vector<Case> cases = {
        {true,
         {box("Waring", "The room 305 is booked by (00000021-01) for the day.\nPlease Cancel/Update the reservation...",
              ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok)}},
        {false,
         {box("Mesage", "Are you sure to update the data ...!!!", ui::Icon::Information, ui::Buttons::YesNo,
              ui::Answer::Yes),
          box("Cofirmation", "Record has been updated successfully", ui::Icon::None, ui::Buttons::Ok,
              ui::Answer::Ok)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.booked ? "booked" : "free");
        database().exec("DELETE FROM reseSub");
        if (c.booked)
            addReservation(21, 1, 305, QDate(2024, 3, 31), QDate(2024, 4, 3));
        frmhotel2& f = loadForEdit(305);
        prompts.clear();
        f.cmdUpdate_Click();  // every box answered by Enter
        const auto& shown = prompts.shown();
        ASSERT_EQ(shown.size(), c.expected.size());
        for (int i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(c.expected[i].text.toStdString());
            EXPECT_EQ(shown[i].title, c.expected[i].title);
            EXPECT_EQ(shown[i].text, c.expected[i].text);
            EXPECT_EQ(shown[i].icon, c.expected[i].icon);
            EXPECT_EQ(shown[i].buttons, c.expected[i].buttons);
            EXPECT_EQ(shown[i].defaultButton, c.expected[i].defaultButton);
        }
    }
}

// The nights of an edited stay typed by the keys and the box left every way
// a clerk leaves it, then Update clicked and its question answered by Enter:
// the stay's night rows are written again whole from its dates and type, one
// per night, the departure day none, and another stay's rows stay as they were.
TEST_F(EditStay, NightsTypedAndLeftEveryWayRewriteTheStaysNightRowsWhole)
{
    addRoom(101);
    addRoom(102);
    test::openForm<frmhotel2>();
    const QString other = checkedIn(102, "OTHER");
    const QString rcard = checkedIn(101);  // 03/30 to 04/02
    auto nightRows = [this](const QString& card) {
        return test::storedRows(database(),
                                "SELECT roomtype, date, roomno, CardNo FROM tblRoomControlTARN WHERE CardNo = ? "
                                "ORDER BY date",
                                {card});
    };
    auto row = [](const QString& card, const QDate& night) {
        return "roomtype=DELUXE | date=" + variantText(QVariant(night)) + " | roomno=1 | cardno=" + card;
    };
    const QStringList othersRows = nightRows(other);
    ASSERT_EQ(othersRows.size(), 3);
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(frmhotel2&)> leave;
        QList<QDate> nights;
    };
    const QDate in(2024, 3, 30);
    const std::vector<Case> cases = {
        {"Tab", "1", [](frmhotel2& f) { QTest::keyClick(f.txtNoOfNight, Qt::Key_Tab); }, {in}},
        {"Shift+Tab", "2", [](frmhotel2& f) { QTest::keyClick(f.txtNoOfNight, Qt::Key_Backtab, Qt::ShiftModifier); },
         {in, in.addDays(1)}},
        {"Enter", "4", [](frmhotel2& f) { QTest::keyClick(f.txtNoOfNight, Qt::Key_Return); },
         {in, in.addDays(1), in.addDays(2), in.addDays(3)}},
        {"click on Update", "3", [](frmhotel2&) {}, {in, in.addDays(1), in.addDays(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& f = loadForEdit(101);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &f)
                w->close();
        f.activateWindow();
        QApplication::processEvents();
        f.txtNoOfNight->setFocus(Qt::MouseFocusReason);
        f.txtNoOfNight->selectAll();
        QTest::keyClicks(f.txtNoOfNight, c.typed);
        c.leave(f);
        QApplication::processEvents();
        prompts.clear();
        QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);  // the question answered by Enter: Yes
        QApplication::processEvents();
        ASSERT_EQ(prompts.lastText(), "Record has been updated successfully");
        QStringList expected;
        for (const QDate& night : c.nights)
            expected << row(rcard, night);
        EXPECT_EQ(nightRows(rcard), expected);
        EXPECT_EQ(nightRows(other), othersRows);
    }
}

// The list searched as a clerk searches it: the parameter picked by the keys,
// the value typed or picked by the keys, Enter or "..." to search. Found
// stays are listed in the search's form; a search that finds nothing asks
// (information icon, Yes first), Yes empties the value and goes back to
// where the value is chosen, No to Close, and either lists every stay again.
TEST_F(EditStay, TheListSearchedByTheKeysAndEachAnswerOfItsQuestion)
{
    addRoom(101, "DELUXE");
    addRoom(102, "SUITE");
    const QString a = checkedIn(101, "SMITH");
    checkedIn(102, "JONES");
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME'), ('O''HARA & SONS')");
    database().exec("UPDATE Master SET nameco = 'O''HARA & SONS', doar = ? WHERE rcard = ?", {QDate(2024, 3, 29), a});
    const QStringList all = {"101     DELUXE     5000", "102     SUITE     5000"};
    struct Case {
        const char* name;
        int parameter;  // Down presses in the parameter box from none chosen
        std::function<void(frmreglist&)> search;
        QStringList found;  // empty: nothing found, the question asked
        ui::Answer answer = ui::Answer::Yes;
    };
    auto typeAndEnter = [](const char* text) {
        return [text](frmreglist& l) {
            l.txtArea->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(l.txtArea, text);
            QTest::keyClick(l.txtArea, Qt::Key_Return);
        };
    };
    const std::vector<Case> cases = {
        {"room no. prefix", 3, typeAndEnter("10"), {"101    DELUXE    5000", "102    SUITE    5000"}},
        {"registration no. of no stay", 1, typeAndEnter("1999"), {}, ui::Answer::Yes},
        {"last name, answered No", 4, typeAndEnter("ZZZ"), {}, ui::Answer::No},
        {"company picked by the keys", 6,
         [this](frmreglist& l) {
             // "N/A" first, then every company by name.
             QStringList items;
             for (int i = 0; i < l.cboCompany->count(); ++i)
                 items << l.cboCompany->itemText(i);
             QStringList companies = {"N/A"};
             const RecordSet vendors = database().query("SELECT FullName FROM MKTVendors ORDER BY FullName");
             for (const RecordRow& r : vendors.each())
                 companies << r.text("FullName");
             EXPECT_EQ(items, companies);
             l.cboCompany->setFocus(Qt::MouseFocusReason);
             // The list opened by Alt+Down, its first entry ("N/A") taken by Enter.
             QTest::keyClick(l.cboCompany, Qt::Key_Down, Qt::AltModifier);
             QApplication::processEvents();
             QTest::keyClick(l.cboCompany->view(), Qt::Key_Home);
             QTest::keyClick(l.cboCompany->view(), Qt::Key_Return);
         },
         {"102     SUITE     5000"}},
        {"company with an apostrophe typed", 6,
         [](frmreglist& l) {
             l.cboCompany->setFocus(Qt::MouseFocusReason);
             l.cboCompany->lineEdit()->selectAll();
             QTest::keyClicks(l.cboCompany, "O'HARA & SONS");
             QTest::mouseClick(l.cmdSearch, Qt::LeftButton);
         },
         {"101     DELUXE     5000"}},
        {"the company hint searched", 6, [](frmreglist& l) { QTest::mouseClick(l.cmdSearch, Qt::LeftButton); }, {},
         ui::Answer::Yes},
        // Typed values are looked for as typed, blanks included.
        {"last name typed with a blank after it", 4, typeAndEnter("SMITH "), {}, ui::Answer::Yes},
        {"room no. typed with a blank before it", 3, typeAndEnter(" 10"), {}, ui::Answer::Yes},
        {"company typed with a blank before it", 6,
         [](frmreglist& l) {
             l.cboCompany->setFocus(Qt::MouseFocusReason);
             l.cboCompany->lineEdit()->selectAll();
             QTest::keyClicks(l.cboCompany, " O'HARA & SONS");
             QTest::mouseClick(l.cmdSearch, Qt::LeftButton);
         },
         {}, ui::Answer::Yes},
        {"arrival date", 9,
         [](frmreglist& l) {
             l.dtpArvDep->setDate(QDate(2024, 3, 29));
             l.dtpArvDep->setFocus(Qt::MouseFocusReason);
             QTest::keyClick(l.dtpArvDep, Qt::Key_Return);
         },
         {"101    DELUXE    5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool listSearch = false;
        QString valueAfter;
        QStringList linesAfter;
        // Where the focus went, read while the list is open.
        bool onParameter = false, onValue = false, onClose = false;
        prompts.clear();
        prompts.answer(c.answer);
        openList([&](frmreglist& l) {
            l.show();
            l.activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(lines(l), all);
            l.cboParameter->setFocus(Qt::MouseFocusReason);
            for (int i = 0; i < c.parameter; ++i)
                QTest::keyClick(l.cboParameter, Qt::Key_Down);
            QApplication::processEvents();
            listSearch = !l.cboCompany->isHidden();
            c.search(l);
            QApplication::processEvents();
            linesAfter = lines(l);
            valueAfter = listSearch ? l.cboCompany->currentText() : l.txtArea->text();
            QWidget* focus = QApplication::focusWidget();
            onParameter = focus == l.cboParameter;
            onValue = focus && (focus == l.cboCompany || l.cboCompany->isAncestorOf(focus));
            onClose = focus == l.cmdClose;
            l.cmdClose_Click();
        });
        QVector<ui::ScriptedPrompter::Shown> boxes;
        for (const auto& s : prompts.shown())
            if (s.kind == QLatin1String("message"))
                boxes << s;
        if (!c.found.isEmpty()) {
            EXPECT_EQ(linesAfter, c.found);
            EXPECT_TRUE(boxes.isEmpty()) << shownMessagesOf(prompts).join("|").toStdString();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        const auto& box = boxes.first();
        EXPECT_EQ(box.text, "Sorry Record Not Foud, Continue ?.");
        EXPECT_EQ(box.title, "Message");
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(box.defaultButton, ui::Answer::Yes);
        EXPECT_EQ(linesAfter, all);
        if (c.answer == ui::Answer::No) {
            EXPECT_TRUE(onClose);
        } else {
            EXPECT_EQ(valueAfter, "");
            EXPECT_TRUE(listSearch ? onValue : onParameter);
        }
    }
}

// With no stay in house the list opens empty and says so; a search then finds
// nothing, asks, and the reload of every stay says it in its own words.
TEST_F(EditStay, WithNoStayInHouseTheListSaysSoAtOpeningAndAtTheReload)
{
    QStringList linesAfter;
    openList([&](frmreglist& l) {
        l.show();
        l.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(l.List1->count(), 0);
        l.cboParameter->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 4; ++i)  // "Last Name"
            QTest::keyClick(l.cboParameter, Qt::Key_Down);
        l.txtArea->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(l.txtArea, "SMITH");
        QTest::keyClick(l.txtArea, Qt::Key_Return);  // the question answered by Enter: Yes
        linesAfter = lines(l);
        l.cmdClose_Click();
    });
    QStringList boxes;
    for (const auto& s : prompts.shown())
        if (s.kind == QLatin1String("message"))
            boxes << QStringLiteral("%1: %2 (%3)").arg(s.title, s.text).arg(int(s.icon));
    const QString info = QString::number(int(ui::Icon::Information));
    EXPECT_EQ(boxes, (QStringList{"Message: Sorry No Record... (" + info + ")",
                                  "Message: Sorry Record Not Foud, Continue ?. (" + info + ")",
                                  "Message: Sorry No Record (" + info + ")"}));
    EXPECT_TRUE(linesAfter.isEmpty());
}

// The update's log rows come in caption order on both databases, a caption's
// capitals and small letters taken alike: "No of Night" before "No Post",
// "Person" after them.
TEST_F(EditStay, TheLogRowsOfAnUpdateComeInCaptionOrder)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.cboPerson_GotFocus();
    f.chkNoPost->click();
    f.txtNoOfNight_GotFocus();
    f.cboMF_GotFocus();
    prompts.clear();
    f.cmdUpdate_Click();  // Yes to the question (the default answer)
    ASSERT_TRUE(prompts.texts().contains("Record has been updated successfully"))
        << prompts.texts().join('|').toStdString();
    QStringList names;
    const RecordSet log = database().query("SELECT fldFieldName FROM tblDataEditReport ORDER BY AuditID");
    for (int i = 0; i < log.rowCount(); ++i)
        names << log.row(i).text(QStringLiteral("fldFieldName"));
    EXPECT_EQ(names, QStringList({"Male/Female", "No of Night", "No Post", "Person"}));
}

// The cancel clicked as the clerk clicks it: charges and payments each round
// to the whole Taka, a half to the even one, before they are weighed; a
// refusal is a critical warning; the login prompt has its title; the
// cancel's audit row is read back whole.
TEST_F(CancelCheckIn, TheClickedCancelWeighsWholeTakaAndWritesItsAuditRowWhole)
{
    addRoom(101);
    test::openForm<frmhotel2>();
    const QString rcard = checkedIn(101);
    const struct {
        const char* charge;
        const char* paid;
        const char* refusal;  // null: the prompt comes
    } cases[] = {
        {"1001.5", "1000", "Your Payment Not Recived For Room No 101 Balance is= 2"},  // 1001.5 -> 1002
        {"1000", "1002.5", "Guest Have a Refund For Room No: 101 Amount is= 2"},      // 1002.5 -> 1002
        {"1000.5", "999.5", nullptr},                                               // 1000 and 1000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.charge) + " against " + c.paid);
        seed("DELETE FROM s1");
        qint64 id = 0;
        for (const auto& [charge, paid, scode] : {std::tuple{c.charge, "0", "SR001"}, std::tuple{"0", c.paid, "SP004"}})
            seed("INSERT INTO s1(itemid, date, billno, roomno, ammount, credit, service, tax, close, scode) "
                 "VALUES(?, ?, ?, 101, ?, ?, 0, 0, 0, ?)",
                 {++id, QDate(2024, 3, 30), rcard, Money::parse(QString::fromLatin1(charge))->toSql(),
                  Money::parse(QString::fromLatin1(paid))->toSql(), QString::fromLatin1(scode)});
        frmhotel2& f = loadForEdit(101);
        ASSERT_FALSE(f.cmdCheckInCancle->isHidden());
        prompts.clear();
        if (!c.refusal)
            prompts.type("clerk");
        QTest::mouseClick(f.cmdCheckInCancle, Qt::LeftButton);
        ASSERT_EQ(prompts.shown().size(), 1);
        const ui::ScriptedPrompter::Shown said = prompts.shown()[0];
        if (c.refusal) {
            EXPECT_EQ(said.text, c.refusal);
            EXPECT_EQ(said.title, "Warning");
            EXPECT_EQ(said.icon, ui::Icon::Critical);
            EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 1);
            f.cmdCancel_Click();
            continue;
        }
        EXPECT_EQ(said.kind, "input");
        EXPECT_EQ(said.text, "Please enter your (Login Id) to cancel the CheckIn ");
        EXPECT_EQ(said.title, "CheckIn cancel method");
    }
    EXPECT_EQ(database().scalar("SELECT gust FROM Master WHERE rcard = ?", {rcard}).toInt(), 0);
    RecordSet audit = database().query("SELECT * FROM tblAudit WHERE fldAction LIKE 'Cancle%'");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "Registration Form");
    EXPECT_EQ(audit.text("fldAction"), "Cancle a registration, Guest Type: WALK-IN, Room No-101");
    EXPECT_EQ(audit.text("fldWhat"), "Reg No-" + rcard + ", Taka-5000, Guest Name: JOHN SMITH");
    EXPECT_EQ(audit.date("fldDate"), QDate(2024, 3, 30));
    EXPECT_EQ(audit.text("fldUser"), "CLERK");
    EXPECT_TRUE(QLocale::c().toTime(audit.text("fldTime"), QStringLiteral("h:mm:ss AP")).isValid())
        << audit.text("fldTime").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
}

// Without a stay called, the cancel says so as an information warning and
// empties the form, the focus on "Registration List".
TEST_F(CancelCheckIn, WithoutACardNumberTheWarningIsAnInformation)
{
    frmhotel2& f = form<frmhotel2>();
    f.cmdCheckInCancle_Click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
}

// In edit mode the service charge and VAT boxes, entered, log their earlier
// percentages, and "Seg." logs the Taka it took the taxes out of.
TEST_F(EditStay, TheServiceVatAndSegregationAreLoggedWithTheirEarlierValues)
{
    addRoom(101);
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    f.cmdRoomRantModify_Click();
    f.rateField_GotFocus(f.txtService);
    f.rateField_GotFocus(f.txtTax);
    f.txtBanglaTaka->setText("5000");
    f.cmdSec_Click();
    f.cmdUpdate_Click();
    RecordSet log = database().query("SELECT fldFieldName, fldDataWas FROM tblDataEditReport ORDER BY fldFieldName");
    QStringList rows;
    for (; !log.eof(); log.moveNext())
        rows << log.text("fldFieldName") + " = " + log.text("fldDataWas");
    EXPECT_EQ(rows, (QStringList{"Govt. VAT = 15", "Segregation = 5000", "Service Charge = 10"}));
}

// In edit mode the travel-agency tick logs the stay's stored value, not the
// box's state after the click, and the drop list logs its text as entered.
TEST_F(EditStay, TheTravelAgencyTickAndTheDropLogTheStaysOwnValues)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    database().exec("UPDATE Master SET TravelAgency = 1, PickupDrop = 'YES' WHERE rcard = ?", {rcard});
    frmhotel2& f = loadForEdit(101);
    ASSERT_EQ(f.cboDrop->currentText(), "YES");
    f.chkTravelAgency->click();  // unticked
    f.chkTravelAgency->click();  // ticked again: the first value stays
    f.cboDrop_GotFocus();
    f.cmdUpdate_Click();
    RecordSet log = database().query("SELECT fldFieldName, fldDataWas FROM tblDataEditReport ORDER BY fldFieldName");
    QStringList rows;
    for (; !log.eof(); log.moveNext())
        rows << log.text("fldFieldName") + " = " + log.text("fldDataWas");
    EXPECT_EQ(rows, (QStringList{"Drop = YES", "Travel Agent = 1"}));
}

// Update with two guests of the room in house, the travel-agency box ticked
// and the no-posting box greyed: the stay row and both guest rows, read back
// whole, change in the columns the edit writes and no other; the travel
// agency, reference, no-posting mark and US$ rent go to the stay alone, and a
// greyed box keeps the mark the stay had.
TEST_F(EditStay, UpdateWritesTheStayAndEveryGuestOfTheRoomColumnByColumn)
{
    addRoom(101);
    const QString rcard = checkedIn(101);
    Database& d = database();
    d.exec("UPDATE Master SET NoPost = 1, TravelAgency = 0 WHERE rcard = ?", {rcard});
    d.exec("INSERT INTO MasterSub(rcard, roomno, gust, NewRegNo, lname) VALUES(?, 101, 1, '000000000099', 'DOE')",
           {rcard});
    const QString stayRead = "SELECT * FROM Master WHERE rcard = ?";
    const QString guestsRead = "SELECT * FROM MasterSub WHERE roomno = 101 ORDER BY NewRegNo";
    frmhotel2& f = loadForEdit(101);
    const QStringList stayBefore = test::storedRows(d, stayRead, {rcard});
    const QStringList guestsBefore = test::storedRows(d, guestsRead);
    ASSERT_EQ(guestsBefore.size(), 2);

    f.chkTravelAgency->setCheckState(Qt::Checked);
    f.chkNoPost->setCheckState(Qt::PartiallyChecked);
    f.txt1[28]->clear();
    QTest::keyClicks(f.txt1[28], "  LATE CHECK OUT  ");
    f.txt1[22]->setText("4500");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    f.dtpCheckOutTime->setTime(QTime(14, 30));
    prompts.clear();
    f.cmdUpdate_Click();  // Yes, by Enter
    ASSERT_EQ(prompts.lastText(), "Record has been updated successfully");

    const QStringList stayAfter = test::storedRows(d, stayRead, {rcard});
    const QStringList guestsAfter = test::storedRows(d, guestsRead);
    ASSERT_EQ(stayAfter.size(), 1);
    ASSERT_EQ(guestsAfter.size(), 2);
    // The times as the check-out time box writes them, trimmed.
    const QStringList written = {"tod=12:00:00 PM -> 2:30:00 PM", "taka=5000 -> 4500", "gtype=WALK-IN -> COMPLIMENTARY"};
    // 4500 Taka at the day's 72 Taka to the dollar; the no-posting mark
    // stays 1 under the greyed box.
    EXPECT_EQ(test::changedColumns(stayBefore[0], stayAfter[0]),
              QStringList({written[0], written[1], written[2], "checko=0 -> 62.5", "remarks= -> LATE CHECK OUT",
                           "travelagency=0 -> 1", "checkoutby=N/A -> CLERK"}));
    EXPECT_EQ(test::changedColumns(guestsBefore[0], guestsAfter[0]),
              QStringList({written[0], written[1], written[2], "remarks= -> LATE CHECK OUT", "checkoutby=N/A -> CLERK"}));
    // The second guest takes every value the stay and its guests share, and
    // none of the stay's own (travel agency, reference, no posting, US$ rent).
    EXPECT_EQ(test::changedColumns(guestsBefore[1], guestsAfter[1]),
              QStringList({"nameco=NULL -> N/A", "local=NULL -> N/A", "dod=NULL -> " + variantText(QVariant(QDate(2024, 4, 2))),
                           "tod=NULL -> 2:30:00 PM", "person=NULL -> 2", "room=NULL -> DELUXE", "rate=NULL -> 62.5",
                           "dis=NULL -> 0", "discount=NULL -> 0", "taka=NULL -> 4500", "gtype=NULL -> COMPLIMENTARY",
                           "remarks=NULL -> LATE CHECK OUT", "extra=NULL -> 0", "payment=NULL -> 0",
                           "no_of_night=NULL -> 3", "service=NULL -> 10", "tax=NULL -> 15", "checkoutby=NULL -> CLERK"}));
}

// No to the update's question: not a row of the tables the update writes has
// changed, and the form stays in edit mode.
TEST_F(EditStay, NoToTheUpdatesQuestionLeavesEveryTableAsItWas)
{
    addRoom(101);
    checkedIn(101);
    const QStringList tables = {"Master", "MasterSub", "rlist", "tblRoomControlTARN", "tblRaseControl",
                                "GroupMaster", "GroupDetails", "tblAudit", "tblDataEditReport"};
    auto snapshot = [&] {
        QStringList all;
        for (const QString& t : tables)
            all << test::storedRows(database(), "SELECT * FROM " + t);
        return all;
    };
    frmhotel2& f = loadForEdit(101);
    f.txtNoOfNight->setText("5");
    f.txtNoOfNight_LostFocus();
    f.txt1[22]->setText("4500");
    f.Combo2->setCurrentText("COMPLIMENTARY");
    const QStringList before = snapshot();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to update the data ...!!!"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());  // still in edit mode
}

// The texts the edit log and the cancel's audit row store go in without the
// blanks at their ends: a rent typed with blanks before the segregation is
// logged as the number, and a last name typed with a trailing blank ends the
// cancel's detail text without it.
TEST_F(CancelCheckIn, TheLogAndTheCancelsAuditStoreTheirTextsWithoutTheBlanksAtTheirEnds)
{
    addRoom(101);
    const struct {
        const char* what;
        std::function<void(frmhotel2&)> keys;
        const char* read;
        std::function<QString(const QString&)> expected;
    } cases[] = {
        {"the segregation's earlier rent",
         [](frmhotel2& f) {
             QTest::mouseClick(f.cmdRoomRantModify, Qt::LeftButton);
             f.txtBanglaTaka->setFocus(Qt::MouseFocusReason);
             QTest::keyClick(f.txtBanglaTaka, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f.txtBanglaTaka, QStringLiteral("  5000 "));
             QTest::mouseClick(f.cmdSec, Qt::LeftButton);
             QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);  // Yes, the question's default
         },
         "SELECT fldDataWas FROM tblDataEditReport WHERE fldFieldName = 'Segregation'",
         [](const QString&) { return QStringLiteral("5000"); }},
        {"the cancel's detail text ending in the last name",
         [this](frmhotel2& f) {
             f.txt1[0]->setFocus(Qt::MouseFocusReason);
             QTest::keyClick(f.txt1[0], Qt::Key_End);
             QTest::keyClicks(f.txt1[0], QStringLiteral("  "));
             prompts.type("clerk");
             QTest::mouseClick(f.cmdCheckInCancle, Qt::LeftButton);
         },
         "SELECT fldWhat FROM tblAudit WHERE fldAction LIKE 'Cancle%'",
         [](const QString& rcard) { return "Reg No-" + rcard + ", Taka-5000, Guest Name: JOHN SMITH"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seed("DELETE FROM tblDataEditReport");
        test::openForm<frmhotel2>();
        const QString rcard = checkedIn(101);
        frmhotel2& f = loadForEdit(101);
        ASSERT_TRUE(f.isVisible());
        // The card the check-in printed is closed, as the clerk closes it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &f)
                w->close();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        test::settle();
        prompts.clear();
        c.keys(f);
        test::settle();
        EXPECT_EQ(database().scalar(QString::fromLatin1(c.read)).toString(), c.expected(rcard))
            << prompts.texts().join(" | ").toStdString();
        f.cmdCancel_Click();
        seed("UPDATE Master SET gust = 0");
        seed("UPDATE rlist SET gust = 0, status = 'Ok'");
    }
}

// The departure entered by the keys logs its day as the stay had it and, at
// Update, the day typed, both as day, month name and year.
TEST_F(EditStay, TheCheckOutDateEnteredByTheKeysIsLoggedAsDayMonthNameAndYear)
{
    addRoom(101);
    test::openForm<frmhotel2>();
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &f)
            w->close();
    f.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(f.DTPickerDeparture->date(), QDate(2024, 4, 2));
    f.DTPickerDeparture->setFocus(Qt::TabFocusReason);
    f.DTPickerDeparture->setDate(QDate(2024, 4, 3));
    f.DTPickerDeparture->setFocus(Qt::OtherFocusReason);  // entered again: the first value stays
    QTest::keyClick(f.DTPickerDeparture, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.txtNoOfNight->text(), "4");
    prompts.clear();
    f.cmdUpdate_Click();  // Yes, the question's default
    ASSERT_EQ(prompts.lastText(), "Record has been updated successfully") << prompts.texts().join('|').toStdString();
    EXPECT_EQ(test::storedRows(database(), "SELECT fldFieldName, fldDataWas, fldDateUpdate FROM tblDataEditReport"),
              QStringList{"fldfieldname=Check Out Date | flddatawas=02-Apr-2024 | flddateupdate=03-Apr-2024"});
}

// "RM. Change" pressed in edit mode logs the room the stay had before the
// room change window opens; Update logs the room the form shows then.
TEST_F(EditStay, TheRoomChangeButtonLogsTheRoomBeforeItsWindowOpens)
{
    addRoom(101);
    checkedIn(101);
    frmhotel2& f = loadForEdit(101);
    QTest::mouseClick(f.cmdchange, Qt::LeftButton);
    QWidget* change = windows::instanceOf(QStringLiteral("frmRoomChange"));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(test::storedRows(database(), "SELECT fldFieldName, fldDataWas, fldDateUpdate FROM tblDataEditSub"),
              QStringList{"fldfieldname=Room Change | flddatawas=101 | flddateupdate="});
    change->close();
    QApplication::processEvents();
    prompts.clear();
    f.cmdUpdate_Click();  // Yes, the question's default
    ASSERT_EQ(prompts.lastText(), "Record has been updated successfully") << prompts.texts().join('|').toStdString();
    EXPECT_EQ(test::storedRows(database(), "SELECT fldFieldName, fldDataWas, fldDateUpdate FROM tblDataEditReport"),
              QStringList{"fldfieldname=Room Change | flddatawas=101 | flddateupdate=101"});
}
