#pragma once
// Folio lines and stays written straight into the tables, by column name, for
// the suites that read balances (folio, room chart, front office).

#include "common/db.h"
#include "common/money.h"

#include <QDate>
#include <QString>

namespace hotel::test {

struct Line {
    int room = 101;
    QString scode = QStringLiteral("SR002");
    double ammount = 0;
    double credit = 0;
    double service = 0;
    double tax = 0;
    int close = 0;
    QString bfast = QStringLiteral("N");
    QString billno = QStringLiteral("202403300001");
    QString sname = QStringLiteral("Line");
};

// Appends the line with the next itemid; returns the itemid.
inline qint64 addLine(Database& db, const Line& l)
{
    const qint64 id = qint64(variantNumber(db.scalar(QStringLiteral("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1"))));
    db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, service, tax, scode, "
                           "close, Bfast, payment, cto) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,'N',0)"),
            {id, QDate(2024, 3, 30), l.billno, l.room, l.sname, Money::fromDouble(l.ammount).toSql(),
             Money::fromDouble(l.credit).toSql(), Money::fromDouble(l.service).toSql(),
             Money::fromDouble(l.tax).toSql(), l.scode, l.close, l.bfast});
    return id;
}

}  // namespace hotel::test
