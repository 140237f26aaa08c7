/*
 * Builds and runs the SQL that inserts, changes, deletes and totals rows of the city table, and
 * works out the rows a card payment needs. For a card, cardRouting reads the accounts,
 * cardSettlementRows turns one base entry into three rows, and post inserts them. Most removals
 * find their rows again by SourceKind together with S1Id or the bill number, so an entry must
 * carry these when it is posted.
 */
#include "cityposting.h"

#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::accounts {

namespace {

QVariant textOrNull(const QVariant& v) { return v; }

}  // namespace

void post(Database& db, const std::vector<CityEntry>& rows)
{
    // Without this return an empty list would produce an INSERT with nothing after VALUES, which
    // is not valid SQL.
    if (rows.empty())
        return;
    // The column names, the placeholders and the values bound below match by position only. A new
    // column must go into all three at the same place.
    static const QString columns = QStringLiteral(
        "AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, DR, CR, CR_Type, DATE, LedgerType, TYPE, PERSON, Card, "
        "fldShiftId, UserId, S1Id, SourceKind, Outlet");
    QStringList groups;
    Params p;
    for (const CityEntry& r : rows) {
        // Each entry adds one group and nineteen values, so two entries make two groups and 38
        // parameters.
        groups << QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        p << r.acNo << r.acName << r.perticular << (r.ref.isNull() ? QVariant(QString()) : variantText(r.ref))
          << r.billNo << r.by << r.dr.toSql() << r.cr.toSql() << textOrNull(r.crType) << r.date
          << textOrNull(r.ledgerType) << textOrNull(r.type) << textOrNull(r.person) << textOrNull(r.card)
          << r.shiftId << r.userId << r.s1Id << r.sourceKind << r.outlet;
    }
    db.exec(QStringLiteral("INSERT INTO city (%1) VALUES %2").arg(columns, groups.join(QLatin1Char(','))), p);
}

int removeFolioPayment(Database& db, qint64 s1Id)
{
    return db.exec(QStringLiteral("DELETE FROM city WHERE S1Id = ? AND SourceKind = ?"), {s1Id, source::folio()});
}

int removeLineRows(Database& db, qint64 s1Id)
{
    return db.exec(QStringLiteral("DELETE FROM city WHERE S1Id = ? AND SourceKind IN (?, ?, ?)"),
                   {s1Id, source::folio(), source::split(), source::rebill()});
}

int removeSource(Database& db, const QString& outlet, const QString& sourceKind, const QString& number,
                 const QDate& date)
{
    // All four values must match. A row whose Outlet is NULL is left alone, because SQL equality
    // with NULL is not true.
    return db.exec(QStringLiteral("DELETE FROM city WHERE Outlet = ? AND SourceKind = ? AND BILL_NO = ? AND DATE = ?"),
                   {outlet, sourceKind, number, date});
}

int removeAdvance(Database& db, qint64 advanceId)
{
    return db.exec(QStringLiteral("DELETE FROM city WHERE S1Id = ? AND SourceKind = ?"),
                   {advanceId, source::advance()});
}

int removeRow(Database& db, qint64 itemId)
{
    // There is no test on SourceKind, so this removes the row whichever desk wrote it.
    return db.exec(QStringLiteral("DELETE FROM city WHERE ItemId = ?"), {itemId});
}

int changeRow(Database& db, qint64 itemId, Money dr, Money cr, const QString& acNo, const QString& acName,
              const std::optional<QString>& ref)
{
    // An absent ref leaves REF as it is, while a ref holding an empty text overwrites it.
    if (ref)
        return db.exec(QStringLiteral("UPDATE city SET DR = ?, CR = ?, AC_NO = ?, AC_NAME = ?, REF = ? WHERE ItemId = ?"),
                       {dr.toSql(), cr.toSql(), acNo, acName, *ref, itemId});
    return db.exec(QStringLiteral("UPDATE city SET DR = ?, CR = ?, AC_NO = ?, AC_NAME = ? WHERE ItemId = ?"),
                   {dr.toSql(), cr.toSql(), acNo, acName, itemId});
}

int renameAccount(Database& db, const QString& acNo, const QString& newName)
{
    // Every row keeps its own copy of the name, so a rename has to be written to all of them.
    return db.exec(QStringLiteral("UPDATE city SET AC_NAME = ? WHERE AC_NO = ?"), {newName, acNo});
}

