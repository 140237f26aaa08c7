// The fine-dining outlet, a description of the one outlet implementation:
// its own tables and the main restaurant's bookings; its service codes by
// the meal's letter; whole-Taka bills whose printable lines read as its
// own; a bill settled in cash, to a room as an outlet-4 folio line with the
// bill's code, rebilled and set against a booked advance; and the rules the
// main restaurant keeps that the outlet once broke, each a case that takes
// the description as a column.

#include "orderfixture.h"
#include "accounts/cityposting.h"

#include "outlets/finedining.h"
#include "outlets/menucatalogue.h"
#include "outlets/outletschema.h"
#include "outlets/rebill.h"
#include "outlets/restreport.h"
#include "outlets/tablebooking.h"
#include "reportengine/reportlayout.h"
#include "core/schema.h"
#include "support/auditrows.h"
#include "support/cityrows.h"
#include "support/storedrows.h"
#include "outlets/outletkeys.h"
#include "pos/rebillreads.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::fineDining;

namespace {

// What a database holds of the settled table of fine dining: its columns,
// keys, indexes and triggers, and the views over it, as the database gives
// them back.
QStringList settledSchemaOf(Database& db)
{
    QStringList out;
    auto add = [&](const char* what, const QString& sql) {
        const RecordSet rs = db.query(sql);
        for (const QVariantList& row : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << variantText(v);
            out << QString::fromLatin1(what) + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
        }
    };
    if (db.backend() == Backend::SQLite) {
        add("object", QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'billR' COLLATE NOCASE "
                                     "ORDER BY type, name"));
        add("view", QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view' AND sql LIKE '%billR%' "
                                   "ORDER BY name"));
        return out;
    }
    add("column", QStringLiteral("SELECT column_name, data_type, numeric_precision, numeric_scale, is_nullable "
                                 "FROM information_schema.columns WHERE table_schema = current_schema() "
                                 "AND table_name = 'billr' ORDER BY ordinal_position"));
    add("constraint", QStringLiteral("SELECT conname, contype FROM pg_constraint WHERE conrelid = 'billr'::regclass "
                                     "ORDER BY conname"));
    add("index", QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                                "AND tablename = 'billr' ORDER BY indexname"));
    add("trigger", QStringLiteral("SELECT tgname FROM pg_trigger WHERE tgrelid = 'billr'::regclass AND NOT tgisinternal "
                                  "ORDER BY tgname"));
    add("view", QStringLiteral("SELECT viewname, definition FROM pg_views WHERE schemaname = current_schema() "
                               "AND definition ILIKE '%billr%' ORDER BY viewname"));
    return out;
}

// A rebill of a lunch bill of 1000 at `table`, settled on the business
// date; the caller names its pay mode and texts.
Rebill lunchRebill(qint64 bill, const char* table)
{
    Rebill rb;
    rb.bill = bill;
    rb.billDate = QDate(2024, 3, 30);
    rb.table = QString::fromLatin1(table);
    rb.orderType = "FINE DINE(LUNCH)";
    rb.totalPrice = Money::fromTaka(1000);
    rb.amount = Money::fromTaka(1000);
    return rb;
}

}  // namespace

class FineDining : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        addItem("V0001", "Lobster Thermidor", 900, "Continental", "FOOD", "Velmor", "Fine Dine");
    }

    const Outlet& fd() const { return fineDining(); }

    OrderLineResult take(const Outlet& o, const QString& table, const QString& code, const QString& qty,
                         const QString& price, qint64 bill = 0, const QString& type = "FINE DINE(LUNCH)")
    {
        return saveOrderLine(database(), o, line(table, code, qty, price, bill, type), clerk());
    }

    // Table 5: three dishes, 1000 gross.
    qint64 tableFive(const Outlet& o, const QString& table = "5")
    {
        const qint64 bill = take(o, table, "F0001", "1", "600").bill;
        take(o, table, "F0002", "1", "300", bill);
        take(o, table, "D0001", "1", "100", bill);
        return bill;
    }

    // The bill recalled, printed at the rates and put on the tab for the settlement.
    Settlement printed(const Outlet& o, const QString& table, const char* ser = "0", const char* vat = "0")
    {
        const LoadedBill b = loadBill(database(), o, parseTableRef(table), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.percentages.SerPercent = *Money::parse(ser);
        rec.percentages.VatPercent = *Money::parse(vat);
        rec.guestName = b.guestName;
        rec.print = true;
        m_last = recordBill(database(), o, rec, clerk());
        // The printer takes the bill: it is marked printed, as the window marks it.
        if (m_last.kind == RecordedBill::Done)
            markBillPrinted(database(), o, rec.head.bill);
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = m_last.state.BillGrandTotal;
        s.discountPct = m_last.state.DiscountRate;
        s.discountAmount = m_last.discountAmount;
        s.kotList = m_last.kotList;
        s.state = m_last.state;
        s.guestName = b.guestName;
        return s;
    }

    SettlementResult settle(const Outlet& o, Settlement s, const QString& mode, const QString& chargeTo = {})
    {
        s.payMode = mode;
        s.chargeTo = chargeTo;
        return settleBill(database(), o, s, clerk());
    }

    RecordedBill m_last;
};

TEST_F(FineDining, ItsTablesComeFromItsDescriptionAndItsBookingsAreTheMainRestaurants)
{
    for (const char* t : {"salesR", "tbldiscountR", "AllResDiscountR", "SalesSubR", "billR", "tblBuffetLinkR"})
        EXPECT_FALSE(schema::declaredColumns(QString::fromLatin1(t)).empty()) << t;
    for (const char* v : {"vwRestaurantSalesR", "vwAllSalesTips_R", "vwRestaurantCollection_R", "vwItemWiseSales_R",
                          "vwItemWiseSalesDetails_R", "vwSales_R", "vwDailyExeMealsStatement_R"})
        EXPECT_NO_THROW(database().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(v)))) << v;
    // The order lines: the family's 31 columns (no Service, no VAT) and the line id.
    QStringList columns;
    for (const auto& c : schema::declaredColumns("salesR"))
        columns << c.name;
    EXPECT_EQ(columns.size(), 32);
    EXPECT_FALSE(columns.contains("Service", Qt::CaseInsensitive));
    EXPECT_FALSE(columns.contains("VAT", Qt::CaseInsensitive));
    EXPECT_EQ(fd().bookings->advanceTable, "tblRestaurantAdvance");
    EXPECT_EQ(fd().tables->orderSplitWindow, "frmRestaurantSplit");
    // Its mark in the item lists, and a list of every outlet's items.
    EXPECT_EQ(variantText(database().scalar("SELECT MenuByPesk FROM vwRestMenuAll WHERE repid = 'V0001'")),
              "Lobster Thermidor   _VLM   V0001");
    addItem("K0001", "Bar Nuts", 50, "Others", "FOOD", "BAR");
    EXPECT_EQ(menuTexts(database(), fd(), QString(), QString()).filter("K0001").size(), 1);
    EXPECT_EQ(menuTexts(database(), restaurant(), QString(), QString()).filter("K0001").size(), 0);
}

