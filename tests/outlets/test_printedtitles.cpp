// The headings of every outlet's bill as the cashier holds it: the preview,
// the print and the settled copy ("Auto Print") of each kind of bill the
// outlet names apart, and the report form's duplicate ("Duplicate Bill"), laid out from the outlet's own template and read off
// the page: the hotel's name, the bill's title and the copy's mark, in that
// order at the head of the page, and the settled copies' pay-mode line. The
// rows are the outlets and their bill kinds, each title from that outlet's
// own bill preview, print and automatic print.

#include "core/globals.h"
#include "core/rows.h"
#include "giftshop/duplicatebill.h"
#include "laundry/laundry.h"
#include "laundry/reports.h"
#include "outlets/billtab.h"
#include "outlets/outlet.h"
#include "outlets/restreport.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reportschema.h"
#include "spa/spa.h"
#include "spa/spareports.h"
#include "support/deskbills.h"
#include "support/testdb.h"
#include "outlets/outletkeys.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hotel;
using hotel::test::outletOf;

namespace {

const QDate kTitlesDay{2024, 3, 30};

struct Kind {
    const char* orderType;  // the bill's order type and meal (txtTime)
    const char* printed;    // the title of its preview and its print
    const char* settled;    // the title of its settled copy
};

struct OutletRow {
    const char* key;
    const char* duplicate;  // the title of the report form's duplicate, whatever the kind
    std::vector<Kind> kinds;
    // The pay-mode line of a cash bill's settled copy and duplicate; empty:
    // the outlet leaves its pay-mode formula unset, and no line prints.
    const char* payModeLine = "Pay mode: Cash";
    // A bill typed with guest "  RAFIQ HOSSAIN  " and company " ACME LTD "
    // on a window that drew no bill number: its preview's guest and
    // room-and-company lines off the page, and the challan it passes.
    const char* guestLine = "Guest: RAFIQ HOSSAIN";
    const char* companyLine = "Room:    ACME LTD";
    const char* challan = "Challan #";
    // The net and the discount that bill of 500 without a discount passes
    // (forTotal, forDiscount): the plain figures, at every desk.
    const char* net = "500";
    const char* discount = "0";
};

const OutletRow kOutlets[] = {
    {"restaurant", "Restaurant Guest Bill",
     {{"RESTAURANT(LUNCH)", "Restaurant Guest Bill", "Restaurant Guest Bill"},
      {"ROOM SERVICE(LUNCH)", "Room Service", "Room Service"},
      {"TAKEAWAY(LUNCH)", "Outside Catering", "Outside Catering"},
      {"BUFFET MENU(LUNCH)", "BUFFET MENU", "BUFFET MENU"},
      // No kind of its own: the preview and print say "Restaurant Bill", the settled copy "Restaurant Guest Bill".
      {"BANQUET(LUNCH)", "Restaurant Bill", "Restaurant Guest Bill"}},
     "Pay mode: Cash",
     // The main restaurant's preview passes the values as typed.
     "Guest:   RAFIQ HOSSAIN",
     "Room:     ACME LTD",
     "Challan # "},
    // A buffet's folio line is "BUFFET"; its bill is headed as every bakery bill.
    {"bakery", "Bakery Bill", {{"Bakery(LUNCH)", "Bakery Bill", "Bakery Bill"}, {"BUFFET MENU(LUNCH)", "Bakery Bill", "Bakery Bill"}},
     "Pay mode: Cash", "Guest: RAFIQ HOSSAIN", "Room:    ACME LTD", "Challan #", "500", "0"},
    {"bar", "Bar Bill", {{"BAR(LUNCH)", "Bar Bill", "Bar Bill"}, {"BUFFET MENU(LUNCH)", "Bar Bill", "Bar Bill"}},
     "Pay mode: Cash", "Guest: RAFIQ HOSSAIN", "Room:    ACME LTD", "Challan #", "500", "0"},
    {"finedining", "Velmor Bill",
     {{"FINE DINE(LUNCH)", "Velmor Bill", "Velmor Bill"}, {"BUFFET MENU(LUNCH)", "Velmor Bill", "Velmor Bill"}},
     "", "Guest: RAFIQ HOSSAIN", "Room:    ACME LTD", "Challan #", "500", "0"},
    {"poolbar", "Qird Bill", {{"BAR(LUNCH)", "Qird Bill", "Qird Bill"}, {"BUFFET MENU(LUNCH)", "Qird Bill", "Qird Bill"}}, "",
     "Guest: RAFIQ HOSSAIN", "Room:    ACME LTD", "Challan #", "500", "0"},
};

class PrintedTitles : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        G().UserId = QStringLiteral("CASHIER");
        setBusinessDate(kTitlesDay);
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setHotelHeader(database(), {"HOTEL ORCHID", "12 Lake Road", "", "", "", ""});
    }
    void TearDown() override
    {
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    ClerkContext clerk() const { return ClerkContext{kTitlesDay, QStringLiteral("CASHIER"), 1, QStringLiteral("desk-1")}; }

    // An open bill of one line of the outlet's first group, of the order type.
    pos::BillHead openBill(const outlets::Outlet& o, qint64 bill, const QString& orderType)
    {
        test::openDeskBill(database(), o,
                           {.bill = bill, .price = Money::fromTaka(500), .day = kTitlesDay, .orderType = orderType,
                            .kotMain = QStringLiteral("12")});
        pos::BillHead head;
        head.bill = bill;
        head.date = kTitlesDay;
        head.table = QStringLiteral("5");
        head.waiter = o.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : o.orders.linesWaiter;
        head.orderType = orderType;
        head.kotNo = QStringLiteral("12");
        head.pax = 2;
        return head;
    }

    // The bill received in cash, as its settled row stands.
    void settle(const outlets::Outlet& o, qint64 bill, const QString& orderType)
    {
        Row settled;
        settled.set("tableno", "5")
            .set("Roomno", 0)
            .set("chargeto", "0")
            .set("date", kTitlesDay)
            .set("kotno", bill)
            .set("waiterno", "W1")
            .set("totalprice", Money::fromTaka(500))
            .set("amount", Money::fromTaka(500))
            .set("paymode", "Cash")
            .set("paid", "1")
            .set("time", orderType)
            .set("scode", "SBA01")
            .set("userid", "CASHIER")
            .set("kotmain", "12");
        insertRow(database(), o.bills.settledTable, settled);
        database().exec(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y' WHERE kotno = ?").arg(o.orders.linesTable),
                        {bill});
    }

    // The first lines of the laid-out first page, down to the bill's own.
    static QString headOfPage(const report::ReportRequest& r)
    {
        QStringList lines;
        for (const QString& l : report::render(r).pageText(0).split(QLatin1Char('\n'))) {
            const QString t = l.trimmed();
            if (t.startsWith(QLatin1String("Bill:")))
                break;
            if (!t.isEmpty())
                lines << t;
        }
        return lines.join(QStringLiteral(" | "));
    }

    // The page's "Total" line with its blanks run together, empty when none prints.
    static QString totalLine(const report::ReportRequest& r)
    {
        for (const QString& l : report::render(r).pageText(0).split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(QLatin1String("Total ")) || l.trimmed() == QLatin1String("Total"))
                if (!l.contains(QLatin1String("...")))
                    return l.simplified();
        return {};
    }

    // The page's pay-mode line, empty when none prints.
    static QString payModeLine(const report::ReportRequest& r)
    {
        for (const QString& l : report::render(r).pageText(0).split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(QLatin1String("Pay mode")))
                return l.trimmed();
        return {};
    }
};

}  // namespace

