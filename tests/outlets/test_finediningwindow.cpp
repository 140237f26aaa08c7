// The fine-dining order window as a new waiter and cashier use it: the
// window opened by its name, table 5 opened at LUNCH, three dishes ordered
// and the kitchen tickets printed; the bill recalled, printed in whole Taka
// and received in cash with its receipt and its "Auto Print" copy; a room
// bill settled to the room as outlet 4.

#include "orderfixture.h"
#include "support/captions.h"
#include "support/printscaught.h"
#include "support/cityrows.h"
#include "support/billtabruns.h"
#include "support/listclicks.h"
#include "support/storedrows.h"
#include "core/globals.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "desktop/reportlaunch.h"
#include "outlets/windows/frmrestadvance.h"
#include "outlets/windows/frmrestadvancelist.h"
#include "outlets/windows/frmrestreport.h"
#include "outlets/outletkeys.h"
#include "support/captions.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <typeindex>
#include <QDateEdit>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include "support/windowtest.h"
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

// The open window of a registered name.
template <class W>
W* openWindow(const QString& name)
{
    if (!windows::open(name))
        return nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == name)
            if (auto* w = dynamic_cast<W*>(x))
                return w;
    return nullptr;
}

}  // namespace

class FineDiningWindow : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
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

    const Outlet& fd() const
    {
        for (const Outlet& o : outletDescriptions())
            if (o.id.key == QLatin1String("finedining"))
                return o;
        throw std::logic_error("fine dining is not installed");
    }

    OrderWindow& window()
    {
        windows::open(QStringLiteral("frmRestOrderR"));
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(fd())));
        if (!w)
            throw std::logic_error("the fine-dining order window did not open");
        return *w;
    }

    void openTable(OrderWindow& w, const QString& table)
    {
        w.cmdNewtable_Click();
        EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE");
        w.txtTableNo->setText(table);
        w.txtTableNo_KeyPress();
        // The chooser opens beside the window, without blocking it.
        w.txtOrderTime_LostFocus();
        frmRestaurantModule* chooser = w.openMealChooser();
        if (!chooser) {
            ADD_FAILURE() << "no meal chooser beside the order window";
            return;
        }
        chooser->Option2->click();  // LUNCH
        chooser->cmdClose->click();
        w.setWaiterText("1");  // the waiter's number
        w.txtWaiterNo_LostFocus();
        w.txtPAX->setText("2");
    }

    void order(OrderWindow& w, const QString& code, const QString& qty, const QString& rate = {})
    {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        if (!rate.isEmpty())
            w.txtOrderRate->setText(rate);
        w.txtOredrQty->setText(qty);
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }

    // `atPrint`, where given, looks at the window while the print's pay-mode dialog is open.
    void recallAndPrint(OrderWindow& w, const QString& table, const QString& ser, const QString& vat,
                        const QString& food = {}, std::function<void()> atPrint = {})
    {
        test::recallAndPrint(prompts, fd(), w,
                             {.table = table, .service = ser, .vat = vat, .food = food, .atDialog = atPrint});
    }

    // The meal chooser closed unanswered where the order type opened one.
    static void fineDiningCloseMealChooser(OrderWindow& w)
    {
        if (auto* chooser = w.openMealChooser())
            chooser->close();
    }
    // Lunch chosen in the meal chooser the order type opened, and New.
    static void fineDiningLunchChosen(OrderWindow& w)
    {
        frmRestaurantModule* chooser = w.openMealChooser();
        ASSERT_NE(chooser, nullptr);
        chooser->Option2->click();
        chooser->cmdClose->click();
        QApplication::processEvents();
    }
    // Table 5 opened with one line of F0001, its bill recalled and printed
    // with neither service charge nor VAT.
    void fineDiningTableFivePrinted(OrderWindow& w)
    {
        openTable(w, "5");
        order(w, "F0001", "1");
        fineDiningCloseMealChooser(w);
        recallAndPrint(w, "5", "0", "0");
    }

    QStringList printed;
};

TEST_F(FineDiningWindow, TableFiveIsOrderedTicketedPrintedAndReceivedInCash)
{
    OrderWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "Restaurant Order _|_ Velmor");
    openTable(w, "5");
    EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE(LUNCH)");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "300");
    order(w, "D0001", "1", "100");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE tableno = '5' AND time = 'FINE DINE(LUNCH)' AND waiterno = '1'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    EXPECT_EQ(test::filledGridRows(w.msgBillPending), QStringList{"5 | 1000.00"});

    w.cmdSavetable_Click();
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_4.rpt", "rptRest_KOT_44.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE Flug = 9"), 3);

    printed.clear();
    recallAndPrint(w, "5", "10", "15");
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(1000));
    EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(100));
    EXPECT_EQ(w.bill().BillVatAmt, Money::fromTaka(165));
    EXPECT_EQ(w.txtAmount->text(), "1265");
    EXPECT_EQ(printed, (QStringList{"rptRestsurent_Pesk_R.rpt"}));

    w.cboPay->setEditText("Cash");
    w.cboPay_KeyPress();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE scode = 'SLA01' AND fldCash = 1265"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1265 AND PayMode = 'Cash'"), 1);
    // The receipt is previewed, then the settled copy printed, marked "Auto Print".
    EXPECT_EQ(printed, QStringList{"rptRestsurent_Pesk_R.rpt"});
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDuplicate"), "Auto Print");
    EXPECT_TRUE(test::filledGridRows(w.msgBillPending).isEmpty());
}

// A bill received in two parts by the keys: 400 of its 1000 typed and left
// with Enter, Enter answering "Amount Is not Full." Yes (its first button),
// the pay mode typed and Enter, Bill Receive: a settled row of 400 and the
// bill still open among the pending bills. (The tab keeps the amount box
// disabled, as its form does; the cashier is given it for the first part.)
// Recalled, the bill shows its net of 1000 and presets the 600 still due in
// the box the cashier cannot change; Process, print and the pay mode by the
// keys, Bill Receive takes the 600 with a second row and closes the bill.
TEST_F(FineDiningWindow, ABillReceivedInTwoPartsByTheKeysKeepsARowForEachAndClosesWithTheSecond)
{
    OrderWindow* w = &window();
    openTable(*w, "5");
    order(*w, "F0001", "1");
    order(*w, "F0002", "1", "300");
    order(*w, "D0001", "1", "100");
    const qint64 bill = qint64(variantNumber(database().scalar("SELECT MAX(kotno) FROM salesR")));
    recallAndPrint(*w, "5", "0", "0");
    ASSERT_EQ(w->txtnet->text(), "1000");
    const auto shown = [&] {
        QWidget* top = w->window();
        top->show();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        QApplication::processEvents();
    };
    // Enter in the pay mode with "Cash", then Bill Receive: nothing asked.
    const auto payCashAndReceive = [&] {
        ASSERT_TRUE(w->cboPay->isEnabled());
        ASSERT_TRUE(w->cboPay->hasFocus());
        QTest::keyClicks(w->cboPay, "Cash");
        QTest::keyClick(w->cboPay, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(w->cmdSave->isEnabled());
        prompts.clear();
        w->cmdSave->click();
        QApplication::processEvents();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    };
    shown();
    w->txtAmount->setEnabled(true);
    // The print leaves the focus in the empty pay mode, whose leaving
    // sends it to the bill key first.
    for (int i = 0; i < 2 && !w->txtAmount->hasFocus(); ++i) {
        w->txtAmount->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    ASSERT_TRUE(w->txtAmount->hasFocus());
    w->txtAmount->selectAll();
    QTest::keyClick(w->txtAmount, Qt::Key_Backspace);
    QTest::keyClicks(w->txtAmount, "400");
    prompts.clear();
    QTest::keyClick(w->txtAmount, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, "Amount Is not Full.\nDo You Receive the partial Amount...?");
    EXPECT_EQ(prompts.shown().at(0).defaultButton, ui::Answer::Yes);
    EXPECT_EQ(w->txtBalance->text(), "600");
    payCashAndReceive();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND amount = 400 AND fldCash = 400 AND paymode = 'Cash' "
                    "AND totalprice = 1000",
                    {bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'N' AND closer = 'N' AND paymode = 'Cash'", {bill}), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 400"), 1);

    // The window opened afresh, the bill still pending and recalled by its table.
    w = &window();
    EXPECT_EQ(test::filledGridRows(w->msgBillPending), QStringList{"5 | 1000.00"});
    w->Pesk->setCurrentIndex(1);
    shown();
    w->txtPrTableNo->setFocus();
    QTest::keyClicks(w->txtPrTableNo, "5");
    QTest::keyClick(w->txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w->txtPrBillno->text(), QString::number(bill));
    EXPECT_EQ(w->txtnet->text(), "1000");
    EXPECT_EQ(w->txtAmount->text(), "600");
    EXPECT_FALSE(w->txtAmount->isEnabled());
    // Process by Enter, Enter declining to choose a room, then the print.
    ASSERT_TRUE(w->cmdOk->hasFocus());
    prompts.clear();
    QTest::keyClick(w->cmdOk, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you like to select a room ? "});
    EXPECT_EQ(w->txtAmount->text(), "600");
    prompts.clear();
    test::answerPayModeDialog(prompts);
    ASSERT_TRUE(w->cmdBillPrint->isEnabled());
    w->cmdBillPrint->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"frmRestpPaymodeR"});  // the print's pay-mode dialog alone
    EXPECT_EQ(w->txtnet->text(), "1000");
    EXPECT_EQ(w->txtAmount->text(), "600");
    EXPECT_FALSE(w->txtAmount->isEnabled());
    // The amount as preset, checked as leaving its box checks it, leaves
    // nothing to ask: its balance is what is still due less it.
    prompts.clear();
    w->txtAmount_LostFocus();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(w->txtBalance->text(), "0");
    payCashAndReceive();

    // The two rows, read whole: each its own receipt, the bill's figures on both.
    const RecordSet rows = database().query("SELECT amount, fldCash, fldCard, paymode, totalprice, paid, scode FROM billR "
                                            "WHERE kotno = ? ORDER BY amount",
                                            {bill});
    ASSERT_EQ(rows.rowCount(), 2);
    const Money expectedAmounts[] = {Money::fromTaka(400), Money::fromTaka(600)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.moneyAt(i, "amount"), expectedAmounts[i]);
        EXPECT_EQ(rows.moneyAt(i, "fldCash"), expectedAmounts[i]);
        EXPECT_EQ(rows.moneyAt(i, "fldCard"), Money());
        EXPECT_EQ(variantText(rows.at(i, "paymode")).trimmed(), "Cash");
        EXPECT_EQ(rows.moneyAt(i, "totalprice"), Money::fromTaka(1000));
        EXPECT_EQ(variantText(rows.at(i, "paid")).trimmed(), "1");
        EXPECT_EQ(variantText(rows.at(i, "scode")).trimmed(), "SLA01");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y' AND closer = 'Y'", {bill}), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 600 AND PayMode = 'Cash'"), 1);
    w = &window();
    EXPECT_TRUE(test::filledGridRows(w->msgBillPending).isEmpty());
}

// A bill received in part, recalled and printed with the rest of 600 preset;
// another desk then receives 400 more. Bill Receive with the 600 shown is
// refused naming the 200 still due, and the tab then presets that 200, which
// received as shown closes the bill.
TEST_F(FineDiningWindow, ARestReceivedElsewhereLeavesTheTabPresettingWhatIsStillDue)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "300");
    order(w, "D0001", "1", "100");
    const qint64 bill = qint64(variantNumber(database().scalar("SELECT MAX(kotno) FROM salesR")));
    const auto receiveCash = [&](const char* amount) {
        if (amount) {
            w.txtAmount->setEnabled(true);
            w.txtAmount->setText(QString::fromLatin1(amount));
            prompts.answer(ui::Answer::Yes);  // "Amount Is not Full." receives the part
            w.txtAmount_LostFocus();
        }
        w.cboPay->setEditText("Cash");
        w.cboPay_KeyPress();
        prompts.clear();
        w.cmdSave_Click();
    };
    recallAndPrint(w, "5", "0", "0");
    receiveCash("400");
    ASSERT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billR WHERE kotno = ?", {bill}), Money::fromTaka(400));
    recallAndPrint(w, "5", "0", "0");
    ASSERT_EQ(w.txtAmount->text(), "600");
    // Another desk receives 400 of what is left meanwhile.
    seed("INSERT INTO billR SELECT * FROM billR WHERE kotno = ?", {bill});
    receiveCash(nullptr);
    EXPECT_EQ(prompts.texts(), QStringList{"You can't receive more than net amount\nStill due: 200.00"});
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billR WHERE kotno = ?", {bill}), Money::fromTaka(800));
    EXPECT_EQ(w.txtAmount->text(), "200");
    receiveCash(nullptr);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billR WHERE kotno = ?", {bill}), Money::fromTaka(1000));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y' AND closer = 'Y'", {bill}), 3);
}

TEST_F(FineDiningWindow, ARoomBillGoesToTheRoomAsAVelmorBill)
{
    inHouse(205);
    OrderWindow& w = window();
    openTable(w, "R205");
    order(w, "F0001", "1");
    recallAndPrint(w, "R205", "0", "0");
    test::choosePayMode(w, "Room Transfer", "205");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    // The folio line: the outlet's bill title, its code and outlet number, nothing credited.
    const RecordSet line = database().query("SELECT Sname, scode, paid_out, ammount, credit FROM s1 WHERE roomno = 205");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), "Velmor Bill");
    EXPECT_EQ(line.text("scode"), "SLA01");
    EXPECT_EQ(variantNumber(line.value("paid_out")), 4);
    EXPECT_EQ(line.money("ammount"), Money::fromTaka(600));
    EXPECT_EQ(line.money("credit"), Money());
}

TEST_F(FineDiningWindow, TheReportFormKeepsTheHubsLockAndItsAdvanceReportPrintsTheSharedBookings)
{
    // Opened by the night-audit centre at level 1: the dates are the business date, locked.
    windows::open(QStringLiteral("frmRestReportR"),
                  QVariantMap{{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}}},
                              {"enabled", QVariantMap{{"txtFdate", false}, {"txtLdate", false}}}});
    RestReportWindow* w = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == QLatin1String("frmRestReportR"))
            w = dynamic_cast<RestReportWindow*>(x);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Restaurant Reports _|_ Velmor");
    // The outlet's window keeps the restaurant's headings, with no outlet name.
    test::expectCaptions(w, {{"Label3", "RESTAURANT REPORT"}, {"Label1", "SUMMARY REPORT"}, {"", "Date Between"}});
    // Its order-type list is its own, and not shown.
    QStringList types;
    for (int i = 0; i < w->txtWaiterNo->count(); ++i)
        types << w->txtWaiterNo->itemText(i);
    EXPECT_EQ(types, (QStringList{"ALL", "RESTAURANT", "ROOM SERVICE", "BAR-B-Q", "TAKEAWAY", "BANQUET", "CONFERENCE"}));
    EXPECT_FALSE(w->txtWaiterNo->isVisibleTo(w));
    EXPECT_FALSE(w->txtFdate->isEnabled());
    EXPECT_FALSE(w->txtLdate->isEnabled());
    EXPECT_TRUE(w->cmdGuestList->isHidden());
    w->cmdRestAdvance_Click();
    EXPECT_TRUE(forms::findInstance(std::type_index(typeid(frmRestAdvance))));

    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                    "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(12, ?, ?, ?, '5', 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30), QDate(2024, 3, 30)});
    w->cmdAdvanceReport_Click();
    auto& report = form<frmRestAdvanceReport>();
    EXPECT_EQ(report.AdvanceReportOutlet, 4);
    prompts.clear();
    report.cmdview_Click();
    EXPECT_TRUE(prompts.texts().filter("no advance report").isEmpty());
    EXPECT_EQ(count(report::lastRequest().selection.isEmpty() ? QStringLiteral("SELECT 0")
                                                               : QStringLiteral("SELECT COUNT(*) FROM (%1) r")
                                                                     .arg(report::lastRequest().selection),
                    report::lastRequest().params),
              1);
}

TEST_F(FineDiningWindow, StaffSalesHalvesTheFoodAtTheClickAndCloseDoesNotTakeItBack)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    // Staff Sales picked, then the dialog closed: the box keeps the 50 the
    // click wrote.
    prompts.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        p.Option5->click();
        p.cmdClose->click();
        return int(QDialog::Rejected);
    });
    w.cmdBillPrint_Click();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    w.txtFoodDis->setText("0");
    prompts.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        p.Option5->click();
        p.cmdOk->click();
        return int(QDialog::Accepted);
    });
    w.cmdBillPrint_Click();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    EXPECT_EQ(w.bill().FoodDiscount, Money::fromTaka(300));
}

// The order-type box left by a click into the waiter box: the meal chooser
// comes up alone. Fine dining's and the pool bar's waiter box is a text box:
// the click opens no pop-up there; a list's pop-up that the same click
// opened would close again.
TEST_F(FineDiningWindow, TheMealChooserComesUpWithoutTheWaiterListsPopUp)
{
    for (const char* key : {"finedining", "poolbar"}) {
        SCOPED_TRACE(key);
        const Outlet& o = outletOf(key);
        const bool listed = required(o.tables).waiterListed;
        auto* w = openWindow<OrderWindow>(o.orders.window);
        ASSERT_NE(w, nullptr);
        w->window()->show();
        w->cmdNewtable_Click();
        w->txtTableNo->setText("5");
        w->txtTableNo_KeyPress();
        w->txtWaiterNo->setEnabled(true);
        // A text box: no list to open.
        ASSERT_EQ(w->waiterList != nullptr, listed);
        if (w->waiterList)
            w->waiterList->showPopup();
        w->txtOrderTime_LostFocus();
        QApplication::processEvents();
        QPointer<frmRestaurantModule> chooser = w->openMealChooser();
        ASSERT_TRUE(chooser);
        EXPECT_TRUE(chooser->isVisible());
        if (w->waiterList) {
            EXPECT_FALSE(w->waiterList->view()->isVisible());
        }
        chooser->close();
    }
}

