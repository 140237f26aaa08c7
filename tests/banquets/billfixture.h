/*
 * Puts banquet rows straight into the tables, then runs the real bill print and settlement on
 * them, so a test controls the figures those calls start from. The usual path is addFunction, then
 * printBill, or addBill where the bill's figures must be fixed by hand, then settle or rebill,
 * with cityRows reading back the ledger. The function number ties these steps together. The
 * business date in ctx dates the header, the items, the bill and the settlement alike.
 */
#pragma once
// A registered function written straight into its tables: items with their
// type, time slot and total, advances as PAYMENT rows, and the helpers that
// print its bill and settle it the way the windows do.

#include "banquetfixture.h"
#include "banquets/funbill.h"
#include "banquets/settlement.h"
#include "reportengine/reportlayout.h"
#include "support/builders.h"
#include "support/readers.h"

using hotel::test::amount;
using hotel::test::formula;

// The name stands last because it alone has a default, so a brace list may stop at the total.
struct BillItem {
    const char* type;
    const char* slot;
    hotel::test::Taka total;
    const char* name = "ITEM";
};

class BillTest : public BanquetTest {
protected:
    // The booking number is the function number plus 500: function 7 gets booking 507, so a lookup
    // by the wrong one of the two does not find this row by chance. The hall goes into BanCon on
    // the header and on each detail row.
    void addFunction(qint64 fn, const std::vector<BillItem>& items, const std::vector<hotel::test::Taka>& advances = {},
                     const QString& hall = QStringLiteral("BAN"))
    {
        auto& db = database();
        db.exec("INSERT INTO tblfun_mst_mst(date, functionno, functiondate, functiontype, bookingno, bookingdate, "
                "person, host, comname, comaddr, comcontno, close, paid, BanCon) "
                "VALUES(?,?,?,?,?,?,?,?,?,?,?,0,0,?)",
                {ctx.businessDate, fn, QDate(2026, 1, 10), QStringLiteral("MARRIAGE"), fn + 500,
                 QDate(2026, 1, 2), 100, QStringLiteral("MR. RAHMAN"), QStringLiteral("ACME TRADING"),
                 QStringLiteral("Dhaka"), QStringLiteral("0171"), hall});
        // One person and one shift are written into the SQL, so the total is bound twice, as unit
        // price and as total amount, and price times quantity agrees with it.
        for (const BillItem& i : items)
            db.exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, person, "
                    "shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                    "VALUES(?,?,?,?,?,?,1,1,?,0,?,?,0,0,?)",
                    {++lastItem, fn, QString::fromLatin1(i.type), QStringLiteral("FN1"), QString::fromLatin1(i.name),
                     i.total.value.toSql(), i.total.value.toSql(),
                     QString::fromLatin1(i.slot), ctx.businessDate, hall});
        // An advance lies in credit with a total amount of 0, so adding up the totals leaves it
        // out.
        for (hotel::test::Taka a : advances)
            db.exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemname, unitprice, person, shiftcount, "
                    "totalamount, credit, date, close, paid, BanCon) "
                    "VALUES(?,?,'PAYMENT','RESERVATION ADVANCE',0,0,0,0,?,?,0,0,?)",
                    {++lastItem, fn, a.value.toSql(), QDate(2026, 1, 3), hall});
    }

    // Service and VAT each fill a parsed rate and a text from the same argument, so the two cannot
    // disagree.
    hotel::banquets::FunctionBillResult printBill(qint64 fn, const char* rate = "0", const char* service = "10",
                                                  const char* vat = "15")
    {
        hotel::banquets::FunctionBillPrint p;
        p.functionNo = fn;
        p.date = ctx.businessDate;
        p.discountRate = hotel::LeadingMoney(QString::fromLatin1(rate));
        p.serviceRate = hotel::LeadingMoney(QString::fromLatin1(service));
        p.vatRate = hotel::LeadingMoney(QString::fromLatin1(vat));
        p.serviceText = QString::fromLatin1(service);
        p.vatText = QString::fromLatin1(vat);
        return hotel::banquets::printFunctionBill(database(), p, ctx);
    }

    // A printed bill row with the given figures, written as the print writes it.
    void addBill(qint64 fn, hotel::test::Taka after, hotel::test::Taka service, hotel::test::Taka vat, hotel::test::Taka net)
    {
        // Nothing is calculated here: the rates are fixed at 10 and 15 whatever amounts are
        // passed, and with no discount the total price equals the amount after it.
        database().exec("INSERT INTO tblfunbill(date, functionno, totalprice, discountrate, discountamount, "
                        "afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, paid, close, PayMode, chargeTo) "
                        "VALUES(?,?,?,0,0,?,10,?,15,?,?,1,0,'','')",
                        {ctx.businessDate, fn, after.value.toSql(), after.value.toSql(), service.value.toSql(), vat.value.toSql(),
                         net.value.toSql()});
    }

    // The amount stays text, so a test can also pass one that is no number. A null database means
    // the fixture's own.
    hotel::banquets::SettlementResult settle(qint64 fn, const QString& amount, const QString& mode,
                                             const QString& chargeTo = {}, bool conference = false,
                                             hotel::banquets::SettleMode how = hotel::banquets::SettleMode::Receive,
                                             hotel::Database* on = nullptr)
    {
        hotel::banquets::FunctionSettlement s;
        s.functionText = QString::number(fn);
        s.amountText = amount;
        s.payMode = mode;
        s.chargeTo = chargeTo;
        s.date = ctx.businessDate;
        s.conference = conference;
        return hotel::banquets::settleFunctionBill(on ? *on : database(), how, s, ctx);
    }
    hotel::banquets::SettlementResult rebill(qint64 fn, const QString& amount, const QString& mode,
                                             const QString& chargeTo = {})
    {
        return settle(fn, amount, mode, chargeTo, false, hotel::banquets::SettleMode::Rebill);
    }

    // "AC_NO DR CR REF BY LedgerType" per city row of the function, in ItemId order.
    QStringList cityRows(qint64 fn)
    {
        const hotel::RecordSet rs = database().query(
            "SELECT AC_NO, DR, CR, REF, BY, LedgerType, CR_Type, PERTICULAR FROM city WHERE BILL_NO = ? ORDER BY ItemId",
            {QString::number(fn)});
        QStringList out;
        // All seven values are filled in one call, so a percent sign inside a value is not taken
        // for a placeholder. An empty last field leaves no trailing space, but an empty one in the
        // middle leaves two spaces together.
        for (int k = 0; k < rs.rowCount(); ++k)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(hotel::variantText(rs.at(k, 0)), rs.moneyAt(k, 1).toString(), rs.moneyAt(k, 2).toString(),
                            hotel::variantText(rs.at(k, 3)), hotel::variantText(rs.at(k, 4)),
                            hotel::variantText(rs.at(k, 5)), hotel::variantText(rs.at(k, 6)))
                       .trimmed();
        return out;
    }

    // Counted up before each insert and shared by items and advances of all functions: two items
    // and one advance take 1, 2 and 3.
    qint64 lastItem = 0;
};
