#pragma once
// The error log turned on into a temporary folder for one test, and off again
// (and its user forgotten) when the test ends.

#include "core/errorlog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace hotel::test {

class TempErrorLog {
public:
    explicit TempErrorLog(qint64 maxBytes = 1024 * 1024, int keep = 5)
    {
        errorlog::setUser(QString());
        errorlog::configure({m_dir.path(), maxBytes, keep});
    }
    ~TempErrorLog()
    {
        errorlog::configure({});
        errorlog::setUser(QString());
    }
    TempErrorLog(const TempErrorLog&) = delete;
    TempErrorLog& operator=(const TempErrorLog&) = delete;

    QString folder() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath(QStringLiteral("hotel.log")); }
    // Everything in the current file and the rotated ones, as written.
    QString all() const
    {
        QString text;
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            text += read(m_dir.filePath(name));
        return text;
    }
    QStringList lines() const { return read(file()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The lines of one event ("statement failed", "login refused", ...).
    QStringList linesOf(const QString& event) const
    {
        QStringList out;
        for (const QString& l : lines())
            if (l.contains(QLatin1Char(' ') + event + QStringLiteral(": ")))
                out << l;
        return out;
    }
    static QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace hotel::test
