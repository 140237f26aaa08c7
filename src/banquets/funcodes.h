#pragma once
// The banquet forms' shared codes and rules: hall codes by the hall's place
// in the hall list, the function shifts, the item types a time slot offers,
// the order sheet's slot letters and the masters' prefixed numbers. Plain
// values; no database here except the hall list and the number draws.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::banquets {

// ---- halls

// "BAN", "CON", "BRD", "MRM" for the places 0 to 3; empty for any other.
QString hallCode(int position);
// The place of a hall code in the hall list (-1: none of the four).
int hallPosition(const QString& code);
// The code that nothing chosen stores: the first hall's.
inline QString defaultHallCode() { return QStringLiteral("BAN"); }
// The installation's function halls, in list order.
QStringList functionHalls(Database& db);

// ---- shifts

inline QStringList shiftNames()
{
    return {QStringLiteral("MORNING"), QStringLiteral("LUNCH"), QStringLiteral("DINNER"), QStringLiteral("EVENING")};
}
// The ticked shifts of a picker (in picker order) as the stored list.
QString shiftText(const QList<bool>& ticked);
// The shifts a stored list names, whatever their order, case or blanks.
QStringList shiftsIn(const QString& list);

// ---- items

inline QStringList timeSlots()
{
    return {QStringLiteral("HALL RENT"), QStringLiteral("MORNING SNACKS"), QStringLiteral("LUNCH"),
            QStringLiteral("EVENING SNACKS"), QStringLiteral("DINNER"), QStringLiteral("LOGISTIC SUPPORT"),
            QStringLiteral("OTHERS")};
}
inline QStringList itemTypes()
{
    return {QStringLiteral("BANQUET HALL"), QStringLiteral("CONFERENCE HALL"), QStringLiteral("EQUIPEMENT"),
            QStringLiteral("FOOD"), QStringLiteral("BEVERAGE"), QStringLiteral("OTHERS")};
}
// The item types a time slot offers (compared in upper case).
QStringList slotItemTypes(const QString& slot);
// Slots whose service time is "0".
bool slotWithoutServiceTime(const QString& slot);

// ---- numbers in boxes

// A whole number typed into a box, bounded: nullopt when the text is not a
// whole number from `low` to `high`.
std::optional<int> wholeNumber(const QString& text, int low, int high);

// ---- numbers shown before a save

// The number the next draw of Database::nextId(table, column) would give,
// to show in a form; nothing is reserved.
qint64 proposedId(Database& db, const QString& table, const QString& column);

// ---- prefixed numbers of the masters

// "FN00001": prefix and the serial with at least `digits` digits.
QString prefixedId(const QString& prefix, qint64 serial, int digits);
// The next number of a master's series, drawn on the safe numbering from the
// largest serial in use under that prefix (the series stays locked until the
// caller's transaction ends). `table` and `column` come from code.
QString drawPrefixedId(Database& db, const QString& table, const QString& column, const QString& prefix,
                       int digits);
// The number the next draw would give, to show before a save; nothing is
// reserved.
QString proposePrefixedId(Database& db, const QString& table, const QString& column, const QString& prefix,
                          int digits);

}  // namespace hotel::banquets
