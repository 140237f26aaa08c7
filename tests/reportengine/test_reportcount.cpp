// A report whose detail is one line of columns has its pages counted without
// its rows' texts made (countsWithoutLayout, countPages): the count is the
// one its laid-out pages give, over every shipped template that qualifies
// and over the breaks a count must follow (groups, page bands, a page filled
// exactly, no row, a text of lines, a growing text that wraps).

#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"

#include <QDir>
#include <QHash>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;

namespace {

const QDateTime kPrinted(QDate(2026, 12, 31), QTime(21, 30));

int laidOutPages(const Template& t, const RecordSet& rows, const SubResolver& subs = {})
{
    return layoutReport(t, rows, {}, subs, kPrinted).pageCount();
}

// Rows of the given columns whose values change every few rows, each column
// at its own pace (so that each group breaks now and then), with a long text
// of words every eleventh row (a growing column wraps it) and a text of two
// lines every seventeenth.
RecordSet changingRows(const QStringList& columns, int count)
{
    QVector<QVariantList> rows;
    for (int i = 0; i < count; ++i) {
        QVariantList row;
        for (int c = 0; c < columns.size(); ++c) {
            const int step = i / (3 + c % 5);
            if (i % 17 == 9 && c % 2 == 0)
                row << QStringLiteral("first line %1\nsecond line").arg(step);
            else if (i % 11 == 5)
                row << QStringLiteral("a long text of words that no narrow column holds on one line, %1").arg(step);
            else if (c % 3 == 1)
                row << double(step) * 1234.5;
            else
                row << QStringLiteral("value %1").arg(step);
        }
        rows << row;
    }
    return RecordSet(columns, rows);
}

}  // namespace

TEST(ReportCount, EveryShippedTemplateThatQualifiesCountsAsItsLayout)
{
    const QDir folder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    const QStringList files = folder.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QHash<QString, Template> all;
    for (const QString& f : files)
        all.insert(f.toLower(), loadTemplate(folder.filePath(f)));
    const RecordSet subRows = changingRows({QStringLiteral("roomno"), QStringLiteral("gname")}, 3);
    const SubResolver subs = [&](const QString& name) {
        SubSource s;
        const auto it = all.find(name.toLower());
        s.tmpl = it == all.end() ? nullptr : &*it;
        s.rows = &subRows;
        return s;
    };
    QStringList qualifying;
    for (const QString& f : files) {
        const Template& t = all[f.toLower()];
        if (!countsWithoutLayout(t))
            continue;
        qualifying << f;
        QStringList columns = t.columnsRead();
        columns.removeAll(QStringLiteral("*"));
        if (columns.isEmpty())
            columns << QStringLiteral("a") << QStringLiteral("b");
        for (int n : {0, 1, 37, 250}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(f).arg(n).toStdString());
            const RecordSet rows = changingRows(columns, n);
            EXPECT_EQ(countPages(t, rows, {}, subs, kPrinted), laidOutPages(t, rows, subs));
        }
    }
    // The lists counted for the police and the front desk are among them.
    for (const char* f : {"rptPoliceReport.rpt", "rptPoliceReportLocal.rpt", "rptPeskGuestList.rpt",
                          "rptDailyGuestListWithOutRate.rpt"})
        EXPECT_TRUE(qualifying.contains(QString::fromLatin1(f))) << f;
}

