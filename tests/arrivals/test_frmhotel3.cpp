// The sharing-guest form as a clerk drives it: opened from the registration
// form's "Sharing", New, the guest's particulars, "&Check In"; the person
// limit shown by New and by Check In; the row written with the stay's values.

#include "arrivals/windows/frmhotel3.h"
#include "common/globals.h"
#include "frontoffice/regformfixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace hotel;

namespace {

class SharingGuestForm : public RegistrationFormTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
    // A stay of two persons in room 305, its first guest SMITH, shown on the
    // registration form; "Sharing" opens the sharing-guest form on it.
    frmhotel3& openOnStayOfTwo()
    {
        addRoom(305);
        frmhotel2& reg = walkIn(305);
        reg.txtadreg->clear();
        reg.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully"));
        prompts.clear();
        reg.txt1[15]->setText("305");
        reg.cboPerson->setCurrentText("2");
        reg.cmdGuestInfo_Click();
        return form<frmhotel3>();
    }
    void enterGuest(frmhotel3& f, const QString& first)
    {
        f.txt1[0]->setText("RAHMAN");
        f.txt1[1]->setText(first);
        f.Combo1->setCurrentText("BANGLADESH");
        f.Combo2->setCurrentText("WALK-IN");
        f.dtpBirthDate->setDate(QDate(1990, 12, 25));
    }
};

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
}

TEST_F(SharingGuestForm, TheEntryCheckStopsTheSaveAtTheFirstMissingValue)
{
    struct Case {
        QString nat, type, room, message;
    } cases[] = {
        {"", "WALK-IN", "305", "Please Chose The Guest Nationality..."},
        {"BANGLADESH", "", "305", "Please Chose The Guest Type..."},
        {"BANGLADESH", "WALK-IN", "0", "Please Chose The Room..."},
    };
    frmhotel3& f = openOnStayOfTwo();
    for (const Case& c : cases) {
        f.Combo1->setCurrentIndex(c.nat.isEmpty() ? -1 : f.Combo1->findText(c.nat));
        f.Combo2->setCurrentIndex(c.type.isEmpty() ? 0 : f.Combo2->findText(c.type));
        f.txt1[15]->setText(c.room);
        prompts.clear();
        EXPECT_FALSE(f.prcCheckGuestEntry()) << c.message.toStdString();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 1);
}

}  // namespace
