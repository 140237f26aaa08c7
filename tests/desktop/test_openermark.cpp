// A registered window shows only through the opener. Every way a change
// could show one past windows::open, written here as such a change would,
// is refused when it runs: the window does not show, its instance is
// forgotten, and the refusal names it. Through the opener each shows.

#include "desktop/forms.h"
#include "desktop/ui.h"
#include "support/templog.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>

#include <functional>
#include <memory>

using namespace hotel;
using hotel::test::UiTest;

namespace {

class frmMarkProbe : public Form {
public:
    // A window has children of its own (boxes, a layout, timers): none of
    // them may pass for the opener's mark.
    frmMarkProbe()
    {
        new QLabel(this);
        new QObject(this);
    }
    // A static of the registered class that shows it, as a new hand-over
    // would be written.
    static void showNow() { showForm<frmMarkProbe>(); }
};
using MarkProbeAlias = frmMarkProbe;

class frmMarkDialog : public QDialog {
public:
    frmMarkDialog() { new QLabel(this); }
};

class frmMarkOther : public Form {};

// A window made from a template for a description: its class has a name of
// its own ("MarkFromTemplate").
template <int N>
class MarkFromTemplate : public Form {};

class OpenerMark : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        windows::registerWindow(QStringLiteral("frmMarkProbe"), [] { showForm<frmMarkProbe>(); });
        windows::registerWindow(QStringLiteral("frmMarkDialog"), [] {
            frmMarkDialog d;
            ui::execDialog(d);
        });
        // A registration that shows another name's window itself.
        windows::registerWindow(QStringLiteral("frmMarkOther"), [] {
            showForm<frmMarkOther>();
            showForm<frmMarkProbe>();
        });
        windows::setRefusedShowHandler([this](const QString& r) { refusals << r; });
    }
    void TearDown() override
    {
        windows::setRefusedShowHandler([](const QString& r) { ADD_FAILURE() << r.toStdString(); });
        for (const char* n : {"frmMarkProbe", "frmMarkDialog", "frmMarkOther"})
            windows::unregisterWindow(QString::fromLatin1(n));
        UiTest::TearDown();
    }
    static bool probeShown()
    {
        const QWidget* w = forms::findInstance(typeid(frmMarkProbe));
        return w && w->isVisible();
    }
    QStringList refusals;
};

}  // namespace

TEST_F(OpenerMark, EveryWayPastTheOpenerIsRefusedWhenItRuns)
{
    struct Case {
        const char* shape;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"form<X>().show()", [] { form<frmMarkProbe>().show(); }},
        {"form<X>().showNormal()", [] { form<frmMarkProbe>().showNormal(); }},
        {"a pointer taken from form<X>() and shown",
         [] {
             QWidget* w = &form<frmMarkProbe>();
             w->setVisible(true);
         }},
        {"showForm<X>()", [] { showForm<frmMarkProbe>(); }},
        {"showForm<X>() in another name's registration", [] { windows::open(QStringLiteral("frmMarkOther")); }},
        {"a registered dialog built on the spot and run",
         [] {
             frmMarkDialog d;
             EXPECT_EQ(ui::execDialog(d), QDialog::Rejected);
         }},
        {"a registered dialog run by its own exec()",
         [] {
             frmMarkDialog d;
             EXPECT_EQ(d.exec(), QDialog::Rejected);
         }},
        // The refused window stays the maker's to free (it may as well be
        // a member or on the stack): the case frees it once refused.
        {"(new X())->show()",
         [] {
             std::unique_ptr<frmMarkProbe> made(new frmMarkProbe());
             made->show();
         }},
        {"an alias of the class", [] { showForm<MarkProbeAlias>(); }},
        {"a new static of the class that shows it", [] { frmMarkProbe::showNow(); }},
    };
    test::TempErrorLog log;
    int logged = 0;
    // Each refusal tells the clerk in an "Error..." box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        prompts.expectError(QStringLiteral("could not be opened"));
        refusals.clear();
        c.run();
        ASSERT_EQ(refusals.size(), 1);
        // Written to the error log with the path it came by.
        const QStringList lines = log.linesOf(QStringLiteral("window shown past the opener"));
        ASSERT_EQ(lines.size(), ++logged);
        EXPECT_TRUE(lines.last().contains(QLatin1String("path: "))) << lines.last().toStdString();
        EXPECT_TRUE(refusals[0].contains(QLatin1String("frmmarkprobe")) || refusals[0].contains(QLatin1String("frmmarkdialog")))
            << refusals[0].toStdString();
        EXPECT_TRUE(refusals[0].contains(QLatin1String("without the opener"))) << refusals[0].toStdString();
        // And the clerk is told, on screen, that the window did not come up.
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastTitle(), "Error...");
        EXPECT_TRUE(prompts.lastText().startsWith(QLatin1String("The window "))) << prompts.lastText().toStdString();
        EXPECT_TRUE(prompts.lastText().contains(QLatin1String("could not be opened"))) << prompts.lastText().toStdString();
        prompts.clear();
        EXPECT_FALSE(probeShown());
        // The refused instance is gone: the next use starts afresh.
        EXPECT_EQ(forms::findInstance(typeid(frmMarkProbe)), nullptr);
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpenerMark, ThroughTheOpenerEachShowsAndStaysShownAfterwards)
{
    prompts.expectError("could not be opened");  // the refusal's box
    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkProbe")));
    EXPECT_TRUE(probeShown());
    // The window the opener opened may be brought up again by any path.
    form<frmMarkProbe>().hide();
    form<frmMarkProbe>().show();
    EXPECT_TRUE(probeShown());
    showForm<frmMarkProbe>();
    EXPECT_TRUE(probeShown());

    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkDialog")));
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(QLatin1Char('\n')).toStdString();
    // Closed, the next instance needs the opener again.
    forms::unloadAll();
    refusals.clear();
    showForm<frmMarkProbe>();
    EXPECT_EQ(refusals.size(), 1);
}

