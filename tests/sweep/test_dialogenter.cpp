// Every dialog of the program's own, opened as its window opens it, takes a
// real Enter in each of its boxes (each box in an opening of its own, since
// a box's Enter may close the dialog): a button the Enter presses is the
// dialog's declared default, and no other. Qt makes a dialog's first button
// its default as it shows, so that Enter in any box saved, asked or closed
// where the dialog has no default button. A dialog that declares one, set
// up as the clerk makes it the default, has Enter in a box press it.

#include "admin/windows/frmuserpesk.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmpament.h"
#include "folio/windows/frmroomrent.h"
#include "outlets/outlet.h"
#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "shell/windows/frmfirststart.h"
#include "shell/windows/startup.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::test;

namespace {

// A dialog as its window opens it: the call that opens it (ending in the
// dialog's run, which the script hands to the walk).
struct DialogEnterOpening {
    const char* dialog;
    std::function<void()> open;
};

const std::vector<DialogEnterOpening>& dialogEnterOpenings()
{
    static const std::vector<DialogEnterOpening> all = {
        {"frmpament", [] { frmpament::showModal(); }},
        {"frmRoomrent", [] { frmRoomrent::showModal(); }},
        {"frmGroupSubDue", [] { frmGroupSubDue::showModal({{QStringLiteral("102"), QStringLiteral("1500.00")}}); }},
        {"frmhService", [] { windows::open(QStringLiteral("frmhService")); }},
        {"frmreglist", [] { windows::open(QStringLiteral("frmreglist")); }},
        {"frmadvancelist", [] { windows::open(QStringLiteral("frmadvancelist")); }},
        {"frmSearch",
         [] {
             auto& editor = openForm<frmUserPesk>();
             editor.cmdSearch->setEnabled(true);
             editor.cmdSearch->click();
         }},
        {"frmFirstStart", [] { runFirstStart(); }},
        {"frmRestpPaymode",
         [] {
             frmRestpPaymode d(outlets::mainRestaurant(), QStringLiteral("Do you like to print the bill 101 ?"),
                               std::function<void()>());
             ui::execDialog(d);
         }},
        {"frmRestaurantModule",
         [] {
             frmRestaurantModule d(outlets::mainRestaurant(), QStringLiteral("Dine In"));
             ui::execDialog(d);
         }},
    };
    return all;
}

// The dialogs that declare a default, each with the clerk's step that makes
// it the default and the button it is.
struct DeclaredDialogDefault {
    const char* dialog;
    std::function<void(QDialog&)> setUp;
    const char* button;  // its name, else its caption
};

const std::vector<DeclaredDialogDefault>& declaredDialogDefaults()
{
    static const std::vector<DeclaredDialogDefault> all = {
        // "Cash" makes Close the default, so that Enter confirms.
        {"frmpament",
         [](QDialog& d) {
             QRadioButton* cash = static_cast<frmpament&>(d).Option3;
             QTest::mouseClick(cash, Qt::LeftButton, {}, QPoint(cash->height() / 2, cash->height() / 2));
         },
         "cmdClose"},
    };
    return all;
}

const DeclaredDialogDefault* declaredDialogDefaultOf(const QString& dialog)
{
    for (const DeclaredDialogDefault& d : declaredDialogDefaults())
        if (dialog == QLatin1String(d.dialog))
            return &d;
    return nullptr;
}

// A button as the clerk knows it: its name, else its caption.
QString dialogEnterButton(const QPushButton* b)
{
    return b->objectName().isEmpty() ? b->text().remove(QLatin1Char('&')) : b->objectName();
}

// The boxes a clerk types or picks in: every shown, enabled control that
// takes the focus by Tab, but the buttons and the parts of a box.
QList<QWidget*> dialogEnterBoxes(QDialog& d)
{
    QList<QWidget*> out;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->window() != &d)
            continue;
        if (qobject_cast<QPushButton*>(w))
            continue;
        QWidget* p = w->parentWidget();
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QAbstractItemView*>(w)
            || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            out << w;
    }
    return out;
}

