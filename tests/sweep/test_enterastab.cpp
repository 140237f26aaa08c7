// The boxes whose Enter moves the focus on as the Tab key does: each window
// opened through the opener as the clerk opens it for an entry, the box
// given the focus and the real Enter key pressed must leave the focus where
// the real Tab key takes it from the same box, with the window set up the
// same way (and, where the form names the next control, on that one). A box
// that answers Enter with its own focus move, or with nothing, would leave
// the clerk somewhere Tab does not.

#include "core/globals.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "desktop/windowinstance.h"
#include "accounts/windows/frmcompanyentry.h"
#include "accounts/windows/frmfrontoffice.h"
#include "exchange/windows/frmcurrencyentry.h"
#include "folio/windows/frmholdbillreceive.h"
#include "frontoffice/windows/frmguestinfo.h"
#include "frontoffice/windows/frmguestinfosearch.h"
#include "outlets/outlet.h"
#include "reservations/windows/frmhotel1.h"
#include "roomchart/windows/groupwindows.h"
#include "rooms/windows/frmroomentry.h"
#include "sales/windows/frmsalesmact.h"
#include "sales/windows/frmvendor.h"
#include "support/builders.h"
#include "support/pricedbills.h"
#include "support/printscaught.h"
#include "support/testdb.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>

using namespace hotel;

