// The confirmation letters and the pre-check-in cards of a booking.
#include "resformfixture.h"

#include "core/helpers.h"
#include "reportengine/report.h"
#include "reservations/letters.h"

using namespace hotel;
using namespace hotel::reservations;

namespace {

// The last printed request's formulas, each as name=value, in their order.
QStringList lettersLastFormulas()
{
    QStringList out;
    for (const report::Formula& x : report::lastRequest().formulas)
        out << x.name + '=' + x.value;
    return out;
}

}  // namespace

class Letters : public ReservationFormTest {
protected:
    QString formula(const char* name) { return report::formulaValue(report::lastRequest().formulas, name); }
    static QString value(const report::ReportRequest& r, const char* name) { return report::formulaValue(r.formulas, name); }

    LetterForm shown()
    {
        LetterForm f;
        f.regno = "00000001";
        f.key = "00000001-01";
        f.bookingDate = QDate(2024, 3, 30);
        f.userId = "CLERK";
        f.title = "MR.";
        f.firstName = "JOHN";
        f.lastName = "O'NEIL";
        f.company = "ACME LTD";
        f.caller = "ALPHA";
        f.roomType = "DELUXE";
        f.room = "101";
        f.rate = "50";
        f.rooms = "1";
        f.adults = "2";
        f.children = "1";
        f.infants = "";
        f.nights = "2";
        f.arrival = QDate(2024, 4, 2);
        f.departure = QDate(2024, 4, 4);
        f.service = "10";
        f.vat = "15";
        f.settingsService = Money::fromTaka(10);
        f.settingsVat = Money::fromTaka(15);
        f.dollarRate = *Money::parse("84.5");
        return f;
    }
};

TEST_F(Letters, TheSingleRoomLetterShowsTheRoomsFirstAdvanceAndItsRate)
{
    addCompany();
    LetterForm f = shown();
    report::ReportRequest r = confirmationLetter(database(), f);
    EXPECT_EQ(r.templateName, "rptConfirmation.rpt");
    EXPECT_EQ(r.windowTitle, "Multi Reservation");
    EXPECT_EQ(value(r, "forAdvancePayment"), "Tk. ");
    EXPECT_EQ(value(r, "forMRNO"), "");
    EXPECT_EQ(value(r, "forRoomRate"), "BDT  4225 ++");
    EXPECT_EQ(value(r, "forPlusPlus"), "++");
    EXPECT_EQ(value(r, "forGname"), "MR.  JOHN  O'NEIL");
    EXPECT_EQ(value(r, "forNoOfRoom"), "2");  // the adults, as the letter always printed them
    EXPECT_EQ(value(r, "forDate"), "30-Mar-2024");
    EXPECT_EQ(value(r, "forAddr1"), "House 5, Road 2, Dhaka");
    EXPECT_EQ(value(r, "forFax"), "029901");
    EXPECT_EQ(value(r, "forUserName"), "Rina Akter");
    EXPECT_EQ(value(r, "forUserDesignation"), "Front Desk Officer");
    EXPECT_EQ(value(r, "forServiceVat"), "(Additional 10% service charge and 15% VAT will be added)");

    addAdvance(3, "00000001-01", 5000, 1, "Cash", "MR-3");
    addAdvance(4, "00000001-01", 2500);
    f.upgraded = true;
    f.service = "10";
    f.vat = "0";
    r = confirmationLetter(database(), f);
    EXPECT_EQ(value(r, "forAdvancePayment"), "Tk. 5000 ( Cash )");
    EXPECT_EQ(value(r, "forMRNO"), "MR-3");
    EXPECT_EQ(value(r, "forRoomType"), "DELUXE  (Upgrade)");
    EXPECT_EQ(value(r, "forPlusPlus"), "+");
    database().exec("UPDATE r1 SET amount = 0 WHERE itemid = 3");
    EXPECT_EQ(value(confirmationLetter(database(), f), "forAdvancePayment"), "Tk. ");

    // Printed: the apostrophe reaches the page as typed.
    ASSERT_TRUE(report::run(r));
    EXPECT_TRUE(report::lastDocument().pageText(0).contains("O'NEIL"));
}

