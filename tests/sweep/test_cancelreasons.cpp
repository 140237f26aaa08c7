// The reason a desk stores with a settled bill, typed by the cashier with
// blanks before and after it, read back from the settled row. Each desk
// stores it as its own settlement quotes it: the main restaurant's cash,
// room, company and card bills without the blanks at its ends, every other
// mode and desk as typed. At the outlets the bill carries a food discount and no reason:
// "&Bill Receive" asks for it, the cursor goes to the reason box, the
// cashier types it and Enter takes him on to the save. At the laundry and
// the gift shop the mode that brings no money opens the reason box.

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "desktop/windowinstance.h"
#include "outlets/outlet.h"
#include "support/billtabruns.h"
#include "support/pricedbills.h"
#include "support/printscaught.h"
#include "support/storedrows.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace hotel;

namespace {

struct CancelReasonRow {
    const char* desk;      // the desk's key
    const char* mode;      // the pay mode, stepped to in its list
    const char* chargeTo;  // the charge-to stepped to in its list; "" : none
    const char* stored;    // the settled row's CancelReason
    const char* said;      // what the save says; "" : nothing
};

const char kCancelReasonTyped[] = "  Staff meal  ";
const char kCancelReasonPosted[] = "The bill is posted in room no : 101";

// The focus's box, or the list whose line edit holds it.
bool cancelReasonFocusIn(QWidget* box)
{
    QWidget* at = QApplication::focusWidget();
    return at && (at == box || box->isAncestorOf(at));
}

// A list stepped through by Down until it shows `text`, then Enter.
void cancelReasonStepTo(QComboBox* list, const QString& text)
{
    list->setFocus();
    test::settle();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
        for (int i = 0; i <= list->count() && list->currentText() != text; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            test::settle();
        }
    ASSERT_EQ(list->currentText(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::settle();
}

bool cancelReasonAtOutlet(const QString& key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == key)
            return true;
    return false;
}

class CancelReasons : public test::RegisteredWindowWalk {
protected:
    QVector<test::CaughtPrint> cancelReasonPrints;
    void prepare() override
    {
        RegisteredWindowWalk::prepare();
        test::seedEveryDesksBills(database(), QDate(2026, 3, 2));
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, ?)",
                        {QStringLiteral("HA0200"), QStringLiteral("ACME LTD"), QStringLiteral("COMPANY")});
        test::catchPrints(cancelReasonPrints);
    }
};

}  // namespace

