#pragma once
// The function bill: its arithmetic, its first print (the bill row upserted
// under its function number, the items' shares written in one statement, the
// sheet filled from the items after they hold this print's amounts, all in one
// transaction) and the one sheet builder of the three bill prints and the item
// sales report. Every figure passes through four decimals (FormatRate) before
// the next step; the net payable is stored whole (halves to even) and every
// print shows that stored net.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hotel::banquets {

// The figure rounded to four decimals, as FormatRate read back gives it.
Money fourDecimals(Money v);

// What the operator chose: the total of the picked function, the rate typed
// (r) and the discount it gave (D, whole Taka), the service and VAT rates.
struct BillChoice {
    Money total;         // T
    Money discountRate;  // r
    Money discount;      // D
    Money serviceRate;   // s
    Money vatRate;       // v
    Money advances;      // P
};

struct BillFigures {
    Money total, discount, afterDiscount, service, vat, advances, net;  // net: G, four decimals
    Money grandTotal;                                                   // Round(G, 0), halves to even
};
BillFigures billFigures(const BillChoice& c);

// D of the rate box: Round(T × r / 100, 0), halves to even.
Money discountOf(Money total, Money rate);

struct ItemShare {
    Money discount, amount, service, vat;
};
ItemShare itemShare(Money itemTotal, Money discountRate, Money serviceRate, Money vatRate);

// ---- the sheet

// The bills sort by item type (OTHERS printed as MISCELLANEOUS) or time
// slot; the item sales report by its pairs of letters.
enum class SheetSort { ItemType, TimeSlot, ItemSales };

struct SheetOptions {
    SheetSort sort = SheetSort::ItemType;
    bool copyAmounts = true;       // the 28-column copy (Amount, DisAmt) or the 26
    QString servicePercentCaption; // forServicePercent
    QString vatPercentCaption;     // forVatPercent
    bool paymentBlock = false;     // forPayMode, forBalance
    bool zeroMinusWords = false;   // "Zero/Minus" when the net is not above zero
    QString templateName = QStringLiteral("rptBanquetBill.rpt");
};

struct SheetFigures {
    Money total, discount, afterDiscount, service, vat, advances, net;
};

// Fills this workstation's tblfun_foodbill with the function's items (one
// INSERT ... SELECT, the sort letter by CASE) inside the caller's
// transaction. Returns the rows copied.
int fillBillSheet(Database& db, qint64 functionNo, const SheetOptions& o);
// The item sales report's sheet: every row of the functions dated in the
// period, advances included, with the report's pairs of sort letters.
int fillItemSalesSheet(Database& db, const QDate& first, const QDate& last);

// The advance details: "(05-Mar-2026: 5000, 12-Mar-2026: 2500, )", empty
// without advances.
QString advanceDetails(Database& db, qint64 functionNo);

// The words line of a net: "Taka In Word : " and the words.
QString takaInWords(Money net, bool zeroMinus);

// The request of a bill print from the sheet just filled.
report::ReportRequest billRequest(Database& db, qint64 functionNo, const SheetFigures& f, const SheetOptions& o);

// ---- the first print

struct FunctionBillRow {
    qint64 functionNo = 0;
    Money total;
};
// The functions with open items ("Funtion NO", "Total Price").
std::vector<FunctionBillRow> openFunctions(Database& db);
QString openFunctionsSql();

struct BillRates {
    Money service, vat;
    bool found = false;
};
// srt2's first two columns.
BillRates billRates(Database& db);

struct FunctionBillPrint {
    qint64 functionNo = 0;
    QDate date;               // the business date the window read
    Money discountRate;       // r, as typed (already checked 0..100)
    Money discount;           // D
    Money serviceRate, vatRate;
    QString serviceText, vatText;  // the percentages as printed
};

struct FunctionBillResult {
    enum Kind {
        Printed, DayClosed, NoItems, BadRate,
        BelowReceived  // the net would fall below what the bill has received (`received`)
    };
    Kind kind = Printed;
    BillFigures figures;
    int items = 0;
    int advancesCarried = 0;  // advances of the registration carried into its rows by this print
    Money received;
    report::ReportRequest request;
};
// The print carries first the advances taken on the registration that its
// Update has not carried yet (carryRegistrationAdvances), so the bill takes
// every advance received; and it refuses a net below what the bill has
// received in part (pos::undercutsReceived): that money would stand against
// a bill that could never be received again. A print that raises the net is
// taken, so a bill left below its receipts can still be put right.
FunctionBillResult printFunctionBill(Database& db, const FunctionBillPrint& p, const ClerkContext& ctx);

// ---- the settled and duplicate prints

// The stored bill and the receipts as the later prints read them.
struct StoredBill {
    bool found = false;
    SheetFigures figures;
    Money received;
};
StoredBill storedBill(Database& db, qint64 functionNo);

// The settled bill (rptBanquetBillDup.rpt, items by time slot, pay and
// balance lines) into this workstation's sheet; one transaction.
report::ReportRequest settledBillRequest(Database& db, qint64 functionNo);

// The duplicate bill of a typed function number: refused after a day close
// and for a function that is not registered; the items by type, the stored
// bill's figures, the pay and balance lines and what was received by other
// modes than company credit (forComPay).
struct DuplicateBill {
    enum Kind { Ready, DayClosed, InvalidFunction };
    Kind kind = Ready;
    report::ReportRequest request;
};
DuplicateBill duplicateBill(Database& db, const QString& functionText, const QDate& windowDate);

}  // namespace hotel::banquets
