#include "ratesettings.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"

#include <QLocale>
#include <QTime>

namespace hotel::admin {

static const QString kAuditDetails = QStringLiteral("Change Form");

StoredRates readRates(Database& db)
{
    StoredRates s;
    RecordSet fo = db.query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    if (!fo.isEmpty())
        s.frontOffice = {Money::fromSql(fo.value(QStringLiteral("rate"))).toString(),
                         Money::fromSql(fo.value(QStringLiteral("service"))).toString(),
                         Money::fromSql(fo.value(QStringLiteral("tax"))).toString()};
    RecordSet rest = db.query(QStringLiteral("SELECT service, tax FROM tblSetp"));
    if (!rest.isEmpty())
        s.restaurant = {Money::fromSql(rest.value(QStringLiteral("service"))).toString(),
                        Money::fromSql(rest.value(QStringLiteral("tax"))).toString()};
    return s;
}

bool parseRateText(const QString& text, Money& value)
{
    // Money's one reader of typed numbers; the bounds of each value follow.
    const std::optional<Money> v = Money::parseTyped(text, NumberRange::atLeast(Money(), 4));
    if (!v)
        return false;
    value = *v;
    return true;
}

static bool percent(const QString& text, Money& v)
{
    return parseRateText(text, v) && v <= Money::fromTaka(kMaxPercent);
}
static bool dollarRate(const QString& text, Money& v)
{
    return parseRateText(text, v) && v > Money() && v < Money::fromTaka(kMaxDollarRate);
}

// The three front-office values, checked; the first one refused names itself.
struct CheckedRates {
    Money rate, service, tax;
};
static RateField checkRates(const RateTexts& t, CheckedRates& c)
{
    if (!dollarRate(t.rate, c.rate))
        return RateField::DollarRate;
    if (!percent(t.service, c.service))
        return RateField::Service;
    if (!percent(t.tax, c.tax))
        return RateField::Tax;
    return RateField::None;
}

static RateSaveResult refused(RateField f)
{
    RateSaveResult r;
    r.kind = RateSaveResult::BadValue;
    r.field = f;
    return r;
}

// The history row of a save of srt2: the three values as they stood.
static void writeHistory(Database& db, const CheckedRates& c, const QString& kind, const QString& userId,
                         const QDate& businessDate)
{
    db.exec(QStringLiteral("INSERT INTO srt3(date, userId, uTime, service, tax, doller, uType) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?)"),
            {businessDate.isValid() ? QVariant(businessDate) : QVariant(), userId,
             QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP")), c.service.toSql(), c.tax.toSql(),
             c.rate.toSql(),
             kind});
}

RateSaveResult saveDollarRate(Database& db, const RateTexts& t, const QString& userId, const QDate& businessDate)
{
    CheckedRates c;
    // Every value the save writes is checked, the history row's included.
    if (RateField f = checkRates(t, c); f != RateField::None)
        return refused(f);
    RateSaveResult r;
    // A workstation chosen as a deadlock victim while the rooms are being
    // repriced runs the whole save again.
    db.retrying([&] {
        r = RateSaveResult();
        Transaction tr(db);
        // The day of the history and audit rows, held before any other lock.
        ClerkContext clerk = clerkContext();
        clerk.businessDate = businessDateForSave(db, businessDate);
        if (db.exec(QStringLiteral("UPDATE srt2 SET rate = ?"), {c.rate.toSql()}) == 0) {
            r.kind = RateSaveResult::RowMissing;
            return;
        }
        writeHistory(db, c, QStringLiteral("Doller"), userId, businessDate);
        // Every row of the room list, pseudo rooms included, in one statement:
        // the product of two NUMERICs is exact on PostgreSQL.
        r.roomsRepriced = db.exec(QStringLiteral("UPDATE rlist SET Rent_taka = COALESCE(Drate, 0) * ?, "
                                                 "Rent2 = COALESCE(Drate2, 0) * ?, Rent3 = COALESCE(Drate3, 0) * ?"),
                                  {c.rate.toSql(), c.rate.toSql(), c.rate.toSql()});
        writeAudit(db, clerk, kAuditDetails, QStringLiteral("Change the rate of  $"),
                   QStringLiteral("$=Tk. ") + t.rate);
        tr.commit();
    });
    return r;
}

RateSaveResult saveFrontOfficeRates(Database& db, const RateTexts& t, const QString& userId, const QDate& businessDate)
{
    CheckedRates c;
    if (RateField f = checkRates(t, c); f != RateField::None)
        return refused(f);
    RateSaveResult r;
    Transaction tr(db);
    ClerkContext clerk = clerkContext();
    clerk.businessDate = businessDateForSave(db, businessDate);
    if (db.exec(QStringLiteral("UPDATE srt2 SET rate = ?, service = ?, tax = ?"),
                {c.rate.toSql(), c.service.toSql(), c.tax.toSql()})
        == 0) {
        r.kind = RateSaveResult::RowMissing;
        return r;
    }
    writeHistory(db, c, QStringLiteral("Service/VAT"), userId, businessDate);
    writeAudit(db, clerk, kAuditDetails, QStringLiteral("Frontoffice Service & Tax"),
               QStringLiteral("Service = ") + t.service + QStringLiteral(", Tax = ") + t.tax);
    tr.commit();
    return r;
}

RateSaveResult saveRestaurantRates(Database& db, const RestaurantRateTexts& t)
{
    Money service, tax;
    if (!percent(t.service, service))
        return refused(RateField::RestaurantService);
    if (!percent(t.tax, tax))
        return refused(RateField::RestaurantTax);
    RateSaveResult r;
    Transaction tr(db);
    const ClerkContext clerk = clerkForSave(db, clerkContext());  // the audit row's day, first
    if (db.exec(QStringLiteral("UPDATE tblSetp SET service = ?, tax = ?"), {service.toSql(), tax.toSql()}) == 0) {
        r.kind = RateSaveResult::RowMissing;
        return r;
    }
    writeAudit(db, clerk, kAuditDetails, QStringLiteral("Restaueant Service & Tax"),
               QStringLiteral("Service = ") + t.service + QStringLiteral(", Tax = ") + t.tax);
    tr.commit();
    return r;
}

void writeFrontOfficeRatesOnly(Database& db, const Money& service, const Money& tax)
{
    db.exec(QStringLiteral("UPDATE srt2 SET service = ?, tax = ?"), {service.toSql(), tax.toSql()});
}

int refreshMarketingOffers(Database& db)
{
    // Each offer with the US$ rate of its room type (names compared without
    // regard to blanks at the ends or letter case; no type: no rate).
    RecordSet offers = db.query(QStringLiteral(
        "SELECT d.DisID, d.DisPct, t.rate FROM MKTDiscount d LEFT JOIN type t "
        "ON LOWER(TRIM(t.Roomno_type)) = LOWER(TRIM(d.SType)) ORDER BY d.DisID"));
    if (offers.isEmpty())
        return 0;
    // The new amounts go back through a list of (id, amount) pairs, a few
    // hundred offers to a statement.
    constexpr int kPerStatement = 400;
    Transaction tr(db);
    const int count = offers.rowCount();
    for (int from = 0; from < count; from += kPerStatement) {
        QStringList pairs;
        Params p;
        for (int i = from; i < qMin(count, from + kPerStatement); ++i) {
            // rate x DisPct / 100 rounded once to the cent, as FormatMoney
            // shows it.
            const Money rate = offers.moneyAt(i, "rate");
            const Money pct = offers.moneyAt(i, "DisPct");
            const Money amount = percent(rate, pct, 2, kPatternRule);
            pairs << QStringLiteral("(CAST(? AS INTEGER), CAST(? AS NUMERIC))");
            p << offers.at(i, "DisID") << amount.toSql();
        }
        db.exec(QStringLiteral("UPDATE MKTDiscount SET DisAmount = v.column2 FROM (VALUES ") + pairs.join(QLatin1Char(','))
                    + QStringLiteral(") AS v WHERE MKTDiscount.DisID = v.column1"),
                p);
    }
    tr.commit();
    return count;
}

}  // namespace hotel::admin