// The company's two address lines are joined by ", " whether they hold text
// or not, and only the whole value is trimmed: a company without an address
// prints ",", one with half an address that half and its comma; the detailed
// letter puts the company's name before them. A room of no smoking choice
// prints its type without an empty "()".
TEST_F(Letters, TheAddressLinesJoinAsTheyStandAndAnEmptySmokingChoicePrintsNoBrackets)
{
    addCompany();
    const struct {
        const char* addr1;
        const char* addr11;
        const char* lines;     // forAddr1 of the single-room letter, forAddress of the multi-room one
        const char* detailed;  // forAddr1 of the detailed letter
    } cases[] = {
        {"House 5, Road 2", "Dhaka", "House 5, Road 2, Dhaka", "ACME LTD, House 5, Road 2, Dhaka"},
        {"", "", ",", "ACME LTD, ,"},
        {"", "Dhaka", ", Dhaka", "ACME LTD, , Dhaka"},
        {"House 5", "", "House 5,", "ACME LTD, House 5,"},
        {"  House 5 ", " Dhaka  ", "House 5 ,  Dhaka", "ACME LTD,   House 5 ,  Dhaka"},
    };
    LetterForm f = shown();
    f.smoking = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        database().exec("UPDATE MKTVendors SET Addr1 = ?, Addr11 = ?", {c.addr1, c.addr11});
        EXPECT_EQ(value(confirmationLetter(database(), f), "forAddr1"), c.lines);
        EXPECT_EQ(value(multiConfirmationLetter(database(), f), "forAddress"), c.lines);
        EXPECT_EQ(value(detailedConfirmationLetter(database(), f), "forAddr1"), c.detailed);
    }
    // A company the master does not hold: every address value is empty.
    f.company = "NOBODY LTD";
    EXPECT_EQ(value(confirmationLetter(database(), f), "forAddr1"), "");
    EXPECT_EQ(value(multiConfirmationLetter(database(), f), "forAddress"), "");
    EXPECT_EQ(value(detailedConfirmationLetter(database(), f), "forAddr1"), "");
    f.company = "ACME LTD";
    const QString page = report::render(confirmationLetter(database(), f)).pageText(0);
    EXPECT_TRUE(page.contains(QStringLiteral("DELUXE"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("()"))) << page.toStdString();
}

TEST_F(Letters, TheMultiRoomLetterListsTheActiveRoomsAndTheDetailedOneBillsThemAll)
{
    saveBooking(database(), clerk(), booking(0, QDate(2024, 4, 2), 2));
    Booking b = booking(0, QDate(2024, 4, 2), 2);
    b.rate = "60";
    reservations::addRoom(database(), clerk(), "00000001", b);
    b.roomType = "SUITE";
    b.rate = "100";
    reservations::addRoom(database(), clerk(), "00000001", b);
    b.rate = "500";
    reservations::addRoom(database(), clerk(), "00000001", b);
    database().exec("UPDATE reseSub SET rate = 50 WHERE RegProof = '00000001-01'");
    database().exec("UPDATE reseSub SET fldCondition = 'N' WHERE RegProof = '00000001-04'");
    database().exec("UPDATE reseSub SET RoomType = 'VILLA' WHERE RegProof = '00000001-04'");
    LetterForm f = shown();
    f.dollarRate = Money::fromTaka(80);

    const report::ReportRequest multi = multiConfirmationLetter(database(), f);
    ASSERT_TRUE(report::run(multi));
    EXPECT_EQ(report::lastDocument().table.rows.size(), 3);
    EXPECT_EQ(value(multi, "forAddress"), "");

    // Two DELUXE at 50 and 60, one SUITE at 100, 2 nights, 80 Taka per US$:
    // (2 x 60 x 2 + 100 x 2) x 80 = 35200, service 3520, VAT 5808. The
    // cancelled room counts too, at its own type.
    database().exec("DELETE FROM reseSub WHERE RegProof = '00000001-04'");
    addAdvance(1, "00000001-02", 4528);
    report::ReportRequest d = detailedConfirmationLetter(database(), f);
    EXPECT_EQ(value(d, "forRoomType"), "DELUXE, SUITE");
    EXPECT_EQ(value(d, "forRoomRate"), "BDT  60 ++, BDT  100 ++");
    EXPECT_EQ(value(d, "forTotalBill"), "BDT  44528.00");
    EXPECT_EQ(value(d, "forAdvancePayment"), "BDT  4528.00");
    EXPECT_EQ(value(d, "forBalanceDue"), "BDT  40000.00");
    EXPECT_EQ(value(d, "forEntryDate"), "30-Mar-2024");
    EXPECT_EQ(value(d, "forDollar"), "80.00");
    database().exec("DELETE FROM r1");
    d = detailedConfirmationLetter(database(), f);
    EXPECT_EQ(value(d, "forAdvancePayment"), "");
    EXPECT_EQ(value(d, "forBalanceDue"), "");
    ASSERT_TRUE(report::run(d));

    // A rent past the cent: 2 x 60 x 2 + 380.65415 x 2 = 1001.3083 Taka at one
    // Taka per US$; with 10 % service and 15 % VAT it is 1266.6549995, shown
    // 1266.65 (each part rounded to the millionth first would show 1266.66).
    database().exec("UPDATE reseSub SET rate = 380.65415 WHERE RoomType = 'SUITE'");
    LetterForm one = f;
    one.dollarRate = Money::fromTaka(1);
    EXPECT_EQ(value(detailedConfirmationLetter(database(), one), "forTotalBill"), "BDT  1266.65");
}

