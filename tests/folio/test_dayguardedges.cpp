// The day guards at their edges: every dated column of the schema is either
// a business day the database guards or a date the clerk chooses, named
// with its reason; the guards come back when one was dropped or disabled;
// a temporary table of the business date's name does not stand in for it;
// no connection opens holding a permit; and a dated row sent while a close
// holds the date waits for the close and is then refused.

#include "foliofixture.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/schema.h"
#include "support/dayclosing.h"
#include "support/plainconnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <map>

using namespace hotel;

namespace {

class DayGuardEdges : public FolioTest {
protected:
    const QDate today{2026, 12, 17};  // the folio fixture's business date
    const QDate closed{2026, 12, 16};
    // An audit row dated `day` under a number of the test's own, without a
    // draw from the number series.
    void insertAuditRow(Database& db, qint64 id, const QDate& day)
    {
        db.exec("INSERT INTO tblAudit(fldId, fldDetails, fldDate) VALUES(?, 'edge', ?)", {id, day});
    }
    bool refusedOnTheClosedDay(Database& db, qint64 id)
    {
        try {
            insertAuditRow(db, id, closed);
        } catch (const DayClosedError&) {
            return true;
        }
        return false;
    }
    // A plain connection of the driver on the test's database: no program
    // session settings, permits or checks.
    QString plainRun(const QString& sql)
    {
        try {
            return test::PlainConnection(settings()).run(sql);
        } catch (const std::runtime_error& e) {
            return QString::fromStdString(e.what());
        }
    }
};

}  // namespace

