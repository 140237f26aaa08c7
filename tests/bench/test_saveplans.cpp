// No read in a save a clerk waits on grows with the hotel's history: each
// desk save of the benchmark's table runs on a generated hotel, and every
// statement it sent goes through the database's own plan (SQLite's EXPLAIN
// QUERY PLAN; PostgreSQL's EXPLAIN of the statement prepared as the program
// prepares it, its generic plan, with sequential scans priced out so that
// the plan shows whether an index can serve at all, whatever the size of a
// small test table). A history table (the stays, folio lines, receipts, the
// ledgers, audit rows, and every desk's lines, bills and headers) is never
// read whole, and never sorted unless what is sorted is bounded by one
// bill, stay or line (its key leads the index read) or the open lines of a
// partial index.

#include "hotelgen.h"
#include "ops.h"
#include "reportingtest.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "laundry/laundrydesk.h"
#include "laundry/laundry.h"
#include "outlets/billtab.h"
#include "giftshop/giftshop.h"
#include "outlets/orderentry.h"
#include "outlets/outlet.h"
#include "spa/spa.h"
#include "spa/spadesk.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QMdiArea>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace hotel;
using namespace hotel::bench;

namespace {

struct Statement {
    QString sql;
    Params params;
};

// The tables that grow with every day the hotel trades.
QSet<QString> historyTables()
{
    QSet<QString> t;
    for (const char* name : {"s1", "Master", "MasterSub", "tblMoneyReceipt", "city", "tblAudit", "tblUserReport",
                             "ChallanNo", "PreviusMaster", "PreviousGuest", "tblRoomControlTARN",
                             "tblRoomControlTARN_Back", "reseSub", "tblRaseControl", "tblfunmaster", "tblfundetail",
                             "tblfun_mst_mst", "tblfun_dtl_dtl", "tblfunbill", "tblfunreceive", "tblfunadvance",
                             "tblGuestLedger", "tblCityLedger"})
        t << QString::fromLatin1(name).toLower();
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    desks.push_back(&spa::spaDesk());
    desks.push_back(&giftshop::giftShopDesk());
    desks.push_back(&laundry::laundryDesk());
    for (const pos::Desk* d : desks)
        for (const QString& name : {d->orders.linesTable, d->bills.linesTable, d->bills.headerTable,
                                    d->bills.discountTable, d->bills.settledTable})
            if (!name.isEmpty())
                t << name.toLower();
    return t;
}

// The columns whose value names one bill, stay, line or receipt: a read led
// by one of them is bounded whatever the history.
bool boundedKey(const QString& column)
{
    static const QStringList keys = {"kotno", "lineid", "billno", "rcard", "itemid", "fldreceiptno", "functionno",
                                     "fldid", "fldkey", "s1id", "ac_no", "regproof"};
    return keys.contains(column.toLower());
}

// A read of the open lines or the stays in house alone: the index search
// holds the open, unpaid or in-house mark ("closer=?", "(closer =
// 'N'::citext)", "gust=?").
bool openLinesOnly(const QString& condition)
{
    static const QRegularExpression re(QStringLiteral("\\b(closer|paid|close|gust)\\)?(?:::[a-z ]+\\)?)?\\s*="),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(condition).hasMatch();
}

// "tableno", "kotno" ... of "(kotno=? AND ...)" or "((kotno)::text = $1)".
QString leadingColumn(const QString& condition)
{
    static const QRegularExpression re(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\)?(?:::[a-z ]+\\)?)?\\s*(=|>|<|IS|BETWEEN)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(condition);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The statement's tables by the names its plan may give them (SQLite names
// an aliased table by its alias).
QHash<QString, QString> tablesByName(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("\\b(?:FROM|JOIN|UPDATE|INTO)\\s+([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(?:AS\\s+)?([A-Za-z_][A-Za-z0-9_]*))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {"where", "join", "left", "inner", "on", "set", "values", "group", "order",
                                         "limit", "select", "union", "as", "natural", "cross", "using", "returning",
                                         "default", "for", "having", "and", "or", "outer", "right", "full", "window"};
    QHash<QString, QString> names;
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString table = m.captured(1).toLower();
        names.insert(table, table);
        const QString alias = m.captured(2).toLower();
        if (!alias.isEmpty() && !keywords.contains(alias))
            names.insert(alias, table);
    }
    return names;
}

// A bound value as a literal of PostgreSQL's EXECUTE: quoted, so that it
// takes the type the prepared statement gave its mark.
QString literal(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    QString text;
    switch (v.typeId()) {
    case QMetaType::QDate:
        text = v.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        text = v.toDateTime().toString(Qt::ISODate);
        break;
    case QMetaType::Bool:
        text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    default:
        text = v.toString();
    }
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// '?' marks as $1, $2 ... outside quoted text and names.
QString numberedMarks(const QString& sql)
{
    QString out;
    int n = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QStringLiteral("$%1").arg(++n);
        } else {
            out += c;
        }
    }
    return out;
}

