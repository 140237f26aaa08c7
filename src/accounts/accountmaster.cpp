#include "accountmaster.h"

#include "cityposting.h"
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

}  // namespace

AccountSaveResult createAccount(Database& db, const AccountDetails& d)
{
    const QString name = d.name.trimmed();
    if (name.isEmpty())
        return refuse(AccountSaveResult::NoName);
    AccountSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        if (db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {name})) {
            r = refuse(AccountSaveResult::NameTaken);
            return;
        }
        const qint64 n = db.nextNumber(
            QStringLiteral("ca_list.CA_NO"),
            QStringLiteral("SELECT MAX(CAST(SUBSTR(CA_NO, 3) AS INTEGER)) FROM ca_list WHERE SUBSTR(CA_NO, 1, 2) = 'HA'"));
        if (n > 9999) {
            r = refuse(AccountSaveResult::NumbersUsedUp);
            return;
        }
        const QString no = QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST, contno, contper, "
                               "rem) VALUES(?,?,?,?,?,?,?,?)"),
                {no, name, d.address, d.ledger, pctValue(d), d.contactNo, d.contactPerson, d.remarks});
        CityEntry opening;
        opening.acNo = no;
        opening.acName = name;
        opening.perticular = QStringLiteral("OPENING BALANCE");
        opening.ref = QStringLiteral("0");
        opening.billNo = QStringLiteral("0");
        opening.by = QStringLiteral("CHARGE");
        opening.crType = QString();
        opening.date = G().BusinessDate.addDays(-1);
        opening.person = QString();
        opening.type = QStringLiteral("FOOD");
        opening.card = QString();
        opening.ledgerType = d.ledger;
        opening.shiftId = int(G().ShiftId);
        opening.userId = QStringLiteral("Auto");
        opening.sourceKind = source::opening();
        post(db, {opening});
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
    AccountSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        if (db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ? AND CA_NO <> ?"), {name, accountNo})) {
            r = refuse(AccountSaveResult::NameTaken);
            return;
        }
        const int changed = db.exec(QStringLiteral("UPDATE ca_list SET CA_NAME = ?, CA_ADDRESS = ?, CA_LEDGER = ?, "
                                                   "CA_ADJUST = ?, contno = ?, contper = ?, rem = ? WHERE CA_NO = ?"),
                                    {name, d.address, d.ledger, pctValue(d), d.contactNo, d.contactPerson, d.remarks,
                                     accountNo});
        if (changed == 0) {
            r = refuse(AccountSaveResult::Vanished);
            return;
        }
        renameAccount(db, accountNo, name);
        t.commit();
        r = AccountSaveResult{};
        r.accountNo = accountNo;
    });
    return r;
}

}  // namespace hotel::accounts
