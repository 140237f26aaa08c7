/*
 * Searches posted folio lines and corrects, deletes or re-codes one of them, with the amount
 * arithmetic the edit boxes need. The three writers follow one path inside a retried transaction:
 * hold the business day, let check() hold and re-read the line and parse the typed amounts, then
 * write and commit. A refusal comes back from check() as an empty stored line, and the writer
 * leaves before anything is written. The searches share postedLines(), which differs per caller
 * only in its condition and in whether closed lines count. The service charge and VAT functions
 * work on plain values and touch no database.
 */
#include "linecorrection.h"

#include "core/businessdate.h"

#include "foliolines.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"
#include "core/sitesettings.h"

#include <QLocale>
#include <QTime>

#include <optional>

namespace hotel::folio {

namespace {

// Joins the stored and the new value in one edit log column, so a move from room 101 to 102 is
// logged as "101 -To- 102".
const QString kPair = QStringLiteral(" -To- ");

// The line before the change. Room and amounts are kept as text because they go into the edit log
// as they are or as one half of a pair.
struct Stored {
    QDate date;
    QString room, amount, credit, service, tax, sname, trbillno, billno, scode, userid;
};

// The edit log holds every stored value as a text: a value the line lacks
// (a NULL column) is logged as the empty text, never NULL.
QString plain(const RecordSet& rs, const char* column)
{
    const QVariant v = rs.value(QString::fromLatin1(column));
    if (v.isNull())
        return QStringLiteral("");
    return Money::fromSql(v).toString();
}

// The line as it stands, its hold taken; nullopt when it is gone.
std::optional<Stored> readLocked(Database& db, qint64 itemid)
{
    // Takes no lock of its own: check() has the line held before this runs, so the values read
    // here are the ones the change will replace.
    RecordSet rs = db.query(QStringLiteral("SELECT date, roomno, ammount, credit, service, tax, Sname, trbillno, "
                                           "billno, scode, userid FROM s1 WHERE itemid = ?"),
                            {itemid});
    if (rs.isEmpty())
        return std::nullopt;
    Stored s;
    s.date = rs.date("date");
    s.room = QString::number(rs.integer("roomno"));
    s.amount = plain(rs, "ammount");
    s.credit = plain(rs, "credit");
    s.service = plain(rs, "service");
    s.tax = plain(rs, "tax");
    s.sname = rs.text("Sname");
    s.trbillno = rs.text("trbillno");
    s.billno = rs.text("billno");
    s.scode = rs.text("scode");
    s.userid = rs.text("userid");
    return s;
}

// Credit stays at its default when the caller does not ask for it, as in the meal re-coding, which
// must then leave the credit column alone.
struct Amounts {
    Money amount, service, tax, credit;
};

// The typed amounts as numbers; the first box that holds none is named.
std::optional<Amounts> amountsOf(const LineCorrection& c, QString* bad, bool withCredit)
{
    Amounts a;
    // boxes and names run in parallel and the credit comes last in both: the loop stops at three
    // when the credit is not wanted. A box added to one array must be added at the same place in
    // the other.
    const std::pair<const QString*, Money*> boxes[] = {
        {&c.amount, &a.amount}, {&c.service, &a.service}, {&c.tax, &a.tax}, {&c.credit, &a.credit}};
    const char* names[] = {"txtAmount", "txtService", "txtTax", "txtCredit"};
    for (int i = 0; i < (withCredit ? 4 : 3); ++i) {
        // The bound itself is allowed either way of 0. An empty box or a word fails here, and the
        // first such box ends the loop, so only one is ever named.
        const std::optional<Money> m = Money::parseRounded(boxes[i].first->trimmed());
        if (!m || *m > mostCorrected() || *m < -mostCorrected()) {
            *bad = QString::fromLatin1(names[i]);
            return std::nullopt;
        }
        *boxes[i].second = *m;
    }
    return a;
}

// Quotes the amounts as typed, not as parsed. All five texts go into a single arg() call, so a
// percent sign typed into a box is not taken for a place marker.
QString auditWhat(const LineCorrection& c, bool leadingBlank)
{
    return QStringLiteral("%1Service Date=%2, Amount=%3, Service=%4, VAT=%5")
        .arg(leadingBlank ? QStringLiteral(" ") : QString(), c.date.toString(QStringLiteral("MM/dd/yyyy")), c.amount,
             c.service, c.tax);
}

// A row of the edit log, numbered in its own insert.
void writeEditLog(Database& db, const QString& columns, const Params& values)
{
    // The column text is cut at comma plus blank, so the list must be spelled with exactly that
    // between names, and the values must stand in the same order.
    db.insertNumbered(QStringLiteral("S1Edit"), QStringLiteral("slno"), columns.split(QStringLiteral(", ")), values);
}

// A shared preamble: lock and read the line, check the amounts. Returns the stored line and the amounts, or the refusal.
struct Checked {
    // Has meaning only while stored is empty; the writers test stored and never the kind.
    CorrectionResult refusal;
    std::optional<Stored> stored;
    std::optional<HeldLines> line;  // the line held, for the writer
    Amounts amounts;
};

// Holds the line first, then reads it, then judges it, so each answer still holds when the caller
// writes. With amounts false, neither the boxes nor the target room are looked at, which is what a
// delete needs. Every refusal after the read must reset stored, since that is the only sign the
// callers look for.
Checked check(Database& db, const LineCorrection& c, bool amounts, bool withCredit)
{
    Checked k;
    // The service modify's line must still be open: the rooms held (the
    // line's and the one it moves to) and the line read again, so that a
    // check-out elsewhere never closes a folio with a line changed after its
    // balance was taken, nor a closed folio changes after the bill was given.
    // The older update form is the one that may still edit a line of a
    // closed folio, as it always could.
    const bool moves = amounts && c.room > 0;
    k.line = c.openOnly ? holdOpenLines(db, {c.itemid}, moves ? QVector<int>{c.room} : QVector<int>{})
                        : holdLinesWhateverTheirFolio(db, QStringLiteral("itemid = ?"), {c.itemid},
                                                      ClosedLineRight::OlderServiceUpdate);
    // Asked before the line is read but judged after it, so a line that is gone is reported as
    // NoLine and not as NotOpen.
    const QVector<qint64> notOpen = k.line->notOpen();
    k.stored = readLocked(db, c.itemid);
    if (!k.stored) {
        k.refusal.kind = CorrectionResult::NoLine;
        return k;
    }
    if (!notOpen.isEmpty()) {
        k.refusal.kind = CorrectionResult::NotOpen;
        k.stored.reset();
        return k;
    }
    // Asked only when the line really changes rooms; a correction within its own room passes
    // without it. A room with no stay answers "0", so a blank registration does not count as a
    // match for it.
    if (c.openOnly && moves && k.stored->room != QString::number(c.room)
        && registrationOfRoom(db, c.room) != c.rcard.trimmed()) {
        k.refusal.kind = CorrectionResult::RoomLeft;
        k.stored.reset();
        return k;
    }
    if (amounts) {
        // A failure puts the name of the offending box straight into the refusal.
        const auto a = amountsOf(c, &k.refusal.field, withCredit);
        if (!a) {
            k.refusal.kind = CorrectionResult::NotANumber;
            k.stored.reset();
            return k;
        }
        // A new amount in whole poisa; the one the line holds may stay as it is.
        if (a->amount.roundToPoisa() != a->amount && a->amount != Money::parse(k.stored->amount).value_or(Money())) {
            // Only the amount is held to whole poisa. With 10.00 stored, a typed 12.34 passes and
            // 12.345 is refused; with 12.345 already stored, 12.345 passes because it is
            // unchanged.
            k.refusal.kind = CorrectionResult::NotPoisa;
            k.refusal.field = QStringLiteral("txtAmount");
            k.stored.reset();
            return k;
        }
        k.amounts = *a;
    }
    return k;
}

}  // namespace

QString roomLeftMessage(int room, const QString& rcard)
{
    return QStringLiteral("The room %1 no longer holds the stay %2. Nothing was changed; show the lines again.")
        .arg(room)
        .arg(rcard.trimmed());
}

// Groups are parted by semicolons. The number before the colon is the group's folio room, and the
// list after it names the member rooms, the folio room among them.
QString deliveredRoomGroups() { return QStringLiteral("300:300,123,124;400:400,125,126;500:500,133,134,135"); }

// Finds the group that lists the room, then asks whether that group's folio room has a stay in
// house. With the delivered groups, room 123 may be searched only while room 300 is occupied,
// whatever the state of 123 itself.
bool groupRoomAllowed(Database& db, int room)
{
    const QString groups = siteSetting(db, QString::fromLatin1(kServiceRoomGroups), deliveredRoomGroups());
    for (const QString& group : groups.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = group.split(QLatin1Char(':'));
        // A piece without exactly one colon is passed over, and the other groups still count.
        if (parts.size() != 2)
            continue;
        bool member = false;
        for (const QString& r : parts.at(1).split(QLatin1Char(',')))
            member = member || r.trimmed().toInt() == room;
        // The first group that lists the room decides; a later group naming it again is not asked.
        if (member)
            return db.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"),
                             {parts.at(0).trimmed().toInt()});
    }
    // A room that no group lists is refused.
    return false;
}

