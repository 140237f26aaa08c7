// The pool bar as a new user meets it: the Bar menu shown by the site
// setting, Order Entry opening the pool bar's own order window, table P3
// opened at SNACKS, two cocktails ordered and ticketed, the bill recalled at
// the front office's rates, previewed and settled by card; and its menu
// master and report form opened from the same menu.

#include "orderfixture.h"
#include "support/captions.h"
#include "support/printscaught.h"
#include "support/cityrows.h"
#include "support/listclicks.h"
#include "support/auditrows.h"
#include "support/billtabruns.h"
#include "support/bookingwindows.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestadvance.h"
#include "outlets/windows/frmrestppaymode.h"
#include "shell/windows/frmmdihotel.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "core/sitesettings.h"
#include "pos/paymodes.h"
#include "outlets/outletkeys.h"

#include <QAction>

#include <QApplication>
#include <QTest>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <typeindex>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::poolBar;

namespace {

class PoolBarWindow : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        addItem("Q0001", "Mojito", 625, "Hard Drink", "BEVERAGE", "Qird", "Bar");
        database().exec("UPDATE srt2 SET service = 0, tax = 0");
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0126', 'EBL VISA', "
                        "'CREDIT CARD', 3.5)");
        report::setPrintHandler([this](const report::ReportDocument& d) {
            printed << d.templateName;
            return true;
        });
    }
    void TearDown() override
    {
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    OrderWindow& orderWindow()
    {
        EXPECT_TRUE(windows::open(poolBar().orders.window));
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(poolBar())));
        if (!w)
            throw std::logic_error("the pool bar's order window did not open");
        return *w;
    }

    // The order window shown and active, as the cashier has it in front.
    OrderWindow& activeOrderWindow()
    {
        OrderWindow& w = orderWindow();
        QWidget* top = w.window();
        top->show();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        return w;
    }

    // Table P4's bill recalled on the bill tab, processed (No to a room)
    // and printed, the pay-mode dialog accepted as it opens.
    void recallAndPrintP4(OrderWindow& w)
    {
        w.Pesk->setCurrentIndex(1);
        QApplication::processEvents();
        w.txtPrTableNo->setText("P4");
        w.txtPrTableNo_KeyPress();
        prompts.answer(ui::Answer::No);
        w.cmdOk_Click();
        prompts.onDialog([](QDialog&) { return int(QDialog::Accepted); });
        w.cmdBillPrint_Click();
    }

    QStringList printed;
};

// The pool bar's booking window as it stands (not one closing).
TableBookingWindow* poolBarBookingWindow()
{
    return test::bookingWindowNamed(QStringLiteral("frmRestAdvanceS"));
}

// The booking window opened, shown and active, as the cashier has it.
void poolBarBookingInFront(TableBookingWindow*& w)
{
    ASSERT_TRUE(windows::open("frmRestAdvanceS"));
    w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::setActiveWindow(w->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
}

}  // namespace

TEST_F(PoolBarWindow, TableP3IsOrderedTicketedPreviewedAndSettledByCard)
{
    OrderWindow& w = orderWindow();
    EXPECT_EQ(w.windowTitle(), "Restaurant Order _|_ Qird");
    // No open items at the pool bar.
    EXPECT_TRUE(w.cmdOpenCode->isHidden());

    w.cmdNewtable_Click();
    w.txtTableNo->setText("P3");
    w.txtTableNo_KeyPress();
    ASSERT_EQ(w.txtOrderTime->count(), 1);
    EXPECT_EQ(w.txtOrderTime->itemText(0), "BAR");
    w.txtOrderTime->setEditText("BAR");
    w.txtOrderTime_LostFocus();
    frmRestaurantModule* chooser = w.openMealChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->objectName(), "frmRestaurantModuleS");
    chooser->Option4->click();
    chooser->cmdClose->click();
    EXPECT_EQ(w.txtOrderTime->currentText(), "BAR(SNACKS)");
    // The waiter by number.
    w.setWaiterText("1");
    w.txtWaiterNo_LostFocus();
    EXPECT_TRUE(prompts.texts().filter("is not valid").isEmpty());
    w.txtPAX->setText("2");
    w.txtItemCode->setText("Q0001");
    w.txtItemCode_LostFocus();
    w.txtOredrQty->setText("2");
    w.txtOredrQty_LostFocus();
    w.txtOrderKotNo->setText("12");
    w.txtOrderKotNo_LostFocus();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE tableno = 'P3' AND quentity = 2"), 1);

    w.cmdSavetable_Click();
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_5.rpt", "rptRest_KOT_55.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE Flug = 9"), 1);

    // The cashier: recall at srt2's rates (0 here), preview as a guest bill.
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("P3");
    w.txtPrTableNo_KeyPress();
    if (w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    QString payModeCaption;
    prompts.onDialog([&payModeCaption](QDialog& d) {
        auto& dialog = dynamic_cast<frmRestpPaymode&>(d);
        payModeCaption = dialog.windowTitle();
        dialog.Option4->click();
        return int(QDialog::Accepted);
    });
    w.cmdpreview_Click();
    EXPECT_EQ(payModeCaption, "Message _|_ Qird");
    EXPECT_EQ(report::lastRequest().templateName, "rptRestsurent_Pesk_S.rpt");
    EXPECT_EQ(w.txtAmount->text(), "1250");

    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setCurrentText("EBL VISA");  // picked from the list
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE fldCard = 1250 AND scode = 'SSA01'"), 1);
    // A visa card through the eastern bank, every row with the pool bar's word.
    const qint64 bill = variantNumber(database().scalar("SELECT kotno FROM billS WHERE scode = 'SSA01'"));
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{test::cityRow("HA0003", "VISA CREDIT CARD", "BAR(SNACKS)_Qird", "1250.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)_Qird", "1250.00", "0.00",
                                         "CREDIT CARD"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(SNACKS)(Bank Commission 3.50%)_Qird",
                                         "0.00", "43.75", "CREDIT CARD"),
                           test::cityRow("HA0126", "EBL VISA", "BAR(SNACKS)_Qird", "1250.00", "0.00", "CREDIT CARD")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE COALESCE(Outlet, '') <> 'QIRD'"), 0);
    EXPECT_EQ(printed, (QStringList{"rptRestsurent_Pesk_S.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
}

// The pool bar's meal chooser and its captions; "&New" untouched gives
// breakfast.
TEST_F(PoolBarWindow, TheMealChooserShowsItsCaptions)
{
    frmRestaurantModule chooser(poolBar(), QStringLiteral("BAR"));
    test::expectCaptions(&chooser, {{"", "Options"},
                                    {"Option1", "BREAKFAST"},
                                    {"Option2", "LUNCH"},
                                    {"Option3", "DINNER"},
                                    {"Option4", "SNACKS"},
                                    {"cmdClose", "&New"}});
    chooser.cmdClose->click();
    EXPECT_EQ(chooser.orderTypeText(), "BAR(BREAKFAST)");
}

// The pending grid has room for 99 bills; a hundredth and more open bills
// get rows of their own below (the older grid stopped at its 99th row), and
// a click on the last one opens its table.
TEST_F(PoolBarWindow, ThePendingGridShowsEveryOpenBillPastTheNinetyNinth)
{
    const int bills = 101;
    {
        const test::FixtureRows rows(database());
        for (int b = 1; b <= bills; ++b)
            database().exec("INSERT INTO salesS(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                            "tableno, roomno, waiterno, time, closer, paid, cancel, staffno, billprint, entrytime, "
                            "KotMain, Flug) VALUES('Q0001', ?, 'Mojito', 1, ?, ?, ?, ?, 0, '1', 'BAR', 'N', 'N', "
                            "'N', 3, 'N', '10:00', '12', 0)",
                            {b, (625_tk).toSql(), (625_tk).toSql(), QDate(2024, 3, 30),
                             QStringLiteral("P%1").arg(b, 3, 10, QLatin1Char('0'))});
    }
    OrderWindow& w = activeOrderWindow();
    QTableWidget* g = w.msgBillPending;
    const QStringList shown = test::filledGridRows(g);
    ASSERT_EQ(shown.size(), bills);
    EXPECT_EQ(shown.front(), "P001 | 625.00");
    EXPECT_EQ(shown.back(), "P101 | 625.00");
    QTableWidgetItem* last = g->item(bills - 1, 0);
    ASSERT_NE(last, nullptr);
    g->scrollToItem(last);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(last).center());
    QApplication::processEvents();
    EXPECT_EQ(w.txtTableNo->text(), "P101");
    EXPECT_TRUE(w.txtTableNo->hasFocus());
}

// A line of a printed pool-bar bill is refused with the bill's words, and
// nothing is cancelled.
TEST_F(PoolBarWindow, ALineOfAPrintedBillIsNotCancelled)
{
    addItem("Q0002", "Club Sandwich", 617, "Continental", "FOOD", "Qird", "Bar");
    OrderWindow& w = orderWindow();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("P3");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("BAR(SNACKS)");
    w.setWaiterText("1");
    w.txtWaiterNo_LostFocus();
    w.txtPAX->setText("2");
    for (const char* code : {"Q0001", "Q0002"}) {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText("1");
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesS WHERE tableno = 'P3' AND cancel = 'N'"), 2);
    database().exec("UPDATE salesS SET billprint = 'Y'");
    ASSERT_GT(w.lstVwService->topLevelItemCount(), 0);
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
    w.lstVwService_Click();
    prompts.answer(ui::Answer::Yes);
    w.cmdItemcancel_Click();
    EXPECT_EQ(prompts.lastText(), "Printed bill can not be canceled...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE cancel = 'Y' OR Flug = 3"), 0);
}

TEST_F(PoolBarWindow, TheBarMenusWindowsAreThePoolBarsOwn)
{
    for (const char* name : {"frmRestOrderS", "frmRestMenuS", "frmRestReportS", "frmTableChangeS", "frmRestAdvanceS",
                             "frmRestAdvanceListS", "frmRestRebillS"})
        EXPECT_TRUE(windows::isInstalled(QString::fromLatin1(name))) << name;
    // Its menu master lists the pool bar's items under its caption.
    ASSERT_TRUE(windows::open("frmRestMenuS"));
    QStringList captions;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() || w->objectName() == QLatin1String("frmRestMenuS"))
            captions << w->windowTitle();
    EXPECT_TRUE(captions.contains("Restaurant Menu Entry _|_ Qird")) << qPrintable(captions.join('|'));
}

TEST_F(PoolBarWindow, ItsReportFormKeepsTheHubsLockAndItsAdvanceReportIsTheRestaurantsBook)
{
    ASSERT_TRUE(windows::open("frmRestReportS", QVariantMap{{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}}},
                                                            {"enabled", QVariantMap{{"txtFdate", false}}}}));
    RestReportWindow* w = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == QLatin1String("frmRestReportS"))
            w = dynamic_cast<RestReportWindow*>(x);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Restaurant Reports _|_ Qird");
    EXPECT_FALSE(w->txtFdate->isEnabled());
    w->cmdRefresh_Click();
    EXPECT_FALSE(w->txtFdate->isEnabled());
    EXPECT_TRUE(w->txtLdate->isEnabled());
    w->cmdAdvanceReport_Click();
    EXPECT_EQ(form<frmRestAdvanceReport>().AdvanceReportOutlet, 5);
    // "Advance" opens the main restaurant's booking form, not the pool bar's own.
    w->cmdRestAdvance_Click();
    EXPECT_TRUE(forms::findInstance(std::type_index(typeid(frmRestAdvance))));
}

TEST_F(PoolBarWindow, ThePayModeDialogHandsBackItsCaptionAndStaffSalesDiscountsAtTheClick)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    OrderWindow& w = orderWindow();
    const qint64 bill = saveOrderLine(database(), poolBar(), line("P4", "Q0001", "2", "625", 0, "BAR(LUNCH)"), clerk()).bill;
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("P4");
    w.txtPrTableNo_KeyPress();
    if (w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    auto choose = [this](std::vector<int> clicks) {
        prompts.onDialog([clicks](QDialog& d) {
            auto& dialog = dynamic_cast<frmRestpPaymode&>(d);
            QRadioButton* options[] = {dialog.Option1, dialog.Option2, dialog.Option3, dialog.Option4, dialog.Option5};
            for (int n : clicks)
                options[n - 1]->click();
            return int(QDialog::Accepted);
        });
    };
    // "Complementary" on the button and on the preview, "Complimentary" on
    // the print, each with neither service charge nor VAT.
    choose({1});
    w.cmdpreview_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Complementary");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountS WHERE kotno = ? AND service = 0 AND tax = 0", {bill}), 1);
    choose({1});
    w.cmdBillPrint_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Complimentary");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountS WHERE kotno = ? AND service = 0 AND tax = 0", {bill}), 1);
    // Staff Sales clicked, then Guest Bill chosen: the half price written at
    // the click stays.
    w.txtFoodDis->setText("0");
    choose({5, 4});
    w.cmdpreview_Click();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    w.txtFoodDis->setText("0");
    choose({5});
    w.cmdpreview_Click();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    // A staff sale's bill says so (not "Entertainment").
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Staff Sales");
}