// Every date and date-and-time column the registered modules declare is a
// business day the database refuses on a closed day, or a date of the
// clerk's choosing (or one copied from another row), listed here with why
// it is not guarded. A column added to any table later fails this test
// until it is one or the other.
TEST_F(DayGuardEdges, EveryDateColumnIsABusinessDayOrADateTheClerkChooses)
{
    // Why a dated column is not a business day the database guards: a date
    // the clerk chooses, one a row copies from another, one a guarded row of
    // the same save stands for, or not a day of the hotel's books at all.
    const char* const kTheDate = "the business date itself, which only the day's close moves on";
    const char* const kGuest = "a guest's, a stay's or a booking's own date as the clerk enters it (arrival, departure, "
                               "birth, passport and visa dates)";
    const char* const kTyped = "a date the clerk types (a cheque's, a money receipt's, a card's expiry, a visit's, a joining date)";
    const char* const kPeriod = "the first or last day of a period the clerk sets (a room out of order, a discount)";
    const char* const kBookedFor = "the day a function or a table is booked for, which the clerk chooses";
    const char* const kStore = "a general store's receipt or issue date, in tables that no save of the program "
                               "writes";
    const char* const kEntered = "when a master row was entered, not a day of the books";
    const char* const kWork = "a report's or a chart's work rows, made again for the days each run asks for";
    const char* const kNights = "a night of a stay, a booking or a function, from its first day to its last";
    const char* const kNote = "a note's or a sales call's own date, not a day of the books";
    const char* const kCopied = "copied from the row it mirrors (a stay, a folio line, a bill, a receipt), whose own "
                                "date was stamped and guarded as that row was written";
    const char* const kWithGuarded = "written only inside a save that also writes a guarded row of the same day (its "
                                     "audit row, its folio line or its receipt), which the database refuses on a "
                                     "closed day, and the whole save with it";
    const char* const kBillDay = "an outlet's or a function's bill day: a bill of an earlier day stays open past the "
                                 "close, and its lines, discounts and splits take its own date";
    const char* const kCase = "a collection case's own date, written with the case outside the program (which only "
                              "updates its follow-up): a case of any earlier day is followed up after its close";
    const char* const kKeptSums = "a closed day the statements keep the sums of, made from that day's rows (only days "
                                  "before the business date) and dropped whenever one of them is written";
    const std::map<QString, const char*> chosen = {
        {"tbldate.sdate", kTheDate},
        {"tbldaysums.fldday", kKeptSums},
        {"tbldaysummark.fldday", kKeptSums},
        {"tbldaysumday.fldday", kKeptSums},
        {"tbldaysumcheck.fldday", kKeptSums},
        {"tbluser.joining_date", kTyped},
        {"paradate.fdate", kWork},
        {"paradate.ldate", kWork},
        {"paradate4.firstdate", kWork},
        {"paradate4.seconddate", kWork},
        {"paradate4.thirddate", kWork},
        {"tblpeskdate.firstdate", kWork},
        {"tblpeskdate.seconddate", kWork},
        {"params.currdate", kWork},
        {"params.fdate", kWork},
        {"rlist.createdat", kEntered},
        {"rlist.durfrom", kPeriod},
        {"rlist.durto", kPeriod},
        {"master.dpi", kGuest},
        {"master.birth", kGuest},
        {"master.doar", kGuest},
        {"master.dod", kGuest},
        {"master.entry", kGuest},
        {"master.visaissuedate", kGuest},
        {"mastersub.date", kCopied},
        {"mastersub.dpi", kGuest},
        {"mastersub.birth", kGuest},
        {"mastersub.doar", kGuest},
        {"mastersub.dod", kGuest},
        {"mastersub.entry", kGuest},
        {"mastersub.visaissuedate", kGuest},
        {"previousguest.date", kCopied},
        {"previousguest.dpi", kGuest},
        {"previousguest.birth", kGuest},
        {"previousguest.doar", kGuest},
        {"previousguest.dod", kGuest},
        {"previousguest.entry", kGuest},
        {"previousguest.visaissuedate", kGuest},
        {"tblroomcontrolpesk.date", kNights},
        {"tbldataeditsub.flddate", kWithGuarded},
        {"tbldataeditreport.flddate", kWithGuarded},
        {"tblmessage.date", kNote},
        {"resesub.arrival_date", kGuest},
        {"resesub.departure_date", kGuest},
        {"tblroomcontroltarn.date", kNights},
        {"groupmaster.cdate", kCopied},
        {"groupdetails.dcdate", kCopied},
        {"tblprofilepersonalinfo.flddob", kGuest},
        {"tblprofilepersonalinfo.fldpped", kGuest},
        {"tblprofilepersonalinfo.fldcced", kGuest},
        {"tbldaylongrecord.flddateofbooking", kGuest},
        {"tbldaylongrecord.fldcheckindate", kGuest},
        {"tbldaylongrecord.fldcheckoutdate", kGuest},
        {"tbldaylongmain.flddateofbooking", kWork},
        {"tbldaylongmain.fldcheckindate", kWork},
        {"tbldaylongmain.fldcheckoutdate", kWork},
        {"srt3.date", kWithGuarded},
        {"mktdiscount.fromdate", kPeriod},
        {"mktdiscount.todate", kPeriod},
        {"tblmoneyreceipt.checkdate", kTyped},
        {"hold.checkindate", kCopied},
        {"hold.doar", kGuest},
        {"hold.dod", kWithGuarded},
        {"tblguestbill.date", kCopied},
        {"duplicate.date", kCopied},
        {"s1split.date", kCopied},
        {"s1splitrecord.date", kCopied},
        {"s1voidcity.date", kCopied},
        {"tblmact.vdate", kTyped},
        {"tblmact.nvdate", kTyped},
        {"tblmactreservation.arrivaldate", kGuest},
        {"tblmactreservation.departuredate", kGuest},
        {"tblmactreservation.entrydate", kNote},
        {"tblmactbanquetleads.entrydate", kNote},
        {"tblmactcomments.entrydate", kNote},
        {"tblmactofferletters.entrydate", kNote},
        {"tblmactguestentertainment.entrydate", kNote},
        {"tblmactotheractivities.entrydate", kNote},
        {"citycollection.date", kCase},
        {"citycollection.cheqdate", kTyped},
        {"citycollection.receiptdate", kTyped},
        {"citycollection.expdate", kTyped},
        {"front_cash.date", kWork},
        {"citydemo.date", kWork},
        {"messageglobal.frontdate", kNote},
        {"messageglobal.hkdate", kNote},
        {"messageglobal.fnbdate", kNote},
        {"tblroomchange.date", kWithGuarded},
        {"tblroomstatusdurty.dateofarrival", kWork},
        {"tblroomstatusdurty.dateofdeparture", kWork},
        {"sales.date", kBillDay},
        {"salesseperator.date", kBillDay},
        {"tbldiscount.date", kBillDay},
        {"bill1.date", kBillDay},
        {"salessub.date", kBillDay},
        {"tblbuffetlink.flddate", kBillDay},
        {"tblrestaurantadvance.fldbookingdate", kBookedFor},
        {"salesb.date", kBillDay},
        {"salesseperatorb.date", kBillDay},
        {"tbldiscountb.date", kBillDay},
        {"billb.date", kBillDay},
        {"salessubb.date", kBillDay},
        {"tblbuffetlinkb.flddate", kBillDay},
        {"tblrestaurantadvanceb.fldbookingdate", kBookedFor},
        {"salesk.date", kBillDay},
        {"tbldiscountk.date", kBillDay},
        {"billk.date", kBillDay},
        {"salessubk.date", kBillDay},
        {"tblrestaurantadvancek.fldbookingdate", kBookedFor},
        {"salesr.date", kBillDay},
        {"tbldiscountr.date", kBillDay},
        {"billr.date", kBillDay},
        {"salessubr.date", kBillDay},
        {"tblbuffetlinkr.flddate", kBillDay},
        {"saless.date", kBillDay},
        {"salesseperators.date", kBillDay},
        {"tbldiscounts.date", kBillDay},
        {"bills.date", kBillDay},
        {"salessubs.date", kBillDay},
        {"tblgeneral_goods_stock_opening.open_date", kStore},
        {"tblgen_store_tran.tran_date", kStore},
        {"tblgoods_issue.tdate", kStore},
        {"tblfunmaster.fundate", kBookedFor},
        {"tblfunmaster.enddate", kBookedFor},
        {"tblfundetail.date", kBillDay},
        {"tblfun_mst_mst.functiondate", kBookedFor},
        {"tblfun_mst_mst.functionenddate", kBookedFor},
        {"tblfun_mst_mst.bookingdate", kCopied},
        {"tblfun_dtl_dtl.date", kBillDay},
        {"tblfunbill.date", kWithGuarded},
        {"tblfuncontrol.fundate", kNights},
        {"tblfun_foodbill.date", kWork},
        {"tblfun_cash.date", kWork},
        {"tblfunreceiveremoved.date", kCopied},
        {"tblfunreceiveremoved.fldremovedon", kWithGuarded},
        {"saleshk.date", kBillDay},
        {"tbldiscounthk.date", kBillDay},
        {"salessubhk.date", kBillDay},
        {"billhk.date", kBillDay},
        {"tblstatus.durfrom", kPeriod},
        {"tblstatus.durto", kPeriod},
        {"previusmaster.date", kCopied},
        {"previusmaster.dpi", kGuest},
        {"previusmaster.birth", kGuest},
        {"previusmaster.doar", kGuest},
        {"previusmaster.dod", kGuest},
        {"previusmaster.entry", kGuest},
        {"previusmaster.visaissuedate", kGuest},
        {"tblguestledger.doar", kCopied},
        {"tblguestledger.dod", kCopied},
        {"tblroomcontroltarn_back.date", kNights},
        {"salesspa.date", kBillDay},
        {"tbldiscountspa.date", kBillDay},
        {"billspa.date", kBillDay},
        {"salessubspa.date", kBillDay},
        {"salesgf.date", kBillDay},
        {"salessubgf.date", kBillDay},
        {"tbldiscountgf.date", kBillDay},
        {"billgf.date", kBillDay},
        {"itemwisereport.date", kWork},
        {"tblroomcontrolout.date", kWork},
        {"tblroomcontrol.date", kWork},
        {"tblroomcontrolferrow.date", kWork},
        {"tblroomcontrolnew.date", kWork},
        {"tblguestlistpesk.doar", kWork},
        {"tblguestlistpesk.dod", kWork},
    };
    std::map<QString, bool> seen;
    for (const schema::Module& m : schema::modules())
        for (const schema::Version& v : m.versions)
            for (const schema::Step& s : v.steps) {
                if (!s.isTable || seen.count(s.table.name.toLower()))
                    continue;
                seen[s.table.name.toLower()] = true;
                for (const schema::Column& c : schema::declaredColumns(s.table.name)) {
                    if (c.type != schema::Type::Date && c.type != schema::Type::DateTime)
                        continue;
                    const QString key = (s.table.name + QLatin1Char('.') + c.name).toLower();
                    const auto listed = chosen.find(key);
                    if (c.businessDay) {
                        EXPECT_TRUE(listed == chosen.end())
                            << key.toStdString() << " is a business day and listed as a date the clerk chooses";
                    } else {
                        EXPECT_TRUE(listed != chosen.end())
                            << key.toStdString()
                            << " is neither declared a business day nor listed with its reason as a date the clerk "
                               "chooses";
                    }
                }
            }
    // Nothing listed that the schema does not have.
    const QStringList dated = schema::businessDayColumns();
    for (const auto& [key, why] : chosen) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(seen.count(key.section('.', 0, 0))) << "no such table";
        bool found = false;
        for (const schema::Column& c : schema::declaredColumns(key.section('.', 0, 0)))
            found = found || c.name.compare(key.section('.', 1), Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << "no such column";
        EXPECT_GT(qstrlen(why), 10u) << "a reason";
    }
    // The saves of the function bookings and registrations, and the store's
    // openings and receipts, stamp their day.
    for (const char* c : {"tblfunmaster.bookingdate", "tblfun_mst_mst.date", "r1.refDate", "tblfunadvance.refDate",
                          "tblStock_Opening.Open_Date", "tblStock_Tran.Tran_date"})
        EXPECT_TRUE(dated.contains(QString::fromLatin1(c), Qt::CaseInsensitive)) << c;
}

