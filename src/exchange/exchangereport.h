#pragma once
// The foreign exchange report's figures: the six fixed categories (each a
// currency description the slips store), their foreign and Taka totals over
// a date range, and the selection of the slips the report lists. A slip
// counts in a category for each of its three lines that carries the
// category's description, so a slip changing dollars and pounds adds to both.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::exchange {

struct Category {
    QString description;   // as the slips store it
    QString foreignFormula;
    QString takaFormula;
};
// "Euro below E50", "EURO Above E50", "Pound", "USD Above $100",
// "USD Below $100", "Common $82", in this order.
const QVector<Category>& categories();

struct CategoryTotal {
    Money foreign, taka;
};

// The totals of the six categories over the range (both ends included), in
// the order of categories(); a category without slips is 0. One grouped
// statement, whatever the number of slips.
QVector<CategoryTotal> categoryTotals(Database& db, const QDate& from, const QDate& to);

// The report's selection: every slip row of the range, or (a description
// given) those with the description in their first line or in a further
// line that exchanged an amount; by date. An empty description lists none.
struct Selection {
    QString sql;
    Params params;
};
Selection reportSelection(const QDate& from, const QDate& to, const QString* description);

// "From : 01-Mar-2024 To 15-Mar-2024".
QString reportTitle(const QDate& from, const QDate& to);

}  // namespace hotel::exchange
