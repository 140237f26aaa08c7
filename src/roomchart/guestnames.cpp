/*
 * Builds the joined guest names of each occupied room as a select, and refills tblGuestName either
 * from that select or, for a closed day, from PreviousGuest. Both refills clear the table for this
 * workstation and insert within one transaction, so each replaces what the other left there.
 */
#include "guestnames.h"

namespace hotel::roomchart {

QString guestNamesSelect(const Database& db)
{
    // In SQL a NULL joined with || makes the whole text NULL, so each part falls back to an empty
    // text. The blanks stay: a guest with only a last name starts with four of them.
    const QString name = QStringLiteral("COALESCE(gname2, '') || '  ' || COALESCE(fname, '') || '  ' || COALESCE(lname, '')");
    // The guests in the order they were registered; SQLite joins them in the
    // order of the ordered subquery.
    return QStringLiteral("SELECT m.roomno, g.names AS GuestNames FROM Master m JOIN "
                          "(SELECT roomno, %1 AS names FROM "
                          "(SELECT roomno, NewRegNo, %2 AS guest FROM MasterSub WHERE gust = 1 ORDER BY roomno, NewRegNo) s "
                          "GROUP BY roomno) g ON g.roomno = m.roomno WHERE m.gust = 1")
        .arg(db.dialect().stringAgg(QStringLiteral("guest"), QStringLiteral("', '"), QStringLiteral("NewRegNo")), name);
}

void rebuildGuestNames(Database& db)
{
    WorkTable names(db, QStringLiteral("tblGuestName"));
    Transaction t(db);
    names.clear();
    db.exec(QStringLiteral("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) SELECT n.roomno, n.GuestNames, ? "
                           "FROM (%1) n")
                .arg(guestNamesSelect(db)),
            names.params());
    t.commit();
}

void rebuildPreviousGuestNames(Database& db, const QDate& day)
{
    WorkTable names(db, QStringLiteral("tblGuestName"));
    Transaction t(db);
    names.clear();
    // The workstation binds to the select list and the day to the WHERE clause, in that order.
    db.exec(QStringLiteral("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) "
                           "SELECT roomno, COALESCE(gname2, '') || '  ' || COALESCE(fname, '') || '  ' || "
                           "COALESCE(lname, ''), ? FROM PreviousGuest WHERE SDATE = ?"),
            {db.workstation(), day});
    t.commit();
}

}  // namespace hotel::roomchart
