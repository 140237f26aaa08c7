// Every desk that sells lists, prints and splits a bill's lines in the order
// they were entered, whatever time of day each stored line's entrytime
// text reads: a line entered at 11:00 in the morning comes before one of
// 1 in the afternoon ("01:00:00 PM" sorts before "11:00:00 AM" as text), and
// one of five to midnight before one of five past. Each desk's lines are
// written by column name with the times set, the first entered under the
// item code that sorts last; then each list the desk has is read: the open
// lines of the table, the bill's lines as its bill page lists them, its
// printable lines and, where the desk splits bills, both lists of the split.

#include "core/rows.h"
#include "core/schema.h"
#include "laundry/laundry.h"
#include "outlets/billsplit.h"
#include "outlets/billtab.h"
#include "outlets/orderentry.h"
#include "pos/billlines.h"
#include "pos/orderbook.h"
#include "spa/spa.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <QTime>

#include <cctype>
#include <iterator>
#include <ostream>

using namespace hotel;

namespace {

const QDate kDay(2024, 3, 30);
const qint64 kBill = 41;
const QString kTable = QStringLiteral("5");
// The first line entered carries the code that sorts last.
const QString kFirst = QStringLiteral("E09");
const QString kSecond = QStringLiteral("E01");

struct EntryCase {
    const char* name;
    QTime first, second;
};
const EntryCase kCases[] = {
    {"across noon", QTime(11, 0), QTime(13, 0)},
    {"across midnight", QTime(23, 55), QTime(0, 5)},
};
// The texts a desk stores: the time of day with AM or PM, on the 24-hour
// clock, and with milliseconds.
const char* const kFormats[] = {"hh:mm:ss AP", "hh:mm:ss", "hh:mm:ss.zzz"};

ClerkContext entryClerk()
{
    return test::cashierOn(kDay);
}

pos::BillHead head()
{
    pos::BillHead h;
    h.bill = kBill;
    h.date = kDay;
    h.table = kTable;
    h.waiter = QStringLiteral("W1");
    h.orderType = QStringLiteral("TEST");
    h.kotNo = QStringLiteral("1");
    h.pax = 2;
    return h;
}

QStringList codesOf(const RecordSet& rs, const char* column)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString code = variantText(rs.at(r, column)).trimmed();
        if (code == kFirst || code == kSecond)
            out << code;
    }
    return out;
}

bool declares(const QString& table, const char* column)
{
    for (const schema::Column& c : schema::declaredColumns(table))
        if (c.name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const outlets::Outlet* outletOf(const pos::Desk& d)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == d.id.key)
            return &o;
    return nullptr;
}

// A row of the table: a desk, a case and a stored format.
struct Row3 {
    QString desk;
    int entryCase;
    int format;
};

std::vector<Row3> everyRow()
{
    std::vector<Row3> rows;
    for (const pos::Desk* d : test::everySellingDesk())
        for (int c = 0; c < int(std::size(kCases)); ++c)
            for (int f = 0; f < int(std::size(kFormats)); ++f)
                rows.push_back({d->id.key, c, f});
    return rows;
}

std::string rowName(const Row3& r)
{
    std::string name = r.desk.toStdString() + "_" + kCases[r.entryCase].name + "_" + kFormats[r.format];
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

void PrintTo(const Row3& r, std::ostream* os) { *os << rowName(r); }

}  // namespace

class EntryOrder : public test::DatabaseTest, public ::testing::WithParamInterface<Row3> {
protected:
    void prepare() override
    {
        DatabaseTest::prepare();
        setBusinessDate(kDay);
    }

    // One open line of the bill on table 5, entered `at` as `format` writes it.
    void addLine(const pos::Desk& d, const QString& code, qint64 lineId, const QTime& at, const char* format)
    {
        Row line;
        line.set("itemcode", code)
            .set("kotno", kBill)
            .set("itemname", QStringLiteral("Item ") + code)
            .set("quentity", Money::fromTaka(1))
            .set("unitprice", Money::fromTaka(100))
            .set("totalprice", Money::fromTaka(100))
            .set("date", kDay)
            .set("tableno", kTable)
            .set("roomno", 0)
            .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
            .set("time", QStringLiteral("TEST"))
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("billprint", "N")
            .set("staffno", d.orders.staffNo)
            .set("entrytime", at.toString(QString::fromLatin1(format)))
            .set("KotMain", "1")
            .set("person", 2)
            .set("foodtype", d.bills.pricedTypes.value(0))
            .set("LineId", lineId);
        if (declares(d.orders.linesTable, "Flug"))
            line.set("Flug", 0);
        if (declares(d.orders.linesTable, "kitchen"))
            line.set("kitchen", d.bills.pricedTypes.value(0));
        insertRow(database(), d.orders.linesTable, line);
    }

