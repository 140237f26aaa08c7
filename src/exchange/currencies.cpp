/*
 * Checks the texts of a currency and turns them into single statements on the Currency table.
 * Adding and updating both go through readRates before they touch the database, so a refused rate
 * changes no row. The column names mislead throughout: the buying rate is kept in CurrRateSale,
 * the selling rate in CurRate. Adding looks for the code first, while updating and deleting learn
 * from the affected row count whether it existed.
 */
#include "currencies.h"

#include "exchangevalues.h"

namespace hotel::exchange {

namespace {

bool codeTaken(Database& db, const QString& code, const QString& except = {})
{
    if (except.isNull())
        return db.exists(QStringLiteral("SELECT 1 FROM Currency WHERE CurName = ?"), {code});
    return db.exists(QStringLiteral("SELECT 1 FROM Currency WHERE CurName = ? AND CurName <> ?"), {code, except});
}

// The two rates, each read whole; the first that is no rate is named.
bool readRates(const CurrencyTexts& t, Money& buy, Money& sale, CurrencySaveResult& r)
{
    const std::pair<const char*, const QString*> boxes[] = {{"Buy/Exch.", &t.buyRate}, {"Sale Rate", &t.saleRate}};
    // Same order as `boxes`: b pairs a text with its target, and index 1 must stay the sale rate
    // for saleRateRefused. When only the sale rate is refused, `buy` is already set, so callers
    // use neither value after false.
    Money* values[] = {&buy, &sale};
    for (int b = 0; b < 2; ++b) {
        const std::optional<Money> v = boxValue(*boxes[b].second);
        if (!v) {
            r.kind = CurrencySaveResult::BadRate;
            r.refusal = numberRefusal(QString::fromLatin1(boxes[b].first), amountRange());
            r.saleRateRefused = b == 1;
            return false;
        }
        *values[b] = *v;
    }
    return true;
}

}  // namespace

QString currencyGridSql()
{
    return QStringLiteral("Select CurName,CurRemarks,CurCountry,CurrRateSale,CurRate from Currency order by CurName");
}

CurrencySaveResult addCurrency(Database& db, const CurrencyTexts& t)
{
    CurrencySaveResult r;
    using K = CurrencySaveResult;
    if (t.saleRate.isEmpty())
        r.kind = K::SaleRateEmpty;
    else if (t.name.isEmpty())
        r.kind = K::NameEmpty;
    else if (t.country.isEmpty())
        r.kind = K::CountryEmpty;
    else if (t.buyRate.isEmpty())
        r.kind = K::BuyRateEmpty;
    else if (t.code.isEmpty())
        r.kind = K::CodeEmpty;
    // Saved is the starting kind, so it means here that no test refused. With sale rate and name
    // both empty, only SaleRateEmpty is reported.
    if (r.kind != K::Saved)
        return r;
    Money buy, sale;
    if (!readRates(t, buy, sale, r))
        return r;
    db.retrying([&] {
        Transaction tx(db);
        // Trimmed as the insert trims it, so " USD " clashes with a stored "USD".
        if (codeTaken(db, t.code.trimmed())) {
            r.kind = K::DuplicateCode;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                               "VALUES(?, ?, ?, ?, ?)"),
                {t.code.trimmed(), t.name, t.country, buy.toSql(), sale.toSql()});
        tx.commit();
    });
    return r;
}

CurrencySaveResult updateCurrency(Database& db, const QString& code, const CurrencyTexts& t)
{
    CurrencySaveResult r;
    Money buy, sale;
    if (!readRates(t, buy, sale, r))
        return r;
    // t.code is not read: the row is matched by `code` as passed, and its key stays unchanged.
    const int n = db.exec(QStringLiteral("UPDATE Currency SET CurRemarks = ?, CurCountry = ?, CurrRateSale = ?, "
                                         "CurRate = ? WHERE CurName = ?"),
                          {t.name.trimmed(), t.country.trimmed(), buy.toSql(), sale.toSql(), code});
    if (n == 0)
        r.kind = CurrencySaveResult::NotFound;
    return r;
}

bool deleteCurrency(Database& db, const QString& code)
{
    return db.exec(QStringLiteral("DELETE FROM Currency WHERE CurName = ?"), {code}) > 0;
}

}  // namespace hotel::exchange