// A trigger the start must make dropped, disabled or given another body is
// put back by the next start, though the fingerprints are the ones recorded:
// every kind of them, each checked by what it holds (the day guard refuses
// the closed day, the one writer's refuses a change, an insert over a key
// and an emptying without its permit, the sums' drops a closed day's sums).
TEST_F(DayGuardEdges, AGuardDroppedOrDisabledIsPutBackAtTheNextStart)
{
    const bool lite = database().backend() == Backend::SQLite;
    // A folio line of the closed day, put back as it was after each check.
    const auto line = [&] {
        seed("DELETE FROM s1 WHERE itemid = 9001");
        seed("INSERT INTO s1(itemid, date, billno, roomno, ammount, scode, Bfast, gtype, close) "
             "VALUES(9001, ?, 'E1', 101, 10, 'SR001', 'N', 'FIT', 0)",
             {closed});
    };
    line();
    qint64 id = 10;
    // A statement of the one writer's table sent outside a save (the
    // database layer's own check holds inside one), as from another program.
    const auto refused = [&](const std::function<void()>& write) {
        bool held = false;
        try {
            write();
        } catch (const DbError&) {
            held = true;
        }
        line();
        return held;
    };
    const auto dayGuard = [&] {
        const bool held = refusedOnTheClosedDay(database(), ++id);
        database().exec("DELETE FROM tblAudit WHERE fldDate = ?", {closed});
        return held;
    };
    const auto writerGuard = [&] { return refused([&] { database().exec("UPDATE s1 SET ammount = 11 WHERE itemid = 9001"); }); };
    const auto deleteGuard = [&] { return refused([&] { database().exec("DELETE FROM s1 WHERE itemid = 9001"); }); };
    const auto overAKey = [&] {
        return refused([&] {
            database().exec("INSERT OR REPLACE INTO s1(itemid, date, billno, roomno, ammount, scode, Bfast, gtype, close) "
                            "VALUES(9001, ?, 'E1', 101, 12, 'SR001', 'N', 'FIT', 0)",
                            {today});
        });
    };
    const auto truncateGuard = [&] { return refused([&] { database().exec("TRUNCATE s1"); }); };
    const auto sumsDropped = [&] {
        seed("INSERT INTO tblDaySumMark(fldKey, fldDay) VALUES('edge', ?)", {closed});
        seed("UPDATE s1 SET ammount = ammount + 1 WHERE itemid = 9001");
        const bool held = count("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {closed}) == 0;
        seed("DELETE FROM tblDaySumMark WHERE fldDay = ?", {closed});
        return held;
    };
    struct Tampering {
        QString sql;
        std::function<bool()> held;
    };
    std::vector<Tampering> tamperings;
    if (lite) {
        tamperings = {{"DROP TRIGGER trg_guard_day_tblaudit_ins", dayGuard},
                      {"DROP TRIGGER trg_guard_writer_s1_upd", writerGuard},
                      {"DROP TRIGGER trg_guard_writer_s1_del", deleteGuard},
                      {"DROP TRIGGER trg_guard_writer_s1_ins", overAKey},
                      {"DROP TRIGGER trg_daysums_s1_upd", sumsDropped}};
    } else {
        tamperings = {{"DROP TRIGGER trg_guard_day_tblaudit ON tblAudit", dayGuard},
                      {"ALTER TABLE tblAudit DISABLE TRIGGER trg_guard_day_tblaudit", dayGuard},
                      {"ALTER TABLE tblAudit ENABLE REPLICA TRIGGER trg_guard_day_tblaudit", dayGuard},
                      {"CREATE OR REPLACE FUNCTION fn_guard_day_tblaudit() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$ BEGIN RETURN NEW; END $$",
                       dayGuard},
                      {"DROP TRIGGER trg_guard_writer_s1 ON s1", writerGuard},
                      {"CREATE OR REPLACE FUNCTION fn_guard_writer() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$ BEGIN IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$",
                       writerGuard},
                      {"ALTER TABLE s1 DISABLE TRIGGER trg_guard_writer_s1_truncate", truncateGuard},
                      {"DROP TRIGGER trg_daysums_s1_upd ON s1", sumsDropped},
                      {"ALTER TABLE s1 DISABLE TRIGGER trg_daysums_s1_upd", sumsDropped},
                      {"CREATE OR REPLACE FUNCTION fn_daysums_drop(days date[]) RETURNS void LANGUAGE plpgsql AS "
                       "$$ BEGIN END $$",
                       sumsDropped}};
    }
    for (const Tampering& t : tamperings) {
        SCOPED_TRACE(t.sql.toStdString());
        ASSERT_TRUE(t.held());
        seed(t.sql);
        EXPECT_FALSE(t.held()) << "the tampering took";
        schema::upgrade(database());
        EXPECT_TRUE(t.held());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate = ?", {closed}), 0);
    // A whole set of guards makes none again.
    int made = 0;
    database().setStatementObserver([&](const QString& sql, const Params&) {
        made += sql.startsWith(QLatin1String("CREATE TRIGGER")) ? 1 : 0;
    });
    schema::upgrade(database());
    database().setStatementObserver(nullptr);
    EXPECT_EQ(made, 0);
}

// A database whose guards a program of before made, when the city ledger's
// day was not yet one of them (its recorded fingerprint another, the
// ledger's trigger not there), takes a cashier's row of the closed day until
// its next start, and refuses it from then on; its rows of that day stay.
TEST_F(DayGuardEdges, ADatabaseOfEarlierGuardsRefusesTheLedgersClosedDayFromItsNextStart)
{
    const bool lite = database().backend() == Backend::SQLite;
    const auto ledgerRowOn = [&](const QDate& day) {
        try {
            database().exec("INSERT INTO city(AC_NO, AC_NAME, BY, DR, CR, DATE, SourceKind) "
                            "VALUES('HA0301', 'EDGE LTD', 'CHARGE', 10, 0, ?, 'CASHIER')",
                            {day});
        } catch (const DayClosedError&) {
            return false;
        }
        return true;
    };
    EXPECT_FALSE(ledgerRowOn(closed));
    if (lite) {
        seed("DROP TRIGGER trg_guard_day_city_ins");
        seed("DROP TRIGGER trg_guard_day_city_upd");
    } else {
        seed("DROP TRIGGER trg_guard_day_city ON city");
        seed("DROP FUNCTION fn_guard_day_city()");
    }
    seed("UPDATE tblSchemaVersion SET fldVersion = 1 WHERE fldModule = 'guards'");
    EXPECT_TRUE(ledgerRowOn(closed)) << "the earlier guards had no ledger day";
    schema::upgrade(database());
    EXPECT_FALSE(ledgerRowOn(closed));
    EXPECT_TRUE(ledgerRowOn(today));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NAME = 'EDGE LTD' AND DATE = ?", {closed}), 1);
    EXPECT_ANY_THROW(database().exec("UPDATE city SET DATE = ? WHERE AC_NAME = 'EDGE LTD' AND DATE = ?", {closed, today}));
}

// PostgreSQL looks in a connection's temporary tables first: one named
// tblDate, holding a date long past, does not make the closed day open.
TEST_F(DayGuardEdges, ATemporaryTableOfTheBusinessDatesNameDoesNotStandInForIt)
{
    if (database().backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "a SQLite trigger reads the tables of its own database only";
    database().exec("CREATE TEMPORARY TABLE tblDate (SDATE DATE)");
    database().exec("INSERT INTO tblDate(SDATE) VALUES('2001-01-01')");
    EXPECT_TRUE(refusedOnTheClosedDay(database(), 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate = ?", {closed}), 0);
    database().exec("DROP TABLE pg_temp.tblDate");
}

// No connection opens with a permit: not one the server gives every
// session it starts (PostgreSQL: a setting given at the session's start,
// as a role's, a database's or the client's own options give it), nor a
// permit row found committed in the file (SQLite).
TEST_F(DayGuardEdges, NoConnectionOpensHoldingAPermit)
{
    const bool lite = database().backend() == Backend::SQLite;
    if (lite) {
        ASSERT_EQ(plainRun("INSERT INTO tblWritePermit(fldWhat) VALUES('pastday')"), QString());
        ASSERT_EQ(count("SELECT COUNT(*) FROM tblWritePermit"), 1);
    } else {
        qputenv("PGOPTIONS", "-c hotel.permit_pastday=on");
        // A plain connection told so passes the guard: the setting took.
        ASSERT_EQ(plainRun("INSERT INTO tblAudit(fldId, fldDetails, fldDate) VALUES(900, 'edge', '2026-12-16')"), QString());
        database().exec("DELETE FROM tblAudit WHERE fldId = 900");
    }
    {
        auto other = connectAgain();
        if (!lite)
            qunsetenv("PGOPTIONS");
        EXPECT_TRUE(refusedOnTheClosedDay(*other, 1));
        Transaction t(*other);
        EXPECT_TRUE(refusedOnTheClosedDay(*other, 2));
    }
    if (!lite)
        qunsetenv("PGOPTIONS");
    if (lite) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblWritePermit"), 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate = ?", {closed}), 0);
}

// A dated row sent while a close holds the date, by a save that did not
// hold it first: it waits for the close and is then refused, with the
// closed day's words, and nothing of it stays. On PostgreSQL a transaction
// that already wrote a row of its own is turned back at once as a lost race
// instead of waiting, so that it cannot hold a row the close waits for.
TEST_F(DayGuardEdges, AGuardedInsertWhileACloseHoldsTheDateWaitsAndIsThenRefused)
{
    const QDate next = today.addDays(1);
    const test::SaveDuringClose waited = test::saveWhileTheDayCloses(database(), settings(), today, [&](Database& db) {
        Transaction t(db);
        insertAuditRow(db, 501, today);
        t.commit();
    });
    EXPECT_TRUE(waited.failure.empty()) << waited.failure;
    EXPECT_TRUE(waited.waited);
    EXPECT_TRUE(waited.refused);
    EXPECT_EQ(waited.businessDate, next);
    EXPECT_EQ(waited.message, "A row of this save is dated a day that is already closed; the business date is "
                              "18-Dec-2026. Nothing was saved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldId = 501"), 0);

    // On the new day, a row of the closed one written outside a save waits
    // and is refused too.
    setBusinessDate(next);
    const test::SaveDuringClose alone = test::saveWhileTheDayCloses(
        database(), settings(), next, [&](Database& db) { insertAuditRow(db, 502, next); });
    EXPECT_TRUE(alone.waited);
    EXPECT_TRUE(alone.refused) << alone.failure;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldId = 502"), 0);

    if (database().backend() != Backend::PostgreSQL)
        return;  // SQLite's save waited at its start, for the close's write lock
    const QDate after = next.addDays(1);
    setBusinessDate(after);
    DbErrorKind kind = DbErrorKind::Other;
    const test::SaveDuringClose raced = test::saveWhileTheDayCloses(database(), settings(), after, [&](Database& db) {
        Transaction t(db);
        db.exec("INSERT INTO tblNumber(fldKey, fldLast) VALUES('edge', 1)");
        try {
            insertAuditRow(db, 503, after);
        } catch (const DbError& e) {
            kind = e.kind();
            throw;
        }
        t.commit();
    });
    EXPECT_FALSE(raced.waited);
    EXPECT_FALSE(raced.refused);
    EXPECT_EQ(kind, DbErrorKind::Retryable) << raced.failure;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNumber WHERE fldKey = 'edge'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldId = 503"), 0);
}
