#include "frmmdihotel.h"
#include "core/businessdate.h"
#include "desktop/formkit.h"

#include "guestlists.h"
#include "admin/adminsettings.h"
#include "admin/hub.h"
#include "shell/windowrights.h"
#include "core/audit.h"
#include "desktop/datetick.h"
#include "desktop/forms.h"
#include "desktop/statusnote.h"
#include "core/sitesettings.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

// The key path of the window system, exported by Qt Gui (Qt's test library
// declares it): the shortcut override to the focus widget, then the
// shortcut map; true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace hotel {

namespace {

enum Flags { Sep = 1, Hidden = 2, Enabled = 4, Submenu = 8 };

struct TopDef {
    const char* name;
    const char* caption;
    bool hidden;
    // A menu hidden from every user as delivered: the permission column that
    // gates it once the installation shows it (the user editor's column).
    const char* column = nullptr;
    // Whether an Administrator sees it once shown; the SPA menu is for the
    // users its column grants it to, never for an Administrator.
    bool forAdministrator = true;
};

// Left to right as on the menu bar. Each caption is the design's own: an
// access letter only where the design marks one (most items carry none and
// are reached by the arrow keys and Enter). Two shown menus on one letter
// (the SPA menu's S and Admin&Setup's) open the first by it.
const TopDef kTops[] = {
    {"mnuGeneral", "&General", false},
    {"mnuFrontdesk", "&Front Office", false},
    {"mnuGiftShop", "&Gift Shop", true, "menu_Store"},
    {"mnuSalesAndMarketing", "Sales && Marketing", false},
    {"mnuHouseKeeping", "&House Keeping", false},
    {"mnuResSF", "&Restaurant", false},
    {"mnuBarOption", "&Bakery", true, "menu_Bar"},
    {"mnuRoomService", "Fine dine", true, "menu_Res4"},
    {"mnuDorvoHan", "&Tolvex Bar", false},
    {"mnuSPA", "&SPA Service", true, "menu_SPA", false},
    {"mnuPeloraBar", "Bar", true, "menu_Res5"},
    {"mnuhall", "Banquet", false},
    {"mnuAccounts", "&City Ledger", false},
    {"mnuAdminsetup", "Admin&Setup", false},
    {"mnuFReports", "Reports ", false},
};

struct ItemDef {
    const char* top;
    const char* parent;   // the submenu an item stands in
    const char* name;
    const char* caption;
    const char* codes;    // the permission codes that enable it
    const char* key;
    int button;           // its toolbar button
    int flags;
    const char* command;  // a window to open, or "@..." for a command of its own
};

// Every item of the menu bar, in menu order. A command "@..." is handled in
// runCommand; any other command names the window the item opens. The items
// of the four outlet menus hidden as delivered carry the codes of the user
// editor's boxes of their columns (TopDef::column), which gate them once the
// installation shows the menu.
const ItemDef kItems[] = {
    {"mnuGeneral", nullptr, "mnuChangePW", "Change Password", "", "", 0, 0, "frmPW"},
    {"mnuGeneral", nullptr, "mnuUser_Management", "User Management", "", "", 0, Sep, "frmUserPesk"},
    {"mnuGeneral", nullptr, "mnuLogoff", "Log Off", "", "", 0, Sep | Hidden, ""},
    {"mnuGeneral", nullptr, "mnuExit", "Exit", "", "", 0, Sep | Enabled, "@exit"},

    {"mnuFrontdesk", nullptr, "mnuReservation", "Reservation", "1", "", 2, 0, "frmhotel1"},
    {"mnuFrontdesk", nullptr, "mnuRegistration", "Registration", "2", "F4", 4, Sep, "frmhotel2"},
    {"mnuFrontdesk", nullptr, "mnuItemGroupUpdate", "Group Guest Update", "3", "", 0, Sep | Hidden, "frmInHouseGroupEdit"},
    {"mnuFrontdesk", nullptr, "mnuRoomstatus", "Room Status View", "4", "F3", 6, Sep, "frmroomcntl"},
    {"mnuFrontdesk", nullptr, "mnuService_Entry", "Service Entry", "5", "F2", 10, Sep, "frmservice"},
    {"mnuFrontdesk", nullptr, "mnuRoom_Controll", "Reservation Control", "6", "", 8, Sep, "frmcontrol"},
    {"mnuFrontdesk", nullptr, "mnuPaymode", "Service Transfer", "7", "", 0, Sep, "frmServiceUpdate"},
    {"mnuFrontdesk", nullptr, "mnuCompanyEntry", "Company Entry", "8", "", 0, Sep, "frmVendor"},
    {"mnuFrontdesk", nullptr, "mnuReferenceEntry", "Business Source List", "9", "", 0, Sep, "frmRefrenceEntry"},
    {"mnuFrontdesk", nullptr, "mnuForeignExchange", "Foreign Exchange", "E", "", 0, Sep, "frmCurrencyToday"},
    {"mnuFrontdesk", nullptr, "mnuReservationControl", "Room Control Chart", "F", "", 0, Sep, "frmNewRoomControl"},
    {"mnuFrontdesk", nullptr, "mnuGuestProfile", "Guest Profile", "G", "", 0, Sep, "frmGuestProfile"},

    {"mnuGiftShop", nullptr, "mnuGFOrderEntry", "Order Entry", "1", "", 0, 0, "frmGFOrder"},
    {"mnuGiftShop", nullptr, "mnuMenuEntry", "Menu Entry", "2", "", 0, Sep, "frmGFMenu"},
    {"mnuGiftShop", nullptr, "mnuGFReports", "Reports", "3", "", 0, Sep, "frmGFReport"},

    {"mnuSalesAndMarketing", nullptr, "mnuCompany_Entry", "Company Marketing", "1", "", 0, 0, "frmVendor"},
    {"mnuSalesAndMarketing", nullptr, "mnuRefreceBy", "Refrence By", "2", "", 0, Sep, "frmRefrenceEntry"},
    {"mnuSalesAndMarketing", nullptr, "mnuMarketingActivities", "Sales Activities", "34", "", 0, Sep, "frmSalesMAct"},
    {"mnuSalesAndMarketing", nullptr, "mnuMarketingReport", "All Sales Report", "5", "", 0, Sep | Hidden, "frmBusinessReport"},
    {"mnuSalesAndMarketing", nullptr, "mnuSalesReservation", "Sales Reservation", "6", "", 0, Sep | Hidden, "frmSalesReservation"},
    {"mnuSalesAndMarketing", nullptr, "mnuSalesBanquetLeads", "Sales Banquet Leads", "7", "", 0, Sep | Hidden, "frmSalesBanquetLeads"},
    {"mnuSalesAndMarketing", nullptr, "mnuOffersLeads", "Sales Offer Leads", "8", "", 0, Sep | Hidden, "frmSalesOfferLetters"},
    {"mnuSalesAndMarketing", nullptr, "mnuGuestEntertainment", "Sales Guest Entertainment", "9", "", 0, Sep | Hidden, "frmSalesGuestEntertainments"},
    {"mnuSalesAndMarketing", nullptr, "mnuOtherActivities", "Sales Other Activities", "E", "", 0, Sep | Hidden, "frmSalesOtherActivities"},
    {"mnuSalesAndMarketing", nullptr, "mnuCommentsObservations", "Comments or Observations", "F", "", 0, Sep | Hidden, "frmSalesCommentsOrObservations"},

    {"mnuHouseKeeping", nullptr, "mnuRoom_Status", "Room Status Entry", "1", "Ctrl+H", 0, 0, "frmroomstatus"},
    {"mnuHouseKeeping", nullptr, "mnustat", "Room Status Report", "2", "", 0, 0, "frmroomstatusReport"},
    {"mnuHouseKeeping", nullptr, "mnuHKOrderEntry", "H.Keeping Order Entry", "3", "", 24, Sep, "frmHKOrderTake"},
    {"mnuHouseKeeping", nullptr, "mnuHKMenuEntry", "H.Keeping Menu Entry", "4", "", 26, 0, "frmHKMenu"},
    {"mnuHouseKeeping", nullptr, "mnuHKReport", "H.Keeping Reports", "5", "", 28, 0, "frmHKreport"},

    {"mnuResSF", nullptr, "mnuSOE", "Order Entry", "1", "F5", 12, 0, "frmRestOrder"},
    {"mnuResSF", nullptr, "mnuCMenu", "Menu Entry", "2", "", 14, Sep, "frmRestMenu"},
    {"mnuResSF", nullptr, "mnuSBR", "Buffet Menu", "3", "F7", 0, Sep, "frmBuffetMenu"},
    {"mnuResSF", nullptr, "mnuSR", "Reports", "4", "F8", 16, Sep, "frmRestReport"},

    {"mnuBarOption", nullptr, "mnuBOE", "Order Entry", "1", "", 0, 0, "frmRestOrderB"},
    {"mnuBarOption", nullptr, "mnuBBP", "Menu Entry", "2", "", 0, Sep, "frmRestMenuB"},
    {"mnuBarOption", nullptr, "mnuBME", "Buffet Menu", "3", "", 0, Sep, "frmBuffetMenu"},
    {"mnuBarOption", nullptr, "mnuBR", "Reports", "4", "", 0, Sep, "frmRestReportB"},

    {"mnuRoomService", nullptr, "mnuRRoderEntry", "Order Entry", "1", "", 0, 0, "frmRestOrderR"},
    {"mnuRoomService", nullptr, "mnuRMenuEntry", "Menu Entry", "2", "", 0, Sep, "frmRestMenuR"},
    {"mnuRoomService", nullptr, "mnuRReports", "Reports", "3", "", 0, Sep, "frmRestReportR"},

    {"mnuDorvoHan", nullptr, "mnuOrderEntryDorvo", "Order Entry", "1", "", 18, 0, "frmRestOrderK"},
    {"mnuDorvoHan", nullptr, "mnuMenuEntryDorvo", "Menu Entry", "2", "", 20, Sep, "frmRestMenuK"},
    {"mnuDorvoHan", nullptr, "mnuBuffetMenuDorvo", "Buffet Menu", "", "", 0, Sep | Hidden, "frmBuffetMenu"},
    {"mnuDorvoHan", nullptr, "mnuInventory", "Inventory", "4", "", 0, Sep | Submenu, ""},
    {"mnuDorvoHan", "mnuInventory", "mnuOpeningStock", "Opening Stock", "", "", 0, Enabled, "frmMaterialOpening"},
    {"mnuDorvoHan", "mnuInventory", "mnuMaterialReceive", "Material Receive", "", "", 0, Sep | Enabled, "frmMaterialReceive"},
    {"mnuDorvoHan", "mnuInventory", "mnuRecipeEntry", "Recipe Entry", "", "", 0, Sep | Enabled, "frmMaterialRecipe"},
    {"mnuDorvoHan", "mnuInventory", "mnuInventoryReport", "Inventory Report", "", "", 0, Sep | Enabled, "frmMaterialInventoryReport"},
    {"mnuDorvoHan", nullptr, "mnuReportsDorvo", "Reports", "3", "", 22, Sep, "frmRestReportK"},

    {"mnuSPA", nullptr, "mnuSPAOrder", "SPA Order", "1", "", 30, 0, "frmSPAOrder"},
    {"mnuSPA", nullptr, "mnuSPAMenu", "SPA Menu", "2", "", 32, Sep, "frmSPAMenu"},
    {"mnuSPA", nullptr, "mnuSPAReport", "SPA Report", "3", "", 34, Sep, "frmSPAreport"},

    {"mnuPeloraBar", nullptr, "mnuBarOrder", "Order Entry", "1", "", 0, 0, "frmRestOrderS"},
    {"mnuPeloraBar", nullptr, "mnuBarMenu", "Menu Entry", "2", "", 0, Sep, "frmRestMenuS"},
    {"mnuPeloraBar", nullptr, "mnuBarReport", "Report", "3", "", 0, Sep, "frmRestReportS"},

    {"mnuhall", nullptr, "mnuhallres", "Function Order", "1", "", 0, 0, "frmfunction"},
    {"mnuhall", nullptr, "resedtl", "Function Service Entry", "2", "", 0, 0, "frmfundetail"},
    {"mnuhall", nullptr, "mnuFunctionReports", "Function Reports", "3", "", 0, Sep | Submenu, ""},
    {"mnuhall", "mnuFunctionReports", "mnuAdvanceFunction", "Function Reservation List", "", "", 0, Enabled, "@banquet:3"},
    {"mnuhall", "mnuFunctionReports", "mnuExpecteToday", "Expected Today", "", "", 0, Sep | Enabled, "@banquet:4"},
    {"mnuhall", "mnuFunctionReports", "mnuBookingWiseFunction", "Reservation Wise Function", "", "", 0, Sep | Enabled, "@banquet:5"},
    {"mnuhall", "mnuFunctionReports", "mnuBookingCaocelReport", "Reservation Cancel Report", "", "", 0, Sep | Enabled, "@banquet:6"},
    {"mnuhall", nullptr, "mnufunregs", "Function Registration", "4", "", 0, 0, "frmfunmaster"},
    {"mnuhall", nullptr, "mnufunserventry", "Function Service Entry", "5", "", 0, 0, "frmfundtldtl"},
    {"mnuhall", nullptr, "mnufunbill", "Function Bill Print", "6", "", 0, Sep, "frmFunBillPrint"},
    {"mnuhall", nullptr, "mnufunbillrec", "Function Bill Receive", "7", "", 0, 0, "frmFunBillReceive"},
    {"mnuhall", nullptr, "mnuDuplicateBillPrint", "Duplicate Bill Print", "8", "", 0, 0, "frmFunBillPrintDup"},
    {"mnuhall", nullptr, "resemenu", "Menu Entry", "9", "", 0, Sep, "frmfunmenu"},
    {"mnuhall", nullptr, "mnuHallMenuType", "Hall, Menu, Type Entry", "", "", 0, Hidden, "frmHallMenuType"},
    {"mnuhall", nullptr, "SetManuEnrty", "Set Menu Entry", "", "", 0, Hidden, "frmNewFunManu"},
    {"mnuhall", nullptr, "comentry", "Company Entry", "", "", 0, Hidden, "frmfuncom"},
    {"mnuhall", nullptr, "funrep", "Function Order Reports", "E", "", 0, Sep, "frmfunreport"},
    {"mnuhall", nullptr, "funmenurep", "Function Menu Report", "F", "", 0, 0, "@funmenurep"},
    {"mnuhall", nullptr, "repfuncomlist", "Company List", "G", "", 0, 0, "@repfuncomlist"},
    {"mnuhall", nullptr, "mnufunitemwise", "Item Wise Function Report", "H", "", 0, Sep, "@banquet:1"},
    {"mnuhall", nullptr, "mnufuncash", "Function Cash", "I", "", 0, 0, "@banquet:2"},
    {"mnuhall", nullptr, "mnuFunctionAdvanceReport", "Function Advance Report", "J", "", 0, 0, "@banquet:7"},

    {"mnuAccounts", nullptr, "mnuItemComEntry", "Company Entry", "2", "", 0, 0, "frmcompany"},
    {"mnuAccounts", nullptr, "mnuCredit_Entry", "Debit/Credit Entry", "1", "", 0, Sep, "frmcreditentry"},
    {"mnuAccounts", nullptr, "mnuChequeCCCollection", "Cheque/C.C Collection", "", "", 0, Sep | Hidden, "frmCityCollection"},
    {"mnuAccounts", nullptr, "mnuDeleteCityLedger", "Modify City/Guest Ledger", "3", "", 0, Sep | Hidden, "frmCityGuestModify"},
    {"mnuAccounts", nullptr, "mnuCityTransaction", "City Transaction", "", "", 0, Sep | Hidden, "frmAccountsReport"},
    {"mnuAccounts", nullptr, "mnuAccount_Report", "City Ledger Report", "4", "", 0, Sep, "frmAccounts_Report"},

    {"mnuAdminsetup", nullptr, "mnuWaiterEntry2", "Waiter Entry", "", "", 0, Hidden, "frmEmpEntry"},
    {"mnuAdminsetup", nullptr, "mnuPromotionSetup", "Promotion Setup", "", "", 0, Sep | Hidden, ""},
    {"mnuAdminsetup", nullptr, "mnuForeignCurrency", "Foreign Currency", "", "", 0, Sep | Hidden, "frmCurrencyEntry"},
    {"mnuAdminsetup", nullptr, "mnuAdminReport", "&Admin Report", "", "", 0, Sep | Hidden | Submenu, ""},
    {"mnuAdminsetup", "mnuAdminReport", "mnuRevenueReport", "Revenue Report", "", "", 0, Enabled, "frmRecapPara"},
    {"mnuAdminsetup", "mnuAdminReport", "mnuFNBRevenue", "FNB Revenue", "", "", 0, Enabled, "frmRevenueFNB"},
    {"mnuAdminsetup", nullptr, "mnuAdminPassword", "Admin Password", "", "", 0, Sep | Hidden, "@adminpassword"},
    {"mnuAdminsetup", nullptr, "mnuNightAuditReport", "Admin", "", "", 0, Sep, "@reportcentre"},
    {"mnuAdminsetup", nullptr, "mnuHotelHeader", "Hotel Name and Address", "", "", 0, 0, "frmHotelHeader"},

    {"mnuFReports", nullptr, "mnuABWOR", "Advance Reservation", "1", "", 0, 0, "@guestlist:FrameAdvance"},
    {"mnuFReports", nullptr, "mnuEntryDateWisw", "Posting Date Wise", "2", "", 0, Sep, "@guestlist:FramePosting"},
    {"mnuFReports", nullptr, "mnuBookingCancel", "Reservation Cancel", "3", "", 0, Sep, "@guestlist:FrameReseCancel"},
    {"mnuFReports", nullptr, "mnuABWR", "Expected Arrival", "4", "", 0, Sep, "@guestlist:FrameDate,FrameExp"},
    {"mnuFReports", nullptr, "mnuPickupList", "Pickup List (Reservation)", "5", "", 0, Sep, "@guestlist:FramePickupList"},
    {"mnuFReports", nullptr, "mnuDropListRes", "Drop List (Reservation)", "6", "", 0, Sep, "@guestlist:FramePickupListRes"},
    {"mnuFReports", nullptr, "mnuNoShowReport", "No Show Report", "7", "", 0, Sep, "@guestlist:FrameNoShow"},
    {"mnuFReports", nullptr, "mnuGuestdep", "Expected Departure List", "8", "", 0, Sep, "@guestlist:FrameDep"},
    {"mnuFReports", nullptr, "mnuCheckinlist", "Check In List", "9", "", 0, Sep, "@guestlist:FrameCheckIn"},
    {"mnuFReports", nullptr, "mnuCheckoutlist", "Check Out List", "E", "", 0, Sep, "@guestlist:FrameCheckOut"},
    {"mnuFReports", nullptr, "mnuDropList", "Drop List", "F", "", 0, Sep, "@guestlist:FrameDropList"},
    {"mnuFReports", nullptr, "mnuDailyCheckinWise", "Daily Checkin Wise", "", "", 0, Sep | Hidden, "@daterange:12"},
    {"mnuFReports", nullptr, "mnuDGL", "Daily Guest List", "G", "", 0, Sep, "@guestlist:FrameDailyGuest"},
    {"mnuFReports", nullptr, "mnuDGLWR", "Daily Guest List Without Rate", "", "", 0, Sep | Hidden, "@dglwr"},
    {"mnuFReports", nullptr, "mnuDailyGuestListFerrow", "Daily Guest List (Annex)", "", "", 0, Sep | Hidden, "@dglferrow"},
    {"mnuFReports", nullptr, "mnuGroupGuestList", "Group Guest List", "", "", 0, Sep | Enabled, "frmGroupGuestList"},
    {"mnuFReports", nullptr, "mnuBirthDayReports", "Birth Day Reports", "H", "", 0, Sep, "@daterange:19"},
    {"mnuFReports", nullptr, "mnuGustledger", "Guest Ledger", "I", "", 0, Sep, "frmGuestLedger"},
    {"mnuFReports", nullptr, "mnuSingleItemReport", "Single Item Report", "J", "", 0, Sep, "frmItemWise"},
    {"mnuFReports", nullptr, "mnuItemwiserevenue", "Item Wise Revenue (FO)", "", "", 0, Sep | Hidden, "@daterange-keep:7"},
    {"mnuFReports", nullptr, "mnuRoomwiserev", "Room Wise Revenue", "", "", 0, Sep | Hidden, "@daterange:8"},
    {"mnuFReports", nullptr, "mnuRoomRevenue", "Room Revenue", "K", "", 0, Sep, "@daterange:16"},
    {"mnuFReports", nullptr, "mnuDailyCollection", "Daily Collection", "", "", 0, Sep | Hidden, "@daterange:17"},
    {"mnuFReports", nullptr, "mnuFrontofficecash", "Front Office Collection", "L", "", 0, Sep, "frmFrontOfficeNew"},
    {"mnuFReports", nullptr, "mnuCashentryreport", "Daily Sales Statement", "", "", 0, Sep | Hidden, "frmMonthlySales"},
    {"mnuFReports", nullptr, "mnuSbReport", "Police Report", "M", "", 0, Sep, "@police"},
    {"mnuFReports", nullptr, "mnuLocalPoliceReport", "Local Police Report", "N", "", 0, Sep, "@localpolice"},
    {"mnuFReports", nullptr, "mnuotherdgl", "Previous Daily Guest Lists", "O", "", 0, Sep, "frmdglrep"},
    {"mnuFReports", nullptr, "mnuMisReport", "MIS Report", "", "", 0, Sep | Hidden, "frmmis"},
    {"mnuFReports", nullptr, "mnurecap", "Recapitulation Report", "", "", 0, Sep | Hidden, "frmRecapPara"},
    {"mnuFReports", nullptr, "mnuMonthlySalesReport", "Guest Ledger Control", "", "", 0, Sep | Hidden, "frmSalesReport"},
    {"mnuFReports", nullptr, "mnuForeignExchangeReport", "Foreign Exchange Report", "P", "", 0, Sep, "frmCurrencyReport"},
    {"mnuFReports", nullptr, "mnuAuditReport", "User Report", "Q", "", 0, Sep, "frmUserReport"},
    {"mnuFReports", nullptr, "mnuUserReportDetails", "User Report Details", "R", "", 0, Sep, "frmUserReportSP"},
};

struct ButtonDef {
    int n;
    const char* caption;
    bool hidden;
    const char* command;
};

// The even-numbered buttons; the odd ones are separators.
const ButtonDef kButtons[] = {
    {2, "Reser&vation", false, "frmhotel1"},      {4, "R&egistration", false, "frmhotel2"},
    {6, "R&oom Status", false, "frmroomcntl"},    {8, "Rese. &Control", false, "frmcontrol"},
    {10, "&Service Entry", false, "frmservice"},  {12, "Rest. Order", false, "frmRestOrder"},
    {14, "Rest. Menu", false, "frmRestMenu"},     {16, "Rest. Report", false, "frmRestReport"},
    {18, "Bar Order", false, "frmRestOrderK"},    {20, "Bar Menu", false, "frmRestMenuK"},
    {22, "Bar Report", false, "frmRestReportK"},  {24, "H.K. Order", false, "frmHKOrderTake"},
    {26, "H.K. Menu", false, "frmHKMenu"},        {28, "H.K. Report", false, "frmHKreport"},
    {30, "SPA Order", true, "frmSPAOrder"},       {32, "SPA Menu", true, "frmSPAMenu"},
    {34, "SPA Report", true, "frmSPAreport"},     {36, "Daylong", true, "frmDaylongMain"},
    {38, "E&xit", false, "@exit"},                {40, "", false, "frmShiftClose"},
};

// The gated top menus that SetGatedMenusVisible switches, in its order.
const char* const kGated[] = {"mnuFrontdesk", "mnuFReports", "mnuResSF", "mnuAdminsetup",
                              "mnuHouseKeeping", "mnuAccounts", "mnuhall", "mnuDorvoHan"};

// The permission columns of tblUser the gating reads.
const char* const kRightColumns[] = {"menu_general", "change_password", "menu_Admin", "mnuExpt", "menu_Account",
                                     "menu_BC", "menu_FDesk", "menu_Res1", "mnu_Rest3", "Menu_HK",
                                     "menu_SPA", "menu_Ban", "menu_Report"};

// A hidden action reports itself disabled; the window keeps the Enabled
// property it was given, which takes effect when the action is shown.
void setOn(QAction* a, bool on)
{
    a->setProperty("hotelEnabled", on);
    a->setEnabled(on);
}

double wholeRounded(const QString& s) { return RoundHalfEven(LeadingNumber(s), 0); }

// The restaurant column is read as a number as a whole; a column that is not
// one grants nothing.
double wholeNumber(const QString& s) { return Money::parse(s).value_or(Money()).toDouble(); }

// A window in the area may give one of its controls the letter of a menu
// ("&Close Order" on the laundry's order window, "&City Ledger" on the menu
// bar). Both live in the main window, so Alt+C is ambiguous there: the
// shortcut map hands it to one of them marked so, and a button marked so
// only takes the focus. The window in front comes first: its own letters
// are its controls', and the shortcut map is asked again with the bar out
// of the way, so that the control takes its letter as it would alone
// (a button clicked, a label's box focused; two controls of the window
// sharing a letter take the focus in turn, as Qt has them). A letter the
// window in front has not opens the shown menu that has it; a letter only
// a hidden menu has opens nothing from the bar (a hidden menu would pop up
// at no place of the bar).
//
// The toolbar's buttons come after both: a button has its letter only where
// no shown menu has it (letToolbarLetters), and a window in front that has
// the letter takes it first.
class MenuLetters : public QObject {
public:
    MenuLetters(QMainWindow* main, QToolBar* toolbar) : QObject(main), m_main(main), m_toolbar(toolbar) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut || m_askingWindow)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != m_main)
            return false;
        auto* se = static_cast<QShortcutEvent*>(e);
        QMenuBar* bar = m_main->menuBar();
        QToolButton* button = toolbarButton(se->key());
        if (!barHasLetter(bar, se->key()) && !button)
            return false;
        QAction* top = shownMenu(bar, se->key());
        if (!se->isAmbiguous())
            return w == bar && !top;  // the bar alone opens a shown menu itself, a button alone clicks itself
        if (windowInFrontTakes(bar, se->key()))
            return true;
        if (top)
            open(bar, top);
        else if (button)
            button->click();
        return true;
    }

