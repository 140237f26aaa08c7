// A workstation prints all day: laying a report out again and again leaves
// no more memory in use than laying it out once. Each detail row here is a
// block of several rows (the page may break between them), the kind whose
// row-break list once outgrew its inline room and was lost at every block.

#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#ifdef __GLIBC__
#include <cstdlib>
#include <malloc.h>
#endif

using namespace hotel;
using namespace hotel::report;

namespace {

#ifdef __GLIBC__
// The bytes the program holds from the allocator (the main arena's blocks
// and the mapped ones): the layout runs on this thread. Blocks freed into
// the thread's own cache count as held, and how many it keeps varies from
// one moment to the next; so each of its bins is filled first (seven blocks
// a bin, 64 bins of 16 bytes from 24 to 1032), and every reading holds the
// same cache.
qint64 bytesInUse()
{
    constexpr int bins = 64, perBin = 7;
    static void* volatile blocks[bins * perBin];
    for (int b = 0; b < bins; ++b)
        for (int i = 0; i < perBin; ++i)
            blocks[b * perBin + i] = std::malloc(size_t(24 + 16 * b));
    for (int k = 0; k < bins * perBin; ++k)
        std::free(blocks[k]);
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}
#endif

}  // namespace

TEST(ReportMemory, PrintingAReportHundredsOfTimesHoldsNoMoreThanPrintingItOnce)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the allocator's figures are read from glibc";
#else
    // Six rows a detail block, and a wrapped text besides: more row breaks
    // than a block keeps without a buffer of its own.
    const Template t = parseTemplate(QStringLiteral("page A4 portrait\n"
                                                    "margins 10 10 10 10\n"
                                                    "band page-header\n"
                                                    "  text \"Page {PageNumber} of {PageCount}\"\n"
                                                    "band detail\n"
                                                    "  text \"Room\" w=20\n"
                                                    "  column room w=20\n"
                                                    "  row\n"
                                                    "  column guest w=80\n"
                                                    "  row\n"
                                                    "  column item w=60\n"
                                                    "  row\n"
                                                    "  column amount w=30 format=\"#,##0.00\" sum\n"
                                                    "  row\n"
                                                    "  line\n"
                                                    "  row\n"
                                                    "  text \"{$note}\" w=60 grow\n"
                                                    "band report-footer\n"
                                                    "  totals \"Total\"\n"),
                                     QStringLiteral("memory.rpt"));
    QVector<QVariantList> rows;
    const QString note = QStringLiteral("a note long enough to wrap over three lines of its sixty millimetres, "
                                        "as a guest's remark on a bill does now and then");
    for (int i = 0; i < 200; ++i)
        rows.push_back({100 + i % 50, QStringLiteral("Guest %1").arg(i), QStringLiteral("Room rent"), 2500.0 + i, note});
    const RecordSet set({QStringLiteral("room"), QStringLiteral("guest"), QStringLiteral("item"),
                         QStringLiteral("amount"), QStringLiteral("note")},
                        rows);
    const QDateTime printedAt(QDate(2026, 12, 28), QTime(9, 30));
    const auto print = [&] {
        const ReportDocument doc = layoutReport(t, set, {}, {}, printedAt);
        return doc.pageCount();
    };
    // The first print fills what is kept for later ones (the fonts' faces
    // and measures).
    const int pages = print();
    ASSERT_GE(pages, 5);
    // Then rounds of prints, the memory in use read after each. A leak keeps
    // its blocks at every print, so every round grows by the same amount:
    // one block of 64 bytes lost a print is 4 kilobytes a round (each block
    // with its header), one lost by each of the 200 detail blocks 640. What
    // moves between processes is the first round: the prints after the
    // first still fill what they keep, by a few hundred bytes to a few
    // kilobytes, more or less in each process (with the hash seed and the
    // addresses fixed as well), and the reading after a hundred prints
    // differed from the one after the first by 4.5 kilobytes in a parallel
    // run. The rounds after it grow by 0 to 32 bytes. So the test takes the
    // middle round's growth, which that first step does not reach, and the
    // growth of all the rounds together, under a byte a detail block a
    // print.
    constexpr int rounds = 8, printsPerRound = 50;
    std::vector<qint64> readings{bytesInUse()};
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < printsPerRound; ++i)
            ASSERT_EQ(print(), pages);
        readings.push_back(bytesInUse());
    }
    std::vector<qint64> growth;
    QString shown;
    for (size_t i = 1; i < readings.size(); ++i) {
        growth.push_back(readings[i] - readings[i - 1]);
        shown += QStringLiteral(" %1").arg(growth.back());
    }
    std::sort(growth.begin(), growth.end());
    const qint64 middle = growth[growth.size() / 2];
    // Under one block of 64 bytes a print in the middle round, and under a
    // byte a detail block a print over the four hundred prints.
    EXPECT_LE(middle, qint64(printsPerRound) * 64 - 1) << "growth of each round of " << printsPerRound
                                                      << " prints:" << shown.toStdString();
    EXPECT_LE(readings.back() - readings.front(), qint64(rounds) * printsPerRound * 200 - 1)
        << "in use after one print: " << readings.front() << " bytes, after " << rounds * printsPerRound
        << " more: " << readings.back() << "; growth of each round:" << shown.toStdString();
#endif
}
