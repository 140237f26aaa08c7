// The rebill window in its configurations - the restaurant outlets', the
// laundry and minibar bill update, the SPA's and the gift shop's: what
// differs between them is data of the desk's rebill part, driven here
// through the controls of each.

#include "laundry/windows/frmhkbillupdate.h"
#include "support/billwatchedtest.h"
#include "giftshop/windows/frmgiftshoprebill.h"
#include "outlets/outlet.h"
#include "spa/windows/frmsparebill.h"
#include "outlets/windows/outletrebill.h"
#include "outlets/windows/outletwindows.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "giftshop/giftshop.h"
#include "spa/spadesk.h"
#include "support/storedrows.h"
#include "core/globals.h"
#include "support/builders.h"
#include "support/captions.h"
#include "support/testdb.h"
#include "outlets/outletkeys.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace hotel;
using hotel::test::outletOf;
using hotel::test::fineDining;

namespace {

struct Config {
    const char* name;
    std::function<std::unique_ptr<RebillWindow>()> make;
    const char* caption;
    const char* billColumn;
    const char* waiterColumn;
    QStringList payModes;
    bool amountEnterOpensPayMode;  // Enter in Amount opens the pay mode (else moves on as Tab does)
    bool payEnterReadiesSave;    // Enter in the pay mode: Save (else Refresh)
    bool chargeEnterSaves;       // Enter in a filled Charge To enables Save
    QStringList rooms;           // "Room Transfer" offers
    bool picksFirst;             // ... and takes the first for the user
    QStringList companies;       // "Credit" offers (empty: no "Credit")
    QStringList cards;           // "Credit Card" offers (empty: no "Credit Card")
    bool houseUseKeepsChargeTo;  // "House Use" after "Room Transfer" leaves Charge To shown
    bool datesShown;
    bool groupMasterShown;       // a chosen sub room shows its master in the pay-mode label
};

const QStringList kRestaurantModes = {"Cash", "Room Transfer", "Credit", "Credit Card", "M-Banking", "Bank Cheque",
                                      "Complimentary", "House Use", "Void"};

std::vector<Config> configs()
{
    return {
        {"restaurant", [] { return std::make_unique<OutletRebillWindow>(outlets::mainRestaurant()); },
         "Restaurant Bill Update _|_ Restaurant...", "Bill No", "Waiter", kRestaurantModes, true, false, true,
         {"101", "305"}, true, {"ACME LTD"}, {"MASTER CITY"}, true, true, true},
        {"fine dining", [] { return std::make_unique<OutletRebillWindow>(fineDining()); },
         "Restaurant Bill Update _|_ Velmor", "Bill No", "Waiter", kRestaurantModes, false, true, true, {"101", "305"},
         true, {"ACME LTD"}, {"MASTER CITY"}, true, false, false},
        {"bakery", [] { return std::make_unique<OutletRebillWindow>(outletOf("bakery")); },
         "Restaurant Bill Update _|_ (Bakery)", "Bill No", "Waiter", kRestaurantModes, false, true, true,
         {"101", "305"}, true, {"ACME LTD"}, {"MASTER CITY"}, true, false, false},
        {"pool bar", [] { return std::make_unique<OutletRebillWindow>(outletOf("poolbar")); },
         "Restaurant Bill Update _|_ Qird", "Bill No", "Waiter", kRestaurantModes, false, true, true, {"101", "305"},
         true, {"ACME LTD"}, {"MASTER CITY"}, true, false, false},
        {"laundry", [] { return std::make_unique<frmHKBillUpdate>(); }, "Laundry/Minibar Bill Update...", "Bill No",
         "Service", {"Room Transfer", "Complimentary", "House Use", "Void"}, false, true, false, {"101", "305"}, false,
         {}, {}, true, false, true},
        {"SPA", [] { return std::make_unique<frmSPARebill>(); }, "SPA Bill Update...", "SL No", "Waiter",
         {"Cash", "Room Transfer", "Credit", "Credit Card", "Complimentary", "House Use", "Void"}, false, true, false,
         {"101", "305", "2000"}, false, {"ACME LTD"}, {"JCB PRIME", "MASTER CITY"}, true, false, false},
        {"gift shop", [] { return std::make_unique<frmGiftShopRebill>(); }, "Giftshop Bill Update...", "Bill No",
         "Waiter", {"Cash", "Room Transfer", "Credit", "Complimentary", "House Use", "Void"}, false, true, true,
         {"101", "305"}, false, {"ACME LTD", "STANDARD CARD"}, {}, true, false, false},
    };
}

QStringList entries(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

class RebillWindows : public test::BillWatchedTest {
protected:
    void prepare() override
    {
        BillWatchedTest::prepare();
        for (int room : {101, 305, 2000}) {
            test::addRoom(database(), {.no = room});
            test::StaySpec s;
            s.room = room;
            test::addStay(database(), s);
        }
        database().exec("DELETE FROM ca_list");
        // A card account of every card list, one only the SPA's card list
        // offers, a scheme account every company list leaves out, a bank
        // card account only the gift shop offers as a company, a company.
        for (const auto& [no, name] : std::vector<std::pair<const char*, const char*>>{
                 {"HA0133", "MASTER CITY"},
                 {"HA0019", "JCB PRIME"},
                 {"HA0002", "MASTER CREDIT CARD"},
                 {"HA0115", "STANDARD CARD"},
                 {"HA0200", "ACME LTD"}})
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES(?, ?)",
                            {QString::fromLatin1(no), QString::fromLatin1(name)});
        // Room 305 is an occupied sub room of the group whose master is 101.
        database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 101, 1)");
        database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest, RegNo) VALUES(5, 305, 1, 'R305')");
        // The restaurant's shared card list leaves the JCB account out here.
        database().exec("DELETE FROM CityAccountSettings WHERE SetName = 'CardAccounts' AND AccountNo = 'HA0019'");
    }
};

}  // namespace

