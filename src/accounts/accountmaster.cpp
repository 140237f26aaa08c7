#include "accountmaster.h"

#include "cityposting.h"
#include "core/businessdate.h"
#include "core/globals.h"

namespace hotel::accounts {

namespace {

AccountSaveResult refuse(AccountSaveResult::Kind k)
{
    AccountSaveResult r;
    r.kind = k;
    return r;
}

QVariant pctValue(const AccountDetails& d) { return d.adjustPct ? d.adjustPct->toSql() : QVariant(); }

// The largest number in text order gives the next one: its first two
// characters, then its last four read as a number plus one.
const QString kLargestAccountNo = QStringLiteral(
    "SELECT SUBSTR(m.no, LENGTH(m.no) - 3) FROM (SELECT MAX(CA_NO) AS no FROM ca_list) m");

QString accountPrefix(Database& db)
{
    const QString prefix = variantText(db.scalar(QStringLiteral("SELECT SUBSTR(MAX(CA_NO), 1, 2) FROM ca_list")));
    return prefix.isEmpty() ? QStringLiteral("HA") : prefix;
}

// The free numbers of the card set, in number order.
const QString kFreeCardNumbers = QStringLiteral(
    "SELECT s.AccountNo FROM CityAccountSettings s WHERE s.SetName = 'CardTypeAccounts' "
    "AND s.AccountNo NOT IN (SELECT AccountNo FROM CityAccountSettings WHERE SetName = 'MobileBankingAccounts') "
    "AND NOT EXISTS (SELECT 1 FROM ca_list c WHERE c.CA_NO = s.AccountNo) ORDER BY s.AccountNo");

bool inSet(Database& db, const QString& accountNo, const QString& set)
{
    return !accountNo.isEmpty()
        && db.exists(QStringLiteral("SELECT 1 FROM CityAccountSettings WHERE AccountNo = ? AND SetName = ?"),
                     {accountNo, set});
}

bool routeValid(Database& db, const AccountDetails& d)
{
    return inSet(db, d.cardScheme, QStringLiteral("CardSchemeAccounts"))
        && inSet(db, d.cardBank, QStringLiteral("BankCardAccounts"));
}

void writeRoute(Database& db, const QString& cardType, const AccountDetails& d)
{
    if (db.exec(QStringLiteral("UPDATE CityCardTypes SET SchemeAccount = ?, BankAccount = ? WHERE CardType = ?"),
                {d.cardScheme, d.cardBank, cardType})
        == 0)
        db.exec(QStringLiteral("INSERT INTO CityCardTypes(CardType, SchemeAccount, BankAccount, LinkS1) "
                               "VALUES(?, ?, ?, 1)"),
                {cardType, d.cardScheme, d.cardBank});
}

// The accounts of a set that have a name: a number the set keeps free (the
// card schemes' HA0004) is no choice until an account is made under it.
std::vector<RouteChoice> choices(Database& db, const QString& set)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT s.AccountNo, COALESCE(c.CA_NAME, s.DeliveredName) AS name "
                                                 "FROM CityAccountSettings s LEFT JOIN ca_list c ON c.CA_NO = s.AccountNo "
                                                 "WHERE s.SetName = ? AND COALESCE(c.CA_NAME, s.DeliveredName, '') <> '' "
                                                 "ORDER BY s.AccountNo"),
                                  {set});
    std::vector<RouteChoice> out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        // A member of the set that this hotel has not entered (no account,
        // no name of its own, HA0004 on a new database) is no choice: it
        // would show as an empty row of the list.
        const QString name = variantText(rs.at(i, "name")).trimmed();
        if (!name.isEmpty())
            out.push_back({variantText(rs.at(i, "AccountNo")), name});
    }
    return out;
}

}  // namespace

bool isCardLedger(const QString& ledger)
{
    return ledger.trimmed().compare(QLatin1String("CREDIT CARD"), Qt::CaseInsensitive) == 0;
}

std::vector<RouteChoice> cardSchemeChoices(Database& db) { return choices(db, QStringLiteral("CardSchemeAccounts")); }
std::vector<RouteChoice> cardBankChoices(Database& db) { return choices(db, QStringLiteral("BankCardAccounts")); }

std::optional<std::pair<QString, QString>> cardRouteOf(Database& db, const QString& accountNo)
{
    const RecordSet rs =
        db.query(QStringLiteral("SELECT SchemeAccount, BankAccount FROM CityCardTypes WHERE CardType = ?"), {accountNo});
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text("SchemeAccount"), rs.text("BankAccount"));
}

QString nextCardAccountNo(Database& db)
{
    const RecordSet rs = db.query(kFreeCardNumbers);
    return rs.isEmpty() ? QString() : rs.text("AccountNo");
}

