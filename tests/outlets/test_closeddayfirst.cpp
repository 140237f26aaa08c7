// A day closed at another workstation while a desk's order window stays
// open: each save that books on the business date says so before it reads a
// box, so the cashier is sent to the new day, not asked to mend a bill the
// closed day then refuses. One table, each row a desk that sells; each save
// is pressed with a box left as a cashier might leave it, first on the open
// day (the desk answers in its own words: the box refused, or the question
// of a cancel, answered No) and then on the day closed meanwhile (the closed
// day alone is said, nothing is asked or written, and the workstation moves
// on).

#include "outletfixture.h"

#include "core/businessdate.h"
#include "giftshop/windows/frmgforder.h"
#include "laundry/windows/frmhldorder.h"
#include "outlets/windows/frmrestadvance.h"
#include "outlets/windows/frmrestaurantsplit.h"
#include "outlets/windows/frmrestmenu.h"
#include "outlets/windows/frmrestorder.h"
#include "outlets/windows/frmtablechange.h"
#include "pos/windows/frmitemcatalogue.h"
#include "pos/windows/frmrestrebill.h"
#include "pos/windows/deskorderwindow.h"
#include "spa/windows/frmspaorder.h"
#include "support/deskbills.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <map>

using namespace hotel;

namespace {

const QDate kClosedFirstDay(2024, 3, 30);

// The open window of a kind.
template <class W>
W* closedFirstWindowOf()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<W*>(w))
            return f;
    return nullptr;
}

// The outlet a desk is, or none.
const outlets::Outlet* closedFirstOutletOf(const pos::Desk& d)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (static_cast<const pos::Desk*>(&o) == &d)
            return &o;
    return nullptr;
}

// A save as the cashier presses it, after leaving a box wrong.
struct ClosedFirstSave {
    const char* what;
    std::function<void(QWidget*)> leaveWrong;
    std::function<void(QWidget*)> press;
    // What the day closed meanwhile shows; empty: the closed day. A save
    // that books on no business date keeps its own refusal.
    QString onClosedDay = {};
};

// The outlets' order window (the five outlets).
std::vector<ClosedFirstSave> closedFirstOutletSaves()
{
    using W = OrderWindow;
    auto win = [](QWidget* w) { return static_cast<W*>(w); };
    return {
        {"Bill Receive with the pax 2x",
         [=](QWidget* w) {
             win(w)->txtPrBillno->setText("41");
             win(w)->txtPrPAX->setText("2x");
         },
         [=](QWidget* w) { win(w)->cmdSave_Click(); }},
        {"Print with the pax 2x",
         [=](QWidget* w) {
             win(w)->txtPrBillno->setText("41");
             win(w)->txtPrPAX->setText("2x");
         },
         [=](QWidget* w) { win(w)->cmdBillPrint_Click(); }},
        {"Preview with the food discount 1o",
         [=](QWidget* w) {
             win(w)->txtPrBillno->setText("41");
             win(w)->txtFoodDis->setText("1o");
         },
         [=](QWidget* w) { win(w)->cmdpreview_Click(); }},
        {"a new bill's line with no order number",
         [=](QWidget* w) {
             win(w)->cmdNewtable_Click();
             win(w)->txtTableNo->setText("7");
             win(w)->txtOrderKotNo->clear();
         },
         [=](QWidget* w) { win(w)->txtOrderKotNo_LostFocus(); }},
        {"a line added to bill 41 with no order number",
         [=](QWidget* w) {
             win(w)->cmdNewtable_Click();
             win(w)->txtTableNo->setText("5");
             win(w)->txtOrderBillNo->setText("41");
             win(w)->txtOrderKotNo->clear();
         },
         [=](QWidget* w) { win(w)->txtOrderKotNo_LostFocus(); }},
        {"Item Edit with no line picked", [](QWidget*) {}, [=](QWidget* w) { win(w)->cmdItemEdit_Click(); }},
        {"Item Cancel of bill 41 with no line picked", [=](QWidget* w) { win(w)->txtOrderBillNo->setText("41"); },
         [=](QWidget* w) { win(w)->cmdItemcancel_Click(); }},
        {"Course Update with no line ticked", [](QWidget*) {}, [=](QWidget* w) { win(w)->cmdCourseUpdate_Click(); }},
    };
}