// As delivered the Fine dine and Bar menus are hidden; once the site setting
// shows them, their Order Entry opens the outlet's own order window.
TEST_F(PoolBarWindow, TheSiteSettingShowsTheOutletMenusAndTheirOrderEntryOpensTheOutletsWindow)
{
    addUser("boss", "pw", "Administrator");
    const auto start = [] {
        forms::unloadAll();
        G().UserId = QStringLiteral("BOSS");
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [] {};
        return &m;
    };
    struct Case {
        const char* menu;
        const char* item;
        const char* window;
    };
    const Case cases[] = {{"mnuRoomService", "mnuRRoderEntry", "frmRestOrderR"},
                          {"mnuPeloraBar", "mnuBarOrder", "frmRestOrderS"}};
    frmMDIHotel* m = start();
    for (const Case& c : cases)
        EXPECT_FALSE(m->action(c.menu)->isVisible()) << c.menu;
    setSiteSetting(database(), kShownMenuItemsKey, QStringLiteral("mnuRoomService, mnuPeloraBar"));
    m = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        EXPECT_TRUE(m->action(c.menu)->isVisible());
        ASSERT_TRUE(m->isItemEnabled(c.item));
        const Outlet* outlet = nullptr;
        for (const Outlet& o : outletDescriptions())
            if (o.orders.window == QLatin1String(c.window))
                outlet = &o;
        ASSERT_NE(outlet, nullptr);
        EXPECT_EQ(forms::findInstance(orderWindowType(*outlet)), nullptr);
        m->action(c.item)->trigger();
        QWidget* w = forms::findInstance(orderWindowType(*outlet));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.window);
    }
}

// A bill of drinks only: "&Process" asks for a room and Yes sends the
// cashier to the list of rooms in house; the bill tab's "Total Price " box
// holds the food lines' gross (0 here, the base of a typed discount amount),
// beside the net of the whole bill, which "Payable " shows.
TEST_F(PoolBarWindow, YesToSelectingARoomGoesToItsListAndTheTotalPriceBoxHoldsTheFoodTotal)
{
    inHouse(205);
    OrderLine l = line("P4", "Q0001", "2", "625", 0, poolBar().orderTypes.value(0));
    l.kotNo = "14";
    ASSERT_EQ(saveOrderLine(database(), poolBar(), l, clerk()).kind, OrderLineResult::Saved);
    OrderWindow& w = orderWindow();
    w.show();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("P4");
    w.txtPrTableNo_KeyPress();
    ASSERT_TRUE(w.cboRoomNo->currentText().isEmpty());
    prompts.answer(ui::Answer::Yes);
    w.cmdOk_Click();
    EXPECT_EQ(prompts.lastText(), "Do you like to select a room ? ");
    EXPECT_EQ(w.focusWidget(), w.cboRoomNo) << "Yes sends the cashier to the rooms to pick from";
    EXPECT_GE(w.cboRoomNo->findText("205"), 0);

    test::expectCaptions(&w, {{"txtTotalPrice", "Total Price "}, {"txtAmount", "Payable "}});
    EXPECT_EQ(*Money::parse(w.txtTotalPrice->text()), Money());
    EXPECT_EQ(w.txtnet->text(), "1250");

    // A pay mode picked with the mouse leaves Bill Receive grey until Enter.
    w.cboPay->setEnabled(true);
    w.cboPay->setCurrentIndex(w.cboPay->findText("Cash"));
    emit w.cboPay->activated(w.cboPay->currentIndex());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.cboPay_KeyPress();  // Enter
    EXPECT_TRUE(w.cmdSave->isEnabled());
}

// The table change: the order window closes as it hands its bill to the
// Change Form (a working window in the main window's area) and stays closed
// once that form is closed: the room chart under it is the active window
// again, and the main window has the keyboard.
TEST_F(PoolBarWindow, TheRoomChartIsActiveAgainAfterTheChangeFormAndTheOrderWindowStaysClosed)
{
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    // Shown as the program shows its main window, which takes the keyboard
    // back when a window of its own closes.
    forms::show(&main);
    main.setGeometry(QRect(0, 0, 1366, 740));
    forms::setMdiArea(area);
    QMdiSubWindow* chart = area->addSubWindow(new QWidget);
    chart->setWindowTitle("Room Chart");
    chart->show();
    main.activateWindow();
    QApplication::processEvents();

    OrderLine l = line("P5", "Q0001", "1", "625", 0, poolBar().orderTypes.value(0));
    l.kotNo = "15";
    ASSERT_EQ(saveOrderLine(database(), poolBar(), l, clerk()).kind, OrderLineResult::Saved);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    w.txtTableNo->setText("P5");
    w.cmdCanceltable_Click();
    QApplication::processEvents();
    QMdiSubWindow* change = nullptr;
    for (QMdiSubWindow* s : area->subWindowList())
        if (s->widget() && s->widget()->objectName() == hotel::pos::required(poolBar().tables).changeWindow &&
            s->isVisible())
            change = s;
    ASSERT_NE(change, nullptr);
    change->close();
    for (int i = 0; i < 6; ++i)
        QApplication::processEvents();
    EXPECT_EQ(forms::findInstance(orderWindowType(poolBar())), nullptr);
    EXPECT_EQ(area->activeSubWindow(), chart);
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), chart);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
    QApplication::processEvents();
}

// An item typed before the waiter is picked, then K.O.T pressed with the
// item still in its boxes: the item is not dropped; the refusal says the
// waiter must be chosen, and once one is, K.O.T saves the item and sends it.
TEST_F(PoolBarWindow, AnItemTypedBeforeTheWaiterIsNotDroppedAtKot)
{
    OrderWindow& w = orderWindow();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("P6");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("BAR");
    w.txtOrderTime_LostFocus();
    frmRestaurantModule* chooser = w.openMealChooser();
    ASSERT_NE(chooser, nullptr);
    chooser->Option4->click();
    chooser->cmdClose->click();
    w.txtPAX->setText("2");
    w.txtItemCode->setText("Q0001");
    w.txtItemCode_LostFocus();
    w.txtOredrQty->setText("1");
    w.txtOredrQty_LostFocus();
    prompts.clear();
    w.cmdSavetable_Click();
    EXPECT_EQ(prompts.lastText(), "Insert the (Waiter No)...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE tableno = 'P6'"), 0);
    EXPECT_EQ(w.txtItemCode->text(), "Q0001") << "the item stays in its boxes";
    EXPECT_TRUE(printed.isEmpty());

    w.setWaiterText("1");
    w.txtWaiterNo_LostFocus();
    w.cmdSavetable_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE tableno = 'P6' AND quentity = 1"), 1);
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_5.rpt", "rptRest_KOT_55.rpt"}));
}


// A bill recalled before its print shows what its bill procedure priced: the
// food total (400 of the 1000, shown plain) and the payable at srt2's 10 % and 15 % (100
// and 165); a discount amount of 50 is then 12.50 % of the food.
TEST_F(PoolBarWindow, ABillRecalledBeforeItsPrintShowsItsFoodTotalAndPayable)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    addItem("Q0002", "Club Sandwich", 400, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0003", "Punch", 600, "Hard Drink", "BEVERAGE", "Qird", "Bar");
    const qint64 bill = saveOrderLine(database(), poolBar(), line("P10", "Q0002", "1", "400", 0, "BAR(LUNCH)"), clerk()).bill;
    saveOrderLine(database(), poolBar(), line("P10", "Q0003", "1", "600", bill, "BAR(LUNCH)"), clerk());
    OrderWindow& w = orderWindow();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("p10");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.txtPrTableNo->text(), "P10");
    EXPECT_EQ(w.txtTotalPrice->text(), "400");
    EXPECT_EQ(w.txtnet->text(), "1265");
    EXPECT_EQ(w.txtAmount->text(), "1265");
    for (QLineEdit* b : {w.txtDiscount, w.txtDisamount, w.txtBalance})
        EXPECT_EQ(b->text(), "0") << b->objectName().toStdString();
    w.txtPeskDis->setText("50");
    w.txtPeskDis_KeyPress();
    EXPECT_EQ(*Money::parse(w.txtFoodDis->text()), *Money::parse("12.5"));
    EXPECT_TRUE(w.cmdOk->isEnabled());
}

// A bill previewed, then given another line and recalled: the recall shows
// the food total and payable its lines come to now, at the header's rates,
// not the figures the header stored at the preview.
TEST_F(PoolBarWindow, ABillRecalledAfterItsPreviewShowsWhatItsLinesComeToNow)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    addItem("Q0002", "Club Sandwich", 400, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0003", "Punch", 600, "Hard Drink", "BEVERAGE", "Qird", "Bar");
    OrderLine l = line("P10", "Q0002", "1", "400", 0, "BAR(LUNCH)");
    const qint64 bill = saveOrderLine(database(), poolBar(), l, clerk()).bill;
    OrderWindow& w = orderWindow();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("P10");
    w.txtPrTableNo_KeyPress();
    prompts.answer(ui::Answer::No);  // "Do you like to select a room ? "
    w.cmdOk_Click();
    test::answerPayModeDialog(prompts);
    w.cmdpreview_Click();
    ASSERT_EQ(w.txtAmount->text(), "506");
    ASSERT_EQ(count("SELECT COUNT(*) FROM tbldiscountS WHERE kotno = ? AND ttotal = 506", {bill}), 1);
    ASSERT_EQ(saveOrderLine(database(), poolBar(), line("P10", "Q0003", "1", "600", bill, "BAR(LUNCH)"), clerk()).kind,
              OrderLineResult::Saved);
    w.txtPrTableNo->setText("P10");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.txtTotalPrice->text(), "400");
    EXPECT_EQ(w.txtnet->text(), "1265");
    EXPECT_EQ(w.txtAmount->text(), "1265");
    EXPECT_TRUE(w.cmdOk->isEnabled());
}

// The pay-mode list of the bill tab, one choice after another: what "Charge
// To" then offers and takes, and what stays of the choice before.
TEST_F(PoolBarWindow, EachPayModeOffersItsOwnAccountsInChargeTo)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0114', 'MB ONE')");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0117', 'CHEQUE AC')");
    OrderWindow& w = orderWindow();
    saveOrderLine(database(), poolBar(), line("P4", "Q0001", "2", "625", 0, "BAR(LUNCH)"), clerk());
    recallAndPrintP4(w);
    // Drinks only: no food total, shown as the plain figure.
    EXPECT_EQ(w.txtTotalPrice->text(), "0");
    const struct {
        const char* mode;
        bool shown;
        QStringList entries;
        int current;
        const char* message = nullptr;
    } steps[] = {
        {"Credit Card", true, {"EBL MASTER", "EBL VISA"}, 0},
        // Hidden, its entries and choice kept.
        {"Cash", false, {"EBL MASTER", "EBL VISA"}, 0},
        {"Bank Cheque", true, {"CHEQUE AC"}, -1},
        {"M-Banking", true, {"BKASH", "MB ONE"}, 0},
        {"Credit", true, {"ACME LTD"}, 0},
        // No room in house: the list shown with what it held.
        {"Room Transfer", true, {"ACME LTD"}, 0, "There is no occupied room available..."},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.mode);
        if (s.message)
            prompts.answer(ui::Answer::Ok);
        w.cboPay->setEnabled(true);
        w.cboPay->setCurrentIndex(w.cboPay->findText(s.mode));
        w.cboPay_KeyPress();
        EXPECT_EQ(!w.cbocharge->isHidden(), s.shown);
        QStringList entries;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            entries << w.cbocharge->itemText(i);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(w.cbocharge->currentIndex(), s.current);
        if (s.message) {
            EXPECT_EQ(prompts.lastText(), s.message);
            EXPECT_EQ(prompts.lastTitle(), "Message");
        }
    }
    // Accounts opened while the window stands are offered at the next pick.
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0127', 'DBBL MASTER')");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0300', 'ZED TRADERS')");
    const struct {
        const char* mode;
        QStringList entries;
    } opened[] = {{"Credit Card", {"DBBL MASTER", "EBL MASTER", "EBL VISA"}},
                  {"Credit", {"ACME LTD", "ZED TRADERS"}},
                  {"House Use", {"ACME LTD", "ZED TRADERS"}}};
    for (const auto& s : opened) {
        SCOPED_TRACE(s.mode);
        w.cboPay->setEnabled(true);
        w.cboPay->setCurrentIndex(w.cboPay->findText(s.mode));
        w.cboPay_KeyPress();
        QStringList entries;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            entries << w.cbocharge->itemText(i);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(w.cbocharge->currentIndex(), 0);
    }
}

// The pool bar's booking form: a booking saved with no one yet in its
// cancel, refund and close columns (the empty text); its cancel refused while
// the advance is held; refunded, it stays in hand and is cancelled at once.
TEST_F(PoolBarWindow, ABookingIsRefundedAndThenCancelledWithoutPickingItAgain)
{
    ASSERT_TRUE(windows::open("frmRestAdvanceS"));
    TableBookingWindow* w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    w->cmdNew_Click();
    w->txtTableNo->setText("T5");
    w->txtTime->setText("8-10 pm");
    w->txtGuestName->setText("O'Hara");
    w->txtCompany->setEditText("ACME");
    w->txtAdvancePayment->setText("500");
    setBookingNoteText(w->txtRemarks, "window");
    prompts.answer(ui::Answer::Ok);
    w->cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = 1 AND fldCancelBy = '' "
                    "AND fldRefundBy = '' AND fldCloseBy = ''"),
              1);

    w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    w->cmdModify_Click();
    w->lstBooking->setCurrentRow(0);
    w->lstBooking_Click();
    prompts.answer(ui::Answer::Ok);
    w->cmdBookingCancel_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry, this booking has advance amount ...!!!");
    prompts.answer(ui::Answer::Ok);
    w->cmdAdvanceRefund_Click();
    EXPECT_EQ(prompts.lastText(), "One reservation amount is refund ...!!!");
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000001");
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::Ok);
    w->cmdBookingCancel_Click();
    EXPECT_EQ(prompts.lastText(), "One booking is canceled ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldRefund = 'Y' AND fldCancel = 'Y' "
                    "AND fldCancelBy = 'CASHIER'"),
              1);
    w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lstBooking->item(0)->text(), "000000   The list is empty");
}