TEST_F(RebillWindows, EachConfigurationIsItsDescriptionsData)
{
    for (const Config& c : configs()) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        std::unique_ptr<RebillWindow> w = c.make();
        w->Form_Load();
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->DataGrid1->horizontalHeaderItem(2)->text(), c.billColumn);
        EXPECT_EQ(w->DataGrid1->horizontalHeaderItem(4)->text(), c.waiterColumn);
        QStringList headings;
        for (int i = 0; i < w->DataGrid1->columnCount(); ++i)
            headings << w->DataGrid1->horizontalHeaderItem(i)->text();
        EXPECT_EQ(headings, (QStringList{"Table", "Date", c.billColumn, "Time", c.waiterColumn, "Total Price", "ROOM"}));
        EXPECT_EQ(entries(w->cboPay), c.payModes);
        EXPECT_EQ(!w->DTPdate->isHidden(), c.datesShown);
        EXPECT_EQ(w->Text10->text(), "03/30/2024");

        // Enter in Amount: the pay mode opened, or the focus moved on as Tab.
        w->txtAmount->setEnabled(true);
        w->txtAmount_KeyPress();
        EXPECT_EQ(w->cboPay->isEnabled(), c.amountEnterOpensPayMode);

        // Enter in the pay mode.
        w->cboPay->setEnabled(true);
        w->cboPay_KeyPress();
        EXPECT_EQ(w->cmdSave->isEnabled(), c.payEnterReadiesSave);

        // The room list, and what it takes for the user.
        w->cmdSave->setEnabled(true);
        w->cboPay->setCurrentText("Room Transfer");
        w->cboPay_LostFocus();
        EXPECT_TRUE(w->cbocharge->isVisibleTo(w.get()));
        EXPECT_EQ(entries(w->cbocharge), c.rooms);
        EXPECT_EQ(w->cbocharge->currentText(), c.picksFirst ? c.rooms.first() : QString());
        EXPECT_EQ(w->cmdSave->isEnabled(), !c.picksFirst);

        // Enter in a filled Charge To.
        w->cmdSave->setEnabled(false);
        w->cbocharge->setCurrentIndex(w->cbocharge->findText("305"));
        w->cbocharge_KeyPress();
        EXPECT_EQ(w->cmdSave->isEnabled(), c.chargeEnterSaves);

        // Room 305 is a sub room of 101's group: choosing it names the
        // master, or the label keeps the bill's earlier pay mode.
        w->lblPayStyle->setText("Cash");
        w->cbocharge_Click();
        EXPECT_EQ(w->lblPayStyle->text(), c.groupMasterShown ? "Master: 101" : "Cash");

        // "House Use" after "Room Transfer": Charge To, its list, its choice
        // and Save as they were.
        const bool saveBefore = w->cmdSave->isEnabled();
        w->cboPay->setCurrentText("House Use");
        w->cboPay_LostFocus();
        EXPECT_EQ(w->cbocharge->isVisibleTo(w.get()), c.houseUseKeepsChargeTo);
        EXPECT_EQ(entries(w->cbocharge), c.rooms);
        EXPECT_EQ(w->cbocharge->currentText(), "305");
        EXPECT_EQ(w->cmdSave->isEnabled(), saveBefore);

        // The account lists of the window's own sets.
        for (const auto& [mode, expected] : {std::pair{"Credit", c.companies}, std::pair{"Credit Card", c.cards}}) {
            SCOPED_TRACE(mode);
            if (expected.isEmpty()) {
                EXPECT_EQ(w->cboPay->findText(mode), -1);
                continue;
            }
            w->cboPay->setCurrentText(mode);
            w->cboPay_LostFocus();
            EXPECT_EQ(entries(w->cbocharge), expected);
        }
        EXPECT_EQ(prompts.texts(), QStringList());
    }
}

// The captions every desk's rebill window shares (its title and grid
// headings are each desk's, above).
TEST_F(RebillWindows, TheWindowKeepsItsCaptions)
{
    OutletRebillWindow w(outlets::mainRestaurant());
    w.Form_Load();
    EXPECT_EQ(test::wrongCaptions(w, {{"", "Restaurant Bill Update _|_ Restaurant..."},
                                      {"OptBackDate", "Back Date"},
                                      {"OptCurrentDate", "Current Date"},
                                      {"DTPdate", "dd-MMM-yyyy"},
                                      {"cmdSearch", "&Search"},
                                      {"=", "Total Price "},
                                      {"=", "Discount % "},
                                      {"=", "Net. Amount "},
                                      {"=", "Dis. Amount "},
                                      {"=", "Amount "},
                                      {"=", "Balance "},
                                      {"=", "Pay Mode "},
                                      {"Label3", "Charge To"},
                                      {"cmdSave", "&Save"},
                                      {"cmdRef", "&Refresh"},
                                      {"cmdClose", "C&lose"}}),
              QStringList());
}

TEST_F(RebillWindows, TheRestaurantsEnterInThePayModeGoesToRefreshAndAPickedModeReadiesSave)
{
    OutletRebillWindow w(outlets::mainRestaurant());
    w.Form_Load();
    w.cboPay->setEnabled(true);
    w.cboPay->setCurrentText("Cash");
    w.cboPay_KeyPress();
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.cboPay_LostFocus();
    EXPECT_TRUE(w.cmdSave->isEnabled());
    // The bill-update windows only hide Charge To: Save waits for Enter.
    frmSPARebill spa;
    spa.Form_Load();
    spa.cboPay->setCurrentText("Cash");
    spa.cboPay_LostFocus();
    EXPECT_FALSE(spa.cmdSave->isEnabled());
    EXPECT_FALSE(spa.cbocharge->isVisibleTo(&spa));
}