std::optional<CardRouting> cardRouting(Database& db, const QString& cardType, const QString& caller)
{
    // The caller's override replaces the accounts it names and may switch the
    // card rows off or fix the rate; the delivered names come with the accounts.
    static const Columns kRouting =
        Columns(QStringLiteral("CityCardTypes"), QStringLiteral("t"),
                {"CardType", "COALESCE(o.SchemeAccount, t.SchemeAccount) AS scheme",
                 "COALESCE(o.BankAccount, t.BankAccount) AS bank", "COALESCE(o.LinkS1, t.LinkS1) AS linkS1"})
            .join(QStringLiteral("CityAccountSettings"), QStringLiteral("s"), {"DeliveredName AS schemeName"})
            .join(QStringLiteral("CityAccountSettings"), QStringLiteral("b"), {"DeliveredName AS bankName"})
            .join(QStringLiteral("CityRouteOverrides"), QStringLiteral("o"),
                  {"FixedPct", "COALESCE(o.Unrouted, 0) AS unrouted"});
    // Values are bound in the order of the placeholders, caller first and card type last. The
    // tests on caller and set name stand in the ON clauses: in WHERE they would drop the card type
    // when it has no override. The names are joined on the account left after the override.
    const RecordSet rs = db.query(
        kRouting.select("FROM CityCardTypes t "
                       "LEFT JOIN CityRouteOverrides o ON o.CardType = t.CardType AND o.Caller = ? "
                       "LEFT JOIN CityAccountSettings s ON s.AccountNo = COALESCE(o.SchemeAccount, t.SchemeAccount) "
                       "AND s.SetName = ? "
                       "LEFT JOIN CityAccountSettings b ON b.AccountNo = COALESCE(o.BankAccount, t.BankAccount) "
                       "AND b.SetName = ? "
                       "WHERE t.CardType = ?"),
        {caller, QStringLiteral("CardSchemeAccounts"), QStringLiteral("BankCardAccounts"), cardType});
    if (rs.isEmpty() || rs.number("unrouted") != 0)
        return std::nullopt;
    CardRouting r;
    r.cardType = rs.text("CardType");
    r.scheme = rs.text("scheme");
    r.schemeName = rs.text("schemeName");
    r.bank = rs.text("bank");
    r.bankName = rs.text("bankName");
    r.linkS1 = rs.number("linkS1") != 0;
    // NULL means no override row or no rate in it; a stored 0 still counts as a fixed rate.
    if (!rs.isNull("FixedPct"))
        r.fixedPct = Money::fromSql(rs.value("FixedPct"));
    return r;
}

// The commission as FormatMoney shows it, read back: rounded once, a half
// poisa away from zero.
Money commission(Money amount, Money pct) { return percent(amount, pct, 2, kPatternRule); }

QString commissionParticular(const QString& cardAccountName, Money pct)
{
    return cardAccountName + QStringLiteral(" (Bank Commission ") + FormatMoney(pct) + QStringLiteral("%)");
}

std::vector<CityEntry> cardSettlementRows(const CityEntry& base, const CardRouting& r, Money amount, Money pct,
                                          const QString& cardAccountName)
{
    // A fixed rate replaces pct both in the amount and in the particulars. For 1,000 at pct 3.5
    // the commission is 35.00, but with a fixed rate of 2 it is 20.00.
    const Money rate = r.fixedPct ? *r.fixedPct : pct;
    CityEntry scheme = base;
    scheme.acNo = r.scheme;
    scheme.acName = r.schemeName;
    scheme.by = QStringLiteral("CHARGE");
    scheme.dr = amount;
    scheme.cr = Money();
    scheme.card = cardAccountName;

    // Each row starts as a copy of the one before, so a field set on scheme above carries on
    // unless it is set again. All three keep the s1Id of base; linkS1 is not applied here.
    CityEntry bank = scheme;
    bank.acNo = r.bank;
    bank.acName = r.bankName;
    bank.crType = QStringLiteral("");  // an empty text, not no value

    // Copied from bank, so the credit lands on the bank account: 1,000 at 3.5 % leaves it with
    // 1,000 − 35 = 965.
    CityEntry comm = bank;
    comm.by = QStringLiteral("PAYMENT");
    comm.dr = Money();
    comm.cr = commission(amount, rate);
    comm.perticular = commissionParticular(cardAccountName, rate);
    comm.crType = QStringLiteral("ADJUSTMENT");
    return {scheme, bank, comm};
}

Money balance(Database& db, const QString& acNo)
{
    // Takes in rows of every date and source; an account without rows gives 0.
    const QVariant v = db.scalar(
        QStringLiteral("SELECT COALESCE(SUM(DR), 0) - COALESCE(SUM(CR), 0) FROM city WHERE AC_NO = ?"), {acNo});
    return v.isNull() ? Money() : Money::fromSql(v);
}

}  // namespace hotel::accounts