// Fine dining's and the pool bar's meal chooser stays open beside the order
// window: a click sets a known order type's code at once, leaving the
// order-type box again renews its label and keeps the choice, its frame
// closes it with nothing changed, "&New" completes the order type; the next
// opening starts afresh on BREAKFAST.
TEST_F(FineDiningWindow, TheMealChooserStaysOpenBesideTheOrderWindow)
{
    struct Case {
        const char* outlet;
        const char* orderType;
        const char* chooser;
        const char* ownTypeCode;  // the code after the outlet's own order type at breakfast
    };
    // Fine dining's own type is in its chooser's table; the pool bar's "BAR"
    // is not, so its chooser leaves the code the room-service order left.
    // The main window as the clerk has it, its menu and tool bars above the
    // work area the chooser is placed in.
    QMainWindow main;
    QMdiArea* area = test::showWorkingArea(main);
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Order"));
    QApplication::processEvents();
    for (const Case& c : {Case{"finedining", "FINE DINE", "frmRestaurantModuleR", "SBA01"},
                          Case{"poolbar", "BAR", "frmRestaurantModuleS", "SSA02"}}) {
        SCOPED_TRACE(c.outlet);
        const Outlet& o = outletOf(c.outlet);
        auto* w = openWindow<OrderWindow>(o.orders.window);
        ASSERT_NE(w, nullptr);
        w->cmdNewtable_Click();
        w->txtTableNo->setText("5");
        w->txtTableNo_KeyPress();
        w->txtOrderTime_LostFocus();
        QPointer<frmRestaurantModule> chooser = w->openMealChooser();
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->objectName(), c.chooser);
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_FALSE(chooser->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(chooser->lblName->text(), c.orderType);
        EXPECT_TRUE(w->txtOrderTime->isEnabled());
        // 3500 twips from the left of the work area and 2500 from its top.
        EXPECT_EQ(chooser->pos(), area->viewport()->mapToGlobal(QPoint(233, 167)));

        chooser->Option3->click();  // DINNER
        w->txtOrderTime_LostFocus();
        EXPECT_EQ(w->openMealChooser(), chooser.data());
        EXPECT_EQ(chooser->meal(), "DINNER");
        // Its frame: the order type as it stood, still open to a choice.
        chooser->close();
        EXPECT_EQ(w->openMealChooser(), nullptr);
        EXPECT_EQ(w->txtOrderTime->currentText(), c.orderType);
        EXPECT_TRUE(w->txtOrderTime->isEnabled());

        // An order type of the code table takes its code at the click.
        w->txtOrderTime->setEditText("ROOM SERVICE");
        w->txtOrderTime_LostFocus();
        chooser = w->openMealChooser();
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->meal(), "BREAKFAST");
        EXPECT_EQ(chooser->lblName->text(), "ROOM SERVICE");
        chooser->Option4->click();  // SNACKS
        EXPECT_EQ(w->orderServiceCode(), "SSA02");
        chooser->cmdClose->click();
        EXPECT_EQ(w->openMealChooser(), nullptr);
        EXPECT_EQ(w->txtOrderTime->currentText(), "ROOM SERVICE(SNACKS)");
        EXPECT_FALSE(w->txtOrderTime->isEnabled());
        EXPECT_TRUE(w->txtWaiterNo->isEnabled());

        // The outlet's own order type, confirmed at once: breakfast.
        w->cmdNewtable_Click();
        w->txtTableNo->setText("6");
        w->txtTableNo_KeyPress();
        w->txtOrderTime_LostFocus();
        chooser = w->openMealChooser();
        ASSERT_TRUE(chooser);
        chooser->cmdClose->click();
        EXPECT_EQ(w->txtOrderTime->currentText(), QStringLiteral("%1(BREAKFAST)").arg(c.orderType));
        EXPECT_EQ(w->orderServiceCode(), c.ownTypeCode);
    }
}

// A picked order line stands for the menu line it came from: its name, the
// mark of its outlet by the description's table (none for an outlet the
// table lacks), its code.
TEST_F(FineDiningWindow, APickedLineStandsForItsMenuLineByItsOutletsMark)
{
    addItem("K0001", "Cold Coffee", 200, "Soft Drink", "BEVERAGE", "Fribo Bar", "Bar");
    addItem("V0001", "Lobster", 1500, "Continental", "FOOD", "Velmor", "Fine Dine");
    addItem("O0001", "Masala Tea", 60, "Tea", "BEVERAGE", "Orrisa", "Coffee Shop");
    addItem("T0001", "Pool Fries", 150, "Snacks", "FOOD", "Tamsel", "Bar");
    addItem("Z0001", "Latte", 180, "Coffee", "BEVERAGE", "Zemira", "Coffee Shop");
    struct Case {
        const char* outlet;
        const char* code;
        const char* pick;
    };
    const Case cases[] = {
        {"finedining", "F0001", "Chicken Curry   _RST   F0001"},
        {"finedining", "K0001", "Cold Coffee   _QOV   K0001"},
        {"finedining", "V0001", "Lobster      V0001"},
        {"finedining", "T0001", "Pool Fries   _QOM   T0001"},
        {"finedining", "Z0001", "Latte   _JIX   Z0001"},
        {"bar", "F0001", "Chicken Curry   _QAM   F0001"},
        {"bar", "O0001", "Masala Tea   _TEW   O0001"},
        {"bar", "T0001", "Pool Fries   _YEL   T0001"},
        {"bar", "Z0001", "Latte   _NUP   Z0001"},
        {"bar", "K0001", "Cold Coffee      K0001"},
        {"poolbar", "K0001", "Cold Coffee   _WUT   K0001"},
        {"bakery", "F0001", "Chicken Curry   _RST   F0001"},
        {"bakery", "O0001", "Masala Tea   _ZEL   O0001"},
        {"bakery", "T0001", "Pool Fries   _QOM   T0001"},
        {"bakery", "Z0001", "Latte   _JIX   Z0001"},
        {"bakery", "K0001", "Cold Coffee      K0001"},
        {"restaurant", "F0001", "Chicken Curry   _RST   F0001"},
        {"restaurant", "K0001", "Cold Coffee      K0001"},
    };
    int table = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outlet) + " " + c.code);
        const Outlet& o = outletOf(c.outlet);
        const QString t = QString::number(++table);
        ASSERT_EQ(saveOrderLine(database(), o, line(t, c.code, "1", "100"), clerk()).kind, OrderLineResult::Saved);
        auto* w = openWindow<OrderWindow>(o.orders.window);
        ASSERT_NE(w, nullptr);
        w->cmdNewtable_Click();
        w->txtTableNo->setText(t);
        w->txtTableNo_KeyPress();
        ASSERT_EQ(w->lstVwService->topLevelItemCount(), 1);
        w->lstVwService->setCurrentItem(w->lstVwService->topLevelItem(0));
        w->lstVwService_Click();
        EXPECT_EQ(w->menuPickText(), c.pick);
        EXPECT_EQ(w->txtItemCode->text(), c.code);
    }
}

// Fine dining's and the pool bar's booking forms take the advance as an
// amount alone: no pay-mode box, no pay mode or charge-to stored, no ledger
// row, an earlier booking date taken as typed; their advance list hands the
// booking to the outlet's own order window.
TEST_F(FineDiningWindow, TheBookingFormsTakeNoPayModeAndTheirListsHandTheAdvanceOn)
{
    for (const char* key : {"finedining", "poolbar"}) {
        SCOPED_TRACE(key);
        const Outlet& o = outletOf(key);
        database().exec("DELETE FROM tblRestaurantAdvance");
        auto* w = openWindow<TableBookingWindow>(o.bookings->window);
        ASSERT_NE(w, nullptr);
        w->cmdNew_Click();
        EXPECT_FALSE(w->cboPay->isVisibleTo(w));
        const auto before = prompts.shown().size();
        w->dtpBookingDate->setDate(QDate(2024, 3, 29));
        w->dtpBookingDate_LostFocus();
        EXPECT_EQ(prompts.shown().size(), before);
        EXPECT_EQ(w->dtpBookingDate->date(), QDate(2024, 3, 29));
        w->dtpBookingDate->setDate(QDate(2024, 3, 30));
        w->txtTableNo->setText("T-4");
        w->txtTime->setText("7 PM");
        w->txtGuestName->setText("Guest");
        w->txtCompany->setEditText("ACME LTD");
        w->txtAdvancePayment->setText("300");
        setBookingNoteText(w->txtRemarks, "window seat");
        w->cmdSave_Click();
        EXPECT_EQ(prompts.shown().back().text, "One reservation is saved ...!!!");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvPayment = 300 AND fldPayMode IS NULL "
                        "AND fldChargeTo IS NULL"),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);

        auto* order = openWindow<OrderWindow>(o.orders.window);
        ASSERT_NE(order, nullptr);
        order->lblAdvId->clear();
        order->lblAdvance->clear();
        auto* picker = openWindow<AdvancePickerWindow>(o.bookings->pickerWindow);
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->lstBooking->count(), 1);
        picker->lstBooking_KeyPress(Qt::Key_Return);
        EXPECT_EQ(order->lblAdvance->text(), "300");
        EXPECT_FALSE(order->lblAdvId->text().isEmpty());
    }
}

// A bill recalled before its print shows what its bill procedure priced,
// with nothing discounted, received or advanced yet.
TEST_F(FineDiningWindow, ABillRecalledBeforeItsPrintShowsWhatItsBillProcedurePriced)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "D0001", "1", "100");
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    ASSERT_EQ(w.bill().FoodGross, Money::fromTaka(700));
    EXPECT_EQ(w.txtTotalPrice->text(), "700");
    EXPECT_EQ(w.txtnet->text(), w.bill().BillGrandTotal.toString());
    EXPECT_EQ(w.txtAmount->text(), w.bill().BillGrandTotal.toString());
    EXPECT_GE(w.bill().BillGrandTotal, Money::fromTaka(700));
    for (QLineEdit* b : {w.txtDiscount, w.txtDisamount, w.txtBalance})
        EXPECT_EQ(b->text(), "0") << b->objectName().toStdString();
    EXPECT_TRUE(w.lblAdvId->text().isEmpty());
    EXPECT_FALSE(w.txtAmount->isEnabled());
    EXPECT_TRUE(w.cmdOk->isEnabled());

    // The pay mode left without one: the print waits, the cursor back at the bill key.
    QApplication::setActiveWindow(w.window());
    w.cboPay->setEnabled(true);
    w.cboPay->setCurrentIndex(-1);
    w.cmdBillPrint->setEnabled(true);
    w.cboPay->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.cboPay->hasFocus());
    w.txtTips->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.txtPrTableNo->hasFocus());
}

// A room picked for the bill takes the company its stay is booked under and
// its guests' names; a room with no stay leaves both as they were.
TEST_F(FineDiningWindow, APickedRoomTakesItsStaysCompanyAndItsGuests)
{
    inHouse(205);
    database().exec("UPDATE Master SET Nameco = 'ACME TRADING' WHERE roomno = 205");
    database().exec("UPDATE MasterSub SET Nameco = 'A GUEST''S OWN FIRM', gname2 = 'Mr.', fname = 'Karim', "
                    "lname = 'Uddin' WHERE roomno = 205");
    OrderWindow& w = window();
    w.Pesk->setCurrentIndex(1);
    w.cboRoomNo->setEditText("205");
    w.cboRoomNo_Click();
    EXPECT_EQ(w.cboCompany->currentText(), "ACME TRADING");
    EXPECT_EQ(w.txtGuestName->text(), "Mr.  Karim  Uddin");
    w.cboRoomNo->setEditText("207");
    w.cboRoomNo_Click();
    EXPECT_EQ(w.cboCompany->currentText(), "ACME TRADING");
    EXPECT_EQ(w.txtGuestName->text(), "Mr.  Karim  Uddin");
}

// Continue takes up the bill of the line chosen in the list: its header
// boxes fixed, the menu list afresh with its first item chosen, and the
// cursor in the item name for the next line.
TEST_F(FineDiningWindow, ContinueTakesUpTheChosenLinesBillReadyForTheNextName)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    const QString bill = w.txtOrderBillNo->text();
    ASSERT_FALSE(bill.isEmpty());
    w.cmdNewtable_Click();
    ASSERT_TRUE(w.txtOrderBillNo->text().isEmpty());
    w.txtTableNo->setText("5");
    w.txtTableNo_KeyPress();
    ASSERT_TRUE(w.cmdUpdate->isEnabled());
    ASSERT_GT(w.lstVwService->topLevelItemCount(), 0);
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
    w.ListMenuRestaurant->clear();
    // The meal chooser the new table showed is activated as the event loop
    // runs (at once in a run's first test too); then the clerk is back here.
    QApplication::processEvents();
    QApplication::setActiveWindow(w.window());
    prompts.answer(ui::Answer::Yes);
    w.cmdUpdate_Click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), "Do you want to continue this table...???");
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    EXPECT_EQ(w.txtOrderBillNo->text(), bill);
    EXPECT_EQ(w.txtOrderKotNo->text(), "12");
    EXPECT_EQ(w.txtPAX->text(), "2");
    EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE(LUNCH)");
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(w.txtOrderBillNo->isReadOnly());
    ASSERT_GT(w.ListMenuRestaurant->count(), 0);
    EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
    EXPECT_TRUE(w.txtOrderItemName->hasFocus());

    // A name that finds nothing, answered Yes: the name is typed again from
    // nothing, the list showing the first items.
    prompts.clear();
    w.txtOrderItemName->setText("Zz no such dish");
    prompts.answer(ui::Answer::Yes);
    w.txtOrderItemName_Change();
    EXPECT_EQ(prompts.lastText(), "Sorry item not foud,do you want to continue ?");
    EXPECT_TRUE(w.txtOrderItemName->text().isEmpty());
    EXPECT_EQ(w.ListMenuRestaurant->count(), menuTexts(database(), fd(), QString(), QString()).size());
    EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
}

// The order window's captions on both tabs, as the waiter and the cashier
// read them.
TEST_F(FineDiningWindow, TheOrderWindowCarriesItsCaptions)
{
    OrderWindow& w = window();
    test::expectCaptions(&w, {{"", "Restaurant Order _|_ Velmor"},
                              {"", "Guest  Order Entry"},
                              {"", "Guest Bill Receive"},
                              {"", "Bill Pending"},
                              {"", "Fine dine"},
                              {"txtTableNo", "Table/Room"},
                              {"txtOrderTime", "Terminal"},
                              {"txtWaiterNo", "Waiter Id"},
                              {"txtPAX", "PAX"},
                              {"txtItemCode", "Item Code"},
                              {"txtOrderItemName", "Item Name"},
                              {"txtOredrQty", "Quantity"},
                              {"txtOrderRate", "Unit Price"},
                              {"txtOrderTotalPrice", "Total Price"},
                              {"txtOrderBillNo", "Bill No."},
                              {"txtOrderKotNo", "KOT No."},
                              {"cboRemarks", "Remarks"},
                              {"cmdNewtable", "&New"},
                              {"cmdSavetable", "&K.O.T"},
                              {"cmdUpdate", "&Continue"},
                              {"cmdItemEdit", "&Item Edit"},
                              {"cmdItemcancel", "Item &Cancel"},
                              {"cmdCanceltable", "&Change"},
                              {"cmdCourseFire", "Course Fire"},
                              {"cmdCourseUpdate", "Course Edit"},
                              {"cmdOpenCode", "Open Code"},
                              {"cmdRef2", "&Refresh"},
                              {"cmdExit", "C&lose"},
                              {"chkRoomService", "Room Service"},
                              {"chkCoffeeShop", "Coffee Shop"},
                              {"chkSedra", "Sedra"},
                              {"chkKallumTesp", "Others"},
                              {"cmdFire", "&Fire"},
                              {"cmdFireClose", "&Cancel"},
                              {"txtPrTableNo", "Table No."},
                              {"txtPrPAX", "PAX"},
                              {"txtPrWaiter", "Waiter"},
                              {"txtPrBillno", "Bill No."},
                              {"txtPrKotNo", "KOT No."},
                              {"txtGuestName", "Guest Name "},
                              {"txtTotalPrice", "Total Price "},
                              {"txtAmount", "Payable "},
                              {"txtFoodDis", "Food Dis. %"},
                              {"txtBeverageDis", "Bevg. Dis. %"},
                              {"txtPeskDis", "Discount Amount"},
                              {"txtTips", "Restaurant Tips (BDT)"},
                              {"cboPay", "Pay Mode "},
                              {"Label3", "Charge To "},
                              {"cmdService", "&Ser."},
                              {"cmdVAT", "&VAT"},
                              {"fremMultiPayment", "Multi Payment"},
                              {"CheckCash", "Cash"},
                              {"CheckCompany", "Company Credit"},
                              {"CheckCard", "Credit Card"},
                              {"CheckBankCheque", "Bank Cheque"},
                              {"", "Complementary"},
                              {"FrameMemberId", "Member ID :"},
                              {"txtMembershipID", "Membership ID :"},
                              {"cmdOk", "&Process"},
                              {"cmdpreview", "&Bill Preview"},
                              {"cmdBillPrint", "Bill &Print"},
                              {"cmdBillPrintDont", "Don't Add"},
                              {"cmdSave", "&Bill Receive"},
                              {"cmdAdvance", "&Advance"},
                              {"cmdBillSeperator", "&Bill Split"},
                              {"cmdMembershipID", "&Membership"},
                              {"cmdRef", "&Refresh"},
                              {"cmdClose", "Cl&ose"}});
    const QStringList pay{"Cash",          "Room Transfer", "Credit",    "Credit Card", "M-Banking",    "Bank Cheque",
                          "Complimentary", "Staff Sales",   "House Use", "Void",        "Multi Payment"};
    QStringList shown;
    for (int i = 0; i < w.cboPay->count(); ++i)
        shown << w.cboPay->itemText(i);
    EXPECT_EQ(shown, pay);
    QStringList courses, remarks;
    for (int i = 0; i < w.cboCourse1->count(); ++i)
        courses << w.cboCourse1->itemText(i);
    EXPECT_EQ(courses, (QStringList{"ALL", "1st Course", "2nd Course", "3rd Course"}));
    for (int i = 0; i < w.cboRemarks->count(); ++i)
        remarks << w.cboRemarks->itemText(i);
    EXPECT_EQ(remarks, (QStringList{"Well Done", "Medium To Well", "Medium", "Rare", "Medium Rare", "Blue",
                                    "Very Well Done", "No Spicy", "More Spicy", "Less Spicy", "No Garlic"}));
}