QString previewAccountNo(Database& db, const QString& ledger)
{
    if (isCardLedger(ledger))
        return nextCardAccountNo(db);
    const qint64 n = qint64(variantNumber(db.scalar(kLargestAccountNo))) + 1;
    return n > 9999 ? QString() : accountPrefix(db) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

AccountSaveResult createAccount(Database& db, const AccountDetails& d)
{
    const QString name = d.name.trimmed();
    if (name.isEmpty())
        return refuse(AccountSaveResult::NoName);
    const bool card = isCardLedger(d.ledger);
    if (card && !routeValid(db, d))
        return refuse(AccountSaveResult::NoCardRoute);
    AccountSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        // The opening row is dated the day before the business date as it
        // stands, held before every other lock: a day closed meanwhile is
        // refused, not booked a day behind.
        const HeldBusinessDate day = businessDateForSave(db, G().BusinessDate);
        QString no;
        if (card) {
            // The card series' row is the lock: a second workstation making a
            // card waits here and then reads this one's account.
            db.nextNumber(QStringLiteral("ca_list.CardAccount"), QStringLiteral("SELECT 0"));
            no = nextCardAccountNo(db);
        }
        if (db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {name})) {
            r = refuse(AccountSaveResult::NameTaken);
            return;
        }
        if (card) {
            if (no.isEmpty()) {
                r = refuse(AccountSaveResult::CardNumbersUsedUp);
                return;
            }
        } else {
            // One series per prefix: the series of "HA" keeps its old key.
            const QString prefix = accountPrefix(db);
            const qint64 n = db.nextNumber(QStringLiteral("ca_list.CA_NO")
                                               + (prefix == QLatin1String("HA") ? QString() : QLatin1Char('.') + prefix),
                                           kLargestAccountNo);
            if (n > 9999) {
                r = refuse(AccountSaveResult::NumbersUsedUp);
                return;
            }
            no = prefix + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        }
        db.exec(QStringLiteral("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST, contno, contper, "
                               "rem) VALUES(?,?,?,?,?,?,?,?)"),
                {no, name, d.address, d.ledger, pctValue(d), nullableText(d.contactNo), nullableText(d.contactPerson),
                 nullableText(d.remarks)});
        CityEntry opening;
        opening.acNo = no;
        opening.acName = name;
        opening.perticular = QStringLiteral("OPENING BALANCE");
        opening.ref = QStringLiteral("0");
        opening.billNo = QStringLiteral("0");
        opening.by = QStringLiteral("CHARGE");
        opening.crType = QString();
        opening.date = day.dateFor(db).addDays(-1);
        opening.person = QString();
        opening.type = QStringLiteral("FOOD");
        opening.card = QString();
        opening.ledgerType = d.ledger;
        opening.shiftId = int(G().ShiftId);
        opening.userId = QStringLiteral("Auto");
        opening.sourceKind = source::opening();
        {
            const PastDayWrite dayBefore(db, day, PastDayKey<PastDayRight::OpeningRow>(), opening.date);
            post(db, {opening});
        }
        if (card) {
            writeRoute(db, no, d);
            // The number held no account before: what some desks kept for it
            // (charged to the card alone, or routed to another scheme or
            // bank) was kept for a card this hotel does not have. The routing
            // given now holds at every desk; a desk's own rate stays.
            db.exec(QStringLiteral("DELETE FROM CityRouteOverrides WHERE CardType = ? AND COALESCE(Unrouted, 0) <> 0"),
                    {no});
            db.exec(QStringLiteral("UPDATE CityRouteOverrides SET SchemeAccount = NULL, BankAccount = NULL "
                                   "WHERE CardType = ?"),
                    {no});
        }
        t.commit();
        r = AccountSaveResult{};
        r.accountNo = no;
    });
    return r;
}

AccountSaveResult updateAccount(Database& db, const QString& accountNo, const AccountDetails& d)
{
    const QString name = d.name.trimmed();
    if (name.isEmpty())
        return refuse(AccountSaveResult::NoName);
    // A card of the card set keeps a routing: the Update writes the one shown.
    const bool card = isCardLedger(d.ledger) && inSet(db, accountNo, QStringLiteral("CardTypeAccounts"));
    if (card && !routeValid(db, d))
        return refuse(AccountSaveResult::NoCardRoute);
    AccountSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        if (db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ? AND CA_NO <> ?"), {name, accountNo})) {
            r = refuse(AccountSaveResult::NameTaken);
            return;
        }
        // A contact the form was not given keeps what the row holds.
        const int changed = db.exec(QStringLiteral("UPDATE ca_list SET CA_NAME = ?, CA_ADDRESS = ?, CA_LEDGER = ?, "
                                                   "CA_ADJUST = ?, contno = COALESCE(?, contno), "
                                                   "contper = COALESCE(?, contper), rem = COALESCE(?, rem) WHERE CA_NO = ?"),
                                    {name, d.address, d.ledger, pctValue(d), nullableText(d.contactNo),
                                     nullableText(d.contactPerson), nullableText(d.remarks), accountNo});
        if (changed == 0) {
            r = refuse(AccountSaveResult::Vanished);
            return;
        }
        renameAccount(db, accountNo, name);
        if (card)
            writeRoute(db, accountNo, d);
        t.commit();
        r = AccountSaveResult{};
        r.accountNo = accountNo;
    });
    return r;
}

}  // namespace hotel::accounts
