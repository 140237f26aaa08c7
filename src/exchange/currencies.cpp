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
    if (r.kind != K::Saved)
        return r;
    const std::optional<Money> buy = Money::parse(t.buyRate), sale = Money::parse(t.saleRate);
    if (!buy || !sale) {
        r.kind = K::BadRate;
        return r;
    }
    db.retrying([&] {
        Transaction tx(db);
        if (codeTaken(db, t.code.trimmed())) {
            r.kind = K::DuplicateCode;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                               "VALUES(?, ?, ?, ?, ?)"),
                {t.code.trimmed(), t.name, t.country, buy->toSql(), sale->toSql()});
        tx.commit();
    });
    return r;
}

CurrencySaveResult updateCurrency(Database& db, const QString& code, const CurrencyTexts& t)
{
    CurrencySaveResult r;
    const std::optional<Money> buy = boxValue(t.buyRate), sale = boxValue(t.saleRate);
    if (!buy || !sale) {
        r.kind = CurrencySaveResult::BadRate;
        return r;
    }
    const int n = db.exec(QStringLiteral("UPDATE Currency SET CurRemarks = ?, CurCountry = ?, CurrRateSale = ?, "
                                         "CurRate = ? WHERE CurName = ?"),
                          {t.name.trimmed(), t.country.trimmed(), buy->toSql(), sale->toSql(), code});
    if (n == 0)
        r.kind = CurrencySaveResult::NotFound;
    return r;
}

bool deleteCurrency(Database& db, const QString& code)
{
    return db.exec(QStringLiteral("DELETE FROM Currency WHERE CurName = ?"), {code}) > 0;
}

}  // namespace hotel::exchange
