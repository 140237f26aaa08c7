#include "commandline.h"

#include "core/errorlog.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdio>

namespace hotel::shell {

namespace {

// One setting and the three places it can be given; "" where it has none.
struct Setting {
    const char* option;
    const char* value;
    const char* env;
    const char* key;
    const char* what;
};

// In the order the README lists them. Keep loadSettings (settings.cpp) and
// this table in step: the help is what an administrator reads.
const Setting kSettings[] = {
    {"--settings", "FILE", "HOTEL_SETTINGS", "", "the settings file to read (written with the defaults when missing)"},
    {"--driver", "NAME", "HOTEL_DB_DRIVER", "[database] driver",
     "sqlite (the embedded database, the default) or postgres (a shared server)"},
    {"--sqlite-path", "FILE", "HOTEL_SQLITE_PATH", "[database] sqlite_path", "the embedded database file"},
    {"--pg-host", "HOST", "HOTEL_PG_HOST", "[database] host", "the PostgreSQL server (default localhost)"},
    {"--pg-port", "PORT", "HOTEL_PG_PORT", "[database] port", "its port (default 5432)"},
    {"--pg-database", "NAME", "HOTEL_PG_DATABASE", "[database] name", "the database on it (default hotel)"},
    {"--pg-user", "USER", "HOTEL_PG_USER", "[database] user", "the login on the server"},
    {"", "", "HOTEL_PG_PASSWORD", "[database] password",
     "its password: never on the command line; ~/.pgpass keeps it out of the settings"},
    {"--pg-schema", "SCHEMA", "HOTEL_PG_SCHEMA", "[database] schema", "an optional schema holding the tables"},
    {"", "", "", "[database] connect_timeout", "seconds before \"cannot connect\" (default 15)"},
    {"--statement-timeout", "SECONDS", "HOTEL_STATEMENT_TIMEOUT", "[database] statement_timeout",
     "seconds a statement may run or wait for locks (default 30, 0: no limit)"},
    {"", "", "", "[report] ...", "the report engine's own connection, with the [database] keys (default: the same)"},
    {"--reports", "DIR", "HOTEL_REPORTS", "[paths] reports", "the report templates folder"},
};

// Qt reads these itself (QGuiApplication, QApplication and the X11 platform).
const QSet<QString>& qtOptionsWithValue()
{
    static const QSet<QString> s = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display",
                                    "geometry", "title", "qmljsdebugger"};
    return s;
}
const QSet<QString>& qtFlags()
{
    static const QSet<QString> s = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    return s;
}

QString pad(const QString& s, int width) { return s.size() >= width ? s + QLatin1Char(' ') : s.leftJustified(width); }

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine c;
    auto fail = [&c](const QString& why) {
        c.action = CommandLine::Action::Error;
        c.error = why;
        return c;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            c.action = CommandLine::Action::Help;
            return c;
        }
        if (a == QLatin1String("--version")) {
            c.action = CommandLine::Action::Version;
            return c;
        }
        if (a == QLatin1String("--check-day-sums")) {
            c.action = CommandLine::Action::CheckDaySums;
            continue;
        }
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-") || a == QLatin1String("--"))
            return fail(QStringLiteral("unexpected argument '%1'").arg(a));
        const int eq = a.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? a : a.left(eq);
        bool ours = false;
        for (const Setting& s : kSettings)
            if (*s.option && name == QLatin1String(s.option))
                ours = true;
        if (ours) {
            if (eq < 0 && ++i >= arguments.size())
                return fail(QStringLiteral("the option %1 needs a value").arg(name));
            continue;
        }
        // Qt takes its options with one dash or two.
        const QString bare = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
        if (qtFlags().contains(bare) && eq < 0)
            continue;
        if (qtOptionsWithValue().contains(bare)) {
            if (eq < 0 && ++i >= arguments.size())
                return fail(QStringLiteral("the option %1 needs a value").arg(name));
            continue;
        }
        return fail(QStringLiteral("unknown option '%1'").arg(a));
    }
    return c;
}

QString versionText()
{
    return QStringLiteral("Hotel Operations %1\n").arg(QStringLiteral(HOTEL_VERSION));
}

QString helpText()
{
    QString t;
    t += QStringLiteral("Usage: hotel [OPTION]...\n\n");
    t += QStringLiteral("Hotel Operations %1: the front office, outlets, accounts and reports of a hotel, for\n"
                        "every workstation on one shared database.\n\n")
             .arg(QStringLiteral(HOTEL_VERSION));
    t += QStringLiteral("An option overrides its environment variable, which overrides the settings file.\n\n");
    t += QStringLiteral("  ") + pad(QStringLiteral("Option"), 30) + pad(QStringLiteral("Environment"), 26)
        + QStringLiteral("Settings file\n");
    for (const Setting& s : kSettings) {
        const QString option = *s.option ? QStringLiteral("%1 %2").arg(QLatin1String(s.option), QLatin1String(s.value))
                                         : QStringLiteral("-");
        const QString env = *s.env ? QString::fromLatin1(s.env) : QStringLiteral("-");
        const QString key = *s.key ? QString::fromLatin1(s.key) : QStringLiteral("-");
        t += QStringLiteral("  ") + pad(option, 30) + pad(env, 26) + key + QLatin1Char('\n');
        t += QStringLiteral("      ") + QString::fromUtf8(s.what) + QLatin1Char('\n');
    }
    t += QStringLiteral("  --help, -h                    this help\n");
    t += QStringLiteral("  --version                     the program's version\n");
    t += QStringLiteral("  --check-day-sums              check the statements' kept sums of every closed day against\n"
                        "                                their rows, make those that differ again, and end (after a\n"
                        "                                restore of tables, or once triggers were turned off); exit\n"
                        "                                status %1: every day agreed, %2: days were made again (named\n"
                        "                                on standard output), %3: the check could not run\n\n")
             .arg(kDaySumsAgree)
             .arg(kDaySumsMadeAgain)
             .arg(kDaySumsFailed);
    t += QStringLiteral("A settings file that holds a password must be readable by its owner only.\n"
                        "Qt's own options (-platform NAME, -style NAME, -display DISPLAY, ...) are passed to Qt.\n\n");
    t += QStringLiteral("Where this workstation keeps its files unless the settings say otherwise:\n");
    t += QStringLiteral("  settings    %1\n").arg(defaultSettingsFile());
    t += QStringLiteral("  database    %1\n").arg(defaultSqlitePath());
    t += QStringLiteral("  reports     %1\n").arg(defaultReportsFolder());
    t += QStringLiteral("  error log   %1/hotel.log\n").arg(errorlog::defaultFolder());
    return t;
}

int answerCommandLine(const CommandLine& c)
{
    switch (c.action) {
    case CommandLine::Action::Run:
    case CommandLine::Action::CheckDaySums:
        return -1;
    case CommandLine::Action::Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "hotel: %s\n\n%s", c.error.toLocal8Bit().constData(), helpText().toLocal8Bit().constData());
        return 2;
    }
    return 2;
}

}  // namespace hotel::shell
