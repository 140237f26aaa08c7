// The typed boxes of the SPA's and the gift shop's order windows read whole
// through the one entry check, the desk as the table's column: an amount,
// a discount percentage and a quantity typed as "1,087", "12abc", "1e3",
// "108.7.1", "12.345" or "10%" is taken as the number it is, or refused
// naming its box with nothing written, never read by its leading digits.

#include "core/globals.h"
#include "support/billwatchedtest.h"
#include "core/helpers.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "giftshop/windows/frmgforder.h"
#include "spa/windows/frmspaorder.h"
#include "reportengine/report.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace hotel;

namespace {

const QString kNoNumber = QStringLiteral(" must be a number from 0 to 999999999999.99 ...!!!");
const QString kPoisa = QStringLiteral(" must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!");
// A percentage box refuses by its kind: from 0 to 100, to two places.
const QString kTypedPercent = QStringLiteral(" must be a number from 0 to 100, with at most 2 decimals ...!!!");

class TypedBoxes : public test::BillWatchedTest, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        BillWatchedTest::prepare();
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        // No service charge or VAT: each bill's payable is its one item, 1087.
        database().exec("UPDATE srt2 SET service = 0, tax = 0");
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')");
        database().exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) "
                        "VALUES('M01', 'Foot Massage', 1087, 'MASSAGE', 'SPA')");
        database().exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype) "
                        "VALUES('GS001', 'Brass Boat', 1087, 0, 'Others', 'GIFT SHOP')");
    }
    void TearDown() override
    {
        report::closePreviews();
        report::useReportDatabase(nullptr);
        BillWatchedTest::TearDown();
    }

    bool spa() const { return GetParam() == QLatin1String("spa"); }
    QString settledTable() const { return spa() ? QStringLiteral("billSPA") : QStringLiteral("billGF"); }

    // The desk's window with one item (quantity `qty`) on a new bill.
    DeskOrderWindow& ordered(const QString& qty = QStringLiteral("1"))
    {
        if (spa()) {
            frmSPAOrder& f = form<frmSPAOrder>();
            f.Form_Load();
            f.cmdNewtable_Click();
            f.txtTableNo->setText("101");
            f.txtTableNo_KeyPress();
            f.txtWaiterNo->setText("7");
            f.txtWaiterNo_LostFocus();
            f.txtPAX->setText("2");
            f.txtOrderTime->setCurrentText("10:30");
            f.txtItemCode->setText("M01");
            // Its name is no "SPA" item's: No to the not-found question keeps it.
            prompts.answer(ui::Answer::No);
            f.txtItemCode_LostFocus();
            f.txtOredrQty->setText(qty);
            f.txtOredrQty_LostFocus();
            f.txtOrderKotNo_LostFocus();
            return f;
        }
        windows::open(QStringLiteral("frmGFOrder"));
        auto* f = static_cast<frmGFOrder*>(forms::findInstance(typeid(frmGFOrder)));
        f->cmdNewtable_Click();
        f->txtTableNo->setText("W1");
        f->txtTableNo_KeyPress();
        f->txtTableNo_LostFocus();
        f->txtPAX->setText("7");
        f->txtPAX_LostFocus();
        const auto found = f->ListMenuTarvi->findItems("GS001", Qt::MatchEndsWith);
        if (!found.isEmpty()) {
            f->ListMenuTarvi->setCurrentItem(found[0]);
            f->ListMenuTarvi_DblClick();
        }
        f->txtOredrQty->setText(qty);
        f->txtOredrQty_LostFocus();
        f->txtOrderKotNo_LostFocus();
        return *f;
    }

    // The bill recalled, its discount box given `pct`, Ok and Process.
    void priced(DeskOrderWindow& w, const QString& pct = QStringLiteral("0"))
    {
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(spa() ? "101" : "W1");
        w.txtPrTableNo_KeyPress();
        discountBox(w)->setText(pct);
        w.cmdOk_Click();
        if (spa())
            static_cast<frmSPAOrder&>(w).cmdBillPrint_Click();
        else
            static_cast<frmGFOrder&>(w).cmdBillPrint_Click();
    }
    QLineEdit* discountBox(DeskOrderWindow& w) const
    {
        return spa() ? static_cast<frmSPAOrder&>(w).txtRoomDis : w.txtFoodDis;
    }
    QString discountName() const { return spa() ? QStringLiteral("Dis % SPA") : QStringLiteral("Discount %"); }
    // The gift shop's Amount is a typed box: every refusal of it names the
    // whole poisa (the SPA's is the program's, locked). Both desks' discount
    // percentages are typed boxes, to two places.
    bool typedAmount() const { return !spa(); }

    int count(const QString& sql) { return static_cast<int>(variantNumber(database().scalar(sql))); }
};

