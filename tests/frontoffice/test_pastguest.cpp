// The past-guest search: guests found by a field, shown with their gross
// rent, and copied into a new registration, booking or profile.

#include "profilefixture.h"
#include "regformfixture.h"
#include "frontoffice/windows/frmguestprofile.h"
#include "frontoffice/pastguest.h"
#include "frontoffice/windows/frmregsearch.h"
#include "support/listclicks.h"

#include <QComboBox>
#include <QTest>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using namespace hotel;
using namespace hotel::frontoffice;

class PastGuest : public ProfileTest {
protected:
    void prepare() override
    {
        ProfileTest::prepare();
        guest("000000000001", "202106170001", {{"lname", "SMITH"}, {"fname", "ANNA"}, {"roomno", 305},
                                                {"doar", QDate(2021, 6, 17)}, {"dod", QDate(2021, 6, 19)},
                                                {"nameco", "ACME LTD"}, {"nat", "BRITISH"}, {"mobile", "01711"},
                                                {"Passport_No", "P100"}, {"occuption", "BUSINESS"}, {"taka", 1000},
                                                {"Total", 1000}, {"dis", 80}, {"discount", 10}, {"MFC", "F"},
                                                {"gname2", "Ms."}, {"gname1", "anna@example.org"},
                                                {"haddr", "1 High St"}, {"place", "LONDON"}, {"local", "WALK IN"},
                                                {"purpose", "HOLIDAY"}, {"fromc", "LONDON"}, {"room", "DELUXE"},
                                                {"dpi", QDate(2015, 2, 3)}, {"birth", QDate(1980, 3, 5)},
                                                {"Designation", "CEO"}, {"VisaNo", "V1"}, {"VisaIssuePlace", "DHAKA"},
                                                {"PickupDrop", "YES"}, {"DropTime", "BG 001"}, {"remarks", "Nice"}});
        guest("000000000002", "202106170002", {{"lname", "SMYTHE"}, {"fname", "BOB"}, {"roomno", 306},
                                                {"doar", QDate(2021, 6, 17)}, {"dod", QDate(2021, 6, 18)},
                                                {"nameco", "N/A"}, {"nat", "IRISH"}, {"mobile", "01811"}, {"MFC", ""},
                                                {"taka", 1200}, {"Total", 1200}});
        guest("000000000003", "202106180001", {{"lname", "O'NEIL"}, {"fname", "CARL"}, {"roomno", 307},
                                                {"doar", QDate(2021, 6, 18)}, {"dod", QDate(2021, 6, 19)},
                                                {"nameco", "ACME"}, {"nat", "BRITISH"}});
    }
    void guest(const QString& newRegNo, const QString& rcard, QVariantMap columns)
    {
        columns.insert("NewRegNo", newRegNo);
        columns.insert("rcard", rcard);
        insertRow("MasterSub", columns);
    }
    static QStringList numbers(const QStringList& lines)
    {
        QStringList n;
        for (const QString& l : lines)
            n << l.left(12);
        return n;
    }
};

TEST(GrossRent, TwiceFifteenPercentToTheWholeTakaHalvesToEven)
{
    // taka x 1.15 x 1.15 = taka x 1.3225, rounded once.
    const std::pair<const char*, qint64> cases[] = {
        {"1000", 1322},  // 1322.5
        {"1200", 1587},  // 1587
        {"0", 0},
        {"5000", 6612},  // 6612.5
        {"2000", 2645},  // 2645
        // 1325.4999999975: short of the half, though g and the gross taken to
        // the millionth on the way (1325.500000) are on it.
        {"1002.268431", 1325},
    };
    for (const auto& [taka, gross] : cases)
        EXPECT_EQ(grossRent(*Money::parse(QString::fromLatin1(taka))), Money::fromTaka(gross)) << taka;
}

