// The business date is read in one place (core/businessdate.*): a window
// that read tblDate by its own query could show or offer a day other than
// the one its save then holds. The scan below fails on any mention of the
// table in src/ outside that reader, but for the writers and the statements
// listed here, each by file, with how many lines name the table and why.

#include "core/businessdate.h"
#include "support/testdb.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "support/sourcefiles.h"

using namespace hotel;

namespace {

struct DateReadersKnownFile {
    int lines;
    const char* why;
};

// Every file of src/ but the reader that names tblDate (code, not comments).
const QMap<QString, DateReadersKnownFile>& dateReadersKnown()
{
    static const QMap<QString, DateReadersKnownFile> known{
        {QStringLiteral("core/coreschema.cpp"), {1, "declares the table"}},
        {QStringLiteral("core/schema.cpp"), {3, "the database's own refusal of a closed day's row compares in its trigger"}},
        {QStringLiteral("core/permits.cpp"),
         {1, "the database's translation of that refusal reads the date on its raw connection (a query would be "
             "translated again)"}},
        {QStringLiteral("shell/firststart.cpp"), {2, "writer: the first start asks whether a date exists and stores it"}},
        {QStringLiteral("nightaudit/dayclose.cpp"), {1, "writer: the day close moves the date under its lock"}},
        {QStringLiteral("nightaudit/roomrent.cpp"), {1, "writer: the room rent run locks the date by writing it"}},
        {QStringLiteral("statements/daysums.cpp"),
         {8, "the day sums' triggers on the date and their statements that compare with it in the same statement"}},
        {QStringLiteral("reservationcharts/availabilityschema.cpp"),
         {3, "views that compare with the date in the statement that reads them"}},
        {QStringLiteral("pos/deskwarm.cpp"), {1, "the tables a desk warms before its first bill"}},
    };
    return known;
}

}  // namespace

TEST(DateReaders, NoFileButTheReaderAndTheListedWritersNamesTheDateTable)
{
    static const QRegularExpression table(QStringLiteral("\\btbldate\\b"), QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> found;
    int files = 0;
    for (const test::SourceFile& file : test::sourceFiles()) {
        ++files;
        if (file.path.startsWith(QLatin1String("core/businessdate.")))
            continue;
        for (const QString& line : file.lines())
            if (test::codeOf(line).contains(table))
                ++found[file.path];
    }
    ASSERT_GT(files, 100) << "the source tree was not found";
    QStringList changed;
    for (auto i = found.cbegin(); i != found.cend(); ++i) {
        const auto k = dateReadersKnown().constFind(i.key());
        if (k == dateReadersKnown().cend())
            changed << QStringLiteral("%1 names tblDate on %2 line(s): read the date with storedBusinessDate or "
                                      "readBusinessDate, hold it with businessDateForSave")
                           .arg(i.key())
                           .arg(i.value());
        else if (k->lines != i.value())
            changed << QStringLiteral("%1 names tblDate on %2 line(s), listed with %3 (%4)")
                           .arg(i.key())
                           .arg(i.value())
                           .arg(k->lines)
                           .arg(QString::fromLatin1(k->why));
    }
    for (auto k = dateReadersKnown().cbegin(); k != dateReadersKnown().cend(); ++k)
        if (!found.contains(k.key()))
            changed << QStringLiteral("%1 no longer names tblDate: take it off the list").arg(k.key());
    EXPECT_TRUE(changed.isEmpty()) << qPrintable(changed.join(QLatin1Char('\n')));
}

namespace {

class DateReadersStored : public test::DbTest {};

}  // namespace

// A window shows no day, rather than a wrong one, when the row or the
// value is missing (the login is refused then: readBusinessDate).
TEST_F(DateReadersStored, TheStoredDateIsReadAsStoredAndNoneWhenMissing)
{
    EXPECT_FALSE(storedBusinessDate(database()).isValid());
    database().exec(QStringLiteral("INSERT INTO tblDate(SDATE) VALUES(NULL)"));
    EXPECT_FALSE(storedBusinessDate(database()).isValid());
    database().exec(QStringLiteral("UPDATE tblDate SET SDATE = ?"), {QDate(2026, 12, 19)});
    EXPECT_EQ(storedBusinessDate(database()), QDate(2026, 12, 19));
}