namespace {

// Opens the row's window for its entry, gives the box whose Enter is tried.
using EnterTabBox = std::function<QWidget*()>;

struct EnterTabRow {
    const char* what;  // window/box
    EnterTabBox box;
    // The control the form names as the next one from the box (given the
    // box's window); none where it names none but its Tab order.
    std::function<QWidget*(QWidget* window)> next = {};
};

// A window opened by its registered name, as its menu opens it.
QWidget* enterTabOpened(const char* name)
{
    windows::open(QString::fromLatin1(name));
    hotel::test::settle();
    return windows::instanceOf(QString::fromLatin1(name));
}

QWidget* enterTabChild(QWidget* window, const char* name)
{
    return window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// A detail box of the guest-information search, on a guest found by name,
// picked from the list and opened by Edit.
EnterTabBox enterTabGuestFound(const char* box)
{
    return [=]() -> QWidget* {
        auto& f = test::openForm<frmGuestInfoSearch>();
        f.Combo1->setCurrentIndex(f.Combo1->findText(QStringLiteral("Guest Name")));
        f.Text22->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.Text22, QStringLiteral("ZED"));
        QTest::keyClick(f.Text22, Qt::Key_Return);
        test::settle();
        if (f.List2->count() == 0)
            return nullptr;
        QTest::mouseClick(f.List2->viewport(), Qt::LeftButton, {}, f.List2->visualItemRect(f.List2->item(0)).center());
        test::settle();
        f.cmdEdit->click();
        test::settle();
        return enterTabChild(&f, box);
    };
}

// The control of that name in the box's window.
std::function<QWidget*(QWidget*)> enterTabNext(const char* name)
{
    return [=](QWidget* window) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
}

// A box of a window opened by its name.
EnterTabBox enterTabNamed(const char* window, const char* box)
{
    return [=] { return enterTabChild(enterTabOpened(window), box); };
}

// A box of the window, on a new entry begun by its New.
template <class W, class B>
EnterTabBox enterTabOnNew(B* W::*box)
{
    return [=] {
        auto& f = test::openForm<W>();
        f.cmdNew->click();
        test::settle();
        return static_cast<QWidget*>(f.*box);
    };
}

// The window's control the form names as the next one.
template <class W, class B>
std::function<QWidget*(QWidget*)> enterTabNextOf(B* W::*box)
{
    return [=](QWidget*) { return static_cast<QWidget*>(form<W>().*box); };
}

// Whether the focus is on `w` (an editable list's inner box is its list).
bool enterTabIsOn(QWidget* w, QWidget* focused = QApplication::focusWidget())
{
    return w && focused && (focused == w || w->isAncestorOf(focused));
}

// A control's name in a failure: its own, or its first named holder's.
std::string enterTabName(QWidget* w)
{
    if (!w)
        return "nothing";
    std::string inside;
    while (w && w->objectName().isEmpty()) {
        inside = std::string(" in ");
        w = w->parentWidget();
    }
    return (inside.empty() ? "" : "a control in ") + (w ? w->objectName().toStdString() : std::string("no window"));
}

// A grid's current cell, for telling a move to the next cell from none.
std::string enterTabCell(QWidget* w)
{
    auto* grid = qobject_cast<QAbstractItemView*>(w);
    if (!grid || !grid->currentIndex().isValid())
        return {};
    return " at " + std::to_string(grid->currentIndex().row()) + "," + std::to_string(grid->currentIndex().column());
}


// The amount of a rebill window, on the day's settled bill of its desk
// picked from the grid with the mouse (after the rebill's password, given
// as its grant).
EnterTabBox enterTabRebillPicked(const char* window, int grant)
{
    return [=]() -> QWidget* {
        G().PasswordGrant = grant;
        QWidget* w = enterTabOpened(window);
        auto* grid = qobject_cast<QTableWidget*>(enterTabChild(w, "DataGrid1"));
        if (!grid || grid->rowCount() == 0 || !grid->item(0, 0))
            return nullptr;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
        test::settle();
        return enterTabChild(w, "txtAmount");
    };
}

// The prompter of the test running, for the rows whose set-up answers one.
ui::ScriptedPrompter* enterTabPrompts = nullptr;

// A box of an outlet's bill tab, on the table's open bill recalled and
// printed (priced).
EnterTabBox enterTabBillPrinted(const char* key, const char* box)
{
    return [=]() -> QWidget* {
        return enterTabPrompts ? enterTabChild(test::billTabPrinted(*enterTabPrompts, QString::fromLatin1(key)), box)
                               : nullptr;
    };
}

// The amount of a counter desk's bill tab, on the room's or table's open
// bill recalled by its keys, processed and printed, the preview closed.
EnterTabBox enterTabCounterPrinted(const char* window, const char* table)
{
    return [=]() -> QWidget* {
        DeskOrderWindow* w = test::counterBillPrinted(QString::fromLatin1(window), QString::fromLatin1(table));
        return w ? w->txtAmount : nullptr;
    };
}

const EnterTabRow kEnterTabRows[] = {
    {"frmSearchGroupRoom/txtSearchMaster",
     [] {
         test::openForm<frmInHouseGroupEdit>().cmdEdit->click();
         test::settle();
         return static_cast<QWidget*>(form<frmSearchGroupRoom>().txtSearchMaster);
     },
     [](QWidget*) { return static_cast<QWidget*>(form<frmSearchGroupRoom>().cmdOk); }},
    // The amount opens on a held bill picked from the grid.
    {"frmHoldBillReceive/txtAmount",
     [] {
         auto& f = test::openForm<frmHoldBillReceive>();
         if (f.DataGrid1->rowCount() == 0)
             return static_cast<QWidget*>(nullptr);
         QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                           f.DataGrid1->visualRect(f.DataGrid1->model()->index(0, 1)).center());
         test::settle();
         return static_cast<QWidget*>(f.txtAmount);
     }},
    {"frmhotel1/cboPickup", enterTabOnNew(&frmhotel1::cboPickup), enterTabNextOf(&frmhotel1::txtFlt)},
    {"frmhotel1/cboDrop", enterTabOnNew(&frmhotel1::cboDrop), enterTabNextOf(&frmhotel1::txtfltETD)},
    {"frmhotel1/txtService", enterTabOnNew(&frmhotel1::txtService), enterTabNextOf(&frmhotel1::txtVAT)},
    {"frmhotel1/txtVAT", enterTabOnNew(&frmhotel1::txtVAT), enterTabNextOf(&frmhotel1::cboSmoking)},
    {"frmhotel1/txtLName", enterTabOnNew(&frmhotel1::txtLName), enterTabNextOf(&frmhotel1::txtFName)},
    {"frmhotel1/txtFName", enterTabOnNew(&frmhotel1::txtFName), enterTabNextOf(&frmhotel1::cboBilling)},
    {"frmhotel1/txtFlt", enterTabOnNew(&frmhotel1::txtFlt), enterTabNextOf(&frmhotel1::txtDep_date)},
    {"frmhotel1/txtfltETD", enterTabOnNew(&frmhotel1::txtfltETD), enterTabNextOf(&frmhotel1::cboNational)},
    {"frmhotel1/txtCompany", enterTabOnNew(&frmhotel1::txtCompany), enterTabNextOf(&frmhotel1::txtCaller)},
    {"frmhotel1/txtCaller", enterTabOnNew(&frmhotel1::txtCaller), enterTabNextOf(&frmhotel1::txtAddress)},
    {"frmhotel1/txtAddress", enterTabOnNew(&frmhotel1::txtAddress), enterTabNextOf(&frmhotel1::txtPhone)},
    {"frmhotel1/txtPhone", enterTabOnNew(&frmhotel1::txtPhone), enterTabNextOf(&frmhotel1::cboRType)},
    {"frmhotel1/txtNoOfRoom", enterTabOnNew(&frmhotel1::txtNoOfRoom), enterTabNextOf(&frmhotel1::txtRate)},
    {"frmregsearch/txtgname", enterTabNamed("frmregsearch", "txtgname")},
    {"frmregsearch/txtAddress", enterTabNamed("frmregsearch", "txtAddress")},
    {"frmregsearch/txtdep", enterTabNamed("frmregsearch", "txtdep")},
    {"frmregsearch/txtRemarks", enterTabNamed("frmregsearch", "txtRemarks")},
    {"frmGuestInfoSearch/txtgname", enterTabGuestFound("txtgname")},
    {"frmGuestInfoSearch/txtCompany", enterTabGuestFound("txtCompany")},
    {"frmGuestInfoSearch/txtarrival", enterTabGuestFound("txtarrival")},
    {"frmCompanyEntry/txtPostCode",
     [] {
         auto& f = test::openForm<frmCompanyEntry>();
         f.cmdNew->click();
         test::settle();
         f.txtPostCode->setText(QStringLiteral("1212"));
         return static_cast<QWidget*>(f.txtPostCode);
     },
     enterTabNext("txtPhone")},
    {"frmCompanyEntry/txtRate",
     [] {
         auto& f = test::openForm<frmCompanyEntry>();
         f.cmdNew->click();
         test::settle();
         f.txtRate->setText(QStringLiteral("100"));
         return static_cast<QWidget*>(f.txtRate);
     },
     enterTabNext("cmdSave")},
    {"frmGuestInfo/txtgname", enterTabOnNew(&frmGuestInfo::txtgname), enterTabNext("txtNationalId")},
    {"frmGuestInfo/txtNationalId", enterTabOnNew(&frmGuestInfo::txtNationalId), enterTabNext("txtDesg")},
    {"frmGuestInfo/txtDesg", enterTabOnNew(&frmGuestInfo::txtDesg), enterTabNext("cbocomname")},
    {"frmGuestInfo/txtGContactNo", enterTabOnNew(&frmGuestInfo::txtGContactNo), enterTabNext("txtAddre1")},
    {"frmGuestInfo/txtAddre1", enterTabOnNew(&frmGuestInfo::txtAddre1), enterTabNext("txtAddre2")},
    {"frmGuestInfo/txtAddre2", enterTabOnNew(&frmGuestInfo::txtAddre2), enterTabNext("txtEmail")},
    {"frmGuestInfo/txtEmail", enterTabOnNew(&frmGuestInfo::txtEmail), enterTabNext("cmdSave")},
    {"frmVendor/txtVendorNo",
     [] {
         auto& f = test::openForm<frmVendor>();
         f.SSTab1->setCurrentIndex(1);
         test::settle();
         return static_cast<QWidget*>(f.txtVendorNo);
     }},
    {"frmVendor/txtSearchOffer",
     [] {
         auto& f = test::openForm<frmVendor>();
         f.SSTab1->setCurrentIndex(2);
         test::settle();
         return static_cast<QWidget*>(f.txtSearchOffer);
     }},
    {"frmSalesMAct/cboCIName", enterTabOnNew(&frmSalesMAct::cboCIName), enterTabNextOf(&frmSalesMAct::txtCName)},
    {"frmSalesMAct/DTPicker1", enterTabOnNew(&frmSalesMAct::DTPicker1),
     enterTabNextOf(&frmSalesMAct::cboContactPerson)},
    {"frmSalesMAct/cboContactPerson", enterTabOnNew(&frmSalesMAct::cboContactPerson),
     enterTabNextOf(&frmSalesMAct::txtPVisit)},
    {"frmSalesMAct/txtPVisit", enterTabOnNew(&frmSalesMAct::txtPVisit), enterTabNextOf(&frmSalesMAct::txtVReport)},
    {"frmSalesMAct/txtVReport", enterTabOnNew(&frmSalesMAct::txtVReport), enterTabNextOf(&frmSalesMAct::DTPicker2)},
    {"frmSalesMAct/DTPicker2", enterTabOnNew(&frmSalesMAct::DTPicker2), enterTabNextOf(&frmSalesMAct::txtNReport)},
    {"frmSalesMAct/txtNReport", enterTabOnNew(&frmSalesMAct::txtNReport), enterTabNextOf(&frmSalesMAct::txtRemarks)},
    {"frmSalesMAct/txtRemarks", enterTabOnNew(&frmSalesMAct::txtRemarks), enterTabNextOf(&frmSalesMAct::cboCaller)},
    {"frmSalesMAct/cboCaller", enterTabOnNew(&frmSalesMAct::cboCaller)},
    {"frmCurrencyEntry/DataGrid1", [] { return static_cast<QWidget*>(test::openForm<frmCurrencyEntry>().DataGrid1); }},
    {"frmfrontoffice/Text1", [] { return static_cast<QWidget*>(test::openForm<frmfrontoffice>().Text1); }, enterTabNext("Text4")},
    {"frmfrontoffice/Text4", [] { return static_cast<QWidget*>(test::openForm<frmfrontoffice>().Text4); },
     enterTabNext("FlxGrid1")},
    {"frmFrontOfficeNew/Text1", [] { return static_cast<QWidget*>(test::openForm<frmFrontOfficeNew>().Text1); }},
    {"frmFrontOfficeNew/Text4", [] { return static_cast<QWidget*>(test::openForm<frmFrontOfficeNew>().Text4); }},
    {"frmRestMenu/DataGrid1", enterTabNamed("frmRestMenu", "DataGrid1")},
    {"frmRestMenuB/DataGrid1", enterTabNamed("frmRestMenuB", "DataGrid1")},
    {"frmRestMenuK/DataGrid1", enterTabNamed("frmRestMenuK", "DataGrid1")},
    {"frmRestMenuR/DataGrid1", enterTabNamed("frmRestMenuR", "DataGrid1")},
    {"frmRestMenuS/DataGrid1", enterTabNamed("frmRestMenuS", "DataGrid1")},
    {"frmHKMenu/DataGrid1", enterTabNamed("frmHKMenu", "DataGrid1")},
    {"frmSPAMenu/DataGrid1", enterTabNamed("frmSPAMenu", "DataGrid1")},
    // The gift shop's grid is picked from after its Edit.
    {"frmGFMenu/DataGrid1",
     [] {
         QWidget* w = enterTabOpened("frmGFMenu");
         if (auto* edit = qobject_cast<QAbstractButton*>(enterTabChild(w, "CommandEdit")))
             edit->click();
         test::settle();
         return enterTabChild(w, "DataGrid1");
     }},
    // The rebill windows' amount, on a settled bill picked: the whole
    // amount left opens the pay mode.
    {"frmRestRebillB/txtAmount", enterTabRebillPicked("frmRestRebillB", 2), enterTabNext("cboPay")},
    {"frmRestRebillR/txtAmount", enterTabRebillPicked("frmRestRebillR", 2), enterTabNext("cboPay")},
    {"frmRestRebillS/txtAmount", enterTabRebillPicked("frmRestRebillS", 2), enterTabNext("cboPay")},
    {"frmHKBillUpdate/txtAmount", enterTabRebillPicked("frmHKBillUpdate", 3), enterTabNext("cboPay")},
    {"frmGiftShopRebill/txtAmount", enterTabRebillPicked("frmGiftShopRebill", 2), enterTabNext("cboPay")},
    {"frmSPARebill/txtAmount", enterTabRebillPicked("frmSPARebill", 2), enterTabNext("cboPay")},
    // The bill tabs' amount, on a bill printed: the whole amount left opens
    // the pay mode.
    // The counter desks' amount, on a bill processed and printed: the whole
    // amount left goes to the charge-to where the bill's room is a number
    // (the laundry's, the gift shop's), else (the SPA's) to the pay mode.
    {"frmHLDOrder/txtAmount", enterTabCounterPrinted("frmHLDOrder", "101"), enterTabNext("cbocharge")},
    {"frmSPAOrder/txtAmount", enterTabCounterPrinted("frmSPAOrder", "101"), enterTabNext("cboPay")},
    {"frmGFOrder/txtAmount", enterTabCounterPrinted("frmGFOrder", "5"), enterTabNext("cbocharge")},
    {"frmroomentry/cboRoom", [] { return static_cast<QWidget*>(test::openForm<frmroomentry>().cboRoom); }},
    {"frmroomentry/Text3", [] { return static_cast<QWidget*>(test::openForm<frmroomentry>().Text3); }},
    {"frmroomentry/Text2", [] { return static_cast<QWidget*>(test::openForm<frmroomentry>().Text2); }},
};

