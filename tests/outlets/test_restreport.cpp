// The report form's own prints: the breakfast counts (one statement) and
// the duplicate bill by the typed number ("12A" reads bill 12's header, the
// text's lines), and the form's buttons and hand-overs.

#include "orderfixture.h"

#include "outlets/restreport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <typeindex>

using namespace hotel;
using namespace hotel::outlets;

using RestReports = OrderTest;

TEST_F(RestReports, TheBreakfastListCountsTheBusinessDate)
{
    const QDate day(2024, 3, 30);
    for (int room : {101, 102, 103}) {
        test::addRoom(database(), {.no = room});
        test::StaySpec s;
        s.room = room;
        if (room == 103)
            s.departure = day;
        test::addStay(database(), s);
    }
    test::addRoom(database(), {.no = 4000});
    test::StaySpec house;
    house.room = 4000;
    test::addStay(database(), house);
    test::addReservation(database(), {.regno = 1, .arrival = day});
    test::addReservation(database(), {.regno = 2, .arrival = day.addDays(1)});
    const BreakfastCounts c = breakfastCounts(database(), day);
    EXPECT_EQ(c.inHouse, 3);
    EXPECT_EQ(c.arrivals, 1);
    EXPECT_EQ(c.departures, 1);
    const report::ReportRequest r = breakfastList(database(), restaurant(), day, QDate(2024, 3, 29));
    EXPECT_EQ(r.templateName, "rptBreakfast.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "Report Date 29-Mar-2024");
    EXPECT_EQ(report::formulaValue(r.formulas, "forTotal"), " 3");
    test::expectSameStatementCount(
        database(), [&](int n) {
            database().exec("DELETE FROM reseSub WHERE Regno >= 100");
            for (int i = 0; i < n; ++i)
                test::addReservation(database(), {.regno = 100 + i, .arrival = day});
        },
        [&] { breakfastCounts(database(), day); }, 1, 20);
}

// The total of each outlet's breakfast list: one blank before a total that
// is not negative where the outlet's list prints so (the main restaurant),
// the plain figure elsewhere; the window is the outlet's report window.
TEST_F(RestReports, EachOutletsBreakfastTotalIsPrintedAsItsListPrintsIt)
{
    struct Expected {
        const char *three, *minusOne;
    };
    const std::map<QString, Expected> expected = {
        {"restaurant", {" 3", "-1"}}, {"bakery", {"3", "-1"}},  {"bar", {"3", "-1"}},
        {"finedining", {"3", "-1"}},  {"poolbar", {"3", "-1"}},
    };
    const QDate day(2024, 3, 30);
    for (int room : {101, 102, 103}) {
        test::addRoom(database(), {.no = room});
        test::StaySpec s;
        s.room = room;
        test::addStay(database(), s);
    }
    auto total = [&](const Outlet& o) {
        const report::ReportRequest r = breakfastList(database(), o, day, day);
        EXPECT_EQ(r.windowTitle, o.reports->windowTitle);
        return report::formulaValue(r.formulas, "forTotal");
    };
    for (const Outlet& o : outletDescriptions()) {
        SCOPED_TRACE(o.id.key.toStdString());
        ASSERT_TRUE(expected.count(o.id.key)) << "no expected breakfast total for this outlet";
        EXPECT_EQ(total(o), expected.at(o.id.key).three);
    }
    // Nobody in house and one departure: -1 everywhere, with no blank.
    database().exec("UPDATE Master SET gust = 0");
    database().exec("UPDATE Master SET dod = ? WHERE roomno = 101", {day});
    for (const Outlet& o : outletDescriptions()) {
        SCOPED_TRACE(o.id.key.toStdString());
        EXPECT_EQ(total(o), expected.at(o.id.key).minusOne);
    }
}

TEST_F(RestReports, TheDuplicateBillReadsTheStoredBill)
{
    EXPECT_FALSE(duplicateBill(database(), restaurant(), ""));
    addLine(12, "5", "F0001", 1, 600);
    EXPECT_TRUE(duplicateBill(database(), restaurant(), "12")->running);
    database().exec("UPDATE sales SET closer = 'Y', paid = 'Y'");
    database().exec("INSERT INTO tbldiscount(kotno, totalcost, damount, service, tax, serp, taxp, gName, kotmain, time, "
                    "fldAdvPayment) VALUES(12, 1234.25, 12.5, 60, 90, '5', '7.5', ' GUEST ', '7,8', 'BUFFET MENU(LUNCH)', 0)");
    database().exec("INSERT INTO bill1(kotno, paymode, kotmain) VALUES(12, 'Cash', '7,8')");
    database().exec("INSERT INTO tblBuffetLink(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                    "VALUES(1, 12, 'Lunch Buffet', 123456.5, 2, 246913)");
    database().exec("INSERT INTO tblBuffetLink(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                    "VALUES(2, 12, 'Second', 1, 1, 1)");
    for (const char* typed : {"12", " 12 "}) {
        SCOPED_TRACE(typed);
        const auto d = duplicateBill(database(), restaurant(), typed);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->running);
        const report::Formulas& f = d->request.formulas;
        EXPECT_EQ(report::formulaValue(f, "forTotal"), "1234");
        // FormatWhole's half goes away from zero.
        EXPECT_EQ(report::formulaValue(f, "forDiscount"), "13");
        EXPECT_EQ(report::formulaValue(f, "forGuestName"), "GUEST");
        EXPECT_EQ(report::formulaValue(f, "forVat"), "7.5");
        EXPECT_EQ(report::formulaValue(f, "forBuffetMenu"), "Lunch Buffet");
        EXPECT_EQ(report::formulaValue(f, "forUPrc"), "1,23,456.50");
        EXPECT_EQ(report::formulaValue(f, "forPayMode"), "Cash");
        EXPECT_EQ(report::formulaValue(f, "forDuplicate"), "Duplicate Bill");
        EXPECT_EQ(d->request.params, Params{QStringLiteral("12")});
        EXPECT_NO_THROW(database().query(d->request.selection, d->request.params));
    }
    // A text of no bill prints empty values over no lines: an apostrophe is
    // only text, and "12A" is no bill 12, neither its header nor its lines
    // (nor, while bill 12 runs, a way past its refusal).
    for (const char* typed : {"9'9", "12A"}) {
        SCOPED_TRACE(typed);
        const auto none = duplicateBill(database(), restaurant(), typed);
        ASSERT_TRUE(none);
        EXPECT_FALSE(none->running);
        for (const char* formula : {"forTotal", "forGuestName", "forPayMode", "forBuffetMenu", "forGrandTotal"})
            EXPECT_EQ(report::formulaValue(none->request.formulas, formula), "") << formula;
        EXPECT_EQ(database().query(none->request.selection, none->request.params).rowCount(), 0);
    }
    database().exec("UPDATE sales SET closer = 'N', paid = 'N'");
    EXPECT_TRUE(duplicateBill(database(), restaurant(), "12")->running);
    EXPECT_EQ(report::formulaValue(duplicateBill(database(), restaurant(), "12A")->request.formulas, "forTotal"), "");
}

// The bar sells no buffets: its duplicate reads the settled bill without
// asking for buffet lines it has no table for, whatever its order type says.
TEST_F(RestReports, TheBarsDuplicateBillReadsNoBuffetLines)
{
    const Outlet* bar = nullptr;
    for (const Outlet& o : outletDescriptions())
        if (o.id.key == QLatin1String("bar"))
            bar = &o;
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->buffets);
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, damount, service, tax, serp, taxp, kotmain, time) "
                                   "VALUES(12, 1000, 0, 96, 158.4, '10', '15', '7', 'BUFFET MENU(LUNCH)')")
                        .arg(bar->bills.headerTable));
    database().exec(QStringLiteral("INSERT INTO %1(kotno, paymode, kotmain) VALUES(12, 'Cash', '7')")
                        .arg(bar->bills.settledTable));
    const auto d = duplicateBill(database(), *bar, "12");
    ASSERT_TRUE(d);
    const report::Formulas& f = d->request.formulas;
    EXPECT_EQ(report::formulaValue(f, "forTotal"), "1000");
    EXPECT_EQ(report::formulaValue(f, "forPayMode"), "Cash");
    EXPECT_EQ(report::formulaValue(f, "forBuffetMenu"), "");
    EXPECT_EQ(report::formulaValue(f, "forRestaurentName"), "Bar Bill");
    EXPECT_NO_THROW(database().query(d->request.selection, d->request.params));
}

