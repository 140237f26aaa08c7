/*
 * Prints the registration card from the registration form and checks what reached the report: the
 * named formula values of the last request, and the text of the last document. A test first
 * prepares rows or a walk-in, then calls cmdRegistration_Click(), and reads the results before
 * clicking again, because they belong to the latest print. The card combines the form's boxes with
 * the stay and routing rows in Master and Cto1 and with the guest's profile. Group cards also
 * leave a note in tblMessage, kept per workstation, which several tests inspect. The masking of
 * card numbers is tested at the end without a form or database.
 */
#include "regformfixture.h"

#include "frontoffice/windows/regcard.h"
#include "core/cardnumber.h"
#include "desktop/reportlaunch.h"
#include "support/reference.h"

#include <QPushButton>

using namespace hotel;

class RegistrationCard : public RegistrationFormTest {
protected:
    // Reads one value by formula name from the last report request, so it has to be called after
    // the print it is meant to check.
    QString formula(const char* name)
    {
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    }

    // Writes only the columns the card needs for a stay in house (gust = 1). DD holds the group
    // number, and 0 stands for a room without a group.
    void stay(const QString& rcard, int room, qint64 group)
    {
        database().exec("INSERT INTO Master(rcard, roomno, gust, DD) VALUES(?, ?, 1, ?)", {rcard, room, group});
    }
};

