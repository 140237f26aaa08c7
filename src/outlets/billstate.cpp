/*
 * Derives a bill's service code and titles from its order-type text and the outlet's tables,
 * keeping no state of its own. Settlement tries the buffet first, then the type and meal pair,
 * then the default code. Titles match by prefix, while the pair must match exactly.
 */
#include "billstate.h"

namespace hotel::outlets {

// The main restaurant's table of order types is the one every outlet starts from.
std::optional<QString> serviceCode(const QString& orderType, const QString& meal)
{
    return serviceCode(mainRestaurant(), orderType, meal);
}

namespace {

std::optional<QString> codeOf(const QVector<QPair<QString, QChar>>& digits, const QString& orderType,
                              const QString& meal)
{
    // Only a listed meal passes, so meal.at(0) below never reads an empty string.
    if (mealPeriods().indexOf(meal) < 0)
        return std::nullopt;
    for (const auto& [type, digit] : digits)
        if (orderType == type)
            return QStringLiteral("S") + meal.at(0) + QStringLiteral("A0") + digit;
    return std::nullopt;
}

}  // namespace

std::optional<QString> serviceCode(const Outlet& o, const QString& orderType, const QString& meal)
{
    return codeOf(o.typeDigits, orderType, meal);
}

QString orderTypeText(const QString& orderType, const QString& meal)
{
    return orderType + QLatin1Char('(') + meal + QLatin1Char(')');
}

bool isBuffetOrder(const Outlet& o, const QString& orderTypeText)
{
    // Every text starts with an empty prefix, so without the isEmpty test a blank buffet type
    // would claim every bill.
    return o.buffets && !required(o.buffets).orderType.isEmpty() && orderTypeText.startsWith(required(o.buffets).orderType);
}

QString settledServiceCode(const Outlet& o, const QString& text)
{
    if (isBuffetOrder(o, text))
        return required(o.buffets).serviceCode;
    if (text.endsWith(QLatin1Char(')'))) {
        const int open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0) {
            // The length drops both brackets: "RESTAURANT(LUNCH)" has 17 characters and open is
            // 10, so 5 are taken from 11, "LUNCH".
            const std::optional<QString> code =
                codeOf(o.settledTypeDigits.isEmpty() ? o.typeDigits : o.settledTypeDigits, text.left(open),
                       text.mid(open + 1, text.size() - open - 2));
            if (code)
                return *code;
        }
    }
    return o.defaultServiceCode;
}

QString billTitle(const Outlet& o, const QString& text)
{
    // The first matching prefix wins, so a longer prefix must stand before a shorter one that
    // begins it.
    for (const pos::Bills::Title& t : o.bills.titles)
        if (text.startsWith(t.prefix))
            return t.title;
    return o.bills.titleOther;
}

QString settledBillTitle(const Outlet& o, const QString& text)
{
    for (const pos::Bills::Title& t : o.bills.titles)
        if (text.startsWith(t.prefix))
            return t.title;
    return o.bills.settledTitleOther;
}

QString postedBillTitle(const Outlet& o, const QString& text)
{
    return isBuffetOrder(o, text) ? required(o.buffets).postedTitle : o.postings.postedTitle;
}

}  // namespace hotel::outlets
