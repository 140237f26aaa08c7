// The function bill: its arithmetic, the first print's bill row, item
// shares and sheet, and the three prints' one net payable.

#include "reportengine/reportschema.h"
#include "billfixture.h"

#include "banquets/funreports.h"
#include "core/helpers.h"

using namespace hotel;
using namespace hotel::banquets;

TEST(FunctionBillFigures, FourDecimalStepsAndAWholeNet)
{
    struct Case {
        const char *total, *rate, *service, *vat, *advances;
        const char *discount, *after, *sc, *tax, *net, *grand;
    } cases[] = {
        // 10 % discount, 10 % service, 15 % VAT on 52,400
        {"52400", "10", "10", "15", "0", "5240", "47160", "4716", "7781.4", "59657.4", "59657"},
        // halves to even: Round(502.5) is 502
        {"1005", "50", "0", "0", "0", "502", "503", "0", "0", "503", "503"},
        // rate 100: nothing but minus the advances
        {"20000", "100", "10", "15", "5000", "20000", "0", "0", "0", "-5000", "-5000"},
        // none: the net is the total less the advances
        {"12000", "0", "0", "0", "2500", "0", "12000", "0", "0", "9500", "9500"},
        // four decimals at each step, the net stored whole (halves to even)
        {"1000.125", "0", "12.5", "0", "0", "0", "1000.125", "125.0156", "0", "1125.1406", "1125"},
        // each four-place step as FormatRate shows it, a half away from zero:
        // 5 % of 500.025 is 25.00125; the whole net's half goes to even
        {"500.025", "0", "5", "0", "0.5263", "0", "500.025", "25.0013", "0", "524.5", "524"},
        // 7.25 % of 1000.0131 is 72.50094975, short of the four-place half,
        // though its millionths (72.500950) are on it
        {"1000.0131", "0", "7.25", "0", "0", "0", "1000.0131", "72.5009", "0", "1072.514", "1073"},
        // 7.25 % of 1013.7931 is 73.49999975, short of the half Taka, though
        // its millionths (73.500000) are on it
        {"1013.7931", "7.25", "0", "0", "0", "73", "940.7931", "0", "0", "940.7931", "941"},
    };
    for (const Case& c : cases) {
        BillChoice ch{amount(c.total), amount(c.rate), discountOf(amount(c.total), amount(c.rate)), amount(c.service), amount(c.vat),
                      amount(c.advances)};
        const BillFigures f = billFigures(ch);
        SCOPED_TRACE(c.total);
        EXPECT_EQ(f.discount, amount(c.discount));
        EXPECT_EQ(f.afterDiscount, amount(c.after));
        EXPECT_EQ(f.service, amount(c.sc));
        EXPECT_EQ(f.vat, amount(c.tax));
        EXPECT_EQ(f.net, amount(c.net));
        EXPECT_EQ(f.grandTotal, amount(c.grand));
    }
    // Item shares need not add up to the bill's.
    const ItemShare s = itemShare(amount("333.33"), amount("7.5"), amount("10"), amount("15"));
    EXPECT_EQ(s.discount, amount("24.9998"));
    EXPECT_EQ(s.amount, amount("308.3302"));
    EXPECT_EQ(s.service, amount("30.833"));
    EXPECT_EQ(s.vat, amount("50.8745"));
    // 72.50094975 is short of the four-place half (above).
    EXPECT_EQ(itemShare(amount("1000.0131"), Money(), amount("7.25"), Money()).service, amount("72.5009"));
}

