// The generated hotel's benchmark: generates a hotel (or takes the one a
// previous run left), then times every main screen, save, the day close and
// the reports against their floors, on the same connection in the same run,
// and prints a table of statements, times and ratios.
//
//   bench_hotel [--postgres] [--file hotel.db] [--rooms 500] [--days 365] [--seed 1]
//               [--runs 5] [--generate-only] [--no-generate] [--only name]
//
// SQLite: the file given (default: a temporary one). PostgreSQL: the server
// that HOTEL_TEST_PG_HOST, _PORT, _DATABASE and _USER name (scripts/bench.sh
// starts one on loopback). --no-generate measures the hotel already there.
// A save runs inside a transaction that is rolled back after it, so every
// run starts from the same hotel.

#include "hotelgen.h"
#include "ops.h"

#include "common/db.h"
#include "common/forms.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/password.h"
#include "common/report.h"
#include "common/rows.h"
#include "common/schema.h"
#include "common/ui.h"
#include "shell/login.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/windows/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace hotel;
using namespace hotel::bench;

namespace {

const QString kPassword = QStringLiteral("bench-password");

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Timed {
    double ms = 0;
    qint64 statements = 0;
};

// The median of `runs` runs of `body`; a writing body runs in a transaction
// rolled back after it, with `prepare` (untimed) first.
Timed measure(Database& db, int runs, bool writes, const std::function<void()>& prepare,
              const std::function<void()>& body, const std::function<void()>& after)
{
    std::vector<double> times;
    qint64 statements = 0;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<Transaction> t;
        if (writes)
            t = std::make_unique<Transaction>(db);
        if (prepare)
            prepare();
        const qint64 before = db.statementCount();
        QElapsedTimer timer;
        timer.start();
        body();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        statements = db.statementCount() - before;
        t.reset();  // rolled back
        after();    // and the program's values as they were (a day close moves the date)
    }
    return {median(times), statements};
}

void printRow(const QString& name, qint64 statements, double ms, double floorMs, const QString& goal)
{
    const double ratio = floorMs > 0 ? ms / floorMs : 0;
    std::printf("| %-28s | %10lld | %10.2f | %10.2f | %8.1f | %-18s |\n", qPrintable(name), (long long)statements, ms,
                floorMs, ratio, qPrintable(goal));
    std::fflush(stdout);
}

void addBenchUser(Database& db)
{
    db.exec(QStringLiteral("DELETE FROM tblUser WHERE user_id = 'FRONT'"));
    insertRow(db, QStringLiteral("tblUser"),
              Row{{"user_id", QStringLiteral("FRONT")},
                  {"password", hashPassword(kPassword)},
                  {"status", QStringLiteral("Administrator")},
                  {"p", QStringLiteral("1")},
                  {"user_name", QStringLiteral("Front Desk")},
                  {"department", QStringLiteral("Front Office")}});
}

// The start to the login window and the login with its menu gating, which
// the statement-count tests leave to the shell's own suite.
void measureStartAndLogin(Database& db, const ConnectionSettings& settings, int runs)
{
    std::vector<double> start, startFloor, login, loginFloor;
    qint64 startStatements = 0, loginStatements = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            std::unique_ptr<Database> other = shell::openDatabase(settings);
            shell::readBusinessDate(*other);
            G().DbConnection = other.get();
            form<frmLoginServiceIP>();
            startStatements = other->statementCount();
            forms::unloadAll();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            G().DbConnection = &db;
        }
        start.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        {
            auto other = Database::open(settings, QStringLiteral("floor"));
            other->query(QStringLiteral("SELECT SDATE FROM tblDate"));
        }
        startFloor.push_back(double(timer.nsecsElapsed()) / 1e6);

        const qint64 before = db.statementCount();
        timer.restart();
        login::checkPassword(db, QStringLiteral("FRONT"), kPassword);
        {
            frmMDIHotel main;
            main.endProgram = [] {};
            main.MDIForm_Load();
            loginStatements = db.statementCount() - before;
        }
        forms::unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        login.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const RecordSet row = db.query(QStringLiteral("SELECT * FROM tblUser WHERE user_id = ?"), {QStringLiteral("FRONT")});
        verifyPassword(kPassword, row.text(QStringLiteral("password")));
        loginFloor.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    printRow(QStringLiteral("start to login window"), startStatements, median(start), median(startFloor),
             QStringLiteral("under 1 s"));
    printRow(QStringLiteral("login and menu gating"), loginStatements, median(login), median(loginFloor), {});
}

