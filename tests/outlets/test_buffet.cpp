// Buffet and package menus: the totals, the ids, the stores that keep the
// header, the lines and the catalogue price together, and the composer window.

#include "outletfixture.h"
#include "outlets/buffet.h"
#include "pos/billguard.h"
#include "desktop/entry.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

class BuffetMenus : public OutletTest {
protected:
    void prepare() override
    {
        OutletTest::prepare();
        addItem("F0001", "Fried Rice", 100);
        addItem("F0002", "Soup", 50);
        addItem("B0001", "Cola", 40, "Soft Drink", "BEVERAGE");
        addItem("G0001", "Perfume", 900, "Others", "GIFT SHOP", "");
    }
    frmBuffetMenu& window()
    {
        windows::open("frmBuffetMenu");
        return form<frmBuffetMenu>();
    }
    // The worked example: 2 x 100.00 and 1 x 50.00.
    static Buffet example()
    {
        Buffet b;
        b.name = "Lunch Buffet";
        b.discountPercent = Money::fromTaka(10);
        b.lines = {{"F0001", "Fried Rice", Money::fromTaka(2), Money::fromTaka(100), Money::fromTaka(200)},
                   {"F0002", "Soup", Money::fromTaka(1), Money::fromTaka(50), Money::fromTaka(50)}};
        return b;
    }
    void addLine(frmBuffetMenu& f, const QString& name, const QString& qty)
    {
        f.cboItemName->setCurrentText(name);
        f.cboItemName_Click();
        f.txtQty->setText(qty);
        f.txtQty_Change();
        f.txtTotPrice_KeyDown();
    }
    Money money(const QString& sql, const Params& p = {}) { return Money::fromSql(database().scalar(sql, p)); }
};

TEST(BuffetTotals, UnitPricesAndLineTotalsAddUpAndTheDiscountIsOnTheUnitPrices)
{
    const QVector<BuffetLine> lines = {
        {"F0001", "A", Money::fromTaka(2), Money::fromTaka(100), Money::fromTaka(200)},
        {"F0002", "B", Money::fromTaka(1), Money::fromTaka(50), Money::fromTaka(50)}};
    struct Case {
        qint64 pctPoisa;
        qint64 discountPoisa;
    };
    // 0.03 % of 150 is 0.045: a half away from zero, as FormatMoney shows it.
    for (const Case c : {Case{1000, 1500}, Case{0, 0}, Case{333, 500}, Case{10000, 15000}, Case{3, 5}}) {
        const BuffetTotals t = buffetTotals(lines, Money::fromPoisa(c.pctPoisa));
        EXPECT_EQ(t.unitPrice, Money::fromTaka(150));
        EXPECT_EQ(t.menuPrice, Money::fromTaka(250));
        EXPECT_EQ(t.discount, Money::fromPoisa(c.discountPoisa)) << c.pctPoisa;
    }
    EXPECT_EQ(buffetLineTotal(*Money::parse("1.5"), *Money::parse("33.33")), *Money::parse("50.00"));
    // 0.025: a half away from zero.
    EXPECT_EQ(buffetLineTotal(*Money::parse("0.5"), *Money::parse("0.05")), *Money::parse("0.03"));
    // 0.014999999: short of the half, though its millionths are on it.
    EXPECT_EQ(buffetLineTotal(*Money::parse("14999.999"), *Money::parse("0.000001")), *Money::parse("0.01"));
    EXPECT_EQ(buffetTotals({}, Money::fromTaka(10)).menuPrice, Money());
}

