// Rules of a bill every outlet holds, each outlet a column: a table change
// that compares table numbers, so "05" is table 5.

#include "orderfixture.h"

#include "pos/paymodes.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

const Outlet& outletOf(const QString& key)
{
    for (const Outlet& o : outletDescriptions())
        if (o.id.key == key)
            return o;
    throw std::logic_error("no such outlet");
}

QString keyOf(const ::testing::TestParamInfo<QString>& i) { return i.param; }

}  // namespace

class EveryOutletBill : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    const Outlet& outlet() const { return outletOf(GetParam()); }

    qint64 order(const QString& table, const QString& code, const QString& price, qint64 bill = 0)
    {
        const OrderLineResult r = saveOrderLine(
            database(), outlet(), line(table, code, "1", price, bill, outlet().orderTypes.value(0)), clerk());
        EXPECT_EQ(r.kind, OrderLineResult::Saved);
        return r.bill;
    }

    // The bill of a table loaded and printed at the percentages, with the
    // advance linked; the settlement as the bill tab hands it over.
    Settlement printed(const QString& table, const char* ser, const char* vat, qint64 advanceId, Money advance)
    {
        const LoadedBill b = loadBill(database(), outlet(), parseTableRef(table), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.percentages.SerPercent = *Money::parse(ser);
        rec.percentages.VatPercent = *Money::parse(vat);
        rec.advanceId = advanceId;
        rec.advance = advance;
        rec.print = true;
        const RecordedBill out = recordBill(database(), outlet(), rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = out.state.BillGrandTotal;
        s.discountPct = out.state.DiscountRate;
        s.discountAmount = out.discountAmount;
        s.kotList = out.kotList;
        s.state = out.state;
        s.advanceId = advanceId;
        s.advance = advance;
        s.hasAdvance = advanceId > 0;
        return s;
    }

    void booked(qint64 id, int advance)
    {
        database().exec(QStringLiteral("INSERT INTO %1(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldAdvPayment, "
                                       "fldClose, fldCancel, fldRefund) VALUES(?, ?, ?, '5', ?, 'N', 'N', 'N')")
                            .arg(outlet().bookings->advanceTable),
                        {id, clerk().businessDate, clerk().businessDate, advance});
    }

    QString settled() const { return outlet().bills.settledTable; }
};

// ---- the table change

using TableNumbers = EveryOutletBill;

// A table is its number: a bill moved to "05" or "005" finds table 5
// occupied, and one moved to "5" finds "05"; its own table by another
// spelling is no other table; a table that is no number is its text.
TEST_P(TableNumbers, ATableChangeComparesTableNumbers)
{
    struct Case {
        const char* name;
        const char* standing;  // the other open bill's table
        const char* from;      // the moved bill's table
        const char* to;
        TableChangeResult::Kind kind;
    };
    const std::vector<Case> cases{
        {"05 onto 5", "5", "9", "05", TableChangeResult::Occupied},
        {"005 onto 5", "5", "9", "005", TableChangeResult::Occupied},
        {"5 onto 05", "05", "9", "5", TableChangeResult::Occupied},
        {"its own table as 05", "7", "5", "05", TableChangeResult::Changed},
        {"15 is not 5", "5", "9", "15", TableChangeResult::Changed},
        {"50 is not 5", "5", "9", "50", TableChangeResult::Changed},
        {"P05 is not P5", "P5", "9", "P05", TableChangeResult::Changed},
        {"00 is no table", "5", "9", "00", TableChangeResult::NoNewTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec(QStringLiteral("DELETE FROM %1").arg(outlet().orders.linesTable));
        order(c.standing, "F0001", "600");
        const qint64 moved = order(c.from, "F0002", "400");
        TableChange t{moved, c.from, c.to, "2", "2", {}};
        EXPECT_EQ(changeTable(database(), outlet(), t, clerk()).kind, c.kind);
        const bool changed = c.kind == TableChangeResult::Changed;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = ?").arg(outlet().orders.linesTable),
                        {moved, QString::fromLatin1(changed ? c.to : c.from)}),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, TableNumbers,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return keyOf(i).toStdString(); });