TEST_F(PastGuest, EachFieldFindsTheGuestsBeginningWithTheKeywordOrOnTheDate)
{
    struct Case {
        const char* field;
        const char* keyword;
        QStringList found;
    };
    const Case cases[] = {
        {"Last Name", "SMI", {"000000000001"}},
        {"Last Name", "sm", {"000000000001", "000000000002"}},
        {"Registration No.", "20210617", {"000000000001", "000000000002"}},
        {"Mobile No.", "018", {"000000000002"}},
        {"Company Name", "ACME", {"000000000001", "000000000003"}},
        {"Nationality", "BRIT", {"000000000001", "000000000003"}},
        {"Arrival Date", "06/17/2021", {"000000000001", "000000000002"}},
        {"Departure Date", "06/19/2021", {"000000000001", "000000000003"}},
        {"Last Name", "O'N", {"000000000003"}},
        {"First Name", "Z", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.keyword);
        const PastGuestSearch r = searchPastGuests(database(), c.field, c.keyword);
        EXPECT_EQ(r.kind, PastGuestSearch::Found);
        EXPECT_EQ(numbers(r.lines), c.found);
    }
    EXPECT_EQ(searchPastGuests(database(), "Arrival Date", "17 June").kind, PastGuestSearch::BadDate);
    EXPECT_EQ(searchPastGuests(database(), "", "X").kind, PastGuestSearch::NoField);
    EXPECT_EQ(numbers(searchPastGuestsByCompany(database(), " N/A ")), QStringList{"000000000002"});
    EXPECT_EQ(searchPastGuests(database(), "Last Name", "SMITH").lines.value(0),
              "000000000001  ANNA SMITH 305 06/17/2021");
    // A guest row holding no room and no arrival shows those parts empty,
    // never a room 0 that nobody stayed in.
    guest("000000000004", "202106190001", {{"lname", "DOE"}, {"fname", "JANE"}});
    EXPECT_EQ(searchPastGuests(database(), "Last Name", "DOE").lines, QStringList{"000000000004  JANE DOE  "});
}

TEST_F(PastGuest, TheWindowSearchesShowsAGuestAndAsksWhenNothingIsFound)
{
    windows::open("frmregsearch");
    frmregsearch& f = form<frmregsearch>();
    f.Text22_GotFocus();
    EXPECT_EQ(f.focusTarget(), f.Combo1);
    f.Combo1->setCurrentText("Company Name");
    f.Combo1_Click();
    EXPECT_FALSE(f.Combo2->isHidden());
    EXPECT_EQ(f.Combo2->currentText(), "Enter your company name here");
    // Leaving the picker with its prompt searches for the prompt.
    prompts.answer(ui::Answer::No);
    f.Combo2_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    EXPECT_EQ(f.focusTarget(), f.cmdClose);

    f.Combo1->setCurrentText("Last Name");
    f.Combo1_Click();
    EXPECT_TRUE(f.Combo2->isHidden());
    f.Text22->setText("SMI");
    f.Text22_KeyPress();
    ASSERT_EQ(f.List2->count(), 1);
    f.List2->setCurrentRow(0);
    f.List2_Click();
    EXPECT_EQ(f.TXTREG->text(), "000000000001");
    EXPECT_EQ(f.txtgname->text(), "ANNA SMITH");
    EXPECT_EQ(f.txtarrival->text(), "17-Jun-2021");
    EXPECT_EQ(f.txtGrossRate->text(), "1322");
    EXPECT_EQ(f.txtMobileNo->text(), "01711");
    EXPECT_EQ(f.txtRegistration->text(), "anna@example.org");

    // Nothing found: Yes empties the keyword box; the guest shown stays.
    f.Text22->setText("QQ");
    prompts.answer(ui::Answer::Yes);
    f.Text22_KeyPress();
    EXPECT_EQ(f.List2->count(), 0);
    EXPECT_EQ(f.Text22->text(), "");
    EXPECT_EQ(f.focusTarget(), f.Text22);
    EXPECT_EQ(f.TXTREG->text(), "000000000001");
}