private:
    static bool barHasLetter(QMenuBar* bar, const QKeySequence& key)
    {
        for (QAction* a : bar->actions())
            if (a->menu() && QKeySequence::mnemonic(a->text()) == key)
                return true;
        return false;
    }
    // The key offered again to the shortcut map with the bar disabled, so
    // that only the window in front's controls (the shortcut map's context
    // holds no other sub-window's) can match it: true when one took it.
    bool windowInFrontTakes(QMenuBar* bar, const QKeySequence& key)
    {
        if (key.isEmpty())
            return false;
        const QKeyCombination combination = key[0];
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != m_main)
            return false;
        const QString text = QString(QChar(combination.key())).toLower();
        const QScopedValueRollback asking(m_askingWindow, true);
        bar->setEnabled(false);
        const bool toolbarOn = m_toolbar->isEnabled();
        m_toolbar->setEnabled(false);
        const bool taken = qt_sendShortcutOverrideEvent(focus, 0, combination.key(),
                                                        combination.keyboardModifiers(), text, false, 1);
        m_toolbar->setEnabled(toolbarOn);
        bar->setEnabled(true);
        return taken;
    }
    // The shown, enabled toolbar button that has the letter.
    QToolButton* toolbarButton(const QKeySequence& key) const
    {
        for (QAction* a : m_toolbar->actions()) {
            auto* b = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(a));
            if (b && a->isVisible() && a->isEnabled() && !key.isEmpty() && QKeySequence::mnemonic(b->text()) == key)
                return b;
        }
        return nullptr;
    }
    static QAction* shownMenu(QMenuBar* bar, const QKeySequence& key)
    {
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && a->menu() && QKeySequence::mnemonic(a->text()) == key)
                return a;
        return nullptr;
    }
    // As the bar opens a menu by its letter: the menu down, its first item
    // lit, so that Enter or the arrows go on from there.
    static void open(QMenuBar* bar, QAction* top)
    {
        bar->setActiveAction(top);
        QMenu* menu = top->menu();
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                menu->setActiveAction(a);
                break;
            }
    }

    QMainWindow* m_main;
    QToolBar* m_toolbar;
    bool m_askingWindow = false;
};

}  // namespace

