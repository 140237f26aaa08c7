// The sharing-guest form as a clerk drives it: opened from the registration
// form's "Sharing", New, the guest's particulars, "&Check In"; the person
// limit shown by New and by Check In; the row written with the stay's values.

#include "sharingfixture.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/datetick.h"
#include "desktop/entry.h"
#include "support/windowtest.h"

#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace hotel;

TEST_F(SharingGuestForm, OpensOnTheStayListingItsGuest)
{
    frmhotel3& f = openOnStayOfTwo();
    ASSERT_EQ(f.lstGuestPesk->count(), 1);
    const QString line = f.lstGuestPesk->item(0)->text();
    EXPECT_EQ(line.size() > 12, true);
    EXPECT_TRUE(line.endsWith("   MR. JOHN SMITH")) << line.toStdString();
    EXPECT_EQ(f.txt1[15]->text(), "305");
    EXPECT_EQ(f.txt1[16]->text(), "2");
    EXPECT_EQ(f.txt1[0]->text(), "SMITH");
    EXPECT_EQ(f.lblRcard->text(), line.left(12));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.ABC);
}

// Loaded for a room with no guest to show, the fixed lists hold no entry:
// what the clerk types is the whole text, and Down takes the first entry.
TEST_F(SharingGuestForm, ItsFixedListsOpenOnNoEntrySoTheClerksTypingIsTheWholeText)
{
    windows::open(QStringLiteral("frmhotel3"));
    frmhotel3& f = form<frmhotel3>();
    ASSERT_EQ(f.lstGuestPesk->count(), 0);
    f.unLockAllTxtBox();
    QApplication::setActiveWindow(&f);
    hotel::test::settle();
    struct SharingFixedList {
        const char* name;
        QComboBox* list;
        const char* typed;
        const char* first;
    };
    const SharingFixedList lists[] = {
        {"cboTitle", f.cboTitle, "MAJ", "Mr."},   {"cboMF", f.cboMF, "F", "M"},
        {"cboGrade", f.cboGrade, "VIP", "LOCAL"}, {"Combo3", f.Combo3, "OTHERS", "TOURIST"},
        {"cboDrop", f.cboDrop, "NO", "YES"},
    };
    for (const SharingFixedList& l : lists) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.list->currentIndex(), -1);
        EXPECT_EQ(l.list->currentText(), QString());
        l.list->setFocus();
        hotel::test::settle();
        QTest::keyClicks(l.list, QString::fromLatin1(l.typed));
        EXPECT_EQ(l.list->currentText(), QString::fromLatin1(l.typed));
        l.list->lineEdit()->clear();
        QTest::keyClick(l.list, Qt::Key_Down);
        EXPECT_EQ(l.list->currentText(), QString::fromLatin1(l.first));
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The day is closed at another desk while the form stays open: the next
// reading of the date brings the form's date onto the new day, and Cancel
// gives the entry date box that day, not the closed one.
TEST_F(SharingGuestForm, ADayClosedWhileTheFormIsOpenGivesCancelTheNewDay)
{
    frmhotel3& f = openOnStayOfTwo();
    const QString opened = f.Label3->text();
    const QDate next = G().BusinessDate.addDays(1);
    setBusinessDate(next);
    ui::businessDateRead();
    EXPECT_NE(f.Label3->text(), opened);
    EXPECT_EQ(f.Label3->text(), ShortDate(next));
    f.cmdCancel_Click();
    EXPECT_EQ(f.txt1[26]->text(), ShortDate(next));
}

// The day is closed at another desk after the guest was typed: the first
// "&Check In" is refused for the closed day and writes nothing, the second
// enters the guest on the day the save held; its entry date is what the
// entry box holds, the clerk's to type.
TEST_F(SharingGuestForm, ACheckInAfterADayClosedMeanwhileEntersTheGuestOnTheHeldDay)
{
    frmhotel3& f = openOnStayOfTwo();
    const QDate opened = G().BusinessDate, next = opened.addDays(1);
    f.cmdNew_Click();
    enterGuest(f, "KARIM");
    ASSERT_EQ(f.txt1[26]->text(), ShortDate(opened));
    // The close at the other desk moves the stored date only.
    database().exec("UPDATE tblDate SET SDATE = ?", {next});
    prompts.answer(ui::Answer::Ok);
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains(dayClosedMessage(opened, next))) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM'"), 0);
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
    const RecordSet g = database().query("SELECT date, entry FROM MasterSub WHERE fname = 'KARIM'");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(ShortDate(g.date("date")), ShortDate(next));
    EXPECT_EQ(ShortDate(g.date("entry")), f.txt1[26]->text());
}

// After Cancel the entry box shows the business date, not a guest's entry:
// a day closed at another desk before "&Check In" leaves the box on the
// closed day, and the guest is entered on the day the save held. Once the
// main window's beat has read the new date the Check In goes through at
// once; before it, the first Check In says the day closed and writes
// nothing.
TEST_F(SharingGuestForm, AGuestCheckedInAfterCancelAndADayClosedIsEnteredOnTheHeldDay)
{
    struct Case {
        const char* how;
        bool beat;
    };
    frmhotel3& f = openOnStayOfTwo();
    for (const Case& c : {Case{"the main window's beat read the new date", true},
                          Case{"the first Check In told the closed day", false}}) {
        SCOPED_TRACE(c.how);
        database().exec("DELETE FROM MasterSub WHERE fname = 'KARIM'");
        const QDate opened = G().BusinessDate, next = opened.addDays(1);
        f.cmdCancel_Click();
        ASSERT_EQ(f.txt1[26]->text(), ShortDate(opened));
        f.cmdNew_Click();
        enterGuest(f, "KARIM");
        connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {next});
        prompts.clear();
        if (c.beat) {
            G().BusinessDate = next;  // as the main window's timer reads it
            ui::businessDateRead();
        } else {
            prompts.answer(ui::Answer::Ok);
            f.cmdSave_Click();
            EXPECT_TRUE(prompts.texts().contains(dayClosedMessage(opened, next))) << prompts.texts().join("|").toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM'"), 0);
            prompts.clear();
        }
        ASSERT_EQ(f.txt1[26]->text(), ShortDate(opened));
        f.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
        const RecordSet g = database().query("SELECT date, entry FROM MasterSub WHERE fname = 'KARIM'");
        ASSERT_EQ(g.rowCount(), 1);
        EXPECT_EQ(ShortDate(g.date("date")), ShortDate(next));
        EXPECT_EQ(ShortDate(g.date("entry")), ShortDate(next));
    }
}

