// The laundry and minibar bill update: a bill settled today re-settled under
// another pay mode, its room posting moved or removed, and only its own
// rows touched; the refusals come before anything is removed.

#include "laundryfixture.h"

#include "accounts/cityposting.h"
#include "folio/foliobalance.h"
#include "laundry/billupdate.h"
#include "laundry/catalogue.h"
#include "laundry/windows/frmhkbillupdate.h"
#include "desktop/forms.h"
#include "core/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include "support/storedrows.h"
#include "support/windowtest.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace hotel;
using namespace hotel::laundry;

class BillUpdating : public LaundryTest {
protected:
    // A laundry bill of room 101 received to the room's folio.
    qint64 toRoom()
    {
        const qint64 b = bill();
        const Pricing p = processed(b);
        EXPECT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk()).kind,
                  SettlementResult::Settled);
        return b;
    }

    BillUpdate update(qint64 b, const QString& mode, const QString& chargeTo = {})
    {
        const RecordSet row = database().query(
            "SELECT tableno, date, time, waiterno, Roomno, totalprice FROM billHK WHERE kotno = ?", {b});
        const PickedBill p = pickBill(database(), b);
        BillUpdate u;
        u.bill = b;
        u.table = row.text("tableno");
        u.billDate = row.date("date");
        u.time = row.text("time");
        u.service = row.text("waiterno");
        u.room = qRound(row.number("Roomno"));
        u.totalPrice = row.money("totalprice");
        u.net = p.received;
        u.amount = p.received;
        u.payMode = mode;
        u.chargeTo = chargeTo;
        return u;
    }
};

TEST_F(BillUpdating, TodaysLaundryBillMovesFromOneRoomToAnotherWithItsFolioLine)
{
    inHouse(102);
    const qint64 b = toRoom();
    ASSERT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6 AND roomno = 101"), 1);
    EXPECT_EQ(billsOfDay(database(), QDate(2024, 3, 30)).rowCount(), 1);
    const PickedBill p = pickBill(database(), b);
    EXPECT_TRUE(p.fullyReceived());
    EXPECT_EQ(p.payMode, "Room Transfer");

    const BillUpdateResult r = updateBill(database(), update(b, "Room Transfer", "102"), clerk());
    ASSERT_EQ(r.kind, BillUpdateResult::Updated);
    EXPECT_EQ(r.postedRoom, 102);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6 AND roomno = 101"), 0);
    const RecordSet line = database().query("SELECT roomno, scode, sel, trbillno, ammount FROM s1 WHERE paid_out = 6");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.number("roomno"), 102);
    EXPECT_EQ(line.text("scode"), "SL002");
    EXPECT_EQ(line.money("ammount"), database().scalarMoney("SELECT totalcost FROM tblDiscountHK"));
    const RecordSet bh = database().query("SELECT tableno, Roomno, chargeto, scode, kotmain, CancelReason FROM billHK");
    ASSERT_EQ(bh.rowCount(), 1);
    EXPECT_TRUE(bh.isNull("CancelReason"));  // the rewritten row names no reason
    EXPECT_EQ(bh.text("tableno"), "0");
    EXPECT_EQ(bh.text("chargeto"), "102");
    EXPECT_EQ(bh.text("scode"), "RT001");
    EXPECT_EQ(bh.text("kotmain"), QString::number(b));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min. Bill Edit'"), 1);
}

// A bill of 455.40 (400 less 10 %, 36 service, 59.40 VAT) is updated for
// the 455.40 it was received for, not 455: the settled row, the bill and the
// new room's folio line say the same, and the guest who pays it owes nothing.
TEST_F(BillUpdating, ABillWithPoisaIsUpdatedForItsWholeAmountAndItsFolioPaidToNothing)
{
    inHouse(102);
    const qint64 b = bill();
    const Pricing p = processed(b, "10");
    const Money total = *Money::parse("455.40");
    ASSERT_EQ(p.state.BillGrandTotal, total);
    ASSERT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk()).kind,
              SettlementResult::Settled);
    EXPECT_EQ(pickBill(database(), b).received, total);
    ASSERT_EQ(updateBill(database(), update(b, "Room Transfer", "102"), clerk()).kind, BillUpdateResult::Updated);
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billHK WHERE kotno = ?", {b}), total);
    EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountHK WHERE kotno = ?", {b}), total);
    EXPECT_EQ(database().scalarMoney("SELECT SUM(ammount + service + tax) FROM s1 WHERE paid_out = 6 AND roomno = 102"),
              total);
    EXPECT_EQ(folio::roomBalance(database(), 102).balance(), total);
    hotel::test::addFolioLine(database(), {.room = 102, .scode = "SP004", .credit = 455.40_tk, .billno = "202403300102"});
    EXPECT_TRUE(folio::roomBalance(database(), 102).balance().isZero());
}

