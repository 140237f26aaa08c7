// Every shipped template fits its page: laid out on its own page size, no
// column, text, rule or frame reaches past the margins, and no element that
// gives its own place and width (free-placed or flowed, shown or not) is
// declared past them either.

#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"
#include "support/reference.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;
using hotel::test::sourceReportsFolder;

namespace {

// The engine's rules for where an element stands: a row starts at the left;
// elements without x= follow each other 2 mm apart; a text without w= takes
// the rest of the row, a column 25 mm.
QStringList declaredPastTheMargin(const Template& t)
{
    constexpr double gap = 2.0, columnWidth = 25.0, slack = 0.05;
    const double width = t.contentWidth();
    QStringList out;
    for (const Band& b : t.bands) {
        double nextX = 0;
        for (const Element& e : b.elements) {
            double x = 0, w = 0;
            switch (e.kind) {
            case Element::Row:
            case Element::Captions:
            case Element::Totals:
            case Element::AutoColumns:
            case Element::SubReport:
            case Element::CrossTab:
                if (!e.y)
                    nextX = 0;
                continue;
            case Element::Text:
                x = e.x.value_or(e.y ? 0 : nextX);
                w = e.w.value_or(qMax(1.0, width - x));
                break;
            case Element::Column:
                x = e.x.value_or(e.y ? 0 : nextX);
                w = e.w.value_or(columnWidth);
                break;
            case Element::Line:
            case Element::Box:
                x = e.x.value_or(0);
                w = e.w.value_or(width - x);
                break;
            }
            if (!e.y && (e.kind == Element::Text || e.kind == Element::Column))
                nextX = x + w + gap;
            if (x < -slack || x + w > width + slack)
                out << QStringLiteral("line %1: %2 mm to %3 mm of %4 mm").arg(e.line).arg(x).arg(x + w).arg(width);
        }
    }
    return out;
}

// What the layout placed past the margins, on a page of one row whose every
// value is empty.
QStringList placedPastTheMargin(const Template& t, const QHash<QString, Template>& all)
{
    const RecordSet oneRow({}, {QVariantList()});
    const SubResolver subs = [&](const QString& name) {
        SubSource s;
        const auto it = all.find(name.toLower());
        s.tmpl = it == all.end() ? nullptr : &*it;
        s.rows = &oneRow;
        return s;
    };
    const ReportDocument doc = layoutReport(t, oneRow, {}, subs, QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
    constexpr double slack = 0.05;
    const double left = t.margins.left(), right = t.pageSize.width() - t.margins.right();
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportItem& it : doc.pages[p].items)
            if (it.rect.left() < left - slack || it.rect.right() > right + slack)
                out << QStringLiteral("page %1: \"%2\" from %3 mm to %4 mm, the page's text ends at %5 mm")
                           .arg(p + 1)
                           .arg(it.text.left(30))
                           .arg(it.rect.left())
                           .arg(it.rect.right())
                           .arg(right);
    return out;
}

}  // namespace

TEST(ReportPages, EveryShippedTemplateFitsItsPage)
{
    const QDir folder(sourceReportsFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QHash<QString, Template> all;
    for (const QString& f : files)
        all.insert(f.toLower(), loadTemplate(folder.filePath(f)));
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const Template& t = all[f.toLower()];
        const QStringList declared = declaredPastTheMargin(t);
        EXPECT_TRUE(declared.isEmpty()) << declared.join(QLatin1Char('\n')).toStdString();
        const QStringList placed = placedPastTheMargin(t, all);
        EXPECT_TRUE(placed.isEmpty()) << placed.join(QLatin1Char('\n')).toStdString();
    }
}

// The check itself: a column past the right margin is found, one that ends on
// it is not.
TEST(ReportPages, AColumnPastTheMarginIsFound)
{
    const QString head = QStringLiteral("page A4 portrait\nmargins 10 10 10 10\nband detail\n");
    const Template fits = parseTemplate(head + "  column a w=100\n  column b w=88\n", "fits.rpt");
    const Template past = parseTemplate(head + "  column a w=100\n  column b w=89\n", "past.rpt");
    EXPECT_TRUE(declaredPastTheMargin(fits).isEmpty());
    EXPECT_TRUE(placedPastTheMargin(fits, {}).isEmpty());
    EXPECT_EQ(declaredPastTheMargin(past).size(), 1);
    EXPECT_EQ(placedPastTheMargin(past, {}).size(), 1);
}