TEST_F(SharingGuestForm, CheckInWritesTheGuestWithTheStaysValuesThenRefusesBeyondThePersons)
{
    frmhotel3& f = openOnStayOfTwo();
    const QString rcard = f.txt1[29]->text();
    ASSERT_FALSE(rcard.isEmpty());
    database().exec("UPDATE MasterSub SET fldID = 77");  // the first guest's profile
    G().ProfileId = 77;
    f.cmdNew_Click();
    ASSERT_TRUE(f.cmdSave->isEnabled());
    enterGuest(f, "KARIM");
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();

    RecordSet g = database().query(
        "SELECT rcard, roomno, person, taka, service, tax, MM, YYYY, fldID, gtype, gust FROM MasterSub "
        "WHERE fname = 'KARIM'");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.text("rcard"), rcard);
    EXPECT_EQ(g.number("roomno"), 305);
    EXPECT_EQ(g.number("person"), 2);
    EXPECT_EQ(g.number("taka"), f.txt1[22]->text().toDouble());
    EXPECT_EQ(g.number("service"), 0);  // a guest row carries no service or tax
    EXPECT_EQ(g.number("tax"), 0);
    EXPECT_EQ(g.number("MM"), 12);
    EXPECT_EQ(g.number("YYYY"), 1225);
    EXPECT_EQ(g.number("fldID"), 0);  // not the profile of the guest shown before
    EXPECT_EQ(g.text("gtype"), "WALK-IN");
    EXPECT_EQ(f.lstGuestPesk->count(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);

    // The stay of two is full now: New refuses, and so does a Check In
    // pressed regardless.
    prompts.clear();
    f.cmdNew_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"You can not save the additional guest more then 2 Person"});
    prompts.clear();
    enterGuest(f, "THIRD");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"You can not save the additional guest more then 2 Person"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305"), 2);

    // Only the count equal to the persons refuses: with one person on the
    // registration form, handed over again by its Sharing, New goes on over
    // the two guests in house.
    prompts.clear();
    form<frmhotel2>().cboPerson->setCurrentText("1");
    form<frmhotel2>().cmdGuestInfo_Click();
    f.cmdNew_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    // ... and so does Check In: the third guest is written.
    enterGuest(f, "THIRD");
    prompts.answer(ui::Answer::No);  // the card without the rate
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305 AND gust = 1"), 3);

    // The stay has left meanwhile: Check In writes nothing, says nothing and
    // prints nothing.
    database().exec("UPDATE Master SET gust = 0");
    form<frmhotel2>().cboPerson->setCurrentText("9");
    form<frmhotel2>().cmdGuestInfo_Click();
    f.cmdNew_Click();
    enterGuest(f, "FOURTH");
    prompts.clear();
    const int audits = count("SELECT COUNT(*) FROM tblAudit");
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'FOURTH'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits);
}

TEST_F(SharingGuestForm, TheEntryCheckStopsTheSaveAtTheFirstMissingValue)
{
    struct Case {
        QString nat, type, room, message;
    } cases[] = {
        {"", "WALK-IN", "305", "Please Chose The Guest Nationality..."},
        {"N/A", "WALK-IN", "305", "Please Chose The Guest Nationality..."},
        {"BANGLADESH", "", "305", "Please Chose The Guest Type..."},
        // The type list as the window opens, standing on no entry.
        {"BANGLADESH", "(no entry)", "305", "Please Chose The Guest Type..."},
        {"BANGLADESH", "WALK-IN", "0", "Please Chose The Room..."},
    };
    frmhotel3& f = openOnStayOfTwo();
    for (const Case& c : cases) {
        f.Combo1->setCurrentIndex(c.nat.isEmpty() ? -1 : f.Combo1->findText(c.nat));
        f.Combo2->setCurrentIndex(c.type.isEmpty() ? 0 : c.type == "(no entry)" ? -1 : f.Combo2->findText(c.type));
        f.txt1[15]->setText(c.room);
        prompts.clear();
        EXPECT_FALSE(f.prcCheckGuestEntry()) << c.message.toStdString();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 1);
}