// The card reads the profile handed to this booking, not whatever profile
// number the program last held, and masks the card number.
TEST_F(Letters, ThePreCheckInCardReadsTheBookingsOwnProfile)
{
    addRoom(101);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 2));
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldCCNO, fldCCName, fldCCED, fldPPED, fldDOB) "
                    "VALUES(5, '4111111111111234', 'J SMITH', ?, ?, ?)",
                    {QDate(2026, 1, 31), QDate(2030, 5, 1), QDate(1980, 3, 5)});
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldCCNO) VALUES(6, '5500000000009999')");
    G().ProfileId = 6;
    LetterForm f = shown();
    f.rate = "100";
    f.dollarRate = *Money::parse("110.5");
    report::ReportRequest r = preCheckInCard(database(), f, true);
    EXPECT_EQ(value(r, "forCC_Number"), "");
    EXPECT_EQ(value(r, "forRoomRate"), "USD  100 ++");
    EXPECT_EQ(value(r, "forAmount"), "BDT  11050 ++");
    EXPECT_EQ(value(r, "forPAX"), "3");
    EXPECT_EQ(value(r, "forRegCaption"), "Reservation No.");
    database().exec("UPDATE reseSub SET fldID = 5 WHERE RegProof = '00000001-01'");
    r = preCheckInCard(database(), f, false);
    EXPECT_EQ(value(r, "forCC_Number"), "************1234");
    EXPECT_EQ(value(r, "forCC_EXP_Date"), "31-Jan-2026");
    EXPECT_EQ(value(r, "forDateOfBirth"), "05-Mar-1980");
    EXPECT_EQ(value(r, "forRoomRate"), "");
    EXPECT_EQ(value(r, "forAmount"), "");
    ASSERT_TRUE(report::run(r));
    EXPECT_TRUE(report::lastDocument().pageText(0).contains("Pre Check In"));
    EXPECT_FALSE(report::lastDocument().pageText(0).contains("4111111111111234"));

    // A number the profile stored masked, or typed with dashes, prints as
    // the registration card prints it: its blanks and dashes where they stand.
    for (const char* stored : {"**** **** **** 1234", "5500-0000-0000-0004"}) {
        SCOPED_TRACE(stored);
        database().exec("UPDATE tblProfilePersonalInfo SET fldCCNO = ? WHERE fldID = 5", {QString::fromLatin1(stored)});
        r = preCheckInCard(database(), f, false);
        EXPECT_EQ(value(r, "forCC_Number"),
                  QString::fromLatin1(stored).startsWith(u'*') ? "**** **** **** 1234" : "****-****-****-0004");
    }
}

TEST_F(Letters, TheFormsPrintButtons)
{
    addRoom(101);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 2));
    frmhotel1& f = form<frmhotel1>();
    f.cmdConfirmation2_Click();
    f.cmdConfirmation_Click();
    EXPECT_EQ(prompts.texts(), QStringList(2, "Your reservation form is empty...!!!"));
    f.cmdRegistrationBlank_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptReservation.rpt");
    EXPECT_EQ(formula("forRegCaption"), "Registration No.");
    EXPECT_TRUE(f.CrPesk.selection().isEmpty());  // the control starts the next print clean
    f.txtReservation->setText("1");
    f.txtReservation_KeyPress();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdConfirmation_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Yes to (With Rate) and No to (Without Rate) ...???"});
    EXPECT_EQ(formula("forRegNo"), "00000001-01");
    EXPECT_EQ(formula("forRoomNo"), "101");
    f.cmdMultiConf_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation_New.rpt");
    f.prcConfirmationDetails();
    EXPECT_EQ(report::lastRequest().templateName, "Quessa_Conf.rpt");
}

