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

namespace hotel {
class Dialect;
}

namespace hotel::moneysql {

// `units` / `step` (a power of ten) rounded half to the even, the halves of
// a negative amount as of its opposite: millionths to poisa with 10,000, to
// whole Taka with 1,000,000.
QString halfEvenSql(const QString& units, qint64 step);

// The same with a half away from zero, as the number patterns round
// (FormatMoney, FormatWholeGrouped): the units a pattern's text shows.
QString halfAwaySql(const QString& units, qint64 step);

// a x b / (c x step) of whole numbers (expressions from code, each in a
// 64-bit integer: millionths from Dialect::millionthsSql), worked exactly
// and rounded once, half to the even, to a whole number of `step`s (a power
// of ten: 10,000 millionths to the poisa); NULL where c is 0 or a value
// NULL. PostgreSQL works it in NUMERIC; SQLite in hotel_muldiv(), which
// every connection of the program registers (dbdetail::registerSqliteFunctions),
// for the product of two millionths passes 64 bits from some 3,000,000 Taka.
QString mulDivSql(const Dialect& dialect, const QString& a, const QString& b, const QString& c, qint64 step);

// An amount of whole millionths (an integer expression from code) as the
// amount a view gives: its whole Taka and the millionths below them apart,
// so that SQLite, which would take an integer past 2^53 into a double
// before dividing it, keeps every poisa (a REAL of at most 15 digits, which
// Money::fromSql reads back as written); exact NUMERIC on PostgreSQL. NULL
// stays NULL. A difference or product of amounts worked in millionths and
// given back so is the exact one, where SQLite's own arithmetic on REALs
// loses the poisa of large amounts.
QString amountSql(const QString& millionths);

// FormatMoney's text ("#######0.00": 1234.50, -0.25) of whole poisa.
QString poisaTextSql(const QString& poisa);

// FormatWholeGrouped's text ("#,##,##,##0": 1,23,45,678, -1,000) of whole Taka.
QString takaGroupedTextSql(const QString& taka);

}  // namespace hotel::moneysql
