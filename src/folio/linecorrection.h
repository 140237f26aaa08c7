#pragma once
// The correction of one posted folio line by a supervisor: Update writes the
// edit fields back into the line, Delete removes it with its city rows, and
// the meal re-coding gives it one of the legacy meal codes. Update and
// Delete first log the line in S1Edit (Update as "stored -To- new" pairs);
// each writes its audit row; each is one transaction that re-reads the line
// under a lock (the service modify's: with the line's room and the room it
// moves to held first, still open, holdOpenLines). Amounts are written as
// typed (checked to be numbers): the service charge and VAT are not
// recomputed. A changed amount is a Taka amount charged or paid, in whole
// poisa; the service charge and VAT keep the millionths the folio works them
// out to, and an amount the line already holds (a group transfer carries a
// balance to the millionth) may stay.
//
// Logic only: no window, no message.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

namespace hotel::folio {

// The two access words of the service modify window (settings, hashed).
inline constexpr const char* kServiceDateWord = "ServiceModifyDateWord";
inline constexpr const char* kServiceNameWord = "ServiceModifyNameWord";

// The room groups whose rooms may be searched (a setting: "300:300,123,124;..."):
// a room may be searched only when its group's folio room has a stay in house.
inline constexpr const char* kServiceRoomGroups = "ServiceModifyRoomGroups";
QString deliveredRoomGroups();
bool groupRoomAllowed(Database& db, int room);

// One open line the search found.
struct PostedLine {
    qint64 itemid = 0;
    int room = 0;
    QString sname;
    Money ammount, service, tax, credit;
    QDate date;
    QString trbillno, billno;
    // Amount + service + VAT, half-even to the whole Taka.
    Money gross() const { return (ammount + service + tax).roundToTaka(); }
};
// The room's open lines dated from `from` to `to`, by item.
QVector<PostedLine> postedLinesOfRoom(Database& db, int room, const QDate& from, const QDate& to);
// The registration's open lines whatever their date, by item.
QVector<PostedLine> postedLinesOfRegistration(Database& db, const QString& rcard);
// The registration's lines dated from `from` to `to`, open or checked out, by
// item (the older service update's search).
QVector<PostedLine> everyLineOfRegistration(Database& db, const QString& rcard, const QDate& from, const QDate& to);
// The in-house room of a registration (0: none) and the registration in
// house in a room (empty: none).
int roomOfRegistration(Database& db, const QString& rcard);
QString registrationOfRoom(Database& db, int room);
// The in-house rooms but 2000, by number.
QVector<int> inHouseRooms(Database& db);

// The edit fields as the window holds them.
struct LineCorrection {
    qint64 itemid = 0;
    QString searchedRoom;     // the room that was searched, for the audit texts
    int room = 0;             // the chosen room
    QString rcard;            // the registration that goes with the chosen room
    QDate date;
    QString sname;
    QString amount, service, tax, credit;  // as typed
    QString trbillno;
    QString meal;             // the meal re-coding: "BREAKFAST", "LUNCH", "DINNER" or "SNACKS"
    // The update's audit names the room change ("Room Was-..New Room-..");
    // off, it names the searched folio as the delete does ("Room No-..").
    bool auditRoomChange = true;
    // The service modify acts on open lines only: the line, read again under
    // the lock, must still be open (and a room it moves to still hold the
    // stay chosen). The older service update corrects checked-out lines too.
    bool openOnly = true;
};

struct CorrectionResult {
    enum Kind {
        Saved,
        NoLine,
        NotANumber,
        NotPoisa,
        NoMeal,
        NotOpen,   // the line was closed (checked out) since it was listed: linesNotOpenMessage
        RoomLeft,  // the room the line moves to holds the chosen stay no more: roomLeftMessage
    } kind = NoLine;
    QString field;  // NotANumber: the box that holds no number; NotPoisa: the amount box
};
// "The room 102 no longer holds the stay 202403300001. Nothing was changed;
// show the lines again."
QString roomLeftMessage(int room, const QString& rcard);

CorrectionResult updateLine(Database& db, const ClerkContext& clerk, const LineCorrection& c);
CorrectionResult deleteLine(Database& db, const ClerkContext& clerk, const LineCorrection& c);
CorrectionResult recodeAsMeal(Database& db, const ClerkContext& clerk, const LineCorrection& c);

// The legacy code of a meal word; empty for any other word.
QString mealCode(const QString& meal);

// The edit log's time of a change: two-digit hours, "09:05:03 PM".
QString editLogTime(const QTime& t);

// The older service update's amount boxes: the service charge and VAT of an
// amount (each half-even to the poisa, VAT on amount + service), and the
// amount a gross splits back to: gross / ((1 + s/100)(1 + v/100)), half-even
// to the poisa, then its service charge and VAT.
struct LineAmounts {
    Money amount, service, tax;
};
// The most a corrected line's amount, service, VAT, credit or gross may be,
// either way of 0: the bound its boxes are declared with.
inline Money mostCorrected() { return Money::fromTaka(1'000'000'000); }
LineAmounts amountsOfNet(Money amount, int servicePct, int vatPct);
LineAmounts amountsOfGross(Money gross, int servicePct, int vatPct);
// The service charge and VAT percentages of srt2, each to the whole number.
std::pair<int, int> frontOfficeRates(Database& db);

}  // namespace hotel::folio
