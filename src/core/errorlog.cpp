#include "core/errorlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVariant>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace hotel::errorlog {

namespace {

struct State {
    QMutex mutex;
    Options options;
    QString file;
    bool journal = false;
    QString user;
};

State& S()
{
    static State s;
    return s;
}

QString workstation()
{
    static const QString key = [] {
        QString user = qEnvironmentVariable("USER");
        if (user.isEmpty())
            user = qEnvironmentVariable("USERNAME");
        return QSysInfo::machineHostName() + QLatin1Char('/') + user;
    }();
    return key;
}

// systemd names the stream it gave a process as "device:inode"; standard
// error is the journal only when it is still that stream (a program started
// from a terminal of such a session inherits the variable, not the stream).
bool stderrIsJournal()
{
    const QString named = qEnvironmentVariable("JOURNAL_STREAM");
    const int colon = named.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    struct stat st {};
    if (fstat(STDERR_FILENO, &st) != 0)
        return false;
    bool okDev = false, okIno = false;
    const qulonglong dev = named.left(colon).toULongLong(&okDev);
    const qulonglong ino = named.mid(colon + 1).toULongLong(&okIno);
    return okDev && okIno && dev == qulonglong(st.st_dev) && ino == qulonglong(st.st_ino);
}

QString oneLine(const QString& s)
{
    QString out = s.trimmed();
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out;
}

const char* levelName(Level l)
{
    switch (l) {
    case Level::Critical: return "critical";
    case Level::Error: return "error";
    case Level::Warning: return "warning";
    case Level::Notice: return "notice";
    case Level::Info: return "info";
    }
    return "error";
}

QString rotated(const QString& file, int n) { return n == 0 ? file : file + QLatin1Char('.') + QString::number(n); }

// hotel.log becomes hotel.log.1, .1 becomes .2, ...; the one past the kept
// count goes.
void rotate(const QString& file, int keep)
{
    if (keep <= 1) {
        QFile::remove(file);
        return;
    }
    QFile::remove(rotated(file, keep - 1));
    for (int n = keep - 2; n >= 0; --n)
        if (QFileInfo::exists(rotated(file, n)))
            QFile::rename(rotated(file, n), rotated(file, n + 1));
}

void append(State& s, const QByteArray& line)
{
    if (s.file.isEmpty())
        return;
    const qint64 size = QFileInfo(s.file).size();
    if (size > 0 && size + line.size() > s.options.maxBytes)
        rotate(s.file, s.options.keep);
    QFile f(s.file);
    // What failed, and who typed which id, is nobody else's to read.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        return;
    f.write(line);
}

}  // namespace

QString defaultFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path in XDG_STATE_HOME is not a valid state folder; ignore it.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/hotel-operations");
}

void configure(const Options& options)
{
    State& s = S();
    QMutexLocker lock(&s.mutex);
    s.options = options;
    s.options.keep = qMax(1, options.keep);
    s.file.clear();
    s.journal = false;
    if (options.folder.isEmpty())
        return;
    s.journal = stderrIsJournal();
    const QString folder = QDir::cleanPath(options.folder);
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    s.file = folder + QStringLiteral("/hotel.log");
}

QString currentFile()
{
    State& s = S();
    QMutexLocker lock(&s.mutex);
    return s.file;
}

void setUser(const QString& user)
{
    State& s = S();
    QMutexLocker lock(&s.mutex);
    s.user = oneLine(user);
}

void write(Level level, const QString& event, const QString& text)
{
    try {
        State& s = S();
        QMutexLocker lock(&s.mutex);
        if (s.file.isEmpty() && !s.journal)
            return;
        const QString user = s.user.isEmpty() ? QStringLiteral("-") : s.user;
        const QString what = oneLine(event) + QStringLiteral(": ") + oneLine(text);
        // Local time with its offset: workstations in other zones, or a
        // change of summer time, still read in order.
        const QDateTime local = QDateTime::currentDateTime();
        const QString line = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs) + QLatin1Char(' ')
            + QLatin1String(levelName(level)) + QStringLiteral(" workstation=") + workstation()
            + QStringLiteral(" user=") + user + QLatin1Char(' ') + what + QLatin1Char('\n');
        append(s, line.toUtf8());
        if (s.journal) {
            // The journal stamps the time and the process itself; "<N>" is
            // the line's priority.
            const QByteArray j = QByteArray("<") + QByteArray::number(int(level)) + ">" + what.toUtf8()
                + " (workstation " + workstation().toUtf8() + ", user " + user.toUtf8() + ")\n";
            std::fwrite(j.constData(), 1, size_t(j.size()), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // A log that cannot be written must not become the failure.
    }
}

// ---- the events

// The server's answer without the values the statement carried. PostgreSQL
// repeats a whole refused row ("DETAIL:  Failing row contains (...)"), shows
// the statement it ran, its values written in, as the line in error ("LINE
// 1: ...", cut short wherever the error sits), and quotes a value it could
// not read; any of these may be a password being set. The statement itself
// is logged beside it with its marks.
static QString withoutValues(const QString& error, const QVariantList& bound)
{
    static const QRegularExpression failingRow(QStringLiteral("Failing row contains \\(.*\\)"));
    static const QRegularExpression executeLine(QStringLiteral("^LINE \\d+: "));
    static const QRegularExpression caret(QStringLiteral("^\\s*\\^\\s*$"));
    QStringList kept;
    for (QString line : error.split(QLatin1Char('\n'))) {
        // The caret under the line in error points at nothing on one line.
        if (executeLine.match(line).hasMatch() || caret.match(line).hasMatch())
            continue;
        line.replace(failingRow, QStringLiteral("Failing row contains (values not logged)"));
        kept << line;
    }
    QString text = kept.join(QLatin1Char('\n'));
    for (const QVariant& v : bound) {
        const int type = v.typeId();
        if (type != QMetaType::QString && type != QMetaType::QByteArray)
            continue;
        const QString value = v.toString();
        // Shorter texts ("1", "A") would blank half the message and are not
        // what a password is.
        if (value.trimmed().size() >= 3)
            text.replace(value, QStringLiteral("(value not logged)"));
    }
    return text;
}

void statementFailed(const QString& sql, const QString& error, const QVariantList& boundValues)
{
    {
        // Failures a caller expects (a test's, a probe's) cost nothing more
        // while the log is off.
        State& s = S();
        QMutexLocker lock(&s.mutex);
        if (s.file.isEmpty() && !s.journal)
            return;
    }
    write(Level::Error, QStringLiteral("statement failed"),
          withoutValues(error, boundValues) + QStringLiteral(" | SQL: ") + sql);
}

void connectionLost(const QString& target, const QString& error)
{
    write(Level::Warning, QStringLiteral("connection lost"), target + QStringLiteral(": ") + error);
}

void reconnected(const QString& target)
{
    write(Level::Notice, QStringLiteral("reconnected"), target);
}

void loginRefused(const QString& typedId)
{
    write(Level::Warning, QStringLiteral("login refused"), QStringLiteral("user id '%1'").arg(typedId));
}

void backupFailed(const QString& what) { write(Level::Error, QStringLiteral("backup failed"), what); }

void unexpectedException(const QString& where, const QString& what)
{
    write(Level::Critical, QStringLiteral("unexpected exception"), where + QStringLiteral(": ") + what);
}

void startFailed(const QString& why) { write(Level::Error, QStringLiteral("start failed"), why); }

}  // namespace hotel::errorlog