// The printed letter leaves out an address line of a company without an
// address (the formula is "," then) and the brackets of a smoking choice not
// made: no line holding only ",", no "DELUXE ()".
TEST_F(Letters, TheLetterPrintsNoBareCommaAndNoEmptyBrackets)
{
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    addCompany();
    database().exec("UPDATE MKTVendors SET Addr1 = '', Addr11 = ''");
    LetterForm f = shown();
    f.smoking.clear();
    report::ReportRequest r = confirmationLetter(database(), f);
    r.throwOnError = true;
    QString text = report::render(r).text();
    for (const QString& line : text.split('\n'))
        EXPECT_NE(line.trimmed(), ",");
    EXPECT_TRUE(text.contains(": DELUXE")) << qPrintable(text);
    EXPECT_FALSE(text.contains("()")) << qPrintable(text);
    // With a choice made, it stands in its brackets.
    f.smoking = "NON SMOKING";
    r = confirmationLetter(database(), f);
    r.throwOnError = true;
    EXPECT_TRUE(report::render(r).text().contains("DELUXE  (NON SMOKING)"));
    report::setReportsFolder(QString());
}

// "Reg.R" clicked on a loaded booking: the rate question as the clerk meets
// it (Enter takes Yes, the rates printed; No prints the card without them),
// and every formula of the card read back by name: the fixed texts, the
// names with their apostrophes as typed, a room of 0 and no formula in the
// four slots the card leaves empty.
TEST_F(Letters, ThePreCheckInCardClickedPrintsEveryFormulaOfTheBooking)
{
    addRoom(101);
    saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 2));
    frmhotel1& f = form<frmhotel1>();
    f.txtReservation->setText("1");
    f.txtReservation_KeyPress();
    f.txtVAT->setText("0");
    f.cboRefrenceBy->setEditText("O'BRIEN TRAVEL");
    f.txtCaller->setEditText("MR. D'SOUZA");
    f.txtRoomNo->setText("0");
    f.txtInfant->clear();
    {
        test::EnterOnRealBoxes enter(prompts);
        QTest::mouseClick(f.cmdConfirmation, Qt::LeftButton);
        EXPECT_EQ(enter.answered, QStringList{"Yes to (With Rate) and No to (Without Rate) ...???"});
    }
    const QStringList withRate = lettersLastFormulas();
    EXPECT_EQ(report::lastRequest().templateName, "rptReservation.rpt");
    const QStringList expected = {
        "forRegNo=00000001-01", "forCompany=N/A", "forGname=MR.  JOHN  SMITH", "forNationality=UNITED KINGDOM",
        "forAmount=BDT  6800 +", "forRoomNo=0", "forRoomType=DELUXE", "forRoomRate=USD  85 +",
        "forPassportNo=P123", "forCInTime=N/A", "forCOutTime=N/A", "forPPExpiryDate=",
        "forArrivaDate=02-Apr-2024", "forDepartureDate=04-Apr-2024", "forPAX=1", "forDateOfBirth=",
        "forModeOfPayment=GUEST", "forReportName=REGISTRATION FORM", "forFLT_ETA=NO", "forFLT_ETD=NO",
        "forEmail=john@example.org", "forUserDesignation=Front Desk Officer", "forMobileNo=MR. D'SOUZA",
        "forRegCaption=Reservation No.", "forContactN=0170", "forPreCheckIn=Pre Check In", "forCC_Number=",
        "forCC_Name=", "forCC_EXP_Date=", "forContactPerson=MR. D'SOUZA", "forReferenceBy=O'BRIEN TRAVEL"};
    EXPECT_EQ(withRate, expected);

    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.cmdConfirmation, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown& asked = prompts.shown().first();
    EXPECT_EQ(asked.title, "Message");
    EXPECT_EQ(asked.icon, ui::Icon::Information);
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    QStringList without = expected;
    without.replace(without.indexOf("forAmount=BDT  6800 +"), "forAmount=");
    without.replace(without.indexOf("forRoomRate=USD  85 +"), "forRoomRate=");
    EXPECT_EQ(lettersLastFormulas(), without);
    ASSERT_TRUE(report::run(report::lastRequest()));
    const QString page = report::lastDocument().pageText(0);
    EXPECT_TRUE(page.contains("O'BRIEN TRAVEL")) << qPrintable(page);
    EXPECT_TRUE(page.contains("MR. D'SOUZA")) << qPrintable(page);
}

