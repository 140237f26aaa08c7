#pragma once
// The one writer of folio lines (s1): every subsystem that posts a charge, a
// payment or a note to a room's folio goes through here, by column name. A
// line sets the columns it means; the others take the values every posting
// has always given them ('N' for the texts, 0 for the amounts and flags,
// "N/A" for the remarks), so no writer spells out thirty-five columns in
// order and none can shift a value into its neighbour's column.
//
//     folio::postLine(db, Row{{"date", businessDate}, {"billno", rcard}, {"roomno", room},
//                             {"Sname", "Room Change from: 101 to: 102"}, {"scode", "NS001"}, ...});
//
// Item numbers are drawn on the safe numbering (series "s1.itemid").

#include "core/context.h"
#include "core/db.h"
#include "core/rows.h"

#include "core/money.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <utility>
#include <vector>

namespace hotel::folio {

// The columns of a line that a posting need not name, with their values.
const Row& lineDefaults();

// Writes one line whose item number the caller drew: its columns over the
// defaults.
void insertFolioLine(Database& db, const Row& line);
// Posts one line: its columns over the defaults, with the next item number
// (inside the caller's transaction when there is one). Returns the item number.
qint64 postLine(Database& db, const Row& line);

// Posts the lines a query gives, in one statement: `columns` pairs each column
// with its SQL expression over `from` (a FROM ... WHERE ... clause), with the
// expressions' bound values in `selectParams` and the clause's in
// `fromParams`. Columns left out take the defaults. Returns the lines written.
int postLinesFrom(Database& db, const QVector<std::pair<QString, QString>>& columns, const Params& selectParams,
                   const QString& from, const Params& fromParams);

// Draws `count` consecutive item numbers on the safe numbering, inside the
// caller's transaction, in one statement whatever the count; returns the first.
qint64 drawLineNumbers(Database& db, int count);

// The folio line's 35 columns in stored order.
const QStringList& folioLineColumns();

// One folio line of the postings that name these fields; what is not named
// here is written as every posting writes it (0, 'N', the user, the time, the
// shift, 'N/A').
struct FolioLine {
    qint64 id = 0;
    QDate date;
    QString billno;
    int room = 0;
    QString name, passno, sname;
    Money ammount, credit;
    Money dollarRate;
    Money checkoRate;
    QString nat;
    QString add = QStringLiteral("N");
    int cto = 0;
    QString payment = QStringLiteral("N");
    QString nameco;
    Money service, tax;
    QString scode, trbillno, gtype;
};

// Such lines in one multi-row insert whatever their number (insertRows:
// past 900 lines, as one array), through the rows above. Inside the
// caller's transaction; the caller draws the item numbers. The user and
// shift columns are the clerk's.
void insertFolioLines(Database& db, const ClerkContext& clerk, const std::vector<FolioLine>& lines);

// ---- a correction of lines a form listed as open

// Inside a correction's transaction, before it writes lines that its form
// listed as open (the service transfer, the service modify): the rooms the
// lines are in, and `alsoRooms` (a room a line moves to), are held in one
// statement, so that a check-out of the room waits for the correction or the
// correction for it; then the lines still open are locked. Returns the
// listed lines that are no longer open (closed by a check-out meanwhile, or
// removed), by item; the caller writes nothing when any is. Three statements
// whatever the number of lines.
QVector<qint64> holdOpenLines(Database& db, const QVector<qint64>& itemids, const QVector<int>& alsoRooms = {});

// "The line 12 is no longer open: it was checked out or removed at another
// workstation. Nothing was changed; show the lines again." (for several
// lines: "The lines 12, 13 are ...: they were ...").
QString linesNotOpenMessage(const QVector<qint64>& itemids);

}  // namespace hotel::folio
