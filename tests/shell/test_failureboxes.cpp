// A failure a window's handler stops is told in the window's own failure box:
// "Error..." with the critical icon, but where the window's design gives its
// errors a caption (and an icon). The rows below are those windows, each
// opened as a menu opens it; the failure is raised in a handler of a control
// inside the window, as every click, key and leave handler runs, and once
// more from a guard nested in such a handler.

#include "desktop/ui.h"
#include "reservations/windows/frmadsearch.h"
#include "reservations/windows/frmhotel1.h"
#include "roomchart/windows/groupwindows.h"
#include "sales/windows/frmvendor.h"
#include "support/windowtest.h"

#include <QPushButton>

#include <functional>

using namespace hotel;

namespace {

struct FailureBoxRow {
    const char* window;
    std::function<QWidget&()> open;
    const char* title;
    ui::Icon icon;
};

class FailureBoxes : public test::DbTest {};

}  // namespace

TEST_F(FailureBoxes, EachWindowTellsItsFailuresWithTheCaptionItsDesignGives)
{
    const FailureBoxRow rows[] = {
        {"frmhotel1", [] () -> QWidget& { return test::openForm<frmhotel1>(); }, "Message", ui::Icon::Information},
        {"frmadsearch", [] () -> QWidget& { return test::openForm<frmadsearch>(); }, "Message", ui::Icon::Information},
        {"frmInHouseGroupEdit", [] () -> QWidget& { return test::openForm<frmInHouseGroupEdit>(); },
         "In House Group Edit", ui::Icon::Information},
        {"frmSearchGroupRoom", [] () -> QWidget& { return test::openForm<frmSearchGroupRoom>(); }, "Search",
         ui::Icon::Information},
        {"frmAddsubroom", [] () -> QWidget& { return test::openForm<frmAddsubroom>(); }, "Select Sub room",
         ui::Icon::Information},
        {"frmVendor", [] () -> QWidget& { return test::openForm<frmVendor>(); }, "Company Title",
         ui::Icon::Information},
    };
    for (const FailureBoxRow& row : rows) {
        SCOPED_TRACE(row.window);
        QWidget& window = row.open();
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (bool nested : {false, true}) {
            prompts.expectError(QStringLiteral("The operation could not be completed"));
            ui::guarded(buttons.first(), [nested] {
                const auto fail = [] { throw DbError(QStringLiteral("the statement was refused")); };
                if (nested)
                    ui::guarded(fail);
                else
                    fail();
            });
            ASSERT_FALSE(prompts.shown().isEmpty());
            EXPECT_EQ(prompts.lastTitle(), QString::fromLatin1(row.title));
            EXPECT_EQ(prompts.shown().last().icon, row.icon);
            EXPECT_TRUE(prompts.shown().last().failure);
        }
    }
}

// A window that declares none, and a handler of no window, keep "Error...".
TEST_F(FailureBoxes, AWindowThatGivesNoCaptionKeepsTheErrorBox)
{
    QWidget plain;
    auto* button = new QPushButton(&plain);
    for (const QObject* context : {static_cast<const QObject*>(button), static_cast<const QObject*>(nullptr)}) {
        prompts.expectError(QStringLiteral("The operation could not be completed"));
        ui::guarded(context, [] { throw DbError(QStringLiteral("the statement was refused")); });
        EXPECT_EQ(prompts.lastTitle(), QStringLiteral("Error..."));
        EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Critical);
    }
}
