/*
 * Holds two fixed tables, the clickable entries and the report options of the administrator's
 * window, and turns one chosen item into a Launch that says what to open and with which values.
 * Small builder functions fill the tables, which are made at first use and not changed afterwards,
 * so pointers from findEntry and findOption stay valid. launchEntry copies an entry's data without
 * asking for a right, while launchOption decides by the user's level. Nothing here opens a window
 * or writes a program-wide selector; that is left to whoever receives the Launch.
 */
#include "hub.h"

#include "core/helpers.h"

namespace hotel::admin::hub {

namespace {

// Hiding the other choices matters as much as showing the one: the target is told about each name
// passed in, so what an earlier opener left visible does not remain. The shown option is also
// ticked, in a list of one name.
QVariantMap shownAndTicked(const QString& shown, const QStringList& hidden)
{
    QVariantMap visible;
    visible.insert(shown, true);
    for (const QString& h : hidden)
        visible.insert(h, false);
    return {{how::visible, visible}, {how::ticked, QStringList{shown}}};
}

// The recap window with one recap choice shown and no password asked.
QVariantMap recap(const QString& shown, const QStringList& hidden)
{
    // Unlike shownAndTicked this sends no tick, only visibility. For Today's Recap the map is
    // Option4 true, and Option1, Option5, txtPW and lblPW false.
    QVariantMap visible{{QStringLiteral("txtPW"), false}, {QStringLiteral("lblPW"), false}, {shown, true}};
    for (const QString& h : hidden)
        visible.insert(h, false);
    return {{how::visible, visible}};
}

// Control and window stay empty. The heading flag is what findEntry skips and what makes
// launchEntry return an empty Launch.
Entry heading(Section s, const char* caption)
{
    Entry e;
    e.caption = QString::fromUtf8(caption);
    e.section = s;
    e.heading = true;
    return e;
}

// The common base that dateRange and admin build upon. Captions are read as UTF-8 because one of
// them holds a typographic apostrophe; control and window names are plain ASCII, for which Latin-1
// is enough.
Entry opener(Section s, const char* control, const char* caption, const char* window, QVariantMap how = {})
{
    Entry e;
    e.control = QString::fromLatin1(control);
    e.caption = QString::fromUtf8(caption);
    e.section = s;
    e.window = QString::fromLatin1(window);
    e.how = std::move(how);
    return e;
}

// A Front Office entry of the date-range launcher: its report number and
// what becomes of its to-date picker (enabled, disabled, or left as it is).
enum class Date2 { Enabled, Disabled, Unchanged };
// The window name must stay equal to kDateRangeLauncher: launchEntry compares against that
// constant to decide whether to set paramCaller.
Entry dateRange(const char* control, const char* caption, qint16 report, Date2 date2)
{
    QVariantMap h;
    // Unchanged leaves the key out altogether, which is not the same as false. No Show List sends
    // enableDate2 false, while Expected Departure List sends nothing about the picker.
    if (date2 != Date2::Unchanged)
        h.insert(how::enableDate2, date2 == Date2::Enabled);
    Entry e = opener(Section::FrontOffice, control, caption, "frmparameter", h);
    e.paramReportNo = report;
    return e;
}

// An empty `right` marks an entry that depends on no option, and `seen` false one placed beyond
// the page's edge. Both are only recorded here; launchEntry does not look at them.
Entry admin(const char* control, const char* caption, const char* window, const char* right, bool seen = true)
{
    Entry e = opener(Section::Admin, control, caption, window);
    e.right = QString::fromLatin1(right);
    e.seen = seen;
    return e;
}

// The order of the list is the order on the window. Control names have to stay unique among the
// entries that are not headings, because findEntry returns the first match and a later namesake
// could not be reached.
QVector<Entry> buildEntries()
{
    const Section fo = Section::FrontOffice;
    const QStringList ledgerOptions = {QStringLiteral("OptionAllGuestLedger"), QStringLiteral("OptionCompanyWise"),
                                       QStringLiteral("OptRevenueWise")};
    // takeAt removes the chosen name from the copied list and returns it, so what remains is what
    // to hide. Index 1 shows and ticks OptionCompanyWise and hides OptionAllGuestLedger and
    // OptRevenueWise. The index must lie between 0 and 2.
    auto ledger = [&](const char* control, const char* caption, int shown) {
        QStringList hidden = ledgerOptions;
        const QString s = hidden.takeAt(shown);
        return opener(fo, control, caption, "frmGuestLedger", shownAndTicked(s, hidden));
    };
    // Some report numbers stand in buildOptions too, such as 7 for item wise and 8 for room wise
    // revenue, so a change to one of them concerns both tables.
    QVector<Entry> v = {
        // Front Office: lies beyond the chooser's edge, so never opened; its
        // entries keep their actions all the same.
        heading(fo, "a.  Date Wise"),
        dateRange("lblAdvanceBookingList", "i. Advance Booking List", 10, Date2::Enabled),
        dateRange("lblCancelBookingList", "ii. Cancel Booking List", 14, Date2::Enabled),
        dateRange("lblNoShowList", "iii. No Show List", 4, Date2::Disabled),
        dateRange("lblCheckInList", "iv. Check In List", 2, Date2::Enabled),
        dateRange("lblPickUpList", "v. Pick Up List", 6, Date2::Enabled),
        dateRange("lblCheckoutList", "vi. Check Out List", 3, Date2::Enabled),
        dateRange("lblDropList", "vii. Drop List", 9, Date2::Enabled),
        dateRange("lblExpectedDepartureList", "viii. Expected Departure List", 5, Date2::Unchanged),
        heading(fo, "b.  Guest Ledger"),
        ledger("lblGLAll", "i. All", 0),
        ledger("lblCompanywise", "ii. Company Wise", 1),
        ledger("lblRevenuewise", "iii. Revenue Wise (High Balance) Report", 2),
        dateRange("Label9", "c. Front Office Item Wise Revenue", 7, Date2::Unchanged),
        dateRange("lblFrontOfficeRoomWiseRevenue", "d. Front Office Room Wise Revenue", 8, Date2::Enabled),
        dateRange("lblRoomRevenue", "e. Room Revenue", 16, Date2::Enabled),
        // The collection window keeps whatever collection mode it was last given.
        opener(fo, "lblFrontOfficeCollection", "f. Front Office Collection", "frmfrontoffice"),
        opener(fo, "lblTodaysRecap", "h. Today’s Recap", "frmRecapPara",
               recap(QStringLiteral("Option4"), {QStringLiteral("Option1"), QStringLiteral("Option5")})),
        opener(fo, "lblMonthtodateRecap", "i. Month to Date Recap", "frmRecapPara",
               recap(QStringLiteral("Option1"), {QStringLiteral("Option4"), QStringLiteral("Option5")})),
        opener(fo, "lblYearToDateRecap", "j. Year to Date Recap ", "frmRecapPara",
               recap(QStringLiteral("Option5"), {QStringLiteral("Option1"), QStringLiteral("Option4")})),
        opener(fo, "lblGuestLedgerControl", "k. Guest Ledger Control", "frmSalesReport"),
        opener(fo, "lblInHouseGuestSummeryBillRoomWise", "l. In House Guest Summery Bill Room Wise", "frmMonthlySales"),
        heading(fo, "m. Foreign Currency Exchange Report"),
        heading(fo, "i. Date Wise"),
        opener(fo, "lblFCEall", "1. All", "frmCurrencyReport",
               shownAndTicked(QStringLiteral("OptionAll"), {QStringLiteral("OptionConditional")})),
        opener(fo, "lblCurrencyWise", "2. Currency Wise", "frmCurrencyReport",
               shownAndTicked(QStringLiteral("OptionConditional"), {QStringLiteral("OptionAll")})),

        heading(Section::HouseKeeping, "a. With Out Revenue"),
        opener(Section::HouseKeeping, "lblRoomStatusReport", "i. Room Status Report", "frmroomstatusReport"),
        heading(Section::HouseKeeping, "b. With Revenue"),
        opener(Section::HouseKeeping, "lblLaundryMiniBarReport", "ii. Laundry/Mini Bar Report", "frmHKreport"),

        opener(Section::Marketing, "lblCompanyProductivity", "Company Productivity Report", "frmMarketingReport"),
        opener(Section::Marketing, "lblAllSalesReport", "vi. All Sales Report", "frmBusinessReport"),

        // Admin, top to bottom; the last ones lie beyond the page's edge.
        admin("lblRoomEntryEditandUpdate", "Room Entry, Edit and Update", "frmroomentry", "RoomEntry"),
        admin("lblRestaurantMenuEntryEditandUpdate", "Restaurant Menu Entry, Edit and Update", "frmRestMenu",
              "RestaurantMenuEntry"),
        admin("lblCurrencyEntryandUpdateforRoomRent", "Currency Entry, Edit and Update for Exchange",
              "frmCurrencyEntry", "CurrencyEntry"),
        admin("lblCurrencyEntryEditandUpdateforExchange", "Foreign Exchange Entry", "frmCurrencyToday",
              "CurrencyEntryExchange"),
        admin("lblServiceChargeandVATUpdate", "Service Charge, VAT And Doller Update", "frmtaka", "ServiceVatDoller"),
        admin("lblManuallyDataBackup", "Manually Data Backup", "frmBackupDatabase", "ManuallyDataBackup"),
        admin("lblManuallyDataDelete", "Manually Data Delete", "frmDeleteAllData", "ManuallyDataDelete"),
        admin("lblWaiterEntry", "Waiter Entry", "frmEmpEntry", "WaiterEntry"),
        admin("lblRestRebill", "Rebill (Restaurant)", "frmRestRebill", "RestRebill"),
        // The bakery's rebill, now that the bakery is installed: in the page,
        // for whoever holds its option.
        admin("lblRestRebill_B", "Rebill (Bakery)", "frmRestRebillB", "RestRebill1"),
        admin("lblRestRebill_K", "Rebill (Tolvex Bar)", "frmRestRebillK", "RestRebill2"),
        admin("lblHKRebill", "Rebill Housekeeping ", "frmHKBillUpdate", "HKRebill"),
        admin("lblFrontRebill", "Rebill Front Office ", "frmFrontRebill", "FrontRebill"),
        // No option of its own: the rights editor stores "BanquetRebill",
        // which nothing reads.
        admin("lblRestRebill_S", "Rebill Banquet ", "frmFunReBill", ""),
        admin("lblReverseCheckOption", "Reverse Check Option", "", "ReverseCheck"),
        admin("lblServiceModify", "Service Modify", "frmServiceUpdateGuest", "ServiceModify"),
        // The access words, passwords, folders and shown menu items of the
        // installation: whoever may open the Admin section sees it, and its
        // save checks the user's right again.
        opener(Section::Admin, "lblSiteSettings", "Site Settings", "frmSiteSettings"),
        admin("lblHouseKeepingMenuEntryEditandUpdate", "House Keeping Menu Entry, Edit and Update", "frmHKMenu",
              "HKMenuEntry", false),
        admin("lblGiftShopMenuEntryEditandUpdate", "Gift Shop Menu Entry, Edit and Update", "frmGFMenu",
              "GiftShopMenuEntry", false),
        admin("lblRestRebill_R", "Restaurant Rebill (Velmor)", "frmRestRebillR", "RestRebill3", false),
        admin("lblUserReport", "SPA Rebill", "frmSPARebill", "UserReport", false),
        admin("lblDayClose", "Daylong Ostri Resort", "frmDaylongMain", "DayClose", false),
        admin("lblRestRebill_SPA", "Rebill (SPA Service)", "frmSPARebill", "", false),
        admin("lblGiftshopRebill", "Giftshop Rebill", "frmGiftShopRebill", "", false),
    };
    return v;
}

// An empty report name has a meaning of its own: launchOption then opens the window without asking
// for a level and ignores pickers and presets. The defaults describe a visible option that sets no
// dates at level 2.
ReportOption option(const char* control, const char* caption, const char* reportName, const char* window,
                    QStringList pickers = {}, bool preset = false, bool seen = true)
{
    ReportOption o;
    o.control = QString::fromLatin1(control);
    o.caption = QString::fromUtf8(caption);
    o.reportName = QString::fromLatin1(reportName);
    o.window = QString::fromLatin1(window);
    o.pickers = std::move(pickers);
    o.preset = preset;
    o.seen = seen;
    return o;
}

// A report of the date-range launcher: preset dates, its report number, and
// at level 2 the launcher takes its range from its pickers. ("Void Report"
// opens the launcher too, but its report reads the pickers themselves: it
// neither presets them at level 2 nor touches the caller.)
ReportOption launcher(const char* control, const char* caption, const char* reportName, qint16 report)
{
    // With preset on, both levels put the business date into date1 and date2. The difference is
    // that level 1 locks the two pickers, while level 2 leaves them open and also sets the caller.
    ReportOption o = option(control, caption, reportName, "frmparameter",
                            {QStringLiteral("date1"), QStringLiteral("date2")}, true);
    o.paramReportNo = report;
    o.callerByLevel = true;
    return o;
}

// Options that need more than the builder's parameters are made as locals first and then named in
// the returned list, whose order is the one shown.
QVector<ReportOption> buildOptions()
{
    const QStringList outletPickers = {QStringLiteral("txtFdate"), QStringLiteral("txtLdate"), QStringLiteral("dat1")};
    ReportOption revenue = option("OptRevenueStatement", "Revenue Statement", "Revenue Statement", "frmRevenueReport",
                                  {QStringLiteral("DTPdate")});
    // These names address controls of frmRevenueReport, although the same names also stand for
    // options in this table. As preset is off, level 2 opens DTPdate for editing without setting
    // its date.
    revenue.extrasAtLevel = shownAndTicked(QStringLiteral("OptRevenueStatement"),
                                           {QStringLiteral("OptServiceCharge"), QStringLiteral("OptGovtVAT"),
                                            QStringLiteral("OptNightAudit")});
    ReportOption cash = option("OptFrontOfficeCash", "Front Office Collection", "Front Office Cash", "frmfrontoffice",
                               {QStringLiteral("DT1"), QStringLiteral("DT2")}, true);
    // The level itself becomes the mode, so the collection window gets 1 or 2 and stays without a
    // mode at other levels.
    cash.frontCashByLevel = true;
    ReportOption banquet = option("OptBanquetReport", "Banquet", "Banquet", "frmFunRepPara",
                                  {QStringLiteral("DT1"), QStringLiteral("DT2")}, true);
    // The banquet window has a selector of its own, kept apart from paramReportNo, which stays
    // unset for this option.
    banquet.funReportNo = 2;
    ReportOption voidReport = option("OptGovtVAT", "Void Report", "Void Report", "frmparameter",
                                     {QStringLiteral("date1"), QStringLiteral("date2")});
    voidReport.paramReportNo = 22;
    // Shares window and number with the option above but has no report name, so it takes the
    // ungated path in launchOption. The last argument marks it as not seen.
    ReportOption voidUngated = option("OptVoidReport", "Void Report", "", "frmparameter", {}, false, false);
    voidUngated.paramReportNo = 22;

    // The third argument is the name under which the level is looked up and may differ from the
    // caption: Tolvex Bar Reports goes by Restaurant2, Rest (Qird) by Guest Ledger Control.
    // Rewording a caption leaves the rights alone, while changing a report name ties the option to
    // another right.
    return {
        revenue,
        option("OptNightAudit", "Daily/Monthly Sales", "Night Audit", "frmMonthlyDailySales",
               {QStringLiteral("DTPdate"), QStringLiteral("dtpFdate"), QStringLiteral("dtpLdate")}),
        launcher("OptDailyCollection", "Daily Collection", "Daily Collection", 17),
        launcher("OptDailyCollectionAll", "Daily Collection All", "Daily Collection All", 20),
        launcher("OptItemWiseRevenue", "Item Wise Revenue", "Item Wise Revenue", 7),
        launcher("OptRoomWiseRevenue", "Room Wise Revenue", "Room Wise Revenue", 8),
        cash,
        option("OptRestaurantReport", "Restaurant Report", "Restaurant", "frmRestReport", outletPickers, true),
        option("OptionCoffeeShop", "Tolvex Bar Reports", "Restaurant2", "frmRestReportK", outletPickers, true),
        option("OptHousekeepingReport", "Housekeeping", "Housekeeping", "frmHKreport",
               {QStringLiteral("txtFdate"), QStringLiteral("txtLdate")}, true),
        banquet,
        launcher("OptRoomAndFNB", "F && B Revenue Summary", "Room And FNB", 23),
        option("OptForeignExchange", "Foreign Exchange", "Foreign Exchange", "frmCurrencyReport",
               {QStringLiteral("date1st"), QStringLiteral("date2nd")}, true),
        launcher("OptRecapitulation", "Room Wise Revenue As Per Booking", "Recapitulation", 21),
        voidReport,
        option("OptCSVReport", "CSV Report", "", "frmTestPesk"),
        option("OptionCrumbelo", "Rest (Velmor)", "Restaurant3", "frmRestReportR", outletPickers, true, false),
        option("OptionSedra", "Bakery Report", "Restaurant1", "frmRestReportB", outletPickers, true, false),
        option("OptGuestLedgerControl", "Rest (Qird)", "Guest Ledger Control", "frmRestReportS", outletPickers, true,
               false),
        option("OptServiceCharge", "SPA Service", "SPA Service", "frmSPAreport", outletPickers, true, false),
        voidUngated,
        option("OptionSPA", "Reports SPA", "", "frmSPAreport", {}, false, false),
        option("OptionRoomControlChart", "Room Occupency Report", "", "frmcontrol", {}, false, false),
    };
}

}  // namespace

// Built at the first call and kept until the program ends. The table is const, so addresses of its
// elements can be held without copying.
const QVector<Entry>& entries()
{
    static const QVector<Entry> v = buildEntries();
    return v;
}

// Headings have an empty control, so without the test on them a search for an empty name would
// return the first heading. The comparison is case-sensitive, and null means no such entry. The
// pointer leads into the static table and must not be deleted.
const Entry* findEntry(const QString& control)
{
    for (const Entry& e : entries())
        if (!e.heading && e.control == control)
            return &e;
    return nullptr;
}

// No Show List, for instance, gives window frmparameter, enableDate2 false, paramReportNo 4 and
// paramCaller 50. A heading gives a Launch with no window, and so does the reverse check entry,
// whose window is empty in the table.
Launch launchEntry(const Entry& e)
{
    Launch l;
    if (e.heading)
        return l;
    l.window = e.window;
    l.how = e.how;
    l.paramReportNo = e.paramReportNo;
    // Every opener of the date-range launcher says where its range comes
    // from, so that no earlier report option decides it: an entry leaves the
    // pickers free, and the launcher takes the range they show.
    if (e.window == kDateRangeLauncher)
        l.paramCaller = 50;
    return l;
}

const QVector<ReportOption>& reportOptions()
{
    static const QVector<ReportOption> v = buildOptions();
    return v;
}

// Searches by control and not by caption, since two options are both captioned Void Report. Null
// means that no option has this control.
const ReportOption* findOption(const QString& control)
{
    for (const ReportOption& o : reportOptions())
        if (o.control == control)
            return &o;
    return nullptr;
}

// The level stays a double, and launchOption compares it exactly with 0, 1 and 2; a value in
// between would count as neither of the two working levels.
double levelOf(const QString& tag) { return LeadingNumber(tag); }

// Daily Collection shows the rule. At level 0 it is refused. At level 1 date1 and date2 get the
// business date and are disabled, with report number 17 and no caller. At level 2 the dates are
// the same, but the pickers are enabled and the caller is 50.
Launch launchOption(const ReportOption& o, const QString& levelTag, const QDate& businessDate)
{
    Launch l;
    l.window = o.window;
    // This test has to come before the level is read, or an option without a report name would be
    // refused whenever its tag is empty.
    if (o.reportName.isEmpty()) {
        // Not gated: its selector, if any, and the window.
        l.paramReportNo = o.paramReportNo;
        return l;
    }
    const double level = levelOf(levelTag);
    // The window is cleared along with setting the flag, so code that looks only at the window
    // name opens nothing either.
    if (level == 0) {
        l.refused = true;
        l.window.clear();
        return l;
    }
    // For a level that is neither 1 nor 2 the window still opens, but with an empty `how`: its
    // pickers are neither set nor locked from here.
    if (level == 1 || level == 2) {
        QVariantMap dates, enabled;
        for (const QString& p : o.pickers) {
            // Level 1 always sets the date because the user cannot change it. Level 2 does so only
            // for preset options; Night Audit, for example, gets its three pickers enabled and
            // their dates left alone.
            if (level == 1 || o.preset)
                dates.insert(p, businessDate);
            enabled.insert(p, level == 2);
        }
        // Empty maps are left out, so a target finds the key only when there is something to
        // apply. Level 2 without preset is such a case for the dates.
        if (!dates.isEmpty())
            l.how.insert(how::dates, dates);
        if (!enabled.isEmpty())
            l.how.insert(how::enabled, enabled);
        // insert replaces an existing key, so extras named "dates" or "enabled" would overwrite
        // the maps just added. The revenue statement's extras use "visible" and "ticked" and do
        // not collide.
        for (auto it = o.extrasAtLevel.cbegin(); it != o.extrasAtLevel.cend(); ++it)
            l.how.insert(it.key(), it.value());
        // Level 2 lets the launcher take the pickers' range; level 1 leaves
        // the caller as it stands (its pickers hold the business date alone).
        if (o.callerByLevel && level == 2)
            l.paramCaller = 50;
        // Within this branch the level is exactly 1 or 2, so the narrowing to qint16 loses
        // nothing.
        if (o.frontCashByLevel)
            l.frontCashMode = qint16(level);
    }
    // Any level but 0 writes the selector, also one that is neither 1 nor 2.
    l.paramReportNo = o.paramReportNo;
    // Options without a banquet number pass the unset value on, which differs from handing over a
    // zero.
    l.funReportNo = o.funReportNo;
    return l;
}

// Headings and the reverse check entry have no window and are passed over, while the report
// options each name one and need no such test.
QStringList windowsOpened()
{
    QStringList l;
    for (const Entry& e : entries())
        if (!e.window.isEmpty())
            l << e.window;
    for (const ReportOption& o : reportOptions())
        l << o.window;
    // Duplicates are matched with case, so a window must be spelled alike in both tables to appear
    // once, as frmparameter is. Only the sorting ignores case, which puts frmparameter among the
    // names written with capitals.
    l.removeDuplicates();
    l.sort(Qt::CaseInsensitive);
    return l;
}

}  // namespace hotel::admin::hub
