// A new database holds the card schemes and the banks' card accounts but no
// card a desk can take. A card made in City Ledger > Company Entry (ledger
// type "CREDIT CARD", its scheme and bank picked) takes a number of the card
// set every "Credit Card" list reads, reaches each of those lists (the order
// windows of every outlet and the hold-bill receive's among them), and a card
// settlement on it writes its scheme and bank rows.

#include "orderfixture.h"

#include "accounts/accountmaster.h"
#include "accounts/cityposting.h"
#include "accounts/windows/frmcompany.h"
#include "banquets/advances.h"
#include "folio/cityaccounts.h"
#include "folio/splitpayment.h"
#include "folio/windows/frmholdbillreceive.h"
#include "outlets/windows/frmrestorder.h"
#include "pos/chargeto.h"
#include "spa/spa.h"

#include <QComboBox>
#include <QLineEdit>

using namespace hotel;
using namespace hotel::outlets;

namespace {

QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

}  // namespace

class NewCardAccount : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        // The order fixture's own card: a new database has none.
        database().exec("DELETE FROM ca_list WHERE CA_LEDGER = 'CREDIT CARD' AND CA_NO NOT IN (SELECT AccountNo FROM "
                        "CityAccountSettings WHERE SetName IN ('CardSchemeAccounts', 'BankCardAccounts'))");
    }

    // The card made through Company Entry's boxes; returns its number.
    QString makeCard(const QString& name, const QString& scheme, const QString& bank, const char* commission)
    {
        windows::open(QStringLiteral("frmcompany"));
        auto& w = form<frmcompany>();
        w.cmdNew_Click();
        w.Text2->setText(name);
        w.Text3->setText(QStringLiteral("DHAKA"));
        w.cboLedgerType->setEditText(QStringLiteral("CREDIT CARD"));
        EXPECT_TRUE(w.cboCardScheme->isEnabled());
        w.cboCardScheme->setCurrentIndex(w.cboCardScheme->findData(scheme));
        w.cboCardBank->setCurrentIndex(w.cboCardBank->findData(bank));
        w.Text4->setText(QString::fromLatin1(commission));
        w.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "One record is saved...!!!");
        const QString no = w.Text1->text();
        w.Unload();
        return no;
    }
};

