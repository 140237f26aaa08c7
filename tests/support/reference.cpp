/*
 * Compares printed text with a stored reference line by line and fails the calling test at its own
 * file and line when they differ. Both sides pass through the same normalisation, so the .actual
 * file, written from already normalised lines, matches once renamed over the reference. A match
 * returns early; a missing reference and a difference share the path that writes .actual and
 * reports.
 */
#include "reference.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace hotel::test {

static QStringList linesOf(const QString& text)
{
    static const QRegularExpression printed(
        QRegularExpression::escape(QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")))
        + QStringLiteral(" \\d\\d:\\d\\d"));
    QString t = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only today's date followed by a time is replaced; other dates in the text stay compared. A
    // reference already holding the mark passes through unchanged.
    t.replace(printed, QStringLiteral("{printed}"));
    QStringList lines = t.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        int end = int(l.size());
        // A form feed counts as a space to isSpace, so it is excepted here: page breaks stay part
        // of the comparison.
        while (end > 0 && l[end - 1].isSpace() && l[end - 1] != QLatin1Char('\f'))
            --end;
        l.truncate(end);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void expectMatchesReference(const QString& text, const QString& referenceName, const char* testFile, int line)
{
    // A build that maps its source prefix away (Debian's flags do) names the
    // test's file relative to the source tree; one through a compiler cache
    // with a base folder, relative to the build folder ("../tests/..."):
    // the test's file is then found from its tests folder down.
    QFileInfo source(QString::fromLocal8Bit(testFile));
    if (source.isRelative()) {
        const QDir tree(QStringLiteral(HOTEL_SOURCE_DIR));
        QString named = QDir::cleanPath(source.filePath());
        // For "../tests/ui/a.cpp" the match is at 2, and cutting from 3 leaves "tests/ui/a.cpp",
        // resolved below the source tree.
        const qsizetype tests = named.indexOf(QLatin1String("/tests/"));
        if (!QFileInfo(tree, named).exists() && tests >= 0)
            named = named.mid(tests + 1);
        source = QFileInfo(tree, named);
    }
    const QString path = source.dir().absoluteFilePath(referenceName);
    const QString actualPath = path + QStringLiteral(".actual");
    const QStringList now = linesOf(text);
    QFile ref(path);
    QString failure;
    if (!ref.open(QIODevice::ReadOnly | QIODevice::Text)) {
        failure = QStringLiteral("there is no reference %1 yet").arg(path);
    } else {
        const QStringList expected = linesOf(QString::fromUtf8(ref.readAll()));
        if (expected == now) {
            // Removes what an earlier failing run left, so that no outdated .actual stays beside a
            // matching reference.
            QFile::remove(actualPath);
            return;
        }
        int i = 0;
        while (i < expected.size() && i < now.size() && expected[i] == now[i])
            ++i;
        failure = QStringLiteral("the text differs from %1 at line %2:\n  reference: %3\n  printed:   %4\n"
                                 "(%5 lines in the reference, %6 printed)")
                      .arg(path)
                      .arg(i + 1)
                      .arg(i < expected.size() ? expected[i] : QStringLiteral("(end)"))
                      .arg(i < now.size() ? now[i] : QStringLiteral("(end)"))
                      .arg(expected.size())
                      .arg(now.size());
    }
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        out.write((now.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ADD_FAILURE_AT(testFile, line) << failure.toStdString() << "\nThe printed text is in " << actualPath.toStdString()
                                   << ": compare it, and rename it over the reference if the change is meant.";
}

}  // namespace hotel::test