// The numbers the sharing guest takes from the stay, and the rack rate typed
// on it, are read whole: a text that is no number of its box is refused
// naming the box, at Check In and at Update, and nothing is written ("305abc"
// was room 305, "2x" two persons).
TEST_F(SharingGuestForm, StayNumbersAndTheRackRateAreReadWholeAndRefusedNamingTheirBox)
{
    frmhotel3& f = openOnStayOfTwo();
    frmhotel2& reg = form<frmhotel2>();
    const QString room = "Room No must be a number from 1 to 32767, without decimals ...!!!";
    const QString pax = "PAX must be a number from 0 to 999, without decimals ...!!!";
    const QString bed = "Extra Bed must be a number from 0 to 999, without decimals ...!!!";
    const QString rate = "Rack Rate (US$) must be a number from 0 to 999999999999.99 ...!!!";
    struct Box {
        const char* name;
        QLineEdit* box;
        QString refusal;
        bool handedOver = false;  // the registration form's, handed over by its Sharing
    };
    const Box boxes[] = {{"room", f.txt1[15], room},
                         {"persons", f.txt1[16], pax},
                         {"extra bed", f.txt1[18], bed},
                         {"registration PAX", reg.cboPerson->lineEdit(), pax, true},
                         {"rack rate", f.txt1[19], rate}};
    const char* const typed[] = {"305abc", "12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "2.5", "40000"};
    f.cmdNew_Click();
    enterGuest(f, "KARIM");
    for (const Box& b : boxes) {
        ASSERT_NE(b.box, nullptr) << b.name;
        const bool amount = b.refusal == rate;
        const QString good = b.box->text();
        for (const char* t : typed) {
            const QString text = QString::fromLatin1(t);
            // 40000 persons or beds are past their box; 2.5 and 40000 are rates.
            if ((b.box != f.txt1[15] && !amount && text == "40000") || (amount && (text == "2.5" || text == "40000")))
                continue;
            QString refusal = b.refusal;
            if (b.box == f.txt1[15] && text.size() == 2)
                refusal = "Please Chose The Room...";  // the room box's own guard empties two characters
            for (bool update : {false, true}) {
                SCOPED_TRACE(std::string(b.name) + (update ? " update " : " save ") + t);
                b.box->setText(text);
                if (b.handedOver)
                    reg.cmdGuestInfo_Click();
                prompts.clear();
                if (amount) {
                    if (update)
                        continue;
                    f.txt1_KeyDown(19);  // Enter: the rate lookup
                } else if (update) {
                    prompts.answer(ui::Answer::Yes);
                    f.cmdUpdate_Click();
                } else {
                    f.cmdSave_Click();
                }
                EXPECT_EQ(prompts.shown().value(0).text, refusal);
                EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 1);
                EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM'"), 0);
            }
        }
        b.box->setText(good);
        if (b.handedOver)
            reg.cmdGuestInfo_Click();
    }
    // Put right, the guest checks in.
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
}

// The person limit is told before the stay's other numbers are read: with
// the stay's persons reached, an extra bed copied as no number still hears
// the limit; below the limit, the extra bed is refused naming its box.
TEST_F(SharingGuestForm, ThePersonLimitIsToldBeforeTheStaysOtherNumbers)
{
    frmhotel3& f = openOnStayOfTwo();
    const struct {
        const char* persons;
        QString told;
    } cases[] = {
        {"1", QStringLiteral("You can not save the additional guest more then 1 Person")},
        {"2", QStringLiteral("Extra Bed must be a number from 0 to 999, without decimals ...!!!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persons);
        form<frmhotel2>().cboPerson->setCurrentText(QString::fromLatin1(c.persons));
        form<frmhotel2>().cmdGuestInfo_Click();  // Sharing hands the persons over
        enterGuest(f, "KARIM");
        f.txt1[18]->setText("abc");
        prompts.clear();
        f.cmdSave_Click();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, c.told);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM'"), 0);
    }
}

// The child count and the rates the sharing guest's stay stores are read by
// their boxes' kinds: a text that is no number of the box is refused naming
// it and nothing is stored (the save once stored its leading digits, "12abc"
// as an offer of 12 Taka).
TEST_F(SharingGuestForm, TheStoredRatesAndTheChildCountAreRefusedNamingTheirBox)
{
    frmhotel3& f = openOnStayOfTwo();
    f.cmdNew_Click();
    enterGuest(f, "KARIM");
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {f.txt1[17], "Child"}, {f.txt1[21], "Discount %"}, {f.txt1[22], "Offer Rate (Taka)"}, {f.txt1[23], "Discount (Taka)"}};
    const char* const typed[] = {"12abc", "1e3", "0.0000005", "99999999999999", "10%", "\u09EA\u09EB\u09E6\u09E6", "1,5,0"};
    for (const auto& [box, name] : boxes) {
        const QString good = box->text();
        for (const char* t : typed) {
            for (bool update : {false, true}) {
                SCOPED_TRACE(std::string(name) + (update ? " update " : " save ") + t);
                box->setText(QString::fromUtf8(t));
                prompts.clear();
                if (update) {
                    prompts.answer(ui::Answer::Yes);
                    f.cmdUpdate_Click();
                } else {
                    f.cmdSave_Click();
                }
                EXPECT_TRUE(prompts.shown().value(0).text.startsWith(QString::fromLatin1(name) + " must be a number"))
                    << prompts.shown().value(0).text.toStdString();
                EXPECT_TRUE(entry::isMarkedRefused(box));
                EXPECT_EQ(box->text(), QString::fromUtf8(t));
                EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE fname = 'KARIM'"), 0);
            }
        }
        box->setText(good);
    }
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
}

// The guest shown from the list gets the stay's rack in Taka and its offer in
// US$ at the dollar rate, exact to the poisa: 123.45 US$ at 117.5 is
// 14505.375 Taka, not the 14505.4 a six-digit double text gave.
TEST_F(SharingGuestForm, TheShownGuestsRatesAtTheDollarRateKeepEveryPoisa)
{
    database().exec("UPDATE srt2 SET rate = ?", {Money::parse("117.5")->toSql()});
    frmhotel3& f = openOnStayOfTwo();
    database().exec("UPDATE MasterSub SET rate = ?, taka = ? WHERE lname = 'SMITH'",
                    {Money::parse("123.45")->toSql(), Money::parse("14505.375")->toSql()});
    f.lstGuestPesk_Click();
    EXPECT_EQ(f.txtBtaka->text(), "14505.375");
    EXPECT_EQ(f.txtNewDollerRate->text(), "123.45");
    // The rack the program wrote is read as written, never typed over: the
    // frame works against it to the millionth.
    EXPECT_TRUE(f.txtBtaka->isReadOnly());
    EXPECT_FALSE(entry::typedBox(f.txtBtaka));
}

namespace {

// The focus is on `w` or inside it (a date picker's or a list's own box).
bool focusIn(QWidget* w)
{
    QWidget* now = QApplication::focusWidget();
    return now == w || (now && w->isAncestorOf(now));
}

std::string focusName()
{
    QWidget* now = QApplication::focusWidget();
    return now ? now->objectName().toStdString() + " " + now->metaObject()->className() : std::string("none");
}

}  // namespace