// The bill's printed formulas go without their outer blanks: a bill whose
// number this window did not draw shows the challan "Challan #" alone.
TEST_F(FineDiningWindow, TheChallanOfABillTakenElsewhereIsTrimmed)
{
    ASSERT_EQ(outlets::saveOrderLine(database(), fd(), line("7", "F0001", "1", "500", 0, "FINE DINE(LUNCH)"), clerk())
                  .kind,
              OrderLineResult::Saved);
    OrderWindow& w = window();
    recallAndPrint(w, "7", "0", "0");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forChallanNo"), "Challan #");

    w.Pesk->setCurrentIndex(0);
    openTable(w, "5");
    order(w, "F0002", "1", "300");
    recallAndPrint(w, "5", "0", "0");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forChallanNo"), "Challan # 1");
}

// The printed bill's line discounts: every line first takes the food
// percent, then a food line its amount of it, a beverage line the beverage
// percent; a line of neither type keeps the food percent and its amount.
TEST_F(FineDiningWindow, ALineOfNeitherTypeKeepsTheFoodPercent)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "D0001", "1", "100");
    database().exec("UPDATE salesR SET foodtype = 'OTHERS', disAmt = 7 WHERE itemcode = 'D0001'");
    recallAndPrint(w, "5", "0", "0", "10");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE itemcode = 'D0001' AND CAST(discount AS NUMERIC) = 10 "
                    "AND CAST(disAmt AS NUMERIC) = 7"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE itemcode = 'F0001' AND CAST(discount AS NUMERIC) = 10 "
                    "AND CAST(disAmt AS NUMERIC) = 60"),
              1);
}

// The meal chooser as the waiter sees it on a new fine-dining bill.
TEST_F(FineDiningWindow, TheMealChooserCarriesItsCaptions)
{
    frmRestaurantModule chooser(fd(), QStringLiteral("FINE DINE"));
    test::expectCaptions(&chooser, {{"", "Options"},
                                    {"Option1", "BREAKFAST"},
                                    {"Option2", "LUNCH"},
                                    {"Option3", "DINNER"},
                                    {"Option4", "SNACKS"},
                                    {"lblName", "FINE DINE"},
                                    {"cmdClose", "&New"}});
    EXPECT_EQ(chooser.windowTitle(), "Options");
    EXPECT_TRUE(chooser.Option1->isChecked());
}

// The pay-mode dialog the preview and the print ask.
// The print's audit row names the discount as the discount box shows it at
// the print, not the rate the print works out: the recall leaves the box at
// "0", and nothing on the way to the print changes it, a food discount or none.
TEST_F(FineDiningWindow, ThePrintsAuditRowNamesTheDiscountAsItsBoxShowsIt)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    openTable(w, "6");
    order(w, "F0001", "1");
    const struct {
        const char* table;
        const char* food;  // the food discount typed; empty: none
    } cases[] = {{"5", ""}, {"6", "12.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QString shown;
        recallAndPrint(w, c.table, "0", "0", c.food, [&] { shown = w.txtDiscount->text(); });
        EXPECT_EQ(shown, "0");
        const RecordSet audit = database().query(
            "SELECT fldAction FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview' ORDER BY fldId DESC");
        ASSERT_FALSE(audit.isEmpty());
        EXPECT_EQ(audit.text("fldAction"),
                  QStringLiteral("T/R No.: %1, Room: 0, Person: 2, Dis.: 0 % , Add Govt. VAT").arg(QString::fromLatin1(c.table)));
    }
}

// Table 5's bill (600 + 400 + 235 of food, service 10 %, VAT 15 %: 124 and
// 204 to the whole Taka, 1563 payable) settled under each pay mode as the
// cashier leaves the tab: the settled row's columns of the mode, its
// reason (an empty text when none was typed, never NULL), its city rows,
// the challan mark of the bills that bring no money and the audit row with
// the payable amount as its box shows it.
TEST_F(FineDiningWindow, EachPayModeSettlesTheBillWithTheRowsOfItsMode)
{
    inHouse(205);
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0126', 'EBL VISA', 'CREDIT CARD', 3.5)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0300', 'GM OFFICE', 'HOUSE', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0120', 'EBL AMEX', 'CREDIT CARD', 2)");
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* tips;
        const char* food;    // the food discount typed, with a reason
        const char* billed;  // chargeto | fldCash fldCredit fldCard fldVoid fldComp | fldString | CancelReason
        QStringList city;
        const char* challan;  // Cancelar afterwards
        QStringList folio = {};  // Sname | ammount | service | tax | st
    };
    using test::cityRow;
    const char* p = "FINE DINE(LUNCH)_Velmor";
    const Case cases[] = {
        {"Cash", "", "0", "", "0 | 1563 0 0 0 0 | Cash | ", {}, "x"},
        {"Complimentary", "GM OFFICE", "0", "", "GM OFFICE | 0 0 0 0 1563 | Complimentary | ",
         {cityRow("HA0300", "GM OFFICE", "FINE DINE(LUNCH)_Velmor Complimentary Sales", "1563.00", "0.00", "Complimentary")},
         "Complimentary"},
        {"House Use", "GM OFFICE", "0", "", "GM OFFICE | 0 0 0 0 0 | House Use By: GM OFFICE | ",
         {cityRow("HA0300", "GM OFFICE", "FINE DINE(LUNCH)_Velmor House Use", "1563.00", "0.00", "House Use")}, "House Use"},
        {"Void", "", "0", "", "0 | 0 0 0 1563 0 | Void | ", {}, "Void"},
        {"Credit", "ACME LTD", "25", "", "ACME LTD | 0 1563 0 0 0 | ACME LTD | ",
         {cityRow("HA0200", "ACME LTD", p, "1563.00", "0.00", "Company"),
          cityRow("HA0200", "ACME LTD", "TIPS", "25.00", "0.00", "Company")},
         "x"},
        // 1563 x 3.5 / 100 = 54.705: 54.71 to the poisa.
        {"Credit Card", "EBL VISA", "50", "", "EBL VISA | 0 0 1563 0 0 | EBL VISA | ",
         {cityRow("HA0003", "VISA CREDIT CARD", p, "1563.00", "0.00", "CREDIT CARD"),
          cityRow("HA0025", "EASTERN BANK LTD. (CARD)", p, "1563.00", "0.00", "CREDIT CARD"),
          cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "FINE DINE(LUNCH)(Bank Commission 3.50%)_Velmor", "0.00", "54.71",
                  "CREDIT CARD"),
          cityRow("HA0126", "EBL VISA", p, "1563.00", "0.00", "CREDIT CARD"),
          cityRow("HA0126", "EBL VISA", "TIPS", "50.00", "0.00", "Credit Card")},
         "x"},
        // A card the card account table has no row for: its own debit alone.
        {"Credit Card", "EBL AMEX", "0", "", "EBL AMEX | 0 0 1563 0 0 | EBL AMEX | ",
         {cityRow("HA0120", "EBL AMEX", p, "1563.00", "0.00", "CREDIT CARD")}, "x"},
        // A room number under "Credit Card" is a room transfer.
        {"Credit Card", "205", "0", "", "205 | 0 0 0 0 0 | Credit to Room 205 | ", {}, "x",
         {"Velmor Bill | 1235 | 124 | 204 | 0"}},
        {"M-Banking", "BKASH", "25", "", "BKASH | 0 1563 0 0 0 | BKASH | ",
         {cityRow("HA0116", "BKASH", "FINE DINE(LUNCH)_Fribo Bar", "1563.00", "0.00", "Others"),
          cityRow("HA0116", "BKASH", "TIPS_Fribo Bar", "25.00", "0.00", "Others")},
         "x"},
        // 10 % off 1235 is 123.5: 124 off the bill and in the folio line's
        // food discount (to the even neighbour); 1111 net, 111 and 183.
        {"Room Transfer", "205", "25", "10", "205 | 0 0 0 0 0 | Credit to Room 205 | regular guest", {}, "x",
         {"Velmor Bill | 1111 | 111 | 183 | 124", "TIPS | 25 | 0 | 0 | 124"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OrderWindow& w = window();
        openTable(w, "5");
        order(w, "F0001", "1");
        order(w, "F0002", "1", "400");
        order(w, "D0001", "1", "235");
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        ASSERT_GT(bill, 0);
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', 'VELMOR')", {bill});
        test::recallAndPrint(prompts, fd(), w,
                             {.table = "5", .service = "10", .vat = "15", .food = c.food, .tips = c.tips});
        test::choosePayMode(w, c.mode, c.chargeTo);
        const QString payable = w.txtAmount->text();
        const qint64 receipts = count("SELECT COUNT(*) FROM tblMoneyReceipt");
        w.cmdSave_Click();

        const RecordSet b = database().query("SELECT * FROM billR WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        QStringList amounts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            amounts << b.money(col).toString();
        EXPECT_FALSE(b.isNull("CancelReason"));
        EXPECT_EQ(QStringList({b.text("chargeto"), amounts.join(' '), b.text("fldString"), b.text("CancelReason")})
                      .join(" | "),
                  c.billed);
        EXPECT_EQ(test::cityRowsOf(database(), bill), c.city);
        // Only the bank's commission row names the card: the card-commission
        // report counts it by that name.
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND Card IS NOT NULL AND "
                        "(CR_Type IS NULL OR CR_Type <> 'ADJUSTMENT' OR Card <> ?)",
                        {QString::number(bill), c.chargeTo}),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND CR_Type = 'ADJUSTMENT' AND Card = ?",
                        {QString::number(bill), c.chargeTo}),
                  c.city.filter(QStringLiteral("Bank Commission")).size());
        EXPECT_EQ(variantText(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ?", {bill})), c.challan);
        QStringList folio;
        const RecordSet f = database().query("SELECT Sname, ammount, service, tax, st FROM s1 WHERE sel = ? ORDER BY itemid", {bill});
        for (int i = 0; i < f.rowCount(); ++i)
            folio << QStringList{variantText(f.at(i, "Sname")), f.moneyAt(i, "ammount").toString(),
                                 f.moneyAt(i, "service").toString(), f.moneyAt(i, "tax").toString(),
                                 f.moneyAt(i, "st").toString()}
                         .join(" | ");
        EXPECT_EQ(folio, c.folio);
        // A money receipt for cash and for a card, none for a room or an account.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt") - receipts,
                  c.folio.isEmpty() && (QLatin1String(c.mode) == QLatin1String("Cash") ||
                                        QLatin1String(c.mode) == QLatin1String("Credit Card"))
                      ? 1
                      : 0);
        // Each figure as its box shows it: the food total plain, the payable whole.
        EXPECT_EQ(variantText(database().scalar(
                      "SELECT fldAction FROM tblAudit WHERE fldDetails = 'Rest. Bill Receive' AND fldAction LIKE ?",
                      {QStringLiteral("Bill No.: %1,%").arg(bill)})),
                  QStringLiteral("Bill No.: %1, Price: 1235, Amount: %2, Payable: %2, Discount %: %3")
                      .arg(bill)
                      .arg(payable, *c.food ? "10.04" : "0"));
        prompts.clear();
    }
}

// What the settlement refuses leaves the bill on the tab and nothing
// written: no settled row, ledger row, folio line or receipt, the linked
// advance still open; each refusal in its words and title, the cursor where
// the cashier corrects it.
TEST_F(FineDiningWindow, EachRefusedSettlementWritesNothingAndSaysWhy)
{
    inHouse(207, true);  // a stay that takes no postings
    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                    "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(12, ?, ?, ?, '5', 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30), QDate(2024, 3, 30)});
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "400");
    recallAndPrint(w, "5", "10", "15");  // 1000 + 100 + 165
    ASSERT_EQ(w.txtAmount->text(), "1265");
    struct Case {
        const char* name;
        std::function<void()> enter;
        const char* text;
        const char* title;
        QWidget* focus;
    };
    const auto payBy = [&](const char* mode) {
        w.cboPay->setCurrentIndex(w.cboPay->findText(QString::fromLatin1(mode)));
        ASSERT_EQ(w.cboPay->currentText(), mode);
        w.cboPay_KeyPress();
    };
    const auto multi = [&](bool companyNamed, const char* cash) {
        payBy("Multi Payment");
        w.CheckCompany->setChecked(true);
        w.cboComCredit->setCurrentIndex(-1);
        w.cboComCredit->setEditText(companyNamed ? "ACME LTD" : "");
        w.txtCompany->setText("265");
        w.txtCash->setText(cash);
        w.lblAdvId->setText("12");
        w.lblAdvance->setText("300");
    };
    const Case cases[] = {
        {"no pay mode", [&] { w.cboPay->setCurrentIndex(-1); w.cboPay->setEditText(""); }, "Pay Type Is Empty", "PAY",
         w.cboPay},
        {"a food discount without its reason",
         [&] {
             // The discount first: a discount typed after the pay mode takes the pay mode back.
             w.txtFoodDis->setText("10");
             w.txtRestCancel->clear();
             payBy("Cash");
         },
         "Please write the discount details...!!", "Message", w.txtRestCancel},
        // 699.40 in cash, 265 on the company and the advance of 300: 1264.40, 1264 to the whole Taka against 1265.
        {"the parts short of the bill", [&] { multi(true, "699.4"); },
         "Payable amount and receive amount are not same ...!!!", "Message", w.txtCash},
        {"a company part with no company", [&] { multi(false, "700"); }, "Please select a company...!!!", "Message",
         w.cboComCredit},
        // The company part's row built, the card part's card no account: the card's words, at its box.
        {"a card part whose card no account bears",
         [&] {
             multi(true, "600");
             w.CheckCard->setChecked(true);
             w.cboCreditCard->setCurrentIndex(-1);
             w.cboCreditCard->setEditText("NO SUCH CARD");
             w.txtCard->setText("100");
         },
         "Please select a credit card...!!!", "Warning", w.cboCreditCard},
        {"a room that takes no postings",
         [&] {
             w.CheckCompany->setChecked(false);
             w.CheckCard->setChecked(false);
             w.lblAdvId->clear();
             w.lblAdvance->clear();
             payBy("Room Transfer");
             w.cbocharge->setEditText("207");
             w.cbocharge_KeyPress();
             w.cbocharge_LostFocus();
         },
         "Room charge not allow ...!!!", "No Posting", nullptr},
    };
    QApplication::setActiveWindow(w.window());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.txtFoodDis->setText("0");
        c.enter();
        w.cmdSave->setEnabled(true);
        prompts.clear();
        w.cmdSave_Click();
        QApplication::processEvents();
        ASSERT_EQ(prompts.texts(), QStringList{c.text});
        EXPECT_EQ(prompts.shown()[0].title, c.title);
        QWidget* f = w.window()->focusWidget();
        if (c.focus) {
            EXPECT_TRUE(f == c.focus || c.focus->isAncestorOf(f)) << (f ? f->objectName().toStdString() : "none");
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM billR"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE paid = 'N' AND closer = 'N'"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldClose = 'N' AND fldCloseBy IS NULL"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR WHERE fldAdvanceId = 12"), 0);
        EXPECT_FALSE(w.txtPrBillno->text().isEmpty());
    }
}


