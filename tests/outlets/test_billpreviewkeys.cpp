// The bill preview of fine dining, the bar and the bakery as a cashier drives it with
// the keyboard and the mouse: the bill recalled with Enter, its discounts
// typed and Processed, the rates taken with "Don't Add", "&Ser." and
// "&VAT", and "&Bill Preview" answered in the pay-mode dialog. Each desk a
// row; the figures worked by hand for each, the header row, the discount
// row, the order lines and the audit row read whole. Fine dining's own
// discount amount and diner's room; and the two "&Refresh" buttons of every
// desk's order window.

#include "orderfixture.h"

#include <algorithm>

#include "outlets/windows/frmrestppaymode.h"
#include "desktop/reportlaunch.h"
#include "outlets/outletkeys.h"
#include "support/auditrows.h"
#include "support/billtabruns.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace hotel;
using namespace hotel::outlets;

namespace {

// A stored value as text, NULL told apart from an empty text.
QString storedText(const RecordSet& rs, const char* column, bool isMoney)
{
    if (rs.isNull(column))
        return QStringLiteral("NULL");
    return isMoney ? rs.money(column).toString() : rs.text(column);
}

QString focusName()
{
    const QWidget* at = QApplication::focusWidget();
    return at ? at->objectName() : QStringLiteral("none");
}

// Where a window's keyboard is (a preview window may be in front of it).
QString focusIn(const QWidget& w)
{
    const QWidget* at = w.focusWidget();
    return at ? at->objectName() : QStringLiteral("none");
}

// A box emptied and typed into as the cashier does.
void retype(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void clickOn(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
}

// An option button is clicked on its round mark.
void clickOption(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QApplication::processEvents();
}

}  // namespace

class PreviewByKeys : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    const Outlet& outlet() const { return hotel::test::outletOf(GetParam()); }