// A new guest entered from the keys: Enter walks the form's road from the
// last name to the guest type, each box doing its rule as it goes, then
// Check In by its key. The title left in capitals is stored so, not as the
// list's "Mr." that differs from it only in case, and so is a company typed
// in other letters than its master row's, which still finds that row.
TEST_F(SharingGuestForm, EnterWalksTheNewGuestsFieldsToCheckInAndTheTitleStaysInCapitals)
{
    database().exec("INSERT INTO MKTVendors(FullName, IDName) VALUES('Acme Ltd', 'ACME')");
    frmhotel3& f = openOnStayOfTwoInFront();
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_TRUE(focusIn(f.txt1[0])) << focusName();
    for (int i : {0, 1, 2, 7})
        f.txt1[i]->clear();
    struct Step {
        QWidget* box;
        const char* typed;
        QWidget* next;
        const char* shown;  // what the box holds once left, when given
    };
    const Step road[] = {
        {f.txt1[0], "rahman", f.cboTitle, "RAHMAN"},
        {f.cboTitle, "mr.", f.txt1[1], "MR."},
        {f.txt1[1], "karim", f.txt1[2], "KARIM"},
        {f.txt1[2], "", f.txt1[3], "N/A"},  // empty: "N/A" and the fresh guest's defaults
        {f.txt1[3], nullptr, f.dtpPpIssueDate, "N/A"},
        {f.dtpPpIssueDate, nullptr, f.Combo1, nullptr},
        {f.Combo1, nullptr, f.dtpBirthDate, "BANGLADESH"},
        {f.dtpBirthDate, nullptr, f.cboMF, nullptr},
        {f.cboMF, nullptr, f.Combo4, nullptr},
        {f.Combo4, "banker", f.txt1[7], "BANKER"},
        {f.txt1[7], "  gulshan ", f.txtVisaNo, "GULSHAN"},
        {f.txtVisaNo, "", f.txtVisaIssuePlace, "N/A"},
        {f.txtVisaIssuePlace, "dhaka", f.dtpVisaIssueDate, "DHAKA"},
        {f.dtpVisaIssueDate, nullptr, f.cboCompany, nullptr},
        // A company typed in other letters is put in capitals, not the master's.
        {f.cboCompany, "acme ltd", f.cboRefrenceBy, "ACME LTD"},
        {f.cboRefrenceBy, nullptr, f.Combo3, nullptr},
        {f.Combo3, "tourist", f.txt1[11], "TOURIST"},
        {f.txt1[11], "", f.dtpCheckInTime, "N/A"},
        {f.dtpCheckInTime, nullptr, f.txt1[14], nullptr},
        {f.txt1[14], nullptr, f.dtpCheckOutDate, nullptr},
        {f.dtpCheckOutDate, nullptr, f.dtpCheckOutTime, nullptr},
        {f.dtpCheckOutTime, nullptr, f.cboDrop, nullptr},
        {f.cboDrop, "", f.txtDrop, "N/A"},
        {f.txtDrop, "", f.cboGuestInfo, "N/A"},
        {f.cboGuestInfo, "01711", f.txtregno, "01711"},
        {f.txtregno, "", f.txt1[28], "N/A"},
        {f.txt1[28], "", f.Combo2, "N/A"},
    };
    auto textOfBox = [](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return QString();
    };
    for (const Step& s : road) {
        SCOPED_TRACE(s.box->objectName().toStdString());
        ASSERT_TRUE(focusIn(s.box)) << focusName();
        QWidget* keys = QApplication::focusWidget();
        if (s.typed) {
            if (auto* e = qobject_cast<QLineEdit*>(keys))
                e->clear();
            else if (auto* c = qobject_cast<QComboBox*>(keys); c && c->isEditable())
                c->lineEdit()->clear();
            QTest::keyClicks(keys, QString::fromLatin1(s.typed));
        }
        QTest::keyClick(keys, Qt::Key_Return);
        hotel::test::settle();
        EXPECT_TRUE(focusIn(s.next)) << focusName();
        if (s.shown) {
            EXPECT_EQ(textOfBox(s.box), QString::fromLatin1(s.shown));
        }
    }
    EXPECT_EQ(f.dtpBirthDate->date(), QDate(1900, 1, 1));
    f.Combo2->setCurrentIndex(f.Combo2->findText("WALK-IN"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(focusIn(f.cmdSave)) << focusName();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    prompts.answer(ui::Answer::No);  // the card without the rate
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    hotel::test::settle();
    EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
    RecordSet g = database().query("SELECT gname2, nameco, fname, Passport_No, place, occuption, haddr, VisaNo, VisaIssuePlace, "
                                   "purpose, fromc, PickupDrop, DropTime, mobile, gname1, remarks, nat, gtype "
                                   "FROM MasterSub WHERE lname = 'RAHMAN'");
    ASSERT_EQ(g.rowCount(), 1);
    const std::pair<const char*, const char*> stored[] = {
        {"gname2", "MR."}, {"nameco", "ACME LTD"}, {"fname", "KARIM"}, {"Passport_No", "N/A"}, {"place", "N/A"}, {"occuption", "BANKER"},
        {"haddr", "GULSHAN"}, {"VisaNo", "N/A"}, {"VisaIssuePlace", "DHAKA"}, {"purpose", "TOURIST"},
        {"fromc", "N/A"}, {"PickupDrop", "N/A"}, {"DropTime", "N/A"}, {"mobile", "01711"}, {"gname1", "N/A"},
        {"remarks", "N/A"}, {"nat", "BANGLADESH"}, {"gtype", "WALK-IN"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(g.text(column), QString::fromLatin1(value)) << column;
    // The company readers find the master row by the stored name: bound as a
    // value and joined column to column.
    EXPECT_EQ(database().query(QStringLiteral("SELECT VID FROM MKTVendors WHERE FullName = ?"), {g.text("nameco")}).rowCount(), 1);
    EXPECT_EQ(database().query("SELECT v.VID FROM MasterSub s JOIN MKTVendors v ON v.FullName = s.nameco "
                               "WHERE s.lname = 'RAHMAN'").rowCount(), 1);
}

// A guest stored without a passport issue, birth or visa date is shown with
// none, not with the dates of the guest the form showed before.
TEST_F(SharingGuestForm, AGuestWithoutDatesShowsNoneNotTheGuestShownBefore)
{
    frmhotel3& f = openOnStayOfTwo();
    database().exec("UPDATE MasterSub SET birth = ?, dpi = ?, VisaIssueDate = ?",
                    {QDate(1980, 5, 6), QDate(2010, 1, 2), QDate(2020, 3, 4)});
    f.lstGuestPesk_Click();
    ASSERT_EQ(f.dtpBirthDate->date(), QDate(1980, 5, 6));
    database().exec("UPDATE MasterSub SET birth = NULL, dpi = NULL, VisaIssueDate = NULL");
    f.lstGuestPesk_Click();
    for (QDateEdit* d : {f.dtpBirthDate, f.dtpPpIssueDate, f.dtpVisaIssueDate})
        EXPECT_EQ(d->date(), QDate(1900, 1, 1)) << d->objectName().toStdString();
}

namespace {
// A way the clerk leaves a box: Tab, Shift+Tab, a click elsewhere.
enum class SharingLeave { Tab, BackTab, Click };
void sharingLeaveBox(SharingLeave how, QWidget* clickTarget)
{
    QWidget* keys = QApplication::focusWidget();
    if (how == SharingLeave::Tab)
        QTest::keyClick(keys, Qt::Key_Tab);
    else if (how == SharingLeave::BackTab)
        QTest::keyClick(keys, Qt::Key_Tab, Qt::ShiftModifier);
    else
        QTest::mouseClick(clickTarget, Qt::LeftButton);
    hotel::test::settle();
}
}  // namespace

// The purpose of visit typed in small letters: Enter puts it in capitals
// and moves on; Tab, Shift+Tab or a click elsewhere leave it as typed, not
// the list's entry that differs only in case, and a purpose the list does
// not hold is not added to it. Check In stores it as the box holds it.
TEST_F(SharingGuestForm, ThePurposeOfVisitIsPutInCapitalsByEnterAloneAndStoredAsItStands)
{
    frmhotel3& f = openOnStayOfTwoInFront();
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    prompts.clear();
    enum class PurposeLeave { Enter, Tab, BackTab, Click };
    struct PurposeCase {
        const char* how;
        PurposeLeave leave;
        const char* typed;
        const char* kept;
    };
    const PurposeCase cases[] = {
        {"Enter", PurposeLeave::Enter, "tourist", "TOURIST"},
        {"Enter, a purpose not listed", PurposeLeave::Enter, "Medical", "MEDICAL"},
        {"Tab", PurposeLeave::Tab, "tourist", "tourist"},
        {"Shift+Tab", PurposeLeave::BackTab, "Business", "Business"},
        {"a click elsewhere", PurposeLeave::Click, "official", "official"},
        {"Tab, a purpose not listed", PurposeLeave::Tab, "medical", "medical"},
    };
    for (const PurposeCase& c : cases) {
        SCOPED_TRACE(c.how);
        f.Combo3->setFocus();
        hotel::test::settle();
        ASSERT_TRUE(focusIn(f.Combo3)) << focusName();
        f.Combo3->lineEdit()->clear();
        QTest::keyClicks(f.Combo3->lineEdit(), QString::fromLatin1(c.typed));
        switch (c.leave) {
        case PurposeLeave::Enter:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            hotel::test::settle();
            EXPECT_TRUE(focusIn(f.txt1[11])) << focusName();
            break;
        case PurposeLeave::Tab: sharingLeaveBox(SharingLeave::Tab, nullptr); break;
        case PurposeLeave::BackTab: sharingLeaveBox(SharingLeave::BackTab, nullptr); break;
        case PurposeLeave::Click: sharingLeaveBox(SharingLeave::Click, f.txt1[28]); break;
        }
        EXPECT_FALSE(focusIn(f.Combo3)) << focusName();
        EXPECT_EQ(f.Combo3->currentText(), QString::fromLatin1(c.kept));
        EXPECT_EQ(f.Combo3->count(), 4);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();

    enterGuest(f, "KARIM");
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(database().query("SELECT purpose FROM MasterSub WHERE fname = 'KARIM'").text("purpose"), "medical");
}

// The new guest's boxes left empty by Tab, Shift+Tab or a click take their
// defaults; a text too long, an apostrophe, two characters in the room box,
// no nationality or guest type at Enter, and a check-out before the
// check-in are each said with their own words, title, icon and buttons, and
// the focus goes where the clerk is to mend it.
TEST_F(SharingGuestForm, TheNewGuestsBoxesTakeTheirDefaultsAndSayTheirRefusalsHoweverLeft)
{
    frmhotel3& f = openOnStayOfTwoInFront();
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    prompts.clear();
    auto comboText = [](QComboBox* c) { return c->currentText(); };
    auto emptyCombo = [](QComboBox* c) {
        if (c->isEditable())
            c->lineEdit()->clear();
        else
            c->setCurrentIndex(-1);
    };

    // Empty boxes, each left every way: the default each takes.
    struct Empty {
        QWidget* box;
        std::function<QString()> shown;
        const char* expected;
    };
    const Empty empties[] = {
        {f.txt1[0], [&] { return f.txt1[0]->text(); }, "N/A"},
        {f.txt1[11], [&] { return f.txt1[11]->text(); }, "N/A"},
        {f.cboTitle, [&] { return comboText(f.cboTitle); }, "MR."},
        {f.cboMF, [&] { return comboText(f.cboMF); }, "M"},
        {f.cboGrade, [&] { return comboText(f.cboGrade); }, "LOCAL"},
        {f.Combo1, [&] { return comboText(f.Combo1); }, "N/A"},
        {f.Combo3, [&] { return comboText(f.Combo3); }, "N/A"},
        {f.Combo4, [&] { return comboText(f.Combo4); }, "N/A"},
        {f.txtVisaNo, [&] { return f.txtVisaNo->text(); }, "N/A"},
        {f.cboDrop, [&] { return comboText(f.cboDrop); }, "N/A"},
        {f.txtDrop, [&] { return f.txtDrop->text(); }, "N/A"},
        {f.txtregno, [&] { return f.txtregno->text(); }, "N/A"},
        {f.txt1[1], [&] { return f.txt1[1]->text(); }, "N/A"},
        {f.txt1[2], [&] { return f.txt1[2]->text(); }, "N/A"},
        {f.txt1[3], [&] { return f.txt1[3]->text(); }, "N/A"},
        {f.txt1[7], [&] { return f.txt1[7]->text(); }, "N/A"},
        {f.txt1[28], [&] { return f.txt1[28]->text(); }, "N/A"},
        {f.txtVisaIssuePlace, [&] { return f.txtVisaIssuePlace->text(); }, "N/A"},
        {f.cboCompany, [&] { return comboText(f.cboCompany); }, "N/A"},
        {f.cboRefrenceBy, [&] { return comboText(f.cboRefrenceBy); }, "N/A"},
    };
    for (SharingLeave how : {SharingLeave::Tab, SharingLeave::BackTab, SharingLeave::Click})
        for (const Empty& e : empties) {
            SCOPED_TRACE(e.box->objectName().toStdString() + " left by " + std::to_string(int(how)));
            e.box->setFocus();
            hotel::test::settle();
            if (auto* l = qobject_cast<QLineEdit*>(e.box))
                l->clear();
            else if (auto* c = qobject_cast<QComboBox*>(e.box))
                emptyCombo(c);
            sharingLeaveBox(how, e.box == f.txt1[28] ? f.txtregno : f.txt1[28]);
            EXPECT_EQ(e.shown(), QString::fromLatin1(e.expected));
        }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();

    // Any box of the array left: an empty persons box takes "1"; with the
    // persons given, an empty mobile number takes "0"; the nights box turns
    // black with a white figure.
    f.txt1[1]->setFocus();
    hotel::test::settle();
    f.txt1[16]->clear();
    f.cboGuestInfo->lineEdit()->clear();
    f.txt1[14]->setStyleSheet(QString());
    for (const char* mobile : {"", "0"}) {
        SCOPED_TRACE(mobile);
        QTest::mouseClick(mobile[0] ? f.txt1[1] : f.txt1[3], Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(f.txt1[16]->text(), "1");
        EXPECT_EQ(comboText(f.cboGuestInfo), QString::fromLatin1(mobile));
        EXPECT_TRUE(f.txt1[14]->styleSheet().contains("background-color: rgb(0, 0, 0)"));
        EXPECT_TRUE(f.txt1[14]->styleSheet().contains("color: rgb(255, 255, 255)"));
    }

    // The mobile number left empty is "0" and the remarks "N/A", whatever they held.
    f.txt1[28]->setText("KEPT");
    f.cboGuestInfo->setFocus();
    hotel::test::settle();
    f.cboGuestInfo->lineEdit()->clear();
    QTest::mouseClick(f.txtregno, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(comboText(f.cboGuestInfo), "0");
    EXPECT_EQ(f.txt1[28]->text(), "N/A");

    // Texts refused as they are typed or as the box is left.
    struct Refused {
        QWidget* box;
        QString typed;
        bool byShiftTab;
        const char* text;
        const char* title;
        ui::Icon icon;
        QWidget* focus;
        std::function<QString()> left;
        QString leftShown;
    };
    const QString longName(101, QLatin1Char('A'));
    const Refused refusals[] = {
        {f.txt1[0], "o'", false, "You can't use the character ' here.", "Message", ui::Icon::Warning, f.txt1[0],
         [&] { return f.txt1[0]->text(); }, ""},
        {f.cboCompany, "x'", false, "You can't use the character ' here.", "Message", ui::Icon::Warning, f.cboCompany,
         [&] { return comboText(f.cboCompany); }, ""},
        {f.cboCompany, longName, true, "Company Name is too long.\r\nName not more than 100 Characters...", "LENGTH",
         ui::Icon::Information, f.cboCompany, [&] { return comboText(f.cboCompany); }, longName},
        {f.cboGuestInfo, QString(21, QLatin1Char('1')), false,
         "Guest Mobile no is too long.\r\nName not more than 30 Characters...", "LENGTH", ui::Icon::Information,
         f.cboGuestInfo, [&] { return comboText(f.cboGuestInfo); }, QString(21, QLatin1Char('1'))},
    };
    f.txt1[9]->setText("X");
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.box->objectName().toStdString() + " " + r.typed.left(5).toStdString());
        r.box->setFocus();
        hotel::test::settle();
        if (auto* c = qobject_cast<QComboBox*>(r.box))
            c->lineEdit()->clear();
        prompts.clear();
        QTest::keyClicks(QApplication::focusWidget(), r.typed);
        if (!r.typed.contains(QLatin1Char('\'')))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, r.byShiftTab ? Qt::ShiftModifier : Qt::NoModifier);
        hotel::test::settle();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, QString::fromLatin1(r.text));
        EXPECT_EQ(prompts.shown()[0].title, QString::fromLatin1(r.title));
        EXPECT_EQ(prompts.shown()[0].icon, r.icon);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
        EXPECT_TRUE(focusIn(r.focus)) << focusName();
        EXPECT_EQ(r.left(), r.leftShown);
        if (auto* c = qobject_cast<QComboBox*>(r.box))
            c->lineEdit()->setText("FITS");  // the next row leaves it
    }
    // The company too long gives the business-source text "N/A".
    EXPECT_EQ(f.txt1[9]->text(), "N/A");

    // The room comes with the stay: two characters put into its box are refused.
    prompts.clear();
    f.txt1[15]->setText("30");
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Don't try to write Room No,\rPress enter to select from vacant room list");
    EXPECT_EQ(prompts.shown()[0].title, "Sabdhan");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::None);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(f.txt1[15]->text(), "");
    EXPECT_TRUE(focusIn(f.txt1[15])) << focusName();
    f.txt1[15]->setText("305");

    // No nationality at Enter: Ok keeps the list, Cancel goes to Exit.
    for (ui::Answer answer : {ui::Answer::Ok, ui::Answer::Cancel}) {
        f.Combo1->setFocus();
        hotel::test::settle();
        f.Combo1->setCurrentIndex(-1);
        prompts.clear();
        prompts.answer(answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        hotel::test::settle();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "you should select the nationality of this GUEST");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Critical);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Ok);
        EXPECT_TRUE(focusIn(answer == ui::Answer::Ok ? static_cast<QWidget*>(f.Combo1) : f.cmdExit)) << focusName();
    }
    // No guest type at Enter (the list's empty first line is none): the list turns red and keeps the focus.
    f.Combo2->setFocus();
    hotel::test::settle();
    f.Combo2->setCurrentIndex(0);
    prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please select the Type of Guest...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(focusIn(f.Combo2)) << focusName();
    EXPECT_TRUE(f.Combo2->styleSheet().contains("rgb(255, 0, 0)"));

    // The check-out date gives the nights; one before the check-in is no stay:
    // said, and the date goes back to the nights the box holds.
    const QDate in = f.dtpCheckInDate->date();
    for (int days : {5, -2}) {
        SCOPED_TRACE(days);
        f.dtpCheckOutDate->setFocus();
        hotel::test::settle();
        f.dtpCheckOutDate->setDate(in.addDays(days));
        prompts.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        hotel::test::settle();
        EXPECT_EQ(f.txt1[14]->text(), "5");
        EXPECT_EQ(f.dtpCheckOutDate->date(), in.addDays(5));
        EXPECT_EQ(prompts.texts(), days < 0 ? QStringList{"Guest Must Have No. Of Night"} : QStringList());
    }

    // Enter in the rack rate: its look-up; with no nights it says so, with no icon.
    database().exec("UPDATE rlist SET Drate = 12.5 WHERE Room_No = 305");
    database().exec("UPDATE srt2 SET rate = 80");
    for (bool nights : {true, false}) {
        SCOPED_TRACE(nights);
        f.txt1[14]->setText(nights ? "5" : "");
        f.txt1[19]->setFocus();
        hotel::test::settle();
        f.txt1[19]->selectAll();
        QTest::keyClicks(f.txt1[19], "10");
        prompts.clear();
        QTest::keyClick(f.txt1[19], Qt::Key_Return);
        hotel::test::settle();
        EXPECT_EQ(f.txt1[21]->text(), "20");
        EXPECT_EQ(f.txt1[23]->text(), "200");
        EXPECT_EQ(f.txt1[22]->text(), "800");
        EXPECT_EQ(f.txtBtaka->text(), "800");
        if (nights) {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
            EXPECT_EQ(f.dtpCheckOutDate->date(), in.addDays(5));
        } else {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown()[0].text, "You are missing data");
            EXPECT_EQ(prompts.shown()[0].title, "Message");
            EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::None);
            EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
        }
    }
    // A room with no room-master row: nothing changes and nothing is said.
    f.txt1[14]->setText("5");
    database().exec("DELETE FROM rlist WHERE Room_No = 305");
    f.txt1[19]->setFocus();
    hotel::test::settle();
    f.txt1[19]->selectAll();
    QTest::keyClicks(f.txt1[19], "12.5");
    prompts.clear();
    QTest::keyClick(f.txt1[19], Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(f.txt1[21]->text(), "20");
    EXPECT_TRUE(focusIn(f.txt1[19])) << focusName();
    prompts.clear();
}