// Fine dining's form: its lists are drop-down lists, and Enter in the
// amount moves on as Tab does (the main restaurant's opens the pay mode).
TEST_F(RebillWindows, FineDiningsListsAreDropDownAndEnterInItsAmountMovesOn)
{
    OutletRebillWindow fd(fineDining());
    fd.Form_Load();
    EXPECT_FALSE(fd.cboPay->isEditable());
    EXPECT_FALSE(fd.cbocharge->isEditable());
    fd.txtAmount->setEnabled(true);
    fd.txtAmount_KeyPress();
    EXPECT_FALSE(fd.cboPay->isEnabled());
    OutletRebillWindow main(outlets::mainRestaurant());
    main.Form_Load();
    EXPECT_TRUE(main.cboPay->isEditable());
    main.txtAmount->setEnabled(true);
    main.txtAmount_KeyPress();
    EXPECT_TRUE(main.cboPay->isEnabled());
    EXPECT_EQ(prompts.texts(), QStringList());
}

TEST_F(RebillWindows, TheGiftShopsCashBillGoesToACompanyOfItsOwnListThroughTheControls)
{
    const QDate day(2024, 3, 30);
    database().exec("INSERT INTO billGF(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "discount, paid, disamount, time, scode, userid, kotmain, CancelReason) VALUES('A1', 0, '0', ?, 57, "
                    "'GIFT SHOP', 1000, 1150, 'Cash', 0, '1', 0, '11:00', 'RC001', 'CASHIER', '12', 'Cash Sales')",
                    {day});
    database().exec("INSERT INTO tblDiscountGF(kotno, drate, damount, ttotal, totalcost, Service, tax, KotMain) "
                    "VALUES(57, 0, 0, 1150, 1000, 50, 100, '12')");
    frmGiftShopRebill w;
    w.Form_Load();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    w.DataGrid1_Click(0);
    EXPECT_EQ(prompts.lastText(), "Bill already received, do you want update...???");
    w.txtAmount_LostFocus();
    ASSERT_TRUE(w.cboPay->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.cboPay->setCurrentText("Credit");
    w.cboPay_KeyPress();
    EXPECT_TRUE(w.cmdSave->isEnabled());
    w.cboPay_LostFocus();
    // A bank card account the shared company list leaves out is a company here.
    ASSERT_NE(w.cbocharge->findText("STANDARD CARD"), -1);
    w.cbocharge->setCurrentIndex(w.cbocharge->findText("STANDARD CARD"));
    prompts.clear();
    w.cbocharge_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());
    w.cbocharge_KeyPress();
    w.cmdSave_Click();
    const RecordSet city = database().query("SELECT AC_NO, PERTICULAR, DR FROM city WHERE Outlet = 'GIFT SHOP'");
    ASSERT_EQ(city.rowCount(), 1);
    EXPECT_EQ(city.text("AC_NO"), "HA0115");
    EXPECT_EQ(city.text("PERTICULAR"), "Rebill Posting (Giftshop Module)");
    EXPECT_EQ(database().query("SELECT paymode FROM billGF WHERE kotno = 57").text("paymode"), "Credit");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.DataGrid1->isEnabled());
}

namespace {

// Opens the configuration's one instance as a menu item does, inside a main
// window's area, and answers its sub-window.
template <class W>
QMdiSubWindow* opened()
{
    W& w = hotel::test::openForm<W>();
    return qobject_cast<QMdiSubWindow*>(w.parentWidget());
}

class RebillWindowPlaces : public RebillWindows {
protected:
    void prepare() override
    {
        RebillWindows::prepare();
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
    }
    void TearDown() override
    {
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        RebillWindows::TearDown();
    }
    QMdiArea area;
};

}  // namespace

TEST_F(RebillWindowPlaces, EachConfigurationOpensWhereItsDeskPutsItAndNamesItsTotalBox)
{
    enum class At { TopCentre, TopLeft };
    const struct {
        const char* name;
        std::function<QMdiSubWindow*()> open;
        At at;
        const char* totalBox;
    } cases[] = {
        // Each rebill as its password's prompt opens it.
        {"restaurant",
         [] {
             G().PasswordGrant = 2;
             return opened<frmRestRebill>();
         },
         At::TopCentre, "txtTotalPrice"},
        // Opened as the housekeeping password's prompt opens it.
        {"laundry",
         [] {
             G().PasswordGrant = 3;
             return opened<frmHKBillUpdate>();
         },
         At::TopCentre, "txtTotalprice"},
        // The desks' rebills.
        {"SPA",
         [] {
             G().PasswordGrant = 2;
             return opened<frmSPARebill>();
         },
         At::TopLeft, "txtTotalPrice"},
        {"gift shop",
         [] {
             G().PasswordGrant = 2;
             return opened<frmGiftShopRebill>();
         },
         At::TopCentre, "txtTotalPrice"},
    };
    const int areaWidth = area.viewport()->width();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A window already open in the corner: the area alone would place
        // the new one beside it.
        QMdiSubWindow* other = area.addSubWindow(new QWidget);
        other->setGeometry(0, 0, 300, 200);
        other->show();
        QMdiSubWindow* sub = c.open();
        ASSERT_NE(sub, nullptr);
        // Narrower than the area, so that centring shows.
        ASSERT_LT(sub->width(), areaWidth);
        EXPECT_EQ(sub->y(), 0);
        EXPECT_EQ(sub->x(), c.at == At::TopLeft ? 0 : (areaWidth - sub->width()) / 2);
        auto* w = qobject_cast<RebillWindow*>(sub->widget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(c.totalBox)), w->txtTotalPrice);
        forms::unloadAll();
        delete other;
    }
}

