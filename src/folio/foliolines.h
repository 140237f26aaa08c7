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
// Posts one line of exactly the columns it names, with the next item number:
// every other column keeps the table's own default (no defaults above are
// filled in). For a writer whose line names its columns itself.
qint64 postNamedLine(Database& db, const Row& line);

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
    // Columns every line has that a few postings set as well (close, sel,
    // st, paid_out, regno), written with the line rather than changed after.
    Row more;
    // Columns this posting leaves to the table's default (a line whose
    // posting names no value for them).
    QStringList unwritten;
};

// Such lines in one multi-row insert whatever their number (insertRows:
// past 900 lines, as one array), through the rows above. Inside the
// caller's transaction; the caller draws the item numbers. The user and
// shift columns are the clerk's.
void insertFolioLines(Database& db, const ClerkContext& clerk, const std::vector<FolioLine>& lines);
// One such line with the next item number (its `id` is not read), drawn as
// postLine draws it, in the line's own insert; returns the item number.
qint64 postFolioLine(Database& db, const ClerkContext& clerk, const FolioLine& line);

// ---- changing lines that exist
//
// A line is changed or removed only through changeLines and removeLines, and
// they take HeldLines, which only the holds below make: the rooms held and
// the lines locked where they are still open. A line a check-out closed is
// never among them, so no save can change a folio once its bill is given.
// The database refuses any other UPDATE or DELETE of s1 inside a save
// (Database::guardTableChanges), so a writer that skips the hold fails the
// first time it runs. New lines go in through the inserts above.

// The forms that may change a line whatever its folio, each because its own
// task is to correct a given bill: the older service update form edits and
// removes any line, as it always has; the front-office rebill gives any
// payment line of the day a new pay mode, of an open folio or a closed one,
// with the transfer-in line an earlier rebill of it posted.
enum class ClosedLineRight { OlderServiceUpdate, FrontOfficeRebill };

class HeldLines {
public:
    // The lines held (all open when they were held).
    const QVector<qint64>& items() const { return m_items; }
    // The lines asked for that are no longer open (closed by a check-out, or
    // removed), by item; a save writes nothing when any is.
    const QVector<qint64>& notOpen() const { return m_notOpen; }
    bool allOpen() const { return m_notOpen.isEmpty(); }
    bool isEmpty() const { return m_items.isEmpty() && m_rooms.isEmpty() && m_card.isEmpty() && m_where.isEmpty(); }
    // The held lines among `itemids` (a save that writes its lines in groups).
    HeldLines only(const QVector<qint64>& itemids) const;

private:
    friend HeldLines holdOpenLines(Database&, const QVector<qint64>&, const QVector<int>&);
    friend HeldLines holdOpenLinesOfRooms(Database&, const QVector<int>&);
    friend HeldLines holdOpenLinesWhere(Database&, const QString&, const Params&);
    friend HeldLines holdLinesWhateverTheirFolio(Database&, const QString&, const Params&, ClosedLineRight);
    friend HeldLines holdLinesToReopen(Database&, const QString&);
    friend int changeLines(Database&, const HeldLines&, const QString&, const Params&);
    friend int removeLines(Database&, const HeldLines&);
    HeldLines(const Database& db) : m_db(&db), m_transaction(db.transactionSerial()) {}
    void check(const Database& db) const;

    QVector<qint64> m_items;
    QVector<int> m_rooms;  // every open line of these rooms
    QString m_card;        // every closed line of this registration (reopened)
    QString m_where;       // the lines of a named exception, by the caller's keys
    Params m_keys;
    QVector<qint64> m_notOpen;
    const Database* m_db = nullptr;
    quint64 m_transaction = 0;
};

// Inside a save's transaction, before it writes lines that its form listed
// as open (the service transfer, the service modify, the line void): the
// rooms the lines are in, and `alsoRooms` (a room a line moves to), are held
// in one statement, so that a check-out of the room waits for the save or the
// save for it; then the lines still open are locked and held. Three
// statements whatever the number of lines.
HeldLines holdOpenLines(Database& db, const QVector<qint64>& itemids, const QVector<int>& alsoRooms = {});
// Every open line of the rooms, after the caller has held the rooms' rows
// (the check-out closing a folio, a room move, a cancelled registration, a
// room made vacant): the room's row is the lock every writer of its lines
// takes first, so this sends nothing.
HeldLines holdOpenLinesOfRooms(Database& db, const QVector<int>& rooms);
// The lines a desk posted, found by its own keys (`where`, code-given, over
// s1's columns): their rooms held and the open ones locked; those of a
// closed folio are notOpen() (a rebill or a deleted settlement of a bill a
// check-out has since closed is refused).
HeldLines holdOpenLinesWhere(Database& db, const QString& where, const Params& params);
// The named exceptions to the open lines (ClosedLineRight): the lines of
// `where` (code-given, over s1's columns) locked whatever their folio; empty
// when none is there. One statement.
HeldLines holdLinesWhateverTheirFolio(Database& db, const QString& where, const Params& params, ClosedLineRight why);
// A reverse check-out reopening the folio it closed: every closed line of
// the registration (the departed stay's row, taken back first, is the lock).
HeldLines holdLinesToReopen(Database& db, const QString& rcard);

// The administrator's history purge: every closed line dated up to `upTo`
// removed, in one statement; the one removal of closed lines.
int purgeClosedLines(Database& db, const QDate& upTo);

// The writer: sets the columns (`set`, code-given "col = ?, ..." with its
// values) on the held lines, or removes them. One statement.
int changeLines(Database& db, const HeldLines& lines, const QString& set, const Params& values);
int removeLines(Database& db, const HeldLines& lines);

// "The line 12 is no longer open: it was checked out or removed at another
// workstation. Nothing was changed; show the lines again." (for several
// lines: "The lines 12, 13 are ...: they were ...").
QString linesNotOpenMessage(const QVector<qint64>& itemids);

}  // namespace hotel::folio