struct Typed {
    const char* text;
    const char* amountRefusal;   // the Amount box's refusal after the box's name; empty: taken
    const char* percentRefusal;  // the discount box's
};
const Typed kTyped[] = {
    {"1,087", "", "percent"},  // 1087: an amount, not a percentage
    {"12abc", "none", "percent"},
    {"1e3", "none", "percent"},
    {"108.7.1", "none", "percent"},
    {"12.345", "poisa", "percent"},  // a percentage has two places
    {"10%", "none", "giftshop"},  // the SPA's percentages read a sign after the figure, the gift shop's do not
};

}  // namespace

// The Amount box at Bill Receive (cash): "1,087" receives the whole 1087;
// anything else is refused, naming the box, and nothing is received.
TEST_P(TypedBoxes, TheAmountReceivedIsReadWholeOrRefusedNamingItsBox)
{
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.text);
        DeskOrderWindow& w = ordered();
        priced(w);
        ASSERT_EQ(w.txtAmount->text(), "1087");
        w.txtAmount->setText(QString::fromLatin1(t.text));
        w.cboPay->setCurrentIndex(w.cboPay->findText("Cash"));
        prompts.clear();
        w.cmdSave_Click();
        const QString refusal = QLatin1String(t.amountRefusal) == QLatin1String("none") ? (typedAmount() ? kPoisa : kNoNumber)
                                : QLatin1String(t.amountRefusal) == QLatin1String("poisa") ? kPoisa
                                                                                           : QString();
        if (refusal.isEmpty()) {
            EXPECT_EQ(database().scalarMoney(QStringLiteral("SELECT SUM(amount) FROM %1").arg(settledTable())),
                      Money::fromTaka(1087));
            for (const QString& t : {settledTable(), QStringLiteral("tblMoneyReceipt")})
                database().exec(QStringLiteral("DELETE FROM %1").arg(t));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Amount") + refusal});
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(settledTable())), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
        }
        forms::unloadAll();
    }
}

// The bill's discount percentage at Ok: a number from 0 to 100 read whole;
// "12abc" is no 12 %; "10%" is 10 % at the SPA only, whose form reads a sign
// after the figure.
TEST_P(TypedBoxes, TheDiscountPercentageIsReadWholeOrRefusedNamingItsBox)
{
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.text);
        DeskOrderWindow& w = ordered();
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(spa() ? "101" : "W1");
        w.txtPrTableNo_KeyPress();
        discountBox(w)->setText(QString::fromLatin1(t.text));
        prompts.clear();
        w.cmdOk_Click();
        const bool refused = QLatin1String(t.percentRefusal) == QLatin1String("giftshop") ? !spa()
                                                                                          : !QLatin1String(t.percentRefusal).isEmpty();
        if (!refused) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{discountName() + kTypedPercent});
            EXPECT_EQ(count(spa() ? "SELECT COUNT(*) FROM AllSPADiscount" : "SELECT COUNT(*) FROM AllDiscountGF"), 0);
        }
        forms::unloadAll();
        for (const char* t : {"salesSPA", "salesGF", "AllSPADiscount", "AllDiscountGF"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, TypedBoxes, ::testing::Values(QStringLiteral("spa"), QStringLiteral("giftshop")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The gift shop's quantity is read whole: "1e3" is no 1 and "12abc" no 12;
// the box is refused as the SPA's is ("Please Enter Number") and no line is
// written.
TEST_P(TypedBoxes, TheGiftShopsQuantityIsReadWholeOrRefusedNamingItsBox)
{
    if (spa())
        GTEST_SKIP() << "the SPA's line boxes are read whole by its own line check";
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.text);
        prompts.clear();
        ordered(QString::fromLatin1(t.text));
        const bool taken = QLatin1String(t.text) == QLatin1String("1,087") || QLatin1String(t.text) == QLatin1String("12.345");
        if (taken) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM salesGF"), 1) << prompts.texts().join(" | ").toStdString();
        } else {
            EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Please Enter Number")))
                << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM salesGF"), 0);
        }
        forms::unloadAll();
        database().exec("DELETE FROM salesGF");
    }
}

