// A box whose leave handler refused its text and took the focus back keeps
// the focus until its window goes: closing the window by its X or its Close
// button, or the program deleting its windows at the end, must not run the
// handler again on a window that is closing or half destroyed (its
// setFocus() there ended the program). No handler or filter of a window
// runs once the window is closing or being destroyed.

#include "core/globals.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "folio/windows/frmserviceupdatenew.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::UiTest;
using hotel::test::settle;

namespace {

// How the window goes.
enum class Going { ByItsX, ByItsCloseButton, AtShutdown };

const char* goingName(Going g)
{
    switch (g) {
    case Going::ByItsX: return "by its X";
    case Going::ByItsCloseButton: return "by its Close button";
    case Going::AtShutdown: return "at shutdown";
    }
    return "";
}

// A window whose one box refuses every text on leaving, with a message, and
// takes the focus back; its handler reads the window's members, as the
// windows' handlers do.
class frmRefusing : public Form {
public:
    frmRefusing()
    {
        auto* v = new QVBoxLayout(this);
        box = formkit::line(this, "txtAmount");
        other = formkit::line(this, "txtOther");
        close = formkit::button(this, "cmdClose", QStringLiteral("C&lose"));
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(other), static_cast<QWidget*>(close)})
            v->addWidget(w);
        formkit::onLeave(box, [this] { refuse(); }, formkit::asField);
        formkit::onFocus(other, [this] { ++m_focused; });
        onClick(close, this, &frmRefusing::cmdClose_Click);
    }
    ~frmRefusing() override { ++destroyed; }
    void refuse()
    {
        ++m_refusals;
        ++refusals;
        ui::msgBox(QStringLiteral("Please Insert the Proper Value......"));
        box->setFocus();
    }
    void cmdClose_Click() { Unload(); }
    QLineEdit* box;
    QLineEdit* other;
    QPushButton* close;
    static inline int refusals = 0;
    static inline int destroyed = 0;

private:
    int m_refusals = 0;
    int m_focused = 0;
};

}  // namespace

class ClosingWindow : public UiTest, public ::testing::WithParamInterface<Going> {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        area.resize(1000, 700);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
        frmRefusing::refusals = frmRefusing::destroyed = 0;
    }
    void TearDown() override
    {
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        UiTest::TearDown();
    }
    QMdiArea area;
};

// The handler refuses once, where the clerk left the box; closing the
// window runs it no more, and the window goes.
TEST_P(ClosingWindow, ARefusedBoxKeepsTheFocusAndTheWindowClosesWithoutItsHandler)
{
    frmRefusing& f = showForm<frmRefusing>();
    settle();
    f.box->setFocus();
    f.box->setText(QStringLiteral("4,500"));
    f.other->setFocus();
    settle();
    ASSERT_EQ(frmRefusing::refusals, 1);
    ASSERT_EQ(QApplication::focusWidget(), f.box);
    prompts.clear();
    switch (GetParam()) {
    case Going::ByItsX: qobject_cast<QMdiSubWindow*>(f.parentWidget())->close(); break;
    case Going::ByItsCloseButton: f.close->click(); break;
    case Going::AtShutdown: forms::unloadAll(); break;
    }
    settle();
    EXPECT_EQ(frmRefusing::destroyed, 1) << goingName(GetParam());
    EXPECT_EQ(frmRefusing::refusals, 1) << goingName(GetParam());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Going, ClosingWindow,
                         ::testing::Values(Going::ByItsX, Going::ByItsCloseButton, Going::AtShutdown));

// The program's windows that refused a box and then went: each named box
// with the text it refused (or none), closed by its X, by its Close button
// and by the program's end.
struct RefusedBox {
    const char* window;
    const char* box;
    const char* text;
    const char* first = nullptr;  // a button pressed before (New)
    QWidget* (*find)() = nullptr;  // a box made without a name
};

QWidget* gross() { return form<frmServiceUpdateNew>().txtGross; }

class ClosingProgramWindow : public DbTest, public ::testing::WithParamInterface<std::tuple<RefusedBox, Going>> {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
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
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }
    QMdiArea area;
};

TEST_P(ClosingProgramWindow, ClosesWithTheRefusedBoxFocused)
{
    const auto& [c, going] = GetParam();
    SCOPED_TRACE(std::string(c.window) + " " + c.box + " " + goingName(going));
    ASSERT_TRUE(windows::open(QString::fromLatin1(c.window)));
    settle();
    QMdiSubWindow* sub = area.activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QPointer<QWidget> f = sub->widget();
    ASSERT_NE(f.data(), nullptr);
    if (c.first) {
        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(c.first));
        ASSERT_NE(b, nullptr) << c.first;
        b->click();
        settle();
    }
    QWidget* box = c.find ? c.find() : f->findChild<QWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    box->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(QString::fromUtf8(c.text));
    else if (auto* cb = qobject_cast<QComboBox*>(box); cb && cb->isEditable())
        cb->setEditText(QString::fromUtf8(c.text));
    settle();
    // Left once: refused, the focus back in the box.
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
            b->setFocus();
            break;
        }
    settle();
    ASSERT_FALSE(prompts.shown().isEmpty()) << "the box took its text";
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && (focus == box || box->isAncestorOf(focus))) << (focus ? focus->objectName().toStdString() : "none");
    prompts.clear();
    QPointer<QMdiSubWindow> held = sub;
    switch (going) {
    case Going::ByItsX: sub->close(); break;
    case Going::ByItsCloseButton: {
        QPushButton* close = nullptr;
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            QString caption = b->text();
            caption.remove(QLatin1Char('&'));
            if (caption.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0
                || caption.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0)
                close = b;
        }
        ASSERT_NE(close, nullptr);
        close->click();
        // A refusal the close ran into keeps the window: then by its X.
        settle();
        if (held)
            held->close();
        break;
    }
    case Going::AtShutdown: forms::unloadAll(); break;
    }
    settle();
    // Its handlers ran no more: nothing was asked or refused on the way.
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    if (held)
        held->close();
    settle();
    EXPECT_TRUE(f.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosingProgramWindow,
    ::testing::Combine(::testing::Values(RefusedBox{"frmFrontOfficeNew", "Text1", "4,500"},
                                         RefusedBox{"frmfrontoffice", "Text1", "4,500"},
                                         RefusedBox{"frmSPAMenu", "txtItemId", ""},
                                         RefusedBox{"frmSPAMenu", "txtItemId", "12abc"},
                                         RefusedBox{"frmServiceUpdateNew", "txtGross", "12abc", nullptr, gross},
                                         RefusedBox{"frmMaterialRecipe", "cboDishCode", "", "cmdNewEntry"},
                                         RefusedBox{"frmUserPesk", "txtUserName", "", "cmdNew"},
                                         RefusedBox{"frmRestMenu", "txtItemId", "", "cmdNewEntry"}),
                       ::testing::Values(Going::ByItsX, Going::ByItsCloseButton, Going::AtShutdown)));
