#include "itemwise.h"

#include <QLocale>
#include <QStringList>

namespace hotel::reportdesk {

namespace {

// Food and beverage sales of the order types 1, 2, 4, 5 and 6 in the four
// meal periods, and the buffet.
const char* const kSaleCodes =
    "'SBA05','SLA05','SDA05','SSA05','SBA01','SLA01','SDA01','SSA01','SBA02','SLA02','SDA02','SSA02',"
    "'SBA04','SLA04','SDA04','SSA04','SBA06','SLA06','SDA06','SSA06','SBF01'";
// The outlet sales: the same without the banquet food (order type 5).
const char* const kOutletCodes =
    "'SBA01','SLA01','SDA01','SSA01','SBA02','SLA02','SDA02','SSA02',"
    "'SBA04','SLA04','SDA04','SSA04','SBA06','SLA06','SDA06','SSA06','SBF01'";

// A key and the codes it names; outlet > 0: only outlet sales of that outlet.
struct KeyRule {
    int key;
    const char* codes;  // empty for the outlet rules
    int outlet;
};
// Highest key first: a line that several rules name keeps the highest.
const KeyRule kRules[] = {
    {66, "'NS001'", 0}, {65, "'SP005'", 0}, {64, "'SR003'", 0}, {63, "'SPT05'", 0}, {62, "'SP007'", 0},
    {61, "'SP006'", 0}, {60, "'SP004'", 0}, {54, "'DM002'", 0}, {53, "'SM002'", 0}, {52, "'DDL01'", 0},
    {51, "'SDL01'", 0}, {50, "'DJS12'", 0}, {49, "'JSS12'", 0}, {48, "'DJS11'", 0}, {47, "'JSS11'", 0},
    {46, "'DJS06'", 0}, {45, "'JSS06'", 0}, {44, "'DJS05'", 0}, {43, "'JSS05'", 0}, {42, "'DJC01'", 0},
    {41, "'JSC01'", 0}, {40, "'DJS13'", 0}, {39, "'JSS13'", 0}, {38, "'DJS03'", 0}, {37, "'JSS03'", 0},
    {36, "'DRS05'", 0}, {35, "", 4},        {34, "'DJS04'", 0}, {33, "'JSS04'", 0},
    {32, "'DP001','DP002','DP003'", 0},     {31, "'SP001','SP002','SP003'", 0},
    {30, "'DSW01'", 0}, {29, "'SSW01'", 0}, {28, "'DBC01'", 0}, {27, "'BC001'", 0}, {26, "'DM001'", 0},
    {25, "'SM001'", 0}, {24, "'DL002'", 0}, {23, "'SL002'", 0}, {22, "'DJS01'", 0}, {21, "'JSS01'", 0},
    {20, "'DR002'", 0}, {19, "'SR002'", 0}, {18, "'DC001'", 0}, {17, "'SC001'", 0},
    {16, "'DB007','DCN01'", 0},             {15, "'SB007','SBA06','SLA06','SDA06','SSA06'", 0},
    {14, "'DTA01'", 0}, {13, "", 2},        {12, "'DRS02'", 0}, {10, "'DRS01'", 0}, {9, "", 1},
    {8, "'DS002','DBQ01'", 0},              {7, "'SS002','SBA05','SLA05','SDA05','SSA05'", 0},
    {6, "'DRS04'", 0},  {5, "", 3},         {4, "'DM003'", 0}, {3, "'SM003'", 0},
    {2, "'DR001','DN001'", 0},              {1, "'SR001','SN001'", 0},
};

QStringList codeList(const char* codes)
{
    QStringList out;
    for (const QString& c : QString::fromLatin1(codes).split(QLatin1Char(',')))
        out << c.mid(1, c.size() - 2);
    return out;
}

// The key as an SQL expression over the selected line's code and outlet.
QString keyExpression(const QString& code, const QString& outlet)
{
    QString sql = QStringLiteral("CASE");
    for (const KeyRule& r : kRules) {
        if (r.outlet > 0)
            sql += QStringLiteral(" WHEN %1 = %2 AND %3 IN (%4) THEN %5")
                       .arg(outlet, QString::number(r.outlet), code, QLatin1String(kOutletCodes), QString::number(r.key));
        else
            sql += QStringLiteral(" WHEN %1 IN (%2) THEN %3").arg(code, QLatin1String(r.codes), QString::number(r.key));
    }
    return sql + QStringLiteral(" END");
}

// The house account and the rooms that are no bedrooms, as text.
const char* const kPseudoRooms = "'2000','4000','6000','7000','8000','300','400','500'";

QString itemwiseDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

int itemWiseKey(const QString& scode, int outlet)
{
    const QString code = scode.toUpper();
    for (const KeyRule& r : kRules) {
        if (r.outlet > 0 ? outlet == r.outlet && codeList(kOutletCodes).contains(code) : codeList(r.codes).contains(code))
            return r.key;
    }
    return 0;
}

void rebuildItemWise(Database& db, const QDate& from, const QDate& to)
{
    const QString columns = QStringLiteral(
        "fldWorkstation, date, roomno, Sname, amount, credit, SCharge, tax, total, postedby, time, scode, BillNo, Rst, sl");
    // Room rent on the account numbers, and every line of the house account, stay out.
    const QString s1Rooms =
        QStringLiteral("NOT (UPPER(scode) = 'SR001' AND CAST(roomno AS VARCHAR(20)) IN (%1)) AND COALESCE(roomno, 0) <> 2000")
            .arg(QLatin1String(kPseudoRooms));
    const QString r1Rooms =
        QStringLiteral("NOT (UPPER(scode) = 'SR001' AND billno IN (%1)) AND COALESCE(billno, '') <> '2000'")
            .arg(QLatin1String(kPseudoRooms));
    const QString lines = QStringLiteral(" FROM s1 WHERE date >= ? AND date <= ? AND Bfast <> 'Y' AND ") + s1Rooms;
    const QString key = keyExpression(QStringLiteral("UPPER(scode)"), QStringLiteral("0"));
    const QString outletKey = keyExpression(QStringLiteral("UPPER(scode)"), QStringLiteral("paid_out"));
    const QString room = QStringLiteral("CAST(roomno AS VARCHAR(20))");
    const QString ws = db.workstation();

    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM itemwisereport WHERE fldWorkstation = ?"), {ws});
        // Ordinary lines: not an adjustment, not the receiving half of a
        // transfer, no food and beverage sale, no advance moved to the folio
        // (those come from r1 on the day they were received).
        db.exec(QStringLiteral("INSERT INTO itemwisereport(%1) SELECT CAST(? AS VARCHAR(64)), date, %2, Sname, ammount, credit, service, tax, "
                               "ammount + service + tax, userid, time, scode, CAST(itemid AS VARCHAR(20)), 0, %3")
                        .arg(columns, room, key)
                    + lines
                    + QStringLiteral(" AND UPPER(scode) NOT IN ('N',%1,'CC001','CC002','CC003','CC004','CR001','CA001') "
                                     "AND UPPER(scode) NOT LIKE 'D%'")
                          .arg(QLatin1String(kSaleCodes)),
                {ws, from, to});
        // Food and beverage sales: the outlet's bill number and the outlet.
        db.exec(QStringLiteral("INSERT INTO itemwisereport(%1) SELECT CAST(? AS VARCHAR(64)), date, %2, Sname, ammount, credit, service, tax, "
                               "ammount + service + tax, userid, time, scode, CAST(sel AS VARCHAR(20)), paid_out, %3")
                        .arg(columns, room, outletKey)
                    + lines
                    + QStringLiteral(" AND UPPER(scode) IN (%1) AND UPPER(scode) NOT LIKE 'D%'").arg(QLatin1String(kSaleCodes)),
                {ws, from, to});
        // Adjustments as negative revenue.
        db.exec(QStringLiteral("INSERT INTO itemwisereport(%1) SELECT CAST(? AS VARCHAR(64)), date, %2, Sname, -credit, 0, -service, -tax, "
                               "-(credit + service + tax), userid, time, scode, CAST(itemid AS VARCHAR(20)), 0, %3")
                        .arg(columns, room, key)
                    + lines + QStringLiteral(" AND UPPER(scode) LIKE 'D%'"),
                {ws, from, to});
        // Advances by the day received; those refunded since once more as refunds.
        const QString advances = QStringLiteral(
            "INSERT INTO itemwisereport(fldWorkstation, date, roomno, Sname, amount, credit, SCharge, tax, total, "
            "postedby, time, scode, sl, BillNo) SELECT CAST(? AS VARCHAR(64)), date, billno, %1 || remarks, %2, %3, 0, 0, 0, userid, time, "
            "scode, %4, billno FROM r1 WHERE date >= ? AND date <= ? AND amount > 0 AND %5%6");
        db.exec(advances.arg(QStringLiteral("'MR No.= '"), QStringLiteral("0"), QStringLiteral("amount"),
                             QStringLiteral("80"), r1Rooms, QString()),
                {ws, from, to});
        db.exec(advances.arg(QStringLiteral("'Refund MR No.= '"), QStringLiteral("amount"), QStringLiteral("0"),
                             QStringLiteral("81"), r1Rooms, QStringLiteral(" AND refund = 1")),
                {ws, from, to});
        t.commit();
    });
}

report::ReportRequest itemWiseRequest(Database& db, const QDate& from, const QDate& to)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("itemwisereport.rpt");
    r.selection = QStringLiteral("SELECT * FROM itemwisereport WHERE fldWorkstation = ? ORDER BY date, roomno");
    r.params = {db.workstation()};
    r.windowTitle = QStringLiteral("Report Date From: ") + itemwiseDate(from) + QStringLiteral(" To ") + itemwiseDate(to);
    return r;
}

}  // namespace hotel::reportdesk
