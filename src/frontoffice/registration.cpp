/*
 * Turns a registration into stored rows: numbers are drawn first, the stay and guest rows are
 * written with them, and the card number then ties the room nights, chart marks and moved advances
 * to the stay. Single-item calls wrap their argument in a list and go through the group version,
 * so both follow one path. Writes that belong together share a Transaction, committed last. The
 * field-edit log and the booked test work in per-workstation tables through WorkTable, whose
 * condition text and parameters must be bound at matching places in each statement.
 */
#include "registration.h"

#include "core/businessdate.h"

#include "frontofficeschema.h"
#include "stayentry.h"
#include "core/audit.h"
#include "core/dayseries.h"
#include "core/helpers.h"
#include "folio/foliolines.h"
#include "reservations/chartmarks.h"
#include "reservations/roomnights.h"

#include <QLocale>
#include <QTime>

namespace hotel::frontoffice {

// Pads with leading zeros: 1234 becomes 000000001234. The equal width makes the text order of the
// numbers their numeric order.
static QString twelveDigits(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

QString previewRcard(Database& db, const QDate& businessDate)
{
    return previewDayNumber(db, QStringLiteral("Master"), QStringLiteral("rcard"), QString(), businessDate)
        .value_or(QString());
}

std::optional<QString> nextRcard(Database& db, const QDate& businessDate)
{
    const std::optional<QStringList> cards = nextRcards(db, businessDate, 1);
    if (!cards)
        return std::nullopt;
    // value(0) gives an empty text on an empty list, where an index would be out of range.
    return cards->value(0);
}

QString nextGuestNo(Database& db) { return nextGuestNos(db, 1).value(0); }

qint64 drawNumbers(Database& db, const QString& key, const QString& maxSql, const Params& params, int count)
{
    // A count of zero or less still draws one number, so callers that want none return before they
    // get here, as nextGuestNos and moveAdvances do.
    return db.nextNumbers(key, qMax(count, 1), maxSql, params);
}

// A first number of 41 and a count of 3 give the texts of 41, 42 and 43.
static QStringList block(qint64 first, int count)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << twelveDigits(first + i);
    return l;
}

std::optional<QStringList> nextRcards(Database& db, const QDate& businessDate, int count)
{
    // An empty list, not nullopt: nullopt tells the caller that the day's cards have run out.
    if (count <= 0)
        return QStringList();
    return nextDayNumbers(db, QStringLiteral("Master"), QStringLiteral("rcard"), QString(), businessDate, count);
}

QStringList nextGuestNos(Database& db, int count)
{
    if (count <= 0)
        return {};
    return block(drawNumbers(db, QStringLiteral("MasterSub.NewRegNo"), QStringLiteral("SELECT MAX(NewRegNo) FROM MasterSub"),
                             {}, count),
                 count);
}

qint64 newGroupNumber(Database& db)
{
    // The WHERE keeps the reservation numbers used as group numbers out of the maximum. While no
    // number lies above 100000000, COALESCE supplies that floor in place of NULL.
    return db.nextNumber(QStringLiteral("Master.DD.edit"),
                         QStringLiteral("SELECT COALESCE(MAX(DD), 100000000) FROM Master WHERE DD > 100000000"));
}

QString placeholders(int n)
{
    // Zero gives an empty text, and "IN ()" is not valid on PostgreSQL, so an IN list needs at
    // least one value. moveAdvances returns early for that reason.
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

void insertGuests(Database& db, const QVector<Row>& guests) { insertRows(db, QStringLiteral("MasterSub"), guests); }

void insertStays(Database& db, const QVector<Row>& masters, const QStringList& guestNos)
{
    // Stays and guest numbers are paired by position, so unequal lists are refused before the
    // first row is written.
    if (masters.size() != guestNos.size())
        throw DbError(QStringLiteral("%1 stays need as many guest numbers, not %2").arg(masters.size()).arg(guestNos.size()));
    if (masters.isEmpty())
        return;
    QVector<Row> guests;
    guests.reserve(masters.size());
    // NewRegNo is set on a copy, which keeps that column out of the rows that go into Master.
    for (int i = 0; i < masters.size(); ++i)
        guests << Row(masters[i]).set(QStringLiteral("NewRegNo"), guestNos[i]);
    // One transaction for both tables: if the guest rows fail, the stays are not kept without
    // their guests.
    Transaction t(db);
    insertRows(db, QStringLiteral("Master"), masters);
    insertGuests(db, guests);
    t.commit();
}

void insertStay(Database& db, const Row& master, const QString& guestNo) { insertStays(db, {master}, {guestNo}); }

void insertGuest(Database& db, const Row& guest, const QString& guestNo)
{
    insertGuests(db, {Row(guest).set(QStringLiteral("NewRegNo"), guestNo)});
}

QString insertNumberedGuest(Database& db, const Row& guest)
{
    // The key and the maximum must be those of nextGuestNos, or the two ways of drawing would run
    // as separate series and could give the same number twice. The number's SQL pads by adding
    // 1000000000000 and dropping the first digit: 42 becomes 1000000000042, then 000000000042.
    Database::NumberedRow numbered;
    numbered.key = QStringLiteral("MasterSub.NewRegNo");
    numbered.maxSql = QStringLiteral("SELECT MAX(NewRegNo) FROM MasterSub");
    numbered.table = QStringLiteral("MasterSub");
    numbered.numberColumn = QStringLiteral("NewRegNo");
    // Twelve digits, as twelveDigits writes them.
    numbered.numberSql = QStringLiteral("SUBSTR(CAST(1000000000000 + n AS TEXT), 2)");
    return variantText(insertNumberedRow(db, numbered, guest));
}

QString insertNumberedStay(Database& db, const Row& master)
{
    // The guest number is drawn inside this transaction, after the stay row, so a failed draw also
    // takes back the stay.
    Transaction t(db);
    insertRows(db, QStringLiteral("Master"), {master});
    const QString guestNo = insertNumberedGuest(db, master);
    t.commit();
    return guestNo;
}

// COALESCE with a date gives each bound value the date type on PostgreSQL,
// where a bare parameter in VALUES would be text; on SQLite it is the date as
// stored.
QString dateRows(int n)
{
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << QStringLiteral("(COALESCE(?, CURRENT_DATE))");
    // Two dates give two one-column rows. Zero would leave VALUES without a row, which is no valid
    // SQL, so the caller must skip the statement when it has no dates.
    return QStringLiteral("(VALUES ") + rows.join(QLatin1Char(',')) + QLatin1Char(')');
}

// More than the longest stay is refused: a mistyped departure must not turn
// into millions of rows.
static void refuseTooLong(qint64 nights)
{
    // A stay of exactly kMaxStayNights still passes; one night more throws.
    if (nights > kMaxStayNights)
        throw DbError(QStringLiteral("A stay of %1 nights is longer than %2 nights").arg(nights).arg(kMaxStayNights));
}

// The room nights and the chart marks are written by the one writer the
// reservations share (reservations/roomnights.h, reservations/chartmarks.h).
void writeRoomNights(Database& db, const QString& rcard, const QString& roomType, const QDate& from, const QDate& to)
{
    writeRoomNights(db, QStringList{rcard}, roomType, from, to);
}

void writeRoomNights(Database& db, const QStringList& rcards, const QString& roomType, const QDate& from,
                     const QDate& to)
{
    // Nights can be counted only between two valid dates; otherwise the dates go on to the shared
    // writer as they are.
    if (from.isValid() && to.isValid())
        refuseTooLong(from.daysTo(to));
    // The namespace must be written out: without it the call would pick this very function and
    // recurse without end.
    reservations::writeRoomNights(db, rcards, roomType, from, to);
}

QString stayMark(const QString& rcard)
{
    // Card 202403150007 gives "G202403150007". The twelve digits exceed a 32-bit integer, hence
    // qint64.
    return QStringLiteral("G") + QString::number(qint64(LeadingNumber(rcard.trimmed())));
}

void writeChartMarks(Database& db, const QString& rcard, int room, const QString& roomType, const QDate& from,
                     int nights)
{
    writeChartMarks(db, QVector<RoomMark>{{room, rcard}}, roomType, from, nights);
}

void writeChartMarks(Database& db, const QVector<RoomMark>& marks, const QString& roomType, const QDate& from,
                     int nights)
{
    refuseTooLong(nights);
    QVector<reservations::ChartMark> m;
    // Each room carries the mark of its own stay, so the rooms of a group can later be cleared one
    // by one.
    for (const RoomMark& r : marks)
        m.push_back({r.room, stayMark(r.rcard)});
    reservations::writeChartMarks(db, m, roomType, from, nights);
}

void clearChartMarks(Database& db, const QString& rcard, int room, const QDate& from, int nights)
{
    refuseTooLong(nights);
    // The mark is built by stayMark, as in writeChartMarks; the bare card number would not match
    // what the cells hold.
    reservations::clearChartMarks(db, stayMark(rcard), room, from, nights);
}

int moveAdvances(Database& db, const HeldBusinessDate& today, const ClerkContext& clerk, const QString& regProof,
                 const QString& rcard, int room, const QString& guestName)
{
    return moveAdvances(db, today, clerk, QVector<AdvanceTarget>{{regProof, rcard, room}}, guestName);
}

int moveAdvances(Database& db, const HeldBusinessDate& today, const ClerkContext& clerk,
                 const QVector<AdvanceTarget>& targets, const QString& guestName)
{
    // Works in a fixed order: lock the advances, count the open ones, draw that many line numbers,
    // write the folio lines, then mark the advances as moved. The count and the insert use the
    // same condition, so the block of numbers fits the lines exactly.
    QVector<AdvanceTarget> to;
    QStringList seen;
    for (const AdvanceTarget& a : targets) {
        const QString proof = a.regProof.trimmed();
        // A blank reservation is skipped, and for one named twice, even in different case, the
        // first target keeps the advances. A CASE takes its first matching branch, so a second
        // entry could not receive anything.
        if (proof.isEmpty() || seen.contains(proof, Qt::CaseInsensitive))
            continue;
        seen << proof;
        to.push_back({proof, a.rcard.trimmed(), a.room});
    }
    if (to.isEmpty())
        return 0;
    Params proofs;
    for (const AdvanceTarget& a : to)
        proofs << a.regProof;
    const QString in = placeholders(int(proofs.size()));
    Transaction t(db);
    // Hold the reservations' advances, so that a second check-in of the same
    // reservation waits here and then finds them moved.
    db.exec(QStringLiteral("UPDATE r1 SET transfer = transfer WHERE RegProof IN (%1)").arg(in), proofs);
    // The reserved rooms whose open advances add up to more than nothing: only
    // their advances move, and only their advances are marked moved.
    const QString moving = QStringLiteral("SELECT RegProof FROM r1 WHERE RegProof IN (%1) AND transfer = 0 AND refund = 0 "
                                          "GROUP BY RegProof HAVING SUM(amount) > 0")
                               .arg(in);
    // The sum is taken per reserved room: open advances of 500 and 300 both move, while 200 and
    // -200 add up to 0 and stay. The condition holds the IN list once, so each statement using it
    // binds the reservations once.
    const QString open = QStringLiteral("a.transfer = 0 AND a.refund = 0 AND a.RegProof IN (%1)").arg(moving);
    const RecordSet moved =
        db.query(QStringLiteral("SELECT COUNT(*) AS n, MIN(a.date) AS first FROM r1 a WHERE ") + open, proofs);
    const int lines = int(moved.number("n"));
    // Leaves before a line number is drawn, also when a second check-in has waited for the lock
    // and finds the advances already moved.
    if (lines == 0) {
        t.commit();
        return 0;
    }
    const qint64 first =
        drawNumbers(db, QStringLiteral("s1.itemid"), QStringLiteral("SELECT MAX(itemid) FROM s1"), {}, lines);

    // Per reserved room: its place in the numbering, its stay's card and room.
    QString order = QStringLiteral("CASE a.RegProof"), card = order, room = order;
    // Each CASE has a parameter list of its own because the three stand at different places in the
    // select list; they are joined further down in that order.
    Params orderP, cardP, roomP;
    for (int i = 0; i < to.size(); ++i) {
        order += QStringLiteral(" WHEN ? THEN %1").arg(i);
        orderP << to[i].regProof;
        // The casts give the bound values a type, which PostgreSQL could not otherwise take from a
        // bare parameter in a CASE branch.
        card += QStringLiteral(" WHEN ? THEN CAST(? AS VARCHAR(12))");
        cardP << to[i].regProof << to[i].rcard;
        room += QStringLiteral(" WHEN ? THEN CAST(? AS INTEGER)");
        roomP << to[i].regProof << to[i].room;
    }
    for (QString* c : {&order, &card, &room})
        *c += QStringLiteral(" END");
    // Parameters are bound by position, so this order must follow the column list below: first
    // number, numbering CASE, card CASE, room CASE, guest name, shift. Moving or adding a column
    // with a placeholder means moving its value here too.
    Params select{first};
    select << orderP << cardP << roomP << guestName << clerk.shiftId;
    // Each advance goes on the folio on the day it was taken: the days from
    // the first advance's to the business date's.
    const PastDayWrite ownDays(db, today, PastDayKey<PastDayRight::AdvancesMoved>(), moved.date("first"), today.date());
    // ROW_NUMBER starts at 1, hence the - 1: with a first number of 500, three lines get 500, 501
    // and 502.
    folio::postLinesFrom(
        db,
        {{QStringLiteral("itemid"),
          QStringLiteral("CAST(? AS BIGINT) + ROW_NUMBER() OVER (ORDER BY %1, a.itemid) - 1").arg(order)},
         {QStringLiteral("date"), QStringLiteral("a.date")},
         {QStringLiteral("billno"), card},
         {QStringLiteral("roomno"), room},
         {QStringLiteral("name"), QStringLiteral("?")},
         {QStringLiteral("passno"), QStringLiteral("'Nill'")},
         {QStringLiteral("Sname"), QStringLiteral("'Advance Payment'")},
         {QStringLiteral("credit"), QStringLiteral("a.amount")},
         {QStringLiteral("payment"), QStringLiteral("a.paytype")},
         {QStringLiteral("nameco"), QStringLiteral("'Nill'")},
         {QStringLiteral("scode"), QStringLiteral("a.scode")},
         {QStringLiteral("trbillno"), QStringLiteral("a.billno")},
         {QStringLiteral("gtype"), QStringLiteral("'Reservation'")},
         {QStringLiteral("userid"), QStringLiteral("a.userid")},
         {QStringLiteral("time"), QStringLiteral("a.time")},
         {QStringLiteral("regno"), QStringLiteral("a.billno")},
         {QStringLiteral("fldShiftId"), QStringLiteral("?")}},
        select, QStringLiteral("FROM r1 a WHERE ") + open, proofs);
    // Must follow the insert: both select advances with transfer = 0, so marking first would leave
    // no lines to post.
    db.exec(QStringLiteral("UPDATE r1 SET transfer = 1, close = 1 WHERE RegProof IN (%1)").arg(moving), proofs);
    t.commit();
    return lines;
}

void auditRegistration(Database& db, const ClerkContext& clerk, const QString& action, const QString& what)
{
    writeAudit(db, clerk, QStringLiteral("Registration Form"), action, what);
}

QString editModule() { return QStringLiteral("Registration Front"); }

void editLogSnapshot(Database& db, const ClerkContext& clerk, const QString& rcard, const QString& field,
                     const QString& was)
{
    // The row starts with an empty fldDateUpdate, which editLogNewValue fills with the new value
    // at Update.
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p = w.params();
    // An existing row for this card and field is left alone: if a field goes from A to B and then
    // to C, the log keeps A as the earlier value.
    p << rcard.trimmed() << field;
    if (db.exists(QStringLiteral("SELECT 1 FROM tblDataEditSub WHERE %1 AND fldReference = ? AND fldFieldName = ?")
                      .arg(w.condition()),
                  p))
        return;
    // The earlier value goes in without the blanks around it, as every text
    // of the row does.
    w.insert({QStringLiteral("fldDate"), QStringLiteral("fldTime"), QStringLiteral("fldReference"),
              QStringLiteral("fldModule"), QStringLiteral("fldFieldName"), QStringLiteral("fldDataWas"),
              QStringLiteral("fldDateUpdate"), QStringLiteral("fldUserId")},
             {clerk.businessDate.isValid() ? QVariant(clerk.businessDate) : QVariant(),
              QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP")), rcard.trimmed(), editModule(),
              field, was.trimmed(), QStringLiteral(""), clerk.userId});
}

void editLogNewValue(Database& db, const QString& rcard, const QString& field, const QString& now)
{
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    // The new value comes first because SET stands before the WHERE. A field without a snapshot
    // row matches nothing and gets no log entry.
    Params p{now};
    p << w.params() << editModule() << field << rcard.trimmed();
    db.exec(QStringLiteral("UPDATE tblDataEditSub SET fldDateUpdate = ? WHERE %1 AND fldModule = ? "
                           "AND fldFieldName = ? AND fldReference = ?")
                .arg(w.condition()),
            p);
}

void editLogReport(Database& db, const HeldBusinessDate& day)
{
    // Copy and delete share one transaction, so a failure between them can neither lose the
    // pending rows nor leave them to be reported twice.
    Transaction t(db);
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    // The date fills the placeholder in the SELECT list, so it is bound ahead of the condition's
    // parameters.
    Params p{day.dateFor(db)};
    p << w.params();
    p << editModule();
    db.exec(QStringLiteral("INSERT INTO tblDataEditReport(fldDate, fldTime, fldReference, fldModule, fldFieldName, "
                           "fldDataWas, fldDateUpdate, fldUserId) SELECT ?, fldTime, fldReference, fldModule, "
                           "fldFieldName, fldDataWas, fldDateUpdate, fldUserId FROM tblDataEditSub "
                           "WHERE %1 AND fldModule = ? ORDER BY fldFieldName")
                .arg(w.condition()),
            p);
    editLogClear(db);
    t.commit();
}

void editLogClear(Database& db)
{
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p = w.params();
    p << editModule();
    // The module test leaves this workstation's pending rows of other modules in place.
    db.exec(QStringLiteral("DELETE FROM tblDataEditSub WHERE %1 AND fldModule = ?").arg(w.condition()), p);
}

QDate dateOfText(const QString& s)
{
    const QString t = s.trimmed();
    // Month-first forms are tried first, so "03/04/2024" is 4 March. The C locale reads English
    // month names, as in "05-Mar-2024", whatever the workstation's language.
    for (const char* f : {"MM/dd/yyyy", "M/d/yyyy", "dd-MMM-yyyy", "yyyy-MM-dd"}) {
        QDate d = QLocale::c().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

QString timeText(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("h:mm:ss AP")); }

bool roomReservedOver(Database& db, const ClerkContext& clerk, int room, const QDate& from, const QDate& to)
{
    QVector<QDate> stay;
    // The departure day is no night of the stay: 10 to 13 March gives the 10th, 11th and 12th. An
    // invalid date gives no nights at all.
    for (QDate n = from; from.isValid() && to.isValid() && n < to && stay.size() < kMaxStayNights; n = n.addDays(1))
        stay << n;
    WorkTable nights(db, QStringLiteral("tblRoomControlPesk"));
    {
        Transaction t(db);
        // Cleared even when the stay has no nights, or the test at the end could find rows of an
        // earlier call.
        nights.clear();
        if (!stay.isEmpty()) {
            // Bound in the order of the statement: the workstation in the SELECT list, the nights
            // in the VALUES source, then the two date ranges and the business date.
            Params p{db.workstation()};
            for (const QDate& n : stay)
                p << n;
            p << from << to << from << to << clerk.businessDate;
            // The join writes one row per reserved night of the stay. A reservation from 12 to 14
            // March against a stay from 10 to 13 March gives only the 12th.
            db.exec(QStringLiteral("INSERT INTO tblRoomControlPesk(roomtype, Date, roomno, %1) "
                                   "SELECT TRIM(r.RoomType), n.column1, r.roomno, ? FROM reseSub r, %2 AS n "
                                   "WHERE ((r.Arrival_Date BETWEEN ? AND ?) OR (r.Departure_Date BETWEEN ? AND ?)) "
                                   "AND r.fldCondition <> 'N' AND r.ar = 0 AND r.room <> 'FOLIO' AND r.Arrival_Date >= ? "
                                   "AND n.column1 >= r.Arrival_Date AND n.column1 < r.Departure_Date")
                        .arg(WorkTable::column(), dateRows(int(stay.size()))),
                    p);
        }
        t.commit();
    }
    // The gathered rows cover all rooms with such reservations; the room is picked out only in
    // this last test.
    Params p = nights.params();
    p << room << from << to;
    return db.exists(QStringLiteral("SELECT 1 FROM tblRoomControlPesk WHERE %1 AND roomno = ? AND Date >= ? AND Date < ?")
                         .arg(nights.condition()),
                     p);
}

}  // namespace hotel::frontoffice