// Letters left in the Quantity ("CO") are refused when it is left, whatever
// the Rate holds, and the box emptied, as the form answers a quantity that is
// no number; an empty Quantity with no rate yet waits without a word.
TEST_P(TypedBoxes, LettersLeftInTheQuantityAreRefusedEvenBeforeARate)
{
    DeskOrderWindow& w = ordered();
    struct Case {
        const char* quantity;
        const char* rate;
        bool refused;
    };
    for (const Case& c : {Case{"", "", false}, Case{"CO", "", true}, Case{"CO", "1087", true}}) {
        SCOPED_TRACE(std::string(c.quantity) + " / " + c.rate);
        w.txtOrderRate->setText(QString::fromLatin1(c.rate));
        w.txtOredrQty->setText(QString::fromLatin1(c.quantity));
        prompts.clear();
        w.txtOredrQty_LostFocus();
        EXPECT_EQ(prompts.texts(), c.refused ? QStringList{"Please Enter Number"} : QStringList{});
        EXPECT_FALSE(entry::isMarkedRefused(w.txtOredrQty));
        EXPECT_EQ(w.txtOredrQty->text(), c.refused ? QString() : QString::fromLatin1(c.quantity));
        w.txtOredrQty->setText(QString());
    }
}

// The bill page's table box, edited after the print to a text that is no
// table of the desk with an open bill, is refused naming it by its caption;
// the bill received with the edited text still there stores the table and
// room its lines hold.
TEST_P(TypedBoxes, AnEditedTableIsRefusedAndTheBillKeepsItsOwnTable)
{
    DeskOrderWindow& w = ordered();
    priced(w);
    const QString table = spa() ? QStringLiteral("101") : QStringLiteral("W1");
    const QString lines = spa() ? QStringLiteral("salesSPA") : QStringLiteral("salesGF");
    const RecordSet own = database().query(QStringLiteral("SELECT MIN(tableno) AS t, MIN(roomno) AS r FROM %1").arg(lines));
    ASSERT_EQ(own.text("t"), table);
    w.txtPrTableNo->setText(table + QStringLiteral("Cre"));
    w.txtRoomNo->setText(QStringLiteral("999"));
    prompts.clear();
    w.txtPrTableNo_LostFocus();
    const QString caption = spa() ? QStringLiteral("Room / Order No.") : QStringLiteral("Room No.");
    EXPECT_EQ(prompts.texts(), QStringList{caption + " \"" + table + "Cre\" is not a table of this desk ...!!!"});
    EXPECT_TRUE(entry::isMarkedRefused(w.txtPrTableNo));
    w.txtPrTableNo->setText(table.toLower());
    prompts.clear();
    w.txtPrTableNo_LostFocus();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();

    w.txtPrTableNo->setText(table + QStringLiteral("Cre"));
    w.cboPay->setCurrentIndex(w.cboPay->findText("Cash"));
    w.cmdSave_Click();
    const RecordSet row =
        database().query(QStringLiteral("SELECT tableno AS t, Roomno AS r FROM %1").arg(settledTable()));
    ASSERT_EQ(row.rowCount(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(row.text("t"), table);
    EXPECT_EQ(row.integer("r"), own.integer("r"));
}

// The guest label of a room transfer follows the charge-to as it is typed,
// where the desk's charge-to is typed (the SPA's): the guest of the room
// picked, nothing once the box holds a room not in house ("20"), and
// nothing when that room is refused and the box emptied.
TEST_P(TypedBoxes, TheChargeToGuestLabelFollowsTheRoomTyped)
{
    if (!spa())
        GTEST_SKIP() << "the gift shop's charge-to is picked, never typed";
    test::addRoom(database(), {.no = 106});
    test::addStay(database(), {.room = 106, .last = "KHAN", .first = "ARIF"});
    DeskOrderWindow& w = ordered();
    priced(w);
    w.cboPay->setCurrentIndex(w.cboPay->findText("Room Transfer"));
    ASSERT_GE(w.cboPay->currentIndex(), 0);
    w.cboPay_LostFocus();
    ASSERT_FALSE(w.cbocharge->isHidden());
    w.cbocharge->setCurrentIndex(w.cbocharge->findText("106"));
    ASSERT_EQ(w.cbocharge->currentText(), "106");
    w.cbocharge_Click();
    EXPECT_TRUE(w.lblgName->text().contains("ARIF")) << w.lblgName->text().toStdString();
    ASSERT_NE(w.cbocharge->lineEdit(), nullptr);
    w.cbocharge->lineEdit()->clear();
    for (QChar ch : QStringLiteral("20"))
        QTest::keyClick(w.cbocharge->lineEdit(), ch.toLatin1());
    EXPECT_EQ(w.cbocharge->currentText(), "20");
    EXPECT_EQ(w.lblgName->text(), "");
    prompts.clear();
    w.cbocharge_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"This Room no. is not Exsist or Checked Out."});
    EXPECT_EQ(w.cbocharge->currentText(), "");
    EXPECT_EQ(w.lblgName->text(), "");
}
