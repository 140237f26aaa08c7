// Membership types: the auto code, one row per type, discounts from 0 to 100,
// Modify and Update with their refusals.

#include "profilefixture.h"
#include "regformfixture.h"
#include "frontoffice/membership.h"
#include "frontoffice/windows/frmmembership.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <thread>

using namespace hotel;
using namespace hotel::frontoffice;

// Checks membership types at two levels: first through the free functions that propose a code,
// save, find and update a row, then through the window built over them. The tests share the
// fixture's database and its scripted prompts, so replies are queued before the click that asks
// for them. Results are read both from the returned kind and from the table, since a refusal must
// also leave the rows as they were.
class Membership : public ProfileTest {
protected:
    frmMembership& window()
    {
        windows::open("frmMembership");
        return form<frmMembership>();
    }
    // Discounts are text, as typed into the window. Position matters: element 0 is stored as Dis1.
    // The code is left unset, because saving chooses it.
    MembershipEntry entry(const QString& type, std::array<QString, 6> d = {"10", "5", "0", "0", "12.5", "20"})
    {
        MembershipEntry e;
        e.type = type;
        e.discounts = d;
        return e;
    }
};

TEST_F(Membership, CodesFollowTheLargestAndSavesDrawThemSafely)
{
    EXPECT_EQ(proposedMembershipCode(database()), "MM0001");
    insertRow("tblMembershipInfo", {{"MemID", "MM0009"}, {"MemType", "Gold"}});
    // The next code is the largest plus one, not the first gap: with only MM0009 stored, MM0001 is
    // free but MM0010 is proposed. The step from 9 to 10 also checks that the number keeps its
    // four digits.
    EXPECT_EQ(proposedMembershipCode(database()), "MM0010");
    const MembershipResult r = saveMembershipType(database(), entry("Silver"));
    EXPECT_EQ(r.kind, MembershipResult::Saved);
    EXPECT_EQ(r.code, "MM0010");
    RecordSet rs = database().query("SELECT * FROM tblMembershipInfo WHERE MemID = 'MM0010'");
    ASSERT_EQ(rs.rowCount(), 1);
    // The order forms read the discounts by position, as numbers.
    EXPECT_EQ(rs.text(1), "Silver");
    // The code and type take columns 0 and 1, so discount i is read at column i + 2: the fifth
    // discount, 12.5, sits at column 6.
    EXPECT_DOUBLE_EQ(rs.number(2), 10);
    EXPECT_DOUBLE_EQ(rs.number(6), 12.5);
    EXPECT_DOUBLE_EQ(rs.number(7), 20);
}

TEST_F(Membership, ATypeHasOneRowAndADiscountIsANumberFromZeroToOneHundred)
{
    ASSERT_EQ(saveMembershipType(database(), entry("Gold")).kind, MembershipResult::Saved);
    // Blanks around a type don't make it a new one: " Gold " meets the stored "Gold".
    EXPECT_EQ(saveMembershipType(database(), entry(" Gold ")).kind, MembershipResult::Duplicate);
    EXPECT_EQ(saveMembershipType(database(), entry("")).kind, MembershipResult::NoType);
    // Both ends of the range are allowed, as are outer blanks and a bare decimal point. Exponents
    // and decimal commas are refused, so "1e2" fails although its value would be 100.
    const std::pair<const char*, bool> discounts[] = {{"0", true},    {"100", true}, {" 12.5 ", true}, {".5", true},
                                                      {"100.5", false}, {"-1", false}, {"abc", false},   {"", false},
                                                      {"1e2", false},  {"12,5", false}};
    for (const auto& [text, ok] : discounts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseDiscount(text).has_value(), ok);
        const MembershipResult r =
            saveMembershipType(database(), entry("Platinum", {"0", "0", "0", QString::fromLatin1(text), "0", "0"}));
        if (ok) {
            EXPECT_EQ(r.kind, MembershipResult::Saved);
            // Without this the next accepted text would be refused as a duplicate Platinum instead
            // of being saved.
            database().exec("DELETE FROM tblMembershipInfo WHERE MemType = 'Platinum'");
        } else {
            EXPECT_EQ(r.kind, MembershipResult::BadDiscount);
            EXPECT_EQ(r.discount, 3);
        }
    }
    // Only Gold is left, so none of the refused entries stored a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMembershipInfo"), 1);
}

TEST_F(Membership, UpdateRefusesAnotherRowsTypeAndReportsAVanishedRow)
{
    const QString gold = saveMembershipType(database(), entry("Gold")).code;
    const QString silver = saveMembershipType(database(), entry("Silver")).code;
    MembershipEntry e = *findMembershipType(database(), silver);
    e.type = "Gold";
    EXPECT_EQ(updateMembershipType(database(), e).kind, MembershipResult::Duplicate);
    e.type = "Silver";
    e.discounts[0] = "7";
    // A row that keeps its own type is no duplicate of itself; only another row's type is refused.
    EXPECT_EQ(updateMembershipType(database(), e).kind, MembershipResult::Updated);
    EXPECT_DOUBLE_EQ(database().scalar("SELECT Dis1 FROM tblMembershipInfo WHERE MemID = ?", {silver}).toDouble(), 7);
    database().exec("DELETE FROM tblMembershipInfo WHERE MemID = ?", {silver});
    EXPECT_EQ(updateMembershipType(database(), e).kind, MembershipResult::Vanished);
    EXPECT_FALSE(findMembershipType(database(), gold.toLower() + " ").has_value());  // as typed, not trimmed
}

