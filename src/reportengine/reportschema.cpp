/*
 * Describes the database tables behind the reports and fills them before a print. Print dates and
 * pay modes go into work tables holding each workstation's own values; the date setters share one
 * helper that updates the row or inserts it, while the pay modes are a list replaced as a whole.
 * The hotel's header lines live in the site settings instead, read and written through one ordered
 * key list and handed to templates as named formulas. A setter has to run before the print that
 * reads its table.
 */
#include "reportengine/reportschema.h"

#include "core/schema.h"
#include "core/sitesettings.h"

#include <utility>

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

    // The hotel's own header lines every template may print; one row.
    Table installation = table(QStringLiteral("tblInstallation"),
                               {integer(QStringLiteral("fldId")), text(QStringLiteral("fldHotelName"), 100),
                                text(QStringLiteral("fldAddress1"), 150), text(QStringLiteral("fldAddress2"), 150),
                                text(QStringLiteral("fldPhone"), 80), text(QStringLiteral("fldEmail"), 80),
                                text(QStringLiteral("fldWeb"), 80)},
                               {QStringLiteral("fldId")});

    // The header lines join the installation's other settings (tblSetting,
    // sitesettings.h), read and written in one place; the row moves there.
    std::vector<Step> v3;
    // Each pair is a tblSetting key and the tblInstallation column it is filled from. The keys
    // must match headerKeys() letter for letter, or hotelHeader() won't find the moved values.
    const std::pair<const char*, const char*> moved[] = {
        {"HotelName", "fldHotelName"}, {"HotelAddress", "fldAddress1"}, {"HotelAddress2", "fldAddress2"},
        {"HotelPhone", "fldPhone"},    {"HotelEmail", "fldEmail"},     {"HotelWeb", "fldWeb"}};
    // For HotelName the step selects 'HotelName' and fldHotelName from row 1. A null column adds
    // no setting, and a key already in tblSetting keeps its value, so an existing entry wins over
    // the old row.
    for (const auto& [key, column] : moved)
        v3.push_back(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) SELECT '%1', %2 FROM tblInstallation "
                                    "WHERE fldId = 1 AND %2 IS NOT NULL AND NOT EXISTS "
                                    "(SELECT 1 FROM tblSetting WHERE fldKey = '%1')")
                         .arg(QLatin1String(key), QLatin1String(column)));
    // Has to stay the last step: the six inserts above read from this table.
    v3.push_back("DROP TABLE tblInstallation");

    // Version 3 reads and drops the table that version 2 creates, so neither can be removed or
    // reordered alone.
    registerModule(Module{QStringLiteral("reports"),
                          {Version{1, {paraDate, paraDate4, peskDate, params, payModes}}, Version{2, {installation}},
                           Version{3, std::move(v3)}}});
}

namespace report {

namespace {

// Replaces this workstation's row of a one-row parameter table.
void writeRow(Database& db, const QString& table, const QStringList& columns, const Params& values)
{
    // Builds the assignments, for ParaDate "Fdate = ?, Ldate = ?". Table and column names go into
    // the SQL as text, so they must come from code; only the values are bound.
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    // The workstation goes last because the WHERE placeholder follows those of SET. It is added to
    // a copy, since the insert below takes exactly one value per column.
    Params p = values;
    p << db.workstation();
    // Zero rows updated is taken to mean that this workstation has no row yet, and one is
    // inserted. Columns not named in the update keep what they held.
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

// Changes CurrDate alone: in an existing row FDate stays as the last setParams() left it, so a
// report that reads both needs setParams().
void setParamsCurrDate(Database& db, const QDate& currDate)
{
    writeRow(db, QStringLiteral("Params"), {QStringLiteral("CurrDate")}, {currDate});
}

void setRestPayModes(Database& db, const QStringList& payModes)
{
    // Clearing and refilling share one transaction, so the old list is not given up before the new
    // one is complete. An empty `payModes` leaves an empty list, and a repeated mode gets a row
    // for each time it occurs.
    Transaction t(db);
    WorkTable list(db, QStringLiteral("tblRestPayMode"));
    list.clear();
    for (const QString& m : payModes)
        list.insert({QStringLiteral("paymode")}, {m});
    t.commit();
}

namespace {
// The header's settings (tblSetting), in the order of HotelHeader.
const QStringList& headerKeys()
{
    // Built once, on first use. The position is what ties a key to its field, here and in both
    // functions below, so a new key needs its place in all three.
    static const QStringList keys = {QStringLiteral("HotelName"),  QStringLiteral("HotelAddress"),
                                     QStringLiteral("HotelAddress2"), QStringLiteral("HotelPhone"),
                                     QStringLiteral("HotelEmail"), QStringLiteral("HotelWeb")};
    return keys;
}
}  // namespace

HotelHeader hotelHeader(Database& db)
{
    // A key without a setting comes out of the hash as an empty string, so a partly filled header
    // still loads.
    const QHash<QString, QString> v = siteSettings(db, headerKeys());
    const QStringList& k = headerKeys();
    return {v.value(k[0]), v.value(k[1]), v.value(k[2]), v.value(k[3]), v.value(k[4]), v.value(k[5])};
}

void setHotelHeader(Database& db, const HotelHeader& h)
{
    // Same order as headerKeys(): values[3] is the phone and goes under HotelPhone.
    const QStringList values = {h.name, h.address, h.address2, h.phone, h.email, h.web};
    // All six lines are committed together, so a failure midway does not commit a mix of old and
    // new header lines.
    Transaction t(db);
    for (int i = 0; i < values.size(); ++i)
        setSiteSetting(db, headerKeys()[i], values[i].trimmed());
    t.commit();
}

Formulas headerFormulas(Database& db)
{
    HotelHeader h;
    // Only a DbError is absorbed here; any other exception reaches the caller. The result is then
    // an empty set without the six names, unlike a header whose settings are blank, which gives
    // all six with empty text.
    try {
        h = hotelHeader(db);
    } catch (const DbError&) {
        return {};  // a database not yet brought up to date: the header prints empty
    }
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

// Shorter than the restaurant's list: M-Banking, Bank Cheque and Multi Payment are absent.
QStringList serviceRevenuePayModes()
{
    return {QStringLiteral("Cash"), QStringLiteral("Credit Card"), QStringLiteral("Credit"),
            QStringLiteral("Room Transfer")};
}

}  // namespace report
}  // namespace hotel