// The Amount box is read whole: "1,150" on a 1150 bill is the whole bill (no
// question of a partial amount, a rebill of 1150), and a text that is no
// amount in whole poisa is refused naming the box, nothing asked.
TEST_F(RebillWindows, TheAmountIsReadWholeOrRefusedNamingTheBox)
{
    const QDate day(2024, 3, 30);
    database().exec("INSERT INTO billGF(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "discount, paid, disamount, time, scode, userid, kotmain, CancelReason) VALUES('A1', 0, '0', ?, 57, "
                    "'GIFT SHOP', 1000, 1150, 'Cash', 0, '1', 0, '11:00', 'RC001', 'CASHIER', '12', 'Cash Sales')",
                    {day});
    database().exec("INSERT INTO tblDiscountGF(kotno, drate, damount, ttotal, totalcost, Service, tax, KotMain) "
                    "VALUES(57, 0, 0, 1150, 1000, 50, 100, '12')");
    frmGiftShopRebill w;
    w.Form_Load();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    w.DataGrid1_Click(0);
    for (const char* typed : {"1,15O", "115O", "1150abc", "1150.005", "1,1,50"}) {
        SCOPED_TRACE(typed);
        w.txtAmount->setText(typed);
        prompts.clear();
        w.txtAmount_LostFocus();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.lastText().startsWith("Amount must be a number from 0 to 999999999999.99"))
            << prompts.lastText().toStdString();
        EXPECT_FALSE(w.cmdSave->isEnabled());
    }
    w.txtAmount->setText("1,150");
    prompts.clear();
    w.txtAmount_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());  // the whole bill: no partial amount to ask about
    EXPECT_EQ(w.txtBalance->text(), "0");
    ASSERT_TRUE(w.cboPay->isEnabled());
    w.cboPay->setCurrentText("Credit");
    w.cboPay_KeyPress();
    w.cboPay_LostFocus();
    w.cbocharge->setCurrentIndex(w.cbocharge->findText("ACME LTD"));
    w.cbocharge_LostFocus();
    w.cbocharge_KeyPress();
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT amount FROM billGF WHERE kotno = 57")), Money::fromTaka(1150));
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT DR FROM city WHERE Outlet = 'GIFT SHOP'")), Money::fromTaka(1150));
}

// A typed charge-to that reads as a number is the room of its first four
// characters; any other text, one that only begins with digits too, is an
// account name.
TEST_F(RebillWindows, ATypedChargeToIsARoomOnlyWhenItReadsAsANumber)
{
    OutletRebillWindow w(outlets::mainRestaurant());
    w.Form_Load();
    w.cboPay->setCurrentText("Credit");
    w.cboPay_LostFocus();
    const struct {
        const char* typed;
        const char* message;  // empty: taken
    } cases[] = {
        {"20001", ""},  // room 2000, in house
        {"305", ""},
        {"1203", "This Room no. is not Exsist or Checked Out."},
        {"10100", "This Room no. is not Exsist or Checked Out."},  // room 1010
        {"101A", "This Company Name Is Not Exsist.\nPlease Put the Right Company Name.."},
        {"ACME LTD", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        w.cbocharge->setEditText(QString::fromLatin1(c.typed));
        w.cbocharge_LostFocus();
        if (*c.message == '\0') {
            EXPECT_EQ(prompts.texts(), QStringList());
            EXPECT_EQ(w.cbocharge->currentText(), c.typed);
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(w.cbocharge->currentText(), QString());
        }
    }
}

// Every desk whose charge-to takes typed text looks a typed account name up
// as typed: with a blank before or after it, it is no account's name and is
// refused; letter case does not matter. Typed by the keys and left by Tab.
TEST_F(RebillWindows, EachTypedChargeToLooksTheAccountNameUpAsTyped)
{
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"ACME LTD", true}, {"acme ltd", true}, {"ACME LTD ", false}, {" ACME LTD", false}};
    int desks = 0;
    for (const Config& c : configs()) {
        std::unique_ptr<RebillWindow> w = c.make();
        if (c.companies.isEmpty() || !w->cbocharge->isEditable())
            continue;
        ++desks;
        w->show();
        w->activateWindow();
        w->Form_Load();
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " <" + k.typed + ">");
            w->cboPay->setCurrentText("Credit");
            w->cboPay_LostFocus();
            prompts.clear();
            w->cbocharge->setFocus();
            w->cbocharge->lineEdit()->selectAll();
            QTest::keyClick(w->cbocharge, Qt::Key_Delete);
            QTest::keyClicks(w->cbocharge, QString::fromLatin1(k.typed));
            QTest::keyClick(w->cbocharge, Qt::Key_Tab);
            QApplication::processEvents();
            if (k.taken) {
                EXPECT_EQ(prompts.texts(), QStringList());
                EXPECT_EQ(w->cbocharge->currentText(), k.typed);
            } else {
                EXPECT_EQ(prompts.texts(),
                          QStringList{"This Company Name Is Not Exsist.\nPlease Put the Right Company Name.."});
                EXPECT_EQ(w->cbocharge->currentText(), QString());
            }
        }
    }
    EXPECT_EQ(desks, 3);  // the restaurant, the bakery and the pool bar
}

