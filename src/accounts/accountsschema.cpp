#include "accountsschema.h"

#include "accountsettings.h"
#include "cityposting.h"
#include "common/schema.h"

namespace hotel::accounts {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column r(const char* n) { return real(QString::fromLatin1(n)); }

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// Where a desk books card rows unlike the installation's mapping: the
// reservation advances send two MASTER/VISA types to another bank, the split
// folio books some card types on the card account alone, and the split and
// the front-office rebill charge NEXUS cards a fixed rate.
std::vector<Params> overrideRows()
{
    const QVariant none;
    std::vector<Params> rows;
    for (int type : {129, 130})
        rows.push_back({caller::reservationAdvance(), ha(type), none, ha(140), none, none, 0});
    for (int type : {114, 115, 118, 119, 120, 121})
        rows.push_back({caller::split(), ha(type), none, none, none, none, 1});
    for (const QString& c : {caller::split(), caller::rebill()})
        rows.push_back({c, ha(124), none, none, none, 3.5, 0});
    return rows;
}

// The account lists of the cashier's desks.
std::vector<Params> listRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const QString& set) { rows.push_back({ha(no), QVariant(), set}); };
    for (int n = 1; n <= 5; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n = 11; n <= 20; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n = 129; n <= 137; ++n)
        add(n, settingSets::cashierLedgerExcluded());
    for (int n : {23, 24, 25, 138, 139, 140})
        add(n, settingSets::cashierCardBanks());
    for (int n : {19, 114, 115})
        add(n, settingSets::generalCardTypes());
    for (int n = 118; n <= 137; ++n)
        add(n, settingSets::generalCardTypes());
    add(19, settingSets::cardCollectionTypes());
    for (int n = 122; n <= 137; ++n)
        add(n, settingSets::cardCollectionTypes());
    add(19, settingSets::advanceCardTypes());
    for (int n = 118; n <= 137; ++n)
        add(n, settingSets::advanceCardTypes());
    return rows;
}

}  // namespace

void registerAccountsSchema()
{
    Table overrides = table(QStringLiteral("CityRouteOverrides"),
                            {notNull(t("Caller", 40)), notNull(t("CardType", 6)), t("SchemeAccount", 6),
                             t("BankAccount", 6), i("LinkS1"), r("FixedPct"), i("Unrouted")},
                            {QStringLiteral("Caller"), QStringLiteral("CardType")});

    registerModule(Module{
        QStringLiteral("accounts"),
        {Version{1,
                 {overrides,
                  Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             overrideRows()),
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             listRows())}}}});
}

}  // namespace hotel::accounts