TEST_F(BuffetMenus, IdsFollowTheLargestAndTwoWorkstationsSaveUnderTwoIds)
{
    EXPECT_EQ(proposedBuffetId(database()), "ZA001");
    database().exec("INSERT INTO tblBuffetMain(fldBufId, fldBufName) VALUES('ZA009', 'X')");
    EXPECT_EQ(proposedBuffetId(database()), "ZA010");
    database().exec("INSERT INTO tblBuffetMain(fldBufId, fldBufName) VALUES('ZA099', 'Y')");
    EXPECT_EQ(proposedBuffetId(database()), "ZA100");

    BuffetResult a, b;
    std::thread t([&] {
        try {
            auto other = Database::open(settings());
            b = saveBuffet(*other, restaurant(), example());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    a = saveBuffet(database(), restaurant(), example());
    t.join();
    ASSERT_EQ(a.kind, BuffetResult::Done);
    ASSERT_EQ(b.kind, BuffetResult::Done);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(QStringList({a.id, b.id}).contains("ZA100"), true);
    // An id an item took by hand is passed over.
    addItem("ZA102", "Hand-made id", 1);
    EXPECT_EQ(saveBuffet(database(), restaurant(), example()).id, "ZA103");
}

TEST_F(BuffetMenus, SaveStoresTheHeaderTheLinesAndTheCatalogueRowTogether)
{
    const BuffetResult r = saveBuffet(database(), restaurant(), example());
    ASSERT_EQ(r.kind, BuffetResult::Done);
    EXPECT_EQ(r.id, "ZA001");
    RecordSet h = database().query("SELECT fldBufName, fldTotalCost, fldDiscount, fldMenuPrice, fldDisPercent "
                                   "FROM tblBuffetMain WHERE fldBufId = 'ZA001'");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(Money::fromSql(h.value(1)), Money::fromTaka(150));
    EXPECT_EQ(Money::fromSql(h.value(2)), Money::fromTaka(15));
    EXPECT_EQ(Money::fromSql(h.value(3)), Money::fromTaka(250));
    EXPECT_EQ(Money::fromSql(h.value(4)), Money::fromTaka(10));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetSub WHERE fldBufId = 'ZA001'"), 2);
    RecordSet m = database().query("SELECT repname, price, kitchen, foodtype, serType, outlet FROM Menu WHERE repid = 'ZA001'");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(Money::fromSql(m.value(1)), Money::fromTaka(250));
    EXPECT_EQ(m.text(2), "Bangladeshi");
    EXPECT_EQ(m.text(3), "FOOD");
    EXPECT_EQ(m.text(4), "Buffet Menu");
    EXPECT_EQ(m.text(5), "Restaurant");

    Buffet empty = example();
    empty.lines.clear();
    EXPECT_EQ(saveBuffet(database(), restaurant(), empty).kind, BuffetResult::EmptyGrid);
    Buffet nameless = example();
    nameless.name = "";
    EXPECT_EQ(saveBuffet(database(), restaurant(), nameless).kind, BuffetResult::NoName);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetMain"), 1);

    // Only an empty name is refused: a name of blanks is stored trimmed,
    // empty, in the header and the catalogue row alike.
    Buffet blanks = example();
    blanks.name = "   ";
    const BuffetResult stored = saveBuffet(database(), restaurant(), blanks);
    ASSERT_EQ(stored.kind, BuffetResult::Done);
    EXPECT_EQ(stored.id, "ZA002");
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblBuffetMain WHERE fldBufId = 'ZA002'"),
              QStringList{"fldbufid=ZA002 | fldbufname= | fldtotalcost=150 | flddiscount=15 | fldmenuprice=250 | "
                          "flddispercent=10"});
    EXPECT_EQ(test::storedRows(database(), "SELECT repid, repname, price, itemcost, kitchen, foodtype, serType, outlet "
                                           "FROM Menu WHERE repid = 'ZA002'"),
              QStringList{"repid=ZA002 | repname= | price=250 | itemcost=0 | kitchen=Bangladeshi | foodtype=FOOD | "
                          "sertype=Buffet Menu | outlet=Restaurant"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetSub WHERE fldBufId = 'ZA002'"), 2);
}

TEST_F(BuffetMenus, ALineEditOrDeleteRecomputesTheHeaderAndTheCataloguePrice)
{
    const QString id = saveBuffet(database(), restaurant(), example()).id;
    EXPECT_EQ(editBuffetLine(database(), id, "F0002", Money::fromTaka(3), Money::fromTaka(150)).kind, BuffetResult::Done);
    EXPECT_EQ(money("SELECT fldMenuPrice FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(350));
    EXPECT_EQ(money("SELECT fldTotalCost FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(150));
    EXPECT_EQ(money("SELECT price FROM Menu WHERE repid = ?", {id}), Money::fromTaka(350));
    EXPECT_EQ(deleteBuffetLine(database(), id, "F0001").kind, BuffetResult::Done);
    EXPECT_EQ(money("SELECT fldMenuPrice FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(150));
    EXPECT_EQ(money("SELECT fldTotalCost FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(50));
    EXPECT_EQ(money("SELECT fldDiscount FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(5));
    EXPECT_EQ(money("SELECT price FROM Menu WHERE repid = ?", {id}), Money::fromTaka(150));
    EXPECT_EQ(deleteBuffetLine(database(), id, "F0001").kind, BuffetResult::Vanished);
    // 10 % of the 0.45 left is 0.045: stored as the form shows it, a half away
    // from zero.
    Buffet small = example();
    small.lines[1].unitPrice = Money::fromPoisa(45);
    const QString smallId = saveBuffet(database(), restaurant(), small).id;
    EXPECT_EQ(deleteBuffetLine(database(), smallId, "F0001").kind, BuffetResult::Done);
    EXPECT_EQ(money("SELECT fldDiscount FROM tblBuffetMain WHERE fldBufId = ?", {smallId}), Money::fromPoisa(5));

    // A failure on the way leaves the line and the sums as they were.
    test::failWhen(database(), "UPDATE", "Menu", "NEW.price = 0");
    EXPECT_THROW(deleteBuffetLine(database(), id, "F0002"), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetSub WHERE fldBufId = ?", {id}), 1);
    EXPECT_EQ(money("SELECT fldMenuPrice FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(150));
}

TEST_F(BuffetMenus, TheComposerAddsLinesRefusesARepeatedItemAndSaves)
{
    frmBuffetMenu& f = window();
    EXPECT_FALSE(f.lstBuffet->isEnabled());
    EXPECT_TRUE(f.OptBuffet->isChecked());
    f.cmdNew_Click();
    EXPECT_EQ(f.lblBufID->text(), "ZA001");
    // Neither buffets nor gift-shop items are offered.
    QStringList offered;
    for (int i = 0; i < f.cboItemName->count(); ++i)
        offered << f.cboItemName->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Cola", "Fried Rice", "Soup"}));

    addLine(f, "Fried Rice", "2");
    addLine(f, "Soup", "1");
    EXPECT_EQ(f.txtTotCost->text(), "150.00");
    EXPECT_EQ(f.txtMenuPrice->text(), "250.00");
    // The same item again is refused in a new menu.
    addLine(f, "Soup", "4");
    EXPECT_EQ(prompts.lastText(), "The item (F0002) already exist in this menu ...!!!");
    EXPECT_EQ(f.lines().size(), 2);
    // A total typed over the proposed one is kept.
    f.cboItemName->setCurrentText("Cola");
    f.cboItemName_Click();
    f.txtQty->setText("2");
    f.txtQty_Change();
    EXPECT_EQ(f.txtTotPrice->text(), "80.00");
    f.txtTotPrice->setText("70");
    f.txtTotPrice_KeyDown();
    EXPECT_EQ(f.txtMenuPrice->text(), "320.00");

    f.txtDisPercent->setText("10");
    f.txtDisPercent_KeyDown();
    EXPECT_EQ(f.txtDiscount->text(), "19.00");
    EXPECT_EQ(f.focusTarget(), f.cmdSave);

    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Munu name is empty ...!!!");
    f.txtMenuName->setText("Lunch");
    f.OptPackage->setChecked(true);
    f.OptPackage_Click();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved ...!!!");
    EXPECT_EQ(database().scalar("SELECT serType FROM Menu WHERE repid = 'ZA001'").toString(), "Package Menu");
    EXPECT_EQ(money("SELECT TotalPrice FROM tblBuffetSub WHERE ItemCode = 'B0001'"), Money::fromTaka(70));
    EXPECT_EQ(money("SELECT fldDiscount FROM tblBuffetMain"), Money::fromTaka(19));
    EXPECT_NE(&form<frmBuffetMenu>(), &f);  // opened again
}

// Drop Item takes out the one line clicked, in a new menu and in a loaded
// one alike; Update All then stores what the window shows.
TEST_F(BuffetMenus, DropItemRemovesOnlyThatLine)
{
    const QString id = saveBuffet(database(), restaurant(), example()).id;
    frmBuffetMenu& f = window();
    f.cmdModify_Click();
    f.lstBuffet->setCurrentRow(0);
    f.lstBuffet_Click();
    ASSERT_EQ(f.lines().size(), 2);
    addLine(f, "Cola", "1");
    ASSERT_EQ(f.lines().size(), 3);
    // Click the loaded Soup line and drop it.
    for (int r = 0; r < f.flgBuffet->rowCount(); ++r)
        if (f.flgBuffet->item(r, 0)->text() == "F0002")
            f.flgBuffet_Click(r);
    f.cmdDrop_Click();
    ASSERT_EQ(f.lines().size(), 2);
    EXPECT_EQ(f.lines()[0].code, "F0001");
    EXPECT_EQ(f.lines()[1].code, "B0001");
    EXPECT_EQ(f.txtMenuPrice->text(), "240.00");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "One buffet menu is updated ...!!!");
    RecordSet stored = database().query("SELECT ItemCode FROM tblBuffetSub WHERE fldBufId = ? ORDER BY ItemCode", {id});
    ASSERT_EQ(stored.rowCount(), 2);
    EXPECT_EQ(stored.at(0, 0).toString(), "B0001");
    EXPECT_EQ(stored.at(1, 0).toString(), "F0001");
    EXPECT_EQ(money("SELECT price FROM Menu WHERE repid = ?", {id}), Money::fromTaka(240));
}

// A package loaded and updated stays a package.
TEST_F(BuffetMenus, APackageUpdatedAfterLoadingStaysAPackage)
{
    Buffet p = example();
    p.serviceType = kPackageMenu;
    const QString id = saveBuffet(database(), restaurant(), p).id;
    frmBuffetMenu& f = window();
    EXPECT_TRUE(f.OptBuffet->isChecked());
    f.cmdModify_Click();
    f.lstBuffet->setCurrentRow(0);
    f.lstBuffet_Click();
    EXPECT_TRUE(f.OptPackage->isChecked());
    f.txtMenuName->setText("Lunch Package");
    f.cmdUpdate_Click();
    EXPECT_EQ(database().scalar("SELECT serType FROM Menu WHERE repid = ?", {id}).toString(), "Package Menu");
    EXPECT_EQ(database().scalar("SELECT repname FROM Menu WHERE repid = ?", {id}).toString(), "Lunch Package");
}

TEST_F(BuffetMenus, ItemEditsInModifyModeStoreAtOnceAndMenuDeleteRemovesEverything)
{
    const QString id = saveBuffet(database(), restaurant(), example()).id;
    frmBuffetMenu& f = window();
    f.cmdModify_Click();
    f.lstBuffet->setCurrentRow(0);
    f.lstBuffet_Click();
    // Entering a stored item again takes its new quantity at once.
    addLine(f, "Soup", "3");
    EXPECT_EQ(money("SELECT Quantity FROM tblBuffetSub WHERE fldBufId = ? AND ItemCode = 'F0002'", {id}),
              Money::fromTaka(3));
    EXPECT_EQ(money("SELECT price FROM Menu WHERE repid = ?", {id}), Money::fromTaka(350));
    EXPECT_EQ(f.txtMenuPrice->text(), "350.00");

    f.flgBuffet_Click(0);
    EXPECT_TRUE(f.cmdItemEdit->isEnabled());
    f.txtQty->setText("1");
    f.txtTotPrice->setText("100");
    const QString code = f.lblCode->text();
    f.cmdItemEdit_Click();
    EXPECT_EQ(prompts.lastText(), "One record is updated ...!!!");
    EXPECT_EQ(money("SELECT TotalPrice FROM tblBuffetSub WHERE fldBufId = ? AND ItemCode = ?", {id, code}),
              Money::fromTaka(100));
    EXPECT_EQ(f.lblBufID->text(), "ZA002");  // back in new mode with a proposed id
    EXPECT_FALSE(f.cmdItemEdit->isEnabled());

    // The id New proposed is no stored buffet: nothing is deleted.
    f.cmdMenuDelete_Click();
    EXPECT_EQ(prompts.lastText(), "Please select a menu then delete ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetMain"), 1);
}

// In modify mode a buffet chosen in the list by the arrow keys loads as by a
// click; the focus entering the list chooses none.
TEST_F(BuffetMenus, ABuffetChosenByTheArrowKeysLoads)
{
    saveBuffet(database(), restaurant(), example());
    Buffet dinner = example();
    dinner.name = "Dinner Buffet";
    saveBuffet(database(), restaurant(), dinner);
    frmBuffetMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    f.cmdModify_Click();
    ASSERT_EQ(f.lstBuffet->count(), 2);
    f.lstBuffet->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(f.lblBufID->text().isEmpty());
    EXPECT_TRUE(f.txtMenuName->text().isEmpty());
    QTest::keyClick(f.lstBuffet, Qt::Key_Space);  // the entry the focus marked
    EXPECT_EQ(f.txtMenuName->text(), "Dinner Buffet");  // the list is by name
    EXPECT_EQ(f.flgBuffet->rowCount(), 2);
    QTest::keyClick(f.lstBuffet, Qt::Key_Down);
    EXPECT_EQ(f.txtMenuName->text(), "Lunch Buffet");
    EXPECT_EQ(f.lblBufID->text(), "ZA001");
    EXPECT_TRUE(f.cmdMenuDelete->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_F(BuffetMenus, MenuDeleteRemovesTheBuffetAndTheSearchListsByPrefix)
{
    const QString id = saveBuffet(database(), restaurant(), example()).id;
    Buffet dinner = example();
    dinner.name = "Dinner";
    saveBuffet(database(), restaurant(), dinner);
    frmBuffetMenu& f = window();
    EXPECT_EQ(f.lstBuffet->count(), 2);
    EXPECT_EQ(f.lstBuffet->item(0)->text(), "ZA002  Dinner");
    f.cboParameter->setCurrentText("Item Name");
    f.txtParameter->setText("lun");
    f.txtParameter_Change();
    ASSERT_EQ(f.lstBuffet->count(), 1);
    f.txtParameter->setText("Breakfast");
    f.txtParameter_Change();
    EXPECT_EQ(prompts.lastText(), "Sorry record not found, continue ?.");
    EXPECT_EQ(f.lstBuffet->count(), 0);
    f.txtParameter->setText("");
    f.txtParameter_Change();
    EXPECT_EQ(f.lstBuffet->count(), 2);

    f.lstBuffet->setCurrentRow(1);
    f.lstBuffet_Click();
    ASSERT_EQ(f.lblBufID->text(), id);
    f.cmdMenuDelete_Click();
    EXPECT_EQ(prompts.lastText(), "One menu is deleted ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetMain WHERE fldBufId = ?", {id}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetSub WHERE fldBufId = ?", {id}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = ?", {id}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid = 'ZA002'"), 1);

    // The text is compared with the id's or name's first characters in any
    // letter case, as every stored text compares; a wildcard is a character.
    struct Search {
        const char* parameter;
        const char* text;
        bool found;
    };
    for (const Search c : {Search{"Item Name", "din", true}, Search{"Item Name", "DINNER", true},
                           Search{"Item Name", " Din ", true}, Search{"Item Code", "za002", true},
                           Search{"Item Name", "inner", false}, Search{"Item Name", "%", false},
                           Search{"Item Name", "D%", false}, Search{"Item Name", "_inner", false},
                           Search{"Item Code", "ZA0_2", false}}) {
        SCOPED_TRACE(std::string(c.parameter) + " '" + c.text + "'");
        prompts.clear();
        f.cboParameter->setCurrentText(QString::fromLatin1(c.parameter));
        f.txtParameter->setText(QString::fromLatin1(c.text));
        f.txtParameter_Change();
        if (c.found) {
            ASSERT_EQ(f.lstBuffet->count(), 1);
            EXPECT_EQ(f.lstBuffet->item(0)->text(), "ZA002  Dinner");
            EXPECT_TRUE(prompts.shown().isEmpty());
        } else {
            EXPECT_EQ(f.lstBuffet->count(), 0);
            EXPECT_EQ(prompts.lastText(), "Sorry record not found, continue ?.");
        }
    }
}

// A line's quantity, unit price and total, and the menu's discount, typed as
// texts that are no number of the box's range: each is refused naming the
// box, and no line is added and nothing saved.
TEST_F(BuffetMenus, TypedBoxesRefuseWhatIsNoNumberNamingTheBox)
{
    frmBuffetMenu& f = window();
    f.cmdNew_Click();
    addLine(f, "Fried Rice", "2");
    ASSERT_EQ(f.lines().size(), 1);
    const char* const typedTexts[] = {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "9999999999999"};
    for (const auto& [box, name] : {std::pair{f.txtQty, "Quantity"}, std::pair{f.txtUnPrice, "Unit Price"},
                                    std::pair{f.txtTotPrice, "Total Price"}}) {
        for (const char* typed : typedTexts) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            f.cboItemName->setCurrentText("Soup");
            f.cboItemName_Click();
            f.txtQty->setText("1");
            f.txtQty_Change();
            box->setText(typed);
            prompts.clear();
            f.txtTotPrice_KeyDown();
            // Each refused by its kind, bounded as the outlet's lines are.
            const pos::LineBounds bounds = pos::lineBounds(restaurant());
            const QString expected =
                box == f.txtQty ? numberRefusal(name, NumberRange::from(Money(), bounds.quantity, bounds.quantityDecimals))
                                : numberRefusal(name, NumberRange::from(Money(), bounds.amount, 2));
            EXPECT_EQ(prompts.texts(), QStringList{expected});
            EXPECT_EQ(f.lines().size(), 1);
        }
    }
    f.txtMenuName->setText("Lunch");
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "101"}) {
        SCOPED_TRACE(typed);
        f.txtDisPercent->setText(typed);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(),
                  QStringList{numberRefusal("Discount %", NumberRange::from(Money(), Money::fromTaka(100), 2))});
        EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblBuffetMain").toInt(), 0);
    }
}

// The buffet form's captions: the window, the labels, the grid's heads, the
// options, the search parameters and the buttons, as it opens.
TEST_F(BuffetMenus, TheWindowShowsItsCaptions)
{
    frmBuffetMenu& f = window();
    EXPECT_EQ(f.windowTitle(), "Buffet Menu");
    QStringList labels;
    for (const QLabel* l : f.findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Item Name", "Item code", "Quantity", "Unit Price", "Total Price", "Menu Name",
                             "Menu Price", "Discount (%)", "Select the parameter"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    QStringList heads;
    for (int c = 0; c < f.flgBuffet->columnCount(); ++c)
        heads << f.flgBuffet->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, (QStringList{"Item Code", "Item Name", "Quantity", "Unit Price", "Total Price"}));
    EXPECT_EQ(f.OptBuffet->text(), "Buffet Menu");
    EXPECT_EQ(f.OptPackage->text(), "Package Menu");
    EXPECT_TRUE(f.OptBuffet->isChecked());
    EXPECT_EQ(f.cboParameter->count(), 2);
    EXPECT_EQ(f.cboParameter->itemText(0), "Item Code");
    EXPECT_EQ(f.cboParameter->itemText(1), "Item Name");
    EXPECT_FALSE(f.cboParameter->isEditable());
    EXPECT_FALSE(f.lstBuffet->isEnabled());
    QStringList buttons;
    for (const QPushButton* b : {f.cmdNew, f.cmdSave, f.cmdModify, f.cmdUpdate, f.cmdClose, f.cmdItemDelete,
                                 f.cmdMenuDelete, f.cmdDrop, f.cmdItemEdit})
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&New", "&Save", "&Modify", "&Update All", "&Close", "Item &Delete", "&Menu Delete",
                                    "&Drop Item", "&Quantity Edit"}));
    EXPECT_FALSE(f.cmdItemEdit->isEnabled());
    EXPECT_TRUE(f.lblCalculator->isHidden());
    EXPECT_TRUE(f.lblVirtualKeyboard->isHidden());
}

namespace {

// The keys a clerk presses, to whichever widget holds the focus (a list open
// over it takes those it walks by).
void buffetKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void buffetKey(Qt::Key k) { hotel::test::keyAsTyped(QApplication::focusWidget(), k); }
void buffetAlt(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
    QTest::qWait(200);  // a mnemonic clicks its button animated
}
void buffetClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace

// A menu composed from the keys: a prefix typed in the item picker, Down and
// Enter pick the item, Enter leads through the quantity to the total (the
// product to the poisa, a half away from zero: 1.5 x 33.35 = 50.025 shows
// 50.03) and Enter there adds the line; a click in the menu name, Enter to
// the percentage, Enter there works the discount (30 % of 183.35 = 55.005
// shows 55.01) and leaves the focus on Save, and Alt+S stores the header,
// the lines and the catalogue row, each read whole.
TEST_F(BuffetMenus, AMenuComposedFromTheKeysIsStoredWhole)
{
    addItem("H0001", "Halwa", 33.35_tk);
    frmBuffetMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    f.cmdNew->setFocus();
    buffetAlt(Qt::Key_N);
    ASSERT_EQ(f.lblBufID->text(), "ZA001");
    ASSERT_EQ(QApplication::focusWidget(), f.cboItemName);

    struct Line {
        const char* prefix;
        const char* qty;
        const char* code;
        const char* unitPrice;
        const char* total;
    };
    const Line lines[] = {{"Hal", "1.50", "H0001", "33.35", "50.03"},
                          {"Fri", "2", "F0001", "100", "200.00"},
                          {"Sou", "1", "F0002", "50", "50.00"}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.prefix);
        // The prefix opens the completions; Down and Enter take one, and
        // Enter in the picker then moves on.
        buffetKeys(QString::fromLatin1(l.prefix));
        buffetKey(Qt::Key_Down);
        buffetKey(Qt::Key_Return);
        buffetKey(Qt::Key_Return);
        EXPECT_EQ(f.txtCode->text(), l.code);
        EXPECT_EQ(Money::parse(f.txtUnPrice->text()), Money::parse(QString::fromLatin1(l.unitPrice)));
        ASSERT_EQ(QApplication::focusWidget(), f.txtQty);
        f.txtQty->selectAll();
        buffetKeys(QString::fromLatin1(l.qty));
        buffetKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f.txtTotPrice);
        EXPECT_EQ(f.txtTotPrice->text(), l.total);
        buffetKey(Qt::Key_Return);
        EXPECT_EQ(f.cboItemName->currentText(), "");
        EXPECT_EQ(QApplication::focusWidget(), f.cboItemName);
    }
    ASSERT_EQ(f.flgBuffet->rowCount(), 3);
    // The quantity as typed, the prices and totals in two decimals.
    EXPECT_EQ(f.flgBuffet->item(0, 2)->text(), "1.50");
    EXPECT_EQ(f.flgBuffet->item(0, 3)->text(), "33.35");
    EXPECT_EQ(f.flgBuffet->item(1, 3)->text(), "100.00");
    EXPECT_EQ(f.flgBuffet->item(0, 4)->text(), "50.03");
    EXPECT_EQ(f.txtTotCost->text(), "183.35");
    EXPECT_EQ(f.txtMenuPrice->text(), "300.03");

    buffetClick(f.txtMenuName);
    buffetKeys("Lunch Buffet ");
    buffetKey(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtDisPercent);
    buffetKeys("30");
    buffetKey(Qt::Key_Return);
    EXPECT_EQ(f.txtDiscount->text(), "55.01");
    EXPECT_EQ(f.txtMenuPrice->text(), "300.03");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdSave);
    prompts.clear();
    buffetAlt(Qt::Key_S);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "One record is saved ...!!!");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);

    RecordSet head = database().query("SELECT fldBufId, fldBufName, fldTotalCost, fldDiscount, fldMenuPrice, "
                                      "fldDisPercent FROM tblBuffetMain");
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.text("fldBufId"), "ZA001");
    EXPECT_EQ(head.text("fldBufName"), "Lunch Buffet");
    EXPECT_EQ(Money::fromSql(head.value("fldTotalCost")), Money::fromPoisa(18335));
    EXPECT_EQ(Money::fromSql(head.value("fldDiscount")), Money::fromPoisa(5501));
    EXPECT_EQ(Money::fromSql(head.value("fldMenuPrice")), Money::fromPoisa(30003));
    EXPECT_EQ(Money::fromSql(head.value("fldDisPercent")), Money::fromTaka(30));
    RecordSet sub = database().query("SELECT fldBufId, ItemCode, ItemName, Quantity, UnitPrice, TotalPrice "
                                     "FROM tblBuffetSub ORDER BY ItemCode");
    ASSERT_EQ(sub.rowCount(), 3);
    const std::tuple<const char*, const char*, Money, Money, Money> stored[] = {
        {"F0001", "Fried Rice", Money::fromTaka(2), Money::fromTaka(100), Money::fromTaka(200)},
        {"F0002", "Soup", Money::fromTaka(1), Money::fromTaka(50), Money::fromTaka(50)},
        {"H0001", "Halwa", Money::fromPoisa(150), Money::fromPoisa(3335), Money::fromPoisa(5003)}};
    for (int r = 0; r < 3; ++r) {
        const auto& [code, name, qty, unit, total] = stored[r];
        SCOPED_TRACE(code);
        EXPECT_EQ(sub.at(r, "fldBufId").toString(), "ZA001");
        EXPECT_EQ(sub.at(r, "ItemCode").toString(), code);
        EXPECT_EQ(sub.at(r, "ItemName").toString(), name);
        EXPECT_EQ(Money::fromSql(sub.at(r, "Quantity")), qty);
        EXPECT_EQ(Money::fromSql(sub.at(r, "UnitPrice")), unit);
        EXPECT_EQ(Money::fromSql(sub.at(r, "TotalPrice")), total);
    }
    RecordSet menu = database().query("SELECT repid, repname, price, itemcost, kitchen, foodtype, serType, outlet "
                                      "FROM Menu WHERE repid = 'ZA001'");
    ASSERT_EQ(menu.rowCount(), 1);
    EXPECT_EQ(menu.text("repname"), "Lunch Buffet");
    EXPECT_EQ(Money::fromSql(menu.value("price")), Money::fromPoisa(30003));
    EXPECT_EQ(Money::fromSql(menu.value("itemcost")), Money());
    EXPECT_FALSE(menu.value("itemcost").isNull());
    EXPECT_EQ(menu.text("kitchen"), "Bangladeshi");
    EXPECT_EQ(menu.text("foodtype"), "FOOD");
    EXPECT_EQ(menu.text("serType"), "Buffet Menu");
    EXPECT_EQ(menu.text("outlet"), "Restaurant");
    EXPECT_NE(&form<frmBuffetMenu>(), &f);  // opened again in its start state
}

// The menu name as the clerk leaves it for Save: an empty box is refused with
// its warning and the focus back in it, nothing written; blanks typed there
// are saved, the header and the catalogue row named with nothing.
TEST_F(BuffetMenus, SaveRefusesOnlyAnEmptyMenuNameAndStoresBlanksTrimmed)
{
    struct Case {
        const char* typed;
        bool saved;
    };
    for (const Case c : {Case{"", false}, Case{"   ", true}}) {
        SCOPED_TRACE(c.typed);
        frmBuffetMenu& f = window();
        f.show();
        QApplication::setActiveWindow(f.window());
        QApplication::processEvents();
        f.cmdNew_Click();
        const QString id = f.lblBufID->text();
        addLine(f, "Fried Rice", "2");
        buffetClick(f.txtMenuName);
        buffetKeys(QString::fromLatin1(c.typed));
        buffetKey(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f.txtDisPercent);
        prompts.clear();
        buffetAlt(Qt::Key_S);
        ASSERT_EQ(prompts.shown().size(), 1);
        if (!c.saved) {
            EXPECT_EQ(prompts.shown().first().text, "Munu name is empty ...!!!");
            EXPECT_EQ(prompts.shown().first().title, "Warning");
            EXPECT_EQ(QApplication::focusWidget(), f.txtMenuName);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetMain"), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE repid LIKE 'Z%'"), 0);
            f.close();
            QApplication::processEvents();
            continue;
        }
        EXPECT_EQ(prompts.shown().first().text, "One record is saved ...!!!");
        EXPECT_EQ(test::storedRows(database(), "SELECT fldBufId, fldBufName, fldMenuPrice FROM tblBuffetMain"),
                  QStringList{"fldbufid=" + id + " | fldbufname= | fldmenuprice=200"});
        EXPECT_EQ(test::storedRows(database(), "SELECT repid, repname, price FROM Menu WHERE repid LIKE 'Z%'"),
                  QStringList{"repid=" + id + " | repname= | price=200"});
    }
}

// Picking an item leaves the total as it stood until the quantity changes
// or is left: the last line's 200.00 stays beside the new item's price, and
// Enter through the quantity works it again.
TEST_F(BuffetMenus, APickLeavesTheTotalUntilTheQuantityIsLeft)
{
    frmBuffetMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    f.cmdNew_Click();
    f.cboItemName->setFocus();
    buffetKeys("Fri");
    buffetKey(Qt::Key_Down);
    buffetKey(Qt::Key_Return);
    buffetKey(Qt::Key_Return);
    buffetKeys("2");
    buffetKey(Qt::Key_Return);
    buffetKey(Qt::Key_Return);
    ASSERT_EQ(f.lines().size(), 1);
    buffetKeys("Sou");
    buffetKey(Qt::Key_Down);
    buffetKey(Qt::Key_Return);
    buffetKey(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtQty);
    EXPECT_EQ(f.txtCode->text(), "F0002");
    EXPECT_EQ(f.txtQty->text(), "2");
    EXPECT_EQ(f.txtTotPrice->text(), "200.00");
    buffetKey(Qt::Key_Return);
    EXPECT_EQ(f.txtTotPrice->text(), "100.00");
}

// A stored buffet whose header an older workstation left beside changed
// lines is shown with the header's figures as stored; Update All then stores
// the sums of what the grid shows.
TEST_F(BuffetMenus, ALoadShowsTheStoredHeaderAndUpdateAllStoresTheGridsSums)
{
    const QString id = saveBuffet(database(), restaurant(), example()).id;
    database().exec("UPDATE tblBuffetSub SET Quantity = 3, TotalPrice = 300 WHERE ItemCode = 'F0001'");
    frmBuffetMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    f.cmdModify_Click();
    ASSERT_TRUE(f.lstBuffet->isEnabled());
    QTest::mouseClick(f.lstBuffet->viewport(), Qt::LeftButton, {},
                      f.lstBuffet->visualItemRect(f.lstBuffet->item(0)).center());
    QApplication::processEvents();
    ASSERT_EQ(f.lblBufID->text(), id);
    EXPECT_EQ(f.txtTotCost->text(), "150.00");
    EXPECT_EQ(f.txtMenuPrice->text(), "250.00");
    EXPECT_EQ(f.txtDiscount->text(), "15.00");
    EXPECT_EQ(f.txtDisPercent->text(), "10.00");
    ASSERT_EQ(f.flgBuffet->rowCount(), 2);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "One buffet menu is updated ...!!!");
    EXPECT_EQ(money("SELECT fldMenuPrice FROM tblBuffetMain WHERE fldBufId = ?", {id}), Money::fromTaka(350));
    EXPECT_EQ(money("SELECT price FROM Menu WHERE repid = ?", {id}), Money::fromTaka(350));
    EXPECT_EQ(f.txtMenuPrice->text(), "350.00");

    // A loaded line shows its figures as stored, without formatting, and a
    // click copies them so into the boxes; a line entered since shows two
    // decimals beside them.
    database().exec("UPDATE tblBuffetSub SET UnitPrice = 12.5, TotalPrice = 12.5 WHERE ItemCode = 'F0002'");
    f.lstBuffet_Click();
    addLine(f, "Cola", "1.5");
    using Cells = std::array<const char*, 5>;
    const Cells rows[] = {{"F0001", "Fried Rice", "3", "100", "300"},
                          {"F0002", "Soup", "1", "12.5", "12.5"},
                          {"B0001", "Cola", "1.5", "40.00", "60.00"}};
    ASSERT_EQ(f.flgBuffet->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(f.flgBuffet->item(r, c)->text(), QString::fromLatin1(rows[r][c])) << r << "," << c;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        f.flgBuffet_Click(r);
        EXPECT_EQ(f.txtQty->text(), QString::fromLatin1(rows[r][2]));
        EXPECT_EQ(f.txtUnPrice->text(), QString::fromLatin1(rows[r][3]));
        EXPECT_EQ(f.txtTotPrice->text(), QString::fromLatin1(rows[r][4]));
    }
}

// The search from the keys: Down in the parameter list chooses "Item Code",
// each key typed in the search box lists the buffets whose id begins with
// the text so far (the list filled while it is disabled); a text no id
// begins with empties the list and asks "Sorry record not found, continue
// ?.", whose Enter (Yes) leaves the focus in the search box.
TEST_F(BuffetMenus, TheSearchListsByEachKeyTypedAndAsksWhenNothingMatches)
{
    saveBuffet(database(), restaurant(), example());
    Buffet dinner = example();
    dinner.name = "Dinner";
    saveBuffet(database(), restaurant(), dinner);
    frmBuffetMenu& f = window();
    f.show();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    f.cboParameter->setFocus();
    buffetKey(Qt::Key_Down);
    ASSERT_EQ(f.cboParameter->currentText(), "Item Code");
    buffetClick(f.txtParameter);
    ASSERT_EQ(QApplication::focusWidget(), f.txtParameter);
    auto listed = [&] {
        QStringList out;
        for (int i = 0; i < f.lstBuffet->count(); ++i)
            out << f.lstBuffet->item(i)->text();
        return out;
    };
    buffetKeys("ZA00");
    EXPECT_EQ(listed(), (QStringList{"ZA002  Dinner", "ZA001  Lunch Buffet"}));
    EXPECT_FALSE(f.lstBuffet->isEnabled());
    buffetKeys("2");
    EXPECT_EQ(listed(), QStringList{"ZA002  Dinner"});
    prompts.clear();
    buffetKeys("7");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Sorry record not found, continue ?.");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::Yes);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.txtParameter);
}
