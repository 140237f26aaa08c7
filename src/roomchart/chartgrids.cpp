/*
 * Builds and runs the SELECT statements behind the chart's grids, over reseSub, MasterSub and
 * Master. Dates, flags and searched texts are bound to ? marks, while column names from a caller
 * enter a statement only through checked(). A search starts from a label in searchParameters,
 * which searchColumn turns into a column name by position; that name then goes to one of the
 * in-house search functions, which differ in how they compare it.
 */
#include "chartgrids.h"

#include "core/typedprefix.h"
#include "core/rows.h"

namespace hotel::roomchart {

namespace {

// Already in brackets, to be put straight after NOT IN. These are the five numbers isPseudoRoom
// tests in chartstate.cpp, so the two must change together.
const QString kPseudo = QStringLiteral("(2000, 4000, 6000, 7000, 8000)");
const Columns kGuest(QStringLiteral("MasterSub"), {"roomno", "Rcard", "gname2", "fname", "lname", "nameco", "Passport_No",
                                                   "nat", "doar", "dod", "tod", "no_of_night", "Remarks"});
const Columns kArrival(QStringLiteral("reseSub"), {"entry", "RegProof", "Last_name", "First_name", "Compay_Name",
                                                  "RoomType", "person", "Arrival_Date", "Departure_Date", "roomno",
                                                  "Rate", "Remark"});

// Columns a search may name; anything else is refused, so that no text from
// the window ever becomes part of a statement.
const QStringList& searchable()
{
    // The order must match searchParameters entry by entry, since searchColumn pairs them by
    // index: "Country" is at 5 there and nat at 5 here. mobile and occuption can be searched
    // although kGuest does not fetch them.
    static const QStringList c = {"Rcard", "roomno", "lname", "fname", "nameco", "nat",
                                  "mobile", "Passport_No", "doar", "dod", "occuption"};
    return c;
}

// Returns the list's own spelling rather than the caller's text: "LNAME" comes back as lname.
QString checked(const QString& column)
{
    for (const QString& c : searchable())
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return c;
    throw DbError(QStringLiteral("'%1' is not a column the in-house search compares").arg(column));
}

// The cast lets columns that are not text be compared by their first characters. The callers bind
// two values for this fragment, the length of the typed text and then the text.
QString startsWith(const QString& column)
{
    return typedPrefixSql(QStringLiteral("CAST(%1 AS TEXT)").arg(checked(column)));
}

}  // namespace

RecordSet expectedArrivals(Database& db, const QDate& from, const QDate& to, int arrived)
{
    // BETWEEN includes both ends, so equal dates ask for a single day. A row whose RoomType or
    // roomno is NULL drops out, as its comparison is not true.
    return db.query(kArrival.select(QStringLiteral("FROM reseSub WHERE Arrival_Date BETWEEN ? AND ? AND fldCondition = 'Y' "
                                                   "AND roomno NOT IN %1 AND RoomType <> 'PREMIUM ROOM-E' AND ar = ? "
                                                   "ORDER BY Arrival_Date, Regno")
                                        .arg(kPseudo)),
                    {from, to, arrived});
}

// Used on both MasterSub and Master, so it may name only columns that both have. It leaves two ?
// marks, for from and then to, and a caller's own values must be bound after them.
static QString departureCondition()
{
    return QStringLiteral("dod BETWEEN ? AND ? AND Room <> 'PREMIUM ROOM-E' AND roomno NOT IN %1 "
                          "AND roomno NOT IN (SELECT Roomno FROM tblFolio)")
        .arg(kPseudo);
}

RecordSet expectedDepartures(Database& db, const QDate& from, const QDate& to, int inHouse)
{
    return db.query(QStringLiteral("SELECT %1 FROM MasterSub WHERE %2 AND gust = ? ORDER BY dod, roomno")
                        .arg(kGuest.list(), departureCondition()),
                    {from, to, inHouse});
}

int departingRooms(Database& db, const QDate& from, const QDate& to)
{
    // COUNT(*) yields a row even when nothing matches, so a range without departures gives 0.
    return int(variantNumber(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE %1").arg(departureCondition()), {from, to})));
}

RecordSet inHouseGuests(Database& db)
{
    // Leaves out only room 2000, whereas the searches below leave out every room in kPseudo.
    return db.query(QStringLiteral("SELECT %1 FROM MasterSub WHERE gust = 1 AND roomno <> 2000 "
                                   "AND Room <> 'PREMIUM ROOM-E' ORDER BY roomno, NewRegNo")
                        .arg(kGuest.list()));
}

const QStringList& searchParameters()
{
    static const QStringList p = {"Registration No.", "Room No.",     "Last Name",    "First Name",
                                  "Company Name",     "Country",      "Mobile No.",   "Passport No.",
                                  "Arrival Date",     "Departure Date", "Occupation"};
    return p;
}

QString searchColumn(const QString& parameter)
{
    // An unknown label gives index -1 and an empty name, which the search functions would refuse
    // with a DbError.
    const int i = int(searchParameters().indexOf(parameter));
    return i < 0 ? QString() : searchable().value(i);
}

bool anyInHouseStartingWith(Database& db, const QString& column, const QString& typed)
{
    return db.exists(QStringLiteral("SELECT 1 FROM MasterSub WHERE gust = 1 AND roomno NOT IN %1 AND %2")
                         .arg(kPseudo, startsWith(column)),
                     {int(typed.size()), typed});
}

RecordSet inHouseStartingWith(Database& db, const QString& column, const QString& typed)
{
    return db.query(QStringLiteral("SELECT %1 FROM MasterSub WHERE gust = 1 AND roomno NOT IN %2 "
                                   "AND Room <> 'PREMIUM ROOM-E' AND %3 ORDER BY dod, roomno")
                        .arg(kGuest.list(), kPseudo, startsWith(column)),
                    {int(typed.size()), typed});
}

RecordSet inHouseNamed(Database& db, const QString& column, const QString& name)
{
    return db.query(QStringLiteral("SELECT %1 FROM MasterSub WHERE gust = 1 AND roomno NOT IN %2 AND %3 = ? "
                                   "ORDER BY roomno, NewRegNo")
                        .arg(kGuest.list(), kPseudo, checked(column)),
                    {name});
}

RecordSet inHouseOn(Database& db, const QString& column, const QDate& date)
{
    // checked() proves only that the column is searchable, not that it holds dates; the caller has
    // to pass doar or dod.
    return db.query(QStringLiteral("SELECT %1 FROM MasterSub WHERE gust = 1 AND roomno NOT IN %2 AND %3 = ? "
                                   "ORDER BY roomno, NewRegNo")
                        .arg(kGuest.list(), kPseudo, checked(column)),
                    {date});
}

}  // namespace hotel::roomchart
