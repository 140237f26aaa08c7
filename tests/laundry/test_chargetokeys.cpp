// The laundry bill's pay mode and charge-to as the cashier works them once
// "Process" has priced the bill: Enter in the Amount, each pay mode picked
// from its list by the keys and left with Tab, the charge-to picked by the
// keys, the labels of the room picked, Enter to "Bill &Receive", and the
// bill received as Void with what the box last held; every stored row of
// that bill read whole. The service-type filter of the order tab by its keys.

#include "laundryfixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "laundry/windows/frmhkordertake.h"
#include "laundry/windows/frmhldorder.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace hotel;

namespace {

class ChargeToKeys : public LaundryTest {
protected:
    void prepare() override
    {
        LaundryTest::prepare();
        Database& db = database();
        // In house: 102 with a second guest, in the group of master room 103;
        // 2000 and a PREMIUM ROOM-E, which only the amount's list offers; 106,
        // whose only guest has no title recorded.
        for (int room : {102, 103, 2000, 105, 106})
            inHouse(room);
        db.exec("UPDATE rlist SET Room_Type = 'PREMIUM ROOM-E' WHERE Room_No = 105");
        db.exec("UPDATE MasterSub SET gname2 = NULL WHERE roomno = 106");
        db.exec("INSERT INTO MasterSub(date, roomno, gust, rcard, gname2, fname, lname, nat, NewRegNo) "
                "SELECT date, roomno, gust, rcard, 'MRS.', 'JANE', 'SMITH', nat, NewRegNo || '2' FROM MasterSub "
                "WHERE roomno = 102");
        db.exec("INSERT INTO GroupMaster(RoomNo, Guest, CDate, Amount, RegNo) VALUES(103, 1, ?, 0, 'G103')",
                {QDate(2024, 3, 30)});
        const qint64 group = qint64(variantNumber(db.scalar("SELECT MAX(MasterNo) FROM GroupMaster")));
        db.exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DCDate, DGuest, DAmount, RegNo) VALUES(?, 102, ?, 1, 0, 'G102')",
                {group, QDate(2024, 3, 30)});
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0201', 'O''BRIEN & CO', 'COMPANY', NULL)");
    }
    void TearDown() override
    {
        forms::unloadAll();
        LaundryTest::TearDown();
    }

    // Room 101's order of two shirts, priced on the bill tab by its keys and
    // processed; the preview closed, the window in front.
    frmHLDOrder& processed()
    {
        form<frmHKOrderTake>().cmdLaundry_Click();
        auto* f = static_cast<frmHLDOrder*>(forms::findInstance(typeid(frmHLDOrder)));
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        QApplication::setActiveWindow(f->window());
        test::settle();
        f->cmdNewtable_Click();
        f->txtTableNo->setText("101");
        f->txtTableNo_LostFocus();
        f->txtPAX->setText("12");
        const auto found = f->ListMenuTarvi->findItems("LG001", Qt::MatchEndsWith);
        EXPECT_EQ(found.size(), 1);
        f->ListMenuTarvi->setCurrentItem(found.value(0));
        f->ListMenuTarvi_DblClick();
        f->txtOredrQty->setText("2");
        f->txtOredrQty_LostFocus();
        f->txtOrderKotNo_LostFocus();
        f->Pesk->setCurrentIndex(1);
        test::settle();
        typeInto(f->txtPrTableNo, "101");
        QTest::keyClick(f->txtPrTableNo, Qt::Key_Return);
        test::settle();
        typeInto(f->txtFoodDis, "0");
        QTest::keyClick(f->txtFoodDis, Qt::Key_Return);
        test::settle();
        QTest::keyClick(f->cmdOk, Qt::Key_Space);
        test::settle();
        QTest::mouseClick(f->cmdBillPrint, Qt::LeftButton);
        test::settle();
        report::closePreviews();
        f->activateWindow();
        QApplication::setActiveWindow(f->window());
        test::settle();
        return *f;
    }

    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        test::settle();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // A list's entry picked as the keys pick it: the list opened with F4,
    // the entry made current, Enter.
    static void pickByKeys(QComboBox* box, const QString& entry)
    {
        box->setFocus();
        test::settle();
        QTest::keyClick(box, Qt::Key_F4);
        test::settle();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        const int at = box->findText(entry);
        ASSERT_GE(at, 0) << qPrintable(entry);
        list->setCurrentIndex(list->model()->index(at, 0));
        QTest::keyClick(list, Qt::Key_Return);
        test::settle();
    }

    // The focus left with Tab, as the cashier leaves a box.
    static void tabOut()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
    }

    static QStringList entries(QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
};

}  // namespace