// A window reloading itself (a refresh, a save that starts it over) shows a
// new instance: opened through the opener, the new one keeps the mark; never
// opened so, it is refused as any other show; and the reload lets no other
// registered window show with it.
TEST_F(OpenerMark, AWindowTheOpenerOpenedReloadsAsAFreshInstance)
{
    for (int i = 0; i < 3; ++i)  // each refusal's box
        prompts.expectError("could not be opened");
    reloadForm<frmMarkProbe>();
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_FALSE(probeShown());
    form<frmMarkProbe>();  // made, never shown
    refusals.clear();
    reloadForm<frmMarkProbe>();
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_FALSE(probeShown());
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkProbe")));
    refusals.clear();
    QWidget* first = &form<frmMarkProbe>();
    QWidget* second = &reloadForm<frmMarkProbe>();
    EXPECT_NE(second, first);
    EXPECT_EQ(forms::findInstance(typeid(frmMarkProbe)), second);
    EXPECT_TRUE(probeShown());
    EXPECT_NE(&reloadForm<frmMarkProbe>(), second);  // and again
    EXPECT_TRUE(probeShown());
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(QLatin1Char('\n')).toStdString();

    windows::reopening(&form<frmMarkProbe>(), [] { showForm<frmMarkOther>(); });
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(forms::findInstance(typeid(frmMarkOther)), nullptr);
}

// A name whose window's class is named otherwise says so as it registers:
// the window is refused past the opener before the name ever opened. A class
// not named is learned at the first opening, and the name is told.
TEST_F(OpenerMark, AWindowOfATemplateClassIsRefusedFromTheStartWhenNamed)
{
    prompts.expectError("could not be opened");  // the refusal's box
    windows::registerWindow(QStringLiteral("frmMarkNamed"), [] { showForm<MarkFromTemplate<1>>(); });
    windows::nameWindowClass<MarkFromTemplate<1>>(QStringLiteral("frmMarkNamed"));
    windows::registerWindow(QStringLiteral("frmMarkLearned"), [] { showForm<MarkFromTemplate<2>>(); });
    showForm<MarkFromTemplate<1>>();
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(forms::findInstance(typeid(MarkFromTemplate<1>)), nullptr);
    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkNamed")));
    EXPECT_TRUE(forms::findInstance(typeid(MarkFromTemplate<1>))->isVisible());

    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkLearned")));
    EXPECT_EQ(windows::registeredNameOf(typeid(MarkFromTemplate<2>)), "frmmarklearned");
    EXPECT_TRUE(windows::namesLearnedAtOpening().contains("frmmarklearned"));
    EXPECT_FALSE(windows::namesLearnedAtOpening().contains("frmmarknamed"));
    EXPECT_EQ(refusals.size(), 1);
    for (const char* n : {"frmMarkNamed", "frmMarkLearned"})
        windows::unregisterWindow(QString::fromLatin1(n));
}

// A message box or prompt an opening shows before its window (a refusal, a
// load that failed, a second opening of a window already up) is never taken
// for the name's window: later boxes anywhere still show.
TEST_F(OpenerMark, ADialogAnOpeningShowsBeforeItsWindowIsNeverTheNamesWindow)
{
    class PlainBox : public QDialog {};
    windows::registerWindow(QStringLiteral("frmMarkAsking"), [] {
        PlainBox box;
        box.show();
        box.hide();
        showForm<frmMarkProbe>();
    });
    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkProbe")));
    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkAsking")));  // the probe is already up
    windows::registerWindow(QStringLiteral("frmMarkRefusing"), [] {
        PlainBox box;
        box.show();
        box.hide();
    });
    ASSERT_TRUE(windows::open(QStringLiteral("frmMarkRefusing")));  // shows no window at all
    EXPECT_EQ(windows::registeredNameOf(typeid(PlainBox)), QString());
    PlainBox later;
    later.show();
    EXPECT_TRUE(later.isVisible());
    later.hide();
    EXPECT_TRUE(refusals.filter(QLatin1String("PlainBox")).isEmpty()) << refusals.join(QLatin1Char('\n')).toStdString();
    for (const char* n : {"frmMarkAsking", "frmMarkRefusing"})
        windows::unregisterWindow(QString::fromLatin1(n));
}
