/*
 * Builds and runs the SQL that writes rows of s1. New lines are laid over one shared set of
 * defaults, or sent as named, and go in singly, in bulk or straight from a SELECT. Existing lines
 * take two steps: a hold function returns a HeldLines, then changeLines or removeLines turns it
 * back into a WHERE clause. Both steps must run in one transaction, since a hold remembers the
 * database and transaction serial it was made under. The history purge needs no hold and deletes
 * by date. One writer key, kept here, admits these updates and deletes.
 */
#include "foliolines.h"

#include "core/audit.h"
#include "core/context.h"
#include "foliobalance.h"

#include <QSet>

#include <QStringList>
#include <stdexcept>

namespace hotel::folio {

const Row& lineDefaults()
{
    // Built on the first call and shared afterwards, so callers that add to it copy it first.
    // These 24 columns leave 11 of the 35 without a default, among them date, billno, roomno and
    // scode; a posting that omits one of those leaves it out of its INSERT.
    static const Row defaults = [] {
        Row r;
        for (const char* c : {"name", "passno", "TRno", "Bfast", "nat", "fldAdd", "payment", "nameco", "trbillno"})
            r.set(QString::fromLatin1(c), QStringLiteral("N"));
        for (const char* c : {"ammount", "credit", "DollarRate", "CheckoRate", "cto", "close", "sel", "st", "Balance",
                              "print", "service", "tax", "paid_out"})
            r.set(QString::fromLatin1(c), 0);
        for (const char* c : {"MgRemarks", "GstRemarks"})
            r.set(QString::fromLatin1(c), QStringLiteral("N/A"));
        return r;
    }();
    return defaults;
}

void insertFolioLine(Database& db, const Row& line)
{
    Row row = lineDefaults();
    insertRow(db, QStringLiteral("s1"), row.merge(line));
}

qint64 postLine(Database& db, const Row& line)
{
    // Its number drawn and the line written in one statement where the
    // database takes both at once.
    Row row = lineDefaults();
    row.merge(line);
    // insertNumbered is given itemid separately, so a number in the caller's line is dropped. A
    // line from lineRow always carries one, 0 unless set.
    row.remove(QStringLiteral("itemid"));
    checkColumns(QStringLiteral("s1"), row.columns());
    return db.insertNumbered(QStringLiteral("s1"), QStringLiteral("itemid"), row.columns(), row.values());
}

qint64 postNamedLine(Database& db, const Row& line)
{
    Row row = line;
    row.remove(QStringLiteral("itemid"));
    checkColumns(QStringLiteral("s1"), row.columns());
    return db.insertNumbered(QStringLiteral("s1"), QStringLiteral("itemid"), row.columns(), row.values());
}

qint64 drawLineNumbers(Database& db, int count)
{
    // A count of 0 or less still draws one number. For a count of 3 the caller uses the returned
    // number and the two after it.
    return db.nextNumbers(QStringLiteral("s1.itemid"), qMax(count, 1), QStringLiteral("SELECT MAX(itemid) FROM s1"));
}

const QStringList& folioLineColumns()
{
    static const QStringList c = {
        "itemid", "date",    "billno", "roomno",   "name",     "passno",   "Sname",      "ammount",   "credit",
        "DollarRate", "TRno", "CheckoRate", "Bfast", "nat",     "fldAdd",   "cto",        "payment",   "close",
        "sel",    "st",      "nameco", "Balance",  "print",    "service",  "tax",        "scode",     "trbillno",
        "paid_out", "gtype", "userid", "time",     "regno",    "fldShiftId", "MgRemarks", "GstRemarks"};
    return c;
}

// A line of the named fields as a row: the defaults, the fields, and the
// clerk's user and shift with the time of day.
static Row lineRow(const ClerkContext& clerk, const FolioLine& l)
{
    // The fields are set even when empty: a FolioLine without a name replaces the default 'N' with
    // its empty string, while add and payment start as 'N' in the struct itself.
    Row r = lineDefaults();
    r.set(QStringLiteral("itemid"), l.id)
        .set(QStringLiteral("date"), l.date)
        .set(QStringLiteral("billno"), l.billno)
        .set(QStringLiteral("roomno"), l.room)
        .set(QStringLiteral("name"), l.name)
        .set(QStringLiteral("passno"), l.passno)
        .set(QStringLiteral("Sname"), l.sname)
        .set(QStringLiteral("ammount"), l.ammount)
        .set(QStringLiteral("credit"), l.credit)
        .set(QStringLiteral("DollarRate"), l.dollarRate)
        .set(QStringLiteral("CheckoRate"), l.checkoRate)
        .set(QStringLiteral("nat"), l.nat)
        .set(QStringLiteral("fldAdd"), l.add)
        .set(QStringLiteral("cto"), l.cto)
        .set(QStringLiteral("payment"), l.payment)
        .set(QStringLiteral("nameco"), l.nameco)
        .set(QStringLiteral("service"), l.service)
        .set(QStringLiteral("tax"), l.tax)
        .set(QStringLiteral("scode"), l.scode)
        .set(QStringLiteral("trbillno"), l.trbillno)
        .set(QStringLiteral("gtype"), l.gtype)
        .set(QStringLiteral("userid"), clerk.userId)
        .set(QStringLiteral("time"), timeOfDay())
        .set(QStringLiteral("regno"), QStringLiteral("0"))
        .set(QStringLiteral("fldShiftId"), clerk.shiftId);
    // The order decides who wins: `more` comes after the named fields, so it can replace the regno
    // "0", and `unwritten` comes last, so it removes a column whoever set it.
    r.merge(l.more);
    for (const QString& column : l.unwritten)
        r.remove(column);
    return r;
}

void insertFolioLines(Database& db, const ClerkContext& clerk, const std::vector<FolioLine>& lines)
{
    QVector<Row> rows;
    rows.reserve(int(lines.size()));
    for (const FolioLine& l : lines)
        rows << lineRow(clerk, l);
    insertRows(db, QStringLiteral("s1"), rows);
}

qint64 postFolioLine(Database& db, const ClerkContext& clerk, const FolioLine& line)
{
    return postLine(db, lineRow(clerk, line));
}

// A default as the literal it is in a SELECT list: the posting's own constants,
// never input.
static QString literal(const QVariant& v)
{
    // Text is quoted with inner quotes doubled, so N/A becomes 'N/A', and the integer 0 stays a
    // bare 0. A default of another type that needs quotes, such as a date, would need its own
    // case.
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return v.toString();
}

int postLinesFrom(Database& db, const QVector<std::pair<QString, QString>>& columns, const Params& selectParams,
                   const QString& from, const Params& fromParams)
{
    // The two lists run in step: the name at an index takes the expression at the same index.
    QStringList names, expressions;
    for (const auto& [column, expression] : columns) {
        names << column;
        expressions << expression;
    }
    const Row& defaults = lineDefaults();
    for (int i = 0; i < defaults.size(); ++i) {
        const QString& c = defaults.columns()[i];
        // Compared without letter case, as SQL compares plain column names; otherwise a caller's
        // "Credit" and the default "credit" would both stand in the INSERT.
        if (names.contains(c, Qt::CaseInsensitive))
            continue;
        names << c;
        expressions << literal(defaults.values()[i]);
    }
    checkColumns(QStringLiteral("s1"), names);
    // The three texts go in with one arg call, so a % followed by a digit inside an expression or
    // the clause is not taken for a placeholder. The select values are bound first because their
    // question marks come first.
    return db.exec(QStringLiteral("INSERT INTO s1(%1) SELECT %2 %3")
                .arg(names.join(QStringLiteral(", ")), expressions.join(QStringLiteral(", ")), from),
            selectParams + fromParams);
}

namespace {

// Every UPDATE and DELETE of s1 inside a save comes from this file, which
// alone holds the key; the table is guarded when the program starts.
const Database::WriterKey& linesKey()
{
    static const Database::WriterKey key = Database::guardTableChanges(QStringLiteral("s1"));
    return key;
}
// Calls linesKey() during static initialisation, so that the guard is set even if no function here
// has run yet.
[[maybe_unused]] const bool kLinesGuarded = (linesKey(), true);

Params paramsOf(const QVector<qint64>& ids)
{
    Params p;
    for (qint64 id : ids)
        p << id;
    return p;
}

}  // namespace

void HeldLines::check(const Database& db) const
{
    // A hold is worth no more than the locks of its transaction: one taken in transaction 7 and
    // used in transaction 8 throws.
    if (m_db != &db || !db.inTransaction() || db.transactionSerial() != m_transaction)
        throw std::logic_error("folio lines held for one save are written outside that save's transaction");
}

HeldLines HeldLines::only(const QVector<qint64>& itemids) const
{
    HeldLines h = *this;
    h.m_items.clear();
    h.m_rooms.clear();
    h.m_card.clear();
    h.m_where.clear();
    h.m_keys.clear();
    const QSet<qint64> held(m_items.begin(), m_items.end());
    for (qint64 id : itemids)
        if (held.contains(id))
            h.m_items << id;
    return h;
}

HeldLines holdOpenLines(Database& db, const QVector<qint64>& itemids, const QVector<int>& alsoRooms)
{
    const Database::WriterScope writer(db, linesKey());
    HeldLines h(db);
    // With no lines asked for nothing is sent, so `alsoRooms` are not held either.
    if (itemids.isEmpty())
        return h;
    const Params ids = paramsOf(itemids);
    const QString in = placeholders(itemids.size());
    // The rooms first, as every save takes them: the lines' rooms as they
    // stand now and the rooms named, held in one statement.
    Params rooms;
    for (int r : alsoRooms)
        rooms << r;
    // Setting gust to itself changes nothing but locks the rows. The item numbers are bound before
    // the rooms, as the two IN lists stand in the text.
    db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (SELECT roomno FROM s1 WHERE itemid IN (%1))%2")
                .arg(in, alsoRooms.isEmpty() ? QString()
                                             : QStringLiteral(" OR Room_No IN (%1)").arg(placeholders(alsoRooms.size()))),
            ids + rooms);
    // Then the lines, where they are still open: a line a check-out closed
    // meanwhile is read closed here (its update is waited for and read again).
    db.exec(QStringLiteral("UPDATE s1 SET close = close WHERE close = 0 AND itemid IN (%1)").arg(in), ids);
    QSet<qint64> open;
    RecordSet rs = db.query(QStringLiteral("SELECT itemid FROM s1 WHERE close = 0 AND itemid IN (%1)").arg(in), ids);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        open.insert(rs.integer("itemid"));
    QSet<qint64> named;
    for (qint64 id : itemids) {
        // Repeats are skipped and the caller's order is kept: 12, 12, 13 with 13 closed gives
        // items 12 and notOpen 13.
        if (named.contains(id))
            continue;
        named.insert(id);
        if (open.contains(id))
            h.m_items << id;
        else
            h.m_notOpen << id;
    }
    return h;
}

