/*
 * Works out a function's bill, stores it and builds the report requests that print it. Printing a
 * new bill checks the date and rates, then in one transaction carries advances over, computes the
 * figures, saves the bill, writes each item's share and fills the workstation's sheet; the report
 * request is built after the commit. Settled and duplicate bills take their figures from the
 * stored bill and refill only the sheet. The requests select from that sheet, so it must be filled
 * first, and a later fill on the same workstation replaces its rows.
 */
#include "funbill.h"

#include "registration.h"
#include "settlement.h"
#include "pos/settlementsteps.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/numconversion.h"

namespace hotel::banquets {

namespace {

// Upper bound of the discount, service and VAT rates, itself allowed.
const Money kHundred = Money::fromTaka(100);

// A null or unreadable date gives an empty text, so a bill with no booking date prints a blank
// rather than a false day.
QString dayText(const QVariant& v)
{
    const QDate d = variantDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

// The ".00" is fixed text after the whole number, not the amount's own decimals, so pass figures
// whose fraction need not show.
QString wholeTaka(Money v) { return FormatWholeGrouped(v) + QStringLiteral(".00"); }

// The item columns the sheet copies, in the sheet's order, with what each
// takes from the function's row (a text the row leaves empty goes in as '').
const char* kSheetColumns =
    "itemid, functionno, itemtype, itemcode, itemname, unitprice, person, shiftcount, totalamount, credit, tax, "
    "service, discount, credittype, creditto, menufor, menutime, close, refbillno, userid, date, time, dtime, "
    "servicetime, paid, bookingno";
// These 26 expressions pair by position with the 26 names in kSheetColumns, so a column added to
// one list must go in at the same place in the other. %1 takes the item type expression, which
// fillSheet chooses by the sort.
const char* kSheetValues =
    "d.itemid, d.functionno, COALESCE(%1, ''), COALESCE(d.itemcode, ''), COALESCE(d.itemname, ''), d.unitprice, "
    "d.person, d.shiftcount, d.totalamount, d.credit, d.tax, d.service, d.discount, COALESCE(d.credittype, ''), "
    "COALESCE(d.creditto, ''), COALESCE(d.menufor, ''), COALESCE(d.menutime, ''), d.close, d.refbillno, "
    "COALESCE(d.userid, ''), d.date, COALESCE(d.time, ''), COALESCE(d.dtime, ''), COALESCE(d.servicetime, ''), "
    "d.paid, d.bookingno";

// The two sort letters (itemsl, foodsl) of a sheet row.
std::pair<QString, QString> sortLetters(SheetSort s)
{
    // Both letters are the same here, so ordering by either gives one sequence. A type not listed
    // gets an empty letter and sorts ahead of 'A'.
    if (s == SheetSort::ItemType) {
        const QString l = QStringLiteral(
            "CASE UPPER(d.itemtype) WHEN 'BANQUET HALL' THEN 'A' WHEN 'CONFERENCE HALL' THEN 'B' "
            "WHEN 'FOOD' THEN 'C' WHEN 'BEVERAGE' THEN 'D' WHEN 'EQUIPEMENT' THEN 'E' "
            "WHEN 'MISCELLANEOUS' THEN 'F' WHEN 'OTHERS' THEN 'G' ELSE '' END");
        return {l, l};
    }
    // This order goes by the item's dtime instead of its type, so two FOOD items served at lunch
    // and at dinner get 'C' and 'E' and print apart.
    if (s == SheetSort::TimeSlot) {
        const QString l = QStringLiteral(
            "CASE UPPER(d.dtime) WHEN 'HALL RENT' THEN 'A' WHEN 'MORNING SNACKS' THEN 'B' "
            "WHEN 'LUNCH' THEN 'C' WHEN 'EVENING SNACKS' THEN 'D' WHEN 'DINNER' THEN 'E' "
            "WHEN 'LOGISTIC SUPPORT' THEN 'F' WHEN 'OTHERS' THEN 'G' ELSE '' END");
        return {l, l};
    }
    // The item sales report's pairs: the halls and equipment first, then the
    // food by kind.
    return {QStringLiteral("CASE UPPER(d.itemtype) WHEN 'BANQUET HALL' THEN 'A' WHEN 'CONFERENCE HALL' THEN 'B' "
                           "WHEN 'EQUIPEMENT' THEN 'C' WHEN 'MORNING SNACKS' THEN 'D' WHEN 'FOOD' THEN 'E' "
                           "WHEN 'BEVERAGE' THEN 'F' WHEN 'OTHERS' THEN 'G' ELSE '' END"),
            QStringLiteral("CASE UPPER(d.itemtype) WHEN 'BANQUET HALL' THEN 'N' WHEN 'CONFERENCE HALL' THEN 'N' "
                           "WHEN 'EQUIPEMENT' THEN 'N' WHEN 'MORNING SNACKS' THEN 'A' WHEN 'FOOD' THEN 'B' "
                           "WHEN 'BEVERAGE' THEN 'C' WHEN 'OTHERS' THEN 'D' ELSE '' END")};
}

// Replaces this workstation's sheet by the function rows `where` selects.
int fillSheet(Database& db, const QString& where, const Params& params, const SheetOptions& o)
{
    // The work table is shared between workstations and each row carries its fldWorkstation.
    // Returns the number of rows inserted.
    WorkTable sheet(db, QStringLiteral("tblfun_foodbill"));
    sheet.clear();
    // On item type sheets OTHERS is shown as MISCELLANEOUS, but sortLetters still reads the stored
    // type, so those rows keep the letter 'G' and follow the real MISCELLANEOUS rows at 'F'.
    const QString type = o.sort == SheetSort::ItemType
        ? QStringLiteral("CASE WHEN UPPER(d.itemtype) = 'OTHERS' THEN 'MISCELLANEOUS' ELSE d.itemtype END")
        : QStringLiteral("d.itemtype");
    QString columns = QString::fromLatin1(kSheetColumns);
    QString values = QString::fromLatin1(kSheetValues).arg(type);
    // Without copyAmounts the two columns are left out of the insert and take their schema default
    // of 0.
    if (o.copyAmounts) {
        columns += QStringLiteral(", Amount, DisAmt");
        values += QStringLiteral(", d.Amount, d.DisAmt");
    }
    const auto [item, food] = sortLetters(o.sort);
    // The workstation is bound first because its placeholder stands in the SELECT list, ahead of
    // those in the WHERE text. A caller's params must follow the order of the placeholders in its
    // own condition, which refers to the item rows as d.
    return db.exec(QStringLiteral("INSERT INTO tblfun_foodbill(%1, itemsl, foodsl, fldWorkstation) "
                                  "SELECT %2, %3, %4, ? FROM tblfun_dtl_dtl d WHERE %5")
                       .arg(columns, values, item, food, where),
                   Params{db.workstation()} + params);
}

// Writes the items' shares in as few statements as the bound-value limit
// allows: one UPDATE with a CASE per column for up to 80 items.
void writeShares(Database& db, const std::vector<std::pair<qint64, ItemShare>>& shares, Money rate)
{
    // Each item binds nine values: an id and an amount for each of four columns, and its id once
    // more in the IN list. With the shared rate, a full chunk binds 80 x 9 + 1 = 721. For 81 items
    // there are two statements, of 80 and 1; for none, no statement runs.
    constexpr size_t kChunk = 80;
    for (size_t from = 0; from < shares.size(); from += kChunk) {
        const size_t to = std::min(shares.size(), from + kChunk);
        // Bound amounts typed as the column, which PostgreSQL needs inside a CASE.
        const QString when = QStringLiteral(" WHEN ? THEN CAST(? AS %1)").arg(db.dialect().moneyType());
        // One parameter list per CASE, because the placeholders are positional: all the pairs of
        // one column come before the first pair of the next.
        QString amount, tax, service, disAmt, ids;
        Params pa, pt, ps, pd, pi;
        for (size_t k = from; k < to; ++k) {
            const auto& [id, s] = shares[k];
            amount += when;
            tax += when;
            service += when;
            disAmt += when;
            ids += ids.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
            pa << id << s.amount.toSql();
            pt << id << s.vat.toSql();
            ps << id << s.service.toSql();
            pd << id << s.discount.toSql();
            pi << id;
        }
        // Joined in the order the statement names them: Amount, tax, service, DisAmt, the rate,
        // then the ids. Moving a column in the SET list means moving its parameters here too.
        Params p = pa + pt + ps + pd;
        p << rate.toSql();
        p += pi;
        // The CASEs have no ELSE, so an id without a WHEN would be set to NULL. The IN list holds
        // exactly the chunk's ids, which keeps other rows untouched.
        db.exec(QStringLiteral("UPDATE tblfun_dtl_dtl SET Amount = CASE itemid%1 END, tax = CASE itemid%2 END, "
                               "service = CASE itemid%3 END, DisAmt = CASE itemid%4 END, discount = ? "
                               "WHERE itemid IN (%5)")
                    .arg(amount, tax, service, disAmt, ids),
                p);
    }
}

}  // namespace

// FormatRate's four places, read back: a half away from zero.
Money fourDecimals(Money v) { return v.round(4, kPatternRule); }
namespace {
// A share as FormatRate shows it, rounded once from its exact value.
Money fourDecimalShare(Money base, Money pct) { return percent(base, pct, 4, kPatternRule); }
}  // namespace

// Round(total x rate / 100, 0): once, a half to the even Taka.
Money discountOf(Money total, Money rate) { return percent(total, rate, 0, kRoundRule); }

// The discount comes in already worked out; discountRate is not read here. Service is charged on
// the amount after discount, and VAT on that amount plus service. Total 10,000 less 1,000 gives
// 9,000; service at 10 % is 900; VAT at 15 % of 9,900 is 1,485. With advances of 5,000 the net is
// 6,385.
BillFigures billFigures(const BillChoice& c)
{
    BillFigures f;
    f.total = c.total;
    f.discount = c.discount;
    f.afterDiscount = fourDecimals(c.total - c.discount);
    f.service = fourDecimalShare(f.afterDiscount, c.serviceRate);
    f.vat = fourDecimalShare(f.afterDiscount + f.service, c.vatRate);
    f.advances = c.advances;
    f.net = fourDecimals(f.service + f.afterDiscount + f.vat - c.advances);
    // Only the grand total is rounded to whole Taka; the parts keep four decimals. It goes below
    // zero when the advances exceed the bill.
    f.grandTotal = f.net.roundToTaka();
    return f;
}

// Applies the bill's chain to one item's total t, with r as discount rate, s as service rate and v
// as VAT rate. A total of 1,000 at 10, 10 and 15 % gives discount 100, amount 900, service 90 and
// VAT 148.50. The discount keeps four decimals here while discountOf rounds to whole Taka, so
// 1,005 at 10 % is 100.50 for the item but 100 for the bill.
ItemShare itemShare(Money t, Money r, Money s, Money v)
{
    ItemShare i;
    i.discount = fourDecimalShare(t, r);
    i.amount = fourDecimals(t - i.discount);
    i.service = fourDecimalShare(i.amount, s);
    i.vat = fourDecimalShare(i.amount + i.service, v);
    return i;
}

// PAYMENT rows are left out because they are advances, which the bill prints as a figure and in
// advanceDetails instead of as item lines. Call it inside a transaction, as the callers here do,
// so the clearing and the insert stand or fall together.
int fillBillSheet(Database& db, qint64 functionNo, const SheetOptions& o)
{
    return fillSheet(db, QStringLiteral("d.functionno = ? AND d.itemtype <> 'PAYMENT'"), {functionNo}, o);
}

// Takes the items of all functions dated from first to last, both days included, whether billed or
// not.
int fillItemSalesSheet(Database& db, const QDate& first, const QDate& last)
{
    SheetOptions o;
    o.sort = SheetSort::ItemSales;
    return fillSheet(db, QStringLiteral("d.date BETWEEN ? AND ?"), {first, last}, o);
}

// Lists the function's PAYMENT rows, oldest item number first, each as its date and credit. With
// none the result is wholly empty, without the brackets.
QString advanceDetails(Database& db, qint64 functionNo)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT date, credit FROM tblfun_dtl_dtl WHERE functionno = ? "
                                                 "AND itemtype = 'PAYMENT' ORDER BY itemid"),
                                  {functionNo});
    if (rs.isEmpty())
        return {};
    QString s;
    for (int k = 0; k < rs.rowCount(); ++k)
        s += dayText(rs.at(k, "date")) + QStringLiteral(": ") + rs.moneyAt(k, "credit").toString() + QStringLiteral(", ");
    return QLatin1Char('(') + s + QLatin1Char(')');
}

