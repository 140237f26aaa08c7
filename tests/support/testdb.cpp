#include "testdb.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "support/pastdaypermits.h"
#include "core/password.h"
#include "reportengine/report.h"
#include "core/schema.h"
#include "shell/schemas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>

namespace hotel::test {

Backend backendUnderTest()
{
    const QString b = QProcessEnvironment::systemEnvironment().value(QStringLiteral("HOTEL_TEST_BACKEND"));
    return b.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0 ? Backend::PostgreSQL : Backend::SQLite;
}

namespace {

// The past-day permits opened in the running test that the permits' table
// does not declare.
QStringList& undeclaredPermits()
{
    static QStringList permits;
    return permits;
}

ConnectionSettings serverSettings()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    ConnectionSettings s;
    s.backend = Backend::PostgreSQL;
    s.host = env.value(QStringLiteral("HOTEL_TEST_PG_HOST"), QStringLiteral("127.0.0.1"));
    s.port = env.value(QStringLiteral("HOTEL_TEST_PG_PORT"), QStringLiteral("5432")).toInt();
    s.database = env.value(QStringLiteral("HOTEL_TEST_PG_DATABASE"), QStringLiteral("hotel_test"));
    s.user = env.value(QStringLiteral("HOTEL_TEST_PG_USER"), QStringLiteral("postgres"));
    return s;
}

// The fixture's own connections to the server (the one that creates and
// drops the tests' databases, the template's): the program's time-out for a
// statement is a workstation's, and on a loaded machine a database's copy may
// take longer than it without anything being wrong.
ConnectionSettings fixtureSettings()
{
    ConnectionSettings s = serverSettings();
    s.statementTimeoutSeconds = 0;
    return s;
}

// The names of this run's databases and schemas. The process id alone is
// taken again by a later program on the same server (the sanitized run after
// the checked one), which would meet a database an earlier one could not drop.
QString runKey()
{
    static const QString key = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(
        QString::number(QRandomGenerator::system()->bounded(36 * 36 * 36 * 36), 36));
    return key;
}

// The tables as the upgrade creates them, made once per run.
struct Templates {
    QTemporaryDir sqliteDir;
    QString sqliteFile;                 // empty until made
    std::unique_ptr<Database> server;   // creates and drops the tests' databases
    QString serverTemplate;             // empty until made
    bool serverCreatesDatabases = true; // false: the role may not; a schema per test instead
};

Templates& T()
{
    static Templates t;
    return t;
}

QString sqliteTemplate()
{
    Templates& t = T();
    if (t.sqliteFile.isEmpty()) {
        ConnectionSettings s;
        s.backend = Backend::SQLite;
        s.sqlitePath = t.sqliteDir.filePath(QStringLiteral("template.db"));
        {
            auto db = Database::open(s, QStringLiteral("test-template"));
            schema::upgrade(*db);
        }  // closed: the file alone holds every table
        t.sqliteFile = s.sqlitePath;
    }
    return t.sqliteFile;
}

Database& server()
{
    Templates& t = T();
    if (!t.server)
        t.server = Database::open(fixtureSettings(), QStringLiteral("test-server"));
    return *t.server;
}

// Makes the run's template database once, unless the test role may not
// create databases.
void makeServerTemplate()
{
    Templates& t = T();
    if (!t.serverTemplate.isEmpty() || !t.serverCreatesDatabases)
        return;
    const QString name = serverSettings().database + QStringLiteral("_tmpl_") + runKey();
    try {
        server().exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        server().exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    } catch (const DbError&) {
        t.serverCreatesDatabases = false;
        return;
    }
    ConnectionSettings s = fixtureSettings();
    s.database = name;
    {
        auto db = Database::open(s, QStringLiteral("test-template"));
        schema::upgrade(*db);
    }  // closed: a template must have no connection when it is copied
    t.serverTemplate = name;
}

// A test's database, copied from the run's template. The server refuses the
// copy while another session is on the template (object_in_use, 55006) once
// it has waited five seconds for it: the template's own connection, closed,
// may still be ending on a loaded machine. Such a refusal is waited out, up
// to a bound; any other is the test's failure.
void copyTemplate(const QString& name, const QString& templateName)
{
    const QString sql = QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName);
    QDeadlineTimer bound(std::chrono::minutes(3));
    for (int pause = 50;; pause = qMin(pause * 2, 2000)) {
        QSqlQuery q(server().raw());
        if (q.exec(sql))
            return;
        const QSqlError e = q.lastError();
        if (e.nativeErrorCode().trimmed() != QLatin1String("55006") || bound.hasExpired())
            throw DbError(e.text().trimmed(), sql);
        QThread::msleep(pause);
    }
}

