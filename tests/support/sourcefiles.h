#pragma once
// The program's own sources, read for the tests that hold a rule over every
// file of the tree (a call found nowhere but in its kit, a table named only
// by its reader).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace hotel::test {

struct SourceFile {
    QString path;  // below src/, with '/' ("desktop/formkit.h")
    QString text;  // the whole file
    QStringList lines() const { return text.split(QLatin1Char('\n')); }
};

// Every file below src/ whose name matches one of `patterns` (the .cpp and .h
// files unless said), as the directory walk gives them. A file that cannot be
// read is left out: a scan that must see the whole tree holds a bound on how
// many it read.
inline QList<SourceFile> sourceFiles(const QStringList& patterns = {QStringLiteral("*.cpp"), QStringLiteral("*.h")})
{
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QList<SourceFile> files;
    QDirIterator it(src.path(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.append({src.relativeFilePath(path), QString::fromUtf8(f.readAll())});
    }
    return files;
}

// A line's code, without its line comment.
inline QString codeOf(const QString& line) { return line.section(QStringLiteral("//"), 0, 0); }

}  // namespace hotel::test
