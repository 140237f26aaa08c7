#pragma once
// The service transfer: the open lines of a room posted within a date range
// moved between the company bill (cto 1) and the guest bill (cto 0). The
// listed lines are written by item number only, in one transaction whose
// statements do not grow with the lines, with one audit row; with nothing
// listed nothing is written, and when a listed line is no longer open
// (another workstation checked the room out since the listing) nothing is
// written either.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace hotel::folio {

struct TransferLine {
    qint64 itemid = 0;
    int room = 0;
    QString billno;
    QDate date;
    QString sname;
    Money ammount, credit, service, tax;
    int cto = 0;
};

// The room's open lines dated from `from` to `to`.
QVector<TransferLine> transferLines(Database& db, int room, const QDate& from, const QDate& to);

struct TransferResult {
    enum Kind {
        NothingListed,  // nothing written
        Saved,
        NotOpen,        // a listed line is no longer open: nothing written (linesNotOpenMessage)
    };
    Kind kind = NothingListed;
    QVector<qint64> notOpen;  // NotOpen: the lines, by item
};

// Writes cto 1 on the company lines and 0 on the guest lines, after reading
// again under the lock that every listed line is still open.
TransferResult saveServiceTransfer(Database& db, const ClerkContext& clerk, const QString& roomText,
                         const QVector<qint64>& company, const QVector<qint64>& guest);

}  // namespace hotel::folio
