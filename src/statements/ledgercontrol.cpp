#include "ledgercontrol.h"
#include "daysums.h"

#include "workrows.h"
#include "outlets/outlet.h"

#include <map>
#include <memory>
#include <mutex>

namespace hotel::reports {

namespace {

QStringList list(std::initializer_list<const char*> values)
{
    QStringList out;
    for (const char* v : values)
        out << QString::fromLatin1(v);
    return out;
}

// Live folio lines of the codes, whatever their room or folio.
Source folio(QStringList codes, const char* figure = "ammount")
{
    Source s;
    s.relation = QStringLiteral("s1");
    s.figure = QString::fromLatin1(figure);
    s.codes = std::move(codes);
    s.notVoided = true;
    return s;
}

// An outlet's settled bills of the codes (those of every outlet that names
// the main restaurant's posting view unless named), the free pay words left
// out.
Source restaurant(QStringList codes, const QString& view = required(outlets::mainRestaurant().reports).postingView)
{
    Source s;
    s.relation = view;
    s.figure = QStringLiteral("ammount");
    s.codes = std::move(codes);
    s.payWords = true;
    return s;
}

// The main restaurant's settled bills of the codes not transferred to a
// room (those are folio lines): their amount alone. The other outlets'
// banquet and conference bills count through their folio lines alone.
std::vector<Source> bills(const QStringList& codes)
{
    Source s;
    s.relation = outlets::mainRestaurant().bills.settledTable;
    s.figure = QStringLiteral("amount");
    s.serviceColumn = s.taxColumn = QStringLiteral("0");
    s.codes = codes;
    s.payWords = true;
    s.payColumn = QStringLiteral("paymode");
    s.payWordsAlso = list({"Room Transfer"});
    return {std::move(s)};
}

std::vector<Source> operator+(std::vector<Source> a, const std::vector<Source>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Registered function items of the types (and hall), complimentary and
// void bills left out.
Source items(QStringList types, const char* hall = "")
{
    Source s;
    s.relation = QStringLiteral("tblfun_dtl_dtl");
    s.figure = QStringLiteral("amount");
    s.itemTypes = std::move(types);
    s.hall = QString::fromLatin1(hall);
    s.settledAsPaid = true;
    return s;
}

// A relation with an amount and no service charge or VAT.
Source amountOnly(const QString& relation, const char* figure)
{
    Source s;
    s.relation = relation;
    s.figure = QString::fromLatin1(figure);
    s.serviceColumn = s.taxColumn = QStringLiteral("0");
    return s;
}

Head head(int flug, const char* name, std::vector<Source> sources, Sign sign = Sign::AsSummed)
{
    return Head{double(flug), 0, QString::fromLatin1(name), sign, Cover::None, std::move(sources)};
}

HeadTable sheetHeads()
{
    const QStringList food = list({"FOOD", "BEVERAGE"});
    Source misc = folio(list({"SM002"}));
    misc.textNotLike = QStringLiteral("%TIPS%");
    return {
        head(1, "Room Revenue", {folio(list({"SR001", "SN001", "SM003"}))}),
        head(2, "Restaurant", {restaurant(list({"SBA01", "SLA01", "SDA01", "SSA01", "SBF01"}))}),
        head(3, "Fribo Bar", {restaurant(list({"SBA02", "SLA02", "SDA02", "SSA02"}))}),
        head(4, "Takeaway", {restaurant(list({"SBA04", "SLA04", "SDA04", "SSA04"}))}),
        head(5, "Mini Fridge", {folio(list({"SM001"}))}),
        head(6, "Beverage", {folio(list({"JSS05"}))}),
        head(7, "Banquet (F & B)",
             std::vector<Source>{folio(list({"SS002", "SBA05", "SLA05", "SDA05", "SSA05", "SF006"}))}
                 + bills(list({"SBA05", "SLA05", "SDA05", "SSA05"})) + std::vector<Source>{items(food, "Ban")}),
        head(8, "Conference (F & B)",
             std::vector<Source>{folio(list({"SB007", "SBA06", "SLA06", "SDA06", "SSA06"}))}
                 + bills(list({"SBA06", "SLA06", "SDA06", "SSA06"})) + std::vector<Source>{items(food, "Con")}),
        head(9, "Telephone", {folio(list({"sp001", "sp002", "sp003"}))}),
        head(10, "Transport", {folio(list({"SR002"}))}),
        head(11, "Equipments", {folio(list({"JSS01"})), items(list({"EQUIPEMENT"}))}),
        head(12, "Laundry", {folio(list({"SL002"}))}),
        head(13, "Banquet Hall", {folio(list({"sc001"})), items(list({"BANQUET HALL"}))}),
        head(14, "Conference Hall", {folio(list({"JSC01"})), items(list({"CONFERENCE HALL"}))}),
        head(15, "Gift Shop", {restaurant({}, QStringLiteral("vwAllSalesGFTips"))}),
        head(16, "Bakery", {restaurant(list({"SBA03", "SLA03", "SDA03", "SSA03"}))}),
        head(17, "Fitness Center", {folio(list({"JSS13"}))}),
        head(18, "SPA", {folio(list({"JSS04"}))}),
        head(19, "Business Center", {folio(list({"BC001"}))}),
        head(20, "Tips", {amountOnly(required(outlets::mainRestaurant().reports).tipsView, "Tips")}),
        head(21, "Miscellaneous", {misc}),
        // Every telephone allowance goes with the local one.
        head(22, "Total Adjustment",
             {folio(list({"DR001", "DM003", "DN001", "DRS01", "DRS02", "DTA01", "DBQ01", "DCN01", "DC001", "DJS05",
                          "DBR01", "DJC01", "DJS01", "DJS05", "DL002", "DP001", "DP002", "DP003", "DJS03", "DJS04",
                          "DJS13", "DBC01", "DR002", "DM002", "DM001"}),
                    "credit")},
             Sign::Negated),
    };
}

constexpr int kSheetHeads = 22;

// The sheet's heads followed by the control figures the same relations
// give, so that one engine run reads each relation once. The heads read the
// installed outlets' bills, so there is one table per set of outlets (a test
// installs one of its own); a table once made is kept, since the figures of
// a run point into it.
const HeadTable& runTable()
{
    static std::mutex guard;
    static std::map<QString, std::unique_ptr<const HeadTable>> made;
    QStringList outletKeys;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        outletKeys << o.id.key;
    std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<const HeadTable>& t = made[outletKeys.join(QLatin1Char('\n'))];
    if (!t) {
        HeadTable all = sheetHeads();
        all.push_back(head(23, "paid out", {folio(list({"SP005"}))}));
        all.push_back(head(24, "refund", {folio(list({"SR003"}))}));
        all.push_back(head(25, "cash", {amountOnly(QStringLiteral("vwDailyCollection"), "cash")}));
        all.push_back(head(26, "company and cheque", {amountOnly(QStringLiteral("vwDailyCollection"), "Com + Cheque")}));
        all.push_back(head(27, "card", {amountOnly(QStringLiteral("vwDailyCollection"), "Card")}));
        t = std::make_unique<const HeadTable>(std::move(all));
    }
    return *t;
}

DayAndMonth amounts(const HeadFigures& f)
{
    return {f.period[0].amount, f.period[1].amount};
}

Row sheetRow(const HeadFigures& f)
{
    const Figures& d = f.period[0];
    const Figures& m = f.period[1];
    return Row{{QStringLiteral("Head"), f.head->name}, {QStringLiteral("TodayAmt"), d.amount.toSql()},
               {QStringLiteral("MtdAmt"), m.amount.toSql()},   {QStringLiteral("Flug"), int(f.head->id)},
               {QStringLiteral("TodaySer"), d.service.toSql()}, {QStringLiteral("TodayVat"), d.tax.toSql()},
               {QStringLiteral("MtdSer"), m.service.toSql()},   {QStringLiteral("MtdVat"), m.tax.toSql()}};
}

}  // namespace

const HeadTable& ledgerControlHeads()
{
    static const HeadTable heads = [] {
        const HeadTable& all = runTable();
        return HeadTable(all.begin(), all.begin() + kSheetHeads);
    }();
    return heads;
}

LedgerControl runLedgerControl(Database& db, const QDate& reportDate)
{
    LedgerControl c;
    c.day = reportDate;
    c.monthFirst = QDate(reportDate.year(), reportDate.month(), 1);
    c.prevMonthLast = c.monthFirst.addDays(-1);
    c.prevDay = reportDate.addDays(-1);
    // The sheet has no year: its third period is the month again, so the
    // relations are read over the month alone.
    const Periods p{reportDate, c.monthFirst, c.monthFirst};

    std::vector<HeadFigures> all;
    replaceWorkRows(db, {QStringLiteral("tblGuestLedgerControl")}, [&] {
        // A month of lines folds into few groups: the program sums them.
        all = computeHeads(db, runTable(), p, {}, SumGroups::InProgram, Table::Kept);
        QVector<Row> rows;
        for (int i = 0; i < kSheetHeads; ++i)
            rows << sheetRow(all[size_t(i)]);
        return std::vector<QVector<Row>>{rows};
    });
    c.heads.assign(all.begin(), all.begin() + kSheetHeads);

    ControlFigures& f = c.figures;
    f.tips = amounts(all[19]);
    f.paidOut = amounts(all[22]);
    f.refund = amounts(all[23]);
    f.cash = amounts(all[24]);
    f.comCheque = amounts(all[25]);
    f.card = amounts(all[26]);
    // Point values, not sums: 0 for a day never closed.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT MAX(CASE WHEN TDate = ? THEN TDate_Balance END) AS dayBefore, "
                       "MAX(CASE WHEN TDate = ? THEN TDate_Balance END) AS monthBefore FROM tblAcc_Report WHERE TDate IN (?, ?)"),
        {c.prevDay, c.prevMonthLast, c.prevDay, c.prevMonthLast});
    f.opening = {rs.moneyAt(0, "dayBefore"), rs.moneyAt(0, "monthBefore")};
    return c;
}

