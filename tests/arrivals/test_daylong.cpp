// Day-use packages: the booking sheet's save on the safe numbering, its
// refusals and buttons, and the two reports.

#include "arrivals/daylong.h"
#include "arrivals/windows/frmdaylongmain.h"
#include "arrivals/windows/frmdaylongreport.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "frontoffice/fofixture.h"
#include "support/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

using namespace hotel;
using namespace hotel::arrivals;

namespace {

// Follows a day-use booking from its save into tblDaylongRecord, through the entry sheet, to the
// two printed reports. Some tests call saveDaylong directly with the bookings built here, while
// others drive the forms by their handlers or by real clicks and keys, then read the stored row
// back. The individual report also copies its booking into tblDaylongMain under the workstation's
// name, so those tests count rows there as well. Report checks look at the last request and the
// last document, which means a preview has to run before either is read.
class Daylong : public FrontOfficeTest {
protected:
    void TearDown() override
    {
        // Windows opened by a test are unloaded first, so none of them is still loaded while the
        // base fixture tears down.
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
    // Builds a same-day visit from 10:00 to 18:00. The default name carries outer blanks and an
    // apostrophe, so one save exercises both trimming and quoting. The meal times are not set,
    // which lets a test see what an untouched time is stored as.
    DaylongBooking booking(const QDate& day, const QString& name = QStringLiteral("  O'HARA PARTY "))
    {
        DaylongBooking b;
        b.booked = QDate(2024, 3, 20);
        b.typeOfVisit = "National";
        b.checkIn = day;
        b.checkInTime = QTime(10, 0);
        b.checkOut = day;
        b.checkOutTime = QTime(18, 0);
        b.name = name;
        b.guests = "25";
        return b;
    }
    QString formula(const char* name)
    {
        // Reads the formulas of the most recent report request, so the value belongs to whichever
        // preview ran last.
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    }
};

}  // namespace

TEST_F(Daylong, ASaveDrawsTheNextNumberAndStoresTheTextsTrimmed)
{
    // Asking for the next number does not use it up: this call gives 1, and the save below still
    // gets 1.
    EXPECT_EQ(nextDaylongId(database()), 1);
    const DaylongResult first = saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30)));
    ASSERT_EQ(first.kind, DaylongResult::Saved);
    EXPECT_EQ(first.dayId, 1);
    // Another workstation saved after New showed 2: the save takes the next free number.
    database().exec("INSERT INTO tblDaylongRecord(fldDayID) VALUES(2)");
    // Rows 1 and 2 exist by now, the second inserted without saveDaylong, so the number has to
    // come from the table as it stands at the save.
    EXPECT_EQ(saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30))).dayId, 3);
    RecordSet r = database().query("SELECT fldNameOfGuest, fldCheckInTime, fldBreakfastTime, tblUserID, "
                                   "fldCheckInDate FROM tblDaylongRecord WHERE fldDayID = 1");
    EXPECT_EQ(r.text(0), "O'HARA PARTY");
    EXPECT_EQ(r.text(1), "10:00:00");
    EXPECT_EQ(r.text(2), "00:00:00");  // a time left untouched
    EXPECT_EQ(r.text(3), "CLERK");
    EXPECT_EQ(r.date(4), QDate(2024, 3, 30));
}

// The sheet checks nothing: a check-out before the check-in, a number of
// guests that is no number and a booking date in the past are stored as typed.
TEST_F(Daylong, WhatTheSheetDoesNotCheckIsStoredAsTyped)
{
    DaylongBooking b = booking(QDate(2024, 3, 30));
    // The first booking leaves on 29 March although it arrives on the 30th, so the dates alone are
    // in the wrong order.
    b.checkOut = QDate(2024, 3, 29);
    b.booked = QDate(2023, 1, 5);
    b.guests = "about 20";
    EXPECT_EQ(saveDaylong(database(), clerk(), b).dayId, 1);
    // The second booking has equal dates, and only the times are reversed: out at 09:00, in at
    // 10:00.
    b.checkOut = QDate(2024, 3, 30);
    b.checkOutTime = QTime(9, 0);
    EXPECT_EQ(saveDaylong(database(), clerk(), b).dayId, 2);
    RecordSet r = database().query("SELECT fldCheckInDate, fldCheckOutDate, fldCheckOutTime, fldNoOfGuests, "
                                   "fldDateOfBooking FROM tblDaylongRecord ORDER BY fldDayID");
    ASSERT_EQ(r.rowCount(), 2);
    // The rows are sorted by number, so the cursor stands on booking 1 until moveNext takes it to
    // booking 2.
    EXPECT_EQ(r.date("fldCheckOutDate"), QDate(2024, 3, 29));
    EXPECT_EQ(r.text("fldCheckOutTime"), "18:00:00");
    EXPECT_EQ(r.text("fldNoOfGuests"), "about 20");
    EXPECT_EQ(r.date("fldDateOfBooking"), QDate(2023, 1, 5));
    r.moveNext();
    EXPECT_EQ(r.date("fldCheckInDate"), QDate(2024, 3, 30));
    EXPECT_EQ(r.date("fldCheckOutDate"), QDate(2024, 3, 30));
    EXPECT_EQ(r.text("fldCheckOutTime"), "09:00:00");
}

