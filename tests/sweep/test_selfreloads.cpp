// A window whose button starts it over (a Refresh, a New, a Cancle that
// loads it from scratch) closes its instance and opens itself again by its
// name. The closing instance is never the one the opening finds: the window
// stands afterwards, a new instance, and nothing is said. Were the closing
// one handed out again, it would be shown and then deleted, and the button
// would have closed the window for good.

#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

using namespace hotel;

namespace {

struct SelfReloadRow {
    const char* window;  // its registered name
    const char* button;  // the button that starts it over
};

const std::vector<SelfReloadRow> kSelfReloadRows = {
    {"frmReports", "cmdNew"},
    {"frmNightAudit", "cmdRefresh"},
    {"frmServiceSplit", "cmdNew"},
    {"frmFrontRebill", "cmdRef"},
    {"frmFrontRebillBack", "cmdRef"},
    {"frmServiceUpdateGuest", "cmdNew"},
    {"frmServiceUpdateNew", "cmdNew"},
    {"frmMembership", "cmdcancle"},
    {"frmcreditentry", "cmdRefresh"},
    {"frmcompany", "cmdcancle"},
    {"frmRestaurantSplit", "cmdnew"},
    {"frmRestaurantSplitB", "cmdnew"},
};

class SelfReloads : public test::RegisteredWindowWalk {};

TEST_F(SelfReloads, EachWindowThatStartsItselfOverStandsAfreshAndSaysNothing)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP();
    shell::registerAll();
    // Each row on its own: one that fails does not hide the others.
    const auto run = [&](const SelfReloadRow& row) {
        const QString name = QString::fromLatin1(row.window);
        SCOPED_TRACE(std::string(row.window) + " by " + row.button);
        prompts.clear();
        QPointer<QWidget> old = openRegistered(name);
        ASSERT_TRUE(old) << "did not open";
        auto* b = old->findChild<QAbstractButton*>(QString::fromLatin1(row.button));
        ASSERT_TRUE(b) << "has no such button";
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "the button cannot be clicked";
        step(name + QStringLiteral(" started over"), [&] { QTest::mouseClick(b, Qt::LeftButton); });
        test::settle();
        EXPECT_TRUE(old.isNull()) << "the old instance still stands";
        QWidget* now = openedWindow();
        ASSERT_TRUE(now) << "no window stands afterwards";
        EXPECT_EQ(windows::instanceOf(name), now) << "the window standing is not the one its name holds";
        EXPECT_TRUE(now->isVisible());
        EXPECT_FALSE(forms::closing(now));
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    };
    for (const SelfReloadRow& row : kSelfReloadRows)
        run(row);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
