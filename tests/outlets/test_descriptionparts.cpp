// A part a desk's description may lack (its catalogue, reports, rebill,
// table bookings, the counter desks' order book and order form, kitchen,
// tables, buffets, the kitchen's fire panel) is
// read through required(), which names the part in a logic error where the
// desk has none, never through std::optional's own -> or *, which read
// nothing there (undefined behaviour, or an abort in the checked build only
// where a test happens to reach it). This test finds every read of the other
// kind in src/.

#include "outlets/outlet.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

TEST(DescriptionParts, EveryReadOfAnOptionalPartGoesThroughRequired)
{
    static const QString parts = QStringLiteral("(?:buffets|kitchen|tables|bookings|rebill|reports|catalogue|fire|book|orderForm)");
    static const QRegularExpression unchecked(
        QStringLiteral("\\w(?:\\(\\))?\\.%1\\s*->|\\*\\s*[\\w:]+(?:\\(\\))?\\.%1\\b(?!\\s*[(=])|\\.%1\\.value\\(")
            .arg(parts));
    const QString src = QStringLiteral(HOTEL_SOURCE_DIR "/src");
    QStringList found;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        ++files;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (unchecked.match(lines[i]).hasMatch())
                found << path.mid(src.size() + 1) + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") +
                             lines[i].trimmed();
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found, QStringList());
}

// The part's name is in the error, so the fault names itself.
TEST(DescriptionParts, AMissingPartIsALogicErrorNamingIt)
{
    hotel::outlets::Outlet o = hotel::outlets::describeMainRestaurant();
    o.buffets.reset();
    o.rebill.reset();
    EXPECT_EQ(hotel::pos::required(o.kitchen).outletName, o.kitchen->outletName);
    for (const auto& [read, name] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { (void)hotel::pos::required(o.buffets).linkTable; }, "buffets"},
             {[&] { (void)hotel::pos::required(o.rebill).window; }, "rebill"}}) {
        try {
            read();
            ADD_FAILURE() << name << ": no error";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(name + " part"), std::string::npos) << e.what();
        }
    }
}
