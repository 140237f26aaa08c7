// A multi payment whose company, card or cheque part names an account the
// ledger no longer bears (the account renamed at another workstation after
// the list was filled) is refused at every desk that takes multi payments,
// writing nothing; and the cursor goes to that part's own account list,
// seen and usable, where the cashier corrects it. The charge-to box, which
// the refusal of a single pay mode names, is out of sight in a multi
// payment: keys sent there would go nowhere the cashier can see.

#include "core/globals.h"
#include "desktop/forms.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "outlets/outlet.h"
#include "pos/paymodes.h"
#include "spa/spadesk.h"
#include "support/pricedbills.h"
#include "support/printscaught.h"
#include "support/testdb.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <vector>

using namespace hotel;

namespace {

// A part of the multi payment: its tick, its account list, its amount box.
struct MultiPartBoxes {
    const char* name;
    const char* tick;
    const char* list;
    const char* amount;
};

const MultiPartBoxes kMultiParts[] = {
    {"company", "CheckCompany", "cboComCredit", "txtCompany"},
    {"card", "CheckCard", "cboCreditCard", "txtCard"},
    {"cheque", "CheckBankCheque", "cboBankCheque", "txtCheque"},
};

// The words of the refusal at each desk and part: the company's (its two
// lines parted as the desk's form parts them: the SPA's by CR LF), but
// where a desk's form names the card for a card part of no account (fine
// dining).
QString multiPartRefusalWords(const QString& desk, const QString& part)
{
    if (desk == QLatin1String("finedining") && part == QLatin1String("card"))
        return QStringLiteral("Please select a credit card...!!!");
    return QStringLiteral("This Company Name Is Not Exsist.") +
           (desk == QLatin1String("spa") ? QStringLiteral("\r\n") : QStringLiteral("\n")) +
           QStringLiteral("Please Put the Right Company Name..");
}

std::vector<const pos::Desk*> multiPartDesks()
{
    std::vector<const pos::Desk*> out;
    for (const pos::Desk* d : test::everySellingDesk())
        if (pos::listedPayModes(*d).contains(QStringLiteral("Multi Payment")))
            out.push_back(d);
    return out;
}

bool multiPartIsOutlet(const pos::Desk& d)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (&o == &d)
            return true;
    return false;
}

void multiPartType(QLineEdit* box, const QString& text)
{
    box->setFocus();
    test::settle();
    box->selectAll();
    QTest::keyClicks(box, text);
}

class MultiPartRefusals : public test::RegisteredWindowWalk {
protected:
    QVector<test::CaughtPrint> multiPartPrints;
    void prepare() override
    {
        RegisteredWindowWalk::prepare();
        test::seedEveryDesksBills(database(), QDate(2026, 3, 2));
        database().exec("DELETE FROM ca_list");
        for (const auto& [no, name] : std::vector<std::pair<const char*, const char*>>{{"HA0133", "MASTER CITY"},
                                                                                        {"HA0019", "JCB PRIME"},
                                                                                        {"HA0002", "MASTER CREDIT CARD"},
                                                                                        {"HA0115", "STANDARD CARD"},
                                                                                        {"HA0200", "ACME LTD"}})
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, ?)",
                            {QString::fromLatin1(no), QString::fromLatin1(name), QStringLiteral("COMPANY")});
        // A bank account in every outlet's cheque list.
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, ?)",
                        {QStringLiteral("HA0300"), QStringLiteral("CITY BANK"), QStringLiteral("BANK")});
        QSet<QString> sets;
        for (const outlets::Outlet& o : outlets::outletDescriptions())
            sets.insert(o.multiChequeSet);
        for (const QString& set : sets)
            database().exec("INSERT INTO CityAccountSettings(AccountNo, SetName) VALUES(?, ?)",
                            {QStringLiteral("HA0300"), set});
        test::catchPrints(multiPartPrints);
    }
};

}  // namespace

TEST_F(MultiPartRefusals, APartOfNoAccountIsRefusedAtThatPartsOwnList)
{
    const std::vector<const pos::Desk*> desks = multiPartDesks();
    ASSERT_GE(desks.size(), 2u);
    int tried = 0;
    for (const pos::Desk* d : desks) {
        for (const MultiPartBoxes& part : kMultiParts) {
            SCOPED_TRACE(d->id.key.toStdString() + " " + part.name);
            forms::unloadAll();
            test::settle();
            QPointer<QWidget> w = multiPartIsOutlet(*d)
                                      ? static_cast<QWidget*>(test::billTabPrinted(prompts, d->id.key))
                                      : static_cast<QWidget*>(test::counterBillPrinted(d->orders.window, "101"));
            ASSERT_TRUE(w);
            auto* tick = w->findChild<QCheckBox*>(QString::fromLatin1(part.tick));
            const pos::PayModeRule* multi = pos::payModeRule(*d, QStringLiteral("Multi Payment"));
            ASSERT_TRUE(multi);
            if (!tick || (QLatin1String(part.name) == QLatin1String("cheque") && !multi->partsCheque))
                continue;  // the desk's multi payment settles no such part
            auto* pay = w->findChild<QComboBox*>(QStringLiteral("cboPay"));
            auto* list = w->findChild<QComboBox*>(QString::fromLatin1(part.list));
            auto* amount = w->findChild<QLineEdit*>(QString::fromLatin1(part.amount));
            auto* cash = w->findChild<QLineEdit*>(QStringLiteral("txtCash"));
            auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
            ASSERT_TRUE(pay && list && amount && cash && save);
            test::activateWindowOf(w);
            pay->setFocus();
            test::settle();
            pay->setCurrentIndex(pay->findText(QStringLiteral("Multi Payment")));
            QTest::keyClick(pay, Qt::Key_Return);
            test::settle();
            ASSERT_TRUE(tick->isVisible());
            if (!tick->isChecked())
                QTest::mouseClick(tick, Qt::LeftButton);
            test::settle();
            multiPartType(amount, QStringLiteral("100"));
            multiPartType(cash, QStringLiteral("400"));
            list->setFocus();
            test::settle();
            ASSERT_GT(list->count(), 0);
            list->setCurrentIndex(0);
            const QString account = list->currentText();
            // Renamed elsewhere once the list was filled.
            database().exec("UPDATE ca_list SET CA_NAME = ? WHERE CA_NAME = ?",
                            {account + QStringLiteral(" (OLD)"), account});
            QTest::keyClick(list, Qt::Key_Return);
            test::settle();
            save->setEnabled(true);
            prompts.clear();
            QTest::mouseClick(save, Qt::LeftButton);
            test::settle();
            database().exec("UPDATE ca_list SET CA_NAME = ? WHERE CA_NAME = ?",
                            {account, account + QStringLiteral(" (OLD)")});
            ++tried;
            EXPECT_EQ(prompts.texts(), QStringList{multiPartRefusalWords(d->id.key, QString::fromLatin1(part.name))});
            EXPECT_EQ(variantNumber(database().scalar(
                          QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(d->bills.settledTable), {41})),
                      0);
            QWidget* at = QApplication::focusWidget();
            EXPECT_TRUE(at == list || list->isAncestorOf(at))
                << "the cursor went to " << (at ? at->objectName().toStdString() : std::string("nothing"));
            EXPECT_TRUE(at && at->isVisible() && at->isEnabled());
        }
    }
    EXPECT_GT(tried, 0);
}