// The words are for the amount rounded to whole Taka. Anything that rounds to zero or below, as
// when the advances cover the bill, gets no number in words: only the heading, with "Zero/Minus"
// after it if asked for.
QString takaInWords(Money net, bool zeroMinus)
{
    const QString head = QStringLiteral("Taka In Word : ");
    const Money whole = net.roundToTaka();
    if (whole <= Money())
        return head + (zeroMinus ? QStringLiteral("Zero/Minus") : QString());
    return head + NumConversion().NumToText(whole.millionths() / Money::kUnitsPerTaka) + QStringLiteral(" Taka Only.");
}

// Writes nothing. f.net is expected to be the rounded grand total, which both callers' figures
// supply, because the net line, the words and the balance are all taken from it.
report::ReportRequest billRequest(Database& db, qint64 functionNo, const SheetFigures& f, const SheetOptions& o)
{
    const RecordSet g = db.query(QStringLiteral("SELECT functionno, functiondate, functiontype, bookingno, bookingdate, "
                                                "person, host, comname, comaddr, comcontno FROM vw_guestinfo "
                                                "WHERE functionno = ?"),
                                 {functionNo});
    // A function without a guest row gives empty texts, so the request is still built, with a
    // blank guest block.
    auto at = [&g](const char* name) { return g.isEmpty() ? QString() : g.text(QString::fromLatin1(name)).trimmed(); };
    auto dayAt = [&g](const char* name) { return g.isEmpty() ? QString() : dayText(g.value(QString::fromLatin1(name))); };
    report::ReportRequest r;
    r.templateName = o.templateName;
    r.windowTitle = QStringLiteral("Function Report");
    r.formula(QStringLiteral("forAttenTo"), at("host"))
        .formula(QStringLiteral("forTelephone"), at("comcontno"))
        .formula(QStringLiteral("forCompany"), at("comname"))
        .formula(QStringLiteral("forComAdd"), at("comaddr"))
        .formula(QStringLiteral("forFunctionNo"), at("functionno"))
        .formula(QStringLiteral("forFunctionDate"), dayAt("functiondate"))
        .formula(QStringLiteral("forFunctionType"), at("functiontype"))
        .formula(QStringLiteral("forPerson"), at("person"))
        .formula(QStringLiteral("forBookingNo"), at("bookingno"))
        .formula(QStringLiteral("forBookingDate"), dayAt("bookingdate"))
        .formula(QStringLiteral("forTotalAmt"), wholeTaka(f.total))
        .formula(QStringLiteral("forDiscount"), wholeTaka(f.discount))
        .formula(QStringLiteral("forTotAftDis"), wholeTaka(f.afterDiscount))
        .formula(QStringLiteral("forServicePercent"), o.servicePercentCaption)
        .formula(QStringLiteral("forServiceCharge"), wholeTaka(f.service))
        .formula(QStringLiteral("forVatPercent"), o.vatPercentCaption)
        .formula(QStringLiteral("forVAT"), wholeTaka(f.vat))
        .formula(QStringLiteral("forAdvance"), wholeTaka(f.advances))
        .formula(QStringLiteral("forNetPayable"), wholeTaka(f.net))
        .formula(QStringLiteral("forTakaInWord"), takaInWords(f.net, o.zeroMinusWords))
        .formula(QStringLiteral("forAdvDetails"), advanceDetails(db, functionNo));
    // One CREDIT receipt is enough to switch the last line from the balance to the sum of the
    // CREDIT receipts. With a net of 6,385 and a single cash receipt of 4,000 the line shows a
    // balance of 2,385. With no receipts the payment name is empty and the whole net is due.
    if (o.paymentBlock) {
        // The receipts in the order they were saved: the first names the
        // payment; a company-credit part is shown as such, else what is due.
        const RecordSet rs = db.query(QStringLiteral("SELECT chargeto, paymode, amount FROM tblfunreceive "
                                                     "WHERE functionno = ? ORDER BY fldRcvId"),
                                      {functionNo});
        Money credit, received;
        bool hasCredit = false;
        for (int k = 0; k < rs.rowCount(); ++k) {
            received += rs.moneyAt(k, "amount");
            if (variantText(rs.at(k, "paymode")).trimmed() == QLatin1String("CREDIT")) {
                hasCredit = true;
                credit += rs.moneyAt(k, "amount");
            }
        }
        r.formula(QStringLiteral("forPayMode"),
                  (rs.isEmpty() ? QString() : variantText(rs.at(0, "chargeto"))) + QStringLiteral(", Payment :"));
        r.formula(QStringLiteral("forBalance"),
                  hasCredit ? QStringLiteral("Company Credit:             ") + wholeTaka(credit)
                            : QStringLiteral("Balance:                    ") + wholeTaka(f.net - received));
    }
    // The workstation condition keeps another workstation's copy of the same function off this
    // print. Rows follow the food letter, then the item number within a letter.
    r.selection = QStringLiteral("SELECT * FROM tblfun_foodbill WHERE functionno = ? AND fldWorkstation = ? "
                                 "ORDER BY foodsl, itemid");
    r.params = {functionNo, db.workstation()};
    r.subReport(QStringLiteral("rptFunGuestAddress.rpt"),
                QStringLiteral("SELECT * FROM vw_guestinfo WHERE functionno = ?"), {functionNo});
    return r;
}