class SavePlans : public test::ReportingTest {
protected:
    QStringList planOf(const Statement& s)
    {
        QStringList lines;
        Database& db = database();
        if (db.backend() == Backend::SQLite) {
            const RecordSet plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql, s.params);
            for (int r = 0; r < plan.rowCount(); ++r)
                lines << variantText(plan.at(r, "detail"));
            return lines;
        }
        db.exec(QStringLiteral("PREPARE bench_plan AS ") + numberedMarks(s.sql));
        QStringList values;
        for (const QVariant& v : s.params)
            values << literal(v);
        const RecordSet plan = db.query(QStringLiteral("EXPLAIN EXECUTE bench_plan") +
                                        (values.isEmpty() ? QString() : QStringLiteral("(%1)").arg(values.join(", "))));
        db.exec(QStringLiteral("DEALLOCATE bench_plan"));
        for (int r = 0; r < plan.rowCount(); ++r)
            lines << variantText(plan.at(r, 0));
        return lines;
    }

    QSet<QString> partialIndexes()
    {
        const RecordSet rs = database().backend() == Backend::SQLite
            ? database().query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql LIKE '% WHERE %'"))
            : database().query(QStringLiteral("SELECT CAST(indexrelid::regclass AS TEXT) FROM pg_index "
                                              "WHERE indpred IS NOT NULL"));
        QSet<QString> names;
        for (int r = 0; r < rs.rowCount(); ++r)
            names << variantText(rs.at(r, 0)).toLower();
        return names;
    }

    // What is wrong with one statement's plan: empty when nothing.
    // `dayRows`: a read led by a date (the day's rows) is bounded too: the
    // day close works on its day. `datedRows`: a read led by any date column
    // that its condition holds to one date, or to the dates from one on (a
    // day's arrivals, the bookings to come, a range the clerk chose), is
    // bounded by those dates; one that reads up to a date reads the history.
    QStringList faults(const Statement& s, const QStringList& plan, const QSet<QString>& history,
                       const QSet<QString>& partial, bool dayRows = false, bool datedRows = false)
    {
        const auto boundedColumn = [dayRows](const QString& column) {
            static const QStringList days = {"date", "sdate", "tdate"};
            return boundedKey(column) || (dayRows && days.contains(column.toLower()));
        };
        const auto bounded = [&](const QString& condition) {
            const QString column = leadingColumn(condition);
            if (boundedColumn(column))
                return true;
            if (!datedRows || !column.toLower().endsWith(QLatin1String("date")))
                return false;
            const QRegularExpression from(QStringLiteral("\\b%1\\)?(?:::[a-z ]+\\)?)?\\s*(=|>)")
                                              .arg(QRegularExpression::escape(column)),
                                          QRegularExpression::CaseInsensitiveOption);
            return from.match(condition).hasMatch();
        };
        QStringList found;
        bool sorts = false, unbounded = false;
        const QHash<QString, QString> names = tablesByName(s.sql);
        // The in-house mark bounds a read to the stays in house; the same
        // mark asked for the departed stays ("gust = 0") is every stay the
        // hotel ever had (the plan shows the value only as a bound mark). An
        // update's "SET gust = 0" comes before its conditions.
        static const QRegularExpression departedStays(QStringLiteral("\\bgust\\s*=\\s*0\\b"),
                                                      QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
        const qsizetype conditions = s.sql.indexOf(where);
        const bool asksDeparted = conditions >= 0 && departedStays.match(s.sql, conditions).hasMatch();
        // A plan whose condition names the in-house mark itself reads the
        // stays in house, whatever another write of the same statement sets
        // (the check-out's stay and guests departed in one statement).
        static const QRegularExpression inHouse(QStringLiteral("\\bgust\\s*=\\s*1\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto readsDeparted = [&](const QString& condition) {
            return asksDeparted && leadingColumn(condition).compare(QLatin1String("gust"), Qt::CaseInsensitive) == 0
                   && !inHouse.match(condition).hasMatch();
        };
        // A select of the first rows of one table, with no condition, order or
        // grouping, stops at them (a desk's window warming its tables).
        static const QRegularExpression firstRows(
            QStringLiteral("^SELECT [^()]* FROM \\w+ LIMIT \\d+$"), QRegularExpression::CaseInsensitiveOption);
        const bool readsFirstRows = firstRows.match(s.sql.simplified()).hasMatch();
        if (database().backend() == Backend::SQLite) {
            static const QRegularExpression access(
                QStringLiteral("^(SCAN|SEARCH) (\\S+)(?: AS \\S+)?(?: USING (?:COVERING |AUTOMATIC |)(?:INDEX|INTEGER PRIMARY KEY|PRIMARY KEY) ?(\\S*))?(?: \\((.*)\\))?"));
            for (const QString& line : plan) {
                if (line.startsWith(QLatin1String("USE TEMP B-TREE")))
                    sorts = true;
                const QRegularExpressionMatch m = access.match(line);
                if (!m.hasMatch())
                    continue;
                const QString table = names.value(m.captured(2).toLower(), m.captured(2).toLower());
                if (!history.contains(table))
                    continue;
                const QString index = m.captured(3).toLower();
                if (m.captured(1) == QLatin1String("SCAN") && !partial.contains(index) && !readsFirstRows)
                    found << QStringLiteral("reads %1 whole (%2)").arg(table, line);
                else if (readsDeparted(m.captured(4)))
                    found << QStringLiteral("reads every departed stay of %1 (%2)").arg(table, line);
                else if (!partial.contains(index) && !bounded(m.captured(4))
                         && !openLinesOnly(m.captured(4)))
                    unbounded = true;
            }
        } else {
            static const QRegularExpression node(
                QStringLiteral("(Seq Scan|Index Only Scan(?: Backward)?|Index Scan(?: Backward)?|Bitmap Heap Scan|"
                               "Bitmap Index Scan)(?: using (\\S+))? on (\\S+)"));
            struct Access {
                QString kind, index, table;
                QString cond;
                bool underLimit = false;
            };
            std::vector<Access> reads;
            bool limit = false;
            for (const QString& raw : plan) {
                const QString line = raw.trimmed().remove(QRegularExpression(QStringLiteral("^->\\s*")));
                if (line.startsWith(QLatin1String("Sort")) || line.startsWith(QLatin1String("Incremental Sort")))
                    sorts = true;
                if (line.startsWith(QLatin1String("Limit")))
                    limit = true;
                const QRegularExpressionMatch m = node.match(line);
                if (m.hasMatch()) {
                    Access a{m.captured(1), m.captured(2).toLower(), m.captured(3).toLower(), {}, limit};
                    // "Bitmap Index Scan on ix": the table is the heap read's above it.
                    if (a.kind == QLatin1String("Bitmap Index Scan")) {
                        a.index = a.table;
                        a.table.clear();
                        for (size_t j = reads.size(); j-- > 0;)
                            if (reads[j].kind == QLatin1String("Bitmap Heap Scan")) {
                                a.table = reads[j].table;
                                break;
                            }
                    }
                    reads.push_back(a);
                    continue;
                }
                if (!reads.empty() && line.startsWith(QLatin1String("Index Cond:")))
                    reads.back().cond = line.mid(11).trimmed();
            }
            for (const Access& a : reads) {
                if (!history.contains(a.table) || a.kind == QLatin1String("Bitmap Heap Scan"))
                    continue;
                if (a.kind == QLatin1String("Seq Scan") && !readsFirstRows)
                    found << QStringLiteral("reads %1 whole (Seq Scan)").arg(a.table);
                else if (partial.contains(a.index))
                    continue;
                else if (readsDeparted(a.cond))
                    found << QStringLiteral("reads every departed stay of %1 (%2 using %3)").arg(a.table, a.kind, a.index);
                else if (a.cond.isEmpty() && !a.underLimit)
                    found << QStringLiteral("reads %1 whole (%2 using %3 with no condition)").arg(a.table, a.kind, a.index);
                else if (a.cond.isEmpty() || (!bounded(a.cond) && !openLinesOnly(a.cond)))
                    unbounded = true;
            }
        }
        if (sorts && unbounded)
            found << QStringLiteral("sorts the rows of a history table that no bill, stay or line bounds");
        return found;
    }

    // Every statement heard, once each, through the plan; a fault found is a
    // failure naming the statement and its plan. Returns how many were
    // explained.
    int explainEach(const std::vector<Statement>& heard, const QSet<QString>& history, const QSet<QString>& partial,
                    bool dayRows = false, bool datedRows = false)
    {
        int explained = 0;
        QSet<QString> seen;
        for (const Statement& s : heard) {
            const QString head = s.sql.trimmed().left(8).toUpper();
            if (seen.contains(s.sql) || head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("COMMIT"))
                || head.startsWith(QLatin1String("ROLLBACK")) || head.startsWith(QLatin1String("SET ")))
                continue;
            seen << s.sql;
            QStringList plan;
            try {
                plan = planOf(s);
            } catch (const DbError& e) {
                ADD_FAILURE() << "no plan for " << s.sql.toStdString() << ": " << e.message().toStdString();
                break;
            }
            ++explained;
            for (const QString& fault : faults(s, plan, history, partial, dayRows, datedRows))
                ADD_FAILURE() << fault.toStdString() << "\n  " << s.sql.simplified().toStdString() << "\n  "
                              << plan.join(QStringLiteral("\n  ")).toStdString();
        }
        return explained;
    }

    // The small generated hotel every walk runs on, its program values set.
    bench::GeneratedHotel smallHotel()
    {
        clearHotel(database());
        HotelSize size;
        size.rooms = 8;
        size.days = 20;
        size.seed = 7;
        const bench::GeneratedHotel hotel = generateHotel(database(), size);
        prepareProgramValues(database(), hotel);
        return hotel;
    }

    void planWithoutSequentialReads()
    {
        if (database().backend() == Backend::PostgreSQL) {
            database().exec(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan"));
            database().exec(QStringLiteral("SET LOCAL enable_seqscan = off"));
        }
    }
};

TEST_F(SavePlans, NoDeskSaveReadsOrSortsAHistoryTableWhole)
{
    const bench::GeneratedHotel hotel = smallHotel();
    const QSet<QString> history = historyTables();
    const QSet<QString> partial = partialIndexes();
    // The open bill's and the receipt number's indexes are there to be used.
    for (const char* index : {"ix_sales_open_table", "ix_sales_open_room"})
        EXPECT_TRUE(partial.contains(QString::fromLatin1(index))) << index;

    Operations ops(database(), hotel);
    int saves = 0, explained = 0;
    for (const Operation& o : operationTable()) {
        if (!o.lan)
            continue;
        SCOPED_TRACE(o.name.toStdString());
        ++saves;
        auto t = std::make_unique<Transaction>(database());
        planWithoutSequentialReads();
        if (o.prepare)
            o.prepare(ops);
        std::vector<Statement> heard;
        // Without the closed days' sums: the statement fills them from the
        // lines and bills, as it does on a database made before them.
        for (const char* t : {"tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        database().setStatementObserver([&](const QString& sql, const Params& p) { heard.push_back({sql, p}); });
        EXPECT_NO_THROW(o.run(ops));
        // The bill tab's and order tab's lists of the lines, which every
        // desk's window reads beside its saves (once).
        for (const outlets::Outlet& outlet : saves > 1 ? QVector<outlets::Outlet>() : outlets::outletDescriptions()) {
            outlets::openLines(database(), outlet, outlets::parseTableRef(QStringLiteral("7")));
            outlets::openLines(database(), outlet, outlets::parseTableRef(QStringLiteral("R101")));
            outlets::billLinesOf(database(), outlet, 1);
        }
        if (saves == 1) {
            pos::openLines(database(), spa::spaDesk(), spa::gridColumns(), QStringLiteral("101"));
            pos::openLines(database(), giftshop::giftShopDesk(), giftshop::gridColumns(), QStringLiteral("W1"));
            pos::openLines(database(), laundry::laundryDesk(), laundry::gridColumns(), QStringLiteral("101"));
            laundry::billLines(database(), 1);
        }
        database().setStatementObserver({});
        explained += explainEach(heard, history, partial);
        t.reset();
        prepareProgramValues(database(), hotel);
    }
    EXPECT_GE(saves, 10);
    EXPECT_GT(explained, 100);
}

}  // namespace

namespace {

// The statements a plan can be asked for: reads and writes, not the
// transaction's own or the session's.
std::vector<Statement> plannable(const std::vector<Statement>& heard)
{
    std::vector<Statement> out;
    for (const Statement& s : heard) {
        const QString head = s.sql.trimmed().left(7).toUpper();
        for (const char* verb : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"})
            if (head.startsWith(QLatin1String(verb))) {
                out.push_back(s);
                break;
            }
    }
    return out;
}

}  // namespace

// No screen a clerk opens or refreshes reads more as the hotel's history
// grows: every screen of the benchmark's table (the charts included) and
// every registered window, opened as the Administrator opens it on a
// generated hotel, sends its statements through the plan as the desk saves
// do. A screen or window added later is walked too. The chart's own nights
// (tblRoomControlTARN) are the stays in house and the bookings to come, not
// history (a night leaves with its stay or booking): the chart's purge walks
// them all, and asks after each one's booking and stay by their keys.
TEST_F(SavePlans, NoScreenOrWindowReadsOrSortsAHistoryTableWhole)
{
    const bench::GeneratedHotel hotel = smallHotel();
    QSet<QString> history = historyTables();
    history.remove(QStringLiteral("tblroomcontroltarn"));
    const QSet<QString> partial = partialIndexes();
    const auto explainAll = [&](const std::vector<Statement>& heard) {
        if (database().backend() == Backend::PostgreSQL) {
            database().exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
            database().exec(QStringLiteral("SET enable_seqscan = off"));
        }
        const int n = explainEach(plannable(heard), history, partial, false, true);
        if (database().backend() == Backend::PostgreSQL) {
            database().exec(QStringLiteral("RESET plan_cache_mode"));
            database().exec(QStringLiteral("RESET enable_seqscan"));
        }
        return n;
    };

    // The benchmark's screens and reports: its rows whose goal is a screen's
    // or a print's (a desk's saves and the day close are walked above, the
    // F & B revenue of a year reads the year by design).
    Operations ops(database(), hotel);
    int screens = 0, explained = 0;
    QStringList names;
    for (const Operation& o : operationTable()) {
        if (o.lan || (o.goal != QLatin1String("under 100 ms") && o.goal != bench::kReportGoal))
            continue;
        SCOPED_TRACE(o.name.toStdString());
        ++screens;
        names << o.name;
        std::unique_ptr<Transaction> t;
        if (o.writes)
            t = std::make_unique<Transaction>(database());
        if (o.prepare)
            o.prepare(ops);
        std::vector<Statement> heard;
        // Without the closed days' sums: the statement fills them from the
        // lines and bills, as it does on a database made before them.
        for (const char* t : {"tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        database().setStatementObserver([&](const QString& sql, const Params& p) { heard.push_back({sql, p}); });
        EXPECT_NO_THROW(o.run(ops));
        database().setStatementObserver({});
        // The plans are read where the statements ran: a writing screen's
        // rows are there, in its transaction, as they were for its reads.
        explained += explainAll(heard);
        t.reset();
        report::closePreviews();
        forms::unloadAll();
        prepareProgramValues(database(), hotel);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("availability chart, 31 days"))) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("police report"))) << names.join(", ").toStdString();
    // The statements over the desks' bills by their first day.
    EXPECT_TRUE(names.contains(QStringLiteral("revenue statement, day to year"))) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("guest ledger control sheet"))) << names.join(", ").toStdString();
    EXPECT_GE(screens, 15);

    // Every registered window, opened as a menu item opens it.
    addUser("admin", "pw", "Administrator", {});
    G().UserId = QStringLiteral("ADMIN");
    G().UserPassword = QStringLiteral("pw");
    QMdiArea area;
    area.resize(1366, 668);
    area.show();
    forms::setMdiArea(&area);
    int windowsOpened = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        std::vector<Statement> heard;
        database().setStatementObserver([&](const QString& sql, const Params& p) { heard.push_back({sql, p}); });
        windowsOpened += windows::open(name) ? 1 : 0;
        QApplication::processEvents();
        database().setStatementObserver({});
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        QApplication::processEvents();
        prompts.clear();
        explained += explainAll(heard);
        prepareProgramValues(database(), hotel);
    }
    forms::setMdiArea(nullptr);
    EXPECT_GT(windowsOpened, 100);
    EXPECT_GT(explained, 200);
}

