// The main screens, saves, the day close and the reports send as many
// statements on a small generated hotel as on one several times its size,
// with a longer history: nothing of theirs goes row by row.

#include "hotelgen.h"
#include "ops.h"
#include "reportingtest.h"

#include "core/schema.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "pos/paymodes.h"
#include "statements/daysums.h"
#include "statements/fnbrevenue.h"
#include "statements/headengine.h"
#include "statements/ledgercontrol.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QRegularExpression>
#include <functional>
#include <map>

using namespace hotel;
using namespace hotel::bench;

namespace {

class GeneratedHotel : public test::ReportingTest {
protected:
    // A hotel of `rooms` rooms with a history that grows with it (or of
    // `days` days).
    void build(int rooms, int days = 0)
    {
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearHotel(database());
        HotelSize size;
        size.rooms = rooms;
        size.days = days > 0 ? days : 10 + rooms / 10;
        size.seed = 7;
        hotel = generateHotel(database(), size);
        analyzeGeneratedHotel(database());
        prepareProgramValues(database(), hotel);
        ASSERT_FALSE(hotel.vacantRooms.isEmpty());
        ASSERT_FALSE(hotel.inHouseRooms.isEmpty());
    }

    // The statements of every operation of the benchmark's table on the
    // hotel built last, each run as the benchmark runs it: a save inside a
    // transaction rolled back after it, so that each starts from the same
    // hotel.
    std::vector<qint64> countEveryOperation()
    {
        std::vector<qint64> counts;
        Operations ops(database(), hotel);
        for (const Operation& o : operationTable()) {
            SCOPED_TRACE(o.name.toStdString());
            std::unique_ptr<Transaction> t;
            if (o.writes)
                t = std::make_unique<Transaction>(database());
            if (o.prepare)
                o.prepare(ops);
            const qint64 before = database().statementCount();
            EXPECT_NO_THROW(o.run(ops));
            counts.push_back(database().statementCount() - before);
            t.reset();
            prepareProgramValues(database(), hotel);
        }
        return counts;
    }

