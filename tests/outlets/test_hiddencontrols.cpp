// The controls each outlet's forms keep without showing them, or that do
// nothing, as each outlet's own forms give them: the report form's
// order-type list, "MAP BREAKFAST", the business date as text, the masked
// date boxes and the options of no report; the order tab's food-or-beverage
// list; the multi payment's void part and complimentary tick. The rows are
// the outlets.

#include "orderfixture.h"

#include "outlets/outletkeys.h"
#include "outlets/windows/frmrestreport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace hotel;
using namespace hotel::outlets;

namespace {

struct HiddenControlsRow {
    const char* outlet;
    QStringList orderTypes;     // the report form's txtWaiterNo, "ALL" chosen
    bool orderTypesShown;
    bool mapBreakfast;          // ChkMAPBREAKFAST, hidden and not ticked
    QString dateText;           // txtDate, hidden; empty: the form has none
    bool maskedDates;           // txtFdate2 and txtLdate2, shown and empty
    QStringList inertOptions;   // options of no report, hidden
    bool fnbList;               // the order tab's cboFNB, hidden
};

const QStringList kHiddenSevenOrderTypes = {"ALL", "RESTAURANT", "ROOM SERVICE", "BAR-B-Q", "TAKEAWAY", "BANQUET", "CONFERENCE"};

RestReportWindow* openHiddenReportForm(const Outlet& o)
{
    if (!windows::open(required(o.reports).window))
        return nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == required(o.reports).window)
            if (auto* w = dynamic_cast<RestReportWindow*>(x))
                return w;
    return nullptr;
}

QStringList hiddenFormItems(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

}  // namespace

class HiddenControls : public OrderTest {};

TEST_F(HiddenControls, EachOutletsFormsKeepTheControlsItsOwnFormsHoldUnseen)
{
    const HiddenControlsRow rows[] = {
        {"restaurant", {"ALL", "RESTAURANT", "ROOM SERVICE", "OUTSIDE CATERING", "BUFFET SALES"}, true, false, {}, false, {},
         false},
        {"bakery", {"ALL", "Ombrine"}, false, false, {}, false, {}, false},
        {"bar", kHiddenSevenOrderTypes, false, false, {}, false, {}, true},
        {"finedining", kHiddenSevenOrderTypes, false, true, {}, false, {}, true},
        {"poolbar", kHiddenSevenOrderTypes, false, true, "03/30/2024", true, {"Food/Beverage Report"}, false},
    };
    for (const HiddenControlsRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));

        RestReportWindow* r = openHiddenReportForm(o);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(hiddenFormItems(r->txtWaiterNo), row.orderTypes);
        EXPECT_EQ(r->txtWaiterNo->currentText(), "ALL");
        EXPECT_EQ(r->txtWaiterNo->isVisibleTo(r), row.orderTypesShown);
        // The to-date picker's focus puts the list back on "ALL".
        r->txtWaiterNo->setCurrentIndex(1);
        r->txtLdate_GotFocus();
        EXPECT_EQ(r->txtWaiterNo->currentText(), "ALL");

        ASSERT_EQ(r->ChkMAPBREAKFAST != nullptr, row.mapBreakfast);
        if (r->ChkMAPBREAKFAST) {
            EXPECT_EQ(r->ChkMAPBREAKFAST->text(), "MAP BREAKFAST");
            EXPECT_FALSE(r->ChkMAPBREAKFAST->isVisibleTo(r));
            EXPECT_FALSE(r->ChkMAPBREAKFAST->isChecked());
        }
        ASSERT_EQ(r->txtDate != nullptr, !row.dateText.isEmpty());
        if (r->txtDate) {
            EXPECT_EQ(r->txtDate->text(), row.dateText);
            EXPECT_FALSE(r->txtDate->isVisibleTo(r));
            // Refresh fills it again from the business date.
            r->txtDate->clear();
            r->cmdRefresh_Click();
            EXPECT_EQ(r->txtDate->text(), row.dateText);
        }
        ASSERT_EQ(r->txtFdate2 != nullptr, row.maskedDates);
        ASSERT_EQ(r->txtLdate2 != nullptr, row.maskedDates);
        for (QLineEdit* e : {r->txtFdate2, r->txtLdate2}) {
            if (!e)
                continue;
            EXPECT_TRUE(e->isVisibleTo(r)) << qPrintable(e->objectName());
            EXPECT_EQ(e->inputMask(), "99/99/9999");
            EXPECT_EQ(e->text(), "//");
        }
        QStringList inert;
        for (QRadioButton* b : r->inertOptions) {
            inert << b->text();
            EXPECT_FALSE(b->isVisibleTo(r)) << qPrintable(b->text());
        }
        EXPECT_EQ(inert, row.inertOptions);
        r->close();

        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->cboFNB != nullptr, row.fnbList);
        if (w->cboFNB) {
            EXPECT_EQ(w->cboFNB->currentText(), "Food/Beverage/Others");
            EXPECT_FALSE(w->cboFNB->isVisibleTo(w));
        }
        // Every outlet's multi payment keeps its void part and its
        // complimentary tick on the frame, unseen: no settlement reads them.
        EXPECT_EQ(w->CheckVoid->text(), "Void");
        EXPECT_EQ(w->CheckComplementary->text(), "Complementary");
        for (QWidget* c : std::initializer_list<QWidget*>{w->CheckVoid, w->CheckComplementary, w->txtVoid})
            EXPECT_FALSE(c->isVisibleTo(w)) << qPrintable(c->objectName());
        EXPECT_FALSE(w->CheckVoid->isChecked());
        EXPECT_FALSE(w->CheckComplementary->isChecked());
        EXPECT_EQ(w->txtVoid->text(), "");
        w->close();
    }
}
