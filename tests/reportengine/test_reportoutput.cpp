// What the layout measured is what every output draws: the PDF sets each
// text where the layout placed it and no wider, the preview paints nothing
// past a text's box, and the PDF carries its fonts (the glyphs used) and its
// characters, also those the report's own font does not have.

#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QtMath>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;

namespace {

const char* kList = R"T(title "Placed"
page A5 portrait
margins 10 10 10 10
font "DejaVu Sans" 9
band report-header
  text "Arrivals of the week" align=center size=13 bold
band page-header
  captions
  line
band detail
  column roomno "Room" w=12
  column guest "Guest" w=30
  column arrival "Arrival" w=24
  column rent "Rent" w=28 align=right format="#,##,##,##0.00" sum
band report-footer
  totals "Total" bold
)T";

ReportDocument laidOut()
{
    const Template t = parseTemplate(QString::fromUtf8(kList), "placed.rpt");
    const QStringList guests = {"Karim Ahmed", "Anne O'Neil", "Ünal Çelik", "Wolfgang Tawfik Abdulrahman Vanterpool",
                                "Łukasz Żółw", "Ελένη Παπαδοπούλου", "AVA WAVE"};
    QVector<QVariantList> rows;
    for (int i = 0; i < 30; ++i)
        rows << QVariantList{101 + i, guests[i % guests.size()], QDate(2024, 3, 1).addDays(i), 1234.5 * (i + 1)};
    return layoutReport(t, RecordSet({"roomno", "guest", "arrival", "rent"}, rows), {});
}

QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    double left, right;  // mm
    QString text;
};

// The words of a page as poppler places them, in mm from the left edge.
QVector<Word> wordsOf(const QString& tool, const QString& pdf, int page)
{
    const QString html = run(tool, {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QVector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << Word{m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72,
                    m.captured(3).replace("&apos;", "'").replace("&amp;", "&")};
    }
    return out;
}

}  // namespace