// The service charge and VAT as the cashier takes them with the keys: the
// bill recalled with Enter, Enter in the tips box readying "&Process",
// "Don't Add", each rate typed, Enter and Space on its button. Both charges
// to the whole Taka, the VAT on the net plus the rounded service charge:
// 125 at 10 %: 12.5 gives 13, 15 % of 138 = 20.7 gives 21, payable 159;
// 1234 at 10 % and 15 %: 123, 204 (of 1357), 1561; both rates 0: the net.
TEST_F(PoolBarWindow, TheRatesTakenByKeysPriceTheBillToTheWholeTakaOnTheRoundedServiceCharge)
{
    struct Case {
        const char* table;
        int price;
        const char *service, *vat;
        int serviceAmt, vatAmt, subTotal;
        const char* payable;
        int drinks = 0;  // a beverage line of this price beside the dish; 0: none
    };
    const Case cases[] = {
        {"P21", 125, "10", "15", 13, 21, 138, "159"},
        {"P22", 1234, "10", "15", 123, 204, 1357, "1561"},
        {"P23", 125, "0", "0", 0, 0, 125, "125"},
        // Food 500 and drinks 300: Total Price the food alone, the charges on
        // the whole net 800: 80, 15 % of 880 = 132, payable 1012.
        {"P24", 500, "10", "15", 80, 132, 880, "1012", 300},
    };
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    addItem("Q0009", "Nachos", 125, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0010", "Platter", 1234, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0011", "Grill", 500, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0012", "Punch", 300, "Soft Drink", "BEVERAGE", "Qird", "Bar");
    const auto focusName = [] {
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    const auto retype = [](QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString item = c.price == 125 ? "Q0009" : c.price == 500 ? "Q0011" : "Q0010";
        const OrderLineResult dish = saveOrderLine(
            database(), poolBar(), line(c.table, item, "1", QString::number(c.price), 0, poolBar().orderTypes.value(0)),
            clerk());
        ASSERT_EQ(dish.kind, OrderLineResult::Saved);
        if (c.drinks) {
            ASSERT_EQ(saveOrderLine(database(), poolBar(),
                                    line(c.table, "Q0012", "1", QString::number(c.drinks), dish.bill,
                                         poolBar().orderTypes.value(0)),
                                    clerk())
                          .kind,
                      OrderLineResult::Saved);
        }
        forms::unloadAll();
        QApplication::processEvents();
        OrderWindow& w = activeOrderWindow();
        ASSERT_TRUE(w.window()->isActiveWindow());
        w.Pesk->setCurrentIndex(1);
        QApplication::processEvents();
        prompts.clear();
        prompts.answer(ui::Answer::No);  // the room question of Process
        retype(w.txtPrTableNo, QString::fromLatin1(c.table));
        QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
        QApplication::processEvents();
        w.cmdOk->setEnabled(false);
        retype(w.txtTips, "0");
        QTest::keyClick(w.txtTips, Qt::Key_Return);
        EXPECT_TRUE(w.cmdOk->isEnabled());
        EXPECT_EQ(focusName(), "cmdOk");
        QTest::keyClick(w.cmdOk, Qt::Key_Space);
        QApplication::processEvents();

        QTest::mouseClick(w.cmdBillPrintDont, Qt::LeftButton, {}, w.cmdBillPrintDont->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(focusName(), "txtService");
        retype(w.txtService, QString::fromLatin1(c.service));
        QTest::keyClick(w.txtService, Qt::Key_Return);
        ASSERT_EQ(focusName(), "cmdService");
        QTest::keyClick(w.cmdService, Qt::Key_Space);
        QApplication::processEvents();
        ASSERT_EQ(focusName(), "txtVAT");
        retype(w.txtVAT, QString::fromLatin1(c.vat));
        QTest::keyClick(w.txtVAT, Qt::Key_Return);
        ASSERT_EQ(focusName(), "cmdVAT");
        QTest::keyClick(w.cmdVAT, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(focusName(), "cmdBillPrint");

        EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(c.serviceAmt));
        EXPECT_EQ(w.bill().BillVatAmt, Money::fromTaka(c.vatAmt));
        EXPECT_EQ(w.bill().BillSubTotal, Money::fromTaka(c.subTotal));
        EXPECT_EQ(w.txtTotalPrice->text(), QString::number(c.price));
        EXPECT_EQ(w.txtnet->text(), c.payable);
        EXPECT_EQ(w.txtAmount->text(), c.payable);
    }
}

// Enter in the VAT % box goes to "&VAT" while it is offered, and to
// "&Process" once it is not.
TEST_F(PoolBarWindow, EnterInTheVatBoxGoesToVatWhileItIsOfferedAndOtherwiseToProcess)
{
    OrderWindow& w = activeOrderWindow();
    ASSERT_TRUE(w.window()->isActiveWindow());
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        w.cmdVAT->setEnabled(offered);
        w.cmdOk->setEnabled(true);
        w.txtVAT->setEnabled(true);
        w.txtVAT->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(w.txtVAT, Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), offered ? "cmdVAT" : "cmdOk");
    }
}

// The pay modes the charge-to test above leaves: each confirmed with Enter
// in the list, what is shown, enabled, filled and focused. The company
// accounts are every account outside the non-company set (HA0009 and
// HA0141 offered, HA0001 not), by name; the occupied rooms leave 2000 and
// 4000 out; an empty text only clears the guests' label.
TEST_F(PoolBarWindow, TheSpecialModesVoidAndMultiPaymentSetTheSettlementPanelAsTheirRowsSay)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0009', 'ZETA TOURS')");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0141', 'BETA FOODS')");
    for (int room : {2000, 4000, 305})
        inHouse(room);
    saveOrderLine(database(), poolBar(), line("P4", "Q0001", "2", "625", 0, "BAR(LUNCH)"), clerk());
    OrderWindow& w = activeOrderWindow();
    ASSERT_TRUE(w.window()->isActiveWindow());
    recallAndPrintP4(w);
    const QStringList companies = {"ACME LTD", "BETA FOODS", "ZETA TOURS"};
    struct Step {
        const char* mode;
        bool chargeShown, frameShown, reasonShown;
        bool save, print, dontAdd;
        QStringList entries;
        int current;
        const char* focus;
        const char* food;
    };
    const Step steps[] = {
        {"Complimentary", true, false, true, false, false, false, companies, 0, "txtRestCancel", "0"},
        {"House Use", true, false, true, false, false, false, companies, 0, "txtRestCancel", "0"},
        {"Staff Sales", true, false, true, false, false, false, companies, 0, "txtRestCancel", "50"},
        {"Room Transfer", true, false, true, false, false, false, {"305"}, 0, "cbocharge", "50"},
        {"Void", false, false, true, true, false, false, {"305"}, 0, "txtRestCancel", "50"},
        {"Multi Payment", false, true, true, true, false, false, {"305"}, 0, "txtCash", "50"},
    };
    w.txtFoodDis->setText("0");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mode);
        w.cboPay->setEnabled(true);
        for (QPushButton* b : {w.cmdSave, w.cmdBillPrint, w.cmdBillPrintDont})
            b->setEnabled(true);
        w.cmdSave->setEnabled(false);
        w.cboPay->setCurrentIndex(w.cboPay->findText(s.mode));
        w.cboPay->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w.cboPay, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(!w.cbocharge->isHidden(), s.chargeShown);
        EXPECT_EQ(!w.Label3->isHidden(), s.chargeShown);
        EXPECT_EQ(!w.fremMultiPayment->isHidden(), s.frameShown);
        EXPECT_EQ(!w.txtRestCancel->isHidden(), s.reasonShown);
        EXPECT_EQ(w.cmdSave->isEnabled(), s.save);
        if (!s.save && std::string(s.focus) == "txtRestCancel") {
            EXPECT_FALSE(w.cmdBillPrint->isEnabled());
            EXPECT_FALSE(w.cmdBillPrintDont->isEnabled());
        }
        QStringList entries;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            entries << w.cbocharge->itemText(i);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(w.cbocharge->currentIndex(), s.current);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), s.focus);
        EXPECT_EQ(w.txtFoodDis->text(), s.food);
        if (std::string(s.mode) == "Multi Payment") {
            EXPECT_TRUE(w.CheckCash->isChecked());
        }
    }
    // An empty pay mode only clears the guests' label.
    w.lblgName->setText("MR.  JOHN  SMITH");
    w.cboPay->setCurrentIndex(-1);
    w.cboPay_KeyPress();
    EXPECT_TRUE(w.lblgName->text().isEmpty());
    EXPECT_FALSE(w.fremMultiPayment->isHidden());
    EXPECT_EQ(w.cbocharge->count(), 1);
}

