#pragma once
// The hotel's rate settings: the front-office service charge, VAT and dollar
// rate (the one row of srt2, with its history in srt3), the restaurant
// service charge and tax (the one row of tblSetp), the Taka rents of every
// room that follow the dollar rate, and the discount amounts of the company
// offers that follow the room-type rates. The settings window frmtaka gathers
// the typed texts and calls these; each save checks its values first, then
// writes everything in one transaction, and shows nothing.
//
//   admin::RateTexts t{"84.5", "10", "15"};
//   switch (admin::saveDollarRate(db, t, userId, businessDate).kind) ...

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>

namespace hotel::admin {

// The values as the window's boxes hold them.
struct RateTexts {
    QString rate;      // Text1: Taka per US$
    QString service;   // Text2: front-office service charge %
    QString tax;       // Text3: front-office VAT %
};

struct RestaurantRateTexts {
    QString service;   // TextSer
    QString tax;       // TextTax
};

// What the boxes show when the window opens: the stored values as plain
// numbers (84.5, not 84.5000).
struct StoredRates {
    RateTexts frontOffice;
    RestaurantRateTexts restaurant;
};
StoredRates readRates(Database& db);

// The value that a save refused, so that the window can say which and put
// the cursor there.
enum class RateField { None, DollarRate, Service, Tax, RestaurantService, RestaurantTax };

// A typed value as the settings take it, read whole by Money::parseTyped:
// blanks around it allowed, digits grouped as the program shows them, at most
// four decimals, not below 0. False for anything else ("abc", "-5", "1e3", "",
// "84.5x", "NaN", "inf").
bool parseRateText(const QString& text, Money& value);

// The limits: a dollar rate above 0 and below 10000; a percentage from 0 to 100.
constexpr qint64 kMaxDollarRate = 10000;
constexpr qint64 kMaxPercent = 100;

struct RateSaveResult {
    enum Kind {
        Saved,
        BadValue,    // `field` is not a number, negative or out of range: nothing written
        RowMissing,  // the settings row is not in the database: nothing written
    };
    Kind kind = Saved;
    RateField field = RateField::None;
    int roomsRepriced = 0;  // dollar rate: the rooms whose Taka rents were rewritten
};

// "&Dollar Update": the rate into srt2, one srt3 row ("Doller") with all
// three values, every room's three Taka rents as its US$ rates times the new
// rate (unrounded; an empty US$ rate counts as 0) in one statement, and the
// audit row. Together or not at all.
RateSaveResult saveDollarRate(Database& db, const RateTexts& t, const QString& userId, const QDate& businessDate);

// "Frontoffice Update": all three values into srt2, one srt3 row
// ("Service/VAT") and the audit row. The rooms' rents stay as they are.
RateSaveResult saveFrontOfficeRates(Database& db, const RateTexts& t, const QString& userId,
                                    const QDate& businessDate);

// "Restaurant Update": both values into tblSetp and the audit row; no history.
RateSaveResult saveRestaurantRates(Database& db, const RestaurantRateTexts& t);
// The front office's service charge and VAT written as they are, the dollar
// rate kept, with no history row and no audit row (the service entry form's
// hidden "Setup", which stands only for a configuration that shows it).
void writeFrontOfficeRatesOnly(Database& db, const Money& service, const Money& tax);

// "Refresh": every offer's DisAmount := its room type's US$ rate x DisPct / 100,
// to the cent as FormatMoney shows it, a half away from zero (a missing type,
// an empty rate or an empty percentage count as 0). One read and one write,
// however many offers.
// Returns the number of offers rewritten.
int refreshMarketingOffers(Database& db);

}  // namespace hotel::admin