TEST_F(RegistrationCard, CarriesTheFormsValuesAndTheRatesWithTheirTaxMarks)
{
    addRoom(305);
    frmhotel2& f = walkIn(305);
    struct Case {
        const char* service;
        const char* vat;
        const char* taka;
        const char* usd;
    };
    // Each percentage that is not zero adds one plus sign: 10 and 15 give "++", 0 and 15 give "+",
    // and 0 and 0 give none. The amounts stay at the room's 5000 Taka and 62.50 dollars, so the
    // marks tell of charges still to be added.
    const std::vector<Case> cases = {{"10", "15", "BDT  5000.00 ++", "USD  62.50 ++"},
                                     {"0", "15", "BDT  5000.00 +", "USD  62.50 +"},
                                     {"0", "0", "BDT  5000.00", "USD  62.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taka);
        f.txtService->setText(c.service);
        f.txtTax->setText(c.vat);
        f.cmdRegistration_Click();
        EXPECT_EQ(formula("forAmount"), c.taka);
        EXPECT_EQ(formula("forRoomRate"), c.usd);
    }
    EXPECT_EQ(formula("forGname"), "MR.  JOHN  SMITH");
    // The number begins with the business date, 30 March 2024 as 20240330, followed by 0001.
    EXPECT_EQ(formula("forRegNo"), "202403300001");
    EXPECT_EQ(formula("forRoomNo"), "305");
    EXPECT_EQ(formula("forNationality"), "UNITED KINGDOM");
    EXPECT_EQ(formula("forDateOfBirth"), "05-Mar-1980");
    EXPECT_EQ(formula("forArrivaDate"), "30-Mar-2024");
    // walkIn() enters 3 nights, and three nights from 30 March end on 2 April.
    EXPECT_EQ(formula("forDepartureDate"), "02-Apr-2024");
    EXPECT_EQ(formula("forCOutTime"), "12:00:00");
    EXPECT_EQ(formula("forReportName"), "REGISTRATION FORM");
    EXPECT_EQ(formula("forRegCaption"), "Registration No.");
    EXPECT_EQ(formula("forUserName"), "CLERK Name");
    EXPECT_EQ(formula("forUserDesignation"), "Clerk");
    // Not saved yet: no mode of payment.
    EXPECT_EQ(formula("forModeOfPayment"), "");
    EXPECT_EQ(report::lastRequest().windowTitle, "Registration Report");
    // After the print the form's report control carries nothing.
    EXPECT_TRUE(f.Cr.selection().isEmpty());
    // Slots 0 to 40 are checked one by one, and the slot number is streamed so a failure names the
    // one still filled. A leftover value could otherwise turn up in the next print.
    for (int i = 0; i <= 40; ++i)
        EXPECT_TRUE(f.Cr.formula(i).isEmpty()) << i;

    // The drop's later slot holds; a title left out leaves no leading blanks.
    f.cboDrop->setCurrentText("YES");
    f.txtDrop->setText("EK 585 23:00");
    f.cboTitle->setCurrentText("");
    f.cboCompany->setCurrentText("O'HARA & SONS");
    f.cmdRegistration_Click();
    EXPECT_EQ(formula("forFLT_ETD"), "EK 585 23:00");
    EXPECT_EQ(formula("forGname"), "JOHN  SMITH");
    // The value itself holds a single apostrophe. It is doubled only when written as formula text,
    // where it would otherwise end the quoted string early, and the printed document shows it
    // single again.
    EXPECT_EQ(report::formulaText("forCompany", formula("forCompany")), "forCompany='O''HARA & SONS'");
    EXPECT_TRUE(report::lastDocument().text().contains("O'HARA & SONS"));
}

// The whole card as it prints: a change of its layout shows as a difference
// from the reference beside this test.
TEST_F(RegistrationCard, TheCardPrintsAsItsReference)
{
    addRoom(305);
    frmhotel2& f = walkIn(305);
    // Both times are pinned because the whole text is compared: a time that differed between runs
    // would break the match with the reference.
    f.dtpCheckInTime->setTime(QTime(14, 5, 0));
    f.dtpCheckOutTime->setTime(QTime(12, 0, 0));
    f.cboCompany->setCurrentText("O'HARA & SONS");
    f.cmdRegistration_Click();
    test::expectMatchesReference(report::lastDocument().text(), "registrationcard.txt");
}

// Room 303 is inserted before 301 to prove that the list is sorted and not in row order. The card
// is for 305, which leaves itself out, and 306 has no group, so the expected text is "301,303".
TEST_F(RegistrationCard, AGroupRoomsCardNamesTheGroupsOtherRoomsInAscendingOrder)
{
    stay("202403300001", 303, 7);
    stay("202403300002", 301, 7);
    stay("202403300003", 305, 7);
    stay("202403300004", 306, 0);
    // The routing row with cto = 1 for room 305 is what makes the card print "Company" below.
    database().exec("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES('ROOM', 1, 305)");
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    // This box holds the room number the card is printed for. No walk-in is filled in, so group
    // and payment come from the rows above.
    f.txt1[15]->setText("305");
    f.cmdRegistration_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("Sub Rooms: 301,303")) << report::lastDocument().text().toStdString();
    EXPECT_EQ(formula("forModeOfPayment"), "Company");
    // The same list is stored as a note with the clerk's name and the business date, and there
    // must be just one.
    RecordSet note = database().query("SELECT user_Name, message, hr, mint FROM tblMessage");
    ASSERT_EQ(note.rowCount(), 1);
    EXPECT_EQ(note.text(0), "CLERK");
    EXPECT_EQ(note.text(1), "Sub Rooms: 301,303");
    EXPECT_EQ(database().query("SELECT date FROM tblMessage").date("date"), QDate(2024, 3, 30));

    // A walk-in's card has no note, and empties only this workstation's note.
    auto other = connectAgain();
    // A second connection under another workstation name adds its own note, so two notes exist
    // before the next print.
    other->setWorkstation("desk-2");
    WorkTable(*other, "tblMessage").insert({"user_Name", "message"}, {"OTHER", "Sub Rooms: 401"});
    f.txt1[15]->setText("306");
    f.cmdRegistration_Click();
    EXPECT_FALSE(report::lastDocument().text().contains("Sub Rooms"));
    // Printing for the ungrouped room 306 removed this workstation's note and wrote no new one, so
    // the single row left is the other desk's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
    EXPECT_EQ(database().scalar("SELECT message FROM tblMessage").toString(), "Sub Rooms: 401");
}

// The mode of payment is the room routing's of the stay in house: the
// company's bill, the guest's, or none when the routing names neither or no
// stay is in the room.
TEST_F(RegistrationCard, TheModeOfPaymentIsTheRoomRoutingOfTheStayInHouse)
{
    // The routing value is a QVariant so that a case can store a database null, which must be told
    // apart from 0: null prints nothing, 0 prints "Guest".
    struct Case {
        const char* name;
        QVariant cto;
        int gust;
        const char* printed;
    };
    // The last case keeps the routing at 1 but sets gust to 0: without a stay in house the routing
    // alone must not print "Company".
    const Case cases[] = {
        {"company", 1, 1, "Company"},      {"guest", 0, 1, "Guest"},   {"no routing", QVariant(), 1, ""},
        {"another value", 2, 1, ""},       {"no stay in house", 1, 0, ""},
    };
    frmhotel2& f = form<frmhotel2>();
    f.cmdNew_Click();
    f.txt1[15]->setText("305");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied for each case, otherwise a stay or routing row of an earlier
        // case could decide the result.
        database().exec("DELETE FROM Master");
        database().exec("DELETE FROM Cto1");
        database().exec("INSERT INTO Master(rcard, roomno, gust, DD) VALUES('202403300001', 305, ?, 0)", {c.gust});
        database().exec("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES('ROOM', ?, 305)", {c.cto});
        f.cmdRegistration_Click();
        EXPECT_EQ(formula("forModeOfPayment"), c.printed);
    }
    // A blank mode of payment is an ordinary result, so no case may raise a message.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// No registration is started here, so the print is refused with a message. The last document and
