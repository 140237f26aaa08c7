// How long a long list takes to read, lay out and write as PDF, and how much
// memory the process peaks at, for a row count given on the command line:
//
//   bench_report 10000 100000
//
// Each count runs in a child process of its own, so each peak is its own.
// The rows live in a temporary SQLite file; the template is the generic list
// with five columns and no page count (its pages go to the file one by one).

#include "common/db.h"
#include "common/report.h"
#include "common/reportlayout.h"
#include "common/reporttemplate.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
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

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int one(int rows)
{
    QTemporaryDir dir;
    ConnectionSettings c;
    c.backend = Backend::SQLite;
    c.sqlitePath = dir.filePath("bench.db");
    auto db = Database::open(c, "bench");
    db->exec("CREATE TABLE tBench (roomno INTEGER, guest TEXT, arrival TEXT, nights INTEGER, rent REAL)");
    {
        Transaction t(*db);
        db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO tBench SELECT 100 + i % 400, 'Guest number ' || i, "
                 "date('2024-01-01', '+' || (i % 300) || ' days'), i % 7 + 1, 1000 + (i % 97) * 12.5 FROM n",
                 {rows});
        t.commit();
    }
    const report::Template t = report::parseTemplate(QString::fromUtf8(kTemplate), "bench.rpt");
    const long before = peakKb();

    QElapsedTimer timer;
    timer.start();
    const RecordSet rs = db->query("SELECT * FROM tBench");
    const qint64 readMs = timer.elapsed();
    const long afterRead = peakKb();

    timer.restart();
    report::writeReportPdf(t, rs, {}, {}, QDateTime::currentDateTime(), dir.filePath("bench.pdf"), "Bench");
    const qint64 pdfMs = timer.elapsed();
    const long afterPdf = peakKb();

    timer.restart();
    const int pages = report::countPages(t, rs, {});
    const qint64 layoutMs = timer.elapsed();

    std::printf("%7d rows  %5d pages  read %5lld ms  layout %5lld ms  layout+PDF %6lld ms (%.2f x read)  "
                "peak: start %6ld KB, rows read %6ld KB, after PDF %6ld KB  PDF %lld KB\n",
                rows, pages, (long long)readMs, (long long)layoutMs, (long long)pdfMs,
                readMs > 0 ? double(pdfMs) / double(readMs) : 0.0, before, afterRead, afterPdf,
                (long long)(QFile(dir.filePath("bench.pdf")).size() / 1024));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--one")
        return one(args[1].toInt());
    if (args.isEmpty())
        args = {"10000", "100000"};
    for (const QString& a : args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(app.applicationFilePath(), {"--one", a});
        p.waitForFinished(-1);
    }
    return 0;
}