// Leaving the KOT box with one box of the line empty stores nothing: a
// warning names what is missing and the focus goes to the box to fill (to
// the quantity for an empty total), checked in the order the boxes are
// named, so only the first missing one is told.
TEST_F(PoolBarWindow, LeavingTheKotBoxWithABoxEmptyNamesItAndStoresNothing)
{
    OrderWindow& w = activeOrderWindow();
    QWidget* top = w.window();
    ASSERT_TRUE(top->isActiveWindow());
    const struct {
        const char* emptied;
        const char* message;
        const char* focus;
    } cases[] = {
        {"txtOrderKotNo", "Your (Bill No.) is empty...!!!", "txtOrderKotNo"},
        {"txtWaiterNo", "Insert the (Waiter No)...!!!", "txtWaiterNo"},
        {"txtItemCode", "Insert the (Item Code)...!!!", "txtItemCode"},
        {"txtPAX", "Insert the (PAX)...!!!", "txtPAX"},
        {"txtOrderItemName", "Insert the (Item Name) Food or Beverage...!!!", "txtOrderItemName"},
        {"txtOredrQty", "Insert the (Quentity)...!!!", "txtOredrQty"},
        {"txtOrderRate", "Insert the (Rate)...!!!", "txtOrderRate"},
        {"txtOrderTotalPrice", "Insert the (Total Price)...!!!", "txtOredrQty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptied);
        w.txtOrderTime->setEnabled(false);
        QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
        QTest::keyClicks(w.txtTableNo, "p4");
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        QApplication::processEvents();
        QTest::keyClick(w.txtOrderTime, Qt::Key_Return);
        QApplication::processEvents();
        if (frmRestaurantModule* chooser = w.openMealChooser())
            QTest::keyClick(chooser->cmdClose, Qt::Key_Return);
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        ASSERT_EQ(w.txtOrderTime->currentText(), "BAR(BREAKFAST)");
        w.setWaiterText("1");
        w.txtPAX->setText("2");
        w.txtItemCode->setText("Q0001");
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText("2");
        w.txtOrderKotNo->setText("5");
        ASSERT_EQ(w.txtOrderTotalPrice->text(), "1250");
        if (QString::fromLatin1(c.emptied) == "txtWaiterNo")
            w.setWaiterText(QString());
        else
            w.findChild<QLineEdit*>(QString::fromLatin1(c.emptied))->clear();
        // Into the KOT box past the waiter box, whose leave sends the focus on to the covers.
        w.txtOrderKotNo->setFocus();
        QApplication::processEvents();
        w.txtOrderKotNo->setFocus();
        ASSERT_TRUE(w.txtOrderKotNo->hasFocus());
        prompts.clear();
        QTest::keyClick(w.txtOrderKotNo, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(prompts.lastTitle(), "Warning");
        QWidget* now = QApplication::focusWidget();
        QWidget* expected = w.findChild<QWidget*>(QString::fromLatin1(c.focus));
        EXPECT_TRUE(now && (now == expected || expected->isAncestorOf(now)))
            << (now ? now->objectName().toStdString() : std::string("none"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesS"), 0);
    }
}

// A pool-bar booking as the cashier takes it with the keys: New numbered
// after the main restaurant's largest booking, Enter from box to box (no pay
// mode on the way), the empty remarks refused, then saved; the row read
// whole, its advance in words halved to even and without a suffix. Modify,
// the booking clicked, its date moved on and Update: the date stored is the
// one picked.
TEST_F(PoolBarWindow, ABookingTakenByKeysIsStoredWholeAndItsDateMovedByUpdate)
{
    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                    "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(41, ?, ?, ?, '5', 300, 'Y', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30), QDate(2024, 3, 30)});
    TableBookingWindow* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(poolBarBookingInFront(w));
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000042");
    ASSERT_EQ(QApplication::focusWidget(), w->dtpBookingDate);
    const std::pair<QWidget*, const char*> steps[] = {
        {w->dtpBookingDate, ""}, {w->txtTableNo, "T5"},         {w->txtTime, "8-10 pm"},
        {w->txtGuestName, "O'Hara"}, {w->txtCompany, "ACME"}, {w->txtAdvancePayment, "1500.50"},
        {w->OptTentative, ""},   {w->txtRemarks, ""}};
    const QWidget* next[] = {w->txtTableNo,        w->txtTime,     w->txtGuestName, w->txtCompany,
                             w->txtAdvancePayment, w->OptTentative, w->txtRemarks,  w->cmdSave};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].first->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), steps[i].first);
        QTest::keyClicks(QApplication::focusWidget(), steps[i].second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next[i]);
    }
    prompts.clear();
    QTest::keyClick(w->cmdSave, Qt::Key_Space);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Table remarks is empty ...!!!");
    EXPECT_EQ(prompts.shown().front().title, "Warning");
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), w->txtRemarks);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 1);
    QTest::keyClicks(w->txtRemarks, "window");
    QTest::keyClick(w->txtRemarks, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
    QTest::keyClick(w->cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Message");

    const RecordSet rs = database().query("SELECT * FROM tblRestaurantAdvance WHERE fldAdvanceId = 42");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(variantDate(rs.value("fldToday")), QDate(2024, 3, 30));
    EXPECT_EQ(variantDate(rs.value("fldBookingDate")), QDate(2024, 3, 30));
    for (const auto& [column, value] : std::vector<std::pair<const char*, QString>>{
             {"fldTableNo", "T5"}, {"fldTime", "8-10 pm"}, {"fldGuestName", "O'Hara"}, {"fldCompany", "ACME"},
             {"fldStatus", "Tentative"}, {"fldMenu", "One Thousand Five Hundred"}, {"fldRemarks", "window"},
             {"fldCancel", "N"}, {"fldCancelBy", ""}, {"fldRefund", "N"}, {"fldRefundBy", ""}, {"fldClose", "N"},
             {"fldCloseBy", ""}, {"fldUser", "CASHIER"}})
        EXPECT_EQ(rs.text(column), value) << column;
    EXPECT_EQ(rs.money("fldAdvPayment"), *Money::parse("1500.5"));
    EXPECT_EQ(rs.money("fldBillNo"), Money());
    EXPECT_EQ(rs.money("fldTotalAmount"), Money());
    EXPECT_EQ(variantDate(rs.value("fldCancelDate")), QDate(1900, 1, 1));
    EXPECT_EQ(variantDate(rs.value("fldRefundDate")), QDate(1900, 1, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);

    w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lstBooking->item(0)->text(), "000042  30-Mar-2024  T5");
    QTest::mouseClick(w->cmdModify, Qt::LeftButton);
    test::clickRow(w->lstBooking, w->lstBooking->item(0));
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000042");
    EXPECT_EQ(bookingNoteText(w->txtMenuDetails), "One Thousand Five Hundred");
    EXPECT_TRUE(w->OptTentative->isChecked());
    w->dtpBookingDate->setDate(QDate(2024, 4, 2));
    QTest::mouseClick(w->cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "One reservation is updated ...!!!");
    EXPECT_EQ(variantDate(database().scalar("SELECT fldBookingDate FROM tblRestaurantAdvance WHERE fldAdvanceId = 42")),
              QDate(2024, 4, 2));
    EXPECT_FALSE(w->txtTableNo->isEnabled());
}

// The pool bar's advance list by keys and mouse, each way out: today's
// open bookings by number (a refunded, a closed and tomorrow's left out);
// Enter right after opening hands the first to the pool bar's order window
// ("7", shown 000007), a double-click the one clicked, Esc nothing; the
// empty list's Enter closes touching nothing.
TEST_F(PoolBarWindow, TheAdvanceListHandsTheBookingPickedToThePoolBarsBillOrNothing)
{
    const auto book = [this](int id, QDate day, const char* refund, const char* close, int amount) {
        database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                        "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(?, ?, ?, ?, 'T5', ?, ?, 'N', ?)",
                        {id, day, day, day, amount, QString::fromLatin1(close), QString::fromLatin1(refund)});
    };
    const QDate today(2024, 3, 30);
    OrderWindow& order = orderWindow();
    const auto pickerRows = [] {
        QStringList rows;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String("frmRestAdvanceListS") && !forms::closing(x))
                if (auto* p = dynamic_cast<AdvancePickerWindow*>(x))
                    for (int i = 0; i < p->lstBooking->count(); ++i)
                        rows << p->lstBooking->item(i)->text();
        return rows;
    };
    const auto picker = []() -> AdvancePickerWindow* {
        if (!windows::open("frmRestAdvanceListS"))
            return nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String("frmRestAdvanceListS") && !forms::closing(x))
                if (auto* p = dynamic_cast<AdvancePickerWindow*>(x)) {
                    p->show();
                    QApplication::setActiveWindow(p);
                    p->lstBooking->setFocus();
                    QApplication::processEvents();
                    return p;
                }
        return nullptr;
    };
    const auto open = [] {
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String("frmRestAdvanceListS") && !forms::closing(x))
                return true;
        return false;
    };

    AdvancePickerWindow* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pickerRows(), QStringList{"000000List is empty"});
    order.lblAdvId->setText("");
    QTest::keyClick(p->lstBooking, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(open());
    EXPECT_EQ(order.lblAdvId->text(), "");

    book(9, today, "N", "N", 900);
    book(7, today, "N", "N", 700);
    book(8, today, "Y", "N", 800);
    book(6, today, "N", "Y", 600);
    book(5, today.addDays(1), "N", "N", 500);
    struct Way {
        const char* name;
        int key;       // 0: a double-click on the second row
        const char* id, *amount;
    };
    const Way ways[] = {{"Enter", Qt::Key_Return, "7", "700"}, {"double-click", 0, "9", "900"},
                        {"Esc", Qt::Key_Escape, "", ""}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        order.lblAdvId->clear();
        order.lblAdvance->clear();
        p = picker();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(pickerRows(), (QStringList{"000007  30-Mar-2024  T5", "000009  30-Mar-2024  T5"}));
        if (way.key) {
            QTest::keyClick(p->lstBooking, Qt::Key(way.key));
        } else {
            QListWidgetItem* second = p->lstBooking->item(1);
            const QPoint at = p->lstBooking->visualItemRect(second).center();
            QTest::mouseClick(p->lstBooking->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(p->lstBooking->viewport(), Qt::LeftButton, {}, at);
        }
        QApplication::processEvents();
        EXPECT_FALSE(open());
        EXPECT_EQ(order.lblAdvId->text(), way.id);
        EXPECT_EQ(*Money::parse(order.lblAdvance->text().isEmpty() ? "0" : order.lblAdvance->text()),
                  *Money::parse(std::string(way.amount).empty() ? "0" : way.amount));
    }
}

// The kitchen's papers of a pool-bar table run by the keys: a new, an edited
// and a cancelled line reach both tickets in that order ("&K.O.T" reached by
// Tab and pressed by Space), with the six formulas the tickets carry and
// "Qird Bill" as the outlet; all three are then sent (9), the cancelled one
// still cancelled and out of the list, and the cursor is on "&New". A second
// K.O.T prints both tickets with no line. The course filter picked by the
// keys lists only the course picked; Course Edit, its course typed, gives the
// ticked line alone its course and writes its audit row; Course Fire prints
// the course in its box (every line with "ALL" typed) on the pool bar's own
// course ticket and marks nothing.
TEST_F(PoolBarWindow, TheKitchenPapersOfATableCarryItsLinesInTheirStateOrderAndMarkWhatTheyShowed)
{
    addItem("Q0002", "Club Sandwich", 617, "Continental", "FOOD", "Qird", "Bar");
    QMainWindow main;
    test::showWorkingArea(main);
    QVector<test::CaughtPrint> prints;
    test::catchPrints(prints);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("P5");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("BAR(SNACKS)");
    w.setWaiterText("1");
    w.txtWaiterNo_LostFocus();
    w.txtPAX->setText("2");
    for (const char* code : {"Q0001", "Q0002", "F0001"}) {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText("1");
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesS WHERE tableno = 'P5'"), 3);
    const QString bill = w.txtOrderBillNo->text();
    ASSERT_FALSE(bill.isEmpty());
    auto rowOf = [&w](const char* code) -> QTreeWidgetItem* {
        for (int i = 0; i < w.lstVwService->topLevelItemCount(); ++i)
            if (w.lstVwService->topLevelItem(i)->text(0) == QLatin1String(code))
                return w.lstVwService->topLevelItem(i);
        return nullptr;
    };
    auto stateOf = [this] {
        QStringList v;
        const RecordSet rs = database().query("SELECT itemcode, Flug, cancel, Course FROM salesS ORDER BY LineId");
        for (int i = 0; i < rs.rowCount(); ++i)
            v << rs.row(i).text("itemcode") + QLatin1Char(':') + variantText(rs.at(i, "Flug")) +
                     rs.row(i).text("cancel") + QLatin1Char(':') + rs.row(i).text("Course");
        return v.join(' ');
    };
    // The sandwich edited (its quantity 2), the mojito cancelled.
    ASSERT_TRUE(rowOf("Q0002"));
    hotel::test::clickRow(w.lstVwService, rowOf("Q0002"));
    w.txtOredrQty->setText("2");
    w.txtOredrQty_LostFocus();
    prompts.answer(ui::Answer::Yes);
    w.cmdItemEdit_Click();
    ASSERT_TRUE(rowOf("Q0001"));
    hotel::test::clickRow(w.lstVwService, rowOf("Q0001"));
    prompts.answer(ui::Answer::Yes);
    w.cmdItemcancel_Click();
    ASSERT_EQ(stateOf(), "Q0001:3Y: Q0002:2N: F0001:0N:");

    const QStringList inStateOrder = {"Chicken Curry", "Club Sandwich", "Mojito"};
    auto linesIn = [&inStateOrder](const QString& text) {
        std::vector<std::pair<qsizetype, QString>> at;
        for (const QString& name : inStateOrder)
            if (text.contains(name))
                at.emplace_back(text.indexOf(name), name);
        std::sort(at.begin(), at.end());
        QStringList v;
        for (const auto& [pos, name] : at)
            v << name;
        return v;
    };
    const std::vector<std::pair<const char*, QString>> formulas = {
        {"forDate", "03/30/2024"},  {"forBillno", bill},        {"forWaiter", "1"},
        {"forTableRoom", "P5"},     {"forCashier", "CASHIER"}, {"forOutletName", "Qird Bill"}};
    const char* kot[] = {"rptRest_KOT_5.rpt", "rptRest_KOT_55.rpt"};
    const struct {
        const char* what;
        QStringList lines;
    } runs[] = {{"the first K.O.T", inStateOrder}, {"the second K.O.T", {}}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        prints.clear();
        w.txtTableNo->setFocus();
        QApplication::processEvents();
        w.cmdSavetable->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w.cmdSavetable->hasFocus());
        QTest::keyClick(w.cmdSavetable, Qt::Key_Space);
        QApplication::processEvents();
        ASSERT_EQ(prints.size(), 2);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(kot[k]);
            EXPECT_EQ(prints[k].name, kot[k]);
            EXPECT_EQ(prints[k].request.destination, report::Destination::Printer);
            EXPECT_EQ(prints[k].request.formulas.size(), 6);
            for (const auto& [name, value] : formulas)
                EXPECT_EQ(report::formulaValue(prints[k].request.formulas, name), value) << name;
            EXPECT_EQ(linesIn(prints[k].text), run.lines);
        }
        EXPECT_EQ(stateOf(), "Q0001:9Y: Q0002:9N: F0001:9N:");
        EXPECT_TRUE(w.cmdNewtable->hasFocus());
        EXPECT_TRUE(prompts.texts().filter("receive").isEmpty());
    }

    // The course filter picked from its list by the keys: "1st Course", then "ALL".
    const struct {
        const char* course;
        int listed;
    } filters[] = {{"1st Course", 0}, {"ALL", 2}};
    for (const auto& f : filters) {
        SCOPED_TRACE(f.course);
        w.cboCourse1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const int from = w.cboCourse1->currentIndex(), to = w.cboCourse1->findText(QString::fromLatin1(f.course));
        for (int i = from; i != to; i += to > from ? 1 : -1)
            QTest::keyClick(w.cboCourse1, to > from ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        ASSERT_EQ(w.cboCourse1->currentText(), f.course);
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), f.listed);
    }
    ASSERT_TRUE(rowOf("Q0002"));
    rowOf("Q0002")->setCheckState(0, Qt::Checked);
    w.cboCourse1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    w.cboCourse1->lineEdit()->selectAll();
    QTest::keyClicks(w.cboCourse1->lineEdit(), "2nd Course");
    w.cmdCourseUpdate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    database().exec("DELETE FROM tblAudit");
    prompts.clear();
    prompts.answer(ui::Answer::Ok);
    QTest::keyClick(w.cmdCourseUpdate, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Course is updated successfully ...");
    EXPECT_EQ(prompts.shown().front().title, "Message");
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::None);
    EXPECT_EQ(stateOf(), "Q0001:9Y: Q0002:9N:2nd Course F0001:9N:");
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat FROM tblAudit",
                               {}, {"fldtime"}),
              QStringList{"flddetails= | fldaction=Restaurant course update | flddate=03/30/2024 | fldtime=? | "
                          "flduser=CASHIER | fldwhat="});

    const struct {
        const char* course;
        QStringList lines;
    } fires[] = {{"2nd Course", {"Club Sandwich"}},
                 {"3rd Course", {}},
                 // all sent now: in the order they were stored
                 {"ALL", {"Mojito", "Club Sandwich", "Chicken Curry"}}};
    for (const auto& f : fires) {
        SCOPED_TRACE(f.course);
        prints.clear();
        w.cboCourse2->setFocus(Qt::TabFocusReason);
        w.cboCourse2->lineEdit()->selectAll();
        QTest::keyClicks(w.cboCourse2->lineEdit(), f.course);
        QTest::mouseClick(w.cmdCourseFire, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(prints.size(), 1);
        EXPECT_EQ(prints[0].name, "rptRestsurent_Pesk_KOT_Fire.rpt");
        EXPECT_EQ(prints[0].request.destination, report::Destination::Printer);
        EXPECT_EQ(prints[0].request.formulas.size(), 5);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(report::formulaValue(prints[0].request.formulas, formulas[k].first), formulas[k].second);
        EXPECT_EQ(linesIn(prints[0].text), f.lines);
        EXPECT_EQ(stateOf(), "Q0001:9Y: Q0002:9N:2nd Course F0001:9N:");
        EXPECT_TRUE(w.cmdNewtable->hasFocus());
    }
    // The course box emptied: neither the K.O.T nor the course fire prints.
    prints.clear();
    w.cboCourse1->setFocus(Qt::TabFocusReason);
    w.cboCourse1->lineEdit()->selectAll();
    QTest::keyClick(w.cboCourse1->lineEdit(), Qt::Key_Delete);
    ASSERT_TRUE(w.cboCourse1->currentText().isEmpty());
    for (QPushButton* b : {w.cmdSavetable, w.cmdCourseFire})
        QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prints.isEmpty());
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// "Item &Cancel" on a pool-bar bill, run by the mouse: with no bill taken up
// it asks nothing and sends the cursor to "&New"; its question answered No
// (its default, Enter's) changes nothing; Yes cancels the line picked alone
// (state 3, cancelled), even where another line of the bill has its item,
// with the cancel's audit row, empties the item boxes and takes both
// correction buttons away. The bill's last live line is refused after the
// question, and a printed bill's before that; both close buttons close the
// window at once with the open lines kept.
TEST_F(PoolBarWindow, ItemCancelTakesThePickedLineAloneAndRefusesTheLastAndAPrintedBillsLine)
{
    addItem("Q0002", "Club Sandwich", 617, "Continental", "FOOD", "Qird", "Bar");
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    // A bill of two mojitos on lines of their own (two tables' rounds
    // joined) and a sandwich.
    auto orderAt = [this](const char* table, const char* code, const char* price, qint64 onBill) {
        OrderLine l = line(table, code, "1", price, onBill, "BAR(SNACKS)");
        l.waiter = "1";
        const OrderLineResult r = saveOrderLine(database(), poolBar(), l, clerk());
        EXPECT_EQ(r.kind, OrderLineResult::Saved) << code;
        return r.bill;
    };
    const qint64 bill = orderAt("P7", "Q0001", "625", 0);
    ASSERT_GT(bill, 0);
    orderAt("P7", "Q0002", "617", bill);
    TableTransfer joined;
    joined.bill = bill;
    joined.table = "P7";
    joined.fromTable = "P8";
    joined.fromBill = orderAt("P8", "Q0001", "625", 0);
    ASSERT_EQ(transferTable(database(), poolBar(), joined, clerk()).kind, TableChangeResult::Changed);
    auto lines = [this] {
        QStringList v;
        const RecordSet rs = database().query("SELECT itemcode, Flug, cancel FROM salesS ORDER BY LineId");
        for (int i = 0; i < rs.rowCount(); ++i)
            v << rs.row(i).text("itemcode") + QLatin1Char(':') + variantText(rs.at(i, "Flug")) + rs.row(i).text("cancel");
        return v.join(' ');
    };
    ASSERT_EQ(lines(), "Q0001:0N Q0002:0N Q0001:0N");
    database().exec("DELETE FROM tblAudit");

    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    prompts.clear();
    QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(w.cmdNewtable->hasFocus());

    // Leaving the table box locked it: "&New" again, as the clerk's cursor stands on it.
    QTest::keyClick(w.cmdNewtable, Qt::Key_Space);
    QApplication::processEvents();
    QTest::keyClicks(w.txtTableNo, "P7");
    QTest::keyClick(w.txtTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    ASSERT_TRUE(w.cmdUpdate->hasFocus());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(w.cmdUpdate, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(prompts.texts(), QStringList{"Do you want to continue this table...???"});
    ASSERT_EQ(w.txtOrderBillNo->text(), QString::number(bill));
    auto pickLine = [&w](int row) {
        hotel::test::clickRow(w.lstVwService, w.lstVwService->topLevelItem(row));
        QApplication::processEvents();
    };
    auto cancelAnswered = [&](ui::Answer a) {
        prompts.clear();
        prompts.answer(a);
        QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(prompts.shown().isEmpty());
        const auto& q = prompts.shown().front();
        EXPECT_EQ(q.text, "Do you want to Cancel this item...???");
        EXPECT_EQ(q.title, "Message");
        EXPECT_EQ(q.icon, ui::Icon::Question);
        EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(q.defaultButton, ui::Answer::No);
    };
    // The last line picked: the second mojito.
    pickLine(2);
    ASSERT_EQ(w.txtItemCode->text(), "Q0001");
    cancelAnswered(ui::Answer::No);
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(lines(), "Q0001:0N Q0002:0N Q0001:0N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    cancelAnswered(ui::Answer::Yes);
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(lines(), "Q0001:0N Q0002:0N Q0001:3Y");
    EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel"),
              QStringList{QStringLiteral("Item Cancel | T/R : P7, Cancel Code: Q0001, Qty: 1 | Item: Mojito, Bill: %1, KOT: 12")
                              .arg(bill)});
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 2);
    for (QLineEdit* b : {w.txtItemCode, w.txtOrderItemName, w.txtOredrQty, w.txtOrderRate, w.txtOrderTotalPrice})
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(b->objectName());
    EXPECT_FALSE(w.cmdItemcancel->isEnabled());
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());

    // The sandwich goes; the mojito left is the bill's last live line.
    ASSERT_EQ(w.lstVwService->topLevelItem(1)->text(0), "Q0002");
    pickLine(1);
    cancelAnswered(ui::Answer::Yes);
    EXPECT_EQ(lines(), "Q0001:0N Q0002:3Y Q0001:3Y");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    // The last live line; then the bill printed (every line marked) and a
    // sandwich ordered after the print, its line refused too.
    const struct {
        const char* what;
        bool printed;
        const char* message;
        const char* lines;
    } refusals[] = {{"the last live line", false, "Single item can not be deleted...!!!", "Q0001:0N Q0002:3Y Q0001:3Y"},
                    {"a line ordered after the print", true, "Printed bill can not be canceled...!!!",
                     "Q0001:0N Q0002:3Y Q0001:3Y Q0002:0N"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        if (r.printed) {
            database().exec("UPDATE salesS SET billprint = 'Y'");
            orderAt("P7", "Q0002", "617", bill);
            QTest::keyClick(w.cmdNewtable, Qt::Key_Space);
            QTest::keyClicks(w.txtTableNo, "P7");
            QTest::keyClick(w.txtTableNo, Qt::Key_Return);
            prompts.answer(ui::Answer::Yes);
            QTest::keyClick(w.cmdUpdate, Qt::Key_Space);
            QApplication::processEvents();
            ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
        }
        pickLine(w.lstVwService->topLevelItemCount() - 1);
        cancelAnswered(ui::Answer::Yes);
        ASSERT_EQ(prompts.shown().size(), 2);
        EXPECT_EQ(prompts.shown()[1].text, r.message);
        EXPECT_EQ(prompts.shown()[1].title, "Warning");
        EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Information);
        EXPECT_TRUE(w.cmdNewtable->hasFocus());
        EXPECT_EQ(lines(), r.lines);
        EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel").size(), 2);
    }

    // Either close button closes the window at once, the open line kept.
    for (const char* button : {"cmdExit", "cmdClose"}) {
        SCOPED_TRACE(button);
        OrderWindow& open = orderWindow();
        QApplication::processEvents();
        auto* b = open.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), QLatin1String(button) == QLatin1String("cmdExit") ? "C&lose" : "Cl&ose");
        prompts.clear();
        QMetaObject::invokeMethod(b, "click");
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(forms::findInstance(orderWindowType(poolBar())), nullptr);
        EXPECT_EQ(lines(), "Q0001:0N Q0002:3Y Q0001:3Y Q0002:0N");
    }
    forms::setMdiArea(nullptr);
}