// The boxes whose form gives them an Enter rule but keeps them disabled
// whatever the clerk does: on a bill recalled and printed each is still
// disabled, so no Enter of the clerk's reaches it.
struct EnterTabKeptDisabled {
    const char* what;
    EnterTabBox box;
};

const EnterTabKeptDisabled kEnterTabKeptDisabled[] = {
    {"frmRestOrder/txtDisamount", enterTabBillPrinted("restaurant", "txtDisamount")},
    {"frmRestOrderK/txtDisamount", enterTabBillPrinted("bar", "txtDisamount")},
    {"frmRestOrderB/txtDisamount", enterTabBillPrinted("bakery", "txtDisamount")},
    {"frmRestOrderB/txtAmount", enterTabBillPrinted("bakery", "txtAmount")},
    {"frmRestOrderR/txtDisamount", enterTabBillPrinted("finedining", "txtDisamount")},
    {"frmRestOrderR/txtAmount", enterTabBillPrinted("finedining", "txtAmount")},
};

// Where a key left the focus: the control's place among its window's
// controls (the same in every instance of the window), its name.
struct EnterTabLanding {
    std::string place, name, fault, nextNamed;
    bool onNext = false;
};

// The window that holds the box (not the working area around it).
QWidget* enterTabFormOf(QWidget* w)
{
    QWidget* form = w;
    while (form && !qobject_cast<Form*>(form) && form->parentWidget())
        form = form->parentWidget();
    return form;
}

