// How long a long list takes to read, lay out and write as PDF, and how much
// memory the process peaks at, for row counts given on the command line:
//
//   bench_report [--postgres] [--stages read,layout,...] 10000 100000
//
// The rows live in a temporary SQLite file, or with --postgres in a table of
// the server that HOTEL_TEST_PG_HOST, _PORT, _DATABASE and _USER name (as
// scripts/test.sh sets them; scripts/bench.sh starts a server of its own).
// The template is the generic list with five columns and no page count.
//
// Each stage runs in a child process of its own, so each peak is its own:
//   read      the selection read whole into a RecordSet
//   stream    the selection read row by row (Database::forEach), nothing kept
//   layout    read whole, then laid out with nothing kept (countPages)
//   pdf-held  read whole, then laid out and written as PDF (writeReportPdf)
//   write     the PDF writer alone: pages laid out and held, then timed writing them
//   export    the PDF destination of the engine, from the request to the file
//   workbook  the workbook destination of the engine, from the request to the file
//   preview   the preview destination: when its first page shows, then paged
//             to the last page (laid out as they are reached, a few kept)
// "base" is the process before the stage (connection open, fonts loaded),
// "peak" the most it held during the stage.

#include "core/db.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "desktop/reportpreview.h"
#include "reportengine/reporttemplate.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

using namespace hotel;

namespace {

const char* kTemplate = R"T(title "Bench"
page A4 portrait
margins 12 10 12 10
font "DejaVu Sans" 8
band page-header
  captions
  line
band detail
  column roomno "Room" w=15
  column guest "Guest" w=60
  column arrival "Arrival" w=25
  column nights "Nights" w=15 align=right
  column rent "Rent" w=30 align=right format="#,##,##,##0.00" sum
band report-footer
  totals "Total"
band page-footer
  text "Page {PageNumber}" align=right
)T";

const QStringList kStages = {"read", "stream", "layout", "pdf-held", "write", "export", "workbook", "preview"};

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// CPU time of the process so far (all its threads), ms: what the work cost,
// whatever else the machine was doing meanwhile.
qint64 cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (qint64(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1000 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
}

long currentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

ConnectionSettings connection(bool postgres, const QString& folder)
{
    ConnectionSettings c;
    if (!postgres) {
        c.backend = Backend::SQLite;
        c.sqlitePath = QDir(folder).filePath("bench.db");
        return c;
    }
    c.backend = Backend::PostgreSQL;
    c.host = qEnvironmentVariable("HOTEL_TEST_PG_HOST", "127.0.0.1");
    c.port = qEnvironmentVariableIntValue("HOTEL_TEST_PG_PORT");
    c.database = qEnvironmentVariable("HOTEL_TEST_PG_DATABASE", "hotel_test");
    c.user = qEnvironmentVariable("HOTEL_TEST_PG_USER");
    c.statementTimeoutSeconds = 0;
    return c;
}

QString tableOf(int rows) { return QStringLiteral("tBench%1").arg(rows); }

void fill(Database& db, int rows)
{
    const QString t = tableOf(rows);
    db.exec("DROP TABLE IF EXISTS " + t);
    Transaction tx(db);
    if (db.backend() == Backend::SQLite) {
        db.exec("CREATE TABLE " + t + " (roomno INTEGER, guest TEXT, arrival TEXT, nights INTEGER, rent REAL)");
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO " + t + " SELECT 100 + i % 400, 'Guest number ' || i, "
                "date('2024-01-01', '+' || (i % 300) || ' days'), i % 7 + 1, 1000 + (i % 97) * 12.5 FROM n",
                {rows});
    } else {
        db.exec("CREATE TABLE " + t + " (roomno INTEGER, guest TEXT, arrival DATE, nights INTEGER, rent NUMERIC(19,4))");
        db.exec("INSERT INTO " + t + " SELECT 100 + i % 400, 'Guest number ' || i, "
                "DATE '2024-01-01' + (i % 300), i % 7 + 1, 1000 + (i % 97) * 12.5 FROM generate_series(1, ?) AS n(i)",
                {rows});
    }
    tx.commit();
}

QString selection(int rows) { return "SELECT * FROM " + tableOf(rows); }

struct Result {
    qint64 ms = 0;
    qint64 cpu = 0;   // ms of CPU over all threads
    qint64 firstMs = -1;  // preview: when the first page showed
    int pages = 0;
};