// Table P5's bill (two mojitos, 1250; service 10 %, 125, and VAT 15 % of
// 1375, 206.25 to the whole Taka, 206; 1581 payable) received under each pay
// mode the pool bar's list offers, its mode and charge-to picked from their
// lists: the settled row read whole, the ledger, folio and receipt rows it
// brings, the challan mark of the bills that bring no money, the audit row
// and the lines closed under the mode.
TEST_F(PoolBarWindow, EachPayModeReceivesTheBillWithTheSettledRowOfItsMode)
{
    inHouse(205);
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0300', 'GM OFFICE', 'HOUSE', NULL)");
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* reason;  // typed into the reason box; empty: none
        const char* tips;
        const char* row;     // chargeto | fldCash fldCredit fldCard fldVoid fldComp | fldString | CancelReason
        QStringList city;    // the bill's ledger rows, in the order written
        int folioRows, receipts;
        const char* challan;  // Cancelar afterwards
        const char* message = "";
    };
    using test::cityRow;
    const char* card = "BAR(LUNCH)_Qird";
    const Case cases[] = {
        {"Cash", "", "", "0", "0 | 1581 0 0 0 0 | Cash | ", {}, 0, 1, "x"},
        // The modes that bring no money: one row under the mode, no tips.
        {"Complimentary", "GM OFFICE", "owner's guest", "50", "GM OFFICE | 0 0 0 0 1581 | Complimentary | owner's guest",
         {cityRow("HA0300", "GM OFFICE", "", "1581.00", "0.00", "Complimentary")}, 0, 0, "Complimentary"},
        {"Staff Sales", "ACME LTD", "staff", "0", "ACME LTD | 0 1581 0 0 0 | ACME LTD | staff",
         {cityRow("HA0200", "ACME LTD", "", "1581.00", "0.00", "Staff Sales")}, 0, 0, "x"},
        {"House Use", "GM OFFICE", "gm", "0", "GM OFFICE | 0 0 0 0 0 | House Use By: GM OFFICE | gm",
         {cityRow("HA0300", "GM OFFICE", "", "1581.00", "0.00", "House Use")}, 0, 0, "House Use"},
        // The void bill's amount in its column.
        {"Void", "", "wrong table", "0", "0 | 0 0 0 1581 0 | Void | wrong table", {}, 0, 0, "Void"},
        // 1581 x 3.5 / 100 = 55.335: 55.34 to the poisa.
        {"Credit Card", "EBL VISA", "", "100", "EBL VISA | 0 0 1581 0 0 | EBL VISA | ",
         {cityRow("HA0003", "VISA CREDIT CARD", card, "1581.00", "0.00", "CREDIT CARD"),
          cityRow("HA0025", "EASTERN BANK LTD. (CARD)", card, "1581.00", "0.00", "CREDIT CARD"),
          cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "BAR(LUNCH)(Bank Commission 3.50%)_Qird", "0.00", "55.34",
                  "CREDIT CARD"),
          cityRow("HA0126", "EBL VISA", card, "1581.00", "0.00", "CREDIT CARD"),
          cityRow("HA0126", "EBL VISA", "TIPS", "100.00", "0.00", "Credit Card")},
         0, 1, "x"},
        {"Credit", "ACME LTD", "", "100", "ACME LTD | 0 1581 0 0 0 | ACME LTD | ",
         {cityRow("HA0200", "ACME LTD", "", "1581.00", "0.00", "Company"),
          cityRow("HA0200", "ACME LTD", "TIPS", "100.00", "0.00", "Company")},
         0, 0, "x"},
        // Any other mode: the credit column, no reason stored; its rows "Others".
        {"M-Banking", "BKASH", "", "100", "BKASH | 0 1581 0 0 0 | BKASH | NULL",
         {cityRow("HA0116", "BKASH", "", "1581.00", "0.00", "Others"),
          cityRow("HA0116", "BKASH", "TIPS", "100.00", "0.00", "Others")},
         0, 0, "x"},
        {"Room Transfer", "205", "", "0", "205 | 0 0 0 0 0 | Credit to Room 205 | ", {}, 1, 0, "x",
         "The bill is posted in room no : 205"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OrderLine l = line("P5", "Q0001", "2", "625", 0, "BAR(LUNCH)");
        l.waiter = "1";
        const qint64 bill = saveOrderLine(database(), poolBar(), l, clerk()).bill;
        ASSERT_GT(bill, 0);
        // A juice on the house, on a ticket of its own: the bill's KOT list
        // "12,5", its KOT number 12.
        OrderLine juice = line("P5", "B0001", "1", "0", bill, "BAR(LUNCH)");
        juice.waiter = "1";
        juice.kotNo = "5";
        ASSERT_EQ(saveOrderLine(database(), poolBar(), juice, clerk()).kind, OrderLineResult::Saved);
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', 'QIRD')", {bill});
        OrderWindow& w = orderWindow();
        test::recallAndPrint(prompts, poolBar(), w, {.table = "P5", .service = "10", .vat = "15", .tips = c.tips});
        ASSERT_EQ(w.txtAmount->text(), "1581");
        w.cboPay->setEnabled(true);
        w.cboPay->setCurrentIndex(w.cboPay->findText(c.mode));
        ASSERT_EQ(w.cboPay->currentText(), c.mode);
        w.cboPay_KeyPress();
        if (*c.chargeTo) {
            w.cbocharge->setCurrentIndex(w.cbocharge->findText(c.chargeTo));
            ASSERT_EQ(w.cbocharge->currentText(), c.chargeTo);
            w.cbocharge_LostFocus();
        }
        if (*c.reason)
            w.txtRestCancel->setText(c.reason);
        w.cmdSave->setEnabled(true);
        const int receipts = count("SELECT COUNT(*) FROM tblMoneyReceipt");
        prompts.clear();
        w.cmdSave_Click();
        EXPECT_EQ(prompts.texts().join(" | "), c.message);
        // Every settled row of the pool bar: its table, no room, the waiter,
        // the net (the mojitos' 1250) and the payable, no discount, paid, the
        // bill's time and the code of its meal, the cashier and the KOT list.
        const QStringList settled = test::storedRows(
            database(),
            "SELECT tableno, Roomno, date, waiterno, totalprice, amount, paymode, discount, paid, disamount, time, "
            "scode, userid, kotmain FROM billS WHERE kotno = ?",
            {bill});
        const bool toRoom = QLatin1String(c.mode) == QLatin1String("Room Transfer");
        EXPECT_EQ(settled, QStringList{QStringLiteral("tableno=%1 | roomno=%2 | date=03/30/2024 | waiterno=1 | "
                                                      "totalprice=1250 | amount=1581 | paymode=%3 | discount=0 | paid=1 | "
                                                      "disamount=0 | time=BAR(LUNCH) | scode=SLA01 | userid=CASHIER | "
                                                      "kotmain=12,5")
                                           .arg(toRoom ? "0" : "P5", toRoom ? "205" : "0", QString::fromLatin1(c.mode))});
        const RecordSet b = database().query("SELECT * FROM billS WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        QStringList amounts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            amounts << b.money(col).toString();
        EXPECT_EQ(QStringList({b.text("chargeto"), amounts.join(' '), b.text("fldString"),
                               b.isNull("CancelReason") ? QStringLiteral("NULL") : b.text("CancelReason")})
                      .join(" | "),
                  c.row);
        EXPECT_EQ(test::cityRowsOf(database(), bill), c.city);
        // Every row "FOOD" of the bill's date, a charge but the commission;
        // a mode that brings no money under the bill's KOT number, the others
        // under its KOT list.
        const bool noMoney = !QString::fromLatin1(c.challan).startsWith(QLatin1Char('x'))
            || QLatin1String(c.mode) == QLatin1String("Staff Sales");
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND TYPE = 'FOOD' AND REF = ? AND DATE = ? "
                        "AND BY = CASE WHEN CR_TYPE = 'ADJUSTMENT' THEN 'PAYMENT' ELSE 'CHARGE' END",
                        {QString::number(bill), noMoney ? QStringLiteral("12") : QStringLiteral("12,5"),
                         QDate(2024, 3, 30)}),
                  c.city.size());
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE trbillno = ? AND paid_out = 5", {QString::number(bill)}), c.folioRows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt") - receipts, c.receipts);
        EXPECT_EQ(variantText(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ?", {bill})), c.challan);
        EXPECT_EQ(test::auditRowsOf(database(), "Rest. Bill Receive").value(bill - 1),
                  QStringLiteral("Rest. Bill Receive | Bill No.: %1, Price: 0, Amount: 1581, Payable: 1581, Discount %: 0 | "
                                 "Pay Mode: %2, Charge To: %3")
                      .arg(QString::number(bill), QString::fromLatin1(c.mode), QString::fromLatin1(c.chargeTo)));
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE kotno = ? AND (paid <> 'Y' OR closer <> 'Y' OR paymode <> ?)",
                        {bill, QString::fromLatin1(c.mode)}),
                  0);
    }
    report::closePreviews();
}