void SysTray::setIntray(bool in)
{
    m_in = in;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (in && !m_icon) {
        m_icon = new QSystemTrayIcon(QApplication::windowIcon(), QCoreApplication::instance());
        m_icon->setToolTip(QStringLiteral("Hotel Operations"));
    }
    if (m_icon)
        m_icon->setVisible(in);
}

frmMDIHotel::frmMDIHotel()
{
    setObjectName(QStringLiteral("frmMDIHotel"));
    setWindowTitle(QStringLiteral("."));
    m_area = new QMdiArea(this);
    m_area->setBackground(QBrush(QColor(171, 171, 171)));
    setCentralWidget(m_area);
    forms::setMdiArea(m_area);
    // The quiet notes of the saves that show no message, for a while. The
    // line is made now, not at the first note: made then, it took its height
    // from the area under the windows already laid out to fit it, and
    // covered their bottom row of buttons.
    statusBar();
    ui::setStatusLine([this](const QString& text) { statusBar()->showMessage(text, 15000); });
    buildMenus();
    buildToolbar();
    qApp->installEventFilter(new MenuLetters(this, Toolbar1));
    Timer1 = new QTimer(this);
    Timer1->setInterval(10000);
    onSignal(Timer1, &QTimer::timeout, this, &frmMDIHotel::Timer1_Timer);
    endProgram = [] { QApplication::exit(0); };
}