// The code a settled bill stores: the meal's letter, the type digit of the
// restaurant for the outlet's own type; the main restaurant has no such type.
TEST_F(FineDining, TheServiceCodeTakesTheMealOfItsOwnOrderType)
{
    struct Case {
        const char* text;
        const char* fineDining;
        const char* main;
    };
    const Case cases[] = {
        {"FINE DINE(LUNCH)", "SLA01", "SBA01"},    {"FINE DINE(DINNER)", "SDA01", "SBA01"},
        {"FINE DINE(SNACKS)", "SSA01", "SBA01"},   {"FINE DINE(BREAKFAST)", "SBA01", "SBA01"},
        {"RESTAURANT(SNACKS)", "SSA01", "SSA01"},  {"BUFFET MENU(DINNER)", "SBF01", "SBF01"},
        {"FINE DINE", "SBA01", "SBA01"},           {"FINE DINE(lunch)", "SBA01", "SBA01"},
        // Each settlement's own table: fine dining's has "Fribo Bar" and
        // "Bakery", the main restaurant's "ROOM SERVICE" and "MINIBAR".
        {"Fribo Bar(SNACKS)", "SSA02", "SBA01"},   {"Bakery(DINNER)", "SDA03", "SBA01"},
        {"BAKERY(DINNER)", "SBA01", "SBA01"},      {"ROOM SERVICE(SNACKS)", "SBA01", "SSA02"},
        {"MINIBAR(LUNCH)", "SBA01", "SLA03"},      {"CONFERENCE(DINNER)", "SDA06", "SDA06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settledServiceCode(fd(), c.text), c.fineDining);
        EXPECT_EQ(settledServiceCode(restaurant(), c.text), c.main);
    }
}

// The code the fine-dining meal chooser sets at a click: its own table, where
// "ROOM SERVICE" is 2 and "Bakery" (so written) 3; a type it does not know
// leaves the code as it was.
TEST_F(FineDining, TheMealChooserCodesTheOrderTypesOfItsOwnTable)
{
    const struct {
        const char* type;
        const char* meal;
        const char* code;  // empty: none
    } cases[] = {
        {"RESTAURANT", "SNACKS", "SSA01"}, {"ROOM SERVICE", "SNACKS", "SSA02"}, {"Bakery", "DINNER", "SDA03"},
        {"BAKERY", "DINNER", ""},          {"BUFFET MENU", "LUNCH", ""},        {"Fribo Bar", "LUNCH", ""},
        {"MINIBAR", "LUNCH", ""},          {"TAKEAWAY", "BREAKFAST", "SBA04"},  {"BANQUET", "LUNCH", "SLA05"},
        {"CONFERENCE", "DINNER", "SDA06"}, {"FINE DINE", "LUNCH", "SLA01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.meal);
        const std::optional<QString> code = serviceCode(fd(), c.type, c.meal);
        EXPECT_EQ(code.value_or(QString()), QString::fromLatin1(c.code));
    }
}

TEST_F(FineDining, ABillIsPricedInWholeTakaAndItsLinesReadAsItsOwn)
{
    const qint64 bill = take(fd(), "5", "F0001", "1", "1000").bill;
    take(fd(), "5", "F0002", "1", "250", bill);
    take(fd(), "5", "B0001", "2", "150", bill);
    BillHead h;
    h.bill = bill;
    h.date = QDate(2024, 3, 30);
    h.table = "5";
    h.orderType = "FINE DINE(LUNCH)";
    const ProcessResult r = processBill(database(), fd(), h, {Money::fromTaka(10), Money(), Money()}, {}, clerk());
    ASSERT_EQ(r.kind, ProcessResult::Done);
    const RecordSet rs = database().query("SELECT itemname, totalprice, sin FROM SalesSubR WHERE kotno = ? AND itemcode = 'FD9999' "
                                          "AND itemname IS NOT NULL ORDER BY sin",
                                          {bill});
    QStringList got;
    for (int i = 0; i < rs.rowCount(); ++i)
        got << QStringLiteral("%1 %2 %3").arg(variantNumber(rs.at(i, 2))).arg(variantText(rs.at(i, 0)), rs.moneyAt(i, 1).toString());
    EXPECT_EQ(got, (QStringList{"4 Summary of total ... 1250", "5 Discount Food % 10 -125", "6 Total after discount ... 1125"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SalesSub"), 0);

    // Service and VAT to the whole Taka, halves away from zero: 1000 at 10 and 15 %.
    database().exec("DELETE FROM salesR");
    const qint64 five = tableFive(fd());
    const Settlement s = printed(fd(), "5", "10", "15");
    EXPECT_EQ(s.state.BillNet, Money::fromTaka(1000));
    EXPECT_EQ(s.state.BillServiceAmt, Money::fromTaka(100));
    EXPECT_EQ(s.state.BillVatAmt, Money::fromTaka(165));
    EXPECT_EQ(s.state.BillGrandTotal, Money::fromTaka(1265));
    EXPECT_EQ(m_last.title, "Velmor Bill");
    EXPECT_EQ(m_last.report.templateName, "rptRestsurent_Pesk_R.rpt");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forTotalServiceCharge"), "100.00");
    EXPECT_EQ(report::formulaValue(m_last.report.formulas, "forGovtTax"), "165.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR WHERE kotno = ? AND fldPrint = 1 AND ttotal = 1265", {five}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND billprint = 'Y'", {five}), 3);
    // 333 at 10 %: 33.3 gives 33, its VAT on 366 at 15 % 54.9 gives 55.
    database().exec("DELETE FROM salesR");
    take(fd(), "6", "F0001", "1", "333");
    const Settlement odd = printed(fd(), "6", "10", "15");
    EXPECT_EQ(odd.state.BillServiceAmt, Money::fromTaka(33));
    EXPECT_EQ(odd.state.BillVatAmt, Money::fromTaka(55));
}

// The printable lines of bills of one kind only, of a discount that rounds
// to nothing and of a buffet: by print position, code, text and amount.
TEST_F(FineDining, EachKindOfBillHasItsPrintableLinesInTheirPlaces)
{
    struct Item {
        const char* code;
        const char* price;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        const char* orderType;
        QStringList rows;
        Money net;
    };
    const Case cases[] = {
        {"beverages only", {{"B0001", "150"}}, "FINE DINE(LUNCH)",
         {"2 BG9999  - -", "3 BG9999  - -", "4 B0001 150 150", "5 BG9999  - -", "6 BG9999 Summary of Beverage ... - 150"},
         Money::fromTaka(150)},
        {"food only", {{"F0001", "1000"}}, "FINE DINE(LUNCH)",
         {"1 F0001 1000 1000", "2 FD9999  - -", "3 FD9999 Summary of total ... - 1000", "4 FD9999 Discount Food % 10 - -100",
          "5 FD9999 Total after discount ... - 900", "6 BG9999  - -", "7 BG9999  - -"},
         Money::fromTaka(900)},
        {"a discount that rounds to nothing", {{"F0001", "4"}}, "FINE DINE(LUNCH)",
         {"1 F0001 4 4", "2 FD9999  - -", "3 FD9999 Summary of total ... - 4", "5 BG9999  - -", "6 BG9999  - -"},
         Money::fromTaka(4)},
        {"a buffet", {{"F0001", "1000"}, {"B0001", "150"}}, "BUFFET MENU(LUNCH)",
         {"1 F0001 - -", "2 FD9999  - -", "3 FD9999 Summary of total ... - 1000", "4 FD9999 Discount Food % 10 - -100",
          "5 FD9999 Total after discount ... - 900", "6 BG9999  - -", "7 BG9999  - -", "8 B0001 150 150", "9 BG9999  - -",
          "10 BG9999 Summary of Beverage ... - 150"},
         Money::fromTaka(1050)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec("DELETE FROM salesR");
        database().exec("DELETE FROM SalesSubR");
        qint64 bill = 0;
        for (const Item& i : c.items)
            bill = take(fd(), "5", i.code, "1", i.price, bill).bill;
        BillHead h;
        h.bill = bill;
        h.date = QDate(2024, 3, 30);
        h.table = "5";
        h.orderType = c.orderType;
        // 10 % off the food, none off the beverages.
        const ProcessResult r = processBill(database(), fd(), h, {Money::fromTaka(10), Money(), Money()}, {}, clerk());
        ASSERT_EQ(r.kind, ProcessResult::Done);
        EXPECT_EQ(r.state.BillNet, c.net);
        const RecordSet rs = database().query(
            "SELECT sin, itemcode, itemname, unitprice, totalprice FROM SalesSubR WHERE kotno = ? ORDER BY sin", {bill});
        QStringList got;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const auto money = [&](const char* col) {
                const QVariant v = rs.at(i, QString::fromLatin1(col));
                return v.isNull() ? QStringLiteral("-") : Money::fromSql(v).toString();
            };
            const QString code = variantText(rs.at(i, "itemcode"));
            QString row = QStringLiteral("%1 %2").arg(variantNumber(rs.at(i, "sin"))).arg(code);
            if (code.endsWith(QLatin1String("9999")))
                row += QLatin1Char(' ') + variantText(rs.at(i, "itemname"));
            got << row + QLatin1Char(' ') + money("unitprice") + QLatin1Char(' ') + money("totalprice");
        }
        EXPECT_EQ(got, c.rows) << got.join("\n").toStdString();
    }
}

// A bill of two dishes (one named with an apostrophe), a drink, a line
// cancelled and a line of neither kind, at 10 % off the food and 20 % off
// the drinks: every printable line read whole, the item lines as their order
// lines hold them, the procedure's own lines with the bill tab's head; the
// food discount of 124.5 rounded to 125 (halves away from zero). Processed
// again at 0 % off the food, one set of lines is left, without the food
// discount's two lines.
TEST_F(FineDining, TheBillProceduresLinesAreStoredWholeAndReplacedAsAWhole)
{
    addItem("F0009", "Chef's Salad", 200);
    const qint64 bill = take(fd(), "5", "F0001", "1", "1045").bill;
    take(fd(), "5", "F0009", "1", "200", bill);
    take(fd(), "5", "B0001", "2", "150", bill);
    take(fd(), "5", "F0002", "1", "400", bill);
    take(fd(), "5", "D0001", "1", "100", bill);
    database().exec("UPDATE salesR SET cancel = 'Y', Flug = 3 WHERE kotno = ? AND itemcode = 'F0002'", {bill});
    database().exec("UPDATE salesR SET foodtype = 'OTHERS' WHERE kotno = ? AND itemcode = 'D0001'", {bill});
    BillHead h;
    h.bill = bill;
    h.date = QDate(2024, 3, 29);
    h.table = "5";
    h.room = 0;
    h.waiter = "7";
    h.orderType = "FINE DINE(LUNCH)";
    h.kotNo = "12";
    h.pax = 3;
    const auto rowsOf = [&] {
        return test::storedRows(database(),
                                "SELECT sin, itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                                "roomno, waiterno, time, entrytime, itementryuser, printuser, KotMain, person "
                                "FROM SalesSubR WHERE kotno = ? ORDER BY sin",
                                {bill}, {"entrytime"});
    };
    const QString item = QStringLiteral(" | date=03/30/2024 | tableno=5 | roomno=0 | waiterno=RAHIM | time=FINE DINE(LUNCH) | "
                                        "entrytime=? | itementryuser=CASHIER | printuser=Nil | kotmain=12 | person=2");
    const QString own = QStringLiteral(" | date=03/29/2024 | tableno=5 | roomno=0 | waiterno=7 | time=FINE DINE(LUNCH) | "
                                       "entrytime=? | itementryuser=CASHIER | printuser=CASHIER | kotmain=12 | person=3");
    const auto line = [&](int sin, const char* code, const QString& name, const char* qty, const char* price,
                          const char* total) {
        return QStringLiteral("sin=%1 | itemcode=%2 | kotno=%3 | itemname=%4 | quentity=%5 | unitprice=%6 | totalprice=%7")
                   .arg(sin)
                   .arg(QString::fromLatin1(code))
                   .arg(bill)
                   .arg(name, QString::fromLatin1(qty), QString::fromLatin1(price), QString::fromLatin1(total)) +
               item;
    };
    const auto section = [&](int sin, const char* code, const char* name, const char* total) {
        return QStringLiteral("sin=%1 | itemcode=%2 | kotno=%3 | itemname=%4 | quentity=NULL | unitprice=NULL | totalprice=%5")
                   .arg(sin)
                   .arg(QString::fromLatin1(code))
                   .arg(bill)
                   .arg(QString::fromLatin1(name), QString::fromLatin1(total)) +
               own;
    };
    ProcessResult r = processBill(database(), fd(), h, {Money::fromTaka(10), Money::fromTaka(20), Money()}, {}, clerk());
    ASSERT_EQ(r.kind, ProcessResult::Done);
    EXPECT_EQ(rowsOf(), (QStringList{
                            line(1, "F0001", "Chicken Curry", "1", "1045", "1045"),
                            line(2, "F0009", "Chef's Salad", "1", "200", "200"),
                            section(3, "FD9999", "NULL", "NULL"),
                            section(4, "FD9999", "Summary of total ...", "1245"),
                            section(5, "FD9999", "Discount Food % 10", "-125"),
                            section(6, "FD9999", "Total after discount ...", "1120"),
                            section(7, "BG9999", "NULL", "NULL"),
                            section(8, "BG9999", "NULL", "NULL"),
                            line(9, "B0001", "Lemon Juice", "2", "150", "300"),
                            section(10, "BG9999", "NULL", "NULL"),
                            section(11, "BG9999", "Summary of Beverage ...", "300"),
                            section(12, "BG9999", "Discount Beverage % 20", "-60"),
                            section(13, "BG9999", "Total of Beverage ...", "240"),
                        }));
    EXPECT_EQ(r.state.BillGross, Money::fromTaka(1545));
    EXPECT_EQ(r.state.BillDiscount, Money::fromTaka(185));
    EXPECT_EQ(r.state.BillNet, Money::fromTaka(1360));

    r = processBill(database(), fd(), h, {Money(), Money::fromTaka(20), Money()}, {}, clerk());
    ASSERT_EQ(r.kind, ProcessResult::Done);
    EXPECT_EQ(rowsOf(), (QStringList{
                            line(1, "F0001", "Chicken Curry", "1", "1045", "1045"),
                            line(2, "F0009", "Chef's Salad", "1", "200", "200"),
                            section(3, "FD9999", "NULL", "NULL"),
                            section(4, "FD9999", "Summary of total ...", "1245"),
                            section(6, "BG9999", "NULL", "NULL"),
                            section(7, "BG9999", "NULL", "NULL"),
                            line(8, "B0001", "Lemon Juice", "2", "150", "300"),
                            section(9, "BG9999", "NULL", "NULL"),
                            section(10, "BG9999", "Summary of Beverage ...", "300"),
                            section(11, "BG9999", "Discount Beverage % 20", "-60"),
                            section(12, "BG9999", "Total of Beverage ...", "240"),
                        }));
    EXPECT_EQ(r.state.BillNet, Money::fromTaka(1485));
}

// The three prints of a bill of 1000 at 10 % and 15 %: the print hands
// over its nineteen values (its charges with two decimals), the settled
// copy and the duplicate the stored header's whole figures, no challan and
// no pay mode, each its own mark; every one also the grand total the
// template's "Total" prints.
TEST_F(FineDining, EachPrintOfABillHandsItsTemplateTheValuesItsFormLists)
{
    const qint64 bill = tableFive(fd());
    const Settlement s = printed(fd(), "5", "10", "15");
    const report::ReportRequest print = m_last.report;
    ASSERT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::Settled);
    const auto duplicate = duplicateBill(database(), fd(), QString::number(bill));
    ASSERT_TRUE(duplicate);
    ASSERT_FALSE(duplicate->running);
    const QStringList common = {"forBuffetMenu", "forCompany", "forDiscount", "forGrandTotal", "forGuestName", "forKotMain",
                                "forPromotion", "forQty", "forRestaurentName", "forRoomNo", "forRoomService", "forServiceCharge",
                                "forTotPrc", "forTotal", "forTotalServiceCharge", "forUPrc", "forVat", "forGovtTax"};
    const struct {
        const char* name;
        report::ReportRequest request;
        QStringList own;  // beside the common values
        std::vector<std::pair<const char*, const char*>> values;
    } cases[] = {
        {"print", print, {"forChallanNo", "forPayMode"},
         {{"forTotal", "1000"}, {"forTotalServiceCharge", "100.00"}, {"forGovtTax", "165.00"}, {"forGrandTotal", "1265"},
          {"forRoomNo", ""}}},
        {"settled copy", settledBillReport(database(), fd(), bill), {"forDuplicate"},
         {{"forTotal", "1000"}, {"forTotalServiceCharge", "100"}, {"forGovtTax", "165"}, {"forGrandTotal", "1265"},
          {"forRoomNo", "0"}, {"forDuplicate", "Auto Print"}}},
        {"duplicate", duplicate->request, {"forDuplicate"},
         {{"forTotal", "1000"}, {"forTotalServiceCharge", "100"}, {"forGovtTax", "165"}, {"forGrandTotal", "1265"},
          {"forRoomNo", "0"}, {"forDuplicate", "Duplicate Bill"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names, expected = common + c.own;
        for (const report::Formula& f : c.request.formulas)
            names << f.name;
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
        EXPECT_EQ(c.request.templateName, "rptRestsurent_Pesk_R.rpt");
        for (const auto& [formula, value] : c.values)
            EXPECT_EQ(report::formulaValue(c.request.formulas, QString::fromLatin1(formula)), value) << formula;
    }
}

// The fine-dining settled copy ("Auto Print") from the stored rows alone:
// the header's amounts in whole Taka (a half away from zero), the stored
// room (0 printed as 0), advance and guest, the buffet by the header's own
// order type from the outlet's own buffet links, always "Velmor Bill", no
// challan and no pay mode; a bill settled with no header prints empty
// totals, guest, company and room.
TEST_F(FineDining, TheSettledCopyPrintsTheStoredHeaderInWholeTaka)
{
    struct Case {
        const char* name;
        bool header;
        const char* orderType;
        int newRoom;
        const char *total, *discount, *service, *vat, *serp, *room, *advance, *guest, *buffet;
    };
    const Case cases[] = {
        {"halves", true, "FINE DINE(LUNCH)", 0, "1238", "13", "124", "56", "10", "0", "300", "KARIM", ""},
        {"a room", true, "FINE DINE(DINNER)", 305, "1238", "13", "124", "56", "10", "305", "300", "KARIM", ""},
        {"a buffet", true, "BUFFET MENU(LUNCH)", 0, "1238", "13", "124", "56", "10", "0", "300", "KARIM", "Lunch Buffet"},
        {"no header", false, "BUFFET MENU(LUNCH)", 0, "", "", "", "", "", "", "", "", ""},
    };
    qint64 bill = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++bill;
        database().exec("INSERT INTO billR (kotno, paymode, time, tableno, date) VALUES (?, 'Cash', ?, '5', ?)",
                        {bill, c.orderType, clerk().businessDate});
        database().exec("INSERT INTO tblBuffetLinkR (fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                        "VALUES (?, ?, 'Lunch Buffet', 150, 2, 300)",
                        {bill, bill});
        if (c.header)
            database().exec("INSERT INTO tbldiscountR (kotno, date, tableno, totalcost, damount, service, tax, serp, taxp, "
                            "gName, kotmain, NewRoom, Company, time, fldAdvPayment, ttotal) "
                            "VALUES (?, ?, '5', 1237.5, 12.5, 123.5, 55.5, '10', '15', ' KARIM ', '12,13', ?, ' ACME ', ?, "
                            "300, 1416.5)",
                            {bill, clerk().businessDate, c.newRoom, c.orderType});
        const report::ReportRequest r = settledBillReport(database(), fd(), bill);
        EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_R.rpt");
        EXPECT_EQ(r.destination, report::Destination::Printer);
        const report::Formulas& f = r.formulas;
        EXPECT_EQ(report::formulaValue(f, "forRestaurentName"), "Velmor Bill");
        EXPECT_EQ(report::formulaValue(f, "forTotal"), c.total);
        EXPECT_EQ(report::formulaValue(f, "forDiscount"), c.discount);
        EXPECT_EQ(report::formulaValue(f, "forTotalServiceCharge"), c.service);
        EXPECT_EQ(report::formulaValue(f, "forGovtTax"), c.vat);
        EXPECT_EQ(report::formulaValue(f, "forServiceCharge"), c.serp);
        EXPECT_EQ(report::formulaValue(f, "forVat"), c.header ? "15" : "");
        EXPECT_EQ(report::formulaValue(f, "forRoomNo"), c.room);
        EXPECT_EQ(report::formulaValue(f, "forPromotion"), c.advance);
        EXPECT_EQ(report::formulaValue(f, "forGuestName"), c.guest);
        EXPECT_EQ(report::formulaValue(f, "forCompany"), c.header ? "ACME" : "");
        EXPECT_EQ(report::formulaValue(f, "forKotMain"), c.header ? "12,13" : "");
        EXPECT_EQ(report::formulaValue(f, "forDuplicate"), "Auto Print");
        EXPECT_EQ(report::formulaValue(f, "forBuffetMenu"), c.buffet);
        EXPECT_EQ(report::formulaValue(f, "forUPrc"), *c.buffet ? "150.00" : "");
        EXPECT_EQ(report::formulaValue(f, "forQty"), *c.buffet ? "2" : "");
        EXPECT_EQ(report::formulaValue(f, "forTotPrc"), *c.buffet ? "300.00" : "");
        for (const char* absent : {"forChallanNo", "forPayMode"}) {
            bool present = true;
            report::formulaValue(f, absent, &present);
            EXPECT_FALSE(present) << absent;
        }
    }
}

TEST_F(FineDining, TheKitchenTicketsShowOnlyWhatTheKitchenHasNotHad)
{
    const qint64 bill = tableFive(fd());
    KitchenTickets k = kitchenTickets(database(), fd(), bill, "1", "5", clerk());
    ASSERT_EQ(k.tickets.size(), 2);
    EXPECT_EQ(k.tickets[0].templateName, "rptRest_KOT_4.rpt");
    EXPECT_EQ(k.tickets[1].templateName, "rptRest_KOT_44.rpt");
    EXPECT_EQ(report::formulaValue(k.tickets[0].formulas, "forOutletName"), "Velmor Bill");
    EXPECT_EQ(k.lineIds.size(), 3);
    markSent(database(), fd(), bill, k.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND Flug = 9", {bill}), 3);
    // A second ticket has nothing; a dish added since is all it shows.
    EXPECT_TRUE(kitchenTickets(database(), fd(), bill, "1", "5", clerk()).lineIds.isEmpty());
    take(fd(), "5", "V0001", "1", "900", bill);
    EXPECT_EQ(kitchenTickets(database(), fd(), bill, "1", "5", clerk()).lineIds.size(), 1);
}

TEST_F(FineDining, ACashBillIsReceivedWithItsReceiptAndItsCodeOfTheMeal)
{
    const qint64 bill = tableFive(fd());
    const SettlementResult r = settle(fd(), printed(fd(), "5", "10", "15"), "Cash");
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.serviceCode, "SLA01");
    EXPECT_TRUE(r.receiptNo.startsWith("R2024033")) << qPrintable(r.receiptNo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND scode = 'SLA01' AND chargeto = '0' AND fldCash = 1265 "
                    "AND fldString = 'Cash'",
                    {bill}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y' AND closer = 'Y' AND paymode = 'Cash'", {bill}), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    const report::ReportRequest copy = settledBillReport(database(), fd(), bill);
    EXPECT_EQ(copy.templateName, "rptRestsurent_Pesk_R.rpt");
    EXPECT_EQ(report::formulaValue(copy.formulas, "forRestaurentName"), "Velmor Bill");
    EXPECT_EQ(report::formulaValue(copy.formulas, "forDuplicate"), "Auto Print");
}

// The money receipt of a cash or card bill, whole: the day's next number
// of the restaurants' shared "R" series (the first of the day 0001 whatever
// earlier days hold, 0010 after 0009, another outlet's receipt of the day
// counted), the amount as received, its words of the whole Taka (a half to
// the even neighbour), the guest and company as the tab holds them, the
// card account as the bank, no guest, room or card of a stay.
TEST_F(FineDining, EachMoneyReceiptIsTheDaysNextOfTheSharedSeriesAndStoredWhole)
{
    struct Case {
        const char* price;
        const char* mode;
        const char* chargeTo;
        QStringList before;  // receipt numbers stored before the bill
        const char* number;
        const char* words;
    };
    const Case cases[] = {
        {"1250.5", "Cash", "", {"R202403290005"}, "R202403300001", "One Thousand Two Hundred Fifty Taka Only."},
        {"1251.5", "Credit Card", "EBL MASTER", {"R202403300009"}, "R202403300010",
         "One Thousand Two Hundred Fifty Two Taka Only."},
        // The main restaurant's receipt of the day, in the same series.
        {"1000", "Cash", "", {"R202403300014", "S202403300027"}, "R202403300015", "One Thousand Taka Only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        database().exec("DELETE FROM tblMoneyReceipt");
        database().exec("DELETE FROM salesR");
        for (const QString& no : c.before)
            database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, ?, 10)",
                            {QDate(2024, 3, 30), no});
        take(fd(), "5", "F0001", "1", c.price);
        Settlement s = printed(fd(), "5");
        s.guestName = "Mr. O'Hara";
        s.company = "O'Brien & Co";
        const SettlementResult r = settle(fd(), s, c.mode, c.chargeTo);
        ASSERT_EQ(r.kind, SettlementResult::Settled);
        EXPECT_EQ(r.receiptNo, c.number);
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT date, fldGuestName, fldCompany, Roomno, Rcard, Taka, TakaInWord, OnAccountOf, "
                                   "PayMode, BankName, CheckDate, UserId FROM tblMoneyReceipt WHERE fldReceiptNo = ?",
                                   {QString::fromLatin1(c.number)}),
                  QStringList{QStringLiteral("date=03/30/2024 | fldguestname= | fldcompany=O'Brien & Co | roomno= | rcard= | "
                                             "taka=%1 | takainword=%2 | onaccountof=Mr. O'Hara | paymode=%3 | bankname=%4 | "
                                             "checkdate=01/01/1900 | userid=CASHIER")
                                  .arg(QString::fromLatin1(c.price), QString::fromLatin1(c.words),
                                       QString::fromLatin1(c.mode), QString::fromLatin1(c.chargeTo))});
    }
}

TEST_F(FineDining, ARoomBillIsAnOutletFourLineWithTheBillsCodeAndARebillTakesItBack)
{
    inHouse(205);
    const qint64 bill = tableFive(fd(), "R205");
    const SettlementResult r = settle(fd(), printed(fd(), "R205"), "Room Transfer", "205");
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    const RecordSet line = database().query("SELECT Sname, scode, paid_out, sel, ammount, credit FROM s1 WHERE roomno = 205");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), "Velmor Bill");
    EXPECT_EQ(line.text("scode"), "SLA01");
    EXPECT_EQ(variantNumber(line.value("paid_out")), 4);
    EXPECT_EQ(variantNumber(line.value("sel")), bill);
    EXPECT_EQ(line.money("ammount"), Money::fromTaka(1000));
    EXPECT_EQ(line.money("credit"), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND Roomno = 205 AND fldString = 'Credit to Room 205'", {bill}), 1);

    Rebill rb = lunchRebill(bill, "0");
    rb.room = 205;
    rb.payMode = "Cash";
    rb.chargeTo = "0";
    rb.totalText = "1000";
    rb.earlierText = "1000.00";
    rb.amountText = "1000";
    rb.discountText = "0";
    ASSERT_EQ(rebillBill(database(), fd(), rb, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND sel = ?", {bill}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND paymode = 'Cash' AND fldCash = 1000", {bill}), 1);
    // Its audit row goes under the rebill's one title, which the log reports list.
    EXPECT_EQ(test::auditRowsOf(database(), "Restaurant Bill Edit"),
              QStringList{"Restaurant Bill Edit | Price: 1000, Amount: 1000.00, Payable: 1000, Pay Mode: Cash | "
                          "Discount %: 0, Charge To: 0"});
}

// A room's bill posted to the room by its kind: the folio line's title and
// code are the bill's own, a buffet's "BUFFET" under the buffet's code, any
// other bill "Velmor Bill" under the code of its meal.
TEST_F(FineDining, ARoomsFolioLineTakesTheTitleAndCodeOfItsKindOfBill)
{
    inHouse(205);
    const struct {
        const char* orderType;
        const char* item;
        const char* title;
        const char* code;
    } cases[] = {{"FINE DINE(DINNER)", "F0001", "Velmor Bill", "SDA01"}, {"BUFFET MENU(LUNCH)", "ZA001", "BUFFET", "SBF01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        database().exec("DELETE FROM salesR");
        const qint64 bill = take(fd(), "R205", c.item, "1", "600", 0, QString::fromLatin1(c.orderType)).bill;
        ASSERT_GT(bill, 0);
        ASSERT_EQ(settle(fd(), printed(fd(), "R205"), "Room Transfer", "205").kind, SettlementResult::Settled);
        EXPECT_EQ(test::storedRows(database(), "SELECT Sname, scode, paid_out FROM s1 WHERE sel = ?", {bill}),
                  QStringList{QStringLiteral("sname=%1 | scode=%2 | paid_out=4").arg(QString::fromLatin1(c.title),
                                                                                      QString::fromLatin1(c.code))});
    }
}

// The challan mark of each pay mode that brings no money: "Void",
// "Entertainment", "Complimentary" and "House Use" set the bill's own
// challan to the mode; "Staff Sales" and "Cash" leave it; a bill with no
// challan row of its own gets none, and another desk's challan of the same
// number is never marked.
TEST_F(FineDining, TheBillsOwnChallanTakesTheModeOfABillThatBringsNoMoney)
{
    const struct {
        const char* mode;
        const char* chargeTo;
        const char* mark;
    } cases[] = {{"Void", "", "Void"},
                 {"Entertainment", "ACME LTD", "Entertainment"},
                 {"Complimentary", "ACME LTD", "Complimentary"},
                 {"House Use", "ACME LTD", "House Use"},
                 {"Staff Sales", "ACME LTD", "x"},
                 {"Cash", "", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM ChallanNo");
        const qint64 bill = tableFive(fd());
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', 'VELMOR')", {bill});
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', 'RESTAURANT')", {bill});
        Settlement s = printed(fd(), "5");
        s.remark = "owner's guest";
        ASSERT_EQ(settle(fd(), s, c.mode, c.chargeTo).kind, SettlementResult::Settled);
        EXPECT_EQ(test::storedRows(database(), "SELECT Outlet, Cancelar FROM ChallanNo WHERE kotno = ? ORDER BY Outlet",
                                   {bill}),
                  (QStringList{"outlet=RESTAURANT | cancelar=x", QStringLiteral("outlet=VELMOR | cancelar=%1").arg(c.mark)}));
    }
    // No challan of its own: nothing is added.
    database().exec("DELETE FROM ChallanNo");
    tableFive(fd());
    ASSERT_EQ(settle(fd(), printed(fd(), "5"), "Void").kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo"), 0);
}

TEST_F(FineDining, ABookedAdvanceGoesOnTheBillAndARoomTakesTheBillLessTheAdvance)
{
    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldAdvPayment, "
                    "fldClose, fldCancel, fldRefund) VALUES(12, ?, ?, '5', 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30)});
    // The picker lists the shared booking.
    EXPECT_EQ(openAdvanceLines(database(), fd(), QDate(2024, 3, 30)).size(), 1);
    inHouse(205);
    const qint64 bill = tableFive(fd(), "R205");
    Settlement s = printed(fd(), "R205");
    s.hasAdvance = true;
    s.advanceId = 12;
    s.advance = Money::fromTaka(300);
    ASSERT_EQ(settle(fd(), s, "Room Transfer", "205").kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbldiscountR WHERE kotno = ? AND fldAdvanceId = 12 AND fldAdvPayment = 300", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = 12 AND fldClose = 'Y' "
                    "AND fldCloseBy = 'CASHIER'"),
              1);
    // The folio takes the bill less the advance, not the whole bill.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND paid_out = 4 AND ammount = 700"), 1);
    // The advance report of outlet 4 reads the shared bookings.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantCollection_R WHERE AdvanceId = 12"), 1);
}

// Each fault the outlet once had, as the main restaurant's rule holds it.
TEST_F(FineDining, ASecondReceiptOfTheBillIsRefusedAndWritesNothing)
{
    const qint64 bill = tableFive(fd());
    const Settlement s = printed(fd(), "5");
    ASSERT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::Settled);
    database().exec("UPDATE salesR SET paid = 'N', closer = 'N' WHERE kotno = ?", {bill});  // another workstation's view
    EXPECT_EQ(settle(fd(), s, "Room Transfer", "205").kind, SettlementResult::RoomNotInHouse);
    // What its receipts took already covers the bill: nothing is due.
    EXPECT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::AboveDue);
    database().exec("UPDATE salesR SET paid = 'Y', closer = 'Y' WHERE kotno = ?", {bill});
    // A closed bill has no open line left to receive.
    EXPECT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::NoLines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
}

// A bill received in parts: 400 of its 1000 in cash leaves it open with a
// settled row of 400, the rest by card closes it with a second row; the
// views count the bill once (its 1000 of lines, its receipts' 1000), and
// the rebill takes both rows and writes one.
TEST_F(FineDining, ABillReceivedInPartsKeepsARowForEachReceiptAndItsViewsCountItOnce)
{
    const qint64 bill = tableFive(fd());
    Settlement s = printed(fd(), "5");
    ASSERT_EQ(s.amount, Money::fromTaka(1000));
    s.amount = Money::fromTaka(400);
    const SettlementResult first = settle(fd(), s, "Cash");
    ASSERT_EQ(first.kind, SettlementResult::Settled);
    EXPECT_FALSE(first.closed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'N' AND closer = 'N' AND paymode = 'Cash'", {bill}), 3);
    // The bill is still among the open ones and recalled again.
    EXPECT_EQ(loadBill(database(), fd(), parseTableRef("5"), clerk()).kind, LoadedBill::Loaded);

    Settlement rest = printed(fd(), "5");
    // More than is left is refused, and writes nothing.
    EXPECT_EQ(settle(fd(), rest, "Cash").kind, SettlementResult::AboveDue);
    rest.amount = Money::fromTaka(600);
    const SettlementResult second = settle(fd(), rest, "Credit Card", "EBL MASTER");
    ASSERT_EQ(second.kind, SettlementResult::Settled);
    EXPECT_TRUE(second.closed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y' AND closer = 'Y' AND paymode = 'Credit Card'",
                    {bill}),
              3);
    const RecordSet rows = database().query(
        "SELECT tableno, chargeto, kotno, totalprice, amount, paymode, paid, scode, fldCash, fldCredit, fldCard, fldVoid, "
        "fldComp, fldString FROM billR WHERE kotno = ? ORDER BY amount",
        {bill});
    ASSERT_EQ(rows.rowCount(), 2);
    struct Want {
        const char *chargeto, *amount, *paymode, *cash, *card, *detail;
    } const want[] = {{"0", "400", "Cash", "400", "0", "Cash"},
                      {"EBL MASTER", "600", "Credit Card", "0", "600", "EBL MASTER"}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const Want& w = want[r];
        EXPECT_EQ(variantText(rows.at(r, "tableno")).trimmed(), "5");
        EXPECT_EQ(variantText(rows.at(r, "chargeto")), w.chargeto);
        EXPECT_EQ(variantNumber(rows.at(r, "kotno")), bill);
        EXPECT_EQ(Money::fromSql(rows.at(r, "totalprice")), Money::fromTaka(1000));
        EXPECT_EQ(Money::fromSql(rows.at(r, "amount")), *Money::parse(w.amount));
        EXPECT_EQ(variantText(rows.at(r, "paymode")), w.paymode);
        EXPECT_EQ(variantText(rows.at(r, "paid")), "1");
        EXPECT_EQ(variantText(rows.at(r, "scode")), "SLA01");
        EXPECT_EQ(Money::fromSql(rows.at(r, "fldCash")), *Money::parse(w.cash));
        EXPECT_EQ(Money::fromSql(rows.at(r, "fldCard")), *Money::parse(w.card));
        for (const char* c : {"fldCredit", "fldVoid", "fldComp"})
            EXPECT_EQ(Money::fromSql(rows.at(r, c)), Money()) << c;
        EXPECT_EQ(variantText(rows.at(r, "fldString")), w.detail);
    }
    // The closed bill is no longer recalled, nor received again.
    EXPECT_EQ(settle(fd(), rest, "Cash").kind, SettlementResult::NoLines);

    // Each view over the outlet's bills: one row for the bill, its figures once.
    const pos::Reports& rp = required(fd().reports);
    struct ViewCase {
        QString sql;
        const char* want;
    } const views[] = {
        {QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kotno = ?").arg(rp.billsView), "1"},
        {QStringLiteral("SELECT SUM(amount) FROM %1 WHERE Kotno = ?").arg(rp.billsView), "1000"},
        {QStringLiteral("SELECT SUM(totalprice) FROM %1 WHERE Kotno = ?").arg(rp.billsView), "1000"},
        {QStringLiteral("SELECT COUNT(*) FROM %1 WHERE itemid = ?").arg(rp.postingView), "1"},
        {QStringLiteral("SELECT SUM(ammount) FROM %1 WHERE itemid = ?").arg(rp.postingView), "1000"},
        {QStringLiteral("SELECT MIN(payment) FROM %1 WHERE itemid = ?").arg(rp.postingView), "Cash"},
    };
    for (const ViewCase& v : views) {
        SCOPED_TRACE(v.sql.toStdString());
        EXPECT_EQ(variantText(database().scalar(v.sql, {bill})), QString::fromLatin1(v.want));
    }
    // The lines' view holds no bill number: its day's revenue is the bill's
    // 1000 of lines, once, and no tips.
    EXPECT_EQ(database().scalarMoney(QStringLiteral("SELECT COALESCE(SUM(ammount), 0) FROM %1 WHERE date = ?")
                                         .arg(rp.revenueLinesView),
                                     {QDate(2024, 3, 30)}),
              Money::fromTaka(1000));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE date = ?").arg(rp.tipsView), {QDate(2024, 3, 30)}), 1);

    // The rebill's grid lists the day's settled rows, both receipts; its
    // load takes what both took; the rebill removes both rows and writes one.
    const RecordSet grid = pos::settledBillsOfDay(database(), fd(), QDate(2024, 3, 30));
    ASSERT_EQ(grid.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(variantNumber(grid.at(r, "kotno")), bill);
    EXPECT_EQ(pos::loadRebill(database(), fd(), bill).billAmount, Money::fromTaka(1000));
    Rebill rb = lunchRebill(bill, "5");
    rb.payMode = "Cash";
    rb.chargeTo = "0";
    rb.totalText = "1000";
    rb.earlierText = "1000";
    rb.amountText = "1000";
    rb.discountText = "0";
    ASSERT_EQ(rebillBill(database(), fd(), rb, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND amount = 1000 AND fldCash = 1000 "
                    "AND fldString = 'Cash Sales'",
                    {bill}),
              1);
    // The card receipt's ledger rows went with it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ?", {QString::number(bill)}), 0);
}

// A booked advance goes with the receipt that closes a bill received in
// parts: with a part it is refused, nothing written and the booking still
// open; 400 in cash first, then the rest of 600 with the booking's 300 takes
// 300, so that the bill's 1000 is its rows' 700 and the advance's 300.
TEST_F(FineDining, ABookedAdvanceGoesOnlyWithTheReceiptThatClosesABillReceivedInParts)
{
    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldAdvPayment, "
                    "fldClose, fldCancel, fldRefund) VALUES(12, ?, ?, '5', 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30)});
    const qint64 bill = tableFive(fd());
    Settlement s = printed(fd(), "5");
    s.hasAdvance = true;
    s.advanceId = 12;
    s.advance = Money::fromTaka(300);
    s.amount = Money::fromTaka(400);
    const SettlementResult part = settle(fd(), s, "Cash");
    EXPECT_EQ(part.kind, SettlementResult::PartWithAdvance);
    EXPECT_EQ(part.due, Money::fromTaka(1000));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = 12 AND fldClose = 'N'"), 1);

    s.hasAdvance = false;
    ASSERT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::Settled);
    Settlement rest = printed(fd(), "5");
    rest.hasAdvance = true;
    rest.advanceId = 12;
    rest.advance = Money::fromTaka(300);
    rest.amount = Money::fromTaka(600);
    const SettlementResult closing = settle(fd(), rest, "Cash");
    ASSERT_EQ(closing.kind, SettlementResult::Settled);
    EXPECT_TRUE(closing.closed);
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billR WHERE kotno = ?", {bill}), Money::fromTaka(700));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND amount = 300 AND fldCash = 300", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvanceId = 12 AND fldClose = 'Y' "
                    "AND COALESCE(fldRefund, 'N') <> 'Y'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y'", {bill}), 3);
}

// A database whose settled table still has the bill as its key (and the
// views over it, a row a receipt) is brought to what a new one has: the key
// gone, the rows kept, the bill's index, every index, trigger and view as a
// new database makes them; and a bill is then received in two parts.
TEST_F(FineDining, AStoredDatabaseWithTheBillAsTheKeyEndsAsANewOneAndTakesABillInParts)
{
    Database& d = database();
    const QStringList fresh = settledSchemaOf(d);
    ASSERT_FALSE(fresh.isEmpty());
    // The stored database: the key on the bill, no index of its own, and
    // (SQLite) the views as they read the table row by row.
    if (d.backend() == Backend::SQLite) {
        const RecordSet vs = d.query("SELECT name, sql FROM sqlite_master WHERE type = 'view' AND sql LIKE '%billR%'");
        d.exec("CREATE TEMP TABLE keyedRows AS SELECT * FROM billR");
        d.exec("DROP TABLE billR");
        schema::Table keyed = schema::table(QStringLiteral("billR"), schema::declaredColumns(QStringLiteral("billR")),
                                            {QStringLiteral("kotno")});
        d.exec(schema::createSql(keyed, d.dialect()));
        d.exec("INSERT INTO billR SELECT * FROM keyedRows");
        d.exec("DROP TABLE keyedRows");
        for (const char* index : {"CREATE INDEX ix_billR_date ON billR (date)",
                                  "CREATE INDEX ix_billR_paydate ON billR (paymode, date)",
                                  "CREATE INDEX ix_billR_revenue ON billR (date, scode, paymode, totalprice, amount, kotno, "
                                  "time, disamount, Roomno)"})
            d.exec(index);
        for (const QVariantList& v : vs.rows()) {
            QString sql = variantText(v.value(1));
            const QString grouped = QStringLiteral("(SELECT kotno, MIN(tableno)");
            ASSERT_GE(sql.indexOf(grouped), 0) << qPrintable(sql);
            while (sql.indexOf(grouped) >= 0) {
                const int at = sql.indexOf(grouped);
                const int end = sql.indexOf(QStringLiteral("GROUP BY kotno)"), at) + int(strlen("GROUP BY kotno)"));
                sql.replace(at, end - at, QStringLiteral("billR"));
            }
            d.exec(QStringLiteral("DROP VIEW %1").arg(variantText(v.value(0))));
            d.exec(sql);
        }
        Transaction t(d);
        schema::installGuards(d);
        t.commit();
    } else {
        d.exec("ALTER TABLE billR ADD PRIMARY KEY (kotno)");
        d.exec("DROP INDEX ix_billR_bill");
    }
    EXPECT_NE(settledSchemaOf(d), fresh);
    // A bill settled while the key held, kept through the upgrade.
    const qint64 kept = tableFive(fd(), "6");
    ASSERT_EQ(settle(fd(), printed(fd(), "6"), "Cash").kind, SettlementResult::Settled);
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 15 WHERE fldModule = 'outlets'");

    // Nothing kept beside the triggers had to be made again.
    EXPECT_EQ(schema::upgrade(d), QStringList());

    EXPECT_EQ(schema::installedVersion(d, "outlets"), 19);
    EXPECT_EQ(settledSchemaOf(d), fresh);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND amount = 1000 AND fldCash = 1000 AND paymode = 'Cash'",
                    {kept}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE itemid = ?").arg(required(fd().reports).postingView),
                    {kept}),
              1);
    const qint64 bill = tableFive(fd());
    Settlement s = printed(fd(), "5");
    s.amount = Money::fromTaka(250);
    ASSERT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::Settled);
    s = printed(fd(), "5");
    s.amount = Money::fromTaka(750);
    ASSERT_EQ(settle(fd(), s, "Cash").kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE kotno = ? AND paid = 'Y'", {bill}), 3);
}

// Two workstations receiving one bill at once: in full, the second finds
// the bill closed and writes nothing; in parts, the two together never
// take more than the bill.
TEST_F(FineDining, TwoWorkstationsReceivingOneBillNeverTakeMoreThanIt)
{
    struct Race {
        const char* name;
        const char *mine, *theirs;
        SettlementResult::Kind theirsKind;
        int rows;
        const char* received;
    } const races[] = {
        {"both in full", "1000", "1000", SettlementResult::NoLines, 1, "1000"},
        {"a part, then more than is left", "700", "400", SettlementResult::AboveDue, 1, "700"},
        {"a part, then the rest", "700", "300", SettlementResult::Settled, 2, "1000"},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.name);
        for (const char* t : {"salesR", "billR", "tbldiscountR", "AllResDiscountR", "SalesSubR", "tblMoneyReceipt"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        const qint64 bill = tableFive(fd());
        Settlement s = printed(fd(), "5");
        Settlement mineS = s, theirsS = s;
        mineS.amount = *Money::parse(race.mine);
        theirsS.amount = *Money::parse(race.theirs);
        mineS.payMode = theirsS.payMode = "Cash";
        std::atomic<bool> held{false};
        afterSettlementHeldHook() = [&] {
            if (!held.exchange(true))
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
        };
        SettlementResult mine, theirs;
        std::thread other([&] {
            while (!held.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            try {
                auto db = Database::open(settings());
                theirs = settleBill(*db, fd(), theirsS, clerk());
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        mine = settleBill(database(), fd(), mineS, clerk());
        other.join();
        afterSettlementHeldHook() = nullptr;
        EXPECT_EQ(mine.kind, SettlementResult::Settled);
        EXPECT_EQ(theirs.kind, race.theirsKind);
        EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {bill}), race.rows);
        EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billR WHERE kotno = ?", {bill}), *Money::parse(race.received));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), race.rows);
    }
}

// A printed bill keeps its lines; the main restaurant keeps their
// quantities too, fine dining takes a lower one.
TEST_F(FineDining, APrintedBillKeepsItsLinesAndTheRestaurantItsQuantities)
{
    const std::pair<const Outlet*, LineChangeResult::Kind> rows[] = {
        {&restaurant(), LineChangeResult::QuantityReduced}, {&fd(), LineChangeResult::Changed}};
    for (const auto& [o, lowered] : rows) {
        SCOPED_TRACE(o->id.key.toStdString());
        database().exec(QStringLiteral("DELETE FROM %1").arg(o->orders.linesTable));
        const qint64 bill = take(*o, "5", "F0001", "2", "600").bill;
        take(*o, "5", "F0002", "1", "300", bill);
        printed(*o, "5");
        const qint64 id = qRound64(variantNumber(database().scalar(
            QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ? AND itemcode = 'F0001'").arg(o->orders.linesTable),
            {bill})));
        LineChange c;
        c.lineId = id;
        c.bill = bill;
        c.quantity = "1";
        c.unitPrice = "600";
        c.total = "600";
        EXPECT_EQ(editLine(database(), *o, c, clerk()).kind, lowered);
        EXPECT_EQ(cancelLine(database(), *o, c, clerk()).kind, LineChangeResult::Printed);
        c.quantity = "3";
        c.total = "1800";
        EXPECT_EQ(editLine(database(), *o, c, clerk()).kind, LineChangeResult::Changed);
    }
    EXPECT_EQ(fd().orders.printedCancelMessage, "Printed bill can not be canceled...!!!");
}

// The settled row's amount columns as fine dining's settlement fills them:
// a void bill's amount is its void, a bank cheque's or M-Banking's its credit,
// a staff sale's its credit, and a house-use bill's in none of the five.
TEST_F(FineDining, TheSettledRowsAmountColumnsAreFineDiningsOwn)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0117', 'CITY BANK CHEQUE', 'BANK')");
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* column;  // the column that holds the amount; empty: none
        const char* fldString;
    };
    const Case cases[] = {
        {"Void", "", "fldVoid", "Void"},
        {"Bank Cheque", "CITY BANK CHEQUE", "fldCredit", "CITY BANK CHEQUE"},
        {"M-Banking", "CITY BANK CHEQUE", "fldCredit", "CITY BANK CHEQUE"},
        {"Complimentary", "ACME LTD", "fldComp", "Complimentary"},
        {"Credit", "ACME LTD", "fldCredit", "ACME LTD"},
        {"Cash", "", "fldCash", "Cash"},
        {"Staff Sales", "ACME LTD", "fldCredit", "ACME LTD"},
        {"House Use", "ACME LTD", "", "House Use By: ACME LTD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const qint64 bill = tableFive(fd());
        Settlement s = printed(fd(), "5");
        s.remark = "owner's guest";
        ASSERT_EQ(settle(fd(), s, c.mode, c.chargeTo).kind, SettlementResult::Settled);
        const RecordSet b = database().query(
            "SELECT chargeto, fldCash, fldCredit, fldCard, fldVoid, fldComp, fldString FROM billR WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            EXPECT_EQ(b.money(col), QLatin1String(col) == QLatin1String(c.column) ? Money::fromTaka(1000) : Money()) << col;
        EXPECT_EQ(b.text("fldString"), c.fldString);
        EXPECT_EQ(b.text("chargeto"), *c.chargeTo ? QString::fromLatin1(c.chargeTo) : QStringLiteral("0"));
    }
}

TEST_F(FineDining, LedgerRowsCarryTheOutletsTextsAndAnUnknownAccountRefuses)
{
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* particular;
        const char* tips;  // the tips row's PERTICULAR; empty: none
    };
    const Case cases[] = {
        {"Complimentary", "ACME LTD", "FINE DINE(LUNCH)_Velmor Complimentary Sales", ""},
        {"Staff Sales", "ACME LTD", "FINE DINE(LUNCH)_Velmor Staff Sales", ""},
        {"House Use", "ACME LTD", "FINE DINE(LUNCH)_Velmor House Use", ""},
        {"Credit", "ACME LTD", "FINE DINE(LUNCH)_Velmor", "TIPS"},
        {"M-Banking", "BKASH", "FINE DINE(LUNCH)_Fribo Bar", "TIPS_Fribo Bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        database().exec("DELETE FROM city");
        const qint64 bill = tableFive(fd());
        Settlement s = printed(fd(), "5");
        s.remark = "owner's guest";
        s.tips = Money::fromTaka(25);
        ASSERT_EQ(settle(fd(), s, c.mode, c.chargeTo).kind, SettlementResult::Settled);
        const RecordSet city = database().query(
            "SELECT PERTICULAR, DR, Outlet FROM city WHERE BILL_NO = ? ORDER BY DR DESC", {QString::number(bill)});
        ASSERT_EQ(city.rowCount(), QString(c.tips).isEmpty() ? 1 : 2);
        EXPECT_EQ(city.text(0), c.particular);
        EXPECT_EQ(city.text(2), "VELMOR");
        if (!QString(c.tips).isEmpty()) {
            EXPECT_EQ(variantText(city.at(1, 0)), c.tips);
        }
    }
    // A card's rows: the outlet's word on the card and commission rows, the
    // account's own row the card text.
    database().exec("DELETE FROM city");
    const qint64 card = tableFive(fd());
    ASSERT_EQ(settle(fd(), printed(fd(), "5"), "Credit Card", "EBL MASTER").kind, SettlementResult::Settled);
    EXPECT_EQ(test::cityRowsOf(database(), card),
              (QStringList{
                  test::cityRow("HA0002", "MASTER CREDIT CARD", "FINE DINE(LUNCH)_Velmor", "1000.00", "0.00", "CREDIT CARD"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "FINE DINE(LUNCH)_Velmor", "1000.00", "0.00",
                                "CREDIT CARD"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "FINE DINE(LUNCH)(Bank Commission 3.50%)_Velmor", "0.00",
                                "35.00", "CREDIT CARD"),
                  test::cityRow("HA0125", "EBL MASTER", "FINE DINE(LUNCH)_Velmor", "1000.00", "0.00", "CREDIT CARD")}));
    // An account nobody has: refused, nothing written.
    const qint64 unknown = tableFive(fd());
    EXPECT_EQ(settle(fd(), printed(fd(), "5"), "Credit", "NOBODY LTD").kind, SettlementResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ?", {unknown}), 0);
}

TEST_F(FineDining, TheRebillRefusesAnUnknownCardAndTakesItsFixedCommission)
{
    // The account's own rate is not the rebill's: the routing row of its caller fixes 3.5 %.
    database().exec("UPDATE ca_list SET CA_ADJUST = 2 WHERE CA_NO = 'HA0125'");
    const qint64 bill = tableFive(fd());
    ASSERT_EQ(settle(fd(), printed(fd(), "5"), "Cash").kind, SettlementResult::Settled);
    Rebill rb = lunchRebill(bill, "5");
    rb.payMode = "Credit Card";
    rb.chargeTo = "NO SUCH CARD";
    EXPECT_EQ(rebillBill(database(), fd(), rb, clerk()).kind, RebillResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE kotno = ? AND paymode = 'Cash'", {bill}), 1);
    rb.chargeTo = "EBL MASTER";
    ASSERT_EQ(rebillBill(database(), fd(), rb, clerk()).kind, RebillResult::Rebilled);
    // A master card: the scheme's and the bank's debits carry the order
    // type, the commission 3.5 % of 1000 under a text naming the account's
    // own 2 %, the account's row the card as chosen with the outlet's word.
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{
                  test::cityRow("HA0002", "MASTER CREDIT CARD", "FINE DINE(LUNCH)", "1000.00", "0.00", "Credit Card"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "FINE DINE(LUNCH)", "1000.00", "0.00", "Credit Card"),
                  test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", "FINE DINE(LUNCH)(Bank Commission 2.00%)_Fribo Bar",
                                "0.00", "35.00", "Credit Card"),
                  test::cityRow("HA0125", "EBL MASTER", "EBL MASTER_Fribo Bar", "1000.00", "0.00", "Credit Card")}));
    // The company rebill's one row replaces them.
    rb.payMode = "Credit";
    rb.chargeTo = "ACME LTD";
    ASSERT_EQ(rebillBill(database(), fd(), rb, clerk()).kind, RebillResult::Rebilled);
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              QStringList{test::cityRow("HA0200", "ACME LTD", "Rebill Posting_Fribo Bar", "1000.00", "0.00", "Company Credit")});
}

TEST_F(FineDining, ATableKeyRecallsNoRoomsGuestOrDiscount)
{
    // Room 5 is in house with a member's 20 % of the outlet: table "T5" is not that room.
    inHouse(5);
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES('M1', 'GOLD', 5, 0, 0, 20, 0, 0)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMeberShip) VALUES(77, 'GOLD')");
    database().exec("UPDATE Master SET fldID = 77 WHERE roomno = 5");
    take(fd(), "T5", "F0001", "1", "600");
    const LoadedBill t = loadBill(database(), fd(), parseTableRef("T5"), clerk());
    ASSERT_EQ(t.kind, LoadedBill::Loaded);
    EXPECT_TRUE(t.guestName.isEmpty());
    EXPECT_EQ(t.discounts.food, Money());
    // The room itself takes its guest's fourth discount.
    take(fd(), "R5", "F0002", "1", "300");
    const LoadedBill r = loadBill(database(), fd(), parseTableRef("R5"), clerk());
    EXPECT_EQ(r.discounts.food, Money::fromTaka(20));
    EXPECT_FALSE(r.guestName.isEmpty());
}

// The rules of the one implementation, held for each description.
TEST_F(FineDining, TheSharedOrderRulesHoldForEachOutlet)
{
    for (const Outlet* o : {&restaurant(), &fd()}) {
        SCOPED_TRACE(o->id.key.toStdString());
        const QString lines = o->orders.linesTable;
        database().exec(QStringLiteral("DELETE FROM %1").arg(lines));
        // Quantities above 0 only.
        EXPECT_EQ(take(*o, "5", "F0001", "0", "600").kind, OrderLineResult::BadQuantity);
        EXPECT_EQ(take(*o, "5", "F0001", "-1", "600").kind, OrderLineResult::BadQuantity);
        // A buffet's lines stand on the buffet's table.
        const OrderLineResult buffet = take(*o, "7", "ZA001", "1", "135", 0, "BUFFET MENU(LUNCH)");
        ASSERT_EQ(buffet.kind, OrderLineResult::Saved);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '7'").arg(lines), {buffet.bill}), 3);
        // A table "05" is table 5, taken; "06" is free; and a room is no table 0 taken by another room's bill.
        const qint64 five = take(*o, "5", "F0001", "1", "600").bill;
        const qint64 nine = take(*o, "9", "F0002", "1", "300").bill;
        inHouse(205 + (o == &fd()));
        inHouse(301 + (o == &fd()));
        take(*o, QStringLiteral("R%1").arg(205 + (o == &fd())), "F0002", "1", "300");
        TableChange c;
        c.bill = nine;
        c.oldTable = "9";
        c.newTable = "05";
        c.oldPax = "2";
        c.newPax = "2";
        EXPECT_EQ(changeTable(database(), *o, c, clerk()).kind, TableChangeResult::Occupied);
        c.newTable = "06";
        EXPECT_EQ(changeTable(database(), *o, c, clerk()).kind, TableChangeResult::Changed);
        c.oldTable = "06";
        c.newTable = QStringLiteral("R%1").arg(301 + (o == &fd()));
        EXPECT_EQ(changeTable(database(), *o, c, clerk()).kind, TableChangeResult::Changed);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '0' AND roomno = ?").arg(lines),
                        {nine, 301 + (o == &fd())}),
                  1);
        // A move of a bill with nothing open says so.
        c.bill = 999;
        c.oldTable = "44";
        c.newTable = "45";
        EXPECT_EQ(changeTable(database(), *o, c, clerk()).kind, TableChangeResult::NothingMoved);
        // The course filter of a room order finds the room's lines.
        EXPECT_EQ(openLines(database(), *o, parseTableRef(QStringLiteral("R%1").arg(301 + (o == &fd())))).rowCount(), 1);
        EXPECT_EQ(openLines(database(), *o, parseTableRef("5")).rowCount(), 1);
        // A cancel is recorded by its audit row alone, with no item-log row.
        const qint64 second = take(*o, "5", "F0002", "2", "300", five).bill;
        LineChange cancel;
        cancel.lineId = qRound64(variantNumber(database().scalar(
            QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ? AND itemcode = 'F0002'").arg(lines), {second})));
        cancel.bill = second;
        cancel.table = "5";
        cancel.itemCode = "F0002";
        cancel.itemName = "Fried Rice";
        cancel.unitPrice = "300";
        cancel.orderType = "FINE DINE(LUNCH)";
        database().exec("DELETE FROM tblUserReport");
        ASSERT_EQ(cancelLine(database(), *o, cancel, clerk()).kind, LineChangeResult::Changed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 0);
    }
}

// A table merged onto another bill joins it where it stands: onto a room
// bill in that room (table "0"), onto a table bill at no room, whatever room
// the window's label held ("." is none).
TEST_F(FineDining, AMergedTableJoinsTheBillAtItsTableOrRoom)
{
    for (const Outlet* o : {&restaurant(), &fd()}) {
        SCOPED_TRACE(o->id.key.toStdString());
        const QString lines = o->orders.linesTable;
        const int room = 207 + (o == &fd());
        inHouse(room);
        const qint64 roomBill = take(*o, QStringLiteral("R%1").arg(room), "F0001", "1", "600").bill;
        const qint64 seven = take(*o, "7", "F0002", "2", "300").bill;
        TableTransfer onRoom{roomBill, "0", 0, "7", seven, {}};
        ASSERT_EQ(transferTable(database(), *o, onRoom, clerk()).kind, TableChangeResult::Changed);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '0' AND roomno = ?").arg(lines),
                        {roomBill, room}),
                  2);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tableno = '7'").arg(lines)), 0);

        const qint64 three = take(*o, "3", "F0001", "1", "600").bill;
        const qint64 eight = take(*o, "8", "F0002", "1", "300").bill;
        TableTransfer onTable{three, "3", room, "8", eight, {}};
        ASSERT_EQ(transferTable(database(), *o, onTable, clerk()).kind, TableChangeResult::Changed);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = '3' AND roomno = 0").arg(lines),
                        {three}),
                  2);
    }
}