// Two workstations save the same type at once: one row is stored, the
// other is told the type exists.
TEST_F(Membership, TwoWorkstationsSavingOneTypeStoreItOnce)
{
    MembershipResult a, b;
    std::thread t([&] {
        try {
            auto other = Database::open(settings());  // a connection belongs to its thread
            b = saveMembershipType(*other, entry("Gold"));
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would terminate the whole program, so it is
            // turned into a test failure here.
            ADD_FAILURE() << e.what();
        }
    });
    a = saveMembershipType(database(), entry("Gold"));
    // The thread writes b by reference, so b may be read only after the join.
    t.join();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMembershipInfo WHERE MemType = 'Gold'"), 1);
    // Unequal booleans mean exactly one save succeeded. Which one wins depends on timing, so the
    // test names neither.
    EXPECT_NE(a.kind == MembershipResult::Saved, b.kind == MembershipResult::Saved);
    EXPECT_TRUE(a.kind == MembershipResult::Duplicate || b.kind == MembershipResult::Duplicate);
}

// Refresh opens a fresh window through the opener: nothing shown past it
// (the refused-show handler fails the test).
TEST_F(Membership, RefreshOpensAFreshWindow)
{
    frmMembership& f = window();
    f.cmdNew_Click();
    // New disables its own button, which marks the old window: a reopened one must show it enabled
    // again.
    ASSERT_FALSE(f.cmdNew->isEnabled());
    f.cmdcancle->click();
    auto* again = qobject_cast<frmMembership*>(forms::findInstance(typeid(frmMembership)));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, &f);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->cmdNew->isEnabled());
}

TEST_F(Membership, TheWindowSavesModifiesAndUpdatesWithItsMessages)
{
    frmMembership& f = window();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(f.lblDis[0]->text(), "Kallum Tesp Disc. % ");
    EXPECT_EQ(f.lblDis[4]->text(), "Qird Disc. % ");
    f.cmdNew_Click();
    EXPECT_EQ(f.txtAutoCode->text(), "MM0001");
    // New fills in zeros because an empty discount is refused; boxes the clerk doesn't touch still
    // save.
    EXPECT_EQ(f.txtDis[3]->text(), "0");
    EXPECT_FALSE(f.cmdNew->isEnabled());
    prompts.answer(ui::Answer::Cancel);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a membership type...!!");
    EXPECT_EQ(f.focusTarget(), f.cmdClose);

    f.cboMemberShip->setCurrentText("Gold");
    f.txtDis[1]->setText("150");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Sedra Disc. % must be a number from 0 to 100 ...!!!");
    // The box at index 1 holds 150, so the message names that discount and the focus goes to the
    // same box.
    EXPECT_EQ(f.focusTarget(), f.txtDis[1]);
    f.txtDis[1]->setText("15");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved...!!!");
    EXPECT_TRUE(f.cmdNew->isEnabled());
    f.cmdNew_Click();
    f.cboMemberShip->setCurrentText("Gold");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "This membership type already exist, please check the membership list...!!!");

    // Modify: a code that has no row asks again on Yes.
    prompts.type("MM0099");
    prompts.answer(ui::Answer::Yes);
    prompts.type("MM0001");
    // One click uses all three replies in order: MM0099 finds nothing, Yes asks again, MM0001
    // loads the row.
    f.cmdEdit_Click();
    EXPECT_TRUE(prompts.texts().contains("Sorry Record Not Found, Continue ?"));
    EXPECT_EQ(f.cboMemberShip->currentText(), "Gold");
    EXPECT_EQ(f.txtDis[1]->text(), "15");
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "One record is updated...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Information");
    EXPECT_EQ(prompts.unusedAnswers(), 0);

    // A row deleted between Modify and Update: Update writes nothing and
    // says nothing, and stays offered.
    prompts.type("MM0001");
    f.cmdEdit_Click();
    ASSERT_TRUE(f.cmdUpdate->isEnabled());
    database().exec("DELETE FROM tblMembershipInfo WHERE MemID = 'MM0001'");
    // Earlier messages are dropped, so the empty list checked below speaks for Update alone.
    prompts.clear();
    f.cmdUpdate_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    // Update must not bring the deleted row back by inserting it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMembershipInfo"), 0);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    // The row is put back because the list printed next has to contain it.
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES('MM0001', 'Gold', 0, 15, 0, 0, 0, 0)");

    f.cmdComList_Click();
    EXPECT_TRUE(report::lastDocument().text().contains("MM0001"));
    EXPECT_TRUE(report::lastDocument().text().contains("Gold"));
}

// Modify takes the code as typed: with a blank before it no row is found,
// and No ends the action with the window as it was.
TEST_F(Membership, ModifyTakesTheCodeAsTypedAndNoEndsIt)
{
    insertRow("tblMembershipInfo", {{"MemID", "MM0001"}, {"MemType", "Gold"}, {"Dis1", 5}});
    frmMembership& f = window();
    prompts.type(" MM0001");
    prompts.answer(ui::Answer::No);
    f.cmdEdit_Click();
    ASSERT_EQ(prompts.shown().size(), 2);  // the question for the code, then not found
    EXPECT_EQ(prompts.shown()[1].text, "Sorry Record Not Found, Continue ?");
    EXPECT_EQ(prompts.shown()[1].title, "Message");
    EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[1].buttons, ui::Buttons::YesNo);
    // An empty code and index -1 show that the failed lookup filled in nothing.
    EXPECT_EQ(f.txtAutoCode->text(), "");
    EXPECT_EQ(f.cboMemberShip->currentIndex(), -1);
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(prompts.unusedAnswers(), 0);
}
