#include "startup.h"

#include "shell/commandline.h"
#include "shell/schemas.h"
#include "frmcon.h"
#include "frmfirststart.h"
#include "frmlogin.h"
#include "frmmdihotel.h"
#include "frmsitesettings.h"
#include "frmstartup.h"
#include "core/errorlog.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/progress.h"
#include "reportengine/report.h"
#include "core/schema.h"
#include "desktop/application.h"
#include "desktop/ui.h"
#include "admin/windows/adminwindows.h"
#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "arrivals/windows/arrivalswindows.h"
#include "banquets/windows/banquetwindows.h"
#include "exchange/windows/exchangewindows.h"
#include "accounts/windows/accountswindows.h"
#include "folio/windows/foliowindows.h"
#include "reservations/windows/reservationwindows.h"
#include "frontoffice/windows/frontofficewindows.h"
#include "rooms/windows/roomswindows.h"
#include "inventory/windows/inventorywindows.h"
#include "frontoffice/windows/profilewindows.h"
#include "laundry/windows/laundrywindows.h"
#include "giftshop/windows/giftshopwindows.h"
#include "spa/windows/spawindows.h"
#include "outlets/windows/outletwindows.h"
#include "sales/windows/saleswindows.h"
#include "roomchart/windows/roomchartwindows.h"
#include "nightaudit/windows/nightauditwindows.h"
#include "statements/daysums.h"
#include "statements/windows/ledgerwindows.h"
#include "statements/windows/statementwindows.h"
#include "reportlauncher/windows/reportdeskwindows.h"
#include "reservationcharts/windows/roomcontrolwindows.h"
#include "reservationcharts/windows/availabilitywindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent>
#include <cstdio>
#include <exception>

namespace hotel::shell {

void registerAll()
{
    registerSchemas();
    registerRoomsWindows();
    registerFrontOfficeWindows();
    arrivals::registerArrivalsWindows();
    admin::registerAdminWindows();
    exchange::registerExchangeWindows();
    registerFolioWindows();
    sales::registerSalesWindows();
    accounts::registerAccountsWindows();
    reservations::registerReservationWindows();
    registerRoomChart();
    frontoffice::registerGuestProfileWindows();
    outlets::registerOutletWindows();
    inventory::registerInventoryWindows();
    banquets::registerBanquetWindows();
    laundry::registerLaundryWindows();
    giftshop::registerGiftShopWindows();
    spa::registerSpaWindows();
    nightaudit::registerNightAuditWindows();
    reports::registerStatementWindows();
    reports::registerLedgerWindows();
    reportdesk::registerReportDeskWindows();
    roomcontrol::registerRoomControlWindows();
    availability::registerAvailabilityWindows();

    windows::registerWindow(QStringLiteral("frmLoginServiceIP"), [] { showForm<frmLoginServiceIP>(); });
    // The settings name every subsystem's keys and the main window's hidden
    // items, so the window lives with the shell.
    windows::registerWindow(QStringLiteral("frmSiteSettings"), [] { showForm<frmSiteSettings>(); });
}

// Reaches the server from a worker thread, so that the screen stays alive and
// an unanswering server ends in a message instead of a frozen program.
static void probeServer(const ConnectionSettings& s, const std::function<void()>& waiting)
{
    auto future = QtConcurrent::run([s]() -> QString {
        try {
            auto d = Database::open(s, QStringLiteral("probe-") + QUuid::createUuid().toString(QUuid::Id128));
            return QString();
        } catch (const DbError& e) {
            return e.message();
        }
    });
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = qint64(qMax(1, s.connectTimeoutSeconds)) * 1000 + 2000;
    while (!future.isFinished()) {
        if (waiting)
            waiting();
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        if (clock.elapsed() > limit)
            throw DbError(QStringLiteral("The %1 did not answer within %2 seconds")
                              .arg(s.describe())
                              .arg(s.connectTimeoutSeconds));
    }
    const QString failure = future.result();
    if (!failure.isEmpty())
        throw DbError(failure);
}

// An embedded file damaged in its middle opens, and reads until the damaged
// page is met: the start checks its pages first (for a few seconds at most),
// and a damaged file is refused before anything is written into it, naming
// what the check found and the newest backup.
static void refuseDamagedPages(Database& db)
{
    const PageCheck pages = checkPagesAtStart(db);
    if (pages.damage.isEmpty())
        return;
    const QString file = QFileInfo(db.settings().sqlitePath).absoluteFilePath();
    QString folder;
    try {
        folder = admin::backupFolder(db);
    } catch (const DbError&) {
        // The setting's page is among the damaged: the default folder.
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Backup"));
    }
    const QString newest = admin::newestBackup(folder);
    const QString backup =
        newest.isEmpty()
            ? QStringLiteral("No backup was found in %1.").arg(QDir::toNativeSeparators(folder))
            : QStringLiteral("The newest backup in %1 is %2, written at %3.")
                  .arg(QDir::toNativeSeparators(folder), QFileInfo(newest).fileName(),
                       QFileInfo(newest).lastModified().toString(QStringLiteral("HH:mm 'on' d MMMM yyyy")));
    DbError e(QStringLiteral("The database file %1 is damaged: the check of its pages at the start found: %2. Nothing "
                             "was opened for saving.\n\n%3 %4")
                  .arg(file, pages.damage, backup, damagedDatabaseAdvice()),
              {}, DbErrorKind::Damaged);
    e.setReason(damagedPagesReason(file));
    e.setDetail(pages.damage);
    throw e;
}

std::unique_ptr<Database> openDatabase(const ConnectionSettings& s, const std::function<void()>& waiting,
                                       const std::function<void(const QString& module)>& upgrading)
{
    if (s.backend == Backend::PostgreSQL)
        probeServer(s, waiting);
    auto database = Database::open(s, QStringLiteral("main"));
    if (s.backend == Backend::SQLite)
        refuseDamagedPages(*database);
    schema::upgrade(*database, upgrading);
    return database;
}

namespace {

// While the connecting window is up, what the start's own long work reports
// (the check of an embedded file's pages, which can take seconds) is said in
// it, painted at once, and handed on to the reporter installed before.
class ConnectingProgress : public progress::Reporter {
public:
    explicit ConnectingProgress(QPointer<frmCon>& con) : m_con(con), m_before(progress::reporter())
    {
        progress::setReporter(this);
    }
    ~ConnectingProgress() override { progress::setReporter(m_before); }
    ConnectingProgress(const ConnectingProgress&) = delete;
    ConnectingProgress& operator=(const ConnectingProgress&) = delete;

