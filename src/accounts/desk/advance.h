#pragma once
// A reservation advance: one r1 row and, by pay mode, the city-ledger rows
// of the chosen account (with the card rows of a routed card type), the
// charge line on the paying room's folio, and the "F" money receipt shared
// with the folio's payments, all in one transaction. An unknown account or a
// paying room no longer in house refuses the save with nothing written.
// Values in, a result out; the receipt prints after the commit.

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace hotel::accounts {

enum class AdvanceMode { Cash, Card, Company, Room, Cheque, MBanking };

// "CA001", "CC001" ... "CR001".
QString advanceCode(AdvanceMode m);
// "Credit Card", "Company Credit", "Bank Cheque", "M-Banking"; empty otherwise.
QString advanceLedgerWord(AdvanceMode m);

struct AdvanceInput {
    QString bookingNo;         // Label3: the booking's eight digits
    QString roomKey;           // RegProof of the booked room
    QString amountText;
    AdvanceMode mode = AdvanceMode::Cash;
    QString accountName;       // the card, company, cheque or M-banking account chosen
    int payingRoom = 0;        // room credit
    QString mrNo;              // "M/R No. :"
    // The reservation form's values the receipt carries.
    QString guestTitle, firstName, lastName, company, roomNo;
};

struct AdvanceResult {
    enum Kind { Saved, NoBooking, BadAmount, UnknownAccount, RoomNotInHouse, ReceiptsUsedUp };
    Kind kind = Saved;
    qint64 advanceId = 0;
    QString receiptNo;     // empty: no receipt
    qint64 folioLine = 0;  // room credit
};

// Dated the business date as it stands under the day close's lock; refused
// with DayClosedError when that is no longer `shownDay`, the day the
// workstation shows (the two-argument form: the workstation's own date).
AdvanceResult saveAdvance(Database& db, const AdvanceInput& in, const QDate& shownDay);
AdvanceResult saveAdvance(Database& db, const AdvanceInput& in);

// The reservation's guest, company and room as the booking holds them, for
// the receipt of an advance taken on its room key.
struct BookingGuest {
    QString title, firstName, lastName, company, roomNo;
};
BookingGuest bookingGuest(Database& db, const QString& roomKey);

// The print of an advance receipt.
QString advanceReceiptTemplate();

// The lists of the advance form.
QStringList advanceCardNames(Database& db);
QStringList advanceCompanyNames(Database& db);
QStringList advanceRooms(Database& db);           // occupied, not "FOLIO", ascending
QStringList advanceChequeAccounts(Database& db);  // by number
QStringList advanceMBankingAccounts(Database& db);

// Runs inside the save right after the advance row is written; tests make a
// later statement fail there to see nothing stays.
std::function<void()>& afterAdvanceRowHook();

}  // namespace hotel::accounts
