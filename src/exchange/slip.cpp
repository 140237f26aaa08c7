/*
 * Checks the texts of an exchange slip or of an older entry and stores them as a CurrencyEntry
 * row. Both saves go the same way: empty boxes first, then the numbers, then one transaction that
 * holds the business date, settles the slip number and inserts. A refused box returns its result
 * before that transaction begins. Both draw from the same number series, so slips and older
 * entries share one run of numbers.
 */
#include "slip.h"

#include "exchangevalues.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"

namespace hotel::exchange {

namespace {

const QString kSeries = QStringLiteral("CurrencyEntry.FEId");
// FEId is a text column, so the cast makes MAX compare numbers: as texts, "9" would beat "10".
const QString kLargest = QStringLiteral("SELECT MAX(CAST(FEId AS BIGINT)) FROM CurrencyEntry");

std::function<void()>& hook()
{
    // A static inside the function is built at the first call, so setting the hook does not depend
    // on the order in which globals are initialised.
    static std::function<void()> h;
    return h;
}

// A room number as the box holds it, within what the column takes.
std::optional<int> roomValue(const QString& text)
{
    const std::optional<Money> v = boxValue(text, roomRange());
    if (!v)
        return std::nullopt;
    // The range admits no decimals, so the division drops nothing: room 101 is 101,000,000
    // millionths and gives 101. The largest room, 999,999,999, fits an int.
    return int(v->millionths() / Money::kUnitsPerTaka);
}

// The order must match texts[] in saveSlip, where b indexes both: b = 1 on the second line names
// the box "Exchange Rate Taka 2".
const char* const kLineBoxes[] = {"Foreign Currency Amount", "Exchange Rate Taka", "Currency in Bangladeshi Taka"};

}  // namespace

void setSlipSaveHook(std::function<void()> h) { hook() = std::move(h); }

// The largest number is read but not reserved, so a save on another workstation can take the next
// one first.
qint64 expectedSlipNumber(Database& db) { return qRound64(variantNumber(db.scalar(kLargest))) + 1; }

std::optional<Money> exchangeRate(Database& db, const QString& description)
{
    // The key here is the description in CurRemarks, not the code in CurName.
    RecordSet rs = db.query(QStringLiteral("SELECT CurrRateSale FROM Currency WHERE CurRemarks = ?"), {description});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.money("CurrRateSale");
}

SlipSaveResult saveSlip(Database& db, const SlipData& d)
{
    SlipSaveResult r;
    if (d.guestName.isEmpty()) {
        r.kind = SlipSaveResult::GuestNameEmpty;
        return r;
    }
    if (d.country.isEmpty()) {
        r.kind = SlipSaveResult::CountryEmpty;
        return r;
    }
    if (d.lines[0].currency.isEmpty()) {
        r.kind = SlipSaveResult::CurrencyEmpty;
        return r;
    }
    if (d.lines[0].foreign.isEmpty()) {
        r.kind = SlipSaveResult::AmountEmpty;
        return r;
    }
    // An empty room box passes as 0, which stands for no room.
    const std::optional<int> room = roomValue(d.roomNo);
    if (!room) {
        r.kind = SlipSaveResult::BadNumber;
        r.refusal = numberRefusal(QStringLiteral("Room No"), roomRange());
        return r;
    }
    // One list per currency line, each in the order foreign, rate, taka. Empty boxes become 0, so
    // unused second and third lines pass the check.
    Params lineValues[3];
    for (int k = 0; k < 3; ++k) {
        const QString texts[] = {d.lines[k].foreign, d.lines[k].rate, d.lines[k].taka};
        for (int b = 0; b < 3; ++b) {
            const std::optional<Money> v = boxValue(texts[b]);
            if (!v) {
                r.kind = SlipSaveResult::BadNumber;
                r.line = k + 1;
                r.refusal = numberRefusal(QStringLiteral("%1 %2").arg(QLatin1String(kLineBoxes[b])).arg(k + 1),
                                          amountRange());
                return r;
            }
            lineValues[k] << v->toSql();
        }
    }
    const std::optional<Money> total = boxValue(d.total);
    if (!total) {
        r.kind = SlipSaveResult::BadNumber;
        r.line = 4;
        r.refusal = numberRefusal(QStringLiteral("Total Amount"), amountRange());
        return r;
    }

    // The body may run more than once, so slipNo is local to it: a repeated run starts from
    // d.slipNo again and not from a number drawn in a run that was rolled back.
    db.retrying([&] {
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, d.date);
        QString slipNo = d.slipNo.trimmed();
        // A slip that already has a number keeps it, so this row joins the slip's earlier ones.
        if (slipNo.isEmpty())
            slipNo = slipNumberText(db.nextNumber(kSeries, kLargest));
        if (hook())
            hook()();
        Params v = {slipNo,           today.date(),
                    d.time,           d.guestName.trimmed(),
                    *room,            d.regNo.trimmed(),
                    d.country.trimmed(), d.passport.trimmed(),
                    d.lines[0].currency.trimmed(), d.lines[1].currency.trimmed(),
                    d.lines[2].currency.trimmed()};
        // The values were gathered by line, but the INSERT names them by kind. lineValues[1][0] is
        // Foreign2 and goes thirteenth, after the eleven values above and Foreign1. With the loops
        // swapped, Rate1 would land in Foreign2.
        for (int col = 0; col < 3; ++col)        // Foreign, Rate, BanglaTaka
            for (int k = 0; k < 3; ++k)
                v << lineValues[k][col];
        v << total->toSql() << d.remarks.trimmed() << d.entryBy;
        db.exec(QStringLiteral("INSERT INTO CurrencyEntry(FEId, Date, EntryTime, GuestName, RoomNo, RegNo, Country, "
                               "PassportNo, CurName1, CurName2, CurName3, Foreign1, Foreign2, Foreign3, Rate1, Rate2, "
                               "Rate3, BanglaTaka1, BanglaTaka2, BanglaTaka3, TotalTaka, Remarks, EntryBy) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                v);
        t.commit();
        // Set after the commit, so the caller gets the number of a row that is stored.
        r.slipNo = slipNo;
    });
    return r;
}

QString olderEntryAction(const QString& code, Money amount)
{
    // Code "USD" and amount 100 give "Change USD, Amount= 100".
    return QStringLiteral("Change ") + code + QStringLiteral(", Amount= ") + plainNumber(amount);
}

QString olderEntryWhat(Money rate, Money taka)
{
    // Rate 84.5 and Taka 8450 give "Rate= 84.5, Total = 8450".
    return QStringLiteral("Rate= ") + plainNumber(rate) + QStringLiteral(", Total = ") + plainNumber(taka);
}

OlderEntryResult saveOlderEntry(Database& db, const OlderEntryData& d, const ClerkContext& clerk)
{
    OlderEntryResult r;
    if (d.currencyCode.isEmpty()) {
        r.kind = OlderEntryResult::CurrencyEmpty;
        return r;
    }
    if (d.amount.isEmpty()) {
        r.kind = OlderEntryResult::AmountEmpty;
        return r;
    }
    const std::optional<int> room = roomValue(d.roomNo);
    if (!room) {
        r.kind = OlderEntryResult::BadNumber;
        r.refusal = numberRefusal(QStringLiteral("Room No."), roomRange());
        return r;
    }
    // The order counts twice: the first bad box is the one refused, and the values are taken out
    // by index as rate, amount and Taka.
    const std::pair<const char*, QString> boxes[] = {
        {"Currency Rate (Tk.)", d.rate}, {"Amount  $", d.amount}, {"Total BDT (Tk.)", d.taka}};
    std::optional<Money> values[3];
    for (int b = 0; b < 3; ++b) {
        values[b] = boxValue(boxes[b].second);
        if (!values[b]) {
            r.kind = OlderEntryResult::BadNumber;
            // simplified() closes up the double blank, so the message names "Amount $".
            r.refusal = numberRefusal(QString::fromLatin1(boxes[b].first).simplified(), amountRange());
            return r;
        }
    }
    const std::optional<Money> rate = values[0], amount = values[1], taka = values[2];
    db.retrying([&] {
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // The exchange on the day the clerk picked, an earlier one too.
        const PastDayWrite pickedDay(db, today, PastDayKey<PastDayRight::OlderExchangeEntry>(), d.date);
        const QString slipNo = slipNumberText(db.nextNumber(kSeries, kLargest));
        // The report totals by description, so the row carries the code's.
        const QString description =
            variantText(db.scalar(QStringLiteral("SELECT CurRemarks FROM Currency WHERE CurName = ?"),
                                  {d.currencyCode.trimmed()}));
        db.exec(QStringLiteral("INSERT INTO CurrencyEntry(FEId, Date, EntryTime, GuestName, RoomNo, RegNo, Country, "
                               "PassportNo, CurName1, CurName2, CurName3, Foreign1, Foreign2, Foreign3, Rate1, Rate2, "
                               "Rate3, BanglaTaka1, BanglaTaka2, BanglaTaka3, TotalTaka, Remarks, EntryBy) "
                               "VALUES(?, ?, ?, '', ?, ?, '', '', ?, '', '', ?, 0, 0, ?, 0, 0, ?, 0, 0, ?, ?, ?)"),
                {slipNo, d.date, d.time, *room, d.regNo.trimmed(),
                 description.isEmpty() ? d.currencyCode.trimmed() : description, amount->toSql(), rate->toSql(),
                 taka->toSql(), taka->toSql(), d.remarks.trimmed(), d.entryBy});
        // Written before the commit, so the entry and its audit row are stored together or not at
        // all. The audit text carries the typed code, not the description.
        writeAudit(db, clerk, QStringLiteral("Foreign Currency Form"), olderEntryAction(d.currencyCode, *amount),
                   olderEntryWhat(*rate, *taka));
        t.commit();
        r.slipNo = slipNo;
    });
    return r;
}

}  // namespace hotel::exchange