    void begin(const QString& title, int total) override
    {
        say(title);
        if (m_before)
            m_before->begin(title, total);
    }
    void step(int done, int total, const QString& text) override
    {
        if (!text.isEmpty() && text != m_said)
            say(text);
        if (m_before)
            m_before->step(done, total, text);
    }
    void end() override
    {
        if (m_before)
            m_before->end();
    }

private:
    void say(const QString& what)
    {
        m_said = what;
        if (!m_con)
            return;
        m_con->setDoing(lowerFirst(what));
        m_con->Label1->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    static QString lowerFirst(const QString& s) { return s.isEmpty() ? s : s.left(1).toLower() + s.mid(1); }

    QPointer<frmCon>& m_con;
    progress::Reporter* m_before;
    QString m_said;
};

}  // namespace

Connected connectAndPrepare(const ConnectionSettings& s, const std::function<bool()>& firstStart, const Opener& open)
{
    Connected c;
    // The first start closes the connecting window; a second run after it
    // must find no window to write into, not a dangling one.
    QPointer<frmCon> con = &showForm<frmCon>();
    QApplication::processEvents();
    auto waiting = [&con] {
        if (con)
            con->setWaiting();
    };
    // A database of an older program is brought up to date before the login
    // (seconds on a large one): the window says so while it happens, painted
    // before each module's statements run.
    auto upgrading = [&con](const QString& module) {
        if (!con)
            return;
        con->setUpgrading(module);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    for (int attempt = 0; attempt < 2 && !c.database; ++attempt) {
        try {
            {
                ConnectingProgress saying(con);
                c.database = open(s, waiting, upgrading);
            }
            G().DbConnection = c.database.get();
            if (isNewDatabase(*c.database)) {
                if (con)
                    con->Form_Unload();
                con = nullptr;
                if (!firstStart()) {
                    c.firstStartCancelled = true;
                    break;
                }
            }
            G().BusinessDate = readBusinessDate(*c.database);
        } catch (const DbError& e) {
            c.failure = e.message();
            c.failureKind = e.kind();
            c.failureDetail = e.detail();
            c.pagesDamaged = e.kind() == DbErrorKind::Damaged && e.plainReason() == damagedPagesReason(s.sqlitePath);
            G().DbConnection = nullptr;
            c.database.reset();
            if (c.pagesDamaged)
                break;  // checked whole once: the same pages again
        }
    }
    if (con)
        con->Form_Unload();
    if (c.firstStartCancelled) {
        G().DbConnection = nullptr;
        c.database.reset();
    }
    if (c.database && s.backend == Backend::SQLite)
        c.missingSaves = takeMissingSavesNotice(s.sqlitePath);
    return c;
}

QString startFailureMessage(const Connected& c, const ConnectionSettings& s, const QString& settingsFile)
{
    if (c.pagesDamaged)
        return c.failure;
    if (c.failureKind == DbErrorKind::Damaged && s.backend == Backend::SQLite) {
        // The BackupFolder setting lives in the damaged database itself; its
        // default is where the manual and day-close backups go unless the
        // administrator named another folder.
        const QString words = c.failureDetail.isEmpty() ? c.failure : c.failureDetail;
        return QStringLiteral("The database file %1 is damaged: SQLite cannot read it (%2).\n\n%3")
            .arg(QFileInfo(s.sqlitePath).absoluteFilePath(), words.trimmed(), damagedDatabaseAdvice());
    }
    return QStringLiteral("The program cannot work without its database.\n\n%1\n\nSettings: %2").arg(c.failure, settingsFile);
}

// An exception nothing caught (one thrown through Qt's event loop, which
// does not carry it) ends the program here; the administrator reads what it
// was in the log.
[[noreturn]] static void logAndAbort()
{
    QString what = QStringLiteral("an exception of unknown type");
    if (std::exception_ptr p = std::current_exception()) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& e) {
            what = QString::fromUtf8(e.what());
        } catch (...) {
        }
    } else {
        what = QStringLiteral("the program was stopped without an exception");
    }
    errorlog::unexpectedException(QStringLiteral("the program"), what);
    std::abort();
}

// The administrator's check of the statements' kept sums: the database
// opened and brought up to date as a start does, no window shown.
static int checkDaySumsCommand(const QStringList& arguments)
{
    registerSchemas();
    try {
        const AppSettings settings = loadSettings(arguments);
        const std::unique_ptr<Database> db = Database::open(settings.database, QStringLiteral("main"));
        // What the start makes again of the sums' own rows (the list of
        // watched tables emptied past its triggers) is named here too.
        const QStringList madeAgain = schema::upgrade(*db);
        for (const QString& text : madeAgain)
            std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
        // Every closed day's sums made again from its rows and compared: the
        // prints alone do not see sums and marks written together under a
        // permit taken by hand.
        const reports::DaySumCheck found = reports::checkDaySums(*db, {}, reports::DaySumCheckDepth::Regrouped);
        if (found.changed.empty()) {
            if (!madeAgain.isEmpty())
                return kDaySumsMadeAgain;
            std::fputs("The statements' kept sums agree with their rows on every closed day.\n", stdout);
            return kDaySumsAgree;
        }
        QStringList days;
        for (const QDate& d : found.changed)
            days << d.toString(Qt::ISODate);
        std::fprintf(stdout, "The kept sums of %d day(s) no longer agreed with their rows and were made again from them: %s\n",
                     int(days.size()), days.join(QStringLiteral(", ")).toLocal8Bit().constData());
        return kDaySumsMadeAgain;
    } catch (const std::exception& e) {
        errorlog::startFailed(QString::fromUtf8(e.what()));
        std::fprintf(stderr, "hotel: %s\n", e.what());
        return kDaySumsFailed;
    }
}

int Main(int argc, char** argv)
{
    // --help, --version and a wrong option are answered before any window:
    // they work where no display is.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::CheckDaySums) {
        QCoreApplication core(argc, argv);
        errorlog::configure({errorlog::defaultFolder()});
        return checkDaySumsCommand(arguments);
    }
    if (commandLine.action != CommandLine::Action::Run) {
        QCoreApplication core(argc, argv);
        return answerCommandLine(commandLine);
    }

