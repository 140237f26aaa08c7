#pragma once
// The small world the suites build on: rooms, in-house stays, reservations,
// folio lines and a row count, written straight into the tables by column
// name (core/rows.h), so that a column the schema does not declare fails at
// once instead of shifting a value. Every field has the value most tests
// want; a test sets only what its story needs:
//
//     addRoom(db, {.no = 305, .type = "SUITE"});
//     const QString rcard = addStay(db, {.room = 305, .taka = 4500});
//     addFolioLine(db, {.room = 305, .ammount = 1000});
//
// Amounts are exact, never doubles: a whole number as it is (4500), a
// decimal as a literal with the _tk suffix (62.5_tk, read from its digits),
// or a Money.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>

#include <concepts>

namespace hotel::test {

// An amount a builder takes: a whole number of Taka, a Money or a _tk
// literal; a double does not build.
struct Taka {
    Money value;
    Taka() = default;
    Taka(Money m) : value(m) {}
    template <std::integral I>
    Taka(I whole) : value(Money::fromTaka(qint64(whole)))
    {
    }
    Taka(double) = delete;
    Taka(float) = delete;
    Taka(long double) = delete;
};

// 62.5_tk: the literal's own digits read as an amount, exactly.
Money operator""_tk(const char* digits);

// The rows of a table (that `where` selects, its values bound from params).
qint64 rowCount(Database& db, const QString& table, const QString& where = {}, const Params& params = {});

struct RoomSpec {
    int no = 101;
    QString type = QStringLiteral("DELUXE");
    Taka drate = 62.5_tk;       // single rate, US$
    Taka rentTaka = 5000;       // Drate in Taka
    QString status = QStringLiteral("Ok");
    int gust = 0;               // 1: occupied
    QString tag = QStringLiteral("TAG");  // Passport_No, the card reader's key: this and the number; empty: none
    bool ownGroupRow = false;   // the room's own sub-room row, as the room master writes it
};
// The room with its routing rows (every service group to the guest's bill).
void addRoom(Database& db, const RoomSpec& room);

struct StaySpec {
    int room = 101;
    QString rcard = {};              // empty: "2024033" and the room in five digits
    QString guestType = QStringLiteral("WALK-IN");
    QString roomType = QStringLiteral("DELUXE");
    QDate arrival = QDate(2024, 3, 28);
    QDate departure = QDate(2024, 4, 2);
    Taka taka = 4000, rate = 50, service = 10, tax = 15;
    QString last = QStringLiteral("SMITH"), first = QStringLiteral("JOHN"), title = QStringLiteral("MR.");
    QString company = QStringLiteral("N/A"), nationality = QStringLiteral("BRITISH");
    QString guestNo = {};            // MasterSub.NewRegNo; empty: the next free number
};
// An in-house stay (a Master row) with its first guest (a MasterSub row); the
// room turns occupied with the guest type as its status. Returns the card
// number.
QString addStay(Database& db, const StaySpec& stay);

struct ReservationSpec {
    qint64 regno = 1;
    int counter = 1;            // the room's place in the booking: RegProof is regno-counter
    int room = 0;               // 0: no room chosen yet
    QDate arrival = QDate(2024, 3, 30);
    QDate departure = QDate(2024, 4, 2);
    Taka rate = 50;             // US$
    QString type = QStringLiteral("DELUXE");
    QString last = {}, first = {};        // empty: "LAST" and "FIRST" with the counter
};
// An active reservation room not yet arrived. Returns its RegProof
// ("00000001-01").
QString addReservation(Database& db, const ReservationSpec& reservation);

struct FolioLineSpec {
    int room = 101;
    QString scode = QStringLiteral("SR002");
    Taka ammount = 0;
    Taka credit = 0;
    Taka service = 0;
    Taka tax = 0;
    int close = 0;
    QString bfast = QStringLiteral("N");
    QString billno = QStringLiteral("202403300001");
    QString sname = QStringLiteral("Line");
    QDate date = QDate(2024, 3, 30);
};
// Appends the folio line with the next itemid; returns the itemid.
qint64 addFolioLine(Database& db, const FolioLineSpec& line);

}  // namespace hotel::test

using hotel::test::operator""_tk;
