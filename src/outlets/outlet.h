#pragma once
// What tells one restaurant outlet from another: a description value, a
// desk of the point-of-sale core (pos/desk.h: identity, catalogue, orders,
// bills, postings, reports, rebill, table bookings) with the food-and-
// beverage parts below. The menu master, the buffet composer and the bill
// split are one implementation each (here and in windows/), given a
// description; an outlet differs from another in its values, never in an
// `if` on its name. A new outlet adds its description to outletDescriptions()
// and names its windows there; the windows library registers them. Its
// tables and views come from its description too (outletschema.h:
// outletSteps), in a schema version of its own, and the readers of other
// subsystems (the revenue statements, the F&B summary, the stock issues, the
// purge, the day close and the check-out) read every outlet of the list.
//
//   const outlets::Outlet& o = outlets::mainRestaurant();
//   outlets::menuQuery(o, kitchen);      // its rows of the catalogue
//   o.bills.settledTable;                // "bill1"
//   if (o.tables) ...                    // a part it may lack, tested
//   required(o.tables).splitWindow;      // read: a logic error naming the part where it is missing
//
// Logic only.

#include "pos/desk.h"

#include <QString>
#include <QStringList>
#include <QPair>
#include <QChar>
#include <QVector>
#include <optional>

namespace hotel::outlets {

// The report options' and the menu master's value types are the core's.
using pos::ReportFilter;
using pos::ReportOption;
using pos::ReportTotal;
using pos::ReportVariant;
using pos::PayModeSet;
using pos::WindowButton;
using pos::required;

// ---- the food-and-beverage parts

// A kitchen order ticket of its own for the lines of one kitchen (or of
// every kitchen but one): its template and outlet text.
struct TicketGroup {
    QString kitchen;                // sales.kitchen the group takes: "Restaurant"
    bool otherKitchens = false;     // true: every line whose kitchen is not `kitchen`
    QString templ;                  // "rptRest_KOT_3.rpt"
    QString outletName;             // forOutletName: "Tolvex Bar (Bar Item)"
    bool printsEmpty = false;       // printed also with no line to send (false: only with lines)
};

// The fire panel's split of a bill's unsent lines in two kitchens by the
// outlet the lines were ordered from: the fire kitchen's and every other's,
// a ticket each.
struct FireSplit {
    static constexpr const char* partName = "fire";
    QString kitchenOutlet;          // sales.outlet of the fire kitchen's lines: "Orrisa"
    QString fireTemplate;           // its ticket: "rptRest_KOT_Ban_Sodra.rpt"
    QString othersTemplate;         // the other kitchens' ticket: "rptRest_KOT_Ban_Kallum.rpt"
};

// Kitchen order tickets and courses.
struct Kitchen {
    static constexpr const char* partName = "kitchen";
    QStringList ticketTemplates;    // printed, in order, on every K.O.T
    int skipsFlug = 9;              // lines in this state never reach the tickets
    int sentFlug = 1;               // the state the tickets leave their lines in
    QString courseTemplate;         // "rptRestsurent_Pesk_KOT_Fire.rpt"
    QString outletName;             // forOutletName of the tickets: "Restaurant"
    QStringList remarks;            // the kitchen remarks offered
    QStringList courses;            // the course filter; "ALL" first
    QString auditCourse;            // fldAction of a course update
    QVector<TicketGroup> ticketGroups;  // a ticket per group that has unsent lines; empty: ticketTemplates over every line
    std::optional<FireSplit> fire;  // the order window's fire panel (hidden as delivered); none: no panel
    bool ticketButtonAtLoad = true; // "&K.O.T" enabled when the window opens (else disabled until a line
                                    //   is stored or edited)
};

// Tables: the table change, the bill split and the waiters.
struct Tables {
    static constexpr const char* partName = "tables";
    QString changeWindow;           // the table change: "frmTableChange"
    bool changeInArea = false;      // the table change opens inside the main window's area, a working
                                    //   window (else a window of its own over it)
    bool waiterByName = true;       // the waiter box takes tblWaiter.Name (false: the number)
    bool waiterListed = true;       // "Waiter Id" is an editable list of every waiter (false: a text box,
                                    //   the id typed, nothing offered or completed)
    QString splitTable;             // the split's working rows: "salesSeperator"
    QString splitWindow;            // the outlet's own split window; empty: none
    QString orderSplitWindow;       // the split window its order form's "&Bill Split" opens
    QString splitCaption;
    QString splitHeading;           // the title label
    QString splitTransferCaption;   // "&Transfer To Restaurant"
    bool splitOkButton = true;      // "&Ok" beside the table box loads the table's bill (the bakery's has none)
    bool splitBillBoxByTab = false; // the bill-number box, never seen, is reached by Tab from the table box
    QString splitAuditDetails;      // fldDetails of the split's audit row
    QString splitAuditAction;       // fldAction, before the bill number
    bool splitQuestionShowsIcon = true;  // Transfer's question carries the question icon; false: no icon
};

// Buffets: the one buffet composer files every buffet under the main
// restaurant; a buffet bill takes its own service code and folio text.
struct Buffets {
    static constexpr const char* partName = "buffets";
    QString window;                 // "frmBuffetMenu"; empty for outlets that only sell buffets
    QString linkTable;              // buffets on a bill: "tblBuffetLink"
    QString orderType;              // the order type whose lines are a buffet's: "BUFFET MENU"
    QString serviceCode;            // the settled buffet bill's code: "SBF01"
    QString postedTitle;            // the folio line's text of a buffet bill: "BUFFET"
};

// The outlet's report options where they differ from the main restaurant's
// rows, which every outlet's report form starts from: the templates it
// prints in a layout of its own, the rows it changes (by control) and rows of
// its own after them.
struct ReportRowChange {
    // Each member has its default, so that a change names only what it changes.
    QString control{};              // the row changed: "Option16"
    QString caption{}, view{};      // empty: the row's own
    QString reportName{};           // its forReportName; empty: the row's own
    QString variantNames{};         // each variant's name, "%1" the variant's text; empty: the row's own
    bool hidden = false;            // on the form, never shown
    bool oneChart = false;          // no variants: the period and the report name alone, over `filters`
    std::optional<QVector<ReportFilter>> filters{};  // the row's filters instead of its own
    QString netFromReceivedSet{};   // the pay-mode set (its button) whose footer's total after discount
                                    //   is what the bills received
};
struct ReportRows {
    QVector<QPair<QString, QString>> templates;  // a main restaurant's template -> the outlet's (row and pick template)
    QVector<ReportRowChange> changes;
    QVector<ReportOption> own;      // after the main restaurant's rows, with their braced values
};

// An outlet: a desk of the point-of-sale core with the food-and-beverage
// parts it has. A part it lacks registers none of its windows.
struct Outlet : pos::Desk {
    QString mealWindow;             // the meal-period chooser: "frmRestaurantModule"
    QStringList orderTypes;         // offered after New, the first preselected
    QString defaultServiceCode;     // the settled code of a bill whose order type has none: "SBA01"
    std::optional<Kitchen> kitchen;
    std::optional<Tables> tables;
    std::optional<Buffets> buffets;
    bool mealChooser = true;        // the meal-period chooser opens after the order type
    bool billCountForRun = false;   // the challan count (new bill numbers drawn) lives for the whole
                                    //   run, through closing and Refresh (else each opening of the
                                    //   order window, a Refresh too, starts it empty)
    bool openItems = true;          // the order tab's "Open Code" (items typed outside the menu)
    bool courseTools = true;        // the course filter, Course Edit and Course Fire shown
    bool fnbBox = false;            // the order tab has the list cboFNB, hidden, showing "Food/Beverage/Others"
    bool membershipTool = true;     // the bill tab's "&Membership" shown
    bool roomBox = true;            // the bill tab's diner's-room list shown
    QVector<QPair<QString, QChar>> typeDigits = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"Bakery", '3'},
                                                 {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};
                                    // the service-code digit of each order type, for the meal chooser
    QVector<QPair<QString, QChar>> settledTypeDigits = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"MINIBAR", '3'},
                                                        {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};
                                    // the settlement's own table where it differs; empty: typeDigits
    QString mealCaption = QStringLiteral("Options ");  // the meal chooser's caption
    bool mealTypeShown = true;      // the meal chooser shows the order type it was handed (its lblName)
    QString foodSummaryText = QStringLiteral("Summary of Food ...");  // the bill's food total line
    QString multiChequeSet = QStringLiteral("MobileBankingAccounts");  // the multi payment's cheque accounts (CityAccountSettings)
    bool mealChooserModeless = false;  // the meal chooser stays open beside the order window; its "&New" hands the text back
    QVector<QPair<QString, QString>> lineOutletCodes = {{"Restaurant", "_RST"}};
                                    // a picked order line's outlet back to its mark in the item lists; other outlets: none
    QString pendingRoomLabel = QStringLiteral("{room}R");  // the pending-bills grid's text of a room bill
    // The order tab's line entry where an outlet's differs from the main
    // restaurant's.
    struct LineEntry {
        bool orderTypeEnterToWaiter = false;  // Enter in the order type goes to the waiter box (else the item code)
        bool newTableToWaiter = false;        // a table without open lines goes to the waiter box, the order
                                              //   type left disabled as New set it (else the order type is
                                              //   enabled and takes the focus)
        QString newTablePax;                  // the PAX box after New ("1" at the bar; else empty)
        bool waiterToItemCode = false;        // a waiter found (by Enter or on leaving the box) gives the focus
                                              //   to the item code, the PAX left at what New put there (else
                                              //   to the PAX box)
        bool quantityEnterToKot = false;      // Enter in a filled quantity goes to the KOT number (else the remark)
        bool unknownNameEmpties = false;      // Yes to a name no item begins with empties the name box,
                                              //   which lists the first items again (else the name stays)
        bool nameTakesFirstListed = true;     // a typed name takes the code and price of the first entry it
                                              //   lists (else of the entry last picked, from the list or the
                                              //   open lines; none picked: the boxes stay as they are)
        bool textsAsTyped = false;            // a new line stores its item name and remark as typed (else
                                              //   without outer blanks)
        bool printedQuantityKept = true;      // a line of a printed bill is never lowered ("Printed item
                                              //   quentity can not be reduced...!!!"); else any quantity above 0
        bool continueToItemName = false;      // "&Continue" answered Yes gives the focus to the item name
                                              //   (else to the item code)
        bool itemEditAtLoad = true;           // "&Item Edit" usable when the window opens, with no line
                                              //   picked only saying "Select a record to edit...!!!" (else
                                              //   disabled until a line is picked); "&New" disables it
    };
    LineEntry lineEntry;
    // The bill tab where an outlet's differs from the main restaurant's.
    struct BillTab {
        // The bill item list's headings, over itemcode, itemname, quentity, unitprice, totalprice,
        // tableno, person, KotMain, date, entrytime, waiterno, time, itementryuser.
        QStringList itemHeadings = {"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #", "PAX",
                                    "KOT #", "Date", "Time", "Waiter", "Terminal", "User Id"};
        bool roomLookupAsTyped = true;   // the diner's room is looked up once its box holds three characters,
                                         //   typed or set by the bill's load (else only when picked)
        bool dontAddToProcess = true;    // "Don't Add" enables "&Process" and gives it the focus (else
                                         //   Process stays as it was and the service box takes the focus)
        bool serviceToVatButton = true;  // "&Ser." gives the focus to "&VAT" (else to the VAT box)
        bool amountLeaveAsks = false;    // leaving Amount checks it against the net, works out the balance
                                         //   and asks of an empty or a partial amount (Enter there moves on
                                         //   as Tab does); else Amount only shows what is to be received
        // Enter's answer to those two questions ("Amount is Empty", "Amount Is
        // not Full."). A tab that asks names its own: read through
        // amountQuestionsAnswerNo(), which refuses a tab that asks and names none.
        pos::EnterAnswers amountQuestions = pos::EnterAnswers::Unnamed;
        bool discountAmountEnterMovesOn = false;  // Enter in the discount amount moves on as Tab does
        bool cardRefusalNamesCard = false;  // "Credit Card", or a multi payment's card part, with an empty or
                                            //   unknown account is refused with "Please select a credit
                                            //   card...!!!" ("Warning"), not the company message
        bool staffHalfTakesBackPayMode = true;  // the "50" that "Staff Sales" puts into the food box takes back
                                                //   the pay mode, as an edit of the box does (else the mode stays:
                                                //   the desk's food box has no change handling)
        bool staffHalfAfterChargeTo = false;    // the set-up of "Staff Sales" puts the "50" in once it has shown
                                                //   and filled the charge-to list, so that where the half price
                                                //   takes back the pay mode it hides that list again (else the
                                                //   half price goes in first and the list stays shown)
        bool givenAwayFocusesReason = true;     // "Complimentary", "Staff Sales" and "House Use" put the focus in
                                                //   the reason box as "Entertainment" does (else it stays in Pay
                                                //   Mode: the cashier moves on himself)
        bool loadTakesBackPayMode = true;       // a bill loaded at other percents than the boxes showed takes
                                                //   back the pay mode, as an edit of the boxes does (else the mode
                                                //   stays: the desk's form gives the boxes no change handling)
        bool foodEditTakesBackPayMode = true;   // a food percent typed, or set by the pay-mode dialog's "Staff
                                                //   Sales", takes back the pay mode as a beverage edit does (else
                                                //   only the beverage and discount-amount boxes do)
        bool recallKeepsAdvance = true;  // a recalled bill with a header shows the advance its header holds
                                         //   (else every recall empties the advance labels: the advance is
                                         //   chosen again from the advance list)
        bool advanceFocusesGuestName = true;  // "&Advance" puts the cursor in the guest name before the
                                              //   advance list opens (else it stays where the click left it)
        bool recallZeroesBalance = false;  // every recall shows a balance of "0" (else a recalled bill with a
                                           //   header leaves the balance the tab showed before)
        bool chargeToTyped = true;       // Charge To takes typed text (else a drop-down list: an entry is
                                         //   only picked, and a refused one leaves nothing selected)
        bool payModeTyped = true;        // Pay Mode takes typed text (else a drop-down list: only a listed
                                         //   mode is ever picked)
        bool discountEnterLocksPayMode = false;  // Enter in the beverage percent or the discount amount also
                                                 //   disables the pay mode, changed or not
        bool processOffersRoom = true;  // "&Process" enables the diner's room list and, with it empty, asks
                                        //   "Do you like to select a room ? " (else the list keeps its
                                        //   enabled state, and the guest name takes the focus unasked)
        bool partTickPicksAccount = true;  // a click on a multi payment's company, card or cheque tick, on or
                                           //   off, also picks the first account of its list (else only the
                                           //   focus goes to its amount: the account is the one picked)
    };
    BillTab billTab;
    bool breakfastTotalBlank = true;     // the breakfast list's total has one leading blank when not negative
    ReportRows reportRows;               // its report options: the main restaurant's with these changes
};