frmMDIHotel::~frmMDIHotel()
{
    if (forms::mdiArea() == m_area)
        forms::setMdiArea(nullptr);
    ui::setStatusLine(nullptr);
    windows::setRightCheck(nullptr);
}

void frmMDIHotel::buildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const TopDef& t : kTops) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(t.caption));
        m->setObjectName(QString::fromLatin1(t.name));
        m->menuAction()->setObjectName(QString::fromLatin1(t.name));
        m->menuAction()->setVisible(!t.hidden);
        menus[QString::fromLatin1(t.name)] = m;
        m_actions[QString::fromLatin1(t.name)] = m->menuAction();
    }
    for (const ItemDef& it : kItems) {
        const QString name = QString::fromLatin1(it.name);
        QMenu* into = menus.value(QString::fromLatin1(it.parent ? it.parent : it.top));
        QAction* sep = nullptr;
        if ((it.flags & Sep) && !into->actions().isEmpty())
            sep = into->addSeparator();
        QAction* a;
        if (it.flags & Submenu) {
            QMenu* sub = into->addMenu(QString::fromUtf8(it.caption));
            sub->setObjectName(name);
            menus[name] = sub;
            a = sub->menuAction();
        } else {
            a = into->addAction(QString::fromUtf8(it.caption));
            onSignal(a, &QAction::triggered, this, [this, name] { runCommand(name); });
        }
        a->setObjectName(name);
        if (*it.key)
            a->setShortcut(QKeySequence(QString::fromLatin1(it.key)));
        setOn(a, it.flags & Enabled);
        if (it.flags & Hidden) {
            a->setVisible(false);
            if (sep) {
                sep->setVisible(false);
                m_separators[name] = sep;
            }
        }
        m_actions[name] = a;
        m_commands[name] = QString::fromLatin1(it.command);
        m_topOf[name] = QString::fromLatin1(it.top);
        m_codes[name] = QString::fromLatin1(it.codes);
        if (it.button)
            m_buttonOf[name] = it.button;
    }
}

