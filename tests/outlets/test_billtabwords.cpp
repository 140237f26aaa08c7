// What the desks' bill tab tells the cashier on the way to a bill: a rate
// typed and not taken before Process, and the bill split that another
// desk's "&Bill Split" opens, which splits the restaurant's tables only.

#include "orderfixture.h"

#include "desktop/reportlaunch.h"
#include "outlets/outletkeys.h"
#include "outlets/windows/frmrestaurantsplit.h"
#include "outlets/windows/frmrestppaymode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

}  // namespace

class BillTabWords : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        // No rate of the front office or the outlets' setup: every desk's
        // bill starts at 0 %.
        database().exec("UPDATE srt2 SET service = 0, tax = 0");
        database().exec("UPDATE tblSetp SET service = 0, tax = 0");
    }
    void TearDown() override
    {
        report::setReportsFolder(QString());
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    // The desk's order window with a lunch bill of 1000 at the table,
    // recalled on the bill tab.
    OrderWindow* billOf(const Outlet& o, const QString& table)
    {
        const QString type = o.orderTypes.value(0);
        OrderLine l = line(table, "F0001", "1", "1000", 0, o.mealChooser ? orderTypeText(type, "LUNCH") : type);
        EXPECT_EQ(saveOrderLine(database(), o, l, clerk()).kind, OrderLineResult::Saved);
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        if (!w)
            return nullptr;
        w->Pesk->setCurrentIndex(1);
        w->txtPrTableNo->setText(table);
        w->txtPrTableNo_KeyPress();
        return w;
    }
    QStringList ratesWords()
    {
        QStringList out;
        for (const ui::ScriptedPrompter::Shown& s : prompts.shown())
            if (s.text.contains("typed"))
                out << s.text;
        return out;
    }
};

// The cashier types 10 % and 15 % and presses Process: the rates count only
// through their buttons, and Process says so and how, on every desk whose
// bill takes typed rates; taken through their buttons, the bill prints them and
// Process says nothing.
TEST_F(BillTabWords, ARateTypedAndNotTakenIsToldBeforeProcessOnEveryDeskThatTypesItsRates)
{
    const QString both =
        "The service charge of 10 % and the VAT of 15 % typed are not applied: the bill is processed at 0 % service "
        "charge and 0 % VAT.\n\nTo apply a rate: after Process press \"Don't Add\", type the rate, then \"Ser.\" for "
        "the service charge and \"VAT\" for the VAT.";
    for (const char* key : {"restaurant", "bar", "finedining", "poolbar"}) {
        SCOPED_TRACE(key);
        const Outlet& o = outletOf(QString::fromLatin1(key));
        OrderWindow* w = billOf(o, "5");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->txtService->text(), "0");
        EXPECT_EQ(w->txtVAT->text(), "0");
        w->txtService->setText("10");
        w->txtVAT->setText("15");
        prompts.clear();
        w->cmdOk->click();
        EXPECT_EQ(ratesWords(), QStringList{both});
        EXPECT_EQ(prompts.shown().value(0).title, "Message");

        // Only the VAT left untaken: only the VAT is named.
        w->cmdBillPrintDont->click();
        EXPECT_EQ(w->txtService->text(), "0");
        w->txtService->setText("10");
        w->cmdService->click();
        w->txtVAT->setText("15");
        prompts.clear();
        // Process again: "Don't Add" offers it at the restaurant, an Enter in
        // a discount box at the others.
        w->cmdOk->setEnabled(true);
        w->cmdOk->click();
        EXPECT_EQ(ratesWords(), QStringList{"The VAT of 15 % typed is not applied: the bill is processed at 0 % VAT.\n\n"
                                            "To apply a rate: after Process press \"Don't Add\", type the rate, then "
                                            "\"Ser.\" for the service charge and \"VAT\" for the VAT."});
        w->cmdVAT->click();
        prompts.clear();
        w->cmdOk->setEnabled(true);
        w->cmdOk->click();
        EXPECT_EQ(ratesWords(), QStringList());

        // Printed at the rates taken: 1000, 100 service charge, 165 VAT.
        prompts.onDialog([](QDialog& d) {
            dynamic_cast<frmRestpPaymode&>(d).Option4->click();
            return int(QDialog::Accepted);
        });
        w->cmdBillPrint->click();
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forServiceCharge"), "10");
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forVat"), "15");
        w->cmdClose->click();
    }
}

// A rate typed as the bill already charges it, or none typed, is no news.
TEST_F(BillTabWords, ProcessIsSilentWhereTheBillChargesWhatIsTyped)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    OrderWindow* w = billOf(outletOf(QStringLiteral("finedining")), "5");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtService->text(), "10");
    prompts.clear();
    w->cmdOk->click();
    EXPECT_EQ(ratesWords(), QStringList());
    w->cmdClose->click();
    w = billOf(outletOf(QStringLiteral("restaurant")), "7");
    ASSERT_NE(w, nullptr);
    prompts.clear();
    w->cmdOk->click();
    EXPECT_EQ(ratesWords(), QStringList());
}

// Fine dining's and the pool bar's "&Bill Split" open the restaurant's
// split, which finds none of their tables: the window and its refusal say
// that it splits the restaurant's tables only. Opened from the restaurant's
// own order window it says nothing of the kind.
TEST_F(BillTabWords, AnotherDesksBillSplitSaysItSplitsTheRestaurantsTablesOnly)
{
    const struct {
        const char* key;
        const char* words;
    } cases[] = {
        {"finedining", "The split works on the Restaurant's tables only: the Fine dine bills are not split here."},
        {"poolbar", "The split works on the Restaurant's tables only: the Qird bills are not split here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        OrderWindow* w = billOf(outletOf(QString::fromLatin1(c.key)), "6");
        ASSERT_NE(w, nullptr);
        w->cmdBillSeperator->click();
        auto* split = static_cast<frmRestaurantSplit*>(forms::findInstance(typeid(frmRestaurantSplit)));
        ASSERT_NE(split, nullptr);
        EXPECT_TRUE(split->isVisible());
        EXPECT_TRUE(split->lblOtherDesk->isVisible());
        EXPECT_EQ(split->lblOtherDesk->text(), c.words);
        prompts.clear();
        split->txtTableNo->setText("6");
        split->txtTableNo_KeyPress();
        EXPECT_EQ(prompts.texts(), QStringList{"Invalid table # 6 ...!!!\n\n" + QString::fromLatin1(c.words)});
        EXPECT_FALSE(split->cmdSeperate->isEnabled());
        // Started again by "&New", it still says so.
        split->cmdnew->click();
        split = static_cast<frmRestaurantSplit*>(forms::findInstance(typeid(frmRestaurantSplit)));
        ASSERT_NE(split, nullptr);
        EXPECT_TRUE(split->lblOtherDesk->isVisible());
        EXPECT_EQ(split->lblOtherDesk->text(), c.words);
        split->cmdClose->click();
        w->cmdClose->click();
    }
    OrderWindow* w = billOf(outletOf(QStringLiteral("restaurant")), "5");
    ASSERT_NE(w, nullptr);
    w->cmdBillSeperator->click();
    auto* split = static_cast<frmRestaurantSplit*>(forms::findInstance(typeid(frmRestaurantSplit)));
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->lblOtherDesk->isHidden());
    prompts.clear();
    split->txtTableNo->setText("6");
    split->txtTableNo_KeyPress();
    EXPECT_EQ(prompts.texts(), QStringList{"Invalid table # 6 ...!!!"});
    split->txtTableNo->setText("5");
    split->txtTableNo_KeyPress();
    EXPECT_TRUE(split->cmdSeperate->isEnabled());
}
