#pragma once
// The exchange slip: a guest's foreign money changed into Taka at the
// currencies' exchange rates (Currency.CurrrateSale), stored as one
// CurrencyEntry row per save. frmCurrencyToday gathers its boxes into a
// SlipData and calls saveSlip; frmForeignCurrency (the older entry form)
// calls saveOlderEntry. Both show nothing themselves.
//
// The slip number is drawn from the safe numbering at a slip's first save,
// inside that save's transaction, so two workstations never share one; the
// rows that More adds to the slip carry the number drawn then.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hotel::exchange {

// The number the next slip will most likely get, for the label while the
// slip is being written (the save draws the real one).
qint64 expectedSlipNumber(Database& db);

// The rate of a currency by its description, as the slip looks it up;
// nullopt when no currency has that description.
std::optional<Money> exchangeRate(Database& db, const QString& description);

struct SlipLine {
    QString currency;   // cboCurrencyName<n>: a Currency.CurRemarks
    QString foreign;    // txtFoAmount<n>
    QString rate;       // txtExAmount<n>
    QString taka;       // txtCuAmount<n>
};

struct SlipData {
    QString slipNo;     // empty: the slip's first save draws it
    QDate date;         // the business date
    QString time;       // "hh:mm:ss AM" of the workstation
    QString guestName;  // txtGuestName
    QString roomNo;     // txtRoomNo
    QString regNo;      // txtregno
    QString country;    // cboCountrName
    QString passport;   // txtPassport
    SlipLine lines[3];
    QString total;      // txtTotalBDT
    QString remarks;    // txtRemarks
    QString entryBy;    // the logged-in user
};

struct SlipSaveResult {
    enum Kind {
        Saved,
        GuestNameEmpty,     // "Guest name is empty ...!!!"
        CountryEmpty,       // "Country name is empty ...!!!"
        CurrencyEmpty,      // "Currency Description is empty ...!!!"
        AmountEmpty,        // "Currency Amount is empty ...!!!"
        BadNumber,          // a box that holds no number of its range: `refusal` names it,
                            // `line` says where (0: the room, 1 to 3 a currency line, 4 the total)
    };
    Kind kind = Saved;
    int line = 0;
    QString refusal = {};    // BadNumber: the message naming the box
    QString slipNo;     // the number the row was stored under
};

// Checks the slip as the form does (texts untrimmed against empty), then in
// one transaction holds the business date (`date`, the day the form showed:
// a day closed since is refused, DayClosedError), draws the number if the
// slip has none and inserts the row dated by the date held. Retried whole
// when it loses a deadlock.
SlipSaveResult saveSlip(Database& db, const SlipData& d);

// Runs between drawing the slip number and the insert, inside the save's
// transaction (tests hold two workstations here).
void setSlipSaveHook(std::function<void()> hook);

// ---- the older entry form

struct OlderEntryData {
    QDate date;             // DTPdate
    QString time;
    QString currencyCode;   // cboCurrencyName: a Currency.CurName
    QString rate;           // txtCurrencyRate
    QString amount;         // txtAmount
    QString taka;           // txtBDT
    QString roomNo;         // txtRoomNo
    QString regNo;          // the room box's remembered registration number
    QString remarks;        // txtRemarks
    QString entryBy;
};

struct OlderEntryResult {
    enum Kind { Saved, CurrencyEmpty, AmountEmpty, BadNumber };
    Kind kind = Saved;
    QString slipNo;
    QString refusal = {};    // BadNumber: the message naming the box
};

// One row of its own slip number: CurName1 the description of the code (so
// the report counts it), Rate1, Foreign1, BanglaTaka1 = TotalTaka, room,
// registration number, remarks, user; and the audit row, in one transaction
// that holds the business date first (the clerk's: a day closed since is
// refused, DayClosedError). The row is dated by the form's date picker,
// which the clerk sets to the day the exchange was made, an earlier one
// too: on this form that date is the clerk's, and passes the day guard; the
// audit row is the business date's.
OlderEntryResult saveOlderEntry(Database& db, const OlderEntryData& d, const ClerkContext& clerk);

// The audit texts of an older entry.
QString olderEntryAction(const QString& code, Money amount);
QString olderEntryWhat(Money rate, Money taka);

}  // namespace hotel::exchange