// A pool-bar bill of 1250 received in parts: the parts must come to the
// payable (the complimentary part never counts, the figures compared to the
// whole Taka); each ticked part's account is asked for before its rows; the
// company and cheque rows carry the bill's room as their reference, the
// cheque row the card's text only after a card part; an unticked part
// counts nothing; no tips row and no receipt. A refusal writes nothing, a
// company row before it included.
TEST_F(PoolBarWindow, AMultiPaymentPostsItsTickedPartsAndRefusesWhatDoesNotAddUp)
{
    database().exec("UPDATE ca_list SET CA_LEDGER = 'COMPANY' WHERE CA_NO = 'HA0200'");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0117', 'CITY CHEQUE', 'BANK')");
    struct Part {
        bool ticked;
        const char* amount;
        const char* account;
    };
    struct Case {
        const char* what;
        const char* cash;
        Part company, card, cheque;
        const char* complimentary;
        const char* message;  // the refusal; empty: received
        const char* title;
        const char* focus;
        QStringList city;     // AC_NO | AC_NAME | REF | PERTICULAR | DR | CR | LedgerType
        const char* row;      // fldCash fldCredit fldCard fldVoid fldComp | fldString
    };
    const auto city = [](const char* no, const char* name, const char* ref, const char* text, const char* dr,
                         const char* cr, const char* ledger) {
        return QStringList{no, name, ref, text, dr, cr, ledger}.join(QLatin1String(" | "));
    };
    const char* card = "BAR(LUNCH)_Qird";
    const Case cases[] = {
        // 500 x 3.5 / 100 = 17.50 of commission.
        {"cash, company and card", "250", {true, "500", "ACME LTD"}, {true, "500", "EBL VISA"}, {false, "", ""}, "", "",
         "", "",
         {city("HA0200", "ACME LTD", "0", "BAR(LUNCH)", "500.00", "0.00", "COMPANY"),
          city("HA0003", "VISA CREDIT CARD", "12", card, "500.00", "0.00", "CREDIT CARD"),
          city("HA0025", "EASTERN BANK LTD. (CARD)", "12", card, "500.00", "0.00", "CREDIT CARD"),
          city("HA0025", "EASTERN BANK LTD. (CARD)", "12", "BAR(LUNCH)(Bank Commission 3.50%)_Qird", "0.00", "17.50",
               "CREDIT CARD"),
          city("HA0126", "EBL VISA", "12", card, "500.00", "0.00", "CREDIT CARD")},
         "250 500 500 0 0 | Cash: 250, Company: ACME LTD :500, Credit Card: EBL VISA :500"},
        {"cash and cheque", "750", {false, "", ""}, {false, "", ""}, {true, "500", "CITY CHEQUE"}, "", "", "", "",
         {city("HA0117", "CITY CHEQUE", "0", "", "500.00", "0.00", "BANK")},
         "750 0 0 500 0 | Cash: 750, Company:  :0, Credit Card:  :0"},
        {"card and cheque", "500", {false, "", ""}, {true, "250", "EBL VISA"}, {true, "500", "CITY CHEQUE"}, "", "", "", "",
         {city("HA0003", "VISA CREDIT CARD", "12", card, "250.00", "0.00", "CREDIT CARD"),
          city("HA0025", "EASTERN BANK LTD. (CARD)", "12", card, "250.00", "0.00", "CREDIT CARD"),
          city("HA0025", "EASTERN BANK LTD. (CARD)", "12", "BAR(LUNCH)(Bank Commission 3.50%)_Qird", "0.00", "8.75",
               "CREDIT CARD"),
          city("HA0126", "EBL VISA", "12", card, "250.00", "0.00", "CREDIT CARD"),
          city("HA0117", "CITY CHEQUE", "0", card, "500.00", "0.00", "BANK")},
         "500 0 250 500 0 | Cash: 500, Company:  :0, Credit Card: EBL VISA :250"},
        // An unticked part's amount counts nothing: it would be received and posted nowhere.
        {"an unticked company part", "950", {false, "300", "ACME LTD"}, {false, "", ""}, {false, "", ""}, "",
         "Payable amount and receive amount are not same ...!!!", "Message", "txtCash", {}, ""},
        {"short of the payable", "1000", {false, "", ""}, {true, "200", "EBL VISA"}, {false, "", ""}, "",
         "Payable amount and receive amount are not same ...!!!", "Message", "txtCash", {}, ""},
        {"the complimentary part", "1000", {false, "", ""}, {false, "", ""}, {false, "", ""}, "250",
         "Payable amount and receive amount are not same ...!!!", "Message", "txtCash", {}, ""},
        {"a company ticked without its account", "750", {true, "500", ""}, {false, "", ""}, {false, "", ""}, "",
         "Please select a company...!!!", "Message", "cboComCredit", {}, ""},
        {"a card ticked without its account", "250", {true, "500", "ACME LTD"}, {true, "500", ""}, {false, "", ""}, "",
         "Please select a credit card...!!!", "Warning", "cboCreditCard", {}, ""},
        {"a cheque ticked without its account", "750", {false, "", ""}, {false, "", ""}, {true, "500", ""}, "",
         "Please select a company...!!!", "Warning", "cboBankCheque", {}, ""},
    };
    const auto put = [](QComboBox* box, const char* text) {
        if (box->isEditable())
            box->setEditText(QString::fromLatin1(text));
        else
            box->setCurrentIndex(*text ? box->findText(QString::fromLatin1(text)) : -1);
    };
    QMainWindow main;
    test::showWorkingArea(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM city");
        OrderLine l = line("P5", "Q0001", "2", "625", 0, "BAR(LUNCH)");
        l.waiter = "1";
        const qint64 bill = saveOrderLine(database(), poolBar(), l, clerk()).bill;
        ASSERT_GT(bill, 0);
        OrderWindow& w = orderWindow();
        QApplication::processEvents();
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText("P5");
        w.txtPrTableNo_KeyPress();
        w.txtTips->setText("100");
        if (w.cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);
        w.cmdOk_Click();
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
        ASSERT_EQ(w.txtAmount->text(), "1250");
        w.cboPay->setEnabled(true);
        w.cboPay->setCurrentIndex(w.cboPay->findText("Multi Payment"));
        w.cboPay_KeyPress();
        ASSERT_FALSE(w.fremMultiPayment->isHidden());
        w.txtCash->setText(c.cash);
        const std::tuple<QCheckBox*, QLineEdit*, QComboBox*, const Part*> parts[] = {
            {w.CheckCompany, w.txtCompany, w.cboComCredit, &c.company},
            {w.CheckCard, w.txtCard, w.cboCreditCard, &c.card},
            {w.CheckBankCheque, w.txtCheque, w.cboBankCheque, &c.cheque}};
        for (const auto& [tick, amount, account, p] : parts) {
            tick->setChecked(p->ticked);
            amount->setText(p->amount);
            if (p->ticked || *p->account)
                put(account, p->account);
        }
        w.txtComplementary->setText(c.complimentary);
        const int receipts = count("SELECT COUNT(*) FROM tblMoneyReceipt");
        prompts.clear();
        w.cmdSave_Click();
        QApplication::processEvents();
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, REF, PERTICULAR, DR, CR, LedgerType FROM city WHERE BILL_NO = ? ORDER BY ItemId",
            {QString::number(bill)});
        QStringList rows;
        for (int i = 0; i < rs.rowCount(); ++i)
            rows << city(qPrintable(rs.row(i).text("AC_NO")), qPrintable(rs.row(i).text("AC_NAME")),
                         qPrintable(rs.row(i).text("REF")), qPrintable(rs.row(i).text("PERTICULAR")),
                         qPrintable(FormatMoney(rs.moneyAt(i, "DR"))), qPrintable(FormatMoney(rs.moneyAt(i, "CR"))),
                         qPrintable(rs.row(i).text("LedgerType")));
        EXPECT_EQ(rows, c.city);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), receipts);
        if (*c.message) {
            ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(prompts.shown()[0].text, c.message);
            EXPECT_EQ(prompts.shown()[0].title, c.title);
            EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
            EXPECT_EQ(count("SELECT COUNT(*) FROM billS WHERE kotno = ?", {bill}), 0);
            EXPECT_TRUE(w.cmdSave->isEnabled());
            // The bill goes on to be received in cash.
            database().exec("UPDATE salesS SET paid = 'Y', closer = 'Y' WHERE kotno = ?", {bill});
            continue;
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        const RecordSet b = database().query("SELECT * FROM billS WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        QStringList amounts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            amounts << b.money(col).toString();
        EXPECT_EQ(amounts.join(' ') + QStringLiteral(" | ") + b.text("fldString"), c.row);
        EXPECT_EQ(b.text("chargeto"), "0");
        EXPECT_TRUE(b.isNull("CancelReason"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesS WHERE kotno = ? AND paid = 'Y' AND closer = 'Y' AND paymode = "
                        "'Multi Payment'",
                        {bill}),
                  1);
    }
    report::closePreviews();
    forms::setMdiArea(nullptr);
}

// A pool-bar bill of two dishes (1000) and two juices (300) taken along the
// bill tab by the keys: recalled with Enter, food 10 %, beverage 5 % and
// tips 50, "&Process" (No, its default, to choosing a room), "Don't Add",
// 10 % and 15 % taken, "&Bill Preview" answered "Guest Bill". Discounts 100
// and 15, net 1185 of 1300, rate 8.846... stored 8.85; service 118.5 to the
// whole Taka 119, VAT 15 % of 1304 = 195.6, 196; payable 1500. The discount
// row, the header, the lines and the audit row read whole; the preview's
// formulas; the buttons it leaves.
TEST_F(PoolBarWindow, ThePreviewByTheKeysStoresTheHeaderLinesAndAuditRowAsHandPriced)
{
    qint64 bill = 0;
    for (const auto& [code, qty, price] : std::vector<std::tuple<QString, QString, QString>>{
             {"F0001", "1", "600"}, {"F0002", "1", "400"}, {"B0001", "2", "150"}}) {
        OrderLine l = line("5", code, qty, price, bill, "BAR(LUNCH)");
        l.waiter = "1";
        const OrderLineResult r = saveOrderLine(database(), poolBar(), l, clerk());
        ASSERT_EQ(r.kind, OrderLineResult::Saved) << code.toStdString();
        bill = r.bill;
    }
    OrderWindow& w = activeOrderWindow();
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    const auto poolBarRetype = [](QLineEdit* box, const char* text) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    const auto focusName = [] {
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    poolBarRetype(w.txtPrTableNo, "5");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    poolBarRetype(w.txtFoodDis, "10");
    poolBarRetype(w.txtBeverageDis, "5");
    poolBarRetype(w.txtTips, "50");
    QTest::keyClick(w.txtTips, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(focusName(), "cmdOk");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Do you like to select a room ? ");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(focusName(), "txtGuestName");
    EXPECT_FALSE(w.cmdOk->isEnabled());
    EXPECT_EQ(test::storedRows(database(), "SELECT kotno, Food, Beverage, Tips, Promotion FROM AllResDiscountS"),
              QStringList{QStringLiteral("kotno=%1 | food=10 | beverage=5 | tips=50 | promotion=0").arg(bill)});

    QTest::mouseClick(w.cmdBillPrintDont, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(focusName(), "txtService");
    poolBarRetype(w.txtService, "10");
    QTest::keyClick(w.txtService, Qt::Key_Return);
    ASSERT_EQ(focusName(), "cmdService");
    QTest::keyClick(w.cmdService, Qt::Key_Space);
    QApplication::processEvents();
    poolBarRetype(w.txtVAT, "15");
    QTest::keyClick(w.txtVAT, Qt::Key_Return);
    ASSERT_EQ(focusName(), "cmdVAT");
    QTest::keyClick(w.cmdVAT, Qt::Key_Space);
    QApplication::processEvents();
    const QString discountShown = w.txtDiscount->text();

    QString question;
    prompts.clear();
    prompts.onDialog([&question](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        question = p.msgBox->text();
        p.Option4->click();
        p.cmdOk->click();
        return d.result();
    });
    QTest::mouseClick(w.cmdpreview, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(question, "Do you like to print the bill  ?");
    for (const auto& shown : prompts.shown())
        EXPECT_EQ(shown.kind, "dialog") << shown.text.toStdString();
    EXPECT_EQ(w.txtTotalPrice->text(), "1000");
    EXPECT_EQ(w.txtnet->text(), "1500");
    EXPECT_EQ(w.txtAmount->text(), "1500");
    EXPECT_EQ(w.txtDisamount->text(), "115");
    EXPECT_FALSE(w.cmdpreview->isEnabled());
    for (QWidget* b : std::initializer_list<QWidget*>{w.cmdAdvance, w.cboPay, w.cmdBillPrint})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w.focusWidget(), w.cmdBillPrint);

    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, stotal, "
                               "ttotal, serp, taxp, waiterno, time, roomno, userid, kotmain, gName, Promotion, NewRoom, "
                               "Company, fldAdvanceId, fldAdvPayment, fldPrint, PAX FROM tbldiscountS"),
              QStringList{QStringLiteral("date=03/30/2024 | tableno=5 | kotno=%1 | drate=8.85 | damount=115 | "
                                         "totalcost=1185 | gtotal=1300 | service=119 | tax=196 | stotal=1304 | "
                                         "ttotal=1500 | serp=10 | taxp=15 | waiterno=1 | time=BAR(LUNCH) | roomno=0 | "
                                         "userid=CASHIER | kotmain=12 | gname= | promotion=0 | newroom=0 | company= | "
                                         "fldadvanceid=0 | fldadvpayment=0 | fldprint=0 | pax=2")
                              .arg(bill)});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT itemcode, discount, disAmt, printuser, roomno, billprint FROM salesS ORDER BY itemcode"),
              (QStringList{"itemcode=B0001 | discount=5 | disamt=15.00 | printuser=CASHIER | roomno=0 | billprint=N",
                           "itemcode=F0001 | discount=10 | disamt=60.00 | printuser=CASHIER | roomno=0 | billprint=N",
                           "itemcode=F0002 | discount=10 | disamt=40.00 | printuser=CASHIER | roomno=0 | billprint=N"}));
    EXPECT_EQ(test::auditRowsOf(database(), "Rest. Bill Preview"),
              QStringList{QStringLiteral("Rest. Bill Preview | T/R No.: 5, Room: 0, Person: 2, Dis.: %1 % , Add Govt. VAT | "
                                         "BAR(LUNCH), Bill No.: %2, Net Amount: 1000 Tk.")
                              .arg(discountShown)
                              .arg(bill)});
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_S.rpt");
    QStringList formulas;
    for (const report::Formula& f : r.formulas)
        formulas << f.name + QLatin1Char('=') + f.value;
    EXPECT_EQ(formulas,
              (QStringList{"forRestaurentName=Qird Bill", "forGuestName=", "forTotal=1185", "forDiscount=115",
                           "forServiceCharge=10", "forVat=15", "forKotMain=12", "forRoomService=0",
                           "forTotalServiceCharge=119", "forGovtTax=196", "forChallanNo=Challan #", "forPromotion=0",
                           "forPayMode=", "forRoomNo=", "forCompany=",
                           // the total the bill's template prints
                           "forGrandTotal=1500", "forBuffetMenu=", "forUPrc=", "forQty=",
                           "forTotPrc="}));
    report::closePreviews();
}