void frmMDIHotel::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Every shown button on a screen 1366 pixels wide: at the program's own
    // font an Administrator's sixteen buttons and their separators took some
    // 100 pixels more, and Exit and the business date's button were left
    // behind the toolbar's extension arrow, their letters with them.
    QFont small = Toolbar1->font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.9);
    else
        small.setPixelSize(qMax(1, small.pixelSize() * 9 / 10));
    Toolbar1->setFont(small);
    m_buttons.resize(41);
    for (int n = 1; n <= 40; ++n) {
        QAction* a;
        if (n % 2 == 1) {
            a = Toolbar1->addSeparator();
        } else {
            a = Toolbar1->addAction(QString());
            onSignal(a, &QAction::triggered, this, [this, n] { Toolbar1_ButtonClick(n); });
        }
        setOn(a, true);
        m_buttons[n] = a;
    }
    for (const ButtonDef& b : kButtons) {
        m_buttons[b.n]->setText(QString::fromUtf8(b.caption));
        m_buttons[b.n]->setObjectName(QStringLiteral("Button%1").arg(b.n));
        m_buttons[b.n]->setVisible(!b.hidden);
    }
    for (int sep : {29, 31, 33, 35})
        m_buttons[sep]->setVisible(false);
}

namespace {

QString plainCaption(const char* caption)
{
    QString c = QString::fromUtf8(caption);
    c.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    c.remove(QLatin1Char('&'));
    c.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return c.trimmed();
}

const TopDef* topNamed(const QString& name)
{
    for (const TopDef& t : kTops)
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// What an installation may show: the top menus and the items hidden from
// every user as delivered that open something (not the two items without a
// command). The SPA menu's own column shows it to a user; shown by the
// installation, the user editor offers its boxes, so that the column can be
// granted.
bool showableTop(const TopDef& t) { return t.hidden && t.column; }
bool showableItem(const ItemDef& it) { return (it.flags & Hidden) && (*it.command || (it.flags & Submenu)); }

}  // namespace

QVector<frmMDIHotel::ShowableItem> frmMDIHotel::showableItems()
{
    QVector<ShowableItem> v;
    for (const TopDef& t : kTops) {
        if (showableTop(t))
            v.push_back({QString::fromLatin1(t.name), QStringLiteral("the whole menu"), plainCaption(t.caption)});
        for (const ItemDef& it : kItems)
            if (QLatin1String(it.top) == QLatin1String(t.name) && !it.parent && showableItem(it))
                v.push_back({QString::fromLatin1(it.name), plainCaption(it.caption), plainCaption(t.caption)});
    }
    return v;
}

void frmMDIHotel::showSiteItems(const QStringList& names, bool administrator, const QHash<QString, QString>& row)
{
    // The menus first, so that an item of a menu the user may open knows it.
    for (const QString& name : names) {
        const TopDef* t = topNamed(name);
        if (!t || !showableTop(*t))
            continue;
        const QString column = row.value(QString::fromLatin1(t->column).toLower(), QStringLiteral("0"));
        if (administrator ? !t->forAdministrator : LeadingNumber(column) < 1)
            continue;
        m_actions[name]->setVisible(true);
        if (!administrator)
            itemLoop(name, column, false);
    }
    for (const QString& name : names) {
        const ItemDef* item = nullptr;
        for (const ItemDef& it : kItems)
            if (name == QLatin1String(it.name) && showableItem(it))
                item = &it;
        if (!item)
            continue;
        QAction* a = m_actions[name];
        a->setVisible(true);
        if (QAction* sep = m_separators.value(name))
            sep->setVisible(true);
        // An Administrator holds every right. Otherwise an item with a code
        // keeps what the gating gave it, and one without follows its menu:
        // whoever may open the menu may use it.
        if (administrator || (!*item->codes && m_actions[QString::fromLatin1(item->top)]->isVisible()))
            setOn(a, true);
    }
}

QAction* frmMDIHotel::action(const QString& name) const { return m_actions.value(name); }

bool frmMDIHotel::isTopMenuVisible(const QString& name) const
{
    QAction* a = m_actions.value(name);
    return a && a->isVisible();
}

bool frmMDIHotel::isItemEnabled(const QString& name) const
{
    QAction* a = m_actions.value(name);
    return a && a->property("hotelEnabled").toBool();
}

bool frmMDIHotel::isButtonEnabled(int n) const { return button(n) && button(n)->property("hotelEnabled").toBool(); }

QAction* frmMDIHotel::button(int n) const { return n >= 1 && n <= 40 ? m_buttons[n] : nullptr; }

QString frmMDIHotel::buttonCaption(int n) const { return button(n) ? button(n)->text() : QString(); }

QString frmMDIHotel::openingRefusal(const QString& window) const
{
    if (m_administrator)
        return {};
    return refusalOf(window, 0);
}

namespace {

QString refusalText(const QString& caption)
{
    return QStringLiteral("Sorry, you have no permission to open %1 ...!!!").arg(caption.trimmed());
}

}  // namespace

bool frmMDIHotel::hubReachable() const
{
    const QAction* a = m_actions.value(QStringLiteral("mnuNightAuditReport"));
    const QAction* top = m_actions.value(QStringLiteral("mnuAdminsetup"));
    return a && a->property("hotelEnabled").toBool() && top && top->isVisible();
}

// Whether a menu item or toolbar button that opens the window is enabled for
// this user; `caption` names the entry that opens it: the one the clerk has
// just chosen where it opens the window, otherwise the first coded item in
// menu order (the first item where none is coded), then the first button.
bool frmMDIHotel::menuOpens(const QString& window, QString& caption) const
{
    const QString w = window.toLower();
    QString first, firstCoded, chosen;
    for (const ItemDef& item : kItems) {
        const QString name = QString::fromLatin1(item.name);
        if (shell::windowOfCommand(QString::fromLatin1(item.command)).toLower() != w)
            continue;
        const QAction* a = m_actions.value(name);
        const QAction* top = m_actions.value(m_topOf.value(name));
        if (a && a->property("hotelEnabled").toBool() && top && top->isVisible())
            return true;
        const QString itemCaption = plainCaption(item.caption);
        if (name == m_chosen)
            chosen = itemCaption;
        if (first.isEmpty())
            first = itemCaption;
        if (firstCoded.isEmpty() && *item.codes)
            firstCoded = itemCaption;
    }
    QString firstButton;
    for (const ButtonDef& b : kButtons) {
        if (shell::windowOfCommand(QString::fromLatin1(b.command)).toLower() != w)
            continue;
        if (m_buttons[b.n]->isVisible() && m_buttons[b.n]->property("hotelEnabled").toBool())
            return true;
        if (QStringLiteral("Button%1").arg(b.n) == m_chosen)
            chosen = plainCaption(b.caption);
        if (firstButton.isEmpty())
            firstButton = plainCaption(b.caption);
    }
    if (caption.isEmpty())
        caption = !chosen.isEmpty() ? chosen : !firstCoded.isEmpty() ? firstCoded : !first.isEmpty() ? first : firstButton;
    return false;
}

QString frmMDIHotel::refusalOf(const QString& window, int depth) const
{
    using Kind = shell::Grant::Kind;
    const shell::WindowRight* row = shell::windowRightOf(window);
    // A window without a row has no right anyone may hold: only an
    // Administrator opens it (the rights test fails on such a window).
    if (!row || depth > 8)
        return refusalText(window);
    QString caption;
    for (const shell::Grant& g : row->grants) {
        QString named;
        switch (g.kind) {
        case Kind::OpenToAll:
        case Kind::OwnCheck:
            return {};
        case Kind::AdministratorOnly:
            break;
        case Kind::Menu:
            if (menuOpens(row->window, named))
                return {};
            break;
        case Kind::OpenedFrom: {
            const QString parent = refusalOf(g.name, depth + 1);
            if (parent.isEmpty())
                return {};
            if (caption.isEmpty())
                caption = parent;
            continue;
        }
        case Kind::HubEntry: {
            const admin::hub::Entry* e = admin::hub::findEntry(g.name);
            if (!e)
                break;
            named = e->caption;
            // The hub's Front Office, Restaurant and House Keeping pages
            // lie beyond its chooser's edge, as do the entries beyond a
            // page's edge: they open nothing.
            if (!hubReachable() || !e->seen)
                break;
            if (e->section == admin::hub::Section::Admin && m_hubRights.modules.contains(QStringLiteral("Admin"))
                && (e->right.isEmpty() || m_hubRights.adminOptions.contains(e->right)))
                return {};
            if (e->section == admin::hub::Section::Marketing
                && m_hubRights.modules.contains(QStringLiteral("Marketing")))
                return {};
            break;
        }
        case Kind::HubReport: {
            const admin::hub::ReportOption* o = admin::hub::findOption(g.name);
            if (!o)
                break;
            named = o->caption;
            if (!hubReachable() || !o->seen)
                break;
            if (o->reportName.isEmpty() || admin::hub::levelOf(m_hubRights.reportLevel(o->reportName)) != 0)
                return {};
            break;
        }
        }
        if (caption.isEmpty() && !named.isEmpty())
            caption = refusalText(named);
    }
    if (caption.isEmpty()) {
        // Named as its menu item names it, where one does.
        QString named;
        menuOpens(row->window, named);
        caption = refusalText(named.isEmpty() ? row->window : named);
    }
    return caption;
}

QStringList frmMDIHotel::windowsOpened() const
{
    QStringList l;
    for (const QString& c : m_commands)
        if (!c.isEmpty() && !c.startsWith(QLatin1Char('@')))
            l << c;
    for (const ButtonDef& b : kButtons)
        if (b.command[0] != '@')
            l << QString::fromLatin1(b.command);
    for (const char* w : {"frmGuestList", "frmparameter", "frmFunRepPara", "frmNightAudit", "frmPassword",
                          "frmShiftClose"})
        l << QString::fromLatin1(w);
    l.removeDuplicates();
    l.sort(Qt::CaseInsensitive);
    return l;
}

void frmMDIHotel::SetGatedMenusVisible(bool visible)
{
    for (const char* t : kGated)
        m_actions[QString::fromLatin1(t)]->setVisible(visible);
}

void frmMDIHotel::GrantAllMenus()
{
    for (const char* t : {"mnuGeneral", "mnuAdminsetup", "mnuAccounts", "mnuFrontdesk", "mnuResSF", "mnuDorvoHan",
                          "mnuHouseKeeping", "mnuhall"})
        m_actions[QString::fromLatin1(t)]->setVisible(true);
    for (const char* i : {"mnuUser_Management", "mnuChangePW", "mnuNightAuditReport", "mnuHotelHeader",
                          "mnuSalesAndMarketing"})
        setOn(m_actions[QString::fromLatin1(i)], true);
    static const QString salesHidden = QStringLiteral("56789EF");
    for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QString top = m_topOf.value(it.key());
        if (top == QLatin1String("mnuSPA"))
            continue;
        if (top == QLatin1String("mnuSalesAndMarketing") && salesHidden.contains(it.value()))
            continue;
        setOn(m_actions[it.key()], true);
    }
}

