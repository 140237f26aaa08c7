#pragma once
// The fixture of a walk over every registered window, one window at a time
// as its menu opens it: the window fixture's database with a business date,
// the reports folder, an Administrator logged in, room 101 in house and the
// masters the windows fill their lists from (support/walkmasters.h), the
// working area shown at the clerk's size, and between windows every window,
// preview and stray top-level window the walk opened closed again. A step
// of the walk is run through `step`: an exception it lets escape is named
// in `faults` and the walk goes on.
//
//     class MyWalk : public test::RegisteredWindowWalk {};
//     TEST_F(MyWalk, ...) {
//         if (!test::lastShardRunsHere())
//             GTEST_SKIP();
//         shell::registerAll();
//         for (const QString& name : windows::registeredNames())
//             if (QWidget* w = openRegistered(name)) ...
//     }

#include "core/globals.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "shell/windows/startup.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/typedboxes.h"
#include "support/walkmasters.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <functional>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hotel::test {

// Whether this run holds the last shard of the sweep program (or is not
// sharded): the walks whose costs are not dealt among the shards run there.
inline bool lastShardRunsHere()
{
    bool indexOk = false, totalOk = false;
    const int index = qEnvironmentVariableIntValue("HOTEL_TEST_SHARD_INDEX", &indexOk);
    const int total = qEnvironmentVariableIntValue("HOTEL_TEST_TOTAL_SHARDS", &totalOk);
    if (!indexOk && !totalOk)
        return true;
    if (!indexOk || !totalOk || total < 1 || index < 0 || index >= total)
        throw std::invalid_argument("HOTEL_TEST_SHARD_INDEX and HOTEL_TEST_TOTAL_SHARDS name no shard");
    return index == total - 1;
}

// The registered windows this run's shard walks, one test each: every
// window, dealt in turn among the shards (all of them, unsharded).
inline std::vector<std::string> registeredWindowsOfThisShard()
{
    shell::registerAll();
    bool indexOk = false, totalOk = false;
    const int index = qEnvironmentVariableIntValue("HOTEL_TEST_SHARD_INDEX", &indexOk);
    const int total = qEnvironmentVariableIntValue("HOTEL_TEST_TOTAL_SHARDS", &totalOk);
    std::vector<std::string> out;
    int i = 0;
    for (const QString& n : windows::registeredNames()) {
        if (!indexOk || !totalOk || total < 1 || i % total == index)
            out.push_back(n.toStdString());
        ++i;
    }
    return out;
}

