/*
 * Reads and writes the one-row message board by turning a department into the prefix of its four
 * column names. readBoard and saveMessage share that mapping, so a message is read back from the
 * columns it was saved to.
 */
#include "messageboard.h"

#include "core/businessdate.h"

#include <QLocale>

namespace hotel::roomchart {

// The result becomes part of a column name in SQL text, so it comes from fixed literals; a value
// outside the enum falls back to Front.
static QString prefix(Department d)
{
    switch (d) {
    case Department::FrontOffice: return QStringLiteral("Front");
    case Department::HouseKeeping: return QStringLiteral("HK");
    case Department::FoodAndBeverage: return QStringLiteral("FNB");
    }
    return QStringLiteral("Front");
}

// The C locale keeps the designator independent of the workstation's language: 15:04:05 gives
// 03:04:05 PM, and five past midnight gives 12:05:00 AM.
QString boardTime(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mm:ss AP")); }

QVector<BoardMessage> readBoard(Database& db)
{
    RecordSet rs = db.query(QStringLiteral("SELECT FrontRemarks, FrontID, FrontDate, FrontTime, HKRemarks, HKID, HKDate, "
                                           "HKTime, FNBRemarks, FNBID, FNBDate, FNBTime FROM MessageGlobal"));
    QVector<BoardMessage> board;
    if (rs.isEmpty())
        return board;
    for (Department d : {Department::FrontOffice, Department::HouseKeeping, Department::FoodAndBeverage}) {
        const QString p = prefix(d);
        board.push_back({rs.text(p + QStringLiteral("Remarks")), rs.text(p + QStringLiteral("ID")),
                         rs.date(p + QStringLiteral("Date")), rs.text(p + QStringLiteral("Time"))});
    }
    return board;
}

void saveMessage(Database& db, Department dept, const QString& text, const QString& userId, const QDate& shownDay,
                 const QTime& now)
{
    const QString p = prefix(dept);
    Transaction t(db);
    // The day the message was written is the business date as it stands, not
    // the one the workstation still shows after a close at another desk.
    const QDate day = businessDateForSave(db, shownDay);
    // One arg() call fills every %1, so all four columns get the same prefix; the values are
    // bound.
    db.exec(QStringLiteral("UPDATE MessageGlobal SET %1Remarks = ?, %1ID = ?, %1Date = ?, %1Time = ?").arg(p),
            {text, userId.toUpper(), day, boardTime(now)});
    t.commit();
}

}  // namespace hotel::roomchart
