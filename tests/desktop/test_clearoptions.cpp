// Clearing options: every kind of option set a window holds lets go of its
// chosen option and goes on choosing one at a time; and the windows clear
// options only through the kit (desktop/options.h).

#include "desktop/options.h"
#include "support/windowtest.h"

#include <QButtonGroup>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QWidget>

#include <memory>
#include "support/sourcefiles.h"

using namespace hotel;

namespace {

// How a window's options are held together.
enum class ClearOptionsSet { AutoExclusive, ExclusiveGroup, OpenGroup, Lone, Independent };

struct ClearOptionsCase {
    const char* what;
    ClearOptionsSet set;
    bool exclusive;  // choosing one unchooses the others
};

// The places under src/ that lift an option's auto-exclusivity and then
// unchoose it: clearing by hand, past the kit.
QStringList clearOptionsByHand()
{
    QStringList found;
    for (const test::SourceFile& file : test::sourceFiles()) {
        if (file.path == QLatin1String("desktop/options.h"))
            continue;
        const QStringList lines = file.lines();
        for (int i = 0; i < lines.size(); ++i) {
            if (!test::codeOf(lines[i]).contains(QLatin1String("setAutoExclusive(false)")))
                continue;
            for (int j = i + 1; j < qMin(int(lines.size()), i + 4); ++j)
                if (test::codeOf(lines[j]).contains(QLatin1String("setChecked(false)")))
                    found << file.path + QLatin1Char(':') + QString::number(i + 1);
        }
    }
    return found;
}

}  // namespace

TEST(ClearOptions, EveryKindOfSetLetsGoOfItsOptionAndKeepsChoosingOneAtATime)
{
    const ClearOptionsCase cases[] = {
        {"siblings, auto-exclusive", ClearOptionsSet::AutoExclusive, true},
        {"an exclusive button group", ClearOptionsSet::ExclusiveGroup, true},
        {"a button group that is not exclusive", ClearOptionsSet::OpenGroup, false},
        {"one option alone, auto-exclusive", ClearOptionsSet::Lone, true},
        {"options not exclusive", ClearOptionsSet::Independent, false},
    };
    for (const ClearOptionsCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget frame;
        const int count = c.set == ClearOptionsSet::Lone ? 1 : 3;
        QList<QRadioButton*> options;
        for (int i = 0; i < count; ++i)
            options << new QRadioButton(QStringLiteral("Option %1").arg(i + 1), &frame);
        auto group = std::make_unique<QButtonGroup>();
        if (c.set == ClearOptionsSet::ExclusiveGroup || c.set == ClearOptionsSet::OpenGroup) {
            group->setExclusive(c.set == ClearOptionsSet::ExclusiveGroup);
            for (QRadioButton* o : options)
                group->addButton(o);
        }
        if (c.set == ClearOptionsSet::Independent)
            for (QRadioButton* o : options)
                o->setAutoExclusive(false);
        const bool autoExclusiveBefore = options.first()->autoExclusive();

        options.first()->setChecked(true);
        if (count > 1)
            options.last()->setChecked(true);
        formkit::clearOptions(options);
        for (QRadioButton* o : options) {
            EXPECT_FALSE(o->isChecked()) << o->text().toStdString();
        }
        EXPECT_EQ(options.first()->autoExclusive(), autoExclusiveBefore);
        if (c.set == ClearOptionsSet::ExclusiveGroup || c.set == ClearOptionsSet::OpenGroup) {
            EXPECT_EQ(group->exclusive(), c.set == ClearOptionsSet::ExclusiveGroup);
        }

        // Cleared, the set chooses as before.
        options.first()->setChecked(true);
        if (count > 1) {
            options.last()->setChecked(true);
            EXPECT_EQ(options.first()->isChecked(), !c.exclusive);
        }
        EXPECT_TRUE(options.last()->isChecked());
        // An option already unchosen stays so, and a missing one is passed over.
        formkit::clearOptions({options.last(), static_cast<QAbstractButton*>(nullptr)});
        EXPECT_FALSE(options.last()->isChecked());
    }
}

TEST(ClearOptions, NoWindowClearsAnOptionPastTheKit)
{
    ASSERT_TRUE(QDir(QStringLiteral(HOTEL_SOURCE_DIR "/src/desktop")).exists());
    EXPECT_EQ(clearOptionsByHand().join(QLatin1Char('\n')).toStdString(), "")
        << "clear options with formkit::clearOption(s) (desktop/options.h): by hand, an option of an exclusive "
           "button group stays chosen";
}