TEST_F(Daylong, TheSheetSavesOnceAfterEachNew)
{
    frmDaylongMain& f = hotel::test::openForm<frmDaylongMain>();
    // Before New the sheet is locked and cannot be saved. New opens it, and a successful save
    // locks it again.
    EXPECT_FALSE(f.FrameMain->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.cboCompany->itemText(0), "N/A");
    EXPECT_EQ(f.cboCountry->itemText(0), "N/A");
    f.cmdNew_Click();
    EXPECT_TRUE(f.FrameMain->isEnabled());
    EXPECT_EQ(f.txtDaylongID->text(), "1");
    EXPECT_EQ(f.dtpCheckIn->date(), QDate(2024, 3, 30));
    // A lunch time nobody touches starts at midnight, which is why such times are stored as
    // 00:00:00.
    EXPECT_EQ(f.tmLunch->time(), QTime(0, 0));
    f.txtNameOfGuest->setText("RAHIM");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved ...!!!"});
    // After the save the number falls back to 0 and the frame locks, but the guest's name stays
    // readable until the next entry.
    EXPECT_EQ(f.txtDaylongID->text(), "0");
    EXPECT_FALSE(f.FrameMain->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());  // a second press cannot store it again
    EXPECT_EQ(f.txtNameOfGuest->text(), "RAHIM");
    // The company and country lists offer "N/A" first but choose nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongRecord WHERE fldCountry = '' AND fldCompanyInformation = ''"), 1);
    f.cmdNew_Click();
    EXPECT_EQ(f.txtDaylongID->text(), "2");
    // One day before the check-in: the form, like saveDaylong itself, stores this without a
    // warning.
    f.dtpCheckOut->setDate(QDate(2024, 3, 29));
    // The recorded prompts add up over the test, so they are emptied to let the next comparison
    // expect exactly one message.
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongRecord WHERE fldDayID = 2 AND fldCheckOutDate = ?",
                    {QDate(2024, 3, 29)}),
              1);
}

TEST_F(Daylong, TheDateWiseReportTakesBothEndsAndTheLastDate)
{
    // Two bookings on neighbouring days, so a period of one day must show one of them and leave
    // out the other.
    saveDaylong(database(), clerk(), booking(QDate(2024, 3, 29), "YESTERDAY"));
    saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30), "TODAY"));
    frmDaylongReport& f = hotel::test::openForm<frmDaylongReport>();
    EXPECT_TRUE(f.OptDateWise->isChecked());
    EXPECT_EQ(f.date1->date(), QDate(2024, 3, 30));
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptDaylongDateWise.rpt");
    // Both ends are the same day and both count: 30-Mar to 30-Mar still prints the booking of the
    // 30th.
    EXPECT_EQ(formula("forTitle"), "From 30-Mar-2024 To 30-Mar-2024");
    EXPECT_TRUE(report::lastDocument().text().contains("TODAY"));
    EXPECT_FALSE(report::lastDocument().text().contains("YESTERDAY"));
    // Last Date moves both ends back from 30 to 29 March, as the title of the next preview shows.
    f.cmdLastDate_Click();
    f.cmdpreview_Click();
    EXPECT_EQ(formula("forTitle"), "From 29-Mar-2024 To 29-Mar-2024");
    EXPECT_TRUE(report::lastDocument().text().contains("YESTERDAY"));
}