TEST_F(RestReports, TheFormsButtonsAndLastDate)
{
    auto& w = form<frmRestReport>();
    EXPECT_EQ(w.txtFdate->date(), QDate(2024, 3, 30));
    w.cmdLastDate_Click();
    EXPECT_EQ(w.dat1->date(), QDate(2024, 3, 29));
    EXPECT_EQ(w.txtLdate->date(), QDate(2024, 3, 29));
    w.cmdRefresh_Click();
    EXPECT_EQ(w.txtLdate->date(), QDate(2024, 3, 30));
    w.txtDuplicate->setText("");
    w.cmdShow_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Locked by the night-audit centre: Refresh keeps the lock.
    w.prepare({{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}}}, {"enabled", QVariantMap{{"txtFdate", false}}}});
    w.cmdRefresh_Click();
    EXPECT_FALSE(w.txtFdate->isEnabled());
    EXPECT_TRUE(w.txtLdate->isEnabled());
    w.cmdAdvanceReport_Click();
    EXPECT_EQ(form<frmRestAdvanceReport>().AdvanceReportOutlet, 1);
    w.cmdRestAdvance_Click();
    EXPECT_TRUE(forms::findInstance(std::type_index(typeid(frmRestAdvance))));
}

// The restaurant report form's captions: the window and its headings, the
// labels, the lists as they open, the pay-mode set's options with their
// tips, and the buttons (the rebill one hidden).
TEST_F(RestReports, TheFormShowsItsCaptions)
{
    auto& w = form<frmRestReport>();
    EXPECT_EQ(w.windowTitle(), "Restaurant Reports _|_ Restaurant...");
    QStringList labels;
    for (const QLabel* l : w.findChildren<QLabel*>())
        labels << l->text();
    for (const char* text :
         {"RESTAURANT REPORT", "SUMMARY REPORT", "Date Between", "TO", "Reporting Date :", "Bill Number :"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    const struct {
        QComboBox* box;
        QStringList items;
    } lists[] = {
        {w.cboTime, {"BREAKFAST", "LUNCH", "DINNER", "SNACKS"}},
        {w.txtWaiterNo, {"ALL", "RESTAURANT", "ROOM SERVICE", "OUTSIDE CATERING", "BUFFET SALES"}},
        {w.cboFoodBeverage, {"ALL", "FOOD", "BEVERAGE"}},
    };
    for (const auto& l : lists) {
        QStringList items;
        for (int i = 0; i < l.box->count(); ++i)
            items << l.box->itemText(i);
        EXPECT_EQ(items, l.items) << l.box->objectName().toStdString();
        EXPECT_EQ(l.box->currentIndex(), 0) << l.box->objectName().toStdString();
    }
    EXPECT_FALSE(w.cboKType->isEnabled());
    const struct {
        QRadioButton* option;
        const char *caption, *tip;
    } options[] = {
        {w.OptItemWiseRev, "Reve.", "VOID"},         {w.OptItemWiseCompl, "Compl", "COMPLEMENTARY"},
        {w.OptItemWiseHU, "HU", "HOUSE USE"},        {w.OptItemWiseVoid, "Void", "VOID"},
        {w.OptItemWiseAll, "", ""},
    };
    for (const auto& o : options) {
        EXPECT_EQ(o.option->text(), o.caption) << o.option->objectName().toStdString();
        EXPECT_EQ(o.option->toolTip(), o.tip) << o.option->objectName().toStdString();
    }
    EXPECT_TRUE(w.OptItemWiseRev->isChecked());
    QStringList buttons;
    for (const QPushButton* b : {w.cmdLastDate, w.cmdShow, w.cmdGuestList, w.cmdRestAdvance, w.cmdAdvanceReport,
                                 w.cmdMoneyReceipt, w.cmdReBill, w.cmdRefresh, w.cmdClose})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&Last Date", "&Duplicate Bill", "&Breakfast List", "Advance", "&Advance Report",
                                    "&Money Receipt", "&Re Bill Posting", "&Refresh", "&Close"}));
    EXPECT_TRUE(w.cmdReBill->isHidden());
    for (const char* name : {"lblCalculator", "lblVirtualKeyboard"}) {
        const auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(l->isHidden()) << name;
    }
    EXPECT_EQ(w.findChild<QLabel*>("lblVirtualKeyboard")->text(), "Virtual Keyboard ");
}

