#pragma once
// Shared set-up of the room tests: room types, the dollar rate and rooms
// written straight into the tables.

#include "rooms/roomrecords.h"
#include "support/testdb.h"

class RoomTest : public hotel::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
    }

    void setDollarRate(double rate) { database().exec("UPDATE srt2 SET rate = ?", {rate}); }

    void addType(const QString& name, const QVariant& rate, const QString& shortName, const QVariant& rate2)
    {
        database().exec("INSERT INTO type VALUES(?, ?, ?, ?)", {name, rate, shortName, rate2});
    }

    // A room as the room master creates it, with its routing rows.
    void addRoom(int no, const QString& type, double drate = 0, int gust = 0)
    {
        database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, extra, Rent_taka, gust, fldMark, status) "
                        "VALUES(?, ?, ?, 0, 0, ?, 0, 'OK')",
                        {no, type, drate, gust});
        hotel::rooms::addRoutingRows(database(), no);
        hotel::rooms::addOwnRoomGroupRow(database(), no);
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

    int routingRows(int room) { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = ?", {room}); }
    int companyRouted(int room) { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = ? AND cto = 1", {room}); }
};
