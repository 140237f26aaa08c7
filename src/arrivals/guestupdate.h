#pragma once
// The sharing-guest form's corrections: Update rewrites the shown guest's own
// row and gives the stay's in-house rows his drop wish and grade; Room Master
// writes his particulars onto the stay's row. Each sets the room's status to
// the guest type and writes its audit row, all in one transaction under the
// room's lock. Update also puts the clerk into `CheckOutBy` of the guest row
// and of the stay's in-house rows (the check-out writes its own user there
// later); Room Master leaves that column alone. Neither touches the stay's
// room, rates, nights, card number or group number. The form asks first and
// shows the result after the commit.

#include "core/context.h"
#include "core/db.h"
#include "core/rows.h"

#include <QString>
#include <QStringList>

namespace hotel::arrivals {

// The columns each command writes, of the guest row as the form builds it.
const QStringList& updateColumns();
const QStringList& roomMasterColumns();
// The columns whose texts the commands write trimmed of outer blanks.
const QStringList& trimmedColumns();
// The named columns of `row`, the texts of trimmedColumns() trimmed.
Row pickColumns(const Row& row, const QStringList& columns);

struct GuestCorrection {
    Row guest;          // the guest row as the form builds it (all its columns)
    QString guestNo;    // lblRcard: the guest Update rewrites
    int roomNo = 0;     // number of txt1(15)
    QString guestType;  // Combo2: the room's status
    QString rcard;      // txt1(29), for the audit row
    QString takaText;   // txt1(22), for the audit row
};

struct CorrectionResult {
    // Gone: the guest row (Update) or the stay's in-house row (Room Master)
    // is no longer there; nothing was written.
    enum Kind { Saved, Gone };
    Kind kind = Saved;
};

CorrectionResult updateSharingGuest(Database& db, const ClerkContext& clerk, const GuestCorrection& c);
CorrectionResult copyGuestToStay(Database& db, const ClerkContext& clerk, const GuestCorrection& c);

}  // namespace hotel::arrivals