TEST_F(BillTest, FirstPrintStoresTheBillTheItemsAndThisPrintsSheet)
{
    addFunction(7, {{"BANQUET HALL", "HALL RENT", 50000, "HALL"},
                    {"FOOD", "DINNER", 2000, "O'BRIEN PLATTER"},
                    {"OTHERS", "OTHERS", 400},
                    {"MISCELLANEOUS", "OTHERS", 100},
                    {"FLOWERS", "", 300}},
                {1000});
    const FunctionBillResult r = printBill(7, "10", "10", "15");
    ASSERT_EQ(r.kind, FunctionBillResult::Printed);
    EXPECT_EQ(r.items, 5);
    // T 52,800; D 5,280; A 47,520; S 4,752; V 7,840.8; P 1,000; G 59,112.8
    const RecordSet b = database().query("SELECT totalprice, discountrate, discountamount, scharge, taxamt, "
                                         "grandtotal, paid, close FROM tblfunbill WHERE functionno = 7");
    EXPECT_EQ(b.money(0), amount("47520"));
    EXPECT_EQ(b.money(1), amount("10"));
    EXPECT_EQ(b.money(2), amount("5280"));
    EXPECT_EQ(b.money(3), amount("4752"));
    EXPECT_EQ(b.money(4), amount("7840.8"));
    EXPECT_EQ(b.money(5), amount("59113"));
    EXPECT_EQ(b.integer(6), 1);
    EXPECT_EQ(b.integer(7), 0);
    // The rest of the row: the day, the rates the bill was worked at, who
    // printed it and when; no pay mode or charge-to before a settlement.
    const RecordSet more = database().query("SELECT date, afterdiscount, scrate, taxrate, time, userid, PayMode, "
                                            "chargeTo FROM tblfunbill WHERE functionno = 7");
    EXPECT_EQ(variantDate(more.at(0, "date")), ctx.businessDate);
    EXPECT_EQ(more.moneyAt(0, "afterdiscount"), amount("47520"));
    EXPECT_EQ(more.moneyAt(0, "scrate"), amount("10"));
    EXPECT_EQ(more.moneyAt(0, "taxrate"), amount("15"));
    EXPECT_FALSE(variantText(more.at(0, "time")).isEmpty());
    EXPECT_EQ(variantText(more.at(0, "userid")), ctx.userId);
    EXPECT_EQ(variantText(more.at(0, "PayMode")), "");
    EXPECT_EQ(variantText(more.at(0, "chargeTo")), "");
    // The sheet carries the amounts this print wrote, OTHERS as MISCELLANEOUS
    // after the MISCELLANEOUS items, an unknown type before the lettered rows.
    const RecordSet sheet = database().query(
        "SELECT itemname, itemtype, foodsl, Amount, DisAmt FROM tblfun_foodbill WHERE fldWorkstation = ? "
        "ORDER BY foodsl, itemid",
        {database().workstation()});
    ASSERT_EQ(sheet.rowCount(), 5);
    QStringList order;
    for (int k = 0; k < 5; ++k)
        order << variantText(sheet.at(k, 0)) + QLatin1Char('/') + variantText(sheet.at(k, 1)) + QLatin1Char('/') +
                variantText(sheet.at(k, 2));
    EXPECT_EQ(order.join(QLatin1Char(',')),
              "ITEM/FLOWERS/,HALL/BANQUET HALL/A,O'BRIEN PLATTER/FOOD/C,ITEM/MISCELLANEOUS/F,ITEM/MISCELLANEOUS/G");
    EXPECT_EQ(sheet.moneyAt(1, 3), amount("45000"));
    EXPECT_EQ(sheet.moneyAt(1, 4), amount("5000"));
    // The texts an item row leaves empty are copied as empty texts.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE credittype = '' AND creditto = '' AND menufor = '' "
                    "AND menutime = '' AND userid = '' AND time = '' AND servicetime = '' AND itemcode = 'FN1'"),
              5);
    EXPECT_EQ(money("SELECT tax FROM tblfun_dtl_dtl WHERE itemname = 'HALL'"), amount("7425"));
    EXPECT_EQ(money("SELECT SUM(DisAmt) FROM tblfun_dtl_dtl WHERE itemtype = 'PAYMENT'"), Money());

    EXPECT_EQ(formula(r.request, "forTotalAmt"), "52,800.00");
    EXPECT_EQ(formula(r.request, "forServicePercent"), "Service Charge 10:");
    EXPECT_EQ(formula(r.request, "forVatPercent"), "Govt. VAT 15:");
    EXPECT_EQ(formula(r.request, "forAdvance"), "1,000.00");
    EXPECT_EQ(formula(r.request, "forNetPayable"), "59,113.00");
    EXPECT_EQ(formula(r.request, "forAdvDetails"), "(03-Jan-2026: 1000, )");
    EXPECT_EQ(formula(r.request, "forCompany"), "ACME TRADING");
    EXPECT_EQ(formula(r.request, "forFunctionDate"), "10-Jan-2026");
    EXPECT_TRUE(formula(r.request, "forTakaInWord").startsWith("Taka In Word : Fifty Nine Thousand"));
    EXPECT_EQ(r.request.templateName, "rptBanquetBill.rpt");

    // The printed bill names the hotel above its heading.
    report::setHotelHeader(database(), {"Hotel Sea View", "", "", "", "", ""});
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    report::ReportRequest shown = r.request;
    shown.throwOnError = true;
    const QString text = report::render(shown).text();
    report::setReportsFolder(QString());
    EXPECT_LT(text.indexOf("Hotel Sea View"), text.indexOf("FUNCTION BILL")) << qPrintable(text);
    EXPECT_GE(text.indexOf("Hotel Sea View"), 0);
}

