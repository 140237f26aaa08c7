// The hidden fire panel of the outlets whose kitchen splits a bill's unsent
// lines by the outlet they were ordered from: one table, the outlets its
// column. The fire kitchen's lines ("Orrisa") go on its ticket, every other
// line (one of no outlet too) on the other kitchens' ticket; each ticket
// marks what it showed, a kitchen with nothing left still prints, and the
// order window's panel prints the ticked kitchens and closes. An outlet
// without the split has neither the tickets nor the panel.

#include "orderfixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "outlets/windows/frmrestorder.h"
#include "reportengine/reportlayout.h"
#include "outlets/outletkeys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

// The fire kitchen's ticket and the other kitchens', where the outlet has the split.
struct FireTemplates {
    const char *fire, *others;
};
const std::map<QString, FireTemplates>& fireTemplates()
{
    static const std::map<QString, FireTemplates> t = {
        {"bakery", {"rptRest_KOT_Ban_Sodra.rpt", "rptRest_KOT_Ban_Kallum.rpt"}},
        {"bar", {"rptRest_KOT_Cof_Sodra.rpt", "rptRest_KOT_Cof_Kallum.rpt"}},
        {"finedining", {"rptRest_KOT_Room_Sodra.rpt", "rptRest_KOT_Room_Kallum.rpt"}},
        {"poolbar", {"rptRest_KOT_Vey_Sodra.rpt", "rptRest_KOT_Vey_Kallum.rpt"}},
    };
    return t;
}

}  // namespace

class FirePanel : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        addItem("O0001", "Pizza", 300, "Continental", "FOOD", "Orrisa");
        addItem("E0001", "Water", 20, "Soft Drink", "BEVERAGE", "");
    }
    void TearDown() override
    {
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    const Outlet& outlet() const { return outletOf(GetParam()); }
    const FireTemplates* templates() const
    {
        const auto it = fireTemplates().find(GetParam());
        return it == fireTemplates().end() ? nullptr : &it->second;
    }

    // Table 5: a dish of the outlet's own kitchen, a pizza of the "Orrisa"
    // kitchen and a water of no outlet, none sent yet.
    qint64 tableFive()
    {
        const QString type = outlet().orderTypes.value(0);
        OrderLine l = line("5", "F0001", "1", "600", 0, type);
        l.waiter = "1";
        const qint64 bill = saveOrderLine(database(), outlet(), l, clerk()).bill;
        for (const auto& [code, price] : {std::pair{"O0001", "300"}, std::pair{"E0001", "20"}}) {
            l = line("5", code, "1", price, bill, type);
            l.waiter = "1";
            saveOrderLine(database(), outlet(), l, clerk());
        }
        return bill;
    }

    int sent(qint64 bill)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND Flug = 9").arg(outlet().orders.linesTable),
                     {bill});
    }
};

TEST_P(FirePanel, TheSplitTicketsTheUnsentLinesByTheOutletTheyWereOrderedFrom)
{
    const qint64 bill = tableFive();
    const FireTemplates* t = templates();
    if (!t) {
        EXPECT_FALSE(outlet().kitchen && outlet().kitchen->fire);
        EXPECT_TRUE(fireTicket(database(), outlet(), bill, true, "1", "5", clerk()).tickets.isEmpty());
        return;
    }
    ASSERT_TRUE(outlet().kitchen && outlet().kitchen->fire);
    EXPECT_EQ(outlet().kitchen->fire->kitchenOutlet, "Orrisa");
    auto shown = [&](const KitchenTickets& k) {
        QStringList codes;
        const report::ReportRequest& r = k.tickets.front();
        RecordSet rs = database().query(r.selection, r.params);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codes << rs.text("itemcode");
        return codes;
    };
    struct Step {
        const char* what;
        bool fireKitchen;
        const char* templ;
        QStringList codes;
    };
    const Step steps[] = {
        {"the fire kitchen", true, t->fire, {"O0001"}},
        {"the fire kitchen again: nothing left", true, t->fire, {}},
        {"the other kitchens", false, t->others, {"F0001", "E0001"}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        const KitchenTickets k = fireTicket(database(), outlet(), bill, st.fireKitchen, "1", "5", clerk());
        ASSERT_EQ(k.tickets.size(), 1);
        EXPECT_EQ(k.tickets.front().templateName, st.templ);
        EXPECT_EQ(report::formulaValue(k.tickets.front().formulas, "forBillno"), QString::number(bill));
        EXPECT_EQ(report::formulaValue(k.tickets.front().formulas, "forTableRoom"), "5");
        EXPECT_EQ(shown(k), st.codes);
        EXPECT_EQ(k.lineIds.size(), st.codes.size());
        markSent(database(), outlet(), bill, k.lineIds);
    }
    EXPECT_EQ(sent(bill), 3);
    // The K.O.T has nothing left to print.
    EXPECT_TRUE(kitchenTickets(database(), outlet(), bill, "1", "5", clerk()).lineIds.isEmpty());
}

// The panel prints the ticked kitchens' tickets, the fire kitchen's first,
// marks their lines and closes unticked; New hides it too.
TEST_P(FirePanel, TheWindowsPanelPrintsTheTickedKitchensAndCloses)
{
    QStringList printed;
    report::setPrintHandler([&printed](const report::ReportDocument& d) {
        printed << d.templateName;
        return true;
    });
    const qint64 bill = tableFive();
    windows::open(outlet().orders.window);
    auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(outlet())));
    ASSERT_TRUE(w);
    const FireTemplates* t = templates();
    if (!t) {
        EXPECT_EQ(w->FrameFire, nullptr);
        EXPECT_FALSE(w->findChild<QWidget*>("FrameFire"));
        return;
    }
    ASSERT_TRUE(w->FrameFire);
    EXPECT_TRUE(w->FrameFire->isHidden());
    EXPECT_EQ(w->chkSedra->text(), "Sedra");
    EXPECT_EQ(w->chkKallumTesp->text(), "Others");
    w->txtTableNo->setText("5");
    w->txtOrderBillNo->setText(QString::number(bill));
    struct Case {
        const char* what;
        std::vector<QCheckBox*> ticked;
        QStringList printed;
        int sent;
    };
    const Case cases[] = {
        {"neither kitchen", {w->chkRoomService, w->chkCoffeeShop}, {}, 0},
        {"both kitchens", {w->chkKallumTesp, w->chkSedra, w->chkCoffeeShop}, {t->fire, t->others}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printed.clear();
        w->FrameFire->show();
        for (QCheckBox* box : c.ticked)
            box->setChecked(true);
        w->cmdFire->click();
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(sent(bill), c.sent);
        EXPECT_TRUE(w->FrameFire->isHidden());
        for (QCheckBox* box : {w->chkSedra, w->chkKallumTesp, w->chkCoffeeShop, w->chkRoomService})
            EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
    }
    w->FrameFire->show();
    w->cmdNewtable_Click();
    EXPECT_TRUE(w->FrameFire->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Outlets, FirePanel,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
