/*
 * Builds on demand the table that tells which rights open which window, and answers look-ups in
 * it. A fixed list of rows comes first; the outlet descriptions then add grants to those rows or
 * append rows of their own; the administrator's hub adds its grants last, to the rows it finds.
 * That order matters, as the hub step creates no rows. The finished table is kept in a static
 * vector that the look-ups share, and is rebuilt when the number of outlets changes. Apart from
 * the table, a menu or toolbar command is translated into the name of the window it opens.
 */
#include "windowrights.h"

#include "admin/hub.h"
#include "outlets/outlet.h"

namespace hotel::shell {

namespace {

using Kind = Grant::Kind;

// The name stays empty, as this kind points at no particular window. Two menu grants therefore
// compare equal in addOutletRows, and a window shared by two outlets gets just one.
Grant menu() { return {Kind::Menu, {}}; }
// Takes the literals of fixedRows; the QString overload below serves names read from the outlet
// descriptions. The name is that of the opening window, not of the window the row is for.
Grant from(const char* window) { return {Kind::OpenedFrom, QString::fromLatin1(window)}; }
Grant from(const QString& window) { return {Kind::OpenedFrom, window}; }

// The braces fill WindowRight by position (window, grants, note), so a change in the order of its
// fields has to be followed here and where addOutletRows appends a row.
WindowRight row(const char* window, QVector<Grant> grants, const char* note = "")
{
    return {QString::fromLatin1(window), std::move(grants), QString::fromUtf8(note)};
}
WindowRight openToAll(const char* window, const char* why) { return row(window, {{Kind::OpenToAll, {}}}, why); }
WindowRight ownCheck(const char* window, const char* how) { return row(window, {{Kind::OwnCheck, {}}}, how); }
WindowRight administratorOnly(const char* window, const char* why)
{
    return row(window, {{Kind::AdministratorOnly, {}}}, why);
}
// Gives the window a row although nothing leads to it, so that a look-up finds a right to check
// instead of nullptr. Rows opened from such a window lead back to an Administrator as well:
// frmSearchGuest is opened from frmGuestInfo, which is listed as unreached. Once a button or menu
// item opens the window, its row needs real grants, as the note no longer holds.
WindowRight unreached(const char* window)
{
    return administratorOnly(window, "no menu item, button or window opens it");
}
// A window only the administrator's window opens: its grants come from the hub.
WindowRight hubOnly(const char* window) { return row(window, {}, "opened by the administrator's window"); }

// Each window may have one row here. The look-ups in addOutletRows, addHubGrants and windowRightOf
// all stop at the first row whose name matches, so a second row for the same window, even in
// another letter case, would be passed over with its grants.
QVector<WindowRight> fixedRows()
{
    // An OpenedFrom grant can lead through several rows: frmRoomList names frmhotel3, which names
    // frmhotel2, which has a menu grant, so the right to frmhotel2 carries on to frmRoomList. A
    // change to one row thus reaches the rows that name its window. A longer list widens access:
    // frmPassword has one menu grant and seven OpenedFrom grants, and one of the eight is enough.
    return {
        // The start-up and every user's own windows.
        openToAll("frmLoginServiceIP", "the start-up's connection window, before anyone has logged in"),
        openToAll("frmShiftClose", "every user closes his own shift (the toolbar's date button, the exit question)"),
        openToAll("frmSalesMenu",
                  "loaded hidden for a user without the sales menu; each window it opens checks its own right"),

        // Menu windows. A window that a window opens as well keeps its own right there.
        row("frmPW", {menu()}),
        administratorOnly("frmUserPesk", "User Management: its menu item is enabled for an Administrator alone"),
        administratorOnly("frmReports", "the rights editor, opened by User Management"),
        row("frmhotel1", {menu()}),
        row("frmhotel2", {menu()}),
        row("frmInHouseGroupEdit", {menu()}),
        row("frmroomcntl", {menu()}),
        row("frmservice", {menu()}),
        row("frmcontrol", {menu()}),
        row("frmServiceUpdate", {menu()}),
        row("frmVendor", {menu()}),
        row("frmRefrenceEntry", {menu()}),
        row("frmCurrencyToday", {menu()}),
        row("frmNewRoomControl", {menu()}),
        row("frmGuestProfile", {menu()}),
        row("frmSalesMAct", {menu()}),
        row("frmBusinessReport", {menu()}),
        row("frmSalesReservation", {menu()}),
        row("frmSalesBanquetLeads", {menu()}),
        row("frmSalesOfferLetters", {menu()}),
        row("frmSalesGuestEntertainments", {menu()}),
        row("frmSalesOtherActivities", {menu()}),
        row("frmSalesCommentsOrObservations", {menu()}),
        row("frmroomstatus", {menu()}),
        row("frmroomstatusReport", {menu()}),
        row("frmMaterialOpening", {menu()}),
        row("frmMaterialReceive", {menu()}),
        row("frmMaterialRecipe", {menu(), from("frmMaterialOpening"), from("frmMaterialReceive")}),
        row("frmMaterialInventoryReport", {menu()}),
        row("frmfunction", {menu()}),
        row("frmfundetail", {menu()}),
        row("frmfunmaster", {menu()}),
        row("frmfundtldtl", {menu()}),
        row("frmFunBillPrint", {menu(), from("frmFunBillPrintDup")}),
        row("frmFunBillReceive", {menu()}),
        row("frmFunBillPrintDup", {menu()}),
        row("frmfunmenu", {menu()}),
        row("frmHallMenuType", {menu()}),
        row("frmNewFunManu", {menu(), from("frmfunction")}),
        row("frmfuncom", {menu(), from("frmGuestInfo")}),
        row("frmfunreport", {menu()}),
        row("frmcompany", {menu()}),
        row("frmcreditentry", {menu()}),
        row("frmCityCollection", {menu()}),
        row("frmCityGuestModify", {menu()}),
        row("frmAccountsReport", {menu()}),
        row("frmAccounts_Report", {menu()}),
        row("frmEmpEntry", {menu()}),
        row("frmCurrencyEntry", {menu()}),
        row("frmRecapPara", {menu()}),
        row("frmRevenueFNB", {menu(), from("frmRecapPara")},
            "the recap window's F&B button hands it over past the Admin Report menu's item"),
        row("frmRevenueReport", {from("frmRecapPara")}),
        row("frmHotelHeader", {menu(), from("frmSiteSettings")}),
        row("frmGroupGuestList", {menu()}),
        row("frmGuestLedger", {menu()}),
        row("frmItemWise", {menu()}),
        row("frmFrontOfficeNew", {menu()}),
        row("frmMonthlySales", {menu()}),
        row("frmdglrep", {menu()}),
        row("frmmis", {menu()}),
        row("frmSalesReport", {menu()}),
        row("frmCurrencyReport", {menu()}),
        row("frmUserReport", {menu()}),
        row("frmUserReportSP", {menu()}),
        row("frmGuestList", {menu()}),
        row("frmparameter", {menu()}),
        row("frmFunRepPara", {menu()}),
        row("frmNightAudit", {menu()}),
        // The laundry's and the gift shop's report windows open it with their
        // "Laundry/Minibar Bill Update", the restaurant outlets' report windows
        // with their "&Re Bill Posting"; the SPA's report window has no such button.
        row("frmPassword",
            {menu(), from("frmHKreport"), from("frmGFReport"), from("frmRestReport"), from("frmRestReportB"),
             from("frmRestReportK"), from("frmRestReportR"), from("frmRestReportS")},
            "the access words it takes open the Admin item and the restaurant's and housekeeping's rebills "
            "past their rights, as the password prompt always has"),
        row("frmDaylongMain", {menu()}),

        // Windows of the administrator's window alone.
        hubOnly("frmroomentry"),
        hubOnly("frmtaka"),
        hubOnly("frmBackupDatabase"),
        hubOnly("frmDeleteAllData"),
        hubOnly("frmFrontRebill"),
        // The duplicate bill's "&Rebill Posting" shows it on the duplicate
        // bill's right; the hub's entry takes the hub's.
        row("frmFunReBill", {from("frmFunBillPrintDup")}),
        hubOnly("frmSiteSettings"),
        hubOnly("frmMarketingReport"),
        hubOnly("frmfrontoffice"),
        hubOnly("frmTestPesk"),
        row("frmServiceUpdateGuest", {from("frmservice")},
            "Service Entry's button hands it over past the administrator's \"ServiceModify\" option; its "
            "access words guard the search and the changes"),

        // Windows that a window opens, on that window's right.
        row("frmroomtype", {from("frmroomentry")}),
        row("frmadsearch", {from("frmhotel1")}),
        row("frmadvpayment", {from("frmhotel1")}),
        row("frmGroupFolio", {from("frmhotel1")}),
        row("frmadvreport", {from("frmhotel1")}),
        row("frmadvancelist", {from("frmhotel1")}),
        row("frmrlistRes", {from("frmhotel1")}),
        row("frmregsearch", {from("frmhotel1"), from("frmhotel2")}),
        row("frmreglist", {from("frmhotel2")}),
        row("frmAdbooking", {from("frmhotel2")}),
        row("frmAdbookingNoShow", {from("frmhotel2")}),
        row("frmRoomChange", {from("frmhotel2")}),
        row("frmhotel3", {from("frmhotel2")}),
        row("frmhService", {from("frmhotel2")}),
        row("frmrlist", {from("frmhotel2")}),
        row("frmRoomList", {from("frmhotel3")}),
        row("frmAddsubroom", {from("frmInHouseGroupEdit")}),
        row("frmRoomListAdditional", {from("frmInHouseGroupEdit")}),
        row("frmSearchGroupRoom", {from("frmInHouseGroupEdit")}),
        row("frmMembership", {from("frmGuestProfile")}),
        row("frmServiceSplit", {from("frmservice")}),
        row("frmHoldBillReceive", {from("frmservice")}),
        row("frmGroupCheckout", {from("frmservice")}),
        row("frmAdjustment", {from("frmHoldBillReceive")}),
        row("frmfuplicate", {from("frmServiceSplit"), from("frmservice")}),
        row("frmVoid", {from("frmServiceSplit")}),
        // The outlets' report windows join it from their descriptions
        // (addOutletRows); the SPA's report window has no "&Money Receipt".
        row("frmMoneyReceipt",
            {from("frmservice"), from("frmFunBillPrint"), from("frmFunBillPrintDup"), from("frmHKreport"),
             from("frmGFReport")}),
        row("frmDaylongReport", {from("frmDaylongMain")}),
        row("frmDeleteAccLedger2", {from("frmCityGuestModify")}),
        row("frmFrontRebillBack", {from("frmCityGuestModify")}),
        row("frmServiceUpdateNew", {from("frmCityGuestModify")}),
        row("frmDueCardList", {from("frmCityCollection")}),
        row("frmSalesMATKReport", {from("frmSalesMAct")}),
        row("frmrlistExchange", {from("frmCurrencyToday"), from("frmForeignCurrency")}),
        row("frmadvpayhall", {from("frmfunction")}),
        row("frmfunshift", {from("frmfunction")}),
        row("frmFunSearch", {from("frmfunction")}),
        row("frmadvpayhallReg", {from("frmfunmaster")}),
        row("frmfunlist", {from("frmfunmaster")}),
        row("frmfunregsshift", {from("frmfunmaster")}),
        row("frmFunDel", {from("frmFunBillReceive")}),
        row("frmGuestInfoSearch", {from("frmGuestInfo")}),
        row("frmSearchGuest", {from("frmGuestInfo")}),

        // The desks on their own tables: the order window behind the menu's.
        row("frmHKOrderTake", {menu()}),
        row("frmHLDOrder", {from("frmHKOrderTake")}),
        row("frmHKMenu", {menu()}),
        row("frmHKreport", {menu()}),
        row("frmGFOrder", {menu()}),
        row("frmGFMenu", {menu()}),
        row("frmGFReport", {menu()}),
        row("frmSPAOrder", {menu()}),
        row("frmSPAMenu", {menu()}),
        row("frmSPAreport", {menu()}),
        ownCheck("frmHKBillUpdate", "asks for the \"HKRebill\" option or the housekeeping rebill's access word"),
        administratorOnly("frmGiftShopRebill",
                          "its one opener, the hub's \"Giftshop Rebill\" entry, asks no right and lies beyond the "
                          "Admin page's edge"),
        ownCheck("frmSPARebill", "asks for the SPA's rebill option or the rebill access word"),

        // Nothing opens these.
        unreached("fmrGroupGuestList"),
        unreached("frmbirthday"),
        unreached("frmCompanyEntry"),
        unreached("frmDeleteAccLedger"),
        unreached("frmForeignCurrency"),
        unreached("frmFunControl"),
        unreached("frmGuestInfo"),
        // The walk-in group sheet: the check-in save reads it hidden; nothing shows it.
        unreached("frmgrouproom"),
        unreached("frmMessage"),
        unreached("frmroominfo"),
        unreached("frmRRCategorization"),
        unreached("frmrlistResSub"),
    };
}

// The outlets' windows, from their descriptions: the order, menu, buffet and
// report windows are the menus'; the table change, the bill splits, the
// table booking (its advance money) and its picker take the order window's
// right, whichever window opens them (the report window's "Advance" too);
// the booking report and the money receipt search take the report window's.
// The rebill checks itself.
void addOutletRows(QVector<WindowRight>& rows)
{
    // Joins a grant to the window's row, or appends a row when there is none yet. The note goes in
    // with a new row only; a window that is already listed keeps the note it has.
    auto add = [&](const QString& window, const Grant& g, const char* note = "") {
        // An empty name in a description adds nothing; without this test it would become a row
        // with no window name.
        if (window.isEmpty())
            return;
        for (WindowRight& r : rows)
            if (r.window.compare(window, Qt::CaseInsensitive) == 0) {
                bool known = false;
                // Kind and name must both match for a grant to count as known. When two outlets
                // share a window, the second menu grant is dropped, while OpenedFrom grants from
                // two different order windows both stay.
                for (const Grant& have : r.grants)
                    known = known || (have.kind == g.kind && have.name.compare(g.name, Qt::CaseInsensitive) == 0);
                if (!known)
                    r.grants << g;
                return;
            }
        // Reached when no row matched. It stands after the loop because growing the vector inside
        // it would invalidate the loop's iterators and the reference r.
        rows.push_back({window, {g}, QString::fromUtf8(note)});
    };
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        // The windows below that follow the order window refer to it by this name, so the right to
        // take orders reaches them without a menu grant of their own.
        const QString order = o.orders.window;
        add(order, menu());
        // The parts of a description from here on are optional. Each is tested before
        // outlets::required reads it, so an outlet without tables or bookings, say, adds no rows
        // for them.
        if (o.catalogue)
            add(outlets::required(o.catalogue).window, menu());
        if (o.buffets)
            add(outlets::required(o.buffets).window, menu());
        if (o.tables) {
            add(outlets::required(o.tables).changeWindow, from(order));
            add(outlets::required(o.tables).splitWindow, from(order));
            add(outlets::required(o.tables).orderSplitWindow, from(order));
        }
        if (o.bookings) {
            add(outlets::required(o.bookings).window, from(order));
            add(outlets::required(o.bookings).pickerWindow, from(order));
        }
        if (o.reports) {
            add(outlets::required(o.reports).window, menu());
            // An outlet that hides this button gets no grant from its report window. For the
            // others the report window joins the frmMoneyReceipt row, which fixedRows already
            // fills with five openers.
            if (!outlets::required(o.reports).hiddenButtons.contains(QStringLiteral("cmdMoneyReceipt")))
                add(QStringLiteral("frmMoneyReceipt"), from(outlets::required(o.reports).window));
            add(outlets::required(o.reports).advanceWindow, from(order));
            // The booking report needs both parts, a report window to open it from and bookings to
            // report on. fixedRows has no row for it, so the first grant creates one and later
            // outlets add their own report windows to it.
            if (o.bookings)
                add(QStringLiteral("frmRestAdvanceReport"), from(outlets::required(o.reports).window));
        }
        // The right to the order or report window is no help here, as OwnCheck leaves the decision
        // to the rebill window. Outlets that share one rebill window end up with a single grant,
        // since kind and empty name are equal.
        if (o.rebill)
            add(outlets::required(o.rebill).window, {Kind::OwnCheck, {}},
                "asks for the outlet's rebill option or the restaurant rebill's access word");
    }
}

// What the administrator's window opens, on its own rights: each entry and
// report option joins the row of the window it opens.
void addHubGrants(QVector<WindowRight>& rows)
{
    // Unlike the lambda in addOutletRows, this one appends no row and looks for no duplicates. A
    // hub window without a row is passed over silently, so a new one first needs its row in
    // fixedRows or from an outlet.
    auto add = [&](const QString& window, const Grant& g) {
        for (WindowRight& r : rows)
            if (r.window.compare(window, Qt::CaseInsensitive) == 0) {
                // The hub's grant stands beside those already there and replaces none:
                // frmFunReBill keeps its way in from the duplicate bill.
                r.grants << g;
                return;
            }
    };
    // Headings and entries that name no window are left out, as there is no row for their grant to
    // join.
    for (const admin::hub::Entry& e : admin::hub::entries())
        if (!e.heading && !e.window.isEmpty())
            add(e.window, {Kind::HubEntry, e.control});
    for (const admin::hub::ReportOption& o : admin::hub::reportOptions())
        if (!o.window.isEmpty())
            add(o.window, {Kind::HubReport, o.control});
}

QVector<WindowRight> buildRows()
{
    // The hubOnly rows have no grant at all at this point. They get theirs from addHubGrants,
    // which runs last so that it also finds the rows appended for the outlets.
    QVector<WindowRight> rows = fixedRows();
    addOutletRows(rows);
    addHubGrants(rows);
    return rows;
}

}  // namespace

