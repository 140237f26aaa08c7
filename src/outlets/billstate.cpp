#include "billstate.h"

namespace hotel::outlets {

namespace {

struct TypeDigit {
    const char* type;
    char digit;
};
// The one table of order types with a code; the meal chooser and the
// settlement both read it.
const TypeDigit kTypes[] = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"MINIBAR", '3'},
                            {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};

}  // namespace

std::optional<QString> serviceCode(const QString& orderType, const QString& meal)
{
    const int m = mealPeriods().indexOf(meal);
    if (m < 0)
        return std::nullopt;
    for (const TypeDigit& t : kTypes)
        if (orderType == QLatin1String(t.type))
            return QStringLiteral("S") + meal.at(0) + QStringLiteral("A0") + QLatin1Char(t.digit);
    return std::nullopt;
}

QString orderTypeText(const QString& orderType, const QString& meal)
{
    return orderType + QLatin1Char('(') + meal + QLatin1Char(')');
}

bool isBuffetOrder(const Outlet& o, const QString& orderTypeText)
{
    return o.buffets && !o.buffets->orderType.isEmpty() && orderTypeText.startsWith(o.buffets->orderType);
}

QString settledServiceCode(const Outlet& o, const QString& text)
{
    if (isBuffetOrder(o, text))
        return o.buffets->serviceCode;
    if (text.endsWith(QLatin1Char(')'))) {
        const int open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0) {
            const QString type = text.left(open), meal = text.mid(open + 1, text.size() - open - 2);
            std::optional<QString> code = serviceCode(type, meal);
            // The outlet's own order types are coded with the meal's letter and the digit of the type they count as.
            if (!code && !o.codedAsType.isEmpty() && o.orderTypes.contains(type))
                code = serviceCode(o.codedAsType, meal);
            if (code)
                return *code;
        }
    }
    return o.defaultServiceCode;
}

QString billTitle(const Outlet& o, const QString& text)
{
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
    return isBuffetOrder(o, text) ? o.buffets->postedTitle : o.postings.postedTitle;
}

}  // namespace hotel::outlets