// Each outlet's kitchen box as its own form gives it: the bakery's and the
// bar's also take a typed kitchen, the others are a choice from the list
// (no report reads it); every form but the pool bar's opens it disabled until
// the to-date picker takes the focus, and Refresh puts it back so. A new
// outlet fails until its row is written here.
TEST_F(RestReports, EachOutletsKitchenBoxTakesTypingWhereItsFormDoes)
{
    struct KitchenBox {
        bool typed, shut;
    };
    const std::map<QString, KitchenBox> rows = {
        {"restaurant", {false, true}}, {"bakery", {true, true}}, {"bar", {true, true}},
        {"finedining", {false, true}}, {"poolbar", {false, false}},
    };
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.reports)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto expected = rows.find(o.id.key);
        ASSERT_NE(expected, rows.end());
        const KitchenBox* found = &expected->second;
        ++seen;
        ASSERT_TRUE(windows::open(o.reports->window));
        RestReportWindow* w = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == o.reports->window)
                w = dynamic_cast<RestReportWindow*>(x);
        ASSERT_NE(w, nullptr);
        QComboBox* kitchen = w->cboKType;
        EXPECT_EQ(kitchen->isEditable(), found->typed);
        EXPECT_EQ(kitchen->currentText(), "ALL");
        EXPECT_EQ(kitchen->isEnabled(), !found->shut);
        QApplication::setActiveWindow(w);
        w->txtLdate->setFocus();
        EXPECT_TRUE(kitchen->isEnabled());
        // The refresh of a form that loads in place (the fine-dining one
        // hands over to the main restaurant's, whose row is its own).
        if (o.reports->refreshOpens.isEmpty()) {
            QTest::mouseClick(w->cmdRefresh, Qt::LeftButton);
            EXPECT_EQ(kitchen->isEnabled(), !found->shut);
        }
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(rows.size()));
}

