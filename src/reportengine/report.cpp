#include "reportengine/report.h"

#include "core/globals.h"
#include "reportengine/reportexport.h"
#include "reportengine/reportschema.h"
#include "core/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace hotel::report {

namespace {

struct EngineState {
    ~EngineState()
    {
        // After the application object is gone the database driver may be too:
        // the connection is left to the process end rather than closed then.
        if (!QCoreApplication::instance())
            (void)own.release();
    }
    QString folder;
    std::unique_ptr<Database> own;
    QString ownKey;
    Database* override = nullptr;
};

EngineState& S()
{
    static EngineState s;
    return s;
}

QString settingsKey(const ConnectionSettings& c)
{
    return QStringList{backendName(c.backend), c.sqlitePath, c.host, QString::number(c.port), c.database, c.user,
                       c.schema}
        .join(QLatin1Char('\x1f'));
}

bool configured(const ConnectionSettings& c)
{
    return c.backend == Backend::SQLite ? !c.sqlitePath.isEmpty() : !c.host.isEmpty() && !c.database.isEmpty();
}

// A report's read that failed, as every way of reading one says it.
ReportError unreadable(const QString& report, const DbError& e)
{
    return ReportError(QStringLiteral("The report %1 cannot read its data: %2").arg(report, e.message()));
}

RecordSet readRows(Database& d, const QString& sql, const Params& params, const QString& what)
{
    if (sql.trimmed().isEmpty())
        return RecordSet();
    try {
        return d.query(sql, params);
    } catch (const DbError& e) {
        throw unreadable(what, e);
    }
}

}  // namespace

ReportRequest& ReportRequest::formula(const QString& name, const QString& value)
{
    formulas << Formula{name, value};
    return *this;
}

ReportRequest& ReportRequest::subReport(const QString& name, const QString& sel, const Params& p)
{
    subReports << SubReport{name, sel, p, {}};
    return *this;
}

// ---------------------------------------------------------------- folder

void setReportsFolder(const QString& folder) { S().folder = folder; }

QString reportsFolder()
{
    if (!S().folder.isEmpty())
        return S().folder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Reports");
}

QString templatePath(const QString& name)
{
    QString n = name.trimmed();
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.startsWith(QLatin1Char('.')))
        throw ReportError(QStringLiteral("'%1' is not the name of a report template.").arg(name));
    if (!n.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        n += QLatin1String(".rpt");
    const QDir dir(reportsFolder());
    if (dir.exists(n))
        return dir.filePath(n);
    // The forms spell some names with other letter cases than the files have.
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString& f : files)
        if (f.compare(n, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return dir.filePath(n);
}

// ---------------------------------------------------------------- connection

Database& reportDatabase()
{
    EngineState& s = S();
    if (s.override)
        return *s.override;
    const ConnectionSettings& c = G().ReportConnection;
    if (!configured(c)) {
        if (G().DbConnection)
            return *G().DbConnection;
        throw ReportError(QStringLiteral("No database connection is open for the report."));
    }
    const QString key = settingsKey(c);
    if (!s.own || s.ownKey != key || !s.own->raw().isOpen()) {
        s.own.reset();
        try {
            s.own = Database::open(c, QStringLiteral("report"));
        } catch (const DbError& e) {
            throw ReportError(QStringLiteral("The report engine cannot reach the database: %1").arg(e.message()));
        }
        s.ownKey = key;
        static QPointer<QCoreApplication> hooked;
        QCoreApplication* app = QCoreApplication::instance();
        if (app && hooked != app) {
            hooked = app;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { closeReportDatabase(); });
        }
    }
    if (G().DbConnection)
        s.own->setWorkstation(G().DbConnection->workstation());
    return *s.own;
}

void useReportDatabase(Database* db) { S().override = db; }

void closeReportDatabase()
{
    S().own.reset();
    S().ownKey.clear();
}

// ---------------------------------------------------------------- running