// The main restaurant's window driven by keys and clicks: the discount
// amount shown to the whole Taka (a half to the even one), an amount above
// the net confirmed with Enter refused while the pay mode keeps the focus,
// an empty amount answered No becoming "0" without a balance, and "Current
// Date" locking the picker on the date picked.
TEST_F(RebillWindows, TheRestaurantsAmountAndDatesByKeys)
{
    const QDate day(2024, 3, 30);
    database().exec("INSERT INTO bill1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "paid, time, scode, userid, kotmain, fldCash) VALUES('5', 0, '0', ?, 57, 'RAHIM', 1234, 1000, "
                    "'Cash', '1', 'RESTAURANT(DINNER)', 'SBD01', 'CASHIER', '12', 1000)",
                    {day});
    database().exec("INSERT INTO tbldiscount(kotno, totalcost, service, tax, drate, damount, ttotal) "
                    "VALUES(57, 1100, 60, 74, 5, 10.5, 1234)");
    G().BackDateRight = 1;
    OutletRebillWindow w(outlets::mainRestaurant());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Form_Load();
    EXPECT_TRUE(w.DTPdate->isEnabled());  // usable at once with the right
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    w.DataGrid1_Click(0);
    EXPECT_EQ(w.txtDisamount->text(), "10");
    EXPECT_EQ(w.txtnet->text(), "1000");
    ASSERT_TRUE(w.txtAmount->hasFocus());
    w.txtAmount->selectAll();
    QTest::keyClicks(w.txtAmount, "1500");
    prompts.clear();
    QTest::keyClick(w.txtAmount, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"You can't receive more than net amount"});
    EXPECT_EQ(w.txtAmount->text(), "");
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_TRUE(w.cboPay->hasFocus());
    // Back to the amount by a click: leaving the empty pay mode says so.
    prompts.clear();
    QTest::mouseClick(w.txtAmount, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Pay Type Is Empty"});
    EXPECT_TRUE(w.cmdRef->hasFocus());
    w.txtAmount->setFocus();
    ASSERT_TRUE(w.txtAmount->hasFocus());
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    EXPECT_EQ(prompts.texts(), QStringList{"Amount is Empty\nDo You Want To Put Amount?"});
    EXPECT_EQ(w.txtAmount->text(), "0");
    EXPECT_EQ(w.txtBalance->text(), "");
    EXPECT_TRUE(w.cmdRef->hasFocus());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    // A date picked lists at once; "Current Date" keeps it and goes to Search.
    w.DTPdate->setDate(QDate(2024, 3, 29));
    EXPECT_EQ(w.DataGrid1->rowCount(), 0);
    EXPECT_EQ(w.Text5->text(), "57");
    QTest::mouseClick(w.OptCurrentDate, Qt::LeftButton);
    EXPECT_FALSE(w.DTPdate->isEnabled());
    EXPECT_EQ(w.DTPdate->date(), QDate(2024, 3, 29));
    EXPECT_TRUE(w.cmdSearch->hasFocus());
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(w.DataGrid1->rowCount(), 0);
    QTest::mouseClick(w.cmdRef, Qt::LeftButton);
    EXPECT_EQ(w.DTPdate->date(), day);
    EXPECT_EQ(w.DataGrid1->rowCount(), 1);
    EXPECT_TRUE(w.DataGrid1->isEnabled());
}

// The pool bar's rebill by keys: a bill received 1250.5 of a header total
// 1250.5, so already received (the question is an OK alone) and shown
// 1250 (the half to even), its discount amount 12.5 shown 12; an amount
// above the net refused and emptied with nothing else changed; emptied and
// answered No, "0" and the focus on Refresh; a part answered Yes, the
// balance and Save ready; "Credit" lists its companies with none chosen,
// "Credit Card" takes the first; an empty pay mode says so.
TEST_F(RebillWindows, ThePoolBarsAmountAndPayModeByKeys)
{
    const QDate day(2024, 3, 30);
    const outlets::Outlet& o = outletOf("poolbar");
    database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, "
                                   "amount, paymode, paid, time, scode, userid, kotmain, fldCash) VALUES('P3', 0, "
                                   "'0', ?, 57, '7', 1300, 1250.5, 'Cash', '1', 'BAR(LUNCH)', 'SLA01', 'CASHIER', "
                                   "'12', 1250.5)")
                        .arg(o.bills.settledTable),
                    {day});
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, drate, damount, ttotal) "
                                   "VALUES(57, 1100, 60, 90.5, 1, 12.5, 1250.5)")
                        .arg(o.bills.headerTable));
    OutletRebillWindow w(o);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Form_Load();
    ASSERT_EQ(w.DataGrid1->rowCount(), 1);
    prompts.clear();
    w.DataGrid1_Click(0);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().front().text, "Bill already received, do you want update...???");
    EXPECT_EQ(prompts.shown().front().title, "Bill Update");
    EXPECT_EQ(prompts.shown().front().buttons, ui::Buttons::Ok);
    EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
    EXPECT_EQ(w.lblPayStyle->text(), "Cash");
    EXPECT_EQ(w.txtTotalPrice->text(), "1300");
    EXPECT_EQ(w.txtnet->text(), "1250.5");
    EXPECT_EQ(w.txtAmount->text(), "1250.5");
    EXPECT_EQ(w.txtDisamount->text(), "12");
    EXPECT_EQ(*Money::parse(w.txtDiscount->text()), Money::fromTaka(1));
    EXPECT_FALSE(w.DataGrid1->isEnabled());
    EXPECT_FALSE(w.cboPay->isEnabled());
    ASSERT_TRUE(w.txtAmount->hasFocus());

    w.txtAmount->selectAll();
    QTest::keyClicks(w.txtAmount, "1300");
    prompts.clear();
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    ASSERT_EQ(prompts.texts(), QStringList{"You can't receive more than net amount"});
    EXPECT_EQ(prompts.shown().front().title, "Information");
    EXPECT_EQ(w.txtAmount->text(), "");
    EXPECT_FALSE(w.cboPay->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());

    w.txtAmount->setFocus();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    ASSERT_EQ(prompts.texts(), QStringList{"Amount is Empty\nDo You Want To Put Amount?"});
    EXPECT_EQ(prompts.shown().front().title, "Amount");
    EXPECT_EQ(prompts.shown().front().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(w.txtAmount->text(), "0");
    EXPECT_TRUE(w.cmdRef->hasFocus());
    EXPECT_FALSE(w.cboPay->isEnabled());

    w.txtAmount->setFocus();
    w.txtAmount->selectAll();
    QTest::keyClicks(w.txtAmount, "1000");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    ASSERT_EQ(prompts.texts(), QStringList{"Amount Is not Full.\nDo You Receive the partial Amount...?"});
    EXPECT_EQ(prompts.shown().front().title, "AMOUNT");
    EXPECT_EQ(*Money::parse(w.txtBalance->text()), *Money::parse("250.5"));
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    ASSERT_TRUE(w.cboPay->hasFocus());

    struct Mode {
        const char* mode;
        QStringList entries;
        const char* chosen;
    };
    const Mode modes[] = {{"Credit", {"ACME LTD"}, ""}, {"Credit Card", {"MASTER CITY"}, "MASTER CITY"}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        prompts.clear();
        w.cboPay->setFocus();
        w.cboPay->setCurrentIndex(w.cboPay->findText(m.mode));
        QTest::keyClick(w.cboPay, Qt::Key_Tab);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(w.cbocharge->isVisibleTo(&w));
        EXPECT_TRUE(w.Label3->isVisibleTo(&w));
        EXPECT_EQ(entries(w.cbocharge), m.entries);
        EXPECT_EQ(w.cbocharge->currentText(), m.chosen);
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cbocharge->hasFocus());
    }
    prompts.clear();
    w.cboPay->setFocus();
    w.cboPay->setCurrentIndex(-1);
    QTest::keyClick(w.cboPay, Qt::Key_Tab);
    ASSERT_EQ(prompts.texts(), QStringList{"Pay Type Is Empty"});
    EXPECT_EQ(prompts.shown().front().title, "PAY");
    EXPECT_TRUE(w.cmdRef->hasFocus());
}