void frmMDIHotel::loadRoomChart()
{
    // Users who may see the room chart find it open after the login.
    if (m_roomChartLoaded)
        return;
    m_roomChartLoaded = true;
    if (windows::isInstalled(QStringLiteral("frmroomcntl")))
        windows::open(QStringLiteral("frmroomcntl"));
}

void frmMDIHotel::showButtonOf(const QString& item)
{
    const int b = m_buttonOf.value(item);
    if (!b)
        return;
    m_buttons[b]->setVisible(true);
    m_buttons[b + 1]->setVisible(true);
    setOn(m_buttons[b], true);
}

void frmMDIHotel::itemLoop(const QString& top, const QString& column, bool numeric)
{
    for (const QChar ch : column) {
        for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it) {
            if (m_topOf.value(it.key()) != top || it.value().isEmpty())
                continue;
            bool match;
            if (numeric)
                match = ch.isDigit() && it.value().contains(ch);
            else
                match = it.value().contains(ch);
            if (!match)
                continue;
            setOn(m_actions[it.key()], true);
            showButtonOf(it.key());
            if (it.key() == QLatin1String("mnuRoomstatus"))
                loadRoomChart();
        }
    }
}

void frmMDIHotel::gateUser(const QHash<QString, QString>& row)
{
    auto col = [&](const char* c) { return row.value(QString::fromLatin1(c).toLower(), QStringLiteral("0")); };
    auto showTop = [&](const char* t) { m_actions[QString::fromLatin1(t)]->setVisible(true); };
    auto hideButtons = [&](int from, int to) {
        for (int n = from; n <= to; ++n)
            m_buttons[n]->setVisible(false);
    };
    auto disableButtons = [&](std::initializer_list<int> ns) {
        for (int n : ns)
            setOn(m_buttons[n], false);
    };

    if (wholeRounded(col("menu_general")) > 0)
        showTop("mnuGeneral");
    if (wholeRounded(col("change_password")) > 0) {
        showTop("mnuGeneral");
        setOn(m_actions[QStringLiteral("mnuChangePW")], true);
    }
    if (wholeRounded(col("menu_Admin")) > 0) {
        showTop("mnuAdminsetup");
        setOn(m_actions[QStringLiteral("mnuNightAuditReport")], true);
        setOn(m_actions[QStringLiteral("mnuHotelHeader")], true);
    }
    if (wholeRounded(col("mnuExpt")) > 0)
        for (int n : {35, 36, 37})
            m_buttons[n]->setVisible(true);
    // A top menu shows when its column's leading number is at least 1; its
    // items follow the codes of the column.
    auto gate = [&](const char* top, const char* column, bool numeric, double number) {
        if (number < 1)
            return;
        showTop(top);
        itemLoop(QString::fromLatin1(top), col(column), numeric);
    };
    gate("mnuAccounts", "menu_Account", true, LeadingNumber(col("menu_Account")));
    if (LeadingNumber(col("menu_BC")) >= 1) {
        setOn(m_actions[QStringLiteral("mnuSalesAndMarketing")], true);
        itemLoop(QStringLiteral("mnuSalesAndMarketing"), col("menu_BC"), false);
    } else {
        m_actions[QStringLiteral("mnuSalesAndMarketing")]->setVisible(false);
        // The sales menu window is loaded for such a user, and stays hidden.
        if (windows::isInstalled(QStringLiteral("frmSalesMenu")))
            windows::open(QStringLiteral("frmSalesMenu"), QStringLiteral("load-hidden"));
    }
    disableButtons({2, 4, 6, 8, 10});
    hideButtons(2, 11);
    gate("mnuFrontdesk", "menu_FDesk", false, LeadingNumber(col("menu_FDesk")));
    hideButtons(12, 17);
    disableButtons({12, 14, 16});
    gate("mnuResSF", "menu_Res1", false, wholeNumber(col("menu_Res1")));
    hideButtons(18, 23);
    disableButtons({18, 20, 22});
    gate("mnuDorvoHan", "mnu_Rest3", false, LeadingNumber(col("mnu_Rest3")));
    hideButtons(24, 29);
    disableButtons({24, 26, 28});
    gate("mnuHouseKeeping", "Menu_HK", true, LeadingNumber(col("Menu_HK")));
    hideButtons(30, 35);
    disableButtons({30, 32, 34});
    gate("mnuSPA", "menu_SPA", false, LeadingNumber(col("menu_SPA")));
    gate("mnuhall", "menu_Ban", false, LeadingNumber(col("menu_Ban")));
    gate("mnuFReports", "menu_Report", false, LeadingNumber(col("menu_Report")));
}