TEST(ReportCount, TheCountFollowsEveryBreakOfTheLayout)
{
    // Each template is counted and laid out over every row count from 0 to
    // 130, so that the counts where a page is filled exactly and the row
    // after it are among them.
    const QString page = QStringLiteral("page A5 portrait\nmargins 8 70 8 70\nfont \"DejaVu Sans\" 8\n");
    struct Case {
        const char* name;
        QString bands;
    };
    const QVector<Case> cases = {
        {"detail alone", "band detail\n  column a w=20\n  column b w=30 align=right\n"},
        {"page header and footer with the count",
         "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  row\n  captions\n  line\n"
         "band detail\n  column a w=20\n  column b w=30\n"
         "band page-footer\n  line\n  text \"Printed {PrintDate}\"\n"},
        {"a fixed row height and a band height",
         "band detail height=6\n  column a w=20 h=3\n  column b w=30\n"},
        {"a group with header and footer",
         "group g\nband group-header g\n  text \"Group {$g}\" bold\n  row\n"
         "band detail\n  column a w=20\n  column b w=30\n"
         "band group-footer g\n  totals \"Total\"\n  line\n"
         "band page-footer\n  text \"{PageNumber}/{PageCount}\"\n"},
        {"a new page for each group",
         "group g asis\nband group-header g newpage-before\n  text \"{$g}\"\n  row\n"
         "band detail\n  column a w=20\n  column b w=30\n"},
        {"a new page after each row", "band detail newpage-after\n  column a w=20\n"},
        {"report header and footer",
         "band report-header\n  text \"HEAD\" size=20\n  row gap=30\n"
         "band detail\n  column a w=20\n  column b w=30\n"
         "band report-footer\n  text \"Rows: {count}\"\n  row gap=40\n  text \"end\"\n"},
        {"growing columns", "band detail\n  column a w=12 grow\n  column b w=30\n  column c w=14 grow\n"},
        {"fields and a computed column",
         "band detail\n  column \"{$a} {$c}\" \"Name\" w=25\n  column \"=trim($a & ' ' & $c)\" \"Both\" w=25 grow\n"},
        {"fields of an amount, a text and a word",
         "band detail\n  column \"{$b|#,##0.00} / {$a}\" \"Both\" w=40\n  column \"{$c} {RecordNumber}\" \"Row\" w=30\n"},
    };
    for (const Case& c : cases) {
        const Template t = parseTemplate(page + c.bands, QStringLiteral("count.rpt"));
        ASSERT_TRUE(countsWithoutLayout(t)) << c.name;
        for (int n = 0; n <= 130; ++n) {
            SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(QString::fromLatin1(c.name)).arg(n).toStdString());
            QVector<QVariantList> rows;
            for (int i = 0; i < n; ++i)
                rows << QVariantList{i % 23 == 4 ? QStringLiteral("two\nlines") : QStringLiteral("row %1").arg(i),
                                     double(i) * 10.25,
                                     i % 9 == 2 ? QStringLiteral("a long text that wraps in a narrow column")
                                                : QStringLiteral("c"),
                                     QStringLiteral("group %1").arg(i / 12)};
            const RecordSet set({"a", "b", "c", "g"}, rows);
            ASSERT_EQ(countPages(t, set, {}, {}, kPrinted), laidOutPages(t, set));
        }
    }
}