// The close and paid conditions are those of the partial index ix_tblfun_dtl_dtl_open; a different
// condition here may no longer be served by it.
QString openFunctionsSql()
{
    return QStringLiteral("SELECT functionno AS \"Funtion NO\", COALESCE(SUM(totalamount), 0) AS \"Total Price\" "
                          "FROM tblfun_dtl_dtl WHERE close = 0 AND paid = 0 GROUP BY functionno ORDER BY functionno");
}

// The column names must match the aliases in openFunctionsSql letter for letter, including the
// spelling "Funtion NO".
std::vector<FunctionBillRow> openFunctions(Database& db)
{
    std::vector<FunctionBillRow> out;
    const RecordSet rs = db.query(openFunctionsSql());
    for (int k = 0; k < rs.rowCount(); ++k)
        out.push_back({qint64(variantNumber(rs.at(k, "Funtion NO"))), rs.moneyAt(k, "Total Price")});
    return out;
}

// An empty srt2 returns with found not set, so a caller can tell missing rates from rates stored
// as zero.
BillRates billRates(Database& db)
{
    BillRates b;
    const RecordSet rs = db.query(QStringLiteral("SELECT service, tax FROM srt2"));
    if (rs.isEmpty())
        return b;
    b.found = true;
    b.service = rs.money("service");
    b.vat = rs.money("tax");
    return b;
}

