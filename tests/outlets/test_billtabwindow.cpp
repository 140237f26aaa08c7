// The bill tab of every outlet's order window as the cashier drives it,
// each outlet a column: a bill whose net keeps poisa at an outlet of whole
// Taka shown and received for the one figure it was priced at, in cash and
// to a room; "&Process" showing the payable, so a bill never previewed is
// received; and the KOT list a settled bill stores being its own lines',
// whichever bill was previewed last.

#include "orderfixture.h"

#include "outlets/windows/frmrestppaymode.h"
#include "support/billtabruns.h"
#include "desktop/entry.h"
#include "desktop/windowinstance.h"
#include "desktop/reportlaunch.h"
#include "outlets/billstate.h"
#include "outlets/billtab.h"
#include "outlets/outletkeys.h"
#include "pos/paymodes.h"
#include "pos/settlement.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

}  // namespace

class BillTab : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    const Outlet& outlet() const { return outletOf(GetParam()); }

    OrderWindow& window()
    {
        windows::open(outlet().orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(outlet())));
        if (!w)
            throw std::logic_error("the outlet's order window did not open");
        return *w;
    }

    // A line of the outlet's first order type, on its kitchen ticket.
    qint64 order(const QString& table, const QString& price, const QString& kot = "12", qint64 bill = 0)
    {
        OrderLine l = line(table, "F0001", "1", price, bill, outlet().orderTypes.value(0));
        l.kotNo = kot;
        const OrderLineResult r = saveOrderLine(database(), outlet(), l, clerk());
        EXPECT_EQ(r.kind, OrderLineResult::Saved);
        return r.bill;
    }

    // The cashier's path: the bill recalled and "&Process"ed.
    void recallAndProcess(OrderWindow& w, const QString& table)
    {
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(table);
        w.txtPrTableNo_KeyPress();
        if (w.cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);  // no room to select
        w.cmdOk_Click();
    }

    // ... then priced at the percentages typed and printed as a guest bill.
    void recallAndPrint(OrderWindow& w, const QString& table, const QString& ser, const QString& vat)
    {
        recallAndProcess(w, table);
        w.cmdBillPrintDont_Click();
        w.txtService->setText(ser);
        w.cmdService_Click();
        w.txtVAT->setText(vat);
        w.cmdVAT_Click();
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
    }

    // The window in front with the keyboard, as the cashier has it.
    static void inFront(OrderWindow& w) { test::orderWindowOnBillTabInFront(w); }
    // The window in front, the table's bill recalled and processed.
    OrderWindow& processedInFront(const QString& table)
    {
        OrderWindow& w = window();
        inFront(w);
        recallAndProcess(w, table);
        return w;
    }
    // ... and printed with neither service charge nor VAT.
    OrderWindow& printedInFront(const QString& table)
    {
        OrderWindow& w = window();
        inFront(w);
        recallAndPrint(w, table, "0", "0");
        return w;
    }

    // The charge-to put in as the outlet's box takes it: typed, or picked
    // from a drop-down list. False where the list has no such entry.
    static bool putChargeTo(OrderWindow& w, const QString& text)
    {
        if (w.cbocharge->isEditable()) {
            w.cbocharge->setEditText(text);
            return true;
        }
        w.cbocharge->setCurrentIndex(w.cbocharge->findText(text));
        return w.cbocharge->currentIndex() >= 0;
    }

    void payBy(OrderWindow& w, const QString& mode, const QString& chargeTo = {})
    {
        w.cboPay->setCurrentText(mode);
        w.cboPay_KeyPress();
        if (!chargeTo.isEmpty()) {
            EXPECT_TRUE(putChargeTo(w, chargeTo)) << chargeTo.toStdString();
            w.cbocharge_LostFocus();
        }
        w.cmdSave_Click();
    }

    Money settledAmount(qint64 bill)
    {
        return money(QStringLiteral("SELECT amount FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable), {bill});
    }
    int settledRows(qint64 bill)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable), {bill});
    }
};

// ---- a payable with poisa at an outlet of whole Taka

using WholeTakaBillTab = BillTab;

