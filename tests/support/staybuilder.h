#pragma once
// Rooms and in-house stays written straight into the room and registration
// tables, by column name, for the suites that post to folios, bill or check
// out without registering a guest through the form each time.

#include "core/db.h"
#include "rooms/roomrecords.h"
#include "support/fixturerows.h"

#include <QDate>
#include <QString>

namespace hotel::test {

// A room of the room master with its routing rows (every group to the guest bill).
inline void addRoom(Database& db, int no, const QString& type = QStringLiteral("DELUXE"), int occupied = 0)
{
    const FixtureRows rows(db);
    db.exec("INSERT INTO rlist(Room_No, Room_Type, Drate, extra, Rent_taka, gust, fldMark, status) "
            "VALUES(?, ?, 62.5, 0, 5000, ?, 0, 'Ok')",
            {no, type, occupied});
    rooms::addRoutingRows(db, no);
}

struct StayRow {
    QString rcard;
    QString title = QStringLiteral("MR.");
    QString fname = QStringLiteral("JOHN");
    QString lname = QStringLiteral("SMITH");
    QString passport = QStringLiteral("P1234567");
    QString nat = QStringLiteral("BRITISH");
    QString company = QStringLiteral("N/A");
    QString guestType = QStringLiteral("WALK-IN");
    QString rent = QStringLiteral("5000");       // taka per night
    QString servicePct = QStringLiteral("10");
    QString vatPct = QStringLiteral("15");
    QVariant noPost;                             // null: the column left empty
    qint64 group = 0;                            // DD
    QDate arrival = QDate(2026, 12, 15);
};

// An in-house stay (Master with gust 1) and its first guest row; the room is
// marked occupied.
inline void addStay(Database& db, int room, const StayRow& s)
{
    const FixtureRows rows(db);
    db.exec("INSERT INTO Master(date, roomno, gust, rcard, gname2, fname, lname, Passport_No, nat, nameco, gtype, "
            "taka, service, tax, NoPost, DD, doar) VALUES(?,?,1,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {s.arrival, room, s.rcard, s.title, s.fname, s.lname, s.passport, s.nat, s.company, s.guestType, s.rent,
             s.servicePct, s.vatPct, s.noPost, s.group, s.arrival});
    db.exec("INSERT INTO MasterSub(date, roomno, gust, rcard, gname2, fname, lname, Passport_No, nat, nameco, gtype, "
            "NewRegNo) VALUES(?,?,1,?,?,?,?,?,?,?,?,?)",
            {s.arrival, room, s.rcard, s.title, s.fname, s.lname, s.passport, s.nat, s.company, s.guestType,
             s.rcard + QStringLiteral("1")});
    db.exec("UPDATE rlist SET gust = 1, status = ? WHERE Room_No = ?", {s.guestType, room});
}

// A further guest of an in-house stay.
inline void addGuest(Database& db, int room, const QString& rcard, const QString& title, const QString& fname,
                     const QString& lname, const QString& passport, const QString& guestNo)
{
    const FixtureRows rows(db);
    db.exec("INSERT INTO MasterSub(roomno, gust, rcard, gname2, fname, lname, Passport_No, NewRegNo) "
            "VALUES(?,1,?,?,?,?,?,?)",
            {room, rcard, title, fname, lname, passport, guestNo});
}

// The stay leaves the room (as a check-out leaves its rows).
inline void endStay(Database& db, int room)
{
    const FixtureRows rows(db);
    db.exec("UPDATE Master SET gust = 0 WHERE roomno = ? AND gust = 1", {room});
    db.exec("UPDATE MasterSub SET gust = 0 WHERE roomno = ? AND gust = 1", {room});
    db.exec("UPDATE rlist SET gust = 0 WHERE Room_No = ?", {room});
}

}  // namespace hotel::test