// The search as a clerk works it, by keys and clicks: into the keyword box
// before a field is chosen, Enter in an empty box, an apostrophe, the two
// date fields, the company picker's list and its prompt left behind.
TEST_F(PastGuest, TheSearchByKeysAndClicks)
{
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME LTD')");
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ABC TOURS')");
    windows::open("frmregsearch");
    frmregsearch& f = form<frmregsearch>();
    QApplication::setActiveWindow(f.window());
    // "N/A", then every company of the master by name, the master's own
    // "N/A" among them.
    QStringList picker;
    for (int i = 0; i < f.Combo2->count(); ++i)
        picker << f.Combo2->itemText(i);
    EXPECT_EQ(picker, (QStringList{"N/A", "ABC TOURS", "ACME LTD", "N/A"}));
    QTest::mouseClick(f.Text22, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.Combo1->hasFocus());  // no field chosen yet

    auto choose = [&](const char* field) {
        f.Combo1->setFocus();
        const int at = f.Combo1->findText(QString::fromLatin1(field));
        ASSERT_GE(at, 0) << field;
        // The list's own keys: Home, then Down to the field.
        QTest::keyClick(f.Combo1, Qt::Key_Home);
        for (int i = f.Combo1->currentIndex(); i < at; ++i)
            QTest::keyClick(f.Combo1, Qt::Key_Down);
        ASSERT_EQ(f.Combo1->currentText(), QString::fromLatin1(field));
    };
    auto search = [&](const QString& keyword) {
        QTest::mouseClick(f.Text22, Qt::LeftButton);
        f.Text22->clear();
        QTest::keyClicks(f.Text22, keyword);
        QTest::keyClick(f.Text22, Qt::Key_Return);
        return numbers([&] {
            QStringList l;
            for (int i = 0; i < f.List2->count(); ++i)
                l << f.List2->item(i)->text();
            return l;
        }());
    };

    choose("Last Name");
    EXPECT_TRUE(search("").isEmpty());  // Enter in an empty box: nothing, no question
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(search("SMY"), QStringList{"000000000002"});
    EXPECT_EQ(search("O'N"), QStringList{"000000000003"});
    choose("Registration No.");
    EXPECT_EQ(search("20210617").size(), 2);
    // Tab into the list shows no one and leaves nothing to hand over; Space
    // chooses the row the focus marked, Down the next one.
    {
        const QMap<QString, QString> names{{"000000000001", "ANNA SMITH"}, {"000000000002", "BOB SMYTHE"}};
        QTest::keyClick(f.Text22, Qt::Key_Tab);
        ASSERT_TRUE(f.List2->hasFocus());
        EXPECT_EQ(f.TXTREG->text(), "");
        EXPECT_EQ(f.txtgname->text(), "");
        f.cmdadd_Click();
        EXPECT_EQ(prompts.lastText(), "Please select a record ...!!!");
        QTest::keyClick(f.List2, Qt::Key_Space);
        EXPECT_EQ(f.TXTREG->text(), f.List2->item(0)->text().left(12));
        EXPECT_EQ(f.txtgname->text(), names.value(f.TXTREG->text()));
        QTest::keyClick(f.List2, Qt::Key_Down);
        EXPECT_EQ(f.TXTREG->text(), f.List2->item(1)->text().left(12));
        EXPECT_EQ(f.txtgname->text(), names.value(f.TXTREG->text()));
        EXPECT_NE(f.List2->item(0)->text().left(12), f.List2->item(1)->text().left(12));
        // Scrolling the list shows the chosen guest again, over what was typed.
        f.txtgname->setText("TYPED");
        QScrollBar* bar = f.List2->verticalScrollBar();
        bar->setRange(0, 1);
        bar->setValue(1 - bar->value());
        EXPECT_EQ(f.txtgname->text(), names.value(f.TXTREG->text()));
    }
    choose("Arrival Date");
    EXPECT_EQ(search("06/18/2021"), QStringList{"000000000003"});
    choose("Departure Date");
    EXPECT_EQ(search("06/19/2021").size(), 2);

    // The picker: a company picked from its list searches at once; its
    // prompt left behind is searched for and, as a rule, found nowhere.
    choose("Company Name");
    EXPECT_FALSE(f.Combo2->isHidden());
    EXPECT_EQ(f.Combo2->currentText(), "Enter your company name here");
    f.Combo2->setFocus();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(f.Combo2, Qt::Key_Tab);
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Foud, Continue ?.");
    const int acme = f.Combo2->findText("ACME LTD");
    ASSERT_GE(acme, 0);
    QApplication::processEvents();
    f.Combo2->setCurrentIndex(acme);
    emit f.Combo2->activated(acme);
    ASSERT_EQ(f.List2->count(), 1);
    EXPECT_TRUE(f.List2->item(0)->text().startsWith("000000000001  ANNA SMITH 305 06/17/2021"))
        << f.List2->item(0)->text().toStdString();
    // A company typed with blanks around it is looked for without them, by
    // Enter as by Tab.
    for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        f.List2->clear();
        f.Combo2->setFocus();
        f.Combo2->lineEdit()->selectAll();
        QTest::keyClick(f.Combo2, Qt::Key_Delete);
        QTest::keyClicks(f.Combo2, "  ACME LTD ");
        QTest::keyClick(f.Combo2, leave);
        ASSERT_EQ(f.List2->count(), 1);
        EXPECT_TRUE(f.List2->item(0)->text().startsWith("000000000001  ANNA SMITH"));
    }
}

