#pragma once
// Numbers of a series that starts again every business day: a prefix naming
// the series (it may be empty), the day as yyyyMMdd and a four-digit serial
// of that day. The registration cards ("202612170001") and the money
// receipts of every desk ("F202612170001") are such series. A day has
// kLastDaySerial numbers and no more: the next would be a number of another
// day ("202612310000" after "202612309999" is the first of 31 December, and
// after "202612319999" comes a card of 32 December), so a save that needs a
// number once the day's serials are spent is refused with a message, never
// given one. Every number of a series built from the date goes through here.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel {

// The largest serial of a day.
inline constexpr int kLastDaySerial = 9999;

// The numbers' day part: the prefix and the day as yyyyMMdd ("F20261217").
QString dayNumberKey(const QString& prefix, const QDate& day);

// The next `count` numbers of the day's series kept in `table`.`column`
// (both from code), drawn on the safe numbering (Database::nextNumbers) in
// the caller's transaction, which keeps the series locked until it ends;
// nullopt when fewer than `count` serials are left of the day. The day's
// numbers are read as a range of the column's index.
std::optional<QStringList> nextDayNumbers(Database& db, const QString& table, const QString& column,
                                          const QString& prefix, const QDate& day, int count = 1);

// A row of `table` given the next number of the day's series in `column`
// and its other `columns` the `values`, the number drawn (as nextDayNumbers
// draws it) and the row written in one statement where the database takes
// both at once; the number written, or nullopt when the day's serials are
// spent (nothing written).
std::optional<QString> insertDayNumbered(Database& db, const QString& table, const QString& column,
                                         const QString& prefix, const QDate& day, const QStringList& columns,
                                         const Params& values);

// The number the next draw would give, as a form previews it, read without
// drawing; nullopt when the day's serials are spent.
std::optional<QString> previewDayNumber(Database& db, const QString& table, const QString& column,
                                        const QString& prefix, const QDate& day);

}  // namespace hotel