TEST(ReportOutput, ThePdfSetsEveryTextWhereTheLayoutPlacedIt)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const ReportDocument doc = laidOut();
    QTemporaryDir out;
    const QString pdf = out.filePath("placed.pdf");
    doc.writePdf(pdf);
    const QVector<Word> words = wordsOf(tool, pdf, 1);
    ASSERT_FALSE(words.isEmpty());
    int checked = 0;
    for (const ReportItem& it : doc.pages[0].items) {
        if (it.kind != ReportItem::Text || it.text.isEmpty())
            continue;
        // The first and last word of the item, found in order among the PDF's words.
        const QStringList parts = it.text.split(' ', Qt::SkipEmptyParts);
        const Word* first = nullptr;
        const Word* last = nullptr;
        for (int i = 0; i + parts.size() <= words.size() && !first; ++i) {
            bool all = true;
            for (int k = 0; k < parts.size() && all; ++k)
                all = words[i + k].text == parts[k];
            if (all && std::abs(words[i].left - it.rect.left()) < it.rect.width() + 0.5) {
                first = &words[i];
                last = &words[i + parts.size() - 1];
            }
        }
        SCOPED_TRACE(it.text.toStdString());
        ASSERT_TRUE(first) << "not in the PDF";
        if (it.align & Qt::AlignRight) {
            EXPECT_NEAR(last->right, it.rect.right(), 0.05);
        } else if (it.align & Qt::AlignHCenter) {
            EXPECT_NEAR((first->left + last->right) / 2, it.rect.center().x(), 0.05);
        } else {
            EXPECT_NEAR(first->left, it.rect.left(), 0.05);
            EXPECT_LE(last->right, it.rect.right() + 0.01);  // a cut text ends inside its box
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST(ReportOutput, ThePreviewPaintsNothingPastATextsBox)
{
    const ReportDocument doc = laidOut();
    const double pxPerMm = 12;
    QImage img(qRound(doc.pageSize.width() * pxPerMm), qRound(doc.pageSize.height() * pxPerMm), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        doc.paintPage(p, 0, pxPerMm);
    }
    auto ink = [&](double leftMm, double rightMm, const QRectF& row) {
        int found = -1;  // the rightmost dark column in the band, -1 none
        for (int x = qMax(0, qRound(leftMm * pxPerMm)); x < qMin(img.width(), qRound(rightMm * pxPerMm)); ++x)
            for (int y = qRound(row.top() * pxPerMm); y < qRound(row.bottom() * pxPerMm); ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    found = x;
        return found;
    };
    int cut = 0, amounts = 0;
    for (const ReportItem& it : doc.pages[0].items) {
        if (it.kind != ReportItem::Text || it.text.isEmpty() || it.rect.top() < 25)
            continue;
        SCOPED_TRACE(it.text.toStdString());
        // The gap to the next column stays clear: a name too long for its column was cut to fit.
        EXPECT_EQ(ink(it.rect.right() + 0.1, it.rect.right() + 1.9, it.rect), -1);
        if (it.text.startsWith("Wolfgang")) {
            ++cut;
            EXPECT_LT(it.text.size(), QString("Wolfgang Tawfik Abdulrahman Vanterpool").size());
        }
        if (it.align & Qt::AlignRight) {
            // An amount's last digit ends at its box's right edge.
            const int right = ink(it.rect.right() - 3, it.rect.right() + 1, it.rect);
            EXPECT_NEAR(right / pxPerMm, it.rect.right(), 0.35);
            ++amounts;
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(amounts, 10);
}

// A screen repaints a part of a page (the part a window shows, the line its
// count went into): what it draws there is what a paint of the whole page
// draws there, the items that only reach into the part from outside it (a
// text's descenders, a line's end) included.
TEST(ReportOutput, APaintClippedToAPartOfThePageDrawsThatPartAsTheWholePageDoes)
{
    const ReportDocument doc = laidOut();
    const double pxPerMm = 4;
    const QSize size(qRound(doc.pageSize.width() * pxPerMm), qRound(doc.pageSize.height() * pxPerMm));
    auto painted = [&](const QRect& clip) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        if (!clip.isNull())
            p.setClipRect(clip);
        doc.paintPage(p, 0, pxPerMm);
        return img;
    };
    const QImage whole = painted({});
    // Strips through the middle of texts, a strip one pixel high on a text's
    // baseline, a box in the middle, one at the page's corner.
    QVector<QRect> parts;
    for (const ReportItem& it : doc.pages[0].items)
        if (it.kind == ReportItem::Text && !it.text.isEmpty() && parts.size() < 6)
            parts << QRect(0, qRound(it.rect.center().y() * pxPerMm) - 2, size.width(), 4)
                  << QRect(qRound(it.rect.left() * pxPerMm), qRound(it.rect.bottom() * pxPerMm) - 1, 40, 1);
    parts << QRect(size.width() / 3, size.height() / 3, size.width() / 3, size.height() / 4) << QRect(0, 0, 60, 60);
    int inked = 0;
    for (const QRect& part : parts) {
        SCOPED_TRACE(QString("%1,%2 %3x%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height()).toStdString());
        const QImage clipped = painted(part);
        int differ = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                differ += clipped.pixel(x, y) != whole.pixel(x, y);
                inked += qGray(whole.pixel(x, y)) < 128;
            }
        EXPECT_EQ(differ, 0);
    }
    EXPECT_GT(inked, 100);  // the parts hold ink to compare
}

// A screen's paint draws texts in one font gathered in one call: the pixels
// are those of its items drawn one by one, on the first paint and the next,
// at sizes drawn from the glyph cache and at sizes too large for it. A page
// whose texts change after a paint (its count filled in) is drawn with the
// new texts.
TEST(ReportOutput, APagePaintedAgainOrWholeDrawsThePixelsOfItsItemsOneByOne)
{
    const ReportDocument doc = laidOut();
    // Part of the page (its top left) at a resolution where its texts come
    // out smaller or larger than the glyph cache takes.
    for (const double pxPerMm : {4.0, 12.0, 40.0}) {
        SCOPED_TRACE(pxPerMm);
        const QSize size(qMin(1200, qRound(doc.pageSize.width() * pxPerMm)),
                         qMin(1200, qRound(doc.pageSize.height() * pxPerMm)));
        auto painted = [&](const std::function<void(QPainter&)>& paint) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            paint(p);
            return img;
        };
        const ReportPage& page = doc.pages[0];
        const QImage oneByOne = painted([&](QPainter& p) {
            for (const ReportItem& it : page.items) {
                ReportPage alone;
                alone.items << it;
                paintPage(p, alone, pxPerMm);
            }
        });
        const QImage first = painted([&](QPainter& p) { paintPage(p, page, pxPerMm); });
        const QImage again = painted([&](QPainter& p) { paintPage(p, page, pxPerMm); });
        EXPECT_TRUE(first == oneByOne);
        EXPECT_TRUE(again == oneByOne);
        // A line of a page not painted before, alone: as the whole page has it.
        ReportPage unpainted;
        for (const ReportItem& it : page.items)
            unpainted.items << it;
        const QRect strip(0, size.height() / 2, size.width(), 12);
        const QImage line = painted([&](QPainter& p) {
            p.setClipRect(strip);
            paintPage(p, unpainted, pxPerMm);
        });
        EXPECT_TRUE(line.copy(strip) == first.copy(strip));

        // The texts changed in place, as a count filled in changes them.
        ReportPage changed = page;
        for (ReportItem& it : changed.items)
            if (it.kind == ReportItem::Text && !it.text.isEmpty())
                it.text = QStringLiteral("W") + it.text.mid(1);
        ReportPage fresh;
        for (const ReportItem& it : changed.items)
            fresh.items << it;
        EXPECT_TRUE(painted([&](QPainter& p) { paintPage(p, changed, pxPerMm); })
                    == painted([&](QPainter& p) { paintPage(p, fresh, pxPerMm); }));
        EXPECT_FALSE(painted([&](QPainter& p) { paintPage(p, changed, pxPerMm); }) == first);
    }
}

TEST(ReportOutput, ThePdfCarriesTheGlyphsItUsesAndTheirCharacters)
{
    const QString fonts = QStandardPaths::findExecutable("pdffonts");
    const QString text = QStandardPaths::findExecutable("pdftotext");
    if (fonts.isEmpty() || text.isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    const Template t = parseTemplate(R"T(page A5 portrait
band detail
  text "{$name}" w=80
  text "{$name}" w=80 bold
)T", "chars.rpt");
    // A double-struck letter lies outside the Basic Multilingual Plane: shaped by Qt's text layout.
    const RecordSet rows({"name"}, {{QString::fromUtf8("Crème brûlée, 𝔸 ≠ Ω")}});
    QTemporaryDir out;
    const QString pdf = out.filePath("chars.pdf");
    layoutReport(t, rows, {}).writePdf(pdf);
    const QString listed = run(fonts, {pdf});
    const QStringList lines = listed.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(lines.size(), 2) << listed.toStdString();
    for (const QString& l : lines) {
        SCOPED_TRACE(l.toStdString());
        // Embedded, a subset, with the characters of its glyphs.
        EXPECT_TRUE(l.contains(QRegularExpression("CID TrueType\\s+\\S+\\s+yes\\s+yes\\s+yes")));
    }
    // Subsets: a page of a few characters does not carry whole font files.
    EXPECT_LT(QFileInfo(pdf).size(), 60 * 1024);
    EXPECT_EQ(run(text, {pdf, "-"}).count(QString::fromUtf8("Crème brûlée, 𝔸 ≠ Ω")), 2);
}
