// The meal-period chooser of the restaurant's order form, run from the keys:
// the order type typed and left, the meal walked to by the arrows, and the
// chooser's "&New" pressed, or the chooser closed by its frame.

#include "orderfixture.h"
#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestorder.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hotel;

namespace {

class MealChooserKeys : public OrderTest {};

}  // namespace

// Each row opens a new table, types its order type and Enter; the chooser
// comes up with BREAKFAST chosen, Down walks to the meal (each arrow chooses
// the option it reaches, so LUNCH then DINNER leaves DINNER). A type outside
// the code table (a buffet, a type in small letters) leaves the code the
// order before left; closing by the frame leaves the bare type in the box,
// still open, and the code of the meal last chosen. "Bakery" is in the
// chooser's table, "MINIBAR" only in the settlement's.
TEST_F(MealChooserKeys, TheMealIsWalkedToByTheArrowsAndConfirmedByItsButton)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();

    struct Case {
        const char* table;
        const char* typed;
        int downs;
        bool confirmed;
        const char* text;  // the order-type box after the chooser
        const char* code;  // the order's service code
    };
    const Case cases[] = {
        {"5", "RESTAURANT", 0, true, "RESTAURANT(BREAKFAST)", "SBA01"},
        {"6", "ROOM SERVICE", 3, true, "ROOM SERVICE(SNACKS)", "SSA02"},
        {"7", "RESTAURANT", 2, true, "RESTAURANT(DINNER)", "SDA01"},
        {"8", "BUFFET MENU", 1, true, "BUFFET MENU(LUNCH)", "SDA01"},
        {"9", "restaurant", 1, true, "restaurant(LUNCH)", "SDA01"},
        {"10", "TAKEAWAY", 1, false, "TAKEAWAY", "SLA04"},
        {"11", "Bakery", 1, true, "Bakery(LUNCH)", "SLA03"},
        {"12", "MINIBAR", 2, true, "MINIBAR(DINNER)", "SLA03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.cmdNewtable_Click();
        QApplication::processEvents();
        w.txtTableNo->setFocus();
        QTest::keyClicks(w.txtTableNo, QString::fromLatin1(c.table));
        QTest::keyClick(w.txtTableNo, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(w.txtOrderTime->isEnabled());
        // New lists the order types afresh; the chooser's button adds its text.
        const int listed = w.txtOrderTime->count();
        EXPECT_EQ(listed, 4);
        w.txtOrderTime->setFocus();
        w.txtOrderTime->lineEdit()->selectAll();
        QTest::keyClicks(w.txtOrderTime->lineEdit(), QString::fromLatin1(c.typed));
        QString shownName, startMeal;
        prompts.onDialog([&](QDialog& d) {
            auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
            d.show();
            QApplication::processEvents();
            // 3500 twips from the screen's left, 2500 from its top.
            EXPECT_EQ(d.pos(), QPoint(233, 166));
            shownName = chooser.lblName->text();
            startMeal = chooser.Option1->isChecked() ? chooser.Option1->text() : QString();
            // The arrows go to the option that holds the choice, as the
            // keyboard focus does in the chooser.
            QRadioButton* const options[] = {chooser.Option1, chooser.Option2, chooser.Option3, chooser.Option4};
            auto chosen = [&]() -> QRadioButton* {
                for (QRadioButton* o : options)
                    if (o->isChecked())
                        return o;
                return nullptr;
            };
            chooser.Option1->setFocus();
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(chosen(), Qt::Key_Down);
            if (!c.confirmed) {
                d.close();
                return int(QDialog::Rejected);
            }
            chooser.cmdClose->setFocus();
            QTest::keyClick(chooser.cmdClose, Qt::Key_Space);
            QApplication::processEvents();
            return d.result();
        });
        QTest::keyClick(w.txtOrderTime->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(shownName, c.typed);
        EXPECT_EQ(startMeal, "BREAKFAST");
        EXPECT_EQ(w.txtOrderTime->currentText(), c.text);
        EXPECT_EQ(w.orderServiceCode(), c.code);
        EXPECT_EQ(w.txtOrderTime->isEnabled(), !c.confirmed);
        EXPECT_EQ(w.txtOrderTime->count(), listed + (c.confirmed ? 1 : 0));
        if (c.confirmed) {
            EXPECT_EQ(w.focusWidget(), w.txtWaiterNo);
        }
        QApplication::setActiveWindow(&main);
    }
}
