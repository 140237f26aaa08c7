#pragma once
// The availability chart's small world: a business date, the room types,
// rooms (some out of order), reservation rooms and in-house stays with their
// booked room-nights in tblRoomControlTARN as the reservations and check-in
// write them.

#include "reservationcharts/availability.h"
#include "reportengine/report.h"
#include "reservations/roomnights.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDate>

class AvailabilityTest : public hotel::test::DbTest {
protected:
    explicit AvailabilityTest(const QDate& day = QDate(2024, 3, 1)) : day(day) {}
    const QDate day;

    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(day);
        hotel::G().BusinessDate = day;
        hotel::G().RoomCount = 60;
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::report::useReportDatabase(&database());
        for (const char* t : {"DELUXE", "FAMILY SUITE", "SUITE", "SUPERIOR", "FOLIO", "EXTRA BED", "PREMIUM ROOM-E"})
            addType(QString::fromLatin1(t));
    }
    void TearDown() override
    {
        hotel::report::useReportDatabase(nullptr);
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }

    hotel::Database& db() { return database(); }

    void addType(const QString& name)
    {
        db().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES(?, 0, ?, 0)", {name, name.left(3)});
    }
    void room(int no, const QString& type, const QString& status = QStringLiteral("Ok"))
    {
        hotel::test::addRoom(db(), {.no = no, .type = type, .status = status});
    }
    void outOfOrder(int no, const QString& type) { room(no, type, QStringLiteral("Out Of Order")); }

    // A reservation room not yet arrived, with its nights; returns RegProof.
    QString reserve(qint64 regno, const QString& type, const QDate& arrival, const QDate& departure, int roomNo = 0)
    {
        hotel::test::ReservationSpec r;
        r.regno = regno;
        r.room = roomNo;
        r.arrival = arrival;
        r.departure = departure;
        r.type = type;
        const QString proof = hotel::test::addReservation(db(), r);
        hotel::reservations::writeRoomNights(db(), proof, type, arrival, departure);
        return proof;
    }
    // An in-house stay with its nights from `arrival` on; returns the card.
    QString stay(int roomNo, const QString& type, const QDate& arrival, const QDate& departure)
    {
        hotel::test::StaySpec s;
        s.room = roomNo;
        s.roomType = type;
        s.arrival = arrival;
        s.departure = departure;
        const QString rcard = hotel::test::addStay(db(), s);
        hotel::reservations::writeRoomNights(db(), rcard, type, arrival, departure);
        return rcard;
    }
    // Booked room-nights written straight, `count` owners of `type` on `night`.
    void nights(const QString& type, const QDate& night, int count, const QString& prefix = QStringLiteral("N"))
    {
        for (int i = 0; i < count; ++i)
            db().exec("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES(?, ?, 1, ?)",
                      {type, night, QStringLiteral("%1%2-%3").arg(prefix, night.toString("MMdd")).arg(i)});
    }
    qint64 rows(const QString& table, const QString& where = {}, const hotel::Params& p = {})
    {
        return hotel::test::rowCount(db(), table, where, p);
    }
};
