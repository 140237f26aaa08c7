#include "reportdeskschema.h"

#include "core/moneysql.h"
#include "core/schema.h"

namespace hotel::reportdesk {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }

// The collection reports, the food and beverage summary, the booking revenue
// and the company productivity.
std::vector<Step> collectionAndProductivity()
{
    // The food and beverage summary of the last run on each workstation: one
    // row per outlet head, fldId the order.
    Table fnb = workTable(QStringLiteral("tblFNBAlloutlet"),
                          {i("fldId"), t("fldOutlet", 50), i("fldCover"), m("fldFood"), m("fldBev"), m("fldTotal"),
                           m("fldDis"), m("fldDisAftTot"), m("fldTips"), m("fldSer"), m("fldVat"), m("fldGross")});

    // The card accounts whose charges and bank commission the full daily
    // collection report shows, group by group: the hotel's acquiring banks,
    // kept as installation settings. fldFormula names the group's three
    // formulas (charges; + "Cms" the commission; + "Net" the net).
    Table cardGroups = table(QStringLiteral("tblCardCommissionGroup"),
                             {notNull(i("fldGroup")), notNull(t("fldAccount", 150)), t("fldFormula", 50)},
                             {QStringLiteral("fldGroup"), QStringLiteral("fldAccount")});
    std::vector<Params> groups;
    const struct {
        int group;
        const char* account;
        const char* formula;
    } defaults[] = {
        {1, "MASTER CREDIT CARD (CBL)", "for1VisaMasterCity"}, {1, "VISA CREDIT CARD (CBL)", "for1VisaMasterCity"},
        {2, "MASTER CREDIT CARD (DBBL)", "for1VisaMasterDBBL"}, {2, "VISA CREDIT CARD (DBBL)", "for1VisaMasterDBBL"},
        {3, "MASTER CREDIT CARD (PRB)", "for1VisaMasterPrime"}, {3, "VISA CREDIT CARD (PRB)", "for1VisaMasterPrime"},
        {4, "AMEX CREDIT CARD (CBL)", "for2AmexCity"},           {5, "JCB CREDIT CARD (PRB)", "for3JcbPrime"},
    };
    for (const auto& g : defaults)
        groups.push_back({g.group, QString::fromLatin1(g.account), QString::fromLatin1(g.formula)});

    return {
        fnb,
        cardGroups,
        Step::rows(QStringLiteral("INSERT INTO tblCardCommissionGroup(fldGroup, fldAccount, fldFormula) VALUES(?, ?, ?)"),
                   std::move(groups)),
        // The currencies changed over each workstation's ParaDate period: the
        // three lines of every slip, summed per currency.
        "CREATE VIEW vwForegnExchangeSummary AS "
        "SELECT p.fldWorkstation, e.Currency, SUM(e.ForeignAmount) AS ForeignAmount, SUM(e.Taka) AS Taka, COUNT(*) AS Slips "
        "FROM (SELECT Date, CurName1 AS Currency, COALESCE(Foreign1, 0) AS ForeignAmount, COALESCE(BanglaTaka1, 0) AS Taka "
        "FROM CurrencyEntry WHERE COALESCE(CurName1, '') <> '' "
        "UNION ALL SELECT Date, CurName2, COALESCE(Foreign2, 0), COALESCE(BanglaTaka2, 0) FROM CurrencyEntry "
        "WHERE COALESCE(CurName2, '') <> '' "
        "UNION ALL SELECT Date, CurName3, COALESCE(Foreign3, 0), COALESCE(BanglaTaka3, 0) FROM CurrencyEntry "
        "WHERE COALESCE(CurName3, '') <> '') e "
        "JOIN ParaDate p ON e.Date >= p.Fdate AND e.Date <= p.Ldate "
        "GROUP BY p.fldWorkstation, e.Currency",
        // The active reserved rooms with their revenue as booked: the nights
        // from arrival to departure at the room's rate. The report's own date
        // is bound by its selection.
        Step([](const Dialect& d) -> QString {
            const QString nights = d.backend() == Backend::SQLite
                ? QStringLiteral("CAST(julianday(Departure_Date) - julianday(Arrival_Date) AS INTEGER)")
                : QStringLiteral("(Departure_Date - Arrival_Date)");
            return QStringLiteral(
                       "CREATE VIEW vwMasterReseRev AS "
                       "SELECT Regno, RegProof, GuestTitle, First_name, Last_name, Compay_Name, Nationality, RoomType, "
                       "roomno, person, Arrival_Date, Departure_Date, %1 AS Nights, COALESCE(rate, 0) AS rate, "
                       "COALESCE(rate, 0) * %1 AS Revenue, ar FROM reseSub WHERE fldCondition = 'Y'")
                .arg(nights);
        }),
        // The revenue (rent) and room nights of each company from the stays
        // of the closed days: from FirstDate to SecondDate (MTD) and from
        // ThirdDate, 1 January, to SecondDate (YTD) of each workstation's
        // ParaDate4; stays without a company are no company's.
        "CREATE VIEW vwCompanyProductivityNew AS "
        "SELECT p.fldWorkstation, m.nameco AS Company, "
        "COALESCE(SUM(CASE WHEN m.SDATE >= p.FirstDate THEN m.taka ELSE 0 END), 0) AS AmountMTD, "
        "SUM(CASE WHEN m.SDATE >= p.FirstDate THEN 1 ELSE 0 END) AS NightMTD, "
        "COALESCE(SUM(CASE WHEN m.SDATE >= p.ThirdDate THEN m.taka ELSE 0 END), 0) AS AmountYTD, "
        "SUM(CASE WHEN m.SDATE >= p.ThirdDate THEN 1 ELSE 0 END) AS NightYTD "
        "FROM PreviusMaster m JOIN ParaDate4 p ON m.SDATE <= p.SecondDate "
        "AND (m.SDATE >= p.ThirdDate OR m.SDATE >= p.FirstDate) "
        "WHERE COALESCE(m.nameco, '') <> '' GROUP BY p.fldWorkstation, m.nameco",
    };
}