namespace {

// Everything a report is laid out from: its templates and rows, read once.
// The main report's rows are left to a read as they are laid out when the
// caller may stream them and the template allows it.
struct Prepared {
    Template main;
    bool streamed = false;
    QMap<QString, Template> subs;
    RecordSet rows;
    QString selection;     // the main report's, with its values
    Params params;
    QMap<QString, RecordSet> subRows;
    QMap<QString, Formulas> subFormulas;
    Formulas formulas;
    SubResolver resolve;
};

// `readMain` false: everything but the main report's rows, which the
// caller reads (its selection and values are in `selection` and `params`).
std::unique_ptr<Prepared> prepare(const ReportRequest& request, bool mayStream = false, bool readMain = true)
{
    auto p = std::make_unique<Prepared>();
    p->main = loadTemplate(templatePath(request.templateName));

    // Every sub-template the report reaches, by file name.
    QMap<QString, Template>& subs = p->subs;
    std::function<void(const Template&)> collect = [&](const Template& t) {
        for (const QString& name : t.subReports()) {
            const QString key = subReportKey(name);
            if (subs.contains(key))
                continue;
            subs.insert(key, loadTemplate(templatePath(name)));
            collect(subs[key]);
        }
    };
    collect(p->main);

    Database& d = reportDatabase();
    const bool own = request.selection.trimmed().isEmpty();
    p->selection = own ? p->main.query : request.selection;
    p->params = own ? Params{} : request.params;
    p->streamed = mayStream && streams(p->main);
    if (!p->streamed && readMain)
        p->rows = readRows(d, p->selection, p->params, p->main.name);

    for (auto it = subs.begin(); it != subs.end(); ++it) {
        const SubReport* given = nullptr;
        for (const SubReport& sr : request.subReports)
            if (subReportKey(sr.name) == it.key())
                given = &sr;
        const bool ownQuery = !given || given->selection.trimmed().isEmpty();
        p->subRows.insert(it.key(), readRows(d, ownQuery ? it->query : given->selection,
                                             ownQuery ? Params{} : given->params, it->name));
        if (given)
            p->subFormulas.insert(it.key(), given->formulas);
    }
    // The hotel's own header lines come first, so a caller's value of the same name wins.
    p->formulas = headerFormulas(d) + request.formulas;
    Prepared* raw = p.get();
    p->resolve = [raw](const QString& name) {
        const QString key = subReportKey(name);
        SubSource src;
        if (raw->subs.contains(key)) {
            src.tmpl = &raw->subs[key];
            src.rows = &raw->subRows[key];
            src.formulas = raw->subFormulas.value(key);
        }
        return src;
    };
    return p;
}

QString titleOf(const ReportRequest& request, const Template& t)
{
    if (!request.windowTitle.isEmpty())
        return request.windowTitle;
    return t.title.isEmpty() ? QFileInfo(t.name).completeBaseName() : t.title;
}

}  // namespace

ReportDocument render(const ReportRequest& request)
{
    const auto p = prepare(request);
    ReportDocument doc = layoutReport(p->main, p->rows, p->formulas, p->resolve);
    doc.title = titleOf(request, p->main);
    doc.sheetName = request.sheetName;
    return doc;
}

namespace {

// Rows handed from the thread that reads them to the thread that lays them
// out, a batch at a time, with a few batches in between at most: the reader
// waits rather than run ahead of the layout.
class RowPipe {
public:
    // `most`: the batches that may wait for the layout before the reader waits.
    explicit RowPipe(size_t most = 4) : m_most(most) {}
    // False once the other side has given up. Rows the layout is done with
    // come back here, to be freed by the thread that read them.
    bool put(QVector<QVariantList>&& batch)
    {
        std::vector<QVector<QVariantList>> done;
        std::unique_lock<std::mutex> l(m_lock);
        m_room.wait(l, [&] { return m_batches.size() < m_most || m_stopped; });
        done.swap(m_done);
        if (m_stopped)
            return false;
        m_batches.push_back(std::move(batch));
        m_ready.notify_one();
        l.unlock();
        return true;
    }
    void giveBack(QVector<QVariantList>&& rows)
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_done.push_back(std::move(rows));
    }
    void dropGivenBack()
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_done.clear();
    }
    // False at the end of the rows (or when the reader gave up).
    bool take(QVector<QVariantList>& batch)
    {
        std::unique_lock<std::mutex> l(m_lock);
        m_ready.wait(l, [&] { return !m_batches.empty() || m_closed || m_stopped; });
        if (m_batches.empty() || m_stopped)
            return false;
        batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_room.notify_one();
        return true;
    }
    void close()
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_closed = true;
        m_ready.notify_all();
    }
    void stop()
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_stopped = true;
        m_ready.notify_all();
        m_room.notify_all();
    }