    OrderWindow& window()
    {
        windows::open(outlet().orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(outlet())));
        if (!w)
            throw std::logic_error("the outlet's order window did not open");
        QWidget* top = w->window();
        top->show();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        w->Pesk->setCurrentIndex(1);
        QApplication::processEvents();
        return *w;
    }

    // A table's bill: two dishes (1000) and two juices (300), on ticket 12.
    qint64 orderTable(const QString& table = QStringLiteral("5"))
    {
        qint64 bill = 0;
        for (const auto& [code, qty, price] : std::vector<std::tuple<QString, QString, QString>>{
                 {"F0001", "1", "600"}, {"F0002", "1", "400"}, {"B0001", "2", "150"}}) {
            OrderLine l = line(table, code, qty, price, bill, outlet().orderTypes.value(0));
            const OrderLineResult r = saveOrderLine(database(), outlet(), l, clerk());
            EXPECT_EQ(r.kind, OrderLineResult::Saved) << code.toStdString();
            bill = r.bill;
        }
        return bill;
    }

    // The table recalled with Enter, food 10 %, beverage 5 %, tips 50, and
    // Process pressed with the space bar (a question answered as Enter does).
    void recallAndProcess(OrderWindow& w, const QString& table = QStringLiteral("5"))
    {
        retype(w.txtPrTableNo, table);
        QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
        QApplication::processEvents();
        retype(w.txtFoodDis, "10");
        retype(w.txtBeverageDis, "5");
        retype(w.txtTips, "50");
        QTest::keyClick(w.txtTips, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(focusName(), "cmdOk");
        QTest::keyClick(w.cmdOk, Qt::Key_Space);
        QApplication::processEvents();
    }

    // "Don't Add", then the two rates typed and taken with Enter and the space
    // bar; where "Don't Add" hands the cursor to "&Process" and "&Ser." to
    // "&VAT" (the main restaurant), the cashier clicks into the rate's box.
    void takeRates(OrderWindow& w, const QString& service, const QString& vat)
    {
        const auto& tab = outlet().billTab;
        clickOn(w.cmdBillPrintDont);
        EXPECT_EQ(focusName(), tab.dontAddToProcess ? "cmdOk" : "txtService");
        EXPECT_EQ(w.txtService->text(), "0");
        EXPECT_EQ(w.txtVAT->text(), "0");
        if (tab.dontAddToProcess)
            QTest::mouseClick(w.txtService, Qt::LeftButton);
        retype(w.txtService, service);
        QTest::keyClick(w.txtService, Qt::Key_Return);
        EXPECT_EQ(focusName(), "cmdService");
        QTest::keyClick(w.cmdService, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(focusName(), tab.serviceToVatButton ? "cmdVAT" : "txtVAT");
        if (tab.serviceToVatButton)
            QTest::mouseClick(w.txtVAT, Qt::LeftButton);
        retype(w.txtVAT, vat);
        QTest::keyClick(w.txtVAT, Qt::Key_Return);
        EXPECT_EQ(focusName(), "cmdVAT");
        QTest::keyClick(w.cmdVAT, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(focusName(), "cmdBillPrint");
    }

    // The windows closed, the order window opened afresh, the table's bill
    // recalled and processed, and both rates taken at 10 %.
    OrderWindow& previewKeysAfreshAtTenAndTen(const QString& table)
    {
        forms::unloadAll();
        QApplication::processEvents();
        OrderWindow& w = window();
        recallAndProcess(w, table);
        takeRates(w, "10", "10");
        return w;
    }

    // The preview (or the print) answered in the pay-mode dialog: the
    // options clicked, then "&Ok" or "&Close". The dialog's question comes back.
    QString preview(OrderWindow& w, QPushButton* button, const std::vector<const char*>& clicks, bool ok)
    {
        QString question;
        prompts.onDialog([&](QDialog& d) {
            auto& p = dynamic_cast<frmRestpPaymode&>(d);
            d.show();
            QApplication::processEvents();
            question = p.msgBox->text();
            // 3500 twips from the screen's left, 2500 from its top.
            EXPECT_EQ(d.pos(), QPoint(233, 166));
            EXPECT_TRUE(p.Option4->isChecked()) << "the dialog opens on the guest bill";
            for (const char* name : clicks)
                clickOption(p.findChild<QRadioButton*>(QString::fromLatin1(name)));
            clickOn(ok ? p.cmdOk : p.cmdClose);
            return d.result();
        });
        clickOn(button);
        return question;
    }

    // The message boxes shown (the dialogs left out).
    QStringList messages() const
    {
        QStringList out;
        for (const auto& x : prompts.shown())
            if (x.kind == QLatin1String("message"))
                out << x.text;
        return out;
    }

    QStringList headerRow(qint64 bill)
    {
        struct Col {
            const char* name;
            bool isMoney;
        };
        const Col cols[] = {{"tableno", false}, {"kotno", false}, {"drate", true}, {"damount", true},
                            {"totalcost", true}, {"gtotal", true}, {"service", true}, {"tax", true},
                            {"stotal", true}, {"ttotal", true}, {"serp", false}, {"taxp", false},
                            {"waiterno", false}, {"time", false}, {"roomno", false}, {"userid", false},
                            {"kotmain", false}, {"gName", false}, {"Promotion", true}, {"NewRoom", false},
                            {"Company", false}, {"fldAdvanceId", false}, {"fldAdvPayment", true},
                            {"fldPrint", false}, {"PAX", false}};
        QStringList names;
        for (const Col& c : cols)
            names << QString::fromLatin1(c.name);
        const RecordSet rs = database().query(
            QStringLiteral("SELECT date, %1 FROM %2 WHERE kotno = ?").arg(names.join(", "), outlet().bills.headerTable),
            {bill});
        if (rs.isEmpty())
            return {QStringLiteral("no header row")};
        QStringList out{QStringLiteral("date=") + rs.date("date").toString(Qt::ISODate)};
        for (const Col& c : cols)
            out << QStringLiteral("%1=%2").arg(QString::fromLatin1(c.name), storedText(rs, c.name, c.isMoney));
        return out;
    }

    QStringList discountRow(qint64 bill)
    {
        RecordSet rs = database().query(
            QStringLiteral("SELECT kotno, Food, Beverage, Tips, Promotion FROM %1 WHERE kotno = ?")
                .arg(outlet().bills.discountTable),
            {bill});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << QStringList{storedText(rs, "kotno", false), storedText(rs, "Food", true),
                               storedText(rs, "Beverage", true), storedText(rs, "Tips", true),
                               storedText(rs, "Promotion", true)}
                       .join(", ");
        return out;
    }

    // Each order line: item, discount percent, discount amount, printuser, roomno, billprint.
    QStringList lineRows(qint64 bill)
    {
        RecordSet rs = database().query(
            QStringLiteral("SELECT itemcode, discount, disAmt, printuser, roomno, billprint FROM %1 "
                           "WHERE kotno = ? ORDER BY itemcode")
                .arg(outlet().orders.linesTable),
            {bill});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << QStringList{rs.text("itemcode"), storedText(rs, "discount", true), storedText(rs, "disAmt", true),
                               storedText(rs, "printuser", false), storedText(rs, "roomno", false),
                               storedText(rs, "billprint", false)}
                       .join(", ");
        return out;
    }
};

// 1000 of food at 10 % and 300 of juice at 5 %: discounts 100 and 15, net
// 1185 of 1300, discount rate 8.846… shown 8.85. Fine dining and the bakery,
// in whole Taka: service 10 % of 1185 = 118.5, 119; VAT 15 % of 1304 =
// 195.6, 196; payable 1500. The bar, to the poisa: service 118.50; VAT 10 % of 1303.50 =
// 130.35; payable 1433.85.
TEST_P(PreviewByKeys, APreviewStoresTheHeaderTheLinesDiscountsAndTheAuditRowAsPriced)
{
    struct Row {
        const char* outlet;
        const char* vat;
        bool asksForRoom;
        const char* service, *tax, *stotal, *ttotal, *shown;
        const char* serviceFormula, *vatFormula;  // as the bill prints them
        const char* title;
        const char* foodTotal;  // the food total as the tab and the audit row show it
        const char* challan;    // forChallanNo: the window took no bill number
    };
    const Row rows[] = {
        {"finedining", "15", true, "119", "196", "1304", "1500", "1500", "119", "196", "Velmor Bill", "1000",
         "Challan #"},
        {"bar", "10", false, "118.5", "130.35", "1303.5", "1433.85", "1433.85", "118.50", "130.35", "Bar Bill", "1000",
         "Challan #"},
        {"bakery", "15", true, "119", "196", "1304", "1500", "1500", "119", "196", "Bakery Bill", "1000", "Challan #"},
        // VAT 15 % of 1303.50 = 195.525, to the poisa away from zero.
        {"restaurant", "15", true, "118.5", "195.53", "1303.5", "1499.03", "1499.03", "118.50", "195.53",
         "Restaurant Guest Bill", "1000", "Challan # "},
    };
    const Row* row = test::rowOfOutlet(rows, GetParam());
    ASSERT_NE(row, nullptr) << "no row for the desk " << GetParam().toStdString();
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    prompts.clear();
    recallAndProcess(w);

    // Process: the discount row, and the room question where the desk's
    // Process offers the diner's room (No, its default, sends the cashier to
    // the guest name). Every desk shows the room list; the bar's Process
    // leaves it disabled as the recall of a bill never previewed left it.
    EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
    EXPECT_FALSE(w.cboRoomNo->isHidden());
    EXPECT_EQ(w.cboRoomNo->isEnabled(), row->asksForRoom);
    if (row->asksForRoom) {
        ASSERT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
        const auto& q = prompts.shown().at(0);
        EXPECT_EQ(q.text, "Do you like to select a room ? ");
        EXPECT_EQ(q.title, "Message");
        EXPECT_EQ(q.icon, ui::Icon::Question);
        EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(q.defaultButton, ui::Answer::No);
    } else {
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    }
    EXPECT_EQ(focusName(), "txtGuestName");
    EXPECT_FALSE(w.cmdOk->isEnabled());
    for (QWidget* b : std::initializer_list<QWidget*>{w.cmdpreview, w.cmdBillPrint, w.cmdBillPrintDont})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    takeRates(w, "10", QString::fromLatin1(row->vat));
    const QString discountShown = w.txtDiscount->text();
    const QString roomShown = w.txtRoomNo->text();
    prompts.clear();
    const QString question = preview(w, w.cmdpreview, {}, true);
    EXPECT_EQ(question, "Do you like to print the bill  ?");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();

    // The tab after the preview.
    EXPECT_EQ(w.txtTotalPrice->text(), row->foodTotal);
    EXPECT_EQ(w.txtnet->text(), row->shown);
    EXPECT_EQ(w.txtAmount->text(), row->shown);
    EXPECT_EQ(w.txtDisamount->text(), "115");
    // The rate the preview worked out, which the settled row takes.
    EXPECT_EQ(w.txtDiscount->text(), "8.85");
    EXPECT_FALSE(w.cmdpreview->isEnabled());
    for (QWidget* b : std::initializer_list<QWidget*>{w.cmdAdvance, w.cboPay, w.cmdBillPrint})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(focusIn(w), "cmdBillPrint");

    // The header row, whole.
    EXPECT_EQ(headerRow(bill),
              (QStringList{"date=2024-03-30", "tableno=5", QStringLiteral("kotno=%1").arg(bill), "drate=8.85",
                           "damount=115", "totalcost=1185", "gtotal=1300", QStringLiteral("service=%1").arg(row->service),
                           QStringLiteral("tax=%1").arg(row->tax), QStringLiteral("stotal=%1").arg(row->stotal),
                           QStringLiteral("ttotal=%1").arg(row->ttotal), "serp=10",
                           QStringLiteral("taxp=%1").arg(row->vat), "waiterno=RAHIM",
                           QStringLiteral("time=%1").arg(outlet().orderTypes.value(0)), "roomno=0", "userid=CASHIER",
                           "kotmain=12", "gName=", "Promotion=0", "NewRoom=0", "Company=", "fldAdvanceId=0",
                           "fldAdvPayment=0", "fldPrint=0", "PAX=2"}));
    // The lines: their own percent and amount; the preview marks none printed.
    EXPECT_EQ(lineRows(bill), (QStringList{"B0001, 5, 15, CASHIER, 0, N", "F0001, 10, 60, CASHIER, 0, N",
                                           "F0002, 10, 40, CASHIER, 0, N"}));
    EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
    EXPECT_EQ(test::auditRowsOf(database(), "Rest. Bill Preview"),
              QStringList{QStringLiteral("Rest. Bill Preview | T/R No.: 5, Room: %1, Person: 2, Dis.: %2 % , "
                                         "Add Govt. VAT | %3, Bill No.: %4, Net Amount: %5 Tk.")
                              .arg(roomShown, discountShown, outlet().orderTypes.value(0))
                              .arg(bill)
                              .arg(row->foodTotal)});
    // The formulas the preview passed.
    const auto& f = report::lastRequest().formulas;
    EXPECT_EQ(report::formulaValue(f, "forRestaurentName"), row->title);
    EXPECT_EQ(report::formulaValue(f, "forGuestName"), "");
    EXPECT_EQ(report::formulaValue(f, "forRoomService"), "0");
    EXPECT_EQ(report::formulaValue(f, "forPromotion"), "0");
    EXPECT_EQ(report::formulaValue(f, "forCompany"), "");
    for (const char* buffet : {"forBuffetMenu", "forUPrc", "forQty", "forTotPrc"})
        EXPECT_EQ(report::formulaValue(f, buffet), "") << buffet;
    EXPECT_EQ(report::formulaValue(f, "forTotal"), "1185");
    EXPECT_EQ(report::formulaValue(f, "forDiscount"), "115");
    EXPECT_EQ(report::formulaValue(f, "forServiceCharge"), "10");
    EXPECT_EQ(report::formulaValue(f, "forVat"), row->vat);
    EXPECT_EQ(report::formulaValue(f, "forKotMain"), "12");
    EXPECT_EQ(report::formulaValue(f, "forTotalServiceCharge"), row->serviceFormula);
    EXPECT_EQ(report::formulaValue(f, "forGovtTax"), row->vatFormula);
    EXPECT_EQ(report::formulaValue(f, "forPayMode"), "");
    EXPECT_EQ(report::formulaValue(f, "forRoomNo"), "");
    EXPECT_EQ(report::formulaValue(f, "forChallanNo"), row->challan);
}

// The dialog's choices, each on its own bill (tables 5 to 10), priced at
// service 10 % and VAT 10 %. A complimentary or house-use bill carries no
// service charge or VAT: net 1185, payable 1185. Staff sales' 50 % food
// discount: 500 and 15 off, net 785 of 1300, rate 39.615… shown 39.62;
// service 78.5 (fine dining and the bakery 79), VAT 10 % of 863.5 = 86.35
// (in whole Taka 86.4, 86); payable 949.85 (in whole Taka 950). Close writes nothing and
// gives Process back, the "50" of a staff-sales click left in its box.
TEST_P(PreviewByKeys, EachChoiceOfThePayModeDialogPricesAndNamesTheBillAsHandPriced)
{
    struct Case {
        const char* name;
        const char* table;
        std::vector<const char*> clicks;
        bool ok;
        const char* payMode;  // forPayMode
        const char* serp, *taxp;
        const char* food;     // the discount row's Food and the food box after
        const char* drate, *totalcost;
        const char* fdService, *fdTax, *fdTotal;   // fine dining
        const char* barService, *barTax, *barTotal; // the bar
        const char* barShown;                       // its payable as the tab shows it
    };
    const Case cases[] = {
        {"Complementary", "5", {"Option1"}, true, "Complementary", "0", "0", "10", "8.85", "1185", "0", "0", "1185", "0",
         "0", "1185", "1185.00"},
        {"House Use", "6", {"Option2"}, true, "House Use", "0", "0", "10", "8.85", "1185", "0", "0", "1185", "0", "0",
         "1185", "1185.00"},
        {"Entertainment", "7", {"Option3"}, true, "Entertainment", "10", "10", "10", "8.85", "1185", "119", "130", "1434",
         "118.5", "130.35", "1433.85", "1433.85"},
        {"Staff Sales", "8", {"Option5"}, true, "Staff Sales", "10", "10", "50", "39.62", "785", "79", "86", "950", "78.5",
         "86.35", "949.85", "949.85"},
        {"Staff Sales, then Guest Bill", "9", {"Option5", "Option4"}, true, "", "10", "10", "50", "39.62", "785", "79",
         "86", "950", "78.5", "86.35", "949.85", "949.85"},
        {"Staff Sales, then Close", "10", {"Option5"}, false, nullptr, nullptr, nullptr, "50", nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    // Fine dining and the bakery price in whole Taka, the bar and the main restaurant to the poisa.
    const bool fd = outlet().bills.decimals == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 bill = orderTable(QString::fromLatin1(c.table));
        OrderWindow& w = previewKeysAfreshAtTenAndTen(QString::fromLatin1(c.table));
        prompts.clear();
        preview(w, w.cmdpreview, c.clicks, c.ok);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(w.txtFoodDis->text(), c.food);
        if (!c.ok) {
            EXPECT_EQ(headerRow(bill), QStringList{"no header row"});
            EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE ?"),
                            {QStringLiteral("%Bill No.: %1,%").arg(bill)}),
                      0);
            EXPECT_TRUE(w.cmdOk->isEnabled());
            EXPECT_EQ(focusIn(w), "cmdOk");
            continue;
        }
        const QString service = QString::fromLatin1(fd ? c.fdService : c.barService);
        const QString tax = QString::fromLatin1(fd ? c.fdTax : c.barTax);
        const QString total = QString::fromLatin1(fd ? c.fdTotal : c.barTotal);
        const Money net = *Money::parse(QString::fromLatin1(c.totalcost));
        const QString stotal = (net + *Money::parse(service)).toString();
        const QStringList header = headerRow(bill);
        const QStringList wanted{QStringLiteral("drate=%1").arg(c.drate),
                                 QStringLiteral("totalcost=%1").arg(c.totalcost),
                                 QStringLiteral("service=%1").arg(service),
                                 QStringLiteral("tax=%1").arg(tax),
                                 QStringLiteral("stotal=%1").arg(stotal),
                                 QStringLiteral("ttotal=%1").arg(total),
                                 QStringLiteral("serp=%1").arg(c.serp),
                                 QStringLiteral("taxp=%1").arg(c.taxp),
                                 "fldPrint=0"};
        for (const QString& x : wanted)
            EXPECT_TRUE(header.contains(x)) << x.toStdString() << " in " << header.join(" ").toStdString();
        EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, %2, 5, 50, 0").arg(bill).arg(c.food)});
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), c.payMode);
        EXPECT_EQ(w.txtnet->text(), fd ? total : QString::fromLatin1(c.barShown));
        const QString foodAmt = QString::fromLatin1(c.food) == QLatin1String("50") ? "300" : "60";
        const QString foodAmt2 = QString::fromLatin1(c.food) == QLatin1String("50") ? "200" : "40";
        EXPECT_EQ(lineRows(bill),
                  (QStringList{"B0001, 5, 15, CASHIER, 0, N", QStringLiteral("F0001, %1, %2, CASHIER, 0, N").arg(c.food, foodAmt),
                               QStringLiteral("F0002, %1, %2, CASHIER, 0, N").arg(c.food, foodAmt2)}));
    }
}