// New counts the room's guests in house against the registration form's
// persons, as a number however the box holds it (empty is 0; an emptied
// room box is room 0): only the two equal refuse. Going on, it unlocks the
// boxes and empties none: the guest shown stays to be typed over.
TEST_F(SharingGuestForm, NewRefusesOnlyWhenTheGuestsInHouseEqualThePersons)
{
    frmhotel3& f = openOnStayOfTwo();
    const struct {
        const char* persons;  // the registration form's person box
        bool guestInHouse;    // SMITH's row in house
        const char* room;     // the room box
        const char* refusal;  // empty: New goes on
    } cases[] = {
        {"", false, "305", "You can not save the additional guest more then 0 Person"},
        {"", true, "305", ""},
        {"2 ", false, "305", ""},
        {"1", true, "305", "You can not save the additional guest more then 1 Person"},
        {"1", true, "", ""},
        {"3", true, "305", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.persons) + "|" + c.room);
        f.cmdCancel_Click();
        f.lstGuestPesk->setCurrentRow(0);
        f.lstGuestPesk_Click();
        ASSERT_EQ(f.txt1[0]->text(), "SMITH");
        database().exec("UPDATE MasterSub SET gust = ?", {c.guestInHouse ? 1 : 0});
        form<frmhotel2>().cboPerson->setCurrentText(QString::fromLatin1(c.persons));
        form<frmhotel2>().cmdGuestInfo_Click();  // Sharing hands the persons over
        f.txt1[15]->setText(QString::fromLatin1(c.room));
        prompts.clear();
        f.cmdNew_Click();
        const QString refusal = QString::fromLatin1(c.refusal);
        if (!refusal.isEmpty()) {
            EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: " + refusal});
            EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
            EXPECT_TRUE(f.cmdNew->isEnabled());
            EXPECT_FALSE(f.cmdSave->isEnabled());
            continue;
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        EXPECT_FALSE(f.cmdNew->isEnabled());
        EXPECT_FALSE(f.cmdUpdate->isEnabled());
        EXPECT_TRUE(f.cmdSave->isEnabled() && f.cmdCancel->isEnabled() && f.cmdchange->isEnabled());
        EXPECT_TRUE(f.txt1[0]->isEnabled() && f.Combo1->isEnabled());
        EXPECT_EQ(f.txt1[0]->text() + "|" + f.txt1[1]->text() + "|" + f.Combo1->currentText(),
                  "SMITH|JOHN|UNITED KINGDOM");
    }
}