private:
    size_t m_most;
    std::mutex m_lock;
    std::condition_variable m_ready, m_room;
    std::deque<QVector<QVariantList>> m_batches;
    std::vector<QVector<QVariantList>> m_done;
    bool m_closed = false, m_stopped = false;
};

// One pass over the main report's rows as the database reads them, laid out
// as they come: none is held longer than the layout needs it. A long report
// is laid out on a thread of its own once its first rows are in, so reading
// the next rows and laying out the last ones go on side by side (the
// connection stays with the thread that opened it). A short one never
// leaves the caller's thread.
void streamPass(const Prepared& p, const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount,
                int* pagesLaidOut = nullptr, progress::Task* task = nullptr)
{
    constexpr int kAlone = 2000;  // rows laid out on the caller's thread before the layout gets one of its own
    constexpr int kBatch = 256;
    StreamedLayout layout(p.main, p.formulas, p.resolve, printedAt, pages, table, pageCount);
    RowPipe pipe;
    std::thread worker;
    std::exception_ptr failed;
    QVector<QVariantList> batch;
    qint64 rows = 0;
    auto join = [&] {
        if (worker.joinable())
            worker.join();
    };
    try {
        if (!p.selection.trimmed().isEmpty()) {
            reportDatabase().forEach(
                p.selection, p.params,
                [&](const RowView& row) {
                    ++rows;
                    if (task && rows % 1000 == 0)
                        task->step(int(rows), QStringLiteral("%1 rows").arg(rows));
                    if (rows <= kAlone) {
                        layout.row(row.fields());
                        return true;
                    }
                    if (!worker.joinable()) {
                        layout.setRecycler([&](QVector<QVariantList>&& gone) { pipe.giveBack(std::move(gone)); });
                        worker = std::thread([&] {
                            try {
                                QVector<QVariantList> next;
                                while (pipe.take(next))
                                    for (QVariantList& r : next)
                                        layout.row(std::move(r));
                            } catch (...) {
                                failed = std::current_exception();
                                pipe.stop();
                            }
                        });
                    }
                    batch << row.fields();
                    if (batch.size() >= kBatch && !pipe.put(std::exchange(batch, {})))
                        return false;  // the layout failed: read no further
                    return true;
                },
                [&](const QStringList& columns) { layout.columns(columns); });
        }
        if (!batch.isEmpty())
            pipe.put(std::move(batch));
        pipe.close();
        join();
    } catch (const DbError& e) {
        pipe.stop();
        join();
        throw unreadable(p.main.name, e);
    } catch (...) {
        pipe.stop();
        join();
        throw;
    }
    layout.setRecycler({});
    pipe.dropGivenBack();
    if (failed)
        std::rethrow_exception(failed);
    layout.finish();
    if (pagesLaidOut)
        *pagesLaidOut = layout.pages();
}

// Counts pages and forgets them.
class PageCounter : public PageSink {
public:
    void page(ReportPage&&, int, int) override {}
};

// The writer of a report's table for a file destination.
std::unique_ptr<TableWriter> tableWriter(Destination destination, const QString& path, const QString& sheet)
{
    switch (destination) {
    case Destination::Workbook: return workbookWriter(path, sheet);
    case Destination::Workbook97: return workbook97Writer(path, sheet);
    default: return csvWriter(path);
    }
}

}  // namespace