// The reference is to the static table, and windowRightOf hands out pointers into it. A rebuild
// assigns a new vector, so a pointer to a row must not be kept across a change in the number of
// outlets.
const QVector<WindowRight>& windowRights()
{
    // Built again when an outlet joins the descriptions (a test's outlet).
    static QVector<WindowRight> rows;
    // No list has the size -1, so the first call builds the table even when there are no outlets.
    static qsizetype outletCount = -1;
    // The number of outlets alone decides, so the table follows an outlet added or removed, not a
    // description edited in place.
    if (outletCount != outlets::outletDescriptions().size()) {
        rows = buildRows();
        // Set after the build, so that an exception in buildRows leaves the old count and the next
        // call tries again.
        outletCount = outlets::outletDescriptions().size();
    }
    return rows;
}

const WindowRight* windowRightOf(const QString& window)
{
    // Goes through windowRights so that the table is built or renewed before the search.
    for (const WindowRight& r : windowRights())
        if (r.window.compare(window, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QString windowOfCommand(const QString& command)
{
    if (command.isEmpty())
        return {};
    // Without the leading @ the command is itself the window's name. It is passed back as it came,
    // with no check that such a window has a row.
    if (!command.startsWith(QLatin1Char('@')))
        return command;
    // Cuts the @ and keeps what stands before the first colon: "@guestlist:FrameAdvance" becomes
    // "guestlist:FrameAdvance" and then "guestlist". A command without a colon is a verb as a
    // whole.
    const QString verb = command.mid(1).section(QLatin1Char(':'), 0, 0);
    if (verb == QLatin1String("guestlist"))
        return QStringLiteral("frmGuestList");
    // Both verbs need their own test, because the comparison is with the whole verb and a hyphen
    // does not end it.
    if (verb == QLatin1String("daterange") || verb == QLatin1String("daterange-keep"))
        return QStringLiteral("frmparameter");
    if (verb == QLatin1String("banquet"))
        return QStringLiteral("frmFunRepPara");
    if (verb == QLatin1String("reportcentre"))
        return QStringLiteral("frmNightAudit");
    if (verb == QLatin1String("adminpassword"))
        return QStringLiteral("frmPassword");
    // An unknown verb ends here, so a new @ command that opens a registered window needs its own
    // test above.
    return {};
}

}  // namespace hotel::shell