    bench::GeneratedHotel hotel;
};

TEST_F(GeneratedHotel, TheGeneratorGivesTheSameHotelForTheSameSeed)
{
    build(8);
    const auto sums = [&] {
        return database().query("SELECT (SELECT COUNT(*) FROM Master), (SELECT COUNT(*) FROM s1), "
                                "(SELECT SUM(ammount) - SUM(credit) FROM s1), (SELECT COUNT(*) FROM city), "
                                "(SELECT COUNT(*) FROM tblMoneyReceipt), (SELECT COUNT(*) FROM sales), "
                                "(SELECT MAX(rcard) FROM Master), (SELECT COUNT(*) FROM reseSub), "
                                "(SELECT SUM(ttotal) FROM tbldiscount), (SELECT COUNT(*) FROM PreviusMaster), "
                                "(SELECT COUNT(*) FROM tblfun_dtl_dtl), (SELECT SUM(grandtotal) FROM tblfunbill)").rows();
    };
    const auto first = sums();
    build(8);
    EXPECT_EQ(sums(), first);
    // A stay that has left owes nothing; its lines are closed.
    EXPECT_EQ(database().query("SELECT billno FROM s1 JOIN Master ON Master.rcard = s1.billno WHERE Master.gust = 0 "
                               "GROUP BY billno HAVING ABS(SUM(s1.ammount + s1.service + s1.tax - s1.credit)) > 0.001")
                  .rowCount(), 0);
    EXPECT_EQ(test::rowCount(database(), "s1", "close = 0 AND billno IN (SELECT rcard FROM Master WHERE gust = 0)"), 0);
    // Every restaurant bill is settled with its header, at its lines' total.
    const auto count = [&](const char* sql) { return qint64(variantNumber(database().scalar(sql))); };
    EXPECT_GT(count("SELECT COUNT(*) FROM bill1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), count("SELECT COUNT(DISTINCT kotno) FROM sales"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 b JOIN tbldiscount h ON h.kotno = b.kotno"),
              count("SELECT COUNT(*) FROM bill1"));
    EXPECT_EQ(database().query("SELECT b.kotno FROM bill1 b JOIN sales s ON s.kotno = b.kotno GROUP BY b.kotno, "
                               "b.totalprice HAVING ABS(SUM(s.totalprice) - b.totalprice) > 0.001")
                  .rowCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE scode IS NULL"), 0);
    // Each closed night of a stay is a room-rent line, a snapshot of the stay
    // and a booked night of the day.
    const qint64 nights = count("SELECT COUNT(*) FROM s1 WHERE scode = 'SR001'");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster"), nights);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviousGuest"), nights);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN_Back"), nights);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PreviusMaster WHERE gust <> 1"), 0);
    // The bookings of the coming weeks hold their nights; the stays in house theirs.
    EXPECT_GT(count("SELECT COUNT(*) FROM reseSub"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo IN (SELECT RegProof FROM reseSub)"),
              count("SELECT SUM(CAST(No_Ngihts AS INTEGER)) FROM reseSub"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo IN (SELECT rcard FROM Master WHERE gust = 1)"),
              count("SELECT SUM(no_of_night) FROM Master WHERE gust = 1"));
    // Every function before the business date is registered from its
    // booking, billed at its items' total and settled in full; the business
    // date's is registered with its items and waits for its bill.
    EXPECT_GT(count("SELECT COUNT(*) FROM tblfun_mst_mst"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunmaster WHERE ar = 1"), count("SELECT COUNT(*) FROM tblfun_mst_mst"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill"), count("SELECT COUNT(*) FROM tblfun_mst_mst") - 1);
    EXPECT_EQ(database().query("SELECT b.functionno FROM tblfunbill b JOIN tblfunreceive r ON r.functionno = b.functionno "
                               "GROUP BY b.functionno, b.grandtotal HAVING ABS(SUM(r.amount) - b.grandtotal) > 0.001")
                  .rowCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT functionno) FROM tblfunreceive"), count("SELECT COUNT(*) FROM tblfunbill"));
    ASSERT_GT(hotel.openFunction, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_mst_mst WHERE functiondate = (SELECT SDATE FROM tblDate)"), 1);
    EXPECT_GT(test::rowCount(database(), "tblfun_dtl_dtl", "functionno = ?", {hotel.openFunction}), 1);
    // Every room in house has one stay in house.
    EXPECT_EQ(test::rowCount(database(), "rlist", "gust = 1"), qint64(hotel.inHouseRooms.size()));
    EXPECT_EQ(test::rowCount(database(), "Master", "gust = 1"), qint64(hotel.inHouseRooms.size()));
}

namespace {

// What one source of a statement gives over a span, worked out row by row
// in the program from every row of its relation in the span: each condition
// a source names tested on the row's own values as the statements describe
// it (letter case ignored; a NULL pay word counts where the source says so,
// a NULL text, type, hall or credit type never), the figures summed.
struct RowSums {
    Money figure, service, tax, tips;
    qint64 rows = 0;
    double persons = 0;
};

// A column of the row, or the sum of the columns "a + b" names, or a number
// written as itself ("0").
Money rowMoney(const RecordSet& rs, int r, const QString& expr)
{
    Money sum;
    for (const QString& part : expr.split(QLatin1Char('+'))) {
        const QString name = part.trimmed();
        bool number = false;
        name.toDouble(&number);
        if (number)
            sum += Money::fromSql(name);
        else
            sum += rs.moneyAt(r, name);
    }
    return sum;
}

bool likeOf(const QString& text, const QString& pattern)
{
    QString re;
    for (const QChar c : pattern)
        re += c == QLatin1Char('%') ? QStringLiteral(".*") : c == QLatin1Char('_') ? QStringLiteral(".")
                                                                                   : QRegularExpression::escape(c);
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

RowSums rowByRow(Database& db, const reports::Source& s, const QDate& from, const QDate& to, bool positiveOnly = false)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE date >= ? AND date <= ?").arg(s.relation),
                                  {from, to});
    // A column the relation lacks reads as NULL: no condition names one.
    const auto value = [&](int r, const QString& column) {
        return rs.columnIndex(column) >= 0 ? rs.at(r, column) : QVariant();
    };
    const auto lower = [&](int r, const QString& column) { return variantText(value(r, column)).toLower(); };
    const auto in = [](const QString& v, const QStringList& list) {
        for (const QString& item : list)
            if (item.compare(v, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    RowSums out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (!s.codes.isEmpty() && (value(r, QStringLiteral("scode")).isNull() || !in(lower(r, QStringLiteral("scode")), s.codes)))
            continue;
        if (s.notVoided && !value(r, QStringLiteral("Bfast")).isNull() && lower(r, QStringLiteral("Bfast")) == QLatin1String("y"))
            continue;
        if (s.payWords) {
            const QVariant pay = value(r, s.payColumn);
            const QStringList words = pos::freePayWords() + s.payWordsAlso;
            if (pay.isNull() || in(variantText(pay), words))
                continue;
        }
        if (!s.foodType.isEmpty()
            && (value(r, QStringLiteral("FoodType")).isNull() || lower(r, QStringLiteral("FoodType")) != s.foodType.toLower()))
            continue;
        if (!s.roomsLeftOut.isEmpty() && !value(r, QStringLiteral("roomno")).isNull()
            && in(QString::number(qint64(variantNumber(value(r, QStringLiteral("roomno"))))), s.roomsLeftOut))
            continue;
        const bool typed = !value(r, QStringLiteral("itemtype")).isNull();
        if (!s.itemTypes.isEmpty() && (!typed || !in(lower(r, QStringLiteral("itemtype")), s.itemTypes)))
            continue;
        if (!s.itemTypesLeftOut.isEmpty() && (!typed || in(lower(r, QStringLiteral("itemtype")), s.itemTypesLeftOut)))
            continue;
        if (!s.hall.isEmpty() && (value(r, QStringLiteral("BanCon")).isNull() || lower(r, QStringLiteral("BanCon")) != s.hall.toLower()))
            continue;
        if (!s.textNotLike.isEmpty()
            && (value(r, QStringLiteral("Sname")).isNull() || likeOf(variantText(value(r, QStringLiteral("Sname"))), s.textNotLike)))
            continue;
        if (s.settledAsPaid
            && (value(r, QStringLiteral("credittype")).isNull()
                || in(variantText(value(r, QStringLiteral("credittype"))), {QStringLiteral("Complimentary"), QStringLiteral("VOID")})))
            continue;
        if (!s.guestTypesLeftOut.isEmpty()
            && (value(r, QStringLiteral("gtype")).isNull() || in(variantText(value(r, QStringLiteral("gtype"))), s.guestTypesLeftOut)))
            continue;
        const Money figure = rowMoney(rs, r, s.figure);
        if (positiveOnly && !(figure > Money()))
            continue;
        out.figure += figure;
        if (!s.serviceColumn.isEmpty())
            out.service += rowMoney(rs, r, s.serviceColumn);
        if (!s.taxColumn.isEmpty())
            out.tax += rowMoney(rs, r, s.taxColumn);
        if (!s.tipsColumn.isEmpty())
            out.tips += rowMoney(rs, r, s.tipsColumn);
        if (rs.columnIndex(QStringLiteral("person")) >= 0)
            out.persons += variantNumber(value(r, QStringLiteral("person")));
        ++out.rows;
    }
    return out;
}

// A head's figures over its three periods, row by row, signed as the head is.
reports::HeadFigures headRowByRow(Database& db, const reports::Head& h, const reports::Periods& p)
{
    reports::HeadFigures f;
    f.head = &h;
    const QDate starts[] = {p.day, p.monthStart, p.yearStart};
    for (int period = 0; period < 3; ++period) {
        reports::Figures& x = f.period[period];
        for (const reports::Source& s : h.sources) {
            const RowSums sums = rowByRow(db, s, starts[period], p.day, period == 0 && s.positiveToday);
            x.amount += sums.figure;
            x.service += sums.service;
            x.tax += sums.tax;
            x.total += sums.figure + sums.service + sums.tax;
            x.cover += h.cover == reports::Cover::Persons ? sums.persons : h.cover == reports::Cover::Lines ? double(sums.rows) : 0;
        }
        if (h.sign == reports::Sign::Negated)
            x.amount = -x.amount, x.total = -x.total, x.service = -x.service, x.tax = -x.tax;
    }
    return f;
}

void expectSameFigures(const reports::HeadFigures& got, const reports::HeadFigures& want, int periods)
{
    SCOPED_TRACE(got.head->name.toStdString());
    for (int period = 0; period < periods; ++period) {
        SCOPED_TRACE(period);
        const reports::Figures &g = got.period[period], &w = want.period[period];
        EXPECT_EQ(g.amount, w.amount) << g.amount.toSql().toString().toStdString() << " against "
                                      << w.amount.toSql().toString().toStdString();
        EXPECT_EQ(g.service, w.service);
        EXPECT_EQ(g.tax, w.tax);
        EXPECT_EQ(g.total, w.total);
        EXPECT_DOUBLE_EQ(g.cover, w.cover);
    }
}

}  // namespace

// The year's statements read their sums from indexes of the dates and the
// summed columns, not from the lines one by one; the figures are those of
// every line of the year taken row by row: the revenue statement's heads for
// the day, the month and the year, the control sheet's for the day and the
// month, and every source of the F & B revenue over the year. The hotel is
// generated without the sums kept per closed day: the first run fills them,
// the second reads them, and a run of the business date reads its closed
// days from them and the day not closed yet from its lines.
TEST_F(GeneratedHotel, TheYearsStatementsGiveTheFiguresOfTheirLinesTakenRowByRow)
{
    build(6, 365);
    const auto check = [&](const QDate& day) {
    {
        SCOPED_TRACE("revenue statement");
        const reports::RevenueStatement s = reports::runRevenueStatement(database(), day, int(hotel.rooms.size()));
        ASSERT_EQ(s.heads.size(), reports::revenueStatementHeads().size());
        bool some = false;
        for (const reports::HeadFigures& f : s.heads) {
            const reports::HeadFigures want = headRowByRow(database(), *f.head, s.periods);
            some = some || !want.period[2].amount.isZero();
            expectSameFigures(f, want, 3);
        }
        // The business date opens a year (the generated days end with
        // December): its statement has the open day alone.
        EXPECT_TRUE(some || day == G().BusinessDate);
    }
    {
        SCOPED_TRACE("control sheet");
        const reports::LedgerControl c = reports::runLedgerControl(database(), day);
        ASSERT_EQ(c.heads.size(), reports::ledgerControlHeads().size());
        const reports::Periods p{day, c.monthFirst, c.monthFirst};
        for (const reports::HeadFigures& f : c.heads)
            expectSameFigures(f, headRowByRow(database(), *f.head, p), 2);
    }
    {
        SCOPED_TRACE("F & B revenue");
        const reports::DateSpan year{day.addYears(-1).addDays(1), day};
        std::vector<const reports::Source*> all;
        for (const reports::FnbHead& h : reports::fnbRevenueHeads())
            for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
                for (const reports::Source& s : *list)
                    all.push_back(&s);
        const auto sums = reports::sumSources(database(), all, {year});
        ASSERT_EQ(sums.size(), all.size());
        qint64 rows = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i]->relation.toStdString() + " " + all[i]->codes.join(',').toStdString());
            const RowSums want = rowByRow(database(), *all[i], year.from, year.to);
            const reports::SourceSums& got = sums[i][0];
            EXPECT_EQ(got.figure, want.figure);
            EXPECT_EQ(got.service, want.service);
            EXPECT_EQ(got.tax, want.tax);
            EXPECT_EQ(got.tips, want.tips);
            EXPECT_EQ(got.rows, want.rows);
            rows += want.rows;
        }
        EXPECT_GT(rows, 1000);
    }
    };
    const auto count = [&](const char* sql) { return qint64(variantNumber(database().scalar(sql))); };
    const QDate lastClosed = G().BusinessDate.addDays(-1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDaySums"), 0);
    for (const auto& [day, what] : {std::pair{lastClosed, "filling the sums"}, std::pair{lastClosed, "from the sums"},
                                    std::pair{G().BusinessDate, "the open day from its lines"}}) {
        SCOPED_TRACE(what);
        check(day);
        EXPECT_GT(count("SELECT COUNT(*) FROM tblDaySums"), 365);
        EXPECT_GE(count("SELECT COUNT(*) FROM tblDaySumMark"), 365 * 3);
    }
}

// Each row's floor is plain SQL the benchmark alone runs: it must run on
// both databases, as the benchmark runs it, inside a transaction rolled back.
TEST_F(GeneratedHotel, EveryFloorRunsOnTheGeneratedHotel)
{
    build(8);
    Operations ops(database(), hotel);
    for (const Operation& o : operationTable()) {
        SCOPED_TRACE(o.name.toStdString());
        {
            Transaction t(database());
            if (o.prepare)
                o.prepare(ops);
            EXPECT_NO_THROW(o.floor(ops));
        }
        prepareProgramValues(database(), hotel);
    }
}

// What a run leaves written, table by table: the rows each table it writes
// holds after it and did not before (first), and those it held before and
// holds no more (second: the rows it changed or removed), each row its
// columns' texts, sorted. The time of day, which two runs cannot share, is
// left out of every text.
using Written = std::map<QString, std::pair<QStringList, QStringList>>;

QStringList tableRows(Database& db, const QString& table)
{
    static const QRegularExpression clock(QStringLiteral("\\b\\d{1,2}:\\d{2}:\\d{2}( ?[AaPp][Mm])?\\b"));
    const RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1").arg(table));
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.columnName(c).toLower() + QLatin1Char('=')
                         + variantText(rs.at(r, c)).replace(clock, QStringLiteral("<time>"));
        rows << cells.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// The tables a run's statements write (inserts, updates and deletes), found
// by running it once inside a transaction rolled back after it.
QSet<QString> tablesWrittenBy(Database& db, const std::function<void()>& run)
{
    static const QRegularExpression target(QStringLiteral("\\b(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+(?!SET\\b)(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tables;
    db.setStatementObserver([&](const QString& sql, const Params&) {
        for (auto it = target.globalMatch(sql); it.hasNext();)
            tables.insert(it.next().captured(1).toLower());
    });
    {
        Transaction t(db);
        run();
    }
    db.setStatementObserver({});
    return tables;
}

// The rows only the floor has and those only its operation has, as text.
std::string differences(const QStringList& floor, const QStringList& operation)
{
    QStringList onlyFloor, onlyOperation;
    std::set_difference(floor.begin(), floor.end(), operation.begin(), operation.end(), std::back_inserter(onlyFloor));
    std::set_difference(operation.begin(), operation.end(), floor.begin(), floor.end(),
                        std::back_inserter(onlyOperation));
    if (onlyFloor.isEmpty() && onlyOperation.isEmpty())
        return {};
    return ("only the floor's:\n  " + onlyFloor.join(QStringLiteral("\n  ")) + "\nonly the operation's:\n  "
            + onlyOperation.join(QStringLiteral("\n  ")))
        .toStdString();
}

Written writtenBy(Database& db, const QSet<QString>& tables, const std::function<void()>& run)
{
    std::map<QString, QStringList> before;
    for (const QString& table : tables)
        before[table] = tableRows(db, table);
    Written w;
    Transaction t(db);
    run();
    for (const QString& table : tables) {
        const QStringList after = tableRows(db, table);
        QStringList added, removed;
        std::set_difference(after.begin(), after.end(), before[table].begin(), before[table].end(),
                            std::back_inserter(added));
        std::set_difference(before[table].begin(), before[table].end(), after.begin(), after.end(),
                            std::back_inserter(removed));
        if (!added.isEmpty() || !removed.isEmpty())
            w[table] = {added, removed};
    }
    return w;
}

// A floor that writes other rows than its operation is a floor of other
// work: the day close's floor writes, row for row and column for column,
// what the close writes (its rent rounded as the close rounds it, its
// ledger balance the close's figure, its guests' names as the close joins
// them, its audit rows and number series as the close leaves them).
TEST_F(GeneratedHotel, TheDayClosesFloorWritesTheRowsTheCloseWrites)
{
    build(8);
    Operations ops(database(), hotel);
    const Operation* close = nullptr;
    for (const Operation& o : operationTable())
        if (o.name == QLatin1String("day close"))
            close = &o;
    ASSERT_NE(close, nullptr);
    const auto run = [&] { close->run(ops); prepareProgramValues(database(), hotel); };
    const auto floor = [&] { close->floor(ops); prepareProgramValues(database(), hotel); };
    const QSet<QString> tables = tablesWrittenBy(database(), run) + tablesWrittenBy(database(), floor);
    const Written byClose = writtenBy(database(), tables, run);
    prepareProgramValues(database(), hotel);
    const Written byFloor = writtenBy(database(), tables, floor);
    prepareProgramValues(database(), hotel);
    EXPECT_TRUE(byClose.count(QStringLiteral("s1")));
    EXPECT_TRUE(byClose.count(QStringLiteral("tblacc_report")));
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const auto c = byClose.find(table), f = byFloor.find(table);
        const std::pair<QStringList, QStringList> none;
        const auto& closeRows = c == byClose.end() ? none : c->second;
        const auto& floorRows = f == byFloor.end() ? none : f->second;
        EXPECT_EQ(differences(floorRows.first, closeRows.first), "") << "rows written";
        EXPECT_EQ(differences(floorRows.second, closeRows.second), "") << "rows changed or removed";
    }
}

// A hotel whose days would run up to the machine's date, or past it, is
// moved back as a whole to end a week before it (its close would be
// refused on the machine's own date, "Day already close...!!!"); one that
// ends earlier keeps its days. Generated so, its day closes, and the hotel
// described again takes its days from the business date it holds.
TEST_F(GeneratedHotel, AHotelEndingOnTheMachinesDateIsDatedBackAndItsDayCloses)
{
    const QDate today = QDate::currentDate();
    const struct {
        int businessFromToday;
        int expectedFromToday;
    } cases[] = {{-400, -400}, {-8, -8}, {-7, -7}, {-6, -7}, {0, -7}, {1, -7}, {365, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.businessFromToday);
        HotelSize size;
        size.days = 12;
        size.firstDay = today.addDays(c.businessFromToday - size.days);
        const HotelSize dated = datedBefore(size, today);
        EXPECT_EQ(dated.days, size.days);
        EXPECT_EQ(today.daysTo(dated.businessDate()), c.expectedFromToday);
    }

    forms::unloadAll();
    clearHotel(database());
    HotelSize size;
    size.rooms = 8;
    size.days = 12;
    size.seed = 7;
    size.firstDay = today.addDays(-size.days);
    size = datedBefore(size, today);
    hotel = generateHotel(database(), size);
    analyzeGeneratedHotel(database());
    HotelSize undated = size;
    undated.firstDay = QDate(2025, 1, 1);
    EXPECT_EQ(describeHotel(database(), undated).size.businessDate(), today.addDays(-7));
    prepareProgramValues(database(), hotel);
    Operations ops(database(), hotel);
    for (const Operation& o : operationTable()) {
        if (o.name != QLatin1String("day close"))
            continue;
        Transaction t(database());
        EXPECT_NO_THROW(o.run(ops));
    }
    prepareProgramValues(database(), hotel);
}

// The check-out writes, row for row and column for column, what its floor
// writes with a statement for each read and each table: the lines closed,
// the stay and its guests departed, the room vacant and dirty, its booked
// nights and chart cells released, the check-out log. Its final bill's work
// rows and its audit row (and that row's number) are its own.
TEST_F(GeneratedHotel, TheCheckOutWritesTheRowsItsFloorWrites)
{
    build(8);
    Operations ops(database(), hotel);
    const Operation* checkOut = nullptr;
    for (const Operation& o : operationTable())
        if (o.name == QLatin1String("check-out with final bill"))
            checkOut = &o;
    ASSERT_NE(checkOut, nullptr);
    const auto run = [&] { checkOut->prepare(ops); checkOut->run(ops); };
    const auto floor = [&] { checkOut->prepare(ops); checkOut->floor(ops); };
    QSet<QString> tables = tablesWrittenBy(database(), run) + tablesWrittenBy(database(), floor);
    prepareProgramValues(database(), hotel);
    for (const char* own : {"tblaudit", "tblnumber", "tblguestbill", "tblwritepermit"})
        tables.remove(QLatin1String(own));
    const Written byCheckOut = writtenBy(database(), tables, run);
    prepareProgramValues(database(), hotel);
    const Written byFloor = writtenBy(database(), tables, floor);
    prepareProgramValues(database(), hotel);
    for (const char* written : {"s1", "master", "mastersub", "rlist", "tblroomcontroltarn", "user2"})
        EXPECT_TRUE(byCheckOut.count(QLatin1String(written))) << written;
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const auto c = byCheckOut.find(table), f = byFloor.find(table);
        const std::pair<QStringList, QStringList> none;
        const auto& checkOutRows = c == byCheckOut.end() ? none : c->second;
        const auto& floorRows = f == byFloor.end() ? none : f->second;
        EXPECT_EQ(differences(floorRows.first, checkOutRows.first), "") << "rows written";
        EXPECT_EQ(differences(floorRows.second, checkOutRows.second), "") << "rows changed or removed";
    }
}

// The statements' floors write, row for row and column for column, what
// their statements write: each work table's rows of the workstation, from
// the kept sums of the closed days (made first, as the first statement to
// meet those days makes them) and the lines of the day not closed yet (the
// control sheet's day, the last of the F & B revenue's year). Nothing else
// is written by either. Besides the generated lines, the ones that tell a
// floor's faults apart: charges and allowances of the day not closed yet,
// a room-rent correction below 0 on the last closed day (the revenue
// statement's day counts only rents above 0, its month and year every
// one), allowances (heads taken off), a voided line and the house
// account's rent (left out of the room heads).
TEST_F(GeneratedHotel, TheStatementsFloorsWriteTheRowsTheStatementsWrite)
{
    build(8, 45);  // the revenue statement's day, month and year apart
    const QDate today = G().BusinessDate, closed = today.addDays(-1);
    const int room = hotel.inHouseRooms.front();
    const test::FolioLineSpec lines[] = {
        {.room = room, .scode = "SL002", .ammount = 700, .service = 70, .tax = 105, .date = today},
        {.room = room, .scode = "DL002", .credit = 200, .service = 20, .tax = 30, .date = today},
        {.room = room, .scode = "SM001", .ammount = 450, .bfast = "Y", .date = today},
        {.room = room, .scode = "SR001", .ammount = -500, .date = closed},
        {.room = room, .scode = "DR001", .credit = 300, .service = 30, .tax = 45, .date = closed},
        {.room = 2000, .scode = "SR001", .ammount = 900, .date = closed},
        {.room = room, .scode = "DM001", .credit = 80, .date = closed.addDays(-20)},
    };
    for (const test::FolioLineSpec& line : lines)
        test::addFolioLine(database(), line);
    Operations ops(database(), hotel);
    reports::keepDaySums(database(), today.addYears(-1), closed);
    const struct {
        const char* operation;
        std::vector<const char*> workTables;
    } cases[] = {
        {"revenue statement, day to year", {"tbladminrev", "tblservatpesk"}},
        {"guest ledger control sheet", {"tblguestledgercontrol"}},
        {"F & B revenue of a year", {"tblfnbrev"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const Operation* statement = nullptr;
        for (const Operation& o : operationTable())
            if (o.name == QLatin1String(c.operation))
                statement = &o;
        ASSERT_NE(statement, nullptr);
        const auto run = [&] { statement->run(ops); };
        const auto floor = [&] { statement->floor(ops); };
        const QSet<QString> tables = tablesWrittenBy(database(), run) + tablesWrittenBy(database(), floor);
        const Written byStatement = writtenBy(database(), tables, run);
        const Written byFloor = writtenBy(database(), tables, floor);
        QStringList expected;
        for (const char* t : c.workTables) {
            expected << QLatin1String(t);
            EXPECT_TRUE(byStatement.count(QLatin1String(t)) && !byStatement.at(QLatin1String(t)).first.isEmpty()) << t;
        }
        for (const QString& table : tables) {
            SCOPED_TRACE(table.toStdString());
            EXPECT_TRUE(expected.contains(table)) << "written besides the work tables";
            const auto s = byStatement.find(table), f = byFloor.find(table);
            const std::pair<QStringList, QStringList> none;
            const auto& statementRows = s == byStatement.end() ? none : s->second;
            const auto& floorRows = f == byFloor.end() ? none : f->second;
            EXPECT_EQ(differences(floorRows.first, statementRows.first), "") << "rows written";
            EXPECT_EQ(differences(floorRows.second, statementRows.second), "") << "rows changed or removed";
        }
        report::closePreviews();
    }
}

// Every row of the benchmark's table; a screen added to it is counted here
// too. Four hundred rooms, so that a write of every room's rows through the
// client would pass the bound-value limit of one statement and be cut in two;
// and the least hotel whose day close charges more rooms than one statement
// of bound values holds folio lines (32,000 values, rows.h: some 900 lines of
// s1's columns), with three days of history, so that lines written through
// the client in statements of as many as fit would be more statements. The
// two thousand rooms of the benchmark give nothing more here.
TEST_F(GeneratedHotel, EveryOperationSendsAsManyStatementsForMoreRoomsThanOneStatementHoldsAsForEight)
{
    build(8);
    const std::vector<qint64> small = countEveryOperation();
    const int linesInOneStatement = 32000 / int(schema::declaredColumns(QStringLiteral("s1")).size());
    for (const auto& [rooms, days] : {std::pair{400, 0}, std::pair{1850, 3}}) {
        SCOPED_TRACE(rooms);
        build(rooms, days);
        if (rooms > 400) {
            ASSERT_GT(hotel.inHouseRooms.size(), linesInOneStatement) << "the day close's room charges fit one statement";
        }
        const std::vector<qint64> large = countEveryOperation();
        ASSERT_EQ(small.size(), large.size());
        for (size_t i = 0; i < small.size(); ++i)
            EXPECT_EQ(small[i], large[i]) << operationTable()[i].name.toStdString() << " sent " << small[i]
                                          << " statements for 8 rooms and " << large[i] << " for " << rooms;
    }
}

// Each desk's one-item bill, from its first line to its settlement, sends
// the statements and round trips its row of the benchmark counts, and no
// more: the SPA's and the gift shop's no more than the restaurant's, the
// laundry's Process taking the discount again, pricing the bill and writing
// its header in one transaction, without rebuilding what its Ok built.
// A save's own begin and commit, inside the test's transaction, count as
// the two round trips they are at the desk (PostgreSQL prepares nothing: each
// statement goes with its values in one round trip). The settlement holds
// its business date, its room and its bill's lines in one statement; on
// PostgreSQL each row numbered from the safe numbering (an order line, an
// audit row, a folio line, a money receipt) is written in the statement that
// draws its number,
// one statement and one round trip fewer a row; so are the front office's
// check-in and charge, whose rows are counted here too.
TEST_F(GeneratedHotel, EachDeskSendsNoMoreThanItsCountedStatementsAndRoundTrips)
{
    struct Case {
        const char* row;
        qint64 statements, roundTrips;  // on SQLite
        int numbered;                   // rows written with a number drawn
        int joined = 0;                 // writes PostgreSQL sends in another's statement
        int permits = 0;                // permit statements PostgreSQL folds into the write they let past
    };
    const Case cases[] = {
        // Every change to the bill (its line, its Process, its print) first
        // holds the bill and reads its state under the hold: one statement
        // each, whatever the bill's lines, so that no workstation prices,
        // prints or adds to a bill another has settled meanwhile. The
        // outlets read their KOT list with the held bill's sums. Each save
        // that dates its rows first holds the business date under the
        // close's lock: the order line that starts the bill, on
        // PostgreSQL, in the statement that draws the bill's number (the
        // laundry's in a statement of its own, before it holds the room),
        // the print, the Process and the gift shop's Ok in the statement
        // that holds the bill, the settlement in its first statement, which also
        // reads the bill it holds (its sums, settled rows, header, a room's
        // stay and its KOT list). The outlets' print keeps the discount row
        // its load stored with the printable lines it keeps (no second
        // write of the same row).
        {"restaurant, cash at a table", 24, 32, 4, 1},
        {"outlet order and settlement", 25, 33, 4, 1},
        {"bakery, to the room", 25, 33, 4, 1},
        {"fine dining, to the room", 25, 33, 4, 1},
        {"pool bar, to the room", 25, 33, 4, 1},
        // The desks that receive a bill in parts also hold the price of each
        // Process to what the bill received, read by the Process's own hold
        // (no second hold and read for its price).
        {"SPA, cash", 23, 31, 3, 1},
        {"SPA, to the room", 25, 33, 4, 1},
        {"gift shop, cash", 26, 34, 4, 1},
        {"gift shop, to the room", 27, 35, 4, 1},
        // The laundry's recall reads the bill's own lines with its head, as
        // its window shows them.
        {"laundry, to the room", 28, 36, 4},
        // The front office's saves number rows too: the check-in its
        // stay's guest row and its audit row (its card is drawn apart, read
        // before the stay is written), the charge its folio line and its
        // audit row.
        {"check-in save", 16, 18, 2},
        {"posting a charge", 8, 10, 2},
        // The check-out with its final bill: the bill's figures read with
        // its lines; the check-out holds the business date and its room in
        // one statement and reads what it tests in one more, the stay's
        // chart cells are cleared in one statement whatever the months, and
        // the group and folio-number rows it finds none of are not written.
        // Its audit row is numbered. On PostgreSQL the stay, its guests, the
        // room, the check-out log, the booked nights and the chart cells are
        // written in one statement, and the folio lines' permit is given and
        // taken back inside the statement that closes them.
        {"check-out with final bill", 17, 21, 1, 5, 2},
    };
    const bool numberedInOne = database().backend() == Backend::PostgreSQL;
    build(8);
    Operations ops(database(), hotel);
    qint64 trips = 0;
    QStringList sent;
    database().setRoundTripObserver([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("PREPARE ")))
            return;
        trips += sql.startsWith(QLatin1String("-- ")) ? 2 : 1;
        sent << sql.simplified().left(160);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Operation* op = nullptr;
        for (const Operation& o : operationTable())
            if (o.name == QLatin1String(c.row))
                op = &o;
        ASSERT_NE(op, nullptr);
        {
            Transaction t(database());
            if (op->prepare)
                op->prepare(ops);
            const qint64 before = database().statementCount();
            trips = 0;
            sent.clear();
            EXPECT_NO_THROW(op->run(ops));
            const qint64 statements = database().statementCount() - before;
            const qint64 fewer = numberedInOne ? c.numbered + c.joined + c.permits : 0;
            EXPECT_LE(statements, c.statements - fewer) << qPrintable(sent.join(QLatin1Char('\n')));
            EXPECT_LE(trips, c.roundTrips - fewer);
        }
        prepareProgramValues(database(), hotel);
    }
    database().setRoundTripObserver({});
}

}  // namespace