namespace {

struct GiftSpaRebillRow {
    const char* name;
    std::function<RebillWindow&()> open;  // as the hub opens it
    const char* billTable;
    const char* headerTable;
    QStringList rooms;        // "Room Transfer" offers
    bool chargeEnterSaves;    // Enter in a filled Charge To enables Save
};

// The desk's one paid bill 57 of 1150 Taka (1000, service 50, VAT 100),
// alone in its bill and header tables.
void giftSpaRebillSeedBill57(Database& db, const GiftSpaRebillRow& row, const QDate& day)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(row.billTable));
    db.exec(QStringLiteral("DELETE FROM %1").arg(row.headerTable));
    db.exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, "
                           "amount, paymode, discount, paid, disamount, time, scode, userid, kotmain) "
                           "VALUES('A1', 0, '0', ?, 57, 'RAHIM', 1000, 1150, 'Cash', 0, '1', 0, '11:00', "
                           "'RC001', 'CASHIER', '12')")
                .arg(row.billTable),
            {day});
    db.exec(QStringLiteral("INSERT INTO %1(kotno, drate, damount, ttotal, totalcost, service, tax, KotMain) "
                           "VALUES(57, 0, 0, 1150, 1000, 50, 100, '12')")
                .arg(row.headerTable));
}

}  // namespace

// The gift shop's and the SPA's windows by keys and clicks, from the pick of
// a bill settled in full to a room picked in Charge To: the whole amount
// left with Enter asks nothing and opens the pay mode with Save still shut;
// Enter in an empty pay mode readies Save and leaving it then says "Pay Type
// Is Empty", the focus on Refresh; "Room Transfer" offers the window's rooms
// with none taken, an empty Charge To keeps the focus at Enter and says
// nothing when left; "House Use" after it keeps Charge To as it was; Enter on
// a room picked readies Save at the gift shop only, both going to Save.
TEST_F(RebillWindows, TheGiftShopsAndTheSpasPickAmountPayModeAndChargeToByKeys)
{
    const GiftSpaRebillRow rows[] = {
        {"gift shop", []() -> RebillWindow& { return hotel::test::openForm<frmGiftShopRebill>(); }, "billGF", "tblDiscountGF", {"101", "305"},
         true},
        {"SPA", []() -> RebillWindow& {
             G().PasswordGrant = 2;  // just past the rebill password
             return hotel::test::openForm<frmSPARebill>();
         }, "billSPA", "tblDiscountSPA", {"101", "305", "2000"},
         false},
    };
    const QDate day(2024, 3, 30);
    for (const GiftSpaRebillRow& row : rows) {
        SCOPED_TRACE(row.name);
        giftSpaRebillSeedBill57(database(), row, day);
        RebillWindow& w = row.open();
        w.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
        const auto focusName = [] {
            const QWidget* at = QApplication::focusWidget();
            return at ? at->objectName() : QStringLiteral("none");
        };
        const auto pickTheBill = [&] {
            w.Form_Load();
            ASSERT_EQ(w.DataGrid1->rowCount(), 1);
            prompts.clear();
            const QRect cell = w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 0));
            QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            QApplication::processEvents();
            ASSERT_EQ(prompts.texts(), QStringList{"Bill already received, do you want update...???"});
            ASSERT_EQ(focusName(), "txtAmount");
            ASSERT_EQ(w.txtAmount->text(), "1150");
            prompts.clear();
            QTest::keyClick(w.txtAmount, Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            ASSERT_EQ(w.txtBalance->text(), "0");
            ASSERT_TRUE(w.cboPay->isEnabled());
            ASSERT_EQ(focusName(), "cboPay");
        };
        const auto choose = [&](const char* mode, Qt::Key key) {
            w.cboPay->setFocus();
            QApplication::processEvents();
            w.cboPay->setCurrentIndex(w.cboPay->findText(QString::fromLatin1(mode)));
            prompts.clear();
            QTest::keyClick(w.cboPay, key);
            QApplication::processEvents();
        };
        pickTheBill();
        EXPECT_FALSE(w.cmdSave->isEnabled());

        prompts.clear();
        QTest::keyClick(w.cboPay, Qt::Key_Return);  // nothing picked yet
        QApplication::processEvents();
        EXPECT_TRUE(w.cmdSave->isEnabled());
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().at(0).text, "Pay Type Is Empty");
        EXPECT_EQ(prompts.shown().at(0).title, "PAY");
        EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
        EXPECT_EQ(focusName(), "cmdRef");

        choose("Room Transfer", Qt::Key_Tab);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(w.cbocharge->isVisibleTo(&w));
        EXPECT_EQ(entries(w.cbocharge), row.rooms);
        EXPECT_EQ(w.cbocharge->currentText(), "");
        EXPECT_EQ(focusName(), "cbocharge");
        QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(focusName(), "cbocharge");
        QTest::keyClick(w.cbocharge, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();

        choose("House Use", Qt::Key_Tab);
        EXPECT_TRUE(w.cbocharge->isVisibleTo(&w));
        EXPECT_EQ(entries(w.cbocharge), row.rooms);

        // Afresh, Save shut: the room picked and taken with Enter.
        QTest::mouseClick(w.cmdRef, Qt::LeftButton);
        QApplication::processEvents();
        pickTheBill();
        choose("Room Transfer", Qt::Key_Tab);
        ASSERT_EQ(focusName(), "cbocharge");
        ASSERT_FALSE(w.cmdSave->isEnabled());
        w.cbocharge->setCurrentIndex(w.cbocharge->findText("101"));
        QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(w.cmdSave->isEnabled(), row.chargeEnterSaves);
        if (row.chargeEnterSaves) {
            EXPECT_EQ(focusName(), "cmdSave");
        }
        forms::unloadAll();
        QTest::qWait(50);
    }
}