    // The lists of the desk's bill, each by the codes it shows in its order.
    std::vector<std::pair<QString, QStringList>> listsOf(const pos::Desk& d)
    {
        Database& db = database();
        std::vector<std::pair<QString, QStringList>> lists;
        const outlets::Outlet* o = outletOf(d);
        // The table's open lines: the order page's grid.
        if (d.book)
            lists.emplace_back("open lines", codesOf(pos::openLines(db, d, QStringLiteral("itemcode"), kTable), "itemcode"));
        else
            lists.emplace_back("open lines",
                               codesOf(outlets::openLines(db, *o, outlets::parseTableRef(*o, kTable)), "itemcode"));
        // The bill's lines as its bill page lists them.
        if (o)
            lists.emplace_back("bill lines", codesOf(outlets::billLinesOf(db, *o, kBill), "itemcode"));
        if (d.id.key == laundry::laundryDesk().id.key)
            lists.emplace_back("bill lines", codesOf(laundry::billLines(db, kBill), "itemcode2"));
        // The printable lines, by their print order.
        auto printed = [&] {
            return codesOf(db.query(QStringLiteral("SELECT itemcode FROM %1 WHERE kotno = ? ORDER BY sin")
                                        .arg(d.bills.linesTable),
                                    {kBill}),
                           "itemcode");
        };
        if (d.id.key == spa::spaDesk().id.key) {
            spa::confirmDiscounts(db, head(), spa::Discounts{}, entryClerk());
            lists.emplace_back("printed lines", printed());
        } else if (d.id.key == laundry::laundryDesk().id.key) {
            laundry::Pricing p;
            EXPECT_TRUE(laundry::saveDiscount(db, kBill, Money(), Money(), p));
            lists.emplace_back("printed lines", printed());
        } else {
            // The desks whose printable lines the core's builder writes.
            pos::BillLineTexts texts;
            texts.firstType = d.bills.pricedTypes.value(0).toUpper();
            texts.secondType = d.bills.pricedTypes.value(1, QStringLiteral("BEVERAGE")).toUpper();
            db.retrying([&] {
                Transaction t(db);
                pos::rebuildBillLines(db, d, texts, head(), pos::BillDiscounts{}, entryClerk());
                t.commit();
            });
            lists.emplace_back("printed lines", printed());
        }
        // The bill split's two lists.
        if (o && o->tables && !required(o->tables).splitTable.isEmpty()) {
            EXPECT_TRUE(outlets::loadSplitCopy(db, *o, kBill));
            QStringList unsplit, onTable;
            for (const outlets::SplitLine& l : outlets::unsplitLines(db, *o, kBill))
                unsplit << l.itemCode;
            for (const outlets::SplitLine& l : outlets::tableLines(db, *o, kBill, kTable))
                onTable << l.itemCode;
            lists.emplace_back("split: lines on the bill", unsplit);
            lists.emplace_back("split: lines of the table", onTable);
        }
        return lists;
    }
};

TEST_P(EntryOrder, EachListPrintAndSplitOfABillKeepsTheOrderItsLinesWereEntered)
{
    const pos::Desk& d = *test::sellingDesk(GetParam().desk);
    const EntryCase& c = kCases[GetParam().entryCase];
    const char* format = kFormats[GetParam().format];
    if (d.id.key == spa::spaDesk().id.key)
        for (const QString& code : {kFirst, kSecond})
            database().exec(QStringLiteral("INSERT INTO MenuSPA(repid, repname, price, kitchen) VALUES(?, ?, 100, 'SPA')"),
                            {code, QStringLiteral("Item ") + code});
    if (d.id.key == laundry::laundryDesk().id.key)
        for (const QString& code : {kFirst, kSecond})
            database().exec(QStringLiteral("INSERT INTO Menu_HK(repid, repname, price, foodtype) VALUES(?, ?, 100, ?)"),
                            {code, QStringLiteral("Item ") + code, laundry::laundryWord()});
    addLine(d, kFirst, 7, c.first, format);
    addLine(d, kSecond, 8, c.second, format);
    const auto lists = listsOf(d);
    ASSERT_GE(lists.size(), 2u);  // the open lines and the printable lines at least
    for (const auto& [list, codes] : lists)
        EXPECT_EQ(codes, (QStringList{kFirst, kSecond})) << list.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desks, EntryOrder, ::testing::ValuesIn(everyRow()),
                         [](const auto& info) { return rowName(info.param); });

// Every desk that sells is a row of the table.
TEST(EntryOrderRows, EverySellingDeskIsARow)
{
    QStringList keys;
    for (const Row3& r : everyRow())
        keys << r.desk;
    for (const pos::Desk* d : test::everySellingDesk())
        EXPECT_EQ(keys.count(d->id.key), int(std::size(kCases) * std::size(kFormats))) << d->id.key.toStdString();
}
