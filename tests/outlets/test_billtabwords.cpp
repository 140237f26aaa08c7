// What the desks' bill tab says on the way to a bill: a rate typed and not
// taken with its button leaves the bill's percentages as they were, with no
// word, and another desk's "&Bill Split" opens the restaurant's split as it
// is, which splits the restaurant's tables only.

#include "orderfixture.h"

#include "desktop/reportlaunch.h"
#include "outlets/outletkeys.h"
#include "outlets/windows/frmrestaurantsplit.h"
#include "outlets/windows/frmrestppaymode.h"
#include "support/billtabruns.h"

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
    // What was said, less the room question Process asks at a desk with a
    // room box.
    QStringList saidBesidesTheRoomQuestion()
    {
        QStringList out = prompts.texts();
        out.removeAll(QStringLiteral("Do you like to select a room ? "));
        return out;
    }
    // The service charge and VAT percentages the bill prints at, printed
    // through the pay-mode dialog's fourth choice.
    QStringList printedRates(OrderWindow* w)
    {
        test::answerPayModeDialog(prompts);
        w->cmdBillPrint->click();
        const auto formulas = report::lastRequest().formulas;
        return {report::formulaValue(formulas, "forServiceCharge"), report::formulaValue(formulas, "forVat")};
    }
};

// The cashier types 10 % and 15 % and presses Process: a rate counts only
// through its button, so the bill stays at 0 % and Process says nothing, on
// every desk whose bill takes typed rates; taken through their buttons, the
// bill prints them.
TEST_F(BillTabWords, ARateTypedAndNotTakenLeavesTheBillsPercentagesWithNoWordOnEveryDeskThatTypesItsRates)
{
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
        EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());

        // Only the VAT left untaken: still no word.
        w->cmdBillPrintDont->click();
        w->txtService->setText("10");
        w->cmdService->click();
        w->txtVAT->setText("15");
        prompts.clear();
        // Process again: "Don't Add" offers it at the restaurant, an Enter in
        // a discount box at the others.
        w->cmdOk->setEnabled(true);
        w->cmdOk->click();
        EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());
        w->cmdVAT->click();
        prompts.clear();
        w->cmdOk->setEnabled(true);
        w->cmdOk->click();
        EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());

        // Printed at the rates taken: 1000, 100 service charge, 165 VAT.
        EXPECT_EQ(printedRates(w), (QStringList{"10", "15"}));
        w->cmdClose->click();
    }
}

// The typed rates not taken: the bill prints the 0 % it stands at.
TEST_F(BillTabWords, ABillProcessedWithRatesTypedAndNotTakenPrintsAtTheRatesItHad)
{
    OrderWindow* w = billOf(outletOf(QStringLiteral("finedining")), "5");
    ASSERT_NE(w, nullptr);
    w->txtService->setText("10");
    w->txtVAT->setText("15");
    prompts.clear();
    w->cmdOk->click();
    EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());
    EXPECT_EQ(printedRates(w), (QStringList{"0", "0"}));
    w->cmdClose->click();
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
    EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());
    w->cmdClose->click();
    w = billOf(outletOf(QStringLiteral("restaurant")), "7");
    ASSERT_NE(w, nullptr);
    prompts.clear();
    w->cmdOk->click();
    EXPECT_EQ(saidBesidesTheRoomQuestion(), QStringList());
}

// Fine dining's and the pool bar's "&Bill Split" open the restaurant's
// split as it is: their table 6 is not one of the restaurant's, so it is
// refused with the split's own words, and the restaurant's table 5 splits.
TEST_F(BillTabWords, AnotherDesksBillSplitOpensTheRestaurantsSplitAsItIs)
{
    OrderWindow* rest = billOf(outletOf(QStringLiteral("restaurant")), "5");
    ASSERT_NE(rest, nullptr);
    rest->cmdClose->click();
    for (const char* key : {"finedining", "poolbar"}) {
        SCOPED_TRACE(key);
        OrderWindow* w = billOf(outletOf(QString::fromLatin1(key)), "6");
        ASSERT_NE(w, nullptr);
        w->cmdBillSeperator->click();
        auto* split = static_cast<frmRestaurantSplit*>(forms::findInstance(typeid(frmRestaurantSplit)));
        ASSERT_NE(split, nullptr);
        EXPECT_TRUE(split->isVisible());
        prompts.clear();
        split->txtTableNo->setText("6");
        split->txtTableNo_KeyPress();
        EXPECT_EQ(prompts.texts(), QStringList{"Invalid table # 6 ...!!!"});
        EXPECT_FALSE(split->cmdSeperate->isEnabled());
        split->txtTableNo->setText("5");
        split->txtTableNo_KeyPress();
        EXPECT_TRUE(split->cmdSeperate->isEnabled());
        split->cmdClose->click();
        w->cmdClose->click();
    }
}
