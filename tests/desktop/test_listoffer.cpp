// An editable list completing inline, as the clerk meets it with real keys
// and clicks: "11" typed among rooms 101, 110 and 111 shows "110" with "0"
// selected, but the box holds "11" however it is left, every text signal
// and every handler of its events having heard only what was typed; an
// entry is taken by a pick in the list alone (the arrow keys, a click on it).

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

#include <functional>

using namespace hotel;
using hotel::test::UiTest;

namespace {

class ListOffer : public UiTest {};

}  // namespace

TEST_F(ListOffer, ATypedPrefixIsHeldHoweverTheBoxIsLeftAndAnEntryIsTakenOnlyByAPick)
{
    struct Case {
        const char* what;
        // What the clerk does once "11" shows "110".
        std::function<void(QComboBox* list, QLineEdit* other, QPushButton* button)> act;
        const char* holds;
    };
    const Case cases[] = {
        {"Tab", [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Tab); }, "11"},
        {"Shift+Tab",
         [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Backtab, Qt::ShiftModifier); }, "11"},
        {"Enter", [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Return); }, "11"},
        {"Enter on the number pad",
         [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Enter, Qt::KeypadModifier); }, "11"},
        {"a click on another box",
         [](QComboBox*, QLineEdit* o, QPushButton*) { QTest::mouseClick(o, Qt::LeftButton, {}, o->rect().center()); }, "11"},
        {"a click on a button",
         [](QComboBox*, QLineEdit*, QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }, "11"},
        {"a click into the box itself",
         [](QComboBox* l, QLineEdit*, QPushButton*) {
             QTest::mouseClick(l->lineEdit(), Qt::LeftButton, {}, l->lineEdit()->rect().center());
         },
         "11"},
        {"the focus moved by the program", [](QComboBox*, QLineEdit* o, QPushButton*) { o->setFocus(); }, "11"},
        {"Backspace, which erases the offer",
         [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Backspace); }, "11"},
        {"another digit typed", [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_1); }, "111"},
        // The picks: the arrow keys walk the list from the entry it stood on
        // (none: the first), a click in the open list takes the entry clicked.
        {"the Down arrow", [](QComboBox* l, QLineEdit*, QPushButton*) { QTest::keyClick(l, Qt::Key_Down); }, "101"},
        {"a click on the entry in the open list",
         [](QComboBox* l, QLineEdit*, QPushButton*) {
             l->showPopup();
             test::settle();
             QAbstractItemView* view = l->view();
             const QRect r = view->visualRect(view->model()->index(2, 0));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
         },
         "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        w.resize(300, 120);
        auto* list = formkit::combo(&w, "cbocharge", true);
        list->addItems({QStringLiteral("101"), QStringLiteral("110"), QStringLiteral("111")});
        list->setCurrentIndex(-1);
        auto* other = formkit::line(&w, "txtRemark");
        other->move(0, 40);
        auto* button = formkit::button(&w, "cmdSave", QStringLiteral("&Save"));
        button->move(0, 80);
        QStringList heard;  // every text the list's signals and its leave carried
        onSignal(list, &QComboBox::editTextChanged, &w, [&heard](const QString& t) { heard << t; });
        onSignal(list, &QComboBox::currentTextChanged, &w, [&heard](const QString& t) { heard << t; });
        QStringList left, readByButton;
        formkit::onLeave(list, [&left, list] { left << list->currentText(); }, formkit::asField);
        onSignal(button, &QPushButton::clicked, &w, [&readByButton, list] { readByButton << list->currentText(); });
        w.show();
        QApplication::setActiveWindow(&w);
        test::settle();
        list->setFocus(Qt::TabFocusReason);
        test::settle();
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_1);
        QTest::keyClick(list, Qt::Key_1);
        test::settle();
        // Offered, after what was typed.
        ASSERT_EQ(list->lineEdit()->text(), "110");
        EXPECT_EQ(list->lineEdit()->selectedText(), "0");
        EXPECT_TRUE(entry::offersCompletion(list->lineEdit()));
        c.act(list, other, button);
        test::settle();
        EXPECT_EQ(list->currentText(), c.holds);
        EXPECT_FALSE(entry::offersCompletion(list->lineEdit()));
        for (const QStringList* read : {&left, &readByButton})
            for (const QString& t : *read)
                EXPECT_EQ(t, c.holds);
        // The offer was never a text the box held: no signal carried it.
        if (QLatin1String(c.holds) != QLatin1String("110")) {
            EXPECT_FALSE(heard.contains("110")) << heard.join(" | ").toStdString();
        }
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
}

// A line box whose completer completes inline holds what was typed too.
TEST_F(ListOffer, ALineBoxCompletingInlineHoldsWhatWasTyped)
{
    QWidget w;
    w.resize(300, 80);
    auto* box = formkit::line(&w, "txtCompany");
    auto* completer = new QCompleter(QStringList{QStringLiteral("ACME LTD"), QStringLiteral("ACME TRADING")}, box);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    auto* other = formkit::line(&w, "txtRemark");
    other->move(0, 40);
    QStringList heard;
    onSignal(box, &QLineEdit::textChanged, &w, [&heard](const QString& t) { heard << t; });
    w.show();
    QApplication::setActiveWindow(&w);
    test::settle();
    box->setFocus(Qt::TabFocusReason);
    test::settle();
    QTest::keyClicks(box, "ac");
    test::settle();
    EXPECT_EQ(box->text(), "acME LTD");
    EXPECT_EQ(box->selectedText(), "ME LTD");
    QTest::keyClick(box, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(box->text(), "ac");
    EXPECT_EQ(heard, (QStringList{"a", "ac"}));
}