// "&Membership" shows its frame; a membership id typed and Enter: an id no
// profile has is refused ("Wrong membership id...!!!", "Warning"); a member
// of a type with a pool-bar discount (the membership table's seventh column)
// takes it as both the food and the beverage percent; a profile without a
// type, a type without its row and a profile numbered 0 change nothing.
TEST_F(PoolBarWindow, AMembershipIdTypedGivesTheBillItsTypesPoolBarDiscount)
{
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES('M1', 'GOLD', 5, 6, 7, 8, 15, 9)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(77, 'G-77', 'GOLD'), "
                    "(78, 'N-78', ''), (79, 'S-79', 'SILVER'), (0, 'Z-0', 'GOLD')");
    OrderWindow& w = activeOrderWindow();
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(w.FrameMemberId->isHidden());
    QTest::mouseClick(w.cmdMembershipID, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(w.FrameMemberId->isHidden());
    const struct {
        const char* id;
        const char* message;  // empty: none
        const char* discount;
    } cases[] = {
        {"NOBODY", "Wrong membership id...!!!", "0"},
        {"N-78", "", "0"},
        {"S-79", "", "0"},
        {"Z-0", "", "0"},
        {" G-77 ", "", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        w.txtFoodDis->setText("0");
        w.txtBeverageDis->setText("0");
        w.txtMembershipID->setFocus();
        QApplication::processEvents();
        w.txtMembershipID->selectAll();
        QTest::keyClicks(w.txtMembershipID, QString::fromLatin1(c.id));
        prompts.clear();
        QTest::keyClick(w.txtMembershipID, Qt::Key_Return);
        QApplication::processEvents();
        if (*c.message) {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown()[0].text, c.message);
            EXPECT_EQ(prompts.shown()[0].title, "Warning");
            EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        }
        EXPECT_EQ(w.txtFoodDis->text(), c.discount);
        EXPECT_EQ(w.txtBeverageDis->text(), c.discount);
        EXPECT_FALSE(w.FrameMemberId->isHidden());
    }
}

// The pool bar's money receipts as the cashier takes them: each bill
// recalled, printed at 0 % and 0 % as a guest bill, its mode stepped to in
// the drop-down list by the keys and Enter, the card account confirmed with
// Enter and "&Bill Receive" pressed. The receipt series is every
// restaurant outlet's: after the main restaurant's R202403300001 (stored
// with blanks after it) the pool bar's cash receipt is 0002 and its card
// receipt 0003. The row is stored whole from the tab: the guest's name as
// typed, apostrophe and all, the company box, the amount with its poisa and
// in words to the whole Taka, a half to the even one (1234.5: 1234, 1235.5:
// 1236), the card account as the bank of a card receipt and none for cash,
// the cheque date 1 January 1900 and the cashier.
TEST_F(PoolBarWindow, EachReceiptOfTheSeriesIsStoredWholeFromTheTab)
{
    addItem("Q0030", "Seafood Tower", 1234.5_tk, "Continental", "FOOD", "Qird", "Bar");
    addItem("Q0031", "Lobster", 1235.5_tk, "Continental", "FOOD", "Qird", "Bar");
    database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, fldGuestName, Taka, PayMode, UserId) "
                    "VALUES(?, 'R202403300001  ', '', 500, 'Cash', 'CASHIER')",
                    {QDate(2024, 3, 30)});
    struct Case {
        const char* table;
        const char* item;
        const char* price;
        const char* mode;
        const char* receipt;  // the stored row, as storedRows reads it
    };
    const Case cases[] = {
        {"P31", "Q0030", "1234.5", "Cash",
         "fldreceiptno=R202403300002 | fldguestname= | fldcompany=O'BRIEN & CO | roomno= | rcard= | taka=1234.5 | "
         "takainword=One Thousand Two Hundred Thirty Four Taka Only. | onaccountof=Mr. O'Hara | paymode=Cash | "
         "bankname= | userid=CASHIER"},
        {"P32", "Q0031", "1235.5", "Credit Card",
         "fldreceiptno=R202403300003 | fldguestname= | fldcompany=O'BRIEN & CO | roomno= | rcard= | taka=1235.5 | "
         "takainword=One Thousand Two Hundred Thirty Six Taka Only. | onaccountof=Mr. O'Hara | paymode=Credit Card | "
         "bankname=EBL VISA | userid=CASHIER"},
    };
    const auto focusName = [] {
        const QWidget* at = QApplication::focusWidget();
        for (; at && at->objectName().isEmpty(); at = at->parentWidget()) {
        }
        return at ? at->objectName() : QStringLiteral("none");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(saveOrderLine(database(), poolBar(),
                                line(c.table, c.item, "1", c.price, 0, poolBar().orderTypes.value(0)), clerk())
                      .kind,
                  OrderLineResult::Saved);
        forms::unloadAll();
        QApplication::processEvents();
        OrderWindow& w = activeOrderWindow();
        w.Pesk->setCurrentIndex(1);
        QApplication::processEvents();
        test::recallAndPrint(prompts, poolBar(), w, {.table = c.table});
        ASSERT_EQ(w.txtAmount->text(), c.price);
        w.txtGuestName->setText("Mr. O'Hara");
        w.cboCompany->setEditText("O'BRIEN & CO");
        prompts.clear();
        w.cboPay->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < w.cboPay->count() && w.cboPay->currentText() != QLatin1String(c.mode); ++i)
            QTest::keyClick(w.cboPay, Qt::Key_Down);
        ASSERT_EQ(w.cboPay->currentText(), c.mode);
        QTest::keyClick(w.cboPay, Qt::Key_Return);
        QApplication::processEvents();
        if (QLatin1String(c.mode) == QLatin1String("Credit Card")) {
            ASSERT_EQ(focusName(), "cbocharge");
            for (int i = 0; i < w.cbocharge->count() && w.cbocharge->currentText() != QLatin1String("EBL VISA"); ++i)
                QTest::keyClick(w.cbocharge, Qt::Key_Down);
            ASSERT_EQ(w.cbocharge->currentText(), "EBL VISA");
            QTest::keyClick(w.cbocharge, Qt::Key_Return);
            QApplication::processEvents();
        }
        ASSERT_EQ(focusName(), "cmdSave");
        QTest::keyClick(w.cmdSave, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{});
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, Taka, TakaInWord, "
                                   "OnAccountOf, PayMode, BankName, UserId FROM tblMoneyReceipt WHERE PayMode = ? "
                                   "AND Taka = ?",
                                   {QString::fromLatin1(c.mode), Money::parse(QString::fromLatin1(c.price))->toSql()}),
                  QStringList{QString::fromLatin1(c.receipt)});
        const QString number = QString::fromLatin1(c.receipt).section(QLatin1Char('='), 1, 1).section(QLatin1Char(' '), 0, 0);
        const RecordSet m = database().query("SELECT date, CheckDate FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {number});
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.date("date"), QDate(2024, 3, 30));
        EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
    }
}

// The booking's save by the keys with one box left empty, each box in turn
// (a later one empty too where the case says so: the first empty box is
// the one named): its own words, "Warning" and the information icon, the
// focus in that box and nothing stored. Modify with no booking picked,
// then Update, Advance Refund or Booking Cancel: each asks for a booking.
TEST_F(PoolBarWindow, ABookingWithABoxLeftEmptyIsRefusedNamingTheFirstAndNothingIsStored)
{
    struct Case {
        const char* empty;       // the boxes left empty, by name
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"txtTableNo", "Table number is empty ...!!!", "txtTableNo"},
        {"txtTime txtRemarks", "Table start/end Time is empty ...!!!", "txtTime"},
        {"txtGuestName", "Table guest name is empty ...!!!", "txtGuestName"},
        {"txtCompany", "Table company is empty ...!!!", "txtCompany"},
        {"txtAdvancePayment", "Table payment amount is empty ...!!!", "txtAdvancePayment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empty);
        forms::unloadAll();
        QApplication::processEvents();
        TableBookingWindow* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(poolBarBookingInFront(w));
        QTest::mouseClick(w->cmdNew, Qt::LeftButton);
        const QStringList empty = QString::fromLatin1(c.empty).split(QLatin1Char(' '));
        const std::pair<QWidget*, const char*> steps[] = {
            {w->dtpBookingDate, ""},        {w->txtTableNo, "T5"},  {w->txtTime, "8-10 pm"},
            {w->txtGuestName, "O'Hara"},    {w->txtCompany, "ACME"}, {w->txtAdvancePayment, "1500"},
            {w->OptTentative, ""},          {w->txtRemarks, "window"}};
        for (const auto& [box, text] : steps) {
            ASSERT_EQ(QApplication::focusWidget(), box);
            if (!empty.contains(box->objectName()))
                QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        }
        ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
        prompts.clear();
        QTest::keyClick(w->cmdSave, Qt::Key_Space);
        ASSERT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(prompts.shown().front().title, "Warning");
        EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    }

    struct Ask {
        QPushButton* TableBookingWindow::*button;
        const char* message;
    };
    const Ask asks[] = {{&TableBookingWindow::cmdUpdate, "Select one reservation to modify ...!!!"},
                        {&TableBookingWindow::cmdAdvanceRefund, "Select one reservation to refund ...!!!"},
                        {&TableBookingWindow::cmdBookingCancel, "Select one reservation to cancel ...!!!"}};
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.message);
        forms::unloadAll();
        QApplication::processEvents();
        TableBookingWindow* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(poolBarBookingInFront(w));
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        ASSERT_EQ(w->lblRestAdvPayId->text(), "");
        QPushButton* b = w->*a.button;
        ASSERT_TRUE(b->isEnabled());
        prompts.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(prompts.texts(), QStringList{QString::fromLatin1(a.message)});
        EXPECT_EQ(prompts.shown().front().title, "Warning");
        EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    }

    // The empty list's line picked after Modify: number 000000, no booking
    // found, the boxes left empty.
    forms::unloadAll();
    QApplication::processEvents();
    TableBookingWindow* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(poolBarBookingInFront(w));
    QTest::mouseClick(w->cmdModify, Qt::LeftButton);
    ASSERT_EQ(w->lstBooking->count(), 1);
    prompts.clear();
    QTest::mouseClick(w->lstBooking->viewport(), Qt::LeftButton, {},
                      w->lstBooking->visualItemRect(w->lstBooking->item(0)).center());
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{});
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000000");
    for (QLineEdit* box : {w->txtTableNo, w->txtTime, w->txtGuestName, w->txtAdvancePayment})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(bookingNoteText(w->txtRemarks), "");
    EXPECT_EQ(w->txtCompany->currentText(), "");
}

