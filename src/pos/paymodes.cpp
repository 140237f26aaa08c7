/*
 * Builds and reads a desk's pay-mode table, a vector of rules in which a row with an empty mode
 * stands for the modes without a row of their own. The lookups walk the desk's table in order and
 * return pointers into it, which hold only while that vector is unchanged. Card routing is stamped
 * on the rules first, since the rows for unrouted cards are read back from them. The remaining
 * functions read a charge-to as a room number and fill the {name} patterns of audit and rule
 * texts.
 */
#include "paymodes.h"

#include "desk.h"

#include <QSet>

#include <utility>

namespace hotel::pos {

const PayModeRule* payModeRule(const Desk& d, const QString& mode)
{
    // Remembered rather than returned at once, so that a named row further down still wins.
    const PayModeRule* other = nullptr;
    for (const PayModeRule& r : d.postings.payModes) {
        if (r.mode.isEmpty())
            other = &r;
        else if (r.mode == mode)
            return &r;
    }
    // An empty mode gets null even where the table has a row for other modes.
    return mode.isEmpty() ? nullptr : other;
}

QVector<PayModeRule> counterPayModes(const CounterPayModes& c)
{
    PayModeRule room;
    room.mode = QStringLiteral("Room Transfer");
    room.folioLine = true;
    room.chargeTo = ChargeTo::Room;
    room.numberIsRoom = true;
    room.settledCode = QStringLiteral("RT001");
    room.reason = false;
    room.takesAdvance = true;
    QVector<PayModeRule> modes{room};

    if (c.cash) {
        PayModeRule cash;
        cash.mode = QStringLiteral("Cash");
        cash.receipt = true;
        cash.settledCode = QStringLiteral("RC001");
        cash.chargeToZero = true;
        cash.reason = false;
        modes << cash;
    }

    PayModeRule credit;
    credit.mode = QStringLiteral("Credit");
    credit.ledger = Ledger::Account;
    credit.chargeTo = ChargeTo::Account;
    credit.numberIsRoom = true;
    credit.settledCode = QStringLiteral("RM001");
    credit.reason = false;
    credit.ledgerType = c.creditLedgerType;
    credit.particular = c.creditParticular;
    credit.chargeTexts = c.creditTexts;
    credit.ref = Ref::Room;
    modes << credit;

    // Only "Void" passes false for `free`: its bill keeps service charge and VAT.
    auto givenAway = [&c](const char* mode, const char* code, bool free) {
        PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.settledCode = QString::fromLatin1(code);
        r.chargeToZero = c.givenAwayChargeToZero;
        r.cancelMark = true;
        r.asksReason = true;
        r.freeOfServiceVat = free;
        return r;
    };
    modes << givenAway("Complimentary", "RC003", true) << givenAway("House Use", "RH001", true)
          << givenAway("Void", "RV001", false);

    if (c.otherModesAsCredit) {
        // Copied once `credit` is complete, so both post alike. With `cash` false, payModeRule
        // finds no "Cash" row and returns this one, which debits the charge-to account.
        PayModeRule other = credit;
        other.mode.clear();
        other.listed = false;
        modes << other;
    }
    return modes;
}

const PayModeRule* roomRule(const Desk& d)
{
    for (const PayModeRule& r : d.postings.payModes)
        if (r.folioLine)
            return &r;
    return nullptr;
}

QStringList listedPayModes(const Desk& d)
{
    QStringList modes;
    // `listed` is true by default, so the test for a name keeps a nameless row out of the list.
    for (const PayModeRule& r : d.postings.payModes)
        if (r.listed && !r.mode.isEmpty())
            modes << r.mode;
    return modes;
}

void routeCards(QVector<PayModeRule>& modes, const QString& cardCaller, const QString& partsCaller,
                const QStringList& unrouted)
{
    for (PayModeRule& r : modes)
        if (r.ledger == Ledger::Card || r.ledger == Ledger::Parts) {
            r.routingCaller = r.ledger == Ledger::Card ? cardCaller : partsCaller;
            r.unroutedCards = unrouted;
        }
}

std::vector<Params> unroutedCardRows(const Desk& d)
{
    std::vector<Params> rows;
    QSet<QString> seen;
    const QVariant none;
    for (const PayModeRule& r : d.postings.payModes)
        for (const QString& card : r.unroutedCards)
            if (!seen.contains(r.routingCaller + QLatin1Char('/') + card)) {
                // Keyed by caller and card: two modes sharing a caller give one row for a card,
                // while the same card under two callers gives two.
                seen.insert(r.routingCaller + QLatin1Char('/') + card);
                rows.push_back({r.routingCaller, card, none, none, none, none, 1});
            }
    return rows;
}

bool isRoomNumber(const QString& chargeTo, int* room)
{
    bool ok = false;
    const int n = chargeTo.trimmed().toInt(&ok);
    // Written even when the answer is false: "12abc" leaves 0 and "-5" leaves -5, so callers must
    // go by the return value. " 101 " gives 101.
    if (room)
        *room = ok ? n : 0;
    return ok && n > 0;
}

QString fillNames(const QString& text, std::initializer_list<std::pair<QLatin1String, QString>> names)
{
    // One pass, so that a value holding a brace is taken as it stands.
    QString out;
    // The index moves inside the body, by a whole name or one character. A name must not be empty,
    // as it would match without moving on. Unlisted names such as "{other}" are copied unchanged.
    for (qsizetype i = 0; i < text.size();) {
        bool matched = false;
        for (const auto& [name, value] : names)
            if (QStringView(text).mid(i).startsWith(name)) {
                out += value;
                i += name.size();
                matched = true;
                break;
            }
        if (!matched)
            out += text.at(i++);
    }
    return out;
}

AuditTexts auditTexts(const AuditWords& words, const AuditFigures& f)
{
    auto fill = [&f](const QString& pattern) {
        return fillNames(pattern, {{QLatin1String("{bill}"), f.bill},
                                   {QLatin1String("{price}"), f.price},
                                   {QLatin1String("{net}"), f.net},
                                   {QLatin1String("{amount}"), f.amount},
                                   {QLatin1String("{discount}"), f.discount},
                                   {QLatin1String("{mode}"), f.mode},
                                   {QLatin1String("{chargeTo}"), f.chargeTo}});
    };
    return {fill(words.action), fill(words.what)};
}

QString fillText(const QString& text, const QString& mode, const QString& chargeTo, const QString& orderType,
                 const QString& cityName)
{
    return fillNames(text, {{QLatin1String("{mode}"), mode},
                            {QLatin1String("{chargeTo}"), chargeTo},
                            {QLatin1String("{type}"), orderType},
                            {QLatin1String("{city}"), cityName}});
}

const QStringList& freePayWords()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList w = {QStringLiteral("Complimentary"), QStringLiteral("Void"), QStringLiteral("House Use"),
                                  QStringLiteral("Entertainment")};
    return w;
}

}  // namespace hotel::pos