// From the sixth version the booked revenue, the rate times the nights, is
// worked in whole millionths: on SQLite the product of a REAL lost the
// poisa of large amounts, where PostgreSQL's NUMERIC is exact.
QString exactReservedRevenueSelect(const Dialect& d)
{
    const QString nights = d.backend() == Backend::SQLite
        ? QStringLiteral("CAST(julianday(Departure_Date) - julianday(Arrival_Date) AS INTEGER)")
        : QStringLiteral("(Departure_Date - Arrival_Date)");
    return QStringLiteral("SELECT Regno, RegProof, GuestTitle, First_name, Last_name, Compay_Name, Nationality, RoomType, "
                          "roomno, person, Arrival_Date, Departure_Date, %1 AS Nights, COALESCE(rate, 0) AS rate, "
                          "%2 AS Revenue, ar FROM reseSub WHERE fldCondition = 'Y'")
        .arg(nights, moneysql::amountSql(moneysql::mulDivSql(d, d.millionthsSql(QStringLiteral("rate")), nights,
                                                             QStringLiteral("1"), 1)));
}

}  // namespace

void registerReportDeskSchema()
{
    // The item-wise revenue of the front office, rebuilt by each print; one
    // set of rows per workstation. roomno and BillNo hold folio values and
    // the booking numbers of the advances alike, so they are text.
    Table itemWise = workTable(
        QStringLiteral("itemwisereport"),
        {schema::date(QStringLiteral("date")), text(QStringLiteral("roomno"), 20), text(QStringLiteral("Sname"), 200),
         money(QStringLiteral("amount")), money(QStringLiteral("credit")), money(QStringLiteral("SCharge")),
         money(QStringLiteral("tax")), money(QStringLiteral("total")), text(QStringLiteral("postedby"), 20),
         text(QStringLiteral("time"), 20), text(QStringLiteral("scode"), 5), text(QStringLiteral("BillNo"), 20),
         integer(QStringLiteral("Rst")), integer(QStringLiteral("sl"))});

    // The room-revenue lines of the folio ledger: room rent, no-show charge
    // and extra bed, nothing voided.
    const char* peskRoom =
        "CREATE VIEW vwPeskRoom AS SELECT itemid, date, roomno, billno, name, Sname, ammount, service, tax, scode, "
        "userid, time FROM s1 WHERE scode IN ('SR001', 'SN001', 'SM003') AND Bfast <> 'Y'";

    // One row per reserved room, as the booking stores it.
    const char* multiReservation = "CREATE VIEW vwMultiReservition AS SELECT * FROM reseSub";

    // The room revenue counts the period's half-day charges: by their name
    // first, they are found among the period's lines without reading the
    // rest of its room lines a second time.
    const char* halfDays = "CREATE INDEX IF NOT EXISTS ix_s1_sname_date ON s1 (Sname, date)";

    registerModule(Module{QStringLiteral("reportdesk"),
                          {Version{1, {itemWise}}, Version{2, {peskRoom}}, Version{3, {multiReservation}},
                           Version{4, collectionAndProductivity()}, Version{5, {halfDays}},
                           Version{6, replaceView(QStringLiteral("vwMasterReseRev"), exactReservedRevenueSelect)}}});
}

}  // namespace hotel::reportdesk