// Date and rates are refused before a transaction starts. The remaining outcomes are decided
// inside it, where the function's rows are read under the lock. Printing again replaces the stored
// bill instead of adding another.
FunctionBillResult printFunctionBill(Database& db, const FunctionBillPrint& p, const ClerkContext& ctx)
{
    FunctionBillResult out;
    // The closed day first, before anything the clerk chose.
    if (!IsBusinessDate(db, p.date)) {
        out.kind = FunctionBillResult::DayClosed;
        return out;
    }
    // Both ends are allowed: a rate of 0 or 100 passes, while 100.01 or a negative one is refused.
    if (p.discountRate < Money() || p.discountRate > kHundred || p.serviceRate < Money() ||
        p.serviceRate > kHundred || p.vatRate < Money() || p.vatRate > kHundred) {
        out.kind = FunctionBillResult::BadRate;
        return out;
    }
    // The captions carry the rates as the clerk's texts, while the amounts are worked from the
    // numeric rates; the two must be passed in agreement.
    const SheetOptions o{SheetSort::ItemType, true, QStringLiteral("Service Charge ") + p.serviceText +
                         QLatin1Char(':'), QStringLiteral("Govt. VAT ") + p.vatText + QLatin1Char(':'), false,
                         true, QStringLiteral("rptBanquetBill.rpt")};
    // The block may run more than once, so the result starts afresh on each attempt and nothing
    // from a failed one is left in it. Nothing below sets the kind to Printed: a fresh result
    // already stands for success.
    db.retrying([&] {
        out = FunctionBillResult();
        Transaction t(db);
        // The bill is dated the business date under the day close's lock,
        // taken first.
        const ClerkContext held = clerkForSave(db, ctx);
        // The function's open items read again under its hold: an item
        // billed or settled meanwhile is not billed from what the list showed.
        db.exec(QStringLiteral("UPDATE tblfun_mst_mst SET close = close WHERE functionno = ?"), {p.functionNo});
        // The advances taken on the registration reach its rows now, as its
        // Update would carry them: a bill printed before the Update would
        // otherwise leave them off and the guest would pay them twice.
        out.advancesCarried = carryRegistrationAdvances(db, p.functionNo, std::nullopt, held);
        const RecordSet totals = db.query(
            QStringLiteral("SELECT COUNT(*) AS items, COALESCE(SUM(totalamount), 0) AS total FROM tblfun_dtl_dtl "
                           "WHERE functionno = ? AND close = 0 AND paid = 0"),
            {p.functionNo});
        // The rows are counted because the sum cannot tell an empty function from one whose open
        // items are priced at zero.
        if (totals.number("items") == 0) {
            out.kind = FunctionBillResult::NoItems;
            return;
        }
        BillChoice c;
        c.total = totals.money("total");
        c.discountRate = p.discountRate;
        c.discount = discountOf(c.total, p.discountRate);
        c.serviceRate = p.serviceRate;
        c.vatRate = p.vatRate;
        // Summed over all the function's rows, open or not, and only after the carry above, so
        // that advances just brought over are deducted.
        c.advances = db.scalarMoney(
            QStringLiteral("SELECT COALESCE(SUM(credit), 0) FROM tblfun_dtl_dtl WHERE functionno = ?"),
            {p.functionNo});
        const BillFigures f = billFigures(c);
        out.figures = f;
        out.received = receivedOn(db, p.functionNo);
        // Figures and received amount are already in the result, so the caller can show both when
        // the bill is refused. The return comes before the bill and the shares are written.
        if (pos::undercutsReceived(out.received, f.grandTotal)) {
            out.kind = FunctionBillResult::BelowReceived;
            return;
        }

        // The same twelve values serve both statements: the update adds the function number at the
        // end, the insert puts it in front. Their order must match both column lists. totalprice
        // takes the amount after discount, so the full total has to be summed from the items, as
        // storedBill does.
        const Params values{held.businessDate, f.afterDiscount.toSql(), p.discountRate.toSql(), f.discount.toSql(),
                            f.afterDiscount.toSql(), p.serviceRate.toSql(), f.service.toSql(), p.vatRate.toSql(),
                            f.vat.toSql(), f.grandTotal.toSql(), timeOfDay(), ctx.userId};
        Params upd = values;
        upd << p.functionNo;
        const int updated = db.exec(
            QStringLiteral("UPDATE tblfunbill SET date = ?, totalprice = ?, discountrate = ?, discountamount = ?, "
                           "afterdiscount = ?, scrate = ?, scharge = ?, taxrate = ?, taxamt = ?, grandtotal = ?, "
                           "time = ?, userid = ?, paid = 1 WHERE functionno = ?"),
            upd);
        // No row changed means the function has no bill yet. Only this first insert sets close,
        // PayMode and chargeTo; a reprint leaves them as they stand.
        if (updated == 0) {
            Params ins{p.functionNo};
            ins += values;
            db.exec(QStringLiteral("INSERT INTO tblfunbill(functionno, date, totalprice, discountrate, "
                                   "discountamount, afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, "
                                   "time, userid, paid, close, PayMode, chargeTo) "
                                   "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,1,0,'','')"),
                    ins);
        }

        const RecordSet items = db.query(QStringLiteral("SELECT itemid, totalamount FROM tblfun_dtl_dtl "
                                                        "WHERE functionno = ? AND itemtype <> 'PAYMENT' "
                                                        "ORDER BY itemid"),
                                         {p.functionNo});
        std::vector<std::pair<qint64, ItemShare>> shares;
        for (int k = 0; k < items.rowCount(); ++k)
            shares.emplace_back(qint64(variantNumber(items.at(k, "itemid"))),
                                itemShare(items.moneyAt(k, "totalamount"), p.discountRate, p.serviceRate, p.vatRate));
        // The shares must be written before the sheet is filled, since the sheet copies tax,
        // service, discount and, when asked, Amount and DisAmt from these rows.
        writeShares(db, shares, p.discountRate);
        out.items = fillBillSheet(db, p.functionNo, o);
        t.commit();
    });
    if (out.kind != FunctionBillResult::Printed)
        return out;
    const BillFigures& f = out.figures;
    // The last figure is the rounded grand total, given in the place of the net, so the print
    // agrees with the amount stored in tblfunbill.
    out.request = billRequest(db, p.functionNo,
                              {f.total, f.discount, f.afterDiscount, f.service, f.vat, f.advances, f.grandTotal}, o);
    return out;
}