class DialogEnter : public DbTest, public ::testing::WithParamInterface<std::string> {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        Database& db = database();
        test::addRoom(db, {.no = 101});
        test::addRoom(db, {.no = 102});
        test::addStay(db, {.room = 101});
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
        entry::enterPressesButtons();
    }
    void TearDown() override
    {
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &area && w->isVisible())
                w->close();
        settle();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }

    const DialogEnterOpening& opening() const
    {
        for (const DialogEnterOpening& o : dialogEnterOpenings())
            if (GetParam() == o.dialog)
                return o;
        throw std::logic_error("no opening");
    }

    // Opens the dialog as its window does and hands it, shown and in front,
    // to `walk`; false when it did not come up.
    bool withDialog(const std::function<void(QDialog&)>& walk)
    {
        bool came = false;
        prompts.onDialog([&](QDialog& d) {
            came = true;
            EXPECT_TRUE(QByteArray(d.metaObject()->className()).endsWith("::" + QByteArray(opening().dialog)))
                << "came up: " << d.metaObject()->className();
            d.show();
            QApplication::setActiveWindow(&d);
            settle();
            walk(d);
            d.hide();
            return int(QDialog::Rejected);
        });
        opening().open();
        settle();
        prompts.clear();
        return came;
    }

    // A real Enter in `box`; the buttons it pressed, each named with
    // whether the dialog declared it its default.
    static QStringList pressedByEnter(QDialog& d, QWidget* box)
    {
        QStringList pressed;
        QList<QMetaObject::Connection> heard;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            heard << QObject::connect(b, &QPushButton::clicked, [&pressed, b] {
                pressed << dialogEnterButton(b) + (entry::declaredDefault(b) ? QString() : QStringLiteral(" (undeclared)"));
            });
        box->setFocus();
        settle();
        if (box->hasFocus())
            keyAsTyped(box, Qt::Key_Return);
        settle();
        for (const QMetaObject::Connection& c : heard)
            QObject::disconnect(c);
        return pressed;
    }

    QMdiArea area;
};

TEST_P(DialogEnter, EnterInABoxPressesNoButtonButTheDeclaredDefault)
{
    int boxes = 0;
    ASSERT_TRUE(withDialog([&](QDialog& d) { boxes = int(dialogEnterBoxes(d).size()); }))
        << "the dialog did not come up as its window opens it";
    ASSERT_GT(boxes, 0);
    for (int i = 0; i < boxes; ++i)
        withDialog([&](QDialog& d) {
            const QList<QWidget*> shown = dialogEnterBoxes(d);
            if (i >= shown.size())
                return;
            QWidget* box = shown.at(i);
            const QString boxName = box->objectName().isEmpty()
                ? QStringLiteral("%1 #%2").arg(QString::fromLatin1(box->metaObject()->className())).arg(i)
                : box->objectName();
            for (const QString& p : pressedByEnter(d, box))
                EXPECT_FALSE(p.endsWith(QLatin1String("(undeclared)")))
                    << "Enter in " << boxName.toStdString() << " pressed " << p.toStdString();
        });
}

TEST_P(DialogEnter, TheDefaultItDeclaresIsTheOneEnterInABoxPresses)
{
    const DeclaredDialogDefault* declared = declaredDialogDefaultOf(QString::fromStdString(GetParam()));
    QStringList declaredAtOpening;
    ASSERT_TRUE(withDialog([&](QDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (entry::declaredDefault(b) || b->isDefault())
                declaredAtOpening << dialogEnterButton(b);
    }));
    // A dialog whose default comes from a step of the clerk's opens with
    // none, as the others do.
    EXPECT_EQ(declaredAtOpening, QStringList());
    if (!declared)
        return;
    QStringList pressedFromBoxes;
    ASSERT_TRUE(withDialog([&](QDialog& d) {
        declared->setUp(d);
        settle();
        QStringList defaults;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (entry::declaredDefault(b))
                defaults << dialogEnterButton(b);
        EXPECT_EQ(defaults, QStringList{QString::fromLatin1(declared->button)});
        for (QWidget* box : dialogEnterBoxes(d)) {
            if (!d.isVisible())
                break;
            prompts.answerAlways(QStringLiteral("Are you sure to your payment style...???"), ui::Answer::No);
            pressedFromBoxes << pressedByEnter(d, box);
        }
        prompts.forgetAnswerAlways(QStringLiteral("Are you sure to your payment style...???"));
    }));
    EXPECT_TRUE(pressedFromBoxes.contains(QString::fromLatin1(declared->button))) << pressedFromBoxes.join(", ").toStdString();
}

std::vector<std::string> dialogEnterNames()
{
    shell::registerAll();
    std::vector<std::string> out;
    for (const DialogEnterOpening& o : dialogEnterOpenings())
        out.push_back(o.dialog);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogEnter, ::testing::ValuesIn(dialogEnterNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