TEST_F(FineDining, TheMenuMasterKeepsVelmorsItemsWithItsDefaults)
{
    MenuItem item;
    item.outlet = fd().catalogue->outletChoices.first();
    item.name = "Crab Bisque";
    item.price = "450";
    item.foodType = "FOOD";
    item.id = "V0002";
    // An empty item type takes "Bangladeshi"; with an item type, an empty service type "Fine Dine".
    MenuResult r = saveMenuItem(database(), fd(), item);
    ASSERT_EQ(r.kind, MenuResult::Done);
    EXPECT_EQ(r.stored.kitchen, "Bangladeshi");
    item.id = "V0003";
    item.kitchen = "Continental";
    r = saveMenuItem(database(), fd(), item);
    ASSERT_EQ(r.kind, MenuResult::Done);
    EXPECT_EQ(r.stored.serviceType, "Fine Dine");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu WHERE outlet = 'Velmor'"), 3);
    EXPECT_EQ(menuGrid(database(), fd(), "ALL").rowCount(), 3);
    // An id another outlet uses is a duplicate.
    EXPECT_EQ(checkItemId(database(), "F0001").kind, MenuResult::Duplicate);
    EXPECT_EQ(fd().catalogue->printTitle, "Restaurant Menu (Velmor)");
}

// The delivered card account table of fine dining's card settlement and its
// multi payment's card part: each card choice's scheme and bank account,
// and the four choices without a row, which debit the chosen account alone.
TEST_F(FineDining, EachCardChoiceRoutesToTheDeliveredSchemeAndBankAccounts)
{
    const char* const visa = "HA0003 VISA CREDIT CARD";
    const char* const master = "HA0002 MASTER CREDIT CARD";
    const char* const city = "HA0138 CITY BANK LIMITED (CARD)";
    const char* const eastern = "HA0025 EASTERN BANK LTD. (CARD)";
    const char* const prime = "HA0023 PRIME BANK LTD. (CARD)";
    const char* const dutch = "HA0024 DUTCH BANGLA BANK LTD. (CARD)";
    const char* const brac = "HA0139 BRAC BANK LTD. (CARD)";
    const char* const premier = "HA0140 PREMIER BANK LTD. (CARD)";
    const struct {
        const char* choice;
        const char* scheme;  // empty: no row, the chosen account alone
        const char* bank;
    } rows[] = {
        {"HA0131", "HA0001 AMEX CREDIT CARD", city}, {"HA0019", "HA0006 JCB CREDIT CARD", prime},
        {"HA0122", "HA0005 DINERS CLUB CREDIT CARD", eastern}, {"HA0123", "HA0008 DISCOVER CREDIT CARD", eastern},
        {"HA0124", "HA0007 NEXUS CREDIT CARD", dutch}, {"HA0125", master, eastern}, {"HA0127", master, dutch},
        {"HA0129", master, prime}, {"HA0132", master, brac}, {"HA0133", master, city}, {"HA0134", master, premier},
        {"HA0126", visa, eastern}, {"HA0128", visa, dutch}, {"HA0130", visa, prime}, {"HA0135", visa, brac},
        {"HA0136", visa, city}, {"HA0137", visa, premier}, {"HA0118", "", ""}, {"HA0119", "", ""},
        {"HA0120", "", ""}, {"HA0121", "", ""},
    };
    for (const char* caller : {"OutletSettlementR", "MultiPaymentR"}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(caller) + " " + r.choice);
            const std::optional<accounts::CardRouting> route =
                accounts::cardRouting(database(), QString::fromLatin1(r.choice), QString::fromLatin1(caller));
            ASSERT_EQ(route.has_value(), *r.scheme != '\0');
            if (!route)
                continue;
            EXPECT_EQ(route->scheme + ' ' + route->schemeName, r.scheme);
            EXPECT_EQ(route->bank + ' ' + route->bankName, r.bank);
            EXPECT_FALSE(route->fixedPct) << "the commission is the chosen account's own";
        }
    }
}