// The order window of the SPA, the gift shop and the laundry; Process is
// each desk's own handler.
std::vector<ClosedFirstSave> closedFirstCounterSaves(const std::function<void(QWidget*)>& process,
                                                     const QString& okOnClosedDay)
{
    using W = DeskOrderWindow;
    auto win = [](QWidget* w) { return static_cast<W*>(w); };
    return {
        {"Bill Receive with no pay mode", [=](QWidget* w) { win(w)->cboPay->setCurrentIndex(-1); },
         [=](QWidget* w) { win(w)->cmdSave_Click(); }},
        {"Process with no bill and the discount 1o",
         [=](QWidget* w) {
             win(w)->txtPrBillno->clear();
             win(w)->txtFoodDis->setText("1o");
         },
         process},
        {"a new bill's line of room 101 with the quantity 2x and its staff and order number empty",
         [=](QWidget* w) {
             win(w)->txtOrderBillNo->clear();
             win(w)->txtTableNo->setText("101");
             win(w)->txtItemCode->setText("T0001");
             win(w)->txtOredrQty->setText("2x");
             for (QLineEdit* e : {win(w)->txtPAX, win(w)->txtOrderKotNo})
                 e->clear();
         },
         [=](QWidget* w) { win(w)->txtOrderKotNo_LostFocus(); }},
        {"Item Edit with no line picked", [](QWidget*) {}, [=](QWidget* w) { win(w)->cmdItemEdit_Click(); }},
        {"Order Cancel of bill 41", [=](QWidget* w) { win(w)->txtOrderBillNo->setText("41"); },
         [=](QWidget* w) { win(w)->cmdCanceltable_Click(); }},
        {"Ok with no bill", [=](QWidget* w) { win(w)->txtPrBillno->clear(); },
         [=](QWidget* w) { win(w)->cmdOk_Click(); }, okOnClosedDay},
    };
}

struct ClosedFirstDesk {
    bool counter;  // the order window the SPA, the gift shop and the laundry share
    std::vector<ClosedFirstSave> saves;
};

// Each desk's row, by its key. Ok with no bill on the day closed meanwhile:
// the gift shop's prices the bill on the business date and says the closed
// day; the SPA's and the laundry's store the discounts alone and keep their
// refusal.
ClosedFirstDesk closedFirstDeskOf(const QString& key)
{
    const QString noBill = QStringLiteral("Enter the table No...!!!");
    if (key == QLatin1String("spa"))
        return {true, closedFirstCounterSaves([](QWidget* w) { static_cast<frmSPAOrder*>(w)->cmdBillPrint_Click(); },
                                              noBill)};
    if (key == QLatin1String("giftshop"))
        return {true, closedFirstCounterSaves([](QWidget* w) { static_cast<frmGFOrder*>(w)->cmdBillPrint_Click(); },
                                              {})};
    if (key == QLatin1String("housekeeping")) {
        ClosedFirstDesk laundry{
            true, closedFirstCounterSaves([](QWidget* w) { static_cast<frmHLDOrder*>(w)->cmdBillPrint_Click(); },
                                          noBill)};
        // A line added to the bill its order number box names (the laundry's
        // continued bill) is dated the business date as a new bill's line is.
        laundry.saves.push_back({"a line added to bill 41 of room 101 with the quantity 2x and its order number empty",
                                 [](QWidget* w) {
                                     auto* f = static_cast<frmHLDOrder*>(w);
                                     f->txtOrderBillNo->setText("41");
                                     f->txtTableNo->setText("101");
                                     f->txtItemCode->setText("T0001");
                                     f->txtOredrQty->setText("2x");
                                     for (QLineEdit* e : {f->txtPAX, f->txtOrderKotNo})
                                         e->clear();
                                 },
                                 [](QWidget* w) { static_cast<frmHLDOrder*>(w)->txtOrderKotNo_LostFocus(); }});
        // Express adds its surcharge to the bill on the business date.
        laundry.saves.push_back({"Express with no bill",
                                 [](QWidget* w) { static_cast<frmHLDOrder*>(w)->txtPrBillno->clear(); },
                                 [](QWidget* w) { static_cast<frmHLDOrder*>(w)->cmdExpress_Click(); }});
        return laundry;
    }
    return {false, closedFirstOutletSaves()};
}

}  // namespace