// 999.5 at 10 % and 15 %: service 100 (99.95), VAT 165 (164.925), payable
// 1264.5, the net's poisa kept. The box shows that figure, the settlement
// compares it, the receipt, the settled row and the folio take it.
TEST_P(WholeTakaBillTab, ABillWithPoisaIsShownAndReceivedAtTheFigureItWasPricedAt)
{
    inHouse(205);
    struct Case {
        const char* name;
        const char* table;
        const char* mode;
        const char* chargeTo;
    };
    for (const Case& c : {Case{"cash", "5", "Cash", ""}, Case{"to a room", "6", "Room Transfer", "205"}}) {
        SCOPED_TRACE(c.name);
        const qint64 bill = order(c.table, "999.5");
        OrderWindow& w = window();
        recallAndPrint(w, c.table, "10", "15");
        EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(100));
        EXPECT_EQ(w.bill().BillVatAmt, Money::fromTaka(165));
        EXPECT_EQ(w.txtnet->text(), "1264.5");
        EXPECT_EQ(w.txtAmount->text(), "1264.5");
        prompts.clear();
        payBy(w, c.mode, c.chargeTo);
        EXPECT_TRUE(prompts.texts().filter("preview it again").isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(prompts.texts().filter("whole balance").isEmpty());
        ASSERT_EQ(settledRows(bill), 1);
        EXPECT_EQ(settledAmount(bill), *Money::parse("1264.5"));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N'")
                            .arg(outlet().orders.linesTable),
                        {bill}),
                  0);
        if (QLatin1String(c.mode) == QLatin1String("Cash")) {
            EXPECT_EQ(money("SELECT Taka FROM tblMoneyReceipt"), *Money::parse("1264.5"));
        } else {
            const RecordSet s1 = database().query("SELECT ammount, service, tax FROM s1 WHERE roomno = 205 AND sel = ?",
                                                  {QString::number(bill)});
            ASSERT_EQ(s1.rowCount(), 1);
            EXPECT_EQ(s1.money("ammount"), *Money::parse("999.5"));
            EXPECT_EQ(s1.money("service"), Money::fromTaka(100));
            EXPECT_EQ(s1.money("tax"), Money::fromTaka(165));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, WholeTakaBillTab,
                         ::testing::Values(QStringLiteral("bakery"), QStringLiteral("finedining"),
                                           QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- every outlet's bill tab

// "&Process" prices the bill: its payable stands in the boxes and the bill
// is received without a preview.
TEST_P(BillTab, ProcessShowsThePayableAndABillNeverPreviewedIsReceived)
{
    const qint64 bill = order("5", "1000");
    OrderWindow& w = window();
    recallAndProcess(w, "5");
    const Money payable = w.bill().BillGrandTotal;
    EXPECT_GE(payable, Money::fromTaka(1000));
    EXPECT_EQ(w.txtnet->text(), formatBillAmount(outlet(), payable));
    EXPECT_EQ(w.txtAmount->text(), formatBillAmount(outlet(), payable));
    prompts.clear();
    payBy(w, "Cash");
    EXPECT_TRUE(prompts.texts().filter("above 0").isEmpty()) << prompts.texts().join(" | ").toStdString();
    ASSERT_EQ(settledRows(bill), 1);
    EXPECT_EQ(settledAmount(bill), payable);
}

// A bill received after "&Process" alone, never previewed nor printed, is
// counted as it was charged: it takes the header a preview would have
// written, so the desk's posting view carries its service charge and VAT
// (they read 0 and 0 without it).
// "Don't Add", then each rate typed and taken by its button: the Net Amount
// and the Amount show the bill at the rates taken at once, before Process
// or a preview prices it again, and a bill received then is received for
// that figure.
TEST_P(BillTab, TheRatesSerAndVatTakeShowInTheNetAtOnce)
{
    const qint64 bill = order("5", "1000");
    OrderWindow& w = window();
    recallAndProcess(w, "5");
    w.cmdBillPrintDont_Click();
    struct Step {
        const char* what;
        QLineEdit* box;
        void (OrderWindow::*take)();
        const char* rate;
        qint64 net;  // 1000 at 10 % service, then 15 % VAT on it
    };
    const Step steps[] = {{"Ser.", w.txtService, &OrderWindow::cmdService_Click, "10", 1100},
                          {"VAT", w.txtVAT, &OrderWindow::cmdVAT_Click, "15", 1265}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.box->setText(QString::fromLatin1(st.rate));
        (w.*st.take)();
        EXPECT_EQ(w.txtnet->text(), formatBillAmount(outlet(), Money::fromTaka(st.net)));
        EXPECT_EQ(w.txtAmount->text(), formatBillAmount(outlet(), Money::fromTaka(st.net)));
    }
    prompts.clear();
    payBy(w, "Cash");
    ASSERT_EQ(settledRows(bill), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(settledAmount(bill), Money::fromTaka(1265));
}

TEST_P(BillTab, ABillReceivedWithoutAPreviewPostsItsServiceChargeAndVat)
{
    const qint64 bill = order("5", "1000");
    OrderWindow& w = window();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    // 10 % and 15 % as the cashier types them where the bill takes them
    // typed; the other desks' rates are their setup's.
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    database().exec("UPDATE tblSetp SET service = 10, tax = 15");
    w.txtService->setText("10");
    w.cmdService_Click();
    w.txtVAT->setText("15");
    w.cmdVAT_Click();
    if (w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    const BillState priced = w.bill();
    ASSERT_GT(priced.BillServiceAmt, Money());
    ASSERT_GT(priced.BillVatAmt, Money());
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {bill}), 0);
    payBy(w, "Cash");
    ASSERT_EQ(settledRows(bill), 1) << prompts.texts().join(" | ").toStdString();
    const pos::Reports& r = *outlet().reports;
    const QString view = r.postingView;
    const RecordSet posted =
        database().query(QStringLiteral("SELECT service, tax, ammount FROM %1 WHERE itemid = ?").arg(view), {bill});
    ASSERT_EQ(posted.rowCount(), 1);
    EXPECT_EQ(posted.money("service"), priced.BillServiceAmt);
    EXPECT_EQ(posted.money("tax"), priced.BillVatAmt);
    EXPECT_EQ(posted.money("ammount"), priced.BillNet);
    // The header is the preview's (not a print's), with the bill's payable.
    const RecordSet head = database().query(
        QStringLiteral("SELECT fldPrint, ttotal FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {bill});
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.integer("fldPrint"), 0);
    EXPECT_EQ(head.money("ttotal"), priced.BillGrandTotal);
}

// A bill whose every line was cancelled after it was recalled (by data no
// window of this program writes: its last line cannot be cancelled) is no
// bill received: "&Process" and the print say what it is, and write nothing.
TEST_P(BillTab, ABillWithNoLiveLineIsRefusedNamingTheCause)
{
    const qint64 bill = order("5", "1000");
    for (const char* button : {"cmdOk", "cmdBillPrint"}) {
        SCOPED_TRACE(button);
        database().exec(QStringLiteral("UPDATE %1 SET cancel = 'N' WHERE kotno = ?").arg(outlet().orders.linesTable), {bill});
        OrderWindow& w = window();
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText("5");
        w.txtPrTableNo_KeyPress();
        if (w.cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);
        if (QLatin1String(button) == QLatin1String("cmdBillPrint"))
            w.cmdOk_Click();
        database().exec(QStringLiteral("UPDATE %1 SET cancel = 'Y' WHERE kotno = ?").arg(outlet().orders.linesTable), {bill});
        prompts.clear();
        if (QLatin1String(button) == QLatin1String("cmdOk")) {
            w.cmdOk_Click();
        } else {
            test::answerPayModeDialog(prompts);
            w.cmdBillPrint_Click();
        }
        EXPECT_TRUE(prompts.texts().contains(noLiveLineText())) << prompts.texts().join(" | ").toStdString();
        EXPECT_FALSE(prompts.texts().contains("This bill already receive ...!!"));
        EXPECT_EQ(settledRows(bill), 0);
    }
}

// Two bills previewed one after the other, then the first received: it
// stores its own KOT list (each number once, in order), and its ledger rows
// carry it; the second too, received after the window was refreshed.
TEST_P(BillTab, ASettledBillStoresTheKotListOfItsOwnLines)
{
    const qint64 seven = order("5", "600", "7");
    // Two more lines on it, KOTs 3 and 7 again.
    for (const auto& [item, kot] : {std::pair{"F0002", "3"}, std::pair{"B0001", "7"}}) {
        OrderLine l = line("5", item, "1", "100", seven, outlet().orderTypes.value(0));
        l.kotNo = kot;
        ASSERT_EQ(saveOrderLine(database(), outlet(), l, clerk()).kind, OrderLineResult::Saved) << item;
    }
    const qint64 five = order("6", "400", "5");
    OrderWindow& w = window();
    recallAndPrint(w, "5", "0", "0");
    recallAndPrint(w, "6", "0", "0");
    // The first bill recalled again and received in cash.
    recallAndProcess(w, "5");
    payBy(w, "Cash");
    ASSERT_EQ(settledRows(seven), 1);
    EXPECT_EQ(database().scalar(QStringLiteral("SELECT kotmain FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable),
                                {seven})
                  .toString(),
              "3,7");
    // The other on an account, whose row's REF is the KOT list.
    ASSERT_TRUE(pos::payModeRule(outlet(), "M-Banking"));
    recallAndProcess(w, "6");
    payBy(w, "M-Banking", "BKASH");
    ASSERT_EQ(settledRows(five), 1);
    EXPECT_EQ(database().scalar(QStringLiteral("SELECT kotmain FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable),
                                {five})
                  .toString(),
              "5");
    EXPECT_EQ(database().scalar("SELECT REF FROM city WHERE AC_NO = 'HA0116' AND BILL_NO = ?", {QString::number(five)})
                  .toString(),
              "5");
}

// The bill tab's Terminal box shows each order type with its meal whole
// ("RESTAURANT(LUNCH)", not "TAURANT(LUNCH)"), and its Guest Name a guest's
// title and names, as the order tab's box does.
TEST_P(BillTab, TheTerminalAndGuestNameBoxesShowTheirTextsWhole)
{
    OrderWindow& w = window();
    QWidget* shown = w.window();
    shown->resize(1000, 600);
    shown->show();
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
    QStringList texts = outlet().orderTypes;
    if (outlet().mealChooser)
        for (const QString& type : outlet().orderTypes)
            for (const QString& meal : mealPeriods())
                texts << orderTypeText(type, meal);
    auto room = [](const QLineEdit* box) {
        const QMargins m = box->textMargins();
        return box->contentsRect().width() - m.left() - m.right() - 4;
    };
    QStringList cut;
    for (const auto& [box, list] : {std::pair{w.txtTime, texts},
                                    std::pair{w.txtGuestName, QStringList{"MRS.  NUSRAT JAHAN  CHOWDHURY"}}})
        for (const QString& text : list) {
            const int needs = QFontMetrics(box->font()).horizontalAdvance(text);
            if (needs > room(box) + 1)
                cut << QStringLiteral("%1 \"%2\" needs %3 px, shows %4").arg(box->objectName(), text).arg(needs).arg(room(box));
        }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The Service % and VAT % boxes show what the recalled bill charges: the
// desk's rates where the desk takes them from a setup (the bakery's outlet
// setup, fine dining's and the pool bar's front-office rates), 0 where they
// are typed on the bill (the restaurant's and the bar's tables), and a room
// order's stay's percentages; the bill is priced at what the boxes show.
// The window opens with the desk's rates in the boxes, before any recall.
TEST_P(BillTab, TheServiceAndVatBoxesShowWhatTheBillCharges)
{
    database().exec("UPDATE srt2 SET service = 10, tax = 15");
    database().exec("UPDATE tblSetp SET service = 10, tax = 15");
    const bool typedOnTheBill = GetParam() == "restaurant" || GetParam() == "bar";
    {
        OrderWindow& opened = window();
        EXPECT_EQ(opened.txtService->text(), typedOnTheBill ? "0" : "10");
        EXPECT_EQ(opened.txtVAT->text(), typedOnTheBill ? "0" : "15");
    }
    struct Case {
        const char* name;
        QString table;
        QString service, vat;
    };
    std::vector<Case> cases{{"a table", "5", typedOnTheBill ? "0" : "10", typedOnTheBill ? "0" : "15"}};
    if (outlet().roomBox) {
        test::StaySpec s;
        s.room = 205;
        s.service = 5;
        s.tax = 7.5_tk;
        test::addRoom(database(), {.no = 205});
        test::addStay(database(), s);
        cases.push_back({"a room order", "R205", "5", "7.5"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order(c.table, "1000");
        OrderWindow& w = window();
        recallAndProcess(w, c.table);
        EXPECT_EQ(w.txtService->text(), c.service);
        EXPECT_EQ(w.txtVAT->text(), c.vat);
        // 1000 at the percentages shown, exact at every desk's rounding.
        EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(1000).times(*Money::parse(c.service)).times(1, 100));
        EXPECT_EQ(w.bill().SerPercent, *Money::parse(c.service));
        EXPECT_EQ(w.bill().VatPercent, *Money::parse(c.vat));
    }
}

// ---- what the outlets' bill tabs do differently, each outlet a row

// The bill item list's headings.
TEST_P(BillTab, TheItemListHasTheOutletsHeadings)
{
    const QStringList restaurant = {"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #", "PAX",
                                    "KOT #", "Date", "Time", "Waiter", "Terminal", "User Id"};
    const QStringList ownTab = {"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #", "Bill #",
                                "KOT #", "Date", "Time", "Waiter", "PAX", "User Id"};
    const std::map<QString, QStringList> expected = {{"restaurant", restaurant}, {"bakery", ownTab},
                                                     {"bar", restaurant},        {"finedining", restaurant},
                                                     {"poolbar", ownTab}};
    OrderWindow& w = window();
    QStringList shown;
    for (int i = 0; i < w.lstVwItem->columnCount(); ++i)
        shown << w.lstVwItem->headerItem()->text(i);
    EXPECT_EQ(shown, expected.at(GetParam()));
}

// "Don't Add" and "&Ser.": where the focus goes, and whether "&Process" is
// offered again.
TEST_P(BillTab, DontAddAndServiceMoveTheFocusAsTheOutletsTabDoes)
{
    struct Expected {
        bool processAgain;
        const char *afterDontAdd, *afterService;
    };
    const Expected restaurant{true, "cmdOk", "cmdVAT"}, others{false, "txtService", "txtVAT"};
    const std::map<QString, Expected> expected = {{"restaurant", restaurant}, {"bakery", others}, {"bar", others},
                                                  {"finedining", others},     {"poolbar", others}};
    const Expected& e = expected.at(GetParam());
    order("5", "1000");
    OrderWindow& w = processedInFront("5");
    ASSERT_FALSE(w.cmdOk->isEnabled());
    w.cmdBillPrintDont->click();
    QApplication::processEvents();
    EXPECT_EQ(w.cmdOk->isEnabled(), e.processAgain);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), e.afterDontAdd);
    w.txtService->setText("10");
    w.cmdService->click();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), e.afterService);
    EXPECT_EQ(w.bill().SerPercent, Money::fromTaka(10));
}

// The diner's room typed into its box: the main restaurant looks it up once
// three characters are in (its company and guests fill their boxes); the
// others only when it is picked from the list.
TEST_P(BillTab, ATypedDinersRoomIsLookedUpWhereTheOutletsTabDoesSo)
{
    if (!outlet().roomBox || !outlet().billTab.processOffersRoom)
        GTEST_SKIP() << "Process leaves the desk's diner's room list as the recall left it";
    const std::map<QString, bool> looksUp = {
        {"restaurant", true}, {"bakery", false}, {"finedining", false}, {"poolbar", false}};
    test::addRoom(database(), {.no = 101});
    test::StaySpec stay;
    stay.company = "ACME TRAVELS";
    test::addStay(database(), stay);
    order("5", "1000");
    OrderWindow& w = processedInFront("5");
    w.cboRoomNo->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget() == w.cboRoomNo || QApplication::focusWidget() == w.cboRoomNo->lineEdit());
    QTest::keyClicks(QApplication::focusWidget(), "101");
    QApplication::processEvents();
    EXPECT_EQ(w.cboRoomNo->currentText(), "101");
    const bool filled = looksUp.at(GetParam());
    EXPECT_EQ(w.txtGuestName->text(), filled ? "MR.  JOHN  SMITH" : "");
    EXPECT_EQ(w.cboCompany->currentText(), filled ? "ACME TRAVELS" : "");
}

// A bill of 1000 in food and 300 in drinks loaded by the table's number
// and Enter shows the food total its bill procedure priced, never printed
// (not "0") and printed (not the header's gross of both): a discount amount
// typed next is a share of the food.
TEST_P(BillTab, ALoadShowsTheFoodTotalAndADiscountAmountIsAShareOfIt)
{
    const qint64 bill = order("5", "1000");
    saveOrderLine(database(), outlet(), line("5", "B0001", "1", "300", bill, outlet().orderTypes.value(0)), clerk());
    OrderWindow& w = window();
    inFront(w);
    auto loadByKeys = [&w] {
        w.txtPrTableNo->setFocus();
        w.txtPrTableNo->clear();
        QTest::keyClicks(w.txtPrTableNo, "5");
        QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
        QApplication::processEvents();
    };
    loadByKeys();
    ASSERT_EQ(w.txtPrBillno->text(), QString::number(bill));
    EXPECT_EQ(Money::parse(w.txtTotalPrice->text()), Money::fromTaka(1000)) << w.txtTotalPrice->text().toStdString();
    if (!outlet().bills.discountOfPayable) {
        w.txtPeskDis->setFocus();
        QTest::keyClicks(w.txtPeskDis, "100");
        QTest::keyClick(w.txtPeskDis, Qt::Key_Return);
        EXPECT_EQ(Money::parse(w.txtFoodDis->text()), Money::fromTaka(10)) << w.txtFoodDis->text().toStdString();
        w.txtFoodDis->setText("0");
    }
    recallAndPrint(w, "5", "0", "0");
    ASSERT_EQ(money(QStringLiteral("SELECT gtotal FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {bill}),
              Money::fromTaka(1300));
    loadByKeys();
    EXPECT_EQ(Money::parse(w.txtTotalPrice->text()), Money::fromTaka(1000)) << w.txtTotalPrice->text().toStdString();
}

// A discount amount typed wrongly and Enter: the cashier is told once, in
// the box's words, and stays in the box; the discount percentages keep what
// they showed.
TEST_P(BillTab, AWrongDiscountAmountAtEnterIsRefusedOnceAndTheCashierStaysInTheBox)
{
    order("5", "1000");
    OrderWindow& w = window();
    inFront(w);
    w.txtPrTableNo->setFocus();
    QTest::keyClicks(w.txtPrTableNo, "5");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(w.txtPrBillno->text().isEmpty());
    for (const char* typed : {"12abc", "abc", "-5", "1.234"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        w.txtFoodDis->setText("3");
        w.txtBeverageDis->setText("4");
        w.txtPeskDis->setFocus();
        w.txtPeskDis->selectAll();
        QTest::keyClicks(w.txtPeskDis, QString::fromLatin1(typed));
        QTest::keyClick(w.txtPeskDis, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join('|').toStdString();
        EXPECT_TRUE(prompts.shown()[0].text.startsWith("Discount Amount ")) << prompts.lastText().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.txtPeskDis);
        EXPECT_EQ(w.txtPeskDis->text(), QString::fromLatin1(typed));
        EXPECT_EQ(w.txtFoodDis->text(), "3");
        EXPECT_EQ(w.txtBeverageDis->text(), "4");
    }
}

// A printed bill that named the diner's room and a guest typed over the
// room's: loaded again, the room is set as the cashier sets it, so where
// the desk looks a room up as it is set, the stay names the guest and the
// company afresh; elsewhere the bill's own stay.
TEST_P(BillTab, ARecalledDinersRoomIsLookedUpAsItIsSetWhereTheOutletsTabDoesSo)
{
    if (!outlet().roomBox || !outlet().billTab.processOffersRoom)
        GTEST_SKIP() << "Process leaves the desk's diner's room list as the recall left it";
    const std::map<QString, bool> looksUp = {
        {"restaurant", true}, {"bakery", false}, {"finedining", false}, {"poolbar", false}};
    test::addRoom(database(), {.no = 101});
    test::StaySpec stay;
    stay.company = "ACME TRAVELS";
    test::addStay(database(), stay);
    const qint64 bill = order("5", "1000");
    OrderWindow& w = processedInFront("5");
    w.cboRoomNo->setEditText("101");
    w.txtGuestName->setText("MR X");
    w.cboCompany->setEditText("WALK IN");
    w.cmdBillPrintDont_Click();
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND gName = 'MR X' AND NewRoom = 101")
                        .arg(outlet().bills.headerTable),
                    {bill}),
              1);
    // Another bill loaded between, then this one again.
    order("6", "500");
    w.txtPrTableNo->setText("6");
    w.txtPrTableNo_KeyPress();
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.cboRoomNo->currentText(), "101");
    const bool afresh = looksUp.at(GetParam());
    EXPECT_EQ(w.txtGuestName->text(), afresh ? QStringLiteral("MR.  JOHN  SMITH") : QStringLiteral("MR X"));
    EXPECT_EQ(w.cboCompany->currentText(), afresh ? QStringLiteral("ACME TRAVELS") : QStringLiteral("WALK IN"));
}

// "Credit" set up, a company picked in Charge To and Enter readying "&Bill
// Receive"; then "Credit" picked again from the pay-mode list: the pick
// closes "&Bill Receive" again, and leaving the list sets the tab up afresh
// with the first company chosen, which waits for Enter in Charge To before
// the bill can be received (open, the bill would go to a company the
// cashier never confirmed).
TEST_P(BillTab, APayModePickedAgainFromTheListClosesBillReceiveUntilItsChargeToIsConfirmed)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES('HA0201', 'BETA LTD')");
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    if (w.cboPay->findText("Credit") < 0)
        GTEST_SKIP() << "the desk offers no company credit";
    QApplication::processEvents();
    auto pickFromList = [](QComboBox* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        box->showPopup();
        QApplication::processEvents();
        box->view()->setCurrentIndex(box->model()->index(box->findText(text), 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->view(), &enter);
        QApplication::processEvents();
    };
    auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    };
    prompts.clear();
    pickFromList(w.cboPay, "Credit");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.cbocharge);
    pickFromList(w.cbocharge, "BETA LTD");
    press(Qt::Key_Return);
    ASSERT_TRUE(w.cmdSave->isEnabled());
    ASSERT_EQ(w.cbocharge->currentText(), "BETA LTD");

    pickFromList(w.cboPay, "Credit");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    press(Qt::Key_Tab);
    EXPECT_EQ(w.cbocharge->currentText(), "ACME LTD");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cbocharge);
    press(Qt::Key_Return);
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The tools each outlet's window shows: "&Membership", the course filter
// with Course Edit and Course Fire, the diner's room box and "Open Code".
TEST_P(BillTab, TheWindowShowsTheOutletsTools)
{
    struct Expected {
        bool membership, courses, room, openCode;
    };
    const std::map<QString, Expected> expected = {
        {"restaurant", {true, true, true, true}},   {"bakery", {false, false, true, false}},
        {"bar", {false, false, true, false}},        {"finedining", {true, true, true, false}},
        {"poolbar", {true, true, true, false}},
    };
    const Expected& e = expected.at(GetParam());
    OrderWindow& w = window();
    EXPECT_EQ(!w.cmdMembershipID->isHidden(), e.membership);
    for (QWidget* course : std::initializer_list<QWidget*>{w.cboCourse1, w.cmdCourseUpdate, w.cmdCourseFire}) {
        SCOPED_TRACE(course->objectName().toStdString());
        EXPECT_EQ(!course->isHidden(), e.courses);
    }
    EXPECT_EQ(!w.cboRoomNo->isHidden(), e.room);
    EXPECT_EQ(!w.cmdOpenCode->isHidden(), e.openCode);
}

