// The pay modes that bring no money (complimentary, staff sales, house use,
// entertainment, void) at the main restaurant and the bakery, each taken as
// the cashier takes it: the bill printed with the pay-mode dialog's own
// choice, the mode reached in the pay-mode list by the keys (or typed, where
// the list does not offer it) and Enter, the reason typed (the main
// restaurant's set-up gives it the focus for "Entertainment" and "Void"
// alone: the cashier tabs on from the other modes), the charge-to confirmed
// with Enter and "&Bill Receive" pressed (a staff sale first without its
// reason, which its food discount needs: refused, nothing stored). The settled row, the city rows,
// the audit row, the closed lines and the cancel record are read whole and
// compared with the figures worked out by hand.

#include "orderfixture.h"

#include "outlets/outletkeys.h"
#include "support/billtabruns.h"
#include "support/storedrows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;

namespace {

struct GivenAwayModeRow {
    const char* desk;
    const char* mode;
    const char* option;   // the pay-mode dialog's choice at the print
    bool typed;           // the mode is typed: the list does not offer it
    bool reasonFocused;   // Enter in Pay Mode puts the focus in the reason box (else it stays)
    const char* settled;  // the settled row's pay-mode columns
    const char* city;     // the city row; "" : none
    const char* challan;  // the cancel record after the save
    const char* figures;  // the audit row's price, amount, payable and discount as the tab shows them
};

}  // namespace

class GivenAwayModeKeys : public OrderTest {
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

    OrderWindow& givenAwayModeWindow(const Outlet& o)
    {
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        if (!w)
            throw std::logic_error("the outlet's order window did not open");
        return *w;
    }

    // Table 5 of the desk: two dishes, 600 and 400, on kitchen ticket 12.
    qint64 givenAwayModeBill(const Outlet& o)
    {
        OrderLine a = line("5", "F0001", "1", "600", 0, o.orderTypes.value(0));
        const OrderLineResult first = saveOrderLine(database(), o, a, clerk());
        EXPECT_EQ(first.kind, OrderLineResult::Saved);
        OrderLine b = line("5", "F0002", "1", "400", first.bill, o.orderTypes.value(0));
        EXPECT_EQ(saveOrderLine(database(), o, b, clerk()).kind, OrderLineResult::Saved);
        return first.bill;
    }
};

