// A box whose leave refuses what it holds, left by a click of the mouse on a
// button: the refusal is said once (the click it came with is not carried
// out on top of it, a Save refusing the same box again); a leave that only
// tells something lets the click act; and the window's Close is never held
// up by a box's check.

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace hotel;
using hotel::test::UiTest;

namespace {

class RefusedClick : public UiTest {};

void clickWithMouse(QPushButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    test::settle();
}

// A window with a box that refuses "bad" (and only tells of "odd"), a Save
// that refuses "bad" too, and a Close.
struct BoxWindow {
    QWidget window;
    QLineEdit* box = formkit::line(&window, "txtAmount");
    QLineEdit* other = formkit::line(&window, "txtRemarks");
    QPushButton* save = formkit::button(&window, "cmdSave", QStringLiteral("&Save"));
    QPushButton* close = formkit::button(&window, "cmdClose", QStringLiteral("C&lose"));
    int saves = 0;
    BoxWindow()
    {
        auto* row = new QHBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, other, save, close})
            row->addWidget(w);
        formkit::onLeave(box, [this] {
            if (box->text() == QLatin1String("bad")) {
                ui::msgBox(QStringLiteral("Amount must be a number ...!!!"));
                entry::focusField(box);
            } else if (box->text() == QLatin1String("odd")) {
                ui::msgBox(QStringLiteral("An odd amount."));
            }
        });
        QObject::connect(save, &QPushButton::clicked, &window, [this] {
            if (box->text() == QLatin1String("bad")) {
                ui::msgBox(QStringLiteral("Amount must be a number ...!!!"));
                entry::focusField(box);
                return;
            }
            ++saves;
        });
        QObject::connect(close, &QPushButton::clicked, &window, [this] { window.close(); });
        window.show();
        QApplication::setActiveWindow(&window);
        test::settle();
    }
    void type(const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        QTest::keyClicks(box, text);
        test::settle();
    }
};

}  // namespace

TEST_F(RefusedClick, SaveClickedFromARefusingBoxSaysItOnceAndCloseClosesAnyway)
{
    BoxWindow w;
    w.type(QStringLiteral("bad"));
    clickWithMouse(w.save);
    EXPECT_EQ(prompts.texts(), QStringList{"Amount must be a number ...!!!"});
    EXPECT_EQ(w.saves, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.box);
    EXPECT_EQ(w.box->text(), "bad");

    // Mended, the click saves.
    w.type(QStringLiteral("12"));
    prompts.clear();
    clickWithMouse(w.save);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(w.saves, 1);

    // A leave that tells something and lets the focus go: the click acts.
    w.type(QStringLiteral("odd"));
    prompts.clear();
    clickWithMouse(w.save);
    EXPECT_EQ(prompts.texts(), QStringList{"An odd amount."});
    EXPECT_EQ(w.saves, 2);

    // Close from the refusing box: nothing said, the window closes.
    w.type(QStringLiteral("bad"));
    prompts.clear();
    clickWithMouse(w.close);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_FALSE(w.window.isVisible());
}

TEST_F(RefusedClick, OnlyAButtonCaptionedCloseOrExitClosesPastABoxsCheck)
{
    QWidget w;
    const struct {
        const char* caption;
        bool closes;
    } rows[] = {{"&Close", true}, {"C&lose", true}, {"Cl&ose", true}, {"Close", true}, {"E&xit", true},
                {"&Save", false}, {"B. &Cancel", false}, {"&Refresh", false}, {"Close Day", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        QPushButton b(QString::fromLatin1(r.caption), &w);
        EXPECT_EQ(formkit::closesWindow(&b), r.closes);
    }
    QLineEdit line(&w);
    EXPECT_FALSE(formkit::closesWindow(&line));
    EXPECT_FALSE(formkit::closesWindow(nullptr));
}

namespace {

// A window whose box stores what it holds as the focus leaves it (refusing
// "bad"), with a Close: the box declares its leave a save or not.
struct SavingBoxWindow {
    QWidget window;
    QLineEdit* box = formkit::line(&window, "txtOrderKotNo");
    QPushButton* close = formkit::button(&window, "cmdExit", QStringLiteral("C&lose"));
    QStringList stored;
    bool closeRan = false;
    explicit SavingBoxWindow(bool leaveSaves)
    {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(box);
        row->addWidget(close);
        formkit::EventRules rules = formkit::asField;
        rules.leaveSaves = leaveSaves;
        formkit::onLeave(box, [this] {
            if (box->text() == QLatin1String("bad")) {
                ui::msgBox(QStringLiteral("Please Insert Numeric Value...."));
                entry::focusField(box);
                return;
            }
            stored << box->text() + (formkit::leavingForClose() ? QStringLiteral(" (for Close)") : QString());
        }, rules);
        QObject::connect(close, &QPushButton::clicked, &window, [this] {
            closeRan = true;
            window.close();
        });
        window.show();
        QApplication::setActiveWindow(&window);
        test::settle();
    }
};

}  // namespace

// A box whose leave is a save is left for Close too, before the window
// closes: what it holds is stored, or its refusal keeps the window open, by
// the mouse and by Close's letter alike; a box whose leave is a check is
// not left for Close at all.
TEST_F(RefusedClick, ABoxWhoseLeaveIsASaveIsLeftForCloseAndItsRefusalKeepsTheWindowOpen)
{
    const struct {
        const char* name;
        bool leaveSaves;
        const char* typed;
        bool byLetter;
        QStringList stored;
        QStringList told;
        bool closes;
    } rows[] = {
        {"a save, by the mouse", true, "12", false, {"12 (for Close)"}, {}, true},
        {"a save, by Alt+L", true, "12", true, {"12 (for Close)"}, {}, true},
        {"a refused save, by the mouse", true, "bad", false, {}, {"Please Insert Numeric Value...."}, false},
        {"a refused save, by Alt+L", true, "bad", true, {}, {"Please Insert Numeric Value...."}, false},
        {"a check, by the mouse", false, "bad", false, {}, {}, true},
        {"a check, by Alt+L", false, "bad", true, {}, {}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SavingBoxWindow w(r.leaveSaves);
        w.box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w.box, QString::fromLatin1(r.typed));
        test::settle();
        prompts.clear();
        if (r.byLetter) {
            QTest::keyClick(w.box, Qt::Key_L, Qt::AltModifier);
            QTest::qWait(200);  // a button's letter clicks it animated
            test::settle();
        } else {
            clickWithMouse(w.close);
        }
        EXPECT_EQ(w.stored, r.stored);
        EXPECT_EQ(prompts.texts(), r.told);
        EXPECT_EQ(w.closeRan, r.closes);
        EXPECT_EQ(w.window.isVisible(), !r.closes);
        if (!r.closes) {
            EXPECT_EQ(QApplication::focusWidget(), w.box);
        }
    }
}