TEST_F(BillUpdating, AComplimentaryUpdateTakesTheRoomPostingOffAndKeepsTheBillsCode)
{
    const qint64 b = toRoom();
    ASSERT_EQ(updateBill(database(), update(b, "Complimentary"), clerk()).kind, BillUpdateResult::Updated);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
    const RecordSet bh = database().query("SELECT chargeto, scode, tableno, CancelReason FROM billHK");
    EXPECT_EQ(bh.text("chargeto"), "0");
    EXPECT_TRUE(bh.isNull("CancelReason"));
    // The new pay mode changes the pay mode only: the code is the old row's.
    EXPECT_EQ(bh.text("scode"), "RT001");
    EXPECT_EQ(database().query("SELECT paymode FROM billHK").text(0), "Complimentary");
}

TEST_F(BillUpdating, OnlyThisBillsRowsGoNotAnotherOutletsBillOfTheSameNumber)
{
    // Bill 1 of the laundry, sent to a company; another outlet's bill 1 (and
    // a restaurant's folio line with sel 1) on the same day.
    const qint64 b = bill();
    const Pricing p = processed(b);
    ASSERT_EQ(settleBill(database(), settlement(b, p, "Credit", "ACME LTD"), clerk()).kind, SettlementResult::Settled);
    accounts::CityEntry other;
    other.acNo = "HA0200";
    other.acName = "ACME LTD";
    other.billNo = QString::number(b);
    other.date = QDate(2024, 3, 30);
    other.dr = Money::fromTaka(57);
    other.by = "CHARGE";
    other.type = "FOOD";
    other.sourceKind = accounts::source::bill();
    other.outlet = "RESTAURANT";
    accounts::post(database(), {other});
    test::addFolioLine(database(), {.room = 101, .ammount = 57});
    seed("UPDATE s1 SET sel = ?, paid_out = 1, date = ? WHERE paid_out IS NULL OR paid_out = 0",
                    {b, QDate(2024, 3, 30)});

    ASSERT_EQ(updateBill(database(), update(b, "House Use"), clerk()).kind, BillUpdateResult::Updated);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE Outlet = 'LAUNDRY'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE Outlet = 'RESTAURANT'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 1"), 1);
    EXPECT_EQ(database().query("SELECT scode FROM billHK").text(0), "RM001");
}

TEST_F(BillUpdating, RefusalsComeBeforeAnythingIsRemoved)
{
    const qint64 b = toRoom();
    struct Case {
        const char* what;
        BillUpdate u;
        BillUpdateResult::Kind kind;
    };
    BillUpdate noRoom = update(b, "Room Transfer", "");
    BillUpdate outRoom = update(b, "Room Transfer", "305");
    BillUpdate above = update(b, "Void");
    above.amount = above.net + Money::fromTaka(1);
    BillUpdate noMode = update(b, "Cash");
    const Case cases[] = {{"no room", noRoom, BillUpdateResult::NoRoom},
                          {"room not in house", outRoom, BillUpdateResult::RoomNotInHouse},
                          {"above what was received", above, BillUpdateResult::AboveReceived},
                          {"no such mode here", noMode, BillUpdateResult::NoPayMode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(updateBill(database(), c.u, clerk()).kind, c.kind);
        EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 1);
    }
    // A room transfer of a bill without its header: nothing to post, nothing removed.
    database().exec("UPDATE tblDiscountHK SET kotno = -kotno");
    EXPECT_EQ(updateBill(database(), update(b, "Room Transfer", "101"), clerk()).kind, BillUpdateResult::NoHeader);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 1);
    database().exec("UPDATE tblDiscountHK SET kotno = -kotno");
    // A posting the folio has settled meanwhile stays, and so does the bill.
    seed("UPDATE s1 SET close = 1 WHERE paid_out = 6");
    EXPECT_EQ(updateBill(database(), update(b, "Void"), clerk()).kind, BillUpdateResult::FolioLineClosed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK WHERE paymode = 'Room Transfer'"), 1);
}

