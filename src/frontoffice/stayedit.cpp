#include "stayedit.h"

#include "core/businessdate.h"

#include "registration.h"
#include "core/rows.h"

namespace hotel::frontoffice {

void moveStayMarks(Database& db, const MarkMove& m)
{
    Transaction t(db);
    if (m.room != 0)
        clearChartMarks(db, m.rcard, m.roomWas, m.from, m.nightsWas);
    writeChartMarks(db, m.rcard.trimmed(), m.room, m.roomType, m.from, m.nights);
    t.commit();
}

bool giveGroupNumber(Database& db, const QString& rcard)
{
    const QString card = rcard.trimmed();
    bool given = false;
    Transaction t(db);
    if (db.exists(QStringLiteral("SELECT 1 FROM Master WHERE DD = 0 AND rcard = ?"), {card})) {
        const qint64 group = newGroupNumber(db);
        for (const char* table : {"Master", "MasterSub", "PreviousGuest"})
            updateRows(db, QString::fromLatin1(table), Row{{QStringLiteral("DD"), group}}, QStringLiteral("rcard = ?"),
                       {card});
        given = true;
    }
    t.commit();
    return given;
}

StayEditResult updateStay(Database& db, const ClerkContext& clerk, const StayEdit& e)
{
    const QString rcard = e.rcard.trimmed();
    // The columns the stay and its guests both take; the stay's row also
    // keeps the travel-agency, reference, no-posting and US$-rent values.
    Row shared{{QStringLiteral("nameco"), e.company},
               {QStringLiteral("local"), e.reference},
               {QStringLiteral("no_of_night"), e.nights},
               {QStringLiteral("roomno"), e.room},
               {QStringLiteral("person"), e.persons},
               {QStringLiteral("extra"), e.children},
               {QStringLiteral("payment"), e.extraBeds},
               {QStringLiteral("rate"), e.usdRack.toSql()},
               {QStringLiteral("room"), e.roomType.trimmed()},
               {QStringLiteral("discount"), e.discountPct.toSql()},
               {QStringLiteral("taka"), e.taka.toSql()},
               {QStringLiteral("dis"), e.discountTaka.toSql()},
               {QStringLiteral("dod"), e.departure},
               {QStringLiteral("tod"), e.departureTime.trimmed()},
               {QStringLiteral("remarks"), e.remarks.trimmed()},
               {QStringLiteral("gtype"), e.guestType},
               {QStringLiteral("service"), e.servicePct.toSql()},
               {QStringLiteral("tax"), e.vatPct.toSql()},
               // The clerk who last changed the stay, as a room change records
               // it; the check-out writes its own clerk over it.
               {QStringLiteral("CheckOutBy"), clerk.userId.trimmed()}};
    Row stay = shared;
    stay.set(QStringLiteral("TravelAgency"), e.travelAgency)
        .set(QStringLiteral("RegReference"), e.regReference.trimmed())
        .set(QStringLiteral("NoPost"), e.noPost)
        .set(QStringLiteral("Checko"), e.usdRent);

    StayEditResult r;
    db.retrying([&] {
        r = StayEditResult();
        Transaction t(db);
        // The audit row's and the edit log's day, before any other lock.
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        // The room first, as every save takes it: a cancel of this stay, which
        // holds the room and then writes the stay, waits here instead of
        // dead-locking with this update.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {e.room});
        if (!db.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND rcard = ?"), {rcard})) {
            r.kind = StayEditResult::NotInHouse;
            return;
        }
        updateRows(db, QStringLiteral("Master"), stay, QStringLiteral("gust = 1 AND rcard = ?"), {rcard});
        db.exec(QStringLiteral("UPDATE rlist SET status = ? WHERE room_no = ?"), {e.guestType, e.room});
        updateRows(db, QStringLiteral("MasterSub"), shared, QStringLiteral("gust = 1 AND roomno = ?"), {e.room});
        writeRoomNights(db, e.rcard, e.roomType, e.arrival, e.departure);
        moveStayMarks(db, e.marks);
        db.exec(QStringLiteral("UPDATE GroupMaster SET Amount = ? WHERE RoomNo = ? AND Guest = 1"),
                {e.taka.toSql(), e.room});
        db.exec(QStringLiteral("UPDATE GroupDetails SET DAmount = ? WHERE DRoomNo = ? AND DGuest = 1"),
                {e.taka.toSql(), e.room});
        auditRegistration(db, clerk, QStringLiteral("Update a Registration"),
                          QStringLiteral("Reg No-") + e.rcard + QStringLiteral(", Taka-") + e.takaText);
        for (const auto& [field, now] : e.loggedValues)
            editLogNewValue(db, e.rcard, field, now);
        editLogReport(db, day);
        if (e.guestType == QLatin1String("GROUP ROOM"))
            giveGroupNumber(db, rcard);
        t.commit();
    });
    return r;
}

}  // namespace hotel::frontoffice
