// A window that refuses a press with a message leaves the clerk's cursor
// where he can type again: on a control he can see, enabled, in that window
// (or in the window the press opened). Every registered window, as its menu
// opens it, has each of its buttons pressed (by its access letter where the
// window gives it one no other control shares, else by a click), first with
// its boxes as they opened and then with every number box given "12abc",
// every message answered with its default button; after a press that said
// something, the focus is looked at.

#include "core/globals.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"
#include "reportengine/report.h"
#include "shell/windows/startup.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QTimer>
#include <QMessageBox>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

using namespace hotel;

namespace {

// The buttons a refusal walk does not press: those that close or leave the
// window, or show a print's preview.
bool refusalFocusPassesOver(const QAbstractButton* b)
{
    const QString caption = b->text().remove(QLatin1Char('&')).trimmed().toLower();
    const QString name = b->objectName().toLower();
    for (const char* word : {"close", "exit", "cancel", "cancle", "preview", "print", "quit", "log off", "logout"})
        if (caption.contains(QLatin1String(word)) || name.contains(QLatin1String(word)))
            return true;
    return false;
}

// The access letter of a caption, 0 for none.
QChar refusalFocusLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

}  // namespace

class RefusalFocus : public test::RegisteredWindowWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The clerk's buttons of the window as it stands: visible, enabled, not
    // one that leaves it.
    static QList<QPointer<QAbstractButton>> refusalFocusButtons(QWidget* window)
    {
        QList<QPointer<QAbstractButton>> out;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && !refusalFocusPassesOver(b))
                out << b;
        return out;
    }

    // Whether `letter` is the access letter of `b` alone among the window's
    // controls.
    static bool refusalFocusLetterIsOwn(QWidget* window, const QAbstractButton* b, QChar letter)
    {
        if (letter.isNull())
            return false;
        for (QAbstractButton* other : window->findChildren<QAbstractButton*>())
            if (other != b && other->isVisible() && refusalFocusLetter(other->text()) == letter)
                return false;
        return true;
    }

    // The windows standing now that did not before the press.
    QSet<QWidget*> refusalFocusStanding()
    {
        QSet<QWidget*> out;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && s->widget())
                out.insert(s->widget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &area && w->isVisible() && !before.contains(w))
                out.insert(w);
        return out;
    }

    // One pass: the window opened afresh for each of its buttons, `wrong`
    // typed into its number boxes (none: as it opened), the button pressed.
    void refusalFocusPass(const QString& name, const QString& wrongText, QStringList& lost, int& pressed, int& said,
                          bool& hasNumberBoxes)
    {
        QPointer<QWidget> window = openRegistered(name);
        if (!window)
            return;
        QStringList captions;
        for (const QPointer<QAbstractButton>& b : refusalFocusButtons(window))
            captions << b->objectName();
        for (const QString& buttonName : captions) {
            window = openRegistered(name);
            if (!window)
                return;
            test::settle();
            QList<QLineEdit*> numberBoxes;
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (entry::typedBox(e) && e->isVisible() && e->isEnabled() && !e->isReadOnly())
                    numberBoxes << e;
            hasNumberBoxes = hasNumberBoxes || !numberBoxes.isEmpty();
            if (!wrongText.isEmpty()) {
                if (numberBoxes.isEmpty())
                    return;
                for (QLineEdit* e : numberBoxes)
                    e->setText(wrongText);
            }
            QPointer<QAbstractButton> b = window->findChild<QAbstractButton*>(buttonName);
            if (!b || !b->isVisible() || !b->isEnabled())
                continue;
            const QSet<QWidget*> standing = refusalFocusStanding();
            prompts.clear();
            // Real boxes, as the clerk meets them: a message answered by Enter
            // (its default button), any other modal dialog cancelled. The focus
            // a box hands back is then the program's own.
            test::EnterOnRealBoxes real(prompts, true);
            const QChar letter = refusalFocusLetter(b->text());
            test::activateWindowOf(window);
            const QString what = QStringLiteral("%1 / %2%3").arg(name, buttonName, wrongText.isEmpty() ? QString() : QStringLiteral(" (number boxes \"%1\")").arg(wrongText));
            step(what + QStringLiteral(" pressed"), [&] {
                if (refusalFocusLetterIsOwn(window, b, letter)) {
                    QWidget* at = QApplication::focusWidget();
                    if (!at || !window->isAncestorOf(at))
                        at = window;
                    test::pressAccessLetter(*at, Qt::Key(letter.unicode()));
                } else {
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            });
            test::settle();
            ++pressed;
            const QStringList texts = real.answered;
            if (!texts.isEmpty())
                ++said;
            prompts.clear();
            // Nothing said, or the press closed or hid its window: the focus
            // then goes where the program's main window sends it, which this
            // walk, a window alone, has not.
            if (texts.isEmpty() || !window || !window->isVisible())
                continue;
            // The box gone, the platform makes the window under it active
            // again (offscreen, the walk does): the focus is where the
            // window had it.
            if (!QApplication::activeWindow() && window)
                test::activateWindowOf(window);
            test::settle();
            if (!window)
                continue;
            QWidget* at = QApplication::focusWidget();
            bool inPlace = window->isAncestorOf(at) || at == window.data();
            for (QWidget* w : refusalFocusStanding())
                if (!standing.contains(w) && (w == at || w->isAncestorOf(at)))
                    inPlace = true;
            if (at && inPlace && at->isVisible() && at->isEnabled())
                continue;
            lost << QStringLiteral("%1: said \"%2\"; the focus on %3")
                        .arg(what, texts.join(QStringLiteral(" | ")),
                             !at ? QStringLiteral("nothing")
                                 : QStringLiteral("%1%2%3%4")
                                       .arg(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                                       : at->objectName(),
                                            at->isVisible() ? QString() : QStringLiteral(" (hidden)"),
                                            at->isEnabled() ? QString() : QStringLiteral(" (disabled)"),
                                            inPlace ? QString() : QStringLiteral(" (outside the window)")));
        }
    }

};