// An empty form, as the clerk meets it by clicks: "Con&f" and "Reg.R" tell
// the empty form in an information box titled "Message" and print nothing;
// "&Multi Conf" prints a letter without room lines and "Blank" prints.
TEST_F(Letters, AnEmptyFormsPrintButtonsByClicks)
{
    frmhotel1& f = hotel::test::openForm<frmhotel1>();
    QTest::mouseClick(f.cmdRegistrationBlank, Qt::LeftButton);
    ASSERT_EQ(report::lastRequest().templateName, "rptReservation.rpt");
    ASSERT_EQ(formula("forRegCaption"), "Registration No.");
    for (QPushButton* b : {f.cmdConfirmation2, f.cmdConfirmation}) {
        SCOPED_TRACE(b->objectName().toStdString());
        prompts.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(prompts.shown().size(), 1);
        const ui::ScriptedPrompter::Shown& told = prompts.shown().first();
        EXPECT_EQ(told.text, "Your reservation form is empty...!!!");
        EXPECT_EQ(told.title, "Message");
        EXPECT_EQ(told.icon, ui::Icon::Information);
        EXPECT_EQ(told.buttons, ui::Buttons::Ok);
        EXPECT_EQ(formula("forRegCaption"), "Registration No.");  // the blank card is still the last print
    }
    prompts.clear();
    QTest::mouseClick(f.cmdMultiConf, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation_New.rpt");
    ASSERT_TRUE(report::run(report::lastRequest()));
    EXPECT_EQ(report::lastDocument().table.rows.size(), 0);
}

// "Con&f" and "&Multi Conf" clicked on a loaded booking of a company, its
// room holding an advance: every formula of each letter read back by name
// in the order it is handed over, the remark's apostrophe as typed.
TEST_F(Letters, TheLettersClickedCarryEveryFormulaInTheirOrder)
{
    addRoom(101);
    addCompany();
    Booking b = booking(101, QDate(2024, 4, 2), 2);
    b.company = "ACME LTD";
    b.caller = "ALPHA";
    b.adults = "2";
    b.rooms = "1";
    b.remarks = "LATE ARRIVAL";
    ASSERT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::Saved);
    addAdvance(9, "00000001-01", 2500, 0, "Cash", "MR-9");
    frmhotel1& f = form<frmhotel1>();
    f.txtReservation->setText("1");
    f.txtReservation_KeyPress();
    f.txtRemarks->setText("GUEST'S OWN CAR");
    prompts.clear();
    QTest::mouseClick(f.cmdConfirmation2, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation.rpt");
    // Rent 85 US$ at 80 Taka, the booking's own 10 % and 15 %.
    const QStringList single = {
        "forContactPerson=ALPHA", "forCompany=ACME LTD", "forDate=30-Mar-2024", "forEmail=john@example.org",
        "forFax=029901", "forAddr1=House 5, Road 2, Dhaka", "forCell=0170", "forUserName=Rina Akter",
        "forPhone=029900", "forUserDesignation=Front Desk Officer", "forPayment=GUEST", "forArrivalFlight=N/A",
        "forDepartureFlight=N/A", "forNoOfRoom=2", "forRoomRate=BDT  6800 ++", "forRoomType=DELUXE",
        "forDuration=2", "forDepartureDate=04-Apr-2024", "forArrivaDate=02-Apr-2024", "forGname=MR.  JOHN  SMITH",
        "forTranspotation=NO", "forNationality=UNITED KINGDOM", "forConfNo=00000001-01",
        "forRemarks=GUEST'S OWN CAR", "forAdvancePayment=Tk. 2500 ( Cash )", "forPicUp=NO", "forDrop=NO",
        "forNumberOfRoom=1", "forRoomStatus=Non Smoking",
        "forServiceVat=(Additional 10% service charge and 15% VAT will be added)", "forPlusPlus=++",
        "forReferenceBy=", "forMRNO=MR-9", "forPP=P123"};
    EXPECT_EQ(lettersLastFormulas(), single);
    EXPECT_TRUE(report::lastRequest().selection.isEmpty());

    QTest::mouseClick(f.cmdMultiConf, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation_New.rpt");
    const QStringList multi = {"forContactPerson=ALPHA",  "forCompany=ACME LTD",
                               "forDate=30-Mar-2024",     "forAddress=House 5, Road 2, Dhaka",
                               "forUserName=Rina Akter", "forDesignation=Front Desk Officer",
                               "forRemarks=GUEST'S OWN CAR"};
    EXPECT_EQ(lettersLastFormulas(), multi);
    EXPECT_EQ(report::lastRequest().params, (Params{qint64(1)}));
    ASSERT_TRUE(report::run(report::lastRequest()));
    EXPECT_EQ(report::lastDocument().table.rows.size(), 1);
}
