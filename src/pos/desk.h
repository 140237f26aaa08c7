#pragma once
// What tells one desk that sells from another (the restaurant outlets, the
// laundry, and the desks to come): a description value, split by concern.
// The point-of-sale core (the settlement, the rebill, the receipt and the
// room posting of this folder) takes a Desk and reads only these parts; a
// desk differs from another in the values below, never in an `if` on its
// name. The parts every desk has are plain members; the parts a desk may
// lack (its catalogue of the outlets' menu master, its report form, the
// rebill, table bookings, the counter desks' order book and order form) are
// optional, and a desk without one has none of its windows. The food-and-beverage parts (kitchen tickets, tables and the
// bill split, buffets) are the outlets' own (outlets/outlet.h).
//
//   const pos::Desk& d = ...;
//   d.bills.settledTable        // "bill1"
//   d.postings.ledgerOutlet     // city.Outlet of its ledger rows
//   if (d.rebill) ...               // a part it may lack, tested
//   required(d.rebill).window       // read: a logic error naming the part where it is missing
//
// Logic only.

#include "orderform.h"
#include "paymodes.h"
#include "core/db.h"
#include "core/money.h"
#include "core/placement.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>
#include <string>

namespace hotel::pos {

// A button of the menu master that opens another subsystem's window.
struct WindowButton {
    QString control;   // "cmdOpeningStock"
    QString caption;   // "&Opening Stock"
    QString window;    // the window it opens, by its registered name
};

// ---- the report form's report options
//
// Each option of the report form is a row of its desk's description: its
// control, caption, template, the view it reads, the rows it selects, the
// parameter rows it writes and the formula values it hands over. Formula
// values may hold "{period}" (From 01-Mar-2021 To 31-Mar-2021), "{PERIOD}"
// (REPORT FROM 01-MAR-2021  TO  31-MAR-2021) and "{day}" (the reporting date,
// 01-Mar-2021).

// A condition on a column of the view: column IN (values), or NOT IN.
struct ReportFilter {
    QString column;                 // "paymode"
    QStringList values;
    bool exclude = false;
};

// A variant of an option picked by the text of one of the form's lists.
struct ReportVariant {
    QString text;                   // the list's text: "BREAKFAST"
    QString name;                   // the value of the option's variant formula
    QVector<ReportFilter> filters;
};

// The pay modes an item-wise report writes into its workstation's pay-mode
// list, by the pay-mode button chosen (an empty button: any other).
struct PayModeSet {
    QString button;                 // "OptItemWiseHU"
    QString name;                   // forRestName; empty: the formula is not set
    bool setsName = true;           // false: forRestName is not handed over at all
    QStringList payModes;
    bool byFoodType = false;        // only while the food list is not on "ALL": its rows by food type
    bool oneItem = false;           // the item list picks one item (its exact text, "ALL" every item)
    bool footer = true;             // the footer totals are handed over
    bool grandFromBillTotal = false;// the footer's grand total sums the bill total column
    bool netFromReceived = false;   // the footer's total after discount sums what the bills received (amount)
};

// A total of the sales summary: SUM(expression) over the view's rows of the
// period that pass the filter, rounded to the whole Taka, handed over with ".00".
struct ReportTotal {
    QString formula;                // "forTotalSale"
    QString expression;             // "ammount + service + tax + Tips"
    ReportFilter filter;            // an empty column: every row
};

struct ReportOption {
    // Rows: the view's rows (filters, date range, order). ItemDetails and
    // ItemTotals: the item views of this workstation's date range and
    // pay-mode list, which the report writes first. SalesSummary: the
    // totals, no selection.
    enum class Kind { Rows, ItemDetails, ItemTotals, SalesSummary };
    QString control;                // "Option3"
    QString caption;
    QString tooltip;
    bool shown = true;
    bool enabled = true;
    bool busyPointer = true;
    Kind kind = Kind::Rows;
    QString templ;                  // "rptDtoDRestSalesCharge.rpt"
    QString view;                   // "vwRestaurantSales"
    QString dateColumn;             // the date condition's column; empty: none
    bool reportingDay = false;      // the reporting date alone instead of the period
    bool writesPeriod = false;      // the period goes to this workstation's ParaDate row first
    QVector<ReportFilter> filters;
    QString order;                  // "Date, Kotno"
    QVector<QPair<QString, QString>> formulas;  // in slot order
    // Variants: picked by the text of `variantList`; the variant's name goes
    // to `variantFormula`. A text no variant has: no variant formula and the
    // template's own selection.
    QString variantList;            // "cboTime"
    QString variantFormula;         // "forReportName"
    QVector<ReportVariant> variants;
    // ItemDetails, ItemTotals.
    QVector<PayModeSet> payModeSets;// looked at in order; the first that fits is taken
    QString pickList;               // the form's list that narrows the rows: "cboItemName", "cboFoodBeverage"
    QString pickColumn;             // its column in the view: "Name", "FoodType"
    QString pickOrder;              // the order of the narrowed rows: "sDate", "Name"
    QString pickTemplate;           // ItemTotals by food type: "rptRestItemWiseSlaeNewBF.rpt"
    QString footerView;             // ItemTotals: the bills the footer totals: "vwRestaurantSales"
    QString payModeFormula;         // "forRestName"
    // SalesSummary.
    QVector<ReportTotal> totals;
};

// ---- the parts of a desk

// Who the desk is, as its rows and windows name it.
struct Identity {
    QString key;                    // "restaurant": the pending-bill checks' key
    QString heading;                // "Restaurant": the order window's label and the pending list's name
    // The day close's refusal while a bill of the day is open: the service
    // entry's and the night audit's; empty: that close does not ask the desk.
    QString dayCloseMessage;        // " 'Restaurant' Bill is pending..."
    QString nightAuditMessage;      // " Restaurant Bill is pending..."
};

// The desk's rows of the outlets' menu master (Menu).
struct Catalogue {
    static constexpr const char* partName = "catalogue";
    QString outlet;                 // Menu.outlet of the desk's rows: "Restaurant"
    QStringList outletChoices;      // the menu master's outlet list; the first is New's choice
    QString window;                 // "frmRestMenu"
    QString caption;                // its caption
    QStringList kitchens;           // the item-type list (Menu.kitchen)
    QString defaultKitchen;         // Save's item type when none is given
    QStringList serviceTypes;       // the service-type list (Menu.serType)
    QString defaultServiceType;     // Save's service type when none is given
    QString printTitle;             // forRestName of the printed menu
    QString printWindowTitle;       // the printed menu's preview caption; empty: the template's title
    QString deleteControl = QStringLiteral("Cmddelete");  // the menu master's "&Delete", by its control name
    QString printControl = QStringLiteral("cmdprint");    // its "&Menu Print"
    bool saveAndDeleteAtLoad = false;  // Save and Delete usable as the window opens, before New
    bool newEnablesGrid = false;    // New enables the grid a menu without items opened disabled
    bool questionsShowIcon = true;  // Update's and Delete's questions carry the question icon; false: no icon
    QVector<WindowButton> inventoryButtons;
    bool inventoryButtonsShown = false;
    QString shortCode;              // the order lists' outlet mark: "RST" ("name   _RST   ZA001"), kept in tblMenuMark
    QString excludedOutlet;         // Menu.outlet the order's item lists leave out: "BAR"
    bool listsOwnOnly = false;      // the order's item lists show only the rows of `outlet`
};

// The order lines and the window that takes them.
// The button Enter chooses on a question whose answer is the desk's own.
enum class EnterAnswers { Unnamed, Yes, No };

struct Orders {
    QString window;                 // "frmRestOrder": its registered name
    QString caption;                // the window's caption
    QString linesTable;             // the order lines: "sales"
    int staffNo = 3;                // staffno of the desk's lines
    QString linesWaiter;            // where the desk shares its lines' table: their waiterno ("LAUNDRY");
                                    //   empty: every line of its staffno
    bool payModeOnLines = true;     // the settlement writes the pay mode on the lines
    QString auditItemEdit;          // fldDetails of a line edit: "Rest. Item Edit"
    QString auditItemCancel;        // ... of a line cancel: "Item Cancel"
    bool linesServiceVat = true;    // the order lines have the Service and VAT columns
    QString printedCancelMessage = QStringLiteral("Printed item can not be canceled...!!!");  // a printed bill's line cancel refused
    bool roomDigitsWhole = false;   // "R" and a room: the up to four characters after it name the room
                                    //   only when all are digits ("R12A" refused); false: their leading digits
    QString auditOrderCancel;       // fldDetails of a whole order's cancel; empty: the cancel writes no audit row
    QString kotListJoin;            // the settlement reads the bill's KOT list from the lines it holds
                                    //   (their KotMain, in order, joined by this: ","); empty: the list
                                    //   the desk's window hands over (Settlement::kotList)
    // What a line may hold: a quantity above 0 to this bound with at most
    // these places (a desk with an order book: the book's), a rate and a
    // total from 0 to the amount bound, in whole poisa (pos::lineBounds).
    Money quantityBound = Money::fromMillionths(100'000LL * Money::kUnitsPerTaka);
    int quantityDecimals = 3;
    Money amountBound = Money::fromMillionths(100'000'000LL * Money::kUnitsPerTaka);
    // Enter's answer to the item look-up's "Sorry item not foud,do you want
    // to continue ?" (by code and by name). Every desk names its own: read
    // through itemNotFoundAnswersNo(), which refuses a desk that names none.
    EnterAnswers itemNotFound = EnterAnswers::Unnamed;
};

// The order a desk's lines were entered in, which every list, print and
// split of a bill's or a table's lines follows: their LineId, drawn as each
// save writes its line. Not the stored entrytime: that is the workstation's
// time of day as text in the desk's own format, where "01:00:00 PM" sorts
// before "11:00:00 AM" and a line entered just past midnight before the
// evening's. `alias` names the lines' table in a statement ("l").
inline QString entryOrder(const QString& alias = {})
{
    return alias.isEmpty() ? QStringLiteral("LineId") : alias + QStringLiteral(".LineId");
}

// True when Enter answers the desk's "Sorry item not foud..." with No; a
// logic error when the desk's description names no answer.
inline bool itemNotFoundAnswersNo(const Orders& o)
{
    if (o.itemNotFound == EnterAnswers::Unnamed)
        throw std::logic_error("the desk " + o.window.toStdString()
                               + " names no default answer to its item look-up's not-found question");
    return o.itemNotFound == EnterAnswers::No;
}

// Where a bill's service charge and VAT percentages come from.
enum class RatesFrom {
    Bill,          // typed on the bill (or the room's stay), none to start with
    FrontOffice,   // the front office's srt2
    OutletSetup,   // the outlets' tblSetp
};

// The bill: its tables, titles, prices and rounding.
struct Bills {
    QString headerTable;            // the bill header: "tbldiscount"
    QString discountTable;          // the discount inputs: "AllResDiscount"
    QString linesTable;             // the printable lines: "SalesSub"
    QString settledTable;           // the settled bill: "bill1"
    QString challanTable;           // the cancel record: "ChallanNo"
    struct Title {
        QString prefix, title;
    };
    QVector<Title> titles;          // by the start of the order-type text, first match wins
    QString titleOther;             // none matches: "Restaurant Bill"
    QString settledTitleOther;      // the settled copy when none matches: "Restaurant Guest Bill"
    QString printTemplate;          // the bill preview, print and settled copy
    QString auditPreview;           // "Rest. Bill Preview"
    QString payModeWindow;          // the preview's pay-mode dialog: "frmRestpPaymode"
    QString payModeCaption;         // its caption: "Message _|_ Restaurant..."
    // What its "Complementary" choice hands back: the word the bill prints
    // and the one that takes the service charge and VAT off.
    QString complimentaryAnswer = QStringLiteral("Complementary");
    QString previewComplimentaryWord;  // the preview's own word for that answer where it differs (it prints
                                       //   it and takes the charges off by it); empty: the answer itself
    QString tipsLabel;              // the bill tab's tips label: "Restaurant Tips (BDT)"
    // The label of the bill tab's txtTotalPrice, which shows the food lines'
    // gross (the base a typed discount amount is a share of), not the bill's.
    QString totalLabel = QStringLiteral("Food Total");
    QString amountLabel = QStringLiteral("Amount");  // the label of txtAmount, what is to be received
    bool trimmedPreviewFormulas = false;  // the bill preview passes its formula values without outer blanks
    bool otherLinesTakeFoodPercent = false;  // the preview gives a line of no food or beverage type the food percent
    QString membershipColumn;       // the discount column of tblMembershipInfo the desk grants: "Dis1"
    RatesFrom ratesFrom = RatesFrom::Bill;
    QStringList pricedTypes;        // the two line groups a bill's gross sums (foodtype): "FOOD", "BEVERAGE"
    bool partColumns = true;        // the settled row has the pay-mode columns fldCash ... fldComp, fldString
    bool receivedInParts = false;   // a bill may be received in parts, a settled row each
    bool discountNeedsReason = false;  // a food discount is settled only with a remark
    int decimals = 2;               // service charge and VAT: to the poisa (2), or to the whole Taka
                                    // (0); the net and the payable keep their poisa either way, and a
                                    // desk of whole Taka shows them as priced
    // How a half goes when the service charge and VAT are taken to `decimals`:
    // away from zero where the bill's figures are the money pattern's
    // (FormatMoney, FormatWhole), to the even digit where they are rounded.
    Rounding chargesHalf = Rounding::HalfEven;
    // The printable lines' discount labels ({pct}: the percentage) and the food total after it.
    QString foodDiscountLabel = QStringLiteral("Food Discount {pct} %");
    QString foodNetLabel = QStringLiteral("Total of Food ...");
    QString beverageDiscountLabel = QStringLiteral("Beverage Discount {pct} %");
    bool discountOfPayable = false; // a typed discount amount is the beverage % of the payable (not the food % of the food total)
    bool autoPrintRoomZero = false; // the settled bill's automatic print shows a stored room 0 as "0" (not empty)
    bool settledCopiesShowPayMode = true;  // the settled copy ("Auto Print") and the report form's duplicate
                                           //   print the settled row's pay mode; else its line stays empty
    bool recallShowsTotals = false; // a recalled bill shows the net and amount its bill procedure priced, not
                                    //   0 (or the header's) until Process; every recall shows its food total
    bool wholeSubTotal = false;     // the header's sub-total (stotal) to the whole Taka, halves away from zero
    bool totalPricePlain = false;   // the bill tab's total price, and the audit text that quotes it, in
                                    //   plain decimal form ("1234"), not with two decimals ("1234.00")
    bool printedChargesInPoisa = false;  // the bill print shows the service charge with two decimals and the
                                         //   VAT with two decimals, grouped, whatever the desk's rounding
    bool pricedWhole = false;       // the settlement compares the held lines' whole total with BillGross
                                    //   (the desk's groups are not the two pricedTypes)
    bool chargeToAsTyped = false;   // the settled row keeps the charge-to as the cashier typed it (its
                                    //   blanks too); else without the blanks at its ends. The account
                                    //   lookups and the ledger rows take it trimmed either way
    bool receiptChargeToAsTyped = false;  // the money receipt's BankName keeps the charge-to as typed; else trimmed
};

// What the desk's bills post, and how they are received.
struct Postings {
    QString ledgerOutlet;           // city.Outlet, ChallanNo.Outlet: "RESTAURANT"
    bool postsToFolio = true;       // a bill may go to a room's folio
    int paidOut = 1;                // s1.paid_out of a room posting (0: none, the column left to its default)
    bool folioShift = true;         // a room posting's line carries the clerk's shift (false: fldShiftId left to its default)
    bool folioLineDiscount = true;  // ... the bill's discount in st (false: st left to its default)
    bool folioLineRemarks = true;   // ... "N/A" in MgRemarks and GstRemarks (false: both left to their default)
    QString folioCode;              // s1.scode of a room posting: "SBA01"
    QString postedTitle;            // the folio line's text: "Restaurant Bill"
    QString receiptPrefix;          // money receipts' prefix: "R"; empty: the desk issues none
    QString receiptWindowTitle;     // the printed receipt's preview caption (the desk's report control's);
                                    //   empty: the receipt's own, "Money Receipt"
    bool receiptBankIsChargeTo = false;  // the receipt's BankName is the charge-to box's text under every
                                    //   mode (the gift shop: a room's bill paid in full in cash names
                                    //   the room); else only a mode with a charge-to names it, and a
                                    //   cash receipt leaves it empty, whatever the hidden box held
    bool receiptTextsTrimmed = false;  // the receipt's texts (company, guest, pay mode, bank) are stored
                                    //   without the blanks around them; else as the boxes hold them
    QString cityName;               // the ledger texts' desk word: "Restaurant"
                                    //   card row "<order type>_Restaurant", tips "TIPS_Restaurant" ...
    QVector<PayModeRule> payModes;  // the pay-mode table, in the list's order (paymodes.h)
    QString auditReceive;           // fldDetails of a settlement: "Rest. Bill Receive"
    AuditWords receiveWords;        // its action and detail: "Bill No.: {bill}, Price: {price}, ..."
    // The card rows' texts after the order type: the charge rows' and the
    // commission's suffix (empty: "_" and cityName), swapped for the card
    // part of a multi payment where `partsSwapSuffixes`.
    QString cardSuffix;
    QString commissionSuffix;
    bool partsSwapSuffixes = false;
    bool ownRowCardText = false;    // the card account's own row carries the card text (not the commission's)
    // The card's debit and tips rows name the card chosen (`Card`); false:
    // only its commission row does, which the card-commission report counts
    // by it.
    bool cardDebitsNameCard = true;
    QString tipsText = QStringLiteral("TIPS_{city}");  // PERTICULAR of a tips row
    QString partsChequeText;        // the multi payment's M-Banking row text ({type}, {city}); empty: the card text
    bool partsChequeNeedsCard = false;  // that text only after a card part of the same payment, else empty
    bool folioCodeFromBill = false; // the folio line takes the bill's own service code, not folioCode
    bool folioOrderNo = false;      // the folio line's trbillno is the bill's order number, not its bill number
    bool honoursNoPosting = true;   // a stay marked for no postings refuses the bill (false: it is charged)
    QString companyExclusions = QStringLiteral("NonCompanyAccounts");  // the CityAccountSettings set the company list leaves out
};

// The report form.
struct Reports {
    static constexpr const char* partName = "reports";
    QString window;                 // "frmRestReport"
    QString caption;                // "Restaurant Reports _|_ Restaurant..."
    QString heading;                // "RESTAURANT REPORT"
    // The report form's order-type list (txtWaiterNo), its fixed items, and whether the form shows it.
    QStringList waiterChoices{"ALL", "RESTAURANT", "ROOM SERVICE", "OUTSIDE CATERING", "BUFFET SALES"};
    bool waiterListShown = true;
    bool kitchenListTyped = false;  // the kitchen box (cboKType) also takes typed text (false: a choice from its list)
    bool kitchenListShut = true;    // the kitchen box opens disabled, until the to-date picker takes the focus
    bool kitchenListShown = true;   // the kitchen box is within the staff's reach
    // Controls of the form that start nothing and that no report reads, where the desk's form has them.
    bool mapBreakfastBox = false;   // the check box "MAP BREAKFAST" (ChkMAPBREAKFAST), hidden
    bool businessDateBox = false;   // txtDate, hidden: the business date as text, filled at each load
    bool maskedDateBoxes = false;   // txtFdate2 and txtLdate2: masked date boxes with no behaviour
    QStringList inertOptions;       // option buttons of no report, never shown: "Food/Beverage Report"
    QString windowTitle;            // the previews' title: "Restaurant Report"
    QString outletName;             // forOutletName of its sales reports: "Restaurant", "Qird"
    QVector<ReportOption> options;  // in the order the form shows them
    // the report views (created by the desk's schema step)
    QString salesView;              // the order lines: "vwSales"
    QString itemSalesView;          // item totals of a workstation's period and pay modes: "vwItemWiseSales"
    QString itemSalesDayView;       // the same by day: "vwItemWiseSalesDetails"
    QString staffMealsView;         // the staff meals bill by bill: "vwDailyExeMealsStatement"
    QString staffMealsDayView;      // ... day by day: "vwDailyExeMealsSummary"
    QString staffMealPayMode;       // the pay mode of a staff meal: "Staff Sales"
    // The sales views of the settled bills (created by the desk's schema
    // step). Desks that name the same view share it: it is the UNION ALL of
    // their rows, so the revenue statements that read the posting view count
    // every desk that names it.
    QString billsView;              // each bill with its header, for the pay-mode reports: "vwRestaurantSales"
    QString postingView;            // each bill in posting form: "vwAllSalesTips"
    QString revenueLinesView;       // their live lines by food type: "vwSalesAmt"
    QString tipsView;               // their tips by the bill's date: "vwSalesAmtTips"
    // The desk's row of the food and beverage summary of every outlet
    // (tblFNBAlloutlet): its number and name; 0: the desk has none.
    int summaryRow = 0;             // 1
    QString summaryName;            // "VELK SIZZLER"
    bool breakfastList = true;      // the form's "&Breakfast List" shown
    bool rebillShown = false;       // the form's "&Re Bill Posting" (it opens the password prompt) is shown
    QStringList hiddenButtons;      // the report form's buttons the desk does not show: "cmdGuestList"
    QString advanceWindow;          // the report form's "Advance" opens it; empty: the desk's own booking form
    QString refreshOpens;           // "&Refresh" unloads the form and opens this window in its place: "frmRestReport";
                                    //   empty: the form loads afresh
    bool lastDateLeavesLocked = false;  // "&Last Date" leaves the dates of a picker its opener disabled
};

// The rebill of a settled bill.
struct RebillPart {
    static constexpr const char* partName = "rebill";
    QString window;                 // "frmRestRebill"
    QString caption;                // "Restaurant Bill Update _|_ Restaurant..."
    QString right;                  // the user's right that opens it without the prompt: "RestRebill"; empty: none checked
    QString auditTitle;             // "Restaurant Bill Edit"
    AuditWords auditWords;          // its action and detail: "Price: {price}, Amount: {net}, ..."
    QStringList plainModes;         // modes that post nothing: "Cash", "Complimentary", "Void", "House Use"
    QString routingCaller;          // whose card routing the rebill's card rows take: "Rebill"
    QStringList bankParticularAccounts;  // card accounts whose scheme row names the bank
    QStringList payModes = {"Cash", "Room Transfer", "Credit", "Credit Card", "M-Banking", "Bank Cheque",
                            "Complimentary", "House Use", "Void"};  // the rebill's pay-mode list
    bool backDate = true;           // a user with the back-date right may rebill an earlier day's bill
    QString postingSuffix;          // after the account rows' "Rebill Posting" and the card account's name: "" (the bar: "_Bar")
    bool ownRowNamesCard = false;   // the card account's own row carries its name and the suffix (not the order type)
    bool ownRowNameAsChosen = false;// that name as the charge-to box holds it, blanks kept (its AC_NAME trimmed)
    bool cardAsChosen = false;      // every card row's Card is the charge-to as the box holds it (otherwise trimmed,
                                    //   but for a bank-named scheme row's)
    bool commissionTextRecordedRate = false;  // the commission row's text shows the account's own rate, not the one charged
    QString postingText = QStringLiteral("Rebill Posting");  // PERTICULAR of a rebill's company row
    QString postedTitle;            // the folio line's text of a room rebill (not a buffet's); empty: postings.postedTitle
    bool buffetLineCode = false;    // a buffet bill's room rebill line takes the buffets' code ("SBF01"), not the
                                    //   desk's or the bill's old one
    QString commissionCity;         // the rebill's bank commission text's desk word; empty: postings.cityName
    QString gridOrder = QStringLiteral("kotno");     // the day's bills' order in the form's grid (the SPA: "Roomno")
    QString billColumn = QStringLiteral("Bill No");  // the grid's bill-number caption (the SPA: "SL No")
    bool chargeToEnterSaves = true; // Enter in a filled charge-to enables Save (false: it only moves to it)
    QVector<int> excludedRooms = {2000, 4000};  // rooms "Room Transfer" never offers
    QString folioCode;              // s1.scode and the settled row's scode the rebill writes (it removes this
                                    //   and postings.folioCode); empty: postings.folioCode and the old row's scode
    bool codeOfNewMode = false;     // the settled row's scode is the new pay mode's code, not the old row's
    QString roomReason = QStringLiteral("Charge to Room: ");  // the settled row's reason of a room charge, before the room
    bool accountReasonIsChargeTo = false;  // a card or company charge's reason is the charge-to alone
    bool plainPartsZero = false;    // only Cash, a card and a company fill a part column (fldCash, fldCard, fldCredit)
    bool routedCardPairOnly = false;  // a routed card writes its scheme and bank rows alone (no commission, no own
                                      //   row), named by the charge-to (bankParticularAccounts: the bank) and postingSuffix
    bool kotMainIsBill = false;     // the settled row's kotmain is the bill number, not the old row's
    bool reasonWritten = true;      // the settled row's CancelReason and fldString carry the reason, where the
                                    //   table has them (false: left unset)
    bool accountRefIsRoom = false;  // a company row's and an unrouted card's own row's REF is the bill's room
                                    //   number, not its KOT list (the routed card pair keeps the bill number)
    // The charge-to lists: CityAccountSettings sets, one per window.
    QString cardAccountSet = QStringLiteral("CardAccounts");              // the accounts "Credit Card" offers
    QString companyExcludedSet = QStringLiteral("NonCompanyAccounts");    // the accounts "Credit" leaves out
    QString waiterColumn = QStringLiteral("Waiter");  // the grid's waiterno caption (the laundry: "Service")
    bool amountEnterOpensPayMode = true;  // Enter in Amount enables the pay mode (false: it moves on as Tab does)
    bool payEnterReadiesSave = false;     // Enter in the pay mode enables Save and goes to it (false: to Refresh)
    bool plainModeReadiesSave = true;     // a mode that posts nothing enables Save and goes to it (false: only hides Charge To)
    QStringList chargeToKeptModes = {QStringLiteral("House Use")};  // modes whose choice leaves Charge To, its list
                                          //   and Save as they were
    bool chargeToPicksFirst = true;       // a filled charge-to list takes its first entry and disables Save until it is
                                          //   confirmed; no room in house says so (false: nothing taken, Save kept)
    bool listsTyped = true;               // pay mode and charge-to take typed text (false: drop-down lists only)
    bool chargeToShowsGroupMaster = true; // an entry chosen in Charge To shows its room's group master in the earlier
                                          //   pay mode's label (false: the label keeps the earlier pay mode)
    bool pickNeedsHeader = true;          // a bill without its header stops the pick (false: it loads with no discount)
    bool zeroAmount = false;              // an amount of 0 may be rebilled (false: 0 or less refused)
    QStringList roomModes;                // modes that need a room: without one the rebill is refused, not read as a company
    QVector<QPair<QString, QString>> folioCodeByWaiter;  // a room posting's code by the bill's waiterno ("MINI BAR",
                                                         //   "SM001"); another waiter: no code; empty: the codes above
    bool folioDiscount = true;            // the folio line's st carries the header's discount amount
    bool folioDiscountAsShown = false;    // ... as the window's Dis. Amount shows it, whole (the SPA's)
    bool folioLineNamesDesk = true;       // the room posting's line carries the desk's paid_out
                                          //   (false: neither it nor a shift; the bill's earlier line is found with or without it)
    bool folioLineShift = true;           // ... and with it the clerk's shift (false: fldShiftId left to its default)
    // The window's words for a save it refused.
    QString staleBillText = QStringLiteral("Your bill no is wrong, select another bill...!!!");  // no settled row any more
    QString closedFolioText = QStringLiteral("The bill's folio line is on a closed folio: it cannot be billed again.");
    bool aboveBillNamesBill = true;       // "You can't receive more than net amount" adds the bill's amount
    Placement placement = Placement::TopCentre;  // where the window opens (the SPA's: the top left corner)
    QString totalPriceName = QStringLiteral("txtTotalPrice");  // the Total Price box's control name (the laundry's: "txtTotalprice")
};

// The order book of a desk without a kitchen (the gift shop, the SPA, the
// laundry): how its lines are saved, changed, taken off and recalled by the
// one book (orderbook.h), on the lines table and staffno of its orders.
struct OrderBook {
    static constexpr const char* partName = "orderBook";
    Money quantityBound;                  // a line's largest quantity (0 or less is refused too)
    int quantityDecimals = 3;             // the places a line's quantity takes (its window's too)
    bool sameItemOneLine = false;         // an item already on the bill stays one line: its save names that line
    QString entryTimeFormat = QStringLiteral("hh:mm:ss AP");  // the line's entrytime
    bool continuedOnItsTable = false;     // a continued bill takes lines only while open on the table typed
    bool printedLinesStay = false;        // a printed bill's lines are not taken off one by one
    bool unchangedEditWritesNothing = false;  // an edit that changes nothing leaves its line unwritten (its audit row is written)
    bool printedEditSaysSo = false;       // an edit of a printed line goes through and answers DonePrinted
    QStringList recallDiscounts = {QStringLiteral("Food"), QStringLiteral("Beverage")};  // the discount row's columns the recall reads
};

// Table bookings with an advance, their picker and the advance report.
struct TableBookings {
    static constexpr const char* partName = "bookings";
    QString window;                 // "frmRestAdvance"
    QString caption;                // "Restaurant Advance _|_ Restaurant..."
    QString heading;                // "Restaurant Advance Payment Form"
    QString listLabel;              // the list's label: "List of Restaurant Table Booking"
    QString voucher;                // the advance voucher's template: "rptRestAdvance.rpt"
    QString series;                 // the booking numbers' series (tblNumber)
    QString advanceTable;           // the advances: "tblRestaurantAdvance"
    QStringList payModes;           // "Cash" first; the others post to the ledger
    QString routingCaller;          // whose card routing the advance's card rows take
    struct AccountName {
        QString account, name;
    };
    QVector<AccountName> accountNames;  // the names the advance's card rows carry
                                        // where they differ from the shared mapping's
    QString pickerWindow;           // "frmRestAdvanceList"
    QString pickerCaption;          // "Advance List _|_ Restaurant..."
    QString pickerCloseCaption = QStringLiteral("Close");  // the bar's: "&Close"
    // The advance report: the desk's number on the report form
    // (AdvanceReportOutlet), its view and template, and the title's words
    // before "All Advance", "Balance Advance", "Refund Advance".
    int reportOutlet = 0;
    QString reportView;             // "vwRestaurantCollection"
    QString reportTemplate;         // "rptRestCollectionAdv.rpt"
    QString reportName;             // "Restaurant"
    QString reportSuffix;           // after the words: "" (the bar: " (Tolvex Bar)")
    bool refusesBackDate = true;    // a booking date before the business date is refused
    bool wordsTakaOnly = true;      // a new booking's advance in words ends " Taka Only" (false: the words alone)
    bool refundReopens = true;      // Advance Refund opens the form afresh (false: it keeps the booking in hand)
    bool companyList = true;        // the company box offers the marketing companies (false: a box typed into alone)
    bool multiLineNotes = false;    // the Details and Remarks boxes take several lines (false: one-line boxes)
};

struct Desk {
    Identity id;
    std::optional<Catalogue> catalogue;
    Orders orders;
    Bills bills;
    Postings postings;
    std::optional<Reports> reports;
    std::optional<RebillPart> rebill;
    std::optional<TableBookings> bookings;
    std::optional<OrderBook> book;
    // The order window of a desk without a kitchen (pos/windows/deskorderwindow.h);
    // the outlets' order window is their own (outlets/outlet.h).
    std::optional<OrderForm> orderForm;
};

// A part a path cannot go without: the part, or, where the desk's
// description lacks it, a logic error naming the part. Reading an empty
// optional is undefined behaviour (the checked build aborts on it, the
// others read garbage): every read of an optional part either tests it
// first or goes through here.
[[noreturn]] inline void missingPart(const char* name)
{
    throw std::logic_error(std::string("a desk's description lacks its ") + name + " part, which this path reads");
}
template <class Part>
const Part& required(const std::optional<Part>& part)
{
    if (!part)
        missingPart(Part::partName);
    return *part;
}
template <class Part>
Part& required(std::optional<Part>& part)
{
    if (!part)
        missingPart(Part::partName);
    return *part;
}

// The service charge and VAT percentages a desk's bills start from: the
// front office's srt2 or the outlets' tblSetp by the desk's ratesFrom;
// `found` false when the table holds no row, or the desk's bills take
// theirs as typed (both 0 then).
struct Rates {
    Money service, vat;
    bool found = false;
};
Rates deskRates(Database& db, const Desk& d);

}  // namespace hotel::pos