// True when Enter answers the amount questions of `o`'s bill tab with No; a
// logic error when its tab asks them and names no answer.
bool amountQuestionsAnswerNo(const Outlet& o);

// The main restaurant.
const Outlet& mainRestaurant();
// Its description as a value, which another outlet's description starts from
// (the values it shares: the pay-mode table, the report rows, the texts).
Outlet describeMainRestaurant();

// Every outlet installed, the main restaurant first. The bakery (frmRestMenuB),
// the bar (frmRestMenuK), fine dining (frmRestMenuR) and the pool bar
// (frmRestMenuS) join as rows here. Fine dining's and the pool bar's order
// forms open the main restaurant's split, which works on the main
// restaurant's order lines: their rows have no split window of their own and
// name "frmRestaurantSplit" as orderSplitWindow (one value to change when they
// get their own). A window name belongs to one row only.
const QVector<Outlet>& outletDescriptions();
// How many times a description joined them or left: what is built from
// them is built again when it moves.
quint64 outletDescriptionChanges();

// The multi payment's detail of the four parts (cash, company, card,
// M-Banking), each amount right after its label's ":"; the pay mode's
// partsAmountBlank says whether a blank comes first. The three-part one
// leaves the M-Banking part out.
QString fourPartsDetail();
QString threePartsDetail();

// The report options of `o`: the main restaurant's rows with its report
// rows' changes and its own rows, on its views, advance report and menu.
QVector<ReportOption> restaurantReportOptions(const Outlet& o);

// Tests only (outlets.h's addOutletForTest, which also installs the outlet's
// answers to the other subsystems, is the one to call): a throw-away
// description joins the end of outletDescriptions(), and leaves it again.
// Taking one out moves those after it. The product's own are never removed.
void appendOutletDescription(Outlet o);
void removeOutletDescription(const QString& key);

}  // namespace hotel::outlets