// A complimentary preview takes the service charge and VAT off the bill
// and they stay off: the print that follows as a guest bill, and a preview
// after the print (Process given back by Enter in the food box), price the
// bill at 0 % as well. The print marks the header printed and the lines;
// the preview after it marks the header unprinted again and keeps the date
// and covers first stored, the covers typed since not taken.
TEST_P(PreviewByKeys, AComplimentaryPreviewKeepsTheChargesOffAndAPreviewAfterThePrintUnmarksTheHeader)
{
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    recallAndProcess(w);
    takeRates(w, "10", "10");
    preview(w, w.cmdpreview, {"Option1"}, true);
    const auto field = [&](const QString& name) {
        for (const QString& x : headerRow(bill))
            if (x.startsWith(name + QLatin1Char('=')))
                return x.mid(name.size() + 1);
        return QStringLiteral("absent");
    };
    EXPECT_EQ(field("serp"), "0");
    EXPECT_EQ(field("fldPrint"), "0");

    EXPECT_EQ(focusIn(w), "cmdBillPrint");
    preview(w, w.cmdBillPrint, {}, true);
    // The print goes to the printer and hands the bill to its settlement:
    // the pay mode next, the advance open, the print shut.
    EXPECT_EQ(report::lastRequest().destination, report::Destination::Printer);
    EXPECT_EQ(focusIn(w), "cboPay");
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cmdAdvance->isEnabled());
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_EQ(field("fldPrint"), "1");
    EXPECT_EQ(field("serp"), "0");
    EXPECT_EQ(field("taxp"), "0");
    EXPECT_EQ(field("ttotal"), "1185");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND billprint = 'Y'")
                        .arg(outlet().orders.linesTable),
                    {bill}),
              3);

    if (w.txtPrPAX->isEnabled())
        retype(w.txtPrPAX, "4");
    w.txtFoodDis->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.txtFoodDis, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(focusIn(w), "cmdOk");
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_TRUE(w.cmdpreview->isEnabled());
    preview(w, w.cmdpreview, {}, true);
    EXPECT_EQ(field("fldPrint"), "0");
    EXPECT_EQ(field("serp"), "0");
    EXPECT_EQ(field("ttotal"), "1185");
    EXPECT_EQ(field("PAX"), "2");
    EXPECT_EQ(field("date"), "2024-03-30");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {bill}), 1);
    EXPECT_EQ(test::auditRowsOf(database(), "Rest. Bill Preview").size(), 3);
}