// the waiting note must both survive.
TEST_F(RegistrationCard, AnEmptyFormPrintsNothing)
{
    frmhotel2& f = form<frmhotel2>();
    const QString before = report::lastDocument().text();
    // The note belongs to this very workstation, the one a print for an ungrouped room would
    // empty. That it is still there afterwards shows the refusal comes before any clearing.
    database().exec("INSERT INTO tblMessage(user_Name, message, fldWorkstation) VALUES('X', 'kept', ?)",
                    {database().workstation()});
    f.cmdRegistration_Click();
    EXPECT_EQ(prompts.lastText(), "Your registration form is empty...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_EQ(report::lastDocument().text(), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMessage"), 1);
}

// The profile's details sit in two tables joined by the number 7: card and passport in one, the
// e-mail address in the other. The card finds them through the ProfileId handed to the form, so
// the hand-over must come before the print.
TEST_F(RegistrationCard, TheProfilesCardAndPassportDetailsArePrinted)
{
    addRoom(305);
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldCCNO, fldCCName, fldCCED, fldPPED) "
                    "VALUES(7, '4111', 'J SMITH', ?, ?)",
                    {QDate(2026, 8, 31), QDate(2030, 1, 15)});
    database().exec("INSERT INTO tblProfileAddress(fldID, fldGEmail) VALUES(7, 'js@example.org')");
    frmhotel2& f = walkIn(305);
    // The card prints the profile handed over for this registration.
    f.takeHandOver({{"ProfileId", 7}});
    f.cmdRegistration_Click();
    EXPECT_EQ(formula("forCC_Number"), "4111");  // nothing before the last four digits

    // A whole card number prints masked but for its last four digits.
    database().exec("UPDATE tblProfilePersonalInfo SET fldCCNO = '4111111111111234' WHERE fldID = 7");
    // The profile is not handed over again after the update, yet the new number prints, so the
    // details are read from the tables at each print.
    f.cmdRegistration_Click();
    EXPECT_EQ(formula("forCC_Number"), "************1234");
    // The whole text is searched as well, since a number masked in its formula could still appear
    // elsewhere on the card.
    EXPECT_FALSE(report::lastDocument().text().contains("4111111111111234"));
    EXPECT_EQ(formula("forCC_Name"), "J SMITH");
    EXPECT_EQ(formula("forCC_EXP_Date"), "31-Aug-2026");
    EXPECT_EQ(formula("forPPExpiryDate"), "15-Jan-2030");
    // Two formulas carry the same passport expiry, fldPPED, and both have to be filled.
    EXPECT_EQ(formula("forDateOfExpire"), "15-Jan-2030");
    EXPECT_EQ(formula("forEmail"), "js@example.org");
}

TEST(CardNumberMask, EveryDigitButTheLastFourIsHidden)
{
    struct Case {
        const char* number;
        const char* printed;
    };
    // Only digits are replaced, so spaces and dashes keep the grouping readable, while blanks at
    // the ends are dropped: the 15 digits of " 378282246310005 " become 11 stars and 0005. Numbers
    // of four digits or fewer have nothing before the last four and come back unchanged, as do an
    // empty text and "N/A".
    for (const Case& c : {Case{"4111111111111234", "************1234"}, Case{"4111 1111 1111 1234", "**** **** **** 1234"},
                          Case{"5500-0000-0000-0004", "****-****-****-0004"}, Case{" 378282246310005 ", "***********0005"},
                          Case{"1234", "1234"}, Case{"12", "12"}, Case{"", ""}, Case{"N/A", "N/A"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(maskedCardNumber(c.number), c.printed);
    }
}
