/*
 * Turns a report request into a laid-out document or a file. Both routes first prepare the
 * request: the template and the sub-templates it reaches are loaded, their rows are read, and the
 * formulas are put together; the layout then works from that copy alone. The report database is
 * chosen at each preparation and its own connection is kept between reports. Database errors on
 * these paths are passed on as ReportError.
 */
#include "report.h"

#include "globals.h"
#include "reportexport.h"
#include "reportschema.h"

#include <QCoreApplication>
#include <QDir>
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
    // The settings key that `own` was opened with; a different key makes reportDatabase reopen.
    QString ownKey;
    // Borrowed, not owned; while set it goes before the other connections.
    Database* override = nullptr;
};

EngineState& S()
{
    static EngineState s;
    return s;
}

QString settingsKey(const ConnectionSettings& c)
{
    // The separator keeps neighbouring fields apart: without it "ab" + "c" and "a" + "bc" would
    // give the same key.
    return QStringList{backendName(c.backend), c.sqlitePath, c.host, QString::number(c.port), c.database, c.user,
                       c.schema}
        .join(QLatin1Char('\x1f'));
}

bool configured(const ConnectionSettings& c)
{
    // SQLite needs a file path, other backends both a host and a database name.
    return c.backend == Backend::SQLite ? !c.sqlitePath.isEmpty() : !c.host.isEmpty() && !c.database.isEmpty();
}

RecordSet readRows(Database& d, const QString& sql, const Params& params, const QString& what)
{
    // A template without a query is allowed; it is laid out with no rows.
    if (sql.trimmed().isEmpty())
        return RecordSet();
    try {
        return d.query(sql, params);
    } catch (const DbError& e) {
        throw ReportError(QStringLiteral("The report %1 cannot read its data: %2").arg(what, e.message()));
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
    // A slash, a backslash or a leading dot is refused, so the name can only mean a file directly
    // in the reports folder.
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
    // No file matched in any spelling; the path is returned all the same and the caller's load has
    // to deal with it.
    return dir.filePath(n);
}

// ---------------------------------------------------------------- connection

Database& reportDatabase()
{
    // The override comes first, then the connection of the report settings, and the program's own
    // one only when those settings are incomplete.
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
    // The connection is reused until the settings change or it is found closed. The old one is
    // dropped before the new one opens, so a failed open leaves none behind.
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
        // One hook per application object: the connection is closed before the application ends,
        // and reopening does not add a second hook.
        if (app && hooked != app) {
            hooked = app;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { closeReportDatabase(); });
        }
    }
    // Repeated at each call, since the program's workstation may have changed while the report
    // connection stayed open.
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
struct Prepared {
    Template main;
    QMap<QString, Template> subs;
    RecordSet rows;
    QMap<QString, RecordSet> subRows;
    QMap<QString, Formulas> subFormulas;
    Formulas formulas;
    SubResolver resolve;
};

std::unique_ptr<Prepared> prepare(const ReportRequest& request)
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
            // Entered in the map before its own sub-reports are followed; two templates that name
            // each other would otherwise recurse without end.
            subs.insert(key, loadTemplate(templatePath(name)));
            collect(subs[key]);
        }
    };
    collect(p->main);

    Database& d = reportDatabase();
    // A blank selection means the template's own query, which then runs without the request's
    // parameters, as those belong to the caller's text.
    const bool own = request.selection.trimmed().isEmpty();
    p->rows = readRows(d, own ? p->main.query : request.selection, own ? Params{} : request.params, p->main.name);

    for (auto it = subs.begin(); it != subs.end(); ++it) {
        const SubReport* given = nullptr;
        // The loop runs to the end, so of two entries with the same key the later one counts.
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
    // The resolver keeps a plain pointer into this heap object. Returning the unique_ptr does not
    // move the object, but the resolver must not be used after it is gone.
    Prepared* raw = p.get();
    p->resolve = [raw](const QString& name) {
        const QString key = subReportKey(name);
        // For an unknown name the source stays empty, and the layout prints nothing there.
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
    // The caller's window title wins, then the template's title, then the template's file name
    // without its extension.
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
    return doc;
}

void exportReport(const ReportRequest& request, Destination destination, const QString& path)
{
    if (path.trimmed().isEmpty())
        throw ReportError(QStringLiteral("The report %1 names no file to write.").arg(request.templateName));
    const auto p = prepare(request);
    const QString title = titleOf(request, p->main);
    // Taken once and handed to the layout, so the whole file shows one print time.
    const QDateTime now = QDateTime::currentDateTime();
    switch (destination) {
    case Destination::Pdf:
        writeReportPdf(p->main, p->rows, p->formulas, p->resolve, now, path, title);
        return;
    case Destination::Workbook:
    case Destination::Csv: {
        auto writer = destination == Destination::Workbook ? workbookWriter(path, title) : csvWriter(path);
        layoutReport(p->main, p->rows, p->formulas, p->resolve, now, nullptr, writer.get());
        // The layout only feeds the writer; finish completes the file and must come after it.
        writer->finish();
        return;
    }
    default:
        throw ReportError(QStringLiteral("The report %1 cannot be written to a file that way.").arg(request.templateName));
    }
}

// ---------------------------------------------------------------- formula texts

QString formulaText(const QString& name, const QString& value)
{
    // Apostrophes are doubled so that parseFormula can undo it: Guest with O'Brien becomes
    // Guest='O''Brien'.
    return name + QStringLiteral("='") + QString(value).replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
}

bool parseFormula(const QString& text, QString& name, QString& value)
{
    const int eq = text.indexOf(QLatin1Char('='));
    // Covers both a missing "=" and one with no name before it.
    if (eq <= 0)
        return false;
    name = text.left(eq).trimmed();
    if (name.isEmpty())
        return false;
    const QString rest = text.mid(eq + 1).trimmed();
    for (const QChar q : {QLatin1Char('\''), QLatin1Char('"')}) {
        // The value must open and close with the same quote; doubled quotes inside become single,
        // so 'O''Brien' gives O'Brien. The size test keeps a lone quote from counting as both
        // ends.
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
    // Folder, letter case and a missing extension do not matter: "Sub\Bill" and "bill.rpt" both
    // give "bill.rpt".
    QString n = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toLower();
    if (!n.endsWith(QLatin1String(".rpt")))
        n += QLatin1String(".rpt");
    return n;
}

}  // namespace hotel::report
