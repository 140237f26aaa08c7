/*
 * Puts the dollar rate, room types and rooms into the tables directly, so that a test can begin
 * from a known state without going through a window. Test classes derive from it, extend prepare()
 * with rows of their own, and write and read through the same database() call. The counting
 * helpers all end in count(), which reads a single scalar.
 */
#pragma once
// Shared set-up of the room tests: room types, the dollar rate and rooms
// written straight into the tables.

#include "core/rows.h"
#include "rooms/roomrecords.h"
#include "support/builders.h"
#include "support/testdb.h"

class RoomTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
    }

    // Has no WHERE and inserts nothing: it changes the rate of whatever rows srt2 already has.
    void setDollarRate(hotel::test::Taka rate) { database().exec("UPDATE srt2 SET rate = ?", {rate.value.toSql()}); }

    void addType(const QString& name, const QVariant& rate, const QString& shortName, const QVariant& rate2)
    {
        hotel::insertRow(database(), QStringLiteral("type"),
                         hotel::Row{{QStringLiteral("Roomno_type"), name},
                                    {QStringLiteral("rate"), rate},
                                    {QStringLiteral("shortname"), shortName},
                                    {QStringLiteral("rate2"), rate2}});
    }

    // A room as the room master creates it, with its routing rows.
    void addRoom(int no, const QString& type, hotel::test::Taka drate = 0, int gust = 0)
    {
        hotel::test::addRoom(database(), {.no = no,
                                          .type = type,
                                          .drate = drate,
                                          .rentTaka = 0,
                                          .status = QStringLiteral("OK"),
                                          .gust = gust,
                                          .tag = QString(),
                                          .ownGroupRow = true});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

    int routingRows(int room) { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = ?", {room}); }
    // cto = 1 bills a group to the company; routingRows counts the room's rows whatever their cto.
    int companyRouted(int room) { return count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = ? AND cto = 1", {room}); }
};