class EnterAsTab : public test::RegisteredWindowWalk {
protected:
    QVector<test::CaughtPrint> enterTabPrints;
    void TearDown() override
    {
        enterTabPrompts = nullptr;
        RegisteredWindowWalk::TearDown();
    }
    void prepare() override
    {
        RegisteredWindowWalk::prepare();
        // A line of each catalogue, so that its grid is there to pick from.
        int item = 0;
        for (const outlets::Outlet& o : outlets::outletDescriptions())
            database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) "
                            "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                            {QStringLiteral("SF%1").arg(++item, 3, 10, QLatin1Char('0')), QStringLiteral("CHICKEN BIRYANI"),
                             500, 0, QStringLiteral("Indian"), QStringLiteral("FOOD"), QStringLiteral("Restaurant"),
                             required(o.catalogue).outlet});
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) VALUES(?, ?, ?, ?, ?, ?)",
                        {QStringLiteral("GS001"), QStringLiteral("BRASS BOAT"), 600, 0, QStringLiteral("Others"),
                         QStringLiteral("GIFT SHOP")});
        database().exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?)",
                        {QStringLiteral("LL001"), QStringLiteral("Saree Silk Wash"), 200, 0, QStringLiteral("LADIES"),
                         QStringLiteral("LAUNDRY"), QStringLiteral("LAUNDRY")});
        database().exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES(?, ?, ?, ?, ?)",
                        {QStringLiteral("M01"), QStringLiteral("Massage"), 500, QStringLiteral("SPA"),
                         QStringLiteral("SPA")});
        database().exec("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) "
                        "VALUES(?, ?, ?, ?, ?)",
                        {QStringLiteral("USD"), QStringLiteral("US DOLLAR"), QStringLiteral("USA"), 110, 109});
        database().exec("INSERT INTO tblGuestInfo(GName, ContactNo) VALUES(?, ?)",
                        {QStringLiteral("ZED GUEST"), QStringLiteral("01711000000")});
        database().exec("INSERT INTO Hold(fldId, billno, doar, dod, fname, lname, Roomno, TotalAmount, HoldAmount, "
                        "HoldBy, CheckIndate, close) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {1, QStringLiteral("R0101"), QDate(2026, 3, 1), QDate(2026, 3, 2), QStringLiteral("ZED"),
                         QStringLiteral("GUEST"), 101, 1500, 1500, QStringLiteral("ADMIN"), QDate(2026, 3, 1), 0});
        // The older collection's period is the clerk's to choose.
        database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES(?, ?, ?)",
                        {QStringLiteral("ADMIN"), QStringLiteral("Front Office Cash"), 2});
        // A bill settled and a bill open at every desk.
        test::seedEveryDesksBills(database(), QDate(2026, 3, 2));
        test::catchPrints(enterTabPrints);
        enterTabPrompts = &prompts;
    }

    // The row's window opened afresh and set up, its box given the focus and
    // `key` pressed on it: where the focus landed.
    EnterTabLanding landing(const EnterTabRow& row, Qt::Key key)
    {
        EnterTabLanding out;
        forms::unloadAll();
        test::settle();
        QPointer<QWidget> box = row.box();
        test::settle();
        if (!box) {
            out.fault = "no box";
            return out;
        }
        test::activateWindowOf(box);
        if (!box->isVisible() || !box->isEnabled()) {
            out.fault = "the box cannot take the focus";
            return out;
        }
        // A grid is entered on its first cell.
        if (auto* grid = qobject_cast<QAbstractItemView*>(box.data()); grid && grid->model() && grid->model()->rowCount() > 0)
            grid->setCurrentIndex(grid->model()->index(0, 0));
        box->setFocus(Qt::TabFocusReason);
        test::settle();
        if (!enterTabIsOn(box)) {
            out.fault = "the box did not take the focus: " + enterTabName(QApplication::focusWidget());
            return out;
        }
        QPointer<QWidget> form = enterTabFormOf(box);
        QWidget* next = row.next ? row.next(form) : nullptr;
        out.nextNamed = row.next ? enterTabName(next) : std::string();
        QTest::keyClick(QApplication::focusWidget(), key);
        test::settle();
        QWidget* f = QApplication::focusWidget();
        out.onNext = enterTabIsOn(next, f);
        out.name = enterTabName(f) + enterTabCell(f);
        out.place = (form ? QString::number(form->findChildren<QWidget*>().indexOf(f)).toStdString() : "gone") + " " +
                    out.name;
        return out;
    }
};

}  // namespace

