// A workstation prints all day: laying a report out again and again leaves
// no more memory in use than laying it out once. Each detail row here is a
// block of several rows (the page may break between them), the kind whose
// row-break list once outgrew its inline room and was lost at every block.

#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"

#include <gtest/gtest.h>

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

TEST(ReportMemory, PrintingAReportAHundredTimesHoldsNoMoreThanPrintingItOnce)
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
    const qint64 once = bytesInUse();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(print(), pages);
    const qint64 hundred = bytesInUse();
    // 200 blocks a print lost 64 bytes or more each: near three megabytes in
    // a hundred prints. What the two readings may still differ by is under
    // a kilobyte, once: it does not grow over the hundreds that follow.
    EXPECT_LE(hundred - once, 4 * 1024) << "in use after one print: " << once << " bytes, after a hundred more: "
                                         << hundred;
#endif
}