// A second guest of the room stored without his passport, address, visa and
// the rest: Down onto his line shows none of them, not those of the guest
// shown before (an Update would write them into his row).
TEST_F(SharingGuestForm, AGuestStoredWithoutHisParticularsShowsNoneOfTheGuestShownBefore)
{
    frmhotel3& f = openOnStayOfTwoInFront();
    const QString first = f.lstGuestPesk->item(0)->text().left(12);
    database().exec("UPDATE MasterSub SET Passport_No = 'P123', haddr = 'DHAKA', fromc = 'CTG', remarks = 'QUIET', "
                    "VisaNo = 'V77', Designation = 'MANAGER', gname1 = 'a@b.com', DropTime = '10 PM BG1', \"close\" = 9");
    database().exec("INSERT INTO MasterSub (NewRegNo, rcard, roomno, gust, fname, lname) "
                    "SELECT '999999999999', rcard, roomno, 1, 'ANN', 'LEE' FROM MasterSub WHERE NewRegNo = ?",
                    {first});
    f.prcAdditionalGuest();
    ASSERT_EQ(f.lstGuestPesk->count(), 2);
    ASSERT_EQ(f.txt1[2]->text(), "P123");
    const struct {
        const char* column;
        QLineEdit* box;
    } sharingEmptyColumns[] = {
        {"Passport_No", f.txt1[2]}, {"haddr", f.txt1[7]},       {"fromc", f.txt1[11]},
        {"close", f.txt1[18]},      {"remarks", f.txt1[28]},    {"VisaNo", f.txtVisaNo},
        {"Designation", f.txtDesignation}, {"gname1", f.txtregno}, {"DropTime", f.txtDrop},
    };
    f.lstGuestPesk->setFocus();
    QTest::keyClick(f.lstGuestPesk, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f.lblRcard->text(), "999999999999");
    EXPECT_EQ(f.txt1[0]->text(), "LEE");
    for (const auto& c : sharingEmptyColumns)
        EXPECT_EQ(c.box->text(), QString()) << c.column;
    EXPECT_TRUE(prompts.shown().isEmpty());
}

