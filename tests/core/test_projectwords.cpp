// The project's code, tests and documents speak of what the program does and
// why, never of the document it was built from: no numbered section of it
// and no phrase that cites it as the reason. Every file of the tree a
// developer reads is walked.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The lines of the tree that speak of the source document, as "path:line: text".
QStringList sourceDocumentWords(const QStringList& folders, const QStringList& files)
{
    static const QRegularExpression words(
        QStringLiteral("\\bPart\\s+\\d+\\.\\d+|\\b(?:the|its|their|this|that|each|every|whose|which|his|a|no)\\s+Parts?\\b"
                       "|\\bspecification\\b|\\bper\\s+spec\\b|\\bthe\\s+spec\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QDir root(QStringLiteral(HOTEL_SOURCE_DIR));
    QStringList paths;
    for (const QString& folder : folders) {
        QDirIterator it(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
    }
    for (const QString& f : files)
        paths << root.filePath(f);
    QStringList found;
    for (const QString& path : paths) {
        const QString name = root.relativeFilePath(path);
        if (name == QLatin1String("tests/core/test_projectwords.cpp"))
            continue;
        static const QRegularExpression text(QStringLiteral("\\.(cpp|h|md|txt|sh|cmake|rpt|in|desktop|1)$|CMakeLists\\.txt$|^\\.ci/"));
        if (!text.match(name).hasMatch())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (words.match(lines[i]).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(lines[i].trimmed());
    }
    return found;
}

}  // namespace

TEST(ProjectWords, NoFileSpeaksOfTheDocumentTheProgramWasBuiltFrom)
{
    ASSERT_TRUE(QDir(QStringLiteral(HOTEL_SOURCE_DIR "/src")).exists());
    const QStringList found = sourceDocumentWords(
        {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("docs"), QStringLiteral("bench"),
         QStringLiteral("scripts"), QStringLiteral("cmake"), QStringLiteral("Reports"), QStringLiteral(".ci")},
        {QStringLiteral("README.md"), QStringLiteral("CMakeLists.txt")});
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "")
        << "say what the program does and why, not where it was written down";
}