// The gift shop's and the SPA's Amount left by the keys as the cashier may
// leave it: above the net refused and emptied, the pay mode still shut; a
// part answered No emptied with the cursor back, Yes opening the pay mode and
// Save at once; an empty box answered No taking "0" with the cursor on
// Refresh; each question titled, iconed and answered as the window asks it.
TEST_F(RebillWindows, TheGiftShopsAndTheSpasAmountQuestionsByTheKeys)
{
    const GiftSpaRebillRow rows[] = {
        {"gift shop", []() -> RebillWindow& { return hotel::test::openForm<frmGiftShopRebill>(); }, "billGF", "tblDiscountGF", {},
         true},
        {"SPA", []() -> RebillWindow& {
             G().PasswordGrant = 2;  // just past the rebill password
             return hotel::test::openForm<frmSPARebill>();
         }, "billSPA", "tblDiscountSPA", {}, false},
    };
    struct AmountStep {
        const char* typed;
        ui::Answer answer;  // Ok: no question is asked
        const char* title;
        const char* text;
        const char* amountAfter;
        const char* focus;  // an amount refused with no question: where the Tab took it
        bool payOpen, saveOpen;
    };
    const AmountStep steps[] = {
        {"1200", ui::Answer::Ok, "Information", "You can't receive more than net amount", "", "cmdRef", false, false},
        {"1000", ui::Answer::No, "AMOUNT", "Amount Is not Full.\nDo You Receive the partial Amount...?", "", "txtAmount",
         false, false},
        {"", ui::Answer::No, "Amount", "Amount is Empty\nDo You Want To Put Amount?", "0", "cmdRef", false, false},
        {"1000", ui::Answer::Yes, "AMOUNT", "Amount Is not Full.\nDo You Receive the partial Amount...?", "1000", "cboPay",
         true, true},
    };
    const QDate day(2024, 3, 30);
    for (const GiftSpaRebillRow& row : rows) {
        SCOPED_TRACE(row.name);
        giftSpaRebillSeedBill57(database(), row, day);
        RebillWindow& w = row.open();
        w.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
        w.Form_Load();
        ASSERT_EQ(w.DataGrid1->rowCount(), 1);
        QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {},
                          w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 0)).center());
        QApplication::processEvents();
        for (const AmountStep& s : steps) {
            SCOPED_TRACE(s.typed);
            w.txtAmount->setFocus();
            QApplication::processEvents();
            w.txtAmount->selectAll();
            QTest::keyClick(w.txtAmount, Qt::Key_Delete);
            QTest::keyClicks(w.txtAmount, QString::fromLatin1(s.typed));
            prompts.clear();
            if (s.answer != ui::Answer::Ok)
                prompts.answer(s.answer);
            QTest::keyClick(w.txtAmount, Qt::Key_Tab);
            QApplication::processEvents();
            ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
            const auto& shown = prompts.shown().at(0);
            EXPECT_EQ(shown.title, s.title);
            EXPECT_EQ(shown.text, QString::fromLatin1(s.text));
            EXPECT_EQ(shown.icon, ui::Icon::Information);
            EXPECT_EQ(shown.buttons, s.answer == ui::Answer::Ok ? ui::Buttons::Ok : ui::Buttons::YesNo);
            EXPECT_EQ(w.txtAmount->text(), s.amountAfter);
            const QWidget* at = QApplication::focusWidget();
            EXPECT_EQ(at ? at->objectName() : QStringLiteral("none"), s.focus);
            EXPECT_EQ(w.cboPay->isEnabled(), s.payOpen);
            EXPECT_EQ(w.cmdSave->isEnabled(), s.saveOpen);
        }
        EXPECT_EQ(w.txtBalance->text(), "150");
        forms::unloadAll();
        QTest::qWait(50);
    }
}

namespace {

struct RebillPayBoxRow {
    const char* name;
    const pos::Desk* desk;
    const char* window;        // its registered name, opened as the hub opens it
    bool typed;                // Pay Mode takes typed text (else a drop-down list)
    const char* prefixDown;    // the mode "Cr" and Down take, Enter picking it where the list is typed
    const char* noModeEnter;   // where Enter on a text naming no mode sends the focus
};

}  // namespace