namespace {

// The sharing-guest form opened on a stay keeps that stay whatever the
// registration form does meanwhile: moved on to another stay (room 306, one
// person, another group, reference and no-posting mark) or closed, Check In
// still writes the guest into the stay it was opened for, with the values
// handed over then and its person limit, and loads no registration form.
class SharingGuestKeepsItsStay : public SharingGuestForm {
protected:
    enum class Meanwhile { MovesOnToAnotherStay, Closes };
    void checkInAfterTheRegistrationForm(Meanwhile meanwhile)
    {
        addRoom(306);  // vacant as the registration form first lists the rooms
        frmhotel3& f = openOnStayOfTwo();
        frmhotel2& reg = form<frmhotel2>();
        const QString rcard = f.txt1[29]->text();
        ASSERT_FALSE(rcard.isEmpty());
        // The stay as Sharing hands it over: its group, agency, reference and mark.
        reg.txtadreg->setText("12345678");
        reg.intTravelAgency = 4;
        reg.strRegReference = "AGENT X";
        reg.intNoPost = 1;
        reg.cmdGuestInfo_Click();  // Sharing, as the fixture pressed it
        ASSERT_EQ(&form<frmhotel3>(), &f);
        if (meanwhile == Meanwhile::MovesOnToAnotherStay) {
            walkIn(306, "BROWN", "ANNA");
            reg.txtadreg->clear();
            reg.cmdSave_Click();
            ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"))
                << prompts.texts().join("|").toStdString();
            ASSERT_EQ(reg.txt1[15]->text(), "306");
            reg.cboPerson->setCurrentText("1");  // reached by the one guest of room 305, were it read
            reg.txtadreg->setText("87654321");
            reg.intTravelAgency = 9;
            reg.strRegReference = "OTHER";
            reg.intNoPost = 0;
        } else {
            reg.Unload();
            test::settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr);
        }
        prompts.clear();
        f.cmdNew->click();
        ASSERT_TRUE(f.cmdSave->isEnabled()) << prompts.texts().join("|").toStdString();
        enterGuest(f, "KARIM");
        prompts.answer(ui::Answer::No);  // the card without the rate
        f.cmdSave->click();
        EXPECT_TRUE(prompts.texts().contains("Checked in successfully ...!!!")) << prompts.texts().join("|").toStdString();