// The table and waiter boxes as a waiter types into them: "0" opens nothing;
// a room after "R" is read from its next four characters ("R12abc" is room
// 12, "r20599" room 2059) and one without a stay is refused in the window's
// words, the box emptied; a stay marked for no posting only warns and the
// order goes on; a waiter id the waiters lack is refused however the box is
// left, an empty one is left unchecked.
TEST_F(FineDiningWindow, TheTableAndWaiterBoxesRefuseWhatNamesNoStayOrWaiterAsTyped)
{
    QMainWindow main;
    test::showWorkingArea(main);
    inHouse(205);
    inHouse(306, true);
    OrderWindow& w = window();
    QApplication::processEvents();
    const struct {
        const char* typed;
        const char* text;   // the message, empty: none
        const char* title;
        const char* shown;  // the table box after Enter
        bool opens;         // the order type takes the cursor
    } cases[] = {
        {"0", "", "", "0", false},
        {"R999", "Room # 999 is not occupied room...!!!", "Warning", "", false},
        {"R12abc", "Room # 12 is not occupied room...!!!", "Warning", "", false},
        {"r20599", "Room # 2059 is not occupied room...!!!", "Warning", "", false},
        {"r306", "Room charge not allow ...!!!", "No Posting", "R306", true},
        {"r205", "", "", "R205", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtOrderTime->setEnabled(false);  // no meal chooser on the way back to "&New"
        QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(w.txtTableNo->hasFocus());
        prompts.clear();
        QTest::keyClicks(w.txtTableNo, QString::fromLatin1(c.typed));
        if (*c.text)
            prompts.answer(ui::Answer::Ok);
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        QApplication::processEvents();
        if (*c.text) {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown().front().text, c.text);
            EXPECT_EQ(prompts.shown().front().title, c.title);
            EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        }
        EXPECT_EQ(w.txtTableNo->text(), c.shown);
        EXPECT_EQ(w.txtOrderTime->hasFocus(), c.opens);
        EXPECT_EQ(w.txtItemCode->isEnabled(), c.opens);
        EXPECT_EQ(w.txtTableNo->hasFocus(), !c.opens);
    }

    // Room 205 is open: the order type, then its meal, then the waiter.
    QTest::keyClick(w.txtOrderTime, Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(fineDiningLunchChosen(w));
    // The closed chooser hands the keyboard back to the order window.
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()) || w.txtWaiterNo->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QWidget* waiter = QApplication::focusWidget();
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Enter", [&] { QTest::keyClick(waiter, Qt::Key_Return); }},
        {"Tab", [&] { QTest::keyClick(waiter, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(waiter, Qt::Key_Tab, Qt::ShiftModifier); }},
        {"a click into the item code", [&] { QTest::mouseClick(w.txtItemCode, Qt::LeftButton); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        prompts.clear();
        waiter->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(waiter, "12abc");
        prompts.answer(ui::Answer::Ok);
        leave();
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{"The waiter id # 12abc is not valid...!!!"});
        if (!prompts.shown().isEmpty()) {
            EXPECT_EQ(prompts.shown().front().title, "Warning");
        }
        EXPECT_TRUE(w.waiterText().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), waiter);
    }
    // Left empty: nothing checked, the covers next.
    prompts.clear();
    QTest::keyClick(waiter, Qt::Key_Tab);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(w.txtPAX->hasFocus());
    // A known waiter by Enter goes on to the covers, and Enter there to the item code.
    waiter->setFocus();
    QTest::keyClicks(waiter, "1");
    QTest::keyClick(waiter, Qt::Key_Return);
    EXPECT_TRUE(w.txtPAX->hasFocus());
    QTest::keyClicks(w.txtPAX, "2");
    QTest::keyClick(w.txtPAX, Qt::Key_Return);
    EXPECT_TRUE(w.txtItemCode->hasFocus());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A line keyed along the order tab's Enter path (code, name, quantity, remark,
// KOT number) is stored whole, for a table and for a room: letters in the
// quantity and the KOT number are refused on the way in the window's words.
TEST_F(FineDiningWindow, ALineKeyedAlongItsEnterPathIsStoredWhole)
{
    QMainWindow main;
    test::showWorkingArea(main);
    inHouse(205);
    OrderWindow& w = window();
    QApplication::processEvents();
    auto at = [] { return QApplication::focusWidget(); };
    auto type = [&](const QString& text) {
        QTest::keyClicks(at(), text);
        QTest::keyClick(at(), Qt::Key_Return);
        QApplication::processEvents();
    };
    const struct {
        const char* table;
        const char* code;
        const char* qty;
        const char* remark;
        const char* expected;  // the stored row, its columns in order
    } cases[] = {
        {"5", "f0001", "2", "No Garlic's",
         "F0001|1|Chicken Curry|2|600|1200|2024-03-30|5|0|1|FINE DINE(LUNCH)|N|N|N|3|N|CASHIER|Nil|12|2|FOOD|Thai|0|0|0|"
         "|0|No Garlic's|Restaurant|"},
        {"r205", "b0001", "3", "",
         "B0001|2|Lemon Juice|3|150|450|2024-03-30|0|205|1|FINE DINE(LUNCH)|N|N|N|3|N|CASHIER|Nil|12|2|BEVERAGE|Soft "
         "Drink|0|0|0||0||Restaurant|"},
    };
    const QStringList columns = {"itemcode", "kotno",   "itemname", "quentity", "unitprice", "totalprice", "date",
                                 "tableno",  "roomno",  "waiterno", "time",     "closer",    "paid",       "cancel",
                                 "staffno",  "billprint", "itementryuser", "printuser", "KotMain", "person",
                                 "foodtype", "kitchen", "discount", "disAmt",   "disOther",  "paymode",    "Flug",
                                 "Remarks",  "outlet",  "Course"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        w.txtOrderTime->setEnabled(false);  // no meal chooser on the way back to "&New"
        QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
        QApplication::processEvents();
        type(QString::fromLatin1(c.table));
        QTest::keyClick(at(), Qt::Key_Return);  // the order type, to its meal
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(fineDiningLunchChosen(w));
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
        type("1");  // waiter
        type("2");  // covers
        ASSERT_TRUE(w.txtItemCode->hasFocus());
        type(QString::fromLatin1(c.code));
        EXPECT_TRUE(w.txtOrderItemName->hasFocus());
        QTest::keyClick(at(), Qt::Key_Return);
        ASSERT_TRUE(w.txtOredrQty->hasFocus());
        prompts.answer(ui::Answer::Ok);
        type("abc");
        EXPECT_EQ(prompts.texts(), QStringList{"Please Enter Number"});
        EXPECT_TRUE(w.txtOredrQty->hasFocus());
        EXPECT_TRUE(w.txtOredrQty->text().isEmpty());
        prompts.clear();
        type(QString::fromLatin1(c.qty));
        ASSERT_TRUE(w.cboRemarks->isAncestorOf(at()) || w.cboRemarks->hasFocus());
        type(QString::fromLatin1(c.remark));
        ASSERT_TRUE(w.txtOrderKotNo->hasFocus());
        w.txtOrderKotNo->selectAll();
        prompts.answer(ui::Answer::Ok);
        type("12A");
        EXPECT_EQ(prompts.texts(), QStringList{"Please Insert Numeric Value...."});
        EXPECT_TRUE(w.txtOrderKotNo->hasFocus());
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE itemcode = ?", {QString::fromLatin1(c.code).toUpper()}), 0);
        prompts.clear();
        type("12");
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_TRUE(w.txtOrderItemName->hasFocus());
        EXPECT_EQ(w.txtOrderKotNo->text(), "12");
        EXPECT_TRUE(w.txtItemCode->text().isEmpty());
        const RecordSet rs = database().query(
            QStringLiteral("SELECT %1, entrytime FROM salesR WHERE itemcode = ?").arg(columns.join(", ")),
            {QString::fromLatin1(c.code).toUpper()});
        ASSERT_EQ(rs.rowCount(), 1);
        QStringList stored;
        for (const QString& col : columns) {
            const QVariant v = rs.at(0, col);
            stored << (col == "date" ? variantDate(v).toString(Qt::ISODate) : variantText(v));
        }
        EXPECT_EQ(stored.join('|'), QString::fromLatin1(c.expected));
        EXPECT_TRUE(QTime::fromString(rs.text("entrytime"), "hh:mm:ss").isValid()) << rs.text("entrytime").toStdString();
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The kitchen's papers of a bill of three dishes: "&K.O.T" reached by Enter in
// the empty quantity and pressed by Space prints both tickets to the printer
// with their six formulas and the three lines, marks them sent and hands the
// cursor to "&New"; a second one right after prints both tickets with no
// line. The course filter lists only the lines of the course chosen, Course
// Edit gives the ticked line alone its course, and Course Fire prints the
// lines of the course shown in its box, or with "ALL" typed every line, and
// marks nothing.
TEST_F(FineDiningWindow, TheKitchenTicketsAndTheCourseFireCarryTheirFormulasAndLines)
{
    QMainWindow main;
    test::showWorkingArea(main);
    QVector<test::CaughtPrint> prints;
    test::catchPrints(prints);
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "2");
    order(w, "D0001", "1", "100");
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    const QString bill = w.txtOrderBillNo->text();
    ASSERT_FALSE(bill.isEmpty());
    auto flugs = [this] {
        QStringList v;
        const RecordSet rs = database().query("SELECT Flug FROM salesR ORDER BY LineId");
        for (int i = 0; i < rs.rowCount(); ++i)
            v << variantText(rs.at(i, "Flug"));
        return v.join(',');
    };
    auto dishesIn = [](const QString& text) {
        QStringList v;
        for (const char* d : {"Chicken Curry", "Fried Rice", "Dessert"})
            if (text.contains(QLatin1String(d)))
                v << QString::fromLatin1(d);
        return v;
    };
    const QStringList dishes = {"Chicken Curry", "Fried Rice", "Dessert"};

    w.txtOredrQty->setFocus();
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    ASSERT_TRUE(w.cmdSavetable->hasFocus());
    QTest::keyClick(w.cmdSavetable, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(prints.size(), 2);
    const std::vector<std::pair<const char*, QString>> formulas = {
        {"forDate", "03/30/2024"}, {"forBillno", bill},        {"forWaiter", "1"},
        {"forTableRoom", "5"},     {"forCashier", "CASHIER"}, {"forOutletName", "Velmor Bill"}};
    const char* kot[] = {"rptRest_KOT_4.rpt", "rptRest_KOT_44.rpt"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(kot[k]);
        EXPECT_EQ(prints[k].name, kot[k]);
        EXPECT_EQ(prints[k].request.destination, report::Destination::Printer);
        EXPECT_EQ(prints[k].request.formulas.size(), 6);
        for (const auto& [name, value] : formulas)
            EXPECT_EQ(report::formulaValue(prints[k].request.formulas, name), value) << name;
        EXPECT_EQ(dishesIn(prints[k].text), dishes);
    }
    EXPECT_EQ(flugs(), "9,9,9");
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    prints.clear();
    w.cmdSavetable->click();
    ASSERT_EQ(prints.size(), 2);
    EXPECT_TRUE(dishesIn(prints[0].text).isEmpty());
    EXPECT_TRUE(dishesIn(prints[1].text).isEmpty());
    prints.clear();

    // The course filter, picked from its list.
    const struct {
        int index;
        int listed;
    } filters[] = {{1, 0}, {0, 3}};
    for (const auto& f : filters) {
        w.cboCourse1->setCurrentIndex(f.index);
        emit w.cboCourse1->activated(f.index);
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), f.listed) << w.cboCourse1->currentText().toStdString();
    }
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    w.lstVwService->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w.cboCourse1->setCurrentIndex(2);  // "2nd Course", not picked: no filter
    prompts.answer(ui::Answer::Ok);
    w.cmdCourseUpdate->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Course is updated successfully ...");
    EXPECT_EQ(prompts.shown().front().title, "Message");
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Restaurant course update' AND fldUser = 'CASHIER'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE Course = '2nd Course' AND itemcode = 'F0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE Course = ''"), 2);

    const struct {
        const char* course;
        QStringList printed;
    } fires[] = {{"2nd Course", {"Chicken Curry"}}, {"ALL", dishes}};
    for (const auto& f : fires) {
        SCOPED_TRACE(f.course);
        prints.clear();
        w.cboCourse2->setEditText(QString::fromLatin1(f.course));
        w.cmdCourseFire->click();
        ASSERT_EQ(prints.size(), 1);
        EXPECT_EQ(prints[0].name, "rptRestsurent_Pesk_R_KOT_Fire.rpt");
        EXPECT_EQ(prints[0].request.formulas.size(), 5);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(report::formulaValue(prints[0].request.formulas, formulas[k].first), formulas[k].second);
        EXPECT_EQ(dishesIn(prints[0].text), f.printed);
        EXPECT_EQ(flugs(), "9,9,9");
    }
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// "&Continue", "&Item Edit" and "Item &Cancel" on a fine-dining bill, each
// question answered No and then Yes (No is each one's default): No changes
// nothing; the edit stores the boxes' quantity, total and trimmed remark as a
// changed line with its audit row and leaves the cursor in the table box; the
// cancel marks the line cancelled with its own audit row; the bill's last
// live line and a printed bill's line are refused after the question.
TEST_F(FineDiningWindow, EachQuestionOfContinueItemEditAndItemCancelAndEachAnswer)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "2");
    order(w, "F0002", "1");
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    auto line = [this](const char* code) {
        const RecordSet rs = database().query(
            "SELECT quentity, unitprice, totalprice, KotMain, Flug, cancel, Remarks FROM salesR WHERE itemcode = ?",
            {QString::fromLatin1(code)});
        QStringList v;
        for (const char* c : {"quentity", "unitprice", "totalprice", "KotMain", "Flug", "cancel", "Remarks"})
            v << variantText(rs.at(0, QString::fromLatin1(c)));
        return v.join('|');
    };
    auto audits = [this] {
        QStringList v;
        const RecordSet rs = database().query("SELECT fldDetails, fldAction, fldUser, fldWhat FROM tblAudit ORDER BY fldId");
        for (int i = 0; i < rs.rowCount(); ++i)
            v << QStringList{variantText(rs.at(i, "fldDetails")), variantText(rs.at(i, "fldAction")),
                             variantText(rs.at(i, "fldUser")), variantText(rs.at(i, "fldWhat"))}
                     .join('|');
        return v;
    };
    auto ask = [&](QPushButton* b, ui::Answer a, const QString& text) {
        prompts.clear();
        prompts.answer(a);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(prompts.shown().isEmpty());
        EXPECT_EQ(prompts.shown().front().text, text);
        EXPECT_EQ(prompts.shown().front().title, "Message");
        EXPECT_EQ(prompts.shown().front().defaultButton, ui::Answer::No);
    };
    auto pick = [&](int row) {
        hotel::test::clickRow(w.lstVwService, w.lstVwService->topLevelItem(row));
        QApplication::processEvents();
    };
    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    QTest::keyClicks(w.txtTableNo, "5");
    QTest::keyClick(w.txtTableNo, Qt::Key_Return);
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());
    ask(w.cmdUpdate, ui::Answer::No, "Do you want to continue this table...???");
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    EXPECT_TRUE(w.txtOrderBillNo->text().isEmpty());
    ask(w.cmdUpdate, ui::Answer::Yes, "Do you want to continue this table...???");
    EXPECT_TRUE(w.txtOrderItemName->hasFocus());
    EXPECT_EQ(w.txtOrderBillNo->text(), "1");
    EXPECT_EQ(w.txtOrderKotNo->text(), "12");
    EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE(LUNCH)");

    pick(0);
    EXPECT_TRUE(w.txtOredrQty->hasFocus());
    EXPECT_EQ(w.txtItemCode->text(), "F0001");
    w.txtOredrQty->selectAll();
    QTest::keyClicks(w.txtOredrQty, "3");
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "1800");
    QTest::keyClicks(QApplication::focusWidget(), "Rare ");
    ask(w.cmdItemEdit, ui::Answer::No, "Do you want to edit this item...???");
    EXPECT_EQ(line("F0001"), "2|600|1200|12|0|N|");
    EXPECT_TRUE(audits().isEmpty());
    ask(w.cmdItemEdit, ui::Answer::Yes, "Do you want to edit this item...???");
    EXPECT_EQ(line("F0001"), "3|600|1800|12|2|N|Rare");
    EXPECT_EQ(audits(), QStringList{"Rest. Item Edit|T/R : 5, Code: F0001, Qty: 3, Rate: 600, Total: 1800|CASHIER|"
                                    "Item: Chicken Curry, Bill: 1, KOT: 12"});
    EXPECT_TRUE(w.txtTableNo->hasFocus());
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());
    EXPECT_FALSE(w.cmdItemcancel->isEnabled());

    pick(1);
    ask(w.cmdItemcancel, ui::Answer::No, "Do you want to Cancel this item...???");
    EXPECT_EQ(line("F0002"), "1|400|400|12|0|N|");
    ask(w.cmdItemcancel, ui::Answer::Yes, "Do you want to Cancel this item...???");
    EXPECT_EQ(line("F0002"), "1|400|400|12|3|Y|");
    EXPECT_EQ(audits().value(1), "Item Cancel|T/R : 5, Cancel Code: F0002, Qty: 1|CASHIER|Item: Fried Rice, Bill: 1, KOT: 12");
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);

    // The last live line, then a printed bill's: refused after the question.
    pick(0);
    ask(w.cmdItemcancel, ui::Answer::Yes, "Do you want to Cancel this item...???");
    EXPECT_EQ(prompts.texts().value(1), "Single item can not be deleted...!!!");
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    auto extra = OrderTest::line("5", "D0001", "1", "100", 1, "FINE DINE(LUNCH)");
    ASSERT_EQ(saveOrderLine(database(), fd(), extra, clerk()).kind, OrderLineResult::Saved);
    database().exec("UPDATE salesR SET billprint = 'Y'");
    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    QTest::keyClicks(w.txtTableNo, "5");
    QTest::keyClick(w.txtTableNo, Qt::Key_Return);
    ask(w.cmdUpdate, ui::Answer::Yes, "Do you want to continue this table...???");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    pick(1);
    ask(w.cmdItemcancel, ui::Answer::Yes, "Do you want to Cancel this item...???");
    EXPECT_EQ(prompts.texts().value(1), "Printed bill can not be canceled...!!!");
    EXPECT_EQ(prompts.shown().value(1).title, "Warning");
    EXPECT_EQ(line("D0001"), "1|100|100|12|0|N|");
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A fine-dining preview of a bill with a food and a beverage discount, its
// header row read back whole: the discount rate to two places of the lines'
// total, the discounts and the net in whole Taka, each line's own discount
// amount; a second preview rewrites the row, back to not printed, with the
// day and covers it first stored.
TEST_F(FineDiningWindow, APreviewStoresTheBillsHeaderWholeAndASecondOneRewritesIt)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "634");
    order(w, "B0001", "2");
    fineDiningCloseMealChooser(w);
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    w.txtFoodDis->setText("10");
    w.txtBeverageDis->setText("5");
    w.txtRestCancel->setText("regular guest");
    prompts.answer(ui::Answer::No);  // "Do you like to select a room ? "
    w.cmdOk_Click();
    prompts.onDialog([](QDialog& d) {
        dynamic_cast<frmRestpPaymode&>(d).Option4->click();  // the guest's bill
        return int(QDialog::Accepted);
    });
    w.cmdpreview_Click();
    const QStringList columns = {"date",     "tableno",  "kotno",      "drate",        "damount",  "totalcost", "gtotal",
                                 "service",  "tax",      "stotal",     "ttotal",       "serp",     "taxp",      "waiterno",
                                 "time",     "roomno",   "userid",     "kotmain",      "gName",    "Promotion", "NewRoom",
                                 "Company",  "fldAdvanceId", "fldAdvPayment", "fldPrint", "PAX"};
    auto header = [&] {
        const RecordSet rs = database().query(QStringLiteral("SELECT %1 FROM tbldiscountR").arg(columns.join(", ")));
        EXPECT_EQ(rs.rowCount(), 1);
        QStringList v;
        for (const QString& c : columns)
            v << (c == "date" ? variantDate(rs.at(0, c)).toString(Qt::ISODate) : variantText(rs.at(0, c)));
        return v.join('|');
    };
    EXPECT_EQ(header(), "2024-03-30|5|1|9|138|1396|1534|0|0|1396|1396|0|0|1|FINE DINE(LUNCH)|0|CASHIER|12||0|0||0|0|0|2");
    QStringList lines;
    const RecordSet rs = database().query("SELECT printuser, discount, disAmt FROM salesR ORDER BY LineId");
    for (int i = 0; i < rs.rowCount(); ++i)
        lines << QStringLiteral("%1 %2 %3").arg(variantText(rs.at(i, "printuser")), variantText(rs.at(i, "discount")),
                                                 Money::parse(variantText(rs.at(i, "disAmt")))->toString());
    EXPECT_EQ(lines, (QStringList{"CASHIER 10 60", "CASHIER 10 63.4", "CASHIER 5 15"}));
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forChallanNo"), "Challan # 1");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "");
    report::closePreviews();

    // Printed meanwhile, and its day and covers stored otherwise: the next
    // preview keeps those two and marks the bill not printed again.
    database().exec("UPDATE tbldiscountR SET fldPrint = 1, date = ?, PAX = 7", {QDate(2024, 3, 29)});
    w.cmdOk->setEnabled(true);
    prompts.answer(ui::Answer::No);  // "Do you like to select a room ? "
    w.cmdOk_Click();
    test::answerPayModeDialog(prompts);
    w.cmdpreview_Click();
    EXPECT_EQ(header(), "2024-03-29|5|1|9|138|1396|1534|0|0|1396|1396|0|0|1|FINE DINE(LUNCH)|0|CASHIER|12||0|0||0|0|0|7");
    report::closePreviews();
}