// The pay-mode dialog before the print, choices by hand on a bill of 1000 at
// 10 % service and 15 % VAT: OK at once prints a guest bill (service 100,
// VAT 165); Staff Sales then House Use prints a house-use bill (no service,
// no VAT) with the staff's 50 % food discount stored; Staff Sales then Close
// prints nothing and leaves the 50 % in the food box, "&Process" ready.
TEST_P(BillTab, ThePayModeDialogsChoicesReachTheBillAsPicked)
{
    struct Case {
        const char* name;
        const char* table;
        std::vector<const char*> clicks;
        bool ok;
        bool printed;
        qint64 service;
        qint64 vat;
        const char* food;
    };
    const Case cases[] = {
        {"OK at once", "5", {}, true, true, 100, 165, "0"},
        {"Staff Sales then House Use", "6", {"Option5", "Option2"}, true, true, 0, 0, "50"},
        {"Staff Sales then Close", "7", {"Option5"}, false, false, 0, 0, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 bill = order(c.table, "1000");
        OrderWindow& w = window();
        recallAndProcess(w, c.table);
        w.cmdBillPrintDont_Click();
        w.txtService->setText("10");
        w.cmdService_Click();
        w.txtVAT->setText("15");
        w.cmdVAT_Click();
        prompts.onDialog([&c](QDialog& d) {
            auto& p = dynamic_cast<frmRestpPaymode&>(d);
            for (const char* name : c.clicks)
                p.findChild<QRadioButton*>(QString::fromLatin1(name))->click();
            (c.ok ? p.cmdOk : p.cmdClose)->click();
            return d.result();
        });
        w.cmdBillPrint_Click();
        const QString header = outlet().bills.headerTable;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(header), {bill}), c.printed ? 1 : 0);
        if (c.printed) {
            EXPECT_EQ(money(QStringLiteral("SELECT service FROM %1 WHERE kotno = ?").arg(header), {bill}),
                      Money::fromTaka(c.service));
            EXPECT_EQ(money(QStringLiteral("SELECT tax FROM %1 WHERE kotno = ?").arg(header), {bill}),
                      Money::fromTaka(c.vat));
            EXPECT_EQ(money(QStringLiteral("SELECT Food FROM %1 WHERE kotno = ?").arg(outlet().bills.discountTable),
                            {bill}),
                      Money::fromTaka(QString::fromLatin1(c.food).toLongLong()));
        } else {
            EXPECT_EQ(w.txtFoodDis->text(), c.food);
            EXPECT_TRUE(w.cmdOk->isEnabled());
        }
        w.cmdRef_Click();
    }
}

// Keys never go into a box the cashier cannot see: a pay mode picked after
// Multi Payment hides the multi payment's boxes with the keyboard in its
// company list, and the keyboard goes where the mode's set-up goes ("Cash":
// "&Bill Receive"); a box of the hidden frame given the focus by the window
// hands it to the pay mode.
TEST_P(BillTab, AHiddenMultiPaymentBoxNeverKeepsTheKeyboard)
{
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    QApplication::processEvents();
    const auto inPayMode = [&w](const QWidget* f) { return f == w.cboPay || (f && w.cboPay->isAncestorOf(f)); };
    w.cboPay->setCurrentText("Multi Payment");
    w.cboPay_KeyPress();
    QApplication::processEvents();
    ASSERT_FALSE(w.fremMultiPayment->isHidden());
    QTest::mouseClick(w.CheckCompany, Qt::LeftButton, {}, QPoint(4, w.CheckCompany->height() / 2));
    w.cboComCredit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w.cboComCredit->hasFocus());
    const QString company = w.cboComCredit->currentText();

    w.cboPay->setCurrentText("Cash");
    w.cboPay_KeyPress();
    QApplication::processEvents();
    EXPECT_TRUE(w.fremMultiPayment->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdSave);

    w.cboComCredit->setFocus();
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
    EXPECT_TRUE(inPayMode(f)) << f->objectName().toStdString();
    QTest::keyClicks(f, "QQ");
    QApplication::processEvents();
    EXPECT_EQ(w.cboComCredit->currentText(), company);
}