TEST_F(Daylong, TheIndividualReportCopiesTheBookingIntoThisWorkstationsRows)
{
    saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30), "FIRST"));
    saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30), "SECOND"));
    // The doubled apostrophe is SQL quoting, so the stored name is O'NEIL with a blank at either
    // end of the whole text. The report's user name is expected without those blanks.
    database().exec("UPDATE tblUser SET user_name = ' CLERK O''NEIL ', designation = 'Clerk' WHERE user_id = 'CLERK'");
    frmDaylongReport& f = hotel::test::openForm<frmDaylongReport>();
    f.optIndividual->setChecked(true);
    // setChecked does not emit clicked, so the option's handler is called by hand, as a real click
    // would run it.
    f.optIndividual_Click();
    f.cmdpreview_Click();  // no number: nothing at all
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongMain"), 0);

    // The name is set after the form was opened, yet the rows counted at the end belong to WS-A,
    // so the form must use the workstation current at the preview.
    database().setWorkstation("WS-A");
    // The number is read whole: what only begins with a booking's number
    // ("2a" would be booking 2), a fraction and no number are refused naming
    // the box, the text kept for the clerk to correct, nothing copied.
    const QString daylongRefusal =
        numberRefusal(QStringLiteral("Daylong No"), NumberRange::from(Money::fromTaka(1), Money::fromTaka(999999999999), 0));
    // The range starts at 1 and allows no decimals: "0" and "-2" lie below it, "2.5" has a
    // fraction, and "abc" and "2a" are not whole numbers at all.
    for (const char* none : {"abc", "2.5", "2a", "0", "-2"}) {
        SCOPED_TRACE(none);
        f.txtDaylongNo->clear();
        // Typed key by key, so the later comparison of the box also proves that no character was
        // dropped on the way in.
        QTest::keyClicks(f.txtDaylongNo, QString::fromLatin1(none));
        prompts.clear();
        f.cmdpreview_Click();
        EXPECT_EQ(prompts.texts(), QStringList{daylongRefusal});
        EXPECT_EQ(f.txtDaylongNo->text(), QString::fromLatin1(none));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongMain"), 0);
    }
    prompts.clear();
    f.txtDaylongNo->clear();
    QTest::keyClicks(f.txtDaylongNo, QStringLiteral("2"));
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptDaylong.rpt");
    EXPECT_EQ(formula("forUserName"), "CLERK O'NEIL");
    EXPECT_TRUE(report::lastDocument().text().contains("SECOND"));
    database().setWorkstation("WS-B");
    // A leading blank is accepted: " 1" finds booking 1. WS-A's copy of booking 2 is still in the
    // table, and it must not show up in WS-B's report.
    f.txtDaylongNo->setText(" 1");
    f.cmdpreview_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("FIRST"));
    EXPECT_FALSE(report::lastDocument().text().contains("SECOND"));
    // The preview at WS-B replaced nothing of WS-A's, so two desks can print different bookings
    // without disturbing each other.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongMain WHERE fldWorkstation = 'WS-A' AND fldDayID = 2"), 1);

    f.OptDateWise->setChecked(true);
    f.OptDateWise_Click();
    EXPECT_TRUE(f.txtDaylongNo->text().isEmpty());
}

