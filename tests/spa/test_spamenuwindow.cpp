// The SPA catalogue window: the id box's refusals with the focus kept, a
// new item saved, a picked item updated with its service locked, deleted,
// the type filter and the print, and an empty catalogue.

#include "spafixture.h"

#include "desktop/listlock.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "spa/windows/frmspamenu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace hotel;

// Drives the catalogue window by setting its boxes and calling its event handlers by hand, in the
// order a clerk would cause them. Every test gets the form from open() and checks three things
// against each other: the widgets, the MenuSPA rows behind them, and the messages recorded by
// prompts. Answers to the form's questions are queued in prompts before the click that asks them.
// The five items present at the start give the grid its first row count.
class SpaMenuWindow : public SpaTest {
protected:
    // Opens the window by its registered name, then looks the live form up by its type. The lookup
    // can yield null, so the tests assert on the pointer before using it; the caller does not own
    // the form.
    frmSPAMenu* open()
    {
        windows::open(QStringLiteral("frmSPAMenu"));
        return static_cast<frmSPAMenu*>(forms::findInstance(typeid(frmSPAMenu)));
    }
};

TEST_F(SpaMenuWindow, TheIdBoxRefusesUntilItHoldsANewThreeCharacterId)
{
    frmSPAMenu* m = open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Menu Entry....");
    EXPECT_EQ(m->DataGrid1->rowCount(), 5);
    EXPECT_EQ(m->cboKType->currentText(), "ALL");
    // Until New is pressed there is nothing to save, so the save button is off while Update is
    // already available.
    EXPECT_FALSE(m->cmdEditEntry->isEnabled());
    EXPECT_TRUE(m->cmdUpdate->isEnabled());
    struct Case {
        const char* typed;
        bool passes;
        const char* shown;
        const char* message;
    } const cases[] = {
        {"ab", false, "", "Item ID must be 3 digit...!!!"},
        {"abcd", false, "", "Item ID must be 3 digit...!!!"},
        {"s01", false, "", "Your Item Id is duplicate...!!!"},
        {"m02", true, "M02", ""},
        {" m1", true, "M1", ""},
    };
    // The handler's return value tells whether the focus may leave the box. A refusal empties the
    // box and shows its message; an accepted id is written back trimmed and in capitals, so " m1"
    // shows as "M1".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = prompts.shown().size();
        m->txtItemId->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(m->txtItemId_LostFocus(), c.passes);
        EXPECT_EQ(m->txtItemId->text(), QString::fromLatin1(c.shown));
        if (!c.passes) {
            EXPECT_EQ(prompts.lastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(prompts.lastTitle(), "Message");
        } else {
            // An accepted id must be silent: the number of prompts stays as it was before the box
            // was left.
            EXPECT_EQ(prompts.shown().size(), before);
        }
    }
}