// The pool bar's duplicate bill by the keys: " 7 " typed and Enter reach
// "&Duplicate Bill", whose Space prints bill 7 on the pool bar's template
// under its own name, the amounts whole, the percentages as stored, the
// first buffet link of a buffet order and no pay mode; a box of blanks alone
// prints an empty duplicate over no lines; a running bill is refused.
TEST_F(PoolBarWindow, ItsDuplicateBillPrintsTheStoredBillByTheKeys)
{
    database().exec("INSERT INTO tbldiscountS(kotno, totalcost, damount, service, tax, serp, taxp, gName, kotmain, "
                    "NewRoom, Company, time, fldAdvPayment, ttotal) VALUES(7, 1234.5, 62.5, 118, 203.4, '10', '7.5', "
                    "' Rina ', ' 3,4 ', ' 305 ', ' Acme ', 'BUFFET MENU(LUNCH)', 500, 1556)");
    database().exec("INSERT INTO billS(kotno, paymode, kotmain) VALUES(7, 'Cash', '3')");
    database().exec("INSERT INTO tblBuffetLink(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                    "VALUES(1, 7, ' Pool Buffet ', 1250.5, 2, 2501), (2, 7, 'Second', 1, 1, 1)");
    for (const auto& [sin, name] : {std::pair{2, "Mojito"}, std::pair{1, "Club Sandwich"}})
        database().exec("INSERT INTO salesSubS(kotno, itemname, sin) VALUES(7, ?, ?)", {QString::fromLatin1(name), sin});

    ASSERT_TRUE(windows::open("frmRestReportS"));
    RestReportWindow* w = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == QLatin1String("frmRestReportS"))
            w = dynamic_cast<RestReportWindow*>(x);
    ASSERT_NE(w, nullptr);
    test::activateWindowOf(w);
    const auto duplicateOf = [w](const char* typed) {
        w->txtDuplicate->clear();
        w->txtDuplicate->setFocus();
        QTest::keyClicks(w->txtDuplicate, typed);
        QTest::keyClick(w->txtDuplicate, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->cmdShow);
        QTest::keyClick(w->cmdShow, Qt::Key_Space);
    };
    prompts.clear();
    duplicateOf(" 7 ");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_S.rpt");
    EXPECT_EQ(r.windowTitle, "Duplicate Bill");
    QStringList formulas;
    for (const report::Formula& f : r.formulas)
        if (f.name != QLatin1String("forGrandTotal"))  // kept for the shared template's total
            formulas << f.name + QLatin1Char('=') + f.value;
    EXPECT_EQ(formulas, (QStringList{"forRestaurentName=Qird Bill", "forGuestName=Rina", "forTotal=1235",
                                     "forDiscount=63", "forServiceCharge=10", "forVat=7.5", "forKotMain=3,4",
                                     "forRoomService=0", "forTotalServiceCharge=118", "forGovtTax=203",
                                     "forPromotion=500", "forRoomNo=305", "forCompany=Acme",
                                     "forBuffetMenu=Pool Buffet", "forUPrc=1,250.50", "forQty=2",
                                     "forTotPrc=2,501.00", "forDuplicate=Duplicate Bill"}));
    const RecordSet lines = database().query(r.selection, r.params);
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.row(0).text("itemname"), "Club Sandwich");
    EXPECT_EQ(lines.row(1).text("itemname"), "Mojito");
    report::closePreviews();

    // Not a buffet order: the four buffet values stay empty.
    database().exec("UPDATE tbldiscountS SET time = 'BAR(LUNCH)' WHERE kotno = 7");
    duplicateOf("7");
    for (const char* name : {"forBuffetMenu", "forUPrc", "forQty", "forTotPrc"})
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name)), "") << name;
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotal"), "1235");
    report::closePreviews();

    // Blanks alone: no bill, an empty duplicate over no lines, nothing said.
    duplicateOf("   ");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotal"), "");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forGuestName"), "");
    EXPECT_EQ(database().query(report::lastRequest().selection, report::lastRequest().params).rowCount(), 0);
    report::closePreviews();

    database().exec("INSERT INTO salesS(kotno, itemcode, itemname, closer, cancel) VALUES(7, 'Q0001', 'Mojito', 'N', 'N')");
    duplicateOf("7");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Running bill can not be duplicate...!!");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    w->cmdClose_Click();
}

// The pool bar's Enter keys along the cashier's path: on the bill tab, after
// "&Process", Enter in the guest's name readies the print and the preview
// and goes to the preview; Enter in the diner's room goes to the preview, or
// back to the table box when that is empty; on the order tab Enter in the
// remark goes on to the ticket number.
TEST_F(PoolBarWindow, TheEnterKeysOfTheGuestRoomAndRemarkLeadTheCashierOn)
{
    OrderLine l = line("P4", "Q0001", "2", "625", 0, poolBar().orderTypes.value(0));
    l.waiter = "1";
    ASSERT_EQ(saveOrderLine(database(), poolBar(), l, clerk()).kind, OrderLineResult::Saved);
    OrderWindow& w = activeOrderWindow();
    const auto poolBarFocus = [] {
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    w.txtPrTableNo->setFocus();
    QTest::keyClicks(w.txtPrTableNo, "P4");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(poolBarFocus(), "cmdOk");
    prompts.answer(ui::Answer::No);  // "Do you like to select a room ? "
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(poolBarFocus(), "txtGuestName");
    for (QPushButton* b : {w.cmdBillPrint, w.cmdpreview})
        b->setEnabled(false);
    QTest::keyClicks(w.txtGuestName, "MR. KARIM");
    QTest::keyClick(w.txtGuestName, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(poolBarFocus(), "cmdpreview");
    EXPECT_TRUE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cmdpreview->isEnabled());

    w.cmdpreview->setEnabled(false);
    w.cboRoomNo->setFocus();
    QTest::keyClick(w.cboRoomNo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(poolBarFocus(), "cmdpreview");
    EXPECT_TRUE(w.cmdpreview->isEnabled());
    w.txtPrTableNo->clear();
    w.cboRoomNo->setFocus();
    QTest::keyClick(w.cboRoomNo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(poolBarFocus(), "txtPrTableNo");

    w.Pesk->setCurrentIndex(0);
    w.cmdNewtable_Click();
    w.txtTableNo->setText("P3");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("BAR");
    w.txtOrderTime_LostFocus();
    frmRestaurantModule* chooser = w.openMealChooser();
    ASSERT_NE(chooser, nullptr);
    chooser->Option4->click();
    chooser->cmdClose->click();
    QApplication::processEvents();
    w.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.setWaiterText("1");
    w.txtWaiterNo_LostFocus();
    w.txtPAX->setText("2");
    w.txtItemCode->setText("Q0001");
    w.txtItemCode_LostFocus();
    w.txtOredrQty->setFocus();
    QTest::keyClicks(w.txtOredrQty, "2");
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(poolBarFocus(), "cboRemarks");
    QTest::keyClick(w.cboRemarks, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(poolBarFocus(), "txtOrderKotNo");
    EXPECT_EQ(prompts.texts(), QStringList{"Do you like to select a room ? "});
    forms::unloadAll();
}

// "Bill &Print" of a bill of tickets 5, 3 and 5, 10 % off its 1000 of food
// beside 300 of juice, at 10 % service and 15 % VAT: 100 off (7.69 % of
// 1300), 1200 net, 120 of service, 15 % of 1320 is 198, 1518 in all. The
// header is stored whole and marked printed, the tickets each once in
// their order, every line printed; the cashier is handed the pay mode.
// Printed again after its covers and day were stored otherwise, the one
// header is rewritten, its day and covers kept.
TEST_F(PoolBarWindow, ABillPrintStoresItsHeaderWholeAndAReprintKeepsItsDayAndCovers)
{
    qint64 bill = 0;
    for (const auto& [code, qty, price, kot] : std::vector<std::tuple<QString, QString, QString, QString>>{
             {"F0001", "1", "600", "5"}, {"F0002", "1", "400", "3"}, {"B0001", "2", "150", "5"}}) {
        OrderLine l = line("5", code, qty, price, bill, "BAR(LUNCH)");
        l.waiter = "1";
        l.kotNo = kot;
        const OrderLineResult r = saveOrderLine(database(), poolBar(), l, clerk());
        ASSERT_EQ(r.kind, OrderLineResult::Saved) << code.toStdString();
        bill = r.bill;
    }
    OrderWindow& w = activeOrderWindow();
    test::recallAndPrint(prompts, poolBar(), w, {.table = "5", .service = "10", .vat = "15", .food = "10"});
    const auto header = [&](const char* day, const char* pax) {
        return QStringList{QStringLiteral("date=%1 | tableno=5 | kotno=%2 | drate=7.69 | damount=100 | totalcost=1200 | "
                                          "gtotal=1300 | service=120 | tax=198 | stotal=1320 | ttotal=1518 | serp=10 | "
                                          "taxp=15 | waiterno=1 | time=BAR(LUNCH) | roomno=0 | userid=CASHIER | "
                                          "kotmain=3,5 | gname= | promotion=0 | newroom=0 | company= | "
                                          "fldadvanceid=0 | fldadvpayment=0 | fldprint=1 | pax=%3")
                               .arg(QString::fromLatin1(day))
                               .arg(bill)
                               .arg(QString::fromLatin1(pax))};
    };
    const char* read = "SELECT date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, stotal, ttotal, "
                       "serp, taxp, waiterno, time, roomno, userid, kotmain, gName, Promotion, NewRoom, Company, "
                       "fldAdvanceId, fldAdvPayment, fldPrint, PAX FROM tbldiscountS";
    EXPECT_EQ(test::storedRows(database(), read), header("03/30/2024", "2"));
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forKotMain"), "3,5");
    EXPECT_EQ(test::storedRows(database(), "SELECT itemcode, printuser, billprint FROM salesS ORDER BY itemcode"),
              (QStringList{"itemcode=B0001 | printuser=CASHIER | billprint=Y",
                           "itemcode=F0001 | printuser=CASHIER | billprint=Y",
                           "itemcode=F0002 | printuser=CASHIER | billprint=Y"}));
    EXPECT_EQ(w.txtnet->text(), "1518");
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cmdAdvance->isEnabled());
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_EQ(w.window()->focusWidget(), w.cboPay);

    database().exec("UPDATE tbldiscountS SET date = ?, PAX = 7 WHERE kotno = ?", {QDate(2024, 3, 29), bill});
    w.cmdBillPrint->setEnabled(true);
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    EXPECT_EQ(test::storedRows(database(), read), header("03/29/2024", "7"));
}

// The pool bar's booking list holds every booking neither cancelled nor
// closed, whatever its date and whichever outlet took it, a refunded one
// too, by booking date and then number. A text typed into Details is never
// stored, at the save or the update: the box shows the advance in words
// the booking stores.
TEST_F(PoolBarWindow, ItsBookingListHoldsEveryOpenBookingByDateAndDetailsTypedAreNotStored)
{
    const QDate day(2024, 3, 30);
    const struct {
        int id;
        QDate date;
        const char *table, *refund, *cancel, *close;
    } rows[] = {{7, day.addDays(5), "T-1", "N", "N", "N"}, {3, day.addDays(-2), "T-2", "Y", "N", "N"},
                {5, day, "T-3", "N", "N", "N"},            {4, day, "T-4", "N", "N", "N"},
                {6, day, "T-5", "Y", "Y", "N"},            {8, day, "T-6", "N", "N", "Y"}};
    for (const auto& r : rows)
        database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                        "fldAdvPayment, fldRefund, fldCancel, fldClose) VALUES(?, ?, ?, ?, ?, 100, ?, ?, ?)",
                        {r.id, day, day, r.date, QString::fromLatin1(r.table), QString::fromLatin1(r.refund),
                         QString::fromLatin1(r.cancel), QString::fromLatin1(r.close)});
    ASSERT_TRUE(windows::open("frmRestAdvanceS"));
    TableBookingWindow* w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::setActiveWindow(w->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    const auto listed = [](const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    };
    EXPECT_EQ(listed(w->lstBooking), (QStringList{"000003  28-Mar-2024  T-2", "000004  30-Mar-2024  T-4",
                                                  "000005  30-Mar-2024  T-3", "000007  04-Apr-2024  T-1"}));

    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000009");
    const std::pair<QWidget*, const char*> steps[] = {
        {w->dtpBookingDate, ""},     {w->txtTableNo, "T9"},   {w->txtTime, "8-10 pm"},
        {w->txtGuestName, "RAHIM"},  {w->txtCompany, "ACME"}, {w->txtAdvancePayment, "250"},
        {w->OptTentative, ""},       {w->txtRemarks, "patio"}};
    for (const auto& [box, text] : steps) {
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    w->txtMenuDetails->setFocus();
    QTest::keyClicks(w->txtMenuDetails, " three courses");
    ASSERT_EQ(bookingNoteText(w->txtMenuDetails), "N/A three courses");
    prompts.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    const QString menuOf9 = QStringLiteral("SELECT fldMenu FROM tblRestaurantAdvance WHERE fldAdvanceId = 9");
    EXPECT_EQ(test::storedRows(database(), menuOf9), QStringList{"fldmenu=Two Hundred Fifty"});

    w = poolBarBookingWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listed(w->lstBooking).value(3), "000009  30-Mar-2024  T9");
    QTest::mouseClick(w->cmdModify, Qt::LeftButton);
    test::clickRow(w->lstBooking, w->lstBooking->item(3));
    EXPECT_EQ(bookingNoteText(w->txtMenuDetails), "Two Hundred Fifty");
    w->txtMenuDetails->setFocus();
    QTest::keyClicks(w->txtMenuDetails, " and a cake");
    ASSERT_EQ(bookingNoteText(w->txtMenuDetails), "Two Hundred Fifty and a cake");
    prompts.clear();
    QTest::mouseClick(w->cmdUpdate, Qt::LeftButton);
    ASSERT_EQ(prompts.texts(), QStringList{"One reservation is updated ...!!!"});
    EXPECT_EQ(test::storedRows(database(), menuOf9), QStringList{"fldmenu=Two Hundred Fifty"});
}