TEST_F(BillTest, ASecondPrintOverwritesTheAmountsAndKeepsTheSettlementMarks)
{
    addFunction(8, {{"FOOD", "LUNCH", 10000}});
    ASSERT_EQ(printBill(8, "0").kind, FunctionBillResult::Printed);
    database().exec("UPDATE tblfunbill SET PayMode = 'CASH', chargeTo = 'CASH' WHERE functionno = 8");
    ASSERT_EQ(printBill(8, "7.5", "0", "0").kind, FunctionBillResult::Printed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill WHERE functionno = 8"), 1);
    const RecordSet b =
        database().query("SELECT discountrate, grandtotal, PayMode, chargeTo FROM tblfunbill WHERE functionno = 8");
    EXPECT_EQ(b.money(0), amount("7.5"));
    EXPECT_EQ(b.money(1), amount("9250"));
    EXPECT_EQ(b.text(2), "CASH");
    // Advances larger than the bill give a negative net; the words say so.
    addFunction(9, {{"FOOD", "LUNCH", 1000}}, {3000});
    const FunctionBillResult neg = printBill(9, "0", "0", "0");
    EXPECT_EQ(neg.figures.grandTotal, amount("-2000"));
    EXPECT_EQ(formula(neg.request, "forTakaInWord"), "Taka In Word : Zero/Minus");
}

TEST_F(BillTest, APrintAfterADayCloseWritesNothing)
{
    addFunction(10, {{"FOOD", "LUNCH", 1000}});
    FunctionBillPrint p;
    p.functionNo = 10;
    p.date = ctx.businessDate.addDays(-1);
    EXPECT_EQ(printFunctionBill(database(), p, ctx).kind, FunctionBillResult::DayClosed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunbill"), 0);
    p.date = ctx.businessDate;
    p.discountRate = amount("101");
    EXPECT_EQ(printFunctionBill(database(), p, ctx).kind, FunctionBillResult::BadRate);
}

TEST_F(BillTest, TwoWorkstationsSheetsStandApart)
{
    addFunction(11, {{"FOOD", "LUNCH", 1000}});
    addFunction(12, {{"BEVERAGE", "DINNER", 500}, {"OTHERS", "OTHERS", 50}});
    auto other = connectAgain();
    other->setWorkstation("BANQUET-2");
    ASSERT_EQ(printBill(11).kind, FunctionBillResult::Printed);
    FunctionBillPrint p;
    p.functionNo = 12;
    p.date = ctx.businessDate;
    ASSERT_EQ(printFunctionBill(*other, p, ctx).kind, FunctionBillResult::Printed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE fldWorkstation = ? AND functionno = 11",
                    {database().workstation()}),
              1);
    // The other workstation's OTHERS row is its own: this print re-keyed nothing of it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE functionno = 12 AND itemtype = 'MISCELLANEOUS'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_foodbill WHERE functionno = 12"), 2);
}

TEST_F(BillTest, EveryPrintShowsTheStoredNet)
{
    // 10000.40 + 1000.30 + 1650.35 = 12651.05: one net, 12,651.00, everywhere.
    addFunction(13, {{"FOOD", "LUNCH", 10000.40_tk}});
    addBill(13, 10000.40_tk, 1000.30_tk, 1650.35_tk, 12651);
    const report::ReportRequest settled = settledBillRequest(database(), 13);
    EXPECT_EQ(formula(settled, "forNetPayable"), "12,651.00");
    EXPECT_EQ(formula(settled, "forServicePercent"), "Service Charge:");
    EXPECT_EQ(formula(settled, "forBalance"), "Balance:                    12,651.00");
    EXPECT_EQ(formula(settled, "forPayMode"), ", Payment :");
    EXPECT_EQ(settled.templateName, "rptBanquetBillDup.rpt");
}

TEST_F(BillTest, APrintAndTheCashSheetSendAsManyStatementsForManyItemsAsForFew)
{
    qint64 fn = 50;
    test::expectSameStatementCount(
        database(),
        [&](int size) {
            ++fn;
            std::vector<BillItem> items;
            for (int k = 0; k < size; ++k)
                items.push_back({"FOOD", "DINNER", 100 + k});
            addFunction(fn, items, {10});
        },
        [&] { ASSERT_EQ(printBill(fn, "10").kind, FunctionBillResult::Printed); });
    test::expectSameStatementCount(
        database(),
        [&](int size) {
            for (int k = int(count("SELECT COUNT(*) FROM tblfunreceive")); k < size; ++k)
                database().exec("INSERT INTO tblfunreceive(date, functionno, amount, paymode, chargeto, scode) "
                                "VALUES(?, ?, 100, 'CASH', 'CASH', 'SF001')",
                                {ctx.businessDate, 900 + k});
        },
        [&] { banquetReport(database(), 2, ctx.businessDate, ctx.businessDate, ctx.businessDate); });
}

