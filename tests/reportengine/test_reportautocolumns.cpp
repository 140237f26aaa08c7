// A template that lays its detail out by `columns auto` shares the row among
// every column of its report's selection: over a wide selection each column
// is cut to a few letters and its dates and amounts print as "###". Every
// such shipped template, laid out over one filled row of its report's own
// view (long texts, amounts, card numbers and dates at their widest), prints
// each value whole; a template whose selection is too wide gives its detail
// columns of its own. The work tables' workstation key is the program's
// own bookkeeping: no laid-out page prints it, by its value or its caption.

#include "core/schema.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reporttemplate.h"
#include "shell/schemas.h"
#include "support/reference.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;

namespace {

// Each shipped template of `columns auto` and the view its report selects.
struct AutoColumnsSource {
    const char* templ;
    const char* view;
};
const AutoColumnsSource kAutoColumnsSources[] = {
    {"rptDailyExeMealsSt.rpt", "vwDailyExeMealsStatement"},
    {"rptDailyExeMealsSum.rpt", "vwDailyExeMealsSummary"},
    {"rptFrgnSub.rpt", "vwForegnExchangeSummary"},
    {"rptGFDateWiseSlae.rpt", "vwItemWiseSalesGF"},
    {"rptGFDateWiseSlaePesk.rpt", "vwItemWiseSalesDetailsGF"},
    {"rptGiftShopControl.rpt", "vwAllSalesGFTips"},
    {"rptHKControl.rpt", "vwAllSalesHKTips"},
    {"rptKHDateWiseSlae.rpt", "vwItemWiseSalesHK"},
    {"rptMIS_ProductivityCountry.rpt", "vwCountryProductivity"},
    {"rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity"},
    {"rptRestControl.rpt", "vwAllSalesTips"},
    {"rptRestControl_B.rpt", "vwAllSalesTips_B"},
    {"rptRestControl_K.rpt", "vwAllSalesTips_K"},
    {"rptRestControl_K_old.rpt", "vwAllSalesTips_K"},
    {"rptRestControl_R.rpt", "vwAllSalesTips_R"},
    {"rptRestControl_S.rpt", "vwAllSalesTips_S"},
    {"rptRestDateWiseSlae.rpt", "vwItemWiseSalesDetails"},
    {"rptRestDateWiseSlae_B.rpt", "vwItemWiseSalesDetails_B"},
    {"rptRestDateWiseSlae_K.rpt", "vwItemWiseSalesDetails_K"},
    {"rptRestDateWiseSlae_R.rpt", "vwItemWiseSalesDetails_R"},
    {"rptRestDateWiseSlae_S.rpt", "vwItemWiseSalesDetails_S"},
    {"rptRestItemWiseSlae.rpt", "vwItemWiseSales"},
    {"rptRestaurantRevenue.rpt", "vwAllSalesTips"},
    {"rptRestaurantRevenueB.rpt", "vwAllSalesTips_B"},
};
// The generic list, a template to copy: no report prints it as it stands.
const char* const kAutoColumnsGeneric = "rptList.rpt";

// What each column name holds, as the tables declare it (a name that is a
// number in any table counts as a number; a text, its longest length).
const schema::Column& autoColumnsDeclared(const QString& name)
{
    static const QHash<QString, schema::Column> columns = [] {
        shell::registerSchemas();
        QHash<QString, schema::Column> out;
        for (const schema::Module& m : schema::modules())
            for (const schema::Version& v : m.versions)
                for (const schema::Step& s : v.steps)
                    for (const schema::Column& c : s.table.columns) {
                        const auto it = out.find(c.name.toLower());
                        if (it == out.end() ||
                            (it->type == schema::Type::Text && (c.type != schema::Type::Text || c.length > it->length)))
                            out.insert(c.name.toLower(), c);
                    }
        return out;
    }();
    static const schema::Column text;
    const auto it = columns.find(name.toLower());
    return it == columns.end() ? text : *it;
}

// A filled value of the column: a view's own sums and counts by their names.
QVariant autoColumnsFilled(const QString& name)
{
    const QString n = name.toLower();
    if (n.contains(QLatin1String("date")) && n != QLatin1String("fldworkstation"))
        return QDate(2028, 12, 28);
    if (n == QLatin1String("bills") || n == QLatin1String("slips") || n.startsWith(QLatin1String("totalcheck")) ||
        n == QLatin1String("totalnight"))
        return 99999;
    if (n == QLatin1String("qty") || n == QLatin1String("quentity"))
        return 99999.5;
    if (n.contains(QLatin1String("amount")) || n == QLatin1String("taka") || n == QLatin1String("total") ||
        n == QLatin1String("discount") || n == QLatin1String("service") || n == QLatin1String("vat"))
        return 99999999.99;
    const schema::Column& declared = autoColumnsDeclared(name);
    switch (declared.type) {
    case schema::Type::Money:
    case schema::Type::Real:
        return 99999999.99;
    case schema::Type::Integer:
        return 32767;
    case schema::Type::BigInt:
    case schema::Type::Serial:
        return qint64(2147483647);
    case schema::Type::Date:
        return QDate(2028, 12, 28);
    case schema::Type::DateTime:
        return QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58));
    case schema::Type::Text:
        break;
    }
    // A text as long as its column holds, up to a long item's name.
    const QString text = QStringLiteral("Chicken Tikka Masala");
    return declared.length > 0 ? text.left(declared.length).trimmed() : text;
}