// The registration form's "Searc&h" prepares a new registration and opens
// the search; "Add To Registration" fills it and unlocks it.
TEST_F(PastGuest, AGuestIsAddedToTheRegistrationTheFormPrepared)
{
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdEdit_Click();
    EXPECT_FALSE(prompts.texts().contains(windows::notInstalledText()));
    frmregsearch& f = form<frmregsearch>();
    f.cmdadd_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a record ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warming");

    f.Combo1->setCurrentText("Last Name");
    f.Text22->setText("SMITH");
    f.Text22_KeyPress();
    f.List2->setCurrentRow(0);
    f.List2_Click();
    QPointer<frmregsearch> search(&f);
    f.cmdadd_Click();
    EXPECT_TRUE(!search || search->isHidden());  // closed
    EXPECT_EQ(reg.txt1[0]->text(), "SMITH");
    EXPECT_EQ(reg.txt1[1]->text(), "ANNA");
    EXPECT_EQ(reg.txt1[2]->text(), "P100");
    EXPECT_EQ(reg.txt1[3]->text(), "LONDON");
    EXPECT_EQ(reg.txt1[4]->text(), "02/03/2015");
    EXPECT_EQ(reg.txt1[5]->text(), "03/05/1980");
    EXPECT_EQ(reg.txt1[7]->text(), "1 High St");
    EXPECT_EQ(reg.txt1[9]->text(), "WALK IN");
    EXPECT_EQ(reg.txt1[11]->text(), "LONDON");
    EXPECT_EQ(reg.cboTitle->currentText(), "Ms.");
    EXPECT_EQ(reg.Combo3->currentText(), "HOLIDAY");
    EXPECT_EQ(reg.txtDesignation->text(), "CEO");
    EXPECT_EQ(reg.txtVisaNo->text(), "V1");
    EXPECT_EQ(reg.dtpBirthDate->date(), QDate(1980, 3, 5));
    EXPECT_EQ(reg.dtpPpIssueDate->date(), QDate(2015, 2, 3));
    EXPECT_TRUE(reg.txt1[0]->isEnabled());
    EXPECT_EQ(reg.focusTarget(), reg.txt1[14]);
    // A past guest is linked to no profile by the search.
    EXPECT_EQ(reg.intProfileId, 0);
}

TEST_F(PastGuest, TheBookingGetsOneNightFromTheWorkstationsDateAndItsRentInDollars)
{
    QVariantMap m = reservationFromPastGuest(database(), "000000000001", Money::fromTaka(80), G().BusinessDate);
    EXPECT_EQ(m.value("txtregno"), "00000001");
    EXPECT_EQ(m.value("txtregno.tag"), "00000001-01");
    EXPECT_EQ(m.value("DTPicker1").toDate(), QDate(2024, 3, 30));
    EXPECT_EQ(m.value("txtDep_date").toDate(), QDate(2024, 3, 31));
    EXPECT_EQ(m.value("txtNo_Night"), "1");
    EXPECT_EQ(m.value("txtRate"), "12.50");        // 1000 Taka at 80 per US$
    EXPECT_EQ(m.value("txtDiscountTk"), "1.00");   // 80 Taka
    EXPECT_EQ(m.value("txtAddress"), "1 High St");  // the home address in the e-mail box
    EXPECT_EQ(m.value("txtPhone"), "N/A");
    EXPECT_EQ(m.value("cboBilling"), "GUEST");
    EXPECT_EQ(m.value("strCardReg"), "000000000001");
    EXPECT_EQ(m.value("focus"), "cboBilling");
    EXPECT_FALSE(m.value("enabled").toMap().value("cmdUpdate").toBool());
    EXPECT_TRUE(m.value("enabled").toMap().value("cmdSave").toBool());

    // With no dollar rate the rents are left empty, not divided by zero.
    m = reservationFromPastGuest(database(), "000000000001", Money(), G().BusinessDate);
    EXPECT_EQ(m.value("txtRate"), "");
    EXPECT_EQ(m.value("txtDiscountTk"), "");
    // Halves of a cent go to the even neighbour: 1002 / 80 = 12.525.
    database().exec("UPDATE MasterSub SET Total = 1002 WHERE NewRegNo = '000000000001'");
    EXPECT_EQ(reservationFromPastGuest(database(), "000000000001", Money::fromTaka(80), G().BusinessDate).value("txtRate"), "12.52");

    insertRow("reseSub", {{"Regno", 41}, {"RegProof", "00000041-01"}});
    EXPECT_EQ(nextReservationNumber(database()), "00000042");

    // The booking form is opened by name with the guest's values.
    QVariant handed;
    windows::registerWindow("frmhotel1", [&](const QVariant& how) { handed = how; });
    frmregsearch& f = form<frmregsearch>();
    f.Combo1->setCurrentText("Last Name");
    f.Text22->setText("SMITH");
    f.Text22_KeyPress();
    test::clickRow(f.List2, f.List2->item(0));
    f.AddToReservation_Click();
    EXPECT_FALSE(handed.toMap().isEmpty());
    EXPECT_EQ(&form<frmregsearch>(), &f);
    EXPECT_EQ(f.txtregno->text(), "00000042");
    // The window's booking arrives on the workstation's date, whatever the
    // business date, and leaves the day after.
    EXPECT_EQ(handed.toMap().value("DTPicker1").toDate(), QDate::currentDate());
    EXPECT_EQ(handed.toMap().value("txtDep_date").toDate(), QDate::currentDate().addDays(1));
}