// The form as a clerk works it with clicks and keys: the options, the
// number box, the dates and Preview.
TEST_F(Daylong, TheReportsFormByClicksAndKeys)
{
    // Seven bookings make 7 the last number that exists and 8 a valid number with no booking
    // behind it.
    for (int i = 1; i <= 7; ++i)
        saveDaylong(database(), clerk(), booking(QDate(2024, 3, 30), QStringLiteral("GUEST%1").arg(i)));
    frmDaylongReport& f = hotel::test::openForm<frmDaylongReport>();
    // Qt reports keyboard focus only within the active window, so the hasFocus checks below depend
    // on this call.
    QApplication::setActiveWindow(f.window());
    // A radio button reacts only over its indicator and text, so the click lands near the left
    // edge instead of at the centre, which may be empty space in a wide button.
    auto click = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    auto printed = [] { return report::lastDocument().text(); };

    click(f.optIndividual);
    EXPECT_TRUE(f.txtDaylongNo->hasFocus());
    struct Case {
        const char* typed;
        const char* shows;  // "" for an empty report; nullptr: refused, no report (after "8")
    } cases[] = {{"7", "GUEST7"}, {"8", ""}, {"7a", nullptr}, {"abc", nullptr}};
    // The order of the cases matters. "7" leaves one copied row and "8" clears it without adding
    // another, so the zero count after each refused text shows that the refusal copied nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.txtDaylongNo->clear();
        QTest::keyClicks(f.txtDaylongNo, QString::fromLatin1(c.typed));
        prompts.clear();
        click(f.cmdpreview);
        // This tests the pointer and not the text, so the empty string of case "8" goes on to the
        // report checks.
        if (!c.shows) {
            ASSERT_EQ(prompts.texts().size(), 1);
            EXPECT_TRUE(prompts.texts().front().startsWith(QStringLiteral("Daylong No "))) << prompts.texts().front().toStdString();
            // The click went to Preview, so the refusal itself must have brought the cursor back
            // to the number.
            EXPECT_TRUE(f.txtDaylongNo->hasFocus());
            // After booking 8's empty report: a refused text copies nothing.
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongMain"), 0);
            continue;
        }
        EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_EQ(report::lastRequest().templateName, "rptDaylong.rpt");
        // The first character decides the count: "GUEST7" expects one row, and the empty string's
        // terminating zero expects none.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaylongMain"), *c.shows ? 1 : 0);
        // Each of the seven names is checked both ways: for "7" only GUEST7 may be printed, for
        // "8" none may.
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(printed().contains(QStringLiteral("GUEST%1").arg(i)), c.shows == QStringLiteral("GUEST%1").arg(i));
    }

    // The date-wise option empties the number; back on the individual one
    // the box stays empty with the cursor in it.
    click(f.OptDateWise);
    EXPECT_TRUE(f.txtDaylongNo->text().isEmpty());
    click(f.optIndividual);
    EXPECT_TRUE(f.txtDaylongNo->text().isEmpty());
    EXPECT_TRUE(f.txtDaylongNo->hasFocus());

    // A number typed after choosing the date-wise option is ignored.
    click(f.OptDateWise);
    QTest::keyClicks(f.txtDaylongNo, QStringLiteral("3"));
    click(f.cmdpreview);
    EXPECT_EQ(report::lastRequest().templateName, "rptDaylongDateWise.rpt");
    // All seven bookings check in on the day both date boxes hold, so the first and the last must
    // be there although 3 was typed.
    EXPECT_TRUE(printed().contains("GUEST1") && printed().contains("GUEST7"));

    // A first date after the last: an empty report titled as chosen.
    f.date1->setDate(QDate(2024, 3, 31));
    click(f.cmdpreview);
    EXPECT_EQ(formula("forTitle"), "From 31-Mar-2024 To 30-Mar-2024");
    EXPECT_FALSE(printed().contains("GUEST"));
}

TEST_F(Daylong, TheSheetsCaptions)
{
    frmDaylongMain& f = hotel::test::openForm<frmDaylongMain>();
    hotel::test::expectCaptions(&f, {
        {"", "Daylong Entry"},
        {"", "New Profile"},
        {"", "Booking Information"},
        {"", "Daylong ID:"},
        {"", "Date of Booking"},
        {"", "Type of Visit"},
        {"", "Check-In Date"},
        {"", "Check-In Time"},
        {"", "Check-Out Date"},
        {"", "Check-Out Time"},
        {"", "Venue Details"},
        {"", "No. of Guests"},
        {"", "Name of Guest"},
        {"", "Country"},
        {"", "Passport/NID"},
        {"", "Company Information"},
        {"", "Billing to (* or Write) (Cash/Credit Card/ Company Credit)"},
        {"", "Package Ostri Daylong"},
        {"", "Rooms"},
        {"", "Breakfast  Time & Details"},
        {"", "Lunch  Time & Details"},
        {"", "Snacks  Time & Details"},
        {"", "Dinner  Time & Details"},
        {"", "Payment"},
        {"", "Others"},
        {"", "Remarks"},
        {"", "&New"},
        {"", "&Save"},
        {"", "&Update"},
        {"", "&Refresh"},
        {"", "&Close"},
        {"", "&Reporting"},
    });
    // The type of visit opens on an entry, unlike the company and country lists, which open with
    // nothing chosen.
    EXPECT_EQ(f.cboTypeOfVisit->currentText(), "National");
    EXPECT_EQ(f.dtpDOB->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.tmCheckInTime->displayFormat(), "HH:mm:ss");
}