class ClosedDayFirst : public OutletTest {
protected:
    // The day closed at another workstation: this one still shows the day.
    void closeTheDayElsewhere()
    {
        const std::unique_ptr<Database> other = connectAgain();
        other->exec("UPDATE tblDate SET SDATE = ?", {kClosedFirstDay.addDays(1)});
    }
    // The save pressed with the box left wrong on the open day (refused in
    // the desk's own words), then on the day closed meanwhile (the closed
    // day alone, nothing written, the workstation on the new day).
    void pressOnTheOpenDayAndTheClosedDay(QWidget* w, const ClosedFirstSave& s, const pos::Desk& d)
    {
        const QString dayClosed = dayClosedMessage(kClosedFirstDay, kClosedFirstDay.addDays(1));
        const int before = linesAndBills(d);
        s.leaveWrong(w);
        prompts.clear();
        s.press(w);
        EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join(" | ").toStdString();
        EXPECT_NE(prompts.texts().value(0), dayClosed);

        closeTheDayElsewhere();
        s.leaveWrong(w);
        prompts.clear();
        s.press(w);
        const QString expected = s.onClosedDay.isEmpty() ? dayClosed : s.onClosedDay;
        EXPECT_EQ(prompts.texts(), QStringList{expected});
        EXPECT_EQ(G().BusinessDate, expected == dayClosed ? kClosedFirstDay.addDays(1) : kClosedFirstDay);
        EXPECT_EQ(linesAndBills(d), before);
    }
    int linesAndBills(const pos::Desk& d)
    {
        int n = count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(d.orders.linesTable));
        for (const QString& t : {d.bills.settledTable, d.bills.headerTable})
            if (!t.isEmpty())
                n += count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
        return n;
    }
};

TEST_F(ClosedDayFirst, EverySaveOfEveryDeskSaysADayClosedMeanwhileBeforeABoxLeftWrong)
{
    for (const pos::Desk* d : test::everySellingDesk()) {
        const ClosedFirstDesk row = closedFirstDeskOf(d->id.key);
        for (const ClosedFirstSave& s : row.saves) {
            SCOPED_TRACE(d->id.key.toStdString() + ": " + s.what);
            forms::unloadAll();
            setBusinessDate(kClosedFirstDay);
            test::openDeskBill(database(), *d, {.bill = 41, .price = Money::fromTaka(500), .day = kClosedFirstDay});
            ASSERT_TRUE(windows::open(d->orders.window));
            QWidget* w = row.counter ? static_cast<QWidget*>(closedFirstWindowOf<DeskOrderWindow>())
                                     : static_cast<QWidget*>(closedFirstWindowOf<OrderWindow>());
            ASSERT_NE(w, nullptr);

            pressOnTheOpenDayAndTheClosedDay(w, s, *d);
            forms::unloadAll();
            seed(QStringLiteral("DELETE FROM %1").arg(d->orders.linesTable));
        }
    }
}