TEST_F(SpaMenuWindow, NewSaveUpdateAndDeleteAnItem)
{
    frmSPAMenu* m = open();
    ASSERT_NE(m, nullptr);
    // New fixes the service to "SPA" and turns on cmdEditEntry, which saves the new item.
    m->cmdNewEntry_Click();
    EXPECT_EQ(m->cboType->currentText(), "SPA");
    EXPECT_TRUE(m->cboType->isEnabled());  // locked, not disabled
    EXPECT_TRUE(formkit::listLocked(m->cboType));
    EXPECT_TRUE(m->cmdEditEntry->isEnabled());
    m->txtItemName->setText("Hot Stone");
    m->txtUnitPrice->setText("800");
    // Three characters with the leading space, so it passes and is saved as "H1".
    m->txtItemId->setText(" h1");
    ASSERT_TRUE(m->txtItemId_LostFocus());
    // Every field filled but the Type.
    m->cmdEditEntry_Click();
    EXPECT_EQ(prompts.lastText(), "Insert the (Type)...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA"), 5);
    m->txtKitchenType->setCurrentIndex(m->txtKitchenType->findText("MASSAGE"));
    m->cmdEditEntry_Click();
    // The picked type lands in kitchen and the service in foodtype.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA WHERE repid = 'H1' AND kitchen = 'MASSAGE' AND foodtype = 'SPA'"), 1);
    // A finished save turns its button off again, so a second click cannot add the item twice, and
    // the grid is reloaded: five items and the new one make six.
    EXPECT_FALSE(m->cmdEditEntry->isEnabled());
    EXPECT_EQ(m->DataGrid1->rowCount(), 6);

    // Pick the gym's item: its service is locked and kept by Update.
    int gym = -1;
    // Column 4 holds the id. The row is searched for, so the test does not depend on the order of
    // the grid.
    for (int r = 0; r < m->DataGrid1->rowCount(); ++r)
        if (formkit::cell(m->DataGrid1, r, 4) == "G01")
            gym = r;
    ASSERT_GE(gym, 0);
    m->DataGrid1_Click(gym);
    EXPECT_EQ(m->cboType->currentText(), "GYM");
    EXPECT_TRUE(m->cboType->isEnabled());  // locked, not disabled
    EXPECT_TRUE(formkit::listLocked(m->cboType));
    EXPECT_TRUE(m->Cmddelete->isEnabled());
    // The same bad price is tried twice. After No the price stays 250 because nothing was
    // attempted; after Yes it stays 250 because "12.50abc" is no amount.
    m->txtUnitPrice->setText("12.50abc");
    prompts.answer(ui::Answer::No);
    m->cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Do you want to edit this item...???");
    EXPECT_EQ(database().query("SELECT price FROM MenuSPA WHERE repid = 'G01'").money("price"), money("250"));
    m->DataGrid1_Click(gym);
    m->txtUnitPrice->setText("12.50abc");
    prompts.answer(ui::Answer::Yes);
    m->cmdUpdate_Click();
    EXPECT_EQ(database().query("SELECT price FROM MenuSPA WHERE repid = 'G01'").money("price"), money("250"));
    // The item is not picked again after the refused price: its id is still in the box, so
    // correcting the price and answering Yes is enough.
    m->txtUnitPrice->setText("12.50");
    prompts.answer(ui::Answer::Yes);
    m->cmdUpdate_Click();
    const RecordSet g = database().query("SELECT price, foodtype FROM MenuSPA WHERE repid = 'G01'");
    EXPECT_EQ(g.money("price"), money("12.5"));
    EXPECT_EQ(g.text("foodtype"), "GYM");

    // The row number found earlier is used again, which holds as long as a changed price does not
    // move the item in the grid.
    m->DataGrid1_Click(gym);
    prompts.answer(ui::Answer::Yes);
    m->Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "Do you want to delete this item...???");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MenuSPA WHERE repid = 'G01'"), 0);
    // An empty id: Update and Delete do nothing and say nothing.
    const qsizetype shown = prompts.shown().size();
    m->txtItemId->clear();
    m->cmdUpdate_Click();
    m->Cmddelete_Click();
    // Comparing the count shows that not even the confirmation question was asked.
    EXPECT_EQ(prompts.shown().size(), shown);
}

TEST_F(SpaMenuWindow, TheTypeFilterAndThePrintAndAnEmptyCatalogue)
{
    frmSPAMenu* m = open();
    ASSERT_NE(m, nullptr);
    m->cboKType->setCurrentIndex(m->cboKType->findText("MASSAGE"));
    m->cboKType_Click();
    ASSERT_EQ(m->DataGrid1->rowCount(), 1);
    EXPECT_EQ(formkit::cell(m->DataGrid1, 0, 1), "Foot Massage");
    // The print takes its type from the filter box, so the request carries "MASSAGE" as its one
    // parameter.
    m->cmdprint_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptSPAMenu.rpt");
    EXPECT_EQ(report::lastRequest().params, Params{"MASSAGE"});

    database().exec("DELETE FROM MenuSPA");
    // The rows were deleted behind the form's back, so Form_Load is called again to refill the
    // grid and the filter; both end up empty, the filter without even "ALL".
    m->Form_Load();
    EXPECT_EQ(m->DataGrid1->rowCount(), 0);
    EXPECT_EQ(m->cboKType->count(), 0);
}