void frmMDIHotel::MDIForm_Load()
{
    QApplication::processEvents();
    SetGatedMenusVisible(false);
    setWindowTitle(QStringLiteral("Hotel Operations %1 (%2) :::...")
                       .arg(QStringLiteral(HOTEL_VERSION), variantText(G().UserId)));

    // The user's row, by the trimmed id the login accepted. The login checked
    // the password; checking it again here would only double the wait.
    const QString id = variantText(G().UserId).trimmed();
    RecordSet rs = db().query(QStringLiteral("select * from tblUser where user_id = ?"), {id});
    QHash<QString, QString> row;
    const bool found = !rs.isEmpty();
    if (found) {
        for (int i = 0; i < rs.columnCount(); ++i) {
            // A NULL right is no right.
            QVariant v = rs.value(rs.columnName(i));
            row[rs.columnName(i).toLower()] = v.isNull() ? QStringLiteral("0") : variantText(v);
        }
    }
    // Every opening from now on is checked against the rights just gated,
    // whichever window opens it.
    m_administrator = found && row.value(QStringLiteral("status")) == QLatin1String("Administrator");
    if (found && !m_administrator)
        m_hubRights = admin::readHubRights(db(), id);
    windows::setRightCheck([this](const QString& window) { return openingRefusal(window); });
    if (m_administrator) {
        SetGatedMenusVisible(true);
        GrantAllMenus();
        loadRoomChart();
    } else {
        gateUser(row);
    }
    showSiteItems(shownMenuItems(db()), m_administrator, row);
    letToolbarLetters();
    cSysTray1.setIntray(true);
    showBusinessDate();
    Timer1->start();
    // A setting an earlier release kept that a desk now refuses is told to
    // the one who can mend it, once.
    if (m_administrator)
        ui::guarded([this] {
            if (const std::optional<QString> notice = admin::policeCodeNotice(db())) {
                ui::msgBox(*notice, ui::Icon::Information, QStringLiteral("Police export"));
                admin::policeCodeNoticeShown(db());
            }
        });
}

