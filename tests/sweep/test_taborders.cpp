// The windows whose entry is given a Tab order: the real Tab key walks their
// controls in that order and Shift+Tab walks it back, from the first one,
// with the window set up as it opens for an entry (a hidden or disabled
// control takes no turn). Left to the layout, the keys take the controls in
// the order they were made, which is not the order the clerk is given.

#include "accounts/windows/frmcompanyentry.h"
#include "accounts/windows/frmfrontoffice.h"
#include "admin/windows/frmpw.h"
#include "banquets/windows/frmadvpayhall.h"
#include "banquets/windows/frmfunmenu.h"
#include "banquets/windows/frmnewfunmanu.h"
#include "folio/windows/frmfrontrebillback.h"
#include "frontoffice/windows/frmguestinfo.h"
#include "sales/windows/daysheetwindow.h"
#include "sales/windows/frmsalesmact.h"
#include "core/globals.h"
#include "desktop/forms.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace hotel;

namespace {

using TabOrderSetUp = std::function<std::vector<QWidget*>()>;

struct TabOrderRow {
    const char* window;
    TabOrderSetUp setUp;  // opens the window for an entry, gives its order
};

QWidget* tabOrderFocused()
{
    return QApplication::focusWidget();
}

bool tabOrderIsOn(QWidget* focused, QWidget* w)
{
    return focused && (focused == w || w->isAncestorOf(focused));
}

std::string tabOrderName(QWidget* w)
{
    return w ? w->objectName().toStdString() : std::string("nothing");
}

// What the form gives, less what does not take a turn as it stands.
std::vector<QWidget*> tabOrderTaking(std::initializer_list<QWidget*> given)
{
    std::vector<QWidget*> taking;
    for (QWidget* w : given)
        if (w->isVisible() && w->isEnabled())
            taking.push_back(w);
    return taking;
}

const TabOrderRow kTabOrderRows[] = {
    {"frmCompanyEntry",
     [] {
         auto& f = test::openForm<frmCompanyEntry>();
         f.cmdNew->click();
         test::settle();
         return tabOrderTaking({f.cmdNew, f.txtCom_id, f.txtCom_name, f.txtAddress, f.txtPostCode, f.txtPhone,
                                f.txtFax, f.txtEmail, f.txtKperson, f.txtCperson, f.cboSigment, f.cboGroup,
                                f.txtRate, f.cmdSave, f.cmdEdit, f.cmdUpdate, f.cmdcancle, f.cmdClose});
     }},
    {"frmfrontoffice",
     [] {
         // The clerk who may choose the period: its pickers and options on.
         db().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES(?, ?, ?)",
                   {QStringLiteral("ADMIN"), QStringLiteral("Front Office Cash"), 2});
         auto& f = test::openForm<frmfrontoffice>();
         test::settle();
         // The options take one turn, on the one chosen.
         return tabOrderTaking({f.DT1, f.Text1, f.Text4, f.FlxGrid1, f.Text2, f.Text3, f.DT2, f.OptDateRange,
                                f.dtpTime2, f.dtpTime1, f.cmdClose, f.cmdprint, f.cmdLastDate, f.cmdShow});
     }},
    {"frmGuestInfo",
     [] {
         auto& f = test::openForm<frmGuestInfo>();
         f.cmdNew->click();
         test::settle();
         return tabOrderTaking({f.txtgname, f.txtNationalId, f.txtDesg, f.cbocomname, f.txtGContactNo,
                                f.txtAddre1, f.txtAddre2, f.txtEmail, f.cmdSave});
     }},
    {"frmSalesMAct",
     [] {
         auto& f = test::openForm<frmSalesMAct>();
         f.cmdNew->click();
         test::settle();
         return tabOrderTaking({f.cboCIName, f.txtCName, f.DTPicker1, f.cboContactPerson, f.txtPVisit, f.txtVReport,
                                f.DTPicker2, f.txtNReport, f.txtRemarks, f.cboCaller});
     }},
    {"frmPW",
     [] {
         auto& f = test::openForm<frmPW>();
         return tabOrderTaking(
             {f.txtUserID, f.txtPassword, f.txtNewPassword, f.txtConfirmpassword, f.cmdOk, f.cmdClose});
     }},
};

// The windows for which only the first control of the order is given: the
// window opens with the focus there, and Shift+Tab from the next stop comes
// back to it.
struct TabFirstRow {
    const char* window;
    std::function<QWidget*()> open;  // opens the window, gives its first stop
    // Set when leaving the second stop moves the focus on by the window's own
    // rule, so Shift+Tab cannot come back from it.
    const char* leavingTheSecondMovesOn = nullptr;
};

