#pragma once
// The front-office rebill: a payment line of the business date given a new
// pay mode. One transaction rewrites the line's pay word, code and text,
// replaces the city rows its settlement wrote (through the posting service)
// and, for a transfer to a room, replaces the transfer-in line that an
// earlier rebill of the same line posted; leaving "RT" removes that line.
// With no line or no pay mode nothing is written.
//
// Logic only.

#include "common/context.h"
#include "common/db.h"
#include "common/money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace hotel::folio {

struct RebillLine {
    qint64 itemid = 0;
    QDate date;
    QString billno;
    int room = 0;
    QString sname;
    Money credit;
    QString payment;
};

// The payment lines of the day (the rebill's payment codes), by item; with a
// room only that room's.
QVector<RebillLine> rebillLines(Database& db, const QDate& day, int room = 0);

struct Rebill {
    qint64 itemid = 0;
    QString payMode;   // "Cash", "Card", "Com", "RT", "FC", "M-Banking"
    QString chargeTo;  // account name, or the receiving room for "RT"
};

struct RebillResult {
    enum Kind { Saved, NothingChosen, NoLine, NoAccount, NoReceivingStay } kind = NothingChosen;
    int cityRows = 0;
};

RebillResult saveRebill(Database& db, const ClerkContext& clerk, const Rebill& r);

// The account lists of "Card", "M-Banking" and "Com".
QStringList rebillCardAccounts(Database& db);
QStringList rebillMobileAccounts(Database& db);
QStringList rebillCompanyAccounts(Database& db);

}  // namespace hotel::folio
