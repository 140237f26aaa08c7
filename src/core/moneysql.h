#pragma once

// The program's money texts made in SQL, the same statement on both
// databases, for a report that writes its rows with INSERT ... SELECT
// instead of formatting each amount in the program and sending it back.
// The amounts are whole units in 64-bit integers (Dialect::millionthsSql
// turns a stored amount into millionths, the count Money::fromSql reads),
// so every rounding is exact, with either of Money's two rules for a half:
// SQLite has no exact decimal. The integer division of both databases
// truncates toward zero, and every expression here is built from code,
// never input.

#include <QString>
#include <QtGlobal>

namespace hotel::moneysql {

// `units` / `step` (a power of ten) rounded half to the even, the halves of
// a negative amount as of its opposite: millionths to poisa with 10,000, to
// whole Taka with 1,000,000.
QString halfEvenSql(const QString& units, qint64 step);

// The same with a half away from zero, as the number patterns round
// (FormatMoney, FormatWholeGrouped): the units a pattern's text shows.
QString halfAwaySql(const QString& units, qint64 step);

// FormatMoney's text ("#######0.00": 1234.50, -0.25) of whole poisa.
QString poisaTextSql(const QString& poisa);

// FormatWholeGrouped's text ("#,##,##,##0": 1,23,45,678, -1,000) of whole Taka.
QString takaGroupedTextSql(const QString& taka);

}  // namespace hotel::moneysql