template <class W>
QWidget* tabFirstOfSheet()
{
    return test::openForm<W>().cmdRefresh;
}

const TabFirstRow kTabFirstRows[] = {
    {"frmadvpayhall", [] { return static_cast<QWidget*>(test::openForm<frmadvpayhall>().txtAmount); }},
    {"frmfunmenu", [] { return static_cast<QWidget*>(test::openForm<frmfunmenu>().cboItemType); }},
    {"frmNewFunManu", [] { return static_cast<QWidget*>(test::openForm<frmNewFunManu>().cboHallName); },
     "leaving the menu number composes the set-menu name and goes on to the dish"},
    {"frmSalesReservation", tabFirstOfSheet<frmSalesReservation>},
    {"frmSalesBanquetLeads", tabFirstOfSheet<frmSalesBanquetLeads>},
    {"frmSalesCommentsOrObservations", tabFirstOfSheet<frmSalesCommentsOrObservations>},
    {"frmSalesOfferLetters", tabFirstOfSheet<frmSalesOfferLetters>},
    {"frmSalesGuestEntertainments", tabFirstOfSheet<frmSalesGuestEntertainments>},
    {"frmSalesOtherActivities", tabFirstOfSheet<frmSalesOtherActivities>},
    {"frmFrontRebillBack", [] { return static_cast<QWidget*>(test::openForm<frmFrontRebillBack>().txtRoomSearch); }},
};

class TabOrders : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        tabOrderArea.resize(1366, 668);
        tabOrderArea.show();
        forms::setMdiArea(&tabOrderArea);
    }
    void TearDown() override
    {
        forms::unloadAll();
        test::settle();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }
    QMdiArea tabOrderArea;
};

}  // namespace

TEST_F(TabOrders, TabAndShiftTabWalkTheOrderTheFormGives)
{
    for (const TabOrderRow& row : kTabOrderRows) {
        SCOPED_TRACE(row.window);
        const std::vector<QWidget*> order = row.setUp();
        ASSERT_GE(order.size(), 2u);
        test::activateWindowOf(order.front());
        order.front()->setFocus(Qt::TabFocusReason);
        test::settle();
        ASSERT_TRUE(tabOrderIsOn(tabOrderFocused(), order.front())) << tabOrderName(tabOrderFocused());
        for (size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(tabOrderFocused(), Qt::Key_Tab);
            test::settle();
            EXPECT_TRUE(tabOrderIsOn(tabOrderFocused(), order[i]))
                << "Tab from " << tabOrderName(order[i - 1]) << " went to " << tabOrderName(tabOrderFocused())
                << ", not " << tabOrderName(order[i]);
            order[i]->setFocus(Qt::TabFocusReason);
            test::settle();
        }
        for (size_t i = order.size() - 1; i > 0; --i) {
            QTest::keyClick(tabOrderFocused(), Qt::Key_Backtab, Qt::ShiftModifier);
            test::settle();
            EXPECT_TRUE(tabOrderIsOn(tabOrderFocused(), order[i - 1]))
                << "Shift+Tab from " << tabOrderName(order[i]) << " went to " << tabOrderName(tabOrderFocused())
                << ", not " << tabOrderName(order[i - 1]);
            order[i - 1]->setFocus(Qt::TabFocusReason);
            test::settle();
        }
        forms::unloadAll();
        test::settle();
    }
}

TEST_F(TabOrders, TheFirstTabStopIsWhereTheWindowOpensAndShiftTabComesBackToIt)
{
    for (const TabFirstRow& row : kTabFirstRows) {
        SCOPED_TRACE(row.window);
        QWidget* first = row.open();
        test::settle();
        test::activateWindowOf(first);
        ASSERT_TRUE(tabOrderIsOn(tabOrderFocused(), first))
            << "the window opened with the focus on " << tabOrderName(tabOrderFocused());
        QTest::keyClick(tabOrderFocused(), Qt::Key_Tab);
        test::settle();
        QWidget* second = tabOrderFocused();
        ASSERT_TRUE(second && !tabOrderIsOn(second, first)) << "Tab left the focus on " << tabOrderName(second);
        if (row.leavingTheSecondMovesOn) {
            forms::unloadAll();
            test::settle();
            continue;
        }
        QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
        test::settle();
        EXPECT_TRUE(tabOrderIsOn(tabOrderFocused(), first))
            << "Shift+Tab from " << tabOrderName(second) << " went to " << tabOrderName(tabOrderFocused());
        forms::unloadAll();
        test::settle();
    }
}
