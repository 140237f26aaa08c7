#pragma once
// The month chart's small world: rooms of a few types, the type list, and
// month rows of the chart table written by column name, as reservation
// entry, check-in or an earlier save left them.

#include "reportengine/report.h"
#include "core/rows.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDate>
#include <QMap>
#include <QString>

class ControlTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2024, 5, 14));
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }

    void addRoom(int no, const QString& type)
    {
        hotel::insertRow(database(), QStringLiteral("rlist"),
                         hotel::Row{{QStringLiteral("Room_No"), no}, {QStringLiteral("Room_Type"), type},
                                    {QStringLiteral("status"), QStringLiteral("Ok")}, {QStringLiteral("gust"), 0}});
    }
    void addType(const QString& type)
    {
        hotel::insertRow(database(), QStringLiteral("type"), hotel::Row{{QStringLiteral("Roomno_type"), type}});
    }
    // A month row of the chart: the nights given by day, the others NULL.
    void addMonthRow(int room, const QString& type, int month, int year, const QMap<int, QVariant>& nights)
    {
        hotel::Row r{{QStringLiteral("fldMonth"), month}, {QStringLiteral("fldYear"), year},
                     {QStringLiteral("fldRoomType"), type}, {QStringLiteral("fldRoom"), room}};
        for (auto it = nights.cbegin(); it != nights.cend(); ++it)
            r.set(QStringLiteral("fld%1").arg(it.key()), it.value());
        hotel::insertRow(database(), QStringLiteral("tblRaseControl"), r);
    }
    // A night as stored: NULL reads as a null QVariant.
    QVariant night(int room, int month, int year, int day)
    {
        return database().scalar(
            QStringLiteral("SELECT fld%1 FROM tblRaseControl WHERE fldRoom = ? AND fldMonth = ? AND fldYear = ?").arg(day),
            {room, month, year});
    }
    QString nightText(int room, int month, int year, int day) { return hotel::variantText(night(room, month, year, day)); }
    // Every night of a month row as "day=text" for the non-empty ones.
    QStringList marksOf(int room, int month, int year)
    {
        QStringList out;
        for (int day = 1; day <= 31; ++day) {
            const QString t = nightText(room, month, year, day);
            if (!t.isEmpty())
                out << QStringLiteral("%1=%2").arg(day).arg(t);
        }
        return out;
    }

    // Three standard rooms, two deluxe, the house account, a folio room and
    // a "PREMIUM ROOM-E" room; May 2024 marked on two of them.
    void smallHotel()
    {
        for (const char* t : {"STANDARD", "DELUXE", "FOLIO", "PREMIUM ROOM-E", "EXTRA BED"})
            addType(QString::fromLatin1(t));
        for (int no : {101, 102, 103})
            addRoom(no, QStringLiteral("STANDARD"));
        for (int no : {201, 202})
            addRoom(no, QStringLiteral("DELUXE"));
        addRoom(2000, QStringLiteral("STANDARD"));
        addRoom(4000, QStringLiteral("FOLIO"));
        addRoom(501, QStringLiteral("PREMIUM ROOM-E"));
        addMonthRow(101, QStringLiteral("STANDARD"), 5, 2024, {{3, "R12"}, {4, "R12"}, {10, "G2024051000101"}});
        addMonthRow(201, QStringLiteral("DELUXE"), 5, 2024, {{5, ""}, {6, "   "}, {7, "vip"}});
        addMonthRow(101, QStringLiteral("STANDARD"), 6, 2024, {{1, "R13"}});
    }
};
