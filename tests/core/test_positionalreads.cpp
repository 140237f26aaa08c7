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

namespace {

// A read of the fields by their place that the type lets pass: a record
// row's field and moneyField, a row's fields whole, the record set's rows
// whole (core/recordset.h). Each line as "path: the line, trimmed".
QStringList wholeRowReads()
{
    static const QRegularExpression read(
        QStringLiteral("\\.field\\(|\\bmoneyField\\(|\\bwholeRows\\(\\)|\\brow\\.fields\\(\\)"));
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QStringList found;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = src.relativeFilePath(path);
        if (name.startsWith(QLatin1String("core/recordset.")))
            continue;  // the readers themselves
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (read.match(line.section(QStringLiteral("//"), 0, 0)).hasMatch())
                found << name + QStringLiteral(": ") + line.trimmed();
    }
    found.sort();
    return found;
}

QStringList listedWholeRowReads()
{
    QFile f(QStringLiteral(HOTEL_SOURCE_DIR "/tests/core/wholerowreads.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList listed;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            listed << line;
    listed.sort();
    return listed;
}

}  // namespace

// The program reads every field by its column's name: the record set's
// readers by place are deprecated outside the tests, and the checked build
// holds that warning an error (the test core.a_field_read_by_place_does_not_build
// shows it refused). What is still read by place is code that lays out every
// column of a read it does not name: a grid or list filled from the read's
// columns in order, a list filled from any one-column read, the report engine
// carrying rows whole to the template fields that name them, a statement
// engine reading the columns it laid out itself. Each such line is listed
// beside this test (wholerowreads.txt) as it reads; a new one fails here
// until it is looked at, and a listed one gone fails until it leaves the list.
TEST(PositionalReads, EveryFieldStillReadByItsPlaceIsOneLookedAt)
{
    const QStringList listed = listedWholeRowReads();
    ASSERT_FALSE(listed.isEmpty()) << "tests/core/wholerowreads.txt is missing";
    const QStringList found = wholeRowReads();
    QStringList added, gone;
    for (const QString& f : found)
        if (found.count(f) > listed.count(f) && !added.contains(f))
            added << f;
    for (const QString& l : listed)
        if (listed.count(l) > found.count(l) && !gone.contains(l))
            gone << l;
    EXPECT_EQ(added.join(QLatin1Char('\n')).toStdString(), "")
        << "a field read by its place: read it by its column's name, or, where the code lays out every column of a "
           "read it does not name, list the line in tests/core/wholerowreads.txt";
    EXPECT_EQ(gone.join(QLatin1Char('\n')).toStdString(), "") << "listed in tests/core/wholerowreads.txt, no longer in src/";
}