// "&Process" on a fine-dining bill by the keys: refused without a bill; Enter
// in a discount box readies it and Space stores the discount row whole, the
// room question's default No sending the cursor to the guest's name; a
// second Process rewrites the row; a discount amount becomes the food
// percent of the food total on Enter; the pay-mode dialog's Close stores
// nothing, its OK stores the food percent shown ("Staff Sales" 50).
TEST_F(FineDiningWindow, ProcessStoresTheDiscountRowAndThePayModeDialogItsFoodPercent)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1");
    order(w, "B0001", "2");
    fineDiningCloseMealChooser(w);
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    auto row = [this] {
        const RecordSet rs = database().query("SELECT kotno, Food, Beverage, Tips, Promotion FROM AllResDiscountR");
        QStringList v;
        for (int i = 0; i < rs.rowCount(); ++i)
            for (const char* c : {"kotno", "Food", "Beverage", "Tips", "Promotion"})
                v << variantText(rs.at(i, QString::fromLatin1(c)));
        return v.join('|');
    };
    auto retype = [](QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    w.cmdOk->setEnabled(true);
    prompts.answer(ui::Answer::Ok);
    QTest::mouseClick(w.cmdOk, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Enter the table No...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Warning");
    EXPECT_TRUE(row().isEmpty());
    prompts.clear();
    QTest::keyClicks(w.txtPrTableNo, "5");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.txtPrBillno->text(), "1");

    const struct {
        const char *food, *beverage, *tips, *stored;
    } processes[] = {{"10", "5", "50", "1|10|5|50|0"}, {"0", "5", "50", "1|0|5|50|0"}};
    for (const auto& c : processes) {
        SCOPED_TRACE(c.stored);
        prompts.clear();
        retype(w.txtFoodDis, c.food);
        retype(w.txtTips, c.tips);
        retype(w.txtBeverageDis, c.beverage);
        w.txtRestCancel->setText("regular guest");
        w.txtBeverageDis->setFocus();
        QTest::keyClick(w.txtBeverageDis, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(w.cmdOk->hasFocus());
        prompts.answer(ui::Answer::No);
        QTest::keyClick(w.cmdOk, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(row(), c.stored);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().front().text, "Do you like to select a room ? ");
        EXPECT_EQ(prompts.shown().front().defaultButton, ui::Answer::No);
        EXPECT_TRUE(w.txtGuestName->hasFocus());
        EXPECT_FALSE(w.cmdOk->isEnabled());
        EXPECT_TRUE(w.cmdpreview->isEnabled());
        EXPECT_TRUE(w.cmdBillPrint->isEnabled());
        EXPECT_TRUE(w.cmdBillPrintDont->isEnabled());
    }
    ASSERT_EQ(w.txtTotalPrice->text(), "1000");
    w.txtPeskDis->setFocus();
    QTest::keyClicks(w.txtPeskDis, "150");
    QTest::keyClick(w.txtPeskDis, Qt::Key_Return);
    EXPECT_EQ(w.txtFoodDis->text(), "15.00");
    EXPECT_TRUE(w.cmdOk->hasFocus());
    EXPECT_EQ(row(), "1|0|5|50|0") << "nothing is stored before Process";

    prompts.onDialog([](QDialog& d) {
        dynamic_cast<frmRestpPaymode&>(d).cmdClose->click();
        return int(QDialog::Rejected);
    });
    w.cmdpreview_Click();
    EXPECT_EQ(row(), "1|0|5|50|0");
    EXPECT_TRUE(w.cmdOk->isEnabled());
    prompts.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        EXPECT_TRUE(p.Option4->isChecked());
        p.Option5->click();  // "Staff Sales"
        p.cmdOk->click();
        return int(QDialog::Accepted);
    });
    w.cmdpreview_Click();
    EXPECT_EQ(row(), "1|50|5|50|0");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "Staff Sales");
    report::closePreviews();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The bill key as the cashier types it: empty or "0" recalls nothing and says
// nothing; a key no unpaid line has is refused in the window's words and the
// bill on the tab stays; "r101" recalls the room's bill with its guests and
// its stay's rates, upper-cased; "R10234" looks for room 1023; the cursor
// goes to "&Process".
TEST_F(FineDiningWindow, TheBillKeyRecallsATablesOrARoomsBillAsTyped)
{
    QMainWindow main;
    test::showWorkingArea(main);
    inHouse(101);
    database().exec("UPDATE Master SET service = 7, tax = 9 WHERE roomno = 101");
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    fineDiningCloseMealChooser(w);
    auto room = line("R101", "F0002", "1", "400", 0, "FINE DINE(LUNCH)");
    ASSERT_EQ(saveOrderLine(database(), fd(), room, clerk()).kind, OrderLineResult::Saved);
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    const struct {
        const char* typed;
        const char* refusal;  // empty: none
        const char* shown;    // the key box after Enter
        const char* tab;      // bill | KOT | waiter | covers | order type | room | guest | room list | Ser. | VAT | payable
        bool toProcess;
    } cases[] = {
        {"", "", "", "||||||||0|0|", false},
        {"0", "", "0", "||||||||0|0|", false},
        {"9", "Your table no is wrong, select another table...!!!", "9", "||||||||0|0|", false},
        {"r101", "", "R101", "2|12|RAHIM|2|FINE DINE(LUNCH)|101|MR.  JOHN  SMITH|101|7|9|467", true},
        {"R10234", "Your table no is wrong, select another table...!!!", "R10234",
         "2|12|RAHIM|2|FINE DINE(LUNCH)|101|MR.  JOHN  SMITH|101|7|9|467", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        w.txtPrTableNo->setFocus();
        w.txtPrTableNo->clear();
        QTest::keyClicks(w.txtPrTableNo, QString::fromLatin1(c.typed));
        if (*c.refusal)
            prompts.answer(ui::Answer::Ok);
        QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
        QApplication::processEvents();
        if (*c.refusal) {
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(prompts.shown().value(0).title, "Warning");
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        }
        EXPECT_EQ(w.txtPrTableNo->text(), c.shown);
        const QString tab = QStringList{w.txtPrBillno->text(), w.txtPrKotNo->text(),  w.txtPrWaiter->text(),
                                        w.txtPrPAX->text(),    w.txtTime->text(),     w.txtRoomNo->text(),
                                        w.txtGuestName->text(), w.cboRoomNo->currentText(), w.txtService->text(),
                                        w.txtVAT->text(),      w.txtAmount->text()}
                                .join('|');
        EXPECT_EQ(tab, c.tab);
        EXPECT_EQ(w.cmdOk->hasFocus(), c.toProcess);
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A cash bill with 10 % off its food, its settled row and its money receipt
// read back whole: the net and the payable as the tab priced them, the
// discount rate and amount, the code of its meal, the KOT list, the reason;
// the receipt numbered by the business day, in words; every line paid and
// closed under the pay mode.
TEST_F(FineDiningWindow, ACashBillsSettledRowAndReceiptAreStoredWhole)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "400");
    order(w, "D0001", "1", "235");
    fineDiningCloseMealChooser(w);
    recallAndPrint(w, "5", "10", "15", "10");
    ASSERT_EQ(w.txtAmount->text(), "1405");
    w.cboPay->setEditText("Cash");
    w.cboPay_KeyPress();
    w.cmdSave_Click();
    auto whole = [this](const char* sql, const QStringList& columns) {
        const RecordSet rs = database().query(QString::fromLatin1(sql));
        EXPECT_EQ(rs.rowCount(), 1) << sql;
        QStringList v;
        if (rs.isEmpty())
            return v.join('|');
        for (const QString& c : columns) {
            const QVariant x = rs.at(0, c);
            v << (c.compare("date", Qt::CaseInsensitive) == 0 || c == "CheckDate" ? variantDate(x).toString(Qt::ISODate)
                                                                                  : variantText(x));
        }
        return v.join('|');
    };
    EXPECT_EQ(whole("SELECT * FROM billR",
                    {"tableno", "Roomno", "chargeto", "date", "kotno", "waiterno", "totalprice", "amount", "paymode",
                     "discount", "paid", "disamount", "time", "scode", "userid", "kotmain", "CancelReason", "fldCash",
                     "fldCredit", "fldCard", "fldVoid", "fldComp", "fldString"}),
              "5|0|0|2024-03-30|1|1|1111|1405|Cash|10.04|1|124|FINE DINE(LUNCH)|SLA01|CASHIER|12|regular guest|1405|0|0|0|"
              "0|Cash");
    EXPECT_EQ(whole("SELECT * FROM tblMoneyReceipt",
                    {"date", "fldReceiptNo", "fldGuestName", "fldCompany", "Roomno", "Rcard", "Taka", "TakaInWord",
                     "OnAccountOf", "PayMode", "BankName", "CheckDate", "UserId"}),
              "2024-03-30|R202403300001|||||1405|One Thousand Four Hundred Five Taka Only.||Cash||1900-01-01|CASHIER");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE paid = 'Y' AND closer = 'Y' AND paymode = 'Cash'"), 3);
    report::closePreviews();
}

// The guest's name and the company typed with blanks around them go onto
// the cash bill's money receipt without those blanks: the fine dining's
// receipt writer passes its texts through the shared quoting, which trims.
TEST_F(FineDiningWindow, ACashReceiptStoresTheGuestAndCompanyTypedWithBlanksTrimmed)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    recallAndPrint(w, "5", "0", "0");
    ASSERT_TRUE(w.txtGuestName->isEnabled());
    QTest::keyClick(w.txtGuestName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtGuestName, "  KARIM AHMED ");
    ASSERT_TRUE(w.cboCompany->isEnabled());
    QTest::keyClick(w.cboCompany->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.cboCompany->lineEdit(), " ACME LTD  ");
    test::choosePayMode(w, "Cash");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    const RecordSet rs = database().query("SELECT OnAccountOf, fldCompany, PayMode, BankName FROM tblMoneyReceipt");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("OnAccountOf"), "KARIM AHMED");
    EXPECT_EQ(rs.text("fldCompany"), "ACME LTD");
    EXPECT_EQ(rs.text("PayMode"), "Cash");
    EXPECT_EQ(rs.text("BankName"), "");
    report::closePreviews();
}

// Each mode that books a room's bill (KOT numbers 3 and 5) on accounts, its
// ledger rows read whole: the special modes' REF the bill's own KOT number,
// a company credit's and an account mode's the KOT list, a multi payment's
// company and cheque parts the room, its card part the KOT list; every row
// "CHARGE" (the commission "PAYMENT"), "FOOD", the bill's number and date;
// the tips after a credit or account mode's row, none after a special mode
// or a multi payment; an account name with an apostrophe stored as named.
TEST_F(FineDiningWindow, EachAccountModesLedgerRowsAreStoredWholeWithTheirReference)
{
    inHouse(205);
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0300', 'O''BRIEN & CO', 'HOUSE', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0117', 'CITY CHEQUE', 'BANK', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0136', 'CITY VISA', 'CREDIT CARD', 1.5)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0122', 'EBL DINERS', 'CREDIT CARD', NULL)");
    struct Case {
        const char* mode;
        const char* chargeTo;  // empty: a multi payment of 500 on the company, 300 by card, 200 by cheque
        QStringList rows;      // AC_NO | AC_NAME | REF | BY | DR | CR | CR_TYPE | PERTICULAR | LedgerType
    };
    const QString p = QStringLiteral("FINE DINE(LUNCH)_Velmor");
    const auto row = [](const QString& no, const QString& name, const char* ref, const char* by, const char* dr,
                        const char* cr, const char* crType, const QString& text, const char* ledger) {
        return QStringList{no, name, QString::fromLatin1(ref), QString::fromLatin1(by), QString::fromLatin1(dr),
                           QString::fromLatin1(cr), QString::fromLatin1(crType), text, QString::fromLatin1(ledger)}
            .join(QLatin1String(" | "));
    };
    const Case cases[] = {
        {"House Use", "O'BRIEN & CO",
         {row("HA0300", "O'BRIEN & CO", "3", "CHARGE", "1000.00", "0.00", "", "FINE DINE(LUNCH)_Velmor House Use",
              "House Use")}},
        {"Credit", "ACME LTD",
         {row("HA0200", "ACME LTD", "3,5", "CHARGE", "1000.00", "0.00", "", p, "Company"),
          row("HA0200", "ACME LTD", "3,5", "CHARGE", "25.00", "0.00", "", "TIPS", "Company")}},
        {"Bank Cheque", "CITY CHEQUE",
         {row("HA0117", "CITY CHEQUE", "3,5", "CHARGE", "1000.00", "0.00", "", "FINE DINE(LUNCH)_Fribo Bar", "Others"),
          row("HA0117", "CITY CHEQUE", "3,5", "CHARGE", "25.00", "0.00", "", "TIPS_Fribo Bar", "Others")}},
        // A card of no commission rate: its commission row of 0 at 0.00 %.
        {"Credit Card", "EBL DINERS",
         {row("HA0005", "DINERS CLUB CREDIT CARD", "3,5", "CHARGE", "1000.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0025", "EASTERN BANK LTD. (CARD)", "3,5", "CHARGE", "1000.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0025", "EASTERN BANK LTD. (CARD)", "3,5", "PAYMENT", "0.00", "0.00", "ADJUSTMENT",
              "FINE DINE(LUNCH)(Bank Commission 0.00%)_Velmor", "CREDIT CARD"),
          row("HA0122", "EBL DINERS", "3,5", "CHARGE", "1000.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0122", "EBL DINERS", "3,5", "CHARGE", "25.00", "0.00", "", "TIPS", "Credit Card")}},
        // 300 x 1.5 / 100 = 4.50 of commission; the cheque row the card part's text.
        {"Multi Payment", "",
         {row("HA0200", "ACME LTD", "205", "CHARGE", "500.00", "0.00", "", "FINE DINE(LUNCH)", "COMPANY"),
          row("HA0003", "VISA CREDIT CARD", "3,5", "CHARGE", "300.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0138", "CITY BANK LIMITED (CARD)", "3,5", "CHARGE", "300.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0138", "CITY BANK LIMITED (CARD)", "3,5", "PAYMENT", "0.00", "4.50", "ADJUSTMENT",
              "FINE DINE(LUNCH)(Bank Commission 1.50%)_Velmor", "CREDIT CARD"),
          row("HA0136", "CITY VISA", "3,5", "CHARGE", "300.00", "0.00", "", p, "CREDIT CARD"),
          row("HA0117", "CITY CHEQUE", "205", "CHARGE", "200.00", "0.00", "", p, "BANK")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OrderWindow& w = window();
        openTable(w, "R205");
        order(w, "F0001", "1");
        w.txtItemCode->setText("F0002");
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText("1");
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("5");
        w.txtOrderKotNo_LostFocus();
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        ASSERT_GT(bill, 0);
        database().exec("UPDATE salesR SET KotMain = '3' WHERE kotno = ? AND itemcode = 'F0001'", {bill});
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText("R205");
        w.txtPrTableNo_KeyPress();
        ASSERT_EQ(w.txtPrKotNo->text(), "3");
        w.txtTips->setText("25");
        w.cmdOk_Click();
        w.cmdBillPrintDont_Click();
        w.cmdService_Click();
        w.cmdVAT_Click();
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
        ASSERT_EQ(w.txtAmount->text(), "1000");
        w.cboPay->setEditText(c.mode);
        w.cboPay_KeyPress();
        if (*c.chargeTo) {
            w.cbocharge->setEditText(c.chargeTo);
            w.cbocharge_KeyPress();
            w.cbocharge_LostFocus();
        } else {
            w.txtCash->setText("0");
            w.CheckCompany->setChecked(true);
            w.cboComCredit->setEditText("ACME LTD");
            w.txtCompany->setText("500");
            w.CheckCard->setChecked(true);
            w.cboCreditCard->setEditText("CITY VISA");
            w.txtCard->setText("300");
            w.CheckBankCheque->setChecked(true);
            w.cboBankCheque->setEditText("CITY CHEQUE");
            w.txtCheque->setText("200");
        }
        w.cmdSave->setEnabled(true);
        w.cmdSave_Click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), 1) << prompts.texts().join('\n').toStdString();
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, CR_TYPE, DATE, TYPE, PERTICULAR, LedgerType FROM city "
            "WHERE BILL_NO = ? ORDER BY ItemId",
            {QString::number(bill)});
        QStringList rows;
        for (int i = 0; i < rs.rowCount(); ++i) {
            EXPECT_EQ(variantDate(rs.at(i, "DATE")), QDate(2024, 3, 30));
            EXPECT_EQ(variantText(rs.at(i, "TYPE")), "FOOD");
            EXPECT_EQ(variantText(rs.at(i, "BILL_NO")), QString::number(bill));
            rows << row(variantText(rs.at(i, "AC_NO")), variantText(rs.at(i, "AC_NAME")),
                        qPrintable(variantText(rs.at(i, "REF"))), qPrintable(variantText(rs.at(i, "BY"))),
                        qPrintable(FormatMoney(rs.moneyAt(i, "DR"))), qPrintable(FormatMoney(rs.moneyAt(i, "CR"))),
                        qPrintable(variantText(rs.at(i, "CR_TYPE"))), variantText(rs.at(i, "PERTICULAR")),
                        qPrintable(variantText(rs.at(i, "LedgerType"))));
        }
        EXPECT_EQ(rows, c.rows);
        prompts.clear();
    }
}