Result runStage(const QString& stage, Database& db, int rows, const QString& folder)
{
    Result res;
    QElapsedTimer timer;
    const QString sql = selection(rows);
    const report::Template t = report::loadTemplate(QDir(folder).filePath("rptBench.rpt"));
    report::ReportRequest request;
    request.templateName = "rptBench.rpt";
    request.selection = sql;
    request.throwOnError = true;
    const qint64 cpu0 = cpuMs();
    timer.start();
    if (stage == "read") {
        const RecordSet rs = db.query(sql);
        res.pages = rs.rowCount();
    } else if (stage == "stream") {
        qint64 seen = 0;
        db.forEach(sql, {}, [&](const RowView& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                seen += row.field(c).isNull() ? 0 : 1;
            return true;
        });
        res.pages = int(seen / 5);
    } else if (stage == "layout") {
        const RecordSet rs = db.query(sql);
        res.pages = report::countPages(t, rs, {});
    } else if (stage == "pdf-held") {
        const RecordSet rs = db.query(sql);
        report::writeReportPdf(t, rs, {}, {}, QDateTime::currentDateTime(), QDir(folder).filePath("held.pdf"), "Bench");
    } else if (stage == "write") {
        // The PDF writer alone: pages laid out and held first, then written.
        const RecordSet rs = db.query(sql);
        const report::ReportDocument doc = report::layoutReport(t, rs, {});
        const qint64 cpuLaid = cpuMs();
        timer.restart();
        doc.writePdf(QDir(folder).filePath("write.pdf"));
        res.ms = timer.elapsed();
        res.cpu = cpuMs() - cpuLaid;
        res.pages = doc.pageCount();
        return res;
    } else if (stage == "export") {
        report::exportReport(request, report::Destination::Pdf, QDir(folder).filePath("export.pdf"));
    } else if (stage == "workbook") {
        report::exportReport(request, report::Destination::Workbook, QDir(folder).filePath("export.xlsx"));
    } else if (stage == "preview") {
        // The first page shows while the rest is still being laid out: the
        // preview's page count then is still short of the whole.
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (res.firstMs < 0 && !report::openPreviews().isEmpty()) {
                res.firstMs = timer.elapsed();
                probe.stop();
            }
        });
        probe.start();
        request.destination = report::Destination::Preview;
        report::run(request);
        if (res.firstMs < 0)
            res.firstMs = timer.elapsed();
        if (!report::openPreviews().isEmpty()) {
            report::frmReportPreview* p = report::openPreviews().first();
            p->cmdLast_Click();
            res.pages = p->pageCount();
        }
    }
    res.ms = timer.elapsed();
    res.cpu = cpuMs() - cpu0;
    return res;
}

int child(const QString& stage, int rows, bool postgres, const QString& folder)
{
    // The offscreen platform's notes about window hints are no measurement.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    auto db = Database::open(connection(postgres, folder), "bench");
    G().DbConnection = db.get();
    report::setReportsFolder(folder);
    report::useReportDatabase(db.get());
    {
        // Fonts and the driver loaded before the base is taken.
        report::ReportRequest warm;
        warm.templateName = "rptBench.rpt";
        warm.selection = "SELECT * FROM " + tableOf(rows) + " WHERE roomno < 0";
        warm.throwOnError = true;
        report::exportReport(warm, report::Destination::Pdf, QDir(folder).filePath("warm.pdf"));
    }
    const long base = currentKb();
    const Result r = runStage(stage, *db, rows, folder);
    const long peak = peakKb();
    QString first = r.firstMs >= 0 ? QStringLiteral("first page %1 ms").arg(r.firstMs) : QString();
    std::printf("  %-8s %7d rows  %6lld ms (cpu %6lld ms)  base %7ld KB  peak %7ld KB  (+%ld KB)  %s\n",
                qPrintable(stage), rows, (long long)r.ms, (long long)r.cpu, base, peak, qMax(0L, peak - base),
                qPrintable(first));
    std::fflush(stdout);
    report::closePreviews();
    G().DbConnection = nullptr;
    report::useReportDatabase(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool postgres = false;
    QStringList stages = kStages;
    QString folder;
    QString stage;
    for (int i = 0; i < args.size();) {
        if (args[i] == "--postgres") {
            postgres = true;
            args.removeAt(i);
        } else if (args[i] == "--stages" && i + 1 < args.size()) {
            stages = args[i + 1].split(',');
            args.remove(i, 2);
        } else if (args[i] == "--dir" && i + 1 < args.size()) {
            folder = args[i + 1];
            args.remove(i, 2);
        } else if (args[i] == "--child" && i + 2 < args.size()) {
            stage = args[i + 1];
            folder = args[i + 2];
            args.remove(i, 3);
        } else {
            ++i;
        }
    }
    if (!stage.isEmpty())
        return child(stage, args.value(0).toInt(), postgres, folder);
    if (args.isEmpty())
        args = {"10000", "100000"};

    // --dir keeps the data (and the PDFs) in a folder of one's own, for a profiler
    // run of one stage: bench_report --dir /tmp/b --child export /tmp/b 100000
    QTemporaryDir temporary;
    const QDir dir(folder.isEmpty() ? temporary.path() : folder);
    {
        QFile f(dir.filePath("rptBench.rpt"));
        f.open(QIODevice::WriteOnly);
        f.write(kTemplate);
    }
    std::printf("%s\n", postgres ? "PostgreSQL" : "SQLite");
    std::fflush(stdout);
    for (const QString& a : args) {
        {
            auto db = Database::open(connection(postgres, dir.path()), "fill");
            fill(*db, a.toInt());
        }
        for (const QString& s : stages) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList childArgs = {"--child", s, dir.path(), a};
            if (postgres)
                childArgs.prepend("--postgres");
            p.start(app.applicationFilePath(), childArgs);
            p.waitForFinished(-1);
        }
        if (postgres && folder.isEmpty()) {
            auto db = Database::open(connection(postgres, dir.path()), "drop");
            db->exec("DROP TABLE IF EXISTS " + tableOf(a.toInt()));
        }
    }
    return 0;
}