TEST_P(RefusalFocus, EveryRefusalLeavesTheFocusOnAControlTheClerkCanTypeIn)
{
    const QString name = QString::fromStdString(GetParam());
    shell::registerAll();
    QStringList lost;
    int pressed = 0, said = 0;
    bool hasNumberBoxes = false;
    refusalFocusPass(name, QString(), lost, pressed, said, hasNumberBoxes);
    if (hasNumberBoxes)
        refusalFocusPass(name, QStringLiteral("12abc"), lost, pressed, said, hasNumberBoxes);
    closeAll();
    report::closePreviews();
    prompts.clear();
    std::cout << "[ refusal focus ] " << name.toStdString() << ": " << pressed << " presses, " << said
              << " said something\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lost.isEmpty()) << lost.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Two refusals of one window: one that puts the cursor in its box, one
// that sends it to a window beside it.
class frmRefusalFocusMutants : public Form {
public:
    frmRefusalFocusMutants()
    {
        setObjectName(QStringLiteral("frmRefusalFocusMutants"));
        auto* v = new QVBoxLayout(this);
        auto* box = formkit::line(this, "txtRefusalBox");
        v->addWidget(box);
        auto* sound = formkit::make<QPushButton>(this, "cmdSoundRefusal", QStringLiteral("&Sound"));
        auto* beside = formkit::make<QPushButton>(this, "cmdBesideRefusal", QStringLiteral("&Beside"));
        for (QWidget* w : std::initializer_list<QWidget*>{sound, beside})
            v->addWidget(w);
        m_beside.setObjectName(QStringLiteral("txtBesideWindow"));
        m_beside.show();
        QObject::connect(sound, &QPushButton::clicked, this, [box] {
            ui::msgBox(QStringLiteral("Please select a room ...!!!"));
            box->setFocus();
        });
        QObject::connect(beside, &QPushButton::clicked, this, [this] {
            ui::msgBox(QStringLiteral("Please select a room ...!!!"));
            test::activateWindowOf(&m_beside);
            m_beside.setFocus();
        });
        box->setFocus();
    }

private:
    QLineEdit m_beside;
};

}  // namespace

// The walk finds the cursor sent to another window, and
// passes the refusal that puts it in its box.
TEST_F(RefusalFocus, FindsACursorSentToAnotherWindow)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the walk's own test";
    windows::registerWindow(QStringLiteral("frmRefusalFocusMutants"), [] { showForm<frmRefusalFocusMutants>(); });
    QStringList lost;
    int pressed = 0, said = 0;
    bool hasNumberBoxes = false;
    refusalFocusPass(QStringLiteral("frmRefusalFocusMutants"), QString(), lost, pressed, said, hasNumberBoxes);
    closeAll();
    windows::unregisterWindow(QStringLiteral("frmRefusalFocusMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(said, 2);
    for (QString& l : lost)
        l = l.section(QStringLiteral(": said"), 0, 0) + QStringLiteral(": ") + l.section(QStringLiteral("the focus on "), 1);
    EXPECT_EQ(lost, QStringList({"frmRefusalFocusMutants / cmdBesideRefusal: txtBesideWindow (outside the window)"}));
}

INSTANTIATE_TEST_SUITE_P(Registered, RefusalFocus, ::testing::ValuesIn(test::registeredWindowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