// Refresh after the clerk changed the form: the pickers back to the business
// date, every list on its first entry, the item box on "ALL", the pay-mode set
// on "Reve.", no report option chosen, the kitchen box shut and the bill
// number box empty, as when the form opened.
TEST_F(RestReports, RefreshLoadsTheFormAfreshAfterTheClerkChangedIt)
{
    auto& w = form<frmRestReport>();
    QApplication::setActiveWindow(&w);
    w.cmdLastDate_Click();
    w.txtLdate->setFocus();
    ASSERT_TRUE(w.cboKType->isEnabled());
    for (const auto& [box, text] : std::vector<std::pair<QComboBox*, const char*>>{
             {w.cboTime, "DINNER"}, {w.txtWaiterNo, "ROOM SERVICE"}, {w.cboFoodBeverage, "FOOD"}})
        box->setCurrentText(text);
    w.cboItemName->setEditText("Chicken");
    QTest::mouseClick(w.OptItemWiseVoid, Qt::LeftButton);
    QRadioButton* option = w.reportOptions.value("Option3");
    ASSERT_NE(option, nullptr);
    QTest::mouseClick(option, Qt::LeftButton);
    ASSERT_TRUE(option->isChecked());
    QTest::keyClicks(w.txtDuplicate, "12");

    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    for (const QDateEdit* d : {w.txtFdate, w.txtLdate, w.dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 30)) << d->objectName().toStdString();
    for (const QComboBox* c : {w.cboTime, w.txtWaiterNo, w.cboFoodBeverage})
        EXPECT_EQ(c->currentIndex(), 0) << c->objectName().toStdString();
    EXPECT_EQ(w.cboItemName->currentText(), "ALL");
    EXPECT_TRUE(w.OptItemWiseRev->isChecked());
    QStringList chosen;
    for (const QRadioButton* o : w.reportOptions)
        if (o->isChecked())
            chosen << o->objectName();
    EXPECT_EQ(chosen, QStringList{});
    EXPECT_FALSE(w.cboKType->isEnabled());
    EXPECT_EQ(w.txtDuplicate->text(), "");
}

