#include "testdb.h"

#include "common/forms.h"
#include "common/password.h"
#include "common/report.h"
#include "common/schema.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <atomic>

namespace hotel::test {

Backend backendUnderTest()
{
    const QString b = QProcessEnvironment::systemEnvironment().value(QStringLiteral("HOTEL_TEST_BACKEND"));
    return b.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0 ? Backend::PostgreSQL : Backend::SQLite;
}

static ConnectionSettings freshSettings(QTemporaryDir* dir)
{
    static std::atomic<int> counter{0};
    ConnectionSettings s;
    s.backend = backendUnderTest();
    if (s.backend == Backend::SQLite) {
        s.sqlitePath = dir->filePath(QStringLiteral("hotel.db"));
    } else {
        const auto env = QProcessEnvironment::systemEnvironment();
        s.host = env.value(QStringLiteral("HOTEL_TEST_PG_HOST"), QStringLiteral("127.0.0.1"));
        s.port = env.value(QStringLiteral("HOTEL_TEST_PG_PORT"), QStringLiteral("5432")).toInt();
        s.database = env.value(QStringLiteral("HOTEL_TEST_PG_DATABASE"), QStringLiteral("hotel_test"));
        s.user = env.value(QStringLiteral("HOTEL_TEST_PG_USER"), QStringLiteral("postgres"));
        s.schema = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    }
    return s;
}

void DbTest::SetUp()
{
    resetProgramValues();
    ui::setPrompter(&prompts);
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = freshSettings(m_dir.get());
    shell::registerAll();
    m_db = Database::open(m_settings);
    schema::upgrade(*m_db);
    G().DbConnection = m_db.get();
}

// No prompt may wait for the user while rows are locked: a test that showed
// one inside a transaction fails, naming it.
static void failOnPromptsInTransactions(ui::ScriptedPrompter& prompts)
{
    for (const auto& s : prompts.takeShownDuringTransaction())
        ADD_FAILURE() << "A " << s.kind.toStdString() << " was shown while a transaction was open: \""
                      << s.text.toStdString() << "\" (" << s.title.toStdString() << ")";
}

void DbTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    // Nothing of one test's reports reaches the next.
    report::closePreviews();
    report::useReportDatabase(nullptr);
    report::closeReportDatabase();
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    ui::setPrompter(nullptr);
    G().DbConnection = nullptr;
    if (m_db && m_settings.backend == Backend::PostgreSQL) {
        try {
            m_db->exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        m_db->exec(QStringLiteral("DROP SCHEMA ") + m_settings.schema + QStringLiteral(" CASCADE"));
    }
    m_db.reset();
    m_dir.reset();
    resetProgramValues();
}

std::unique_ptr<Database> DbTest::connectAgain() { return Database::open(m_settings); }

static QString hashedOnce(const QString& password)
{
    static QHash<QString, QString> hashes;
    auto it = hashes.constFind(password);
    if (it == hashes.constEnd())
        it = hashes.insert(password, hashPassword(password));
    return *it;
}

void DbTest::addUser(const QString& id, const QString& password, const QString& status,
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

void DbTest::setBusinessDate(const QDate& d)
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

void UiTest::SetUp()
{
    resetProgramValues();
    ui::setPrompter(&prompts);
}

void UiTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    forms::unloadAll();
    ui::setPrompter(nullptr);
    resetProgramValues();
}

}  // namespace hotel::test