// The server waits for its own background workers on the database; a
// connection the test left open is ended. A database that still cannot go is
// left to the end of the run's server: it holds nothing another test reads.
void dropDatabase(const QString& name)
{
    for (const char* how : {"DROP DATABASE IF EXISTS %1", "DROP DATABASE IF EXISTS %1 WITH (FORCE)"}) {
        try {
            server().exec(QString::fromLatin1(how).arg(name));
            return;
        } catch (const DbError&) {
        }
    }
}

}  // namespace

void releaseTemplates()
{
    Templates& t = T();
    if (t.server && !t.serverTemplate.isEmpty())
        dropDatabase(t.serverTemplate);
    t.serverTemplate.clear();
    t.server.reset();
}

void DatabaseTest::SetUp()
{
    static std::atomic<int> counter{0};
    resetProgramValues();
    m_dir = std::make_unique<QTemporaryDir>();
    shell::registerSchemas();
    const int n = ++counter;
    bool upgrade = false;
    if (backendUnderTest() == Backend::SQLite) {
        m_settings = ConnectionSettings();
        m_settings.backend = Backend::SQLite;
        m_settings.sqlitePath = m_dir->filePath(QStringLiteral("hotel.db"));
        if (preparedSchema()) {
            if (!QFile::copy(sqliteTemplate(), m_settings.sqlitePath))
                throw std::runtime_error("the template database could not be copied");
            restrictToOwner(m_settings.sqlitePath);
        }
    } else {
        m_settings = serverSettings();
        makeServerTemplate();
        if (T().serverCreatesDatabases) {
            const QString name = m_settings.database + QStringLiteral("_%1_%2").arg(runKey()).arg(n);
            if (preparedSchema())
                copyTemplate(name, T().serverTemplate);
            else
                server().exec(QStringLiteral("CREATE DATABASE %1").arg(name));
            m_settings.database = name;
            m_ownDatabase = true;
        } else {
            m_settings.schema = QStringLiteral("t%1_%2").arg(runKey()).arg(n);
            upgrade = preparedSchema();
        }
    }
    m_db = Database::open(m_settings);
    // A test's file is thrown away after it: no need to wait for the disk
    // at each commit and at the close.
    if (m_settings.backend == Backend::SQLite)
        m_db->exec(QStringLiteral("PRAGMA synchronous=OFF"));
    if (upgrade)
        schema::upgrade(*m_db);
    G().DbConnection = m_db.get();
    // Every save dates its audit row by the business date it held first:
    // one that did not is found wherever a test runs it.
    m_unheldAudits.clear();
    setUnheldAuditHook([this](const QString& details, const QString& action) {
        m_unheldAudits << details + QStringLiteral(": ") + action;
    });
    // Every past-day permit the program opens is one the permits' table
    // declares: its right, its table, one day or a span of them.
    undeclaredPermits().clear();
    setPastDayPermitHook([](PastDayRight why, const QString& table, const QDate& from, const QDate& to) {
        const DeclaredPastDayPermit* declared = declaredPastDayPermit(why);
        if (!declared || !declared->tables.contains(table, Qt::CaseInsensitive) || (from != to && !declared->span))
            undeclaredPermits() << QStringLiteral("%1 on %2 from %3 to %4")
                                       .arg(pastDayRightName(why), table, from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    });
    // A fixture writes the rows of earlier days as they stood; from the
    // test's body on, every statement is held to the database's own
    // refusals (Database::setFixtureSeeding).
    if (preparedSchema())
        Database::setFixtureSeeding(*m_db, true);
    prepare();
    if (preparedSchema())
        Database::setFixtureSeeding(*m_db, false);
}

void DatabaseTest::TearDown()
{
    // Nothing of one test's reports reaches the next.
    report::useReportDatabase(nullptr);
    report::closeReportDatabase();
    G().DbConnection = nullptr;
    setUnheldAuditHook(nullptr);
    setPastDayPermitHook(nullptr);
    for (const QString& p : undeclaredPermits())
        ADD_FAILURE() << "A past-day permit the permits' table (support/pastdaypermits.h) does not declare was opened: "
                      << p.toStdString();
    undeclaredPermits().clear();
    for (const QString& a : m_unheldAudits)
        ADD_FAILURE() << "An audit row was written in a save that did not hold the business date first "
                         "(businessDateForSave): \"" << a.toStdString() << "\"";
    m_unheldAudits.clear();
    if (m_db)
        Database::setFixtureSeeding(*m_db, false);
    if (m_db && m_settings.backend == Backend::PostgreSQL && !m_ownDatabase) {
        try {
            m_db->exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        m_db->exec(QStringLiteral("DROP SCHEMA ") + m_settings.schema + QStringLiteral(" CASCADE"));
    }
    m_db.reset();
    if (m_ownDatabase) {
        m_ownDatabase = false;
        dropDatabase(m_settings.database);
    }
    m_dir.reset();
    resetProgramValues();
}

std::unique_ptr<Database> DatabaseTest::connectAgain() { return Database::open(m_settings); }

static QString hashedOnce(const QString& password)
{
    static QHash<QString, QString> hashes;
    auto it = hashes.constFind(password);
    if (it == hashes.constEnd())
        it = hashes.insert(password, hashPassword(password));
    return *it;
}

void DatabaseTest::addUser(const QString& id, const QString& password, const QString& status,
                     const QHash<QString, QString>& rights, const QString& department)
{
    static const QStringList rightCols = {"menu_general", "menu_Res3", "menu_FDesk", "menu_BC", "Menu_HK",
                                          "menu_Res1", "menu_Res2", "menu_Bar", "menu_Store", "menu_Account",
                                          "menu_Admin", "menu_Report", "pp", "p", "Mm", "mnu_Rest3",
                                          "menu_SPA", "menu_Ban", "menu_Res4", "menu_Res5", "mnuDailyGst",
                                          "mnuExpt", "mnuDlyGst"};
    Params row{id, hashedOnce(password), status, rights.value(QStringLiteral("change_password"), "0"),
               id + QStringLiteral(" Name"), QStringLiteral("Clerk"), department, QDate(2020, 1, 1)};
    QStringList marks(8, QStringLiteral("?"));
    for (const QString& c : rightCols) {
        if (rights.contains(c))
            row << rights.value(c);
        else
            // A valid account unless the test says otherwise.
            row << (c == QLatin1String("p") ? QStringLiteral("1") : QStringLiteral("0"));
        marks << QStringLiteral("?");
    }
    database().exec(QStringLiteral("INSERT INTO tblUser VALUES(") + marks.join(',') + QLatin1Char(')'), row);
}

void DatabaseTest::setBusinessDate(const QDate& d)
{
    database().exec(QStringLiteral("DELETE FROM tblDate"));
    database().exec(QStringLiteral("INSERT INTO tblDate(SDATE) VALUES(?)"), {d});
    G().BusinessDate = d;
}

qint64 expectSameStatementCount(Database& db, const std::function<void(int size)>& build,
                                const std::function<void()>& op, int small, int large)
{
    auto measure = [&](int size) {
        build(size);
        const qint64 before = db.statementCount();
        op();
        return db.statementCount() - before;
    };
    const qint64 atSmall = measure(small);
    const qint64 atLarge = measure(large);
    EXPECT_EQ(atSmall, atLarge) << "the operation sent " << atSmall << " statements for " << small << " items and "
                                << atLarge << " for " << large << ": one or more statements run per item";
    return atSmall;
}

QProcessEnvironment ownProgramEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "HOTEL_TEST_TOTAL_SHARDS", "HOTEL_TEST_SHARD_INDEX"})
        env.remove(QString::fromLatin1(name));
    return env;
}

}  // namespace hotel::test