// A room's bill sent to the room with tips, a food discount of 10 % and the
// stay's food billed to its company: the two folio lines read whole, column
// by column, against the stay, the bill and the cashier (the line number
// and the time of day are the database's and the clock's).
TEST_F(FineDiningWindow, ARoomTransfersFolioLinesAreStoredWhole)
{
    inHouse(205);
    database().exec("UPDATE Master SET Passport_No = 'P123', haddr = 'LONDON', nameco = 'ACME LTD' WHERE roomno = 205");
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 205 AND SERNAME = 'FOOD'");
    database().exec("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES('FOOD', 1, 205)");
    const QString rcard = variantText(database().scalar("SELECT Rcard FROM Master WHERE roomno = 205"));
    G().ShiftId = 2;
    OrderWindow& w = window();
    openTable(w, "R205");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "400");
    order(w, "D0001", "1", "235");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    test::recallAndPrint(prompts, fd(), w,
                         {.table = "R205", .service = "10", .vat = "15", .food = "10", .tips = "25"});
    test::choosePayMode(w, "Room Transfer", "205");
    w.cmdSave_Click();
    ASSERT_EQ(prompts.texts().filter("posted"), QStringList{"The bill is posted in room no : 205"});
    for (const auto& shown : prompts.shown())
        if (shown.text.contains(QLatin1String("posted"))) {
            EXPECT_EQ(shown.title, "Message");
            EXPECT_EQ(shown.icon, ui::Icon::Information);
        }
    // 1235 less 124 (10 % of 123.5 to the even neighbour): 1111 net, 111 of
    // service, 183 of VAT; the tips line the food line's stay, bill and discount.
    const QString head = QStringLiteral("date=03/30/2024 | billno=%1 | roomno=205 | name=JOHN SMITH | passno=P123 | ").arg(rcard);
    const QString tail = QStringLiteral(" | credit=0 | nat=BRITISH | fldadd=LONDON | cto=1 | close=0 | nameco=ACME LTD | ");
    const QString last = QStringLiteral(" | scode=SLA01 | trbillno=%1 | gtype=WALK-IN | userid=CASHIER | time=? | sel=%1 | "
                                        "st=124 | paid_out=4 | fldshiftid=2 | mgremarks=N/A | gstremarks=N/A | bfast=N")
                             .arg(bill);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, nat, fldAdd, cto, "
                               "close, nameco, service, tax, scode, trbillno, gtype, userid, time, sel, st, paid_out, "
                               "fldShiftId, MgRemarks, GstRemarks, Bfast FROM s1 WHERE sel = ? ORDER BY itemid",
                               {bill}, {"time"}),
              (QStringList{head + "sname=Velmor Bill | ammount=1111" + tail + "service=111 | tax=183" + last,
                           head + "sname=TIPS | ammount=25" + tail + "service=0 | tax=0" + last}));
    // The second line takes the number after the first.
    const RecordSet ids = database().query("SELECT itemid FROM s1 WHERE sel = ? ORDER BY itemid", {bill});
    ASSERT_EQ(ids.rowCount(), 2);
    EXPECT_EQ(variantNumber(ids.at(1, "itemid")), variantNumber(ids.at(0, "itemid")) + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y' AND closer = 'Y' AND paymode = 'Room Transfer'",
                    {bill}),
              3);
    EXPECT_EQ(test::storedRows(database(), "SELECT fldAction, fldWhat, fldUser FROM tblAudit WHERE fldDetails = 'Rest. Bill Receive'"),
              QStringList{QStringLiteral("fldaction=Bill No.: %1, Price: 1235, Amount: 1405, Payable: 1405, Discount %: 10.04 | "
                                         "fldwhat=Pay Mode: Room Transfer, Charge To: 205 | flduser=CASHIER")
                              .arg(bill)});
}

// The folio line's food discount is the food percent of the lines' total
// to the whole Taka, a half to the even neighbour: 10 % of 1235 (123.5) and
// of 1245 (124.5) are both 124, where a half away from zero would make the
// second 125.
TEST_F(FineDiningWindow, ARoomPostingsFoodDiscountTakesAHalfToTheEvenTaka)
{
    inHouse(205);
    struct Case {
        const char* drink;  // the juice's price beside dishes of 600 and 400
        const char* st;
    };
    for (const Case& c : {Case{"235", "124"}, Case{"245", "124"}}) {
        SCOPED_TRACE(c.drink);
        OrderWindow& w = window();
        openTable(w, "R205");
        order(w, "F0001", "1");
        order(w, "F0002", "1", "400");
        order(w, "D0001", "1", c.drink);
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        ASSERT_GT(bill, 0);
        test::recallAndPrint(prompts, fd(), w, {.table = "R205", .service = "10", .vat = "15", .food = "10"});
        test::choosePayMode(w, "Room Transfer", "205");
        w.cmdSave_Click();
        ASSERT_EQ(prompts.texts().filter("posted"), QStringList{"The bill is posted in room no : 205"});
        EXPECT_EQ(test::storedRows(database(), "SELECT Sname, st FROM s1 WHERE sel = ? ORDER BY itemid", {bill}),
                  QStringList{QStringLiteral("sname=Velmor Bill | st=%1").arg(c.st)});
        prompts.clear();
    }
}

// "Bill &Print" of a bill of KOT numbers 12, 7 and 12, 10 % off the food,
// for a guest named with an apostrophe: the dialog's question with no room
// chosen; its Close prints and writes nothing and gives "&Process" back;
// its "Complementary" prints the bill without service charge and VAT, the
// header stored whole and printed, every line marked printed with its
// discount, the audit row's texts, and the tab handed to the pay mode with
// the rates left at 0.
TEST_F(FineDiningWindow, TheBillPrintStoresItsHeaderAndMarksItsLinesOnlyOnOk)
{
    OrderWindow& w = window();
    openTable(w, "5");
    const auto take = [&](const char* code, const char* qty, const char* rate, const char* kot) {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        if (*rate)
            w.txtOrderRate->setText(rate);
        w.txtOredrQty->setText(qty);
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText(kot);
        w.txtOrderKotNo_LostFocus();
    };
    take("F0001", "1", "", "12");
    take("F0002", "1", "400", "7");
    take("B0001", "2", "", "12");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ?", {bill}), 3);
    fineDiningCloseMealChooser(w);
    QApplication::setActiveWindow(w.window());
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    w.txtFoodDis->setText("10");
    w.txtRestCancel->setText("regular guest");
    prompts.answer(ui::Answer::No);  // no room for the bill
    w.cmdOk_Click();
    w.txtGuestName->setText("O'Hara");
    w.cmdBillPrintDont_Click();
    w.txtService->setText("10");
    w.cmdService_Click();
    w.txtVAT->setText("15");
    w.cmdVAT_Click();
    const auto lines = [&] {
        const RecordSet rs = database().query(
            "SELECT itemcode, printuser, billprint, discount, disAmt FROM salesR WHERE kotno = ? ORDER BY LineId", {bill});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << QStringList{variantText(rs.at(i, "itemcode")), variantText(rs.at(i, "printuser")),
                               variantText(rs.at(i, "billprint")), Money::fromSql(rs.at(i, "discount")).toString(),
                               Money::fromSql(rs.at(i, "disAmt")).toString()}
                       .join(QLatin1String(" | "));
        return out;
    };
    const QStringList unprinted = lines();

    QString question;
    prompts.onDialog([&](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        question = p.msgBox->text();
        p.cmdClose->click();
        return int(QDialog::Rejected);
    });
    printed.clear();
    w.cmdBillPrint_Click();
    QApplication::processEvents();
    EXPECT_EQ(question, "Do you like to print the bill  ?");
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview'"), 0);
    EXPECT_EQ(lines(), unprinted);
    EXPECT_TRUE(w.cmdOk->isEnabled());
    EXPECT_EQ(w.window()->focusWidget(), w.cmdOk);

    prompts.onDialog([](QDialog& d) {
        dynamic_cast<frmRestpPaymode&>(d).Option1->click();  // "Complementary"
        return int(QDialog::Accepted);
    });
    w.cmdBillPrint_Click();
    QApplication::processEvents();
    EXPECT_EQ(printed, QStringList{"rptRestsurent_Pesk_R.rpt"});
    const QList<report::Formula> f = report::lastRequest().formulas;
    EXPECT_EQ(report::formulaValue(f, "forPayMode"), "Complementary");
    EXPECT_EQ(report::formulaValue(f, "forGuestName"), "O'Hara");
    EXPECT_EQ(report::formulaValue(f, "forKotMain"), "12,7");
    EXPECT_EQ(report::formulaValue(f, "forTotalServiceCharge"), "0.00");
    EXPECT_EQ(report::formulaValue(f, "forGovtTax"), "0.00");
    // 1000 of food less 100, 300 of drinks: 1200 on 1300, 7.69 % off.
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, stotal, "
                               "ttotal, serp, taxp, waiterno, time, roomno, userid, kotmain, gName, Promotion, NewRoom, "
                               "Company, fldAdvanceId, fldAdvPayment, fldPrint, PAX FROM tbldiscountR"),
              QStringList{QStringLiteral("date=03/30/2024 | tableno=5 | kotno=%1 | drate=7.69 | damount=100 | totalcost=1200 | "
                                         "gtotal=1300 | service=0 | tax=0 | stotal=1200 | ttotal=1200 | serp=0 | taxp=0 | "
                                         "waiterno=1 | time=FINE DINE(LUNCH) | roomno=0 | userid=CASHIER | kotmain=12,7 | "
                                         "gname=O'Hara | promotion=0 | newroom=0 | company= | fldadvanceid=0 | "
                                         "fldadvpayment=0 | fldprint=1 | pax=2")
                              .arg(bill)});
    EXPECT_EQ(lines(), (QStringList{"F0001 | CASHIER | Y | 10 | 60", "F0002 | CASHIER | Y | 10 | 40", "B0001 | CASHIER | Y | 0 | 0"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT fldAction, fldWhat FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview'"),
              QStringList{QStringLiteral("fldaction=T/R No.: 5, Room: 0, Person: 2, Dis.: 0 % , Add Govt. VAT | "
                                         "fldwhat=FINE DINE(LUNCH), Bill No.: %1, Net Amount: 1000 Tk.")
                              .arg(bill)});
    EXPECT_EQ(w.txtAmount->text(), "1200");
    EXPECT_EQ(w.txtnet->text(), "1200");
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cmdAdvance->isEnabled());
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_EQ(w.window()->focusWidget(), w.cboPay);
    EXPECT_EQ(w.bill().SerPercent, Money());
    EXPECT_EQ(w.bill().VatPercent, Money());
}

// A bill printed with no discount percent stores none: drate and damount
// 0, the discount amount box "0", every line's percent and amount 0. Dishes
// of 600 and 400 and two juices of 150 at 10 % service and 15 % VAT: 130
// of service, 15 % of 1430 is 214.5, 215. Printed again after a preview
// unmarked it and its day and covers were stored otherwise, the one header
// is rewritten, marked printed, its day and covers kept.
TEST_F(FineDiningWindow, ABillPrintedWithoutDiscountStoresNoneAndASecondPrintRewritesItsHeader)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "400");
    order(w, "B0001", "2");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    ASSERT_GT(bill, 0);
    if (auto* chooser = w.openMealChooser())
        chooser->close();
    test::recallAndPrint(prompts, fd(), w, {.table = "5", .service = "10", .vat = "15"});
    EXPECT_EQ(w.txtDisamount->text(), "0");
    const char* header = "SELECT drate, damount, totalcost, gtotal, service, tax, stotal, ttotal, fldPrint, date, PAX "
                         "FROM tbldiscountR WHERE kotno = ?";
    EXPECT_EQ(test::storedRows(database(), header, {bill}),
              QStringList{"drate=0 | damount=0 | totalcost=1300 | gtotal=1300 | service=130 | tax=215 | stotal=1430 | "
                          "ttotal=1645 | fldprint=1 | date=03/30/2024 | pax=2"});
    EXPECT_EQ(test::storedRows(database(), "SELECT discount, disAmt FROM salesR WHERE kotno = ? ORDER BY LineId", {bill}),
              (QStringList{"discount=0 | disamt=0.00", "discount=0 | disamt=0.00", "discount=0 | disamt=0.00"}));

    database().exec("UPDATE tbldiscountR SET fldPrint = 0, date = ?, PAX = 7 WHERE kotno = ?", {QDate(2024, 3, 29), bill});
    w.cmdBillPrint->setEnabled(true);
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    EXPECT_EQ(test::storedRows(database(), header, {bill}),
              QStringList{"drate=0 | damount=0 | totalcost=1300 | gtotal=1300 | service=130 | tax=215 | stotal=1430 | "
                          "ttotal=1645 | fldprint=1 | date=03/29/2024 | pax=7"});
}

// Each pay mode typed into the pay-mode box and taken with Enter, in turn,
// on a printed table bill: what its row shows, hides, fills, selects,
// enables and focuses, and what it leaves as the mode before left it. The
// company list is every account outside the non-company set, by name; the
// card list the card accounts (HA0019 among them, never a company); the
// occupied rooms leave 2000 and 4000 out; a mode in other letters, or none,
// changes nothing but the guests' label. Enter in a reason the mode asks for
// goes on to Charge To, or readies "&Bill Receive" where there is none.
TEST_F(FineDiningWindow, EachPayModeTakenWithEnterSetsTheSettlementPanelAsItsRowSays)
{
    for (const auto& [no, name] : std::vector<std::pair<const char*, const char*>>{
             {"HA0019", "JCB CARD"}, {"HA0117", "CITY CHEQUE"}, {"HA0009", "ZETA TOURS"}, {"HA0141", "BETA FOODS"},
             {"HA0001", "AMEX SCHEME"}}) {
        database().exec("DELETE FROM ca_list WHERE CA_NO = ?", {no});
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES(?, ?)", {no, name});
    }
    for (int room : {2000, 4000, 305, 207})
        inHouse(room);
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    fineDiningTableFivePrinted(w);
    QWidget* top = w.window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    const QStringList companies = {"ACME LTD", "BETA FOODS", "ZETA TOURS"};
    const QStringList rooms = {"207", "305"};
    struct Step {
        const char* mode;
        bool chargeShown, frameShown, reasonShown;
        bool save, print;  // cmdSave; cmdBillPrint and "Don't Add" alike
        QStringList entries;
        int current;
        const char* focus;
        const char* guests;  // lblgName
    };
    const Step steps[] = {
        {"Cash", false, false, false, true, true, {}, -1, "cmdSave", ""},
        {"Bank Cheque", true, false, false, false, true, {"CITY CHEQUE"}, -1, "cbocharge", ""},
        {"M-Banking", true, false, false, false, true, {"BKASH"}, 0, "cbocharge", ""},
        {"Credit Card", true, false, false, false, true, {"EBL MASTER", "JCB CARD"}, 0, "cbocharge", ""},
        {"Credit", true, false, false, false, true, companies, 0, "cbocharge", ""},
        {"Complimentary", true, false, true, false, false, companies, 0, "txtRestCancel", ""},
        {"House Use", true, false, true, false, false, companies, 0, "txtRestCancel", ""},
        {"Entertainment", true, false, true, false, false, companies, 0, "txtRestCancel", ""},
        {"Staff Sales", true, false, true, false, false, companies, 0, "txtRestCancel", ""},
        {"Void", false, false, true, true, true, companies, 0, "txtRestCancel", ""},
        {"Room Transfer", true, false, true, false, true, rooms, 0, "cbocharge", "MR.  JOHN  SMITH"},
        {"Multi Payment", true, true, true, true, true, rooms, 0, "txtCash", "MR.  JOHN  SMITH"},
        {"cash", true, true, true, false, true, rooms, 0, "cboPay", "MR.  JOHN  SMITH"},
        {"", true, true, true, false, true, rooms, 0, "cboPay", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mode);
        // Each step starts in the pay mode with Bill Receive off and the
        // print buttons on (the box left before them has had its leave).
        w.cboPay->setEnabled(true);
        w.cboPay->setFocus();
        QApplication::processEvents();
        w.cmdSave->setEnabled(false);
        w.cmdBillPrint->setEnabled(true);
        w.cmdBillPrintDont->setEnabled(true);
        w.cboPay->setEditText(QString::fromLatin1(s.mode));
        QTest::keyClick(w.cboPay, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(!w.cbocharge->isHidden(), s.chargeShown);
        EXPECT_EQ(!w.Label3->isHidden(), s.chargeShown);
        EXPECT_EQ(!w.fremMultiPayment->isHidden(), s.frameShown);
        EXPECT_EQ(!w.txtRestCancel->isHidden(), s.reasonShown);
        EXPECT_EQ(w.cmdSave->isEnabled(), s.save);
        EXPECT_EQ(w.cmdBillPrint->isEnabled(), s.print);
        EXPECT_EQ(w.cmdBillPrintDont->isEnabled(), s.print);
        QStringList entries;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            entries << w.cbocharge->itemText(i);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(w.cbocharge->currentIndex(), s.current);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), s.focus);
        EXPECT_EQ(w.lblgName->text(), s.guests);
        if (QLatin1String(s.mode) == QLatin1String("Multi Payment")) {
            EXPECT_TRUE(w.CheckCash->isChecked());
        }
        if (QLatin1String(s.mode) == QLatin1String("Staff Sales")) {
            EXPECT_EQ(w.txtFoodDis->text(), "50");
            EXPECT_EQ(w.cboPay->currentText(), "Staff Sales") << "the half price keeps the mode";
        }
        // The reason typed and Enter: on to Charge To where it is shown,
        // else "&Bill Receive" readied and taken.
        if (QLatin1String(s.focus) == QLatin1String("txtRestCancel")) {
            w.txtRestCancel->clear();
            QTest::keyClicks(w.txtRestCancel, "owner's guest");
            QTest::keyClick(w.txtRestCancel, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(w.txtRestCancel->text(), "owner's guest");
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), s.chargeShown ? "cbocharge" : "cmdSave");
            EXPECT_EQ(w.cmdSave->isEnabled(), !s.chargeShown);
        }
    }
    EXPECT_TRUE(prompts.texts().filter("occupied").isEmpty());
    // Nobody in house: "Room Transfer" says so, keeps the list it finds and
    // the cursor where it is.
    database().exec("UPDATE rlist SET gust = 0");
    prompts.clear();
    w.cboPay->setFocus();
    QApplication::processEvents();
    w.cboPay->setEditText("Room Transfer");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "There is no occupied room available...");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(w.cbocharge->count(), rooms.size());
    EXPECT_FALSE(w.cbocharge->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w.cboPay);
    forms::setMdiArea(nullptr);
}