// The sheet as a clerk fills it from the keys: Alt+N, a value and Enter in
// every box along its chain, Enter in the remarks to Save, Space on it; the
// row read whole. Before New, Refresh empties the boxes and leaves the frame
// locked.
TEST_F(Daylong, TheSheetFilledFromTheKeysIsStoredWhole)
{
    // The company has a row before the sheet opens, while this test adds none for the country
    // ATLANTIS typed later. Both are expected in the booking as typed.
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME TRAVEL')");
    frmDaylongMain& f = hotel::test::openForm<frmDaylongMain>();
    f.show();
    QApplication::setActiveWindow(f.window());
    EXPECT_EQ(f.cboTypeOfVisit->currentText(), "National");
    f.txtVenue->setText("old");
    // The alt helper sends its key to the widget that has the focus, so some widget must hold it
    // first.
    f.cmdNew->setFocus();
    auto alt = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a mnemonic clicks its button animated
    };
    QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);  // Alt+R is Reporting's as well
    EXPECT_TRUE(f.txtVenue->text().isEmpty());
    EXPECT_FALSE(f.FrameMain->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());

    alt(Qt::Key_N);
    // New has to put the cursor into the booking date. The helpers below type wherever the focus
    // is, so the test stops here if it is elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), f.dtpDOB);
    EXPECT_EQ(f.txtDaylongID->text(), "1");
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); };
    enter();  // the booking date as it stands: the business date
    ASSERT_TRUE(f.cboTypeOfVisit->hasFocus());
    // Typing replaces the preset "National", and the outer blanks are gone in the stored row,
    // which reads "Foreign".
    type("  Foreign ");
    // Each entry names the box the next Enter must reach and what is then typed there. The first
    // Enter therefore leaves the type of visit.
    const struct {
        QWidget* next;
        const char* typed;  // nullptr: a picker left as it is
    } chain[] = {
        {f.dtpCheckIn, nullptr},     {f.tmCheckInTime, nullptr}, {f.dtpCheckOut, nullptr},
        {f.tmCheckOutTime, nullptr}, {f.txtVenue, " Pool Side "}, {f.txtNoOfGuests, "about 20"},
        {f.txtNameOfGuest, " O'HARA PARTY "}, {f.cboCountry, "ATLANTIS"}, {f.txtPassportNID, "NID-7"},
        {f.cboCompany, "ACME TRAVEL"}, {f.txtBillingTo, "Cash"}, {f.txtOstriDayLong, "Gold day"},
        {f.txtRooms, "2"},           {f.tmBreakfast, nullptr},   {f.txtBreakfast, "eggs"},
        {f.tmLunch, nullptr},        {f.txtLunch, "rice"},       {f.tmSnacks, nullptr},
        {f.txtSnacks, "tea"},        {f.tmDinner, nullptr},      {f.txtDinner, "fish"},
        {f.txtPayment, "paid"},      {f.txtOthers, "-"},         {f.txtRemarks, "it's fine"},
    };
    for (const auto& step : chain) {
        SCOPED_TRACE(step.next->objectName().toStdString());
        enter();
        // Stops at the first wrong box, since every later text would otherwise land one place off
        // and blur the cause.
        ASSERT_TRUE(step.next->hasFocus());
        if (step.typed)
            type(step.typed);
    }
    enter();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    // Space presses the focused button, so the save runs without the mouse. Afterwards the focus
    // is back on New, ready for another booking.
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved ...!!!"});
    EXPECT_EQ(f.txtDaylongID->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);

    RecordSet r = database().query("SELECT * FROM tblDaylongRecord");
    ASSERT_EQ(r.rowCount(), 1);
    const QDate day(2024, 3, 30);
    EXPECT_EQ(r.integer("fldDayID"), 1);
    // The date pickers were passed with Enter only, so all three must hold the date the sheet
    // opened with.
    for (const char* d : {"fldDateOfBooking", "fldCheckInDate", "fldCheckOutDate"})
        EXPECT_EQ(r.date(QString::fromLatin1(d)), day) << d;
    for (const char* t : {"fldCheckInTime", "fldCheckOutTime", "fldBreakfastTime", "fldLunchTime", "fldSnacksTime",
                          "fldDinnerTime"})
        EXPECT_EQ(r.text(QString::fromLatin1(t)), "00:00:00") << t;
    // Every text typed along the chain is paired with its column, so a value stored under a
    // neighbour's column fails by name. " Pool Side " is expected without its blanks, and the
    // apostrophes in the guest's name and the remarks must survive.
    const std::pair<const char*, const char*> texts[] = {
        {"fldTypeOfVisit", "Foreign"},  {"fldVenue", "Pool Side"},        {"fldNoOfGuests", "about 20"},
        {"fldNameOfGuest", "O'HARA PARTY"}, {"fldCountry", "ATLANTIS"}, {"fldPassportNumberNID", "NID-7"},
        {"fldCompanyInformation", "ACME TRAVEL"}, {"fldBillingTo", "Cash"}, {"fldPakDetails", "Gold day"},
        {"fldBreakfastDetails", "eggs"}, {"fldLunchDetails", "rice"},    {"fldSnacksDetails", "tea"},
        {"fldDinnerDetails", "fish"},   {"fldOthers", "-"},               {"fldRooms", "2"},
        {"fldPayment", "paid"},         {"fldRemarks", "it's fine"},     {"tblUserID", "CLERK"},
    };
    for (const auto& [column, value] : texts)
        EXPECT_EQ(r.text(QString::fromLatin1(column)), QString::fromUtf8(value)) << column;
}
