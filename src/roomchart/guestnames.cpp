#include "guestnames.h"

namespace hotel::roomchart {

void rebuildGuestNames(Database& db)
{
    WorkTable names(db, QStringLiteral("tblGuestName"));
    Transaction t(db);
    names.clear();
    const QString name = QStringLiteral("COALESCE(gname2, '') || '  ' || COALESCE(fname, '') || '  ' || COALESCE(lname, '')");
    // The guests in the order they were registered; SQLite joins them in the
    // order of the ordered subquery.
    db.exec(QStringLiteral("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) "
                           "SELECT m.roomno, g.names, ? FROM Master m JOIN "
                           "(SELECT roomno, %1 AS names FROM "
                           "(SELECT roomno, NewRegNo, %2 AS guest FROM MasterSub WHERE gust = 1 ORDER BY roomno, NewRegNo) s "
                           "GROUP BY roomno) g ON g.roomno = m.roomno WHERE m.gust = 1")
                .arg(db.dialect().stringAgg(QStringLiteral("guest"), QStringLiteral("', '"), QStringLiteral("NewRegNo")),
                     name),
            names.params());
    t.commit();
}

void rebuildPreviousGuestNames(Database& db, const QDate& day)
{
    WorkTable names(db, QStringLiteral("tblGuestName"));
    Transaction t(db);
    names.clear();
    db.exec(QStringLiteral("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) "
                           "SELECT roomno, COALESCE(gname2, '') || '  ' || COALESCE(fname, '') || '  ' || "
                           "COALESCE(lname, ''), ? FROM PreviousGuest WHERE SDATE = ?"),
            {db.workstation(), day});
    t.commit();
}

}  // namespace hotel::roomchart
