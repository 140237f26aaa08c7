#pragma once
// The void of one folio line: void, take the void back, or store a
// management and a guest remark. The line's copies in the split folio's
// tables follow its void mark. A void takes the city rows the line's
// settlement wrote off the ledger and keeps them aside, so that taking the
// void back puts exactly those rows back. The line's bill number is left as
// it was.
//
// Every action holds the line open first (holdOpenLines): a line whose folio
// a check-out has closed, here or at another workstation, is refused with
// nothing written (NotOpen), so a given bill never changes after the fact.
//
// Logic only: no window, no message.

#include "core/context.h"
#include "core/db.h"

#include <QString>

namespace hotel::folio {

struct LineVoid {
    qint64 itemid = 0;
    QString rcard;  // the line's registration, named in the audit row
    QString managementRemarks, guestRemarks;
};

struct LineVoidResult {
    enum Kind { Done, NoLine, NotOpen } kind = NoLine;
    int cityRows = 0;  // rows taken off (void) or put back (undo)
};

LineVoidResult voidLine(Database& db, const ClerkContext& clerk, const LineVoid& line);
LineVoidResult undoVoidLine(Database& db, const ClerkContext& clerk, const LineVoid& line);
LineVoidResult saveLineRemarks(Database& db, const ClerkContext& clerk, const LineVoid& line);

// The dialog's audit title.
QString lineVoidTitle();

}  // namespace hotel::folio