TEST_F(ChargeToKeys, EachPayModeOffersItsListAndTheBoxesItNames)
{
    frmHLDOrder& f = processed();
    ASSERT_EQ(f.txtnet->text(), "253.00");
    f.txtAmount->setFocus(Qt::MouseFocusReason);
    test::settle();
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    test::settle();
    // The amount's list: every room in house, 2000 and the premium room too.
    EXPECT_EQ(entries(f.cbocharge), (QStringList{"101", "102", "103", "105", "106", "2000"}));
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");
    EXPECT_EQ(entries(f.cboPay), (QStringList{"Room Transfer", "Credit", "Complimentary", "House Use", "Void"}));

    const QStringList rooms{"101", "102", "103", "106"};
    const QStringList companies{"ACME LTD", "O'BRIEN & CO"};  // BKASH is no company
    struct Case {
        const char* mode;
        QStringList offered;
        bool chargeTo, reason, save, process;
        QWidget* focus;
    };
    const Case cases[] = {
        {"Room Transfer", rooms, true, false, true, false, f.cbocharge},
        {"Credit", companies, true, false, true, false, f.cbocharge},
        {"Complimentary", rooms + companies, true, true, false, true, f.txtRestCancel},
        {"House Use", rooms + companies, true, true, false, true, f.txtRestCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Enter in the list opens Bill Receive and leaves the list, which
        // takes the mode: Complimentary and House Use close it again until
        // the bill is processed anew.
        pickByKeys(f.cboPay, c.mode);
        QTest::keyClick(f.cboPay, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(entries(f.cbocharge), c.offered);
        EXPECT_EQ(f.cbocharge->isVisible(), c.chargeTo);
        EXPECT_EQ(f.txtRestCancel->isVisible(), c.reason);
        EXPECT_EQ(f.cmdSave->isEnabled(), c.save);
        EXPECT_EQ(f.cmdBillPrint->isEnabled(), c.process);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
    EXPECT_TRUE(f.pricing.state.SerPercent.isZero());
    EXPECT_TRUE(f.pricing.state.VatPercent.isZero());
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

TEST_F(ChargeToKeys, TheRoomPickedShowsItsGuestsAndMasterAndACompanyEmptiesBoth)
{
    frmHLDOrder& f = processed();
    f.txtAmount->setFocus(Qt::MouseFocusReason);
    test::settle();
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    test::settle();
    pickByKeys(f.cboPay, "Complimentary");
    tabOut();
    struct Case {
        const char* picked;
        const char* guests;
        const char* master;
    };
    const Case cases[] = {
        {"102", "MRS.  JANE  SMITH, \nMR.  JOHN  SMITH", "Master: 103"},  // one a line, by name
        {"O'BRIEN & CO", "", ""},
        {"101", "MR.  JOHN  SMITH", ""},
        {"106", "", ""},  // no title recorded
        {"ACME LTD", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        pickByKeys(f.cbocharge, c.picked);
        EXPECT_EQ(f.lblgName->text(), c.guests);
        EXPECT_EQ(f.lblMasterRoom2->text(), c.master);
        // Leaving the box finds the room in house, the company by its name
        // (its apostrophe too): nothing is said.
        tabOut();
        EXPECT_EQ(f.cbocharge->currentText(), c.picked);
        EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
    }
}

TEST_F(ChargeToKeys, AVoidBillKeepsTheChargeToPickedBeforeAndStoresIt)
{
    frmHLDOrder& f = processed();
    f.txtAmount->setFocus(Qt::MouseFocusReason);
    test::settle();
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    test::settle();
    pickByKeys(f.cbocharge, "102");
    pickByKeys(f.cboPay, "Void");
    tabOut();
    EXPECT_FALSE(f.cbocharge->isVisible());
    EXPECT_EQ(f.cbocharge->currentText(), "102");
    ASSERT_EQ(QApplication::focusWidget(), f.txtRestCancel);
    QTest::keyClicks(f.txtRestCancel, "Torn");
    QTest::keyClick(f.txtRestCancel, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdSave->hasFocus());
    {
        test::EnterOnRealBoxes enter(prompts);
        QTest::keyClick(f.cmdSave, Qt::Key_Space);
        test::settle();
        EXPECT_EQ(enter.answered, QStringList());
    }
    // The settled row: the bill's room, the charge-to the box last held,
    // the reason, and the figures of the bill as processed (200 at 10 % and
    // 15 %: 253).
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billHK"),
              QStringList{"tableno=101 | roomno=0 | chargeto=102 | date=03/30/2024 | kotno=1 | waiterno=LAUNDRY | "
                          "totalprice=200 | amount=253 | paymode=Void | discount=0 | paid=1 | disamount=0 | "
                          "time=LAUNDRY | scode=RV001 | userid=HKEEPER | kotmain=1 | cancelreason=Torn"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// A bill ordered on the 30th, sped up by "&Express" and received on the
// 31st to room 102 by the keys: Enter in the Amount, the room picked from
// Charge To and Enter to "Bill &Receive", Space. The settled row and the
// guest's folio line carry the order's day and the whole bill (net with the
// surcharge, its service charge and VAT), the header the surcharge, the
// audit row the day the settlement was made; each read whole.
TEST_F(ChargeToKeys, ARoomTransferReceivedADayLaterWritesItsRowsWhole)
{
    G().ShiftId = 2;
    frmHLDOrder& f = processed();
    QTest::mouseClick(f.cmdExpress, Qt::LeftButton);
    test::settle();
    report::closePreviews();
    f.activateWindow();
    QApplication::setActiveWindow(f.window());
    test::settle();
    ASSERT_EQ(f.txtnet->text(), "379.50");  // 200 + 100 express, 30 service, 49.50 VAT
    setBusinessDate(QDate(2024, 3, 31));
    prompts.clear();
    f.txtAmount->setFocus(Qt::MouseFocusReason);
    test::settle();
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(f.cboPay->currentText(), "Room Transfer");
    pickByKeys(f.cbocharge, "102");
    QTest::keyClick(f.cbocharge, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdSave->hasFocus());
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "The bill is posted in room no : 102");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);

    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billHK"),
              QStringList{"tableno=0 | roomno=102 | chargeto=102 | date=03/30/2024 | kotno=1 | waiterno=LAUNDRY | "
                          "totalprice=300 | amount=379.5 | paymode=Room Transfer | discount=0 | paid=1 | disamount=0 | "
                          "time=LAUNDRY | scode=RT001 | userid=HKEEPER | kotmain=1 | cancelreason=NULL"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1", {}, {"time"}),
              QStringList{"itemid=1 | date=03/30/2024 | billno=202403300102 | roomno=102 | name=JOHN SMITH | passno= | "
                          "sname=Laundry | ammount=300 | credit=0 | dollarrate=NULL | trno=NULL | checkorate=NULL | bfast=N | "
                          "nat=BRITISH | fldadd=London | cto=0 | payment=NULL | close=0 | sel=1 | st=0 | nameco=N/A | "
                          "balance=100 | print=NULL | service=30 | tax=49.5 | scode=SL002 | trbillno=1 | paid_out=6 | "
                          "gtype=WALK-IN | userid=HKEEPER | time=? | regno=housekeeping | fldshiftid=2 | "
                          "mgremarks=N/A | gstremarks=N/A"});
    EXPECT_EQ(test::storedRows(database(), "SELECT Express FROM tblDiscountHK"), QStringList{"express=100"});
    EXPECT_EQ(test::storedRows(database(), "SELECT DISTINCT paid, closer FROM salesHK"),
              QStringList{"paid=Y | closer=Y"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldAction, fldWhat, fldUser, fldDate FROM tblAudit "
                                           "WHERE fldDetails = 'Lad./Min Bill Receive'"),
              QStringList{"fldaction=Bill No.: 1, Price: 300.00, Amount: 379.50, Payable: 379.50, Discount %: 0 | "
                          "fldwhat=Pay Mode: Room Transfer, Charge To: 102 | flduser=HKEEPER | flddate=03/31/2024"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE Cancelar IS NOT NULL"), 0);
}

// The order tab's service type as the clerk works it: light blue while it
// has the focus, Enter on to the item name, and its leave filling the item
// list with the laundry items of the Type and the Service Type, name, one
// blank, code; a pair with no laundry item leaves the list empty.
TEST_F(ChargeToKeys, TheServiceTypeFiltersTheItemListByItsKeys)
{
    form<frmHKOrderTake>().cmdLaundry_Click();
    auto* f = static_cast<frmHLDOrder*>(forms::findInstance(typeid(frmHLDOrder)));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    test::settle();
    f->cmdNewtable_Click();
    typeInto(f->txtTableNo, "101");
    tabOut();
    struct Case {
        const char* type;
        const char* service;
        QStringList items;
    };
    const Case cases[] = {
        {"LAUNDRY", "LADIES", {"Saree LL001"}},
        {"LAUNDRY", "GENTS", {"Shirt LG001"}},
        {"PRESS", "GENTS", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.service);
        f->txtOrderTime->setCurrentIndex(f->txtOrderTime->findText(c.type));
        ASSERT_TRUE(f->cboSerType->isEnabled());
        const QColor before = f->cboSerType->palette().color(QPalette::Base);
        pickByKeys(f->cboSerType, c.service);
        EXPECT_EQ(f->cboSerType->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xFF));
        QTest::keyClick(f->cboSerType, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), f->txtOrderItemName);
        EXPECT_EQ(f->cboSerType->palette().color(QPalette::Base), before);
        QStringList listed;
        for (int i = 0; i < f->ListMenuTarvi->count(); ++i)
            listed << f->ListMenuTarvi->item(i)->text();
        EXPECT_EQ(listed, c.items);
    }
}