void exportReport(const ReportRequest& request, Destination destination, const QString& path)
{
    if (path.trimmed().isEmpty())
        throw ReportError(QStringLiteral("The report %1 names no file to write.").arg(request.templateName));
    if (destination != Destination::Pdf && destination != Destination::Workbook
        && destination != Destination::Workbook97 && destination != Destination::Csv)
        throw ReportError(QStringLiteral("The report %1 cannot be written to a file that way.").arg(request.templateName));
    // A report laid out as its rows come reads them as it goes; another is
    // read whole first, as the layout needs all of its rows at once anyway.
    progress::Task task(QStringLiteral("Writing %1").arg(QFileInfo(path).fileName()));
    task.step(0, QStringLiteral("Reading the report's rows"));
    const auto p = prepare(request, true);
    const QString title = titleOf(request, p->main);
    const QString sheet = request.sheetName.isEmpty() ? title : request.sheetName;
    const QDateTime now = QDateTime::currentDateTime();
    if (!p->streamed) {
        task.step(0, QStringLiteral("%1 rows").arg(p->rows.rowCount()));
        if (destination == Destination::Pdf) {
            writeReportPdf(p->main, p->rows, p->formulas, p->resolve, now, path, title);
            return;
        }
        auto writer = tableWriter(destination, path, sheet);
        layoutReport(p->main, p->rows, p->formulas, p->resolve, now, nullptr, writer.get());
        writer->finish();
        return;
    }
    if (destination == Destination::Pdf) {
        // A page count shown as a field is filled in when the file is
        // complete; one that an expression reads takes a first pass that only counts.
        int count = 0;
        if (p->main.usesPageCount() && !pageCountInFieldsOnly(p->main)) {
            PageCounter counter;
            streamPass(*p, now, &counter, nullptr, 0, &count, &task);
        }
        PdfPageSink sink(path, p->main.pageSize, title);
        streamPass(*p, now, &sink, nullptr, count, nullptr, &task);
        sink.finish();
        return;
    }
    auto writer = tableWriter(destination, path, sheet);
    streamPass(*p, now, nullptr, writer.get(), 0, nullptr, &task);
    writer->finish();
}

// ---------------------------------------------------------------- paged

namespace {

// Hands each page to a function; stops the pass when it says so.
class EachPage : public PageSink {
public:
    struct Stop {};
    EachPage(std::function<bool(const ReportPage&, int, int)> f, int count) : m_f(std::move(f)), m_count(count) {}
    void page(ReportPage&& p, int number, int pageCount) override
    {
        if (!m_f(p, number, pageCount > 0 ? pageCount : m_count))
            throw Stop{};
    }

private:
    std::function<bool(const ReportPage&, int, int)> m_f;
    int m_count;
};

}  // namespace

namespace {

class WorkThread;

struct WorkSlot {
    std::once_flag made;
    WorkThread* thread = nullptr;
};
WorkSlot g_layoutSlot;

// A thread kept for the process that runs the tasks given it one at a time,
// in order; stopped (its tasks done) with the application object. Without
// one there is none (null) and everything stays on the caller's thread.
class WorkThread {
public:
    // The one the previews' reports are laid out on beside their reads: its
    // fonts (Qt keeps them per thread) stay loaded from one report to the next.
    static WorkThread* layout() { return live(g_layoutSlot, [] { stop(g_layoutSlot); }); }

    void run(std::function<void()> task)
    {
        {
            std::lock_guard<std::mutex> l(m_lock);
            if (!m_stopping) {
                m_tasks.push_back(std::move(task));
                m_ready.notify_one();
                return;
            }
        }
        // Stopped (the application is going): the caller runs it, so that
        // one waiting for it is not left waiting.
        task();
    }

private:
    static WorkThread* live(WorkSlot& slot, void (*stopAtExit)())
    {
        std::call_once(slot.made, [&] {
            if (!QCoreApplication::instance())
                return;
            // Kept to the process end: one the application object did not
            // stop is left to the exit.
            slot.thread = new WorkThread();
            qAddPostRoutine(stopAtExit);
        });
        return slot.thread && !slot.thread->m_stopping ? slot.thread : nullptr;
    }

    static void stop(WorkSlot& slot)
    {
        WorkThread* t = slot.thread;
        if (!t || t->m_stopping)
            return;
        {
            std::lock_guard<std::mutex> l(t->m_lock);
            t->m_stopping = true;
            t->m_ready.notify_one();
        }
        t->m_thread.join();
    }

    WorkThread() : m_thread([this] { loop(); }) {}

    void loop()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> l(m_lock);
                m_ready.wait(l, [&] { return !m_tasks.empty() || m_stopping; });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// The rows read to a layout on the layout thread: what the read hands it,
// and what the layout hands back (its first page, its end).
struct ReadFeed {
    RowPipe pipe{std::numeric_limits<size_t>::max()};  // the read never waits for the layout
    QStringList columns;  // set before the first batch is put
    std::mutex lock;
    std::condition_variable changed;
    std::optional<ReportPage> first;  // the first page as the layout handed it on
    bool done = false;
    bool failed = false;
    bool tookAll = false;  // the read ended well, every row handed on

    // Its pass stands (as far as the read knows): every row taken, laid out to the end.
    bool passTaken() const { return tookAll && !failed; }

