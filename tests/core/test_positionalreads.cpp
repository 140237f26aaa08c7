// Fields read by their place in a SELECT list (rs.text(4), rs.value(11),
// rs.moneyAt(row, 5)) break without a word when a column is added before
// them; reads declare their columns (Columns, core/rows.h) and read them by
// name. This test lists the positional reads left in src/ at a place of 3 or
// more and fails when there are more of them than kBaseline: migrate a read
// and lower the number, never raise it. (The first three places of a short
// read are left alone; a list's value(3) counts too, the scan cannot tell a
// record set from a list.)

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The positional reads at a place of 3 or more found in src/ when the number
// was last lowered.
constexpr int kBaseline = 0;

QStringList positionalReads()
{
    static const QRegularExpression field(
        QStringLiteral("\\.(text|integer|number|date|money|value|isNull)\\(\\s*(\\d+)\\s*\\)"));
    static const QRegularExpression atRow(
        QStringLiteral("(?<![\\w])(at|moneyAt)\\(\\s*[\\w.()]+\\s*,\\s*(\\d+)\\s*\\)"));
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QStringList found;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            for (const QRegularExpression* re : {&field, &atRow})
                for (auto m = re->globalMatch(lines[i]); m.hasNext();) {
                    const auto match = m.next();
                    if (match.captured(2).toInt() >= 3)
                        found << QStringLiteral("%1:%2: %3").arg(src.relativeFilePath(path)).arg(i + 1).arg(match.captured(0));
                }
    }
    found.sort();
    return found;
}

}  // namespace

TEST(PositionalReads, NoMoreThanTheBaselineAreLeft)
{
    const QStringList found = positionalReads();
    ASSERT_TRUE(QDir(QStringLiteral(HOTEL_SOURCE_DIR "/src/core")).exists()) << "no sources under " HOTEL_SOURCE_DIR;
    std::cout << "Positional reads at a place of 3 or more:\n";
    for (const QString& f : found)
        std::cout << "  " << qPrintable(f) << '\n';
    std::cout << found.size() << " left (baseline " << kBaseline << ")\n";
    EXPECT_LE(found.size(), kBaseline)
        << "fields read by their place in the SELECT list grew past the baseline: read them by name (Columns)";
    if (found.size() < kBaseline)
        std::cout << "Fewer than the baseline: lower kBaseline to " << found.size() << '\n';
}