// The day close reads what its day holds: the stays in house and the open
// lines, the day's rows, the accounts' balances; never a history table
// whole (the city ledger's snapshot sums the balances the ledger keeps, not
// every row ever posted).
TEST_F(SavePlans, TheDayCloseReadsNoHistoryTableWhole)
{
    const bench::GeneratedHotel hotel = smallHotel();
    Operations ops(database(), hotel);
    const auto close = std::find_if(operationTable().begin(), operationTable().end(),
                                    [](const Operation& o) { return o.name == QLatin1String("day close"); });
    ASSERT_NE(close, operationTable().end());
    auto t = std::make_unique<Transaction>(database());
    planWithoutSequentialReads();
    std::vector<Statement> heard;
    database().setStatementObserver([&](const QString& sql, const Params& p) { heard.push_back({sql, p}); });
    EXPECT_NO_THROW(close->run(ops));
    database().setStatementObserver({});
    // The plans are read after the close, in its transaction: its rows are
    // there, as they were for its later statements.
    EXPECT_GT(explainEach(heard, historyTables(), partialIndexes(), true), 20);
    t.reset();
}

// The year's statements (the revenue statement, the F & B revenue of a year
// and the control sheet) sum a year of folio lines and outlet bills: each
// reads them through an index that holds the date and every column it tests
// and sums, never a row of the table for each line or bill (a year of the
// restaurant's bill lines read a row at a time took seconds). A head that
// tests or sums a column the index lacks fails here. The closed days' sums
// are made the same way, by the statement that first meets those days.
TEST_F(SavePlans, TheYearsStatementsReadTheLinesAndBillsFromTheIndexesOfTheirSums)
{
    const bench::GeneratedHotel hotel = smallHotel();
    // The tables the small hotel has rows in: an empty one is read alike
    // whichever way the plan takes.
    QSet<QString> summed{QStringLiteral("s1")};
    if (test::rowCount(database(), QStringLiteral("PreviusMaster")) > 0)
        summed << QStringLiteral("previusmaster");
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        for (const QString& name : {o.orders.linesTable, o.bills.headerTable, o.bills.discountTable, o.bills.settledTable})
            if (test::rowCount(database(), name) > 0)
                summed << name.toLower();
    Operations ops(database(), hotel);
    QStringList names;
    for (const Operation& o : operationTable()) {
        if (o.name != QLatin1String("revenue statement, day to year") && o.name != QLatin1String("F & B revenue of a year")
            && o.name != QLatin1String("guest ledger control sheet"))
            continue;
        SCOPED_TRACE(o.name.toStdString());
        names << o.name;
        std::vector<Statement> heard;
        // Without the closed days' sums: the statement fills them from the
        // lines and bills, as it does on a database made before them.
        for (const char* t : {"tblDaySumMark"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        database().setStatementObserver([&](const QString& sql, const Params& p) { heard.push_back({sql, p}); });
        EXPECT_NO_THROW(o.run(ops));
        database().setStatementObserver({});
        report::closePreviews();
        const bool postgres = database().backend() == Backend::PostgreSQL;
        // PostgreSQL's plan with the table's own reads priced out (a plain
        // scan, a bitmap of the heap's pages): where an index holds what the
        // statement takes of a table, an index-only read is the cheapest
        // left once the tables are vacuumed, as a running server keeps them
        // (its index-only reads then skip the heap).
        if (postgres)
            for (const QString& table : summed)
                database().exec(QStringLiteral("VACUUM (ANALYZE) ") + table);
        auto t = std::make_unique<Transaction>(database());
        if (postgres)
            for (const char* setting : {"plan_cache_mode = force_generic_plan", "enable_seqscan = off",
                                        "enable_bitmapscan = off"})
                database().exec(QStringLiteral("SET LOCAL ") + QLatin1String(setting));
        int reads = 0;
        QSet<QString> seen;
        for (const Statement& s : heard) {
            const QString head = s.sql.trimmed().left(8).toUpper();
            const bool fill = s.sql.trimmed().startsWith(QLatin1String("INSERT INTO tblDaySums("), Qt::CaseInsensitive);
            if (seen.contains(s.sql)
                || (!head.startsWith(QLatin1String("SELECT")) && !head.startsWith(QLatin1String("WITH")) && !fill))
                continue;
            seen << s.sql;
            // SQLite's plan names a view's tables by the view's own aliases,
            // and the statement's own common tables by their names.
            // A union's arms give one alias to each outlet's table.
            const QHash<QString, QString> tables = tablesByName(s.sql);
            QHash<QString, QSet<QString>> named;
            for (auto it = tables.cbegin(); it != tables.cend(); ++it)
                named[it.key()] << it.value();
            if (!postgres)
                for (const QString& name : QStringList(tables.values())) {
                    const QString view = variantText(database().scalar(
                        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND LOWER(name) = ?"), {name}));
                    static const QRegularExpression arm(QStringLiteral("\\bUNION ALL\\b"), QRegularExpression::CaseInsensitiveOption);
                    for (const QString& part : view.split(arm)) {
                        const QHash<QString, QString> own = tablesByName(part);
                        for (auto it = own.cbegin(); it != own.cend(); ++it)
                            named[it.key()] << it.value();
                    }
                }
            static const QRegularExpression common(QStringLiteral("(?:\\bWITH|,)\\s*([A-Za-z_][A-Za-z0-9_]*)\\s+AS\\s+"
                                                                  "(?:MATERIALIZED\\s+)?\\("),
                                                   QRegularExpression::CaseInsensitiveOption);
            QSet<QString> commonTables;
            for (auto it = common.globalMatch(s.sql); it.hasNext();)
                commonTables << it.next().captured(1).toLower();
            const QStringList plan = planOf(s);
            static const QRegularExpression sqliteRead(QStringLiteral("^(?:SCAN|SEARCH) (\\S+)"));
            static const QRegularExpression pgRead(QStringLiteral("(Seq Scan|Index Only Scan|Index Scan|Bitmap Heap Scan)"
                                                                  "(?: Backward)?(?: using \\S+)? on (\\S+)"));
            for (const QString& line : plan) {
                const QRegularExpressionMatch m = (postgres ? pgRead : sqliteRead).match(line);
                if (!m.hasMatch())
                    continue;
                const QString name = m.captured(postgres ? 2 : 1).toLower();
                // A common table's own scan (a view's table may share its name).
                if (commonTables.contains(name) && !line.contains(QLatin1String(" USING ")))
                    continue;
                if (!named.value(name, {name}).intersects(summed))
                    continue;
                ++reads;
                // SQLite, which keeps no statistics here, takes a bill's one
                // header or tips row by its key's own index before a covering
                // one of the same key: a lookup of one row by the bill's
                // number, not a read of the table's rows by date.
                static const QRegularExpression byKey(QStringLiteral(" USING INDEX sqlite_autoindex_\\S+ \\(kotno=\\?\\)"));
                const bool fromIndex = postgres ? m.captured(1) == QLatin1String("Index Only Scan")
                                                : line.contains(QLatin1String(" USING COVERING INDEX "))
                                                      || line.contains(byKey);
                EXPECT_TRUE(fromIndex) << line.trimmed().toStdString() << "\n  " << s.sql.simplified().toStdString()
                                       << "\n  " << plan.join(QStringLiteral("\n  ")).toStdString();
            }
        }
        EXPECT_GT(reads, 2);
        t.reset();  // rolled back, the settings with it
        prepareProgramValues(database(), hotel);
    }
    EXPECT_EQ(names.size(), 3) << names.join(", ").toStdString();
}
