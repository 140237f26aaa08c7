#pragma once
// The currency master: one Currency row per currency (or class of notes) the
// desk changes, keyed by its code. frmCurrencyEntry gathers its five boxes
// and calls these; they check first, write one statement, and show nothing.
// No audit row and no item-log row: currency edits are not logged.

#include "core/db.h"

#include <QString>

namespace hotel::exchange {

// The five boxes, named for what they hold (the window's names do not).
struct CurrencyTexts {
    QString code;        // cboType: CurName
    QString name;        // txtItemName: CurRemarks
    QString country;     // txtUnitPrice: CurCountry
    QString buyRate;     // txtKitchenType: CurrRateSale ("Buy/Exch.")
    QString saleRate;    // txtItemId: CurRate ("Sale Rate")
};

struct CurrencySaveResult {
    enum Kind {
        Saved,
        SaleRateEmpty,   // "Insert the (Bye Rate)...!!!"
        NameEmpty,       // "Insert the (Currency Name)...!!!"
        CountryEmpty,    // "Insert the (Country Name) In Taka...!!!"
        BuyRateEmpty,    // "Insert the (Sale Rate)...!!!"
        CodeEmpty,       // "Insert the (Currency Code) Food or Beverage...!!!"
        BadRate,         // a rate that is not a number of the desk's range: `refusal` names it
        DuplicateCode,   // another currency has this code
        NotFound,        // update: no currency has the remembered code
    };
    Kind kind = Saved;
    QString refusal = {};     // BadRate: the message naming the box
    bool saleRateRefused = false;  // BadRate: the Sale Rate box, not the Buy/Exch. one
};

// Save: the five tests in the form's order (untrimmed texts against empty),
// the rates read whole as numbers of the desk's range (exchangevalues.h), the
// code refused when already in use; then the
// insert (code trimmed, description and country as typed).
CurrencySaveResult addCurrency(Database& db, const CurrencyTexts& t);
// Update of the currency with the remembered code: description and country
// trimmed, each rate read whole (0 when its box is empty).
CurrencySaveResult updateCurrency(Database& db, const QString& code, const CurrencyTexts& t);
// Deletes the currency with the code; false when there was none.
bool deleteCurrency(Database& db, const QString& code);

// The grid's query and the report's selection.
QString currencyGridSql();

}  // namespace hotel::exchange
