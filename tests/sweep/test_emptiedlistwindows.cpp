// The windows that empty a list box as the clerk turns to another choice and
// back: an entry picked in the box, the box emptied by the window's own
// options, Down in it takes the first entry again, not the one after the
// entry picked before.

#include "core/globals.h"
#include "desktop/forms.h"
#include "shell/windows/startup.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <stdexcept>
#include <vector>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::settle;

namespace {

// The last shard runs these (test::lastShardRunsHere): they are short, and
// the window sweep's shards are dealt by what each takes.
class EmptiedListWindows : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        // Two sales executives for the call reports' user box.
        addUser("RAHIM", "pw", "User", {{"menu_BC", "123"}});
        addUser("KARIM", "pw", "User", {{"menu_BC", "1"}});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
    }
    void TearDown() override
    {
        forms::unloadAll();
        settle();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }

    QWidget* openAlone(const QString& name)
    {
        forms::unloadAll();
        settle();
        windows::open(name);
        settle();
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && s->widget())
                return s->widget();
        return nullptr;
    }

    QMdiArea area;
};

void emptiedListClick(QWidget* window, const char* name)
{
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
}

}  // namespace

TEST_F(EmptiedListWindows, DownInAListTheWindowEmptiedTakesItsFirstEntry)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the emptied lists";
    shell::registerAll();
    struct Row {
        const char* window;
        const char* box;
        std::vector<const char*> shows;    // the options that show the box
        std::vector<const char*> empties;  // the options that empty it and show it again
    };
    const Row rows[] = {
        {"frmdglrep", "cboNationality", {"OptNationality"}, {"OptCompany", "OptNationality"}},
        {"frmUserReport", "CboUserId", {"OptionConditional", "OptionUserId"}, {"OptionFormName", "OptionUserId"}},
        {"frmUserReport", "CboUserId", {"OptionConditional", "OptionUserId"}, {"OptionAll", "OptionConditional"}},
        {"frmSalesMATKReport", "cboUser", {"OptionSalesReportby"}, {"OptionSalesFollowupby"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.box + " emptied by " + row.empties.front());
        QWidget* window = openAlone(QString::fromLatin1(row.window));
        ASSERT_NE(window, nullptr);
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr);
        for (const char* option : row.shows)
            emptiedListClick(window, option);
        ASSERT_GT(box->count(), 0) << "the list has no entry to take";
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_GE(box->currentIndex(), 0);
        for (const char* option : row.empties)
            emptiedListClick(window, option);
        EXPECT_EQ(box->currentText(), "");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        settle();
        EXPECT_EQ(box->currentText(), box->itemText(0));
        EXPECT_EQ(box->currentIndex(), 0);
    }
}
