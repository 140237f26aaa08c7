#pragma once
// The message board of the front office, housekeeping and food and beverage:
// one row of MessageGlobal holding each department's current message with who
// wrote it, on which business date and at what time. Saving a department's
// message replaces only that department's four columns.
//
// Logic only.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

namespace hotel::roomchart {

enum class Department { FrontOffice, HouseKeeping, FoodAndBeverage };

struct BoardMessage {
    QString text;
    QString userId;
    QDate date;
    QString time;  // as stored: "03:04:05 PM"
};

// The three messages in the order front office, housekeeping, food and
// beverage; empty when the board's row is missing.
QVector<BoardMessage> readBoard(Database& db);

// One UPDATE of the department's columns, dated with the business date held
// against a day close; the user id is upper-cased. DayClosedError when the
// date is no longer `shownDay`.
void saveMessage(Database& db, Department dept, const QString& text, const QString& userId, const QDate& shownDay,
                 const QTime& now);

// The board's time text: 12-hour clock, two-digit hours, the AM/PM designator.
QString boardTime(const QTime& t);

}  // namespace hotel::roomchart