// The multi payment's account lists start with nothing chosen: a part the
// cashier never ticks names no account in the settled row's breakdown (the
// lists' first accounts, chosen by the window, stood there for parts never
// paid). A tick chooses its list's first account where the outlet's form
// does; elsewhere the cashier picks it.
TEST_P(BillTab, AMultiPaymentsBreakdownNamesOnlyTheAccountsOfItsTickedParts)
{
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    QApplication::processEvents();
    w.cboPay->setCurrentText("Multi Payment");
    w.cboPay_KeyPress();
    QApplication::processEvents();
    ASSERT_FALSE(w.fremMultiPayment->isHidden());
    ASSERT_GT(w.cboComCredit->count(), 0);
    ASSERT_GT(w.cboCreditCard->count(), 0);
    for (QComboBox* list : {w.cboCreditCard, w.cboComCredit, w.cboBankCheque})
        EXPECT_EQ(list->currentText(), QString()) << list->objectName().toStdString();
    const QString payable = w.txtAmount->text();
    const Money whole = *Money::parse(payable);
    QTest::keyClicks(w.txtCash, (whole - Money::fromTaka(700)).toString());
    QTest::mouseClick(w.CheckCard, Qt::LeftButton, {}, QPoint(4, w.CheckCard->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.txtCard);
    if (!outlet().billTab.partTickPicksAccount)
        w.cboCreditCard->setCurrentIndex(w.cboCreditCard->findText("EBL MASTER"));
    EXPECT_EQ(w.cboCreditCard->currentText(), "EBL MASTER");
    QTest::keyClicks(w.txtCard, "700");
    w.cmdSave->setEnabled(true);
    w.cmdSave_Click();
    ASSERT_EQ(settledRows(bill), 1) << prompts.texts().join(" | ").toStdString();
    const QString breakdown = hotel::variantText(
        database().scalar(QStringLiteral("SELECT fldString FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable), {bill}));
    EXPECT_TRUE(breakdown.contains("EBL MASTER")) << breakdown.toStdString();
    for (const char* never : {"ACME LTD", "BKASH"})
        EXPECT_FALSE(breakdown.contains(QLatin1String(never))) << breakdown.toStdString();
}

// A pay mode typed and confirmed with Enter, with the keys a cashier
// presses: "&Bill Receive" is ready and has the focus, and Space on it
// receives the bill.
TEST_P(BillTab, APayModeTypedAndConfirmedWithEnterLeavesBillReceiveReady)
{
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(w.cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.cboPay);
    QTest::keyClicks(QApplication::focusWidget(), "Cash");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.cboPay->currentText(), "Cash");
    EXPECT_TRUE(w.cmdSave->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(w.cmdSave, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(settledRows(bill), 1);
}

// A card account typed into Charge To is not checked on leaving the box:
// "&Bill Receive" is ready, and its save refuses a name the ledger lacks in
// the box's words, settling nothing. A company typed under "Credit" is
// refused on leaving, leaving "&Bill Receive" as it stood.
TEST_P(BillTab, ATypedCardAccountWaitsForTheSaveWhereATypedCompanyIsRefusedAtOnce)
{
    if (!outlet().billTab.chargeToTyped)
        GTEST_SKIP() << "the desk's Charge To is a drop-down list: nothing is typed";
    const qint64 bill = order("5", "1000");
    OrderWindow& w = window();
    recallAndPrint(w, "5", "0", "0");
    const struct {
        const char* mode;
        bool ready;
    } cases[] = {{"Credit Card", true}, {"Credit", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        w.cboPay->setCurrentText(c.mode);
        w.cboPay_KeyPress();
        prompts.clear();
        // A refusal leaves "&Bill Receive" as it stood: not ready here.
        w.cmdSave->setEnabled(false);
        w.cbocharge->setEditText("NO SUCH ACCOUNT");
        w.cbocharge_LostFocus();
        EXPECT_EQ(w.cmdSave->isEnabled(), c.ready);
        EXPECT_EQ(prompts.texts().isEmpty(), c.ready);
        if (!c.ready) {
            EXPECT_TRUE(w.cbocharge->currentText().isEmpty());
            continue;
        }
        w.cmdSave_Click();
        // Fine dining asks for a card; the others name the company.
        EXPECT_EQ(prompts.texts(), QStringList{GetParam() == QLatin1String("finedining")
                                                   ? "Please select a credit card...!!!"
                                                   : "This Company Name Is Not Exsist.\nPlease Put the Right Company Name.."});
        EXPECT_EQ(settledRows(bill), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    }
}

// A card settlement with no card account: fine dining asks for a card
// ("Please select a credit card...!!!", "Warning"), the other outlets name
// the company; nothing is settled and the focus is back in Charge To.
TEST_P(BillTab, ACardSettlementWithNoAccountIsRefusedInTheOutletsWords)
{
    struct Row {
        const char* outlet;
        const char* text;
        const char* title;
    };
    const char* company = "This Company Name Is Not Exsist.\nPlease Put the Right Company Name..";
    const Row rows[] = {{"restaurant", company, "COMPANY NAME"},
                        {"bakery", company, "COMPANY NAME"},
                        {"bar", company, "COMPANY NAME"},
                        {"finedining", "Please select a credit card...!!!", "Warning"},
                        {"poolbar", company, "COMPANY NAME"}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_KeyPress();
    ASSERT_FALSE(w.cbocharge->isHidden());
    w.cbocharge->setCurrentIndex(-1);
    if (w.cbocharge->isEditable())
        w.cbocharge->setEditText(QString());
    w.cmdSave->setEnabled(true);
    prompts.clear();
    w.cmdSave_Click();
    QApplication::processEvents();
    ASSERT_EQ(prompts.texts(), QStringList{row->text});
    EXPECT_EQ(prompts.shown()[0].title, row->title);
    EXPECT_EQ(settledRows(bill), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.cbocharge);
}

// Charge To takes typed text where the outlet's form gives a combo box; the
// bar's and the pool bar's are drop-down lists: keys pick among its entries
// and type nothing, and the entry picked is what the bill is charged to.
TEST_P(BillTab, ChargeToTakesTypedTextOnlyWhereTheOutletsBoxIsNoDropDownList)
{
    struct Row {
        const char* outlet;
        bool typed;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", false}, {"finedining", true}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    QApplication::processEvents();
    ASSERT_TRUE(w.cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.cboPay);
    w.cboPay->setCurrentText("M-Banking");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(w.cbocharge->hasFocus());
    const QString first = w.cbocharge->currentText();
    ASSERT_FALSE(first.isEmpty());
    QTest::keyClicks(w.cbocharge, "ZZ");
    QApplication::processEvents();
    if (row->typed) {
        EXPECT_TRUE(w.cbocharge->currentText().endsWith("ZZ")) << w.cbocharge->currentText().toStdString();
        return;
    }
    EXPECT_GE(w.cbocharge->findText(w.cbocharge->currentText()), 0) << w.cbocharge->currentText().toStdString();
    w.cbocharge->setCurrentIndex(w.cbocharge->findText(first));
    prompts.clear();
    QTest::keyClick(w.cbocharge, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(w.cmdSave, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(database().scalar(QStringLiteral("SELECT chargeto FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable),
                                {bill}).toString(),
              first);
}

// Pay Mode takes typed text where the outlet's form gives a combo box; the
// bar's and the pool bar's are drop-down lists: a letter no mode begins with
// types nothing and picks nothing, Down picks the first mode, and the mode
// picked is what the bill is settled by.
TEST_P(BillTab, PayModeTakesTypedTextOnlyWhereTheOutletsListIsNoDropDownList)
{
    struct Row {
        const char* outlet;
        bool typed;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", false}, {"finedining", true}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    QApplication::processEvents();
    ASSERT_TRUE(w.cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.cboPay);
    EXPECT_EQ(w.cboPay->isEditable(), row->typed);
    QTest::keyClicks(QApplication::focusWidget(), "Z");
    QApplication::processEvents();
    if (row->typed) {
        EXPECT_EQ(w.cboPay->currentText(), "Z");
        return;
    }
    EXPECT_EQ(w.cboPay->currentIndex(), -1);
    EXPECT_EQ(w.cboPay->currentText(), "");
    QTest::keyClick(w.cboPay, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(w.cboPay->currentText(), "Cash");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(w.cmdSave, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(database().scalar(QStringLiteral("SELECT paymode FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable),
                                {bill}).toString(),
              "Cash");
}

// A printed bill's header keeps the advance chosen for it. Recalled, the
// main restaurant shows that advance again; the other outlets empty the
// advance labels at every recall, the advance chosen again from the list.
TEST_P(BillTab, ARecallShowsTheHeadersAdvanceOnlyWhereTheOutletsRecallRestoresIt)
{
    struct Row {
        const char* outlet;
        bool restored;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", false}, {"bar", false}, {"finedining", false}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    const qint64 bill = order("5", "1000");
    OrderWindow& w = processedInFront("5");
    w.lblAdvId->setText("7");
    w.lblAdvance->setText("300");
    w.cmdBillPrintDont_Click();
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND fldAdvanceId = 7")
                        .arg(outlet().bills.headerTable),
                    {bill}),
              1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.lblAdvId->text(), row->restored ? QStringLiteral("7") : QString());
    EXPECT_EQ(w.lblAdvance->text().isEmpty(), !row->restored) << w.lblAdvance->text().toStdString();
}

// "&Advance" clicked on a printed bill opens the outlet's advance list; the
// cursor goes to the guest name where the outlet's button sends it there,
// else it stays on the button the click gave it.
TEST_P(BillTab, TheAdvanceButtonLeavesTheCursorWhereTheOutletsButtonPutsIt)
{
    struct Row {
        const char* outlet;
        bool toGuestName;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", false}, {"finedining", false}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    ASSERT_TRUE(w.cmdAdvance->isEnabled());
    QTest::mouseClick(w.cmdAdvance, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* expected = row->toGuestName ? static_cast<QWidget*>(w.txtGuestName) : w.cmdAdvance;
    EXPECT_EQ(w.focusWidget(), expected) << (w.focusWidget() ? w.focusWidget()->objectName().toStdString() : "none");
    EXPECT_NE(windows::instanceOf(required(outlet().bookings).pickerWindow), nullptr);
    forms::unloadAll();
}

// A printed bill recalled after the amount check left a balance: where the
// outlet's recall sets the balance, it shows 0; the main restaurant's
// recall of a bill with a header leaves it as it stood.
TEST_P(BillTab, ARecallOfAPrintedBillShowsABalanceOfNoughtWhereTheOutletsRecallSetsIt)
{
    struct Row {
        const char* outlet;
        const char* balance;  // after the recall
    };
    const Row rows[] = {{"restaurant", "250"}, {"bakery", "0"}, {"bar", "0"}, {"finedining", "0"}, {"poolbar", "0"}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    // What the amount check left of a partial amount typed for this bill.
    w.txtBalance->setText("250");
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.txtBalance->text(), row->balance);
}

// A printed bill recalled shows its header's discount amount as the print
// showed it in the same box: "50", never "50.00".
TEST_P(BillTab, ARecallShowsTheHeadersDiscountAmountAsItsPrintShowedIt)
{
    order("5", "1000");
    OrderWindow& w = window();
    inFront(w);
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    w.txtFoodDis->setText("5");
    if (w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);  // no room to select
    w.cmdOk_Click();
    w.cmdBillPrintDont_Click();
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    ASSERT_EQ(w.txtDisamount->text(), "50");
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    EXPECT_EQ(w.txtDisamount->text(), "50");
}

// "Staff Sales" chosen in the pay-mode list puts the staff's half price
// into the food box. Where the outlet's food box takes back the pay mode
// on a change (the main restaurant, the bakery), the mode is taken back
// until the bill is priced again; the others keep it. Charge To and the
// reason are shown either way.
TEST_P(BillTab, StaffSalesInThePayModeListKeepsTheModeWhereTheOutletsFoodBoxHasNoChangeHandling)
{
    // Where the half price takes the mode back, the main restaurant's
    // change handling also hides the charge-to list its set-up had shown
    // (the bill is priced again, and the mode chosen anew, before a company
    // is charged); the bakery's set-up shows the list after the half price.
    struct Row {
        const char* outlet;
        bool kept;
        bool chargeToShown;
    };
    const Row rows[] = {{"restaurant", false, false}, {"bakery", false, true}, {"bar", true, true},
                        {"finedining", true, true}, {"poolbar", true, true}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    if (w.cboPay->findText("Staff Sales") < 0)
        GTEST_SKIP() << "the desk offers no Staff Sales";
    w.cboPay->setCurrentText("Staff Sales");
    w.cboPay_KeyPress();
    QApplication::processEvents();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    EXPECT_EQ(w.cboPay->currentText(), row->kept ? QStringLiteral("Staff Sales") : QString());
    EXPECT_EQ(w.cboPay->isEnabled(), row->kept);
    EXPECT_EQ(w.cbocharge->isHidden(), !row->chargeToShown);
    EXPECT_FALSE(w.txtRestCancel->isHidden());
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

// A food percent typed after the print, Cash chosen: where the desk's food
// box has change handling the pay mode is taken back and the settle shut
// until the bill is priced again; the bar's food box has none, and Cash
// stays chosen and ready. A tip typed takes back nothing anywhere.
TEST_P(BillTab, AFoodPercentTypedTakesBackThePayModeOnlyWhereTheDesksFoodBoxHasChangeHandling)
{
    struct Row {
        const char* outlet;
        bool takesBack;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", false}, {"finedining", true}, {"poolbar", true}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    inFront(w);
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setCurrentText("Cash");
    w.cboPay_KeyPress();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    for (QLineEdit* box : {w.txtTips, w.txtFoodDis}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, "5");
        QApplication::processEvents();
        const bool back = box == w.txtFoodDis && row->takesBack;
        EXPECT_EQ(w.cboPay->currentText(), back ? QString() : QStringLiteral("Cash"));
        EXPECT_EQ(w.cboPay->isEnabled(), !back);
        EXPECT_EQ(w.cmdSave->isEnabled(), !back);
    }
}

// Cash chosen for table 5's printed bill, then table 6 loaded by its key
// and Enter, its stored beverage percent 5 where the boxes showed 0: where
// the desk's form handles a change of its percents the loaded bill takes
// back the pay mode and shuts the receive, as a percent typed does; at fine
// dining and the pool bar, whose forms give the boxes no change handling,
// Cash stays ready. Table 7, loaded at the percents shown, takes back
// nothing anywhere.
TEST_P(BillTab, ABillLoadedAtOtherPercentsTakesBackThePayModeWhereTheDesksFormHandlesTheirChange)
{
    struct Row {
        const char* outlet;
        bool takesBack;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", true}, {"finedining", false}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    const qint64 six = order("6", "800");
    order("7", "600");
    database().exec(QStringLiteral("INSERT INTO %1(kotno, Food, Beverage, Tips, Promotion) VALUES(?, 0, 5, 0, 0)")
                        .arg(outlet().bills.discountTable),
                    {six});
    OrderWindow& w = window();
    inFront(w);
    const struct {
        const char* table;
        const char* beverage;
        bool otherPercents;
    } loads[] = {{"6", "5", true}, {"7", "0", false}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.table);
        recallAndPrint(w, "5", "0", "0");
        inFront(w);
        ASSERT_TRUE(w.cboPay->isEnabled());
        w.cboPay->setCurrentText("Cash");
        w.cboPay_KeyPress();
        ASSERT_TRUE(w.cmdSave->isEnabled());
        w.txtPrTableNo->setFocus();
        w.txtPrTableNo->selectAll();
        QTest::keyClicks(w.txtPrTableNo, QString::fromLatin1(l.table));
        QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(w.txtBeverageDis->text(), l.beverage);
        const bool back = l.otherPercents && row->takesBack;
        EXPECT_EQ(w.cboPay->currentText(), back ? QString() : QStringLiteral("Cash"));
        EXPECT_EQ(w.cboPay->isEnabled(), !back);
        EXPECT_EQ(w.cmdSave->isEnabled(), !back);
    }
}

// A food percent typed after Room Transfer was chosen, the bill not priced
// again: the folio line's food discount ("st") is worked out from the
// percent in the box at the receive, while its amount is the one priced.
// Where the food box takes back the pay mode the receive waits for the bill
// to be priced again, and the folio line carries the discount its amount was
// priced with.
TEST_P(BillTab, AFoodPercentTypedAfterTheRoomTransferIsPostedOnlyAsPriced)
{
    inHouse(205);
    const qint64 bill = order("5", "1000");
    OrderWindow& w = printedInFront("5");
    inFront(w);
    if (w.cboPay->findText("Room Transfer") < 0)
        GTEST_SKIP() << "the desk offers no Room Transfer";
    auto chooseRoom = [&] {
        w.cboPay->setCurrentText("Room Transfer");
        w.cboPay_KeyPress();
        ASSERT_TRUE(putChargeTo(w, "205"));
        w.cbocharge_LostFocus();
    };
    chooseRoom();
    w.txtFoodDis->setFocus();
    QApplication::processEvents();
    w.txtFoodDis->selectAll();
    QTest::keyClicks(w.txtFoodDis, "10");
    QApplication::processEvents();
    if (w.cboPay->currentText().isEmpty()) {
        // Priced and printed again at the percent typed, and the mode
        // chosen again.
        w.cmdOk_Click();
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
        inFront(w);
        chooseRoom();
    }
    const Money pricedFood = w.bill().FoodDiscount;
    w.txtRestCancel->setText("STAFF MEAL");
    prompts.clear();
    w.cmdSave_Click();
    const RecordSet s1 = database().query("SELECT ammount, st FROM s1 WHERE roomno = 205 AND sel = ?",
                                          {QString::number(bill)});
    ASSERT_EQ(s1.rowCount(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(s1.money("st"), pricedFood.roundToTaka())
        << "the folio's food discount against the " << pricedFood.toString().toStdString() << " the bill was priced with";
}

// Enter in the beverage percent after the print, the percent unchanged: at
// the bar the pay mode is taken back; elsewhere the mode stays open and
// Enter only goes to "&Process".
TEST_P(BillTab, EnterInTheBeveragePercentLocksThePayModeWhereTheOutletsTabDoes)
{
    struct Row {
        const char* outlet;
        bool locks;
    };
    const Row rows[] = {{"restaurant", false}, {"bakery", false}, {"bar", true}, {"finedining", false}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    inFront(w);
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.txtBeverageDis->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.txtBeverageDis, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.cboPay->isEnabled(), !row->locks);
    EXPECT_TRUE(w.cmdOk->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOk);
}

// Leaving Charge To with an entry it takes readies "&Bill Receive" only for a
// card; a room or another account waits for Enter, which readies it.
TEST_P(BillTab, LeavingTheChargeToReadiesBillReceiveForACardAloneAndEnterForEveryEntryItTakes)
{
    inHouse(205);
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0117', 'CHEQUE AC', 'BANK', NULL)");
    order("5", "1000");
    OrderWindow& w = window();
    recallAndPrint(w, "5", "0", "0");
    const struct {
        const char* mode;
        const char* chargeTo;
        bool readiedByLeaving;
    } cases[] = {{"Credit Card", "EBL MASTER", true}, {"Room Transfer", "205", false}, {"Credit", "ACME LTD", false},
                 {"M-Banking", "BKASH", false},       {"Bank Cheque", "CHEQUE AC", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        if (w.cboPay->findText(c.mode) < 0)
            continue;
        w.cboPay->setCurrentText(c.mode);
        w.cboPay_KeyPress();
        w.cmdSave->setEnabled(false);
        ASSERT_TRUE(putChargeTo(w, c.chargeTo));
        w.cbocharge_LostFocus();
        EXPECT_EQ(w.cmdSave->isEnabled(), c.readiedByLeaving);
        w.cbocharge_KeyPress();
        EXPECT_TRUE(w.cmdSave->isEnabled());
    }
    EXPECT_TRUE(prompts.texts().filter("Exsist").isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// M-Banking offers the M-Banking accounts, the first one chosen, and Bank
// Cheque the cheque account, none chosen, at every outlet: also where the
// multi payment's cheque list is the cheque account (fine dining, the pool
// bar), whose M-Banking once offered that list and charged a mobile
// payment to the cheque account.
TEST_P(BillTab, TheMobileBankingAndBankChequeChargeToListsAreTheirOwnAccounts)
{
    for (const auto& [no, name] : std::vector<std::pair<QString, QString>>{{"HA0114", "MB MASTER"}, {"HA0117", "CHEQUE AC"}})
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES(?, ?, 'BANK', NULL)", {no, name});
    order("5", "1000");
    OrderWindow& w = window();
    recallAndPrint(w, "5", "0", "0");
    const struct {
        const char* mode;
        QStringList offered;
        int chosen;
    } cases[] = {{"M-Banking", {"BKASH", "MB MASTER"}, 0}, {"Bank Cheque", {"CHEQUE AC"}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        w.cboPay->setCurrentText(c.mode);
        w.cboPay_KeyPress();
        QStringList offered;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            offered << w.cbocharge->itemText(i);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(w.cbocharge->currentIndex(), c.chosen);
        EXPECT_FALSE(w.cbocharge->isHidden());
    }
}

// The charge-to of each pay mode that names accounts, with nobody in
// house: "M-Banking" offers the mobile-banking accounts with the first
// chosen, "Bank Cheque" the cheque accounts with none chosen (each its own
// set, whatever the multi payment's cheque list holds at the outlet);
// "Room Transfer" with no occupied room says so and shows the box with the
// list an earlier pay mode left in it, also after "Cash" had hidden it.
TEST_P(BillTab, EachAccountPayModeOffersItsOwnAccountsAndRoomTransferWithNoRoomKeepsTheList)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0117', 'CITY CHEQUE', 'BANK')");
    order("5", "1000");
    OrderWindow& w = window();
    recallAndPrint(w, "5", "0", "0");
    auto items = [&w] {
        QStringList l;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            l << w.cbocharge->itemText(i);
        return l;
    };
    auto choose = [&w](const char* mode) {
        w.cboPay->setCurrentText(QString::fromLatin1(mode));
        w.cboPay_KeyPress();
    };
    const struct {
        const char* mode;
        bool shown;
        QStringList items;
        const char* chosen;
        bool saysNoRoom;
    } steps[] = {
        {"M-Banking", true, {"BKASH"}, "BKASH", false},
        {"Bank Cheque", true, {"CITY CHEQUE"}, "", false},
        {"Room Transfer", true, {"CITY CHEQUE"}, "", true},
        {"Cash", false, {"CITY CHEQUE"}, "", false},
        {"Room Transfer", true, {"CITY CHEQUE"}, "", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mode);
        if (!pos::payModeRule(outlet(), QString::fromLatin1(step.mode)))
            continue;
        const qsizetype before = prompts.texts().size();
        choose(step.mode);
        EXPECT_EQ(!w.cbocharge->isHidden(), step.shown);
        EXPECT_EQ(!w.Label3->isHidden(), step.shown);
        EXPECT_EQ(items(), step.items);
        EXPECT_EQ(w.cbocharge->currentText(), step.chosen);
        EXPECT_EQ(prompts.texts().mid(before).filter("There is no occupied room available...").size(), step.saysNoRoom ? 1 : 0)
            << prompts.texts().join(" | ").toStdString();
    }
}

// "11" typed into the Room Transfer's charge-to while rooms 110 and 111 are
// in house, with the keys and clicks a cashier uses, once a room taken there
// with Enter has readied "&Bill Receive": the list offers "110", but left
// by Tab, by Enter or by a click on "&Bill Receive" the box holds what was
// typed, which is refused in the window's words and emptied; "&Bill Receive"
// clicked then settles nothing and posts nothing to a folio. "110" typed
// whole is posted there.
// in house, with the keys and clicks a cashier uses, once a room confirmed
// there with Enter has readied "&Bill Receive": the list offers "110", but
// left by Tab, by Enter or by a click on "&Bill Receive" the box holds what
// was typed, which is refused in the window's words and emptied;
// "&Bill Receive" stays ready, and clicked it settles nothing and posts
// nothing to a folio. "110" typed whole is posted there.
TEST_P(BillTab, TheFirstDigitsOfARoomTypedAsTheChargeToAreRefusedAndNothingIsPosted)
{
    if (!outlet().billTab.chargeToTyped)
        GTEST_SKIP() << "the desk's Charge To is a drop-down list: nothing is typed";
    inHouse(110);
    inHouse(111);
    enum class Way { Tab, Enter, ClickReceive, WholeRoom };
    struct Case {
        const char* name;
        Way way;
    };
    int table = 5;
    for (const Case& c : {Case{"Tab", Way::Tab}, Case{"Enter", Way::Enter},
                          Case{"a click on Bill Receive", Way::ClickReceive}, Case{"the whole room", Way::WholeRoom}}) {
        SCOPED_TRACE(c.name);
        const QString tableNo = QString::number(table++);
        const qint64 bill = order(tableNo, "1000");
        OrderWindow& w = window();
        if (w.cboPay->findText("Room Transfer") < 0)
            GTEST_SKIP() << "the desk charges no bill to a room";
        inFront(w);
        recallAndPrint(w, tableNo, "0", "0");
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(w.cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.cboPay);
        QTest::keyClicks(QApplication::focusWidget(), "Room Transfer");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(w.cboPay->currentText(), "Room Transfer");
        ASSERT_FALSE(w.cbocharge->isHidden());
        ASSERT_TRUE(w.cbocharge->hasFocus());
        // The room the set-up chose taken with Enter, which readies "&Bill
        // Receive"; then the cashier clicks back into the box and types over it.
        // The room the set-up chose confirmed with Enter, which readies
        // "&Bill Receive"; then the cashier clicks back into the box and
        // types over it.
        QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(w.cmdSave->isEnabled());
        ASSERT_TRUE(w.cmdSave->hasFocus());
        QTest::mouseClick(w.cbocharge->lineEdit(), Qt::LeftButton, {}, w.cbocharge->lineEdit()->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(w.cbocharge->hasFocus());
        ASSERT_TRUE(w.cmdSave->isEnabled());
        prompts.clear();
        QTest::keyClick(w.cbocharge, Qt::Key_A, Qt::ControlModifier);
        const QString typed = c.way == Way::WholeRoom ? QStringLiteral("110") : QStringLiteral("11");
        for (QChar ch : typed) {
            QTest::keyClick(w.cbocharge, ch.toLatin1());
            QApplication::processEvents();
        }
        if (c.way != Way::WholeRoom) {
            // The rooms the digits begin with are listed below the box,
            // which holds the digits typed.
            EXPECT_EQ(w.cbocharge->lineEdit()->text(), "11");
            EXPECT_FALSE(w.cbocharge->lineEdit()->hasSelectedText());
            EXPECT_TRUE(w.cbocharge->lineEdit()->completer()->popup()->isVisible());
        }
        switch (c.way) {
        case Way::Tab:
        case Way::WholeRoom:
            QTest::keyClick(w.cbocharge, Qt::Key_Tab);
            break;
        case Way::Enter:
            QTest::keyClick(w.cbocharge, Qt::Key_Return);
            break;
        case Way::ClickReceive:
            break;
        }
        QApplication::processEvents();
        if (w.cmdSave->isEnabled() && w.cmdSave->isVisible())
            QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
        QApplication::processEvents();
        const RecordSet posted =
            database().query("SELECT roomno FROM s1 WHERE sel = ?", {QString::number(bill)});
        if (c.way == Way::WholeRoom) {
            EXPECT_TRUE(prompts.texts().filter("Exsist").isEmpty()) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(settledRows(bill), 1);
            ASSERT_EQ(posted.rowCount(), 1);
            EXPECT_EQ(posted.rows().first().value(0).toInt(), 110);
            continue;
        }
        // Refused in the window's words; "&Bill Receive", left ready, then
        // finds the box emptied and the settlement asks for the room.
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_EQ(prompts.texts().first(), "This Room no. is not Exsist or Checked Out.");
        for (const QString& text : prompts.texts())
            EXPECT_TRUE(text == "This Room no. is not Exsist or Checked Out." || text == pos::noRoomChosenText())
                << text.toStdString();
        EXPECT_EQ(w.cbocharge->currentText(), "");
        EXPECT_NE(w.cbocharge->currentText(), "110");
        EXPECT_EQ(settledRows(bill), 0);
        EXPECT_EQ(posted.rowCount(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 110"), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N'")
                            .arg(outlet().orders.linesTable),
                        {bill}),
                  1);
        forms::unloadAll();
    }
}

// The charge-to with real keys at every outlet: Enter with a text readies
// "&Bill Receive" and moves to it, and leaving the box checks the text. A
// known account left by Tab readies nothing; a card named under
// "Credit Card" is taken on leaving, unlooked-up. A refused text (an account
// the ledger does not hold, a room not in house; at the bar, whose pay modes
// charge no room, a number is an account name) is emptied with its message
// and "&Bill Receive" stays ready; clicked, the settlement refuses what the
// box then holds and nothing of the bill is written.
TEST_P(BillTab, EnterInTheChargeToReadiesBillReceiveAndARefusedTextIsSettledNever)
{
    if (!outlet().billTab.chargeToTyped)
        GTEST_SKIP() << "the desk's Charge To is a drop-down list: nothing is typed";
    const QString roomRefused = QStringLiteral("This Room no. is not Exsist or Checked Out.");
    const QString accountRefused =
        QStringLiteral("This Company Name Is Not Exsist.\nPlease Put the Right Company Name..");
    const bool chargesRooms = GetParam() != QLatin1String("bar");
    enum class Key { Enter, Tab };
    struct Case {
        const char* name;
        const char* mode;
        const char* typed;
        Key key;
        QString says;        // the check's message on leaving, or none
        const char* left;    // the box after the check
        bool ready;          // "&Bill Receive" enabled and focused
        QString settleSays;  // a click on "&Bill Receive" refused so; none: no click
    };
    const Case cases[] = {
        {"an unknown account confirmed with Enter", "M-Banking", "NOBODY LTD", Key::Enter, accountRefused, "", true,
         accountRefused},
        {"a known account left by Tab", "M-Banking", "BKASH", Key::Tab, {}, "BKASH", false, {}},
        {"a known account confirmed with Enter", "M-Banking", "BKASH", Key::Enter, {}, "BKASH", true, {}},
        {"an unknown card left by Tab", "Credit Card", "NO SUCH CARD", Key::Tab, {}, "NO SUCH CARD", true,
         GetParam() == QLatin1String("finedining") ? QStringLiteral("Please select a credit card...!!!") : accountRefused},
        {"a number confirmed with Enter", "M-Banking", "305", Key::Enter, chargesRooms ? roomRefused : accountRefused,
         "", true, accountRefused},
    };
    int table = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!pos::payModeRule(outlet(), QString::fromLatin1(c.mode)))
            continue;
        const QString tableNo = QString::number(table++);
        const qint64 bill = order(tableNo, "1000");
        OrderWindow& w = window();
        inFront(w);
        recallAndPrint(w, tableNo, "0", "0");
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(w.cboPay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.cboPay);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.mode));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(w.cboPay->currentText(), c.mode);
        ASSERT_TRUE(w.cbocharge->hasFocus());
        ASSERT_FALSE(w.cmdSave->isEnabled());
        QTest::keyClick(w.cbocharge, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.cbocharge, QString::fromLatin1(c.typed));
        QApplication::processEvents();
        prompts.clear();
        QTest::keyClick(w.cbocharge, c.key == Key::Enter ? Qt::Key_Return : Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), c.says.isEmpty() ? QStringList{} : QStringList{c.says});
        EXPECT_EQ(w.cbocharge->currentText(), c.left);
        EXPECT_EQ(w.cmdSave->isEnabled(), c.ready);
        if (c.ready && c.says.isEmpty()) {
            EXPECT_TRUE(w.cmdSave->hasFocus());
        }
        if (!c.says.isEmpty()) {
            EXPECT_TRUE(w.cbocharge->hasFocus());
        }
        if (!c.settleSays.isEmpty()) {
            prompts.clear();
            QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
            QApplication::processEvents();
            EXPECT_EQ(prompts.texts(), QStringList{c.settleSays});
            EXPECT_EQ(settledRows(bill), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ?", {QString::number(bill)}), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N'")
                                .arg(outlet().orders.linesTable),
                            {bill}),
                      1);
        }
        forms::unloadAll();
    }
}

// The diner's room typed "11" while rooms 110 and 111 are in house, left by
// Tab: the box holds "11", and no guest or company of room 110 is taken.
TEST_P(BillTab, TheFirstDigitsOfTheDinersRoomStayAsTypedAndTakeNoGuest)
{
    if (!outlet().roomBox || !outlet().billTab.processOffersRoom)
        GTEST_SKIP() << "Process leaves the desk's diner's room list as the recall left it";
    hotel::test::addRoom(database(), {.no = 110});
    hotel::test::addStay(database(), {.room = 110, .last = "KHAN", .first = "SALMA", .company = "ACME LTD"});
    inHouse(111);
    order("5", "1000");
    OrderWindow& w = processedInFront("5");
    QApplication::processEvents();
    w.cboRoomNo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w.cboRoomNo->hasFocus());
    w.cboRoomNo->lineEdit()->clear();
    for (QChar ch : QStringLiteral("11")) {
        QTest::keyClick(w.cboRoomNo, ch.toLatin1());
        QApplication::processEvents();
    }
    // The rooms it begins with listed, the digits held.
    EXPECT_EQ(w.cboRoomNo->lineEdit()->text(), "11");
    EXPECT_TRUE(w.cboRoomNo->lineEdit()->completer()->popup()->isVisible());
    QTest::keyClick(w.cboRoomNo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w.cboRoomNo->currentText(), "11");
    EXPECT_FALSE(w.txtGuestName->text().contains("KHAN")) << w.txtGuestName->text().toStdString();
    EXPECT_NE(w.cboCompany->currentText(), "ACME LTD");
}

// Letters meant for the pay mode typed into Table No. after the print (the
// focus went back to it) are refused there, naming the box; the bill
// received with them still in the box stores its own table, as its lines
// hold it, in the settled row and its header.
TEST_P(BillTab, LettersTypedIntoTheTableAfterThePrintAreRefusedAndTheBillKeepsItsOwnTable)
{
    const qint64 bill = order("21", "1000");
    OrderWindow& w = printedInFront("21");
    QApplication::processEvents();
    w.txtPrTableNo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtPrTableNo->hasFocus());
    w.txtPrTableNo->end(false);
    prompts.clear();
    QTest::keyClicks(w.txtPrTableNo, "Cre");
    ASSERT_EQ(w.txtPrTableNo->text(), "21Cre");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Table No. \"21Cre\" is not a table of this desk ...!!!"});
    EXPECT_TRUE(entry::isMarkedRefused(w.txtPrTableNo));
    EXPECT_TRUE(w.txtPrTableNo->hasFocus());
    // The table of the bill shown passes its own box.
    w.txtPrTableNo->setText("21");
    prompts.clear();
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Tab);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();

    w.txtPrTableNo->setText("21Cre");
    payBy(w, "Cash");
    ASSERT_EQ(settledRows(bill), 1) << prompts.texts().join(" | ").toStdString();
    const RecordSet row = database().query(
        QStringLiteral("SELECT tableno AS t, Roomno AS r FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable), {bill});
    EXPECT_EQ(row.text("t"), "21");
    EXPECT_EQ(row.integer("r"), 0);
    EXPECT_EQ(database().scalar(QStringLiteral("SELECT tableno FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable),
                                {bill})
                  .toString(),
              "21");
}

// The guest label of a room transfer follows the charge-to as it is typed:
// the guest of the room the set-up chose first, nothing once the box holds
// a room not in house ("20") or nothing (the room refused and emptied).
TEST_P(BillTab, TheChargeToGuestLabelFollowsTheRoomTyped)
{
    if (!outlet().billTab.chargeToTyped)
        GTEST_SKIP() << "the desk's Charge To is a drop-down list: nothing is typed";
    hotel::test::addRoom(database(), {.no = 106});
    hotel::test::addStay(database(), {.room = 106, .last = "KHAN", .first = "ARIF"});
    order("5", "1000");
    OrderWindow& w = window();
    if (w.cboPay->findText("Room Transfer") < 0)
        GTEST_SKIP() << "the desk charges no bill to a room";
    inFront(w);
    recallAndPrint(w, "5", "0", "0");
    QApplication::processEvents();
    w.cboPay->setCurrentText("Room Transfer");
    w.cboPay_KeyPress();
    QApplication::processEvents();
    ASSERT_EQ(w.cbocharge->currentText(), "106");
    EXPECT_TRUE(w.lblgName->text().contains("ARIF")) << w.lblgName->text().toStdString();
    w.cbocharge->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(w.cbocharge, Qt::Key_A, Qt::ControlModifier);
    prompts.clear();
    for (QChar ch : QStringLiteral("20")) {
        QTest::keyClick(w.cbocharge, ch.toLatin1());
        QApplication::processEvents();
    }
    EXPECT_EQ(w.cbocharge->currentText(), "20");
    EXPECT_EQ(w.lblgName->text(), "");
    QTest::keyClick(w.cbocharge, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"This Room no. is not Exsist or Checked Out."});
    EXPECT_EQ(w.cbocharge->currentText(), "");
    EXPECT_EQ(w.lblgName->text(), "");
}

// Leaving Amount: the bakery and fine dining check the amount received
// against the net and ask of an empty or a partial amount, Enter answering
// each question as the desk's tab names it (the bakery No, fine dining its
// first button, Yes); Enter in the box moves on as Tab does. The other
// outlets' Amount only shows what is to be received: leaving it asks
// nothing. (Both tabs keep the box disabled, as their forms do; the cashier
// is given it here to leave it.)
TEST_P(BillTab, LeavingTheAmountAsksOfAnEmptyOrAPartialAmountWhereTheOutletsTabDoes)
{
    struct Row {
        const char* outlet;
        bool asks;
        ui::Answer enter;  // Enter's answer to both questions
    };
    const Row rows[] = {{"restaurant", false, ui::Answer::Yes}, {"bakery", true, ui::Answer::No},
                        {"bar", false, ui::Answer::Yes},        {"finedining", true, ui::Answer::Yes},
                        {"poolbar", false, ui::Answer::Yes}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    EXPECT_EQ(outlet().billTab.amountLeaveAsks, row->asks);
    order("5", "1000");
    // Each case on the bill recalled afresh, the amount typed and left.
    OrderWindow* w = nullptr;
    const auto leaveWith = [&](const QString& typed, Qt::Key key, std::optional<ui::Answer> answer = {}) {
        forms::unloadAll();
        QApplication::processEvents();
        w = &window();
        inFront(*w);
        recallAndProcess(*w, "5");
        w->txtAmount->setEnabled(true);
        w->txtAmount->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        w->txtAmount->selectAll();
        QTest::keyClick(w->txtAmount, Qt::Key_Backspace);
        QTest::keyClicks(w->txtAmount, typed);
        prompts.clear();
        if (answer)
            prompts.answer(*answer);
        QTest::keyClick(w->txtAmount, key);
        QApplication::processEvents();
    };
    const auto focused = [] {
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    if (!row->asks) {
        for (const char* typed : {"", "400"}) {
            leaveWith(QString::fromLatin1(typed), Qt::Key_Tab);
            EXPECT_TRUE(prompts.texts().isEmpty()) << typed << ": " << prompts.texts().join(" | ").toStdString();
        }
        return;
    }
    const ui::Answer other = row->enter == ui::Answer::Yes ? ui::Answer::No : ui::Answer::Yes;

    // Empty, left with Enter (its answer) and with Tab (the other answer):
    // Yes keeps the box empty with the focus back in it, No makes it 0.
    for (const ui::Answer a : {row->enter, other}) {
        SCOPED_TRACE(a == ui::Answer::Yes ? "empty, Yes" : "empty, No");
        if (a == row->enter)
            leaveWith("", Qt::Key_Return);
        else
            leaveWith("", Qt::Key_Tab, a);
        ASSERT_EQ(w->txtnet->text(), "1000") << "the bill is priced without service charge and VAT";
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().at(0).text, "Amount is Empty\nDo You Want To Put Amount?");
        EXPECT_EQ(prompts.shown().at(0).title, "Amount");
        EXPECT_EQ(prompts.shown().at(0).buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown().at(0).defaultButton, row->enter);
        if (a == ui::Answer::Yes) {
            EXPECT_EQ(w->txtAmount->text(), "");
            EXPECT_EQ(focused(), "txtAmount");
        } else {
            EXPECT_EQ(w->txtAmount->text(), "0");
        }
    }

    // 400 of 1000, left with Enter (its answer) and with Tab (the other
    // answer): the balance is 600; Yes opens the pay mode and Bill Receive,
    // the pay mode next; No empties the amount with the focus back in it.
    for (const ui::Answer a : {row->enter, other}) {
        SCOPED_TRACE(a == ui::Answer::Yes ? "partial, Yes" : "partial, No");
        if (a == row->enter)
            leaveWith("400", Qt::Key_Return);
        else
            leaveWith("400", Qt::Key_Tab, a);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().at(0).text, "Amount Is not Full.\nDo You Receive the partial Amount...?");
        EXPECT_EQ(prompts.shown().at(0).title, "AMOUNT");
        EXPECT_EQ(prompts.shown().at(0).buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown().at(0).defaultButton, row->enter);
        EXPECT_EQ(w->txtBalance->text(), "600");
        if (a == ui::Answer::Yes) {
            EXPECT_EQ(w->txtAmount->text(), "400");
            EXPECT_TRUE(w->cboPay->isEnabled());
            EXPECT_TRUE(w->cmdSave->isEnabled());
            EXPECT_EQ(focused(), "cboPay");
        } else {
            EXPECT_EQ(w->txtAmount->text(), "");
            EXPECT_EQ(focused(), "txtAmount");
        }
    }

    // The whole net: no question, a balance of 0, the pay mode next.
    leaveWith("1000", Qt::Key_Return);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(w->txtBalance->text(), "0");
    EXPECT_TRUE(w->cboPay->isEnabled());
    EXPECT_EQ(focused(), "cboPay");

    // More than the net: refused and emptied.
    leaveWith("1000.5", Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"You can't receive more than net amount"});
    EXPECT_EQ(w->txtAmount->text(), "");
}

// Where leaving Amount asks, it asks however the cashier leaves the box
// (Shift+Tab, a click on another box), each box with the information icon,
// and the refusal of more than the net is titled "Information". A received
// whole net on a complimentary or house-use bill goes to the charge-to.
TEST_P(BillTab, LeavingTheAmountAsksAlikeByShiftTabOrAClickAndCarriesItsIcon)
{
    if (!outlet().billTab.amountLeaveAsks)
        GTEST_SKIP() << "this outlet's Amount asks nothing";
    order("5", "1000");
    OrderWindow* w = nullptr;
    const auto billTabAmountFocused = [] {
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    const auto billTabTypeAmount = [&](const QString& typed, const QString& mode = {}) {
        forms::unloadAll();
        QApplication::processEvents();
        w = &window();
        inFront(*w);
        recallAndProcess(*w, "5");
        if (!mode.isEmpty()) {
            prompts.clear();
            w->cboPay->setCurrentText(mode);
            w->cboPay_KeyPress();  // the mode set up as Enter in the box does
            QApplication::processEvents();
        }
        w->txtAmount->setEnabled(true);
        w->txtAmount->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        w->txtAmount->selectAll();
        QTest::keyClick(w->txtAmount, Qt::Key_Backspace);
        QTest::keyClicks(w->txtAmount, typed);
        prompts.clear();
    };
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "a click on the guest's name" : "Shift+Tab");
        billTabTypeAmount("400");
        prompts.answer(ui::Answer::Yes);
        if (byClick) {
            w->txtGuestName->setEnabled(true);
            QTest::mouseClick(w->txtGuestName, Qt::LeftButton);
        } else {
            QTest::keyClick(w->txtAmount, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QApplication::processEvents();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().at(0).title, "AMOUNT");
        EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
        EXPECT_EQ(w->txtBalance->text(), "600");
        EXPECT_TRUE(w->cmdSave->isEnabled());
        EXPECT_EQ(billTabAmountFocused(), "cboPay");
    }
    billTabTypeAmount("");
    prompts.answer(ui::Answer::No);
    QTest::keyClick(w->txtAmount, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).title, "Amount");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
    EXPECT_EQ(w->txtAmount->text(), "0");

    billTabTypeAmount("1001");
    QTest::keyClick(w->txtAmount, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, "You can't receive more than net amount");
    EXPECT_EQ(prompts.shown().at(0).title, "Information");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown().at(0).buttons, ui::Buttons::Ok);
    EXPECT_EQ(w->txtAmount->text(), "");

    for (const char* mode : {"Complimentary", "House Use"}) {
        SCOPED_TRACE(mode);
        billTabTypeAmount("1000", QString::fromLatin1(mode));
        QTest::keyClick(w->txtAmount, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(w->txtBalance->text(), "0");
        EXPECT_TRUE(w->cbocharge->isEnabled());
        EXPECT_EQ(billTabAmountFocused(), "cbocharge");
    }
}

// Enter in the discount amount moves on as Tab does at the outlets whose
// tab says so (the bakery, the bar, fine dining); elsewhere it stays. (The
// box is disabled on every tab; the cashier is given it here.)
TEST_P(BillTab, EnterInTheDiscountAmountMovesOnAsTabDoesWhereTheOutletsTabDoes)
{
    struct Row {
        const char* outlet;
        bool movesOn;
    };
    const Row rows[] = {{"restaurant", false}, {"bakery", true}, {"bar", true}, {"finedining", true}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    order("5", "1000");
    OrderWindow& w = processedInFront("5");
    prompts.clear();
    const auto leaveWith = [&](Qt::Key key) {
        w.txtDisamount->setEnabled(true);
        w.txtDisamount->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(w.txtDisamount, key);
        QApplication::processEvents();
        const QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QStringLiteral("none");
    };
    const QString byTab = leaveWith(Qt::Key_Tab);
    ASSERT_NE(byTab, "txtDisamount");
    EXPECT_EQ(leaveWith(Qt::Key_Return), row->movesOn ? byTab : QStringLiteral("txtDisamount"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// "Bill &Print" when the printer does not take the bill: the bill is not
// marked printed (its header's fldPrint and its lines' billprint, which would
// refuse a cancel), "Bill &Print" stays open, and the print taken next marks
// the header and every line.
TEST_P(BillTab, ABillThePrinterDidNotTakeIsNotMarkedPrinted)
{
    const qint64 bill = order("5", "1000");
    bool printerTakes = false;
    report::setPrintHandler([&printerTakes](const report::ReportDocument&) { return printerTakes; });
    const auto marks = [&] {
        const QString header = variantText(database().scalar(
            QStringLiteral("SELECT COALESCE(MAX(fldPrint), -1) FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable),
            {bill}));
        const int printedLines = count(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND billprint = 'Y'").arg(outlet().orders.linesTable),
            {bill});
        return QStringLiteral("header %1, %2 lines printed").arg(header).arg(printedLines);
    };
    OrderWindow& w = printedInFront("5");
    EXPECT_EQ(marks(), "header 0, 0 lines printed");
    EXPECT_TRUE(w.cmdBillPrint->isEnabled());
    printerTakes = true;
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    EXPECT_EQ(marks(), "header 1, 1 lines printed");
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Outlets, BillTab,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// Yes to a name no menu item begins with: the bar, the bakery, fine dining and
// the pool bar empty the name, which lists the first items again; the main
// restaurant keeps what was typed, the focus back in the box.
class OrderTab : public BillTab {
protected:
    void prepare() override
    {
        BillTab::prepare();
        addItem("K0001", "Whisky Sour", 350, "Hard Drink", "BEVERAGE", "BAR", "BAR");  // the bar's own list
    }
};

TEST_P(OrderTab, YesToAnUnknownItemNameEmptiesItWhereTheOutletsOrderTabDoes)
{
    const bool empties = GetParam() != QStringLiteral("restaurant");
    OrderWindow& w = window();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("4");
    w.txtTableNo_KeyPress();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w.txtOrderItemName->setText("Zz");
    w.txtOrderItemName_Change();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry item not foud,do you want to continue ?"});
    EXPECT_EQ(w.txtOrderItemName->text(), empties ? QString() : QStringLiteral("Zz"));
    if (empties) {
        EXPECT_GT(w.ListMenuRestaurant->count(), 0);
        EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
    }
}

// Enter on "Sorry item not foud,do you want to continue ?" answers as the
// outlet's own questions do: No at the bar and the bakery (the code box
// keeps the focus; after a name, Close Order takes it), Yes elsewhere (the
// covers box takes the focus; the name box keeps it).
TEST_P(OrderTab, EnterOnAnUnknownItemAnswersWithTheOutletsOwnDefault)
{
    const bool no = GetParam() == QStringLiteral("bar") || GetParam() == QStringLiteral("bakery");
    OrderWindow& w = window();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("4");
    w.txtTableNo_KeyPress();
    // By code; unscripted, the box is answered as Enter answers it.
    prompts.clear();
    w.txtItemCode->setFocus();
    w.txtItemCode->setText("ZZ999");
    w.txtItemCode_LostFocus();
    ASSERT_EQ(prompts.texts(), QStringList{"Sorry item not foud,do you want to continue ?"});
    EXPECT_EQ(prompts.shown()[0].defaultButton, no ? ui::Answer::No : ui::Answer::Yes);
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
    EXPECT_EQ(w.window()->focusWidget(), no ? static_cast<QWidget*>(w.txtItemCode) : w.txtPAX);
    // By name.
    prompts.clear();
    w.cmdSavetable->setEnabled(false);
    w.txtOrderItemName->setFocus();
    w.txtOrderItemName->setText("Zz");
    w.txtOrderItemName_Change();
    ASSERT_EQ(prompts.texts(), QStringList{"Sorry item not foud,do you want to continue ?"});
    EXPECT_EQ(prompts.shown()[0].defaultButton, no ? ui::Answer::No : ui::Answer::Yes);
    EXPECT_EQ(w.cmdSavetable->isEnabled(), no);
    EXPECT_EQ(w.window()->focusWidget(), no ? static_cast<QWidget*>(w.cmdSavetable) : w.txtOrderItemName);
}

// New starts a table with the outlet's covers (one at the bar, none
// elsewhere); a table without open lines goes on to the waiter at the bar,
// whose one order type New set, and to the order type elsewhere.
TEST_P(OrderTab, ANewTableStartsWithTheOutletsCoversAndGoesOnWhereItsPartSends)
{
    const bool bar = GetParam() == QStringLiteral("bar");
    OrderWindow& w = window();
    inFront(w);
    w.cmdNewtable_Click();
    EXPECT_EQ(w.txtPAX->text(), bar ? QStringLiteral("1") : QString());
    // Only the table box is open before a table is entered: Tab from it
    // reaches no waiter box.
    EXPECT_FALSE(w.txtWaiterNo->isEnabled());
    QApplication::processEvents();
    QTest::keyClick(w.txtTableNo, Qt::Key_Tab);
    EXPECT_FALSE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()) || w.txtWaiterNo->hasFocus());
    w.cmdNewtable_Click();
    w.txtTableNo->setText("4");
    w.txtTableNo_KeyPress();
    QApplication::processEvents();
    const QWidget* at = QApplication::focusWidget();
    const QWidget* expected = bar ? static_cast<QWidget*>(w.txtWaiterNo) : w.txtOrderTime;
    EXPECT_TRUE(at == expected || expected->isAncestorOf(at)) << (at ? at->objectName().toStdString() : "none");
    EXPECT_EQ(w.txtOrderTime->isEnabled(), !bar);
    EXPECT_EQ(w.txtOrderTime->currentText(), outlet().orderTypes.value(0));
}

// An item edit stores the remark shown and leaves it in its box (only a new
// line stored empties it), the item's own boxes emptied for the next.
TEST_P(OrderTab, AnItemEditStoresTheRemarkAndLeavesItInItsBox)
{
    order("4", "600");
    OrderWindow& w = window();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("4");
    w.txtTableNo_KeyPress();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
    w.lstVwService_Click();
    ASSERT_EQ(w.txtItemCode->text(), "F0001");
    w.cboRemarks->setEditText("Less spicy");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w.cmdItemEdit_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to edit this item...???"});
    EXPECT_EQ(database()
                  .scalar(QStringLiteral("SELECT Remarks FROM %1 WHERE tableno = '4' AND itemcode = 'F0001'")
                              .arg(outlet().orders.linesTable))
                  .toString(),
              "Less spicy");
    EXPECT_EQ(w.cboRemarks->currentText(), "Less spicy");
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
    EXPECT_TRUE(w.txtOredrQty->text().isEmpty());
}

// The table box with the keys a waiter types: "&New" on no lines at all
// proposes KOT 1; "r12" opens room 12 shown as "R12"; "R" alone is emptied
// without a message; a table whose only line is cancelled opens as new; a
// table with an open line of an earlier business date is busy, and hands the
// cursor to "&Continue"; one whose only line is closed is new.
TEST_P(OrderTab, TheTableBoxOpensTablesAndRoomsAsTyped)
{
    OrderWindow& w = window();
    inFront(w);
    w.cmdNewtable_Click();
    EXPECT_EQ(w.txtOrderKotNo->text(), "1");
    inHouse(12);
    const QString lines = outlet().orders.linesTable;
    order("8", "100");
    database().exec(QStringLiteral("UPDATE %1 SET cancel = 'Y', Flug = 3 WHERE tableno = '8'").arg(lines));
    order("9", "100");
    database().exec(QStringLiteral("UPDATE %1 SET date = ? WHERE tableno = '9'").arg(lines),
                    {clerk().businessDate.addDays(-3)});
    order("10", "100");
    database().exec(QStringLiteral("UPDATE %1 SET closer = 'Y' WHERE tableno = '10'").arg(lines));
    const struct {
        const char* typed;
        const char* shown;
        int listed;
    } cases[] = {{"r12", "R12", 0}, {"R", "", 0}, {"8", "8", 0}, {"9", "9", 1}, {"10", "10", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtOrderTime->setEnabled(false);  // no meal chooser on the way back to the table box
        w.cmdNewtable_Click();
        QApplication::processEvents();
        ASSERT_TRUE(w.txtTableNo->hasFocus());
        QTest::keyClicks(w.txtTableNo, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.txtTableNo->text(), c.shown);
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), c.listed);
        // A busy table hands the cursor to "&Continue", a new one to its order; "R" alone keeps it.
        EXPECT_EQ(w.cmdUpdate->hasFocus(), c.listed > 0);
        EXPECT_EQ(w.txtTableNo->hasFocus(), !*c.shown);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    }
}

// "&New" leaves the table box the only order box a clerk can reach: the
// waiter, covers, item and KOT boxes open once the table is entered, so a
// table box left by Tab (locked, as typed in capitals) hands the focus to no
// order box.
TEST_P(OrderTab, NewOpensOnlyTheTableBoxAndTabFromItTakesNoOrderBox)
{
    OrderWindow& w = window();
    inFront(w);
    w.Pesk->setCurrentIndex(0);
    QApplication::processEvents();
    w.txtOrderTime->setEnabled(false);  // no meal chooser on the way back
    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtTableNo->hasFocus());
    const std::vector<QWidget*> orderBoxes{w.txtWaiterNo,      w.txtPAX,          w.txtItemCode,
                                           w.txtOrderItemName, w.txtOredrQty,     w.txtOrderRate,
                                           w.txtOrderBillNo,   w.txtOrderTotalPrice, w.txtOrderKotNo};
    for (QWidget* b : orderBoxes)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    QTest::keyClicks(w.txtTableNo, "p5");
    QTest::keyClick(w.txtTableNo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w.txtTableNo->text(), "P5");
    EXPECT_TRUE(w.txtTableNo->isReadOnly());
    QWidget* now = QApplication::focusWidget();
    for (QWidget* b : orderBoxes)
        EXPECT_FALSE(now && (now == b || b->isAncestorOf(now))) << b->objectName().toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The pending-bill grid as the clerk finds it: room for 99 bills, one row
// per bill and waiter (a bill two waiters took stands twice), centred, the
// amount in the window colour on light blue before the print and on pink,
// at the header's total, after it; a click on a row below the bills starts
// a new table with the table box empty, a click on a bill's row puts its
// table into the box, a room's as "R" and the room, a table named "5R" as
// named.
TEST_P(OrderTab, ThePendingGridHoldsNinetyNineRowsAndAnEmptyOneStartsANewTable)
{
    const QString type = outlet().orderTypes.value(0);
    inHouse(205);
    const QString roomLabel = GetParam() == "restaurant" ? "205R" : "R205";
    order("R205", "150");
    order("5R", "100");
    const qint64 shared = order("4", "600");
    OrderLine second = line("4", "F0002", "1", "400", shared, type);
    second.waiter = "KARIM";
    ASSERT_EQ(saveOrderLine(database(), outlet(), second, clerk()).kind, OrderLineResult::Saved);
    const qint64 printed = order("6", "250");
    database().exec(QStringLiteral("INSERT INTO %1(kotno, ttotal, fldPrint) VALUES(?, 300, 1)").arg(outlet().bills.headerTable),
                    {printed});
    OrderWindow& w = window();
    QWidget* top = w.window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QTableWidget* g = w.msgBillPending;
    EXPECT_EQ(g->rowCount(), 99);
    QStringList rows = test::filledGridRows(g);
    std::sort(rows.begin(), rows.end());
    QStringList expected{"4 | 400.00", "4 | 600.00", "5R | 100.00", "6 | 300.00", roomLabel + " | 150.00"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        const bool pink = g->item(r, 0)->text() == "6";
        EXPECT_EQ(g->item(r, 0)->textAlignment(), int(Qt::AlignCenter));
        EXPECT_EQ(g->item(r, 1)->textAlignment(), int(Qt::AlignCenter));
        EXPECT_EQ(g->item(r, 1)->background().color(), pink ? QColor(0xFF, 0x80, 0xFF) : QColor(0xC0, 0xC0, 0xFF));
        EXPECT_EQ(g->item(r, 1)->foreground().color(), g->palette().color(QPalette::Base));
    }
    for (const auto& [label, entry] : std::vector<std::pair<QString, QString>>{{roomLabel, "R205"}, {"5R", "5R"}}) {
        SCOPED_TRACE(label.toStdString());
        QTableWidgetItem* cell = nullptr;
        for (int r = 0; r < g->rowCount() && !cell; ++r)
            if (g->item(r, 0) && g->item(r, 0)->text() == label)
                cell = g->item(r, 0);
        ASSERT_NE(cell, nullptr);
        g->scrollToItem(cell);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(cell).center());
        QApplication::processEvents();
        EXPECT_EQ(w.txtTableNo->text(), entry);
    }
    const QModelIndex empty = g->model()->index(40, 0);
    g->scrollTo(empty);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(empty).center());
    QApplication::processEvents();
    EXPECT_TRUE(w.txtTableNo->text().isEmpty());
    EXPECT_FALSE(w.txtTableNo->isReadOnly());
    EXPECT_TRUE(w.txtTableNo->hasFocus());
    EXPECT_EQ(w.txtOrderTime->currentText(), type);
}

INSTANTIATE_TEST_SUITE_P(Outlets, OrderTab,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// A click on a multi payment's company, card or cheque tick, ticking it and
// then unticking it, sends the cursor to the part's amount; where the
// outlet's form says so (the main restaurant's, the bakery's, the bar's) it
// also picks the first account of the part's list, elsewhere the list keeps
// what the cashier picked (nothing yet).
TEST_P(BillTab, AMultiPaymentTickGoesToItsAmountAndPicksAnAccountWhereTheOutletsFormDoes)
{
    struct Row {
        const char* outlet;
        bool picks;
    };
    const Row rows[] = {{"restaurant", true}, {"bakery", true}, {"bar", true}, {"finedining", false}, {"poolbar", false}};
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0117', 'CITY CHEQUE', 'BANK')");
    order("5", "1000");
    OrderWindow& w = printedInFront("5");
    w.cboPay->setCurrentIndex(w.cboPay->findText("Multi Payment"));
    w.cboPay_KeyPress();
    ASSERT_FALSE(w.fremMultiPayment->isHidden());
    QApplication::processEvents();
    const std::tuple<QCheckBox*, QComboBox*, QLineEdit*> parts[] = {{w.CheckCompany, w.cboComCredit, w.txtCompany},
                                                                   {w.CheckCard, w.cboCreditCard, w.txtCard},
                                                                   {w.CheckBankCheque, w.cboBankCheque, w.txtCheque}};
    for (const auto& [tick, account, amount] : parts) {
        SCOPED_TRACE(tick->objectName().toStdString());
        ASSERT_GT(account->count(), 0);
        account->setCurrentIndex(-1);
        for (const bool ticked : {true, false}) {
            w.txtCash->setFocus();
            QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(4, tick->height() / 2));
            QApplication::processEvents();
            EXPECT_EQ(tick->isChecked(), ticked);
            EXPECT_EQ(QApplication::focusWidget(), amount);
            EXPECT_EQ(account->currentIndex(), row->picks ? 0 : -1);
        }
    }
}
