#pragma once
// What tells one restaurant outlet from another: a description value. The
// menu master, the buffet composer and the bill split are one implementation
// each (here and in windows/), given a description; an outlet differs from
// another in the fields below, never in an `if` on its name. A new outlet adds
// its description to outletDescriptions() and names its windows there; the
// windows library registers them.
//
//   const outlets::Outlet& o = outlets::mainRestaurant();
//   outlets::menuQuery(o, kitchen);      // its rows of the catalogue
//
// Logic only.

#include <QString>
#include <QPair>
#include <QStringList>
#include <QVector>

namespace hotel::outlets {

// A button of the menu master that opens another subsystem's window.
struct WindowButton {
    QString control;   // "cmdOpeningStock"
    QString caption;   // "&Opening Stock"
    QString window;    // the window it opens, by its registered name
};

// ---- the report form's report options
//
// Each option of the report form is a row of its outlet's description: its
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

struct Outlet {
    QString key;                    // "restaurant"

    // ---- the catalogue
    QString menuOutlet;             // Menu.outlet of the outlet's rows: "Restaurant"
    QStringList outletChoices;      // the menu master's outlet list; the first is New's choice
    QString menuWindow;             // "frmRestMenu"
    QString menuCaption;            // its caption
    QStringList kitchens;           // the item-type list (Menu.kitchen)
    QString defaultKitchen;         // Save's item type when none is given
    QStringList serviceTypes;       // the service-type list (Menu.serType)
    QString defaultServiceType;     // Save's service type when none is given
    QString menuPrintTitle;         // forRestName of the printed menu
    QVector<WindowButton> inventoryButtons;
    bool inventoryButtonsShown = false;

    // ---- membership: the discount column of tblMembershipInfo this outlet
    // grants and its label in the membership window.
    QString membershipColumn;       // "Dis1"
    QString membershipLabel;

    // ---- order lines and the bill split
    QString salesTable;             // the order lines: "sales"
    QString splitTable;             // the split's working rows: "salesSeperator"
    QString splitWindow;            // the outlet's own split window; empty: none
    QString orderSplitWindow;       // the split window its order form's "&Bill Split" opens
    QString splitCaption;
    QString splitHeading;           // the title label
    QString splitTransferCaption;   // "&Transfer To Restaurant"
    QString splitAuditDetails;      // fldDetails of the split's audit row
    QString splitAuditAction;       // fldAction, before the bill number

    // ---- buffets: the one buffet composer files every buffet under the
    // main restaurant; empty for outlets that only sell buffets.
    QString buffetWindow;           // "frmBuffetMenu"

    // ---- the order and bill window
    QString orderWindow;            // "frmRestOrder": its registered name
    QString orderCaption;           // the window's caption
    QString heading;                // the label on both tabs: "Restaurant"
    QString menuEntry;              // the main window's item that opens it: "mnuResSF"
    QString permissionCode;         // the code of that item in the user's menu rights: "1"
    QString mealWindow;             // the meal-period chooser: "frmRestaurantModule"
    QString payModeWindow;          // the pay-mode dialog: "frmRestpPaymode"
    QString tableChangeWindow;      // the table change: "frmTableChange"
    QString menuShortCode;          // the list text's outlet mark: "RST" ("name   _RST   ZA001")
    QString menuExcludedOutlet;     // Menu.outlet the order's item lists leave out: "BAR"
    int staffNo = 3;                // sales.staffno of the outlet's lines
    QStringList orderTypes;         // offered after New, the first preselected
    QStringList remarks;            // the kitchen remarks offered
    QStringList courses;            // the course filter; "ALL" first
    bool waiterByName = true;       // the waiter box takes tblWaiter.Name (false: the number)

    // ---- the outlet's own tables (created by the same schema function)
    QString headerTable;            // the bill header: "tbldiscount"
    QString discountTable;          // the discount inputs: "AllResDiscount"
    QString billLinesTable;         // the printable lines: "SalesSub"
    QString billTable;              // the settled bill: "bill1"
    QString buffetLinkTable;        // buffets on a bill: "tblBuffetLink"
    QString challanTable;           // the cancel record: "ChallanNo"
    QString advanceTable;           // table-booking advances: "tblRestaurantAdvance"

    // ---- postings: what other subsystems find the outlet's rows by
    QString ledgerOutlet;           // city.Outlet, ChallanNo.Outlet, s1 lines' outlet: "RESTAURANT"
    int paidOut = 1;                // s1.paid_out of a room posting
    QString folioCode;              // s1.scode of a room posting, whatever the meal: "SBA01"
    QString receiptPrefix;          // money receipts' prefix: "R"
    QString cityName;               // the ledger texts' outlet word: "Restaurant"
                                    //   card row "<order type>_Restaurant", tips "TIPS_Restaurant",
                                    //   special modes "<order type>_Restaurant House Use" ...
    QStringList payModes;           // the pay-mode list, in order ("Entertainment" is known, not listed)
    QString cardRoutingCaller;      // whose card routing its card rows take (CityRouteOverrides.Caller)
    QString buffetOrderType;        // the order type whose lines are a buffet's: "BUFFET MENU"
    QString buffetServiceCode;      // the settled buffet bill's code: "SBF01"
    QString defaultServiceCode;     // a bill whose order type has no code: "SBA01"