        RecordSet g = database().query(
            "SELECT roomno, rcard, DD, TravelAgency, RegReference, NoPost FROM MasterSub WHERE fname = 'KARIM'");
        ASSERT_EQ(g.rowCount(), 1);
        EXPECT_EQ(g.number("roomno"), 305);
        EXPECT_EQ(g.text("rcard"), rcard);
        EXPECT_EQ(g.number("DD"), 12345678);
        EXPECT_EQ(g.number("TravelAgency"), 4);
        EXPECT_EQ(g.text("RegReference"), "AGENT X");
        EXPECT_EQ(g.number("NoPost"), 1);
        // The list read again is room 305's, the new guest picked on it.
        EXPECT_EQ(f.lstGuestPesk->count(), 2);
        EXPECT_EQ(f.txt1[0]->text() + " " + f.txt1[1]->text(), "RAHMAN KARIM");
        if (meanwhile == Meanwhile::Closes) {
            EXPECT_EQ(forms::findInstance(typeid(frmhotel2)), nullptr) << "the closed registration form was loaded again";
        }
        // The stay of two is full now, by the persons handed over.
        prompts.clear();
        f.cmdNew->click();
        EXPECT_EQ(prompts.texts(), QStringList{"You can not save the additional guest more then 2 Person"});
    }
};

}  // namespace

TEST_F(SharingGuestKeepsItsStay, WhenTheRegistrationFormMovesOnToAnotherStay)
{
    checkInAfterTheRegistrationForm(Meanwhile::MovesOnToAnotherStay);
}

TEST_F(SharingGuestKeepsItsStay, WhenTheRegistrationFormIsClosed)
{
    checkInAfterTheRegistrationForm(Meanwhile::Closes);
}