HeldLines holdOpenLinesOfRooms(Database& db, const QVector<int>& rooms)
{
    // The rooms' rows are the lock: a save that writes a room's lines holds
    // its room first (holdOpenLines does too), so nothing else sends.
    HeldLines h(db);
    // items() and notOpen() stay empty. The lines are picked when the change runs, so one posted
    // to the room after this call is included.
    h.m_rooms = rooms;
    return h;
}

HeldLines holdOpenLinesWhere(Database& db, const QString& where, const Params& params)
{
    HeldLines h(db);
    QVector<qint64> all;
    // The query does not test close, so that closed lines reach holdOpenLines and are reported as
    // notOpen() instead of silently missing.
    RecordSet rs = db.query(QStringLiteral("SELECT itemid FROM s1 WHERE ") + where, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        all << rs.integer("itemid");
    if (all.isEmpty())
        return h;
    return holdOpenLines(db, all);
}

HeldLines holdLinesWhateverTheirFolio(Database& db, const QString& where, const Params& params, ClosedLineRight)
{
    const Database::WriterScope writer(db, linesKey());
    HeldLines h(db);
    // The update writes each number back unchanged, only to lock the rows. The clause is kept and
    // tested again at every change, so a change to a column it tests can alter what a second
    // change finds.
    if (db.exec(QStringLiteral("UPDATE s1 SET itemid = itemid WHERE ") + where, params) > 0) {
        h.m_where = where;
        h.m_keys = params;
    }
    return h;
}

HeldLines holdLinesToReopen(Database& db, const QString& rcard)
{
    // The departed stay's row, which the reverse check-out takes back first,
    // is the lock: no other save reopens the card.
    HeldLines h(db);
    // The clause matches billno with close <> 0, so lines reopened by one changeLines are out of
    // reach of the next on this hold. An empty card makes an empty hold.
    h.m_card = rcard;
    return h;
}

namespace {

// The held lines as a WHERE clause and its values.
std::pair<QString, Params> heldWhere(const QVector<qint64>& items, const QVector<int>& rooms, const QString& card,
                                     const QString& where, const Params& keys)
{
    // Each hold fills just one of these kinds, and the item list is the last resort. Callers test
    // isEmpty() first, so that the IN list has at least one value.
    if (!where.isEmpty())
        return {where, keys};
    if (!card.isEmpty())
        return {QStringLiteral("close <> 0 AND billno = ?"), {card}};
    if (!rooms.isEmpty()) {
        Params p;
        for (int r : rooms)
            p << r;
        return {QStringLiteral("close = 0 AND roomno IN (%1)").arg(placeholders(rooms.size())), p};
    }
    return {QStringLiteral("itemid IN (%1)").arg(placeholders(items.size())), paramsOf(items)};
}

}  // namespace

int changeLines(Database& db, const HeldLines& lines, const QString& set, const Params& values)
{
    // Checked before the empty test, so a hold from another transaction throws even when it holds
    // nothing.
    lines.check(db);
    if (lines.isEmpty())
        return 0;
    const auto [where, keys] = heldWhere(lines.m_items, lines.m_rooms, lines.m_card, lines.m_where, lines.m_keys);
    // The SET values precede the keys, as in the statement: "credit = ?" on items 12 and 13 binds
    // the credit, 12, 13.
    return db.changeAsWriter(linesKey(), QStringLiteral("UPDATE s1 SET %1").arg(set), where, values + keys);
}

int removeLines(Database& db, const HeldLines& lines)
{
    lines.check(db);
    if (lines.isEmpty())
        return 0;
    const auto [where, keys] = heldWhere(lines.m_items, lines.m_rooms, lines.m_card, lines.m_where, lines.m_keys);
    return db.changeAsWriter(linesKey(), QStringLiteral("DELETE FROM s1"), where, keys);
}

int purgeClosedLines(Database& db, const QDate& upTo)
{
    const Database::WriterScope writer(db, linesKey());
    // The day `upTo` itself is included; a line without a date matches no comparison and stays.
    return db.exec(QStringLiteral("DELETE FROM s1 WHERE close = 1 AND date <= ?"), {upTo});
}

QString linesNotOpenMessage(const QVector<qint64>& itemids)
{
    QStringList ids;
    for (qint64 id : itemids)
        ids << QString::number(id);
    // An empty list would fall through to the plural wording with no number in it, so this is for
    // a notOpen() that has entries.
    if (ids.size() == 1)
        return QStringLiteral("The line %1 is no longer open: it was checked out or removed at another workstation. "
                              "Nothing was changed; show the lines again.")
            .arg(ids.first());
    return QStringLiteral("The lines %1 are no longer open: they were checked out or removed at another workstation. "
                          "Nothing was changed; show the lines again.")
        .arg(ids.join(QStringLiteral(", ")));
}

}  // namespace hotel::folio
