/*
 * Describes each top menu of the user editor as data and converts between ticked boxes and the
 * short code text stored in a tblUser column. build() lists the menus, and menu() gives each item
 * its code from its position in the list through codeAt. permissionText and permissionBoxes work
 * with these same codes in opposite directions, one for saving and one for loading. The order of
 * the items is therefore part of the stored format: moving one changes what existing texts mean.
 */
#include "usermenus.h"

namespace hotel::admin {

// Index 0 gives '1', 8 gives '9', 9 gives 'E', 11 gives 'G' and 22 gives 'R', the last code of the
// 23 report items. The index counts from 0 and must not be negative; it is not checked.
QChar codeAt(int index)
{
    if (index < 9)
        return QChar(u'1' + index);
    return QChar(u'E' + (index - 9));
}

namespace {

// One item as written in build(), in plain literals that menu() turns into a MenuItemBox. It has
// no code field because the code follows from the position. shownWith must be an empty string and
// not null when unused, as menu() reads its first character.
struct ItemDef {
    const char* box;
    const char* caption;
    bool hidden = false;
    const char* shownWith = "";   // the main window's item that shows a hidden box
};

// Makes one MenuRight from literals. The items must be given in code order, hidden ones included,
// because a hidden item uses up a code like any other: Group Guest Update holds '3' on the front
// desk, so Room Status View is '4'.
MenuRight menu(const char* column, QStringList tops, const char* caption, const char* frame, bool hidden,
               std::initializer_list<ItemDef> items, const char* shownWith = "", const char* menuCaption = "")
{
    MenuRight m;
    m.column = QString::fromLatin1(column);
    m.topBoxes = std::move(tops);
    m.topCaption = QString::fromUtf8(caption);
    m.frame = QString::fromLatin1(frame);
    m.hidden = hidden;
    m.shownWith = QString::fromLatin1(shownWith);
    m.menuCaption = QString::fromUtf8(menuCaption);
    // Counts positions from 0. A new item belongs at the end of its list; put in the middle, it
    // would shift the codes after it, and stored texts would grant the wrong items.
    int k = 0;
    for (const ItemDef& d : items) {
        // A hidden item of a hidden menu shows with its menu.
        const char* with = *d.shownWith ? d.shownWith : shownWith;
        // Only a hidden item keeps a shownWith, its own if it has one, else that of its menu. So
        // chkBuffetMenu2 gets "mnuBarOption" from its menu, while chkOrderEntry2 beside it, not
        // marked hidden itself, gets an empty text.
        m.items.push_back({codeAt(k++), QString::fromLatin1(d.box), QString::fromUtf8(d.caption), d.hidden,
                           d.hidden ? QString::fromLatin1(with) : QString()});
    }
    return m;
}

// The menu table itself. Column and box names must stay exactly as spelled, odd ones such as
// "ckhMenuEntry1" included, since they are used as keys. "&&" in a caption is Qt's way to show one
// ampersand. The Reports menu has two top boxes but one column, so its items share a single run of
// codes from '1' to 'R'.
QVector<MenuRight> build()
{
    return {
        menu("menu_Account", {QStringLiteral("CheckAccounts")}, "City Ledger (Accounts)", "FrameAccounts", false,
             {{"chkCACompanyEntry", "Company Entry"},
              {"chkDebitCreditEntry", "Debit/Credit Entry"},
              {"chkModifyCityAndGuest", "Modify City And Guest", true, "mnuDeleteCityLedger"},
              {"chkAccountReport", "Account Report"}}),
        menu("Menu_HK", {QStringLiteral("CheckHousekeeping")}, "Housekeeping", "FrameHousekeeping", false,
             {{"chkRoomStatusEntry", "Room Status Entry"},
              {"chkRoomStatusReports", "Room Status Reports"},
              {"chkHKOrderEntry", "Order Entry"},
              {"chkHKMenuEntry", "Menu Entry"},
              {"chkHKReports", "Reports"}}),
        menu("menu_FDesk", {QStringLiteral("CheckFrontDesk")}, "Front Desk", "FrameFrontDesk", false,
             {{"ChkReservation", "Reservation"},
              {"ChkRegistration", "Registration"},
              {"ChkGroupGuestUpdate", "Group Guest Update", true, "mnuItemGroupUpdate"},
              {"ChkRoomStatusView", "Room Status View"},
              {"ChkServiceEntry", "Service Entry"},
              {"ChkReservationControl", "Reservation Control"},
              {"ChkServiceTransfer", "Service Transfer"},
              {"ChkCompanyEntry", "Company Entry"},
              {"ChkBusinessSourceList", "Business Source List"},
              {"ChkForeignExchange", "Foreign Exchange"},
              {"ChkRoomControlChart", "Room Control Chart"},
              {"ChkGuestProfile", "Guest Profile"}}),
        menu("menu_Ban", {QStringLiteral("CheckBanquet")}, "Banquet Module", "FrameBanquet", false,
             {{"ChkFunctionOrder", "Function Order"},
              {"ChkFunctionServiceEntryB", "Function Service Entry B"},
              {"ChkFunctionReports", "Function Reports"},
              {"ChkFunctionRegistration", "Function Registration"},
              {"ChkFunctionServiceEntryR", "Function Service Entry R"},
              {"ChkFunctionBillPrint", "Function Bill Print"},
              {"ChkFunctionBillReceive", "Function Bill Receive"},
              {"ChkDuplicateBillPrint", "Duplicate Bill Print"},
              {"ChkMenuEntry", "Menu Entry"},
              {"ChkFunctionOrderReports", "Function Order Reports"},
              {"ChkFunctionMenuReport", "Function Menu Report"},
              {"ChkCompanyList", "Company List"},
              {"ChkItemWiseFunReport", "Item Wise Fun Report"},
              {"ChkFunctionCash", "Function Cash"},
              {"ChkFunAdvanceReport", "Fun Advance Report"}}),
        menu("menu_BC", {QStringLiteral("CheckSalesAndMarketing")}, "Sales && Marketing", "FrameSalesAndMarketing",
             false,
             {{"chkCompanyMarketing", "Company Marketing"},
              {"chkRefrenceBy", "Refrence By"},
              {"chkSalesActivities", "Sales Activities"}}),
        menu("menu_Res1", {QStringLiteral("CheckRes1")}, "Restaurant", "FrameRes1", false,
             {{"chkOrderEntry1", "Order Entry"},
              {"ckhMenuEntry1", "Menu Entry"},
              {"chkBuffetMenu1", "Buffet Menu"},
              {"chkRstReports1", "Reports"}}),
        menu("menu_Bar", {QStringLiteral("CheckRes2")}, "Bakery", "FrameRes2", true,
             {{"chkOrderEntry2", "Order Entry"},
              {"ckhMenuEntry2", "Menu Entry"},
              {"chkBuffetMenu2", "Buffet Menu", true},
              {"chkRstReports2", "Reports"}},
             "mnuBarOption"),
        menu("mnu_Rest3", {QStringLiteral("CheckRes3")}, "Tolvex Bar", "FrameRes3", false,
             {{"chkOrderEntry3", "Order Entry"},
              {"ckhMenuEntry3", "Menu Entry"},
              {"chkRstReports3", "Reports"},
              {"ChkInventory", "Inventory"}}),
        menu("menu_Res4", {QStringLiteral("CheckRes4")}, "Velmor", "FrameRes4", true,
             {{"chkOrderEntry4", "Order Entry"}, {"ckhMenuEntry4", "Menu Entry"}, {"chkRstReports4", "Reports"}},
             "mnuRoomService", "Fine dine"),
        menu("menu_Res5", {QStringLiteral("CheckRes5")}, "Qird", "FrameRes5", true,
             {{"chkOrderEntry5", "Order Entry"}, {"ckhMenuEntry5", "Menu Entry"}, {"chkRstReports5", "Reports"}},
             "mnuPeloraBar", "Bar"),
        menu("menu_Store", {QStringLiteral("CheckGiftShop")}, "Gift Shop", "FrameGiftShop", true,
             {{"chkGFTOrderEntry", "Order Entry"}, {"chkGFTMenuEntry", "Menu Entry"}, {"chkGFTReports", "Reports"}},
             "mnuGiftShop"),
        menu("menu_SPA", {QStringLiteral("CheckSPA")}, "SPA Service", "FrameSPA", true,
             {{"chkSPAOrderEntry", "Order Entry"}, {"chkSPAMenuEntry", "Menu Entry"}, {"chkSPAReports", "Reports"}},
             "mnuSPA"),
        menu("menu_Report", {QStringLiteral("CheckReportsMenu1"), QStringLiteral("CheckReportsMenu2")},
             "Reports Menu - 1", "FrameReportsMenu1", false,
             {{"chkAdvanceReservation", "Advance Reservation"},
              {"chkPostingDateWise", "Posting Date Wise"},
              {"chkReservationCancel", "Reservation Cancel"},
              {"chkExpectedArrival", "Expected Arrival"},
              {"chkPickupListReservation", "Pickup List (Reservation)"},
              {"chkDropListReservation", "Drop List (Reservation)"},
              {"chkNoShowReport", "No Show Report"},
              {"chkExpecteDepartureList", "Expected Departure List"},
              {"chkCheckInList", "Check In List"},
              {"chkCheckOutList", "Check Out List"},
              {"chkDropList", "Drop List"},
              {"chkDailyGuestList", "Daily Guest List"},
              {"chkBirthDayReports", "Birth Day Reports"},
              {"chkGuestLedger", "Guest Ledger"},
              {"chkSingleItemReport", "Single Item Report"},
              {"chkRoomRevenue", "Room Revenue"},
              {"chkFrontOfficeCash", "Front Office Cash"},
              {"chkPoliceReport", "Police Report"},
              {"chkLocalPoliceReport", "Local Police Report"},
              {"chkPreviousDailyGuestLists", "Previous Daily Guest Lists"},
              {"chkForeignExchangeReport", "Foreign Exchange Report"},
              {"chkUserReport", "User Report"},
              {"chkUserReportDetails", "User Report Details"}}),
    };
}

}  // namespace

// Built on the first call and never changed afterwards, so references and pointers into the table
// stay valid until the program ends.
const QVector<MenuRight>& menuRights()
{
    static const QVector<MenuRight> m = build();
    return m;
}

// The column is compared with its letter case, so "menu_HK" does not find "Menu_HK". The result
// points into the static table: the caller must not delete it and must expect null for an unknown
// column.
const MenuRight* menuRight(const QString& column)
{
    for (const MenuRight& m : menuRights())
        if (m.column == column)
            return &m;
    return nullptr;
}

QString permissionText(bool topTicked, const QString& tickedCodes)
{
    // Without the top box the ticked items are dropped, so their codes are lost once this text is
    // saved.
    if (!topTicked)
        return QStringLiteral("0");
    // The first character is '1' or '0' in either case, which keeps the text from being empty. The
    // '0' only holds the place of the first item and is not a code.
    QString t = tickedCodes.contains(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    // The other codes in code order, each once.
    for (int k = 1; k < 35; ++k) {
        // Walking the codes, not the input, gives the order and removes repeats. For "522" the
        // text starts as "0", takes '2' and then '5', and ends as "025". A character that is not a
        // code, such as 'A', is dropped.
        const QChar c = codeAt(k);
        if (tickedCodes.contains(c))
            t += c;
    }
    return t;
}

// The reverse of permissionText for one menu: "025" on the front desk ticks the top box and gives
// the codes "25", Registration and Service Entry. Hidden items are returned too, so that their
// rights are not lost between loading and saving.
Ticks permissionBoxes(const MenuRight& menu, const QString& stored)
{
    Ticks t;
    // Only the exact text "0" counts as unticked. A top box saved without any item also stores
    // "0", so it loads as unticked; "0E" goes on and ticks the top box and the item 'E'.
    if (stored == QLatin1String("0"))
        return t;
    t.top = true;
    // The result follows the menu's order, so a stored "52" gives "25". Stored characters that
    // match no item of this menu are passed over, and a text built from the result no longer holds
    // them.
    for (const MenuItemBox& item : menu.items)
        if (item.code != QLatin1Char('0') && stored.contains(item.code))
            t.codes += item.code;
    return t;
}

}  // namespace hotel::admin