TEST_F(BillUpdating, AMinibarBillPostsItsOwnCode)
{
    // A minibar bill as the minibar settles it: header and settled row.
    inHouse(102);
    database().exec("INSERT INTO tblDiscountHK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                    "stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, KotMain) "
                    "VALUES(?, '101', 77, 0, 0, 100, 100, 10, 16.5, 110, 126.5, '10', '15', 'MINI BAR', 'FOOD', 0, "
                    "'HK', '77')",
                    {QDate(2024, 3, 30)});
    database().exec("INSERT INTO billHK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "discount, paid, disamount, time, scode, userid, kotmain) "
                    "VALUES('101', 0, '0', ?, 77, 'MINI BAR', 100, 126.5, 'Void', 0, '1', 0, 'FOOD', 'RV001', 'HK', '77')",
                    {QDate(2024, 3, 30)});
    ASSERT_EQ(updateBill(database(), update(77, "Room Transfer", "102"), clerk()).kind, BillUpdateResult::Updated);
    const RecordSet line = database().query("SELECT scode, Sname, ammount FROM s1 WHERE paid_out = 6");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("scode"), "SM001");
    EXPECT_EQ(line.text("Sname"), "MINI BAR");
    EXPECT_EQ(line.money("ammount"), Money::fromTaka(100));
}

// A bill moved to a room posts the code of its service: the laundry's for
// dry wash and pressing too, none for a service the desk has no code for;
// the settled row keeps the code its earlier row carried.
TEST_F(BillUpdating, EachServicePostsItsOwnCodeAndAnUnknownServiceNone)
{
    inHouse(102);
    struct Case {
        const char* service;
        const char* code;
    };
    const Case cases[] = {{"DRY WASH", "SL002"}, {"PRESSING", "SL002"}, {"LAUNDRY", "SL002"}, {"IRONING", ""}};
    qint64 b = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        ++b;
        database().exec("INSERT INTO tblDiscountHK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, "
                        "tax, stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, KotMain) "
                        "VALUES(?, '101', ?, 5, 12.5, 237.5, 237.5, 23.75, 39.19, 261.25, 300.44, '10', '15', ?, "
                        "'LAUNDRY', 0, 'HK', ?)",
                        {QDate(2024, 3, 30), b, QString::fromLatin1(c.service), QString::number(b)});
        database().exec("INSERT INTO billHK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, "
                        "paymode, discount, paid, disamount, time, scode, userid, kotmain) "
                        "VALUES('101', 0, '0', ?, ?, ?, 250, 300.44, 'Void', 5, '1', 12.5, 'LAUNDRY', 'RV001', 'HK', ?)",
                        {QDate(2024, 3, 30), b, QString::fromLatin1(c.service), QString::number(b)});
        ASSERT_EQ(updateBill(database(), update(b, "Room Transfer", "102"), clerk()).kind, BillUpdateResult::Updated);
        EXPECT_EQ(hotel::test::storedRows(database(), "SELECT roomno, sname, ammount, service, tax, scode, trbillno, "
                                                      "sel, paid_out FROM s1 WHERE sel = ?",
                                          {b}),
                  QStringList{QStringLiteral("roomno=102 | sname=%1 | ammount=237.5 | service=23.75 | tax=39.19 | "
                                             "scode=%2 | trbillno=%3 | sel=%3 | paid_out=6")
                                  .arg(QString::fromLatin1(c.service), QString::fromLatin1(c.code), QString::number(b))});
        EXPECT_EQ(database().query("SELECT scode FROM billHK WHERE kotno = ?", {b}).text("scode"), "RV001");
    }
}