TEST_F(PrintedTitles, EachOutletsPreviewPrintAndSettledCopyAreHeadedWithItsTitleForEachKindOfBill)
{
    QStringList keys;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        keys << o.id.key;
    QStringList rows;
    for (const OutletRow& row : kOutlets)
        rows << QString::fromLatin1(row.key);
    EXPECT_EQ(keys, rows);

    qint64 bill = 60;
    for (const OutletRow& row : kOutlets) {
        const outlets::Outlet& o = outletOf(row.key);
        for (const Kind& k : row.kinds) {
            SCOPED_TRACE(std::string(row.key) + " " + k.orderType);
            ++bill;
            outlets::BillRecord b;
            b.head = openBill(o, bill, QString::fromLatin1(k.orderType));
            b.guestName = QStringLiteral("JOHN SMITH");
            b.challan = QStringLiteral("Challan # 1");
            for (const bool print : {false, true}) {
                SCOPED_TRACE(print ? "print" : "preview");
                b.print = print;
                const outlets::RecordedBill r = outlets::recordBill(database(), o, b, clerk());
                ASSERT_EQ(r.kind, outlets::RecordedBill::Done);
                EXPECT_EQ(r.report.templateName, o.bills.printTemplate);
                EXPECT_EQ(headOfPage(r.report), QStringLiteral("HOTEL ORCHID | ") + QString::fromLatin1(k.printed));
            }
            settle(o, bill, QString::fromLatin1(k.orderType));
            SCOPED_TRACE("settled copy");
            const report::ReportRequest copy = outlets::settledBillReport(database(), o, bill);
            EXPECT_EQ(copy.templateName, o.bills.printTemplate);
            EXPECT_EQ(headOfPage(copy), QStringLiteral("HOTEL ORCHID | %1 | Auto Print").arg(QString::fromLatin1(k.settled)));
            EXPECT_EQ(payModeLine(copy), QString::fromLatin1(row.payModeLine));
            SCOPED_TRACE("duplicate");
            const std::optional<outlets::DuplicateBill> dup = outlets::duplicateBill(database(), o, QString::number(bill));
            ASSERT_TRUE(dup && !dup->running);
            EXPECT_EQ(dup->request.templateName, o.bills.printTemplate);
            EXPECT_EQ(headOfPage(dup->request),
                      QStringLiteral("HOTEL ORCHID | %1 | Duplicate Bill").arg(QString::fromLatin1(row.duplicate)));
            EXPECT_EQ(payModeLine(dup->request), QString::fromLatin1(row.payModeLine));
            // The duplicate carries the bill's total, in whole Taka, as its settled copy does.
            EXPECT_EQ(totalLine(dup->request), "Total 500");
            EXPECT_EQ(totalLine(copy), "Total 500");
        }
    }
}