// The other windows a desk saves through: the rebill of every desk that
// rebills, the outlets' table bookings, table change, bill split and menu,
// and the counter desks' catalogues, each as a cashier opens it by name.
TEST_F(ClosedDayFirst, TheRebillBookingTableChangeSplitAndCatalogueOfEveryDeskSayADayClosedMeanwhileFirst)
{
    struct OtherWindow {
        std::function<QString(const pos::Desk&)> name;  // empty: the desk has none
        std::function<QWidget*()> found;
        ClosedFirstSave save;
    };
    const std::vector<OtherWindow> others = {
        {[](const pos::Desk& d) { return d.rebill ? d.rebill->window : QString(); },
         [] { return closedFirstWindowOf<RebillWindow>(); },
         {"the rebill's Save with the amount 12abc",
          [](QWidget* w) { static_cast<RebillWindow*>(w)->txtAmount->setText("12abc"); },
          [](QWidget* w) { static_cast<RebillWindow*>(w)->cmdSave_Click(); }}},
        {[](const pos::Desk& d) { return d.bookings ? d.bookings->window : QString(); },
         [] { return closedFirstWindowOf<TableBookingWindow>(); },
         {"the booking's Save with its boxes empty",
          [](QWidget* w) { static_cast<TableBookingWindow*>(w)->cmdNew_Click(); },
          [](QWidget* w) { static_cast<TableBookingWindow*>(w)->cmdSave_Click(); }}},
        {[](const pos::Desk& d) {
             const outlets::Outlet* o = closedFirstOutletOf(d);
             return o && o->tables ? o->tables->changeWindow : QString();
         },
         [] { return closedFirstWindowOf<TableChangeWindow>(); },
         {"the table change's Save with no new table",
          [](QWidget* w) { static_cast<TableChangeWindow*>(w)->txtNewTabe->clear(); },
          [](QWidget* w) { static_cast<TableChangeWindow*>(w)->cmdSave_Click(); }}},
        {[](const pos::Desk& d) {
             const outlets::Outlet* o = closedFirstOutletOf(d);
             return o && o->tables ? o->tables->splitWindow : QString();
         },
         [] { return closedFirstWindowOf<BillSplitWindow>(); },
         {"the split's transfer with no sub table", [](QWidget*) {},
          [](QWidget* w) { static_cast<BillSplitWindow*>(w)->cmdTransferToRest_Click(); }}},
        {[](const pos::Desk& d) { return d.catalogue ? d.catalogue->window : QString(); },
         [] { return closedFirstWindowOf<OutletMenuWindow>(); },
         {"the menu's Update of item ZZ001",
          [](QWidget* w) { static_cast<OutletMenuWindow*>(w)->txtItemId->setText("ZZ001"); },
          [](QWidget* w) { static_cast<OutletMenuWindow*>(w)->cmdUpdate_Click(); }}},
        {[](const pos::Desk& d) {
             // The counter desks' catalogues, each its own description.
             const std::map<QString, QString> windows = {
                 {"spa", "frmSPAMenu"}, {"giftshop", "frmGFMenu"}, {"housekeeping", "frmHKMenu"}};
             const auto at = windows.find(d.id.key);
             return at == windows.end() ? QString() : at->second;
         },
         [] { return closedFirstWindowOf<ItemCatalogueWindow>(); },
         {"the catalogue's Save with the price 12abc",
          [](QWidget* w) { static_cast<ItemCatalogueWindow*>(w)->txtUnitPrice->setText("12abc"); },
          [](QWidget* w) { static_cast<ItemCatalogueWindow*>(w)->cmdEditEntry_Click(); }}},
    };
    int walked = 0;
    QStringList granted;
    for (const pos::Desk* d : test::everySellingDesk()) {
        if (d->rebill && !d->rebill->right.isEmpty() && !granted.contains(d->rebill->right)) {
            granted << d->rebill->right;
            seed("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CASHIER', ?, 1)",
                 {d->rebill->right});
        }
        for (const OtherWindow& other : others) {
            const QString name = other.name(*d);
            if (name.isEmpty())
                continue;
            SCOPED_TRACE(d->id.key.toStdString() + ": " + other.save.what);
            forms::unloadAll();
            setBusinessDate(kClosedFirstDay);
            ASSERT_TRUE(windows::open(name)) << name.toStdString();
            QWidget* w = other.found();
            ASSERT_NE(w, nullptr) << name.toStdString();
            pressOnTheOpenDayAndTheClosedDay(w, other.save, *d);
            ++walked;
            forms::unloadAll();
        }
    }
    EXPECT_GT(walked, 0);
}