// The condition becomes part of the SQL text, so it must be fixed text from the callers here, with
// the values in p in the order of its question marks.
static QVector<PostedLine> postedLines(Database& db, const QString& where, const Params& p, bool openOnly = true)
{
    static const Columns kLine(QStringLiteral("s1"), {"itemid", "roomno", "Sname", "ammount", "service", "tax", "date",
                                                      "credit", "trbillno", "billno"});
    // The condition follows "close = 0 AND" without brackets, so it may join its parts with AND
    // only; a bare OR would let closed lines through.
    RecordSet rs = db.query(kLine.select(QStringLiteral("FROM s1 WHERE "))
                                + (openOnly ? QStringLiteral("close = 0 AND ") : QString()) + where
                                + QStringLiteral(" ORDER BY itemid"),
                            p);
    QVector<PostedLine> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        PostedLine l;
        l.itemid = rs.integer("itemid");
        l.room = int(rs.integer("roomno"));
        l.sname = rs.text("Sname");
        l.ammount = rs.money("ammount");
        l.service = rs.money("service");
        l.tax = rs.money("tax");
        l.date = rs.date("date");
        l.credit = rs.money("credit");
        l.trbillno = rs.text("trbillno");
        l.billno = rs.text("billno");
        out.push_back(l);
    }
    return out;
}

