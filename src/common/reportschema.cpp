/*
 * Declares the database tables that reports read their parameters from, and fills them. The date
 * setters go through writeRow(), which keeps one row per workstation, so stations printing at the
 * same time do not overwrite each other's dates. The payment modes are a list per workstation
 * instead, replaced as a whole. The hotel's header lines are one row shared by all stations, which
 * headerFormulas() turns into named formula values for a template. A launch has to fill its
 * parameters before it prints.
 */
#include "reportschema.h"

#include "schema.h"

namespace hotel {

using namespace schema;

// The work tables are version 1 of the module and tblInstallation comes with version 2, so a
// database still at version 1 lacks the header table; headerFormulas() allows for that.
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

    // The hotel's own header lines every template may print; one row.
    Table installation = table(QStringLiteral("tblInstallation"),
                               {integer(QStringLiteral("fldId")), text(QStringLiteral("fldHotelName"), 100),
                                text(QStringLiteral("fldAddress1"), 150), text(QStringLiteral("fldAddress2"), 150),
                                text(QStringLiteral("fldPhone"), 80), text(QStringLiteral("fldEmail"), 80),
                                text(QStringLiteral("fldWeb"), 80)},
                               {QStringLiteral("fldId")});

    registerModule(Module{QStringLiteral("reports"),
                          {Version{1, {paraDate, paraDate4, peskDate, params, payModes}}, Version{2, {installation}}}});
}

namespace report {

namespace {

// Replaces this workstation's row of a one-row parameter table.
void writeRow(Database& db, const QString& table, const QStringList& columns, const Params& values)
{
    // For ParaDate the statement becomes "UPDATE ParaDate SET Fdate = ?, Ldate = ? WHERE ... = ?".
    // Values are bound by position, so they must stand in the order of the columns. Table and
    // column names go into the SQL text itself and must be fixed names from the code.
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    Params p = values;
    // The workstation comes last to match the question mark in the WHERE part.
    p << db.workstation();
    const int n = db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")),
                                                                      WorkTable::column() + QStringLiteral(" = ?")),
                          p);
    // No row was there to update: this station's first use of the table. The insert takes the
    // original values, which match the columns one to one, without the extra workstation.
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

// Leaves the FDate of an existing row as it was, so a report that reads both dates needs
// setParams().
void setParamsCurrDate(Database& db, const QDate& currDate)
{
    writeRow(db, QStringLiteral("Params"), {QStringLiteral("CurrDate")}, {currDate});
}

void setRestPayModes(Database& db, const QStringList& payModes)
{
    // Clearing and refilling share one transaction, so the old list is not lost without the new
    // one in place. An empty list leaves this workstation with no modes.
    Transaction t(db);
    WorkTable list(db, QStringLiteral("tblRestPayMode"));
    list.clear();
    for (const QString& m : payModes)
        list.insert({QStringLiteral("paymode")}, {m});
    t.commit();
}

// With no row yet, the header comes back with its fields at their defaults. The indexes below
// follow the order of the SELECT list, so both have to change together.
HotelHeader hotelHeader(Database& db)
{
    HotelHeader h;
    RecordSet rs = db.query(QStringLiteral("SELECT fldHotelName, fldAddress1, fldAddress2, fldPhone, fldEmail, fldWeb "
                                           "FROM tblInstallation WHERE fldId = 1"));
    if (rs.isEmpty())
        return h;
    h.name = rs.text(0);
    h.address = rs.text(1);
    h.address2 = rs.text(2);
    h.phone = rs.text(3);
    h.email = rs.text(4);
    h.web = rs.text(5);
    return h;
}

void setHotelHeader(Database& db, const HotelHeader& h)
{
    // One list serves the UPDATE and the INSERT, because both name the columns in the same order
    // and write the id 1 into the SQL text.
    const Params values = {h.name.trimmed(), h.address.trimmed(), h.address2.trimmed(),
                           h.phone.trimmed(), h.email.trimmed(), h.web.trimmed()};
    Transaction t(db);
    const int n = db.exec(QStringLiteral("UPDATE tblInstallation SET fldHotelName = ?, fldAddress1 = ?, fldAddress2 = ?, "
                                         "fldPhone = ?, fldEmail = ?, fldWeb = ? WHERE fldId = 1"),
                          values);
    if (n == 0)
        db.exec(QStringLiteral("INSERT INTO tblInstallation(fldId, fldHotelName, fldAddress1, fldAddress2, fldPhone, "
                               "fldEmail, fldWeb) VALUES(1, ?, ?, ?, ?, ?, ?)"),
                values);
    t.commit();
}

// A missing row still gives all six formulas, with empty values; a database error gives an empty
// list, so the names themselves are then absent.
Formulas headerFormulas(Database& db)
{
    HotelHeader h;
    try {
        h = hotelHeader(db);
    } catch (const DbError&) {
        return {};  // a database not yet brought up to date: the header prints empty
    }
    // These names are what a template has to use to print the header lines.
    return {{QStringLiteral("forHotelName"), h.name},       {QStringLiteral("forHotelAddress"), h.address},
            {QStringLiteral("forHotelAddress2"), h.address2}, {QStringLiteral("forHotelPhone"), h.phone},
            {QStringLiteral("forHotelEmail"), h.email},     {QStringLiteral("forHotelWeb"), h.web}};
}

QStringList restaurantRevenuePayModes()
{
    return {QStringLiteral("Cash"),        QStringLiteral("Credit Card"),   QStringLiteral("Credit"),
            QStringLiteral("M-Banking"),   QStringLiteral("Bank Cheque"),   QStringLiteral("Room Transfer"),
            QStringLiteral("Multi Payment")};
}

// Each of these modes also occurs, spelled the same, in the restaurant list above.
QStringList serviceRevenuePayModes()
{
    return {QStringLiteral("Cash"), QStringLiteral("Credit Card"), QStringLiteral("Credit"),
            QStringLiteral("Room Transfer")};
}

}  // namespace report
}  // namespace hotel