    void waitDone()
    {
        std::unique_lock<std::mutex> l(lock);
        changed.wait(l, [&] { return done; });
    }
};

// Reads the main report's rows into `p.rows`. A report whose pages are
// counted as they are laid out is laid out on the layout thread as its rows
// come, so that the read and the layout go on side by side. Any other (a
// list counted from its rows among them) is read, and laid out, or counted,
// from its first page asked for.
//
// With `leaveGoing`, a read that ends well returns at once, the layout
// still going on the layout thread (its first page kept in the feed as it
// is handed on): the caller shows that page meanwhile, and waits for the
// rest (PagedReport::settle) before it touches the layout. Otherwise, or
// when the read fails, the layout thread is done with the layout before
// this returns, and nothing is returned.
std::shared_ptr<ReadFeed> readMainRows(Prepared& p, PagedLayout& layout, bool leaveGoing = false)
{
    Database& d = reportDatabase();
    WorkThread* thread = p.selection.trimmed().isEmpty() || !layout.laysOutAsRead() ? nullptr : WorkThread::layout();
    if (!thread) {
        p.rows = readRows(d, p.selection, p.params, p.main.name);
        return nullptr;
    }
    auto feed = std::make_shared<ReadFeed>();
    if (leaveGoing) {
        // Called on the layout thread; the feed outlives the layout's pass.
        ReadFeed* f = feed.get();
        layout.onFirstPage([f](const ReportPage& page) {
            std::lock_guard<std::mutex> l(f->lock);
            f->first = page;
            f->changed.notify_all();
        });
    }
    thread->run([feed, &layout] {
        bool failed = false;
        try {
            QVector<QVariantList> batch;
            bool begun = false;
            while (feed->pipe.take(batch)) {
                if (!begun) {
                    layout.readColumns(feed->columns);
                    begun = true;
                }
                for (QVariantList& row : batch)
                    layout.readRow(std::move(row));
                batch.clear();
            }
            if (begun)
                layout.readEnd();
            failed = !begun;
        } catch (...) {
            // Laid out again on the caller's thread, which shows the failure.
            failed = true;
            feed->pipe.stop();
        }
        std::lock_guard<std::mutex> l(feed->lock);
        feed->failed = failed;
        feed->done = true;
        feed->changed.notify_all();
    });
    // However the read ends, the layout thread has all it will get; unless
    // it is left going, it is done with the layout before this returns.
    struct Wait {
        ReadFeed& feed;
        bool leave = false;
        ~Wait()
        {
            feed.pipe.close();
            if (!leave)
                feed.waitDone();
        }
    };
    constexpr int kBatch = 64;
    constexpr int kFirstBatch = 16;
    qint64 handed = 0;
    std::exception_ptr unread;
    {
        Wait wait{*feed};
        QVector<QVariantList> batch;
        const Database::EachRow each = [&](const QStringList& columns, const QVariantList& row) {
            if (handed++ == 0)
                feed->columns = columns;
            batch << row;
            // The first rows go sooner: the layout begins on a few.
            if (batch.size() >= (handed <= kFirstBatch ? kFirstBatch : kBatch))
                feed->pipe.put(std::exchange(batch, {}));
        };
        try {
            p.rows = d.query(p.selection, p.params, each);
            if (!batch.isEmpty())
                feed->pipe.put(std::move(batch));
        } catch (...) {
            unread = std::current_exception();
            feed->pipe.stop();
        }
        wait.leave = leaveGoing && !unread;
    }
    feed->tookAll = !unread && handed == p.rows.rowCount();
    if (!unread) {
        if (leaveGoing)
            return feed;
        layout.endRead(feed->passTaken());
        return nullptr;
    }
    layout.endRead(false);
    try {
        std::rethrow_exception(unread);
    } catch (const DbError& e) {
        throw unreadable(p.main.name, e);
    }
}

}  // namespace

struct PagedReport::Impl {
    std::unique_ptr<Prepared> p;       // a report read for the screen
    std::unique_ptr<PagedLayout> layout;
    QDateTime printedAt;
    ReportDocument doc;                // its title and page; the pages, for one laid out already
    bool held = false;
    // The layout still going on the layout thread after the read, and its
    // first page once handed on: until it is settled, nothing but that page
    // is read of the layout.
    std::shared_ptr<ReadFeed> going;
    std::optional<ReportPage> first;