class RegisteredWindowWalk : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        Database& db = database();
        addRoom(db, {.no = 101});
        addStay(db, {.room = 101});
        addWalkMasters(db);
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
        const QWidgetList tops = QApplication::topLevelWidgets();
        before = QSet<QWidget*>(tops.begin(), tops.end());
    }
    void TearDown() override
    {
        closeAll();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }

    // Every window, preview and top-level window the walk opened, closed.
    void closeAll()
    {
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &area && w->isVisible() && !before.contains(w))
                w->close();
        settle();
    }

    // Runs a step of the clerk's; an exception it lets escape is a fault.
    template <class F>
    void step(const QString& what, F&& f)
    {
        walkStep(faults, what, std::forward<F>(f));
    }

    // Presses the window's New where it has one (a visible, enabled button
    // named cmdNew or captioned "New"): the boxes it opens are the clerk's.
    void pressNewWhereThereIsOne(const QString& name, QWidget* window)
    {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            const QString caption = b->text().remove(QLatin1Char('&')).trimmed();
            if (b->isVisible() && b->isEnabled()
                && (b->objectName().compare(QLatin1String("cmdNew"), Qt::CaseInsensitive) == 0
                    || caption.compare(QLatin1String("New"), Qt::CaseInsensitive) == 0)) {
                QPointer<QPushButton> nb = b;
                step(name + QStringLiteral(" New pressed"), [&] {
                    if (nb)
                        nb->click();
                });
                return;
            }
        }
    }

    // The box entered by Tab and typed into as the clerk does: "12abc" in a
    // box of a number's kind, `otherText` elsewhere, a list's pop-up closed.
    // Its line edit while the box still holds the focus; null where its
    // entry or its keys sent the focus on (what was said then cleared).
    QLineEdit* enterAndType(const QString& what, const QPointer<QWidget>& box, const QPointer<QWidget>& window,
                            const QString& otherText)
    {
        activateWindowOf(window);
        step(what + QStringLiteral(" entered"), [&] { box->setFocus(Qt::TabFocusReason); });
        if (!box || !window || !holdsFocus(box)) {
            prompts.clear();
            return nullptr;  // its entry sent the focus on
        }
        QLineEdit* line = boxLine(box);
        const QString typed = entry::typedBox(line) ? QStringLiteral("12abc") : otherText;
        step(what + QStringLiteral(" typed in"), [&] {
            line->selectAll();
            QTest::keyClicks(line, typed);
        });
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        settle();
        if (!box || !window || !holdsFocus(box)) {
            prompts.clear();
            return nullptr;  // its keys sent the focus on
        }
        prompts.clear();
        return boxLine(box);
    }

    // After New where the window has one, each typable box of the window
    // that shows (its tab pages brought forward) entered and typed into as
    // `enterAndType` does, and while it still holds the focus handed to
    // `then` with its name ("window/box") and line edit, then emptied.
    void walkTypedBoxes(const QString& name, const QPointer<QWidget>& window, const QString& otherText,
                        const std::function<void(const QString&, const QPointer<QWidget>&, QLineEdit*)>& then)
    {
        if (!window)
            return;
        pressNewWhereThereIsOne(name, window);
        prompts.clear();
        if (!window)
            return;
        for (const QPointer<QWidget>& box : typableBoxes(window)) {
            if (!window)
                break;
            if (!box || !typableBox(box) || !showOnItsPage(box, window))
                continue;
            const QString what = name + QLatin1Char('/') + box->objectName();
            QLineEdit* line = enterAndType(what, box, window, otherText);
            if (!line)
                continue;
            then(what, box, line);
            if (box && window)
                emptyBox(what, box);
        }
    }

    // Everything said since the prompts were last cleared, each as its kind
    // and "text".
    QStringList saidSoFar() const
    {
        QStringList said;
        for (const auto& s : prompts.shown())
            said << s.kind + QStringLiteral(" \"") + s.text + QLatin1Char('"');
        return said;
    }

    // The box emptied for the walk's next box, what it says on that cleared.
    void emptyBox(const QString& what, const QPointer<QWidget>& box)
    {
        prompts.clear();
        step(what + QStringLiteral(" emptied"), [&] {
            if (box && boxLine(box))
                boxLine(box)->clear();
        });
        prompts.clear();
    }

    // The window the opening left standing: in the area, or a window of the
    // program's own outside it that was not there before; null for none.
    QWidget* openedWindow()
    {
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && s->widget())
                return s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &area && w->isVisible() && !before.contains(w) && qobject_cast<Form*>(w))
                return w;
        return nullptr;
    }

    // The window `name` as its menu opens it, alone in the area.
    QWidget* openRegistered(const QString& name)
    {
        closeAll();
        step(name + QStringLiteral(" opened"), [&] { windows::open(name); });
        return openedWindow();
    }

    // The window `name` as its menu opens it, alone, handed to `walk`: a
    // modal one while it is open (its run then ends as a Cancel), another
    // once it stands in the area. `beforeOpen` runs just before the opening.
    // False when nothing came up to walk.
    bool openAndWalkRegistered(const QString& name, const std::function<void(QWidget*)>& walk,
                               const std::function<void()>& beforeOpen = {})
    {
        closeAll();
        prompts.clear();
        bool walkedModal = false;
        prompts.onDialog([&](QDialog& d) {
            walkedModal = true;
            d.show();
            QApplication::setActiveWindow(&d);
            settle();
            walk(&d);
            return int(QDialog::Rejected);
        });
        if (beforeOpen)
            beforeOpen();
        step(name + QStringLiteral(" opened"), [&] { windows::open(name); });
        settle();
        // A dialog not asked for by the opening is not the walk's.
        prompts.clear();
        if (walkedModal)
            return true;
        QWidget* w = openedWindow();
        if (w)
            walk(w);
        return w != nullptr;
    }

    QMdiArea area;
    QSet<QWidget*> before;
    QStringList faults;
};

}  // namespace hotel::test