QString ledgerReportTitle(const QDate& reportDate)
{
    return QStringLiteral("Report Date : ") + reportDate.toString(QStringLiteral("dd-MMM-yyyy"));
}

report::ReportRequest ledgerControlRequest(const Database& db, const LedgerControl& c)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGuestLedgrControlSheet.rpt");
    r.windowTitle = QStringLiteral("Guest Ledger Control Report");
    r.formula(QStringLiteral("forTitle"), ledgerReportTitle(c.day));
    const ControlFigures& f = c.figures;
    const std::pair<const char*, const DayAndMonth*> figures[] = {
        {"Opening", &f.opening}, {"Tips", &f.tips}, {"PaidOut", &f.paidOut}, {"Refund", &f.refund},
        {"Cash", &f.cash},       {"Com", &f.comCheque}, {"Card", &f.card},
    };
    for (const auto& [name, v] : figures) {
        r.formula(QStringLiteral("for%1Today").arg(QLatin1String(name)), FormatMoneyGrouped(v->today));
        r.formula(QStringLiteral("for%1Mtd").arg(QLatin1String(name)), FormatMoneyGrouped(v->mtd));
    }
    r.formula(QStringLiteral("forAdjDisToday"), FormatMoneyGrouped(Money()));
    r.formula(QStringLiteral("forAdjDisMtd"), FormatMoneyGrouped(Money()));
    r.selection = QStringLiteral("SELECT * FROM tblGuestLedgerControl WHERE fldWorkstation = ? ORDER BY Flug");
    r.params = {db.workstation()};
    return r;
}

std::vector<GroupSpec> controlSheetGroupSpecs() { return groupSpecsOf(runTable()); }

}  // namespace hotel::reports
