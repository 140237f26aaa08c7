#pragma once
// The registration card's note line: the group's other occupied rooms, on
// this workstation's row of the card table (tblMessage), which the card's
// print reads. One transaction: the workstation's old row goes, the new one
// (if the stay has group rooms in house) comes.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"

namespace hotel::frontoffice {

void writeCardNote(Database& db, int room, const ClerkContext& clerk);

}  // namespace hotel::frontoffice