// A bill of 1000 printed at service 10 % and VAT 15 %: the complimentary
// and house-use choices take both off (payable 1000); entertainment and the
// guest bill keep them (100 and 165 of 1100: 1265); staff sales halves the
// food (500, service 50, VAT 82.5 of 550: 632.5; the bakery's VAT in whole
// Taka, 83: 633). Each mode writes its own
// columns, one debit on the company picked under its own ledger type (none
// for a void bill), and marks the cancel record, staff sales alone not.
TEST_F(GivenAwayModeKeys, EachModeThatBringsNoMoneyIsPickedByTheKeysAndStoredAsItsOwnRows)
{
    const GivenAwayModeRow rows[] = {
        {"restaurant", "Complimentary", "Option1", false, false, "ACME LTD | 0 0 0 0 1000 | Complimentary | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1000 | RESTAURANT_Restaurant Complimentary Sales | Complimentary",
         "Complimentary", "Price: 1000, Amount: 1000.00, Payable: 1000.00, Discount %: 0"},
        {"restaurant", "Staff Sales", "Option5", false, false, "ACME LTD | 0 632.5 0 0 0 | ACME LTD | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 632.5 | RESTAURANT_Restaurant Staff Sales | Staff Sales", "x",
         "Price: 1000, Amount: 632.50, Payable: 632.50, Discount %: 50"},
        {"restaurant", "House Use", "Option2", false, false, "ACME LTD | 0 0 0 0 0 | House Use By: ACME LTD | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1000 | RESTAURANT_Restaurant House Use | House Use", "House Use",
         "Price: 1000, Amount: 1000.00, Payable: 1000.00, Discount %: 0"},
        {"restaurant", "Entertainment", "Option3", true, true, "ACME LTD | 0 0 0 0 1265 | Entertainment | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1265 | RESTAURANT_Restaurant Entertainment | Entertainment",
         "Entertainment", "Price: 1000, Amount: 1265.00, Payable: 1265.00, Discount %: 0"},
        {"restaurant", "Void", "Option4", false, true, "0 | 0 0 0 0 0 | Void | Staff meal", "", "Void",
         "Price: 1000, Amount: 1265.00, Payable: 1265.00, Discount %: 0"},
        {"bakery", "Complimentary", "Option1", false, true, "ACME LTD | 0 0 0 0 1000 | Complimentary | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1000 | Bakery_Vantor Complimentary Sales | Complimentary", "Complimentary",
         "Price: 1000, Amount: 1000, Payable: 1000, Discount %: 0"},
        {"bakery", "Staff Sales", "Option5", false, true, "ACME LTD | 0 633 0 0 0 | ACME LTD | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 633 | Bakery_Vantor Staff Sales | Staff Sales", "x",
         "Price: 1000, Amount: 633, Payable: 633, Discount %: 50"},
        {"bakery", "House Use", "Option2", false, true, "ACME LTD | 0 0 0 0 0 | House Use By: ACME LTD | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1000 | Bakery_Vantor House Use | House Use", "House Use",
         "Price: 1000, Amount: 1000, Payable: 1000, Discount %: 0"},
        {"bakery", "Entertainment", "Option3", true, true, "ACME LTD | 0 0 0 0 1265 | Entertainment | Staff meal",
         "HA0200 | ACME LTD | 12 | CHARGE | 1265 | Bakery_Vantor Entertainment | Entertainment", "Entertainment",
         "Price: 1000, Amount: 1265, Payable: 1265, Discount %: 0"},
        {"bakery", "Void", "Option4", false, true, "0 | 0 0 0 0 0 | Void | Staff meal", "", "Void",
         "Price: 1000, Amount: 1265, Payable: 1265, Discount %: 0"},
    };
    for (const GivenAwayModeRow& row : rows) {
        SCOPED_TRACE(std::string(row.desk) + ", " + row.mode);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.desk));
        const QString mode = QString::fromLatin1(row.mode);
        forms::unloadAll();
        QApplication::processEvents();
        // The desks number their bills alike: each row reads its own bill's rows alone.
        for (const char* table : {"tblAudit", "city", "ChallanNo"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        const qint64 bill = givenAwayModeBill(o);
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', ?)", {bill, o.postings.ledgerOutlet});
        OrderWindow& w = givenAwayModeWindow(o);
        test::orderWindowOnBillTabInFront(w);
        test::recallAndPrint(prompts, o, w,
                             {.table = "5", .service = "10", .vat = "15", .option = QString::fromLatin1(row.option)});
        QApplication::processEvents();
        prompts.clear();
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at == w.cboPay || w.cboPay->isAncestorOf(at));

        // The mode: stepped to with Down in the list, or typed.
        if (row.typed) {
            QTest::keyClicks(at, mode);
        } else {
            for (int i = 0; i < w.cboPay->count() && w.cboPay->currentText() != mode; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QApplication::processEvents();
            }
        }
        ASSERT_EQ(w.cboPay->currentText(), mode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(prompts.texts(), QStringList{});
        EXPECT_TRUE(w.txtRestCancel->isVisible());
        // The set-up's next box: the reason, or Pay Mode itself, left by Tab.
        if (row.reasonFocused) {
            EXPECT_EQ(QApplication::focusWidget(), w.txtRestCancel);
        } else {
            at = QApplication::focusWidget();
            EXPECT_TRUE(at == w.cboPay || w.cboPay->isAncestorOf(at));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            at = QApplication::focusWidget();
            EXPECT_TRUE(at == w.cbocharge || w.cbocharge->isAncestorOf(at));
        }

        // The company confirmed with Enter in the charge-to: on to "&Bill Receive".
        const auto confirmCompany = [&] {
            QWidget* box = QApplication::focusWidget();
            ASSERT_TRUE(box == w.cbocharge || w.cbocharge->isAncestorOf(box));
            for (int i = 0; i < w.cbocharge->count() && w.cbocharge->currentText() != QLatin1String("ACME LTD"); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QApplication::processEvents();
            }
            ASSERT_EQ(w.cbocharge->currentText(), "ACME LTD");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        };
        // A staff sale carries the staff's food discount: received with no
        // reason it is refused, the reason box given the focus, nothing stored.
        if (mode == QLatin1String("Staff Sales")) {
            if (QApplication::focusWidget() == w.txtRestCancel) {
                QTest::keyClick(w.txtRestCancel, Qt::Key_Return);
                QApplication::processEvents();
            }
            confirmCompany();
            ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
            prompts.clear();
            QTest::keyClick(w.cmdSave, Qt::Key_Space);
            QApplication::processEvents();
            ASSERT_EQ(prompts.texts(), QStringList{"Please write the discount details...!!"});
            EXPECT_EQ(prompts.shown().front().title, "Message");
            EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
            EXPECT_EQ(prompts.shown().front().buttons, ui::Buttons::Ok);
            EXPECT_EQ(QApplication::focusWidget(), w.txtRestCancel);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(o.bills.settledTable), {bill}),
                      0);
            prompts.clear();
        }

        // The reason, then Enter: on to the charge-to where it is shown, else to "&Bill Receive".
        if (QApplication::focusWidget() != w.txtRestCancel)
            QTest::mouseClick(w.txtRestCancel, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), w.txtRestCancel);
        QTest::keyClicks(w.txtRestCancel, "Staff meal");
        QTest::keyClick(w.txtRestCancel, Qt::Key_Return);
        QApplication::processEvents();
        if (*row.city)
            confirmCompany();
        ASSERT_EQ(prompts.texts(), QStringList{});
        ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
        ASSERT_TRUE(w.cmdSave->isEnabled());
        QTest::keyClick(w.cmdSave, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{});

        const RecordSet b = database().query(
            QStringLiteral("SELECT * FROM %1 WHERE kotno = ?").arg(o.bills.settledTable), {bill});
        ASSERT_EQ(b.rowCount(), 1);
        QStringList parts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            parts << b.money(col).toString();
        EXPECT_EQ(QStringList({b.text("chargeto"), parts.join(' '), b.text("fldString"), b.text("CancelReason")}).join(" | "),
                  row.settled);
        EXPECT_EQ(b.text("paymode"), mode);
        EXPECT_EQ(b.text("tableno"), "5");
        EXPECT_EQ(b.text("kotmain"), "12");
        EXPECT_EQ(b.text("paid"), "1");
        EXPECT_EQ(b.text("userid"), "CASHIER");
        EXPECT_EQ(b.text("time"), o.orderTypes.value(0));
        const QStringList city = test::storedRows(database(),
                                                  "SELECT AC_NO, AC_NAME, REF, BY, DR, PERTICULAR, LedgerType FROM city "
                                                  "WHERE BILL_NO = ? ORDER BY ItemId",
                                                  {QString::number(bill)});
        QStringList cityValues;
        for (const QString& r : city) {
            QStringList cells;
            for (const QString& cell : r.split(QStringLiteral(" | ")))
                cells << cell.section(QLatin1Char('='), 1);
            cityValues << cells.join(QStringLiteral(" | "));
        }
        EXPECT_EQ(cityValues, *row.city ? QStringList{QString::fromLatin1(row.city)} : QStringList{});
        EXPECT_EQ(test::storedRows(database(),
                                   QStringLiteral("SELECT paid, closer, paymode FROM %1 WHERE kotno = ?").arg(o.orders.linesTable),
                                   {bill}),
                  QStringList(2, QStringLiteral("paid=Y | closer=Y | paymode=%1").arg(mode)));
        EXPECT_EQ(test::storedRows(database(), "SELECT Cancelar FROM ChallanNo WHERE kotno = ?", {bill}),
                  QStringList{QStringLiteral("cancelar=%1").arg(QString::fromLatin1(row.challan))});
        EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldWhat FROM tblAudit WHERE fldDetails = ?",
                                   {QStringLiteral("Rest. Bill Receive")}),
                  QStringList{QStringLiteral("flddetails=Rest. Bill Receive | fldaction=Bill No.: %3, %4 | fldwhat=Pay Mode: %1, Charge To: %2")
                                  .arg(mode, *row.city ? QStringLiteral("ACME LTD") : QString(), QString::number(bill),
                                       QString::fromLatin1(row.figures))});
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    }
}