TEST_F(CancelReasons, EachDeskStoresTheTypedReasonAsItsSettlementQuotesIt)
{
    const CancelReasonRow rows[] = {
        {"restaurant", "Cash", "", "Staff meal", ""},
        {"restaurant", "Room Transfer", "101", "Staff meal", kCancelReasonPosted},
        {"restaurant", "Complimentary", "ACME LTD", kCancelReasonTyped, ""},
        {"restaurant", "Credit", "ACME LTD", "Staff meal", ""},
        {"bakery", "Cash", "", kCancelReasonTyped, ""},
        {"bakery", "Room Transfer", "101", kCancelReasonTyped, kCancelReasonPosted},
        {"bar", "Cash", "", kCancelReasonTyped, ""},
        {"finedining", "Cash", "", kCancelReasonTyped, ""},
        {"finedining", "Room Transfer", "101", kCancelReasonTyped, kCancelReasonPosted},
        {"poolbar", "Cash", "", kCancelReasonTyped, ""},
        {"poolbar", "Room Transfer", "101", kCancelReasonTyped, kCancelReasonPosted},
        {"housekeeping", "Complimentary", "ACME LTD", kCancelReasonTyped, ""},
        {"giftshop", "Complimentary", "ACME LTD", kCancelReasonTyped, ""},
    };
    for (const CancelReasonRow& row : rows) {
        SCOPED_TRACE(std::string(row.desk) + ", " + row.mode);
        const pos::Desk* d = test::sellingDesk(QString::fromLatin1(row.desk));
        ASSERT_NE(d, nullptr);
        forms::unloadAll();
        test::settle();
        database().exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(d->bills.settledTable), {41});
        database().exec(QStringLiteral("UPDATE %1 SET paid = 'N', closer = 'N' WHERE kotno = ?").arg(d->orders.linesTable),
                        {41});
        const bool outlet = cancelReasonAtOutlet(d->id.key);
        QPointer<QWidget> w;
        if (outlet) {
            windows::open(d->orders.window);
            test::settle();
            auto* o = dynamic_cast<OrderWindow*>(windows::instanceOf(d->orders.window));
            ASSERT_NE(o, nullptr);
            w = o;
            test::recallAndPrint(prompts, static_cast<const outlets::Outlet&>(*d), *o,
                                 {.table = QStringLiteral("5"), .food = QStringLiteral("10"), .reason = {}});
        } else {
            w = test::counterBillPrinted(d->orders.window, d == test::sellingDesk(QStringLiteral("giftshop"))
                                                               ? QStringLiteral("5")
                                                               : QStringLiteral("101"));
        }
        test::settle();
        ASSERT_TRUE(w);
        prompts.clear();
        test::activateWindowOf(w);
        auto* pay = w->findChild<QComboBox*>(QStringLiteral("cboPay"));
        auto* charge = w->findChild<QComboBox*>(QStringLiteral("cbocharge"));
        auto* reason = w->findChild<QLineEdit*>(QStringLiteral("txtRestCancel"));
        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_TRUE(pay && charge && reason && save);

        if (!outlet) {
            // Enter in the amount opens the pay mode.
            auto* amount = w->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
            ASSERT_NE(amount, nullptr);
            QTest::mouseClick(amount, Qt::LeftButton);
            QTest::keyClick(amount, Qt::Key_Return);
            test::settle();
        }
        cancelReasonStepTo(pay, QString::fromLatin1(row.mode));
        ASSERT_EQ(prompts.texts(), QStringList{});
        // A counter desk's mode that brings no money prices the bill again by "Process".
        auto* process = w->findChild<QPushButton*>(QStringLiteral("cmdBillPrint"));
        if (!outlet && process && process->isEnabled()) {
            QTest::mouseClick(process, Qt::LeftButton);
            test::settle();
            report::closePreviews();
            test::settle();
            test::activateWindowOf(w);
        }
        const auto typeReason = [&] {
            if (!cancelReasonFocusIn(reason))
                QTest::mouseClick(reason, Qt::LeftButton);
            ASSERT_TRUE(cancelReasonFocusIn(reason));
            QTest::keyClicks(reason, QString::fromLatin1(kCancelReasonTyped));
            QTest::keyClick(reason, Qt::Key_Return);
            test::settle();
        };
        if (!outlet) {
            ASSERT_TRUE(reason->isVisible());
            typeReason();
        }
        if (*row.chargeTo)
            cancelReasonStepTo(charge, QString::fromLatin1(row.chargeTo));
        ASSERT_EQ(prompts.texts(), QStringList{});
        if (outlet) {
            // The food discount wants its reason: asked for, nothing stored.
            save->setEnabled(true);
            QTest::mouseClick(save, Qt::LeftButton);
            test::settle();
            ASSERT_EQ(prompts.texts(), QStringList{"Please write the discount details...!!"});
            prompts.clear();
            EXPECT_EQ(variantNumber(database().scalar(
                          QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(d->bills.settledTable), {41})),
                      0);
            typeReason();
            if (cancelReasonFocusIn(charge)) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                test::settle();
            }
        }
        ASSERT_TRUE(cancelReasonFocusIn(save)) << (QApplication::focusWidget()
                                                       ? QApplication::focusWidget()->objectName().toStdString()
                                                       : std::string("nothing"));
        ASSERT_TRUE(save->isEnabled());
        QTest::keyClick(save, Qt::Key_Space);
        test::settle();
        EXPECT_EQ(prompts.texts(), *row.said ? QStringList{QString::fromLatin1(row.said)} : QStringList{});
        prompts.clear();
        EXPECT_EQ(test::storedRows(database(),
                                   QStringLiteral("SELECT paymode, CancelReason FROM %1 WHERE kotno = ?")
                                       .arg(d->bills.settledTable),
                                   {41}),
                  QStringList{QStringLiteral("paymode=%1 | cancelreason=%2")
                                  .arg(QString::fromLatin1(row.mode), QString::fromLatin1(row.stored))});
    }
}