TEST_F(PastGuest, AGuestBecomesANewProfile)
{
    frmregsearch& f = form<frmregsearch>();
    f.Combo1->setCurrentText("Last Name");
    f.Text22->setText("SMY");
    f.Text22_KeyPress();
    test::clickRow(f.List2, f.List2->item(0));
    f.AddToProfile_Click();
    frmGuestProfile& p = form<frmGuestProfile>();
    EXPECT_TRUE(p.FrameMain->isEnabled());
    EXPECT_TRUE(p.cmdSave->isEnabled());
    EXPECT_EQ(p.txtLastName->text(), "SMYTHE");
    EXPECT_EQ(p.cboCountry1->currentText(), "IRISH");
    EXPECT_EQ(p.txtMobile1->text(), "01811");
    EXPECT_EQ(p.cboSex->currentText(), "Male");  // no sex code
    EXPECT_EQ(p.focusTarget(), p.cboSex);
    EXPECT_EQ(G().ProfileId, 1);

    const QVariantMap anna = profileFromPastGuest(database(), "000000000001");
    EXPECT_EQ(anna.value("cboSex"), "Female");
    EXPECT_EQ(anna.value("txtEmail1"), "anna@example.org");
}

// The company picker as a clerk keys it: a name typed and confirmed by Enter
// or left by Tab searches once (one question when nothing is found); a name
// reached by the arrow keys searches at once.
TEST_F(PastGuest, TheCompanyPickerSearchesOnceForEachWayItIsConfirmed)
{
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('ACME LTD')");
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('NOBODY CO')");
    windows::open("frmregsearch");
    frmregsearch& f = form<frmregsearch>();
    QApplication::setActiveWindow(f.window());
    f.Combo1->setFocus();
    f.Combo1->setCurrentIndex(-1);
    while (f.Combo1->currentText() != "Company Name" && f.Combo1->currentIndex() + 1 < f.Combo1->count())
        QTest::keyClick(f.Combo1, Qt::Key_Down);
    ASSERT_FALSE(f.Combo2->isHidden());
    struct Case {
        const char* typed;
        bool byTab;
        int questions;
        int found;
    };
    const Case cases[] = {{"NOBODY CO", false, 1, 0}, {"NOBODY CO", true, 1, 0},
                          {"ACME LTD", false, 0, 1},  {"ACME", true, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.byTab ? " Tab" : " Enter"));
        f.Combo2->setFocus();
        f.Combo2->lineEdit()->clear();
        QTest::keyClicks(f.Combo2, QString::fromLatin1(c.typed));
        prompts.clear();
        prompts.answer(ui::Answer::No);
        QTest::keyClick(f.Combo2, c.byTab ? Qt::Key_Tab : Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts().count("Sorry Record Not Foud, Continue ?."), c.questions)
            << prompts.texts().join('|').toStdString();
        EXPECT_EQ(f.List2->count(), c.found);
    }
    f.Combo2->setFocus();
    f.Combo2->setCurrentIndex(0);  // "N/A"
    prompts.clear();
    QTest::keyClick(f.Combo2, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(f.Combo2->currentText(), "ACME LTD");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(f.List2->count(), 1);
}
