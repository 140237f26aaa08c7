#pragma once
// Banquet advances: one posting for the reservation's advance dialog and the
// registration's, told apart by an AdvanceOrigin (caption, whose number the
// dialog holds, where the receipt's host and company come from, the origin
// stored). By pay mode one save writes the tblfunadvance row, the city rows
// through the one posting service (source "BANQUET ADVANCE", so a folio void
// or rebill by S1Id never reaches them), the room-credit charge line CR001
// through the one folio line writer, and the "B" money receipt through the
// one receipt writer, all in one transaction. Refusals come back as result
// kinds; the receipt prints after the commit.
//
// Logic only: no window, no prompt.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hotel::banquets {

struct AdvanceOrigin {
    QString originCode;  // tblfunadvance.fldOrigin
    QString caption;     // the dialog's caption
    bool registration = false;
};
const AdvanceOrigin& reservationAdvance();   // frmadvpayhall
const AdvanceOrigin& registrationAdvance();  // frmadvpayhallReg
// Whose card routing a banquet advance's card rows take: its own, made from
// the front office's reservation advance's, whose routing it shares.
inline QString banquetAdvanceCaller() { return QStringLiteral("BanquetAdvance"); }

enum class BanquetPayMode { Cash, Card, Company, Room, Cheque };

// The banquet desk's receipt letter.
inline QString banquetReceiptPrefix() { return QStringLiteral("B"); }
// The amount in words of a banquet receipt: whole Taka, " Taka Only".
QString banquetReceiptWords(Money amount);

struct BanquetAdvance {
    QString numberText;        // Label3: the booking or function number
    QString amountText;        // txtAmount
    BanquetPayMode mode = BanquetPayMode::Cash;
    QString accountName;       // cbodata: card or company account; the room for room credit
    QString chequeAccount;     // cboBankCheque
    QString bankName;          // Combo4
    QString chequeNo;          // txtChequeNo
    QDate chequeDate;          // dtpChequeDate
    QString host, company;     // the opener's host and company, taken when the dialog opened
};

struct BanquetAdvanceResult {
    enum Kind { Saved, NoBooking, BadAmount, UnknownAccount, RoomNotInHouse, ReceiptsUsedUp };
    Kind kind = Saved;
    qint64 advanceId = 0;
    QString receiptNo;     // empty: no receipt
    qint64 folioLine = 0;  // room credit
};

BanquetAdvanceResult saveBanquetAdvance(Database& db, const AdvanceOrigin& o, const BanquetAdvance& a,
                                        const ClerkContext& ctx);

// The dialog's lists.
QStringList banquetCardAccounts(Database& db);
QStringList banquetCompanyAccounts(Database& db);
QStringList banquetRooms(Database& db);
QStringList banquetChequeAccounts(Database& db);

// Runs inside the save right after the advance row is written (tests).
std::function<void()>& afterBanquetAdvanceRowHook();

}  // namespace hotel::banquets