// Both end dates are included.
QVector<PostedLine> postedLinesOfRoom(Database& db, int room, const QDate& from, const QDate& to)
{
    return postedLines(db, QStringLiteral("date >= ? AND date <= ? AND roomno = ?"), {from, to, room});
}

QVector<PostedLine> postedLinesOfRegistration(Database& db, const QString& rcard)
{
    return postedLines(db, QStringLiteral("billno = ?"), {rcard.trimmed()});
}

// The final false drops the open-line condition, which brings in checked-out lines too.
QVector<PostedLine> everyLineOfRegistration(Database& db, const QString& rcard, const QDate& from, const QDate& to)
{
    return postedLines(db, QStringLiteral("date >= ? AND date <= ? AND billno = ?"), {from, to, rcard.trimmed()}, false);
}

// No stay in house gives no value, which converts to 0.
int roomOfRegistration(Database& db, const QString& rcard)
{
    return db.scalar(QStringLiteral("SELECT Roomno FROM Master WHERE gust = 1 AND Rcard = ?"), {rcard.trimmed()}).toInt();
}

// An empty room answers the text "0", not an empty text, so callers must compare with that in
// mind; check() relies on it when a line moves.
QString registrationOfRoom(Database& db, int room)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT Rcard FROM Master WHERE gust = 1 AND Roomno = ?"), {room});
    return v.isNull() ? QStringLiteral("0") : v.toString().trimmed();
}

QVector<int> inHouseRooms(Database& db)
{
    RecordSet rs = db.query(QStringLiteral("SELECT Room_no FROM rlist WHERE Gust = 1 AND Room_No <> 2000 ORDER BY Room_no"));
    QVector<int> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << int(rs.integer("Room_no"));
    return out;
}

