// The counter desks' order window stands on the desk's order form, an
// optional part of its description. Every desk registered to sell is walked
// at run time: one with an order form opens its own order window on it as
// its menu opens it; one without (the outlets, whose order window is their
// own) is refused by the shared window as a clerk would meet it, through the
// opener: an error box naming the missing part, no window left behind.

#include "desktop/forms.h"
#include "pos/billguard.h"
#include "pos/windows/deskorderwindow.h"
#include "support/windowtest.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace hotel;
using hotel::test::settle;

namespace {

// The shared window on whatever desk the walk hands it.
const pos::Desk* g_probeDesk = nullptr;

class DeskOrderProbe : public DeskOrderWindow {
public:
    DeskOrderProbe() : DeskOrderWindow(*g_probeDesk, DeskOrderConfig{}, nullptr) {}
    void cmdNewtable_Click() override {}

protected:
    void loadDesk(const pos::Rates&) override {}
};

const QString kProbe = QStringLiteral("frmDeskOrderProbe");

int deskOrderWindowsAlive()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<DeskOrderWindow*>(w) != nullptr;
    return n;
}

}  // namespace

class DeskOrderForms : public test::DbTest {
protected:
    void TearDown() override
    {
        windows::unregisterWindow(kProbe);
        g_probeDesk = nullptr;
        DbTest::TearDown();
    }
};

TEST_F(DeskOrderForms, EveryRegisteredDeskOpensOnItsOrderFormOrIsRefusedNamingThePart)
{
    windows::registerWindow(kProbe, [] { showForm<DeskOrderProbe>(); });
    int withForm = 0, without = 0;
    for (const pos::Desk& d : pos::registeredDesks()) {
        SCOPED_TRACE(d.id.key.toStdString());
        // A desk with a counter's order book takes its lines in this window.
        if (d.book) {
            EXPECT_TRUE(d.orderForm.has_value());
        }
        if (d.orderForm) {
            ++withForm;
            // Its own window, as its menu opens it, laid out from its own part.
            ASSERT_TRUE(windows::open(d.orders.window)) << d.orders.window.toStdString();
            settle();
            DeskOrderWindow* w = nullptr;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* o = qobject_cast<DeskOrderWindow*>(widget); o && o->desk.id.key == d.id.key)
                    w = o;
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->objectName(), d.orders.window);
            EXPECT_EQ(w->form.heading, d.orderForm->heading);
            EXPECT_EQ(w->form.pendingCaptions, d.orderForm->pendingCaptions);
            EXPECT_EQ(w->form.gridCaptions, d.orderForm->gridCaptions);
            EXPECT_EQ(w->form.focusTinted, d.orderForm->focusTinted);
            // Every field its pages name is a control of the window.
            for (const auto* fields : {&d.orderForm->entryFields, &d.orderForm->billFields})
                for (const pos::OrderForm::Field& f : *fields)
                    EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(f.control)), nullptr) << f.control;
        } else {
            ++without;
            // The shared window on a desk without the part: refused as it
            // opens, the clerk told which part is missing, nothing made.
            g_probeDesk = &d;
            prompts.expectError(QStringLiteral("lacks its orderForm part"));
            EXPECT_FALSE(windows::open(kProbe));
            ASSERT_FALSE(prompts.shown().isEmpty());
            EXPECT_EQ(prompts.lastTitle(), "Error...");
            EXPECT_TRUE(prompts.lastText().contains(QLatin1String("could not be opened"))) << prompts.lastText().toStdString();
            EXPECT_TRUE(prompts.lastText().contains(QLatin1String("orderForm"))) << prompts.lastText().toStdString();
            prompts.clear();
            EXPECT_EQ(forms::findInstance(typeid(DeskOrderProbe)), nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(deskOrderWindowsAlive(), 0);
        }
        forms::unloadAll();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The walk met both kinds: the counter desks, and the outlets.
    EXPECT_GT(withForm, 0);
    EXPECT_GT(without, 0);
}