void frmMDIHotel::letToolbarLetters()
{
    QSet<QKeySequence> menuLetters;
    for (QAction* top : menuBar()->actions())
        if (top->isVisible() && top->menu() && !QKeySequence::mnemonic(top->text()).isEmpty())
            menuLetters << QKeySequence::mnemonic(top->text());
    for (const ButtonDef& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        m_buttons[b.n]->setIconText(letter.isEmpty() || menuLetters.contains(letter) ? plainCaption(b.caption)
                                                                                     : caption);
    }
}

void frmMDIHotel::showBusinessDate() { m_buttons[40]->setText(LongDate(G().BusinessDate)); }

void frmMDIHotel::Timer1_Timer()
{
    try {
        G().BusinessDate = readBusinessDate(db());
        showBusinessDate();
        if (m_refreshFailed) {
            statusBar()->clearMessage();
            m_refreshFailed = false;
        }
        ui::businessDateRead();
    } catch (const DbError& e) {
        // Keep working with the last date read; say so where it does not
        // interrupt the user every ten seconds.
        m_refreshFailed = true;
        statusBar()->showMessage(QStringLiteral("The business date could not be re-read (%1); still working with %2.")
                                     .arg(e.message(), LongDate(G().BusinessDate)));
    }
}

void frmMDIHotel::Toolbar1_ButtonClick(int n)
{
    for (const ButtonDef& b : kButtons) {
        if (b.n != n)
            continue;
        const QScopedValueRollback chosen(m_chosen, QStringLiteral("Button%1").arg(n));
        if (QString::fromLatin1(b.command) == QLatin1String("@exit")) {
            // The log-out row may fail to be written: say so, keep working.
            ui::guarded([&] {
                bool cancel = false;
                MDIForm_QueryUnload(cancel);
            });
        } else {
            windows::open(QString::fromLatin1(b.command));
        }
        return;
    }
}

void frmMDIHotel::MDIForm_QueryUnload(bool& cancel)
{
    if (ui::msgBox(QStringLiteral("Yes to shift close, No to exit ..."), ui::Icon::Information, QStringLiteral("Exit"),
                   ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes) {
        windows::open(QStringLiteral("frmShiftClose"));
        cancel = true;
        return;
    }
    LogoutAction = QStringLiteral("User LogOut");
    WriteLogoutAuditRow();
    endNow();
}

void frmMDIHotel::mnuExit_Click()
{
    if (ui::msgBox(QStringLiteral("Would you like to close this shift ...?"), ui::Icon::Warning, QStringLiteral("Exit"),
                   ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes) {
        windows::open(QStringLiteral("frmShiftClose"));
        return;
    }
    LogoutAction = QStringLiteral("User LogOut");
    WriteLogoutAuditRow();
    endNow();
}

void frmMDIHotel::WriteLogoutAuditRow()
{
    writeAudit(db(), QStringLiteral("LogOut MDI Form"), LogoutAction, QStringLiteral("Software LogOut"));
}

void frmMDIHotel::endNow()
{
    m_ending = true;
    if (endProgram)
        endProgram();
}

void frmMDIHotel::closeEvent(QCloseEvent* e)
{
    if (m_ending) {
        e->accept();
        return;
    }
    bool cancel = false;
    ui::guarded([&] { MDIForm_QueryUnload(cancel); });
    if (cancel || !m_ending)
        e->ignore();
    else
        e->accept();
}

void frmMDIHotel::choose(const QString& name)
{
    if (isItemEnabled(name) && m_actions.value(name)->isVisible())
        runCommand(name);
}

void frmMDIHotel::runCommand(const QString& item)
{
    const QString cmd = m_commands.value(item);
    if (cmd.isEmpty())
        return;
    // A refusal of what this opens names the entry chosen.
    const QScopedValueRollback chosen(m_chosen, item);
    if (!cmd.startsWith(QLatin1Char('@'))) {
        windows::open(cmd);
        return;
    }
    const QString verb = cmd.mid(1).section(QLatin1Char(':'), 0, 0);
    const QString arg = cmd.section(QLatin1Char(':'), 1);
    ui::guarded([&] {
        if (verb == QLatin1String("exit")) {
            mnuExit_Click();
        } else if (verb == QLatin1String("guestlist")) {
            // The launcher shows exactly the frames named, the last one last.
            windows::open(QStringLiteral("frmGuestList"), arg.split(QLatin1Char(',')));
        } else if (verb == QLatin1String("daterange") || verb == QLatin1String("daterange-keep")) {
            // The caller stays as the last opener set it.
            G().ParamReportNo = static_cast<qint16>(arg.toInt());
            QVariantMap how;
            if (verb == QLatin1String("daterange"))
                how[QStringLiteral("enableDate2")] = true;
            windows::open(QStringLiteral("frmparameter"), how);
        } else if (verb == QLatin1String("banquet")) {
            windows::open(QStringLiteral("frmFunRepPara"));
            G().FunReportNo = static_cast<qint16>(arg.toInt());
        } else if (verb == QLatin1String("reportcentre")) {
            windows::open(QStringLiteral("frmNightAudit"), QStringLiteral("report-centre"));
        } else if (verb == QLatin1String("adminpassword")) {
            G().PasswordPurpose = 1;
            windows::open(QStringLiteral("frmPassword"));
        } else if (verb == QLatin1String("dglferrow")) {
            guestlists::mnuDailyGuestListFerrow_Click();
        } else if (verb == QLatin1String("dglwr")) {
            guestlists::mnuDGLWR_Click();
        } else if (verb == QLatin1String("police")) {
            guestlists::mnuSbReport_Click();
        } else if (verb == QLatin1String("localpolice")) {
            guestlists::mnuLocalPoliceReport_Click();
        } else if (verb == QLatin1String("funmenurep")) {
            guestlists::funmenurep_Click();
        } else if (verb == QLatin1String("repfuncomlist")) {
            guestlists::repfuncomlist_Click();
        }
    });
}

}  // namespace hotel