    // Every event goes through the program's application object: no
    // exception leaves an event handler (desktop/application.h).
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hotel-operations"));
    QApplication::setApplicationDisplayName(QStringLiteral("Hotel Operations"));
    QApplication::setApplicationVersion(QStringLiteral(HOTEL_VERSION));
    // The desktop entry's name: the windows get its icon and its place in
    // the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("hotel-operations"));
    errorlog::configure({errorlog::defaultFolder()});
    std::set_terminate(logAndAbort);
    // Windows hand over to one another (splash, login, main window); the
    // program ends when the login is cancelled or the main window logs out.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::useScreenProgress();
    registerAll();

    AppSettings settings;
    try {
        settings = loadSettings(QApplication::arguments());
    } catch (const std::exception& e) {
        errorlog::startFailed(QString::fromUtf8(e.what()));
        ui::msgBox(QString::fromUtf8(e.what()), ui::Icon::Critical, QStringLiteral("Error..."));
        return 2;
    }
    G().ReportConnection = settings.report;
    report::setReportsFolder(settings.reportsFolder);
    G().ConnectionString = settings.database.describe();

    static std::unique_ptr<Database> database;
    Connected c = connectAndPrepare(settings.database, runFirstStart);
    if (c.firstStartCancelled)
        return 0;
    database = std::move(c.database);
    if (!database) {
        errorlog::startFailed(c.failure);
        ui::msgBox(startFailureMessage(c, settings.database, settings.file), ui::Icon::Critical,
                   QStringLiteral("Error..."));
        return 1;
    }
    if (!c.missingSaves.isEmpty())
        ui::msgBox(c.missingSaves, ui::Icon::Warning, QStringLiteral("Saves may be missing"));
    showForm<frmStartup>();
    int rc = app.exec();
    forms::unloadAll();
    G().DbConnection = nullptr;
    database.reset();
    return rc;
}

}  // namespace hotel::shell