TEST(ReportCount, OnlyADetailOfPlainColumnsIsCountedWithoutItsTexts)
{
    struct Case {
        const char* name;
        const char* detail;
        bool counts;
    };
    const QVector<Case> cases = {
        {"columns", "band detail\n  column a\n  column b\n", true},
        {"automatic columns", "band detail\n  columns auto\n", true},
        {"a text", "band detail\n  column a\n  text \"{$b}\"\n", false},
        {"a second line", "band detail\n  column a\n  row\n  column b\n", false},
        {"a condition on the band", "band detail visible=\"$a <> ''\"\n  column a\n", false},
        {"a condition on a column", "band detail\n  column a visible=\"$a <> ''\"\n", false},
        {"a placed column", "band detail\n  column a y=2\n", false},
        {"no detail", "band report-header\n  text \"x\"\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countsWithoutLayout(parseTemplate(QString::fromLatin1(c.detail), QStringLiteral("c.rpt"))), c.counts)
            << c.name;
}

// A plain row's cells are made once for each value a column repeats: the
// pages show each row's own value however often it came before, a text of
// lines goes the general way every time it comes, and a column of values
// that seldom repeat (a bill number a row) shows each one.
TEST(PlainRows, RepeatedValuesShowAsEachRowHoldsThem)
{
    const Template t = parseTemplate(QStringLiteral("page A5 portrait\nmargins 8 10 8 10\nfont \"DejaVu Sans\" 8\n"
                                                    "band detail\n  column a w=22\n"
                                                    "  column b w=40 align=right format=\"#,##0.00\"\n"
                                                    "  column c w=22\n  column d w=30\n"),
                                     QStringLiteral("plain.rpt"));
    ASSERT_TRUE(countsWithoutLayout(t));
    const QString lines = QStringLiteral("two\nlines");
    const QVariant amounts[] = {1234.5, 1234, qlonglong(1234567), QVariant()};
    QVector<QVariantList> rows;
    constexpr int kRows = 600;
    for (int i = 0; i < kRows; ++i)
        rows << QVariantList{i % 5 == 1 ? QVariant(lines) : QVariant(QStringLiteral("Laundry")), amounts[i % 4],
                             QStringLiteral("Bill %1").arg(i, 4, 10, QLatin1Char('0')),
                             QDate(2026, 12, 1 + i % 3)};
    const ReportDocument doc = layoutReport(t, RecordSet({"a", "b", "c", "d"}, rows), {}, {}, kPrinted);
    QString all;
    for (int p = 0; p < doc.pageCount(); ++p)
        all += doc.pageText(p) + QLatin1Char('\n');
    struct Case {
        const char* text;
        int times;
    };
    const Case cases[] = {
        {"Laundry", kRows - kRows / 5}, {"two", kRows / 5},      {"lines", kRows / 5},
        {"1,234.50", kRows / 4},        {"1,234.00", kRows / 4}, {"12,34,567.00", kRows / 4},
        {"01-Dec-2026", kRows / 3},     {"02-Dec-2026", kRows / 3}, {"03-Dec-2026", kRows / 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(all.count(QString::fromLatin1(c.text)), c.times) << c.text;
    for (int i : {0, 255, 256, 257, 599})
        EXPECT_EQ(all.count(QStringLiteral("Bill %1").arg(i, 4, 10, QLatin1Char('0'))), 1) << i;
}

// A list counted from its rows is laid out page by page from the rows as the
// count typed them (a date read as text made a date once): every page shows
// what the report laid out whole shows, for each kind of value a list reads
// (text dates, date-times, blank and absent dates, NULLs, whole numbers,
// amounts, texts of lines and growing texts that wrap), on a page reached in
// order, one further back, and the last.
TEST(ReportCount, PagesLaidOutFromTheCountedRowsShowWhatTheWholeLayoutShows)
{
    const Template t = parseTemplate(
        QStringLiteral("page A5 portrait\nmargins 8 8 8 8\nfont \"DejaVu Sans\" 8\nblankdates on\n"
                       "band page-header\n  text \"Page {PageNumber} of {PageCount}\"\n  row\n  captions\n  line\n"
                       "band detail\n  column day \"Day\" w=18 format=\"dd-MMM-yyyy\"\n  column plain \"Plain\" w=18\n"
                       "  column at \"At\" w=24\n  column room \"Room\" w=9\n  column item \"Item\" w=26 grow\n"
                       "  column amount \"Amount\" w=20 align=right format=\"#,##,##,##0.00\" sum\n"
                       "  column note \"Note\" w=16\n"
                       "band report-footer\n  totals \"Total\"\n  row\n  text \"Lines: {count}\"\n"),
        QStringLiteral("typed.rpt"));
    ASSERT_TRUE(countsWithoutLayout(t));
    const QString items[] = {QStringLiteral("Room Rent"), QStringLiteral("Half Day Charge"),
                             QStringLiteral("an item of words too long for its column, which wraps it"),
                             QStringLiteral("Laundry")};
    for (const bool textDates : {true, false}) {
        SCOPED_TRACE(textDates ? "dates read as texts" : "dates the database typed");
        QVector<QVariantList> rows;
        for (int i = 0; i < 900; ++i) {
            const QDate day = QDate(2026, 11, 1).addDays(i / 40);
            const QVariant dayValue = i % 97 == 3 ? QVariant(textDates ? QVariant(QStringLiteral("1900-01-01"))
                                                                       : QVariant(QDate(1900, 1, 1)))
                : i % 89 == 7 ? QVariant(QMetaType(textDates ? QMetaType::QString : QMetaType::QDate))
                : textDates   ? QVariant(day.toString(Qt::ISODate))
                              : QVariant(day);
            const QVariant at = textDates ? QVariant(QStringLiteral("2026-11-02 %1:15:00").arg(10 + i % 9))
                                          : QVariant(QDateTime(day, QTime(10 + i % 9, 15)));
            rows << QVariantList{dayValue,
                                 textDates ? QVariant(day.toString(Qt::ISODate)) : QVariant(day),
                                 at,
                                 100 + i % 37,
                                 items[i % 7 == 2 ? 2 : i % 4 == 2 ? 3 : i % 2],
                                 i % 13 == 5 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(qlonglong(i * 125)),
                                 i % 31 == 4 ? QVariant(QStringLiteral("two\nlines")) : QVariant(QString())};
        }
        const RecordSet set({"day", "plain", "at", "room", "item", "amount", "note"}, rows);
        const ReportDocument whole = layoutReport(t, set, {}, {}, kPrinted);
        ASSERT_GT(whole.pageCount(), 20);
        PagedLayout paged(t, set, {}, {}, kPrinted, 4);
        ASSERT_EQ(paged.pageCount(), whole.pageCount());
        PagedLayout again(t, set, {}, {}, kPrinted, 4);
        QVector<int> order;
        for (int p = 0; p < whole.pageCount(); ++p)
            order << p;
        order << 1 << whole.pageCount() - 1 << 0;
        for (int p : order) {
            const ReportPage* page = again.page(p);
            ASSERT_NE(page, nullptr) << p;
            EXPECT_EQ(pageText(*page, t.margins), whole.pageText(p)) << "page " << p + 1;
        }
    }
}