TEST_F(EnterAsTab, EnterInTheBoxMovesTheFocusWhereTabDoes)
{
    for (const EnterTabRow& row : kEnterTabRows) {
        SCOPED_TRACE(row.what);
        const EnterTabLanding byTab = landing(row, Qt::Key_Tab);
        if (!byTab.fault.empty()) {
            ADD_FAILURE() << byTab.fault;
            continue;
        }
        EXPECT_TRUE(byTab.nextNamed.empty() || byTab.onNext)
            << "Tab went to " << byTab.name << ", not " << byTab.nextNamed;
        const EnterTabLanding byEnter = landing(row, Qt::Key_Return);
        EXPECT_TRUE(byEnter.fault.empty() && byEnter.place == byTab.place)
            << byEnter.fault << "Enter went to " << byEnter.name << ", Tab to " << byTab.name;
    }
}

TEST_F(EnterAsTab, TheBoxesTheFormKeepsDisabledAreStillDisabledOnAPrintedBill)
{
    for (const EnterTabKeptDisabled& row : kEnterTabKeptDisabled) {
        SCOPED_TRACE(row.what);
        forms::unloadAll();
        test::settle();
        QPointer<QWidget> box = row.box();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(enterTabIsOn(box));
    }
}

// The room type's own rule beside its Tab: Enter on a type that is no entry
// of the list takes the list's first entry and stays; Enter on an entry moves
// on to the room number, as Tab does.
TEST_F(EnterAsTab, EnterInTheRoomTypeTakesTheFirstEntryBeforeItMovesOn)
{
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES(?, ?, ?, ?)",
                    {QStringLiteral("DELUXE"), 100, QStringLiteral("DLX"), 120});
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES(?, ?, ?, ?)",
                    {QStringLiteral("SUITE"), 150, QStringLiteral("STE"), 180});
    auto& f = test::openForm<frmhotel1>();
    f.cmdNew->click();
    test::activateWindowOf(&f);
    f.cboRType->setFocus(Qt::TabFocusReason);
    test::settle();
    ASSERT_TRUE(enterTabIsOn(f.cboRType));
    ASSERT_GT(f.cboRType->count(), 0);
    f.cboRType->setCurrentIndex(-1);
    f.cboRType->setEditText(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(enterTabIsOn(f.cboRType)) << "Enter went to " << enterTabName(QApplication::focusWidget());
    EXPECT_EQ(f.cboRType->currentIndex(), 0);
    EXPECT_EQ(f.cboRType->currentText(), f.cboRType->itemText(0));
    prompts.answer(ui::Answer::No);  // "Do you wan to upgrade the room ?"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(enterTabIsOn(f.txtRoomNo)) << "Enter went to " << enterTabName(QApplication::focusWidget());
}
