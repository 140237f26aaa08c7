// The headings of every outlet's bill as the cashier holds it: the preview,
// the print and the settled copy ("Auto Print") of each kind of bill the
// outlet names apart, laid out from the outlet's own template and read off
// the page: the hotel's name, the bill's title and the copy's mark, in that
// order at the head of the page. The rows are the outlets and their bill
// kinds, each title from that outlet's own bill preview, print and
// automatic print.

#include "core/globals.h"
#include "core/rows.h"
#include "outlets/billtab.h"
#include "outlets/outlet.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "reportengine/reportschema.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }

using namespace hotel;

namespace {

const QDate kDay{2024, 3, 30};

struct Kind {
    const char* orderType;  // the bill's order type and meal (txtTime)
    const char* printed;    // the title of its preview and its print
    const char* settled;    // the title of its settled copy
};

struct OutletRow {
    const char* key;
    std::vector<Kind> kinds;
};

const OutletRow kOutlets[] = {
    {"restaurant",
     {{"RESTAURANT(LUNCH)", "Restaurant Guest Bill", "Restaurant Guest Bill"},
      {"ROOM SERVICE(LUNCH)", "Room Service", "Room Service"},
      {"TAKEAWAY(LUNCH)", "Outside Catering", "Outside Catering"},
      {"BUFFET MENU(LUNCH)", "BUFFET MENU", "BUFFET MENU"},
      // No kind of its own: the preview and print say "Restaurant Bill", the settled copy "Restaurant Guest Bill".
      {"BANQUET(LUNCH)", "Restaurant Bill", "Restaurant Guest Bill"}}},
    // A buffet's folio line is "BUFFET"; its bill is headed as every bakery bill.
    {"bakery", {{"Bakery(LUNCH)", "Bakery Bill", "Bakery Bill"}, {"BUFFET MENU(LUNCH)", "Bakery Bill", "Bakery Bill"}}},
    {"bar", {{"BAR(LUNCH)", "Bar Bill", "Bar Bill"}, {"BUFFET MENU(LUNCH)", "Bar Bill", "Bar Bill"}}},
    {"finedining",
     {{"FINE DINE(LUNCH)", "Velmor Bill", "Velmor Bill"}, {"BUFFET MENU(LUNCH)", "Velmor Bill", "Velmor Bill"}}},
    {"poolbar", {{"BAR(LUNCH)", "Qird Bill", "Qird Bill"}, {"BUFFET MENU(LUNCH)", "Qird Bill", "Qird Bill"}}},
};

const outlets::Outlet& outletOf(const char* key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == QLatin1String(key))
            return o;
    throw std::logic_error("no such outlet");
}

class PrintedTitles : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        G().UserId = QStringLiteral("CASHIER");
        setBusinessDate(kDay);
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setHotelHeader(database(), {"HOTEL ORCHID", "12 Lake Road", "", "", "", ""});
    }
    void TearDown() override
    {
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }

    ClerkContext clerk() const { return ClerkContext{kDay, QStringLiteral("CASHIER"), 1, QStringLiteral("desk-1")}; }

    // An open bill of one line of the outlet's first group, of the order type.
    pos::BillHead openBill(const outlets::Outlet& o, qint64 bill, const QString& orderType)
    {
        Row line;
        line.set("itemcode", "T0001")
            .set("kotno", bill)
            .set("itemname", "Test item")
            .set("quentity", Money::fromTaka(1))
            .set("unitprice", Money::fromTaka(500))
            .set("totalprice", Money::fromTaka(500))
            .set("date", kDay)
            .set("tableno", "5")
            .set("roomno", 0)
            .set("waiterno", "W1")
            .set("time", orderType)
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", o.orders.staffNo)
            .set("foodtype", o.bills.pricedTypes.value(0))
            .set("KotMain", "12")
            .set("LineId", bill);
        insertRow(database(), o.orders.linesTable, line);
        pos::BillHead head;
        head.bill = bill;
        head.date = kDay;
        head.table = QStringLiteral("5");
        head.waiter = QStringLiteral("W1");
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
            .set("date", kDay)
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
    static QStringList headOfPage(const report::ReportRequest& r)
    {
        QStringList lines;
        for (const QString& l : report::render(r).pageText(0).split(QLatin1Char('\n'))) {
            const QString t = l.trimmed();
            if (t.startsWith(QLatin1String("Bill:")))
                break;
            if (!t.isEmpty())
                lines << t;
        }
        return lines;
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
                EXPECT_EQ(headOfPage(r.report), (QStringList{"HOTEL ORCHID", QString::fromLatin1(k.printed)}));
            }
            settle(o, bill, QString::fromLatin1(k.orderType));
            SCOPED_TRACE("settled copy");
            const report::ReportRequest copy = outlets::settledBillReport(database(), o, bill);
            EXPECT_EQ(copy.templateName, o.bills.printTemplate);
            EXPECT_EQ(headOfPage(copy), (QStringList{"HOTEL ORCHID", QString::fromLatin1(k.settled), "Auto Print"}));
        }
    }
}
