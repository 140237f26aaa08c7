#pragma once
// The room chart's small world: the registration tests' clerk, rooms and
// reservations (fofixture.h), in-house stays written straight into Master and
// MasterSub by column name, and folio lines (support/ledger.h).

#include "frontoffice/fofixture.h"
#include "support/ledger.h"

#include <QStringList>

struct Stay {
    int room = 101;
    QString rcard;                  // empty: 20240330 and the room as the serial
    QString guestType = QStringLiteral("WALK-IN");
    QString roomType = QStringLiteral("DELUXE");
    QDate arrival = QDate(2024, 3, 28);
    QDate departure = QDate(2024, 4, 2);
    double taka = 4000, rate = 50, service = 10, tax = 15;
    QString last = QStringLiteral("SMITH"), first = QStringLiteral("JOHN"), title = QStringLiteral("MR.");
    QString company = QStringLiteral("N/A"), nationality = QStringLiteral("BRITISH");
};

class ChartTest : public FrontOfficeTest {
protected:
    static Stay stayIn(int room)
    {
        Stay s;
        s.room = room;
        return s;
    }

    // An in-house stay with its first guest; the room turns occupied with the
    // guest type as its status. Returns the card number.
    QString addStay(const Stay& s)
    {
        const QString rcard = s.rcard.isEmpty() ? QStringLiteral("2024033%1").arg(s.room, 5, 10, QLatin1Char('0')) : s.rcard;
        const int nights = int(s.arrival.daysTo(s.departure));
        for (const char* table : {"Master", "MasterSub"}) {
            const bool guestRow = QLatin1String(table) == QLatin1String("MasterSub");
            QString cols = "date, lname, fname, gname2, roomno, room, rate, taka, Total, rcard, gust, gtype, doar, toar, "
                           "dod, tod, no_of_night, service, tax, nameco, nat, birth, mobile, haddr, remarks, DD, "
                           "CheckOutBy, upgrade, dis, discount";
            hotel::Params p = {s.arrival, s.last, s.first, s.title, s.room, s.roomType, s.rate, s.taka, s.taka, rcard, 1,
                               s.guestType, s.arrival, "2:00:00 PM", s.departure, "12:00:00 PM", nights, s.service,
                               s.tax, s.company, s.nationality, QDate(1980, 3, 5), "01711000000", "London",
                               "Quiet room", 0, "N/A", 0, 0, 0};
            if (guestRow) {
                cols += ", NewRegNo";
                p << nextGuestNo();
            }
            QStringList marks;
            for (int i = 0; i < p.size(); ++i)
                marks << "?";
            database().exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, cols, marks.join(',')), p);
        }
        database().exec("UPDATE rlist SET gust = 1, status = ? WHERE Room_No = ?", {s.guestType, s.room});
        return rcard;
    }

    // A further guest sharing the room's stay.
    void addGuest(int room, const QString& last, const QString& first, const QString& title = QStringLiteral("MRS."),
                  const QString& company = QStringLiteral("N/A"), const QString& nationality = QStringLiteral("BRITISH"))
    {
        const QString rcard = hotel::variantText(
            database().scalar("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?", {room}));
        database().exec("INSERT INTO MasterSub(date, lname, fname, gname2, roomno, room, rcard, gust, gtype, doar, dod, "
                        "nameco, nat, NewRegNo) SELECT date, ?, ?, ?, roomno, room, rcard, 1, gtype, doar, dod, ?, ?, ? "
                        "FROM Master WHERE rcard = ?",
                        {last, first, title, company, nationality, nextGuestNo(), rcard});
    }

    qint64 addLine(const hotel::test::Line& l) { return hotel::test::addLine(database(), l); }

    QString text(const QString& sql, const hotel::Params& p = {}) { return hotel::variantText(database().scalar(sql, p)); }

private:
    QString nextGuestNo() { return QStringLiteral("%1").arg(++m_guest, 12, 10, QLatin1Char('0')); }
    qint64 m_guest = 0;
};
