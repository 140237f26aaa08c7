#pragma once
// The folio balance: over a folio's open lines ([close] = 0) that are not
// voided (Bfast 'Y'), the charges (amount, service charge and VAT of the
// lines whose code does not begin with "D") less the adjustments (credit,
// service charge and VAT of the "D" lines) less the payments (credit of the
// payment, transfer and advance codes). A positive balance is owed by the
// guest; check-out needs exactly zero. One query, also for many rooms.

#include "common/db.h"
#include "common/money.h"

#include <QHash>
#include <QList>
#include <QString>

namespace hotel::folio {

struct FolioBalance {
    Money charges, adjustments, payments;
    Money balance() const { return charges - adjustments - payments; }
};

// The codes whose credit counts as a payment.
const QStringList& paymentCodes();

// The open lines of a room.
FolioBalance folioBalance(Database& db, int room);
// The open lines of a stay (its registration card number).
FolioBalance stayBalance(Database& db, const QString& rcard);
// The open lines of many rooms, grouped by room, in one query; an empty list
// gives every room with open lines. A room without open lines is missing
// from the result (its balance is zero).
QHash<int, FolioBalance> folioBalances(Database& db, const QList<int>& rooms = {});

}  // namespace hotel::folio