TEST_F(BillUpdating, TheCatalogueSaysSoForAnUnknownIdAndAuditsNothing)
{
    const CatalogueItem unknown{"LAUNDRY", "Nothing", "10", "GENTS", "ZZ999", "LAUNDRY"};
    EXPECT_EQ(pos::updateItem(database(), laundryCatalogue(), unknown, {}, clerk()), ItemSave::NotFound);
    EXPECT_EQ(pos::deleteItem(database(), laundryCatalogue(), unknown, clerk()), ItemSave::NotFound);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    const CatalogueItem badPrice{"LAUNDRY", "Shirt", "12abc", "GENTS", "LG001", "LAUNDRY"};
    EXPECT_EQ(pos::updateItem(database(), laundryCatalogue(), badPrice, {}, clerk()), ItemSave::BadPrice);
    EXPECT_EQ(database().scalarMoney("SELECT price FROM Menu_HK WHERE repid = 'LG001'"), Money::fromTaka(100));
}

// ---- the window

TEST_F(BillUpdating, TheWindowOpensForThePasswordOnlyAndMovesTheBillToAnotherRoom)
{
    inHouse(102);
    const qint64 b = toRoom();
    G().PasswordGrant = 0;
    windows::open(QStringLiteral("frmHKBillUpdate"));
    EXPECT_EQ(prompts.lastText(), "Sorry, you have no permission to update this bill ...!!!");
    EXPECT_EQ(forms::findInstance(typeid(frmHKBillUpdate)), nullptr);

    G().PasswordGrant = 3;
    windows::open(QStringLiteral("frmHKBillUpdate"));
    auto* f = static_cast<frmHKBillUpdate*>(forms::findInstance(typeid(frmHKBillUpdate)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Laundry/Minibar Bill Update...");
    ASSERT_EQ(f->DataGrid1->rowCount(), 1);
    f->DataGrid1_Click(0);
    EXPECT_EQ(prompts.lastText(), "Bill already received, do you want update...???");
    EXPECT_EQ(f->lblPayStyle->text(), "Room Transfer");
    f->txtAmount_LostFocus();
    EXPECT_TRUE(f->cboPay->isEnabled());
    f->cboPay->setCurrentText("Room Transfer");
    f->cboPay_LostFocus();
    f->cbocharge->setCurrentIndex(f->cbocharge->findText("102"));
    f->cbocharge_KeyPress();
    f->cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 102");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6 AND roomno = 102 AND sel = ?", {b}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6 AND roomno = 101"), 0);
    EXPECT_FALSE(f->cmdSave->isEnabled());
}

// A bill re-settled under a pay mode that goes to no room shows no message;
// only one moved to a room names the room.
TEST_F(BillUpdating, ARebillToNoRoomShowsNoMessage)
{
    const qint64 b = toRoom();
    G().PasswordGrant = 3;
    windows::open(QStringLiteral("frmHKBillUpdate"));
    auto* f = static_cast<frmHKBillUpdate*>(forms::findInstance(typeid(frmHKBillUpdate)));
    ASSERT_NE(f, nullptr);
    f->DataGrid1_Click(0);
    f->txtAmount_LostFocus();
    f->cboPay->setCurrentText("Complimentary");
    f->cboPay_KeyPress();
    f->cboPay_LostFocus();
    ASSERT_TRUE(f->cmdSave->isEnabled());
    prompts.clear();
    f->cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK WHERE paymode = 'Complimentary' AND kotno = ?", {b}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
}

TEST_F(BillUpdating, EnterInThePayModeReadiesSaveAndARoomTransferWithoutARoomRemovesNothing)
{
    toRoom();
    G().PasswordGrant = 3;
    windows::open(QStringLiteral("frmHKBillUpdate"));
    auto* f = static_cast<frmHKBillUpdate*>(forms::findInstance(typeid(frmHKBillUpdate)));
    ASSERT_NE(f, nullptr);
    f->DataGrid1_Click(0);
    f->txtAmount_LostFocus();
    f->cboPay->setCurrentText("Room Transfer");
    f->cboPay_KeyPress();
    EXPECT_TRUE(f->cmdSave->isEnabled());
    f->cboPay_LostFocus();
    EXPECT_EQ(f->cbocharge->currentIndex(), -1);  // the rooms listed, none taken for the user
    f->cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please select the room the bill goes to...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK WHERE paymode = 'Room Transfer'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min. Bill Edit'"), 0);
}

// The update by the keys and the mouse: the bill clicked in the grid, the
// amount taken with Enter, "Room Transfer" by Enter and left by Tab, room
// 102 by Enter, Save by Space; the settled row, the new folio line and the
// audit row read whole (the old room's line and no city row left).
TEST_F(BillUpdating, AKeyedRoomTransferWritesTheSettledRowTheFolioLineAndTheAuditWhole)
{
    inHouse(102);
    toRoom();
    G().PasswordGrant = 3;
    windows::open(QStringLiteral("frmHKBillUpdate"));
    auto* f = static_cast<frmHKBillUpdate*>(forms::findInstance(typeid(frmHKBillUpdate)));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    QApplication::setActiveWindow(f->window());
    hotel::test::settle();
    QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {},
                      f->DataGrid1->visualItemRect(f->DataGrid1->item(0, 0)).center());
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Bill already received, do you want update...???"});
    prompts.clear();
    ASSERT_TRUE(f->txtAmount->hasFocus());
    EXPECT_EQ(f->txtAmount->text(), "506");
    QTest::keyClick(f->txtAmount, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(f->cboPay->hasFocus());
    EXPECT_FALSE(f->cmdSave->isEnabled());
    f->cboPay->setCurrentIndex(f->cboPay->findText("Room Transfer"));
    QTest::keyClick(f->cboPay, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_TRUE(f->cmdSave->isEnabled());
    f->cboPay->setFocus();
    QTest::keyClick(f->cboPay, Qt::Key_Tab);
    hotel::test::settle();
    ASSERT_TRUE(f->cbocharge->hasFocus());
    f->cbocharge->setCurrentIndex(f->cbocharge->findText("102"));
    QTest::keyClick(f->cbocharge, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(f->cmdSave->hasFocus());
    QTest::keyClick(f->cmdSave, Qt::Key_Space);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"The bill is posted in room no : 102"});
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM billHK"),
              QStringList{"tableno=0 | roomno=102 | chargeto=102 | date=03/30/2024 | kotno=1 | waiterno=LAUNDRY | "
                          "totalprice=400 | amount=506 | paymode=Room Transfer | discount=0 | paid=1 | disamount=0 | "
                          "time=LAUNDRY | scode=RT001 | userid=HKEEPER | kotmain=1 | cancelreason=NULL"});
    // The line's number is the ledger's next, never the removed line's again.
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT * FROM s1", {}, {"time"}),
              QStringList{"itemid=2 | date=03/30/2024 | billno=202403300102 | roomno=102 | name=JOHN SMITH | passno= | "
                          "sname=LAUNDRY | ammount=400 | credit=0 | dollarrate=NULL | trno=NULL | checkorate=NULL | bfast=N | "
                          "nat=BRITISH | fldadd=London | cto=0 | payment=NULL | close=0 | sel=1 | st=NULL | nameco=N/A | "
                          "balance=NULL | print=NULL | service=40 | tax=66 | scode=SL002 | trbillno=1 | paid_out=6 | "
                          "gtype=WALK-IN | userid=HKEEPER | time=? | regno=housekeeping | fldshiftid=NULL | "
                          "mgremarks=N/A | gstremarks=N/A"});
    EXPECT_EQ(hotel::test::storedRows(database(), "SELECT fldaction, flddate, flduser, fldwhat FROM tblAudit "
                                                  "WHERE fldDetails = 'Lad./Min. Bill Edit'"),
              QStringList{"fldaction=Price: 400, Amount: 506, Payable: 506, Pay Mode: Room Transfer | "
                          "flddate=03/30/2024 | flduser=HKEEPER | fldwhat=Discount %: 0, Charge To: 102"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_FALSE(f->cmdSave->isEnabled());
    EXPECT_FALSE(f->cbocharge->isVisible());
    EXPECT_TRUE(f->txtnet->text().isEmpty());
    EXPECT_TRUE(f->DataGrid1->isEnabled());
}