// The sums are subqueries because joining items and receipts directly would multiply them: with
// three items, each receipt would count three times. The left join keeps a function without a bill
// in the result, and its null "billed" column marks it.
StoredBill storedBill(Database& db, qint64 functionNo)
{
    StoredBill b;
    // The items' total and the advances are the function's own, billed or
    // not: a function not billed yet prints them beside its item lines.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT b.discountamount, b.scharge, b.taxamt, b.grandtotal, b.functionno AS billed, "
                       "(SELECT COALESCE(SUM(totalamount), 0) FROM tblfun_dtl_dtl d WHERE d.functionno = f.functionno) "
                       "AS total, "
                       "(SELECT COALESCE(SUM(credit), 0) FROM tblfun_dtl_dtl d WHERE d.functionno = f.functionno) "
                       "AS advances, "
                       "(SELECT COALESCE(SUM(amount), 0) FROM tblfunreceive r WHERE r.functionno = f.functionno) "
                       "AS received "
                       "FROM tblfun_mst_mst f LEFT JOIN tblfunbill b ON b.functionno = f.functionno WHERE f.functionno = ?"),
        {functionNo});
    // An unknown function comes back with found not set, just as an unbilled one does, but without
    // any figures filled in.
    if (rs.isEmpty())
        return b;
    SheetFigures& f = b.figures;
    f.total = rs.money("total");
    f.advances = rs.money("advances");
    b.received = rs.money("received");
    b.found = !rs.isNull("billed");
    if (!b.found) {
        // No bill yet: no discount, service charge or VAT, the net the bill
        // would store with none chosen.
        BillChoice none;
        none.total = f.total;
        none.advances = f.advances;
        const BillFigures worked = billFigures(none);
        f.afterDiscount = worked.afterDiscount;
        f.net = worked.grandTotal;
        return b;
    }
    f.discount = rs.money("discountamount");
    f.service = rs.money("scharge");
    f.vat = rs.money("taxamt");
    f.net = rs.money("grandtotal");
    // Total and advances follow the item rows as they are now, while discount, service, VAT and
    // net are those saved with the bill.
    f.afterDiscount = f.total - f.discount;
    return b;
}