// A bill typed with blanks around the guest and the company, on a window
// that has drawn no bill number: the preview and the print of each outlet
// show the values as its own bill print passes them, trimmed or as typed,
// read off the laid-out page.
TEST_F(PrintedTitles, EachOutletsPreviewAndPrintShowTheTypedValuesTrimmedOrAsTyped)
{
    qint64 bill = 80;
    for (const OutletRow& row : kOutlets) {
        const outlets::Outlet& o = outletOf(row.key);
        SCOPED_TRACE(row.key);
        ++bill;
        outlets::BillRecord b;
        b.head = openBill(o, bill, QString::fromLatin1(row.kinds.front().orderType));
        b.guestName = QStringLiteral("  RAFIQ HOSSAIN  ");
        b.company = QStringLiteral(" ACME LTD ");
        b.challan = QStringLiteral("Challan # ");
        for (const bool print : {false, true}) {
            SCOPED_TRACE(print ? "print" : "preview");
            b.print = print;
            const outlets::RecordedBill r = outlets::recordBill(database(), o, b, clerk());
            ASSERT_EQ(r.kind, outlets::RecordedBill::Done);
            QString guest, company;
            for (const QString& l : report::render(r.report).pageText(0).split(QLatin1Char('\n'))) {
                if (l.startsWith(QLatin1String("Guest:")))
                    guest = l;
                else if (l.startsWith(QLatin1String("Room:")))
                    company = l;
            }
            // The print passes the values trimmed at every desk.
            EXPECT_EQ(guest, QString::fromLatin1(print ? "Guest: RAFIQ HOSSAIN" : row.guestLine));
            EXPECT_EQ(company, QString::fromLatin1(print ? "Room:    ACME LTD" : row.companyLine));
            EXPECT_EQ(report::formulaValue(r.report.formulas, "forChallanNo"),
                      QString::fromLatin1(print ? "Challan #" : row.challan));
            EXPECT_EQ(report::formulaValue(r.report.formulas, "forTotal"), QString::fromLatin1(row.net));
            EXPECT_EQ(report::formulaValue(r.report.formulas, "forDiscount"), QString::fromLatin1(row.discount));
        }
    }
}

namespace {

// The laundry's print of a bill of one service (salesHK.waiterno).
report::ReportRequest laundryPrint(const QString& service)
{
    laundry::HeaderInput h;
    h.bill = 7;
    h.date = kTitlesDay;
    h.room = QStringLiteral("305");
    h.waiter = service;
    return laundry::billPrint(7, h, laundry::Pricing{});
}

}  // namespace

// The counter desks' bills, by the desk's own print and its report form's
// duplicate: the SPA's bill and duplicate are "SPA Guest Bill", its duplicate
// unmarked; the gift shop prints only the duplicate, "Gift Shop Bill"; the
// laundry's duplicate is "Laundry/Minibar Bill", and its print of a laundry
// or a minibar bill, which names no title, is headed so too.
TEST_F(PrintedTitles, EachCounterDesksBillAndDuplicateAreHeadedWithItsTitle)
{
    const struct {
        const char* desk;
        const char* document;
        std::function<report::ReportRequest()> request;
        const char* head;  // the page's head, line by line
    } cases[] = {
        {"spa", "bill print",
         [] {
             spa::ProcessInput in;
             in.head.bill = 7;
             in.guestName = QStringLiteral("JOHN SMITH");
             return spa::billReport(in, pos::BillState{}, QStringLiteral("1"));
         },
         "HOTEL ORCHID | SPA Guest Bill"},
        {"spa", "duplicate", [this] { return spa::duplicateBill(database(), QStringLiteral("7")); },
         "HOTEL ORCHID | SPA Guest Bill"},
        {"giftshop", "duplicate", [this] { return giftshop::duplicateBill(database(), QStringLiteral("7")); },
         "HOTEL ORCHID | Gift Shop Bill | Duplicate Bill"},
        {"housekeeping", "laundry bill print", [] { return laundryPrint(QStringLiteral("LAUNDRY")); },
         "HOTEL ORCHID | Laundry/Minibar Bill"},
        {"housekeeping", "minibar bill print", [] { return laundryPrint(QStringLiteral("MINI BAR")); },
         "HOTEL ORCHID | Laundry/Minibar Bill"},
        {"housekeeping", "duplicate", [this] { return laundry::hkDuplicateBill(database(), QStringLiteral("7")); },
         "HOTEL ORCHID | Laundry/Minibar Bill | Duplicate Bill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.desk) + " " + c.document);
        const report::ReportRequest r = c.request();
        EXPECT_EQ(headOfPage(r), QString::fromLatin1(c.head));
    }
}