class AutoColumnsTemplates : public test::DbTest {};

}  // namespace

TEST_F(AutoColumnsTemplates, EachPrintsAFilledRowOfItsReportsViewWhole)
{
    const QDir folder(test::sourceReportsFolder());
    QSet<QString> listed;
    for (const AutoColumnsSource& s : kAutoColumnsSources)
        listed.insert(QString::fromLatin1(s.templ).toLower());
    // Every shipped template of `columns auto` is held here.
    for (const QString& f : folder.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        QFile file(folder.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (QString::fromUtf8(file.readAll()).contains(QLatin1String("columns auto")) &&
            f.compare(QLatin1String(kAutoColumnsGeneric), Qt::CaseInsensitive) != 0) {
            EXPECT_TRUE(listed.contains(f.toLower())) << qPrintable(f) << " lays out by columns auto and has no row here";
        }
    }
    for (const AutoColumnsSource& s : kAutoColumnsSources) {
        SCOPED_TRACE(s.templ);
        const QStringList columns =
            database().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(s.view))).columns();
        ASSERT_FALSE(columns.isEmpty());
        QVariantList row;
        for (const QString& c : columns)
            row << autoColumnsFilled(c);
        const QString key = QStringLiteral("vm/autocolumns-desk");
        const int keyAt = int(columns.indexOf(QRegularExpression(QStringLiteral("^fldworkstation$"),
                                                                   QRegularExpression::CaseInsensitiveOption)));
        if (keyAt >= 0)
            row[keyAt] = key;
        const Template t = loadTemplate(folder.filePath(QString::fromLatin1(s.templ)));
        const ReportDocument doc = layoutReport(t, RecordSet(columns, {row}), {});
        QSet<QString> words;
        for (const ReportPage& p : doc.pages)
            for (const ReportItem& it : p.items) {
                EXPECT_FALSE(it.text.contains(key) || it.text.contains(QLatin1String("workstation"), Qt::CaseInsensitive))
                    << qPrintable(it.text) << " prints the workstation key on\n" << qPrintable(doc.text());
                EXPECT_FALSE(it.overflow) << qPrintable(it.text) << " on\n" << qPrintable(doc.text());
                for (const QString& w : it.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    words.insert(w);
            }
        for (int c = 0; c < columns.size(); ++c)
            if (c != keyAt && row[c].typeId() == QMetaType::QString) {
                for (const QString& w : row[c].toString().split(QLatin1Char(' ')))
                    EXPECT_TRUE(words.contains(w)) << qPrintable(columns[c]) << " is cut on\n" << qPrintable(doc.text());
            }
    }
}