// The PostgreSQL plans of the lookups the screens, saves and reports make on
// the large tables. A statement with bound values cannot be explained
// through the driver (PostgreSQL prepares no EXPLAIN), so the values, the
// generated hotel's own numbers and dates, stand in the text.
void explainLookups(Database& db, const GeneratedHotel& h)
{
    const QString room = QString::number(h.longStayRoom);
    const QString rcard = variantText(db.scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"),
                                                {h.longStayRoom}));
    const QString day = h.size.businessDate().addDays(-1).toString(Qt::ISODate);
    const QString today = h.size.businessDate().toString(QStringLiteral("yyyyMMdd"));
    const std::vector<std::pair<QString, QString>> lookups = {
        {"stay in house of a room", "SELECT * FROM Master WHERE gust = 1 AND roomno = " + room},
        {"card numbers of the day", "SELECT MAX(rcard) FROM Master WHERE rcard LIKE '" + today + "%'"},
        {"guest numbers", "SELECT MAX(NewRegNo) FROM MasterSub"},
        {"folio lines of a card", "SELECT * FROM s1 WHERE billno = '" + rcard + "' ORDER BY itemid"},
        {"open lines of a room", "SELECT * FROM s1 WHERE close = 0 AND roomno = " + room},
        {"open lines of the hotel", "SELECT roomno, SUM(ammount) FROM s1 WHERE close = 0 GROUP BY roomno"},
        {"lines of a day", "SELECT * FROM s1 WHERE date = '" + day + "' AND scode = 'SR001'"},
        {"city rows of an account", "SELECT * FROM city WHERE AC_NO = 'C00001' AND DATE >= '" + day + "'"},
        {"sales lines of a bill", "SELECT * FROM sales WHERE kotno = 12"},
        {"receipts of a day", "SELECT * FROM tblMoneyReceipt WHERE date = '" + day + "'"},
    };
    std::printf("\nPlans (PostgreSQL), the scans of each:\n");
    for (const char* t : {"Master", "MasterSub", "s1", "city", "sales", "tblMoneyReceipt", "rlist"})
        db.exec(QStringLiteral("ANALYZE ") + QLatin1String(t));
    for (const auto& [what, sql] : lookups) {
        const RecordSet plan = db.query(QStringLiteral("EXPLAIN ") + sql);
        QStringList scans;
        for (int r = 0; r < plan.rowCount(); ++r) {
            const QString line = variantText(plan.at(r, 0)).trimmed().remove(QStringLiteral("->  "));
            if (line.contains(QLatin1String("Scan")))
                scans << line.left(line.indexOf(QLatin1String("  (")));
        }
        std::printf("  %-26s %s\n", qPrintable(what), qPrintable(scans.join(QStringLiteral("; "))));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QStringList args = app.arguments().mid(1);
    bool postgres = false, generate = true, measureOps = true;
    QString file, only;
    HotelSize size;
    int runs = 5;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--postgres")
            postgres = true;
        else if (a == "--no-generate")
            generate = false;
        else if (a == "--generate-only")
            measureOps = false;
        else if (a == "--only" && !next.isEmpty())
            only = args[++i];
        else if (a == "--file" && !next.isEmpty())
            file = args[++i];
        else if (a == "--rooms" && !next.isEmpty())
            size.rooms = qBound(4, args[++i].toInt(), 5000);
        else if (a == "--days" && !next.isEmpty())
            size.days = qBound(2, args[++i].toInt(), 3650);
        else if (a == "--seed" && !next.isEmpty())
            size.seed = args[++i].toULongLong();
        else if (a == "--runs" && !next.isEmpty())
            runs = qBound(1, args[++i].toInt(), 100);
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    QTemporaryDir temporary;
    if (file.isEmpty())
        file = QDir(temporary.path()).filePath("hotel.db");
    const ConnectionSettings settings = benchConnection(postgres, file, qEnvironmentVariable("HOTEL_TEST_PG_DATABASE", "hotel_bench"));

    shell::registerAll();
    ui::ScriptedPrompter prompts;
    ui::setPrompter(&prompts);
    auto db = Database::open(settings, QStringLiteral("bench"));
    schema::upgrade(*db);

    std::printf("%s, %d rooms, %d days, seed %llu\n", postgres ? "PostgreSQL (loopback)" : "SQLite", size.rooms,
                size.days, (unsigned long long)size.seed);
    GeneratedHotel hotel;
    if (generate) {
        clearHotel(*db);
        QElapsedTimer all;
        all.start();
        hotel = generateHotel(*db, size, [](const TableFill& f) {
            std::printf("  generated %-18s %9lld rows  %8lld ms\n", qPrintable(f.table), (long long)f.rows,
                        (long long)f.ms);
            std::fflush(stdout);
        });
        addBenchUser(*db);
        std::printf("  generated in %.1f s: %lld stays, %lld folio lines\n", all.elapsed() / 1000.0,
                    (long long)hotel.stays, (long long)hotel.folioLines);
    } else {
        hotel = describeHotel(*db, size);
    }
    if (!measureOps)
        return 0;
    if (hotel.inHouseRooms.isEmpty() || hotel.vacantRooms.isEmpty()) {
        std::fprintf(stderr, "the hotel has no room in house or none free\n");
        return 1;
    }
    prepareProgramValues(*db, hotel);
    report::useReportDatabase(db.get());
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    report::setPrintHandler([](const report::ReportDocument&) { return true; });

    std::printf("\n| %-28s | %10s | %10s | %10s | %8s | %-18s |\n", "operation", "statements", "time ms", "floor ms",
                "ratio", "goal");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", QByteArray(30, '-').constData(), QByteArray(12, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(12, '-').constData(), QByteArray(10, '-').constData(),
                QByteArray(20, '-').constData());
    if (only.isEmpty())
        measureStartAndLogin(*db, settings, runs);
    Operations ops(*db, hotel);
    for (const Operation& o : operationTable()) {
        if (!only.isEmpty() && !o.name.contains(only))
            continue;
        const auto prepare = o.prepare ? std::function<void()>([&] { o.prepare(ops); }) : std::function<void()>();
        try {
            const auto reset = [&] { prepareProgramValues(*db, hotel); };
            const Timed run = measure(*db, runs, o.writes, prepare, [&] { o.run(ops); }, reset);
            const Timed floor = measure(*db, runs, o.writes, prepare, [&] { o.floor(ops); }, reset);
            printRow(o.name, run.statements, run.ms, floor.ms, o.goal);
        } catch (const std::exception& e) {
            std::printf("| %-28s | failed: %s\n", qPrintable(o.name), e.what());
        }
    }
    if (postgres && (only.isEmpty() || only == QLatin1String("plans")))
        explainLookups(*db, hotel);
    report::closePreviews();
    forms::unloadAll();
    report::useReportDatabase(nullptr);
    G().DbConnection = nullptr;
    return 0;
}