    // ---- bill titles: by the start of the order-type text, first match wins
    struct Title {
        QString prefix, title;
    };
    QVector<Title> billTitles;      // the preview's and the print's
    QString billTitleOther;         // none matches: "Restaurant Bill"
    QString settledTitleOther;      // the settled copy when none matches: "Restaurant Guest Bill"
    QString postedTitle;            // the folio line's text: "Restaurant Bill"
    QString postedBuffetTitle;      // ... of a buffet bill: "BUFFET"

    // ---- audit texts (fldDetails)
    QString auditItemEdit;          // "Rest. Item Edit"
    QString auditItemCancel;        // "Item Cancel"
    QString auditCourse;            // fldAction of a course update
    QString auditPreview;           // "Rest. Bill Preview"
    QString auditReceive;           // "Rest. Bill Receive"
    QString auditTableChange;       // the table change's item-log form name

    // ---- prints
    QStringList kotTemplates;       // printed, in order, on every K.O.T
    int kotSkipsFlug = 9;           // lines in this state never reach the tickets
    int kotSentFlug = 1;            // the state the tickets leave their lines in
    QString courseTemplate;         // "rptRestsurent_Pesk_KOT_Fire.rpt"
    QString billTemplate;           // the bill preview, print and settled copy
    QString ticketOutletName;       // forOutletName of the tickets: "Restaurant"

    // ---- switches where the outlets' bills differ
    bool serviceVatFromBill = true; // percentages typed on the bill (false: from the settings)
    int amountDecimals = 2;         // service charge, VAT and the bill's amounts: to the poisa (2),
                                    // or to the whole Taka (0, halves away from zero)

    // ---- the back office: table bookings with an advance
    QString bookingWindow;          // "frmRestAdvance"
    QString bookingCaption;         // "Restaurant Advance _|_ Restaurant..."
    QString bookingHeading;         // "Restaurant Advance Payment Form"
    QString bookingVoucher;         // the advance voucher's template: "rptRestAdvance.rpt"
    QString bookingSeries;          // the booking numbers' series (tblNumber)
    QStringList bookingPayModes;    // "Cash" first; the others post to the ledger
    QString bookingRoutingCaller;   // whose card routing the advance's card rows take
    struct AccountName {
        QString account, name;
    };
    QVector<AccountName> bookingAccountNames;  // the names the advance's card rows carry
                                               // where they differ from the shared mapping's
    QString pickerWindow;           // "frmRestAdvanceList"
    QString pickerCaption;          // "Advance List _|_ Restaurant..."

    // ---- the report form
    QString reportWindow;           // "frmRestReport"
    QString reportCaption;          // "Restaurant Reports _|_ Restaurant..."
    QString reportHeading;          // "RESTAURANT REPORT"
    QVector<ReportOption> reportOptions;  // in the order the form shows them

    // ---- the report views (created by the same schema function)
    QString salesView;              // the order lines: "vwSales"
    QString itemSalesView;          // item totals of a workstation's period and pay modes: "vwItemWiseSales"
    QString itemSalesDayView;       // the same by day: "vwItemWiseSalesDetails"
    QString staffMealsView;         // the staff meals bill by bill: "vwDailyExeMealsStatement"
    QString staffMealsDayView;      // ... day by day: "vwDailyExeMealsSummary"
    QString staffMealPayMode;       // the pay mode of a staff meal: "Staff Sales"

    // ---- the rebill
    QString rebillWindow;           // "frmRestRebill"
    QString rebillRight;            // the user's right that opens it without the prompt: "RestRebill"
    QString rebillAuditTitle;       // "Restaurant Bill Edit"
    QStringList rebillPlainModes;   // modes that post nothing: "Cash", "Complimentary", "Void", "House Use"
    QString rebillRoutingCaller;    // whose card routing the rebill's card rows take: "Rebill"
    QStringList rebillBankParticularAccounts;  // card accounts whose scheme row names the bank

    // ---- the advance report: the outlet's number on the report form
    // (AdvanceReportOutlet), its view and template, and the title's words
    // before "All Advance", "Balance Advance", "Refund Advance"; an outlet
    // with no view has no advance report.
    int advanceReportOutlet = 0;
    QString advanceReportView;      // "vwRestaurantCollection"
    QString advanceReportTemplate;  // "rptRestCollectionAdv.rpt"
    QString advanceReportName;      // "Restaurant"
    QString advanceReportSuffix;    // after the words: "" (the bar: " (Tolvex Bar)")
};

// The main restaurant.
const Outlet& mainRestaurant();

// Every outlet installed, the main restaurant first. The bakery (frmRestMenuB),
// the bar (frmRestMenuK), fine dining (frmRestMenuR) and the pool bar
// (frmRestMenuS) join as rows here. Fine dining's and the pool bar's order
// forms open the main restaurant's split, which works on the main
// restaurant's order lines: their rows have no split window of their own and
// name "frmRestaurantSplit" as orderSplitWindow (one value to change when they
// get their own). A window name belongs to one row only.
const QVector<Outlet>& outletDescriptions();

}  // namespace hotel::outlets
