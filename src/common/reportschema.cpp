#include "reportschema.h"

#include "schema.h"

namespace hotel {

using namespace schema;

void registerReportSchema()
{
    // Filled just before a print and read by the print: work tables, one row
    // (or one list) per workstation.
    Table paraDate = workTable(QStringLiteral("ParaDate"), {date(QStringLiteral("Fdate")), date(QStringLiteral("Ldate"))});
    Table paraDate4 = workTable(QStringLiteral("ParaDate4"), {date(QStringLiteral("FirstDate")),
                                                               date(QStringLiteral("SecondDate")),
                                                               date(QStringLiteral("ThirdDate"))});
    Table peskDate = workTable(QStringLiteral("tblPeskDate"),
                               {date(QStringLiteral("FirstDate")), date(QStringLiteral("SecondDate"))});
    Table params = workTable(QStringLiteral("Params"), {date(QStringLiteral("CurrDate")), date(QStringLiteral("FDate"))});
    Table payModes = workTable(QStringLiteral("tblRestPayMode"), {text(QStringLiteral("paymode"), 50)});

    registerModule(Module{QStringLiteral("reports"), {Version{1, {paraDate, paraDate4, peskDate, params, payModes}}}});
}

namespace report {

namespace {

// Replaces this workstation's row of a one-row parameter table.
void writeRow(Database& db, const QString& table, const QStringList& columns, const Params& values)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    Params p = values;
    p << db.workstation();
    const int n = db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")),
                                                                      WorkTable::column() + QStringLiteral(" = ?")),
                          p);
    if (n == 0)
        WorkTable(db, table).insert(columns, values);
}

}  // namespace

void setParaDate(Database& db, const QDate& first, const QDate& last)
{
    writeRow(db, QStringLiteral("ParaDate"), {QStringLiteral("Fdate"), QStringLiteral("Ldate")}, {first, last});
}

void setParaDate4(Database& db, const QDate& first, const QDate& second, const QDate& third)
{
    writeRow(db, QStringLiteral("ParaDate4"),
             {QStringLiteral("FirstDate"), QStringLiteral("SecondDate"), QStringLiteral("ThirdDate")},
             {first, second, third});
}

void setPeskDate(Database& db, const QDate& first, const QDate& second)
{
    writeRow(db, QStringLiteral("tblPeskDate"), {QStringLiteral("FirstDate"), QStringLiteral("SecondDate")},
             {first, second});
}

void setParams(Database& db, const QDate& currDate, const QDate& fDate)
{
    writeRow(db, QStringLiteral("Params"), {QStringLiteral("CurrDate"), QStringLiteral("FDate")}, {currDate, fDate});
}

void setParamsCurrDate(Database& db, const QDate& currDate)
{
    writeRow(db, QStringLiteral("Params"), {QStringLiteral("CurrDate")}, {currDate});
}

void setRestPayModes(Database& db, const QStringList& payModes)
{
    Transaction t(db);
    WorkTable list(db, QStringLiteral("tblRestPayMode"));
    list.clear();
    for (const QString& m : payModes)
        list.insert({QStringLiteral("paymode")}, {m});
    t.commit();
}

QStringList restaurantRevenuePayModes()
{
    return {QStringLiteral("Cash"),        QStringLiteral("Credit Card"),   QStringLiteral("Credit"),
            QStringLiteral("M-Banking"),   QStringLiteral("Bank Cheque"),   QStringLiteral("Room Transfer"),
            QStringLiteral("Multi Payment")};
}

QStringList serviceRevenuePayModes()
{
    return {QStringLiteral("Cash"), QStringLiteral("Credit Card"), QStringLiteral("Credit"),
            QStringLiteral("Room Transfer")};
}

}  // namespace report
}  // namespace hotel
