// The colour a box takes while it has the focus, read as the box is drawn
// (its grabbed pixels), for every kind of box a window tints: a line box, an
// editable and a non-editable list, a date box, a time box, a number box. A
// non-editable list draws a face of its own, which the box's ground does not
// colour: the colour must reach the face too, and leave it when the focus goes.

#include "desktop/entry.h"
#include "support/drawn.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>

using namespace hotel;
using hotel::test::UiTest;
using hotel::test::drawnFace;

namespace {

class FocusTint : public UiTest {};

struct TintedKind {
    const char* kind;
    std::function<QWidget*(QWidget*)> make;
};

const std::vector<TintedKind>& kinds()
{
    static const std::vector<TintedKind> rows = {
        {"line box", [](QWidget* p) { return new QLineEdit(p); }},
        {"line box holding text", [](QWidget* p) { return new QLineEdit(QStringLiteral("101"), p); }},
        {"editable list",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             c->addItems({QStringLiteral("LAUNDRY"), QStringLiteral("MINIBAR")});
             return c;
         }},
        {"list to pick from",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItems({QStringLiteral("Regular"), QStringLiteral("Express")});
             return c;
         }},
        {"empty list to pick from", [](QWidget* p) { return new QComboBox(p); }},
        {"date box",
         [](QWidget* p) {
             auto* d = new QDateEdit(QDate(2026, 12, 19), p);
             d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
             return d;
         }},
        {"date box with its calendar",
         [](QWidget* p) {
             auto* d = new QDateEdit(QDate(2026, 12, 19), p);
             d->setCalendarPopup(true);
             return d;
         }},
        {"time box", [](QWidget* p) { return new QTimeEdit(QTime(10, 30), p); }},
        {"number box", [](QWidget* p) { return new QSpinBox(p); }},
        {"amount box", [](QWidget* p) { return new QDoubleSpinBox(p); }},
    };
    return rows;
}

}  // namespace

TEST_F(FocusTint, EveryKindOfBoxIsDrawnInItsFocusColourAndWhiteOnceLeft)
{
    for (const QColor tint : {entry::focusColour(), QColor(192, 192, 255)}) {
        for (const TintedKind& k : kinds()) {
            SCOPED_TRACE(std::string(k.kind) + " in " + tint.name().toStdString());
            QWidget window;
            window.resize(400, 80);
            auto* row = new QHBoxLayout(&window);
            QWidget* box = k.make(&window);
            box->setMinimumWidth(160);
            auto* other = new QPushButton(QStringLiteral("&Close"), &window);
            row->addWidget(box);
            row->addWidget(other);
            entry::tintOnFocus(box, tint);
            window.show();
            QApplication::setActiveWindow(&window);
            test::settle();
            other->setFocus(Qt::TabFocusReason);
            test::settle();
            const QColor before = drawnFace(box);

            box->setFocus(Qt::TabFocusReason);
            test::settle();
            ASSERT_TRUE(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(drawnFace(box), tint) << drawnFace(box).name().toStdString();

            other->setFocus(Qt::TabFocusReason);
            test::settle();
            EXPECT_EQ(drawnFace(box), before) << drawnFace(box).name().toStdString();
            EXPECT_NE(drawnFace(box), tint);
        }
    }
}