// Refresh loads the form as it opens: a menu emptied since the last load
// leaves the kitchen and item lists empty, as a first opening would, never
// the names read before.
TEST_F(RestReports, RefreshAfterTheMenuWasEmptiedLeavesItsListsEmpty)
{
    auto& w = form<frmRestReport>();
    ASSERT_GT(w.cboItemName->count(), 1);
    ASSERT_GT(w.cboKType->count(), 1);
    database().exec("DELETE FROM Menu");
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(w.cboItemName->count(), 0);
    EXPECT_EQ(w.cboItemName->currentText(), "");
    EXPECT_EQ(w.cboKType->count(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Each outlet's "&Last Date" on pickers its opener locked, and its
// "&Refresh": the fine-dining form keeps a locked date and hands over to the
// main restaurant's report form; the others move the dates and load afresh.
TEST_F(RestReports, EachOutletsLastDateAndRefreshOnLockedPickersGoItsFormsWay)
{
    const struct Row {
        const char* outlet;
        bool lockedDateMoves;
        const char* refreshShows;  // the window shown after Refresh
    } rows[] = {
        {"restaurant", true, "frmRestReport"}, {"bakery", true, "frmRestReportB"}, {"bar", true, "frmRestReportK"},
        {"finedining", false, "frmRestReport"}, {"poolbar", true, "frmRestReportS"},
    };
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.reports)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (o.id.key == QLatin1String(r.outlet))
                row = &r;
        ASSERT_NE(row, nullptr);
        ++seen;
        const QVariantMap lock{{"txtFdate", false}, {"txtLdate", false}, {"dat1", false}};
        ASSERT_TRUE(windows::open(o.reports->window, QVariantMap{{"enabled", lock}}));
        auto find = [](const QString& name) -> RestReportWindow* {
            for (QWidget* x : QApplication::allWidgets())
                if (x->objectName() == name && !forms::closing(x))
                    if (auto* w = dynamic_cast<RestReportWindow*>(x))
                        return w;
            return nullptr;
        };
        RestReportWindow* w = find(o.reports->window);
        ASSERT_NE(w, nullptr);
        w->show();
        ASSERT_FALSE(w->txtFdate->isEnabled());
        QTest::mouseClick(w->cmdLastDate, Qt::LeftButton);
        const QDate expected = row->lockedDateMoves ? QDate(2024, 3, 29) : QDate(2024, 3, 30);
        for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
            EXPECT_EQ(d->date(), expected) << d->objectName().toStdString();
        QTest::mouseClick(w->cmdRefresh, Qt::LeftButton);
        const QString shows = QString::fromLatin1(row->refreshShows);
        EXPECT_EQ(forms::closing(w), shows != o.reports->window);
        RestReportWindow* after = find(shows);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->txtFdate->date(), QDate(2024, 3, 30));
        EXPECT_TRUE(prompts.shown().isEmpty());
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(std::size(rows)));
}