// A bill's service charge and VAT as the print prices them, each to the
// whole Taka (halves away from zero), its tips no part of them; the food
// total shown in the price box (0 for a bill of drinks alone), the payable
// in the net and amount boxes. Enter in the tips box readies "&Process";
// Enter in the VAT box goes to "&VAT" while it is offered, else to "&Process".
TEST_F(FineDiningWindow, TheServiceChargeAndVatOfABillAreWholeAndItsTipsNoPartOfThem)
{
    struct Case {
        const char* table;
        const char* code;
        const char* price;
        const char *ser, *vat, *tips;
        int service, vatAmount, subTotal;
        const char *shown, *payable;
    };
    const Case cases[] = {
        // 100.5 gives 101; 15 % of 1106 is 165.9, 166.
        {"5", "F0001", "1005", "10", "15", "50", 101, 166, 1106, "1005", "1272"},
        // 30 of service, 49.5 of VAT gives 50.
        {"6", "B0001", "300", "10", "15", "0", 30, 50, 330, "0", "380"},
        {"7", "F0001", "1000", "0", "0", "0", 0, 0, 1000, "1000", "1000"},
        // 99.95 gives 100, 164.925 gives 165, 1099.5 gives 1100; the payable keeps the net's decimals.
        {"8", "F0001", "999.50", "10", "15", "0", 100, 165, 1100, "999.5", "1264.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        OrderLine l = line(c.table, c.code, "1", c.price, 0, "FINE DINE(LUNCH)");
        ASSERT_EQ(outlets::saveOrderLine(database(), fd(), l, clerk()).kind, OrderLineResult::Saved);
        OrderWindow& w = window();
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(c.table);
        w.txtPrTableNo_KeyPress();
        w.txtTips->setText(c.tips);
        prompts.answer(ui::Answer::No);
        w.cmdOk_Click();
        w.cmdBillPrintDont_Click();
        w.txtService->setText(c.ser);
        w.cmdService_Click();
        w.txtVAT->setText(c.vat);
        w.cmdVAT_Click();
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
        EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(c.service));
        EXPECT_EQ(w.bill().BillVatAmt, Money::fromTaka(c.vatAmount));
        // The sub-total is the net with its service charge to the whole Taka, as the header stores it.
        EXPECT_EQ(w.bill().BillSubTotal.roundHalfUpToTaka(), Money::fromTaka(c.subTotal));
        EXPECT_EQ(w.txtTotalPrice->text(), c.shown);
        EXPECT_EQ(w.txtnet->text(), c.payable);
        EXPECT_EQ(w.txtAmount->text(), c.payable);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR WHERE tableno = ? AND service = ? AND tax = ? AND stotal = ?",
                        {QString::fromLatin1(c.table), c.service, c.vatAmount, c.subTotal}),
                  1);
        prompts.clear();
    }

    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    QWidget* top = w.window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    w.cmdOk->setEnabled(false);
    w.txtTips->setFocus();
    QTest::keyClick(w.txtTips, Qt::Key_Return);
    EXPECT_TRUE(w.cmdOk->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOk);
    // The service box leads to "&Ser." the same way.
    for (const auto& [box, button] : {std::pair<QLineEdit*, QPushButton*>{w.txtVAT, w.cmdVAT}, {w.txtService, w.cmdService}}) {
        for (const bool offered : {true, false}) {
            SCOPED_TRACE(box->objectName().toStdString() + (offered ? " offered" : " used"));
            button->setEnabled(offered);
            box->setEnabled(true);
            box->setFocus();
            QApplication::processEvents();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), offered ? static_cast<QWidget*>(button) : w.cmdOk);
        }
    }
    forms::setMdiArea(nullptr);
}

// The pay-mode box left every way a cashier leaves it, after the print:
// empty, by Tab, Shift+Tab or a click elsewhere, it takes "Bill &Print"
// away and sends the cursor back to the bill's table box; with a mode, the
// mode's set-up runs as Enter's does ("Cash" readies "&Bill Receive" and
// takes the cursor there, "Credit" lists the companies in Charge To).
TEST_F(FineDiningWindow, ThePayModeBoxLeftEmptyGoesBackToTheTableAndWithAModeSetsItUp)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    fineDiningTableFivePrinted(w);
    prompts.clear();
    QWidget* top = w.window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"Tab", [&] { QTest::keyClick(w.cboPay, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(w.cboPay, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click elsewhere", [&] { QTest::mouseClick(w.txtTips, Qt::LeftButton, {}, w.txtTips->rect().center()); }},
    };
    struct Case {
        const char* mode;
        bool print;          // "Bill &Print" afterwards
        const char* focus;
        bool save;
        bool chargeShown;
    };
    const Case cases[] = {
        {"", false, "txtPrTableNo", false, false},
        {"Cash", true, "cmdSave", true, false},
        {"Credit", true, "cbocharge", false, true},
    };
    for (const Case& c : cases) {
        for (const auto& [how, leave] : leaves) {
            SCOPED_TRACE(std::string(c.mode) + " by " + how);
            w.cboPay->setEnabled(true);
            w.txtTips->setEnabled(true);
            w.cboPay->setFocus();
            QApplication::processEvents();
            w.cmdBillPrint->setEnabled(true);
            w.cmdSave->setEnabled(false);
            w.cbocharge->hide();
            w.Label3->hide();
            w.cboPay->setEditText(QString::fromLatin1(c.mode));
            leave();
            QApplication::processEvents();
            EXPECT_EQ(w.cmdBillPrint->isEnabled(), c.print);
            EXPECT_EQ(w.cmdSave->isEnabled(), c.save);
            EXPECT_EQ(!w.cbocharge->isHidden(), c.chargeShown);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(),
                      std::string(how) == "a click elsewhere" ? "txtTips" : c.focus);
            if (c.chargeShown) {
                EXPECT_EQ(w.cbocharge->currentText(), "ACME LTD");
            }
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    forms::setMdiArea(nullptr);
}

// Fine dining's advance list by keys and clicks: only the open bookings of
// the business date, by number (a booking whose refund and cancel marks hold
// no value is not open, as the marks compare); the first chosen at once, the
// arrow keys choose another, Enter or a double-click hands it to the order
// window's two labels and closes the list, a second taking-over replaces
// them; Esc, or Enter on the empty list, closes it and leaves them as they were.
TEST_F(FineDiningWindow, TheAdvanceListHandsOverOnlyTheDaysOpenBookingsByKeysAndClicks)
{
    const struct {
        int id;
        QDate day;
        const char* table;
        const char* advance;
        QVariant refund, cancel;
        const char* close;
    } rows[] = {
        {12, QDate(2024, 3, 30), "T-4", "1500.5", "N", "N", "N"},
        {7, QDate(2024, 3, 30), "T-2", "300", "N", "N", "N"},
        {9, QDate(2024, 3, 31), "T-1", "100", "N", "N", "N"},
        {10, QDate(2024, 3, 30), "T-5", "100", "Y", "N", "N"},
        {11, QDate(2024, 3, 30), "T-6", "100", "Y", "Y", "N"},
        {13, QDate(2024, 3, 30), "T-7", "100", "N", "N", "Y"},
        {14, QDate(2024, 3, 30), "T-8", "100", QVariant(), QVariant(), "N"},
    };
    for (const auto& r : rows)
        database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldBookingDate, fldTableNo, fldGuestName, "
                        "fldAdvPayment, fldRefund, fldCancel, fldClose) VALUES(?, ?, ?, 'Guest', ?, ?, ?, ?)",
                        {r.id, r.day, QString::fromLatin1(r.table), Money::parse(QString::fromLatin1(r.advance))->toSql(),
                         r.refund, r.cancel, QString::fromLatin1(r.close)});
    OrderWindow& order = window();
    order.lblAdvId->setText("5");
    order.lblAdvance->setText("99");
    auto openList = [&] {
        auto* picker = openWindow<AdvancePickerWindow>(fd().bookings->pickerWindow);
        if (picker) {
            QApplication::setActiveWindow(picker->window());
            picker->lstBooking->setFocus();
            test::settle();
        }
        return QPointer<AdvancePickerWindow>(picker);
    };
    auto lines = [](const AdvancePickerWindow& p) {
        QStringList l;
        for (int i = 0; i < p.lstBooking->count(); ++i)
            l << p.lstBooking->item(i)->text();
        return l;
    };
    QPointer<AdvancePickerWindow> picker = openList();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowTitle(), "Advance List _|_ Velmor");
    EXPECT_EQ(picker->cmdClose->text(), "Close");
    EXPECT_EQ(lines(*picker), QStringList({"000007  30-Mar-2024  T-2", "000012  30-Mar-2024  T-4"}));
    EXPECT_EQ(picker->SelectedAdvanceId, 7);
    QTest::keyClick(picker->lstBooking, Qt::Key_Down);
    EXPECT_EQ(picker->SelectedAdvanceId, 12);
    QTest::keyClick(picker->lstBooking, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order.lblAdvId->text(), "12");
    EXPECT_EQ(order.lblAdvance->text(), "1500.5");

    picker = openList();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->SelectedAdvanceId, 7);
    // A double-click is a click and then the second press.
    const QPoint first = picker->lstBooking->visualItemRect(picker->lstBooking->item(0)).center();
    QTest::mouseClick(picker->lstBooking->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(picker->lstBooking->viewport(), Qt::LeftButton, {}, first);
    test::settle();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order.lblAdvId->text(), "7");
    EXPECT_EQ(order.lblAdvance->text(), "300");

    picker = openList();
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->lstBooking, Qt::Key_Escape);
    test::settle();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order.lblAdvId->text(), "7");

    database().exec("UPDATE tblRestaurantAdvance SET fldClose = 'Y'");
    picker = openList();
    ASSERT_TRUE(picker);
    EXPECT_EQ(lines(*picker), QStringList{"000000List is empty"});
    EXPECT_EQ(picker->SelectedAdvanceId, 0);
    QTest::keyClick(picker->lstBooking, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order.lblAdvId->text(), "7");
    EXPECT_EQ(order.lblAdvance->text(), "300");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The item boxes of a fine-dining line left by the keys with what a waiter
// might type wrongly. An unknown code asks (title "Message", information
// icon, Yes and No, Enter's answer Yes) and is emptied however it is left,
// Yes going on to the covers and No back to the code; a name no item begins
// with, answered No, readies "&K.O.T"; Enter in an empty quantity with no
// rate shown readies it too; the remark list offers the kitchen's eleven
// remarks; an item already on the bill asks the line edit's question with the
// summed quantity and total in the boxes, and No leaves the stored line.
TEST_F(FineDiningWindow, TheItemBoxesAnswerWhatAWaiterTypesWronglyAsEachBoxSays)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    openTable(w, "5");
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    auto at = [] { return QApplication::focusWidget(); };

    enum class FdLeave { Tab, BackTab, Enter, Click };
    const struct {
        FdLeave how;
        ui::Answer answer;
        QWidget* focus;
    } unknownCodes[] = {
        {FdLeave::Tab, ui::Answer::Yes, w.txtPAX},       {FdLeave::BackTab, ui::Answer::No, w.txtItemCode},
        {FdLeave::Enter, ui::Answer::Yes, w.txtPAX},     {FdLeave::Click, ui::Answer::No, w.txtItemCode},
    };
    for (const auto& c : unknownCodes) {
        SCOPED_TRACE(int(c.how));
        prompts.clear();
        w.txtItemCode->setFocus();
        QApplication::processEvents();
        w.txtItemCode->clear();
        QTest::keyClicks(w.txtItemCode, "zz999");
        prompts.answer(c.answer);
        switch (c.how) {
        case FdLeave::Tab: QTest::keyClick(w.txtItemCode, Qt::Key_Tab); break;
        case FdLeave::BackTab: QTest::keyClick(w.txtItemCode, Qt::Key_Backtab); break;
        case FdLeave::Enter: QTest::keyClick(w.txtItemCode, Qt::Key_Return); break;
        case FdLeave::Click: QTest::mouseClick(w.txtOrderRate, Qt::LeftButton); break;
        }
        QApplication::processEvents();
        ASSERT_EQ(prompts.shown().size(), 1);
        const auto& m = prompts.shown()[0];
        EXPECT_EQ(m.text, "Sorry item not foud,do you want to continue ?");
        EXPECT_EQ(m.title, "Message");
        EXPECT_EQ(m.icon, ui::Icon::Information);
        EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(m.defaultButton, ui::Answer::Yes);
        EXPECT_TRUE(w.txtItemCode->text().isEmpty());
        EXPECT_EQ(at(), c.focus);
    }

    // A name no item begins with, answered No.
    prompts.clear();
    w.txtOrderItemName->setFocus();
    QApplication::processEvents();
    prompts.answer(ui::Answer::No);
    QTest::keyClicks(w.txtOrderItemName, "#");
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry item not foud,do you want to continue ?"});
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_EQ(at(), w.cmdSavetable);

    // Enter in the empty quantity, no rate shown.
    prompts.clear();
    w.txtOrderItemName->clear();
    w.txtOrderRate->clear();
    w.cmdSavetable->setEnabled(false);
    w.txtOredrQty->setFocus();
    QApplication::processEvents();
    w.txtOredrQty->clear();
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_EQ(at(), w.cmdSavetable);

    QStringList remarks;
    for (int i = 0; i < w.cboRemarks->count(); ++i)
        remarks << w.cboRemarks->itemText(i);
    EXPECT_EQ(remarks, (QStringList{"Well Done", "Medium To Well", "Medium", "Rare", "Medium Rare", "Blue",
                                    "Very Well Done", "No Spicy", "More Spicy", "Less Spicy", "No Garlic"}));

    // A quantity of 0 goes back to the name, with no total and no line.
    w.txtItemCode->setText("F0002");
    w.txtItemCode_LostFocus();
    ASSERT_FALSE(w.txtOrderRate->text().isEmpty());
    w.txtOrderTotalPrice->clear();
    w.txtOredrQty->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(w.txtOredrQty, "0");
    QTest::keyClick(w.txtOredrQty, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(at(), w.txtOrderItemName);
    EXPECT_TRUE(w.txtOrderTotalPrice->text().isEmpty()) << w.txtOrderTotalPrice->text().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR"), 0);
    w.txtOredrQty->clear();

    // The item again on the same bill, by the keys along the Enter path.
    prompts.clear();
    order(w, "F0001", "1");
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesR WHERE itemcode = 'F0001'"), 1);
    w.txtItemCode->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(w.txtItemCode, "f0001");
    QTest::keyClick(w.txtItemCode, Qt::Key_Return);
    QTest::keyClick(at(), Qt::Key_Return);
    ASSERT_EQ(at(), w.txtOredrQty);
    QTest::keyClicks(w.txtOredrQty, "2");
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    QTest::keyClick(at(), Qt::Key_Return);
    ASSERT_EQ(at(), w.txtOrderKotNo);
    EXPECT_EQ(w.txtOrderKotNo->text(), "12");
    prompts.answer(ui::Answer::No);
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown()[0].text, "Do you want to edit this item...???");
    EXPECT_EQ(w.txtOredrQty->text(), "3");
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "1800");
    const RecordSet line = database().query("SELECT quentity, totalprice FROM salesR WHERE itemcode = 'F0001'");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(variantNumber(line.value("quentity")), 1);
    EXPECT_EQ(variantNumber(line.value("totalprice")), 600);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The membership id typed and Enter: an id no profile has is said in the
