#pragma once
// The choices of the five narration pickers of the service entry form (the
// telephone call, the meal period, the business-centre service, the day-long
// extra, the room-rent variant) and the texts and amounts they produce.

#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace hotel::folio {

// ---- telephone: each choice sets the code at once
struct PhoneChoice {
    const char* control;
    const char* caption;
    const char* code;
};
const std::vector<PhoneChoice>& phoneChoices();  // Local, N.W.D, I.S.D
QString phoneNarration(const QString& picked);    // "Phone(I.S.D)"

// ---- meal period of an outlet charge, appended to the narration
const QStringList& mealPeriods();                 // BREAKFAST, LUNCH, DINNER, SNACKS
QString mealNarration(const QString& narration, const QString& period);  // "Restaurant(LUNCH)"

// ---- business centre and day long: the first ticked choice, in index order
const QStringList& businessCentreChoices();
const QStringList& dayLongChoices();
// "BC(Fax)" / "Day Long(Stage)"; the empty text when nothing is chosen (index -1).
QString businessCentreNarration(int index);
QString dayLongNarration(int index);

// ---- room rent
struct RoomRentVariant {
    enum Amount { Rent, HalfRent, RentUnrounded };
    const char* control;
    const char* caption;
    const char* picked;   // the narration (an advance adds its date)
    Amount amount;
    bool advance;
};
const std::vector<RoomRentVariant>& roomRentVariants();
// The amount of a variant for the stay's rent, rounded half-even to the poisa
// where the variant rounds (2501.25 / 2 -> 1250.62).
Money roomRentAmount(const RoomRentVariant& v, Money stayRent);
// "Room Rent Advance---20-Dec-2026" for an advance, the variant's text otherwise.
QString roomRentNarration(const RoomRentVariant& v, const QDate& advanceDate);

}  // namespace hotel::folio