TEST_F(NewCardAccount, ACardMadeInCompanyEntryReachesEveryCreditCardListAndItsSettlementIsRouted)
{
    ASSERT_TRUE(folio::cardAccountNames(database()).isEmpty());
    const QString no = makeCard("CITY BANK VISA", "HA0003", "HA0023", "2.5");
    EXPECT_EQ(no, "HA0019");
    EXPECT_EQ(accounts::cardRouteOf(database(), no), std::make_pair(QStringLiteral("HA0003"), QStringLiteral("HA0023")));

    Database& d = database();
    const std::pair<const char*, QStringList> lists[] = {
        {"folio payment", folio::cardAccountNames(d)},
        {"split payment", folio::split::splitCardAccounts(d)},
        {"desk charge-to", pos::chargeToNames(d, QStringLiteral("Credit Card"))},
        {"spa", spa::cardAccounts(d)},
        {"banquet advance", banquets::banquetCardAccounts(d)},
    };
    for (const auto& [where, names] : lists) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(names.contains(QStringLiteral("CITY BANK VISA"))) << names.join(", ").toStdString();
    }

    // Every outlet's order window offers it on the bill tab's card list.
    for (const Outlet& o : outletDescriptions()) {
        SCOPED_TRACE(o.orders.window.toStdString());
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(itemsOf(w->cboCreditCard).contains(QStringLiteral("CITY BANK VISA")));
        w->Unload();
    }

    // The hold-bill receive reads its own range of numbers.
    windows::open(QStringLiteral("frmHoldBillReceive"));
    auto& hold = form<frmHoldBillReceive>();
    hold.cboPay->setEnabled(true);
    hold.cboPay->setEditText(QStringLiteral("Credit Card"));
    hold.cboPay_LostFocus();
    EXPECT_EQ(itemsOf(hold.cbocharge), QStringList{"CITY BANK VISA"});
    hold.Unload();

    // Each desk's routing gives the card its scheme and its bank.
    const RecordSet callers = d.query("SELECT DISTINCT Caller FROM CityRouteOverrides ORDER BY Caller");
    QStringList all{QString()};
    for (int i = 0; i < callers.rowCount(); ++i)
        all << variantText(callers.at(i, "Caller"));
    for (const QString& caller : all) {
        SCOPED_TRACE(caller.toStdString());
        const auto r = accounts::cardRouting(d, no, caller);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->scheme, "HA0003");
        EXPECT_EQ(r->bank, "HA0023");
    }

    // A restaurant bill settled by the card: the scheme's, the bank's (with
    // the commission) and the card's own rows.
    const qint64 bill = save(line("5", "F0001", "1", "600")).bill;
    const LoadedBill b = loadBill(d, restaurant(), parseTableRef("5"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.guestName = b.guestName;
    const RecordedBill recorded = recordBill(d, restaurant(), rec, clerk());
    Settlement s;
    s.bill = bill;
    s.state = recorded.state;
    s.payMode = QStringLiteral("Credit Card");
    s.chargeTo = QStringLiteral("CITY BANK VISA");
    s.amount = recorded.state.BillGrandTotal;
    ASSERT_EQ(settleBill(d, restaurant(), s, clerk()).kind, SettlementResult::Settled);
    const RecordSet c = d.query("SELECT AC_NO, BY, DR, CR FROM city WHERE BILL_NO <> '0' ORDER BY ItemId");
    ASSERT_EQ(c.rowCount(), 4);
    const std::tuple<const char*, const char*, int, int> rows[] = {
        {"HA0003", "CHARGE", 600, 0}, {"HA0023", "CHARGE", 600, 0}, {"HA0023", "PAYMENT", 0, 15}, {"HA0019", "CHARGE", 600, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variantText(c.at(i, "AC_NO")), std::get<0>(rows[i]));
        EXPECT_EQ(variantText(c.at(i, "BY")), std::get<1>(rows[i]));
        EXPECT_EQ(c.moneyAt(i, "DR"), Money::fromTaka(std::get<2>(rows[i])));
        EXPECT_EQ(c.moneyAt(i, "CR"), Money::fromTaka(std::get<3>(rows[i])));
    }
}

TEST_F(NewCardAccount, ACardNeedsItsRoutingAndTheSetOnceSpentIsRefused)
{
    accounts::AccountDetails a;
    a.name = "NO ROUTE CARD";
    a.address = "DHAKA";
    a.ledger = "credit card";
    EXPECT_EQ(accounts::createAccount(database(), a).kind, accounts::AccountSaveResult::NoCardRoute);
    a.cardScheme = "HA0023";  // a bank is no scheme
    a.cardBank = "HA0023";
    EXPECT_EQ(accounts::createAccount(database(), a).kind, accounts::AccountSaveResult::NoCardRoute);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ca_list WHERE CA_NAME = 'NO ROUTE CARD'"), 0);

    // The twenty-one numbers of the set in order; a desk's mark that left a
    // number unrouted, or routed it elsewhere, is lifted by the routing given.
    a.cardScheme = "HA0002";
    QStringList numbers;
    for (int i = 0; i < 21; ++i) {
        a.name = QStringLiteral("CARD %1").arg(i);
        const accounts::AccountSaveResult r = accounts::createAccount(database(), a);
        ASSERT_EQ(r.kind, accounts::AccountSaveResult::Saved) << i;
        numbers << r.accountNo;
        const RecordSet callers = database().query("SELECT DISTINCT Caller FROM CityRouteOverrides");
        for (int c = 0; c < callers.rowCount(); ++c) {
            const auto route = accounts::cardRouting(database(), r.accountNo, variantText(callers.at(c, "Caller")));
            ASSERT_TRUE(route.has_value()) << r.accountNo.toStdString();
            EXPECT_EQ(route->scheme, "HA0002");
            EXPECT_EQ(route->bank, "HA0023");
        }
    }
    EXPECT_EQ(numbers.mid(0, 3), (QStringList{"HA0019", "HA0118", "HA0119"}));
    EXPECT_EQ(numbers.last(), "HA0137");
    a.name = "ONE TOO MANY";
    EXPECT_EQ(accounts::createAccount(database(), a).kind, accounts::AccountSaveResult::CardNumbersUsedUp);

    // Other ledger types keep the plain numbering.
    a.ledger = "COMPANY";
    EXPECT_EQ(accounts::createAccount(database(), a).accountNo, "HA0201");
}