    // The first page of the layout still going, waited for; nullptr when
    // the layout ended without one (it is settled then).
    const ReportPage* firstGoing()
    {
        if (!first) {
            std::unique_lock<std::mutex> l(going->lock);
            going->changed.wait(l, [&] { return going->first || going->done; });
            if (going->first)
                first = std::move(going->first);
        }
        return first ? &*first : nullptr;
    }

    bool settle()
    {
        if (!going)
            return true;
        const std::shared_ptr<ReadFeed> feed = std::exchange(going, nullptr);
        feed->waitDone();
        first.reset();
        return layout->endRead(feed->passTaken());
    }

    // The layout and what was read for it, once no other thread lays out:
    // every use of them but the first page's while it goes comes this way.
    PagedLayout& laidOut()
    {
        settle();
        return *layout;
    }
    const Prepared& read()
    {
        settle();
        return *p;
    }
};

PagedReport::PagedReport() : d(std::make_unique<Impl>()) {}

PagedReport::~PagedReport()
{
    // The layout thread reads the template and the layout until it is done.
    if (d->going)
        d->going->waitDone();
}

bool PagedReport::settle() { return d->settle(); }

bool PagedReport::settleIfDone()
{
    if (!d->going)
        return true;
    {
        std::lock_guard<std::mutex> l(d->going->lock);
        if (!d->going->done)
            return true;
    }
    return d->settle();
}

std::shared_ptr<PagedReport> PagedReport::open(const ReportRequest& request, int cacheSize, bool forScreen)
{
    std::shared_ptr<PagedReport> r(new PagedReport());
    Impl& w = *r->d;
    w.p = prepare(request, false, false);
    w.printedAt = QDateTime::currentDateTime();
    w.doc.title = titleOf(request, w.p->main);
    w.doc.sheetName = request.sheetName;
    w.doc.templateName = w.p->main.name;
    w.doc.templateTitle = w.p->main.title;
    w.doc.pageSize = w.p->main.pageSize;
    w.doc.margins = w.p->main.margins;
    w.layout = std::make_unique<PagedLayout>(w.p->main, w.p->rows, w.p->formulas, w.p->resolve, w.printedAt,
                                             cacheSize);
    // A screen shows the first page while the layout goes on to the end.
    w.going = readMainRows(*w.p, *w.layout, forScreen);
    return r;
}

std::shared_ptr<PagedReport> PagedReport::of(ReportDocument doc)
{
    std::shared_ptr<PagedReport> r(new PagedReport());
    r->d->doc = std::move(doc);
    r->d->held = true;
    return r;
}

QString PagedReport::title() const { return d->doc.title; }
QString PagedReport::templateTitle() const { return d->doc.templateTitle; }
QString PagedReport::templateName() const { return d->doc.templateName; }
QSizeF PagedReport::pageSize() const { return d->doc.pageSize; }
QMarginsF PagedReport::margins() const { return d->doc.margins; }

const ReportPage* PagedReport::page(int index)
{
    if (d->held)
        return index >= 0 && index < d->doc.pageCount() ? &d->doc.pages[index] : nullptr;
    return d->laidOut().page(index);
}

// A layout still going is counting its pages as it lays them out: its
// first page shows with the count to come.
int PagedReport::pagesKnown() const
{
    if (d->held)
        return d->doc.pageCount();
    if (d->going)
        return d->first ? 1 : 0;
    return d->layout->pagesKnown();
}
bool PagedReport::complete() const { return d->held || (!d->going && d->layout->complete()); }
const ReportPage* PagedReport::pageBeforeCount(int index)
{
    if (d->held)
        return page(index);
    if (d->going && index == 0)
        if (const ReportPage* first = d->firstGoing())
            return first;
    return d->laidOut().pageBeforeCount(index);
}

bool PagedReport::countToCome() const { return !d->held && (d->going || d->layout->countToCome()); }

int PagedReport::pageCount()
{
    if (d->held)
        return d->doc.pageCount();
    PagedLayout& layout = d->laidOut();
    // A count taken as the pages are laid out is one pass to the end.
    if (layout.complete() || layout.countToCome())
        return layout.pageCount();
    // Page by page to the end, so that the count shows as it grows.
    progress::Task task(QStringLiteral("Laying out %1").arg(d->doc.title));
    int known = layout.pagesKnown();
    while (layout.page(known)) {
        ++known;
        if (known % 10 == 0)
            task.step(known, QStringLiteral("Page %1").arg(known));
    }
    return layout.pageCount();
}
int PagedReport::pagesHeld() const { return d->held ? d->doc.pageCount() : d->laidOut().pagesHeld(); }
int PagedReport::cacheSize() const { return d->held ? d->doc.pageCount() : d->layout->cacheSize(); }

QString PagedReport::pageText(int index)
{
    const ReportPage* p = page(index);
    return p ? report::pageText(*p, d->doc.margins) : QString();
}

QString PagedReport::text()
{
    QString out;
    eachPage([&](const ReportPage& p, int, int) {
        out += report::pageText(p, d->doc.margins) + QStringLiteral("\f\n");
        return true;
    });
    return out;
}

void PagedReport::eachPage(const std::function<bool(const ReportPage&, int, int)>& f)
{
    if (d->held) {
        for (int i = 0; i < d->doc.pageCount(); ++i)
            if (!f(d->doc.pages[i], i + 1, d->doc.pageCount()))
                return;
        return;
    }
    const Prepared& p = d->read();
    PagedLayout& layout = d->laidOut();
    // The count the layout knows already (counted, or the last page reached).
    const int count = p.main.usesPageCount() || layout.complete() ? layout.pageCount() : 0;
    progress::Task task(QStringLiteral("Writing %1").arg(d->doc.title), count);
    const auto counted = [&](const ReportPage& page, int number, int pages) {
        task.step(number, QStringLiteral("Page %1").arg(number));
        return f(page, number, pages);
    };
    EachPage sink(counted, count);
    try {
        layoutReport(p.main, p.rows, p.formulas, p.resolve, d->printedAt, &sink, nullptr,
                     p.main.usesPageCount() ? count : 0);
    } catch (const EachPage::Stop&) {
    }
}

ReportDocument PagedReport::document()
{
    if (d->held)
        return d->doc;
    const Prepared& p = d->read();
    ReportDocument doc = layoutReport(p.main, p.rows, p.formulas, p.resolve, d->printedAt);
    doc.title = d->doc.title;
    doc.sheetName = d->doc.sheetName;
    return doc;
}

void PagedReport::writePdf(const QString& path)
{
    if (d->held) {
        d->doc.writePdf(path);
        return;
    }
    PdfPageSink sink(path, d->doc.pageSize, d->doc.title.isEmpty() ? d->doc.templateName : d->doc.title);
    eachPage([&](const ReportPage& page, int number, int count) {
        ReportPage copy = page;
        sink.page(std::move(copy), number, count);
        return true;
    });
    sink.finish();
}

void PagedReport::writeWorkbook(const QString& path)
{
    if (d->held) {
        d->doc.writeWorkbook(path);
        return;
    }
    const Prepared& p = d->read();
    auto writer = workbookWriter(path, d->doc.sheetName.isEmpty() ? d->doc.title : d->doc.sheetName);
    layoutReport(p.main, p.rows, p.formulas, p.resolve, d->printedAt, nullptr, writer.get());
    writer->finish();
}

void PagedReport::writeCsv(const QString& path)
{
    if (d->held) {
        d->doc.writeCsv(path);
        return;
    }
    const Prepared& p = d->read();
    auto writer = csvWriter(path);
    layoutReport(p.main, p.rows, p.formulas, p.resolve, d->printedAt, nullptr, writer.get());
    writer->finish();
}

// ---------------------------------------------------------------- formula texts

QString formulaText(const QString& name, const QString& value)
{
    return name + QStringLiteral("='") + QString(value).replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
}

bool parseFormula(const QString& text, QString& name, QString& value)
{
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    name = text.left(eq).trimmed();
    if (name.isEmpty())
        return false;
    const QString rest = text.mid(eq + 1).trimmed();
    for (const QChar q : {QLatin1Char('\''), QLatin1Char('"')}) {
        if (rest.size() >= 2 && rest.startsWith(q) && rest.endsWith(q)) {
            value = rest.mid(1, rest.size() - 2).replace(QString(2, q), QString(q));
            return true;
        }
    }
    value = rest;
    return true;
}

QString subReportKey(const QString& name)
{
    QString n = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toLower();
    if (!n.endsWith(QLatin1String(".rpt")))
        n += QLatin1String(".rpt");
    return n;
}

}  // namespace hotel::report