// window's words; a member's id gives both discount boxes the fine-dining
// discount of the membership type; a profile without a type changes nothing.
TEST_F(FineDiningWindow, AMembershipIdTypedGivesItsTypesDiscountOrIsSaidWrong)
{
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES('M1', 'GOLD', 1, 2, 3, 12.5, 5, 6)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(41, 'G-77', 'GOLD')");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(42, 'N-1', '')");
    OrderWindow& w = window();
    QApplication::processEvents();
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    QTest::mouseClick(w.cmdMembershipID, Qt::LeftButton);
    ASSERT_TRUE(w.FrameMemberId->isVisible());
    struct Case {
        const char* typed;
        bool wrong;
        const char* discount;  // both boxes after Enter
    } cases[] = {
        {"X-9", true, "3"},
        {"", true, "3"},
        {"N-1", false, "3"},
        {" G-77 ", false, "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        w.txtFoodDis->setText("3");
        w.txtBeverageDis->setText("3");
        w.txtMembershipID->setFocus();
        w.txtMembershipID->clear();
        QTest::keyClicks(w.txtMembershipID, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtMembershipID, Qt::Key_Return);
        QApplication::processEvents();
        if (c.wrong) {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown()[0].text, "Wrong membership id...!!!");
            EXPECT_EQ(prompts.shown()[0].title, "Warning");
            EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
        }
        EXPECT_EQ(w.txtFoodDis->text(), c.discount);
        EXPECT_EQ(w.txtBeverageDis->text(), c.discount);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM AllResDiscountR"), 0);  // nothing written until OK
}

// A second K.O.T after a line was edited and another cancelled: the new line
// first, then the edited, then the cancelled one (so the kitchen hears of
// it), all three marked sent and the cancelled one kept out of the list.
// Course Edit with the filter at "ALL" stores "ALL"; with the filter box
// emptied neither the K.O.T nor Course Fire prints or marks a line; Course
// Fire trims the course typed and prints sent and cancelled lines alike.
TEST_F(FineDiningWindow, TheNextTicketTellsTheKitchenOfEditsAndCancelsAndCoursesGoAsTheBoxesSay)
{
    QMainWindow main;
    test::showWorkingArea(main);
    QStringList tickets;
    report::setPrintHandler([&tickets](const report::ReportDocument& d) {
        tickets << d.templateName + ": " + d.text().simplified();
        return true;
    });
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "2");
    QApplication::processEvents();
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    w.cmdSavetable->click();
    database().exec("UPDATE salesR SET Flug = 2 WHERE itemcode = 'F0002'");
    database().exec("UPDATE salesR SET Flug = 3, cancel = 'Y' WHERE itemcode = 'F0001'");
    OrderLine dessert = OrderTest::line("5", "D0001", "1", "100", bill, "FINE DINE(LUNCH)");
    dessert.waiter = "1";
    ASSERT_EQ(saveOrderLine(database(), fd(), dessert, clerk()).kind, OrderLineResult::Saved);
    auto lines = [this] {
        QStringList v;
        const RecordSet rs = database().query("SELECT itemcode, Flug, cancel, Course FROM salesR ORDER BY LineId");
        for (const RecordRow& r : rs.each())
            v << QStringList{r.text("itemcode"), r.text("Flug"), r.text("cancel"), r.text("Course")}.join('|');
        return v;
    };
    tickets.clear();
    w.cmdSavetable->click();
    ASSERT_EQ(tickets.size(), 2);
    for (const QString& t : tickets) {
        const qsizetype dessertAt = t.indexOf("Dessert"), riceAt = t.indexOf("Fried Rice"), curryAt = t.indexOf("Chicken Curry");
        EXPECT_TRUE(dessertAt >= 0 && dessertAt < riceAt && riceAt < curryAt) << t.toStdString();
        EXPECT_TRUE(t.contains("EDITED") && t.contains("CANCELLED")) << t.toStdString();
    }
    EXPECT_EQ(lines(), (QStringList{"F0001|9|Y|", "F0002|9|N|", "D0001|9|N|"}));

    w.cboCourse1->setCurrentIndex(0);
    emit w.cboCourse1->activated(0);
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        w.lstVwService->topLevelItem(i)->setCheckState(0, Qt::Checked);
    prompts.answer(ui::Answer::Ok);
    w.cmdCourseUpdate->click();
    EXPECT_EQ(lines(), (QStringList{"F0001|9|Y|", "F0002|9|N|ALL", "D0001|9|N|ALL"}));

    database().exec("UPDATE salesR SET Course = '2nd Course', Flug = CASE WHEN cancel = 'Y' THEN 3 ELSE 0 END");
    w.cboCourse1->setEditText(QString());
    w.cboCourse2->setEditText("2nd Course");
    tickets.clear();
    w.cmdSavetable->click();
    w.cmdCourseFire->click();
    EXPECT_TRUE(tickets.isEmpty());
    EXPECT_EQ(lines(), (QStringList{"F0001|3|Y|2nd Course", "F0002|0|N|2nd Course", "D0001|0|N|2nd Course"}));

    w.cboCourse1->setEditText("ALL");
    w.cboCourse2->setEditText(" 2nd Course ");
    w.cmdCourseFire->click();
    ASSERT_EQ(tickets.size(), 1);
    for (const char* dish : {"Chicken Curry", "Fried Rice", "Dessert"})
        EXPECT_TRUE(tickets.front().contains(QLatin1String(dish))) << dish;
    EXPECT_EQ(lines(), (QStringList{"F0001|3|Y|2nd Course", "F0002|0|N|2nd Course", "D0001|0|N|2nd Course"}));
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A multi payment's settled row as the cashier fills the split panel: each
// part in its own column (the cheque part in the void column, the
// complimentary part no part of what is received), the detail text naming
// the cash, company and card parts, no reason; the parts checked against the
// payable to the whole Taka (1000.40 taken by 1000, 1000.60 not) and an
// advance counted as received and linked to the bill.
TEST_F(FineDiningWindow, AMultiPaymentsSettledRowCarriesEachPartAndItsCheckIsToTheWholeTaka)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0117', 'CITY CHEQUE', 'BANK', NULL)");
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0136', 'CITY VISA', 'CREDIT CARD', 1.5)");
    struct Case {
        const char* name;
        const char* secondDish;  // the price of the second dish: the payable is 600 more
        const char *cash, *card, *cheque, *comp;
        bool advance;  // a booking's 200 linked to the bill
        // amount | fldCash fldCredit fldCard fldVoid fldComp | fldString | CancelReason; empty: refused
        const char* billed;
    };
    const Case cases[] = {
        {"cash and card on 1000.40", "400.40", "600", "400", "", "", false,
         "1000.4 | 600 0 400 0 0 | Cash: 600, Company:  :0, Credit Card: CITY VISA :400 | NULL"},
        {"cash and card on 1000.60", "400.60", "600", "400", "", "", false, ""},
        {"cash and a cheque", "400", "700", "", "300", "", false,
         "1000 | 700 0 0 300 0 | Cash: 700, Company:  :0, Credit Card:  :0 | NULL"},
        {"cash and a complimentary part", "400", "1000", "", "", "100", false,
         "1000 | 1000 0 0 0 100 | Cash: 1000, Company:  :0, Credit Card:  :0 | NULL"},
        {"the complimentary part short of the bill", "400", "900", "", "", "100", false, ""},
        {"cash after an advance", "400", "800", "", "", "", true,
         "800 | 800 0 0 0 0 | Cash: 800, Company:  :0, Credit Card:  :0 | NULL"},
    };
    int table = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++table;
        forms::unloadAll();  // a refused bill leaves its split panel filled
        OrderWindow& w = window();
        openTable(w, QString::number(table));
        order(w, "F0001", "1");
        order(w, "F0002", "1", c.secondDish);
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        recallAndPrint(w, QString::number(table), "0", "0");
        if (c.advance) {
            database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                            "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(?, ?, ?, ?, ?, 200, 'N', 'N', 'N')",
                            {table, QDate(2024, 3, 30), QDate(2024, 3, 30), QDate(2024, 3, 30), QString::number(table)});
            w.lblAdvId->setText(QString::number(table));
            w.lblAdvance->setText("200");
        }
        test::choosePayMode(w, "Multi Payment");
        w.txtCash->setText(c.cash);
        if (*c.card) {
            w.CheckCard->setChecked(true);
            w.cboCreditCard->setEditText("CITY VISA");
            w.txtCard->setText(c.card);
        }
        if (*c.cheque) {
            w.CheckBankCheque->setChecked(true);
            w.cboBankCheque->setEditText("CITY CHEQUE");
            w.txtCheque->setText(c.cheque);
        }
        w.txtComplementary->setText(c.comp);
        prompts.clear();
        w.cmdSave_Click();
        const RecordSet b = database().query("SELECT * FROM billR WHERE kotno = ?", {bill});
        if (!*c.billed) {
            EXPECT_EQ(prompts.texts(), QStringList{"Payable amount and receive amount are not same ...!!!"});
            EXPECT_EQ(prompts.shown().value(0).title, "Message");
            EXPECT_EQ(b.rowCount(), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ?", {QString::number(bill)}), 0);
            continue;
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
        ASSERT_EQ(b.rowCount(), 1);
        QStringList amounts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            amounts << b.money(col).toString();
        EXPECT_EQ(QStringList({b.money("amount").toString(), amounts.join(' '), b.text("fldString"),
                               b.isNull("CancelReason") ? QStringLiteral("NULL") : b.text("CancelReason")})
                      .join(" | "),
                  c.billed);
        EXPECT_EQ(b.text("chargeto"), "0");
        EXPECT_EQ(b.text("paymode"), "Multi Payment");
        EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ? AND AC_NO = 'HA0117' AND DR = 300",
                        {QString::number(bill)}),
                  *c.cheque ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = ? AND fldClose = 'Y' AND "
                        "fldCloseBy = 'CASHIER'",
                        {table}),
                  c.advance ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR WHERE kotno = ? AND fldAdvanceId = ? AND fldAdvPayment = 200",
                        {bill, table}),
                  c.advance ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    }
}


// A fine-dining line taken by its name: "Chi" typed lists Chicken Curry
// alone, Enter in the list takes its code and rate and hands the cursor to
// the quantity; 2 and Enter price it 1200 and propose KOT number 1 (the
// outlet's first bill), Enter past the remark to the KOT box. Left with the
// covers never typed, the line is refused ("Insert the (PAX)...!!!",
// "Warning") and the cursor goes to the covers; with them it is stored, the
// bill numbered 1 and its covers locked. A click on the stored line loads it
// for its edit, and leaving the KOT box then writes nothing: the cursor goes
// to "&Item Edit". Enter in the rate goes to the KOT box.
TEST_F(FineDiningWindow, ALineTakenByItsNameNeedsItsCoversAndAPickedLineWaitsForItsEdit)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = window();
    QApplication::processEvents();
    openTable(w, "5");
    w.txtPAX->clear();
    QApplication::processEvents();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    const auto at = [] { return QApplication::focusWidget(); };

    w.txtOrderItemName->setFocus();
    QTest::keyClicks(w.txtOrderItemName, "Chi");
    QApplication::processEvents();
    ASSERT_EQ(w.ListMenuRestaurant->count(), 1);
    EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
    w.ListMenuRestaurant->setFocus();
    QTest::keyClick(w.ListMenuRestaurant, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(at(), w.txtOredrQty);
    EXPECT_EQ(w.txtItemCode->text(), "F0001");
    EXPECT_EQ(w.txtOrderItemName->text(), "Chicken Curry");
    EXPECT_EQ(w.txtOrderRate->text(), "600");
    QTest::keyClicks(w.txtOredrQty, "2");
    QTest::keyClick(w.txtOredrQty, Qt::Key_Return);
    EXPECT_EQ(w.txtOrderTotalPrice->text(), "1200");
    EXPECT_EQ(w.txtOrderKotNo->text(), "1");
    QTest::keyClick(at(), Qt::Key_Return);
    ASSERT_EQ(at(), w.txtOrderKotNo);
    prompts.clear();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Insert the (PAX)...!!!");
    EXPECT_EQ(prompts.shown().front().title, "Warning");
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
    EXPECT_EQ(at(), w.txtPAX);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR"), 0);

    QTest::keyClicks(w.txtPAX, "2");
    w.txtOrderKotNo->setFocus();
    prompts.clear();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(test::storedRows(database(), "SELECT itemcode, kotno, quentity, totalprice, person, KotMain FROM salesR"),
              QStringList{"itemcode=F0001 | kotno=1 | quentity=2 | totalprice=1200 | person=2 | kotmain=1"});
    EXPECT_EQ(w.txtOrderBillNo->text(), "1");
    EXPECT_TRUE(w.txtPAX->isReadOnly());
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_EQ(at(), w.txtOrderItemName);

    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    test::clickRow(w.lstVwService, w.lstVwService->topLevelItem(0));
    QApplication::processEvents();
    EXPECT_EQ(at(), w.txtOredrQty);
    EXPECT_TRUE(w.cmdItemEdit->isEnabled());
    w.txtOrderKotNo->setFocus();
    prompts.clear();
    QTest::keyClick(w.txtOrderKotNo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(at(), w.cmdItemEdit);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR"), 1);

    w.txtOrderRate->setFocus();
    QTest::keyClick(w.txtOrderRate, Qt::Key_Return);
    EXPECT_EQ(at(), w.txtOrderKotNo);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}


// Fine dining's report form by its keys: its pickers on the business date,
// its item list every outlet's dishes. The bill number typed with blanks and
// Enter reaches "&Duplicate Bill" without pressing it; Space prints a running
// bill's refusal, then, once it is settled, its duplicate on the outlet's
// template with the header's figures whole, its room 0 as "0" and no pay
// mode. "&Last Date" moves the three pickers to the day before; "&Refresh"
// closes the form and opens the main restaurant's in its place.
TEST_F(FineDiningWindow, TheReportFormsDuplicateBillByItsKeysAndItsRefreshIntoTheRestaurantsForm)
{
    QMainWindow main;
    test::showWorkingArea(main);
    database().exec("INSERT INTO Menu(repid, repname, price, outlet, foodtype, kitchen) "
                    "VALUES('X0001', 'Zeta', 10, 'Bakery', 'FOOD', 'Oven')");
    OrderLine l = line("5", "F0001", "1", "600", 0, "FINE DINE(LUNCH)");
    const OrderLineResult open = saveOrderLine(database(), fd(), l, clerk());
    ASSERT_EQ(open.kind, OrderLineResult::Saved);
    database().exec("INSERT INTO tbldiscountR(kotno, totalcost, damount, service, tax, serp, taxp, gName, kotmain, "
                    "NewRoom, Company, time, fldAdvPayment, ttotal) VALUES(?, 1000.5, 0, 100, 165, '10', '15', "
                    "' MR X ', '3,5', 0, 'ACME', 'FINE DINE(LUNCH)', 0, 1265.5)",
                    {open.bill});
    database().exec("INSERT INTO billR(kotno, paymode, kotmain) VALUES(?, 'Cash', '3,5')", {open.bill});
    windows::open(QStringLiteral("frmRestReportR"));
    RestReportWindow* w = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == QLatin1String("frmRestReportR"))
            w = dynamic_cast<RestReportWindow*>(x);
    ASSERT_NE(w, nullptr);
    const QPointer<RestReportWindow> form(w);
    for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 30)) << d->objectName().toStdString();
    EXPECT_GE(w->cboItemName->findText("Zeta"), 0) << "every outlet's dishes";
    EXPECT_EQ(w->cboItemName->currentText(), "ALL");

    const QString typed = QStringLiteral(" %1 ").arg(open.bill);
    w->txtDuplicate->setFocus();
    QTest::keyClicks(w->txtDuplicate, typed);
    QTest::keyClick(w->txtDuplicate, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->cmdShow);
    EXPECT_TRUE(prompts.shown().isEmpty());
    QTest::keyClick(w->cmdShow, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Running bill can not be duplicate...!!");
    EXPECT_EQ(prompts.shown().front().title, "Message");
    EXPECT_TRUE(printed.isEmpty());

    database().exec("UPDATE salesR SET closer = 'Y', paid = 'Y'");
    prompts.clear();
    QTest::keyClick(w->cmdShow, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_R.rpt");
    EXPECT_EQ(r.destination, report::Destination::Preview);
    EXPECT_EQ(r.params, Params{QString::number(open.bill)});
    for (const auto& [formula, value] : std::vector<std::pair<const char*, const char*>>{
             {"forRestaurentName", "Velmor Bill"}, {"forGuestName", "MR X"}, {"forTotal", "1001"},
             {"forDiscount", "0"}, {"forServiceCharge", "10"}, {"forVat", "15"}, {"forKotMain", "3,5"},
             {"forTotalServiceCharge", "100"}, {"forGovtTax", "165"}, {"forPromotion", "0"}, {"forRoomNo", "0"},
             {"forCompany", "ACME"}, {"forBuffetMenu", ""}, {"forDuplicate", "Duplicate Bill"}})
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(formula)), value) << formula;
    bool payModeGiven = true;
    report::formulaValue(r.formulas, QStringLiteral("forPayMode"), &payModeGiven);
    EXPECT_FALSE(payModeGiven);

    QTest::mouseClick(w->cmdLastDate, Qt::LeftButton);
    for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
        EXPECT_EQ(d->date(), QDate(2024, 3, 29)) << d->objectName().toStdString();
    QTest::mouseClick(w->cmdRefresh, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(!form || !form->isVisible());
    EXPECT_NE(forms::findInstance(std::type_index(typeid(frmRestReport))), nullptr);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}