// The beverage percent retyped after Process (5 to 8) and the bill
// previewed at once: the bill, its header, its discount row and its lines
// all take the 8 %, so that what the lines record is what the header sums.
// Juice 300 at 8 %: 24 off; net 900 + 276 = 1176. At 10 % and 10 %, fine
// dining: service 117.6, 118; VAT 10 % of 1294 = 129.4, 129; payable 1423.
// The bar and the main restaurant: service 117.60; VAT 10 % of 1293.60 =
// 129.36; payable 1422.96.
TEST_P(PreviewByKeys, ABeveragePercentRetypedAfterProcessPricesTheHeaderAndTheLinesAlike)
{
    // Fine dining and the bakery price in whole Taka, the bar and the main restaurant to the poisa.
    const bool fd = outlet().bills.decimals == 0;
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    recallAndProcess(w);
    takeRates(w, "10", "10");
    retype(w.txtBeverageDis, "8");
    QTest::keyClick(w.txtBeverageDis, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(w.cmdpreview->isEnabled());
    preview(w, w.cmdpreview, {}, true);
    const QStringList header = headerRow(bill);
    for (const QString& x : {QStringLiteral("totalcost=1176"), QStringLiteral("damount=124"),
                             fd ? QStringLiteral("service=118") : QStringLiteral("service=117.6"),
                             fd ? QStringLiteral("tax=129") : QStringLiteral("tax=129.36"),
                             fd ? QStringLiteral("ttotal=1423") : QStringLiteral("ttotal=1422.96")})
        EXPECT_TRUE(header.contains(x)) << x.toStdString() << " in " << header.join(" ").toStdString();
    EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 8, 50, 0").arg(bill)});
    EXPECT_EQ(lineRows(bill), (QStringList{"B0001, 8, 24, CASHIER, 0, N", "F0001, 10, 60, CASHIER, 0, N",
                                           "F0002, 10, 40, CASHIER, 0, N"}));
}

// The KOT list of a bill on tickets 9 and 12 with a line of ticket 3
// cancelled: every ticket of the bill's lines, the cancelled one's too, in
// ascending order of their text, in the header and on the bill.
TEST_P(PreviewByKeys, TheKotListNamesEveryTicketOfTheBillCancelledLinesIncluded)
{
    qint64 bill = 0;
    for (const auto& [code, kot] : std::vector<std::pair<QString, QString>>{
             {"F0001", "9"}, {"F0002", "12"}, {"B0001", "3"}}) {
        OrderLine l = line("5", code, "1", "100", bill, outlet().orderTypes.value(0));
        l.kotNo = kot;
        const OrderLineResult r = saveOrderLine(database(), outlet(), l, clerk());
        ASSERT_EQ(r.kind, OrderLineResult::Saved) << code.toStdString();
        bill = r.bill;
    }
    database().exec(QStringLiteral("UPDATE %1 SET cancel = 'Y', Flug = 3 WHERE kotno = ? AND itemcode = 'B0001'")
                        .arg(outlet().orders.linesTable),
                    {bill});
    OrderWindow& w = window();
    recallAndProcess(w);
    preview(w, w.cmdpreview, {}, true);
    EXPECT_TRUE(headerRow(bill).contains("kotmain=12,3,9")) << headerRow(bill).join(" ").toStdString();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forKotMain"), "12,3,9");
    EXPECT_TRUE(headerRow(bill).contains("gtotal=200")) << "the cancelled line is not billed";
}

// The discount boxes as typed, previewed: food 12.5 % stores 12.5, 125 off
// the food (75 and 50 on its lines), 15 off the juice, 140 of 1300 a rate of
// 10.769…, 10.77. Both boxes emptied or 0: no discount, the rate 0 and the
// discount amount box "0".
TEST_P(PreviewByKeys, TheDiscountBoxesAreStoredAndPricedAsTyped)
{
    struct Case {
        const char* table;
        const char* food, *beverage;
        const char* row;  // Food, Beverage of the discount row
        const char* drate, *damount, *disamountShown, *totalcost;
        QStringList lines;
    };
    const Case cases[] = {
        {"5", "12.5", "5", "12.5, 5", "10.77", "140", "140", "1160",
         {"B0001, 5, 15, CASHIER, 0, N", "F0001, 12.5, 75, CASHIER, 0, N", "F0002, 12.5, 50, CASHIER, 0, N"}},
        {"6", "", "0", "0, 0", "0", "0", "0", "1300",
         {"B0001, 0, 0, CASHIER, 0, N", "F0001, 0, 0, CASHIER, 0, N", "F0002, 0, 0, CASHIER, 0, N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        const qint64 bill = orderTable(QString::fromLatin1(c.table));
        forms::unloadAll();
        QApplication::processEvents();
        OrderWindow& w = window();
        recallAndProcess(w, QString::fromLatin1(c.table));
        retype(w.txtFoodDis, QString::fromLatin1(c.food));
        retype(w.txtBeverageDis, QString::fromLatin1(c.beverage));
        QTest::keyClick(w.txtBeverageDis, Qt::Key_Return);
        QTest::keyClick(w.cmdOk, Qt::Key_Space);
        QApplication::processEvents();
        prompts.clear();
        preview(w, w.cmdpreview, {}, true);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, %2, 50, 0").arg(bill).arg(c.row)});
        const QStringList header = headerRow(bill);
        for (const QString& x : {QStringLiteral("drate=%1").arg(c.drate), QStringLiteral("damount=%1").arg(c.damount),
                                 QStringLiteral("totalcost=%1").arg(c.totalcost)})
            EXPECT_TRUE(header.contains(x)) << x.toStdString() << " in " << header.join(" ").toStdString();
        EXPECT_EQ(w.txtDisamount->text(), c.disamountShown);
        EXPECT_EQ(lineRows(bill), c.lines);
    }
}

// Process on a bill tab with no bill: "Enter the table No...!!!" (title
// "Warning"), nothing written.
// The guest name and company typed with blanks around them go into the
// header without them; what the boxes show is left as typed.
TEST_P(PreviewByKeys, TheTypedGuestNameAndCompanyAreStoredWithoutTheirOuterBlanks)
{
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    recallAndProcess(w);
    ASSERT_EQ(focusName(), "txtGuestName");
    QTest::keyClicks(w.txtGuestName, "  MR. O'HARA  ");
    ASSERT_TRUE(w.cboCompany->isEditable());
    w.cboCompany->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(w.cboCompany, "  ACME LTD ");
    takeRates(w, "10", "10");
    prompts.clear();
    preview(w, w.cmdpreview, {}, true);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const QStringList header = headerRow(bill);
    EXPECT_TRUE(header.contains("gName=MR. O'HARA")) << header.join(" | ").toStdString();
    EXPECT_TRUE(header.contains("Company=ACME LTD")) << header.join(" | ").toStdString();
    EXPECT_EQ(w.txtGuestName->text(), "  MR. O'HARA  ");
}

TEST_P(PreviewByKeys, ProcessWithNoBillSaysSoAndWritesNothing)
{
    orderTable();
    OrderWindow& w = window();
    ASSERT_TRUE(w.txtPrBillno->text().isEmpty());
    ASSERT_TRUE(w.cmdOk->isEnabled());
    prompts.clear();
    clickOn(w.cmdOk);
    ASSERT_EQ(messages(), QStringList{"Enter the table No...!!!"});
    EXPECT_EQ(prompts.shown().last().title, "Warning");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(outlet().bills.discountTable)), 0);
    EXPECT_FALSE(w.cmdpreview->isEnabled());
}

// The pay-mode dialog from its keys alone. It opens with the keyboard on
// the guest bill it shows chosen, so the arrow keys walk the choices from
// there, each chosen as it is reached (Staff Sales' "50" in the food box at
// once); Enter on a choice presses nothing (the dialog has no default
// button), Enter on Ok reached by Tab and Alt+O confirm, Esc, Alt+C and
// closing its frame decline: nothing stored, Process given back, the "50"
// left in its box.
class PayModeDialogByKeys : public PreviewByKeys {};

TEST_P(PayModeDialogByKeys, ThePayModeDialogIsAnsweredByItsKeys)
{
    enum Leave { Enter, AltO, AltC, Escape, Frame };
    struct Case {
        const char* name;
        const char* table;
        std::vector<Qt::Key> arrows;
        Leave leave;
        const char* chosen;  // the option checked when the dialog is left
        const char* payMode; // forPayMode; nullptr when declined
        const char* food;    // the food box after, and the stored Food when confirmed
        const char* serp;
    };
    const Case cases[] = {
        {"Enter at once, Tab to Ok, Enter", "5", {}, Enter, "Option4", "", "10", "10"},
        {"down to Staff Sales, Enter, Tab to Ok, Enter", "6", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, Enter, "Option5",
         "Staff Sales", "50", "10"},
        {"Staff Sales, up to House Use, Alt+O", "7",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, AltO, "Option2", "House Use",
         "50", "0"},
        {"down to Complementary, Enter, Tab to Ok, Enter", "8", {Qt::Key_Down}, Enter, "Option1", "Complementary", "10", "0"},
        // Closed by its frame right after a confirmed dialog: declined all the same.
        {"its frame closed", "11", {}, Frame, "Option4", nullptr, "10", nullptr},
        {"Staff Sales, Esc", "9", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, Escape, "Option5", nullptr,
         "50", nullptr},
        {"Entertainment, Alt+C", "10", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, AltC, "Option3", nullptr, "10", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 bill = orderTable(QString::fromLatin1(c.table));
        OrderWindow& w = previewKeysAfreshAtTenAndTen(QString::fromLatin1(c.table));
        prompts.clear();
        QString checked;
        prompts.onDialog([&](QDialog& d) {
            auto& p = dynamic_cast<frmRestpPaymode&>(d);
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QApplication::processEvents();
            EXPECT_EQ(focusName(), "Option4") << "the keyboard starts on the choice shown";
            for (Qt::Key k : c.arrows) {
                QTest::keyClick(QApplication::focusWidget(), k);
                QApplication::processEvents();
            }
            for (QRadioButton* o : {p.Option1, p.Option2, p.Option3, p.Option4, p.Option5})
                if (o->isChecked())
                    checked = o->objectName();
            switch (c.leave) {
            case Enter:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_TRUE(d.isVisible()) << "Enter on a choice confirms nothing";
                for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != p.cmdOk; ++tabs)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), p.cmdOk);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            case AltO:
                test::pressAccessLetter(d, Qt::Key_O);
                break;
            case AltC:
                test::pressAccessLetter(d, Qt::Key_C);
                break;
            case Escape:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                break;
            case Frame:
                d.close();
                break;
            }
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible()) << "the dialog is left";
            return d.result();
        });
        clickOn(w.cmdpreview);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(checked, c.chosen);
        EXPECT_EQ(w.txtFoodDis->text(), c.food);
        if (!c.payMode) {
            EXPECT_EQ(headerRow(bill), QStringList{"no header row"});
            EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
            EXPECT_TRUE(w.cmdOk->isEnabled());
            EXPECT_EQ(focusIn(w), "cmdOk");
            continue;
        }
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forPayMode"), c.payMode);
        EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, %2, 5, 50, 0").arg(bill).arg(c.food)});
        EXPECT_TRUE(headerRow(bill).contains(QStringLiteral("serp=%1").arg(c.serp))) << headerRow(bill).join(" ").toStdString();
        EXPECT_EQ(focusIn(w), "cmdBillPrint");
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, PayModeDialogByKeys,
                         ::testing::Values(QStringLiteral("finedining"), QStringLiteral("bar"), QStringLiteral("bakery"),
                                           QStringLiteral("restaurant"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

INSTANTIATE_TEST_SUITE_P(Desks, PreviewByKeys,
                         ::testing::Values(QStringLiteral("finedining"), QStringLiteral("bar"), QStringLiteral("bakery"),
                                           QStringLiteral("restaurant")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The bill tab's boxes that fine dining and the bakery share: the discount
// amount, and the diner's room that Process asks of and the preview names.
class DinerBoxesByKeys : public PreviewByKeys {};

// A discount amount of 150 on a food total of 1000, Enter: the food box
// 15.00 and Process next, nothing stored until Process. A second Process at
// food 0 rewrites the row (bill, 0, 5, 50, 0). On a bill of juice alone (food
// total 0) the amount leaves the food box as it was.
TEST_P(DinerBoxesByKeys, ADiscountAmountBecomesTheFoodPercentAndProcessRewritesTheRow)
{
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    recallAndProcess(w);
    ASSERT_EQ(w.txtTotalPrice->text(), "1000");
    w.txtPeskDis->setEnabled(true);  // the cashier is given the box
    retype(w.txtPeskDis, "150");
    QTest::keyClick(w.txtPeskDis, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.txtFoodDis->text(), "15.00");
    EXPECT_EQ(focusIn(w), "cmdOk");
    EXPECT_TRUE(w.cmdOk->isEnabled());
    EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
    retype(w.txtFoodDis, "0");
    QTest::keyClick(w.txtFoodDis, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(focusIn(w), "cmdOk");
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 0, 5, 50, 0").arg(bill)});

    forms::unloadAll();
    QApplication::processEvents();
    qint64 juiceBill = 0;
    {
        OrderLine l = line("6", "B0001", "2", "150", 0, outlet().orderTypes.value(0));
        const OrderLineResult r = saveOrderLine(database(), outlet(), l, clerk());
        ASSERT_EQ(r.kind, OrderLineResult::Saved);
        juiceBill = r.bill;
    }
    OrderWindow& v = window();
    recallAndProcess(v, "6");
    ASSERT_EQ(v.txtTotalPrice->text(), "0");
    v.txtPeskDis->setEnabled(true);
    retype(v.txtPeskDis, "150");
    QTest::keyClick(v.txtPeskDis, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(v.txtFoodDis->text(), "10");
    EXPECT_EQ(focusIn(v), "cmdOk");
    EXPECT_EQ(discountRow(juiceBill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(juiceBill)});
}

// Yes to "Do you like to select a room ? " sends the cashier to the room
// list; room 205 picked with the arrow key and Enter: the dialog asks of
// that room, and the preview stores it as the diner's room (NewRoom), on
// the lines and on the bill (forRoomNo). A second Process, with the room
// shown, asks nothing and goes to the guest name.
TEST_P(DinerBoxesByKeys, APickedRoomIsAskedOfStoredAndPrintedByThePreview)
{
    inHouse(205);
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    prompts.answer(ui::Answer::Yes);
    recallAndProcess(w);
    ASSERT_EQ(messages(), QStringList{"Do you like to select a room ? "});
    EXPECT_EQ(focusIn(w), "cboRoomNo");
    w.cboRoomNo->setFocus(Qt::TabFocusReason);
    const int at = w.cboRoomNo->findText("205");
    ASSERT_GE(at, 0);
    while (w.cboRoomNo->currentIndex() < at)
        QTest::keyClick(w.cboRoomNo, Qt::Key_Down);
    ASSERT_EQ(w.cboRoomNo->currentText(), "205");
    QTest::keyClick(w.cboRoomNo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(focusIn(w), "cmdpreview");

    prompts.clear();
    const QString question = preview(w, w.cmdpreview, {}, true);
    EXPECT_EQ(question, "Do you like to print the bill 205 ?");
    EXPECT_TRUE(headerRow(bill).contains("NewRoom=205")) << headerRow(bill).join(" ").toStdString();
    EXPECT_TRUE(headerRow(bill).contains("roomno=0")) << "the order's own room: none for a table";
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRoomNo"), "205");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND roomno = 205").arg(outlet().orders.linesTable),
                    {bill}),
              3);

    w.txtFoodDis->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.txtFoodDis, Qt::Key_Return);
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(focusIn(w), "txtGuestName");
}

// A preview with the pay mode already at "Room Transfer" names no diner's
// room: NewRoom 0 and forRoomNo empty, though room 205 stays picked; the
// lines keep the room the first preview gave them.
TEST_P(DinerBoxesByKeys, APreviewUnderRoomTransferNamesNoDinersRoom)
{
    inHouse(205);
    const qint64 bill = orderTable();
    OrderWindow& w = window();
    recallAndProcess(w);
    w.cboRoomNo->setFocus(Qt::TabFocusReason);
    const int at = w.cboRoomNo->findText("205");
    ASSERT_GE(at, 0);
    while (w.cboRoomNo->currentIndex() < at)
        QTest::keyClick(w.cboRoomNo, Qt::Key_Down);
    QTest::keyClick(w.cboRoomNo, Qt::Key_Return);
    preview(w, w.cmdpreview, {}, true);
    preview(w, w.cmdBillPrint, {}, true);
    ASSERT_TRUE(headerRow(bill).contains("NewRoom=205"));
    ASSERT_EQ(focusIn(w), "cboPay");
    QTest::keyClicks(w.cboPay, "Room Transfer");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.cboPay->currentText(), "Room Transfer");

    w.txtFoodDis->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.txtFoodDis, Qt::Key_Return);
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    prompts.clear();
    EXPECT_EQ(preview(w, w.cmdpreview, {}, true), "Do you like to print the bill 205 ?");
    EXPECT_TRUE(headerRow(bill).contains("NewRoom=0")) << headerRow(bill).join(" ").toStdString();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRoomNo"), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND roomno = 205").arg(outlet().orders.linesTable),
                    {bill}),
              3);
}