// Each desk's rebill Pay Mode by the keys, as its own window makes the
// box: "Cr" and Down, and a text that names no mode left by Tab, Enter or a
// click elsewhere. A typed list lists the modes "Cr" begins with and Enter
// takes the first, a second Enter opening its charge-to; a text naming no
// mode stays as typed and changes nothing, and "&Save" refuses it naming the
// box, where the rebill would charge the bill to whatever account the hidden
// Charge To last held under a mode no list offers. A drop-down list takes
// nothing typed but an entry's first letters, Down steps to the next entry,
// and leaving it with nothing chosen says "Pay Type Is Empty".
TEST_F(RebillWindows, EachDesksRebillPayModeByTheKeysTakesOnlyWhatItsBoxTakes)
{
    const RebillPayBoxRow rows[] = {
        {"restaurant", &outlets::mainRestaurant(),
         "frmRestRebill", true,
         "Credit", "cmdRef"},
        {"bakery", &outletOf("bakery"),
         "frmRestRebillB", true,
         "Credit", "cmdSave"},
        {"pool bar", &outletOf("poolbar"),
         "frmRestRebillS", true,
         "Credit", "cmdSave"},
        {"fine dining", &fineDining(),
         "frmRestRebillR", false,
         "Credit Card", "cmdRef"},
        {"bar", &outletOf("bar"),
         "frmRestRebillK", false,
         "M-Banking", "cmdRef"},
        {"SPA", &spa::spaDesk(),
         "frmSPARebill", false,
         "Credit Card", "cmdRef"},
        {"gift shop", &giftshop::giftShopDesk(),
         "frmGiftShopRebill", false, "Complimentary",
         "cmdRef"},
    };
    const QDate day(2024, 3, 30);
    const auto focusName = [] {
        const QWidget* at = QApplication::focusWidget();
        for (; at && at->objectName().isEmpty(); at = at->parentWidget()) {
        }
        return at ? at->objectName() : QStringLiteral("none");
    };
    for (const RebillPayBoxRow& row : rows) {
        const pos::Desk& d = *row.desk;
        database().exec(QStringLiteral("DELETE FROM %1").arg(d.bills.settledTable));
        database().exec(QStringLiteral("DELETE FROM %1").arg(d.bills.headerTable));
        database().exec(QStringLiteral("INSERT INTO %1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, "
                                       "amount, paymode, paid, time, scode, userid, kotmain) VALUES('5', 0, '0', ?, 57, "
                                       "'7', 1000, 1000, 'Cash', '1', 'RESTAURANT(LUNCH)', 'SLA01', 'CASHIER', '12')")
                            .arg(d.bills.settledTable),
                        {day});
        database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, service, tax, drate, damount, ttotal) "
                                       "VALUES(57, 1000, 0, 0, 0, 0, 1000)")
                            .arg(d.bills.headerTable));
        const QString stored = test::storedRows(database(), QStringLiteral("SELECT * FROM %1").arg(d.bills.settledTable))
                                   .join(QLatin1Char('\n'));
        for (const char* way : {"Cr, Down", "Tab", "Enter", "a click elsewhere"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + way);
            forms::unloadAll();
            QApplication::processEvents();
            G().PasswordGrant = 2;  // just past the rebill password
            ASSERT_TRUE(windows::open(QString::fromLatin1(row.window)));
            auto* opened = dynamic_cast<RebillWindow*>(windows::instanceOf(QString::fromLatin1(row.window)));
            ASSERT_NE(opened, nullptr);
            RebillWindow& w = *opened;
            w.window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
            EXPECT_EQ(w.cboPay->isEditable(), row.typed);
            prompts.clear();
            const QRect cell = w.DataGrid1->visualItemRect(w.DataGrid1->item(0, 0));
            QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            QApplication::processEvents();
            ASSERT_EQ(prompts.texts(), QStringList{"Bill already received, do you want update...???"});
            prompts.clear();
            QTest::keyClick(w.txtAmount, Qt::Key_Tab);
            QApplication::processEvents();
            ASSERT_EQ(prompts.texts(), QStringList{});
            ASSERT_EQ(focusName(), "cboPay");
            const std::string w_ = way;
            if (w_ == "Cr, Down") {
                QTest::keyClicks(QApplication::focusWidget(), "Cr");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QApplication::processEvents();
                if (row.typed) {
                    // The modes "Cr" begins with are listed; Enter takes the first.
                    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
                    EXPECT_EQ(w.cboPay->currentText(), "Cr");
                    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
                    QApplication::processEvents();
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                    EXPECT_EQ(focusName(), "cboPay");
                    EXPECT_FALSE(w.cbocharge->isVisibleTo(&w));
                }
                EXPECT_EQ(w.cboPay->currentText(), row.prefixDown);
                // Enter on the mode taken: its charge-to list, the focus in it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(prompts.texts(), QStringList{});
                EXPECT_EQ(w.cboPay->currentText(), row.prefixDown);
                if (QString::fromLatin1(row.prefixDown) != QLatin1String("Complimentary")) {
                    EXPECT_TRUE(w.cbocharge->isVisibleTo(&w));
                    EXPECT_EQ(focusName(), "cbocharge");
                }
                continue;
            }
            QTest::keyClicks(QApplication::focusWidget(), "Zelda");
            QApplication::processEvents();
            EXPECT_EQ(w.cboPay->currentText(), row.typed ? "Zelda" : "");
            if (!row.typed)
                prompts.answer(ui::Answer::Ok);
            if (w_ == "Tab")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else if (w_ == "Enter")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::mouseClick(w.txtAmount, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(w.cboPay->currentText(), row.typed ? "Zelda" : "");
            EXPECT_FALSE(w.cbocharge->isVisibleTo(&w));
            if (!row.typed) {
                ASSERT_EQ(prompts.texts(), QStringList{"Pay Type Is Empty"});
                EXPECT_EQ(prompts.shown().front().title, "PAY");
                EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
                EXPECT_EQ(focusName(), "cmdRef");
                continue;
            }
            // A typed text naming no mode changes nothing.
            EXPECT_EQ(prompts.texts(), QStringList{});
            if (w_ == "Enter") {
                EXPECT_EQ(focusName(), row.noModeEnter);
            }
            if (w_ == "Enter" && w.cmdSave->isEnabled()) {
                prompts.answer(ui::Answer::Ok);
                QTest::keyClick(w.cmdSave, Qt::Key_Space);
                QApplication::processEvents();
                ASSERT_EQ(prompts.texts(), QStringList{"Pay Mode \"Zelda\" is not one of the list ...!!!"});
                EXPECT_EQ(prompts.shown().front().title, "PAY");
                EXPECT_EQ(focusName(), "cboPay");
                EXPECT_EQ(test::storedRows(database(), QStringLiteral("SELECT * FROM %1").arg(d.bills.settledTable))
                              .join(QLatin1Char('\n')),
                          stored);
            }
        }
    }
}