// The C locale keeps AM and PM the same whatever the machine's language. The AP mark turns hh into
// twelve-hour time, so a quarter past midnight is "12:15:00 AM".
QString editLogTime(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mm:ss AP")); }

// The match is exact, capitals included: "Lunch" gives the empty text, which recodeAsMeal()
// refuses as NoMeal.
QString mealCode(const QString& meal)
{
    static const std::pair<const char*, const char*> meals[] = {
        {"BREAKFAST", "SB005"}, {"LUNCH", "SL001"}, {"DINNER", "SD001"}, {"SNACKS", "SS001"}};
    for (const auto& [word, code] : meals)
        if (meal == QLatin1String(word))
            return QString::fromLatin1(code);
    return QString();
}

// VAT is taken on the amount plus the service charge already rounded. At 10 and 15 percent,
// 1000.00 gives a service charge of 100.00 and a VAT of 165.00, 15 percent of 1100.00.
LineAmounts amountsOfNet(Money amount, int servicePct, int vatPct)
{
    LineAmounts a;
    a.amount = amount;
    a.service = percent(amount, servicePct, 2, kRoundRule);
    a.tax = percent(a.service + amount, vatPct, 2, kRoundRule);
    return a;
}

// Works back to the net in whole numbers, then lets amountsOfNet() derive the rest. For a gross of
// 1265.00 at 10 and 15 percent the divisor is 110 x 115 = 12650, and 1265000000 / 12650 = 100000
// poisa, a net of 1000.00.
LineAmounts amountsOfGross(Money gross, int servicePct, int vatPct)
{
    // gross / ((100 + s)(100 + v) / 10000) in poisa is the gross's millionths
    // over (100 + s)(100 + v): one exact division, rounded once.
    const qint64 divisor = qint64(100 + servicePct) * (100 + vatPct);
    // A percentage of -100 would make the divisor 0; that and a negative divisor answer with zero
    // amounts instead of dividing.
    if (divisor <= 0)
        return amountsOfNet(Money(), servicePct, vatPct);
    const qint64 units = gross.millionths();
    qint64 q = units / divisor;
    const qint64 rem = units % divisor;
    // Comparing twice the remainder with the divisor finds the half without fractions. At 0 and 0
    // percent the divisor is 10000: 0.125 leaves 12 and an exact half, and 12 is even and stays,
    // while 0.135 leaves 13 and goes to 14. Division cuts toward 0, so the step goes away from 0,
    // its sign taken from units because q itself may be 0.
    const qint64 twice = 2 * (rem < 0 ? -rem : rem);
    if (twice > divisor || (twice == divisor && q % 2 != 0))
        q += units < 0 ? -1 : 1;
    // The service charge and VAT are rounded again from the rounded net, so the three need not add
    // up to the gross. A gross of 100.00 at 10 and 15 percent gives 79.05, 7.90 and 13.04,
    // together 99.99.
    return amountsOfNet(Money::fromPoisa(q), servicePct, vatPct);
}

// Returns the service charge first and the VAT second, from the first row read; without a row both
// are 0.
std::pair<int, int> frontOfficeRates(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT service, tax FROM srt2"));
    if (rs.isEmpty())
        return {0, 0};
    // Rounds to the whole number before the division, which would otherwise just cut the fraction
    // off.
    auto whole = [&](const char* c) { return int(rs.money(QLatin1String(c)).roundToTaka().millionths() / Money::kUnitsPerTaka); };
    return {whole("service"), whole("tax")};
}

CorrectionResult updateLine(Database& db, const ClerkContext& clerk, const LineCorrection& c)
{
    CorrectionResult r;
    // A run that is repeated starts from the day's hold again and reads the line afresh, so
    // nothing from a failed run may be reused; r is simply set anew by each run.
    db.retrying([&] {
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        Checked k = check(db, c, true, true);
        // Leaves before the commit, so a refusal writes no log, no line and no audit row.
        if (!k.stored) {
            r = k.refusal;
            return;
        }
        const Stored& s = *k.stored;
        // The line may be dated a day before the business date, or be of one:
        // the line alone is written on it, the log and the audit row on the
        // business date.
        const PastDayWrite lineDate = c.openOnly
                                          ? PastDayWrite(db, today, PastDayKey<PastDayRight::ServiceModify>(), c.date)
                                          : PastDayWrite(db, today, PastDayKey<PastDayRight::OlderServiceUpdate>(), c.date);
        const QString dmy = QStringLiteral("dd-MMM-yyyy");
        // The new half of each amount pair is the text as typed, while the line gets the parsed
        // value. Registration, code and user are logged as stored only, although the line's
        // registration is rewritten below.
        writeEditLog(db,
                     QStringLiteral("date, time, SerDate, itemid, roomno, ammount, credit, service, tax, sname, "
                                    "trbillno, billno, scode, UserPrv, Action, ActionBy"),
                     {clerk.businessDate.toString(QStringLiteral("MM/dd/yyyy")), editLogTime(QTime::currentTime()),
                      s.date.toString(dmy) + kPair + c.date.toString(dmy), c.itemid, s.room + kPair + QString::number(c.room),
                      s.amount + kPair + c.amount, s.credit + kPair + c.credit, s.service + kPair + c.service,
                      s.tax + kPair + c.tax, s.sname + kPair + c.sname, s.trbillno + kPair + c.trbillno, s.billno, s.scode,
                      s.userid, QStringLiteral("Service Update"), clerk.userId});
        // Room and registration are written together, so a moved line lands on the chosen room's
        // stay and not on the old one. TRno takes the clerk making the change; scode is left as it
        // was.
        changeLines(db, *k.line,
                    QStringLiteral("roomno = ?, credit = ?, ammount = ?, service = ?, tax = ?, date = ?, "
                                   "trbillno = ?, Sname = ?, TRno = ?, billno = ?"),
                    {c.room, k.amounts.credit.toSql(), k.amounts.amount.toSql(), k.amounts.service.toSql(),
                     k.amounts.tax.toSql(), c.date, c.trbillno, c.sname, clerk.userId, c.rcard.trimmed()});
        writeAudit(db, clerk, QStringLiteral("Service Update Form"),
                   c.auditRoomChange ? QStringLiteral("Room Was-%1New Room-%2, Service Name= %3")
                                           .arg(c.searchedRoom)
                                           .arg(c.room)
                                           .arg(c.sname)
                                     : QStringLiteral("Room No-%1, Item Name= %2").arg(c.searchedRoom, c.sname),
                   auditWhat(c, true));
        r = CorrectionResult{CorrectionResult::Saved, {}};
        t.commit();
    });
    return r;
}

// The amounts are not parsed, so a box that holds no number cannot stop a delete; only a line that
// is gone or no longer open does.
CorrectionResult deleteLine(Database& db, const ClerkContext& clerk, const LineCorrection& c)
{
    CorrectionResult r;
    db.retrying([&] {
        Transaction t(db);
        // The day is held as every save holds it: a close waits for the delete.
        businessDateForSave(db, clerk.businessDate);
        Checked k = check(db, c, false, false);
        if (!k.stored) {
            r = k.refusal;
            return;
        }
        const Stored& s = *k.stored;
        // Written from the values read under the hold, before the line goes, and without pairs
        // since there is no new side. The name and trbillno columns stand in the opposite order to
        // the update's list, and the values follow suit.
        writeEditLog(db,
                     QStringLiteral("date, time, SerDate, itemid, roomno, ammount, credit, service, tax, trbillno, "
                                    "sname, billno, scode, UserPrv, Action, ActionBy"),
                     {clerk.businessDate.toString(QStringLiteral("MM/dd/yyyy")), editLogTime(QTime::currentTime()),
                      s.date.toString(QStringLiteral("MM/dd/yyyy")), c.itemid, s.room, s.amount, s.credit, s.service, s.tax,
                      s.trbillno, s.sname, s.billno, s.scode, s.userid, QStringLiteral("Service Delete"), clerk.userId});
        // A deleted payment line takes its city rows with it: left behind they
        // would keep charging the account for a settlement that is gone.
        accounts::removeLineRows(db, c.itemid);
        // The city rows and the line go in the same transaction, so neither can be left without
        // the other.
        removeLines(db, *k.line);
        // The audit text takes its date, name and amounts from the edit fields, whereas the edit
        // log row above carries what the line actually held.
        writeAudit(db, clerk, QStringLiteral("Service Delete Form"),
                   QStringLiteral("Room No-%1, Item Name= %2").arg(c.searchedRoom, c.sname), auditWhat(c, true));
        r = CorrectionResult{CorrectionResult::Saved, {}};
        t.commit();
    });
    return r;
}

// Turns a line into a meal line: it takes the meal word as its name and the matching code, along
// with the edited room, date and amounts. Unlike the update and the delete it writes no S1Edit
// row, so the audit row is its only trace here.
CorrectionResult recodeAsMeal(Database& db, const ClerkContext& clerk, const LineCorrection& c)
{
    const QString code = mealCode(c.meal);
    // Refused before a transaction starts, so an unknown word holds no locks.
    if (code.isEmpty())
        return CorrectionResult{CorrectionResult::NoMeal, {}};
    CorrectionResult r;
    db.retrying([&] {
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        // The credit box is not parsed, and the change below leaves the credit column out to
        // match.
        Checked k = check(db, c, true, false);
        if (!k.stored) {
            r = k.refusal;
            return;
        }
        // The re-coded line on the date the correction gives it, as the update.
        const PastDayWrite lineDate = c.openOnly
                                          ? PastDayWrite(db, today, PastDayKey<PastDayRight::ServiceModify>(), c.date)
                                          : PastDayWrite(db, today, PastDayKey<PastDayRight::OlderServiceUpdate>(), c.date);
        changeLines(db, *k.line,
                    QStringLiteral("roomno = ?, billno = ?, ammount = ?, service = ?, tax = ?, date = ?, "
                                   "trbillno = ?, Sname = ?, scode = ?, TRno = ?"),
                    {c.room, c.rcard.trimmed(), k.amounts.amount.toSql(), k.amounts.service.toSql(),
                     k.amounts.tax.toSql(), c.date, c.trbillno, c.meal, code, clerk.userId});
        // Names the item from the edit field, not the meal word the line has just been given.
        writeAudit(db, clerk, QStringLiteral("Restaurant Update Form"),
                   QStringLiteral("Room No-%1, Item Name= %2").arg(c.searchedRoom, c.sname), auditWhat(c, false));
        r = CorrectionResult{CorrectionResult::Saved, {}};
        t.commit();
    });
    return r;
}

}  // namespace hotel::folio