// Reprints from the stored figures with the items grouped by time slot. The captions name no rate.
// The sheet is committed before the request is built, and no bill or item row is changed.
report::ReportRequest settledBillRequest(Database& db, qint64 functionNo)
{
    const SheetOptions o{SheetSort::TimeSlot, false, QStringLiteral("Service Charge:"), QStringLiteral("Govt. VAT:"),
                         true, false, QStringLiteral("rptBanquetBillDup.rpt")};
    db.retrying([&] {
        Transaction t(db);
        fillBillSheet(db, functionNo, o);
        t.commit();
    });
    return billRequest(db, functionNo, storedBill(db, functionNo).figures, o);
}

// Refuses a closed day first, then a number that names no registered function. A function that is
// registered but not yet billed is accepted and printed with the figures storedBill works out for
// it.
DuplicateBill duplicateBill(Database& db, const QString& functionText, const QDate& windowDate)
{
    DuplicateBill out;
    if (!IsBusinessDate(db, windowDate)) {
        out.kind = DuplicateBill::DayClosed;
        return out;
    }
    // The function number typed, read whole: "12abc" is no function 12.
    const std::optional<Money> typed =
        Money::parseTyped(functionText, NumberRange::from(Money::fromTaka(1), Money::fromTaka(2147483647), 0));
    // Zero stands for unreadable, fractional or out of range text, which the range starting at 1
    // keeps apart from real numbers. The test below then stops before querying. Typed "25" is held
    // as 25,000,000 millionths and divides back to 25.
    const qint64 fn = typed ? typed->millionths() / Money::kUnitsPerTaka : 0;
    if (fn == 0 || variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblfun_mst_mst WHERE functionno = ?"),
                                           {fn})) == 0) {
        out.kind = DuplicateBill::InvalidFunction;
        return out;
    }
    const SheetOptions o{SheetSort::ItemType, false, QStringLiteral("Service Charge:"), QStringLiteral("Govt. VAT:"),
                         true, false, QStringLiteral("rptBanquetBillDup.rpt")};
    db.retrying([&] {
        Transaction t(db);
        fillBillSheet(db, fn, o);
        t.commit();
    });
    out.request = billRequest(db, fn, storedBill(db, fn).figures, o);
    // Money received other than on company credit: receipts of 4,000 in cash and 2,000 as CREDIT
    // give 4,000.
    const Money others = db.scalarMoney(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblfunreceive "
                                                       "WHERE paymode <> 'CREDIT' AND functionno = ?"),
                                        {fn});
    out.request.formula(QStringLiteral("forComPay"), wholeTaka(others));
    return out;
}

}  // namespace hotel::banquets