// The bar asks of no room at Process, and its room list, disabled by the
// recall of a bill never previewed, stays so through Process and the
// preview, until the window is loaded again. Loaded again, a previewed
// bill's recall leaves the list enabled, and so does Process: a room
// picked in it by the arrow key is the bill's room: the dialog asks of it, the bill prints it
// (forRoomNo), the header names it (NewRoom) and every line of the bill
// takes it, while the header's own room stays the table's 0.
class BarBillByKeys : public PreviewByKeys {};

TEST_P(BarBillByKeys, ARoomPickedInTheListIsAskedOfPrintedAndStoredByThePreview)
{
    inHouse(205);
    const qint64 bill = orderTable();
    {
        OrderWindow& w = window();
        EXPECT_TRUE(w.cboRoomNo->isEnabled()) << "the list is open when the window loads";
        recallAndProcess(w);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_FALSE(w.cboRoomNo->isHidden());
        EXPECT_FALSE(w.cboRoomNo->isEnabled());
        EXPECT_TRUE(w.cboCompany->isEnabled());
        EXPECT_TRUE(w.txtGuestName->isEnabled());
        prompts.clear();
        EXPECT_EQ(preview(w, w.cmdpreview, {}, true), "Do you like to print the bill  ?");
        EXPECT_FALSE(w.cboRoomNo->isEnabled());
        clickOn(w.cmdRef);
        QApplication::processEvents();
    }
    OrderWindow& w = window();
    EXPECT_TRUE(w.cboRoomNo->isEnabled());
    retype(w.txtPrTableNo, "5");
    QTest::keyClick(w.txtPrTableNo, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.txtPrBillno->text(), QString::number(bill));
    EXPECT_TRUE(w.cboRoomNo->isEnabled()) << "a previewed bill's recall leaves the list as it was";
    EXPECT_EQ(focusName(), "cmdOk");
    QTest::keyClick(w.cmdOk, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(w.cboRoomNo->isEnabled());
    w.cboRoomNo->setFocus(Qt::TabFocusReason);
    const int at = w.cboRoomNo->findText("205");
    ASSERT_GE(at, 0);
    while (w.cboRoomNo->currentIndex() < at)
        QTest::keyClick(w.cboRoomNo, Qt::Key_Down);
    ASSERT_EQ(w.cboRoomNo->currentText(), "205");
    prompts.clear();
    EXPECT_EQ(preview(w, w.cmdpreview, {}, true), "Do you like to print the bill 205 ?");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const QStringList header = headerRow(bill);
    EXPECT_TRUE(header.contains("NewRoom=205")) << header.join(" ").toStdString();
    EXPECT_TRUE(header.contains("roomno=0")) << header.join(" ").toStdString();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRoomNo"), "205");
    EXPECT_EQ(lineRows(bill), (QStringList{"B0001, 5, 15, CASHIER, 205, N", "F0001, 10, 60, CASHIER, 205, N",
                                           "F0002, 10, 40, CASHIER, 205, N"}));
}

INSTANTIATE_TEST_SUITE_P(Bar, BarBillByKeys, ::testing::Values(QStringLiteral("bar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

INSTANTIATE_TEST_SUITE_P(Desks, DinerBoxesByKeys,
                         ::testing::Values(QStringLiteral("finedining"), QStringLiteral("bakery")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The order tab's "&Refresh" loads the window again, as the bill tab's
// does: the window stays open, back at its start, the order tab in front,
// the bill tab's figures and the bill recalled gone, and no box of either
// tab holds what the cashier left there; "&Process" pressed then has no
// bill to store a discount on, and the bill's discount row stays as it was.
// Every desk alike.
class RefreshByClick : public PreviewByKeys {};

TEST_P(RefreshByClick, EitherRefreshLoadsTheWindowAgainAndNeitherClosesIt)
{
    const qint64 bill = orderTable();
    for (const char* button : {"cmdRef2", "cmdRef"}) {
        SCOPED_TRACE(button);
        OrderWindow& w = window();
        recallAndProcess(w);
        ASSERT_FALSE(w.txtnet->text().isEmpty());
        auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        w.Pesk->setCurrentIndex(QString::fromLatin1(button) == QLatin1String("cmdRef2") ? 0 : 1);
        QApplication::processEvents();
        clickOn(b);
        QApplication::processEvents();
        ASSERT_EQ(forms::findInstance(orderWindowType(outlet())), &w) << "the window is still open";
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Pesk->currentIndex(), 0);
        EXPECT_TRUE(w.txtnet->text().isEmpty());
        EXPECT_FALSE(w.cmdpreview->isEnabled());
        EXPECT_EQ(hotel::test::filledGridRows(w.msgBillPending).size(), 1);
        for (QLineEdit* box : {w.txtPrTableNo, w.txtPrBillno, w.txtPrKotNo, w.txtFoodDis, w.txtBeverageDis, w.txtTips,
                               w.txtGuestName, w.txtTableNo})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(w.lstVwItem->topLevelItemCount(), 0);
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
        w.Pesk->setCurrentIndex(1);
        QApplication::processEvents();
        retype(w.txtFoodDis, "20");
        prompts.clear();
        QTest::keyClick(w.txtFoodDis, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(focusName(), "cmdOk");
        QTest::keyClick(w.cmdOk, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Enter the table No...!!!"});
        EXPECT_EQ(discountRow(bill), QStringList{QStringLiteral("%1, 10, 5, 50, 0").arg(bill)});
        prompts.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, RefreshByClick,
                         ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The challan count of new bill numbers, through closing the order window
// and its "&Refresh", as each desk's own order window keeps it: the main
// restaurant's form values and the bar's count live while the program runs;
// the bakery's, fine dining's and the pool bar's count lives as long as the
// window, and a Refresh unloads the window and shows it again.
namespace {

struct ChallanLifeCase {
    const char* desk;
    bool livesForTheRun;
};

const ChallanLifeCase kChallanLifeCases[] = {
    {"restaurant", true},
    {"bar", true},
    {"bakery", false},
    {"finedining", false},
    {"poolbar", false},
};

}  // namespace

class ChallanCountByDesk : public PreviewByKeys {
protected:
    // A new table's first line taken on the order tab: the window draws the
    // bill its number.
    void startBill(OrderWindow& w, const QString& table)
    {
        w.Pesk->setCurrentIndex(0);
        w.cmdNewtable_Click();
        w.txtTableNo->setText(table);
        w.txtTableNo_KeyPress();
        w.setWaiterText(QStringLiteral("1"));
        w.txtPAX->setText(QStringLiteral("2"));
        w.txtItemCode->setText(QStringLiteral("F0001"));
        w.txtOrderItemName->setText(QStringLiteral("Chicken Curry"));
        w.txtOrderRate->setText(QStringLiteral("600"));
        w.txtOredrQty->setText(QStringLiteral("1"));
        w.txtOrderTotalPrice->setText(QStringLiteral("600"));
        w.txtOrderKotNo->setText(QStringLiteral("12"));
        w.txtOrderKotNo_LostFocus();
        ASSERT_EQ(database()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tableno = ?").arg(outlet().orders.linesTable),
                              {table})
                      .toInt(),
                  1)
            << "the line of table " << table.toStdString() << " is stored";
    }

    QString previewedChallan(OrderWindow& w, const QString& table)
    {
        hotel::test::recallAndPrint(prompts, outlet(), w, {.table = table, .print = false});
        const QString challan = report::formulaValue(report::lastRequest().formulas, "forChallanNo");
        report::closePreviews();
        return challan;
    }
};

TEST_P(ChallanCountByDesk, TheCountOfNewBillsLivesAsLongAsTheDeskKeepsIt)
{
    const auto* c = std::find_if(std::begin(kChallanLifeCases), std::end(kChallanLifeCases),
                                 [&](const ChallanLifeCase& x) { return GetParam() == QLatin1String(x.desk); });
    ASSERT_NE(c, std::end(kChallanLifeCases)) << "no row for the desk " << GetParam().toStdString();

    {
        OrderWindow& w = window();
        startBill(w, "5");
        EXPECT_EQ(previewedChallan(w, "5"), "Challan # 1");
        QPointer<OrderWindow> closing(&w);
        clickOn(w.cmdClose);
        ASSERT_TRUE(closing.isNull()) << "Close unloads the window";
    }
    OrderWindow& w = window();
    startBill(w, "6");
    EXPECT_EQ(previewedChallan(w, "6"), QString::fromLatin1(c->livesForTheRun ? "Challan # 2" : "Challan # 1")) << "opened again";

    clickOn(w.cmdRef);
    startBill(w, "7");
    EXPECT_EQ(previewedChallan(w, "7"), QString::fromLatin1(c->livesForTheRun ? "Challan # 3" : "Challan # 1")) << "after Refresh";
}

INSTANTIATE_TEST_SUITE_P(Desks, ChallanCountByDesk, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

