#pragma once
// The night audit's small world: a clerk on business date 17 December 2026,
// house rates of 10 % and 15 %, rooms and in-house stays, room groups, and
// readers of the folio lines a rent run writes.

#include "core/globals.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "support/staybuilder.h"
#include "support/testdb.h"

#include <QDate>

class NightAuditTest : public hotel::test::DbTest {
protected:
    const QDate day{2026, 12, 17};

    void prepare() override
    {
        DbTest::prepare();
        addUser("CLERK", "secret", "User");
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 2;
        setBusinessDate(day);
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 110");
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }

    QString rcardOf(int room) const { return QStringLiteral("20261215%1").arg(room, 4, 10, QLatin1Char('0')); }

    // A room with an in-house stay whose card number is 20261215 + room.
    void guestRoom(int room, hotel::test::StayRow s = {})
    {
        hotel::test::addRoom(database(), room);
        if (s.rcard.isEmpty())
            s.rcard = rcardOf(room);
        hotel::test::addStay(database(), room, s);
    }

    // A room group: the master room's stay turned 'GROUP', the sub rooms joined.
    void group(int master, const QList<int>& subs)
    {
        database().exec("UPDATE Master SET gtype = 'GROUP' WHERE roomno = ? AND gust = 1", {master});
        database().exec("INSERT INTO GroupMaster(RoomNo, Guest, CDate, Amount, RegNo) VALUES(?, 1, ?, 0, ?)",
                        {master, day, rcardOf(master)});
        const qint64 no = qint64(hotel::variantNumber(
            database().scalar("SELECT MAX(MasterNo) FROM GroupMaster WHERE RoomNo = ?", {master})));
        for (int s : subs)
            database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DCDate, DGuest, DAmount, RegNo) "
                            "VALUES(?, ?, ?, 1, 0, ?)",
                            {no, s, day, rcardOf(s)});
    }

    // A line posted by hand.
    void line(int room, const QString& scode, const QString& amount, const QString& bfast = QStringLiteral("N"),
              int close = 0, const QString& credit = QStringLiteral("0"), QDate date = {})
    {
        const qint64 id = qint64(hotel::variantNumber(database().scalar("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1")));
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, Bfast, close, scode, "
                        "service, tax) VALUES(?, ?, ?, ?, 'By hand', ?, ?, ?, ?, ?, 0, 0)",
                        {id, date.isValid() ? date : day, rcardOf(room), room, amount, credit, bfast, close, scode});
    }

    int rentLines(int room)
    {
        return int(hotel::variantNumber(database().scalar(
            "SELECT COUNT(*) FROM s1 WHERE roomno = ? AND scode = 'SR001' AND Sname = 'Room Rent'", {room})));
    }

    // The open balance of a room's folio: charges less credits.
    hotel::Money balance(int room)
    {
        return hotel::Money::fromSql(database().scalar(
            "SELECT COALESCE(SUM(ammount + service + tax - credit), 0) FROM s1 WHERE roomno = ? AND close = 0", {room}));
    }
};
